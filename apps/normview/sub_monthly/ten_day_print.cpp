// The 10-day table's print: the station's 10-day normals with the class divisions of five elements on two
// A4 portrait sheets, from the window's table (not the grid).
#include "apps/normview/program.h"
#include "apps/normview/sub_monthly/sub_monthly.h"
#include "apps/normview/sub_monthly/ten_day_window.h"

namespace normview {

using shared::print::PrintSurface;

namespace {
constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
// Positions are in centimetres, turned into twips only when something is drawn; `kBase` is a font
// size in points.
constexpr double kBase = 7.5, kPitch = 0.27;
// Column offsets within a block: month, dekad, normal, then five class columns. The wide set below
// has the same first two columns and five value columns.
constexpr double kNarrow[8] = {0, 0.7, 1.5, 2.9, 4.1, 5.3, 6.4, 7.6};
constexpr double kWide[7] = {0, 0.7, 1.5, 4.5, 7.5, 10.5, 13.5};

// `r` is the dekad's number in the year, 1 to 36, and `m` its month, which adds a small gap after
// every third row. For the first dekad of February, r = 4 and m = 2 give 1.05 + 0.27 * 8 + 0.14 =
// 3.35.
double row_y(int r, int m) {
    return 1.05 + kPitch * (4 + r) + 0.07 * m;
}
} // namespace

// Works through eight steps, each setting an origin and drawing one block relative to it. The
// helpers below share that origin and the table by reference. The bar's maximum of 8 matches the
// steps, and the sheet count in the question matches the single page break.
void TenDayWindow::jundata_print() {
    const JunData& t = jun_data;
    const std::string title = lbltitle.caption(), position = lblzahyo.caption();
    station_print(app(), p_.form9, nullptr, portrait_question("「Ａ４タテ」用紙  ", 2), 8, [&](const PrintSurface& out) {
        // Captured by reference in `at`, so changing them in the loop moves whatever the helpers
        // draw next.
        float ox = 0, oy = 0;
        auto at = [&](double x, double y, const char* face, double size, const std::string& s) {
            // 567 twips make one centimetre; this relies on the twips scale that `station_print`
            // sets for portrait.
            out.text_at((ox + x) * 567, (oy + y) * 567, face, size, s);
        };
        auto value = [&](int slot, int m, int d) {
            return t[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
        };
        // Indexed by element slot, 0 to 12, and must agree with the window's own element table.
        // Boundary slots start at 21 and lie outside it.
        bool tenths_of[13] = {false, true, true, true, true, false, true, true, true, true, true, false, false};
        // `dash` decides whether a not-applicable value prints "-" or stays blank; a missing value
        // is blank either way. `slot` is the element's slot even when `v` is a boundary.
        auto text_of = [&](std::int32_t v, int slot, bool dash, int width) {
            std::string s = v == shared::normals::kNotApplicable ? (dash ? "-" : "")
                            : v == shared::normals::kMissing     ? ""
                                                                 : normals_text(v, tenths_of[slot]);
            return shared::print::right_in_field(s, width);
        };
        auto row_labels = [&](const double* cols) {
            const char* dekads[3] = {"上旬", "中旬", "下旬"};
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 3; ++d) {
                    int r = 3 * (m - 1) + d;
                    // The month is written beside its first dekad only, with a leading space below
                    // 10 so that the digits line up in the fixed-pitch face.
                    if (d == 1)
                        at(cols[0], row_y(r, m), kGothic, kBase, (m < 10 ? " " : "") + std::to_string(m) + "月");
                    at(cols[1], row_y(r, m), kGothic, kBase, dekads[d - 1]);
                }
        };
        // Month 13 of a slot holds the number of years, the first year and the last year. With no
        // years nothing is drawn and false is returned, which `plain_columns` uses to decide on
        // its heading.
        auto statistics = [&](int slot, double x, bool one_line) {
            std::int32_t y = value(slot, 13, 1);
            if (no_years(y))
                return false;
            std::string period = std::to_string(value(slot, 13, 2)) + "-" + std::to_string(value(slot, 13, 3));
            if (one_line) {
                at(x, 1.0 + 2 * kPitch, kMincho, kBase - 1, "統計期間" + period + " 資料年数 " + std::to_string(y));
            } else {
                at(x, 1.03 + 2 * kPitch, kMincho, kBase - 1, "統計期間" + period);
                at(x, 1.03 + 3 * kPitch, kMincho, kBase - 1, "資料年数 " + std::to_string(y));
            }
            return true;
        };
        // One element with its normal and class divisions. The class words take five columns and
        // the boundaries four.
        auto class_block = [&](int slot, int first_boundary, bool temperature) {
            at(kNarrow[2], 1.0 + 3 * kPitch, kGothic, kBase + 1, "平年値");
            at(kNarrow[5], 1.0 + 3 * kPitch, kGothic, kBase + 1, "階級区分");
            const char* words[5] = {"(かなり)", temperature ? "低　い" : "少ない", "平年並",
                                    temperature ? "高　い" : "多　い", "(かなり)"};
            for (int c = 3; c <= 7; ++c)
                at(kNarrow[c], 1.05 + 4 * kPitch, kGothic, kBase, words[c - 3]);
            statistics(slot, kNarrow[2], true);
            row_labels(kNarrow);
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= 3; ++d) {
                    double y = row_y(3 * (m - 1) + d, m);
                    at(kNarrow[2], y, kGothic, kBase, text_of(value(slot, m, d), slot, true, 6));
                    // Boundary `c` is shifted right by 0.2 from the class word above it, towards
                    // the next class. For precipitation, columns 3 to 6 read slots 26 to 29, yet
                    // pass slot 10 so that the tenths lookup stays in range.
                    for (int c = 3; c <= 6; ++c)
                        at(kNarrow[c] + 0.2, y, kMincho, kBase,
                           text_of(value(first_boundary + c - 3, m, d), slot, true, 7));
                }
        };
        // Columns of normals without divisions. With `heading_always` false, an element with no
        // years loses its heading too, though its values are still passed through and print if
        // present.
        auto plain_columns = [&](const int* slots, const double* xs, int n, bool heading_always) {
            for (int i = 0; i < n; ++i) {
                bool has = statistics(slots[i], xs[i], false);
                if (heading_always || has)
                    at(xs[i], 1.05 + 4 * kPitch, kGothic, kBase + 1, "平年値");
                for (int m = 1; m <= 12; ++m)
                    for (int d = 1; d <= 3; ++d)
                        at(xs[i], row_y(3 * (m - 1) + d, m), kGothic, kBase,
                           text_of(value(slots[i], m, d), slots[i], false, 6));
            }
        };
        // Block origins in centimetres, by step number; entry 0 is unused because the steps start
        // at 1. Steps 1 to 3 fill the first sheet, the third block taking the whole lower half,
        // and steps 5 to 8 fill the quarters of the second.
        const float origins[9][2] = {{0, 0},       {1.2f, 1.9f}, {10.2f, 1.9f}, {1.2f, 14.3f}, {10.2f, 14.3f},
                                     {1.2f, 1.9f}, {10.2f, 1.9f}, {1.2f, 14.3f}, {10.2f, 14.3f}};
        for (int b = 1; b <= 8; ++b) {
            ox = origins[b][0];
            oy = origins[b][1];
            // The first block of each sheet also draws the sheet's heading, placed from that
            // block's origin; the negative offset puts the top line above it.
            if (b == 1 || b == 5) {
                at(7.1, -1.1, kMincho, 9, "地上気象観測旬別平年値");
                at(0, 0.2, kGothic, 18, title);
                at(11.3, 0.5, kGothic, 8, position);
                out.rule(ox * 567, (oy + 0.9) * 567, (ox + 17.5) * 567, (oy + 0.9) * 567, 2);
            }
            p_.form9.step(b);
            const double head_y = 0.9 + kPitch;
            switch (b) {
            case 1:
                at(1.5, head_y, kGothic, kBase + 2, "平均気温(℃)");
                class_block(2, 21, true);
                break;
            case 2: {
                at(1.5, head_y, kGothic, kBase + 2, "最高気温平均(℃)");
                at(5.3, head_y, kGothic, kBase + 2, "最低気温平均(℃)");
                const int slots[2] = {3, 4};
                const double xs[2] = {kNarrow[2], kNarrow[5]};
                row_labels(kNarrow);
                plain_columns(slots, xs, 2, true);
                break;
            }
            case 3: {
                const char* heads[5] = {"海面気圧(hPa)", "相対湿度(％)", "平均風速(m/s)", "平均雲量(10分比)",
                                        "全天日射量(MJ/㎡)"};
                const int slots[5] = {1, 5, 6, 7, 9};
                for (int i = 0; i < 5; ++i)
                    at(kWide[i + 2], head_y, kGothic, kBase + 2, heads[i]);
                row_labels(kWide);
                // `kWide + 2` skips the month and dekad columns, so the five slots line up with
                // the headings drawn above.
                plain_columns(slots, kWide + 2, 5, false);
                break;
            }
            case 4:
                // The break has a step of its own, so it must stay after the last block of sheet
                // one and before step 5 draws the second heading.
                out->new_page();
                break;
            case 5:
                at(1.5, head_y, kGothic, kBase + 2, "日照時間(時間)");
                class_block(8, 31, false);
                break;
            case 6:
                at(1.5, head_y, kGothic, kBase + 2, "降水量(㎜)");
                class_block(10, 26, false);
                break;
            case 7:
                at(1.5, head_y, kGothic, kBase + 2, "降雪の深さ合計(cm)");
                class_block(11, 36, false);
                break;
            case 8:
                at(1.5, head_y, kGothic, kBase + 2, "積雪の深さ最大(cm)");
                class_block(12, 41, false);
                break;
            default:
                break;
            }
        }
    });
}

} // namespace normview
