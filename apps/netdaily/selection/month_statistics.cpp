/*
 * Computes the statistics of a station month, or of one area day, from Form2's day tables and the
 * station files. The sunshine, wind, temperature and snow procedures share one path: clear the
 * results, walk the days while summing valid values and noting the missing ones, close the missing
 * tallies, then set the flags and put 32767 where too much is missing. Precipitation is instead
 * copied ready-made from its file. The elements share sums, counters and peaks in MonthStatistics,
 * so results must be used before the next element's procedure runs. The wind directions of the
 * month and of the area day also share one array in the DayTable.
 */
#include "apps/netdaily/selection/month_statistics.h"

#include "apps/netdaily/selection/statistics.h"
#include "apps/netdaily/selection/statistics_rules.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "shared/network/records.h"

namespace netdaily {

namespace net = shared::network;
using namespace statistics_rules;

namespace {

// Only converts the type for indexing; there is no range check, so callers must keep the index
// non-negative and inside the array.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The hourly directions of a station file, [day or position][hour]; 32767 where no line gives one.
using Directions = std::array<std::array<std::int16_t, 25>, 57>;

// Reads the directions of the file of `station` for the month: every line (day_wanted 0), or only the lines of
// one day, stored at `pos`.
void read_directions(const State& st, const std::string& station, int day_wanted, int pos, Directions& dir,
                     ReadReport& report) {
    // An early return leaves dir untouched, so the caller must have filled it with 32767 for a
    // failed file to count as missing hours.
    auto lines = net::read_lines(net::station_hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station));
    if (!lines) {
        ++report.files_missing;
        return;
    }
    // The second line names the station and month. If it does not match, the whole file is
    // refused, so another month's directions cannot slip into the tallies.
    if (lines->size() < 2 || !net::head_matches((*lines)[1], station, st.sel_yyyymm)) {
        ++report.heads_rejected;
        return;
    }
    // The first four lines are not data; records start at index 4.
    for (std::size_t i = 4; i < lines->size(); ++i) {
        if ((*lines)[i].empty())
            continue;
        net::StationHourRecord r = net::station_hour_record_make((*lines)[i]);
        if (day_wanted != 0 && r.day != day_wanted)
            continue;
        // For a whole month the row is the day, at most 31; for one day it is the station's
        // position, up to 56, the last row of the array. Lines with a row or hour outside the
        // array are counted as skipped, while lines of another day are passed over above without
        // being counted.
        int row = day_wanted != 0 ? pos : r.day;
        if (row < 0 || row > 56 || r.hour < 0 || r.hour > 24 || (day_wanted == 0 && row > 31)) {
            ++report.lines_skipped;
            continue;
        }
        int d = r.wind_direction;
        // Codes 0 to 18 are the valid indexes of the 19-slot tallies. Everything else has to
        // become 32767 here, because count_hour indexes with the code unchecked.
        dir[at(row)][at(r.hour)] = static_cast<std::int16_t>(d >= 0 && d <= 18 ? d : 32767);
    }
}

// A tally of 24 hours (slot 17 the missing ones) to a direction and its flag.
std::pair<int, int> day_direction(const std::array<int, 19>& tally) {
    int missing = tally[17];
    // A fifth of 24 hours may be missing, rounded down to 4: with 4 missing the direction stands
    // with flag 1, with 5 it is 32767 with flag 9.
    if (missing >= 5)
        return {32767, 9};
    return {most_frequent_direction(tally), missing == 0 ? 0 : 1};
}

// Takes a direction of 0 to 18 or 32767. A stored code 17 lands in the same slot as the missing
// hours and so counts as missing too.
void count_hour(std::array<int, 19>& tally, int d) {
    ++tally[at(d == 32767 ? 17 : d)];
}

// Keeps a value within the 16-bit range and turns anything outside it, on either side, into the
// missing marker: 40000 and -40000 both give 32767.
int narrow16(std::int32_t v) {
    return v > 32767 || v < -32768 ? 32767 : v;
}

} // namespace

ReadReport prce_tokei(const State& st, MonthStatistics& s) {
    ReadReport report;
    // The results are cleared before the position check and the file read, so after a bad position
    // or a missing file they are zeros, not 32767; a missing file shows only in the report.
    s.jun_value.fill(0);
    s.jun_flag.fill(0);
    s.peak_value = s.peak_1h_value = 0;
    s.peak_flag = s.peak_1h_flag = 0;
    // Also the day and times, so that a missing file leaves no earlier station's.
    s.peak_day = s.peak_repeat_flag = s.peak_1h_time = s.peak_1h_time_flag = 0;
    for (int k : {2, 5, 9})
        s.day_count[at(k)] = s.day_count_flag[at(k)] = 0;
    if (st.chiten_pos < 1 || st.chiten_pos > kMaxSelected)
        return report;
    std::string station = station_of(st.sel_chiten_list[at(st.chiten_pos)]);
    auto lines = net::read_lines(net::tendm_file_path(st.data_path, st.sel_yyyymm, st.area_code, station));
    if (!lines) {
        ++report.files_missing;
        return report;
    }
    for (const std::string& line : *lines) {
        net::Network10dmRecord r = net::juntsuki_record_make(line);
        // The period indexes arrays of five, so a line outside 0 to 4 is dropped entirely,
        // including its month values.
        if (r.period < 0 || r.period > 4) {
            ++report.lines_skipped;
            continue;
        }
        s.jun_value[at(r.period)] = r.precipitation_total;
        s.jun_flag[at(r.period)] = r.precipitation_total_flag;
        // Every line overwrites the month's values: the file's last line is the month's.
        s.peak_value = r.precipitation_max_day;
        s.peak_flag = narrow16(r.precipitation_max_day_flag);
        s.peak_day = narrow16(r.precipitation_max_day_day);
        s.peak_repeat_flag = narrow16(r.precipitation_max_day_day_flag);
        // The record's counts 1, 2 and 3 go to slots 2, 5 and 9 of the shared counters, each with
        // its flag.
        s.day_count[2] = narrow16(r.day_counts[1]);
        s.day_count_flag[2] = narrow16(r.day_counts_flag[1]);
        s.day_count[5] = narrow16(r.day_counts[2]);
        s.day_count_flag[5] = narrow16(r.day_counts_flag[2]);
        s.day_count[9] = narrow16(r.day_counts[3]);
        s.day_count_flag[9] = narrow16(r.day_counts_flag[3]);
        s.peak_1h_value = r.precipitation_max_1h;
        s.peak_1h_flag = narrow16(r.precipitation_max_1h_flag);
        s.peak_1h_time = narrow16(r.precipitation_max_1h_time);
        s.peak_1h_time_flag = narrow16(r.precipitation_max_1h_time_flag);
    }
    return report;
}

// Adds each valid day to its 10-day period and to the month, and counts days below 0.1 hour, so
// 0.0 counts and 0.1 does not. Missing days enter neither the sum nor the count, only the tally
// that decides the flags.
void sun_tokei(const DayTable& t, int month_days, MonthStatistics& s) {
    const int md = days_in(month_days);
    const auto N = spans(md);
    s.jun_value.fill(0);
    s.day_count[2] = 0;
    Missing m;
    for (int d = 1; d <= md; ++d) {
        double x = t.day_sun[at(d)];
        if (!valid(x)) {
            m.add(d);
            continue;
        }
        add_period(s.jun_value, d, x);
        s.day_count[2] += x < 0.1;
    }
    m.close();
    for (int k = 1; k <= 4; ++k) {
        s.jun_flag[at(k)] = flag_rule_a(m[k], N[at(k)]);
        // A sum with too many missing days is replaced by 32767, so the partial total is not
        // mistaken for a real one.
        s.jun_value[at(k)] = s.jun_flag[at(k)] == 9 ? 32767 : round4(s.jun_value[at(k)]);
    }
    s.day_count_flag[2] = flag_rule_a(m[4], md);
    if (s.day_count_flag[2] == 9)
        s.day_count[2] = 32767;
}

// Sets all days and periods to missing first, then overwrites those with enough hours. A bad
// position or a refused file therefore needs no special case: every hour stays 32767 and each day
// ends with flag 9.
ReadReport saita_hukou(const State& st, DayTable& t, MonthStatistics& s) {
    ReadReport report;
    for (int d = 1; d <= 31; ++d) {
        t.day_wind_most_dir[at(d)] = 32767;
        t.day_wind_most_dir_flag[at(d)] = 9;
    }
    for (int k = 1; k <= 4; ++k) {
        s.jun_saita_hukou[at(k)] = 32767;
        s.jun_saita_flag[at(k)] = 9;
    }
    Directions dir;
    for (auto& row : dir)
        row.fill(32767);
    if (st.chiten_pos >= 1 && st.chiten_pos <= kMaxSelected)
        read_directions(st, station_of(st.sel_chiten_list[at(st.chiten_pos)]), 0, 0, dir, report);
    const int md = days_in(st.month_days);
    const auto N = spans(md);
    // Slots 1 to 3 tally the 10-day periods and slot 4 the month. Each hour is counted directly
    // into them, so a period's direction comes from its hours and not from the daily results.
    std::array<std::array<int, 19>, 5> period{};
    for (int d = 1; d <= md; ++d) {
        std::array<int, 19> tally{};
        for (int h = 1; h <= 24; ++h) {
            int x = dir[at(d)][at(h)];
            count_hour(tally, x);
            count_hour(period[at(period_of(d))], x);
            count_hour(period[4], x);
        }
        auto [direction, flag] = day_direction(tally);
        t.day_wind_most_dir[at(d)] = static_cast<std::int16_t>(direction);
        t.day_wind_most_dir_flag[at(d)] = static_cast<std::int16_t>(flag);
    }
    for (int k = 1; k <= 4; ++k) {
        // A fifth of the period's hours may be missing: 10 days give 24 * 10 / 5 = 48, so 48
        // missing hours still give a direction with flag 1 and 49 do not.
        int missing = period[at(k)][17], allowance = 24 * N[at(k)] / 5;
        if (missing > allowance)
            continue; // stays 32767 with flag 9
        s.jun_saita_hukou[at(k)] = most_frequent_direction(period[at(k)]);
        s.jun_saita_flag[at(k)] = missing == 0 ? 0 : 1;
    }
    return report;
}

ReadReport wind_tokei(const State& st, DayTable& t, MonthStatistics& s) {
    s.jun_value.fill(0);
    s.jun_flag.fill(0);
    s.peak_value = 0;
    s.peak_flag = 0;
    for (int k : {5, 6, 7})
        s.day_count[at(k)] = s.day_count_flag[at(k)] = 0;
    // Fills the daily and period directions from the station file; the rest of this procedure uses
    // only the day table's mean and greatest winds.
    ReadReport report = saita_hukou(st, t, s);
    const int md = days_in(st.month_days);
    const auto N = spans(md);
    Missing mean_missing, max_missing;
    for (int d = 1; d <= md; ++d) {
        double v = t.day_wind_mean[at(d)];
        if (valid(v))
            add_period(s.jun_value, d, v);
        else
            mean_missing.add(d);
        int w = t.day_wind_max[at(d)];
        if (w == 32767) {
            max_missing.add(d);
            continue;
        }
        // With >= a later day of equal speed replaces the earlier one, so the direction kept is
        // that of the last day with the peak.
        if (w >= s.peak_value) {
            s.peak_value = w;
            s.peak_day = d;
            s.peak_direction = t.day_wind_max_dir[at(d)];
        }
        // The classes are cumulative: a day of 16 counts in slots 5 and 6 but not in 7.
        s.day_count[5] += w >= 10;
        s.day_count[6] += w >= 15;
        s.day_count[7] += w >= 20;
    }
    mean_missing.close();
    max_missing.close();
    for (int k = 1; k <= 4; ++k) {
        int n = N[at(k)], c = mean_missing[k];
        // For 10 days n / 5 is 2, so with 2 missing the mean is taken over the other 8, and with 3
        // it is missing. As c is at most a fifth of n here, the divisor cannot be zero.
        if (c > n / 5) {
            s.jun_mean[at(k)] = 32767;
            s.jun_mean_flag[at(k)] = 9;
        } else {
            s.jun_mean[at(k)] = round4(s.jun_value[at(k)] / (n - c));
            s.jun_mean_flag[at(k)] = c == 0 ? 0 : 1;
        }
        // Rounded only after the mean is taken, so the mean comes from the unrounded sum.
        s.jun_value[at(k)] = round4(s.jun_value[at(k)]);
    }
    const int k = max_missing[4];
    const int f = flag_rule_a(k, md);
    s.peak_flag = s.peak_direction_flag = f;
    if (f == 9)
        s.peak_value = s.peak_direction = 32767;
    int days = 0;
    for (int d = 1; d <= md; ++d) {
        int w = t.day_wind_max[at(d)];
        // The second pass counts the days that reach the peak, for the repeat flag. The test for
        // 32767 keeps missing days from matching a peak that has itself been set to missing.
        if (w != 32767 && w == s.peak_value) {
            s.peak_day = d;
            ++days;
        }
    }
    s.peak_repeat_flag = f == 9 ? 9 : days >= 2 ? 1 : 0;
    // The counters keep their numbers even with flag 9, so only the flag shows that they are
    // incomplete.
    for (int c : {5, 6, 7})
        s.day_count_flag[at(c)] = f;
    return report;
}

// Here day_wind_most_dir is indexed by station position, not by day. All 56 positions are reset
// first, so positions beyond the selection stay missing.
ReadReport fuken_saita_hukou(const State& st, DayTable& t) {
    ReadReport report;
    for (int p = 1; p <= 56; ++p) {
        t.day_wind_most_dir[at(p)] = 32767;
        t.day_wind_most_dir_flag[at(p)] = 9;
    }
    // The lower limit of 1 matters: read_directions takes day 0 as a request for every line, which
    // would pile a whole month onto one station's row.
    const int day = static_cast<int>(std::lround(std::max(1.0, platform::text::val(st.sel_day))));
    Directions dir;
    for (auto& row : dir)
        row.fill(32767);
    const int n = std::min(st.chiten_count, kMaxSelected);
    // A station whose file is missing or refused leaves its row at 32767 and ends with flag 9; the
    // other stations are not affected.
    for (int p = 1; p <= n; ++p)
        read_directions(st, station_of(st.sel_chiten_list[at(p)]), day, p, dir, report);
    for (int p = 1; p <= n; ++p) {
        std::array<int, 19> tally{};
        for (int h = 1; h <= 24; ++h)
            count_hour(tally, dir[at(p)][at(h)]);
        auto [direction, flag] = day_direction(tally);
        t.day_wind_most_dir[at(p)] = static_cast<std::int16_t>(direction);
        t.day_wind_most_dir_flag[at(p)] = static_cast<std::int16_t>(flag);
    }
    return report;
}

// Treats daily mean, maximum and minimum as three independent series, each with its own missing
// tally, so a day without a maximum still counts for the mean and minimum.
void temp_tokei(const DayTable& t, int month_days, MonthStatistics& s) {
    const int md = days_in(month_days);
    const auto N = spans(md);
    for (auto* a : {&s.jun_value, &s.jun_value2, &s.jun_value3})
        a->fill(0);
    for (auto* a : {&s.jun_flag, &s.jun_flag2, &s.jun_flag3})
        a->fill(0);
    s.peak_value = -20;
    s.low_value = 30;
    s.peak_day = s.low_day = 0;
    s.peak_flag = s.low_flag = s.peak_repeat_flag = s.low_repeat_flag = s.warm_sum_flag = 0;
    s.warm_sum = 0;
    const int mean_counts[] = {1, 3, 4, 5, 6, 8, 9}, max_counts[] = {10, 11, 12, 13}, min_counts[] = {14, 15, 16, 17};
    // Slots 2 and 7 are not temperature counters, so they keep whatever they held.
    for (int c = 1; c <= 17; ++c)
        if (c != 2 && c != 7)
            s.day_count[at(c)] = s.day_count_flag[at(c)] = 0;
    Missing mean_m, max_m, min_m;
    for (int d = 1; d <= md; ++d) {
        double v = t.day_temp_mean[at(d)];
        if (!valid(v)) {
            mean_m.add(d);
        } else {
            add_period(s.jun_value, d, v);
            s.day_count[1] += v < 0;
            s.day_count[3] += v < 4;
            s.day_count[4] += v < 5;
            s.day_count[5] += v < 10;
            s.day_count[6] += v >= 15;
            s.day_count[8] += v >= 20;
            s.day_count[9] += v >= 30;
            // Adds the full mean of each day at 10 or above, not the excess over 10: days of 9.9
            // and 12.5 add 12.5.
            if (v >= 10)
                s.warm_sum += v;
        }
        double x = t.day_temp_max[at(d)];
        if (!valid(x)) {
            max_m.add(d);
        } else {
            add_period(s.jun_value2, d, x);
            if (x >= s.peak_value) {
                s.peak_value = x;
                s.peak_day = d;
            }
            s.day_count[10] += x < 0;
            s.day_count[11] += x < 10;
            s.day_count[12] += x >= 25;
            s.day_count[13] += x >= 30;
        }
        double n = t.day_temp_min[at(d)];
        if (!valid(n)) {
            min_m.add(d);
        } else {
            add_period(s.jun_value3, d, n);
            if (n <= s.low_value) {
                s.low_value = n;
                s.low_day = d;
            }
            s.day_count[14] += n < 0;
            s.day_count[15] += n < 4;
            s.day_count[16] += n >= 15;
            s.day_count[17] += n >= 25;
        }
    }
    for (Missing* m : {&mean_m, &max_m, &min_m})
        m->close();
    // Binds each series' sums, means, flags and missing tally by reference, so the loop below
    // writes straight into the results.
    struct Element {
        std::array<double, 5>& sum;
        std::array<double, 5>& mean;
        std::array<int, 5>& flag;
        const Missing& missing;
    } elements[] = {{s.jun_value, s.jun_mean, s.jun_mean_flag, mean_m},
                    {s.jun_value2, s.jun_mean2, s.jun_mean_flag2, max_m},
                    {s.jun_value3, s.jun_mean3, s.jun_mean_flag3, min_m}};
    for (Element& e : elements)
        for (int k = 1; k <= 4; ++k) {
            int d = N[at(k)], c = e.missing[k];
            // The same allowance as for the mean wind: a period of 10 days may lack 2, a month of
            // 31 days 6.
            if (c > d / 5) {
                e.mean[at(k)] = 32767;
                e.flag[at(k)] = 9;
            } else {
                e.mean[at(k)] = round4(tenths_mean(e.sum[at(k)], d - c));
                e.flag[at(k)] = c == 0 ? 0 : 1;
            }
            e.sum[at(k)] = round4(e.sum[at(k)]);
        }
    // The extremes: missing already at a fifth of the month's days.
    auto extreme = [&](double& value, int& day, int& flag, int& repeat, const Missing& m,
                       const DayTable::Days<double>& days) {
        flag = flag_rule_b(m[4], md);
        if (flag == 9)
            value = 32767;
        if (value == 32767) {
            day = 32767;
            repeat = 9;
            return;
        }
        int n = 0;
        // Looks the value up again in the day table; the last matching day is kept and two or more
        // set the repeat flag. Exact comparison works because the value was copied from this
        // table.
        for (int d = 1; d <= md; ++d)
            if (days[at(d)] == value) {
                day = d;
                ++n;
            }
        repeat = n >= 2 ? 1 : 0;
    };
    extreme(s.peak_value, s.peak_day, s.peak_flag, s.peak_repeat_flag, max_m, t.day_temp_max);
    extreme(s.low_value, s.low_day, s.low_flag, s.low_repeat_flag, min_m, t.day_temp_min);
    auto counts = [&](const int* first, const int* last, const Missing& m) {
        // Every counter of a series takes its flag from that series' missing days for the month,
        // by the same rule as the extremes; with flag 9 the count itself becomes 32767.
        int f = flag_rule_b(m[4], md);
        for (const int* c = first; c != last; ++c) {
            s.day_count_flag[at(*c)] = f;
            if (f == 9)
                s.day_count[at(*c)] = 32767;
        }
    };
    counts(std::begin(mean_counts), std::end(mean_counts), mean_m);
    counts(std::begin(max_counts), std::end(max_counts), max_m);
    counts(std::begin(min_counts), std::end(min_counts), min_m);
    // The warm sum uses the other flag rule, the one the sunshine sums use, so its flag can differ
    // from that of the day counts.
    s.warm_sum_flag = flag_rule_a(mean_m[4], md);
    s.warm_sum = s.warm_sum_flag == 9 ? 32767 : round4(s.warm_sum);
}

void snow_tokei(const State& st, const DayTable& t, std::string_view obsterm_text, long syori_bango,
                int syori_nen, int syori_tuki, MonthStatistics& s) {
    const int md = days_in(st.month_days);
    const SnowWindow w = snow_window(st, st.chiten_pos, obsterm_text, syori_bango, syori_nen, syori_tuki);
    const int F = w.first, L = w.last;
    s.jun_value.fill(0);
    s.jun_flag.fill(0);
    s.jun_snow_diff_0909.fill(0);
    s.jun_snow_diff_0909_flag.fill(0);
    // The order of the four entries matters: the loops below address index 1 and index 3 directly
    // for the period totals.
    struct Element {
        const DayTable::Snow<std::int16_t>& days;
        MonthStatistics::SnowElement& out;
        int counts; // 6 depths or 5 differences
        Missing missing;
    } elements[] = {{t.day_snow_depth_max, s.snow_depth_max, 6, {}},
                    {t.day_snow_diff_sum, s.snow_diff_sum, 5, {}},
                    {t.day_snow4, s.snow4, 6, {}},
                    {t.day_snow_diff_0909, s.snow_diff_0909, 5, {}}};
    // Entry 0 only fills the place so that thresholds line up with counters 1 to 6. The
    // differences stop at counter 5, which is 100.
    const int thresholds[] = {0, 3, 10, 20, 50, 100, 200};
    std::array<int, 5> diff0909{};
    std::array<double, 5> diff_sum{};
    for (Element& e : elements)
        e.out = {};
    for (int d = 1; d <= md; ++d) {
        // Days outside the observation window are neither values nor missing, so they must not
        // reach the missing tallies.
        if (d < F || d > L)
            continue;
        for (std::size_t i = 0; i < 4; ++i) {
            Element& e = elements[i];
            int v = e.days[at(d)];
            if (v == 32767) {
                e.missing.add(d);
                continue;
            }
            // The peak starts at 0, so a window of zeros gives peak 0 rather than missing.
            if (v >= e.out.peak) {
                e.out.peak = v;
                e.out.peak_day = d;
            }
            if (i == 1)
                add_period(diff_sum, d, v);
            if (i == 3) {
                diff0909[at(period_of(d))] += v;
                diff0909[4] += v;
            }
            // Cumulative: a value of 25 raises counters 1, 2 and 3 (3, 10 and 20) and no others.
            for (int c = 1; c <= e.counts; ++c)
                e.out.count[at(c)] += v >= thresholds[c];
        }
    }
    for (Element& e : elements)
        e.missing.close();
    // Days counted per period from the window, one end of it at a time.
    auto counted = [&](int k) {
        switch (k) {
        case 1:
            // With F = 15 in a 30-day month, period 1 gets 0 days, period 2 gets 21 - 15 = 6,
            // period 3 gets 10 and the month 16. With F = 1 and L = 25 in a 31-day month, period 3
            // gets 25 - 20 = 5 and the month 25.
            return F > 1 ? (F > 10 ? 0 : 11 - F) : L < md ? (L >= 10 ? 10 : L) : 10;
        case 2:
            return F > 11 ? (F > 21 ? 0 : 21 - F) : L < md ? (L >= 20 ? 10 : L - 10) : 10;
        case 3:
            return F > 21 ? md - F + 1 : L < md ? L - 20 : md - 20;
        default:
            return F > 1 ? (F > md ? 0 : md - F + 1) : L < md ? L : md;
        }
    };
    for (int k = 1; k <= 4; ++k) {
        int n = counted(k);
        // Missing days are judged against the days inside the window, not the full period, so a
        // short window has a smaller base.
        s.jun_flag[at(k)] = snow_flag(elements[1].missing[k], n);
        s.jun_value[at(k)] = s.jun_flag[at(k)] == 9 ? 32767 : diff_sum[at(k)];
        s.jun_snow_diff_0909_flag[at(k)] = snow_flag(elements[3].missing[k], n);
        s.jun_snow_diff_0909[at(k)] = s.jun_snow_diff_0909_flag[at(k)] == 9 ? 32767 : diff0909[at(k)];
    }
    const int month_counted = counted(4);
    for (Element& e : elements) {
        int f = snow_flag(e.missing[4], month_counted);
        e.out.peak_flag = f;
        if (f == 9)
            e.out.peak = 32767;
        for (int c = 1; c <= e.counts; ++c) {
            e.out.count_flag[at(c)] = f;
            if (f == 9)
                e.out.count[at(c)] = 32767;
        }
        // Without a peak there is no day to look for. Leaving here also keeps the search below
        // from matching missing days, whose table value is 32767 as well.
        if (e.out.peak == 32767) {
            e.out.peak_day = 32767;
            e.out.repeat_flag = 9;
            continue;
        }
        int n = 0;
        for (int d = 1; d <= md; ++d)
            if (e.days[at(d)] == e.out.peak) {
                e.out.peak_day = d;
                ++n;
            }
        e.out.repeat_flag = n >= 2 ? 1 : 0;
    }
}

} // namespace netdaily
