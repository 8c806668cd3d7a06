// The month-table statistics on day tables made by hand: flags by the two rules, sums and means, the
// extremes with their days and repeats, the day counts, and the most frequent wind direction.
#include "apps/netdaily/selection/statistics.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::network::fixtures;
using netdaily::ElementDayTable;
using netdaily::Statistics;

// Fills every slot, also index 0 and the days past a short month, so a statistic that runs over
// its bounds gives a wrong sum. The 16-bit fields take the value without its fraction. Tests then
// mark a day as lacking by writing 32767 into the value alone, leaving its flag as it was.
ElementDayTable complete_days(double value) {
    ElementDayTable t;
    for (std::size_t d = 0; d < t.precipitation_total.size(); ++d) {
        t.precipitation_total[d] = t.precipitation_max_1h[d] = t.wind_speed_max[d] =
            static_cast<std::int16_t>(value);
        t.wind_direction_max[d] = 1;
        t.wind_speed_mean[d] = t.temperature_mean[d] = t.temperature_max[d] = t.temperature_min[d] =
            t.sunshine[d] = value;
    }
    return t;
}

// Hours per direction code: 0 is calm, 1 to 16 go round the compass. Directions not listed have
// zero hours.
std::array<int, 19> counts(std::initializer_list<std::pair<int, int>> v) {
    std::array<int, 19> n{};
    for (auto [dir, hours] : v)
        n[static_cast<std::size_t>(dir)] = hours;
    return n;
}

} // namespace

// Both rules turn the number of lacking days c out of n into a flag: 0 for complete, 1 for usable
// with gaps, 9 for too many gaps. B is the stricter one: of 31 days A still accepts 6 and B only
// 5, and of 8 days A accepts one and B none.
TEST(StatisticsFlags, RulesAAndB) {
    struct Case {
        int c, n, a, b;
    } cases[] = {{0, 31, 0, 0}, {1, 31, 1, 1}, {5, 31, 1, 1}, {6, 31, 1, 9}, {7, 31, 9, 9},
                 {4, 28, 1, 1}, {5, 28, 1, 9}, {1, 8, 1, 9},  {2, 8, 9, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(netdaily::flag_rule_a(c.c, c.n), c.a) << c.c << "/" << c.n;
        EXPECT_EQ(netdaily::flag_rule_b(c.c, c.n), c.b) << c.c << "/" << c.n;
    }
}

TEST(MostFrequentDirection, TiesAndCalm) {
    // Calm has the most hours, 7, but does not win here. Directions 2 and 4 tie at 6, and both
    // have the 5 hours of direction 3 as their only neighbour, so the larger code, 4, is taken.
    EXPECT_EQ(netdaily::most_frequent_direction(counts({{2, 6}, {4, 6}, {3, 5}, {0, 7}})), 4);
    // The neighbours come before the larger code: 1 has 16 and 2 beside it, 8 + 3 = 11 hours,
    // while 16 has 15 and 1, 0 + 8 = 8, so 1 wins.
    EXPECT_EQ(netdaily::most_frequent_direction(counts({{16, 8}, {1, 8}, {2, 3}})), 1);
    EXPECT_EQ(netdaily::most_frequent_direction(counts({{0, 24}})), 0);
    EXPECT_EQ(netdaily::most_frequent_direction(counts({{5, 3}, {9, 2}})), 5);
    // Around the compass: 16's neighbours are 15 and 1.
    EXPECT_EQ(netdaily::most_frequent_direction(counts({{16, 4}, {8, 4}, {1, 2}})), 16);
}

// After the changes below, days 2 to 5 hold 1, 9, 10 and 30, day 20 holds 30 and the rest 0. Five
// days reach 1, three reach 10 and two reach 30, which are the three counts expected.
TEST(PrecTokei, PeriodFlagsSumsCountsAndPeaks) {
    ElementDayTable t = complete_days(0);
    const std::int16_t totals[] = {0, 1, 9, 10, 29, 30};
    for (int j = 1; j <= 6; ++j)
        t.precipitation_total[static_cast<std::size_t>(j)] = totals[j - 1];
    t.precipitation_total[5] = 30; // the same greatest total on days 5 and 20
    t.precipitation_total[20] = 30;
    t.precipitation_total[6] = 0;
    Statistics s;
    netdaily::prec_tokei(t, 31, s);
    EXPECT_EQ(s.day_count[1], 5);
    EXPECT_EQ(s.day_count[4], 3);
    EXPECT_EQ(s.day_count[8], 2);
    EXPECT_EQ(s.peak1, 30);
    // When the greatest total occurs again, the later day is kept, and the repeat field counts the
    // other occurrences: days 5 and 20 give day 20 and repeat 1.
    EXPECT_EQ(s.peak1_day, 20);
    EXPECT_EQ(s.peak1_repeat, 1);
    EXPECT_EQ(s.juntsuki_value[4], 0 + 1 + 9 + 10 + 30 + 30);

    // Three lacking days in the first period: that period is missing, the month stands with flag 1.
    for (std::size_t j : {2, 3, 4})
        t.precipitation_total[j] = 32767;
    netdaily::prec_tokei(t, 31, s);
    EXPECT_EQ(s.juntsuki_flag[1], 9);
    EXPECT_EQ(s.juntsuki_value[1], 32767);
    // The same three gaps are judged against each span's own length: 3 of 10 is too many for the
    // period, 3 of 31 is not for the month. The month's sum drops the lost 1, 9 and 10, from 80 to
    // 60.
    EXPECT_EQ(s.juntsuki_flag[4], 1);
    EXPECT_EQ(s.juntsuki_value[4], 60);
    // A measured 0 counts as a valid day, so only days 2 and 3 are lacking and the period becomes
    // usable again.
    t.precipitation_total[4] = 0;
    netdaily::prec_tokei(t, 31, s);
    EXPECT_EQ(s.juntsuki_flag[1], 1);
}

TEST(PrecTokei, ShortLastPeriodOfFebruaryAndTheHourlyPeak) {
    ElementDayTable t = complete_days(2);
    t.precipitation_total[25] = 32767;
    Statistics s;
    // With 28 days the last period has 8 days, 21 to 28. One gap gives flag 1 and two give 9; the
    // filled slots 29 to 31 must not enter the count.
    netdaily::prec_tokei(t, 28, s);
    EXPECT_EQ(s.juntsuki_flag[3], 1);
    t.precipitation_total[26] = 32767;
    netdaily::prec_tokei(t, 28, s);
    EXPECT_EQ(s.juntsuki_flag[3], 9);

    t = complete_days(2);
    for (std::size_t j = 1; j <= 7; ++j)
        t.precipitation_max_1h[j] = 32767;
    netdaily::prec_tokei(t, 31, s);
    EXPECT_EQ(s.peak3_flag, 9);
    EXPECT_EQ(s.peak3_repeat, 9);
    // With 7 of 31 days lacking, the flag and the repeat go to 9 but the peak found in the
    // remaining days stays in place. Readers of peak3 have to look at its flag first.
    EXPECT_EQ(s.peak3, 2);
}

TEST(TempTokei, RoundedMeansExtremesAndRuleB) {
    ElementDayTable t = complete_days(0);
    for (std::size_t j = 1; j <= 10; ++j)
        t.temperature_mean[j] = 1.25; // period sum 12.5
    for (std::size_t j = 11; j <= 20; ++j)
        t.temperature_mean[j] = -1.25;
    Statistics s;
    netdaily::temp_tokei(t, 31, s);
    EXPECT_DOUBLE_EQ(s.juntsuki_mean[1], 1.3);
    // Halves round upward, not away from zero: 1.25 becomes 1.3 but -1.25 becomes -1.2. Plain
    // std::round on the tenths would give -1.3.
    EXPECT_DOUBLE_EQ(s.juntsuki_mean[2], -1.2);
    // 20.0 over 9 valid days with one lacking.
    for (std::size_t j = 1; j <= 10; ++j)
        t.temperature_mean[j] = 20.0 / 9;
    t.temperature_mean[10] = 32767;
    netdaily::temp_tokei(t, 31, s);
    // The divisor is the number of valid days: 20.0 / 9 rounds to 2.2, while dividing by all ten
    // days would give 2.0.
    EXPECT_DOUBLE_EQ(s.juntsuki_mean[1], 2.2);
    EXPECT_EQ(s.juntsuki_mean_flag[1], 1);

    t = complete_days(20);
    t.temperature_max[3] = 31.5;
    t.temperature_max[9] = 31.5;
    netdaily::temp_tokei(t, 31, s);
    EXPECT_EQ(s.peak1, 31.5);
    EXPECT_EQ(s.peak1_day, 9);
    EXPECT_EQ(s.peak1_repeat, 1);
    EXPECT_EQ(s.day_count[12], 2);
    for (std::size_t j = 20; j <= 25; ++j)
        t.temperature_max[j] = 32767; // 6 of 31: rule A still 1, rule B 9
    // One set of gaps, two outcomes: the monthly mean of the maxima follows rule A and stays
    // usable, while the extreme and the day counts follow rule B and are blanked to 32767 with
    // flag 9.
    netdaily::temp_tokei(t, 31, s);
    EXPECT_EQ(s.temp_max_mean_flag[4], 1);
    EXPECT_EQ(s.peak1, 32767);
    EXPECT_EQ(s.peak1_day, 32767);
    EXPECT_EQ(s.peak1_flag, 9);
    EXPECT_EQ(s.peak1_repeat, 9);
    EXPECT_EQ(s.day_count[9], 32767);
    EXPECT_EQ(s.day_count_flag[12], 9);
    // Filling day 25 leaves five lacking days, the most rule B accepts for 31, so the extreme and
    // the counts come back with flag 1.
    t.temperature_max[25] = 20;
    netdaily::temp_tokei(t, 31, s);
    EXPECT_EQ(s.peak1_flag, 1);
    EXPECT_EQ(s.day_count_flag[11], 1);
}

TEST(TempTokei, ThresholdsAndStartingExtremes) {
    ElementDayTable t = complete_days(-25);
    t.temperature_mean[1] = 10.0;
    t.temperature_mean[2] = 0.0;
    Statistics s;
    netdaily::temp_tokei(t, 31, s);
    // The search for the greatest maximum starts from -20. With every day at -25 nothing exceeds
    // the start, so it stands, with day 0 to show that no day supplied it.
    EXPECT_EQ(s.peak1, -20);
    EXPECT_EQ(s.peak1_day, 0);
    EXPECT_EQ(s.peak1_repeat, 0);
    // Only daily means from 10 up enter this sum. Day 1 at exactly 10.0 is included; 0.0 and the
    // days at -25 are not.
    EXPECT_DOUBLE_EQ(s.temp_sum10, 10.0);
    EXPECT_EQ(s.day_count[4], 30); // 10.0 is not below 10
    EXPECT_EQ(s.day_count[0], 29); // 0.0 is not below 0
    EXPECT_EQ(s.day_count[2], 30);
}

TEST(WindTokei, MeansPeakDirectionAndTheHourlyDirections) {
    shared::fixtures::TempFolder root("netdaily");
    std::vector<fx::StationHourValues> hours;
    for (int d = 1; d <= 31; ++d)
        for (int h = 1; h <= 24; ++h) {
            fx::StationHourValues v;
            v.day = d;
            v.hour = h;
            // Each day has direction 4 for hours 1 to 12 and direction 2 for the rest. Day 2 loses
            // its first five hours and day 3 its first four, one on each side of the limit for a
            // usable day.
            v.wind_direction = d == 2 && h <= 5 ? std::nullopt : std::optional<int>(h <= 12 ? 4 : 2);
            if (d == 3 && h <= 4)
                v.wind_direction.reset();
            hours.push_back(v);
        }
    ASSERT_TRUE(fx::write_station_hour_file(root.path(), "200601", 44132, hours));
    netdaily::State st;
    st.data_path = root.str();
    st.sel_yyyymm = "200601";
    st.month_days = 31;
    st.area_code = 44;
    st.sel_chiten_list[1] = "44132東京  (４要素)";

    ElementDayTable t = complete_days(5);
    // Six lacking daily means are within rule A for the month, 6 of 31, but far too many for the
    // first period, 6 of 10, hence flags 1 and 9 below.
    for (std::size_t j = 1; j <= 6; ++j)
        t.wind_speed_mean[j] = 32767;
    t.wind_speed_max[3] = 18;
    t.wind_direction_max[3] = 16;
    t.wind_speed_max[27] = 18;
    t.wind_direction_max[27] = 14;
    netdaily::HourDirectionTable table{};
    Statistics s;
    // Besides filling s, this call writes into t: the most frequent direction of each day comes
    // from the hourly file and is stored in wind_direction_mode with its flag.
    netdaily::wind_tokei(st, 1, t, table, s);
    EXPECT_EQ(s.juntsuki_mean_flag[4], 1);
    EXPECT_DOUBLE_EQ(s.juntsuki_mean[4], 5.0);
    EXPECT_EQ(s.juntsuki_mean_flag[1], 9);
    EXPECT_EQ(s.peak1, 18);
    EXPECT_EQ(s.peak1_day, 27);
    // The direction has to come from the same day as the reported peak. Day 27 replaces day 3 as
    // the later day with 18, so 14 replaces 16.
    EXPECT_EQ(s.peak1_direction, 14);
    EXPECT_EQ(s.peak1_repeat, 1);
    EXPECT_EQ(s.day_count[5], 2);
    // 12 hours each at 4 and 2: the tie goes by the neighbours (3 is empty), then to 4.
    EXPECT_EQ(t.wind_direction_mode[1], 4);
    EXPECT_EQ(t.wind_direction_mode_flag[1], 0);
    EXPECT_EQ(t.wind_direction_mode[2], 17); // 5 hours lacking
    EXPECT_EQ(t.wind_direction_mode_flag[2], 9);
    EXPECT_EQ(t.wind_direction_mode_flag[3], 1); // 4 hours lacking
    EXPECT_EQ(s.juntsuki_direction_flag[4], 1);

    // Without the hourly file every day's direction is not available.
    st.sel_chiten_list[1] = "44999無し  (４要素)";
    // t still holds the directions of the first call. They must be overwritten with missing, or
    // the new station would show the old one's winds.
    auto report = netdaily::wind_tokei(st, 1, t, table, s);
    EXPECT_EQ(report.files_missing, 1);
    EXPECT_EQ(t.wind_direction_mode_flag[1], 9);
    // The month's direction uses 32767 when it is not available, whereas a single day's uses 17.
    EXPECT_EQ(s.juntsuki_direction[4], 32767);
}

TEST(WindTokei, TooManyDaysWithoutTheGreatestSpeed) {
    netdaily::State st;
    st.month_days = 31;
    ElementDayTable t = complete_days(5);
    for (std::size_t j = 1; j <= 7; ++j)
        t.wind_speed_max[j] = 32767;
    t.wind_speed_max[20] = 12;
    netdaily::HourDirectionTable table{};
    Statistics s;
    netdaily::wind_tokei(st, 1, t, table, s);
    EXPECT_EQ(s.peak1, 32767);
    EXPECT_EQ(s.peak1_direction, 32767);
    EXPECT_EQ(s.peak1_flag, 9);
    EXPECT_EQ(s.peak1_direction_flag, 9);
    EXPECT_EQ(s.peak1_repeat, 9);
    // Too many gaps blank the peak and its direction, but the day and the day count keep what the
    // valid days gave, 20 and 1. Only the flags tell that they rest on too few days.
    EXPECT_EQ(s.peak1_day, 20);
    EXPECT_EQ(s.day_count[4], 1);
    EXPECT_EQ(s.day_count_flag[4], 9);
}

TEST(SunTokei, FlagsAndDaysWithoutSunshine) {
    ElementDayTable t = complete_days(5);
    t.sunshine[3] = 0.0;
    t.sunshine[4] = 0.1;
    Statistics s;
    netdaily::sun_tokei(t, 31, s);
    EXPECT_EQ(s.juntsuki_flag[4], 0);
    // Days 3 and 4 add 0.0 and 0.1 to the other 29 days at 5 hours. The count without sunshine
    // takes only day 3, as 0.1 already is sunshine.
    EXPECT_DOUBLE_EQ(s.juntsuki_value[4], 29 * 5 + 0.1);
    EXPECT_EQ(s.day_count[1], 1);
    t.sunshine[1] = t.sunshine[2] = 32767;
    netdaily::sun_tokei(t, 31, s);
    EXPECT_EQ(s.juntsuki_flag[1], 1);
    // Third gap in the first ten days: two still gave flag 1, three give 9 and blank the sum. The
    // loop further down adds four more, making 7 of 31, which blanks the day count too.
    t.sunshine[5] = 32767;
    netdaily::sun_tokei(t, 31, s);
    EXPECT_EQ(s.juntsuki_flag[1], 9);
    EXPECT_EQ(s.juntsuki_value[1], 32767);
    for (std::size_t j = 11; j <= 14; ++j)
        t.sunshine[j] = 32767; // 7 of 31 lacking
    netdaily::sun_tokei(t, 31, s);
    EXPECT_EQ(s.day_count[1], 32767);
    EXPECT_EQ(s.day_count_flag[1], 9);
}

TEST(SnowWindow, PeriodsOfObsTermAndTheMonthsOutsideThem) {
    netdaily::State st;
    // 11002 has only an end in April, 11003 only a start in November.
    const char* obsterm = "11001,2004,11,15,2005,4,20\r\n11046,2005,11,1,0,0,0\r\n11002,0,0,0,2005,4,20\r\n"
                          "11003,2005,11,15,0,0,0\r\n"
                          // a first period on a day that is no date is passed over
                          "11004,2005,11,45,2006,4,31,2005,11,10,2006,4,20\r\n";
    // A month holding a start or an end is cut there, and one inside an open period is taken
    // whole. A month after the end shrinks to its first day, 1 to 1, and one before the start to
    // its last, 31 to 31. Station 11099 has no line, and without hourly files either it gets the
    // whole month.
    struct Case {
        long station;
        int year, month, days, first, last;
    } cases[] = {
        {11001, 2004, 11, 30, 15, 30}, {11001, 2005, 4, 30, 1, 20}, {11002, 2005, 7, 31, 1, 1},
        {11003, 2005, 10, 31, 31, 31}, {11046, 2006, 1, 31, 1, 31}, {11099, 2006, 1, 31, 1, 31},
        {11004, 2005, 11, 30, 10, 30}, {11004, 2006, 4, 30, 1, 20},
    };
    for (const Case& c : cases) {
        st.month_days = c.days;
        netdaily::SnowWindow w = netdaily::snow_window(st, 1, obsterm, c.station, c.year, c.month);
        EXPECT_EQ(w.first, c.first) << c.station << " " << c.year << "/" << c.month;
        EXPECT_EQ(w.last, c.last) << c.station << " " << c.year << "/" << c.month;
    }
}

TEST(SnowTokei, SpansOfTheWindowPeaksAndCounts) {
    ElementDayTable t;
    for (std::size_t j = 0; j < t.snow_depth_max.size(); ++j) {
        t.snow_depth_max[j] = 5;
        t.snow_increase_sum[j] = 1;
        t.snow_spare[j] = 32767;
        t.snow_difference_9h[j] = -2;
    }
    t.snow_depth_max[18] = t.snow_depth_max[25] = 120;
    Statistics s;
    // Only days inside the window count, both as values and as possible gaps. The second period is
    // left with days 15 to 20, so its sum is 6 and its flag 0 although days 11 to 14 are left out.
    netdaily::snow_tokei(t, 30, {15, 30}, s); // November: window 15..30
    EXPECT_EQ(s.juntsuki_flag[1], 9);         // no day of the first period lies inside
    EXPECT_EQ(s.juntsuki_value[1], 32767);
    EXPECT_EQ(s.juntsuki_flag[2], 0);
    EXPECT_EQ(s.juntsuki_value[2], 6);
    EXPECT_EQ(s.juntsuki_value[4], 16);
    EXPECT_EQ(s.depth.peak, 120);
    EXPECT_EQ(s.depth.day, 25);
    EXPECT_EQ(s.depth.repeat, 1);
    EXPECT_EQ(s.depth_days[1], 16);
    EXPECT_EQ(s.depth_days[5], 2);
    EXPECT_EQ(s.spare.flag, 9); // every day lacks the spare slot
    EXPECT_EQ(s.spare_days[1], 32767);
    // The search for this peak starts at 0, so a month of negative differences leaves 0 and day 0.
    // The sum still takes them: 16 days at -2 give -32.
    EXPECT_EQ(s.diff9.peak, 0); // all differences negative
    EXPECT_EQ(s.diff9.day, 0);
    EXPECT_EQ(s.diff9_value[4], -32);

    // The same Statistics object is used again, so the third period, filled by the November call,
    // has to be reset to missing now that the window ends on day 20.
    netdaily::snow_tokei(t, 30, {1, 20}, s); // April: window 1..20
    EXPECT_EQ(s.juntsuki_flag[3], 9);
    EXPECT_EQ(s.juntsuki_value[4], 20);
}

TEST(SnowWindow, HourlyFilesDecideWithoutAPeriod) {
    shared::fixtures::TempFolder root("netdaily");
    // Writes a line for every hour of the month but a snow depth only from first_day to last_day,
    // so the window has to follow the depths and not the mere presence of lines.
    auto month_of_snow = [](int days, int first_day, int last_day) {
        std::vector<fx::StationHourValues> hours;
        for (int d = 1; d <= days; ++d)
            for (int h = 1; h <= 24; ++h) {
                fx::StationHourValues v;
                v.day = d;
                v.hour = h;
                if (d >= first_day && d <= last_day)
                    v.snow_depth = 10;
                hours.push_back(v);
            }
        return hours;
    };
    ASSERT_TRUE(fx::write_station_hour_file(root.path(), "200512", 11046, month_of_snow(31, 10, 31)));
    ASSERT_TRUE(fx::write_station_hour_file(root.path(), "200603", 11046, month_of_snow(31, 1, 25)));
    netdaily::State st;
    st.data_path = root.str();
    st.area_code = 11;
    st.sel_chiten_list[1] = "11046浜頓別  (積雪)";
    st.month_days = 31;
    // An empty period text leaves the decision to the hourly file: depths start on day 10 in
    // December and stop on day 25 in March, giving 10 to 31 and 1 to 25.
    netdaily::SnowWindow w = netdaily::snow_window(st, 1, "", 11046, 2005, 12);
    EXPECT_EQ(w.first, 10);
    EXPECT_EQ(w.last, 31);
    w = netdaily::snow_window(st, 1, "", 11046, 2006, 3);
    EXPECT_EQ(w.first, 1);
    EXPECT_EQ(w.last, 25);
}
