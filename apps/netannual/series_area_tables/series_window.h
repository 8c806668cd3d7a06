#pragma once
// Form3, the series table: one item of one station for every year of record, one row a year, stepping through
// the stations chosen in the menu.
#include "apps/netannual/records.h"
#include "apps/netannual/series_area_tables/series_cells.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <array>
#include <string>
#include <vector>

namespace netannual {

class Netannual;

class SeriesWindow : public platform::ui::Form {
  public:
    SeriesWindow(platform::ui::App& app, Netannual& p);

    platform::ui::Label lblyoso{*this, "lblyoso"};
    platform::ui::Label lblfuken{*this, "lblfuken"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::ComboBox cboyoso{*this, "cboyoso"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_printout{*this, "mnu_printout"};
    platform::ui::Menu mnufowerd{*this, "mnufowerd"};
    platform::ui::Menu mnunext{*this, "mnunext"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void file_read52();
    void grid_make50();
    void data_output50();
    void data_output51();
    void data_output52();
    int data_kind() const { return kind_; }

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void take_station();
    void read_and_show();
    void ruinen_csv_read();
    void show_cells();
    void step(int by);
    void cboyoso_Click();
    void mnu_clip_Click();

    Netannual& p_;
    // The choice the window opened with.
    int kind_ = 0;
    std::string area_title_;
    std::vector<std::string> stations_;
    std::array<int, 2> range_{};
    std::array<int, 2021> season_flags_{};
    int pos_ = 1;
    std::string name_;
    // The year tables, index year - 1976.
    std::vector<MonthlyAnnualTable> ruinen_table;
    std::vector<SeasonValues> snow_season_table;
};

// The series table's sheets: A4 landscape, 38 years a sheet. False when the printer did not take the job or
// the question was answered No.
bool ruinendata_print(platform::ui::App& app, SeriesWindow& w, bool kijitu);

} // namespace netannual
