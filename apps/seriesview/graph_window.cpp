#include "apps/seriesview/graph_window.h"

#include "platform/text/val.h"
#include "shared/print/print_surface.h"

#include <cmath>

namespace seriesview {

namespace ui = platform::ui;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr double kUnitX = 9600.0 / 14000, kUnitY = 6800.0 / 10000; // twips per drawing unit
const char* const kMonthCaptions[] = {"",       "１月の値", "２月の値", "３月の値", "４月の値",
                                      "５月の値", "６月の値", "７月の値", "８月の値", "９月の値",
                                      "10月の値", "11月の値", "12月の値"};

} // namespace

// ---- GraphChoiceWindow (frmGraphMenu) ----

GraphChoiceWindow::GraphChoiceWindow(ui::App& app, Seriesview& p) : Form(app, "frmGraphMenu"), p_(p) {
    for (int i = 0; i <= 13; ++i)
        Option1.add(i);
    for (int i = 0; i < 6; ++i)
        Line1.add(i);
    Option1.on_click = [this](int i) { p_.st.graph_month = i; };
    Option1.on_dblclick = [this](int i) {
        p_.st.graph_month = i;
        Command1_Click();
    };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { unload(); };
}

void GraphChoiceWindow::design() {
    caption("グラフ選択メニュー").move(0, 0, 5340, 5295);
    Label1.move(600, 150, 3255, 255).caption("毎月の平均値、合計値をすべて表示").fore_color(0x00808000);
    Label2.move(600, 1230, 3255, 255).caption("年平均値、年合計値を表示").fore_color(0x00808000);
    Label3.move(600, 2310, 3255, 255).caption("特定の月の平均値、合計値を表示").fore_color(0x00808000);
    auto option = [this](int i, int x, int y, const char* c) {
        Option1(i).move(x, y, 1335, 255).caption(c).font(kGothic, 9);
    };
    option(0, 600, 480, "全月の値");
    option(13, 600, 1560, "年の値");
    for (int m = 1; m <= 6; ++m)
        option(m, 600, 2760 + 360 * (m - 1), kMonthCaptions[m]);
    for (int m = 7; m <= 12; ++m)
        option(m, 2160, 2760 + 360 * (m - 7), kMonthCaptions[m]);
    // Etched rules under each group's heading.
    const int ys[] = {420, 1500, 2580};
    for (int i = 0; i < 3; ++i) {
        Line1(2 * i).line(360, ys[i], 3720, ys[i]).border_color(0x00808080);
        Line1(2 * i + 1).line(360, ys[i] + 15, 3720, ys[i] + 15).border_color(0x00FFFFFF);
    }
    Command1.move(3960, 3120, 1215, 495).caption("ＯＫ");
    Command2.move(3960, 4080, 1215, 495).caption("ｷｬﾝｾﾙ");
}

void GraphChoiceWindow::on_load() {
    p_.st.graph_month = 0;
    Option1(0).value(true);
    center_on_screen();
    Command1.set_focus();
}

void GraphChoiceWindow::Command1_Click() {
    int slot = p_.find_free_graph();
    if (slot == 0)
        return;
    auto& w = p_.graph_windows[static_cast<std::size_t>(slot - 1)];
    if (!w)
        w = std::make_unique<GraphWindow>(app(), p_);
    w->show();
    w->tag(std::to_string(slot));
    unload();
}

void Seriesview::open_graph_menu() {
    if (!graph_menu)
        graph_menu = std::make_unique<GraphChoiceWindow>(app, *this);
    graph_menu->show();
}

// ---- GraphPrintSettingsWindow (frmGraphPrint) ----

GraphPrintSettingsWindow::GraphPrintSettingsWindow(ui::App& app, Seriesview& p)
    : Form(app, "frmGraphPrint"), p_(p) {
    Command1.on_click = [this] {
        p_.st.print_mode = Option1.value() ? 1 : 2;
        p_.st.print_size = Option3.value() ? 1 : 2;
        unload();
    };
    Command2.on_click = [this] { unload(); };
}

void GraphPrintSettingsWindow::design() {
    caption("グラフ印刷設定").move(0, 0, 4500, 3630);
    Label1.move(360, 240, 3855, 255);
    Frame1.move(360, 720, 3855, 855).caption("印刷モード").fore_color(0x00808000);
    Option1.in(Frame1).move(360, 360, 1575, 255).caption("モノクロ印刷");
    Option2.in(Frame1).move(2160, 360, 1455, 255).caption("カラー印刷");
    Frame2.move(360, 1800, 3855, 855).caption("図の大きさ").fore_color(0x00808000);
    Option3.in(Frame2).move(360, 360, 1575, 255).caption("大きく");
    Option4.in(Frame2).move(2160, 360, 1455, 255).caption("小さく");
    Command1.move(360, 3000, 1575, 375).caption("ＯＫ");
    Command2.move(2520, 3000, 1575, 375).caption("キャンセル");
}

void GraphPrintSettingsWindow::on_load() {
    State& st = p_.st;
    Label1.caption("プリンタ：" + print_target_name(app()));
    if (st.print_mode == 0)
        st.print_mode = 1;
    (st.print_mode == 1 ? Option1 : Option2).value(true);
    if (st.print_size == 0)
        st.print_size = 1;
    (st.print_size == 1 ? Option3 : Option4).value(true);
    center_on_screen();
}

// ---- GraphWindow (frmGraph) ----

GraphWindow::GraphWindow(ui::App& app, Seriesview& p) : Form(app, "frmGraph"), p_(p) {
    menus.bind(p, *this);
    menus.mnuFileSub.on_click = [this](int i) {
        switch (i) {
        case 0: p_.file_select(); break;
        case 3: graph_close(); break;
        case 10: print_setup(); break;
        case 11: graph_print(); break;
        case 20:
            p_.frame.unload();
            this->app().end();
        default: break;
        }
    };
    HScroll1.on_change = [this] {
        redraw();
        Picture1.set_focus();
    };
    VScroll1.on_change = [this] {
        redraw();
        Picture1.set_focus();
    };
    HScroll1.on_scroll = HScroll1.on_change;
    VScroll1.on_scroll = VScroll1.on_change;
}

void GraphWindow::design() {
    caption("グラフ").move(0, 0, 9600, 6800).icon(app().path() + "/seriesview_icon.png");
    Picture1.move(0, 0, 9000, 6000).back_color(0x00FFFFFF);
    Picture1.auto_redraw(true);
    VScroll1.move(9000, 0, 255, 6000).small_change(200).large_change(2000);
    HScroll1.move(0, 6000, 9000, 255).small_change(200).large_change(2000);
    menus.design(false);
}

void GraphWindow::on_load() {
    make_mdi_child(p_.frame);
    const State& st = p_.st;
    data.stn_name = st.choice.stn_name;
    data.el = st.choice.el;
    data.series = st.series;
    data.graph_month = st.graph_month;
    caption(graph_caption(data));
    maesyori();
    maesyori2(false);
    window_state(ui::window_state::Maximized);
    on_resize();
}

void GraphWindow::maesyori() {
    layout = seriesview::maesyori(data);
}

void GraphWindow::maesyori2(bool printer) {
    look = seriesview::maesyori2(printer, p_.st.print_mode, p_.st.print_size);
}

void GraphWindow::on_resize() {
    place_view();
    redraw();
}

void GraphWindow::place_view() {
    // The picture box fills the client area less the scroll bars (the outer size less the frame).
    const int vw = VScroll1.width(), hh = HScroll1.height();
    const int w = scale_width() - vw, h = scale_height() - hh;
    if (w < 0 || h < 0) {
        Picture1.move(0, 0, 0, 0);
    } else {
        Picture1.move(0, 0, w, h);
    }
    VScroll1.move(std::max(0, w), 0, vw, Picture1.height());
    HScroll1.move(0, std::max(0, h), Picture1.width(), hh);
    const double visible_w = Picture1.width() / kUnitX, visible_h = Picture1.height() / kUnitY;
    int hmax = static_cast<int>(std::nearbyint(14000 - visible_w)), vmax = static_cast<int>(std::nearbyint(10000 - visible_h));
    HScroll1.max(std::max(0, hmax));
    VScroll1.max(std::max(0, vmax));
}

void GraphWindow::draw_on(platform::draw::Surface& s, bool printer) {
    GraphTarget t{s, printer, p_.st.print_mode};
    if (data.graph_month != 0)
        draw1(data, layout, look, t);
    else
        draw2(data, layout, look, t);
}

void GraphWindow::redraw() {
    auto& s = Picture1.surface();
    const double left = HScroll1.value(), top = VScroll1.value();
    const double w = std::max(1, Picture1.width()) / kUnitX, h = std::max(1, Picture1.height()) / kUnitY;
    s.scale(left, top, left + w, top + h);
    draw_on(s, false);
    Picture1.refresh();
}

void GraphWindow::on_query_unload(bool&, int) {
    int slot = static_cast<int>(platform::text::val(tag()));
    if (slot >= 1 && static_cast<std::size_t>(slot) <= p_.graph_used.size())
        p_.graph_used[static_cast<std::size_t>(slot - 1)].free = 1;
}

void GraphWindow::graph_close() {
    unload();
}

void GraphWindow::print_setup() {
    if (!p_.graph_print_setup)
        p_.graph_print_setup = std::make_unique<GraphPrintSettingsWindow>(app(), p_);
    p_.graph_print_setup->show();
}

void GraphWindow::graph_print() {
    if (app().msgbox("プリンタ（" + print_target_name(app()) + "）に印刷します", ui::mb::OKCancel, "印刷") != ui::mb::IDOK)
        return;
    maesyori2(true);
    auto target = shared::print::PrintSurface::printer(app());
    target.landscape_a4();
    auto& pr = target.surface();
    if (p_.st.print_size == 1)
        pr.scale(0, 0, 14000, 10000);
    else
        pr.scale(-4900, -3500, 18900, 13500);
    draw_on(pr, true);
    bool sent = target.finish();
    pr.scale();
    maesyori2(false);
    // No message follows a print that went out; one that could not is told.
    shared::print::report_finished(app(), target, sent, "");
}

} // namespace seriesview
