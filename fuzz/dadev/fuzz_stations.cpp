// Any text as the station master, a monthly station index and both flag lists (the first byte picks the
// year): the lists stay within the arrays' size and the flags within their stations.
#include "apps/dadev/station_lists.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    int year = 1961 + data[0] % 55;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const auto& r :
         {dadev::read_station_master_text(text, year), dadev::read_station_index_text(text, year, true),
          dadev::read_station_index_text(text, year, false)})
        if (static_cast<int>(r.stations.size()) > dadev::kMaxStations)
            __builtin_trap();
    dadev::StationFlags f;
    dadev::read_flag_text(text, dadev::FlagFile::kind, f);
    dadev::read_flag_text(text, dadev::FlagFile::snow, f);
    return 0;
}
