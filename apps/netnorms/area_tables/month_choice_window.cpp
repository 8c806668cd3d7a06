#include "apps/netnorms/area_tables/month_choice_window.h"

#include "apps/netnorms/program.h"

namespace netnorms {

namespace ui = platform::ui;

int sheets_per_month(int stations) {
    return stations > 40 ? 2 : 1;
}

MonthChoiceWindow::MonthChoiceWindow(ui::App& app, Netnorms& p) : Form(app, "Form20"), p_(p) {
    lstmonth.on_click = [this] { lstmonth_Click(); };
    cmdprint.on_click = [this] { p_.Form15.fuken_day_print(); };
    cmdcancel.on_click = [this] { unload(); };
}

void MonthChoiceWindow::design() {
    caption("月の選択").move(0, 0, 4080, 3615).back_color(ui::rgb(192, 192, 192)).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Label1.move(480, 240, 3255, 735).caption("印刷する月を選択してください。左クリックで複数選択できます。");
    Label1.fore_color(ui::rgb(0, 0, 128)).back_style(0).font("ＭＳ Ｐゴシック", 12);
    lstmonth.move(240, 1080, 1095, 2205).multi_select(1).font("ＭＳ Ｐゴシック", 9.75);
    lblcount.move(1680, 1080, 735, 615).alignment(ui::align::Right).back_style(0);
    lblcount.fore_color(ui::rgb(128, 0, 0)).font("ＭＳ Ｐゴシック", 36);
    Label2.move(2520, 1440, 1335, 255).caption("枚印刷します").back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    cmdprint.move(2160, 2280, 1575, 375).caption("印刷開始").back_color(ui::rgb(192, 224, 255)).style(1);
    cmdcancel.move(2160, 2880, 1575, 375).caption("閉じる／戻る").back_color(ui::rgb(255, 224, 192)).style(1);
}

void MonthChoiceWindow::on_load() {
    center_on_screen();
    move(left() - 500, top() - 1000);
    const char* const months[12] = {"    １月", "    ２月", "    ３月", "    ４月", "    ５月", "    ６月",
                                    "    ７月", "    ８月", "    ９月", "   10月",  "   11月",  "   12月"};
    lstmonth.clear();
    for (const char* m : months)
        lstmonth.add_item(m);
    // The marks stay for the run: they are shown again, with their count.
    // Selecting an item reports a click, which recounts the marks: take them first.
    const auto marks = p_.st.print_month_flag;
    int marked = 0;
    for (int m = 1; m <= 12; ++m)
        if (marks[static_cast<std::size_t>(m)]) {
            lstmonth.selected(m - 1, true);
            ++marked;
        }
    p_.st.print_month_flag = marks;
    lblcount.caption(marked ? std::to_string(marked * sheets_per_month(p_.st.yoso_chiten_count)) : "");
}

void MonthChoiceWindow::lstmonth_Click() {
    State& st = p_.st;
    int c = 0;
    for (int i = 0; i < 12; ++i) {
        st.print_month_flag[static_cast<std::size_t>(i + 1)] = lstmonth.selected(i) ? 1 : 0;
        c += lstmonth.selected(i) ? 1 : 0;
    }
    st.print_sheet_count = c * sheets_per_month(st.yoso_chiten_count);
    lblcount.caption(c ? std::to_string(st.print_sheet_count) : "");
}

} // namespace netnorms
