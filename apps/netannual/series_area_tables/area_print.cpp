// The area table's sheets: A4 landscape, the chosen stations as rows of ruled bands, every text taken from
// the window's grid and labels. The network and depth-meter sheets hold 20 stations in two bands (the months
// to July, then August to the year), the commissioned snow sheets 40 in one.
#include "apps/netannual/program.h"

#include "platform/text/strings.h"
#include "apps/netannual/series_area_tables/table_common.h"
#include "shared/print/print_surface.h"

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr double kCm = 567;
// Left edge, top edge and row height in centimetres; the lambda at() in area_print multiplies them
// by kCm just before drawing.
constexpr double kX0 = 1.5, kY0 = 1.6, kH = 0.41;

struct Band {
    double top;
    std::vector<int> grid_cols; // print column c shows grid column grid_cols[c]
    double head_drop_values;    // the head drop of the value columns
};

// All lengths are centimetres, and borders are offsets from kX0. A band of n columns uses
// borders[0] to borders[n], so borders needs one entry more than the widest band has columns.
struct Layout {
    std::vector<double> borders;
    std::vector<Band> bands;
    int capacity;
    double size, head_indent0, head_indent, head_drop, body_indent;
    std::size_t field;
};

Layout network_layout() {
    Layout L;
    L.borders = {0, 4.8};
    for (int i = 0; i < 7; ++i)
        L.borders.push_back(L.borders.back() + 3.1);
    // The second band starts 9 cm below the first. A heading and 20 rows take 21 * 0.41 = 8.61 cm,
    // so they fit; a 21st row would need 9.02 cm and run into the second band. Both bands repeat
    // grid column 0, the station, and the second ends one border earlier, at 23.4 cm instead of
    // 26.5.
    L.bands = {{kY0, {0, 1, 2, 3, 4, 5, 6, 7}, 0.07}, {kY0 + 9, {0, 8, 9, 10, 11, 12, 13}, 0.1}};
    L.capacity = 20;
    L.size = 8;
    L.head_indent0 = L.head_indent = 1.25;
    L.head_drop = 0.07;
    L.body_indent = 0.1;
    L.field = 16;
    return L;
}

Layout snow_layout() {
    Layout L;
    L.borders = {0, 4.8};
    for (int i = 0; i < 9; ++i)
        L.borders.push_back(L.borders.back() + 2.3);
    L.bands = {{kY0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.05}};
    // One band with a heading and 40 rows is 41 * 0.41 = 16.81 cm high, which together with the
    // top edge of 1.6 cm stays within the 21 cm of an A4 sheet lying crosswise.
    L.capacity = 40;
    L.size = 8.5;
    L.head_indent0 = 1.1;
    L.head_indent = 0.85;
    L.head_drop = 0.05;
    L.body_indent = 0.2;
    L.field = 11;
    return L;
}

bool area_print(ui::App& app, AreaWindow& w, const std::vector<int>& rows, const Layout& L) {
    ui::Grid& g = w.MSFlexGrid1;
    return landscape_run(app, g, [&](const PrintSurface& pr) {
    auto at = [](double cm) { return cm * kCm; };
    auto right_edge = [&](const Band& b) { return L.borders[b.grid_cols.size()]; };
    auto hrule = [&](const Band& b, double y) { pr.rule(at(kX0), at(y), at(kX0 + right_edge(b)), at(y), 2); };
    auto vrules = [&](const Band& b, double y1, double y2) {
        for (std::size_t c = 0; c <= b.grid_cols.size(); ++c)
            pr.rule(at(kX0 + L.borders[c]), at(y1), at(kX0 + L.borders[c]), at(y2), 2);
    };
    const std::string title = w.lblyoso.caption() + "  " + w.lblfuken.caption() + "  " + w.lblyear.caption();
    auto start_sheet = [&] {
        pr.text_at(at(kX0 + 0.3), at(kY0 - 0.5), "ＭＳ ゴシック", 13, title);
        for (const Band& b : L.bands) {
            for (std::size_t c = 0; c < b.grid_cols.size(); ++c) {
                const double indent = c == 0 ? L.head_indent0 : L.head_indent;
                const double drop = c == 0 ? L.head_drop : b.head_drop_values;
                pr.text_at(at(kX0 + L.borders[c] + indent), at(b.top + drop), "ＭＳ ゴシック", L.size,
                           g.text_matrix(0, b.grid_cols[c]));
            }
            hrule(b, b.top);
            hrule(b, b.top + kH);
        }
    };
    // Draws what the row loop leaves open: the bottom line under row m and the vertical lines
    // beside that row.
    auto close_sheet = [&](int m) {
        for (const Band& b : L.bands) {
            hrule(b, b.top + (m + 1) * kH);
            vrules(b, b.top + m * kH, b.top + (m + 1) * kH);
        }
    };
    // m counts the rows on the current sheet, with 0 meaning that none has been started. Title and
    // headings are drawn only at the first valid row, so a choice without valid rows draws
    // nothing.
    int m = 0;
    for (int r : rows) {
        if (r < 1 || r >= g.rows())
            continue;
        ++m;
        if (m == 1)
            start_sheet();
        for (const Band& b : L.bands) {
            for (std::size_t c = 0; c < b.grid_cols.size(); ++c) {
                const std::string& t = g.text_matrix(r, b.grid_cols[c]);
                pr.text_at(at(kX0 + L.borders[c] + L.body_indent), at(b.top + m * kH + 0.05), "ＭＳ 明朝", L.size,
                           c == 0 ? t : fit_first(t, L.field));
            }
            // The text of row m lies between m * kH and (m + 1) * kH, while these lines cover the
            // strip above it, which for m = 1 is the heading. The last row's own strip is
            // therefore left to close_sheet.
            vrules(b, b.top + (m - 1) * kH, b.top + m * kH);
        }
        // A full sheet is closed before the page changes, and m returns to 0 so that the next row
        // draws its own title and headings and the final close_sheet is not repeated for this
        // sheet.
        if (m == L.capacity) {
            close_sheet(m);
            pr->new_page();
            m = 0;
        }
    }
    if (m != 0)
        close_sheet(m);
    });
}
} // namespace

bool data_print(ui::App& app, AreaWindow& w, const std::vector<int>& rows) {
    return area_print(app, w, rows, network_layout());
}

bool data_print_snow(ui::App& app, AreaWindow& w, const std::vector<int>& rows) {
    return area_print(app, w, rows, snow_layout());
}

} // namespace netannual
