#pragma once
// Form7, the area table: one item for every station of an area in one year or cold season, one row a station;
// and Form9, the choice of its stations to print.
#include "apps/netannual/records.h"
#include "apps/netannual/series_area_tables/area_cells.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <string>
#include <vector>

namespace netannual {

class Netannual;

class AreaWindow : public platform::ui::Form {
  public:
    AreaWindow(platform::ui::App& app, Netannual& p);

    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lblfuken{*this, "lblfuken"};
    platform::ui::Label lblyear{*this, "lblyear"};
    platform::ui::ComboBox cboyoso{*this, "cboyoso"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make30();
    void file_read32();
    void data_output30();
    void data_output31();
    void data_output32();
    int data_kind() const { return kind_; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void fuken_data_read();
    void show_cells();
    void cboyoso_Click();
    void mnu_clip_Click();
    void mnu_print_Click();

    Netannual& p_;
    // The choice the window opened with.
    int kind_ = 0;
    std::string sel_year_, area_title_;
    std::vector<std::string> stations_;
    // One entry a row.
    std::vector<MonthlyAnnualTable> tukinen_table;
    std::vector<AreaSeason> snow_table;
};

// Form9, the choice of the area table's rows to print. Not the shared print choice
// (shared/windows/print_choice.h): it counts the picks only, not the sheets they take, holds its list in no
// frame, and prints while it is still on show, closing after the print, where the shared one closes first; its
// controls, names and captions are its own.
class PrintChoiceWindow : public platform::ui::Form {
  public:
    PrintChoiceWindow(platform::ui::App& app, Netannual& p);

    platform::ui::Shape Shape1{*this, "Shape1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::ListBox lstchiten{*this, "lstchiten"};
    platform::ui::CommandButton cmdgo{*this, "cmdgo"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstchiten_Click();
    void cmdgo_Click();
    Netannual& p_;
};

// The area table's sheets of the grid rows chosen (1-based), 20 stations a sheet in two bands (network and
// depth meter) or 40 in one (commissioned snow). False when nothing was printed.
bool data_print(platform::ui::App& app, AreaWindow& w, const std::vector<int>& rows);
bool data_print_snow(platform::ui::App& app, AreaWindow& w, const std::vector<int>& rows);

} // namespace netannual
