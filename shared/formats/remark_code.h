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

// The legend printed under the surface tables.
inline constexpr std::string_view kRemarkLegend =
    "注：#：参考値　)：準完全値　]：資料不足値　×：資料なし（欠測）　－：該当現象なし";

} // namespace shared
