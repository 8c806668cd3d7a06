/*
 * Shows a grid of element buttons and hands the picked element to Form4, the table window. An
 * element button passes a code to element_Click, which looks it up in a constant table and copies
 * code, name and unit into the program state reached through p_. design() places the controls, the
 * constructor wires them, and on_load sets what depends on that state.
 */
#include "apps/youso/element_menu.h"

#include "apps/youso/program.h"
#include "shared/windows/splash_window.h"

#include <array>

namespace youso {

namespace ui = platform::ui;

namespace {
constexpr std::array<ElementChoice, 10> kElements{{
    {1, "現地気圧", "hpa"},
    {22, "海面気圧", "hpa"},
    {2, "平均気温", "℃"},
    {3, "蒸気圧", "hpa"},
    {4, "湿  度", "%"},
    {5, "風向・風速", "m/s"},
    {6, "日照時間", "時間"},
    {7, "全天日射", "MJ/m2"},
    {8, "降水量", "mm"},
    {9, "積雪の深さ", "cm"},
}};
} // namespace

// The reference points into a constant table, so it stays valid. An unknown code falls back to the
// first entry, code 1, instead of failing.
const ElementChoice& element_choice(int code) {
    for (const auto& e : kElements)
        if (e.code == code)
            return e;
    return kElements[0];
}

void ElementMenu::design() {
    caption("要素選択メニュー").move(0, 0, 7470, 5760);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    back_color(0x00C0C0C0);
    Shape1.move(1200, 180, 5895, 855).shape(4).back_style(1).back_color(0x00FFFFFF).border_color(0x00C00000);
    Label1.move(1320, 360, 5655, 495).caption("選択した要素の時・日別データを１ヶ月分表示します");
    Label1.back_style(0).fore_color(0x00FF0000).alignment(ui::align::Center).word_wrap(true);
    Label1.font("ＭＳ Ｐゴシック", 11.25, true);
    Image1.move(240, 180, 855, 855).stretch(true);
    Image1.picture(shared::program_picture(app(), "yoso_menu.png"));
    struct Place {
        ui::CommandButton* b;
        const char* caption;
        int col, row;
    };
    const Place places[] = {
        {&Command1, "現地気圧", 0, 0},   {&Command2, "気      温", 1, 0}, {&Command9, "積雪の深さ", 2, 0},
        {&Command10, "海面気圧", 0, 1},  {&Command3, "蒸気圧", 1, 1},     {&Command7, "全天日射", 2, 1},
        {&Command5, "風向・風速", 0, 2}, {&Command4, "湿      度", 1, 2}, {&Command11, "キャンセル", 2, 2},
        {&Command8, "降水量", 0, 3},     {&Command6, "日照時間", 1, 3},   {&Command12, "終了", 2, 3},
    };
    // Steps of 2340 by 975 leave gaps of 165 and 240 between buttons of 2175 by 735; column 2, row
    // 3 lands at 4920, 4245.
    for (const auto& pl : places)
        pl.b->move(240 + pl.col * 2340, 1320 + pl.row * 975, 2175, 735)
            .caption(pl.caption)
            .font("ＭＳ Ｐゴシック", 12, true);
}

ElementMenu::ElementMenu(ui::App& app, Youso& p) : Form(app, "Form2"), p_(p) {
    Command1.on_click = [this] { element_Click(1); };
    // For the other element buttons the button number is the code; this one passes 22.
    Command10.on_click = [this] { element_Click(22); };
    Command2.on_click = [this] { element_Click(2); };
    Command3.on_click = [this] { element_Click(3); };
    Command4.on_click = [this] { element_Click(4); };
    Command5.on_click = [this] { element_Click(5); };
    Command6.on_click = [this] { element_Click(6); };
    Command7.on_click = [this] { element_Click(7); };
    Command8.on_click = [this] { element_Click(8); };
    Command9.on_click = [this] { element_Click(9); };
    Command11.on_click = [this] { unload(); };
    Command12.on_click = [this] { this->app().end(); };
}

void ElementMenu::on_load() {
    center_on_screen();
    Command11.visible(p_.st.yoso_menu_mode != 1);
}

// The choice is stored before Form4 is shown, so its loading can already read the new code. This
// form unloads last, when nothing more of it is needed.
void ElementMenu::element_Click(int code) {
    const ElementChoice& e = element_choice(code);
    p_.st.yoso_code = e.code;
    p_.st.yoso_name = e.name;
    p_.st.yoso_unit = e.unit;
    p_.Form4.unload();
    p_.Form4.window_state(ui::window_state::Maximized);
    p_.Form4.show();
    unload();
}

} // namespace youso
