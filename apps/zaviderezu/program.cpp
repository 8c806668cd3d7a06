/*
 * Builds the program object, with the layout and texts of its splash, commentary and path windows,
 * and registers a factory for it under its name. The shared window classes are adapted through
 * design structs whose adjust_design callbacks place the controls. The program's own windows get a
 * reference to the program object and work on its State. Choosing a new data path writes to that
 * State and makes frmedit search again, and rank_path builds file names from the same path.
 */
#include "apps/zaviderezu/program.h"

#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "shared/formats/settings_file.h"

namespace zaviderezu {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "Form1";
    d.title = kTitle;
    d.version = "2.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は高層気象観測の極値・順位を編集したものです";
    d.picture1 = "ruror_splash1.png";
    d.picture2 = "ruror_splash2.png";
    d.picture3 = "ruror_splash3.png";
    d.title_size = d.version_size = 35;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 7830, 5160).back_color(0x00EEEEEE);
        w.Label1.move(0, 1215, 7830, 240).back_color(0x00FFC0C0);
        w.Label2.move(0, 120, 7830, 1080).fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 35, true);
        // The three pictures are 2295 wide with gaps of 225: 240 + 2295 + 225 = 2760, then 5280,
        // ending at 7575 of the form's 7830.
        w.Image1.move(240, 1575, 2295, 1695).stretch(true).border_style(1);
        w.Image2.move(2760, 1575, 2295, 1695).stretch(true).border_style(1);
        w.Image3.move(5280, 1575, 2295, 1695).border_style(1);
        w.Label6.move(1800, 3555, 1455, 615).caption("ver.").fore_color(0x00800080);
        w.Label6.font(ui::FontChoice{"Times New Roman", 26.25, true, true});
        w.Label5.move(3240, 3360, 2655, 855).fore_color(0x00800080);
        w.Label5.font(ui::FontChoice{"Times New Roman", 35, true, true});
        w.Label3.move(240, 4335, 7335, 315).back_color(0x00EEEEEE).fore_color(0x00000000);
        w.Label4.move(0, 4725, 7830, 315).back_color(0x00800000).fore_color(0x00FFFFFF);
    };
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form3";
    d.caption = "プログラムについて";
    d.heading = "プログラムの解説";
    d.text_size = 13;
    d.caret_at_start = true;
    d.read_at_load = true;
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.move(0, 0, 11610, 8250);
        w.Shape1.move(3240, 120, 4935, 495).back_color(0x00FFC0C0).border_color(0x00FF8080);
        w.Label1.move(3360, 180, 4695, 375).fore_color(0x00C00000).font("ＭＳ ゴシック", 18);
        // Ends at 9960 + 1335 = 11295, level with the right edge of Text1 (240 + 11055); move both
        // together.
        w.cmdclose.move(9960, 240, 1335, 375).font("ＭＳ ゴシック", 11.25);
        w.Text1.move(240, 720, 11055, 7335).back_color(0x00E0EDFF).font("ＭＳ ゴシック", 13);
    };
    return d;
}

// Picks a smaller font for a long path so that it has more room in its label: 20 characters still
// give 17, 21 give 12.
double current_path_size(const std::string& path) {
    return platform::text::len(path) <= 20 ? 17 : 12;
}

// Has a middle step that current_path_size lacks: 19 characters give 17, 20 to 35 give 15, and 36
// give 12.
double new_path_size(const std::string& path) {
    auto n = platform::text::len(path);
    return n < 20 ? 17 : n <= 35 ? 15 : 12;
}

// Called while the Zaviderezu constructor is still running, when frmedit does not exist yet. Only
// the address of st.data_path may be taken here; windows of p may be used inside callbacks that
// run later, not in this body.
shared::PathDialogOptions path_options(Zaviderezu& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form6";
    o.caption = "パスの指定";
    o.settings_file = kSettingsFile;
    o.default_path.clear(); // this program never writes a default
    // The settings file's name is written out in this text, so a change to kSettingsFile has to be
    // repeated here.
    o.no_setting_text = "ファイル(ruror_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。";
    o.current_size = current_path_size;
    o.new_size = new_path_size;
    // The dialog works on the program's own path through this pointer, which stays valid as long
    // as the State does.
    o.data_path = &p.st.data_path;
    // Shows the path now held in State and repeats the data search, so that frmedit does not keep
    // results from the old folder.
    o.on_saved = [&p] {
        p.frmedit.lblmsg.fore_color(0x00FFFFFF).caption(p.st.data_path);
        p.frmedit.data_kensaku();
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.move(0, 0, 6885, 5475);
        d.Shape1.move(1200, 120, 4455, 735).back_color(0x00FFC0FF).border_color(0x00FF80FF);
        d.Label1.move(1320, 240, 4215, 495).caption("パスの指定").fore_color(0x00FF0000);
        d.Label1.font("ＭＳ Ｐゴシック", 20.25);
        d.Label3.move(240, 960, 1695, 615).caption("現在の指定パス").back_color(0x00008000).border_style(1);
        d.lblcurrentpath.move(1920, 960, 4695, 615).back_color(0x00000000).fore_color(0x00FFFFFF);
        d.Frame1.move(240, 1800, 6375, 2895).fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 14.25);
        d.Drive1.move(240, 360, 2535, 315);
        d.Dir1.move(2880, 360, 3255, 1140);
        d.lblnewpath.move(240, 1680, 5895, 735).back_color(0x00000000).fore_color(0x00FFFFFF);
        d.Label2.move(840, 2520, 5295, 255).fore_color(0x000000C0).font("ＭＳ Ｐゴシック", 11.25);
        d.Label2.caption(platform::files::native_separators("【注意】　「\\upperair」 以下はプログラムで付加します。"));
        // The two lines form an L, down from 2460 to 2640 and right to 780, leading to the note at
        // 840.
        d.Line1.line(600, 2460, 600, 2640);
        d.Line2.line(600, 2640, 780, 2640);
        d.cmdcancel.move(3360, 4920, 1455, 375).caption("キャンセル").back_color(0x00C0E0FF).style(1);
        d.cmdcancel.font("ＭＳ Ｐゴシック", 11.25);
        d.cmdgo.move(5160, 4920, 1455, 375).caption("指定完了").back_color(0x00FFC0C0).style(1);
        d.cmdgo.font("ＭＳ Ｐゴシック", 11.25);
    };
    return o;
}
} // namespace

// Members are built in the order program.h declares them, whatever the order here. st has to stay
// ahead of Form6, whose options point into it, and the windows given *this get a program that is
// not yet complete, so their constructors should do no more than keep the reference.
Zaviderezu::Zaviderezu(ui::App& a)
    : app(a), Form2(a, "Form2", kTitle, 0x00400000), Form1(a, splash_design()), Form3(a, commentary_design()),
      Form6(a, path_options(*this)), frmedit(a, *this), Form4(a, *this), Form5(a, *this) {}

void Zaviderezu::start() {
    frmedit.show();
}

// file_name is appended with no separator added; kRankFolder ends in one.
std::string Zaviderezu::rank_path(const std::string& file_name) const {
    return shared::data_subfolder(st.data_path, kRankFolder) + file_name;
}

} // namespace zaviderezu

// The name must equal the one main passes to run_desktop. The program object is created only when
// the factory is called, with the App it is to run in.
void register_zaviderezu() {
    platform::ui::register_program({"zaviderezu", zaviderezu::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<zaviderezu::Zaviderezu>(a); },
                                    APP_FILES_DIR});
}
