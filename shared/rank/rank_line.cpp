#include "shared/rank/rank_line.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/strings.h"
#include "platform/text/val.h"

#include <algorithm>
#include <cmath>

namespace shared::rank {

namespace text = platform::text;

namespace {
int number(std::string_view s) {
    if (auto whole = text::plain_whole(s))
        return *whole > 1000000000 || *whole < -1000000000 ? 0 : static_cast<int>(*whole);
    double v = text::val(s);
    if (!std::isfinite(v) || v > 1e9 || v < -1e9)
        return 0;
    return static_cast<int>(std::lround(v));
}
} // namespace

RankLine cut_rank_line(std::string_view line) {
    // Columns counted in characters.
    const text::CharColumns columns(line);
    RankLine l;
    l.item = number(columns.field(2, 2));
    l.station = number(columns.field(6, 3));
    l.month = number(columns.field(9, 2));
    l.carried = columns.field(23, 8);
    l.period = columns.field(31, 12);
    for (int r = 0; r < kRanks; ++r)
        l.fields[static_cast<std::size_t>(r)] =
            columns.field(static_cast<std::size_t>(43 + kFieldWidth * r), kFieldWidth);
    return l;
}

std::string station_entry(const RankLine& line) {
    return std::to_string(line.station) + " " + line.carried + line.period;
}

namespace {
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

platform::files::Result<std::vector<std::string>> read_rank_file(std::string_view windows_path) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return bytes.error();
    return split_rank_lines(text::cp932_to_utf8(*bytes));
}

} // namespace shared::rank
