// Any bytes as a 10-day and monthly statistics file: decoded from code page 932, cut into lines, every key
// and every element case read, and the lookup of every month and period, without a crash or a read outside a
// line.
#include "fuzz/keep.h"
#include "shared/s10dm/s10dm_record.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace s10 = shared::s10dm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    s10::File f = s10::File::from_bytes(std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::Keep keep;
    for (const s10::Record& r : f.lines()) {
        keep(r.station_index());
        keep(r.year());
        keep(r.month());
        keep(r.period());
        for (int c = 0; c <= 70; ++c) {
            std::int32_t value = 0, code = 0;
            if (r.element(c, value, code) != s10::case_columns(c).has_value())
                __builtin_trap();
            keep(value);
            keep(code);
        }
        keep(r.cell(-3, 2));
        keep(r.cell(400, 100000));
        keep(r.cell(5, 4));
    }
    for (int m = 0; m <= 13; ++m)
        for (int p = 0; p <= 5; ++p)
            if (const s10::Record* r = f.find(m, p); r && (r->month() != m || r->period() != p))
                __builtin_trap();
    return keep.done();
}
