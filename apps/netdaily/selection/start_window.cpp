/*
 * Runs the start-up menu as a chain of choices: path, year, month, element, content, form, area
 * and, in the one-station form, stations. Each handler records its choice in the shared State,
 * opens the controls for the next step and disables the start button until the later choices are
 * made again. Loading or changing the path scans for months that have a station index; clicking a
 * month reads that index into index_, which then decides the map labels and station lists. The
 * start button completes the selection and hands it to the window for the chosen content.
 */
#include "apps/netdaily/selection/start_window.h"

#include "apps/netdaily/program.h"
#include "platform/files/listing.h"
#include "platform/files/path.h"
#include "platform/text/val.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"

#include <algorithm>

namespace netdaily {

namespace ui = platform::ui;
namespace net = shared::network;

namespace {
// Red sits in the lowest byte, then green, then blue: 0x000000FF is pure red, and 0x00808000 is
// green and blue at 128 each.
constexpr ui::Color kTeal = 0x00808000;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kStartOn = 0x00FFC0C0;
constexpr ui::Color kStartOff = 0x00C0C0C0;
} // namespace

// Lays out the controls once; what is visible at each step is decided later by on_load and the
// click handlers.
void StartWindow::design() {
    caption("設定・選択メニュー").move(0, 0, 11640, 8085);
    control_box(false).back_color(0x00C0C0C0).font("ＭＳ Ｐ明朝", 9);
    Shape1.move(240, 120, 3735, 975).shape(4).back_style(1).back_color(kTeal);
    lblmsg.move(360, 240, 3495, 735).back_style(0).fore_color(0x00FFFFFF).word_wrap(true);
    lblmsg.font("ＭＳ Ｐゴシック", 9);
    lbldrive.move(240, 1320, 3735, 375).caption("現在のパス(ドライブ)").alignment(ui::align::Center);
    lbldrive.fore_color(0x00FFFFFF).back_color(kTeal).font("ＭＳ Ｐゴシック", 14.25);
    lblpath.move(240, 1680, 3735, 735).alignment(ui::align::Center).border_style(1).back_color(0x00E0E0E0);
    lblpath.font("ＭＳ Ｐゴシック", 12).word_wrap(true);
    lblyear.move(240, 2640, 735, 240).caption("年").alignment(ui::align::Center);
    lblyear.fore_color(0x00FFFFFF).back_color(kTeal).font("ＭＳ Ｐゴシック", 9);
    lstyear.move(240, 2880, 735, 1230).font("ＭＳ Ｐゴシック", 9);
    lblmonth.move(1200, 2640, 735, 240).caption("月").alignment(ui::align::Center);
    lblmonth.fore_color(0x00FFFFFF).back_color(kTeal).font("ＭＳ Ｐゴシック", 9);
    lstmonth.move(1200, 2880, 735, 1230).font("ＭＳ Ｐゴシック", 9);
    Frame2.move(2160, 2520, 1815, 1575).caption("表示要素").font("ＭＳ Ｐゴシック", 9);
    // Positions given after in() are small offsets within the frame: Option4 at 120, 300 belongs
    // to Frame2, which itself stands at 2160, 2520.
    Option4.in(Frame2).move(120, 300, 1575, 735).caption("気温・降水量・風向風速・日照時間").word_wrap(true);
    Option5.in(Frame2).move(120, 1080, 1575, 375).caption("積雪");
    Frame1.move(240, 4320, 3735, 1455).caption("表示するデータの内容").font("ＭＳ Ｐゴシック", 9);
    Option1.in(Frame1).move(240, 300, 3255, 300).caption("時・日・旬・月別値");
    Option2.in(Frame1).move(240, 660, 3255, 300).caption("日・旬・月別値");
    Option3.in(Frame1).move(240, 1020, 3255, 300).caption("月集計値(平年値比較あり)");
    Frame3.move(240, 6000, 1815, 1455).caption("表示形式").font("ＭＳ Ｐゴシック", 9);
    Option6.in(Frame3).move(120, 300, 1575, 495).caption("任意の地点       (１か月分)").word_wrap(true);
    Option7.in(Frame3).move(120, 840, 1575, 495).caption("府県全地点          (１日分)").word_wrap(true);
    cmdstart.move(2280, 6000, 1695, 495).caption("表示開始").font("ＭＳ Ｐゴシック", 15.75);
    cmdstart.style(1).back_color(kStartOff);
    cmdexplanation.move(2280, 6600, 1695, 375).caption("操作説明表示").style(1).back_color(0x00C0FFC0);
    cmdpath.move(2280, 7080, 1695, 375).caption("パスの設定").style(1).back_color(0x00C0FFFF);
    cmdend.move(2280, 7560, 1695, 375).caption("プログラム全終了").style(1).back_color(0x00C0C0FF);
    cmdend.font("ＭＳ Ｐゴシック", 9.75);
    Label2.move(240, 7680, 1815, 255).caption("Ver 1.0").fore_color(0x00FFFFFF).back_color(0x00000000);
    map.design(4200, 120);
    lblchiten.move(4440, 360, 3135, 240).caption("左クリックで複数選択できます");
    lblchiten.font("ＭＳ ゴシック", 9).fore_color(0x00FFFFFF).back_color(kTeal).visible(false);
    // Multiple selection is needed because cmdstart_Click asks each row whether it is selected.
    // The list stays hidden until an area with stations has been clicked.
    lstchiten.move(4440, 600, 3135, 2985).back_color(0x00C0E0DD).multi_select(1).visible(false);
    lstchiten.font("ＭＳ ゴシック", 9);
}

// Connects the controls to their handlers. The arguments are the values State will hold: 0 or 1
// for snow_mode, 1 to 3 for display_kind. Option6 and Option7 share one handler, because both lead
// to the same next step, the choice of an area.
StartWindow::StartWindow(ui::App& app, Netdaily& p) : Form(app, "FrmEdit"), p_(p) {
    lstyear.on_click = [this] { lstyear_Click(); };
    lstmonth.on_click = [this] { lstmonth_Click(); };
    Option4.on_click = [this] { element_option(0); };
    Option5.on_click = [this] { element_option(1); };
    Option1.on_click = [this] { content_option(1); };
    Option2.on_click = [this] { content_option(2); };
    Option3.on_click = [this] { content_option(3); };
    Option6.on_click = [this] { form_option(); };
    Option7.on_click = [this] { form_option(); };
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdexplanation.on_click = [this] { p_.Form13.show_file(kCommentaryFile); };
    cmdpath.on_click = [this] { p_.Form15.show(); };
    cmdend.on_click = [this] { this->app().end(); };
}

// Shows the title while the menu prepares itself, then settles the data path and scans it. The
// path must be settled before data_kensaku, which reads it from State.
void StartWindow::on_load() {
    State& st = p_.st;
    p_.MDIForm1.show();
    center_on_screen();
    p_.frmTitle.show();
    // Draws the title before the wait begins.
    p_.frmTitle.refresh();
    shared::timed_wait(app(), 3.0f, 20000);

    map.Image1.visible(true);
    map.show_lines(true);
    map.clear_labels(true);
    lstchiten.visible(false);
    lblchiten.visible(false);
    Frame1.visible(false);
    Frame2.visible(false);
    Frame3.visible(false);
    start_enabled(false);
    lstyear.visible(true);
    lblyear.visible(true);
    lstmonth.visible(true);
    lblmonth.visible(true);

    fill_wind_direction_name(st.wind_direction_name);
    const std::string settings = app().path() + "\\" + kSettingsFile;
    // An absent file, an unreadable one and an empty setting all give an empty path here; the
    // failure text below tells the unreadable case apart.
    st.data_path = shared::read_settings_file(settings).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting, and the default is not written over a file the user may still want.
    const std::string failure = shared::settings_failure_text(settings);
    if (!failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    if (!st.data_path.empty()) {
        show_path();
    } else {
        // The default is written so that the next start finds a setting; where it cannot be, the label says
        // so.
        const bool saved = failure.empty() &&
                           shared::write_settings_file(settings, "d:\\") == platform::files::FileError::none;
        // Red marks that the path shown is a default and not the user's setting; show_path puts
        // the normal colour back once a path is set.
        lblpath.fore_color(kRed).font_size(10);
        lblpath.caption(shared::no_setting_message(kSettingsFile, "d:\\", saved));
        // The default is used for this run whether or not it could be saved.
        st.data_path = "d:\\";
    }
    // With no day chosen, the area form of the readers falls back to day 1.
    st.sel_day.clear();
    st.display_kind = 1;
    data_kensaku();
    app().mouse_pointer(ui::pointer::Arrow);
    // The title may have been closed during the wait, so it is unloaded only if it is still there.
    if (p_.frmTitle.loaded())
        p_.frmTitle.unload();
}

// Short paths get larger type: "d:\" has 3 characters and is shown at 18, while "d:\data" has 7
// and is shown at 12.
void StartWindow::show_path() {
    const std::string& dp = p_.st.data_path;
    lblpath.fore_color(0x00800000).font_size(shared::character_count(dp) > 4 ? 12 : 18).caption(" " + dp);
}

// The scan empties the year and month lists, so after a new path both have to be chosen again.
void StartWindow::path_changed() {
    show_path();
    data_kensaku();
}

// Button state and colour are changed together here, so that the colour always tells whether the
// button works.
void StartWindow::start_enabled(bool on) {
    cmdstart.enabled(on).back_color(on ? kStartOn : kStartOff);
}

// Rebuilds index_avail and the year list from the folders under the data path. A month counts as
// available when its folder holds the station index file, whatever other files are there.
void StartWindow::data_kensaku() {
    State& st = p_.st;
    lstyear.clear();
    lstmonth.clear();
    // The failure message and red panel are set first, and the first month found replaces them; if
    // no month is found they simply remain.
    lblmsg.font_size(12).caption("データが見当りません。パスを設定しなおして下さい");
    Shape1.back_color(kRed);
    // The hourly folder is listed once, and only the month folders it holds are looked into: a look-up of
    // each of the 540 months would walk the whole path name by name for every absent one.
    std::vector<std::string> month_folders;
    // If the folder cannot be located or listed, month_folders stays empty and every month below
    // is marked absent.
    const auto hourly = platform::files::locate(net::data_subpath(st.data_path, "vovezo\\hourly\\"));
    if (hourly)
        if (auto listed = platform::files::list_folders(hourly->string()))
            for (auto& e : *listed)
                month_folders.push_back(std::move(e.name));
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        // Years are stored from 0: 2006 is row 30.
        auto& months = st.index_avail[static_cast<std::size_t>(y - kFirstYear)];
        bool any = false;
        for (int m = 1; m <= 12; ++m) {
            std::string yyyymm = yyyymm_text(y, m);
            bool found = false;
            // This test also guards *hourly below: a name can be in the list only if the hourly
            // folder was located. For January 2006 the file sought is idx200601.csv in folder
            // 200601.
            if (std::find(month_folders.begin(), month_folders.end(), yyyymm) != month_folders.end()) {
                auto entry =
                    platform::files::entry_of((*hourly / yyyymm / ("idx" + yyyymm + ".csv")).string());
                // A folder bearing the index file's name does not count as an index.
                found = entry.ok() && !entry->folder;
            }
            // Written for absent months too, so that nothing found under an earlier path survives
            // a rescan.
            months[static_cast<std::size_t>(m)] = found ? 1 : 0;
            if (found) {
                any = true;
                Shape1.back_color(kTeal);
                lblmsg.caption("年を選択してください");
            }
        }
        if (any)
            lstyear.add_item(std::to_string(y));
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

// Fills the month list from the scan's result without touching the disk again. The start button is
// disabled first, since a new year makes the earlier month choice void.
void StartWindow::lstyear_Click() {
    start_enabled(false);
    lstmonth.clear();
    lblmonth.visible(true);
    lstmonth.visible(true);
    int i = lstyear.list_index();
    if (i < 0)
        return;
    int year = platform::text::val_integer<int>(lstyear.list(i));
    // The year indexes index_avail, so it must lie in the table's range before it is used.
    if (year < kFirstYear || year > kLastYear)
        return;
    const auto& months = p_.st.index_avail[static_cast<std::size_t>(year - kFirstYear)];
    for (int m = 1; m <= 12; ++m)
        if (months[static_cast<std::size_t>(m)] == 1)
            lstmonth.add_item(std::to_string(m));
    lblmsg.caption("月を選択してください");
}

// Fixes the month and loads its station index, on which the area and station choices depend.
void StartWindow::lstmonth_Click() {
    State& st = p_.st;
    start_enabled(false);
    int yi = lstyear.list_index(), mi = lstmonth.list_index();
    if (yi < 0) {
        app().msgbox("年が選択されていません", ui::mb::Exclamation);
        return;
    }
    if (mi < 0)
        return;
    int year = platform::text::val_integer<int>(lstyear.list(yi));
    // The month is read from the row's text, not its position, because absent months are left out:
    // if only April and May exist, row 0 is month 4.
    int month = platform::text::val_integer<int>(lstmonth.list(mi));
    st.sel_yyyymm = yyyymm_text(year, month);
    lblmsg.caption("地点インデックスを参照中");
    // Draws the message before the read, which would otherwise hold up the repaint.
    lblmsg.refresh();
    st.month_days = days_of_month(year, month);
    auto bytes = net::read_bytes(net::index_path(st.data_path, st.sel_yyyymm));
    if (!bytes) {
        // Removed since the scan found it: say so and keep the later choices closed.
        index_ = {};
        lblmsg.caption("地点インデックスを読み込めませんでした。パスを確かめて下さい");
        Frame2.visible(false);
        return;
    }
    // At most 2000 entries are taken; a longer index is cut there and the user is told, but the
    // selection goes on.
    index_ = net::parse_station_index(*bytes, kMaxIndexLines);
    if (index_.truncated)
        app().msgbox("地点インデックスの地点が多すぎます。先頭の" + std::to_string(kMaxIndexLines) +
                         "地点を使います",
                     ui::mb::Exclamation);
    lblmsg.caption("表示する要素を選択してください");
    Frame2.visible(true);
}

// A change of element undoes the choices after it, because the stations that qualify differ
// between snow and the other elements.
void StartWindow::element_option(int snow) {
    p_.st.snow_mode = snow;
    map.clear_labels(true);
    Frame1.visible(true);
    Frame3.visible(false);
    lblmsg.caption("表示するデータの内容を選択してください");
    lblmsg.refresh();
    lstchiten.visible(false);
    lblchiten.visible(false);
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3, &Option6, &Option7})
        o->value(0);
    start_enabled(false);
}

// Content 1 alone offers the one-station form, so Option6 is hidden for the others, and the mark
// for one day's data leaves Option7's caption. The station list is emptied, as it belonged to the
// earlier choice.
void StartWindow::content_option(int kind) {
    p_.st.display_kind = kind;
    Option6.visible(kind == 1);
    Option6.value(0);
    Option7.value(0);
    Option7.caption(kind == 1 ? "府県全地点          (１日分)" : "府県全地点");
    Frame3.visible(true);
    lstchiten.visible(false);
    lblchiten.visible(false);
    lstchiten.clear();
    start_enabled(false);
    map.clear_labels(true);
}

// Prepares the map for choosing an area.
void StartWindow::form_option() {
    map.clear_labels(false);
    // Code 0 means no area chosen, and cmdstart_Click refuses to start with it.
    p_.st.area_code = 0;
    lstchiten.visible(false);
    lblchiten.visible(false);
    lstchiten.clear();
    start_enabled(false);
    // label_filter only switches labels on, so the map's labels have to be cleared before this
    // call.
    label_filter();
    lblmsg.font_size(12).caption("都府県・支庁を選択してください");
}

// Shows the label of each area that has at least one station for the chosen element, so areas
// without data are not offered.
void StartWindow::label_filter() {
    bool snow = p_.st.snow_mode == 1;
    for (int code = net::kFirstArea; code <= net::kLastArea; ++code) {
        ui::Label* label = map.Label1.find(code);
        // Not every code in the range need have a label on the map.
        if (!label)
            continue;
        for (const net::IndexEntry& e : index_.entries)
            if (net::area_of_station(e.chiten_no) == code && net::kind_passes(e.kind, snow)) {
                label->visible(true);
                // One qualifying station is enough to offer the area.
                break;
            }
    }
}

// The station number must stay in front, because station_of later takes the first five characters
// of this line as the number for the file path.
std::string StartWindow::list_line(const net::IndexEntry& e) const {
    return std::to_string(e.chiten_no) + e.name + std::string(net::kind_mark(e.kind));
}

// In the one-station form, fills the visible list and leaves the start button off until a station
// is clicked. In the area form, writes the stations straight into sel_chiten_list and enables the
// button at once.
void StartWindow::Label1_Click(int code) {
    State& st = p_.st;
    lstchiten.clear();
    st.area_title = net::area_title(code);
    lblmsg.caption("「表示開始」をクリックすると、" + st.area_title + "のデータが表示されます。");
    st.area_code = code;
    map.highlight(code);
    st.chiten_count = 0;
    bool snow = st.snow_mode == 1;
    if (one_station_form()) {
        bool first = true;
        for (const net::IndexEntry& e : index_.entries) {
            if (net::area_of_station(e.chiten_no) != code)
                continue;
            // Row 0 stands for the whole area, so stations begin at row 1. It is not counted in
            // chiten_count: three stations make four rows and a count of 3.
            if (first) {
                lstchiten.add_item(std::to_string(code) + "---府県内全地点");
                first = false;
            }
            if (net::kind_passes(e.kind, snow)) {
                lstchiten.add_item(list_line(e));
                ++st.chiten_count;
            }
        }
        lstchiten.visible(true);
        lblchiten.visible(true);
        map.show_lines(true);
    } else {
        start_enabled(true);
        int stored = 0;
        bool over = false;
        // The area table holds 56 stations, its snow arrays 31 (the data window's; the element tables read
        // one station at a time); the rest of a larger area is left out, and the user told.
        const int limit = snow && st.display_kind == 1 ? kMaxSnowPositions : kMaxSelected;
        for (const net::IndexEntry& e : index_.entries) {
            if (net::area_of_station(e.chiten_no) != code || !net::kind_passes(e.kind, snow))
                continue;
            // Tested before storing, so exactly 56 qualifying stations give no notice; a 57th is
            // left out and sets over.
            if (stored == limit) {
                over = true;
                continue;
            }
            // Incremented before use, because the list's positions start at 1.
            st.sel_chiten_list[static_cast<std::size_t>(++stored)] = list_line(e);
        }
        st.chiten_count = stored;
        if (over)
            lblmsg.caption("「表示開始」をクリックすると、" + st.area_title + "の先頭" +
                           std::to_string(limit) + "地点のデータが表示されます。");
    }
    // An area can have stations but none for this element. The list would then hold the whole-area
    // row alone, so it is hidden and the start is blocked.
    if (st.chiten_count == 0) {
        lstchiten.visible(false);
        lblchiten.visible(false);
        start_enabled(false);
    }
}

// Enables the start on any click in the list; cmdstart_Click checks what is really selected.
void StartWindow::lstchiten_Click() {
    int i = lstchiten.list_index();
    // Taking the current entry away (a closed table does it) is no station chosen: nothing to announce.
    if (i < 0)
        return;
    start_enabled(true);
    lblmsg.caption("「表示開始」をクリックすると、" + lstchiten.list(i) + "のデータが表示されます。");
}

// Returns to the menu after a table window closes, keeping the year, month and area so that
// another choice can follow directly.
void StartWindow::table_closed(bool clear_station_selection) {
    if (clear_station_selection)
        for (int i = 0; i < lstchiten.list_count(); ++i)
            lstchiten.selected(i, false);
    // Clearing the current row can itself raise a click; lstchiten_Click ignores it because the
    // index is negative, so the start button is not switched on again.
    lstchiten.list_index(-1);
    show();
    start_enabled(false);
    // The start button waits for a new choice: the message asks for it, in the form on show (the stations of
    // the area still listed, or the map's areas).
    lblmsg.caption(clear_station_selection && lstchiten.visible() ? "地点を選択してください"
                                                                  : "都府県・支庁を選択してください");
}

// Checks the selection, completes State and opens the window for the content. The hourglass is set
// first, so each way out has to restore the arrow.
void StartWindow::cmdstart_Click() {
    State& st = p_.st;
    st.sel_chiten_count = 0;
    // The display begins with the first station, as positions count from 1.
    st.chiten_pos = 1;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The button may still be enabled after a rescan has emptied the year and month lists, so the
    // choices are checked again here.
    if (lstyear.list_index() < 0 || lstmonth.list_index() < 0 || st.area_code == 0) {
        app().msgbox("年・月・府県に選択もれがあります", ui::mb::Exclamation);
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    if (one_station_form()) {
        // The whole-area row is taken off the row count. An empty list gives -1, and the loops
        // below then do not run.
        int lines = std::min(st.chiten_count, lstchiten.list_count() - 1);
        std::vector<std::string> chosen;
        // Selecting the whole-area row takes all the stations, whatever else is selected.
        if (lstchiten.list_count() > 0 && lstchiten.selected(0)) {
            for (int i = 1; i <= lines; ++i)
                chosen.push_back(lstchiten.list(i));
        } else {
            for (int i = 1; i <= lines; ++i)
                if (lstchiten.selected(i))
                    chosen.push_back(lstchiten.list(i));
        }
        if (chosen.empty()) {
            app().mouse_pointer(ui::pointer::Arrow);
            start_enabled(false);
            app().msgbox("地点が選択されていません", ui::mb::Exclamation);
            return;
        }
        if (chosen.size() > static_cast<std::size_t>(kMaxSelected)) {
            // The data window steps through at most 56 stations: refuse rather than drop some silently.
            app().mouse_pointer(ui::pointer::Arrow);
            app().msgbox("一度に選択できる地点は" + std::to_string(kMaxSelected) + "地点までです",
                         ui::mb::Exclamation);
            return;
        }
        // Copied only after the size check, since the list ends at position 56. In the area form
        // this is skipped: Label1_Click has already filled the list, and sel_chiten_count stays 0.
        for (const std::string& line : chosen)
            st.sel_chiten_list[static_cast<std::size_t>(++st.sel_chiten_count)] = line;
    }
    bool snow = st.snow_mode == 1;
    switch (st.display_kind) {
    case 1:
        // The readers take code 5 as snow and choose arrays and limits by it, so it must be set
        // before the reads below.
        st.yoso_code = snow ? 5 : 4;
        st.yoso_name = snow ? "積雪" : "４要素(積雪を除く)";
        if (one_station_form()) {
            st.yoso_group = st.yoso_code;
            p_.Form2.hour_data_read(false);
            p_.Form2.day_data_read(false);
            p_.Form2.juntsuki_data_read(false);
            // The grid is written after the three reads, and the window is shown once its contents
            // are ready.
            p_.Form2.chiten_grid_output();
        } else {
            st.yoso_group = st.yoso_code;
            // The area form reads no 10-day or monthly statistics, so there are two reads here
            // instead of three.
            p_.Form2.hour_data_read(true);
            p_.Form2.day_data_read(true);
            p_.Form2.fuken_grid_make();
            p_.Form2.fuken_grid_output();
        }
        p_.Form2.show();
        break;
    case 2:
        p_.MDIForm1.zorder(0);
        // Without snow, Form7 opens and yoso_code is not set here. With snow the element is
        // already known, so Form6 opens directly.
        if (!snow) {
            p_.Form7.show();
            app().mouse_pointer(ui::pointer::Arrow);
            return;
        }
        st.yoso_code = 5;
        p_.Form6.show();
        break;
    case 3:
        p_.MDIForm1.zorder(0);
        // The summary starts with code 5 for snow and code 1 otherwise.
        st.yoso_code = snow ? 5 : 1;
        p_.Form6.show();
        break;
    default:
        break;
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace netdaily
