// Any bytes as lines of a station's monthly and 3-month files: every line stored into the station table and
// the area row, and every value text made, without a crash.
#include "apps/drifttable/snow_tables.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        lines.push_back(platform::text::cp932_to_utf8(rest.substr(0, nl)));
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    drifttable::StationTable t;
    drifttable::clear_station_table(t);
    drifttable::AreaRow row{};
    std::size_t n = 0;
    for (bool three_month : {false, true}) {
        drifttable::keep_station_lines(lines, "12002", three_month, t);
        drifttable::keep_area_lines(lines, "12002", 6200, three_month, row);
        drifttable::keep_area_lines(lines, "12002", 5100, three_month, row);
    }
    for (int s = 1; s <= 15; ++s)
        for (int p = 1; p <= 28; ++p)
            n += drifttable::station_value_text(s, t[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]).size();
    for (int p = 1; p <= 28; ++p)
        n += drifttable::area_value_text(5100, row[static_cast<std::size_t>(p)]).size();
    n += drifttable::period_text(row[26], row[27], row[28]).size() + drifttable::area_years_text(row[26]).size();
    return n == 1 ? 0 : 0;
}
