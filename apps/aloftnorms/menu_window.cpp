/*
 * Runs the start-up of the program and the choice of a station on the map. Loading the menu reads
 * the environment file and then the station index into the shared State, and ends the program if
 * either fails. A click on a station label records the station in State, recolours the map and
 * changes the message, whose change handler adjusts the text and the start button. The start
 * button then opens the monthly or the rocket table according to the station held in State.
 */
#include "apps/aloftnorms/menu_window.h"

#include "apps/aloftnorms/program.h"
#include "apps/aloftnorms/station_index.h"
#include "platform/files/operations.h"
#include "platform/text/val.h"
#include "shared/environment/environment_file.h"
#include "shared/formats/file_limit.h"
#include "shared/windows/splash_window.h"

namespace aloftnorms {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
// Picture1's corner on the window: the legend and the labels stand at places relative to it.
constexpr int kPicLeft = 120, kPicTop = 240, kPicWidth = 8175, kPicHeight = 7455;

// Each index must equal the entry's place in this table counted from 1, because station_label uses
// it to pick the control and station_click uses it to pick the index record. The positions are
// relative to Picture1, not to the window.
constexpr MapStation kStations[] = {
    {1, 401, "稚内", 6120, 240, 495},       {2, 412, "札幌", 6120, 960, 495},
    {3, 420, "根室", 7320, 960, 495},       {4, 513, "綾里", 6360, 2160, 495},
    {5, 582, "秋田", 5520, 1920, 495},      {6, 590, "仙台", 6000, 2520, 495},
    {7, 600, "輪島", 4680, 2760, 495},      {8, 646, "館野", 5760, 3120, 495},
    {9, 678, "八丈島", 5880, 4200, 735},    {10, 744, "米子", 3720, 3360, 495},
    {11, 778, "潮岬", 4440, 4080, 495},     {12, 807, "福岡", 2760, 4080, 495},
    {13, 827, "鹿児島", 3000, 4800, 735},   {14, 909, "名瀬", 2760, 5640, 495},
    {15, 918, "石垣島", 1320, 6960, 735},   {16, 936, "那覇", 2280, 6480, 495},
    {17, 945, "南大東島", 3360, 6480, 975}, {18, 971, "父島", 6600, 6120, 495},
    {19, 991, "南鳥島", 7200, 6840, 735}};

std::string not_found(const std::string& data_path) {
    return "環境設定ファイルで指定された " + data_path +
           "ドライブにアクセスしましたが、環境設定ファイルが見つかりません。\r\n"
           "CD-ROMの確認、環境設定を行ってください。\r\nプログラムを終了します。";
}
} // namespace

std::span<const MapStation> map_stations() {
    return kStations;
}

MenuWindow::MenuWindow(ui::App& app, Aloftnorms& p) : Form(app, "Form2"), p_(p) {
    // The handlers keep a reference to their table entry, which stays valid because kStations
    // lives for the whole run.
    for (const MapStation& s : kStations)
        station_label(s).on_click = [this, &s] { station_click(s); };
    lblmsg.on_change = [this] { lblmsg_Change(); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdend.on_click = [this] { this->app().end(); };
    // The caption is set before the button is shown, because lblmsg_Change hides cmdgo for a
    // station that is not the rocket station. The reverse order could leave the button hidden.
    lstkikan.on_click = [this] {
        lblmsg.caption("開始ボタンをクリックすると月・年別データが表示されます。");
        cmdgo.visible(true);
    };
}

void MenuWindow::design() {
    caption("設定メニュー").move(0, 0, 11580, 7950).back_color(0x00C0C0C0);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    Picture1.move(kPicLeft, kPicTop, kPicWidth, kPicHeight).border_style(1).back_color(0x00000000);
    Picture1.picture(shared::program_picture(app(), "aloft_map.png"));
    for (const MapStation& s : kStations) {
        ui::Label& l = station_label(s);
        l.move(kPicLeft + s.left, kPicTop + s.top, s.width, 255).caption(s.caption).font(kPGothic, 11.25);
        // Station 678 alone has its caption aligned left; the others are centred.
        l.alignment(s.label == 678 ? ui::align::Left : ui::align::Center).fore_color(0x00000000);
        // The rocket station, 513, starts in the legend's rocket colour and the rest in the
        // radiosonde colour. station_click restores the same colours when the choice moves on.
        l.back_style(1).back_color(s.label == 513 ? kRocket : kSonde);
    }
    // Places a control by its offset within the map picture, so moving kPicLeft or kPicTop carries
    // the legend along with the station labels.
    auto at = [](ui::Control& c, int x, int y, int w, int h) -> ui::Control& {
        return c.move(kPicLeft + x, kPicTop + y, w, h);
    };
    at(Shape2, 360, 240, 2655, 1575).shape(4).border_color(0x00FF8080).border_width(2);
    at(Label2, 840, 480, 1815, 255).caption("観測地点配置図").fore_color(0x00FFFFFF).back_color(0x00FF0000);
    Label2.alignment(ui::align::Center).font(kPGothic, 12);
    at(Label3, 600, 960, 495, 255).back_color(kSonde).border_style(1);
    at(Label4, 1200, 960, 1455, 255).caption("高層気象観測").fore_color(0x00FFFFFF).back_style(0);
    Label4.font(kPGothic, 11.25);
    at(Label5, 600, 1320, 495, 255).back_color(kRocket).border_style(1);
    at(Label6, 1200, 1320, 1695, 255).caption("気象ロケット観測").fore_color(0x00FFFFFF).back_style(0);
    Label6.font(kPGothic, 11.25);
    at(Image3, 360, 1920, 2295, 2175).stretch(true);
    Image3.picture(shared::program_picture(app(), "aloft_sonde.png"));
    // The frame round 南鳥島 as the picture box would clip it: inside the map, clear of the buttons beside it.
    at(Shape3, 6960, 6480, kPicWidth - 6960 - 15, kPicHeight - 6480 - 15).shape(4);
    Shape3.border_color(0x00FF8080).border_width(2);
    Shape1.move(8400, 240, 3015, 1575).shape(4).fill_style(0).fill_color(0x00800000).back_color(0x00800000);
    Shape1.border_color(0x00E0E0E0).border_width(2);
    lblmsg.move(8640, 360, 2535, 1335).fore_color(0x00FFFFFF).back_style(0).font(kPGothic, 12);
    lblmsg.caption("地点を選択してください");
    Image2.move(8400, 1920, 3015, 1995).stretch(true);
    Image2.picture(shared::program_picture(app(), "aloft_launch.png"));
    Label7.move(8520, 3720, 1455, 255).caption("放球のようす").fore_color(0x0000FFFF).back_style(0);
    Label7.font(kPGothic, 11.25);
    Image1.move(8400, 4080, 3015, 1995).stretch(true);
    Image1.picture(shared::program_picture(app(), "aloft_rocket.png"));
    Label1.move(8520, 5880, 2055, 255).caption("ロケットの打ち上げ").fore_color(0x0000FFFF).back_style(0);
    Label1.font(kPGothic, 11.25);
    lblkikan.move(8520, 6240, 2895, 255).caption("期間の選択").fore_color(0x00FFFFFF).back_color(0x00000080);
    lblkikan.border_style(1).alignment(ui::align::Center).visible(false);
    lstkikan.move(8520, 6480, 2895, 510).visible(false);
    cmdgo.move(8520, 7200, 1215, 495).caption("開始").back_color(0x00FFC0C0).font(kPGothic, 11.25);
    cmdend.move(10200, 7200, 1215, 495).caption("終了").back_color(0x00C0E0FF).font(kPGothic, 11.25);
}

void MenuWindow::on_load() {
    window_state(ui::window_state::Normal);
    center_on_screen();
    // There is nothing to start until a station is chosen.
    cmdgo.visible(false);
    if (!startup())
        app().end();
}

// Returns false when the program cannot go on, after telling the user why. The environment file
// has to come first, since its data path locates the station index.
bool MenuWindow::startup() {
    State& st = p_.st;
    auto env = shared::read_environment_file(shared::viewer_environment_path(app().path()));
    if (!env) {
        app().msgbox(shared::kEnvironmentReadFailure, ui::mb::Critical);
        return false;
    }
    st.grid_color = env->color;
    st.data_path = env->data_path;
    st.grid_font = env->font;
    const std::string path = st.data_path + "\\normal_upperair\\upperair_station_index.csv";
    UpperAirStationIndex index = read_upper_air_index(path);
    // The program's words for a missing index; one that is there but cannot be read is named as such.
    if (index.unreadable) {
        // The prepared text for a missing index is passed along with the path, and
        // open_failure_text composes the message from them.
        app().msgbox(shared::open_failure_text(not_found(st.data_path), "地点一覧ファイル", path),
                     ui::mb::Critical);
        return false;
    }
    p_.stations = index.stations;
    // The State lists count from 1 and the records from 0, so record 0 fills entry 1, in line with
    // the map index.
    for (std::size_t k = 0; k < index.stations.size(); ++k) {
        st.chiten_list[k + 1] = station_title(index.stations[k]);
        st.zahyo_list[k + 1] = station_position(index.stations[k]);
    }
    // A fault in the index stops the program, although the records read so far are already stored.
    // Too many records, tested next, only brings a warning, and the start continues with those
    // that were read.
    if (!index.fault.empty()) {
        app().msgbox(index.fault, ui::mb::OK);
        return false;
    }
    if (index.over_limit > 0)
        app().msgbox("地点一覧には" + std::to_string(kMaxIndexRecords) + "地点までしか入りません。" +
                         std::to_string(kMaxIndexRecords + 1) + "地点目からは読み込みませんでした。",
                     ui::mb::Exclamation);
    return true;
}

// The order of this array must match kStations: index 16, for example, takes element 15, lbl936. A
// label added to one and not the other would shift the stations after it.
ui::Label& MenuWindow::station_label(const MapStation& s) {
    ui::Label* const labels[] = {&lbl401, &lbl412, &lbl420, &lbl513, &lbl582, &lbl590, &lbl600,
                                 &lbl646, &lbl678, &lbl744, &lbl778, &lbl807, &lbl827, &lbl909,
                                 &lbl918, &lbl936, &lbl945, &lbl971, &lbl991};
    return *labels[s.index - 1];
}

void MenuWindow::station_click(const MapStation& s) {
    State& st = p_.st;
    // State is filled before the message changes, because lblmsg_Change reads the station from it.
    // For label 401 the title becomes "47401 稚内".
    st.chiten_index = s.index;
    st.chiten_title = "47" + std::to_string(s.label) + " " + s.caption;
    // The daily window's position: the station's index record.
    auto k = static_cast<std::size_t>(s.index);
    // The record is taken by its position in the index and not looked up by station number. If the
    // index has fewer records than this position, rec is null and the coordinates and height
    // become zero.
    const bool known = k <= p_.stations.size();
    const UpperAirStation* rec = known ? &p_.stations[k - 1] : nullptr;
    // Turns degrees and minutes given as text into decimal degrees: "35" and "30" give 35 + 30 /
    // 60 = 35.5.
    auto degrees = [](const std::string& d, const std::string& m) {
        return static_cast<float>(platform::text::val(d) + platform::text::val(m) / 60.0);
    };
    st.chiten_ido = rec ? degrees(rec->lat_deg, rec->lat_min) : 0;
    st.chiten_keido = rec ? degrees(rec->lon_deg, rec->lon_min) : 0;
    st.kiatsukei_takasa = rec ? static_cast<float>(rec->elevation) : 0;
    // Recolouring the whole map clears the previous choice without having to remember which
    // station it was.
    for (const MapStation& o : kStations)
        station_label(o).back_color(o.index == s.index ? kChosen : o.label == 513 ? kRocket : kSonde);
    const char* stop = s.label == 401 ? "。" : "";
    lblmsg.caption(std::string(s.caption) + "のデータを出力します" + stop +
                   "\r\n開始ボタンをクリックすると月・年別データが表示されます" + stop);
    // Comes after the caption for the same reason as in the constructor: the change handler may
    // just have hidden the button.
    cmdgo.visible(true);
}

// For the rocket station this replaces whatever message was set with the rocket's own text and
// shows the start button. For the others it hides the button, and the code that set the message
// shows it again.
void MenuWindow::lblmsg_Change() {
    if (p_.st.station() == kRocketStation) {
        lblmsg.caption(
            "気象ロケット(綾里)のデータを出力します。\r\n開始ボタンをクリックするとデータが表示されます。");
        cmdgo.visible(true);
    } else {
        cmdgo.visible(false);
    }
}

void MenuWindow::cmdgo_Click() {
    const std::string station = p_.st.station();
    const bool rocket = station == kRocketStation;
    // The cast gives both branches the common type ui::Form, which the conditional needs to yield
    // one reference.
    ui::Form& table = rocket ? static_cast<ui::Form&>(p_.Form6) : p_.Form4;
    // A monthly window still open on another station reads the chosen one afresh.
    if (!rocket && table.loaded() && p_.Form4.shown_station != station)
        table.unload();
    // A table unloaded above is loaded anew here, while one already open for this station is just
    // shown again. zorder(0) then brings it to the front, as it may lie behind another window.
    table.show();
    table.zorder(0);
}

} // namespace aloftnorms
