#include "apps/peakbook/element_tables/print_dialogs.h"

#include "apps/peakbook/program.h"

namespace peakbook {

namespace ui = platform::ui;

namespace {
constexpr ui::Color kBlue = ui::rgb(0, 0, 255), kDarkRed = ui::rgb(192, 0, 0), kGreen = ui::rgb(0, 128, 0);

void title(ui::Shape& shape, ui::Label& label, int top) {
    shape.move(720, top, 2175, 615).shape(2).back_style(1).back_color(ui::rgb(255, 192, 255));
    shape.border_color(ui::rgb(255, 128, 255));
    label.move(1080, top + 120, 1575, 495).caption("印刷設定").fore_color(kBlue).back_style(0);
    label.font("ＭＳ Ｐゴシック", 18);
}
void counter(ui::Label& caption, ui::Label& number, const char* text, int top) {
    caption.move(240, top, 1695, 375).caption(text).fore_color(0x00FFFFFF).back_color(kGreen).border_style(1);
    caption.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 14.25);
    number.move(1920, top, 975, 375).caption("0").back_color(0x00FFFFFF).border_style(1);
    number.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 18);
}
void buttons(ui::CommandButton& cancel, ui::CommandButton& go, int cancel_left, int go_left, int top, int h) {
    cancel.move(cancel_left, top, 1455, h).caption("キャンセル").back_color(ui::rgb(255, 224, 192));
    cancel.font("ＭＳ Ｐゴシック", 9.75);
    go.move(go_left, top, 1455, h)
        .caption("印刷実行")
        .back_color(ui::rgb(192, 192, 255))
        .font("ＭＳ Ｐゴシック", 9.75);
}
} // namespace

int stations_per_sheet(int print_caller, int period_kind) {
    if (print_caller == 7)
        return period_kind == 1 ? 14 : 28;
    return 20;
}

StationDialog::StationDialog(ui::App& app, Peakbook& p) : Form(app, "Form9"), p_(p) {
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void StationDialog::design() {
    caption("印刷設定").move(0, 0, 6225, 5505);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    title(Shape1, Label1, 360);
    Frame3.move(240, 1320, 3135, 2055).caption("選択地点数・印刷用紙数").fore_color(kBlue);
    Frame3.font("ＭＳ Ｐゴシック", 11.25);
    Label3.in(Frame3)
        .move(240, 360, 2655, 495)
        .fore_color(kDarkRed)
        .word_wrap(true)
        .font("ＭＳ Ｐゴシック", 11.25);
    Label4.in(Frame3);
    lblchitenshu.in(Frame3);
    counter(Label4, lblchitenshu, "選択地点数", 960);
    Label5.in(Frame3);
    lblpaper.in(Frame3);
    counter(Label5, lblpaper, "印刷用紙数", 1440);
    Frame2.move(3600, 360, 2415, 4935).caption("地点選択").fore_color(kBlue).font("ＭＳ Ｐゴシック", 11.25);
    Label2.in(Frame2).move(240, 360, 1935, 375).caption("選択には、 「+Ctrl」 と 「+Shift」が使えます。");
    Label2.word_wrap(true).fore_color(kDarkRed).font("ＭＳ Ｐゴシック", 9.75);
    lstchiten.in(Frame2).move(240, 840, 1935, 3960).multi_select(2).font("ＭＳ Ｐゴシック", 9.75);
    buttons(cmdcancel, cmdgo, 240, 1920, 4680, 495);
}

void StationDialog::on_load() {
    State& st = p_.st;
    center_on_screen();
    lblpaper.caption("0");
    lblchitenshu.caption("0");
    const int per = stations_per_sheet(st.print_caller, st.period_kind);
    Label3.caption(per == 20   ? "用紙１枚に２０地点まで印刷できます。"
                   : per == 14 ? "用紙１枚に１４地点まで印刷できます。"
                               : "用紙１枚に２８地点まで印刷できます。");
    // A fresh opening starts from nothing picked, as its labels say.
    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
    flags = {};
    st.print_chiten_count = 0;
    st.print_sheets = 0;
}

void StationDialog::lstchiten_Click() {
    State& st = p_.st;
    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
    const int c = pick_flags(lstchiten, st.print_list_count, flags);
    const int s = sheets_for(c, stations_per_sheet(st.print_caller, st.period_kind));
    lblchitenshu.caption(std::to_string(c));
    lblpaper.caption(std::to_string(s));
    st.print_chiten_count = c;
    st.print_sheets = s;
}

void StationDialog::cmdgo_Click() {
    State& st = p_.st;
    if (st.print_chiten_count == 0) {
        app().msgbox("印刷する地点が選ばれていません。地点を選んでください。", ui::mb::Exclamation, "印刷");
        return;
    }
    unload();
    if (st.print_caller == 1)
        p_.Form1.data_print();
    else if (st.print_caller == 6)
        p_.Form6.data_print();
    else if (st.print_caller == 7)
        p_.Form7.data_print();
}

ElementDialog::ElementDialog(ui::App& app, Peakbook& p) : Form(app, "Form10"), p_(p) {
    lstyoso.on_click = [this] { lstyoso_Click(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void ElementDialog::design() {
    caption("印刷設定").move(0, 0, 7965, 3780);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    title(Shape1, Label1, 240);
    buttons(cmdcancel, cmdgo, 3960, 6120, 360, 375);
    Frame3.move(240, 1200, 3135, 2295).caption("選択地点数・印刷用紙数").fore_color(kBlue);
    Frame3.font("ＭＳ Ｐゴシック", 11.25);
    Label3.in(Frame3)
        .move(240, 360, 2655, 495)
        .caption("用紙１枚に２要素まで印刷できます。")
        .fore_color(kDarkRed);
    Label3.word_wrap(true).font("ＭＳ Ｐゴシック", 11.25);
    Label6.in(Frame3);
    lblyososhu.in(Frame3);
    counter(Label6, lblyososhu, "選択要素数", 960);
    Label5.in(Frame3);
    lblpaper.in(Frame3);
    counter(Label5, lblpaper, "印刷用紙数", 1560);
    Frame1.move(3600, 1200, 4095, 2295).caption("要素選択").fore_color(kBlue).font("ＭＳ Ｐゴシック", 11.25);
    Label2.in(Frame1).move(240, 360, 3615, 255).caption("「+Ctrl」 と 「+Shift」 は使えません");
    Label2.fore_color(kDarkRed).font("ＭＳ Ｐゴシック", 11.25);
    lstyoso.in(Frame1).move(240, 600, 3735, 1425).multi_select(1).font("ＭＳ Ｐゴシック", 9.75);
}

void ElementDialog::on_load() {
    State& st = p_.st;
    center_on_screen();
    lblpaper.caption("0");
    lblyososhu.caption("0");
    st.print_form7_sel = {};
    st.print_sheets = 0;
}

void ElementDialog::lstyoso_Click() {
    State& st = p_.st;
    const int c = pick_flags(lstyoso, st.print_yoso_list_count, st.print_form7_sel);
    const int s = sheets_for(c, 2);
    lblyososhu.caption(std::to_string(c));
    lblpaper.caption(std::to_string(s));
    st.print_sheets = s;
}

void ElementDialog::cmdgo_Click() {
    if (p_.st.print_sheets == 0) {
        app().msgbox("印刷する要素が選ばれていません。要素を選んでください。", ui::mb::Exclamation, "印刷");
        return;
    }
    unload();
    p_.Form7.data_print2();
}

} // namespace peakbook
