/*
 * Leads the user from a data path to a window of tables, showing each set of controls only once
 * the choice before it is made. The path is probed for years with data; then follow the form of
 * display, the kind of station, the year where one is needed, the area and the stations. The
 * choices are kept in the State behind p_.st, which this window shares with others, and the
 * station lists in master_ and ruinen_. Each step hides what later steps had shown, so an old
 * choice further down cannot be combined with a new one above it.
 */
#include "apps/netannual/program.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"

#include <algorithm>
#include <cstdio>

namespace netannual {

namespace ui = platform::ui;
namespace text = platform::text;
namespace net = shared::network;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// Colours keep blue in the high byte and red in the low one, so kNavy is 0x00800000 and kRed
// 0x000000FF.
constexpr ui::Color kTeal = 0x00808000;
constexpr ui::Color kNavy = 0x00800000;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kNotFoundBack = 0x000000EE;
const std::string kChooseArea = "都府県・支庁を選択してください";
} // namespace

// The handlers capture this, so the window must stay at its address for as long as its controls
// can call them.
MenuWindow::MenuWindow(ui::App& app, Netannual& p) : Form(app, "FrmEdit"), p_(p) {
    Option1.on_click = [this] { form_option(1); };
    Option2.on_click = [this] { form_option(2); };
    Option3.on_click = [this] { form_option(3); };
    // The first three options pass a form of display counted from 1, these pass a kind counted
    // from 0. The kind is used directly as an index into year_flags, year_count and year_range.
    Option4.on_click = [this] { kind_option(0); };
    Option5.on_click = [this] { kind_option(1); };
    Option6.on_click = [this] { kind_option(2); };
    lstyear.on_click = [this] { lstyear_Click(); };
    // The index handed over by the label array is the area code itself; no table lies between
    // label and code.
    map.Label1.on_click = [this](int code) { Label1_Click(code); };
    lstchiten.on_click = [this] { lstchiten_Click(); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdpath.on_click = [this] { p_.Form11.show(); };
    cmdexplanation.on_click = [this] { p_.Form1.show_file(kCommentaryFile); };
    // The constructor's parameter app hides the member function of that name and is not captured,
    // hence this->.
    cmdend.on_click = [this] { this->app().end(); };
}

void MenuWindow::design() {
    caption("設定・選択メニュー").move(0, 0, 11670, 8175).back_color(0x00C0C0C0).control_box(false);
    font("ＭＳ Ｐ明朝", 9);
    lblmsg.move(240, 240, 3735, 975).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblmsg.font(kPGothic, 12).word_wrap(true);
    lbldrive.move(240, 1320, 2295, 435).caption("現在のパス(ドライブ)").back_color(kTeal).fore_color(0x00FFFFFF);
    lbldrive.font(kPGothic, 9);
    cmdpath.move(2520, 1320, 1455, 375).caption("パスの設定").style(1).back_color(0x00C0FFFF).font(kPGothic, 9);
    lblpath.move(240, 1680, 3735, 615).back_color(0x00FFFFFF).fore_color(0x00000000).alignment(ui::align::Center);
    lblpath.border_style(1).word_wrap(true).font(kPGothic, 12);
    Frame1.move(240, 2520, 3735, 1815).caption("表示形式の選択").fore_color(0x00FF0000).font(kPGothic, 9);
    // Places inside a container count from its own corner: Option1 at 0, 0 lies at the top left of
    // Picture1, not of the window.
    Picture1.in(Frame1).move(120, 240, 3495, 1455).border_style(0).back_color(0x00C0C0C0);
    Option1.in(Picture1).move(0, 0, 3495, 300).caption("月・年別値を全統計項目表示").font(kPGothic, 9);
    Option2.in(Picture1).move(0, 360, 3495, 495).caption("統計項目別に観測開始からの月・年別値を表示(地点別)");
    Option2.word_wrap(true).font(kPGothic, 9);
    Option3.in(Picture1).move(0, 960, 3495, 300).caption("統計項目別に月・年別値を表示(府県別)").font(kPGothic, 9);
    Frame2.move(240, 4440, 2295, 1935).caption("観測所の種別").fore_color(0x00FF0000).font(kPGothic, 9);
    // The three options below are 480 apart, at 120, 600 and 1080. form_option() takes one such
    // row off Frame2 and Picture2 when the last option is not offered, so these heights and the
    // ones there must change together.
    Picture2.in(Frame2).move(120, 240, 2055, 1575).border_style(0).back_color(0x00C0C0C0);
    Option4.in(Picture2).move(0, 120, 2055, 375).caption("降水量、気温、風向風速、日照時間").word_wrap(true);
    Option4.font(kPGothic, 9);
    Option5.in(Picture2).move(0, 600, 2055, 375).caption("積雪(積雪深計)").font(kPGothic, 9);
    Option6.in(Picture2).move(0, 1080, 2055, 375).caption("積雪(委託積雪)").font(kPGothic, 9);
    lblyear.move(2640, 4440, 1335, 255).caption("年の選択").back_color(kTeal).fore_color(0x00FFFFFF);
    lblyear.alignment(ui::align::Center).font(kPGothic, 9);
    lstyear.move(2640, 4680, 1335, 2205).font(kPGothic, 9);
    cmdstart.move(360, 7080, 2055, 855).caption("データ表示").style(1).back_color(0x00FFC0C0).font(kPGothic, 14.25);
    cmdexplanation.move(2760, 7080, 1095, 375).caption("説明").style(1).back_color(0x00A0FFA0).font(kPGothic, 9);
    cmdend.move(2760, 7560, 1095, 375).caption("終了").style(1).back_color(0x00C0C0FF).font(kPGothic, 9);
    map.design(4200, 120);
    lblchiten.move(4320, 360, 3615, 975).back_color(kTeal).fore_color(0x00FFFFFF).word_wrap(true);
    lblchiten.font(kPGothic, 9);
    // Several lines can be selected at once; cmdstart_Click() reads the selection line by line.
    lstchiten.move(4320, 1320, 3615, 2595).back_color(0x00C0E0DD).multi_select(1).font("ＭＳ ゴシック", 9);
}

// The order matters: the settings give the data path, the index and the search for years need that
// path, and found_message() needs the counts of the search.
void MenuWindow::on_load() {
    State& st = p_.st;
    p_.Form14.show();
    p_.Form14.refresh();
    shared::timed_wait(app(), 2.0f, 20000);
    // The splash stays open behind the menu for the whole run.

    const std::string settings = app().path() + "\\" + kSettingsFile;
    // A missing or unreadable setting becomes an empty path. Further on, empty means that no path
    // is set: no index is read and no year is probed.
    st.data_path = shared::read_settings_file(settings).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    lblpath.font_size(text::len(st.data_path) > 5 ? 12 : 16);
    if (!st.data_path.empty()) {
        lblpath.fore_color(kNavy).caption(" " + st.data_path);
    } else {
        // Overrides the size set just above, since the long notice takes the place of a short
        // path.
        lblpath.font_size(10).fore_color(kRed);
        lblpath.caption("ファイル(netannual_zurude.txt)が無いか、中身がありません。確認してください。");
    }
    readRknMasterIndex();
    // This list lies beside the program and not under the data path, so it is read once here and
    // not again when the path changes.
    read_ruinen();

    cmdstart.visible(false);
    Frame1.visible(false);
    Frame2.visible(false);
    Option1.visible(false);
    Option2.visible(false);
    Option3.visible(false);
    Picture1.visible(false);
    Picture2.visible(false);
    st.sel_chiten_pos = 1;
    center_on_screen();
    map.Image1.visible(true);
    map.show_lines(true);
    map.clear_labels(true);
    lstchiten.visible(false);
    lblchiten.visible(false);
    lstyear.visible(false);
    lblyear.visible(false);

    st.year_count.fill(0);
    nen_search();
    // Comes last because it turns Frame1, Picture1 and the options, hidden above, back on when the
    // search found data.
    found_message();
}

void MenuWindow::found_message() {
    const State& st = p_.st;
    const bool any = st.year_count[0] || st.year_count[1] || st.year_count[2];
    if (any) {
        Frame1.visible(true);
        Picture1.visible(true);
        Option1.visible(true);
        Option3.visible(true);
        // Values over the years need at least two years of one kind. With counts 1, 1, 0 the first
        // and third option are offered and this one is not; with 0, 0, 2 all three are.
        Option2.visible(st.year_count[0] >= 2 || st.year_count[1] >= 2 || st.year_count[2] >= 2);
        app().mouse_pointer(ui::pointer::Arrow);
        lblmsg.back_color(0x00000000).caption("データが見つかりました。\r\n表示形式を選択して下さい。");
    } else {
        lblmsg.back_color(kNotFoundBack).caption("データが見つかりませんでした。\r\nパスを確認して下さい。");
        Frame1.visible(false);
        Picture1.visible(false);
    }
}

// Builds flags and counts for all three kinds anew from the present data path. Kinds 0 and 1 share
// one folder for each year and so always agree; kind 2 has a file of its own for each season.
void MenuWindow::nen_search() {
    State& st = p_.st;
    for (auto& f : st.year_flags)
        f.fill(0);
    // Relies on being called with rising years: the first hit sets both ends of the range and
    // later hits move the upper end. If 1990 and 1993 were the only hits, the range would be 1990
    // to 1993 and the count 2, so only the flags tell which years inside it have data.
    auto found = [&](int kind, int y) {
        st.year_flags[kind][y] = 1;
        // Must be tested before the count goes up below, or the lower end would never be set.
        if (st.year_count[kind] == 0)
            st.year_range[kind][0] = y;
        st.year_range[kind][1] = y;
        ++st.year_count[kind];
    };
    // Only the counts go back to zero here, not year_range, so a range means something only where
    // its count is above zero.
    st.year_count[0] = st.year_count[1] = st.year_count[2] = 0;
    // Without a data path nothing is probed: the root of some drive is no data root.
    if (!st.data_path.empty()) {
        const std::string base = net::data_subpath(st.data_path, "vovezo\\monthly_annually\\");
        for (int y = kFirstYear; y <= kLastYear; ++y)
            if (platform::files::folder_exists(base + std::to_string(y) + "\\")) {
                found(0, y);
                found(1, y);
            }
        // The seasons of kind 2 are probed up to 2002 and not up to kLastYear; later flags of that
        // kind stay 0.
        for (int y = kFirstYear; y <= 2002; ++y)
            if (platform::files::file_exists(season_file_path(st.data_path, y)))
                found(2, y);
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

// Returns 0 once master_ has been replaced and 1 when it was left alone. An empty path or an
// absent file is passed over silently, while a file that is there but fails to read is reported
// and ends the program.
int MenuWindow::readRknMasterIndex() {
    const std::string path = net::data_subpath(p_.st.data_path, "vovezo\\rknmaster.index");
    if (p_.st.data_path.empty())
        return 1;
    // 64 << 20 is 67,108,864 bytes. A larger file comes back as an error instead of being loaded
    // into memory.
    constexpr std::uint64_t kIndexBytes = 64u << 20;
    auto bytes = platform::files::read_file(path, kIndexBytes);
    if (!bytes && shared::absent(path, bytes.error()))
        return 1;
    if (!bytes) {
        // A file that is there but cannot be read (a folder or a pipe in its place, no leave to read it, far
        // too large) is no missing one, nor an index of too many stations: which file and why, before the end
        // that a failed read of the index has always made.
        app().msgbox(
            shared::read_failure_text("観測所の一覧", shared::shown_path(path), bytes.error(), kIndexBytes) +
                "\rプログラムを終了します。",
            ui::mb::Critical);
        app().end();
        return 1;
    }
    MasterRead r = parse_master_index(*bytes);
    // Too many stations end the program, and the check for damaged text is made only when this one
    // does not apply, so at most one of the two messages appears.
    if (r.over) {
        app().msgbox("rknmaster.indexの地点数が5000を超えました。\r\n"
                     "プログラムのfrmeditの(General)(declartions)のprivate配列を5000以上に増やしてください",
                     ui::mb::Critical);
        app().end();
    } else if (std::string damage = shared::text_damage(*bytes); !damage.empty()) {
        // Bytes that are no text give no stations worth trusting: the user learns which file it was; what
        // its lines gave is kept, as a read of it always kept.
        app().msgbox("観測所の一覧の内容が正しくありません。\r" + shared::damaged_file_line(path, damage),
                     ui::mb::Exclamation);
    }
    master_ = std::move(r.records);
    return 0;
}

void MenuWindow::read_ruinen() {
    auto bytes = net::read_bytes(app().path() + "\\" + kRuinenFile);
    if (!bytes) {
        // With the list empty there are no stations for kind 2 to offer, as the message says; the
        // other kinds go on working.
        ruinen_.clear();
        app().msgbox(std::string("委託積雪観測所の一覧(") + kRuinenFile +
                         ")を読み込めませんでした。委託積雪の地点は選べません。",
                     ui::mb::Exclamation);
        return;
    }
    RuinenRead r = parse_ruinen_index(*bytes);
    ruinen_ = std::move(r.records);
    // The warning comes as soon as kRuinenWarn is reached and drops nothing: the records are
    // already stored in full.
    if (ruinen_.size() >= kRuinenWarn)
        app().msgbox("voluntsnow_ruinenindex.csvの地点数が1130を超えました。\r\n"
                     "そろそろプログラムのfrmeditの(General)(declartions)のprivate配列を1150以上に増やして再コンパイルしてください",
                     ui::mb::Exclamation);
}

void MenuWindow::show_path(ui::Label& label) {
    const std::string& dp = p_.st.data_path;
    label.fore_color(kNavy).font_size(text::len(dp) <= 4 ? 16 : 12).caption(" " + dp);
}

// Takes the menu back to its first step for a path that must already stand in st.data_path: all
// later controls are hidden, then index and years are read anew before found_message() decides
// what to offer.
void MenuWindow::path_saved() {
    State& st = p_.st;
    cmdstart.visible(false);
    Frame1.visible(false);
    Frame2.visible(false);
    for (ui::OptionButton* o : {&Option1, &Option2, &Option3}) {
        o->visible(false);
        // Hiding alone would leave the old choice marked when the options come back for the new
        // path.
        o->value(false);
    }
    show_path(lblpath);
    readRknMasterIndex();
    st.year_count.fill(0);
    nen_search();
    Frame2.visible(false);
    Picture2.visible(false);
    for (ui::OptionButton* o : {&Option4, &Option5, &Option6})
        o->visible(false);
    map.Image1.visible(true);
    map.show_lines(true);
    map.clear_labels(true);
    lstchiten.visible(false);
    lblchiten.visible(false);
    lstyear.visible(false);
    lblyear.visible(false);
    found_message();
}

void MenuWindow::hide_areas() {
    map.clear_labels(true);
}

// Shows the label of each area that has stations to offer for the chosen kind. A year of 0 is
// passed for the display over all years, where no single year is chosen.
void MenuWindow::offer_areas(int year) {
    const int kind = p_.st.data_kind;
    // Not every code in the range needs a label: find() may give null, and such a code is skipped.
    for (int c = net::kFirstArea; c <= net::kLastArea; ++c)
        if (ui::Label* l = map.Label1.find(c))
            l->visible(area_offered(c, kind, year, master_, ruinen_));
}

void MenuWindow::form_option(int type) {
    State& st = p_.st;
    st.hyoji_type = type;
    hide_areas();
    lstchiten.clear();
    lstchiten.visible(false);
    lblchiten.visible(false);
    // Form 2 compares years, so the last kind needs two of them there; one is enough for forms 1
    // and 3. With a single season on the disc, form 2 hides Option6 and the frame shrinks by 480.
    const int need = type == 2 ? 2 : 1;
    const bool snow_kind = st.year_count[2] >= need;
    Frame2.height(snow_kind ? 1935 : 1455);
    Picture2.height(snow_kind ? 1575 : 1095);
    Frame2.visible(true);
    Picture2.visible(true);
    for (ui::OptionButton* o : {&Option4, &Option5, &Option6}) {
        // The marks are cleared so that the kind has to be chosen again for the new form of
        // display.
        o->value(false);
        o->visible(false);
    }
    Option4.visible(st.year_count[0] >= 1);
    Option5.visible(st.year_count[1] >= 1);
    Option6.visible(snow_kind);
    lblyear.visible(false);
    lstyear.visible(false);
    cmdstart.visible(false);
    lblmsg.caption("観測所の種別を選択してください");
    app().mouse_pointer(ui::pointer::Arrow);
}

void MenuWindow::kind_option(int kind) {
    State& st = p_.st;
    st.data_kind = kind;
    if (kind == 0) {
        cmdstart.visible(false);
        app().mouse_pointer(ui::pointer::Hourglass);
        lstchiten.clear();
        lstchiten.visible(false);
        lblchiten.visible(false);
    }
    hide_areas();
    if (kind != 0) {
        lblchiten.visible(false);
        lstchiten.visible(false);
        lblyear.visible(false);
        lstyear.visible(false);
        cmdstart.visible(false);
    }
    lblyear.caption(kind == 0 ? "年の選択" : "寒候年の選択");
    // Forms 1 and 3 need a year, so the areas stay hidden until lstyear_Click() offers them. Form
    // 2 covers all years and can offer the areas at once.
    if (st.hyoji_type == 1 || st.hyoji_type == 3) {
        lstyear.clear();
        lstyear.visible(true);
        lblyear.visible(true);
        // Only years whose flag is set for this kind enter the list, in rising order, so a year
        // without data cannot be picked.
        for (int y = kFirstYear; y <= kLastYear; ++y)
            if (st.year_flags[kind][y] == 1)
                lstyear.add_item(std::to_string(y));
        hide_areas();
    } else if (st.hyoji_type == 2) {
        lblyear.visible(false);
        lstyear.visible(false);
        offer_areas(0);
    }
    if (kind != 0 || st.hyoji_type == 2)
        lblmsg.caption(kChooseArea);
    lblchiten.visible(false);
    lstchiten.visible(false);
    cmdstart.visible(false);
    app().mouse_pointer(ui::pointer::Arrow);
}

void MenuWindow::lstyear_Click() {
    State& st = p_.st;
    // The index is negative when no line is selected, and there is then no year to read.
    const int i = lstyear.list_index();
    if (i < 0)
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    // Kept as text and turned back into a number in Label1_Click(); going through the integer
    // leaves only the digits.
    st.sel_year = std::to_string(text::val_integer<int>(lstyear.list(i)));
    cmdstart.visible(false);
    lblchiten.visible(false);
    lstchiten.visible(false);
    hide_areas();
    offer_areas(text::val_integer<int>(st.sel_year));
    lblmsg.caption(kChooseArea);
    app().mouse_pointer(ui::pointer::Arrow);
}

void MenuWindow::Label1_Click(int code) {
    State& st = p_.st;
    lstchiten.clear();
    st.chiten_count = 0;
    // Clears the whole list and not just the part in use, so an area with fewer stations keeps no
    // lines of the one before.
    std::fill(st.chiten_list.begin(), st.chiten_list.end(), std::string());
    st.area_title = net::area_title(code);
    lblmsg.caption("「データ表示」をクリックすると、\r\n" + st.area_title + "のデータが表示されます");
    map.highlight(code);
    app().mouse_pointer(ui::pointer::Hourglass);
    cmdstart.visible(false);
    lstchiten.visible(false);

    // Must follow the same rule as the call of offer_areas(): 0 for form 2, else the chosen year.
    // Otherwise the stations would not fit the areas on offer.
    const int year = st.hyoji_type == 2 ? 0 : text::val_integer<int>(st.sel_year);
    StationLines lines = station_lines(code, st.data_kind, year, master_, ruinen_);
    char area[8];
    std::snprintf(area, sizeof area, "%02d", code);
    // Slot 0 holds the area code with at least two digits, 7 becoming "07"; the stations follow
    // from slot 1. chiten_count leaves slot 0 out, so valid stations are 1 to chiten_count.
    st.chiten_list[0] = area;
    for (std::size_t i = 0; i < lines.lines.size(); ++i)
        st.chiten_list[i + 1] = lines.lines[i];
    st.chiten_count = static_cast<int>(lines.lines.size());

    if (st.chiten_count > 0 && (st.hyoji_type == 1 || st.hyoji_type == 2)) {
        // The line for all stations takes item 0, so item i of the list box is station i of
        // chiten_list. cmdstart_Click() depends on this match.
        lstchiten.add_item(all_stations_line(code, st.chiten_count));
        for (int i = 1; i <= st.chiten_count; ++i)
            lstchiten.add_item(st.chiten_list[static_cast<std::size_t>(i)]);
        lstchiten.visible(true);
        lblchiten.visible(true);
        if (st.hyoji_type == 1) {
            static constexpr const char* kNote[3] = {"印刷の際、１枚の用紙に６地点まで印刷できます。",
                                                     "印刷の際、１枚の用紙に12地点まで印刷できます。",
                                                     "印刷の際、１枚の用紙に21地点まで印刷できます。"};
            // The clamp keeps the index inside the three notes whatever value the kind has.
            lblchiten.caption(std::string(kNote[std::clamp(st.data_kind, 0, 2)]) + "\r\n左クリックで複数選択できます");
        } else {
            lblchiten.caption("印刷の際、１枚の用紙に１地点のみ印刷できます。\r\n左クリックで複数選択できます\r\n"
                              "(注)廃止になった地点も表示されます");
        }
    } else if (st.chiten_count > 0 && st.hyoji_type == 3) {
        // Form 3 shows the whole area, so there are no stations to pick and the start button
        // appears at once.
        cmdstart.visible(true);
    } else {
        lstchiten.visible(false);
        lblchiten.visible(false);
        cmdstart.visible(false);
    }
    app().mouse_pointer(ui::pointer::Arrow);
    // Told last, when the list is already filled and the pointer is back to normal, since the
    // message holds up the rest of the handler.
    if (lines.over)
        app().msgbox(st.area_title + "の地点が" + std::to_string(kListLimit) + "地点を超えています。最初の" +
                         std::to_string(kListLimit) + "地点を表示します。",
                     ui::mb::Exclamation);
}

// A click that takes a selection away also arrives here and shows the button, which is why
// cmdstart_Click() still has to check for an empty choice.
void MenuWindow::lstchiten_Click() {
    const int t = p_.st.hyoji_type;
    if (t >= 1 && t <= 3) {
        cmdstart.visible(true);
        lblmsg.caption("「データ表示」をクリックすると、選択した地点のデータが表示されます。");
    }
}

void MenuWindow::cmdstart_Click() {
    State& st = p_.st;
    if (st.hyoji_type == 1 || st.hyoji_type == 2) {
        // The line for all stations wins over single selections: all items from 1 on are copied,
        // whether marked or not.
        if (lstchiten.list_count() > 0 && lstchiten.selected(0)) {
            st.sel_chiten_count = st.chiten_count;
            for (int i = 1; i <= st.chiten_count; ++i)
                st.sel_chiten_list[static_cast<std::size_t>(i)] = lstchiten.list(i);
        } else {
            int n = 0;
            // Bounded by the count and by the lines in the list box, so no item beyond the list is
            // asked for. Selected lines are packed from slot 1: items 2 and 5 go to slots 1 and 2,
            // and n ends at 2.
            for (int i = 1; i <= st.chiten_count && i < lstchiten.list_count(); ++i)
                if (lstchiten.selected(i))
                    st.sel_chiten_list[static_cast<std::size_t>(++n)] = lstchiten.list(i);
            // Slots above this count may still hold an earlier choice, so a reader must stop at
            // sel_chiten_count.
            st.sel_chiten_count = n;
        }
        if (st.sel_chiten_count == 0) {
            // The button goes away until a station is clicked again, so the same empty start
            // cannot be repeated at once.
            cmdstart.visible(false);
            app().msgbox("地点が選択されていません", ui::mb::Exclamation);
            return;
        }
        if (st.hyoji_type == 1) {
            // A fresh load takes the fresh choice.
            if (p_.Form4.loaded())
                p_.Form4.unload();
            p_.Form4.show();
        } else {
            p_.Form3.show();
        }
        return;
    }
    // No station list is copied for this form; the area, kind and year already stand in the shared
    // state.
    if (st.hyoji_type == 3)
        p_.Form7.show();
}

} // namespace netannual
