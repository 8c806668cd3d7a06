#pragma once
// What the display window's tables read from a month's register file and the station-year's statistics: the
// records of the days, each day's hours under the day its record carries, the days' note on amounts given
// for several days together, and whether a register's header is of the month its name says.
#include "platform/files/error.h"
#include "shared/formats/sd_register_file.h"
#include "shared/s10dm/s10dm_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace obsview {

// Hour 1 to 24 by hourly item 1 to kHourlyItems, as stored.
using RegisterHours = std::array<std::array<std::int16_t, shared::sd::kHourlyItems + 1>, 25>;

// Days 1 to `day_count` of the file, by their place in it (index 0 unused).
std::vector<shared::sd::DayRecord> register_days(const shared::sd::RegisterFile& file, int day_count);
// The hours of days 1 to `day_count` under the day each record carries (day 1 to 31; a record carrying no
// day of a month is left out, and a later record carrying a day stands over an earlier one).
std::vector<RegisterHours> register_hours_by_day(const shared::sd::RegisterFile& file, int day_count);

// The note under the daily series on the precipitation amounts the register gives for several days together
// (code 71 in items 44 to 48, the amount in tenths of a millimetre in the item after it): "※降水量の日量、"
// with the days, their count and the sum; empty without such a day.
std::string several_days_note(const std::vector<shared::sd::DayRecord>& days, int day_count);

// The station-year's 10-day and monthly statistics, where they read.
std::optional<shared::s10dm::File> read_year_statistics(const std::string& data_path, const std::string& year,
                                                        const std::string& station);

// Day `day` of the register file at `path`.
struct RegisterDay {
    // Why the file could not be opened; none where it opened.
    std::optional<platform::files::FileError> error;
    // The file holds the day's record whole (and the day is one a register can hold).
    bool whole = false;
    // Its header, where it has one, is of the year and month its path names (asked of a whole day only).
    bool header_fits = true;
    // The day's record: all zero unless the day is whole and the header fits.
    shared::sd::DayRecord record;
};
RegisterDay read_register_day(const std::string& path, int day);

// Whether the register's header, where it has one, is of the year and month its path names: bytes of no
// register read as days of nothing.
bool header_fits(const shared::sd::RegisterFile& file, const std::string& path);

} // namespace obsview
