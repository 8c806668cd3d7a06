// Any bytes as lines of the rocket file (kind "51"): every line stored into both divisions and every value
// text made, without a crash.
#include "apps/aloftnorms/rocket_tables.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static aloftnorms::RocketTables& t = *new aloftnorms::RocketTables();
    t.clear_values();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::size_t n = 0;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string line = platform::text::cp932_to_utf8(rest.substr(0, nl));
        aloftnorms::store_rocket_line(line, "47513", t);
        aloftnorms::RocketLine r = aloftnorms::parse_rocket_line(line);
        for (int m = 1; m <= 13; ++m)
            n += aloftnorms::rocket_value_text(1, 1, r.values[static_cast<std::size_t>(m)]).size();
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    return n == 1 ? 0 : 0;
}
