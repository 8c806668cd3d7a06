#pragma once
// The commissioned snow stations in the disc's one climate. Each station is placed by its position, height
// and distance from the sea (from the station lists the programs ship, or estimated where a list holds none),
// and its cold seasons are read from the climate's days there, the snow on the ground carried over the new
// year: depthview's season files, drifttable's normals and netannual's season records all come from them.
#include "tools/demodisc/climate.h"

#include <array>
#include <vector>

namespace demodisc::snow {

// The station of that name in the climate (its number the caller's). Throws for a name no list places.
const climate::Station& station(long number, const char* name);

// A day of a cold season: its deepest snow and its snowfall, whole centimetres.
struct Day {
    int year = 0, month = 0, day = 0;
    int depth = 0, fall = 0;
};

// The cold seasons of autumns first .. last, each October 1 to May 31 of the next year; each year of the
// climate is made once and not kept.
std::vector<std::vector<Day>> seasons(const climate::Station& s, int first, int last);

// The days of frost, snow and ice: a night cold enough for frost on the ground (climate::Day::frost), a day of
// snow or sleet, a night of freezing (a minimum below 0). Every night of ice is a night of frost.
inline bool frost_day(const climate::Day& d) { return d.frost; }
inline bool snow_day(const climate::Day& d) { return d.snowing(); }
inline bool ice_day(const climate::Day& d) { return d.min_temperature < 0; }

// A phenomenon's first and last day of a cold season (1 October .. 30 June): the month and day of each (0
// when it did not occur) and the days from the first to the last, both counted, by the calendar (29 February
// counted in a leap year).
struct FirstLast {
    int first_month = 0, first_day = 0, last_month = 0, last_day = 0, days = 0;
    int first_offset = 0, last_offset = 0; // days after 30 September
    bool seen() const { return days > 0; }
};

// Frost, snow and ice (in that order) of the cold season from October of `autumn` to June of `spring`.
std::array<FirstLast, 3> first_last(const climate::Year& autumn, const climate::Year& spring);

// A first snow cap seen from an office: the first wet day of the autumn (from 1 September) cold enough at the
// summit for snow (its mean below -1.5 degrees by the office's day and the autumn's lapse of 5.8 K/km), seen
// on the first day from then on clear enough to show the mountain; none when no cap is seen by the end of
// February of `winter`.
struct Cap {
    int month = 0, day = 0;
    int offset = 0; // days after 31 August
    bool seen() const { return offset > 0; }
};
Cap first_cap(const climate::Station& office, double summit, const climate::Year& autumn, const climate::Year& winter);

// The season's months, 1 October .. 8 May.
inline int season_slot(int month) {
    return month >= 10 ? month - 9 : month + 3;
}

} // namespace demodisc::snow
