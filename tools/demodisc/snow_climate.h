#pragma once
// The commissioned snow stations in the disc's one climate. Each station is placed by its position, height
// and distance from the sea (from the station lists the programs ship, or estimated where a list holds none),
// and its cold seasons are read from the climate's days there, the snow on the ground carried over the new
// year: depthview's season files, drifttable's normals and netannual's season records all come from them.
#include "tools/demodisc/climate.h"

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

// The season's months, 1 October .. 8 May.
inline int season_slot(int month) {
    return month >= 10 ? month - 9 : month + 3;
}

} // namespace demodisc::snow
