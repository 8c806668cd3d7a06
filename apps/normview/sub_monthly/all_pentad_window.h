#pragma once
// Form18, the calendar-pentad normals of one element at every station, one row a station, each month's
// pentads across (February with its 26-29 column), with its copy and its print on three month groups.
#include "apps/normview/all_station/all_station.h"
#include "apps/normview/sub_monthly/element_table_window.h"
#include "platform/ui/form.h"
#include "platform/ui/widgets.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace normview {

class Normview;

// Month 0..12 by pentad 0..7; (2, 7) February 26-29; (10, 7), (11, 7), (12, 7) years, first and last year.
using HanjunCells = std::array<std::array<std::int32_t, 8>, 13>;
void keep_all_hanjun_line(std::string_view line, int yoso_code, KeyedStore<HanjunCells>& store);
// The first pentad column of a month in the grid: 1, 8, then 16 + 7(m - 3).
int hanjun_col(int month);
// The first pentad index of a month on its printed sheet.
int hanjun_print_index(int month);

class AllPentadWindow : public ElementTableWindow {
  public:
    AllPentadWindow(platform::ui::App& app, Normview& p);

    int last_col = 87;

    void grid_make() override;
    void read_table() override;
    void all_hanjun_print();

  protected:
    void copy() override;
    void print_menu() override;
};

} // namespace normview
