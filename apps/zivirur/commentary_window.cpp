/*
 * Lays out a window with one locked text box and fills it from zivirur.txt in the program's folder
 * on load. An unreadable file ends the program after a message; a damaged one is still shown, with
 * a warning. The menu entry also ends the program.
 */
#include "apps/zivirur/commentary_window.h"

#include "shared/formats/commentary_file.h"
#include "shared/formats/file_limit.h"

namespace zivirur {

void CommentaryWindow::design() {
    caption("プログラムの解説").move(0, 0, 11220, 7935);
    Shape1.move(3600, 0, 3975, 615)
        .shape(4)
        .fill_style(0)
        .fill_color(rgb(0, 128, 128))
        .border_color(rgb(0, 128, 128));
    Label1.caption("プログラムの解説").move(3720, 90, 3735, 435).alignment(align::Center).back_style(0);
    Label1.fore_color(rgb(255, 255, 255)).font("ＭＳ Ｐ明朝", 20.25, true);
    Text1.move(240, 720, 10695, 6855).multi_line(true).scroll_bars(3).locked(true);
    Text1.fore_color(rgb(0, 0, 0)).back_color(0x00C0E0DD).font("ＭＳ ゴシック", 11.25);
    mnu_close.caption("閉じる");
}

CommentaryWindow::CommentaryWindow(App& app) : Form(app, "Form1") {
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void CommentaryWindow::on_load() {
    center_on_screen();
    window_state(window_state::Normal);
    const std::string path = app().path() + "\\zivirur.txt";
    auto text = shared::read_commentary_file(path);
    if (!text) {
        // Unloading comes before the message, so no empty window stands behind it. The return
        // below keeps the empty optional from being dereferenced.
        unload();
        app().msgbox("解説ファイル（zivirur.txt）を読み込めませんでした。\r\n" +
                         shared::unreadable_file_line(path),
                     mb::OK, "注意");
        app().end();
        return;
    }
    Text1.text(*text);
    // The caret is placed after the text is set, because its position is computed from that text;
    // an empty file gives 0.
    Text1.sel_start(shared::commentary_caret(*text, ""));
    // Only bytes no text holds tell a damaged file, however its last line ends; it is shown as it reads, and
    // the user learns that it is not the commentary.
    if (std::string damage = shared::text_damage(*text); !damage.empty())
        app().msgbox("解説ファイル（zivirur.txt）が壊れています。\r\n" +
                         shared::damaged_file_line(path, damage),
                     mb::OK, "注意");
}

void CommentaryWindow::mnu_close_Click() {
    app().end();
}

} // namespace zivirur
