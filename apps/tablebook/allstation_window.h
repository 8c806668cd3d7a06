#pragma once
// Form17, tables 11 and 12 of every station read, one month (or the year) at a time: one line per station,
// 49 statistics; the month menus, the copy and the print in two halves of 80 stations.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/stores.h"

#include <array>
#include <memory>

namespace tablebook {

class Tablebook;

class AllStationWindow : public platform::ui::Form {
  public:
    AllStationWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_print1{*this, "mnu_print1"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_print2{*this, "mnu_print2"};
    platform::ui::Menu mnu_month{*this, "mnu_month"};
    // mnu_1 .. mnu_13 ("１月" .. "年") with the separators mnu_dummy1 .. mnu_dummy12 between them.
    std::array<std::unique_ptr<platform::ui::Menu>, 14> mnu_months;
    std::array<std::unique_ptr<platform::ui::Menu>, 13> mnu_dummies;
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void open(AllTables tables);
    void grid_make();
    void data_output();
    // One sheet of each table for the stations of the half; false when no job could be sent.
    bool table11_print(const shared::print::PrintSurface& pr);
    bool table12_print(const shared::print::PrintSurface& pr);

    int print_part = 1;
    const AllTables& tables() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void set_title();
    void month_Click(int m);
    void print_Click(int part);
    void mnu_close_Click();
    Tablebook& p_;
    AllTables t_;
};

// The first and last position of a print half (empty when first > last).
std::pair<int, int> half_range(int part, int count);
// The y of the line of position k in twips below print_top: groups of five, 0.25 cm (or `step` cm) apart.
double group_line_y(int k, double step, double cm);

} // namespace tablebook
