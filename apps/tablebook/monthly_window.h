#pragma once
// Form7, the monthly values of the chosen stations: table 11 (left page) in the upper grid and table 12 (right
// page) in the lower, one station at a time, with stepping, the copy of the shown station and the print of
// every chosen station.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/stores.h"

namespace tablebook {

class Tablebook;

class MonthlyWindow : public platform::ui::Form {
  public:
    MonthlyWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Grid MSFlexGrid2{*this, "MSFlexGrid2"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_chiten_back{*this, "mnu_chiten_back"};
    platform::ui::Menu mnu_chiten_forward{*this, "mnu_chiten_forward"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // Takes the tables of a start and shows them (a window already open shows the new ones from the first
    // station).
    void open(ChosenTables tables);
    void grid_make();
    void data_output();
    void table11_print(const shared::print::PrintSurface& pr);
    void table12_print(const shared::print::PrintSurface& pr);

    int shown_chiten = 1;
    double station_step = 0;
    const ChosenTables& tables() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void start_showing();
    void set_caption();
    void step_station(int by);
    void mnu_clip_Click();
    void mnu_print_Click();
    void mnu_close_Click();
    Tablebook& p_;
    ChosenTables t_;
};

// The grid sizes by the screen width: wide (more than 14000 twips) or narrow.
struct GridScale {
    bool wide;
    double k;
    double font;
};
GridScale grid_scale(int screen_width);

// Rows 2 to 14 of a month table's label column: "1月" to "12月", then "年", each aligned as the table wants.
void month_row_labels(platform::ui::Grid& g, int alignment);

} // namespace tablebook
