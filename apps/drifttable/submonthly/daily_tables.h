#pragma once
// The daily snow normals (kind "35": one element in one month a line, 31 day cells) of one station, and the
// dates of the across-the-year layout.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drifttable {

// [month 0..12][day 0..34][slot 0..3]; days 32..34 hold the years, the first and the last year.
using NichiTable = std::array<std::array<std::array<std::int32_t, 4>, 35>, 13>;

void clear_nichi_table(NichiTable& t);
// 6400 -> 1, 6200 -> 2, any other code -> 3.
int daily_slot(int code);
// Stores the station's lines; true when a used line had more than 7 years of data.
bool keep_daily_lines(const std::vector<std::string>& lines, std::string_view station, NichiTable& t);

// The days of a month in a leap year.
int leap_month_days(int month);
// The date of column 1..366 of the across-the-year layout (month, day); February 29 is column 60.
struct MonthDay {
    int month, day;
};
MonthDay leap_date(int column);

std::string daily_file(const std::string& data_path, const std::string& area, const std::string& station);

} // namespace drifttable
