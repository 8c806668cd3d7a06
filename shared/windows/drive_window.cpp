/*
 * Asks for a drive: a click on a list line passes its text to the program's on_pick and closes the
 * window. The program's callbacks, both optional, are kept in o_ for the window's life.
 */
#include "shared/windows/drive_window.h"

#include "shared/windows/splash_window.h"

namespace shared {

namespace ui = platform::ui;

void DriveWindow::design() {
    caption("確認").move(0, 0, 4185, 2235);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lblmsg.move(240, 240, 3615, 735).caption("Label1").fore_color(0x00FFFFFF).back_color(0x00008000);
    lblmsg.border_style(1).font("ＭＳ Ｐゴシック", 12);
    Shape1.move(720, 1200, 1575, 855).shape(2);
    Picture1.move(360, 1440, 495, 495).border_style(0).picture(program_picture(app(), o_.picture_file));
    Label1.move(960, 1560, 1095, 255).caption("クリックしてね");
    lstdrive.move(2400, 1200, 1455, 735).font("ＭＳ Ｐゴシック", 11.25);
}

DriveWindow::DriveWindow(ui::App& app, DriveWindowOptions options) : Form(app, "Form8"), o_(std::move(options)) {
    lstdrive.on_click = [this] { lstdrive_Click(); };
}

void DriveWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    // Subtracting moves the window up, since tops grow downward.
    top((app().screen_height() - height()) / 2 - o_.above_centre);
    if (o_.on_load)
        o_.on_load();
}

void DriveWindow::lstdrive_Click() {
    int i = lstdrive.list_index();
    // A negative index means no line is selected.
    if (i < 0)
        return;
    // The entry is handed over before unload(), while the list still holds it.
    if (o_.on_pick)
        o_.on_pick(lstdrive.list(i));
    show();
    unload();
}

} // namespace shared
