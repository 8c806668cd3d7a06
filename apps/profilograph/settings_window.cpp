#include "apps/profilograph/settings_window.h"

#include "apps/profilograph/main_window.h"
#include "platform/text/val.h"
#include "platform/ui/app.h"

#include <cmath>
#include <utility>
#include <vector>

namespace profilograph {

namespace ui = platform::ui;

namespace {
using Choice = std::pair<ui::Control*, int>;

void select(const std::vector<Choice>& group, int value, ui::Control* otherwise) {
    for (auto& [c, v] : group)
        if (v == value) {
            c->value(true);
            return;
        }
    if (otherwise)
        otherwise->value(true);
}

// The value of the option chosen in a group; the old value when none is.
std::int16_t chosen(const std::vector<Choice>& group, std::int16_t old) {
    for (auto& [c, v] : group)
        if (c->value() != 0)
            return static_cast<std::int16_t>(v);
    return old;
}
} // namespace

DisplaySettingsWindow::DisplaySettingsWindow(ui::App& app, DiagramWindow& main)
    : Form(app, "Form5"), main_(main) {
    Option1.on_click = [this] {
        Option11.enabled(true);
        Label3.visible(true);
    };
    Option2.on_click = [this] {
        Option10.value(true);
        Option11.enabled(false);
        Label3.visible(false);
    };
    Option5.on_click = [this] { components(true); };
    Option6.on_click = [this] { components(false); };
    Option24.on_click = [this] { components(false); };
    Command1.on_click = [this] {
        Tekiyou();
        main_.Command1_Click();
    };
    Command2.on_click = [this] { unload(); };
    Command3.on_click = [this] {
        Tekiyou();
        unload();
        main_.refresh();
        main_.Command1_Click();
    };
}

void DisplaySettingsWindow::components(bool enabled) {
    for (ui::Control* c : {&Option7, &Option8, &Option9, &Option25, &Option26})
        c->enabled(enabled);
}

void DisplaySettingsWindow::design() {
    caption("表示設定").move(0, 0, 6525, 6885);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    auto option = [](ui::Control& o, ui::Control& frame, int x, int y, int w, const char* t) {
        o.in(frame).move(x, y, w, 255).caption(t);
    };
    Frame1.move(120, 60, 3015, 555).caption("表示期間");
    option(Option1, Frame1, 240, 180, 1200, "06時間");
    option(Option2, Frame1, 1740, 180, 1200, "24時間");
    Frame11.move(120, 720, 3015, 555).caption("高度軸単位");
    option(Option28, Frame11, 240, 240, 1200, "キロメートル");
    option(Option29, Frame11, 1740, 240, 1200, "フィート");
    Frame2.move(3420, 720, 2955, 555).caption("時間軸の方向");
    option(Option3, Frame2, 480, 240, 1000, "==>");
    option(Option4, Frame2, 1740, 240, 1000, "<==");
    Frame3.move(120, 1380, 6255, 1215).caption("風表示方法");
    Frame4.in(Frame3).move(120, 180, 1155, 975).caption("");
    option(Option5, Frame4, 120, 180, 975, "ベクトル");
    option(Option6, Frame4, 120, 420, 975, "矢羽");
    option(Option24, Frame4, 120, 660, 975, "なし");
    Frame5.in(Frame3).move(1320, 180, 3195, 975).caption("");
    option(Option7, Frame5, 180, 180, 1400, "水平風");
    option(Option8, Frame5, 180, 420, 1400, "東西成分(→)");
    option(Option9, Frame5, 180, 660, 1400, "南北成分(↓)");
    option(Option25, Frame5, 1620, 420, 1500, "東西成分(←)");
    option(Option26, Frame5, 1620, 660, 1500, "南北成分(↑)");
    Label1.in(Frame3).move(4620, 300, 1200, 255).caption("基準ベクトル");
    Combo1.in(Frame3).move(4680, 540, 915, 300);
    Label2.in(Frame3).move(4980, 900, 600, 255).caption("m/sec");
    Frame6.move(120, 2700, 6255, 2115).caption("塗りつぶし設定");
    Frame7.in(Frame6).move(120, 180, 3975, 1875).caption("");
    option(Option12, Frame7, 120, 120, 2100, "鉛直速度");
    option(Option13, Frame7, 120, 420, 2100, "S/N比");
    option(Option27, Frame7, 120, 660, 2100, "鉛直シアー（m/sec/m）");
    option(Option32, Frame7, 120, 960, 2100, "鉛直シアー（kt/1000ft）");
    option(Option17, Frame7, 120, 1260, 2100, "スペクトル幅");
    option(Option18, Frame7, 120, 1500, 2100, "品質管理情報");
    option(Option14, Frame7, 2280, 120, 1600, "風速");
    option(Option15, Frame7, 2280, 420, 1600, "風速（東西成分）");
    option(Option16, Frame7, 2280, 660, 1600, "風速（南北成分）");
    option(Option19, Frame7, 2280, 900, 1600, "なし");
    Frame8.in(Frame6).move(4200, 180, 1995, 1215).caption("");
    option(Option10, Frame8, 180, 180, 1700, "タイルイメージ");
    option(Option11, Frame8, 180, 420, 1700, "等値線イメージ");
    Label3.in(Frame8).move(240, 720, 1700, 435).caption("（1画面に数分かかることがあります）").word_wrap(true);
    Frame10.move(120, 4920, 2235, 555).caption("カラー");
    option(Option22, Frame10, 240, 240, 900, "カラー");
    option(Option23, Frame10, 1260, 180, 900, "白黒");
    Frame9.move(2520, 4920, 3435, 555).caption("不良データの表示");
    option(Option20, Frame9, 300, 240, 1400, "表示しない");
    option(Option21, Frame9, 1800, 240, 1400, "表示する");
    Frame12.move(120, 5580, 2835, 555).caption("凡例位置");
    option(Option30, Frame12, 240, 240, 1100, "画面右");
    option(Option31, Frame12, 1500, 240, 1100, "画面左");
    Command1.move(300, 6240, 1515, 555).caption("適用");
    Command2.move(1980, 6240, 1215, 555).caption("キャンセル");
    Command3.move(3360, 6240, 2895, 555).caption("閉じる");
}

void DisplaySettingsWindow::on_load() {
    const DisplaySettings& s = main_.settings;
    if (s.DataKind == 1 || s.DataKind == 3)
        for (ui::Control* c : {static_cast<ui::Control*>(&Option18), static_cast<ui::Control*>(&Frame9),
                               static_cast<ui::Control*>(&Option20), static_cast<ui::Control*>(&Option21)})
            c->visible(false).enabled(false);
    if (s.DataKind == 1 || s.DataKind == 2)
        Option17.visible(false).enabled(false);
    // Selecting an option as the program does runs its click, so the rules of the period and of the wind
    // marks set the dependent options as a user's choice would.
    select({{&Option2, 1}}, s.Period, &Option1);
    select({{&Option4, 2}}, s.TimeAxis, &Option3);
    select({{&Option29, 2}}, s.HeightUnit, &Option28);
    select({{&Option6, 2}, {&Option24, 3}}, s.WindMark, &Option5);
    select({{&Option8, 2}, {&Option9, 3}, {&Option25, 4}, {&Option26, 5}}, s.WindComponent, &Option7);
    for (int v = 10; v <= 50; v += 10)
        Combo1.add_item(std::to_string(v));
    Combo1.text(std::to_string(s.RefVector));
    select({{&Option12, 1}, {&Option13, 2}, {&Option18, 3}, {&Option17, 4}, {&Option14, 5}, {&Option15, 6},
            {&Option16, 7}, {&Option27, 8}, {&Option32, 9}},
           s.FillElement, &Option19);
    select({{&Option10, 0}, {&Option11, 1}}, s.FillMode, nullptr);
    select({{&Option21, 2}}, s.BadDataShow, &Option20);
    select({{&Option23, 2}}, s.ColourMode, &Option22);
    select({{&Option31, 2}}, s.LegendPos, &Option30);
    move(static_cast<int>(app().screen_width() * 0.07), static_cast<int>(app().screen_height() * 0.2));
}

void DisplaySettingsWindow::Tekiyou() {
    DisplaySettings& s = main_.settings;
    s.Period = Option1.value() != 0 ? 2 : 1;
    main_.apply_period_rule();
    s.TimeAxis = Option3.value() != 0 ? 1 : 2;
    s.HeightUnit = Option28.value() != 0 ? 1 : 2;
    s.WindMark = chosen({{&Option5, 1}, {&Option6, 2}, {&Option24, 3}}, s.WindMark);
    s.WindComponent =
        chosen({{&Option7, 1}, {&Option8, 2}, {&Option9, 3}, {&Option25, 4}, {&Option26, 5}}, s.WindComponent);
    // The vectors are scaled by the reference: a text that gives no positive 16-bit number keeps the old one.
    const auto v = platform::text::val_checked(Combo1.text());
    const double r = v ? std::nearbyint(*v) : 0;
    if (r >= 1 && r <= 32767)
        s.RefVector = static_cast<std::int16_t>(r);
    else
        app().msgbox("基準ベクトルは10以上の数値を入力してください。", ui::mb::OK + ui::mb::Exclamation, kTitle);
    s.FillElement = chosen({{&Option19, 0}, {&Option12, 1}, {&Option13, 2}, {&Option18, 3}, {&Option17, 4},
                            {&Option14, 5}, {&Option15, 6}, {&Option16, 7}, {&Option27, 8}, {&Option32, 9}},
                           s.FillElement);
    s.FillMode = chosen({{&Option10, 0}, {&Option11, 1}}, s.FillMode);
    s.BadDataShow = Option20.value() != 0 ? 1 : 2;
    s.ColourMode = Option22.value() != 0 ? 1 : 2;
    s.LegendPos = Option30.value() != 0 ? 1 : 2;
    main_.refresh();
}

} // namespace profilograph
