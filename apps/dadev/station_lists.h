#pragma once
// The four files that tell the stations of a year: the station master (surface\smaster.index, years before
// 1990), the monthly station index (surface\genbo\yyyy\idsyyyymm.csv, years from 1990), and the station kind
// and snow station lists beside the program (tokushu.dat, sekisetu.dat).
#include "apps/dadev/module.h"

#include <optional>
#include <string>
#include <string_view>

namespace dadev {

struct StationRead {
    StationList stations;
    bool capped = false;  // more stations than the arrays hold: the list stops at kMaxStations
    bool missing = false; // the file could not be read
};

// One station master line (decoded), or nothing when the line is not valid on date d (yyyymmdd).
std::optional<Station> master_station(std::string_view line, long date);
StationRead read_station_master_text(std::string_view utf8, int year);
StationRead read_station_master(const std::string& windows_path, int year);

// The monthly index: two header records of nine items, then one record per station up to station 991.
// `first_reading` gives a station with no name its second name; `year` decides whether 818 is read on a
// later month's reading (before 2002 it is not).
StationRead read_station_index_text(std::string utf8, int year, bool first_reading);
StationRead read_station_index(const std::string& windows_path, int year, bool first_reading);
std::string station_index_path(std::string_view data_path, int year, int month);

enum class FlagFile { kind, snow };
// Reads a flag list into the flags (the lists' defaults first: kind 0, snow -1, for 401 to 991); records of
// stations outside 401 to 999 are passed over. False when the file cannot be read (the defaults stay).
bool read_flag_text(std::string utf8, FlagFile which, StationFlags& flags);
bool read_flag_file(const std::string& windows_path, FlagFile which, StationFlags& flags);

// The message of a station list cut at the arrays' size.
std::string capped_message();

} // namespace dadev
