#pragma once
// Form7, the all-extremes table: the first rank of every item of an element group at every station of the
// area, read once from the area's block into cells of its own; a month list, the swap of its two layouts, the
// copy, the station or item choice and their prints.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <array>
#include <string>
#include <vector>

namespace vorudovu {

class Vorudovu;

// The all-extremes cells: station place 1..80, item 0..27, month 1..13, the first rank field.
class ExtremeCells {
  public:
    static constexpr int kPlaces = 81, kItems = 28, kMonths = 14;
    ExtremeCells() : cells_(static_cast<std::size_t>(kPlaces * kItems * kMonths)) {}
    const std::string& at(int place, int item, int month) const;
    void set(int place, int item, int month, std::string v);
    void clear();

  private:
    std::vector<std::string> cells_;
};

// The items of an element group in ascending order: 19 for group 1, the four snow items for group 5.
const std::vector<int>& group_items(int yoso_code);

class AllExtremesWindow : public platform::ui::Form {
  public:
    AllExtremesWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::ListBox lsttuki{*this, "lsttuki"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_change{*this, "mnu_change"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void kyokuchi_data_read();
    void kyokuchi_data_output();
    void kyokuchi_data_output2();
    void data_print();
    void data_print2();

    // The station rows of the layout by stations (the print by items continues them on further sheets).
    int station_rows() const { return static_cast<int>(stations.size()); }

    ExtremeCells rank_table;
    int layout_kind = 0;
    int sel_tuki = 13;
    // What this window was built for: a later display start or area click leaves them.
    int yoso_code = 1;
    std::vector<std::string> stations;
    std::string area_title;

  protected:
    void design() override;
    void on_load() override;

  private:
    void build(int layout);
    void lsttuki_Click();
    void mnu_print_Click();
    void copy();
    Vorudovu& p_;
};

} // namespace vorudovu
