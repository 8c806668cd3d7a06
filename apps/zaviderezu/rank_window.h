#pragma once
// Form4, the first-rank table: the first rank of every pressure level (rows) for every month and the whole
// year (columns), with the statistic period of each level; a click on a month opens its ten ranks.
#include "platform/ui/form.h"

namespace zaviderezu {

class Zaviderezu;

class RankWindow : public platform::ui::Form {
  public:
    RankWindow(platform::ui::App& app, Zaviderezu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblmsg2{*this, "lblmsg2"};
    platform::ui::Line Line2{*this, "Line2"};
    platform::ui::Line Line1{*this, "Line1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void read_ruror();
    void grid_make();
    void top_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void MSFlexGrid1_Click();
    Zaviderezu& p_;
};

} // namespace zaviderezu
