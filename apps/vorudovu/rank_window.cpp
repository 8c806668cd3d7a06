/*
 * Shows one item's ten ranks for a single station, month by month and for the whole year, and
 * prints them on one sheet. Nothing is read from disk here: the cells come from the station table
 * in Form2, and the shared state supplies the item and the station's place, so both must be set
 * before the window loads. Loading fills the grid, and printing takes its text back from that
 * grid.
 */
#include "apps/vorudovu/rank_window.h"

#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/program.h"
#include "apps/vorudovu/sheet.h"

#include <cmath>

namespace vorudovu {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
constexpr int kCentre = 4, kLeft = 1, kRight = 7;
constexpr ui::Color kFixed = 12644573;

int twips(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

RankWindow::RankWindow(ui::App& app, Vorudovu& p) : Form(app, "Form4"), p_(p) {
    // The constructor's parameter hides the member function app(), so the handler has to go
    // through this->.
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_close.on_click = [this] { unload(); };
}

void RankWindow::design() {
    caption("極値・順位表(Form4)").move(0, 0, 11670, 7800).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11055, 495).fore_color(ui::rgb(0, 128, 0)).back_color(ui::rgb(192, 192, 192));
    lbltitle.font("ＭＳ Ｐゴシック", 18);
    MSFlexGrid1.move(240, 840, 11175, 6735).font("ＭＳ Ｐゴシック", 9.75);
    // The heading row, month and period stay in view while the ranks scroll.
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボード貼りつけ(タブ区切)").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる");
}

void RankWindow::on_load() {
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    // Must precede the fill, which sizes the grid's columns by this count.
    p_.st.rank_count = 10;
    chiten_output();
    app().mouse_pointer(ui::pointer::Arrow);
}

void RankWindow::chiten_output() {
    State& st = p_.st;
    // The cells of the station table this window was opened from.
    const StationRanks& table = p_.Form2.rank_table;
    ui::Grid& g = MSFlexGrid1;
    const int item = st.komoku_code, ranks = st.rank_count;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.rows(14).cols(2 + ranks).back_color_fixed(kFixed);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    // The move comes first because the column and row units below are fractions of the grid's new
    // width and height.
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2000);
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), v = g.height() / (sc.wide ? 25.0 : 15.0);
    const double f = sc.scale;
    // Item 1 gets the widest rank columns; its fields hold a direction and a speed.
    const int e = item == 1 ? 1200 : item == 5 ? 750 : 600;
    g.col_width(0, twips(f * u - 900));
    g.col_width(1, twips(f * u - 500));
    for (int c = 2; c < 2 + ranks; ++c)
        g.col_width(c, twips(f * u + e));
    for (int r = 0; r < 14; ++r)
        g.row_height(r, twips(f * v));
    g.clear();
    g.redraw(false);
    // The position is 1-based; one outside the list leaves the station out of the title.
    const int pos = st.sel_chiten_pos;
    const std::vector<std::string>& stations = p_.Form2.stations;
    const std::string entry = pos >= 1 && pos <= static_cast<int>(stations.size())
                                  ? stations[static_cast<std::size_t>(pos - 1)]
                                  : std::string();
    lbltitle.caption(entry + "  " + item_name(st.tables, item) + "   (" + std::to_string(ranks) + "位まで)");
    // Row and column are set first because the text and alignment go to the current cell.
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, "月", kCentre);
    put(0, 1, "統計期間", kCentre);
    static constexpr const char* kHeads[] = {"第１位", "第２位", "第３位", "第４位", "第５位",
                                             "第６位", "第７位", "第８位", "第９位", "第10位"};
    // Rank r sits in column r + 1, after month and period; the bound of 10 keeps the index inside
    // kHeads.
    for (int r = 1; r <= ranks && r <= 10; ++r)
        put(0, r + 1, kHeads[r - 1], kCentre);
    // Items 21 to 27 show their period only in the whole-year row, month 13.
    const bool annual = item >= 21 && item <= 27;
    for (int m = 1; m <= 13; ++m) {
        put(m, 0, m == 13 ? std::string("全年") : (m < 10 ? " " : "") + std::to_string(m) + "月", kRight);
        put(m, 1, annual && m < 13 ? std::string() : period_text(table.at(item, m, 0)), kLeft);
        for (int r = 1; r <= ranks && r <= 10; ++r)
            put(m, r + 1, rank_cell(CellTable::ten_rank, item, table.at(item, m, r)), kRight);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void RankWindow::data_print() {
    print_one_sheet(app(), MSFlexGrid1, kOneSheetQuestion, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double L = 1.8, T = 2.5, pitch = 0.5;
        // Column edges in centimetres from the left margin, as running sums: 0, 0.9, 2.8, 7.2 and
        // so on to 24.8.
        float b[8];
        b[0] = 0;
        const float widths[] = {0.9f, 1.9f, 4.4f, 4.4f, 4.4f, 4.4f, 4.4f};
        for (int j = 1; j < 8; ++j)
            b[j] = b[j - 1] + widths[j - 1];
        struct Table {
            double top;
            int cols[7];
        };
        // Ranks 1-5 go in the upper table and 6-10 in the lower, both repeating month and period.
        // Fourteen rows of 0.5 make 7 cm, so the 9 cm step leaves 2 cm between them.
        const Table tables[] = {{T, {0, 1, 2, 3, 4, 5, 6}}, {T + 9.0, {0, 1, 7, 8, 9, 10, 11}}};
        const double right = L + b[7];
        const int last = g.rows() - 1;
        int n = 0;
        for (int r = 1; r <= last; ++r) {
            ++n;
            if (n == 1) {
                text_cm(pr, L + 7.5, T - 1.0, "ＭＳ ゴシック", 13, lbltitle.caption());
                for (const Table& t : tables) {
                    rule_cm(pr, L, t.top, right, t.top);
                    rule_cm(pr, L, t.top + pitch, right, t.top + pitch);
                    for (int j = 0; j < 7; ++j) {
                        const double hx = j < 2 ? 0.3 : 1.7;
                        text_cm(pr, L + b[j] + hx, t.top + 0.1, "ＭＳ ゴシック", 9, cell_text(g, 0, t.cols[j]));
                    }
                }
            }
            for (const Table& t : tables) {
                for (int j = 0; j < 7; ++j) {
                    const int c = t.cols[j];
                    const bool rank = c >= 2;
                    std::string s = cell_text(g, r, c);
                    // Padding to a fixed field aligns the ranks on the right in the fixed-pitch
                    // face.
                    if (rank)
                        s = print::right_in_field(s, 25);
                    text_cm(pr, L + b[j] + 0.1, t.top + pitch * n + 0.1, rank ? "ＭＳ 明朝" : "ＭＳ ゴシック", 9, s);
                }
                // These strokes span the band above the current row: row 1 draws the heading's
                // sides, row 2 those of row 1.
                for (int j = 0; j <= 7; ++j)
                    rule_cm(pr, L + b[j], t.top + pitch * (n - 1), L + b[j], t.top + pitch * n);
            }
            for (const Table& t : tables) {
                // Separates December from the whole year: at row 12 the rule falls 6.5 cm below
                // the table's top.
                if (r == last - 1)
                    rule_cm(pr, L, t.top + pitch * (n + 1), right, t.top + pitch * (n + 1));
                // No later row draws the last row's sides, so they are added here with the bottom
                // rule at 7 cm.
                if (r == last) {
                    rule_cm(pr, L, t.top + pitch * (n + 1), right, t.top + pitch * (n + 1));
                    for (int j = 0; j <= 7; ++j)
                        rule_cm(pr, L + b[j], t.top + pitch * n, L + b[j], t.top + pitch * (n + 1));
                }
            }
        }
    });
}

} // namespace vorudovu
