/*
 * Describes the program's windows in plain design objects and builds the program object from them.
 * The small functions at the top fill in texts, sizes and a callback that places the controls; the
 * constructor hands each result to its shared window, while the program's own windows receive the
 * program object itself and reach the common state through it. Registration gives the platform a
 * factory, and start then shows the menu, from which the run goes on.
 */
#include "apps/netannual/program.h"

#include "platform/files/separators.h"
#include "platform/text/strings.h"

namespace netannual {

namespace ui = platform::ui;

namespace {
// The family name is written in full-width letters with an ordinary space, and has to match the
// installed font's Japanese name character for character.
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "Form14";
    d.title = kTitle;
    d.version = "1.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地域気象観測の月・年統計値を編集したものです";
    d.picture1 = "netannual_title1.png";
    d.picture2 = "netannual_title2.png";
    d.title_size = 30;
    d.version_size = 48;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 7335, 6495).back_color(0x00EEEEEE);
        w.Label1.move(0, 0, 7335, 1215);
        w.Label2.move(0, 240, 7215, 855);
        w.Image1.move(480, 1515, 3015, 1935);
        w.Image2.move(3840, 1515, 3015, 1935);
        w.Label6.move(1320, 3795);
        w.Label5.move(2400, 3555);
        w.Label3.move(240, 4830, 6855, 375);
        w.Label4.move(0, 5520, 7335, 315);
        // It stays open behind the menu for the whole run: brought up from a taskbar, it stays behind it.
        w.stays_behind(true);
    };
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form1";
    d.caption = "説明(Form1)";
    d.heading = "プログラムの説明";
    d.text_box = "txtexplanation";
    d.close_menu = true;
    d.close_name = "mnu_close";
    d.close_caption = "閉じる（戻る）";
    d.text_size = 12;
    d.caret_at_start = true;
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.move(0, 0, 10845, 7695);
        w.Shape1.move(3840, 120, 3615, 615).shape(4).back_color(0x00FFC0C0).border_color(0x00FF8080);
        w.Label1.move(3840, 210, 3615, 435).fore_color(0x00008000).font(kPGothic, 18);
        w.Text1.move(240, 960, 10335, 6495).scroll_bars(2).back_color(0x00C0E0DE).font("ＭＳ ゴシック", 12);
    };
    return d;
}

// The path labels: 16 points for a bare drive, 12 for anything longer.
double dialog_path_size(const std::string& path) {
    // The test counts characters and does not look for a drive: "C:\" has 3 and gets 16 points,
    // "C:\data" has 7 and gets 12. An empty path also gets 16.
    return platform::text::len(path) <= 4 ? 16 : 12;
}

// The options keep a pointer and a reference into p, so they must not outlive it. This runs while
// p is still being constructed: st already exists by then, but FrmEdit does not.
shared::PathDialogOptions path_options(Netannual& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path.clear(); // no default is ever written
    // The file name is spelled out inside this message, so a change of kSettingsFile has to be
    // made here as well.
    o.no_setting_text = "ファイル(netannual_zurude.txt)が無いか、中身がありません";
    o.no_setting_size = 12;
    o.go_shown_at_load = true;
    // The quoted button name is the caption given to cmdgo below; the two must stay the same.
    o.no_folder_message = "新しく設定するフォルダが選択されていません。フォルダを選んでから「設定完了」を押してください。";
    o.drive_not_ready = "準備ができていません";
    o.drive_not_ready_style = 0;
    o.current_size = o.new_size = dialog_path_size;
    // The dialog gets the address of the program's own data_path, so both work on one string and
    // no copy has to be kept in step.
    o.data_path = &p.st.data_path;
    // FrmEdit is looked up when the callback runs, not when it is stored, which is why it may be
    // named here before it is constructed. The callback must not run before the constructor has
    // finished.
    o.on_saved = [&p] { p.FrmEdit.path_saved(); };
    o.adjust_design = [](shared::PathDialog& w) {
        w.move(0, 0, 6885, 5895);
        w.Shape1.move(1920, 120, 3015, 615).shape(4).back_color(0x00FFC0FF).border_color(0x00FF80FF);
        w.Label1.move(1920, 240, 3015, 435).fore_color(0x00C00000).font(kPGothic, 20.25);
        w.Label3.move(240, 960, 1695, 975).border_style(1).back_color(0x00008000).fore_color(0x00FFFFFF);
        w.Label3.caption("現在のパス設定").font(kPGothic, 11.25);
        w.lblcurrentpath.move(1920, 960, 4695, 975).back_color(0x00E0E0E0).fore_color(0x00800000);
        w.lblcurrentpath.font(kPGothic, 12).alignment(ui::align::Left);
        w.Frame1.move(240, 2040, 6375, 3015).caption("新しく設定するパス").fore_color(0x00FF0000);
        w.Frame1.font(kPGothic, 14.25);
        w.Drive1.move(240, 360, 2535, 315);
        w.Dir1.move(2880, 360, 3255, 1140);
        w.lblnewpath.move(240, 1680, 5895, 735).font(kPGothic, 14.25);
        w.Label2.move(720, 2520, 5415, 255).fore_color(0x000000C0).font(kPGothic, 11.25);
        w.Label2.caption(platform::files::native_separators("注意　\\vovezo 以降はプログラムが対応します。"));
        w.Line1.line(480, 2415, 720, 2640);
        w.Line2.line(5880, 2415, 6135, 2640);
        w.cmdgo.move(5160, 5280, 1455, 375).caption("設定完了").back_color(0x00FFC0C0).font(kPGothic, 11.25);
        w.cmdcancel.move(3360, 5280, 1455, 375).caption("キャンセル").back_color(0x00C0E0FF);
        w.cmdcancel.font(kPGothic, 11.25);
    };
    return o;
}

shared::ProgressDesign print_progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form5";
    d.caption = "印刷中";
    d.message_name = "Label1";
    d.message_frame = true;
    d.adjust_design = [](shared::ProgressWindow& w) {
        w.move(0, 0, 3390, 2490).control_box(false).min_button(false).max_button(false);
        // Shape1 is dereferenced, unlike the controls after it, and so must exist when this
        // callback runs.
        w.Shape1->move(240, 240, 2895, 735).shape(4).back_style(1).back_color(0x00FFFFFF);
        w.lblmsg.move(360, 360, 2655, 495).caption("印刷出力中です").border_style(0).back_style(0);
        w.lblmsg.alignment(ui::align::Center).fore_color(0x00008000).font(kPGothic, 18);
        w.prgbar1.move(240, 2040, 2895, 255);
        w.Image3.move(360, 1200);
        w.Image4.move(2400, 1200);
    };
    d.place = [](shared::ProgressWindow& w) { w.center_on_screen(); };
    return d;
}
} // namespace

// Members are initialised in the order the class declares them, whatever the order here. The
// windows receive *this before the program is complete, so their constructors may store the
// reference but must not use windows declared after them.
Netannual::Netannual(ui::App& a)
    : app(a), Form14(a, splash_design()), Form1(a, commentary_design()), Form11(a, path_options(*this)),
      Form5(a, print_progress_design()), FrmEdit(a, *this), Form4(a, *this), Form3(a, *this), Form7(a, *this),
      Form9(a, *this) {}

void Netannual::start() {
    FrmEdit.show();
}

} // namespace netannual

// The lambda captures nothing and constructs nothing at registration; the windows come into being
// when the platform calls it.
void register_netannual() {
    platform::ui::register_program(
        {"netannual", netannual::kTitle,
         [](platform::ui::App& a) { return std::make_unique<netannual::Netannual>(a); }, APP_FILES_DIR});
}
