/*
 * Leads the user from a display mode through a map area and the lists to one of six table windows.
 * read_index fills the station lists that a click on the map filters, so it has to come before
 * such a click. The mode sets job_no: 1 shows one station, 2 one item for a whole area. Each
 * choice is written to the shared State, from which the table windows work, and cmdstart_Click
 * opens the window. A changed message hides the start button, so a handler that does both sets the
 * message first. The free functions near the top are helpers for the table windows.
 */
#include "apps/drifttable/menu_window.h"

#include "apps/drifttable/program.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/environment/environment_file.h"
#include "shared/windows/splash_window.h"

#include <algorithm>

namespace drifttable {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// The colours hold red in the lowest byte, as Windows colour values do.
constexpr ui::Color kWhite = 0x00FFFFFF, kGrey = 0x00C0C0C0, kTeal = 0x00808000, kRed = 0x000000FF;

// The element groups and the items of the three kinds of normals: a group's number is the position of its
// first item.
struct Kind {
    std::vector<std::string> groups, items;
};
// The two digits of a group are the 1-based position of its first item, and a group runs up to the
// item before the next group. In the first kind, 01 covers items 1 to 6 and 07 covers item 7. An
// item begins with a four-digit code and a blank, and its name starts at character 6. Adding or
// moving an item means renumbering the groups after it.
const Kind kKinds[3] = {
    {{"01積雪の深さ最大(cm)", "07積雪24時間差合計(cm)"},
     {"6200 積雪の深さ最大(cm)", "5500 積雪の深さ5cm以上日数", "5100 積雪の深さ10cm以上日数",
      "5200 積雪の深さ20cm以上日数", "5300 積雪の深さ50cm以上日数", "5400 積雪の深さ100cm以上日数",
      "6400 積雪24時間差合計(cm)"}},
    {{"01積雪の深さ最大(cm)", "02積雪24時間差合計(cm)"}, {"6200 積雪の深さ最大(cm)", "6400 積雪24時間差合計(cm)"}},
    {{"01積雪の深さ最大(cm)", "02積雪24時間差合計(cm)"}, {"6200 積雪の深さ最大(cm)", "6400 積雪24時間差合計(cm)"}},
};
// Same order as kKinds: the index chosen in this list picks the Kind and, in cmdstart_Click, the
// window.
const char* const kKikan[3] = {"月・３か月・年別", "旬別", "日別"};

std::string index_not_found(const std::string& data_path) {
    return "環境設定ファイルで指定された " + data_path +
           " ドライブにアクセスしましたが、ファイルが見つかりません。\r\n"
           "CD-ROMの確認、環境設定を行ってください。\r\nプログラムを終了します。";
}
} // namespace

void cover_screen(ui::Form& f) {
    f.move(0, 0, f.app().screen_width(), f.app().screen_height());
}

// Leaves the hourglass on and redrawing off, so that the grid can be filled without being painted
// at each cell. The caller has to turn both back when it is done, as AreaWindow::grid_make does.
void grid_start(ui::App& app, ui::Grid& g, const std::string& font) {
    app.mouse_pointer(ui::pointer::Hourglass);
    g.redraw(false);
    g.font_name(font);
    g.clear();
}

void grid_fill_window(const ui::Form& f, ui::Grid& g, const std::string& color, int above) {
    // A colour text that gives no colour leaves the heading cells as they are.
    if (auto c = shared::environment_color(color))
        g.back_color_fixed(*c);
    // A small window must not give a negative size: with a height of 1800 and 1850 kept above, the
    // grid gets 0.
    g.width(std::max(0, f.width() - 600));
    g.height(std::max(0, f.height() - above));
}

void station_labels(const std::string& title, const std::string& position, const std::string& gap,
                    ui::Label& title_label, ui::Label& position_label) {
    // Splits the title after the first ")" found in its first 50 characters: "12001 A(B)xyz" gives
    // "12001 A(B)" and "xyz". Without one, l is 0, so the title label is empty and the whole text
    // follows the position.
    const std::size_t l = text::instr(text::left(title, 50), ")");
    title_label.caption(text::left(title, l));
    position_label.caption(position + gap + text::mid(title, l + 1));
}

std::string area_row_label(const std::string& entry) {
    // Cuts before the first "(", so "12001 ABC(DE)" becomes "12001 ABC"; an entry without one is
    // kept whole. Either is held to 20 characters.
    const std::size_t paren = text::instr(entry, "(");
    return text::left(paren ? text::left(entry, paren - 1) : entry, 20);
}

// Puts the menu back to a state where a choice is still open once a table window closes. The flag
// tells whether the kind of normals is dropped too.
void MenuWindow::table_closed(bool clear_kind) {
    if (clear_kind)
        lstkikan.list_index(-1);
    cmdstart.visible(false);
    // Element and item belong to the area tables; a station table shows all the items and has no
    // such choice to clear.
    if (p_.st.job_no == 2) {
        lstkomoku.list_index(-1);
        lstyoso.list_index(-1);
    }
}

MenuWindow::MenuWindow(ui::App& app, Drifttable& p) : Form(app, "Form2"), p_(p) {
    // The button and the small picture lying on it start the same mode; the flag tells the handler
    // which of them was clicked.
    cmdchiten.on_click = [this] { station_mode(false); };
    Picture1.on_click = [this] { station_mode(true); };
    cmdfuken.on_click = [this] { area_mode(false); };
    Picture2.on_click = [this] { area_mode(true); };
    map.Label1.on_click = [this](int n) { Label1_Click(n); };
    lstchiten.on_click = [this] { lstchiten_Click(); };
    lstkikan.on_click = [this] { lstkikan_Click(); };
    lstkomoku.on_click = [this] { lstkomoku_Click(); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    // Every new message asks for a new step, so the start button goes until the step is taken.
    lblmsg.on_change = [this] { cmdstart.visible(false); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    // The constructor's parameter app hides the method of that name, so the method is called
    // through this.
    cmdallend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11640, 8190).back_color(kGrey);
    border_style(ui::border::None).control_box(false).min_button(false).max_button(false);
    show_in_taskbar(false);
    Frame1.move(120, 240, 3255, 1695).caption("表示形式の選択").fore_color(ui::rgb(0, 0, 192)).font(kPGothic, 12);
    cmdchiten.in(Frame1).move(120, 480, 3015, 375).caption("  地点別の表示(全要素)          ");
    cmdchiten.back_color(kGrey).font(kPGothic, 9.75);
    Picture1.in(Frame1).move(240, 600, 135, 135).back_color(kGrey);
    cmdfuken.in(Frame1).move(120, 1080, 3015, 375).caption("  要素別の表示(府県の全地点)");
    cmdfuken.back_color(kGrey).font(kPGothic, 9.75);
    Picture2.in(Frame1).move(240, 1200, 135, 135).back_color(kGrey);
    map.design_stretched(120, 240, 7275, 7755);
    // The corner of the southern islands as this menu draws it.
    map.Line1.line(5040, 7920, 6000, 5880);
    map.Line2.line(6000, 5880, 7320, 5880);
    // The label is looked up by its number and may not be there, so the pointer is tested first.
    if (ui::Label* l = map.Label1.find(92))
        l->caption("南大東村").width(855);
    Label3.move(240, 2160, 3855, 735).caption("データがありません").fore_color(kRed).back_style(0);
    Label3.font(kPGothic, 14.25);
    Shape1.move(7560, 240, 3855, 975).shape(4).fill_style(0).fill_color(kTeal).back_color(kTeal);
    Shape1.border_color(ui::rgb(224, 224, 224)).border_width(2);
    lblmsg.move(7680, 360, 3615, 735).caption("表示形式を選択してください。").fore_color(kWhite).back_style(0);
    lblmsg.font(kPGothic, 12);
    Image2.move(7560, 1320, 3840, 3240).stretch(true).picture(shared::program_picture(app(), "drifttable_site.png"));
    Label2.move(9720, 4320, 1695, 255).caption("雪尺と積雪計").fore_color(ui::rgb(255, 255, 0)).back_style(0);
    Label2.font(kPGothic, 9);
    struct Head {
        ui::Label* label;
        ui::ListBox* list;
        int left, top, width, list_height;
        const char* caption;
    };
    // A heading and its list share the left edge and the width, with the list 240 lower, so one
    // row of this table moves both.
    for (const Head& h : {Head{&lblchiten, &lstchiten, 7440, 1440, 4095, 2940, "地点番号・名"},
                          Head{&lblkikan, &lstkikan, 7440, 4800, 1695, 1035, "平年値の種別"},
                          Head{&lblkomoku, &lstkomoku, 9240, 4800, 2295, 1035, "要素"},
                          Head{&lblyoso, &lstyoso, 7440, 6360, 2655, 1425, "項目"}}) {
        h.label->move(h.left, h.top, h.width, 255).caption(h.caption).fore_color(kWhite).back_color(kTeal);
        h.label->border_style(1).alignment(ui::align::Center).font(kPGothic, 9.75);
        h.list->move(h.left, h.top + 240, h.width, h.list_height).font(kPGothic, 9.75);
    }
    // Must follow the loop, which gives every list 9.75.
    lstchiten.font(kPGothic, 9);
    cmdstart.move(10320, 6360, 1215, 615).caption("処理開始").back_color(ui::rgb(192, 192, 255)).style(1);
    cmdstart.font(kPGothic, 11.25);
    cmdallend.move(10320, 7320, 1215, 615).caption("終了").back_color(ui::rgb(255, 224, 192)).style(1);
    cmdallend.font(kPGothic, 11.25);
}

// Returns false after a message if the index is not there, cannot be read or holds a zero station
// number. A list that is too long only brings a warning, and the stations kept are used.
bool MenuWindow::read_index() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    const std::string path = st.data_path + "\\normal_voluntsnow\\voluntsnow_station_index.csv";
    if (!platform::files::file_exists(path)) {
        app().mouse_pointer(ui::pointer::Default);
        app().msgbox(index_not_found(st.data_path), ui::mb::Critical);
        return false;
    }
    SnowIndex idx = read_snow_index(path);
    app().mouse_pointer(ui::pointer::Default);
    // Both refusals come before the lists are cleared, so a refused index leaves the earlier lists
    // untouched.
    if (idx.zero_number) {
        app().msgbox("地点番号がありません。おかしなデータです。", ui::mb::OK);
        return false;
    }
    // An index that exists but cannot be read is as good as none.
    if (idx.unreadable) {
        app().msgbox(index_not_found(st.data_path), ui::mb::Critical);
        return false;
    }
    // The two lists run in step: entry i of zahyo_list is the position of station i in
    // chiten_list. lstchiten_Click relies on that.
    chiten_list.clear();
    zahyo_list.clear();
    for (const SnowStation& s : idx.stations) {
        chiten_list.push_back(station_entry(s));
        zahyo_list.push_back(station_position(s));
    }
    if (idx.over_limit > 0)
        app().msgbox("地点一覧ファイルの地点が多すぎます。最初の " + std::to_string(kMaxIndexStations) +
                         " 地点を表示します。",
                     ui::mb::Exclamation);
    return true;
}

void MenuWindow::on_load() {
    center_on_screen();
    Frame1.visible(true);
    cmdchiten.visible(true);
    cmdfuken.visible(true);
    map.Image1.visible(false);
    Image2.visible(true);
    map.show_lines(false);
    map.clear_labels(true);
    lblmsg.font_size(12);
    show_lists(false, false, false);
    lblchiten.visible(false);
    lstchiten.visible(false);
    // The button shows until the message first changes; while no kind is chosen, cmdstart_Click
    // returns without opening a window.
    cmdstart.visible(true);
    Label3.caption(" ");
}

void MenuWindow::show_lists(bool kikan, bool komoku, bool yoso) {
    lblkikan.visible(kikan);
    lstkikan.visible(kikan);
    lblkomoku.visible(komoku);
    lstkomoku.visible(komoku);
    lblyoso.visible(yoso);
    lstyoso.visible(yoso);
}

// Station mode: the way leads from an area to one station and then to the kind, so the station
// list is shown empty and the other lists wait.
void MenuWindow::station_mode(bool from_picture) {
    p_.st.job_no = 1;
    map.Image1.visible(true);
    map.show_lines(true);
    // Red marks the mode that is on, grey the other; area_mode sets them the other way round.
    Picture1.back_color(kRed);
    Picture2.back_color(kGrey);
    lstchiten.clear();
    lstchiten.visible(true);
    lblchiten.visible(true);
    Image2.visible(false);
    if (from_picture) {
        map.Image1.width(7200);
    } else {
        Label2.visible(false);
        Label3.caption("");
    }
    // Not every number in the range need have a label, hence the test on find.
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(true).back_style(0);
    show_lists(false, false, false);
    // Hidden directly as well, so that it does not depend on the message below being a new text.
    cmdstart.visible(false);
    lblmsg.caption("地図上の府県名をクリックしてください");
}

// Area mode: the table takes the stations of the whole area, so the station list is hidden and the
// kinds follow straight after the map.
void MenuWindow::area_mode(bool from_picture) {
    p_.st.job_no = 2;
    map.Image1.visible(true);
    map.show_lines(true);
    Image2.visible(true);
    if (from_picture) {
        map.Image1.width(7200);
    } else {
        Label2.visible(true);
        Label3.caption("");
    }
    Picture2.back_color(kRed);
    Picture1.back_color(kGrey);
    for (int c = shared::AreaMap::kFirstArea; c <= shared::AreaMap::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(true).back_style(0);
    show_lists(false, false, false);
    lblchiten.visible(false);
    lstchiten.visible(false);
    cmdstart.visible(false);
    lblmsg.caption("地図上の府県名をクリックしてください");
}

void MenuWindow::fill_kikan() {
    // The list is refilled at each new area or station; without the clearing the three kinds would
    // pile up, and the index would no longer match kKinds.
    lstkikan.clear();
    for (const char* k : kKikan)
        lstkikan.add_item(k);
}

// Notes the area in State and gathers its stations. What comes next depends on the mode: a station
// in mode 1, the kind of normals in mode 2.
void MenuWindow::Label1_Click(int n) {
    State& st = p_.st;
    st.area_title = area_title(map.caption(n), n);
    lblmsg.caption(st.area_title + "のデータを表示します。\r\n種別を選択してください。");
    st.fuken_code = std::to_string(n);
    map.highlight(n);
    lstchiten.clear();
    lstchiten.font_size(9.5);
    AreaWalk w = area_stations(chiten_list, n, kMaxMenuStations);
    // Kept besides the list box because cmdstart_Click copies the area's stations from here into
    // State.
    menu_chiten_list = w.entries;
    for (const std::string& e : menu_chiten_list)
        lstchiten.add_item(e);
    if (w.more)
        app().msgbox(st.area_title + "の地点が多すぎます。最初の " + std::to_string(kMaxMenuStations) +
                         " 地点を表示します。",
                     ui::mb::Exclamation);
    // Without stations the lists are hidden, so no kind can be picked for this area.
    if (menu_chiten_list.empty()) {
        show_lists(false, false, false);
        Label3.caption(st.area_title + "の\r\n積雪データはありません");
        return;
    }
    Label3.caption(" ");
    // In station mode the kinds are hidden again until lstchiten_Click brings them up for the
    // chosen station.
    if (st.job_no != 2) {
        show_lists(false, false, false);
        return;
    }
    lblkikan.visible(true);
    lstkikan.visible(true);
    lstkikan.clear();
    lstkomoku.clear();
    lstyoso.clear();
    fill_kikan();
}

void MenuWindow::lstchiten_Click() {
    State& st = p_.st;
    const int at = lstchiten.list_index();
    if (at < 0)
        return;
    st.chiten_title = lstchiten.list(at);
    const std::string number = text::left(st.chiten_title, 5);
    // The numbers are compared by value, so a leading zero or blank makes no difference. The first
    // match wins if a number is repeated.
    for (std::size_t i = 0; i < chiten_list.size(); ++i)
        if (text::val(text::left(chiten_list[i], 5)) == text::val(number)) {
            st.chiten_position = zahyo_list[i];
            break;
        }
    // Refilling drops the earlier choice, so the kind is picked anew for each station.
    fill_kikan();
    lblkikan.visible(true);
    lstkikan.visible(true);
}

void MenuWindow::lstkikan_Click() {
    const int k = lstkikan.list_index();
    if (p_.st.job_no == 1) {
        // The message has to be set before the button is shown: its change hides cmdstart, and in
        // the other order the button would vanish again.
        lblmsg.caption("処理を開始できます。");
        if (k < 0)
            return;
        lblyoso.visible(false);
        lstyoso.visible(false);
        lblkomoku.visible(false);
        lstkomoku.visible(false);
        cmdstart.visible(true);
    } else if (p_.st.job_no == 2) {
        // Here the button stays hidden, since element and item are still to be chosen;
        // lstyoso_Click shows it.
        lblmsg.caption("要素・項目を選択すると、処理を開始できます。");
        if (k < 0)
            return;
        lblyoso.visible(false);
        lstyoso.visible(false);
        lblkomoku.visible(true);
        lstkomoku.visible(true);
        lstkomoku.clear();
        for (const std::string& g : kKinds[k].groups)
            lstkomoku.add_item(g);
    }
}

void MenuWindow::lstkomoku_Click() {
    const int k = lstkikan.list_index();
    const int g = lstkomoku.list_index();
    if (k < 0 || g < 0)
        return;
    const Kind& kind = kKinds[k];
    const auto G = static_cast<std::size_t>(g);
    komoku_first = static_cast<int>(text::val(text::left(kind.groups[G], 2)));
    // The last group runs to the end of the items; any other ends one before the next group. In
    // the first kind, group 0 gives 1 to 6 and group 1 gives 7 to 7.
    komoku_last = G + 1 == kind.groups.size()
                      ? static_cast<int>(kind.items.size())
                      : static_cast<int>(text::val(text::left(kind.groups[G + 1], 2))) - 1;
    lblyoso.visible(true);
    lstyoso.visible(true);
    lstyoso.clear();
    // Shows the names without their codes. Row y of the list is thus item komoku_first + y, which
    // lstyoso_Click uses to find the code again.
    for (int i = komoku_first; i <= komoku_last; ++i)
        lstyoso.add_item(text::mid(kind.items[static_cast<std::size_t>(i - 1)], 6));
}

void MenuWindow::lstyoso_Click() {
    const int k = lstkikan.list_index();
    const int y = lstyoso.list_index();
    if (k < 0) {
        cmdstart.visible(true);
        return;
    }
    if (y < 0)
        return;
    const Kind& kind = kKinds[k];
    // With komoku_first 7, row 0 is item 7 of the first kind, which sets the code to 6400.
    const int i = y + komoku_first;
    // komoku_first may still come from another kind: a 7 left from the first is past the two items
    // of the others and is refused here.
    if (i < 1 || i > static_cast<int>(kind.items.size()))
        return;
    const std::string& item = kind.items[static_cast<std::size_t>(i - 1)];
    p_.st.yoso_code = static_cast<int>(text::val(text::left(item, 4)));
    p_.st.yoso_name = text::mid(item, 6);
    cmdstart.visible(true);
}

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    const int k = lstkikan.list_index();
    // Nothing opens without a kind and a mode, whatever the state of the button.
    if (k < 0 || (st.job_no != 1 && st.job_no != 2))
        return;
    if (st.job_no == 1) {
        if (k == 0)
            p_.Form3.show();
        else if (k == 1)
            p_.Form10.show();
        else
            p_.Form6.show();
        return;
    }
    // Takes at most the first kMaxAreaStations entries. Both arguments of std::min must have one
    // type, hence the casts.
    st.fuken_chiten_list.assign(menu_chiten_list.begin(),
                                menu_chiten_list.begin() +
                                    std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(menu_chiten_list.size()),
                                                             kMaxAreaStations));
    // Counted after the cut, so the count always fits the list that the table windows walk.
    st.fuken_chiten_count = static_cast<int>(st.fuken_chiten_list.size());
    if (st.fuken_chiten_count == 0) {
        app().msgbox(st.area_title + "の積雪データがありません。", ui::mb::Information, "メッセージ");
        return;
    }
    if (menu_chiten_list.size() > static_cast<std::size_t>(kMaxAreaStations))
        app().msgbox("表に載せられるのは " + std::to_string(kMaxAreaStations) + " 地点までです。最初の " +
                         std::to_string(kMaxAreaStations) + " 地点を表示します。",
                     ui::mb::Exclamation);
    // Code and name of the item were put into State by lstyoso_Click, and the stations just above,
    // so the window finds both when it loads.
    if (k == 0)
        p_.Form14.show();
    else if (k == 1)
        p_.Form11.show();
    else
        p_.Form16.show();
}

} // namespace drifttable
