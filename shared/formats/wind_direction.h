#pragma once
// The sixteen-point wind direction texts of the climatological tables: three characters each, 0 the calm,
// 1 to 16 from NNE clockwise to N, 17 the missing direction; entry 18 is the tables' empty entry.
#include <array>
#include <string>

namespace shared {

inline constexpr int kDirectionCalm = 0;
inline constexpr int kDirectionMissing = 17;

using WindDirectionNames = std::array<std::string, 19>; // 0..18

void fill_wind_direction_name(WindDirectionNames& names);

// The text of a direction code (18 gives the empty entry); a code outside the table shows as the missing
// direction rather than as a wrong one.
const std::string& direction_text(const WindDirectionNames& names, int code);

// The direction texts of the rank files: the sixteen points and the calm as above, 17 to 20 the four
// quadrants, 21 the missing mark and 22 "VER" (a varying direction, held in the files as 99).
using KazamukiTable = std::array<std::string, 23>; // 0..22
const KazamukiTable& kazamuki_table();
inline constexpr int kDirectionVarying = 99;
// The text of a direction number as the rank files hold it: 99 is entry 22; a number with no entry has no
// text (the files hold none, and a wrong direction would mislead more than a missing one).
std::string kazamuki_text(int direction);

} // namespace shared
