#pragma once
// Form9, table 20: the five-day values of one station, one row a period; copy, print and close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/further_tables/report_cells.h"

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

struct Table20 {
    int station = 0;
    std::string name;
    Tbl20Data tbl20_data;
};

class FiveDayWindow : public platform::ui::Form {
  public:
    FiveDayWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lblchiten{*this, "lblchiten"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_table20print{*this, "mnu_table20print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void open(Table20 t);
    void tbl20_kata_print(const shared::print::PrintSurface& pr);
    void mnu_table20print_Click();
    void grid_make();
    void data_output();
    const Table20& table() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    Tablebook& p_;
    Table20 t_;
};

// The calling sequence of table 20: the state set, the progress window up, the first chosen station's lines
// read and converted, the window shown; no station chosen, or no file, opens nothing.
void open_table20(Tablebook& p);

} // namespace tablebook::further
