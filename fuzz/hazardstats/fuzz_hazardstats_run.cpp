// Any bytes as a search table and a record file of a run: the first byte splits them. Counting of both kinds
// and the damage summing go through without a crash or a cell outside the counts.
#include "apps/hazardstats/tally.h"
#include "shared/hazard/event_record.h"
#include "shared/hazard/search_table.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static auto counts = std::make_unique<hazardstats::HazardCounts>();
    const std::size_t split = std::min<std::size_t>(size - 1, static_cast<std::size_t>(data[0]) * 48);
    std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    auto entries = shared::hazard::parse_search_table(bytes.substr(0, split));
    hazardstats::count_entries(entries, 1, 1971, 2050, *counts);
    hazardstats::count_entries(entries, 2, 1990, 2000, *counts);
    auto record = shared::hazard::parse_event_record(bytes.substr(split));
    hazardstats::add_damage(record, 44, *counts);
    (void)counts->sum(44, 10, 1971, 2050, 1, 12);
    counts->clear_area(44);
    return 0;
}
