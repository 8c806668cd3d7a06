/*
 * Lets the user move the open table to another station of the same year and month. The labels
 * shown are those flagged in station_found by the start window's year click. A click on the map
 * merely remembers the index; the display button builds the path, checks it and then changes the
 * shared state and reloads the table.
 */
#include "apps/youso/station_window.h"

#include "apps/youso/program.h"
#include "platform/files/path.h"
#include "shared/formats/sd_register_file.h"
#include "shared/windows/splash_window.h"

namespace youso {

namespace ui = platform::ui;

void StationWindow::design() {
    caption("地点選択メニュー").move(0, 0, 17280, 14460);
    border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    back_color(0x00404040);
    // A local copy, so that erasing an entry here leaves the start window's map style as it is.
    auto style = shared::surface_map_style();
    style.yellow.erase(629);
    map.design(style);
    const int x = 12960, w = 4020;
    struct Pic {
        ui::Image* image;
        ui::Label* label;
        const char* caption;
        const char* file;
    };
    const Pic pics[] = {{&Image2, &Label1, "八丈島", "yoso_view1.png"},
                        {&Image3, &Label2, "輪島", "yoso_view2.png"},
                        {&Image4, &Label3, "父島", "yoso_view3.png"},
                        {&Image5, &Label4, "和歌山", "yoso_view4.png"}};
    int y = 120;
    for (const auto& pic : pics) {
        pic.image->move(x, y, w, 2160).stretch(true).border_style(1);
        pic.image->picture(shared::program_picture(app(), pic.file));
        pic.label->move(x, y + 2190, w, 330).caption(pic.caption).alignment(ui::align::Center).back_style(0);
        pic.label->fore_color(0x0000FFFF).font("ＭＳ Ｐゴシック", 11.25, true);
        // Each picture with its caption takes 2640, so the four blocks end at 120 + 4 * 2640 =
        // 10680, just above the button at 10800.
        y += 2640;
    }
    cmdhyoji.move(x, 10800, w, 735).caption("データ表示").font("ＭＳ Ｐゴシック", 14.25, true);
    cmdcancel.move(x, 11760, w, 615).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
}

StationWindow::StationWindow(ui::App& app, Youso& p) : Form(app, "form8"), p_(p) {
    map.lblchiten.on_click = [this](int i) { lblchiten_Click(i); };
    cmdhyoji.on_click = [this] { cmdhyoji_Click(); };
    cmdcancel.on_click = [this] { unload(); };
}

void StationWindow::on_load() {
    map.hide_labels();
    // Slot i - 401 belongs to label i, the same numbering that lstyear_Click fills. An index
    // without a label is skipped.
    for (int i = shared::StationMap::kFirstIndex; i <= shared::StationMap::kLastIndex; ++i)
        if (p_.st.station_found[static_cast<std::size_t>(i - 401)] == 1)
            if (ui::Label* l = map.lblchiten.find(i))
                l->visible(true).back_style(0);
    center_on_screen();
    map.Image1.visible(true);
    map.show_lines(true);
    // Hidden until a label is clicked, which keeps the initial chosen_ of 0 from being made into a
    // station number.
    cmdhyoji.visible(false);
    chosen_ = 0;
}

void StationWindow::lblchiten_Click(int index) {
    map.highlight(index);
    // The choice takes effect with "データ表示": a cancel leaves the table's station (and its print) as it
    // was.
    chosen_ = index;
    cmdhyoji.visible(true);
}

void StationWindow::cmdhyoji_Click() {
    State& st = p_.st;
    std::string number = station_number_text(chosen_);
    std::string path = shared::sd::register_path(st.genbo_dir, st.sel_year, number, st.sel_month);
    if (!platform::files::resolve(path)) {
        missing_register_file(app(), path);
        return;
    }
    // From here on the choice is final; a missing file has already returned with the old station
    // still in the state.
    st.chiten_no = number;
    st.sel_chiten_name = map.lblchiten(chosen_).caption();
    // Unloaded so that show() loads the table again and its on_load picks up genbo_path_new.
    p_.Form4.unload();
    st.disp_year = st.sel_year;
    st.disp_month = st.sel_month;
    st.genbo_path_new = path;
    if (!st.genbo_path_new.empty()) {
        st.genbo_path = st.genbo_path_new;
        st.yoso_menu_mode = 100;
    }
    p_.Form4.show();
    unload();
}

} // namespace youso
