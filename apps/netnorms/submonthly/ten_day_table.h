#pragma once
// A station's 10-day normals (kind "22", 36 cells from January 上旬 to December 下旬): the table of the
// 10-day window, its class window and its sheet.
#include "apps/netnorms/submonthly/station_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace netnorms {

// slot 0..40, month 0..13 (13: years, first and last year in periods 1..3), period 0..3.
using JunData = std::array<std::array<std::array<std::int32_t, 4>, 14>, 41>;

// The slot of an element code: 1-6 the shown elements, 7 (snow: 6) every other code, 12-18, 22-28 and 32-38
// the class boundaries.
int jun_slot(int element_code, bool snow);

// Keeps the lines of the station in the table; true when one has 8 or more years.
bool keep_jun_lines(const std::vector<std::string>& lines, const std::string& station, bool snow, JunData& t,
                    const std::function<void(int)>& line_read = {});

using JunRead = StationRead;
JunRead read_jun_data(const std::string& data_path, const std::string& fuken_code, const std::string& station,
                      bool snow, JunData& t, const std::function<void(int)>& line_read = {});

} // namespace netnorms
