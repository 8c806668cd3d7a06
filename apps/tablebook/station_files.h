#pragma once
// The station name list beside the program (chiten.txt) and the readers of the statistics files of the chosen
// stations or of every station of a year.
#include "apps/tablebook/sa_record.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebook {

using shared::s10dm::S10dmData;

inline constexpr int kFirstIndex = 401;
inline constexpr int kLastIndex = 991;
inline constexpr int kAllStations = 160; // the all-station arrays' capacity

// The 30-character names by station index 401..991; "*" (blank-padded) where the list has no record.
struct StationNames {
    StationNames();
    std::array<std::string, kLastIndex - kFirstIndex + 1> names;
    std::array<int, kLastIndex - kFirstIndex + 1> listed{};

    // The name field of an index; an index outside 401..991 has the "*" field too.
    const std::string& name(int index) const;
    bool is_listed(int index) const;
};

// Reads records `401,"稚内"` to the end of the file. A record whose number (rounded) lies outside 401..991 is
// passed over and counted in `ignored`. Empty when the file cannot be read.
std::optional<StationNames> read_station_names(const std::string& windows_path, int* ignored = nullptr);
StationNames parse_station_names(std::string_view cp932, int* ignored = nullptr);

// "surface\annually\" after a final "\", else with one in front.
std::string annual_folder(std::string_view data_path, std::string_view year);
std::string annual_path(std::string_view data_path, std::string_view year, int index);
std::string s10dm_path(std::string_view data_path, std::string_view year, int index);

// What the readers write into the progress window.
struct ReadProgress {
    std::function<void(const std::string& text, int max)> begin;
    std::function<void(int value)> step;
};

struct StationData {
    std::vector<SaData> sa;       // element 0 unused
    std::vector<S10dmData> s10dm; // element 0 unused
    int count = 0;                // stations read
    std::vector<std::string> notes; // what the user is told afterwards (the read went on)
    std::string failure;            // the read ended: nothing is to be shown
};

// The chosen stations (indexes 1..count of sel_no): a missing file leaves its record all-zero.
StationData read_chosen(std::string_view data_path, std::string_view year, const std::vector<int>& sel_no,
                        const ReadProgress& progress = {});

// Every annual file of the year, in ascending order of the names (station 532 is passed over), then each
// station's 10-day/monthly file, named by the station index inside its annual file when that lies within
// 401..991. At most 160 stations: the rest are left out and the notes say so.
StationData read_all(std::string_view data_path, std::string_view year, const ReadProgress& progress = {});

} // namespace tablebook
