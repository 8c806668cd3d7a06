#include "apps/zaviderezu/start_window.h"

#include "apps/zaviderezu/program.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/windows/splash_window.h"

namespace zaviderezu {

namespace ui = platform::ui;
namespace text = platform::text;

namespace {
// The map's picture is 8775 twips wide at 3120 on a window of 11295: its last 600 twips would lie beyond the
// window's edge, so the picture (all sea there) stops at the edge.
constexpr int kImageLeft = 3120, kImageTop = 120, kImageWidth = 11295 - kImageLeft;

// Label width by the length of the name: two, three or four characters.
constexpr int label_width(int chars) {
    return chars <= 2 ? 495 : chars == 3 ? 735 : 975;
}

// The radiosonde stations at their places on the window, given relative to the picture's corner.
#define SONDE(index, name, chars, lat, lon, left, top)                                                       \
    shared::map::StationLabel {                                                                              \
        index, name, lat, lon, true, (left)-kImageLeft, (top)-kImageTop, label_width(chars), 255             \
    }
constexpr shared::map::StationLabel kSondeLabels[] = {
    SONDE(401, "稚内", 2, 45.415, 141.679, 9000, 240),
    SONDE(412, "札幌", 2, 43.060, 141.329, 9000, 1080),
    SONDE(420, "根室", 2, 43.330, 145.585, 10680, 1200),
    SONDE(532, "昭和", 2, -69.005, 39.585, 10320, 7680),
    SONDE(580, "三沢", 2, 40.703, 141.368, 9240, 1920),
    SONDE(582, "秋田", 2, 39.717, 140.098, 8520, 2280),
    SONDE(590, "仙台", 2, 38.262, 140.897, 9240, 2760),
    SONDE(600, "輪島", 2, 37.390, 136.895, 7440, 3120),
    SONDE(646, "館野", 2, 36.057, 140.125, 8880, 3600),
    SONDE(678, "八丈島", 3, 33.122, 139.778, 9000, 4680),
    SONDE(681, "浜松", 2, 34.750, 137.703, 8040, 4200),
    SONDE(744, "米子", 2, 35.432, 133.345, 6480, 3840),
    SONDE(778, "潮岬", 2, 33.450, 135.757, 7320, 4680),
    SONDE(807, "福岡", 2, 33.582, 130.375, 5400, 4320),
    SONDE(827, "鹿児島", 3, 31.553, 130.547, 5400, 5400),
    SONDE(909, "名瀬", 2, 28.378, 129.495, 5520, 6480),
    SONDE(918, "石垣島", 3, 24.337, 124.163, 3960, 7800),
    SONDE(936, "那覇", 2, 26.207, 127.688, 4560, 7320),
    SONDE(945, "南大東島", 4, 25.828, 131.228, 6360, 7320),
    SONDE(971, "父島", 2, 27.092, 142.185, 8640, 7680),
    SONDE(991, "南鳥島", 3, 24.288, 153.983, 9360, 7680),
};
#undef SONDE

shared::StationMapLayout sonde_layout() {
    shared::StationMapLayout l;
    l.picture_file = "sonde_map.png";
    l.picture_width = kImageWidth;
    l.picture_height = 7995;
    l.labels = kSondeLabels;
    l.frames = {};
    l.label_array = "Label1";
    return l;
}

constexpr ui::Color kBlue = 0x00FF0000; // RGB(0,0,255)
constexpr ui::Color kRed = 0x000000FF;  // RGB(255,0,0)
constexpr ui::Color kDarkRed = 0x000000C0;
constexpr ui::Color kWhite = 0x00FFFFFF;

constexpr const char* kItems[] = {
    "01ジオポテンシャル高度(高い方から)",
    "02ジオポテンシャル高度(低い方から)",
    "03気温(高い方から)",
    "04気温(低い方から)",
    "06相対湿度(低い方から)",
    "07スカラー風速・風向(大きい方から)",
    "08スカラー風速・風向(小さい方から)",
    "11月平均ジオポテンシャル高度(高い方から)",
    "12月平均ジオポテンシャル高度(低い方から)",
    "13月平均気温(高い方から)",
    "14月平均気温(低い方から)",
    "16月平均相対湿度(低い方から)",
    "17月平均スカラー風速(大きい方から)",
    "18月平均スカラー風速(小さい方から)",
};
} // namespace

StartWindow::StartWindow(ui::App& app, Zaviderezu& p)
    : Form(app, "frmedit"), map(*this, sonde_layout()), p_(p) {
    for (int i = 1; i <= 4; ++i)
        Option1.add(i);
    Option1.on_click = [this](int i) { Option1_Click(i); };
    lstyoso.on_click = [this] { lstyoso_Click(); };
    map.lblchiten.on_click = [this](int i) { Label1_Click(i); };
    cmdgo.on_click = [this] { cmdgo_Click(); };
    cmdpath.on_click = [this] { p_.Form6.show(); };
    cmdclose.on_click = [this] { this->app().end(); };
    cmdzivirur.on_click = [this] { p_.Form3.show_file(kCommentaryFile); };
}

void StartWindow::design() {
    caption("観測地点と観測時間の選択").move(0, 0, 11295, 8190);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00000000);
    lblmsg.move(240, 240, 5775, 555).border_style(1).back_color(0x00008000).fore_color(kWhite);
    lblmsg.font("ＭＳ Ｐゴシック", 11.25).word_wrap(true);
    Frame1.move(240, 960, 3855, 735).caption("観測時間帯").back_color(0x00000000).fore_color(0x0080FFFF);
    Frame1.font("ＭＳ Ｐゴシック", 9.75);
    const char* hours[] = {"03h", "09h", "15h", "21h"};
    const int lefts[] = {600, 1440, 2280, 3120};
    for (int i = 1; i <= 4; ++i) {
        // Placed on the window over the frame, as the window's own coordinates give them.
        Option1(i).move(lefts[i - 1], 1200, 735, 375).caption(hours[i - 1]);
        Option1(i).back_color(0x00000000).fore_color(kWhite).font("ＭＳ Ｐゴシック", 9.75);
    }
    Option1(4).value(true); // the hour the window opens with, sel_hour "21h"
    lstyoso.move(240, 1800, 3855, 2790).fore_color(0x00C0C0C0).font("ＭＳ Ｐゴシック", 9.75);
    prgbar1.move(240, 4680, 3855, 195);
    cmdgo.move(240, 5640, 1575, 495).caption("データ表示").back_color(0x00FFC0C0).style(1);
    cmdgo.font("ＭＳ Ｐゴシック", 12);
    cmdpath.move(240, 6240, 1575, 495).caption("パスの設定").back_color(0x0080FFFF).style(1);
    cmdpath.font("ＭＳ Ｐゴシック", 12);
    cmdclose.move(240, 6840, 1575, 495).caption("終了").back_color(0x009090FF).style(1);
    cmdclose.font("ＭＳ Ｐゴシック", 12);
    cmdzivirur.move(240, 7440, 735, 495).caption("？").back_color(0x0080FF80).style(1);
    cmdzivirur.font("ＭＳ Ｐゴシック", 24, true);
    shared::StationMapStyle style;
    style.left = kImageLeft, style.top = kImageTop, style.width = kImageWidth, style.height = 7995;
    style.font_size = 11.25;
    style.label_back = kBlue;
    map.design(style);
    map.Image1.border_style(0);
}

void StartWindow::message(const std::string& t, double size, ui::Color back) {
    lblmsg.alignment(ui::align::Left).font_size(size).back_color(back).fore_color(kWhite).caption(t);
}

void StartWindow::on_load() {
    State& st = p_.st;
    p_.Form2.show();
    p_.Form2.refresh();
    p_.Form1.show();
    p_.Form1.refresh();
    app().mouse_pointer(ui::pointer::Hourglass);
    shared::timed_wait(app(), 3.0f, 20000);
    data_kensaku();
    for (int i = 0; i < 14; ++i)
        komoku_list_[static_cast<std::size_t>(i + 1)] = kItems[i];
    if (p_.Form1.loaded())
        p_.Form1.unload();
    center_on_screen();
    st.sel_chiten_name.clear();
    st.sel_chiten_index = 0;
    st.sel_hour = "21h";
    st.sel_month = 0;
    fill_items();
    lstyoso.list_index(0);
    lstyoso.back_color(0x00000000);
    st.komoku_code = 1;
    cmdgo.visible(false);
    map.Image1.visible(true);
    for (int i = 1; i <= 4; ++i)
        Option1(i).fore_color(kWhite);
    Option1(4).fore_color(kRed);
    for (int i = shared::StationMap::kFirstIndex; i <= shared::StationMap::kLastIndex; ++i)
        if (ui::Label* l = map.lblchiten.find(i))
            l->visible(true).back_style(1).back_color(kBlue);
    app().mouse_pointer(ui::pointer::Arrow);
}

void StartWindow::data_kensaku() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    st.year_flags.fill(0);
    st.work_path = app().path() + "\\" + kSettingsFile;
    st.data_path = shared::read_settings_file(st.work_path).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(st.work_path); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    if (st.data_path.empty()) {
        message("ファイル(ruror_zurude.txt)が無いか、中身がありません。パスを設定して下さい。", 11, kDarkRed);
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    message(st.data_path, 13, 0x00000000);
    int found = 0, newest = 0;
    std::string closed; // a file whose folder may not be looked into
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        std::string name = "krnk" + std::to_string(y) + ".txt";
        st.work_path = p_.rank_path(name);
        // A listing of exactly that name (in any case, as disc copies come), so that no other file counts.
        auto hits = platform::files::list_matching(st.work_path);
        // An entry of that name that is no file to list (a folder, a link in a loop) is there all the same:
        // its read names it with its reason.
        const bool there = hits && (!hits->empty() || platform::files::read_refusal(st.work_path).there);
        if (!hits && closed.empty() && platform::files::read_refusal(st.work_path).there)
            closed = st.work_path;
        if (there) {
            st.year_flags[static_cast<std::size_t>(y - kFirstYear)] = 1;
            ++found;
            newest = y;
        }
    }
    closed_text_ =
        found == 0 && !closed.empty() ? shared::unreadable_text("データファイル", {closed}) : std::string();
    if (!closed_text_.empty()) {
        // The folder is there but may not be looked into: that, not a missing file, is what the user must
        // mend.
        message(closed_text_, 11, kDarkRed);
        st.rank_file_name.clear();
        cmdgo.visible(false);
    } else if (found == 0) {
        // No file: nothing to display, and no stale name from an earlier root either.
        message("設定された「" + st.data_path + "」下にデータファイルがありません。パスを再設定して下さい。",
                11, kDarkRed);
        st.rank_file_name.clear();
        cmdgo.visible(false);
    } else {
        st.rank_file_name = "krnk" + std::to_string(newest) + ".txt";
        message(st.rank_file_name + " をターゲットファイルにセットしました", 13, 0x00000000);
        cmdgo.visible(true);
        if (found >= 2)
            app().msgbox("krnkYYYY.txtファイルが２つ以上存在しましたが、最新のKrnk" + std::to_string(newest) +
                         ".txt をターゲットファイルにセットします");
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void StartWindow::fill_items() {
    const std::string& h = p_.st.sel_hour;
    bool winds_only = h == "03h" || h == "15h";
    lstyoso.clear();
    for (std::size_t i = 1; i <= 14; ++i) {
        const std::string& e = komoku_list_[i];
        std::string code = text::left(e, 2);
        if (!winds_only || code == "07" || code == "08" || code == "17" || code == "18")
            lstyoso.add_item(e);
    }
}

void StartWindow::Option1_Click(int index) {
    for (int i = 1; i <= 4; ++i)
        Option1(i).fore_color(kWhite);
    Option1(index).fore_color(kRed);
    p_.st.sel_hour = Option1(index).caption();
    fill_items();
}

void StartWindow::lstyoso_Click() {
    int i = lstyoso.list_index();
    if (i < 0)
        return;
    std::string e = lstyoso.list(i);
    p_.st.komoku_code = text::val_integer<int>(text::left(e, 2));
    p_.st.komoku_name = text::mid(e, 3);
}

void StartWindow::Label1_Click(int index) {
    map.highlight(index);
    map.lblchiten(index).back_color(kRed);
    p_.st.sel_chiten_name = map.lblchiten(index).caption();
    p_.st.sel_chiten_index = index;
    lblmsg.font_size(12);
    cmdgo.visible(true);
}

void StartWindow::cmdgo_Click() {
    State& st = p_.st;
    if (st.sel_chiten_index == 0) {
        app().msgbox("観測地点が選択されていません", ui::mb::Exclamation, "注意");
        return;
    }
    if (st.komoku_code == 0) {
        app().msgbox("要素が選択されていません", ui::mb::Exclamation, "注意");
        return;
    }
    if (st.rank_file_name.empty() && !closed_text_.empty()) {
        app().msgbox(closed_text_, ui::mb::Exclamation, "注意");
        return;
    }
    if (st.rank_file_name.empty()) {
        // No year's file is there: the files looked for are named as the search had them, with the reason.
        app().msgbox("データファイル(krnk????.txt)"
                     "が設定されていません。「パスの設定」でデータのある場所を指定して下さい。\r" +
                         shared::unreadable_file_line(p_.rank_path("krnk????.txt")),
                     ui::mb::Exclamation, "注意");
        return;
    }
    p_.Form4.show();
}

} // namespace zaviderezu
