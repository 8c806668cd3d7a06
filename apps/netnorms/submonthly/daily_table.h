#pragma once
// A station's daily normals (kind "25", one line per element and month, 31 day cells): the table the daily
// window fills its grid from.
#include "apps/netnorms/submonthly/station_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace netnorms {

struct DayData {
    // month 0..12, day 0..35, slot 0..6
    std::array<std::array<std::array<std::int32_t, 7>, 36>, 13> v{};
    std::array<std::int32_t, 7> years{}, first_year{}, last_year{};
};

// The slot of an element code: 1-5 (snow: 1-2) the shown elements, 6 every other code.
int day_slot(int element_code, bool snow);

// Keeps the station's lines; true when one has 8 or more years. A line whose month lies outside 1-12 is
// skipped.
bool keep_day_lines(const std::vector<std::string>& lines, const std::string& station, bool snow, DayData& t,
                    const std::function<void(int)>& line_read = {});

using DayRead = StationRead;
DayRead read_day_data(const std::string& data_path, const std::string& fuken_code, const std::string& station,
                      bool snow, DayData& t, const std::function<void(int)>& line_read = {});

// Days of each month in a leap year, and the grid row of day d in layout A.
int leap_days(int month);
int day_row(int day);

} // namespace netnorms
