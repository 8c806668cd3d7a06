// The normals line reader and the surface station index reader on arbitrary bytes, decoded from code page 932
// as the programs decode them: every field and cell of every line, every station's list entry and position,
// normview's all-station stores keyed by the station number's last three digits, and netnorms' one-station
// table of both element sets.
#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/station_monthly/station_table.h"
#include "apps/netnorms/submonthly/daily_table.h"
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/submonthly/ten_day_table.h"
#include "apps/normview/all_station/monthly_window.h"
#include "apps/normview/all_station/season_table_window.h"
#include "platform/text/cp932.h"
#include "platform/text/statements.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nr = shared::normals;
    std::string text = platform::text::cp932_to_utf8(std::string(reinterpret_cast<const char*>(data), size));
    platform::text::InputReader in(text);
    std::vector<std::string> lines;
    while (!in.eof()) {
        auto line = in.line_input();
        if (!line)
            break;
        lines.push_back(*line);
        for (int cells : {1, 12, 13, 36, 73}) {
            nr::NormalsRecord r = nr::parse_normals_line(*line, cells);
            std::int32_t v = 0;
            for (const auto& c : r.cells)
                (void)nr::cell_value(c, v);
            (void)r.columns(41, 10);
        }
        nr::NormalsRecord daily = nr::parse_daily_normals_line(*line);
        if (daily.cells.size() != static_cast<std::size_t>(nr::kDailyCells))
            __builtin_trap();
    }
    // The all-station readers keep a record only under a key of 401..991, whatever the line holds.
    static normview::KeyedStore<normview::MonthlySlots> monthly;
    static normview::KeyedStore<normview::SeasonCells> seasons;
    normview::keep_all_monthly_lines(lines, "11", 500, 13, 1, true, monthly);
    normview::keep_all_monthly_lines(lines, "10", 500, 12, 14, false, monthly);
    normview::keep_season_lines(lines, false, seasons);
    normview::keep_season_lines(lines, true, seasons);
    static netnorms::NormalsTable table;
    for (bool snow : {false, true}) {
        netnorms::keep_station_lines(lines, "21", "11001", snow, 13, 1, true, table);
        netnorms::keep_station_lines(lines, "20", "11001", snow, 12, 14, false, table);
        for (int p = 1; p <= 25; ++p)
            (void)netnorms::grid_value_text(table[1][static_cast<std::size_t>(p)], 1, snow ? 9 : 4);
    }
    static netnorms::JunData jun;
    (void)netnorms::keep_jun_lines(lines, "11001", false, jun);
    (void)netnorms::keep_jun_lines(lines, "11001", true, jun);
    static netnorms::HanjunData hanjun;
    (void)netnorms::keep_hanjun_lines(lines, "11001", hanjun);
    static netnorms::AreaRow area;
    netnorms::keep_area_lines(lines, "21", "11001", 500, 13, 1, true, area);
    netnorms::keep_area_lines(lines, "20", "11001", 500, 12, 14, false, area);
    static netnorms::DayData days;
    (void)netnorms::keep_day_lines(lines, "11001", false, days);
    (void)netnorms::keep_day_lines(lines, "11001", true, days);
    auto index = nr::parse_surface_station_index(text);
    if (index.stations.size() > static_cast<std::size_t>(nr::kMaxSurfaceStations))
        __builtin_trap();
    for (const auto& s : index.stations) {
        (void)nr::station_list_entry(s);
        (void)nr::station_position(s);
    }
    return 0;
}
