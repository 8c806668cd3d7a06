#include "apps/netdaily/program.h"
#include "platform/files/separators.h"
#include "shared/formats/settings_file.h"

namespace netdaily {

namespace ui = platform::ui;

namespace {
// The path labels: large for a bare drive, smaller for anything longer.
double path_font_size(const std::string& path) {
    return shared::character_count(path) > 4 ? 12 : 18;
}

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "frmTitle";
    d.title = kTitle;
    d.version = "1.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地域気象観測の値を編集したものです";
    d.picture1 = "netdaily_title1.png";
    d.picture2 = "netdaily_title2.png";
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 7335, 6495);
        w.back_color(0x00EEEEEE);
        w.Label1.width(7335);
        w.Label2.width(7215);
        w.Image1.move(480, 1515, 3015, 1935);
        w.Image2.move(3840, 1515, 3015, 1935);
        w.Label6.move(1320, 3795);
        w.Label5.move(2400, 3555);
        w.Label3.move(240, 4830, 6855, 375);
        w.Label4.move(0, 5520, 7335, 315);
    };
    return d;
}

// The date dialog is Form3 here, so the commentary is Form13; it closes from its menu bar and its text can
// be typed in (nothing is saved).
shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form13";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_box = "txtexplanation";
    d.locked = false;
    d.close_menu = true;
    d.close_caption = "閉じる（戻る）";
    d.text_size = 12;
    d.caret_at_start = true;
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.move(0, 0, 10845, 7695);
        w.Shape1.move(3840, 120, 3615, 615).shape(4).back_color(0x00FFC0C0).border_color(0x00FF8080);
        w.Label1.move(3840, 210, 3615, 435).fore_color(0x00008000).font("ＭＳ Ｐゴシック", 18);
        w.Text1.move(240, 960, 10335, 6495).scroll_bars(3).back_color(0x00C0E0DE).font("ＭＳ ゴシック", 12);
    };
    return d;
}

shared::PathDialogOptions path_options(Netdaily& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form15";
    o.caption = "";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "d:\\";
    o.data_path = &p.st.data_path;
    o.current_size = o.new_size = path_font_size;
    o.on_saved = [&p] { p.FrmEdit.path_changed(); };
    o.adjust_design = [](shared::PathDialog& w) {
        namespace ui = platform::ui;
        w.move(0, 0, 6885, 5895);
        w.Shape1.move(1920, 120, 3015, 615).shape(4).back_color(0x00FFC0FF).border_color(0x00FF80FF);
        w.Label1.move(1920, 240, 3015, 435).fore_color(0x00C00000).font("ＭＳ Ｐゴシック", 20.25);
        w.Label3.move(240, 960, 1695, 975).border_style(1).back_color(0x00008000).fore_color(0x00FFFFFF);
        w.Label3.font("ＭＳ Ｐゴシック", 11.25);
        w.lblcurrentpath.move(1920, 960, 4695, 975).back_color(0x00E0E0E0).fore_color(0x00800000);
        w.lblcurrentpath.font("ＭＳ Ｐゴシック", 12).alignment(ui::align::Left);
        w.Frame1.move(240, 2040, 6375, 3015).fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 14.25);
        w.Drive1.move(240, 360, 2535, 315);
        w.Dir1.move(2880, 360, 3255, 1140);
        w.lblnewpath.move(240, 1680, 5895, 735).font("ＭＳ Ｐゴシック", 14.25);
        w.Label2.move(720, 2520, 5415, 255).fore_color(0x000000C0).font("ＭＳ Ｐゴシック", 11.25);
        w.Label2.caption(platform::files::native_separators("注　\\vovezo 以降はプログラムで設定されます"));
        w.Line1.line(480, 2415, 720, 2640);
        w.Line2.line(5880, 2415, 6135, 2640);
        w.cmdgo.move(5160, 5280, 1455, 375).back_color(0x00FFC0C0).font("ＭＳ Ｐゴシック", 11.25);
        w.cmdcancel.move(3360, 5280, 1455, 375).back_color(0x00C0E0FF).font("ＭＳ Ｐゴシック", 11.25);
    };
    return o;
}

// The two "経過" windows: Form5 for the prints, Form11 for the monthly summary's normals.
shared::ProgressDesign print_progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form5";
    d.caption = "経過";
    d.message_name = "Label1";
    d.message_index = 0;
    d.message_frame = true;
    d.adjust_design = [](shared::ProgressWindow& w) {
        w.move(0, 0, 3945, 2205).control_box(false);
        w.Shape1->move(360, 240, 3135, 855).shape(4).back_style(1).back_color(0x00FFFFFF);
        w.lblmsg.move(480, 420, 2895, 495).caption("お待ちください").border_style(0).back_style(0);
        w.lblmsg.alignment(platform::ui::align::Center).fore_color(0x00800000).font("ＭＳ Ｐゴシック", 18);
        w.prgbar1.move(720, 1560, 2415, 165);
        w.Image3.move(120, 1320);
        w.Image4.move(3240, 1320);
    };
    d.place = [](shared::ProgressWindow& w) { w.center_on_screen(); };
    return d;
}

shared::ProgressDesign summary_progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form11";
    d.caption = "経過";
    d.message_name = "Label1";
    d.message_frame = true;
    d.adjust_design = [](shared::ProgressWindow& w) {
        w.move(0, 0, 3015, 2955);
        w.Shape1->move(120, 120, 2775, 1215).shape(4).back_style(1).back_color(0x00FFFFFF);
        w.lblmsg.move(240, 240, 2535, 975).border_style(0).back_style(0).word_wrap(true);
        w.lblmsg.fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 12);
        w.prgbar1.move(240, 2400, 2535, 195);
        w.Image1.move(240, 1560);
        w.Image2.move(2295, 1560);
    };
    d.place = [](shared::ProgressWindow& w) {
        w.left((w.app().screen_width() - w.width()) / 2);
        w.top((w.app().screen_height() - w.height()) / 2 - 500);
    };
    return d;
}
} // namespace

Netdaily::Netdaily(ui::App& a)
    : app(a), MDIForm1(a, "MDIForm1", kTitle, 0x00400000), frmTitle(a, splash_design()),
      Form13(a, commentary_design()), Form15(a, path_options(*this)), Form5(a, print_progress_design()),
      Form11(a, summary_progress_design()),
      FrmEdit(a, *this), Form2(a, *this), Form3(a, *this), Form7(a, *this), Form6(a, *this), Form10(a, *this), Form12(a, *this), Form9(a, *this) {
    // The table windows are maximised children of the frame; the menu and the dialogs stand apart.
    MDIForm1.make_mdi_frame();
    Form2.make_mdi_child(MDIForm1);
    Form6.make_mdi_child(MDIForm1);
}

void Netdaily::start() {
    FrmEdit.show();
}

} // namespace netdaily

void register_netdaily() {
    platform::ui::register_program(
        {"netdaily", netdaily::kTitle,
         [](platform::ui::App& a) { return std::make_unique<netdaily::Netdaily>(a); }, APP_FILES_DIR});
}
