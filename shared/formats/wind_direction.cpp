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

} // namespace shared
