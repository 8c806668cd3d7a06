// Surface normals (normal_surface) for some fifty stations spread over the country: the station index and
// each station's monthly and annual, 3-month, seasonal-phenomena, 10-day, pentad and daily files. The values follow each station's
// latitude and height (the positions of the station map), so that the all-station tables read like a real
// country and their prints reach a second sheet; warm stations have no snow, a few cells are missing, and
// each station watches up to three mountains for their first snow cap. The settings that point normview at
// the disc are written by the launchers' part.
#include "platform/text/cp932.h"
#include "shared/map/station_map_layout.h"
#include "shared/normals/fixtures.h"
#include "tools/demodisc/classes.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"
#include "tools/demodisc/rain_climate.h"
#include "tools/demodisc/snow_climate.h"
#include "tools/demodisc/year_curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace fx = shared::fixtures;

struct Station {
    int index;           // number - 47000
    const char* reading; // of the map's name
    int height;          // metres
};

// Sapporo, Tokyo and Naha stay, so that older bookmarks of the demo still find them.
constexpr Station kStations[] = {
    {401, "わっかない", 3},     {407, "あさひかわ", 120},   {409, "あばしり", 38},     {412, "さっぽろ", 17},
    {417, "おびひろ", 38},      {418, "くしろ", 5},         {430, "はこだて", 35},     {575, "あおもり", 3},
    {582, "あきた", 6},         {584, "もりおか", 155},     {588, "やまがた", 153},    {590, "せんだい", 39},
    {595, "ふくしま", 67},      {604, "にいがた", 4},       {605, "かなざわ", 6},      {607, "とやま", 9},
    {610, "ながの", 418},       {615, "うつのみや", 119},   {618, "まつもと", 610},    {622, "かるいざわ", 999},
    {624, "まえばし", 112},     {629, "みと", 29},          {632, "ぎふ", 13},         {636, "なごや", 51},
    {638, "こうふ", 273},       {639, "ふじさん", 3775},    {656, "しずおか", 14},     {662, "とうきょう", 25},
    {670, "よこはま", 39},      {682, "ちば", 4},           {690, "にっこう", 1292},   {741, "まつえ", 17},
    {746, "とっとり", 7},       {759, "きょうと", 41},      {765, "ひろしま", 4},      {768, "おかやま", 3},
    {772, "おおさか", 23},      {784, "やまぐち", 17},      {807, "ふくおか", 3},      {817, "ながさき", 27},
    {819, "くまもと", 38},      {821, "あそさん", 1142},    {827, "かごしま", 4},      {830, "みやざき", 9},
    {887, "まつやま", 32},      {891, "たかまつ", 9},       {893, "こうち", 1},        {894, "つるぎさん", 1945},
    {895, "とくしま", 2},       {918, "いしがきじま", 6},   {936, "なは", 28},         {971, "ちちじま", 3},
};

// The mountains whose first snow cap the stations watch: their summits' places and heights.
struct Mountain {
    const char* name;
    const char* katakana;
    double latitude, longitude, summit;
};
constexpr Mountain kMountains[] = {
    {"富士山", "ﾌｼﾞｻﾝ", 35.36, 138.73, 3776},     {"岩木山", "ｲﾜｷｻﾝ", 40.66, 140.30, 1625},
    {"手稲山", "ﾃｲﾈﾔﾏ", 43.08, 141.20, 1023},     {"大雪山", "ﾀﾞｲｾﾂｻﾞﾝ", 43.66, 142.85, 2291},
    {"鳥海山", "ﾁｮｳｶｲｻﾝ", 39.10, 140.05, 2236},   {"蔵王山", "ｻﾞｵｳｻﾞﾝ", 38.14, 140.44, 1841},
    {"浅間山", "ｱｻﾏﾔﾏ", 36.41, 138.52, 2568},     {"白山", "ﾊｸｻﾝ", 36.15, 136.77, 2702},
    {"立山", "ﾀﾃﾔﾏ", 36.57, 137.62, 3015},        {"大山", "ﾀﾞｲｾﾝ", 35.37, 133.55, 1729},
    {"石鎚山", "ｲｼﾂﾞﾁｻﾝ", 33.77, 133.12, 1982},   {"阿蘇山", "ｱｿｻﾝ", 32.88, 131.10, 1592},
    {"久住山", "ｸｼﾞｭｳｻﾝ", 33.08, 131.24, 1787},   {"八ヶ岳", "ﾔﾂｶﾞﾀｹ", 35.97, 138.37, 2899},
    {"男体山", "ﾅﾝﾀｲｻﾝ", 36.77, 139.49, 2486},    {"岩手山", "ｲﾜﾃｻﾝ", 39.85, 141.00, 2038},
    {"伊吹山", "ｲﾌﾞｷﾔﾏ", 35.42, 136.41, 1377},    {"脊振山", "ｾﾌﾘｻﾝ", 33.43, 130.37, 1055}};

// The mountains a station watches: up to three of the nearest within 120 km that rise 800 m or more above it.
std::vector<const Mountain*> watched(double latitude, double longitude, double height) {
    std::vector<std::pair<double, const Mountain*>> near;
    for (const Mountain& m : kMountains) {
        const double dy = (m.latitude - latitude) * 111.0,
                     dx = (m.longitude - longitude) * 111.0 * std::cos(latitude * 3.14159265358979 / 180);
        const double km = std::hypot(dx, dy);
        if (km <= 120 && m.summit - height >= 800)
            near.push_back({km, &m});
    }
    std::sort(near.begin(), near.end());
    std::vector<const Mountain*> out;
    for (std::size_t k = 0; k < near.size() && k < 3; ++k)
        out.push_back(near[k].second);
    return out;
}

constexpr int kNormalsFirst = 1971, kNormalsLast = 2000;
constexpr int kMonthLengths[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// What the normals of the phenomena are from the climate's days of the normals' years: each month's mean days
// of fog, thunder, no sunshine (below 0.1 hour), snowfall, a maximum wind of 10, 15, 20 and 30 m/s or more, a
// mean cloud below 1.5 and of 8.5 or more, and of precipitation of 0.0, 0.5, 1, 10, 30, 50, 70 and 100 mm or
// more; the mean first and last days of snow, frost and ice (days after
// 30 September) and the years that had them; the mean first snow cap of each watched mountain (days after 31
// August) over the years it was seen.
struct Phenomena {
    std::array<std::array<double, 13>, 30> days{}; // by kind, then month (1..12)
    std::array<double, 6> dates{};                  // first snow, last snow, first frost, last frost, ...
    std::array<int, 3> seasons_seen{};
    std::vector<double> caps;
    std::vector<int> caps_seen; // the years each cap was seen
    // The means of the days by element and month (1..12): the mean highest, lowest and mean temperature,
    // humidity, cloud and radiation, and the sunshine of a day; and the hours of each wind direction (1..16)
    // by month.
    std::array<std::array<double, 13>, 8> means{};
    std::array<std::array<double, 17>, 13> directions{};
    // Each year's months (1..12) and 10-day periods (0..35) of the elements with a class division.
    struct Year {
        std::array<std::array<double, 13>, 5> months{};
        std::array<std::array<double, 36>, 5> tens{};
    };
    std::vector<Year> years;
    // The mean over the years of each day's (month 1..12, day 1..31) snowfall and snow depth.
    std::array<std::array<double, 32>, 13> day_fall{}, day_depth{};
};
// The elements with a class division, in the order of Phenomena::Year: the mean temperature, the sunshine,
// the precipitation and the snowfall (totals) and the deepest snow (a period's greatest day).
enum Classed { temperature_classes, sunshine_classes, rain_classes, snowfall_classes, depth_classes };
enum Kind {
    fog, thunder, no_sun, snowing, wind10, wind15, wind20, wind30, clear, overcast,
    rain_0, rain_05, rain_1, rain_10, rain_30, rain_50, rain_70, rain_100,
    max_below_0, max_25, max_30, max_35, min_below_0, min_25,
    cover_0, cover_5, cover_10, cover_20, cover_50, cover_100
};
enum Mean {
    high_mean,
    low_mean,
    humidity_mean,
    cloud_mean,
    radiation_mean,
    sunshine_mean,
    rain_mean,
    temperature_mean
};

Phenomena phenomena_of(const demodisc::climate::Station& s, const std::vector<const Mountain*>& mountains) {
    namespace snow = demodisc::snow;
    Phenomena out;
    out.caps.assign(mountains.size(), 0);
    out.caps_seen.assign(mountains.size(), 0);
    constexpr double w = 1.0 / (kNormalsLast - kNormalsFirst + 1);
    demodisc::climate::Year before = demodisc::climate::year_made(s, kNormalsFirst - 1);
    for (int y = kNormalsFirst; y <= kNormalsLast; ++y) {
        demodisc::climate::Year year = demodisc::climate::year_made(s, y);
        Phenomena::Year& own = out.years.emplace_back();
        for (const auto& d : year.days) {
            {
                const auto m = static_cast<std::size_t>(d.month);
                const auto t = (m - 1) * 3 + static_cast<std::size_t>(std::min(2, (d.day - 1) / 10));
                const double n = demodisc::climate::days_in(y, d.month),
                             in_ten = t % 3 < 2 ? 10 : n - 20;
                const double v[5] = {d.mean_temperature, d.sunshine, d.precipitation, d.snowfall, d.snow_depth};
                for (std::size_t e = 0; e < 5; ++e) {
                    double& month = own.months[e][m];
                    double& ten = own.tens[e][t];
                    if (e == temperature_classes)
                        month += v[e] / n, ten += v[e] / in_ten;
                    else if (e == depth_classes)
                        month = std::max(month, v[e]), ten = std::max(ten, v[e]);
                    else
                        month += v[e], ten += v[e];
                }
            }
            {
                // (29 February, a day of few years, lies between its neighbours: set after the years.)
                const auto mo = static_cast<std::size_t>(d.month), da = static_cast<std::size_t>(d.day);
                out.day_fall[mo][da] += w * d.snowfall;
                out.day_depth[mo][da] += w * d.snow_depth;
            }
            auto& m = out.days;
            const auto k = static_cast<std::size_t>(d.month);
            m[fog][k] += w * d.fog;
            m[thunder][k] += w * d.thunder;
            m[no_sun][k] += w * (d.sunshine < 0.1);
            m[snowing][k] += w * d.snowing();
            m[wind10][k] += w * (d.max_wind >= 10);
            m[wind15][k] += w * (d.max_wind >= 15);
            m[wind20][k] += w * (d.max_wind >= 20);
            m[wind30][k] += w * (d.max_wind >= 30);
            m[clear][k] += w * (d.cloud < 1.5);
            m[overcast][k] += w * (d.cloud >= 8.5);
            // The climate keeps no trace of rain: a day of any precipitation has 0.5 mm or more.
            m[rain_0][k] += w * (d.precipitation > 0);
            m[rain_05][k] += w * (d.precipitation >= 0.5);
            m[rain_1][k] += w * (d.precipitation >= 1);
            m[rain_10][k] += w * (d.precipitation >= 10);
            m[rain_30][k] += w * (d.precipitation >= 30);
            m[rain_50][k] += w * (d.precipitation >= 50);
            m[rain_70][k] += w * (d.precipitation >= 70);
            m[rain_100][k] += w * (d.precipitation >= 100);
            m[max_below_0][k] += w * (d.max_temperature < 0);
            m[max_25][k] += w * (d.max_temperature >= 25);
            m[max_30][k] += w * (d.max_temperature >= 30);
            m[max_35][k] += w * (d.max_temperature >= 35);
            m[min_below_0][k] += w * (d.min_temperature < 0);
            m[min_25][k] += w * (d.min_temperature >= 25);
            m[cover_0][k] += w * (d.snow_depth > 0);
            m[cover_5][k] += w * (d.snow_depth >= 5);
            m[cover_10][k] += w * (d.snow_depth >= 10);
            m[cover_20][k] += w * (d.snow_depth >= 20);
            m[cover_50][k] += w * (d.snow_depth >= 50);
            m[cover_100][k] += w * (d.snow_depth >= 100);
            const double per_day = w / demodisc::climate::days_in(y, d.month);
            auto& e = out.means;
            e[temperature_mean][k] += per_day * d.mean_temperature;
            e[high_mean][k] += per_day * d.max_temperature;
            e[low_mean][k] += per_day * d.min_temperature;
            e[humidity_mean][k] += per_day * d.mean_humidity;
            e[cloud_mean][k] += per_day * d.cloud;
            e[radiation_mean][k] += per_day * d.radiation;
            e[sunshine_mean][k] += per_day * d.sunshine;
            e[rain_mean][k] += per_day * d.precipitation;
            for (const auto& h : d.hours)
                out.directions[k][static_cast<std::size_t>(h.direction)] += 1;
        }
        const auto season = snow::first_last(before, year);
        for (std::size_t e = 0; e < 3; ++e) {
            // snow first in the file's order, then frost and ice
            const std::size_t k = e == 0 ? 1 : e == 1 ? 0 : 2;
            if (!season[k].seen())
                continue;
            ++out.seasons_seen[e];
            out.dates[2 * e] += season[k].first_offset;
            out.dates[2 * e + 1] += season[k].last_offset;
        }
        for (std::size_t k = 0; k < mountains.size(); ++k)
            if (const snow::Cap cap = snow::first_cap(s, mountains[k]->summit, before, year); cap.seen())
                out.caps[k] += cap.offset, ++out.caps_seen[k];
        before = std::move(year);
    }
    // A day's mean of thirty years' falls still varies from day to day: the week about it, a curve through
    // the year (the depth, which changes slowly, the three days about it).
    for (auto* days : {&out.day_fall, &out.day_depth}) {
        (*days)[2][29] = ((*days)[2][28] + (*days)[3][1]) / 2;
        std::vector<double> year;
        for (std::size_t m = 1; m <= 12; ++m)
            for (std::size_t d = 1; d <= static_cast<std::size_t>(kMonthLengths[m]); ++d)
                year.push_back((*days)[m][d]);
        const int half = days == &out.day_fall ? 3 : 1;
        const auto n = static_cast<long>(year.size());
        std::size_t i = 0;
        for (std::size_t m = 1; m <= 12; ++m)
            for (std::size_t d = 1; d <= static_cast<std::size_t>(kMonthLengths[m]); ++d, ++i) {
                double sum = 0;
                for (long k = -half; k <= half; ++k)
                    sum += year[static_cast<std::size_t>((static_cast<long>(i) + k + n) % n)];
                (*days)[m][d] = sum / (2 * half + 1);
            }
    }
    for (std::size_t k = 0; k < mountains.size(); ++k)
        out.caps[k] = out.caps_seen[k] > 0 ? out.caps[k] / out.caps_seen[k] : 0;
    for (std::size_t e = 0; e < 3; ++e)
        for (std::size_t k = 2 * e; k <= 2 * e + 1; ++k)
            out.dates[k] = out.seasons_seen[e] > 0 ? out.dates[k] / out.seasons_seen[e] : 0;
    return out;
}

// The month and day (month * 100 + day) of a mean day counted from the first of `first_month`.
int date_after(double offset, int first_month) {
    static constexpr int kLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int left = static_cast<int>(std::lround(offset)), m = first_month;
    left = std::max(left, 1);
    while (left > kLengths[m]) {
        left -= kLengths[m];
        m = m % 12 + 1;
    }
    return m * 100 + left;
}

constexpr double kPi = 3.14159265358979;

// What a station's normals follow.
struct Climate {
    std::string number;
    double mean, amplitude; // yearly mean temperature and half its range, degrees
    double rain;            // yearly precipitation, mm
    demodisc::rain::Regime regime; // how it falls through the year
    double humidity;        // %
    double snow;            // deepest snow of midwinter, cm (0: none)
    int wind;               // prevailing direction 1..16
    double height;          // metres
    int index;
    const demodisc::climate::Station* station = nullptr; // the disc's climate's, where it has the station
};

// The disc's one climate's figures where it has the station; the older curve by latitude where not.
Climate climate_of(const Station& s, const shared::map::StationLabel& label) {
    Climate c;
    c.index = s.index;
    c.number = std::to_string(47000 + s.index);
    c.mean = 45.2 - 0.84 * label.latitude - 0.0065 * s.height;
    c.amplitude = std::max(3.0, 4.5 + 0.5 * (label.latitude - 26));
    c.rain = 1900 - 25 * (label.latitude - 30) + (s.index % 7) * 70;
    c.regime = demodisc::rain::surface_regime(s.index, label.latitude);
    c.humidity = 64 + s.index % 11;
    if (const auto* st = demodisc::climate::station(s.index)) {
        c.station = st;
        c.mean = demodisc::climate::yearly_mean(*st);
        c.amplitude = demodisc::climate::yearly_half_range(*st);
        c.rain = st->year_mm;
        c.regime = st->regime;
        c.humidity = st->humidity;
    }
    c.snow = c.mean < 13 ? std::round((13 - c.mean) * 14) : 0;
    c.wind = s.index % 16 + 1;
    c.height = s.height;
    return c;
}

// The month of the curve's coldest day, on the scale of month_curve (January 1 at 0.5).
constexpr double kColdest = 0.5 + demodisc::climate::kColdestDay * 12 / 365.25;

using demodisc::year_curve::day_of;
// The sea-level pressure of a day at month t (January 1 at 0.5): the climate's station's own normal of the
// day where the disc's climate has the station, else the winter's high and the summer's low.
double sea_level(const Climate& c, double t) {
    if (c.station)
        return demodisc::climate::sea_level_normal(*c.station, day_of(t));
    return 1011.5 + 4.5 * std::cos(2 * kPi * (t - kColdest) / 12);
}
// The mean temperature of a day at month t: the curve the climate's days are drawn about where the disc's
// climate has the station (its months the anchors' normals), else the yearly curve.
double temperature_of(const Climate& c, double t) {
    if (c.station && c.station->anchored())
        return demodisc::climate::temperature_normal(*c.station, day_of(t));
    return c.mean - c.amplitude * std::cos(2 * kPi * (t - kColdest) / 12);
}
// The station's pressure below a sea-level pressure, by its height at the month's temperature.
double station_level(const Climate& c, double sea, double temp) {
    return sea * std::exp(-9.80665 * c.height / (287.05 * (temp + 273.15 + 0.0065 * c.height / 2)));
}
// The mean wind: the winter monsoon's stronger, the summer's weaker.
double wind_speed(const Climate& c, double t) {
    return 2.5 + c.index % 6 * 0.4 + 0.6 * std::cos(2 * kPi * (t - kColdest) / 12);
}

std::vector<int> scaled(const std::vector<double>& v, bool whole) {
    std::vector<int> out;
    for (double x : v)
        out.push_back(static_cast<int>(std::lround(whole ? x : x * 10)));
    return out;
}

// 12 months, then the year (mean or total).
std::vector<double> with_year(std::vector<double> months, bool total) {
    double sum = 0;
    for (double x : months)
        sum += x;
    months.push_back(total ? sum : sum / 12);
    return months;
}

// The 3-month value ending in month e (1..12): the mean (or total) of e-2, e-1 and e.
std::vector<double> three_months(const std::vector<double>& months, bool total) {
    std::vector<double> out;
    for (int e = 1; e <= 12; ++e) {
        double s = 0;
        for (int k = 0; k < 3; ++k)
            s += months[static_cast<std::size_t>((e - 1 - k + 12) % 12)];
        out.push_back(total ? s : s / 3);
    }
    return out;
}

// Each cell's values over the normals' years of an element with a class division: the months and the year
// (which comes from its months as `of` says), the 3-month periods ending in each month (each from its three
// months as `of` says; those over the new year take December of the year before), or the 10-day periods.
enum class Cells { months_and_year, three_months, ten_days };
enum class Of { mean, sum, max };
std::vector<std::vector<double>> of_years(const Phenomena& ph, Classed e, Cells cells, Of of) {
    auto joined = [of](const std::vector<double>& xs) {
        double sum = 0, top = 0;
        for (double x : xs)
            sum += x, top = std::max(top, x);
        return of == Of::sum ? sum : of == Of::max ? top : sum / static_cast<double>(xs.size());
    };
    const auto k = static_cast<std::size_t>(e);
    std::vector<std::vector<double>> out(cells == Cells::ten_days ? 36 : cells == Cells::three_months ? 12 : 13);
    for (std::size_t y = 0; y < ph.years.size(); ++y) {
        const auto& months = ph.years[y].months[k];
        if (cells == Cells::ten_days) {
            for (std::size_t t = 0; t < 36; ++t)
                out[t].push_back(ph.years[y].tens[k][t]);
            continue;
        }
        if (cells == Cells::months_and_year) {
            for (std::size_t m = 1; m <= 12; ++m)
                out[m - 1].push_back(months[m]);
            out[12].push_back(joined(std::vector<double>(months.begin() + 1, months.end())));
            continue;
        }
        for (std::size_t end = 1; end <= 12; ++end) {
            // The first year has no December before it: a total or a mean over the new year leaves it out,
            // but its deepest snow is at least its own months', so that the period's normal, over the same
            // years as its months', is at least each of theirs.
            if (end < 3 && y == 0 && of != Of::max)
                continue;
            std::vector<double> three;
            for (std::size_t i = 0; i < 3; ++i)
                if (end > i || y > 0)
                    three.push_back(end > i ? months[end - i] : ph.years[y - 1].months[k][end - i + 12]);
            out[end - 1].push_back(joined(three));
        }
    }
    return out;
}

// Each cell's mean over its years.
std::vector<double> means_of(const std::vector<std::vector<double>>& years) {
    std::vector<double> out;
    for (const auto& cell : years) {
        double sum = 0;
        for (double v : cell)
            sum += v;
        out.push_back(cell.empty() ? 0 : sum / static_cast<double>(cell.size()));
    }
    return out;
}

struct Lines {
    const char* kind;
    const Climate& c;
    std::vector<fx::NormalsLineFields> lines;

    void add(int element, const std::vector<double>& values, bool whole = false) {
        lines.push_back(fx::normals_values(kind, c.number, element, scaled(values, whole)));
    }
    void not_applicable(int element, int cells) {
        auto f = fx::normals_values(kind, c.number, element, {});
        for (int m = 0; m < cells; ++m)
            f.cells.push_back(fx::not_applicable());
        lines.push_back(f);
    }
    // A value line and its four class boundaries (XX22 lowest .. XX25 highest), each cell's from the spread
    // of its years' values about the normal; none where they cannot divide about it. `years`: each cell's.
    void with_classes(int element, const std::vector<double>& values, const std::vector<std::vector<double>>& years,
                      bool whole) {
        add(element, values, whole);
        classes(element, values, years, whole);
    }
    void classes(int element, const std::vector<double>& values, const std::vector<std::vector<double>>& years,
                 bool whole) {
        lines.insert(lines.end(), 4, fx::normals_values(kind, c.number, 0, scaled(values, whole)));
        for (std::size_t k = 0; k < values.size(); ++k) {
            const auto b = demodisc::classes::about(
                values[k], years[k],
                element == 500 ? demodisc::classes::Spread::step : demodisc::classes::Spread::share, whole ? 1 : 0.1);
            for (std::size_t j = 0; j < 4; ++j) {
                auto& cell = lines[lines.size() - 4 + j].cells[k];
                cell = b ? fx::present(scaled({(*b)[j]}, whole)[0]) : fx::not_applicable();
            }
        }
        for (int j = 0; j < 4; ++j) {
            auto& boundary = lines[lines.size() - 4 + static_cast<std::size_t>(j)];
            boundary.element = element / 100 * 100 + 22 + j;
            boundary.years = 0;
        }
    }
    // The lines of a kind stand in ascending element code.
    std::string text() {
        std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.element < b.element; });
        std::string out;
        for (const auto& l : lines)
            out += fx::normals_line(l) + "\r\n";
        return out;
    }
};

using demodisc::year_curve::kMonthDays;
using demodisc::year_curve::Smooth;

// The yearly curves of the monthly files, followed through the days: a month's normal is the curve at
// mid-month, a day's the curve at that day (amounts a month's share of the day), so that 10-day, pentad and
// daily normals agree with the monthly ones.
struct Daily {
    bool sum = false;   // amounts add up over a period; the others average
    bool peak = false;  // the deepest snow: a period's greatest day
    bool whole = false; // whole units (snow) rather than tenths
    std::array<std::array<double, 32>, 13> day{};
};

// The mean over the normals' years of each month's (1..12) snowfall or deepest snow.
std::array<double, 13> snow_months(const Phenomena& ph, Classed e) {
    std::array<double, 13> out{};
    for (const auto& y : ph.years)
        for (std::size_t m = 1; m <= 12; ++m)
            out[m] += y.months[static_cast<std::size_t>(e)][m] / static_cast<double>(ph.years.size());
    return out;
}

Daily daily_of(const Climate& c, const Phenomena& ph, int code) {
    auto of = [&](Mean e) { return Smooth(ph.means[static_cast<std::size_t>(e)]); };
    // The snow's days the means of its years' days where the disc's climate has the station (a season of snow
    // starts and ends with its days), the older curve where not.
    const bool own_snow = c.station && !ph.years.empty();
    const Smooth high = of(high_mean), low = of(low_mean), days_mean = of(temperature_mean),
                 humid = of(humidity_mean), cloud = of(cloud_mean), sun = of(sunshine_mean),
                 radiation = of(radiation_mean), rain = of(rain_mean);
    Daily out;
    out.sum = code == 4000 || code == 3500 || code == 6000;
    out.peak = code == 6200;
    out.whole = code == 2000 || code == 6000 || code == 6200;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kMonthDays[m]; ++d) {
            const double t = demodisc::year_curve::month_at(m, d);
            const double temp = temperature_of(c, t);
            const double cold = std::max(0.0, -temp + 2);
            const double days = kMonthDays[m];
            double v = 0;
            switch (code) {
            case 100:
                v = sea_level(c, t);
                break;
            case 500: v = temp; break;
            // The highest and lowest stand as far above and below the normal's mean as the days' do above and
            // below their own, so that a month's three temperatures are of one level (the days' means of
            // thirty Januaries and Februaries lie a few tenths either side of the normal).
            case 600:
                v = temp + high(t) - days_mean(t);
                break;
            case 700:
                v = temp + low(t) - days_mean(t);
                break;
            case 2000: v = humid(t); break;
            case 2600:
                v = wind_speed(c, t);
                break;
            case 3000: v = cloud(t); break;
            case 3500: v = std::max(0.0, sun(t)); break;
            case 3800: v = radiation(t); break;
            case 4000:
                v = std::max(0.0, rain(t));
                break;
            case 6000:
                v = c.snow <= 0 ? 0 : own_snow ? ph.day_fall[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] : cold * 40 / days;
                break;
            case 6200:
                v = c.snow <= 0 ? 0 : own_snow ? ph.day_depth[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] : std::min(c.snow, cold * 25);
                break;
            default: break;
            }
            out.day[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)] = v;
        }
    return out;
}

// The normal of days first..last of a month.
double period_of(const Daily& s, int m, int first, int last) {
    double acc = 0;
    for (int d = first; d <= last; ++d) {
        double v = s.day[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
        acc = s.peak ? std::max(acc, v) : acc + v;
    }
    return s.sum || s.peak ? acc : acc / (last - first + 1);
}

int stored(const Daily& s, double v) {
    return static_cast<int>(std::lround(s.whole ? v : v * 10));
}

// The station's 10-day, pentad and daily files.
void write_sub_monthly(const demodisc::Disc& disc, const Climate& c, const Phenomena& ph) {
    const bool snowy = c.snow > 0;
    auto snow_code = [](int code) { return code == 6000 || code == 6200; };
    auto line_of = [&](const char* kind, int code, const std::vector<int>& values) {
        auto f = fx::normals_values(kind, c.number, code, values);
        if (snow_code(code / 100 * 100) && !snowy)
            for (auto& cell : f.cells)
                cell = fx::not_applicable();
        return f;
    };
    // 10-day: the twelve elements, and the class boundaries of five.
    Lines ten{"12", c, {}};
    for (int code : {100, 500, 600, 700, 2000, 2600, 3000, 3500, 3800, 4000, 6000, 6200}) {
        if (code == 3800 && c.index % 5 == 0)
            continue; // no radiation at this station, as in its monthly file
        Daily s = daily_of(c, ph, code);
        std::vector<double> dekads;
        for (int m = 1; m <= 12; ++m)
            for (int k = 0; k < 3; ++k)
                dekads.push_back(period_of(s, m, 10 * k + 1, k == 2 ? (m == 2 ? 28 : kMonthDays[m]) : 10 * k + 10));
        std::vector<int> values;
        for (double v : dekads)
            values.push_back(stored(s, v));
        auto f = line_of("12", code, values);
        if (code == 3800 && c.index % 9 == 0)
            f.cells[4] = fx::missing();
        ten.lines.push_back(f);
        const Classed classed[] = {temperature_classes, sunshine_classes, rain_classes, snowfall_classes, depth_classes};
        const int with_classes[] = {500, 3500, 4000, 6000, 6200};
        for (std::size_t e = 0; e < 5; ++e) {
            if (code != with_classes[e])
                continue;
            // The boundaries as stored, from the periods' stored normals; none where the element does not apply.
            std::vector<double> normal;
            for (int v : values)
                normal.push_back(s.whole ? v : v / 10.0);
            ten.classes(code, normal, of_years(ph, classed[e], Cells::ten_days, Of::mean), s.whole);
            if (snow_code(code) && !snowy)
                for (std::size_t j = ten.lines.size() - 4; j < ten.lines.size(); ++j)
                    for (auto& cell : ten.lines[j].cells)
                        cell = fx::not_applicable();
        }
    }
    // Pentads from the 1st of each month, February's 26-29 in a 73rd cell.
    Lines pentad{"14", c, {}};
    for (int code : {500, 600, 700, 3500, 3800, 4000}) {
        Daily s = daily_of(c, ph, code);
        std::vector<int> values;
        for (int m = 1; m <= 12; ++m)
            for (int k = 0; k < 6; ++k)
                values.push_back(stored(s, period_of(s, m, 5 * k + 1, k == 5 ? (m == 2 ? 28 : kMonthDays[m]) : 5 * k + 5)));
        values.push_back(stored(s, period_of(s, 2, 26, 29)));
        pentad.lines.push_back(line_of("14", code, values));
    }
    // Daily: eight elements a month, each line as long as its month.
    Lines daily{"15", c, {}};
    for (int code : {500, 600, 700, 3500, 3800, 4000, 6000, 6200}) {
        Daily s = daily_of(c, ph, code);
        for (int m = 1; m <= 12; ++m) {
            std::vector<int> values;
            for (int d = 1; d <= kMonthDays[m]; ++d)
                values.push_back(stored(s, s.day[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)]));
            auto f = line_of("15", code, values);
            f.month = m;
            if (code == 4000 && c.index % 9 == 0 && m == 6)
                f.cells[14] = fx::missing();
            daily.lines.push_back(f);
        }
    }
    disc.write(fx::ten_day_normals_path(c.number), platform::text::utf8_to_cp932_lossy(ten.text()));
    disc.write(fx::pentad_normals_path(c.number), platform::text::utf8_to_cp932_lossy(pentad.text()));
    disc.write(fx::daily_normals_path(c.number), platform::text::utf8_to_cp932_lossy(daily.text()));
}

void write_station(const demodisc::Disc& disc, const Climate& c, const Phenomena& ph,
                   const std::vector<const Mountain*>& mountains) {
    // A month's mean days of a phenomenon, counted from the days, and the year's their sum.
    auto counted = [&](Kind k) {
        std::vector<double> v;
        for (int m = 1; m <= 12; ++m)
            v.push_back(ph.days[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)]);
        return with_year(v, true);
    };
    write_sub_monthly(disc, c, ph);
    std::vector<double> temp, high, low, rain, sun, humid, cloud, vapour, radiation;
    // The daily normals' curves at mid-month, the sunshine's a month of its days.
    const Daily day_high = daily_of(c, ph, 600), day_low = daily_of(c, ph, 700),
                day_humid = daily_of(c, ph, 2000), day_cloud = daily_of(c, ph, 3000),
                day_sun = daily_of(c, ph, 3500), day_radiation = daily_of(c, ph, 3800),
                day_rain = daily_of(c, ph, 4000), day_sea = daily_of(c, ph, 100),
                day_temp = daily_of(c, ph, 500);
    auto month_of = [](const Daily& d, int m) {
        double sum = 0;
        const int n = demodisc::year_curve::normal_days(m);
        for (int k = 1; k <= n; ++k)
            sum += d.day[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)];
        return d.sum ? sum : sum / n;
    };
    for (int m = 1; m <= 12; ++m) {
        const double t = month_of(day_temp, m);
        temp.push_back(t);
        high.push_back(std::max(t + 0.5, month_of(day_high, m)));
        low.push_back(std::min(t - 0.5, month_of(day_low, m)));
        rain.push_back(month_of(day_rain, m));
        sun.push_back(month_of(day_sun, m));
        humid.push_back(month_of(day_humid, m));
        cloud.push_back(month_of(day_cloud, m));
        vapour.push_back(demodisc::year_curve::vapour(t, humid.back()));
        radiation.push_back(month_of(day_radiation, m));
    }
    Lines monthly{"11", c, {}}, seasonal3{"10", c, {}};
    std::vector<double> sea, station, speeds;
    for (int m = 1; m <= 12; ++m) {
        sea.push_back(month_of(day_sea, m));
        station.push_back(station_level(c, sea.back(), temp[static_cast<std::size_t>(m - 1)]));
        speeds.push_back(wind_speed(c, m));
    }
    monthly.add(100, with_year(sea, false));
    monthly.add(200, with_year(station, false));
    monthly.with_classes(500, with_year(temp, false), of_years(ph, temperature_classes, Cells::months_and_year, Of::mean), false);
    monthly.add(600, with_year(high, false));
    monthly.add(700, with_year(low, false));
    monthly.add(1000, counted(max_below_0));
    monthly.add(1100, counted(max_25));
    monthly.add(1200, counted(max_30));
    monthly.add(1300, counted(max_35));
    monthly.add(1500, counted(min_below_0));
    monthly.add(1600, counted(min_25));
    monthly.add(2000, with_year(humid, false), true);
    monthly.add(2100, with_year(vapour, false));
    monthly.add(2200, counted(wind10));
    monthly.add(2300, counted(wind15));
    monthly.add(2400, counted(wind20));
    monthly.add(2500, counted(wind30));
    auto speed = with_year(speeds, false);
    monthly.add(2600, speed);
    if (c.index % 9 == 0)
        monthly.lines.back().cells[2] = fx::missing(); // a month the record does not cover
    // The prevailing direction of each month's hours and the year's, with its share of the hours (%).
    std::vector<int> wind;
    std::array<double, 17> year_hours{};
    for (int m = 1; m <= 13; ++m) {
        const auto& hours = m <= 12 ? ph.directions[static_cast<std::size_t>(m)] : year_hours;
        double all = 0;
        int mode = 1;
        for (std::size_t k = 0; k <= 16; ++k) {
            all += hours[k];
            if (m <= 12)
                year_hours[k] += hours[k];
            if (k >= 1 && hours[k] > hours[static_cast<std::size_t>(mode)])
                mode = static_cast<int>(k);
        }
        const int share = all > 0 ? static_cast<int>(std::lround(100 * hours[static_cast<std::size_t>(mode)] / all)) : 0;
        wind.push_back(share * 100 + mode);
    }
    monthly.lines.push_back(fx::normals_values("11", c.number, 2700, wind));
    monthly.add(3000, with_year(cloud, false));
    monthly.add(3300, counted(clear));
    monthly.add(3400, counted(overcast));
    monthly.with_classes(3500, with_year(sun, true), of_years(ph, sunshine_classes, Cells::months_and_year, Of::sum), false);
    monthly.add(3700, counted(no_sun));
    if (c.index % 5 != 0)
        monthly.add(3800, with_year(radiation, false)); // only some stations measure radiation
    monthly.with_classes(4000, with_year(rain, true), of_years(ph, rain_classes, Cells::months_and_year, Of::sum), false);
    const std::pair<int, Kind> rain_days[] = {{4100, rain_50}, {4200, rain_70}, {4300, rain_100}, {4400, rain_0},
                                              {4600, rain_1},  {4700, rain_10}, {4800, rain_30},  {4900, rain_05}};
    for (const auto& [code, kind] : rain_days)
        monthly.add(code, counted(kind));
    if (c.snow > 0) {
        // The snow's monthly normals are the means of its years, as its class boundaries are: the months'
        // snowfall and the year's total, the months' deepest snow and the year's, and the days of cover.
        const auto snowfall_years = of_years(ph, snowfall_classes, Cells::months_and_year, Of::sum);
        const auto depth_years = of_years(ph, depth_classes, Cells::months_and_year, Of::max);
        const auto snowfall = means_of(snowfall_years);
        monthly.with_classes(6000, snowfall, snowfall_years, true);
        std::vector<double> peak;
        for (std::size_t m = 0; m < 12; ++m)
            peak.push_back(std::round(snowfall[m] / 6));
        // The year's largest day of snowfall the largest of its months'.
        peak.push_back(*std::max_element(peak.begin(), peak.end()));
        monthly.add(6100, peak, true);
        monthly.with_classes(6200, means_of(depth_years), depth_years, true);
        const std::pair<int, Kind> cover_days[] = {{5000, cover_0},  {5100, cover_10}, {5200, cover_20},
                                                   {5300, cover_50}, {5400, cover_100}, {5500, cover_5}};
        for (const auto& [code, kind] : cover_days)
            monthly.add(code, counted(kind));
        monthly.add(5800, counted(snowing));
    } else {
        for (int code : {5000, 5100, 5200, 5300, 5400, 5500, 6000, 6100, 6200})
            monthly.not_applicable(code, 13);
        monthly.add(5800, counted(snowing));
    }
    monthly.add(5600, counted(fog));
    monthly.add(5700, counted(thunder));

    seasonal3.with_classes(500, three_months(temp, false), of_years(ph, temperature_classes, Cells::three_months, Of::mean), false);
    seasonal3.add(600, three_months(high, false));
    seasonal3.add(700, three_months(low, false));
    seasonal3.with_classes(3500, three_months(sun, true), of_years(ph, sunshine_classes, Cells::three_months, Of::sum), false);
    seasonal3.with_classes(4000, three_months(rain, true), of_years(ph, rain_classes, Cells::three_months, Of::sum), false);
    if (c.snow > 0) {
        const auto snowfall_years = of_years(ph, snowfall_classes, Cells::three_months, Of::sum);
        const auto depth_years = of_years(ph, depth_classes, Cells::three_months, Of::max);
        seasonal3.with_classes(6000, means_of(snowfall_years), snowfall_years, true);
        seasonal3.with_classes(6200, means_of(depth_years), depth_years, true);
    }

    Lines phenomena{"16", c, {}};
    // The mean first and last days of snow, frost and ice where at least half the years had them; none
    // where no year had them, a gap where too few did.
    constexpr int kYears = kNormalsLast - kNormalsFirst + 1;
    for (std::size_t e = 0; e < 3; ++e) {
        const int seen = ph.seasons_seen[e];
        for (int k = 0; k < 2; ++k) {
            auto line = fx::normals_values("16", c.number, 7300 + static_cast<int>(e) * 200 + k * 100,
                                           {date_after(ph.dates[2 * e + static_cast<std::size_t>(k)], 10)});
            if (seen == 0)
                line.cells[0] = fx::not_applicable();
            else if (seen * 2 < kYears)
                line.cells[0] = fx::missing();
            phenomena.lines.push_back(line);
        }
    }
    for (std::size_t j = 0; j < mountains.size(); ++j) {
        if (ph.caps_seen[j] * 2 < kYears)
            continue; // a mountain seldom capped has no normal of its first cap
        auto cap = fx::normals_values("16", c.number, 7900, {date_after(ph.caps[j], 9)});
        cap.name = mountains[j]->name;
        cap.katakana = mountains[j]->katakana;
        phenomena.lines.push_back(cap);
    }
    disc.write(fx::monthly_normals_path(c.number), platform::text::utf8_to_cp932_lossy(monthly.text()));
    disc.write(fx::three_month_normals_path(c.number), platform::text::utf8_to_cp932_lossy(seasonal3.text()));
    disc.write(fx::seasonal_normals_path(c.number), platform::text::utf8_to_cp932_lossy(phenomena.text()));
}

void write_normals(const demodisc::Disc& disc) {
    std::vector<shared::normals::SurfaceStation> index;
    struct Todo {
        Climate c;
        Phenomena phenomena;
        std::vector<const Mountain*> mountains;
    };
    std::vector<Todo> todo;
    for (const Station& s : kStations) {
        const shared::map::StationLabel* label = shared::map::find_station_label(s.index);
        if (!label)
            continue;
        Climate c = climate_of(s, *label);
        auto st = fx::surface_station(c.number, label->caption, s.reading);
        auto degrees = [](double v, std::string& deg, float& min) {
            deg = std::to_string(static_cast<int>(v));
            min = static_cast<float>(std::round((v - std::floor(v)) * 600) / 10);
        };
        degrees(label->latitude, st.latitude_degrees, st.latitude_minutes);
        degrees(label->longitude, st.longitude_degrees, st.longitude_minutes);
        st.elevation = std::to_string(s.height);
        index.push_back(st);
        todo.push_back({c, {}, watched(label->latitude, label->longitude, s.height)});
    }
    // Each station's normals of the phenomena from its own days, a few stations side by side.
    demodisc::network::side_by_side(todo.size(), [&](std::size_t i) {
        todo[i].phenomena = phenomena_of(*demodisc::climate::station(todo[i].c.index), todo[i].mountains);
    });
    // A station has snow normals where its days hold snow: every station whose normals' years fell or kept
    // some, however warm its year (東京's and 福岡's few centimetres are normals too).
    for (Todo& t : todo) {
        if (!t.c.station)
            continue;
        const auto fall = snow_months(t.phenomena, snowfall_classes), depth = snow_months(t.phenomena, depth_classes);
        double year_fall = 0, deepest = 0;
        for (std::size_t m = 1; m <= 12; ++m)
            year_fall += fall[m], deepest = std::max(deepest, depth[m]);
        t.c.snow = year_fall >= 0.5 || deepest >= 0.5 ? std::max(1.0, std::round(deepest)) : 0;
    }
    for (const Todo& t : todo)
        write_station(disc, t.c, t.phenomena, t.mountains);
    disc.write(fx::station_index_path(),
               platform::text::utf8_to_cp932_lossy(fx::surface_station_index_text(index)));
}

const demodisc::Register reg{{"normals", write_normals, nullptr}};

} // namespace
