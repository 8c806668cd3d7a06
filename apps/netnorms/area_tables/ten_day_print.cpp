// fuken_jundata_print of the area 10-day table: the grid as shown on A4 landscape sheets of 40 stations.
#include "apps/netnorms/area_tables/ten_day_window.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
double pos(int j) {
    return j == 0 ? 0 : j == 1 ? 2.3 : j == 2 ? 3.4 : 3.85 + 0.65 * (j - 3);
}
// The grid column of print column j (3..38): month m's part q.
int grid_col(int j) {
    const int v = j - 3;
    return 4 * (v / 3) + v % 3 + 1;
}
} // namespace

void AreaTenDayWindow::fuken_jundata_print() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Landscape);
    app().mouse_pointer(ui::pointer::Hourglass);
    const int n = st.yoso_chiten_count;
    const int sheets = n > 40 ? 2 : 1;
    if (!ask_sheets(app(), "「Ａ４横」", sheets))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", g.rows(), shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const CmSheet sheet(out, 0.8, 1.9);
    for (int s = 1; s <= sheets; ++s) {
        const int first = s == 1 ? 1 : 41, last = s == 1 ? std::min(n, 40) : n;
        const int rows = last - first + 1;
        if (s > 1)
            out->new_page();
        sheet.at(9.8, -1.2, kMincho, 9, "zazi(地域気象観測)旬別平年値");
        if (sheets == 2)
            sheet.at(25.5, 0.1, kGothic, 9, " (その" + std::to_string(s) + ")");
        sheet.line(0, 0.5, 27.15, 0.5, 2);
        sheet.line(3.75, 0.9, 27.15, 0.9, 2);
        sheet.line(0, 1.4, 27.15, 1.4, 2);
        const double bottom = 1.0 + 0.39 * (rows + 1);
        for (double x : {2.2, 3.3, 3.75})
            sheet.line(x, 0.5, x, bottom, 2);
        for (int i = 1; i <= 11; ++i)
            sheet.line(3.75 + 1.95 * i, 0.5, 3.75 + 1.95 * i, bottom, 1);
        // The title's 15 points stand on the table's top rule: its brackets would reach through it.
        sheet.at_clear_of_rules(0, 0, kGothic, 15, lbltitle.caption());
        // Row 0 only at the value columns: the grid has no column behind the last one.
        for (int j = 3; j <= 38; ++j)
            sheet.at(pos(j) + 0.25, 0.56, kGothic, 7.5, grid_text(g, 0, grid_col(j)));
        sheet.at(pos(1) + 0.06, 0.85, kGothic, 5.5, "統計期間");
        const char* const shiryo[4] = {"資", "料", "年", "数"};
        for (int i = 0; i < 4; ++i)
            sheet.at(pos(2) + 0.02, 0.55 + 0.2 * i, kGothic, 5.5, shiryo[i]);
        sheet.at(pos(0) + 0.05, 0.85, kGothic, 6, grid_text(g, 1, 0));
        for (int j = 3; j <= 38; ++j)
            sheet.at(pos(j) + 0.08, 1.08, kGothic, 6, grid_text(g, 1, grid_col(j)));
        for (int e = first, r = 1; e <= last; ++e, ++r) {
            w.prgbar1.value(e);
            const int row = e + 1;
            const double y = 1.1 + 0.39 * r;
            sheet.at(pos(0) + 0.05, y, kGothic, 5.5, grid_text(g, row, 0));
            for (int j = 3; j <= 38; ++j)
                sheet.at(pos(j), y, kMincho, 5.5, text::rset(grid_text(g, row, grid_col(j)), 5));
            sheet.at(pos(1), y, kGothic, 5.5, text::rset(grid_text(g, row, 49), 9));
            sheet.at(pos(2) + 0.03, y, kGothic, 5.5, text::rset(grid_text(g, row, 50), 2));
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace netnorms
