// Any bytes as a month's network station index: parsed with a small limit and the default one, every entry's
// kind looked up, and the normals viewer's checks, list item and position text built, without a crash.
#include "apps/netnorms/menu/menu_tables.h"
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
        keep(netnorms::record_fault(e).size());
        if (auto k = netnorms::station_kind(e.flags)) {
            const std::string item = netnorms::station_item(e, *k);
            keep(item.size());
            keep(netnorms::kind_of_item(item).value_or(0));
        }
        keep(netnorms::station_position(e).size());
    }
    return keep.done();
}
