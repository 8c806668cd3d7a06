#include "apps/obsview/windows/start_window.h"

#include "apps/obsview/program.h"
#include "apps/obsview/reference_tables.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/windows/splash_window.h"

#include <cmath>

namespace obsview {

namespace ui = platform::ui;
namespace files = platform::files;
using platform::text::val;

namespace {
constexpr ui::Color kWhite = 0x00FFFFFF, kDarkGreen = 0x00004000, kNavy = 0x00800000;
constexpr int kFirstGenboYear = 1989, kLastGenboYear = 2020;
constexpr int kFirstSdpYear = 1873, kLastSdpYear = 1989;
constexpr std::size_t kMaxYearFolders = 100, kMaxStationFolders = 300, kMaxStationFiles = 1000;
} // namespace

void StationChoiceWindow::design() {
    caption(kTitle).move(0, 0, 11565, 8190);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00404040);
    // The map fills the left part (240, 240, 8385 x 7785): the menu windows' map, drawn for that size.
    auto style = shared::surface_map_style();
    style.left = 240;
    style.top = 240;
    // The Antarctic station has no dot on the map of Japan: its label stands in the sea below the Kyushu
    // area, at the place the map's other labels keep clear of, under its design caption.
    style.captions = {{532, "▼昭和（南極）"}};
    style.places = {{532, {3000, 7680}}};
    map.design(style);
    map.lblchiten(532).width(1350);

    // The opening screen lies over the map until a year is chosen.
    lbltitle.move(240, 600, 8385, 1000).caption(kTitle).alignment(ui::align::Center).back_style(0);
    lbltitle.fore_color(0x0000FFFF).font("ＭＳ Ｐ明朝", 32, true);
    Image2.move(2640, 1800, 3600, 3900).stretch(true).border_style(1);
    Image2.picture(shared::program_picture(app(), "japan_map.png"));
    Label3.move(2640, 5760, 3600, 360).caption("観測地点 (気象官署)").alignment(ui::align::Center);
    Label3.back_style(0).fore_color(kWhite).font("ＭＳ Ｐゴシック", 12);
    lblmsg2(0).move(600, 6360, 7665, 1200).alignment(ui::align::Center).back_style(0).word_wrap(true);
    lblmsg2(0).caption("気象官署の地上気象観測原簿と日別値資料から、一日の時別値・日別値、原簿の表紙、"
                       "一月の時別値と日別値を表示し、印刷します。");
    lblmsg2(0).fore_color(kWhite).font("ＭＳ Ｐゴシック", 14.25);

    // The right column (left 8760, width 2535), from the top.
    const int x = 8760, w = 2535;
    Shape1.move(x, 120, w, 900).shape(4).back_style(1).back_color(0x00000000).border_color(0x00404040);
    lblmsg.move(x + 90, 210, w - 180, 720).alignment(ui::align::Center).back_style(0).word_wrap(true);
    lblmsg.fore_color(kWhite).font("ＭＳ Ｐゴシック", 11.25, true);
    Label4.move(x, 1080, w, 270).caption("現在のパス").back_style(0).fore_color(kWhite);
    Label4.font("ＭＳ Ｐゴシック", 11.25);
    lbldrive.move(x, 1350, w, 495).alignment(ui::align::Center).border_style(1).back_color(kDarkGreen);
    lbldrive.fore_color(kWhite).font("ＭＳ ゴシック", 11);
    Label7.move(x, 1920, 960, 435).alignment(ui::align::Center).border_style(1).back_color(kDarkGreen);
    Label7.fore_color(kWhite).font("ＭＳ ゴシック", 14.25, true);
    Label1.move(x + 1000, 1950, 330, 375).caption("年").back_style(0).fore_color(kWhite);
    Label1.font("ＭＳ Ｐゴシック", 12);
    Label6.move(x + 1350, 1920, 780, 435).alignment(ui::align::Center).border_style(1).back_color(kDarkGreen);
    Label6.fore_color(kWhite).font("ＭＳ ゴシック", 14.25, true);
    Label2.move(x + 2175, 1950, 330, 375).caption("月").back_style(0).fore_color(kWhite);
    Label2.font("ＭＳ Ｐゴシック", 12);
    Label5.move(x, 2430, w, 435).alignment(ui::align::Center).border_style(1).back_color(kDarkGreen);
    Label5.fore_color(kWhite).font("ＭＳ Ｐゴシック", 14.25, true);

    Frame1.move(x, 2940, w, 2700).caption("データ集録年").fore_color(kWhite).back_color(0x00404040);
    Frame1.font("ＭＳ Ｐゴシック", 11.25);
    lblgenboyear.move(90, 300, 1125, 270).in(Frame1).caption("原簿").alignment(ui::align::Center);
    lblgenboyear.back_color(kNavy).fore_color(kWhite).font("ＭＳ Ｐゴシック", 11.25);
    lstgenboyear.move(90, 570, 1125, 2040).in(Frame1).font("ＭＳ ゴシック", 14.25);
    lblsdpyear.move(1320, 300, 1125, 270).in(Frame1).caption("SHD").alignment(ui::align::Center);
    lblsdpyear.back_color(kNavy).fore_color(kWhite).font("ＭＳ Ｐゴシック", 11.25);
    lstsdpyear.move(1320, 570, 1125, 2040).in(Frame1).font("ＭＳ ゴシック", 14.25);
    lblmonth.move(x, 5700, w, 270).caption("月").alignment(ui::align::Center);
    lblmonth.back_color(kNavy).fore_color(kWhite).font("ＭＳ Ｐゴシック", 11.25);
    lstmonth.move(x, 5970, w, 900).columns(4).font("ＭＳ ゴシック", 14.25);

    cmdzivirur.move(x, 6960, 720, 495).caption("？").font("ＭＳ Ｐゴシック", 14.25, true);
    cmdstart.move(x + 800, 6960, w - 800, 495).caption("表示").font("ＭＳ Ｐゴシック", 14.25, true);
    cmddrive.move(x, 7560, 1230, 495).caption("パス変更").font("ＭＳ Ｐゴシック", 11.25);
    cmdend.move(x + 1305, 7560, 1230, 495).caption("終了").font("ＭＳ Ｐゴシック", 11.25);
}

StationChoiceWindow::StationChoiceWindow(ui::App& app, ObsviewProgram& p)
    : Form(app, "form7"), p_(p), m_(p.module()) {
    lblmsg2.add(0);
    lstgenboyear.on_click = [this] { lstgenboyear_Click(); };
    lstsdpyear.on_click = [this] { lstsdpyear_Click(); };
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    lstmonth.on_click = [this] { lstmonth_Click(); };
    cmdstart.on_click = [this] { hyoji(); };
    cmdzivirur.on_click = [this] { p_.commentary().show_file(kCommentaryFile); };
    cmddrive.on_click = [this] { cmddrive_Click(); };
    cmdend.on_click = [this] { this->app().end(); };
}

std::string StationChoiceWindow::station_number_text(int index) {
    return std::to_string(index == 532 ? 89000 + index : 47000 + index);
}

std::string kind_root(const Module& m, const char* kind) {
    return shared::data_subfolder(m.data_path, kind);
}

std::string genbo_file_path(const Module& m) {
    std::string tail = m.chiten_no.size() >= 3 ? m.chiten_no.substr(m.chiten_no.size() - 3) : m.chiten_no;
    return kind_root(m, "surface\\genbo\\") + m.sel_year + "\\" + m.chiten_no + "\\sd" + m.sel_year +
           platform::text::format_number(val(m.sel_month), "00") + "." + tail;
}

void fit_day_to_month(Module& m) {
    int month = static_cast<int>(std::lround(val(m.sel_month)));
    if (month == 2) {
        if (m.sel_day >= 29 && m.sel_day <= 31) {
            m.sel_day = m.sdp_last_day = 28;
            if (static_cast<long>(std::lround(val(m.sel_year))) % 4 == 0)
                m.sel_day = m.sdp_last_day = 29;
        }
    } else if (month == 4 || month == 6 || month == 9 || month == 11) {
        if (m.sel_day == 31)
            m.sel_day = m.sdp_last_day = 30;
    }
}

double drive_label_size(const std::string& path) {
    int n = shared::character_count(path);
    if (n == 0)
        return 11;
    if (n <= 5)
        return 18;
    if (n <= 10)
        return 12;
    return 11;
}

// The reference tables, the data root and the title window: once a run, before the first load.
void StationChoiceWindow::initialise() {
    fill_code_tables(m_);

    auto& splash = p_.splash();
    splash.show();
    splash.refresh();
    shared::timed_wait(app(), 3.0f, 20000);

    clear_sdp_index(m_);
    const std::string dir = app().path() + "\\";
    int stations = read_station_table(m_, dir + kStationListFile);
    if (stations > kStationWarnCount)
        app().msgbox(std::string("/") + kStationListFile + "の地点データ数が190を超えました。\r\n" +
                         "Module1 の配列 zenstn(200) と、これに対応する配列の要素数を増やしてください。",
                     ui::mb::Exclamation);
    m_.data_path = shared::read_settings_file(dir + kSettingsFile).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(dir + kSettingsFile); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    read_shd_index(m_, dir + kShdIndexFile);
    read_tenki_table(m_, dir + kTenkiFile);
    read_gensyo_table(m_, dir + kGensyoFile);

    map.hide_labels();
    map.Image1.visible(false);
    map.show_lines(false);
    cmdstart.visible(false);
    lbltitle.visible(true);

    m_.return_mode = 0;
    if (splash.loaded())
        splash.unload();
}

void StationChoiceWindow::on_load() {
    if (!initialised_) {
        initialised_ = true;
        initialise();
    }
    center_on_screen();
    if (m_.return_mode == 0) {
        m_.genbo_mode = 0;
        m_.sdp_mode = 0;
        drive();
    } else {
        map.hide_labels();
        Image2.visible(false);
        Label3.visible(false);
        lblmsg2(0).visible(false);
        lbltitle.visible(false);
        show_map();
        if (m_.genbo_year_count != 0) {
            lstgenboyear.visible(true);
            lblgenboyear.visible(true);
            list_genbo_years();
        } else {
            Label7.caption("");
            Label5.caption("");
            lstgenboyear.visible(false);
            lblgenboyear.visible(false);
        }
        if (m_.sdp_year_count != 0) {
            lstsdpyear.visible(true);
            lblsdpyear.visible(true);
            list_sdp_years(kFirstSdpYear);
        } else {
            Label7.caption("");
            Label5.caption("");
            lstsdpyear.visible(false);
            lblsdpyear.visible(false);
        }
        lblmsg.caption("地点をクリックしてください");
    }
    show_path();
    cmdstart.visible(false);
}

void StationChoiceWindow::show_path() {
    lbldrive.font_size(drive_label_size(m_.data_path)).caption(m_.data_path);
}

void StationChoiceWindow::show_map() {
    map.Image1.visible(true);
    map.show_lines(true);
}

void StationChoiceWindow::list_genbo_years() {
    lstgenboyear.clear();
    for (int y = kFirstGenboYear; y <= kLastGenboYear; ++y)
        if (m_.genbo_year_flag[static_cast<std::size_t>(y - kFirstGenboYear)] == 1)
            lstgenboyear.add_item(std::to_string(y));
}

void StationChoiceWindow::list_sdp_years(int lowest) {
    lstsdpyear.clear();
    for (int y = kLastSdpYear; y >= lowest; --y)
        if (m_.sdp_year_flag[static_cast<std::size_t>(y - kFirstSdpYear)] == 1)
            lstsdpyear.add_item(std::to_string(y));
}

void StationChoiceWindow::forget_station_and_month() {
    Label5.caption("");
    Label6.caption("");
    m_.chiten_no.clear();
    m_.sel_month.clear();
    m_.month_exist.fill(0);
    m_.month_exist_count = 0;
    lstmonth.clear();
    lstmonth.visible(false);
    lblmonth.visible(false);
    cmdstart.visible(false);
}

namespace {
// The year folders under a kind's root: folders whose name reads as a number above `above`. Returns their
// count; the flags of the years first..last among the first 100 are set.
template <std::size_t N>
int scan_year_folders(const std::string& root, double above, int first, int last, std::array<int, N>& flags) {
    flags.fill(0);
    auto entries = files::list_folders(root);
    if (!entries)
        return 0;
    int count = 0;
    for (const auto& e : *entries) {
        if (!e.folder || e.name == "." || e.name == "..")
            continue;
        double v = val(e.name);
        if (!(v > above))
            continue;
        ++count;
        if (static_cast<std::size_t>(count) > kMaxYearFolders || v != std::floor(v) || v < first || v > last)
            continue;
        flags[static_cast<std::size_t>(static_cast<int>(v) - first)] = 1;
    }
    return count;
}
} // namespace

void StationChoiceWindow::drive() {
    lblmsg.visible(true);
    lstmonth.visible(false);
    lblmonth.visible(false);
    lstgenboyear.clear();
    lstmonth.clear();
    lstsdpyear.clear();
    show_path();
    // The station, month and year chosen under the old root say nothing about the new one.
    forget_station_and_month();
    Label7.caption("");
    map.hide_labels();

    // Without a data root there is nothing to look at (not the root of the file system either).
    bool rooted = !m_.data_path.empty();
    m_.genbo_year_count = rooted ? scan_year_folders(kind_root(m_, "surface\\genbo\\"), 1900, kFirstGenboYear,
                                                     kLastGenboYear, m_.genbo_year_flag)
                                 : 0;
    if (!rooted)
        m_.genbo_year_flag.fill(0);
    bool genbo = m_.genbo_year_count != 0;
    lstgenboyear.visible(genbo);
    lblgenboyear.visible(genbo);
    if (!genbo) {
        Label7.caption("");
        Label5.caption("");
    }
    list_genbo_years();

    m_.sdp_year_count = rooted ? scan_year_folders(kind_root(m_, "surface\\hourly_daily\\"), 1800,
                                                   kFirstSdpYear, kLastSdpYear, m_.sdp_year_flag)
                               : 0;
    if (!rooted)
        m_.sdp_year_flag.fill(0);
    bool sdp = m_.sdp_year_count != 0;
    lstsdpyear.visible(sdp);
    lblsdpyear.visible(sdp);
    if (!sdp) {
        Label7.caption("");
        Label5.caption("");
    }
    list_sdp_years(kFirstSdpYear);

    if (!genbo && !sdp) {
        // The status line first: behind the box, and after it, it says what the user can do now.
        lblmsg.caption(m_.data_path + " ドライブにデータが存在しません。ドライブを変更してください。");
        app().msgbox(m_.data_path + " ドライブにデータが存在しません。\r\n\r\nドライブを変更してください。",
                     ui::mb::Exclamation);
    } else {
        lblmsg.caption("表示する年をクリックしてください");
    }
    if (m_.load_mark != 100 && m_.sdp_mode == 1 && m_.genbo_mode == 0)
        lblmsg2(0).visible(true);
}

void StationChoiceWindow::lstgenboyear_Click() {
    int at = lstgenboyear.list_index();
    if (at < 0)
        return;
    m_.genbo_mode = 1;
    m_.sdp_mode = 0;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The other list offers the older years that the index can show stations for.
    list_sdp_years(1961);
    m_.sel_year = lstgenboyear.list(at);
    m_.year_index = at;
    Label7.caption(m_.sel_year);
    forget_station_and_month();

    map.hide_labels();
    Image2.visible(false);
    Label3.visible(false);
    lblmsg2(0).visible(false);

    auto entries = files::list_folders(kind_root(m_, "surface\\genbo\\") + m_.sel_year + "\\");
    if (entries) {
        std::size_t stored = 0;
        for (const auto& e : *entries) {
            if (!e.folder || e.name == "." || e.name == "..")
                continue;
            if (++stored > kMaxStationFolders)
                break;
            // A folder that names no station of the map (too short, not a number, no label) is passed over.
            if (e.name.size() < 5)
                continue;
            double index = val(e.name.substr(2, 3));
            if (index != std::floor(index))
                continue;
            if (ui::Label* l = map.lblchiten.find(static_cast<int>(index)))
                l->visible(true);
        }
    }
    show_map();
    lbltitle.visible(false);
    lblmsg.caption("地点をクリックしてください");
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationChoiceWindow::lstsdpyear_Click() {
    int at = lstsdpyear.list_index();
    if (at < 0)
        return;
    m_.genbo_mode = 0;
    m_.sdp_mode = 1;
    app().mouse_pointer(ui::pointer::Hourglass);
    list_genbo_years();
    m_.sel_year = lstsdpyear.list(at);
    m_.year_index = at;
    Label7.caption(m_.sel_year);
    forget_station_and_month();

    map.hide_labels();
    Image2.visible(false);
    Label3.visible(false);
    lblmsg2(0).visible(false);

    int year = static_cast<int>(std::lround(val(m_.sel_year)));
    for (int s = shared::StationMap::kFirstIndex; s <= shared::StationMap::kLastIndex; ++s)
        if (sdp_year_has_data(sdp_entry(m_, s, year)))
            if (ui::Label* l = map.lblchiten.find(s))
                l->visible(true);
    show_map();
    lbltitle.visible(false);
    lblmsg.caption("地点をクリックしてください");
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationChoiceWindow::lblchiten_Click(int index) {
    app().mouse_pointer(ui::pointer::Hourglass);
    map.highlight(index);
    map.lblchiten(index).refresh();
    cmdstart.visible(false);
    Label6.caption("");
    m_.sel_month.clear();
    m_.month_exist_count = 0;
    m_.month_exist.fill(0);

    if (m_.genbo_mode != 0) {
        m_.chiten_no = station_number_text(index);
        const std::string root = kind_root(m_, "surface\\genbo\\");
        const std::string folder = "\\" + m_.sel_year + "\\" + m_.chiten_no;
        std::vector<std::string> stored;
        // A month whose file is there but cannot be read (a folder or a pipe in its place, a link in a loop)
        // is listed, so that choosing it names the file and why.
        files::ListOptions every_entry;
        every_entry.folders = true;
        const std::string month_folder = root + folder.substr(1) + "\\";
        auto entries = files::list_folder(month_folder, "*", every_entry);
        // A station folder that may not be looked into is no station without months.
        if (!entries && entries.error() != files::FileError::path_not_found)
            app().msgbox("データファイルのフォルダを読み込めませんでした。\r\n" +
                             shared::failed_folder_line(month_folder),
                         ui::mb::Exclamation, "注意");
        if (entries) {
            for (const auto& e : *entries) {
                if (e.name == "." || e.name == "..")
                    continue;
                if (stored.size() >= kMaxStationFiles)
                    break;
                stored.push_back(folder + "\\" + e.name);
            }
        }
        lstmonth.clear();
        int count = 0;
        for (const auto& entry : stored) {
            std::string head = entry.substr(0, folder.size() + 3);
            if (head != folder + "\\sd" && head != folder + "\\SD" && head != folder + "\\Sd")
                continue;
            if (!files::resolve(root + entry.substr(1)) && !files::read_refusal(root + entry.substr(1)).there)
                continue;
            ++count;
            // The month of "sdyyyymm.nnn": characters 19-20 of the stored entry.
            std::string month = entry.size() >= 20 ? entry.substr(18, 2) : std::string();
            double mo = val(month);
            if (mo >= 0 && mo <= 14 && mo == std::floor(mo))
                m_.month_exist[static_cast<std::size_t>(mo)] = 1;
        }
        m_.month_exist_count = count;
    } else {
        int year = static_cast<int>(std::lround(val(m_.sel_year)));
        if (year >= 1961 && year <= 1989) {
            lstmonth.clear();
            m_.chiten_no = station_number_text(index);
            const std::string& entry = sdp_entry(m_, index, year);
            int last = year == 1989 ? 3 : 12;
            for (int mo = 1; mo <= last; ++mo) {
                bool has = sdp_month_flag(entry, mo);
                m_.month_exist[static_cast<std::size_t>(mo)] = has ? 1 : 0;
                m_.month_exist_count += has ? 1 : 0;
            }
        }
    }

    lstmonth.clear();
    for (int mo = 1; mo <= 12; ++mo)
        if (m_.month_exist[static_cast<std::size_t>(mo)] == 1)
            lstmonth.add_item(std::to_string(mo));
    if (m_.month_exist_count != 0) {
        lstmonth.visible(true);
        lblmonth.visible(true);
        Label5.caption(map.lblchiten(index).caption());
        lblmsg.caption("月をクリックしてください");
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void StationChoiceWindow::lstmonth_Click() {
    int at = lstmonth.list_index();
    if (at < 0)
        return;
    cmdstart.visible(true);
    m_.sel_month = lstmonth.list(at);
    Label6.caption(m_.sel_month);
    lblmsg.caption("「データ表示」をクリックしてください");
    fit_day_to_month(m_);
}

void StationChoiceWindow::cmddrive_Click() {
    p_.path_dialog().show_modal();
    lstsdpyear.clear();
    lstmonth.clear();
    lstgenboyear.clear();
    drive();
}

void StationChoiceWindow::hyoji() {
    app().mouse_pointer(ui::pointer::Hourglass);
    if (Label5.caption().empty() || Label6.caption().empty() || Label7.caption().empty() ||
        m_.chiten_no.empty() || m_.sel_month.empty()) {
        app().msgbox("年，月，種類を正しく選択して下さい", ui::mb::Exclamation, "注意");
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    m_.sel_year = Label7.caption();
    m_.genbo_path = genbo_file_path(m_);
    m_.load_mark = 100;
    ObservationTableWindow& display = p_.display();
    display.show();
    display.window_state(ui::window_state::Maximized);
    unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace obsview
