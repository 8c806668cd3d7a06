// The season file's line, the file names of the search, the days of a month, the class counts and their marks,
// the difference rules and the period and month marks, without windows.
#include "apps/depthview/fixtures/season_writer.h"
#include "apps/depthview/season_file.h"

#include <gtest/gtest.h>

namespace {

using namespace depthview;
namespace fx = depthview::fixtures;

TEST(SeasonLine, ReadsEveryFieldAndBothMarks) {
    fx::StationMonth m = fx::station_month(54123, 2005, 2, 28, [](int d) { return d == 3 ? 9999 : d * 10; });
    m.max_day_mark = true;
    m.quasi = true;
    m.extra = 7;
    std::string line = fx::season_line(m);
    ASSERT_EQ(line.size(), 149u);
    SeasonLine l = parse_season_line(line);
    EXPECT_EQ(l.area, 54);
    EXPECT_EQ(l.number, 123);
    EXPECT_EQ(l.year, 2005);
    EXPECT_EQ(l.month, 2);
    EXPECT_EQ(l.depth[1], 10);
    EXPECT_EQ(l.depth[3], 9999);
    EXPECT_EQ(l.depth[29], 8888);
    EXPECT_EQ(l.maximum, 280);
    EXPECT_EQ(l.max_day, 28);
    EXPECT_TRUE(l.max_day_mark);
    EXPECT_EQ(l.zero_days, 27);
    EXPECT_TRUE(l.quasi);
    EXPECT_EQ(l.extra, 7);
    // A truncated line reads its missing fields as 0 and no marks.
    SeasonLine cut = parse_season_line(line.substr(0, 19));
    EXPECT_EQ(cut.depth[1], 10);
    EXPECT_EQ(cut.depth[3], 0);
    EXPECT_FALSE(cut.quasi);
    EXPECT_EQ(field_value(" 1x3", 1, 4), 1);
    EXPECT_EQ(field_value("    ", 1, 4), 0);
}

TEST(SeasonFiles, NamesOfTheSearch) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {whole_season_file("d:\\", 1990), "d:\\vovezo\\1990\\dpv8990.txt"},
        {whole_season_file("d:\\data", 1990), "d:\\data\\vovezo\\1990\\dpv8990.txt"},
        {whole_season_file("d:\\", 1977), "d:\\vovezo\\1977\\dpv7677.txt"},
        {whole_season_file("d:\\", 1999), "d:\\vovezo\\1999\\dpv9899.txt"},
        {whole_season_file("d:\\", 2000), "d:\\vovezo\\2000\\dpv2000.txt"},
        {month_file("d:\\", 2004, 11), "d:\\vovezo\\2004\\dpv200411.txt"},
        {month_file("d:\\", 2005, 2), "d:\\vovezo\\2005\\dpv200502.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(SeasonFiles, MonthDaysTakeTheAutumnYear) {
    struct Case {
        int month, autumn, days;
    } cases[] = {{2, 2003, 29}, {2, 2002, 28}, {2, 1999, 29}, {1, 2003, 31}, {4, 2003, 30},
                 {11, 2003, 30}, {12, 2003, 31}, {13, 2003, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(month_days(c.month, c.autumn), c.days) << c.month << "/" << c.autumn;
    EXPECT_EQ(year_of_month(12, 2004), 2004);
    EXPECT_EQ(year_of_month(1, 2004), 2005);
}

TEST(SeasonFiles, MonthFlagsSetNothingOutsideTheSeason) {
    auto line = [](long st, int y, int m) { return fx::season_line(fx::station_month(st, y, m, 28, [](int) { return 0; })); };
    std::vector<std::string> lines = {line(12001, 2004, 12), line(54001, 2005, 3), line(15001, 2005, 11),
                                      line(10001, 2005, 1), line(95001, 2005, 1), line(31001, 2003, 12),
                                      line(48001, 2005, 6)};
    MonthFlags f = read_month_flags(lines, 2005);
    EXPECT_TRUE(f.flag[3][12]);
    EXPECT_TRUE(f.flag[6][54]);
    EXPECT_FALSE(f.any(15)); // November of the spring year
    EXPECT_FALSE(f.any(10));
    EXPECT_FALSE(f.any(31));
    EXPECT_FALSE(f.any(48)); // June
}

std::array<std::int32_t, 52> column(std::initializer_list<int> days) {
    std::array<std::int32_t, 52> c{};
    c.fill(8888);
    int d = 1;
    for (int v : days)
        c[d++] = v;
    return c;
}

TEST(ClassCounts, OneFifthRuleAndMarks) {
    // 31 days: 5, 4, 200, 120, then 27 days of 10 cm.
    auto c = column({5, 4, 200, 120});
    for (int d = 5; d <= 31; ++d)
        c[d] = 10;
    EXPECT_EQ(class_counts(c, 31), (std::array<std::int32_t, 6>{30, 29, 2, 2, 2, 1}));
    c[5] = c[6] = 9999;
    EXPECT_EQ(class_counts(c, 31)[0], 128); // 28 counted days, marked
    for (int d = 7; d <= 11; ++d)
        c[d] = 9999;
    EXPECT_EQ(class_counts(c, 31)[5], 9999); // seven missing days
    // 8888 counts neither way; days after the month are never counted.
    auto none = column({});
    EXPECT_EQ(class_counts(none, 28), (std::array<std::int32_t, 6>{}));
    auto feb = column({});
    feb[29] = feb[30] = feb[31] = 9999;
    EXPECT_EQ(class_counts(feb, 28)[0], 0);

    struct Text {
        std::string got, want;
    } texts[] = {
        {class_text(104), "4)"}, {class_text(9999), "× "}, {class_text(3), "3"},
        {maximum_text(8888, true), "－)"}, {maximum_text(8888, false), "－ "}, {maximum_text(45, true), "45)"},
        {max_day_text(88, true, true), "  "}, {max_day_text(12, true, true), "12*)"},
        {zero_days_text(8888, true), "－ "}, {depth_text(9999), "× "}, {depth_text(8888), "－ "},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.got, t.want);
}

TEST(Differences, DayRules) {
    struct Case {
        int t, n, want;
    } cases[] = {{9999, 5, 9999}, {8888, 0, 0}, {8888, 8888, 8888}, {8888, 9999, 9999}, {8888, 12, 12},
                 {10, 8888, 8888}, {10, 9999, 9999}, {0, 0, 8888}, {30, 25, 8888}, {25, 30, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(day_difference(c.t, c.n), c.want) << c.t << "->" << c.n;
}

Table one_station(std::initializer_list<int> days, int next) {
    Table t;
    for (auto& c : t)
        c.fill(8888);
    int d = 1;
    for (int v : days)
        t[1][d++] = v;
    t[1][0] = 1;
    t[1][49] = next;
    return t;
}

TEST(Differences, PeriodAndMonthMarks) {
    // A month of 0 cm except day 3 and day 17 rising by 40: the largest on two days.
    Table t = one_station({}, 0);
    for (int d = 1; d <= 31; ++d)
        t[1][d] = 0;
    t[1][3] = 40;  // 2 -> 3: +40
    t[1][17] = 40; // 16 -> 17: +40
    Table sa = differences(t, 1, 31);
    EXPECT_EQ(sa[1][2], 40);
    EXPECT_EQ(sa[1][16], 40);
    EXPECT_EQ(sa[1][36], 40);
    EXPECT_EQ(sa[1][37], 10016);
    EXPECT_EQ(sa[1][32], 40);
    EXPECT_EQ(sa[1][34], 8888);
    EXPECT_EQ(sa[1][35], 80);
    EXPECT_EQ(sa[1][38], 2);

    // No next day (May): the last day is missing, so the third period and the month are marked.
    Table may = one_station({}, 9999);
    for (int d = 1; d <= 31; ++d)
        may[1][d] = 0;
    may[1][25] = 20;
    sa = differences(may, 1, 31);
    EXPECT_EQ(sa[1][31], 9999);
    EXPECT_EQ(sa[1][34], 10020);
    EXPECT_EQ(sa[1][35], 10020);
    EXPECT_EQ(sa[1][36], 10020);
    EXPECT_EQ(sa[1][38], 10001);
    EXPECT_EQ(sum_text(sa[1][35]), "20)");
    EXPECT_EQ(diff_day_text(sa[1][37], sa[1][36]), "24)");

    // A 10-day period with 2 missing days and 8 days without increase gives "－)"; 3 missing give 9999.
    Table p = one_station({}, 8888);
    p[1][1] = p[1][2] = 9999;
    sa = differences(p, 1, 31);
    EXPECT_EQ(sa[1][32], 18888);
    EXPECT_EQ(sum_text(sa[1][32]), "－)");
    p[1][3] = 9999;
    sa = differences(p, 1, 31);
    EXPECT_EQ(sa[1][32], 9999);

    // Seven missing days in 31: every month figure 9999; six keep them, marked. (A missing depth also
    // makes the day before it missing, so the missing days are taken from the month's start.)
    Table m = one_station({}, 8888);
    for (int d = 1; d <= 6; ++d)
        m[1][d] = 9999;
    sa = differences(m, 1, 31);
    EXPECT_EQ(sa[1][35], 18888);
    EXPECT_EQ(sa[1][44], 10000);
    m[1][7] = 9999;
    sa = differences(m, 1, 31);
    for (int r = 35; r <= 44; ++r)
        EXPECT_EQ(sa[1][r], 9999) << r;

    // Every day 8888: no figure anywhere, counts 0.
    sa = differences(one_station({}, 8888), 1, 30);
    for (int r : {32, 33, 34, 35, 36})
        EXPECT_EQ(sa[1][r], 8888) << r;
    EXPECT_EQ(sa[1][38], 0);
    EXPECT_EQ(sa[1][31], 8888); // after the month

    // February of 29 days: the third period has 9 days and allows one missing day.
    Table feb = one_station({}, 8888);
    feb[1][21] = 9999; // days 20 and 21 missing, one of them in the third period
    EXPECT_EQ(differences(feb, 1, 29)[1][34], 18888);
    feb[1][22] = 9999;
    EXPECT_EQ(differences(feb, 1, 29)[1][34], 9999);

    struct Text {
        std::string got, want;
    } texts[] = {{sum_text(10045), "45)"}, {sum_text(18888), "－)"}, {diff_count_text(10003), "3)"},
                 {diff_day_text(10017, 10040), "17*)"}, {diff_day_text(9, 23), "9"}, {diff_day_text(8888, 5), "  "}};
    for (const auto& t2 : texts)
        EXPECT_EQ(t2.got, t2.want);
}

TEST(Differences, NextDayFromTheNextMonthsLine) {
    Table t = one_station({}, 0);
    t[1][0] = 5;
    t[2] = t[1];
    t[2][0] = 6;
    std::vector<std::string> lines = {
        fx::season_line(fx::station_month(12005, 2005, 1, 31, [](int) { return 33; })),
        fx::season_line(fx::station_month(15006, 2005, 1, 31, [](int) { return 44; })), // another area
        fx::season_line(fx::station_month(12006, 2004, 12, 31, [](int) { return 55; })), // the shown month
    };
    read_next_day(lines, t, 2, 12, 12, 2004);
    EXPECT_EQ(t[1][49], 33);
    EXPECT_EQ(t[2][49], 9999);
    read_next_day(lines, t, 2, 12, 11, 2004);
    EXPECT_EQ(t[2][49], 55);
    read_next_day(lines, t, 2, 12, 5, 2004);
    EXPECT_EQ(t[1][49], 9999);
}

TEST(MonthTable, KeepsTheFirstFiftyLinesInFileOrder) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 52; ++i)
        lines.push_back(fx::season_line(fx::station_month(48000 + i, 2005, 1, 31, [](int) { return 1; })));
    lines.insert(lines.begin() + 1, fx::season_line(fx::station_month(48900, 2005, 2, 28, [](int) { return 1; })));
    MonthTable t = read_month(lines, 48, 2005, 1, 31);
    EXPECT_EQ(t.count, 50);
    EXPECT_TRUE(t.truncated);
    EXPECT_EQ(t.snow[2][0], 2);
    EXPECT_EQ(t.snow[50][0], 50);
}

} // namespace

#include "platform/text/cp932.h"
#include "shared/network/fixtures.h"

namespace {

TEST(MasterIndex, SnowFlagRepeatedNumbersAndTheLimit) {
    std::string text = shared::network::fixtures::index_text(
        "", {{12001, "雪原", 0}, {12002, "白樺台", 0}, {12002, "白樺", 10}, {12003, "峠", 1}, {12004, "沢", 0},
             {12005, "岳", 0}});
    auto m = depthview::parse_master_index(platform::text::utf8_to_cp932_lossy(text), 3);
    EXPECT_EQ(m.number, (std::vector<long>{12001, 12002, 12004}));
    EXPECT_EQ(m.name, (std::vector<std::string>{"雪原", "白樺", "沢"}));
    EXPECT_TRUE(m.over);
    EXPECT_FALSE(depthview::parse_master_index(platform::text::utf8_to_cp932_lossy(text), 4).over);
    // A short line reads its flag as 0 and is taken.
    auto short_line = depthview::parse_master_index("h1\r\nh2\r\n54001,ABC\r\n", 10);
    EXPECT_EQ(short_line.number, (std::vector<long>{54001}));
}

} // namespace
