/*
 * Builds the station by dekad table, fills it from the 10-day files, and gives it to the clipboard
 * and the printer. read_table collects the values with keep_all_jun_line, turns them into text
 * with all_jun_text and puts them in MSFlexGrid1, which the copy and the print then read. The grid
 * has a gap column after each month while the printed sheet numbers its 36 dekads without gaps, so
 * dekad_col and the print's grid_col keep the two in step. Both outputs need the grid filled
 * first.
 */
#include "apps/normview/sub_monthly/all_ten_day_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
// Each month takes three dekads and a gap, so February starts at column 5, December's last dekad
// is 47, and the multiples of 4 up to 48 are the gaps.
int dekad_col(int m, int d) {
    return 4 * (m - 1) + d;
}
} // namespace

void keep_all_jun_line(std::string_view line, int code, KeyedStore<JunCells>& store) {
    keep_element_line(line, 36, "12", code, store, [](const nr::NormalsRecord& r, JunCells& t) {
        t[13][1] = r.years;
        t[13][2] = r.first_year;
        t[13][3] = r.last_year;
        for (int n = 0; n < 36; ++n) {
            const nr::NormalsCell& c = r.cells[static_cast<std::size_t>(n)];
            // n = 35 lands in month 12, dekad 3. A cell that is not present is written as
            // kNotApplicable too, so a later line for the same station replaces all 36 cells of an
            // earlier one.
            t[static_cast<std::size_t>(n / 3 + 1)][static_cast<std::size_t>(n % 3 + 1)] =
                c.flag == nr::NormalsFlag::present ? c.value : nr::kNotApplicable;
        }
    });
}

std::string all_jun_text(int code, std::int32_t v) {
    // This test comes before the formatting, as the marker would otherwise be shown as a number.
    if (v == nr::kNotApplicable)
        return "";
    // A stored 153 reads 153 for these elements and 15.3 for the others.
    if (code == 2000 || code == 6000 || code == 6100 || code == 6200)
        return std::to_string(v);
    return text::format_number(static_cast<double>(v) / 10, "##0.0");
}

namespace {
// The window's design.
const ElementTableWindow::Look kLook{"旬別値（要素別表示）",         10455, 8295,
                                     ElementTableWindow::kPrintNote, 2,     51};
} // namespace

AllTenDayWindow::AllTenDayWindow(ui::App& app, Normview& p) : ElementTableWindow(app, p, "Form11", kLook) {}

void AllTenDayWindow::grid_make() {
    const State& st = p_.st;
    last_col = 50;
    begin_table_grid([](int c, double u) {
        // Column 0 is tested first because 0 % 4 is also 0, and the station names would otherwise
        // get the width of a gap.
        return c == 0 ? u + 1130 : c >= 49 ? u + 350 : c % 4 == 0 ? u / 10 : u + 200;
    });
    const char* dekads[3] = {"上旬", "中旬", "下旬"};
    for (int m = 1; m <= 12; ++m) {
        put_cell(0, dekad_col(m, 1), st.month_label[static_cast<std::size_t>(m)], ui::grid_align::LeftCenter);
        for (int d = 1; d <= 3; ++d)
            put_cell(1, dekad_col(m, d), dekads[d - 1], ui::grid_align::CenterCenter);
    }
    end_grid(false, 1, 49, 8800);
}

void AllTenDayWindow::read_table() {
    State& st = p_.st;
    StationCells<JunCells> cells(nr::kNotApplicable);
    MissingStations missing;
    read_stations(
        st.yoso_name + "の旬別データを全地点分読み込み中", 165, k10DayFolder, k10DayPrefix,
        [&](std::string_view line) { keep_all_jun_line(line, st.yoso_code, *cells.store); }, missing);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int r = 2; r <= st.chiten_count + 1; ++r) {
        // Station numbers start at 1 and the rows of values at 2, hence r - 1.
        const JunCells& t = cells.of(st.chiten_list[static_cast<std::size_t>(r - 1)]);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 3; ++d) {
                int c = dekad_col(m, d);
                g.text_matrix(
                    r, c,
                    all_jun_text(st.yoso_code, t[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)]));
                g.row(r).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        g.text_matrix(r, 49, period_text(t[13][1], t[13][2], t[13][3]));
        g.row(r).col(49).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(r, 50, years_text(t[13][1]));
        g.row(r).col(50).cell_alignment(ui::grid_align::CenterCenter);
    }
    end_read(missing);
}

void AllTenDayWindow::copy() {
    copy_all_rows(app(), MSFlexGrid1, "地上気象観測旬別平年値	" + lbltitle.caption(),
                  [](int c) { return c <= 48 && c % 4 == 0; });
}

void AllTenDayWindow::print_menu() {
    // all_jun_print takes its rows from print_row_start and print_row_end, which are set here from
    // the range open_from returns.
    RowRange range = p_.Form20.open_from(*this, MSFlexGrid1, 2, [this] { all_jun_print(); });
    print_row_start = range.start;
    print_row_end = range.end;
}

void AllTenDayWindow::all_jun_print() {
    ui::Grid& g = MSFlexGrid1;
    const int sheets = sheet_count(p_.st.chitenshu);
    const std::string title = lbltitle.caption();
    all_station_print(app(), p_.form9, g, sheets, g.rows(), [&](const PrintSurface& out) {
        float x[41] = {0, 2, 3.1f, 3.55f};
        for (int i = 4; i <= 39; ++i)
            x[i] = 3.55f + 0.67f * static_cast<float>(i - 3);
        const SheetPen pen{out};
        // Printed dekad j counts 1 to 36 without gaps: j = 4 is the first dekad of February and
        // reads grid column 5.
        auto grid_col = [](int j) { return dekad_col((j - 1) / 3 + 1, (j - 1) % 3 + 1); };
        auto frame = [&](int sheet, int due) {
            pen.at(12, -1, kMincho, 9, "地上気象観測旬別平年値");
            pen.at(0, -0.1, kGothic, 15, title);
            if (sheets == 2)
                pen.at(25.5, 0.1, kGothic, 8, " (その" + std::to_string(sheet) + ")");
            for (int j = 1; j <= 36; ++j) {
                std::string month = g.row(0).col(grid_col(j)).text();
                // grid_make puts the month name over the first dekad alone, so the empty headings
                // of the other two are passed over and each month is drawn once.
                if (!month.empty())
                    pen.at(x[j + 2] + 0.57, 0.62, kGothic, 8.5, month);
            }
            pen.at(0.05, 0.85, kGothic, 6, " 地点番号･名");
            pen.at(2, 0.85, kGothic, 6, "統計期間");
            pen.years_head(3.12, 0.55);
            for (int j = 1; j <= 36; ++j)
                pen.at(x[j + 2], 1.1, kGothic, 6, g.row(1).col(grid_col(j)).text());
            // The frame closes under the last row: with due at 40 it ends at 16.99, while row 40
            // is written at 16.7.
            const double bottom = 1 + 0.39 * (due + 1);
            pen.head_rules(27.6, {1.9, 3.0, 3.45}, bottom);
            // Three dekads of 0.67 make the 2.01 between month rules. They start 0.1 left of the
            // values, and eleven rules part twelve months.
            for (int k = 1; k <= 11; ++k)
                pen.rule(3.45 + 2.01 * k, 0.5, 3.45 + 2.01 * k, bottom, 1);
        };
        station_rows(out, p_.form9, print_row_start, print_row_end, frame, [&](int line, int r) {
            const double y = 1.1 + 0.39 * line;
            // The values come from the grid as text, so the print shows the same figures and
            // blanks as the screen.
            pen.at(0.05, y, kGothic, 5.5, g.row(r).col(0).text());
            pen.at(2, y, kGothic, 5.5, shared::print::right_in_field(g.row(r).col(49).text(), 9));
            pen.at(3.12, y, kGothic, 5.5, shared::print::right_in_field(g.row(r).col(50).text(), 2));
            for (int j = 1; j <= 36; ++j)
                pen.at(x[j + 2] - 0.02, y, kMincho, 5,
                       shared::print::right_in_field(g.row(r).col(grid_col(j)).text(), 6));
        });
    });
}

} // namespace normview
