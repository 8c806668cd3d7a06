// Any bytes as a rank file: the per-station, national, per-element and all-station readers take its lines
// without a crash or a write outside their tables, the ranking keeps its lists within their places, and every
// stored field turns into the cell texts of every table.
#include "apps/peakbook/cells.h"
#include "apps/peakbook/element_tables/tables.h"
#include "apps/peakbook/national.h"
#include "apps/peakbook/station_window.h"
#include "platform/text/cp932.h"
#include "shared/rank/rank_line.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const int item = data[0] % 64, choice = data[1] % 2 == 0 ? 1 : 10;
    auto lines = shared::rank::split_rank_lines(
        platform::text::cp932_to_utf8(std::string(reinterpret_cast<const char*>(data + 2), size - 2)));
    static peakbook::RankTable& table = *new peakbook::RankTable();
    static peakbook::NationalTable& national = *new peakbook::NationalTable();
    table.clear();
    table.fill(lines, data[1] % 1000);
    std::size_t total = 0;
    for (int m = 1; m <= 13; ++m) {
        const std::string& e0 = table.at(item, m, 0);
        total += peakbook::extremes_period(e0).text.size() + peakbook::rank_period(item, m, e0).size();
        for (int r = 1; r <= 10; ++r) {
            const std::string& f = table.at(item, m, r);
            total += peakbook::extremes_cell(item, f).size() + peakbook::rank_cell(item, f).size() +
                     peakbook::rank_cell3(item, f).size();
        }
    }
    peakbook::read_national(national, lines, item, choice);
    if (national.top10_chiten_count < 0 || national.top10_chiten_count > peakbook::kSlots)
        __builtin_trap();
    const int places = peakbook::national_places(choice, item);
    for (int period_kind : {1, 3}) {
        const auto order = peakbook::national_order(period_kind, item);
        for (int m = 1; m <= 13; ++m) {
            auto list = peakbook::rank_month(national, m, places, order);
            for (int p = 1; p <= places; ++p)
                total += peakbook::national_cell(item, list[static_cast<std::size_t>(p)], "x").size() +
                         peakbook::national_cell3(item, list[static_cast<std::size_t>(p)], "x").size();
        }
    }
    static peakbook::ElementTable& element = *new peakbook::ElementTable();
    static peakbook::AllStationTable& all = *new peakbook::AllStationTable();
    element.yoso_chiten_count = 0;
    element.full = false;
    // The all-station reader writes no row past its count: a table the last input left empty stays so, and
    // the clearing of every cell, most of an input's cost, is spared.
    if (all.yosobetu_chiten_count > 0 || all.full)
        all.clear();
    int last = 0;
    peakbook::element_lines(element, lines, item, last);
    peakbook::element_lines(element, lines, item, last); // a second file of the same station joins its row
    last = 0;
    peakbook::all_station_lines(all, lines, choice == 10, last);
    if (element.yoso_chiten_count > peakbook::kTableStations ||
        all.yosobetu_chiten_count > peakbook::kTableStations)
        __builtin_trap();
    for (int s = 1; s <= element.yoso_chiten_count; ++s)
        for (int m = 1; m <= 13; ++m) {
            total += peakbook::heading_of(element.at(s, m, 0)).period.size();
            for (int r = 1; r <= 10; ++r)
                total += peakbook::element_cell3(item, element.at(s, m, r)).size() +
                         peakbook::month_rank_cell3(item, element.at(s, m, r)).size();
        }
    for (int s = 1; s <= all.yosobetu_chiten_count; ++s)
        for (int i = 0; i <= 35; ++i)
            for (int m = 1; m <= 13; ++m)
                total += peakbook::all_station_cell(i, all.at(s, i, m)).size() +
                         peakbook::all_station_cell3(i + 51, all.at(s, i, m), 1 + m % 2).size();
    return total > 1000000000 ? 1 : 0;
}
