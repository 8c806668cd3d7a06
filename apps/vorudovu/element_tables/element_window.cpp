/*
 * Shows one item's first-rank values by month for the stations of an area. Loading copies the
 * item, the stations and the area title from the shared state, reads the area's block into
 * rank_table and draws the grid from it. All ten ranks are kept although the grid shows only the
 * first, because a click on a month heading opens Form6, which reads these cells and this window's
 * item and stations directly. The cells therefore have to be filled before Form6 is shown.
 */
#include "apps/vorudovu/element_tables/element_window.h"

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

// These items have one value a year, so only the 全年 column is shown wide and reacts to a click.
bool annual(int item) {
    return item >= 21 && item <= 27;
}
} // namespace

const std::string& ElementRanks::at(int place, int month, int rank) const {
    static const std::string empty;
    // Each index is checked alone, because one that is too large could still fall inside the
    // vector, on another station's or month's cell.
    if (place < 0 || place >= kPlaces || month < 0 || month >= kMonths || rank < 0 || rank >= kRanks)
        return empty;
    // Rank runs fastest: place 1, month 13, rank 0 is (1 * 14 + 13) * 11 + 0 = 297. The same sum
    // is used in set.
    return cells_[static_cast<std::size_t>((place * kMonths + month) * kRanks + rank)];
}

void ElementRanks::set(int place, int month, int rank, std::string v) {
    if (place < 0 || place >= kPlaces || month < 0 || month >= kMonths || rank < 0 || rank >= kRanks)
        return;
    cells_[static_cast<std::size_t>((place * kMonths + month) * kRanks + rank)] = std::move(v);
}

void ElementRanks::clear() {
    for (auto& c : cells_)
        c.clear();
}

ElementWindow::ElementWindow(ui::App& app, Vorudovu& p) : Form(app, "Form5"), p_(p) {
    // The constructor's parameter hides the member function app(), hence the explicit this.
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { ask_station_rows(p_, 5, MSFlexGrid1); };
    mnu_end.on_click = [this] {
        p_.FrmEdit.cmdstart.visible(false);
        unload();
    };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void ElementWindow::design() {
    caption("極値表(Form5)").move(0, 0, 11745, 8250).window_state(ui::window_state::Maximized);
    back_color(ui::rgb(192, 192, 192));
    lbltitle.move(240, 120, 8895, 495).fore_color(ui::rgb(0, 128, 0)).back_color(ui::rgb(192, 192, 192));
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    lblchuui.move(360, 600, 8775, 375).caption("【注意】").fore_color(ui::rgb(192, 0, 0)).back_style(0);
    lblchuui.font("ＭＳ Ｐゴシック", 11.25);
    Label1.move(9120, 120, 2415, 735).caption("月をクリックすると、２位以下のデータが表示されます");
    Label1.fore_color(ui::rgb(255, 255, 255)).back_color(ui::rgb(0, 128, 0)).border_style(1).word_wrap(true);
    Label1.font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 840, 11175, 7215);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_end.caption("閉じる");
}

void ElementWindow::on_load() {
    center_on_screen();
    p_.Form3.show();
    p_.Form3.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The read comes before the drawing, which takes its row count, item and texts from what the
    // read stored.
    yosobetu_data_read();
    p_.Form3.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    yosobetu_data_output();
    lblchuui.caption(kNote);
    Label1.caption(annual(item) ? "全年をクリックすると、　　２位以下のデータが表示されます"
                                : "月・全年をクリックすると、２位以下のデータが表示されます");
}

void ElementWindow::yosobetu_data_read() {
    State& st = p_.st;
    shared::ProgressWindow& w = p_.Form3;
    item = st.komoku_code;
    stations = st.sel_chiten_list;
    area_title = st.area_title;
    w.prgbar1.max(static_cast<int>(stations.size()));
    // Cells without a record in the new block would otherwise keep their earlier values.
    rank_table.clear();
    w.lblmsg.caption(st.work_path + "を読み込み中です");
    w.lblmsg.refresh();
    const std::string error = read_area_block(
        st.work_path, st.region_offset, st.area_code, area_numbers(stations),
        [&](const NetworzenitRecord& r, int d) {
            // The progress moves for records of other items too, as it follows the station and not
            // the matches.
            w.prgbar1.value(d);
            if (r.item != item)
                return;
            char no[8];
            // Station 12005 gives "005". The fixed three digits and the blank put the period at
            // character 5, the start that both this window and Form6 pass to period_text.
            std::snprintf(no, sizeof no, "%03ld", r.station % 1000);
            rank_table.set(d, r.month, 0, std::string(no) + " " + r.period);
            for (int k = 1; k <= 10; ++k)
                rank_table.set(d, r.month, k, r.fields[static_cast<std::size_t>(k - 1)]);
        });
    // After a failed read the window still opens, with the cells filled up to then.
    if (!error.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(error, ui::mb::Exclamation);
    }
}

void ElementWindow::yosobetu_data_output() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    const int n = static_cast<int>(stations.size());
    // The 15 columns are the station, the period, the twelve months at 2 to 13 and the whole year
    // at 14.
    g.rows(n + 1).cols(15).back_color_fixed(ui::rgb(238, 224, 192));
    const GridUnits u = size_table_grid(app(), g);
    Label1.left(u.wide ? 12600 : 9240);
    g.col_width(0, twips(u.scale * u.u + 1050));
    g.col_width(1, twips(u.scale * u.u - 500));
    // For the yearly items the month columns shrink and the last one gets the room; otherwise all
    // thirteen are equally wide.
    for (int c = 2; c <= 14; ++c)
        g.col_width(c, twips(u.scale * u.u + (annual(item) ? (c == 14 ? 200 : -1200) : 800)));
    for (int r = 0; r <= n; ++r)
        g.row_height(r, twips(u.scale * u.v - 50));
    g.clear();
    g.redraw(false);
    lbltitle.caption(item_name(st.tables, item) + "  月別極値一覧  (" + area_title + ")");
    put_cell(g, 0, 0, "地点番号・名", kCentre);
    put_cell(g, 0, 1, "統計期間", kCentre);
    for (int m = 1; m <= 12; ++m)
        put_cell(g, 0, m + 1, std::to_string(m) + "月", kCentre);
    put_cell(g, 0, 14, "全年", kCentre);
    for (int s = 1; s <= n; ++s) {
        put_cell(g, s, 0, stations[static_cast<std::size_t>(s - 1)], kLeft);
        // The period is the whole year's record's.
        put_cell(g, s, 1, period_text(rank_table.at(s, 13, 0), 5, true), kLeft);
        // Month 13 is the whole year, so it lands in column 14 by the same m + 1 as the others.
        for (int m = 1; m <= 13; ++m)
            put_cell(g, s, m + 1, rank_cell(CellTable::element, item, rank_table.at(s, m, 1)), kRight);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void ElementWindow::MSFlexGrid1_Click() {
    const int r = MSFlexGrid1.mouse_row(), c = MSFlexGrid1.mouse_col();
    if (r != 0)
        return;
    const bool reacts = annual(item) ? c == 14 : (c >= 2 && c <= 14);
    if (!reacts)
        return;
    // Column 2 is month 1 and column 14 is month 13. The month is stored before the show because
    // Form6 reads it while drawing.
    p_.st.sel_month = c - 1;
    p_.Form6.show();
}

void ElementWindow::data_print() {
    // The plan is built on the first print and reused, as nothing in it depends on the data.
    static const RowSheetPlan plan = [] {
        RowSheetPlan p;
        p.L = 1.2, p.T = 1.7, p.pitch = 0.4, p.lower_offset = 9.0;
        p.b = boundaries({3.5, 1.5, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1, 3.1});
        p.upper = {{0, 0, 0.9}, {1, 1, 0.25}};
        for (int c = 2; c <= 8; ++c)
            p.upper.push_back({c, c, 1.3});
        p.lower = {{0, 0, 0.9}, {1, 1, 0.25}};
        // The lower block repeats the station and period columns and puts grid columns 9 to 14 at
        // positions 2 to 7: column 9, month 8, goes to 9 - 7 = 2.
        for (int c = 9; c <= 14; ++c)
            p.lower.push_back({c, c - 7, 1.3});
        // Each is one past the last position its block uses, 8 above and 7 below.
        p.upper_last = 9, p.lower_last = 8;
        p.title_x = 8.5, p.title_y = -0.6, p.head_y = 0.1, p.cell_y = 0.1;
        p.size = 7, p.field = 23;
        p.question_head = "「Ａ４ヨコ」用紙 ";
        p.question_tail = " 枚 印刷されます。印刷を続けますか？";
        return p;
    }();
    const State& st = p_.st;
    print_station_rows(app(), MSFlexGrid1, lbltitle.caption(), plan, st.print_chiten_sel, st.print_chiten_count,
                       st.print_sheets);
}

} // namespace vorudovu
