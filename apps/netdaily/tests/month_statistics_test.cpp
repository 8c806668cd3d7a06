// The data window's statistics against the worked values of their rules: sunshine and temperature from the
// daily table, precipitation from the 10-day/monthly file, the most frequent directions from the station
// hourly file, and snow inside its observation window.
#include "apps/netdaily/selection/month_statistics.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::network::fixtures;
using netdaily::DayTable;
using netdaily::MonthStatistics;

// Loops count in int while the tables take std::size_t; a negative i would wrap to a huge index.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One value in indexes 0 to 56 gives a flat base for a test to disturb. The wind maximum is a
// 16-bit integer, so a fraction is cut off there: 1.25 is stored as 1.
DayTable days_of(double v) {
    DayTable t;
    for (int d = 0; d <= 56; ++d) {
        t.day_sun[at(d)] = t.day_temp_mean[at(d)] = t.day_temp_max[at(d)] = t.day_temp_min[at(d)] = v;
        t.day_wind_mean[at(d)] = v;
        t.day_wind_max[at(d)] = static_cast<std::int16_t>(v);
    }
    return t;
}

// January 2006 with one station at list position 1. The five digits opening its list entry must
// match the 44132 the fixture files are written for.
netdaily::State state_in(const shared::fixtures::TempFolder& root) {
    netdaily::State st;
    st.data_path = root.str();
    st.sel_yyyymm = "200601";
    st.month_days = 31;
    st.area_code = 44;
    st.chiten_pos = 1;
    st.chiten_count = 1;
    st.sel_chiten_list[1] = "44132東京  (４要素)";
    return st;
}

} // namespace

TEST(MonthSunTokei, PeriodsFlagsAndDarkDays) {
    MonthStatistics s;
    DayTable t = days_of(2.0);
    netdaily::sun_tokei(t, 31, s);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(s.jun_flag[at(k)], 0);
    EXPECT_DOUBLE_EQ(s.jun_value[4], 62.0);
    // All three lie in days 21 to 31, too many gaps for that period of eleven days; the whole
    // month bears them and is only flagged 1.
    for (int d : {23, 27, 30})
        t.day_sun[at(d)] = 32767;
    t.day_sun[1] = 0.0; // counts as dark
    t.day_sun[2] = 0.1; // does not
    netdaily::sun_tokei(t, 31, s);
    EXPECT_EQ(s.jun_value[3], 32767);
    EXPECT_EQ(s.jun_flag[3], 9);
    // Of the 28 days left, day 1 adds 0.0, day 2 adds 0.1 and 26 add 2.0 each: 52.1.
    EXPECT_DOUBLE_EQ(s.jun_value[4], 2.0 * 26 + 0.1);
    EXPECT_EQ(s.jun_flag[4], 1);
    EXPECT_EQ(s.day_count[2], 1);
    for (int d : {1, 5, 8, 12})
        t.day_sun[at(d)] = 32767;
    netdaily::sun_tokei(t, 31, s); // seven missing days
    EXPECT_EQ(s.day_count[2], 32767);
    EXPECT_EQ(s.day_count_flag[2], 9);
    DayTable feb = days_of(1.0);
    feb.day_sun[22] = feb.day_sun[25] = 32767;
    netdaily::sun_tokei(feb, 28, s);
    EXPECT_EQ(s.jun_flag[3], 9); // 8 days allow 1
}

TEST(MonthTempTokei, MeansRoundedBySignExtremesAndCounts) {
    // Ties go upward, not away from zero: 1.25 gives 1.3 but -1.25 gives -1.2, and -0.05 gives
    // 0.0.
    struct Case {
        double value, mean;
    } cases[] = {{1.25, 1.3}, {-1.25, -1.2}, {-1.26, -1.3}, {-0.05, 0.0}, {0.0, 0.0}};
    for (const Case& c : cases) {
        MonthStatistics s;
        netdaily::temp_tokei(days_of(c.value), 31, s);
        EXPECT_DOUBLE_EQ(s.jun_mean[1], c.mean) << c.value;
        EXPECT_EQ(s.jun_mean_flag[1], 0);
    }
    MonthStatistics s;
    DayTable t = days_of(10.0);
    t.day_temp_max[3] = t.day_temp_max[17] = 30.0;
    t.day_temp_min[9] = -3.0;
    netdaily::temp_tokei(t, 31, s);
    EXPECT_EQ(s.peak_value, 30.0);
    // Of the equal maxima on days 3 and 17 the later day is reported; the repeat flag tells that
    // there was more than one.
    EXPECT_EQ(s.peak_day, 17);
    EXPECT_EQ(s.peak_repeat_flag, 1);
    EXPECT_EQ(s.low_day, 9);
    EXPECT_EQ(s.low_repeat_flag, 0);
    EXPECT_EQ(s.day_count[5], 0); // a mean of exactly 10 is not below 10
    EXPECT_EQ(s.day_count[12], 2);
    EXPECT_EQ(s.day_count[13], 2);
    EXPECT_DOUBLE_EQ(s.warm_sum, 310.0);
    // Six missing maxima: the mean stands, the extreme and its counts do not.
    for (int d = 1; d <= 6; ++d)
        t.day_temp_max[at(d)] = 32767;
    // Day 17 still holds 30.0, yet the extreme is given up, because six of the 31 maxima are
    // lacking and not because no value is left.
    netdaily::temp_tokei(t, 31, s);
    EXPECT_EQ(s.jun_mean_flag2[4], 1);
    EXPECT_EQ(s.peak_value, 32767);
    EXPECT_EQ(s.peak_day, 32767);
    EXPECT_EQ(s.peak_repeat_flag, 9);
    EXPECT_EQ(s.day_count[12], 32767);
    EXPECT_EQ(s.day_count_flag[12], 9);
    // Five, six and seven missing means.
    struct Missing {
        // The limits differ: the day count is dropped at six missing days, the mean and the warm
        // sum only at seven. A result kept in spite of gaps has flag 1, a dropped one 9.
        int days, count_flag, mean_flag, warm_flag;
    } missing[] = {{5, 1, 1, 1}, {6, 9, 1, 1}, {7, 9, 9, 9}};
    for (const Missing& m : missing) {
        DayTable u = days_of(12.0);
        for (int d = 1; d <= m.days; ++d)
            u.day_temp_mean[at(d * 4)] = 32767;
        netdaily::temp_tokei(u, 31, s);
        EXPECT_EQ(s.day_count_flag[1], m.count_flag) << m.days;
        EXPECT_EQ(s.jun_mean_flag[4], m.mean_flag) << m.days;
        EXPECT_EQ(s.warm_sum_flag, m.warm_flag) << m.days;
    }
}

TEST(MonthPrceTokei, TheFileAsItStandsAndNothingLeftFromTheLastStation) {
    shared::fixtures::TempFolder root("netdaily");
    std::vector<fx::TendmValues> periods;
    // Totals and days differ by period, so a value taken from the wrong one shows up. The single
    // results come from period 4, the whole month: peak 5 * 4 = 20 on day 4 + 3 = 7.
    for (int p = 1; p <= 4; ++p) {
        fx::TendmValues v;
        v.period = p;
        v.precipitation_total = 10 * p;
        v.precipitation_max_day = 5 * p;
        v.precipitation_max_day_day = p + 3;
        v.precipitation_max_1h_time = 15143;
        v.day_count = p;
        periods.push_back(v);
    }
    fx::write_tendm_file(root.path(), "200601", 44132, periods);
    netdaily::State st = state_in(root);
    MonthStatistics s;
    netdaily::prce_tokei(st, s);
    EXPECT_DOUBLE_EQ(s.jun_value[3], 30);
    EXPECT_DOUBLE_EQ(s.peak_value, 20);
    EXPECT_EQ(s.peak_day, 7);
    EXPECT_EQ(s.day_count[2], 4);
    EXPECT_EQ(s.peak_1h_time, 15143);
    // No file exists for 44999. s still holds the station before, so the zeros below show that
    // prce_tokei clears it when the file is absent; they are 0, not 32767.
    st.sel_chiten_list[1] = "44999無し  (雨のみ)";
    EXPECT_EQ(netdaily::prce_tokei(st, s).files_missing, 1);
    EXPECT_EQ(s.peak_day, 0);
    EXPECT_EQ(s.peak_1h_time, 0);
    EXPECT_DOUBLE_EQ(s.jun_value[4], 0);
}

TEST(MonthSaitaHukou, TiesCalmMissingHoursAndAForeignHead) {
    shared::fixtures::TempFolder root("netdaily");
    // Day 1: 6 h of 4, 6 h of 12, 12 calm; day 2: 6 h of 1, 6 of 16; day 3 calm; day 4: 4 h lacking,
    // day 5: 5 h lacking; day 6 has no lines at all.
    std::vector<fx::StationHourValues> hours;
    for (int d = 1; d <= 31; ++d) {
        if (d == 6)
            continue;
        for (int h = 1; h <= 24; ++h) {
            // The direction starts unset, which means a lacking hour; 0 is an observed calm and
            // does not count as lacking.
            fx::StationHourValues v{d, h, 0, std::nullopt};
            if (d == 1)
                v.wind_direction = h <= 6 ? 4 : h <= 12 ? 12 : 0;
            else if (d == 2)
                v.wind_direction = h <= 6 ? 1 : h <= 12 ? 16 : 0;
            else if (d == 3)
                v.wind_direction = 0;
            else
                v.wind_direction = 8;
            // Leaves 20 of 24 hours on day 4 and 19 on day 5, either side of the limit: four
            // lacking give flag 1, five drop the day.
            if ((d == 4 && h <= 4) || (d == 5 && h <= 5))
                v.wind_direction.reset();
            hours.push_back(v);
        }
    }
    fx::write_station_hour_file(root.path(), "200601", 44132, hours);
    netdaily::State st = state_in(root);
    DayTable t = days_of(3.0);
    // Two days share the peak and only day 20 is given a direction, so reading 7 back shows that
    // the later day supplies it.
    t.day_wind_max[5] = t.day_wind_max[20] = 15;
    t.day_wind_max[9] = 10;
    t.day_wind_max_dir[20] = 7;
    MonthStatistics s;
    netdaily::wind_tokei(st, t, s);
    // Equal counts go to the higher number: 12 beats 4 on day 1, 16 beats 1 on day 2. The twelve
    // calm hours outnumber either and still do not win; 0 comes out on day 3, where all hours are
    // calm.
    struct Day {
        int day, direction, flag;
    } days[] = {{1, 12, 0}, {2, 16, 0}, {3, 0, 0}, {4, 8, 1}, {5, 32767, 9}, {6, 32767, 9}, {7, 8, 0}};
    for (const Day& d : days) {
        EXPECT_EQ(t.day_wind_most_dir[at(d.day)], d.direction) << d.day;
        EXPECT_EQ(t.day_wind_most_dir_flag[at(d.day)], d.flag) << d.day;
    }
    EXPECT_EQ(s.jun_saita_hukou[1], 8);
    EXPECT_EQ(s.jun_saita_flag[1], 1); // 4 + 5 + 24 of 240 hours lacking, 48 allowed
    EXPECT_EQ(s.peak_value, 15);
    EXPECT_EQ(s.peak_day, 20);
    EXPECT_EQ(s.peak_direction, 7);
    EXPECT_EQ(s.peak_repeat_flag, 1);
    EXPECT_EQ(s.day_count[5], 3);
    EXPECT_EQ(s.day_count[6], 2);
    EXPECT_EQ(s.day_count[7], 0);
    EXPECT_DOUBLE_EQ(s.jun_mean[4], 3.0);

    // A head of another month: every hour lacking, never calm.
    shared::fixtures::write_bytes(root.path(), "vovezo/200601/area44/h44132_200601.csv",
                                  fx::station_hour_file(44132, "200512", hours));
    // The file at the same path now has 200512 in its head. t still holds the earlier results, so
    // day 3, calm until now, has to be overwritten with 32767.
    netdaily::saita_hukou(st, t, s);
    EXPECT_EQ(t.day_wind_most_dir[3], 32767);
    EXPECT_EQ(t.day_wind_most_dir_flag[3], 9);
    EXPECT_EQ(s.jun_saita_flag[4], 9);
}

TEST(MonthFukenSaitaHukou, TheChosenDayOfEveryStation) {
    shared::fixtures::TempFolder root("netdaily");
    std::vector<fx::StationHourValues> hours;
    for (int d = 1; d <= 2; ++d)
        for (int h = 1; h <= 24; ++h)
            hours.push_back({d, h, d == 2 ? 5 : 9, std::nullopt});
    fx::write_station_hour_file(root.path(), "200601", 44132, hours);
    netdaily::State st = state_in(root);
    st.chiten_count = 2;
    st.sel_chiten_list[2] = "44136府中  (雨のみ)";
    st.sel_day = "2";
    DayTable t;
    auto report = netdaily::fuken_saita_hukou(st, t);
    EXPECT_EQ(report.files_missing, 1);
    // The index is now the station's place in the list, not a day: 1 is 44132 and 2 is 44136,
    // which has no file. Direction 5 belongs to day 2; day 1 would give 9.
    EXPECT_EQ(t.day_wind_most_dir[1], 5);
    EXPECT_EQ(t.day_wind_most_dir_flag[1], 0);
    EXPECT_EQ(t.day_wind_most_dir[2], 32767);
    EXPECT_EQ(t.day_wind_most_dir_flag[2], 9);
}

TEST(MonthSnowTokei, WindowPeaksCountsAndTheMissingFourthPair) {
    netdaily::State st;
    st.month_days = 31;
    st.chiten_pos = 1;
    st.area_code = 11;
    st.sel_chiten_list[1] = "11046浜頓別  (積雪)";
    DayTable t;
    // Sums below are observed days times these values: 6 * 2 = 12 for days 15 to 20, 17 * 2 = 34
    // for the month, 11 * -1 = -11 for days 21 to 31.
    for (int d = 0; d <= 31; ++d) {
        t.day_snow_depth_max[at(d)] = 30;
        t.day_snow_diff_sum[at(d)] = 2;
        t.day_snow4[at(d)] = 32767;
        t.day_snow_diff_0909[at(d)] = -1;
    }
    t.day_snow_depth_max[5] = t.day_snow_depth_max[20] = 120;
    MonthStatistics s;
    // Observed from 15 January: 0, 6, 11 and 17 days counted.
    netdaily::snow_tokei(st, t, "11046,2005,1,15,2006,4,30\r\n", 11046, 2006, 1, s);
    // Days 1 to 10 hold values but lie before the window, so the period is missing, not 0.
    EXPECT_EQ(s.jun_value[1], 32767);
    EXPECT_EQ(s.jun_flag[1], 9);
    EXPECT_DOUBLE_EQ(s.jun_value[2], 12);
    EXPECT_DOUBLE_EQ(s.jun_value[4], 34);
    EXPECT_EQ(s.jun_snow_diff_0909[3], -11);
    EXPECT_EQ(s.snow_depth_max.peak, 120);
    EXPECT_EQ(s.snow_depth_max.peak_day, 20);
    EXPECT_EQ(s.snow_depth_max.repeat_flag, 1); // day 5 lies outside the window and still counts
    // Unlike the peak, the counts keep to the window: day 5 is left out and only day 20 counts.
    EXPECT_EQ(s.snow_depth_max.count[5], 1);     // 100 cm
    EXPECT_EQ(s.snow_depth_max.count[2], 17);    // 10 cm
    EXPECT_EQ(s.snow4.peak, 32767);
    EXPECT_EQ(s.snow4.peak_day, 32767);
    EXPECT_EQ(s.snow4.count_flag[1], 9);
    EXPECT_EQ(s.snow_diff_0909.peak, 0); // negative on every day: the peak stays 0
    EXPECT_EQ(s.snow_diff_0909.peak_day, 0);
}
