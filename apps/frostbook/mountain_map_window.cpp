#include "apps/frostbook/mountain_map_window.h"

#include "apps/frostbook/program.h"

#include <cmath>
#include <string>
#include <vector>

namespace frostbook {

namespace ui = platform::ui;
namespace map = shared::map;

namespace {

struct Mountain {
    int index;
    const char* caption;
    double latitude, longitude;
};

// Approximate summits; 脊振山 takes 503, the number the list leaves free and the snow-cap data use.
constexpr Mountain kMountains[] = {
    {100, "▲利尻山", 45.18, 141.24},     {101, "ピッシリ山▲", 44.29, 141.93}, {102, "▲当沸岳", 43.95, 143.40},
    {103, "暑寒別岳▲", 43.72, 141.52},   {104, "▲旭岳", 43.66, 142.85},       {105, "▲斜里岳", 43.77, 144.72},
    {106, "▲手稲山", 43.08, 141.19},     {107, "▲雌阿寒岳", 43.39, 144.01},   {108, "雷電山▲", 42.95, 140.45},
    {109, "鷲別岳▲", 42.46, 141.03},     {110, "▲樽前山", 42.69, 141.38},     {111, "遊楽部岳▲", 42.28, 140.13},
    {112, "▲横津岳", 41.93, 140.78},     {113, "▲羊蹄山", 42.83, 140.81},     {114, "▲楽古岳", 42.27, 143.12},
    {200, "▲五葉山", 39.20, 141.74},     {201, "飯豊山▲", 37.85, 139.71},     {202, "▲磐梯山", 37.60, 140.07},
    {203, "▲八甲田山", 40.66, 140.88},   {204, "岩木山▲", 40.66, 140.30},     {205, "▲釜臥山", 41.25, 141.10},
    {206, "▲階上岳", 40.42, 141.52},     {207, "太平山▲", 39.80, 140.30},     {208, "▲岩手山", 39.85, 140.85},
    {209, "鳥海山▲", 39.10, 140.05},     {210, "月山▲", 38.55, 140.03},       {211, "朝日岳▲", 38.26, 139.92},
    {212, "▲雁戸山", 38.24, 140.43},     {213, "滝山▲", 38.18, 140.37},       {214, "▲蔵王山", 38.14, 140.44},
    {215, "▲泉ヶ岳", 38.40, 140.72},     {216, "▲吾妻山", 37.73, 140.24},     {217, "▲那須朝日岳", 37.13, 139.97},
    {300, "高洲山▲", 37.32, 136.90},     {301, "金北山▲", 38.10, 138.36},     {302, "白山▲", 36.15, 136.77},
    {303, "立山▲", 36.57, 137.62},       {304, "東方連山▲", 37.20, 138.50},   {305, "妙高山▲", 36.89, 138.11},
    {306, "▲男体山", 36.77, 139.49},     {307, "乗鞍岳▲", 36.11, 137.55},     {308, "船山▲", 36.07, 137.27},
    {309, "常念岳▲", 36.33, 137.73},     {310, "▲鉢伏山", 36.17, 137.99},     {311, "▲守屋山", 35.96, 138.13},
    {312, "浅間山▲", 36.41, 138.52},     {313, "▲仙ノ倉山", 36.81, 138.83},   {314, "▲白砂山", 36.72, 138.69},
    {315, "▲武尊山", 36.80, 139.13},     {316, "▲赤城山", 36.56, 139.19},     {317, "▲榛名山", 36.48, 138.87},
    {318, "野坂岳▲", 35.60, 136.03},     {319, "▲仙丈ヶ岳", 35.72, 138.18},   {320, "塩見岳▲", 35.57, 138.18},
    {321, "南駒ヶ岳▲", 35.71, 137.81},   {322, "安平路山▲", 35.58, 137.72},   {323, "風越山▲", 35.52, 137.80},
    {324, "鬼面山▲", 35.35, 137.93},     {325, "▲富士山", 35.36, 138.73},     {326, "▲甲斐駒ヶ岳", 35.76, 138.24},
    {327, "▲箱根山", 35.23, 139.02},     {328, "▲橡山", 35.10, 138.30},       {329, "▲雄山", 35.30, 137.50},
    {330, "▲西山", 35.00, 137.80},       {331, "御在所岳▲", 35.02, 136.42},   {400, "▲大満寺山", 36.25, 133.30},
    {401, "大山▲", 35.37, 133.55},       {402, "鷲峰山▲", 35.40, 133.93},     {403, "▲扇ノ山", 35.44, 134.44},
    {404, "東床尾山▲", 35.39, 134.78},   {405, "大麻山▲", 35.18, 132.73},     {406, "▲伊吹山", 35.42, 136.41},
    {407, "比良山▲", 35.25, 135.90},     {408, "▲極楽寺山", 34.38, 132.31},   {409, "皿ケ嶺▲", 33.72, 132.88},
    {410, "▲讃岐山脈", 34.05, 134.10},   {411, "▲鬼ヶ城山", 33.25, 132.63},   {412, "▲国見山", 33.50, 133.50},
    {500, "▲西鳳翩山", 34.22, 131.41},   {501, "▲有明山", 33.70, 130.50},     {502, "白岳▲", 34.27, 129.23},
    {503, "▲脊振山", 33.43, 130.37},     {504, "三郡山▲", 33.58, 130.55},     {505, "隠居岳▲", 33.20, 129.80},
    {506, "▲天山", 33.33, 130.13},       {507, "▲釈迦岳", 33.07, 130.88},     {508, "▲由布岳", 33.28, 131.39},
    {509, "金峰山▲", 32.82, 130.63},     {510, "▲高岳", 32.88, 131.10},       {511, "▲白髪岳", 32.12, 130.97},
    {512, "桜島▲", 31.58, 130.66},       {513, "霧島▲", 31.93, 130.86},       {514, "▲鰐塚山", 31.74, 131.28},
    {515, "蔵多山▲", 31.80, 129.85},     {516, "▲小松山", 32.00, 130.40},     {517, "▲愛子岳", 30.37, 130.60},
};

// The projection of the shared picture's main map, in its own pixels of 15 twips.
constexpr double kTwips = 15, kKy = 58.0;
const double kKx = kKy * std::cos(37.5 * 3.14159265358979 / 180);
// Wide enough for the 9.75-point captions of Hokkaido too, which would be clipped at 9-point widths.
constexpr int kLabelHeight = 255, kCharWidth = 200;

int caption_width(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n * kCharWidth + 60;
}

std::vector<map::StationLabel> make_labels() {
    std::vector<map::StationLabel> out;
    for (const Mountain& m : kMountains) {
        int w = caption_width(m.caption);
        int x = static_cast<int>(std::lround((m.longitude - 128.3) * kKx * kTwips));
        int y = static_cast<int>(std::lround((45.75 - m.latitude) * kKy * kTwips)) + 60;
        // The caption's triangle, first or last, stands on the summit.
        bool mark_first = std::string(m.caption).rfind("▲", 0) == 0;
        int left = mark_first ? x - kCharWidth / 2 : x - w + kCharWidth / 2;
        out.push_back({m.index, m.caption, m.latitude, m.longitude, true, left, y - kLabelHeight / 2, w, kLabelHeight});
    }
    return out;
}

constexpr int kFirstMountain = 100, kLastMountain = 517;

} // namespace

std::span<const map::StationLabel> mountain_labels() {
    static const std::vector<map::StationLabel> labels = make_labels();
    return labels;
}

MountainMapWindow::MountainMapWindow(ui::App& app, Frostbook& p)
    : Form(app, "frmchiten"), map(*this,
                                  [] {
                                      shared::StationMapLayout l;
                                      l.labels = mountain_labels();
                                      return l;
                                  }()),
      p_(p) {
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void MountainMapWindow::design() {
    caption("地点選択メニュー").move(0, 0, 11295, 8205);
    border_style(ui::border::None).control_box(false).show_in_taskbar(false);
    back_color(0x00000000);
    shared::StationMapStyle style;
    style.left = 0;
    style.top = 0;
    style.width = 11010;
    // The window is 8205 high; a taller picture would reach out of it.
    style.height = 8205;
    style.font_size = 9;
    style.all_on_map = true;
    map.design(style);
    // The shared picture frames fewer insets than the shared lines draw.
    for (int i = 0; ui::Line* l = map.Line1.find(i); ++i)
        l->border_color(0x00FF8080).visible(i < 5);
    for (int i = kFirstMountain; i <= kLastMountain; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->font("ＭＳ Ｐゴシック", i <= 114 ? 9.75 : 9).alignment(ui::align::Center).back_style(0);
    cmdcancel.move(4200, 7680, 1335, 375).caption("中止");
    cmdstart.move(5640, 7680, 1335, 375).caption("処理開始");
}

void MountainMapWindow::on_load() {
    const Form& menu = p_.Form2;
    move((app().screen_width() - menu.width()) / 2 + 300, (app().screen_height() - menu.height()) / 2 + 350);
    cmdstart.visible(false);
}

void MountainMapWindow::lblchiten_Click(int index) {
    p_.st.yama_no = index;
    p_.Form2.lblmsg.caption(map.lblchiten(index).caption() + "のデータを表示します。");
    for (int i = kFirstMountain; i <= kLastMountain; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->back_style(0);
    map.lblchiten(index).back_style(1).back_color(shared::StationMap::kHighlight);
    cmdstart.visible(true);
}

void MountainMapWindow::cmdstart_Click() {
    State& st = p_.st;
    if (st.yama_no == 0) {
        app().msgbox("地点が選択されていません");
        return;
    }
    st.data_file = st.data_path + "surface\\mount_snow\\smsp*.csv";
    p_.Form6.show();
    unload();
}

} // namespace frostbook
