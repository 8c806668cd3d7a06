#pragma once
// Form6, the choice of the daily layout (A: days down, months across; B: the two elements down, the 366
// dates across), and Form13, one station's daily snow normals in the chosen layout with its copy.
#include "apps/drifttable/submonthly/daily_tables.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

namespace drifttable {

class Drifttable;

// The copy of a table of 366 dates in two tiers, January to June, then July to December with the period and
// the years: asked first, then put on the clipboard.
void two_tier_copy(platform::ui::App& app, platform::ui::Grid& g, const std::string& title);

class DailyLayoutWindow : public platform::ui::Form {
  public:
    DailyLayoutWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton OptionA{*this, "OptionA"};
    platform::ui::OptionButton OptionB{*this, "OptionB"};
    platform::ui::Label LabelA{*this, "LabelA"};
    platform::ui::Label LabelB{*this, "LabelB"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::CommandButton cmdselect{*this, "cmdselect"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Drifttable& p_;
};

class DailyWindow : public platform::ui::Form {
  public:
    DailyWindow(platform::ui::App& app, Drifttable& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_dataprint{*this, "mnu_dataprint"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int nensu_flag = 0;

    void grid_makeA();
    void grid_makeB();
    void day_data_read();
    void daydata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void grid_begin(int rows, int cols, int fixed_rows, double& k, double& w, double& h);
    void mnu_clip_Click();
    void mnu_close_Click();
    Drifttable& p_;
};

} // namespace drifttable
