/*
 * Offers the months found for the current station and reopens the table for the month that is
 * clicked. The list is filled on load from the flags and texts that the start window's station
 * click left in the shared state. A click tests the register file first; from there the table
 * window is unloaded, given the new path through the state and shown again, and the list closes
 * itself.
 */
#include "apps/youso/month_list.h"

#include "apps/youso/program.h"
#include "platform/files/path.h"
#include "shared/formats/sd_register_file.h"
#include "shared/windows/splash_window.h"

namespace youso {

namespace ui = platform::ui;

void MonthList::design() {
    caption("Form1").move(0, 0, 4710, 4680);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    back_color(0x00C0C0C0);
    Shape1.move(1080, 180, 3375, 615).shape(4).back_style(1).back_color(0x00FFFFFF).border_color(0x00C00000);
    Label1.move(1200, 300, 3135, 375).caption("月を選択してください").back_style(0).fore_color(0x00FF0000);
    Label1.alignment(ui::align::Center).font("ＭＳ Ｐゴシック", 12, true);
    Image1.move(240, 120, 735, 735).stretch(true);
    Image1.picture(shared::program_picture(app(), "yoso_month.png"));
    lstmonth.move(240, 1080, 4215, 2340).columns(2).back_color(0x00C0E0EE).font("ＭＳ ゴシック", 15.75);
    Command1.move(1320, 3600, 1935, 495).caption("キャンセル").font("ＭＳ Ｐゴシック", 11.25);
}

MonthList::MonthList(ui::App& app, Youso& p) : Form(app, "Form1"), p_(p) {
    lstmonth.on_click = [this] { lstmonth_Click(); };
    Command1.on_click = [this] { unload(); };
}

void MonthList::on_load() {
    center_on_screen();
    lstmonth.clear();
    // Slots 1 to 12 are walked in number order, so the months stand in calendar order whatever
    // order the folder listing gave.
    for (int m = 1; m <= 12; ++m)
        if (p_.st.month_found[static_cast<std::size_t>(m)] == 1)
            lstmonth.add_item(p_.st.month_text[static_cast<std::size_t>(m)]);
}

void MonthList::lstmonth_Click() {
    State& st = p_.st;
    if (lstmonth.list_index() < 0)
        return;
    std::string month = lstmonth.list(lstmonth.list_index());
    std::string path = shared::sd::register_path(st.genbo_dir, st.sel_year, st.chiten_no, month);
    // The months are those of the station chosen on the start-up map; after the second map has changed the
    // station one of them may have no file. The table then stays as it is.
    if (!platform::files::resolve(path)) {
        missing_register_file(app(), path);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    st.sel_month = month;
    // The table takes a new path in its on_load, so it has to be unloaded before show() brings it
    // back.
    p_.Form4.unload();
    st.disp_year = st.sel_year;
    st.disp_month = st.sel_month;
    st.genbo_path_new = path;
    if (!st.genbo_path_new.empty()) {
        st.genbo_path = st.genbo_path_new;
        // The same value that the table's own on_load sets.
        st.yoso_menu_mode = 100;
    }
    p_.Form4.show();
    app().mouse_pointer(ui::pointer::Default);
    unload();
}

} // namespace youso
