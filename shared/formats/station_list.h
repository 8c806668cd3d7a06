#pragma once
// The surface station list allst.csv that the surface viewers keep beside themselves: five comma-separated
// items a record (station number, two texts, the display name, a small integer).
#include <optional>
#include <string>
#include <vector>

namespace shared {

struct StationListRecord {
    long number = 0;   // 47401, or 89532
    std::string text2; // reading of the name
    std::string text3; // prefecture or sub-prefecture
    std::string name;  // shown in titles
    int code = 0;      // area order of the list
};

struct StationList {
    std::vector<StationListRecord> records; // at most the limit given to the reader
    int records_in_file = 0;                // every record the file holds, also those beyond the limit
};

// Empty optional when the file cannot be opened. Items are read as the free-format input statement reads
// them: separated by commas or line ends, a text may be quoted, numbers are read tolerantly.
std::optional<StationList> read_station_list(const std::string& windows_path, int limit = 200);

// The items of a text as the free-format input statement splits them (comma or line end between items; a
// quoted item keeps its commas; blanks around an unquoted item dropped).
std::vector<std::string> input_items(std::string_view text);

// The name of a station in a list, or the empty text.
std::string station_name(const StationList& list, long number);

} // namespace shared
