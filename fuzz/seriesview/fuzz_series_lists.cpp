// Any bytes as the station list and as the element list: the records stay within their limits and each has
// its fields.
#include "apps/seriesview/index_files.h"
#include "fuzz/keep.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::Keep keep;
    for (auto [fields, limit] : {std::pair{2, std::size_t{180}}, {5, std::size_t{46}}}) {
        auto list = seriesview::parse_list(text, fields, limit);
        if (list.records.size() > limit)
            __builtin_trap();
        for (const auto& r : list.records) {
            if (r.size() != static_cast<std::size_t>(fields))
                __builtin_trap();
            keep(r[0].size());
        }
    }
    return keep.done();
}
