// Any bytes as a cold-season snow file: the station named by the first five bytes searched and its texts
// made, without a crash or a read past the end; a group found holds only records of that station.
#include "apps/netannual/season.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    std::string station(reinterpret_cast<const char*>(data), 5);
    std::string_view file(reinterpret_cast<const char*>(data + 5), size - 5);
    if (auto g = netannual::find_season_group(file, station)) {
        for (std::size_t i = 1; i <= 3; ++i)
            if (g->raw[i] && g->raw[i]->station != station)
                __builtin_trap();
        netannual::SeasonTexts t = netannual::season_texts(*g);
        (void)t;
    }
    return 0;
}
