/*
 * Extracts one month's normals for one area from a fixed-column text into a table indexed by
 * station number. A line has to pass the record type, area, column-15 and station checks before
 * its element code selects the column it fills. The snow run and the run for the other elements
 * both use column 1, and each call clears stations 1 to 999 first, so one table holds one kind at
 * a time.
 */
#include "apps/netdaily/selection/normals_reader.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"

#include <cmath>

namespace netdaily {

namespace {

// Text that gives a non-finite value or one beyond 2e9 becomes 0, which keeps the conversion to
// long within range even where long has 32 bits.
long number(std::string_view line, std::size_t start, std::size_t len) {
    double v = platform::text::val(platform::text::mid_view(line, start, len));
    if (!std::isfinite(v) || std::fabs(v) > 2e9)
        return 0;
    return static_cast<long>(std::nearbyint(v));
}

} // namespace

NormalsTable empty_normals_table() {
    NormalsTable t(1000);
    for (auto& row : t)
        row.fill(kNoNormal);
    return t;
}

void kijunchi_read(std::string_view bytes, int area_code, int month, bool snow, NormalsTable& table,
                   const std::function<void(int)>& progress) {
    if (table.size() != 1000)
        table = empty_normals_table();
    for (int s = 1; s <= 999; ++s)
        for (std::size_t k = 0; k <= 5; ++k)
            table[static_cast<std::size_t>(s)][k] = kNoNormal;
    // An invalid month returns after the clearing, so the caller gets no normals instead of old
    // ones.
    if (month < 1 || month > 12)
        return;
    // Each month takes 9 columns: for March the value starts at 28 + 18 = 46 and its flag is at
    // 53.
    const std::size_t value_col = 28 + 9 * static_cast<std::size_t>(month - 1);
    const std::size_t flag_col = 35 + 9 * static_cast<std::size_t>(month - 1);
    for (const std::string& line : shared::network::split_lines(bytes)) {
        if (platform::text::mid_view(line, 1, 2) != "21")
            continue;
        long area = number(line, 4, 2);
        if (area > area_code)
            break; // ordered by area
        if (area < area_code)
            continue;
        if (number(line, 15, 2) < 8)
            continue;
        long s = number(line, 6, 3);
        if (s < 0 || s > 999)
            continue;
        auto& row = table[static_cast<std::size_t>(s)];
        // Set before the element is checked, so a station gets its number here even if no normal
        // follows.
        row[0] = static_cast<std::int32_t>(s);
        long element = number(line, 10, 4);
        std::string_view flag = platform::text::mid_view(line, flag_col, 1);
        auto value = [&] { return static_cast<std::int32_t>(number(line, value_col, 6)); };
        if (snow) {
            if (element != 6200)
                continue;
            if (progress)
                progress(static_cast<int>(s));
            // Flag 8 stores the value and 0 or 6 clears it; any other flag leaves the column as it
            // was.
            if (flag == "8")
                row[1] = value();
            else if (flag == "0" || flag == "6")
                row[1] = kNoNormal;
            continue;
        }
        if (progress)
            progress(static_cast<int>(s));
        // Slot 0 means an element this table does not hold; it must be skipped, because column 0
        // carries the station number.
        std::size_t slot = element == 500    ? 1
                           : element == 600  ? 2
                           : element == 700  ? 3
                           : element == 3500 ? 4
                           : element == 4000 ? 5
                                             : 0;
        if (slot == 0)
            continue;
        row[slot] = flag == "8" ? value() : kNoNormal;
    }
}

} // namespace netdaily
