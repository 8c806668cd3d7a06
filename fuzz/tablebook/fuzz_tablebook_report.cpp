// Any bytes as an annual-report table file: every reader keeps to its arrays and ends, whatever the lines'
// lengths, keys and line numbers.
#include "apps/tablebook/further_tables/annual_report.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fu = tablebook::further;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fu::ReportFile f = fu::parse_report(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t sum = 0;
    for (const auto& l : f.lines)
        if (l.empty())
            __builtin_trap();
    auto b = fu::read_tbl11_blocks(f);
    if (b.tbl11_count > fu::kMaxBlocks || b.tbl12_count > fu::kMaxBlocks)
        __builtin_trap();
    sum += b.tbl11_line.size() + b.tbl12_line.size();
    for (int m = 0; m <= 14; ++m)
        sum += fu::read_tbl11_month(f, m).tbl11_line.size();
    for (int s : {0, 401, 662, 999})
        sum += fu::read_tbl20(f, s)[1].size();
    for (int t : {30, 40})
        sum += fu::read_station_table(f, t, {0, 401, 412, 662, 936, 991, 0})[1][1].size();
    for (int t : {50, 60, 71, 72})
        if (fu::read_table_lines(f, t).lines.size() > static_cast<std::size_t>(fu::kMaxBlocks))
            __builtin_trap();
    return sum == 42 ? 0 : 0;
}
