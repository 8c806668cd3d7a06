// The print of the result list on show: A4 landscape sheets of 50 rows, each copy of each page a document of
// its own with the time it was drawn.
#include "apps/hazardlog/program.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/print/print_surface.h"

#include <cstdio>

namespace hazardlog {

namespace ui = platform::ui;
using shared::print::PrintSurface;

namespace {

constexpr double kScale = 0.81;
constexpr double kU = kScale * 567;
constexpr double kL = 2.5 * kU, kT = 2.1 * kU, kR = 33.7 * kU, kB = 22.9 * kU;
constexpr const char* kFace = "ＭＳ 明朝";
constexpr double kSmall = 0.81 * 8, kMid = 0.81 * 10;

std::string date_time_text(const ui::ClockTime& t) {
    int s = static_cast<int>(t.seconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d  %02d:%02d:%02d", t.year, t.month, t.day, s / 3600, s / 60 % 60,
                  s % 60);
    return buf;
}

} // namespace

void SearchWindow::Command2_Click() {
    bool second = ListView2.visible();
    ui::ListView& list = second ? ListView2 : ListView1;
    const char* title = second ? "２　次　検　索　結　果　一　覧　表" : "検　索　結　果　一　覧　表";
    long hits = static_cast<long>(platform::text::val((second ? Label10 : Label4).caption()));
    if (platform::text::val(Label4.caption()) == 0)
        return;
    Module& m = p_.module();
    m.paper_a4 = 1;
    if (app().msgbox("検索結果を印刷します", ui::mb::YesNo, "印刷") != ui::mb::IDYES)
        return;
    ui::CommonDialog& dialog = p_.frame().CommonDialog2;
    dialog.cancel_error(true);
    if (dialog.show_printer() != 0)
        return;
    int copies = dialog.copies() < 1 ? 1 : dialog.copies();
    app().mouse_pointer(ui::pointer::Hourglass);
    PrintSurface target = PrintSurface::printer(app());
    // Only rows the list holds are printed, whatever the count says; the count line shows the count.
    long rows = std::min<long>(hits, list.count());
    auto col = [&](long r, int c) {
        int i = static_cast<int>(r - 1);
        return c == 0 ? list.item(i).text : list.sub_item(i, c);
    };
    auto draw_page = [&](int page, long first, long last) {
        target.landscape_a4();
        auto& s = target.surface();
        s.font_name(kFace).font_bold(false);
        target.text_at(14.0 * kU, 1.0 * kU, 14, title);
        s.draw_width(3);
        s.box(kL, kT, kR, kB);
        target.rule(kL, kT + 0.8 * kU, kR, kT + 0.8 * kU, 3);
        for (int i = 1; i <= 49; ++i) {
            double y = kT + (0.8 + 0.4 * i) * kU;
            target.rule(kL, y, kR, y, 2);
        }
        for (double x : {2.0, 2.8, 7.5, 13.8, 20.8, 26.5, 27.3})
            target.rule(kL + x * kU, kT, kL + x * kU, kB, 2);
        target.text_at(kL, kT - 0.4 * kU, kMid, "検索処理日時  " + date_time_text(app().now()));
        struct Head {
            const char* text;
            double x, y, size;
        };
        const Head heads[] = {{"府県区名", 0.25, 0.2, kMid},
                              {"通年", 2.1, 0.1, kSmall},
                              {"番号", 2.1, 0.4, kSmall},
                              {"期  日  ・  期  間", 3.4, 0.2, kMid},
                              {"異    常    気    象    名", 8.3, 0.2, kMid},
                              {"気    象    災    害    名", 15.1, 0.2, kMid},
                              {"総  観  気  象  的  状  況", 21.2, 0.2, kMid},
                              {"Ver", 26.6, 0.2, kMid}};
        for (auto& h : heads)
            target.text_at(kL + h.x * kU, kT + h.y * kU, h.size, h.text);
        int line = 1;
        for (long r = first; r <= last; ++r, ++line) {
            double y = kT + (0.8 + 0.4 * (line - 1) + 0.05) * kU;
            target.text_at(kL + 0.2 * kU, y, kSmall, col(r, 0));
            target.text_at(kL + 2.22 * kU, y, kSmall, col(r, 2));
            target.text_at(kL + 2.9 * kU, y, kSmall, col(r, 1) + "年" + col(r, 3));
            target.text_at(kL + 7.6 * kU, y, kSmall, col(r, 4));
            target.text_at(kL + 13.9 * kU, y, kSmall, col(r, 5));
            target.text_at(kL + 20.9 * kU, y, kSmall, col(r, 6));
        }
        std::string number = (page < 10 ? "No  " : "No ") + std::to_string(page);
        target.text_at(kL + 29.3 * kU, kT + 20.9 * kU, kMid, number);
        target.text_at(kL + 0.2 * kU, kT + 20.85 * kU, kMid,
                       "検索件数   " + std::string(hits < 0 ? "" : " ") + std::to_string(hits) + "件");
    };
    long first = 1, last = std::min<long>(50, rows);
    bool ok = true;
    for (int page = 1; ok; ++page) {
        for (int c = 0; c < copies && ok; ++c) {
            draw_page(page, first, last);
            ok = target.finish();
        }
        if (last >= rows)
            break;
        first = last + 1;
        last = std::min<long>(last + 50, rows);
    }
    app().mouse_pointer(ui::pointer::Default);
    shared::print::report_finished(
        app(), target, ok,
        shared::print::FinishNotice{.done = "", .failed_style = ui::mb::Exclamation, .failed_title = "印刷"});
}

} // namespace hazardlog
