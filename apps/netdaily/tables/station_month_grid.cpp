// The station-month grid of the data window: its layout by element group, and its fill with the cells that
// station_month_table.cpp assembles from the station's hourly, daily and 10-day/monthly tables.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/data_window.h"
#include "apps/netdaily/tables/station_month_table.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace netdaily {

namespace ui = platform::ui;
namespace text = platform::text;

void DataWindow::chiten_grid_make() {
    const State& st = p_.st;
    GridShape s = station_month_shape(st.yoso_code, st.month_days, p_.MDIForm1.width(), p_.MDIForm1.height(),
                                     scale_width() - MSFlexGrid1.left(), scale_height() - MSFlexGrid1.top());
    ui::Grid& g = MSFlexGrid1;
    made1_.apply(g, s);
    g.clear();
    g.redraw(false);
    g.text_matrix(0, 0, "日付");
    put(g, 0, 1, "要素＼時刻", false);
    g.cell_alignment(kLeftCenter);
    int c = 26;
    for (const char* h : summary_headers(st.yoso_code, true))
        put(g, 0, c++, h, false);
    g.redraw(true);
    lblnokori.caption("（表示地点" + std::to_string(st.chiten_pos) + "番目／選択地点数" +
                      std::to_string(st.sel_chiten_count) + "）");
}

void DataWindow::chiten_grid_output() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    MSFlexGrid1.visible(true);
    MSFlexGrid2.visible(false);
    mnu_hi_sentaku.enabled(false);
    shown_area_ = false;
    const bool valid = st.chiten_pos >= 1 && st.chiten_pos <= kMaxSelected;
    const std::string entry = valid ? st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)] : "";

    // Whether the station's kind observes the group asked for.
    if (st.snow_mode != 1)
        mnu_yososelect.enabled(true);
    std::size_t open = text::instr(text::left(entry, 20), "(");
    std::string kind = open > 0 ? text::mid(entry, open, 4) : "";
    bool rain_only = kind == "(雨のみ", two = kind == "(２要素";
    int asked = st.yoso_group;
    if (rain_only && (asked == 1 || asked == 4)) {
        mnu_yososelect.enabled(false);
        MSFlexGrid1.visible(true);
        st.yoso_code = 1;
        st.yoso_name = "降水量";
    } else if (rain_only && (asked == 2 || asked == 3)) {
        mnu_yososelect.enabled(false);
        MSFlexGrid1.visible(false);
    } else if (two && (asked == 1 || asked == 2 || asked == 4)) {
        st.yoso_code = asked;
        MSFlexGrid1.visible(true);
    } else if (two && asked == 3) {
        mnu_yososelect.enabled(true);
        MSFlexGrid1.visible(false);
    } else if (!rain_only && !two) {
        st.yoso_code = asked;
        MSFlexGrid1.visible(true);
        mnu_yososelect.enabled(st.yoso_code != 5 && st.snow_mode != 1);
    }
    shown_group_ = st.yoso_code;

    chiten_grid_make();
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    for (int h = 1; h <= 24; ++h)
        put(g, 0, h + 1, hour_heading(h), true);
    lbltitle1.caption(text::left(st.sel_yyyymm, 4) + "年" +
                      std::to_string(static_cast<int>(text::val(text::mid(st.sel_yyyymm, 5, 2)))) + "月");
    lbltitle2.caption(entry + "（" + st.area_title + "）  ");

    const int code = st.yoso_code;
    if (code >= 1 && code <= 5) {
        for (int r = 1; r < g.rows(); ++r) {
            g.text_matrix(r, 0, " ");
            g.text_matrix(r, 1, " ");
        }
        station_month_cells(code, st.month_days, st.wind_direction_name, hour_table, day_table, juntsuki_table,
                            [&g](int r, int c, std::string text, bool aligned) {
                                put(g, r, c, std::move(text), aligned);
                            });
    }
    if (st.sel_chiten_count <= 1) {
        mnu_chitenup.enabled(false);
        mnu_chitendown.enabled(false);
    } else {
        mnu_chitenup.enabled(st.chiten_pos < st.sel_chiten_count);
        mnu_chitendown.enabled(st.chiten_pos > 1);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

} // namespace netdaily
