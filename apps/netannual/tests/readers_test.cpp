// The readers and formatters of netannual as tables of cases: the monthly/annual lines, the four formatters,
// the station indexes, the area offer and the station lines, and the cold-season file's search and texts.
#include "apps/netannual/fixtures/record_writer.h"
#include "apps/netannual/records.h"
#include "apps/netannual/season.h"
#include "apps/netannual/stations.h"
#include "platform/text/cp932.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace na = netannual;
namespace fx = netannual::fixtures;

// Puts the same value and remark code into cells 1 to 13 of one item, so a test may look at
// whichever cell it likes. Cell 0 is not used.
fx::ItemLine line_of(int item, long v, int code = 8) {
    fx::ItemLine l;
    l.item = item;
    for (std::size_t m = 1; m <= 13; ++m) {
        l.value[m] = v;
        l.remark[m] = code;
    }
    return l;
}

// Splits at CR LF and drops the marks. The last line has to end with CR LF too, because the next
// start is reckoned as e + 2. An empty text gives no lines.
std::vector<std::string> lines(const std::string& t) {
    std::vector<std::string> v;
    std::size_t at = 0;
    while (at < t.size()) {
        std::size_t e = t.find("\r\n", at);
        v.push_back(t.substr(at, e - at));
        at = e + 2;
    }
    return v;
}

TEST(TukinenCsvRead, StoresEachItemAsTheTableHoldsIt) {
    struct Case {
        int item;
        long file;
        double stored;
    };
    // The item number decides the treatment: tenths rounded to a whole number (125 is 12.5 and
    // becomes 12, 135 is 13.5 and becomes 14), tenths kept (-52 becomes -5.2), or the number taken
    // unchanged (105).
    const Case cases[] = {
        {1, 125, 12},    // tenths rounded, a half to the even neighbour
        {1, 135, 14},    {2, 126, 13},  {7, 95, 10}, {12, -52, -5.2}, // a real item keeps its tenths
        {19, 1234, 123.4}, {6, 37, 3.7}, {24, 105, 105}, // whole-number items as they stand
        {3, 3051430, 3051430}, {63, 17, 17},
    };
    for (const Case& c : cases) {
        // The case passes through the writer's text and back, so the layout of the line is tested
        // along with the conversion.
        na::MonthlyAnnualTable t = na::tukinen_csv_read(lines(fx::monthly_annual_file(2003, 44132, {line_of(c.item, c.file, 5)})));
        EXPECT_DOUBLE_EQ(t.value[static_cast<std::size_t>(c.item)][4], c.stored) << "item " << c.item << " " << c.file;
        EXPECT_EQ(t.remark[static_cast<std::size_t>(c.item)][13], 5);
        EXPECT_EQ(t.year, 2003);
        EXPECT_EQ(t.station, 44132);
    }
}

TEST(TukinenCsvRead, ShortRepeatedMissingAndForeignLines) {
    // A line has 14 characters ahead of its cells and 10 for each cell, so 14 + 5 * 10 = 64
    // characters keep cells 1 to 5 whole.
    std::string short_line = fx::item_line(2003, 44132, line_of(4, 300)).substr(0, 14 + 5 * 10);
    std::vector<std::string> ls = {
        fx::item_line(2003, 44132, line_of(7, 100)),
        fx::item_line(2003, 44132, line_of(7, 200, 4)), // the later line wins
        short_line,                                      // cells 6..13 stay 0 with code 0
        fx::item_line(2003, 44132, line_of(64, 999)),    // outside 1..63: only year and station
        "",                                              // not numbers: skipped
        " x,2003,44132,",
    };
    na::MonthlyAnnualTable t = na::tukinen_csv_read(ls);
    EXPECT_DOUBLE_EQ(t.value[7][1], 20);
    EXPECT_EQ(t.remark[7][1], 4);
    EXPECT_DOUBLE_EQ(t.value[4][5], 30);
    EXPECT_DOUBLE_EQ(t.value[4][6], 0);
    EXPECT_EQ(t.remark[4][6], 0);
    // No line gave item 1, so its value and code are both 0. Code 0 puts the cross in place of the
    // number, which keeps an item without data from looking like a measured 0.
    EXPECT_EQ(na::remark_append(na::integer_text(t.value[1][1]), t.remark[1][1]), "× ");
    EXPECT_EQ(t.year, 2003);
}

TEST(Formatters, RemarkAppend) {
    // The sign of the code is ignored: -5 gives the text of 5, and -9 that of 9. Codes 0 and 9
    // replace the number by a cross, while 2, 6, 7 and 10 leave an empty text.
    const std::pair<long, const char*> cases[] = {{0, "× "}, {1, "12]"}, {2, ""},    {3, "12#"}, {4, "12]"},
                                                 {5, "12)"}, {-5, "12)"}, {6, ""},   {7, ""},    {8, "12 "},
                                                 {9, "× "}, {10, ""},   {-9, "× "}};
    for (auto [code, want] : cases)
        EXPECT_EQ(na::remark_append("12", code, "ma"), want) << code;
}

TEST(Formatters, OccurrenceTextsAndDirections) {
    const long t = 3051430; // 5 March, 14:30
    const long t2 = 3050930;
    // The third column is the text for the grid, the fourth the one for print. Print drops the
    // units and fills the parts after the first with zeros, so 9 hours 30 becomes 0930. A packed 0
    // gives dashes for dd alone but zeros for ddhh, and the unknown pattern yy gives an empty
    // text.
    const std::tuple<long, const char*, const char*, const char*> cases[] = {
        {t2, "dd", " 5日", " 5"},
        {t2, "ddhh", " 5日 9時", " 5 09"},
        {t2, "ddhhnn", " 5日 9時30分", " 5 0930"},
        {t2, "mmdd", " 3月 5日", " 3 05"},
        {t, "ddhhnn", " 5日14時30分", " 5 1430"},
        {12150000, "mmdd", " 12月15日", " 12 15"},
        {0, "dd", "--", "--"},
        {0, "ddhh", " 0日 0時", " 0 00"},
        {t, "yy", "", ""},
    };
    for (auto [packed, pattern, grid, print] : cases) {
        EXPECT_EQ(na::occurrence_text(packed, pattern), grid) << packed << pattern;
        EXPECT_EQ(na::occurrence_print_text(packed, pattern), print) << packed << pattern;
    }
    // 1 to 16 go clockwise from NNE, a quarter turn for every four: 4 is E, 8 is S and 16 is N. 17
    // and -1, just outside the range, give an empty text.
    const std::pair<long, const char*> dirs[] = {{0, " - "}, {1, "NNE"}, {4, "E"}, {8, "S"},
                                                 {16, "N"},  {17, ""},   {-1, ""}};
    for (auto [n, name] : dirs)
        EXPECT_EQ(na::kazamuki_name(n), name) << n;
    EXPECT_EQ(na::real_text(-5.2), "-5.2");
    EXPECT_EQ(na::real_text(0.04), "0.0");
    EXPECT_EQ(na::integer_text(-3), "-3");
}

TEST(Files, PathsOfTheRecordAndSeasonFiles) {
    // A root that ends in a backslash gets no second one. The area folder is made of the first two
    // digits of the station number, 44 of 44132.
    EXPECT_EQ(na::monthly_annual_path("d:\\", "44132", "2003"),
              "d:\\vovezo\\monthly_annually\\2003\\area44\\rka44132_2003.csv");
    EXPECT_EQ(na::monthly_annual_path("/data", "44132", "2003"),
              "/data\\vovezo\\monthly_annually\\2003\\area44\\rka44132_2003.csv");
    // For 1999 the file name joins the last two digits of both years of the season, 98 and 99; for
    // 2000 and 2001 it holds the full year.
    EXPECT_EQ(na::season_file_path("d:\\", 1999), "d:\\vovezo\\1999\\rsy9899.txt");
    EXPECT_EQ(na::season_file_path("d:\\", 2000), "d:\\vovezo\\2000\\rsy2000.txt");
    EXPECT_EQ(na::season_file_path("/x", 2001), "/x\\vovezo\\2001\\rsy2001.txt");
    EXPECT_EQ(fx::season_file_name(1999), "vovezo/1999/rsy9899.txt");
}

// Takes the name last so that it can be left out; MasterRecord itself has it second.
na::MasterRecord rec(long n, int kind, long first, long last, const char* name = "局") {
    return {n, name, kind, first, last};
}

TEST(Stations, SeasonRangeAndFlags) {
    // A season is named after the year it ends in and changes between April and May: 199004 still
    // belongs to 1990, 199005 to 1991. The end of a period follows the same rule, so 200405
    // reaches into 2005.
    const std::tuple<long, long, int, int> cases[] = {
        {199011, 200403, 1991, 2004}, {199005, 200404, 1991, 2004}, {199004, 200405, 1990, 2005}};
    for (auto [f, l, a, b] : cases) {
        na::Seasons s = na::season_range(rec(11046, 1, f, l));
        EXPECT_EQ(s.first, a) << f;
        EXPECT_EQ(s.last, b) << l;
    }
    // The flags begin with 1977, one character a year: 22 zeros cover 1977 to 1998, the 1 is 1999,
    // and seven more zeros reach 2006. 1976 and 2007 fall outside and must read as no.
    na::RuinenRecord r{54501, "津南(tsunan)", std::string(22, '0') + "1" + std::string(7, '0')};
    EXPECT_TRUE(na::season_flag(r, 1999));
    EXPECT_FALSE(na::season_flag(r, 2000));
    EXPECT_FALSE(na::season_flag(r, 1976));
    EXPECT_FALSE(na::season_flag(r, 2007));
}

TEST(Stations, IndexesReadTheirColumns) {
    std::string text = shared::network::fixtures::index_text(
        "200612", {{44132, "東京", 11100, "tokyo", 197601, 200212}, {44132, "東京", 11110, "tokyo", 200301, 200612}});
    na::MasterRead m = na::parse_master_index(platform::text::utf8_to_cp932_lossy(text));
    ASSERT_EQ(m.records.size(), 2u);
    EXPECT_EQ(m.records[0].name, "東京(tokyo)");
    EXPECT_EQ(m.records[0].kind, 11100);
    EXPECT_EQ(m.records[0].first_ym, 197601);
    EXPECT_EQ(m.records[1].last_ym, 200612);
    EXPECT_FALSE(m.over);

    std::vector<fx::RuinenStation> many;
    // 1152 records go past kRuinenLimit. The read keeps as many as the limit allows and sets over
    // instead of failing.
    for (int i = 0; i < 1152; ++i)
        many.push_back({54001L + i, "雪", "yuki", "1"});
    na::RuinenRead r = na::parse_ruinen_index(platform::text::utf8_to_cp932_lossy(fx::ruinen_index_text(many)));
    EXPECT_EQ(r.records.size(), na::kRuinenLimit);
    EXPECT_TRUE(r.over);
    EXPECT_EQ(r.records[0].name, "雪(yuki)");
    EXPECT_EQ(r.records[0].flags.substr(0, 2), "10");
}

TEST(Stations, AreaOffer) {
    const std::vector<na::MasterRecord> master = {rec(11046, 1, 199011, 200403), rec(43001, 11111, 197601, 200612),
                                                  rec(44121, 11000, 197601, 200612), rec(45001, 10000, 197601, 198012)};
    const std::vector<na::RuinenRecord> ruinen = {{54501, "津南", std::string(22, '0') + "1"}};
    struct Case {
        // kind picks the source: 0 and 1 look in master, 2 in ruinen. Year 0 asks for any year.
        int area, kind, year;
        bool offered;
    };
    // Area 11 follows its season range: 199011 to 200403 gives 1991 to 2004, so 2005 is out. Area
    // 54 hangs on its flag for 1999.
    const Case cases[] = {
        {45, 0, 2003, true},  // a rain station of any period
        {44, 0, 2003, false}, // two elements do not make an area offered
        {43, 0, 2003, false}, // nor 11111
        {11, 1, 2004, true},  {11, 1, 2005, false}, {11, 1, 0, true},
        {54, 2, 1999, true},  {54, 2, 2000, false}, {54, 2, 0, true}, {11, 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(na::area_offered(c.area, c.kind, c.year, master, ruinen), c.offered) << c.area << " " << c.kind << " " << c.year;
}

TEST(Stations, StationLinesOfAnArea) {
    const std::vector<na::MasterRecord> master = {
        rec(43001, 11110, 197601, 200612, "外(soto)"),
        rec(44001, 11100, 197601, 200212, "甲(a)"), rec(44001, 11110, 200301, 200612, "甲(a)"),
        rec(44002, 1, 197601, 200612, "乙(b)"), rec(44002, 10000, 197601, 200612, "乙(b)"),
        rec(44003, 11111, 197601, 200612, "丙(c)"), rec(44003, 110, 197601, 200612, "丙(c)"),
        rec(45001, 11110, 197601, 200612, "外(soto)"),
    };
    using V = std::vector<std::string>;
    // A year: each station by its first record covering it.
    EXPECT_EQ(na::station_lines(44, 0, 2002, master, {}).lines, (V{"44001  甲(a)  (３要素)"}));
    // 2003 falls in the second record of 44001. 44002 and 44003 give no line, since the first
    // record covering the year decides and theirs has a kind not listed here.
    EXPECT_EQ(na::station_lines(44, 0, 2003, master, {}).lines, (V{"44001  甲(a)  (４要素)"}));
    // The series form: each station once, with its last listed kind; a later record of a station whose first
    // gave no line adds its own line instead of rewriting the station before it.
    EXPECT_EQ(na::station_lines(44, 0, 0, master, {}).lines,
              (V{"44001  甲(a)  (４要素)", "44002  乙(b)  (雨のみ)", "44003  丙(c)  (気温・日照)"}));
    EXPECT_EQ(na::station_lines(44, 1, 0, master, {}).lines, (V{"44002  乙(b) (積雪深計)"}));
    EXPECT_EQ(na::all_stations_line(44, 12), "44---府県内全12地点");
    EXPECT_EQ(na::all_stations_line(11, 3), "11---府県内全3地点");

    // Records are not merged by number here, so 54501 gives two lines. 54502 has 22 ones and then
    // a 0, thus no flag for 1999, and is listed when the year is 0.
    const std::vector<na::RuinenRecord> ruinen = {{54501, "津南(t)", std::string(23, '1')},
                                                  {54501, "津南(t)", std::string(23, '1')},
                                                  {54502, "湯沢(y)", std::string(22, '1') + "0"}};
    EXPECT_EQ(na::station_lines(54, 2, 1999, {}, ruinen).lines, (V{"54501  津南(t)", "54501  津南(t)"}));
    EXPECT_EQ(na::station_lines(54, 2, 0, {}, ruinen).lines.size(), 3u);

    std::vector<na::MasterRecord> big;
    for (int i = 1; i <= 75; ++i)
        big.push_back(rec(44000 + i, 11110, 197601, 200612));
    na::StationLines capped = na::station_lines(44, 0, 2003, big, {});
    EXPECT_EQ(capped.lines.size(), static_cast<std::size_t>(na::kListLimit));
    EXPECT_TRUE(capped.over);
    EXPECT_EQ(capped.lines.back().substr(0, 5), "44071");
}

// Builds plain values for a test to overwrite where it needs to. The last digit of a day or cover
// is a flag: 151 is day 15 with flag 1, 311 is 31 with flag 1. Entry 9 of cover is read
// differently.
fx::SeasonStation snow(long n) {
    fx::SeasonStation s;
    s.station = n;
    s.year = 2000;
    for (std::size_t v = 1; v <= 9; ++v) {
        s.deepest[v] = 100 + static_cast<long>(v);
        s.day[v] = 150 + static_cast<long>(v % 2);
        s.cover[v] = 311;
    }
    s.cover[9] = 10005;
    return s;
}

TEST(SeasonFile, BinarySearchFindsEveryGroupAndNothingElse) {
    // The numbers go up in steps of two, so 54002 falls into a gap, or past the end when there is
    // one group. 11001 and 99999 lie below and above the whole file.
    for (int groups : {1, 2, 5, 8}) {
        std::vector<fx::SeasonStation> st;
        for (int g = 0; g < groups; ++g)
            st.push_back(snow(54001 + 2 * g));
        const std::string file = fx::season_file(st);
        for (int g = 0; g < groups; ++g) {
            auto found = na::find_season_group(file, std::to_string(54001 + 2 * g));
            ASSERT_TRUE(found) << groups << " " << g;
            EXPECT_EQ(found->raw[3]->type, " 3");
        }
        EXPECT_FALSE(na::find_season_group(file, "54002"));
        EXPECT_FALSE(na::find_season_group(file, "11001"));
        EXPECT_FALSE(na::find_season_group(file, "99999"));
    }
    // A group is three records of 60 characters. A file whose length is no multiple of 180 finds
    // nothing, be it one character too long or too short.
    const std::string one = fx::season_file({snow(54001)});
    EXPECT_FALSE(na::find_season_group(one + "x", "54001")); // not whole groups
    EXPECT_FALSE(na::find_season_group(one.substr(0, 179), "54001"));
    EXPECT_FALSE(na::find_season_group("", "54001"));
}

TEST(SeasonFile, TextsOfTheThreeRecords) {
    fx::SeasonStation s = snow(54001);
    s.deepest[1] = 8888;
    s.deepest[2] = 9999;
    s.day[1] = 150;
    s.day[2] = 151;
    s.day[3] = 990;
    s.day[4] = 152; // a flag digit neither 0 nor 1
    s.cover[1] = 311;
    s.cover[2] = 310;
    s.cover[3] = 99990;
    s.cover[4] = 317;
    auto g = na::find_season_group(fx::season_file({s}), "54001");
    ASSERT_TRUE(g);
    na::SeasonTexts t = na::season_texts(*g);
    EXPECT_EQ(t[1][1], "     ");
    EXPECT_EQ(t[1][2], "     ");
    EXPECT_EQ(t[1][3], "  103");
    // 150 splits into day 15 and flag 0, which shows a blank; flag 1 shows a star. 990 would be
    // day 99 and is left blank.
    EXPECT_EQ(t[2][1], " 15日 ");
    EXPECT_EQ(t[2][2], " 15日*");
    EXPECT_EQ(t[2][3], "     ");
    EXPECT_EQ(t[2][4], "     ");
    // Entry 9 of the day record stays blank although snow gave it 151.
    EXPECT_EQ(t[2][9], "     ");
    EXPECT_EQ(t[3][1], "  31)");
    EXPECT_EQ(t[3][2], "  31 ");
    // 99990 splits into 9999 and flag 0, and 9999 is blank here as it is for a depth.
    EXPECT_EQ(t[3][3], "     ");
    EXPECT_EQ(t[3][4], "     ");
    // Entry 9 of cover shows how far it lies above 9999: 10005 gives 6, 10000 gives 1, and 9999
    // itself leaves the field blank.
    EXPECT_EQ(t[3][9], "6    ");
    s.cover[9] = 9999;
    t = na::season_texts(*na::find_season_group(fx::season_file({s}), "54001"));
    EXPECT_EQ(t[3][9], "     ");
    s.cover[9] = 10000;
    t = na::season_texts(*na::find_season_group(fx::season_file({s}), "54001"));
    EXPECT_EQ(t[3][9], "1    ");
}

TEST(SeasonFile, AGroupCutShortLeavesItsLaterEntriesBlank) {
    std::string a = fx::season_group(snow(54001)), b = fx::season_group(snow(54003));
    // The second record of the first group carries another station's number.
    std::string odd = a.substr(0, 60) + b.substr(60, 60) + a.substr(120);
    // The first record still carries 54001, so the group is found. With b behind it the file holds
    // two whole groups, as the search requires.
    auto g = na::find_season_group(odd + b, "54001");
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->raw[1]);
    EXPECT_FALSE(g->raw[2]);
    // The third record has the right number, but the reading of the group stops at the first
    // record that does not match.
    EXPECT_FALSE(g->raw[3]);
    na::SeasonTexts t = na::season_texts(*g);
    EXPECT_EQ(t[1][1], "  101");
    EXPECT_EQ(t[2][1], "     ");
    EXPECT_EQ(t[3][9], "     ");
}

} // namespace
