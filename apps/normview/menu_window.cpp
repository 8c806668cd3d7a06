/*
 * Drives the settings menu as a chain of choices in which one click reveals the controls for the
 * next. A mode button sets display_mode; station mode then goes from map label to kind to start,
 * and all-station mode from kind, through a group for monthly normals, to item and start. The
 * station and item chosen are left in p_.st, and cmdstart_Click turns display_mode and the
 * selected row of lstkikan into the window to show. Rows are recognised by position, so list
 * texts, tables and row tests have to change together.
 */
#include "apps/normview/menu_window.h"

#include "apps/normview/menu_tables.h"
#include "apps/normview/program.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/map/station_map_layout.h"
#include "shared/windows/splash_window.h"

#include <set>
#include <vector>

namespace normview {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// The map picture's rectangle on the form. Station labels are placed relative to its corner and
// follow it when it moves, but the literal numbers in kMapLines are form coordinates and do not.
constexpr int kMapLeft = 240, kMapTop = 240, kMapWidth = 8385, kMapHeight = 7785;
// Colours hold blue, green and red from the high byte down: 0x000000FF is red and 0x0000FFFF is
// yellow.
constexpr ui::Color kWhite = 0x00FFFFFF, kLightYellow = 0x0080FFFF, kYellow = 0x0000FFFF;
constexpr ui::Color kRed = 0x000000FF, kGrey = 0x00C0C0C0, kTeal = 0x00808000;

// Label indexes, that is station numbers less 47000, whose captions design() draws in light yellow
// instead of white.
const std::set<int> kCapitals = {412, 575, 582, 584, 588, 590, 595, 604, 605, 607, 610, 615, 616, 624, 629,
                                 632, 636, 638, 651, 656, 662, 670, 682, 741, 746, 759, 765, 768, 770, 772,
                                 777, 780, 784, 807, 813, 815, 817, 819, 827, 830, 887, 891, 893, 895, 936};

// The label's width steps with its caption's length.
int label_width(const char* caption) {
    // Three characters give 375 + 120 * 2 = 615, and five give 855, where the width stops growing.
    // The test for n <= 1 also keeps an empty caption away from n - 1, which would wrap round in
    // the unsigned type.
    std::size_t n = text::len(caption);
    if (n <= 1)
        return 375;
    if (n >= 5)
        return 855;
    return 375 + 120 * static_cast<int>(n - 1);
}

// The lines that fence the map's areas, as the window's design draws them (kept inside the picture where they
// would end a pixel beyond it).
constexpr int kRight = kMapLeft + kMapWidth - 15, kBottom = kMapTop + kMapHeight - 15;
// The number of entries must equal MenuWindow::kLines, because design() reads that many. kRight
// works out at 240 + 8385 - 15 = 8610 and kBottom at 240 + 7785 - 15 = 8010.
constexpr shared::map::Segment kMapLines[] = {
    {240, 3480, 3840, 3480},  {6360, 240, 3840, 3480},     {7800, 5400, kRight, 5400},
    {7800, 4320, 7800, 5400}, {kRight, 4320, 7800, 4320},  {5280, 7320, 7800, 5400},
    {3120, 7320, 5280, 7320}, {4320, 7320, 4320, kBottom}, {3120, 7320, 3120, kBottom}};
} // namespace

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11640, 8280).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    font("ＭＳ Ｐ明朝", 9);
    // The menu map was drawn for this area, its labels placed with it: each stands by its own station.
    Image1.move(kMapLeft, kMapTop, kMapWidth, kMapHeight).border_style(1).stretch(true);
    Image1.picture(shared::program_picture(app(), shared::map::kMenuPictureFile));
    // The constructor has already added a label for each of these stations, so the lookup by index
    // has one to return.
    for (const MapStation& s : map_stations()) {
        ui::Label& l = lblchiten(s.index);
        const shared::map::MenuPlace* place = shared::map::find_menu_place(s.index);
        double size = 9.75;
        if (s.index == 532) {
            l.move(360, 7560, 975, 375); // the Antarctic station has no dot on the map of Japan
        } else if (place) {
            // A label is normally sized by its caption and centred on the station's place: one 375
            // wide in a place 615 wide starts (615 - 375) / 2 = 120 to the right. A crowded place
            // imposes its own width, height and font size, which makes both centring offsets zero.
            int w = label_width(s.caption), h = 255;
            if (place->crowded())
                w = place->width, h = place->height, size = place->font_size();
            l.move(kMapLeft + place->left + (place->width - w) / 2,
                   kMapTop + place->top + (place->height - h) / 2, w, h);
        } else {
            // A station that the layout does not know lands in the map's top left corner.
            l.move(kMapLeft, kMapTop, label_width(s.caption), 255);
        }
        ui::Color c = kCapitals.count(s.index) ? kLightYellow : kWhite;
        // 815 is in kCapitals too, so this has to follow the lookup for its stronger yellow to
        // win.
        if (s.index == 815)
            c = kYellow;
        // With back style 0 the red background does not show; lblchiten_Click sets the chosen
        // label to 1 to bring it out.
        l.caption(s.caption).back_style(0).fore_color(c).back_color(kRed).alignment(ui::align::Center);
        l.font("ＭＳ Ｐゴシック", size);
    }
    for (int i = 0; i < kLines; ++i) {
        const shared::map::Segment& f = kMapLines[i];
        Line1(i).line(f.x1, f.y1, f.x2, f.y2).border_color(0x00808080);
    }
    Image2.move(1200, 1440, 3135, 5010)
        .stretch(true)
        .picture(shared::program_picture(app(), "normview_vane.png"));
    Label2.move(2040, 6240, 2175, 255).caption("風向風速計").fore_color(kYellow).back_style(0);
    Label2.alignment(ui::align::Right).font("ＭＳ Ｐゴシック", 9);
    Image3.move(4320, 1440, 3600, 2535)
        .stretch(true)
        .picture(shared::program_picture(app(), "normview_office1.png"));
    Label1.move(6600, 3720, 1335, 255).caption("露場の百葉箱").fore_color(kYellow).back_style(0);
    Image4.move(4320, 3960, 3615, 2490)
        .stretch(true)
        .picture(shared::program_picture(app(), "normview_office2.png"));
    Label3.move(6840, 6240, 1095, 255).caption("地域観測所").fore_color(kYellow).back_style(0);
    Shape1.move(8760, 240, 2655, 855).shape(4).fill_style(0).fill_color(kTeal).back_color(kTeal);
    lblmsg.move(8880, 360, 2415, 615)
        .caption("表示形式を選択してください。")
        .fore_color(kWhite)
        .back_style(0);
    lblmsg.font("ＭＳ Ｐゴシック", 12);
    Frame1.move(8760, 1320, 2655, 1815).caption("表示形式の選択").font("ＭＳ Ｐゴシック", 11.25);
    // Positions inside Frame1 count from the frame's corner. Each small picture box lies over the
    // left end of its button, and the blanks that open the caption leave room for it.
    cmdchiten.in(Frame1).move(240, 360, 2295, 375).caption("    地点別表示(全要素)");
    Picture1.in(Frame1).move(360, 480, 135, 135);
    cmdall.in(Frame1).move(240, 840, 2295, 375).caption("    要素別表示(全地点)");
    Picture2.in(Frame1).move(360, 960, 135, 135);
    cmdprint.in(Frame1).move(240, 1320, 2295, 375).caption("　　月・年別値連続印刷");
    Picture3.in(Frame1).move(360, 1440, 135, 135);
    struct Head {
        ui::Label* label;
        int top;
        const char* caption;
    };
    for (const Head& h : {Head{&lblkikan, 3240, "平年値の種別"}, Head{&lblkomoku, 4680, "要素"},
                          Head{&lblyoso, 6240, "項目"}}) {
        h.label->move(8760, h.top, 2655, 255).caption(h.caption).fore_color(kWhite).back_color(kTeal);
        h.label->border_style(1).alignment(ui::align::Center);
    }
    lstkikan.move(8760, 3480, 2655, 1035).font("ＭＳ Ｐゴシック", 9.75);
    lstkomoku.move(8760, 4920, 2655, 1230);
    lstyoso.move(8760, 6480, 2655, 780).font("ＭＳ Ｐゴシック", 9);
    cmdstart.move(8760, 7560, 1095, 495).caption("処理開始").back_color(0x00FFC0C0).style(1);
    cmdstart.font("ＭＳ Ｐゴシック", 11.25);
    cmdend.move(10320, 7560, 1095, 495).caption(" 終　　了 ").back_color(0x00C0E0FF).style(1);
}

MenuWindow::MenuWindow(ui::App& app, Normview& p) : Form(app, "Form2"), p_(p) {
    // The design elements exist from the start, so that an index without a station is missing for good.
    for (const MapStation& s : map_stations())
        lblchiten.add(s.index);
    for (int i = 0; i < kLines; ++i)
        Line1.add(i);
    cmdchiten.on_click = [this] { cmdchiten_Click(); };
    // The lamp covers part of the button, so it has to pass on a click that lands on it; the other
    // two do the same.
    Picture1.on_click = [this] { cmdchiten_Click(); };
    cmdall.on_click = [this] { cmdall_Click(); };
    Picture2.on_click = [this] { cmdall_Click(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
    Picture3.on_click = [this] { cmdprint_Click(); };
    lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    lstkikan.on_click = [this] { lstkikan_Click(); };
    lstkomoku.on_click = [this] { lstkomoku_Click(); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdend.on_click = [this] { this->app().end(); };
}

// Walks the whole index range and skips the numbers that have no label. The Antarctic label, 532,
// is inside the range, but a station added with an index outside 401 to 991 would not be switched.
void MenuWindow::show_labels(bool v) {
    for (int i = 401; i <= 991; ++i)
        if (ui::Label* l = lblchiten.find(i))
            l->visible(v);
}

void MenuWindow::show_lines(bool v) {
    for (int i = 0; i < kLines; ++i)
        Line1(i).visible(v);
}

// The photographs lie within the map's rectangle, so station mode hides them when it shows the
// map, and all-station mode does the reverse.
void MenuWindow::show_photographs(bool v) {
    for (ui::Control* c : {static_cast<ui::Control*>(&Image2), static_cast<ui::Control*>(&Image3),
                           static_cast<ui::Control*>(&Image4), static_cast<ui::Control*>(&Label1),
                           static_cast<ui::Control*>(&Label2), static_cast<ui::Control*>(&Label3)})
        c->visible(v);
}

// The argument uses the numbers of display_mode: the lamp of that mode turns red and the other two
// grey.
void MenuWindow::lamps(int red) {
    Picture1.back_color(red == 1 ? kRed : kGrey);
    Picture2.back_color(red == 2 ? kRed : kGrey);
    Picture3.back_color(red == 3 ? kRed : kGrey);
}

// Puts the menu in its opening state, with photographs and mode buttons but no map or lists. The
// start button is not touched here; Normview::startup hides it before the menu is shown.
void MenuWindow::on_load() {
    left((app().screen_width() - width()) / 2);
    top((app().screen_height() - height()) / 2);
    lblmsg.font_size(13);
    Frame1.visible(true);
    cmdchiten.visible(true);
    cmdall.visible(true);
    lblkikan.visible(false);
    lstkikan.visible(false);
    Image1.visible(false);
    show_photographs(true);
    show_labels(false);
    show_lines(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&lstkomoku), static_cast<ui::Control*>(&lblkomoku),
                           static_cast<ui::Control*>(&lblyoso), static_cast<ui::Control*>(&lstyoso)})
        c->visible(false);
    // Mode 0 means that no mode button has been pressed; lstkikan_Click then does nothing and
    // cmdstart_Click opens no window.
    display_mode = 0;
}

void MenuWindow::cmdchiten_Click() {
    display_mode = 1;
    show_labels(true);
    show_lines(true);
    cmdstart.visible(false);
    Image1.visible(true);
    show_photographs(false);
    lamps(1);
    // The kind list stays hidden until a station is clicked, because the station must be stored in
    // the state before a table can be started.
    for (ui::Control* c : {static_cast<ui::Control*>(&lblkikan), static_cast<ui::Control*>(&lstkikan),
                           static_cast<ui::Control*>(&lblyoso), static_cast<ui::Control*>(&lstyoso),
                           static_cast<ui::Control*>(&lblkomoku), static_cast<ui::Control*>(&lstkomoku)})
        c->visible(false);
    lblmsg.caption("地点を選択してください。");
}

void MenuWindow::cmdall_Click() {
    display_mode = 2;
    cmdstart.visible(false);
    Image1.visible(false);
    show_photographs(true);
    show_labels(false);
    show_lines(false);
    lblmsg.caption("種別を選択してください。");
    lblkikan.visible(true);
    lstkikan.visible(true);
    lstkikan.clear();
    // The order of the rows matters, not their text: 0 monthly, 1 ten-day, 2 half of that, 3
    // daily, 4 seasonal. lstkikan_Click, lstyoso_Click and cmdstart_Click compare list_index()
    // with these positions.
    for (const char* k : {"月・３か月・年別", "旬別", "半旬別", "日別", "季節現象"})
        lstkikan.add_item(k);
    lamps(2);
}

// This mode asks for nothing more on the menu, so the map, the lists and the start button are
// hidden and Form4 is shown at once.
void MenuWindow::cmdprint_Click() {
    display_mode = 3;
    for (ui::Control* c : {static_cast<ui::Control*>(&cmdstart), static_cast<ui::Control*>(&lstkikan),
                           static_cast<ui::Control*>(&lblkikan), static_cast<ui::Control*>(&lstkomoku),
                           static_cast<ui::Control*>(&lblkomoku), static_cast<ui::Control*>(&lblyoso),
                           static_cast<ui::Control*>(&lstyoso), static_cast<ui::Control*>(&Image1)})
        c->visible(false);
    show_labels(false);
    show_lines(false);
    lamps(3);
    p_.Form4.show();
}

void MenuWindow::lblchiten_Click(int index) {
    State& st = p_.st;
    // Turns the label index back into the full station number: 412 becomes 47412, while 532 is the
    // exception and becomes 89532.
    int s = index == 532 ? 89532 : index + 47000;
    bool found = false;
    // Entries start at 1 and chiten_count is the last one filled. The search ends at the first
    // match.
    for (int i = 1; i <= st.chiten_count && !found; ++i) {
        // The first five characters of a list entry are read as the station number. The title and
        // position stored below are what identify the chosen station in the shared state.
        if (text::val(text::left(st.chiten_list[static_cast<std::size_t>(i)], 5)) == s) {
            st.chiten_title = st.chiten_list[static_cast<std::size_t>(i)] + " (" +
                              st.chiten_yomi[static_cast<std::size_t>(i)] + ")";
            st.chiten_position = st.chiten_ichi[static_cast<std::size_t>(i)];
            found = true;
        }
    }
    // The label chosen before is not remembered, so all of them are reset before the new one is
    // highlighted.
    for (int i = 401; i <= 991; ++i)
        if (ui::Label* l = lblchiten.find(i))
            l->back_style(0);
    // A kind picked for the previous station no longer counts; the start button comes back when
    // lstkikan is clicked again.
    cmdstart.visible(false);
    lblchiten(index).back_style(1).back_color(kRed);
    // Without an index entry the tables would show whichever station was chosen before.
    if (!found) {
        lblmsg.caption(lblchiten(index).caption() + "の平年値はこのデータにありません。");
        lblkikan.visible(false);
        lstkikan.visible(false);
        lstkikan.clear();
        return;
    }
    lblmsg.caption(lblchiten(index).caption() + "のデータを表示します。");
    lblkikan.visible(true);
    lstkikan.visible(true);
    lstkikan.clear();
    // Rows 0 to 3 have the same meaning as in all-station mode. There is no seasonal row, as
    // cmdstart_Click has no window for it in station mode.
    for (const char* k : {"月別・３か月・年別", "旬別", "半旬別", "日別"})
        lstkikan.add_item(k);
}

void MenuWindow::lstkikan_Click() {
    // With the station already stored, the kind is the last choice this mode needs, so the start
    // button can appear.
    if (display_mode == 1) {
        lblmsg.caption("処理を開始できます。");
        for (ui::Control* c : {static_cast<ui::Control*>(&lblyoso), static_cast<ui::Control*>(&lstyoso),
                               static_cast<ui::Control*>(&lblkomoku), static_cast<ui::Control*>(&lstkomoku)})
            c->visible(false);
        cmdstart.visible(true);
        return;
    }
    if (display_mode != 2)
        return;
    lblmsg.caption("項目または要素を選択してください。");
    // In all-station mode an item must still be chosen, and lstyoso_Click shows the button again
    // once it is.
    cmdstart.visible(false);
    int kind = lstkikan.list_index();
    // Only monthly normals have groups between kind and item, so this row fills lstkomoku and
    // leaves the item list to lstkomoku_Click.
    if (kind == 0) {
        lblkomoku.visible(true);
        lstkomoku.visible(true);
        lblyoso.visible(false);
        lstyoso.visible(false);
        lstkomoku.clear();
        // Entry 0 is not a group, so row 0 shows group 1. Taking the text from the third character
        // drops the two digits that lstkomoku_Click reads.
        for (int g = 1; g <= 17; ++g)
            lstkomoku.add_item(text::mid(tuki_komoku_table[static_cast<std::size_t>(g)], 3));
        return;
    }
    // Also covers a list without a selection, whose index is negative.
    if (kind < 1 || kind > 4)
        return;
    lblyoso.visible(true);
    lstyoso.visible(true);
    lblkomoku.visible(false);
    lstkomoku.visible(false);
    lstyoso.clear();
    // The tables are arrays of different sizes, hence the generic parameter. Filling starts at
    // entry 1, so row r shows entry r + 1, and lstyoso_Click relies on that when it adds 1 to the
    // row.
    auto fill = [this](auto& table) {
        for (std::size_t i = 1; i < table.size(); ++i)
            lstyoso.add_item(entry_name(table[i]));
    };
    if (kind == 1)
        fill(jun_yoso_table);
    else if (kind == 2)
        fill(hanjun_yoso_table);
    else if (kind == 3)
        fill(day_yoso_table);
    else
        fill(season_yoso_table);
}

void MenuWindow::lstkomoku_Click() {
    int g = lstkomoku.list_index() + 1;
    if (g < 1 || g > 17)
        return;
    lstyoso.clear();
    lblyoso.visible(true);
    lstyoso.visible(true);
    // The two digits in front of a group's name are the index of its first item in
    // tuki_yoso_table.
    yoso_start = text::val_integer<int>(text::left(tuki_komoku_table[static_cast<std::size_t>(g)], 2));
    // A group ends just before the next one starts: with starts of 5 and 9 it would cover items 5
    // to 8. A start of 43 marks the last group, which runs to 46, the table's last index. Without
    // that case group 17 would look up entry 18 of an array whose last index is 17, so the 43 here
    // must agree with the table.
    yoso_end =
        yoso_start == 43
            ? 46
            : text::val_integer<int>(text::left(tuki_komoku_table[static_cast<std::size_t>(g + 1)], 2)) - 1;
    for (int i = yoso_start; i <= yoso_end; ++i)
        lstyoso.add_item(entry_name(tuki_yoso_table[static_cast<std::size_t>(i)]));
}

void MenuWindow::lstyoso_Click() {
    lblmsg.caption("「処理開始」を開始できます。");
    int kind = lstkikan.list_index();
    int pos = lstyoso.list_index();
    if (kind < 0 || pos < 0)
        return;
    std::string entry;
    // An index outside the table leaves entry empty, and the handler then returns with the stored
    // item unchanged.
    auto take = [&](auto& table, std::size_t i) {
        if (i >= 1 && i < table.size())
            entry = table[i];
    };
    switch (kind) {
    case 0:
        // The monthly list shows only the slice of the chosen group, so the row counts from
        // yoso_start: row 2 of the group that starts at 43 is item 45. The other kinds list their
        // whole table.
        take(tuki_yoso_table, static_cast<std::size_t>(yoso_start + pos));
        break;
    case 1:
        take(jun_yoso_table, static_cast<std::size_t>(pos + 1));
        break;
    case 2:
        take(hanjun_yoso_table, static_cast<std::size_t>(pos + 1));
        break;
    case 3:
        take(day_yoso_table, static_cast<std::size_t>(pos + 1));
        break;
    case 4:
        take(season_yoso_table, static_cast<std::size_t>(pos + 1));
        break;
    default:
        break;
    }
    if (entry.empty())
        return;
    // Code and name are stored before the start button appears, so a window opened with it finds
    // the item just chosen.
    p_.st.yoso_code = entry_code(entry);
    p_.st.yoso_name = entry_name(entry);
    cmdstart.visible(true);
}

void MenuWindow::cmdstart_Click() {
    lblmsg.caption("処理中です。");
    // Redraws the message at once, because the handler goes straight on to show a window.
    lblmsg.refresh();
    int kind = lstkikan.list_index();
    // Mode and row together select one window. The tests exclude each other, so their order is
    // free, and a pair that matches none, such as a list without a selection, opens nothing.
    if (display_mode == 1 && kind == 0) {
        p_.Form3.show();
        return;
    }
    if (display_mode == 1 && kind == 1) {
        p_.Form10.show();
        return;
    }
    if (display_mode == 1 && kind == 3) {
        p_.Form19.show();
        return;
    }
    if (display_mode == 1 && kind == 2) {
        p_.Form12.show();
        return;
    }
    if (display_mode == 2 && kind == 0) {
        p_.Form14.show();
        return;
    }
    if (display_mode == 2 && kind == 1) {
        p_.Form11.show();
        return;
    }
    if (display_mode == 2 && kind == 2) {
        p_.Form18.show();
        return;
    }
    if (display_mode == 2 && kind == 3) {
        p_.Form15.show();
        return;
    }
    // Row 4 exists only in the list that cmdall_Click fills.
    if (display_mode == 2 && kind == 4) {
        p_.Form5.show();
        return;
    }
}

} // namespace normview
