/*
 * Takes rank lines apart by column and turns their pieces into numbers or text. read_rank_file
 * loads and decodes a file and splits it into lines; a caller cuts a line with cut_rank_line or
 * its view form, then hands single fields and the period to the small readers below. Columns count
 * characters of UTF-8 text, not bytes, so the decoding has to come before the cutting. Numbers
 * that cannot be used become 0 instead of an error.
 */
#include "shared/rank/rank_line.h"

#include "shared/formats/file_limit.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace shared::rank {

namespace text = platform::text;

namespace {
// A plain whole number takes the short way; other text goes through val() and is rounded, halves
// away from zero. Both ways give 0 beyond a thousand million either side, and this is tested
// before the conversion to int, which could not hold every such value.
int number(std::string_view s) {
    if (auto whole = text::plain_whole(s))
        return *whole > 1000000000 || *whole < -1000000000 ? 0 : static_cast<int>(*whole);
    double v = text::val(s);
    if (!std::isfinite(v) || v > 1e9 || v < -1e9)
        return 0;
    return static_cast<int>(std::lround(v));
}
} // namespace

RankLineView cut_rank_line_view(std::string_view line) {
    // Columns counted in characters.
    const text::CharColumns columns(line);
    RankLineView l;
    l.item = number(columns.field(2, 2));
    l.station = number(columns.field(6, 3));
    l.month = number(columns.field(9, 2));
    l.carried = columns.field(23, 8);
    l.period = columns.field(31, 12);
    // Rank 1 starts at column 43 and rank 10 at 43 + 14 * 9 = 169, which ends at 182, the full
    // line length.
    for (int r = 0; r < kRanks; ++r)
        l.fields[static_cast<std::size_t>(r)] =
            columns.field(static_cast<std::size_t>(43 + kFieldWidth * r), kFieldWidth);
    return l;
}

// Copies the text parts, so the result stays valid after the line is gone, unlike the view form.
RankLine cut_rank_line(std::string_view line) {
    const RankLineView v = cut_rank_line_view(line);
    RankLine l{v.item, v.station, v.month, std::string(v.carried), std::string(v.period), {}};
    for (std::size_t r = 0; r < v.fields.size(); ++r)
        l.fields[r] = v.fields[r];
    return l;
}

namespace {
// One body for both line types, so their entries cannot drift apart. assign() replaces what `out`
// held. The station loses its leading zeros: 7 gives "7 " and not "007 ". Sixteen characters hold
// any int, so to_chars has room.
template <class Line> void put_entry(std::string& out, const Line& line) {
    char digits[16];
    out.assign(digits, std::to_chars(digits, digits + sizeof digits, line.station).ptr);
    out += ' ';
    out += line.carried;
    out += line.period;
}
} // namespace

std::string station_entry(const RankLine& line) {
    std::string out;
    put_entry(out, line);
    return out;
}

void put_station_entry(std::string& out, const RankLineView& line) {
    put_entry(out, line);
}

namespace {
// A double-byte character is several bytes in UTF-8 and fails the size test, so it counts as 0
// like a blank.
int remark_of(std::string_view c) {
    if (c.size() != 1 || c[0] < '0' || c[0] > '9')
        return 0;
    return c[0] - '0';
}
} // namespace

int field_value(std::string_view f) {
    return number(text::left_view(f, 5));
}

int field_remark(std::string_view f) {
    return remark_of(text::mid_view(f, 6, 1));
}

FieldNumbers field_numbers(std::string_view f) {
    // The common field: its first six characters single bytes, the value's five only digits and the blanks
    // that number() passes over wherever they stand. Both numbers are then read in the one pass.
    if (f.size() >= 6 && static_cast<unsigned char>(f[5]) < 0x80) {
        int value = 0, speed = 0;
        bool plain = true;
        // Characters 1-2 count in the value only, 3-5 in both.
        auto take = [&](char ch, int& into) {
            // Characters below '0' wrap round to large unsigned numbers, so the one comparison
            // with 9 turns away both sides.
            const unsigned digit = static_cast<unsigned char>(ch) - unsigned{'0'};
            if (digit <= 9)
                into = into * 10 + static_cast<int>(digit);
            else
                plain = plain && (ch == ' ' || ch == '\t' || ch == '\n');
            return digit <= 9;
        };
        take(f[0], value);
        take(f[1], value);
        // For " 12\n456" the value is 124, the speed 24 (characters 3-5 are "2", the line feed and
        // "4") and the remark 5.
        for (std::size_t i = 2; i < 5; ++i)
            if (take(f[i], value))
                speed = speed * 10 + (f[i] - '0');
        if (plain)
            return {value, remark_of(f.substr(5, 1)), speed};
    }
    // Signs, other characters, short fields and multi-byte text come here. Whatever the loop
    // gathered is dropped, and the parts are cut by character as the single readers do.
    const text::CharColumns c(f);
    return {number(c.field(1, 5)), remark_of(c.field(6, 1)), number(c.field(3, 3))};
}

std::string field_year(std::string_view f) {
    return text::mid(f, 7, 4);
}
std::string field_month(std::string_view f) {
    return text::mid(f, 11, 2);
}
std::string field_day(std::string_view f) {
    return text::mid(f, 13, 2);
}
int wind_direction(std::string_view f) {
    return number(text::left_view(f, 2));
}
int wind_speed(std::string_view f) {
    return number(text::mid_view(f, 3, 3));
}

int period_first_year(std::string_view p) {
    return number(text::left_view(p, 4));
}
int period_last_year(std::string_view p) {
    return number(text::mid_view(p, 7, 4));
}

// An end of line at the very end adds no empty line, but a blank line in the middle is kept as an
// empty string. One CR before the LF is removed.
std::vector<std::string> split_rank_lines(std::string_view t) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < t.size()) {
        std::size_t end = t.find('\n', start);
        std::string_view l =
            t.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        lines.emplace_back(l);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

platform::files::Result<std::vector<std::string>> read_rank_file(std::string_view windows_path,
                                                                 std::string* damage) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return bytes.error();
    // Looks at the raw bytes, before the decoding can replace any. When the file cannot be read,
    // `damage` keeps what it held.
    if (damage)
        *damage = shared::text_damage(*bytes);
    return split_rank_lines(text::cp932_to_utf8(*bytes));
}

} // namespace shared::rank
