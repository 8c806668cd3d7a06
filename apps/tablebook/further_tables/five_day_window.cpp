#include "apps/tablebook/further_tables/five_day_window.h"

#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/program.h"
#include "platform/text/strings.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

namespace {
constexpr const char* kHead0[] = {"", "海面気圧", "気温", "", "", "蒸気圧", "相対湿度", "風速", "雲量", "日照時間",
                                  "全天日射量", "降水量"};
constexpr const char* kHead1[] = {"", "", "平均", "日最高の平均", "日最低の平均", "", "", "", "", "", "", ""};
constexpr int kExtra[] = {450, 80, 80, 450, 450, 80, 80, 80, 80, 80, 270, 80};
} // namespace

FiveDayWindow::FiveDayWindow(ui::App& app, Tablebook& p) : Form(app, "Form9"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void FiveDayWindow::design() {
    caption("半旬別値").move(0, 0, 11745, 8100).window_state(ui::window_state::Maximized).control_box(false);
    lblchiten.move(240, 240, 11295, 615).caption("半旬別値").back_style(0).fore_color(ui::rgb(0, 128, 0));
    lblchiten.font("ＭＳ Ｐゴシック", 26.25);
    MSFlexGrid1.move(240, 840, 11295, 6000).font_name("ＭＳ Ｐゴシック");
    MSFlexGrid1.back_color_fixed(ui::rgb(192, 255, 192));
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_table20print.caption("印刷");
    mnu_close.caption("閉じる");
}

void FiveDayWindow::open(Table20 t) {
    t_ = std::move(t);
    if (loaded())
        unload();
    show();
}

void FiveDayWindow::on_load() {
    center_on_screen();
    lblchiten.caption("半旬別値(" + std::to_string(t_.station) + t_.name + ")");
    grid_make();
    data_output();
}

void FiveDayWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    g.rows(75).cols(12).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    int width = static_cast<int>(std::lround(app().screen_width() - 600 * s.k));
    int height = static_cast<int>(std::lround(app().screen_height() - 2100 * s.k));
    g.width(std::max(0, width)).height(std::max(0, height));
    double u = width / (s.wide ? 15.0 : 8.0), v = height / (s.wide ? 25.0 : 20.0);
    for (int c = 0; c < 12; ++c)
        g.col_width(c, static_cast<int>(std::lround(kExtra[c] + s.k * u)));
    for (int r = 0; r < 75; ++r)
        g.row_height(r, static_cast<int>(std::lround(s.k * v)));
    for (int c = 1; c < 12; ++c) {
        g.text_matrix(0, c, kHead0[c]);
        g.text_matrix(1, c, kHead1[c]);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
        g.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void FiveDayWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int n = 1; n <= 73; ++n)
        for (int k = 1; k <= 12; ++k) {
            g.text_matrix(n + 1, k - 1, t_.tbl20_data[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
            g.row(n + 1).col(k - 1).cell_alignment(ui::grid_align::RightCenter);
        }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void FiveDayWindow::mnu_clip_Click() {
    const std::string title = lblchiten.caption();
    shared::GridCopyOptions o;
    o.separator = "\t";
    shared::grid_copy(app(), MSFlexGrid1, platform::text::left(title, 4) + "\t" + platform::text::mid(title, 6), o);
}

void FiveDayWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_ = Table20{};
    app().mouse_pointer(ui::pointer::Arrow);
    p_.frmedit.table_closed(p_.frmedit.Option3);
    p_.frmedit.map_off();
    unload();
}

namespace {
// The steps every entry shares: no station, no file, the progress window.
bool read_file(Tablebook& p, int state, ReportFile& f) {
    State& st = p.st;
    if (st.chiten_count < 1) {
        p.app.mouse_pointer(ui::pointer::Arrow);
        p.app.msgbox("地点が選択されていません", ui::mb::Exclamation);
        return false;
    }
    st.table_state = state;
    p.app.mouse_pointer(ui::pointer::Hourglass);
    p.Form4.show();
    f = read_report(st.data_path, st.sel_year);
    if (!f.failure.empty()) {
        p.Form4.unload();
        p.app.mouse_pointer(ui::pointer::Arrow);
        p.app.msgbox(f.failure, ui::mb::Exclamation, "注意");
        return false;
    }
    return true;
}

Progress progress_of(Tablebook& p) {
    return {[&p](const std::string& t, int max) { p.progress_text(t, max); }, [&p](int v) { p.progress_value(v); }};
}
} // namespace

void open_table20(Tablebook& p) {
    ReportFile f;
    if (!read_file(p, 20, f))
        return;
    const State& st = p.st;
    Table20 t;
    t.station = st.sel_chiten_no[1];
    t.name = st.sel_chiten_name[1];
    t.tbl20_data = tbl20_data_henkan(read_tbl20(f, t.station, progress_of(p)));
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    p.Form9.open(std::move(t));
}

void open_table30(Tablebook& p) {
    ReportFile f;
    if (!read_file(p, 30, f))
        return;
    const State& st = p.st;
    Table30 t;
    t.count = std::min(st.chiten_count, 6);
    for (int k = 1; k <= t.count; ++k) {
        t.sel_chiten_no[static_cast<std::size_t>(k)] = st.sel_chiten_no[static_cast<std::size_t>(k)];
        t.sel_chiten_name[static_cast<std::size_t>(k)] = st.sel_chiten_name[static_cast<std::size_t>(k)];
    }
    StationLines lines = read_station_table(f, 30, t.sel_chiten_no, progress_of(p));
    p.progress_text("時別月平均値を印刷イメージに\n\r変換中", t.count);
    t.tbl30_data = tbl30_data_henkan(lines, t.count);
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    p.Form30.open(std::move(t));
}

} // namespace tablebook::further
