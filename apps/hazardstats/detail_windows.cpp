#include "apps/hazardstats/program.h"
#include "apps/hazardstats/prints.h"

#include "shared/windows/grid_copy.h"

#include <algorithm>
#include <cmath>

namespace hazardstats {

namespace ui = platform::ui;

namespace {
constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
constexpr const char* kSeparator = "---------------------";
constexpr const char* kTotal = "合　　計";

int round_twips(double v) {
    return static_cast<int>(std::lround(v));
}

bool unused_item(int kind, int code) {
    switch (kind) {
    case 1: return code == 23 || code == 35;
    case 2: return code == 25 || code == 90 || code == 91;
    default: return code == 22 || code == 25 || code == 32 || code == 45;
    }
}

const char* unused_note(int kind) {
    return kind == 1 ? "この異常気象名は現在使用されていません"
           : kind == 2 ? "この気象災害名は現在使用されていません"
                       : "この被害項目名は現在使用されていません";
}
} // namespace

void print_run(ui::App& app, ui::Grid& grid, const std::string& question,
               const std::function<int(const shared::print::PrintSurface&)>& draw, const std::string& done_tail) {
    if (app.msgbox(question, ui::mb::OKCancel | ui::mb::Question, "印刷") != ui::mb::IDOK) {
        app.mouse_pointer(ui::pointer::Arrow);
        return;
    }
    const bool redraw = grid.redraw();
    grid.redraw(false);
    app.mouse_pointer(ui::pointer::Hourglass);
    auto pr = shared::print::PrintSurface::printer(app);
    printer_setup(pr);
    const int sheets = draw(pr);
    const bool sent = pr.finish();
    grid.redraw(redraw);
    app.mouse_pointer(ui::pointer::Default);
    shared::print::report_finished(app, pr, sent, "帳票" + std::to_string(sheets) + done_tail);
}

DetailWindow::DetailWindow(ui::App& app, Hazardstats& p, const std::string& name) : Form(app, name), p_(p) {
    mnu_clip.on_click = [this] {
        shared::GridCopyOptions o;
        o.separator = "\t";
        shared::grid_copy(this->app(), MSFlexGrid1, lblyyyy.caption(), o);
    };
    mnu_print.on_click = [this] { print(); };
    mnu_close.on_click = [this] { unload(); };
}

void DetailWindow::design_common(const std::string& cap) {
    caption(cap).move(0, 0, 12000, 8500).back_color(0x00C0C0C0).control_box(false);
    window_state(ui::window_state::Maximized);
    lblyyyy.move(240, 120, 10095, 495).fore_color(0x00FFFFFF).back_color(0x00000000).border_style(1);
    lblyyyy.font(kPGothic, 20.25).alignment(ui::align::Center);
    lblmsg.move(240, 720, 6015, 255).fore_color(0x000000C0).back_style(0).font(kPGothic, 11.25);
    lblchui.move(6480, 720, 3735, 255).fore_color(0x000000C0).back_style(0).font(kPGothic, 11.25).visible(false);
    MSFlexGrid1.move(240, 960, 11000, 6800).font(kPGothic, 11);
    mnu_copy.caption("コピー");
    mnu_clip.caption("全体をクリップボードに貼りつけ（タブ区切り）").under(mnu_copy);
    mnu_print.caption("印刷");
    mnu_close.caption("閉じる（戻る）");
}

void DetailWindow::size_grid(int rows, int cols, int col0_extra, int col_extra) {
    ui::Grid& g = MSFlexGrid1;
    // Sized by the maximised window, so that the grid stays whole on any screen.
    const int w = width(), h = height();
    const bool wide = w > 14000;
    const double f = wide ? 1.0 : 0.75;
    g.clear();
    g.rows(rows).cols(cols).fixed_rows(1).fixed_cols(1);
    g.font_size(wide ? 11 : 10.5);
    const int gw = w - (wide ? 700 : 600), gh = h - (wide ? 2300 : 1850);
    g.width(gw).height(gh);
    const double uw = gw / (wide ? 9.0 : 6.0), uh = gh / (wide ? 25.0 : 16.0);
    g.col_width(0, round_twips(f * uw + col0_extra));
    for (int c = 1; c < cols; ++c)
        g.col_width(c, round_twips(f * uw + col_extra));
    for (int r = 0; r < rows; ++r)
        g.row_height(r, round_twips(f * uh - 100));
    g.fixed_alignment(0, ui::grid_align::CenterCenter);
    for (int c = 1; c < cols; ++c)
        g.col_alignment(c, ui::grid_align::RightCenter);
}

void DetailWindow::begin_fill() {
    center_on_screen();
    MSFlexGrid1.visible(true);
    app().mouse_pointer(ui::pointer::Hourglass);
    MSFlexGrid1.redraw(false);
}

void DetailWindow::end_fill() {
    MSFlexGrid1.redraw(true);
    app().mouse_pointer(ui::pointer::Default);
    lblyyyy.visible(true);
    lblmsg.visible(true);
}

void DetailWindow::year_heads(int years, int cols) {
    ui::Grid& g = MSFlexGrid1;
    for (int y = 0; y < years; ++y)
        g.text_matrix(y + 1, 0, std::to_string(p_.st.sel_start_year + y) + "年");
    for (int c = 0; c < cols; ++c)
        g.text_matrix(years + 1, c, kSeparator);
    g.text_matrix(years + 2, 0, kTotal);
}

bool DetailWindow::printable_period(int years, const std::string& refusal) {
    if (years <= 35)
        return true;
    app().msgbox(refusal);
    return false;
}

void DetailWindow::print_plan(const DetailPlan& plan, const std::string& question) {
    print_run(
        app(), MSFlexGrid1, question,
        [&](const shared::print::PrintSurface& pr) {
            draw_detail(pr, MSFlexGrid1, plan);
            return static_cast<int>(plan.sheets.size());
        },
        "枚をプリンターに出力しました");
}

YearItemWindow::YearItemWindow(ui::App& app, Hazardstats& p) : DetailWindow(app, p, "Form8") {}

void YearItemWindow::design() {
    design_common("年別・災害別表示(form8)");
    // The longer text of this window takes a wider label.
    lblmsg.move(240, 720, 8055, 255).caption("月を変更する場合は、前の画面に戻って、「月の選択」で設定してください。");
    lblchui.move(8400, 720, 3735, 255);
}

void YearItemWindow::on_load() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    begin_fill();
    const int kind = st.hazard_kind;
    const int years = st.sel_end_year - st.sel_start_year + 1;
    const int cols = kind_layout(kind).year_table_items + 1;
    size_grid(years + 3, cols, 300, 0);
    if (kind == 3) {
        const double f = width() > 14000 ? 1.0 : 0.75;
        const int gh = height() - (width() > 14000 ? 2300 : 1850);
        g.row_height(0, round_twips(2 * f * gh / (width() > 14000 ? 25.0 : 16.0)));
    }
    static const char* corners[3] = {"西暦＼異常気象名", "西暦＼気象災害名", "西暦＼被害項目名"};
    g.text_matrix(0, 0, corners[std::clamp(kind, 1, 3) - 1]);
    for (int c = 1; c < cols; ++c)
        g.fixed_alignment(c, ui::grid_align::CenterCenter);
    year_heads(years, cols);
    const int m0 = st.sel_month == 13 ? 1 : st.sel_month, m1 = st.sel_month == 13 ? 12 : st.sel_month;
    lblyyyy.caption(table_heading(kind, st.sel_month) +
                    (st.click_area == kNationColumn ? std::string("（合計）")
                                                    : "（" + st.area_name[std::clamp(st.click_area, 0, kLastArea)] + "）"));
    int c = 0;
    for (int code = 0; code < kCodes && c + 1 < cols; ++code) {
        const auto i = static_cast<std::size_t>(code);
        if (!st.item_used[i])
            continue;
        ++c;
        g.text_matrix(0, c, kind == 3 ? st.item_name[i] + "(" + st.item_unit[i] + ")" : st.item_name[i]);
        std::int64_t total = 0;
        for (int y = 0; y < years; ++y) {
            const int year = st.sel_start_year + y;
            std::int64_t s = 0;
            if (st.click_area == kNationColumn) {
                for (int a = kFirstArea; a <= kLastArea; ++a)
                    if (st.area_present[a])
                        s += st.hazard_counts->sum(a, code, year, year, m0, m1);
            } else {
                s = st.hazard_counts->sum(st.click_area, code, year, year, m0, m1);
            }
            st.year_sums[i][static_cast<std::size_t>(std::clamp(year - 1900, 0, 200))] = s;
            total += s;
            g.text_matrix(y + 1, c, value_text(s, true, st.zero_style));
        }
        st.column_totals[i] = total;
        g.text_matrix(years + 2, c, value_text(total, true, st.zero_style));
    }
    end_fill();
}

void YearItemWindow::print() {
    State& st = p_.st;
    const int years = st.sel_end_year - st.sel_start_year + 1;
    if (!printable_period(years, "このプログラムは、３５年を超える期間のプリントアウトに対応していません。"))
        return;
    app().mouse_pointer(ui::pointer::Arrow);
    const std::string title =
        table_heading(st.hazard_kind, st.sel_month) + "（" +
        (st.click_area == kNationColumn ? std::string("全国）")
                                        : st.area_name[std::clamp(st.click_area, 0, kLastArea)] + "）");
    DetailPlan plan = year_item_plan(st.hazard_kind, years, MSFlexGrid1.cols(), title);
    print_plan(plan, std::string("Ａ４ヨコ用紙 ") + (st.hazard_kind == 2 ? "４" : "３") +
                         "枚 に印刷します。印刷してよろしいですか？");
}

AreaYearWindow::AreaYearWindow(ui::App& app, Hazardstats& p) : DetailWindow(app, p, "Form9") {}

void AreaYearWindow::design() {
    design_common("府県別・年別表示(form9)");
    lblmsg.caption("月の変更は、前の画面に戻り、「月の選択」で行ってください。");
}

std::string AreaYearWindow::footnote() const {
    const State& st = p_.st;
    if (!unused_item(st.hazard_kind, st.click_item))
        return {};
    return std::string("注：") + unused_note(st.hazard_kind) + "。";
}

void AreaYearWindow::on_load() {
    State& st = p_.st;
    ui::Grid& g = MSFlexGrid1;
    begin_fill();
    const int kind = st.hazard_kind;
    const int years = st.sel_end_year - st.sel_start_year + 1;
    const bool nation = st.nation_mode == 1;
    // The columns are the flagged areas, the same that head them: a count that disagreed cannot reach past
    // the grid.
    std::vector<int> areas;
    for (int a = kFirstArea; a <= kLastArea; ++a)
        if (st.area_selected[a] && static_cast<int>(areas.size()) < (nation ? 62 : kMaxChosenAreas))
            areas.push_back(a);
    const int cols = nation ? 64 : static_cast<int>(areas.size()) + 1;
    size_grid(years + 3, cols, 400, -300);
    g.text_matrix(0, 0, "西暦＼府県");
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        g.text_matrix(0, c, st.area_name[areas[k]]);
        g.row(0).col(c).cell_alignment(ui::grid_align::LeftCenter);
    }
    if (nation)
        g.text_matrix(0, 63, kTotal);
    year_heads(years, cols);
    const int code = std::clamp(st.click_item, 0, kCodes - 1);
    const auto i = static_cast<std::size_t>(code);
    std::string title = table_heading(kind, st.sel_month) + "（" + st.item_name[i];
    title += kind == 3 ? " (" + st.item_unit[i] + ")）" : std::string("）");
    lblyyyy.caption(title);
    const int m0 = st.sel_month == 13 ? 1 : st.sel_month, m1 = st.sel_month == 13 ? 12 : st.sel_month;
    std::vector<std::int64_t> year_total(static_cast<std::size_t>(years), 0);
    std::int64_t grand = 0;
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const int c = static_cast<int>(k) + 1;
        std::int64_t total = 0;
        for (int y = 0; y < years; ++y) {
            const int year = st.sel_start_year + y;
            const std::int64_t s = st.hazard_counts->sum(areas[k], code, year, year, m0, m1);
            st.year_sums[i][static_cast<std::size_t>(std::clamp(year - 1900, 0, 200))] = s;
            total += s;
            year_total[static_cast<std::size_t>(y)] += s;
            g.text_matrix(y + 1, c, value_text(s, true, st.zero_style));
        }
        st.column_totals[i] = total;
        grand += total;
        g.text_matrix(years + 2, c, value_text(total, true, st.zero_style));
    }
    if (nation) {
        for (int y = 0; y < years; ++y)
            g.text_matrix(y + 1, 63, value_text(year_total[static_cast<std::size_t>(y)], true, st.zero_style));
        g.text_matrix(years + 2, 63, value_text(grand, true, st.zero_style));
    }
    const bool unused = unused_item(kind, st.click_item);
    lblchui.caption(unused ? unused_note(kind) : "").visible(unused);
    end_fill();
}

void AreaYearWindow::print() {
    State& st = p_.st;
    const int years = st.sel_end_year - st.sel_start_year + 1;
    if (!printable_period(years, "このプログラムは、35年を超える期間のプリントアウトに対応していません。"))
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    const bool nation = st.nation_mode == 1;
    const auto i = static_cast<std::size_t>(std::clamp(st.click_item, 0, kCodes - 1));
    std::string title = table_heading(st.hazard_kind, st.sel_month) + "（" + st.item_name[i];
    title += st.hazard_kind == 3 ? "（" + st.item_unit[i] + "））" : std::string("）");
    DetailPlan plan = area_year_plan(st.hazard_kind, years, nation, MSFlexGrid1.cols(), title, footnote());
    print_plan(plan,
               std::string("Ａ４ヨコ用紙 ") + (nation ? "5" : "1") + " 枚 に印刷します。印刷してよろしいですか？");
}

} // namespace hazardstats
