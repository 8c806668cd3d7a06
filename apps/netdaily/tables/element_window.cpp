/*
 * Runs the element-table window: its load picks the stations, lays out the grid and fills it one
 * station at a time. The display kind chooses between the element table in MSFlexGrid1 and the
 * monthly summary in MSFlexGrid3. For each station read_pos and chiten_block are set first, then
 * the daily and the 10-day/monthly files are read into tables that the next station overwrites,
 * and then the grid output uses them. The kind and element on show are kept apart from the shared
 * state. Closing also closes the print window, and an element change is an unload followed by a
 * new show.
 */
#include "apps/netdaily/tables/element_window.h"

#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/grid_layout.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/windows/grid_copy.h"
#include "shared/network/files.h"

#include <cmath>

namespace netdaily {

namespace ui = platform::ui;

void ElementWindow::design() {
    caption("表示").move(0, 0, 11595, 8040).back_color(0x00C0C0C0);
    window_state(ui::window_state::Maximized);
    MSFlexGrid3.move(240, 600, 11415, 7215).font("ＭＳ Ｐゴシック", 9.75);
    MSFlexGrid1.move(360, 1080, 10575, 6735).font("ＭＳ Ｐゴシック", 9.75);
    lblyoso.move(360, 600, 6735, 495).back_style(0).fore_color(0).font("ＭＳ Ｐゴシック", 18);
    lbltitle1.move(9600, 120, 1935, 495).back_style(0).fore_color(0).font("ＭＳ Ｐゴシック", 18);
    lbltitle2.move(360, 120, 9135, 495).back_style(0).fore_color(0).font("ＭＳ Ｐゴシック", 18);
    mnu_copy.caption("コピー");
    mnu_file.caption("ファイルに出力").under(mnu_copy).visible(false).enabled(false);
    mnu_dummy.caption("-").under(mnu_copy).visible(false);
    mnu_clip.caption("クリップﾎﾞｰﾄﾞにコピー（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_yososelect.caption("要素変更");
    mnu_prec.caption("降水量").under(mnu_yososelect);
    mnu_dummy1.caption("-").under(mnu_yososelect);
    mnu_wind.caption("風向風速").under(mnu_yososelect);
    mnu_dummy2.caption("-").under(mnu_yososelect);
    mnu_temp.caption("気温").under(mnu_yososelect);
    mnu_dummy3.caption("-").under(mnu_yososelect);
    mnu_sunshine.caption("日照時間").under(mnu_yososelect);
    mnu_close.caption("閉じる");
}

ElementWindow::ElementWindow(ui::App& app, Netdaily& p) : Form(app, "Form6"), p_(p) {
    mnu_clip.on_click = [this] { mnu_clip_Click(); };
    mnu_print.on_click = [this] {
        // shown_kind_ is 0 until a load has set it, so printing is refused before there is a
        // table.
        if (shown_kind_ < 1 || shown_kind_ > 3) {
            this->app().msgbox(kPrintNotReady, ui::mb::Information);
            return;
        }
        // An open print window is unloaded first, so that showing it loads it afresh for the
        // present table.
        if (p_.Form9.loaded())
            p_.Form9.unload();
        p_.Form9.show();
    };
    mnu_prec.on_click = [this] { element_menu(1); };
    mnu_wind.on_click = [this] { element_menu(2); };
    mnu_temp.on_click = [this] { element_menu(3); };
    mnu_sunshine.on_click = [this] { element_menu(4); };
    mnu_close.on_click = [this] { unload(); };
}

// The stations of the area that observe an element, by the kind at the end of their entry.
bool observes(const std::string& entry, int yoso_code) {
    // The kind is compared by its exact length: "(４要素)" has five characters and "(気温・日照)" seven.
    std::string five = platform::text::right(entry, 5), seven = platform::text::right(entry, 7);
    bool temp_sun = seven == "(気温・日照)";
    switch (yoso_code) {
    // Every kind but the temperature and sunshine station counts as measuring precipitation, also
    // an entry with none of the known endings.
    case 1:
        return !temp_sun;
    case 2:
        return five == "(４要素)" || five == "(３要素)" || five == "(２要素)";
    case 3:
        return five == "(４要素)" || five == "(３要素)" || temp_sun;
    case 4:
        return five == "(４要素)" || temp_sun;
    // Snow and other codes are not filtered.
    default:
        return true;
    }
}

void ElementWindow::on_load() {
    State& st = p_.st;
    // Fixed here because the shared state can change while the window stays open; printing and
    // copying look at this value.
    shown_kind_ = st.display_kind;
    shown_code_ = st.yoso_code;
    const int n = std::min(st.chiten_count, kMaxSelected);
    // The station lists count from 1, and entries left from a longer earlier selection must not
    // survive.
    for (std::size_t i = 1; i <= kMaxSelected; ++i)
        st.print_chiten_list[i].clear();
    stations_read = 0;
    chiten_block = read_pos = 0;
    ReadReport total;
    // Both reads of one station. A station counts as read by its daily file alone, and its report
    // is added to the total before the next station replaces last_read.
    auto read_station = [&] {
        fuken_day_read();
        if (last_read.files_missing == 0 && last_read.heads_rejected == 0)
            ++stations_read;
        juntsuki_data_read();
        total.add(last_read);
    };
    if (st.display_kind == 3) {
        mnu_yososelect.enabled(false);
        MSFlexGrid1.visible(false);
        MSFlexGrid3.visible(true);
        // The monthly summary compares with the normals, read first for the whole area.
        bool snow = st.yoso_code == 5;
        p_.Form11.begin(snow ? "zazi（積雪）平年値(1979-2000)を読み込み中" : "zazi平年値(1979-2000)を読み込み中",
                        999, shared::ProgressWindow::Work::reading);
        if (snow)
            snow_kijunchi_read();
        else
            kijunchi_read();
        // The summary takes the chosen stations unfiltered, so position and block number are the
        // same in its loop.
        st.print_chiten_count = n;
        for (int s = 1; s <= n; ++s)
            st.print_chiten_list[static_cast<std::size_t>(s)] = st.sel_chiten_list[static_cast<std::size_t>(s)];
        if (snow)
            snowsyukei_grid_make();
        else
            syukei_grid_make();
        for (int s = 1; s <= n; ++s) {
            read_pos = s;
            chiten_block = s;
            read_station();
            if (snow)
                snowsyukei_grid_output();
            else
                syukei_grid_output();
        }
    } else if (st.display_kind == 1 || st.display_kind == 2) {
        MSFlexGrid1.visible(true);
        MSFlexGrid3.visible(false);
        mnu_yososelect.enabled(st.snow_mode != 1);
        app().mouse_pointer(ui::pointer::Hourglass);
        int k = 0;
        // Packs the observing stations together: if the second of three does not observe the
        // element, the first and third become entries 1 and 2.
        for (int s = 1; s <= n; ++s)
            if (observes(st.sel_chiten_list[static_cast<std::size_t>(s)], st.yoso_code))
                st.print_chiten_list[static_cast<std::size_t>(++k)] = st.sel_chiten_list[static_cast<std::size_t>(s)];
        // grid_make sizes the grid from this count, so it has to be stored first.
        st.print_chiten_count = k;
        grid_make();
        // Uses the same test as the packing loop, so the blocks follow the order of
        // print_chiten_list. With the second of three stations skipped, read_pos goes 1, 3 while
        // chiten_block goes 1, 2.
        for (int s = 1; s <= n; ++s) {
            if (!observes(st.sel_chiten_list[static_cast<std::size_t>(s)], st.yoso_code))
                continue;
            read_pos = s;
            ++chiten_block;
            read_station();
            yoso_data_output();
        }
    }
    // From here last_read covers all the stations of the load, no longer just the last one.
    last_read = total;
    app().mouse_pointer(ui::pointer::Arrow);
    if (p_.Form11.loaded())
        p_.Form11.unload();
    tell_refused(app(), last_read);
}

void ElementWindow::element_menu(int code) {
    // The flag must be up during the unload, or on_unload would report the table as closed. The
    // new code is set between unload and show so that the load sees it.
    reloading_ = true;
    unload();
    reloading_ = false;
    p_.st.yoso_code = code;
    show();
}

// The copy of the table on show, separator columns and thin rows left out.
void ElementWindow::mnu_clip_Click() {
    if (shown_kind_ == 3) {
        // The summary: every column, the rows with a caption.
        shared::GridCopyOptions o;
        o.separator = "\t";
        // Some summary rows have their caption only in the second column, so both are looked at
        // before a row is dropped.
        o.keep_row = [](const ui::Grid& g, int r) {
            return !g.text_matrix(r, 0).empty() || !g.text_matrix(r, 1).empty();
        };
        shared::grid_copy(app(), MSFlexGrid3, lbltitle1.caption() + "\t" + lbltitle2.caption(), o);
        return;
    }
    if (shown_kind_ != 1 && shown_kind_ != 2) {
        app().msgbox("コピーする表がありません。", ui::mb::Exclamation);
        return;
    }
    const int a = element_block_width(p_.st.yoso_code);
    shared::GridCopyOptions o;
    o.separator = "\t";
    o.keep_row = [](const ui::Grid& g, int r) { return !g.text_matrix(r, 0).empty(); };
    // Column 0 holds the days and is named apart because 0 % a is 0 as well. With a = 3, columns
    // 0, 1, 2, 4 and 5 are kept and 3 and 6 left out.
    o.keep_col = [a](const ui::Grid&, int c) { return c == 0 || c % a != 0; };
    shared::grid_copy(app(), MSFlexGrid1, lbltitle1.caption(), o);
}

void ElementWindow::on_resize() {
    // A minimized window has no useful client size to fit the grids to.
    if (window_state() == ui::window_state::Minimized)
        return;
    made1_.fit(MSFlexGrid1, scale_width(), scale_height());
    made3_.fit(MSFlexGrid3, scale_width(), scale_height());
}

// The close box closes as "閉じる" does; an element change only reloads the window.
void ElementWindow::on_unload(bool& cancel) {
    (void)cancel;
    // The print window lists this table's stations: it goes with it, also on an element change.
    if (p_.Form9.loaded())
        p_.Form9.unload();
    if (!reloading_)
        p_.FrmEdit.table_closed(false);
}

void ElementWindow::fuken_day_read() {
    // The namespace is needed: a bare name would find this member, not the reader. The report
    // replaces last_read, so this read comes before juntsuki_data_read, which adds to it.
    last_read = netdaily::fuken_day_read(p_.st, read_pos, element_day_table);
}

void ElementWindow::juntsuki_data_read() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ReadReport r = element_juntsuki_read(p_.st, read_pos, element_juntsuki_table);
    // Only skipped lines and the two file lists are merged. The counts of missing files and
    // rejected heads remain those of the daily file, on which stations_read depends.
    last_read.lines_skipped += r.lines_skipped;
    last_read.too_large.insert(last_read.too_large.end(), r.too_large.begin(), r.too_large.end());
    last_read.unreadable.insert(last_read.unreadable.end(), r.unreadable.begin(), r.unreadable.end());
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
    // This one and saita_hukou return a read report, which replaces last_read; the statistics that
    // take only the day table leave it alone.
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
    // The month is the last two digits: 202307 % 100 is 7.
    int month = static_cast<int>(std::lround(platform::text::val(p.st.sel_yyyymm))) % 100;
    // The progress window is tested again at every step, so the reading goes on if it is no longer
    // there.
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
