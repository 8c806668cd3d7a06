#pragma once
// The texts of the rank tables: a rank field as value, mark and date by each window's own rule table, and the
// statistic period of a record.
#include <array>
#include <string>
#include <string_view>

namespace vorudovu {

// The windows whose cells show rank fields; each keeps its own rule table.
enum class CellTable {
    station,      // Form2, the first ranks of one station
    ten_rank,     // Form4, the ten ranks of one station's item
    element,      // Form5, one item's first ranks at every station
    month_rank,   // Form6, one month's ten ranks at every station
    all_extremes, // Form7, every item's first rank at every station
};

enum class DatePart { year_month, year_month_day, year, cold_season };

struct ItemRule {
    bool tenths = true;      // "###0.0" of the value / 10, else the whole number
    DatePart date = DatePart::year_month_day;
    bool zero_empty = false; // a value of 0 leaves the cell empty
};

struct RuleTable {
    std::array<ItemRule, 28> items;   // 0..27; the items without an entry show as the daily temperatures
    std::string cold_tail = "寒候年)"; // after the cold-season year
};

const RuleTable& rule_table(CellTable t);

// The item's rank field as a cell: empty for a remark other than 1 and 8, for a zero where the rule says so,
// and for an item outside 0..27.
std::string rank_cell(CellTable t, int item, std::string_view field);

// The period of a rank-0 text: its first year at `first` (4 characters) and its last at `first` + 6, joined by
// "～". Empty when both are blank, or with `either` when either is.
std::string period_text(std::string_view rank0, std::size_t first = 7, bool either = false);

bool is_snow_item(int item);

} // namespace vorudovu
