#pragma once
// Form10, one station's 10-day normals: the reader's table, the grid, the copy, and the column click that
// fills the class window Form17, which belongs to this window and closes with it.
#include "apps/netnorms/submonthly/ten_day_table.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace netnorms {

class Netnorms;

class TenDayWindow : public platform::ui::Form {
  public:
    TenDayWindow(platform::ui::App& app, Netnorms& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_insatu{*this, "mnu_insatu"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_return{*this, "mnu_return"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    JunData jun_data{};
    int yoso_count = 6;
    bool nensu_flag = false;
    int click_col = 0;

    void grid_make();
    void jun_data_read();
    void kaikyu_output();
    void data_output();
    // The half year of the class window, from its menus.
    void period(int kikan);

  protected:
    void design() override;
    void on_load() override;
    void on_unload(bool& cancel) override;

  private:
    void MSFlexGrid1_Click();
    void mnu_print_Click();
    bool snow() const;
    Netnorms& p_;
    int class_slot_ = 0; // the element the class window was opened for
};

} // namespace netnorms
