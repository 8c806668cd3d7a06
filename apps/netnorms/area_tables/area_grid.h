#pragma once
// What the area table windows share: their frame and green title above the grid, the title's text, the
// grid's set-up with its station rows, and the turn of the progress window from the read to the table's
// editing. Each window keeps its own columns and values.
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"

#include <functional>
#include <string>

namespace netnorms {

// A fixed frame with no boxes, the title label above the grid at `grid_top`.
void design_area_frame(platform::ui::Form& f, const std::string& caption, platform::ui::Color back,
                       platform::ui::Label& title, platform::ui::Grid& g, int grid_top);

// "element [area  N地点]", `gap` between the area and the count; the title's face at 24 points.
void put_area_title(platform::ui::Label& title, const State& st, const char* gap);

// The load of the daily and five-day tables: the whole screen, `make_and_read` under the hourglass, the
// title.
void load_area_table(platform::ui::Form& f, platform::ui::Label& title, const State& st,
                     const std::function<void()>& make_and_read);

// The grid cleared and set up for `rows` and `cols` in the program's face and colour, `fixed_rows` fixed rows
// (0: left as they are) and the station column fixed, sized to the window less `height_margin` and scaled by
// its width; every row at the unit's height. The columns' widths are the window's.
GridScale prepare_area_grid(const platform::ui::Form& w, platform::ui::Grid& g, const State& st, int rows,
                            int cols, int fixed_rows, int height_margin, double wide_cols, double narrow_cols,
                            double narrow_rows);

void put_cell(platform::ui::Grid& g, int r, int c, const std::string& t, int align);

// The heads in row `head_row` (the station column's, and the period's at period_col and period_col + 1) and
// the stations' names below it.
void put_area_heads(platform::ui::Grid& g, const State& st, int head_row, int period_col);

// The progress window, once the files are read, counting the table's months as they are edited.
void begin_table_editing(shared::ProgressWindow& w);

} // namespace netnorms
