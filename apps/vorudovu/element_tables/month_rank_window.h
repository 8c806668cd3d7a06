#pragma once
// Form6, the ten ranks of one month of the element table's item at every station, from the cells of the
// element table it was opened from; the copy, the station choice and the print.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

namespace vorudovu {

class Vorudovu;

class MonthRankWindow : public platform::ui::Form {
  public:
    MonthRankWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblchuui{*this, "lblchuui"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void month_juni_output();
    void data_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    Vorudovu& p_;
};

// "全年" for 13, else the month and "月" ("8月").
std::string month_text(int month);

} // namespace vorudovu
