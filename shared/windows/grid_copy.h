#pragma once
// The clipboard copy of a table window's grid: the title line, then every row of the grid (fixed rows and
// columns included), cells joined by the separator, each line ending in CR LF. Cell texts are taken as they
// stand, marks and blanks included, without quotes.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shared {

// The text the copy puts on the clipboard (rows 0 to rows-1, columns 0 to cols-1).
std::string grid_text(const platform::ui::Grid& grid, std::string_view title, std::string_view separator);

struct GridCopyOptions {
    std::string separator = ",";
    std::string message = "クリップボードに出力しました"; // shown in a plain OK box; empty: no box
    bool title_line = true;
    // Whether the clipboard is emptied before the text is set.
    bool clear_first = true;
    // A chosen range instead of the whole grid: rows first_row..last_row, columns first_col..last_col
    // (a last of -1: the grid's last).
    int first_row = 0, first_col = 0, last_row = -1, last_col = -1;
    // Which rows and columns of the extent the copy takes; empty: all of them.
    std::function<bool(const platform::ui::Grid&, int row)> keep_row;
    std::function<bool(const platform::ui::Grid&, int col)> keep_col;
    // Replaces the text of a cell in the copy (a table whose copy has headings of its own); empty: none.
    std::function<std::optional<std::string>(int row, int col)> cell_text;
};

// The copy's text for the options' extent and title line.
std::string grid_text(const platform::ui::Grid& grid, std::string_view title, const GridCopyOptions& options);

// A row whose first cell begins with ten hyphens: the separator rows of the station tables.
bool is_separator_row(const platform::ui::Grid& grid, int row);

// Under the hourglass and with the grid's redrawing off: puts grid_text on the clipboard, leaves the grid's
// current cell on its bottom-right cell, and says so.
void grid_copy(platform::ui::App& app, platform::ui::Grid& grid, std::string_view title,
               const GridCopyOptions& options = {});

} // namespace shared
