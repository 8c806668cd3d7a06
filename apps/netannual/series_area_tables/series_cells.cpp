/*
 * Decides which items the series table offers and what each of its cells says. For kinds 0 and 1,
 * source_of translates the item code into positions in the year's table, and series_cell joins the
 * number with its remark, direction and date. Kind 2 does not use that route: series_snow_cell
 * decodes the season file's numbers itself. Nothing here keeps state between calls.
 */
#include "apps/netannual/series_area_tables/series_cells.h"

#include "platform/text/strings.h"

namespace netannual {

namespace text = platform::text;

namespace {
// The three digits at the head of each text are the numbers source_of switches on, for example 007
// and case 7. An item added to a list without a case there would show empty cells.
const std::vector<std::string> kRain = {"001 月降水量(㎜)",          "007 最大日降水量(㎜)",       "009 最大1時間降水量(㎜)",
                                        "019 日降水量１㎜以上の日数", "020 日降水量10㎜以上の日数", "021 日降水量30㎜以上の日数"};
const std::vector<std::string> kTemperature = {"005 月平均気温(℃)",         "003 日最高気温の月平均(℃)",
                                               "004 日最低気温の月平均(℃)", "014 日最高気温の最高(℃)",
                                               "016 日最低気温の最低(℃)",   "022 日最高気温25℃以上の日数",
                                               "023 日最高気温30℃以上の日数", "024 日最低気温０℃未満の日数"};
const std::vector<std::string> kWind = {"006 月平均風速(m/s)", "011 日最大風速(m/s)", "018 月最多風向(16方位)"};
const std::string kSunshine = "002 月間日照時間(時間)";

std::vector<std::string> join(std::initializer_list<const std::vector<std::string>*> parts) {
    std::vector<std::string> out;
    for (const auto* p : parts)
        out.insert(out.end(), p->begin(), p->end());
    return out;
}

// What follows the number in a cell: nothing, a date, or a direction and then a date. With
// direction_name the direction takes the place of the number itself.
enum class Add { none, date, direction_date, direction_name };
// item is the row of the year's table holding the main value, and 0 means the code is unknown.
// real chooses between real_text and integer_text and has no effect for direction_name.
struct Source {
    int item;
    bool real;
    Add add;
    int extra; // the date item, or the direction item
    int date;  // the date item after a direction
};

Source source_of(int data_kind, int yoso) {
    if (data_kind == 1) {
        switch (yoso) {
        case 131: return {20, false, Add::none, 0, 0};
        case 132: return {22, false, Add::date, 23, 0};
        case 134: return {24, false, Add::date, 25, 0};
        case 191: return {57, false, Add::none, 0, 0};
        default: return {0, false, Add::none, 0, 0};
        }
    }
    switch (yoso) {
    case 1: return {1, false, Add::none, 0, 0};
    case 2: return {19, true, Add::none, 0, 0};
    case 3: return {13, true, Add::none, 0, 0};
    case 4: return {14, true, Add::none, 0, 0};
    case 5: return {12, true, Add::none, 0, 0};
    case 6: return {6, true, Add::none, 0, 0};
    case 7: return {4, false, Add::date, 5, 0};
    case 9: return {2, false, Add::date, 3, 0};
    // The value comes from item 7, its direction from item 9 and its date from item 8. Here extra
    // is the direction, whereas for Add::date it is the date.
    case 11: return {7, false, Add::direction_date, 9, 8};
    case 14: return {15, true, Add::date, 16, 0};
    case 16: return {17, true, Add::date, 18, 0};
    case 18: return {10, false, Add::direction_name, 0, 0};
    case 19: return {26, false, Add::none, 0, 0};
    case 20: return {27, false, Add::none, 0, 0};
    case 21: return {28, false, Add::none, 0, 0};
    case 22: return {39, false, Add::none, 0, 0};
    case 23: return {40, false, Add::none, 0, 0};
    case 24: return {42, false, Add::none, 0, 0};
    default: return {0, false, Add::none, 0, 0};
    }
}

double value(const MonthlyAnnualTable& t, int item, int c) {
    return t.value[static_cast<std::size_t>(item)][static_cast<std::size_t>(c)];
}
long code(const MonthlyAnnualTable& t, int item, int c) {
    return t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(c)];
}
// The date carries a remark of its own, taken from the date item and not from the value. It is
// trimmed so that no blanks stand inside the brackets.
std::string date_text(const MonthlyAnnualTable& t, int item, int c) {
    return "(" + text::trim(remark_append(occurrence_text(static_cast<long>(value(t, item, c)), "dd"), code(t, item, c), "ma")) + ")";
}
} // namespace

std::vector<std::string> series_items(int data_kind, const std::string& line) {
    if (data_kind == 1)
        return {"131 積雪差の月合計(cm)", "132 積雪差の月最大(cm)", "134 月最深積雪(cm)", "191 日最深積雪３cm以上の日数"};
    if (data_kind == 2)
        return {"001 月最深積雪(cm)", "003 積雪０cm以上の日数"};
    // All the marks compared below are five characters long, counting both full-width and
    // half-width characters as one. A line ending in none of them gets an empty list.
    const std::string mark = text::right(line, 5);
    const std::vector<std::string> sunshine = {kSunshine};
    if (mark == "(４要素)")
        return join({&kRain, &kTemperature, &kWind, &sunshine});
    if (mark == "(３要素)")
        return join({&kRain, &kTemperature, &kWind});
    if (mark == "温・日照)")
        return join({&kTemperature, &sunshine});
    if (mark == "(雨のみ)")
        return kRain;
    if (mark == "(２要素)") // precipitation and wind
        return join({&kRain, &kWind});
    return {};
}

// For kinds 0 and 1 these are exactly the codes source_of gives a date to, so the two have to be
// changed together.
bool series_item_has_dates(int data_kind, int yoso) {
    if (data_kind == 0)
        return yoso == 7 || yoso == 9 || yoso == 11 || yoso == 14 || yoso == 16;
    if (data_kind == 1)
        return yoso == 132 || yoso == 134;
    return yoso == 1;
}

SeasonValues empty_season_values() {
    SeasonValues v;
    // series_snow_cell treats 9999 as no value for the depth and in column 9; in the counts of
    // columns 1 to 8 it falls outside the accepted range and gives an empty text.
    for (auto& row : v)
        row.fill(9999);
    return v;
}

std::string series_cell(int data_kind, const MonthlyAnnualTable& t, int yoso, int c, bool kijitu) {
    const Source s = source_of(data_kind, yoso);
    if (s.item == 0)
        return {};
    std::string number;
    if (s.add == Add::direction_name)
        number = kazamuki_name(static_cast<long>(value(t, s.item, c)));
    else
        number = s.real ? real_text(value(t, s.item, c)) : integer_text(value(t, s.item, c));
    std::string cell = remark_append(number, code(t, s.item, c), "ma");
    // A cell that is only the cross gets neither direction nor date, as there is no value they
    // could belong to.
    const bool missing = text::trim(cell) == "×";
    if (s.add == Add::direction_date && !missing)
        cell += " " + text::trim(remark_append(kazamuki_name(static_cast<long>(value(t, s.extra, c))), code(t, s.extra, c), "ma"));
    // Column 13 never shows a date, but the direction added above does appear there.
    if (kijitu && c != 13 && !missing) {
        if (s.add == Add::date)
            cell += date_text(t, s.extra, c);
        else if (s.add == Add::direction_date)
            cell += date_text(t, s.date, c);
    }
    return cell;
}

std::string series_snow_cell(const SeasonValues& v, int yoso, int m, bool kijitu) {
    const std::size_t k = static_cast<std::size_t>(m);
    if (yoso == 1) {
        const long depth = v[1][k];
        const std::string value = depth == 8888 || depth == 9999 ? std::string() : std::to_string(depth);
        if (!kijitu)
            return value;
        // With dates on, a missing depth gives one blank instead of an empty text, and the day is
        // not looked at.
        if (value.empty())
            return " ";
        const long d = v[2][k];
        // In columns 1 to 8 the day is held times ten plus a flag digit: 150 gives (15日) and 151
        // gives (15日*). With another digit, as in 155, the whole cell is empty, the depth
        // included.
        if (m <= 8) {
            if (d == 880 || d == 990)
                return value + " ";
            if (d % 10 == 0)
                return value + "(" + std::to_string(d / 10) + "日)";
            if (d % 10 == 1)
                return value + "(" + std::to_string(d / 10) + "日*)";
            return {};
        }
        if (d == 8888 || d == 9999)
            return value + " ";
        // Column 9 holds month and day as one number without a flag digit: 215 gives (2月15日).
        return value + "(" + std::to_string(d / 100) + "月" + std::to_string(d % 100) + "日)";
    }
    if (yoso == 3) {
        const long n = v[3][k];
        // The no-value code is tested before the range, since 99990 lies outside it and would
        // otherwise give an empty text instead of a blank. Then 120 gives "12 " and 121 gives
        // "12)", so both take the same number of characters.
        if (m <= 8) {
            if (n == 99990)
                return " ";
            if (n < 0 || n > 9989)
                return {};
            if (n % 10 == 0)
                return std::to_string(n / 10) + " ";
            if (n % 10 == 1)
                return std::to_string(n / 10) + ")";
            return {};
        }
        // Column 9 is the plain count, so 85 stays 85. Here too 9999 has to be caught before the
        // range check.
        if (n == 9999)
            return " ";
        if (n < 0 || n > 9989)
            return {};
        return std::to_string(n);
    }
    return {};
}

} // namespace netannual
