#include "apps/obsview/windows/frame_window.h"

#include "apps/obsview/program.h"
#include "platform/files/path.h"

namespace obsview {

namespace ui = platform::ui;

void FrameWindow::design() {
    caption(kTitle).back_color(0x00808000).window_state(ui::window_state::Maximized);
    mnuExit.caption("プログラム終了");
}

FrameWindow::FrameWindow(ui::App& app, ObsviewProgram& p) : Form(app, "MDIForm1"), p_(p) {
    make_mdi_frame();
    mnuExit.on_click = [this] { this->app().end(); };
}

void FrameWindow::on_load() {
    p_.module().load_mark = 0;
    platform::files::set_current_folder(app().path());
    p_.selection().show();
}

} // namespace obsview
