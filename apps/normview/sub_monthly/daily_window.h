#pragma once
// Form19, the choice of the daily table's layout, and Form13, one station's daily normals of eight elements:
// layout A with the days down and each month's elements across (the printable one), layout B with the
// elements down and the 366 month-days across.
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace normview {

class Normview;

// Month 0..12, day 0..34 (32-34 years, first and last year of the month's line), slot 0..9.
using DayValues = std::array<std::array<std::array<std::int32_t, 10>, 35>, 13>;

// The slot of a daily element code: 500, 600, 700, 4000, 3500, 3800, 6000, 6200 give 1..8, another 9.
int day_slot(int element_code);
// Resets the table and keeps the station's kind-"15" lines; a line whose month is not 1..12 is skipped.
void keep_day_lines(const std::vector<std::string>& lines, const std::string& station, DayValues& v,
                    const std::function<void(int)>& progress = {});
// Layout A: the grid row of a day (1..31); layout B: the column of a month-day (0 for none, such as
// 30 February).
int day_row_a(int day);
int day_column_b(int month, int day);

class DailyLayoutWindow : public platform::ui::Form {
  public:
    DailyLayoutWindow(platform::ui::App& app, Normview& p);

    platform::ui::Frame Frame1{*this, "Frame1"};
    platform::ui::OptionButton OptionA{*this, "OptionA"};
    platform::ui::Label lblsampleA{*this, "lblsampleA"};
    platform::ui::OptionButton OptionB{*this, "OptionB"};
    platform::ui::Label lblsampleB{*this, "lblsampleB"};
    platform::ui::Label Label3{*this, "Label3"};
    platform::ui::CommandButton cmdselect{*this, "cmdselect"};
    platform::ui::CommandButton cmdclose{*this, "cmdclose"};

  protected:
    void design() override;
    void on_load() override;

  private:
    Normview& p_;
};

class DailyWindow : public platform::ui::Form {
  public:
    DailyWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lbltitle{*this, "lbltitle"};
    platform::ui::Label lblzahyo{*this, "lblzahyo"};
    platform::ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    platform::ui::Menu mnu_copy{*this, "mnu_copy"};
    platform::ui::Menu mnu_clip{*this, "mnu_clip"};
    platform::ui::Menu mnu_print{*this, "mnu_print"};
    platform::ui::Menu mnu_print12{*this, "mnu_print12"};
    platform::ui::Menu mnu_sep1{*this, "mnu_sep1"};
    platform::ui::Menu mnu_print6{*this, "mnu_print6"};
    platform::ui::Menu mnu_sep2{*this, "mnu_sep2"};
    platform::ui::Menu mnu_print7{*this, "mnu_print7"};
    platform::ui::Menu mnu_close{*this, "mnu_close"};

    int b_row_count = 0;
    int half_from = 1, half_to = 2;
    bool layout_a = false;

    void grid_makeA();
    void grid_makeB();
    void day_data_read();
    void daydata_print();

  protected:
    void design() override;
    void on_load() override;

  private:
    void mnu_clip_Click();
    Normview& p_;
};

} // namespace normview
