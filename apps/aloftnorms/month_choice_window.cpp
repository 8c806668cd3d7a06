/*
 * Lets the user pick the months to print on behalf of whichever table window opened it. open_for
 * records that owner and its print function, loading the window clears the shared print_month
 * flags, and the start button sets the flags of the selected rows before calling the function. The
 * print routine therefore finds its choice in State and receives no arguments.
 */
#include "apps/aloftnorms/month_choice_window.h"

#include "apps/aloftnorms/program.h"

namespace aloftnorms {

namespace ui = platform::ui;

std::string months_note(const char* per_sheet) {
    return std::string("用紙１枚に") + per_sheet +
           "か月分印刷できます。\r\n印刷する月をクリックしてください。\r\n複数選択できます。";
}

MonthChoiceWindow::MonthChoiceWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form8"), p_(p) {
    cmdselect.on_click = [this] { cmdselect_Click(); };
    Command1.on_click = [this] { unload(); };
}

void MonthChoiceWindow::design() {
    caption("印刷する月の選択").move(0, 0, 3870, 3435);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lblmsg.move(240, 240, 3375, 1095).fore_color(0x00FFFFFF).back_color(0x00008000).border_style(1);
    lblmsg.font("ＭＳ Ｐゴシック", 11.25).caption("印刷する月をクリックしてください。複数選択できます。");
    lstmonth.move(240, 1560, 1335, 1620).font("ＭＳ Ｐゴシック", 9.75);
    lstmonth.multi_select(1);
    Command1.move(2040, 1560, 1575, 375)
        .caption("キャンセル")
        .back_color(0x00C0E0FF)
        .font("ＭＳ Ｐゴシック", 11.25);
    cmdselect.move(2040, 2760, 1575, 375)
        .caption("印刷開始")
        .back_color(0x00FFC0C0)
        .font("ＭＳ Ｐゴシック", 11.25);
}

void MonthChoiceWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    // Sits 500 twips above the middle of the screen.
    top((app().screen_height() - height()) / 2 - 500);
    lstmonth.clear();
    // Flags from an earlier choice are cleared along with the list, so both begin empty.
    p_.st.print_month.fill(0);
    for (int m = 1; m <= kRows; ++m)
        lstmonth.add_item(p_.st.month_label[static_cast<std::size_t>(m)]);
}

void MonthChoiceWindow::open_for(const ui::Form* owner, const std::string& message,
                                 std::function<void()> print) {
    // Another window's choice does not carry over to this one.
    if (loaded() && owner_ != owner)
        unload();
    // The owner is replaced only after the unload above, which depends on comparing the old one.
    owner_ = owner;
    print_ = std::move(print);
    if (!message.empty())
        lblmsg.caption(message);
    else
        load();
    show();
    zorder(0);
}

// Checks the owner so that one table window closing does not take away a choice opened for
// another.
void MonthChoiceWindow::owner_closed(const ui::Form* owner) {
    if (loaded() && owner_ == owner)
        unload();
}

void MonthChoiceWindow::cmdselect_Click() {
    int chosen = 0;
    // List rows count from 0 and months from 1, so row 12 sets print_month[13], the year.
    for (int i = 1; i <= kRows; ++i)
        if (lstmonth.selected(i - 1)) {
            p_.st.print_month[static_cast<std::size_t>(i)] = 1;
            ++chosen;
        }
    // With nothing selected the window stays open for another try.
    if (chosen == 0) {
        app().msgbox("月が選択されていません。", ui::mb::Critical);
        return;
    }
    if (print_)
        print_();
}

} // namespace aloftnorms
