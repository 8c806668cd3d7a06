/*
 * Shows the ten ranks of one chosen item, place and month in a grid, with a row for each of 25
 * pressure levels. Loading sizes the grid and then fills it from the program's shared State, so
 * the selection and the rank table must be in place before the window loads. No file is read here.
 * Copying and printing take the grid and title as they stand when the menu is clicked.
 */
#include "apps/zaviderezu/month_rank_window.h"

#include "apps/zaviderezu/program.h"
#include "apps/zaviderezu/rank_sheet.h"
#include "shared/windows/grid_copy.h"

namespace zaviderezu {

namespace ui = platform::ui;

MonthRankWindow::MonthRankWindow(ui::App& app, Zaviderezu& p) : Form(app, "Form5"), p_(p) {
    mnu_clip.on_click = [this] {
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), {",", "クリップボードに貼りつけました"});
    };
    mnu_print.on_click = [this] { rankdata_print(); };
    mnu_close.on_click = [this] { unload(); };
}

void MonthRankWindow::design() {
    caption("Form5").move(150, 840, 11640, 7710);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11175, 435).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 18);
    MSFlexGrid1.move(240, 840, 11175, 6735);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2).back_color_fixed(0x00CCFFCC);
    MSFlexGrid1.font("ＭＳ ゴシック", 9);
    mnu_clip.caption("クリップボードに貼りつけ(コンマ区切り)");
    mnu_print.caption("印刷");
    mnu_close.caption("戻る");
}

void MonthRankWindow::on_load() {
    center_on_screen();
    rank_grid_make();
    rank10_output();
}

void MonthRankWindow::rank_grid_make() {
    ui::Grid& g = MSFlexGrid1;
    // One heading row plus 25 levels, and two fixed columns (level, period) plus ten ranks.
    g.cols(12).rows(26);
    RankGridFrame f = rank_grid_frame(app().screen_width(), app().screen_height());
    // Replaces the font size and grid size given in design() with ones worked out from the screen.
    g.font_size(f.font_size);
    g.width(f.width).height(f.height);
    g.col_width(0, f.col0).col_width(1, f.col1);
    for (int c = 2; c <= 11; ++c)
        g.col_width(c, f.value_col);
    for (int r = 0; r <= 25; ++r)
        g.row_height(r, f.row);
}

void MonthRankWindow::rank10_output() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    lbltitle.font_size(17);
    // Month 13 is the whole year and gives "年の"; month 7 gives "7月の".
    std::string when = st.sel_month == 13 ? std::string("年の") : std::to_string(st.sel_month) + "月の";
    lbltitle.caption(st.sel_chiten_name + "  " + when + st.komoku_name + "極値・順位(" + st.sel_hour + ")");
    // row and col pick the current cell and the next two calls act on it, so the position has to
    // be set first.
    auto set = [&g](int r, int c, std::string t, int align) {
        g.row(r).col(c);
        g.cell_alignment(align);
        g.text(std::move(t));
    };
    set(0, 0, "指定気圧面", ui::grid_align::CenterCenter);
    set(0, 1, "統計期間", ui::grid_align::CenterCenter);
    for (int k = 1; k <= kRanks; ++k)
        set(0, k + 1, std::to_string(k) + "位", ui::grid_align::CenterCenter);
    int m = st.sel_month;
    for (int r = 1; r <= 25; ++r) {
        // Rows run against the table's order: row 1 shows level index 25, row 25 shows index 1.
        int v = 26 - r;
        set(r, 0, std::to_string(kLevelTable[static_cast<std::size_t>(v)]) + "hPa", ui::grid_align::CenterCenter);
        // A month outside 1 to kMonths, such as State's initial 0, gives a blank period instead of
        // indexing the table; rank_cell_text makes the same check for the rank cells.
        std::string period = m >= 1 && m <= kMonths ? st.rank.rank_period[static_cast<std::size_t>(m)]
                                                                        [static_cast<std::size_t>(v)]
                                                    : std::string();
        set(r, 1, period, ui::grid_align::CenterCenter);
        for (int k = 1; k <= kRanks; ++k)
            set(r, k + 1, rank_cell_text(st.rank, st.komoku_code, m, v, k), ui::grid_align::RightCenter);
    }
    g.redraw(true);
}

void MonthRankWindow::rankdata_print() {
    print_rank_sheet(app(), MSFlexGrid1, lbltitle.caption(), ten_rank_plan());
}

} // namespace zaviderezu
