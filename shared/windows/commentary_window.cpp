/*
 * Shows a text file in one text box, with look and behaviour taken from the CommentaryDesign kept
 * in d_. show_file() first settles whether an already open window is enough, then reads the file,
 * and fills the window only once the result is known; design() and on_load() supply the look.
 */
#include "shared/windows/commentary_window.h"

#include "platform/ui/app.h"
#include "shared/formats/commentary_file.h"

namespace shared {

namespace ui = platform::ui;

void CommentaryWindow::design() {
    caption(d_.caption).move(0, 0, 12075, 8145);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Shape1.move(3480, 120, 4935, 735).shape(2).back_style(1).back_color(0x00FFFFC0).border_color(0x00C00000);
    Label1.move(3600, 270, 4695, 435).caption(d_.heading).alignment(ui::align::Center).back_style(0);
    Label1.fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 18, true);
    cmdclose.caption(d_.close_caption);
    if (!d_.close_menu)
        cmdclose.move(10320, 240, 1455, 495);
    Text1.move(240, 1080, 11535, 6495).multi_line(true).scroll_bars(2).locked(d_.locked);
    Text1.back_color(0x00C0E0DD).font("ＭＳ ゴシック", 11.25);
    if (d_.adjust_design)
        d_.adjust_design(*this);
}

// The initialisers run in the header's member order: close_control_ exists before cmdclose refers
// to it, and design is moved into d_ last, after the names have been read from it. The cast gives
// both branches a common pointer type.
CommentaryWindow::CommentaryWindow(ui::App& app, CommentaryDesign design)
    : Form(app, design.form_name),
      close_control_(design.close_menu
                         ? std::unique_ptr<ui::Control>(std::make_unique<ui::Menu>(*this, design.close_name))
                         : std::make_unique<ui::CommandButton>(*this, design.close_name)),
      cmdclose(*close_control_), Text1(*this, design.text_box), d_(std::move(design)) {
    cmdclose.on_click = [this] { unload(); };
}

void CommentaryWindow::on_load() {
    center_on_screen();
    // Replaces the 11.25 that design() gave the text box.
    Text1.font_size(d_.text_size);
}

bool CommentaryWindow::show_file(const std::string& file_name, const std::string& key) {
    if (d_.read_at_load && !d_.modal && loaded()) {
        show();
        return true;
    }
    auto text = read_commentary_file(app().path() + "\\" + file_name);
    if (!text && d_.empty_when_missing) {
        show();
        return false;
    }
    if (!text) {
        // No text to show: leave no empty window behind.
        if (loaded())
            unload();
        app().msgbox("解説ファイル(" + file_name + ")を読み込めませんでした。", ui::mb::Exclamation, "注意");
        return false;
    }
    if (d_.modal) {
        // show_modal() returns only after the window closes, so text and caret must be set between
        // load() and it.
        load();
        Text1.text(*text);
        Text1.sel_start(d_.caret_at_start ? 0 : commentary_caret(*text, key));
        show_modal();
        return true;
    }
    show();
    Text1.text(*text);
    Text1.sel_start(d_.caret_at_start ? 0 : commentary_caret(*text, key));
    return true;
}

} // namespace shared
