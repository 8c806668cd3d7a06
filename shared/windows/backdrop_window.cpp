#include "shared/windows/backdrop_window.h"

#include "platform/ui/app.h"

namespace shared {

namespace ui = platform::ui;

void BackdropWindow::design() {
    caption(caption_);
    back_color(back_color_);
    border_style(ui::border::FixedSingle);
    control_box(control_box_);
    min_button(false);
    max_button(false);
    // One that holds the program's child windows comes in front with them when the program brings it there.
    stays_behind(!is_mdi_frame());
    window_state(ui::window_state::Maximized);
}

BackdropWindow::BackdropWindow(ui::App& app, std::string form_name, std::string caption, ui::Color back_color)
    : Form(app, std::move(form_name)), caption_(std::move(caption)), back_color_(back_color) {}

void BackdropWindow::set_control_box(bool v) {
    control_box_ = v;
    if (loaded())
        control_box(v);
}

// The design maximises it already; a second time at load, because the screen may have changed size since.
void BackdropWindow::on_load() {
    window_state(ui::window_state::Maximized);
}

void BackdropWindow::on_unload(bool& cancel) {
    if (ends_program_ && !cancel && !app().ended())
        app().end();
}

} // namespace shared
