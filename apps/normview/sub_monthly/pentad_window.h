#pragma once
// Form12, one station's calendar-pentad normals of six elements, each month cut from its 1st into five
// pentads and a last one to the month's end (February with a second last row for the 29th), with the copy
// and the one-sheet print.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Month 0..14, pentad 0..8, slot 0..8; month 13 holds years, first and last year in pentads 1-3.
using HanjunValues = std::array<std::array<std::array<std::int32_t, 9>, 9>, 15>;

// The slot of a pentad element code (500, 600, 700, 3500, 3800, 4000 give 1..6), 0 for another.
int hanjun_slot(int element_code);
// Resets the table and keeps the station's kind-"14" lines (a code without a slot is skipped); `progress`
// is told the line counter.
void keep_hanjun_lines(const std::vector<std::string>& lines, const std::string& station, HanjunValues& v,
                       const std::function<void(int)>& progress = {});
// The grid row of a month's pentad (1..6, February 1..7): 4, 5, ... with one separator row after a month.
int hanjun_row(int month, int pentad);

class PentadWindow : public platform::ui::Form {
  public:
    PentadWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    void grid_make();
    void hanjun_data_read();
    void hyo_output() {}
    void hanjundata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    Normview& p_;
};

} // namespace normview
