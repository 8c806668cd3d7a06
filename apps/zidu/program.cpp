#include "apps/zidu/program.h"
#include "platform/files/separators.h"

#include "shared/formats/settings_file.h"

namespace zidu {

namespace ui = platform::ui;

std::string Module::key6(const std::string& key) {
    int n = shared::character_count(key);
    return n >= 6 ? key : key + std::string(static_cast<std::size_t>(6 - n), ' ');
}

namespace {

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "Form1";
    d.title = kTitle;
    d.version = "3.0A";
    d.notice = "このプログラムは高層気象観測データを表示するための見本です。ご利用の前に解説をお読み下さい。";
    d.picture1 = "zidu_splash1.png";
    d.picture2 = "zidu_splash2.png";
    d.picture3 = "zidu_splash3.png";
    d.title_size = 45;
    d.version_size = 48;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 9000, 5775).back_color(0x00E0E0E0);
        w.Label1.visible(false);
        w.Label2.move(120, 240, 8760, 1095).fore_color(0x00800000).back_style(0);
        w.Image1.move(360, 1560, 2535, 1815);
        w.Image2.move(3240, 1560, 2535, 1815);
        w.Image3.move(6120, 1560, 2535, 1815).border_style(1);
        w.Label6.move(2400, 3600, 1335, 735).caption("Ver.");
        w.Label5.move(3840, 3480, 3015, 975).fore_color(0x00800000);
        w.Label3.visible(false);
        w.Label4.move(360, 4440, 8295, 735).back_color(0x00FFE0C0).fore_color(0x00800000).word_wrap(true);
        w.Label4.font("ＭＳ Ｐゴシック", 11.25, true);
    };
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form3";
    d.caption = "プログラムについて";
    d.heading = "プログラムの解説";
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.move(0, 0, 11610, 8295);
        w.Shape1.move(3360, 120, 4935, 735);
        w.Label1.move(3480, 270, 4695, 435);
        w.cmdclose.move(9960, 240, 1455, 495);
        w.Text1.move(240, 1080, 11055, 6255).back_color(0x00E0EDFF);
    };
    return d;
}

double current_path_size(const std::string& path) {
    return shared::character_count(path) <= 20 ? 17 : 12;
}
double new_path_size(const std::string& path) {
    int n = shared::character_count(path);
    return n < 20 ? 17 : (n <= 35 ? 15 : 12);
}

shared::PathDialogOptions path_options(Zidu& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form6";
    o.caption = "パスの指定";
    o.settings_file = kSettingsFile;
    o.default_path.clear(); // zidu writes no default
    o.no_setting_text = "ファイル(zidu_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。";
    o.current_size = current_path_size;
    o.new_size = new_path_size;
    o.adjust_design = [](shared::PathDialog& w) {
        w.cmdgo.caption("指定完了");
        w.move(0, 0, 6885, 5475);
        w.Shape1.move(1320, 120, 4215, 735);
        w.Label1.move(1440, 270, 3975, 435).caption("パスの指定");
        w.Label3.move(240, 1065, 1815, 375).caption("現在の指定パス");
        w.lblcurrentpath.move(2160, 960, 4455, 615).back_color(0x00000000).fore_color(0x00FFFFFF);
        w.lblcurrentpath.font_size(17);
        w.Frame1.move(240, 1740, 6375, 2460);
        w.Drive1.move(240, 375, 2895, 300);
        w.Dir1.move(240, 795, 2895, 1575);
        w.Label2.move(3360, 375, 2835, 975);
        w.Label2.caption(platform::files::native_separators(
            "【注意】　「\\upperair」 以下はプログラムで付加しますの　　　　　　で、一つ上のフォルダで止めて下さい。"));
        w.Label2.fore_color(0x000000FF);
        w.Line1.visible(false);
        w.Line2.visible(false);
        w.lblnewpath.move(3360, 1440, 2835, 855).back_color(0x00000000).fore_color(0x00FFFFFF);
        w.lblnewpath.font_size(17);
        w.cmdcancel.move(1080, 4320, 2055, 435);
        w.cmdgo.move(3720, 4320, 2055, 435);
    };
    o.on_saved = [&p] {
        // The path label shows the new root at once; the rescan then rereads the file and replaces it.
        std::string shown = platform::files::with_trailing_separator(p.Form6.new_path());
        p.form7.lblpath.fore_color(0x00FFFFFF).caption(shown);
        p.form7.data_kensaku();
    };
    return o;
}

} // namespace

Zidu::Zidu(ui::App& a)
    : app(a), frame(a, *this), Form1(a, splash_design()), Form3(a, commentary_design()),
      Form6(a, path_options(*this)), form7(a, *this), form5(a, *this), form8(a, *this) {
    form7.make_mdi_child(frame);
    app.declare_form("Form4"); // the table windows are made as they open
}

void Zidu::start() {
    frame.show();
}

bool Zidu::has_table_form(int slot) const {
    if (slot == 0)
        return m.form0 != nullptr;
    return slot >= 1 && slot <= static_cast<int>(m.table_forms.size()) &&
           m.table_forms[static_cast<std::size_t>(slot - 1)] != nullptr;
}

TableWindow& Zidu::table_form(int slot) {
    std::unique_ptr<TableWindow>* cell = &m.form0;
    if (slot != 0) {
        if (slot < 1)
            throw ui::Error(ui::err::SubscriptOutOfRange, "Subscript out of range");
        if (static_cast<std::size_t>(slot) > m.table_forms.size()) {
            m.table_forms.resize(static_cast<std::size_t>(slot));
            m.form_slot_state.resize(static_cast<std::size_t>(slot));
            m.slot_second.resize(static_cast<std::size_t>(slot));
        }
        cell = &m.table_forms[static_cast<std::size_t>(slot - 1)];
    }
    if (!*cell) {
        *cell = std::make_unique<TableWindow>(app, *this);
        (*cell)->make_mdi_child(frame);
    }
    return **cell;
}

void Zidu::show_commentary() {
    Form3.show_file(kCommentaryFile, m.section_key);
}

} // namespace zidu

void register_zidu() {
    platform::ui::register_program(
        {"zidu", zidu::kTitle, [](platform::ui::App& a) { return std::make_unique<zidu::Zidu>(a); },
         APP_FILES_DIR});
}
