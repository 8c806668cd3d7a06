#pragma once
// Form4, the ten ranks of one item of the chosen station by month or three-month period (filled by Form5's
// ten-rank builders), with its copy, its one-sheet print and its close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

namespace peakbook {

class Peakbook;

class RankWindow : public platform::ui::Form {
  public:
    RankWindow(platform::ui::App& app, Peakbook& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Peakbook& p_;
};

} // namespace peakbook
