/*
 * Runs the menu in which the user picks a display form, an area on the map, then stations or an
 * element and item, and starts the display. Each step stores its choice in the program's State and
 * the next step reads it there: display_form sets the kind, Label1_Click the area and its station
 * rows, the two list handlers the codes, and cmdstart_Click filters the rows into the selection
 * before a window opens. The rank file's path is rebuilt from the data root before the file is
 * touched, because the probe and the search both work on the finished path.
 */
#include "apps/vorudovu/menu_window.h"

#include "apps/vorudovu/program.h"
#include "apps/vorudovu/rank_file.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"

#include <initializer_list>

namespace vorudovu {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr ui::Color kGrey = ui::rgb(192, 192, 192), kTeal = ui::rgb(0, 128, 128),
                    kWhite = ui::rgb(255, 255, 255);
constexpr ui::Color kPressed = ui::rgb(255, 128, 128), kNotFoundRed = ui::rgb(255, 48, 48);
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kFound = "極値・順位ファイルが見つかりました。\r\n表示形式を選択してください。";
constexpr const char* kNotFound =
    "指定されたパス(ドライブ)に極値・順位ファイルが見つかりません｡\r\n確認してください｡ ";
constexpr const char* kReady = "「表示開始」をクリックすると選択した地点のデータが表示されます。";

// Turns the leading digits of a list row into a code, so "05" gives 5; 0 is the fallback where no
// int can be made of the value.
int lenient(const std::string& s) {
    return text::to_integer_or<int>(text::val(s), 0);
}
} // namespace

// "D:\data" and "D:\data\" lead to the same file. An empty root gives a path at the root of the
// current drive, so probe and unreadable test data_path before they look at the file.
std::string rank_path(const std::string& data_path) {
    // The empty test has to come first: back() on an empty string is undefined.
    if (!data_path.empty() && data_path.back() == '\\')
        return data_path + kRankFile;
    return data_path + "\\" + kRankFile;
}

MenuWindow::MenuWindow(ui::App& app, Vorudovu& p) : Form(app, "FrmEdit"), p_(p) {
    // The three forms share one handler and differ in the number passed. That number becomes
    // display_kind, on which Label1_Click chooses its list and cmdstart_Click its filter.
    cmdchiten.on_click = [this] { display_form(1); };
    cmdyoso.on_click = [this] { display_form(2); };
    cmdkyokuchi.on_click = [this] { display_form(3); };
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    lstkomoku.on_click = [this] { lstkomoku_Click(); };
    // A click on a station only brings up the start button. Which rows are selected is read later,
    // in cmdstart_Click, so the user can go on changing the selection.
    lstchiten.on_click = [this] {
        cmdstart.visible(true);
        lblmsg.caption(kReady);
    };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdzurude.on_click = [this] { p_.Form11.show(); };
    cmdexplanation.on_click = [this] { p_.Form1.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定・選択メニュー").move(0, 0, 11670, 8160).control_box(false).back_color(kGrey);
    font(kPGothic, 11.25);
    lblmsg.move(240, 120, 3735, 975).border_style(1).word_wrap(true).back_color(0).fore_color(kWhite);
    lblmsg.font(kPGothic, 14.25);
    lbldrive.move(240, 1200, 3735, 375).caption("設定されているパス(ドライブ)").alignment(ui::align::Center);
    lbldrive.border_style(1).fore_color(kWhite).back_color(kTeal).font(kPGothic, 12);
    lblpath.move(240, 1560, 3735, 615).alignment(ui::align::Center).border_style(1).word_wrap(true);
    lblpath.fore_color(kWhite).back_color(ui::rgb(0, 128, 0)).font(kPGothic, 14.25);
    Frame1.move(240, 2280, 3735, 1900)
        .caption("表示形式の選択")
        .font(kPGothic, 11.25)
        .fore_color(ui::rgb(0, 0, 255));
    Frame1.back_color(kGrey);
    // The buttons lie inside Frame1 and must fit its height of 1900 (the last one ends at 1320 +
    // 375 = 1695). on_load and path_saved show or hide the frame to offer or withdraw the three
    // forms.
    cmdchiten.in(Frame1).move(240, 360, 3255, 375).caption("地点別表示（全要素）　　　　");
    cmdyoso.in(Frame1).move(240, 840, 3255, 375).caption("要素別表示（府県内全地点）");
    cmdkyokuchi.in(Frame1).move(240, 1320, 3255, 375).caption("全極値表示（府県全地点）   ");
    for (ui::CommandButton* b : {&cmdchiten, &cmdyoso, &cmdkyokuchi})
        b->style(1).back_color(kGrey).font(kPGothic, 11.25);
    lblyoso.move(240, 4320, 3735, 255).caption("要素選択").alignment(ui::align::Center).border_style(1);
    lblyoso.fore_color(kWhite).back_color(kTeal).font(kPGothic, 9.75).visible(false);
    lstyoso.move(240, 4560, 3735, 1035).font(kPGothic, 9.75).visible(false);
    lblkomoku.move(240, 5760, 3735, 255).caption("項目").alignment(ui::align::Center).border_style(1);
    lblkomoku.fore_color(kWhite).back_color(kTeal).font(kPGothic, 9.75).visible(false);
    lstkomoku.move(240, 6000, 3735, 840).font(kPGothic, 9.75).visible(false);
    cmdexplanation.move(360, 6960, 1455, 495).caption("？").font(kPGothic, 24, true).style(1);
    cmdexplanation.back_color(ui::rgb(160, 255, 160));
    cmdstart.move(1920, 6960, 2055, 495).caption("表示開始").font(kPGothic, 12).style(1);
    cmdstart.back_color(ui::rgb(192, 192, 255)).visible(false);
    cmdzurude.move(360, 7560, 1455, 375).caption("パスの設定").font(kPGothic, 11.25).style(1);
    cmdzurude.back_color(ui::rgb(255, 255, 192));
    cmdend.move(1920, 7560, 2055, 375).caption("全終了").font(kPGothic, 11.25).style(1);
    cmdend.back_color(ui::rgb(255, 192, 192));
    map.design(4200, 120);
    lblchiten.move(4320, 360, 3495, 375).caption("クリックで複数選択できます").alignment(ui::align::Center);
    lblchiten.border_style(1).fore_color(kWhite).back_color(kTeal).font("ＭＳ ゴシック", 12).visible(false);
    lblchuui.move(4320, 720, 3495, 495).border_style(1).word_wrap(true).fore_color(kWhite).back_color(kTeal);
    lblchuui.font(kPGothic, 9.75).visible(false);
    // Several stations may be selected at once, which is why cmdstart_Click asks for each row's
    // state and not for a single index.
    lstchiten.move(4320, 1200, 3495, 2760).multi_select(1).font(kPGothic, 11.25);
    lstchiten.fore_color(0).back_color(ui::rgb(221, 224, 192)).visible(false);
    // The lists and their captions lie over the map.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblchiten, &lblchuui, &lstchiten})
        c->zorder(0);
}

// Hides the controls that depend on an earlier choice but leaves their rows and the State alone;
// later clicks refill them. display_form hides the same eight controls in its own loop, so a new
// dependent control belongs in both.
void MenuWindow::hide_choices() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lstyoso, &lblyoso, &lstkomoku, &lblkomoku,
                                                              &lstchiten, &lblchiten, &lblchuui, &cmdstart})
        c->visible(false);
}

// Tests work_path, not data_path, so a caller has to rebuild work_path with rank_path first. True
// means that the file exists and that reading it is not refused.
bool MenuWindow::probe() const {
    // Without a data root nothing is probed: the root of the current drive is no data root.
    if (p_.st.data_path.empty())
        return false;
    return platform::files::file_exists(p_.st.work_path) && unreadable().empty();
}

// An empty result has three meanings: no root is set, the file is not there, or it can be read.
// Callers therefore pair it with a failed probe to tell a missing file from an unreadable one.
std::string MenuWindow::unreadable() const {
    if (p_.st.data_path.empty())
        return {};
    const platform::files::ReadRefusal r = platform::files::read_refusal(p_.st.work_path);
    return r.there && !r.readable() ? shared::unreadable_reason(p_.st.work_path) : std::string();
}

std::string MenuWindow::missing_text() const {
    return "指定されたパスにzazi極値順位ファイルが見つかりません。パスの設定を確認してください。\r" +
           shared::unreadable_file_line(p_.st.work_path);
}

void MenuWindow::tell_not_found() {
    // A file that is there but cannot be read is no file to look for elsewhere: the menu says why. The
    // label's few lines hold the words and the reason; the file as it lies on the disc, and why, are told
    // when the pointer rests on them.
    const std::string reason = unreadable();
    // An empty reason selects the not-found words, which also covers the case of no root being
    // set.
    lblmsg.back_color(kNotFoundRed)
        .caption(reason.empty() ? std::string(kNotFound)
                                : "極値・順位ファイル(rrank.txt)を読み込めません｡\r\n" + reason);
    // The tooltip outlives this call, so the branches in on_load and path_saved that find the file
    // clear it.
    lblmsg.tooltip(shared::unreadable_file_line(p_.st.work_path));
}

void MenuWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    // The click handlers for the map and the element list index these tables, so they are filled
    // before the user can reach either.
    fill_code_tables(st.tables);
    app().mouse_pointer(ui::pointer::Hourglass);
    cmdstart.visible(false);
    // The title window is shown and refreshed before the wait, so that it is on the screen while
    // the wait runs.
    p_.Form14.show();
    p_.Form14.refresh();
    shared::timed_wait(app(), 3.0f, 20000);
    // The title window has done its work once the wait is over.
    p_.Form14.unload();
    st.rank_count = 10;
    map.Image1.visible(true);
    map.show_lines(true);
    map.clear_labels(true);
    hide_choices();
    // A missing or unreadable settings file is the same as an empty one: the path dialog can repair it. One
    // that is there but cannot be read is named with its reason first.
    const std::string settings = app().path() + "\\" + kSettingsFile;
    st.data_path = shared::read_settings_file(settings).value_or(std::string());
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    // Short paths get larger type: 14 characters are shown at 15 points, 15 characters at 12.
    lblpath.font_size(shared::character_count(st.data_path) < 15 ? 15 : 12);
    if (!st.data_path.empty()) {
        lblpath.caption(st.data_path);
    } else {
        lblpath.font_size(10).caption("パスを設定してください");
    }
    // Has to come before probe and tell_not_found, which both read work_path.
    st.work_path = rank_path(st.data_path);
    const bool found = probe();
    lblmsg.font_size(13);
    if (found) {
        lblmsg.back_color(0).caption(kFound).tooltip("");
        Frame1.visible(true);
    } else {
        // Without a usable file the frame with the three forms goes away, so no search can be
        // started from here until path_saved finds a file.
        tell_not_found();
        Frame1.visible(false);
    }
    // The pointer is restored before a message box can open, so the user does not answer it under
    // an hourglass. An unset root or an unreadable file opens no box below; the labels already
    // tell of those.
    app().mouse_pointer(ui::pointer::Arrow);
    // The menu's few lines have no room for a file's path: a missing file is named in the path dialog's
    // words for it, with the file and the reason.
    if (!found && !st.data_path.empty() && unreadable().empty())
        app().msgbox(missing_text(), ui::mb::Exclamation);
}

// Called through the path dialog's check_saved, with the chosen root already in st.data_path. It
// repeats the probe of on_load without the title window or the reading of the settings file.
bool MenuWindow::path_saved() {
    State& st = p_.st;
    st.work_path = rank_path(st.data_path);
    const bool found = probe();
    lblpath.font_size(shared::character_count(st.data_path) < 15 ? 14 : 12);
    if (found) {
        lblmsg.back_color(0)
            .caption("zazi極値順位ファイルが見つかりました。\r\n表示形式を選択してください。")
            .tooltip("");
        lblpath.caption(st.data_path);
        Frame1.visible(true);
        return true;
    }
    // The new root is stored and is the program's: the menu says so, and no choice made under the old root
    // stays on offer to read from the new one, whether the user then picks another folder or cancels.
    lblpath.caption(st.data_path);
    lblmsg.font_size(13);
    tell_not_found();
    Frame1.visible(false);
    hide_choices();
    map.clear_labels(true);
    // One of the two boxes opens on every failed check. An empty root gets the missing-file text
    // here, whereas on_load stays silent about it.
    if (const std::string reason = unreadable(); !reason.empty())
        app().msgbox(shared::unreadable_text("zazi極値順位ファイル", {st.work_path}), ui::mb::Exclamation);
    else
        app().msgbox(missing_text(), ui::mb::Exclamation);
    return false;
}

// Starts the choice over for the given form: the map and its area labels come back, and lists and
// start button left from an earlier form are hidden until an area is clicked.
void MenuWindow::display_form(int kind) {
    p_.st.display_kind = kind;
    map.show_lines(true);
    map.Image1.visible(true);
    map.Image1.width(7200);
    map.clear_labels(false);
    // Not every code in the range need have a label, so the result of find is tested before use.
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblchiten, &lstchiten, &lblchuui, &lblyoso,
                                                              &lstyoso, &lblkomoku, &lstkomoku, &cmdstart})
        c->visible(false);
    lblmsg.caption("地図上の府県名をクリックしてください");
    ui::CommandButton* buttons[] = {&cmdchiten, &cmdyoso, &cmdkyokuchi};
    // Kinds count from 1 and the array from 0: kind 2 colours index 1, cmdyoso, as pressed and the
    // others grey.
    for (int i = 0; i < 3; ++i)
        buttons[i]->back_color(i + 1 == kind ? kPressed : kGrey);
}

// Fills chiten_list with the rows of the area in st.area_code, which Label1_Click sets before the
// call.
void MenuWindow::rankdata_read() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    cmdstart.visible(false);
    st.work_path = rank_path(st.data_path);
    // The namespace has to be written out: inside the class the plain name finds this method,
    // which takes no arguments.
    AreaSearch s = vorudovu::rankdata_read(st.work_path, st.area_code);
    st.region_offset = s.region_offset;
    st.chiten_list.clear();
    std::string message = s.message;
    // The search may return stations of neighbouring areas. Lower areas are passed over and the
    // first higher one ends the loop, which relies on ascending area order: for area 20, a run of
    // 19, 20, 20, 21 skips one, takes two and stops.
    for (const ScanStation& c : s.stations) {
        const int area = shared::network::area_of_station(c.no);
        if (area == st.area_code) {
            // Tested before a row is added, so a list that is exactly full raises no message; only
            // a further station does. That message replaces the one from the search.
            if (static_cast<int>(st.chiten_list.size()) >= kMaxAreaStations) {
                message = "１つの府県で表示できる地点は" + std::to_string(kMaxAreaStations) +
                          "地点までです。最初の" + std::to_string(kMaxAreaStations) + "地点を表示します。";
                break;
            }
            char no[16];
            // Pads the number to five digits, so 1234 becomes "01234". The kind mark must stay at
            // the end of the row, because cmdstart_Click reads the kind from the last five
            // characters.
            std::snprintf(no, sizeof no, "%05ld", c.no);
            st.chiten_list.push_back(std::string(no) + " " + c.name + " " + kind_mark(c.kind_code));
        } else if (st.area_code < area) {
            break;
        }
    }
    // Only the message path restores the pointer here. Otherwise the hourglass stays until
    // Label1_Click sets the arrow at its end.
    if (!message.empty()) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox(message, ui::mb::Exclamation);
    }
}

void MenuWindow::Label1_Click(int code) {
    State& st = p_.st;
    lstchiten.visible(false);
    lblchiten.visible(false);
    lblchuui.visible(false);
    // The list box and chiten_list are emptied together and later filled in the same order,
    // because cmdstart_Click uses one index for both.
    lstchiten.clear();
    st.chiten_list.clear();
    st.area_code = code;
    st.area_title = shared::network::area_title(code);
    map.highlight(code);
    if (ui::Label* l = map.Label1.find(code))
        l->refresh();
    lblmsg.caption("");
    rankdata_read();
    map.show_lines(true);
    switch (st.display_kind) {
    case 1:
        cmdstart.visible(false);
        // An area without stations leaves the list and its captions hidden; the prompt below is
        // set either way.
        if (!st.chiten_list.empty()) {
            for (const auto& e : st.chiten_list)
                lstchiten.add_item(e);
            lblchiten.visible(true);
            lstchiten.visible(true);
            lblchuui.visible(true);
        }
        lblmsg.caption(st.area_title + "のデータが表示されます。地点を選択して下さい。");
        break;
    // Forms 2 and 3 choose by element, not by station. They share one list box, filled from index
    // 1 with five entries for form 2 and two for form 3.
    case 2:
    case 3:
        lstyoso.visible(true);
        lblyoso.visible(true);
        lblmsg.caption("要素を選択してください。");
        lstyoso.clear();
        if (st.display_kind == 2)
            for (int i = 1; i <= 5; ++i)
                lstyoso.add_item(st.tables.yoso_table[static_cast<std::size_t>(i)]);
        else
            for (int i = 1; i <= 2; ++i)
                lstyoso.add_item(st.tables.kyokuchi_yoso_table[static_cast<std::size_t>(i)]);
        break;
    default:
        break;
    }
    lblchuui.caption(kNote);
    app().mouse_pointer(ui::pointer::Arrow);
}

void MenuWindow::lstyoso_Click() {
    State& st = p_.st;
    const int i = lstyoso.list_index();
    // A negative index means that no row is selected, so there is nothing to read.
    if (i < 0)
        return;
    st.yoso_code = lenient(text::left(lstyoso.list(i), 2));
    if (st.display_kind == 2) {
        lstkomoku.visible(true);
        lblkomoku.visible(true);
        lstkomoku.clear();
        // An item entry begins with its two-character element code. That prefix is matched and
        // then cut off, so for element 1 an entry "0113 name" becomes the row "13 name".
        for (int k = 0; k <= kMaxItem; ++k) {
            const std::string& e = st.tables.komoku_table[static_cast<std::size_t>(k)];
            if (!e.empty() && lenient(text::left(e, 2)) == st.yoso_code)
                lstkomoku.add_item(text::mid(e, 3));
        }
    } else if (st.display_kind == 3) {
        // Form 3 needs no item, so the start button appears as soon as an element is chosen.
        lstkomoku.visible(false);
        lblkomoku.visible(false);
        cmdstart.visible(true);
        lblmsg.caption(kReady);
    }
}

void MenuWindow::lstkomoku_Click() {
    State& st = p_.st;
    const int i = lstkomoku.list_index();
    if (i < 0)
        return;
    lblmsg.caption("処理を開始できます");
    const std::string e = lstkomoku.list(i);
    // The row now begins with the item code: "13 name" gives code 13, and the name starts at the
    // fourth character, after the space.
    st.komoku_code = lenient(text::left(e, 2));
    st.komoku_name = text::mid(e, 4);
    cmdstart.visible(true);
    map.Image1.visible(true);
    map.show_lines(true);
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(true);
}

namespace {
// The kinds that display form 2 takes for an item.
bool kind_fits_item(int kind, int item) {
    // Item 13 takes kind 4 alone, item 1 takes 3 and 4, item 0 takes only 5, and an item not
    // listed, such as 2, takes 1, 3 and 4. Kind 2 fits no item.
    switch (item) {
    case 0:
    case 15:
    case 17:
    case 27:
        return kind == 5;
    case 1:
    case 6:
    case 7:
    case 9:
    case 10:
    case 19:
    case 20:
    case 21:
    case 22:
        return kind == 3 || kind == 4;
    case 13:
    case 14:
    case 25:
    case 26:
        return kind == 4;
    default:
        return kind == 1 || kind == 3 || kind == 4;
    }
}

// The filter for form 3, by element code. A code other than 1 or 5 takes no station, and
// cmdstart_Click then reports that there is no data.
bool kind_fits_group(int kind, int yoso_code) {
    if (yoso_code == 1)
        return kind == 1 || kind == 3 || kind == 4;
    if (yoso_code == 5)
        return kind == 5;
    return false;
}
} // namespace

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    // The two selection lists run in parallel: entry i of one belongs to entry i of the other.
    // They are cleared, extended and cut together.
    st.sel_chiten_list.clear();
    st.sel_chiten_kind.clear();
    const int kind = st.display_kind;
    if (kind < 1 || kind > 3)
        return;
    for (int i = 0; i < static_cast<int>(st.chiten_list.size()); ++i) {
        const std::string& e = st.chiten_list[static_cast<std::size_t>(i)];
        const int k = kind_number(text::right(e, 5));
        // Form 1 takes what the user selected, with the row count checked first so that selected
        // is not asked about a row the list box lacks. The other forms take stations by kind,
        // without any selection by the user.
        const bool take = kind == 1   ? i < lstchiten.list_count() && lstchiten.selected(i)
                          : kind == 2 ? kind_fits_item(k, st.komoku_code)
                                      : kind_fits_group(k, st.yoso_code);
        if (!take)
            continue;
        st.sel_chiten_list.push_back(e);
        st.sel_chiten_kind.push_back(k);
    }
    if (st.sel_chiten_list.empty()) {
        // The start button goes away until a further choice brings it back, and no window opens.
        cmdstart.visible(false);
        app().msgbox(kind == 3 ? "データのある地点がありません" : "地点が選択されていません",
                     ui::mb::Exclamation);
        return;
    }
    // Too many stations are not an error: the first kMaxShown are kept, the user is told, and the
    // display goes on.
    if (static_cast<int>(st.sel_chiten_list.size()) > kMaxShown) {
        st.sel_chiten_list.resize(kMaxShown);
        st.sel_chiten_kind.resize(kMaxShown);
        app().msgbox("一度に表示できる地点は" + std::to_string(kMaxShown) + "地点までです。最初の" +
                         std::to_string(kMaxShown) + "地点を表示します。",
                     ui::mb::Exclamation);
    }
    // Form 1 has its own window; show_table picks the window for forms 2 and 3.
    if (kind == 1)
        p_.Form2.show();
    else
        p_.show_table(kind);
}

} // namespace vorudovu
