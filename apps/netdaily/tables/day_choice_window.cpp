/*
 * Lists the days of one station's month and has the data window print the rows the user picks. The
 * load fills the list and keeps the month and station position it was built for. The print button
 * turns the picked rows into day numbers, checks that the data window still shows that same table,
 * and only then hands them over. Form2 does the printing, and its result decides whether this
 * window closes.
 */
#include "apps/netdaily/tables/day_choice_window.h"

#include "apps/netdaily/program.h"
#include "shared/print/print_surface.h"

namespace netdaily {

namespace ui = platform::ui;

void DayChoiceWindow::design() {
    caption("日付").move(0, 0, 4740, 4725);
    Label1.move(360, 240, 1935, 495).caption("日付の選択").border_style(1).alignment(ui::align::Center);
    Label1.fore_color(0x00FFFFFF).back_color(ui::rgb(0, 128, 128)).font("ＭＳ Ｐゴシック", 18);
    Label2.move(360, 960, 3855, 255).caption("１枚の用紙に11日分まで印刷できます。").fore_color(0x00FF0000);
    Label2.font("ＭＳ Ｐゴシック", 11.25);
    lstday.move(360, 1200, 3975, 2535).columns(3).multi_select(2).back_color(ui::rgb(238, 238, 192));
    lstday.font("ＭＳ Ｐゴシック", 11.25);
    Label3.move(480, 3960, 1695, 495).caption("+Shiftと+Ctrlが使用できます").font("ＭＳ Ｐゴシック", 9.75);
    Line1.line(840, 3720, 840, 3960);
    Command2.move(2880, 360, 1455, 375).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
    Command1.move(2880, 4080, 1455, 375).caption("印刷開始").font("ＭＳ Ｐゴシック", 11.25);
}

DayChoiceWindow::DayChoiceWindow(ui::App& app, Netdaily& p) : Form(app, "Form10"), p_(p) {
    Command2.on_click = [this] { unload(); };
    Command1.on_click = [this] { Command1_Click(); };
}

void DayChoiceWindow::on_load() {
    lstday.clear();
    // List row 0 is day 1, an order the print step relies on when it turns row i back into day i +
    // 1.
    for (int d = 1; d <= p_.st.month_days; ++d)
        lstday.add_item((d < 10 ? " " : "") + std::to_string(d) + "日");
    listed_month_ = p_.st.sel_yyyymm;
    listed_pos_ = p_.st.chiten_pos;
}

void DayChoiceWindow::Command1_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::print::PrintSurface out = shared::print::PrintSurface::printer(app());
    out->font_bold(false);
    out.landscape_a4();
    std::vector<int> days;
    for (int i = 0; i < lstday.list_count(); ++i)
        if (lstday.selected(i))
            days.push_back(i + 1);
    if (days.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("日付が選択されていません", ui::mb::Exclamation);
        return;
    }
    // The window stays usable beside the data window: print only the four-element month it listed.
    const DataWindow& w = p_.Form2;
    const State& st = p_.st;
    // The row count is compared too, since the four-element grid has six rows a day and one
    // header: 30 listed days need 6 * 30 + 1 = 181 rows.
    if (!w.loaded() || w.shows_area() || w.shown_group() != 4 || !w.MSFlexGrid1.visible() ||
        st.sel_yyyymm != listed_month_ || st.chiten_pos != listed_pos_ ||
        w.MSFlexGrid1.rows() != 6 * lstday.list_count() + 1) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("表示中の表が変わりました。日付を選びなおしてください。", ui::mb::Exclamation);
        unload();
        return;
    }
    // A declined question keeps the window and its choice.
    if (p_.Form2.print_chosen_days(days))
        unload();
}

} // namespace netdaily
