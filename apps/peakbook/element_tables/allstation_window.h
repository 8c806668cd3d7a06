#pragma once
// Form7, every item's first rank at every station for one month (or three-month period), read at its load:
// the month list, the two layouts (items down or stations down), the copy and the close.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include "apps/peakbook/element_tables/tables.h"

namespace peakbook {

class Peakbook;

class AllStationWindow : public platform::ui::Form {
  public:
    AllStationWindow(platform::ui::App& app, Peakbook& p);

    void data_print();
    void data_print2();

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lsttuki{*this, "lsttuki"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_change{*this, "mnu_change"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void yosobetu_kyoku_data_read();

    AllStationTable yosobetu_kyoku_table;
    int yoshiki_kind = 0;
    int tuki_index = 0;
    int load_kind = 1;

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_print_Click();
    void build();
    void lsttuki_Click();
    void mnu_change_Click();
    // Layout 1 (items down) or 2 (stations down) of either period kind.
    void layout(int kind, bool three);
    Peakbook& p_;
};

} // namespace peakbook
