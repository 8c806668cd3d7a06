// Any bytes as a snow-depth season file: the month flags, the table of an area and month taken from the first
// bytes, its next-day values and differences, without a crash or a read outside a line or the tables; the
// station count stays within the table.
#include "apps/depthview/season_file.h"
#include "shared/network/files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const int area = 11 + data[0] % 84;
    const int month = depthview::kSlotMonth[1 + data[1] % 8];
    const int autumn = 1976 + data[2] % 60;
    auto lines = shared::network::split_lines(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
    depthview::MonthFlags f = depthview::read_month_flags(lines, autumn + 1);
    (void)f.any(area);
    const int days = depthview::month_days(month, autumn);
    depthview::MonthTable t = depthview::read_month(lines, area, depthview::year_of_month(month, autumn), month, days);
    if (t.count < 0 || t.count > depthview::kMaxColumns)
        __builtin_trap();
    depthview::read_next_day(lines, t.snow, t.count, area, month, autumn);
    depthview::Table sa = depthview::differences(t.snow, t.count, days);
    for (int s = 1; s <= t.count; ++s)
        (void)depthview::sum_text(sa[s][35]);
    return 0;
}
