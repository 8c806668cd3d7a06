#pragma once
// The events of abnormal weather and weather disasters that an office's own days tell: the climate's extreme
// days of a year at the office (its wettest day, its heaviest snowfall where snow lies, its strongest wind, its
// hottest and its coldest day) widened to the days of the same weather around them, each named by the codes of
// the records' one code table from those days, in its season (a typhoon from June to October, the rainy-season
// front only in its weeks, snow only where it lies), with the damage such weather does, each item once, the
// element values of its days and a summary written from them. hazardlog's and hazardstats' parts both write
// their records from here.
#include "shared/hazard/event_record.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/storm_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace demodisc::hazard_climate {

namespace cl = demodisc::climate;
namespace hz = shared::hazard;

// Codes of the code table both programs read.
namespace abnormal {
inline constexpr std::int16_t heavy_rain = 10, downpour = 11, long_rain = 12, wet_spell = 20, little_rain = 21, heavy_snow = 30,
                              very_heavy_snow = 31, blizzard = 37, storm = 40, strong_wind = 41, typhoon = 44,
                              heat = 50, cold = 51, frost = 52, high_tide = 60, high_waves = 61, dry_air = 73;
}
namespace disaster {
inline constexpr std::int16_t inundation = 10, flood = 11, river = 12, debris_flow = 13, wind = 20, waves = 24,
                              surge = 26, snow = 40, avalanche = 41, snow_load = 42, frost = 51, drought = 53,
                              heat = 55, cold = 56, traffic = 71, fire = 75, crops = 80, roads = 85;
}
namespace situation {
inline constexpr std::int16_t typhoon = 1, low = 2, front = 3, baiu_front = 4, winter_pattern = 5, cold_air = 6,
                              high = 7, south_coast_low = 14;
}

// The sea at an office's tide and wave gauges: the bearing the open water lies in from the shore (degrees
// from north), the fetch of a wind from there (km: a bay's width, the open sea's a storm's reach), the mean
// water level above the gauge's datum and half the tide's range at springs (cm), as the harbours of each
// office have them roughly. An office that is no port (札幌) has none: its records give no tide or wave.
struct Sea {
    int office;
    double bearing, fetch, level, amplitude;
    bool bay() const { return fetch < 100; }
};
inline constexpr Sea kSeas[] = {
    {575, 0, 45, 50, 30},     // 青森: 陸奥湾, open to the north
    {590, 110, 500, 80, 50},  // 仙台: the Pacific
    {604, 315, 500, 30, 15},  // 新潟: the Sea of Japan
    {636, 180, 60, 140, 110}, // 名古屋: 伊勢湾
    {662, 170, 50, 110, 80},  // 東京: 東京湾
    {772, 225, 50, 90, 55},   // 大阪: 大阪湾
    {807, 315, 150, 110, 90}, // 福岡: 博多湾 and the 玄界灘
    {827, 120, 25, 160, 130}, // 鹿児島: 鹿児島湾, its water to the east
    {918, 180, 400, 100, 80}, // 石垣島
    {927, 315, 400, 100, 80}, // 宮古島
    {936, 270, 400, 110, 90}, // 那覇: the East China Sea
};
inline const Sea* sea_of(const cl::Station& s) {
    for (const Sea& sea : kSeas)
        if (sea.office == s.index())
            return &sea;
    return nullptr;
}

// The sea at the gauges in one hour of an event: the tide's level with the storm's rise on it (cm), the rise
// alone (the deviation from the tide foretold: the pressure's fall below the month's normal, a centimetre a
// hectopascal, and the water the onshore wind heaps up, more in a shallow bay) and the significant wave
// height the hour's wind raises over its fetch (m).
struct SeaHour {
    const cl::Day* day = nullptr;
    int hour = 0; // 1 to 24
    double level = 0, deviation = 0, significant = 0;
};
inline std::vector<SeaHour> sea_hours(const cl::Station& s, const Sea& sea, int year,
                                      const std::vector<const cl::Day*>& days) {
    constexpr double kPi = 3.14159265358979, g = 9.81;
    std::vector<SeaHour> out;
    for (const auto* d : days) {
        long doy = 0;
        for (int m = 1; m < d->month; ++m)
            doy += cl::days_in(year, m);
        doy += d->day - 1;
        for (int h = 1; h <= 24; ++h) {
            const cl::Hour& x = d->hours[static_cast<std::size_t>(h - 1)];
            // The wind over the water runs stronger than the office's; the share of it blowing onshore.
            const double from = x.direction == 0 ? 0 : x.direction * 22.5;
            const double onshore = x.direction == 0 ? 0 : std::pow(0.5 + 0.5 * std::cos((from - sea.bearing) * kPi / 180), 2);
            const double u = 1.3 * x.speed;
            // Fetch-limited growth, no higher than the fully developed sea, and
            // the gauge's depth breaks the highest (softly, a wave nearing it breaking more often).
            const double depth_limit = sea.bay() ? 3.5 : 9.0;
            double hs = std::min(0.0016 * u * std::sqrt(sea.fetch * 1000 / g), 0.243 * u * u / g);
            hs = depth_limit * std::tanh(hs / depth_limit) * onshore;
            hs = std::max(hs, sea.bay() ? 0.1 : 0.3);
            const double setup = (sea.bay() ? 0.1 : 0.02) * (u * onshore) * (u * onshore);
            const double deviation = s.normal_slp[static_cast<std::size_t>(d->month - 1)] - x.sea_pressure + setup;
            // The semidiurnal tide, its range swelling and shrinking with the moon's fortnight.
            const double t = (static_cast<double>(year) * 365.25 + static_cast<double>(doy)) * 24 + h;
            const double spring = 0.65 + 0.35 * std::cos(2 * kPi * t / (14.77 * 24));
            const double tide = sea.level + sea.amplitude * spring * std::cos(2 * kPi * (t + sea.bearing / 30) / 12.42);
            out.push_back({d, h, tide + deviation, deviation, hs});
        }
    }
    return out;
}

enum class Kind { rain, long_rain, wet, snow, wind, heat, cold, dry };

// One event: its period, its days at the office and what they tell.
struct Event {
    const cl::Station* office = nullptr;
    int area = 0;
    int year = 0, month = 0, day = 0, end_month = 0, end_day = 0;
    std::vector<const cl::Day*> days;
    std::span<const cl::Day> month_days; // the start's month
    Kind kind = Kind::rain;
    double severity = 0; // 1 at the threshold of its kind
    std::array<std::int16_t, 4> abnormal{};
    std::array<std::int16_t, 5> disaster{};
    std::array<std::int16_t, 3> situation{};
    std::int16_t scale = 1; // 局地的 .. 全国的
    // The figures of its days.
    double rain = 0, max_day_rain = 0, max_1h = 0, snowfall = 0, snow_depth = 0, max_wind = 0, max_gust = 0,
           low = 1013.25, max_t = -99, min_t = 99, min_humidity = 100;
    double spell_snowfall = 0; // the snow of all its days, cm
    // What the year's typhoon tracks brought the office over its hours: the pressure's deepest fall (hPa)
    // and their rain (mm).
    double typhoon_drop = 0, typhoon_rain = 0;
    int wet_days = 0, wind_direction = 0;
    const cl::Day* peak = nullptr; // the day of the kind's extreme
    // The sea at the office's gauges over the event's hours (none at an office that is no port): its highest
    // deviation (cm) and significant wave (m).
    const Sea* sea = nullptr;
    std::vector<SeaHour> sea_hours;
    double deviation = 0, significant = 0;
};

inline bool in_baiu(const cl::Station& s, int month, int day) {
    const int md = month * 100 + day;
    if (s.latitude >= 41.4)
        return false; // no rainy season in Hokkaido
    if (s.latitude < 28.5)
        return md >= 509 && md <= 623;
    return md >= 605 && md <= 720;
}

inline bool snow_lies(const Event& e) { return e.snow_depth > 0; }

// The day of the year (0 on January 1) of a day of the office's year.
inline int day_of_year(int year, const cl::Day& d) {
    int doy = d.day - 1;
    for (int m = 1; m < d.month; ++m)
        doy += cl::days_in(year, m);
    return doy;
}

// What the tracks brought: the hours of the climate's days take the same passage (climate.cpp), so that a
// typhoon's event is the storm the office's own days felt.
inline void add_typhoon_hours(Event& e, const cl::Station& s, int year) {
    for (const auto* d : e.days) {
        const int doy = day_of_year(year, *d);
        for (int h = 1; h <= 24; ++h) {
            const storm::Passage p = storm::typhoon_hour(s.latitude, s.longitude, year, doy, h);
            e.typhoon_drop = std::max(e.typhoon_drop, p.drop);
            e.typhoon_rain += p.rain;
        }
    }
}

// What a period's days tell, named by the code table's codes.
inline Event tell(const cl::Station& s, int area, int year, int month, int day, int end_month, int end_day) {
    Event e;
    e.office = &s, e.area = area, e.year = year, e.month = month, e.day = day, e.end_month = end_month,
    e.end_day = end_day;
    const int end_year = end_month * 100 + end_day < month * 100 + day ? year + 1 : year;
    for (int y = year; y <= end_year; ++y)
        for (const auto& d : cl::year_of(s, y).days) {
            const long at = y * 10000L + d.month * 100 + d.day;
            if (at >= year * 10000L + month * 100 + day && at <= end_year * 10000L + end_month * 100 + end_day)
                e.days.push_back(&d);
        }
    e.month_days = cl::year_of(s, year).period(month, 4);
    if (e.days.empty())
        return e;
    const cl::Day* wettest = e.days.front();
    const cl::Day* snowiest = e.days.front();
    const cl::Day* windiest = e.days.front();
    const cl::Day* hottest = e.days.front();
    const cl::Day* coldest = e.days.front();
    e.low = e.days.front()->min_sea_pressure;
    for (const auto* d : e.days) {
        e.rain += d->precipitation;
        e.wet_days += d->wet();
        e.max_1h = std::max(e.max_1h, d->max_1h);
        e.spell_snowfall += d->snowfall;
        e.snow_depth = std::max(e.snow_depth, d->snow_depth);
        e.max_gust = std::max(e.max_gust, d->max_gust);
        e.low = std::min(e.low, d->min_sea_pressure);
        e.min_humidity = std::min(e.min_humidity, d->min_humidity);
        if (d->precipitation > wettest->precipitation)
            wettest = d;
        if (d->snowfall > snowiest->snowfall)
            snowiest = d;
        if (d->max_wind > windiest->max_wind)
            windiest = d;
        if (d->max_temperature > hottest->max_temperature)
            hottest = d;
        if (d->min_temperature < coldest->min_temperature)
            coldest = d;
    }
    e.max_day_rain = wettest->precipitation;
    e.snowfall = snowiest->snowfall;
    e.max_wind = windiest->max_wind;
    e.wind_direction = windiest->max_wind_direction;
    e.max_t = hottest->max_temperature;
    e.min_t = coldest->min_temperature;
    if ((e.sea = sea_of(s)))
        e.sea_hours = sea_hours(s, *e.sea, year, e.days);
    for (const SeaHour& h : e.sea_hours)
        e.deviation = std::max(e.deviation, h.deviation), e.significant = std::max(e.significant, h.significant);
    if (e.days.front()->month >= 6 && e.days.front()->month <= 10)
        add_typhoon_hours(e, s, year);
    const int days = static_cast<int>(e.days.size());
    const bool hokkaido = s.latitude >= 41.4;
    const cl::Expected normal = cl::expected(s, month);
    // What fell as snow is no rain: the wettest day's water less its snowfall's (about 1.2 cm a millimetre).
    const double liquid = std::max(0.0, wettest->precipitation - wettest->snowfall / 1.2);
    // The days' mean temperature against their normal: a spell of cold is colder than its season as a
    // whole, by a kelvin and a half at least, not one cold morning in a mild fortnight.
    double mean_t = 0, normal_t = 0;
    for (const auto* d : e.days) {
        mean_t += d->mean_temperature / days;
        normal_t += cl::expected(s, d->month).mean_t / days;
    }
    const bool colder = mean_t <= normal_t - 1.5;
    // The late frosts of spring, and the cool summers of the north-east.
    const bool spring_frost = month == 4 || month == 5;
    const bool cool_summer = month >= 6 && month <= 8 && s.latitude >= 37.5;

    // Each kind's measure, 1 at its threshold.
    struct Score {
        Kind kind;
        double v;
        const cl::Day* peak;
    };
    std::vector<Score> scores = {
        // A heavy rain by its wettest day; a wet spell whose wettest day stays below 30 mm is none, and a long
        // rain only where it lasts: a week or more, most of its days wet, 100 mm over them.
        {Kind::rain, e.max_day_rain >= 30 ? liquid / (hokkaido ? 40.0 : 50.0) : 0, wettest},
        {Kind::long_rain,
         days >= 7 && e.wet_days >= 5 ? e.wet_days / (0.7 * days) * std::min(1.0, e.rain / 100) : 0, wettest},
        // A few days wetter than their season (多雨: twice the rain their share of the month's normal brings,
        // 10 mm at least) but no day of a heavy rain's: weather the records keep only where its days are
        // given, never an event of its own (it does no damage, and its measure stays under a threshold).
        {Kind::wet,
         e.max_day_rain < 30 && e.rain >= 10 && normal.rain > 0
             ? std::min(0.95, e.rain / (2 * normal.rain * days / cl::days_in(year, month)))
             : 0,
         wettest},
        // Snow only where it lies: a day's heavy fall (less where snow is rare, the Pacific side's from a low
        // on the south coast) or the days of snow the winter monsoon keeps falling on the Sea of Japan side.
        {Kind::snow,
         e.snow_depth > 0 && snowiest->snow_depth > 0
             ? std::max(e.snowfall / (cl::monsoon_side(s.regime, s.latitude, s.longitude) ? 20 : 15),
                        e.spell_snowfall / 25)
             : 0,
         snowiest},
        // A storm by its wind or by the depth of its low below the month's normal pressure, where that low
        // blew at least a strong wind's 10 m/s at the office.
        {Kind::wind,
         e.max_wind < 10 ? e.max_wind / 13
                         : std::max(e.max_wind / 13, (s.normal_slp[static_cast<std::size_t>(month - 1)] - e.low) / 25),
         windiest},
        {Kind::heat, e.max_t > 30 ? (e.max_t - 30) / (hokkaido ? 3.0 : 5.0) : 0, hottest},
        {Kind::cold,
         !colder       ? 0
         : spring_frost ? std::max((normal.min_t - e.min_t) / 9, (4 - e.min_t) / 3)
         : cool_summer  ? (normal.min_t - e.min_t) / 4
                        : (normal.min_t - e.min_t) / 9,
         coldest},
        {Kind::dry, days >= 5 && e.rain < 1 ? days / 5.0 : 0, e.days.front()},
    };
    // A wind under 10 m/s is no strong wind, whatever else is weak: the days are named by their other weather.
    if (e.max_wind < 10)
        for (Score& sc : scores)
            if (sc.kind == Kind::wind)
                sc.v = std::min(sc.v, 0.0);
    std::stable_sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.v > b.v; });
    e.kind = scores[0].kind, e.severity = scores[0].v, e.peak = scores[0].peak;
    // Typhoons from June (in the south) or July to October: a track that came near enough for its own low to
    // deepen the office's pressure, or its rain to fall there heavily (100 mm: a far storm's rain on a front
    // less is the front's), in the event's days (a storm's
    // gradient wind reaches farther, but far off it is the season's wind, no typhoon's).
    const bool summer = (month >= 7 || (month == 6 && s.latitude < 33)) && month <= 10;
    const bool typhoon = summer && (e.kind == Kind::rain || e.kind == Kind::wind) &&
                         (e.typhoon_drop >= 8 || e.typhoon_rain >= 100);
    const bool winter = month <= 3 || month >= 11;

    std::vector<std::int16_t> ab, dis;
    auto add = [](std::vector<std::int16_t>& v, std::int16_t c) {
        if (std::find(v.begin(), v.end(), c) == v.end())
            v.push_back(c);
    };
    auto name = [&](Kind k) {
        switch (k) {
        case Kind::rain:
            add(ab, abnormal::heavy_rain);
            if (e.max_1h >= 40)
                add(ab, abnormal::downpour);
            break;
        case Kind::long_rain: add(ab, abnormal::long_rain); break;
        case Kind::wet: add(ab, abnormal::wet_spell); break;
        case Kind::snow:
            add(ab, e.snowfall >= 40 || e.spell_snowfall >= 70 ? abnormal::very_heavy_snow
                                                               : abnormal::heavy_snow);
            // The monsoon's snow driven by its gale.
            if (e.max_wind >= 10)
                add(ab, abnormal::blizzard);
            break;
        case Kind::wind:
            add(ab, e.max_wind >= 20 ? abnormal::storm : abnormal::strong_wind);
            if (winter && e.snowfall >= 3 && snow_lies(e) && e.max_wind >= 10)
                add(ab, abnormal::blizzard);
            break;
        case Kind::heat: add(ab, abnormal::heat); break;
        case Kind::cold:
            add(ab, abnormal::cold);
            if ((month == 4 || month == 5 || month == 10) && e.min_t < 1)
                add(ab, abnormal::frost);
            break;
        case Kind::dry: add(ab, e.min_humidity < 35 ? abnormal::dry_air : abnormal::little_rain); break;
        }
    };
    name(e.kind);
    // A second kind as strong as a threshold joins the first (the rain of a typhoon and its wind).
    // Rain and snow are the same water: the one that fell names it.
    auto water = [](Kind k) { return k == Kind::rain || k == Kind::long_rain || k == Kind::wet || k == Kind::snow; };
    // No heat joins a rain or a storm, nor they a heat: a typhoon's day under its overcast is no hot one.
    const bool heat_pair = (e.kind == Kind::heat) != (scores[1].kind == Kind::heat);
    if (scores[1].v >= 1 && scores[1].kind != Kind::dry && scores[1].kind != Kind::long_rain &&
        e.kind != Kind::dry && !(water(e.kind) && water(scores[1].kind)) && !heat_pair)
        name(scores[1].kind);
    if (typhoon)
        add(ab, abnormal::typhoon);
    // The sea the office's gauges saw: a storm tide of 60 cm over the tide foretold, waves of a warning's
    // height (lower in a bay).
    if (e.sea && e.deviation >= 60)
        add(ab, abnormal::high_tide);
    const bool high_waves = e.sea && e.significant >= (e.sea->bay() ? 2.5 : 6.0);
    if (high_waves && e.kind == Kind::wind)
        add(ab, abnormal::high_waves);

    // The damage such weather does: none below its kind's threshold, and none in one mild event in five.
    const bool none = e.severity < 1 || (e.severity < 1.1 && (e.day + e.month) % 5 == 0);
    for (auto a : ab) {
        if (none)
            break;
        switch (a) {
        case abnormal::heavy_rain:
        case abnormal::downpour:
        case abnormal::long_rain:
            if (e.rain >= 1 && liquid >= 10) {
                add(dis, disaster::inundation);
                if (e.rain >= 150)
                    add(dis, disaster::river);
                if (e.max_1h >= 40)
                    add(dis, disaster::debris_flow);
            }
            break;
        case abnormal::heavy_snow:
        case abnormal::very_heavy_snow:
        case abnormal::blizzard:
            add(dis, disaster::snow);
            if (e.snow_depth >= 100)
                add(dis, disaster::avalanche);
            if (e.snowfall >= 30)
                add(dis, disaster::snow_load);
            break;
        case abnormal::storm:
        case abnormal::strong_wind:
        case abnormal::typhoon:
            add(dis, disaster::wind);
            if (high_waves)
                add(dis, disaster::waves);
            break;
        case abnormal::high_tide: add(dis, disaster::surge); break;
        case abnormal::high_waves: add(dis, disaster::waves); break;
        case abnormal::heat: add(dis, disaster::heat); add(dis, disaster::crops); break;
        case abnormal::cold:
            if (cool_summer)
                add(dis, disaster::cold);
            add(dis, winter ? disaster::cold : disaster::crops);
            break;
        case abnormal::frost: add(dis, disaster::frost); break;
        case abnormal::little_rain: add(dis, disaster::drought); break;
        case abnormal::dry_air: add(dis, disaster::fire); break;
        default: break;
        }
    }
    if (!dis.empty() && (e.max_day_rain >= 80 || e.snowfall >= 20 || e.max_wind >= 18))
        add(dis, disaster::traffic);
    for (std::size_t i = 0; i < ab.size() && i < e.abnormal.size(); ++i)
        e.abnormal[i] = ab[i];
    for (std::size_t i = 0; i < dis.size() && i < e.disaster.size(); ++i)
        e.disaster[i] = dis[i];

    // The synoptic situation of the month and the days.
    std::int16_t sit = situation::front;
    if (typhoon)
        sit = situation::typhoon;
    else if ((e.kind == Kind::rain || e.kind == Kind::long_rain || e.kind == Kind::wet) && in_baiu(s, month, day))
        sit = situation::baiu_front;
    else if (e.kind == Kind::heat || e.kind == Kind::dry)
        sit = situation::high;
    else if (e.kind == Kind::cold)
        sit = situation::cold_air;
    else if (e.kind == Kind::snow)
        // The Pacific side's heavy snow comes with a low on the south coast, the monsoon's over the
        // mountains.
        sit = s.regime == rain::Regime::pacific ? situation::south_coast_low : situation::winter_pattern;
    else if (winter && e.kind == Kind::wind)
        sit = e.low < 995 ? situation::low : situation::winter_pattern;
    else if (e.low < 1000)
        sit = situation::low;
    e.situation[0] = sit;
    e.scale = static_cast<std::int16_t>(std::clamp(1 + static_cast<int>((e.severity - 1) * 2), 1, 3));
    return e;
}

// The years the event records cover, and the last of them the ranks of the extremes (peakbook's) rank too.
inline constexpr int kFirstYear = 1985, kLastYear = 2006, kLastRankedYear = 2004;

// The day of an office's lowest sea-level pressure over the years both the records and the ranks cover (its
// year, month x 100 + day): the storm that sets the ranks' record of the lowest pressure where that record
// falls in those years, which the records therefore always hold.
struct Deepest {
    int year = 0, md = 0;
    double low = 2000;
};
inline Deepest deepest_day(const cl::Station& s) {
    Deepest best;
    for (int y = kFirstYear; y <= kLastRankedYear; ++y)
        for (const auto& d : cl::year_made(s, y).days)
            // The earlier of equal days, as the ranks order them.
            if (d.min_sea_pressure < best.low)
                best = {y, d.month * 100 + d.day, d.min_sea_pressure};
    return best;
}

// The events of a year's extreme days at an office, none overlapping; a day of weather its kind's threshold
// does not reach makes none. Its typhoons and its deepest storm of the records' years (`deepest`, month x 100
// + day, 0 when it lies in another year) always count; then, as many as `most`, the strongest of each half of
// the year (so that a winter's snow or gale is not crowded out by a summer's rain), then the strongest of the
// rest. With `only_deepest` the deepest storm's event alone.
inline std::vector<Event> extreme_events(const cl::Station& s, int area, int year, int most, int deepest = 0,
                                         bool only_deepest = false) {
    const auto& days = cl::year_of(s, year).days;
    if (days.empty())
        return {};
    auto top = [&](auto f) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < days.size(); ++i)
            if (f(days[i]) > f(days[best]))
                best = i;
        return best;
    };
    struct Peak {
        std::size_t at;
        bool (*same)(const cl::Day&, const cl::Day&); // a neighbour of the same weather
        std::size_t days = 0; // a spell of this many days from `at`, not widened by its neighbours
    };
    std::vector<Peak> peaks = {
        {top([](const cl::Day& d) { return d.precipitation; }),
         [](const cl::Day& d, const cl::Day&) { return d.precipitation >= 5; }},
        {top([](const cl::Day& d) { return d.snow_depth > 0 ? d.snowfall : 0.0; }),
         [](const cl::Day& d, const cl::Day&) { return d.snowfall >= 3; }},
        {top([](const cl::Day& d) { return d.max_wind; }),
         [](const cl::Day& d, const cl::Day& p) { return d.max_wind >= 0.7 * p.max_wind; }},
        {top([](const cl::Day& d) { return d.max_temperature; }),
         [](const cl::Day& d, const cl::Day& p) { return d.max_temperature >= p.max_temperature - 1.5; }},
        {top([](const cl::Day& d) { return -d.min_temperature; }),
         [](const cl::Day& d, const cl::Day& p) { return d.min_temperature <= p.min_temperature + 2; }},
    };
    // The season's own: the coldest night of late spring, the coolest day of a northern summer, and every
    // typhoon passing within 300 km, on the day it comes nearest.
    auto coldest_of = [&](int from, int to, double cl::Day::*f) {
        std::size_t best = days.size();
        for (std::size_t i = 0; i < days.size(); ++i) {
            const int md = days[i].month * 100 + days[i].day;
            if (md >= from && md <= to && (best == days.size() || days[i].*f < days[best].*f))
                best = i;
        }
        return best;
    };
    const auto cold_night = [](const cl::Day& d, const cl::Day& p) { return d.min_temperature <= p.min_temperature + 2; };
    if (const std::size_t i = coldest_of(415, 531, &cl::Day::min_temperature); i < days.size())
        peaks.push_back({i, cold_night});
    if (s.latitude >= 37.5)
        if (const std::size_t i = coldest_of(615, 831, &cl::Day::mean_temperature); i < days.size())
            peaks.push_back({i, [](const cl::Day& d, const cl::Day& p) {
                                 return d.mean_temperature <= p.mean_temperature + 1.5;
                             }});
    for (const storm::Pass& pass : storm::passes(s.latitude, s.longitude, year, 300))
        if (pass.doy >= 0 && static_cast<std::size_t>(pass.doy) < days.size())
            peaks.insert(peaks.begin(), {static_cast<std::size_t>(pass.doy),
                                         [](const cl::Day& d, const cl::Day& p) {
                                             return d.precipitation >= 10 || d.max_wind >= 0.6 * p.max_wind;
                                         }});
    // The year's long rain: the week of the most wet days (then the most rain) without a heavy rain's day,
    // where six of its days or more are wet.
    {
        constexpr std::size_t kWeek = 7;
        std::size_t best = days.size();
        int best_wet = 0;
        double best_rain = 0;
        for (std::size_t i = 0; i + kWeek <= days.size(); ++i) {
            int wet = 0;
            double rain = 0, top = 0;
            for (std::size_t k = i; k < i + kWeek; ++k)
                wet += days[k].wet(), rain += days[k].precipitation, top = std::max(top, days[k].precipitation);
            if (top < 30 && wet >= 6 && (wet > best_wet || (wet == best_wet && rain > best_rain)))
                best = i, best_wet = wet, best_rain = rain;
        }
        if (best < days.size())
            peaks.push_back({best, [](const cl::Day&, const cl::Day&) { return false; }, kWeek});
    }
    std::size_t deepest_at = days.size();
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i].month * 100 + days[i].day == deepest)
            deepest_at = i;
    if (only_deepest)
        peaks.clear();
    if (deepest_at < days.size())
        peaks.insert(peaks.begin(), {deepest_at, [](const cl::Day& d, const cl::Day& p) {
                                         return d.min_sea_pressure <= p.min_sea_pressure + 8 ||
                                                d.precipitation >= 10;
                                     }});
    std::vector<Event> found;
    std::vector<std::pair<std::size_t, std::size_t>> taken;
    auto holds_deepest = [&](const Event& e) {
        return deepest_at < days.size() &&
               std::find(e.days.begin(), e.days.end(), &days[deepest_at]) != e.days.end();
    };
    for (const auto& p : peaks) {
        std::size_t first = p.at, last = p.at + (p.days ? p.days - 1 : 0);
        while (!p.days && first > 0 && p.at - first < 2 && p.same(days[first - 1], days[p.at]))
            --first;
        while (!p.days && last + 1 < days.size() && last - p.at < 2 && p.same(days[last + 1], days[p.at]))
            ++last;
        bool overlaps = false;
        for (auto [a, b] : taken)
            overlaps = overlaps || !(last + 1 < a || first > b + 1);
        if (overlaps)
            continue;
        Event e = tell(s, area, year, days[first].month, days[first].day, days[last].month, days[last].day);
        if (e.severity < 1 && !holds_deepest(e))
            continue;
        taken.emplace_back(first, last);
        found.push_back(std::move(e));
    }
    auto always = [&](const Event& e) { return e.situation[0] == situation::typhoon || holds_deepest(e); };
    auto cold_half = [](const Event& e) { return e.month <= 4 || e.month >= 11; };
    // 0 for the events that always count, 1 for the strongest of each half of the year, 2 for the rest.
    std::vector<int> order(found.size(), 2);
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (always(found[i])) {
            order[i] = 0;
            continue;
        }
        bool strongest = true;
        for (std::size_t j = 0; j < found.size(); ++j)
            if (j != i && !always(found[j]) && cold_half(found[j]) == cold_half(found[i]) &&
                (found[j].severity > found[i].severity || (found[j].severity == found[i].severity && j < i)))
                strongest = false;
        order[i] = strongest ? 1 : 2;
    }
    std::vector<std::size_t> by(found.size());
    for (std::size_t i = 0; i < by.size(); ++i)
        by[i] = i;
    std::stable_sort(by.begin(), by.end(), [&](std::size_t a, std::size_t b) {
        return order[a] != order[b] ? order[a] < order[b] : found[a].severity > found[b].severity;
    });
    const auto kept =
        static_cast<std::size_t>(std::count(order.begin(), order.end(), 0)) + static_cast<std::size_t>(most);
    std::vector<Event> chosen;
    for (std::size_t k = 0; k < by.size() && k < kept; ++k)
        chosen.push_back(std::move(found[by[k]]));
    found = std::move(chosen);
    std::sort(found.begin(), found.end(),
              [](const Event& a, const Event& b) { return a.month * 100 + a.day < b.month * 100 + b.day; });
    return found;
}

// A whole number from the event's own figures: the same event gives the same number.
inline int spread(const Event& e, int salt, int n) {
    std::uint32_t h = static_cast<std::uint32_t>(e.year * 10000 + e.month * 100 + e.day) * 2654435761u;
    h ^= static_cast<std::uint32_t>(e.area * 131 + salt) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<std::uint32_t>(std::max(1, n)));
}

// The damage of an event: the items its disasters cause, each once, growing with its severity and with the
// people of the area it strikes (`people`, millions: a city's storm hurts and floods more than an island's,
// the fields and forests grow less with the towns); items 70 and 71 as the sums of their categories' keys
// (1000 rail cancelled, 1 road closed, 100 flights cancelled, 10 ships; 1000 power cut, 4000 water cut). At
// most `room` entries.
inline std::vector<hz::DamageEntry> damage_of(const Event& e, int room, double people) {
    std::vector<hz::DamageEntry> out;
    if (e.disaster[0] == 0)
        return out;
    const double k = std::max(0.2, std::sqrt(std::max(0.0, e.severity - 0.8)));
    const double towns = std::pow(std::max(0.01, people) / 1.5, 0.8), land = std::pow(std::max(0.01, people) / 1.5, 0.3);
    auto put = [&](int item, double base, int salt) {
        if (static_cast<int>(out.size()) >= room - 2)
            return;
        for (const auto& d : out)
            if (d.item_code == item)
                return;
        const double exposure = item >= 60 ? land : towns;
        const int v = static_cast<int>(std::lround(base * k * exposure * (0.6 + spread(e, salt, 80) / 100.0)));
        if (v > 0)
            out.push_back({static_cast<std::int16_t>(item), v});
    };
    bool water = false, wind = false, snow = false, crops = false, traffic = false;
    for (auto d : e.disaster) {
        water = water || d == disaster::inundation || d == disaster::river || d == disaster::debris_flow ||
                d == disaster::surge;
        wind = wind || d == disaster::wind || d == disaster::waves;
        snow = snow || d == disaster::snow || d == disaster::avalanche || d == disaster::snow_load;
        crops = crops || d == disaster::heat || d == disaster::crops || d == disaster::cold ||
                d == disaster::frost || d == disaster::drought;
        traffic = traffic || d == disaster::traffic;
    }
    const bool severe = e.severity >= 1.8;
    if (severe && (water || snow))
        put(10, 1.5, 1);
    if (water || wind || snow || e.kind == Kind::heat)
        put(11, water ? 4 : 6, 2);
    if (water) {
        if (severe)
            put(20, 4, 3), put(21, 10, 4);
        put(23, 40, 5), put(24, 300, 6), put(31, 120, 7), put(40, 25, 8), put(43, 15, 9);
        if (e.rain >= 150)
            put(44, 3, 10);
        put(62, 8000, 11);
    }
    if (wind) {
        put(21, 30, 12), put(53, 8, 13), put(60, 400, 14), put(62, 6000, 15);
        if (severe)
            put(20, 2, 16);
    }
    if (snow) {
        put(21, 6, 17), put(42, 4, 18), put(66, 500, 19);
        if (e.snow_depth >= 100)
            put(20, 2, 20);
    }
    if (crops)
        put(60, 900, 21), put(62, 12000, 22);
    if (traffic || water || snow || wind)
        out.push_back({70, (snow || water ? 1000 : 0) + (snow || severe ? 1 : 0) + (wind || snow ? 100 : 0) +
                               (wind && e.office && e.office->inland < 0.5 ? 10 : 0)});
    if (severe && (wind || snow))
        out.push_back({71, 1000 + (water ? 4000 : 0)});
    return out;
}

inline std::string fixed1(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

inline const char* direction_name(int d) {
    static const char* kNames[] = {"静穏", "北北東", "北東", "東北東", "東", "東南東", "南東", "南南東", "南",
                                   "南南西", "南西", "西南西", "西", "西北西", "北西", "北北西", "北"};
    return kNames[std::clamp(d, 0, 16)];
}

inline const char* situation_text(std::int16_t c) {
    switch (c) {
    case situation::typhoon: return "台風";
    case situation::low: return "発達した低気圧";
    case situation::baiu_front: return "梅雨前線";
    case situation::winter_pattern: return "冬型の気圧配置";
    case situation::cold_air: return "強い寒気";
    case situation::high: return "高気圧";
    case situation::south_coast_low: return "南岸を進んだ低気圧";
    default: return "前線";
    }
}

inline const char* kind_text(Kind k) {
    switch (k) {
    case Kind::rain: return "大雨";
    case Kind::long_rain: return "長雨";
    case Kind::wet: return "多雨";
    case Kind::snow: return "大雪";
    case Kind::wind: return "強い風";
    case Kind::heat: return "高温";
    case Kind::cold: return "低温";
    default: return "少雨";
    }
}

// A line for each day of an event at its office (two with `two_lines`: the wind and the sun beneath).
inline std::vector<std::string> daily_account(const Event& e, bool two_lines) {
    std::vector<std::string> lines;
    for (const auto* d : e.days) {
        lines.push_back(std::to_string(d->month) + "月" + std::to_string(d->day) + "日　降水量" +
                        fixed1(d->precipitation) + "ミリ、最高" + fixed1(d->max_temperature) + "度、最低" +
                        fixed1(d->min_temperature) + "度");
        if (two_lines)
            lines.push_back("　　最大風速" + fixed1(d->max_wind) + "メートル（" + direction_name(d->max_wind_direction) +
                            "）、日照" + fixed1(d->sunshine) + "時間");
    }
    return lines;
}

inline std::string joined_lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += (s.empty() ? "" : "\n") + l;
    return s;
}

// The summary of an event, each sentence once and on a line of its own (none longer than 38 characters, so
// that the narrowest box holds it unwrapped): what happened, where and when, the office's figures, and the
// damage. `daily` adds a line for each day of the event (two with `two_lines`), for the long sheets.
inline std::string summary_of(const Event& e, const char* place, const std::vector<hz::DamageEntry>& damage,
                              bool daily = false, bool two_lines = false) {
    std::vector<std::string> lines;
    const std::string office = e.office ? e.office->name : "";
    auto date = [](int m, int d) { return std::to_string(m) + "月" + std::to_string(d) + "日"; };
    const bool one_day = e.month == e.end_month && e.day == e.end_day;
    lines.push_back(one_day ? date(e.month, e.day) + "、" + situation_text(e.situation[0]) + "の影響で、"
                            : date(e.month, e.day) + "から" + date(e.end_month, e.end_day) + "にかけて、");
    if (!one_day)
        lines.push_back(std::string(situation_text(e.situation[0])) + "の影響で" + place + "付近は" +
                        kind_text(e.kind) + "となった。");
    else
        lines.push_back(std::string(place) + "付近は" + kind_text(e.kind) + "となった。");
    switch (e.kind) {
    case Kind::rain:
    case Kind::long_rain:
    case Kind::wet:
        lines.push_back(office + "では期間降水量" + fixed1(e.rain) + "ミリ、");
        lines.push_back("日降水量の最大" + fixed1(e.max_day_rain) + "ミリ、１時間降水量の最大" + fixed1(e.max_1h) +
                        "ミリを観測した。");
        break;
    case Kind::snow:
        lines.push_back(office + "では日降雪の深さ" + std::to_string(std::lround(e.snowfall)) + "センチ、");
        lines.push_back("最深積雪" + std::to_string(std::lround(e.snow_depth)) + "センチを観測した。");
        break;
    case Kind::wind:
        lines.push_back(office + "では最大風速" + fixed1(e.max_wind) + "メートル（" +
                        direction_name(e.wind_direction) + "）、");
        lines.push_back("最大瞬間風速" + fixed1(e.max_gust) + "メートル、最低海面気圧" + fixed1(e.low) +
                        "ヘクトパスカルを観測した。");
        break;
    case Kind::heat: lines.push_back(office + "では日最高気温" + fixed1(e.max_t) + "度を観測した。"); break;
    case Kind::cold: lines.push_back(office + "では日最低気温" + fixed1(e.min_t) + "度を観測した。"); break;
    case Kind::dry:
        lines.push_back(office + "では期間降水量" + fixed1(e.rain) + "ミリ、最小湿度" +
                        std::to_string(std::lround(e.min_humidity)) + "％となった。");
        break;
    }
    if (daily) {
        const auto account = daily_account(e, two_lines);
        lines.insert(lines.end(), account.begin(), account.end());
    }
    if (damage.empty()) {
        lines.push_back("この" + std::string(kind_text(e.kind)) + "による被害はなかった。");
    } else {
        int hurt = 0, houses = 0, flooded = 0;
        for (const auto& d : damage) {
            if (d.item_code == 10 || d.item_code == 11)
                hurt += d.item_value;
            if (d.item_code >= 20 && d.item_code <= 22)
                houses += d.item_value;
            if (d.item_code == 23 || d.item_code == 24)
                flooded += d.item_value;
        }
        lines.push_back("この" + std::string(kind_text(e.kind)) + "により、");
        std::vector<std::string> what;
        if (hurt > 0)
            what.push_back("死傷者" + std::to_string(hurt) + "人");
        if (houses > 0)
            what.push_back("住家の損壊" + std::to_string(houses) + "棟");
        if (flooded > 0)
            what.push_back("浸水" + std::to_string(flooded) + "棟");
        if (what.empty())
            what.push_back("農作物や交通機関");
        std::string list;
        for (const auto& w : what)
            list += (list.empty() ? "" : "、") + w;
        lines.push_back(list + "などの被害があった。");
    }
    return joined_lines(lines);
}

// A temperature as the records code it: tenths, below zero 500 and the tenths below, then three digits of the
// departure (999: none given).
inline std::int32_t temperature_value(double degrees) {
    const int t = static_cast<int>(std::lround(degrees * 10));
    return (t >= 0 ? t : 500 - t) * 1000 + 999;
}

// The wind-sea scale (0 to 9) of a significant wave height in metres.
inline int wind_sea_scale(double h) {
    static constexpr double kUpper[] = {0, 0.1, 0.5, 1.25, 2.5, 4, 6, 9, 14};
    int scale = 0;
    while (scale < 9 && h > kUpper[scale])
        ++scale;
    return scale;
}

// The hour of the sea's peak in an event: the highest water (code 40), the highest deviation (41) or the
// highest waves (42 to 44); nothing at an office that is no port.
inline const SeaHour* sea_peak(int code, const Event& e) {
    const SeaHour* best = nullptr;
    auto of = [&](const SeaHour& h) { return code == 40 ? h.level : code == 41 ? h.deviation : h.significant; };
    for (const SeaHour& h : e.sea_hours)
        if (!best || of(h) > of(*best))
            best = &h;
    return best;
}

// The sea and the sight of an event from its hours at the office: the highest water and deviation, the
// wind-sea scale, the highest and the significant wave at their peak (the highest wave 1.6 times the
// significant), and the shortest sight in the event's fog, snow or heaviest hour of rain.
inline std::optional<std::int32_t> sea_value(int code, const Event& e) {
    if (code != 45) {
        const SeaHour* h = sea_peak(code, e);
        if (!h)
            return std::nullopt;
        const double significant = static_cast<double>(std::lround(10 * h->significant)) / 10; // as shown
        switch (code) {
        case 40: return static_cast<std::int32_t>(std::lround(h->level));
        case 41: return static_cast<std::int32_t>(std::lround(std::max(0.0, h->deviation)));
        case 42: return wind_sea_scale(significant);
        case 43: return static_cast<std::int32_t>(std::lround(16 * h->significant));
        default: return static_cast<std::int32_t>(std::lround(10 * significant));
        }
    }
    double hour = 0, snow = 0, humidity = 0;
    bool fog = false;
    for (const auto* d : e.days) {
        hour = std::max(hour, d->max_1h);
        snow = std::max(snow, d->snowfall);
        humidity = std::max(humidity, d->mean_humidity);
        fog = fog || d->fog;
    }
    double sight = 30000 * (1.1 - humidity / 100);
    if (hour > 0)
        sight = std::min(sight, 12000 / (1 + hour / 3));
    if (snow > 0)
        sight = std::min(sight, 4000 / (1 + snow / 5));
    if (fog)
        sight = std::min(sight, 400.0);
    return static_cast<std::int32_t>(std::lround(std::max(100.0, sight) / 100) * 100);
}

// The heaviest 24 hours of an event's rain: its sum and the day and hour (1 to 24) it ends, a window running
// over the event's hours.
struct Window {
    double sum = 0;
    const cl::Day* day = nullptr;
    int hour = 0;
};
inline Window wettest_24h(const Event& e) {
    std::vector<std::pair<const cl::Day*, int>> at;
    std::vector<double> hours;
    for (const auto* d : e.days)
        for (int h = 1; h <= 24; ++h)
            hours.push_back(d->hours[static_cast<std::size_t>(h - 1)].precipitation), at.emplace_back(d, h);
    Window best;
    double sum = 0;
    for (std::size_t k = 0; k < hours.size(); ++k) {
        sum += hours[k] - (k >= 24 ? hours[k - 24] : 0);
        if (sum > best.sum + 1e-9)
            best = {sum, at[k].first, at[k].second};
    }
    return best;
}

// The value of an element in an event, from the station's days: the extremes of the event's days, its sums
// and the longest spells inside it, the means of the event and of its month, the sea and the sight.
inline std::optional<std::int32_t> event_value(int code, const cl::Station& s, const Event& e) {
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
        for (const auto& d : e.month_days)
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
    case 22:
        return tenths(wettest_24h(e).sum);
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
                                 static_cast<double>(std::max<std::size_t>(1, e.month_days.size())));
    case 35:
        return static_cast<std::int32_t>(std::lround(least([](const cl::Day& d) { return d.min_humidity; })));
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
        if (!e.sea)
            return std::nullopt;
        // The bay's water lags the air and swings less.
        const double season =
            -std::cos(2 * 3.14159265 * ((days.front()->month - 1) * 30.4 - cl::kColdestDay - 20) / 365.25);
        return temperature_value(cl::yearly_mean(s) + 3 + 0.7 * cl::yearly_half_range(s) * season);
    }
    default:
        return std::nullopt;
    }
}

inline constexpr int kElements[] = {10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34,
                             35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 50, 51, 52, 53, 60, 61, 62, 63};

// The row of the sheets an element is shown in; the other days' snowfall (50 to 52) is the same figure as
// the 21h day's here, so that a record gives it once.
inline int row_of(int code) {
    return code >= 50 && code <= 52 ? 27 : hz::mapped_element_code(static_cast<std::int16_t>(code));
}

// The codes given, each the first of its row: a sheet shows one value a row.
inline std::vector<int> one_a_row(const std::vector<int>& codes) {
    std::vector<int> out;
    for (int c : codes)
        if (c != 0 && std::none_of(out.begin(), out.end(), [&](int o) { return row_of(o) == row_of(c); }))
            out.push_back(c);
    return out;
}

// The elements an event's record gives, one of each row: those of each weather it names first (the rain
// of a heavy rain, the wind and pressure of a storm, the sea of a storm tide), then the rest of its kind's,
// then the others; snow's only where snow lies, the sea's only at a port.
inline std::vector<int> elements_of(const Event& e) {
    std::vector<int> lead;
    for (const auto a : e.abnormal) {
        switch (a) {
        case abnormal::heavy_rain:
        case abnormal::downpour:
        case abnormal::long_rain:
        case abnormal::wet_spell: lead.insert(lead.end(), {20, 21, 23}); break;
        case abnormal::heavy_snow:
        case abnormal::very_heavy_snow: lead.insert(lead.end(), {27, 28}); break;
        case abnormal::blizzard:
        case abnormal::storm:
        case abnormal::strong_wind: lead.insert(lead.end(), {11, 12}); break;
        case abnormal::typhoon: lead.insert(lead.end(), {10, 11, 20}); break;
        case abnormal::heat: lead.push_back(31); break;
        case abnormal::cold:
        case abnormal::frost: lead.push_back(32); break;
        case abnormal::high_tide: lead.insert(lead.end(), {41, 40}); break;
        case abnormal::high_waves: lead.insert(lead.end(), {43, 44}); break;
        case abnormal::little_rain: lead.push_back(26); break;
        case abnormal::dry_air: lead.push_back(35); break;
        default: break;
        }
    }
    switch (e.kind) {
    case Kind::rain:
    case Kind::long_rain:
    case Kind::wet: lead.insert(lead.end(), {20, 21, 22, 23, 24, 25, 29, 10, 11, 12}); break;
    case Kind::snow: lead.insert(lead.end(), {27, 28, 32, 30, 11, 12, 45}); break;
    case Kind::wind: lead.insert(lead.end(), {11, 12, 10, 41, 40, 43, 44, 42, 20}); break;
    case Kind::heat: lead.insert(lead.end(), {31, 30, 33, 34, 35, 37, 38, 46}); break;
    case Kind::cold: lead.insert(lead.end(), {32, 30, 33, 34, 31, 46}); break;
    case Kind::dry: lead.insert(lead.end(), {26, 35, 36, 37, 38, 20, 29, 31}); break;
    }
    std::vector<int> given;
    auto add = [&](int c) {
        const bool snowy = row_of(c) == 27 || c == 28;
        const bool sea = (c >= 40 && c <= 44) || c == 46;
        if (!(snowy && !snow_lies(e)) && !(sea && !e.sea))
            given.push_back(c);
    };
    for (int c : lead)
        add(c);
    for (int c : kElements)
        add(c);
    return one_a_row(given);
}

inline void put_codes(hz::EventRecord& r, const Event& e) {
    for (int i = 0; i < 4; ++i)
        r.header.w[static_cast<std::size_t>(9 + i)] = e.abnormal[static_cast<std::size_t>(i)];
    for (int i = 0; i < 5; ++i)
        r.header.w[static_cast<std::size_t>(13 + i)] = e.disaster[static_cast<std::size_t>(i)];
    for (int i = 0; i < 3; ++i)
        r.header.w[static_cast<std::size_t>(22 + i)] = e.situation[static_cast<std::size_t>(i)];
    r.header.w[18] = e.scale;
}

// When a value of an event was observed: the day and hour (1 to 24) of an extreme, from the office's days;
// nothing for a value of the whole event (a sum, a spell, a mean).
inline std::optional<std::pair<const cl::Day*, int>> extreme_of(int code, const Event& e) {
    if (e.days.empty())
        return std::nullopt;
    auto top = [&](auto f, auto hour) {
        const cl::Day* best = e.days.front();
        for (const auto* d : e.days)
            if (f(*d) > f(*best))
                best = d;
        return std::optional<std::pair<const cl::Day*, int>>({best, std::clamp(hour(*best), 0, 24)});
    };
    auto none = [](const cl::Day&) { return 0; };
    switch (code) {
    case 10: return top([](const cl::Day& d) { return -d.min_sea_pressure; }, [](const cl::Day& d) { return d.min_sea_hour; });
    case 11:
    case 13: return top([](const cl::Day& d) { return d.max_wind; }, [](const cl::Day& d) { return d.max_wind_hour; });
    // The greatest gust on its own day, in the hour of its own minute (value_words gives the minute).
    case 12:
        return top([](const cl::Day& d) { return d.max_gust; },
                   [](const cl::Day& d) { return (d.max_gust_minute + 59) / 60; });
    case 21: return top([](const cl::Day& d) { return d.precipitation; }, none);
    case 22: {
        const Window w = wettest_24h(e);
        if (!w.day)
            return std::nullopt;
        return std::optional<std::pair<const cl::Day*, int>>({w.day, w.hour});
    }
    case 23:
    case 24:
    case 53: return top([](const cl::Day& d) { return d.max_1h; }, [](const cl::Day& d) { return d.max_1h_hour; });
    case 27:
    case 50:
    case 51:
    case 52: return top([](const cl::Day& d) { return d.snowfall; }, none);
    case 28: return top([](const cl::Day& d) { return d.snow_depth; }, none);
    // The day of the coldest daily mean in winter, of the warmest otherwise, as event_value takes it.
    case 30: {
        const bool winter = e.days.front()->month <= 3 || e.days.front()->month >= 11;
        return winter ? top([](const cl::Day& d) { return -d.mean_temperature; }, none)
                      : top([](const cl::Day& d) { return d.mean_temperature; }, none);
    }
    case 31:
    case 60:
        return top([](const cl::Day& d) { return d.max_temperature; },
                   [](const cl::Day& d) { return d.max_temperature_hour; });
    case 32:
    case 61:
        return top([](const cl::Day& d) { return -d.min_temperature; },
                   [](const cl::Day& d) { return d.min_temperature_hour; });
    case 35:
        return top([](const cl::Day& d) { return -d.min_humidity; }, [](const cl::Day& d) { return d.min_humidity_hour; });
    case 40:
    case 41:
    case 42:
    case 43:
    case 44:
        if (const SeaHour* h = sea_peak(code, e))
            return std::optional<std::pair<const cl::Day*, int>>({h->day, h->hour});
        return std::nullopt;
    default: return std::nullopt;
    }
}

// The four time words of a value: start day and time, end day and time (month x 100 + day, hour x 100); an
// extreme at its day and hour, any other value over the event: from the start of its first hour of rain to
// the end of its last (a dry event's from the start of its first day to the end of its last).
inline std::array<std::int16_t, 4> value_words(int code, const Event& e) {
    if (const auto at = extreme_of(code, e)) {
        const auto md = static_cast<std::int16_t>(at->first->month * 100 + at->first->day);
        // A gust is a moment: its hour and minute, not the hour of the strongest 10 minutes.
        const int minute = at->first->max_gust_minute;
        const auto hm = static_cast<std::int16_t>(code == 12 ? minute / 60 * 100 + minute % 60 : at->second * 100);
        return {md, hm, md, hm};
    }
    if (e.days.empty())
        return {static_cast<std::int16_t>(e.month * 100 + e.day), 0,
                static_cast<std::int16_t>(e.end_month * 100 + e.end_day), 0};
    const cl::Day *first = nullptr, *last = nullptr;
    int from = 0, to = 24;
    for (const auto* d : e.days)
        for (int h = 1; h <= 24; ++h)
            if (d->hours[static_cast<std::size_t>(h - 1)].precipitation > 0) {
                if (!first)
                    first = d, from = h - 1;
                last = d, to = h;
            }
    if (!first)
        first = e.days.front(), last = e.days.back();
    return {static_cast<std::int16_t>(first->month * 100 + first->day), static_cast<std::int16_t>(from * 100),
            static_cast<std::int16_t>(last->month * 100 + last->day), static_cast<std::int16_t>(to * 100)};
}

// The elements a summary quotes of its kind: the office's own, never given at another site.
inline bool quoted(int code, Kind k) {
    auto in = [&](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), code) != l.end(); };
    switch (k) {
    case Kind::rain:
    case Kind::long_rain:
    case Kind::wet: return in({20, 21, 22, 23});
    case Kind::snow: return in({27, 28, 50, 51, 52});
    case Kind::wind: return in({10, 11, 12, 13});
    case Kind::heat: return in({31, 60});
    case Kind::cold: return in({32, 61});
    case Kind::dry: return in({20, 35});
    }
    return false;
}

// What the area's sites observe: they are river gauges and towns' rain gauges, which measure the rain (its
// sums, its heaviest hours and its spells) and nothing of the air, the wind or the sea.
inline bool rain_gauge_element(int code) {
    return (code >= 20 && code <= 26) || code == 29 || code == 53;
}

// Whether an element is only ever given at the office: the summary's figures of its kind, and all but the
// rain, which only the office observes (the sea at its harbour's gauges).
inline bool office_only(int code, Kind k) {
    return quoted(code, k) || !rain_gauge_element(code);
}

// A site of an area outside the network, named in the value entries.
struct Site {
    const char* name;
    const char* long_name; // by its full name (32 bytes), in long records
    std::int16_t no;
};

// The value entries of an event: `count` elements of its days, each timed within the event; every third at
// the area's own site, the others at the office.
inline void put_values(hz::EventRecord& r, const Event& e, const Site& site, int count) {
    const auto codes = elements_of(e);
    for (int k = 1; k <= count && k <= static_cast<int>(codes.size()); ++k) {
        const int code = codes[static_cast<std::size_t>(k - 1)];
        auto& v = r.values[static_cast<std::size_t>(k)];
        v.element_code = static_cast<std::int16_t>(code);
        v.stored_value = event_value(code, *e.office, e).value_or(0);
        const bool at_site = k % 3 == 0 && !office_only(code, e.kind);
        const auto w = value_words(code, e);
        v.words = {w[0], w[1], w[2], w[3], at_site ? site.no : static_cast<std::int16_t>(e.office->number - 65536)};
        v.site_name = !at_site ? "" : r.is_long() && k % 6 == 0 ? site.long_name : site.name;
    }
}

inline void put_damage(hz::EventRecord& r, const std::vector<hz::DamageEntry>& damage) {
    std::size_t k = 0;
    for (const auto& d : damage)
        if (k < static_cast<std::size_t>(r.damage_count()))
            r.damage[++k] = d;
}

} // namespace demodisc::hazard_climate
