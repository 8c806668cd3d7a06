#include "apps/hazardlog/damage_summary_edit/summary_edit_window.h"

#include "apps/hazardlog/damage_summary_edit/summary_layout.h"
#include "apps/hazardlog/program.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

namespace hazardlog {

namespace ui = platform::ui;
namespace text = platform::text;

SummaryEditWindow::SummaryEditWindow(ui::App& app, HazardlogProgram& p) : EditScreen(app, "Form20", p) {
    Command2.on_click = [this] {
        save(EditRead::reread, [this] {
            Reflow r = gaikyou_reflow(Text1.text());
            if (r.text_dropped &&
                this->app().msgbox("概況が２５行を超えています。超えた部分は保存されません。保存しますか",
                             ui::mb::YesNo + ui::mb::Exclamation, "注意") != ui::mb::IDYES)
                return false;
            copy_.summary_display = std::move(r.text);
            copy_.summary_reflowed = true;
            return true;
        });
    };
    Command1.on_click = [this] { unload(); };
    // Enter would break a line the stored summary cannot hold: the lines are the columns.
    Text1.on_key_press = [this](int& key) {
        if (key == 13) {
            key = 0;
            this->app().beep();
        }
    };
}

void SummaryEditWindow::design() {
    edit_design("気象及び災害の概況編集画面", 3195, 1815, 9975, 8400);
    Label1.caption("気象及び災害の概況")
        .move(3525, 0, 3015, 375)
        .font("ＭＳ Ｐゴシック", 12, true)
        .back_color(ui::rgb(128, 255, 128))
        .border_style(1)
        .alignment(ui::align::Center);
    Text1.move(240, 480, 9450, 6975).multi_line(true).font("Terminal", 13.5);
    Picture1.move(9675, 480, 180, 6975);
    Command2.caption("編集結果の保存").move(240, 7680, 1815, 495);
    Command1.caption("キャンセル").move(7920, 7680, 1815, 495);
}

void SummaryEditWindow::on_load() {
    if (!load_copy())
        return;
    Text1.text(summary_layout(copy_.summary_text));
}

void SummaryEditWindow::text_width_input() {
    std::string answer = app().inputbox("input", "input", std::to_string(Text1.width()));
    auto width = text::to_integer<int>(text::val(answer));
    // A cancelled box or an answer that is no width leaves the box as it is.
    if (!answer.empty() && width && *width > 0)
        Text1.width(*width);
}

} // namespace hazardlog
