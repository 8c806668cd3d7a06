/*
 * Shows table 60 as one grid row per station and prints it in two parts. Each cell string carries
 * both an amount and its date: the grid cuts it into two columns, while the print puts it out
 * whole. open() stores the table first, then on_load() or open() itself builds the grid and fills
 * it. print_part, set by the two print menus, selects the stations that table60print() draws.
 */
#include "apps/tablebook/precip_window.h"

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

PrecipWindow::PrecipWindow(ui::App& app, Tablebook& p) : Form(app, "Form15"), p_(p) {
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption(), o);
    };
    mnu_table60print1.on_click = [this] {
        // Set before the call, since table60print() takes its station range from it.
        print_part = 1;
        table60print();
    };
    mnu_table60print2.on_click = [this] {
        print_part = 2;
        table60print();
    };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void PrecipWindow::design() {
    caption("24時間降水量の月最大値").move(0, 0, 11775, 8190).window_state(ui::window_state::Maximized);
    control_box(false);
    lbltitle.move(240, 240, 11055, 615).caption("24時間降水量の月最大値").back_style(0);
    lbltitle.fore_color(ui::rgb(0, 128, 0)).font("ＭＳ Ｐゴシック", 27.75);
    MSFlexGrid1.move(240, 840, 11055, 6000).font_name("ＭＳ Ｐゴシック");
    MSFlexGrid1.back_color_fixed(ui::rgb(192, 238, 204)).fore_color(0);
    mnu_copy.caption("コピー");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_table60print.caption("印刷");
    // The station names in these two captions are fixed text, while the range printed comes from
    // half_range, so a change in the station list has to be carried over here.
    mnu_table60print1.caption("(1) 401稚内～672館山").under(mnu_table60print);
    mnu_dummy.caption("-").under(mnu_table60print);
    mnu_table60print2.caption("(2) 674勝浦～991南鳥島").under(mnu_table60print);
    mnu_close.caption("閉じる");
}

// Replaces the table before any drawing. A loaded window is rebuilt here, because the number of
// rows depends on the new count; otherwise on_load() builds it.
void PrecipWindow::open(PrecipTable table) {
    t_ = std::move(table);
    if (loaded()) {
        grid_make();
        data_output();
    }
    show();
}

void PrecipWindow::on_load() {
    center_on_screen();
    grid_make();
    data_output();
}

void PrecipWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    // 27 columns are the station plus 13 pairs of amount and date; the two extra rows are the
    // headings.
    g.cols(27).rows(t_.count + 2).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    int width = static_cast<int>(std::lround(app().screen_width() - 600 * s.k));
    int height = static_cast<int>(std::lround(app().screen_height() - 2100 * s.k));
    g.width(std::max(0, width)).height(std::max(0, height));
    // On a wide screen v is a thirtieth of the grid's height, so about 30 rows fit. At a screen
    // width of 15000, u is 14400 / 15 = 960.
    double u = width / (s.wide ? 15.0 : 8.0), v = height / (s.wide ? 30.0 : 20.0);
    g.col_width(0, static_cast<int>(std::lround(s.k * u + 500)));
    // Odd columns hold amounts and even ones dates at half the width: 960 and 480 in that example.
    for (int c = 1; c <= 25; ++c)
        g.col_width(c, static_cast<int>(std::lround(c % 2 ? s.k * u : s.k * u / 2)));
    // Overrides the half width for the year's date, which takes six characters against three for a
    // month: 672 instead of 480.
    g.col_width(26, static_cast<int>(std::lround(0.7 * s.k * u)));
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, static_cast<int>(std::lround(s.k * v)));
    // Index 0 is a filler, so that m from 1 to 13 picks its heading directly.
    static constexpr const char* kMonths[] = {"",    "１月", "２月", "３月", "４月", "５月", "６月",
                                              "７月", "８月", "９月", "10月", "11月", "12月", "年"};
    // Period m owns columns 2m - 1 and 2m: January has 1 and 2, the year 25 and 26.
    for (int m = 1; m <= 13; ++m) {
        g.text_matrix(0, 2 * m - 1, kMonths[m]);
        g.text_matrix(1, 2 * m - 1, "降水量");
        g.text_matrix(1, 2 * m, "起日");
    }
    for (int c = 1; c <= 26; ++c)
        for (int r = 0; r <= 1; ++r)
            g.row(r).col(c).cell_alignment(ui::grid_align::LeftCenter);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void PrecipWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    // Station s goes to grid row s + 1, below the two heading rows. The second condition stops the
    // loop at the last row the grid has.
    for (int s = 1; s <= t_.count && s + 1 < g.rows(); ++s) {
        // Cell row 14 holds the station number as text; it is printed as it stands and turned into
        // a number only to look up the name.
        const std::string& key = t_.tbl60_cells.at(14, 1, s);
        int n = static_cast<int>(text::val(key));
        g.text_matrix(s + 1, 0, key + text::left(p_.st.chiten_names.name(n), 5));
        g.row(s + 1).col(0).cell_alignment(ui::grid_align::LeftCenter);
        for (int m = 1; m <= 13; ++m) {
            const std::string& cell = t_.tbl60_cells.at(m, 1, s);
            g.text_matrix(s + 1, 2 * m - 1, text::left(cell, 7));
            g.row(s + 1).col(2 * m - 1).cell_alignment(ui::grid_align::RightCenter);
            // The amount is the first 7 characters and the date the last 3, or the last 6 for the
            // year. A month cell therefore needs 10 characters, and the year's 13, for the parts
            // not to overlap.
            std::string date = m <= 12 ? text::right(cell, 3)
                               : tbl60_year_date_blank(cell) ? std::string(" ")
                                                             : text::right(cell, 6);
            g.text_matrix(s + 1, 2 * m, date);
            g.row(s + 1).col(2 * m).cell_alignment(ui::grid_align::RightCenter);
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Draws the heading box, 2 cm high from kata_top; texts at negative heights stand above it. Its
// column positions must agree with the cell positions in table60print().
void PrecipWindow::tbl60_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    // Right edge of month i in centimetres: b(1) = 3.085 and b(12) = 16.12, where the year's
    // column begins. Each month's date part is the last 0.5 cm.
    auto b = [](int i) { return 1.9 + 1.185 * i; };
    s.rule(-0.3, 0, 17.7, 0);
    s.rule(-0.3, 2, 17.7, 2);
    s.rule(0.5, 0.4, 17.7, 0.4);
    for (int i = 1; i <= 12; ++i)
        s.rule(b(i) - 0.5, 1.3, b(i), 1.3);
    s.rule(16.8, 1.3, 17.7, 1.3);
    s.rule(0.5, 0, 0.5, 2);
    s.rule(1.9, 0, 1.9, 2);
    for (int i = 1; i <= 12; ++i)
        s.rule(b(i), 0, b(i), 2);
    for (int i = 1; i <= 12; ++i)
        s.rule(b(i) - 0.5, 1.3, b(i) - 0.5, 2);
    s.rule(16.8, 1.3, 16.8, 2);
    s.text(-0.1, 0.5, 7, "地点");
    s.text(-0.1, 1, 7, "番号");
    s.text(1.1, 0.1, 7, "月");
    s.text(0.7, 0.7, 7, "地　　点");
    for (int i = 1; i <= 13; ++i) {
        // The same column pitch counted from 0: for the year it is 14.22, and 1.9 + 14.22 gives
        // 16.12 again.
        double x0 = 1.185 * (i - 1);
        // A number printed as such keeps the blank before a positive number.
        s.text(2.3 + x0, 0.1, 7, i <= 12 ? " " + std::to_string(i) : std::string("年　"));
        s.text(2.15 + x0, 0.7, 7, "降水量");
        s.text(2.62 + x0, 1.5, 6.5, "起日");
        s.text(2.2 + x0, 1.7, 7, "mm");
    }
    s.text(6, -1, 10, "２４時間降水量の月最大値");
    s.text(16, -0.4, 9, st.sel_year + "年");
}

void PrecipWindow::table60print() {
    const State& st = p_.st;
    const auto range = half_range(print_part, t_.count);
    const int first = range.first, last = range.second;
    // An empty range has first above last and ends in the message of print_run. The references
    // captured here stay valid because print_run calls the function before it returns.
    print_run(p_, "印刷を開始してよろしいですか？", first > last, [&](const shared::print::PrintSurface& pr) {
        pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(6.5);
        pr.portrait_a4();
        for (int p = first; p <= last; ++p) {
            // The heading is drawn once and no page break follows, so a range must stay within one
            // group of 80 stations; otherwise k would return to 0 and lines would overprint.
            if (p == first) {
                tbl60_kata_print(pr);
                pr->font_name("ＭＳ 明朝").font_size(6.5);
            }
            int k = (p - 1) % 80;
            // k / 5 adds an empty line after every five stations: k = 4 lies at 0.81 cm, k = 5 at
            // 1.29 cm, and the last, k = 79, at 22.41 cm.
            double y = st.print_top + st.cm_twips * (0.24 * k + 0.24 * (k / 5) - 0.15);
            const std::string& key = t_.tbl60_cells.at(14, 1, p);
            pr.text_at(st.print_left, y, 6.5, key);
            pr.text_at(st.print_left + st.cm_twips * 0.7, y, 6.5,
                       text::left(st.chiten_names.name(static_cast<int>(text::val(key))), 5));
            for (int c = 1; c <= 13; ++c)
                pr.text_at(st.print_left + st.cm_twips * (1.85 + 1.185 * (c - 1)), y, 6.5, t_.tbl60_cells.at(c, 1, p));
        }
        return pr.finish();
    });
}

void PrecipWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_ = PrecipTable{};
    // Option7 is the choice this window reports as closed; MonthlyWindow does the same with
    // Option1.
    p_.frmedit.table_closed(p_.frmedit.Option7);
    app().mouse_pointer(ui::pointer::Arrow);
    unload();
}

} // namespace tablebook
