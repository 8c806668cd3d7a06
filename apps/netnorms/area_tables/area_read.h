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

// The display texts of the stations whose file could not be read (their rows stay blank), and of those whose
// file was read though its text is damaged (their rows show what its lines gave), each once.
struct AreaUnread {
    std::vector<std::string> missing;
    std::vector<std::string> damaged;
};

// Reads "\normal_vovezo\<folder>\area<fuken_code>\nml_rkn_<prefix><station>.csv" for stations 1..count of
// yoso_chiten_list, setting chiten_title to each; `keep(lines, j, station)` for each file read. Adds the
// stations whose file could not be read, or was read damaged, to `unread` once each.
// With area_from_station the area folder comes from the station number's first two digits instead.
void read_area_files(
    Netnorms& p, const char* folder, const char* prefix,
    const std::function<void(const std::vector<std::string>&, int, const std::string&)>& keep,
    AreaUnread& unread, bool area_from_station = false);
void warn_missing_stations(platform::ui::App& app, const AreaUnread& unread);

} // namespace netnorms
