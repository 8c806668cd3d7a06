#include "apps/netdaily/selection/readers.h"

#include "shared/network/files.h"

#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <cmath>

namespace netdaily {

namespace net = shared::network;

namespace {

constexpr std::int16_t kMissing16 = 32767;

// A value that does not fit the 16-bit arrays is shown as missing rather than wrapped.
void store16(std::int16_t& value, std::int16_t& flag, std::int32_t v, std::int32_t f) {
    if (v > 32767 || v < -32768) {
        value = kMissing16;
        flag = 9;
        return;
    }
    value = static_cast<std::int16_t>(v);
    flag = static_cast<std::int16_t>(f > 32767 || f < -32768 ? 9 : f);
}

void store16(std::int16_t& value, std::int32_t& flag, std::int32_t v, std::int32_t f) {
    if (v > 32767 || v < -32768) {
        value = kMissing16;
        flag = 9;
        return;
    }
    value = static_cast<std::int16_t>(v);
    flag = f;
}

void store_real(double& value, std::int16_t& flag, double v, std::int32_t f) {
    value = fixed4(v);
    flag = static_cast<std::int16_t>(f > 32767 || f < -32768 ? 9 : f);
}

int day_of_sel(State& st) {
    // Any day below 1 (the empty text included) reads as day 1, and is stored back so.
    double d = platform::text::val(st.sel_day);
    if (d < 1) {
        st.sel_day.assign(1, '1'); // (not = "1": GCC 12 warns falsely of an overlapping copy)
        d = 1;
    }
    return static_cast<int>(std::lround(d));
}

struct OpenedFile {
    std::vector<std::string> lines;
    bool ok = false;
};

// A station file with the head check of the hourly and daily files.
OpenedFile open_checked(const std::string& path, const std::string& station, const std::string& yyyymm,
                        ReadReport& report) {
    OpenedFile f;
    auto lines = net::read_lines(path);
    if (!lines) {
        ++report.files_missing;
        return f;
    }
    if (lines->size() < 2 || !net::head_matches((*lines)[1], station, yyyymm)) {
        ++report.heads_rejected;
        return f;
    }
    f.lines = std::move(*lines);
    f.ok = true;
    return f;
}

// Hands each record of a station's month file to `use`, from line `first` on (the lines before it are the
// file's head); empty lines hold no record.
template <class Make, class Use>
void each_record(const State& st, const std::string& path, const std::string& station, std::size_t first,
                 ReadReport& report, Make make, Use use) {
    OpenedFile f = open_checked(path, station, st.sel_yyyymm, report);
    for (std::size_t i = first; f.ok && i < f.lines.size(); ++i)
        if (!f.lines[i].empty())
            use(make(f.lines[i]));
}

bool valid_pos(int pos) {
    return pos >= 1 && pos <= kMaxSelected;
}

void reset_hours(HourTable& t, bool snow, int first, int last) {
    for (int d = first; d <= last; ++d)
        for (int h = 1; h <= 24; ++h) {
            auto D = static_cast<std::size_t>(d), H = static_cast<std::size_t>(h);
            if (snow) {
                t.snow_depth[D][H] = kMissing16;
                t.snow_depth_flag[D][H] = 9;
            } else {
                t.precipitation[D][H] = t.wind_direction[D][H] = t.wind_speed[D][H] = kMissing16;
                t.temperature[D][H] = t.sunshine[D][H] = 32767.0;
                t.precipitation_flag[D][H] = t.wind_direction_flag[D][H] = t.wind_speed_flag[D][H] =
                    t.temperature_flag[D][H] = t.sunshine_flag[D][H] = 9;
            }
        }
}

void store_hour(HourTable& t, bool snow, std::size_t d, std::size_t h, const net::NetworkHourRecord& r) {
    if (snow) {
        store16(t.snow_depth[d][h], t.snow_depth_flag[d][h], r.snow_depth, r.snow_depth_flag);
        return;
    }
    store16(t.precipitation[d][h], t.precipitation_flag[d][h], r.precipitation, r.precipitation_flag);
    store16(t.wind_direction[d][h], t.wind_direction_flag[d][h], r.wind_direction, r.wind_direction_flag);
    store16(t.wind_speed[d][h], t.wind_speed_flag[d][h], r.wind_speed, r.wind_speed_flag);
    t.temperature[d][h] = fixed4(r.temperature);
    t.temperature_flag[d][h] = r.temperature_flag;
    t.sunshine[d][h] = fixed4(r.sunshine);
    t.sunshine_flag[d][h] = r.sunshine_flag;
}

void reset_days(DayTable& t, bool snow, int first, int last) {
    for (int d = first; d <= last; ++d) {
        auto D = static_cast<std::size_t>(d);
        if (snow) {
            for (auto* a : {&t.snow_increase_sum, &t.snow_depth_max, &t.snow_reserve, &t.snow_spare,
                            &t.snow_difference_9h})
                (*a)[D] = kMissing16;
            for (auto* a : {&t.snow_increase_sum_flag, &t.snow_depth_max_flag, &t.snow_reserve_flag,
                            &t.snow_spare_flag, &t.snow_difference_9h_flag})
                (*a)[D] = 9;
            continue;
        }
        t.precipitation_total[D] = t.precipitation_max_1h[D] = t.wind_speed_max[D] = kMissing16;
        t.wind_direction_max[D] = t.wind_direction_mode[D] = 17;
        t.wind_speed_mean[D] = t.temperature_mean[D] = t.temperature_max[D] = t.temperature_min[D] =
            t.sunshine[D] = 32767.0;
        for (auto* a :
             {&t.precipitation_total_flag, &t.precipitation_max_1h_flag, &t.wind_speed_max_flag,
              &t.wind_direction_max_flag, &t.wind_direction_mode_flag, &t.wind_speed_mean_flag,
              &t.temperature_mean_flag, &t.temperature_max_flag, &t.temperature_min_flag, &t.sunshine_flag})
            (*a)[D] = 9;
    }
}

void store_day(DayTable& t, bool snow, std::size_t d, const net::NetworkDayRecord& r) {
    if (snow) {
        store16(t.snow_increase_sum[d], t.snow_increase_sum_flag[d], r.snow_increase_sum,
                r.snow_increase_sum_flag);
        store16(t.snow_depth_max[d], t.snow_depth_max_flag[d], r.snow_depth_max, r.snow_depth_max_flag);
        store16(t.snow_difference_9h[d], t.snow_difference_9h_flag[d], r.snow_difference_9h,
                r.snow_difference_9h_flag);
        t.snow_spare[d] = kMissing16;
        t.snow_spare_flag[d] = 9;
        return;
    }
    store16(t.precipitation_total[d], t.precipitation_total_flag[d], r.precipitation_total,
            r.precipitation_total_flag);
    store16(t.precipitation_max_1h[d], t.precipitation_max_1h_flag[d], r.precipitation_max_1h,
            r.precipitation_max_1h_flag);
    store_real(t.wind_speed_mean[d], t.wind_speed_mean_flag[d], r.wind_speed_mean, r.wind_speed_mean_flag);
    store16(t.wind_speed_max[d], t.wind_speed_max_flag[d], r.wind_speed_max, r.wind_speed_max_flag);
    store16(t.wind_direction_max[d], t.wind_direction_max_flag[d], r.wind_direction_max,
            r.wind_direction_max_flag);
    store16(t.wind_direction_mode[d], t.wind_direction_mode_flag[d], r.wind_direction_mode,
            r.wind_direction_mode_flag);
    store_real(t.temperature_mean[d], t.temperature_mean_flag[d], r.temperature_mean,
               r.temperature_mean_flag);
    store_real(t.temperature_max[d], t.temperature_max_flag[d], r.temperature_max, r.temperature_max_flag);
    store_real(t.temperature_min[d], t.temperature_min_flag[d], r.temperature_min, r.temperature_min_flag);
    store_real(t.sunshine[d], t.sunshine_flag[d], r.sunshine, r.sunshine_flag);
}

// Reads the 10-day/monthly file of one station into the five slots; slots the file lacks are missing, so
// that no slot shows another station's statistics.
ReadReport read_juntsuki(const State& st, const std::string& station, JuntsukiTable& t) {
    ReadReport report;
    for (int p = 0; p <= 4; ++p)
        t[static_cast<std::size_t>(p)] = missing_10dm_record(p);
    auto lines = net::read_lines(net::tendm_file_path(st.data_path, st.sel_yyyymm, st.area_code, station));
    if (!lines) {
        ++report.files_missing;
        return report;
    }
    for (const std::string& line : *lines) {
        Network10dmRecord r = net::juntsuki_record_make(line);
        if (r.period < 0 || r.period > 4) {
            ++report.lines_skipped;
            continue;
        }
        t[static_cast<std::size_t>(r.period)] = r;
    }
    return report;
}

} // namespace

double fixed4(double v) {
    return platform::text::vb_round(v, 4);
}

Network10dmRecord missing_10dm_record(int period) {
    Network10dmRecord r = net::juntsuki_record_make("");
    r.period = period;
    for (std::int32_t* f : {&r.precipitation_total_flag,
                            &r.precipitation_max_1h_flag,
                            &r.precipitation_max_1h_time_flag,
                            &r.precipitation_max_day_flag,
                            &r.precipitation_max_day_day_flag,
                            &r.wind_speed_mean_flag,
                            &r.wind_speed_max_flag,
                            &r.wind_speed_max_time_flag,
                            &r.wind_direction_max_flag,
                            &r.wind_direction_mode_flag,
                            &r.temperature_accumulated_flag,
                            &r.temperature_mean_flag,
                            &r.temperature_max_mean_flag,
                            &r.temperature_min_mean_flag,
                            &r.temperature_highest_flag,
                            &r.temperature_highest_time_flag,
                            &r.temperature_lowest_flag,
                            &r.temperature_lowest_time_flag,
                            &r.sunshine_total_flag,
                            &r.snow_increase_sum_flag,
                            &r.snow_difference_9h_sum_flag,
                            &r.snow_increase_max_flag,
                            &r.snow_increase_max_day_flag,
                            &r.snow_depth_max_flag,
                            &r.snow_depth_max_time_flag})
        *f = 9;
    for (int k = 1; k <= shared::network::kDayCounts; ++k)
        r.day_counts_flag[static_cast<std::size_t>(k)] = 9;
    return r;
}

ReadReport hour_data_read(State& st, bool area_form, HourTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    if (!area_form) {
        reset_hours(t, snow, 1, snow ? 31 : 32);
        if (!valid_pos(st.chiten_pos))
            return report;
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]);
        each_record(st, net::hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 4,
                    report, net::hour_record_make, [&](const net::NetworkHourRecord& r) {
                        if (r.day < 1 || r.day > (snow ? 31 : 32) || r.hour < 1 || r.hour > 24)
                            ++report.lines_skipped;
                        else
                            store_hour(t, snow, static_cast<std::size_t>(r.day),
                                       static_cast<std::size_t>(r.hour), r);
                    });
        return report;
    }
    int day = day_of_sel(st);
    int limit = snow ? kMaxSnowPositions : kMaxSelected;
    reset_hours(t, snow, 1, limit);
    for (int s = 1; s <= st.chiten_count && s <= limit; ++s) {
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(s)]);
        each_record(st, net::hour_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 4,
                    report, net::hour_record_make, [&](const net::NetworkHourRecord& r) {
                        if (r.day != day)
                            return;
                        if (r.hour < 1 || r.hour > 24)
                            ++report.lines_skipped;
                        else
                            store_hour(t, snow, static_cast<std::size_t>(s), static_cast<std::size_t>(r.hour),
                                       r);
                    });
    }
    return report;
}

ReadReport day_data_read(State& st, bool area_form, DayTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    if (!area_form) {
        reset_days(t, snow, 1, snow ? 31 : 32);
        if (!valid_pos(st.chiten_pos))
            return report;
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]);
        each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                    report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                        if (r.day < 1 || r.day > (snow ? 31 : 32))
                            ++report.lines_skipped;
                        else
                            store_day(t, snow, static_cast<std::size_t>(r.day), r);
                    });
        return report;
    }
    int day = day_of_sel(st);
    int limit = snow ? kMaxSnowPositions : kMaxSelected;
    reset_days(t, snow, 1, limit);
    for (int s = 1; s <= st.chiten_count && s <= limit; ++s) {
        std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(s)]);
        each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                    report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                        if (r.day == day)
                            store_day(t, snow, static_cast<std::size_t>(s), r);
                    });
    }
    return report;
}

ReadReport juntsuki_data_read(const State& st, bool area_form, JuntsukiTable& t) {
    if (area_form || !valid_pos(st.chiten_pos))
        return {};
    return read_juntsuki(st, station_of(st.sel_chiten_list[static_cast<std::size_t>(st.chiten_pos)]), t);
}

ReadReport fuken_day_read(const State& st, int read_pos, DayTable& t) {
    ReadReport report;
    bool snow = st.yoso_code == 5;
    reset_days(t, snow, 1, snow ? std::min(st.month_days, 31) : 31);
    if (!valid_pos(read_pos))
        return report;
    std::string station = station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)]);
    each_record(st, net::day_file_path(st.data_path, st.sel_yyyymm, st.area_code, station), station, 5,
                report, net::day_record_make, [&](const net::NetworkDayRecord& r) {
                    if (r.day < 0 || r.day > 31)
                        ++report.lines_skipped;
                    else
                        store_day(t, snow, static_cast<std::size_t>(r.day), r);
                });
    return report;
}

ReadReport element_juntsuki_read(const State& st, int read_pos, JuntsukiTable& t) {
    if (!valid_pos(read_pos))
        return {};
    return read_juntsuki(st, station_of(st.sel_chiten_list[static_cast<std::size_t>(read_pos)]), t);
}

} // namespace netdaily
