#pragma once
// The readers of a station's month: the hourly, daily and 10-day/monthly files into the arrays of the data
// window and of the element-table window. GUI-free: the window passes the selection and the display form.
#include "apps/netdaily/selection/selection_state.h"
#include "platform/files/error.h"
#include "platform/ui/app.h"
#include "shared/network/records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace netdaily {

using shared::network::Network10dmRecord;

// Reals are kept rounded to four decimals, as the fixed-point arrays keep them.
double fixed4(double v);

// Form2's hourly values: [day (one-station form) or station position (area form)][hour 1..24].
struct HourTable {
    template <class T> using Grid = std::array<std::array<T, 25>, 57>;
    Grid<std::int16_t> hour_prec{}, hour_wind_dir{}, hour_wind_speed{};
    Grid<double> hour_temp{}, hour_sun{};
    Grid<std::int32_t> hour_prec_flag{}, hour_wind_dir_flag{}, hour_wind_speed_flag{}, hour_temp_flag{},
        hour_sun_flag{};
    std::array<std::array<std::int16_t, 25>, 32> hour_snow{};
    std::array<std::array<std::int32_t, 25>, 32> hour_snow_flag{};
};

// Form2's daily values: [day or station position]; the snow members hold 31 positions.
struct DayTable {
    template <class T> using Days = std::array<T, 57>;
    Days<std::int16_t> day_prec{}, day_prec_max1h{}, day_wind_max{}, day_wind_max_dir{}, day_wind_most_dir{};
    Days<double> day_wind_mean{}, day_temp_mean{}, day_temp_max{}, day_temp_min{}, day_sun{};
    Days<std::int16_t> day_prec_flag{}, day_prec_max1h_flag{}, day_wind_max_flag{}, day_wind_max_dir_flag{},
        day_wind_most_dir_flag{}, day_wind_mean_flag{}, day_temp_mean_flag{}, day_temp_max_flag{},
        day_temp_min_flag{}, day_sun_flag{};
    template <class T> using Snow = std::array<T, 32>;
    Snow<std::int16_t> day_snow_diff_sum{}, day_snow_depth_max{}, day_snow3{}, day_snow4{},
        day_snow_diff_0909{};
    Snow<std::int16_t> day_snow_diff_sum_flag{}, day_snow_depth_max_flag{}, day_snow3_flag{},
        day_snow4_flag{}, day_snow_diff_0909_flag{};
};

// Form6's daily values of the station at read_pos: [day 1..31].
struct ElementDayTable {
    template <class T> using Days = std::array<T, 57>;
    Days<std::int16_t> precipitation_total{}, precipitation_max_1h{}, wind_speed_max{}, wind_direction_max{},
        wind_direction_mode{};
    Days<double> wind_speed_mean{}, temperature_mean{}, temperature_max{}, temperature_min{}, sunshine{};
    Days<std::int16_t> precipitation_total_flag{}, precipitation_max_1h_flag{}, wind_speed_max_flag{},
        wind_direction_max_flag{}, wind_direction_mode_flag{}, wind_speed_mean_flag{},
        temperature_mean_flag{}, temperature_max_flag{}, temperature_min_flag{}, sunshine_flag{};
    template <class T> using Snow = std::array<T, 32>;
    Snow<std::int16_t> snow_increase_sum{}, snow_depth_max{}, snow_reserve{}, snow_spare{},
        snow_difference_9h{};
    Snow<std::int16_t> snow_increase_sum_flag{}, snow_depth_max_flag{}, snow_reserve_flag{},
        snow_spare_flag{}, snow_difference_9h_flag{};
};

using JuntsukiTable = std::array<Network10dmRecord, 5>;

// A period's record with every value missing and every flag 9, for the slots a file does not supply.
Network10dmRecord missing_10dm_record(int period);

// How a read went, for the windows that want to say so; the arrays are filled as far as the files allow.
struct ReadReport {
    int files_missing = 0;  // files that could not be opened
    int heads_rejected = 0; // files whose head names another station or month
    int lines_skipped = 0;  // lines whose day, hour or period lies outside the tables
    // A station's missing file shows its values as lacking without a word, but a file that is there and
    // cannot be read would look the same: the messages naming each file refused unread for its size, and
    // the files that could not be read (no permission, a folder or a pipe in a file's place).
    std::vector<std::string> too_large;
    std::vector<std::string> unreadable;
    // Files that were read but hold bytes no text holds, each with what is wrong with it, once a file. A file
    // read to its end is whole however its last line ends.
    std::vector<std::pair<std::string, std::string>> damaged;
    void damage(const std::string& path, std::string reason);

    // A station file that could not be read: counted as missing, and kept for its message unless absent.
    void unread(const std::string& path, platform::files::FileError error);
    void add(const ReadReport& other);
};

// A station file's lines, or nothing with the failure noted in `report`.
std::optional<std::vector<std::string>> read_station_lines(const std::string& path, ReadReport& report);

// A box for each file refused for its size and one naming the files that could not be read, once the read
// is done.
void tell_refused(platform::ui::App& app, const ReadReport& report);

// The data window's readers (one-station form at chiten_pos, or the area form for sel_day).
ReadReport hour_data_read(State& st, bool area_form, HourTable& t);
ReadReport day_data_read(State& st, bool area_form, DayTable& t);
ReadReport juntsuki_data_read(const State& st, bool area_form, JuntsukiTable& t);

// The element-table window's readers for the station at read_pos.
ReadReport fuken_day_read(const State& st, int read_pos, ElementDayTable& t);
ReadReport element_juntsuki_read(const State& st, int read_pos, JuntsukiTable& t);

} // namespace netdaily
