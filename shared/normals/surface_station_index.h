#pragma once
// surface_station_index.csv of the surface normals tree: two header records, then one record of nine items
// per station (number, name, an unused item, reading, latitude degrees and minutes, longitude degrees and
// minutes, elevation), read item by item as the free-format input reads them. At most 160 stations unless the
// program says otherwise.
#include "platform/files/error.h"

#include <string>
#include <string_view>
#include <vector>

namespace shared::normals {

inline constexpr const char* kSurfaceStationIndexFile = "surface_station_index.csv";
inline constexpr int kMaxSurfaceStations = 160;

struct SurfaceStation {
    std::string number, name, unused, reading;
    std::string latitude_degrees, longitude_degrees, elevation;
    float latitude_minutes = 0, longitude_minutes = 0;
};

struct SurfaceStationIndex {
    std::vector<SurfaceStation> stations; // in file order, at most kMaxSurfaceStations
    // Records beyond the limit, and a last record cut short (fewer than nine items), are left out and said
    // here, so that the caller can tell the user.
    int records_over_limit = 0;
    bool last_record_short = false;
};

// How much of the index a program takes: at most max_stations records, and none after the record whose number
// has the value stop_after (0: read to the end).
struct SurfaceIndexLimits {
    int max_stations = kMaxSurfaceStations;
    double stop_after = 0;
};

// The stations of a decoded file.
SurfaceStationIndex parse_surface_station_index(std::string_view utf8_text, const SurfaceIndexLimits& limits = {});
// The file at a path as the programs write it.
platform::files::Result<SurfaceStationIndex> read_surface_station_index(std::string_view windows_path,
                                                                        const SurfaceIndexLimits& limits = {});

// The list entry of a station: number, a blank and the name, cut to 12 characters, then without the
// full-width spaces that the cut kept.
std::string station_list_entry(const SurfaceStation& s);
// The position text: "北緯" (or "南緯" for 89532) degrees "度" minutes "分  東経" ... "分  標高" elevation
// "m".
std::string station_position(const SurfaceStation& s);

} // namespace shared::normals
