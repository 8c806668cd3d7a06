/*
 * Asks for confirmation before a table's rows are printed, showing the first and last station,
 * their number and the sheets needed. A table calls open_from, which records the print type and
 * station count in the shared state, then shows the window with the table's print routine kept as
 * a callback. The print button runs that routine while the table is still loaded. Unloading by any
 * route drops the callback and the opener.
 */
#include "apps/normview/all_station/print_confirm_window.h"

#include "apps/normview/all_station/all_station.h"
#include "apps/normview/program.h"
#include "platform/text/strings.h"

namespace normview {

namespace ui = platform::ui;

namespace {
constexpr ui::Color kGreen = ui::rgb(0, 128, 0), kWhite = ui::rgb(255, 255, 255);
constexpr ui::Color kDarkRed = ui::rgb(192, 0, 0);
constexpr const char* kGothic = "ＭＳ Ｐゴシック";
} // namespace

PrintConfirmWindow::PrintConfirmWindow(ui::App& app, Normview& p) : Form(app, "Form20"), p_(p) {
    cmdprint.on_click = [this] { cmdprint_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void PrintConfirmWindow::design() {
    caption("印刷確認").move(0, 0, 4695, 3510).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font(kGothic, 9);
    for (ui::Label* l : {&lblchiten1, &lblchiten2, &lblchitenshu})
        l->fore_color(kWhite).back_color(kGreen).border_style(1).alignment(ui::align::Center);
    lblchiten1.move(360, 240, 1575, 375).font(kGothic, 12);
    Label1.move(1920, 240, 375, 375).caption("～").back_style(0).font(kGothic, 18);
    lblchiten2.move(2280, 240, 1455, 375).font(kGothic, 12);
    Label4.move(3720, 240, 735, 375).caption("まで").back_style(0).font(kGothic, 18);
    lblchitenshu.move(360, 720, 735, 375).font(kGothic, 14.25);
    Label5.move(1080, 720, 2775, 375).caption("地点を印刷します").back_style(0).font(kGothic, 18);
    lblmsg.move(600, 1320, 3615, 975).caption("用紙1枚に４か月分印刷します").back_style(0);
    lblmsg.font("ＭＳ ゴシック", 12);
    lblcount.move(480, 2640, 735, 735).fore_color(kDarkRed).back_style(0).alignment(ui::align::Right);
    lblcount.font(kGothic, 36);
    Label2.move(1320, 3000, 1335, 255).caption("枚出力します").fore_color(kDarkRed).back_style(0);
    Label2.font(kGothic, 12);
    cmdprint.move(2880, 2400, 1455, 375).caption("印刷開始").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdcancel.move(2880, 3000, 1455, 375).caption("ｷｬﾝｾﾙ／戻る").back_color(ui::rgb(255, 224, 192)).style(1);
}

// Type 3 takes three sheets for each started group of 40, so 41 stations need 6; other types need
// 2.
int PrintConfirmWindow::sheets_for(int print_type, int chitenshu) {
    return sheet_count(chitenshu, print_type == 3 ? 3 : 1);
}

void PrintConfirmWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 500);
    lblcount.caption("0");
    // The message and the sheet count come from the shared state, so print_type and chitenshu must
    // be set before the window loads.
    const State& st = p_.st;
    lblmsg.caption(st.print_type == 3 ? "40地点あたり１年分を用紙３枚に分けて印刷します。"
                                      : "用紙１枚に最大４０地点分印刷できます");
    lblcount.caption(std::to_string(sheets_for(st.print_type, st.chitenshu)));
}

void PrintConfirmWindow::open_for(ui::Form& opener, std::function<void()> print, const std::string& first,
                                  const std::string& last) {
    // A print menu used again while a confirmation is open starts over with a fresh one.
    if (loaded())
        unload();
    // These are set only after the old window is unloaded, because on_unload clears both.
    opener_ = &opener;
    print_ = std::move(print);
    // The captions start at the seventh character of the row's station text, leaving out what
    // precedes the name.
    lblchiten1.caption(platform::text::mid(first, 7));
    lblchiten2.caption(platform::text::mid(last, 7));
    lblchitenshu.caption(std::to_string(p_.st.chitenshu));
    show();
}

RowRange PrintConfirmWindow::open_from(ui::Form& opener, ui::Grid& g, int print_type, std::function<void()> print) {
    // The state is filled before open_for, since on_load reads it. The range goes back to the
    // caller, which needs it for its own print routine.
    p_.st.print_type = print_type;
    RowRange range = selected_rows(g);
    p_.st.chitenshu = range.count();
    open_for(opener, std::move(print), range.first, range.last);
    return range;
}

void PrintConfirmWindow::opener_unloading(const ui::Form& opener) {
    // Only the table that opened the confirmation may close it; another table's unloading leaves
    // it open.
    if (loaded() && opener_ == &opener)
        unload();
}

void PrintConfirmWindow::on_unload(bool&) {
    opener_ = nullptr;
    print_ = nullptr;
}

void PrintConfirmWindow::cmdprint_Click() {
    // The print routine belongs to the table that opened this window; it unloads this window at its end.
    auto print = print_;
    if (print && opener_ && opener_->loaded())
        print();
    // Closes the window also when the routine leaves it open, or when the user declined the
    // printing question.
    unload();
}

} // namespace normview
