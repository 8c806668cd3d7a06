/*
 * Locates a station's snow season in the bytes of a season file and turns its records into texts
 * for display. The path is built from the year, find_season_group searches the loaded bytes and
 * cuts the records into fields, and season_texts converts those fields by record type. Opening and
 * reading the file is left to the caller. Missing records and values without a display form end as
 * five blanks.
 */
#include "apps/netannual/season.h"

#include "apps/netannual/records.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"

#include <cmath>

namespace netannual {

namespace text = platform::text;

std::string season_file_path(std::string_view data_path, int y) {
    const std::string year = std::to_string(y);
    std::string name;
    // Before 2000 the name joins two two-digit years, so 1999 gives "1999\rsy9899.txt"; 2000 gives
    // "2000\rsy2000.txt".
    if (y < 2000)
        name = text::right(std::to_string(y - 1), 2) + text::right(year, 2);
    else
        name = year;
    return shared::network::data_subpath(data_path, "vovezo\\") + year + "\\rsy" + name + ".txt";
}

SnowSeasonRecord season_record(std::string_view b) {
    // The fields end at column 58: 13 columns of heading, then nine values of 5. Whatever follows
    // in the record is ignored.
    std::string s = text::cp932_to_utf8(b.substr(0, std::min<std::size_t>(b.size(), 58)));
    SnowSeasonRecord r;
    r.type = text::mid(s, 1, 2);
    r.station = text::mid(s, 4, 5);
    r.year = text::mid(s, 10, 4);
    for (std::size_t v = 1; v <= 9; ++v)
        r.values[v] = text::mid(s, 14 + 5 * (v - 1), 5);
    return r;
}

// The binary search needs the groups in ascending order of station number. Data that is empty or
// not a whole number of groups is refused before the search.
std::optional<SeasonGroup> find_season_group(std::string_view f, std::string_view station) {
    if (f.empty() || f.size() % kSeasonGroup != 0)
        return std::nullopt;
    const long want = text::val_integer<long>(station);
    long low = 0, high = static_cast<long>(f.size() / kSeasonGroup) - 1;
    long cursor = -1;
    while (low <= high) {
        // Halves round to even, so 0 and 1 give 0, and 1 and 2 give 2. The result stays within low
        // and high, and both branches step past it, so the loop ends.
        const long middle = static_cast<long>(std::nearbyint((low + high) / 2.0));
        // The station is read from the third record of a group; group 4 is probed at record 14,
        // counted from 0, and a match sets the cursor back to record 12.
        const std::size_t at = static_cast<std::size_t>(3 * middle + 2) * kSeasonRecord;
        const long n = text::val_integer<long>(text::left(season_record(f.substr(at, kSeasonRecord)).station, 5));
        if (n > want)
            high = middle - 1;
        else if (n < want)
            low = middle + 1;
        else {
            cursor = 3 * middle;
            break;
        }
    }
    if (cursor < 0)
        return std::nullopt;
    SeasonGroup g;
    for (std::size_t i = 1; i <= 3; ++i) {
        const std::size_t at = static_cast<std::size_t>(cursor) * kSeasonRecord;
        if (at + kSeasonRecord > f.size())
            break;
        SnowSeasonRecord r = season_record(f.substr(at, kSeasonRecord));
        // The search compares numbers, but this compares text, so the station must be given
        // exactly as the file writes it. At the first mismatch the remaining slots stay empty, and
        // the group is still returned.
        if (text::left(r.station, 5) != station)
            break;
        g.raw[i] = std::move(r);
        ++cursor;
    }
    return g;
}

namespace {
const std::string kBlank5 = "     ";

std::string rset5(const std::string& s) {
    return text::rset(s, 5);
}

// In types 2 and 3, values 1 to 8 carry a mark in their last digit: for type 2, 120 reads as 12
// days and 121 as 12 days with "*". Other last digits give blanks.
std::string convert(int type, std::size_t v, const std::string& field) {
    const double n = is_number(field) ? text::val(field) : 0.0;
    const long whole = static_cast<long>(std::nearbyint(n));
    const long d = whole % 10;
    const long q = whole / 10;
    if (type == 1)
        return n == 9999 || n == 8888 ? kBlank5 : field;
    if (type == 2) {
        if (v == 9 || n == 990 || n == 880)
            return kBlank5;
        if (d == 0)
            return rset5(std::to_string(q) + "日 ");
        if (d == 1)
            return rset5(std::to_string(q) + "日*");
        return kBlank5;
    }
    if (type == 3) {
        if (v == 9) {
            if (n == 9999)
                return kBlank5;
            // The offset makes 10000 into 1 and 10011 into 12.
            if (n >= 10000 && n <= 19999)
                return text::lset(std::to_string(whole - 9999) + " ", 5);
            return field;
        }
        // This must precede the digit test, because 99990 ends in 0 and would otherwise show as
        // 9999.
        if (n == 99990)
            return kBlank5;
        if (d == 0)
            return rset5(std::to_string(q) + " ");
        if (d == 1)
            return rset5(std::to_string(q) + ")");
        return kBlank5;
    }
    return kBlank5;
}
} // namespace

SeasonTexts blank_season_texts() {
    SeasonTexts t;
    for (auto& e : t)
        e.fill(kBlank5);
    return t;
}

SeasonTexts season_texts(const SeasonGroup& g) {
    SeasonTexts t = blank_season_texts();
    for (std::size_t i = 1; i <= 3; ++i) {
        if (!g.raw[i])
            continue;
        const SnowSeasonRecord& r = *g.raw[i];
        // The record's own type selects the conversion, while its position in the group selects
        // the row.
        const int type = text::val_integer<int>(r.type);
        for (std::size_t v = 1; v <= 9; ++v)
            t[i][v] = convert(type, v, r.values[v]);
    }
    return t;
}

} // namespace netannual
