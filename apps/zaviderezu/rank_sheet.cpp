/*
 * Prints a filled grid as two ruled tables on one landscape page. A SheetPlan says which grid
 * columns go into each table and how wide they are. print_rank_sheet sets up the printer, asks,
 * then runs print_table once for the upper and once for the lower table, reading the cell texts
 * straight from the grid.
 */
#include "apps/zaviderezu/rank_sheet.h"

#include "platform/ui/types.h"
#include "shared/print/print_surface.h"

namespace zaviderezu {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
constexpr double kCm = 567;
// In centimetres. A heading and 25 rows take 26 * 0.33 = 8.58, so the upper table ends at 10.08,
// clear of the lower one at 10.5. More rows or a larger pitch need a larger offset.
constexpr double kTop = 1.5, kPitch = 0.33, kLowerOffset = 9;
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
} // namespace

SheetPlan first_rank_plan() {
    SheetPlan p;
    p.left_cm = 1.3;
    p.base_size = 6;
    p.upper_heading = p.lower_heading = 7;
    // Widths go by position in the printed table, not by grid column: grid column 9, third in the
    // lower table, takes widths_cm[2]. There must be at least as many widths as the longer column
    // list has entries.
    p.widths_cm = {1.6, 2.6, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2};
    p.level_offset = 0.2, p.period_offset = 0.8, p.value_offset = 1.4;
    p.value_field = 26;
    p.upper_columns = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    p.lower_columns = {0, 1, 9, 10, 11, 12, 13, 14};
    return p;
}

SheetPlan ten_rank_plan() {
    SheetPlan p;
    p.left_cm = 1.8;
    p.base_size = 7;
    p.upper_heading = 7.5, p.lower_heading = 8;
    p.widths_cm = {1.9, 3.2, 4.0, 4.0, 4.0, 4.0, 4.0};
    p.level_offset = 0.3, p.period_offset = 1.1, p.value_offset = 1.7;
    p.value_field = 27;
    p.upper_columns = {0, 1, 2, 3, 4, 5, 6};
    p.lower_columns = {0, 1, 7, 8, 9, 10, 11};
    return p;
}

namespace {
void print_table(const print::PrintSurface& ps, const ui::Grid& g, const std::string& title, const SheetPlan& p,
                 bool upper) {
    const double L = p.left_cm * kCm;
    const double top = (kTop + (upper ? 0 : kLowerOffset)) * kCm;
    const double pitch = kPitch * kCm;
    const auto& columns = upper ? p.upper_columns : p.lower_columns;
    // Boundaries in single precision, as the sheet's layout sums them.
    std::vector<float> bound{0.0f};
    // bound[j] becomes the left edge of column j, and the extra last entry the table's right edge.
    for (std::size_t j = 0; j < columns.size(); ++j)
        bound.push_back(bound.back() + static_cast<float>(p.widths_cm[j]));
    const double right = L + static_cast<double>(bound.back()) * kCm;
    auto bx = [&](std::size_t j) { return L + static_cast<double>(bound[j]) * kCm; };
    auto verticals = [&](double y1, double y2) {
        for (std::size_t j = 0; j < bound.size(); ++j)
            ps.rule(bx(j), y1, bx(j), y2, 2);
    };
    const int last = g.rows() - 1;
    int n = 0;
    // Heading and title are drawn with the first data row, so a grid holding only its heading row
    // prints nothing.
    for (int r = 1; r <= last; ++r) {
        ++n;
        if (n == 1) {
            if (upper)
                ps.text_at(L, 0.8 * kCm, kGothic, 15, title);
            // The heading calls below pass a size but no font name, so the font is set beforehand.
            ps->font_name(kGothic);
            for (std::size_t j = 0; j < columns.size(); ++j) {
                int c = columns[j];
                double off = c == 0 ? p.level_offset : c == 1 ? p.period_offset : p.value_offset;
                ps.text_at(bx(j) + off * kCm, top + 0.05 * kCm, upper ? p.upper_heading : p.lower_heading,
                           g.text_matrix(0, c));
            }
            ps.rule(L, top, right, top, 2);
            ps.rule(L, top + pitch, right, top + pitch, 2);
        }
        for (std::size_t j = 0; j < columns.size(); ++j) {
            int c = columns[j];
            const std::string& cell = g.text_matrix(r, c);
            std::string shown = c == 0   ? print::right_in_field(cell, 10)
                                : c == 1 ? cell
                                         : print::right_in_field(cell, p.value_field);
            ps.text_at(bx(j) + 0.1 * kCm, top + pitch * n + 0.05 * kCm, c == 0 ? kGothic : kMincho,
                       p.base_size, shown);
        }
        // Each row draws the verticals of the band above it, the first row those of the heading;
        // the last row adds its own band and the closing line.
        verticals(top + pitch * (n - 1), top + pitch * n);
        if (r == last) {
            ps.rule(L, top + pitch * (n + 1), right, top + pitch * (n + 1), 2);
            verticals(top + pitch * n, top + pitch * (n + 1));
        }
    }
}
} // namespace

void print_rank_sheet(ui::App& app, ui::Grid& grid, const std::string& title, const SheetPlan& plan) {
    app.mouse_pointer(ui::pointer::Hourglass);
    auto ps = print::PrintSurface::printer(app);
    ps->font_bold(false);
    ps.landscape_a4();
    if (!print::ask_to_print(app, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？", ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    // Redraw goes off only after the answer, so the early return has just the pointer to restore.
    grid.redraw(false);
    print_table(ps, grid, title, plan, true);
    print_table(ps, grid, title, plan, false);
    app.mouse_pointer(ui::pointer::Arrow);
    grid.redraw(true);
    bool done = ps.finish();
    print::report_finished(app, ps, done, "プリント出力しました。");
}

} // namespace zaviderezu
