/*
 * Shows the first-ranked values of the chosen station, item and hour, one row per pressure level
 * and one column per month. Loading the window reads the rank file into the program's shared
 * state, and whether any line was found decides between the grid and a no-data label. The grid is
 * then sized and filled from that state. A click on a month heading stores the month there and
 * brings up the ten-ranks window, while printing works from the grid's own texts.
 */
#include "apps/zaviderezu/rank_window.h"

#include "apps/zaviderezu/program.h"
#include "apps/zaviderezu/rank_sheet.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace zaviderezu {

namespace ui = platform::ui;

// All sizes are in twips. A screen of 12000 by 9000 is not wide: the grid gets 11400 by 7200, u is
// 2850 and s * u is 2137.5, so col0 is 1337.5 rounded to 1338, value_col 2938 and a row 0.75 * 360
// = 270. The 26 rows then take 7020 of the 7200.
RankGridFrame rank_grid_frame(int screen_width, int screen_height) {
    RankGridFrame f{};
    bool wide = screen_width > 14000;
    double s = wide ? 1.0 : 0.75;
    f.font_size = wide ? 10.5 : 10;
    f.width = screen_width - 600;
    f.height = screen_height - 1800;
    double u = wide ? f.width / 7.0 : f.width / 4.0;
    double h = wide ? f.height / 27.0 : f.height / 20.0;
    // Whole twips, halves to the even neighbour.
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    f.col0 = round(s * u - 800);
    f.col1 = round(s * u + 500);
    f.value_col = round(s * u + 800);
    f.row = round(s * h);
    return f;
}

RankWindow::RankWindow(ui::App& app, Zaviderezu& p) : Form(app, "Form4"), p_(p) {
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
    // Written this->app() because the constructor's parameter of the same name hides the member
    // function.
    mnu_end.on_click = [this] { this->app().end(); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_clip.on_click = [this] {
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(),
                          {",", "クリップボードに貼りつけました"});
    };
    mnu_close.on_click = [this] {
        // The bar belongs to the start window and keeps the value the last read left, so it is
        // emptied on the way back.
        p_.frmedit.prgbar1.value(0);
        unload();
    };
}

void RankWindow::design() {
    caption("").move(0, 0, 11880, 8400);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).back_color(0x00C0C0C0);
    window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11175, 440).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lbltitle.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 18);
    lblmsg2.move(5880, 600, 3975, 255).fore_color(0x00C00000).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    lblmsg2.caption("月をクリックすると、順位表示に変わります");
    // The two lines form a pointer from the hint text to the right and down to the grid's top edge
    // at 840, where the month headings are.
    Line2.line(9840, 720, 10560, 720).border_color(0x00C00000).border_width(2);
    Line1.line(10560, 720, 10560, 840).border_color(0x00C00000).border_width(2);
    MSFlexGrid1.move(240, 840, 11175, 6735);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2).back_color_fixed(0x00F0D0A0);
    MSFlexGrid1.font("ＭＳ ゴシック", 10.5);
    Label1.move(240, 1200, 9975, 495).fore_color(0x000000C0).back_style(0).font("ＭＳ Ｐゴシック", 18);
    Label1.caption("指定された地点、要素、観測時間帯のデータはありませんでした。");
    mnu_end.caption("プログラムの終了");
    mnu_print.caption("印刷");
    mnu_clip.caption("クリップボードに貼りつけ(コンマ区切り)");
    mnu_close.caption("戻る");
}

void RankWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    lbltitle.caption(st.sel_chiten_name + "  " + st.komoku_name + "極値(" + st.sel_hour + ")");
    // The read must come first: it sets rank_found, on which all the visibility below depends.
    read_ruror();
    bool found = st.rank.rank_found == 1;
    MSFlexGrid1.visible(found);
    lblmsg2.visible(found);
    Line1.visible(found);
    Line2.visible(found);
    Label1.visible(!found);
    mnu_print.enabled(found);
    mnu_clip.enabled(found);
    if (found) {
        // Sizing precedes filling, since top_output writes to cells up to row 25 and column 14.
        grid_make();
        top_output();
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void RankWindow::read_ruror() {
    State& st = p_.st;
    st.work_path = p_.rank_path(st.rank_file_name);
    ui::ProgressBar& bar = p_.frmedit.prgbar1;
    // The same top value as the progress range that read_rank_file reports.
    bar.max(991);
    RankSelection sel;
    sel.station = st.sel_chiten_index;
    sel.item = st.komoku_code;
    // The hour is the caption of the chosen option, so "09h" gives "09" and then 9.
    sel.hour = platform::text::val_integer<int>(platform::text::left(st.sel_hour, 2));
    std::uint64_t length = 0;
    RankReadResult r = read_rank_file(
        st.work_path, sel, st.rank, [&bar](int v) { bar.value(v); }, &length);
    if (r == RankReadResult::no_text) {
        // What the file's lines gave is shown: the message only names the file.
        app().msgbox(rank_read_message(r, st.work_path, length), ui::mb::Exclamation, "注意");
    } else if (r != RankReadResult::ok) {
        // The table stays empty, so the window shows its no-data label below the message.
        st.rank.clear();
        app().msgbox(rank_read_message(r, st.work_path, length), ui::mb::Exclamation, "注意");
    }
}

void RankWindow::grid_make() {
    ui::Grid& g = MSFlexGrid1;
    g.cols(15).rows(26);
    RankGridFrame f = rank_grid_frame(app().screen_width(), app().screen_height());
    g.font_size(f.font_size);
    g.width(f.width).height(f.height);
    g.col_width(0, f.col0).col_width(1, f.col1);
    // The value columns together are wider than the grid, so it scrolls sideways; the level and
    // period columns are fixed and stay in view.
    for (int c = 2; c <= 14; ++c)
        g.col_width(c, f.value_col);
    for (int r = 0; r <= 25; ++r)
        g.row_height(r, f.row);
}

namespace {
void set_cell(ui::Grid& g, int r, int c, std::string t, int align) {
    // The current cell is set first because alignment and text then apply to it.
    g.row(r).col(c);
    g.cell_alignment(align);
    g.text(std::move(t));
}
} // namespace

void RankWindow::top_output() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    set_cell(g, 0, 0, "指定気圧面", ui::grid_align::CenterCenter);
    set_cell(g, 0, 1, "統計期間", ui::grid_align::CenterCenter);
    set_cell(g, 0, 2, "全年", ui::grid_align::CenterCenter);
    for (int c = 3; c <= 14; ++c)
        set_cell(g, 0, c, std::to_string(c - 2) + "月", ui::grid_align::CenterCenter);
    for (int r = 1; r <= 25; ++r) {
        // Levels run upwards on the screen: row 1 shows level 25 (5 hPa) and row 25 level 1 (1000
        // hPa).
        int v = 26 - r;
        set_cell(g, r, 0, std::to_string(kLevelTable[static_cast<std::size_t>(v)]) + "hPa",
                 ui::grid_align::CenterCenter);
        // The period shown is that of the whole-year entry, index 13, for the whole row; a month's
        // own period does not appear here.
        set_cell(g, r, 1, st.rank.rank_period[13][static_cast<std::size_t>(v)], ui::grid_align::CenterCenter);
        set_cell(g, r, 2, rank_cell_text(st.rank, st.komoku_code, 13, v, 1), ui::grid_align::RightCenter);
        for (int c = 3; c <= 14; ++c)
            set_cell(g, r, c, rank_cell_text(st.rank, st.komoku_code, c - 2, v, 1),
                     ui::grid_align::RightCenter);
    }
    g.redraw(true);
}

void RankWindow::MSFlexGrid1_Click() {
    ui::Grid& g = MSFlexGrid1;
    int r = g.mouse_row(), c = g.mouse_col();
    if (r == 0 && c >= 2 && c <= 14) {
        // Undoes the column layout of top_output: column 2 is the whole year, month 13, and column
        // 9 is month 7. The month is stored before the other window is filled or shown, as it is
        // passed only through the state.
        p_.st.sel_month = c == 2 ? 13 : c - 2;
        // An open ten-ranks window is filled again for the month now clicked.
        if (p_.Form5.loaded()) {
            p_.Form5.rank10_output();
            p_.Form5.zorder(0);
        }
        p_.Form5.show();
        return;
    }
    // Reached from any data row and from the headings of the level and period columns.
    app().msgbox("月をクリックしてください。");
}

void RankWindow::data_print() {
    // The plan names grid columns 0 to 14, so it has to change together with the columns laid out
    // in grid_make and top_output.
    print_rank_sheet(app(), MSFlexGrid1, lbltitle.caption(), first_rank_plan());
}

} // namespace zaviderezu
