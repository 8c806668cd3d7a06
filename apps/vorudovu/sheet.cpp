/*
 * Carries out the print, the copy and the cell access that the table windows have in common. A
 * print sets up the page, asks, and runs the caller's draw function between redraw off and redraw
 * on, then reports how the job ended.
 */
#include "apps/vorudovu/sheet.h"

#include "shared/windows/grid_copy.h"

namespace vorudovu {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
// 1440 twips an inch over 2.54 cm gives about 566.9, so 10.5 cm becomes 5953.5.
constexpr double kCm = 567;
}

void print_one_sheet(ui::App& app, ui::Grid& grid, const std::string& question,
                     const std::function<void(const print::PrintSurface&)>& draw) {
    auto pr = print::PrintSurface::printer(app);
    app.mouse_pointer(ui::pointer::Hourglass);
    pr->font_bold(false);
    pr.landscape_a4();
    if (!print::ask_to_print(app, question, ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    // The refusal above returns before this line, so it has just the pointer to restore; after a
    // Yes, redraw is switched back on below.
    grid.redraw(false);
    draw(pr);
    app.mouse_pointer(ui::pointer::Arrow);
    grid.redraw(true);
    // A missing printer or a failed job abandons the document and says so instead of claiming the print.
    const bool sent = pr.finish();
    print::report_finished(app, pr, sent, "プリント出力しました。");
}

void text_cm(const print::PrintSurface& pr, double x, double y, const char* face, double size, const std::string& t) {
    pr.text_at(x * kCm, y * kCm, face, size, t);
}

void rule_cm(const print::PrintSurface& pr, double x1, double y1, double x2, double y2) {
    pr.rule(x1 * kCm, y1 * kCm, x2 * kCm, y2 * kCm, 2);
}

void copy_table(ui::App& app, ui::Grid& grid, const std::string& title) {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "クリップボードに貼りつけました";
    shared::grid_copy(app, grid, title, o);
}

std::string cell_text(const ui::Grid& grid, int row, int col) {
    if (row < 0 || col < 0 || row >= grid.rows() || col >= grid.cols())
        return {};
    return grid.text_matrix(row, col);
}

void put_cell(ui::Grid& grid, int row, int col, const std::string& text, int align) {
    grid.row(row).col(col).text(text);
    grid.cell_alignment(align);
}

ScreenClass screen_class(int screen_width) {
    // At 15 twips a pixel a screen 800 pixels wide gives 12000 and counts as narrow; 14000 itself
    // is narrow too.
    if (screen_width > 14000)
        return {true, 1.0, 11};
    return {false, 0.75, 10.5};
}

} // namespace vorudovu
