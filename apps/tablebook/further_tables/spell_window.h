#pragma once
// Form16, tables 71 and 72: the longest spells with and without precipitation of every station, for the cold
// season (table 71) or the warm season (table 72); the season menus read the file again.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include "apps/tablebook/further_tables/report_cells.h"

#include <vector>

namespace tablebook {
class Tablebook;
}

namespace tablebook::further {

struct SpellTable {
    int table = 0; // 71 or 72
    std::vector<SpellRow> text;
};

class SpellWindow : public platform::ui::Form {
  public:
    SpellWindow(platform::ui::App& app, Tablebook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_table70print{*this, "mnu_table70print"};
    platform::ui::Menu mnu_table70print1{*this, "mnu_table70print1"};
    platform::ui::Menu mnu_dummy{*this, "mnu_dummy"};
    platform::ui::Menu mnu_table70print2{*this, "mnu_table70print2"};
    platform::ui::Menu mnu_change{*this, "mnu_change"};
    platform::ui::Menu mnu_kankoki{*this, "mnu_kankoki"};
    platform::ui::Menu mnu_dummy2{*this, "mnu_dummy2"};
    platform::ui::Menu mnu_dankoki{*this, "mnu_dankoki"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // Shows a season's table (a window already open shows the new one).
    void open(SpellTable t);
    void tbl7172_kata_print(const shared::print::PrintSurface& pr);
    void table_print();
    int print_hani = 1;
    void grid_make();
    void data_output();
    const SpellTable& table() const { return t_; }

  protected:
    void design() override;
    void on_load() override;

  private:
    void title();
    void copy();
    void mnu_close_Click();
    Tablebook& p_;
    SpellTable t_;
};

// The printed part of a station line from its first date on: the cells one after another with their gaps.
std::string spell_line_text(const SpellRow& row);

// The calling sequence of table 71 or 72 (every station); also the season menus'.
void open_spell_table(Tablebook& p, int table);

} // namespace tablebook::further
