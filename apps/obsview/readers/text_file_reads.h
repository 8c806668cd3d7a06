#pragma once
// What the display window's tables read from the daily text file of a station and year: one day's
// observations and statistics, or a month's daily items or three-hourly observations, as the file stores
// them (raw field numbers, zero where the file gives nothing).
#include "shared/shd/shd_text_file.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obsview {

namespace shd = shared::shd;

// Hour 1 to 24 (3, 6, ... 24 filled) by block item 1 to 10.
using ShdHours = std::array<std::array<std::int32_t, shd::kObsItems + 1>, 25>;
// Daily items 1 to 31.
using ShdDaily = std::array<std::int32_t, shd::kDailyItems + 1>;

// How the file read: its error (none when read), and for a file cut short the first day of the month asked
// that it lacks (shd::TextFile::missing_day; 0 for a file read whole or not read).
struct ShdReadState {
    shd::Error error = shd::Error::none;
    int missing_day = 0;
    bool ok() const { return error == shd::Error::none; }
};

struct ShdDay {
    ShdHours hours{};
    ShdDaily daily{};
    // The number of days of the month the day's line gives; none without a line of the day.
    std::optional<int> days_in_month;
    ShdReadState state;
};
// Day `day` of `month` at `station` (three digits as a number).
ShdDay read_shd_day(const std::string& path, int station, int month, int day);

struct ShdMonthDaily {
    std::array<ShdDaily, 32> days{}; // day 1 to 31
    // The days of the month as its last line of a day 1 to 31 gives them (0 to 31); none without such a line.
    std::optional<int> day_count;
    ShdReadState state;
};
// The month's daily items: the lines run by station, so a station after the one asked ends the search.
ShdMonthDaily read_shd_month_daily(const std::string& path, int station, int month);

struct ShdMonthHourly {
    std::vector<ShdHours> days = std::vector<ShdHours>(32); // day 1 to 31
    std::optional<int> day_count;
    ShdReadState state;
};
// The month's observations: a later month of the station, or a later station, ends the search.
ShdMonthHourly read_shd_month_hourly(const std::string& path, int station, int month);

} // namespace obsview
