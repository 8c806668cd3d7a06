#include "apps/hazardstats/program.h"

#include "apps/hazardstats/prints.h"
#include "shared/windows/grid_copy.h"

#include <cmath>

namespace hazardstats {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";

struct KindLook {
    ui::Color fixed_colour;
    const char* corner;
    bool left_bottom; // captions and separators left and bottom
    int width_wide, width_narrow, height_wide, height_narrow;
    double unit_wide, unit_narrow;
    int col0_extra, col_extra;
    const char* hint_nation;
    const char* hint_map;
    const char* hint2;
};

const KindLook& look(int kind) {
    static const KindLook looks[3] = {
        {0x00C0E0EE, "異常気象名＼府県", false, 700, 600, 2300, 1900, 9, 6, 1000, -300,
         "府県名か全国合計をクリックすると異常気象名×年の表示に変わります。",
         "府県名か全国合計をクリックすると異常気象名×年の表示に変わります。",
         "異常気象名をクリックすると府県×年の表示に変わります。"},
        {0x00C0EEBC, "気象災害名＼府県", true, 800, 800, 2500, 1900, 11, 7, 1000, -50,
         "府県名か全国合計をクリックすると災害名×年の表示に変わります。",
         "府県名か全国合計をクリックすると災害名×年の表示に変わります。",
         "災害名をクリックすると府県×年の表示に変わります。"},
        {0x00EEE0C0, "被害項目名＼府県", true, 800, 800, 2500, 1900, 9, 6, 1400, -200,
         "府県名か全国合計をクリックすると被害名×年の表示に変わります。",
         "府県名をクリックすると被害名×年の表示に変わります。", "被害名をクリックすると府県×年の表示に変わります。"},
    };
    return looks[std::clamp(kind, 1, 3) - 1];
}

int round_twips(double v) {
    return static_cast<int>(std::lround(v));
}
} // namespace

SummaryWindow::SummaryWindow(ui::App& app, Hazardstats& p) : Form(app, "Form2"), p_(p) {
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        shared::grid_copy(this->app(), MSFlexGrid1, lblyyyy.caption(), o);
    };
    mnu_print.on_click = [this] { print(); };
    mnu_style1.on_click = [this] { set_style(0); };
    mnu_style2.on_click = [this] { set_style(1); };
    mnu_style3.on_click = [this] { set_style(2); };
    for (int m = 1; m <= 13; ++m)
        month_item(m).on_click = [this, m] { set_month(m); };
    MSFlexGrid1.on_click = [this] { MSFlexGrid1_Click(); };
    mnu_close.on_click = [this] { mnu_close_Click(); };
}

ui::Menu& SummaryWindow::month_item(int month) {
    ui::Menu* items[13] = {&mnu_jan, &mnu_feb, &mnu_mar, &mnu_apr, &mnu_may, &mnu_jun, &mnu_jul,
                           &mnu_aug, &mnu_sep, &mnu_oct, &mnu_nov, &mnu_dec, &mnu_nen};
    return *items[std::clamp(month, 1, 13) - 1];
}

void SummaryWindow::design() {
    caption("MSＧＲＩＤ表示").move(0, 0, 12000, 8500).back_color(0x00C0C0C0).control_box(false);
    window_state(ui::window_state::Maximized);
    lblyyyy.move(360, 240, 11415, 495).fore_color(0x00FFFFFF).back_color(0x00000000).border_style(1);
    lblyyyy.font(kPGothic, 20.25).alignment(ui::align::Center);
    lblbiko.move(2520, 840, 6135, 375).font(kPGothic, 9.75).back_style(0);
    lblbiko.caption("府県名か全国合計をクリックすると異常気象名×年の表示に変わります。");
    lblbiko2.move(240, 1800, 255, 5415).font(kPGothic, 9.75).back_style(0).word_wrap(true);
    lblbiko2.caption("異常気象名をクリックすると府県×年の表示に変わります。");
    lblchui.move(9000, 840, 2775, 255).caption("注：▲は現在使用されていない項目").fore_color(0x000000FF);
    lblchui.back_style(0).visible(false);
    Line1.line(2280, 960, 2520, 960).border_width(2);
    Line2.line(2280, 960, 2280, 1080).border_width(2);
    Line3.line(360, 1560, 360, 1800).border_width(2);
    Line4.line(360, 1560, 480, 1560).border_width(2);
    MSFlexGrid1.move(480, 1080, 11000, 6800).font(kPGothic, 11);
    mnu_copy.caption("コピー");
    mnu_clip.caption("全体をクリップボードに貼りつけ（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_style.caption("表示形式変更");
    mnu_style1.caption("０は０で表示").under(mnu_style);
    mnu_style2.caption("０を－で表示").under(mnu_style);
    mnu_style3.caption("０を空欄で表示").under(mnu_style);
    mnu_month.caption("月の変更");
    const char* captions[13] = {"１月", "２月", "３月", "４月", "５月", "６月", "７月",
                                "８月", "９月", "10月", "11月", "12月", "年間"};
    for (int m = 1; m <= 13; ++m) {
        if (m > 1)
            mnu_bar.add(m - 1).caption("-").under(mnu_month);
        month_item(m).caption(captions[m - 1]).under(mnu_month);
    }
    mnu_close.caption("閉じる（戻る）");
}

void SummaryWindow::on_load() {
    State& st = p_.st;
    const KindLook& k = look(st.hazard_kind);
    const KindLayout& l = kind_layout(st.hazard_kind);
    ui::Grid& g = MSFlexGrid1;
    center_on_screen();
    g.visible(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&lblbiko), static_cast<ui::Control*>(&lblbiko2),
                           static_cast<ui::Control*>(&Line1), static_cast<ui::Control*>(&Line2),
                           static_cast<ui::Control*>(&Line3), static_cast<ui::Control*>(&Line4)})
        c->visible(false);
    g.redraw(false);

    // The style in force carries its check mark into every new window.
    mnu_style1.checked(st.zero_style == 0);
    mnu_style2.checked(st.zero_style == 1);
    mnu_style3.checked(st.zero_style == 2);
    for (int m = 1; m <= 13; ++m)
        month_item(m).checked(m == 13);

    g.back_color_fixed(k.fixed_colour);
    lblbiko.caption(st.nation_mode ? k.hint_nation : k.hint_map);
    lblbiko2.caption(k.hint2);
    int areas = 0;
    for (int a = kFirstArea; a <= kLastArea; ++a)
        areas += st.area_selected[a] ? 1 : 0;
    // The map case takes its columns from the areas it heads, so the two can never disagree.
    col_count_ = st.nation_mode ? 64 : std::min(areas, kMaxChosenAreas) + 1;
    g.clear();
    g.rows(l.rows).cols(col_count_);
    g.fixed_rows(1).fixed_cols(1);
    // Sized by the window the grid stands in, so that it stays whole on any screen.
    const int w = width(), h = height();
    const bool wide = w > 14000;
    const double f = wide ? 1.0 : 0.75;
    g.font_size(wide ? 11 : 10.5);
    const int gw = w - (wide ? k.width_wide : k.width_narrow), gh = h - (wide ? k.height_wide : k.height_narrow);
    g.width(gw).height(gh);
    const double u = gw / (wide ? k.unit_wide : k.unit_narrow);
    g.col_width(0, round_twips(f * u + k.col0_extra));
    for (int c = 1; c < col_count_; ++c)
        g.col_width(c, round_twips(f * u + k.col_extra));
    const int rh = round_twips(f * (gh / (wide ? 25.0 : 16.0)) - 100);
    for (int r = 0; r < l.rows; ++r)
        g.row_height(r, rh);

    g.text_matrix(0, 0, k.corner);
    int c = 0;
    for (int a = kFirstArea; a <= kLastArea && c + 1 < (st.nation_mode ? 63 : col_count_); ++a)
        if (st.area_selected[a]) {
            g.text_matrix(0, ++c, st.area_name[a]);
            g.row(0).col(c).cell_alignment(ui::grid_align::LeftBottom);
        }
    if (st.nation_mode) {
        g.text_matrix(0, col_count_ - 1, "全国合計");
        g.row(0).col(col_count_ - 1).cell_alignment(ui::grid_align::LeftBottom);
    }
    plan_ = row_plan(st.hazard_kind, st.item_used);
    for (int r : plan_.separator_rows)
        for (int cc = 0; cc < col_count_; ++cc) {
            g.text_matrix(r, cc, l.separator_text);
            if (k.left_bottom)
                g.row(r).col(cc).cell_alignment(ui::grid_align::LeftBottom);
        }
    for (int code : plan_.codes) {
        const auto i = static_cast<std::size_t>(code);
        const int r = plan_.row_of[i];
        g.text_matrix(r, 0, st.hazard_kind == 3 ? st.item_name[i] + "（" + st.item_unit[i] + "）" : st.item_name[i]);
        if (k.left_bottom)
            g.row(r).col(0).cell_alignment(ui::grid_align::LeftBottom);
    }
    for (int cc = 1; cc < col_count_; ++cc)
        g.col_alignment(cc, ui::grid_align::RightCenter);
    st.sel_month = 13;
    grid_hyoji();
    g.redraw(true);
}

void SummaryWindow::grid_hyoji() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    app().mouse_pointer(ui::pointer::Hourglass);
    g.visible(true);
    for (ui::Control* c : {static_cast<ui::Control*>(&lblbiko), static_cast<ui::Control*>(&lblbiko2),
                           static_cast<ui::Control*>(&Line1), static_cast<ui::Control*>(&Line2),
                           static_cast<ui::Control*>(&Line3), static_cast<ui::Control*>(&Line4)})
        c->visible(true);
    lblchui.visible(true);
    g.redraw(false);
    const int m0 = st.sel_month == 13 ? 1 : st.sel_month, m1 = st.sel_month == 13 ? 12 : st.sel_month;
    std::string title = table_heading(st.hazard_kind, st.sel_month);
    if (st.sel_start_year == st.sel_end_year)
        title += "（" + std::to_string(st.sel_start_year) + "年）";
    else
        title += "（" + std::to_string(st.sel_start_year) + "年～ " + std::to_string(st.sel_end_year) + "年の合計）";
    const bool kind3 = st.hazard_kind == 3;
    int c = 0;
    const int last_area_col = st.nation_mode ? 62 : col_count_ - 1;
    for (int a = kFirstArea; a <= kLastArea && c < last_area_col; ++a) {
        if (!st.area_selected[a])
            continue;
        ++c;
        for (int code : plan_.codes) {
            const auto i = static_cast<std::size_t>(code);
            st.area_sums[a][i] = st.hazard_counts->sum(a, code, st.sel_start_year, st.sel_end_year, m0, m1);
            g.text_matrix(plan_.row_of[i], c, value_text(st.area_sums[a][i], kind3, st.zero_style));
        }
    }
    if (st.nation_mode) {
        for (int code : plan_.codes) {
            const auto i = static_cast<std::size_t>(code);
            std::int64_t s = 0;
            for (int a = kFirstArea; a <= kLastArea; ++a)
                s += st.area_selected[a] ? st.area_sums[a][i] : 0;
            st.nation_sums[i] = s;
            g.text_matrix(plan_.row_of[i], col_count_ - 1, value_text(s, true, st.zero_style));
        }
    }
    lblyyyy.caption(title).visible(true);
    g.redraw(true);
    app().mouse_pointer(ui::pointer::Arrow);
}

void SummaryWindow::set_style(int style) {
    p_.st.zero_style = style;
    mnu_style1.checked(style == 0);
    mnu_style2.checked(style == 1);
    mnu_style3.checked(style == 2);
    grid_hyoji();
}

void SummaryWindow::set_month(int month) {
    for (int m = 1; m <= 13; ++m)
        month_item(m).checked(m == month);
    p_.st.sel_month = month;
    grid_hyoji();
}

void SummaryWindow::MSFlexGrid1_Click() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    const int r = g.mouse_row(), c = g.mouse_col();
    st.click_area = 0;
    st.click_item = st.hazard_kind == 2 ? -1 : 0;
    if (r == 0) {
        if (st.nation_mode && c == 63) {
            st.click_area = kNationColumn;
        } else if (c > 0) {
            int k = 0;
            for (int a = kFirstArea; a <= kLastArea; ++a)
                if (st.area_selected[a] && ++k == c) {
                    st.click_area = a;
                    break;
                }
        }
        if (st.click_area != 0) {
            p_.Form8.show();
            return;
        }
    }
    if (c != 0)
        return;
    const int item = band_item(st.hazard_kind, r, st.item_used);
    if (item == kOutsideBands) {
        app().msgbox("クリックする場所が違います");
        return;
    }
    if (item == kNoItem)
        return;
    st.click_item = item;
    p_.Form9.show();
}

void SummaryWindow::print() {
    State& st = p_.st;
    const bool nation = st.nation_mode == 1;
    std::string title = table_heading(st.hazard_kind, st.sel_month) + "（";
    if (st.sel_start_year == st.sel_end_year)
        title += std::to_string(st.sel_start_year) + "年）";
    else
        title += std::to_string(st.sel_start_year) + "年～" + std::to_string(st.sel_end_year) + "年の合計）";
    app().mouse_pointer(ui::pointer::Arrow);
    print_run(app(), MSFlexGrid1,
              std::string("Ａ４ヨコ用紙 ") + (nation ? "５" : "１") + "枚 に印刷します。印刷してよろしいですか？",
              [&](const shared::print::PrintSurface& pr) {
                  draw_summary(pr, MSFlexGrid1, st.hazard_kind, title, nation);
                  return static_cast<int>(summary_sheets(nation, MSFlexGrid1.cols()).size());
              },
              "枚を出力しました");
}

void SummaryWindow::mnu_close_Click() {
    State& st = p_.st;
    app().mouse_pointer(ui::pointer::Hourglass);
    p_.Form6.show();
    p_.Form6.refresh();
    st.item_used.fill(0);
    // Every cell of every area, month 0 and every year included: nothing carries into the next run.
    for (int a = kFirstArea; a <= kLastArea; ++a) {
        p_.Form6.prgbar1.value(std::min(a - kFirstArea + 1, p_.Form6.prgbar1.max()));
        st.hazard_counts->clear_area(a);
    }
    for (auto& row : st.area_sums)
        row.fill(0);
    st.nation_sums.fill(0);
    p_.FrmEdit.cmdstart.enabled(true);
    app().mouse_pointer(ui::pointer::Arrow);
    p_.Form6.unload();
    unload();
}

} // namespace hazardstats
