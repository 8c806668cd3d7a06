#include "apps/frostbook/program.h"

#include "platform/files/separators.h"
#include "shared/formats/settings_file.h"

namespace frostbook {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "frmsplash";
    d.title = kTitle;
    d.version = "3.0C";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地上気象観測の統計値を編集したものです";
    d.picture1 = "frostbook_splash1.png";
    d.picture2 = "frostbook_splash2.png";
    d.title_size = 26;
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form12";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_size = 13;
    d.caret_at_start = true;
    d.adjust_design = [](shared::CommentaryWindow& f) {
        f.move(0, 0, 11610, 8520);
        f.Shape1.move(3720, 120, 4095, 735).shape(2).back_style(1).back_color(0x00FFF0E0);
        f.Label1.move(3960, 300, 3615, 375).fore_color(0x00800000).font_size(18).back_style(0);
        f.cmdclose.move(9840, 240, 1335, 495);
        f.Text1.move(240, 960, 11175, 7335).back_color(0x00D0E0E9).font("ＭＳ ゴシック", 13).scroll_bars(2);
    };
    return d;
}

shared::PathDialogOptions path_options(Frostbook& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = ""; // no default is ever written
    o.no_setting_text = "ファイル(frostbook_zurude.txt)が無いか、中身がありません";
    o.no_setting_color = 0x00FF00FF;
    o.no_setting_size = 11;
    o.go_shown_at_load = true;
    o.drive_not_ready = "ドライブが準備されていません";
    o.drive_not_ready_style = 0;
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] { p.Form2.data_research(); };
    o.current_size = [](const std::string& s) { return shared::character_count(s) <= 12 ? 17.0 : 13.0; };
    o.new_size = [](const std::string& s) { return shared::character_count(s) <= 20 ? 17.0 : 13.0; };
    o.adjust_design = [](shared::PathDialog& f) {
        f.Label2.caption(
            platform::files::native_separators("【注意】　\\surface　以下はプログラムで付加します。"));
        // The longer heading takes two lines beside the path.
        f.Label3.move(240, 1005, 1815, 615).word_wrap(true).caption("現在設定されているパス名");
    };
    return o;
}
} // namespace

Frostbook::Frostbook(ui::App& a)
    : app(a), frmsplash(a, splash_design()), Form12(a, commentary_design()), Form11(a, path_options(*this)),
      Form2(a, *this), Form5(a, *this), Form6(a, *this), frmchiten(a, *this), Form4(a, *this) {}

void Frostbook::start() {
    Form2.show();
}

} // namespace frostbook

void register_frostbook() {
    platform::ui::register_program(
        {"frostbook", frostbook::kTitle,
         [](platform::ui::App& a) { return std::make_unique<frostbook::Frostbook>(a); }, APP_FILES_DIR});
}
