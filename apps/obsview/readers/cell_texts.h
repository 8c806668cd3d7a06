#pragma once
// The cell rules of the display window's six tables that the value formatters do not cover. The marks differ
// from table to table on purpose, so each table keeps its own rules here, in a namespace of its own, even
// where two read alike.
#include "apps/obsview/module.h"

#include <cstdint>
#include <string>

namespace obsview {

// --- The one-day table from the register file
// ------------------------------------------------------------------
namespace day_register {
// hhmm: r 8 the four digits, r 6 "― ", r 1 "× ", anything else (5 and 4 included) empty.
std::string time_text(int q, int r);
// hhmm with the day: r 7 "前0000", r 8 "0000", r 9 "翌0000", r 6 "― ", r 1 "× ", anything else empty.
std::string time_with_day_text(int q, int r);
// r 8 the direction text (calm empty, above 16 "― "), r 6 "― ", r 1 "× ", anything else empty.
std::string direction_text(const Module& m, int q, int r);
// Shown only when the observation-kind item's r is 8 or 5: r 8 the word, r 5 the word and ")".
std::string weather_text(const Module& m, int kind_r, int q, int r);
// The visibility in its stepped or decimal form by the observation-kind item's r.
std::string visibility_text(int kind_r, int q, int r);
// The amount, then "- " (r 7), nothing (8), "+" (9), ")" (5) or "#" (4).
std::string cloud_text(int q, int r);
// 980 hPa rule: until June 2000 a lowest sea-level pressure above 980 hPa is not a value of the register.
bool above_980(int year_month, int q);
} // namespace day_register

// --- The hourly series from the register file
// ------------------------------------------------------------------
namespace hourly_register {
// r 8 the direction text, r 5 that text and ")"; above 16 "― "; a negative code empty.
std::string direction_text(const Module& m, int q, int r);
// Shown only when the observation-kind item's r is 8.
std::string weather_text(const Module& m, int kind_r, int q, int r);
std::string visibility_text(int kind_r, int q, int r);
// The amount, then "-" (r 7), nothing (8), "+" (9), ")" (5) or "#" (4).
std::string cloud_text(int q, int r);
} // namespace hourly_register

// --- The one-day table from the daily text file
// -----------------------------------------------------------------
namespace day_text {
// A cell of an hour row by the observation block's item (1 to 10, the block's order).
std::string hour_cell(const Module& m, int item, std::int32_t raw);
// A cell of the daily rows by the daily item (1 to 22, 31).
std::string daily_cell(const Module& m, int item, std::int32_t raw);
// The summary text of item 23 (day) or 24 (night) before it is spread over the cells.
std::string summary_text(const Module& m, bool night, std::int32_t raw);
// The phenomenon cell of items 25 to 29.
std::string phenomenon_cell(std::int32_t raw);
// Item 30: the value cell and its label.
std::string wind_rain_cell(std::int32_t raw);
std::string wind_rain_label(std::int32_t raw);
} // namespace day_text

// --- The hourly series from the daily text file
// ----------------------------------------------------------------
namespace hourly_text {
// A cell by the observation block's item (1 to 10).
std::string cell(const Module& m, int item, std::int32_t raw);
} // namespace hourly_text

// --- The daily series from the register file
// -------------------------------------------------------------------
namespace daily_register {
enum class Group { short_, whole, time, direction, long_ };
Group group_of(int item);
// The shown value w of daily item `item` from its quantity q (single precision, as the register's tables
// are).
float shown_value(int item, float q);
std::string day_cell(const Module& m, int item, int q, int r);
} // namespace daily_register

// --- The daily series from the daily text file
// -----------------------------------------------------------------
namespace daily_text {
// A value cell of items 1 to 22 and 31 (`year` decides the radiation unit of item 16).
std::string value_cell(const Module& m, int item, std::int32_t raw, int year);
// Items 23 and 24 (summaries), 25 to 29 (phenomena) and 30 (hours of precipitation with strong wind).
std::string summary_cell(const Module& m, bool night, std::int32_t raw);
std::string phenomenon_cell(const Module& m, int item, std::int32_t raw);
std::string wind_rain_cell(std::int32_t raw);
} // namespace daily_text

} // namespace obsview
