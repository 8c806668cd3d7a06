#include "apps/obsview/print/day_choice_window.h"

#include "apps/obsview/print/print.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

namespace obsview {

namespace ui = platform::ui;

void DayChoiceWindow::design() {
    caption("").move(0, 0, 4650, 4230);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Label1.move(240, 240, 4095, 375).caption("印刷する日付を選択してください").alignment(ui::align::Center);
    Label1.border_style(1).fore_color(0x00FFFFFF).back_color(0x0000C000).font("ＭＳ Ｐゴシック", 14.25);
    Label3.move(240, 840, 4095, 255).caption("1枚の用紙に2日分印刷できます。").fore_color(0x00FF0000);
    Label3.font("ＭＳ Ｐゴシック", 11.25);
    lstday.move(240, 1200, 4095, 1860).columns(4).multi_select(1).font("ＭＳ Ｐゴシック", 11.25);
    Label2.move(240, 3240, 1935, 255).caption("複数選択できます。").fore_color(0x00000080);
    Label2.font("ＭＳ Ｐゴシック", 11.25);
    cmdprint.move(3000, 3240, 1335, 375).caption("印刷開始").font("ＭＳ Ｐゴシック", 9.75);
    cmdcancel.move(3000, 3720, 1335, 375).caption("キャンセル").font("ＭＳ Ｐゴシック", 9);
}

DayChoiceWindow::DayChoiceWindow(ui::App& app, ObservationTableWindow& display)
    : Form(app, "Form10"), display_(display) {
    cmdprint.on_click = [this] { cmdprint_Click(); };
    cmdcancel.on_click = [this] { cmdcancel_Click(); };
}

int days_in_month(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
    default:
        return 30;
    }
}

void DayChoiceWindow::clear_days() {
    print_days.fill(false);
    print_day_count = 0;
}

void DayChoiceWindow::on_load() {
    center_on_screen();
    const Module& m = display_.module();
    int days = days_in_month(platform::text::val_integer<int>(m.sel_year),
                             platform::text::val_integer<int>(m.sel_month));
    for (int d = 1; d <= days; ++d)
        lstday.add_item(" " + platform::text::format_number(d, "##") + "日");
    clear_days();
}

void DayChoiceWindow::cmdprint_Click() {
    clear_days();
    for (int i = 0; i < lstday.list_count() && i + 1 < static_cast<int>(print_days.size()); ++i)
        if (lstday.selected(i)) {
            print_days[static_cast<std::size_t>(i + 1)] = true;
            ++print_day_count;
        }
    jikeijpri(display_, print_mode, print_days);
}

void DayChoiceWindow::cmdcancel_Click() {
    unload();
}

} // namespace obsview
