/*
 * Lets the user pick the weather station whose data is to be shown, through four windows that
 * share the State held by World. StationMenu narrows the choice from region to country to station,
 * and it also opens a short list of places, a list of the indexed stations, and a search by
 * latitude and longitude. Whichever route is taken, station_no and sel_country have to be in State
 * before show_station() is called. The menu shows CitySearch and AllStations first and calls their
 * fill() afterwards, which also ends the hourglass pointer. The index and country tables are
 * counted from 1, list rows from 0.
 */
#include "apps/world/program.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace world {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr ui::Color kListBack = 0x00C0E0DF;
constexpr ui::Color kSearchBack = 0x00C0E0DD;

// The position of a name is its region number: lstchiku_DblClick compares list_index + 1 with
// country_chiku, so 南西太平洋 has to stay fifth to mean 5. Reordering the names would list the wrong
// countries.
constexpr const char* kRegions[7] = {"アフリカ",   "アジア（インドネシア等を除く）",
                                     "南アメリカ", "北アメリカ及び中央アメリカ",
                                     "南西太平洋", "ヨーロッパ",
                                     "南極大陸"};

// Adds a single zero, so 3772 becomes "03772" and 47662 stays as it is. The double-click handlers
// cut five characters out of the list entry and rely on this width.
std::string five_digits(long n) {
    std::string s = std::to_string(n);
    return n < 10000 ? "0" + s : s;
}

// Country keys are compared at this width with the keys in the station index. A longer key is
// returned uncut, and padding a key twice changes nothing.
std::string pad16(std::string s) {
    const std::size_t n = text::len(s);
    return n < 16 ? s + text::space(16 - n) : s;
}

// Full-width spaces up to `width` characters.
std::string fill_wide(std::string s, std::size_t width) {
    const std::size_t n = text::len(s);
    // Text already at the width or beyond is kept whole. A number appended after it then loses its
    // column, but it can still be read from the right end of the entry.
    return n < width ? s + text::string_of(width - n, U'　') : s;
}

// The country between the first "（" of a result entry and the next "）".
std::string bracketed_country(const std::string& entry) {
    // Positions here are bytes, and the full-width bracket takes three of them in UTF-8, hence the
    // + 3. In "ABC（日本）" a is 3 and b is 12, so the six bytes from 6 on give 日本.
    const std::size_t a = entry.find("（");
    if (a == std::string::npos)
        return {};
    // Without a closing bracket the rest of the entry is taken.
    const std::size_t b = entry.find("）", a + 3);
    return entry.substr(a + 3, b == std::string::npos ? std::string::npos : b - a - 3);
}

// The Japanese name of an index country, "" when worldnam.dat has no record of it.
const std::string* country_of(const State& s, const std::string& index_country) {
    // Pads a copy of the key for the comparison, because the stored keys are padded only once
    // lstchiku_DblClick has passed over their region. The first match wins.
    for (int j = 1; j <= s.country_count; ++j)
        if (pad16(s.country_key[static_cast<std::size_t>(j)]) == index_country)
            return &s.country_name[static_cast<std::size_t>(j)];
    // A null pointer stands for "no record", and callers must test it before use. Otherwise the
    // pointer leads into State's own table, so it holds only as long as that table is left
    // unchanged.
    return nullptr;
}
} // namespace

// --- Form3
// ------------------------------------------------------------------------------------------------------

StationMenu::StationMenu(ui::App& app, World& p) : Form(app, "Form3"), p_(p) {
    lstchiku.on_dblclick = [this] { lstchiku_DblClick(); };
    lstcountry.on_dblclick = [this] { lstcountry_DblClick(); };
    lstchiten.on_dblclick = [this] { lstchiten_DblClick(); };
    Command1.on_click = [this] {
        if (this->app().msgbox("プログラムを終了します", ui::mb::OKCancel + ui::mb::Critical, "終了") ==
            ui::mb::IDOK)
            this->app().end();
    };
    // The flag is set before the window is shown, so that code run by show() already finds it.
    cmdclose.on_click = [this] {
        p_.st.back_flag = 1;
        p_.Form1.show();
        unload();
    };
    // The menu stays loaded here, unlike with the other buttons that lead to another window.
    cmddrive.on_click = [this] {
        p_.st.back_flag = 1;
        // The notes window runs its load again, so that its start button is there.
        if (p_.Form8.loaded())
            p_.Form8.unload();
        p_.Form8.show();
    };
    // fill() comes last and puts the arrow pointer back. It is reached through p_ after unload(),
    // so unloading must not destroy this object.
    cmdselect100.on_click = [this] {
        p_.Form9.show();
        this->app().mouse_pointer(ui::pointer::Hourglass);
        unload();
        p_.Form9.fill();
    };
    // AllStations::fill() appends without clearing, so the list is emptied here first. It is
    // hidden while it grows, and refresh() comes before fill() so that the searching message from
    // on_load can appear before the long loop starts. fill() makes the list visible again.
    cmdchitenall.on_click = [this] {
        p_.Form10.lstchiten.clear();
        this->app().mouse_pointer(ui::pointer::Hourglass);
        p_.Form10.lstchiten.visible(false);
        p_.Form10.show();
        p_.Form10.refresh();
        p_.Form10.fill();
        unload();
    };
    cmdidokeido.on_click = [this] {
        p_.Form11.show();
        unload();
    };
}

void StationMenu::design() {
    caption("地点選択メニュー").move(0, 0, 11145, 7755).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    lblmsg1.move(360, 240, 8535, 495).back_color(0x00C0C0C0).font(kPGothic, 15.75, true);
    lblmsg2.move(360, 960, 8055, 375).back_color(0x00C0C0C0).fore_color(0x00FF0000).font(kPGothic, 12);
    Label3.move(360, 1680, 3135, 255).caption("地区");
    Label1.move(3840, 1680, 1455, 255).caption("国または地域名");
    Label2.move(6720, 1680, 3495, 255).caption("地点名（５ケタの数字は国際地点番号）");
    lstchiku.move(360, 1920, 3255, 1425).back_color(kListBack).font(kGothic, 9.75);
    lstcountry.move(3840, 1920, 2655, 4545).back_color(kListBack).font(kGothic, 9.75);
    // Sorting means that a row number says nothing about the index position, so lstchiten_DblClick
    // reads the station number out of the entry's text.
    lstchiten.move(6720, 1920, 4095, 4545).back_color(kListBack).font(kGothic, 9.75).sorted(true);
    // One row for each search button and its icon. The icon is 495 high on a button of 735, so an
    // offset of 120 centres it, and it shares the button's colour to blend in. The spaces leading
    // the captions keep the text clear of it.
    struct Search {
        ui::CommandButton* button;
        ui::PictureBox* picture;
        int top;
        const char* caption;
        ui::Color back;
        const char* icon;
    };
    for (const Search& b :
         {Search{&cmdselect100, &Picture1, 3960,
                 "              カタカナ地名検索ボタン                   （100地点のみ）", 0x00FFC0C0,
                 "world_search_kana.png"},
          Search{&cmdchitenall, &Picture2, 4920,
                 "              ローマ字地名検索ボタン                           （全地点）", 0x00FFFF80,
                 "world_search_roman.png"},
          Search{&cmdidokeido, &Picture3, 5880,
                 "          緯度・経度からの地点検索ボタン　　　　　　　　　　（全地点）", 0x0080FF80,
                 "world_search_globe.png"}}) {
        b.button->move(360, b.top, 3255, 735)
            .caption(b.caption)
            .back_color(b.back)
            .style(1)
            .font(kPGothic, 9.75);
        b.picture->move(480, b.top + 120, 495, 495).border_style(0).back_color(b.back);
        b.picture->picture(shared::program_picture(app(), b.icon));
    }
    Command1.move(9120, 120, 1695, 375).caption("プログラム終了");
    cmdclose.move(9120, 600, 1695, 375).caption("年・月選択へ戻る");
    cmddrive.move(9120, 1080, 1695, 375).caption("ドライブの変更");
    Label4.move(360, 6840, 10335, 375).word_wrap(true).font(kGothic, 9);
    Label4.caption("注）地区、国または地域の区分、地点名の綴りは、いずれも世界気象機関（WMO）出版物№9 Volume "
                   "Aを基に雲嶺局が作成した　「国際地点番号表」に準拠しました。　");
    Label5.move(360, 7320, 10455, 255).font(kGothic, 9);
    Label5.caption(
        "　　国名については、「外交青書 1999 第1部」（外務省）の付表「3.国際機関関係」に記載されている名称を"
        "使用しました。");
}

void StationMenu::on_load() {
    const State& s = p_.st;
    center_on_screen();
    // The year and month must be in State before this window is loaded, since the caption is built
    // only here.
    lblmsg1.caption(std::to_string(s.sel_nen) + "年" + std::to_string(s.sel_tuki) +
                    "月のデータが表示可能になりました");
    lblmsg2.caption("地域、国、地点をダブルクリックして選択してください");
    // Emptied first, so that loading the window again does not list the regions twice.
    lstchiku.clear();
    for (const char* r : kRegions)
        lstchiku.add_item(r);
    lstchiku.list_index(0);
    // The icons lie on the search buttons, not under them.
    for (ui::PictureBox* pic : {&Picture1, &Picture2, &Picture3})
        pic->zorder(0);
}

void StationMenu::lstchiku_DblClick() {
    State& s = p_.st;
    // With no row selected list_index() is -1, which makes r 0 and ends the handler.
    const int r = lstchiku.list_index() + 1;
    if (r < 1)
        return;
    lstcountry.clear();
    for (int i = 1; i <= s.country_count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        if (s.country_chiku[ii] != r)
            continue;
        // Padded in place, not in a copy: lstcountry_DblClick later takes this key as
        // sel_country_roman and compares it with the index without padding it again.
        s.country_key[ii] = pad16(s.country_key[ii]);
        int count = 0;
        for (int k = 1; k <= s.mn_count; ++k)
            if (s.mn_country[static_cast<std::size_t>(k)] == s.country_key[ii])
                ++count;
        // A country without a station in the current index is not offered.
        if (count > 0)
            lstcountry.add_item(s.country_name[ii]);
    }
    if (lstcountry.list_count() > 0)
        lstcountry.list_index(0);
    // The stations on view belonged to the country chosen before, so they go as soon as the region
    // changes.
    lstchiten.clear();
}

void StationMenu::lstcountry_DblClick() {
    State& s = p_.st;
    const int i = lstcountry.list_index();
    if (i < 0)
        return;
    // Kept in State because lstchiten_DblClick sets only the station number and leaves the country
    // as chosen here.
    s.sel_country = lstcountry.list(i);
    if (s.sel_country == "日本")
        app().msgbox(std::string(kJapanNote[0]) + "\r\n\r\n" + kJapanNote[1] + "\r\n\r\n" + kJapanNote[2] +
                         "\r\n",
                     ui::mb::Exclamation);
    // The list shows only the Japanese name, so the index key has to be looked up again from it.
    for (int c = 1; c <= s.country_count; ++c)
        if (s.country_name[static_cast<std::size_t>(c)] == s.sel_country)
            s.sel_country_roman = s.country_key[static_cast<std::size_t>(c)];
    lstchiten.clear();
    for (int k = 1; k <= s.mn_count; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        // The entry ends in the number within ASCII brackets, as in "name(03772)".
        // lstchiten_DblClick depends on exactly this ending.
        if (s.mn_country[kk] == s.sel_country_roman)
            lstchiten.add_item(s.mn_chiten_name[kk] + "(" + five_digits(s.mn_chiten_no[kk]) + ")");
    }
    if (lstchiten.list_count() == 0)
        app().msgbox("選択した国の地点が見つかりません");
    else
        lstchiten.list_index(0);
}

void StationMenu::lstchiten_DblClick() {
    State& s = p_.st;
    const int i = lstchiten.list_index();
    if (i < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    s.station_line = lstchiten.list(i);
    // Takes the last six characters, "03772)", then the first five of those, "03772", which gives
    // 3772. The length of the station name therefore does not matter.
    s.station_no = text::val_integer<long>(text::left(text::right(s.station_line, 6), 5));
    p_.show_station();
}

// --- Form9
// ------------------------------------------------------------------------------------------------------

CitySearch::CitySearch(ui::App& app, World& p) : Form(app, "Form9"), p_(p) {
    // Creates the six lists under the indexes 1 to 6, which design(), on_load() and fill() then
    // use. The index is also the tab number in the city file.
    for (int k = 1; k <= 6; ++k)
        List1.add(k);
    List1.on_dblclick = [this](int k) { List1_DblClick(k); };
    // Hides the six lists before showing one, as they lie on the same spot. With no tab selected t
    // is 0 and they stay hidden.
    TabStrip1.on_click = [this] {
        for (int k = 1; k <= 6; ++k)
            List1(k).visible(false);
        const int t = TabStrip1.list_index() + 1;
        if (t >= 1 && t <= 6)
            List1(t).visible(true);
    };
    Command1.on_click = [this] {
        p_.show_menu();
        unload();
    };
}

void CitySearch::design() {
    caption("らくらく検索").move(0, 0, 7305, 5025).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    Label1.move(240, 360, 5055, 375)
        .caption("地点をダブルクリックで選択してください")
        .alignment(ui::align::Center);
    Label1.back_color(0x00008000).fore_color(0x00FFFFFF).border_style(1).font(kPGothic, 14.25);
    Command1.move(5520, 360, 1455, 375).caption("閉じる");
    TabStrip1.move(240, 1320, 6735, 3495);
    TabStrip1.clear();
    for (const char* t : {"アフリカ", "アジア", "南アメリカ", "北・中央アメリカ", "南西太平洋", "ヨーロッパ"})
        TabStrip1.add_item(t);
    for (int k = 1; k <= 6; ++k)
        List1(k).move(600, 2040, 6015, 2530).back_color(kSearchBack).font(kGothic, 9.75);
}

void CitySearch::on_load() {
    center_on_screen();
    // The first tab and the first list are set together, so that the tab strip and the visible
    // list agree from the start.
    TabStrip1.list_index(0);
    for (int k = 1; k <= 6; ++k)
        List1(k).visible(k == 1);
}

void CitySearch::fill() {
    State& s = p_.st;
    // Emptied before reading, so a missing file leaves no cities from an earlier run behind.
    s.city.clear();
    if (auto t = p_.program_file(kCityFile)) {
        auto c = parse_cities(*t);
        s.city = c.items;
        // The cities that were read are still listed after this message.
        if (c.over)
            p_.file_too_long(kCityFile, kMaxCities);
    }
    for (int k = 1; k <= 6; ++k) {
        List1(k).move(600, 2040, 6015, 2530);
        List1(k).clear();
    }
    // List1_DblClick searches with the same limit of 100. The two must change together, or a
    // listed place could be left without its country.
    for (std::size_t n = 0; n < s.city.size() && n < 100; ++n) {
        const City& c = s.city[n];
        // List1 has only the indexes 1 to 6, so a city with another tab number is passed over.
        if (c.tab < 1 || c.tab > 6)
            continue;
        // The number has to close the entry, because List1_DblClick reads the last five
        // characters.
        List1(c.tab).add_item(fill_wide(c.kana + "（" + c.country + "）", 20) + "　" + c.no);
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void CitySearch::List1_DblClick(int k) {
    State& s = p_.st;
    const int i = List1(k).list_index();
    if (i < 0)
        return;
    s.station_no = text::val_integer<long>(text::right(List1(k).list(i), 5));
    // The country comes from the city table, not from the entry's text. Comparing as numbers makes
    // "03772" equal 3772, and if a number occurs twice the later row decides.
    for (std::size_t n = 0; n < s.city.size() && n < 100; ++n)
        if (text::val_integer<long>(s.city[n].no) == s.station_no)
            s.sel_country = s.city[n].country;
    p_.show_station();
    unload();
}

// --- Form10
// -----------------------------------------------------------------------------------------------------

AllStations::AllStations(ui::App& app, World& p) : Form(app, "Form10"), p_(p) {
    lstchiten.on_dblclick = [this] {
        State& s = p_.st;
        const int i = lstchiten.list_index();
        if (i < 0)
            return;
        // The entry is copied and evaluated before unload(), so nothing is read from the list once
        // the window is gone.
        const std::string entry = lstchiten.list(i);
        s.station_no = text::val_integer<long>(text::right(entry, 5));
        s.sel_country = bracketed_country(entry);
        unload();
        p_.show_station();
    };
    cmdowari.on_click = [this] {
        unload();
        p_.show_menu();
    };
}

void AllStations::design() {
    caption("全地点リストからの地点選択").move(0, 0, 7455, 4605).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    lblmsg1.move(360, 120, 4935, 495).alignment(ui::align::Center).border_style(1);
    lblmsg1.back_color(0x00008000).fore_color(0x00FFFFFF).font(kPGothic, 12);
    lblmsg2.move(360, 720, 3135, 255).caption("ダブルクリックで選択してください").fore_color(0x00FF0000);
    lblmsg2.font(kPGothic, 11.25);
    lstchiten.move(360, 960, 6735, 3375).back_color(kSearchBack).font(kGothic, 9.75).sorted(true);
    cmdowari.move(5520, 120, 1575, 375).caption("閉じる");
}

void AllStations::on_load() {
    center_on_screen();
    lblmsg1.caption("データがある地点を検索中です");
    // The prompt to double-click stays hidden until fill() has put the stations in.
    lblmsg2.visible(false);
}

void AllStations::fill() {
    const State& s = p_.st;
    for (int i = 1; i <= s.mn_count; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        // A station whose country key has no record is left out. The number goes last, at five
        // digits, where the double-click handler looks for it.
        if (const std::string* name = country_of(s, s.mn_country[ii]))
            lstchiten.add_item(fill_wide(s.mn_chiten_name[ii] + "（" + *name + "）", 35) +
                               five_digits(s.mn_chiten_no[ii]));
    }
    app().mouse_pointer(ui::pointer::Arrow);
    // Reverses what on_load and the menu button set up: the message changes, and the prompt and
    // the list appear only now that the list is complete.
    lblmsg1.caption("次の地点のデータが表示可能です");
    lblmsg2.visible(true);
    lstchiten.visible(true);
    refresh();
}

// --- Form11
// -----------------------------------------------------------------------------------------------------

PositionSearch::PositionSearch(ui::App& app, World& p) : Form(app, "Form11"), p_(p) {
    Label1.add(0);
    Label1.add(1);
    Label2.add(0);
    Label2.add(1);
    cmdinput.on_click = [this] { cmdinput_Click(); };
    cmdclose.on_click = [this] {
        unload();
        p_.show_menu();
    };
    lstrinsetu.on_dblclick = [this] {
        State& s = p_.st;
        const int i = lstrinsetu.list_index();
        if (i < 0)
            return;
        const std::string entry = lstrinsetu.list(i);
        // This list has the number in front and without a leading zero. From "3772 name" the five
        // characters "3772 " still give 3772.
        s.station_no = text::val_integer<long>(text::left(entry, 5));
        s.sel_country = bracketed_country(entry);
        unload();
        p_.show_station();
    };
}

void PositionSearch::design() {
    caption("緯度・経度からの地点選択").move(0, 0, 8490, 4350).border_style(ui::border::FixedSingle);
    min_button(false).max_button(false).font(kPGothic, 9.75);
    Label4.move(600, 360, 3615, 375).caption("緯度・経度を入力してください").font(kPGothic, 14.25);
    cboido.move(600, 840, 1695, 330).font(kPGothic, 9.75);
    cbokeido.move(600, 1320, 1695, 330).font(kPGothic, 9.75);
    txtido1.move(2400, 840, 735, 330).font(kPGothic, 11.25);
    txtido2.move(3720, 840, 495, 330).font(kPGothic, 11.25);
    txtkeido1.move(2400, 1320, 735, 330).font(kPGothic, 11.25);
    txtkeido2.move(3720, 1320, 495, 330).font(kPGothic, 11.25);
    // Index 0 is the latitude row and 1 the longitude row: 840 + 480 * i gives 840 and 1320, the
    // heights of the text boxes.
    for (int i = 0; i <= 1; ++i) {
        Label1(i).move(3240, 840 + 480 * i, 375, 330).caption("度");
        Label2(i).move(4320, 840 + 480 * i, 375, 330).caption("分");
    }
    cmdclose.move(6240, 360, 1935, 375).caption("閉じる");
    cmdinput.move(6240, 1320, 1935, 375).caption("入力完了／検索開始");
    Line1.line(360, 2040, 8280, 2040).border_width(2).border_color(0x00E0E0E0);
    Label3.move(480, 2280, 6015, 255).caption("データが収録されている最寄りの５地点は、次の地点です。");
    Label3.font(kPGothic, 12);
    Label5.move(480, 2640, 6015, 255).caption("ダブルクリックで選択してください。").fore_color(0x00FF0000);
    Label5.font(kPGothic, 11.25);
    lstrinsetu.move(360, 3000, 7815, 1035).back_color(kSearchBack).font(kGothic, 9.75);
}

void PositionSearch::on_load() {
    center_on_screen();
    cboido.clear();
    cboido.add_item("北緯");
    cboido.add_item("南緯");
    cboido.list_index(0);
    cbokeido.clear();
    cbokeido.add_item("東経");
    cbokeido.add_item("西経");
    cbokeido.list_index(0);
}

void PositionSearch::cmdinput_Click() {
    const State& s = p_.st;
    // Cleared before the input is checked, so rejected input does not leave the results of an
    // earlier search on view.
    lstrinsetu.clear();
    const double d1 = text::val(txtido1.text()), m1 = text::val(txtido2.text());
    const double d2 = text::val(txtkeido1.text()), m2 = text::val(txtkeido2.text());
    const char* error = nullptr;
    if (d1 < 0 || d1 > 180 || m1 < 0 || m1 > 60)
        error = "「緯度」の入力に誤りがあります。再入力してください。";
    // If both values are wrong, this message replaces the one for latitude, and a single box
    // appears.
    if (d2 < 0 || d2 > 180 || m2 < 0 || m2 > 60)
        error = "「経度」の入力に誤りがあります。再入力してください。";
    if (error) {
        app().msgbox(error);
        return;
    }
    // Degrees and minutes become hundredths of a degree, the scale in which the index positions
    // are compared: 35 degrees 41 minutes gives 3500 + 68.33 = 3568.33.
    float lat = static_cast<float>(d1 * 100 + (m1 / 60) * 100);
    float lon = static_cast<float>(d2 * 100 + (m2 / 60) * 100);
    // South, and west below, count as negative.
    if (cboido.list_index() == 1 && cboido.text() == "南緯")
        lat = -lat;
    if (cbokeido.list_index() == 1 && cbokeido.text() == "西経")
        lon = -lon;
    struct Slot {
        float distance;
        int k;
    };
    // Holds the nearest stations so far, at most five, in order of rising distance.
    std::vector<Slot> slots;
    for (int k = 1; k <= s.mn_count; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        const float dy = lat - static_cast<float>(s.mn_ido[kk]);
        const float dx = lon - static_cast<float>(s.mn_keido[kk]);
        const float d = std::sqrt(dy * dy + dx * dx);
        std::size_t at = 0;
        // Finds the place for d. With distances 100 and 300 held, 200 goes in at 1. The <= puts an
        // equal distance behind the one already there, so ties keep the order of the index.
        while (at < slots.size() && slots[at].distance <= d)
            ++at;
        // A station that would go last is dropped when five are held or when it is 20000 or more
        // away. One that goes further forward is nearer than a held station, so it needs no test
        // of its own.
        if (at == slots.size() && (slots.size() >= 5 || d >= 20000))
            continue;
        slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(at), Slot{d, k});
        // The insertion may have made six, and the farthest goes.
        if (slots.size() > 5)
            slots.pop_back();
    }
    for (const Slot& sl : slots) {
        const auto kk = static_cast<std::size_t>(sl.k);
        const std::string* name = country_of(s, s.mn_country[kk]);
        // A station without a country record still used up one of the five places, so fewer than
        // five rows may appear.
        if (!name)
            continue;
        lstrinsetu.add_item(std::to_string(s.mn_chiten_no[kk]) + " " +
                            fill_wide(s.mn_chiten_name[kk] + "（" + *name + "）", 28) + " " +
                            latitude_text(s.mn_ido[kk]) + " " + longitude_text(s.mn_keido[kk]));
    }
}

} // namespace world
