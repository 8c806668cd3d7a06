// The record layouts, the record numbers of the three files and the three formatters.
#include "apps/rainview/fixtures/record_writer.h"
#include "apps/rainview/records.h"

#include <gtest/gtest.h>

namespace {

using namespace rainview;

TEST(RainRecords, DayNumbersOfTheLeapYear) {
    EXPECT_EQ(day_of_leap_year(1, 1), 1);
    EXPECT_EQ(day_of_leap_year(2, 29), 60);
    EXPECT_EQ(day_of_leap_year(3, 1), 61);
    EXPECT_EQ(day_of_leap_year(12, 31), 366);
    EXPECT_EQ(day_of_leap_year(2, 30), -1);
    EXPECT_EQ(day_of_leap_year(4, 31), -1);
    EXPECT_EQ(day_of_leap_year(0, 1), -1);
}

TEST(RainRecords, ColumnsTakeTheSlotsInTheirOrder) {
    const int expected[] = {0, 1, 8, 2, 3, 4, 5, 6, 7};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(slot_of_column(c), expected[c]);
}

TEST(RainRecords, LayoutsAndRecordNumbers) {
    std::array<fixtures::DailySlot, 11> ds{};
    ds[8] = {123, 8, 905};
    std::string d = fixtures::daily_record(ds);
    ASSERT_EQ(d.size(), 92u);
    RainDailyRecord rec = decode_daily(d);
    EXPECT_EQ(rec.slot[8].value, 123);
    EXPECT_EQ(rec.slot[8].time, 905);

    std::array<fixtures::MonthlySlot, 11> ms{};
    ms[3] = {123, '5', 8271530};
    std::string m = fixtures::monthly_record(44132, 2006, 13, ms);
    ASSERT_EQ(m.size(), 235u);
    RainMonthlyRecord mr;
    mr.raw = m;
    EXPECT_EQ(mr.month(), 13);
    EXPECT_EQ(format_monthly(mr.item(3), mr.month()), "12)(08/27 15:30)");

    std::array<fixtures::RankPlace, 10> places{};
    places[0] = {123, '8', 2004, 8, 27, 1530};
    std::string r = fixtures::rank_record(44132, 8, 2, 1976, 4, places);
    ASSERT_EQ(r.size(), 269u);
    RainRankRecord rr;
    rr.raw = r;
    EXPECT_EQ(rr.start_year(), "1976");
    EXPECT_EQ(rr.start_month(), "04");
    EXPECT_EQ(format_rank(rr.place(1)), "12 (2004/08/27)");
}

TEST(RainFormat, Daily) {
    struct Case {
        DailyValue v;
        const char* text;
    } cases[] = {
        {{123, 8, 905, 0}, "12 (09:05)"}, {{57, 1, 0, 0}, "6](00:00)"},   {{0, 8, 1200, 0}, "0 (--:--)"},
        {{0, 1, 1200, 0}, "0](--:--)"},   {{99, 5, 1200, 0}, "///(--:--)"}, {{99, 0, 1200, 0}, "///(--:--)"},
        {{4, 8, 10, 0}, "0 (00:10)"},     {{5, 8, 10, 0}, "1 (00:10)"},     {{125, 8, 10, 0}, "13 (00:10)"},
        {{124, 8, 10, 0}, "12 (00:10)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_daily(c.v), c.text) << c.v.value << " " << c.v.code;
    EXPECT_EQ(format_daily(RainDailyRecord{}.slot[1]), "///(--:--)");
}

TEST(RainFormat, MonthlyAndRank) {
    auto item = [](long v, char code, long when) {
        std::array<fixtures::MonthlySlot, 11> ms{};
        ms[1] = {v, code, when};
        RainMonthlyRecord r;
        r.raw = fixtures::monthly_record(44132, 2006, 8, ms);
        return std::string(r.item(1));
    };
    EXPECT_EQ(format_monthly(item(123, '8', 271530), 8), "12 (27日 15:30)");
    EXPECT_EQ(format_monthly(item(123, '1', 271530), 8), "12](27日 15:30)");
    EXPECT_EQ(format_monthly(item(0, '8', 271530), 8), "0 (27日 15:30)");
    EXPECT_EQ(format_monthly(item(123, '0', 271530), 13), "///(--日 --:--)");
    EXPECT_EQ(format_monthly(item(123, '9', 271530), 8), "///(--日 --:--)");
    EXPECT_EQ(format_monthly(std::string(22, ' '), 8), "///(--日 --:--)");
    auto place = [](long v, char code) {
        std::array<fixtures::RankPlace, 10> p{};
        p[0] = {v, code, 2004, 8, 27, 1530};
        RainRankRecord r;
        r.raw = fixtures::rank_record(44132, 1, 1, 1976, 1, p);
        return std::string(r.place(1));
    };
    EXPECT_EQ(format_rank(place(123, '1')), "12](2004/08/27)");
    EXPECT_EQ(format_rank(place(123, '5')), "12)(2004/08/27)");
    EXPECT_EQ(format_rank(place(123, '0')), "///(----/--/--)");
    EXPECT_EQ(format_rank(std::string(24, ' ')), "///(----/--/--)");
}

} // namespace
