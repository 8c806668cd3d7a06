// Any bytes as the hour files of a month, the first bytes choosing the station's number, the day and the
// report time: the reports of the day and every text of each, without a crash, a read outside a line or more
// than four reports.
#include "apps/world/daily_logic.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace world;
    if (size < 4)
        return 0;
    const long station = (data[0] << 8 | data[1]) % 100000;
    const int day = 1 + data[2] % 31;
    const int offset = data[3] % 12 == 11 ? kNoReportTime : -18 + 6 * (data[3] % 11);
    const std::string bytes(reinterpret_cast<const char*>(data + 4), size - 4);
    ReportTable t =
        read_reports(station, day, 31, offset, [&](int) { return std::optional<std::string>(bytes); });
    const auto slots = report_slots(t);
    if (slots.size() > 4)
        __builtin_trap();
    std::array<int, 101> wcode{};
    std::array<std::string, 101> wtext{};
    std::array<int, 12> cloud{};
    std::array<std::string, 12> ctext{};
    const CodeTables tables{&wcode, &wtext, {&cloud, &cloud, &cloud}, {&ctext, &ctext, &ctext}};
    for (int s : slots) {
        for (int r = 0; r <= 15; ++r)
            (void)report_text(r, t[static_cast<std::size_t>(s - kFirstSlot)].line, tables);
        (void)report_heading(s, data[3] % 30 - 15);
    }
    (void)report_pressure_heading(t);
    return 0;
}
