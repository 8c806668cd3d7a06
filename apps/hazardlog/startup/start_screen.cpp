#include "apps/hazardlog/startup/start_screen.h"

#include "apps/hazardlog/program.h"

namespace hazardlog {

namespace ui = platform::ui;

StartScreen::StartScreen(ui::App& app) : Form(app, "Form1") {
    for (int i : {0, 1, 2, 4})
        Label1.add(i);
    Command1.on_click = [this] { unload(); };
    Command2.on_click = [this] { this->app().end(); };
}

void StartScreen::design() {
    caption(kTitle).move(0, 0, 6330, 4140).border_style(ui::border::FixedSingle).max_button(false).min_button(false);
    back_color(ui::kWindowBack);
    Label1(0)
        .caption("このプログラムは、異常気象と気象災害の資料を検索し、その内容を表示します。")
        .move(360, 240, 5655, 495)
        .back_color(ui::rgb(0, 255, 0))
        .font("ＭＳ 明朝", 12)
        .word_wrap(true);
    const std::pair<int, const char*> lines[] = {
        {1, "本プログラムには検索用ﾃｰﾌﾞﾙﾌｧｲﾙ(sgtable.stb)が必要です。"},
        {2, "指定されたディレクトリにこのファイルがない場合は、作成して下さい。"},
        {4, "本ﾌﾟﾛｸﾞﾗﾑと同一のﾃﾞｨﾚｸﾄﾘに、ijoint2.tblﾌｧｲﾙが必要です。"}};
    int top = 960;
    for (auto& [i, text] : lines) {
        Label1(i).caption(text).move(360, top, 5655, 375).back_style(0).font("ＭＳ 明朝", 9.75);
        top += 480;
    }
    Label2.caption("2007年7月6日").move(480, 2640, 2055, 375).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 12);
    Label3.caption("Ver2.1C").move(2760, 2640, 2055, 375).alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 12);
    Line1.line(360, 3000, 5985, 3000).border_width(3).border_color(ui::rgb(0, 0, 255));
    Command1.caption("続行").move(480, 3360, 2175, 495).tooltip("プログラムを続行します");
    Command2.caption("終了").move(3840, 3360, 2070, 495);
}

} // namespace hazardlog
