#pragma once
// Form12, one station's calendar-pentad normals of five elements, with the copy and the return to the menu.
#include "apps/netnorms/submonthly/pentad_table.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

class PentadWindow : public platform::ui::Form {
  public:
    PentadWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    bool nensu_flag = false;

    void grid_make();
    void hanjun_data_read();
    void hanjundata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_close_Click();
    Netnorms& p_;
};

} // namespace netnorms
