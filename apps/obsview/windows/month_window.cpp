#include "apps/obsview/windows/month_window.h"

#include "apps/obsview/program.h"
#include "apps/obsview/windows/start_window.h"

namespace obsview {

namespace ui = platform::ui;

void MonthChangeWindow::design() {
    caption("月の選択").move(0, 0, 3480, 2760);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Label2.move(120, 120, 3120, 420).caption("月を選択してください").alignment(ui::align::Center);
    Label2.back_color(0x00008000).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 14.25, true);
    lstmonth.move(120, 660, 3120, 1080).columns(3).back_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 11.25);
    Command1.move(1800, 1860, 1440, 420).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
}

MonthChangeWindow::MonthChangeWindow(ui::App& app, ObsviewProgram& p)
    : Form(app, "Form1"), p_(p), m_(p.module()) {
    lstmonth.on_click = [this] { lstmonth_Click(); };
    Command1.on_click = [this] { unload(); };
}

void MonthChangeWindow::on_load() {
    center_on_screen();
    lstmonth.clear();
    for (int mo = 1; mo <= 12; ++mo)
        if (m_.month_exist[static_cast<std::size_t>(mo)] == 1)
            lstmonth.add_item(std::to_string(mo));
}

void MonthChangeWindow::lstmonth_Click() {
    int at = lstmonth.list_index();
    if (at < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    m_.load_mark = 100;
    m_.sel_month = lstmonth.list(at);
    fit_day_to_month(m_);

    ObservationTableWindow& display = p_.display();
    const int v = year_month(m_);
    const bool older = v >= 196101 && v <= 198903;
    auto register_file = [&] {
        m_.genbo_path = genbo_file_path(m_);
        m_.read_path = m_.genbo_path;
    };
    if (m_.hyoji_kind == "時別時系列") {
        if (older) {
            display.sdp_jijikei();
            display.mnu_kiji.enabled(false);
            display.mnu_hyoshi.enabled(false);
        } else {
            register_file();
            display.mnu_kiji.enabled(false);
            display.genbo_jijikei();
        }
    } else if (m_.hyoji_kind == "日別時系列") {
        if (older) {
            display.sdp_nichijikei2();
            display.mnu_kiji.enabled(false);
            display.mnu_hyoshi.enabled(false);
        } else {
            register_file();
            display.mnu_kiji.enabled(false);
            display.genbo_nichijikei();
        }
    } else if (m_.hyoji_kind == "表紙データ") {
        register_file();
        display.mnu_kiji.enabled(false);
        display.hyoshid();
    } else if (older) {
        display.sdp_datafileread();
        display.mnu_kiji.enabled(false);
        display.mnu_hyoshi.enabled(false);
    } else {
        register_file();
        display.mnu_kiji.enabled(true);
        display.datafileread(m_.read_path);
    }
    unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace obsview
