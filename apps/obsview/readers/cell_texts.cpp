#include "apps/obsview/readers/cell_texts.h"

#include "platform/text/number_format.h"
#include "shared/shd/shd_text_file.h"

namespace obsview {

using platform::text::cstr;
using platform::text::format_number;
using platform::text::str;

namespace {

const std::string kBar = "― ";
const std::string kCross = "× ";

// The direction text of a code 0 to 16; no text for any other.
const std::string& compass(const Module& m, int q) {
    static const std::string none;
    return q >= 0 && q <= 16 ? m.compass_name[static_cast<std::size_t>(q)] : none;
}

std::string scaled(std::int32_t v) {
    return format_number(v * 0.1, "###0.0");
}

// The visibility in km: above 1000 the code counts tenths beyond 100 km, else hundredths.
double visibility_km(int q) {
    return q > 1000 ? (q - 1000) / 10.0 : q / 100.0;
}

// The bar of no observation (mark 6) and the cross of a missing value (mark 1); `other` for any other mark.
std::string absent(int r, const std::string& other = {}) {
    return r == 6 ? kBar : r == 1 ? kCross : other;
}

// What a value's mark adds to its text: nothing for a complete value (8), and for a quasi-complete (5),
// an insufficient (4), a lower-bound (7) and an upper-bound (9) value the cell's own mark, where the cell
// shows one at all (a null mark: it does not).
struct Marks {
    const char* quasi = ")";
    const char* insufficient = nullptr;
    const char* below = nullptr;
    const char* above = nullptr;
};

std::string marked(const std::string& t, int r, const Marks& k = {}, const std::string& other = {}) {
    const char* mark = r == 8   ? ""
                       : r == 5 ? k.quasi
                       : r == 4 ? k.insufficient
                       : r == 7 ? k.below
                       : r == 9 ? k.above
                                : nullptr;
    return mark != nullptr ? t + mark : absent(r, other);
}

std::string visibility(int kind_r, int q, int r) {
    if (r == 6 || r == 1)
        return absent(r);
    double km = visibility_km(q);
    if (kind_r == 8) {
        std::string t = q > 1000 || km >= 5 ? str(km) : format_number(km, "0.0");
        return marked(t, r, {.insufficient = "#"});
    }
    std::string t = q > 1000 ? format_number(km, "#0.0") : format_number(km, "0.00");
    return marked(t, r);
}

// The present-weather word; a code outside the word table is no valid data and shows nothing.
std::string weather(const Module& m, int q, int r) {
    bool known = q >= 0 && q <= 101;
    if (!known && r == 5)
        return {};
    return marked(known ? m.genbo_tenki_text[static_cast<std::size_t>(q)] : std::string(), r);
}

std::string cloud(int q, int r, const char* below) {
    return marked(str(q), r, {.insufficient = "#", .below = below, .above = "+"});
}

// The summary text of the day (or night) by its code 0 to 40.
std::string summary(const Module& m, bool night, std::int32_t raw) {
    auto [v, c] = shared::shd::split(raw);
    // A code outside the table is no valid data: it has no text.
    std::string text;
    if (v >= 0 && v <= 40)
        text = (night ? m.sdp_gaikyo_yoru : m.sdp_gaikyo_hiru)[static_cast<std::size_t>(v)];
    return marked(text, c, {}, " ");
}

} // namespace

// --- The one-day table from the register file
// ------------------------------------------------------------------
namespace day_register {

std::string time_text(int q, int r) {
    return marked(format_number(q, "0000"), r, {.quasi = nullptr});
}

std::string time_with_day_text(int q, int r) {
    if (r == 7 || r == 9)
        return format_number(q, r == 7 ? "前0000" : "翌0000");
    return time_text(q, r);
}

std::string direction_text(const Module& m, int q, int r) {
    if (r == 8)
        return q > 16 ? kBar : compass(m, q);
    return absent(r);
}

std::string weather_text(const Module& m, int kind_r, int q, int r) {
    if (kind_r != 8 && kind_r != 5)
        return {};
    return weather(m, q, r);
}

std::string visibility_text(int kind_r, int q, int r) {
    return visibility(kind_r, q, r);
}

std::string cloud_text(int q, int r) {
    return cloud(q, r, "- ");
}

bool above_980(int year_month, int q) {
    return year_month <= 200006 && q * 0.1 + 800 > 980;
}

} // namespace day_register

// --- The hourly series from the register file
// ------------------------------------------------------------------
namespace hourly_register {

std::string direction_text(const Module& m, int q, int r) {
    if ((r == 8 || r == 5) && q < 0)
        return {};
    if ((r == 8 || r == 5) && q > 16)
        return kBar;
    return marked(compass(m, q), r);
}

std::string weather_text(const Module& m, int kind_r, int q, int r) {
    if (kind_r != 8)
        return {};
    return weather(m, q, r);
}

std::string visibility_text(int kind_r, int q, int r) {
    return visibility(kind_r, q, r);
}

std::string cloud_text(int q, int r) {
    return cloud(q, r, "-");
}

} // namespace hourly_register

// --- The one-day table from the daily text file
// -----------------------------------------------------------------
namespace day_text {

namespace obs = shared::shd::obs;
namespace daily = shared::shd::daily;

std::string hour_cell(const Module& m, int item, std::int32_t raw) {
    auto [v, c] = shared::shd::split(raw);
    if (c == 6 || c == 1)
        return absent(c);
    std::string t;
    switch (item) {
    case obs::station_pressure:
    case obs::sea_pressure:
    case obs::temperature:
    case obs::dew_point:
    case obs::vapour_pressure:
    case obs::wind_speed:
        t = scaled(v);
        break;
    case obs::humidity:
        t = str(v);
        break;
    case obs::wind_direction:
        if (v < 0)
            return {};
        if (v >= 17)
            return c == 8 || c == 5 ? kBar : std::string();
        t = compass(m, v);
        break;
    case obs::present_weather:
        t = format_number(v, "00");
        break;
    case obs::cloud_amount:
        return marked(str(v), c, {.below = "- ", .above = "+"});
    default:
        return {};
    }
    return marked(t, c);
}

std::string daily_cell(const Module& m, int item, std::int32_t raw) {
    auto [v, c] = shared::shd::split(raw);
    if (c == 6 || c == 1)
        return absent(c);
    bool snow = item == daily::snowfall_total || item == daily::deepest_snow;
    std::string t;
    bool mark5 = false; // a quasi-complete value keeps its ")" only for the winds
    switch (item) {
    case daily::mean_station_pressure:
    case daily::mean_sea_pressure:
    case daily::min_sea_pressure:
    case daily::mean_temperature:
    case daily::max_temperature:
    case daily::min_temperature:
    case daily::mean_vapour_pressure:
    case daily::sunshine:
    case daily::global_radiation:
    case daily::precipitation:
    case daily::max_1h_precipitation:
    case daily::max_10min_precipitation:
    case daily::evaporation:
        t = scaled(v);
        break;
    case daily::mean_cloud_amount:
        t = scaled(v);
        if (c == 7)
            return t;
        break;
    case daily::mean_wind_speed:
    case daily::max_wind_speed:
    case daily::max_gust_speed:
        t = scaled(v);
        mark5 = true;
        break;
    case daily::mean_humidity:
    case daily::min_humidity:
    case daily::snowfall_total:
    case daily::deepest_snow:
        t = str(v);
        break;
    case daily::max_wind_direction:
    case daily::max_gust_direction:
        if (v < 0)
            return {};
        t = v >= 17 ? kBar : compass(m, v);
        break;
    default:
        return {};
    }
    if (c == 8)
        return t;
    if (c == 5)
        return mark5 ? t + ")" : t;
    return snow ? " " : std::string();
}

std::string summary_text(const Module& m, bool night, std::int32_t raw) {
    return summary(m, night, raw);
}

std::string phenomenon_cell(std::int32_t raw) {
    auto [v, c] = shared::shd::split(raw);
    if (c == 8)
        return v == 0 ? std::string("現象なし") : cstr(v);
    return marked(str(v), c, {}, " ");
}

std::string wind_rain_cell(std::int32_t raw) {
    auto [v, c] = shared::shd::split(raw);
    switch (c) {
    case 8:
        return v != 0 ? "時間   " + str(v) : std::string("時間   0");
    case 5:
        return v != 0 ? "時間  " + str(v) + ")" : std::string("時間   0)");
    case 6:
        return "時間  ―";
    case 1:
        return "時間  ×";
    default:
        return {};
    }
}

std::string wind_rain_label(std::int32_t raw) {
    int c = shared::shd::split(raw).code;
    return c == 8 || c == 5 || c == 6 || c == 1 ? std::string("強風降水") : std::string();
}

} // namespace day_text

// --- The hourly series from the daily text file
// ----------------------------------------------------------------
namespace hourly_text {

namespace obs = shared::shd::obs;

std::string cell(const Module& m, int item, std::int32_t raw) {
    auto [n, mark] = shared::shd::split(raw);
    if (mark == 6 || mark == 1)
        return absent(mark);
    std::string value;
    switch (item) {
    case obs::station_pressure:
    case obs::sea_pressure:
    case obs::temperature:
    case obs::vapour_pressure:
    case obs::wind_speed:
    case obs::dew_point:
        value = scaled(n);
        break;
    case obs::humidity:
    case obs::cloud_amount:
        value = str(n);
        break;
    case obs::wind_direction:
        if (n < 0)
            return {};
        value = n > 16 ? kBar : compass(m, n);
        if (n > 16 && (mark == 8 || mark == 5))
            return kBar;
        break;
    case obs::present_weather:
        value = format_number(n, "00");
        break;
    default:
        return {};
    }
    return item == obs::cloud_amount ? marked(value, mark, {.below = "-", .above = "+"})
                                     : marked(value, mark);
}

} // namespace hourly_text

// --- The daily series from the register file
// -------------------------------------------------------------------
namespace daily_register {

Group group_of(int item) {
    switch (item) {
    case 13:
    case 14:
    case 16:
        return Group::short_;
    case 19:
    case 20:
    case 39:
    case 40:
    case 41:
        return Group::whole;
    case 15:
    case 17:
    case 21:
    case 25:
    case 28:
    case 34:
    case 37:
        return Group::time;
    case 24:
    case 27:
        return Group::direction;
    default:
        return Group::long_;
    }
}

float shown_value(int item, float q) {
    switch (item) {
    case 9:
    case 10:
        return (q + 8000) / 10;
    case 32:
    case 33:
    case 36:
        return q * 5 / 10;
    case 15:
    case 17:
    case 19:
    case 20:
    case 21:
    case 24:
    case 25:
    case 27:
    case 28:
    case 34:
    case 37:
    case 39:
    case 40:
    case 41:
        return q;
    default:
        return q / 10;
    }
}

std::string day_cell(const Module& m, int item, int q, int r) {
    Group g = group_of(item);
    float w = shown_value(item, static_cast<float>(q));
    // Marks 3 and 4 belong to the extremes and totals that the printed register marks; elsewhere they show
    // nothing (times and directions: the cross of a missing value for 3).
    bool marked_item = g == Group::short_  ? item == 14 || item == 16
                       : g == Group::whole ? item == 20 || item == 41
                       : g == Group::long_ ? item == 23 || item == 26 || item == 33 || item == 36
                                           : false;
    auto number = [&] {
        switch (g) {
        case Group::short_:
            return format_number(w, "##0.0");
        case Group::whole:
            return format_number(w, "##0");
        case Group::time:
            return format_number(w, "0000");
        case Group::direction: {
            int code = static_cast<int>(w);
            return code >= 0 && code <= 16 ? compass(m, code) : std::string();
        }
        case Group::long_:
        default:
            return format_number(w, "###0.0");
        }
    };
    // A direction code outside the sixteen points and calm is no valid data: it shows nothing.
    if (g == Group::direction && (r == 5 || r == 8) && (w < 0 || w > 16))
        return {};
    switch (r) {
    case 1:
        return "×";
    case 3:
        if (g == Group::time || g == Group::direction)
            return "×";
        return marked_item ? "≦" + number() + " " : std::string();
    case 4:
        if (g == Group::time || g == Group::direction)
            return {};
        return marked_item ? number() + "]" : std::string();
    case 5:
        if (g == Group::time || g == Group::direction)
            return number() + " ";
        return number() + ")";
    case 6:
        return "―";
    case 7:
        return format_number(w, "昨0000");
    case 8:
        return g == Group::time ? number() : number() + " ";
    case 9:
        return format_number(w, "翌0000");
    default:
        return {};
    }
}

} // namespace daily_register

// --- The daily series from the daily text file
// -----------------------------------------------------------------
namespace daily_text {

namespace daily = shared::shd::daily;

namespace {
// v = raw / 10 toward zero, in single precision as the register's tables are; flag = |raw - 10v|.
struct Split {
    float v;
    int flag;
};
Split split_single(std::int32_t raw) {
    auto s = shared::shd::split(raw);
    return {static_cast<float>(s.value), s.code};
}
bool tenths(int item, int year) {
    switch (item) {
    case 7:
    case 8:
    case 11:
    case 13:
    case 21:
    case 22:
        return false;
    case 16:
        return year > 1980;
    default:
        return item <= 22 || item == 31;
    }
}
} // namespace

std::string value_cell(const Module& m, int item, std::int32_t raw, int year) {
    // Plain names, not a structured binding: the lambdas below capture them.
    const Split parts = split_single(raw);
    float v = parts.v;
    const int flag = parts.flag;
    if (tenths(item, year))
        v /= 10;
    auto fmt = [&](const char* pattern) { return format_number(v, pattern); };
    auto direction = [&] {
        int code = static_cast<int>(v);
        return (code >= 0 && code <= 16 ? compass(m, code) : std::string()) + " ";
    };
    auto in = [item](std::initializer_list<int> items) {
        for (int i : items)
            if (i == item)
                return true;
        return false;
    };
    switch (flag) {
    case 1:
        return "×";
    case 3:
        if (in({4, 5}))
            return "≧" + fmt("##0.0") + " ";
        if (in({8, 22}))
            return "≧" + fmt("##0") + " ";
        if (in({10, 11, 12, 13, 14, 18, 19, 20}))
            return "×";
        return {};
    case 4:
        if (in({3, 4, 5}))
            return fmt("##0.0") + "]";
        if (item == 22)
            return fmt("##0") + "]";
        if (in({10, 12, 14, 18, 19, 20}))
            return fmt("###0.0") + "]";
        return {};
    case 5:
        if (in({3, 4, 5}))
            return fmt("##0.0") + ")";
        if (in({7, 8, 21, 22}))
            return fmt("##0") + ")";
        if (in({1, 2, 6, 9, 10, 12, 14, 15, 16, 17, 18}))
            return fmt("###0.0") + ")";
        if (in({11, 13}))
            return direction();
        return {};
    case 6:
        return "―";
    case 7:
        return in({6, 14}) ? fmt("##0.0") : std::string();
    case 8:
        if (in({3, 4, 5}))
            return fmt("##0.0") + " ";
        if (in({7, 8, 21, 22}))
            return fmt("##0") + " ";
        if (in({11, 13}))
            return direction();
        if (item == 16 && year <= 1980)
            return fmt("###0") + " ";
        if (item >= 1 && item <= 22)
            return fmt("###0.0") + " ";
        if (item == 31)
            return fmt("###0.0") + " ";
        return {};
    default:
        return {};
    }
}

std::string summary_cell(const Module& m, bool night, std::int32_t raw) {
    return summary(m, night, raw);
}

std::string phenomenon_cell(const Module& m, int item, std::int32_t raw) {
    auto s = shared::shd::split(raw);
    bool named =
        s.code == 8 || (s.code == 5 && (item == daily::phenomenon_61 || item == daily::phenomenon_62));
    if (named) {
        int index = 10 * (item - daily::phenomenon_61) + s.value;
        // A code beyond the table's 610 to 658 has no text.
        if (index < 0 || index > 48)
            return {};
        const std::string& text = m.gensyo_table[static_cast<std::size_t>(index)];
        return text == "現象なし" ? std::string() : text;
    }
    return absent(s.code, " ");
}

std::string wind_rain_cell(std::int32_t raw) {
    auto s = shared::shd::split(raw);
    return marked(cstr(s.value), s.code, {}, " ");
}

} // namespace daily_text

} // namespace obsview
