/*
 * Turns a rank record's text into the cell shown for one item in one of five tables. The rules for
 * decimals, date form and blank zeros sit in rule tables, built from a common base with small
 * changes per table. rank_cell cuts the field, drops it unless its remark is 1 or 8, then formats
 * the value and date by the item's rule.
 */
#include "apps/vorudovu/cells.h"

#include "apps/vorudovu/rank_file.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "shared/formats/wind_direction.h"

namespace vorudovu {

namespace text = platform::text;

// These are the same four items that base_rules marks zero_empty, but the two lists are separate,
// so a change to one does not reach the other.
bool is_snow_item(int item) {
    return item == 0 || item == 15 || item == 17 || item == 27;
}

namespace {
using D = DatePart;

// The rules the station table, the ten-rank window, the element table and the month-rank table share.
RuleTable base_rules() {
    RuleTable t;
    // Item 1 gets no rule here because rank_cell formats it before it looks up the table.
    auto set = [&](std::initializer_list<int> items, bool tenths, D date, bool zero_empty) {
        for (int i : items)
            t.items[static_cast<std::size_t>(i)] = {tenths, date, zero_empty};
    };
    set({0}, false, D::year_month, true);
    set({11, 12}, false, D::year_month, false);
    set({4, 5}, false, D::year_month_day, false);
    set({6, 7, 19, 20}, true, D::year_month_day, false);
    set({9, 10, 13, 14}, true, D::year_month, false);
    set({15, 17}, false, D::year_month_day, true);
    set({21, 22, 25, 26}, true, D::year, false);
    set({23, 24}, false, D::year, false);
    set({27}, false, D::cold_season, true);
    return t;
}

RuleTable station_rules() {
    RuleTable t = base_rules();
    // The tail carries the closing parenthesis itself, since rank_cell adds none after a
    // cold_season year.
    t.cold_tail = "寒候年)   ";
    return t;
}

RuleTable all_extremes_rules() {
    RuleTable t = base_rules();
    // The deepest snow of a month: the year and month only.
    t.items[15] = {false, D::year_month, true};
    return t;
}
} // namespace

const RuleTable& rule_table(CellTable t) {
    static const RuleTable station = station_rules(), ten = base_rules(), element = base_rules(),
                           month = base_rules(), all = all_extremes_rules();
    switch (t) {
    case CellTable::station: return station;
    case CellTable::ten_rank: return ten;
    case CellTable::element: return element;
    case CellTable::month_rank: return month;
    case CellTable::all_extremes: return all;
    }
    return ten;
}

std::string rank_cell(CellTable t, int item, std::string_view field) {
    // Checked first because item later indexes the rules, where a negative number would become a
    // huge index.
    if (item < 0 || item > kMaxItem)
        return {};
    const RankField f = cut_rank_field(field);
    if (f.remark != 1 && f.remark != 8)
        return {};
    const std::string ymd = f.year + "/" + f.month + "/" + f.day;
    if (item == 1) {
        // A direction with no text (neither 0..22 nor 99) shows none rather than a wrong one.
        const std::string dir = shared::kazamuki_text(f.direction);
        const std::string speed = text::format_number(f.speed, "##0 ");
        return f.remark == 1 ? speed + "] " + dir + " (" + ymd + ")" : speed + dir + "  (" + ymd + ")";
    }
    const RuleTable& rules = rule_table(t);
    const ItemRule& r = rules.items[static_cast<std::size_t>(item)];
    if (r.zero_empty && f.value == 0)
        return {};
    // With tenths set, a value of 385 shows as 38.5; without it, as 385.
    std::string s = r.tenths ? text::format_number(static_cast<double>(f.value) / 10.0, "###0.0")
                             : text::format_number(f.value, "###0");
    // Both forms are three characters wide, so the date starts at the same distance from the
    // value.
    s += f.remark == 1 ? "] (" : "  (";
    switch (r.date) {
    case D::year_month: return s + f.year + "/" + f.month + ")";
    case D::year_month_day: return s + ymd + ")";
    case D::year: return s + f.year + ")";
    case D::cold_season: return s + f.year + rules.cold_tail;
    }
    return s;
}

// The second year starts six characters after the first: with first = 10 they are read at 10 and
// 16. With either set, one blank year empties the result; otherwise both must be blank, so a
// period open at one end is still shown.
std::string period_text(std::string_view rank0, std::size_t first, bool either) {
    const std::string a = text::mid(rank0, first, 4), b = text::mid(rank0, first + 6, 4);
    const bool ea = text::trim(a).empty(), eb = text::trim(b).empty();
    if (either ? (ea || eb) : (ea && eb))
        return {};
    return a + "～" + b;
}

} // namespace vorudovu
