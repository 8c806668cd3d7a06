#pragma once
// The cell rules of the area table (one item, one row a station): its items, the station text of a row, the
// fixed-cell colour by item, and a commissioned snow station's cells.
#include "platform/ui/types.h"

#include <array>
#include <string>
#include <vector>

namespace netannual {

std::vector<std::string> area_items(int data_kind);
// The row's station text: the line up to its first ")" within 40 (network) or 30 characters, or those
// characters.
std::string area_station_text(int data_kind, const std::string& line);
platform::ui::Color area_fixed_color(int data_kind, int yoso_code);

// A station's season records as the area table holds them: [type 1..3][column 1..9]; 30000: no value.
using AreaSeason = std::array<std::array<long, 10>, 4>;
AreaSeason empty_area_season();
std::string area_snow_cell(const AreaSeason& v, int yoso_code, int c, bool kijitu);

} // namespace netannual
