/*
 * Leads the user through the choice of what to show and starts the data window. A click stores its
 * part of the choice in the shared State, hides what depended on the older choice and fills the
 * next list or shows areas on the map. Years and areas are offered by looking for their files
 * under the data path. For the extremes no year is asked, and a month only for a whole area. The
 * start button turns the selection into station flags and a first position for the data window.
 */
#include "apps/rainview/program.h"

#include "platform/files/io.h"
#include "platform/files/operations.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

#include <cmath>

namespace rainview {

namespace ui = platform::ui;
namespace text = platform::text;
namespace net = shared::network;

namespace {
constexpr ui::Color kGrey = 0x00C0C0C0, kLightBlue = 0x00FFC0C0;
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

} // namespace

StartWindow::StartWindow(ui::App& app, Rainview& p) : Form(app, "FrmEdit"), p_(p) {
    for (int i = 0; i < 3; ++i)
        optJob.add(i);
    optType.add(0);
    optType.add(1);
    optJob.on_click = [this](int i) { optJob_Click(i); };
    optType.on_click = [this](int i) { optType_Click(i); };
    lstyear.on_click = [this] { lstyear_Click(); };
    lstMonth.on_click = [this] { lstMonth_Click(); };
    map.Label1.on_click = [this](int code) { lblFuken_Click(code); };
    // The whole list is looked through, because in a multiple-choice list a click may take a row
    // off as well as add one.
    lstchiten.on_click = [this] {
        bool any = false;
        for (int i = 0; i < lstchiten.list_count(); ++i)
            any = any || lstchiten.selected(i);
        cmdstart.enabled(any).back_color(any ? kLightBlue : kGrey);
    };
    cmdstart.on_click = [this] { cmdstart_Click(); };
    cmdexplanation.on_click = [this] { p_.frmExplain.show_file(kCommentaryFile); };
    cmdpath.on_click = [this] { p_.frmPath.show(); };
    cmdend.on_click = [this] { this->app().end(); };
}

void StartWindow::design() {
    caption("設定・選択メニュー").move(0, 0, 11640, 8085).control_box(false).back_color(kGrey);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Shape1.move(240, 120, 3735, 975).shape(4).back_style(1).back_color(0x00808000);
    lblmsg.move(360, 240, 3495, 735)
        .back_style(0)
        .fore_color(0x00FFFFFF)
        .word_wrap(true)
        .font(kPGothic, 11.25);
    lbldrive.move(240, 1320, 3735, 375).caption("現在のパス(ドライブ)").alignment(ui::align::Center);
    lbldrive.fore_color(0x00FFFFFF).back_color(0x00808000).font(kPGothic, 12);
    lblpath.move(240, 1680, 3735, 735).alignment(ui::align::Center).border_style(1).back_color(0x00E0E0E0);
    lblpath.fore_color(0x00800000).font(kPGothic, 15.75).word_wrap(true);
    Frame1.move(240, 2520, 3735, 1455).caption("表示するデータの内容").font(kPGothic, 9.75).back_color(kGrey);
    const char* jobs[] = {"N時間降水量日別値", "N時間降水量月・年別値", "N時間降水量極値・順位値"};
    for (int i = 0; i < 3; ++i)
        optJob(i).in(Frame1).move(240, 300 + 360 * i, 3255, 300).caption(jobs[i]).back_color(kGrey);
    Frame3.move(240, 4080, 3735, 1095).caption("表示形式").font(kPGothic, 9.75).back_color(kGrey);
    optType(0).in(Frame3).move(240, 300, 3255, 300).back_color(kGrey);
    optType(1).in(Frame3).move(240, 660, 3255, 300).back_color(kGrey);
    lblyear.move(240, 5280, 1695, 255).caption("年").alignment(ui::align::Center).back_color(0x00808000);
    lblyear.fore_color(0x00FFFFFF);
    lstyear.move(240, 5535, 1695, 1200).font(kPGothic, 11.25);
    lblmonth.move(2280, 5280, 1695, 255).caption("月").alignment(ui::align::Center).back_color(0x00808000);
    lblmonth.fore_color(0x00FFFFFF);
    lstMonth.move(2280, 5535, 1695, 1200).font(kPGothic, 11.25);
    cmdstart.move(240, 6840, 1695, 495).caption("表示開始").font(kPGothic, 15.75).style(1).back_color(kGrey);
    cmdexplanation.move(2280, 6840, 1695, 375).caption("操作説明表示").style(1).back_color(0x00C0FFC0);
    cmdpath.move(2280, 7260, 1695, 375).caption("パスの設定").style(1).back_color(0x00C0FFFF);
    cmdend.move(2280, 7680, 1695, 375).caption("プログラム全終了").style(1).back_color(0x00C0C0FF);
    Label2.move(240, 7560, 1695, 255).caption("Ver 1.0.0 / 2006.07").font(kPGothic, 9);
    map.design(4200, 120);
    lblchiten.move(4440, 360, 3135, 240).caption("左クリックで複数選択できます").font("ＭＳ ゴシック", 9);
    lblchiten.fore_color(0x00FFFFFF).back_color(0x00808000);
    lstchiten.move(4440, 600, 3135, 2985).multi_select(1).font("ＭＳ ゴシック", 9);
}

void StartWindow::start_off() {
    cmdstart.enabled(false).back_color(kGrey);
}

// Walks the areas named in the area file, hides their labels and takes off the mark of the chosen
// one. It needs fuken_name to be filled, so on_load calls it after reading that file.
void StartWindow::hide_areas() {
    State& st = p_.st;
    for (int k = 11; k <= 99; ++k)
        if (!st.fuken_name[static_cast<std::size_t>(k)].empty())
            if (ui::Label* l = map.Label1.find(k))
                l->visible(false).back_style(0);
}

void StartWindow::on_load() {
    State& st = p_.st;
    center_on_screen();
    map.Image1.visible(true);
    map.show_lines(true);
    lstchiten.visible(false);
    lblchiten.visible(false);
    start_off();
    Frame1.visible(false);
    Frame3.visible(false);
    std::string folder = app().path();
    const std::string settings_file = folder + "\\" + kSettingsFile;
    auto settings = shared::read_settings_line(settings_file);
    if (!settings) {
        // A file that is there but cannot be read is no missing one: it is named with its reason.
        if (std::string failure = shared::settings_failure_text(settings_file); !failure.empty())
            app().msgbox(failure, ui::mb::Exclamation);
        else
            app().msgbox("環境設定ファイルがありません");
        st.data_path.clear();
    } else {
        st.data_path = *settings;
        lblpath.caption(st.data_path);
    }
    // A second load must not keep names of an earlier one, since a filled name is what makes an
    // area take part.
    for (auto& n : st.fuken_name)
        n.clear();
    auto areas = platform::files::read_file_head(folder + "\\" + kAreaFile, 64 * 1024);
    if (!areas) {
        app().msgbox("都道府県ファイルがありません");
    } else {
        for (const std::string& line : net::split_lines(*areas)) {
            std::size_t comma = line.find(',');
            if (comma == std::string::npos)
                continue;
            std::string code = text::trim(line.substr(0, comma));
            std::string name = line.substr(comma + 1);
            // Columns after the name are dropped: "44,Name,x" stores Name at index 44.
            name = name.substr(0, name.find(','));
            double v = text::val(code);
            // The range keeps the index inside the array of 100, and the floor test refuses a code
            // such as 44.5.
            if (code.empty() || !(v >= 11 && v <= 99) || v != std::floor(v))
                continue;
            // A code without a label on the map takes no part.
            if (!map.Label1.find(static_cast<int>(v)))
                continue;
            st.fuken_name[static_cast<std::size_t>(v)] = name;
        }
        lblpath.caption(st.data_path);
    }
    hide_areas();
    Frame1.visible(true);
    for (int i = 0; i < 3; ++i)
        optJob(i).value(false);
    lstyear.visible(false);
    lblyear.visible(false);
    lstMonth.visible(false);
    lblmonth.visible(false);
    lblmsg.caption("表示するデータの種類を選択してください。");
}

void StartWindow::optJob_Click(int i) {
    State& st = p_.st;
    st.sel_job = i + 1;
    lblyear.visible(false);
    lstyear.visible(false);
    lblmonth.visible(false);
    lstMonth.visible(false);
    static const char* kCaptions[3][2] = {{"任意の地点　　　(１ヶ月)", "府県全地点　　　　(１日)"},
                                          {"任意の地点　　　　(１年)", "府県全地点　　　(１ヶ月)"},
                                          {"任意の地点　　(全月(年))", "府県全地点　(指定月(年))"}};
    Frame3.visible(true);
    for (int t = 0; t < 2; ++t) {
        // The handler is taken off while a button is cleared, so that setting the value in code
        // cannot run optType_Click; it must be put back each time, or later clicks would be lost.
        auto keep = std::move(optType.on_click);
        optType(t).value(false).caption(kCaptions[i][t]);
        optType.on_click = std::move(keep);
    }
    hide_areas();
    lstchiten.clear();
    lstchiten.visible(false);
    lblchiten.visible(false);
    start_off();
    lblmsg.caption("表示するデータの形式を選択してください。");
}

void StartWindow::optType_Click(int i) {
    State& st = p_.st;
    // A button that is off is ignored; the click of the one switched on sets the type.
    if (!optType(i).value())
        return;
    st.sel_type = i + 1;
    hide_areas();
    lstMonth.visible(false);
    lblmonth.visible(false);
    lstchiten.clear();
    lstchiten.visible(false);
    lblchiten.visible(false);
    start_off();
    // Jobs 1 and 2 go on to the year list. Job 3 has no year: chosen stations go straight to the
    // map, while a whole area first asks for a month.
    if (st.sel_job == 1 || st.sel_job == 2) {
        lstyear.visible(true);
        lblyear.visible(true);
        subSearchYear();
        lblmsg.caption("年を選択してください");
    } else {
        lstyear.visible(false);
        lblyear.visible(false);
        if (st.sel_type == 1) {
            subSearchFuken();
            lblmsg.caption("都道府県を選択してください");
        } else {
            subSearchMonth();
        }
    }
}

std::string StartWindow::index_file(int year, int month) const {
    return station_index_file(p_.st.data_path, year, month);
}

// Newest year first. One month with an index is enough to list a year, and the break keeps the
// year from being listed again for its other months.
void StartWindow::subSearchYear() {
    lstyear.clear();
    int now = app().now().year;
    for (int y = now; y >= 1976; --y)
        for (int m = 1; m <= 12; ++m)
            if (platform::files::file_exists(index_file(y, m))) {
                lstyear.add_item(std::to_string(y));
                break;
            }
}

void StartWindow::lstyear_Click() {
    State& st = p_.st;
    // sel_year is stored first, because subSearchMonth looks for the months of that year.
    st.sel_year = static_cast<int>(text::val(lstyear.list(lstyear.list_index())));
    subSearchMonth();
    hide_areas();
    lstchiten.clear();
    lstchiten.visible(false);
    lblchiten.visible(false);
    start_off();
}

void StartWindow::subSearchMonth() {
    State& st = p_.st;
    lstMonth.clear();
    lblmonth.visible(true);
    lstMonth.visible(true);
    // Daily and monthly data offer the months that have a station index; the extremes offer all
    // twelve and the year, since their path carries no date.
    if (st.sel_job == 1 || st.sel_job == 2) {
        for (int m = 1; m <= 12; ++m)
            if (platform::files::file_exists(index_file(st.sel_year, m)))
                lstMonth.add_item(std::to_string(m));
    } else {
        for (int m = 1; m <= 12; ++m)
            lstMonth.add_item(std::to_string(m));
        lstMonth.add_item("年");
    }
    lblmsg.caption("月を選択してください");
}

void StartWindow::lstMonth_Click() {
    State& st = p_.st;
    std::string item = lstMonth.list(lstMonth.list_index());
    // The row 年 becomes 13, the record that follows December in the monthly and extremes files.
    st.sel_month = item == "年" ? 13 : static_cast<int>(text::val(item));
    // Takes off the mark but leaves the labels visible: which areas have files depends on job and
    // year, not on the month.
    for (int k = 11; k <= 99; ++k)
        if (!st.fuken_name[static_cast<std::size_t>(k)].empty())
            if (ui::Label* l = map.Label1.find(k))
                l->back_style(0);
    lstchiten.clear();
    lstchiten.visible(false);
    lblchiten.visible(false);
    start_off();
    subSearchFuken();
    lblmsg.caption("都道府県を選択してください");
}

// Switches labels on and none off, so a caller that has changed the job or year must call
// hide_areas first, or areas without files would stay on the map.
void StartWindow::subSearchFuken() {
    State& st = p_.st;
    for (int k = 11; k <= 99; ++k) {
        if (st.fuken_name[static_cast<std::size_t>(k)].empty())
            continue;
        if (area_on_map(st.data_path, st.sel_job, st.sel_year, k))
            if (ui::Label* l = map.Label1.find(k))
                l->visible(true);
    }
}

void StartWindow::subReadChitenList() {
    State& st = p_.st;
    std::string path;
    if (st.sel_job == 1 || st.sel_job == 2) {
        path = index_file(st.sel_year, st.sel_month);
        // An index that is no longer there leaves no list: never another month's or area's stations. One
        // that is there but cannot be read is named with its reason.
        if (!platform::files::file_exists(path)) {
            st.chiten.clear();
            if (platform::files::read_refusal(path).there)
                app().msgbox(shared::unreadable_text("地点索引ファイル", {path}), ui::mb::Exclamation);
            return;
        }
    } else {
        ui::ClockTime now = app().now();
        // The extremes carry no date to pick an index by, so the search starts in the present
        // year, at the chosen month or, for chosen stations and for month 13, at the current
        // month.
        const int m =
            (st.sel_type == 2 && st.sel_month >= 1 && st.sel_month <= 12) ? st.sel_month : now.month;
        path = newest_station_index(st.data_path, now.year, m);
        if (path.empty()) {
            app().msgbox("idxファイルが見つかりません");
            app().end();
            return;
        }
    }
    auto bytes = net::read_bytes(path);
    if (!bytes) {
        // The old list goes here too, or the stations of the area clicked before would appear
        // under the new name.
        st.chiten.clear();
        app().msgbox(shared::unreadable_text("地点索引ファイル", {path}), ui::mb::Exclamation);
        return;
    }
    auto index = net::parse_station_index(*bytes);
    st.chiten.clear();
    for (const auto& e : index.entries)
        if (e.chiten_no / 1000 == st.area_code && e.rain())
            st.chiten.push_back({e.chiten_no, e.long_name, e.second_name, false});
}

void StartWindow::lblFuken_Click(int code) {
    State& st = p_.st;
    lstchiten.clear();
    // The code must be stored before subReadChitenList runs, which filters the index by it.
    st.area_code = code;
    for (int k = 11; k <= 99; ++k)
        if (!st.fuken_name[static_cast<std::size_t>(k)].empty())
            if (ui::Label* l = map.Label1.find(k))
                l->back_style(0);
    st.area_title = net::area_title(code);
    subReadChitenList();
    // subReadChitenList ends the program when no index is found; the window is then not to be
    // touched any more.
    if (app().ended())
        return;
    if (st.chiten.empty()) {
        // No station to show: the start stays off, and the user is told why.
        lstchiten.visible(false);
        lblchiten.visible(false);
        start_off();
        lblmsg.caption(st.area_title + "には、降水量を観測する地点がありません。");
    } else if (st.sel_type == 1) {
        lblchiten.visible(true);
        lstchiten.visible(true);
        start_off();
        // Row 0 stands for the whole area, so row i belongs to chiten[i - 1]; cmdstart_Click
        // relies on this shift.
        lstchiten.add_item(st.area_title + "全地点");
        for (const auto& s : st.chiten)
            lstchiten.add_item(std::to_string(s.no) + " " + s.name + "(" + s.note + ")");
        lblmsg.caption("地点を選択してください");
    } else {
        cmdstart.enabled(true).back_color(kLightBlue);
        lblmsg.caption("「表示開始」をクリックしてください");
    }
    if (ui::Label* l = map.Label1.find(code))
        l->back_style(1).back_color(0x00FF0000);
}

void StartWindow::cmdstart_Click() {
    State& st = p_.st;
    if (st.chiten.empty())
        return;
    // optJob gives 1 to 3; a 4 found in the state counts as 3 from here on.
    if (st.sel_job == 4)
        st.sel_job = 3;
    const int count = static_cast<int>(st.chiten.size());
    // Type 2 or row 0 flags every station and starts at the first. The type is tested first
    // because the list is empty for type 2.
    if (st.sel_type == 2 || lstchiten.selected(0)) {
        for (auto& s : st.chiten)
            s.flag = true;
        st.chiten_sel_count = count;
        st.chiten_pos = 1;
    } else {
        // With rows 2 and 5 selected, chiten[1] and chiten[4] are flagged, the count is 2 and the
        // position is 2, the first chosen. The loop writes every flag, so none from an earlier
        // start remains.
        st.chiten_sel_count = 0;
        st.chiten_pos = 0;
        for (int i = 1; i <= count; ++i) {
            bool f = i < lstchiten.list_count() && lstchiten.selected(i);
            st.chiten[static_cast<std::size_t>(i - 1)].flag = f;
            if (f) {
                ++st.chiten_sel_count;
                if (st.chiten_pos == 0)
                    st.chiten_pos = i;
            }
        }
        if (st.chiten_sel_count == 0)
            return;
    }
    st.sel_day = 1;
    // An open data window is unloaded so that show loads it again for the new choice.
    if (p_.frmData.loaded())
        p_.frmData.unload();
    p_.frmData.show();
    app().mouse_pointer(ui::pointer::Arrow);
}

// Runs once data_path holds the new path. What was found under the old one no longer counts, so
// everything after the job buttons is hidden and the user must choose a job again, which leads
// through the lists anew.
void StartWindow::reset_after_path() {
    State& st = p_.st;
    lblpath.font_size(path_size(st.data_path)).fore_color(0x00800000).caption(" " + st.data_path);
    for (int i = 0; i < 3; ++i) {
        // The handler is off during the change because optJob_Click does not look at the button's
        // value: clearing a button would count as choosing that job.
        auto keep = std::move(optJob.on_click);
        optJob(i).value(false);
        optJob.on_click = std::move(keep);
    }
    Frame3.visible(false);
    lstyear.visible(false);
    lstMonth.visible(false);
    lblchiten.visible(false);
    lblyear.visible(false);
    lblmonth.visible(false);
    lstchiten.visible(false);
    start_off();
    hide_areas();
}

} // namespace rainview
