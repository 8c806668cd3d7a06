/*
 * Builds rank lines as text, the reverse of cutting them. The field functions give 14-character
 * pieces, rank_line sets ten of them behind the key, carried and period columns, and rank_file
 * ends the lines and encodes the whole text at once. Padding and cutting hold the widths, because
 * a reader finds a part by its column alone.
 */
#include "shared/rank/fixtures.h"

#include "platform/text/cp932.h"

#include <cstdio>

namespace shared::fixtures {

// -153, 8, 1978, 2, 17 gives " -153819780217". A value wider than five characters pushes the date
// to the right, and the cut then drops its end.
std::string rank_field(int value, int remark, int year, int month, int day) {
    char b[32];
    std::snprintf(b, sizeof b, "%5d%1d%04d%02d%02d", value, remark, year, month, day);
    return std::string(b).substr(0, 14);
}

std::string wind_field(int direction, int speed, int remark, int year, int month, int day) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d%03d%1d%04d%02d%02d", direction, speed, remark, year, month, day);
    return std::string(b).substr(0, 14);
}

std::string rank_line(const RankLineFields& f) {
    if (!f.raw.empty())
        return f.raw;
    char head[64];
    // Column 1 and 4-5 hold the element group and the kind of line in the discs; the readers skip them.
    std::snprintf(head, sizeof head, " %02d  %03d%02d", f.item % 100, f.station % 1000, f.month % 100);
    std::string l = head;
    l += std::string(12, ' ');                           // 11-22
    l += (f.carried + std::string(8, ' ')).substr(0, 8); // 23-30
    char period[32];
    // A first year of 0 still fills twelve characters, so that the first field stays at column 43.
    if (f.first_year == 0)
        std::snprintf(period, sizeof period, "%12s", "");
    else
        std::snprintf(period, sizeof period, "%04d  %04d  ", f.first_year, f.last_year);
    l += period;
    for (const auto& field : f.fields)
        l += field.empty() ? std::string(14, ' ') : (field + std::string(14, ' ')).substr(0, 14);
    return l;
}

std::string rank_file(const std::vector<RankLineFields>& lines) {
    std::string t;
    for (const auto& l : lines)
        t += rank_line(l) + "\r\n";
    return platform::text::utf8_to_cp932_lossy(t);
}

} // namespace shared::fixtures
