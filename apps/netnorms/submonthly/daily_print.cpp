// daydata_print of the daily table in layout A: the year's daily normals on one A4 portrait sheet, twelve
// month blocks in four columns of three, the texts from the grid's cells.
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/daily_window.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/line_break.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr double kOrdinaryOffsets[5] = {0.6, 1.3, 2.0, 2.7, 3.4};
constexpr double kSnowOffsets[2] = {1.1, 2.6};
// 日照時間 is one word, and the block's last column, 1.1 cm to the next block, holds it whole on the first
// line; parted as "日照時" / "間" it read as two.
const char* const kFirstLine[5] = {"日平均", "日最高", "日最低", "降水量", "日照時間"};
// The caption lines stand 0.2 cm apart, less than the 6-point em: set at 6 points our face's full-width
// glyphs and brackets, taller in their em than the old face's, touch the line below. A little smaller they
// stand apart at the same places.
constexpr double kHeadingSize = 5.5;
const char* const kSecondLine[5] = {"気温", "気温", "気温", "", ""};
} // namespace

void DailyWindow::daydata_print() {
    ui::Grid& g = MSFlexGrid1;
    const bool is_snow = snow();
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Portrait);
    app().mouse_pointer(ui::pointer::Hourglass);
    if (!ask_sheets(app(), "「Ａ４縦」", 1))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", 12, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const double k = 567, x0 = 1.4 * k, y0 = 1.8 * k;
    out.text_at(x0 + 6.1 * k, y0 - 1 * k, kMincho, 9, "zazi(地域気象観測)日別平年値");
    out.text_at(x0, y0 + 0.1 * k, kGothic, 15, lbltitle.caption());
    out.text_at(x0 + 9.9 * k, y0 + 0.55 * k, kGothic, 8, lblzahyo.caption());
    out.rule(x0, y0 + 0.9 * k, x0 + 17.5 * k, y0 + 0.9 * k, 2);
    auto cell = [&](int r, int c) {
        g.row(r).col(c);
        return g.text();
    };
    const int per_month = is_snow ? 3 : 6, elements = is_snow ? 2 : 5;
    const double* offsets = is_snow ? kSnowOffsets : kOrdinaryOffsets;
    const double base = (is_snow ? 1.0 : 0.9) * k, gap = (is_snow ? 0.15 : 0.13) * k, pitch = 0.2 * k;
    for (int m = 1; m <= 12; ++m) {
        w.prgbar1.value(m);
        const double bx = (1.4 + 4.5 * ((m - 1) / 3)) * k, by = (1.7 + 8.4 * ((m - 1) % 3)) * k;
        const int last = m == 2 ? 38 : (m == 4 || m == 6 || m == 9 || m == 11) ? 39 : 40;
        int n = 0, gaps = 0;
        for (int r = is_snow ? 1 : 0; r <= last && r < g.rows(); ++r) {
            if (r == 5)
                ++gaps;
            if (cell(r, 0).empty() && cell(r, 1).empty()) {
                ++gaps;
                continue;
            }
            n += !is_snow && r == 4 ? 2 : 1;
            const double y = by + base + n * pitch + gaps * gap;
            if (n == 1)
                out.text_at(bx - (m >= 10 ? 0.15 : 0.05) * k, y, kGothic, 9, std::to_string(m) + "月");
            const std::string caption = cell(r, 0);
            if (r == 3 || r == 4)
                out.text_at(bx, y, kGothic, 6, text::mid(caption, 3));
            else if (r >= 5)
                out.text_at(bx, y, kGothic, 6, (r < 15 ? " " : "") + caption);
            for (int e = 0; e < elements; ++e) {
                const int c = per_month * (m - 1) + 1 + e;
                const double x = bx + offsets[e] * k;
                const std::string t = cell(r, c);
                if (r == 0)
                    out.text_at(x, y, kGothic, kHeadingSize, kFirstLine[e]);
                else if (r == 1)
                    out.text_at(x, y, kGothic, kHeadingSize, is_snow ? t : kSecondLine[e]);
                else if (r == 2)
                    out.text_at(x, y, kGothic, kHeadingSize, t);
                else if (r == 3 && !is_snow) {
                    // The period in two lines after its first year; a line breaks after the hyphen
                    // ("1979-" / "2000"), not before it, where the second would read as a negative number.
                    std::vector<std::string> period = text::parted_after(t, 4, 6);
                    period.resize(2);
                    out.text_at(x - 0.15 * k, y, kGothic, 6, text::rset(period[0], 6));
                    out.text_at(x + 0.05 * k, y + pitch, kGothic, 6, text::rset(period[1], 6));
                } else if (r == 3)
                    out.text_at(x, y, kGothic, 6, text::rset(t, 9));
                else if (r == 4)
                    out.text_at(x, y, kGothic, 6, text::rset(t, 6));
                else
                    out.text_at(x, y, kMincho, 6, text::rset(t, 6));
            }
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace netnorms
