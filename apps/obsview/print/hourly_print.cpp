// The hourly-series print: the hourly values of the chosen days, two days a sheet, under one ruled frame
// with the heading lines of the grid.
#include "apps/obsview/print/print.h"
#include "apps/obsview/print/print_common.h"
#include "platform/text/number_format.h"

namespace obsview {

namespace ui = platform::ui;
using shared::print::PrintSurface;

void jikeijpri(ObservationTableWindow& form, int print_mode, const std::array<bool, 32>& days) {
    auto& app = form.app();
    auto& g = form.MSFlexGrid1;
    int count = 0;
    for (int d = 1; d <= 31; ++d)
        count += days[static_cast<std::size_t>(d)] ? 1 : 0;
    // The day choice stays open while the window may have moved on to another view.
    if (form.module().hyoji_kind != "時別時系列" || g.rows() < 747 || g.cols() < 17) {
        print_detail::nothing_to_print(app, "時別値の表示中ではないため印刷できません。");
        return;
    }
    if (count == 0) {
        print_detail::nothing_to_print(app, "印刷する日付が選択されていません。");
        return;
    }
    const double X0 = 1200;
    double Y0 = 1200;
    const double p = 0.32 * 567;
    const double w = 1.4 * 567;
    const int sheets = (count + 1) / 2;

    std::optional<PrintSurface> target;
    if (print_mode == 1) {
        if (!shared::print::ask_to_print(app,
                                         std::string(shared::print::kA4Landscape) + std::to_string(sheets) +
                                             shared::print::kSheetsWillPrint + shared::print::kGoOn,
                                         ui::mb::Question)) {
            app.mouse_pointer(ui::pointer::Arrow);
            return;
        }
        target = PrintSurface::printer(app);
        target->landscape_a4();
    } else {
        target = print_detail::open_preview(form, 17000, 12000, 16000, 12000);
        if (!target)
            return;
        Y0 = 600;
    }
    const PrintSurface& pr = *target;
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    pr->font_bold(false);

    const double cm = 567;
    int n = 0;
    for (int d = 1; d <= 31; ++d) {
        if (!days[static_cast<std::size_t>(d)])
            continue;
        ++n;
        pr.text_at(X0, Y0, 8, "");
        pr->font_name("ＭＳ ゴシック");
        double o = 0;
        if (n % 2 == 1) {
            for (int k = 0; k <= 17; ++k)
                pr.rule(X0 + k * w - 0.05 * cm, Y0 - 0.05 * cm, X0 + k * w - 0.05 * cm, Y0 + 16.8 * cm,
                        (k == 0 || k == 1 || k == 17) ? 2 : 1);
            for (double y : {-0.05, 1.05, 8.9, 16.8})
                pr.rule(X0 - 0.05 * cm, Y0 + y * cm, X0 + 17 * w - 0.05 * cm, Y0 + y * cm, 2);
            for (int c = 0; c <= 16; ++c)
                for (int r = 0; r <= 2; ++r)
                    pr.text_at(X0 + c * w, Y0 + r * p, "ＭＳ ゴシック", 8, print_detail::cell(g, r, c));
            o = 0.2 * cm;
        } else {
            o = 24 * p + 0.4 * cm;
        }
        for (int c = 0; c <= 16; ++c) {
            const char* face = c == 0 ? "ＭＳ ゴシック" : "ＭＳ 明朝";
            for (int h = 1; h <= 24; ++h) {
                std::string text = print_detail::cell(g, 2 + h + 24 * (d - 1), c);
                if (c == 0)
                    text = shared::print::right_in_field(text, 7);
                else if (c != 14)
                    text = shared::print::right_in_field(text, 8);
                pr.text_at(X0 + c * w, Y0 + (h + 2) * p + o, face, 8, text);
            }
        }
        pr.text_at(X0, Y0 - 350, "ＭＳ ゴシック", 12, form.lbltitle.caption());
        if (pr.to_printer() && n % 2 == 0)
            pr->new_page();
    }

    g.redraw(true);
    app.mouse_pointer(ui::pointer::Arrow);
    shared::print::report_finished(app, pr, pr.finish());
}

} // namespace obsview
