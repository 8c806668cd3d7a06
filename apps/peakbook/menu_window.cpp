/*
 * Runs the menu from which the display windows are opened. Loading fills the shared state p_.st:
 * the data path, then the station list and the code tables. Clicks write the choices into the same
 * state: a display form, a period and, depending on the form, a station or an element and item.
 * The start button appears once a form has what it needs, and cmdstart_Click opens the window that
 * display_kind selects. The display windows are shown without arguments, so the state must be set
 * before that.
 */
#include "apps/peakbook/menu_window.h"

#include "apps/peakbook/program.h"
#include "platform/files/listing.h"
#include "platform/files/separators.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/normals/surface_station_index.h"
#include "shared/windows/menu_colours.h"

#include <algorithm>
#include <vector>

namespace peakbook {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// The stations of the menu's map.
constexpr int kMapStations[] = {
    401, 402, 404, 405, 406, 407, 409, 411, 412, 413, 417, 418, 420, 421, 423, 424, 426, 428, 430, 433,
    435, 440, 512, 520, 570, 574, 575, 576, 581, 582, 584, 585, 587, 588, 590, 592, 595, 597, 598, 600,
    602, 604, 605, 606, 607, 610, 612, 615, 616, 617, 618, 620, 622, 624, 626, 629, 631, 632, 636, 637,
    638, 639, 640, 641, 646, 648, 649, 651, 653, 654, 655, 656, 657, 662, 663, 666, 668, 670, 672, 674,
    675, 677, 678, 682, 684, 690, 740, 741, 742, 744, 746, 747, 750, 751, 754, 755, 756, 759, 761, 762,
    765, 766, 767, 768, 769, 770, 772, 776, 777, 778, 780, 784, 800, 805, 807, 809, 812, 813, 814, 815,
    817, 818, 819, 821, 822, 823, 824, 827, 829, 830, 831, 835, 836, 837, 838, 843, 887, 890, 891, 892,
    893, 894, 895, 897, 898, 899, 909, 912, 917, 918, 927, 929, 936, 940, 942, 945, 971, 991};
static_assert(std::size(kMapStations) == 158);

// The labels are built at the first call and kept for the rest of the run, because the span handed
// out only points into the vector.
std::span<const shared::map::StationLabel> map_labels() {
    static const std::vector<shared::map::StationLabel> labels = shared::labels_of(kMapStations);
    return labels;
}

shared::StationMapLayout menu_layout() {
    return shared::menu_map_layout(map_labels());
}

shared::StationMapStyle menu_style() {
    shared::StationMapStyle s = shared::surface_map_style();
    s.light_yellow.insert(629);
    s.yellow = {815};
    s.left = 240, s.top = 240, s.width = 8385, s.height = 7785;
    return s;
}
} // namespace

// One to nine characters give 16 points, ten to nineteen 11, and twenty or more 9, so longer paths
// get smaller type in a label of fixed width. The lone separator that stands for no setting is one
// character and gets 16.
double start_path_size(const std::string& path) {
    int n = shared::character_count(path);
    return n >= 1 && n <= 9 ? 16 : n >= 20 ? 9 : 11;
}

double saved_path_size(const std::string& path) {
    int n = shared::character_count(path);
    return n >= 1 && n <= 9 ? 17 : n >= 20 ? 9 : 14;
}

MenuWindow::MenuWindow(ui::App& app, Peakbook& p) : Form(app, "Form2"), map(*this, menu_layout()), p_(p) {
    cmdchitenbetu_hyoji.on_click = Picture1.on_click = [this] { mark(1), chitenbetu_hyoji(); };
    cmdyosobetu_hyoji.on_click = Picture2.on_click = [this] { mark(2), yosobetu_hyoji(); };
    cmdall_kyokuchi.on_click = Picture3.on_click = [this] { mark(3), all_kyokuchi_hyoji(); };
    cmdtop10_hyoji.on_click = Picture4.on_click = [this] { mark(4), top10_hyoji(); };
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    lstkomoku.on_click = [this] { lstkomoku_Click(); };
    Option1.on_click = [this] { period_Click(1); };
    Option2.on_click = [this] { period_Click(3); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmddrive.on_click = [this] { p_.Form11.show(); };
    cmdsetumei.on_click = [this] { p_.Form12.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { cmdend_Click(); };
}

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11640, 8280);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(shared::kMenuGrey);
    map.design(menu_style());
    lblmsg2.move(720, 2160, 7575, 1695).back_style(0).fore_color(ui::rgb(255, 0, 0)).word_wrap(true);
    lblmsg2.font("ＭＳ Ｐゴシック", 24, true).visible(false);
    lblmsg.move(8760, 240, 2655, 855).caption("表示データと形式を選択してください。").word_wrap(true);
    lblmsg.back_color(0).fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 12);
    Label1.move(8760, 1200, 1455, 375).caption("現在のパス").back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    cmddrive.move(10200, 1200, 1215, 375).caption("パス設定").font("ＭＳ Ｐゴシック", 9.75);
    lblpath.move(8760, 1560, 2655, 375).back_color(ui::rgb(0, 128, 0)).fore_color(0x00FFFFFF);
    lblpath.font("ＭＳ ゴシック", 11);
    Frame2.move(8760, 2040, 2655, 615).caption("表示データ").font("ＭＳ Ｐゴシック", 9.75);
    Option1.in(Frame2).move(120, 240, 1095, 255).caption("１か月").value(true);
    Option2.in(Frame2).move(1320, 240, 1095, 255).caption("３か月");
    Frame1.move(8760, 2760, 2655, 1935).caption("表示形式の選択").font("ＭＳ Ｐゴシック", 9.75);
    const char* kinds[] = {"地点別表示(全要素)", "要素別表示(全地点)", "   極値（全地点・全要素）",
                           "要素別全国ランク     "};
    // The three arrays run in step: index i ties a caption, a button and its marker together. For
    // i = 2 the button stands at 300 + 2 * 400 = 1100 and the marker 120 lower, at 1220.
    ui::CommandButton* buttons[] = {&cmdchitenbetu_hyoji, &cmdyosobetu_hyoji, &cmdall_kyokuchi,
                                    &cmdtop10_hyoji};
    ui::PictureBox* markers[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i) {
        int top = 300 + i * 400;
        buttons[i]->in(Frame1).move(360, top, 2175, 375).caption(kinds[i]).font("ＭＳ Ｐゴシック", 9.75);
        markers[i]->in(Frame1).move(120, top + 120, 135, 135).back_color(shared::kMenuGrey);
    }
    // The national ranking's form is complete, but the menu never offers it.
    cmdtop10_hyoji.visible(false);
    // The picture has the same click handler as its button, so it must be hidden too or the
    // ranking could be opened through it.
    Picture4.visible(false);
    lblyoso.move(8760, 4800, 2655, 240).caption("要素選択").back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    lstyoso.move(8760, 5040, 2655, 1230).font("ＭＳ ゴシック", 9.75);
    lblkomoku.move(8760, 6360, 2655, 240).caption("項目").back_style(0).font("ＭＳ Ｐゴシック", 9.75);
    lstkomoku.move(8760, 6600, 2655, 870).font("ＭＳ ゴシック", 9);
    cmdend.move(8760, 7560, 615, 495).caption("終了").font("ＭＳ Ｐゴシック", 9.75);
    cmdsetumei.move(9480, 7560, 615, 495).caption("？").font("ＭＳ Ｐゴシック", 24, true);
    cmdstart.move(10200, 7560, 1215, 495).caption("処理開始").font("ＭＳ Ｐゴシック", 11.25, true);
}

// The order matters: the data path must be stored before probe searches under it, and the code
// tables are filled only after the station index has been read. The splash is closed before the
// settings are read, so the messages below appear without it.
void MenuWindow::on_load() {
    State& st = p_.st;
    p_.form18.show();
    p_.form18.refresh();
    shared::timed_wait(app(), 3.0f, 20000);
    p_.form18.unload();
    center_on_screen();
    cmdstart.visible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblyoso, &lstyoso, &lblkomoku, &lstkomoku})
        c->visible(false);
    show_map(false);
    for (ui::PictureBox* m : {&Picture1, &Picture2, &Picture3})
        m->back_color(shared::kMenuGrey);
    st.period_kind = 1;

    // work_path is reused: read_station_index overwrites it, so the settings failure text has to
    // be made before that call.
    st.work_path = app().path() + "\\" + kSettingsFile;
    std::string s = shared::read_settings_file(st.work_path).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(st.work_path); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    // A missing or empty setting becomes a lone separator, which probe treats as no data root. Any
    // other path gets a closing separator, because file patterns are appended to it directly.
    st.data_path = s.empty() ? std::string("\\") : platform::files::with_trailing_separator(s);
    lblpath.font_size(start_path_size(st.data_path)).caption(st.data_path);
    probe();
    if (!read_station_index()) {
        app().end();
        return;
    }
    fill_code_tables(st.tables);
}

// Only a file that yields no index at all gives false and ends the program. Too many stations or a
// short last record lead to a message, and the stations that were read are used.
bool MenuWindow::read_station_index() {
    State& st = p_.st;
    st.work_path = app().path() + "\\" + kStationIndexFile;
    const std::string file = kStationIndexFile;
    auto index = shared::normals::read_surface_station_index(st.work_path, {kMaxIndexStations, 47991});
    if (!index) {
        app().msgbox("地点索引ファイル(" + file + ")が読めません。プログラムを終了します。", ui::mb::Critical,
                     "注意");
        return false;
    }
    // The count rises before each store, so the stations stand at 1 to chiten_count and position 0
    // is left alone.
    st.chiten_count = 0;
    for (const auto& s : index->stations) {
        ++st.chiten_count;
        std::string name = s.name;
        if (auto at = name.find("　"); at != std::string::npos)
            name = name.substr(0, at);
        // Only the last three digits are kept, 47401 becoming 401, which is also how the map
        // numbers its labels.
        st.chiten_no[static_cast<std::size_t>(st.chiten_count)] =
            static_cast<int>(text::val(s.number)) % 1000;
        st.chiten_name[static_cast<std::size_t>(st.chiten_count)] = text::left(name, 20);
    }
    if (index->records_over_limit > 0)
        app().msgbox("地点索引ファイル(" + file + ")の地点が" + std::to_string(kMaxIndexStations) +
                         "を超えています。最初の" + std::to_string(kMaxIndexStations) + "地点を使います。",
                     ui::mb::Exclamation, "注意");
    // A last record short of its items is left out; the program starts with the stations before it, and the
    // user is told which file lacks one.
    if (index->last_record_short)
        app().msgbox("地点索引ファイル(" + file + ")の一部を読み込めませんでした。読み込めた " +
                         std::to_string(st.chiten_count) + " 地点を使います。\r\n" +
                         shared::unreadable_file_line(st.work_path),
                     ui::mb::Exclamation, "注意");
    return true;
}

// An option is enabled when at least one file matches its pattern under the data path. The message
// and the large red text follow the one-month files alone; the three-month files affect just their
// own option.
void MenuWindow::probe() {
    const State& st = p_.st;
    // A path that is only the separator names no data root: nothing is looked for under the system's root.
    auto any = [&](const std::string& pattern) {
        if (st.data_path == "\\")
            return false;
        auto found = platform::files::list_matching(st.data_path + pattern);
        return found && !found->empty();
    };
    Option1.enabled(any("surface\\rank\\srank.*"));
    Option2.enabled(any("surface\\rank_3month\\srank3m.*"));
    if (Option1.enabled()) {
        lblmsg.back_color(shared::kDataFound).caption(kFound);
        lblmsg2.visible(false);
    } else {
        lblmsg.back_color(shared::kDataMissing).caption(kNotFound);
        lblmsg2.visible(true).caption(kNotFound);
    }
}

// The station index and the code tables are not loaded again, as they do not depend on the data
// path.
void MenuWindow::path_saved() {
    State& st = p_.st;
    st.work_path = app().path() + "\\" + kSettingsFile;
    std::string s = shared::read_settings_file(st.work_path).value_or(std::string());
    st.data_path = s.empty() ? std::string("\\") : platform::files::with_trailing_separator(s);
    lblpath.font_size(saved_path_size(st.data_path)).caption(st.data_path);
    probe();
}

void MenuWindow::show_map(bool v) {
    map.Image1.visible(v);
    for (int i = shared::StationMap::kFirstIndex; i <= shared::StationMap::kLastIndex; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->visible(v);
    map.show_lines(v);
    if (v)
        map.highlight(0);
}

// Kinds count from 1, so picture i belongs to kind i + 1. A kind of 0 matches none and greys all
// four, which is how period_Click clears the markers.
void MenuWindow::mark(int kind) {
    ui::PictureBox* markers[] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i)
        markers[i]->back_color(i + 1 == kind ? shared::kChosenMarker : shared::kMenuGrey);
}

void MenuWindow::chitenbetu_hyoji() {
    p_.st.display_kind = 1;
    show_map(true);
    cmdstart.visible(false);
    mark(1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblyoso, &lstyoso, &lblkomoku, &lstkomoku})
        c->visible(false);
    lblmsg.caption("地点を選択してください。");
}

void MenuWindow::yosobetu_hyoji() {
    State& st = p_.st;
    st.display_kind = 2;
    cmdstart.visible(false);
    show_map(false);
    lblmsg.caption("要素を選択してください。");
    lblyoso.visible(true);
    lstyoso.visible(true);
    lstyoso.clear();
    if (st.period_kind == 1)
        for (std::size_t i = 1; i <= 8; ++i)
            lstyoso.add_item(st.tables.yoso_table[i]);
    else
        for (std::size_t i = 1; i <= 4; ++i)
            lstyoso.add_item(st.tables.yoso3_table[i]);
}

void MenuWindow::all_kyokuchi_hyoji() {
    p_.st.display_kind = 3;
    cmdstart.visible(true);
    show_map(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lblyoso, &lstyoso, &lblkomoku, &lstkomoku})
        c->visible(false);
    lblmsg.caption("処理を開始できます。");
}

// yosobetu_hyoji stores 2 as the display form, so the 4 must be written after the call. The other
// way round, cmdstart_Click would open Form6 instead of form14.
void MenuWindow::top10_hyoji() {
    yosobetu_hyoji();
    p_.st.display_kind = 4;
}

// The title is the five-digit number directly followed by the label's caption, so index 401 gives
// 47401 and the caption. The start button appears here because a station is all this form needs.
void MenuWindow::lblchiten_Click(int index) {
    State& st = p_.st;
    st.chiten_title = std::to_string(47000 + index) + map.lblchiten(index).caption();
    lblmsg.caption(st.chiten_title + "の極値・順位データを表示します。");
    cmdstart.visible(true);
    map.highlight(index);
}

// The first two characters of an element entry are its group code. The item tables carry the same
// code in front, so an item is listed when the codes agree, with its own two characters cut off.
// For group 2, an entry that starts with 02 is shown from its third character on.
void MenuWindow::lstyoso_Click() {
    State& st = p_.st;
    int i = lstyoso.list_index();
    if (i < 0)
        return;
    int group = static_cast<int>(text::val(text::left(lstyoso.list(i), 2)));
    lblkomoku.visible(true);
    lstkomoku.visible(true);
    lstkomoku.clear();
    lstkomoku.font_size(9);
    auto add = [&](const std::string& e) {
        if (static_cast<int>(text::val(text::left(e, 2))) == group)
            lstkomoku.add_item(text::mid(e, 3));
    };
    if (st.period_kind == 1) {
        lblkomoku.move(8760, lblkomoku.top(), 2655, lblkomoku.height());
        lstkomoku.move(8760, lstkomoku.top(), 2655, lstkomoku.height());
        for (const auto& e : st.tables.komoku_table)
            add(e);
    } else {
        // The three-month items get a list 1000 units wider that reaches left into the map's area;
        // yosobetu_hyoji has hidden the map by then.
        lblkomoku.move(7750, lblkomoku.top(), 3655, lblkomoku.height());
        lstkomoku.move(7750, lstkomoku.top(), 3655, lstkomoku.height());
        for (const auto& e : st.tables.komoku3_table)
            add(e);
    }
}

// An item line, already without its group code, holds the item code in characters 1 and 2 and the
// name from character 4 on. A line that begins with 05 stores 5 as komoku_code.
void MenuWindow::lstkomoku_Click() {
    State& st = p_.st;
    int i = lstkomoku.list_index();
    if (i < 0)
        return;
    std::string e = lstkomoku.list(i);
    lblmsg.caption("処理を開始できます。");
    st.komoku_code = static_cast<int>(text::val(text::left(e, 2)));
    st.komoku_name = text::mid(e, 4);
    cmdstart.visible(true);
    st.rank_count = 10;
}

// The element and item entries come from tables that differ by period, so both lists are emptied.
// display_kind keeps its value while the markers go grey; to fill the element list again, the
// display form has to be chosen again.
void MenuWindow::period_Click(int kind) {
    State& st = p_.st;
    st.period_kind = kind;
    lstyoso.clear();
    lstkomoku.clear();
    mark(0);
    // The per-element start would take an item of the other period: it waits for a new item.
    if (st.display_kind == 2 || st.display_kind == 4)
        cmdstart.visible(false);
}

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    lblmsg.caption("処理中です。");
    lblmsg.refresh();
    switch (st.display_kind) {
    case 1:
        p_.Form5.show();
        break;
    case 2:
        p_.Form6.show();
        break;
    case 3:
        p_.Form7.show();
        break;
    case 4:
        p_.form14.show();
        break;
    default:
        break;
    }
}

void MenuWindow::cmdend_Click() {
    app().msgbox("終了までに少々時間がかかります。");
    app().end();
}

} // namespace peakbook
