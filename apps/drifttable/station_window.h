#pragma once
// Form3, the monthly, annual and 3-month snow normals of one station, with the class divisions of its two
// depth elements in Form23, its copy and its one-sheet print.
#include "apps/drifttable/snow_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"
#include "shared/windows/class_window.h"

#include <string>

namespace drifttable {

class Drifttable;

// The class divisions as this program lays them out: its own columns, ticks and signs over the shared
// window's design.
class SnowClassWindow : public shared::ClassWindow {
  public:
    using shared::ClassWindow::ClassWindow;

  protected:
    void design() override;
    void on_load() override;
};

class StationWindow : public platform::ui::Form {
  public:
    StationWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    StationTable heinen_data{};
    int nensu_flag = 0;

    void chiten_data_read();
    void grid_make();
    void data_output();
    void kaikyu_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    void mnu_close_Click();
    void MSFlexGrid1_Click();
    Drifttable& p_;
};

} // namespace drifttable
