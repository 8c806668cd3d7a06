#pragma once
// frmMDI, the frame: the splash and the layout table at its load, the year window at every activation until
// a year's stations are read, and the menus of the month and of the tables.
#include "platform/ui/form.h"

namespace dadev {

class Dadev;

class FrameWindow : public platform::ui::Form {
  public:
    FrameWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Menu mnumonthselect{*this, "mnumonthselect"};
    platform::ui::ControlArray<platform::ui::Menu> mnuMonthselectMonth{*this, "mnuMonthselectMonth"};
    platform::ui::Menu mnuMonth{*this, "mnuMonth"};
    platform::ui::Menu mnumonth1{*this, "mnumonth1"};
    platform::ui::Menu mnusep1{*this, "mnusep1"};
    platform::ui::Menu mnusnow{*this, "mnusnow"};
    platform::ui::Menu mnujun{*this, "mnujun"};
    platform::ui::Menu mnujun1{*this, "mnujun1"};
    platform::ui::Menu mnusep2{*this, "mnusep2"};
    platform::ui::Menu mnujun2{*this, "mnujun2"};
    platform::ui::Menu mnusep3{*this, "mnusep3"};
    platform::ui::Menu mnujun3{*this, "mnujun3"};
    platform::ui::Menu mnuday{*this, "mnuday"};
    platform::ui::Menu mnuday1{*this, "mnuday1"};
    platform::ui::Menu mnusep4{*this, "mnusep4"};
    platform::ui::Menu mnuday2{*this, "mnuday2"};
    platform::ui::Menu mnuowari{*this, "mnuowari"};

    // The station list of the month just chosen (years from 1990).
    void chiten_jyoho();
    // Only item i of the month menu checked.
    void check_month(int i);
    void enable_menus(bool on);

    Dadev& program() { return p_; }

  protected:
    void design() override;
    void on_load() override;
    void on_activate() override;

  private:
    void month_click(int i);
    void tuki_menu(int period);
    Dadev& p_;
};

} // namespace dadev
