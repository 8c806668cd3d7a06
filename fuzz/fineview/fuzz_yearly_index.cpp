// Any bytes as a yearly station index: every line read, within the limit, without a crash.
#include "apps/fineview/day_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto v = fineview::parse_yearly_index(std::string_view(reinterpret_cast<const char*>(data), size), 50);
    if (v.size() > 50)
        __builtin_trap();
    return 0;
}
