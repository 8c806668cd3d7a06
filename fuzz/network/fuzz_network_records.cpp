// Any bytes as a station-month file of the network: cut into lines and every line given to the hourly, daily
// and 10-day/monthly parsers, without a crash or a read outside a line.
#include "fuzz/keep.h"
#include "shared/network/files.h"
#include "shared/network/marks.h"
#include "shared/network/records.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace net = shared::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Keep keep;
    for (const std::string& line : net::split_lines(bytes)) {
        net::NetworkHourRecord h = net::hour_record_make(line);
        net::NetworkDayRecord d = net::day_record_make(line);
        net::Network10dmRecord j = net::juntsuki_record_make(line);
        keep(h.day);
        keep(h.hour);
        keep(h.precipitation);
        keep(d.precipitation_total);
        keep(j.period);
        keep(j.day_counts[38]);
        keep(net::remark_append(line, h.precipitation_flag, "d").size());
        keep(net::nichiji_henkan(j.wind_speed_max_time, "ddhhn").size());
        keep(net::head_matches(line, "44132", "200601"));
    }
    return keep.done();
}
