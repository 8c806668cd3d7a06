/*
 * Lays out a small fixed-size dialog with a message, a picture and a list, and stores the text of
 * the clicked row in the program's shared data path. Loading it centres the window, raised by 1000
 * twips, and also shows the menu Form2. A click with a row selected ends by unloading the window.
 */
#include "apps/normview/drive_window.h"

#include "apps/normview/program.h"
#include "shared/windows/splash_window.h"

namespace normview {

namespace ui = platform::ui;

void DriveWindow::design() {
    caption("確認").move(0, 0, 4185, 2235);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    lblmsg.move(240, 240, 3615, 735).caption("Label1").fore_color(0x00FFFFFF).back_color(0x00008000);
    lblmsg.border_style(1).font("ＭＳ Ｐゴシック", 12);
    Shape1.move(720, 1200, 1575, 855).shape(2);
    Picture1.move(360, 1440, 495, 495)
        .border_style(0)
        .picture(shared::program_picture(app(), "normview_smile.png"));
    Label1.move(960, 1560, 1095, 255).caption("クリックしてね");
    lstdrive.move(2400, 1200, 1455, 735).font("ＭＳ Ｐゴシック", 11.25);
}

DriveWindow::DriveWindow(ui::App& app, Normview& p) : Form(app, "Form8"), p_(p) {
    lstdrive.on_click = [this] { lstdrive_Click(); };
}

void DriveWindow::on_load() {
    // 1000 twips above the screen's centre.
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 1000);
    p_.Form2.show();
}

void DriveWindow::lstdrive_Click() {
    int i = lstdrive.list_index();
    // Without a selected row there is no text to store, so the path keeps its value.
    if (i < 0)
        return;
    p_.st.data_path = lstdrive.list(i);
    show();
    unload();
}

} // namespace normview
