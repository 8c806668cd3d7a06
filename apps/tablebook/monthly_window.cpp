/*
 * Shows and prints tables 11 and 12 of the chosen stations, whose cells are kept in t_ from open()
 * until the window is closed. start_showing() returns to the first station, lays out both grids
 * and fills them; step_station() only refills them. The cell tables are indexed by item, month and
 * station while the grids have the months as rows, so filling swaps the two. Printing runs through
 * print_run, table 11 before table 12, and both depend on station_step.
 */
#include "apps/tablebook/monthly_window.h"

#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "platform/text/strings.h"

#include <cmath>

namespace tablebook {

namespace ui = platform::ui;

namespace {
// The two heading lines of a grid column and the twips added to its width. Entry i belongs to
// column i + 1, since column 0 holds the month labels.
struct Head {
    const char* row0;
    const char* row1;
    int rule;
};
// 24 entries for a grid of 25 columns, in the order of cell rows 2 to 25 of table 11; the two
// orders must change together. An empty row0 continues the group named to its left.
constexpr Head kGrid1[] = {
    {"気圧", "現地", 200}, {"", "海面", 200},        {"気温", "平均", 200},     {"", "日最高の平均", 500},
    {"", "日最低の平均", 500}, {"", "最高", 200},    {"", "起日", -200},        {"", "最低", 200},
    {"", "起日", -200},       {"蒸気圧", "", 200},  {"相対湿度", "平均", 200}, {"", "最小", 200},
    {"", "起日", -200},       {"風速", "平均", 200}, {"", "最大", 200},        {"", "風向", 200},
    {"", "起日", -200},       {"", "最大瞬間", 200}, {"", "風向", 200},        {"", "起日", -200},
    {"最多風向", "", 200},     {"雲量", "", 200},     {"蒸発量", "", 200},      {"全天日射量", "", 200},
};
// 25 entries for a grid of 26 columns, in the order of cell rows 1 to 25 of table 12.
constexpr Head kGrid2[] = {
    {"日照時間", "", 300},      {"日照率", "", 300},          {"降水量(mm)", "合計", 300},
    {"", "最大1時間", 300},     {"", "起日", -200},           {"", "最大日量", 300},
    {"", "起日", -200},         {"最深積雪", "", 300},        {"", "起日", -200},
    {"降雪の深さ合計", "", 700}, {"日数", "雲量1.5未満", 300}, {"", "雲量8.5以上", 300},
    {"", "不照", 300},          {"", "雪", 300},              {"", "霧", 300},
    {"", "雷", 300},            {"", "降水量0.5㎜以上", 700}, {"", "降水量1㎜以上", 700},
    {"", "降水量10㎜以上", 700}, {"", "降水量30㎜以上", 700},  {"", "積雪0cm以上", 700},
    {"", "積雪10cm以上", 700},  {"", "積雪20cm以上", 700},    {"", "積雪50cm以上", 700},
    {"", "積雪100cm以上", 700},
};
} // namespace

// The limit itself is narrow: 14000 gives k 0.75 and font 10, 14001 gives k 1 and font 11.
// PrecipWindow sizes its grid by the same scale.
GridScale grid_scale(int screen_width) {
    bool wide = screen_width > 14000;
    return {wide, wide ? 1.0 : 0.75, wide ? 11.0 : 10.0};
}

// The grid must already have 15 rows. Its current cell is left at row 14, column 0.
void month_row_labels(ui::Grid& g, int alignment) {
    for (int r = 2; r <= 14; ++r) {
        g.text_matrix(r, 0, r == 14 ? std::string("年") : std::to_string(r - 1) + "月");
        g.row(r).col(0).cell_alignment(alignment);
    }
}

// Sizes both tables, then fills them in turn from the same sources and year. One progress callback
// serves both, so progress_text with the count is called anew before each build.
void build_tables(Tablebook& p, const StationData& d, int count, CellTable& tbl11, CellTable& tbl12, int slots) {
    const State& st = p.st;
    tbl11.resize(26, 13, slots);
    tbl12.resize(27, 13, slots);
    auto bar = [&p](int s) { p.progress_value(s); };
    p.progress_text("月別値(左頁)の印刷イメージ作成中", count);
    build_tbl11({&d.sa, &d.s10dm}, count, st.sel_year, tbl11, bar);
    p.progress_text("月別値(右頁)の印刷イメージ作成中", count);
    build_tbl12({&d.sa, &d.s10dm}, count, st.sel_year, tbl12, bar);
}

MonthlyWindow::MonthlyWindow(ui::App& app, Tablebook& p) : Form(app, "Form7"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_chiten_back.on_click = [this] { step_station(-1); };
    mnu_chiten_forward.on_click = [this] { step_station(1); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void MonthlyWindow::design() {
    caption("月別値").move(0, 0, 11805, 8160).window_state(ui::window_state::Maximized);
    control_box(false);
    lblchiten.move(240, 120, 11055, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0);
    lblchiten.font("ＭＳ Ｐゴシック", 24);
    MSFlexGrid1.move(240, 600, 11055, 3615);
    MSFlexGrid2.move(240, 4500, 11055, 3615);
    mnu_copy.caption("コピー(表示データのみ)");
    mnu_clip.caption("表示地点のみクリップボードへ(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷（選択した地点分）");
    mnu_chiten_back.caption("≪前の地点");
    mnu_chiten_forward.caption("次の地点≫");
    mnu_close.caption("閉じる");
}

// Stores the tables before showing, because start_showing() reads t_. A window already loaded gets
// its restart here; otherwise on_load() does it.
void MonthlyWindow::open(ChosenTables tables) {
    t_ = std::move(tables);
    if (loaded()) {
        start_showing();
        show();
        return;
    }
    show();
}

void MonthlyWindow::on_load() {
    center_on_screen();
    start_showing();
}

// grid_make() must precede data_output(): it sizes the grids and clears the first one, which would
// wipe values written earlier.
void MonthlyWindow::start_showing() {
    shown_chiten = 1;
    mnu_chiten_back.enabled(false);
    mnu_chiten_forward.enabled(t_.count > 1);
    grid_make();
    data_output();
    set_caption();
}

// Stations count from 1 in sel_chiten_no, and the clamp keeps the index within 0 to 6.
// mnu_clip_Click() later cuts this caption by position, so its form matters there.
void MonthlyWindow::set_caption() {
    int n = t_.sel_chiten_no[static_cast<std::size_t>(std::clamp(shown_chiten, 0, 6))];
    lblchiten.caption(std::to_string(n) + " " + p_.st.chiten_names.name(n));
}

void MonthlyWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    int S = app().screen_width();
    GridScale g = grid_scale(S);
    int height = g.wide ? 4800 : 3615;
    int top2 = g.wide ? 5600 : 4500;
    // A screen too low for both grids (a laptop's) gets two lower grids, so that the window stays whole.
    const int gap = top2 - 600 - height, client = scale_height();
    // Example for a wide screen: the grids would end at 5600 + 4800 = 10400. With a client height
    // of 9000 each becomes (9000 - 600 - 200) / 2 = 4100 high, the second starts at 4900 and ends
    // at 9000. The height never goes below 600, and a client height of 0 changes nothing.
    if (client > 0 && top2 + height > client) {
        height = std::max(600, (client - 600 - gap) / 2);
        top2 = 600 + height + gap;
    }
    // h is taken from the height after any lowering, so the rows shrink with the grid. At 4800 a
    // row is 4800 / 17, rounded to 282, and 15 rows take 4230.
    double wdiv = g.wide ? 15 : 8, hdiv = g.wide ? 17 : 12;
    for (int which = 1; which <= 2; ++which) {
        ui::Grid& grid = which == 1 ? MSFlexGrid1 : MSFlexGrid2;
        const Head* heads = which == 1 ? kGrid1 : kGrid2;
        int cols = which == 1 ? 25 : 26;
        grid.redraw(false);
        if (which == 1)
            grid.clear();
        grid.rows(15).cols(cols).fixed_rows(2).fixed_cols(1);
        int width = static_cast<int>(std::lround(S - g.k * 600));
        grid.width(std::max(0, width)).height(height);
        grid.top(which == 1 ? 600 : top2);
        grid.font_size(g.font);
        double w = width / wdiv, h = height / hdiv;
        grid.col_width(0, static_cast<int>(std::lround(g.k * w - 200)));
        // On a screen 15000 wide, width is 14400 and w is 960, so a rule of 200 gives 1160 and a
        // day column with -200 gives 760.
        for (int c = 1; c < cols; ++c)
            grid.col_width(c, static_cast<int>(std::lround(g.k * w + heads[c - 1].rule)));
        for (int r = 0; r <= 14; ++r)
            grid.row_height(r, static_cast<int>(std::lround(g.k * h)));
        for (int c = 1; c < cols; ++c) {
            grid.text_matrix(0, c, heads[c - 1].row0);
            grid.text_matrix(1, c, heads[c - 1].row1);
            grid.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
            grid.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
        }
        month_row_labels(grid, ui::grid_align::RightCenter);
        grid.redraw(true);
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void MonthlyWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    MSFlexGrid1.redraw(false);
    // Cell row r of month c goes to grid row c + 1, column r - 1: r = 2 in January lands in row 2,
    // column 1. Cell row 1 is skipped because column 0 has its own month labels; the print uses it
    // under the 月 heading.
    for (int c = 1; c <= 13; ++c)
        for (int r = 2; r <= 25; ++r) {
            MSFlexGrid1.text_matrix(c + 1, r - 1, t_.tbl11_cells.at(r, c, shown_chiten));
            MSFlexGrid1.row(c + 1).col(r - 1).cell_alignment(ui::grid_align::RightCenter);
        }
    MSFlexGrid1.redraw(true);
    MSFlexGrid2.redraw(false);
    // Here the extra cell row is the last, 26, printed under 月 at the right end, so rows 1 to 25
    // keep their numbers as columns.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 25; ++r) {
            MSFlexGrid2.text_matrix(c + 1, r, t_.tbl12_cells.at(r, c, shown_chiten));
            MSFlexGrid2.row(c + 1).col(r).cell_alignment(ui::grid_align::RightCenter);
        }
    MSFlexGrid2.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void MonthlyWindow::step_station(int by) {
    // With 3 stations a step forward from 3 stays at 3. The inner max keeps the upper bound from
    // falling below 1 when count is 0, as std::clamp requires.
    shown_chiten = std::clamp(shown_chiten + by, 1, std::max(1, t_.count));
    set_caption();
    data_output();
    if (shown_chiten == 1) {
        mnu_chiten_back.enabled(false);
        mnu_chiten_forward.enabled(t_.count > 1);
    } else {
        mnu_chiten_back.enabled(true);
        mnu_chiten_forward.enabled(shown_chiten != t_.count);
    }
}

void MonthlyWindow::mnu_clip_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    MSFlexGrid1.redraw(false);
    MSFlexGrid2.redraw(false);
    const std::string caption = lblchiten.caption();
    // Splits the caption of set_caption() at its blank, which works for three-digit numbers: "401
    // 稚内" gives 401, a tab and 稚内.
    std::string t = platform::text::left(caption, 3) + "\t" + platform::text::mid(caption, 5) + "\r\n";
    for (int i = 0; i < MSFlexGrid1.rows(); ++i) {
        for (int c = 0; c <= 24; ++c)
            t += (c ? "\t" : "") + MSFlexGrid1.text_matrix(i, c);
        // Starts at column 1 so that the month label is not repeated; a line holds 25 + 25 = 50
        // fields.
        for (int c = 1; c <= 25; ++c)
            t += "\t" + MSFlexGrid2.text_matrix(i, c);
        t += "\r\n";
    }
    MSFlexGrid1.redraw(true);
    MSFlexGrid2.redraw(true);
    app().clipboard_clear();
    app().clipboard_set_text(t);
    app().mouse_pointer(ui::pointer::Arrow);
    app().msgbox("クリップボードに出力しました");
}

// Needs station_step set beforehand and must run before table12_print(), which relies on the paper
// chosen here and on the page break at the end.
void MonthlyWindow::table11_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    pr.portrait_a4();
    pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(6.5);
    tbl11_kata_print(pr, st, {});
    for (int k = 1; k <= t_.count; ++k) {
        double Y = st.print_top + (k - 1) * station_step;
        // The block's heading names the chosen station, also when it has no 10-day/monthly file (key 0).
        int n = t_.sel_chiten_no[static_cast<std::size_t>(k)];
        pr.text_at(st.print_left + st.cm_twips * 0.5, Y - st.cm_twips * 0.2, "ＭＳ ゴシック", 9, std::to_string(n));
        pr.text_at(st.print_left + st.cm_twips * 1.2, Y - st.cm_twips * 0.2, 9, st.chiten_names.name(n));
        pr->font_size(6.5);
        for (int m = 1; m <= 13; ++m) {
            pr->font_name("ＭＳ 明朝");
            // The year's line is block_line(13) = 15, so it lies 3.15 cm below Y and stays within
            // a step of 4 cm.
            double y = Y + st.cm_twips * 0.21 * block_line(m);
            for (int j = 1; j <= 25; ++j)
                pr.text_at(st.print_left + st.cm_twips * tbl11_x(j), y, 6.5, t_.tbl11_cells.at(j, m, k));
        }
    }
    // With one or two stations the page stays open, and table 12 follows lower on the same sheet.
    if (t_.count > 2)
        pr->new_page();
}

void MonthlyWindow::table12_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(6.5);
    // Counted in station blocks, matching the page break above. With two stations table 11 uses
    // blocks 0 and 1, and table 12 starts at block 3, 3 * 4.4 = 13.2 cm down.
    int b0 = t_.count > 2 ? 0 : 3;
    tbl12_kata_print(pr, st, {}, st.kata_top + b0 * station_step);
    for (int k = 1; k <= t_.count; ++k) {
        double Y = st.print_top + (b0 + k - 1) * station_step;
        int n = t_.sel_chiten_no[static_cast<std::size_t>(k)];
        pr.text_at(st.print_left + st.cm_twips * 0.5, Y - st.cm_twips * 0.15, "ＭＳ ゴシック", 9, std::to_string(n));
        pr.text_at(st.print_left + st.cm_twips * 1.2, Y - st.cm_twips * 0.15, 9, st.chiten_names.name(n));
        for (int m = 1; m <= 13; ++m) {
            pr->font_name("ＭＳ 明朝");
            double y = Y + st.cm_twips * 0.21 * block_line(m);
            for (int j = 1; j <= 26; ++j)
                pr.text_at(st.print_left + st.cm_twips * tbl12_x(j), y, 6.5, t_.tbl12_cells.at(j, m, k));
        }
    }
}

void MonthlyWindow::mnu_print_Click() {
    // Set before print_run because both drawing methods space their blocks by it; six stations at
    // 4 cm take 24 cm.
    station_step = p_.st.cm_twips * (t_.count > 2 ? 4 : 4.4);
    print_run(p_, "印刷を開始してよろしいですか？", t_.count < 1, [this](const shared::print::PrintSurface& pr) {
        table11_print(pr);
        table12_print(pr);
        return pr.finish();
    });
}

void MonthlyWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    // Releases the cell tables now, as the window object itself stays for a later open().
    t_ = ChosenTables{};
    p_.frmedit.table_closed(p_.frmedit.Option1);
    app().mouse_pointer(ui::pointer::Arrow);
    p_.frmedit.map_off();
    unload();
}

} // namespace tablebook
