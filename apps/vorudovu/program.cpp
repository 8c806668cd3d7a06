/*
 * Assembles the program: it fills a design for each shared window, joins the path dialog to the
 * program's own state, and registers a factory that builds the whole. The designs carry texts and
 * sizes as data, and the layout as callbacks that receive the finished window type. Control starts
 * at the menu, which opens the other windows through the program object and comes back to
 * show_table for the table forms.
 */
#include "apps/vorudovu/program.h"

#include "shared/formats/settings_file.h"

namespace vorudovu {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "Form14";
    d.title = kTitle;
    d.version = "ver.4.0A";
    d.office = "地域気象観測網";
    d.notice = "統計は地域気象観測の極値・順位値の統計によります";
    d.picture1 = "vorudovu_splash1.png";
    d.picture2 = "vorudovu_splash2.png";
    d.title_size = 24;
    d.version_size = 48;
    // The callback captures nothing and works only on the window passed in, so it stays valid
    // after this function has returned.
    d.adjust_design = [](shared::SplashWindow& f) {
        f.move(0, 0, 7335, 6495).back_color(ui::rgb(238, 238, 238));
        f.Label5.fore_color(ui::rgb(128, 0, 0)).font("ＭＳ Ｐゴシック", 48, true);
        f.Label6.back_color(ui::rgb(192, 192, 255));
    };
    return d;
}

shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form3";
    d.caption = "処理状況(Form3)";
    d.adjust_design = [](shared::ProgressWindow& f) {
        f.move(0, 0, 4410, 1935).back_color(ui::rgb(192, 192, 192));
        f.lblmsg.move(240, 120, 3975, 735).back_color(0).fore_color(ui::rgb(255, 255, 255)).border_style(1);
        f.lblmsg.font("ＭＳ Ｐゴシック", 11.25).word_wrap(true);
        f.prgbar1.move(240, 1320, 3975, 255);
        // This program shows no pictures in the progress window, so all four images are emptied
        // and hidden, which leaves the message and the bar.
        for (ui::Image* i : {&f.Image1, &f.Image2, &f.Image3, &f.Image4})
            i->picture("").visible(false);
    };
    d.place = [](shared::ProgressWindow& f) { f.center_on_screen(); };
    return d;
}

// Holds only the look and behaviour of the window. The text file is named by the menu when it
// calls show_file.
shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form1";
    d.caption = "説明(form1)";
    d.heading = "プログラムの説明";
    d.text_box = "txtexplanation";
    d.text_size = 12;
    d.close_menu = true;
    d.close_name = "mnu_close";
    d.close_caption = "閉じる（戻る）";
    d.caret_at_start = true;
    d.read_at_load = true;
    d.adjust_design = [](shared::CommentaryWindow& f) {
        f.move(0, 0, 11190, 8660);
        f.Shape1.move(3480, 120, 4215, 615).shape(2).back_style(1).back_color(ui::rgb(255, 192, 255));
        f.Shape1.border_color(ui::rgb(255, 128, 255));
        f.Label1.move(3720, 240, 3735, 435).fore_color(ui::rgb(0, 0, 192)).font_size(18).back_style(0);
        f.Text1.move(240, 840, 10695, 6735).back_color(ui::rgb(221, 224, 192)).font("ＭＳ ゴシック", 12);
        f.Text1.scroll_bars(2);
    };
    return d;
}

// Runs while the Vorudovu object is still being built, so it may only take addresses and
// references from p and must not use its windows yet.
shared::PathDialogOptions path_options(Vorudovu& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "";
    o.no_setting_text = "ファイル(vorudovu_zurude.txt)が無いか、中身がありません";
    o.no_setting_color = ui::rgb(255, 0, 0);
    o.no_setting_size = 13;
    o.go_shown_at_load = true;
    o.drive_not_ready = "準備されていません";
    o.drive_not_ready_style = 0;
    // The size steps down at 15 characters: the current path goes from 16 to 13, the new one from
    // 16 to 12.
    o.current_size = [](const std::string& s) { return shared::character_count(s) < 15 ? 16.0 : 13.0; };
    o.new_size = [](const std::string& s) { return shared::character_count(s) < 15 ? 16.0 : 12.0; };
    // The dialog gets the address of the same string from which the menu builds the rank file's
    // path, so a new root needs no copying between the two.
    o.data_path = &p.st.data_path;
    // Hands the check to the menu, which probes the new root and updates its own labels. The
    // captured reference requires that the program object outlive the dialog's use of this
    // callback.
    o.check_saved = [&p] { return p.FrmEdit.path_saved(); };
    o.adjust_design = [](shared::PathDialog& f) {
        f.move(0, 0, 6885, 5475);
        f.Shape1.move(1320, 120, 4215, 615).shape(2).back_style(1).back_color(ui::rgb(255, 192, 255));
        f.Shape1.border_color(ui::rgb(255, 128, 255));
        f.Label1.move(1560, 210, 3735, 435).fore_color(ui::rgb(0, 0, 192)).font_size(18).back_style(0);
        f.Label3.move(240, 960, 1695, 855).caption("現在のパス設定").back_color(ui::rgb(0, 128, 0));
        f.Label3.fore_color(ui::rgb(255, 255, 255));
        f.lblcurrentpath.move(1920, 960, 4695, 855).back_color(ui::rgb(224, 224, 224)).border_style(1);
        f.lblcurrentpath.fore_color(ui::rgb(0, 0, 128)).font_size(12);
        f.Frame1.move(240, 1920, 6375, 2775).caption("新しいパス設定").fore_color(ui::rgb(0, 0, 255));
        f.Frame1.font_size(14.25);
        f.Drive1.move(240, 360, 2535, 315);
        f.Dir1.move(2880, 360, 3255, 1140);
        f.lblnewpath.move(240, 1680, 5895, 615).back_color(ui::rgb(224, 224, 224)).fore_color(ui::rgb(0, 0, 128));
        f.lblnewpath.alignment(ui::align::Center).border_style(1).font_size(12);
        f.Label2.move(840, 2400, 5295, 255).caption("vovezo以降は、プログラムが付加します。");
        f.Label2.fore_color(ui::rgb(192, 0, 0)).font_size(12);
        f.Line1.line(480, 2295, 480, 2520);
        f.Line2.line(480, 2520, 780, 2520);
        f.cmdcancel.move(240, 4920, 1455, 375).caption("キャンセル").back_color(ui::rgb(255, 224, 192));
        f.cmdgo.move(5160, 4920, 1455, 375).caption("設定完了").back_color(ui::rgb(192, 192, 255));
        for (ui::CommandButton* b : {&f.cmdcancel, &f.cmdgo})
            b->style(1).font("ＭＳ Ｐゴシック", 11.25);
    };
    return o;
}
} // namespace

// Members are built in the order in which the class declares them, whatever the order written
// here. The windows receive *this before it is complete, so their constructors may keep the
// reference but must not rely on windows built later.
Vorudovu::Vorudovu(ui::App& a)
    : app(a), Form14(a, splash_design()), Form3(a, progress_design()), Form1(a, commentary_design()),
      Form11(a, path_options(*this)), FrmEdit(a, *this), Form2(a, *this), Form4(a, *this), Form5(a, *this),
      Form6(a, *this), Form7(a, *this), Form9(a, station_choice_design(*this)),
      Form10(a, item_choice_design(*this)) {}

// Shows only the menu; its on_load brings up the title window and reads the settings.
void Vorudovu::start() {
    FrmEdit.show();
}

// Serves kinds 2 and 3; any other value opens nothing. Kind 1 does not come through here, since
// cmdstart_Click shows Form2 itself.
void Vorudovu::show_table(int kind) {
    // A table window still open comes to the front as it is.
    if (kind == 2)
        Form5.show();
    else if (kind == 3)
        Form7.show();
}

} // namespace vorudovu

// Has to run before run_desktop, and the name given here must match the one main passes there.
// Each call of the factory builds a new program object and hands its ownership to the caller.
void register_vorudovu() {
    platform::ui::register_program(
        {"vorudovu", vorudovu::kTitle,
         [](platform::ui::App& a) { return std::make_unique<vorudovu::Vorudovu>(a); }, APP_FILES_DIR});
}
