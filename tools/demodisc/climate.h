#pragma once
// The demo disc's one station table and one climate. Every station has its hours and days of every year made
// here, once, from a seasonal and daily cycle by its latitude, height and side of the country, under the
// day's weather over the whole country (one field for all stations, read at each station's place, so that
// neighbours share their warm and cold spells, their pressure and their wet days), with weather that lasts
// several days (an anomaly carried from day to day), rain in spells (a wet day follows a wet day more often
// than a dry one), winds that turn slowly and snow only when it is cold. The parts of the disc write their
// files from these series, and the statistics of a period from its days by the rules the statistics files
// follow.
#include "shared/s10dm/fixture.h"
#include "tools/demodisc/rain_climate.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace demodisc::climate {

struct Station {
    int number;        // 47662
    const char* name;  // 東京
    const char* kana;  // トウキョウ
    const char* roman; // TOKYO
    double latitude, longitude;
    double height; // barometer above the sea, metres
    double inland; // 0 on the coast .. 1 far from the sea: a wider daily and yearly range
    rain::Regime regime;
    double year_mm;  // the year's precipitation
    double humidity; // yearly mean relative humidity, %
    // 0 on land .. 1 a small island far out in the ocean: the sea around it damps the day's range and the
    // weather's swings from day to day (and, far from any land, the season's range).
    double sea = 0;
    // The station's place between the anchor offices (anchor()): its months' mean temperature and
    // precipitation and days of 1 mm or more.
    std::array<double, 12> normal_t{}, normal_mm{}, wet_days{};
    // How much wider its days range from the coldest to the warmest hour than the days' own model gives
    // (anchor()): the anchors' published months of mean maximum less mean minimum, placed between them.
    std::array<double, 12> range_scale{};
    std::array<double, 12> sky{}; // a dry day's mean cloud (tenths) of each month, from the sunshine offices
    // The mean rain of the typhoons' tracks in each month over the normals' years (mm): the share of the
    // normal's total its own wet days leave to them.
    std::array<double, 12> typhoon_mm{};
    // Its months' mean sea-level pressure (hPa), from the pressure offices as its temperatures from the
    // anchors.
    std::array<double, 12> normal_slp{};
    // The mid-month points of its days' seasonal temperature: set so that the line between them averages to
    // each month's normal (a line through the normals themselves would flatten the summer's peak).
    std::array<double, 12> t_knots{};
    bool anchored() const { return normal_mm[0] > 0 || normal_mm[6] > 0; }
    int index() const { return number - 47000; }
};

// An office whose published normals (the Japan Meteorological Agency's of 1971-2000) the climate is anchored
// on: its months' mean temperature (degrees) and precipitation (mm), the mean of its years' deepest snow (cm)
// and the usual first and last dates of frost and snow (month * 100 + day, 0 where neither comes).
struct Anchor {
    int number;
    const char* name;
    double latitude, longitude, height, inland;
    bool monsoon; // under the winter monsoon's snow cloud (the Sea of Japan side, Hokkaido's west and north)
    std::array<double, 12> t, mm;
    double deepest;
    int first_frost, last_frost, first_snow, last_snow;
};
std::span<const Anchor> anchors();
const Anchor* anchor_of(int number); // by number (47662); nullptr for a station that is no anchor
// An anchor's months of days of 1 mm or more (their mean counts).
const std::array<double, 12>& wet_days_of(int number);
// Places a station between the anchors: the nearest weighted the most, those of its own side of the
// mountains more, their temperatures carried to its height (0.54 to 0.62 K / 100 m by the season) and its
// distance from the sea.
void anchor(Station& s);
// The normal sea-level pressure of a day of the year (0 on January 1) at a station, hPa: between the middles
// of its months, so that a month of its days averages to the month's normal.
double sea_level_normal(const Station& s, int day_of_year);
// The season's temperature of a day of the year at a station, degrees: the curve its days are drawn about.
double temperature_normal(const Station& s, int day_of_year);
// Whether a place lies under the winter monsoon's snow cloud.
bool monsoon_side(rain::Regime regime, double latitude, double longitude);

// The disc's surface stations; every part takes its stations, their numbers, names and places from here.
std::span<const Station> stations();
const Station* station(int number); // by number (47662) or by index (662); nullptr when not in the table
// The surface station at a place (within 2 km), whose series every other station there reads; or nullptr.
const Station* station_at(double latitude, double longitude);

struct Hour {
    double station_pressure, sea_pressure; // hPa
    double temperature, dew_point;         // degrees
    double vapour_pressure;                // hPa
    double humidity;                       // %
    int direction;                         // 0 calm, 1 NNE .. 16 N
    double speed;                          // m/s
    double sunshine;                       // hours (0 to 1)
    double radiation;                      // MJ/m2
    double precipitation;                  // mm, in steps of 0.5
    double snow_depth;                     // cm
    int cloud;                             // 0 to 10
    bool snow = false;                     // its fall seen as snow or sleet, by the day's one rule
};

// The warmest wet bulb of an hour whose fall is seen as snow or sleet on the coast, degrees: the flakes reach
// the ground through air of a few degrees, melting only as they land (inland, where a night's cold lies in
// the valleys under milder air, a degree less).
inline constexpr double kSleet = 2.0;

struct Day {
    int month = 0, day = 0;
    std::array<Hour, 24> hours{}; // hours[0] is 01:00, hours[23] 24:00
    double mean_station_pressure = 0, mean_sea_pressure = 0, min_sea_pressure = 0;
    double mean_temperature = 0, max_temperature = 0, min_temperature = 0;
    double mean_vapour_pressure = 0, mean_humidity = 0, min_humidity = 0;
    double mean_wind = 0, max_wind = 0, max_gust = 0;
    int max_wind_direction = 0, max_gust_direction = 0;
    double sunshine = 0, radiation = 0, cloud = 0, evaporation = 0;
    double precipitation = 0, max_1h = 0, max_10min = 0;
    double snowfall = 0, snow_depth = 0; // the day's snowfall and its deepest snow, cm
    // The hour (1 to 24) of each extreme; the temperature's minutes past 00:00 too (10 to 1440), its
    // extremes those of the 10-minute readings.
    int min_sea_hour = 1, max_temperature_hour = 1, min_temperature_hour = 1, min_humidity_hour = 1,
        max_wind_hour = 1, max_1h_hour = 0;
    int max_temperature_minute = 60, min_temperature_minute = 60;
    // The minute past 00:00 (1 to 1440) of the greatest gust: a moment of the strong wind's hours, some
    // minutes to some tens of minutes off the greatest 10-minute mean's.
    int max_gust_minute = 1;
    // The temperature and wind at 24:00 of the day before, and how far each hour's 10-minute readings stray
    // from the line between its ends (at the middle of the hour), degrees.
    double temperature_before = 0, speed_before = 0;
    int direction_before = 0;
    std::array<float, 24> waver{};
    bool fog = false, thunder = false;
    bool snow_seen = false; // snow or sleet in one of its falls
    // Frost on the ground: a screen minimum of frost_minimum_of() or less, the grass some degrees colder
    // under a clear sky, the more so the longer the night.
    bool frost = false;
    bool wet() const { return precipitation >= 1.0; }
    bool snowing() const { return snowfall > 0 || snow_seen; }
};

// The minute past 00:00 (1 to 1440) at which the day's greatest 10-minute mean wind ends: inside its hour,
// the same on every run.
inline int max_wind_minute(const Day& d) {
    return (d.max_wind_hour - 1) * 60 + 1 + (d.day * 7 + d.max_wind_hour * 13) % 59;
}

// The temperature of 10-minute slot s (1 to 6) of hour h (1 to 24) of a day, tenths of a degree: slot 6 is
// the hour's own reading, the slots before it on the way there from the hour before.
inline int ten_minute_temperature(const Day& d, int h, int s) {
    const auto i = static_cast<std::size_t>(h - 1);
    const double before = h == 1 ? d.temperature_before : d.hours[i - 1].temperature,
                 at = d.hours[i].temperature;
    return static_cast<int>(std::lround(
        10 * (before + (at - before) * s / 6.0 + d.waver[i] * std::sin(3.14159265358979 * s / 6))));
}

struct Year {
    int year = 0;
    std::vector<Day> days; // January 1 on
    // The days of a month and period (1, 2, 3 the 10-day periods, 4 the month; month 0 the whole year).
    std::span<const Day> period(int month, int period) const;
};

int days_in(int year, int month);

// The climate's own normals: the yearly mean temperature and half its range, and the coldest day of the
// curve between them (days from January 1).
double yearly_mean(const Station& s);
double yearly_half_range(const Station& s);
inline constexpr double kColdestDay = 32;

// The hours of the clock (Japan's, from `from` to `to`, 0 to 24) of a day (0 on January 1) with the sun above
// the horizon at the station (its rise and set as the almanacs give them): the hours the sunshine is a share
// of.
double sun_up(const Station& s, int day_of_year, double from, double to);
// The same hours with the sun high enough to burn the sunshine recorder: its hours' sunshine is drawn in
// them.
double sun_burning(const Station& s, int day_of_year, double from, double to);

// The height of a pressure (hPa) in the standard atmosphere, metres.
double standard_height(double p);

// The upper air over a sounding station: the ground's season (coldest in late January, warmest in August)
// cooling by a lapse that grows with height (some 4.7 K/km near the ground to 7.5 under the tropopause), up
// to the tropopause where it meets the reference atmosphere's stratosphere and mesosphere (by latitude and
// month), which it follows above; heights from the temperatures at the standard heights of their pressures by
// the hypsometric relation; a westerly jet near 225 hPa, strongest in winter. `month` may carry a fraction
// (1.0 mid-January).
struct Aloft {
    double latitude;
    double surface_t; // the ground's yearly mean temperature, degrees
    double amplitude; // half its yearly range; negative south of the equator, where the seasons turn
};
// The upper air over a station by its number (its place in the station table when it has one) and latitude.
Aloft aloft_of(int number, double latitude);
double aloft_season(double month);                                // -1 in late January, 1 in late July
double aloft_temperature(const Aloft& a, double z, double month); // degrees at z metres
double aloft_height(const Aloft& a, double p, double month);      // geopotential metres of p hPa
double aloft_westerly(const Aloft& a, double p, double month);    // m/s
// The mean wind of a month at p hPa, m/s towards the east (u) and the north (v): the winter monsoon's
// northwesterly and the summer's southerly near the ground, the jet above, the stratosphere's westerlies of
// winter and easterlies of summer growing with height to the mesosphere; below 850 hPa the ground's friction
// slows the wind and backs it, so that it veers and grows with height.
struct Wind {
    double u = 0, v = 0;
    double speed() const;
    double direction() const; // where it blows from, degrees 0 < d <= 360 (360 for a calm)
};
Wind aloft_wind(const Aloft& a, double p, double month);
// How far a day's wind strays from its month's mean, m/s in each component: more where the wind is strong.
inline double aloft_wind_spread(const Wind& mean) {
    return 3 + 0.2 * mean.speed();
}
// The mean of the days' speeds about a mean wind with that spread (the scalar mean beside the vector's).
inline double aloft_scalar_speed(const Wind& mean) {
    const double s = aloft_wind_spread(mean);
    return std::sqrt(mean.u * mean.u + mean.v * mean.v + 1.5708 * s * s);
}
// A wind of the friction layer at p hPa from the free air's wind above it: slower and backed (in the south
// veered) nearer the ground.
Wind friction_wind(const Aloft& a, Wind free, double p);

// The snow on the ground: its depth (cm) and the water it holds (mm).
struct SnowPack {
    double depth = 0, water = 0;
    double liquid = 0; // of the water, what has melted and not yet frozen again or run off (mm)
    double warmth = 0; // the air's warmth the pack has taken on: the last half day's, degrees
    double fresh = 0;  // of the depth, the loft of new snow not yet settled (cm)
};
// One hour of the snow on the ground: the pack takes the hour's fall at `temperature` and `precipitation`
// (mm), melts by the hour's warmth and sun (`radiation`, MJ/m2) and settles; returns the centimetres fallen.
double snow_hour(SnowPack& snow, double temperature, double precipitation, double radiation);

// What a station's days are lowered by so that its months of 1971-2000 average to its curve, as the
// mid-month points of a line: made from those years on first use and kept (a station's first year costs
// its thirty).
const std::array<double, 12>& recentring(const Station& s);

// The year of a station, made on first use and kept: the same on every call and every machine.
const Year& year_of(const Station& s, int year);
// The same year made anew and not kept, for the long series a part reads once (a station's normals).
Year year_made(const Station& s, int year);

// What a month of the climate's days is on average at a station, from the same seasonal and daily cycle,
// spells and spreads the days are drawn with: a cheap stand-in for the mean over many years of the days
// themselves (normals), without snow.
struct Expected {
    double rain = 0;                   // mm
    std::array<double, 6> rain_days{}; // of 1, 10, 30, 50, 70 and 100 mm or more
    double mean_t = 0, max_t = 0, min_t = 0;
    double max_35 = 0, max_30 = 0, max_25 = 0, max_below_0 = 0, min_25 = 0, min_below_0 = 0;
    double wind = 0;                   // mean, m/s
    std::array<double, 4> wind_days{}; // of a maximum wind of 10, 15, 20 and 30 m/s or more
    double sunshine = 0;               // hours
};
Expected expected(const Station& s, int month);

// The statistics of a period as the statistics files store them: each element's whole number (tenths for a
// tenths cell) and its RemarkCode in the coding of the year (before 1991 the older codes), and the further
// cells some programs read besides.
struct Stats {
    std::array<std::int32_t, shared::s10dm::kElementCount> raw{}, rc{};
    int hot_days = 0, summer_days = 0, frost_days = 0, ice_days = 0; // max >= 30, max >= 25, min < 0, max < 0
    double max_10min = 0;
    int gale_days = 0; // days of a maximum wind of 10 m/s or more
    int snowfall_day_max = 0, snowfall_day_max_day = 0;
    std::int32_t get(shared::s10dm::Element e) const { return raw[static_cast<std::size_t>(e)]; }
    std::int32_t code(shared::s10dm::Element e) const { return rc[static_cast<std::size_t>(e)]; }
};

// month 1..12 with period 1..4; month 0 the year (its day fields then hold month * 100 + day).
Stats statistics(const Station& s, int year, int month, int period);
// The same of a year made anew (year_made), for the many station-years a part writes once.
Stats statistics(const Station& s, const Year& y, int month, int period);

// The statistics line of a station's month and period, every element and further cell at its columns.
void put_statistics(shared::s10dm::LineBuilder& line, const Stats& st);

// The statistics file of a station's year: every month's three 10-day periods and the month.
std::string statistics_file(const Station& s, int year);
std::string statistics_file(const Station& s, const Year& y);

// The code of a plain value and of a value of no phenomenon in a year's coding.
int plain_code(int year);
int none_code(int year);

} // namespace demodisc::climate
