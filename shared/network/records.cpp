#include "shared/network/records.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <cmath>

namespace shared::network {
namespace {

using platform::text::mid_view;

std::string_view col(std::string_view line, std::size_t start1, std::size_t len) {
    return mid_view(line, start1, len);
}

// Rounds halves to even and keeps the result inside 32 bits, so that a wild number cannot overflow.
std::int32_t round_even(double v) {
    if (!std::isfinite(v))
        return 0;
    double r = std::nearbyint(v);
    if (r > 2147483647.0)
        return 2147483647;
    if (r < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

bool all_slashes(std::string_view text, std::size_t width) {
    return text.size() == width && text.find_first_not_of('/') == std::string_view::npos;
}

// The flag column: the numeric value of one character (blank and non-digits give 0).
std::int32_t flag_at(std::string_view line, std::size_t c) {
    return round_even(platform::text::val(col(line, c, 1)));
}

// Hourly and daily formats: the exact marker, else the tolerant numeric value.
std::int32_t int_marked(std::string_view line, std::size_t start, std::size_t width, std::int32_t missing) {
    std::string_view t = col(line, start, width);
    if (all_slashes(t, width))
        return missing;
    return round_even(platform::text::val(t));
}

// Hourly and daily formats: the marker, else a strict number; anything else is reported back as malformed
// and stored as missing.
double real_marked(std::string_view line, std::size_t start, std::size_t width, bool& malformed) {
    std::string_view t = col(line, start, width);
    if (all_slashes(t, width))
        return kMissingReal;
    if (!is_numeric_text(t)) {
        malformed = true;
        return kMissingReal;
    }
    auto v = platform::text::cdbl(t);
    if (!v.ok() || !std::isfinite(v.value)) {
        malformed = true;
        return kMissingReal;
    }
    return v.value;
}

// 10-day/monthly format: numeric text or the missing value.
std::int32_t int_numeric(std::string_view line, std::size_t start, std::size_t width, std::int32_t missing) {
    std::string_view t = col(line, start, width);
    return is_numeric_text(t) ? whole_of(t) : missing;
}

double real_numeric(std::string_view line, std::size_t start, std::size_t width) {
    std::string_view t = col(line, start, width);
    if (!is_numeric_text(t))
        return kMissingReal;
    auto v = platform::text::cdbl(t);
    return v.ok() && std::isfinite(v.value) ? v.value : kMissingReal;
}

} // namespace

bool is_numeric_text(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    while (n > i && text[n - 1] == ' ')
        --n;
    if (i == n)
        return false;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

std::int32_t whole_of(std::string_view text) {
    if (!is_numeric_text(text))
        return 0;
    return round_even(platform::text::val(text));
}

NetworkHourRecord hour_record_make(std::string_view line) {
    NetworkHourRecord r;
    r.day = whole_of(col(line, 1, 2));
    r.hour = whole_of(col(line, 4, 2));
    r.precipitation = int_marked(line, 7, 5, kMissing);
    r.precipitation_flag = flag_at(line, 13);
    r.wind_direction = int_marked(line, 15, 2, kMissingDirection);
    r.wind_direction_flag = flag_at(line, 18);
    r.wind_speed = int_marked(line, 20, 2, kMissing);
    r.wind_speed_flag = flag_at(line, 23);
    r.temperature = real_marked(line, 25, 5, r.malformed);
    r.temperature_flag = flag_at(line, 31);
    r.sunshine = real_marked(line, 33, 3, r.malformed);
    r.sunshine_flag = flag_at(line, 37);
    r.snow_depth = int_marked(line, 39, 3, kMissing);
    r.snow_depth_flag = flag_at(line, 43);
    return r;
}

StationHourRecord station_hour_record_make(std::string_view line) {
    StationHourRecord r;
    r.day = whole_of(col(line, 1, 2));
    r.hour = whole_of(col(line, 4, 2));
    r.wind_direction = int_marked(line, 11, 2, kMissing);
    r.snow_depth = int_marked(line, 27, 3, kMissing);
    return r;
}

NetworkDayRecord day_record_make(std::string_view line) {
    NetworkDayRecord r;
    r.day = whole_of(col(line, 1, 2));
    r.precipitation_total = int_marked(line, 4, 6, kMissing);
    r.precipitation_total_flag = flag_at(line, 11);
    r.precipitation_max_1h = int_marked(line, 13, 5, kMissing);
    r.precipitation_max_1h_flag = flag_at(line, 19);
    r.wind_speed_mean = real_marked(line, 28, 4, r.malformed);
    r.wind_speed_mean_flag = flag_at(line, 33);
    r.wind_speed_max = int_marked(line, 35, 2, kMissing);
    r.wind_speed_max_flag = flag_at(line, 38);
    r.wind_direction_max = int_marked(line, 47, 2, kMissingDirection);
    r.wind_direction_max_flag = flag_at(line, 50);
    r.temperature_mean = real_marked(line, 52, 5, r.malformed);
    r.temperature_mean_flag = flag_at(line, 58);
    r.temperature_max = real_marked(line, 60, 5, r.malformed);
    r.temperature_max_flag = flag_at(line, 66);
    r.temperature_min = real_marked(line, 75, 5, r.malformed);
    r.temperature_min_flag = flag_at(line, 81);
    r.sunshine = real_marked(line, 90, 4, r.malformed);
    r.sunshine_flag = flag_at(line, 95);
    r.wind_direction_mode = int_marked(line, 116, 3, kMissingDirection);
    r.wind_direction_mode_flag = flag_at(line, 120);
    r.snow_increase_sum = int_marked(line, 97, 3, kMissing);
    r.snow_increase_sum_flag = flag_at(line, 101);
    r.snow_depth_max = int_marked(line, 103, 3, kMissing);
    r.snow_depth_max_flag = flag_at(line, 107);
    r.snow_difference_9h = int_marked(line, 122, 3, kMissing);
    r.snow_difference_9h_flag = flag_at(line, 126);
    return r;
}

Network10dmRecord juntsuki_record_make(std::string_view line) {
    Network10dmRecord r;
    r.period = whole_of(col(line, 1, 2));
    auto I = [&](std::size_t s, std::size_t w, std::size_t f, std::int32_t& v, std::int32_t& fl,
                 std::int32_t missing = kMissing) {
        v = int_numeric(line, s, w, missing);
        fl = flag_at(line, f);
    };
    auto R = [&](std::size_t s, std::size_t w, std::size_t f, double& v, std::int32_t& fl) {
        v = real_numeric(line, s, w);
        fl = flag_at(line, f);
    };
    I(4, 6, 11, r.precipitation_total, r.precipitation_total_flag);
    I(13, 5, 19, r.precipitation_max_1h, r.precipitation_max_1h_flag);
    I(21, 5, 27, r.precipitation_max_1h_time, r.precipitation_max_1h_time_flag);
    I(29, 6, 36, r.precipitation_max_day, r.precipitation_max_day_flag);
    I(38, 2, 41, r.precipitation_max_day_day, r.precipitation_max_day_day_flag);
    R(43, 4, 48, r.wind_speed_mean, r.wind_speed_mean_flag);
    I(50, 3, 54, r.wind_speed_max, r.wind_speed_max_flag);
    I(61, 5, 67, r.wind_speed_max_time, r.wind_speed_max_time_flag);
    I(56, 2, 59, r.wind_direction_max, r.wind_direction_max_flag, kMissingDirection);
    I(69, 2, 72, r.wind_direction_mode, r.wind_direction_mode_flag, kMissingDirection);
    I(74, 6, 81, r.temperature_accumulated, r.temperature_accumulated_flag);
    R(83, 5, 89, r.temperature_mean, r.temperature_mean_flag);
    R(91, 5, 97, r.temperature_max_mean, r.temperature_max_mean_flag);
    R(99, 5, 105, r.temperature_min_mean, r.temperature_min_mean_flag);
    R(107, 5, 113, r.temperature_highest, r.temperature_highest_flag);
    I(115, 5, 121, r.temperature_highest_time, r.temperature_highest_time_flag);
    R(123, 5, 129, r.temperature_lowest, r.temperature_lowest_flag);
    I(131, 5, 137, r.temperature_lowest_time, r.temperature_lowest_time_flag);
    R(139, 6, 146, r.sunshine_total, r.sunshine_total_flag);
    I(148, 4, 153, r.snow_increase_sum, r.snow_increase_sum_flag);
    I(155, 4, 160, r.snow_difference_9h_sum, r.snow_difference_9h_sum_flag);
    I(162, 3, 166, r.snow_increase_max, r.snow_increase_max_flag);
    I(168, 2, 171, r.snow_increase_max_day, r.snow_increase_max_day_flag);
    I(173, 4, 178, r.snow_depth_max, r.snow_depth_max_flag);
    I(180, 4, 185, r.snow_depth_max_time, r.snow_depth_max_time_flag);
    for (int k = 1; k <= kDayCounts; ++k) {
        std::size_t s = 187 + 5 * static_cast<std::size_t>(k - 1);
        I(s, 2, s + 3, r.day_counts[k], r.day_counts_flag[k]);
    }
    return r;
}

} // namespace shared::network
