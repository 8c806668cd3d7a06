/*
 * Assembles the program: it fills in the designs of the shared splash, progress, commentary and
 * choice windows and constructs the Peakbook object that owns every window and the shared state.
 * The design functions return plain records whose callbacks the shared windows use to adjust
 * themselves. Two helpers used by the display windows are also here, one wording a failed read and
 * one finding a station's name. register_peakbook hands the platform a factory, and start then
 * opens the menu.
 */
#include "apps/peakbook/program.h"

#include "platform/files/io.h"
#include "platform/files/separators.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"

namespace peakbook {

namespace ui = platform::ui;

namespace {
shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "form18";
    d.title = kTitle;
    // The version label names the edition of the statistics guideline the rank files follow.
    d.version = "2005";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "統計は地上気象観測統計指針（平成17年版）によります";
    d.picture1 = "peakbook_splash1.png";
    d.picture2 = "peakbook_splash2.png";
    d.title_size = 24;
    return d;
}

shared::ProgressDesign progress_design() {
    shared::ProgressDesign d;
    d.form_name = "Form3";
    d.caption = "処理中";
    // The callback captures nothing and works only on the window passed to it, so it stays valid
    // after this function has returned.
    d.adjust_design = [](shared::ProgressWindow& f) {
        f.move(0, 0, 4635, 2070);
        f.lblmsg.move(240, 240, 4035, 735).back_color(ui::rgb(0, 0, 128)).fore_color(0x00FFFFFF);
        f.lblmsg.font("ＭＳ Ｐゴシック", 12).word_wrap(true);
        // StationWindow sets this bar's maximum and moves it while it reads a rank file.
        f.prgbar1.move(240, 1200, 4035, 315);
        // This window tells its work by the message alone.
        for (ui::Image* i : {&f.Image1, &f.Image2, &f.Image3, &f.Image4})
            i->picture("").visible(false);
    };
    d.place = [](shared::ProgressWindow& f) { f.center_on_screen(); };
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "Form12";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_size = 13;
    d.close_menu = true;
    d.close_name = "mnu_close";
    d.close_caption = "閉じる";
    d.caret_at_start = true;
    d.empty_when_missing = true;
    d.adjust_design = [](shared::CommentaryWindow& f) {
        f.move(0, 0, 11610, 8310);
        f.Shape1.move(3720, 120, 4095, 735)
            .shape(2)
            .back_style(1)
            .back_color(0x00FFC0FF)
            .border_color(0x00FFC0FF);
        f.Label1.move(3960, 300, 3615, 375).fore_color(0x00800000).font_size(18).back_style(0);
        f.Text1.move(240, 960, 11055, 6735).back_color(0x00E0FFFF).font("ＭＳ ゴシック", 13).scroll_bars(2);
    };
    return d;
}

// Font size for the current path by its length: 1 to 9 characters give 17, 10 to 19 give 14, 20 or
// more give 9. A text of no characters falls through to 14.
double dialog_size(const std::string& s) {
    int n = shared::character_count(s);
    return n >= 1 && n <= 9 ? 17 : n >= 20 ? 9 : 14;
}

// Runs while Peakbook is still being constructed, before Form2 exists. It may therefore keep the
// reference p but must not use the windows behind it yet.
shared::PathDialogOptions path_options(Peakbook& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path = "";
    o.no_setting_text = "ファイル(peakbook_zurude.txt)が無いか、中身がありません";
    o.no_setting_color = 0x00FFFFFF;
    o.no_setting_size = 14;
    o.go_shown_at_load = true;
    o.drive_not_ready = "ドライブが準備されていません";
    o.drive_not_ready_style = 0;
    // p.Form2 is looked up when a path is saved, not now. The reference stays good because
    // Peakbook owns the dialog that holds this callback.
    o.on_saved = [&p] { p.Form2.path_saved(); };
    o.current_size = dialog_size;
    // Close to dialog_size but not the same: no characters give 17 here instead of 14, and 20 or
    // more give 10 instead of 9.
    o.new_size = [](const std::string& s) {
        int n = shared::character_count(s);
        return n <= 9 ? 17.0 : n <= 19 ? 14.0 : 10.0;
    };
    o.second_note = platform::files::native_separators("surface\\フォルダ以降は、プログラム上で付加します。");
    o.adjust_design = [](shared::PathDialog& f) {
        f.move(0, 0, 6885, 6165);
        f.Shape1.move(1320, 120, 4215, 615).shape(4).back_color(0x00FFC0FF).border_color(0x00FFC0FF);
        f.Label1.move(1440, 210, 3975, 435).fore_color(0x00800000).font_size(18);
        f.Label3.move(240, 900, 6375, 300).caption("現在設定されているパス名");
        f.lblcurrentpath.move(240, 1200, 6375, 615);
        f.Frame1.move(240, 1920, 6375, 3495).fore_color(0x00FF0000);
        f.Drive1.move(120, 300, 2895, 300);
        f.Dir1.move(120, 720, 2895, 2640);
        f.Label2.move(3120, 300, 3135, 1455).fore_color(0x00FF0000).font_size(9);
        f.Label2.caption("「ネットワーク」などで使用する場合、ドライブを検索できない場合があります。"
                         "                その場合は、インストール先の peakbook_zurude.txt "
                         "を開いて、パスを書き換えてください。");
        f.lblnewpath.move(3120, 1800, 3135, 735);
        f.Label4->move(3120, 2820, 3135, 495).font("ＭＳ Ｐゴシック", 9);
        f.Line1.line(3240, 2580, 3240, 2820);
        f.Line2.line(3240, 2580, 3480, 2580);
        f.cmdcancel.move(720, 5520, 2175, 495);
        f.cmdgo.move(3960, 5520, 2175, 495);
    };
    return o;
}
} // namespace

// An empty answer from read_failure_text is the cue for the shown path followed by the not-there
// wording; any other answer is returned unchanged.
std::string rank_file_failure_text(const std::string& path, platform::files::FileError error) {
    std::string text = shared::read_failure_text("ファイル", path, error, platform::files::kDefaultReadBound);
    return text.empty() ? shared::shown_path(path) + "がありません" : text;
}

// Searches slots 1 to chiten_count in order and returns the first match; slot 0 is not used.
// chiten_count must stay within kMaxIndexStations, or the loop would run past the arrays.
std::string station_name(const State& st, int chiten) {
    for (int j = 1; j <= st.chiten_count; ++j)
        if (st.chiten_no[static_cast<std::size_t>(j)] == chiten)
            return st.chiten_name[static_cast<std::size_t>(j)];
    return {};
}

// Members are built in the order the class declares them, st ahead of the windows, whatever the
// order written here. The windows receive *this while later ones do not exist yet, so a window's
// constructor may store the reference but must not touch a window declared after it.
Peakbook::Peakbook(ui::App& a)
    : app(a), form18(a, splash_design()), Form3(a, progress_design()), Form12(a, commentary_design()),
      Form11(a, path_options(*this)), Form2(a, *this), Form5(a, *this), Form4(a, *this), form14(a, *this),
      Form13(a, *this), Form1(a, *this), Form6(a, *this), Form7(a, *this),
      Form9(a, station_dialog_design(*this)), Form10(a, element_dialog_design(*this)) {}

void Peakbook::start() {
    Form2.show();
}

} // namespace peakbook

void register_peakbook() {
    // Each call of the factory builds a new Peakbook with its own State and windows, so nothing in
    // st carries over from one instance to the next.
    platform::ui::register_program(
        {"peakbook", peakbook::kTitle,
         [](platform::ui::App& a) { return std::make_unique<peakbook::Peakbook>(a); }, APP_FILES_DIR});
}
