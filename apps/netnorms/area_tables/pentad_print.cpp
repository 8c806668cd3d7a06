// fuken_hanjun_print of the area pentad table: 40 stations and four months an A4 landscape sheet, the texts
// from the grid's cells.
#include "apps/netnorms/area_tables/pentad_window.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
double pos(int k) {
    return k == 0 ? 0 : k == 1 ? 2.5 : k == 2 ? 3.65 : 4.0 + 0.92 * (k - 3);
}
std::string month_heading(int m) {
    return m == 2 ? "   2月" : m < 10 ? " " + std::to_string(m) + "月" : std::to_string(m) + "月";
}
} // namespace

void AreaPentadWindow::fuken_hanjun_print() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int count = st.yoso_chiten_count;
    if (count <= 0) {
        app().msgbox("印刷する地点がありません。", ui::mb::OK);
        return;
    }
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Landscape);
    app().mouse_pointer(ui::pointer::Hourglass);
    const int sheets = 3 * ((count + 39) / 40);
    if (!ask_sheets(app(), "「Ａ４横」", sheets))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", sheets, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const CmSheet sheet(out, 0.8, 1.8);
    for (int s = 1; s <= sheets; ++s) {
        w.prgbar1.value(s);
        const int block = (s - 1) / 3, group = (s - 1) % 3;
        const int first = 40 * block + 1, last = std::min(40 * block + 40, count);
        const int n = last - first + 1;
        const bool wide = group == 0;
        const double right = wide ? 27 : 26;
        const int starts[4] = {3, 9, wide ? 16 : 15, wide ? 22 : 21};
        if (s > 1)
            out->new_page();
        sheet.at(10.4, -1.0, kMincho, 9, "zazi(地域気象観測)暦日半旬別平年値");
        sheet.at(0, -0.1, kGothic, 15, lbltitle.caption());
        sheet.at(wide ? 25.7 : 24.7, 0.1, kGothic, 9, "(その" + std::to_string(s) + ")");
        const double bottom = 1.4 + 0.4 * n;
        sheet.line(0, 0.5, right, 0.5);
        sheet.line(pos(3) - 0.1, 1.0, right, 1.0);
        sheet.line(0, 1.4, right, 1.4);
        for (int v : {1, 2, 3, starts[1], starts[2], starts[3]})
            sheet.line(pos(v) - 0.1, 0.5, pos(v) - 0.1, bottom);
        sheet.at(pos(0) + 0.02, 0.85, kGothic, 7, " 地点番号･名");
        sheet.at(pos(1) + 0.1, 0.85, kGothic, 6, "統計期間");
        const char* const shiryo[4] = {"資", "料", "年", "数"};
        for (int i = 0; i < 4; ++i)
            sheet.at(pos(2) - 0.03, 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
        for (int i = 0; i < 4; ++i) {
            const int m = 4 * group + i + 1, k0 = starts[i];
            sheet.at(pos(k0 + 2) + 0.47, 0.58, kGothic, 9.8, month_heading(m));
            for (int p = 1; p <= pentads_of(m); ++p)
                sheet.at(pos(k0 + p - 1), 1.1, kGothic, 6.3, grid_text(g, 1, area_pentad_col(m, p)));
            for (int j = first, r = 1; j <= last; ++j, ++r) {
                const int row = j + 1;
                const double y = 1.1 + 0.4 * r;
                if (i == 0) {
                    sheet.at(pos(0) + 0.05, y, kGothic, 6.3, grid_text(g, row, 0));
                    sheet.at(pos(1) - 0.02, y, kGothic, 6.3, text::rset(grid_text(g, row, 86), 9));
                    sheet.at(pos(2) - 0.01, y, kGothic, 6.3, text::rset(grid_text(g, row, 87), 2));
                }
                for (int p = 1; p <= pentads_of(m); ++p)
                    sheet.at(pos(k0 + p - 1), y, kMincho, 6.3,
                             text::rset(grid_text(g, row, area_pentad_col(m, p)), 6));
            }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    g.redraw(true);
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "印刷出力しました。");
}

} // namespace netnorms
