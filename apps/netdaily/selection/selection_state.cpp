/*
 * Works out month lengths, the six-digit year and month text, and the station number at the front
 * of a list entry.
 */
#include "apps/netdaily/selection/selection_state.h"

#include "platform/text/strings.h"

#include <cstdio>

namespace netdaily {

int days_of_month(int year, int month) {
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        // This matches the calendar from 1976 to 2020, as 2000 was a leap year.
        return year % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

std::string yyyymm_text(int year, int month) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d%02d", year, month);
    return b;
}

std::string station_of(const std::string& entry) {
    return platform::text::left(entry, 5);
}

} // namespace netdaily
