/*
 * Declares two windows that share the same pattern: the protected overrides design() and on_load()
 * set up the form and start the work, the public steps build, fill and print the table, and both
 * reach the menu choices through the same Drifttable object.
 */
#pragma once
// Form10, one station's 10-day normals of the maximum snow depth and the 24-hour differences' sum, with its
// copy; and Form11, one of the two elements at every station of an area, with its copy.
#include "apps/drifttable/submonthly/ten_day_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <string>
#include <vector>

namespace drifttable {

class Drifttable;

class TenDayWindow : public platform::ui::Form {
  public:
    TenDayWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_dataprint{*this, "mnu_dataprint"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};
    platform::ui::Menu mnu_return{*this, "mnu_return"};

    // Indexed by slot, month and 10-day period, the latter two from 1. Month 13 holds the years of
    // data and the first and last year of the period.
    JunTable jun_data{};
    // 1 when the reader accepted the station's years of data, otherwise 0. Set by jun_data_read
    // and read by data_output.
    int nensu_flag = 0;

    void grid_make();
    void jun_data_read();
    void data_output();
    // Needs kaikyu_yoso and kikan_no set in the State first.
    void kaikyu_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void MSFlexGrid1_Click();
    Drifttable& p_;
};

class AreaTenDayWindow : public platform::ui::Form {
  public:
    AreaTenDayWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make();
    // Reads the files and also fills the grid, so grid_make has to run before it.
    void jun_fuken_read();
    void fuken_jundata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    Drifttable& p_;
};

} // namespace drifttable
