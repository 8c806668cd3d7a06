/*
 * Carries the user from program start to an open data window. on_load shows the splash and runs
 * data_kensaku, which takes the data path from the settings file and lists the years that have
 * month files. From there the click handlers lead on to one another: they store the choice in the
 * shared State, fill the next list and change the instruction in lblmsg, and that change hides the
 * start button until a station is clicked. cmdstart_Click has Form2 read the month and opens it
 * only when the station has data. The construction and registration of the whole program stand at
 * the end.
 */
#include "apps/fineview/program.h"

#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/separators.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

namespace fineview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace net = shared::network;

namespace {
constexpr ui::Color kGrey = 0x00C0C0C0;
// The low byte is the red part, so FF there with 80 in the other two gives light red.
constexpr ui::Color kLightRed = 0x008080FF;
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

shared::SplashDesign splash_design() {
    shared::SplashDesign d;
    d.form_name = "form8";
    d.title = kTitle;
    // The version is written a second time in the caption of Label5 in design(); the two have to
    // change together.
    d.version = "3.0A";
    d.office = "気候資料表示ソフトウェア";
    d.notice = "表示される値は地域気象観測の10分値を編集したものです";
    d.picture1 = "fineview_splash1.png";
    d.picture2 = "fineview_splash2.png";
    return d;
}

shared::CommentaryDesign commentary_design() {
    shared::CommentaryDesign d;
    d.form_name = "form5";
    d.caption = "説明";
    d.heading = "プログラムの説明";
    d.text_box = "txtzivirur";
    d.text_size = 11.25;
    d.caret_at_start = true;
    return d;
}

// Font size that fits the path label of the dialog: "C:\" has 3 characters and gets 18, a longer
// path such as "C:\data" gets 12.
double path_size(const std::string& path) {
    return text::len(path) > 4 ? 12 : 18;
}

// Runs inside the Fineview constructor, before Form1 exists. It may therefore take addresses and
// references from p, but must not call into Form1 here; the callbacks do that later.
shared::PathDialogOptions path_options(Fineview& p) {
    shared::PathDialogOptions o;
    o.form_name = "Form11";
    o.caption = "パスの設定";
    o.settings_file = kSettingsFile;
    o.current_prefix = " ";
    o.default_path.clear();
    o.no_setting_text = "ファイル(fineview_zurude.txt)が無いか、中身がありませでした。";
    o.current_size = path_size;
    o.new_size = path_size;
    o.data_path = &p.st.data_path;
    // After a save the label is refreshed and the search run again. data_kensaku reads the
    // settings file anew, so what was written there decides, not the value in State.
    o.on_saved = [&p] {
        p.Form1.show_path(p.st.data_path);
        p.Form1.data_kensaku();
    };
    o.adjust_design = [](shared::PathDialog& d) {
        d.lblcurrentpath.fore_color(0x00800000);
        d.Label3.caption("現在のパス設定");
        d.Label2.caption(platform::files::native_separators("注意　　\\rkn10以下はプログラムで対応します")).fore_color(0x000000C0);
        d.lblnewpath.caption("");
    };
    return o;
}
} // namespace

StartWindow::StartWindow(ui::App& app, Fineview& p) : Form(app, "Form1"), p_(p) {
    // Both elements must exist before design() places them as Label4(0) and Label4(1).
    Label4.add(0);
    Label4.add(1);
    lstyear.on_click = [this] { lstyear_Click(); };
    lstmonth.on_click = [this] { lstmonth_Click(); };
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    lstchiten.on_click = [this] { station_chosen(); };
    // Every new instruction hides the start button; the station click shows it again after its message.
    lblmsg.on_change = [this] { cmdstart.visible(false); };
    cmdpath.on_click = [this] { p_.Form11.show_modal(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdsetumei.on_click = [this] { p_.form5.show_file(kCommentaryFile); };
    // this-> is needed because the constructor's parameter app hides the member function app().
    cmdend.on_click = [this] { this->app().end(); };
}

// The left column runs from x 120 to 3495. Full-width controls are 3375 wide; paired ones are 1575
// wide and start at 120 and 1920, so the right one ends at 1920 + 1575 = 3495 too, clear of the
// map at 3600.
void StartWindow::design() {
    // Without a control box the form offers no close button of its own; cmdend is the control that
    // ends the program.
    caption("設定メニュー").move(0, 0, 11625, 8175).back_color(kGrey).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    lbltitle.move(120, 240, 3375, 1095).caption("地域気象観測\r\n10分値データ表示").alignment(ui::align::Center);
    lbltitle.back_color(0x00800000).fore_color(0x00FFFFFF).font(kPGothic, 15.75, true).word_wrap(true);
    Label3.move(120, 1560, 3375, 300).caption("現在のパス(ドライブ)名").alignment(ui::align::Center);
    Label3.back_color(0x00808000).fore_color(0x00FFFFFF).font(kPGothic, 11.25);
    lblpath.move(120, 1860, 3375, 795).alignment(ui::align::Center).border_style(1).back_color(0x00E0E0E0);
    lblpath.font(kPGothic, 12).word_wrap(true);
    Label4(0).move(120, 2760, 1575, 255).caption("年").alignment(ui::align::Center).back_color(0x00808000);
    Label4(0).fore_color(0x00FFFFFF).font(kPGothic, 9.75);
    Label4(1).move(1920, 2760, 1575, 255).caption("月").alignment(ui::align::Center).back_color(0x00808000);
    Label4(1).fore_color(0x00FFFFFF).font(kPGothic, 9.75);
    lstyear.move(120, 3015, 1575, 720).font(kPGothic, 11.25);
    lstmonth.move(1920, 3015, 1575, 720).font(kPGothic, 11.25);
    lblmsg.move(120, 4080, 3375, 1815).alignment(ui::align::Center).border_style(1).back_color(0x00FFFFFF);
    lblmsg.fore_color(0x00C00000).font(kPGothic, 14.25).word_wrap(true);
    Label6.move(120, 5880, 495, 240).caption("0%").font(kPGothic, 9);
    Label7.move(3000, 5880, 495, 240).caption("100%").font(kPGothic, 9);
    prgbar1.move(120, 6120, 3375, 255);
    cmdpath.move(120, 6600, 1575, 495).caption("パスの設定").font(kPGothic, 11.25);
    cmdstart.move(1920, 6600, 1575, 495).caption("処理開始").font(kPGothic, 11.25, true);
    cmdsetumei.move(120, 7200, 1575, 495).caption("解説").font(kPGothic, 11.25);
    cmdend.move(1920, 7200, 1575, 495).caption("全終了").font(kPGothic, 11.25);
    Label5.move(120, 7800, 3375, 255).caption("Ver 3.0A     2006/03/30").font(kPGothic, 9);
    // The map starts at x 3600, as designed: the station list stands over its upper left corner, inside it.
    map.design(3600, 240);
    lstchiten.move(3720, 480, 2895, 3480).font(kPGothic, 10);
}

// The splash stays up through the wait and the search, so message boxes from data_kensaku can
// appear while it is still shown.
void StartWindow::on_load() {
    prgbar1.max(31);
    center_on_screen();
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.form8.show();
    p_.form8.refresh();
    shared::timed_wait(app(), 3.0f, 20000);
    data_kensaku();
    // No area can be clicked before a month is chosen; lstmonth_Click makes the labels visible.
    map.clear_labels(true);
    // Asked first, so that a splash that is no longer loaded is not unloaded again.
    if (p_.form8.loaded())
        p_.form8.unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

// Changes text and size but not the background, which data_kensaku has to reset from light red
// itself.
void StartWindow::show_path(const std::string& dp) {
    lblpath.font_size(text::len(dp) > 4 ? 12 : 16).caption(" " + dp);
}

// For year "2006" and month "01" the name ends in rkn10\rknt2006.01; with "*" it becomes a pattern
// for all files of that year.
std::string StartWindow::rkn10_file(const std::string& year, const std::string& month) const {
    return net::data_subpath(p_.st.data_path, "rkn10\\rknt") + year + "." + month;
}

// Runs at start and after a path is saved. The lists are emptied before anything can fail, so an
// early return leaves no years or months of the former path behind.
void StartWindow::data_kensaku() {
    State& st = p_.st;
    lstyear.clear();
    lstmonth.clear();
    // An earlier search may have ended in light red.
    lblpath.back_color(0x00E0E0E0);
    const std::string settings = app().path() + "\\" + kSettingsFile;
    auto setting = shared::read_settings_file(settings);
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    auto no_data = [this] {
        lstchiten.visible(false);
        cmdstart.visible(false);
    };
    // No setting at all and a setting with an empty path are separate cases with separate texts;
    // this one also drops the path held from an earlier search.
    if (!setting) {
        st.data_path.clear();
        lblpath.back_color(kLightRed).font_size(12).caption("指定されたパス下に、データが見つかりませんでした。");
        no_data();
        return;
    }
    st.data_path = *setting;
    if (st.data_path.empty()) {
        lblpath.font_size(12).back_color(kLightRed).caption("パスが見当たりません。パスの設定を行ってください");
        return;
    }
    show_path(st.data_path);
    // A month file that is there but cannot be read (a folder in its place too) keeps its year in the list;
    // a data folder that may not be looked into is named once, not taken for a disc without data.
    platform::files::ListOptions every_entry;
    every_entry.folders = true;
    bool folder_told = false;
    // Both ends count: files for 1990 and 2010 are listed, files for 1989 or 2011 are passed over
    // even when they exist.
    for (int y = 1990; y <= 2010; ++y) {
        auto hits = platform::files::list_matching(rkn10_file(std::to_string(y), "*"), every_entry);
        if (hits && !hits->empty())
            lstyear.add_item(std::to_string(y));
        // A missing folder counts as no data and raises no box. Other errors would come back for
        // each of the 21 years, so the flag lets just the first one through.
        if (!hits && hits.error() != platform::files::FileError::path_not_found && !folder_told) {
            folder_told = true;
            app().msgbox("データのフォルダを読み込めませんでした。\r\n" +
                             shared::failed_folder_line(net::data_subpath(st.data_path, "rkn10\\")),
                         ui::mb::Exclamation);
        }
    }
    lblmsg.caption(lstyear.list_count() > 0 ? "年を選択してください" : "指定されたパス下に、データが見つかりませんでした。");
    // Hides the button directly, whether or not the caption above has changed.
    no_data();
}

void StartWindow::lstyear_Click() {
    State& st = p_.st;
    lstmonth.clear();
    st.sel_year = lstyear.list(lstyear.list_index());
    for (int m = 1; m <= 12; ++m) {
        // 1 becomes "01". This text is shown in the list, stored as sel_month and used as the
        // file's extension, so it must match the file names.
        std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
        // A month whose file is there but cannot be read is listed, so that choosing it names the file.
        const std::string f = rkn10_file(st.sel_year, mm);
        if (platform::files::file_exists(f) || platform::files::read_refusal(f).there)
            lstmonth.add_item(mm);
    }
    // The previous month's stations are no choice for the new year until a month is clicked.
    map.clear_labels(true);
    lstchiten.clear();
    lstchiten.visible(false);
    st.sel_chiten.clear();
    lblmsg.caption("月を選択してください");
}

// Loads the stations first and then reveals the areas, since an area click filters the list loaded
// here. An unreadable month file is reported, but the choice goes on.
void StartWindow::lstmonth_Click() {
    State& st = p_.st;
    map.clear_labels(false);
    app().mouse_pointer(ui::pointer::Hourglass);
    st.sel_month = lstmonth.list(lstmonth.list_index());
    lstchiten.clear();
    bool monthly = false;
    if (lstyear.list_count() > 0)
        monthly = platform::files::file_exists(net::index_path(st.data_path, st.sel_year + st.sel_month));
    // From 2000 on the monthly index is used even if it is missing; an earlier year uses it only
    // if the file exists. So 2006 takes the first route, and 1998 without a monthly index takes
    // the yearly one.
    if (text::val(st.sel_year) >= 2000 || monthly)
        kansokujo_2000();
    else
        kansokujo_1999();
    lblmsg.caption("地図から府県を選択してください");
    map.clear_labels(false);
    if (const std::string f = rkn10_file(st.sel_year, st.sel_month);
        !platform::files::read_refusal(f).readable())
        app().msgbox(shared::unreadable_text("ファイル", {f}), ui::mb::Exclamation);
    // Not every code in the range need have a label; find gives null for those without one.
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

namespace {
void warn_limit(ui::App& app) {
    app.msgbox("観測所の一覧が " + std::to_string(kMaxStations) + " 地点を超えています。最初の " +
                   std::to_string(kMaxStations) + " 地点を表示します。",
               ui::mb::Exclamation);
}
} // namespace

// Fills chiten_list from the index of the month, which is looked up by year and month joined, such
// as "200601".
void StartWindow::kansokujo_2000() {
    State& st = p_.st;
    lstchiten.clear();
    // A missing index leaves no list, never another month's stations.
    chiten_list.clear();
    if (lstyear.list_count() == 0)
        return;
    const std::string index_file = net::index_path(st.data_path, st.sel_year + st.sel_month);
    auto bytes = net::read_bytes(index_file);
    if (!bytes) {
        // No index for the month leaves the list empty without a word; one that cannot be read is named.
        if (platform::files::read_refusal(index_file).there)
            app().msgbox(shared::unreadable_text("観測所一覧のファイル", {index_file}), ui::mb::Exclamation);
        return;
    }
    auto index = net::parse_station_index(*bytes, kMaxStations);
    for (const auto& e : index.entries) {
        // The kind in the index decides the suffix: 10000 turns 44136 into "44136 練馬(雨のみ)", 1 adds
        // the snow mark, and other kinds such as 11110 get none. cmdstart_Click relies on the
        // bracket to cut the suffix off again.
        std::string suffix = e.kind == 1 ? "(積雪)" : e.kind == 10000 ? "(雨のみ)" : "";
        char num[16];
        // Padding to five digits keeps the area code in the first two characters: 1101 would
        // become "01101" and belong to area 1.
        std::snprintf(num, sizeof num, "%05ld", e.chiten_no);
        chiten_list.push_back(std::string(num) + " " + e.name + suffix);
    }
    // The warning comes after the list is filled, so the stations within the limit remain usable.
    if (index.truncated)
        warn_limit(app());
}

// Joins two files of the yearly folder, idx for the stations and sidx for the snow stations. A
// station in both appears twice, as "44201 小河内" and "44201 小河内(積雪)". Without the idx file the list
// stays empty and sidx is not read.
void StartWindow::kansokujo_1999() {
    State& st = p_.st;
    if (lstyear.list_index() < 0 || lstmonth.list_index() < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    const std::string folder = net::data_subpath(st.data_path, "vovezo\\") + st.sel_year + "\\stnidx\\idx\\";
    chiten_list.clear();
    lstchiten.clear();
    auto all = net::read_bytes(folder + "idx" + st.sel_year + "." + st.sel_month);
    if (all) {
        for (const auto& e : parse_yearly_index(*all, kMaxStations))
            chiten_list.push_back(e.number + " " + e.name);
        if (auto snow = net::read_bytes(folder + "sidx" + st.sel_year + "." + st.sel_month)) {
            for (const auto& e : parse_yearly_index(*snow, kMaxStations)) {
                // Checked before adding, because the ordinary stations may already have used up
                // the limit.
                if (chiten_list.size() >= kMaxStations) {
                    warn_limit(app());
                    break;
                }
                chiten_list.push_back(e.number + " " + e.name + "(積雪)");
                // The entry for 69915 is still added; whatever follows it in the snow index is
                // ignored.
                if (e.number == "69915")
                    break;
            }
        }
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

// Shows the stations of one area. The list becomes visible even if none match, and clearing it
// drops the former selection, so a station has to be clicked again.
void StartWindow::Label1_Click(int code) {
    State& st = p_.st;
    lstchiten.visible(true);
    st.area_title = net::area_title(code);
    map.highlight(code);
    lstchiten.clear();
    lstchiten.font_size(10);
    // The first two characters are the area: "44132 東京" gives 44 and is listed for code 44.
    for (const auto& e : chiten_list)
        if (text::val_integer<int>(text::left(e, 2)) == code)
            lstchiten.add_item(e);
    cmdstart.visible(false);
    lblmsg.caption("地点を選択してください");
}

void StartWindow::station_chosen() {
    lblmsg.caption("処理を開始できます");
    // Has to follow the caption: the change of lblmsg runs the handler that hides this button.
    cmdstart.visible(true);
}

// Blanking the message hides the start button through on_change. It comes back only when the
// station list is still visible with an entry selected.
void StartWindow::data_closed() {
    lblmsg.caption("");
    // The station stays chosen after the data window closes: the menu is ready to start again, not waiting
    // for a station click that the user has already made.
    if (lstchiten.visible() && lstchiten.list_index() >= 0)
        station_chosen();
}

void StartWindow::cmdstart_Click() {
    State& st = p_.st;
    int i = lstchiten.list_index();
    if (i < 0)
        return;
    std::string entry = lstchiten.list(i);
    // instr counts from 1 and gives 0 for no bracket, so paren - 1 is the length of the part
    // before it. "44201 小河内" and "44201 小河内(積雪)" both end up as "44201 小河内". A bracket past
    // position 30 is left alone.
    std::size_t paren = text::instr(entry, "(");
    st.sel_chiten = paren > 0 && paren <= 30 ? text::left(entry, paren - 1) : entry;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form2.file_read();
    // Must follow file_read, which sets read_path. The result is used both when the station has no
    // data and when it has.
    const std::string damage = fineview::month_file_damage(
        p_.Form2.read_path, text::val_integer<int>(st.sel_year), text::val_integer<int>(st.sel_month));
    if (p_.Form2.month.matigai == 1) {
        // A month file that cannot be read, or has gone since the months were listed, is named with the
        // reason: it is not a month without observations. So is one that reads but is no month file.
        std::string text = "観測データがありません";
        // A file that has gone adds just its line with the reason; one that is there but
        // unreadable gets the sentence saying so as well. A readable but damaged file adds its
        // damage, and otherwise the station is simply not in the file and the plain sentence
        // stands alone.
        if (const auto e = p_.Form2.month.read_error; e != platform::files::FileError::none)
            text += "\r" + (shared::absent(p_.Form2.read_path, e)
                                ? shared::unreadable_file_line(p_.Form2.read_path)
                                : shared::unreadable_text("ファイル", {p_.Form2.read_path}));
        else if (!damage.empty())
            text += "\r" + shared::damaged_file_line(p_.Form2.read_path, damage);
        app().msgbox(text, ui::mb::Exclamation);
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    // The station's days were read whole from a damaged file: they are shown, and the user learns why
    // another station or month of it may be missing.
    if (!damage.empty())
        app().msgbox("データファイルが壊れています。読み込めた値を表示します。\r" +
                         shared::damaged_file_line(p_.Form2.read_path, damage),
                     ui::mb::Exclamation);
    // The raw items must be converted before the table is built and filled; the windows are shown
    // last, with the day already in place.
    p_.Form2.data_henkan();
    p_.Form2.hyo_sakusei();
    p_.Form2.data_hyouji();
    app().mouse_pointer(ui::pointer::Arrow);
    p_.MDIForm1.show();
    p_.Form2.show();
}

// Passing *this is possible because the forms store the reference and path_options only captures
// it; the forms named there are used once construction is over.
Fineview::Fineview(ui::App& a)
    : app(a), form8(a, splash_design()), form5(a, commentary_design()), Form11(a, path_options(*this)),
      Form1(a, *this), MDIForm1(a), Form2(a, *this), Form3(a, *this), Form4(a, *this) {
    // Done in the body, when the frame and its child both exist.
    Form2.make_mdi_child(MDIForm1);
}

// Showing the form leads to its on_load, where the splash and the search for years take place.
void Fineview::start() {
    Form1.show();
}

} // namespace fineview

// Registers a factory, not an object: a new Fineview with its own State is made for the App passed
// in when the program is started.
void register_fineview() {
    platform::ui::register_program({"fineview", fineview::kTitle,
                                    [](platform::ui::App& a) { return std::make_unique<fineview::Fineview>(a); },
                                    APP_FILES_DIR});
}
