// fuken_day_print of the area daily table: each marked month on one A4 landscape sheet of 40 stations (two
// sheets a month for more stations), in calendar order, the texts from the grid's cells.
#include "apps/netnorms/area_tables/daily_window.h"
#include "apps/netnorms/area_tables/month_choice_window.h"
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/daily_table.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "platform/text/strings.h"
#include "shared/print/print_surface.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
double pos(int c) {
    return c == 0 ? 0 : c == 1 ? 2.4 : c == 2 ? 3.55 : 3.95 + 0.75 * (c - 3);
}
int first_col(int month) {
    int c = 1;
    for (int m = 1; m < month; ++m)
        c += leap_days(m);
    return c;
}
} // namespace

void AreaDailyWindow::fuken_day_print() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Landscape);
    const int per_month = sheets_per_month(st.yoso_chiten_count);
    int months = 0;
    for (int m = 1; m <= 12; ++m)
        months += st.print_month_flag[static_cast<std::size_t>(m)] ? 1 : 0;
    if (months == 0) {
        // A count left from an earlier choice would announce sheets that never come.
        app().mouse_pointer(ui::pointer::Default);
        app().msgbox("印刷する月が選択されていません。", ui::mb::OK);
        return;
    }
    // The count of the table on show, whatever table the marks were made for.
    const int n = months * per_month;
    st.print_sheet_count = n;
    if (!ask_sheets(app(), "「Ａ４ヨコ」", n))
        return;
    shared::ProgressWindow& w = p_.form9;
    w.begin("印刷出力しています", n, shared::ProgressWindow::Work::printing);
    g.redraw(false);
    const CmSheet sheet(out, 0.8, 1.9);
    bool first_sheet = true;
    for (int m = 1; m <= 12; ++m) {
        if (!st.print_month_flag[static_cast<std::size_t>(m)])
            continue;
        const int days = m == 2 ? 29 : leap_days(m);
        for (int s = 1; s <= per_month; ++s) {
            w.prgbar1.value(s);
            if (!first_sheet)
                out->new_page();
            first_sheet = false;
            const int first = s == 1 ? 1 : 41,
                      last = s == 1 ? std::min(st.yoso_chiten_count, 40) : st.yoso_chiten_count;
            const int rows = last - first + 1;
            sheet.at(11.0, -1.05, kMincho, 9, "zazi(地域気象観測)日別平年値");
            sheet.at(0, -0.1, kGothic, 15, lbltitle.caption());
            if (n > 1)
                sheet.at(25.5, 0.1, kGothic, 9, "(その" + std::to_string(s) + ")");
            sheet.at(0.01, 0.85, kGothic, 7, "地点番号･名");
            sheet.at(2.41, 0.85, kGothic, 6, "統計期間");
            const char* const shiryo[4] = {"資", "料", "年", "数"};
            for (int i = 0; i < 4; ++i)
                sheet.at(3.56, 0.55 + 0.2 * i, kGothic, 6, shiryo[i]);
            sheet.at(13.3, 0.55, kGothic, 11, (m < 10 ? " " : "") + std::to_string(m) + "月");
            for (int d = 1; d <= days; ++d)
                sheet.at(pos(d + 2) + 0.05, 1.1, kGothic, 6,
                         (d < 10 ? "  " : " ") + std::to_string(d) + "日");
            sheet.line(0, 0.5, 27, 0.5, 2);
            sheet.line(3.85, 1.0, 27, 1.0, 2);
            sheet.line(0, 1.4, 27, 1.4, 2);
            for (double x : {2.3, 3.45, 3.85})
                sheet.line(x, 0.5, x, 1.4 + 0.4 * rows, 2);
            for (double x : {11.35, 18.85})
                sheet.line(x, 1.0, x, 1.4 + 0.4 * rows, 1);
            for (int r = first, j = 1; r <= last; ++r, ++j) {
                const double y = 1.1 + 0.4 * j;
                sheet.at(0.05, y, kGothic, 6, grid_text(g, r, 0));
                sheet.at(2.4, y, kGothic, 6, text::rset(grid_text(g, r, 367), 9));
                sheet.at(3.55, y, kGothic, 6, text::rset(text::left(grid_text(g, r, 368), 2), 2));
                for (int d = 1; d <= days; ++d)
                    sheet.at(pos(d + 2), y, kMincho, 6, text::rset(grid_text(g, r, first_col(m) + d - 1), 5));
            }
        }
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    if (p_.Form20.loaded())
        p_.Form20.unload();
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace netnorms
