#pragma once
// The lookup of the daily series' statistics rows: one element's value and RemarkCode for a month and period
// (1 to 3 the 10-day periods, 4 the month) from the station-year's 10-day and monthly statistics.
#include "shared/s10dm/s10dm_record.h"

#include <cstdint>

namespace obsview {

// Searches the file from its first line on each call and takes the first line of the month and period. Stores
// into value and code only when such a line exists and the element case is one of the table's; otherwise
// both keep what they held, so a caller that starts from 0 and 0 shows an empty cell, never the value of
// another line. Returns whether it stored.
bool s10dm_yoso_read(const shared::s10dm::File& file, int month, int period, int element_case,
                     std::int32_t& value, std::int32_t& code);

} // namespace obsview
