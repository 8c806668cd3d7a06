// The print of frmheinen: the comparison the window holds, with the year, month and stations of the table
// it compared. The monthly comparison on two A4 portrait sheets, the snow comparison on one sheet in two
// blocks.
#include "apps/dadev/compare.h"
#include "apps/dadev/heinen_window.h"
#include "apps/dadev/print_common.h"
#include "apps/dadev/program.h"

#include <algorithm>
#include <array>

namespace dadev {

namespace ui = platform::ui;

namespace {

struct Field {
    int col, width;
    double x;
};

void monthly_sheets(const shared::print::PrintSurface& p, const Module& m, const NormalsComparisonWindow& h) {
    const TableKey& key = h.key;
    const ui::Grid& g = h.MSFlexGrid1;
    static const char* const first[] = {"地点",     "地点名",   "海面気圧", "同平年差",
                                        "平均気温", "同平年差", "相対湿度", "同平年差",
                                        "降水量",   "同平年比", "日照時間", "同平年比"};
    static const char* const second[] = {"番号",     "",         " （hPa）", " （hPa）",
                                         "　（℃）",  "　（℃）",  "　（％）", "　（％）",
                                         "　（㎜）", "　（％）", "（時間）", "　（％）"};
    static const Field fields[] = {{1, 7, 37},  {2, 5, 52},   {4, 6, 67},   {5, 5, 82},   {7, 6, 97},
                                   {8, 5, 112}, {10, 6, 127}, {11, 5, 142}, {13, 6, 157}, {14, 5, 172}};
    for (int sheet = 1; sheet <= 2; ++sheet) {
        p.rule(10, 13, 184, 13, 3);
        p.rule(10, 22, 184, 22, 3);
        for (int k = 0; k <= 12; ++k) {
            double x = 10 + (k == 0 ? 0 : k == 1 ? 9 : 9 + 15 * (k - 1));
            p.rule(x, 13, x, 22, 3);
        }
        print_at(p, 18, 8, "ＭＳ ゴシック", 12,
                 "月統計値の平年との比較表（気圧・気温・湿度・降水量・日照時間）");
        print_at(p, 163, 9, "ＭＳ ゴシック", 10,
                 std::to_string(key.year) + "年" + std::to_string(key.month) + "月");
        for (int k = 0; k <= 11; ++k) {
            double x = 10 + (k == 0 ? 0 : k == 1 ? 9 : 9 + 15 * (k - 1)) + 1;
            print_at(p, x, 14, "ＭＳ ゴシック", 9, first[k]);
            if (*second[k])
                print_at(p, x, 18, "ＭＳ ゴシック", 9, second[k]);
        }
        int from = sheet == 1 ? 1 : 81, to = sheet == 1 ? std::min(80, key.count()) : key.count();
        int n = 0;
        double y = 23 - 2.8;
        for (int i = from; i <= to; ++i) {
            ++n;
            y = line_y(23, 2.8, n);
            const Station& st = *key.at(i);
            int row = station_row(i, 2);
            print_at(p, 11, y, "ＭＳ 明朝", 8,
                     station_mark(m.flags.kind(st.no), key.year, key.month) + std::to_string(st.no));
            print_at(p, 21, y, "ＭＳ 明朝", 8, st.name);
            for (const Field& f : fields)
                if (row < g.rows())
                    print_at(p, f.x, y, "ＭＳ 明朝", 8, fit_right(g.text_matrix(row, f.col), f.width));
        }
        if (sheet == 1) {
            p->new_page();
            continue;
        }
        print_at(p, 10, y + 6, "ＭＳ 明朝", 8, "　【記号の説明】");
        print_at(
            p, 10, y + 9, "ＭＳ 明朝", 8,
            "　　地点番号左側の記号　＊：目視観測２回　＠：自動地上気象観測装置　＃：山岳用地上自動観測装置");
        print_at(p, 10, y + 12, "ＭＳ 明朝", 8,
                 "　　数値の欄に示す記号　空欄：該当現象なし、または平年値なし　×：資料なし（欠測）　）：準完"
                 "全値　]：資料不足値");
        print_at(p, 10, y + 15, "ＭＳ 明朝", 8, "　　平年値の統計期間は1971～2000年。");
    }
}

void snow_sheet(const shared::print::PrintSurface& p, const Module& m, const NormalsComparisonWindow& h) {
    const TableKey& key = h.key;
    const ui::Grid& g = h.MSFlexGrid1;
    constexpr std::array<int, 13> c{0, 9, 23, 40, 57, 74, 92, 101, 115, 132, 149, 166, 184};
    p.rule(10, 12, 194, 12, 3);
    p.rule(10, 25, 194, 25, 3);
    for (int k = 0; k <= 12; ++k)
        p.rule(10 + c[std::size_t(k)], 12, 10 + c[std::size_t(k)], k == 6 ? 12 + 96 * 2.7 : 25, 3);
    print_at(p, 18, 7, "ＭＳ ゴシック", 12, "月統計値の平年との比較表（最深積雪・降雪の深さ）");
    print_at(p, 173, 8, "ＭＳ ゴシック", 10,
             std::to_string(key.year) + "年" + std::to_string(key.month) + "月");
    static const char* const lines[6][3] = {{"地点", "番号", ""},
                                            {"地点名", "", ""},
                                            {"最深積雪", "　　（㎝）", ""},
                                            {"　平年比", "　　（％）", ""},
                                            {"降雪の深さ", "の月合計", "　　（㎝）"},
                                            {"　平年比", "　　（％）", ""}};
    static const Field left[] = {{1, 5, 40}, {2, 4, 57}, {4, 5, 74}, {5, 4, 91}};
    for (int block = 1; block <= 2; ++block) {
        double b = block == 1 ? 10 : 10 + c[6];
        for (int k = 0; k < 6; ++k)
            for (int l = 0; l < 3; ++l)
                if (*lines[k][l])
                    print_at(p, b + c[std::size_t(k)] + 1, 13 + 4 * l, "ＭＳ ゴシック", 9, lines[k][l]);
        int from = block == 1 ? 1 : 81, to = block == 1 ? std::min(80, key.count()) : key.count();
        int n = 0;
        double y = 26 - 2.7;
        for (int i = from; i <= to; ++i) {
            ++n;
            y = line_y(26, 2.7, n);
            const Station& st = *key.at(i);
            int row = station_row(i, 2);
            print_at(p, b + 1, y, "ＭＳ 明朝", 8,
                     snow_mark(m.flags.snow(st.no), key.year, key.month) + std::to_string(st.no));
            print_at(p, b + 10, y, "ＭＳ 明朝", 8, st.name);
            for (const Field& f : left)
                if (row < g.rows())
                    print_at(p, f.x + (block == 2 ? 92 : 0), y, "ＭＳ 明朝", 8,
                             fit_right(g.text_matrix(row, f.col), f.width));
        }
        if (block == 1) {
            print_at(
                p, 10, y + 4, "ＭＳ 明朝", 7,
                "　【記号の説明】　地点番号左側の記号　＊：積雪計による観測　＃：積雪観測を行っていない");
            print_at(p, 10, y + 7, "ＭＳ 明朝", 7,
                     "　　　　　　　　　数値の欄に示す記号　－：該当現象なし　×：資料なし（欠測）　）：準完全"
                     "値　]：資料不足値");
            print_at(p, 10, y + 10, "ＭＳ 明朝", 7,
                     "　　　　　　　　　平年値の統計期間は1970年秋～2000年春。");
        }
    }
}

} // namespace

void draw_heinen_sheets(const shared::print::PrintSurface& p, const Module& m,
                        const NormalsComparisonWindow& h) {
    if (h.mode == 1)
        monthly_sheets(p, m, h);
    else
        snow_sheet(p, m, h);
}

void NormalsComparisonWindow::mnu_print_Click() {
    ui::Grid& g = MSFlexGrid1;
    g.redraw(false);
    if (!ask_print(app(), mode == 1 ? 2 : 1)) {
        g.redraw(true);
        return;
    }
    app().mouse_pointer(ui::pointer::Hourglass);
    auto p = shared::print::PrintSurface::printer(app());
    setup_a4(p);
    draw_heinen_sheets(p, p_.m, *this);
    g.redraw(true);
    finish_print(app(), p);
}

} // namespace dadev
