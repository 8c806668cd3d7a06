#include "apps/netdaily/tables/station_month_table.h"

#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/grid_layout.h"
#include "platform/text/strings.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"

#include <algorithm>

namespace netdaily {

namespace net = shared::network;
namespace text = platform::text;

namespace {

// A monthly extreme with the time of its occurrence: a flagged or missing time leaves the value alone.
std::string extreme_cell(const std::string& value, const std::string& time, std::string_view form) {
    if (is_missing_text(value))
        return "× ";
    if (!net::is_numeric_text(time))
        return value;
    return value + "【" + net::nichiji_henkan(net::whole_of(time), form) + "】";
}

} // namespace

void station_month_cells(int code, int month_days, const shared::WindDirectionNames& names,
                         const HourTable& ht, const DayTable& dt, const JuntsukiTable& jt,
                         const CellSink& put) {
    const int L = value_rows(code) + 1;
    const int md = std::min(month_days, code == 5 ? 31 : 32);
    const int T = L * md;
    auto P = [](int d) { return static_cast<std::size_t>(d); };
    // Day cells shared by groups: precipitation, wind speed with its direction, sunshine hours.
    auto precipitation = [&](int d, int r) {
        for (int h = 1; h <= 24; ++h)
            put(r, h + 1, marked_int(ht.hour_prec[P(d)][P(h)], ht.hour_prec_flag[P(d)][P(h)], "h"), true);
        put(r, 26, marked_int(dt.day_prec[P(d)], dt.day_prec_flag[P(d)], "d"), true);
        put(r, 27, marked_int(dt.day_prec_max1h[P(d)], dt.day_prec_max1h_flag[P(d)], "d"), true);
    };
    auto wind_max = [&](int d) {
        std::string v = marked_int(dt.day_wind_max[P(d)], dt.day_wind_max_flag[P(d)], "d");
        return is_missing_text(v) ? v : v + direction_text(names, dt.day_wind_max_dir[P(d)]);
    };
    auto sunshine_hours = [&](int d, int r) {
        for (int h = 1; h <= 24; ++h)
            put(r, h + 1,
                h <= 3 || h >= 21 ? " "
                                  : marked_real(ht.hour_sun[P(d)][P(h)], ht.hour_sun_flag[P(d)][P(h)], "h"),
                true);
    };
    for (int d = 1; d <= md; ++d) {
        const int r1 = L * (d - 1) + 1;
        put(r1, 0, std::to_string(d) + "日", false);
        switch (code) {
        case 1:
            put(r1, 1, "降水量   (mm)", false);
            put(r1 + 1, 1, " ", false);
            put(r1 + 1, 0, " ", false);
            precipitation(d, r1);
            break;
        case 2:
            put(r1, 1, "風向 (16方位)", false);
            put(r1 + 1, 1, "風速    (m/s)", false);
            for (int h = 1; h <= 24; ++h) {
                put(r1, h + 1,
                    marked_direction(names, ht.hour_wind_dir[P(d)][P(h)], ht.hour_wind_dir_flag[P(d)][P(h)],
                                     "h"),
                    true);
                put(r1 + 1, h + 1,
                    marked_int(ht.hour_wind_speed[P(d)][P(h)], ht.hour_wind_speed_flag[P(d)][P(h)], "h"),
                    true);
            }
            put(r1 + 1, 26, marked_real(dt.day_wind_mean[P(d)], dt.day_wind_mean_flag[P(d)], "d"), true);
            put(r1 + 1, 27, wind_max(d), true);
            put(r1, 28,
                marked_direction(names, dt.day_wind_most_dir[P(d)], dt.day_wind_most_dir_flag[P(d)], "d"),
                true);
            break;
        case 3:
            put(r1, 1, "気温     (℃)", false);
            put(r1 + 1, 1, "日照時間(時間)", false);
            put(r1 + 2, 1, " ", false);
            put(r1 + 2, 0, " ", false);
            for (int h = 1; h <= 24; ++h)
                put(r1, h + 1, marked_real(ht.hour_temp[P(d)][P(h)], ht.hour_temp_flag[P(d)][P(h)], "h"),
                    true);
            sunshine_hours(d, r1 + 1);
            put(r1, 27, marked_real(dt.day_temp_mean[P(d)], dt.day_temp_mean_flag[P(d)], "d"), true);
            put(r1, 28, marked_real(dt.day_temp_max[P(d)], dt.day_temp_max_flag[P(d)], "d"), true);
            put(r1, 29, marked_real(dt.day_temp_min[P(d)], dt.day_temp_min_flag[P(d)], "d"), true);
            put(r1 + 1, 26, marked_real(dt.day_sun[P(d)], dt.day_sun_flag[P(d)], "d"), true);
            break;
        case 4: {
            const char* const captions[] = {"降水量    (mm)", "風向  (16方位)", "風速     (m/s)",
                                            "気温      (℃)", "日照時間(時間)"};
            for (int i = 0; i < 5; ++i)
                put(r1 + i, 1, captions[i], false);
            put(r1 + 5, 1, " ", false);
            put(r1 + 5, 0, " ", false);
            precipitation(d, r1);
            for (int h = 1; h <= 24; ++h) {
                put(r1 + 1, h + 1,
                    marked_direction(names, ht.hour_wind_dir[P(d)][P(h)], ht.hour_wind_dir_flag[P(d)][P(h)],
                                     "h"),
                    true);
                put(r1 + 2, h + 1,
                    marked_int(ht.hour_wind_speed[P(d)][P(h)], ht.hour_wind_speed_flag[P(d)][P(h)], "h"),
                    true);
                put(r1 + 3, h + 1, marked_real(ht.hour_temp[P(d)][P(h)], ht.hour_temp_flag[P(d)][P(h)], "h"),
                    true);
            }
            sunshine_hours(d, r1 + 4);
            put(r1 + 2, 28, marked_real(dt.day_wind_mean[P(d)], dt.day_wind_mean_flag[P(d)], "d"), true);
            put(r1 + 2, 27, wind_max(d), true);
            put(r1 + 1, 31,
                marked_direction(names, dt.day_wind_most_dir[P(d)], dt.day_wind_most_dir_flag[P(d)], "d"),
                true);
            put(r1 + 3, 28, marked_real(dt.day_temp_mean[P(d)], dt.day_temp_mean_flag[P(d)], "d"), true);
            put(r1 + 3, 29, marked_real(dt.day_temp_max[P(d)], dt.day_temp_max_flag[P(d)], "d"), true);
            put(r1 + 3, 30, marked_real(dt.day_temp_min[P(d)], dt.day_temp_min_flag[P(d)], "d"), true);
            put(r1 + 4, 26, marked_real(dt.day_sun[P(d)], dt.day_sun_flag[P(d)], "d"), true);
            break;
        }
        case 5:
            put(r1, 1, "積雪深(cm)", false);
            for (int h = 1; h <= 24; ++h)
                put(r1, h + 1, marked_int(ht.hour_snow[P(d)][P(h)], ht.hour_snow_flag[P(d)][P(h)], "h"),
                    true);
            put(r1, 26, marked_int(dt.day_snow_diff_sum[P(d)], dt.day_snow_diff_sum_flag[P(d)], "d"), true);
            put(r1, 27, marked_int(dt.day_snow_depth_max[P(d)], dt.day_snow_depth_max_flag[P(d)], "d"), true);
            put(r1, 28, marked_int(dt.day_snow_diff_0909[P(d)], dt.day_snow_diff_0909_flag[P(d)], "d"), true);
            break;
        default:
            break;
        }
    }
    // The 10-day and month rows (the four elements have none).
    if (code != 4) {
        const char* const tens[6][3] = {
            {}, {"上旬計", "中旬計", "下旬計"},      {"上旬 ", "中旬 ", "下旬 "}, {"上旬", "中旬", "下旬"},
            {}, {"上旬合計", "中旬合計", "下旬合計"}};
        put(T + 1, 0, "旬集計", false);
        for (int k = 0; k < 3; ++k)
            put(T + 1 + k, 1, tens[code][k], false);
        put(T + 5, 0, "月集計", false);
        const auto& m = jt[4];
        for (int k = 1; k <= 4; ++k) {
            const auto& e = jt[static_cast<std::size_t>(k)];
            const int row = k <= 3 ? T + k : T + 5;
            switch (code) {
            case 1:
                put(row, 26, marked_int(e.precipitation_total, e.precipitation_total_flag, "d"), true);
                break;
            case 2:
                put(row, 26, marked_real(e.wind_speed_mean, e.wind_speed_mean_flag, "d"), true);
                put(row, 28, marked_direction(names, e.wind_direction_mode, e.wind_direction_mode_flag, "d"),
                    true);
                break;
            case 3:
                put(row, 27, marked_real(e.temperature_mean, e.temperature_mean_flag, "d"), false);
                put(row, 28, marked_real(e.temperature_max_mean, e.temperature_max_mean_flag, "d"), false);
                put(row, 29, marked_real(e.temperature_min_mean, e.temperature_min_mean_flag, "d"), false);
                // The month's sunshine total stands in the row of the month's extremes.
                put(k <= 3 ? row : T + 6, 26, marked_real(e.sunshine_total, e.sunshine_total_flag, "d"),
                    false);
                break;
            case 5:
                put(row, 26, marked_int(e.snow_increase_sum, e.snow_increase_sum_flag, "d"), true);
                put(row, 28, marked_int(e.snow_difference_9h_sum, e.snow_difference_9h_sum_flag, "d"), true);
                break;
            default:
                break;
            }
        }
        switch (code) {
        case 1: {
            put(T + 5, 1, "月合計", false);
            put(T + 6, 1, "日最大と起日", false);
            put(T + 7, 1, "1時間最大と起日", false);
            std::string v = marked_int(m.precipitation_max_day, m.precipitation_max_day_flag, "d");
            std::string day = marked_int(m.precipitation_max_day_day, m.precipitation_max_day_day_flag, "d");
            put(T + 6, 26, is_missing_text(v) ? "× " : v + "【" + text::trim(day) + "日】", true);
            put(T + 7, 27,
                extreme_cell(marked_int(m.precipitation_max_1h, m.precipitation_max_1h_flag, "d"),
                             marked_int(m.precipitation_max_1h_time, m.precipitation_max_1h_time_flag, "d"),
                             "ddhhn"),
                true);
            break;
        }
        case 2: {
            put(T + 5, 1, "月", false);
            std::string v = marked_int(m.wind_speed_max, m.wind_speed_max_flag, "d");
            std::string n = marked_direction(names, m.wind_direction_max, m.wind_direction_max_flag, "d");
            std::string w = marked_int(m.wind_speed_max_time, m.wind_speed_max_time_flag, "d");
            std::string cell = is_missing_text(v) ? "× "
                               : net::is_numeric_text(w)
                                   ? v + n + "【" + net::nichiji_henkan(net::whole_of(w), "ddhhn") + "】"
                                   : v + n;
            put(T + 5, 27, cell, true);
            break;
        }
        case 3:
            put(T + 5, 1, "月平均", false);
            put(T + 6, 1, "月合計／極値", false);
            put(T + 6, 28,
                extreme_cell(marked_real(m.temperature_highest, m.temperature_highest_flag, "d"),
                             marked_plain(m.temperature_highest_time, m.temperature_highest_time_flag, "d"),
                             "ddhhn"),
                false);
            put(T + 6, 29,
                extreme_cell(marked_real(m.temperature_lowest, m.temperature_lowest_flag, "d"),
                             marked_plain(m.temperature_lowest_time, m.temperature_lowest_time_flag, "d"),
                             "ddhhn"),
                false);
            break;
        case 5:
            put(T + 5, 1, "月合計", false);
            put(T + 6, 1, "月最大と起日", false);
            put(T + 6, 26,
                extreme_cell(marked_plain(m.snow_increase_max, m.snow_increase_max_flag, "d"),
                             marked_plain(m.snow_increase_max_day, m.snow_increase_max_day_flag, "d"), "dd"),
                false);
            put(T + 6, 27,
                extreme_cell(marked_plain(m.snow_depth_max, m.snow_depth_max_flag, "d"),
                             marked_plain(m.snow_depth_max_time, m.snow_depth_max_time_flag, "d"), "ddhh"),
                false);
            break;
        default:
            break;
        }
    }
}

} // namespace netdaily
