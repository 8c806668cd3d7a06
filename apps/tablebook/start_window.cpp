#include "apps/tablebook/start_window.h"

#include "apps/tablebook/program.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/windows/splash_window.h"

namespace tablebook {

namespace ui = platform::ui;
namespace files = platform::files;

namespace {
constexpr ui::Color kChosen = ui::rgb(0, 0, 255);
constexpr int kMapLeft = 240, kMapTop = 240;
} // namespace

void StartWindow::design() {
    caption("地点選択メニュー").move(0, 0, 11760, 8130);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    font("ＭＳ Ｐ明朝", 9);
    shared::StationMapStyle style = shared::surface_map_style();
    style.left = kMapLeft;
    style.top = kMapTop;
    style.width = 8385;
    style.height = 7785;
    style.all_on_map = true;
    style.captions = {{532, "▼昭和（南極）"}, {623, "軽井沢(旧)"}, {941, "沖永良部(旧)"}};
    style.places = {{532, {3000, 7680}}};
    style.label_width = [](const std::string& c) { return 180 * shared::character_count(c) + 90; };
    style.label_height = 255;
    map.design(style);
    for (int i : map.lblchiten.indexes())
        map.lblchiten(i).back_color(ui::rgb(255, 255, 192));
    for (int i = 0; i < 8; ++i)
        map.Line1(i).border_color(ui::rgb(128, 128, 128)).border_width(1);
    Shape1.move(8760, 240, 2775, 855).shape(4).back_style(1).back_color(0).border_color(ui::rgb(255, 255, 255));
    lblmsg.move(8880, 360, 2535, 615).caption("地点名をクリックしてください").back_style(0).word_wrap(true);
    lblmsg.fore_color(ui::rgb(255, 255, 255)).font("ＭＳ Ｐゴシック", 14.25);
    Label2.move(8760, 1200, 735, 495).caption("現在のパス").back_color(0).fore_color(ui::rgb(255, 255, 255));
    lblpath.move(9480, 1200, 2055, 495).alignment(ui::align::Center).back_color(ui::rgb(0, 128, 0));
    lblpath.fore_color(ui::rgb(255, 255, 255)).font_size(11.25);
    Label1.move(8760, 1800, 1095, 255).caption("年の選択").alignment(ui::align::Center).back_color(0);
    Label1.fore_color(ui::rgb(255, 255, 255));
    lstyear.move(8760, 2040, 1095, 1620).font_size(9.75);
    cmdpath.move(9960, 1800, 1575, 375).caption("パス設定").back_color(ui::rgb(255, 255, 192));
    cmdpath.font("ＭＳ Ｐゴシック", 11.25);
    cmdzivirur.move(9960, 2280, 1575, 375).caption("解説").back_color(ui::rgb(192, 255, 192));
    cmdzivirur.font("ＭＳ Ｐゴシック", 11.25);
    Frame1.move(8760, 3960, 2775, 2535).caption("データの選択").fore_color(ui::rgb(0, 0, 192));
    Frame1.font("ＭＳ Ｐゴシック", 11.25);
    Option0.in(Frame1).move(120, 360, 1095, 255).caption("月別値");
    Frame2.in(Frame1).move(360, 600, 2295, 1335).caption("");
    Option1.in(Frame2).move(120, 240, 2055, 255).caption("地点別表示");
    Option13.in(Frame2).move(120, 600, 2055, 255).caption("全地点ファイル出力");
    option2.in(Frame2).move(120, 960, 2055, 255).caption("全国分月別表示");
    Option7.in(Frame1).move(120, 2040, 2535, 255).caption("24時間降水量の月最大値");
    Option3.in(Frame1).move(120, 3000, 2535, 255).caption("半旬別(地点別)");
    Option4.in(Frame1).move(120, 3240, 2535, 255).caption("時別月平均値(地点別)");
    Option5.in(Frame1).move(120, 3480, 2535, 375).caption("時別・月別雲量区分日数と降水日(地点別)");
    Option6.in(Frame1).move(120, 3840, 2535, 375).caption("霜と雪の初日・終日・初終間日数");
    Option8.in(Frame1).move(120, 4200, 2535, 255).caption("降水・無降水の最大継続期間");
    for (ui::OptionButton* o : {&Option0, &Option1, &Option13, &option2, &Option7, &Option3, &Option4, &Option5,
                                &Option6, &Option8})
        o->font("ＭＳ Ｐゴシック", 9.75);
    // The further tables' options lie below the frame's visible height on purpose: no user reaches them.
    for (ui::OptionButton* o : {&Option3, &Option4, &Option5, &Option6, &Option8})
        o->parked(true);
    cmdend.move(8760, 7680, 975, 375).caption("終了").back_color(ui::rgb(255, 192, 192));
    cmdend.font("ＭＳ Ｐゴシック", 11.25);
    cmdstart.move(9960, 7680, 1575, 375).caption("表示開始").back_color(ui::rgb(192, 192, 255));
    cmdstart.font("ＭＳ Ｐゴシック", 11.25);
}

StartWindow::StartWindow(ui::App& app, Tablebook& p) : Form(app, "frmedit"), p_(p) {
    lstyear.on_click = [this] { lstyear_Click(); };
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdpath.on_click = [this] { p_.Form88.show(); };
    cmdzivirur.on_click = [this] { p_.Form14.show_file(kCommentaryFile); };
    cmdend.on_click = [this] { this->app().end(); };

    auto message = [this](double size, const std::string& t) {
        if (size > 0)
            lblmsg.font_size(size);
        lblmsg.fore_color(ui::rgb(255, 255, 255)).caption(t);
    };
    Option0.on_click = [this] {
        map_off();
        p_.st.table_state = 0;
        cmdstart.visible(false);
        Frame2.visible(true);
    };
    Option1.on_click = [this, message] {
        map_on();
        p_.st.table_state = 11;
        message(10.5, "６地点まで選択できますが、３地点以上は用紙２枚になります。");
        cmdstart.visible(false);
    };
    auto all_station = [this, message](int state, const std::string& text, bool hide_frame2) {
        lblmsg.caption("");
        message(14, text);
        map_off();
        p_.st.table_state = state;
        cmdstart.visible(true);
        if (hide_frame2)
            Frame2.visible(false);
    };
    Option13.on_click = [all_station] { all_station(13, "全地点ファイル化します", false); };
    option2.on_click = [this, all_station] {
        all_station(17, "全地点表示します", false);
        p_.st.sel_month = 13;
    };
    Option7.on_click = [all_station] { all_station(60, "全地点表示します", true); };
    auto per_station = [this, message](int state, const std::string& text) {
        lblmsg.font_size(14);
        map_on();
        p_.st.table_state = state;
        message(0, text);
        cmdstart.visible(false);
        Frame2.visible(false);
    };
    Option3.on_click = [per_station] { per_station(20, "１地点だけ選択できます"); };
    Option4.on_click = [per_station] { per_station(30, "最大６地点まで選択できます。"); };
    Option5.on_click = [per_station] { per_station(40, "最大６地点まで選択できます。"); };
    Option6.on_click = [all_station] { all_station(50, "全地点表示します", true); };
    Option8.on_click = [all_station] { all_station(71, "全地点表示します", true); };
}

double lblpath_font_size(const std::string& path) {
    int n = shared::character_count(path);
    if (n >= 1 && n <= 5)
        return 16;
    if (n >= 6 && n <= 17)
        return 12;
    return 10;
}

void StartWindow::on_load() {
    State& st = p_.st;
    auto names = read_station_names(app().path() + "\\" + kStationFile);
    if (!names) {
        app().msgbox("地点名ファイル(" + std::string(kStationFile) + ")を読み込めませんでした。\r\n" +
                         "プログラムを終了します。",
                     ui::mb::Critical, "注意");
        app().end();
    }
    st.chiten_names = *names;
    st.table_state = 0;
    st.chiten_count = 0;

    p_.form18.show();
    p_.form18.refresh();
    shared::timed_wait(app(), 3.0f, 30000);
    drive_search();
    data_search();
    p_.form18.unload();
    Frame1.visible(false);
    center_on_screen();
    cmdstart.visible(false);
    Frame2.visible(false);
    map_off();
}

void StartWindow::show_path() {
    const std::string& dp = p_.st.data_path;
    lblpath.font_size(lblpath_font_size(dp)).caption(dp);
}

void StartWindow::drive_search() {
    // The file is read item after item to its end: the last one is the path.
    const std::string settings = app().path() + "\\" + kSettingsFile;
    p_.st.data_path = shared::read_last_settings_item(settings).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);
    show_path();
}

void StartWindow::data_search() {
    const std::string& dp = p_.st.data_path;
    lstyear.clear();
    int count = 0;
    // Without a path there is nothing to look under: the root of the file system is never searched.
    if (!dp.empty()) {
        for (int y = 1961; y <= 2020; ++y) {
            std::string year = std::to_string(y);
            auto found = files::list_matching(annual_folder(dp, year) + "sa" + year + ".*");
            if (found && !found->empty()) {
                lstyear.add_item(year);
                ++count;
            }
            // A year folder that may not be looked into is named, not taken for a year without data.
            if (!found && found.error() != files::FileError::path_not_found)
                app().msgbox("年別値のフォルダを読み込めませんでした。\r\n" +
                                 shared::failed_folder_line(annual_folder(dp, year)),
                             ui::mb::Exclamation);
        }
    }
    if (count == 0) {
        Shape1.back_color(ui::rgb(128, 0, 0));
        lblmsg.fore_color(ui::rgb(255, 255, 255)).caption("指定されたパスにはデータがありません。");
    } else {
        Shape1.back_color(0);
        lblmsg.caption("年を選択してください");
    }
}

void StartWindow::path_saved() {
    show_path();
    data_search();
}

void StartWindow::map_on() {
    map.Image1.visible(true);
    map.show_lines(true);
    const State& st = p_.st;
    for (int i : map.lblchiten.indexes()) {
        ui::Label& l = map.lblchiten(i);
        // A file that is there but cannot be reached (a link in a loop) shows its station too, so that the read
        // names it rather than the station going missing without a word.
        const std::string path = annual_path(st.data_path, st.sel_year, i);
        bool there = files::resolve(path).has_value() || files::read_refusal(path).there;
        l.visible(there);
        l.back_style(0);
    }
}

void StartWindow::map_off() {
    map.Image1.visible(false);
    map.show_lines(false);
    map.hide_labels();
}

void StartWindow::table_closed(ui::OptionButton& option) {
    auto handler = std::move(option.on_click);
    option.value(false);
    option.on_click = std::move(handler);
    lblmsg.caption("");
    for (int i : map.lblchiten.indexes())
        if (i != 532)
            map.lblchiten(i).back_style(0);
}

void StartWindow::lstyear_Click() {
    State& st = p_.st;
    if (lstyear.list_index() < 0)
        return;
    st.print_left = 850.5;
    st.kata_top = 850.5;
    st.print_top = 1417.5 + st.kata_top;
    st.cm_twips = 567;
    st.sel_year = lstyear.list(lstyear.list_index());
    Frame1.visible(true);
}

void StartWindow::lblchiten_Click(int index) {
    State& st = p_.st;
    st.chiten_count = 0;
    ui::Label& clicked = map.lblchiten(index);
    if (clicked.back_style() == 1)
        clicked.back_style(0);
    else
        clicked.back_style(1).back_color(kChosen);
    int count = 0;
    for (int i : map.lblchiten.indexes()) {
        if (!st.chiten_names.is_listed(i) || map.lblchiten(i).back_style() != 1)
            continue;
        ++count;
        if (count <= 6) {
            st.sel_chiten_no[static_cast<std::size_t>(count)] = i;
            st.sel_chiten_name[static_cast<std::size_t>(count)] = map.lblchiten(i).caption();
        }
    }
    st.chiten_count = count;
    const ui::Color white = ui::rgb(255, 255, 255), red = ui::rgb(255, 0, 0);
    switch (st.table_state) {
    case 11:
        if (count > 6) {
            lblmsg.fore_color(red).caption("６地点目以降の選択は無効になります。");
            st.chiten_count = 6;
        } else if (count > 2) {
            lblmsg.fore_color(white).caption(" " + std::to_string(count) +
                                             "地点が選択されました。印刷は用紙２枚必要です");
        } else {
            lblmsg.fore_color(white).caption(" " + std::to_string(count) + "地点が選択されました");
        }
        break;
    case 30:
    case 40:
        if (count > 6) {
            lblmsg.fore_color(red).caption("６地点目以降の選択は無効になります。");
            st.chiten_count = 6;
        } else {
            lblmsg.fore_color(white).caption(" " + std::to_string(count) + "地点が選択されました");
        }
        break;
    case 20:
        if (count >= 2) {
            lblmsg.fore_color(red).caption("２地点目以降の選択は無効になります。");
            st.chiten_count = 1;
        } else {
            lblmsg.fore_color(white).caption(" " + std::to_string(count) + "地点が選択されました");
        }
        break;
    default:
        break;
    }
    cmdstart.visible(true);
}

bool StartWindow::abandon(const std::string& failure) {
    if (failure.empty())
        return false;
    if (p_.Form4.loaded())
        p_.Form4.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    app().msgbox(failure, ui::mb::Exclamation, "注意");
    return true;
}

void StartWindow::start_chosen() {
    State& st = p_.st;
    if (st.chiten_count == 0) {
        app().mouse_pointer(ui::pointer::Arrow);
        app().msgbox("地点が選択されていません", ui::mb::Exclamation);
        return;
    }
    if (st.chiten_count < 1 || st.chiten_count > 6) {
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form4.show();
    ChosenTables t;
    t.count = st.chiten_count;
    std::vector<int> sel(static_cast<std::size_t>(t.count) + 1, 0);
    for (int i = 1; i <= t.count; ++i) {
        sel[static_cast<std::size_t>(i)] = st.sel_chiten_no[static_cast<std::size_t>(i)];
        t.sel_chiten_no[static_cast<std::size_t>(i)] = st.sel_chiten_no[static_cast<std::size_t>(i)];
    }
    StationData d = read_chosen(st.data_path, st.sel_year, sel, p_.read_progress());
    if (abandon(d.failure))
        return;
    st.tbl11_chiten_count = st.tbl12_chiten_count = st.chiten_count;
    build_tables(p_, d, t.count, t.tbl11_cells, t.tbl12_cells, 6);
    app().mouse_pointer(ui::pointer::Arrow);
    p_.Form4.unload();
    for (const auto& n : d.notes)
        app().msgbox(n, ui::mb::Exclamation, "注意");
    p_.Form7.open(std::move(t));
}

void StartWindow::start_all(int state) {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form4.show();
    StationData d = read_all(st.data_path, st.sel_year, p_.read_progress());
    if (abandon(d.failure))
        return;
    st.chiten_count = st.tbl11_chiten_count = st.tbl12_chiten_count = d.count;
    if (state == 17) {
        AllTables t;
        t.count = d.count;
        build_tables(p_, d, d.count, t.tbl11_cells, t.tbl12_cells, d.count);
        app().mouse_pointer(ui::pointer::Arrow);
        p_.Form4.unload();
        for (const auto& n : d.notes)
            app().msgbox(n, ui::mb::Exclamation, "注意");
        p_.Form17.open(std::move(t));
        return;
    }
    st.tbl60_chiten_count = d.count;
    PrecipTable t;
    t.count = d.count;
    t.tbl60_cells.resize(14, 1, d.count);
    p_.progress_text("24時間降水量の月最大値を\r\n印刷イメージに変換中", d.count);
    build_tbl60({&d.sa, &d.s10dm}, d.count, st.sel_year, t.tbl60_cells);
    p_.Form4.unload();
    app().mouse_pointer(ui::pointer::Arrow);
    for (const auto& n : d.notes)
        app().msgbox(n, ui::mb::Exclamation, "注意");
    p_.Form15.open(std::move(t));
}

void StartWindow::cmdstart_Click() {
    switch (p_.st.table_state) {
    case 11:
        start_chosen();
        return;
    case 13:
        // The output window waits over the start window until it is closed or has written its file: a click
        // on the start window must not bury it where only the window list reaches it.
        p_.Form3.show_owned(*this);
        return;
    case 17:
    case 60:
        start_all(p_.st.table_state);
        return;
    default:
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
}

} // namespace tablebook
