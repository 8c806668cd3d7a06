#include "apps/frostbook/snow_cap_file.h"

#include "apps/frostbook/fsi_file.h"
#include "platform/files/io.h"
#include "platform/files/listing.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cmath>

namespace frostbook {

namespace text = platform::text;
namespace files = platform::files;

namespace {
int number(std::string_view l, std::size_t col, std::size_t width) {
    double v = text::val(text::mid_view(l, col, width));
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -99999.0, 99999.0)) : 0;
}
} // namespace

SnowCapProbe probe_snow_caps(const std::string& data_path) {
    SnowCapProbe p;
    auto hits = files::list_matching(data_path + "surface\\mount_snow\\smsp*.csv");
    if (!hits)
        return p;
    int largest = 0, count = 0;
    for (const auto& e : *hits) {
        if (++count > 301)
            break;
        p.found = true;
        auto head = files::read_file_head(data_path + "surface\\mount_snow\\" + e.name, 301 * 400);
        if (!head)
            continue;
        auto lines = split_lines(text::cp932_to_utf8(*head));
        for (std::size_t i = 0; i < lines.size() && i < 301; ++i)
            largest = std::max(largest, number(lines[i], 9, 4));
        if (!lines.empty()) {
            int code = number(lines[0], 1, 3);
            if (code >= 401 && code <= 991)
                p.first_codes[static_cast<std::size_t>(code)] = 1;
        }
    }
    p.max_year = largest;
    if (count > 301 && largest < 1000)
        p.found = false;
    return p;
}

} // namespace frostbook
