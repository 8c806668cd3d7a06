/*
 * Shows one item at the stations by month or three-month period, and on a click on a month's
 * heading the ten ranks of that month in a second window. ElementWindow reads the rank files at
 * its load into yoso_kyoku_table, indexed by station, month and rank, where rank 0 is the heading
 * entry with station and period. The load then draws the grid that fits load_kind. A heading click
 * sets sel_tuki, shows Form1 and fills its grid from the same table, so no file is read again. The
 * item itself comes from the shared state.
 */
#include "apps/peakbook/element_tables/element_window.h"

#include "apps/peakbook/cells.h"
#include "apps/peakbook/program.h"
#include "platform/files/path.h"
#include "shared/formats/file_limit.h"
#include "shared/rank/rank_line.h"

#include <cmath>

namespace peakbook {

namespace ui = platform::ui;
namespace rk = shared::rank;

namespace {
constexpr int kLeft = 1, kCentre = 4, kRight = 7;
// Rounds halves to the even neighbour in the default rounding mode, so 1250.5 becomes 1250.
int even(double v) {
    return static_cast<int>(std::nearbyint(v));
}
// Selects the cell first, since the alignment works on the current one.
void put(ui::Grid& g, int r, int c, const std::string& t, int align) {
    g.row(r).col(c).text(t);
    g.cell_alignment(align);
}
// Items 16 and 21 to 35 are shown for the whole year only: their grid has one value column instead
// of thirteen.
bool year_only(int item) {
    return item == 16 || (item >= 21 && item <= 35);
}
} // namespace

MonthRankWindow::MonthRankWindow(ui::App& app, Peakbook& p) : Form(app, "Form1"), p_(p) {
    mnu_copy.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
}

void MonthRankWindow::design() {
    caption("データ表示").move(0, 0, 11655, 8490).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 240, 11175, 495).back_color(0).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 18);
    MSFlexGrid1.move(240, 840, 11175, 7215).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("クリップボード貼りつけ(タブ区切)");
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる（戻る）");
}

// Only the position is set here. The grid stays empty until ElementWindow::month_rank fills it,
// which happens after the show.
void MonthRankWindow::on_load() {
    center_on_screen();
}

ElementWindow::ElementWindow(ui::App& app, Peakbook& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_close.on_click = [this] { unload(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void ElementWindow::design() {
    caption("データ表示").move(0, 0, 11625, 8190).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 7695, 495).back_color(0).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    lblmsg.move(8040, 120, 3375, 495).caption("月をクリックすると順位表示に切り替ります。").word_wrap(true);
    lblmsg.back_color(ui::rgb(192, 0, 0))
        .fore_color(0x00FFFFFF)
        .border_style(1)
        .font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 720, 11175, 7215).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2).back_color_fixed(ui::rgb(238, 224, 192));
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる(要素変更)");
}

void ElementWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    // Kept for the heading clicks, which have to read the columns in the way they were drawn.
    load_kind = st.period_kind;
    sel_tuki = 0;
    // The read writes its progress to this window, so it is shown before and unloaded after.
    p_.Form3.show();
    p_.Form3.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    yoso_kyoku_data_read();
    p_.Form3.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    if (load_kind == 1) {
        lbltitle.font_size(18);
        yoso_kyoku_output();
    } else {
        lbltitle.font_size(15);
        yoso_kyoku_output3();
    }
}

// Reads the chosen item out of each listed station's rank file. It empties the table first and so
// can be run again; missing files are skipped, unreadable and damaged ones reported together at
// the end.
void ElementWindow::yoso_kyoku_data_read() {
    State& st = p_.st;
    shared::ProgressWindow& w = p_.Form3;
    ElementTable& t = yoso_kyoku_table;
    // At least 1, so that the bar has a valid range with an empty station list.
    const int max = std::max(1, st.chiten_count);
    w.prgbar1.max(max);
    // The table outlives a single read, so cells from an earlier item would otherwise show through
    // at stations with fewer entries.
    for (int s = 0; s <= kTableStations; ++s)
        for (int m = 0; m <= 13; ++m)
            for (int r = 0; r <= 10; ++r)
                t.at(s, m, r).clear();
    t.yoso_chiten_count = 0;
    // Has to be reset with the count: left set, it would end the station loop before the first
    // file.
    t.full = false;
    // Takes the path by reference, so each call shows the file that is current at that moment.
    auto say = [&] {
        w.lblmsg.back_color(ui::rgb(0, 0, 176)).caption(" " + st.work_path + "を読み込み中です");
        w.lblmsg.refresh();
    };
    say();
    // Shared by all calls of element_lines, hence outside the loop.
    int last = 0;
    std::vector<std::string> unreadable;
    std::vector<std::pair<std::string, std::string>> damaged;
    for (int k = 1; k <= st.chiten_count && !t.full; ++k) {
        st.work_path =
            station_rank_file(st.data_path, st.period_kind, st.chiten_no[static_cast<std::size_t>(k)]);
        if (!platform::files::resolve(st.work_path))
            continue;
        say();
        std::string damage;
        auto lines = rk::read_rank_file(st.work_path, &damage);
        if (!lines) {
            unreadable.push_back(st.work_path);
            continue;
        }
        // Damage does not exclude the file: its readable lines are used and its name is listed in
        // the message after the loop.
        if (!damage.empty())
            damaged.emplace_back(st.work_path, std::move(damage));
        element_lines(t, *lines, st.komoku_code, last);
        w.prgbar1.value(std::min(t.yoso_chiten_count, max));
    }
    for (const auto& f : unreadable)
        app().msgbox(f + "を読み込めませんでした。", ui::mb::Exclamation, "注意");
    if (!damaged.empty())
        app().msgbox(shared::damaged_files_text(damaged), ui::mb::Exclamation, "注意");
}

// Draws the one-month grid: a row per station, the station and its period in the two fixed
// columns, then the whole year and the twelve months.
void ElementWindow::yoso_kyoku_output() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const ElementTable& t = yoso_kyoku_table;
    const int item = st.komoku_code;
    app().mouse_pointer(ui::pointer::Hourglass);
    // 15 columns are the two fixed ones, the whole year and twelve months; 3 are the fixed ones
    // and the whole year.
    g.rows(t.yoso_chiten_count + 1).cols(year_only(item) ? 3 : 15);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2000);
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), h = g.height() / (sc.wide ? 25.0 : 15.0);
    // Extra width for the value columns, in twips, by the length of the item's cells. Wind cells
    // carry a direction besides speed and date and need the most; annual items do with none.
    double add = 400;
    if (item == 1 || item == 2)
        add = 1000;
    else if (item == 16)
        add = 800;
    else if ((item >= 21 && item <= 26) || item == 29 || item == 30 || item == 31 || item == 33 || item == 35)
        add = 0;
    g.col_width(0, even(sc.scale * u - 300));
    g.col_width(1, even(sc.scale * u - 500));
    for (int c = 2; c < g.cols(); ++c)
        g.col_width(c, even(sc.scale * u + add));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, even(sc.scale * h - 50));
    g.clear();
    // Drawing is held back while the cells are filled one by one and turned on again at the end.
    g.redraw(false);
    lbltitle.caption("「" + st.komoku_name + "」の月別極値一覧");
    put(g, 0, 0, "番号・名", kCentre);
    put(g, 0, 1, "統計期間", kCentre);
    // The whole year is month 13 in the table but stands first in the grid, in column 2. January
    // goes to column 3 and December to column 14. A year-only item starts at 13 and so makes a
    // single pass.
    for (int i = year_only(item) ? 13 : 1; i <= 13; ++i) {
        const int c = i == 13 ? 2 : i + 2;
        put(g, 0, c, i == 13 ? std::string("全年") : std::to_string(i) + "月", kCentre);
        for (int r = 1; r <= t.yoso_chiten_count; ++r) {
            const Heading hd = heading_of(t.at(r, i, 0));
            // A station the index lacks keeps its cell as it stands.
            if (std::string name = station_cell(st, hd, false); !name.empty())
                put(g, r, 0, name, kLeft);
            // Written once per month, so the last pass, the whole year, decides which period
            // remains in the column.
            put(g, r, 1, hd.period, kLeft);
            // A period of 0 or 1 year leaves the cell empty; from 2 years on the first rank is
            // shown.
            put(g, r, c, hd.years <= 1 ? std::string() : rank_cell(item, t.at(r, i, 1)), kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// The same grid for three-month periods. There is no whole-year column, so period p simply stands
// in column p + 1: 1 in column 2, 12 in column 13.
void ElementWindow::yoso_kyoku_output3() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const ElementTable& t = yoso_kyoku_table;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.rows(t.yoso_chiten_count + 1).cols(14);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2000);
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), h = g.height() / (sc.wide ? 25.0 : 15.0);
    g.col_width(0, even(sc.scale * u - 300));
    g.col_width(1, even(sc.scale * u - 500));
    for (int c = 2; c < 14; ++c)
        g.col_width(c, even(sc.scale * u));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, even(sc.scale * h - 50));
    g.clear();
    g.redraw(false);
    lbltitle.caption("「" + st.komoku_name + "」の極値一覧");
    put(g, 0, 0, "番号・名", kCentre);
    put(g, 0, 1, "統計期間", kCentre);
    for (int p = 1; p <= 12; ++p) {
        put(g, 0, p + 1, st.tables.kikan3_table[static_cast<std::size_t>(p)], kCentre);
        for (int r = 1; r <= t.yoso_chiten_count; ++r) {
            const Heading hd = heading_of(t.at(r, p, 0));
            put(g, r, 0, station_cell(st, hd, true), kLeft);
            // Rewritten for each period as well; the one left standing is that of period 12.
            put(g, r, 1, hd.period, kLeft);
            put(g, r, p + 1, hd.years < 2 ? std::string() : element_cell3(st.komoku_code, t.at(r, p, 1)),
                kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Turns a click on a heading into sel_tuki and opens the rank window for it. Clicks below the
// heading row or on the two fixed columns do nothing.
void ElementWindow::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1.mouse_row(), c = MSFlexGrid1.mouse_col();
    if (r != 0 || c < 2)
        return;
    if (load_kind != 1) {
        // The reverse of the column rule in yoso_kyoku_output3: column 2 is period 1, column 13
        // period 12.
        sel_tuki = c - 1;
        p_.Form1.show();
        month_rank_output3();
        return;
    }
    // The reverse of the order in yoso_kyoku_output: column 2 is the whole year, 13, column 3
    // January and column 14 December. These two have to be changed together.
    sel_tuki = c == 2 ? 13 : c - 2;
    p_.Form1.show();
    month_rank_output();
}

// Fills Form1's grid with the ranks of month or period sel_tuki, a row per station in the same
// order as in this window. sel_tuki has to be set before, as it indexes the table directly.
void ElementWindow::month_rank(bool three) {
    State& st = p_.st;
    MonthRankWindow& f = p_.Form1;
    ui::Grid& g = f.MSFlexGrid1;
    const ElementTable& t = yoso_kyoku_table;
    const int item = st.komoku_code;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.rows(t.yoso_chiten_count + 1);
    st.rank_count = 10;
    // Twelve columns: station, period and ten ranks.
    g.cols(12).back_color_fixed(ui::rgb(187, 224, 224));
    f.window_state(ui::window_state::Maximized);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 500, app().screen_height() - 2000);
    const double u = g.width() / (sc.wide ? 7.0 : 5.0), v = g.height() / (sc.wide ? 25.0 : 17.0);
    // Extra width of the rank columns. Three-month items get 70, the wind items 1, 2 the most with
    // 1000.
    double e = 400;
    if (three)
        e = 70;
    else if (item == 1 || item == 2)
        e = 1000;
    else if (item == 16)
        e = 800;
    else if (item == 27)
        e = 550;
    g.col_width(0, even(sc.scale * u - (sc.wide ? 550 : 300)));
    g.col_width(1, even(sc.scale * u - (sc.wide ? 700 : 400)));
    for (int c = 2; c < 12; ++c)
        g.col_width(c, even(sc.scale * u + e));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, even(sc.scale * v - 50));
    g.clear();
    g.redraw(false);
    if (three)
        f.lbltitle.caption("「" + st.komoku_name + "」の５位までの順位(" +
                           st.tables.kikan3_table[static_cast<std::size_t>(std::clamp(sel_tuki, 0, 12))] +
                           ")");
    else
        f.lbltitle.caption("「" + st.komoku_name + "」の10位までの順位  (" +
                           (sel_tuki == 13 ? std::string("全年") : std::to_string(sel_tuki) + "月") + ")");
    static constexpr const char* kHeads[] = {"第１位", "第２位", "第３位", "第４位", "第５位",
                                             "第６位", "第７位", "第８位", "第９位", "第10位"};
    put(g, 0, 0, "番号・名", kCentre);
    put(g, 0, 1, "統計期間", kCentre);
    for (int c = 2; c < 12; ++c)
        put(g, 0, c, kHeads[c - 2], kCentre);
    for (int r = 1; r <= t.yoso_chiten_count; ++r) {
        const Heading hd = heading_of(t.at(r, sel_tuki, 0));
        put(g, r, 0, station_cell(st, hd, true), kLeft);
        put(g, r, 1, hd.period, kLeft);
        // Only a station without a period, with 0 years, gets no ranks. A single year is still
        // shown here, unlike in the month grid.
        const int n = hd.years == 0 ? 0 : st.rank_count;
        for (int k = 1; k <= n; ++k) {
            const std::string& fld = t.at(r, sel_tuki, k);
            // Rank k stands in column k + 1, so rank 10 fills the last column, 11.
            put(g, r, k + 1, three ? month_rank_cell3(item, fld) : rank_cell(item, fld), kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void ElementWindow::month_rank_output() {
    month_rank(false);
}

// Only the titles, the column width and the cell rule differ from the one-month form; table and
// grid are the same.
void ElementWindow::month_rank_output3() {
    month_rank(true);
}

} // namespace peakbook
