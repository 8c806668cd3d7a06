#pragma once
// Form30, table 30: the monthly means at fixed hours of up to six stations, one at a time; stepping, copy,
// print and close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/further_tables/report_cells.h"
#include "apps/tablebook/further_tables/station_table.h"

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

struct Table30 : ChosenStations {
    Tbl30Data tbl30_data;
};

class HourlyWindow : public StationTableForm<Table30> {
  public:
    HourlyWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Menu mnu_table30print{*this, "mnu_table30print"};
    platform::ui::Menu mnu_chiten_back{*this, "mnu_chiten_back"};
    platform::ui::Menu mnu_chiten_forward{*this, "mnu_chiten_forward"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void tbl30_kata_print(const shared::print::PrintSurface& pr);
    void mnu_table30print_Click();
    void grid_make();
    void data_output();
    int chiten_pos = 1;

  protected:
    void design() override;
    void on_load() override;

  private:
    void step(int by);
    void mnu_close_Click();
    Tablebook& p_;
};

// The calling sequence of table 30 for the chosen stations (at most six).
void open_table30(Tablebook& p);

} // namespace tablebook::further
