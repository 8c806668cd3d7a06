#include "apps/vorudovu/element_tables/print_choice.h"

#include "apps/vorudovu/element_tables/tables.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"
#include "shared/windows/list_picks.h"

namespace vorudovu {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kWhite = ui::rgb(255, 255, 255), kDarkRed = ui::rgb(192, 0, 0), kBlue = ui::rgb(0, 0, 255);

void title_shape(ui::Shape& s, ui::Label& l) {
    s.shape(2).back_style(1).back_color(ui::rgb(255, 192, 255)).border_color(ui::rgb(255, 128, 255));
    l.caption("印刷設定").font(kPGothic, 18).back_style(0);
}

void count_label(ui::Label& caption, ui::Label& value) {
    caption.font(kPGothic, 14.25).fore_color(kWhite).back_color(ui::rgb(0, 128, 0)).border_style(1);
    caption.alignment(ui::align::Center);
    value.font(kPGothic, 18).back_color(kWhite).border_style(1).alignment(ui::align::Center);
}

int limit_of(int caller) {
    return caller == 7 ? kBandStationsASheet : kStationsASheet;
}
} // namespace

StationChoice::StationChoice(ui::App& app, Vorudovu& p) : Form(app, "Form9"), p_(p) {
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdcancel.on_click = [this] { unload(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
}

void StationChoice::ask_rows(int caller, ui::Grid& grid) {
    State& st = p_.st;
    st.print_caller = caller;
    load();
    grid.redraw(false);
    lstchiten.clear();
    for (int r = 1; r < grid.rows(); ++r)
        lstchiten.add_item(cell_text(grid, r, 0));
    grid.redraw(true);
    st.print_list_count = grid.rows() - 1;
    show_modal();
}

void StationChoice::design() {
    caption("印刷設定(Form9)").move(0, 0, 6795, 5505);
    Shape1.move(480, 360, 2655, 615);
    Label1.move(1080, 480, 1695, 495).fore_color(ui::rgb(0, 0, 192));
    title_shape(Shape1, Label1);
    Frame3.move(240, 1320, 3135, 2055).caption("選択地点数・印刷用紙数").font(kPGothic, 11.25).fore_color(kBlue);
    Label3.in(Frame3).move(240, 360, 2655, 495).font(kPGothic, 11.25).fore_color(kDarkRed).word_wrap(true);
    Label4.in(Frame3).move(240, 960, 1695, 375).caption("選択地点数");
    lblchitenshu.in(Frame3).move(1920, 960, 975, 375);
    count_label(Label4, lblchitenshu);
    Label5.in(Frame3).move(240, 1440, 1695, 375).caption("印刷用紙数");
    lblpaper.in(Frame3).move(1920, 1440, 975, 375);
    count_label(Label5, lblpaper);
    Frame2.move(3600, 360, 2895, 4935).caption("地点選択").font(kPGothic, 12).fore_color(kBlue);
    Label2.in(Frame2).move(240, 360, 1935, 375).caption("選択には、 「+Ctrl」 と 「+Shift」が使えます。");
    Label2.font(kPGothic, 9.75).fore_color(kDarkRed).word_wrap(true);
    lstchiten.in(Frame2).move(240, 840, 2415, 3960).font(kPGothic, 9.75).multi_select(2);
    cmdcancel.move(240, 4680, 1455, 495).caption("キャンセル").font(kPGothic, 11.25).style(1);
    cmdcancel.back_color(ui::rgb(255, 224, 192));
    cmdgo.move(1920, 4680, 1455, 495).caption("印刷実行").font(kPGothic, 11.25).style(1);
    cmdgo.back_color(ui::rgb(192, 192, 255));
}

void StationChoice::on_load() {
    State& st = p_.st;
    center_on_screen();
    lblpaper.caption("0");
    lblchitenshu.caption("0");
    Label3.caption(st.print_caller == 7 ? "用紙１枚に２１地点まで印刷できます。" : "用紙１枚に２０地点まで印刷できます。");
    // A fresh choice: nothing carries over from an earlier print.
    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
    flags.fill(0);
    st.print_chiten_count = 0;
    st.print_sheets = 0;
}

void StationChoice::lstchiten_Click() {
    State& st = p_.st;
    auto& flags = st.print_caller == 7 ? st.print_form7_sel : st.print_chiten_sel;
    const int count = shared::pick_flags(lstchiten, st.print_list_count, flags);
    const int sheets = sheet_count(count, limit_of(st.print_caller));
    lblchitenshu.caption(std::to_string(count));
    lblpaper.caption(std::to_string(sheets));
    st.print_sheets = sheets;
    st.print_chiten_count = count;
}

void StationChoice::cmdgo_Click() {
    State& st = p_.st;
    // Nothing picked: say so here instead of asking about 0 sheets and ending an empty job.
    if (st.print_chiten_count == 0) {
        app().msgbox(kNoStationPicked, ui::mb::Exclamation);
        return;
    }
    unload();
    switch (st.print_caller) {
    case 5: p_.Form5.data_print(); break;
    case 6: p_.Form6.data_print(); break;
    case 7: p_.Form7.data_print(); break;
    default: break;
    }
}

ItemChoice::ItemChoice(ui::App& app, Vorudovu& p) : Form(app, "Form10"), p_(p) {
    lstyoso.on_click = [this] { lstyoso_Click(); };
    cmdcancel.on_click = [this] { unload(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
}

void ItemChoice::design() {
    caption("印刷設定(Form10)").move(0, 0, 7965, 3780);
    Shape1.move(720, 240, 2175, 615);
    Label1.move(1080, 360, 1575, 495).fore_color(kBlue);
    title_shape(Shape1, Label1);
    Frame3.move(240, 1200, 3135, 2295).caption("選択地点数・印刷用紙数").font(kPGothic, 11.25).fore_color(kBlue);
    Label3.in(Frame3).move(240, 360, 2655, 495).caption("用紙１枚に７要素まで印刷できます。");
    Label3.font(kPGothic, 11.25).fore_color(kDarkRed).word_wrap(true);
    Label6.in(Frame3).move(240, 960, 1695, 375).caption("選択要素数");
    lblyososhu.in(Frame3).move(1920, 960, 975, 375);
    count_label(Label6, lblyososhu);
    Label5.in(Frame3).move(240, 1560, 1695, 375).caption("印刷用紙数");
    lblpaper.in(Frame3).move(1920, 1560, 975, 375);
    count_label(Label5, lblpaper);
    Frame1.move(3600, 1200, 4095, 2295).caption("要素選択").font(kPGothic, 11.25).fore_color(kBlue);
    Label2.in(Frame1).move(240, 360, 3615, 255).caption("「+Ctrl」 と 「+Shift」 は使えません");
    Label2.font(kPGothic, 11.25).fore_color(kDarkRed);
    lstyoso.in(Frame1).move(240, 600, 3735, 1425).font(kPGothic, 9.75).multi_select(1);
    cmdcancel.move(4680, 480, 1335, 375).caption("キャンセル").font(kPGothic, 9.75).style(1);
    cmdcancel.back_color(ui::rgb(255, 224, 192));
    cmdgo.move(6360, 480, 1335, 375).caption("印刷実行").font(kPGothic, 9.75).style(1);
    cmdgo.back_color(ui::rgb(192, 192, 255));
}

void ItemChoice::on_load() {
    State& st = p_.st;
    center_on_screen();
    lblpaper.caption("0");
    lblyososhu.caption("0");
    st.print_form7_sel.fill(0);
    st.print_sheets = 0;
}

void ItemChoice::lstyoso_Click() {
    State& st = p_.st;
    const int count = shared::pick_flags(lstyoso, st.print_yoso_count, st.print_form7_sel);
    // The station rows continue on further sheets past 60, so each sheet of items counts as many times.
    const int sheets = sheet_count(count, kItemsASheet) * std::max(1, sheet_count(p_.Form7.station_rows(),
                                                                                  kStationRowsASheet));
    lblyososhu.caption(std::to_string(count));
    lblpaper.caption(std::to_string(sheets));
    st.print_sheets = sheets;
}

void ItemChoice::cmdgo_Click() {
    State& st = p_.st;
    bool any = false;
    for (int k = 1; k <= 100; ++k)
        any = any || st.print_form7_sel[static_cast<std::size_t>(k)] == 1;
    if (!any) {
        app().msgbox(kNoItemPicked, ui::mb::Exclamation);
        return;
    }
    unload();
    p_.Form7.data_print2();
}

} // namespace vorudovu
