/*
 * Shows, copies and prints the five-day values of one station, and also holds the entry steps and
 * the opener of table 30. open_table20 reads and converts the report and hands a finished Table20
 * to open, whose show leads to on_load; that builds the grid first and then fills it. Grid and
 * printout both read t_, where periods and fields count from 1. entry_read leaves the progress
 * window and the hourglass up when it succeeds, so the opener has to take them down before it
 * shows its window.
 */
#include "apps/tablebook/further_tables/five_day_window.h"

#include "apps/tablebook/further_tables/entry.h"
#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/print_forms.h"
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
// Fixed extra width per grid column, added in grid_make to the proportional share. The loops there
// run over 12 columns, so this array and both head rows must keep 12 entries.
constexpr int kExtra[] = {450, 80, 80, 450, 450, 80, 80, 80, 80, 80, 270, 80};
} // namespace

FiveDayWindow::FiveDayWindow(ui::App& app, Tablebook& p) : Form(app, "Form9"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    mnu_table20print.on_click = [this] { mnu_table20print_Click(); };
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

// The table is stored before show because on_load reads t_ for the caption and the cells. A window
// already up is unloaded first, so that showing it loads it again with the new station.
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
    // 75 rows are the two head rows plus 73 periods, the five-day periods of a 365-day year (73 x
    // 5 = 365).
    g.rows(75).cols(12).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    int width = static_cast<int>(std::lround(app().screen_width() - 600 * s.k));
    int height = static_cast<int>(std::lround(app().screen_height() - 2100 * s.k));
    g.width(std::max(0, width)).height(std::max(0, height));
    // u and v are the shares of one column and one row. On a wide screen a width of 14760 gives u
    // = 984; with s.k at 1, column 0 becomes 984 + 450 = 1434 and column 1 becomes 984 + 80 =
    // 1064.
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
    // Period n goes to row n + 1, below the two head rows, and field k to column k - 1, since the
    // data count from 1 and the grid from 0. Period 73 so fills row 74, the last one.
    for (int n = 1; n <= 73; ++n)
        for (int k = 1; k <= 12; ++k) {
            g.text_matrix(n + 1, k - 1, t_.tbl20_data[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]);
            g.row(n + 1).col(k - 1).cell_alignment(ui::grid_align::RightCenter);
        }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void FiveDayWindow::mnu_clip_Click() {
    // The split relies on the caption built in on_load: four characters of heading, a bracket,
    // then number and name. If that caption changes, the 4 and the 6 below must change with it.
    const std::string title = lblchiten.caption();
    shared::GridCopyOptions o;
    o.separator = "\t";
    shared::grid_copy(app(), MSFlexGrid1, platform::text::left(title, 4) + "\t" + platform::text::mid(title, 6), o);
}

void FiveDayWindow::tbl20_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    s.rule(1, 0.4, 16.8, 0.4);
    s.rule(1, 2.4, 16.8, 2.4);
    s.rule(4.7, 1.2, 8.21, 1.2);
    s.rule(3.3, 0.4, 3.3, 2.4);
    s.rule(4.7, 0.4, 4.7, 2.4);
    // Right edges of the columns, 1.17 cm apart: k = 3 gives 8.21, the end of the temperature
    // block, and k = 9 gives 15.23. The two inner edges, 5.87 and 7.04, are drawn apart because
    // they start lower, beneath the heading the three temperature columns share.
    for (int k = 3; k <= 9; ++k) {
        double x = 4.7 + k * 1.17;
        s.rule(x, 0.4, x, 2.4);
    }
    s.rule(5.87, 1.2, 5.87, 2.4);
    s.rule(7.04, 1.2, 7.04, 2.4);
    struct C {
        const char* t;
        double x, y, size;
    };
    const C captions[] = {
        {"          半 旬 別 値", 6, -0.9, 12}, {"", 15.5, 0, 9},         {"  半 旬 期", 1.2, 1.2, 9},
        {"海面気圧", 3.4, 0.6, 9},              {" ｈＰa", 3.4, 1.9, 9},   {"  気　温　℃", 5.3, 0.6, 9},
        {"蒸気圧", 8.3, 0.6, 9},                {"ｈＰa", 8.3, 1.9, 9},    {"相　対", 9.47, 0.6, 9},
        {"湿　度", 9.47, 1, 9},                 {"  ％", 9.47, 1.9, 9},    {"風　速", 10.64, 0.6, 9},
        {"ｍ／ｓ", 10.64, 1.9, 9},              {"雲　量", 11.81, 0.6, 9}, {"日　照", 12.98, 0.6, 9},
        {"時　間", 12.98, 1, 9},                {"　ｈ", 12.98, 1.9, 9},   {"全　天", 14.15, 0.6, 9},
        {"日射量", 14.15, 1, 9},                {"MJ／㎡", 14.15, 1.9, 9}, {"降水量", 15.32, 0.6, 9},
        {"  ｍｍ", 15.32, 1.9, 9},              {"平  均", 4.8, 1.4, 9},   {"日最高", 5.97, 1.4, 9},
        {"の平均", 5.97, 1.8, 9},               {"日最低", 7.14, 1.4, 9},  {"の平均", 7.14, 1.8, 9},
    };
    // An entry without text that stands at x 15.5 prints the selected year, known only at run
    // time. The position is part of the test, so moving that entry means changing the 15.5 here as
    // well.
    for (const C& c : captions)
        s.text(c.x, c.y, c.size, *c.t || c.x != 15.5 ? std::string(c.t) : st.sel_year + "年");
}

void FiveDayWindow::mnu_table20print_Click() {
    // Station 0 is the value of an emptied Table20, so it stands for having no table to print.
    print_run(p_, "印刷を開始してよろしいですか？", t_.station == 0, [this](const shared::print::PrintSurface& pr) {
        const State& st = p_.st;
        // Entry 0 is a filler that lets kX[j] go with field j, which counts from 1.
        static constexpr double kX[] = {0, 1.3, 3.25, 4.8, 5.95, 7.1, 8.3, 9.5, 10.6, 11.8, 12.9, 14, 15.4};
        pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(9);
        pr.portrait_a4();
        tbl20_kata_print(pr);
        double y = st.print_top - st.cm_twips * 2.55;
        // A number printed as such: a blank where its sign would stand.
        pr.text_at(st.print_left + st.cm_twips * 1, y, 10, " " + std::to_string(t_.station));
        pr.text_at(st.print_left + st.cm_twips * 1.7, y, 10, st.chiten_names.name(t_.station));
        for (int i = 1; i <= 73; ++i) {
            int r = i + (i - 1) / 5;
            pr->font_name("ＭＳ 明朝");
            double ry = st.print_top + st.cm_twips * (r * 0.26);
            for (int j = 1; j <= 12; ++j)
                pr.text_at(st.print_left + st.cm_twips * kX[j], ry, 8,
                           t_.tbl20_data[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        }
        return pr.finish();
    });
}

void FiveDayWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_ = Table20{};
    app().mouse_pointer(ui::pointer::Arrow);
    p_.frmedit.table_closed(p_.frmedit.Option3);
    p_.frmedit.map_off();
    unload();
}

// The station check comes before any change, so a refusal there leaves table_state as it was;
// after a failed read the new state stays set. On success the caller still owes the unloading of
// Form4 and the reset of the pointer.
bool entry_read(Tablebook& p, int state, ReportFile& f, bool needs_station) {
    State& st = p.st;
    if (needs_station && st.chiten_count < 1) {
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

// Both callbacks hold p by reference, so the Progress must not outlive the Tablebook.
Progress entry_progress(Tablebook& p) {
    return {[&p](const std::string& t, int max) { p.progress_text(t, max); }, [&p](int v) { p.progress_value(v); }};
}

void open_table20(Tablebook& p) {
    ReportFile f;
    if (!entry_read(p, 20, f))
        return;
    const State& st = p.st;
    Table20 t;
    // The chosen stations are kept from slot 1 on, and entry_read has made sure that there is at
    // least one.
    t.station = st.sel_chiten_no[1];
    t.name = st.sel_chiten_name[1];
    t.tbl20_data = tbl20_data_henkan(read_tbl20(f, t.station, entry_progress(p)));
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    p.Form9.open(std::move(t));
}

void open_table30(Tablebook& p) {
    ReportFile f;
    if (!entry_read(p, 30, f))
        return;
    const State& st = p.st;
    Table30 t;
    // Table30 takes six stations at most: with eight chosen, the first six are copied, into the
    // same slots 1 to 6.
    t.count = std::min(st.chiten_count, 6);
    for (int k = 1; k <= t.count; ++k) {
        t.sel_chiten_no[static_cast<std::size_t>(k)] = st.sel_chiten_no[static_cast<std::size_t>(k)];
        t.sel_chiten_name[static_cast<std::size_t>(k)] = st.sel_chiten_name[static_cast<std::size_t>(k)];
    }
    StationLines lines = read_station_table(f, 30, t.sel_chiten_no, entry_progress(p));
    p.progress_text("時別月平均値を印刷イメージに\n\r変換中", t.count);
    t.tbl30_data = tbl30_data_henkan(lines, t.count);
    p.Form4.unload();
    p.app.mouse_pointer(ui::pointer::Arrow);
    p.Form30.open(std::move(t));
}

} // namespace tablebook::further
