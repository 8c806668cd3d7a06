#pragma once
// Form40, table 40: the days by cloud-amount class at 3, 9, 15 and 21 h and the precipitation days of up to
// six stations, one at a time; stepping, copy and close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/further_tables/report_cells.h"
#include "apps/tablebook/further_tables/station_table.h"

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

struct Table40 : ChosenStations {
    Tbl40Text tbl40_text;
};

class CloudWindow : public StationTableForm<Table40> {
  public:
    CloudWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Menu mnu_chiten{*this, "mnu_chiten"};
    platform::ui::Menu mnu_table40print{*this, "mnu_table40print"};
    platform::ui::Menu mnu_chiten_back{*this, "mnu_chiten_back"};
    platform::ui::Menu mnu_chiten_forward{*this, "mnu_chiten_forward"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void tbl40_kata_print(const shared::print::PrintSurface& pr);
    void mnu_table40print_Click();
    void grid_make();
    void data_output();
    int hyoji_chiten = 1;

  protected:
    void design() override;
    void on_load() override;

  private:
    void step(int by);
    void mnu_close_Click();
    Tablebook& p_;
};

void open_table40(Tablebook& p);

} // namespace tablebook::further
