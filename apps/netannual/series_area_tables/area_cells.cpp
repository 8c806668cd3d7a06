/*
 * Turns an area table's numbers into texts and colours without touching the window: the caller
 * passes the kind, the item code and a column, and puts the returned string into its grid. A
 * season table starts out filled with 30000, and area_snow_cell turns that number back into a
 * blank cell.
 */
#include "apps/netannual/series_area_tables/area_cells.h"

#include "apps/netannual/series_area_tables/series_cells.h"
#include "platform/text/strings.h"

namespace netannual {

namespace text = platform::text;
namespace ui = platform::ui;

std::vector<std::string> area_items(int data_kind) {
    if (data_kind == 1)
        return {"131 積雪差の月合計(cm)", "132 積雪差の日最大(cm)", "134 月最深積雪(cm)", "191 日最深積雪３cm以上の日数"};
    // The network list is the four-element station's of the series table; commissioned snow the same too.
    return series_items(data_kind, "(４要素)");
}

// The cut comes first, so a ")" beyond the 40th or 30th character is not found and the whole cut
// head is returned.
std::string area_station_text(int data_kind, const std::string& line) {
    const std::size_t n = data_kind == 0 ? 40 : 30;
    const std::string head = text::left(line, n);
    const std::size_t close = text::instr(head, ")");
    return close ? text::left(head, close) : head;
}

ui::Color area_fixed_color(int data_kind, int yoso) {
    if (data_kind != 0)
        return ui::rgb(0xDD, 0xF0, 0xEE);
    switch (yoso) {
    case 2:
        return ui::rgb(0xEE, 0xF0, 0xC0);
    case 3: case 5: case 14: case 22: case 23:
        return ui::rgb(0xFF, 0xD0, 0xF0);
    case 4: case 16: case 24:
        return ui::rgb(0xDD, 0xD0, 0xF0);
    case 6: case 11: case 18:
        return ui::rgb(0xCC, 0xFB, 0xD0);
    default:
        return ui::rgb(0xD0, 0xEE, 0xFF);
    }
}

AreaSeason empty_area_season() {
    AreaSeason v;
    for (auto& row : v)
        row.fill(30000);
    return v;
}

namespace {
// 30000 is both the filler of empty_area_season and the lower bound here. Numbers from 10000 to
// 29999 stay outside this range because the cells below read them as a value with 10000 added.
bool none(long v) {
    return v >= 30000 && v <= 999999;
}
} // namespace

std::string area_snow_cell(const AreaSeason& v, int yoso, int c, bool kijitu) {
    const std::size_t k = static_cast<std::size_t>(c);
    if (yoso == 1) {
        const long depth = v[1][k];
        if (depth == 8888 || depth == 9999 || none(depth))
            return {};
        std::string t = std::to_string(depth) + " ";
        if (kijitu && c != 9) {
            const long d = v[2][k];
            if (d == 880 || d == 990 || none(d))
                return t;
            // A day is held times ten, with 10000 added for the asterisk form: 150 gives (15日) and
            // 10150 gives (15日*).
            if (d >= 10000 && d <= 29999)
                return t + " (" + std::to_string((d - 10000) / 10) + "日*)";
            return t + " (" + std::to_string(d / 10) + "日)";
        }
        return t;
    }
    if (yoso == 3) {
        const long n = v[3][k];
        // Columns 1 to 8 hold the count times ten plus a flag digit: 120 gives "12", 121 gives
        // "12)" and 125 an empty text. Column 9 has no flag digit: 85 gives "85" and 10085 gives
        // "85)".
        if (c <= 8) {
            if (n == 99990 || none(n))
                return {};
            // A flag digit other than 0 and 1 gives no text of its own.
            if (n % 10 == 0)
                return std::to_string(n / 10);
            if (n % 10 == 1)
                return std::to_string(n / 10) + ")";
            return {};
        }
        if (n == 9999 || none(n))
            return {};
        if (n >= 10000 && n <= 29999)
            return std::to_string(n - 10000) + ")";
        return std::to_string(n);
    }
    return {};
}

} // namespace netannual
