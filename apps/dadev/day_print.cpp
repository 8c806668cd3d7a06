// The print of frmday: the month of the station the window shows, on one A4 landscape sheet.
#include "apps/dadev/day_window.h"
#include "apps/dadev/print_common.h"
#include "apps/dadev/program.h"

#include <algorithm>
#include <array>

namespace dadev {

namespace ui = platform::ui;

namespace {
constexpr double kX0 = 10, kY0 = 18, kY1 = kY0 + 23;
constexpr std::array<int, 26> kX{0,   8,   18,  28,  37,  46,  55,  64,  72,  80,  89,  97,  105,
                                 113, 121, 129, 137, 145, 153, 161, 169, 177, 185, 193, 233, 273};
struct Rule {
    double x1, x2, y;
};
constexpr Rule kRules[] = {{0, 273, 0},  {0, 273, 22},  {8, 55, 10},    {80, 121, 10}, {153, 177, 10},
                           {64, 80, 15}, {97, 105, 15}, {113, 121, 15}, {193, 273, 10}};
double rule_top(int i) {
    for (int k : {2, 4, 5, 10, 12, 19, 20, 24})
        if (k == i)
            return 10;
    for (int k : {8, 11, 13})
        if (k == i)
            return 15;
    return 0;
}
int field_width(int i) {
    return i <= 2 ? 7 : i <= 6 ? 6 : 5;
}
} // namespace

std::string day_note(std::int32_t flag, int year, int month) {
    if (flag == 1)
        return "目視観測回数２回";
    if (flag == 2)
        return "山岳用自動地上観測装置による観測";
    if (flag >= 199000)
        return year * 100 + month < flag ? "目視観測回数２回" : "自動地上気象観測装置による観測";
    return {};
}

void draw_day_sheet(const shared::print::PrintSurface& p, const Module& m, const DailyValuesWindow& w) {
    for (const Rule& r : kRules)
        p.rule(kX0 + r.x1, kY0 + r.y, kX0 + r.x2, kY0 + r.y, 3);
    for (int i = 0; i <= 25; ++i)
        p.rule(kX0 + kX[std::size_t(i)], kY0 + rule_top(i), kX0 + kX[std::size_t(i)], kY0 + 22, 3);
    // The year, month and station of the table the window shows, not the module's present choice.
    int year = w.shown_year, month = w.shown_month;
    print_at(p, kX0 + 8, kY0 - 6, "ＭＳ ゴシック", 14, "日別値（" + w.station_name + "）");
    std::string note;
    for (const auto& s : m.chiten)
        if (s.no == w.shown_station)
            note = day_note(m.flags.kind(s.no), year, month);
    if (!note.empty())
        print_at(p, kX0 + 55, kY0 - 4, "ＭＳ ゴシック", 9, "※" + note);
    print_at(p, kX0 + 252, kY0 - 4, "ＭＳ ゴシック", 10,
             std::to_string(year) + "年" + std::to_string(month) + "月");
    // The group headings above the rule at 10 span their columns; each caption under it ends before the rule
    // of the next column.
    for (const auto& e : m.layout.section(6)) {
        auto next = std::upper_bound(kX.begin(), kX.end(), e.x);
        if (e.y < 10 || next == kX.end())
            print_at(p, kX0 + e.x + 1, kY0 + e.y, "ＭＳ ゴシック", 9, e.text);
        else
            print_caption(p, kX0 + e.x + 1, kY0 + e.y, "ＭＳ ゴシック", 9, e.text, kX0 + *next);
    }
    int days = days_of_month(year, month);
    double g = 0, y = kY1 + 1;
    for (int d = 1; d <= days; ++d) {
        if (d > 5 && d <= 30 && d % 5 == 1)
            g += 4;
        y = (d - 1) * 4 + kY1 + 1 + g;
        print_at(p, kX0 + 2, y, "ＭＳ 明朝", 9, (d < 10 ? " " : "") + std::to_string(d));
        for (int i = 1; i <= 24; ++i) {
            const std::string& t = w.day_print_cell[std::size_t(d)][std::size_t(i)];
            double x = kX0 + kX[std::size_t(i)] + (i == 9 ? 2 : 1);
            print_at(p, x, y, "ＭＳ 明朝", 8, i >= 23 ? t : fit_right(t, field_width(i)));
        }
    }
    print_at(p, kX0, y + 6, "ＭＳ 明朝", 8, "【記号の説明】");
    print_at(
        p, kX0, y + 10, "ＭＳ 明朝", 8,
        year < 1991
            ? "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　≦：推定値（極値、値"
              "以下）　≧；"
              "推定値（極値、値以上）\r\n　　　　　　　　　　　　　　　*"
              "：同一極値が２つ以上ある場合の最新起日"
            : "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　]：資料不足値");
}

void DailyValuesWindow::mnuprint_Click() {
    if (!ask_print(app(), 1, true))
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    auto p = shared::print::PrintSurface::printer(app());
    setup_a4(p, true);
    draw_day_sheet(p, p_.m, *this);
    finish_print(app(), p);
}

} // namespace dadev
