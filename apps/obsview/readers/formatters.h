#pragma once
// The value formatters of the display window's register-file tables: one stored value (in its storage step)
// and its RemarkCode become the text of one grid cell. Each knows the scaling and number format of one group
// of elements; all share one table of marks:
//   8 the number and one blank, 5 the number and ")", 4 the number and "]" for a daily value or "#" for an
//   hourly one, 6 "― ", 1 "× ", any other code the empty text.
// The *_hyoji procedures that write these texts into the display window's grid are the window's
// (windows/display_cells.h).
#include <string>

namespace obsview {

enum class Kind { d, h }; // a daily value or statistic, an hourly value

// The mark table around a number text (only codes 8, 5 and 4 show the number).
std::string marked(const std::string& number_text, int code, Kind kind);

std::string kiatsu_text(double value, int code, Kind kind); // value x 0.1 + 800, "###0.0" (pressures)
std::string kousui_text(double value, int code, Kind kind); // value x 0.1 x 5, "###0.0" (half millimetres)
std::string kion_text(double value, int code, Kind kind);   // value x 0.1, "##0.0" (the one-day temperatures)
std::string shosu1_text(double value, int code, Kind kind); // value x 0.1, "###0.0"
std::string shosu2_text(double value, int code, Kind kind); // value x 0.01, "##0.00"
std::string seisu_text(double value, int code, Kind kind);  // the value with its sign position

} // namespace obsview
