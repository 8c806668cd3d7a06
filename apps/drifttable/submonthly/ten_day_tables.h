#pragma once
// The 10-day snow normals (kind "32": 36 cells, January 上旬 to December 下旬) of one station, or of one
// element at each station of an area, and their texts.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drifttable {

// [slot 0..40][month 0..13][period 0..3]; month 13 holds the years, first and last year.
using JunTable = std::array<std::array<std::array<std::int32_t, 4>, 14>, 41>;
// One station's row of the area table: [month 0..13][period 0..3].
using JunRow = std::array<std::array<std::int32_t, 4>, 14>;

void clear_jun_table(JunTable& t);
void clear_jun_row(JunRow& r);
// 6200 -> 1, 6400 -> 2, the boundaries 6222..6225 -> 12..18 and 6422..6425 -> 22..28 by twos, others -> 6.
int ten_day_slot(int code);
// Stores the station's lines, taking each flag as a number (a blank or a non-digit stores 999999); true when
// a used line had 8 or more years of data.
bool keep_ten_day_lines(const std::vector<std::string>& lines, std::string_view station, JunTable& t);
// Stores the station's lines of one element, comparing each flag as a character (only "8", "6" and "0"
// store).
void keep_area_ten_day_lines(const std::vector<std::string>& lines, std::string_view station, int code, JunRow& r);

std::string ten_day_file(const std::string& data_path, const std::string& area, const std::string& station);

} // namespace drifttable
