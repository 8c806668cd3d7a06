#pragma once
// A station's calendar-pentad normals (kind "24", 72 cells of six pentads a month and cell 73, February's
// 26-29日): the table the pentad window fills its grid from.
#include "apps/netnorms/submonthly/station_file.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace netnorms {

// element 0..5, pentad 0..7, month 0..13 (13: years, first and last year in pentads 1..3).
using HanjunData = std::array<std::array<std::array<std::int32_t, 14>, 8>, 6>;

// The element of a code (1 500, 2 600, 3 700, 4 4000, 5 3500); 0 for a code the table has no column for.
int hanjun_element(int code);

// Keeps the station's lines; true when one has more than 7 years. Lines of another element are skipped.
bool keep_hanjun_lines(const std::vector<std::string>& lines, const std::string& station, HanjunData& t,
                       const std::function<void(int)>& line_read = {});

using HanjunRead = StationRead;
HanjunRead read_hanjun_data(const std::string& data_path, const std::string& fuken_code,
                            const std::string& station, HanjunData& t,
                            const std::function<void(int)>& line_read = {});

// Rows of the grid: 4.. with a separator after each month; February has seven pentads.
inline constexpr int kPentadRows = 89;
int pentads_of(int month);
int pentad_row(int month, int pentad);
// " 1- 5日" .. "26-31日" (February: "26-28日", then "26-29日").
std::string pentad_caption(int month, int pentad);

} // namespace netnorms
