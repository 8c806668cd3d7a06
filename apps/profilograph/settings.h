#pragma once
// The display settings kept in EnvTable.txt beside the program, the last date shown kept in lastdate.txt, and
// the station index stn_idx of each year-month folder.
#include "platform/files/error.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace profilograph {

inline constexpr const char* kEnvTableFile = "EnvTable.txt";
inline constexpr const char* kLastDateFile = "lastdate.txt";
inline constexpr int kMaxStations = 50;
inline constexpr std::int16_t kDefaultRefVector = 20;

struct DisplaySettings {
    std::int16_t DataKind = 1;     // 1 no qc and no bm file, 2 qc only, 3 bm only, 4 both
    std::int16_t ComputerKind = 1; // 1 this computer, 2 a network computer
    std::string DataFolder;
    std::int16_t Period = 1;        // 1 one day, 2 six hours
    std::int16_t FillElement = 1;   // 0 none .. 9
    std::int16_t FillMode = 0;      // 0 tile, 1 contour
    std::int16_t WindMark = 1;      // 1 vectors, 2 barbs, 3 none
    std::int16_t WindComponent = 1; // 1 horizontal, 2..5 one component
    std::int16_t RefVector = kDefaultRefVector;
    std::int16_t BadDataShow = 1; // 1 not shown, 2 shown
    std::int16_t ColourMode = 1;  // 1 colour, 2 monochrome
    std::int16_t TimeAxis = 1;    // 1 left to right, 2 reversed
    std::int16_t HeightUnit = 1;  // 1 km, 2 ft
    std::int16_t LegendPos = 1;   // 1 right, 2 left
};

// Reads EnvTable.txt over the values of s (the defaults): a missing file keeps them, a failure keeps what was
// read so far. A reference vector of 0 or less becomes the default, as the vectors are scaled by it.
void read_env_table(const std::string& path, DisplaySettings& s);
// The file's text (UTF-8, CR LF): each setting after its comment line.
std::string env_table_text(const DisplaySettings& s);
platform::files::FileError write_env_table(const std::string& path, const DisplaySettings& s);

// The numbers of lastdate.txt in their order (year, month, day, hour, station position), as many as could be
// read: the restore stops where they end.
std::vector<int> read_last_date(const std::string& path);
std::string last_date_text(int year, int month, int day, int hour, int station);
platform::files::FileError write_last_date(const std::string& path, int year, int month, int day, int hour,
                                           int station);

struct StationIndex {
    std::int16_t StnCount = 0;
    std::array<std::int16_t, kMaxStations + 1> StnPrefix{}, StnNo{}, StnLat{}, StnLon{}, StnAlt{};
    std::array<std::string, kMaxStations + 1> StnNote, StnName;
};

// The index file of a year and month under the data folder.
std::string station_index_path(const std::string& folder, int year, int month);

enum class IndexRead {
    ok,
    too_many,   // a 51st station: the first 50 are kept
    unreadable, // a line that is no station or a file that cannot be read: no index is in force
};
IndexRead read_station_index(const std::string& path, StationIndex& index);

} // namespace profilograph
