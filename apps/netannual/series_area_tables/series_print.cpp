// The series table's sheets: A4 landscape, the table ruled at its column borders, 38 years a sheet, every
// text taken from the window's grid and labels.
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
constexpr double kX0 = 1.8, kY0 = 1.6, kH = 0.41;
constexpr int kYearsASheet = 38;
} // namespace

bool ruinendata_print(ui::App& app, SeriesWindow& w, bool kijitu) {
    const int kind = w.data_kind();
    const int F = kind == 2 ? 9 : 13;
    const double width = kind == 2 ? 2.5 : 1.8;
    // B holds the column borders in centimetres from kX0. The year column and F value columns need
    // F + 2 borders, B[0] staying 0. For kind 2 ten columns of 2.5 end at 25, for the others
    // fourteen of 1.8 at 25.2.
    std::vector<double> B(static_cast<std::size_t>(F + 2));
    for (int c = 1; c <= F + 1; ++c)
        B[static_cast<std::size_t>(c)] = B[static_cast<std::size_t>(c - 1)] + width;
    ui::Grid& g = w.MSFlexGrid1;
    return landscape_run(app, g, [&](const PrintSurface& pr) {
    // With dates a value takes up to twelve characters in a 1.8 cm column, hence the smaller type
    // and narrower indent. Kind 2 has wider columns and the same layout with or without dates.
    const std::size_t field = kind == 2 ? 11 : kijitu ? 12 : 8;
    const double indent = kind == 2 || !kijitu ? 0.3 : 0.1;
    const double size = kind == 2 || !kijitu ? 9 : 7;
    auto at = [](double cm) { return cm * kCm; };
    auto hrule = [&](double y) { pr.rule(at(kX0), at(y), at(kX0 + B[static_cast<std::size_t>(F + 1)]), at(y), 2); };
    auto vrules = [&](double y1, double y2) {
        for (int c = 0; c <= F + 1; ++c)
            pr.rule(at(kX0 + B[static_cast<std::size_t>(c)]), at(y1), at(kX0 + B[static_cast<std::size_t>(c)]), at(y2), 2);
    };
    const std::string title = w.lblyoso.caption() + "  " + w.lblchiten.caption() + "  " + w.lblfuken.caption() + "  ";
    auto start_sheet = [&] {
        pr.text_at(at(kX0 + 0.3), at(kY0 - 0.5), "ＭＳ ゴシック", 13, title);
        for (int c = 0; c <= F; ++c) {
            const double head = c == 0 ? (kind == 2 ? 0.9 : 0.65) : (kind == 2 ? 0.85 : 0.6);
            pr.text_at(at(kX0 + B[static_cast<std::size_t>(c)] + head), at(kY0 + 0.07), "ＭＳ ゴシック", 9,
                       g.text_matrix(0, c));
        }
        hrule(kY0);
        hrule(kY0 + kH);
    };
    auto close_sheet = [&](int m) {
        // The head row takes the first kH, so row m ends at m + 1 heights: a full sheet of 38 rows
        // ends at 1.6 + 39 * 0.41 = 17.59 cm.
        hrule(kY0 + (m + 1) * kH);
        vrules(kY0 + m * kH, kY0 + (m + 1) * kH);
    };
    int m = 0;
    // m is the row's place on its sheet and returns to 0 after a full one; 45 years fill one sheet
    // of 38 and leave 7 for the next.
    for (int r = 1; r < g.rows(); ++r) {
        ++m;
        if (m == 1)
            start_sheet();
        const double y = kY0 + m * kH + 0.05;
        pr.text_at(at(kX0 + B[0] + 0.45), at(y), "ＭＳ 明朝", 9, g.text_matrix(r, 0));
        for (int c = 1; c <= F; ++c)
            pr.text_at(at(kX0 + B[static_cast<std::size_t>(c)] + indent), at(y), "ＭＳ 明朝", size,
                       fit_first(g.text_matrix(r, c), field));
        // Each row draws the borders of the band above it, the first row those of the head;
        // close_sheet adds the last row's own.
        vrules(kY0 + (m - 1) * kH, kY0 + m * kH);
        if (m == kYearsASheet) {
            close_sheet(m);
            pr->new_page();
            m = 0;
        }
    }
    if (m != 0)
        close_sheet(m);
    });
}

} // namespace netannual
