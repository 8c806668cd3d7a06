#include "apps/dadev/stats_print.h"

#include "apps/dadev/print_common.h"
#include "apps/dadev/program.h"

#include <algorithm>
#include <array>

namespace dadev {

namespace ui = platform::ui;

namespace {

constexpr std::array<int, 24> kLeft{0,   8,   20,  30,  40,  50,  60,  70,  79,  86,  95,  102,
                                    109, 116, 123, 130, 138, 146, 153, 160, 168, 175, 182, 189};
constexpr std::array<int, 28> kRight{0,   8,   20,  27,  36,  43,  51,  59,  69,  77,  84,  93,  100, 106,
                                     112, 118, 124, 130, 136, 142, 148, 154, 160, 166, 172, 178, 184, 190};
constexpr std::array<int, 22> kLeftWidth{0, 7, 7, 7, 7, 7, 7, 4, 7, 4, 5, 4, 4, 4, 6, 5, 4, 4, 5, 4, 4, 4};
constexpr std::array<int, 26> kRightWidth{5, 6, 4, 5, 5, 7, 6, 4, 6, 4, 4, 4, 4, 4,
                                          4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}; // columns 22 to 46 (+1 spare)

struct Rule {
    double x1, x2, y;
};
constexpr Rule kLeftRules[] = {{8, 197, 12},   {8, 197, 34},   {28, 110, 19},  {87, 94, 25},
                               {103, 110, 25}, {124, 138, 19}, {131, 138, 25}, {146, 190, 19},
                               {154, 168, 25}, {176, 190, 25}};
constexpr Rule kRightRules[] = {{8, 198, 12}, {8, 198, 34},   {67, 198, 19},
                                {85, 92, 25}, {101, 120, 25}, {144, 198, 25}};

double left_start(int i) {
    static const int from19[] = {3, 5, 6, 7, 9, 13, 16, 19};
    static const int from25[] = {8, 10, 14, 17, 18, 20, 21};
    for (int k : from19)
        if (k == i)
            return 19;
    for (int k : from25)
        if (k == i)
            return 25;
    return 12;
}
double right_start(int i) {
    static const int from19[] = {8, 10, 14, 15, 16, 17, 18, 22};
    static const int from25[] = {9, 11, 13, 19, 20, 21, 23, 24, 25, 26};
    for (int k : from19)
        if (k == i)
            return 19;
    for (int k : from25)
        if (k == i)
            return 25;
    return 12;
}

const char* value_legend_line(int period, bool right) {
    if (period == 4)
        return "　数値の欄に示す記号　×：資料なし（欠測）　－：該当現象なし　）：準完全値　]：資料不足値  "
               "*：同一極値が２つ以上"
               "ある場合の最新起日";
    return right ? "　数値の欄に示す記号　×：欠測または不明　－：該当現象なし　）：推定された観測値または欠測"
                   "がある場合の統計値  "
                   "＊：同一極値が２つ以上ある場合の最新起日"
                 : "　数値の欄に示す記号　×：欠測または不明　－：該当現象なし　）：推定された観測値または欠測"
                   "がある場合の統計値  "
                   "*：同一極値が２つ以上ある場合の最新起日";
}

void draw_sheet(const shared::print::PrintSurface& p, const Module& m, const StatsTableWindow& t, int sheet) {
    const TableKey& key = t.key;
    bool right = sheet % 2 == 0;
    auto& s = p.surface();
    s.draw_width(3);
    s.draw_style(0);
    for (const Rule& r : right ? std::span<const Rule>(kRightRules) : std::span<const Rule>(kLeftRules))
        p.rule(r.x1, r.y, r.x2, r.y, 3);
    int positions = right ? 28 : 24;
    for (int i = 0; i < positions; ++i) {
        double x = 8 + (right ? kRight[std::size_t(i)] : kLeft[std::size_t(i)]);
        p.rule(x, right ? right_start(i) : left_start(i), x, 34, 3);
    }
    static const char* const titles[] = {"旬統計値表（上旬）", "旬統計値表（中旬）", "旬統計値表（下旬）",
                                         "月統計値表"};
    print_at(p, 16, 6, "ＭＳ ゴシック", 14, titles[key.period - 1]);
    print_at(p, 178, 7, "ＭＳ ゴシック", 11,
             std::to_string(key.year) + "年" + std::to_string(key.month) + "月");
    const auto& texts = m.layout.section(4);
    int first = right ? 37 : 1,
        last = right ? static_cast<int>(texts.size()) : std::min(36, static_cast<int>(texts.size()));
    for (int e = first; e <= last; ++e) {
        const LayoutEntry& l = texts[std::size_t(e - 1)];
        // Set the least off a rule its ink would meet (the rules are drawn above).
        p.text_clear_of_rules(8 + l.x + 1, 12 + l.y, "ＭＳ ゴシック", l.font_size, l.text);
    }
    int from = sheet <= 2 ? 1 : 81;
    int to = sheet <= 2 ? std::min(80, key.count()) : key.count();
    int k = 0;
    for (int r = from; r <= to; ++r) {
        ++k;
        double y = line_y(36, 2.6, k);
        const Station& st = *key.at(r);
        print_at(p, 8, y, "ＭＳ 明朝", 7,
                 station_mark(m.flags.kind(st.no), key.year, key.month) + std::to_string(st.no));
        print_at(p, 16, y, "ＭＳ 明朝", 7, st.name);
        const auto& cells = t.tuki_print_cell[std::size_t(r)];
        if (!right) {
            for (int c = 1; c <= 21; ++c) {
                double x = 8 + kLeft[std::size_t(c + 1)] + (c == 16 || c == 19 || c == 21 ? 2 : 1);
                print_at(p, x, y, "ＭＳ 明朝", 7,
                         fit_right(cells[std::size_t(c)], kLeftWidth[std::size_t(c)]));
            }
        } else {
            for (int c = 22; c <= 46; ++c) {
                double x = 8 + kRight[std::size_t(c - 20)] + 1;
                print_at(p, x, y, "ＭＳ 明朝", 7,
                         fit_right(cells[std::size_t(c)], kRightWidth[std::size_t(c - 22)]));
            }
        }
    }
    double y_last = k > 0 ? line_y(36, 2.6, k) : 36 - 2.6;
    print_at(p, 8, y_last + 4, "ＭＳ 明朝", 7, "【記号の説明】");
    print_at(p, 8, y_last + 7, "ＭＳ 明朝", 7,
             "　地点番号左側の記号　＊：目視観測回数２回　＠：自動地上気象観測装置による観測　＃：山岳用自動"
             "地上気象観測装置による観測");
    print_at(p, 8, y_last + 10, "ＭＳ 明朝", 7, value_legend_line(key.period, right));
}

} // namespace

void draw_stats_sheets(const shared::print::PrintSurface& p, const Module& m, const StatsTableWindow& t,
                       int range) {
    std::vector<int> sheets = range == 1   ? std::vector<int>{1, 2}
                              : range == 2 ? std::vector<int>{3, 4}
                                           : std::vector<int>{1, 2, 3, 4};
    for (int sheet : sheets) {
        draw_sheet(p, m, t, sheet);
        p->new_page();
    }
}

StatsPrintRangeWindow::StatsPrintRangeWindow(ui::App& app, Dadev& p) : Form(app, "Form5"), p_(p) {
    for (int i = 0; i < 3; ++i)
        Optprint.add(i);
    cmdcansell.on_click = [this] { unload(); };
    cmdprint.on_click = [this] { cmdprint_Click(); };
}

void StatsPrintRangeWindow::design() {
    caption("月・旬統計表印刷範囲設定").move(0, 0, 3975, 2940);
    border_style(ui::border::FixedSingle).min_button(false).max_button(false);
    Frame1.move(360, 240, 3255, 1815).caption("印刷範囲").fore_color(0x00FF0000).font("ＭＳ Ｐゴシック", 12);
    Optprint(0)
        .in(Frame1)
        .move(360, 360, 2415, 255)
        .caption("稚内～勝浦（２）")
        .font("ＭＳ Ｐゴシック", 9.75);
    Optprint(1)
        .in(Frame1)
        .move(360, 600, 2535, 375)
        .caption("大島～南鳥島（２）")
        .font("ＭＳ Ｐゴシック", 9.75);
    Optprint(2).in(Frame1).move(360, 960, 1815, 255).caption("全部（４）").font("ＭＳ Ｐゴシック", 9.75);
    Label1.in(Frame1)
        .move(720, 1320, 2415, 375)
        .caption("注：（ ）内は出力されるＡ４用紙       の枚数")
        .word_wrap(true);
    Label1.fore_color(0x000000FF);
    cmdcansell.move(360, 2280, 1215, 375).caption("キャンセル");
    cmdprint.move(2400, 2280, 1215, 375).caption("印刷実行");
}

void StatsPrintRangeWindow::on_load() {
    move(2000, 2500);
    Optprint(2).value(true);
}

void StatsPrintRangeWindow::cmdprint_Click() {
    Module& m = p_.m;
    int range = Optprint(0).value() != 0 ? 1 : Optprint(1).value() != 0 ? 2 : 3;
    m.insatu_hani = range;
    // The table of the frmtuki that opened this window, with the period it was built for.
    const StatsTableWindow& t = p_.tuki;
    if (!t.loaded() || t.key.period < 1 || t.key.period > 4) {
        unload();
        return;
    }
    if (!ask_print(app(), range == 3 ? 4 : 2))
        return;
    app().mouse_pointer(ui::pointer::Hourglass);
    auto p = shared::print::PrintSurface::printer(app());
    setup_a4(p);
    draw_stats_sheets(p, m, t, range);
    finish_print(app(), p);
    unload();
}

} // namespace dadev
