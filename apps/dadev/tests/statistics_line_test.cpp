// One 10-day/monthly statistics line, written once through the shared layout, read by the three programs that
// read these files: the surface viewer's lookup by element case, the annual tables' whole-line reader and
// this program's statistics and snow tables (with the headings its layout table puts over each field).
#include "apps/dadev/layout_table.h"
#include "apps/dadev/module.h"
#include "apps/dadev/tables.h"
#include "apps/obsview/readers/s10dm_lookup.h"
#include "shared/s10dm/fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

namespace s10 = shared::s10dm;
using E = s10::Element;

// A further cell no whole-line reader keeps: only the named readers take it.
struct Further {
    int start, width;
    std::int32_t field; // value times ten plus its code
};
constexpr Further kFurther[] = {{88, 3, 123},   {91, 3, 45},  {94, 3, 67},   {97, 3, 89},
                                {271, 5, 1238}, {341, 3, 21}, {391, 4, 354}, {395, 3, 178}};

// Every element with its own value and code; a negative lowest temperature (the sign covers the code too).
s10::LineBuilder the_line() {
    s10::LineBuilder l(662, 2004, 3, 2);
    for (const auto& c : s10::line_columns()) {
        int i = static_cast<int>(c.element);
        l.field(c.element, c.element == E::temp_lowest ? -(10 + i) : 10 + i, i % 10);
    }
    for (const auto& f : kFurther)
        l.cell(f.start, f.start + f.width - 1, f.field);
    return l;
}

struct Read {
    std::int32_t value, code;
    bool operator==(const Read&) const = default;
};

TEST(StatisticsLine, TheThreeReadersTakeTheSameCellsForTheSameElements) {
    const auto bytes = s10::statistics_file({s10::LineBuilder(662, 2004, 3, 1), the_line()});
    const auto file = s10::File::from_bytes(bytes);
    ASSERT_EQ(file.lines().size(), 2u);
    const s10::Record& line = file.lines()[1];
    const auto whole = s10::s10dm_read(file).data; // the annual tables' reader
    auto tablebook = [&whole](E e) { return Read{whole.at(e, 3, 2).raw, whole.at(e, 3, 2).rc}; };
    auto dadev = [&line](dadev::FieldColumns f) {
        auto [v, r] = dadev::split_field(dadev::record_field(line, f));
        return Read{v, r < 0 ? -r : r};
    };

    // The surface viewer's element cases.
    struct Case {
        int element_case;
        std::optional<E> element; // none: a further cell
    };
    const Case cases[] = {{2, E::pressure_sea},     {5, E::temp_mean},       {6, E::temp_max_mean},
                          {7, E::temp_min_mean},    {8, E::temp_highest},    {10, E::temp_lowest},
                          {16, E::vapour_pressure}, {17, E::humidity_mean},  {18, E::humidity_min},
                          {20, E::wind_mean},       {21, E::wind_max},       {24, E::gust_max},
                          {45, E::cloud_mean},      {48, E::sunshine_hours}, {51, E::solar_radiation},
                          {54, E::precip_total},    {55, E::precip_day_max}, {57, E::precip_hour_max},
                          {59, std::nullopt},       {65, E::snowfall_total}, {66, E::snow_depth_max}};
    for (const auto& c : cases) {
        Read o{-1, -1};
        ASSERT_TRUE(obsview::s10dm_yoso_read(file, 3, 2, c.element_case, o.value, o.code)) << c.element_case;
        Read want = c.element ? tablebook(*c.element) : Read{123, 8};
        EXPECT_EQ(o, want) << "obsview case " << c.element_case;
    }

    // This program's tables: each field's element and the heading its layout table shows over it.
    struct Field {
        int k;
        std::optional<E> element;
        const char* heading1;
        const char* heading2;
    };
    const Field stats[] = {
        {1, E::pressure_station, "平均現地", "気圧(hPa)"},
        {2, E::pressure_sea, "平均海面", "気圧(hPa)"},
        {3, E::temp_mean, "平均気温", "(℃)"},
        {4, E::temp_max_mean, "日最高気温", "の平均(℃)"},
        {5, E::temp_min_mean, "日最低気温", "の平均(℃)"},
        {6, E::temp_highest, "最高気温", "(℃)"},
        {7, E::temp_highest_day, "同起日", "(日)"},
        {8, E::temp_lowest, "最低気温", "(℃)"},
        {9, E::temp_lowest_day, "同起日", "(日)"},
        {10, E::vapour_pressure, "平均蒸気", "圧(hPa)"},
        {11, E::humidity_mean, "平均湿度", "(％)"},
        {12, E::humidity_min, "最小湿度", "(％)"},
        {13, E::humidity_min_day, "同起日", "(日)"},
        {14, E::wind_mean, "平均風速", "(m/s)"},
        {15, E::wind_max, "最大風速", "(m/s)"},
        {16, E::wind_max_dir, "同風向", "(16方位)"},
        {17, E::wind_max_day, "同起日", "(日)"},
        {18, E::gust_max, "最大瞬間", "風速(m/s)"},
        {19, E::gust_max_dir, "同風向", "(16方位)"},
        {20, E::gust_max_day, "同起日", "(日)"},
        {21, E::wind_mode_dir, "最多風向", "(16方位)"},
        {22, E::cloud_mean, "平均雲量", "(10分比)"},
        {23, E::sunshine_hours, "日照時間", "(時間)"},
        {24, E::sunshine_ratio, "日照率", "(％)"},
        {25, E::solar_radiation, "全天日射", "量(MJ/㎡)"},
        {26, E::evaporation, "蒸発量", "(mm)"},
        {27, E::precip_total, "降水量", "合計(mm)"},
        {28, E::precip_hour_max, "最大１時間", "降水量(mm)"},
        {29, E::precip_hour_max_day, "同起日", "(日)"},
        {30, E::precip_day_max, "日最大", "降水量(mm)"},
        {31, E::precip_day_max_day, "同起日", "(日)"},
        {32, E::clear_days, "雲量<1.5", "日数"},
        {33, E::overcast_days, "雲量≧8.5", "日数"},
        {34, E::no_sunshine_days, "不照日数", "(日)"},
        {35, E::snowfall_days, "雪日数", "(日)"},
        {36, E::fog_days, "霧日数", "(日)"},
        {37, E::thunder_days, "雷日数", "(日)"},
        {38, E::precip_days_0_5, "降水≧0.5mm", "日数"},
        {39, E::precip_days_1, "降水≧1mm", "日数"},
        {40, E::precip_days_10, "降水≧10mm", "日数"},
        {41, E::precip_days_30, "降水≧30mm", "日数"},
        {42, std::nullopt, "真夏日", "日数"},
        {43, std::nullopt, "夏日", "日数"},
        {44, std::nullopt, "冬日", "日数"},
        {45, std::nullopt, "真冬日", "日数"},
        {46, std::nullopt, "暴風日数", "(日)"},
    };
    const Field snow[] = {
        {1, E::snow_depth_max, "最深積雪", "(cm)"},  {2, E::snow_depth_max_day, "同起日", "(日)"},
        {3, E::snow_days_0, "積雪≧1cm", "日数"},     {4, E::snow_days_10, "積雪≧10cm", "日数"},
        {5, E::snow_days_20, "積雪≧20cm", "日数"},   {6, E::snow_days_50, "積雪≧50cm", "日数"},
        {7, E::snow_days_100, "積雪≧100cm", "日数"}, {8, E::snowfall_total, "降雪の深さ", "合計(cm)"},
        {9, std::nullopt, "日降雪の", "最大(cm)"},   {10, std::nullopt, "同起日", "(日)"},
    };
    const auto layout =
        dadev::read_layout_file(std::string(SUITE_SOURCE_DIR) + "/apps/dadev/files/geppoidx.dat");
    ASSERT_EQ(layout.problem, dadev::LayoutProblem::none);
    auto check = [&](int section, const auto& fields, const auto& columns) {
        ASSERT_EQ(std::size(fields), columns.size());
        ASSERT_EQ(layout.table.count(section), static_cast<int>(columns.size()));
        for (const Field& f : fields) {
            const dadev::FieldColumns col = columns[static_cast<std::size_t>(f.k - 1)];
            Read want{};
            if (f.element) {
                want = tablebook(*f.element);
            } else {
                bool found = false;
                for (const auto& x : kFurther)
                    if (x.start == col.start && x.width == col.width)
                        want = {x.field / 10, x.field % 10}, found = true;
                ASSERT_TRUE(found) << "section " << section << " field " << f.k;
            }
            EXPECT_EQ(dadev(col), want) << "section " << section << " field " << f.k;
            const auto& entry = layout.table.section(section)[static_cast<std::size_t>(f.k - 1)];
            EXPECT_EQ(entry.heading1, f.heading1) << "section " << section << " field " << f.k;
            EXPECT_EQ(entry.heading2, f.heading2) << "section " << section << " field " << f.k;
        }
    };
    check(1, stats, dadev::kStatsColumns);
    check(2, snow, dadev::kSnowColumns);
    // The sign covers the code: a negative value reads back whole through every reader.
    EXPECT_EQ(tablebook(E::temp_lowest).value, -17);
    EXPECT_EQ(dadev(dadev::kStatsColumns[7]), tablebook(E::temp_lowest));
}

} // namespace
