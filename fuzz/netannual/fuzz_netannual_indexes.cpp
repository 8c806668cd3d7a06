// Any bytes as either station index (the network's rknmaster.index and the commissioned snow stations' list):
// every line read within the limits, and the station lines of an area built from them, within the list's cap.
#include "apps/netannual/stations.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const int area = 11 + data[0] % 84;
    const int kind = data[1] % 3;
    const int year = data[2] % 2 ? 0 : 1976 + data[2] % 40;
    std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    netannual::MasterRead m = netannual::parse_master_index(bytes);
    netannual::RuinenRead r = netannual::parse_ruinen_index(bytes);
    if (m.records.size() > netannual::kMasterLimit || r.records.size() > netannual::kRuinenLimit)
        __builtin_trap();
    (void)netannual::area_offered(area, kind, year, m.records, r.records);
    netannual::StationLines l = netannual::station_lines(area, kind, year, m.records, r.records);
    if (l.lines.size() > static_cast<std::size_t>(netannual::kListLimit))
        __builtin_trap();
    return 0;
}
