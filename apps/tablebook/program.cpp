#include "apps/tablebook/program.h"

#include "platform/files/separators.h"
#include "shared/formats/settings_file.h"

namespace tablebook {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.title = kTitle;
    d.version = "3.0C";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地上気象観測の統計値を編集したものです";
    d.picture1 = "sa_splash1.png";
    d.picture2 = "sa_splash2.png";
    d.title_size = 38;
    d.adjust_design = [](shared::SplashWindow& f) {
        f.move(0, 0, 6735, 6195);
        f.Label1.move(240, 1320, 6135, 495).back_color(ui::rgb(255, 192, 255));
        f.Label2.move(240, 240, 6255, 1035);
        f.Image1.move(240, 1920, 2655, 3735);
        f.Image2.move(3000, 1920, 3375, 2295);
        f.Label6.move(2880, 5040, 1095, 615).font(ui::FontChoice{"ＭＳ Ｐ明朝", 27.75, true, true});
        f.Label5.move(3840, 4320, 2535, 1455).font(ui::FontChoice{"ＭＳ Ｐゴシック", 72, true, true});
        f.Label3.move(240, 5700, 6255, 255).font_size(9.75);
        f.Label4.move(0, 5940, 6735, 255);
    };
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form14";
    d.caption = "プログラムの解説";
    d.text_size = 12;
    d.locked = false;
    d.caret_at_start = true;
    d.read_at_load = true;
    d.close_menu = true;
    d.close_name = "mnu_close";
    d.adjust_design = [](shared::CommentaryWindow& f) {
        f.move(0, 0, 11670, 8040).back_color(ui::rgb(192, 192, 192));
        f.Shape1.move(4080, 0, 3255, 615).back_color(ui::rgb(192, 255, 192)).border_color(ui::rgb(0, 255, 0));
        f.Label1.move(4320, 120, 2775, 435).fore_color(ui::rgb(0, 128, 0)).font("ＭＳ Ｐゴシック", 18);
        f.Text1.move(120, 720, 11415, 7095).back_color(ui::rgb(247, 234, 234)).fore_color(0);
        f.Text1.font("ＭＳ ゴシック", 12).scroll_bars(3);
    };
    return d;
}

// 17 points up to 15 characters, 13 beyond.
double path_font(const std::string& path) {
    return shared::character_count(path) <= 15 ? 17 : 13;
}

shared::PathDialogOptions path_options(Tablebook& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form88";
    o.settings_file = kSettingsFile;
    o.default_path = "d:";
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] { p.frmedit.path_saved(); };
    o.current_size = path_font;
    o.new_size = path_font;
    o.fallback_color = ui::rgb(255, 255, 0);
    o.fallback_tail = " を設定します。";
    o.adjust_design = [](shared::PathDialog& f) {
        f.move(0, 0, 6885, 5865);
        f.Shape1.move(1920, 120, 3015, 615).back_color(ui::rgb(255, 192, 255)).border_color(ui::rgb(128, 128, 255));
        f.Label1.move(2280, 240, 2295, 375).fore_color(ui::rgb(0, 0, 192)).font("ＭＳ Ｐゴシック", 20.25);
        f.Label3.move(240, 960, 1695, 975).font_size(11.25);
        f.lblcurrentpath.move(1920, 960, 4695, 975).font("ＭＳ ゴシック", 12);
        f.Frame1.move(240, 2160, 6375, 2895).fore_color(ui::rgb(0, 0, 255)).font_size(14.25);
        f.Drive1.move(240, 360, 2535, 315);
        f.Dir1.move(2880, 360, 3255, 1140);
        f.lblnewpath.move(240, 1680, 5895, 735).font("ＭＳ ゴシック", 14.25);
        f.Label2.move(960, 2520, 5175, 255)
            .caption(platform::files::native_separators("sa\\フォルダ以降はプログラム上で付加します。"));
        f.Label2.fore_color(ui::rgb(192, 0, 0)).font_size(11.25);
        f.Line1.line(600, 2400, 600, 2640);
        f.Line2.line(600, 2640, 840, 2640);
        f.cmdcancel.move(3360, 5280, 1455, 375).back_color(ui::rgb(255, 224, 192));
        f.cmdgo.move(5160, 5280, 1455, 375).back_color(ui::rgb(192, 192, 255));
    };
    return o;
}

shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form4";
    d.message_name = "Label1";
    // No pictures beside the bar: the window has only the step text and the bar.
    d.adjust_design = [](shared::ProgressWindow& f) {
        f.move(0, 0, 3735, 1785).back_color(ui::rgb(192, 192, 192));
        f.lblmsg.move(240, 240, 3255, 855).caption("").font("ＭＳ Ｐゴシック", 12);
        f.prgbar1.move(240, 1320, 3255, 255);
        for (ui::Image* i : {&f.Image1, &f.Image2, &f.Image3, &f.Image4})
            i->picture("").visible(false);
    };
    d.place = [](shared::ProgressWindow& f) { f.center_on_screen(); };
    return d;
}
} // namespace

Tablebook::Tablebook(ui::App& a)
    : app(a), form18(a, splash_design()), Form14(a, commentary_design()), Form88(a, path_options(*this)),
      Form4(a, progress_design()), Form5(a), Form10(a), frmedit(a, *this), Form7(a, *this), Form17(a, *this),
      Form15(a, *this), Form3(a, *this), Form9(a, *this), Form30(a, *this), Form40(a, *this), Form13(a, *this), Form16(a, *this) {}

void Tablebook::start() {
    frmedit.show();
}

void Tablebook::progress_text(const std::string& text, int max) {
    if (!Form4.loaded())
        Form4.load();
    Form4.lblmsg.caption(text);
    Form4.lblmsg.refresh();
    Form4.prgbar1.max(std::max(0, max));
}

void Tablebook::progress_value(int value) {
    if (Form4.loaded())
        Form4.step(value);
}

ReadProgress Tablebook::read_progress() {
    return {[this](const std::string& t, int max) { progress_text(t, max); },
            [this](int v) { progress_value(v); }};
}

} // namespace tablebook

void register_tablebook() {
    platform::ui::register_program(
        {"tablebook", tablebook::kTitle,
         [](platform::ui::App& a) { return std::make_unique<tablebook::Tablebook>(a); }, APP_FILES_DIR});
}
