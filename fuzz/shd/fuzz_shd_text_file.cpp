// Any bytes as a daily text file: the reader measures the first line, cuts records and reads every field of
// every line at the short-line and the long-line columns without reading outside the bytes it holds.
#include "fuzz/keep.h"
#include "shared/shd/shd_text_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace shd = shared::shd;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    shd::TextFile f = shd::TextFile::from_bytes(std::string(reinterpret_cast<const char*>(data), size));
    if (!f.ok() && f.record_count() != 0)
        __builtin_trap();
    fuzz::Keep keep;
    for (std::size_t i = 0; i <= f.record_count(); ++i) {
        shd::DayLine l = f.line(i);
        if (l.bytes().size() > f.record_length())
            __builtin_trap();
        keep(l.station());
        keep(l.month());
        keep(l.day());
        keep(l.days_in_month());
        for (int b = 0; b <= shd::kObsBlocks + 1; ++b)
            for (int item = 0; item <= shd::kObsItems + 1; ++item)
                keep(shd::split(l.block(b).item(item)).code);
        for (int shift : {0, shd::kLongLineShift})
            for (int n = 0; n <= shd::kDailyItems + 1; ++n) {
                keep(shd::split(l.daily_item(n, shift)).value % 7);
                auto g = l.summary_group(n % 10, shift);
                keep(g.connective);
                keep(g.word);
            }
    }
    if (size >= 24) {
        shd::DayLine first(std::string_view(reinterpret_cast<const char*>(data), size));
        keep(f.find_day(first.station(), first.month(), first.day()).has_value());
    }
    return keep.done();
}
