/*
 * Builds the text of a grid or part of it and puts it on the clipboard. extent_of() turns the
 * options into bounds that both grid_text() and grid_copy() use, so the text and the final current
 * cell agree on the range; the row and column filters and replacement texts act only inside
 * grid_text().
 */
#include "shared/windows/grid_copy.h"

#include <algorithm>

namespace shared {

namespace ui = platform::ui;

namespace {
struct Extent {
    int r0, c0, r1, c1; // inclusive; empty when r1 < r0
};
// A negative last means the grid's last, and one too large is cut back: with 10 rows, -1 and 20
// both give r1 = 9.
Extent extent_of(const ui::Grid& grid, const GridCopyOptions& o) {
    int r1 = o.last_row < 0 ? grid.rows() - 1 : std::min(o.last_row, grid.rows() - 1);
    int c1 = o.last_col < 0 ? grid.cols() - 1 : std::min(o.last_col, grid.cols() - 1);
    return {std::max(o.first_row, 0), std::max(o.first_col, 0), r1, c1};
}
} // namespace

std::string grid_text(const ui::Grid& grid, std::string_view title, const GridCopyOptions& options) {
    std::string text;
    if (options.title_line) {
        text = title;
        text += "\r\n";
    }
    Extent e = extent_of(grid, options);
    for (int r = e.r0; r <= e.r1; ++r) {
        if (options.keep_row && !options.keep_row(grid, r))
            continue;
        // A flag rather than c > c0, because keep_col may drop the first column and the line must
        // not start with a separator.
        bool first = true;
        for (int c = e.c0; c <= e.c1; ++c) {
            if (options.keep_col && !options.keep_col(grid, c))
                continue;
            if (!first)
                text += options.separator;
            first = false;
            // An empty string returned here blanks the cell; only nullopt falls back to the grid's
            // text.
            std::optional<std::string> own = options.cell_text ? options.cell_text(r, c) : std::nullopt;
            text += own ? *own : grid.text_matrix(r, c);
        }
        text += "\r\n";
    }
    return text;
}

std::string grid_text(const ui::Grid& grid, std::string_view title, std::string_view separator) {
    GridCopyOptions o;
    o.separator = std::string(separator);
    return grid_text(grid, title, o);
}

bool is_separator_row(const ui::Grid& grid, int row) {
    return grid.cols() > 0 && grid.text_matrix(row, 0).starts_with("----------");
}

void grid_copy(ui::App& app, ui::Grid& grid, std::string_view title, const GridCopyOptions& options) {
    app.mouse_pointer(ui::pointer::Hourglass);
    grid.redraw(false);
    std::string text = grid_text(grid, title, options);
    // The copy walked the cells through the current cell; it ends on the last one.
    Extent e = extent_of(grid, options);
    if (e.r1 >= e.r0 && e.c1 >= e.c0) {
        grid.row(e.r1);
        grid.col(e.c1);
    }
    grid.redraw(true);
    if (options.clear_first)
        app.clipboard_clear();
    app.clipboard_set_text(text);
    app.mouse_pointer(ui::pointer::Arrow);
    if (!options.message.empty())
        app.msgbox(options.message);
}

} // namespace shared
