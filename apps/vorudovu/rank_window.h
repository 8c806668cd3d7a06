#pragma once
// Form4, the ten ranks of one item of the station that the station table shows, by month and for the whole
// year, from the cells that the station table's reader left; with its copy, its one-sheet print and its close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

namespace vorudovu {

class Vorudovu;

class RankWindow : public platform::ui::Form {
  public:
    RankWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void chiten_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Vorudovu& p_;
};

} // namespace vorudovu
