#pragma once
// A month's NetworkStationIndex: the stations of the network with their names and observed elements.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shared::network {

struct IndexEntry {
    long chiten_no = 0; // positions 1-5
    std::string name;   // positions 7-14 without their full-width blanks
    int kind = 0;       // 10000 x precipitation + 1000 x wind + 100 x temperature + 10 x sunshine + snow
    std::string long_name;   // positions 7-16 without the blanks around it
    std::string second_name; // positions 18-32 without the blanks around it
    std::string reading;     // positions 18-30 without any blank
    long first_ym = 0;       // year x 100 + month of the record's period: positions 103-106 and 108-109
    long last_ym = 0;        // positions 114-117 and 119-120
    // The fields of the normals index, as they stand: positions 7-14, 34-64, 65-66, 68-71, 73-75, 77-80
    // and 82-85.
    std::string name_field, roman_field;
    std::string latitude_degrees, latitude_minutes, longitude_degrees, longitude_minutes, height;
    // Positions 93, 95, 97, 99 and 101 as they stand (a blank or another character is kept).
    std::string flags;
    bool rain() const { return kind / 10000 == 1; }
};

struct StationIndex {
    std::vector<IndexEntry> entries;
    bool truncated = false; // the file held more data lines than the limit; the first ones were kept
};

// Parses the bytes of an index file (code page 932, two header lines). At most `limit` entries are kept.
StationIndex parse_station_index(std::string_view cp932_bytes, std::size_t limit = 2000);

// Station kinds the lists show, and their marks ("  (４要素)"); empty for a kind never listed.
std::string_view kind_mark(int kind);
// Whether a kind is listed for the element choice: snow depth only with snow, the five others without.
bool kind_passes(int kind, bool snow_mode);

} // namespace shared::network
