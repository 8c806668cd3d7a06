#pragma once
// upperair_station_index.csv: two header lines, then one upper-air station a line in fixed columns. The
// program keeps two texts a station: the title (number, kanji and romaji names) and the position.
#include <string>
#include <string_view>
#include <vector>

namespace aloftnorms {

inline constexpr int kMaxIndexRecords = 21;

struct UpperAirStation {
    int number = 0;
    std::string kanji, romaji;
    std::string lat_deg, lat_min, lon_deg, lon_min;
    double elevation = 0;
};

// "47401 稚内(Wakkanai)"
std::string station_title(const UpperAirStation& s);
// "北緯45度25分　東経141度41分　標高2.8ｍ"
std::string station_position(const UpperAirStation& s);
// The elevation in the shortest general form: 36, 2.8, -1.5.
std::string elevation_text(double v);

struct UpperAirStationIndex {
    std::vector<UpperAirStation> stations; // at most kMaxIndexRecords, in file order
    int over_limit = 0;                    // records past the limit, left out
    std::string fault;                     // the message of the first faulty record; empty when none
    bool unreadable = false;               // the file could not be opened or read
};

UpperAirStation parse_upper_air_station(const std::vector<std::string>& fields);
UpperAirStationIndex parse_upper_air_index(std::string_view utf8_text);
UpperAirStationIndex read_upper_air_index(std::string_view windows_path);

} // namespace aloftnorms
