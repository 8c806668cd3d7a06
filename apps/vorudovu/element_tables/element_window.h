#pragma once
// Form5, the element table: one item's first ranks by month at every station of the area that observes it,
// read once from the area's block into cells of its own; a month heading opens the month-rank table of
// these cells; the copy, the station choice and the print.
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"

#include <string>
#include <vector>

namespace vorudovu {

class Vorudovu;

// The element table's cells: station place 1..80, month 1..13, rank 0 (the three-digit number, a blank and
// the period) and 1..10 (the rank fields).
class ElementRanks {
  public:
    static constexpr int kPlaces = 81, kMonths = 14, kRanks = 11;
    ElementRanks() : cells_(static_cast<std::size_t>(kPlaces * kMonths * kRanks)) {}
    const std::string& at(int place, int month, int rank) const;
    void set(int place, int month, int rank, std::string v);
    void clear();

  private:
    std::vector<std::string> cells_;
};

class ElementWindow : public platform::ui::Form {
  public:
    ElementWindow(platform::ui::App& app, Vorudovu& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblchuui{*this, "lblchuui"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_end{*this, "mnu_end"};

    void yosobetu_data_read();
    void yosobetu_data_output();
    void data_print();

    ElementRanks rank_table;
    // What this window was built for: a later display start or area click leaves them.
    int item = 0;
    std::vector<std::string> stations;
    std::string area_title;

  protected:
    void design() override;
    void on_load() override;

  private:
    void MSFlexGrid1_Click();
    Vorudovu& p_;
};

} // namespace vorudovu
