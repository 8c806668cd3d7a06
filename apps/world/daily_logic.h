#pragma once
// The daily statistics table of a station's month and the synoptic reports of one of its days, without
// windows: the report time of the day's weather, the cell texts of the daily lines, the hour files (HrFile)
// and the texts of a report's fields.
#include "apps/world/world_files.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace world {

// dy_field(k, d): field k 1..26 of day d 1..31; dy_flag(c, d): weather code c 1..4.
using DayFieldTable = std::array<std::array<std::string, 32>, 27>;
using DayFlagTable = std::array<std::array<std::string, 32>, 5>;

inline constexpr int kNoReportTime = 99;

// The hour of the first weather report of a day before the time difference: from the report-time digit of the
// first day that has one, else from the first non-blank of the remarks of temperature, humidity, mean wind,
// cloud and precipitation; kNoReportTime when no day decides.
int weather_offset_of(const DayFieldTable& f, int month_days);

// The heading of the pressure column by the first indicator that names a kind.
std::pair<std::string, std::string> pressure_heading(const DayFieldTable& f, int month_days);

// The text of column 1..15 of day d.
std::string day_cell(int column, const DayFieldTable& f, int d);
// The weather word of a daily weather code; an empty text for a code the table does not know.
std::string weather_word(std::string_view code);
// The heading of weather report i (1..4): nothing to show for an hour outside the three days.
std::pair<std::string, std::string> weather_heading(int weather_offset, const std::array<int, 2>& jisa,
                                                    int i);
// The day of a grid row of the daily table; 0 for the heading and separator rows.
int day_of_row(int row, int month_days);

// --- synoptic reports
// -----------------------------------------------------------------------------------------

// The fields of an HrLine, one report a line.
enum class Hr {
    station,
    day,
    hour,
    pressure,
    indicator,
    temperature,
    maximum,
    minimum,
    humidity,
    precipitation,
    direction,
    speed,
    total,
    total_flag,
    low_amount,
    low_amount_flag,
    low,
    low_flag,
    middle,
    middle_flag,
    high,
    high_flag,
    present,
    present_flag,
    past,
    past_flag,
    visibility,
    count
};
Column hr_column(Hr f);

// Relative hours -24..36 from 00 UTC of the day.
inline constexpr int kFirstSlot = -24, kLastSlot = 36;
struct ReportSlot {
    bool filled = false;
    std::string line; // the HrLine as it stands
};
using ReportTable = std::array<ReportSlot, kLastSlot - kFirstSlot + 1>;

// The four reports of local day `day` of a station, from the hour files of the month (`file` gives a day's
// bytes, nothing when the file is missing or cannot be read).
ReportTable read_reports(long station, int day, int month_days, int weather_offset,
                         const std::function<std::optional<std::string>(int day)>& file);
// The filled slots in time order (at most four).
std::vector<int> report_slots(const ReportTable& t);

// The code tables the report texts use.
struct CodeTables {
    const std::array<int, 101>* tenki_code;
    const std::array<std::string, 101>* tenki_text;
    std::array<const std::array<int, 12>*, 3> cloud_code;
    std::array<const std::array<std::string, 12>*, 3> cloud_text;
};

// The text of row r 0..15 of a report, as the hourly window shows it.
std::string report_text(int r, std::string_view line, const CodeTables& tables);
// A report text in the lines its printed cell holds, at most `room`: 17 characters on the first, 13 on each
// after it (set behind four blanks), parted where the line breaker allows. A text that those breaks would
// not bring into the cell is parted at the cell's widths as they stand.
std::vector<std::string> report_print_lines(const std::string& text, int room);
// The heading of a pressure row by the indicators of the reports (heading and unit).
std::pair<std::string, std::string> report_pressure_heading(const ReportTable& t);
// The heading of a report column: local day and hour with the UTC hour; empty for a local hour outside
// -24..36.
std::string report_heading(int slot, int hours);
std::string visibility_text(std::string_view code);
std::string cloud_amount_text(std::string_view code, std::string_view flag, bool low);

} // namespace world
