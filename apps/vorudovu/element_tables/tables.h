#pragma once
// What the element, month-rank and all-extremes tables share: the sheet count of a print choice, the grid
// sizing of the table windows, and the page plan of the prints that put one station a row on sheets of twenty.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vorudovu {

inline constexpr int kStationsASheet = 20;     // element and month-rank prints
inline constexpr int kBandStationsASheet = 21; // all-extremes print by stations
inline constexpr int kItemsASheet = 7;         // all-extremes print by items
inline constexpr int kStationRowsASheet = 60;  // all-extremes print by items: rows before a further sheet

// The sheets a count of chosen entries needs at `limit` a sheet: 0 for none.
int sheet_count(int count, int limit);

// The three-digit numbers within the area of the chosen stations (characters 3-5 of each entry).
std::vector<int> area_numbers(const std::vector<std::string>& sel_chiten_list);

// The table windows' grid: screen width - 600 by screen height - 2000, the units by the screen class.
struct GridUnits {
    double scale, u, v;
    bool wide;
};
GridUnits size_table_grid(platform::ui::App& app, platform::ui::Grid& g);

// The page plan of a print of one station a row: a title, an upper and a lower part of the same rows, each
// part's headings from row 0, its rows of the flagged grid rows, rules at its top, under its headings and
// under its last row, vertical rules at its boundaries; twenty rows a sheet.
struct RowSheetPlan {
    double L, T, pitch, lower_offset;
    std::vector<double> b; // the boundaries from L, accumulated as single precision
    struct Column {
        int grid_col;
        int boundary;  // the column's left boundary
        double head_x; // the heading's offset from it
    };
    std::vector<Column> upper, lower;
    int upper_last, lower_last; // the last boundary of each part (its right edge)
    double title_x, title_y, head_y, cell_y; // head_y and cell_y below the part top (cells add pitch × k)
    double size;       // headings and cells
    int field;         // value texts right-aligned in this many characters
    std::string question_head, question_tail;
};
// The print of the grid rows flagged in `flags` (index = grid row), `count` of them, on `sheets` sheets.
void print_station_rows(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title,
                        const RowSheetPlan& plan, const std::array<int, 101>& flags, int count, int sheets);

// single-precision accumulated boundaries: 0, then each width added in turn.
std::vector<double> boundaries(std::initializer_list<double> widths);

} // namespace vorudovu
