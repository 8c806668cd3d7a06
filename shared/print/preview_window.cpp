#include "shared/print/preview_window.h"

#include "platform/ui/app.h"

namespace shared::print {

namespace ui = platform::ui;

void PreviewWindow::design() {
    caption(d_.caption).back_color(0x00FFFFFF);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    window_state(ui::window_state::Maximized);
    auto_redraw(true);
    mnu_close.caption(d_.close_caption).visible(d_.close_item);
}

PreviewWindow::PreviewWindow(ui::App& app, PreviewDesign design)
    : Form(app, design.form_name), d_(std::move(design)) {
    mnu_close.on_click = [this] { unload(); };
}

void PreviewWindow::on_load() {
    // A fresh window is blank: what the last preview drew went with its close.
    cls();
    auto& s = surface();
    s.scale(d_.scale_left, d_.scale_top, d_.scale_left + d_.scale_width, d_.scale_top + d_.scale_height);
}

void PreviewWindow::open(double scale_width, double scale_height) {
    show();
    // Above the window the user printed from, which may itself be a maximised top-level window.
    zorder(0);
    auto& s = surface();
    s.scale_width(scale_width);
    s.scale_height(scale_height);
}

} // namespace shared::print
