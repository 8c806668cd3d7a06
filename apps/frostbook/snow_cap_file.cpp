/*
 * Cuts fixed-column text lines into records and gathers them into the year tables the snow-cap
 * window shows. `yama_data_read` passes each line through `decode_snow_cap_line` and opens a new
 * table column whenever the station, or the station and mountain pair, differs from the line
 * before. `probe_snow_caps` reads only the heads of the files, for the latest year and the first
 * codes. In both, a listing that fails gives an empty result.
 */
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
// The clamp comes before the cast because converting a double outside the range of int is
// undefined; a value that is not finite reads as 0.
int number(std::string_view l, std::size_t col, std::size_t width) {
    double v = text::val(text::mid_view(l, col, width));
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -99999.0, 99999.0)) : 0;
}
} // namespace

SnowCapLine decode_snow_cap_line(std::string_view l) {
    SnowCapLine c;
    c.station = number(l, 1, 3);
    c.season_year = number(l, 9, 4);
    // Month 10, day 05 and remark 8 pack into 10 * 1000 + 5 * 10 + 8 = 10058, which `cap_cell`
    // takes apart again.
    c.value = number(l, 14, 2) * 1000L + number(l, 17, 2) * 10L + number(l, 20, 1);
    c.break_flag = number(l, 22, 2);
    c.earliest = text::mid(l, 25, 4) + text::mid(l, 30, 2) + text::mid(l, 33, 2);
    c.start = text::mid(l, 36, 4);
    c.mountain = number(l, 57, 3);
    c.mountain_name = text::replace_all(text::mid(l, 61, 10), "　", "");
    c.mountain_kana = text::replace_all(text::mid(l, 72, 20), " ", "");
    return c;
}

int yama_data_read(SnowCapTables& t, const std::string& data_path, int kind, int yama_no) {
    if (kind < 1 || kind > 4)
        return 0;
    const int limit = kind == 1 ? kMaxCapColumns : kMaxCapPairs;
    // Every column this read can fill, so that nothing of an earlier, larger read remains.
    for (int j = 1; j <= limit; ++j) {
        t.col_yama_name[static_cast<std::size_t>(j)].clear();
        t.col_yama_kana[static_cast<std::size_t>(j)].clear();
        t.yama_earliest[static_cast<std::size_t>(j)].clear();
        t.yama_start[static_cast<std::size_t>(j)].clear();
        t.col_station[static_cast<std::size_t>(j)] = 0;
        // `cap_cell` renders remark digit 2 as an empty text, so a season without a line stays
        // blank.
        for (int y = kFirstSeason; y <= kLastSeason; ++y)
            t.value(j, y) = 2, t.flag(j, y) = 0;
    }
    t.yama_count = 0;
    long previous = 0;
    int skipped = 0;
    bool beyond = false;
    auto hits = files::list_matching(data_path + "surface\\mount_snow\\smsp*.csv");
    if (!hits)
        return 0;
    for (const auto& e : *hits) {
        auto bytes = files::read_file(data_path + "surface\\mount_snow\\" + e.name, 16ull << 20);
        if (!bytes)
            continue;
        for (const std::string& l : split_lines(text::cp932_to_utf8(*bytes))) {
            if (l.empty())
                continue;
            SnowCapLine c = decode_snow_cap_line(l);
            if (kind == 1 && c.mountain != yama_no)
                continue;
            long key = kind == 1 ? c.station : c.station * 1000L + c.mountain;
            // Only neighbouring lines share a column, even across two files, since `previous`
            // outlives the file loop. The count test lets a first line with key 0 open a column
            // too.
            if (key != previous || t.yama_count == 0) {
                previous = key;
                beyond = t.yama_count >= limit;
                if (!beyond)
                    ++t.yama_count;
            }
            if (beyond) {
                ++skipped;
                continue;
            }
            const int j = t.yama_count;
            const std::size_t js = static_cast<std::size_t>(j);
            if (kind == 1)
                t.yama_name = c.mountain_name, t.yama_kana = c.mountain_kana;
            else
                t.col_yama_name[js] = c.mountain_name, t.col_yama_kana[js] = c.mountain_kana;
            t.col_station[js] = c.station;
            t.yama_earliest[js] = c.earliest;
            t.yama_start[js] = c.start;
            // Kind 3 shows no yearly values, so its lines are not skipped for their year or value.
            if (kind == 3)
                continue;
            // The year must be tested before `value` and `flag` use it as an array index. The
            // other limits keep the casts to short exact: a month of 99 would pack to at least
            // 99000.
            if (c.season_year < kFirstSeason || c.season_year > kLastSeason || c.value > 32767 || c.value < -32768 ||
                c.break_flag > 32767 || c.break_flag < -32768) {
                ++skipped;
                continue;
            }
            t.value(j, c.season_year) = static_cast<short>(c.value);
            t.flag(j, c.season_year) = static_cast<short>(c.break_flag);
        }
    }
    return skipped;
}

SnowCapProbe probe_snow_caps(const std::string& data_path) {
    SnowCapProbe p;
    auto hits = files::list_matching(data_path + "surface\\mount_snow\\smsp*.csv");
    if (!hits)
        return p;
    int largest = 0, count = 0;
    for (const auto& e : *hits) {
        // The 302nd file ends the loop unread but leaves `count` at 302, which the test after the
        // loop relies on.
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
            // The range also keeps the index inside the 992 entries of `first_codes`.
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
