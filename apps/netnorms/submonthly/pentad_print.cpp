// hanjundata_print of the pentad table: the grid as shown, with the station heading, on one A4 portrait
// sheet; the texts come from the grid's cells.
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/pentad_window.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr double kOffset[7] = {0, 1.1, 2.9, 4.7, 6.5, 8.3, 10.1};
} // namespace

void PentadWindow::hanjundata_print() {
    ui::Grid& g = MSFlexGrid1;
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Portrait);
    app().mouse_pointer(ui::pointer::Hourglass);
    if (!ask_sheets(app(), "「Ａ４縦」", 1))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", 100, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const double k = 567;
    const float x0 = static_cast<float>(1.2 * k), y0 = static_cast<float>(2.0 * k);
    out.text_at(x0 + 6 * k, y0 - 1.4 * k, kMincho, 9, "zazi(地域気象観測)暦日半旬平年値");
    out.text_at(x0, y0 + 0.05 * k, kGothic, 15, lbltitle.caption());
    out.text_at(x0 + 10 * k, y0 + 0.55 * k, kGothic, 8, lblzahyo.caption());
    out.rule(x0, y0 + 0.9 * k, x0 + 17.5 * k, y0 + 0.9 * k, 2);
    int n = 0, gaps = 0;
    auto cell = [&](int r, int c) {
        g.row(r).col(c);
        return g.text();
    };
    for (int r = 0; r < g.rows() && r < kPentadRows; ++r) {
        w.prgbar1.value(std::min(r, 100));
        if (cell(r, 0).empty() && cell(r, 1).empty()) {
            ++gaps;
            continue;
        }
        if (++n == 5)
            ++gaps;
        const double y = y0 + 0.9 * k + n * 0.3 * k + gaps * 0.12 * k;
        for (int c = 0; c <= 1; ++c)
            out.text_at(x0 + kOffset[c] * k, y, kGothic, 8, cell(r, c));
        for (int c = 2; c <= 6; ++c) {
            const std::string t = cell(r, c);
            if (r <= 1)
                out.text_at(x0 + kOffset[c] * k, y, kGothic, 8, t);
            else if (r == 2)
                out.text_at(x0 + kOffset[c] * k, y, kGothic, 8, text::rset(t, 9));
            else if (r == 3)
                out.text_at(x0 + kOffset[c] * k, y, kGothic, 8, text::rset(text::left(t, 2), 6));
            else
                out.text_at(x0 + kOffset[c] * k, y, kMincho, 8, text::rset(t, 7));
        }
    }
    w.prgbar1.value(100);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace netnorms
