// The observation network's data: the station index of a few months and the hourly, daily and 10-day/monthly
// files of a few stations of three areas, each hour the station's hour of 2006 in the disc's one climate and
// the days and periods made from those hours; and netdaily's settings file in the installed suite, pointing
// at the disc.
#include "platform/text/cp932.h"
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

namespace fx = shared::network::fixtures;

using demodisc::network::kStations;
using demodisc::network::Station;

// Each entry names a month for the index and for every station's files. It must be six digits,
// because month_of reads the month from fixed positions.
constexpr const char* kMonths[] = {"200601", "200602", "200607"};

constexpr int kYear = 2006;

// Takes the digits at positions 4 and 5 with no check of length or content: "200607" gives 0 * 10
// + 7 = 7.
int month_of(const char* yyyymm) {
    return (yyyymm[4] - '0') * 10 + (yyyymm[5] - '0');
}

// Makes one station's four files for one month in a single pass over its days. Each day gives 24
// hourly rows in two lists, one daily row, and an addition to two running sums; the four period
// rows are made from those sums after the loop. Values are gathered for every element, and those
// the station's kind lacks are dropped only when a row is filled.
void write_station_month(const demodisc::Disc& disc, const Station& s, const char* yyyymm) {
    const int month = month_of(yyyymm);
    const auto& year = demodisc::climate::year_of(demodisc::network::climate_station(s.number), kYear);
    // Period 4 is the whole month. Its days must be the elements of year.days themselves, not
    // copies, because the day loop finds a day's index in the year by subtracting addresses.
    const auto month_days = year.period(month, 4);
    const int days = static_cast<int>(month_days.size());
    bool snow_only = s.kind == 1;
    // The kinds are compared as numbers: 11110 has rain, wind, temperature and sunshine, 11100 the
    // same without sunshine, 11000 rain and wind, and 10000 rain alone. Kind 110 has temperature
    // and sunshine but no rain or wind, so it is named separately in each test.
    bool has_wind = s.kind >= 11000, has_temp = s.kind >= 11100 || s.kind == 110,
         has_sun = s.kind == 11110 || s.kind == 110, has_rain = !snow_only && s.kind != 110;
    std::vector<fx::HourValues> hours;
    std::vector<fx::StationHourValues> station_hours;
    std::vector<fx::DayValues> daily;
    // The running figures of one period. Slots 1 to 3 are the 10-day periods and 4 the month, so
    // the slot is also the period number written. The extremes of temperature start at -99 and 99
    // so that the first day replaces them. The other maxima start at 0, so a period without rain
    // keeps a maximum of 0, time 0 and day 1.
    struct Sum {
        int precipitation = 0, max_1h = 0, max_day = 0, max_day_day = 1, wind_max = 0, wind_dir = 0;
        double temp = 0, tmax = 0, tmin = 0, sun = 0, wind = 0, highest = -99, lowest = 99;
        int highest_time = 0, lowest_time = 0, max_1h_time = 0, wind_time = 0, days = 0, snow_max = 0;
        int snow_time = 0, snow_increase = 0, snow_difference = 0, snow_increase_max = 0;
        int snow_increase_day = 0;
        std::array<int, 17> directions{};
        std::vector<shared::network::NetworkDayRecord> records;
    } sums[5];
    for (int d = 1; d <= days; ++d) {
        fx::DayValues dv;
        dv.day = d;
        const demodisc::climate::Day& today = month_days[static_cast<std::size_t>(d - 1)];
        const demodisc::network::NetDay v = demodisc::network::net_day(today);
        // The day before (the year's first day its own), for the snow's rise through the hours and the day's
        // difference at 09:00.
        const std::size_t at = static_cast<std::size_t>(&today - year.days.data());
        // On the first of a month this reaches back into the month before: for February 1 the
        // index is 31, and yesterday is entry 30, January 31.
        const demodisc::network::NetDay yesterday = demodisc::network::net_day(year.days[at == 0 ? 0 : at - 1]);
        int depth_before = yesterday.snow[23], snow_increase = 0, snow_max = 0;
        for (int h = 1; h <= 24; ++h) {
            const auto i = static_cast<std::size_t>(h - 1);
            // Only rises count, and settling or melting is not taken off. Depths of 10, 12, 11 and
            // 14 after a depth of 10 add 0 + 2 + 0 + 3 = 5, though the net change is 4.
            snow_increase += std::max(0, v.snow[i] - depth_before);
            depth_before = v.snow[i];
            snow_max = std::max(snow_max, v.snow[i]);
            fx::HourValues hv;
            hv.day = d;
            hv.hour = h;
            // An element the station does not measure is left empty, not 0, so that a dry hour
            // differs from an hour without a rain gauge.
            hv.precipitation = has_rain ? std::optional<int>(v.rain[i]) : std::nullopt;
            hv.wind_direction = has_wind ? std::optional<int>(v.direction[i]) : std::nullopt;
            hv.wind_speed = has_wind ? std::optional<int>(v.speed[i]) : std::nullopt;
            hv.temperature = has_temp ? std::optional<double>(v.temperature[i]) : std::nullopt;
            hv.sunshine = has_sun ? std::optional<double>(today.hours[i].sunshine) : std::nullopt;
            if (snow_only)
                hv.snow_depth = v.snow[i];
            hours.push_back(hv);
            station_hours.push_back({d, h, hv.wind_direction, hv.snow_depth});
        }
        // Index 8 is hour 9, so this is the change from 09:00 to 09:00. Unlike the summed rise it
        // can be negative.
        const int difference = v.snow[8] - yesterday.snow[8];
        auto opt = [](bool on, auto x) { return on ? std::optional<decltype(x)>(x) : std::nullopt; };
        dv.precipitation_total = opt(has_rain, v.total);
        dv.precipitation_max_1h = opt(has_rain, v.max_1h);
        dv.wind_speed_mean = opt(has_wind, v.mean_wind);
        dv.wind_speed_max = opt(has_wind, v.wind_max);
        dv.wind_direction_max = opt(has_wind, v.wind_max_direction);
        dv.wind_direction_mode = opt(has_wind, v.mode);
        dv.temperature_mean = opt(has_temp, v.mean_t);
        dv.temperature_max = opt(has_temp, v.highest);
        dv.temperature_min = opt(has_temp, v.lowest);
        dv.sunshine = opt(has_sun, v.sunshine);
        if (snow_only) {
            dv.snow_depth_max = snow_max;
            dv.snow_increase_sum = snow_increase;
            dv.snow_difference_9h = difference;
        }
        daily.push_back(dv);
        // The counts are counted from the day as its file keeps it.
        const auto record = shared::network::day_record_make(fx::day_line(dv));
        // Each day is added twice, to its 10-day period and to the month: day 20 goes to 2 and 4,
        // day 21 to 3 and 4. The third period takes whatever days remain, 8 in a February of 28
        // days and 11 in a month of 31.
        for (int p : {d <= 10 ? 1 : d <= 20 ? 2 : 3, 4}) {
            Sum& x = sums[p];
            x.records.push_back(record);
            x.precipitation += v.total;
            // The comparison is strict here and for the other extremes, so on a tie the earliest
            // day stands: equal totals on days 3 and 9 keep day 3.
            if (v.total > x.max_day) {
                x.max_day = v.total;
                x.max_day_day = d;
            }
            if (v.max_1h > x.max_1h) {
                x.max_1h = v.max_1h;
                // The day goes in the thousands and the time of day below it: day 12 with a time
                // of 15 gives 12015.
                x.max_1h_time = d * 1000 + v.max_1h_time;
            }
            if (v.wind_max > x.wind_max) {
                x.wind_max = v.wind_max;
                x.wind_dir = v.wind_max_direction;
                x.wind_time = d * 1000 + v.wind_max_time;
            }
            // Every hour is counted, so the period's most frequent direction comes from all its
            // hours, 240 in ten days, and not from the daily modes. A direction is used directly
            // as an index and must lie in 0 to 16.
            for (int h = 0; h < 24; ++h)
                ++x.directions[static_cast<std::size_t>(v.direction[static_cast<std::size_t>(h)])];
            x.temp += v.mean_t;
            x.tmax += v.highest;
            x.tmin += v.lowest;
            x.sun += v.sunshine;
            x.wind += v.mean_wind;
            if (v.highest > x.highest) {
                x.highest = v.highest;
                x.highest_time = d * 1000 + v.highest_time;
            }
            if (v.lowest < x.lowest) {
                x.lowest = v.lowest;
                x.lowest_time = d * 1000 + v.lowest_time;
            }
            if (snow_max > x.snow_max) {
                x.snow_max = snow_max;
                x.snow_time = d * 100 + 9;
            }
            x.snow_increase += snow_increase;
            x.snow_difference += difference;
            if (snow_increase > x.snow_increase_max) {
                x.snow_increase_max = snow_increase;
                x.snow_increase_day = d;
            }
            ++x.days;
        }
    }
    std::vector<fx::TendmValues> periods;
    // No period is empty, since even the shortest third period has 8 days, so the divisions by
    // x.days below are sound.
    for (int p = 1; p <= 4; ++p) {
        const Sum& x = sums[p];
        fx::TendmValues t;
        t.period = p;
        auto opt = [](bool on, auto v) { return on ? std::optional<decltype(v)>(v) : std::nullopt; };
        t.precipitation_total = opt(has_rain, x.precipitation);
        t.precipitation_max_1h = opt(has_rain, x.max_1h);
        t.precipitation_max_1h_time = opt(has_rain, x.max_1h_time);
        t.precipitation_max_day = opt(has_rain, x.max_day);
        t.precipitation_max_day_day = opt(has_rain, x.max_day_day);
        // The mean of the daily means, kept to one decimal: a sum of 25.3 over 10 days is 2.53,
        // and 2.53 * 10 rounds to 25, giving 2.5.
        t.wind_speed_mean = opt(has_wind, std::round(x.wind / x.days * 10) / 10);
        t.wind_speed_max = opt(has_wind, x.wind_max);
        t.wind_speed_max_time = opt(has_wind, x.wind_time);
        t.wind_direction_max = opt(has_wind, x.wind_dir);
        t.wind_direction_mode = opt(has_wind, demodisc::network::most_frequent(x.directions));
        t.temperature_accumulated = opt(has_temp, static_cast<int>(std::round(x.temp)));
        t.temperature_mean = opt(has_temp, std::round(x.temp / x.days * 10) / 10);
        t.temperature_max_mean = opt(has_temp, std::round(x.tmax / x.days * 10) / 10);
        t.temperature_min_mean = opt(has_temp, std::round(x.tmin / x.days * 10) / 10);
        t.temperature_highest = opt(has_temp, x.highest);
        t.temperature_highest_time = opt(has_temp, x.highest_time);
        t.temperature_lowest = opt(has_temp, x.lowest);
        t.temperature_lowest_time = opt(has_temp, x.lowest_time);
        t.sunshine_total = opt(has_sun, std::round(x.sun * 10) / 10);
        if (snow_only) {
            t.snow_depth_max = x.snow_max;
            t.snow_depth_max_time = x.snow_time;
            t.snow_increase_sum = x.snow_increase;
            t.snow_difference_9h_sum = x.snow_difference;
            t.snow_increase_max = x.snow_increase_max;
            // The day stays 0 when no day had a rise, and is then written as day 1.
            t.snow_increase_max_day = std::max(1, x.snow_increase_day);
        }
        t.day_counts = demodisc::network::day_counts(x.records);
        periods.push_back(t);
    }
    // The writes stop at the first failure, and files already written stay on the disc.
    if (!fx::write_hour_file(disc.root, yyyymm, s.number, hours) ||
        !fx::write_day_file(disc.root, yyyymm, s.number, daily) ||
        !fx::write_tendm_file(disc.root, yyyymm, s.number, periods) ||
        !fx::write_station_hour_file(disc.root, yyyymm, s.number, station_hours))
        throw std::runtime_error(std::string("the network files of ") + yyyymm + " cannot be written");
}

// The index is built once, in the order of kStations, and written unchanged for each month ahead
// of that month's station files.
void write_disc(const demodisc::Disc& disc) {
    std::vector<fx::IndexStation> index;
    for (const Station& s : kStations) {
        // The reading beside the name (positions 18-32), which the station lists show after the name.
        fx::IndexStation e{s.number, s.name, s.kind, s.reading};
        e.roman = s.reading;
        demodisc::network::set_place(e);
        index.push_back(e);
    }
    for (const char* m : kMonths) {
        if (!fx::write_index(disc.root, m, index))
            throw std::runtime_error(std::string("the network index of ") + m + " cannot be written");
        for (const Station& s : kStations)
            write_station_month(disc, s, m);
    }
}

// netdaily's normals beside the program (kind "21", 1979-2000): mean, highest and lowest temperature,
// sunshine and precipitation of every month, the network normals' own values, and the greatest snow depth of
// the snow stations. Lines in station order, as the reader expects them.
std::string normals_file() {
    std::vector<const Station*> order;
    for (const Station& s : kStations)
        order.push_back(&s);
    // Pointers are sorted, so kStations keeps its own order, which the disc's index follows.
    std::sort(order.begin(), order.end(),
              [](const Station* a, const Station* b) { return a->number < b->number; });
    std::string text;
    auto line = [&](const Station& s, int element, auto value_of) {
        std::vector<int> values;
        for (int m = 1; m <= 12; ++m)
            values.push_back(value_of(m));
        shared::fixtures::NormalsLineFields f =
            shared::fixtures::normals_values("21", std::to_string(s.number), element, values);
        // Both end years count: 2000 - 1979 + 1 = 22. The three fields have to agree if one is
        // changed.
        f.years = 22;
        f.first_year = 1979;
        f.last_year = 2000;
        text += shared::fixtures::normals_line(f) + "\r\n";
    };
    for (const Station* p : order) {
        const Station& s = *p;
        const auto& n = demodisc::network::normals(s.number);
        // Gives a function from month to file value. It copies value and unit, because it is
        // called after this lambda has returned and its parameters are gone. A mean of 5.34 with
        // unit 10 becomes 53, rounded as the disc's normals are.
        auto of = [&](auto value, double unit) {
            return [&n, value, unit](int m) {
                return static_cast<int>(std::lround(value(n[static_cast<std::size_t>(m)]) * unit));
            };
        };
        using F = demodisc::network::Figures;
        if (s.kind == 1) {
            line(s, 6200, of([](const F& f) { return f.snow_depth; }, 1));
            continue;
        }
        if (s.kind >= 11100 || s.kind == 110) {
            line(s, 500, of([](const F& f) { return f.mean_t; }, 10));
            line(s, 600, of([](const F& f) { return f.max_t; }, 10));
            line(s, 700, of([](const F& f) { return f.min_t; }, 10));
        }
        if (s.kind == 11110 || s.kind == 110)
            line(s, 3500, of([](const F& f) { return f.sunshine; }, 10));
        // Snow stations have already left the loop, so only kind 110 is excluded here.
        if (s.kind != 110)
            line(s, 4000, of([](const F& f) { return f.rain; }, 10));
    }
    return text;
}

// Both texts must be expressible in code page 932. A disc path that is not throws after the
// normals file has been written.
void configure_suite(const demodisc::Suite& s) {
    auto normals = platform::text::utf8_to_cp932(normals_file());
    if (!normals)
        throw std::runtime_error("the network normals cannot be written in code page 932");
    s.write("netdaily/vovezo_normal_6element.csv", *normals);
    std::string path = s.disc.string();
    auto bytes = platform::text::utf8_to_cp932(path);
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in rkn_zurude.txt: " + path);
    s.write("netdaily/rkn_zurude.txt", "\"" + *bytes + "\"\r\n");
}

// Built during static initialisation, which hands over both functions under the part's name: the
// first fills the disc, the second the installed suite.
const demodisc::Register reg{{"network", write_disc, configure_suite}};

} // namespace
