#include "apps/tablebook/further_tables/hourly_window.h"

#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace tablebook::further {

namespace ui = platform::ui;

namespace {
constexpr const char* kHead0[] = {"", "気圧現地", "", "", "", "気温", "", "", "", "", "", "", "", "蒸気圧", "", "",
                                  "", "相対湿度", "", "", "", "雲量", "", "", ""};
constexpr const char* kHead1[] = {"",     "３時", "９時", "15時", "21時", "３時", "６時", "９時", "12時",
                                  "15時", "18時", "21時", "24時", "３時", "９時", "15時", "21時", "３時",
                                  "９時", "15時", "21時", "３時", "９時", "15時", "21時"};

// Halves to even, as the toolkit rounds.
int round_even(double v) {
    return static_cast<int>(std::nearbyint(v));
}
} // namespace

HourlyWindow::HourlyWindow(ui::App& app, Tablebook& p) : Form(app, "Form30"), p_(p) {
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        shared::grid_copy(this->app(), MSFlexGrid1, lbltitle.caption() + "\t" + lblchiten.caption(), o);
    };
    mnu_chiten_back.on_click = [this] { step(-1); };
    mnu_chiten_forward.on_click = [this] { step(1); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

void HourlyWindow::design() {
    caption("時別月平均値").move(0, 0, 11745, 8100).window_state(ui::window_state::Maximized).control_box(false);
    lbltitle.move(240, 240, 3495, 615).caption("時別月平均値").back_style(0).fore_color(0x00008000);
    lbltitle.font("ＭＳ Ｐゴシック", 27.75);
    lblchiten.move(240, 840, 10095, 495).back_style(0).fore_color(0x00008000).font("ＭＳ Ｐゴシック", 24);
    MSFlexGrid1.move(240, 1320, 11055, 6000).font_name("ＭＳ Ｐゴシック");
    MSFlexGrid1.back_color_fixed(0x00D0EEFF);
    mnu_copy.caption("コピー(表示データのみ)");
    mnu_clip.caption("クリップボードに貼り付け(タブ区切り)").under(mnu_copy);
    mnu_table30print.caption("印刷");
    mnu_chiten_back.caption("≪前の地点");
    mnu_chiten_forward.caption("次の地点≫");
    mnu_close.caption("閉じる");
}

void HourlyWindow::open(Table30 t) {
    t_ = std::move(t);
    if (loaded())
        unload();
    show();
}

void HourlyWindow::on_load() {
    center_on_screen();
    chiten_pos = 1;
    mnu_chiten_back.enabled(false);
    mnu_chiten_forward.enabled(t_.count > 1);
    grid_make();
    set_station();
    data_output();
}

void HourlyWindow::set_station() {
    auto k = static_cast<std::size_t>(std::clamp(chiten_pos, 0, 6));
    lblchiten.caption(std::to_string(t_.sel_chiten_no[k]) + t_.sel_chiten_name[k]);
}

void HourlyWindow::grid_make() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    g.clear();
    g.rows(15).cols(25).fixed_rows(2).fixed_cols(1);
    GridScale s = grid_scale(app().screen_width());
    g.font_size(s.font);
    double width = app().screen_width() - 600 * s.k, height = app().screen_height() - 3000 * s.k;
    g.width(std::max(0, round_even(width))).height(std::max(0, round_even(height)));
    double u = width / (s.wide ? 14.0 : 8.0), v = height / (s.wide ? 20.0 : 12.0);
    for (int c = 0; c < 25; ++c)
        g.col_width(c, round_even(s.k * u));
    for (int r = 0; r < 15; ++r)
        g.row_height(r, round_even(s.k * v));
    for (int c = 1; c < 25; ++c) {
        g.text_matrix(0, c, kHead0[c]);
        g.text_matrix(1, c, kHead1[c]);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
        g.row(1).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    for (int r = 2; r <= 14; ++r) {
        g.text_matrix(r, 0, r == 14 ? std::string("年") : std::to_string(r - 1) + "月");
        g.row(r).col(0).cell_alignment(ui::grid_align::CenterCenter);
    }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void HourlyWindow::data_output() {
    app().mouse_pointer(ui::pointer::Hourglass);
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    auto p = static_cast<std::size_t>(std::clamp(chiten_pos, 0, 6));
    for (int m = 1; m <= 13; ++m)
        for (int c = 1; c <= 24; ++c) {
            g.text_matrix(m + 1, c, t_.tbl30_data[p][static_cast<std::size_t>(m)][static_cast<std::size_t>(c + 1)]);
            g.row(m + 1).col(c).cell_alignment(ui::grid_align::RightCenter);
        }
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void HourlyWindow::step(int by) {
    chiten_pos = std::clamp(chiten_pos + by, 1, std::max(1, t_.count));
    mnu_chiten_back.enabled(chiten_pos > 1);
    mnu_chiten_forward.enabled(chiten_pos < t_.count);
    set_station();
    data_output();
}

void HourlyWindow::mnu_close_Click() {
    app().mouse_pointer(ui::pointer::Hourglass);
    t_ = Table30{};
    app().mouse_pointer(ui::pointer::Arrow);
    p_.frmedit.table_closed(p_.frmedit.Option4);
    p_.frmedit.map_off();
    unload();
}

} // namespace tablebook::further
