/*
 * Shows and prints the monthly means at fixed hours for the stations held in a Table30. The grid
 * shows one station at a time: chiten_pos names its slot, step moves it, and the label and cells
 * are then written again under unchanged heads. Printing does not depend on chiten_pos and puts
 * all t_.count stations on one sheet. Slots, months and fields count from 1, while grid columns
 * count from 0.
 */
#include "apps/tablebook/further_tables/hourly_window.h"

#include "apps/tablebook/further_tables/station_table.h"

#include "apps/tablebook/monthly_window.h"
#include "apps/tablebook/print_forms.h"
#include "apps/tablebook/program.h"
#include "shared/windows/grid_copy.h"

#include <cmath>
#include <vector>

namespace tablebook::further {

namespace ui = platform::ui;

namespace {
// The two head rows are read side by side: a name stands over the first column of its group, at
// columns 1, 5, 13, 17 and 21. Temperature has eight hours, the other four groups have four each,
// which with the month column makes 25.
constexpr const char* kHead0[] = {"", "気圧現地", "", "",     "",       "気温", "", "", "",
                                  "", "",         "", "",     "蒸気圧", "",     "", "", "相対湿度",
                                  "", "",         "", "雲量", "",       "",     ""};
constexpr const char* kHead1[] = {"",     "３時", "９時", "15時", "21時", "３時", "６時", "９時", "12時",
                                  "15時", "18時", "21時", "24時", "３時", "９時", "15時", "21時", "３時",
                                  "９時", "15時", "21時", "３時", "９時", "15時", "21時"};
} // namespace

HourlyWindow::HourlyWindow(ui::App& app, Tablebook& p) : StationTableForm(app, "Form30"), p_(p) {
    // Written with this-> because the plain name app would find the constructor's parameter, which
    // the lambda does not capture.
    mnu_clip.on_click = [this] { copy_station_table(this->app(), MSFlexGrid1, lbltitle, lblchiten); };
    mnu_chiten_back.on_click = [this] { step(-1); };
    mnu_chiten_forward.on_click = [this] { step(1); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
    mnu_table30print.on_click = [this] { mnu_table30print_Click(); };
}

void HourlyWindow::design() {
    caption("時別月平均値")
        .move(0, 0, 11745, 8100)
        .window_state(ui::window_state::Maximized)
        .control_box(false);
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

void HourlyWindow::on_load() {
    center_on_screen();
    // The position is a member and may still hold the slot of an earlier table, so it is set back
    // to 1 before the label and the cells use it.
    chiten_pos = 1;
    first_station(t_, mnu_chiten_back, mnu_chiten_forward);
    grid_make();
    show_station(lblchiten, t_, chiten_pos);
    data_output();
}

void HourlyWindow::grid_make() {
    make_station_grid(app(), MSFlexGrid1, {25, 14, 8, 11, 10, true},
                      [](int c) { return std::pair(kHead0[c], kHead1[c]); });
}

void HourlyWindow::data_output() {
    // The clamp keeps the index within slots 0 to 6 whatever chiten_pos holds, as it is a public
    // member.
    auto p = static_cast<std::size_t>(std::clamp(chiten_pos, 0, 6));
    // The spelled-out return type hands back a reference into t_; without it each cell's string
    // would be copied. Grid column c shows field c + 1, so column 0 takes field 1.
    put_station_values(app(), MSFlexGrid1, 25, [this, p](int m, int c) -> const std::string& {
        return t_.tbl30_data[p][static_cast<std::size_t>(m)][static_cast<std::size_t>(c + 1)];
    });
}

void HourlyWindow::step(int by) {
    chiten_pos = step_station(t_, chiten_pos, by, mnu_chiten_back, mnu_chiten_forward);
    show_station(lblchiten, t_, chiten_pos);
    data_output();
}

void HourlyWindow::tbl30_kata_print(const shared::print::PrintSurface& pr) {
    const State& st = p_.st;
    Sheet s{pr, st.cm_twips, st.print_left, st.kata_top};
    s.rule(0.3, 0, 18, 0);
    s.rule(0.3, 2, 18, 2);
    s.rule(0.9, 0.8, 18, 0.8);
    for (double x : {0.9, 4.5, 10.0, 12.7, 15.2})
        s.rule(x, 0, x, 2);
    struct Group {
        double left, step;
        int inner;
    };
    // Each group gives its left edge, its column width and the number of inner rules, one fewer
    // than its columns. The first draws at 1.8, 2.7 and 3.6, and a fourth step would reach 4.5,
    // where the next group begins.
    for (Group g : {Group{0.9, 0.9, 3}, Group{4.5, 0.687, 7}, Group{10, 0.675, 3}, Group{12.7, 0.625, 3},
                    Group{15.2, 0.7, 3}})
        for (int k = 1; k <= g.inner; ++k)
            s.rule(g.left + k * g.step, 0.8, g.left + k * g.step, 2);
    s.text(6, -0.9, 10, "       時 別 月 平 均 値");
    s.text(16.7, -0.4, 9, st.sel_year + "年");
    s.text(0.4, 0.7, 7.5, "月");
    s.text(1.4, 0.25, 7.5, "気 圧 （現地） hＰa");
    s.text(5, 0.25, 7.5, "         気    温    ℃");
    s.text(10.3, 0.25, 7.5, "蒸 気 圧   hＰa");
    s.text(13.05, 0.25, 7.5, "相 対 湿 度  ％");
    s.text(15.7, 0.25, 7.5, "  雲   量");
    struct Hours {
        std::vector<std::pair<const char*, double>> hours;
        double unit;
    };
    const Hours groups[] = {
        {{{" 3", 1.2}, {" 9", 2.1}, {"15", 3.0}, {"21", 3.9}}, 4.2},
        {{{" 3", 4.6},
          {" 6", 5.287},
          {" 9", 5.974},
          {"12", 6.661},
          {"15", 7.348},
          {"18", 8.035},
          {"21", 8.722},
          {"24", 9.409}},
         9.709},
        {{{" 3", 10.2}, {" 9", 10.875}, {"15", 11.55}, {"21", 12.225}}, 12.425},
        {{{" 3", 12.9}, {" 9", 13.525}, {"15", 14.15}, {"21", 14.775}}, 14.925},
        {{{" 3", 15.4}, {" 9", 16.1}, {"15", 16.8}, {"21", 17.5}}, 17.7},
    };
    for (const Hours& g : groups) {
        for (const auto& [t, x] : g.hours)
            s.text(x, 1.2, 7.5, t);
        // The unit is printed once per group, after its last hour, smaller and slightly higher
        // than the figures.
        s.text(g.unit, 1.0, 6, "時");
    }
    pr->font_size(7.5);
}

void HourlyWindow::mnu_table30print_Click() {
    print_run(p_, "印刷してよろしいですか？", t_.count < 1, [this](const shared::print::PrintSurface& pr) {
        const State& st = p_.st;
        double x[26] = {0, 0.3, 1, 1.9, 2.8, 3.7, 4.6};
        // Columns 7 to 25 follow from the one before the run: x[7] = 5.29, x[17] = 12.19, x[18] =
        // 12.81, x[21] = 14.67 and x[25] = 17.43. The three loops must keep this order, as each
        // later one starts from the last value of the one before.
        for (int c = 7; c <= 17; ++c)
            x[c] = 4.6 + (c - 6) * 0.69;
        for (int c = 18; c <= 21; ++c)
            x[c] = x[17] + (c - 17) * 0.62;
        for (int c = 22; c <= 25; ++c)
            x[c] = x[21] + (c - 21) * 0.69;
        // Each station gets a band 4 cm high, so the sixth starts 20 cm below print_top. Its last
        // line lies at 15 x 0.21 = 3.15 cm, which leaves room for the next station's name, set 0.2
        // cm above its band.
        const double band = st.cm_twips * 4;
        pr->font_bold(false).font_name("ＭＳ ゴシック").font_size(6.5);
        pr.portrait_a4();
        tbl30_kata_print(pr);
        for (int j = 1; j <= t_.count; ++j) {
            double B = st.print_top + (j - 1) * band;
            int no = t_.sel_chiten_no[static_cast<std::size_t>(j)];
            pr.text_at(st.print_left + st.cm_twips * 0.5, B - st.cm_twips * 0.2, "ＭＳ ゴシック", 8.5,
                       " " + std::to_string(no));
            pr.text_at(st.print_left + st.cm_twips * 1.2, B - st.cm_twips * 0.2, 8.5,
                       st.chiten_names.name(no));
            for (int i = 1; i <= 13; ++i) {
                int r = i <= 6 ? i : i <= 12 ? i + 1 : i + 2;
                pr->font_name("ＭＳ 明朝");
                for (int c = 1; c <= 25; ++c)
                    pr.text_at(st.print_left + st.cm_twips * x[c], B + st.cm_twips * r * 0.21, 6.5,
                               t_.tbl30_data[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]
                                            [static_cast<std::size_t>(c)]);
            }
        }
        return pr.finish();
    });
}

void HourlyWindow::mnu_close_Click() {
    // With the table emptied the count is below 1, the same condition that printing passes to
    // print_run.
    t_ = Table30{};
    close_station_table(*this, p_, p_.frmedit.Option4);
}

} // namespace tablebook::further
