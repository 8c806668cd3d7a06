#pragma once
// Form2, the per-station view: the shown station's records read from region_offset, the first ranks of
// every item its kind observes by month and for the whole year, the previous and next stations, the click on
// an item name that opens the ten-rank window, the copy and the one-sheet print.
#include "apps/vorudovu/rank_file.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <array>
#include <string>
#include <vector>

namespace vorudovu {

class Vorudovu;

// The item rows of a station kind, top to bottom (kind 1 for any kind not listed).
const std::vector<int>& kind_items(int kind);

class StationWindow : public platform::ui::Form {
  public:
    StationWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_back{*this, "mnu_back"};
    platform::ui::Menu mnu_forward{*this, "mnu_forward"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void chiten_kyokuchi_read();
    void chiten_kyokuchi_output();
    void data_print();

    // rank_table as this window's reader left it: the ten-rank window formats these cells.
    StationRanks rank_table;
    // The stations chosen when the window opened, and their kinds: a later display start leaves them.
    std::vector<std::string> stations;
    std::vector<int> kinds;
    std::array<std::string, 29> row_komoku_name;

  protected:
    void design() override;
    void on_load() override;

  private:
    void refresh_sequence();
    void MSFlexGrid1_Click();
    int shown_kind() const;
    Vorudovu& p_;
};

} // namespace vorudovu
