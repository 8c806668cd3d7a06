// Any bytes as peakbook's station index: the reader keeps at most its 162 stations, stops after 47991 and
// says whether a record was cut short, without a crash.
#include "platform/text/cp932.h"
#include "shared/normals/surface_station_index.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = platform::text::cp932_to_utf8(std::string(reinterpret_cast<const char*>(data), size));
    auto index = shared::normals::parse_surface_station_index(text, {162, 47991});
    if (index.stations.size() > 162 || index.records_over_limit < 0)
        __builtin_trap();
    return 0;
}
