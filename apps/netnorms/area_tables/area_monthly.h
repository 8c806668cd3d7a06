#pragma once
// One element's monthly, 3-month and annual normals for the stations of an area: the table the area window
// fills its grid from, and the text of its cells.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace netnorms {

// items 1-12 months, 13 the year, 14-25 3-month periods, 26 years, 27 first year, 28 last year.
using AreaRow = std::array<std::int32_t, 29>;

// Keeps the lines of one station and element: cells 1..cells into items first_item.., with keep_years the
// years and period too.
void keep_area_lines(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                     int yoso_code, int cells, int first_item, bool keep_years, AreaRow& row);

// Whether an element has 3-month normals (the grid's last column is then 29, else 17).
bool has_three_month(int yoso_code);

// A value's text: "-", " ", whole centimetres "####0" for 6200 and 6300, else tenths "##0.0".
std::string area_value_text(std::int32_t v, int yoso_code);

// The station column: the entry up to its first "(", at most 20 characters.
std::string station_cell(const std::string& entry);

} // namespace netnorms
