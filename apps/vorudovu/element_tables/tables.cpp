/*
 * Holds the sheet arithmetic, the grid sizing and the row print that the table windows share. The
 * print walks the flagged grid rows once and draws each in both parts of the same sheet, at places
 * taken from the RowSheetPlan. A sheet's title and headings come with its first row, and its
 * closing rules and page end with its twentieth or the last flagged row.
 */
#include "apps/vorudovu/element_tables/tables.h"

#include "apps/vorudovu/sheet.h"
#include "shared/windows/list_picks.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace vorudovu {

namespace ui = platform::ui;
namespace text = platform::text;
namespace print = shared::print;

// Rounds up: at a limit of 20, 20 entries need 1 sheet and 21 need 2.
int sheet_count(int count, int limit) {
    return shared::sheets_for(count, limit);
}

// The result has one number for each entry, in the same order: "44116 局" gives 116. Text that
// yields no usable integer gives 0, so positions still match.
std::vector<int> area_numbers(const std::vector<std::string>& list) {
    std::vector<int> v;
    for (const auto& e : list)
        v.push_back(text::to_integer_or<int>(text::val(text::mid(e, 3, 3)), 0));
    return v;
}

GridUnits size_table_grid(ui::App& app, ui::Grid& g) {
    const ScreenClass sc = screen_class(app.screen_width());
    g.font_size(sc.font);
    g.move(g.left(), g.top(), app.screen_width() - 600, app.screen_height() - 2000);
    // The units are read after the move, so they are shares of the new size: a width of 19890 on a
    // wide screen gives u = 2486.25.
    return {sc.scale, g.width() / (sc.wide ? 8.0 : 5.0), g.height() / (sc.wide ? 25.0 : 15.0), sc.wide};
}

std::vector<double> boundaries(std::initializer_list<double> widths) {
    std::vector<double> b{0};
    // Summed as float so that rounding happens at each step; a double sum would give slightly
    // different places.
    float sum = 0;
    for (double w : widths) {
        sum += static_cast<float>(w);
        b.push_back(sum);
    }
    return b;
}

// `count` must equal the flagged rows among 1 to 100, because the last sheet is closed when that
// many are printed. `sheets` only words the question; the pages follow from the rows.
void print_station_rows(ui::App& app, ui::Grid& g, const std::string& title, const RowSheetPlan& p,
                        const std::array<int, 101>& flags, int count, int sheets) {
    const std::string question = p.question_head + std::to_string(sheets) + p.question_tail;
    print_one_sheet(app, g, question, [&](const print::PrintSurface& pr) {
        const double L = p.L;
        struct Part {
            const std::vector<RowSheetPlan::Column>* cols;
            int last;
            double off;
        };
        const Part parts[] = {{&p.upper, p.upper_last, 0.0}, {&p.lower, p.lower_last, p.lower_offset}};
        auto bx = [&](int j) { return L + p.b[static_cast<std::size_t>(j)]; };
        // k is the row on the current sheet, printed the total over all sheets.
        int k = 0, printed = 0;
        for (int r = 1; r < g.rows() && r <= 100; ++r) {
            if (flags[static_cast<std::size_t>(r)] != 1)
                continue;
            ++printed;
            ++k;
            if (k == 1) {
                text_cm(pr, L + p.title_x, p.T + p.title_y, "ＭＳ ゴシック", 13, title);
                for (const Part& part : parts) {
                    const double top = p.T + part.off;
                    for (const auto& c : *part.cols)
                        text_cm(pr, bx(c.boundary) + c.head_x, top + p.head_y, "ＭＳ ゴシック", p.size,
                                cell_text(g, 0, c.grid_col));
                    rule_cm(pr, L, top, bx(part.last), top);
                    rule_cm(pr, L, top + p.pitch, bx(part.last), top + p.pitch);
                }
            }
            for (const Part& part : parts) {
                const double top = p.T + part.off;
                for (const auto& c : *part.cols) {
                    // Columns 0 and 1 are plain texts; from column 2 on the values are padded to
                    // the field width.
                    const bool value = c.grid_col >= 2;
                    std::string s = cell_text(g, r, c.grid_col);
                    if (value)
                        s = print::right_in_field(s, p.field);
                    text_cm(pr, bx(c.boundary) + 0.1, top + p.pitch * k + p.cell_y,
                            value ? "ＭＳ 明朝" : "ＭＳ ゴシック", p.size, s);
                }
                // Rules the band above row k; row k's own band is ruled by the next row or at the
                // closing.
                for (int j = 0; j <= part.last; ++j)
                    rule_cm(pr, bx(j), top + p.pitch * (k - 1), bx(j), top + p.pitch * k);
            }
            if (k == kStationsASheet || printed == count) {
                for (const Part& part : parts) {
                    const double top = p.T + part.off;
                    rule_cm(pr, L, top + p.pitch * (k + 1), bx(part.last), top + p.pitch * (k + 1));
                    for (int j = 0; j <= part.last; ++j)
                        rule_cm(pr, bx(j), top + p.pitch * k, bx(j), top + p.pitch * (k + 1));
                }
                pr->new_page();
                // The next flagged row, if there is one, opens a new sheet with title and
                // headings.
                k = 0;
            }
        }
    });
}

} // namespace vorudovu
