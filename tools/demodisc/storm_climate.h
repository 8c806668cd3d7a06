#pragma once
// The climate's extremes: the few days that make a station's records. Heavy rain comes in its season (the
// baiu front in June and July outside Hokkaido, a month earlier on the southern islands; summer convection's
// short downpours; typhoons from June to October, most in the south and on the Pacific side), gales with the
// typhoons and with the winter monsoon on the Sea of Japan side, and the sea keeps a coastal station's winter
// nights from the cold an inland one reaches. A storm's size has a heavy tail (a Pareto law), so that the
// largest of forty years stands well above the largest of one. The chances here serve both the days drawn
// and the month's expectation, so that the normals keep to the days.
#include "tools/demodisc/rain_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace demodisc::storm {

enum class Kind { none, baiu, convective, typhoon };

// A heavy-tailed size: at least `least`, the chance of exceeding x (least / x)^alpha, and no more than `most`
// (the sizes the tail would draw beyond it are `most`).
struct Tail {
    double least, alpha, most;
    double mean() const {
        const double r = least / most;
        return least * alpha / (alpha - 1) * (1 - std::pow(r, alpha - 1)) + most * std::pow(r, alpha);
    }
    double above(double x) const { return x > most ? 0.0 : x <= least ? 1.0 : std::pow(least / x, alpha); }
    double draw(double uniform) const {
        return std::min(most, least * std::pow(std::max(1e-9, uniform), -1 / alpha));
    }
};

// The size of a storm day's fall as a multiple of an ordinary wet day's mean.
inline Tail rain_tail(Kind k) {
    switch (k) {
    case Kind::typhoon:
        return {3.5, 3.0, 12};
    case Kind::baiu:
        return {2.4, 2.8, 10};
    case Kind::convective:
        return {1.2, 3.0, 6};
    case Kind::none:
        break;
    }
    return {1, 2, 9};
}

// The largest multiple an ordinary wet day's fall may reach, and the most an hour of it holds, mm: a front's
// rain, heavier in the warm months.
inline constexpr double kOrdinaryCap = 9;
inline double ordinary_hour_most(int month) {
    static constexpr double kMost[12] = {15, 15, 20, 20, 25, 35, 40, 40, 35, 30, 20, 15};
    return kMost[month - 1];
}

struct Place {
    double latitude, inland, height;
    rain::Regime regime;
};

// The chance that a wet day of the month is a storm day of each kind (baiu, convective, typhoon).
inline std::array<double, 3> chances(const Place& p, int month) {
    std::array<double, 3> c{};
    const bool hokkaido = p.regime == rain::Regime::hokkaido;
    const bool islands = p.regime == rain::Regime::islands;
    // The baiu front: June and July on the main islands, May and June on the southern ones; heaviest in
    // the west and south.
    if (!hokkaido) {
        const bool season = islands ? month == 5 || month == 6 : month == 6 || month == 7;
        if (season)
            c[0] = 0.05 * std::clamp((40.5 - p.latitude) / 6, 0.3, 1.3);
    }
    // Summer convection: short heavy showers of the hot afternoons, more inland.
    static constexpr double kConvective[12] = {0, 0, 0, 0, 0.01, 0.04, 0.10, 0.12, 0.07, 0.02, 0, 0};
    c[1] = kConvective[month - 1] * (1 + 0.5 * p.inland) * (hokkaido ? 0.5 : 1);
    // Typhoons: June to October, most in August and September, the more the further south; the Sea of
    // Japan side and Hokkaido see them weakened.
    static constexpr double kTyphoon[12] = {0, 0, 0, 0, 0, 0.01, 0.03, 0.06, 0.07, 0.04, 0, 0};
    const double side = islands ? 1.5 : p.regime == rain::Regime::pacific ? 1.0
                                    : p.regime == rain::Regime::sea_of_japan ? 0.5
                                                                             : 0.25;
    c[2] = kTyphoon[month - 1] * side * std::clamp((40 - p.latitude) / 8, 0.2, 1.2);
    return c;
}

// The share of an ordinary wet day's fall that keeps the month's mean when its storm days fall more.
inline double ordinary_scale(const Place& p, int month) {
    const auto c = chances(p, month);
    const double chance = c[0] + c[1] + c[2];
    const double more = c[0] * rain_tail(Kind::baiu).mean() + c[1] * rain_tail(Kind::convective).mean() +
                        c[2] * rain_tail(Kind::typhoon).mean();
    return std::max(0.3, (1 - more) / (1 - chance));
}

// How much of the open coast's storm wind reaches the station: less inland, all of it on a summit.
inline double exposure(const Place& p) {
    return p.height > 800 && p.inland == 0 ? 1.3 : 1 - 0.45 * p.inland;
}

// A typhoon's strongest hourly wind on the open coast, m/s: weaker as it goes north.
inline Tail typhoon_wind(const Place& p) {
    return {11.0 * std::clamp((44 - p.latitude) / 10, 0.6, 1.25), 4.5, 45};
}

// The north-west of the Kanto plain (前橋, 宇都宮), where the winter monsoon's air, dried over the ranges, comes
// down their lee as a gale: its strongest winds are its winter's, not the typhoons', whose winds the ranges
// and the plain's land have spent.
inline bool down_slope(const Place& p, double longitude) {
    return p.regime == rain::Regime::pacific && p.height < 800 && p.latitude >= 36.0 && p.latitude <= 36.8 &&
           longitude >= 138.9 && longitude <= 140.1;
}

// The chance that a day of the month is a winter monsoon gale: on the Sea of Japan side's coast, the west of
// Hokkaido and the summits, from November to March, most in the heart of winter; less often down the ranges'
// lee.
inline double gale_chance(const Place& p, double longitude, int month) {
    static constexpr double kWinter[12] = {0.045, 0.035, 0.015, 0, 0, 0, 0, 0, 0, 0, 0.015, 0.04};
    const bool windward = p.regime == rain::Regime::sea_of_japan ||
                          (p.regime == rain::Regime::hokkaido && longitude < 142.5) ||
                          (p.height > 800 && p.inland == 0);
    return windward && p.inland < 0.5 ? kWinter[month - 1] : down_slope(p, longitude) ? 0.6 * kWinter[month - 1] : 0;
}

// A gale's strongest hourly wind on the open coast, m/s.
inline constexpr Tail kGaleWind{11.0, 7.0, 32};

// The chance that a wet day of the month brings a deepening low's gale, everywhere, most in spring and late
// autumn, and its strongest hourly wind on the open coast.
inline double low_chance(int month) {
    static constexpr double kMonths[12] = {0.02, 0.02, 0.04, 0.05, 0.03, 0.01, 0.01, 0.01, 0.01, 0.03, 0.04, 0.03};
    return kMonths[month - 1];
}
inline constexpr Tail kLowWind{9.0, 6.0, 30};

// How far the sea keeps a winter's cold anomaly from going: its share of the anomaly kept (1 far inland, in
// summer none kept from going), and the lift that keeps the mean where it was for a spread sd.
inline double cold_share(double inland, double season) {
    const double winter = 0.5 - 0.5 * season; // 1 at the coldest of the year
    return 1 - 0.55 * (1 - std::clamp(inland, 0.0, 1.0)) * winter;
}
inline double cold_lift(double share, double sd) {
    return (1 - share) * sd / std::sqrt(2 * 3.14159265358979);
}


// Typhoons are tracks, not a station's chance: each season's storms form east of the Philippines, move
// north-west over the sea south of the islands, deepen to their lowest there, recurve to the north-east about
// the latitude of the southern islands (further north in high summer) and fill as they run north-east over
// the main islands, faster the further they go. A station's hour under a storm takes the pressure and wind
// of its distance from the centre (a Holland profile) and its rain. The tracks of a year are the same for
// every station, so that a typhoon reaches 八重山, 宮古 and 沖縄 first and the main islands a day or two later.
struct TrackPoint {
    float latitude, longitude, central; // hPa
    float radius;                        // of the strongest winds, km
};
struct Track {
    int start_doy = 0;                  // day of the year it forms, hour 0 of that day
    std::vector<TrackPoint> hours;      // its centre, hour by hour
};

namespace detail {
struct Lcg {
    std::uint64_t s;
    double next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(s >> 11) / 9007199254740992.0;
    }
};
inline constexpr double kPi = 3.14159265358979;

// About eleven storms a season come near enough to be tracked over the seas about the country, most in August
// and September.
inline std::vector<Track> make_tracks(int year) {
    Lcg r{static_cast<std::uint64_t>(year) * 0x9e3779b97f4a7c15ull + 0x7f4a7c15ull};
    r.next();
    static constexpr double kMonth[] = {0.07, 0.18, 0.30, 0.28, 0.17}; // June .. October
    static constexpr int kFirstDoy[] = {151, 181, 212, 243, 273};
    std::vector<Track> out;
    const int n = 9 + static_cast<int>(5 * r.next());
    for (int k = 0; k < n; ++k) {
        double u = r.next();
        int m = 0;
        while (m < 4 && u > kMonth[m])
            u -= kMonth[m], ++m;
        Track t;
        t.start_doy = kFirstDoy[m] + static_cast<int>(30 * r.next());
        double lat = 14 + 6 * r.next(), lon = 126 + 28 * r.next();
        const double heading = (295 + 50 * r.next()) * kPi / 180; // from north, clockwise
        // High summer's subtropical high turns them furthest north; spring's and autumn's sooner.
        const double turn = (m == 2 || m == 3 ? 27 : 23) + 6 * r.next();
        // The early season's storms, over a sea not yet at its warmest, deepen less.
        const double deepest = (m == 0 ? 960 : m == 1 ? 940 : 925) + 40 * r.next();
        const double after = (25 + 30 * r.next()) * kPi / 180; // the heading after the turn
        double central = 996;
        for (int h = 0; h < 24 * 11; ++h) {
            const bool turned = lat >= turn;
            const double over = std::max(0.0, lat - turn);
            const double hd = turned ? heading + (2 * kPi + after - heading) * std::min(1.0, over / 3) : heading;
            const double speed = turned ? 20 + 6 * over : 18; // km/h
            lat += speed * std::cos(hd) / 111.1;
            lon += speed * std::sin(hd) / (111.3 * std::cos(lat * kPi / 180));
            // Deepening over the warm sea for two days, then filling north of 27 degrees (3 hPa a degree), and
            // faster over the main islands' land and cooler seas from 32 degrees on, the fastest once past
            // 34 degrees (over Honshu, cut off from the warm sea), so that a storm that crosses the country from
            // Kyushu to the north-east is a spent one there.
            central = std::max(deepest, central - 1.0);
            const double filled = std::min(1004.0, central + 3.2 * std::max(0.0, lat - 27) +
                                                       3.0 * std::max(0.0, lat - 32) + 4.5 * std::max(0.0, lat - 34));
            const float radius = static_cast<float>(35 + 25 * (filled - 925) / 80 + 4 * std::max(0.0, lat - 27));
            t.hours.push_back({static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(filled), radius});
            if (lat > 47 || lon > 160 || lon < 105)
                break;
        }
        out.push_back(std::move(t));
    }
    return out;
}
} // namespace detail

inline constexpr int kFirstTrackYear = 1880, kLastTrackYear = 2030;

inline const std::vector<Track>& tracks(int year) {
    static const std::vector<std::vector<Track>> all = [] {
        std::vector<std::vector<Track>> v;
        for (int y = kFirstTrackYear; y <= kLastTrackYear; ++y)
            v.push_back(detail::make_tracks(y));
        return v;
    }();
    static const std::vector<Track> none;
    return year < kFirstTrackYear || year > kLastTrackYear ? none
                                                           : all[static_cast<std::size_t>(year - kFirstTrackYear)];
}

inline double distance_km(double lat1, double lon1, double lat2, double lon2) {
    const double x = (lon2 - lon1) * 111.3 * std::cos((lat1 + lat2) / 2 * detail::kPi / 180);
    const double y = (lat2 - lat1) * 111.1;
    return std::sqrt(x * x + y * y);
}

// What the year's typhoons bring to a place in one hour (h 1 to 24 of a day of the year from 0): the fall of
// the sea-level pressure below the storm's surroundings, hPa, the hour's mean wind on the open coast, m/s,
// and its rain, mm; and how much of the place's air is the storm's (1 within some 200 km of its centre, none
// beyond 600): there the day's own highs give way to the storm's surroundings, kAmbient hPa at the most, on
// which its low stands, so that an autumn storm under the season's high pressure is as deep as a summer's.
inline constexpr double kAmbient = 1010;
struct Passage {
    double drop = 0, wind = 0, rain = 0, share = 0;
};
// A storm's rain in an hour at r km from its centre: the eyewall's downpour and the bands about it, heavier the
// deeper the storm; north of the southern islands its rain shield widens as it meets the autumn's fronts and
// the mountains.
inline double typhoon_rain(const TrackPoint& c, double r) {
    const double deficit = 1010 - c.central;
    const double north = std::max(0.0, c.latitude - 27.0);
    const double band = std::exp(-std::pow(std::max(0.0, r - 0.6 * c.radius) / (100 + 22 * north), 1.3));
    const double cold_sea = std::clamp(1 - 0.1 * (c.latitude - 36), 0.35, 1.0);
    return std::min(60.0, 20 * std::pow(deficit / 60, 0.7) * cold_sea * band);
}
inline Passage typhoon_hour(double latitude, double longitude, int year, int doy, int h) {
    Passage out;
    for (const Track& t : tracks(year)) {
        const long at = (doy - t.start_doy) * 24L + h;
        if (at < 0 || at >= static_cast<long>(t.hours.size()))
            continue;
        const TrackPoint& c = t.hours[static_cast<std::size_t>(at)];
        const double r = std::max(5.0, distance_km(latitude, longitude, c.latitude, c.longitude));
        if (r > 700)
            continue;
        const double deficit = kAmbient - c.central, B = 1.4, x = std::pow(c.radius / r, B);
        if (deficit <= 0)
            continue;
        out.drop += deficit * (1 - std::exp(-x));
        out.share = std::max(out.share, std::clamp(1.5 - r / 400, 0.0, 1.0));
        // The gradient wind (air 1.15 kg/m3), of which an hour's mean on the coast keeps about 0.7 over the
        // open sea of the south and less where the storm comes over the main islands' land, the least over
        // eastern and northern Honshu's.
        const double gradient = std::sqrt(B * deficit * 100 / 1.15 * x * std::exp(-x));
        const double surface =
            0.58 - 0.03 * std::clamp(latitude - 27, 0.0, 6.0) - 0.04 * std::clamp(latitude - 34, 0.0, 4.0);
        // The right of the track, where the storm's own motion adds to its winds, blows harder than the left,
        // where it takes from them: by what the storm's motion has beyond the drift of some 18 km/h it keeps in
        // the south (whose winds are the storm's own, round its eye), much where it races north-east over the
        // main islands, so that a storm that crosses the country is the strongest wind of the places on its
        // right, not of every place it passes.
        const TrackPoint& before = t.hours[static_cast<std::size_t>(std::max(at - 1, 0L))];
        const TrackPoint& after = t.hours[std::min(static_cast<std::size_t>(at + 1), t.hours.size() - 1)];
        const double cos_lat = std::cos(c.latitude * detail::kPi / 180);
        const double mx = (after.longitude - before.longitude) * cos_lat, my = after.latitude - before.latitude;
        const double sx = (longitude - c.longitude) * cos_lat, sy = latitude - c.latitude;
        const double across = std::hypot(mx, my) * std::hypot(sx, sy);
        const double right = across > 0 ? (my * sx - mx * sy) / across : 0;
        const double hours = static_cast<double>(std::min(static_cast<std::size_t>(at + 1), t.hours.size() - 1) -
                                                 static_cast<std::size_t>(std::max(at - 1, 0L)));
        const double motion = hours > 0 ? std::hypot(mx, my) * 111.1 / hours / 3.6 : 0; // m/s
        const double own = surface * gradient;
        out.wind =
            std::max(out.wind, std::min(48.0, std::max(0.0, own + 0.5 * std::max(0.0, motion - 5.0) * right *
                                                                      std::min(1.0, own / 25))));
        out.rain += typhoon_rain(c, r);
    }
    return out;
}

// The mean of the years' typhoon rain in each month (mm) at a place over years first..last, as the hours of
// typhoon_hour round it: what a station's ordinary wet days leave to the tracks of its normal's total.
inline std::array<double, 12> typhoon_rain_months(double latitude, double longitude, int first, int last) {
    static constexpr int kStart[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    std::array<double, 12> out{};
    for (int y = first; y <= last; ++y)
        for (const Track& t : tracks(y))
            for (std::size_t k = 0; k < t.hours.size(); ++k) {
                const TrackPoint& c = t.hours[k];
                if (k == 0 || c.central >= 1010)
                    continue;
                const double r = std::max(5.0, distance_km(latitude, longitude, c.latitude, c.longitude));
                if (r > 700)
                    continue;
                // Index k is hour (k - 1) % 24 + 1 of day (k - 1) / 24 after the start, as typhoon_hour reads it.
                const int doy = t.start_doy + static_cast<int>((k - 1) / 24);
                int m = 0;
                while (m < 11 && doy >= kStart[m + 1])
                    ++m;
                out[static_cast<std::size_t>(m)] += std::round(2 * typhoon_rain(c, r)) / 2;
            }
    for (double& v : out)
        v /= (last - first + 1);
    return out;
}

// The closest passes of a year's typhoons to a place: the day of the year and hour nearest, the distance
// (km) and the centre's pressure then; those within `within` km.
struct Pass {
    int doy, hour;
    double distance, central;
};
inline std::vector<Pass> passes(double latitude, double longitude, int year, double within) {
    std::vector<Pass> out;
    for (const Track& t : tracks(year)) {
        double best = 1e9;
        std::size_t at = 0;
        for (std::size_t k = 0; k < t.hours.size(); ++k) {
            const double r = distance_km(latitude, longitude, t.hours[k].latitude, t.hours[k].longitude);
            if (r < best)
                best = r, at = k;
        }
        // Index k is hour (k - 1) % 24 + 1 of day (k - 1) / 24 after the start.
        const std::size_t k = std::max<std::size_t>(at, 1);
        if (best <= within)
            out.push_back({t.start_doy + static_cast<int>((k - 1) / 24), static_cast<int>((k - 1) % 24 + 1), best,
                           t.hours[at].central});
    }
    return out;
}

} // namespace demodisc::storm
