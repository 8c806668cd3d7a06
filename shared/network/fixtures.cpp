#include "shared/network/fixtures.h"

#include "shared/fixtures/fixture_tree.h"

#include <cstdio>

namespace shared::network::fixtures {
namespace {

// Puts text at 1-based column `start` of a line, padding with blanks.
void put(std::string& line, std::size_t start, std::string_view text) {
    std::size_t at = start - 1;
    if (line.size() < at + text.size())
        line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
}

std::string right(std::string_view text, std::size_t width) {
    if (text.size() >= width)
        return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string int_field(const std::optional<int>& v, std::size_t width) {
    return v ? right(std::to_string(*v), width) : std::string(width, '/');
}

std::string real_field(const std::optional<double>& v, std::size_t width) {
    if (!v)
        return std::string(width, '/');
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", *v);
    return right(b, width);
}

std::string flag_text(int flag) {
    return std::to_string(flag % 10);
}

std::string two(int v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string area_folder(long station) {
    char b[32];
    std::snprintf(b, sizeof b, "area%02ld", station / 1000);
    return b;
}

std::string station_text(long station) {
    char b[32];
    std::snprintf(b, sizeof b, "%05ld", station);
    return b;
}

} // namespace

std::string index_text(std::string_view yyyymm, const std::vector<IndexStation>& stations) {
    std::string t =
        "network station index " + std::string(yyyymm) + "\r\nno,name,reading,roman,lat,lon,alt\r\n";
    for (const IndexStation& s : stations) {
        // Positions count characters: the name takes 8 of them however many bytes they are.
        std::string name = s.name;
        std::size_t chars = 0;
        for (unsigned char c : name)
            chars += (c & 0xC0) != 0x80;
        for (; chars < 8; ++chars)
            name += "　";
        std::string line = station_text(s.number) + "," + name;
        // From position 15 on every character is one byte.
        std::string rest(87, ' '); // positions 15..101
        auto at = [&](std::size_t pos, std::string_view text) { rest.replace(pos - 15, text.size(), text); };
        at(34, s.roman.substr(0, 31));
        if (!s.second_name.empty()) {
            // Single-byte text only, so that positions are bytes here.
            std::string second = s.second_name.substr(0, 15);
            at(18, second);
        }
        at(65, s.latitude_degrees.substr(0, 2));
        at(67, ",");
        at(68, s.latitude_minutes.substr(0, 4));
        at(72, ",");
        at(73, s.longitude_degrees.substr(0, 3));
        at(76, ",");
        at(77, s.longitude_minutes.substr(0, 4));
        at(81, ",");
        at(82, s.height.substr(0, 4));
        int k = s.kind;
        int flags[5] = {k / 10000 % 10, k / 1000 % 10, k / 100 % 10, k / 10 % 10, k % 10};
        for (int i = 0; i < 5; ++i) {
            rest[93 - 15 + 2 * static_cast<std::size_t>(i)] =
                s.flags.size() == 5 ? s.flags[static_cast<std::size_t>(i)] : static_cast<char>('0' + flags[i]);
            if (i < 4)
                rest[94 - 15 + 2 * static_cast<std::size_t>(i)] = ',';
        }
        if (s.first_ym != 0 || s.last_ym != 0) {
            char period[96];
            std::snprintf(period, sizeof period, ",%04ld/%02ld,00,%04ld/%02ld", s.first_ym / 100, s.first_ym % 100,
                          s.last_ym / 100, s.last_ym % 100);
            rest += period; // positions 102..120
        }
        line += rest;
        t += line + "\r\n";
    }
    return t;
}

std::string head_line(long station, std::string_view yyyymm) {
    std::string line;
    put(line, 1, station_text(station));
    put(line, 7, "NETWORK STATION");
    put(line, 38, std::string(yyyymm.substr(0, 4)));
    put(line, 42, "/");
    put(line, 43, std::string(yyyymm.substr(4, 2)));
    return line;
}

std::string hour_line(const HourValues& v) {
    std::string line;
    std::string f = flag_text(v.flag);
    put(line, 1, two(v.day));
    put(line, 4, two(v.hour));
    put(line, 7, int_field(v.precipitation, 5));
    put(line, 13, f);
    put(line, 15, int_field(v.wind_direction, 2));
    put(line, 18, f);
    put(line, 20, int_field(v.wind_speed, 2));
    put(line, 23, f);
    put(line, 25, real_field(v.temperature, 5));
    put(line, 31, f);
    put(line, 33, real_field(v.sunshine, 3));
    put(line, 37, f);
    put(line, 39, int_field(v.snow_depth, 3));
    put(line, 43, f);
    return line;
}

std::string hour_file(long station, std::string_view yyyymm, const std::vector<HourValues>& hours) {
    std::string t = "hourly values\r\n" + head_line(station, yyyymm) + "\r\nDD HH\r\n--\r\n";
    for (const HourValues& h : hours)
        t += hour_line(h) + "\r\n";
    return t;
}

std::string station_hour_line(const StationHourValues& v) {
    std::string line;
    put(line, 1, two(v.day));
    put(line, 4, two(v.hour));
    put(line, 7, "0");
    put(line, 11, int_field(v.wind_direction, 2));
    put(line, 14, "0");
    put(line, 27, int_field(v.snow_depth, 3));
    put(line, 31, "0");
    return line;
}

std::string station_hour_file(long station, std::string_view yyyymm, const std::vector<StationHourValues>& hours) {
    std::string t = "station hourly values\r\n" + head_line(station, yyyymm) + "\r\nDD HH\r\n--\r\n";
    for (const StationHourValues& h : hours)
        t += station_hour_line(h) + "\r\n";
    return t;
}

std::string day_line(const DayValues& v) {
    std::string line;
    std::string f = flag_text(v.flag);
    put(line, 1, two(v.day));
    put(line, 4, int_field(v.precipitation_total, 6));
    put(line, 11, f);
    put(line, 13, int_field(v.precipitation_max_1h, 5));
    put(line, 19, f);
    put(line, 28, real_field(v.wind_speed_mean, 4));
    put(line, 33, f);
    put(line, 35, int_field(v.wind_speed_max, 2));
    put(line, 38, f);
    put(line, 47, int_field(v.wind_direction_max, 2));
    put(line, 50, f);
    put(line, 52, real_field(v.temperature_mean, 5));
    put(line, 58, f);
    put(line, 60, real_field(v.temperature_max, 5));
    put(line, 66, f);
    put(line, 75, real_field(v.temperature_min, 5));
    put(line, 81, f);
    put(line, 90, real_field(v.sunshine, 4));
    put(line, 95, f);
    put(line, 97, int_field(v.snow_increase_sum, 3));
    put(line, 101, f);
    put(line, 103, int_field(v.snow_depth_max, 3));
    put(line, 107, f);
    put(line, 116, int_field(v.wind_direction_mode, 3));
    put(line, 120, f);
    put(line, 122, int_field(v.snow_difference_9h, 3));
    put(line, 126, f);
    return line;
}

std::string day_file(long station, std::string_view yyyymm, const std::vector<DayValues>& days) {
    std::string t = "daily values\r\n" + head_line(station, yyyymm) + "\r\nDD\r\n--\r\n--\r\n";
    for (const DayValues& d : days)
        t += day_line(d) + "\r\n";
    return t;
}

std::string tendm_line(const TendmValues& v) {
    std::string line;
    std::string f = flag_text(v.flag);
    put(line, 1, two(v.period));
    auto I = [&](std::size_t s, std::size_t w, std::size_t fc, const std::optional<int>& x) {
        put(line, s, int_field(x, w));
        put(line, fc, f);
    };
    auto R = [&](std::size_t s, std::size_t w, std::size_t fc, const std::optional<double>& x) {
        put(line, s, real_field(x, w));
        put(line, fc, f);
    };
    I(4, 6, 11, v.precipitation_total);
    I(13, 5, 19, v.precipitation_max_1h);
    I(21, 5, 27, v.precipitation_max_1h_time);
    I(29, 6, 36, v.precipitation_max_day);
    I(38, 2, 41, v.precipitation_max_day_day);
    R(43, 4, 48, v.wind_speed_mean);
    I(50, 3, 54, v.wind_speed_max);
    I(56, 2, 59, v.wind_direction_max);
    I(61, 5, 67, v.wind_speed_max_time);
    I(69, 2, 72, v.wind_direction_mode);
    I(74, 6, 81, v.temperature_accumulated);
    R(83, 5, 89, v.temperature_mean);
    R(91, 5, 97, v.temperature_max_mean);
    R(99, 5, 105, v.temperature_min_mean);
    R(107, 5, 113, v.temperature_highest);
    I(115, 5, 121, v.temperature_highest_time);
    R(123, 5, 129, v.temperature_lowest);
    I(131, 5, 137, v.temperature_lowest_time);
    R(139, 6, 146, v.sunshine_total);
    I(148, 4, 153, v.snow_increase_sum);
    I(155, 4, 160, v.snow_difference_9h_sum);
    I(162, 3, 166, v.snow_increase_max);
    I(168, 2, 171, v.snow_increase_max_day);
    I(173, 4, 178, v.snow_depth_max);
    I(180, 4, 185, v.snow_depth_max_time);
    for (std::size_t k = 0; k < 38; ++k)
        I(187 + 5 * k, 2, 190 + 5 * k, v.day_counts ? (*v.day_counts)[k] : std::optional<int>(v.day_count));
    return line;
}

bool write_index(const std::filesystem::path& root, std::string_view yyyymm,
                 const std::vector<IndexStation>& stations) {
    std::string y(yyyymm);
    return shared::fixtures::write_cp932(root, "vovezo/hourly/" + y + "/idx" + y + ".csv",
                                         index_text(yyyymm, stations));
}

std::string normals_monthly_path(long station) {
    return "normal_vovezo/monthly/" + area_folder(station) + "/nml_rkn_m_" + station_text(station) + ".csv";
}
std::string normals_three_month_path(long station) {
    return "normal_vovezo/3month/" + area_folder(station) + "/nml_rkn_3m_" + station_text(station) + ".csv";
}

std::string normals_ten_day_path(long station) {
    return "normal_vovezo/month_basis_10day/" + area_folder(station) + "/nml_rkn_mb10d_" + station_text(station) +
           ".csv";
}
std::string normals_pentad_path(long station) {
    return "normal_vovezo/month_basis_5day/" + area_folder(station) + "/nml_rkn_mb5d_" + station_text(station) + ".csv";
}
std::string normals_daily_path(long station) {
    return "normal_vovezo/daily/" + area_folder(station) + "/nml_rkn_d_" + station_text(station) + ".csv";
}

bool write_normals_index(const std::filesystem::path& root, const std::vector<IndexStation>& stations) {
    return shared::fixtures::write_cp932(root, kNormalsIndexPath, index_text("normals", stations));
}

bool write_hour_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                     const std::vector<HourValues>& hours) {
    std::string y(yyyymm);
    return shared::fixtures::write_bytes(root,
                                         "vovezo/hourly/" + y + "/" + area_folder(station) + "/rh" +
                                             station_text(station) + "_" + y + ".csv",
                                         hour_file(station, yyyymm, hours));
}

bool write_station_hour_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                             const std::vector<StationHourValues>& hours) {
    std::string y(yyyymm);
    return shared::fixtures::write_bytes(root,
                                         "vovezo/" + y + "/" + area_folder(station) + "/h" + station_text(station) +
                                             "_" + y + ".csv",
                                         station_hour_file(station, yyyymm, hours));
}

bool write_day_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                    const std::vector<DayValues>& days) {
    std::string y(yyyymm);
    return shared::fixtures::write_bytes(root,
                                         "vovezo/daily/" + y + "/" + area_folder(station) + "/rd" +
                                             station_text(station) + "_" + y + ".csv",
                                         day_file(station, yyyymm, days));
}

bool write_tendm_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                      const std::vector<TendmValues>& periods) {
    std::string y(yyyymm), t;
    for (const TendmValues& p : periods)
        t += tendm_line(p) + "\r\n";
    return shared::fixtures::write_bytes(root,
                                         "vovezo/10day_monthly/" + y + "/" + area_folder(station) + "/r10dm" +
                                             station_text(station) + "_" + y + ".csv",
                                         t);
}

} // namespace shared::network::fixtures
