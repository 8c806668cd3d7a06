// The readers of netdaily on small station files: head checks, missing days and hours, the area form, the
// bounds of the arrays and the slots of the 10-day/monthly table.
#include "apps/netdaily/selection/readers.h"
#include "apps/netdaily/selection/selection_state.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::network::fixtures;
using netdaily::State;
using shared::fixtures::TempFolder;

// Shared by the fixture writers and the State, so that the month in the path, in the file's head
// and in the selection agree unless a test changes one on purpose.
constexpr const char* kMonth = "200601";

// Builds the selection the readers work from: area 44, January 2006 with 31 days, and the first
// listed station chosen. sel_day is left unset, which the area-form test relies on.
State state_for(const TempFolder& root, std::vector<std::string> stations) {
    State st;
    st.data_path = root.str();
    st.sel_yyyymm = kMonth;
    st.month_days = 31;
    st.area_code = 44;
    st.yoso_code = 4;
    st.chiten_pos = 1;
    st.chiten_count = static_cast<int>(stations.size());
    // Positions in the station list count from 1, so stations[0] goes to slot 1 and matches
    // chiten_pos = 1.
    for (std::size_t i = 0; i < stations.size(); ++i)
        st.sel_chiten_list[i + 1] = stations[i];
    return st;
}

// Day and hour are taken as given without a range check, so a test can also write lines that the
// reader has to refuse.
fx::HourValues hour(int day, int h, int precipitation, double temperature) {
    fx::HourValues v;
    v.day = day;
    v.hour = h;
    v.precipitation = precipitation;
    v.temperature = temperature;
    v.flag = 0;
    return v;
}

} // namespace

// The month is padded to two digits. The February cases cover 2000, a leap year because it divides
// by 400, an ordinary leap year, and two common years.
TEST(StateHelpers, MonthTextsAndDays) {
    EXPECT_EQ(netdaily::yyyymm_text(2006, 1), "200601");
    EXPECT_EQ(netdaily::yyyymm_text(2006, 12), "200612");
    struct Case {
        int year, month, days;
    } cases[] = {{2000, 2, 29}, {2004, 2, 29}, {2006, 2, 28},  {2005, 2, 28},
                 {2006, 4, 30}, {2006, 8, 31}, {2006, 11, 30}, {2006, 12, 31}};
    for (const Case& c : cases)
        EXPECT_EQ(netdaily::days_of_month(c.year, c.month), c.days) << c.year << "/" << c.month;
}

TEST(HourDataRead, OneStationStoresLinesAndLeavesTheRestMissing) {
    TempFolder root("netdaily");
    // Two lines at opposite corners of the month, day 1 hour 1 and day 31 hour 24, and two just
    // outside: day 40 is past the last day, and hours count from 1, so hour 0 has no slot.
    ASSERT_TRUE(fx::write_hour_file(
        root.path(), kMonth, 44132,
        {hour(1, 1, 3, -0.4), hour(31, 24, 0, 5.5), hour(40, 1, 9, 1.0), hour(2, 0, 9, 1.0)}));
    State st = state_for(root, {"44132東京  (４要素)"});
    netdaily::HourTable t;
    // The table is reused between stations, so the reader has to reset it before storing. Without
    // that reset this 4 would stay beside a missing value; with it the flag reads 9 below.
    t.hour_prec_flag[5][5] = 4; // an earlier station's flag must not survive
    auto report = netdaily::hour_data_read(st, false, t);
    EXPECT_EQ(t.hour_prec[1][1], 3);
    EXPECT_DOUBLE_EQ(t.hour_temp[1][1], -0.4);
    EXPECT_EQ(t.hour_prec_flag[1][1], 0);
    EXPECT_DOUBLE_EQ(t.hour_temp[31][24], 5.5);
    EXPECT_EQ(t.hour_prec[5][5], 32767);
    EXPECT_EQ(t.hour_prec_flag[5][5], 9);
    EXPECT_EQ(t.hour_wind_dir[5][5], 17); // the direction texts' missing code
    EXPECT_EQ(report.lines_skipped, 2); // day 40 and hour 0 lie outside the arrays
}

// Two different failures are counted apart: no file at the station's path raises files_missing,
// while a file that opens but whose head names another month raises heads_rejected. In both cases
// no value of the file may reach the arrays.
TEST(HourDataRead, HeadOfAnotherMonthOrMissingFileLeavesTheArraysMissing) {
    TempFolder root("netdaily");
    ASSERT_TRUE(fx::write_hour_file(root.path(), kMonth, 44132, {hour(1, 1, 3, 1.0)}));
    State st = state_for(root, {"44133府中  (雨のみ)"});
    netdaily::HourTable t;
    auto report = netdaily::hour_data_read(st, false, t);
    EXPECT_EQ(report.files_missing, 1);
    EXPECT_EQ(t.hour_prec[1][1], 32767);

    // The file of 44132 for January carried under the name of February.
    shared::fixtures::write_bytes(root.path(), "vovezo/hourly/200602/area44/rh44132_200602.csv",
                                  fx::hour_file(44132, kMonth, {hour(1, 1, 3, 1.0)}));
    st = state_for(root, {"44132東京  (４要素)"});
    st.sel_yyyymm = "200602";
    report = netdaily::hour_data_read(st, false, t);
    // The path for February exists, so this is not a missing file. The head still says 200601, and
    // the January value 3 must not show up as February data.
    EXPECT_EQ(report.heads_rejected, 1);
    EXPECT_EQ(t.hour_prec[1][1], 32767);
}

// With the second argument true, the first index of the arrays is the station's position in the
// list instead of the day: hour_prec[2][5] is hour 5 of the second station.
TEST(HourDataRead, AreaFormReadsTheChosenDayOfEveryStation) {
    TempFolder root("netdaily");
    ASSERT_TRUE(fx::write_hour_file(root.path(), kMonth, 44132, {hour(1, 5, 1, 1.0), hour(2, 5, 2, 2.0)}));
    ASSERT_TRUE(fx::write_hour_file(root.path(), kMonth, 44136, {hour(1, 5, 7, 7.0), hour(2, 5, 8, 8.0)}));
    State st = state_for(root, {"44132東京  (４要素)", "44136府中  (雨のみ)"});
    netdaily::HourTable t;
    netdaily::hour_data_read(st, true, t);
    EXPECT_EQ(st.sel_day, "1"); // no day chosen yet: day 1, stored back
    EXPECT_EQ(t.hour_prec[1][5], 1);
    EXPECT_EQ(t.hour_prec[2][5], 7);
    // The same table is read again for day 2, so the values of day 1 have to be replaced: 1 and 7
    // become 2 and 8. Position 3 has no station and stays missing.
    st.sel_day = "2";
    netdaily::hour_data_read(st, true, t);
    EXPECT_EQ(t.hour_prec[1][5], 2);
    EXPECT_EQ(t.hour_prec[2][5], 8);
    EXPECT_EQ(t.hour_prec[3][5], 32767);
}

TEST(HourDataRead, SnowUsesItsOwnArray) {
    TempFolder root("netdaily");
    fx::HourValues v = hour(3, 9, 0, 0.0);
    v.snow_depth = 42;
    ASSERT_TRUE(fx::write_hour_file(root.path(), kMonth, 44132, {v}));
    State st = state_for(root, {"44132東京  (積雪)"});
    // Element code 5 selects snow, whose depths go to hour_snow. Hour 10 has no line in the file
    // and keeps the missing code.
    st.yoso_code = 5;
    netdaily::HourTable t;
    netdaily::hour_data_read(st, false, t);
    EXPECT_EQ(t.hour_snow[3][9], 42);
    EXPECT_EQ(t.hour_snow[3][10], 32767);
}

TEST(DayDataRead, MissingDaysAndOverflowingValues) {
    TempFolder root("netdaily");
    fx::DayValues d1;
    d1.day = 1;
    d1.precipitation_total = 12;
    d1.temperature_mean = -2.7;
    d1.wind_direction_mode = 16;
    fx::DayValues d2;
    d2.day = 2;
    // 32767 is both the largest 16-bit value and the missing code. A total of 99999 must therefore
    // become missing with flag 9, not be cut down to some plausible number.
    d2.precipitation_total = 99999; // does not fit the 16-bit array
    ASSERT_TRUE(fx::write_day_file(root.path(), kMonth, 44132, {d1, d2}));
    State st = state_for(root, {"44132東京  (４要素)"});
    netdaily::DayTable t;
    netdaily::day_data_read(st, false, t);
    EXPECT_EQ(t.day_prec[1], 12);
    EXPECT_EQ(t.day_wind_most_dir[1], 16);
    EXPECT_DOUBLE_EQ(t.day_temp_mean[1], -2.7);
    EXPECT_EQ(t.day_prec[2], 32767);
    EXPECT_EQ(t.day_prec_flag[2], 9);
    EXPECT_EQ(t.day_prec[15], 32767);
    // Directions use 17 as their missing code, where amounts use 32767, so a check for missing
    // days has to know which kind of array it looks at.
    EXPECT_EQ(t.day_wind_max_dir[15], 17);
    EXPECT_EQ(t.day_wind_most_dir[15], 17);
    EXPECT_EQ(t.day_sun_flag[15], 9);
}

// The reset before reading runs only over the days of the month. April has 30, so slot 5 is
// cleared to 32767 while slot 31 keeps what the caller had put there.
TEST(FukenDayRead, SnowSlotsAndMonthLength) {
    TempFolder root("netdaily");
    fx::DayValues d;
    d.day = 4;
    d.snow_depth_max = 80;
    d.snow_increase_sum = 12;
    d.snow_difference_9h = -3;
    ASSERT_TRUE(fx::write_day_file(root.path(), "200604", 44132, {d}));
    State st = state_for(root, {"44132東京  (積雪)"});
    st.sel_yyyymm = "200604";
    st.month_days = 30;
    st.yoso_code = 5;
    netdaily::ElementDayTable t;
    t.snow_depth_max[31] = 5; // beyond the month: kept
    netdaily::fuken_day_read(st, 1, t);
    EXPECT_EQ(t.snow_depth_max[4], 80);
    EXPECT_EQ(t.snow_increase_sum[4], 12);
    EXPECT_EQ(t.snow_difference_9h[4], -3);
    // Day 4 has a line, but the fixture sets no value for these two slots, so they stay missing
    // although the day itself was read.
    EXPECT_EQ(t.snow_reserve[4], 32767);
    EXPECT_EQ(t.snow_spare_flag[4], 9);
    EXPECT_EQ(t.snow_depth_max[5], 32767);
    EXPECT_EQ(t.snow_depth_max[31], 5);
}

TEST(JuntsukiRead, SlotsByPeriodAndNoLeftoverFromTheLastStation) {
    TempFolder root("netdaily");
    std::vector<fx::TendmValues> periods;
    // The periods are written with the month's line, 4, first. A reader that stored by line order
    // would put 400 into slot 1; the slot has to come from the period number in the line.
    for (int p : {4, 1, 2, 3}) {
        fx::TendmValues v;
        v.period = p;
        v.precipitation_total = 100 * p;
        periods.push_back(v);
    }
    ASSERT_TRUE(fx::write_tendm_file(root.path(), kMonth, 44132, periods));
    fx::TendmValues only_month;
    only_month.period = 4;
    only_month.precipitation_total = 7;
    fx::TendmValues odd;
    odd.period = 7; // no slot: skipped
    ASSERT_TRUE(fx::write_tendm_file(root.path(), kMonth, 44136, {only_month, odd}));

    State st = state_for(root, {"44132東京  (４要素)", "44136府中  (雨のみ)"});
    netdaily::JuntsukiTable t{};
    netdaily::juntsuki_data_read(st, false, t);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(t[static_cast<std::size_t>(p)].precipitation_total, 100 * p);
    // The area form reads nothing into the station table.
    netdaily::JuntsukiTable untouched{};
    // Expecting 0 shows that the area form leaves the table alone entirely; it does not even fill
    // it with the missing code.
    netdaily::juntsuki_data_read(st, true, untouched);
    EXPECT_EQ(untouched[4].precipitation_total, 0);

    // Reads the second station into the table that still holds the first one's values. Its file
    // has only the month's line, so the 100 left in slot 1 must turn into 32767 with flag 9.
    auto report = netdaily::element_juntsuki_read(st, 2, t);
    EXPECT_EQ(report.lines_skipped, 1);
    EXPECT_EQ(t[4].precipitation_total, 7);
    EXPECT_EQ(t[1].precipitation_total, 32767);
    EXPECT_EQ(t[1].precipitation_total_flag, 9);
}

// The folder holds no station files, so each attempt to open one would count as missing. A count
// of 0 therefore proves that the reader gave up before looking for a file.
TEST(Readers, PositionsOutsideTheListAreIgnored) {
    TempFolder root("netdaily");
    State st = state_for(root, {"44132東京  (４要素)"});
    netdaily::ElementDayTable t;
    EXPECT_EQ(netdaily::fuken_day_read(st, 0, t).files_missing, 0);
    EXPECT_EQ(netdaily::fuken_day_read(st, 57, t).files_missing, 0);
    st.chiten_pos = 99;
    netdaily::HourTable h;
    EXPECT_EQ(netdaily::hour_data_read(st, false, h).files_missing, 0);
    // The count is held to the 56 positions of the arrays: 500 gives 56 missing files, not 500,
    // and nothing is written past the end.
    st.chiten_count = 500; // more than the arrays hold
    st.chiten_pos = 1;
    EXPECT_EQ(netdaily::hour_data_read(st, true, h).files_missing, 56);
}
