#include "tools/demodisc/snow_climate.h"

#include "apps/drifttable/fixtures/snow_writer.h"
#include "tools/demodisc/network_climate.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace demodisc::snow {

namespace {

struct Place {
    const char* name;
    double latitude, longitude, height, inland;
};

// depthview's stations that neither drifttable's index nor the network's table places: positions and heights
// estimated within their areas.
constexpr Place kEstimated[] = {
    {"雪見野", 43.80, 141.95, 180, 1},   {"深川原", 43.72, 141.88, 60, 1},
    {"高原台", 36.75, 138.40, 780, 1},   {"白馬口", 36.70, 137.86, 700, 1},
    {"山古志", 37.37, 138.90, 300, 0.9}, {"魚沼原", 37.20, 138.93, 220, 1},
    {"小出", 37.23, 138.95, 100, 1},     {"安塚", 37.10, 138.45, 160, 0.8},
    {"高田原", 37.08, 138.27, 60, 0.5},  {"板倉原", 37.05, 138.33, 110, 0.6},
    {"能生谷", 36.98, 137.98, 120, 0.4}, {"松代", 37.13, 138.61, 240, 0.9},
};

// Where a station's precipitation falls through the year, and how much: the Sea of Japan's side of Honshu
// (northern Nagano's snow places too) takes its winter monsoon's snow, more of it the higher the place.
climate::Station placed(long number, const char* name, const Place& p) {
    climate::Station s{};
    s.number = static_cast<int>(number);
    s.name = name;
    s.kana = "";
    s.roman = "";
    s.latitude = p.latitude;
    s.longitude = p.longitude;
    s.height = p.height;
    s.inland = p.inland;
    const bool hokkaido = number / 1000 <= 24;
    s.regime = hokkaido ? rain::Regime::hokkaido : rain::Regime::sea_of_japan;
    s.humidity = hokkaido ? 72 : 77;
    climate::anchor(s);
    // The monsoon's cloud rises over the mountains and drops more the higher the place (a twentieth more
    // each 100 m); on Honshu the basins under the ranges take a quarter more of the winter's snow than the
    // coast's offices between which they are placed give them (魚沼's basins far snowier than 新潟's coast).
    for (std::size_t m = 0; m < 12; ++m) {
        s.normal_mm[m] *= 1 + 0.0005 * p.height;
        if (!hokkaido && (m <= 2 || m >= 10))
            s.normal_mm[m] *= 1 + 0.25 * p.inland;
    }
    return s;
}

Place place_of(const char* name) {
    for (const auto& r : drifttable::fixtures::demo_index())
        if (r.kanji == name)
            return {name, std::stod(r.lat_deg) + std::stod(r.lat_min) / 60,
                    std::stod(r.lon_deg) + std::stod(r.lon_min) / 60, std::stod(r.elevation), 1.0};
    for (const auto& p : network::kPlaces)
        if (std::string(p.name) == name)
            return {name, std::atof(p.lat_d) + std::atof(p.lat_m) / 60,
                    std::atof(p.lon_d) + std::atof(p.lon_m) / 60, std::atof(p.height), p.inland};
    for (const Place& p : kEstimated)
        if (std::string(p.name) == name)
            return p;
    throw std::runtime_error(std::string("no place for the snow station ") + name);
}

} // namespace

const climate::Station& station(long number, const char* name) {
    static std::map<long, climate::Station> made;
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    if (auto it = made.find(number); it != made.end())
        return it->second;
    return made.emplace(number, placed(number, name, place_of(name))).first->second;
}

std::vector<std::vector<Day>> seasons(const climate::Station& s, int first, int last) {
    std::vector<std::vector<Day>> out;
    climate::SnowPack snow;
    climate::Year autumn = climate::year_made(s, first);
    for (int f = first; f <= last; ++f) {
        climate::Year spring = climate::year_made(s, f + 1);
        std::vector<Day> days;
        // The snow left on the ground in September has gone; from October it lies as the hours leave it.
        snow = {};
        auto walk = [&](const climate::Year& y, int from, int to) {
            for (int month = from; month <= to; ++month)
                for (const climate::Day& d : y.period(month, 4)) {
                    Day o{y.year, d.month, d.day, 0, 0};
                    double fall = 0, deepest = 0;
                    for (const climate::Hour& h : d.hours) {
                        fall += climate::snow_hour(snow, h.temperature, h.precipitation, h.radiation);
                        deepest = std::max(deepest, std::round(snow.depth));
                    }
                    o.depth = static_cast<int>(deepest);
                    o.fall = static_cast<int>(std::lround(fall));
                    days.push_back(o);
                }
        };
        walk(autumn, 10, 12);
        walk(spring, 1, 5);
        out.push_back(std::move(days));
        autumn = std::move(spring);
    }
    return out;
}

namespace {

// The days of a cold season in order: from the first of month `from` of the autumn's year to the end of month
// `to` of the next.
std::vector<const climate::Day*> season_days(const climate::Year& autumn, int from, const climate::Year& spring,
                                             int to) {
    std::vector<const climate::Day*> days;
    for (int m = from; m <= 12; ++m)
        for (const climate::Day& d : autumn.period(m, 4))
            days.push_back(&d);
    for (int m = 1; m <= to; ++m)
        for (const climate::Day& d : spring.period(m, 4))
            days.push_back(&d);
    return days;
}

} // namespace

std::array<FirstLast, 3> first_last(const climate::Year& autumn, const climate::Year& spring) {
    const std::vector<const climate::Day*> days = season_days(autumn, 10, spring, 6);
    bool (*const kinds[3])(const climate::Day&) = {frost_day, snow_day, ice_day};
    std::array<FirstLast, 3> out{};
    for (std::size_t k = 0; k < 3; ++k) {
        FirstLast& f = out[k];
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (!kinds[k](*days[i]))
                continue;
            if (f.first_offset == 0)
                f.first_offset = static_cast<int>(i) + 1, f.first_month = days[i]->month, f.first_day = days[i]->day;
            f.last_offset = static_cast<int>(i) + 1, f.last_month = days[i]->month, f.last_day = days[i]->day;
        }
        if (f.first_offset > 0)
            f.days = f.last_offset - f.first_offset + 1;
    }
    return out;
}

Cap first_cap(const climate::Station& office, double summit, const climate::Year& autumn, const climate::Year& winter) {
    const std::vector<const climate::Day*> days = season_days(autumn, 9, winter, 2);
    const double lapse = 0.0058 * (summit - office.height);
    bool lying = false;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const climate::Day& d = *days[i];
        lying = lying || (d.precipitation >= 0.5 && d.mean_temperature - lapse < -1.5);
        if (lying && d.cloud <= 6.5)
            return {d.month, d.day, static_cast<int>(i) + 1};
    }
    return {};
}

} // namespace demodisc::snow
