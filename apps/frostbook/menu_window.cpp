/*
 * Runs the settings menu: it loads the station index, probes the data files and leads the user
 * from a display kind through an element, and where needed a station or a year, to the start
 * button. The choices gather in the State held by Frostbook, which the windows opened from here
 * share. on_load fills the element tables first, because set_kind builds its list from them. The
 * handlers hide cmdstart when a choice is still open, and cmdstart_Click finally picks the data
 * file and the window.
 */
#include "apps/frostbook/menu_window.h"

#include "apps/frostbook/fsi_file.h"
#include "apps/frostbook/program.h"
#include "apps/frostbook/snow_cap_file.h"
#include "platform/files/operations.h"
#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/normals/surface_station_index.h"
#include "shared/windows/menu_colours.h"

#include <algorithm>
#include <vector>

namespace frostbook {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// The stations the menu's map names.
constexpr int kMapStations[] = {
    401, 402, 404, 405, 406, 407, 409, 411, 412, 413, 417, 418, 420, 421, 423, 424, 426, 428, 430, 433,
    435, 440, 512, 520, 570, 574, 575, 576, 581, 582, 584, 585, 587, 588, 590, 592, 595, 597, 598, 600,
    602, 604, 605, 606, 607, 610, 612, 615, 616, 617, 618, 620, 622, 624, 626, 629, 631, 632, 636, 637,
    638, 639, 640, 641, 648, 649, 651, 653, 654, 655, 656, 657, 662, 663, 666, 668, 670, 672, 674, 675,
    677, 678, 682, 684, 690, 740, 741, 742, 744, 746, 747, 750, 751, 754, 755, 756, 759, 761, 762, 765,
    766, 767, 768, 769, 770, 772, 776, 777, 778, 780, 784, 800, 805, 807, 809, 812, 813, 814, 815, 817,
    818, 819, 821, 822, 823, 824, 827, 829, 830, 831, 835, 836, 837, 838, 843, 887, 890, 891, 892, 893,
    894, 895, 897, 898, 899, 909, 912, 917, 918, 927, 929, 936, 940, 942, 945, 971, 991};
// Adding or dropping a station stops the build until the count is changed too.
static_assert(std::size(kMapStations) == 157);

// The labels are built at the first call and kept in a static, so the returned span stays valid; a
// plain local vector would leave it dangling.
std::span<const shared::map::StationLabel> map_labels() {
    static const std::vector<shared::map::StationLabel> labels = shared::labels_of(kMapStations);
    return labels;
}

shared::StationMapLayout menu_layout() {
    return shared::menu_map_layout(map_labels());
}

// The insert adds 629 to the light yellow stations of the common style, while the assignment
// replaces its yellow set with 815 alone.
shared::StationMapStyle menu_style() {
    shared::StationMapStyle s = shared::surface_map_style();
    s.light_yellow.insert(629);
    s.yellow = {815};
    s.left = 240, s.top = 240, s.width = 8385, s.height = 7785;
    s.all_on_map = true;
    return s;
}

// "01 初霜" .. "10 初冠雪", "00 霜・雪・結氷".
constexpr const char* kKomoku[] = {"01 初霜",           "02 終霜",           "03 初雪",
                                   "04 終雪",           "05 初結氷",         "06 終結氷",
                                   "07 霜の初終間日数", "08 雪の初終間日数", "09 結氷の初終間日数",
                                   "10 初冠雪"};
} // namespace

// Each display button shares one handler with its marker, which lies on top of it, so a click on
// either does the same.
MenuWindow::MenuWindow(ui::App& app, Frostbook& p) : Form(app, "Form2"), map(*this, menu_layout()), p_(p) {
    cmdchitenbetu_hyoji.on_click = Picture1.on_click = [this] { chitenbetu_hyoji(); };
    cmdyosobetu_hyoji.on_click = Picture2.on_click = [this] { yosobetu_hyoji(); };
    cmdkyoku.on_click = Picture3.on_click = [this] { kyoku_hyoji(); };
    cmdnen.on_click = Picture4.on_click = [this] { nenbetu_hyoji(); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    lstyear.on_click = [this] { lstyear_Click(); };
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmddrive.on_click = [this] { p_.Form11.show(); };
    cmdsetumei.on_click = [this] { p_.Form12.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11715, 8280);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(shared::kMenuGrey);
    map.design(menu_style());
    map.lblchiten(639).visible(false);
    map.lblchiten(917).visible(false);
    Shape1.move(8760, 240, 2775, 1215).shape(4).back_style(1).back_color(shared::kDataFound);
    lblmsg.move(8880, 360, 2535, 975).caption("表示データと形式を選択してください。").back_style(0);
    lblmsg.fore_color(0x00FFFFFF).word_wrap(true).font("ＭＳ Ｐゴシック", 11.25, true);
    label1.move(8760, 1560, 1455, 300).caption("現在のパス").back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    lblpath.move(8760, 1920, 2775, 735).back_color(0).fore_color(0x00FFFFFF).font("ＭＳ ゴシック", 17);
    cmddrive.move(10320, 1560, 1215, 330).caption("パス設定").font("ＭＳ Ｐゴシック", 9.75);
    Frame1.move(8760, 2880, 1815, 2295).caption("表示形式の選択").font("ＭＳ Ｐゴシック", 9.75);
    // These three arrays run in the order of display kinds 1 to 4, the order set_kind uses to
    // colour the markers; they have to change together.
    const char* kinds[] = {"　地点別表示", "　全地点表示", "　最早(晩)表示", "年別表示"};
    ui::CommandButton* buttons[] = {&cmdchitenbetu_hyoji, &cmdyosobetu_hyoji, &cmdkyoku, &cmdnen};
    ui::PictureBox* markers[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i) {
        int top = 3240 + i * 480;
        buttons[i]->move(8880, top, 1575, 375).caption(kinds[i]).font("ＭＳ Ｐゴシック", 9.75);
        // Placed 60 right of and 120 below the button's corner: the first marker stands at 8940,
        // 3360, the second 480 lower.
        markers[i]->move(8940, top + 120, 135, 135).back_color(shared::kMenuGrey);
    }
    lblyear.move(10680, 2880, 855, 240).caption("寒候年").back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    lstyear.move(10680, 3120, 855, 2085).font("ＭＳ ゴシック", 9.75);
    lblyoso.move(8760, 5280, 2775, 300).caption("要素").back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    lstyoso.move(8760, 5640, 2775, 1410).font("ＭＳ ゴシック", 11.25);
    cmdsetumei.move(8760, 7200, 1215, 375).caption("説明").font("ＭＳ Ｐゴシック", 9.75);
    cmdend.move(8760, 7680, 1215, 375).caption(" 終了 ").font("ＭＳ Ｐゴシック", 9.75);
    cmdstart.move(10200, 7200, 1335, 855).caption("処理開始").font("ＭＳ Ｐゴシック", 11.25, true);
}

// Station numbers have gaps, and find gives null for an index without a label, so each result is
// tested before use.
void MenuWindow::show_map(bool v) {
    map.Image1.visible(v);
    for (int i = shared::StationMap::kFirstIndex; i <= shared::StationMap::kLastIndex; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->visible(v);
    map.show_lines(v);
}

// Leaves the year list and the start button alone; the click handlers set those themselves.
void MenuWindow::show_choices(bool v) {
    Frame1.visible(v);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdchitenbetu_hyoji, &cmdyosobetu_hyoji, &cmdkyoku, &cmdnen,
                                             &Picture1, &Picture2, &Picture3, &Picture4})
        c->visible(v);
    lblyoso.visible(v);
    lstyoso.visible(v);
}

void MenuWindow::on_load() {
    State& st = p_.st;
    // The tables count from 1 and kKomoku from 0, so entry 10 comes from kKomoku[9].
    for (int i = 1; i <= 10; ++i)
        st.komoku_table[static_cast<std::size_t>(i)] = kKomoku[i - 1];
    st.yoso_table[1] = "00 霜・雪・結氷";
    st.yoso_table[2] = "10 初冠雪";
    p_.frmsplash.show();
    p_.frmsplash.refresh();
    shared::timed_wait(app(), 3.0f, 20000);
    center_on_screen();
    // Nothing is chosen yet, so the start button, year list and map are hidden until a handler
    // reaches the step that needs them.
    cmdstart.visible(false);
    lblyear.visible(false);
    lstyear.visible(false);
    show_map(false);
    for (ui::PictureBox* m : {&Picture1, &Picture2, &Picture3, &Picture4})
        m->back_color(shared::kMenuGrey);
    if (!read_station_index())
        app().end();
    data_research();
}

bool MenuWindow::read_station_index() {
    State& st = p_.st;
    st.work_path = app().path() + "\\" + kStationIndexFile;
    auto index = shared::normals::read_surface_station_index(st.work_path);
    if (!index) {
        app().msgbox("地点索引ファイル(" + std::string(kStationIndexFile) +
                         ")が読めません。プログラムを終了します。",
                     ui::mb::Critical, "注意");
        return false;
    }
    st.chiten_count = 0;
    bool over = index->records_over_limit > 0;
    for (const auto& s : index->stations) {
        int number = static_cast<int>(text::val(s.number));
        // Tested before the count grows, so the tables, filled from index 1, get no entry beyond
        // kMaxIndexStations.
        if (st.chiten_count >= kMaxIndexStations) {
            over = true;
            break;
        }
        ++st.chiten_count;
        // Keeps the last three digits, 47662 becoming 662, to match the three-character station
        // field of fsi.txt.
        st.chiten_no[static_cast<std::size_t>(st.chiten_count)] = number % 1000;
        st.chiten_name[static_cast<std::size_t>(st.chiten_count)] = s.name;
        // 47991 ends the list: once it is stored, later records are not needed, so the warning is
        // dropped even if the reader counted records over its limit.
        if (number == 47991) {
            over = false;
            break;
        }
    }
    if (over)
        app().msgbox("地点索引ファイル(" + std::string(kStationIndexFile) + ")の地点が" +
                         std::to_string(kMaxIndexStations) + "を超えています。最初の" +
                         std::to_string(kMaxIndexStations) + "地点を使います。",
                     ui::mb::Exclamation, "注意");
    return true;
}

void MenuWindow::data_research() {
    State& st = p_.st;
    st.work_path = app().path() + "\\" + kSettingsFile;
    st.data_path = shared::read_settings_file(st.work_path).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    const std::string failure = shared::settings_failure_text(st.work_path);
    const std::string settings_reason = failure.empty() ? std::string() : shared::unreadable_reason(st.work_path);
    if (!failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    // An empty setting becomes the lone separator, which the tests below take as no path. A real
    // path ends in a separator, so that the file's relative path can be appended directly.
    st.data_path =
        st.data_path.empty() ? std::string("\\") : platform::files::with_trailing_separator(st.data_path);
    // The font shrinks as the path grows: size 17 up to 11 characters, 13 from 12 to 20, and 10
    // from 21 on.
    int n = shared::character_count(st.data_path);
    // A settings file that could not be read set no path: the lone separator that stands for none is not
    // shown as if it were one.
    lblpath.font_size(n <= 11 ? 17 : n <= 20 ? 13 : 10).caption(failure.empty() ? st.data_path : std::string());
    // Reset ahead of the probes, so that the early return below leaves 0 and not the year of a
    // path probed before.
    st.max_year = 0;
    // A path that is only the separator names no data root: no probe under the file system's root.
    FsiProbe fsi;
    SnowCapProbe caps;
    if (st.data_path != "\\") {
        st.work_path = st.data_path + "surface\\fsi\\fsi.txt";
        fsi = probe_fsi(st.work_path);
        caps = probe_snow_caps(st.data_path);
    }
    // Both kinds of data are required: with one found the choices stay hidden just as with none,
    // and only the status text differs.
    int found = (fsi.found ? 1 : 0) + (caps.found ? 1 : 0);
    if (found < 2) {
        Shape1.back_color(shared::kDataMissing);
        lblmsg.caption(!settings_reason.empty() ? "設定ファイル(" + std::string(kSettingsFile) + ")を読み込めません（" +
                                                      settings_reason + "）。パスを設定してください。"
                       : found == 0             ? kNoFiles
                                                : kOneKind);
        show_choices(false);
        // A phenomena file that is there but cannot be read is no missing one: it is named with its reason. A
        // missing one keeps the status's words, told again with the file and the reason, which the status's
        // one line has no room for.
        if (st.data_path != "\\" && !fsi.found)
            app().msgbox(platform::files::read_refusal(st.work_path).there
                             ? "寒候期現象ファイルを読み込めませんでした。\r" + shared::bad_file_line(st.work_path)
                             : lblmsg.caption() + "\r" + shared::unreadable_file_line(st.work_path),
                         ui::mb::Exclamation, "注意");
        return;
    }
    if (!fsi.damage.empty())
        app().msgbox(shared::damaged_file_text(st.work_path, fsi.damage), ui::mb::Exclamation, "注意");
    // The later of the two years counts, but no later than the arrays reach: 2012 in fsi.txt and
    // 2009 in the snow cap files give 2010.
    st.max_year = std::min(kLastSeason, fsi.max_year > caps.max_year ? fsi.max_year : caps.max_year);
    show_choices(true);
    Shape1.back_color(shared::kDataFound);
    lblmsg.caption(kBothKinds);
    st.yama_chiten_flag = caps.first_codes;
}

// Refilling the list does not reset st.komoku_code, which keeps the old element until the next
// click in the list; hiding cmdstart keeps the user from starting with that leftover. The kind
// counts from 1, so marker i belongs to kind i + 1.
void MenuWindow::set_kind(int kind, bool all_elements) {
    State& st = p_.st;
    st.display_kind = kind;
    lstyoso.clear();
    if (all_elements)
        for (int i = 1; i <= 10; ++i)
            lstyoso.add_item(st.komoku_table[static_cast<std::size_t>(i)]);
    else
        for (int i = 1; i <= 2; ++i)
            lstyoso.add_item(st.yoso_table[static_cast<std::size_t>(i)]);
    ui::PictureBox* markers[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i)
        markers[i]->back_color(i + 1 == kind ? shared::kChosenMarker : shared::kMenuGrey);
    lblmsg.caption("要素を選択してください。");
    cmdstart.visible(false);
}

// The map stays as it is here; lstyoso_Click shows or hides it once the element is known.
void MenuWindow::chitenbetu_hyoji() {
    set_kind(1, false);
    lblyear.visible(false);
    lstyear.visible(false);
}

// Hides the map at once, since no element of this kind asks for a station.
void MenuWindow::yosobetu_hyoji() {
    set_kind(2, true);
    lblyear.visible(false);
    lstyear.visible(false);
    show_map(false);
}

void MenuWindow::kyoku_hyoji() {
    set_kind(3, false);
    lblyear.visible(false);
    lstyear.visible(false);
}

// Leaves the year list to lstyoso_Click, because its first year depends on the element.
void MenuWindow::nenbetu_hyoji() {
    set_kind(4, false);
}

void MenuWindow::lstyoso_Click() {
    State& st = p_.st;
    int i = lstyoso.list_index();
    // A negative index means that no entry is selected, so there is no text to take apart.
    if (i < 0)
        return;
    std::string e = lstyoso.list(i);
    // The entry "04 終雪" gives code 4 from its first two characters and the name 終雪 from the fourth
    // on, so the list texts must keep two digits and one blank in front.
    st.komoku_code = static_cast<int>(text::val(text::left(e, 2)));
    st.komoku_name = text::mid(e, 4);
    switch (st.display_kind) {
    case 1:
        // Code 0 still needs a station, so the start button waits for lblchiten_Click; code 10
        // passes the choice on to frmchiten.
        if (st.komoku_code == 0) {
            show_map(true);
            map.highlight(0);
            cmdstart.visible(false);
        } else if (st.komoku_code == 10) {
            lblmsg.caption("山岳を選択して下さい。霜・雪・結氷を表示する時は「中止」をクリック。");
            show_map(false);
            cmdstart.visible(false);
            p_.frmchiten.show();
        }
        break;
    case 2:
    case 3:
        show_map(false);
        cmdstart.visible(true);
        break;
    case 4: {
        show_map(false);
        lblyear.visible(true);
        lstyear.visible(true);
        lstyear.clear();
        // With max_year 2010 the list holds 50 years for code 10 and 60 for code 0.
        int first = st.komoku_code == 10 ? 1961 : kFirstSeason;
        for (int y = first; y <= st.max_year; ++y)
            lstyear.add_item(std::to_string(y));
        // Preselects the latest year. The test keeps -1 from being set when max_year lies before
        // the first year and the list is empty.
        if (lstyear.list_count() > 0)
            lstyear.list_index(lstyear.list_count() - 1);
        cmdstart.visible(true);
        lblmsg.caption("処理を開始できます。");
        break;
    }
    default:
        break;
    }
}

void MenuWindow::lblchiten_Click(int index) {
    State& st = p_.st;
    // A label's index is the station number without its 47000, the reverse of the % 1000 in
    // read_station_index: 662 gives 47662.
    st.chiten_title = std::to_string(index + 47000) + map.lblchiten(index).caption();
    lblmsg.caption(st.chiten_title + "の寒候期現象･初冠雪データを表示します。");
    map.highlight(index);
    cmdstart.visible(true);
}

void MenuWindow::lstyear_Click() {
    int i = lstyear.list_index();
    if (i < 0)
        return;
    // Capped again at the last season, so sel_year cannot pass the end of the arrays whatever the
    // list holds.
    p_.st.sel_year = std::min(kLastSeason, static_cast<int>(text::val(lstyear.list(i))));
    cmdstart.visible(true);
}

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    lblmsg.caption("処理中です。");
    // Redraws the label now, so the message is on screen before the window shown below begins its
    // load.
    lblmsg.refresh();
    const std::string fsi = st.data_path + "surface\\fsi\\fsi.txt";
    const std::string caps = st.data_path + "surface\\mount_snow\\smsp*.csv";
    bool snow_cap = st.komoku_code == 10;
    // Kind 0 means no display kind is chosen. Kinds 1, 3 and 4 offer only codes 0 and 10, so
    // another code there is a leftover: code 5 goes on with kind 2 but returns with kind 3.
    if (st.display_kind == 0 || (st.display_kind != 2 && st.komoku_code != 0 && st.komoku_code != 10))
        return;
    // Set before a window is shown, because the load of Form5 runs the reader. For snow caps it is
    // a pattern over several csv files, not one file's name.
    st.data_file = snow_cap ? caps : fsi;
    if (snow_cap) {
        // One-station display of snow caps goes back to frmchiten for the mountain; the other
        // kinds open Form6 directly.
        if (st.display_kind == 1) {
            p_.frmchiten.show();
            return;
        }
        p_.Form6.show();
        return;
    }
    p_.Form5.show();
}

} // namespace frostbook
