// The rules dadev's tables share, as tables of cases: the layout table's reading, the remark marks of both
// codings, the station and snow marks, the summary words and the rows of the station grids.
#include "apps/dadev/fixtures/dadev_writers.h"
#include "apps/dadev/layout_table.h"
#include "apps/dadev/module.h"
#include "apps/dadev/station_lists.h"
#include "apps/dadev/tables.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace {

using namespace dadev;

TEST(LayoutTable, MarkersCompareByTheirNumbers) {
    struct Case {
        const char* what;
        std::string text;
        int count1;
        int count7;
        LayoutProblem problem;
    };
    const std::string rest = "-9999,0,,\r\n-1,0,,\r\n";
    std::string five_empty;
    for (int i = 0; i < 5; ++i)
        five_empty += rest;
    const Case cases[] = {
        {"-1.0 closes", "-9999,0,,\r\n1,0,\"a\",\"b\"\r\n-1.0,0,,\r\n" + five_empty + rest, 1, 0,
         LayoutProblem::none},
        {"blanks and trailing text", "-9999,0,,\r\n1,0,a,b\r\n   -1xyz,0,,\r\n" + five_empty + rest, 1, 0,
         LayoutProblem::none},
        {"-2 is an entry", "-9999,0,,\r\n-2,0,a,b\r\n-9999,0,c,d\r\n-1,0,,\r\n" + five_empty + rest, 2, 0,
         LayoutProblem::none},
        {"a record over two lines",
         "-9999,0\r\n\"\",\"\"\r\n1,0\r\n\"a,b\",c\r\n-1,0,,\r\n" + five_empty + rest, 1, 0,
         LayoutProblem::none},
        {"section 7 ends with the file", rest + five_empty + "-9999,0,,\r\n1,2,10,\"x\"\r\n3,4,10,\"y\"\r\n",
         0, 2, LayoutProblem::none},
        {"cut inside section 1", "-9999,0,,\r\n1,0,a,b\r\n", 1, 0, LayoutProblem::cut_short},
        {"empty file", "", 0, 0, LayoutProblem::cut_short},
    };
    for (const auto& c : cases) {
        LayoutRead r = read_layout_text(c.text);
        EXPECT_EQ(r.table.count(1), c.count1) << c.what;
        EXPECT_EQ(r.table.count(7), c.count7) << c.what;
        EXPECT_EQ(r.problem, c.problem) << c.what;
        if (c.problem != LayoutProblem::none) {
            EXPECT_NE(layout_message(r).find("geppoidx.dat"), std::string::npos);
        }
    }
    // The commas inside a quoted heading stay in it.
    EXPECT_EQ(read_layout_text(cases[3].text).table.section(1)[0].heading1, "a,b");
}

TEST(LayoutTable, OffsetsRoundHalvesToEvenAndCapacityIsKept) {
    fixtures::LayoutFields rec;
    rec.texts[0] = {{12.5, 13.5, 10.5, "t"}};
    for (int i = 0; i < 60; ++i)
        rec.texts[1].push_back({1, 2, 3, "s"});
    LayoutRead r = read_layout_text(platform::text::cp932_to_utf8(fixtures::layout_file(rec)));
    ASSERT_EQ(r.table.count(4), 1);
    EXPECT_EQ(r.table.section(4)[0].x, 12);
    EXPECT_EQ(r.table.section(4)[0].y, 14);
    EXPECT_EQ(r.table.section(4)[0].font_size, 10);
    EXPECT_EQ(r.table.count(5), 50);
    EXPECT_EQ(r.problem, LayoutProblem::too_many);
    EXPECT_EQ(r.section, 5);

    LayoutRead standard = read_layout_file(std::string(SUITE_SOURCE_DIR) + "/apps/dadev/files/geppoidx.dat");
    EXPECT_EQ(standard.problem, LayoutProblem::none);
    EXPECT_EQ(standard.table.count(1), 46);
    EXPECT_EQ(standard.table.count(2), 10);
    EXPECT_EQ(standard.table.count(3), 24);
}

TEST(RemarkAppend, BothCodings) {
    struct Case {
        int year;
        int code;
        const char* expected;
    };
    const Case cases[] = {
        {1990, 3, "≦12.5"},  {1990, 4, "≧12.5"}, {1990, 5, "12.5)"}, {1990, 8, "12.5 "}, {1990, 2, " "},
        {1990, 1, "× "},     {1990, 6, "― "},    {1990, 9, "12.5*"}, {1990, 0, "12.5 "}, {1990, 12, "12.5 "},
        {1990, -5, "12.5)"}, {1991, 3, ""},      {1991, 0, ""},      {1991, 8, "12.5 "}, {1991, 4, "12.5]"},
        {1991, -5, "12.5)"}, {1991, 12, ""},     {1991, 1, "× "},    {1991, 6, "― "},    {1991, 9, "12.5*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remark_append(c.year, "12.5", c.code, "d"), c.expected) << c.year << " code " << c.code;
}

TEST(Marks, StationKindVisualAndSnow) {
    struct Kind {
        std::int32_t flag;
        int year, month;
        const char* mark;
        bool visual;
    };
    const Kind kinds[] = {
        {0, 1996, 3, "　", true},      {1, 1996, 3, "＊", true},       {2, 1996, 3, "＃", false},
        {199604, 1996, 3, "＊", true}, {199604, 1996, 4, "＠", false}, {7, 1996, 4, "　", false},
    };
    for (const auto& k : kinds) {
        EXPECT_EQ(station_mark(k.flag, k.year, k.month), k.mark) << k.flag << " " << k.month;
        EXPECT_EQ(visual_shown(k.flag, k.year, k.month), k.visual) << k.flag << " " << k.month;
    }
    EXPECT_EQ(station_mark(0, 1996, 3, "  "), "  ");
    struct Snow {
        std::int32_t f, g;
        int month;
        const char* mark;
    };
    const Snow snows[] = {
        {1, 0, 1, "＊"}, {1, 200001, 1, "＊"}, {0, 199602, 1, "  "}, {0, 199602, 2, "＠"},
        {0, 0, 1, "＠"}, {-1, 0, 1, "  "},     {999999, 0, 1, "  "}, {199501, 0, 1, "  "},
    };
    for (const auto& s : snows)
        EXPECT_EQ(snow_grid_mark(s.f, s.g, 1996, s.month), s.mark) << s.f << " " << s.g << " " << s.month;
}

TEST(SummaryWords, GroupsJoinByTheirConnectives) {
    Module m;
    fill_word_tables(m);
    struct Case {
        const char* groups;
        const char* words;
    };
    const Case cases[] = {
        {"00070"
         "40110"
         "70210"
         "00000",
         "雨後雪,雷を伴う"},
        {"00020"
         "40040"
         "70210"
         "00000",
         "晴後曇,雷を伴う"},
        {"                    ", ""},
        {"09990"
         "00020",
         "晴"}, // a word code outside the table adds nothing
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(summary_words(m, c.groups), c.words) << c.groups;
    EXPECT_EQ(m.wind_direction_name[0], "   ");
    EXPECT_EQ(direction_text(m, 18), "");
}

TEST(StationRows, RowsAndPositionsRoundTrip) {
    // Statistics table: the first station in row 2.
    struct Case {
        int row;
        int position;
    };
    const Case cases[] = {{2, 1}, {6, 5}, {7, 0}, {8, 6}, {12, 10}, {13, 0}, {14, 11}, {1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(row_position(c.row, 2), c.position) << c.row;
    for (int p = 1; p <= 162; ++p)
        EXPECT_EQ(row_position(station_row(p, 2), 2), p);
    EXPECT_EQ(rows_needed(12, 2), 16);
    EXPECT_EQ(rows_needed(162, 2), 2 + 162 + 32);
    EXPECT_EQ(rows_needed(0, 1), 1);
}

TEST(StatsCells, ColumnRules) {
    Module m;
    fill_word_tables(m);
    struct Case {
        int year, k;
        std::int32_t e, flag;
        int month;
        const char* text;
    };
    const Case cases[] = {
        {1995, 2, 10132 * 10 + 8, 0, 4, "1013.2 "},
        {1995, 3, -523, 0, 4, ""},
        {1990, 3, -523, 0, 4, "≦-5.2"},
        {1995, 3, 528, 0, 4, "5.2 "},
        {1995, 7, 0, 0, 4, ""},
        {1990, 7, 0, 0, 4, " "},
        {1995, 34, 0, 0, 4, ""},
        {1990, 34, 0, 0, 4, "0 "},
        {1995, 16, 168, 0, 4, "  N "},
        {1995, 16, 181, 0, 4, ""},
        {1995, 22, 528, 199604, 3, "5.2 "},
        {1995, 22, 528, 199504, 4, " "},
        {1995, 32, 38, 2, 4, " "},
        {1995, 11, 11, 0, 4, "× "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stats_cell(m, c.year, c.month, c.k, c.e, c.flag), c.text)
            << c.year << " k" << c.k << " " << c.e;
    EXPECT_EQ(stats_title(1995, 4, 1), "1995年4月上旬統計値");
    EXPECT_EQ(stats_title(1995, 4, 4), "1995年4月統計値");
    EXPECT_EQ(snow_cell(1995, 1235), "123)");
    EXPECT_EQ(snow_cell(1995, 8), "0 ");
    EXPECT_EQ(snow_cell(1990, 0), "0 ");
}

TEST(StationMaster, ValidityNamesHeightsAndMinutes) {
    fixtures::MasterFields base;
    base.station = 662;
    base.kana = "トウキョウ";
    base.roman = "TOKYO";
    base.lat_deg = 35, base.lat_min100 = 4150, base.lon_deg = 139, base.lon_min100 = 4500;
    base.name = "東京";
    base.height = "61";
    struct Case {
        const char* what;
        long first, last;
        const char* name;
        const char* height;
        bool taken;
    };
    const Case cases[] = {
        {"ends the year before", 19500101, 19841231, "東京", "61", false},
        {"begins on 1 January", 19850101, 99991231, "東京", "61", true},
        {"begins on 2 January", 19850102, 99991231, "東京", "61", false},
    };
    for (const auto& c : cases) {
        auto s = base;
        s.first = c.first, s.last = c.last;
        auto st = master_station(fixtures::master_line(s), 19850101);
        EXPECT_EQ(st.has_value(), c.taken) << c.what;
    }
    auto s = base;
    auto st = master_station(fixtures::master_line(s), 19850101);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->no, 662);
    EXPECT_EQ(st->name, "東京");
    EXPECT_EQ(st->kana, "トウキョウ");
    EXPECT_EQ(st->roman, "TOKYO");
    EXPECT_FLOAT_EQ(st->height, 6.1f);
    EXPECT_EQ(st->lat_text, "35度41.5分");
    s.lat_min100 = 350;
    s.name = "";
    s.height = "";
    st = master_station(fixtures::master_line(s), 19850101);
    ASSERT_TRUE(st);
    EXPECT_EQ(st->lat_text, "35度3.5分");
    EXPECT_EQ(st->name, "トウキョウ"); // a name field that begins with "　"
    EXPECT_FLOAT_EQ(st->height, -9999.0f);
    s.height = "125";
    EXPECT_FLOAT_EQ(master_station(fixtures::master_line(s), 19850101)->height, 12.5f);
}

TEST(StationIndex, NameFallbackStopAfter991And818) {
    std::vector<fixtures::IndexFields> list = {
        {47401, "稚内", "ワッカナイ", "WAKKANAI", "45", "24.9", "141", "40.7", "2.8"},
        {47818, "雲仙岳", "ウンゼンダケ", "UNZENDAKE", "32", "44.3", "130", "15.7", "678"},
        {47662, "", "トウキョウ", "TOKYO", "35", "41", "139", "45", "25.2"},
        {47991, "南鳥島", "ミナミトリシマ", "MINAMITORISHIMA", "24", "17.3", "153", "59", "9"},
        {47992, "後", "アト", "ATO", "0", "0", "0", "0", "0"},
    };
    std::string text = platform::text::cp932_to_utf8(fixtures::index_file(list));
    StationRead first = read_station_index_text(text, 2001, true);
    ASSERT_EQ(first.stations.size(), 4u);
    EXPECT_EQ(first.stations[1].no, 818);
    EXPECT_EQ(first.stations[2].name, "トウキョウ");
    EXPECT_EQ(first.stations[3].no, 991);
    EXPECT_EQ(first.stations[0].lat_text, "45度24.9分");
    EXPECT_NEAR(first.stations[0].lat, 4500 + 24.9 / 60 * 100, 0.01);
    StationRead later = read_station_index_text(text, 2001, false);
    ASSERT_EQ(later.stations.size(), 3u);
    EXPECT_EQ(later.stations[1].name, "");
    EXPECT_EQ(read_station_index_text(text, 2002, false).stations.size(), 4u);
    // Headers alone: no station.
    EXPECT_TRUE(read_station_index_text(platform::text::cp932_to_utf8(fixtures::index_file({})), 2005, true)
                    .stations.empty());
}

TEST(FlagLists, DefaultsRangeAndMissingFile) {
    StationFlags f;
    read_flag_text(fixtures::kind_file({{412, 1}, {300, 2}, {999, 2}, {1000, 1}, {662, 200410}}),
                   FlagFile::kind, f);
    EXPECT_EQ(f.kind(412), 1);
    EXPECT_EQ(f.kind(999), 2);
    EXPECT_EQ(f.kind(662), 200410);
    EXPECT_EQ(f.kind(401), 0);
    read_flag_text(fixtures::snow_file({{412, 0, 199611}, {401, 999999, 0}}), FlagFile::snow, f);
    EXPECT_EQ(f.snow(412), 0);
    EXPECT_EQ(f.snow2(412), 199611);
    EXPECT_EQ(f.snow(401), 999999);
    EXPECT_EQ(f.snow(662), -1);
    StationFlags g;
    EXPECT_FALSE(read_flag_file("/nonexistent/tokushu.dat", FlagFile::kind, g));
    EXPECT_EQ(g.kind(412), 0);
    EXPECT_EQ(g.snow(412), -1);
}

} // namespace
