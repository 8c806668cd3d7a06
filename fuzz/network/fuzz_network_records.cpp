// Any bytes as a station-month file of the network: cut into lines and every line given to the hourly, daily
// and 10-day/monthly parsers, without a crash or a read outside a line.
#include "shared/network/files.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace net = shared::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    long sum = 0;
    for (const std::string& line : net::split_lines(bytes)) {
        net::NetworkHourRecord h = net::hour_record_make(line);
        net::NetworkDayRecord d = net::day_record_make(line);
        net::Network10dmRecord j = net::juntsuki_record_make(line);
        sum += h.day + h.hour + h.precipitation + d.precipitation_total + j.period + j.day_counts[38];
        sum += static_cast<long>(net::remark_append(line, h.precipitation_flag, "d").size());
        sum += static_cast<long>(net::nichiji_henkan(j.wind_speed_max_time, "ddhhn").size());
        sum += net::head_matches(line, "44132", "200601");
    }
    return sum == 42 ? 0 : 0;
}
