/*
 * Takes the user from the notes and the data path to a chosen year and month. StartWindow settles
 * the path, then its scan fills month_avail and year_base in the shared State, and YearMonthWindow
 * offers just the months marked there. The choice is left in sel_nen and sel_tuki before
 * month_load is called. Going back sets back_flag, which keeps the splash from being shown again.
 */
#include "apps/world/program.h"

#include <algorithm>

#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;
namespace files = platform::files;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

// The notes on the data, in the program's own words; the last repeats the station menu's note on Japan.
constexpr const char* kNote1 = "①このデータは、各国が世界気象機関（WMO）の全球通信システム（GTS）で送った"
                               "地上気象通報から、雲嶺局の統計担当が計算した統計値です。";
constexpr const char* kNote2 = "②統計に使う観測は１日に最大４回（日本時間の03時、09時、15時、21時）です。"
                               "４回そろわない地点では、３回以下の観測によります。";
constexpr const char* kNote3 = "③通報には、届かなかったもの、遅れたもの、誤りが直されていないものがあります。"
                               "ここにあるのは受信した通報のままの統計です。正確な値は、その国の気象機関に"
                               "お問い合わせください。";
} // namespace

// The extern declaration in program.h gives this const array external linkage, so it must stay
// outside the unnamed namespace above for other windows to use it.
const char* const kJapanNote[3] = {
    "日本の地点データは環宇天候記録の基準に従い１日４回の観測データにより求めた統計値を集録しています。",
    "このため、雲嶺局年報・月報に集録している国内統計値とは異なりますのでご注意ください。",
    "なお、毎時観測による詳細な国内データは雲嶺局年報・月報の地上気象観測データをご利用下さい。"};

StartWindow::StartWindow(ui::App& app, World& p) : Form(app, "Form8"), p_(p) {
    // design() addresses these labels by index, so the elements are added here first: 0 to 3 for
    // the disc list and 0 to 4 for the conditions of use.
    for (int i = 0; i <= 3; ++i)
        Label10.add(i);
    for (int i = 0; i <= 4; ++i)
        Label11.add(i);
    cmdpath.on_click = [this] { p_.Form12.show_modal(); };
    cmdstart.on_click = [this] { hyoji_go(); };
    // The constructor's parameter app hides the member function of that name, hence this->app()
    // inside the lambda.
    cmdend.on_click = [this] { this->app().end(); };
}

void StartWindow::design() {
    caption("注意書").move(0, 0, 10185, 8010).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).font(kPGothic, 9.75);
    Label3.move(1800, 240, 4215, 495).caption("利用にあたっての注意").fore_color(0x000000FF).back_style(0);
    Label3.font(kPGothic, 21.75);
    Picture2.move(1200, 240, 615, 495).picture(shared::program_picture(app(), "world_notes.png"));
    struct Note {
        ui::Label* label;
        int top, height;
        const char* caption;
    };
    // Kept in a named string because the Note entries below hold bare pointers, and japan.c_str()
    // must stay valid until the loop has set the caption.
    const std::string japan = std::string("④") + kJapanNote[0] + kJapanNote[1] + kJapanNote[2];
    for (const Note& n : {Note{&Label1, 960, 855, kNote1}, Note{&Label4, 1920, 615, kNote2},
                          Note{&Label6, 2640, 975, kNote3}, Note{&Label7, 3720, 1080, japan.c_str()}}) {
        n.label->move(360, n.top, 6495, n.height).caption(n.caption).word_wrap(true).back_style(0);
        n.label->font(kGothic, 9.75);
    }
    Label5.move(360, 4800, 6495, 375).word_wrap(true).back_style(0).font(kGothic, 9.75);
    Label5.caption("⑤環宇天候記録は、1982年からデータが整備されており、次のCD-ROMに　収録されています。");
    const char* ten[4] = {"　　1982年～1998年……環宇天候記録（1982年～1998年）★時別値なし",
                          "　　1999年～2002年……環宇天候記録（1999年～2002年）",
                          "　　2003年～2004年……環宇天候記録（2003年～2004年）",
                          "　　1999年5月以降 ……当該月の雲嶺局月報"};
    for (int i = 0; i <= 3; ++i) {
        // Rows after the first lie 240 apart: i = 1 gives 5520 and i = 3 gives 6000.
        Label10(i).move(360, i == 0 ? 5280 : 5280 + 240 * i, i == 0 ? 6735 : 6495, i == 0 ? 375 : 255);
        Label10(i).caption(ten[i]).back_style(0).font(kGothic, 9.75);
    }
    // The note names the folder the program reads its settings file from: its own, as this system writes it.
    const std::string seventh = "⑦このプログラムは、" + app().path() + "下の " + kSettingsFile +
                                " ファイルを読み込んでパスを設定しています。";
    // The last entry points into `seventh`, which therefore has to outlive the loop that sets the
    // captions.
    const char* eleven[5] = {"⑥このプログラムは、次の条件下で使用されることをお勧めします。",
                             "　　　パソコンメモリ　　　　　　３２MB以上　",
                             "　　　ディスプレー画面設定　High Color(16ビット)　　　",
                             "　　　プリンター　　　　　　　　レーザープリンター　", seventh.c_str()};
    const int top11[5] = {6360, 6600, 6840, 7080, 7440};
    for (int i = 0; i <= 4; ++i) {
        Label11(i).move(360, top11[i], i == 0 ? 6615 : 6495, i == 4 ? 375 : 255).caption(eleven[i]);
        // Only the last line wraps: it contains the program's folder, whose length varies, and it
        // is given the taller label of 375.
        Label11(i).back_style(0).word_wrap(i == 4).font(kPGothic, 9.75);
    }
    Shape1.move(7080, 240, 2895, 7095).shape(4).back_style(1).back_color(0x00404040).border_color(0x00E0E0E0);
    Label8.move(7320, 720, 2415, 375).caption("現在のパス名").alignment(ui::align::Center).border_style(1);
    Label8.back_color(0x00008000).fore_color(0x00FFFFFF).font(kPGothic, 14.25);
    lblpath.move(7320, 1080, 2415, 2775)
        .back_color(0x00E0E0E0)
        .border_style(1)
        .word_wrap(true)
        .font(kPGothic, 12);
    Label2.move(8160, 3000, 375, 375).caption("▼").fore_color(0x000000FF).back_style(0).font(kPGothic, 18);
    cmdpath.move(7320, 4320, 2415, 735).caption("パス(ドライブ)の設定").back_color(0x00C0FFFF).style(1);
    cmdpath.font(kPGothic, 12);
    cmdstart.move(7320, 5280, 2415, 735).caption("データ表示開始").back_color(0x00FFC0C0).style(1);
    cmdstart.font(kPGothic, 12);
    cmdend.move(7320, 6240, 2415, 735).caption("プログラム終了").back_color(0x00C0E0FF).style(1);
    cmdend.font(kPGothic, 12);
    Drive1.move(7320, 7440, 2415, 300).visible(false);
}

void StartWindow::on_load() {
    State& s = p_.st;
    p_.Form13.show();
    p_.Form13.refresh();
    // back_flag is still 0 on the first load. Command1_Click of the year window sets it to 1, so
    // coming back skips the splash and its wait.
    if (s.back_flag == 0) {
        p_.frmEdit.show();
        p_.frmEdit.refresh();
        shared::timed_wait(app(), 3.0f, 20000);
        p_.frmEdit.unload();
    }
    center_on_screen();
    // The start button stays hidden until data_path is settled below, since the scan builds its
    // file names from that path.
    cmdstart.visible(false);
    Label2.visible(true);
    const std::string settings = app().path() + "\\" + kSettingsFile;
    // A missing, unreadable or empty settings file gives an empty path here; settings_failure_text
    // then tells the unreadable case apart.
    s.data_path = shared::read_settings_file(settings).value_or("");
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting, and the default is not written over a file the user may still want.
    const std::string failure = shared::settings_failure_text(settings);
    if (!failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    if (!s.data_path.empty()) {
        // Short paths get the large type: "d:\" has 3 characters and is shown at 18, while
        // "d:\world" has 8 and is shown at 12.
        lblpath.font_size(text::len(s.data_path) > 4 ? 12 : 18)
            .fore_color(0x00800000)
            .caption(" " + s.data_path);
    } else {
        // With a failure already told, the && stops before the write, so the existing file is left
        // alone and `saved` is false.
        const bool saved =
            failure.empty() && shared::write_settings_file(settings, "d:\\") == files::FileError::none;
        lblpath.font_size(12).fore_color(0x000000FF);
        lblpath.caption(saved ? "ファイル(world_zurude.txt)が無いか、中身がありませんでした。\r\n"
                                "とりあえず d:\\ に設定しました。"
                              : shared::no_setting_message(kSettingsFile, "d:\\", false));
        // The default is used for this run whether or not it could be written to the settings
        // file.
        s.data_path = "d:\\";
    }
    cmdstart.visible(true);
}

// Marks the month files found under data_path and records each year's base. The first pass tests
// the disc once and uses the same layout for all years; a rescan ignores that test and asks for
// the world folder from 1999 on, but not for earlier years. It sets data_found but does not clear
// it, so hyoji_go zeroes it before the first pass.
void StartWindow::scan(bool rescan) {
    State& s = p_.st;
    // A folder that may not be looked into hides which months are there: it is named once, its months left
    // out; a file that is there but cannot be read is listed.
    std::vector<std::string> closed, named; // the folders, and a file of each as it is named
    // Called when file_exists has said no. It returns true if the file is there but refused while
    // its folder can be listed, and false if the file is absent or the folder is closed.
    auto month_there = [&](const std::string& path) {
        if (!files::read_refusal(path).there)
            return false;
        // The folder keeps its closing separator: "d:\world\a" gives "d:\world\". Without any
        // separator, npos + 1 wraps to 0 and the folder is empty.
        const std::string folder = path.substr(0, path.find_last_of("\\/") + 1);
        if (files::list_folder(folder))
            return true;
        // Up to twelve months of a year share one folder, so the first refused file stands for the
        // folder and later ones add nothing to the message.
        if (std::find(closed.begin(), closed.end(), folder) == closed.end()) {
            closed.push_back(folder);
            named.push_back(path);
        }
        return false;
    };
    bool world_folder = true;
    // A root that cannot be looked into (a drive without its disc) counts as holding the world folder.
    const std::string root = data_base(s.data_path, false);
    if (files::folder_exists(root))
        world_folder = files::folder_exists(root + "world");
    for (int y = s.first_year; y <= s.last_year; ++y) {
        // Years are indexed from kFirstYear, not from s.first_year, and the year window uses the
        // same offset to read month_avail.
        const auto yi = static_cast<std::size_t>(y - kFirstYear);
        const std::string base = data_base(s.data_path, rescan ? y >= 1999 : world_folder);
        // Stored even for a year without any month, so a second pass replaces the bases of the
        // first.
        s.year_base[yi] = base;
        for (int m = 1; m <= 12; ++m) {
            // Cleared before the test, so a mark from an earlier scan does not outlive a change of
            // path or disc. Months use slots 1 to 12; slot 0 is unused.
            s.month_avail[yi][static_cast<std::size_t>(m)] = 0;
            // A month whose file is there but cannot be read is listed all the same: its choice names the
            // file with its reason, where a missing one is left out.
            if (files::file_exists(base + month_file(y, m)) || month_there(base + month_file(y, m))) {
                s.month_avail[yi][static_cast<std::size_t>(m)] = 1;
                s.data_found = 1;
            }
        }
    }
    // Told once after all years are scanned, so closed folders produce one message and not one for
    // each month.
    if (!named.empty())
        app().msgbox(shared::unreadable_text("月報のファイル", named), ui::mb::Exclamation);
}

// Scans, and if no month turns up, asks for the disc and scans once more. Form1 opens on the
// months that were marked.
void StartWindow::hyoji_go() {
    State& s = p_.st;
    Label2.visible(false);
    s.first_year = kFirstYear;
    s.last_year = kLastYear;
    app().mouse_pointer(ui::pointer::Hourglass);
    s.data_found = 0;
    scan(false);
    app().mouse_pointer(ui::pointer::Arrow);
    if (s.data_found == 0) {
        int r =
            app().msgbox("ＣＤ－ＲＯＭ（雲嶺局月報）がありません。作業を続ける場合は、セット後に「ＯＫ」を"
                         "クリックしてください。",
                         ui::mb::OKCancel + ui::mb::Exclamation, "確認");
        // Any answer but OK keeps this window open with its path, and the start button can be
        // pressed again.
        if (r != ui::mb::IDOK)
            return;
        shared::timed_wait(app(), 5.0f, 30000);
        app().msgbox("ＣＤ－ＲＯＭをセットしましたか？", ui::mb::OK + ui::mb::Question, "再確認");
        scan(true);
        app().mouse_pointer(ui::pointer::Arrow);
    }
    if (s.data_found == 0) {
        app().msgbox("ＣＤ－ＲＯＭが読めませんでした。プログラムを強制終了します。", ui::mb::Critical,
                     "強制終了");
        app().end();
    }
    // Form8 is still loaded while Form1 opens, so Form1's on_load finds it and hides its buttons;
    // it is unloaded only afterwards.
    p_.Form1.show();
    unload();
}

// --- Form1
// ------------------------------------------------------------------------------------------------------

YearMonthWindow::YearMonthWindow(ui::App& app, World& p) : Form(app, "Form1"), p_(p) {
    lstyear.on_dblclick = [this] { lstyear_DblClick(); };
    lstmonth.on_dblclick = [this] { lstmonth_DblClick(); };
    Command1.on_click = [this] { Command1_Click(); };
}

void YearMonthWindow::design() {
    caption("年・月の選択").move(0, 0, 3810, 4065).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    lblhyodai.move(240, 120, 3330, 615).back_color(0x00004000).fore_color(0x00FFFFFF).border_style(1);
    lblhyodai.word_wrap(true).alignment(ui::align::Center).font(kPGothic, 11.25);
    lblhyodai1.move(240, 840, 1455, 255).caption("年の選択").alignment(ui::align::Center);
    lblhyodai2.move(1920, 840, 1455, 255).caption("月の選択").alignment(ui::align::Center);
    lstyear.move(240, 1080, 1455, 2280).back_color(0x00E0FFFF).font(kPGothic, 11.25);
    lstmonth.move(1920, 1080, 1455, 2280).back_color(0x00E0FFFF).font(kPGothic, 11.25);
    // Has the same corner and width as lstyear and takes its place when a single year was found,
    // so on_load shows one and hides the other.
    lblyear.move(240, 1080, 1455, 1095).word_wrap(true).font(kPGothic, 9.75).visible(false);
    Command1.move(2160, 3480, 1455, 375).caption("閉じる");
}

void YearMonthWindow::on_load() {
    State& s = p_.st;
    center_on_screen();
    lstmonth.visible(true).clear();
    // Collects the years with at least one month; the break keeps a year from being entered once
    // for each of its months.
    std::vector<int> years;
    for (int y = s.first_year; y <= s.last_year; ++y) {
        const auto& months = s.month_avail[static_cast<std::size_t>(y - kFirstYear)];
        for (int m = 1; m <= 12; ++m)
            if (months[static_cast<std::size_t>(m)] == 1) {
                years.push_back(y);
                break;
            }
    }
    if (years.size() > 1) {
        lstyear.visible(true).clear();
        for (int y : years)
            lstyear.add_item(std::to_string(y) + "年");
    }
    // The notes window is only tidied when it is there; touching it would load it behind this one.
    if (p_.Form8.loaded()) {
        p_.Form8.Drive1.visible(false);
        p_.Form8.cmdstart.visible(false);
        p_.Form8.cmdend.visible(false);
    }
    // With several years the month list stays empty until a year is double-clicked, so a month
    // cannot be chosen before sel_nen is set.
    if (years.size() != 1) {
        lstyear.visible(true);
        lblyear.visible(false);
        lblhyodai.caption("年と月をダブルクリックして選択してください");
        return;
    }
    lstyear.visible(false);
    lblyear.visible(true).caption(std::to_string(years[0]) + "年のデータだけ収録されています");
    lblhyodai.caption("月をダブルクリックで選択してください");
    // No year list is shown in this case, so the only year is taken as chosen and its months are
    // filled in directly.
    s.sel_nen = years[0];
    fill_months(years[0]);
}

void YearMonthWindow::fill_months(int year) {
    lstmonth.clear();
    // Indexes the array without a check, so the year must lie between kFirstYear and kLastYear;
    // both callers make sure of that.
    const auto& months = p_.st.month_avail[static_cast<std::size_t>(year - kFirstYear)];
    for (int m = 1; m <= 12; ++m)
        if (months[static_cast<std::size_t>(m)] == 1)
            lstmonth.add_item(std::to_string(m) + "月");
}

void YearMonthWindow::lstyear_DblClick() {
    const int i = lstyear.list_index();
    if (i < 0)
        return;
    std::string t = lstyear.list(i);
    // Drops the one-character suffix that on_load added: "1999年" becomes "1999" and then 1999.
    const int year = text::val_integer<int>(text::left(t, text::len(t) - 1));
    // Guards the array index in fill_months, and a rejected text leaves sel_nen and the month list
    // as they were.
    if (year < kFirstYear || year > kLastYear)
        return;
    fill_months(year);
    // Only highlights the first month; the load waits for a double-click in the month list.
    if (lstmonth.list_count() > 0)
        lstmonth.list_index(0);
    p_.st.sel_nen = year;
}

void YearMonthWindow::lstmonth_DblClick() {
    const int i = lstmonth.list_index();
    if (i < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The month is taken from the item's text, not its position, because absent months leave gaps:
    // with only March and May listed, index 1 is "5月" and gives 5. It is read before unload and
    // stored before month_load needs it.
    p_.st.sel_tuki = text::val_integer<int>(lstmonth.list(i));
    unload();
    p_.month_load();
}

void YearMonthWindow::Command1_Click() {
    // Must come before Form8 is touched: Form8 was unloaded on the way here, and the next access
    // loads it again, running the on_load that tests this flag.
    p_.st.back_flag = 1;
    p_.Form8.cmdstart.visible(true);
    p_.Form8.Label2.visible(true);
    p_.Form8.cmdend.visible(true);
    p_.Form8.show();
    unload();
}

} // namespace world
