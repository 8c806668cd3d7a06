#pragma once
// Form11, the 10-day normals of one element at every station, one row a station and a column a dekad, with
// its copy and its print through the confirmation on landscape sheets of 40 stations.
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

// Month 1..12 by dekad 1..3, and month 13 for years, first and last year.
using JunCells = std::array<std::array<std::int32_t, 4>, 14>;
// Keeps the kind-"12" lines of the element under their station key: only flag "8" values, every other cell
// 888888 as the table starts.
void keep_all_jun_line(std::string_view line, int yoso_code, KeyedStore<JunCells>& store);
// The cell text of a value: empty for 888888, whole for 2000, 6000, 6100, 6200, else tenths.
std::string all_jun_text(int yoso_code, std::int32_t v);

class AllTenDayWindow : public ElementTableWindow {
  public:
    AllTenDayWindow(platform::ui::App& app, Normview& p);

    int last_col = 50;

    void grid_make() override;
    void read_table() override;
    void all_jun_print();

  protected:
    void copy() override;
    void print_menu() override;
};

} // namespace normview
