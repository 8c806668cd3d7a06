#include "apps/dadev/stats_window.h"

#include "apps/dadev/program.h"
#include "apps/dadev/table_grid.h"
#include "apps/dadev/tables.h"
#include "shared/formats/file_limit.h"
#include "shared/s10dm/s10dm_record.h"

namespace dadev {

namespace ui = platform::ui;

std::vector<std::string> read_station_records(const std::string& data_path, const TableKey& key,
                                              const std::function<void(int, const shared::s10dm::Record&)>& take,
                                              const std::function<void(int)>& step) {
    std::vector<std::string> unreadable;
    for (int i = 1; i <= key.count(); ++i) {
        const Station& s = *key.at(i);
        const std::string path =
            shared::s10dm::statistics_path(data_path, std::to_string(key.year), std::to_string(s.no));
        auto file = shared::s10dm::File::read(path);
        if (!file.ok()) {
            if (file.error() == shared::s10dm::Error::unreadable)
                unreadable.push_back(shared::text_file_line(path));
            continue;
        }
        // A damaged file still gives what it holds, and is named with what is wrong with it.
        if (!file.damage().empty())
            unreadable.push_back(shared::damaged_file_line(path, file.damage()));
        const auto* r = file.find_last(s.no, key.month, key.period);
        if (!r)
            continue;
        if (step)
            step(i);
        take(i, *r);
    }
    return unreadable;
}

StatsRead read_stats(const std::string& data_path, const TableKey& key, const std::function<void(int)>& step) {
    StatsRead out;
    out.data.resize(std::size_t(key.count() + 1));
    out.found.resize(std::size_t(key.count() + 1));
    out.unreadable = read_station_records(
        data_path, key,
        [&out](int i, const shared::s10dm::Record& r) {
            out.found[std::size_t(i)] = 1;
            auto& row = out.data[std::size_t(i)];
            for (int k = 1; k <= kStatsFields; ++k)
                row[std::size_t(k)] = record_field(r, kStatsColumns[std::size_t(k - 1)]);
        },
        step);
    return out;
}

constexpr std::string_view kStatsFiles = "旬・月統計値ファイル";

void tell_unreadable(ui::App& app, std::string_view what, const std::vector<std::string>& lines) {
    // A missing station file leaves its row blank without a word; one that is there but cannot be read is
    // no station without observations.
    if (!lines.empty())
        app.msgbox(shared::file_lines_text(what, lines), ui::mb::Exclamation, kTitle);
}

StatsTableWindow::StatsTableWindow(ui::App& app, Dadev& p) : Form(app, "frmtuki"), p_(p) {
    make_mdi_child(p.frame);
    MSFlexGrid1.on_click = [this] { grid_click(); };
    mnu_kansho.on_click = [this] { p_.kansho.show(); };
    mnuclip.on_click = [this] { copy_table(this->app(), MSFlexGrid1, lblhyodai.caption()); };
    mnuprintout.on_click = [this] { p_.range.show(); };
    mnu_heinensa.on_click = [this] { p_.heinen.compare_monthly(*this); };
    mnuclose.on_click = [this] { unload(); };
}

void StatsTableWindow::design() {
    caption("月統計値（気圧・気温・風向風速・降水量など）").move(100, 100, 11445, 8085);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false).show_in_taskbar(false);
    lblhyodai.move(360, 120, 4815, 495).back_color(0x00000000).fore_color(0x00FFFFFF).border_style(1);
    lblhyodai.alignment(ui::align::Center).font("ＭＳ Ｐ明朝", 18);
    lblbiko.move(5880, 360, 5175, 255).caption("地点名をクリックすると「日別値」の表示に切替ります。");
    lblbiko.fore_color(0x000000FF).back_style(0).font("ＭＳ Ｐゴシック", 11.25);
    Line1.line(5400, 480, 5760, 480).border_width(2).border_color(0x000000FF);
    Line2.line(5400, 480, 5400, 720).border_width(2).border_color(0x000000FF);
    MSFlexGrid1.move(360, 720, 10695, 6495);
    MSFlexGrid1.fixed_rows(2).fixed_cols(1).back_color_fixed(0x00C0E0EE);
    lblchuugaki.move(360, 7320, 10695, 735).word_wrap(true).font("ＭＳ Ｐゴシック", 9);
    mnu_kansho.caption("地点情報");
    mnucopy.caption("コピー");
    mnuclip.caption("クリップボードにコピー(タブ区切り)").under(mnucopy);
    mnuprintout.caption("印刷出力");
    mnu_heinen.caption("平年値との比較");
    mnu_heinensa.caption("気圧、気温、湿度、降水量、日照時間の平年差（比）を表示").under(mnu_heinen);
    mnuclose.caption("閉じる（戻る）");
}

void StatsTableWindow::on_load() {
    Module& m = p_.m;
    MSFlexGrid1.visible(true);
    move(100, 100);
    m.hyoji_tuki = m.sel_month;
    key = m.key(m.tuki_jun_kind);
    p_.busy(true);
    read_records();
    MSFlexGrid1.redraw(false);
    fill_grid();
    lblchuugaki.caption(value_legend(key.year, true));
    MSFlexGrid1.redraw(true);
    p_.busy(false);
}

void StatsTableWindow::read_records() {
    auto& bar = p_.Form6;
    bar.show();
    bar.refresh();
    bar.prgbar1.max(std::max(165, key.count()));
    auto r = read_stats(p_.m.data_path, key, [&bar](int i) { bar.step(i); });
    tuki_data = std::move(r.data);
    found = std::move(r.found);
    bar.unload();
    tell_unreadable(app(), kStatsFiles, r.unreadable);
}

void StatsTableWindow::fill_grid() {
    Module& m = p_.m;
    tuki_print_cell.assign(std::size_t(key.count() + 1), {});
    if (key.period < 1 || key.period > 4)
        return;
    auto& work = p_.Form1;
    work.show();
    work.prgbar1.visible(false);
    work.lblmsg.caption(key.period == 4 ? "データを月統計表に割付中" : "データを旬統計表に割付中");
    work.refresh();

    ui::Grid& g = MSFlexGrid1;
    int n = m.layout.count(1);
    int count = key.count();
    head_grid(g, m.layout.section(1), count, 1500, 1300, "地点＼要素");
    separator_rows(g, count, 2, 24);
    const std::vector<StationRow> rows = stats_rows(m, key, tuki_data, n);
    for (int i = 1; i <= count; ++i)
        g.text_matrix(station_row(i, 2), 0, rows[std::size_t(i - 1)].heading);
    for (int c = 1; c <= n; ++c)
        g.col_alignment(c, ui::grid_align::RightCenter);
    for (int i = 1; i <= count; ++i) {
        const StationRow& r = rows[std::size_t(i - 1)];
        const int row = station_row(i, 2);
        for (std::size_t k = 1; k <= r.cells.size(); ++k) {
            g.text_matrix(row, int(k), r.cells[k - 1]);
            tuki_print_cell[std::size_t(i)][k] = r.cells[k - 1];
        }
    }
    lblhyodai.caption(stats_title(key.year, key.month, key.period));
    work.unload();
}

void StatsTableWindow::grid_click() {
    Module& m = p_.m;
    m.sel_chiten = 0;
    ui::Grid& g = MSFlexGrid1;
    int c = g.mouse_col() == 0 ? 1 : g.col();
    int r = g.mouse_col() == 0 ? g.mouse_row() : g.row();
    if (c != 1 || r < 2)
        return;
    int position = row_position(r, 2);
    if (position == 0 || position > key.count()) {
        app().msgbox("今のクリックは無効です", ui::mb::Exclamation, "確認");
        return;
    }
    // The row's station as the table was built, whatever month the frame has moved to since.
    m.sel_chiten = key.at(position)->no;
    m.tuki_click_flag = 1;
    p_.day.daydisplay(key.month);
}

} // namespace dadev
