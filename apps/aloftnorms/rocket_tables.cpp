/*
 * Turns fixed-column text lines into a table by division, month, element slot and level, and
 * stored values back into display text. Reading clears the values, then filters, parses and stores
 * line by line. The two lookup functions return 0 for no match, which is why index 0 stays free in
 * the tables.
 */
#include "apps/aloftnorms/rocket_tables.h"

#include "platform/text/fields.h"
#include "platform/text/number_format.h"
#include "shared/normals/normals_record.h"

#include <cmath>

namespace aloftnorms {

namespace text = platform::text;

namespace {
// Indexed by division, then slot. The divisions differ in slot 1 alone: 200 in the first, 8000 in
// the second.
constexpr int kCodes[3][8] = {
    {0}, {0, 200, 500, 2600, 8100, 8200, 8300, 8400}, {0, 8000, 500, 2600, 8100, 8200, 8300, 8400}};

// The test is written so that NaN fails it too. Converting a double outside the range of int is
// undefined, so such values become 0; others lose their fraction.
int whole(std::string_view line, std::size_t start1, std::size_t len) {
    double v = text::field_val_chars(line, start1, len);
    if (!(v > -1e9 && v < 1e9))
        return 0;
    return static_cast<int>(v);
}

// Months are 11 characters apart: month 1 starts at column 36, month 2 at 47, month 13 at 168.
std::size_t value_column(int m) {
    return 36 + 11 * static_cast<std::size_t>(m - 1);
}
} // namespace

// Heights map directly, 20 km to 1 and 65 km to 46. Pressures are searched in tenths, so 500 (50
// hPa) gives 15.
int rocket_level_index(int division, int level) {
    if (division == 1)
        return level >= 20 && level <= 65 ? level - 19 : 0;
    if (division == 2)
        for (int i = 1; i <= kPressureLevels; ++i)
            if (kRocketPressures[static_cast<std::size_t>(i)] == level)
                return i;
    return 0;
}

// The division check keeps the index inside kCodes. The search starts at slot 1, so the zero
// fillers never match a code of 0.
int rocket_slot(int division, int code) {
    if (division != 1 && division != 2)
        return 0;
    for (int s = 1; s <= 7; ++s)
        if (kCodes[division][s] == code)
            return s;
    return 0;
}

// Doesn't check kind or station; store_rocket_line does that first. The slot matters here just for
// choosing the conversion.
RocketLine parse_rocket_line(std::string_view line) {
    RocketLine r;
    r.kind = std::string(text::field_chars(line, 1, 2));
    r.station = std::string(text::field_chars(line, 4, 5));
    r.division = whole(line, 10, 1);
    r.element = whole(line, 12, 4);
    r.years = whole(line, 17, 2);
    r.first_year = whole(line, 20, 4);
    r.last_year = whole(line, 25, 4);
    r.level = whole(line, 30, 5);
    const int slot = rocket_slot(r.division, r.element);
    for (int m = 1; m <= 13; ++m) {
        const std::size_t at = value_column(m);
        float& out = r.values[static_cast<std::size_t>(m)];
        if (text::field_chars(line, at + 9, 1) != "8") {
            out = kNoValue;
            continue;
        }
        if (r.division == 1 && slot == 1) {
            // The pressure as mantissa and power of ten: "5.523 +1" is 55.23.
            double mantissa = text::field_val_chars(line, at, 5);
            std::string_view sign = text::field_chars(line, at + 6, 1);
            double exponent = text::field_val_chars(line, at + 7, 1);
            if (sign == "+")
                out = static_cast<float>(mantissa * std::pow(10.0, exponent));
            else if (sign == "-")
                out = static_cast<float>(mantissa / std::pow(10.0, exponent));
            else
                out = kNoValue; // no pressure can be made of it
        } else {
            double v = text::field_val_chars(line, at, 8);
            // Slot 1 of division 2 is stored tenfold: 3105 in the file becomes 31050.
            out = static_cast<float>(r.division == 2 && slot == 1 ? v * 10 : v);
        }
    }
    return r;
}

void RocketTables::clear_values() {
    for (auto& division : rocket_table)
        for (auto& month : division)
            for (auto& slot : month)
                slot.fill(kNotRead);
}

int store_rocket_line(std::string_view line, std::string_view station, RocketTables& t) {
    if (text::field_chars(line, 1, 2) != "51" || text::field_chars(line, 4, 5) != station)
        return 0;
    RocketLine r = parse_rocket_line(line);
    const int slot = rocket_slot(r.division, r.element);
    const int lv = rocket_level_index(r.division, r.level);
    if (slot == 0 || lv == 0)
        return 0;
    const auto d = static_cast<std::size_t>(r.division), s = static_cast<std::size_t>(slot),
               l = static_cast<std::size_t>(lv);
    for (std::size_t m = 1; m <= 13; ++m)
        t.rocket_table[d][m][s][l] = r.values[m];
    // One level supplies the period for a slot: index 5, which is 24 km or 0.5 hPa. Both divisions
    // write to the same slot, so the later line stands.
    if (lv == 5) {
        // Values that don't fit 16 bits become 0 rather than the nearest limit: 40000 gives 0.
        auto clamp16 = [](int v) { return static_cast<std::int16_t>(v > 32767 || v < -32768 ? 0 : v); };
        t.rocket_tokei_table[s] = {0, clamp16(r.years), clamp16(r.first_year), clamp16(r.last_year)};
    }
    return r.division;
}

bool read_rocket_file(std::string_view path, std::string_view station, RocketTables& t,
                      const LineProgress& progress, std::string* damage) {
    // Cleared before opening, so a failed read leaves blanks and not the previous values.
    t.clear_values();
    auto file = shared::normals::read_normals_lines(path);
    if (!file)
        return false;
    int count = 0;
    for (const std::string& line : file->lines) {
        if (progress)
            progress(++count);
        store_rocket_line(line, station, t);
    }
    if (damage)
        *damage = file->damage;
    return true;
}

std::string rocket_value_text(int division, int slot, float v) {
    // Exact comparison works because the markers are stored and copied unchanged.
    if (v == kNotRead || v == kNoValue)
        return " ";
    if (division == 1 && slot == 1)
        return text::format_number(v, "###0.00");
    return text::cstr(v);
}

} // namespace aloftnorms
