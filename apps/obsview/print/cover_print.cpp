// The cover print: the title and the 4 x 15 cells of the cover table on one A4 landscape sheet, at fixed
// places, without rules. It always goes to the printer.
#include "apps/obsview/print/print.h"
#include "apps/obsview/print/print_common.h"

#include <cmath>

namespace obsview {

namespace ui = platform::ui;
using shared::print::PrintSurface;

void hyoshipri(ObservationTableWindow& form) {
    auto& app = form.app();
    auto& g = form.MSFlexGrid1;
    if (g.rows() < 4 || g.cols() < 15) {
        print_detail::nothing_to_print(app);
        return;
    }
    const double s = 0.81;
    const double u = 567 * s;
    const double margin = std::round(u);
    const double x0 = margin + 2.5 * u;
    const double y0 = margin + 0.8 * u;

    if (!shared::print::ask_to_print(app,
                                     std::string(shared::print::kA4Landscape) + "1" +
                                         shared::print::kSheetsWillPrint + shared::print::kGoOn,
                                     ui::mb::Question)) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    PrintSurface pr = PrintSurface::printer(app);
    pr.landscape_a4(-4);
    pr->font_name("ＭＳ Ｐ明朝");
    pr->font_bold(false);

    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    // The first output opens the page.
    pr.text_at(x0, y0, 10 * s, "");
    pr.text_at(x0, y0 - 0.85 * u, "ＭＳ Ｐゴシック", 15 * s, form.lbltitle.caption());
    for (int c = 0; c <= 14; ++c)
        for (int r = 0; r <= 3; ++r) {
            const char* face = r <= 2 ? "ＭＳ Ｐゴシック" : "ＭＳ Ｐ明朝";
            std::string text = print_detail::cell(g, r, c);
            if (!text.empty())
                pr.text_at(x0 + 1.7 * u * c, y0 + 0.4 * u * r, face, 10 * s, text);
        }
    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(app, pr, pr.finish());
}

} // namespace obsview
