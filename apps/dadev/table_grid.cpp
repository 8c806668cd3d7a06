/*
 * Builds the parts the station grids share: head_grid must size the grid before separator_rows
 * runs, because the separators fill whatever columns the grid then has, and copy_table later drops
 * those separator rows from the copied text.
 */
#include "apps/dadev/table_grid.h"

#include "apps/dadev/module.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>

namespace dadev {

namespace ui = platform::ui;

void head_grid(ui::Grid& g, const std::vector<LayoutEntry>& headings, int count, int col0, int width,
               const char* corner) {
    int n = static_cast<int>(headings.size());
    // Room for every station and its separators, and the spare rows below as the tables always had.
    g.cols(n + 1).rows(std::max(count + 33, rows_needed(count, 2)));
    g.col_width(0, col0);
    for (int c = 1; c <= n; ++c)
        g.col_width(c, width);
    g.text_matrix(0, 0, corner);
    for (int c = 1; c <= n; ++c) {
        // Column 0 belongs to the corner and row headings, so grid column c takes entry c - 1 of
        // the 0-based list.
        g.text_matrix(0, c, headings[std::size_t(c - 1)].heading1);
        g.text_matrix(1, c, headings[std::size_t(c - 1)].heading2);
        g.fixed_alignment(c, ui::grid_align::LeftCenter);
    }
}

void separator_rows(ui::Grid& g, int count, int first, int hyphens) {
    std::string line;
    for (int k = 0; k < hyphens; ++k)
        line += '-';
    // Stations 6, 11, 16 and so on get a line above them: 12 stations from row 2 put hyphens in
    // rows 7 and 13, and five or fewer get none.
    for (int i = 6; i <= count; i += 5)
        for (int c = 0; c < g.cols(); ++c)
            g.text_matrix(station_row(i, first) - 1, c, line);
}

void copy_table(ui::App& app, ui::Grid& g, const std::string& title,
                std::function<std::optional<std::string>(int, int)> cell_text) {
    shared::GridCopyOptions o{.separator = std::string(1, '\t')};
    o.keep_row = [](const ui::Grid& g, int r) { return !shared::is_separator_row(g, r); };
    o.cell_text = std::move(cell_text);
    shared::grid_copy(app, g, title, o);
}

} // namespace dadev
