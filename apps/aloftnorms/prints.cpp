/*
 * Runs a print job in two passes over the chosen months: the first counts them for the question
 * and the progress window, the second draws them. The caller's callbacks draw; paging is decided
 * here.
 */
#include "apps/aloftnorms/prints.h"

#include "apps/aloftnorms/program.h"

namespace aloftnorms {

namespace ui = platform::ui;
namespace print = shared::print;

std::string portrait_question(int sheets) {
    return "「Ａ４縦」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？";
}

bool print_months(Aloftnorms& p, const MonthPrint& how, const std::function<void()>& done) {
    ui::App& app = p.app;
    app.mouse_pointer(ui::pointer::Hourglass);
    int n = 0;
    for (int m = 1; m <= how.last_month; ++m)
        n += p.st.print_month[static_cast<std::size_t>(m)] == 1 ? 1 : 0;
    shared::ProgressWindow& w = p.Form9;
    w.begin("", n, shared::ProgressWindow::Work::printing);
    // Rounds up: four months at three a sheet give (4 + 2) / 3 = 2 sheets.
    const int sheets = (n + how.per_sheet - 1) / how.per_sheet;
    // Shared by both exits; the caller's done comes last, once the progress window is gone.
    auto finish = [&] {
        app.mouse_pointer(ui::pointer::Arrow);
        w.unload();
        done();
    };
    if (!print::ask_to_print(app, portrait_question(sheets), ui::mb::Question)) {
        finish();
        return false;
    }
    auto ps = print::PrintSurface::printer(app);
    ps->font_bold(false);
    ps.portrait_a4();
    int c = 0;
    for (int m = 1; m <= how.last_month; ++m) {
        if (p.st.print_month[static_cast<std::size_t>(m)] != 1)
            continue;
        ++c;
        w.step(c);
        w.lblmsg.caption((m == 13 && how.year_as_text ? std::string("年") : std::to_string(m) + "月") +
                         "を印刷出力中");
        w.printing();
        w.refresh();
        // Counted from the months printed, so skipped months leave no hole: at three a sheet, c =
        // 1, 2, 3, 4 gives places 0, 1, 2, 0.
        const int place = (c - 1) % how.per_sheet;
        if (place == 0)
            how.heading(ps);
        how.block(ps, m, place, c);
        // A break right before the end adds no sheet.
        if (place == how.per_sheet - 1)
            ps->new_page();
    }
    const bool finished = ps.finish();
    finish();
    print::report_finished(app, ps, finished, "プリント出力しました。");
    return finished;
}

} // namespace aloftnorms
