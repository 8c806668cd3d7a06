#pragma once
// The cell texts of the per-station extremes table and of the ten-rank tables, from the RankFields and the
// statistics-period entries of a station's rank table. Each table keeps its own rule table: the two differ in
// their dash texts and their closings.
#include <string>
#include <string_view>

namespace peakbook {

// The remark digit's rule shared by the rank tables: 4, 5 and 9 the value followed by "]", 7 by ")", 8 by
// two blanks, each before the bracketed date (closed_date brings its own closing); 6 the dash text alone;
// 0-3 nothing.
std::string remark_text(int digit, const std::string& value, const std::string& closed_date,
                        const std::string& dash);
// A wind cell: speed, mark and direction before the bracketed date (closed_date brings its closing).
std::string wind_text(std::string_view field, const std::string& closed_date);
// Tenths with one decimal, and whole numbers, as the tables write them.
std::string tenths(int value);
std::string whole(int value);

// The per-station extremes table (first ranks of every item and month).
enum class Group {
    daily,         // 16
    daily_kept,    // 3-7, 18-20: not emptied for a short period
    daily_whole,   // 8, 15, 17
    wind,          // 1, 2
    monthly,       // 9-14
    monthly_whole, // 0
    annual,        // 21-26
    annual_whole,  // 29, 30, 31, 33, 35
    cold_whole,    // 27, 28, 32, 34
    three,         // 51-56
    three_whole,   // 57-61
    none,
};
Group extremes_group(int item);
std::string extremes_cell(int item, std::string_view field);

// A statistics period of a rank-table entry 0 (first year at characters 5-8, last at 11-14).
struct StatPeriod {
    std::string text; // "1961～2004", or one blank when the first year is 0
    int years = 0;    // last - first + 1, 0 when the first year is 0
};
StatPeriod extremes_period(std::string_view entry0);
// Whether a group's cell is emptied for a period of that many years.
bool emptied(Group g, int years);

// The ten-rank tables; the per-element and month-rank grids show one-month fields by the same rule.
// `dated_dash`: items 9-14 show their dash with the year and month (the all-station grids show it alone).
std::string rank_cell(int item, std::string_view field, bool dated_dash = true); // one-month items 0-35
std::string rank_cell3(int item, std::string_view field);                        // three-month items 51-61
// The period cell of month row m (13 the whole year) of a one-month item, and of a three-month row.
std::string rank_period(int item, int month, std::string_view entry0);
std::string rank_period3(std::string_view entry0);
// Years of a row as the rank rows count them: last - first + 1 of the stored years (1 for an empty row).
int rank_years(std::string_view entry0);

// The display windows' screen rule: wide above 14000 twips.
struct ScreenClass {
    bool wide = true;
    double scale = 1;
    double font = 11;
};
ScreenClass screen_class(int screen_width_twips);

} // namespace peakbook
