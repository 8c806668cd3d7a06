#include "shared/formats/wind_direction.h"

namespace shared {

void fill_wind_direction_name(WindDirectionNames& names) {
    const char* const texts[18] = {"  -", "NNE", " NE", "ENE", "  E", "ESE", " SE", "SSE", "  S",
                                   "SSW", " SW", "WSW", "  W", "WNW", " NW", "NNW", "  N", "  X"};
    for (std::size_t i = 0; i < 18; ++i)
        names[i] = texts[i];
    names[18].clear();
}

const std::string& direction_text(const WindDirectionNames& names, int code) {
    if (code < 0 || code > 18)
        code = kDirectionMissing;
    return names[static_cast<std::size_t>(code)];
}

const KazamukiTable& kazamuki_table() {
    static const KazamukiTable table = {"  -", "NNE", " NE", "ENE", "  E", "ESE", " SE", "SSE",
                                        "  S", "SSW", " SW", "WSW", "  W", "WNW", " NW", "NNW",
                                        "  N", "N-E", "E-S", "S-W", "W-N", "  X", "VER"};
    return table;
}

std::string kazamuki_text(int direction) {
    if (direction == kDirectionVarying)
        direction = 22;
    if (direction < 0 || direction > 22)
        return {};
    return kazamuki_table()[static_cast<std::size_t>(direction)];
}

} // namespace shared
