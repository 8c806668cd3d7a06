#pragma once
// The quality codes of the surface data and the marks the tables show for them.
#include <string>
#include <string_view>

namespace shared {

// The mark of a RemarkCode after a formatted value (only the code's absolute value counts):
//   1 "× " and 6 "― " stand in place of the value;
//   4 adds "]" for kind "d" (daily values: insufficient data) and "#" for any other kind (reference value);
//   5 adds ")", 8 one blank, 9 "*";
//   every other code gives the empty text: neither value nor mark.
std::string remark_append(std::string_view value, int code, std::string_view kind);

// The coding of the statistics before 1991 (the annual tables of those years):
//   1 "× ", 2 one blank and 6 "― " stand in place of the value;
//   3 puts "≦" and 4 "≧" in front of it; 5 adds ")", 9 "*"; every other code adds one blank.
std::string remark_append_before_1991(std::string_view value, int code);

// A wind-direction number as its 16-point name: 0 " - " (calm), 1 "NNE" clockwise to 16 "N"; any other
// number gives the empty text. The names are not padded.
std::string kazamuki_name(int direction);

// The legend printed under the surface tables.
inline constexpr std::string_view kRemarkLegend =
    "注：#：参考値　)：準完全値　]：資料不足値　×：資料なし（欠測）　－：該当現象なし";

} // namespace shared
