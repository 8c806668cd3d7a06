#pragma once
// Writers of the network's files for tests and the demo disc, laid out column for column as the readers read
// them.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::network::fixtures {

struct IndexStation {
    long number = 0;  // 5 digits
    std::string name; // up to 8 full-width characters
    int kind = 11110; // the five element flags as digits
    std::string second_name; // positions 18-32
    // The record's period (year x 100 + month), written at positions 103-109 and 114-120 when set.
    long first_ym = 0, last_ym = 0;
    // The normals index's fields, each written as it stands at its positions (34, 65, 68, 73, 77, 82).
    std::string roman = "STATION"; // the romanised name
    std::string latitude_degrees = "35", latitude_minutes = "41.0";
    std::string longitude_degrees = "139", longitude_minutes = "45.0";
    std::string height = "  10";
    std::string flags; // when not empty, the five flag characters as they stand (instead of `kind`)
};

// The text (UTF-8) of an index file: two header lines and one line per station, lines ended by CR LF.
std::string index_text(std::string_view yyyymm, const std::vector<IndexStation>& stations);

// Head line of the hourly and daily files.
std::string head_line(long station, std::string_view yyyymm);

struct HourValues {
    int day = 1, hour = 1;
    std::optional<int> precipitation = 0;
    std::optional<int> wind_direction = 0;
    std::optional<int> wind_speed = 0;
    std::optional<double> temperature = 0.0;
    std::optional<double> sunshine = 0.0;
    std::optional<int> snow_depth; // nothing: the missing marker
    int flag = 0;                  // the RemarkCode written behind every value
};
std::string hour_line(const HourValues& v);
// A whole hourly file: line 1, the head, two more lines, the data lines.
std::string hour_file(long station, std::string_view yyyymm, const std::vector<HourValues>& hours);

// A line of the station hourly file of the statistics.
struct StationHourValues {
    int day = 1, hour = 1;
    std::optional<int> wind_direction = 0;
    std::optional<int> snow_depth; // nothing: the missing marker
};
std::string station_hour_line(const StationHourValues& v);
std::string station_hour_file(long station, std::string_view yyyymm, const std::vector<StationHourValues>& hours);

struct DayValues {
    int day = 1;
    std::optional<int> precipitation_total = 0, precipitation_max_1h = 0;
    std::optional<double> wind_speed_mean = 0.0;
    std::optional<int> wind_speed_max = 0, wind_direction_max = 0, wind_direction_mode = 0;
    std::optional<double> temperature_mean = 0.0, temperature_max = 0.0, temperature_min = 0.0,
                          sunshine = 0.0;
    std::optional<int> snow_increase_sum, snow_depth_max, snow_difference_9h;
    int flag = 0;
};
std::string day_line(const DayValues& v);
std::string day_file(long station, std::string_view yyyymm, const std::vector<DayValues>& days);

struct TendmValues {
    int period = 4;
    std::optional<int> precipitation_total = 0, precipitation_max_1h = 0, precipitation_max_1h_time = 10010,
                       precipitation_max_day = 0, precipitation_max_day_day = 1;
    std::optional<double> wind_speed_mean = 0.0;
    std::optional<int> wind_speed_max = 0, wind_speed_max_time = 10010, wind_direction_max = 0,
                       wind_direction_mode = 0, temperature_accumulated = 0;
    std::optional<double> temperature_mean = 0.0, temperature_max_mean = 0.0, temperature_min_mean = 0.0,
                          temperature_highest = 0.0;
    std::optional<int> temperature_highest_time = 10010;
    std::optional<double> temperature_lowest = 0.0;
    std::optional<int> temperature_lowest_time = 10010;
    std::optional<double> sunshine_total = 0.0;
    std::optional<int> snow_increase_sum, snow_difference_9h_sum, snow_increase_max, snow_increase_max_day,
        snow_depth_max, snow_depth_max_time;
    int day_count = 0; // written into every one of the 38 counts, unless `day_counts` holds them
    // The 38 counts one by one (index 0 the first), "//" where the station lacks the element.
    std::optional<std::array<std::optional<int>, 38>> day_counts;
    int flag = 0;
};
std::string tendm_line(const TendmValues& v);

// Files under root as the data tree holds them (root is the data path; relative names as readers build them).
bool write_index(const std::filesystem::path& root, std::string_view yyyymm,
                 const std::vector<IndexStation>& stations);
// The index of the network's normals: "normal_vovezo/vovezo_station_index.csv".
inline constexpr const char* kNormalsIndexPath = "normal_vovezo/vovezo_station_index.csv";
bool write_normals_index(const std::filesystem::path& root, const std::vector<IndexStation>& stations);
// A station's monthly (kind 21) and 3-month (kind 20) normals files under the data root.
std::string normals_monthly_path(long station);
std::string normals_three_month_path(long station);
// Its 10-day (kind 22), pentad (kind 24) and daily (kind 25) normals files.
std::string normals_ten_day_path(long station);
std::string normals_pentad_path(long station);
std::string normals_daily_path(long station);
bool write_hour_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                     const std::vector<HourValues>& hours);
bool write_station_hour_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                             const std::vector<StationHourValues>& hours);
bool write_day_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                    const std::vector<DayValues>& days);
bool write_tendm_file(const std::filesystem::path& root, std::string_view yyyymm, long station,
                      const std::vector<TendmValues>& periods);

} // namespace shared::network::fixtures
