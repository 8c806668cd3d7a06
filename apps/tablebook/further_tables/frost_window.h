#pragma once
// Form13, table 50: the first and last dates of frost and of snow and the days between them, for every
// station of the report; copy and close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/further_tables/report_cells.h"

#include <vector>

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

struct Table50 {
    std::vector<Tbl50Row> tbl50_text; // row i - 1
};

class FrostWindow : public platform::ui::Form {
  public:
    FrostWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_table50print{*this, "mnu_table50print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void open(Table50 t);
    void mnu_table50print_Click();
    void grid_make();
    void data_output();
    const Table50& table() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void tbl50_kata_print(const shared::print::PrintSurface& pr);
    void copy();
    void mnu_close_Click();
    Tablebook& p_;
    Table50 t_;
};

// The calling sequence of table 50 (every station; no station need be chosen).
void open_table50(Tablebook& p);

} // namespace tablebook::further
