#include "apps/netnorms/submonthly/print_pattern.h"

namespace netnorms {

namespace ui = platform::ui;

shared::print::PrintSurface a4_printer(ui::App& app, int orientation) {
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app);
    out->font_bold(false);
    out->orientation(orientation);
    out->paper_size(9);
    return out;
}

bool ask_sheets(ui::App& app, const std::string& paper, int sheets) {
    if (shared::print::ask_to_print(
            app, paper + "用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？",
            ui::mb::Question))
        return true;
    app.mouse_pointer(ui::pointer::Default);
    return false;
}

void CmSheet::at(double x, double y, const char* face, double size, const std::string& s) const {
    out_.text_at(x0_ + x * kTwips, y0_ + y * kTwips, face, size, s);
}

void CmSheet::at_clear_of_rules(double x, double y, const char* face, double size, const std::string& s) const {
    out_.text_clear_of_rules(x0_ + x * kTwips, y0_ + y * kTwips, face, size, s);
}

void CmSheet::line(double x1, double y1, double x2, double y2, int width) const {
    out_.rule(x0_ + x1 * kTwips, y0_ + y1 * kTwips, x0_ + x2 * kTwips, y0_ + y2 * kTwips, width);
}

std::string grid_text(ui::Grid& g, int r, int c) {
    g.row(r).col(c);
    return g.text();
}

} // namespace netnorms
