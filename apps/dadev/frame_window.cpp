#include "apps/dadev/frame_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/station_lists.h"

namespace dadev {

namespace ui = platform::ui;

FrameWindow::FrameWindow(ui::App& app, Dadev& p) : Form(app, "frmMDI"), p_(p) {
    make_mdi_frame();
    for (int i = 1; i <= 12; ++i)
        mnuMonthselectMonth.add(i);
    mnuMonthselectMonth.on_click = [this](int i) { month_click(i); };
    mnumonth1.on_click = [this] {
        p_.m.tuki_click_flag = 1;
        tuki_menu(4);
    };
    mnujun1.on_click = [this] { tuki_menu(1); };
    mnujun2.on_click = [this] { tuki_menu(2); };
    mnujun3.on_click = [this] { tuki_menu(3); };
    mnusnow.on_click = [this] { p_.snow.show(); };
    mnuday1.on_click = [this] {
        p_.m.sel_chiten = 0;
        p_.m.tuki_click_flag = 0;
        p_.chiten.show();
    };
    mnuday2.on_click = [this] { p_.oneday.show(); };
    mnuowari.on_click = [this] { this->app().end(); };
}

void FrameWindow::design() {
    caption(kTitle).back_color(0x00808000).window_state(ui::window_state::Maximized);
    static const char* const months[] = {"１月", "２月", "３月", "４月", "５月", "６月",
                                         "７月", "８月", "９月", "10月", "11月", "12月"};
    mnumonthselect.caption("月の設定/変更");
    for (int i = 1; i <= 12; ++i)
        mnuMonthselectMonth(i).caption(months[i - 1]).under(mnumonthselect).checked(i == 1);
    mnuMonth.caption("月統計値");
    mnumonth1.caption("気圧・気温・風向風速・降水量など").under(mnuMonth);
    mnusep1.caption("-").under(mnuMonth);
    mnusnow.caption("積雪・降雪").under(mnuMonth);
    mnujun.caption("旬統計値");
    mnujun1.caption("上旬").under(mnujun);
    mnusep2.caption("-").under(mnujun);
    mnujun2.caption("中旬").under(mnujun);
    mnusep3.caption("-").under(mnujun);
    mnujun3.caption("下旬").under(mnujun);
    mnuday.caption("日別値");
    mnuday1.caption("地点別（一ヶ月分）").under(mnuday);
    mnusep4.caption("-").under(mnuday);
    mnuday2.caption("特定日（全地点分）").under(mnuday);
    mnuowari.caption("終了");
}

void FrameWindow::on_load() {
    Module& m = p_.m;
    m.insatu_hani = 3;
    m.sel_month = 1;
    p_.splash.show();
    p_.splash.refresh();
    shared::timed_wait(app(), 2.0f, 20000);
    p_.splash.unload();
    m.tuki_click_flag = 0;
    m.app_path = app().path() + "\\";
    LayoutRead r = read_layout_file(p_.beside(kLayoutFile));
    m.layout = std::move(r.table);
    std::string problem = layout_message(r);
    if (!problem.empty())
        app().msgbox(problem, ui::mb::Exclamation, kTitle);
}

void FrameWindow::on_activate() {
    if (p_.m.yomikomi_flag != 0)
        return;
    enable_menus(false);
    p_.year.show();
}

void FrameWindow::enable_menus(bool on) {
    if (on) {
        mnumonthselect.enabled(true);
        mnuMonth.enabled(true);
        mnujun.enabled(true);
        mnuday.enabled(true);
    } else {
        mnuMonth.enabled(false);
        mnujun.enabled(false);
        mnuday.enabled(false);
        mnumonthselect.enabled(false);
    }
}

void FrameWindow::check_month(int i) {
    for (int k = 1; k <= 12; ++k)
        mnuMonthselectMonth(k).checked(k == i);
}

void FrameWindow::month_click(int i) {
    Module& m = p_.m;
    m.sel_month = i;
    check_month(i);
    m.hyoji_tuki = m.sel_month;
    chiten_jyoho();
}

void FrameWindow::chiten_jyoho() {
    Module& m = p_.m;
    if (m.sel_year < 1990)
        return;
    p_.busy(true);
    std::string path = station_index_path(m.data_path, m.sel_year, m.hyoji_tuki);
    StationRead r = read_station_index(path, m.sel_year, false);
    p_.busy(false);
    if (r.missing) {
        // The index has gone since the month menu was set up: the list of the last month stays.
        app().msgbox(path + "　が見つかりません。\r\n地点の一覧は前の月のままです。", ui::mb::Exclamation,
                     kTitle);
        return;
    }
    m.chiten = std::move(r.stations);
    if (r.capped)
        app().msgbox(capped_message(), ui::mb::Exclamation, kTitle);
}

void FrameWindow::tuki_menu(int period) {
    Module& m = p_.m;
    m.tuki_jun_kind = period;
    p_.tuki.mnu_heinen.visible(period == 4);
    p_.tuki.show();
}

} // namespace dadev
