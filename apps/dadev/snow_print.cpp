// The print of frmsnow: the snow table the window shows on one A4 portrait sheet, stations 1 to 80 on the
// left half and the rest on the right.
#include "apps/dadev/compare.h"
#include "apps/dadev/print_common.h"
#include "apps/dadev/program.h"
#include "apps/dadev/snow_window.h"

#include <algorithm>
#include <array>

namespace dadev {

namespace ui = platform::ui;

namespace {
constexpr double kT = 15, kB = kT + 23, kL = 10;
constexpr std::array<int, 25> kP{0,   8,   21,  28,  35,  42,  49,  56,  63,  70,  78,  85, 92,
                                 100, 113, 120, 127, 134, 141, 148, 155, 162, 170, 177, 184};
} // namespace

void draw_snow_sheet(const shared::print::PrintSurface& p, const Module& m, const SnowTableWindow& w) {
    const TableKey& key = w.key;
    p.rule(kL, kT, kL + 184, kT, 3);
    p.rule(kL, kT + 22, kL + 184, kT + 22, 3);
    for (auto [a, b] : {std::pair{28, 70}, {85, 92}, {120, 162}, {177, 184}})
        p.rule(kL + a, kT + 13, kL + b, kT + 13, 3);
    for (int k = 0; k <= 24; ++k) {
        bool lower = k == 3 || k == 5 || k == 6 || k == 7 || k == 8 || k == 11 || k == 15 || k == 17 ||
                     k == 18 || k == 19 || k == 20 || k == 23;
        p.rule(kL + kP[std::size_t(k)], lower ? kT + 13 : kT, kL + kP[std::size_t(k)],
               k == 12 ? kT + 262 : kT + 22, 3);
    }
    print_at(p, kL + 8, kT - 6, "ＭＳ ゴシック", 14, "月集計値表（積雪・降雪）");
    print_at(p, kL + 163, kT - 4, "ＭＳ ゴシック", 10,
             std::to_string(key.year) + "年" + std::to_string(key.month) + "月");
    for (int h = 1; h <= 2; ++h) {
        double x0 = h == 1 ? kL : kL + kP[12];
        for (const auto& e : m.layout.section(5))
            print_at(p, x0 + e.x + 1, kT + e.y, "ＭＳ ゴシック", e.font_size, e.text);
        int from = h == 1 ? 1 : 81, to = h == 1 ? std::min(80, key.count()) : key.count();
        int n = 0;
        double y = kB + 1 - 2.6;
        for (int j = from; j <= to; ++j) {
            ++n;
            y = line_y(kB + 1, 2.6, n);
            const Station& st = *key.at(j);
            print_at(p, x0 + 1, y, "ＭＳ 明朝", 7,
                     snow_mark(m.flags.snow(st.no), key.year, key.month) + std::to_string(st.no));
            print_at(p, x0 + 9, y, "ＭＳ 明朝", 7, st.name);
            for (int k = 1; k <= 10; ++k) {
                double x = k <= 9 ? x0 + kP[std::size_t(k + 1)] + 1 : x0 + kP[11];
                print_at(p, x, y, "ＭＳ 明朝", 7,
                         fit_right(w.snow_print_cell[std::size_t(j)][std::size_t(k)], 4));
            }
        }
        if (h == 1) {
            print_at(p, kL, y + 3, "ＭＳ 明朝", 7, "【記号の説明】");
            print_at(p, kL, y + 6, "ＭＳ 明朝", 7,
                     "　地点番号左側の記号　＊：積雪計による観測　＃：積雪観測を行っていない");
            print_at(p, kL, y + 9, "ＭＳ 明朝", 7,
                     "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　]"
                     "：資料不足値　*：同一極値が２つ以上"
                     "ある場合の最新起日");
        }
    }
}

void SnowTableWindow::mnuprint_Click() {
    if (!ask_print(app(), 1))
        return;
    mnuprint.enabled(false);
    app().mouse_pointer(ui::pointer::Hourglass);
    auto p = shared::print::PrintSurface::printer(app());
    setup_a4(p);
    draw_snow_sheet(p, p_.m, *this);
    finish_print(app(), p);
}

} // namespace dadev
