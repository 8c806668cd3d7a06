#include "apps/hazardstats/program.h"

#include "platform/files/separators.h"
#include "platform/text/strings.h"

namespace hazardstats {

namespace ui = platform::ui;

std::string State::root() const {
    if (data_path.empty() || data_path.back() == '\\' || data_path.back() == '/')
        return data_path;
    return data_path + "\\";
}

namespace {

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "Form1";
    d.title = "気象災害の\r\n件数・被害の集計";
    d.version = "1.0";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "集計される値は異常気象・気象災害の記録を編集したものです";
    d.picture1 = "saigai_splash1.png";
    d.title_size = 38;
    d.version_size = 40;
    d.above_centre = 500;
    d.adjust_design = [](shared::SplashWindow& w) {
        w.move(0, 0, 7500, 5115);
        w.Label1.move(0, 0, 7500, 2175);
        w.Label2.move(0, 120, 7500, 1935).fore_color(0x000000FF);
        w.Image1.move(240, 2400, 3495, 1815);
        w.Image2.visible(false);
        w.Label6.move(4080, 2640, 1095, 615);
        w.Label5.move(5160, 2400, 2055, 1095);
        w.Label3.move(3960, 3600, 3300, 615).font_size(11.25);
        w.Label3.word_wrap(true);
        w.Label4.move(0, 4440, 7500, 555).word_wrap(true);
    };
    return d;
}

double path_size(const std::string& path) {
    const int n = platform::text::len(path);
    return n <= 15 ? 17 : n <= 30 ? 13 : 11;
}

shared::PathDialogOptions path_options(Hazardstats& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form12";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.default_path = "d:";
    o.fallback_color = 0x0000FFFF;
    o.fallback_tail = " を設定します。";
    o.current_size = [](const std::string& path) { return platform::text::len(path) <= 15 ? 17.0 : 13.0; };
    o.new_size = path_size;
    o.data_path = &p.st.data_path;
    o.on_saved = [&p] {
        p.FrmEdit.show_path(p.st.data_path);
        p.FrmEdit.lststartyear.clear();
        p.FrmEdit.lstendyear.clear();
        p.FrmEdit.data_kenshaku();
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.Label1.caption("パスの設定");
        d.Label3.caption("現在のパス設定");
        d.lblcurrentpath.fore_color(0x00FFFFFF).back_color(0x00008000);
        d.Frame1.caption("設定");
        d.Label2
            .caption(platform::files::native_separators("sgdata\\ フォルダ以降はプログラム上で付加します。"))
            .fore_color(0x000000FF);
    };
    return o;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form4";
    d.caption = "Form4";
    d.heading = "プログラムの解説";
    d.text_box = "txtzivirur";
    d.text_size = 11.25;
    d.close_name = "cmdclose";
    d.close_caption = "閉じる";
    d.caret_at_start = true;
    d.adjust_design = [](shared::CommentaryWindow& w) {
        w.Text1.font("ＭＳ ゴシック", 11.25).back_color(0x00FFE0E0);
    };
    return d;
}

shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form6";
    d.caption = "事後処理メッセージ";
    d.message_name = "Label1";
    d.bar_name = "Prgbar";
    d.place = [](shared::ProgressWindow& w) {
        w.left((w.app().screen_width() - w.width()) / 2);
        w.top((w.app().screen_height() - w.height()) / 2 - 1000);
        w.prgbar1.max(85);
    };
    return d;
}

} // namespace

CloseProgress::CloseProgress(ui::App& app) : ProgressWindow(app, progress_design()) {}

void CloseProgress::design() {
    ProgressWindow::design();
    move(0, 0, 4800, 2025);
    lblmsg.move(240, 240, 4215, 615).caption("事後処理中です").alignment(ui::align::Center);
    lblmsg.fore_color(0x00FFFFFF).back_color(0x00008000).font("ＭＳ Ｐゴシック", 18);
    prgbar1.move(840, 1200, 3015, 255);
    Label2.move(240, 1200, 555, 255).caption("０％").back_style(0);
    Label3.move(3900, 1200, 735, 255).caption("１００％").back_style(0);
    for (ui::Image* i : {&Image1, &Image2, &Image3, &Image4})
        i->visible(false);
}

Hazardstats::Hazardstats(ui::App& a)
    : app(a), Form1(a, splash_design()), Form12(a, path_options(*this)), Form4(a, commentary_design()), Form6(a),
      FrmEdit(a, *this), Form2(a, *this), Form8(a, *this), Form9(a, *this) {}

void Hazardstats::start() {
    FrmEdit.show();
}

} // namespace hazardstats

void register_hazardstats() {
    platform::ui::register_program({"hazardstats", hazardstats::kTitle,
                                    [](platform::ui::App& a) {
                                        return std::make_unique<hazardstats::Hazardstats>(a);
                                    },
                                    APP_FILES_DIR});
}
