/*
 * Fills one grid with frost, snow and ice dates in one of five layouts, chosen at load time from
 * display_kind and komoku_code. Each layout pairs a read step, which fills the shared arrays and
 * reports trouble, with an output step, which shapes the grid, clears it and writes the cells from
 * those arrays. The free functions at the top turn coded integers and fixed-position strings into
 * cell text. setsudan_flag is cleared on load and raised when a starred value is written; it then
 * decides whether the note about the star is visible and is handed to the one-station sheet when
 * printing.
 */
#include "apps/frostbook/data_window.h"

#include "apps/frostbook/program.h"
#include "apps/frostbook/sheets.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace frostbook {

namespace ui = platform::ui;
namespace text = platform::text;

// The result holds a scale for column widths and row heights, a font size, and the flag by which
// size_grid picks its wide or narrow divisors. A width of exactly 14000 still counts as narrow.
ScreenRule screen_rule(int screen_width) {
    if (screen_width > 14000)
        return {1, 12, true};
    return {0.75, 11, false};
}

int separator_width(double width) {
    // The rule subtracts a fixed width from the unit; on a small screen that leaves nothing, and the
    // separator would vanish or take a negative width.
    return std::max(static_cast<int>(width), 60);
}

// Builds one cell from a first date, a last date and a day count, each a coded integer whose last
// digit is a status: 1 gives a cross, 6 a dash, 8 a real value held in the remaining digits. For
// example 11038, 4128 and 1618 without flags give 11/ 3, then 4/12, then (161 ). The pieces are
// padded with blanks so that cells line up down a column.
std::string interval_cell(int first, int last, int days, bool first_flag, bool last_flag, bool& marked) {
    marked = false;
    auto date = [&](int v, bool flag, const char* cross, const char* dash) -> std::string {
        // Adding 10 before the second remainder keeps the status digit in 0 to 9 for a negative
        // value, where % alone would give a negative result: -39 gives -9, then 1.
        int r = ((v % 10) + 10) % 10, n = v / 10;
        if (r == 1)
            return cross;
        if (r == 6)
            return dash;
        if (r != 8)
            return "     ";
        // The date part is month times 100 plus day, so 11038 leaves 1103, which splits into month
        // 11 and day 3.
        int month = n / 100, day = n % 100;
        // A flag counts only once the status is known to be 8, so a flagged cross, dash or blank
        // does not put a star on the day count below.
        marked = marked || flag;
        return (month < 10 ? " " : "") + std::to_string(month) + (day < 10 ? "/ " : "/") +
               std::to_string(day) + (flag ? "*" : " ");
    };
    std::string a = date(first, first_flag, " ×   ", " －   ");
    std::string b = date(last, last_flag, "～ ×   ", "～ －   ");
    // The cross and dash texts for the last date already begin with the wave sign, so it is added
    // here for a real date alone. With a blank last date no wave sign appears.
    if (((last % 10) + 10) % 10 == 8)
        b = "～" + b;
    int r = ((days % 10) + 10) % 10;
    std::string c;
    if (r == 1)
        c = "( × )";
    else if (r == 6)
        c = "( － )";
    else if (r == 8)
        c = "(" + text::rset(std::to_string(days / 10), 3) + (marked ? "*)" : " )");
    return a + b + "　" + c;
}

// The cut to ten characters comes before the full-width spaces are removed, so a name padded
// inside those ten ends up shorter than ten.
std::string clean_name(const std::string& name) {
    return text::replace_all(text::left(name, 10), "　", "");
}

// Formats a record string laid out by position: year in 1 to 4, month in 5 and 6, day in 7 and 8,
// status in 9, and the first season of the statistics in 10 to 13. "1995110381961" becomes
// "1995/11/ 3 (1961寒候年)". Unlike the coded integers, status 9 is accepted as a date as well as 8.
std::string kyoku_cell(const std::string& b) {
    // A blank or absent status becomes -1, which matches no case below and leaves the cell empty.
    int r = text::mid(b, 9, 1) == " " ? -1 : static_cast<int>(text::val(text::mid(b, 9, 1)));
    if (text::len(b) < 9)
        r = -1;
    if (r == 1)
        return "×";
    if (r == 6)
        return "－";
    if (r != 8 && r != 9)
        return "";
    // A year that reads as zero means there is no date to show, even when the status says there is
    // one.
    if (static_cast<int>(text::val(text::left(b, 4))) == 0)
        return "";
    return date_text(b) + " (" + std::to_string(static_cast<int>(text::val(text::mid(b, 10, 4)))) + "寒候年)";
}

// Formats a coded integer as a date or as a plain count, with the caller choosing the texts for
// cross, dash and no value. 12058 gives "12/ 5" plus the mark as a date column, and 1205 plus the
// mark otherwise. The mark is the last character, and the output steps test for a trailing star to
// raise setsudan_flag, so nothing may be appended after it.
std::string day_cell(int v, bool date_column, bool marked, const CellMarks& marks) {
    int r = ((v % 10) + 10) % 10;
    int n = v / 10;
    if (r == 1)
        return marks.cross;
    if (r == 6)
        return marks.dash;
    if (r != 8)
        return marks.none;
    std::string mark = marked ? "*" : " ";
    if (!date_column)
        return std::to_string(n) + mark;
    int month = n / 100, day = n % 100;
    return std::to_string(month) + (day < 10 ? "/ " : "/") + std::to_string(day) + mark;
}

// Reads the same positions as kyoku_cell but leaves out the season in which the statistics start,
// and takes its cross and dash texts from the caller. A status other than 1, 6, 8 or 9, or a zero
// year, gives an empty cell.
std::string record_date_cell(const std::string& t, const CellMarks& marks) {
    int r = static_cast<int>(text::val(text::mid(t, 9, 1)));
    if (r == 1)
        return marks.cross;
    if (r == 6)
        return marks.dash;
    if (r != 8 && r != 9)
        return "";
    if (static_cast<int>(text::val(text::left(t, 4))) == 0)
        return "";
    return date_text(t);
}

// Expects the year in characters 1 to 4, the month in 5 and 6 and the day in 7 and 8. Going
// through numbers turns a leading zero into a blank, so "19950403" becomes "1995/ 4/ 3".
std::string date_text(const std::string& t) {
    auto two = [](int v) { return (v < 10 ? " " : "") + std::to_string(v); };
    return text::left(t, 4) + "/" + two(static_cast<int>(text::val(text::mid(t, 5, 2)))) + "/" +
           two(static_cast<int>(text::val(text::mid(t, 7, 2))));
}

void copy_table(ui::App& app, ui::Grid& grid, const std::string& title) {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "クリップボードに貼りつけました";
    shared::grid_copy(app, grid, title, o);
}

// Returns an empty string for a code that is not in the index; row_name relies on that to fall
// back to the bare code.
std::string index_name(const State& st, int code) {
    for (int i = 1; i <= st.chiten_count; ++i) {
        int n = st.chiten_no[static_cast<std::size_t>(i)];
        if (n == code)
            return st.chiten_name[static_cast<std::size_t>(i)];
        // The search stops at the first larger code, so chiten_no must be in ascending order from
        // slot 1; in an unsorted index, entries after a larger code would not be found.
        if (n > code)
            break;
    }
    return {};
}

DataWindow::DataWindow(ui::App& app, Frostbook& p) : Form(app, "Form5"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { mnu_print_Click(); };
    mnu_end.on_click = [this] { mnu_end_Click(); };
}

void DataWindow::design() {
    caption("データ表示").move(0, 0, 11880, 8595).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 9135, 495).alignment(ui::align::Center).back_color(0x00008000);
    lbltitle.fore_color(0x00FFFFFF).font("ＭＳ Ｐ明朝", 20.25, true);
    Label1.move(9360, 120, 2055, 495).caption("＊印は累年統計が切断     となっている値").word_wrap(true);
    Label1.back_color(0x000000C0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 9);
    MSFlexGrid1.move(240, 600, 11295, 7335);
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_print.caption("印刷");
    mnu_end.caption("閉じる");
}

// A read step has to run before its output step, since the output takes its column count, names
// and values from what the read stored. A display_kind outside 1 to 4 leaves the grid as designed.
void DataWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    // The output steps raise this flag but do not lower it, so without the reset a star from an
    // earlier table would keep the note visible.
    st.setsudan_flag = 0;
    Label1.visible(false);
    if (st.display_kind == 1) {
        fsi_chiten_read();
        // Items 7 to 9 show a first date, last date and day count together in each cell, so they
        // need three source columns; the other items of this kind take the next branch and need
        // one.
        fsi_chitenoutput();
    } else if (st.display_kind == 2 && st.komoku_code >= 7 && st.komoku_code <= 9) {
        fsi_all_read2();
        fsi_alloutput2();
    } else if (st.display_kind == 2) {
        fsi_all_read1();
        fsi_alloutput1();
    } else if (st.display_kind == 3) {
        fsi_kyoku_read();
        fsi_kyokuoutput();
    } else if (st.display_kind == 4) {
        fsi_nen_read();
        fsi_nenoutput();
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

// An error takes precedence over skipped records, so at most one message appears. Nothing is
// returned, and the caller goes on to draw the table after either message; limit is the text
// naming the range or count that was exceeded.
void DataWindow::tell(const ReadResult& r, const std::string& limit) {
    const std::string& f = p_.st.data_file;
    if (!r.error.empty())
        app().msgbox("ファイル(" + f + ")が読めません。\r" + shared::bad_file_line(f), ui::mb::Exclamation,
                     "注意");
    else if (r.skipped > 0)
        app().msgbox("ファイル(" + f + ")の" + limit + "を超える" + std::to_string(r.skipped) +
                         "件を読み飛ばしました。",
                     ui::mb::Exclamation, "注意");
}

std::string DataWindow::station_name(int code) const {
    return index_name(p_.st, code);
}

std::string DataWindow::row_name(int j) const {
    const State& st = p_.st;
    const std::string& name = st.col_chiten_name[static_cast<std::size_t>(j)];
    // A station the index lacks is named by its bare code.
    return name.empty() ? std::to_string(st.col_chiten_no[static_cast<std::size_t>(j)]) : clean_name(name);
}

void DataWindow::shape_grid(int rows, int cols, int fixed_rows) {
    ui::Grid& g = MSFlexGrid1;
    // The fixed counts first down, so that a smaller table than the last one fits; the grid keeps one
    // scrollable row and column even when the file holds no station.
    g.fixed_rows(0).fixed_cols(0);
    // With no stations the callers ask for one column, or for just the heading rows; the lower
    // bounds raise this to two columns and one row below the headings, because the grid needs a
    // cell outside its fixed area.
    g.rows(std::max(rows, fixed_rows + 1)).cols(std::max(cols, 2));
    g.fixed_rows(fixed_rows).fixed_cols(1);
    g.back_color_fixed(0x00DFF0C4);
}

// Turns the station codes found by a read into column slots. The codes count from 0 and the slots
// from 1, so codes[0] lands in slot 1, and the output loops run from 1 to fsi_chiten_count.
void DataWindow::keep_columns(const std::vector<int>& codes) {
    State& st = p_.st;
    st.fsi_chiten_count = static_cast<int>(codes.size());
    // Every read sets the names and codes of its own slots, so that no earlier read's names remain.
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        int code = codes[static_cast<std::size_t>(j - 1)];
        st.col_chiten_no[static_cast<std::size_t>(j)] = code;
        st.col_chiten_name[static_cast<std::size_t>(j)] = station_name(code);
    }
}

// Fits the grid to the screen and returns in u and h the width and height of one unit. The
// divisors say how many units fit in view, not how many columns or rows the table has; the rest is
// reached by scrolling. On a screen 15360 wide with 11 columns, u is (15360 - 500) / 11, about
// 1350. Callers still multiply by the scale f.
ScreenRule DataWindow::size_grid(double cols_wide, double cols_narrow, double rows_wide, double rows_narrow,
                                 double& u, double& h) {
    ui::Grid& g = MSFlexGrid1;
    ScreenRule r = screen_rule(app().screen_width());
    g.width(app().screen_width() - 500).height(app().screen_height() - 1800);
    u = g.width() / (r.wide ? cols_wide : cols_narrow);
    h = g.height() / (r.wide ? rows_wide : rows_narrow);
    g.font_size(r.font);
    return r;
}

void DataWindow::fsi_chiten_read() {
    State& st = p_.st;
    // The station code is taken from characters 3 to 5 of the title, so the title text must keep
    // its code at that position.
    int code = static_cast<int>(text::val(text::mid(st.chiten_title, 3, 3)));
    // The namespace is needed: inside this class the bare name would find the member function
    // instead of the free reader. The other read steps qualify their calls for the same reason.
    tell(frostbook::fsi_chiten_read(arrays, st.data_file, code), "寒候年1951～2010の範囲外の行");
}

void DataWindow::fsi_kyoku_read() {
    State& st = p_.st;
    std::vector<int> codes;
    tell(frostbook::fsi_kyoku_read(arrays, st.data_file, codes), std::to_string(kMaxColumns) + "地点");
    keep_columns(codes);
}

void DataWindow::fsi_all_read1() {
    State& st = p_.st;
    // Maps items 1 to 6 to their source columns, passing over 3 and 6, which hold day counts. Item
    // 4, for instance, reads column 5. Entry 0 only fills the place below the first item, since
    // the clamp never yields 0.
    static constexpr int kColumn[] = {0, 1, 2, 4, 5, 7, 8};
    std::vector<int> codes;
    int item = std::clamp(st.komoku_code, 1, 6);
    // The chosen column is stored under index 1 whatever the item is, which is why fsi_alloutput1
    // reads values, flags and start seasons with a fixed 1.
    tell(frostbook::fsi_all_read(arrays, st.data_file, {{1, kColumn[item]}}, item, codes),
         std::to_string(kMaxColumns) + "地点・寒候年1951～2010");
    keep_columns(codes);
}

void DataWindow::fsi_all_read2() {
    State& st = p_.st;
    // Each item covers three neighbouring source columns: item 7 gives s = 0 and columns 1 to 3,
    // item 8 gives s = 3 and columns 4 to 6, item 9 gives columns 7 to 9. They are stored as 1, 2
    // and 3 for first date, last date and day count.
    int s = (std::clamp(st.komoku_code, 7, 9) - 7) * 3;
    std::vector<int> codes;
    tell(frostbook::fsi_all_read(arrays, st.data_file, {{1, s + 1}, {2, s + 2}, {3, s + 3}}, 0, codes),
         std::to_string(kMaxColumns) + "地点・寒候年1951～2010");
    keep_columns(codes);
}

void DataWindow::fsi_nen_read() {
    State& st = p_.st;
    std::vector<ReadItem> items;
    // All nine source columns keep their own numbers here, so fsi_nenoutput can treat each
    // multiple of three as a day count.
    for (int k = 1; k <= 9; ++k)
        items.push_back({k, k});
    std::vector<int> codes;
    tell(frostbook::fsi_all_read(arrays, st.data_file, items, 0, codes),
         std::to_string(kMaxColumns) + "地点・寒候年1951～2010");
    keep_columns(codes);
}

// Draws one item with a column per station and a row per season, closed by a row with the record
// date.
void DataWindow::fsi_alloutput1() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    const int last_year = std::clamp(st.max_year, kFirstSeason, kLastSeason);
    // The rows are two headings, the seasons from 1951 to last_year, and one record row. For 2010
    // that is 2 + 60 + 1 = 63, which equals 2010 - 1947.
    shape_grid(last_year - 1947, st.fsi_chiten_count + 1, 2);
    double u = 0, h = 0;
    ScreenRule r = size_grid(11, 7, 30, 18, u, h);
    for (int c = 0; c < g.cols(); ++c)
        g.col_width(c, static_cast<int>(r.f * u + (c == 0 ? 250 : 150)));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    // Redrawing stays off while the cells are written one by one and must be switched on again at
    // the end, or the filled table would not be shown.
    g.redraw(false);
    lbltitle.caption(st.komoku_name);
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const int item = std::clamp(st.komoku_code, 1, 6);
    const int last = g.rows() - 1;
    put(0, 0, "地点", ui::grid_align::CenterCenter);
    put(1, 0, "年＼統計開始", ui::grid_align::CenterCenter);
    // Odd items are first dates and show the earliest on record; even items are last dates and
    // show the latest. The same test picks the array for the bottom row below.
    put(last, 0, item % 2 == 1 ? "最早(開始～)" : "最晩(開始～)", ui::grid_align::CenterCenter);
    const CellMarks year_marks{" ×  ", " －  ", "     "};
    const CellMarks last_marks{"×  ", "－  ", ""};
    // Two items share one phenomenon in the record arrays: items 1 and 2 give 1, items 3 and 4
    // give 2, items 5 and 6 give 3.
    const int m = (item + 1) / 2;
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        const std::string& name = st.col_chiten_name[static_cast<std::size_t>(j)];
        put(0, j, std::to_string(st.col_chiten_no[static_cast<std::size_t>(j)]) + clean_name(name),
            ui::grid_align::CenterCenter);
        put(1, j, arrays.start(1, j) + "寒候年", ui::grid_align::CenterCenter);
        for (int y = kFirstSeason; y <= last_year; ++y) {
            bool marked = arrays.flag(1, j, y) != 0;
            std::string t = day_cell(arrays.value(1, j, y), true, marked, year_marks);
            if (!t.empty() && t.back() == '*')
                st.setsudan_flag = 1;
            // Season 1951 goes to row 2, directly under the two headings; this offset has to
            // change together with the row count passed to shape_grid.
            put(y - 1949, j, t, ui::grid_align::RightCenter);
        }
        put(last, j,
            record_date_cell(item % 2 == 1 ? arrays.earliest(m, j) : arrays.latest(m, j), last_marks),
            ui::grid_align::RightCenter);
    }
    for (int y = kFirstSeason; y <= last_year; ++y)
        put(y - 1949, 0, std::to_string(y - 1) + "～" + std::to_string(y), ui::grid_align::CenterCenter);
    Label1.visible(st.setsudan_flag == 1);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws first date, last date and day count in a single cell per station and season. There is one
// heading row and no record row, so season 1951 sits in row 1.
void DataWindow::fsi_alloutput2() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    const int last_year = std::clamp(st.max_year, kFirstSeason, kLastSeason);
    shape_grid(last_year - 1949, st.fsi_chiten_count + 1, 1);
    double u = 0, h = 0;
    ScreenRule r = size_grid(12, 7, 30, 18, u, h);
    // Station columns get twice the unit width of the year column because each cell holds two
    // dates and a count.
    for (int c = 0; c < g.cols(); ++c)
        g.col_width(c, static_cast<int>((c == 0 ? 1 : 2) * r.f * u + 350));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption(st.komoku_name + "［ 初日～終日(初終間日数) ］");
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    put(0, 0, "年＼地点", ui::grid_align::CenterCenter);
    for (int y = kFirstSeason; y <= last_year; ++y)
        put(y - 1950, 0, std::to_string(y - 1) + "～" + std::to_string(y), ui::grid_align::CenterCenter);
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        const std::string& name = st.col_chiten_name[static_cast<std::size_t>(j)];
        put(0, j, std::to_string(st.col_chiten_no[static_cast<std::size_t>(j)]) + clean_name(name),
            ui::grid_align::CenterCenter);
        for (int y = kFirstSeason; y <= last_year; ++y) {
            bool marked = false;
            std::string t = interval_cell(arrays.value(1, j, y), arrays.value(2, j, y), arrays.value(3, j, y),
                                          arrays.flag(1, j, y) != 0, arrays.flag(2, j, y) != 0, marked);
            if (marked)
                st.setsudan_flag = 1;
            put(y - 1950, j, t, ui::grid_align::RightCenter);
        }
    }
    Label1.visible(st.setsudan_flag == 1);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws a single season with one row per station and three groups of three columns, separated by
// the narrow columns 4 and 8.
void DataWindow::fsi_nenoutput() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    const int y = std::clamp(st.sel_year, kFirstSeason, kLastSeason);
    shape_grid(st.fsi_chiten_count + 2, 12, 2);
    double u = 0, h = 0;
    ScreenRule r = size_grid(11, 7, 26, 16, u, h);
    for (int c = 0; c < 12; ++c)
        g.col_width(c, c == 0               ? static_cast<int>(r.f * u + 200)
                       : (c == 4 || c == 8) ? separator_width(r.f * u - (r.wide ? 1280 : 1080))
                                            : static_cast<int>(r.f * u + 100));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption("霜・雪・結氷の初終日(" + std::to_string(st.sel_year) + "寒候年)");
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const char* row0[] = {"要素", "", "霜", "", "", "", "雪", "", "", "", "結氷", ""};
    const char* row1[] = {"地点＼現象", "初日",       "終日", "初終間日数", "",     "初日",
                          "終日",       "初終間日数", "",     "初日",       "終日", "初終間日数"};
    for (int c = 0; c < 12; ++c) {
        put(0, c, row0[c], ui::grid_align::CenterCenter);
        put(1, c, row1[c], ui::grid_align::CenterCenter);
    }
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        put(j + 1, 0, row_name(j), ui::grid_align::CenterCenter);
        // Day counts use no flag of their own: they get a star only when all six date columns of
        // this station are flagged in this season, so one unflagged date leaves the three counts
        // plain.
        bool all_flags = true;
        for (int k : {1, 2, 4, 5, 7, 8})
            all_flags = all_flags && arrays.flag(k, j, y) != 0;
        for (int k = 1; k <= 9; ++k) {
            // Columns 3, 6 and 9 are day counts and the others are dates, which decides both the
            // format and the source of the star.
            bool date = k % 3 != 0;
            std::string t =
                day_cell(arrays.value(k, j, y), date, date ? arrays.flag(k, j, y) != 0 : all_flags);
            if (!t.empty() && t.back() == '*')
                st.setsudan_flag = 1;
            // The division skips one grid column after each group of three: k = 3 stays in column
            // 3, k = 4 goes to 5 and k = 7 goes to 9. Stations start in row 2, hence j + 1.
            put(j + 1, k + (k - 1) / 3, t, ui::grid_align::RightCenter);
        }
    }
    Label1.visible(st.setsudan_flag == 1);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws the earliest and latest record of each phenomenon per station. No stars are written here,
// so the note label stays hidden as on_load left it.
void DataWindow::fsi_kyokuoutput() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    shape_grid(st.fsi_chiten_count + 2, 9, 2);
    double u = 0, h = 0;
    ScreenRule r = size_grid(12, 7, 30, 18, u, h);
    for (int c = 0; c < 9; ++c)
        g.col_width(c, c == 0       ? static_cast<int>(std::lround(r.f * u + 300))
                       : c % 3 == 0 ? separator_width(std::lround(r.f * u - 1100))
                                    : static_cast<int>(std::lround(r.f * u + 1700)));
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption("統計開始からの最早・最晩");
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const char* row0[] = {"要素", "霜", "", "", "雪", "", "", "結氷", ""};
    for (int c = 0; c < 9; ++c) {
        put(0, c, row0[c], ui::grid_align::CenterCenter);
        put(1, c,
            c == 0       ? "地点＼現象"
            : c % 3 == 1 ? "最早(統計開始)"
            : c % 3 == 2 ? "最晩(統計開始)"
                         : "",
            ui::grid_align::CenterCenter);
    }
    for (int j = 1; j <= st.fsi_chiten_count; ++j) {
        put(j + 1, 0, row_name(j), ui::grid_align::CenterCenter);
        for (int k = 1; k <= 3; ++k) {
            // Each phenomenon takes three grid columns, two for dates and one separator, so k = 2
            // writes to columns 4 and 5.
            put(j + 1, 3 * (k - 1) + 1, kyoku_cell(arrays.earliest(k, j)), ui::grid_align::RightCenter);
            put(j + 1, 3 * (k - 1) + 2, kyoku_cell(arrays.latest(k, j)), ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws one station with a row per season. In this layout the second index of values and flags is
// the source column 1 to 9 and the first is fixed at 1, whereas fsi_nenoutput puts the source
// column first and the station second.
void DataWindow::fsi_chitenoutput() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    // The lower bound is one season before the first, so a station without seasons gets no season
    // row: 1950 - 1946 leaves four rows, the three headings and the record row.
    const int last_year = std::clamp(st.max_year, kFirstSeason - 1, kLastSeason);
    shape_grid(last_year - 1946, 12, 3);
    double u = 0, h = 0;
    ScreenRule r = size_grid(11, 7, 26, 16, u, h);
    for (int c = 0; c < 12; ++c) {
        int w = c == 0               ? static_cast<int>(r.f * u + 200)
                : (c == 4 || c == 8) ? separator_width(r.f * u - (r.wide ? 1280 : 1080))
                                     : static_cast<int>(r.f * u + 100);
        g.col_width(c, w);
    }
    for (int row = 0; row < g.rows(); ++row)
        g.row_height(row, static_cast<int>(r.f * h));
    g.clear();
    g.redraw(false);
    lbltitle.caption(st.chiten_title);
    auto put = [&](int row, int col, const std::string& t, int align) {
        g.row(row).col(col).text(t).cell_alignment(align);
    };
    const char* row0[] = {"要素", "", "霜", "", "", "", "雪", "", "", "", "結氷", ""};
    const char* row1[] = {"現象", "初日",       "終日", "初終間日数", "",     "初日",
                          "終日", "初終間日数", "",     "初日",       "終日", "初終間日数"};
    for (int c = 0; c < 12; ++c) {
        put(0, c, row0[c], ui::grid_align::CenterCenter);
        put(1, c, row1[c], ui::grid_align::CenterCenter);
    }
    put(2, 0, "年＼統計開始", ui::grid_align::CenterCenter);
    // Each pair is a grid column and the source column whose start season it shows. Day counts and
    // separators have no start season and are left out.
    const int start_cols[][2] = {{1, 1}, {2, 2}, {5, 4}, {6, 5}, {9, 7}, {10, 8}};
    for (const auto& sc : start_cols)
        put(2, sc[0], arrays.start(sc[1], 1) + "寒候年", ui::grid_align::CenterCenter);
    // Leaves a gap after each group of three, as in the one-season table: 3 stays 3, 4 becomes 5
    // and 9 becomes 11.
    auto column_of = [](int s) { return s + (s - 1) / 3; };
    for (int y = kFirstSeason; y <= last_year; ++y) {
        int row = 3 + (y - kFirstSeason);
        put(row, 0, std::to_string(y - 1) + "～" + std::to_string(y), ui::grid_align::CenterCenter);
        bool all_flags = true;
        for (int s : {1, 2, 4, 5, 7, 8})
            all_flags = all_flags && arrays.flag(1, s, y) != 0;
        for (int s = 1; s <= 9; ++s) {
            bool date = s % 3 != 0;
            bool marked = date ? arrays.flag(1, s, y) != 0 : all_flags;
            std::string t = day_cell(arrays.value(1, s, y), date, marked);
            if (!t.empty() && t.back() == '*')
                st.setsudan_flag = 1;
            put(row, column_of(s), t, ui::grid_align::RightCenter);
        }
    }
    int last = g.rows() - 1;
    put(last, 0, "最早・最晩", ui::grid_align::CenterCenter);
    for (int k = 1; k <= 3; ++k) {
        // The groups begin at grid columns 1, 5 and 9, and the records go under the first and last
        // date of each group; the day count column stays empty in this row.
        int c = 1 + (k - 1) * 4;
        put(last, c, record_date_cell(arrays.earliest(k, 1)), ui::grid_align::RightCenter);
        put(last, c + 1, record_date_cell(arrays.latest(k, 1)), ui::grid_align::RightCenter);
    }
    if (st.setsudan_flag == 1)
        Label1.visible(true);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// The one-station table prints directly, while the other kinds go through a modal form first.
// print_target is set before either path is taken.
void DataWindow::mnu_print_Click() {
    State& st = p_.st;
    st.print_target = 1;
    if (st.display_kind == 1)
        fsi_chiten_print();
    else if (st.display_kind >= 2 && st.display_kind <= 4)
        p_.Form4.show_modal();
}

void DataWindow::fsi_chiten_print() {
    const std::string title = lbltitle.caption();
    const bool broken = p_.st.setsudan_flag == 1;
    ui::Grid& g = MSFlexGrid1;
    // The cells are collected inside the callback, so each call reads the grid as it is at that
    // moment. The lambda refers to title, broken and g by reference and is therefore valid only
    // while this function is running.
    print_course(app(), g, false, "",
                 [&](const Sheet& s) { one_station_sheet(s, grid_cells(g), title, broken); });
}

// Puts the menu form back into a state for a new choice before this window unloads. After the
// one-season table an entry of the list is selected again, the second for item 10 and the first
// otherwise; after other tables -1 clears the selection.
void DataWindow::mnu_end_Click() {
    State& st = p_.st;
    MenuWindow& m = p_.Form2;
    if (st.display_kind == 4)
        m.lstyoso.list_index(st.komoku_code == 10 ? 1 : 0);
    else
        m.lstyoso.list_index(-1);
    m.show_map(false);
    m.cmdstart.visible(false);
    unload();
}

} // namespace frostbook
