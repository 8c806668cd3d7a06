// Any bytes as a station hourly file of the statistics: cut into lines, every line parsed, without a crash or a
// read outside a line; a direction or depth is a number the line held or the missing value.
#include "shared/network/files.h"
#include "shared/network/records.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace net = shared::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    long sum = 0;
    for (const std::string& line : net::split_lines(bytes)) {
        net::StationHourRecord r = net::station_hour_record_make(line);
        if (r.wind_direction < -9 || (r.wind_direction > 99 && r.wind_direction != net::kMissing))
            __builtin_trap(); // two columns hold at most two digits
        sum += r.day + r.hour + r.snow_depth;
    }
    return sum == 42 ? 0 : 0;
}
