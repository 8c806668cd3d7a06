// Any bytes as an annual statistics file, a 10-day/monthly statistics file and a station name list: every
// reader keeps to its slots and its table, without a crash or a read outside a line.
#include "apps/tablebook/sa_record.h"
#include "apps/tablebook/station_files.h"
#include "shared/s10dm/s10dm_data.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace s10 = shared::s10dm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    long sum = 0;

    tablebook::SaData sa = tablebook::sa_read(bytes);
    sum += sa.station_index + sa.year;
    for (const auto& c : sa.cells)
        sum += c.raw + c.rc;

    auto r = s10::s10dm_read(s10::File::from_bytes(bytes));
    if (r.skipped < 0)
        __builtin_trap();
    for (int e = 0; e < s10::kElementCount; ++e)
        for (int m = 1; m <= 12; ++m)
            for (int p = 1; p <= 4; ++p)
                sum += r.data.at(static_cast<s10::Element>(e), m, p).raw;

    int ignored = 0;
    tablebook::StationNames names = tablebook::parse_station_names(bytes, &ignored);
    for (int i = tablebook::kFirstIndex; i <= tablebook::kLastIndex; ++i)
        if (names.name(i).empty())
            __builtin_trap();
    if (ignored < 0 || names.name(0).empty())
        __builtin_trap();
    return sum == 42 ? 0 : 0;
}
