// The prints of the per-element, month-rank and all-station windows and the print menus that open their
// dialogs. Every printed text is a grid cell or the window's title.
#include "apps/peakbook/element_tables/allstation_window.h"
#include "apps/peakbook/element_tables/element_window.h"
#include "apps/peakbook/program.h"
#include "shared/print/print_surface.h"

#include <vector>

namespace peakbook {

namespace ui = platform::ui;
namespace print = shared::print;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kNote = "統計期間は地点、要素によって異なります。";

// Reading moves the grid's current cell, and nothing here puts it back. An index outside the grid
// gives an empty text and leaves the current cell where it was.
std::string cell(ui::Grid& g, int r, int c) {
    if (r < 0 || c < 0 || r >= g.rows() || c >= g.cols())
        return {};
    g.row(r).col(c);
    return g.text();
}

// A print dialog opened modal on its list of the grid's heads: the station or element names down the first
// column, or across the head row. The list's count is kept before the dialog opens, since its choice is
// checked against it.
void show_heads_dialog(ui::Form& d, ui::ListBox& list, ui::Grid& g, bool across, int& list_count) {
    d.load();
    // Each head is read by moving the current cell, so drawing is held until the list is full.
    g.redraw(false);
    list.clear();
    // Both loops skip index 0, the corner, so list item 0 stands for grid row or column 1. The
    // prints look up their flags by that grid index.
    if (across)
        for (int c = 1; c < g.cols(); ++c)
            list.add_item(cell(g, 0, c));
    else
        for (int r = 1; r < g.rows(); ++r)
            list.add_item(cell(g, r, 0));
    g.redraw(true);
    list_count = list.list_count();
    d.show_modal();
}

// Edges as the previous edge plus a step, in single precision.
std::vector<double> edges(std::initializer_list<double> steps) {
    // The leading 0 makes one more edge than there are steps: {1.7, 1.5, 3.35} gives about 0, 1.7,
    // 3.2 and 6.55.
    std::vector<double> v{0};
    float x = 0;
    for (double s : steps) {
        // Each step is rounded to float before it is added, and so is the sum; adding in double
        // would shift the edges slightly.
        x += static_cast<float>(s);
        v.push_back(static_cast<double>(x));
    }
    return v;
}

// One ruled table of the station prints: stations down, a head row, no rules between the stations.
struct TableLook {
    double pitch = 0.4, size = 7;
    double head_y = 0.1, cell_y = 0.1;
    // Distances of the head texts from the left edge of the first column, the second column and
    // all later ones.
    double head0 = 0.35, head1 = 0.25, head_value = 1.5;
    bool names_mincho = false;
    // Field width given to right_in_field for the value columns, those from the third on.
    int field = 25;
    bool short_dash = true; // a cell of "－" alone takes a field one character shorter
};

// The surface, grid and look are held by reference and must outlive the table; bounds and cols are
// its own copies. Calls go open, then row with n = 1, 2 and so on, then close with the last n. No
// state is kept between them, so the caller carries n.
struct Table {
    const print::PrintSurface& pr;
    ui::Grid& g;
    const TableLook& look;
    double left, top;
    std::vector<double> bounds; // from the left edge; one more than the columns
    std::vector<int> cols;      // the grid column of each table column; -1: ruled and empty

    void across(double y) const { rule_cm(pr, left + bounds.front(), y, left + bounds.back(), y); }
    void down(double y1, double y2) const {
        for (double b : bounds)
            rule_cm(pr, left + b, y1, left + b, y2);
    }
    // Draws the rules above and below the head row and its texts, but no upright rules: those of
    // the head band come with row 1.
    void open() const {
        across(top);
        across(top + look.pitch);
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (cols[k] < 0)
                continue;
            const double off = k == 0 ? look.head0 : k == 1 ? look.head1 : look.head_value;
            text_cm(pr, left + bounds[k] + off, top + look.head_y, kGothic, look.size, cell(g, 0, cols[k]));
        }
    }
    // Row n has its text in the band that starts at top + pitch * n, because band 0 is the head. r
    // is the grid row and n the place on the sheet, so skipped stations leave no gap.
    void row(int r, int n) const {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (cols[k] < 0)
                continue;
            std::string t = cell(g, r, cols[k]);
            const bool value = k >= 2;
            if (value)
                t = print::right_in_field(t, look.field - (look.short_dash && t == "－" ? 1 : 0));
            text_cm(pr, left + bounds[k] + 0.1, top + look.pitch * n + look.cell_y,
                    value || look.names_mincho ? kMincho : kGothic, look.size, t);
        }
        // The upright rules run one band behind the text: row 1 rules the head band, row 2 the
        // band of row 1.
        down(top + look.pitch * (n - 1), top + look.pitch * n);
    }
    // Adds the uprights of the last band, which row leaves open, and the bottom rule. With a pitch
    // of 0.4 and n = 20 the table ends 8.4 below its top.
    void close(int n) const {
        across(top + look.pitch * (n + 1));
        down(top + look.pitch * n, top + look.pitch * (n + 1));
    }
};

// Upper and lower tables of the same stations, `per_sheet` a sheet, the flagged grid rows in grid order.
void station_sheets(const print::PrintSurface& pr, ui::Grid& g, const std::string& title, double L, double T,
                    double title_x, double title_y, const TableLook& look,
                    const std::vector<double>& upper_bounds, const std::vector<int>& upper_cols,
                    const std::vector<double>& lower_bounds, const std::vector<int>& lower_cols,
                    const std::array<int, 163>& flags, int count) {
    pr->font_size(look.size);
    Table upper{pr, g, look, L, T, upper_bounds, upper_cols};
    // The lower table starts 9 below the upper one. A full upper table is 21 bands of 0.4, or 8.4,
    // high, so a larger pitch or more rows would run into it.
    Table lower{pr, g, look, L, T + 9, lower_bounds, lower_cols};
    int n = 0, printed = 0;
    // The second limit keeps r inside the 163 flags, whatever the grid's size.
    for (int r = 1; r < g.rows() && r < static_cast<int>(flags.size()); ++r) {
        if (flags[static_cast<std::size_t>(r)] != 1)
            continue;
        ++printed;
        ++n;
        // The title and both heads wait for a flagged station, so they are repeated on each sheet
        // and no sheet is begun without a station.
        if (n == 1) {
            text_cm(pr, L + title_x, T + title_y, kGothic, 13, title);
            upper.open();
            lower.open();
        }
        upper.row(r, n);
        lower.row(r, n);
        // count has to equal the number of flagged rows, since it is what closes a part-filled
        // sheet: 45 stations give sheets of 20, 20 and 5. When the last station is also the 20th,
        // the sheet is still closed once.
        if (n == 20 || printed == count) {
            upper.close(n);
            lower.close(n);
            pr->new_page();
            n = 0;
        }
    }
}
} // namespace

// Items 16 and 21 to 35 skip the dialog and print all stations on one sheet; the rest go through
// Form9. data_print repeats this item test, and both must stay the same, or a print would use
// picks that were never made.
void ElementWindow::mnu_print_Click() {
    State& st = p_.st;
    const int item = st.komoku_code;
    if (item == 16 || (item >= 21 && item <= 35)) {
        st.print_list_count = MSFlexGrid1.rows() - 1;
        st.print_sheets = 1;
        st.print_chiten_count = st.print_list_count;
        data_print();
        return;
    }
    st.print_caller = 6;
    show_heads_dialog(p_.Form9, p_.Form9.list, MSFlexGrid1, false, st.print_list_count);
}

void ElementWindow::data_print() {
    State& st = p_.st;
    const int item = st.komoku_code;
    const bool year_only = item == 16 || (item >= 21 && item <= 35);
    const std::string question = year_only ? "「Ａ４ヨコ」用紙 １枚に全地点分印刷されます。印刷を続けますか？"
                                           : "「Ａ４ヨコ」用紙 " + std::to_string(st.print_sheets) +
                                                 " 枚 印刷されます。印刷を続けますか？";
    // The false goes with the landscape question here; data_print2 passes true with the portrait
    // one.
    print_run(app(), MSFlexGrid1, question, false, [&](const print::PrintSurface& pr) {
        const double L = 1.1, T = 1.5;
        // Ten edges for nine columns, the last at about 26.65. The lower table has eight columns,
        // so it takes the first nine edges and ends at about 23.3.
        const auto x = edges({1.7, 1.5, 3.35, 3.35, 3.35, 3.35, 3.35, 3.35, 3.35});
        if (!year_only) {
            TableLook look;
            std::vector<double> lower_bounds(x.begin(), x.begin() + 9);
            // Grid columns 2 to 8 go to the upper table and 9 to 14 to the lower, both behind
            // columns 0 and 1. In a grid of 14 columns or fewer the last lower column is -1, which
            // keeps its rules and stays blank.
            station_sheets(pr, MSFlexGrid1, lbltitle.caption(), L, T, 8.5, -0.5, look, x,
                           {0, 1, 2, 3, 4, 5, 6, 7, 8}, lower_bounds,
                           {0, 1, 9, 10, 11, 12, 13, MSFlexGrid1.cols() > 14 ? 14 : -1}, st.print_chiten_sel,
                           st.print_chiten_count);
            return;
        }
        // Year-only items: every station on one sheet, in groups of 40 side by side (the fourth takes the
        // rest).
        pr->font_size(7);
        TableLook look;
        look.head_value = 1.2;
        look.field = 21;
        const int last = MSFlexGrid1.rows() - 1;
        int n = 0, group = 0;
        for (int r = 1; r <= last; ++r) {
            ++n;
            // A group is about 6.15 wide (6.55 less 0.4), so a step of 6.8 leaves about 0.65
            // between neighbours.
            const double shift = 6.8 * group;
            // The table is built anew for each row, which is harmless as it only describes the
            // place; n and group hold the progress.
            Table t{pr, MSFlexGrid1, look, L + shift, T + 0.5, {x[0], x[1], x[2], x[3] - 0.4}, {0, 1, 2}};
            if (n == 1) {
                if (group == 0)
                    text_cm(pr, L + 8.5, T - 0.5, kGothic, 13, lbltitle.caption());
                t.open();
            }
            t.row(r, n);
            // With 162 stations the groups hold 40, 40, 40 and 42. The test for the last row
            // closes a group that ends early.
            if (((r == 40 || r == 80 || r == 120) && group < 3) || r == last) {
                t.close(n);
                ++group;
                n = 0;
            }
        }
    });
}

void MonthRankWindow::mnu_print_Click() {
    State& st = p_.st;
    // Set before the dialog opens, since its callbacks read the number to choose the flags, the
    // sheet size and the print.
    st.print_caller = 1;
    show_heads_dialog(p_.Form9, p_.Form9.list, MSFlexGrid1, false, st.print_list_count);
}

// Prints through station_sheets with its own look: seven columns above and seven below on the same
// edges, grid columns 2 to 6 and 7 to 11 behind the two station columns.
void MonthRankWindow::data_print() {
    State& st = p_.st;
    const std::string question =
        "「Ａ４横」用紙  " + std::to_string(st.print_sheets) + " 枚  印刷されます。印刷を続けますか？";
    print_run(app(), MSFlexGrid1, question, false, [&](const print::PrintSurface& pr) {
        TableLook look;
        look.size = 8.5;
        look.head_y = 0.05, look.cell_y = 0.05;
        look.head0 = 0.6, look.head1 = 0.3, look.head_value = 1.7;
        look.names_mincho = true;
        look.field = 27;
        // Here a lone "－" is set in the full field of 27, like any other value.
        look.short_dash = false;
        const auto x = edges({2.2, 1.8, 4.3, 4.3, 4.3, 4.3, 4.3});
        station_sheets(pr, MSFlexGrid1, lbltitle.caption(), 1.5, 1.5, 7.5, -0.6, look, x,
                       {0, 1, 2, 3, 4, 5, 6}, x, {0, 1, 7, 8, 9, 10, 11}, st.print_chiten_sel,
                       st.print_chiten_count);
    });
}

// The grid's head row holds stations for yoshiki_kind 1 and elements for 2, which decides the
// dialog and the count it fills. Any other kind opens nothing.
void AllStationWindow::mnu_print_Click() {
    State& st = p_.st;
    if (yoshiki_kind == 1) {
        st.print_caller = 7;
        show_heads_dialog(p_.Form9, p_.Form9.list, MSFlexGrid1, true, st.print_list_count);
    } else if (yoshiki_kind == 2) {
        show_heads_dialog(p_.Form10, p_.Form10.list, MSFlexGrid1, true, st.print_yoso_list_count);
    }
}

// Each picked station is a grid column printed as one upright strip. Seven strips behind a
// repeated column of row heads make a band, and a sheet holds two bands or four. j counts the
// stations on the sheet and k those in the band.
void AllStationWindow::data_print() {
    State& st = p_.st;
    const bool one = load_kind == 1;
    const std::string question =
        "「Ａ４横」用紙 " + std::to_string(st.print_sheets) + " 枚 印刷されます。印刷を続けますか？";
    print_run(app(), MSFlexGrid1, question, false, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        pr->font_size(6.5);
        const double X0 = 1.5, Y0 = one ? 1.0 : 2.3;
        // One-month bands of 37 rows take a narrower pitch, so that two of them share a landscape sheet.
        const double pitch = one ? 0.25 : 0.31, P = one ? 9.55 : 4.1, note_y = one ? Y0 + 9.35 : Y0 + 4.3;
        // Eight steps give nine edges: the row heads lie between x[0] and x[1], and station k
        // between x[k] and x[k + 1], so the seventh ends at x[8].
        const auto x =
            one ? edges({3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2, 3.2}) : edges({4.1, 3, 3, 3, 3, 3, 3, 3});
        const int field = one ? 25 : 19, per_sheet = one ? 14 : 28;
        const int rows = g.rows();
        int j = 0, k = 0;
        // Boxes one strip with a rule under its first row; a and b are measured from X0, dy moves
        // it down to its band. Neighbours draw their common edge twice.
        auto column = [&](double a, double b, double dy) {
            const double top = Y0 + dy, bottom = Y0 + pitch * rows + dy;
            rule_cm(pr, X0 + a, top, X0 + b, top);
            rule_cm(pr, X0 + a, top + pitch, X0 + b, top + pitch);
            rule_cm(pr, X0 + a, bottom, X0 + b, bottom);
            rule_cm(pr, X0 + a, top, X0 + a, bottom);
            rule_cm(pr, X0 + b, top, X0 + b, bottom);
        };
        for (int c = 1; c < g.cols() && c < static_cast<int>(st.print_form7_sel.size()); ++c) {
            if (st.print_form7_sel[static_cast<std::size_t>(c)] != 1)
                continue;
            ++j;
            ++k;
            // Stations 1 to 7 give band 1 and 8 to 14 band 2, so in the one-month print station 8
            // starts 9.55 lower.
            const int band = (j - 1) / 7 + 1;
            const double dy = (band - 1) * P;
            if (k == 1) {
                if (band == 1)
                    text_cm(pr, X0 + 0.3, Y0 - 0.5, kGothic, 13, lbltitle.caption());
                // The rules before the texts, so that a text whose ink would touch one (the one-month rows
                // are tight) is measured against it.
                column(x[0], x[1], dy);
                for (int r = 0; r < rows; ++r)
                    text_cm_clear(pr, X0 + x[0] + 0.1, Y0 + pitch * r + 0.05 + dy, kGothic, 6.5, cell(g, r, 0));
            }
            column(x[static_cast<std::size_t>(k)], x[static_cast<std::size_t>(k + 1)], dy);
            for (int r = 0; r < rows; ++r) {
                const double y = Y0 + pitch * r + 0.05 + dy;
                if (r == 0)
                    text_cm_clear(pr, X0 + x[static_cast<std::size_t>(k)] + 0.1, y, kGothic, 6.5, cell(g, 0, c));
                else
                    text_cm_clear(pr, X0 + x[static_cast<std::size_t>(k)] + 0.1, y, kMincho, 6.5,
                                  print::right_in_field(cell(g, r, c), field));
            }
            // A full first band gets the note at the upper right, and the test on band keeps later
            // bands from printing it again.
            if (k == 7) {
                k = 0;
                if (band == 1)
                    text_cm(pr, X0 + 20, Y0 - 0.3, kGothic, 7.5, kNote);
            }
            // k needs no reset here, since 14 and 28 are multiples of 7 and the block above has
            // just set it to 0.
            if (j == per_sheet) {
                pr->new_page();
                j = 0;
            }
        }
        // A last sheet with fewer than seven stations never reached the note above, so it gets it
        // below its only band. After a full sheet j is 0 and nothing is added.
        if (j >= 1 && j <= 6)
            text_cm(pr, X0 + 0.2, note_y, kGothic, 7.5, kNote);
    });
}

// Prints two elements a sheet, with stations 1 to 80 in the left half and the rest in the right.
// The first element also draws the frame and the station names; the second only adds its texts, so
// an odd last element leaves a ruled, empty column beside it.
void AllStationWindow::data_print2() {
    State& st = p_.st;
    const bool one = load_kind == 1;
    const std::string question =
        "「Ａ４タテ」用紙 " + std::to_string(st.print_sheets) + " 枚 印刷されます。印刷を続けますか？";
    print_run(app(), MSFlexGrid1, question, true, [&](const print::PrintSurface& pr) {
        ui::Grid& g = MSFlexGrid1;
        pr->font_size(7);
        const double X0 = 1, Y0 = 2, pitch = 0.31;
        // Edges of one half: names from 0, the first element from 1.95, the second from 5.45, the
        // right edge at 8.95. That leaves 0.55 before the other half at 9.5.
        const double x[4] = {0, 1.95, 5.45, 8.95};
        const int field = one ? 24 : 20, last = g.rows() - 1;
        int e = 0;
        for (int c = 1; c < g.cols() && c < static_cast<int>(st.print_form7_sel.size()); ++c) {
            if (st.print_form7_sel[static_cast<std::size_t>(c)] != 1)
                continue;
            ++e;
            for (int half = 0; half < 2; ++half) {
                const double h = half == 0 ? 0 : 9.5;
                const int first = half == 0 ? 1 : 81, end = half == 0 ? std::min(80, last) : last;
                // With 60 stations the right half would run from 81 to 60, so it is left out,
                // rules and all.
                if (first > end)
                    continue;
                if (e == 1) {
                    if (half == 0)
                        text_cm(pr, X0 + (one ? 7 : 6), Y0 - 0.8, kGothic, 13, lbltitle.caption());
                    rule_cm(pr, X0 + h, Y0 - 0.1, X0 + h + x[3], Y0 - 0.1);
                    rule_cm(pr, X0 + h, Y0 + pitch, X0 + h + x[3], Y0 + pitch);
                    text_cm(pr, X0 + h + x[0] + 0.1, Y0, kGothic, 7, cell(g, 0, 0));
                }
                text_cm(pr, X0 + h + x[e] + 0.1, Y0, kGothic, one ? 7 : 5.3, cell(g, 0, c));
                int n = 0;
                for (int r = first; r <= end; ++r) {
                    ++n;
                    if (e == 1) {
                        text_cm(pr, X0 + h + x[0] + 0.1, Y0 + pitch * n + 0.05, kGothic, 7, cell(g, r, 0));
                        // As in Table::row, the uprights run one row behind the text; the loop
                        // after the rows adds the last piece.
                        for (double b : x)
                            rule_cm(pr, X0 + h + b, Y0 + pitch * (n - 1) - 0.1, X0 + h + b, Y0 + pitch * n);
                    }
                    text_cm(pr, X0 + h + x[e] + 0.15, Y0 + pitch * n + 0.05, kMincho, 7,
                            print::right_in_field(cell(g, r, c), field));
                }
                for (double b : x)
                    rule_cm(pr, X0 + h + b, Y0 + pitch * n, X0 + h + b, Y0 + pitch * (n + 1));
                rule_cm(pr, X0 + h, Y0 + pitch * (n + 1), X0 + h + x[3], Y0 + pitch * (n + 1));
            }
            // Back to 0, so that the next element draws the frame and names again on the new
            // sheet.
            if (e == 2) {
                pr->new_page();
                e = 0;
            }
        }
    });
}

} // namespace peakbook
