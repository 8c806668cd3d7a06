#pragma once
// Form16, one element's daily normals at every station of an area (366 dates across), with its two-tier
// copy; Form20, the months its print takes, and the print on landscape sheets of 35 stations.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>

namespace drifttable {

class Drifttable;

class AreaDailyWindow : public platform::ui::Form {
  public:
    AreaDailyWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print_go{*this, "mnu_print_go"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void fuken_day_grid_make();
    void fuken_day_data_read();
    void fuken_day_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    int count_ = 0;
    Drifttable& p_;
};

// Sheets a month takes for a number of stations: 1 to 35 one, up to 70 two, up to 105 three, else none.
int month_sheets(int stations);

class MonthChoiceWindow : public platform::ui::Form {
  public:
    MonthChoiceWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    void lstmonth_Click();
    void cmdprint_Click();
    Drifttable& p_;
};

} // namespace drifttable
