#include "apps/dadev/program.h"

#include "platform/files/separators.h"
#include "platform/text/strings.h"

namespace dadev {

namespace ui = platform::ui;

namespace {

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "frmSplash";
    d.title = kTitle;
    d.version = "2.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地上気象観測の旬・月統計値と日別値を編集したものです";
    d.picture1 = "dadev_splash1.png";
    d.picture2 = "dadev_splash2.png";
    return d;
}

double path_size(const std::string& path) {
    return platform::text::len(path) >= 10 ? 12 : 17;
}

shared::PathDialogOptions path_options(Dadev& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.default_path.clear(); // dadev never writes a default: the user chooses a folder
    o.no_setting_text =
        "ファイル(s10dm_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。";
    o.current_size = [](const std::string&) { return 17.0; };
    o.new_size = path_size;
    o.data_path = &p.m.data_path;
    o.close_before_saved = true; // the year window's search speaks with the dialog gone
    o.on_saved = [&p] {
        p.m.data_path = with_separator(p.m.data_path);
        p.year.show_path();
        p.year.data_kensaku();
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.lblcurrentpath.back_color(0x00FFFFFF).fore_color(0x00800000);
        d.Label2
            .caption(platform::files::native_separators("注意　　\\surface 以下はプログラムで付加します。"))
            .fore_color(0x000000FF);
        d.Label2.font("ＭＳ Ｐゴシック", 11.25, true);
        d.lblnewpath.fore_color(0x00FFFFFF).back_color(0x00008000);
    };
    return o;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form2";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_size = 12;
    d.close_name = "Command1";
    d.modal = true;
    d.caret_at_start = true; // the caret is not moved: it stays at the start
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.Shape1.back_color(0x00C0FFC0).border_color(0x00008000);
        w.Label1.fore_color(0x00004000);
        w.Text1.back_color(0x00E0FFFF).font("ＭＳ ゴシック", 12);
    };
    return d;
}

} // namespace

namespace {
shared::ProgressDesign progress_design(const char* form, const char* caption, const char* message,
                                       const char* bar) {
    shared::ProgressDesign d;
    d.form_name = form;
    d.caption = caption;
    d.message_name = message;
    d.bar_name = bar;
    return d;
}
} // namespace

ReadingWindow::ReadingWindow(ui::App& app)
    : shared::ProgressWindow(app, progress_design("Form6", "データ読み込み中", "lblmsg", "Prgbar")) {}

void ReadingWindow::design() {
    shared::ProgressWindow::design();
    caption("データ読み込み中").move(0, 0, 4695, 1920);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lblmsg.move(240, 120, 4215, 495).caption("データ読み込み中").alignment(ui::align::Center);
    prgbar1.move(240, 840, 4215, 255);
    Label2.move(120, 1200, 735, 255).caption("０％").font("ＭＳ Ｐゴシック", 9.75);
    Label3.move(3840, 1200, 735, 255)
        .caption("１００％")
        .alignment(ui::align::Right)
        .font("ＭＳ Ｐゴシック", 9.75);
    for (ui::Image* i : {&Image1, &Image2, &Image3, &Image4})
        i->visible(false);
}

void ReadingWindow::on_load() {
    move(3000, 1800);
    prgbar1.max(161);
}

WorkingWindow::WorkingWindow(ui::App& app)
    : shared::ProgressWindow(app, progress_design("Form1", "処理中", "Label1", "prgbar1")) {}

void WorkingWindow::design() {
    shared::ProgressWindow::design();
    caption("処理中").move(0, 0, 4335, 1800);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lblmsg.move(240, 120, 3855, 735).caption("").font("ＭＳ Ｐゴシック", 12);
    prgbar1.move(240, 1080, 3855, 255);
    for (ui::Image* i : {&Image1, &Image2, &Image3, &Image4})
        i->visible(false);
}

void WorkingWindow::on_load() {
    move(4200, 3750);
    prgbar1.max(160);
}

Dadev::Dadev(ui::App& a)
    : app(a), frame(a, *this), splash(a, splash_design()), Form11(a, path_options(*this)),
      Form2(a, commentary_design()), Form6(a), Form1(a), year(a, *this), tuki(a, *this), kansho(a, *this),
      snow(a, *this), day(a, *this), oneday(a, *this), chiten(a, *this), heinen(a, *this), plot(a, *this),
      range(a, *this) {}

void Dadev::start() {
    frame.show();
}

void Dadev::busy(bool on) {
    app.mouse_pointer(on ? ui::pointer::Hourglass : ui::pointer::Arrow);
}

} // namespace dadev

void register_dadev() {
    platform::ui::register_program({"dadev", dadev::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<dadev::Dadev>(a); },
                                    APP_FILES_DIR});
}
