// The daily table's rules and the synoptic reports in tables of cases: the report time from the digit and
// the remarks, the cells of the daily lines, the headings, the report slots of a day and the report texts.
#include "apps/world/daily_logic.h"
#include "apps/world/fixtures/world_writer.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace world;
namespace fx = world::fixtures;

// The first index is the field and the second the day. A single space stands for a field with
// nothing in it, so a test sets only the fields it is about.
DayFieldTable blank_table() {
    DayFieldTable t;
    for (auto& k : t)
        k.fill(" ");
    return t;
}

TEST(DailyLogic, WeatherOffsetFromTheDigitThenTheRemarksInOrder) {
    struct Case {
        std::map<int, std::string> day2; // fields of day 2
        int offset;
    };
    // The digit in field 26 counts six hours a step from 3: "0" gives (0 - 3) * 6 = -18 and "9"
    // gives 36, while "x" counts as 0. The remarks in fields 4, 10, 14 and 19 follow the same
    // scale, but field 12 counts from 2, so "9F" gives (9 - 2) * 6 = 42. Where two remarks are
    // set, the lower field decides.
    const Case cases[] = {
        {{{26, "3"}}, 0},    {{{26, "0"}}, -18},           {{{26, "9"}}, 36},
        {{{26, "x"}}, -18},  {{{4, "3F"}, {10, "5F"}}, 0}, {{{10, "3F"}, {12, "9F"}}, 0},
        {{{14, "4F"}}, 6},   {{{19, "5F"}}, 12},           {{{12, "2F"}}, 0},
        {{{12, "0F"}}, -12}, {{{12, "9F"}}, 42},           {{}, kNoReportTime},
    };
    for (const Case& c : cases) {
        DayFieldTable t = blank_table();
        for (auto& [k, v] : c.day2)
            t[static_cast<std::size_t>(k)][2] = v;
        // The case without fields needs its own label, since begin() of an empty map must not be
        // dereferenced.
        EXPECT_EQ(weather_offset_of(t, 31), c.offset) << (c.day2.empty() ? "none" : c.day2.begin()->second);
    }
    // The digit of a later day wins over the remarks of an earlier one.
    DayFieldTable t = blank_table();
    // Alone, this remark on day 1 would give (1 - 3) * 6 = -12. The digit "4" on day 5 gives (4 -
    // 3) * 6 = 6, so the digits of the month are looked through before the remarks.
    t[4][1] = "1F";
    t[26][5] = "4";
    EXPECT_EQ(weather_offset_of(t, 31), 6);
}

TEST(DailyLogic, PressureHeading) {
    DayFieldTable t = blank_table();
    // A month with no indicator at all still gets a heading, which says that the kind of pressure
    // is unknown.
    EXPECT_EQ(pressure_heading(t, 31), (std::pair<std::string, std::string>{"気圧の指", "示不明　"}));
    t[2][3] = "2 F";
    EXPECT_EQ(pressure_heading(t, 31), (std::pair<std::string, std::string>{"850hPa気", "圧面高度"}));
    // Day 3 still holds "2 F" from the step before, yet the heading now follows day 1.
    t[2][1] = "8 F";
    EXPECT_EQ(pressure_heading(t, 31), (std::pair<std::string, std::string>{"現地気圧", "   (hPa)"}));
    // An indicator that is present but not recognised leaves both halves empty, unlike the blank
    // month above.
    for (auto& d : t[2])
        d = "x";
    EXPECT_EQ(pressure_heading(t, 31), (std::pair<std::string, std::string>{"", ""}));
}

TEST(DailyLogic, DayCells) {
    struct Case {
        int column;
        std::map<int, std::string> fields;
        std::string text;
    };
    // The value and its remark lie in separate fields. In columns 1 and 2 the last character of
    // the remark decides the ending: F gives a space, 1 gives a bracket and 0 replaces the value
    // with a cross. Column 6 uses other digits: 4 gives a space, 2 a bracket and 5 the cross.
    // Pressure shows a decimal, "10132" as 1013.2, unless its indicator starts with 2, where "
    // 1502" stays 1502. An indicator of 5 gives an empty cell, not a cross.
    const Case cases[] = {
        {1, {{1, "10132"}, {2, "0 F"}}, "1013.2 "},
        {1, {{1, " 1502"}, {2, "2 1"}}, "1502)"},
        {1, {{1, "10132"}, {2, "0 0"}}, "× "},
        {1, {{1, "     "}, {2, "0 0"}}, "× "},
        {1, {{1, "-9999"}, {2, "0 F"}}, "× "},
        {1, {{1, "10132"}, {2, "5 F"}}, ""},
        {2, {{3, " 253"}, {4, "3F"}}, "25.3 "},
        {2, {{3, " 253"}, {4, "31"}}, "25.3)"},
        {2, {{3, "-125"}, {4, "3F"}}, "-12.5 "},
        {2, {{3, " 253"}, {4, "30"}}, "× "},
        {2, {{3, "-999"}, {4, "3F"}}, "× "},
        {3, {{5, " 301"}, {6, "2"}}, "30.1)"},
        {4, {{7, " 101"}, {8, "0"}}, "10.1 "},
        {5, {{9, " 70"}, {10, "3F"}}, " 70 "},
        {6, {{11, "  -1"}, {12, "34"}}, "－ "},
        {6, {{11, "  12"}, {12, "35"}}, "× "},
        {6, {{11, "  12"}, {12, "32"}}, "  12)"},
        {6, {{11, "  12"}, {12, "34"}}, "  12 "},
        {7, {{13, "  4"}, {14, "3F"}}, "  4 "},
        {8, {{15, "-99"}}, "× "},
        {9, {{16, "99"}}, "× "},
        {9, {{16, "27"}}, "27 "},
        {10, {{18, " 65"}, {19, "3F"}}, "6.5 "},
        {11, {{20, "1"}}, "○"},
        {12, {{21, "0"}}, "－"},
        {15, {{24, " "}}, "  "},
    };
    // The fields go into day 7 only, and the rest of the month stays blank.
    for (const Case& c : cases) {
        DayFieldTable t = blank_table();
        for (auto& [k, v] : c.fields)
            t[static_cast<std::size_t>(k)][7] = v;
        EXPECT_EQ(day_cell(c.column, t, 7), c.text) << c.column << " " << c.fields.begin()->second;
    }
    // A precipitation rejected by its remark leaves the other columns alone.
    DayFieldTable t = blank_table();
    t[11][3] = "   5";
    t[12][3] = "35";
    t[13][3] = "  4";
    t[14][3] = "3F";
    EXPECT_EQ(day_cell(6, t, 3), "× ");
    EXPECT_EQ(day_cell(7, t, 3), "  4 ");
    // A day without a line.
    EXPECT_EQ(day_cell(2, blank_table(), 9), " ");
}

TEST(DailyLogic, WeatherWordsAndHeadings) {
    EXPECT_EQ(weather_word("6"), "砂じんあらし");
    EXPECT_EQ(weather_word("F"), "雷");
    // A blank code passes through as a space, while an unknown one gives an empty string.
    EXPECT_EQ(weather_word(" "), " ");
    EXPECT_EQ(weather_word("Z"), "");
    using H = std::pair<std::string, std::string>;
    // The hour is the report offset plus the time difference plus six for each column after the
    // first: 0 + 9 + 0 = 9 today, and 0 + 9 + 18 = 27, which is 03 tomorrow. The second number of
    // the pair, when 1, adds the half hour to the heading.
    EXPECT_EQ(weather_heading(0, {9, 0}, 1), (H{"当日09時", "の天気"}));
    EXPECT_EQ(weather_heading(0, {9, 0}, 4), (H{"翌日03時", "の天気"}));
    EXPECT_EQ(weather_heading(0, {5, 1}, 4), (H{"当日23時", "30分天気"}));
    EXPECT_EQ(weather_heading(6, {-5, 0}, 1), (H{"当日01時", "の天気"}));
    // -12 - 9 = -21, and 24 - 21 = 3 on the day before.
    EXPECT_EQ(weather_heading(-12, {-9, 0}, 1), (H{"前日03時", "の天気"}));
    EXPECT_EQ(weather_heading(kNoReportTime, {9, 0}, 2), (H{"天気の時", "刻が不明"}));
    // An hour no day word names gets no heading, never an earlier one.
    EXPECT_EQ(weather_heading(42, {14, 0}, 1).first, "");
}

TEST(DailyLogic, DaysOfTheGridRows) {
    struct Case {
        int row, days, day;
    };
    // Rows 12 and 23 are gaps between the blocks of ten days, so the distance from row to day
    // grows: row 11 is day 10, row 13 is day 11 and row 24 is day 21. Row 1 and row 35 lie outside
    // the days, and 0 stands for "no day".
    for (Case c : {Case{2, 31, 1}, Case{11, 31, 10}, Case{12, 31, 0}, Case{13, 31, 11}, Case{22, 31, 20},
                   Case{23, 31, 0}, Case{24, 31, 21}, Case{34, 31, 31}, Case{32, 29, 29}, Case{33, 30, 30},
                   Case{1, 31, 0}, Case{35, 31, 0}})
        EXPECT_EQ(day_of_row(c.row, c.days), c.day) << c.row;
}

// Hour files of a month: the lines of each day.
struct Files {
    // Keyed by the day of the file. A day never added acts as a missing file, because the call
    // operator then returns nullopt.
    std::map<int, std::vector<std::string>> day;
    std::optional<std::string> operator()(int d) const {
        auto it = day.find(d);
        if (it == day.end())
            return std::nullopt;
        return fx::file_of(it->second);
    }
    // Lines keep the order in which they are added. The temperature can be set so that a test can
    // tell one report from another.
    void add(long station, int file_day, int hour, const std::string& temperature = "100") {
        fx::HourFields f = fx::report(station, file_day, hour);
        f.field[static_cast<std::size_t>(Hr::temperature)] = temperature;
        day[file_day].push_back(fx::hour_line(f));
    }
};

std::vector<int> slots_of(const ReportTable& t) {
    return report_slots(t);
}

TEST(DailyLogic, ReportSlots) {
    Files f;
    for (int d = 1; d <= 31; ++d)
        for (int h : {0, 6, 12, 18})
            f.add(47662, d, h);
    // Holds f by reference, so f must outlive the calls to read_reports.
    auto fn = [&](int d) { return f(d); };
    // Time difference 9: 18 UTC of the day before and 00, 06, 12 UTC.
    EXPECT_EQ(slots_of(read_reports(47662, 5, 31, -6, fn)), (std::vector<int>{-6, 0, 6, 12}));
    // Time difference -5: the fourth report from the next day's file, but not past the month's end.
    EXPECT_EQ(slots_of(read_reports(47662, 5, 31, 6, fn)), (std::vector<int>{6, 12, 18, 24}));
    // The slot 24 would need a file for day 32, so only three reports remain.
    EXPECT_EQ(slots_of(read_reports(47662, 31, 31, 6, fn)), (std::vector<int>{6, 12, 18}));
    // Day 1 does not reach the month before.
    EXPECT_EQ(slots_of(read_reports(47662, 1, 31, -6, fn)), (std::vector<int>{0, 6, 12}));
    // Without a known report time no slot can be placed, even though the files hold reports for
    // that day.
    EXPECT_TRUE(slots_of(read_reports(47662, 5, 31, kNoReportTime, fn)).empty());
    // Another station, and a missing file, give nothing.
    EXPECT_TRUE(slots_of(read_reports(47663, 5, 31, -6, fn)).empty());
    EXPECT_TRUE(
        slots_of(read_reports(47662, 5, 31, -6, [](int) { return std::optional<std::string>(); })).empty());
}

TEST(DailyLogic, AStationFilingAnHourEarly) {
    Files f;
    // The temperature spells out the day and hour of its file: day 4 at 17 UTC is 4 * 100 + 17 =
    // 417. The checks below can then tell which report landed in a slot.
    for (int d = 1; d <= 31; ++d)
        for (int h : {5, 11, 17, 23})
            f.add(47412, d, h, std::to_string(d * 100 + h));
    auto fn = [&](int d) { return f(d); };
    ReportTable t = read_reports(47412, 5, 31, -6, fn);
    // Has to hold before the temperatures are read, as those lines exist only for filled slots.
    ASSERT_EQ(slots_of(t), (std::vector<int>{-6, 0, 6, 12}));
    // Slots are hours counted from 00 UTC of the day and can be negative, so kFirstSlot is
    // subtracted to get the table index. The temperature is then cut from the hour line, four
    // characters from column 25.
    auto temperature = [&](int slot) {
        return std::string(column(t[static_cast<std::size_t>(slot - kFirstSlot)].line, 25, 4));
    };
    EXPECT_EQ(temperature(-6), " 417"); // 17 UTC of the 4th
    EXPECT_EQ(temperature(0), " 423");  // 23 UTC of the 4th, not of the 5th
    EXPECT_EQ(temperature(6), " 505");
    // With the day's reports all after 00 UTC the late report would be a fifth: it is left out.
    ReportTable later = read_reports(47412, 5, 31, 6, fn);
    EXPECT_EQ(slots_of(later), (std::vector<int>{6, 12, 18, 24}));
    // Slot 0 would have been the report of 23 UTC on the 4th.
    EXPECT_FALSE(later[static_cast<std::size_t>(0 - kFirstSlot)].filled);
}

TEST(DailyLogic, VisibilityAndCloudAmounts) {
    struct V {
        const char *code, *text;
    };
    // Up to 50 the code counts tenths, so " 5" is 0.5. From 56 on 50 is taken off, so 56 is 6, and
    // above 80 the steps are five: 81 is 35 and 88 is 70. The nineties have a scale of their own.
    // A missing value gives a cross, a blank stays a space and an unreadable code gives an empty
    // string.
    for (V v :
         {V{"00", "0.1未満"}, V{" 5", "0.5"}, V{"20", "2"}, V{"50", "5"}, V{"51", "使用しないコード"},
          V{"56", "6"}, V{"80", "30"}, V{"81", "35"}, V{"88", "70"}, V{"89", "70以上"}, V{"90", "0.05未満"},
          V{"91", "0.05"}, V{"94", "1"}, V{"99", "50以上"}, V{"-9", "×"}, V{"  ", " "}, V{"5x", ""}})
        EXPECT_EQ(visibility_text(v.code), v.text) << v.code;
    struct C {
        const char *code, *flag;
        bool low;
        const char* text;
    };
    // The last two cases differ only in the third argument: the flag "1" means "omitted" for low
    // cloud and is ignored otherwise. The flag "A" keeps the text and adds a question mark.
    for (C c : {C{"0", " ", false, "0"}, C{"1", " ", false, "0以上1以下"}, C{"7", " ", false, "9以上10未満"},
                C{"8", "A", false, "10（隙間なし）？"}, C{"9", " ", false, "×"}, C{"/", " ", false, "？"},
                C{" ", " ", false, " "}, C{"3", "1", true, "省略である"}, C{"3", "1", false, "4"}})
        EXPECT_EQ(cloud_amount_text(c.code, c.flag, c.low), c.text) << c.code << c.flag;
}

TEST(DailyLogic, ReportTexts) {
    std::array<int, 101> wcode{};
    std::array<std::string, 101> wtext{};
    // Each code stands at its own index and its text repeats the number, so an expected "w5" shows
    // which entry was found.
    for (int i = 0; i < 100; ++i) {
        wcode[static_cast<std::size_t>(i)] = i;
        wtext[static_cast<std::size_t>(i)] = "w" + std::to_string(i);
    }
    wtext[42].clear(); // no entry for 42
    std::array<int, 12> low{}, mid{}, high{};
    std::array<std::string, 12> lowt{}, midt{}, hight{};
    for (int i = 0; i < 10; ++i) {
        low[static_cast<std::size_t>(i)] = i;
        lowt[static_cast<std::size_t>(i)] = "low" + std::to_string(i);
    }
    // No code can match now, which lets a middle cloud of "4" test a lookup that finds nothing.
    mid.fill(-1);
    // CodeTables holds pointers to these local arrays, so they must stay alive until the last
    // call.
    const CodeTables tables{&wcode, &wtext, {&low, &mid, &high}, {&lowt, &midt, &hight}};
    struct Case {
        std::map<Hr, std::string> fields;
        int row;
        std::string text;
    };
    // Present weather pads its code with a zero, " 5" to (05), whereas low cloud keeps the space,
    // ( 4). The flag "A" puts its question mark before present weather but after past weather. The
    // word for past weather does not come from the tables above, which hold no 雨.
    const Case cases[] = {
        {{{Hr::pressure, "10132"}, {Hr::indicator, "0 "}}, 0, "1013.2"},
        {{{Hr::pressure, " 1502"}, {Hr::indicator, "2 "}}, 0, "1502"},
        {{{Hr::pressure, "10132"}, {Hr::indicator, "9 "}}, 0, "×"},
        {{{Hr::pressure, "10132"}, {Hr::indicator, "5 "}}, 0, ""},
        {{{Hr::pressure, " -999"}, {Hr::indicator, "0 "}}, 0, "×"},
        {{{Hr::temperature, "-125"}}, 1, "-12.5"},
        {{{Hr::humidity, "-99"}}, 4, "×"},
        {{{Hr::humidity, " 99"}}, 4, " 99"},
        {{{Hr::direction, "00"}}, 6, "－"},
        {{{Hr::direction, "99"}}, 6, "×"},
        {{{Hr::low, "4"}}, 10, "( 4)low4"},
        {{{Hr::low, "/"}}, 10, "×"},
        {{{Hr::low, "4"}, {Hr::low_flag, "1"}}, 10, "省略である"},
        {{{Hr::middle, "4"}}, 11, ""},
        {{{Hr::present, " 5"}}, 13, "(05)w5"},
        {{{Hr::present, "61"}, {Hr::present_flag, "A"}}, 13, "？(61)w61"},
        {{{Hr::present, "-9"}, {Hr::present_flag, "B"}}, 13, "？不明"},
        {{{Hr::present_flag, "1"}}, 13, "省略（重要な天気なし）"},
        {{{Hr::present, "42"}}, 13, ""},
        {{{Hr::past, "6"}, {Hr::past_flag, "A"}}, 14, "( 6)雨？"},
        {{{Hr::past, "/"}}, 14, "不明"},
        {{{Hr::past_flag, "1"}}, 14, "省略（重要な天気なし）"},
        {{{Hr::past, "x"}}, 14, ""},
        {{{Hr::visibility, "81"}}, 15, "35"},
    };
    for (const Case& c : cases) {
        // Starts from a complete report, and a case then overwrites only the fields it names.
        fx::HourFields f = fx::report(3772, 5, 0);
        for (auto& [h, v] : c.fields)
            f.field[static_cast<std::size_t>(h)] = v;
        EXPECT_EQ(report_text(c.row, fx::hour_line(f), tables), c.text)
            << c.row << " " << c.fields.begin()->second;
    }
}

TEST(DailyLogic, ReportPrintLinesPartWhereJapaneseTypesettingParts) {
    // The room is the greatest number of lines, not a target: the third case has room for four and
    // uses three. In the last case one line of seventeen characters is kept and the rest of the
    // text is dropped.
    struct Case {
        const char* text;
        int room;
        std::vector<std::string> lines;
    } cases[] = {
        {"(61)止み間のない弱い雨", 1, {"(61)止み間のない弱い雨"}},
        // Seventeen characters and thirteen: the break the cell's widths leave room for.
        {"(20)前1時間内に霧雨または霧雪があった（観測時にはない）", 2,
         {"(20)前1時間内に霧雨または霧雪", "があった（観測時にはない）"}},
        // Counted, the third line would begin with 、.
        {"(16)視界内の近く（5km未満）で地面に達する降水があるが、観測所にはない", 4,
         {"(16)視界内の近く（5km未満）", "で地面に達する降水がある", "が、観測所にはない"}},
        // No break leaves room: the cell's widths as they stand.
        {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ", 1, {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report_print_lines(c.text, c.room), c.lines) << c.text;
}

TEST(DailyLogic, ReportHeadings) {
    // The slot plus the time difference gives the local hour: -6 + 9 = 3 today. The UTC hour in
    // brackets is the slot brought into the range 0 to 23, so -6 shows as 18 and 24 as 00.
    EXPECT_EQ(report_heading(-6, 9), "当日03時(18UTC)");
    EXPECT_EQ(report_heading(24, -5), "当日19時(00UTC)");
    EXPECT_EQ(report_heading(6, -5), "当日01時(06UTC)");
    // -6 - 5 = -11, which is 13 on the day before.
    EXPECT_EQ(report_heading(-6, -5), "前日13時(18UTC)");
    EXPECT_EQ(report_heading(30, 12), "");
}

} // namespace
