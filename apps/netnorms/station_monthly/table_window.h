#pragma once
// Form3, one station's monthly, 3-month and annual normals of every element: the reader's table, the grid,
// the click that fills the class-division window, the copy and the one-sheet print.
#include "apps/netnorms/station_monthly/station_table.h"
#include "platform/ui/form.h"

namespace netnorms {

class Netnorms;

class TableWindow : public platform::ui::Form {
  public:
    TableWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_printmenu{*this, "mnu_printmenu"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    NormalsTable normals_table{};
    bool normals_found = false;
    int grid_max_row = 0;
    int grid_max_col = kGridMaxCol;

    void chiten_data_read();
    void grid_make();
    void data_output();
    void kaikyu_output();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_print_Click();
    void mnu_close_Click();
    void MSFlexGrid1_Click();
    Netnorms& p_;
};

} // namespace netnorms
