#include "apps/netdaily/tables/element_window.h"

#include "apps/netdaily/program.h"
#include "platform/text/val.h"
#include "shared/network/files.h"

#include <cmath>

namespace netdaily {

namespace ui = platform::ui;

void ElementWindow::design() {
    caption("要素別表示").move(0, 0, 15360, 10800);
    lbltitle1.move(120, 60, 4000, 360).font("ＭＳ Ｐゴシック", 12, true);
    lbltitle2.move(4200, 60, 10000, 360).font("ＭＳ Ｐゴシック", 12, true);
    MSFlexGrid1.move(120, 480, 15000, 9600);
    mnu_file.caption("ファイル");
    mnu_close.caption("閉じる").under(mnu_file);
}

ElementWindow::ElementWindow(ui::App& app, Netdaily& p) : Form(app, "Form6"), p_(p) {
    mnu_close.on_click = [this] { unload(); };
}

void ElementWindow::on_load() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    if (st.display_kind == 3) {
        // The monthly summary compares with the normals, read first for the whole area.
        bool snow = st.yoso_code == 5;
        p_.Form11.begin(snow ? "zazi（積雪）平年値(1979-2000)を読み込み中"
                                  : "zazi平年値(1979-2000)を読み込み中",
                             999, shared::ProgressWindow::Work::reading);
        if (snow)
            snow_kijunchi_read();
        else
            kijunchi_read();
        p_.Form11.unload();
    }
    int n = std::min(st.chiten_count, kMaxSelected);
    st.print_chiten_count = n;
    stations_read = 0;
    ReadReport total;
    for (int s = 1; s <= n; ++s) {
        read_pos = s;
        chiten_block = s;
        st.print_chiten_list[static_cast<std::size_t>(s)] = st.sel_chiten_list[static_cast<std::size_t>(s)];
        fuken_day_read();
        if (last_read.files_missing == 0 && last_read.heads_rejected == 0)
            ++stations_read;
        total.files_missing += last_read.files_missing;
        total.heads_rejected += last_read.heads_rejected;
        juntsuki_data_read();
    }
    last_read = total;
    lbltitle1.caption(st.sel_yyyymm.size() == 6
                          ? st.sel_yyyymm.substr(0, 4) + "年" +
                                std::to_string(std::stoi(st.sel_yyyymm.substr(4, 2))) + "月"
                          : std::string());
    lbltitle2.caption(st.area_title + "(" + std::to_string(n) + "地点)");
    app().mouse_pointer(ui::pointer::Arrow);
}

void ElementWindow::on_unload(bool& cancel) {
    (void)cancel;
    p_.FrmEdit.table_closed(false);
}

void ElementWindow::fuken_day_read() {
    last_read = netdaily::fuken_day_read(p_.st, read_pos, element_day_table);
}

void ElementWindow::juntsuki_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ReadReport r = element_juntsuki_read(p_.st, read_pos, element_juntsuki_table);
    last_read.lines_skipped += r.lines_skipped;
}

} // namespace netdaily

namespace netdaily {

void ElementWindow::prec_tokei() {
    netdaily::prec_tokei(element_day_table, p_.st.month_days, p_.stats);
}

void ElementWindow::temp_tokei() {
    netdaily::temp_tokei(element_day_table, p_.st.month_days, p_.stats);
}

void ElementWindow::wind_tokei() {
    last_read = netdaily::wind_tokei(p_.st, read_pos, element_day_table, hour_direction_table, p_.stats);
}

void ElementWindow::saita_hukou() {
    last_read = netdaily::saita_hukou(p_.st, read_pos, element_day_table, hour_direction_table, p_.stats);
}

void ElementWindow::sun_tokei() {
    netdaily::sun_tokei(element_day_table, p_.st.month_days, p_.stats);
}

void ElementWindow::snow_tokei(long syori_bango, int syori_nen, int syori_tuki) {
    // Without the file the station has no periods, and its hourly files decide.
    std::string obsterm = shared::network::read_bytes(app().path() + "\\ObsTerm.csv").value_or(std::string());
    SnowWindow w = snow_window(p_.st, read_pos, obsterm, syori_bango, syori_nen, syori_tuki);
    netdaily::snow_tokei(element_day_table, p_.st.month_days, w, p_.stats);
}

namespace {
void read_normals(ElementWindow& w, Netdaily& p, bool snow) {
    if (p.Form11.loaded())
        p.Form11.prgbar1.max(999);
    // Without the file every station shows no normal.
    std::string bytes =
        shared::network::read_bytes(w.app().path() + "\\" + kNormalsFile, 64u << 20).value_or(std::string());
    int month = static_cast<int>(std::lround(platform::text::val(p.st.sel_yyyymm))) % 100;
    netdaily::kijunchi_read(bytes, p.st.area_code, month, snow, w.normals_table, [&p](int s) {
        if (p.Form11.loaded())
            p.Form11.step(s);
    });
}
} // namespace

void ElementWindow::kijunchi_read() {
    read_normals(*this, p_, false);
}

void ElementWindow::snow_kijunchi_read() {
    read_normals(*this, p_, true);
}

} // namespace netdaily
