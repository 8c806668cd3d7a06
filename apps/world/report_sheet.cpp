/*
 * Asks before printing, prepares the sheet and closes the job, while the caller draws in between.
 * An OK sets the hourglass, which stays until finish_report_sheet restores the pointer, so each
 * sheet obtained has to reach that call; a refusal returns before the pointer is touched.
 */
#include "apps/world/report_sheet.h"

namespace world {

namespace ui = platform::ui;
namespace print = shared::print;

std::optional<print::PrintSurface> report_sheet(ui::App& app, const std::string& question) {
    if (app.msgbox(question, ui::mb::OKCancel + ui::mb::Question, "印刷") != ui::mb::IDOK)
        return std::nullopt;
    app.mouse_pointer(ui::pointer::Hourglass);
    print::PrintSurface pr = print::PrintSurface::printer(app);
    pr.landscape_a4();
    pr->scale_mode(platform::draw::scale_mode::Millimeters);
    return pr;
}

void report_note(const print::PrintSurface& pr, double x, double y) {
    constexpr const char* kMincho = "ＭＳ 明朝";
    pr.text_at(x + 2, y + 1, kMincho, 7, "このデータは、１日最大４回の地上実況気象通報から作成しています。");
    pr.text_at(x + 2, y + 4, kMincho, 7,
               "すべての通報が正常な値として受信できない場合もありますのでご注意ください。");
    // The frame is 95 by 8 mm: from (10, 20) it runs to (105, 28), with the text inset 2 mm.
    pr.rule(x, y, x + 95, y, 4);
    pr.rule(x, y + 8, x + 95, y + 8, 4);
    pr.rule(x, y, x, y + 8, 4);
    pr.rule(x + 95, y, x + 95, y + 8, 4);
}

void finish_report_sheet(ui::App& app, const print::PrintSurface& pr, ui::CommandButton& print_button) {
    app.mouse_pointer(ui::pointer::Default);
    const bool sent = pr.finish();
    if (sent)
        print_button.enabled(false);
    print::report_finished(app, pr, sent, "プリンターに出力しました");
}

} // namespace world
