// Any bytes as the upper-air station index: the records taken by their columns and their texts made, without
// a crash; never more records than the arrays hold.
#include "apps/aloftnorms/station_index.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    aloftnorms::UpperAirStationIndex idx =
        aloftnorms::parse_upper_air_index(platform::text::cp932_to_utf8(bytes));
    if (idx.stations.size() > static_cast<std::size_t>(aloftnorms::kMaxIndexRecords))
        std::abort();
    std::size_t n = 0;
    for (const auto& s : idx.stations)
        n += aloftnorms::station_title(s).size() + aloftnorms::station_position(s).size();
    return n == 1 ? 0 : 0;
}
