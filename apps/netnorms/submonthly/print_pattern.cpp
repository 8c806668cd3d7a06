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

} // namespace netnorms
