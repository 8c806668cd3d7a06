#include "apps/netdaily/tables/data_window.h"

#include "apps/netdaily/program.h"
#include "platform/text/strings.h"

namespace netdaily {

namespace ui = platform::ui;

void DataWindow::design() {
    caption("データ表示").move(0, 0, 15360, 10800);
    lbltitle1.move(120, 60, 7000, 360).font("ＭＳ Ｐゴシック", 12, true);
    lbltitle2.move(7200, 60, 7800, 360).font("ＭＳ Ｐゴシック", 12, true);
    MSFlexGrid1.move(120, 480, 15000, 9600);
    mnu_file.caption("ファイル");
    mnu_date.caption("日付変更");
    mnu_close.caption("閉じる").under(mnu_file);
}

DataWindow::DataWindow(ui::App& app, Netdaily& p) : Form(app, "Form2"), p_(p) {
    mnu_date.on_click = [this] { p_.Form3.show(); };
    mnu_close.on_click = [this] { unload(); };
}

void DataWindow::on_load() {
    mnu_date.enabled(area_form());
}

void DataWindow::on_unload(bool& cancel) {
    (void)cancel;
    p_.st.sel_chiten_count = 0;
    p_.FrmEdit.table_closed(!area_form());
}

bool DataWindow::area_form() const {
    return p_.FrmEdit.area_form();
}

void DataWindow::hour_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    last_read = netdaily::hour_data_read(p_.st, area_form(), hour_table);
}

void DataWindow::day_data_read() {
    last_read = netdaily::day_data_read(p_.st, area_form(), day_table);
}

void DataWindow::juntsuki_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    last_read = netdaily::juntsuki_data_read(p_.st, area_form(), juntsuki_table);
}

// The titles of the station-month table; the table itself is laid out and filled by the grid procedures
// of the tables.
void DataWindow::chiten_grid_output() {
    const State& st = p_.st;
    if (st.chiten_pos >= 1 && st.chiten_pos <= kMaxSelected)
        lbltitle1.caption(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]);
    lbltitle2.caption(platform::text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(std::atoi(platform::text::mid(st.sel_yyyymm, 5, 2).c_str())) + "月　" +
                      st.yoso_name);
}

void DataWindow::fuken_grid_make() {
    MSFlexGrid1.clear();
    MSFlexGrid1.rows(26).cols(std::max(2, std::min(p_.st.chiten_count, kMaxSelected) + 1));
    MSFlexGrid1.fixed_rows(1).fixed_cols(1);
}

void DataWindow::fuken_grid_output() {
    const State& st = p_.st;
    int n = std::min(st.chiten_count, kMaxSelected);
    p_.st.print_chiten_count = n;
    for (int s = 1; s <= n; ++s) {
        const std::string& entry = st.sel_chiten_list[static_cast<std::size_t>(s)];
        p_.st.print_chiten_list[static_cast<std::size_t>(s)] = entry;
        MSFlexGrid1.text_matrix(0, s, station_of(entry));
    }
    lbltitle1.caption(st.area_title + "　" + st.sel_day + "日");
    lbltitle2.caption(st.yoso_name);
}

} // namespace netdaily
