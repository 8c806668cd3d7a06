// Any bytes as a month's network station index: parsed with a small limit and the default one, every entry's
// kind looked up, without a crash.
#include "fuzz/keep.h"
#include "shared/network/station_index.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace net = shared::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    net::StationIndex small = net::parse_station_index(bytes, 3);
    if (small.entries.size() > 3)
        __builtin_trap();
    net::StationIndex all = net::parse_station_index(bytes);
    fuzz::Keep keep;
    for (const net::IndexEntry& e : all.entries) {
        keep(e.chiten_no);
        keep(e.kind);
        keep(net::kind_mark(e.kind).size());
        keep(net::kind_passes(e.kind, true));
    }
    return keep.done();
}
