/*
 * Sorts the lines of a station's monthly and daily normals files into tables and turns the stored
 * integers into display text. A read function clears its tables first, then hands the lines one by
 * one to its store function, which leaves the tables alone unless the kind, station and all keys
 * match. The key lookups give 0 for an unknown code, so slot 0 of those dimensions is never stored
 * to. Statistics texts come from 500 hPa lines, and cells without a value keep the marker set by
 * clear().
 */
#include "apps/aloftnorms/sonde_tables.h"

#include "platform/text/fields.h"
#include "platform/text/number_format.h"
#include "shared/normals/normals_record.h"

namespace aloftnorms {

namespace text = platform::text;
namespace normals = shared::normals;

int level_index(int hpa) {
    for (int i = 1; i <= kLevels; ++i)
        if (kLevelTable[static_cast<std::size_t>(i)] == hpa)
            return i;
    return 0;
}

int time_slot(int code) {
    return code == 9 ? 1 : code == 21 ? 2 : 0;
}

int sonde_element(int code) {
    static constexpr int kCodes[] = {500, 2000, 2600, 8000, 8100, 8200, 8300, 8400};
    for (int i = 0; i < 8; ++i)
        if (kCodes[i] == code)
            return i + 1;
    return 0;
}

// A new MonthlyTables holds zeros, which would show as 0.0 for the elements in tenths, so it must
// be cleared before lines are stored.
void MonthlyTables::clear() {
    for (auto& time : tuki_table)
        for (auto& month : time)
            for (auto& element : month)
                element.fill(normals::kMissing);
    for (auto& time : tokei_table)
        for (auto& element : time)
            element.fill(std::string());
}

int store_monthly_line(std::string_view line, std::string_view station, MonthlyTables& t) {
    normals::NormalsRecord r = normals::parse_normals_line(line, 13, 36);
    if (r.kind != "41" || r.station != station)
        return 0;
    int e = sonde_element(r.element);
    int ts = time_slot(static_cast<int>(text::field_int_chars(line, 28, 2)));
    int lv = level_index(static_cast<int>(text::field_int_chars(line, 31, 4)));
    if (e == 0 || ts == 0 || lv == 0)
        return 0;
    auto ts_ = static_cast<std::size_t>(ts), e_ = static_cast<std::size_t>(e),
         lv_ = static_cast<std::size_t>(lv);
    for (int m = 1; m <= 13; ++m) {
        std::int32_t v = 0;
        // Where cell_value gives false the slot keeps what it held, which after clear() is the
        // missing marker.
        if (normals::cell_value(r.cells[static_cast<std::size_t>(m - 1)], v))
            t.tuki_table[ts_][static_cast<std::size_t>(m)][e_][lv_] = v;
    }
    // A time and element without a 500 hPa line keep empty statistics, even when other levels have
    // values.
    if (lv == k500hPa) {
        t.tokei_table[ts_][e_][1] = r.years_text;
        t.tokei_table[ts_][e_][2] = r.first_year_text;
        t.tokei_table[ts_][e_][3] = r.last_year_text;
    }
    return ts;
}

bool read_monthly_file(std::string_view path, std::string_view station, MonthlyTables& t,
                       const LineProgress& progress, std::string* damage) {
    // Clearing before the open means a failed read leaves no values of the station read before.
    t.clear();
    auto file = normals::read_normals_lines(path);
    if (!file)
        return false;
    int count = 0;
    for (const std::string& line : file->lines) {
        // The count takes in lines that are then passed over, so it follows the file and not the
        // stored values.
        if (progress)
            progress(++count);
        store_monthly_line(line, station, t);
    }
    if (damage)
        *damage = file->damage;
    return true;
}

std::string sonde_value_text(int element, std::int32_t v) {
    if (v == normals::kMissing || v == normals::kNotApplicable)
        return {};
    // Indices 2, 4 and 6 are codes 2000, 8000 and 8200, held as whole numbers. The others are
    // tenths: -523 shows as -52.3.
    switch (element) {
    case 2:
    case 4:
    case 6:
        return text::format_integer(v, "###");
    default:
        return text::format_number(v / 10.0, "##0.0");
    }
}

void DailyTables::clear() {
    for (auto& time : day_table)
        for (auto& month : time)
            for (auto& day : month)
                day.fill(normals::kMissing);
    day_tokei_table.fill(std::string());
}

void store_daily_line(std::string_view line, std::string_view station, DailyTables& t) {
    normals::NormalsRecord r = normals::parse_normals_line(line, 31, 39);
    if (r.kind != "45" || r.station != station || r.element != 500)
        return;
    int ts = time_slot(static_cast<int>(text::field_int_chars(line, 28, 2)));
    int lv = level_index(static_cast<int>(text::field_int_chars(line, 31, 4)));
    long month = text::field_int_chars(line, 36, 2);
    if (ts == 0 || lv == 0 || month < 1 || month > 12)
        return;
    auto& slot = t.day_table[static_cast<std::size_t>(ts)][static_cast<std::size_t>(month)];
    for (std::size_t d = 1; d <= 31; ++d) {
        std::int32_t v = 0;
        if (normals::cell_value(r.cells[d - 1], v))
            slot[d][static_cast<std::size_t>(lv)] = v;
    }
    // The daily statistics have no time dimension: when both times have a January 500 hPa line,
    // the later one in the file stands.
    if (lv == k500hPa && month == 1)
        t.day_tokei_table = {std::string(), r.years_text, r.first_year_text, r.last_year_text};
}

bool read_daily_file(std::string_view path, std::string_view station, DailyTables& t,
                     const LineProgress& progress, std::string* damage) {
    t.clear();
    auto file = normals::read_normals_lines(path);
    if (!file)
        return false;
    int count = 0;
    for (const std::string& line : file->lines) {
        if (progress)
            progress(++count);
        store_daily_line(line, station, t);
    }
    if (damage)
        *damage = file->damage;
    return true;
}

int days_in_month(int month) {
    static constexpr int kDaysIn[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kDaysIn[month] : 0;
}

int day_column(int month, int day) {
    if (day < 1 || day > days_in_month(month))
        return 0;
    // 1 March is 1 + 31 + 29 = column 61.
    int column = day;
    for (int m = 1; m < month; ++m)
        column += days_in_month(m);
    return column;
}

MonthDay column_date(int column) {
    if (column < 1)
        return {0, 0};
    // The reverse walk: column 61 less 31 is 30, less 29 is 1, which fits March, so {3, 1}. Column
    // 367 outlasts December and gives {0, 0}.
    for (int m = 1; m <= 12; ++m) {
        if (column <= days_in_month(m))
            return {m, column};
        column -= days_in_month(m);
    }
    return {0, 0};
}

std::string daily_value_text(std::int32_t v) {
    if (v == normals::kMissing || v == normals::kNotApplicable)
        return {};
    return text::format_number(v / 10.0, "###0.0");
}

} // namespace aloftnorms
