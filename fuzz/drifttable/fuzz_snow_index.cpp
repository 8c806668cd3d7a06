// Any bytes as the snow station index: the records taken by their columns and their texts made, without a
// crash; never more stations than the menu holds.
#include "apps/drifttable/snow_tables.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    drifttable::SnowIndex idx = drifttable::parse_snow_index(platform::text::cp932_to_utf8(bytes));
    if (idx.stations.size() > static_cast<std::size_t>(drifttable::kMaxIndexStations))
        std::abort();
    std::size_t n = 0;
    for (const auto& s : idx.stations)
        n += drifttable::station_entry(s).size() + drifttable::station_position(s).size();
    return n == 1 ? 0 : 0;
}
