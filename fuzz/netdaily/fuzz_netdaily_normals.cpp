// Any bytes as the network normals file beside the program: read for an area and month, snow or not, without a
// crash or a write outside the table.
#include "apps/netdaily/selection/normals_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    netdaily::NormalsTable table = netdaily::empty_normals_table();
    long sum = 0;
    for (bool snow : {false, true}) {
        netdaily::kijunchi_read(bytes, 44, 1, snow, table, [&](int n) { sum += n; });
        netdaily::kijunchi_read(bytes, 11, 12, snow, table);
    }
    return sum == 42 ? 0 : 0;
}
