#include "shared/windows/grid_copy.h"

namespace shared {

namespace ui = platform::ui;

std::string grid_text(const ui::Grid& grid, std::string_view title, std::string_view separator) {
    std::string text(title);
    text += "\r\n";
    int rows = grid.rows(), cols = grid.cols();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                text += separator;
            text += grid.text_matrix(r, c);
        }
        text += "\r\n";
    }
    return text;
}

void grid_copy(ui::App& app, ui::Grid& grid, std::string_view title, const GridCopyOptions& options) {
    app.mouse_pointer(ui::pointer::Hourglass);
    grid.redraw(false);
    std::string text = grid_text(grid, title, options.separator);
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
