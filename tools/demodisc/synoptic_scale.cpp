// demodisc --synoptic-scale: how wide the climate's days are. A day's weather is that of its fronts, lows and
// highs, a thousand or two kilometres across, so that a station's record day (its highest and lowest
// temperature, its wettest day, its lowest pressure, its strongest wind over the long series peakbook ranks) is
// shared with its region, not with the whole country: the measure counts, for each element and day (a day and
// the next, a system crossing at night), the offices holding their record then, and fails where more than three
// of them lie 1000 km or more apart. It also tells how often the country's two ends lie on opposite sides of
// their normals, and how close neighbours within 30 km keep their days (the daily mean temperature's
// correlation), which must stay above 0.9.
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/synoptic_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace cl = climate;

constexpr int kFirstYear = 1941, kLastYear = 2004;
constexpr double kFar = 1000, kNear = 30; // km
constexpr int kMostFar = 3;
constexpr double kLeastCorrelation = 0.9;

// peakbook's offices, 稚内 to 南鳥島.
constexpr int kOffices[] = {401, 407, 409, 412, 418, 420, 430, 575, 582, 584, 590, 595, 604, 605,
                            610, 615, 624, 629, 636, 639, 646, 656, 662, 670, 741, 746, 765, 772,
                            778, 807, 817, 819, 827, 830, 887, 893, 909, 918, 936, 971};

double km(const cl::Station& a, const cl::Station& b) {
    const double dy = (a.latitude - b.latitude) * 111.1,
                 dx = (a.longitude - b.longitude) * 111.3 * std::cos(a.latitude * 3.14159265358979 / 180);
    return std::hypot(dx, dy);
}

struct Element {
    const char* name;
    double cl::Day::*value;
    bool highest;
};
constexpr Element kElements[] = {
    {"highest temperature", &cl::Day::max_temperature, true},
    {"lowest temperature", &cl::Day::min_temperature, false},
    {"daily precipitation", &cl::Day::precipitation, true},
    {"largest hourly precipitation", &cl::Day::max_1h, true},
    {"lowest sea-level pressure", &cl::Day::min_sea_pressure, false},
    {"highest daily mean temperature", &cl::Day::mean_temperature, true},
    {"lowest daily mean temperature", &cl::Day::mean_temperature, false},
    {"strongest wind", &cl::Day::max_wind, true},
};
constexpr int kElementCount = static_cast<int>(std::size(kElements));

struct Record {
    double value = 0;
    int year = 0, day = -1; // day of the year
};

// The day's count since 1941, so that a record on 31 December and one on 1 January are neighbours.
int serial(int year, int day) {
    int n = 0;
    for (int y = kFirstYear; y < year; ++y)
        n += cl::days_in(y, 2) == 29 ? 366 : 365;
    return n + day;
}

std::string date(int year, int day) {
    int month = 1, mday = day + 1;
    while (mday > cl::days_in(year, month))
        mday -= cl::days_in(year, month), ++month;
    char b[40];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", year, month, mday);
    return b;
}

} // namespace

int synoptic_scale(std::ostream& out) {
    std::vector<const cl::Station*> offices;
    for (int code : kOffices)
        if (const cl::Station* s = cl::station(code))
            offices.push_back(s);
    std::vector<std::array<Record, kElementCount>> records(offices.size());
    // The daily means of 稚内 and 鹿児島 about their season, for the country's two ends.
    std::vector<std::vector<double>> anomaly(offices.size());
    // Days whose ten minutes could not have made their hour: at least a sixth of it, at most the whole.
    std::vector<int> unmade(offices.size());
    network::side_by_side(offices.size(), [&](std::size_t i) {
        const cl::Station& s = *offices[i];
        for (int y = kFirstYear; y <= kLastYear; ++y) {
            const cl::Year year = cl::year_made(s, y);
            for (std::size_t d = 0; d < year.days.size(); ++d) {
                const cl::Day& day = year.days[d];
                if (day.max_1h > 0 &&
                    (day.max_10min < day.max_1h / 6 - 0.25 - 1e-9 || day.max_10min > day.max_1h + 1e-9))
                    ++unmade[i];
                if (y >= 1971 && y <= 2000)
                    anomaly[i].push_back(day.mean_temperature -
                                         cl::temperature_normal(s, static_cast<int>(d)));
                for (int e = 0; e < kElementCount; ++e) {
                    const Element& el = kElements[e];
                    Record& r = records[i][static_cast<std::size_t>(e)];
                    const double v = day.*el.value;
                    if (r.day < 0 || (el.highest ? v > r.value : v < r.value))
                        r = {v, y, static_cast<int>(d)};
                }
            }
        }
    });
    int failed = 0;
    int unmade_days = 0;
    for (std::size_t i = 0; i < offices.size(); ++i)
        unmade_days += unmade[i];
    out << "days whose largest ten minutes' rain is under a sixth of their largest hour's or over it: "
        << unmade_days << '\n';
    if (unmade_days > 0)
        ++failed;
    for (int e = 0; e < kElementCount; ++e) {
        // Each office's record day, and every pair of days a system may take to cross the country.
        std::map<int, std::vector<std::size_t>> on;
        for (std::size_t i = 0; i < offices.size(); ++i) {
            const Record& r = records[i][static_cast<std::size_t>(e)];
            on[serial(r.year, r.day)].push_back(i);
        }
        std::size_t worst = 0;
        std::string worst_text;
        for (const auto& [day, first] : on) {
            std::vector<std::size_t> shared = first;
            if (auto next = on.find(day + 1); next != on.end())
                shared.insert(shared.end(), next->second.begin(), next->second.end());
            double span = 0;
            for (std::size_t a : shared)
                for (std::size_t b : shared)
                    span = std::max(span, km(*offices[a], *offices[b]));
            if (span < kFar || shared.size() <= worst)
                continue;
            worst = shared.size();
            const Record& r = records[first.front()][static_cast<std::size_t>(e)];
            worst_text = date(r.year, r.day) + ":";
            for (std::size_t k : shared)
                worst_text += std::string(" ") + offices[k]->name;
            worst_text += " (" + std::to_string(static_cast<int>(span)) + " km)";
        }
        out << kElements[e].name << ": " << (worst ? std::to_string(worst) : std::string("no")) << " offices "
            << kFar << " km or more apart share a record day" << (worst ? ", " + worst_text : std::string()) << '\n';
        if (worst > kMostFar)
            ++failed;
    }
    // The country's two ends, 稚内 and 鹿児島 (about 1800 km apart).
    const auto at = [&](int code) {
        for (std::size_t i = 0; i < offices.size(); ++i)
            if (offices[i]->index() == code)
                return i;
        return std::size_t{0};
    };
    const auto &north = anomaly[at(401)], &south = anomaly[at(827)];
    int opposite = 0, strong = 0;
    for (std::size_t d = 0; d < std::min(north.size(), south.size()); ++d) {
        opposite += north[d] * south[d] < 0;
        strong += std::fabs(north[d]) > 2 && std::fabs(south[d]) > 2 && north[d] * south[d] < 0;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "稚内 and 鹿児島, 1971-2000: opposite departures from their season on %.0f %% of the days (both over "
                  "2 K on %.1f %%)\n",
                  100.0 * opposite / static_cast<double>(north.size()), 100.0 * strong / static_cast<double>(north.size()));
    out << line;
    // Neighbours: every pair of the surface table within 30 km, their daily means over 2001-2004.
    const auto all = cl::stations();
    double least = 1;
    std::string least_pair;
    int pairs = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const double d = km(all[i], all[j]);
            if (d > kNear || d < 2)
                continue;
            std::vector<double> a, b;
            for (int y = 2001; y <= 2004; ++y)
                for (const cl::Day& x : cl::year_of(all[i], y).days)
                    a.push_back(x.mean_temperature);
            for (int y = 2001; y <= 2004; ++y)
                for (const cl::Day& x : cl::year_of(all[j], y).days)
                    b.push_back(x.mean_temperature);
            // The departures from each one's season: the seasons alone would correlate anywhere.
            double ma = 0, mb = 0, ab = 0, aa = 0, bb = 0;
            std::vector<double> da, db;
            for (int y = 2001, k = 0; y <= 2004; ++y)
                for (int doy = 0; doy < (cl::days_in(y, 2) == 29 ? 366 : 365); ++doy, ++k)
                    da.push_back(a[static_cast<std::size_t>(k)] - cl::temperature_normal(all[i], doy)),
                        db.push_back(b[static_cast<std::size_t>(k)] - cl::temperature_normal(all[j], doy));
            const double n = static_cast<double>(da.size());
            for (std::size_t k = 0; k < da.size(); ++k)
                ma += da[k] / n, mb += db[k] / n;
            for (std::size_t k = 0; k < da.size(); ++k)
                ab += (da[k] - ma) * (db[k] - mb), aa += (da[k] - ma) * (da[k] - ma), bb += (db[k] - mb) * (db[k] - mb);
            const double r = ab / std::sqrt(aa * bb);
            ++pairs;
            if (r < least)
                least = r, least_pair = std::string(all[i].name) + " and " + all[j].name + " (" +
                                        std::to_string(static_cast<int>(d)) + " km)";
        }
    // The network's stations of Tokyo's main island part, mountain to coast: their wettest days of 1976-2005,
    // each its own (the showers' cells and the hills), not one storm's figure repeated.
    std::vector<double> wettest;
    for (long n : {44016L, 44026L, 44036L, 44046L, 44056L, 44061L, 44066L, 44071L, 44076L, 44081L, 44086L, 44091L,
                   44101L, 44106L, 44111L, 44116L, 44121L, 44132L, 44136L, 44141L})
        if (network::place(n)) {
            double most = 0;
            for (int y = 1976; y <= 2005; ++y)
                for (const cl::Day& x : cl::year_made(network::climate_station(n), y).days)
                    most = std::max(most, x.precipitation);
            wettest.push_back(most);
        }
    std::sort(wettest.begin(), wettest.end());
    if (!wettest.empty()) {
        std::snprintf(line, sizeof line,
                      "Tokyo's %zu network stations, 1976-2005: their wettest days %.1f to %.1f mm, the middle half "
                      "%.1f to %.1f\n",
                      wettest.size(), wettest.front(), wettest.back(), wettest[wettest.size() / 4],
                      wettest[wettest.size() * 3 / 4]);
        out << line;
    }
    std::snprintf(line, sizeof line, "%d pairs within %.0f km: their days' departures correlate at %.3f or more (",
                  pairs, kNear, least);
    out << line << least_pair << ")\n";
    if (least < kLeastCorrelation)
        ++failed;
    return failed ? 1 : 0;
}

} // namespace demodisc
