#include "shared/windows/grid_copy.h"

namespace shared {

namespace ui = platform::ui;

std::string grid_text(const ui::Grid& grid, std::string_view title, std::string_view separator) {
    GridCopyOptions o;
    o.separator = std::string(separator);
    return grid_text(grid, title, o);
}

std::string grid_text(const ui::Grid& grid, std::string_view title, const GridCopyOptions& options) {
    std::string text(title);
    text += "\r\n";
    int rows = grid.rows(), cols = grid.cols();
    for (int r = 0; r < rows; ++r) {
        if (options.skip_row && options.skip_row(grid, r))
            continue;
        bool first = true;
        for (int c = 0; c < cols; ++c) {
            if (options.skip_col && options.skip_col(c))
                continue;
            if (!first)
                text += options.separator;
            first = false;
            std::optional<std::string> own = options.cell_text ? options.cell_text(r, c) : std::nullopt;
            text += own ? *own : grid.text_matrix(r, c);
        }
        text += "\r\n";
    }
    return text;
}

bool is_separator_row(const ui::Grid& grid, int row) {
    return grid.cols() > 0 && grid.text_matrix(row, 0).starts_with("----------");
}

void grid_copy(ui::App& app, ui::Grid& grid, std::string_view title, const GridCopyOptions& options) {
    app.mouse_pointer(ui::pointer::Hourglass);
    grid.redraw(false);
    std::string text = grid_text(grid, title, options);
    // The copy walked the cells through the current cell; it ends on the last one.
    if (grid.rows() > 0 && grid.cols() > 0) {
        grid.row(grid.rows() - 1);
        grid.col(grid.cols() - 1);
    }
    grid.redraw(true);
    app.clipboard_clear();
    app.clipboard_set_text(text);
    app.mouse_pointer(ui::pointer::Arrow);
    if (!options.message.empty())
        app.msgbox(options.message);
}

} // namespace shared
