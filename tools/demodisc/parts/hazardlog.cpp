// The records of abnormal weather and weather disasters (sgdata): about forty events in five areas from 1985
// to 2006 in all three layouts, with values of every element family, damage figures and summaries, the search
// table of their headers, and hazardlog's settings file in the installed suite pointing at them. Tokyo's
// records for the printed sheets take their weather from the days of the disc's one climate, so that each
// tells one story; a typhoon comes only from June to October.
#include "platform/text/cp932.h"
#include "shared/hazard/fixtures.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

struct Area {
    int area, office;
    const char* site; // a site outside the network, named in the value entries
};
constexpr Area kAreas[] = {{14, 412, "石狩川河口"}, {44, 662, "八王子"}, {62, 772, "堺"}, {82, 807, "久留米"},
                           {91, 936, "名護"}};

struct Random {
    std::uint32_t s;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

// One value of each family, by element code: a stored value that reads plausibly.
std::int32_t stored_value(int code, Random& r) {
    switch (code) {
    case 10: return 9600 + r.next(300);                  // hPa, tenths
    case 11: case 12: case 13: return (1 + r.next(16)) * 1000 + 150 + r.next(300); // direction, speed
    case 20: case 21: case 22: return 800 + r.next(4000);
    case 23: case 24: case 53: return 200 + r.next(800);
    case 29: return 3000 + r.next(5000);
    case 25: case 26: return 5 + r.next(30);
    case 27: case 28: case 50: case 51: case 52: return 20 + r.next(150);
    case 30: case 31: case 33: case 34: case 46: case 60: return (250 + r.next(120)) * 1000 + 10 + r.next(40);
    case 32: case 61: return (500 + 20 + r.next(80)) * 1000 + 999; // below zero, no departure
    case 35: case 36: return 10 + r.next(30);
    case 37: case 38: case 62: case 63: return 300 + r.next(2000);
    case 40: case 41: return 100 + r.next(200);
    case 42: return 3 + r.next(5);
    case 43: case 44: return 30 + r.next(80);
    case 45: return 50 + r.next(500);
    default: return 0;
    }
}

namespace cl = demodisc::climate;

// A temperature as the records code it: tenths, below zero 500 and the tenths below, then three digits of the
// departure (999: none given).
std::int32_t temperature_value(double degrees) {
    const int t = static_cast<int>(std::lround(degrees * 10));
    return (t >= 0 ? t : 500 - t) * 1000 + 999;
}

// The days of an event at a station, from the start to the end date (in the next year when it is earlier).
struct EventDays {
    std::vector<const cl::Day*> days;
    std::span<const cl::Day> month; // the start's month
};
EventDays days_of(const cl::Station& s, int year, int month, int day, int end_month, int end_day) {
    EventDays e;
    const int end_year = end_month * 100 + end_day < month * 100 + day ? year + 1 : year;
    for (int y = year; y <= end_year; ++y)
        for (const auto& d : cl::year_of(s, y).days) {
            const long at = y * 10000L + d.month * 100 + d.day;
            if (at >= year * 10000L + month * 100 + day &&
                at <= end_year * 10000L + end_month * 100 + end_day)
                e.days.push_back(&d);
        }
    e.month = cl::year_of(s, year).period(month, 4);
    return e;
}

// The wind-sea scale (0 to 9) of a significant wave height in metres.
int wind_sea_scale(double h) {
    static constexpr double kUpper[] = {0, 0.1, 0.5, 1.25, 2.5, 4, 6, 9, 14};
    int scale = 0;
    while (scale < 9 && h > kUpper[scale])
        ++scale;
    return scale;
}

// The sea and the sight of an event from its days at the office: waves raised by the strongest wind (over
// the water) and a short fetch (the significant height about 0.3 m + 0.012 U^2, the highest wave 1.6 times
// it), the surge of the lowest pressure and that wind on top of the high water of the day's tide, and the
// shortest sight in the event's fog, snow or heaviest hour of rain.
std::int32_t sea_value(int code, const EventDays& e) {
    double wind = 0, low = 1013.25, hour = 0, snow = 0, humidity = 0;
    bool fog = false;
    for (const auto* d : e.days) {
        wind = std::max(wind, d->max_wind);
        low = std::min(low, d->min_sea_pressure);
        hour = std::max(hour, d->max_1h);
        snow = std::max(snow, d->snowfall);
        humidity = std::max(humidity, d->mean_humidity);
        fog = fog || d->fog;
    }
    const double sea_wind = 1.5 * wind; // the open water's wind runs stronger than the office's
    const double significant = 0.3 + 0.012 * sea_wind * sea_wind;
    const double surge = std::max(0.0, 1013.25 - low) + 0.1 * wind * wind;
    const double spring = std::abs(std::cos(2 * 3.14159265 * e.days.front()->day / 14.77));
    switch (code) {
    case 40:
        return static_cast<std::int32_t>(std::lround(95 + 45 * spring + surge));
    case 41:
        return static_cast<std::int32_t>(std::lround(surge));
    case 42:
        return wind_sea_scale(static_cast<double>(std::lround(10 * significant)) / 10); // of the height shown
    case 43:
        return static_cast<std::int32_t>(std::lround(16 * significant));
    case 44:
        return static_cast<std::int32_t>(std::lround(10 * significant));
    default: {
        double sight = 30000 * (1.1 - humidity / 100);
        if (hour > 0)
            sight = std::min(sight, 12000 / (1 + hour / 3));
        if (snow > 0)
            sight = std::min(sight, 4000 / (1 + snow / 5));
        if (fog)
            sight = std::min(sight, 400.0);
        return static_cast<std::int32_t>(std::lround(std::max(100.0, sight) / 100) * 100);
    }
    }
}

// The value of an element in an event, from the station's days: the extremes of the event's days, its sums
// and the longest spells inside it, the means of the event and of its month, the sea and the sight.
std::optional<std::int32_t> event_value(int code, const cl::Station& s, const EventDays& e) {
    if (e.days.empty())
        return std::nullopt;
    const auto& days = e.days;
    auto most = [&](auto f) {
        double v = f(*days.front());
        for (const auto* d : days)
            v = std::max(v, f(*d));
        return v;
    };
    auto least = [&](auto f) { return -most([&](const cl::Day& d) { return -f(d); }); };
    auto sum = [&](auto f) {
        double v = 0;
        for (const auto* d : days)
            v += f(*d);
        return v;
    };
    auto month_sum = [&](auto f) {
        double v = 0;
        for (const auto& d : e.month)
            v += f(d);
        return v;
    };
    auto longest = [&](bool wet) {
        int run = 0, best = 0;
        for (const auto* d : days)
            best = std::max(best, run = d->wet() == wet ? run + 1 : 0);
        return best;
    };
    auto wind = [&](bool gust) {
        const cl::Day* top = days.front();
        for (const auto* d : days)
            if ((gust ? d->max_gust : d->max_wind) > (gust ? top->max_gust : top->max_wind))
                top = d;
        const int dir = gust ? top->max_gust_direction : top->max_wind_direction;
        return (dir == 0 ? 16 : dir) * 1000 +
               static_cast<int>(std::lround((gust ? top->max_gust : top->max_wind) * 10));
    };
    auto tenths = [](double v) { return static_cast<std::int32_t>(std::lround(v * 10)); };
    const bool winter = days.front()->month <= 3 || days.front()->month >= 11;
    switch (code) {
    case 10:
        return tenths(least([](const cl::Day& d) { return d.min_sea_pressure; }));
    case 11:
    case 13:
        return wind(false);
    case 12:
        return wind(true);
    case 20:
        return tenths(sum([](const cl::Day& d) { return d.precipitation; }));
    case 21:
        return tenths(most([](const cl::Day& d) { return d.precipitation; }));
    case 22: {
        std::vector<double> hours;
        for (const auto* d : days)
            for (const auto& h : d->hours)
                hours.push_back(h.precipitation);
        double best = 0;
        for (std::size_t i = 0; i < hours.size(); ++i) {
            double v = 0;
            for (std::size_t k = i; k < hours.size() && k < i + 24; ++k)
                v += hours[k];
            best = std::max(best, v);
        }
        return tenths(best);
    }
    case 23:
    case 53:
        return tenths(most([](const cl::Day& d) { return d.max_1h; }));
    case 24:
        return tenths(most([](const cl::Day& d) { return d.max_10min; }));
    case 25:
        return longest(true);
    case 26:
        return longest(false);
    case 27:
    case 50:
    case 51:
    case 52:
        return static_cast<std::int32_t>(std::lround(most([](const cl::Day& d) { return d.snowfall; })));
    case 28:
        return static_cast<std::int32_t>(std::lround(most([](const cl::Day& d) { return d.snow_depth; })));
    case 29:
        return tenths(month_sum([](const cl::Day& d) { return d.precipitation; }));
    case 30:
        return temperature_value(winter ? least([](const cl::Day& d) { return d.mean_temperature; })
                                        : most([](const cl::Day& d) { return d.mean_temperature; }));
    case 31:
    case 60:
        return temperature_value(most([](const cl::Day& d) { return d.max_temperature; }));
    case 32:
    case 61:
        return temperature_value(least([](const cl::Day& d) { return d.min_temperature; }));
    case 33:
        return temperature_value(sum([](const cl::Day& d) { return d.mean_temperature; }) /
                                 static_cast<double>(days.size()));
    case 34:
        return temperature_value(month_sum([](const cl::Day& d) { return d.mean_temperature; }) /
                                 static_cast<double>(std::max<std::size_t>(1, e.month.size())));
    case 35:
        return static_cast<std::int32_t>(least([](const cl::Day& d) { return d.min_humidity; }));
    case 36:
        return static_cast<std::int32_t>(std::lround(
            0.9 * sum([](const cl::Day& d) { return d.mean_humidity; }) / static_cast<double>(days.size())));
    case 37:
    case 62:
        return tenths(month_sum([](const cl::Day& d) { return d.sunshine; }));
    case 38:
    case 63:
        return tenths(sum([](const cl::Day& d) { return d.sunshine; }));
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
        return sea_value(code, e);
    case 46: {
        // The bay's water lags the air and swings less.
        const double season =
            -std::cos(2 * 3.14159265 * ((days.front()->month - 1) * 30.4 - cl::kColdestDay - 20) / 365.25);
        return temperature_value(cl::yearly_mean(s) + 3 + 0.7 * cl::yearly_half_range(s) * season);
    }
    default:
        return std::nullopt;
    }
}

// The abnormal weather the event's days tell: heavy snow, heavy rain, or else the wind.
std::int16_t abnormal_weather_of(const EventDays& e) {
    double rain = 0, snow = 0;
    for (const auto* d : e.days)
        rain += d->precipitation, snow += d->snowfall;
    return e.days.empty() ? 1 : snow >= 5 ? 5 : rain >= 30 ? 1 : 2;
}

// A synoptic situation that fits the month: no typhoon outside June to October.
std::int16_t situation_of(int code, int month) {
    return static_cast<std::int16_t>(code == 1 && (month < 6 || month > 10) ? 2 : code);
}

constexpr int kElements[] = {10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                             35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 50, 51, 52, 53, 60, 61, 62, 63};

std::string summary(int lines, const char* place, int year) {
    std::string s;
    for (int i = 1; i <= lines; ++i) {
        s += std::string(place) + "付近では、" + std::to_string(year) + "年のこの期間、前線と低気圧の影響で";
        s += i % 2 ? "雨が強く降り、河川が増水した。" : "風が強まり、交通機関に乱れが出た。";
        if (i < lines)
            s += "\n";
    }
    return s;
}

std::vector<hz::EventRecord> events() {
    std::vector<hz::EventRecord> out;
    Random r{20070706};
    std::size_t next_element = 0;
    int serial_of[5] = {};
    const int years[] = {1985, 1987, 1989, 1990, 1990, 1993, 1996, 1998, 2001, 2004, 2006};
    int n = 0;
    for (int year : years) {
        for (std::size_t a = 0; a < 5; ++a) {
            if ((n++ % 4) == 3)
                continue; // not every area every year
            const Area& area = kAreas[a];
            int serial = ++serial_of[a];
            int month = 1 + (year * 7 + static_cast<int>(a) * 3) % 12;
            if (year == 1990)
                month = serial % 2 ? 3 : 4; // both sides of April 1990
            int day = 1 + r.next(25);
            bool new_year = n % 9 == 0;
            int end_month = new_year ? 1 : month, end_day = new_year ? 3 : day + 1 + r.next(3);
            if (new_year)
                month = 12, day = 28;
            hz::EventRecord e;
            e.header = fx::header(area.office, area.area, year < 2000 ? year - 1900 : year, serial, month, day,
                                  end_month, end_day);
            e.header.w[9] = static_cast<std::int16_t>(1 + r.next(24));
            e.header.w[10] = static_cast<std::int16_t>(r.next(3) ? 0 : 1 + r.next(24));
            e.header.w[13] = static_cast<std::int16_t>(r.next(4) ? 1 + r.next(20) : 0);
            e.header.w[14] = static_cast<std::int16_t>(r.next(2) ? 1 + r.next(20) : 0);
            e.header.w[18] = static_cast<std::int16_t>(1 + r.next(4));
            bool old_regions = year * 100 + month < 199004;
            e.header.w[19] = static_cast<std::int16_t>(old_regions ? 10 * (1 + r.next(9)) + r.next(10)
                                                                   : 100 * (1 + r.next(3)) + 1 + r.next(8));
            e.header.w[22] = situation_of(1 + r.next(15), month);
            bool is_long = out.size() % 3 == 0;
            int values = is_long ? 19 + r.next(6) : 4 + r.next(9);
            const cl::Station* office = cl::station(area.office);
            const EventDays event =
                office ? days_of(*office, year, month, day, end_month, end_day) : EventDays{};
            if (office)
                e.header.w[9] = abnormal_weather_of(event);
            for (int k = 1; k <= values; ++k) {
                int code = kElements[next_element++ % std::size(kElements)];
                auto& v = e.values[static_cast<std::size_t>(k)];
                v.element_code = static_cast<std::int16_t>(code);
                v.stored_value = stored_value(code, r);
                if (office)
                    v.stored_value = event_value(code, *office, event).value_or(v.stored_value);
                v.words = {static_cast<std::int16_t>(month * 100 + day),
                           static_cast<std::int16_t>(r.next(24) * 100 + r.next(60)),
                           static_cast<std::int16_t>(end_month * 100 + end_day),
                           static_cast<std::int16_t>(r.next(24) * 100),
                           static_cast<std::int16_t>(k % 3 ? area.office - 47000 : r.next(999))};
                // Long records carry a few names of the full 32 bytes.
                v.site_name = k % 3 ? "" : (is_long && k % 6 == 0 ? "石狩川河口左岸第二観測所付近地点" : area.site);
                if (k % 3)
                    v.words[4] = static_cast<std::int16_t>(area.office + 47000 - 65536);
            }
            const int items[] = {10, 11, 12, 20, 21, 112, 22, 23, 24, 30, 31, 40, 41, 42, 43, 128, 44, 50,
                                 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
            int damage = is_long ? 28 : 6 + r.next(10);
            int k = 0;
            for (int i = 0; i < damage && k < (is_long ? 78 : 23); ++i) {
                int item = items[static_cast<std::size_t>(i) % std::size(items)];
                e.damage[static_cast<std::size_t>(++k)] = {static_cast<std::int16_t>(item),
                                                           (i % 7 == 6) ? -999 : 1 + r.next(300)};
            }
            e.damage[static_cast<std::size_t>(++k)] = {70, 1000 * (1 + r.next(7)) + 10 * r.next(5) + r.next(7)};
            e.damage[static_cast<std::size_t>(++k)] = {71, r.next(5) ? 1000 * (1 + r.next(7)) + r.next(3) : -999};
            e.damage_source = is_long ? "各市町村の災害対策本部および消防本部の調べによる（速報値を含む、後日修正あり）"
                                      : "県の災害対策本部の調べによる";
            e.publication = is_long ? "気象災害報告（地方気象台）、府県気象月報、異常気象報告書" : "府県気象月報";
            e.no_times_mark = year < 1988 ? "    1" : "";
            e.layout = is_long ? hz::Layout::long_big_endian
                               : (out.size() % 3 == 1 ? hz::Layout::short_little_endian : hz::Layout::short_big_endian);
            e.summary_text = summary(is_long ? 30 + r.next(25) : 5 + r.next(15), area.site, year);
            if (is_long)
                e.summary_text2 = summary(3, area.site, year);
            out.push_back(std::move(e));
        }
    }
    // Records for the printed sheet: a long one of one page and one of two, with every element code of the
    // value table and the 30 damage rows, on both sides of 7/8 January 1989 and over the new year of 1991/92.
    const Area& tokyo = kAreas[1];
    const cl::Station* tokyo_station = cl::station(tokyo.office);
    auto sheet_record = [&](int year, int serial, int month, int day, int end_month, int end_day,
                            int first_code, int summary_lines, int remarks_lines, hz::Layout layout) {
        hz::EventRecord e;
        e.header = fx::header(tokyo.office, tokyo.area, year - 1900, serial, month, day, end_month, end_day);
        e.header.w[9] = 1, e.header.w[13] = 2, e.header.w[18] = 1, e.header.w[22] = situation_of(1, month);
        e.header.w[19] = static_cast<std::int16_t>(year * 100 + month < 199004 ? 11 : 101);
        int entries = layout == hz::Layout::long_big_endian ? 24 : 12;
        const EventDays event =
            tokyo_station ? days_of(*tokyo_station, year, month, day, end_month, end_day) : EventDays{};
        e.header.w[9] = abnormal_weather_of(event);
        for (int k = 1; k <= entries; ++k) {
            int code = kElements[static_cast<std::size_t>(first_code + k - 1) % std::size(kElements)];
            auto& v = e.values[static_cast<std::size_t>(k)];
            v.element_code = static_cast<std::int16_t>(code);
            v.stored_value = stored_value(code, r);
            if (tokyo_station)
                v.stored_value = event_value(code, *tokyo_station, event).value_or(v.stored_value);
            v.words = {static_cast<std::int16_t>(month * 100 + day),
                       static_cast<std::int16_t>(k % 2 ? 1430 : 0),
                       static_cast<std::int16_t>(end_month * 100 + end_day),
                       static_cast<std::int16_t>(k % 3 ? 900 : 0),
                       static_cast<std::int16_t>(k % 2 ? k : tokyo.office + 47000 - 65536)};
            v.site_name = tokyo.site;
        }
        const int rows[] = {10, 11, 12, 20, 21, 23, 24, 30, 31, 40, 41, 42, 43, 44, 50,
                            51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
        int k = 0;
        for (int item : rows)
            if (k < (entries == 24 ? 78 : 23))
                e.damage[static_cast<std::size_t>(++k)] = {static_cast<std::int16_t>(item), 1 + r.next(500)};
        e.damage[static_cast<std::size_t>(++k)] = {70, 7012};
        e.damage[static_cast<std::size_t>(++k)] = {71, 3013};
        e.damage_source = "各市町村の災害対策本部および消防本部の調べによる（速報値を含む）";
        e.publication = "気象災害報告（地方気象台）、府県気象月報";
        e.layout = layout;
        e.summary_text = summary(summary_lines, tokyo.site, year);
        if (layout == hz::Layout::long_big_endian)
            e.summary_text2 = summary(remarks_lines, tokyo.site, year);
        out.push_back(std::move(e));
    };
    sheet_record(1989, 91, 1, 5, 1, 7, 0, 20, 15, hz::Layout::long_big_endian);
    sheet_record(1989, 92, 1, 8, 1, 9, 24, 10, 0, hz::Layout::short_little_endian);
    sheet_record(1991, 93, 12, 20, 1, 5, 12, 35, 25, hz::Layout::long_big_endian);
    // Short records for the one-page sheet: every kind of its value table between them, further entries of a
    // kind in the extra rows (a period precipitation among them), each of the three caption choices, the site
    // marks of numbers 0, 999, 1000 and an official station, and one with its times hidden.
    auto short_record = [&](int year, int serial, int month, int day, int end_month, int end_day,
                            std::vector<int> codes, hz::Layout layout, const char* no_times_mark) {
        hz::EventRecord e;
        e.header = fx::header(tokyo.office, tokyo.area, year - 1900, serial, month, day, end_month, end_day);
        e.header.w[9] = 3, e.header.w[13] = 1, e.header.w[14] = 4, e.header.w[18] = 2, e.header.w[22] = 2;
        e.header.w[19] = 102;
        const std::int16_t sites[] = {0, 999, 1000, -17874,
                                      static_cast<std::int16_t>(tokyo.office + 47000 - 65536)};
        const EventDays event =
            tokyo_station ? days_of(*tokyo_station, year, month, day, end_month, end_day) : EventDays{};
        for (std::size_t k = 0; k < codes.size() && k < 12; ++k) {
            auto& v = e.values[k + 1];
            v.element_code = static_cast<std::int16_t>(codes[k]);
            v.stored_value = stored_value(codes[k], r);
            if (tokyo_station)
                v.stored_value = event_value(codes[k], *tokyo_station, event).value_or(v.stored_value);
            v.words = {static_cast<std::int16_t>(month * 100 + day),
                       static_cast<std::int16_t>(k % 2 ? 1430 : 605),
                       static_cast<std::int16_t>(end_month * 100 + end_day),
                       static_cast<std::int16_t>(k % 3 ? 2100 : 900), sites[k % std::size(sites)]};
            v.site_name = k % 5 == 4 ? "東京" : tokyo.site;
        }
        const int rows[] = {10, 11, 20, 23, 31, 40, 41, 50, 53, 61, 64, 66};
        int k = 0;
        for (int item : rows)
            e.damage[static_cast<std::size_t>(++k)] = {static_cast<std::int16_t>(item), 1 + r.next(200)};
        e.damage[static_cast<std::size_t>(++k)] = {70, 1000 * (1 + r.next(7)) + r.next(7)};
        e.damage[static_cast<std::size_t>(++k)] = {71, 2000 + r.next(7)};
        e.damage_source = "都の災害対策本部の調べによる";
        e.publication = "府県気象月報、異常気象報告書";
        e.no_times_mark = no_times_mark;
        e.layout = layout;
        e.summary_text = summary(6 + r.next(10), tokyo.site, year);
        out.push_back(std::move(e));
    };
    short_record(1996, 94, 7, 10, 7, 14, {10, 11, 12, 20, 21, 22, 23, 24, 29, 25, 27, 28},
                 hz::Layout::short_little_endian, "");
    short_record(1996, 95, 8, 1, 8, 20, {30, 31, 32, 33, 35, 36, 37, 40, 41, 42, 43, 44}, hz::Layout::short_big_endian,
                 "     ");
    short_record(1997, 96, 9, 2, 9, 30, {46, 45, 26, 34, 38, 20, 20, 11, 13, 11, 52, 50},
                 hz::Layout::short_little_endian, "");
    short_record(1997, 97, 6, 5, 6, 28, {63, 62, 60, 61, 53, 51, 26, 25, 43, 43, 44, 0}, hz::Layout::short_big_endian,
                 "    1");
    return out;
}

void write_disc(const demodisc::Disc& d) {
    std::vector<hz::RecordHeader> headers;
    int n = 0;
    for (const auto& e : events()) {
        int year = hz::year_of_word(e.header.word(3));
        auto pad = n++ % 2 ? fx::Padding::blank : fx::Padding::nul;
        d.write("sgdata/" + fx::record_path(e.header.word(2), year, e.header.word(4), e.header.word(1)),
                fx::record_bytes(e, e.layout, pad));
        headers.push_back(e.header);
    }
    d.write("sgdata/sgtable.stb", fx::search_table_bytes(headers));
}

void configure_suite(const demodisc::Suite& s) {
    std::string dir = (s.disc / "sgdata").string();
    auto bytes = platform::text::utf8_to_cp932(dir + "\r\n" + dir + "/sgtable.stb\r\n");
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in inifile.dat: " + dir);
    s.write("hazardlog/inifile.dat", *bytes);
}

const demodisc::Register reg{{"hazardlog", write_disc, configure_suite}};

} // namespace
