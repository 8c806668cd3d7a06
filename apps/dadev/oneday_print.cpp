// The print of frmoneday: the day the window shows, every station of its list on two A4 portrait sheets.
#include "apps/dadev/oneday_window.h"
#include "apps/dadev/print_common.h"
#include "apps/dadev/program.h"

#include <algorithm>
#include <array>

namespace dadev {

namespace ui = platform::ui;

namespace {
constexpr double kTop = 12, kBase = kTop + 23, kLeft = 8;
constexpr std::array<int, 14> kOffset{0, 8, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 150, 190};
} // namespace

void draw_oneday_sheets(const shared::print::PrintSurface& p, const Module& m, const OneDayTableWindow& w) {
    const TableKey& key = w.key;
    for (int sheet = 1; sheet <= 2; ++sheet) {
        p.rule(8, 12, 198, 12, 3);
        p.rule(8, 34, 198, 34, 3);
        p.rule(28, 23, 58, 23, 3);
        p.rule(78, 23, 88, 23, 3);
        p.rule(118, 23, 198, 23, 3);
        for (int i = 0; i <= 13; ++i) {
            double x = 8 + kOffset[std::size_t(i)];
            p.rule(x, i == 3 || i == 4 || i == 7 || i == 12 ? 23 : 12, x, 34, 3);
        }
        // The date of the day the window shows.
        print_at(p, 16, 6, "ＭＳ ゴシック", 14,
                 std::to_string(key.year) + "年" + std::to_string(key.month) + "月" +
                     std::to_string(w.shown_day) + "日の全国気象表（" + std::to_string(sheet) + "）");
        // Each caption ends before the rule of the next column.
        for (const auto& e : m.layout.section(7)) {
            auto next = std::upper_bound(kOffset.begin(), kOffset.end(), e.x);
            print_caption(p, kLeft + e.x + 1, kTop + e.y, "ＭＳ ゴシック", e.font_size, e.text,
                          kLeft + (next == kOffset.end() ? kOffset.back() : *next));
        }
        int from = sheet == 1 ? 1 : 81, to = sheet == 1 ? std::min(80, key.count()) : key.count();
        int n = 0;
        double y = kBase + 1 - 2.6;
        for (int pos = from; pos <= to; ++pos) {
            ++n;
            y = line_y(kBase + 1, 2.6, n);
            const Station& st = *key.at(pos);
            print_at(p, 8, y, "ＭＳ 明朝", 7,
                     station_mark(m.flags.kind(st.no), key.year, key.month, "  ") + std::to_string(st.no));
            print_at(p, 16, y, "ＭＳ 明朝", 7, st.name);
            const auto& cells = w.oneday_print_cell[std::size_t(pos)];
            for (int c = 1; c <= 9; ++c)
                print_at(p, 8 + kOffset[std::size_t(c + 1)] + 1, y, "ＭＳ 明朝", 8,
                         fit_right(cells[std::size_t(c)], 6));
            for (int c = 10; c <= 11; ++c)
                print_at(p, 8 + kOffset[std::size_t(c + 1)] + 2, y, "ＭＳ 明朝", 7, cells[std::size_t(c)]);
        }
        print_at(p, 8, y + 4, "ＭＳ 明朝", 7, "【記号の説明】");
        print_at(p, 8, y + 7, "ＭＳ 明朝", 7,
                 "　地点番号左側の記号　＊：目視観測回数２回　＠：自動地上気象観測装置による観測　＃：山岳用"
                 "自動地上気象観測装置による観測");
        print_at(
            p, 8, y + 10, "ＭＳ 明朝", 7,
            key.year < 1991
                ? "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　≦：推定値（極値"
                  "、値以下）　≧；"
                  "推定値（極値、値以上）\r\n　　　　　　　　　　　　　　　*"
                  "：同一極値が２つ以上ある場合の最新起日"
                : "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　]：資料不足値");
        p->new_page();
    }
}

void OneDayTableWindow::mnuprint_Click() {
    if (!ask_print(app(), 2))
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    auto p = shared::print::PrintSurface::printer(app());
    setup_a4(p);
    draw_oneday_sheets(p, p_.m, *this);
    finish_print(app(), p);
}

} // namespace dadev
