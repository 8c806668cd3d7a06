#pragma once
// Form15, the daily normals of one element at every station, one row a station and a column a day of the
// year, with the copy of the dragged rows in two half-years, and Form22, the choice of the months its print
// takes.
#include "apps/normview/all_station/all_station.h"
#include "apps/normview/sub_monthly/element_table_window.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace normview {

class Normview;

// Month 0..12 by day 0..34; (12, 32..34) years, first and last year when the years are 8 or more.
using DayCells = std::array<std::array<std::int32_t, 35>, 13>;
// One line of a station's daily file into the table of element yoso_code, where it is one of its lines;
// `scratch` holds the record read from it.
void keep_all_day_line(std::string_view line, int yoso_code, KeyedStore<DayCells>& store,
                       shared::normals::NormalsRecord& scratch);
std::string all_day_text(int yoso_code, std::int32_t v);
// The copy's text of rows a..b: the title line, then January-June and July-December with the period and the
// years, each half with the heading row; `progress` is told each half's start (rows 0) and each row.
std::string daily_copy_text(const platform::ui::Grid& g, const std::string& title, int a, int b,
                            const std::function<void(bool first_half, int rows)>& progress = {});
// The first grid column of a month: 1, 32, 61, ... 336.
int day_month_col(int month);

class AllDailyWindow : public ElementTableWindow {
  public:
    AllDailyWindow(platform::ui::App& app, Normview& p);

    int last_col = 368;

    void grid_make() override;
    void read_table() override;
    void all_day_print();

  protected:
    void on_unload(bool& cancel) override;
    void copy() override;
    void print_menu() override;
};

class MonthChoiceWindow : public platform::ui::Form {
  public:
    MonthChoiceWindow(platform::ui::App& app, Normview& p);

    platform::ui::Label lblchiten1{*this, "lblchiten1"};
    platform::ui::Label Label1{*this, "Label1"};
    platform::ui::Label lblchiten2{*this, "lblchiten2"};
    platform::ui::Label Label4{*this, "Label4"};
    platform::ui::Label lblchitenshu{*this, "lblchitenshu"};
    platform::ui::Label Label5{*this, "Label5"};
    platform::ui::Label lblmsg{*this, "lblmsg"};
    platform::ui::ListBox lstmonth{*this, "lstmonth"};
    platform::ui::Label lblcount{*this, "lblcount"};
    platform::ui::Label Label2{*this, "Label2"};
    platform::ui::CommandButton cmdprint{*this, "cmdprint"};
    platform::ui::CommandButton cmdcancel{*this, "cmdcancel"};

    // The months chosen in the list into print_month_flag and print_month_count, and the sheets they take.
    void count_months();

  protected:
    void design() override;
    void on_load() override;

  private:
    void cmdprint_Click();
    Normview& p_;
};

} // namespace normview
