// Any bytes as a cold-season snow file: the station named by the first five bytes searched, and the group's
// values shown by the three windows' own rules (the one-year table's texts, the series table's and the area
// table's cells), without a crash or a read past the end; a group found holds only records of that station.
#include "apps/netannual/season.h"
#include "apps/netannual/series_area_tables/area_cells.h"
#include "apps/netannual/series_area_tables/series_cells.h"
#include "platform/text/val.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    std::string station(reinterpret_cast<const char*>(data), 5);
    std::string_view file(reinterpret_cast<const char*>(data + 5), size - 5);
    auto g = netannual::find_season_group(file, station);
    if (!g)
        return 0;
    netannual::SeasonValues series = netannual::empty_season_values();
    netannual::AreaSeason area = netannual::empty_area_season();
    for (std::size_t i = 1; i <= 3; ++i) {
        if (!g->raw[i])
            continue;
        if (g->raw[i]->station != station)
            __builtin_trap();
        const int type = platform::text::val_integer<int>(g->raw[i]->type);
        if (type < 1 || type > 3)
            continue;
        for (std::size_t m = 1; m <= 9; ++m) {
            series[static_cast<std::size_t>(type)][m] = platform::text::val_integer<long>(g->raw[i]->values[m]);
            area[static_cast<std::size_t>(type)][m] = platform::text::val_integer<long>(g->raw[i]->values[m]);
        }
    }
    netannual::SeasonTexts t = netannual::season_texts(*g);
    (void)t;
    for (int yoso : {1, 3})
        for (int m = 1; m <= 9; ++m)
            for (bool dates : {false, true}) {
                (void)netannual::series_snow_cell(series, yoso, m, dates);
                (void)netannual::area_snow_cell(area, yoso, m, dates);
            }
    return 0;
}
