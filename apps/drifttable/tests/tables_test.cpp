// The readers and texts of drifttable apart from its windows, as tables of cases.
#include "apps/drifttable/fixtures/snow_writer.h"
#include "apps/drifttable/snow_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace drifttable;
namespace dfx = drifttable::fixtures;
namespace fx = shared::fixtures;
namespace nr = shared::normals;

TEST(SnowIndex, Columns) {
    struct Case {
        dfx::SnowIndexRecord rec;
        std::string entry;
        const char* position;
    };
    const Case cases[] = {
        {{"12002", "比布", "Pippu", "43", "52.3", "142", "28.6", "157"}, "12002 比布(Pippu)",
         "北緯43度52.3分　東経142度28.6分　標高157ｍ"},
        // A name of ten characters has no full-width space to end it; the elevation loses its zeros.
        {{"54001", "一二三四五六七八九十", "Tsunan", "37", "0.6", "138", "39.6", "0452"},
         "54001 一二三四五六七八九十(Tsunan)", "北緯37度 0.6分　東経138度39.6分　標高452ｍ"},
        // No name and no reading.
        {{"31001", "", "", "40", "38", "140", "50", "  89"}, "31001 " + std::string(10, '?') + "(" + std::string(10, '?') + ")",
         "北緯40度  38分　東経140度  50分　標高89ｍ"},
    };
    for (const Case& c : cases) {
        SnowIndex idx = parse_snow_index(dfx::snow_index_text({c.rec}));
        ASSERT_EQ(idx.stations.size(), 1u);
        EXPECT_EQ(station_entry(idx.stations[0]), c.entry);
        EXPECT_EQ(station_position(idx.stations[0]), c.position);
    }
}

TEST(SnowIndex, LimitsAndFaults) {
    // Only the headings, or not even those: no stations, no fault.
    EXPECT_TRUE(parse_snow_index("a\r\nb\r\n").stations.empty());
    EXPECT_TRUE(parse_snow_index("a\r\n").stations.empty());
    EXPECT_FALSE(parse_snow_index("").zero_number);
    // A number of zeros ends the reading as unusable.
    EXPECT_TRUE(parse_snow_index(dfx::snow_index_text({{"00000"}})).zero_number);
    // More than 2000 stations: the first 2000 and the count of the rest.
    std::vector<dfx::SnowIndexRecord> many(2003);
    SnowIndex idx = parse_snow_index(dfx::snow_index_text(many));
    EXPECT_EQ(idx.stations.size(), 2000u);
    EXPECT_EQ(idx.over_limit, 3);
}

TEST(MonthLabel, TextsAndBlanks) {
    MonthLabels l;
    fill_month_label(l);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[26], "");
    EXPECT_EQ(l[1], "   １月");
    EXPECT_EQ(l[10], "   10月");
    EXPECT_EQ(l[13], "     年");
    EXPECT_EQ(l[14], "11～1月");
    EXPECT_EQ(l[23], "8～10月");
    EXPECT_EQ(l[25], "10-12月");
}

TEST(Slots, CodesOfBothFiles) {
    struct Case {
        int code, monthly, three_month;
    };
    const Case cases[] = {{6400, 1, 1}, {6422, 2, 2}, {6425, 5, 5}, {6200, 6, 6}, {6225, 10, 10},
                          {5400, 11, 0}, {5500, 15, 0}, {5100, 14, 0}, {6000, 0, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(station_slot(c.code, false), c.monthly) << c.code;
        EXPECT_EQ(station_slot(c.code, true), c.three_month) << c.code;
    }
}

TEST(StationLines, FlagsAndYears) {
    StationTable t;
    clear_station_table(t);
    std::vector<fx::NormalsCell> cells(13, fx::present(123));
    cells[0] = fx::not_applicable();
    cells[1] = fx::missing();
    cells[2] = {5, 'x', {}};
    cells[3] = {0, '8', "  12.5"};
    cells[4] = {0, '8', "  13.5"};
    std::vector<std::string> lines = {
        fx::normals_line(dfx::snow_monthly("12002", 6200, cells, 7)),
        fx::normals_line(dfx::snow_monthly("12002", 5100, cells, 7)),
        fx::normals_line(dfx::snow_monthly("12003", 6400, cells, 30)), // another station
        fx::normals_line(dfx::snow_three_month("12002", 6200, cells, 30)), // another kind
    };
    EXPECT_FALSE(keep_station_lines(lines, "12002", false, t));
    EXPECT_EQ(t[6][1], nr::kNotApplicable);
    EXPECT_EQ(t[14][1], 0); // a day count that does not apply counts no days
    EXPECT_EQ(t[6][2], nr::kMissing);
    EXPECT_EQ(t[6][3], nr::kMissing); // another flag leaves the cell
    EXPECT_EQ(t[6][4], 12);           // halves to even
    EXPECT_EQ(t[6][5], 14);
    EXPECT_EQ(t[6][13], 123);
    EXPECT_EQ(t[6][26], 7);
    EXPECT_EQ(t[6][27], 1994);
    EXPECT_EQ(t[1][1], nr::kMissing);
    // The 3-month file: the depths only, "6" always not applicable, the years not taken; 8 years of a
    // class boundary count.
    lines = {fx::normals_line(dfx::snow_three_month("12002", 6200, cells, 30)),
             fx::normals_line(dfx::snow_three_month("12002", 5100, cells, 30))};
    EXPECT_FALSE(keep_station_lines(lines, "12002", true, t));
    EXPECT_EQ(t[6][14], nr::kNotApplicable);
    EXPECT_EQ(t[6][25], 123);
    EXPECT_EQ(t[14][14], nr::kMissing);
    EXPECT_EQ(t[6][26], 7);
    EXPECT_TRUE(keep_station_lines({fx::normals_line(dfx::snow_monthly("12002", 6222, cells, 8))}, "12002", false, t));
}

TEST(Texts, ValuesPeriodsYears) {
    struct Case {
        int slot;
        std::int32_t v;
        const char* text;
    };
    const Case values[] = {{6, 123, "123"}, {14, 123, "12.3"}, {6, nr::kNotApplicable, "-"}, {14, nr::kMissing, " "},
                           {1, -45, "-45"}, {11, 0, "0.0"},    {6, 123456, "123456"}};
    for (const Case& c : values)
        EXPECT_EQ(station_value_text(c.slot, c.v), c.text) << c.v;
    EXPECT_EQ(period_text(30, 1971, 2000), "1971-2000");
    for (std::int32_t y : {0, nr::kNotApplicable, nr::kMissing}) {
        EXPECT_EQ(period_text(y, 1971, 2000), " ");
        EXPECT_EQ(years_text(y), " ");
        EXPECT_EQ(area_years_text(y), " ");
    }
    EXPECT_EQ(area_years_text(8), " 8");
    EXPECT_EQ(area_years_text(30), "30");
    EXPECT_EQ(area_value_text(6200, nr::kNotApplicable), "-");
    EXPECT_EQ(area_value_text(5100, nr::kNotApplicable), "0.0");
    EXPECT_EQ(area_value_text(5100, 123), "12.3");
    EXPECT_EQ(area_value_text(6400, 123), "123");
}

TEST(AreaWalk, FirstEntriesEarlyStopAndAboveAll) {
    const std::vector<std::string> list = {"11001 a(A)", "11002 b(B)", "12001 c(C)", "31001 d(D)", "12002 e(E)"};
    EXPECT_EQ(area_stations(list, 11, 80).entries.size(), 2u);
    // The walk stops at the first larger code: an entry out of order is not found.
    EXPECT_EQ(area_stations(list, 12, 80).entries, std::vector<std::string>{"12001 c(C)"});
    EXPECT_TRUE(area_stations(list, 94, 80).entries.empty());
    EXPECT_TRUE(area_stations(list, 44, 80).entries.empty());
    AreaWalk w = area_stations(list, 11, 1);
    EXPECT_EQ(w.entries.size(), 1u);
    EXPECT_TRUE(w.more);
}

TEST(AreaTitle, Suffixes) {
    EXPECT_EQ(area_title("上川", 12), "上川支庁");
    EXPECT_EQ(area_title("東京", 44), "東京都");
    EXPECT_EQ(area_title("京都", 61), "京都府");
    EXPECT_EQ(area_title("南大東村", 92), "南大東村");
    EXPECT_EQ(area_title("新潟", 54), "新潟県");
    EXPECT_EQ(area_title("根室", 94), "根室支庁");
}

} // namespace
