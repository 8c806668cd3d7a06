/*
 * Turns the integers stored in statistics, snow and daily lines into the text of table cells. The
 * column tables say where a field lies in a line; a cell function then splits the stored number
 * into value and remark code, formats the value by the rule of its column and lets remark_append
 * add the remark for the year. stats_rows and snow_rows apply this to each station of a TableKey
 * in key order. Stations and fields count from 1 throughout, while the arrays of positions count
 * from 0.
 */
#include "apps/dadev/tables.h"

#include "platform/text/number_format.h"

#include <algorithm>

namespace dadev {

// Entry k - 1 serves table column k, in the order of the table and not of the line: column 19
// reads position 371, between columns at 130 and 135. Reordering entries also means changing
// stats_rule, which goes by the same k.
const std::array<FieldColumns, kStatsFields> kStatsColumns{{
    {37, 6},  {43, 6},  {57, 5},  {62, 5},  {67, 5},  {72, 5},  {77, 3},  {80, 5},  {85, 3},  {100, 4},
    {104, 4}, {108, 4}, {112, 3}, {115, 4}, {119, 5}, {124, 3}, {127, 3}, {130, 5}, {371, 3}, {135, 3},
    {210, 3}, {213, 4}, {223, 5}, {228, 4}, {235, 4}, {242, 5}, {247, 6}, {262, 6}, {268, 3}, {253, 6},
    {259, 3}, {365, 3}, {368, 3}, {232, 3}, {319, 3}, {322, 3}, {325, 3}, {279, 3}, {282, 3}, {285, 3},
    {288, 3}, {88, 3},  {91, 3},  {94, 3},  {97, 3},  {341, 3},
}};

const std::array<FieldColumns, kSnowFields> kSnowColumns{{
    {296, 5},
    {301, 3},
    {431, 3},
    {307, 3},
    {310, 3},
    {313, 3},
    {316, 3},
    {291, 5},
    {391, 4},
    {395, 3},
}};

// cell takes the first and last position, both inclusive, hence the - 1: {43, 6} reads 43 to 48.
std::int32_t record_field(const shared::s10dm::Record& r, FieldColumns f) {
    return r.cell(f.start, f.start + f.width - 1);
}

namespace {

enum class StatsRule { tenths, whole, direction, count, visual_tenths, visual_count };

StatsRule stats_rule(int k) {
    switch (k) {
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 17:
    case 20:
    case 24:
    case 29:
    case 31:
        return StatsRule::whole;
    case 16:
    case 19:
    case 21:
        return StatsRule::direction;
    case 22:
        return StatsRule::visual_tenths;
    case 32:
    case 33:
        return StatsRule::visual_count;
    default:
        // Columns from 34 on are counts; those below 34 not listed above, such as 1 to 6, are
        // tenths.
        return k >= 34 ? StatsRule::count : StatsRule::tenths;
    }
}

} // namespace

std::string stats_cell(const Module& m, int year, int month, int k, std::int32_t e, std::int32_t flag) {
    if (k < 1 || k > kStatsFields)
        return {};
    auto [v, r] = split_field(e);
    switch (stats_rule(k)) {
    case StatsRule::tenths:
        return remark_append(year, tenths_text(v), r);
    case StatsRule::whole:
        return remark_append(year, whole_text(v), r);
    case StatsRule::direction:
        // A direction outside 0 to 17 leaves the cell empty, without even its remark.
        return v >= 0 && v <= 17 ? remark_append(year, direction_text(m, v), r) : std::string();
    case StatsRule::count:
        return remark_append(year, count_text(v), r);
    case StatsRule::visual_tenths:
        // A hidden visual observation gives one blank, not an empty string.
        return visual_shown(flag, year, month) ? remark_append(year, tenths_text(v), r) : " ";
    case StatsRule::visual_count:
        return visual_shown(flag, year, month) ? remark_append(year, count_text(v), r) : " ";
    }
    return {};
}

// In 1995 a stored 1235 is value 123 with code 5 and shows as "123)".
std::string snow_cell(int year, std::int32_t e) {
    auto [v, r] = split_field(e);
    return remark_append(year, count_text(v), r);
}

// Slot 0 of data and of each inner array is unused, so data needs key.count() + 1 entries. The
// station's flag decides both the mark in its heading and whether the visual columns show.
std::vector<StationRow> stats_rows(const Module& m, const TableKey& key,
                                   const std::vector<std::array<std::int32_t, kStatsFields + 1>>& data, int columns) {
    std::vector<StationRow> rows;
    const int shown = std::min(columns, kStatsFields);
    for (int i = 1; i <= key.count(); ++i) {
        const Station& s = *key.at(i);
        const std::int32_t flag = m.flags.kind(s.no);
        StationRow row{station_mark(flag, key.year, key.month) + std::to_string(s.no) + " " + s.name, {}};
        for (int k = 1; k <= shown; ++k)
            row.cells.push_back(stats_cell(m, key.year, key.month, k, data[std::size_t(i)][std::size_t(k)], flag));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<StationRow> snow_rows(const Module& m, const TableKey& key,
                                  const std::vector<std::array<std::int32_t, kSnowFields + 1>>& data, int columns) {
    std::vector<StationRow> rows;
    const int shown = std::min(columns, kSnowFields);
    for (int i = 1; i <= key.count(); ++i) {
        const Station& s = *key.at(i);
        StationRow row{snow_grid_mark(m.flags.snow(s.no), m.flags.snow2(s.no), key.year, key.month) +
                           std::to_string(s.no) + " " + s.name,
                       {}};
        for (int k = 1; k <= shown; ++k)
            row.cells.push_back(snow_cell(key.year, data[std::size_t(i)][std::size_t(k)]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Periods 1 to 3 are the ten-day parts of the month and 4 the whole month; another period gives an
// empty title.
std::string stats_title(int year, int month, int period) {
    static const char* const kinds[] = {"月上旬統計値", "月中旬統計値", "月下旬統計値", "月統計値"};
    if (period < 1 || period > 4)
        return {};
    return std::to_string(year) + "年" + std::to_string(month) + kinds[period - 1];
}

namespace {
constexpr std::array<int, kDayFields> kDayStarts{369, 375, 386, 391, 396, 401, 405, 409, 413, 417, 422,
                                                 425, 430, 433, 437, 441, 445, 449, 455, 460, 465, 469};
constexpr std::array<int, kDayFields> kDayWidths{6, 6, 5, 5, 5, 4, 4, 4, 4, 5, 3,
                                                 5, 3, 4, 4, 4, 4, 6, 5, 5, 4, 5};
} // namespace

// c must be 1 to 22, as it indexes the table directly. A long line holds the same fields 1000
// positions further on: column 3 starts at 386, or at 1386.
int day_field_start(int c, bool long_line) {
    return kDayStarts[std::size_t(c - 1)] + (long_line ? 1000 : 0);
}

int day_field_width(int c) {
    return kDayWidths[std::size_t(c - 1)];
}

DayRule day_rule(int c) {
    switch (c) {
    case 7:
    case 8:
    case 21:
    case 22:
        return DayRule::whole;
    case 11:
    case 13:
        return DayRule::direction;
    default:
        return DayRule::tenths;
    }
}

std::string day_cell(const Module& m, int year, int c, std::int32_t e) {
    auto [v, r] = split_field(e);
    switch (day_rule(c)) {
    case DayRule::tenths:
        return remark_append(year, tenths_text(v), r);
    case DayRule::whole:
        // Whole daily values go through count_text, unlike the whole columns of stats_cell, which
        // use whole_text.
        return remark_append(year, count_text(v), r);
    case DayRule::direction:
        return v >= 0 && v <= 17 ? remark_append(year, direction_text(m, v), r) : std::string();
    }
    return {};
}

} // namespace dadev
