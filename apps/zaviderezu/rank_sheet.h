#pragma once
// The one-sheet print of both table windows: the window's title and its grid as two ruled tables one above
// the other on A4 landscape, the upper and the lower table repeating the level and period columns.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"

#include <string>
#include <vector>

namespace zaviderezu {

struct SheetPlan {
    double left_cm;                    // left origin
    double base_size;                  // cell texts
    double upper_heading, lower_heading;
    std::vector<double> widths_cm;     // the printed columns' widths, left to right
    double level_offset, period_offset, value_offset; // heading x from a column's left boundary, cm
    int value_field;                   // characters of the right-aligned value cells
    std::vector<int> upper_columns, lower_columns; // grid columns, in print order
};

// The plan of the first-rank table and of the ten-ranks table.
SheetPlan first_rank_plan();
SheetPlan ten_rank_plan();

// Asks, then prints. Nothing is printed on any answer but Yes; a printer that cannot take the job is
// reported and the document abandoned.
void print_rank_sheet(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title,
                      const SheetPlan& plan);

} // namespace zaviderezu
