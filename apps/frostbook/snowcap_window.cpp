/*
 * Fills one grid with snow-cap dates in four layouts chosen by `display_kind`, and prints or
 * copies what the grid holds. Loading reads the files into `tables`, then `yama_output` sizes the
 * grid, writes its cells and notes in `setsudan_flag` whether a date carries a break mark. The
 * print methods take their texts from the grid and the title label, not from `tables`, so the
 * sheets follow what is on show.
 */
#include "apps/frostbook/snowcap_window.h"

#include "apps/frostbook/program.h"
#include "apps/frostbook/sheets.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace frostbook {

namespace ui = platform::ui;
namespace text = platform::text;

// The last digit of `v` selects the text and the rest is month and day: 10058 has remark 8 and n =
// 1005, so it gives "10/ 5 ", or "10/ 5*" when `b` is not 0. Remarks 1 and 6 give a mark without a
// date, and any remark besides these three gives an empty text. `yama_output` looks for the
// closing `*`, so it must stay the last character.
std::string cap_cell(int v, int b) {
    // Adding 10 and taking the remainder again keeps the digit within 0 to 9 for a negative `v`:
    // -3 gives 7.
    int r = ((v % 10) + 10) % 10, n = v / 10;
    if (r == 1)
        return "×  ";
    if (r == 6)
        return "－  ";
    if (r != 8)
        return "";
    int month = n / 100, day = n % 100;
    return std::to_string(month) + (day < 10 ? "/ " : "/") + std::to_string(day) + (b != 0 ? "*" : " ");
}

std::string cap_earliest(const std::string& s) {
    return date_text(s);
}

SnowCapWindow::SnowCapWindow(ui::App& app, Frostbook& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_yamachange.on_click = [this] {
        p_.frmchiten.show();
        unload();
    };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void SnowCapWindow::design() {
    caption("データ表示").move(0, 0, 11880, 8595).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 9135, 495).alignment(ui::align::Center).back_color(0x00008000).border_style(1);
    lbltitle.fore_color(0x00FFFFFF).font("ＭＳ Ｐ明朝", 20.25, true);
    Label1.move(9360, 120, 1935, 495).caption("＊印は累年統計が切断     となっている値").word_wrap(true);
    Label1.back_color(0x000000C0).fore_color(0x00FFFFFF).border_style(1).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.move(240, 720, 11295, 7215);
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_print.caption("印刷");
    mnu_yamachange.caption("山岳変更");
    mnu_close.caption("閉じる");
}

void SnowCapWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The flag and the note are reset before the table is filled, because `yama_output` only ever
    // raises the flag.
    st.setsudan_flag = 0;
    Label1.visible(false);
    mnu_yamachange.enabled(st.display_kind == 1);
    if (st.display_kind >= 1 && st.display_kind <= 4) {
        yama_data_read();
        yama_output();
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void SnowCapWindow::yama_data_read() {
    State& st = p_.st;
    // The qualified name is needed: inside the class the plain one finds this method, not the free
    // function.
    int skipped = frostbook::yama_data_read(*tables, st.data_path, st.display_kind, st.yama_no);
    if (skipped > 0)
        app().msgbox("ファイル(" + st.data_file + ")の" + std::to_string(kMaxCapPairs) +
                         "組・寒候年1951～2010を超える" + std::to_string(skipped) + "件を読み飛ばしました。",
                     ui::mb::Exclamation, "注意");
}

// Takes a table column from 1 to `yama_count`, not a station code.
std::string SnowCapWindow::office_name(int j) const {
    const State& st = p_.st;
    int code = tables->col_station[static_cast<std::size_t>(j)];
    std::string name = index_name(st, code);
    // An office the index lacks is named by its bare code.
    return name.empty() ? std::to_string(code) : clean_name(name);
}

// Kinds 1 and 2 put the offices or pairs across and the seasons down; kinds 3 and 4 give each pair
// a row of its own. The tables must have been read before, since `yama_count` sets the size of the
// grid.
void SnowCapWindow::yama_output() {
    State& st = p_.st;
    SnowCapTables& t = *tables;
    ui::Grid& g = MSFlexGrid1;
    const int kind = st.display_kind, n = t.yama_count;
    const int Y = std::clamp(st.max_year, 1961, kLastSeason);
    const int fixed = kind == 1 ? 2 : kind == 2 ? 4 : 1;
    // Kinds 1 and 2 need the heading rows, one row for each season from 1961 to `Y` and the
    // closing row of earliest dates. With `Y` = 2008, kind 1 takes 2 + 48 + 1 = 51 rows and kind 2
    // takes 4 + 48 + 1 = 53. A change to `fixed` must be carried over into these formulas.
    const int rows = kind == 1 ? Y - 1957 : kind == 2 ? Y - 1955 : n + 1;
    const int cols = kind <= 2 ? n + 1 : kind == 3 ? 5 : 4;
    // The fixed counts drop to 0 first, so that those of a former layout cannot clash with a
    // smaller new size.
    g.fixed_rows(0).fixed_cols(0);
    // The lower bounds leave one row and one column beside the headings when no column was read.
    g.rows(std::max(rows, fixed + 1)).cols(std::max(cols, 2)).fixed_rows(fixed).fixed_cols(1);
    app().mouse_pointer(ui::pointer::Hourglass);
    g.back_color_fixed(0x00F0D5D5);
    ScreenRule r = screen_rule(app().screen_width());
    g.font_size(r.font);
    g.width(app().screen_width() - 500).height(app().screen_height() - 1800);
    // Cell sizes are shares of the grid's own size, so they can only be worked out after the width
    // and height are set. A wide grid of 11000 gives u = 1000; with `r.f` = 1 the first column
    // takes 1400 and, for kind 1, the others 1150.
    double u = g.width() / (r.wide ? 11.0 : 7.0), h = g.height() / (r.wide ? 30.0 : 18.0);
    const int add = kind <= 2 ? 150 : kind == 3 ? 250 : 300;
    for (int c = 0; c < g.cols(); ++c)
        g.col_width(c, static_cast<int>(std::lround(r.f * u + (c == 0 ? 400 : add))));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(std::lround(r.f * h)));
    g.clear();
    g.redraw(false);
    // Kind 4 indexes the year tables with `sel`, so it has to stay within their seasons.
    const int sel = std::clamp(st.sel_year, kFirstSeason, kLastSeason);
    lbltitle.caption(kind == 1   ? t.yama_name + "(" + t.yama_kana + ")"
                     : kind == 2 ? st.komoku_name
                     : kind == 3 ? std::string("初冠雪の最早(統計開始から)")
                                 : "初冠雪(" + std::to_string(st.sel_year) + "寒候年)");
    // Writing moves the grid's current cell, so the last cell written stays current afterwards.
    auto put = [&](int row, int col, const std::string& s, int align) {
        g.row(row).col(col).text(s).cell_alignment(align);
    };
    const int C = ui::grid_align::CenterCenter, R = ui::grid_align::RightCenter, L = ui::grid_align::LeftCenter;
    if (kind <= 2) {
        put(0, 0, "観測官署", C);
        if (kind == 2) {
            put(1, 0, "山岳名", C);
            put(2, 0, "カナ名", C);
        }
        put(fixed - 1, 0, "年＼統計開始", C);
        for (int j = 1; j <= n; ++j) {
            const std::size_t js = static_cast<std::size_t>(j);
            put(0, j, office_name(j), C);
            if (kind == 2) {
                put(1, j, t.col_yama_name[js], C);
                put(2, j, t.col_yama_kana[js], C);
            }
            put(fixed - 1, j, t.yama_start[js] + "寒候年", C);
        }
        for (int y = 1961; y <= Y; ++y) {
            // Season 1961 lands on the first row below the headings: row 2 for kind 1, row 4 for
            // kind 2.
            const int row = y - 1960 + fixed - 1;
            put(row, 0, std::to_string(y - 1) + "～" + std::to_string(y), C);
            for (int j = 1; j <= n; ++j) {
                std::string s = cap_cell(t.value(j, y), t.flag(j, y));
                if (!s.empty() && s.back() == '*')
                    st.setsudan_flag = 1;
                put(row, j, s, R);
            }
        }
        const int last = Y - 1960 + fixed;
        put(last, 0, "最早(開始～)", C);
        // The added blank takes the place that the break mark or its blank has at the end of the
        // dates above.
        for (int j = 1; j <= n; ++j)
            put(last, j, cap_earliest(t.yama_earliest[static_cast<std::size_t>(j)]) + " ", R);
    } else {
        put(0, 0, "山岳名", C);
        put(0, 1, "カナ名", C);
        put(0, 2, "観測官署", C);
        put(0, 3, kind == 3 ? "統計開始" : "初冠雪", C);
        if (kind == 3)
            put(0, 4, "最早(開始～)", C);
        for (int j = 1; j <= n; ++j) {
            const std::size_t js = static_cast<std::size_t>(j);
            put(j, 0, t.col_yama_name[js], L);
            put(j, 1, t.col_yama_kana[js], L);
            put(j, 2, office_name(j), L);
            if (kind == 3) {
                put(j, 3, t.yama_start[js] + "寒候年", C);
                put(j, 4, cap_earliest(t.yama_earliest[js]), R);
            } else {
                std::string s = cap_cell(t.value(j, sel), t.flag(j, sel));
                if (!s.empty() && s.back() == '*')
                    st.setsudan_flag = 1;
                put(j, 3, s, R);
            }
        }
    }
    Label1.visible(st.setsudan_flag == 1);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Kinds 1, 3 and 4 go straight to their sheet, while kind 2 opens the modal `Form4` first.
void SnowCapWindow::mnu_print_Click() {
    State& st = p_.st;
    st.print_target = 1;
    switch (st.display_kind) {
    case 1:
        yama_print();
        break;
    case 2:
        p_.Form4.show_modal();
        break;
    case 3:
        yama_kyoku_print();
        break;
    case 4:
        yama_nen_print();
        break;
    default:
        break;
    }
}

void SnowCapWindow::yama_print() {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    // The portrait sheet has room for the year column and five offices.
    const std::string lead = g.cols() > kMountainSheetColumns ? "６地点目以降は印刷されません。\r\n" : "";
    // The cells are read inside the callback, while the grid's redraw is off, because `grid_cells`
    // moves the current cell.
    print_course(app(), g, false, lead, [&](const Sheet& s) { mountain_sheet(s, grid_cells(g), title); });
}

void SnowCapWindow::block_print(const BlockSheet& d) {
    ui::Grid& g = MSFlexGrid1;
    const std::string title = lbltitle.caption();
    // Row 0 is the heading, so it is taken off before comparing with 3 * 34 = 102 pairs; the 103rd
    // pair is the first left out.
    const std::string lead = g.rows() - 1 > kBlockSheetPairs ? "103地点目以降は印刷されません。\r\n" : "";
    print_course(app(), g, true, lead, [&](const Sheet& s) { block_sheet(s, d, grid_cells(g), title); });
}

void SnowCapWindow::yama_kyoku_print() {
    block_print(kCapEarliestSheet);
}

void SnowCapWindow::yama_nen_print() {
    block_print(kCapYearSheet);
}

// Sets the menu's list to the entry matching the kind being closed, or to no entry for kinds 2 and
// 3, before the window unloads.
void SnowCapWindow::mnu_close_Click() {
    State& st = p_.st;
    MenuWindow& m = p_.Form2;
    if (st.display_kind == 1)
        m.lstyoso.list_index(1);
    else if (st.display_kind == 4)
        m.lstyoso.list_index(st.komoku_code == 10 ? 1 : 0);
    else
        m.lstyoso.list_index(-1);
    m.show_map(false);
    m.cmdstart.visible(false);
    unload();
}

} // namespace frostbook
