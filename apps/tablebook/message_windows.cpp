/*
 * Two fixed message windows without control boxes, laid out by design() and placed by on_load().
 * Form5 starts with the file-writing text; show_printing() turns the same window to printing, and
 * print_run unloads it once the sheets are drawn. Form10 has one look with a single label.
 */
#include "apps/tablebook/message_windows.h"

#include "platform/ui/app.h"
#include "shared/windows/splash_window.h"

namespace tablebook {

namespace ui = platform::ui;

MessageWindow::MessageWindow(ui::App& app) : Form(app, "Form5") {}

void MessageWindow::design() {
    caption("メッセージ").move(0, 0, 3690, 1680).back_color(ui::rgb(192, 192, 192));
    border_style(ui::border::FixedDialog).control_box(false).min_button(false).max_button(false);
    prgbar1.move(240, 1200, 3135, 255);
    Picture2.move(240, 360, 495, 495).border_style(0).back_color(ui::rgb(0, 192, 0));
    Picture2.picture(shared::program_picture(app(), "sa_print_sign.png"));
    // Both signs take the same place, so visibility picks the look: show_printing() hides this one
    // and shows the other.
    Picture1.move(240, 360, 495, 495).border_style(0).back_color(ui::rgb(0, 0, 255));
    Picture1.picture(shared::program_picture(app(), "sa_file_sign.png"));
    lblmsg.move(960, 360, 2415, 495).caption("ファイルを作成中です。しばらくお待ちください。");
    lblmsg.fore_color(ui::rgb(0, 0, 192)).back_style(0).font("ＭＳ Ｐゴシック", 12).word_wrap(true);
}

void MessageWindow::on_load() {
    // Sits 1000 twips left of the centre and as much above it: 15360 wide gives (15360 - 3690) / 2
    // - 1000 = 4835.
    left((app().screen_width() - width()) / 2 - 1000);
    top((app().screen_height() - height()) / 2 - 1000);
}

void MessageWindow::show_printing() {
    show();
    lblmsg.caption("印刷出力中です。\r\nしばらくお待ち下さい。");
    Picture1.visible(false);
    Picture2.visible(true);
    prgbar1.visible(false);
    // Repaints at once, because print_run goes straight on to drawing the sheets.
    refresh();
}

ResetWindow::ResetWindow(ui::App& app) : Form(app, "Form10") {}

void ResetWindow::design() {
    caption("メッセージ").move(0, 0, 4560, 1215);
    border_style(ui::border::FixedDialog).control_box(false).min_button(false).max_button(false);
    lblmsg.move(360, 240, 4095, 735).caption("配列をリセットしています。しばらくお待ち下さい");
    lblmsg.fore_color(ui::rgb(0, 128, 0)).back_style(0).font("ＭＳ Ｐゴシック", 18).word_wrap(true);
}

void ResetWindow::on_load() {
    center_on_screen();
}

} // namespace tablebook
