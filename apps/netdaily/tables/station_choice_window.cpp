/*
 * Lets the user pick stations of the area day on show and hands their block numbers to the data
 * window for printing. Loading fills the list and notes which table it came from. The start button
 * compares that note with the data window's present table before it prints, since both windows
 * stay usable together.
 */
#include "apps/netdaily/tables/station_choice_window.h"

#include "apps/netdaily/program.h"

namespace netdaily {

namespace ui = platform::ui;

void StationChoiceWindow::design() {
    caption("印刷する地点の選択").move(0, 0, 8895, 6375);
    Label1.move(240, 120, 5055, 375).caption("印刷する地点を選択して下さい").font("ＭＳ Ｐゴシック", 14.25);
    Label2.move(240, 600, 5535, 495).word_wrap(true).font("ＭＳ Ｐゴシック", 9.75);
    Label2.caption("用紙１枚あたりの印刷可能地点数　   ４要素……１０地点　　　　　 その他……２５地点");
    lblhyoji_chitenshu.move(5880, 600, 2775, 375).font("ＭＳ Ｐゴシック", 11.25);
    Label5.move(5880, 1080, 855, 255).caption("選択数").font("ＭＳ Ｐゴシック", 9.75);
    Label6.move(6840, 1080, 735, 255).caption("0").border_style(1).font("ＭＳ Ｐゴシック", 9.75);
    Label3.move(240, 1200, 5535, 255).caption("地点の選択には、＋Shift　および　＋Ctrl　が使用できます。");
    Label3.fore_color(0x000000FF).font("ＭＳ Ｐゴシック", 9.75);
    lstchiten.move(240, 1560, 8415, 4095).columns(4).multi_select(2).font("ＭＳ Ｐゴシック", 9.75);
    cmdstart.move(7080, 5760, 1575, 435).caption("印刷開始").font("ＭＳ Ｐゴシック", 11.25);
    cmdclose.move(5280, 5760, 1575, 435).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
}

StationChoiceWindow::StationChoiceWindow(ui::App& app, Netdaily& p) : Form(app, "Form12"), p_(p) {
    cmdclose.on_click = [this] { unload(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    // Counts the whole list again on each click, because one click with Shift can change many
    // entries.
    lstchiten.on_click = [this] {
        int n = 0;
        for (int i = 0; i < lstchiten.list_count(); ++i)
            n += lstchiten.selected(i);
        Label6.caption(std::to_string(n));
    };
}

void StationChoiceWindow::on_load() {
    const State& st = p_.st;
    // The smallest of the three bounds the loop below, which reads the station list from index 1,
    // not 0.
    const int n = std::min({st.print_chiten_count, kMaxSelected, p_.Form2.area_blocks()});
    lblhyoji_chitenshu.caption("【印刷可能地点数＝" + std::to_string(n) + "】");
    lstchiten.clear();
    for (int i = 1; i <= n; ++i)
        lstchiten.add_item(st.print_chiten_list[static_cast<std::size_t>(i)]);
    // These three values identify the listed table; cmdstart_Click compares them before printing.
    listed_group_ = p_.Form2.shown_group();
    listed_count_ = n;
    listed_day_ = st.sel_yyyymm + "/" + st.sel_day;
}

void StationChoiceWindow::cmdstart_Click() {
    std::vector<int> chosen;
    // List positions start at 0 and station blocks at 1, so the first entry is passed on as 1.
    for (int i = 0; i < lstchiten.list_count(); ++i)
        if (lstchiten.selected(i))
            chosen.push_back(i + 1);
    if (chosen.empty()) {
        app().msgbox("地点が選択されていません", ui::mb::Exclamation);
        return;
    }
    // The window stays usable beside the data window: print only the area day it listed.
    const DataWindow& w = p_.Form2;
    const State& st = p_.st;
    if (!w.loaded() || !w.shows_area() || w.shown_group() != listed_group_ ||
        w.area_blocks() != listed_count_ || st.sel_yyyymm + "/" + st.sel_day != listed_day_) {
        app().msgbox("表示中の表が変わりました。地点を選びなおしてください。", ui::mb::Exclamation);
        unload();
        return;
    }
    // When area_print returns false the window stays open with its selection, ready for another
    // try.
    if (p_.Form2.area_print(chosen, true))
        unload();
}

} // namespace netdaily
