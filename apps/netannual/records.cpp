/*
 * Parses the fixed-column lines of a station's year into a table and turns the table's numbers
 * into display texts. Reading settles the scale once: real_item and tenth_item decide whether a
 * value is divided by ten and whether it is rounded, so the formatters need no knowledge of the
 * file. A value text is made first and remark_append then marks or replaces it. The functions
 * share no changing state and can be called in any order.
 */
#include "apps/netannual/records.h"

#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/files.h"

#include <cmath>
#include <cstdlib>

namespace netannual {

namespace text = platform::text;

bool real_item(int item) {
    return item == 6 || (item >= 12 && item <= 15) || item == 17 || item == 19;
}

// Items 1, 2, 4, 7 and 11 are in this set but not in real_item: they are divided by ten and then
// rounded to whole numbers.
bool tenth_item(int item) {
    return item == 1 || item == 2 || item == 4 || item == 7 || item == 11 || real_item(item);
}

// Blanks are also accepted between sign and digits, so "- 5" passes. Exponents, separators and a
// second point fail.
bool is_number(std::string_view t) {
    std::size_t i = 0, n = t.size();
    auto blank = [&](std::size_t k) { return t[k] == ' ' || t[k] == '\t'; };
    while (i < n && blank(i))
        ++i;
    while (n > i && blank(n - 1))
        --n;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        ++i;
    while (i < n && blank(i))
        ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            digits = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    // A sign or a point alone, as in "-" or ".", gets this far without a digit and is refused;
    // "5." and ".5" pass.
    return digits;
}

namespace {
// A whole number by rounding, a half to the even neighbour; beyond 32 bits it is no value.
double round_even32(double v) {
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, and a value outside it becomes 0 instead of being clamped.
    const double r = std::nearbyint(v);
    return r >= -2147483648.0 && r <= 2147483647.0 ? r : 0.0;
}
} // namespace

MonthlyAnnualTable tukinen_csv_read(const std::vector<std::string>& lines) {
    MonthlyAnnualTable t;
    for (const std::string& line : lines) {
        std::string_view item_f = text::mid_view(line, 1, 2), year_f = text::mid_view(line, 4, 4),
                         station_f = text::mid_view(line, 9, 5);
        if (!is_number(item_f) || !is_number(year_f) || !is_number(station_f))
            continue;
        t.year = text::val_integer<std::int32_t>(year_f);
        t.station = text::val_integer<std::int32_t>(station_f);
        const int item = text::val_integer<int>(item_f);
        // Keeps the item usable as a row index, since the arrays have rows 0 to 63.
        if (item < 1 || item > kItems)
            continue;
        for (int m = 1; m <= 13; ++m) {
            // Columns count from 1, and a cell is 10 wide: 8 for the value, 1 for the remark, 1
            // left unread. Month 1 starts at column 15, and the annual cell, m = 13, at 135 with
            // its remark at 143.
            const std::size_t c = 15 + 10 * static_cast<std::size_t>(m - 1);
            std::string_view vf = text::mid_view(line, c, 8), rf = text::mid_view(line, c + 8, 1);
            // A blank cell becomes value 0 with code 0, which remark_append shows as "× ", so it
            // is not mistaken for a measured zero.
            double v = is_number(vf) ? text::val(vf) : 0.0;
            const std::int32_t code = is_number(rf) ? text::val_integer<std::int32_t>(rf) : 0;
            // The division must come before the rounding: 1235 in item 1 becomes 123.5 and is
            // stored as 124, while in item 6 it stays 123.5.
            if (tenth_item(item))
                v /= 10.0;
            t.value[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)] = real_item(item) ? v : round_even32(v);
            t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)] = code;
        }
    }
    return t;
}

std::string monthly_annual_path(std::string_view data_path, std::string_view station, std::string_view year) {
    return shared::network::data_subpath(data_path, "vovezo\\monthly_annually\\") + std::string(year) + "\\area" +
           text::left(station, 2) + "\\rka" + std::string(station) + "_" + std::string(year) + ".csv";
}

std::string remark_append(std::string_view value, long code, std::string_view) {
    const std::string v(value);
    switch (std::labs(code)) {
    case 0:
    case 9:
        return "× ";
    case 1:
    case 4:
        return v + "]";
    case 3:
        return v + "#";
    case 5:
        return v + ")";
    case 8:
        return v + " ";
    default:
        return {};
    }
}

namespace {
struct Packed {
    long month, day, hour, minute;
};
// 7150930 splits into month 7, day 15, hour 9 and minute 30.
Packed split(long t) {
    return {t / 1000000, (t % 1000000) / 10000, (t % 10000) / 100, t % 100};
}
// The number with one leading blank for a positive one, as the old Str did.
std::string d_text(long x) {
    return x < 0 ? std::to_string(x) : " " + std::to_string(x);
}
// The blank that d_text puts before a positive number serves as padding: 5 gives " 5", and 12
// gives "12" once the cut to two characters drops the blanks.
std::string r2(long x) {
    return text::right(" " + d_text(x), 2);
}
std::string f2(long x) {
    std::string s = std::to_string(std::labs(x));
    return (x < 0 ? "-" : "") + (s.size() < 2 ? "0" + s : s);
}
} // namespace

std::string occurrence_text(long t, std::string_view pattern) {
    const Packed p = split(t);
    // Day 0 turns into "--" for this pattern alone; the others print the zero.
    if (pattern == "dd")
        return p.day == 0 ? "--" : d_text(p.day) + "日";
    if (pattern == "ddhh")
        return d_text(p.day) + "日" + r2(p.hour) + "時";
    if (pattern == "ddhhnn")
        return d_text(p.day) + "日" + r2(p.hour) + "時" + r2(p.minute) + "分";
    if (pattern == "mmdd")
        return d_text(p.month) + "月" + r2(p.day) + "日";
    return {};
}

// Unlike the grid's form, hour and minute are zero-filled and joined: 7150930 with "ddhhnn" gives
// " 15 0930".
std::string occurrence_print_text(long t, std::string_view pattern) {
    const Packed p = split(t);
    if (pattern == "dd")
        return p.day == 0 ? "--" : d_text(p.day);
    if (pattern == "ddhh")
        return d_text(p.day) + " " + f2(p.hour);
    if (pattern == "ddhhnn")
        return d_text(p.day) + " " + f2(p.hour) + f2(p.minute);
    if (pattern == "mmdd")
        return d_text(p.month) + " " + f2(p.day);
    return {};
}

std::string kazamuki_name(long n) {
    // From 1 on the points run clockwise in steps of 22.5 degrees, so 4 is E, 8 is S and 16 is N.
    static constexpr const char* kNames[17] = {" - ", "NNE", "NE", "ENE", "E",  "ESE", "SE",  "SSE", "S",
                                               "SSW", "SW",  "WSW", "W",  "WNW", "NW", "NNW", "N"};
    return n >= 0 && n <= 16 ? kNames[n] : "";
}

std::string integer_text(double v) {
    // The cast cuts off decimals, so 12.9 would give "12"; whole-number items were already rounded
    // when the table was read.
    return std::to_string(static_cast<long long>(v));
}

std::string real_text(double v) {
    return text::format_number(v, "##0.0");
}

} // namespace netannual
