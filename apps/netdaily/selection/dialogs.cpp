/*
 * Writes the user's last two choices, a day and an element, into the shared State and passes
 * control to the windows that show the result. DateDialog fills its list from the month's length
 * when it loads; confirming stores the day, then makes Form2 read its data and rebuild its grid.
 * ElementDialog writes to the state on every option click, so its confirm button has nothing left
 * to collect and just opens Form6.
 */
#include "apps/netdaily/selection/dialogs.h"

#include "apps/netdaily/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace netdaily {

namespace ui = platform::ui;

void DateDialog::design() {
    caption("日付選択").move(3495, 1935, 4965, 3630);
    border_style(ui::border::FixedDialog).min_button(false).max_button(false).show_in_taskbar(false);
    Label1.move(1080, 240, 3615, 495).caption("日付を選択して下さい").border_style(1);
    Label1.fore_color(0x00FFFFFF).back_color(0x00808000).font("ＭＳ Ｐゴシック", 18);
    Label2.move(240, 120, 480, 480)
        .caption("１")
        .back_style(0)
        .fore_color(0x00FF0000)
        .font("ＭＳ Ｐゴシック", 20.25);
    Label3.move(480, 360, 480, 480)
        .caption("２")
        .back_style(0)
        .fore_color(0x0000FF00)
        .font("ＭＳ Ｐゴシック", 20.25);
    Label4.move(720, 240, 480, 480)
        .caption("３")
        .back_style(0)
        .fore_color(0x000000FF)
        .font("ＭＳ Ｐゴシック", 24);
    List1.move(360, 840, 2775, 2535).columns(3).font("ＭＳ Ｐゴシック", 11.25);
    Command2.move(3360, 3000, 1335, 375).caption("選択完了").font("ＭＳ Ｐゴシック", 11.25);
    Command1.move(3360, 960, 1335, 420).caption("キャンセル").font("ＭＳ Ｐゴシック", 9.75);
}

DateDialog::DateDialog(ui::App& app, Netdaily& p) : Form(app, "Form3"), p_(p) {
    Command2.on_click = [this] { Command2_Click(); };
    Command1.on_click = [this] { unload(); };
}

// Pads the day to two characters, so 5 gives " 5日" and 10 gives "10日". Command2_Click relies on
// that width when it takes the day back out of the entry.
std::string day_entry(int day) {
    return (day < 10 ? " " : "") + std::to_string(day) + "日";
}

void DateDialog::on_load() {
    List1.clear();
    for (int d = 1; d <= p_.st.month_days; ++d)
        List1.add_item(day_entry(d));
}

void DateDialog::Command2_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    int i = List1.list_index();
    // With nothing selected the index is negative; the entry then stays empty and the list is not
    // asked for it.
    std::string entry = i >= 0 ? List1.list(i) : std::string();
    // The first two characters hold the day: " 5日" is cut to " 5" and stored as "5", without the
    // padding. The day must be in the state before Form2 is rebuilt below.
    p_.st.sel_day = std::to_string(platform::text::val_integer<int>(platform::text::left(entry, 2)));
    p_.Form2.hour_data_read(true);
    p_.Form2.day_data_read(true);
    p_.Form2.fuken_grid_make();
    p_.Form2.fuken_grid_output();
    unload();
    app().mouse_pointer(ui::pointer::Default);
}

void ElementDialog::design() {
    caption("要素").move(0, 0, 4455, 3525);
    Label1.move(360, 240, 3735, 495).caption("要素を選択してください").border_style(1);
    Label1.alignment(ui::align::Center)
        .fore_color(0x00FFFFFF)
        .back_color(0x00808000)
        .font("ＭＳ Ｐゴシック", 18);
    Frame1.move(360, 960, 3735, 1215).caption("要素").font("ＭＳ Ｐゴシック", 12);
    Option1.in(Frame1).move(240, 360, 1455, 300).caption("降水量").value(1);
    Option2.in(Frame1).move(2040, 360, 1455, 300).caption("風向風速");
    Option3.in(Frame1).move(240, 720, 1455, 300).caption("気温");
    Option4.in(Frame1).move(2040, 720, 1455, 300).caption("日照時間");
    Label2.move(600, 2400, 3615, 255).caption("積雪は選択メニューまで戻って下さい").fore_color(0x00FF0000);
    Line1.line(480, 2520, 600, 2520);
    Line2.line(480, 2520, 480, 2280);
    Command2.move(2760, 3000, 1335, 375).caption("表示").font("ＭＳ Ｐゴシック", 11.25);
    Command1.move(360, 3000, 1335, 375).caption("キャンセル");
}

ElementDialog::ElementDialog(ui::App& app, Netdaily& p) : Form(app, "Form7"), p_(p) {
    // The codes go straight into the shared state, so a choice clicked before cancelling stays
    // there until this dialog loads again.
    Option1.on_click = [this] { p_.st.yoso_code = 1; };
    Option2.on_click = [this] { p_.st.yoso_code = 2; };
    Option3.on_click = [this] { p_.st.yoso_code = 3; };
    Option4.on_click = [this] { p_.st.yoso_code = 4; };
    Command2.on_click = [this] {
        p_.Form6.show();
        unload();
    };
    Command1.on_click = [this] {
        unload();
        p_.FrmEdit.show();
    };
}

void ElementDialog::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2 - 800);
    // Matches Option1, which design() preselects: confirming without a click must not use the code
    // of an earlier visit.
    p_.st.yoso_code = 1;
}

} // namespace netdaily
