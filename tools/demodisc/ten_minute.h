#pragma once
// Where the network's 10-minute rain record has a gap: a few slots now and then from 2003 on, when the
// quality bits came in. fineview's files mark them and rainview's N-hour maxima of the days they touch are
// quasi-complete, so that the two programs tell the same story of each day.
#include <cstdint>

namespace demodisc::ten_minute {

enum class Gap { none, missing, no_value };

// A repeatable value in 0..1 for each triple.
inline double hashed(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 100000) / 100000.0;
}

// The state of the rain value of slot s (1 to 6) of hour h (0 to 23: the hour ending at h + 1 o'clock) of a
// day: on about one day in two hundred, one to three slots of one hour missing, or once in a while the whole
// hour without a value.
inline Gap rain_gap(long station, int year, int month, int day, int hour, int slot) {
    if (year < 2003)
        return Gap::none;
    const long date = (year * 13L + month) * 32 + day;
    if (hashed(station, date, 1) >= 0.005)
        return Gap::none;
    if (hour != static_cast<int>(hashed(station, date, 2) * 24))
        return Gap::none;
    if (hashed(station, date, 3) < 0.2)
        return Gap::no_value;
    const int first = 1 + static_cast<int>(hashed(station, date, 4) * 6);
    const int length = 1 + static_cast<int>(hashed(station, date, 5) * 3);
    return slot >= first && slot < first + length ? Gap::missing : Gap::none;
}

// Whether an hour of a day has a gap in any of its slots.
inline bool hour_has_gap(long station, int year, int month, int day, int hour) {
    for (int s = 1; s <= 6; ++s)
        if (rain_gap(station, year, month, day, hour, s) != Gap::none)
            return true;
    return false;
}

} // namespace demodisc::ten_minute
