#pragma once
// The read of the area windows: each listed station's file of one kind in turn, the progress bar counting
// stations, and one warning after the read naming the stations whose file could not be read (their rows
// stay blank).
#include "platform/ui/app.h"

#include <functional>
#include <string>
#include <vector>

namespace netnorms {

class Netnorms;

// Reads "\normal_vovezo\<folder>\area<fuken_code>\nml_rkn_<prefix><station>.csv" for stations 1..count of
// yoso_chiten_list, setting chiten_title to each; `keep(lines, j, station)` for each file read. Returns the
// display texts of the stations whose file could not be read, added to `missing` once each.
// With area_from_station the area folder comes from the station number's first two digits instead.
void read_area_files(
    Netnorms& p, const char* folder, const char* prefix,
    const std::function<void(const std::vector<std::string>&, int, const std::string&)>& keep,
    std::vector<std::string>& missing, bool area_from_station = false);
void warn_missing_stations(platform::ui::App& app, const std::vector<std::string>& missing);

} // namespace netnorms
