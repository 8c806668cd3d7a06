/*
 * Lays out, fills, copies and prints a table with a row for each station and the pentads of the
 * year across. read_table sends file lines through keep_all_hanjun_line into a store keyed by
 * station, then writes the values as text into MSFlexGrid1; the copy and the print take their text
 * from that grid, not from the store. Headings, values and print all find a month through
 * hanjun_col, so a change to the column layout starts there. The grid has to be made and filled
 * before either output, and the print covers the rows from print_row_start to print_row_end.
 */
#include "apps/normview/sub_monthly/all_pentad_window.h"

#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace nr = shared::normals;
using shared::print::PrintSurface;

namespace {
// Entries 1 to 5 serve every month. 6 and 7 are the two closing pentads of February, 8 closes a
// 30-day month and 9 a 31-day month.
const char* const kHanjunLabel[10] = {"",        " 1- 5日", " 6-10日", "11-15日", "16-20日",
                                      "21-25日", "26-28日", "26-29日", "26-30日", "26-31日"};
int pentads(int m) {
    return m == 2 ? 7 : 6;
}
// A narrow gap column follows each month: 7 after January, 15 after February's seven pentads, then
// every seventh column up to 85 after December.
bool separator(int c) {
    return c == 7 || (c >= 15 && c <= 85 && (c - 15) % 7 == 0);
}
} // namespace

// February takes seven columns and a gap where the other months take six and a gap, so March
// starts at 16 and December at 16 + 7 * 9 = 79.
int hanjun_col(int m) {
    return m == 1 ? 1 : m == 2 ? 8 : 16 + 7 * (m - 3);
}

int hanjun_print_index(int m) {
    // A sheet carries four months and its values start at index 3, so May and September begin
    // there again. February's seventh pentad pushes March to 16, while July and November stand at
    // 15.
    static const int first[13] = {0, 3, 9, 16, 22, 3, 9, 15, 21, 3, 9, 15, 21};
    return m >= 1 && m <= 12 ? first[m] : 0;
}

void keep_all_hanjun_line(std::string_view line, int code, KeyedStore<HanjunCells>& store) {
    keep_element_line(line, 73, "14", code, store, [](const nr::NormalsRecord& r, HanjunCells& t) {
        // Months 10 to 12 have six pentads, which leaves their slot 7 free to carry the years.
        t[10][7] = r.years;
        t[11][7] = r.first_year;
        t[12][7] = r.last_year;
        for (int n = 0; n <= 72; ++n) {
            std::int32_t v = 0;
            // A cell that flagged_value turns down is not written, so it keeps the value the table
            // started with.
            if (!flagged_value(r.cells[static_cast<std::size_t>(n)], v))
                continue;
            // Cells 0 to 71 run six to a month: n = 13 goes to month 3, pentad 2. Cell 72 is
            // February's 26-29 value, which lies outside that count.
            if (n == 72)
                t[2][7] = v;
            else
                t[static_cast<std::size_t>(n / 6 + 1)][static_cast<std::size_t>(n % 6 + 1)] = v;
        }
    });
}

namespace {
// The window's design.
const ElementTableWindow::Look kLook{"暦日半旬別値(要素別)",         9975, 8295,
                                     ElementTableWindow::kPrintNote, 2,    88};
} // namespace

AllPentadWindow::AllPentadWindow(ui::App& app, Normview& p) : ElementTableWindow(app, p, "Form18", kLook) {}

void AllPentadWindow::grid_make() {
    last_col = 87;
    begin_table_grid([](int c, double u) {
        return c == 0 ? u + 1150 : c >= 86 ? u + 350 : separator(c) ? u / 15 : u + 200;
    });
    for (int m = 1; m <= 12; ++m) {
        const int c = hanjun_col(m);
        put_cell(0, c, std::to_string(m) + "月", ui::grid_align::CenterCenter);
        for (int p = 1; p <= pentads(m); ++p) {
            // The sixth pentad of April takes label 8 and that of January label 9, while February
            // uses its pentad numbers 6 and 7 directly.
            int label = p <= 5 || m == 2 ? p : (m == 4 || m == 6 || m == 9 || m == 11) ? 8 : 9;
            put_cell(1, c + p - 1, kHanjunLabel[label], ui::grid_align::CenterCenter);
        }
    }
    end_grid(true, 1, 86, 8800);
}

void AllPentadWindow::read_table() {
    State& st = p_.st;
    StationCells<HanjunCells> cells(nr::kMissing);
    MissingStations missing;
    read_stations(
        "全地点の半旬別値を読み込み中", st.chiten_count + 1, kPentadFolder, kPentadPrefix,
        [&](std::string_view line) { keep_all_hanjun_line(line, st.yoso_code, *cells.store); }, missing);
    shared::ProgressWindow& progress = begin_editing();
    ui::Grid& g = MSFlexGrid1;
    for (int s = 1; s <= st.chiten_count; ++s) {
        const HanjunCells& t = cells.of(st.chiten_list[static_cast<std::size_t>(s)]);
        for (int m = 1; m <= 12; ++m)
            for (int p = 1; p <= pentads(m); ++p) {
                int c = hanjun_col(m) + p - 1;
                // Two heading rows come first, so station 1 is written to grid row 2.
                g.text_matrix(s + 1, c,
                              normals_text(t[static_cast<std::size_t>(m)][static_cast<std::size_t>(p)], true,
                                           "###0.0"));
                g.row(s + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
            }
        g.text_matrix(s + 1, 86, period_text(t[10][7], t[11][7], t[12][7]));
        g.row(s + 1).col(86).cell_alignment(ui::grid_align::CenterCenter);
        g.text_matrix(s + 1, 87, years_text(t[10][7], "##"));
        g.row(s + 1).col(87).cell_alignment(ui::grid_align::CenterCenter);
    }
    for (int m = 1; m <= 12; ++m)
        progress.step(m);
    end_read(missing);
}

void AllPentadWindow::copy() {
    copy_all_rows(app(), MSFlexGrid1, "地上気象観測半旬別平年値	" + lbltitle.caption(),
                  [](int c) { return separator(c); });
}

void AllPentadWindow::print_menu() {
    RowRange range = p_.Form20.open_from(*this, MSFlexGrid1, 3, [this] { all_hanjun_print(); });
    print_row_start = range.start;
    print_row_end = range.end;
}

void AllPentadWindow::all_hanjun_print() {
    ui::Grid& g = MSFlexGrid1;
    const int chitenshu = p_.st.chitenshu;
    const int per_group = sheet_count(chitenshu);
    const int sheets = 3 * per_group;
    const std::string title = lbltitle.caption();
    all_station_print(app(), p_.form9, g, sheets, sheets, [&](const PrintSurface& out) {
        constexpr double kBase = 6.2;
        float x[41] = {0, 2.0f, 3.2f, 3.6f};
        for (int k = 4; k <= 31; ++k)
            x[k] = 3.6f + 0.94f * static_cast<float>(k - 3);
        const SheetPen pen{out};
        int sheet = 0;
        // The groups start at months 1, 5 and 9, and each one goes through the whole row range
        // again on its own sheets.
        for (int group = 1; group <= 3; ++group) {
            const int first_month = 4 * group - 3;
            const double w = group == 1 ? 27 : 26;
            // The month and pentad headings stand once on every sheet, where the station loop would draw them
            // again for each row at the same place.
            auto head = [&](int due) {
                // The number runs on through the three groups, so the first sheet of May to August
                // follows the last sheet of January to April.
                ++sheet;
                pen.at(10.7, -1, kMincho, 9, "地上気象観測暦日半旬別平年値");
                pen.at(0, -0.1, kGothic, 15, title);
                pen.at(sheet == 1 ? 25.5 : 24.5, 0.1, kGothic, 9, " (その" + std::to_string(sheet) + ")");
                const double bottom = 1 + 0.4 * (due + 1);
                pen.head_rules(w, {1.9, 3.1, 3.5}, bottom);
                for (int m = first_month + 1; m < first_month + 4; ++m) {
                    double vx = x[hanjun_print_index(m)] - 0.1;
                    pen.rule(vx, 0.5, vx, bottom, 2);
                }
                pen.at(0, 0.85, kGothic, kBase, " 地点番号･名");
                pen.at(2.0, 0.85, kGothic, kBase, " 統計期間");
                pen.years_head(3.21, 0.55);
                for (int m = first_month; m < first_month + 4; ++m) {
                    const int f = hanjun_print_index(m);
                    std::string label = (m == 2 ? "   " : m < 10 ? " " : "") + std::to_string(m) + "月";
                    pen.at(x[f + 2] + 0.5, 0.6, kGothic, kBase + 3, label);
                    for (int j = 1; j <= pentads(m); ++j)
                        pen.at(x[f + j - 1], 1.1, kGothic, kBase, g.row(1).col(hanjun_col(m) + j - 1).text());
                }
            };
            int line = 0, on_group = 0;
            for (int r = print_row_start; r <= print_row_end; ++r) {
                // The heading waits for a row to print, so no sheet gets a heading without a
                // station under it.
                if (line == 0)
                    head(std::min(40, chitenshu - 40 * (on_group / 40)));
                ++line;
                ++on_group;
                const double y = 1.1 + 0.4 * line;
                pen.at(0.05, y, kGothic, kBase, g.row(r).col(0).text());
                pen.at(2.0, y, kGothic, 6, shared::print::right_in_field(g.row(r).col(86).text(), 9));
                pen.at(3.2, y, kGothic, kBase, shared::print::right_in_field(g.row(r).col(87).text(), 2));
                for (int m = first_month; m < first_month + 4; ++m) {
                    const int f = hanjun_print_index(m);
                    for (int j = 1; j <= pentads(m); ++j)
                        pen.at(x[f + j - 1], y, kMincho, kBase + 0.5,
                               shared::print::right_in_field(g.row(r).col(hanjun_col(m) + j - 1).text(), 6));
                }
                p_.form9.step(sheet);
                if (line == 40) {
                    out->new_page();
                    line = 0;
                }
            }
            // A full sheet was already ended at row 40 and set line back to 0. This ends a
            // part-filled one, and 80 rows leave no blank third sheet.
            if (line != 0)
                out->new_page();
        }
    });
}

} // namespace normview
