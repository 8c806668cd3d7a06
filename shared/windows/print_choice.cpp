/*
 * Builds a print window from a PrintChoiceDesign and passes its events on to the callbacks in that
 * design. The constructor creates the controls under the names given, design applies the common
 * look and then the layout hook, and on_load starts the counts at zero. A click in the list
 * refreshes both counts, and the print button asks can_print before it closes the window and
 * starts on_print.
 */
#include "shared/windows/print_choice.h"

namespace shared {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kBlue = ui::rgb(0, 0, 255), kDarkRed = ui::rgb(192, 0, 0),
                    kWhite = ui::rgb(255, 255, 255);

// Gives a caption and its number the same look for both counts. It also sets fonts and borders, so
// design calls it before the layout hook, which can then override them.
void counter(ui::Label& caption, ui::Label& number) {
    caption.fore_color(kWhite).back_color(ui::rgb(0, 128, 0)).border_style(1).alignment(ui::align::Center);
    caption.font(kPGothic, 14.25);
    number.caption("0").back_color(kWhite).border_style(1).alignment(ui::align::Center).font(kPGothic, 18);
}
} // namespace

// Controls are created in the order the class declares them, so exactly one of first_buttons_ and
// last_buttons_ is filled, and the references cmdcancel and cmdgo bind to that one. d_ is declared
// last: the design is moved away only after every name has been read from it.
PrintChoiceWindow::PrintChoiceWindow(ui::App& app, PrintChoiceDesign design)
    : Form(app, design.form_name),
      first_buttons_(design.buttons_first ? std::make_unique<Buttons>(*this) : nullptr),
      count_caption(*this, design.count_caption_name), count(*this, design.count_name),
      list_frame(*this, design.list_frame_name), list(*this, design.list_name),
      last_buttons_(design.buttons_first ? nullptr : std::make_unique<Buttons>(*this)),
      cmdcancel(first_buttons_ ? first_buttons_->cmdcancel : last_buttons_->cmdcancel),
      cmdgo(first_buttons_ ? first_buttons_->cmdgo : last_buttons_->cmdgo), d_(std::move(design)) {
    list.on_click = [this] { list_Click(); };
    cmdcancel.on_click = [this] { unload(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
}

void PrintChoiceWindow::design() {
    caption(d_.caption).move(0, 0, d_.width, d_.height);
    if (d_.fixed_border)
        border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Shape1.shape(2).back_style(1).back_color(ui::rgb(255, 192, 255)).border_color(ui::rgb(255, 128, 255));
    Label1.caption("印刷設定").fore_color(kBlue).back_style(0).font(kPGothic, 18);
    Frame3.caption("選択地点数・印刷用紙数").fore_color(kBlue).font(kPGothic, 11.25);
    Label3.in(Frame3).fore_color(kDarkRed).word_wrap(true).font(kPGothic, 11.25);
    if (!d_.note.empty())
        Label3.caption(d_.note);
    count_caption.in(Frame3).caption(d_.count_caption);
    count.in(Frame3);
    counter(count_caption, count);
    Label5.in(Frame3).caption("印刷用紙数");
    lblpaper.in(Frame3);
    counter(Label5, lblpaper);
    list_frame.caption(d_.list_frame_caption).fore_color(kBlue).font(kPGothic, 11.25);
    Label2.in(list_frame).caption(d_.hint).fore_color(kDarkRed);
    list.in(list_frame).multi_select(d_.multi_select).font(kPGothic, 9.75);
    cmdcancel.caption("キャンセル").back_color(ui::rgb(255, 224, 192)).font(kPGothic, 9.75);
    cmdgo.caption("印刷実行").back_color(ui::rgb(192, 192, 255)).font(kPGothic, 9.75);
    if (d_.layout)
        d_.layout(*this);
}

void PrintChoiceWindow::on_load() {
    center_on_screen();
    lblpaper.caption("0");
    count.caption("0");
    if (d_.on_load)
        d_.on_load(*this);
}

// Without on_pick the counts stay as they are. A result of {5, 2} shows 5 picked and 2 sheets.
void PrintChoiceWindow::list_Click() {
    if (!d_.on_pick)
        return;
    const auto [picked, sheets] = d_.on_pick(*this);
    count.caption(std::to_string(picked));
    lblpaper.caption(std::to_string(sheets));
}

// An empty can_print counts as consent. on_print receives no window, so can_print is the last
// callback that is handed the list before the unload.
void PrintChoiceWindow::cmdgo_Click() {
    if (d_.can_print && !d_.can_print(*this))
        return;
    unload();
    if (d_.on_print)
        d_.on_print();
}

} // namespace shared
