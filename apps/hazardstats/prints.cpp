/*
 * Draws the result grids on landscape sheets, measured in millimetres. Summaries take their
 * measures from a fixed table by kind, while detail sheets are first laid out by year_item_plan or
 * area_year_plan and then drawn from that plan by draw_detail. A wide grid is split over several
 * sheets, with columns 17 mm apart and the row labels repeated on each. Rules and texts get their
 * heights from separate formulas that share one spacing, so a change to one has to be matched in
 * the other. printer_setup has to come before the drawing, as it sets the scale.
 */
#include "apps/hazardstats/prints.h"

#include "platform/draw/document.h"
#include "platform/text/line_break.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>

namespace hazardstats {

namespace ui = platform::ui;
namespace draw = platform::draw;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";

// A separator is known by its first cell starting with "---". Such rows take no line on paper, as
// ruled lines are drawn instead.
bool is_separator(const ui::Grid& g, int r) {
    return g.text_matrix(r, 0).rfind("---", 0) == 0;
}

void line(const PrintSurface& pr, double x1, double y1, double x2, double y2, int width, bool dotted) {
    pr->draw_style(dotted ? draw::draw_style::Dot : draw::draw_style::Solid);
    pr->draw_width(width);
    pr->line(x1, y1, x2, y2, draw::Color{0});
}

void line(const PrintSurface& pr, double x1, double y1, double x2, double y2, Rule r) {
    line(pr, x1, y1, x2, y2, r == Rule::thick ? 3 : r == Rule::medium ? 2 : 1, r == Rule::dotted);
}
} // namespace

// The coordinates below are written for this scale and orientation; under another scale mode they
// would land elsewhere.
void printer_setup(const PrintSurface& pr) {
    pr->paper_size(9);
    pr->font_name(kGothic);
    pr->scale_mode(draw::scale_mode::Millimeters);
    pr->orientation(draw::orientation::Landscape);
}

// A kind outside 1 to 3 gets the nearest layout, so 0 gives the first and 5 the third. The table
// is static, so the returned reference stays valid.
const SummaryLayout& summary_layout(int kind) {
    static const SummaryLayout layouts[3] = {
        {12, 10, 4.0, 32, 43, 0.5, 9, 2, {5, 11, 19, 24, 28, 34, 42}},
        {12, 5, 3.3, 32, 52, 0.5, 9, 2, {3, 8, 19, 24, 29, 31, 33, 39, 51}},
        {5, 13, 4.7, 42, 36, 1.0, 10, 0.5, {5, 8, 11, 14, 20, 24, 27, 30, 34}},
    };
    return layouts[std::clamp(kind, 1, 3) - 1];
}

// Gives the first and last grid column of each sheet; column 0 holds the row labels and is in
// none. Nationwide, k = 2 gives 15 to 28, and the fifth sheet takes 57 to the end. A regional grid
// has one sheet, cut at 14 columns.
std::vector<std::pair<int, int>> summary_sheets(bool nation, int grid_cols) {
    if (!nation)
        return {{1, std::min(grid_cols - 1, 14)}};
    std::vector<std::pair<int, int>> s;
    for (int k = 1; k <= 4; ++k)
        s.push_back({14 * k - 13, 14 * k});
    s.push_back({57, grid_cols - 1});
    return s;
}

void draw_summary(const PrintSurface& pr, const ui::Grid& g, int kind, const std::string& title, bool nation) {
    const SummaryLayout& l = summary_layout(kind);
    const auto sheets = summary_sheets(nation, g.cols());
    for (std::size_t si = 0; si < sheets.size(); ++si) {
        const auto [first, last] = sheets[si];
        // The nationwide frame has a fixed width per sheet: 14 columns, and 7 on the fifth, for 57
        // to 63. A regional frame is only as wide as its columns.
        const int C = nation ? (si < 4 ? 14 : 7) : last - first + 1;
        pr.text_at(l.L + l.N, l.T, kGothic, 18, title);
        pr->font_size(8.5);
        const double right = l.L + l.N + 17.0 * C;
        for (int j = 1; j <= l.lines; ++j) {
            const double y = l.T + 10 + (j - 1) * l.H - l.s;
            // The top rule, the one under the heading row and the bottom rule are thick. The
            // others are dotted unless the layout lists them as thin.
            const bool thick = j <= 2 || j == l.lines;
            const bool thin = std::find(l.thin.begin(), l.thin.end(), j) != l.thin.end();
            line(pr, l.L, y, right, y, thick ? 3 : 1, !thick && !thin);
        }
        const double top = l.T + 10 - l.s, bottom = top + (l.lines - 1) * l.H;
        line(pr, l.L, top, l.L, bottom, 3, false);
        line(pr, l.L + l.N, top, l.L + l.N, bottom, 2, false);
        for (int k = 1; k < C; ++k)
            line(pr, l.L + l.N + 17.0 * k, top, l.L + l.N + 17.0 * k, bottom, 1, false);
        line(pr, right, top, right, bottom, 3, false);
        // Counts printed rows, not grid rows, so separators leave no gap. A frame of n rules has n
        // - 1 rows, and grid rows beyond that are not printed.
        int band = 0;
        for (int r = 0; r < g.rows(); ++r) {
            if (is_separator(g, r))
                continue;
            if (++band > l.lines - 1)
                break;
            const double y = l.T + 10 + (band - 1) * l.H;
            // Rows 3.3 mm apart with the rule 0.5 mm above the next text: our face's "▲", deeper in its
            // 8.5-point em than the old face's, touched the rule under its label; a half point smaller it
            // stands inside its row.
            pr.text_at(l.L + 2, y, l.H < 4 ? 8 : 8.5, g.text_matrix(r, 0));
            for (int c = first; c <= last && c < g.cols(); ++c) {
                const std::string& t = g.text_matrix(r, c);
                // Row 0 holds the headings and is printed as it stands; values are set to the
                // right in a field of fixed width.
                pr.text_at(l.L + l.N + 17.0 * (c - first) + l.offset, y, 8.5,
                           r == 0 ? t : shared::print::right_in_field(t, l.field));
            }
        }
        const double foot = l.T + 10 + l.lines * l.H;
        pr.text_at(l.L + 5, foot, 8, "注：▲は現在使用されていない項目。");
        if (nation)
            pr.text_at(l.L + l.N + 17 * 5 + 12, foot + 1, 10, "（5-" + std::to_string(si + 1) + "）");
        // A page is begun only between sheets, so no blank one follows the last.
        if (si + 1 < sheets.size())
            pr->new_page();
        pr->font_size(8);
    }
}

// Rule 1 is the top and rule 2 lies under the heading; years + 2 and years + 3 enclose the totals.
// The thin rules set off groups of five years, as rule 7 comes after the fifth. Thick is tested
// first, so with five years rule 7 is thick, being the one above the totals.
Rule detail_rule(int j, int years) {
    if (j == 1 || j == 2 || j == years + 2 || j == years + 3)
        return Rule::thick;
    if (j == 7 || j == 12 || j == 17 || j == 22 || j == 27 || j == 32)
        return Rule::thin;
    return Rule::dotted;
}

namespace {
std::vector<std::pair<int, int>> sheets_of(std::vector<std::pair<int, int>> plan, int grid_cols) {
    // The last sheet runs to the grid's last column.
    if (!plan.empty())
        plan.back().second = grid_cols - 1;
    return plan;
}
} // namespace

// Plans sheets with years down and items across. The end column of the last range is only nominal,
// since sheets_of replaces it with the grid's own.
DetailPlan year_item_plan(int kind, int years, int grid_cols, const std::string& title) {
    DetailPlan p;
    p.year_by_item = true;
    p.kind3 = kind == 3;
    p.field = kind == 3 ? 10 : 9;
    p.title = title;
    p.title_y = 9;
    p.K = years > 27 ? 4.3 : 5.5;
    p.B = 19;
    if (kind == 2) {
        p.sheets = sheets_of({{1, 14}, {15, 28}, {29, 42}, {43, 50}}, grid_cols);
        p.footnote_sheets = {1, 4};
        p.marker_prefix = "（4-";
    } else {
        p.sheets = sheets_of({{1, 14}, {15, 28}, {29, kind == 1 ? 41 : 34}}, grid_cols);
        p.footnote_sheets = {1, 2};
        p.marker_prefix = "（3-";
    }
    p.footnote = "注：▲は現在使用されていない項目です";
    return p;
}

// Plans sheets with areas across. A regional plan has one sheet and no marker, so draw_detail
// prints no sheet number on it.
DetailPlan area_year_plan(int kind, int years, bool nation, int grid_cols, const std::string& title,
                          const std::string& footnote) {
    DetailPlan p;
    p.year_by_item = false;
    p.kind3 = kind == 3;
    p.field = kind == 3 ? 10 : 9;
    p.title = title;
    p.title_y = years > 27 ? 9 : 15;
    // Beyond 27 years the lines move closer and start higher. With 27 the bottom rule is at 28 -
    // 1.5 + 29 * 5.5 = 186 mm; a 28th year at that spacing would push it to 191.5, level with the
    // sheet marker at 192.
    p.K = years > 27 ? 4.5 : 5.5;
    p.B = years > 27 ? 18 : 28;
    if (nation) {
        p.sheets = sheets_of({{1, 14}, {15, 28}, {29, 42}, {43, 56}, {57, 63}}, grid_cols);
        p.marker_prefix = "（5-";
    } else {
        p.sheets = {{1, std::min(grid_cols - 1, 14)}};
    }
    p.footnote = footnote;
    // A footnote goes on every sheet of this plan; an empty one leaves the list empty and none is
    // drawn.
    if (!footnote.empty())
        for (std::size_t s = 1; s <= p.sheets.size(); ++s)
            p.footnote_sheets.push_back(static_cast<int>(s));
    return p;
}

// Rule j + 1 runs just above body line j. By item at a spacing of 5.5, the two-line heading makes
// H 21, so rule 2 is at 7.5 + 21 + 5.5 = 34 mm and the first line's text at 19 + 3 * 5.5 = 35.5.
// Rule 1 is fixed there, above the heading.
double detail_rule_y(const DetailPlan& p, int j) {
    if (p.year_by_item) {
        if (j == 1)
            return 17.5;
        const double H = std::round(10 + 2 * p.K);
        return 7.5 + H + (j - 1) * p.K;
    }
    return p.B - 1.5 + (j - 1) * p.K;
}

std::pair<std::string, std::string> heading_lines(const std::string& heading) {
    // The sheet's lines: the first five characters, then the next five, as the column holds them; only where
    // a line may not begin there does the line breaker part the heading.
    std::vector<std::string> lines = text::parted_after(heading, 5, 5);
    // A short heading comes back as one line, so the list is filled up to two and the second is
    // then empty. Lines past the second are dropped, and the second is cut to five characters.
    lines.resize(std::max<std::size_t>(lines.size(), 2));
    return {lines[0], text::left(lines[1], 5)};
}

double detail_line_y(const DetailPlan& p, int i) {
    return p.year_by_item ? p.B + (i + 2) * p.K : p.B + i * p.K;
}

// Draws each sheet of the plan: headings, body lines, rules, then footnote and marker. The grid
// must have its headings in row 0 and its totals in the last row that is not a separator, as the
// rules are placed by that.
void draw_detail(const PrintSurface& pr, const ui::Grid& g, const DetailPlan& p) {
    std::vector<int> body;
    for (int r = 1; r < g.rows(); ++r)
        if (!is_separator(g, r))
            body.push_back(r);
    const int Y = static_cast<int>(body.size()) - 1; // the years; the last body line is the totals
    for (std::size_t si = 0; si < p.sheets.size(); ++si) {
        const auto [first, last] = p.sheets[si];
        // A grid that ends before the sheet's first column would give a negative count; it is held
        // at 0.
        const int C = std::max(last - first + 1, 0);
        pr.text_at(37, p.title_y, kGothic, 18, p.title);
        pr->font_size(8.5);
        // Takes the column's place on the sheet, counted from 1. Kind 3 starts 1.5 mm further left
        // because its field is ten characters wide instead of nine.
        auto value_x = [&](int n) { return (p.kind3 ? 37.5 : 39.0) + 17.0 * (n - 1); };
        // Headings.
        if (p.year_by_item) {
            const std::string corner = g.text_matrix(0, 0);
            const auto [corner_1, corner_2] = heading_lines(corner);
            pr.text_at(19, p.B, 8.5, corner_1);
            pr.text_at(19, p.B + p.K, 8.5, corner_2);
            for (int c = first; c <= last; ++c) {
                // The plan may name more columns than the grid has; those are printed empty inside
                // the full frame.
                const std::string h = c < g.cols() ? g.text_matrix(0, c) : std::string();
                const double x = 38 + 17.0 * (c - first);
                const auto [first, second] = heading_lines(h);
                pr.text_at(x, p.B, 8.5, first);
                pr.text_at(x, p.B + p.K, 8.5, second);
            }
        } else {
            pr.text_at(19, p.B - 0.3, 8.5, g.text_matrix(0, 0));
            for (int c = first; c <= last && c < g.cols(); ++c)
                pr.text_at(value_x(c - first + 1), p.B - 0.1, 8.5, g.text_matrix(0, c));
        }
        // Body lines: the years and the totals.
        const double year_dy = p.year_by_item ? -0.2 : -0.3, value_dy = p.year_by_item ? 0 : -0.1;
        for (int i = 1; i <= static_cast<int>(body.size()); ++i) {
            const int r = body[static_cast<std::size_t>(i - 1)];
            const double y = detail_line_y(p, i);
            pr.text_at(19, y + year_dy, 8.5, g.text_matrix(r, 0));
            for (int c = first; c <= last; ++c) {
                const std::string t = c < g.cols() ? g.text_matrix(r, c) : std::string();
                pr.text_at(value_x(c - first + 1), y + value_dy, 8.5, shared::print::right_in_field(t, p.field));
            }
        }
        // Rules.
        const double right = 37 + 17.0 * C;
        // The body has Y + 1 lines with the totals, which takes Y + 2 rules, and the top of the
        // heading adds one.
        for (int j = 1; j <= Y + 3; ++j) {
            const double y = detail_rule_y(p, j);
            line(pr, 17, y, right, y, detail_rule(j, Y));
        }
        const double top = detail_rule_y(p, 1), bottom = detail_rule_y(p, Y + 3);
        line(pr, 17, top, 17, bottom, Rule::thick);
        line(pr, 37, top, 37, bottom, Rule::medium);
        for (int n = 1; n <= C; ++n)
            line(pr, 37 + 17.0 * n, top, 37 + 17.0 * n, bottom, n == C ? Rule::thick : Rule::thin);
        const int sheet = static_cast<int>(si) + 1;
        if (std::find(p.footnote_sheets.begin(), p.footnote_sheets.end(), sheet) != p.footnote_sheets.end()) {
            // Either way the footnote comes 2.5 mm under the bottom rule, so this has to change
            // together with detail_rule_y.
            const double fy = p.year_by_item ? 10 + std::round(10 + 2 * p.K) + (Y + 2) * p.K
                                             : p.B + (Y + 2) * p.K + 1;
            pr.text_at(22, fy, 8, p.footnote);
        }
        if (!p.marker_prefix.empty())
            pr.text_at(142, 192, 10, p.marker_prefix + std::to_string(sheet) + "）");
        if (si + 1 < p.sheets.size())
            pr->new_page();
        pr->font_size(8);
    }
}

} // namespace hazardstats
