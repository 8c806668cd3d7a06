#pragma once
// Form3, the table of one station's monthly, annual and 3-month normals of every element: the reader's
// tables, the grid, the clicks that open the class-division and seasonal windows, the copy and the two-sheet
// print.
#include "apps/normview/station_table.h"
#include "platform/ui/form.h"

#include <string>

namespace normview {

class Normview;

// The clipboard text of the table: the title line, then every row but the thin ones, the class divisions and
// the seasonal row, tab-separated, without the two spacer columns.
std::string copy_text(const platform::ui::Grid& g, const std::string& title, const std::string& position);

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    StationTables tables;
    int kaikyu_row = 0;

    void chiten_data_read();
    void grid_make();
    void data_output();
    void data_print();
    void kaikyu_output();
    void unload_self() { unload(); }

    static constexpr int kRows = kStationRows, kCols = kStationCols;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    void MSFlexGrid1_Click();
    void class_display(int row);
    void season_display();
    Normview& p_;
};

} // namespace normview
