/*
 * Turns the bytes of a month's station index into entries and sorts their kinds for display. A
 * line is cut by fixed character positions, not by its separators, so a field is found even when
 * its neighbours are blank. Five one-digit element marks are folded into one decimal kind, and
 * that number is what kind_mark and kind_passes switch on, so all of them have to agree on the
 * order of its digits. No state is kept between calls.
 */
#include "shared/network/station_index.h"

#include "shared/network/files.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"

namespace shared::network {

namespace {
// Blanks around a name, half- and full-width alike.
std::string trim_blanks(std::string_view s) {
    std::string t(s);
    // Compares and erases the whole byte sequence of the blank, so a full-width one is never cut
    // in half. The size tests end the loop on a text made only of blanks.
    auto strip = [&](std::string_view b) {
        bool any = true;
        while (any) {
            any = false;
            if (t.size() >= b.size() && t.compare(0, b.size(), b) == 0)
                t.erase(0, b.size()), any = true;
            if (t.size() >= b.size() && t.compare(t.size() - b.size(), b.size(), b) == 0)
                t.erase(t.size() - b.size()), any = true;
        }
    };
    // One pass takes one sort of blank, so mixed blanks need a second round: a full-width then a
    // half-width blank before X loses the first in round one and the second in round two.
    for (int i = 0; i < 2; ++i) {
        strip(" ");
        strip("　");
    }
    return t;
}
} // namespace

StationIndex parse_station_index(std::string_view cp932_bytes, std::size_t limit) {
    StationIndex index;
    std::vector<std::string> lines = split_lines(cp932_bytes);
    for (std::size_t i = 2; i < lines.size(); ++i) {
        // Tested only when another data line is waiting, so a file with exactly `limit` stations
        // is not marked as truncated.
        if (index.entries.size() >= limit) {
            index.truncated = true;
            break;
        }
        const std::string& line = lines[i];
        IndexEntry e;
        e.chiten_no = platform::text::val_integer<long>(platform::text::mid_view(line, 1, 5));
        // Half-width blanks stay in the name; only the full-width padding goes.
        e.name = platform::text::replace_all(platform::text::mid_view(line, 7, 8), "　", "");
        // A position past the end of the line, or one holding anything but a digit, counts as 0.
        auto digit = [&](std::size_t pos) {
            std::string_view c = platform::text::mid_view(line, pos, 1);
            return c.size() == 1 && c[0] >= '0' && c[0] <= '9' ? c[0] - '0' : 0;
        };
        e.long_name = trim_blanks(platform::text::mid_view(line, 7, 10));
        e.second_name = trim_blanks(platform::text::mid_view(line, 18, 15));
        e.reading = platform::text::replace_all(platform::text::mid_view(line, 18, 13), " ", "");
        auto number = [&](std::size_t pos, std::size_t n) {
            return platform::text::val_integer<long>(platform::text::mid_view(line, pos, n));
        };
        // 1976 and 01 give 197601, so months compare in time order as plain numbers; a blank
        // period gives 0.
        e.first_ym = number(103, 4) * 100 + number(108, 2);
        e.last_ym = number(114, 4) * 100 + number(119, 2);
        namespace t = platform::text;
        e.name_field = t::mid(line, 7, 8);
        e.roman_field = t::mid(line, 34, 31);
        e.latitude_degrees = t::mid(line, 65, 2);
        e.latitude_minutes = t::mid(line, 68, 4);
        e.longitude_degrees = t::mid(line, 73, 3);
        e.longitude_minutes = t::mid(line, 77, 4);
        e.height = t::mid(line, 82, 4);
        for (std::size_t pos = 93; pos <= 101; pos += 2) {
            std::string c = t::mid(line, pos, 1);
            // A position missing from a short line becomes a blank, so the five marks keep their
            // places.
            e.flags += c.empty() ? " " : c;
        }
        // Each mark has its own decimal place: 1, 1, 1, 1, 0 give 11110.
        e.kind = 10000 * digit(93) + 1000 * digit(95) + 100 * digit(97) + 10 * digit(99) + digit(101);
        index.entries.push_back(std::move(e));
    }
    return index;
}

std::string_view kind_mark(int kind) {
    switch (kind) {
    case 11110:
        return "  (４要素)";
    case 11100:
        return "  (３要素)";
    case 11000:
        return "  (２要素)";
    case 10000:
        return "  (雨のみ)";
    case 110:
        return "  (気温・日照)";
    case 1:
        return "  (積雪)";
    default:
        return {};
    }
}

bool kind_passes(int kind, bool snow_mode) {
    if (snow_mode)
        return kind == 1;
    // A kind with both snow and other elements, such as 11111, passes in neither mode.
    return kind == 110 || kind == 10000 || kind == 11000 || kind == 11100 || kind == 11110;
}

} // namespace shared::network
