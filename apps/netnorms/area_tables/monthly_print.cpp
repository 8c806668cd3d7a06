// fuken_tuki_print of the area monthly table: the grid as shown on A4 landscape sheets of 40 stations, with
// the print's own titles, headings and rules.
#include "apps/netnorms/area_tables/monthly_window.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

#include <array>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

void AreaMonthlyWindow::fuken_tuki_print() {
    const State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    std::array<float, 28> p{};
    p[1] = 2.8f;
    p[2] = 4.0f;
    p[3] = 4.45f;
    for (int k = 4; k <= 14; ++k)
        p[static_cast<std::size_t>(k)] = p[3] + 0.87f * static_cast<float>(k - 3);
    p[15] = p[14] + 0.87f + 0.2f;
    for (int k = 16; k <= 27; ++k)
        p[static_cast<std::size_t>(k)] = p[14] + 0.92f * static_cast<float>(k - 14) + 0.2f;
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Landscape);
    const int n = st.yoso_chiten_count;
    const int sheets = n > 40 ? 2 : 1;
    if (!ask_sheets(app(), "「Ａ４横」", sheets))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", g.rows(), shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const CmSheet sheet(out, 0.8, 1.9);
    auto grid_col = [&](int pc) {
        return pc == 0    ? 0
               : pc == 1  ? last_col - 1
               : pc == 2  ? last_col
               : pc <= 14 ? pc - 2
               : pc == 15 ? 14
                          : pc;
    };
    const int last_pc = last_col == 29 ? 27 : 15;
    for (int s = 1; s <= sheets; ++s) {
        const int first = s == 1 ? 1 : 41, last = s == 1 ? std::min(n, 40) : n;
        const int m = last - first + 1;
        if (s > 1)
            out->new_page();
        sheet.at(10.2, -1.1, kMincho, 9, "zazi(地域気象観測)月･年･３か月別平年値");
        sheet.at(0, -0.1, kGothic, 15, lbltitle.caption());
        if (sheets == 2)
            sheet.at(25.7, 0.1, kGothic, 9, "(その" + std::to_string(s) + ")");
        sheet.line(0, 0.5, 27, 0.5);
        sheet.line(p[3] - 0.1, 1.0, 27, 1.0);
        sheet.line(0, 1.4, 27, 1.4);
        for (int v : {1, 2, 3, 15, 16})
            sheet.line(p[static_cast<std::size_t>(v)] - 0.1, 0.5, p[static_cast<std::size_t>(v)] - 0.1,
                       1.4 + 0.4 * m);
        sheet.at(p[8] + 0.3, 0.6, kGothic, 8, "月 別 値");
        sheet.at(p[15] - 0.05, 0.6, kGothic, 8, "年別値");
        sheet.at(p[21], 0.6, kGothic, 8, "３ か 月 別 値");
        sheet.at(p[0] + 0.02, 0.85, kGothic, 6.5, "　地点番号･名");
        sheet.at(p[1] + 0.02, 0.85, kGothic, 6, " 統計期間");
        const char* const shiryo[4] = {"資", "料", "年", "数"};
        for (int i = 0; i < 4; ++i)
            sheet.at(p[2] + 0.02, 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
        for (int pc = 3; pc <= last_pc; ++pc)
            sheet.at(p[static_cast<std::size_t>(pc)], 1.1, kGothic, 6.5, grid_text(g, 0, grid_col(pc)));
        for (int j = first, r = 1; j <= last; ++j, ++r) {
            w.prgbar1.value(j);
            const double y = 1.1 + 0.4 * r;
            sheet.at(0.05, y, kGothic, 6.5, grid_text(g, j, 0));
            sheet.at(p[1], y, kGothic, 6.5, text::rset(grid_text(g, j, grid_col(1)), 9));
            sheet.at(p[2] + 0.04, y, kGothic, 6.5, text::rset(grid_text(g, j, grid_col(2)), 2));
            for (int pc = 3; pc <= last_pc; ++pc)
                sheet.at(p[static_cast<std::size_t>(pc)] + 0.05, y, kMincho, 6.5,
                         text::rset(grid_text(g, j, grid_col(pc)), 6));
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    const bool sent = out.finish();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
    w.unload();
}

} // namespace netnorms
