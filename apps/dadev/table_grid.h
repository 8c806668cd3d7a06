#pragma once
// The parts the station tables' grids share: headings from a layout section, the separator rows before
// every fifth station, and the tab-separated copy without those rows.
#include "apps/dadev/layout_table.h"
#include "platform/ui/app.h"
#include "platform/ui/grid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dadev {

// Sizes the grid for `count` stations (rows from row `first`), widths col0 and the others, and writes the
// corner text and the two heading lines of each entry.
void head_grid(platform::ui::Grid& g, const std::vector<LayoutEntry>& headings, int count, int col0,
               int width, const char* corner);
// Writes the separator rows (`hyphens` long, across every column) of `count` rows from row `first`.
void separator_rows(platform::ui::Grid& g, int count, int first, int hyphens);

// The copy of a table to the clipboard: the title, tabs, no separator rows; `cell_text` may replace cells.
void copy_table(platform::ui::App& app, platform::ui::Grid& g, const std::string& title,
                std::function<std::optional<std::string>(int, int)> cell_text = {});

} // namespace dadev
