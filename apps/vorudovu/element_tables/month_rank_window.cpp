/*
 * Shows the ten ranks of one item in one month for the stations of the element table. It reads no
 * file: the cells, item, stations and area title come from Form5 by reference, and the month from
 * the shared state, where Form5's heading click puts it. Form5 therefore has to be loaded first,
 * and its cells must stay unchanged while this window draws.
 */
#include "apps/vorudovu/element_tables/month_rank_window.h"

#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/element_tables/tables.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"

#include <cmath>

namespace vorudovu {

namespace ui = platform::ui;

namespace {
constexpr int kCentre = 4, kLeft = 1, kRight = 7;

int twips(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

// Month 13 stands for the whole year; other numbers are written as they are, without a range
// check. The titles of Form7 use this too.
std::string month_text(int month) {
    return month == 13 ? std::string("全年") : std::to_string(month) + "月";
}

MonthRankWindow::MonthRankWindow(ui::App& app, Vorudovu& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { ask_station_rows(p_, 6, MSFlexGrid1); };
    mnu_close.on_click = [this] { unload(); };
}

void MonthRankWindow::design() {
    caption("極値順位表(Form6)").move(0, 0, 11670, 8250).window_state(ui::window_state::Maximized);
    back_color(ui::rgb(192, 192, 192));
    lbltitle.move(240, 120, 11055, 495).fore_color(ui::rgb(0, 128, 0)).back_color(ui::rgb(192, 192, 192));
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    lblchuui.move(240, 600, 10935, 375).fore_color(ui::rgb(192, 0, 0)).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 840, 11175, 7215);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる");
}

void MonthRankWindow::on_load() {
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    // Set before the drawing, which takes its number of rank columns from it.
    p_.st.rank_count = 10;
    month_juni_output();
    app().mouse_pointer(ui::pointer::Arrow);
    lblchuui.caption(kNote);
}

void MonthRankWindow::month_juni_output() {
    State& st = p_.st;
    // The cells and the item of the element table this window was opened from.
    const ElementRanks& table = p_.Form5.rank_table;
    // The cap keeps the rank within the ten headings of kHeads and the ten rank cells of each
    // station, whatever the shared count holds.
    const int item = p_.Form5.item, month = st.sel_month, ranks = std::min(st.rank_count, 10);
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    const std::vector<std::string>& stations = p_.Form5.stations;
    const int n = static_cast<int>(stations.size());
    // Ten ranks give 12 columns: station, period and the ranks from column 2 on.
    g.rows(n + 1).cols(2 + ranks);
    const GridUnits u = size_table_grid(app(), g);
    g.col_width(0, twips(u.scale * u.u + 1050));
    g.col_width(1, twips(u.scale * u.u - 500));
    for (int c = 2; c < 2 + ranks; ++c)
        g.col_width(c, twips(u.scale * u.u + 800));
    for (int r = 0; r <= n; ++r)
        g.row_height(r, twips(u.scale * u.v - 50));
    g.clear();
    g.redraw(false);
    put_cell(g, 0, 0, "地点番号・名", kCentre);
    put_cell(g, 0, 1, "統計期間", kCentre);
    static constexpr const char* kHeads[] = {"第１位", "第２位", "第３位", "第４位", "第５位",
                                             "第６位", "第７位", "第８位", "第９位", "第10位"};
    // Rank 1 stands in column 2 and takes heading 0, so the column is one ahead of the rank and
    // the heading one behind.
    for (int r = 1; r <= ranks; ++r)
        put_cell(g, 0, r + 1, kHeads[r - 1], kCentre);
    lbltitle.caption(p_.Form5.area_title + "  " + item_name(st.tables, item) + "の極値・順位表(" + month_text(month) + ")");
    for (int s = 1; s <= n; ++s) {
        put_cell(g, s, 0, stations[static_cast<std::size_t>(s - 1)], kLeft);
        // This is the period of the month on show, whereas the element table shows that of month
        // 13. Rank 0 starts with three digits and a blank, hence the start at 5.
        put_cell(g, s, 1, period_text(table.at(s, month, 0), 5, true), kLeft);
        for (int r = 1; r <= ranks; ++r)
            put_cell(g, s, r + 1, rank_cell(CellTable::month_rank, item, table.at(s, month, r)), kRight);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void MonthRankWindow::data_print() {
    // Built once and kept for later prints. It names grid columns up to 11, so it counts on the
    // ten ranks that on_load sets.
    static const RowSheetPlan plan = [] {
        RowSheetPlan p;
        p.L = 1.5, p.T = 1.6, p.pitch = 0.4, p.lower_offset = 9.0;
        p.b = boundaries({4.0, 1.7, 4.0, 4.0, 4.0, 4.0, 4.0});
        p.upper = {{0, 0, 1.0}, {1, 1, 0.3}};
        for (int c = 2; c <= 6; ++c)
            p.upper.push_back({c, c, 1.6});
        // The lower block repeats station and period, then sets ranks 6 to 10 under ranks 1 to 5:
        // column 7 goes to position 7 - 5 = 2 and column 11 to 6.
        p.lower = {{0, 0, 1.0}, {1, 1, 0.3}};
        for (int c = 7; c <= 11; ++c)
            p.lower.push_back({c, c - 5, c == 11 ? 1.45 : 1.6});
        // Both blocks end at position 6, so both values are 7.
        p.upper_last = 7, p.lower_last = 7;
        p.title_x = 7.5, p.title_y = -0.7, p.head_y = 0.05, p.cell_y = 0.05;
        p.size = 8.5, p.field = 24;
        p.question_head = "「Ａ４横」用紙  ";
        p.question_tail = " 枚  印刷されます。印刷を続けますか？";
        return p;
    }();
    const State& st = p_.st;
    // The rows printed follow the station choice held in the shared state, and the texts come from
    // the grid as it stands.
    print_station_rows(app(), MSFlexGrid1, lbltitle.caption(), plan, st.print_chiten_sel, st.print_chiten_count,
                       st.print_sheets);
}

} // namespace vorudovu
