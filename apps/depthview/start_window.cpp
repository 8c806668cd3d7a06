/*
 * Drives the start screen, from finding the seasons on disk to filling the depth table. Loading
 * reads the data path from the settings file and searches its folders, and each season found
 * becomes an entry of the year list. Clicking a season picks its file and shows the areas that
 * have lines in it; clicking an area reveals the start button, which takes the first month with
 * data. The choices are kept in the shared State, which the table windows read as well, so season,
 * area and month have to be settled before a table is built.
 */
#include "apps/depthview/program.h"

#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

namespace depthview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace net = shared::network;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kNoData = "CD-ROMに委託積雪のデータが見当たりません";
} // namespace

StartWindow::StartWindow(ui::App& app, Depthview& p) : Form(app, "Form1"), p_(p) {
    lstyear.on_click = [this] { lstyear_Click(); };
    map.Label1.on_click = [this](int code) { lblfuken_Click(code); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdpath.on_click = [this] { p_.Form12.show_modal(); };
    cmdzivirur.on_click = [this] { p_.Form7.show_file(kCommentaryFile); };
    cmdend.on_click = [this] {
        // on_load shows Form8 and does not unload it, so it may still be up when the program is
        // ended from here.
        if (p_.Form8.loaded())
            p_.Form8.unload();
        this->app().end();
    };
}

void StartWindow::design() {
    caption("選択メニュー").move(0, 0, 11640, 8280).back_color(0x00C0C0C0).control_box(false);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).font(kPGothic, 11.25);
    Label1.move(240, 240, 2655, 855).caption("委託積雪観測\r\n積雪の深さ").alignment(ui::align::Center);
    Label1.back_color(0x00404040).fore_color(0x00FFFFFF).font(kPGothic, 18).word_wrap(true);
    Label6.move(240, 1440, 2655, 255).caption("現在のパス設定").alignment(ui::align::Center);
    Label6.back_color(0x00800000).fore_color(0x00FFFFFF).font(kPGothic, 11.25);
    lblpath.move(240, 1680, 2655, 735)
        .back_color(0x00FFFFFF)
        .border_style(1)
        .word_wrap(true)
        .font(kPGothic, 12);
    cmdpath.move(240, 2520, 2655, 375).caption("パス(ドライプ)の設定").back_color(0x0080FFFF).style(1);
    Label2.move(240, 3120, 2655, 255).caption("期間の選択").alignment(ui::align::Center);
    Label2.back_color(0x00800000).fore_color(0x00FFFFFF).font(kPGothic, 11.25);
    lstyear.move(240, 3360, 2655, 1635).font(kPGothic, 11.25);
    Label5.move(240, 5280, 495, 240).caption("0%").back_style(0).font(kPGothic, 9);
    Label8.move(2400, 5280, 495, 240).caption("100%").back_style(0).font(kPGothic, 9);
    prgbar1.move(240, 5520, 2655, 255);
    cmdzivirur.move(240, 6360, 1215, 495).caption("説明").back_color(0x00C0FFC0).style(1);
    cmdend.move(240, 6960, 1215, 495).caption("終了").back_color(0x00C0E0FF).style(1);
    cmdstart.move(1680, 6360, 1215, 1095).caption("表示開始").back_color(0x00FFC0C0).style(1);
    Label7.move(240, 7800, 2655, 255).caption("Ver 1.4A").alignment(ui::align::Center);
    Label7.back_color(0x00404040).fore_color(0x00FFFFFF).font(kPGothic, 9);
    map.design_stretched(3120, 240, 8355, 7755);
    map.show_lines(false);
    // find gives null for a code without a label, so the range may have gaps.
    for (int c = net::kFirstArea; c <= net::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->font("ＭＳ ゴシック", 9.75);
    lblmsg.move(3720, 2280, 3855, 855)
        .back_style(0)
        .fore_color(0x0000FFFF)
        .font(kPGothic, 18)
        .word_wrap(true);
}

void StartWindow::on_load() {
    app().mouse_pointer(ui::pointer::Hourglass);
    center_on_screen();
    p_.Form8.show();
    p_.form10.show();
    p_.form10.refresh();
    shared::timed_wait(app(), 2.0f, 20000);
    // The settings file lies beside the program. A file without a usable value leaves the path
    // empty, and the empty path selects the branch below that asks for one.
    const std::string settings = app().path() + "\\" + kSettingsFile;
    p_.st.data_path = shared::read_settings_file(settings).value_or("");
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    const std::string failure = shared::settings_failure_text(settings);
    if (!failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    map.clear_labels(true);
    if (!p_.st.data_path.empty()) {
        show_path(lblpath, 17);
        // The start button stays hidden until an area is clicked, because cmdstart_Click needs an
        // area code.
        cmdstart.visible(false);
        lblmsg.visible(false);
        data_kensaku();
    } else {
        cmdstart.visible(false);
        lblpath.font_size(10).fore_color(0x000000FF);
        // A file that is there but cannot be read is neither missing nor empty: the label gives its reason.
        const std::string reason = failure.empty() ? std::string() : shared::unreadable_reason(settings);
        lblpath.caption(reason.empty()
                            ? "ファイル(dpv_zurude.txt)が無いか、中身がありませでした。パスを設定してください。"
                            : "ファイル(dpv_zurude.txt)を読み込めません（" + reason + "）。パスを設定してください。");
    }
    // form10 stays up through the search, which runs inside this method, and is taken down
    // whichever branch was used.
    if (p_.form10.loaded())
        p_.form10.unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

// A path of up to four characters gets the caller's larger size, a longer one 12 points so that it
// can wrap in the label. From on_load, "D:\" has 3 characters and is shown at 17.
void StartWindow::show_path(ui::Label& label, double short_size) {
    const std::string& dp = p_.st.data_path;
    label.font_size(text::len(dp) <= 4 ? short_size : 12).fore_color(0x00800000).caption(" " + dp);
}

// The year is parsed back from the entry's text, so data_kensaku must keep the four-digit autumn
// year at its start: "2004年秋～2005年春" gives 2004. Without a selection the result is 0.
int StartWindow::autumn_year() const {
    int i = lstyear.list_index();
    if (i < 0)
        return 0;
    return text::val_integer<int>(text::left(lstyear.list(i), 4));
}

// Rebuilds the year list from the files under the data path. The results of the previous search
// are cleared first, so a failed search leaves an empty list and no area labels.
void StartWindow::data_kensaku() {
    State& st = p_.st;
    lblmsg.caption("");
    app().mouse_pointer(ui::pointer::Hourglass);
    prgbar1.visible(true).max(55);
    season_found_.fill(false);
    season_whole_.fill(false);
    map.clear_labels(true);
    lstyear.clear();
    auto fail = [this] {
        lblmsg.visible(true).fore_color(0x0000FFFF).caption(kNoData);
        prgbar1.value(0);
        map.clear_labels(true);
        app().mouse_pointer(ui::pointer::Arrow);
    };
    // A root that is not there (a drive not ready, an impossible path) fails every test of the search.
    if (!platform::files::folder_exists(st.data_path)) {
        fail();
        return;
    }
    int counted = 0;
    // Both arrays are indexed by the spring year of the season. A later finding for the same
    // season overwrites season_whole_, so the order of the tests below decides which kind of file
    // lstyear_Click will use.
    auto found = [&](int season, bool whole) {
        season_found_[season] = true;
        season_whole_[season] = whole;
        ++counted;
    };
    for (int y = kFirstSeason; y <= kLastSeason; ++y) {
        prgbar1.value(y - kFirstSeason);
        // The last pass only moves the bar to 53, within its maximum of 55; no folder is searched
        // for that year.
        if (y == kLastSeason)
            break;
        // Season y's whole file and the months of calendar year y lie in year y's folder.
        const SeasonFolder folder(st.data_path, y);
        if (folder.present(whole_season_file(st.data_path, y)))
            found(y, true);
        // Month files are looked for from 2000 on; before that a season can be found through its
        // whole file alone.
        if (y < 2000)
            continue;
        // October to December open the season that ends in the next spring: a file for October
        // 2004 marks season 2005.
        for (int m = 10; m <= 12; ++m)
            if (folder.present(month_file(st.data_path, y, m)))
                found(y + 1, false);
        // January to May belong to the season of the same year. Since these tests come after the
        // whole file's, one such month file switches the season to month files, while October to
        // December files, noted a year earlier in the loop, give way to a whole file.
        for (int m = 1; m <= 5; ++m)
            if (folder.present(month_file(st.data_path, y, m)))
                found(y, false);
    }
    if (counted == 0) {
        fail();
        return;
    }
    lblmsg.caption("").visible(false);
    for (int y = kFirstSeason; y < kLastSeason; ++y)
        if (season_found_[y])
            lstyear.add_item(std::to_string(y - 1) + "年秋～" + std::to_string(y) + "年春");
    read_index();
    prgbar1.value(0);
    app().mouse_pointer(ui::pointer::Arrow);
}

// Loads the station numbers and names as two parallel lists, in which the same position means the
// same station. They are emptied before the reading, so after a failure no number finds a name and
// the tables show blanks.
void StartWindow::read_index() {
    State& st = p_.st;
    prgbar1.max(static_cast<int>(kMaxStations));
    st.master_no.clear();
    st.master_name.clear();
    auto bytes = net::read_bytes(app().path() + "\\" + kIndexFile);
    if (!bytes) {
        // A search can run again with another path, but the missing list is reported once per
        // window.
        if (!index_warned_) {
            index_warned_ = true;
            app().msgbox("観測所の一覧(rknmasterindex.csv)を読み込めませんでした。観測所名は表示されません。",
                         ui::mb::Exclamation);
        }
        return;
    }
    MasterIndex index = parse_master_index(*bytes, kMaxStations);
    st.master_no = std::move(index.number);
    st.master_name = std::move(index.name);
    prgbar1.value(static_cast<int>(st.master_no.size()));
    if (index.over)
        app().msgbox("観測所の一覧が " + std::to_string(kMaxStations) + " 地点を超えています。最初の " +
                         std::to_string(kMaxStations) + " 地点を使います。",
                     ui::mb::Exclamation);
}

// Settles the file of the chosen season, reads from it which areas have lines in which month, and
// shows the labels of those areas.
void StartWindow::lstyear_Click() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    prgbar1.max(94);
    map.clear_labels(true);
    if (lstyear.list_index() < 0) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("年が選択されていません", ui::mb::Exclamation);
        return;
    }
    // Path and flags are reset before anything can fail, so no area of the former season stays
    // selectable.
    st.season_path.clear();
    month_flags = MonthFlags{};
    // The list entry starts with the autumn year, while files and flags go by the spring year:
    // 2004 becomes season 2005.
    const int y = autumn_year() + 1;
    if (y >= 1977 && y <= 1999) {
        // The path is set here without a test of presence; a file that cannot be read shows up in
        // season_lines below.
        st.season_path = whole_season_file(st.data_path, y);
    } else if (y >= 2000 && y <= 2029 && season_whole_[y]) {
        if (season_file_present(whole_season_file(st.data_path, y)))
            st.season_path = whole_season_file(st.data_path, y);
    } else if (y >= 2000 && y <= 2029) {
        // Runs October to May, so the path ends as the last month file present. For season 2005,
        // slot 1 asks for October 2004 and slot 4 for January 2005.
        for (int slot = 1; slot <= 8; ++slot) {
            const int m = kSlotMonth[slot];
            std::string f = month_file(st.data_path, year_of_month(m, y - 1), m);
            if (season_file_present(f))
                st.season_path = f;
        }
    }
    std::string failure;
    // With neither lines nor a failure text nothing is reported; the flags stay empty, so no area
    // is shown and the start button is hidden.
    if (auto lines = p_.season_lines(&failure))
        month_flags = read_month_flags(*lines, y);
    else if (!failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    map.clear_labels(true);
    for (int c = net::kFirstArea; c <= net::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c); l && month_flags.any(c))
            l->visible(true);
    // The chosen area stays chosen only where the new season has its data.
    if (st.area_code != 0 && map.has_label(st.area_code) && month_flags.any(st.area_code))
        map.highlight(st.area_code);
    else
        cmdstart.visible(false);
    prgbar1.value(0);
    app().mouse_pointer(ui::pointer::Arrow);
}

// The area code later serves as an index into the month flags, so it is stored before the start
// button appears.
void StartWindow::lblfuken_Click(int code) {
    State& st = p_.st;
    st.area_title = net::area_title(code);
    st.area_code = code;
    map.highlight(code);
    cmdstart.visible(true);
}

void StartWindow::cmdstart_Click() {
    State& st = p_.st;
    for (int slot = 1; slot <= 8; ++slot)
        p_.Form2.month_menu(slot).enabled(false);
    // Takes the earliest month with data in season order, not calendar order: with lines for
    // December and January, slot 3 wins and December is shown first.
    for (int slot = 1; slot <= 8; ++slot)
        if (month_flags.flag[slot][st.area_code]) {
            st.sel_month = kSlotMonth[slot];
            break;
        }
    // The month menu offers just the months in which this area has lines, so a change of month
    // inside the table window needs no check of its own.
    for (int slot = 1; slot <= 8; ++slot)
        p_.Form2.month_menu(slot).enabled(month_flags.flag[slot][st.area_code]);
    snowdepth_output();
}

// Reads the selected month into the shared State and fills the depth window. The start button and
// the month menu both come through here, so sel_month must be set before the call.
void StartWindow::snowdepth_output() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    const int f = autumn_year();
    // month_days gives 0 for a number that is no month; the former length is then kept.
    if (int d = month_days(st.sel_month, f))
        st.month_days = d;
    const int year = year_of_month(st.sel_month, f);
    // Wiped before the reading, so that a failure does not leave another month's depths in the
    // shared table.
    for (auto& col : st.snow_table)
        col.fill(kNoValue);
    std::string failure;
    auto lines = p_.season_lines(&failure);
    if (!lines) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(no_data_text(failure, st.season_path));
        return;
    }
    MonthTable t = read_month(*lines, st.area_code, year, st.sel_month, st.month_days);
    // Table and column count are stored together before the window is filled; the difference
    // window later works from these two instead of reading the month again.
    st.snow_table = t.snow;
    st.chiten_count = t.count;
    p_.Form2.fill(t, f);
    app().mouse_pointer(ui::pointer::Arrow);
    if (t.truncated)
        app().msgbox("この地域の観測所が " + std::to_string(kMaxColumns) + " 地点を超えています。最初の " +
                         std::to_string(kMaxColumns) + " 地点を表示します。",
                     ui::mb::Exclamation);
}

} // namespace depthview
