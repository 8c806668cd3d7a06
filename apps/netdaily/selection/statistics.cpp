/*
 * Turns one station's daily values for a month into the figures for three periods and the whole
 * month: sums, means, extremes, threshold counts and prevailing wind directions. The tokei
 * functions for precipitation, temperature, wind, sunshine and snow write into one Statistics and
 * reuse some of its slots, so each resets what it fills and a later call overwrites those slots.
 * They add up the present days, count the lacking ones, then set flags: 0 complete, 1 usable with
 * gaps, 9 too much lacking. wind_tokei has saita_hukou read the hourly file for directions, and
 * snow_window supplies the day range that snow_tokei evaluates.
 */
#include "apps/netdaily/selection/statistics.h"
#include "apps/netdaily/selection/statistics_rules.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"
#include "shared/network/records.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace netdaily {

namespace net = shared::network;

using namespace statistics_rules;

// Takes c lacking out of n expected. The limit n / 5 is a whole-number division and is itself
// still accepted: for 31 days it is 6, so 6 lacking days give 1 and 7 give 9.
int flag_rule_a(int c, int n) {
    if (c == 0)
        return 0;
    return c <= n / 5 ? 1 : 9;
}

// Stricter than flag_rule_a by one day, because the limit itself is refused: with 31 days, 5
// lacking give 1 and 6 give 9. Swapping the two rules changes results only at that boundary.
int flag_rule_b(int c, int month_days) {
    if (c == 0)
        return 0;
    return c < month_days / 5 ? 1 : 9;
}

// A period with no day inside the snow window has nothing lacking either, and flag_rule_a alone
// would call it complete. n may be negative here, since snow_tokei does not clamp its day counts.
int snow_flag(int c, int n) {
    if (c == 0 && n <= 0)
        return 9;
    return flag_rule_a(c, n);
}

// Only slots 1 to 16 compete; slot 0 and the lacking hours in slot 17 are left out. If none of the
// sixteen occurs the answer is 0, so callers must judge the lacking hours themselves.
int most_frequent_direction(const std::array<int, 19>& n) {
    int g = 0;
    for (int i = 1; i <= 16; ++i)
        g = std::max(g, n[static_cast<std::size_t>(i)]);
    if (g == 0)
        return 0;
    int holders = 0, only = 0;
    for (int i = 1; i <= 16; ++i)
        if (n[static_cast<std::size_t>(i)] == g) {
            ++holders;
            only = i;
        }
    if (holders == 1)
        return only;
    // Closes the sixteen directions into a ring, so that 0 reads slot 16 and 17 reads slot 1.
    auto at = [&](int i) { return n[static_cast<std::size_t>((i + 15) % 16 + 1)]; };
    int best = -1, result = 0;
    // A tie is settled by adding both neighbours. If 3 and 8 each have 5 hours, with 3 hours next
    // to the first and 2 next to the second, the sums are 8 and 7 and direction 3 wins. Directions
    // that do not share the maximum get 0, which cannot beat a real holder.
    for (int i = 1; i <= 16; ++i) {
        int s = n[static_cast<std::size_t>(i)] == g ? at(i - 1) + at(i) + at(i + 1) : 0;
        // With >= the highest-numbered direction wins when the neighbour sums are equal too.
        if (s >= best) {
            best = s;
            result = i;
        }
    }
    return result;
}

// Works in two passes over the month: the first finds sums, counts and peaks, the second needs the
// finished peaks to count how many days reached them. Daily totals and one-hour maxima have
// separate lacking counts, so one can be flagged 9 while the other stands.
void prec_tokei(const ElementDayTable& t, int month_days, Statistics& s) {
    int md = days_in(month_days);
    auto N = spans(md);
    s.juntsuki_value.fill(0);
    s.juntsuki_flag.fill(0);
    s.peak1 = s.peak3 = 0;
    // No day with a value leaves no day to name.
    s.peak1_day = s.peak3_day = 0;
    for (int k : {1, 4, 8})
        s.day_count[static_cast<std::size_t>(k)] = s.day_count_flag[static_cast<std::size_t>(k)] = 0;
    s.peak1_flag = s.peak3_flag = 0;
    Missing a;
    int b_missing = 0;
    for (int j = 1; j <= md; ++j) {
        double A = t.precipitation_total[static_cast<std::size_t>(j)];
        double B = t.precipitation_max_1h[static_cast<std::size_t>(j)];
        if (!valid(A)) {
            a.add(j);
        } else {
            add_period(s.juntsuki_value, j, A);
            // The peak starts at 0 and >= accepts an equal value, so a month of zeros still names
            // a day.
            if (A >= s.peak1) {
                s.peak1 = A;
                s.peak1_day = j;
            }
            // The counts are cumulative: a day with 35 adds one to all three.
            s.day_count[1] += A >= 1;
            s.day_count[4] += A >= 10;
            s.day_count[8] += A >= 30;
        }
        if (!valid(B))
            ++b_missing;
        else if (B >= s.peak3)
            s.peak3 = B;
    }
    // Called after the last add and before the counts are read; slot 4 is then used as the figure
    // for the whole month.
    a.close();
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        s.juntsuki_flag[K] = flag_rule_a(a[k], N[K]);
        if (s.juntsuki_flag[K] == 9)
            s.juntsuki_value[K] = kMissing;
    }
    s.peak1_flag = flag_rule_a(a[4], md);
    for (int k : {1, 4, 8})
        s.day_count_flag[static_cast<std::size_t>(k)] = s.peak1_flag;
    s.peak3_flag = flag_rule_a(b_missing, md);
    int n1 = 0, n3 = 0;
    // Overwriting the day at each match leaves the last day that reached the peak.
    for (int j = 1; j <= md; ++j) {
        double A = t.precipitation_total[static_cast<std::size_t>(j)];
        double B = t.precipitation_max_1h[static_cast<std::size_t>(j)];
        if (valid(A) && A == s.peak1) {
            s.peak1_day = j;
            ++n1;
        }
        if (valid(B) && B == s.peak3) {
            s.peak3_day = j;
            ++n3;
        }
    }
    // Uses the same limit as flag_rule_a, so the repeat mark is 9 exactly when the peak's flag is
    // 9; otherwise 1 says that two or more days share the peak.
    s.peak1_repeat = a[4] > md / 5 ? 9 : n1 >= 2 ? 1 : 0;
    s.peak3_repeat = b_missing > md / 5 ? 9 : n3 >= 2 ? 1 : 0;
}

// Mean, maximum and minimum temperature each keep their own lacking days, and each result is
// judged by the series it comes from. Period means follow the flag_rule_a limit, while extremes
// and day counts follow the stricter flag_rule_b.
void temp_tokei(const ElementDayTable& t, int month_days, Statistics& s) {
    int md = days_in(month_days);
    auto N = spans(md);
    s.juntsuki_value.fill(0);
    s.juntsuki_flag.fill(0);
    s.temp_max_sum.fill(0);
    s.temp_min_sum.fill(0);
    s.peak1 = -20;
    s.peak2 = 30;
    s.peak1_day = s.peak2_day = 0;
    // Slots 1 and 6 are skipped because nothing is counted in them here; they keep whatever an
    // earlier call left.
    for (int k = 0; k <= 16; ++k)
        if (k != 1 && k != 6)
            s.day_count[static_cast<std::size_t>(k)] = s.day_count_flag[static_cast<std::size_t>(k)] = 0;
    s.peak1_flag = s.peak2_flag = s.peak1_repeat = s.peak2_repeat = 0;
    s.temp_sum10 = 0;
    s.temp_sum10_flag = 0;
    Missing m, h, l;
    auto count = [&](int k, bool c) { s.day_count[static_cast<std::size_t>(k)] += c; };
    for (int j = 1; j <= md; ++j) {
        auto J = static_cast<std::size_t>(j);
        double M = t.temperature_mean[J], H = t.temperature_max[J], L = t.temperature_min[J];
        if (valid(M)) {
            add_period(s.juntsuki_value, j, M);
            count(0, M < 0);
            count(2, M < 4);
            count(3, M < 5);
            count(4, M < 10);
            count(5, M >= 15);
            count(7, M >= 25);
            // Adds the full daily mean, not the excess over 10: days of 9.9, 10.0 and 12.5 give
            // 22.5.
            if (M >= 10)
                s.temp_sum10 += M;
        } else {
            m.add(j);
        }
        if (valid(H)) {
            add_period(s.temp_max_sum, j, H);
            if (H >= s.peak1) {
                s.peak1 = H;
                s.peak1_day = j;
            }
            count(9, H < 0);
            count(10, H < 10);
            count(11, H >= 25);
            count(12, H >= 30);
        } else {
            h.add(j);
        }
        if (valid(L)) {
            add_period(s.temp_min_sum, j, L);
            if (L <= s.peak2) {
                s.peak2 = L;
                s.peak2_day = j;
            }
            count(13, L < 0);
            count(14, L < 4);
            count(15, L >= 15);
            count(16, L >= 25);
        } else {
            l.add(j);
        }
    }
    m.close();
    h.close();
    l.close();
    // Divides by the days present, not by the length of the period. Ten days with 2 lacking are
    // averaged over 8 and flagged 1; with 3 lacking the mean is dropped and flagged 9.
    auto means = [&](const std::array<double, 5>& sums, const Missing& c, std::array<double, 5>& mean,
                     std::array<int, 5>& flag) {
        for (int k = 1; k <= 4; ++k) {
            auto K = static_cast<std::size_t>(k);
            int n = N[K], missing = c[k];
            if (missing > n / 5) {
                mean[K] = kMissing;
                flag[K] = 9;
                continue;
            }
            mean[K] = round4(tenths_mean(sums[K], missing == 0 ? n : n - missing));
            flag[K] = missing == 0 ? 0 : 1;
        }
    };
    means(s.juntsuki_value, m, s.juntsuki_mean, s.juntsuki_mean_flag);
    means(s.temp_max_sum, h, s.temp_max_mean, s.temp_max_mean_flag);
    means(s.temp_min_sum, l, s.temp_min_mean, s.temp_min_mean_flag);
    // Rounding has to wait until the means are taken, because they are computed from these same
    // sums.
    for (auto& v : s.juntsuki_value)
        v = round4(v);
    // Settles one extreme after the scan. With too many lacking days the value, day and repeat
    // mark are all replaced by their markers; otherwise the last day holding the extreme is named.
    auto extreme = [&](double& peak, int& day, int& flag, int& repeat, const Missing& c,
                       const ElementDayTable::Days<double>& values) {
        flag = flag_rule_b(c[4], md);
        if (flag == 9)
            peak = kMissing;
        if (peak == kMissing) {
            day = 32767;
            repeat = 9;
            return;
        }
        int n = 0;
        for (int j = 1; j <= md; ++j)
            if (values[static_cast<std::size_t>(j)] == peak) {
                day = j;
                ++n;
            }
        repeat = n >= 2 ? 1 : 0;
    };
    extreme(s.peak1, s.peak1_day, s.peak1_flag, s.peak1_repeat, h, t.temperature_max);
    extreme(s.peak2, s.peak2_day, s.peak2_flag, s.peak2_repeat, l, t.temperature_min);
    // Gives one flag to all threshold counts drawn from the same series. The counts are integers,
    // so 32767 marks a dropped one where the real-valued results use kMissing.
    auto group = [&](std::initializer_list<int> slots, const Missing& c) {
        int f = flag_rule_b(c[4], md);
        for (int k : slots) {
            auto K = static_cast<std::size_t>(k);
            s.day_count_flag[K] = f;
            if (f == 9)
                s.day_count[K] = 32767;
        }
    };
    group({0, 2, 3, 4, 5, 7}, m);
    group({9, 10, 11, 12}, h);
    group({13, 14, 15, 16}, l);
    // This sum follows flag_rule_a, so with 6 of 31 daily means lacking it is kept as usable while
    // the day counts from the same series are dropped.
    s.temp_sum10_flag = flag_rule_a(m[4], md);
    s.temp_sum10 = s.temp_sum10_flag == 9 ? kMissing : round4(s.temp_sum10);
}

// Finds the most frequent wind direction per day and per period from the hourly file. A file that
// is absent or has the wrong head does not stop it: the hours stay lacking and the evaluation
// below flags everything 9. The report returned carries the rejected heads and skipped lines.
ReadReport saita_hukou(const State& st, int read_pos, ElementDayTable& t, HourDirectionTable& hours, Statistics& s) {
    ReadReport report;
    // Covers all 31 days, so days past the end of a shorter month keep the lacking marks.
    for (int j = 1; j <= 31; ++j) {
        t.wind_direction_mode[static_cast<std::size_t>(j)] = 17;
        t.wind_direction_mode_flag[static_cast<std::size_t>(j)] = 9;
    }
    for (int k = 1; k <= 4; ++k) {
        s.juntsuki_direction[static_cast<std::size_t>(k)] = 32767;
        s.juntsuki_direction_flag[static_cast<std::size_t>(k)] = 9;
    }
    // Hours the file does not give count as lacking, never as another call's directions.
    for (auto& row : hours)
        row.fill(32767);
    // A position outside the selection must not index the list; it reads no file and leaves all
    // hours lacking.
    if (read_pos >= 1 && read_pos <= kMaxSelected) {
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)]);
        const std::string path = net::station_hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station);
        auto lines = read_station_lines(path, report);
        if (!lines) {
        } else if (lines->size() < 2 || !net::head_matches((*lines)[1], station, st.sel_yyyymm)) {
            ++report.heads_rejected;
        } else {
            // The hourly records begin at the fifth line; the second was used above to check
            // station and month.
            for (std::size_t i = 4; i < lines->size(); ++i) {
                if ((*lines)[i].empty())
                    continue;
                net::StationHourRecord r = net::station_hour_record_make((*lines)[i]);
                // Day and hour become array indexes, so lines outside the table are counted and
                // dropped. Day 0 and hour 0 fit the table, but the evaluation starts at 1 and does
                // not use them.
                if (r.day < 0 || r.day > 31 || r.hour < 0 || r.hour > 24) {
                    ++report.lines_skipped;
                    continue;
                }
                int d = r.wind_direction;
                // Anything outside 0 to 16 becomes lacking, which keeps the later use of the
                // direction as a slot number within bounds.
                hours[static_cast<std::size_t>(r.hour)][static_cast<std::size_t>(r.day)] =
                    static_cast<std::int16_t>(d >= 0 && d <= 16 ? d : 32767);
            }
        }
    }
    int md = days_in(st.month_days);
    auto N = spans(md);
    std::array<std::array<int, 19>, 5> period{};
    for (int j = 1; j <= md; ++j) {
        std::array<int, 19> day{};
        auto P = static_cast<std::size_t>(period_of(j));
        for (int hr = 1; hr <= 24; ++hr) {
            int d = hours[static_cast<std::size_t>(hr)][static_cast<std::size_t>(j)];
            // Lacking hours are gathered in slot 17, where most_frequent_direction does not look.
            auto D = static_cast<std::size_t>(d == 32767 ? 17 : d);
            ++day[D];
            ++period[P][D];
            ++period[4][D];
        }
        int g = day[17];
        auto J = static_cast<std::size_t>(j);
        // A fifth of 24 hours, rounded down, is 4: with 4 lacking hours the day still gets a
        // direction, flagged 1, and with 5 it gets none.
        if (g > 4) {
            t.wind_direction_mode[J] = 17;
            t.wind_direction_mode_flag[J] = 9;
        } else {
            t.wind_direction_mode[J] = static_cast<std::int16_t>(most_frequent_direction(day));
            t.wind_direction_mode_flag[J] = static_cast<std::int16_t>(g == 0 ? 0 : 1);
        }
    }
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        int h = period[K][17];
        // The same fifth, counted in hours of the period: ten days have 240 hours, so up to 48 may
        // be lacking.
        if (h > 24 * N[K] / 5)
            continue; // stays 32767 / 9
        s.juntsuki_direction[K] = most_frequent_direction(period[K]);
        s.juntsuki_direction_flag[K] = h == 0 ? 0 : 1;
    }
    return report;
}

// Mean speed and maximum speed are judged apart, each by its own lacking days. The hours table and
// the daily directions are filled on the way by saita_hukou, whose report is passed on unchanged.
ReadReport wind_tokei(const State& st, int read_pos, ElementDayTable& t, HourDirectionTable& hours, Statistics& s) {
    s.juntsuki_value.fill(0);
    s.juntsuki_flag.fill(0);
    s.peak1 = 0;
    for (int k : {4, 5, 6})
        s.day_count[static_cast<std::size_t>(k)] = s.day_count_flag[static_cast<std::size_t>(k)] = 0;
    s.peak1_day = s.peak1_repeat = s.peak1_direction = s.peak1_direction_flag = s.peak1_flag = 0;
    ReadReport report = saita_hukou(st, read_pos, t, hours, s);
    int md = days_in(st.month_days);
    auto N = spans(md);
    Missing w;
    int x_missing = 0;
    for (int j = 1; j <= md; ++j) {
        auto J = static_cast<std::size_t>(j);
        double W = t.wind_speed_mean[J], X = t.wind_speed_max[J];
        if (!valid(W))
            w.add(j);
        else
            add_period(s.juntsuki_value, j, W);
        if (!valid(X)) {
            ++x_missing;
            continue;
        }
        // The direction is taken together with the value. As >= keeps the latest equal day, it
        // belongs to the same day that the later search names.
        if (X >= s.peak1) {
            s.peak1 = X;
            s.peak1_day = j;
            s.peak1_direction = t.wind_direction_max[J];
        }
        s.day_count[4] += X >= 10;
        s.day_count[5] += X >= 15;
        s.day_count[6] += X >= 20;
    }
    w.close();
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        int c = w[k], n = N[K];
        if (c > n / 5) {
            s.juntsuki_mean[K] = kMissing;
            s.juntsuki_mean_flag[K] = 9;
        } else {
            // Divides by the days present; since c is at most a fifth of n, the divisor cannot
            // fall to zero for a period that has days.
            s.juntsuki_mean[K] = round4(s.juntsuki_value[K] / (n - c));
            s.juntsuki_mean_flag[K] = c == 0 ? 0 : 1;
        }
        // Rounded only after the mean has been taken from the full sum.
        s.juntsuki_value[K] = round4(s.juntsuki_value[K]);
    }
    s.peak1_flag = flag_rule_a(x_missing, md);
    if (s.peak1_flag == 9) {
        s.peak1 = kMissing;
        s.peak1_direction = 32767;
        s.peak1_direction_flag = 9;
    }
    int n = 0;
    for (int j = 1; j <= md; ++j) {
        double X = t.wind_speed_max[static_cast<std::size_t>(j)];
        if (valid(X) && X == s.peak1) {
            s.peak1_day = j;
            ++n;
        }
    }
    s.peak1_repeat = x_missing > md / 5 ? 9 : n >= 2 ? 1 : 0;
    int f = flag_rule_a(x_missing, md);
    for (int k : {4, 5, 6})
        s.day_count_flag[static_cast<std::size_t>(k)] = f;
    return report;
}

} // namespace netdaily

namespace netdaily {

namespace {

// February is worked out here by the full leap year rule: 1900 gives 28 days, 2000 gives 29.
int gregorian_days(int year, int month) {
    if (month == 2)
        return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
    return days_of_month(year, month);
}

// Whether an hourly line holds a snow depth (anything but the missing marker).
bool observed(const std::string& line) {
    return net::station_hour_record_make(line).snow_depth != net::kMissing;
}

int day_of(const std::string& line) {
    return net::station_hour_record_make(line).day;
}

// Reads the hourly file of the selected station for another month of the season. No value means
// that the month is passed over in the search.
std::optional<std::vector<std::string>> season_file(const State& st, int read_pos, int year, int month) {
    if (read_pos < 1 || read_pos > kMaxSelected)
        return std::nullopt;
    return net::read_lines(
        net::station_hour_file_path(st.data_path, yyyymm_text(year, month), st.area_code,
                            station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)])));
}

} // namespace

// Lacking days enter neither the sums nor the count of days under 0.1, so a gap is not taken for a
// sunless day.
void sun_tokei(const ElementDayTable& t, int month_days, Statistics& s) {
    int md = days_in(month_days);
    auto N = spans(md);
    s.juntsuki_value.fill(0);
    s.juntsuki_flag.fill(0);
    s.day_count[1] = 0;
    Missing m;
    for (int j = 1; j <= md; ++j) {
        double v = t.sunshine[static_cast<std::size_t>(j)];
        if (!valid(v)) {
            m.add(j);
            continue;
        }
        add_period(s.juntsuki_value, j, v);
        s.day_count[1] += v < 0.1;
    }
    m.close();
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        s.juntsuki_flag[K] = flag_rule_a(m[k], N[K]);
        s.juntsuki_value[K] = s.juntsuki_flag[K] == 9 ? kMissing : round4(s.juntsuki_value[K]);
    }
    s.day_count_flag[1] = flag_rule_a(m[4], md);
    if (s.day_count_flag[1] == 9)
        s.day_count[1] = 32767;
}

// Finds the first and last day of the month that belong to the snow season. The station's periods
// in obsterm_text come first; a start or end they do not give is searched for in the hourly files.
// A period from 5 November to 20 April gives days 5 to 30 in November, 1 to 31 in January and 1 to
// 20 in April.
SnowWindow snow_window(const State& st, int read_pos, std::string_view obsterm_text, long station, int year,
                       int month) {
    int md = days_in(st.month_days);
    struct Period {
        int sy, sm, sd, ey, em, ed;
    };
    std::vector<Period> periods;
    for (const std::string& line : net::split_lines(obsterm_text)) {
        if (platform::text::val_integer<long>(platform::text::mid_view(line, 1, 5)) != station)
            continue;
        std::vector<std::string> items = platform::text::split(line, ",");
        // After the first item, each six numbers form a period: start year, month, day, then end
        // year, month, day. An incomplete group at the end is ignored, and at most 50 periods are
        // kept.
        for (std::size_t i = 1; i + 5 < items.size() && periods.size() < 50; i += 6) {
            auto n = [&](std::size_t k) { return platform::text::val_integer<int>(items[i + k]); };
            periods.push_back({n(0), n(1), n(2), n(3), n(4), n(5)});
        }
        // Only the first line carrying the station's number counts.
        break;
    }
    // If neither the periods nor the files give a date, these values leave the whole month in the
    // window.
    int start_month = month, start_day = 1, end_month = month, end_day = md;
    // Year-months compared as one number, wide enough for any year a line can hold.
    const long long v = static_cast<long long>(year) * 100 + month;
    auto ym = [](int y, int m) { return static_cast<long long>(y) * 100 + m; };
    bool start_found = false, end_found = false;
    // A period whose date is no calendar date gives no start or end: it is passed over, as if the line did not
    // name it.
    auto is_date = [](int y, int m, int d) {
        // Year 0 stands for a side left open, so there is no leap year to test and 29 February is
        // let through.
        return m >= 1 && m <= 12 && d >= 1 && d <= (y == 0 && m == 2 ? 29 : gregorian_days(y, m));
    };
    // A period gives the start if it spans the month, or if its end year is 0 and it began in this
    // year or earlier. The first fitting period wins.
    for (const Period& p : periods)
        if (((ym(p.sy, p.sm) <= v && ym(p.ey, p.em) >= v) || (p.sy <= year && p.ey == 0)) &&
            is_date(p.sy, p.sm, p.sd)) {
            start_month = p.sm;
            start_day = p.sd;
            start_found = true;
            break;
        }
    for (const Period& p : periods)
        if (((ym(p.sy, p.sm) <= v && ym(p.ey, p.em) >= v) || (p.ey >= year && p.sy == 0)) &&
            is_date(p.ey, p.em, p.ed)) {
            end_month = p.em;
            end_day = p.ed;
            end_found = true;
            break;
        }
    // The season is taken to run from August to July. For February 2011 the files are tried from
    // August 2010 to July 2011, and the first day with a snow depth becomes the start.
    if (!start_found) {
        std::vector<std::pair<int, int>> order;
        if (month >= 8) {
            for (int m = 8; m <= 12; ++m)
                order.push_back({year, m});
        } else {
            for (int m = 8; m <= 12; ++m)
                order.push_back({year - 1, m});
            for (int m = 1; m <= 7; ++m)
                order.push_back({year, m});
        }
        for (auto [y, m] : order) {
            auto lines = season_file(st, read_pos, y, m);
            if (!lines)
                continue;
            bool hit = false;
            for (std::size_t i = 4; i < lines->size(); ++i)
                if (!(*lines)[i].empty() && observed((*lines)[i]) && is_date(y, m, day_of((*lines)[i]))) {
                    start_month = m;
                    start_day = day_of((*lines)[i]);
                    hit = true;
                    break;
                }
            if (hit)
                break;
        }
    }
    // The mirror of the start search: it goes backwards from July, so the first hit is the latest
    // observed day. From August on, that July lies in the following year.
    if (!end_found) {
        std::vector<std::pair<int, int>> order;
        if (month < 8) {
            for (int m = 7; m >= 1; --m)
                order.push_back({year, m});
        } else {
            for (int m = 7; m >= 1; --m)
                order.push_back({year + 1, m});
            for (int m = 12; m >= 8; --m)
                order.push_back({year, m});
        }
        for (auto [y, m] : order) {
            auto lines = season_file(st, read_pos, y, m);
            if (!lines)
                continue;
            // Only the hours of the month are looked at, the last first.
            std::size_t hours = std::min<std::size_t>(24u * static_cast<std::size_t>(gregorian_days(y, m)),
                                                      lines->size() > 4 ? lines->size() - 4 : 0);
            bool hit = false;
            // Record k stands at index 3 + k, so a 30-day month is read from index 723 down to 4.
            // Stopping at 1 also keeps the unsigned counter from wrapping when there are no
            // records.
            for (std::size_t k = hours; k >= 1; --k) {
                const std::string& line = (*lines)[3 + k];
                if (!line.empty() && observed(line) && is_date(y, m, day_of(line))) {
                    end_month = m;
                    end_day = day_of(line);
                    hit = true;
                    break;
                }
            }
            if (hit)
                break;
        }
    }
    SnowWindow w{1, md};
    if (start_month == month)
        w.first = start_day;
    if (end_month == month)
        w.last = end_day;
    // A month after the season's end shrinks to its first day, and one before the start to its
    // last day, so the window still holds one day.
    if (month <= 8 && month > end_month)
        w.first = w.last = 1;
    if (month > 8 && month < start_month)
        w.first = w.last = md;
    return w;
}

// Evaluates depth, fall, spare and the 9-hour difference over the days of the window only. Days
// outside it are not counted as lacking, so the flags compare the gaps with the days that fall
// inside the season.
void snow_tokei(const ElementDayTable& t, int month_days, SnowWindow w, Statistics& s) {
    int md = days_in(month_days);
    const int F = w.first, L = w.last;
    s.juntsuki_value.fill(0);
    s.juntsuki_flag.fill(0);
    s.diff9_value.fill(0);
    s.diff9_flag.fill(0);
    s.depth = s.fall = s.spare = s.diff9 = {};
    s.depth_days.fill(0);
    s.depth_days_flag.fill(0);
    s.fall_days.fill(0);
    s.fall_days_flag.fill(0);
    s.spare_days.fill(0);
    s.spare_days_flag.fill(0);
    s.diff9_days.fill(0);
    s.diff9_days_flag.fill(0);
    static constexpr int kDepth[] = {3, 10, 20, 50, 100, 200};
    static constexpr int kFall[] = {3, 10, 20, 50, 100};
    Missing depth_m, fall_m, spare_m, diff9_m;
    std::array<double, 5> diff9_sums{};
    // One scan serves all four series. Threshold counts go to slots 1 to n, and sums is null for
    // the series that need no period totals.
    auto pass = [&](const ElementDayTable::Snow<std::int16_t>& values, Missing& miss, Statistics::Peak& peak,
                    int* days, const int* thresholds, int n, std::array<double, 5>* sums) {
        for (int j = 1; j <= md; ++j) {
            if (j < F || j > L)
                continue;
            int v = values[static_cast<std::size_t>(j)];
            if (v == 32767) {
                miss.add(j);
                continue;
            }
            if (v >= peak.peak) {
                peak.peak = v;
                peak.day = j;
            }
            if (sums)
                add_period(*sums, j, v);
            // Each threshold reached is counted, so a depth of 25 adds to the counts for 3, 10 and
            // 20.
            for (int k = 0; k < n; ++k)
                days[k + 1] += v >= thresholds[k];
        }
        miss.close();
    };
    pass(t.snow_depth_max, depth_m, s.depth, s.depth_days.data(), kDepth, 6, nullptr);
    pass(t.snow_increase_sum, fall_m, s.fall, s.fall_days.data(), kFall, 5, &s.juntsuki_value);
    pass(t.snow_spare, spare_m, s.spare, s.spare_days.data(), kDepth, 6, nullptr);
    pass(t.snow_difference_9h, diff9_m, s.diff9, s.diff9_days.data(), kFall, 5, &diff9_sums);

    // Days of each period and of the month that lie in the window. From day 15 to the end of a
    // 31-day month this gives 0, 6, 11 and 17; for days 1 to 5 it gives 5, -5, -15 and 5. Values
    // of zero or less make snow_flag return 9.
    std::array<int, 5> P{};
    P[1] = F > 1 ? (F > 10 ? 0 : 11 - F) : (L == md || L >= 10 ? 10 : L);
    P[2] = F > 11 ? (F > 21 ? 0 : 21 - F) : (L == md || L >= 20 ? 10 : L - 10);
    P[3] = F > 21 ? md - F + 1 : (L == md ? md - 20 : L - 20);
    P[4] = F > 1 ? (F > md ? 0 : md - F + 1) : (L == md ? md : L);

    // Needs the closed lacking counts and P, so it runs after the scans. With 17 days in the
    // window, 3 may lack before the peak is dropped.
    auto finish_peak = [&](Statistics::Peak& p, const Missing& miss,
                           const ElementDayTable::Snow<std::int16_t>& values) {
        p.flag = snow_flag(miss[4], P[4]);
        if (p.flag == 9) {
            p.peak = 32767;
            p.day = 32767;
            p.repeat = 9;
            return;
        }
        int n = 0;
        for (int j = 1; j <= md; ++j)
            if (values[static_cast<std::size_t>(j)] == p.peak) {
                p.day = j;
                ++n;
            }
        p.repeat = n >= 2 ? 1 : 0;
    };
    // All thresholds of a series share one flag, because the same lacking days affect each count.
    auto finish_days = [&](int* days, int* flags, int n, const Missing& miss) {
        int f = snow_flag(miss[4], P[4]);
        for (int k = 1; k <= n; ++k) {
            flags[k] = f;
            if (f == 9)
                days[k] = 32767;
        }
    };
    // The period totals here are those of the fall series, the one scan that was given
    // juntsuki_value to add to.
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        s.juntsuki_flag[K] = snow_flag(fall_m[k], P[K]);
        if (s.juntsuki_flag[K] == 9)
            s.juntsuki_value[K] = kMissing;
    }
    finish_peak(s.depth, depth_m, t.snow_depth_max);
    finish_peak(s.fall, fall_m, t.snow_increase_sum);
    finish_days(s.depth_days.data(), s.depth_days_flag.data(), 6, depth_m);
    finish_days(s.fall_days.data(), s.fall_days_flag.data(), 5, fall_m);
    finish_peak(s.spare, spare_m, t.snow_spare);
    finish_days(s.spare_days.data(), s.spare_days_flag.data(), 6, spare_m);
    for (int k = 1; k <= 4; ++k) {
        auto K = static_cast<std::size_t>(k);
        s.diff9_flag[K] = snow_flag(diff9_m[k], P[K]);
        // These totals are integers, so a dropped one is marked with 32767 rather than kMissing.
        s.diff9_value[K] = s.diff9_flag[K] == 9 ? 32767 : static_cast<int>(diff9_sums[K]);
    }
    finish_peak(s.diff9, diff9_m, t.snow_difference_9h);
    finish_days(s.diff9_days.data(), s.diff9_days_flag.data(), 5, diff9_m);
}

} // namespace netdaily
