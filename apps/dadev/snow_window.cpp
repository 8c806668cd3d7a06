#include "apps/dadev/snow_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "apps/dadev/tables.h"
#include "shared/formats/file_limit.h"
#include "shared/s10dm/s10dm_record.h"

namespace dadev {

namespace ui = platform::ui;

SnowTableWindow::SnowTableWindow(ui::App& app, Dadev& p) : Form(app, "frmsnow"), p_(p) {
    make_mdi_child(p.frame);
    mnuclip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lblhyodai.caption()); };
    mnuprint.on_click = [this] { mnuprint_Click(); };
    mnu_heinensa.on_click = [this] { p_.heinen.compare_snow(*this); };
    mnuclose.on_click = [this] { unload(); };
}

void SnowTableWindow::design() {
    caption("月統計値（積雪・降雪）").move(100, 100, 11370, 8235);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    MSFlexGrid1.move(360, 720, 10695, 6615);
    MSFlexGrid1.fixed_rows(2).fixed_cols(1).back_color_fixed(0x00C0E0EE);
    lblhyodai.move(360, 120, 5775, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblhyodai.alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    lblchuugaki.move(360, 7440, 10695, 735).word_wrap(true).font("ＭＳ Ｐゴシック", 9);
    mnucopy.caption("コピー");
    mnuclip.caption("クリップボードに貼り付け（タブ区切り）").under(mnucopy);
    mnuprint.caption("印刷出力");
    mnu_heinen.caption("平年値との比較");
    mnu_heinensa.caption("最深積雪と降雪の深さの平年比を表示").under(mnu_heinen);
    mnuclose.caption("閉じる（戻る）");
}

void SnowTableWindow::on_load() {
    Module& m = p_.m;
    ui::Grid& g = MSFlexGrid1;
    g.visible(true);
    g.redraw(false);
    mnuprint.enabled(false);
    move(100, 100);
    m.hyoji_tuki = m.sel_month;
    key = m.key(4);
    p_.busy(true);
    int count = key.count();
    auto& bar = p_.Form6;
    bar.show();
    bar.refresh();
    bar.prgbar1.max(std::max(161, count));
    snow_data.assign(std::size_t(count + 1), {});
    snow_print_cell.assign(std::size_t(count + 1), {});
    found.assign(std::size_t(count + 1), 0);
    const std::vector<std::string> unreadable = read_station_records(
        m.data_path, key,
        [this](int i, const shared::s10dm::Record& r) {
            found[std::size_t(i)] = 1;
            for (int k = 1; k <= kSnowFields; ++k)
                snow_data[std::size_t(i)][std::size_t(k)] = record_field(r, kSnowColumns[std::size_t(k - 1)]);
        },
        [&bar](int i) { bar.step(i); });
    bar.unload();
    tell_unreadable(app(), "旬・月統計値ファイル", unreadable);
    auto& work = p_.Form1;
    work.show();
    work.prgbar1.visible(false);
    work.lblmsg.caption("データを月集計表に割付中");
    work.refresh();

    int n = m.layout.count(2);
    head_grid(g, m.layout.section(2), count, 1500, 1050, "地点＼要素");
    for (int c = 1; c <= n; ++c)
        g.col_alignment(c, ui::grid_align::RightCenter);
    separator_rows(g, count, 2, 21);
    const std::vector<StationRow> rows = snow_rows(m, key, snow_data, n);
    for (int i = 1; i <= count; ++i) {
        const StationRow& r = rows[std::size_t(i - 1)];
        const int row = station_row(i, 2);
        g.text_matrix(row, 0, r.heading);
        for (std::size_t k = 1; k <= r.cells.size(); ++k) {
            g.text_matrix(row, int(k), r.cells[k - 1]);
            snow_print_cell[std::size_t(i)][k] = r.cells[k - 1];
        }
    }
    lblhyodai.caption(std::to_string(key.year) + "年" + std::to_string(key.month) + "月集計値（積雪・降雪）");
    lblchuugaki.caption(value_legend(key.year, true));
    work.unload();
    p_.busy(false);
    mnuprint.enabled(true);
    g.redraw(true);
}

} // namespace dadev
