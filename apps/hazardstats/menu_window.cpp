/*
 * Runs the menu window, where the user picks years, a kind of count and the regions, and starts
 * the run. on_load calls data_kenshaku, which takes the data path from the settings file and lists
 * the years found in the search table. The click handlers then pass the choice on through the
 * shared State, and the controls open up in order: first year, last year, then kind and region.
 * cmdstart_Click reads the option buttons and map marks again, fills the counts through count_run
 * or damage_run, and shows Form2. State and the map's marks are separate, so choice_from_marks has
 * to carry the marks over before a regional run.
 */
#include "apps/hazardstats/program.h"

#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/hazard/search_table.h"

#include <algorithm>

namespace hazardstats {

namespace ui = platform::ui;
namespace text = platform::text;
namespace hz = shared::hazard;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// The colours of the classic palette that the menu's messages use.
constexpr ui::Color kRed = 0x00000080, kBlack = 0x00000000, kLightRed = 0x000000FF,
                    kLightMagenta = 0x00FF00FF, kYellow = 0x0000FFFF, kWhite = 0x00FFFFFF;
constexpr const char* kDamageWarning =
    "被害データの読み取りは、バイトオーダーの入れ替え等の作業に時間を要するため、"
    "全国分１年につき３分以上かかる年があります。";
// The limit is written out in this text and in the one Label1_Click shows, so neither follows a
// change of kMaxChosenAreas.
constexpr const char* kChooseUpTo = "１４都府県・支庁まで選択できます";
constexpr const char* kSearchFailed =
    "　データのファイルが無いか、ドライブの準備ができていません。\r\n　パスを設定し直してください。";
constexpr const char* kNotFound = "にファイルが見つかりません。パスを設定し直して下さい。";

// The search table not found, or found but not read: a table that is there but cannot be read is named with
// its reason under the search's own words, not taken for a missing one.
std::string table_failure(const std::string& path, platform::files::FileError e, std::uint64_t length) {
    // The length is used only by the two texts that speak of a file that exists; for a missing
    // file the callers pass 0.
    if (e == platform::files::FileError::too_large)
        return hz::search_table_too_large_text(path, length);
    if (shared::absent(path, e))
        return path + kNotFound;
    return std::string(kSearchFailed) + "\r\n" + hz::search_table_failure_text("ファイル", path, e, length);
}

// An option set on or off without its click handler.
void set_quiet(ui::OptionButton& o, bool on) {
    // The handler is taken out before the value changes and put back after, so the change leaves
    // State, the messages and the other controls as they are.
    auto h = std::move(o.on_click);
    o.value(on);
    o.on_click = std::move(h);
}

// Nothing is put between the root and the folder name, so a root that isn't empty has to end in a
// backslash. The year scan and the count both take the path from here and so read the same table.
std::string table_path(const State& st) {
    return st.root() + "sgdata\\" + hz::kSearchTableFile;
}
} // namespace

// The handlers hold a plain pointer to this window, so it must stay at its address while its
// controls can fire. Option1 and Option2 share one handler, which gets the kind as 1 or 2.
MenuWindow::MenuWindow(ui::App& app, Hazardstats& p) : Form(app, "FrmEdit"), p_(p) {
    lststartyear.on_click = [this] { lststartyear_Click(); };
    lstendyear.on_click = [this] { lstendyear_Click(); };
    Option1.on_click = [this] { Option1_Click(1); };
    Option2.on_click = [this] { Option1_Click(2); };
    Option3.on_click = [this] { Option3_Click(); };
    Option4.on_click = [this] { Option4_Click(); };
    Option5.on_click = [this] { Option5_Click(); };
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    cmdclear.on_click = [this] { cmdclear_Click(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdpath.on_click = [this] { p_.Form12.show(); };
    cmdzivirur.on_click = [this] { p_.Form4.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定・選択メニュー").move(0, 0, 11400, 8880).back_color(0x00C0C0C0).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).font(kPGothic, 11.25);
    lbltitle.move(120, 120, 3480, 735).caption("気象災害の\r\n件数・被害の集計").alignment(ui::align::Center);
    lbltitle.back_color(0x00404040).fore_color(kWhite).font(kPGothic, 14.25, true);
    lbldrive.move(120, 960, 3480, 255).caption("現在のパス").alignment(ui::align::Center);
    lbldrive.back_color(0x00008000).fore_color(kWhite);
    lblpath.move(120, 1215, 3480, 615).back_color(0x00008000).fore_color(kWhite).word_wrap(true);
    cmdpath.move(120, 1920, 3480, 375).caption("パスの設定");
    lblstartyear.move(120, 2400, 1680, 255).caption("開始年").alignment(ui::align::Center);
    lblstartyear.back_color(0x00800000).fore_color(kWhite);
    lststartyear.move(120, 2655, 1680, 1695);
    lblendyear.move(1920, 2400, 1680, 255).caption("終了年").alignment(ui::align::Center);
    lblendyear.back_color(0x00800000).fore_color(kWhite);
    lstendyear.move(1920, 2655, 1680, 1695);
    Frame1.move(120, 4440, 3480, 1455).caption("集計項目");
    // Kind and region sit in two frames because they are chosen independently: Option3 and Option4
    // can both be on, which Option4_Click tests for.
    Option1.in(Frame1).move(120, 300, 3240, 300).caption("異常気象件数");
    Option2.in(Frame1).move(120, 630, 3240, 300).caption("気象災害件数");
    Option3.in(Frame1).move(120, 960, 3240, 375).caption("被害　　　　　　（人・棟など）数");
    // Set quietly, because the handler would write to State and the message label while the window
    // is still being laid out.
    set_quiet(Option1, true);
    Frame2.move(120, 6000, 3480, 735).caption("表示地域");
    Option4.in(Frame2).move(120, 300, 1200, 300).caption("全国");
    Option5.in(Frame2).move(1440, 300, 1920, 300).caption("都府県支庁別");
    set_quiet(Option4, true);
    cmdstart.move(120, 6840, 1680, 615).caption("表示開始").back_color(0x00FFC0C0).style(1);
    cmdclear.move(1920, 6840, 1680, 615).caption("府県選択クリア");
    prgbar1.move(120, 7560, 3480, 195);
    prgbar2.move(120, 7800, 3480, 195);
    cmdzivirur.move(120, 8100, 1680, 495).caption("プログラムの解説");
    cmdend.move(1920, 8100, 1680, 495).caption("プログラム全終了");
    map.design(3840, 120);
    Shape1.move(3840, 7980, 7335, 735).fill_style(0).fill_color(kBlack).back_color(kBlack);
    lblmsg.move(3960, 8040, 7095, 615).back_style(0).fore_color(kWhite).font(kPGothic, 12).word_wrap(true);
}

// The size is set on each call, so a size given for one message does not carry over to the next.
// Calls without a size take the declared default.
void MenuWindow::message(const std::string& t, ui::Color color, double size) {
    lblmsg.fore_color(color).font_size(size).caption(t);
}

void MenuWindow::show_path(const std::string& path) {
    // Longer paths get a smaller font: length 15 still gives size 17, 16 to 30 give 13, and from
    // 31 on it is 11.
    const int n = text::len(path);
    lblpath.font_size(n <= 15 ? 17 : n <= 30 ? 13 : 11).caption(path);
}

// Form1 is shown and refreshed before data_kenshaku, since that call reads the whole search table
// before it returns. The code table is loaded only afterwards, so a failed search does not keep
// the areas from being set up.
void MenuWindow::on_load() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form1.show();
    p_.Form1.refresh();
    data_kenshaku();
    if (p_.Form1.loaded())
        p_.Form1.unload();
    center_on_screen();
    refresh();
    app().mouse_pointer(ui::pointer::Arrow);

    st.area_present.fill(0);
    const std::string table = app().path() + "\\" + kCodeTableFile;
    // A table that is absent and one that load_code_table rejects both leave this empty and lead
    // to the same message.
    auto codes = platform::files::file_exists(table) ? load_code_table(table) : std::nullopt;
    if (!codes) {
        app().msgbox(table +
                     "が見つからないのでプログラムを終了します。ＣＤＲＯＭからインストールしてください。");
        app().end();
    }
    const AreaRows& a = codes->areas;
    // Only the area columns are kept in State. The items depend on the kind chosen later, so
    // cmdstart_Click loads the table again for them.
    st.area_present = a.present;
    st.area_station_no = a.station_no;
    st.area_folder_no = a.folder_no;
    st.area_name = a.name;
    if (a.over)
        app().msgbox("コード表(" + std::string(kCodeTableFile) + ")の地域が " +
                         std::to_string(kMaxTableAreas) + " を超えています。最初の " +
                         std::to_string(kMaxTableAreas) + " 地域を使います。",
                     ui::mb::Exclamation, "注意");

    lstendyear.enabled(true);
    // The frames stay hidden and the start button off until lstendyear_Click, so a run cannot
    // begin before a year range has been chosen.
    Frame1.visible(false);
    Frame2.visible(false);
    cmdstart.enabled(false);
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option4, &Option5})
        o->visible(true);
    // Nationwide is the starting region. It is set quietly because the loop below does the
    // selecting that its handler would do.
    set_quiet(Option4, true);
    set_quiet(Option5, false);
    map.Image1.visible(true);
    cmdclear.visible(false);
    map.show_lines(false);
    for (int c = kFirstArea; c <= kLastArea; ++c) {
        // For a nationwide run every present area is selected, yet none is marked: marks stand
        // only for a choice by region. A code may have no label on the map, hence the test of the
        // pointer.
        st.area_selected[c] = st.area_present[c] ? 1 : 0;
        map.mark(c, false);
        if (ui::Label* l = map.Label1.find(c))
            l->visible(false);
    }
}

// Fills the list of first years from the search table. Flags and list are emptied before the first
// check that can fail, so a failed search leaves no years from an earlier one to choose from.
void MenuWindow::data_kenshaku() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    message("ファイル検索中", kWhite);
    const std::string settings = app().path() + "\\" + kSettingsFile;
    auto setting = shared::read_settings_file(settings);
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    std::string field = setting.value_or("");
    // The stored path gets a closing backslash so that names can be appended: "D:\data" becomes
    // "D:\data\". An empty setting stays empty, and the label shows the text as it was read.
    st.data_path = field.empty() || field.back() == '\\' ? field : field + "\\";
    show_path(field);
    refresh();
    // The clock's year bounds the list filled at the end. Clamping keeps it inside the range of
    // years handled here even when the clock is set wrong.
    const int this_year = std::clamp(app().now().year, kFirstYear, kLastYear);
    st.year_present.fill(0);
    lststartyear.clear();
    // Shows the failure and gives the pointer back, but does not leave data_kenshaku; each caller
    // has to return after it.
    auto fail = [this](const std::string& t) {
        Shape1.fill_color(kRed).back_color(kRed);
        message(t, kWhite);
        app().mouse_pointer(ui::pointer::Arrow);
    };
    // Only a setting that could not be read stops here. One that was read but is empty goes on to
    // the search table.
    if (!setting) {
        fail("設定ファイル(" + std::string(kSettingsFile) + ")が読めません。パスを設定して下さい。");
        return;
    }
    const std::string path = table_path(st);
    if (!platform::files::file_exists(path)) {
        fail(table_failure(path, platform::files::FileError::file_not_found, 0));
        return;
    }
    // Takes away the red that an earlier failure may have left on the message strip.
    Shape1.fill_color(kBlack).back_color(kBlack);
    message("開始年と終了年を選択してください", kWhite);
    // The whole table is read and closed before any entry is looked at. Bytes after its last whole entry form
    // no entry.
    std::vector<hz::RecordHeader> entries;
    std::uint64_t length = 0;
    if (auto e = hz::read_search_table(path, entries, length); e != platform::files::FileError::none) {
        fail(table_failure(path, e, length));
        return;
    }
    // An entry of a year no disc holds, or of an area no table holds, is no entry of a search table: a few
    // are passed over and the file named, a table mostly of them (bytes of no format) is refused.
    int counted = 0;
    std::size_t foreign = 0;
    for (const auto& e : entries) {
        const int w3 = e.word(3);
        if (hz::foreign_entry(e)) {
            ++foreign;
            continue;
        }
        // These entries are passed over silently and do not count as foreign. What goes on to
        // year_of_word is 0 to 15, 71 to 99, and 1971 upwards: 70 and 1970 are dropped, 71 and
        // 1971 are kept.
        if (e.word(1) == 0 || (w3 >= 16 && w3 <= 70) || (w3 >= 100 && w3 <= 1970) || w3 < 0)
            continue;
        const int year = year_of_word(w3);
        // Has to come before the flag is set, as the year is used as an index into year_present.
        if (year > kLastYear) {
            ++foreign;
            continue;
        }
        st.year_present[year] = 1;
        // Counts entries, not years: three entries of 1995 and two of 1996 set two flags but count
        // five. cmdstart_Click sizes the progress bar from it, here 5 + 5 = 10.
        ++counted;
    }
    if (hz::no_search_table(foreign, entries.size())) {
        // The loop has already set flags from the entries that looked right, so they are wiped
        // when the table as a whole is refused.
        st.year_present.fill(0);
        fail(std::string(kSearchFailed) + "\r\n" + shared::bad_file_line(path));
        return;
    }
    if (foreign != 0)
        app().msgbox(hz::foreign_entries_text(path, foreign), ui::mb::Exclamation, "注意");
    st.table_entry_count = counted;
    bool early = false;
    // One year from 1971 to 1989 in the table is enough to leave out the note about those years.
    for (int y = 1971; y <= 1989; ++y)
        early = early || st.year_present[y];
    message(
        early ? "開始と終了年を選択してください。"
              : "開始と終了年を選択してください。\r\n1971年～1989年のデータは、以前に刊行された版のディスクに"
                "収められています。",
        kWhite);
    // Years go in ascending order and only if the table has them; a year later than the clock's is
    // not offered even when its flag is set.
    for (int y = kFirstYear; y <= this_year; ++y)
        if (st.year_present[y])
            lststartyear.add_item(std::to_string(y));
    app().mouse_pointer(ui::pointer::Arrow);
}

// Rebuilds the list of last years from the chosen first year and hides the frames, so the last
// year has to be clicked again before kind and region can be reached. Without a selection the
// last-year list is just left empty.
void MenuWindow::lststartyear_Click() {
    State& st = p_.st;
    const int i = lststartyear.list_index();
    lstendyear.clear();
    if (i >= 0) {
        st.sel_start_year = text::val_integer<int>(lststartyear.list(i));
        // The start button keeps its state, so the range kept for it must not run backwards: a last year
        // earlier than the new first one becomes the first.
        st.sel_end_year = std::max(st.sel_end_year, st.sel_start_year);
        lstendyear.enabled(true);
        // Taking the items from the first list means that a last year, too, is one with data: from
        // 1990, 1991 and 1993, a click on 1991 offers 1991 and 1993.
        for (int k = 0; k < lststartyear.list_count(); ++k)
            if (text::val_integer<int>(lststartyear.list(k)) >= st.sel_start_year)
                lstendyear.add_item(lststartyear.list(k));
    }
    Frame1.visible(false);
    Frame2.visible(false);
}

// Completes the year range and opens the next step. An index below 0 means nothing is selected,
// and the range is then kept.
void MenuWindow::lstendyear_Click() {
    const int i = lstendyear.list_index();
    if (i < 0)
        return;
    p_.st.sel_end_year = text::val_integer<int>(lstendyear.list(i));
    Frame1.visible(true);
    Frame2.visible(true);
    cmdstart.enabled(true);
}

// Kinds 1 and 2 begin with nationwide. If Option4 was off, it is set with its handler in place, so
// Option4_Click selects all present areas again; if it was on, that selection is already there.
void MenuWindow::Option1_Click(int kind) {
    p_.st.hazard_kind = kind;
    const bool was = Option4.value() != 0;
    if (!was)
        Option4.value(true);
    set_quiet(Option5, false);
    message("", kWhite);
    cmdclear.visible(false);
    cmdstart.enabled(true);
}

// Clears both region options and turns the start button off, so the region has to be picked anew
// for this kind; Option4_Click and Option5_Click turn the button back on. Option4 is read before
// it is cleared, as the warning is for a nationwide run.
void MenuWindow::Option3_Click() {
    p_.st.hazard_kind = 3;
    if (Option4.value())
        message(kDamageWarning, kLightMagenta);
    else
        message("", kWhite);
    set_quiet(Option4, false);
    set_quiet(Option5, false);
    cmdclear.visible(false);
    cmdstart.enabled(false);
}

// Goes back to all present areas, dropping the marks and hiding the labels of a regional choice.
// The warning about reading time returns only if kind 3 is on as well.
void MenuWindow::Option4_Click() {
    State& st = p_.st;
    map.show_lines(false);
    message("", kWhite);
    if (Option3.value() && Option4.value())
        message(kDamageWarning, kLightMagenta);
    cmdstart.enabled(true);
    cmdclear.visible(false);
    for (int c = kFirstArea; c <= kLastArea; ++c) {
        st.area_selected[c] = st.area_present[c] ? 1 : 0;
        if (ui::Label* l = map.Label1.find(c)) {
            l->visible(false);
            map.mark(c, false);
        }
    }
}

// Starts a regional choice with no marks and shows labels only for present areas. The selection in
// State is not touched yet: choice_from_marks replaces it at the next click on a label or at the
// start.
void MenuWindow::Option5_Click() {
    map.show_lines(true);
    message(kChooseUpTo, kYellow, 12);
    cmdstart.enabled(true);
    cmdclear.visible(true);
    for (int c = kFirstArea; c <= kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c); l && p_.st.area_present[c]) {
            map.mark(c, false);
            l->visible(true);
        }
}

// Makes the marks the selection and returns how many areas were taken. Areas go in by ascending
// code from slot 1, so two marked areas fill slots 1 and 2 and slot 0 is not written. Slots past
// sel_area_count may hold older codes and must not be read.
int MenuWindow::choice_from_marks() {
    State& st = p_.st;
    int n = 0;
    for (int c = kFirstArea; c <= kLastArea; ++c) {
        if (st.area_present[c] && map.marked(c) && n < kMaxChosenAreas) {
            ++n;
            st.area_selected[c] = 1;
            st.sel_area_list[static_cast<std::size_t>(n)] = c;
        } else {
            st.area_selected[c] = 0;
        }
    }
    st.sel_area_count = n;
    return n;
}

void MenuWindow::Label1_Click(int code) {
    const bool was = map.marked(code);
    int marked = 0;
    for (int c = kFirstArea; c <= kLastArea; ++c)
        marked += p_.st.area_present[c] && map.marked(c) ? 1 : 0;
    // The limit stops only a new mark; at fourteen a marked area can still be clicked off.
    if (!was && marked >= kMaxChosenAreas) {
        // The fifteenth is not taken: the fourteen before it stay the choice.
        choice_from_marks();
        message("最大１４都府県・支庁までしか選択できません。\r\n今の選択は無効にします。", kLightRed);
        return;
    }
    map.mark(code, !was);
    // The rest is worked out after the mark has changed: a fourth area marked gives 14 - 4 = 10
    // still to choose.
    const int n = choice_from_marks();
    message("あと " + std::to_string(kMaxChosenAreas - n) + " 都府県・支庁選択できます", kWhite);
}

// Clears only the marks. The selection in State follows when choice_from_marks next runs.
void MenuWindow::cmdclear_Click() {
    for (int c = kFirstArea; c <= kLastArea; ++c)
        map.mark(c, false);
    message(kChooseUpTo, kYellow, 12);
}

// Takes the choice, loads the item names, runs the count and opens Form2. Warnings are gathered in
// a text and shown after the run, while a failure ends it before Form2 appears.
void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    // Read from the buttons because set_quiet changes them without running the handlers that keep
    // State in step.
    st.hazard_kind = Option1.value() ? 1 : Option2.value() ? 2 : 3;
    st.nation_mode = Option4.value() ? 1 : 0;
    // The map's marks are the choice, whatever clicks came before.
    if (st.nation_mode == 0 && choice_from_marks() == 0) {
        app().msgbox("地域を選択してください。", ui::mb::Exclamation, "注意");
        return;
    }
    cmdstart.enabled(false);
    app().mouse_pointer(ui::pointer::Hourglass);
    prgbar1.max(st.table_entry_count + 5);
    // For the paths that fail after the button was turned off. An empty regional choice returns
    // earlier and needs none of this.
    auto restore = [this] {
        prgbar1.value(0);
        prgbar2.value(0);
        cmdstart.enabled(true);
        app().mouse_pointer(ui::pointer::Arrow);
    };
    auto codes = load_code_table(app().path() + "\\" + kCodeTableFile);
    if (!codes) {
        restore();
        app().msgbox(app().path() + "\\" + kCodeTableFile + "が読めません。", ui::mb::Exclamation, "注意");
        return;
    }
    // Names, units and used flags belong to the kind, so hazard_kind has to be settled before this
    // call.
    Items items = kind_items(*codes, st.hazard_kind);
    st.item_name = items.name;
    st.item_unit = items.unit;
    st.item_used = items.used;
    std::string outside;
    // damage_run reports only through the warning, whereas count_run can also return a failure,
    // which stops the run here.
    if (st.hazard_kind == 3) {
        damage_run(outside);
    } else if (std::string failure = count_run(outside); !failure.empty()) {
        restore();
        app().msgbox(failure, ui::mb::Exclamation, "注意");
        return;
    }
    prgbar1.value(0);
    prgbar2.value(0);
    if (items.over)
        app().msgbox("コード表(" + std::string(kCodeTableFile) +
                         ")の項目が表に収まりきらないため、収まる項目だけを表示します。",
                     ui::mb::Exclamation, "注意");
    if (!outside.empty())
        app().msgbox(outside, ui::mb::Exclamation, "注意");
    p_.Form2.show();
    app().mouse_pointer(ui::pointer::Arrow);
}

// Returns an empty text on success and the reason on failure; the warning is filled only when
// entries fall in outside months. The table is read anew, so one that has gone missing since the
// years were listed is reported here.
std::string MenuWindow::count_run(std::string& warning) {
    State& st = p_.st;
    const std::string path = table_path(st);
    std::vector<hz::RecordHeader> entries;
    std::uint64_t length = 0;
    if (!platform::files::file_exists(path))
        return table_failure(path, platform::files::FileError::file_not_found, 0);
    if (auto e = hz::read_search_table(path, entries, length); e != platform::files::FileError::none)
        return table_failure(path, e, length);
    // The bar was sized from the entries counted in data_kenshaku, but count_entries gets the
    // passed-over ones too, so a step is held at this maximum.
    const int max = prgbar1.max();
    OutsideMonths outside = count_entries(entries, st.hazard_kind, st.sel_start_year, st.sel_end_year,
                                          *st.hazard_counts, [&](int n) { prgbar1.value(std::min(n, max)); });
    if (outside.count)
        warning = outside_months_warning(path, outside);
    return {};
}

void MenuWindow::damage_run(std::string& warning) {
    State& st = p_.st;
    int areas = 0;
    for (int a = kFirstArea; a <= kLastArea; ++a)
        areas += st.area_selected[a] ? 1 : 0;
    // The first bar now runs over areas instead of entries, the second over years: 1995 to 1997
    // gives 3. Both maxima are at least 1, so neither bar gets an empty range.
    prgbar1.max(std::max(areas, 1));
    prgbar2.max(std::max(st.sel_end_year - st.sel_start_year + 1, 1));
    const DamageAreas chosen{st.area_selected, st.area_folder_no, st.area_station_no};
    warning = sum_damage(st.root(), st.sel_start_year, st.sel_end_year, chosen, *st.hazard_counts,
                         [&](int area_step, int year_step) {
                             prgbar1.value(std::min(area_step, prgbar1.max()));
                             prgbar2.value(std::min(year_step, prgbar2.max()));
                         });
}

} // namespace hazardstats
