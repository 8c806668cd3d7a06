// Any bytes as the station index beside the program: every line read, within the limit, without a crash;
// numbers and names stay paired.
#include "apps/depthview/season_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto m = depthview::parse_master_index(std::string_view(reinterpret_cast<const char*>(data), size), 20);
    if (m.number.size() > 20 || m.number.size() != m.name.size())
        __builtin_trap();
    return 0;
}
