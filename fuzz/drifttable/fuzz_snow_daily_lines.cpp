// Any bytes as lines of the daily file (kind "35"): every line stored into the station's table and every value text made,
// without a crash.
#include "apps/drifttable/snow_tables.h"
#include "apps/drifttable/submonthly/daily_tables.h"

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
    static drifttable::NichiTable& t = *new drifttable::NichiTable();
    drifttable::clear_nichi_table(t);
    drifttable::keep_daily_lines(lines, "12002", t);
    std::size_t n = 0;
    for (const auto& a : t)
        for (const auto& b : a)
            for (std::int32_t v : b)
                n += drifttable::station_value_text(1, v).size();
    return n == 1 ? 0 : 0;
}
