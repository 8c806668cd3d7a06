#include "apps/frostbook/sheets.h"

#include "platform/ui/grid.h"

#include <algorithm>

namespace frostbook {

namespace ui = platform::ui;
namespace print = shared::print;

Cells grid_cells(ui::Grid& grid) {
    return Cells{grid.rows(), grid.cols(), [&grid](int r, int c) {
                     grid.row(r).col(c);
                     return grid.text();
                 }};
}

std::string mark_field(std::string_view text, int n) {
    return print::right_in_field(text, text == "× " || text == "－ " ? n - 1 : n);
}

std::vector<double> edges_of(float first, float width, int last) {
    std::vector<double> e{0.0};
    float v = first;
    for (int k = 1; k <= last; ++k) {
        e.push_back(v);
        v += width;
    }
    return e;
}

std::vector<double> edges_of(const std::vector<float>& widths) {
    std::vector<double> e{0.0};
    float v = 0;
    for (float w : widths)
        e.push_back(v += w);
    return e;
}

void Sheet::text(double x, double y, const char* face, double size, std::string_view t) const {
    ps_.text_at(x * kTwipsPerCm, y * kTwipsPerCm, face, size, t);
}

void Sheet::rule(const Rule& r) const {
    ps_.rule(r.x1 * kTwipsPerCm, r.y1 * kTwipsPerCm, r.x2 * kTwipsPerCm, r.y2 * kTwipsPerCm, 2);
}

void print_course(ui::App& app, ui::Grid& grid, bool landscape, const std::string& lead,
                  const std::function<void(const Sheet&)>& draw) {
    app.mouse_pointer(ui::pointer::Hourglass);
    const auto ps = print::PrintSurface::printer(app);
    ps->font_bold(false);
    if (landscape)
        ps.landscape_a4();
    else
        ps.portrait_a4();
    if (!print::ask_to_print(app, lead + (landscape ? kLandscapeSheet : kPortraitSheet), ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    {
        // The table on screen comes back and the pointer with it, also when the drawing fails half-way.
        struct Restore {
            ui::App& app;
            ui::Grid& grid;
            ~Restore() {
                app.mouse_pointer(ui::pointer::Arrow);
                grid.redraw(true);
            }
        } restore{app, grid};
        grid.redraw(false);
        draw(Sheet(ps));
    }
    print::report_finished(app, ps, ps.finish(), kPrinted);
}

// ---- The one-station table -------------------------------------------------------------------------------

void one_station_sheet(const Sheet& s, const Cells& cells, const std::string& title, bool broken) {
    constexpr double X0 = 1.5, Y0 = 1.3;
    constexpr double h0 = 0.7, h1 = h0 + 0.38 + 0.2, h2 = h1 + 0.38 + 0.1, h3 = h2 + 0.38 + 0.1;
    const std::vector<double> x = edges_of(2.0f, 1.7f, 10);
    auto at = [&](double dx, double dy, const char* face, double size, const std::string& t) {
        s.text(X0 + dx, Y0 + dy, face, size, t);
    };
    auto hline = [&](double y) { s.rule(X0, Y0 + y, X0 + x[10], Y0 + y); };
    auto vline = [&](int k, double y1, double y2) { s.rule(X0 + x[k], Y0 + y1, X0 + x[k], Y0 + y2); };
    // The printed column of a grid column: the spacers 4 and 8 have none.
    auto k_of = [](int c) { return static_cast<std::size_t>(c - c / 4); };

    at(x[0], 0, kGothic, 18, title);
    at(x[7], 0.4, kGothic, 8, broken ? kBreakNote : "");
    at(x[0] + 0.6, 0.8, kGothic, 10.5, cells(0, 0));
    for (int c : {2, 6, 10})
        at(x[k_of(c)] + (c == 10 ? 0.5 : 0.7), 0.8, kGothic, 10.5, cells(0, c));
    at(x[0] + 0.65, h1 + 0.1, kGothic, 8, cells(1, 0));
    for (int c = 1; c <= 11; ++c)
        if (c % 4 != 0)
            at(x[k_of(c)] + (c % 4 == 3 ? 0.1 : 0.6), h1 + 0.1, kGothic, 8, cells(1, c));
    at(x[0] + 0.15, h2 + 0.1, kGothic, 8, cells(2, 0));
    for (int c = 1; c <= 11; ++c)
        if (c % 4 == 1 || c % 4 == 2)
            at(x[k_of(c)] + 0.15, h2 + 0.1, kGothic, 8, cells(2, c));

    for (double y : {h0, h1, h2, h3})
        hline(y);
    for (int k : {0, 1, 4, 7, 10})
        vline(k, h0, h3);
    for (int k : {2, 3, 5, 6, 8, 9})
        vline(k, h1, h3);

    int n = 0;
    double g = 0;
    const int R = cells.rows;
    for (int r = 3; r <= R - 1; ++r) {
        const bool last = r == R - 1;
        if (last)
            g = 0.3;
        ++n;
        const double y = h3 + 0.2 + g + 0.38 * (n - 1);
        for (int c = 0; c <= 11; ++c) {
            if (c == 4 || c == 8)
                continue;
            const std::string t = cells(r, c);
            at(x[k_of(c)] + 0.1, y, c == 0 || last ? kGothic : kMincho, 8,
               last && c == 0 ? " " + t : mark_field(t, 10));
        }
    }
    const double B = h3 + 0.2 + g + 0.38 * n;
    for (int k = 0; k <= 10; ++k)
        vline(k, h3, B);
    hline(h3 + 0.1 + g + 0.38 * (n - 1));
    hline(B);
}

// ---- Column sheets ----------------------------------------------------------------------------------------

const ColumnSheet kDatesSheet{1.5,  1.8,     0.39, edges_of(2.15f, 1.9f, 10),
                              8,    nullptr, -0.5, true,
                              8.5,  0.15,    2,    0.15,
                              0.05, 0.05,    0.03, 0.85,
                              11,   true,    10,   {0.7, 1.14, 1.58},
                              0.44};
const ColumnSheet kIntervalsSheet{1.8, 1.8,     0.4,  edges_of(2.15f, 3.6f, 10),
                                  4,   nullptr, -0.5, true,
                                  8.5, 0.2,     1,    0.2,
                                  0.2, 0,       0,    0.85,
                                  0,   false,   0,    {0.7, 1.15},
                                  0.4};
const ColumnSheet kMountainsSheet{
    1.8, 1.5,  0.45, edges_of(2.4f, 2.1f, 10),    7,   "初冠雪", 0, false, 9.5, 0.1, 4, 0.15, 0.15, 0, 0, 0.9,
    11,  true, 10,   {0.7, 1.15, 1.6, 2.05, 2.5}, 0.45};

void column_sheet(const Sheet& s, const ColumnSheet& d, const Cells& cells, const std::vector<int>& columns,
                  const std::string& title) {
    const int R = cells.rows;
    auto top = [&](int r, bool label) {
        if (r < d.head_rows)
            return 0.8 + d.pitch * r + (r > 0 ? (label ? d.label_step : d.column_step) : 0);
        return d.body_top + d.pitch * r + (d.record_line && r == R - 1 ? 0.2 : 0);
    };
    s.text(d.x0, d.y0 + d.title_dy, kGothic, 18, d.fixed_title ? std::string(d.fixed_title) : title);
    if (d.note)
        s.text(d.x0, d.y0 + 0.3, kGothic, d.size, kBreakNote);
    for (int r = 0; r < R; ++r)
        s.text(d.x0 + d.label_dx, d.y0 + top(r, true), kGothic, d.size, " " + cells(r, 0));
    const int n = std::min(static_cast<int>(columns.size()), d.limit);
    for (int k = 1; k <= n; ++k) {
        const int c = columns[static_cast<std::size_t>(k - 1)];
        const double e = d.x0 + d.e[static_cast<std::size_t>(k)];
        for (int r = 0; r < R; ++r) {
            const std::string t = cells(r, c);
            const double y = d.y0 + top(r, false);
            if (r < d.head_rows)
                s.text(e + d.head_dx, y, kGothic, d.size, t);
            else if (d.record_line && r == R - 1)
                s.text(e + d.body_dx, y, kGothic, d.size, mark_field(t, d.record_field));
            else
                s.text(e + d.body_dx, y, kMincho, d.size, d.body_field > 0 ? mark_field(t, d.body_field) : t);
        }
    }
    const double right = d.x0 + d.e[static_cast<std::size_t>(n + 1)];
    const double last_top = d.y0 + top(R - 1, false);
    const double head_top = d.y0 + d.head_rules.front(), head_foot = d.y0 + d.head_rules.back();
    const double bottom = last_top + d.foot;
    for (double y : d.head_rules)
        s.rule(d.x0, d.y0 + y, right, d.y0 + y);
    for (int i = 0; i <= n + 1; ++i) {
        const double x = d.x0 + d.e[static_cast<std::size_t>(i)];
        s.rule(x, head_top, x, head_foot);
        s.rule(x, head_foot, x, bottom);
    }
    if (d.record_line)
        s.rule(d.x0, last_top - 0.1, right, last_top - 0.1);
    s.rule(d.x0, bottom, right, bottom);
}

// ---- Station-row sheets ---------------------------------------------------------------------------------

namespace {
std::string lone_mark_text(const std::string& t) {
    return t == "×" || t == "－" ? std::string(10, ' ') + t : t;
}
} // namespace

namespace {
RowSheet earliest_design() {
    RowSheet d;
    d.y0 = 1.3;
    d.e = edges_of(1.7f, 4.0f, 7);
    d.group_edges = {0, 1, 3, 5, 7};
    d.grid_cols = {0, 1, 2, 4, 5, 7, 8};
    d.title_x = d.e[3] + 0.1;
    // Each phenomenon's name over the middle edge of its group.
    d.phenomena = {{0, 0.4}, {1, d.e[2] - 0.2}, {4, d.e[4] - 0.2}, {7, d.e[6] - 0.4}};
    d.sub_x = {0.05};
    for (std::size_t j = 1; j <= 6; ++j)
        d.sub_x.push_back(d.e[j] + 0.85);
    d.value_size = 9;
    return d;
}

RowSheet year_design() {
    RowSheet d;
    d.y0 = 1.0;
    d.e = edges_of(1.7f, 2.7f, 10);
    d.group_edges = {0, 1, 4, 7, 10};
    d.grid_cols = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11};
    d.title_x = d.e[4] - 1.5;
    d.note = true;
    // Each phenomenon's name over the middle of its three columns.
    d.phenomena = {{0, 0.4}, {2, d.e[2] + 1.2}, {6, d.e[5] + 1.2}, {10, d.e[8] + 1.0}};
    d.sub_x = {0.05};
    for (std::size_t j = 1; j <= 9; ++j)
        d.sub_x.push_back(d.e[j] + (j % 3 == 0 ? 0.55 : 1.05));
    d.value_size = 10;
    d.fields = true;
    return d;
}
} // namespace

const RowSheet kEarliestSheet = earliest_design();
const RowSheet kYearSheet = year_design();

std::vector<Rule> row_sheet_rules(const RowSheet& d, int k) {
    const double x0 = d.x0, y0 = d.y0;
    const int m = static_cast<int>(d.e.size()) - 1;
    auto x = [&](int i) { return x0 + d.e[static_cast<std::size_t>(i)]; };
    auto is_group = [&](int i) {
        return std::find(d.group_edges.begin(), d.group_edges.end(), i) != d.group_edges.end();
    };
    const double bottom = y0 + kFirstStationTop + kRowPitch * k;
    std::vector<Rule> v;
    for (double y : {0.7, 1.2, 1.3})
        v.push_back({x0, y0 + y, x(m), y0 + y});
    for (int i = 0; i <= m; ++i)
        if (is_group(i))
            v.push_back({x(i), y0 + 0.7, x(i), y0 + 1.2});
        else
            v.push_back({x(i), y0 + 1.2, x(i), y0 + 1.3});
    for (int i = 0; i <= m; ++i)
        v.push_back({x(i), y0 + 1.2, x(i), bottom});
    v.push_back({x0, bottom, x(m), bottom});
    return v;
}

void row_sheet(const Sheet& s, const RowSheet& d, const Cells& cells, const std::vector<int>& rows,
               const std::string& title) {
    const double x0 = d.x0, y0 = d.y0;
    auto x = [&](std::size_t i) { return x0 + d.e[i]; };
    s.text(x0 + d.title_x, y0, kGothic, 18, title);
    if (d.note)
        s.text(x(8), y0 + 0.35, kGothic, 9, kBreakNote);
    for (const auto& h : d.phenomena)
        s.text(x0 + h.x, y0 + 0.8, kGothic, 11.5, cells(0, h.col));
    for (std::size_t j = 0; j < d.grid_cols.size(); ++j)
        s.text(x0 + d.sub_x[j], y0 + kSubHeadingTop, kGothic, 9, cells(1, d.grid_cols[j]));
    const int k = std::min(static_cast<int>(rows.size()), kRowSheetLimit);
    const std::vector<Rule> rules = row_sheet_rules(d, k);
    // The heading's rules come before the body, the body's after it.
    const std::size_t heading_rules = 3 + d.e.size();
    for (std::size_t i = 0; i < heading_rules; ++i)
        s.rule(rules[i]);
    for (int n = 1; n <= k; ++n) {
        const int r = rows[static_cast<std::size_t>(n - 1)];
        const double y = y0 + kFirstStationTop + kRowPitch * (n - 1);
        for (std::size_t j = 0; j < d.grid_cols.size(); ++j) {
            const std::string t = cells(r, d.grid_cols[j]);
            if (j == 0)
                s.text(x(j) + 0.2, y, kGothic, 9, t);
            else
                s.text(x(j) + 0.2, y, kMincho, d.value_size,
                       d.fields ? mark_field(t, 11) : lone_mark_text(t));
        }
    }
    for (std::size_t i = heading_rules; i < rules.size(); ++i)
        s.rule(rules[i]);
}

// ---- Snow-cap sheets ------------------------------------------------------------------------------------

void mountain_sheet(const Sheet& s, const Cells& cells, const std::string& title) {
    constexpr double L = 2.0, T = 2.0;
    const std::vector<double> x = edges_of(2.85f, 2.7f, 10);
    const int C = std::min(cells.cols, kMountainSheetColumns);
    const int N = cells.rows - 2;
    const double right = L + x[static_cast<std::size_t>(C)];
    auto xe = [&](int j) { return L + x[static_cast<std::size_t>(j)]; };
    auto hline = [&](double y) { s.rule(L, T + y, right, T + y); };
    s.text(L, T - 0.8, kGothic, 18, "初冠雪");
    s.text(L, T, kGothic, 16, title);
    for (int j = 0; j < C; ++j)
        s.text(xe(j) + (j == 0 ? 0.6 : 0.3), T + 0.85, kGothic, 11.5, cells(0, j));
    for (int j = 0; j < C; ++j)
        s.text(xe(j) + 0.2, T + 1.55, kGothic, 11.5, cells(1, j));
    for (double y : {0.7, 1.4, 2.05})
        hline(y);
    for (int k = 0; k <= C; ++k)
        s.rule(xe(k), T + 0.7, xe(k), T + 2.05);
    for (int n = 1; n <= N; ++n) {
        const bool last = n == N;
        const double y = T + 2.25 + 0.45 * (n - 1) + (last ? 0.3 : 0);
        for (int j = 0; j < C; ++j) {
            const std::string t = cells(n + 1, j);
            s.text(xe(j) + 0.1, y, j == 0 || last ? kGothic : kMincho, 10.5,
                   last && j == 0 ? " " + t : print::right_in_field(t, 11));
        }
    }
    const double foot = 2.55 + 0.45 * N;
    for (int k = 0; k <= C; ++k)
        s.rule(xe(k), T + 2.05, xe(k), T + foot);
    hline(2.45 + 0.45 * (N - 1));
    hline(foot);
}

namespace {
std::vector<float> three_times(std::vector<float> w) {
    std::vector<float> v;
    for (int b = 0; b < 3; ++b)
        v.insert(v.end(), w.begin(), w.end());
    return v;
}
} // namespace

const BlockSheet kCapEarliestSheet{1.3,
                                   1.5,
                                   5,
                                   edges_of(three_times({1.8f, 1.8f, 1.5f, 1.9f, 2.0f})),
                                   9.3,
                                   8.5,
                                   {0.4, 0.4, 0.2, 0.35, 0.15},
                                   1.26,
                                   8.5,
                                   1.46,
                                   4,
                                   10};
const BlockSheet kCapYearSheet{
    1.6,  1.5, 4, edges_of(three_times({2.2f, 2.2f, 2.0f, 2.2f})), 9.9, 9.5, {0.6, 0.6, 0.3, 0.6}, 1.31, 9.5,
    1.51, 3,   9};

void block_sheet(const Sheet& s, const BlockSheet& d, const Cells& cells, const std::string& title) {
    const double L = d.left, T = d.top;
    const int last = 3 * d.width;
    auto x = [&](int i) { return L + d.x[static_cast<std::size_t>(i)]; };
    const double foot = d.body_top + 0.46 * kBlockLines;
    s.text(L + d.title_x, T, kGothic, 18, title);
    for (int b = 0; b < 3; ++b)
        for (int j = 0; j < d.width; ++j)
            s.text(x(d.width * b + j) + d.head_dx[static_cast<std::size_t>(j)], T + 0.9, kGothic, d.head_size,
                   cells(0, j));
    s.rule(L, T + 0.8, x(last), T + 0.8);
    s.rule(L, T + d.head_rule, x(last), T + d.head_rule);
    for (int k = 0; k <= last; ++k)
        s.rule(x(k), T + 0.8, x(k), T + d.head_rule);
    const int pairs = std::min(cells.rows - 1, kBlockSheetPairs);
    for (int r = 1; r <= pairs; ++r) {
        const int b = (r - 1) / kBlockLines, k = (r - 1) % kBlockLines + 1;
        const double y = T + d.body_top + 0.46 * (k - 1);
        for (int j = 0; j < d.width; ++j) {
            const std::string t = cells(r, j);
            s.text(x(d.width * b + j) + 0.2, y, j == 0 ? kGothic : kMincho, d.body_size,
                   j == d.field_col ? print::right_in_field(t, d.field) : t);
        }
    }
    for (int k = 0; k <= last; ++k)
        s.rule(x(k), T + d.head_rule, x(k), T + foot);
    s.rule(L, T + foot, x(last), T + foot);
}

} // namespace frostbook
