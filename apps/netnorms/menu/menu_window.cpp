/*
 * Drives the choice of a table step by step: a mode button, an area on the map, then a station or
 * an element with the kind of normals, and at last the start button. Each handler reveals the
 * controls for the next step and writes the choice into the shared state p_.st, from which
 * cmdstart_Click prepares the station list and opens the matching window. The list rows carry
 * meaning, since handlers turn row numbers into kinds and table entries. Filling order and
 * decoding must therefore stay in step.
 */
#include "apps/netnorms/menu/menu_window.h"

#include "apps/netnorms/menu/menu_tables.h"
#include "apps/netnorms/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/area_code.h"
#include "shared/windows/splash_window.h"

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// 12632256 is 0xC0C0C0, the form's own background colour, so the lamp of an inactive mode looks
// unlit.
constexpr ui::Color kRed = 0x000000FF, kGrey = 12632256;
} // namespace

// Each lamp shares the handler of its button because it lies on top of it and would otherwise
// swallow the click.
MenuWindow::MenuWindow(ui::App& app, Netnorms& p) : Form(app, "Form2"), p_(p) {
    cmdchiten.on_click = [this] { job1(); };
    Picture1.on_click = [this] { job1(); };
    cmdfuken.on_click = [this] { job2(); };
    Picture2.on_click = [this] { job2(); };
    cmdprint.on_click = [this] { job3(); };
    Picture3.on_click = [this] { job3(); };
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    lstchiten.on_click = [this] { lstchiten_Click(); };
    lstkikan.on_click = [this] { lstkikan_Click(); };
    lstkomoku.on_click = [this] { lstkomoku_Click(); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11625, 8175).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    font("ＭＳ Ｐゴシック", 9);
    map.design(120, 240);
    Frame1.move(120, 240, 3015, 1935).caption("表示形式の選択").font("ＭＳ Ｐゴシック", 9.75);
    cmdchiten.in(Frame1).move(120, 360, 2775, 375).caption("地点別表示(全要素)　     ");
    cmdfuken.in(Frame1).move(120, 840, 2775, 375).caption("要素別表示(府県全地点)");
    cmdprint.in(Frame1).move(120, 1320, 2775, 375).caption("月・年月別値連続印刷　　");
    // The mode buttons keep the frame's face: at a larger one their captions reach under the lamps.
    const int tops[3] = {480, 960, 1440};
    int i = 0;
    for (ui::PictureBox* pic : {&Picture1, &Picture2, &Picture3}) {
        pic->in(Frame1).move(240, tops[i++], 135, 135).back_color(kGrey);
        // The lamps lie inside the buttons' rectangles, 120 below each button's top, so they have
        // to be brought to the front to be seen.
        pic->zorder(0);
    }
    Image2.move(7560, 1440, 3855, 3015)
        .stretch(true)
        .picture(shared::program_picture(app(), "netnorms_station.png"));
    // The picture's caption right under it, so that the list headings below have an em and some air.
    Label2.move(7560, 4455, 3855, 240).caption("地域気象観測所（zazi）").alignment(ui::align::Center);
    Label2.back_style(0).fore_color(0).font("ＭＳ Ｐゴシック", 11.25);
    Shape1.move(7560, 240, 3975, 975).shape(4).fill_style(0).fill_color(0x00808000);
    lblmsg.move(7680, 360, 3735, 735).caption("表示形式を選択してください。").back_style(0);
    lblmsg.fore_color(0x0000FFFF).font("ＭＳ Ｐゴシック", 12);
    // The map's right edge reaches 7455: the headings start past it, or the map covers their first column.
    lblchiten.move(7455, 1440, 2160, 255).caption("地点番号・名").back_style(0);
    lstchiten.move(7440, 1680, 4095, 2760).font("ＭＳ ゴシック", 9.5);
    // The list headings stand right above their lists, below the picture's caption, which shows beside them
    // in the element mode.
    lblkikan.move(7455, 4695, 1680, 225).caption("平年値の種別").back_style(0);
    lstkikan.move(7440, 4920, 1695, 1035).font("ＭＳ Ｐゴシック", 9.75);
    lblkomoku.move(9240, 4695, 2295, 225).caption("要素").back_style(0);
    lstkomoku.move(9240, 4920, 2295, 1035).font("ＭＳ Ｐゴシック", 9.75);
    lblyoso.move(7455, 6240, 2640, 255).caption("項目").back_style(0);
    lstyoso.move(7440, 6480, 2655, 1425).font("ＭＳ Ｐゴシック", 9.75);
    cmdstart.move(10320, 6240, 1215, 495).caption("処理開始").font("ＭＳ Ｐゴシック", 11.25);
    cmdend.move(10320, 7440, 1215, 495).caption("全終了").font("ＭＳ Ｐゴシック", 11.25);
}

// Sets the starting picture: only the mode buttons, the station picture, the message and the exit
// button can be used or seen until a mode is chosen.
void MenuWindow::on_load() {
    center_on_screen();
    Frame1.visible(true);
    map.Image1.visible(false);
    map.clear_labels(true);
    map.show_lines(false);
    Image2.visible(true);
    Label2.visible(true);
    lblmsg.font_size(12);
    for (ui::Control* c : {static_cast<ui::Control*>(&lstchiten), static_cast<ui::Control*>(&lblchiten),
                           static_cast<ui::Control*>(&lstkikan), static_cast<ui::Control*>(&lblkikan),
                           static_cast<ui::Control*>(&lstkomoku), static_cast<ui::Control*>(&lblkomoku),
                           static_cast<ui::Control*>(&lstyoso), static_cast<ui::Control*>(&lblyoso),
                           static_cast<ui::Control*>(&cmdstart)})
        c->visible(false);
    cmdend.visible(true);
    fill_kinds(true);
    // The read needs st.data_path, which initialize fills before this window is shown. On failure
    // read_index has already given its message, so the program just ends.
    if (!p_.read_index())
        app().end();
}

// A handler that offers the start button has to show it after this call, as Label1_Click does in
// mode 3 and lstkikan_Click in mode 1.
void MenuWindow::message(const std::string& t) {
    lblmsg.caption(t);
    cmdstart.visible(false);
}

// The row numbers are the kind codes used throughout this window: 0 monthly, 1 ten-day, 2 daily, 3
// pentad. The pentad row comes last so that leaving it out does not shift the others.
void MenuWindow::fill_kinds(bool pentad) {
    lstkikan.clear();
    lstkikan.add_item("月・３か月・年別");
    lstkikan.add_item("旬別");
    lstkikan.add_item("日別");
    if (pentad)
        lstkikan.add_item("半旬別");
}

void MenuWindow::area_labels_enabled(bool v) {
    // Area codes have gaps on the map, so a code without a label is passed over.
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->enabled(v);
}

// Starts a mode afresh by hiding the lists and headings of the earlier choice; they return one by
// one as the user goes on. The lists are not emptied here, since the later handlers clear each one
// before refilling it.
void MenuWindow::enter_mode(int job) {
    p_.st.job_no = job;
    map.show_lines(true);
    int i = 1;
    // The counter runs along with the lamps: for job 2 the comparisons are 1, 2 and 3, so only the
    // second lamp turns red.
    for (ui::PictureBox* pic : {&Picture1, &Picture2, &Picture3})
        pic->back_color(i++ == job ? kRed : kGrey);
    map.show_labels();
    map.Image1.visible(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&lstkikan), static_cast<ui::Control*>(&lblkikan),
                           static_cast<ui::Control*>(&lstchiten), static_cast<ui::Control*>(&lblchiten),
                           static_cast<ui::Control*>(&lstkomoku), static_cast<ui::Control*>(&lblkomoku),
                           static_cast<ui::Control*>(&lstyoso), static_cast<ui::Control*>(&lblyoso)})
        c->visible(false);
    // The picture and its caption take up the same space as the station list, which only mode 1
    // uses, so the two are never meant to show together.
    Image2.visible(job != 1);
    Label2.visible(job != 1);
    message("地図上の府県名をクリックしてください");
}

// Rebuilds the area's station list in the state from the index table, and fills the list box of
// the current mode along the way. The kind list appears here only in mode 2; in mode 1 it waits
// for a station, whose mark decides which kinds exist.
void MenuWindow::Label1_Click(int code) {
    State& st = p_.st;
    const int job = st.job_no;
    lstchiten.visible(job == 1);
    lblchiten.visible(job == 1);
    Image2.visible(job != 1);
    st.area_title = shared::network::area_title(code);
    if (job == 1)
        message("地点を選択してください\r\n＊は積雪観測所です");
    else if (job == 2)
        message(st.area_title + "のデータを表示します\r\n平年値の種別を選択してください");
    else
        message(st.area_title + "のデータを表示します");
    st.fuken_code = std::to_string(code);
    map.highlight(code);

    // In mode 3 the stations go straight into the print window's list, ready before the start
    // button shows that window.
    ui::ListBox& list = job == 3 ? p_.Form21.lstchiten : lstchiten;
    if (job == 3) {
        cmdstart.visible(true);
        lstkikan.visible(false);
        lblkikan.visible(false);
    } else {
        lstkikan.visible(job == 2);
        lblkikan.visible(job == 2);
        // A snow station picked earlier in mode 1 may have left the list without its pentad row,
        // so it is filled again in full.
        if (job == 2)
            fill_kinds(true);
    }
    list.clear();
    list.font_size(9.5);
    int n = 0;
    bool over = false;
    for (int i = 1; i <= st.index_chiten_count; ++i) {
        const std::string& item = st.index_chiten_list[static_cast<std::size_t>(i)];
        // The first two digits of the station number are the area code: an item starting with
        // 44132 belongs to area 44.
        const int area = text::val_integer<int>(text::left(item, 2));
        // Stopping early relies on the index being in ascending order of area; a station listed
        // after a higher area would not be found.
        if (area > code)
            break;
        if (area != code)
            continue;
        // Tested before the count goes up, so the highest slot written is kMaxAreaStations, the
        // last one in the array. The warning is raised only when a further station of the area
        // really turns up.
        if (n >= kMaxAreaStations) {
            over = true;
            break;
        }
        ++n;
        st.fuken_chiten_list[static_cast<std::size_t>(n)] = item;
        // Mode 1 does without these positions, because lstchiten_Click looks up the chosen station
        // in the index itself.
        if (job == 3)
            st.fuken_position_list[static_cast<std::size_t>(n)] =
                st.index_position_list[static_cast<std::size_t>(i)];
        list.add_item(item);
    }
    st.fuken_chiten_count = n;
    if (over)
        app().msgbox(st.area_title + "の地点数が" + std::to_string(kMaxAreaStations) +
                         "を超えています。最初の" + std::to_string(kMaxAreaStations) + "地点を表示します。",
                     ui::mb::Exclamation);
}

void MenuWindow::lstchiten_Click() {
    State& st = p_.st;
    const int i = lstchiten.list_index();
    if (i < 0)
        return;
    message("平年値の種別を選択してください");
    st.chiten_title = lstchiten.list(i);
    const long number = text::val_integer<long>(text::left(st.chiten_title, 5));
    // The position is found by station number, not by list row, as the rows count within the area
    // and the index counts over all stations.
    for (int k = 1; k <= st.index_chiten_count; ++k)
        if (text::val_integer<long>(text::left(st.index_chiten_list[static_cast<std::size_t>(k)], 5)) ==
            number) {
            st.chiten_position = st.index_position_list[static_cast<std::size_t>(k)];
            break;
        }
    // Column 6 holds the mark, and "*" means a snow station, for which the pentad kind is not
    // offered.
    fill_kinds(text::mid(st.chiten_title, 6, 1) != "*");
    lstkikan.visible(true);
    lblkikan.visible(true);
}

// In mode 1 the kind completes the choice and the start button appears; in mode 2 an element must
// still follow. Mode 3 has no use for the list.
void MenuWindow::lstkikan_Click() {
    const int kind = lstkikan.list_index();
    if (p_.st.job_no == 1) {
        message("処理を開始できます");
        if (kind >= 0 && kind <= 3) {
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&lstkomoku), static_cast<ui::Control*>(&lblkomoku),
                  static_cast<ui::Control*>(&lstyoso), static_cast<ui::Control*>(&lblyoso)})
                c->visible(false);
            cmdstart.visible(true);
        }
        return;
    }
    if (p_.st.job_no != 2)
        return;
    message("要素、項目を選択してください");
    // Serves the three kinds that have a short element list and no groups. Filling starts at entry
    // 1, so row 0 is entry 1, and the text from column 6 leaves the code out.
    auto items = [&](const auto& list) {
        lstkomoku.visible(false);
        lblkomoku.visible(false);
        lstyoso.clear();
        for (std::size_t k = 1; k < list.size(); ++k)
            lstyoso.add_item(text::mid(list[k], 6));
        lstyoso.visible(true);
        lblyoso.visible(true);
    };
    switch (kind) {
    case 0:
        // The monthly kind has too many items for one step: the group is chosen first, and the
        // item list stays hidden until lstkomoku_Click fills it.
        lstyoso.visible(false);
        lblyoso.visible(false);
        lstkomoku.clear();
        for (int k = 1; k <= kKomokuItems; ++k)
            lstkomoku.add_item(kKomokuList[static_cast<std::size_t>(k)]);
        lstkomoku.visible(true);
        lblkomoku.visible(true);
        break;
    case 1:
        items(kJunYosoList);
        break;
    case 2:
        items(kDayYosoList);
        break;
    case 3:
        items(kHanjunYosoList);
        break;
    default:
        break;
    }
}

void MenuWindow::lstkomoku_Click() {
    if (lstkikan.list_index() != 0)
        return;
    const int k = lstkomoku.list_index();
    if (k < 0)
        return;
    const Group g = komoku_group(k + 1);
    // Kept so that lstyoso_Click can turn a row of the group back into a position of kYosoList.
    // Row 1 here is group 2, positions 2 to 6; row 3 of its items is then 2 + 3 = 5, the entry
    // with code 1200.
    yoso_start_ = g.first;
    lstyoso.visible(true);
    lblyoso.visible(true);
    lstyoso.clear();
    for (int i = g.first; i <= g.last; ++i)
        lstyoso.add_item(text::mid(kYosoList[static_cast<std::size_t>(i)], 6));
    // Until an item of the new group is chosen, the start button would open the previous group's item.
    cmdstart.visible(false);
}

// Finds the table entry behind the chosen row, using the same list that filled the box for the
// current kind. The bounds checks leave item null for a row beyond the table, and the state is
// then not touched.
void MenuWindow::lstyoso_Click() {
    State& st = p_.st;
    const int i = lstyoso.list_index();
    const char* item = nullptr;
    if (i >= 0) {
        switch (lstkikan.list_index()) {
        case 0:
            if (yoso_start_ + i <= kYosoItems)
                item = kYosoList[static_cast<std::size_t>(yoso_start_ + i)];
            break;
        case 1:
            if (i + 1 < static_cast<int>(kJunYosoList.size()))
                item = kJunYosoList[static_cast<std::size_t>(i + 1)];
            break;
        case 2:
            if (i + 1 < static_cast<int>(kDayYosoList.size()))
                item = kDayYosoList[static_cast<std::size_t>(i + 1)];
            break;
        case 3:
            if (i + 1 < static_cast<int>(kHanjunYosoList.size()))
                item = kHanjunYosoList[static_cast<std::size_t>(i + 1)];
            break;
        default:
            break;
        }
    }
    if (item) {
        // The entry is split at its fixed columns: "4600 ..." gives code 4600, and the name starts
        // at column 6.
        st.yoso_code = text::val_integer<int>(text::left(item, 4));
        st.yoso_name = text::mid(item, 6);
    }
    cmdstart.visible(true);
}

// Translates the ending of the chosen item into the kind the table windows work with. A snow
// station gets kind 9 and snow_flag 1, others get flag 0 with kind 4, 3 or 1. The pentad start
// passes false, since that kind is not offered for snow stations.
void MenuWindow::set_station_flags(bool snow_too) {
    State& st = p_.st;
    auto kind = kind_of_item(st.chiten_title);
    if (snow_too) {
        if (kind == 9) {
            st.chiten_kind = 9;
            st.snow_flag = 1;
            return;
        }
        st.snow_flag = 0;
    }
    if (kind && *kind != 9)
        st.chiten_kind = *kind;
}

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    const int kind = lstkikan.list_index();
    // Handled before the kind is checked, because mode 3 hides the kind list and needs no
    // selection in it.
    if (st.job_no == 3) {
        p_.Form21.show();
        return;
    }
    if (kind < 0 || kind > 3)
        return;
    if (st.job_no == 1) {
        set_station_flags(kind != 3);
        if (kind == 0)
            p_.Form3.show();
        else if (kind == 1)
            p_.Form10.show();
        else if (kind == 2)
            p_.Form7.show();
        else
            p_.Form12.show();
        return;
    }
    if (st.job_no != 2)
        return;
    // The area's stations are narrowed to those that observe the chosen element, and the result is
    // what the area windows work through. It is rebuilt at every start, so a changed element or
    // area takes effect.
    int n = 0;
    bool over = false;
    for (int i = 1; i <= st.fuken_chiten_count; ++i) {
        const std::string& item = st.fuken_chiten_list[static_cast<std::size_t>(i)];
        if (!item_admitted(st.yoso_code, item))
            continue;
        // This limit is lower than the one for an area, so it can be reached although the area
        // list was complete: of 75 admitted stations the first 70 are kept and the user is told.
        if (n >= kMaxElementStations) {
            over = true;
            break;
        }
        st.yoso_chiten_list[static_cast<std::size_t>(++n)] = item;
    }
    st.yoso_chiten_count = n;
    if (over)
        app().msgbox("要素別表示の地点数が" + std::to_string(kMaxElementStations) + "を超えています。最初の" +
                         std::to_string(kMaxElementStations) + "地点を表示します。",
                     ui::mb::Exclamation);
    // The wording fits only snow elements, which the pentad list does not contain, so that kind is
    // left out of the check.
    if (n == 0 && kind != 3) {
        app().msgbox("積雪深計または積雪計を設置している地点がありません", ui::mb::Information, "メッセージ");
        return;
    }
    if (kind == 0)
        p_.Form14.show();
    else if (kind == 1)
        p_.Form11.show();
    else if (kind == 2)
        p_.Form15.show();
    else
        p_.Form18.show();
}

} // namespace netnorms
