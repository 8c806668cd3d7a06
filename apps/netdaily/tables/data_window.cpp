/*
 * Builds the data window, wires its menus and drives the tables from reading to closing. Each
 * reader fills one of the window's tables from the shared state p_.st; a grid is then laid out by
 * a _make call and filled by an _output call. Stepping to another station runs that whole chain,
 * while changing the element calls no reader and only makes the grid again. Copy, file output and
 * closing go by what is on show, not by the shared state, which may have changed since the fill.
 */
#include "apps/netdaily/tables/data_window.h"

#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/cell_text.h"
#include "platform/text/strings.h"
#include "shared/windows/csv_output.h"
#include "shared/windows/grid_copy.h"

#include <algorithm>

namespace netdaily {

namespace ui = platform::ui;

void DataWindow::design() {
    caption("データ表示画面").back_color(0x00C0C0C0).auto_redraw(true);
    window_state(ui::window_state::Maximized);
    lbltitle2.move(240, 120, 10215, 495).font("ＭＳ Ｐゴシック", 18).fore_color(0).back_style(0);
    lbltitle1.move(240, 600, 4935, 495).font("ＭＳ Ｐゴシック", 18).fore_color(0).back_style(0);
    lblnokori.move(240, 1080, 4815, 375).font("ＭＳ Ｐゴシック", 11.25, true).caption("");
    lblchuui.move(5400, 1080, 3855, 255).font("ＭＳ Ｐゴシック", 11.25).fore_color(0x00FF0000);
    lblchuui.caption("旬と月の集計値は要素別の表にあります");
    Label1.move(360, 2040, 8895, 495).font("ＭＳ Ｐゴシック", 18).fore_color(0x000000FF).back_style(0);
    Label1.caption("雨のみまたは２要素観測所なので、データがありません。");
    MSFlexGrid1.move(240, 1320, 9855, 6975);
    MSFlexGrid1.fixed_rows(1).fixed_cols(2).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.back_color_sel(ui::rgb(0, 0, 255)).back_color_bkg(ui::rgb(192, 192, 192));
    MSFlexGrid1.grid_color(ui::rgb(192, 192, 192));
    // The two grids overlap, so they cannot be on show together: this one starts 240 higher, and
    // both end at 8295 (1320 + 6975 and 1080 + 7215).
    MSFlexGrid2.move(240, 1080, 9855, 7215);
    MSFlexGrid2.fixed_rows(1).fixed_cols(1).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid2.back_color_bkg(ui::rgb(128, 128, 128)).grid_color(ui::rgb(192, 192, 192));
    CommonDialog1.visible(false);

    mnu_end.caption("プログラム終了");
    mnu_hi_sentaku.caption("日付変更");
    mnu_chitendown.caption("▲前の観測所");
    mnu_chitenup.caption("次の観測所▼");
    mnu_copy.caption("コピー");
    mnu_file_out.caption("ファイルに出力").under(mnu_copy).visible(false).enabled(false);
    mnu_dummycopy.caption("-").under(mnu_copy).visible(false);
    mnu_clip_out.caption("クリップボードにコピー（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_print1.caption("①日付指定印刷（１枚に最大11日分）……４要素のみ対応").under(mnu_print);
    mnu_dummy10.caption("-").under(mnu_print);
    mnu_print2.caption("②全日数印刷（１か月分で４要素は３枚、他は１枚に印刷）").under(mnu_print);
    mnu_print3.caption("①地点指定印刷（１枚に４要素は10地点、他は25地点印刷可能）").under(mnu_print);
    mnu_dummy11.caption("-").under(mnu_print);
    mnu_print4.caption("②全地点印刷（１枚に印刷できる地点数は、府県で異なります）").under(mnu_print);
    mnu_yososelect.caption("要素変更");
    mnu_yoso1.caption("①降水量").under(mnu_yososelect);
    mnu_dummy1.caption("-").under(mnu_yososelect);
    mnu_yoso2.caption("②風向風速").under(mnu_yososelect);
    mnu_dummy2.caption("-").under(mnu_yososelect);
    mnu_yoso3.caption("③気温・日照時間").under(mnu_yososelect);
    mnu_dummy3.caption("-").under(mnu_yososelect);
    mnu_yoso4.caption("④４要素").under(mnu_yososelect);
    mnu_close.caption("閉じる（戻る）");
}

DataWindow::DataWindow(ui::App& app, Netdaily& p) : Form(app, "Form2"), p_(p) {
    // Inside the constructor the name app is the parameter, so the handlers reach the member
    // function through this.
    mnu_end.on_click = [this] { this->app().end(); };
    mnu_hi_sentaku.on_click = [this] { p_.Form3.show(); };
    mnu_chitendown.on_click = [this] { station_step(-1); };
    mnu_chitenup.on_click = [this] { station_step(+1); };
    mnu_yoso1.on_click = [this] { element_menu(1); };
    mnu_yoso2.on_click = [this] { element_menu(2); };
    mnu_yoso3.on_click = [this] { element_menu(3); };
    mnu_yoso4.on_click = [this] { element_menu(4); };
    mnu_clip_out.on_click = [this] { mnu_clip_out_Click(); };
    mnu_file_out.on_click = [this] { mnu_file_out_Click(); };
    mnu_print1.on_click = [this] { mnu_print1_Click(); };
    mnu_print3.on_click = [this] {
        if (!shows_area()) {
            this->app().msgbox("印刷する表がありません。", ui::mb::Exclamation);
            return;
        }
        if (p_.Form12.loaded())
            p_.Form12.zorder(0);
        else
            p_.Form12.show();
    };
    mnu_print4.on_click = [this] {
        std::vector<int> all;
        // Block numbers start at 1; with a station month on show area_blocks is 0 and area_print
        // gets an empty list. If value_rows is 2, a grid of 25 rows has 24 / 3 = 8 blocks.
        for (int g = 1; g <= area_blocks(); ++g)
            all.push_back(g);
        area_print(all, false);
    };
    mnu_print2.on_click = [this] { mnu_print2_Click(); };
    // Only unloads: on_unload calls close_steps, and a call here as well would run them twice.
    mnu_close.on_click = [this] { unload(); };
}

// The menus of the display form at creation; a later display in the other form refills the window but keeps
// them, as the window always did.
void DataWindow::on_load() {
    const State& st = p_.st;
    bool area = p_.FrmEdit.area_form();
    // Both grids start hidden; mnu_print1_Click takes a hidden MSFlexGrid1 to mean that there is
    // nothing to print.
    MSFlexGrid1.visible(false);
    MSFlexGrid2.visible(false);
    lblchuui.visible(false);
    mnu_print1.visible(!area);
    mnu_dummy10.visible(!area);
    mnu_print2.visible(!area);
    mnu_print3.visible(area);
    mnu_dummy11.visible(area);
    mnu_print4.visible(area);
    if (!area) {
        mnu_hi_sentaku.enabled(false);
        lblchuui.visible(st.yoso_code == 4);
        if (st.sel_chiten_count == 1)
            mnu_chitenup.enabled(false);
        mnu_chitendown.enabled(false);
    } else {
        mnu_hi_sentaku.enabled(true);
        mnu_chitenup.enabled(false);
        mnu_chitendown.enabled(false);
    }
    // Has to follow the settings above, since it overrides them: the element menu goes off, and of
    // the print commands only mnu_print2 for a station or mnu_print4 for an area stays visible.
    if (st.snow_mode == 1) {
        mnu_yososelect.enabled(false);
        mnu_print1.visible(false);
        mnu_print3.visible(false);
        mnu_print2.visible(!area);
        mnu_print4.visible(area);
    } else {
        mnu_yososelect.enabled(true);
    }
}

void DataWindow::on_resize() {
    // Fitting to a minimized window's client area would shrink the grids for no view.
    if (window_state() == ui::window_state::Minimized)
        return;
    made1_.fit(MSFlexGrid1, scale_width(), scale_height());
    made2_.fit(MSFlexGrid2, scale_width(), scale_height());
}

// The close box runs the steps of "閉じる（戻る）" as the menu does.
void DataWindow::on_unload(bool& cancel) {
    (void)cancel;
    close_steps();
}

// "①日付指定印刷": the day window, for the four-element station month on show.
void DataWindow::mnu_print1_Click() {
    if (shows_area() || shown_group() != 4 || !MSFlexGrid1.visible()) {
        app().msgbox("印刷する表がありません。", ui::mb::Exclamation);
        return;
    }
    if (p_.Form10.loaded())
        p_.Form10.zorder(0);
    else
        p_.Form10.show();
}

void DataWindow::close_steps() {
    // The day and station windows list this window's table: they go with it.
    if (p_.Form10.loaded())
        p_.Form10.unload();
    if (p_.Form12.loaded())
        p_.Form12.unload();
    // Only a station table gives up its station choice; after an area table the count stays as it
    // is. table_closed comes last, once the child windows have been unloaded and the count is
    // settled.
    if (!shown_area_)
        p_.st.sel_chiten_count = 0;
    p_.FrmEdit.table_closed(!shown_area_);
}

void DataWindow::hour_data_read(bool area_form) {
    app().mouse_pointer(ui::pointer::Hourglass);
    // The qualifier picks the free function; unqualified, the name would find this member.
    // last_read is overwritten by each reader, so refusals are told before the next one runs.
    last_read = netdaily::hour_data_read(p_.st, area_form, hour_table);
    tell_refused(app(), last_read);
}

void DataWindow::day_data_read(bool area_form) {
    last_read = netdaily::day_data_read(p_.st, area_form, day_table);
    tell_refused(app(), last_read);
}

void DataWindow::juntsuki_data_read(bool area_form) {
    app().mouse_pointer(ui::pointer::Hourglass);
    last_read = netdaily::juntsuki_data_read(p_.st, area_form, juntsuki_table);
    tell_refused(app(), last_read);
}

void DataWindow::station_step(int delta) {
    State& st = p_.st;
    // The upper bound is at least 1 because std::clamp needs low <= high, even with no station
    // chosen. At position 3 of 3 a step of +1 gives 4, comes back to 3 and reads the same station
    // again.
    st.chiten_pos = std::clamp(st.chiten_pos + delta, 1, std::max(1, st.sel_chiten_count));
    hour_data_read(false);
    day_data_read(false);
    juntsuki_data_read(false);
    chiten_grid_make();
    chiten_grid_output();
}

void DataWindow::element_menu(int group) {
    // Indexed by group 1 to 4 without a check; entry 0 only fills the place.
    static const char* const names[] = {"", "降水量(mm)", "上段：風向(16方位)　下段：風速(m/s)",
                                        "上段：気温(℃)　下段：日照時間（時間）", "４要素(積雪を除く)"};
    State& st = p_.st;
    st.yoso_code = st.yoso_group = group;
    st.yoso_name = names[group];
    if (shown_area_) {
        fuken_grid_make();
        fuken_grid_output();
    } else {
        chiten_grid_make();
        chiten_grid_output();
    }
    // Matches the test in mnu_print1_Click, which accepts only a four-element station month.
    bool four_station = group == 4 && !shown_area_;
    lblchuui.visible(four_station);
    mnu_print1.visible(four_station);
}

std::string DataWindow::title_line(std::string_view separator) const {
    return lbltitle2.caption() + std::string(separator) + lbltitle1.caption();
}

// The copy of the grid on show: rows whose first two columns still hold the blank mark (the thin separator
// rows) are left out.
void DataWindow::mnu_clip_out_Click() {
    ui::Grid& g = shown_area_ ? MSFlexGrid2 : MSFlexGrid1;
    // Separator rows are recognised by empty texts in the area grid of group 3 and by a single
    // blank otherwise; with the wrong mark they would get into the copy.
    const std::string mark = shown_area_ && shown_group_ == 3 ? "" : " ";
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.keep_row = [mark](const ui::Grid& grid, int r) {
        // Row 0 is kept whatever it holds, and a grid with fewer than two columns keeps all its
        // rows, as there is no column 1 to test. One differing cell is enough to keep a row.
        return r == 0 || grid.cols() < 2 || grid.text_matrix(r, 0) != mark || grid.text_matrix(r, 1) != mark;
    };
    shared::grid_copy(app(), g, title_line("\t"), o);
}

void DataWindow::mnu_file_out_Click() {
    ui::Grid& g = shown_area_ ? MSFlexGrid2 : MSFlexGrid1;
    // No row filter is passed here, unlike in the copy; the row and column counts are those of the
    // whole grid.
    shared::csv_output(app(), CommonDialog1, g, title_line(","), g.rows(), g.cols());
}

} // namespace netdaily
