// The 10-day table's sheet: the station's 10-day normals with the class boundaries on one A4 portrait page,
// in up to four blocks of text columns, every value from the reader's table.
#include "apps/netnorms/program.h"
#include "apps/netnorms/submonthly/print_pattern.h"
#include "apps/netnorms/submonthly/table_pattern.h"
#include "apps/netnorms/submonthly/ten_day_window.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"
#include "shared/print/print_surface.h"

#include <vector>

namespace netnorms {

namespace ui = platform::ui;
namespace text = platform::text;
using shared::print::PrintSurface;

namespace {
constexpr double kOffsetA[8] = {0, 0.6, 1.4, 2.8, 4.0, 5.2, 6.4, 7.6};
constexpr double kOffsetB[8] = {0, 0.6, 1.4, 2.65, 3.9, 5.15, 6.4, 7.65};
const char* const kTemperatureHeads[8] = {"", "", "", "(かなり)", "低　い", "平年並", "高　い", "(かなり)"};
const char* const kAmountHeads[8] = {"", "", "", "(かなり)", "少ない", "平年並", "多　い", "(かなり)"};
const char* const kJun[3] = {"上旬", "中旬", "下旬"};
constexpr double kBase = 7.5;

struct Block {
    double x, y;
    std::vector<const char*> captions;
    bool three; // the three-element layout
    int slot, first_boundary;
    const char* const* heads;
};

std::vector<Block> blocks_of(bool snow, bool rain_only) {
    if (snow)
        return {{1.4, 1.8, {"積雪の深さ(cm)"}, false, 1, 12, kAmountHeads},
                {10.4, 1.8, {"積雪1時間差(cm)"}, false, 2, 22, kAmountHeads}};
    if (rain_only)
        return {{1.4, 1.8, {"降水量(㎜)"}, false, 5, 22, kAmountHeads}};
    return {{1.4, 1.8, {"平均気温(℃)"}, false, 1, 12, kTemperatureHeads},
            {10.4, 1.8, {"最高気温(℃)", "最低気温(℃)", "平均風速(m/s)"}, true, 2, 0, nullptr},
            {1.4, 14.3, {"降水量(㎜)"}, false, 5, 22, kAmountHeads},
            {10.4, 14.3, {"日照時間(時間)"}, false, 6, 32, kAmountHeads}};
}

double row_y(int m, int j) {
    const int r = 3 * (m - 1) + j;
    return 1.1 + 0.27 * (4 + r) + 0.07 * m;
}

std::string month_label(int m) {
    return (m < 10 ? " " : "") + std::to_string(m) + "月";
}
} // namespace

void TenDayWindow::mnu_print_Click() {
    State& st = p_.st;
    const bool is_snow = snow();
    const bool rain_only = !is_snow && text::right(st.chiten_title, 5) == "(雨のみ)";
    PrintSurface out = a4_printer(app(), platform::draw::orientation::Portrait);
    app().mouse_pointer(ui::pointer::Hourglass);
    if (!ask_sheets(app(), "「Ａ４縦」", 1))
        return;
    shared::ProgressWindow& w = p_.form9;
    const std::vector<Block> blocks = blocks_of(is_snow, rain_only);
    w.begin("印刷出力しています", static_cast<int>(blocks.size()), shared::ProgressWindow::Work::printing);
    auto at = [&](double x, double y, const char* face, double size, const std::string& s) {
        out.text_at(x * 567, y * 567, face, size, s);
    };
    auto value = [&](int slot, int m, int j) {
        return jun_data[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)]
                       [static_cast<std::size_t>(j)];
    };
    auto statistics = [&](int slot, std::string& period, std::string& years) {
        const auto& y = jun_data[static_cast<std::size_t>(slot)][13];
        if (y[1] == 0 || y[1] == 888888 || y[1] == 999999) {
            period = years = " ";
            return;
        }
        period = "統計期間" + std::to_string(y[2]) + "-" + std::to_string(y[3]);
        years = "資料年数" + text::format_number(y[1], "##");
    };
    const double x0 = 1.4, y0 = 1.8;
    at(x0 + 6.1, y0 - 1.1, kMincho, 9, "zazi(地域気象観測)旬別平年値");
    at(x0, y0 + 0.05, kGothic, 15, lbltitle.caption());
    at(x0 + 10, y0 + 0.55, kGothic, 8, lblzahyo.caption());
    out.rule(x0 * 567, (y0 + 0.9) * 567, (x0 + 17.7) * 567, (y0 + 0.9) * 567, 2);
    int n = 0;
    for (const Block& b : blocks) {
        w.prgbar1.value(++n);
        auto bat = [&](double x, double y, const char* face, double size, const std::string& s) {
            at(b.x + x, b.y + y, face, size, s);
        };
        if (b.three)
            for (int i = 0; i < 3; ++i)
                bat(kOffsetB[2 + 2 * i], 1.27, kGothic, kBase + 2.5, b.captions[static_cast<std::size_t>(i)]);
        else
            bat(kOffsetA[2], 1.27, kGothic, kBase + 2.5, b.captions[0]);
        for (int c = 0; c <= 7; ++c) {
            if (b.three) {
                if (c == 2 || c == 4 || c == 6) {
                    const int slot = c / 2 + 1;
                    std::string period, years;
                    statistics(slot, period, years);
                    bat(kOffsetB[c] + 0.05, 1.64, kMincho, 6.5, period);
                    bat(kOffsetB[c] + 0.05, 1.91, kMincho, 6.5, years);
                    bat(kOffsetB[c] + 0.45, 2.18, kGothic, kBase + 0.5, " 平年値");
                }
                for (int m = 1; m <= 12; ++m)
                    for (int j = 1; j <= 3; ++j) {
                        if (c == 0 && j == 1)
                            bat(0, row_y(m, j), kGothic, kBase, month_label(m));
                        else if (c == 1)
                            bat(0.6, row_y(m, j), kGothic, kBase, kJun[j - 1]);
                        else if (c == 2 || c == 4 || c == 6) {
                            const std::int32_t v = value(c / 2 + 1, m, j);
                            // The markers stand in place of the field, at its left.
                            const std::string t = v == 888888 || v == 999999
                                                      ? normals_text(v, !is_snow)
                                                      : text::rset(normals_text(v, !is_snow), 6);
                            bat(kOffsetB[c] + 0.55, row_y(m, j), kGothic, kBase, t);
                        }
                    }
                continue;
            }
            bat(kOffsetA[c], 1.91, kGothic, kBase + 0.5, c == 2 ? " 平年値" : c == 5 ? "階級区分" : "");
            bat(kOffsetA[c], 2.18, kGothic, kBase + 0.5, b.heads[c]);
            if (c == 2) {
                std::string period, years;
                statistics(b.slot, period, years);
                bat(kOffsetB[2] + 0.05, 1.64, kMincho, 6.5, period + " " + years);
            }
            for (int m = 1; m <= 12; ++m)
                for (int j = 1; j <= 3; ++j) {
                    if (c == 0 && j == 1)
                        bat(0, row_y(m, j), kGothic, kBase + 0.5, month_label(m));
                    else if (c == 1)
                        bat(0.6, row_y(m, j), kGothic, kBase + 0.5, kJun[j - 1]);
                    else if (c == 2)
                        bat(1.4, row_y(m, j), kGothic, kBase + 0.5,
                            text::rset(normals_text(value(b.slot, m, j), !is_snow), 6));
                    else if (c >= 3 && c <= 6)
                        bat(kOffsetA[c] + 0.3, row_y(m, j), kMincho, kBase + 0.5,
                            text::rset(normals_text(value(b.first_boundary + 2 * (c - 3), m, j), !is_snow),
                                       7));
                }
        }
    }
    app().mouse_pointer(ui::pointer::Default);
    const bool sent = out.finish();
    w.unload();
    shared::print::report_finished(app(), out, sent, "プリント出力しました。");
}

} // namespace netnorms
