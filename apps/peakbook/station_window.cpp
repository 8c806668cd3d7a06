/*
 * Reads the rank file of one station and shows the first value of every item by month or
 * three-month period; a click on an item's name fills Form4 with that item's ten ranks. Both
 * tables come from rank_table, so the file is read once per load and a click needs no further
 * read. Building the first table also records the item names by row, which the click uses to find
 * the item code. The copying, printing and centimetre helpers at the top also serve other windows
 * of the program.
 */
#include "apps/peakbook/station_window.h"

#include "apps/peakbook/cells.h"
#include "apps/peakbook/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/rank/rank_line.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace peakbook {

namespace ui = platform::ui;
namespace text = platform::text;
namespace rk = shared::rank;
namespace print = shared::print;

namespace {
constexpr int kCentre = 4, kLeft = 1, kRight = 7; // the grid's alignment codes, vertically centred
// Twips in a centimetre: 1440 / 2.54, rounded to 567.
constexpr double kCm = 567;

// lround takes halves away from zero, so 2.5 becomes 3, unlike the rounding to even in
// NationalWindow.
int twips(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

void RankTable::clear() {
    for (auto& c : cells_)
        c.clear();
}

// Files each line of the wanted station under its item and month. It does not empty the table
// first, so callers clear it themselves, and a second line for the same item and month overwrites
// the first.
void RankTable::fill(const std::vector<std::string>& lines, int station,
                     const std::function<void(int)>& on_item) {
    for (const auto& t : lines) {
        rk::RankLine l = rk::cut_rank_line(t);
        if (l.station != station)
            continue;
        // The numbers come from the file and index the table directly, so lines outside its bounds
        // are dropped. Month 0 is refused as well, because months count from 1.
        if (l.item < 0 || l.item >= kItems || l.month < 1 || l.month >= kMonths)
            continue;
        // Reported for kept lines only, so other stations' lines do not move the progress.
        if (on_item)
            on_item(l.item);
        // Slot 0 holds the station number, a blank and the period. extremes_period, rank_period
        // and rank_years take this joined text, so its form must not change alone.
        at(l.item, l.month, 0) = std::to_string(l.station) + " " + l.period;
        // Ranks count from 1 in the table and from 0 in the cut line: rank 1 is fields[0], rank 10
        // is fields[9].
        for (int r = 1; r <= 10; ++r)
            at(l.item, l.month, r) = l.fields[static_cast<std::size_t>(r - 1)];
    }
}

void copy_table(ui::App& app, ui::Grid& grid, const std::string& title) {
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.message = "クリップボードに貼りつけました";
    shared::grid_copy(app, grid, title, o);
}

void print_one_sheet(ui::App& app, ui::Grid& grid,
                     const std::function<void(const print::PrintSurface&)>& draw) {
    print_run(app, grid, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？", false, draw);
}

// Sets up the page, asks, and only then calls draw, which runs to its end before this returns.
// Callers can therefore let draw capture their local variables by reference.
void print_run(ui::App& app, ui::Grid& grid, const std::string& question, bool portrait,
               const std::function<void(const print::PrintSurface&)>& draw) {
    auto pr = print::PrintSurface::printer(app);
    app.mouse_pointer(ui::pointer::Hourglass);
    pr->font_bold(false);
    if (portrait)
        pr.portrait_a4();
    else
        pr.landscape_a4();
    // A refusal leaves before anything is drawn, and before redrawing is held off, so only the
    // pointer has to be put back.
    if (!print::ask_to_print(app, question, ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    // The draw callbacks step the grid's current cell through the table to read it; without this
    // the user would watch it move.
    grid.redraw(false);
    draw(pr);
    app.mouse_pointer(ui::pointer::Arrow);
    grid.redraw(true);
    const bool sent = pr.finish();
    print::report_finished(app, pr, sent, "プリント出力しました。");
}

// Position in centimetres, scaled to twips here; the font size is passed on unscaled.
void text_cm(const print::PrintSurface& pr, double x, double y, const char* face, double size,
             const std::string& t) {
    pr.text_at(x * kCm, y * kCm, face, size, t);
}

// As text_cm, but the text is placed with regard to the rules on the page, so a caller has to draw
// its rules before its texts.
void text_cm_clear(const print::PrintSurface& pr, double x, double y, const char* face, double size,
                   const std::string& t) {
    pr.text_clear_of_rules(x * kCm, y * kCm, face, size, t);
}

void rule_cm(const print::PrintSurface& pr, double x1, double y1, double x2, double y2) {
    pr.rule(x1 * kCm, y1 * kCm, x2 * kCm, y2 * kCm, 2);
}

StationWindow::StationWindow(ui::App& app, Peakbook& p) : Form(app, "Form5"), p_(p) {
    mnu_clip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lbltitle.caption()); };
    mnu_print.on_click = [this] { data_print(); };
    mnu_end.on_click = [this] { unload(); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
}

void StationWindow::design() {
    caption("データ表示").move(0, 0, 11745, 8190).window_state(ui::window_state::Maximized);
    lbltitle.move(240, 120, 7815, 495).back_color(0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 18);
    lblmsg.move(8160, 120, 3255, 495)
        .caption("要素名をクリックすると順位表示に切り替ります。")
        .word_wrap(true);
    lblmsg.back_color(ui::rgb(192, 0, 0)).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 11.25);
    MSFlexGrid1.move(240, 720, 11295, 7215);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2);
    mnu_clip.caption("クリップボードに貼りつけ（タブ区切り）");
    mnu_print.caption("印刷");
    mnu_end.caption("地点変更（戻る）");
}

// Reads, then builds. A failed read does not stop the build: the table is then drawn from an
// emptied rank_table, with the item names in place.
void StationWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    // Form3 has to be up before the read, which writes to its label and bar.
    p_.Form3.show();
    p_.Form3.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    kyokuchi_data_read();
    p_.Form3.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    if (st.period_kind == 1)
        kyokuchi_output();
    else
        kyokuchi_output3();
}

void StationWindow::kyokuchi_data_read() {
    State& st = p_.st;
    // Emptied before the file is opened, so that a failed read cannot leave the previous station's
    // values on show.
    rank_table.clear();
    // The three characters serve twice: as the extension of the rank file's name and, as a number,
    // to pick the station's lines out of it. chiten_title must therefore carry the station number
    // from its third position.
    const std::string nnn = text::mid(st.chiten_title, 3, 3);
    shared::ProgressWindow& w = p_.Form3;
    // The highest item number build shows for each kind, 35 or 61, as the bar follows item numbers
    // rather than lines read.
    const int max = st.period_kind == 1 ? 35 : 61;
    w.prgbar1.max(max);
    st.work_path = st.data_path +
                   (st.period_kind == 1 ? "surface\\rank\\srank." : "surface\\rank_3month\\srank3m.") + nnn;
    w.lblmsg.caption(st.work_path + "を読み込み中です");
    w.lblmsg.refresh();
    std::string damage;
    auto lines = rk::read_rank_file(st.work_path, &damage);
    if (!lines) {
        app().msgbox(rank_file_failure_text(st.work_path, lines.error()));
        return;
    }
    if (!damage.empty())
        app().msgbox(shared::damaged_file_text(st.work_path, damage), ui::mb::Exclamation);
    rank_table.fill(*lines, static_cast<int>(text::val(nnn)),
                    [&](int item) { w.prgbar1.value(std::min(item, max)); });
}

// Fills the first-value table, items down and months across. The row and column counts, the item
// ranges and row_komoku_name must agree with each other and with the row limit in
// MSFlexGrid1_Click.
void StationWindow::build(bool three) {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Heading row plus 11 three-month items or 36 monthly ones; two leading columns plus 12
    // periods, or plus 12 months and the whole year.
    const int rows = three ? 12 : 37, cols = three ? 14 : 15;
    g.rows(rows).cols(cols);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - 2000);
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), v = g.height() / (sc.wide ? 25.0 : 15.0);
    g.col_width(0, twips(sc.scale * u + (three ? 2050 : 1500)));
    g.col_width(1, twips(sc.scale * u - 500));
    for (int c = 2; c < cols; ++c)
        g.col_width(c, twips(sc.scale * u + (three ? 300 : 880)));
    for (int r = 0; r < rows; ++r)
        g.row_height(r, twips(sc.scale * v - 50));
    g.clear();
    g.redraw(false);
    lbltitle.caption(st.chiten_title + (three ? " ３か月別極値一覧" : "  月別極値一覧"));
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, "要素名", kCentre);
    put(0, 1, "統計期間", kCentre);
    const int months = three ? 12 : 13;
    for (int m = 1; m <= months; ++m) {
        // The whole year comes last in the loop but first among the value columns: m = 13 goes to
        // column 2, January to 3 and December to 14. Three-month period 1 goes to column 2 and
        // period 12 to 13.
        const int c = three ? m + 1 : (m == 13 ? 2 : m + 2);
        put(0, c,
            three ? st.tables.kikan3_table[static_cast<std::size_t>(m)]
                  : (m == 13 ? std::string("全年") : std::to_string(m) + "月"),
            kCentre);
        const int first = three ? 51 : 0, last = three ? 61 : 35;
        for (int item = first; item <= last; ++item) {
            const int row = item - first + 1;
            // The shared code follows the loop in the monthly table and stands at 35 when the
            // loops end.
            if (!three)
                st.komoku_code = item;
            const std::string name = item_name(st.tables, item);
            put(row, 0, name, kLeft);
            // Slot = grid row - 1, which the click relies on: three-month item 53 is on row 3 and
            // in slot 2.
            row_komoku_name[static_cast<std::size_t>(item - first)] = name;
            const StatPeriod period = extremes_period(rank_table.at(item, m, 0));
            // Written anew for every month, so the period left on show is that of the last one:
            // the whole year, or the twelfth three-month period.
            put(row, 1, period.text, kRight);
            std::string cell = extremes_cell(item, rank_table.at(item, m, 1));
            // The years are those of this month's own period, so a value can be blanked in one
            // month and kept in another on the same row.
            if (emptied(extremes_group(item), period.years))
                cell.clear();
            put(row, c, cell, kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationWindow::kyokuchi_output() {
    build(false);
}

void StationWindow::kyokuchi_output3() {
    build(true);
}

// Turns a click on an item name into an item code and refills Form4. It needs the names recorded
// by build and the values in rank_table, both of which are ready once on_load has run.
void StationWindow::MSFlexGrid1_Click() {
    State& st = p_.st;
    if (MSFlexGrid1.mouse_col() != 0)
        return;
    const int r = MSFlexGrid1.mouse_row();
    // Row 0 is the heading and row 36 the last item of the monthly table; beyond these, r - 1
    // would not be a recorded name.
    if (r < 1 || r > 36)
        return;
    st.komoku_name = row_komoku_name[static_cast<std::size_t>(r - 1)];
    if (st.period_kind == 1) {
        // An entry holds its code in two characters from position 3 and its name from position 6.
        // There is no break, so the last entry with an equal name wins, and without a match
        // komoku_code keeps its value.
        for (const auto& e : st.tables.komoku_table)
            if (text::mid(e, 6) == st.komoku_name)
                st.komoku_code = static_cast<int>(text::val(text::mid(e, 3, 2)));
    } else {
        for (const auto& e : st.tables.komoku3_table)
            if (text::mid(e, 6) == st.komoku_name)
                st.komoku_code = static_cast<int>(text::val(text::mid(e, 3, 2)));
    }
    p_.Form4.show();
    // NationalWindow sets the same field to its own number of places, so it is put back to ten
    // before the ranks are written.
    st.rank_count = 10;
    if (st.period_kind == 1)
        chiten_output();
    else
        chiten_output3();
}

// Writes into the grid and title of Form4, not into this window. Rows are months, and the columns
// are the month, the period and ranks 1 to 10, which RankWindow::data_print depends on.
void StationWindow::ranks(bool three) {
    State& st = p_.st;
    ui::Grid& g = p_.Form4.MSFlexGrid1;
    const int item = st.komoku_code;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.rows(three ? 13 : 14).cols(12).back_color_fixed(12644539);
    const ScreenClass sc = screen_class(app().screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app().screen_width() - 600, app().screen_height() - (sc.wide ? 2800 : 2000));
    const double u = g.width() / (sc.wide ? 8.0 : 5.0), h = g.height() / (sc.wide ? 25.0 : 15.0);
    // Extra column width by item; the three-month kind uses one width for all its items.
    int add = 600;
    if (three)
        add = 350;
    else if (item == 1 || item == 2)
        add = 1200;
    else if (item == 5 || item == 27)
        add = 750;
    else if (item == 16)
        add = 1000;
    g.col_width(0, std::max(0, twips(sc.scale * u - (three ? 150 : 900))));
    g.col_width(1, std::max(0, twips(sc.scale * u - (three ? 300 : 500))));
    for (int c = 2; c < 12; ++c)
        g.col_width(c, twips(sc.scale * u + add));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, twips(sc.scale * h));
    g.clear();
    g.redraw(false);
    auto put = [&](int r, int c, const std::string& t, int align) {
        g.row(r).col(c).text(t);
        g.cell_alignment(align);
    };
    put(0, 0, three ? "対象月" : "月", kCentre);
    put(0, 1, "統計期間", kCentre);
    static constexpr const char* kHeads[] = {"第１位", "第２位", "第３位", "第４位", "第５位",
                                             "第６位", "第７位", "第８位", "第９位", "第10位"};
    for (int c = 2; c < 12; ++c)
        put(0, c, kHeads[c - 2], kCentre);
    const std::string name = item_name(st.tables, item);
    const int months = three ? 12 : 13;
    for (int m = 1; m <= months; ++m) {
        // The clamp keeps the lookup inside the table for any code; the item's name and the cell
        // formatting still get the code as it stands.
        const std::string& e0 = rank_table.at(std::clamp(item, 0, RankTable::kItems - 1), m, 0);
        if (three)
            put(m, 0, st.tables.kikan3_table[static_cast<std::size_t>(m)], kCentre);
        else
            put(m, 0, m == 13 ? std::string("全年") : std::to_string(m) + "月", kRight);
        put(m, 1, three ? rank_period3(e0) : rank_period(item, m, e0), kCentre);
        const int n = rank_years(e0);
        // A month with no years shows its label and period but no ranks.
        const int count = n == 0 ? 0 : st.rank_count;
        // Set again for every month, so the title that remains is decided by the last one: with no
        // years there, it ends in empty brackets even if earlier months have ranks.
        p_.Form4.lbltitle.caption(
            st.chiten_title + "  " + name + "   (" +
            (n == 0 ? std::string(" )")
                    : (three ? std::string("10") : std::to_string(st.rank_count)) + "位まで)"));
        // Rank r goes to column r + 1; the limit of 10 keeps it within the twelve columns.
        for (int r = 1; r <= std::min(count, 10); ++r) {
            const std::string& f = rank_table.at(std::clamp(item, 0, RankTable::kItems - 1), m, r);
            put(m, r + 1, three ? rank_cell3(item, f) : rank_cell(item, f), kRight);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationWindow::chiten_output() {
    ranks(false);
}

void StationWindow::chiten_output3() {
    ranks(true);
}

// Prints the table on one landscape sheet as two blocks, the later months below the earlier ones,
// with the name and period columns repeated. The texts come from the grid, so build must have
// filled it.
void StationWindow::data_print() {
    const bool one = p_.st.period_kind == 1;
    print_one_sheet(app(), MSFlexGrid1, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        const double x0 = 1.3, y0 = one ? 1 : 2, pitch = 0.31;
        // The upper block ends at y0 + 0.31 * (n + 1): for 28 monthly rows that is 1 + 8.99 =
        // 9.99, just above the lower block at 10.3.
        const double lower = y0 + (one ? 9.3 : 4.1);
        // At most 28 item rows go on the sheet: the monthly table prints rows 1 to 28, items 0 to
        // 27, and the three-month table its 11 rows.
        const int n = std::min(28, g.rows() - 1);
        const double b1 = one ? 3.2 : 4.4, w = one ? 3.1 : 2.9;
        std::vector<double> b = {0, b1, b1 + 1.4};
        for (int k = 3; k <= 9; ++k)
            b.push_back(b[static_cast<std::size_t>(k - 1)] + w);
        // No bounds check is needed, as n and last_span keep every position inside the grid.
        auto cell = [&](int r, int c) {
            g.row(r).col(c);
            return g.text();
        };
        text_cm(pr, x0 + 10.5, y0 - 0.5, "ＭＳ ゴシック", 13, lbltitle.caption());
        for (int block = 0; block < 2; ++block) {
            const double T = block == 0 ? y0 : lower;
            // Spans b(k)-b(k+1): the upper block shows grid column k, the lower one k + 7 after the first
            // two.
            auto column_of = [&](int k) { return (block == 0 || k < 2) ? k : k + 7; };
            // Finds the last span with a grid column behind it. With 15 columns the upper block
            // reaches span 8, grid column 8, while the lower stops at span 7, column 14; with 14
            // columns the lower stops at span 6. The rules end there as well, so the lower block
            // is narrower.
            int last_span = 0;
            while (last_span < 8 && column_of(last_span + 1) < g.cols())
                ++last_span;
            // The rules first, so that each text of the tight cells can be measured against them.
            const double R = x0 + b[static_cast<std::size_t>(last_span + 1)];
            const double bottom = T + pitch * (n + 1);
            rule_cm(pr, x0, T, R, T);
            rule_cm(pr, x0, T + pitch, R, T + pitch);
            rule_cm(pr, x0, bottom, R, bottom);
            for (int k = 0; k <= last_span + 1; ++k)
                rule_cm(pr, x0 + b[static_cast<std::size_t>(k)], T, x0 + b[static_cast<std::size_t>(k)],
                        bottom);
            for (int k = 0; k <= last_span; ++k) {
                const int c = column_of(k);
                const double x = x0 + b[static_cast<std::size_t>(k)];
                const double hx = k == 0 ? (one ? 1.3 : 1.8) : k == 1 ? 0.25 : (one ? 1.4 : 1.0);
                text_cm_clear(pr, x + hx, T + 0.05, "ＭＳ ゴシック", 6.5, cell(0, c));
                for (int r = 1; r <= n; ++r) {
                    const double y = T + pitch * r + 0.05;
                    if (k < 2) {
                        text_cm_clear(pr, x + 0.1, y, "ＭＳ ゴシック", 6.5, cell(r, c));
                    } else {
                        // Row 28 is monthly item 27; in the upper block its values are set in a
                        // field of 22 instead of 25.
                        const int field = !one ? 19 : (block == 0 && r == 28 ? 22 : 25);
                        text_cm_clear(pr, x + 0.1, y, "ＭＳ 明朝", 6.5, print::right_in_field(cell(r, c), field));
                    }
                }
            }
        }
    });
}

} // namespace peakbook
