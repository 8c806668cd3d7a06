#include "apps/netnorms/area_tables/area_grid.h"

#include "apps/netnorms/area_tables/area_monthly.h"
#include "shared/environment/environment_file.h"

#include <algorithm>
#include <cmath>

namespace netnorms {

namespace ui = platform::ui;

void design_area_frame(ui::Form& f, const std::string& caption, ui::Color back, ui::Label& title, ui::Grid& g,
                       int grid_top) {
    f.caption(caption).back_color(back);
    f.border_style(ui::border::FixedSingle).control_box(false).min_button(false).max_button(false);
    title.move(240, 120, 11000, 495).fore_color(ui::rgb(0, 128, 0)).back_style(0).font("ＭＳ Ｐゴシック", 24);
    g.move(240, grid_top, 11000, 6000);
}

void put_area_title(ui::Label& title, const State& st, const char* gap) {
    title.font_size(24);
    title.caption(st.yoso_name + " [" + st.area_title + gap + std::to_string(st.yoso_chiten_count) + "地点]");
}

void load_area_table(ui::Form& f, ui::Label& title, const State& st,
                     const std::function<void()>& make_and_read) {
    cover_screen(f);
    f.app().mouse_pointer(ui::pointer::Hourglass);
    make_and_read();
    put_area_title(title, st, "  ");
    f.app().mouse_pointer(ui::pointer::Default);
}

GridScale prepare_area_grid(const ui::Form& w, ui::Grid& g, const State& st, int rows, int cols,
                            int fixed_rows, int height_margin, double wide_cols, double narrow_cols,
                            double narrow_rows) {
    g.redraw(false);
    g.font_name(st.grid_font);
    g.clear();
    g.rows(rows).cols(cols);
    if (fixed_rows > 0)
        g.fixed_rows(fixed_rows);
    g.fixed_cols(1);
    if (auto c = shared::environment_color(st.grid_color))
        g.back_color_fixed(*c);
    g.width(std::max(0, w.width() - 600));
    g.height(std::max(0, w.height() - height_margin));
    const GridScale s = scale_grid(g, w.width(), wide_cols, 29, narrow_cols, narrow_rows);
    for (int r = 0; r < g.rows(); ++r)
        g.row_height(r, static_cast<int>(std::lround(s.factor * s.unit_h)));
    return s;
}

void put_cell(ui::Grid& g, int r, int c, const std::string& t, int align) {
    g.text_matrix(r, c, t);
    g.row(r).col(c).cell_alignment(align);
}

void put_area_heads(ui::Grid& g, const State& st, int head_row, int period_col) {
    put_cell(g, head_row, 0, "地点番号・名", ui::grid_align::CenterCenter);
    put_cell(g, head_row, period_col, "統計期間", ui::grid_align::CenterCenter);
    put_cell(g, head_row, period_col + 1, "資料年数", ui::grid_align::CenterCenter);
    for (int j = 1; j <= st.yoso_chiten_count; ++j)
        put_cell(g, head_row + j, 0, station_cell(st.yoso_chiten_list[static_cast<std::size_t>(j)]),
                 ui::grid_align::LeftCenter);
}

void begin_table_editing(shared::ProgressWindow& w) {
    w.prgbar1.value(0);
    w.prgbar1.max(12);
    w.lblmsg.caption("データを表形式に編集中");
    w.refresh();
}

} // namespace netnorms
