/*
 * Lays out and fills the two table windows, the 09h depths and the differences to the next day,
 * with one grid column per station. Both share a base that sizes the grid to the window, copies it
 * to the clipboard and opens printing. The depth window is filled from the start window and
 * records station numbers and names in the shared State. The difference table is computed from the
 * depths held there, so the depth table has to be read first. Row numbers are fixed by hand, and
 * the thin separator rows must match the gaps they leave.
 */
#include "apps/depthview/program.h"

#include "shared/network/area_code.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace depthview {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kClassHeadings[7] = {"  0㎝以上日数", "  5㎝以上日数", " 10㎝以上日数", " 20㎝以上日数",
                                           " 50㎝以上日数", "100㎝以上日数", "200㎝以上日数"};

// Alignment applies to the grid's current cell, so the cell is selected first; each call therefore
// moves the current cell.
void put(ui::Grid& g, int r, int c, const std::string& text, int align) {
    g.text_matrix(r, c, text);
    g.row(r).col(c).cell_alignment(align);
}

// Grid rows of the day cells: days 1-10 at 2-11, 11-20 at 13-22, 21-31 at 24-34.
int day_row(int d) {
    // The skipped rows 12 and 23 are the separators between the ten-day periods and must stay in
    // the thin_rows lists of both fill methods. Day 10 gives row 11, day 11 row 13, day 21 row 24.
    return d <= 10 ? d + 1 : d <= 20 ? d + 2 : d + 3;
}

std::string day_heading(int d, int days) {
    // A day past the month's end gets a full-width space, not an empty text, so the copy filter,
    // which drops rows with an empty heading, still keeps that row.
    return d <= days ? std::to_string(d) + "日" : "　";
}

// The name of a station from the index: the first entry of its number.
const std::string* index_name(const State& st, long number) {
    // The pointer leads into the shared name list and holds until read_index replaces that list;
    // null means the number is not in it.
    for (std::size_t i = 0; i < st.master_no.size(); ++i)
        if (st.master_no[i] == number)
            return &st.master_name[i];
    return nullptr;
}
} // namespace

TableWindow::TableWindow(ui::App& app, Depthview& p, const std::string& name, int table)
    : Form(app, name), p_(p), table_(table) {
    mnuclip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        // The thin separator rows have no heading and give no line.
        o.keep_row = [](const ui::Grid& g, int r) { return !g.text_matrix(r, 0).empty(); };
        o.clear_first = false;
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), o);
    };
    mnuprint.on_click = [this] {
        p_.st.print_table = table_;
        p_.Form3.open_for(table_);
    };
}

void TableWindow::design_common(const std::string& cap, int width, int height) {
    caption(cap).move(0, 0, width, height).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 11055, 440).fore_color(0x00FFFFFF).back_color(0x00008000).border_style(1);
    lbltitle.font(kPGothic, 15.75);
    MSFlexGrid1.move(240, 600, 11055, 7335).font(kPGothic, 11.25);
    MSFlexGrid1.fixed_rows(2).fixed_cols(1);
    mnucopy.caption("コピー");
    mnuclip.caption("クリップボードに貼り付け（タブ区切り）").under(mnucopy);
    mnuprint.caption("印刷");
}

void TableWindow::on_load() {
    center_on_screen();
}

// Fits the grid to the window's present size. Up to a width of 14000 the columns take 0.75 of a
// ninth of the usable width: at 12000 that is 0.75 * 11400 / 9 = 950, and 1600 for the heading
// column with its extra 650. Wider windows use a full fifteenth.
void TableWindow::size_grid(int rows, int cols, int narrow_rows_unit, const std::vector<int>& thin_rows) {
    ui::Grid& g = MSFlexGrid1;
    const int w = width(), h = height();
    const bool wide = w > 14000;
    const double f = wide ? 1.0 : 0.75;
    g.rows(rows).cols(cols);
    // A grid must keep at least one column that is not fixed, so with no stations, when the
    // heading column stands alone, none is fixed.
    g.fixed_rows(2).fixed_cols(cols > 1 ? 1 : 0);
    g.back_color_fixed(table_ == 1 ? 0x00EEDDC0 : 0x00C0F0DD);
    g.font_size(wide ? 11 : 10.5);
    g.width(w - 600).height(h - 1500);
    const double cu = (w - 600) / (wide ? 15.0 : 9.0);
    const double ru = (h - 1500) / (wide ? 33.0 : static_cast<double>(narrow_rows_unit));
    auto round = [](double v) { return static_cast<int>(std::lround(v)); };
    g.col_width(0, round(f * cu + 650));
    for (int c = 1; c < cols; ++c)
        g.col_width(c, round(f * cu));
    for (int r = 0; r < rows; ++r)
        g.row_height(r, round(f * ru));
    // Comes after the loop that sets all rows, since it overrides their height with a fifth for
    // the separators.
    for (int r : thin_rows)
        g.row_height(r, round(f * ru / 5));
}

// The month menu goes back through the start window, which reads the new month and then calls fill
// on this same window.
DepthWindow::DepthWindow(ui::App& app, Depthview& p) : TableWindow(app, p, "Form2", 1) {
    for (int slot = 1; slot <= 8; ++slot)
        month_menu(slot).on_click = [this, slot] {
            p_.st.sel_month = kSlotMonth[slot];
            p_.Form1.snowdepth_output();
        };
    mnusa99.on_click = [this] { p_.show_differences(); };
    mnuzivirur.on_click = [this] { p_.show_symbols(); };
    mnuclose.on_click = [this] {
        p_.table_closed(table_);
        unload();
    };
}

ui::Menu& DepthWindow::month_menu(int slot) {
    // Slot 0 and any number outside 1 to 8 fall back to October's menu, so the reference returned
    // is valid for every argument.
    ui::Menu* m[9] = {&mnu10, &mnu10, &mnu11, &mnu12, &mnu1, &mnu2, &mnu3, &mnu4, &mnu5};
    return *m[slot < 1 || slot > 8 ? 1 : slot];
}

void DepthWindow::design() {
    design_common("09時の積雪", 11535, 8115);
    mnumonthchange.caption("月の変更");
    const char* captions[9] = {"", "１０月", "１１月", "１２月", "１　月", "２　月", "３　月", "４　月", "５　月"};
    for (int slot = 1; slot <= 8; ++slot)
        month_menu(slot).caption(captions[slot]).under(mnumonthchange);
    mnusa99.caption("積雪差の表示");
    mnuzivirur.caption("記号の説明");
    mnuclose.caption("閉じる（戻る）");
}

// Expects the area, month and month length in the shared State to belong to the table passed in;
// snowdepth_output sets them beforehand.
void DepthWindow::fill(const MonthTable& t, int autumn_year) {
    State& st = p_.st;
    p_.Form3.table_changed(1);
    // Shown before the sizing, because size_grid measures the window, which is set to open
    // maximized.
    show();
    const int n = t.count;
    // 46 rows: two headings, days up to row 34, maximum and its day at 36 and 37, the seven day
    // counts at 39 to 45, and separators in between.
    size_grid(46, n + 1, 20, {12, 23, 35, 38});
    ui::Grid& g = MSFlexGrid1;
    g.clear();
    // Redrawing is off while the cells are written one by one and must be turned on again at the
    // end.
    g.redraw(false);
    const int L = ui::grid_align::LeftCenter, R = ui::grid_align::RightCenter;
    put(g, 0, 0, "観測所番号", L);
    put(g, 1, 0, "観測所名", L);
    for (int d = 1; d <= 31; ++d)
        put(g, day_row(d), 0, day_heading(d, st.month_days), R);
    put(g, 36, 0, "月最大", R);
    put(g, 37, 0, "同起日", R);
    for (int k = 0; k < 7; ++k)
        put(g, 39 + k, 0, kClassHeadings[k], R);
    for (int s = 1; s <= n; ++s) {
        const auto& c = t.snow[s];
        // The file holds the station's number within its area; the index uses area times 1000 plus
        // that number, so area 11 and station 5 give 11005.
        const long number = st.area_code * 1000L + c[0];
        put(g, 0, s, std::to_string(number), L);
        const std::string* name = index_name(st, number);
        // Number and name are kept by column for use outside this window; a station missing from
        // the index gets two blanks.
        st.chiten_name[s] = name ? *name : "  ";
        st.chiten_no[s] = number;
        put(g, 1, s, st.chiten_name[s], L);
        for (int d = 1; d <= st.month_days && d <= 31; ++d)
            put(g, day_row(d), s, depth_text(c[d]), R);
        // The quasi mark in row 36 affects the maximum, its day and the zero-day count, so it is
        // read before all three.
        const bool quasi = c[36] == 1;
        put(g, 36, s, maximum_text(c[32], quasi), R);
        put(g, 37, s, max_day_text(c[33], c[34] == 1, quasi), R);
        put(g, 39, s, zero_days_text(c[35], quasi), R);
        // The first heading, for 0 cm, was filled from row 35 just above; the six class counts
        // start at row 38 of the table and grid row 40.
        for (int k = 0; k < 6; ++k)
            put(g, 40 + k, s, class_text(c[38 + k]), R);
    }
    g.redraw(true);
    lbltitle.caption(st.area_title + "（" + std::to_string(year_of_month(st.sel_month, autumn_year)) + "年" +
                     std::to_string(st.sel_month) + "月）　地域気象観測委託積雪月表【積雪の深さ(９時)】");
}

DifferenceWindow::DifferenceWindow(ui::App& app, Depthview& p) : TableWindow(app, p, "Form5", 2) {
    mnuzivirur.on_click = [this] { p_.show_symbols(); };
    mnuclose.on_click = [this] {
        p_.table_closed(table_);
        unload();
    };
}

void DifferenceWindow::design() {
    design_common("09～翌日09時の積雪差", 11520, 8100);
    mnuzivirur.caption("記号の説明");
    mnuclose.caption("閉じる（戻る）");
}

// The table passed in has no station numbers, so they and the column count come from the depths in
// the shared State, whose columns must be in the same order.
void DifferenceWindow::fill(const Table& sa, int title_year) {
    State& st = p_.st;
    p_.Form3.table_changed(2);
    show();
    const int n = st.chiten_count;
    // Six more rows than the depth table: the three ten-day sums and the month's total come in,
    // with two further separators.
    size_grid(52, n + 1, 18, {12, 23, 35, 39, 41, 44});
    ui::Grid& g = MSFlexGrid1;
    g.clear();
    g.redraw(false);
    const int L = ui::grid_align::LeftCenter, R = ui::grid_align::RightCenter;
    put(g, 0, 0, "観測所番号", L);
    put(g, 1, 0, "観測所名", L);
    for (int d = 1; d <= 31; ++d)
        put(g, day_row(d), 0, day_heading(d, st.month_days), R);
    const char* sums[3] = {"上旬計", "中旬計", "下旬計"};
    for (int p = 0; p < 3; ++p)
        put(g, 36 + p, 0, sums[p], R);
    put(g, 40, 0, "月合計", R);
    put(g, 42, 0, "月最大", R);
    put(g, 43, 0, "同起日", R);
    for (int k = 0; k < 7; ++k)
        put(g, 45 + k, 0, kClassHeadings[k], R);
    for (int s = 1; s <= n; ++s) {
        const auto& r = sa[s];
        const long number = st.area_code * 1000L + st.snow_table[s][0];
        put(g, 0, s, std::to_string(number), L);
        st.chiten_no[s] = number;
        std::string name = "  ";
        // An index hit refreshes the stored name; otherwise the cell is blank and the stored name
        // stays as it was.
        if (const std::string* found = index_name(st, number)) {
            name = *found;
            st.chiten_name[s] = name;
        }
        put(g, 1, s, name, L);
        for (int d = 1; d <= st.month_days && d <= 31; ++d)
            put(g, day_row(d), s, sum_text(r[d]), R);
        for (int p = 0; p < 3; ++p)
            put(g, 36 + p, s, sum_text(r[32 + p]), R);
        put(g, 40, s, sum_text(r[35]), R);
        put(g, 42, s, sum_text(r[36]), R);
        // The day's text depends on the largest difference too, so both rows are passed.
        put(g, 43, s, diff_day_text(r[37], r[36]), R);
        for (int k = 0; k < 7; ++k)
            put(g, 45 + k, s, diff_count_text(r[38 + k]), R);
    }
    g.redraw(true);
    lbltitle.caption(st.area_title + "（" + std::to_string(title_year) + "年" + std::to_string(st.sel_month) +
                     "月）　地域気象観測委託積雪月表【９時～翌日９時の積雪差】");
}

// Builds the difference table for the month now held in the shared State. If the season's lines
// cannot be had, it reports that and leaves the difference window as it is.
void Depthview::show_differences() {
    app.mouse_pointer(ui::pointer::Hourglass);
    const int f = Form1.autumn_year();
    const int title_year = year_of_month(st.sel_month, f);
    if (int d = month_days(st.sel_month, f))
        st.month_days = d;
    std::string failure;
    auto lines = season_lines(&failure);
    if (!lines) {
        app.mouse_pointer(ui::pointer::Arrow);
        app.msgbox(no_data_text(failure, st.season_path));
        return;
    }
    // The last day's difference needs the first depth of the following month, which this call puts
    // into row 49 of the depths; it must run before differences. For January, day 31 is compared
    // with 1 February.
    read_next_day(*lines, st.snow_table, st.chiten_count, st.area_code, st.sel_month, f);
    Table sa = differences(st.snow_table, st.chiten_count, st.month_days);
    Form5.fill(sa, title_year);
    app.mouse_pointer(ui::pointer::Arrow);
}

} // namespace depthview
