#pragma once
// The table of the thirteen months side by side (the year the thirteenth) that the monthly radiosonde and
// rocket windows show: each month a group of element columns closed by a narrow spacer column, five fixed
// rows above the levels (the month, two caption lines, the statistics period and the years of data). The
// windows differ in the number of elements, their captions, their levels and the measures of the grid and its
// print, given here as data.
#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/program.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include <functional>
#include <span>
#include <string>
#include <utility>

namespace aloftnorms {

// The grid cleared and set up in the program's face, colour and size, as every table window of the program
// sets it up: sized to the window less its margins, its face size by the window's width; gives the metrics.
GridMetrics prepare_grid(const platform::ui::Form& w, platform::ui::Grid& g, const State& st, int rows,
                         int cols, int height_margin, double wide_cols, double narrow_cols,
                         double narrow_rows);

struct MonthGrid {
    int elements;       // element columns of a month, the spacer not counted
    int height_margin;  // the window's height less the grid's, in twips
    double narrow_rows; // rows in the grid's height unit of a narrow window
    double spacer_part; // a spacer column is the width unit divided by this
    int column_extra;   // an element column is the width unit and this, in twips

    int group() const { return elements + 1; }
    // The column of element e (1 on) of month m (1 to 13).
    int column(int m, int e) const { return group() * (m - 1) + e; }
};

// Sizes the grid to its window, sets its columns and rows and writes the months, the element captions
// (caption(e) gives its two lines) and the heads of the statistics rows; the level heads are the window's.
void lay_month_grid(const platform::ui::Form& w, platform::ui::Grid& g, const State& st, const MonthGrid& mg,
                    int rows, const std::function<std::pair<const char*, const char*>(int e)>& caption);

// Writes each element's statistics period and years of data (stats(e) gives them) in every month, and sets
// its columns' alignment.
void put_statistics(platform::ui::Grid& g, const MonthGrid& mg,
                    const std::function<std::pair<std::string, std::string>(int e)>& stats);

// The whole table to the clipboard, tab-separated, without the spacer columns, under `title_line`.
void copy_month_grid(platform::ui::App& app, platform::ui::Grid& g, const MonthGrid& mg,
                     const std::string& title_line);

// The measures of a month's block on the printed sheet, in centimetres and points.
struct MonthBlock {
    double second_rule;        // below the captions, from the block's top
    std::span<const int> gaps; // the rows before which the block leaves a little room
    double row_pitch;
    double month_y;        // the month's name, from the block's top
    double head_x;         // the heads of the statistics rows
    int head_field;        // and the width of their field
    double first_x, pitch; // the element columns
    double caption_size;   // the caption lines' face size
    int period_field;      // the width of the statistics period's field
};

// Month m's block of the grid at y0 (centimetres from the sheet's top).
void print_month_block(const shared::print::PrintSurface& ps, const platform::ui::Grid& g, const State& st,
                       const MonthGrid& mg, int m, double y0, const MonthBlock& b);

} // namespace aloftnorms
