/*
 * Shows one month, or the whole year, of tables 11 and 12 for the stations in a grid, and copies
 * or prints the figures. open() takes over the finished cell tables, which the grid and the print
 * then read. The choice lives in the program's shared state as sel_month, 13 standing for the
 * year, and serves directly as the column number in both tables. A month click sets it, then
 * rebuilds the grid, fills it and renews the title. Printing bypasses the grid and places the
 * cells by centimetre offsets, one sheet per table for half of the stations.
 */
#include "apps/tablebook/allstation_window.h"

#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// The index of an entry is its grid column; table and row say where the data comes from. Columns 1
// to 24 are rows 2 to 25 of table 11 and columns 25 to 49 are rows 1 to 25 of table 12, so column
// 3 reads table 11, row 4. Moving an entry moves its heading, width and data together.
struct Col {
    const char* row0;
    const char* row1;
    int table; // 11 or 12
    int row;
    // Added after the screen scaling, so it is the same amount at any resolution: -100 narrows
    // columns with short content such as dates, 700 leaves room for long headings.
    int addend;
};
constexpr Col kCols[] = {
    {"", "地点＼要素", 0, 0, 400},
    {"気圧", "現地", 11, 2, 300},          {"", "海面", 11, 3, 300},            {"気温", "平均", 11, 4, 300},
    {"", "日最高の平均", 11, 5, 500},       {"", "日最低の平均", 11, 6, 500},     {"", "最高", 11, 7, 300},
    {"", "起日", 11, 8, -100},             {"", "最低", 11, 9, 300},            {"", "起日", 11, 10, -100},
    {"蒸気圧", "", 11, 11, 300},           {"相対湿度", "平均", 11, 12, 300},    {"", "最小", 11, 13, 300},
    {"", "起日", 11, 14, -100},            {"風速", "平均", 11, 15, 300},        {"", "最大", 11, 16, 300},
    {"", "風向", 11, 17, 300},             {"", "起日", 11, 18, -100},          {"", "最大瞬間", 11, 19, 300},
    {"", "風向", 11, 20, 300},             {"", "起日", 11, 21, -100},          {"最多風向", "", 11, 22, 300},
    {"雲量", "", 11, 23, 300},             {"蒸発量", "", 11, 24, 300},          {"全天日射量", "", 11, 25, 300},
    {"日照時間", "", 12, 1, 300},          {"日照率", "", 12, 2, 300},           {"降水量(mm)", "合計", 12, 3, 300},
    {"", "最大1時間", 12, 4, 300},         {"", "起日", 12, 5, -100},           {"", "最大日量", 12, 6, 300},
    {"", "起日", 12, 7, -100},             {"最深積雪", "", 12, 8, 300},         {"", "起日", 12, 9, -100},
    {"降雪の深さ合計", "", 12, 10, 700},   {"日数", "雲量1.5未満", 12, 11, 700}, {"", "雲量8.5以上", 12, 12, 700},
    {"", "不照", 12, 13, -100},            {"", "雪", 12, 14, -100},            {"", "霧", 12, 15, -100},
    {"", "雷", 12, 16, -100},              {"", "降水量0.5㎜以上", 12, 17, 700}, {"", "降水量1㎜以上", 12, 18, 700},
    {"", "降水量10㎜以上", 12, 19, 700},   {"", "降水量30㎜以上", 12, 20, 700},  {"", "積雪0cm以上", 12, 21, 700},
    {"", "積雪10cm以上", 12, 22, 700},     {"", "積雪20cm以上", 12, 23, 700},    {"", "積雪50cm以上", 12, 24, 700},
    {"", "積雪100cm以上", 12, 25, 700},
};
// grid_make and data_output use a literal 50 for the columns, so a change in the number of entries
// has to be made there too.
static_assert(sizeof(kCols) / sizeof(kCols[0]) == 50);

// Centimetres right of print_left, indexed by the row of table 11. Printing starts at index 2
// because row 1 holds the month heading, not a value.
constexpr double kX11[] = {0, 0, 0.9, 1.8, 2.8, 3.6, 4.4, 5.3, 6.1, 6.57, 7.35, 7.9, 8.7, 9.3,
                           9.85, 10.3, 11.1, 11.71, 12.3, 12.8, 13.5, 14, 14.5, 15.15, 15.7, 16.7};
// The same for table 12, where values start at row 1. Index 26 is the place of the station name,
// which closes the line on this sheet.
constexpr double kX12[] = {0, 0.3, 1.3, 2.1, 3, 3.8, 4.3, 5.2, 5.7, 6.35, 6.9, 7.6, 8.3, 8.9,
                           9.5, 10.1, 10.7, 11.3, 11.85, 12.4, 13.05, 13.6, 14.2, 14.7, 15.3, 15.9, 16.55};
// The empty first entry lets the month number index the captions directly; 13 is the year.
constexpr const char* kMonthMenus[] = {"",    "１月", "２月", "３月", "４月", "５月", "６月",
                                       "７月", "８月", "９月", "10月", "11月", "12月", "年"};
} // namespace

// With 50 stations part 1 gives 1 to 50 and part 2 gives 81 to 50, which is empty. With no
// stations part 1 gives 1 to 0, so a loop from first to last does nothing.
std::pair<int, int> half_range(int part, int count) {
    return part == 1 ? std::pair{1, std::min(80, count)} : std::pair{81, count};
}

// Position 81 starts again at the top because of the modulo. The integer division adds one extra
// step after each five lines: with step 0.25, position 5 lies at 1.0 cm, position 6 at 1.5 cm and
// position 80 at 23.5 cm.
double group_line_y(int k, double step, double cm) {
    int r = (k - 1) % 80;
    return cm * (step * r + step * (r / 5));
}

AllStationWindow::AllStationWindow(ui::App& app, Tablebook& p) : Form(app, "Form17"), p_(p) {
    for (int m = 1; m <= 13; ++m) {
        // Slot 0 of both arrays stays null, so loops over them must start at 1.
        mnu_months[static_cast<std::size_t>(m)] = std::make_unique<ui::Menu>(*this, "mnu_" + std::to_string(m));
        // m is captured by value because the handler runs long after the loop variable is gone.
        mnu_months[static_cast<std::size_t>(m)]->on_click = [this, m] { month_Click(m); };
        if (m < 13)
            mnu_dummies[static_cast<std::size_t>(m)] =
                std::make_unique<ui::Menu>(*this, "mnu_dummy" + std::to_string(m));
    }
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), o);
    };
    mnu_print1.on_click = [this] { print_Click(1); };
    mnu_print2.on_click = [this] { print_Click(2); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void AllStationWindow::design() {
    caption("月別値（月別全国分）").move(0, 0, 11775, 8190).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 240, 6255, 615).caption("月別値").back_style(0).fore_color(0x00008000);
    lbltitle.font("ＭＳ Ｐゴシック", 27.75);
    Label1.move(6840, 480, 4695, 255).caption("年の表示の場合、起日は×を除き空欄になります");
    Label1.fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 11.25).back_style(0);
    Line1.line(6600, 600, 6600, 840);
    Line2.line(6600, 600, 6840, 600);
    MSFlexGrid1.move(240, 840, 11295, 7095);
    mnu_copy.caption("コピー(表示データのみ)");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_print.caption("印刷");
    // The captions are fixed text; which stations a half holds is decided by half_range from their
    // position alone.
    mnu_print1.caption("(1)401稚内～672館山").under(mnu_print);
    mnu_dummy.caption("-").under(mnu_print);
    mnu_print2.caption("(2)674勝浦～991南鳥島").under(mnu_print);
    mnu_month.caption("月の選択");
    for (int m = 1; m <= 13; ++m) {
        mnu_months[static_cast<std::size_t>(m)]->caption(kMonthMenus[m]).under(mnu_month);
        if (m < 13)
            mnu_dummies[static_cast<std::size_t>(m)]->caption("-").under(mnu_month);
    }
    mnu_close.caption("閉じる");
}

void AllStationWindow::open(AllTables tables) {
    t_ = std::move(tables);
    // An open window keeps its grid until the next month choice; it only comes to the front.
    show();
}

void AllStationWindow::on_load() {
    center_on_screen();
    // The grid must be made first: grid_make clears all text, and data_output fills no further
    // than the rows it finds.
    grid_make();
    data_output();
    set_title();
}

// The copy and both printed headings take their title from this label, so it has to be renewed
// whenever sel_month changes.
void AllStationWindow::set_title() {
    const State& st = p_.st;
    lbltitle.caption(st.sel_month == 13 ? st.sel_year + "年の値(全年)"
                                        : st.sel_year + "年" + std::to_string(st.sel_month) + "月の月別値");
}

void AllStationWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    // Two heading rows come before the data, so station k stands in grid row k + 1.
    g.rows(t_.count + 2).cols(50).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    int width = static_cast<int>(std::lround(app().screen_width() - s.k * 600));
    int height = static_cast<int>(std::lround(app().screen_height() - s.k * 2100));
    g.width(std::max(0, width)).height(std::max(0, height)).font_size(s.font);
    // Column and row units are fractions of the grid size, with more of them on a wide screen. If
    // s.k were 1 and the width 15000 on a wide screen, u would be 1000 and a column with addend
    // 300 would be 1300 wide.
    double u = width / (s.wide ? 15.0 : 8.0), v = height / (s.wide ? 30.0 : 20.0);
    for (int c = 0; c < 50; ++c)
        g.col_width(c, static_cast<int>(std::lround(s.k * u + kCols[c].addend)));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, static_cast<int>(std::lround(s.k * v)));
    // Column 0 takes only its width from kCols; its heading is written here and the loop below
    // starts at 1.
    g.text_matrix(1, 0, "地点＼要素");
    g.row(1).col(0).cell_alignment(ui::grid_align::LeftCenter);
    for (int c = 1; c < 50; ++c) {
        g.text_matrix(0, c, kCols[c].row0);
        g.text_matrix(1, c, kCols[c].row1);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
        g.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void AllStationWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    const State& st = p_.st;
    g.redraw(false);
    // The second condition keeps the writes inside the grid should it have fewer rows than there
    // are stations.
    for (int k = 1; k <= t_.count && k + 1 < g.rows(); ++k) {
        // Row 26 of table 11 holds the station number. It is read from the year column, so the
        // label does not depend on the chosen month.
        int n = static_cast<int>(text::val(t_.tbl11_cells.at(26, 13, k)));
        g.text_matrix(k + 1, 0, std::to_string(n) + text::left(st.chiten_names.name(n), 5));
        g.row(k + 1).col(0).cell_alignment(ui::grid_align::LeftCenter);
        for (int c = 1; c < 50; ++c) {
            const CellTable& cells = kCols[c].table == 11 ? t_.tbl11_cells : t_.tbl12_cells;
            g.text_matrix(k + 1, c, cells.at(kCols[c].row, st.sel_month, k));
            g.row(k + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void AllStationWindow::month_Click(int m) {
    // Must come before the calls below, since data_output and set_title read the month from the
    // shared state.
    p_.st.sel_month = m;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form4.show();
    p_.Form4.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    grid_make();
    data_output();
    set_title();
}

bool AllStationWindow::table11_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    // print_part must already be set; print_Click does so just before calling the two print
    // methods.
    auto [first, last] = half_range(print_part, t_.count);
    pr.portrait_a4();
    pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(7);
    KataVariant v{true, lbltitle.caption(), st.sel_month == 13};
    for (int k = first; k <= last; ++k) {
        pr->font_name("ＭＳ ゴシック");
        // The heading is drawn once, in the Gothic font set just above; the station lines then
        // switch to Mincho. An empty half never enters the loop and gets no heading.
        if (k == first)
            tbl11_kata_print(pr, st, v);
        int n = static_cast<int>(text::val(t_.tbl11_cells.at(26, st.sel_month, k)));
        // A station without a number is left out, but its line stays blank because y follows from
        // k and not from the lines printed so far.
        if (n != 0) {
            double y = st.print_top + group_line_y(k, 0.25, st.cm_twips);
            pr->font_name("ＭＳ 明朝");
            pr.text_at(st.print_left - st.cm_twips * 0.7, y, 7,
                       std::to_string(n) + text::left(st.chiten_names.name(n), 5));
            for (int j = 2; j <= 25; ++j)
                pr.text_at(st.print_left + st.cm_twips * kX11[j], y, 7, t_.tbl11_cells.at(j, st.sel_month, k));
        }
    }
    return pr.finish();
}

bool AllStationWindow::table12_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    auto [first, last] = half_range(print_part, t_.count);
    pr.portrait_a4();
    pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(7);
    KataVariant v{true, lbltitle.caption(), st.sel_month == 13};
    for (int k = first; k <= last; ++k) {
        pr->font_name("ＭＳ ゴシック").font_size(7);
        // The heading stands at the top of the sheet whatever the number of stations.
        if (k == first)
            tbl12_kata_print(pr, st, v, st.kata_top);
        // In table 12 the station number is in row 27; row 26 holds the month heading and is not
        // printed.
        int n = static_cast<int>(text::val(t_.tbl12_cells.at(27, st.sel_month, k)));
        if (n != 0) {
            double y = st.print_top + group_line_y(k, 0.25, st.cm_twips);
            pr->font_name("ＭＳ 明朝");
            for (int j = 1; j <= 25; ++j)
                pr.text_at(st.print_left + st.cm_twips * kX12[j], y, 7, t_.tbl12_cells.at(j, st.sel_month, k));
            pr.text_at(st.print_left + st.cm_twips * kX12[26], y, 7, text::left(st.chiten_names.name(n), 5));
        }
    }
    return pr.finish();
}

void AllStationWindow::print_Click(int part) {
    auto [first, last] = half_range(part, t_.count);
    print_run(p_, "Ａ４タテ用紙２枚に印刷します。出力してよろしいですか？", first > last,
              [this, part](const shared::print::PrintSurface& pr) {
                  // Set inside the callback, so print_part changes only when printing really runs.
                  print_part = part;
                  // The sheet for table 12 is started only if table 11 reported success.
                  return table11_print(pr) && table12_print(pr);
              });
}

void AllStationWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    // Drops the cell texts now, as the window object itself may outlive its closing.
    t_ = AllTables{};
    p_.frmedit.table_closed(p_.frmedit.option2);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

} // namespace tablebook
