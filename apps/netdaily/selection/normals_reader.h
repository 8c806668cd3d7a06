#pragma once
// The network normals of one area and month from vovezo_normal_6element.csv beside the program: the values
// the monthly summary compares a station's month with.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace netdaily {

inline constexpr std::int32_t kNoNormal = -88888;
inline constexpr const char* kNormalsFile = "vovezo_normal_6element.csv";

// [station within the area 0..999][slot 0..6]; slot 0 is the station's number when the file has it.
using NormalsTable = std::vector<std::array<std::int32_t, 7>>;

NormalsTable empty_normals_table();

// Reads the normals of `area_code` for `month` (1..12) from the file's bytes: mean, highest and lowest
// temperature, sunshine and precipitation, or with `snow` the greatest snow depth. `progress` hears each
// station number as it is read.
void kijunchi_read(std::string_view bytes, int area_code, int month, bool snow, NormalsTable& table,
                   const std::function<void(int)>& progress = {});

} // namespace netdaily
