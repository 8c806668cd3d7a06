// Any bytes as lines of the radiosonde files (kinds "41" and "45"): every line stored into the monthly and
// the daily tables and every value text made, without a crash.
#include "apps/aloftnorms/sonde_tables.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static aloftnorms::MonthlyTables& m = *new aloftnorms::MonthlyTables();
    static aloftnorms::DailyTables& d = *new aloftnorms::DailyTables();
    m.clear();
    d.clear();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        std::string line = platform::text::cp932_to_utf8(rest.substr(0, nl));
        aloftnorms::store_monthly_line(line, line.size() >= 8 ? line.substr(3, 5) : "47646", m);
        aloftnorms::store_daily_line(line, line.size() >= 8 ? line.substr(3, 5) : "47646", d);
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    std::size_t n = 0;
    for (int e = 1; e <= 8; ++e)
        n += aloftnorms::sonde_value_text(e, m.tuki_table[1][1][static_cast<std::size_t>(e)][18]).size();
    n += aloftnorms::daily_value_text(d.day_table[1][1][1][18]).size();
    return n == 1 ? 0 : 0;
}
