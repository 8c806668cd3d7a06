/*
 * Builds, fills, copies and prints the table of thirteen months from the measures in MonthGrid and
 * MonthBlock. lay_month_grid prepares the grid and writes its headings, and put_statistics fills
 * the two rows below them. Copying and printing later read the finished grid. All of them find a
 * month's cells through MonthGrid::column and group, so the spacer columns fall in the same places
 * throughout.
 */
#include "apps/aloftnorms/month_grid.h"

#include "apps/aloftnorms/monthly_window.h"
#include "apps/aloftnorms/prints.h"
#include "shared/environment/environment_file.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace aloftnorms {

namespace ui = platform::ui;

namespace {
int twips(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

GridMetrics prepare_grid(const ui::Form& w, ui::Grid& g, const State& st, int rows, int cols,
                         int height_margin, double wide_cols, double narrow_cols, double narrow_rows) {
    // Redrawing is turned off here and not turned on again, so the caller must do that once its
    // cells are written.
    g.redraw(false);
    g.clear();
    g.font_name(st.grid_font);
    g.rows(rows).cols(cols);
    // The fixed cells keep their present colour when the configured one yields no value.
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    // A window smaller than the margins gives a size of zero, not a negative one.
    g.width(std::max(0, w.width() - 600));
    g.height(std::max(0, w.height() - height_margin));
    GridMetrics m = grid_metrics(w.width(), g.width(), g.height(), wide_cols, 29, narrow_cols, narrow_rows);
    g.font_size(m.font_size);
    return m;
}

void lay_month_grid(const ui::Form& w, ui::Grid& g, const State& st, const MonthGrid& mg, int rows,
                    const std::function<std::pair<const char*, const char*>(int e)>& caption) {
    // Thirteen groups and the head column: with 4 elements a group is 5 wide and the grid has 66
    // columns. Month 2 then starts at column 6, and columns 5, 10 and so on to 65 are spacers.
    const int cols = 13 * mg.group() + 1;
    GridMetrics m = prepare_grid(w, g, st, rows, cols, mg.height_margin, 17, 9, mg.narrow_rows);
    const double unit = m.factor * m.width_unit;
    // Column 0 must be tested first, since 0 is also a multiple of the group and would otherwise
    // be sized as a spacer.
    for (int c = 0; c < cols; ++c)
        g.col_width(c, twips(c == 0                ? unit + 100
                             : c % mg.group() == 0 ? unit / mg.spacer_part
                                                   : unit + mg.column_extra));
    for (int r = 0; r < rows; ++r)
        g.row_height(r, twips(m.factor * m.height_unit));
    for (int month = 1; month <= 13; ++month)
        for (int e = 1; e <= mg.elements; ++e) {
            int c = mg.column(month, e);
            auto [first, second] = caption(e);
            // The month's name stands above its first element alone; the other cells of the row
            // are blanked.
            g.text_matrix(0, c, e == 1 ? st.month_label[static_cast<std::size_t>(month)] : "");
            g.text_matrix(1, c, first);
            g.text_matrix(2, c, second);
            for (int r = 0; r <= 2; ++r)
                g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
    g.text_matrix(3, 0, "統計期間");
    g.text_matrix(4, 0, "資料年数");
    g.row(3).col(0).cell_alignment(ui::grid_align::CenterCenter);
    g.row(4).col(0).cell_alignment(ui::grid_align::CenterCenter);
}

// The statistics depend on the element and not on the month, so the same pair is repeated across
// the thirteen groups.
void put_statistics(ui::Grid& g, const MonthGrid& mg,
                    const std::function<std::pair<std::string, std::string>(int e)>& stats) {
    for (int month = 1; month <= 13; ++month)
        for (int e = 1; e <= mg.elements; ++e) {
            int c = mg.column(month, e);
            auto [period, years] = stats(e);
            g.text_matrix(3, c, period);
            g.row(3).col(c).cell_alignment(ui::grid_align::CenterCenter);
            g.text_matrix(4, c, years);
            g.row(4).col(c).cell_alignment(ui::grid_align::CenterCenter);
            g.col_alignment(c, ui::grid_align::RightCenter);
        }
}

void copy_month_grid(ui::App& app, ui::Grid& g, const MonthGrid& mg, const std::string& title_line) {
    const int group = mg.group();
    shared::GridCopyOptions o{.separator = "\t"};
    // Column 0 is kept explicitly, because the remainder test alone would drop it with the
    // spacers.
    o.keep_col = [group](const ui::Grid&, int c) { return c == 0 || c % group != 0; };
    shared::grid_copy(app, g, title_line, o);
}

void print_month_block(const shared::print::PrintSurface& ps, const ui::Grid& g, const State& st,
                       const MonthGrid& mg, int m, double y0, const MonthBlock& b) {
    namespace print = shared::print;
    const char* mincho = "ＭＳ 明朝";
    const char* gothic = "ＭＳ ゴシック";
    ps.rule(cm(1.0), cm(y0 + 1.05), cm(19.2), cm(y0 + 1.05), 2);
    ps.rule(cm(1.0), cm(y0 + b.second_rule), cm(19.2), cm(y0 + b.second_rule), 2);
    // Row 0 is skipped because the month's name is drawn from State, once, when r is 1.
    for (int r = 1; r < g.rows(); ++r) {
        int gaps = 0;
        for (int gap : b.gaps)
            gaps += gap <= r ? 1 : 0;
        // Each gap at or above the row pushes it down by 0.17 cm. With a pitch of 0.3 and one gap
        // passed, row 5 lies at y0 + 0.9 + 1.5 + 0.17 = y0 + 2.57.
        const double y = cm(y0 + 0.9 + b.row_pitch * r + 0.17 * gaps);
        if (r == 1)
            ps.text_at(cm(1.1), cm(y0 + b.month_y), gothic, 13, st.month_label[static_cast<std::size_t>(m)]);
        // Rows 3 and 4 carry the statistics heads, in smaller type at their own place; from row 5
        // on the heads are the levels. Rows 1 and 2 have none.
        if (r >= 3 && r <= 4)
            ps.text_at(cm(b.head_x), y, gothic, 6, print::right_in_field(g.text_matrix(r, 0), b.head_field));
        else if (r >= 5)
            ps.text_at(cm(1.0), y, gothic, 8, print::right_in_field(g.text_matrix(r, 0), 7));
        for (int e = 1; e <= mg.elements; ++e) {
            const double x = cm(b.first_x + b.pitch * (e - 1));
            // The column comes from the month while x depends only on the element, so each month
            // prints at the same place across the sheet.
            const std::string& t = g.text_matrix(r, mg.column(m, e));
            if (r <= 2)
                ps.text_at(x, y, gothic, b.caption_size, t);
            else if (r == 3)
                ps.text_at(x, y, mincho, 7, print::right_in_field(t, b.period_field));
            else if (r == 4)
                ps.text_at(x, y, mincho, 7, print::right_in_field(t, 8));
            else
                ps.text_at(x, y, mincho, 8, print::right_in_field(t, 8));
        }
    }
}

} // namespace aloftnorms
