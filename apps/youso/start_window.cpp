/*
 * Leads the user from a year through a station to a month, then opens the element menu for the
 * register file so chosen. The choices come from the folder tree under the data root: year folders
 * fill the year list, station folders light up map labels, and file names give the months. Each
 * step clears what the later steps had set, so the captions that start() tests belong together.
 * The flags and month texts gathered on the way stay in the shared state, where the second station
 * map and the month list of the table window read them.
 */
#include "apps/youso/start_window.h"

#include "apps/youso/program.h"
#include "platform/files/listing.h"
#include "platform/files/operations.h"
#include "platform/files/path.h"
#include "platform/text/val.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/sd_register_file.h"
#include "shared/formats/settings_file.h"

namespace youso {

namespace ui = platform::ui;
namespace files = platform::files;

void StartWindow::design() {
    caption("地点選択メニュー").move(0, 0, 17280, 14460);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00C0C0C0);
    map.design(shared::surface_map_style());
    // Left edge and width of the control column beside the map; it ends at 12960 + 4020 = 16980,
    // inside the window width of 17280.
    const int x = 12960, w = 4020;
    Shape1.move(x, 120, w, 1095).shape(4).back_style(1).back_color(0x00808000).border_color(0x00404040);
    lblmsg.move(x + 120, 270, w - 240, 795).alignment(ui::align::Center).back_style(0).word_wrap(true);
    lblmsg.fore_color(0x00FFFFFF).font("ＭＳ Ｐゴシック", 12, true);
    Label3.move(x, 1380, w, 300).caption("現在のパス").font("ＭＳ Ｐゴシック", 11.25).back_style(0);
    lblpath.move(x, 1680, w, 555).alignment(ui::align::Center).border_style(1).back_color(0x00FFFFFF);
    lblpath.font("ＭＳ ゴシック", 17);
    label7.move(x, 2400, 1560, 495).alignment(ui::align::Center).border_style(1).back_color(0x00FFFFFF);
    label7.font("ＭＳ ゴシック", 15, true);
    Label2.move(x + 1620, 2460, 420, 375).caption("年").back_style(0).font("ＭＳ Ｐゴシック", 14.25);
    label6.move(x + 2160, 2400, 1020, 495)
        .alignment(ui::align::Center)
        .border_style(1)
        .back_color(0x00FFFFFF);
    label6.font("ＭＳ ゴシック", 15, true);
    Label1.move(x + 3240, 2460, 420, 375).caption("月").back_style(0).font("ＭＳ Ｐゴシック", 14.25);
    Label5.move(x, 3000, w, 495).alignment(ui::align::Center).border_style(1).back_color(0x00FFFFFF);
    Label5.font("ＭＳ Ｐゴシック", 15, true);
    lblyear.move(x, 3660, 1860, 300)
        .caption("年")
        .alignment(ui::align::Center)
        .font("ＭＳ Ｐゴシック", 11.25);
    lblmonth.move(x + 2160, 3660, 1860, 300).caption("月").alignment(ui::align::Center);
    lblmonth.font("ＭＳ Ｐゴシック", 11.25);
    lstyear.move(x, 3960, 1860, 5400).font("ＭＳ ゴシック", 14.25);
    lstmonth.move(x + 2160, 3960, 1860, 5400).font("ＭＳ ゴシック", 14.25);
    cmdstart.move(x, 9600, w, 735).caption("データ表示").font("ＭＳ Ｐゴシック", 14.25, true);
    cmddrive.move(x, 10560, 1950, 615).caption("パスの変更").font("ＭＳ Ｐゴシック", 11.25);
    cmdzivirur.move(x + 2070, 10560, 1950, 615).caption("？").font("ＭＳ Ｐゴシック", 14.25, true);
    cmdend.move(x, 11400, w, 615).caption("終了").font("ＭＳ Ｐゴシック", 11.25);
}

StartWindow::StartWindow(ui::App& app, Youso& p) : Form(app, "form7"), p_(p) {
    lstyear.on_click = [this] { lstyear_Click(); };
    lstmonth.on_click = [this] { lstmonth_Click(); };
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdstart.on_click = [this] { start(); };
    cmddrive.on_click = [this] { p_.Form5.show_modal(); };
    cmdend.on_click = [this] { this->app().end(); };
    cmdzivirur.on_click = [this] { p_.form3.show_file(kCommentaryFile); };
}

// Index 412 gives "47412", while 532 gives "89532". Both keep the index as their last three
// digits, which is what lstyear_Click relies on when it turns a folder name back into an index.
std::string station_number_text(int index) {
    return std::to_string(index == 532 ? 89532 : 47000 + index);
}

void StartWindow::on_load() {
    State& st = p_.st;
    // The flag is still 0 at the first load. Closing the table sets it to 1 before showing this
    // window again, so the backdrop, splash and wait are skipped on a return.
    if (st.reopen_flag == 0) {
        p_.Form6.show();
        p_.Form6.refresh();
        app().mouse_pointer(ui::pointer::Hourglass);
        p_.form18.show();
        p_.form18.refresh();
        shared::timed_wait(app(), 3.0f, 20000);
    }
    // Both lists are emptied here because scan_years() appends to the year list without clearing
    // it.
    map.hide_labels();
    lstyear.clear();
    lstmonth.clear();
    center_on_screen();
    map.Image1.visible(false);
    map.show_lines(false);
    cmdstart.visible(false);

    // No window of youso shows the station list; a missing list leaves it empty.
    st.stations = shared::read_station_list(app().path() + "\\" + kStationListFile, 200)
                      .value_or(shared::StationList{});
    const std::string settings = app().path() + "\\" + kSettingsFile;
    // Without a readable setting the path becomes the empty string, which scan_years() takes as
    // nothing to scan and show_path() reports in place of the path.
    st.data_path = shared::read_settings_file(settings).value_or(std::string());
    // A settings file that is there but cannot be read is named with its reason; the start goes on as without
    // a setting.
    if (std::string failure = shared::settings_failure_text(settings); !failure.empty())
        app().msgbox(failure, ui::mb::Exclamation);

    // Needs data_path from the settings read above; it also sets genbo_dir, from which the later
    // paths are built.
    scan_years();

    st.sel_year.clear();
    st.sel_month.clear();
    st.chiten_no.clear();
    st.sel_chiten_name.clear();
    map.Image1.visible(true);
    app().mouse_pointer(ui::pointer::Arrow);
    // On a return from the table the splash was not shown in this load, hence the test before
    // unloading it.
    if (p_.form18.loaded())
        p_.form18.unload();
}

void StartWindow::show_path() {
    const std::string& dp = p_.st.data_path;
    if (dp.empty()) {
        // Without a setting there is nothing to scan; say so where the path would stand.
        lblpath.font_size(11.25).fore_color(0x000000FF).caption("設定されていません");
        return;
    }
    lblpath.fore_color(0x00000000).font_size(shared::path_label_font_size(dp)).caption(dp);
}

// Steps shared by the load and the rescan: the year folders under the register root.
void StartWindow::scan_years() {
    // Callers must have emptied lstyear. The result is the year_found flags, the year list and a
    // window that either asks for a year or reports that no data was found.
    State& st = p_.st;
    st.year_found.fill(0);
    show_path();
    st.genbo_dir = shared::data_subfolder(st.data_path, "surface\\genbo\\");
    year_folders_.clear();
    int count = 0;
    if (!st.data_path.empty()) {
        auto entries = files::list_folders(st.genbo_dir);
        if (entries) {
            for (const auto& e : *entries) {
                if (e.name == "." || e.name == "..")
                    continue;
                // The folder name is read as a number, and names that do not give more than 1900
                // are passed over.
                double v = platform::text::val(e.name);
                if (!(v > 1900))
                    continue;
                ++count;
                if (year_folders_.size() < 100) {
                    year_folders_.push_back(e.name);
                    // The bounds match the 32 slots of year_found: 1989 goes to slot 0, 1995 to
                    // slot 6 and 2020 to slot 31. A year outside them would index past the array.
                    if (v >= 1989 && v <= 2020)
                        st.year_found[static_cast<std::size_t>(static_cast<int>(v) - 1989)] = 1;
                }
            }
        }
    }
    if (count == 0) {
        label7.caption("");
        Label5.caption("");
        lblmsg.caption("データが見つかりませんでした");
        Shape1.back_color(153);
        lstyear.visible(false);
        lstmonth.visible(false);
        lblyear.visible(false);
    } else {
        lblmsg.caption("表示する年をクリックしてください");
        Shape1.back_color(0x00808000);
        lstyear.visible(true);
        lblyear.visible(true);
        lstmonth.visible(false);
    }
    lblmonth.visible(false);
    Label3.visible(true);
    // These labels show the year, month and station of a choice, so they are hidden when there is
    // no year to choose.
    for (ui::Label* l : {&Label1, &Label2, &Label5, &label6, &label7})
        l->visible(count != 0);
    // The list is made from the flags and not from the folder order: the years come out ascending,
    // and two folders that read as the same year give one entry.
    for (int y = 1989; y <= 2020; ++y)
        if (st.year_found[static_cast<std::size_t>(y - 1989)] == 1)
            lstyear.add_item(std::to_string(y));
}

// The path dialog calls this through on_saved. The lists go first, since scan_years() would
// otherwise add the new years below the old ones.
void StartWindow::drive() {
    lstmonth.clear();
    lstyear.clear();
    scan_years();
    map.Image1.visible(true);
}

void StartWindow::lstyear_Click() {
    State& st = p_.st;
    if (lstyear.list_index() < 0)
        return;
    std::string year = lstyear.list(lstyear.list_index());
    label7.caption(year);
    lstmonth.clear();
    // These flags outlive this window: the second station map shows its labels from them, so they
    // must describe the year in sel_year.
    st.station_found.fill(0);
    st.genbo_dir = shared::data_subfolder(st.data_path, "surface\\genbo\\");

    // A new year starts the choice of station and month afresh, so that "データ表示" never joins a station
    // or month of the year before with this one.
    map.hide_labels();
    Label5.caption("");
    label6.caption("");
    st.chiten_no.clear();
    st.sel_chiten_name.clear();
    st.sel_month.clear();
    lstmonth.visible(false);
    lblmonth.visible(false);
    cmdstart.visible(false);

    // If the folder cannot be listed, no label is shown and the flags stay 0, but the year still
    // counts as chosen.
    auto entries = files::list_folders(st.genbo_dir + year + "\\");
    if (entries) {
        int k = 0;
        for (const auto& e : *entries) {
            if (e.name == "." || e.name == "..")
                continue;
            // At most 300 folders of a year are taken; the rest of the listing is ignored.
            if (++k > 300)
                break;
            // The index is the third to fifth character of the folder name: "47412" gives 412 and
            // "89532" gives 532. A name of two characters or fewer passes an empty string to val.
            int index = static_cast<int>(
                platform::text::val(e.name.size() > 2 ? e.name.substr(2, 3) : std::string()));
            // The map may have no label for the index, in which case find gives null and the
            // folder is still flagged below.
            if (ui::Label* l = map.lblchiten.find(index))
                l->visible(true);
            // 401 to 991 covers exactly the 591 slots of station_found, 991 landing in slot 590.
            if (index >= 401 && index <= 991)
                st.station_found[static_cast<std::size_t>(index - 401)] = 1;
        }
    }
    map.show_lines(true);
    for (ui::Label* l : {&Label1, &Label2, &Label5, &label6, &label7})
        l->visible(true);
    st.sel_year = year;
    lblmsg.caption("地点をクリックしてください");
}

// Collects the months that the station has in the year shown in label7. The results go to the
// month list here and, as flags and texts, to the month list window opened later from the table.
void StartWindow::lblchiten_Click(int index) {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    map.highlight(index);
    cmdstart.visible(false);
    // An empty label6 makes start() refuse until a month of this station is chosen.
    label6.caption("");
    // Months use the slot of their own number, so slot 0 stays unused; 14 is the last slot of both
    // arrays.
    for (int m = 1; m <= 14; ++m) {
        st.month_found[static_cast<std::size_t>(m)] = 0;
        st.month_text[static_cast<std::size_t>(m)].clear();
    }
    st.genbo_dir = shared::data_subfolder(st.data_path, "surface\\genbo\\");
    lstmonth.clear();
    st.chiten_no = station_number_text(index);
    std::string year = label7.caption();

    // For 1995 and index 412 this is "\1995\47412\". The leading backslash is dropped with
    // substr(1) wherever the text is joined to genbo_dir, which already ends in one.
    std::string folder = "\\" + year + "\\" + st.chiten_no + "\\";
    std::vector<std::string> stored;
    // A month whose file is there but cannot be read (a folder or a pipe in its place, a link in a loop) is
    // listed, so that choosing it names the file and why.
    files::ListOptions every_entry;
    every_entry.folders = true;
    const std::string month_folder = st.genbo_dir + folder.substr(1);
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
            // Bounds the work for an overfull folder; entries past the first 1000 are not looked
            // at.
            if (stored.size() >= 1000)
                break;
            stored.push_back(folder + e.name);
        }
    }
    int count = 0;
    for (const auto& entry : stored) {
        // The two characters after the folder part are the start of the file name. Three spellings
        // of the prefix are accepted; "sD" is not among them.
        std::string head = entry.substr(0, folder.size() + 2);
        if (head != folder + "sd" && head != folder + "SD" && head != folder + "Sd")
            continue;
        std::string name = entry.substr(folder.size());
        // Eight characters are needed for the month digits taken below. The entry must also
        // resolve to a file or be reported as there although it cannot be read.
        if (name.size() < 8 || (!files::resolve(st.genbo_dir + entry.substr(1)) &&
                                !files::read_refusal(st.genbo_dir + entry.substr(1)).there))
            continue;
        // For "sd199507.412" the two characters from position 6 are "07", which gives m = 7.
        std::string month = name.substr(6, 2);
        int m = platform::text::val_integer<int>(month);
        // Only calendar months have a place in the list; a month found twice (names differing in case) once.
        if (m < 1 || m > 12 || st.month_found[static_cast<std::size_t>(m)] == 1)
            continue;
        ++count;
        // The text "07" is kept beside the flag because the register path is later built from the
        // text, not from the number.
        st.month_text[static_cast<std::size_t>(m)] = month;
        lstmonth.add_item(month);
        st.month_found[static_cast<std::size_t>(m)] = 1;
    }
    // Without a month the station name is not taken over and the prompt does not move on to the
    // month.
    if (count != 0) {
        lstmonth.visible(true);
        lblmonth.visible(true);
        Label5.caption(map.lblchiten(index).caption());
        lblmsg.caption("月をクリックしてください");
        st.sel_chiten_name = map.lblchiten(index).caption();
    }
    app().mouse_pointer(ui::pointer::Arrow);
}

void StartWindow::lstmonth_Click() {
    if (lstmonth.list_index() < 0)
        return;
    // The button appears once a month is chosen, the last of the three choices.
    cmdstart.visible(true);
    p_.st.sel_month = lstmonth.list(lstmonth.list_index());
    label6.caption(p_.st.sel_month);
    lblmsg.caption("「データ表示」をクリックしてください");
}

void StartWindow::start() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    // The captions are tested rather than the state, since they are what the user sees and what
    // the path below is built from.
    if (Label5.caption().empty() || label6.caption().empty() || label7.caption().empty()) {
        app().msgbox("年，月，種類を正しく選択して下さい", ui::mb::Exclamation, "注意");
        app().mouse_pointer(ui::pointer::Arrow);
        return;
    }
    std::string path =
        shared::sd::register_path(st.genbo_dir, label7.caption(), st.chiten_no, label6.caption());
    // Tested before the state is changed: a file that has gone since the month was listed leaves
    // this window open for another choice.
    if (!files::resolve(path)) {
        app().mouse_pointer(ui::pointer::Arrow);
        missing_register_file(app(), path);
        return;
    }
    st.disp_year = label7.caption();
    st.disp_month = label6.caption();
    // Handed over through the state; the table window copies it to genbo_path when it loads.
    st.genbo_path_new = path;
    // Set before the menu is shown, so that it is in place when the menu loads. The table window
    // later changes it to 100.
    st.yoso_menu_mode = 1;
    p_.Form2.show();
    unload();
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace youso
