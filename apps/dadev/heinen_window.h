#pragma once
// frmheinen, the comparison with the normals: the monthly comparison of the statistics table (pressure,
// temperature, humidity differences, precipitation and sunshine ratios) or the snow comparison of the snow
// table (deepest snow and snowfall ratios). A click on a comparison column draws the distribution map.
#include "apps/dadev/module.h"
#include "platform/ui/form.h"

#include <string>

namespace dadev {

class Dadev;
class StatsTableWindow;
class SnowTableWindow;

class NormalsComparisonWindow : public platform::ui::Form {
  public:
    NormalsComparisonWindow(platform::ui::App& app, Dadev& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    // Fills the window from the table it compares (the month, year and stations of that table).
    void compare_monthly(const StatsTableWindow& t);
    void compare_snow(const SnowTableWindow& s);

    // What the window holds: its mode (1 monthly, 2 snow), the key of the table it compares and that table's
    // title, kept for the map and the print after the table has closed.
    int mode = 0;
    TableKey key;
    std::string source_title;

  protected:
    void design() override;
    void on_load() override;

  private:
    void prepare(int mode, int cols, int rows, int divisor, int wide_extra);
    void set_note();
    void grid_click();
    void mnu_print_Click();
    Dadev& p_;
};

} // namespace dadev
