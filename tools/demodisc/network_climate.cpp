#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace demodisc::network {

namespace {

double degrees(const char* d, const char* m) {
    return std::atof(d) + std::atof(m) / 60;
}

climate::Station make_station(const Place& p) {
    climate::Station s{};
    s.number = static_cast<int>(p.number);
    s.name = p.name;
    s.kana = "";
    s.roman = p.reading;
    s.latitude = degrees(p.lat_d, p.lat_m);
    s.longitude = degrees(p.lon_d, p.lon_m);
    s.height = std::atof(p.height);
    s.inland = p.inland;
    s.regime = regime_of(p.number);
    s.humidity = s.regime == rain::Regime::sea_of_japan ? 76 : s.regime == rain::Regime::islands ? 77 : 70;
    // The Izu islands and 父島, as their surface stations.
    static constexpr std::pair<long, double> kIslands[] = {{44166, 0.6}, {44171, 0.6}, {44176, 0.6},
                                                           {44181, 0.8}, {44186, 0.8}, {44191, 1.0}};
    for (const auto& [n, sea] : kIslands)
        if (n == p.number)
            s.sea = sea;
    climate::anchor(s);
    // The stations whose yearly precipitation is known keep it, in the anchors' months.
    for (const Station& k : kStations)
        if (k.number == p.number && k.year_mm > 0) {
            for (double& mm : s.normal_mm)
                mm *= k.year_mm / s.year_mm;
            s.year_mm = k.year_mm;
        }
    return s;
}

} // namespace

const Place* place(long number) {
    for (const Place& p : kPlaces)
        if (p.number == number)
            return &p;
    return nullptr;
}

const climate::Station& climate_station(long number) {
    static std::map<long, climate::Station> made;
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    auto it = made.find(number);
    if (it != made.end())
        return it->second;
    const Place* p = place(number);
    if (!p)
        throw std::runtime_error("no place for the network station " + std::to_string(number));
    // A station beside a surface station reads the surface station's series: one place, one series of hours.
    const climate::Station s = make_station(*p);
    if (const climate::Station* surface = climate::station_at(s.latitude, s.longitude))
        return made.emplace(number, *surface).first->second;
    return made.emplace(number, s).first->second;
}

int most_frequent(const std::array<int, 17>& count) {
    int most = 0;
    for (std::size_t d = 1; d <= 16; ++d)
        most = std::max(most, count[d]);
    if (most == 0)
        return 0;
    // Ties go to the direction whose neighbours hold the most hours, then to the highest number.
    int best = 0, best_sum = -1;
    for (std::size_t d = 1; d <= 16; ++d) {
        if (count[d] != most)
            continue;
        const int sum = count[d == 1 ? 16 : d - 1] + count[d] + count[d == 16 ? 1 : d + 1];
        if (sum >= best_sum)
            best = static_cast<int>(d), best_sum = sum;
    }
    return best;
}

int ten_minute_speed(const climate::Day& d, int h, int s) {
    const auto i = static_cast<std::size_t>(h - 1);
    const double before = h == 1 ? d.speed_before : d.hours[i - 1].speed;
    return static_cast<int>(std::lround(before + (d.hours[i].speed - before) * s / 6.0));
}

int ten_minute_direction(const climate::Day& d, int h, int s) {
    const auto i = static_cast<std::size_t>(h - 1);
    const int before = h == 1 ? d.direction_before : d.hours[i - 1].direction;
    return ten_minute_speed(d, h, s) == 0 ? 0 : s >= 4 || before == 0 ? d.hours[i].direction : before;
}

NetDay net_day(const climate::Day& d) {
    NetDay o;
    o.rain = hourly_rain(d);
    std::array<int, 17> dirs{};
    double t_sum = 0, w_sum = 0, sun = 0;
    for (int h = 1; h <= 24; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        const climate::Hour& x = d.hours[i];
        o.total += o.rain[i];
        if (o.rain[i] > o.max_1h)
            o.max_1h = o.rain[i], o.max_1h_time = h * 10;
        o.speed[i] = static_cast<int>(std::lround(x.speed));
        o.direction[i] = o.speed[i] == 0 ? 0 : x.direction;
        ++dirs[static_cast<std::size_t>(o.direction[i])];
        o.temperature[i] = x.temperature + 0.0;
        o.snow[i] = static_cast<int>(std::lround(x.snow_depth));
        t_sum += x.temperature, w_sum += o.speed[i], sun += x.sunshine;
        for (int s = 1; s <= 6; ++s) {
            const int speed = ten_minute_speed(d, h, s), time = (h - 1) * 10 + s;
            if (speed > o.wind_max)
                o.wind_max = speed, o.wind_max_direction = ten_minute_direction(d, h, s), o.wind_max_time = time;
        }
    }
    o.highest = d.max_temperature, o.lowest = d.min_temperature;
    o.highest_time = d.max_temperature_minute / 60 * 10 + d.max_temperature_minute % 60 / 10;
    o.lowest_time = d.min_temperature_minute / 60 * 10 + d.min_temperature_minute % 60 / 10;
    if (o.wind_max_time % 10 == 6)
        o.wind_max_time += 4; // hh6 is the next hour's hh0
    o.mean_t = std::round(t_sum / 24 * 10) / 10 + 0.0;
    o.mean_wind = std::round(w_sum / 24 * 10) / 10;
    o.sunshine = std::round(sun * 10) / 10;
    o.mode = most_frequent(dirs);
    return o;
}

const climate::Day& day_of(long number, int year, int month, int day) {
    return climate::year_of(climate_station(number), year)
        .period(month, 4)[static_cast<std::size_t>(day - 1)];
}

std::array<int, 24> hourly_rain(const climate::Day& d) {
    std::array<int, 24> out{};
    double total = 0;
    long before = 0;
    // The running total to the nearest whole millimetre, a half to the even one: a gauge's odd half
    // millimetre goes up as often as down, so that the network's days, months and years keep the amounts of
    // the observatory whose hours they read (a day of 0.5 mm is none, as 1.5 and 2.5 mm are 2).
    for (std::size_t h = 0; h < 24; ++h) {
        total += d.hours[h].precipitation;
        const double whole = std::floor(total + 1e-9), half = total - whole;
        const long now = static_cast<long>(whole) +
                         (half > 0.5 + 1e-9 || (std::fabs(half - 0.5) <= 1e-9 && static_cast<long>(whole) % 2 == 1));
        out[h] = static_cast<int>(now - before);
        before = now;
    }
    return out;
}

Figures figures(std::span<const climate::Day> days) {
    Figures f;
    for (const climate::Day& d : days) {
        f.rain += d.precipitation;
        int k = 0;
        for (double limit : {1, 10, 30, 50, 70, 100})
            f.rain_days[static_cast<std::size_t>(k++)] += d.precipitation >= limit;
        f.mean_t += d.mean_temperature / static_cast<double>(days.size());
        f.max_t += d.max_temperature / static_cast<double>(days.size());
        f.min_t += d.min_temperature / static_cast<double>(days.size());
        f.max_35 += d.max_temperature >= 35;
        f.max_30 += d.max_temperature >= 30;
        f.max_25 += d.max_temperature >= 25;
        f.max_below_0 += d.max_temperature < 0;
        f.min_25 += d.min_temperature >= 25;
        f.min_below_0 += d.min_temperature < 0;
        f.wind += d.mean_wind / static_cast<double>(days.size());
        k = 0;
        for (double limit : {10, 15, 20, 30})
            f.wind_days[static_cast<std::size_t>(k++)] += d.max_wind >= limit;
        f.sunshine += d.sunshine;
        f.snowfall += d.snowfall;
        f.snow_depth = std::max(f.snow_depth, d.snow_depth);
        k = 0;
        for (double limit : {5, 10, 20, 50, 100})
            f.snow_days[static_cast<std::size_t>(k++)] += d.snow_depth >= limit;
    }
    return f;
}

namespace {

std::array<Figures, 13> make_normals(long number) {
    const climate::Station& s = climate_station(number);
    std::array<Figures, 13> out{};
    // A station at an observatory reads the observatory's hours: its normals are the means of those days,
    // as the observatory's own normals are, so that one place has one normal in every file. Any other
    // station's are its climate's averages.
    const bool observatory = s.number != number;
    if (!observatory)
        for (int m = 1; m <= 12; ++m)
            static_cast<climate::Expected&>(out[static_cast<std::size_t>(m)]) = climate::expected(s, m);
    // Snow lies as the days before left it: its normals are the means of the years' own days, read once.
    const Place* p = place(number);
    const bool snow = p && p->kind == 1;
    if (!observatory && !snow)
        return out;
    const double w = 1.0 / (kNormalsLast - kNormalsFirst + 1);
    for (int y = kNormalsFirst; y <= kNormalsLast; ++y) {
        const climate::Year year = climate::year_made(s, y);
        for (int m = 1; m <= 12; ++m) {
            const Figures days = figures(year.period(m, 4));
            Figures& f = out[static_cast<std::size_t>(m)];
            if (observatory) {
                f.rain += w * days.rain;
                for (std::size_t k = 0; k < f.rain_days.size(); ++k)
                    f.rain_days[k] += w * days.rain_days[k];
                f.max_t += w * days.max_t, f.min_t += w * days.min_t, f.mean_t += w * days.mean_t;
                f.max_35 += w * days.max_35, f.max_30 += w * days.max_30, f.max_25 += w * days.max_25;
                f.max_below_0 += w * days.max_below_0, f.min_25 += w * days.min_25, f.min_below_0 += w * days.min_below_0;
                f.wind += w * days.wind;
                for (std::size_t k = 0; k < f.wind_days.size(); ++k)
                    f.wind_days[k] += w * days.wind_days[k];
                f.sunshine += w * days.sunshine;
            }
            if (snow) {
                f.snowfall += w * days.snowfall;
                f.snow_depth += w * days.snow_depth;
                for (std::size_t k = 0; k < f.snow_days.size(); ++k)
                    f.snow_days[k] += w * days.snow_days[k];
            }
        }
    }
    // The mean temperature the curve the days are drawn about, as the observatory's normals have it, and the
    // highest and lowest as far above and below it as the days' stand about their own mean: the days' means
    // of the years lie a few tenths either side of the curve, and a month's three temperatures are of one
    // level (東京's January, whose days' mean runs over the curve, not warmer in its highest and lowest than
    // a February whose mean is the warmer).
    for (int m = 1, doy = 0; observatory && m <= 12; ++m) {
        double sum = 0;
        const int n = climate::days_in(2001, m);
        for (int d = 0; d < n; ++d)
            sum += climate::temperature_normal(s, doy++);
        Figures& f = out[static_cast<std::size_t>(m)];
        const double shift = sum / n - f.mean_t;
        f.mean_t += shift, f.max_t += shift, f.min_t += shift;
    }
    return out;
}

} // namespace

const std::array<Figures, 13>& normals(long number) {
    static std::map<long, std::array<Figures, 13>> made;
    static std::mutex m;
    {
        std::lock_guard<std::mutex> lock(m);
        auto it = made.find(number);
        if (it != made.end())
            return it->second;
    }
    std::array<Figures, 13> n = make_normals(number);
    std::lock_guard<std::mutex> lock(m);
    return made.emplace(number, n).first->second;
}

std::array<std::optional<int>, 38> day_counts(std::span<const shared::network::NetworkDayRecord> days) {
    using R = shared::network::NetworkDayRecord;
    namespace net = shared::network;
    std::array<std::optional<int>, 38> out{};
    std::size_t k = 0;
    // One count: the days whose value passes, none when the element is missing on every day.
    auto count = [&](auto value, auto passes) {
        int n = 0;
        bool seen = false;
        for (const R& d : days) {
            const double v = value(d);
            if (v == net::kMissing || v == net::kMissingReal)
                continue;
            seen = true;
            n += passes(v);
        }
        out[k++] = seen ? std::optional<int>(std::min(n, 99)) : std::nullopt;
    };
    auto at_least = [&](auto value, std::initializer_list<double> limits) {
        for (double limit : limits)
            count(value, [limit](double v) { return v >= limit; });
    };
    auto below = [&](auto value, double limit) { count(value, [limit](double v) { return v < limit; }); };
    at_least([](const R& d) { return double(d.precipitation_total); }, {1, 10, 30, 50, 70, 100});
    at_least([](const R& d) { return double(d.wind_speed_max); }, {10, 15, 20, 30});
    below([](const R& d) { return d.temperature_mean; }, 0);
    at_least([](const R& d) { return d.temperature_mean; }, {25});
    below([](const R& d) { return d.temperature_max; }, 0);
    at_least([](const R& d) { return d.temperature_max; }, {25, 30, 35});
    below([](const R& d) { return d.temperature_min; }, 0);
    at_least([](const R& d) { return d.temperature_min; }, {25});
    below([](const R& d) { return d.sunshine; }, 0.1);
    at_least([](const R& d) { return double(d.snow_increase_sum); }, {3, 5, 10, 20, 50, 100});
    at_least([](const R& d) { return double(d.snow_difference_9h); }, {3, 5, 10, 20, 50, 100});
    at_least([](const R& d) { return double(d.snow_depth_max); }, {3, 5, 10, 20, 50, 100, 200});
    return out;
}

void side_by_side(std::size_t n, const std::function<void(std::size_t)>& f) {
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < n;)
            f(i);
    };
    std::vector<std::thread> threads;
    const unsigned cores = std::thread::hardware_concurrency();
    for (unsigned k = 0; k < std::clamp(cores / 2, 4u, 8u); ++k)
        threads.emplace_back(work);
    for (auto& t : threads)
        t.join();
}

} // namespace demodisc::network
