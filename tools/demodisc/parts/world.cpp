// The world climate data (world\): the station index of 47 stations in every region, the normals file, and
// the month, daily and synoptic files of January 1998, January 2004 and July 2004. Each station's days come
// from its climate (published class, yearly mean and range, rainy season, warmest time of year), with weather
// that lasts a few days; the month lines are those days' statistics and the reports follow the days. Kept:
// missing values, days without rain of a dry month, calm winds, pressure indicators 0, 8, 2 and 3, the
// remarks of the daily lines, a station of unknown position and a few lines the reader cannot take.
#include "apps/world/daily_logic.h"
#include "apps/world/fixtures/world_writer.h"
#include "apps/world/world_files.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/year_curve.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

namespace fx = world::fixtures;

struct Station {
    long no;
    const char* name;
    const char* country;
    int ido;
    long keido;
    int kiatukei;
    int jisa;
    char indicator; // of the mean pressure
    // The station's climate as the published normals and its climate class give it: the class, the yearly
    // mean temperature, half its yearly range, the mean daily range, the year's precipitation (mm), when it
    // falls ('u' all year, 's' more in summer, 'm' in a summer monsoon, 'w' in winter, 'b' in two rainy
    // seasons), the mean humidity (%),
    // and the warmest time of year in months from January 1 (0: mid-July north, mid-January south).
    const char* climate_class;
    double t_year, half_range, day_range, rain_year;
    char regime;
    double rh, peak;
};

// Positions in hundredths of a degree with their minutes as the two-digit remainder, as the index writes
// them.
const std::vector<Station>& stations() {
    static const std::vector<Station> s = {
        {3772, "LONDON/HEATHROW", "UNITED KINGDOM", 5128, -27, 24, 0, '0', "Cfb", 11.3, 6.8, 8, 600, 'u', 78,
         0},
        {2974, "HELSINKI-VANTAA", "FINLAND", 6019, 2458, 51, 200, '0', "Dfb", 5.9, 11.0, 7, 650, 's', 79, 0},
        {7150, "PARIS-LE BOURGET", "FRANCE", 4858, 227, 52, 100, '0', "Cfb", 12.0, 7.7, 9, 640, 'u', 75, 0},
        {8221, "MADRID", "SPAIN", 4028, -334, 609, 100, '8', "Csa", 14.5, 9.3, 12, 420, 'w', 58, 0},
        {10384, "BERLIN-TEMPELHOF", "GERMANY", 5228, 1324, 49, 100, '0', "Cfb", 9.9, 9.7, 8, 580, 's', 75, 0},
        {16242, "ROMA CIAMPINO", "ITALY", 4148, 1235, 131, 100, '0', "Csa", 15.5, 8.5, 11, 800, 'w', 72, 7.1},
        {27612, "MOSKVA", "RUSSIAN FED.", 5545, 3738, 156, 300, '0', "Dfb", 5.8, 12.8, 8, 700, 's', 77, 0},
        {40754, "TEHRAN-MEHRABAD", "IRAN", 3541, 5119, 1191, 350, '8', "BSk", 17.0, 13.5, 11, 230, 'w', 40,
         0},
        {42182, "NEW DELHI", "INDIA", 2835, 7712, 216, 550, '0', "Cwa", 25.0, 9.5, 12, 800, 'm', 60, 5.5},
        {43003, "MUMBAI/SANTACRUZ", "INDIA", 1907, 7251, 14, 550, '0', "Aw", 27.2, 2.8, 8, 2200, 'm', 72,
         4.5},
        {44292, "ULAANBAATAR", "MONGOLIA", 4755, 10650, 1306, 800, '2', "Dwc", -0.4, 19.5, 14, 270, 'm', 62,
         0},
        {44454, "KATHMANDU AIRPORT", "NEPAL", 2742, 8522, 1337, 575, '8', "Cwa", 18.5, 6.5, 12, 1400, 'm', 75,
         6},
        {45005, "HONG KONG OBSERVATORY", "HONG KONG", 2218, 11410, 62, 800, '0', "Cwa", 23.3, 6.3, 5, 2400,
         'm', 78, 0},
        {47108, "SEOUL", "KOREA REP. OF", 3734, 12658, 86, 900, '0', "Dwa", 12.5, 14.0, 8, 1450, 'm', 65, 0},
        {47412, "SAPPORO", "JAPAN", 4303, 14120, 17, 900, '0', "Dfa", 8.9, 12.0, 8, 1100, 'u', 70, 7.0},
        {47662, "TOKYO", "JAPAN", 3541, 13946, 6, 900, '0', "Cfa", 15.8, 10.7, 8.5, 1500, 's', 62, 6.9},
        {48456, "BANGKOK", "THAILAND", 1344, 10030, 4, 700, '0', "Aw", 28.6, 1.8, 9, 1500, 'm', 75, 3.8},
        {48698, "SINGAPORE/CHANGI", "SINGAPORE", 122, 10359, 15, 800, '0', "Af", 27.5, 0.9, 7, 2200, 'u', 82,
         5},
        {54511, "BEIJING", "CHINA", 3956, 11617, 55, 800, '0', "Dwa", 12.5, 15.0, 11, 570, 'm', 55, 0},
        {60390, "ALGER/DAR EL BEIDA", "ALGERIA", 3643, 315, 25, 100, '0', "Csa", 18.2, 7.0, 10, 680, 'w', 72,
         7.2},
        {61641, "DAKAR/YOFF", "SENEGAL", 1444, -1730, 24, 0, '0', "BSh", 24.5, 3.5, 6, 360, 'm', 75, 8.5},
        {62366, "CAIRO AIRPORT", "EGYPT", 3008, 3124, 74, 200, '0', "BWh", 22.0, 7.5, 12, 25, 'w', 55, 0},
        {63740, "NAIROBI/DAGORETTI", "KENYA", -118, 3645, 1798, 300, '8', "Cwb", 17.8, 1.5, 12, 900, 'b', 72,
         2},
        {65201, "LAGOS/IKEJA", "NIGERIA", 635, 320, 38, 100, '0', "Aw", 27.0, 1.5, 7, 1500, 's', 82, 2},
        {68816, "CAPE TOWN", "SOUTH AFRICA", -3358, 1836, 46, 200, '0', "Csb", 17.0, 4.0, 9, 520, 'w', 72,
         0.9},
        {70273, "ANCHORAGE", "U.S.A.", 6110, -14959, 40, -900, '0', "Dfc", 2.5, 11.0, 7, 420, 's', 70, 0},
        {71624, "TORONTO", "CANADA", 4341, -7938, 173, -500, '0', "Dfa", 8.5, 13.0, 9, 830, 'u', 72, 0},
        {71801, "ST. JOHNS", "CANADA", 4737, -5244, 141, -350, '0', "Dfb", 5.0, 10.0, 7, 1500, 'u', 82, 7.2},
        {72295, "LOS ANGELES", "U.S.A.", 3356, -11824, 32, -800, '0', "Csb", 17.5, 3.5, 8, 380, 'w', 70, 7.5},
        {72503, "NEW YORK/LA GUARDIA", "U.S.A.", 4046, -7353, 3, -500, '0', "Cfa", 13.0, 12.0, 7, 1100, 'u',
         64, 0},
        {76679, "MEXICO CITY", "MEXICO", 1926, -9905, 2234, -600, '3', "Cwb", 16.5, 3.0, 14, 800, 'm', 55,
         4.5},
        {78325, "HAVANA/CASA BLANCA", "CUBA", 2309, -8221, 50, -500, '0', "Aw", 25.5, 2.8, 7, 1200, 's', 77,
         7},
        {80222, "BOGOTA/ELDORADO", "COLOMBIA", 442, -7409, 2547, -500, '8', "Cfb", 13.5, 0.5, 12, 800, 'b',
         80, 2.5},
        {83743, "RIO DE JANEIRO", "BRAZIL", -2254, -4310, 5, -300, '0', "Aw", 23.8, 2.8, 7, 1200, 's', 79,
         1.2},
        {84628, "LIMA-CALLAO", "PERU", -1200, -7707, 13, -500, '0', "BWh", 19.5, 3.5, 6, 10, 'w', 82, 1.5},
        {85574, "SANTIAGO", "CHILE", -3323, -7047, 476, -400, '0', "Csb", 14.5, 6.0, 15, 310, 'w', 65, 0},
        {87576, "BUENOS AIRES/EZEIZA", "ARGENTINA", -3449, -5832, 20, -300, '0', "Cfa", 16.5, 6.5, 11, 1000,
         'u', 73, 0},
        {89532, "SYOWA", "ANTARCTICA", -6900, 3935, 18, 300, '0', "EF", -10.5, 8.5, 5, 200, 'u', 70, 0.3},
        {89664, "MCMURDO", "ANTARCTICA", -9999, -99999, -999, 1200, '9', "EF", -16.9, 11.0, 6, 180, 'u', 70,
         0.3},
        {91182, "HONOLULU", "HAWAII", 2120, -15755, 2, -1000, '0', "As", 25.5, 2.2, 7, 450, 'w', 70, 8},
        {91680, "NADI", "FIJI", -1745, 17727, 18, 1200, '0', "Aw", 25.5, 1.8, 9, 1900, 's', 77, 1},
        {93119, "AUCKLAND AIRPORT", "NEW ZEALAND", -3701, 17447, 6, 1200, '0', "Cfb", 15.3, 4.0, 8, 1100, 'w',
         80, 1},
        {94610, "PERTH AIRPORT", "AUSTRALIA", -3156, 11557, 15, 800, '0', "Csa", 18.5, 5.5, 12, 730, 'w', 60,
         1},
        {94767, "SYDNEY", "AUSTRALIA", -3357, 15111, 6, 1000, '0', "Cfa", 18.0, 5.0, 8, 1200, 'u', 70, 0.8},
        {96745, "JAKARTA/OBSERVATORY", "INDONESIA", -611, 10650, 8, 700, '0', "Am", 27.5, 0.6, 8, 1800, 'm',
         80, 9.5},
        {98429, "MANILA", "PHILIPPINES", 1431, 12059, 21, 800, '0', "Am", 27.8, 1.8, 8, 2000, 'm', 78, 4.5},
        {99999, "SHIP (NO COUNTRY)", "UNKNOWN", 0, 0, -999, 0, '9', "Af", 27.0, 1.0, 4, 1000, 'u', 80, 0},
    };
    return s;
}

double noise(long a, long b, long c) {
    std::uint32_t h = static_cast<std::uint32_t>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

double degrees(long hundredths) {
    return static_cast<double>(hundredths / 100) + static_cast<double>(hundredths % 100) / 60.0;
}

constexpr double kPi = 3.14159265358979;

double latitude_of(const Station& s) {
    return s.ido == -9999 ? -77.8 : degrees(s.ido);
}
bool south(const Station& s) {
    return latitude_of(s) < 0;
}

// 1 at the station's warmest time of year, -1 at its coldest; t in months from January 1.
double season_at(const Station& s, double t) {
    const double peak = s.peak > 0 ? s.peak : south(s) ? 0.6 : 6.6;
    return std::cos(2 * kPi * (t - peak) / 12);
}
// 1 in the local midsummer, -1 in midwinter, whatever the warmest month: the rains follow the sun.
double summer_at(const Station& s, double t) {
    return std::cos(2 * kPi * (t - (south(s) ? 0.6 : 6.6)) / 12);
}

double month_temperature(const Station& s, int month) {
    // The mean of the curve over the month: its value at mid-month, a little flattened.
    return s.t_year + 0.99 * s.half_range * season_at(s, month - 0.5);
}

// The month's share of the year's precipitation by the station's rainy season.
double rain_weight(const Station& s, int month) {
    const double summer = summer_at(s, month - 0.5);
    switch (s.regime) {
    case 'm':
        return std::max(0.03, 1 + 1.5 * summer);
    case 's':
        return 1 + 0.6 * summer;
    case 'w':
        return std::max(0.02, 1 - 1.5 * summer);
    case 'b':
        return std::max(0.2, 1 + 0.9 * std::cos(4 * kPi * (month - 4.3) / 12));
    default:
        return 1 + 0.2 * summer;
    }
}
double month_rain(const Station& s, int month) {
    double sum = 0;
    for (int m = 1; m <= 12; ++m)
        sum += rain_weight(s, m);
    return s.rain_year * rain_weight(s, month) / sum;
}
double month_humidity(const Station& s, int month) {
    const double summer = summer_at(s, month - 0.5);
    const double wet = s.regime == 'm' ? 10 : s.regime == 's' ? 4 : s.regime == 'w' ? -8 : 0;
    return std::clamp(s.rh + wet * summer, 15.0, 95.0);
}
// Sea-level pressure of the month: continental highs in winter, lows in summer.
double month_sea_pressure(const Station& s, int month) {
    const bool continental = s.climate_class[0] == 'D' || s.climate_class[1] == 'W' || s.no == 40754;
    return 1013.2 - (continental ? 7.0 : 2.0) * summer_at(s, month - 0.5);
}
double vapour(double t, double rh) {
    return 6.11 * std::exp(17.27 * t / (t + 237.3)) * rh / 100;
}

// Rain on a wet day, mm: heavier in the tropics.
double intensity(const Station& s) {
    switch (s.climate_class[0]) {
    case 'A':
        return 14;
    case 'B':
        return 5;
    case 'E':
        return 1.5;
    case 'D':
        return 4.5;
    default:
        return 6.5;
    }
}

std::string num(long v) {
    return std::to_string(v);
}

long tenths(double v) {
    return std::lround(v * 10);
}

// A pressure in the units of the station's indicator: tenths of hPa at sea level (0) or at the station (8),
// whole geopotential metres of 850 hPa (2) or 700 hPa (3).
long pressure_of(const Station& s, double sea) {
    switch (s.indicator) {
    case '8':
        return tenths(sea * std::exp(-std::max(0, s.kiatukei) / 8400.0));
    case '2':
        return std::lround(1457 + 8 * (sea - 1013.2));
    case '3':
        return std::lround(3130 + 8 * (sea - 1013.2));
    default:
        return tenths(sea);
    }
}

// One day at a station, as its daily line gives it.
struct Day {
    bool present = true;            // the station filed the day
    double sea = 1013.2;            // hPa
    long t = 0, tmax = 0, tmin = 0; // tenths
    bool tmax_missing = false;
    bool rain_rejected = false; // its amount failed the check (remark 5): shown as missing, not counted
    long rh = 0;   // -99 missing
    long rain = 0; // mm; -1 none at all
    bool wet = false;
    long wind = 0, wind_max = 0;
    int direction = 0; // 1..36
    long cloud = 0;    // tenths of the sky, in tenths (0..100)
    bool sand = false, rain_flag = false, fog = false, snow = false, thunder = false;
    // A station of the disc's own climate knows its hours' falls (the hour ending at h + 1 o'clock local
    // time): 0 none, 1 rain, 2 snow or sleet; its reports' weather is theirs.
    bool hourly = false;
    std::array<std::int8_t, 24> falls{};
    // Its hours themselves, and the day before's (nullptr before the first of the climate's days).
    const demodisc::climate::Day* hours = nullptr;
    const demodisc::climate::Day* before = nullptr;
    // The day's line as its four synoptic reports give it: their mean pressure (hPa) and mean cloud (tenths
    // of the sky, in tenths); the strongest wind no weaker than any of theirs.
    double line_sea = 1013.2;
    long line_cloud = 0;
};

// Whether a report at a local hour (0 to 23) of its day sees rain or snow falling, and which; a station
// without hours sees a wet day's fall in most of its reports.
int fall_at(const Day& d, int local_hour, double chance) {
    if (d.hourly)
        return d.falls[static_cast<std::size_t>(std::max(0, local_hour - 1))];
    return d.wet && chance < 0.6 ? (d.snow && !d.rain_flag ? 2 : 1) : 0;
}

struct Random {
    std::uint32_t s;
    double uniform() {
        s = s * 1664525u + 1013904223u;
        return (static_cast<double>(s >> 8) + 0.5) / 16777216.0;
    }
    double normal() { return std::sqrt(-2 * std::log(uniform())) * std::cos(2 * kPi * uniform()); }
};

// One synoptic report of a station, as its day and hour give it (sample_of, below).
struct Sample {
    int local_day = 0;  // of the month; 0 or beyond its days where the report is of another month's day
    double local_hour = 0;
    const Day* day = nullptr; // the day it is drawn from (the nearest of the month where it is of another)
    double sea = 1013.2;      // hPa
    long temperature = 0;     // tenths
    bool temperature_missing = false;
    long humidity = -99;
    long precipitation = -1; // mm of the 12 hours before it, at 00 and 12 UTC; -1 not reported
    int fall = 0;
    int direction = 0; // 36 points; 0 calm, 99 missing
    long speed = 0;
    int amount = 0;    // the total cloud's code, 0 to 8; 9 the sky not seen
    double tenths = 0; // the total cloud, tenths of the sky
    double r = 0, w = 0;
};
Sample sample_of(const Station& s, const std::vector<Day>& days, int year, int month, int day, int k);
bool reports(const Station& s, int year, int month);
bool files_reports(const Station& s, int year, int month, int day);

// The days of a station's month: the month's climate with weather that lasts a few days (anomalies carried
// from day to day, rain in spells) and winds that turn slowly. Days the disc does not hold are not present.
std::vector<Day> days_of(const Station& s, int year, int month) {
    const int n = world::days_in_month(year, month);
    const double a = std::fabs(latitude_of(s));
    const bool continental = s.climate_class[0] == 'D' || s.climate_class[0] == 'B';
    const double sigma_t = (a < 20 ? 0.8 : std::min(4.0, 1.0 + 0.08 * (a - 20))) * (continental ? 1.3 : 1.0);
    const double sigma_p = a < 20 ? 1.5 : std::min(8.0, 1.5 + 0.22 * (a - 20));
    const double mean_rain = month_rain(s, month);
    const double wet_share = std::min(0.7, mean_rain / intensity(s) / n);
    const double stay_wet = wet_share + 0.4 * (1 - wet_share);
    const double turn_wet = wet_share * (1 - stay_wet) / std::max(0.05, 1 - wet_share);
    const double base_wind = 2 + 3 * noise(s.no, 5, 5) + (a > 40 ? 1 : 0);
    const double base_cloud = s.climate_class[0] == 'B' ? 20 : s.climate_class[0] == 'A' ? 55 : 50;
    const bool dusty = s.climate_class[0] == 'B' && s.climate_class[1] != 'S' && s.no != 84628;
    Random rnd{static_cast<std::uint32_t>(s.no * 7919 + year * 131 + month * 17)};
    double ta = 0, pa = 0, ha = 0, wa = 0, ca = 0;
    double dir = 27 * noise(s.no, month, 21) + 1;
    bool wet = false;
    for (int k = 0; k < 12; ++k) // a few days before the month, so its first day carries weather already
        ta = 0.7 * ta + sigma_t * 0.71 * rnd.normal(), pa = 0.7 * pa + sigma_p * 0.71 * rnd.normal();
    std::vector<Day> days(static_cast<std::size_t>(n));
    for (int d = 1; d <= n; ++d) {
        Day& day = days[static_cast<std::size_t>(d - 1)];
        const double t = month - 1 + (d - 0.5) / n;
        ta = 0.7 * ta + sigma_t * 0.71 * rnd.normal();
        pa = 0.7 * pa + sigma_p * 0.71 * rnd.normal();
        ha = 0.6 * ha + 6 * 0.8 * rnd.normal();
        wa = 0.6 * wa + 0.8 * rnd.normal();
        ca = 0.5 * ca + 20 * 0.87 * rnd.normal();
        // A low brings the rain; a wet day stays wet more often than a dry day turns wet.
        wet = rnd.uniform() < (wet ? stay_wet : turn_wet) * (pa < 0 ? 1.3 : 0.7);
        dir += 2.5 * rnd.normal() + (wet ? 3 : 0);
        const double mean = s.t_year + s.half_range * season_at(s, t) + ta - (wet ? 0.8 : 0);
        const double range = s.day_range * (wet ? 0.65 : 1.0) * (0.85 + 0.3 * rnd.uniform());
        day.t = tenths(mean);
        day.tmax = tenths(mean + 0.55 * range);
        day.tmin = tenths(mean - 0.45 * range);
        day.sea = month_sea_pressure(s, month) + pa - (wet ? 3 : 0);
        const double h = month_humidity(s, month) + ha + (wet ? 10 : -3);
        day.rh = std::lround(std::clamp(h, 12.0, 100.0));
        day.wet = wet;
        day.rain = wet ? std::lround(intensity(s) * -std::log(rnd.uniform()) * 0.9) : 0;
        day.wind = std::max(0L, std::lround(base_wind + wa + (wet ? 1 : 0)));
        day.wind_max = day.wind * 2 + 2 + std::lround(3 * rnd.uniform()) + (wet ? 2 : 0);
        day.direction = static_cast<int>(std::fmod(std::fmod(dir, 36.0) + 36.0, 36.0)) + 1;
        day.cloud = std::lround(std::clamp(base_cloud + ca + (wet ? 35 : -10), 0.0, 100.0));
        day.snow = wet && mean < 1.0;
        day.rain_flag = wet && mean > -1.0;
        day.thunder = wet && mean > 18 && rnd.uniform() < 0.3;
        day.fog = !wet && h > 85 && range < 8 && rnd.uniform() < 0.5;
        day.sand = dusty && !wet && day.wind_max >= 10 && rnd.uniform() < 0.4;
    }
    // A station of the disc's own climate takes its days from there, so that its month here is the month the
    // surface programs show.
    if (const auto* js = demodisc::climate::station(s.no)) {
        const auto& climate_year = demodisc::climate::year_of(*js, year);
        const auto month_days = climate_year.period(month, 4);
        int last_dir = days.empty() ? 36 : days[0].direction;
        for (int d = 1; d <= n; ++d) {
            const auto& c = month_days[static_cast<std::size_t>(d - 1)];
            Day& day = days[static_cast<std::size_t>(d - 1)];
            day.t = tenths(c.mean_temperature);
            day.tmax = tenths(c.max_temperature);
            day.tmin = tenths(c.min_temperature);
            day.sea = c.mean_sea_pressure;
            day.rh = std::lround(c.mean_humidity);
            day.wet = c.precipitation >= 0.5;
            day.rain = std::lround(c.precipitation);
            day.wind = std::lround(c.mean_wind);
            day.wind_max = std::max(day.wind, std::lround(c.max_wind));
            if (c.max_wind_direction > 0)
                last_dir = static_cast<int>(std::lround(c.max_wind_direction * 2.25)); // 16 points to 36
            day.direction = last_dir;
            day.cloud = std::lround(c.cloud * 10);
            day.hourly = true;
            day.hours = &c;
            day.before = &c == climate_year.days.data() ? nullptr : &c - 1;
            bool rained = false;
            for (std::size_t h = 0; h < 24; ++h) {
                const auto& o = c.hours[h];
                day.falls[h] = static_cast<std::int8_t>(o.precipitation <= 0 ? 0 : o.snow ? 2 : 1);
                rained = rained || day.falls[h] == 1;
            }
            day.snow = c.snowing();
            day.rain_flag = day.wet && rained;
            day.thunder = c.thunder;
            day.fog = c.fog;
            day.sand = false;
        }
    }
    // What the disc holds: New York's maxima of January 1998 were lost, Tokyo's humidity of July 2004 too,
    // a few humidities elsewhere, a few amounts of rain failed their check; London filed nothing on the 10th
    // and Moscow's line of the 20th carries the 21st; Cairo has no rain at all in July.
    for (int d = 1; d <= n; ++d) {
        Day& day = days[static_cast<std::size_t>(d - 1)];
        if (s.no == 72503 && year == 1998)
            day.tmax_missing = true;
        if ((s.no == 47662 && month == 7) || noise(s.no, year * 100 + month, d) > 0.98)
            day.rh = -99;
        day.rain_rejected = noise(s.no, year * 100 + month, d) < 0.03;
        if ((s.no == 3772 && d == 10) || (s.no == 27612 && d == 20))
            day.present = false;
        if (s.no == 62366 && month == 7)
            day.wet = day.rain_flag = day.thunder = false, day.rain = -1;
    }
    // The day's line is the statistics of its reports: their mean pressure and cloud, and no strongest wind
    // weaker than one of theirs, nor much stronger than their strongest (a station of the climate keeps its
    // day's strongest 10-minute wind, which its hours' reports are of).
    std::vector<double> sea(days.size()), cloud(days.size());
    std::vector<int> seen(days.size()), clouds(days.size());
    std::vector<long> strongest(days.size(), -1);
    for (int d = 1; d <= n; ++d) {
        if (!files_reports(s, year, month, d))
            continue;
        for (int k = 0; k < 4; ++k) {
            const Sample x = sample_of(s, days, year, month, d, k);
            if (x.local_day < 1 || x.local_day > n)
                continue;
            const auto i = static_cast<std::size_t>(x.local_day - 1);
            sea[i] += x.sea, ++seen[i];
            if (x.amount != 9)
                cloud[i] += x.tenths, ++clouds[i];
            strongest[i] = std::max(strongest[i], x.speed);
        }
    }
    for (std::size_t i = 0; i < days.size(); ++i) {
        Day& day = days[i];
        day.line_sea = seen[i] ? sea[i] / seen[i] : day.sea;
        day.line_cloud = clouds[i] ? std::lround(10 * cloud[i] / clouds[i]) : day.cloud;
        if (strongest[i] >= 0 && !day.hourly)
            day.wind_max = std::clamp(day.wind_max, strongest[i],
                                      std::lround(1.4 * static_cast<double>(strongest[i]) + 2));
        day.wind_max = std::max(day.wind_max, strongest[i]);
    }
    return days;
}

fx::MonthFields month_of(const Station& s, int year, int month) {
    const std::vector<Day> days = days_of(s, year, month);
    fx::MonthFields m;
    m.number = s.no;
    m.year = year;
    m.month = month;
    auto f = [&](int k, std::string t) { m.field[static_cast<std::size_t>(k)] = std::move(t); };
    auto date = [&](int d) { return num(month * 100 + d); };
    struct Extremes {
        long count = 0;
        double sum = 0;
        long hi = LONG_MIN, lo = LONG_MAX;
        int hi_day = 0, lo_day = 0;
        void add(long v, int d) {
            ++count, sum += static_cast<double>(v);
            if (v > hi)
                hi = v, hi_day = d;
            if (v < lo)
                lo = v, lo_day = d;
        }
        long mean() const { return std::lround(sum / static_cast<double>(count)); }
    };
    Extremes p, t, tx, tn, rh, rain, wind, cloud, gust;
    std::array<int, 37> directions{};
    int wet = 0, mm1 = 0, fog = 0, snow = 0, thunder = 0, sand = 0, clear = 0, overcast = 0, present = 0;
    for (int d = 1; d <= static_cast<int>(days.size()); ++d) {
        const Day& day = days[static_cast<std::size_t>(d - 1)];
        if (!day.present)
            continue;
        ++present;
        p.add(pressure_of(s, day.line_sea), d);
        t.add(day.t, d);
        if (!day.tmax_missing)
            tx.add(day.tmax, d);
        tn.add(day.tmin, d);
        if (day.rh >= 0)
            rh.add(day.rh, d);
        if (day.rain >= 0 && !day.rain_rejected)
            rain.add(day.rain, d);
        wind.add(day.wind, d);
        gust.add(day.wind_max, d);
        cloud.add(day.line_cloud, d);
        ++directions[static_cast<std::size_t>(day.direction)];
        wet += day.rain_flag, mm1 += day.rain >= 1 && !day.rain_rejected, fog += day.fog, snow += day.snow,
            thunder += day.thunder, sand += day.sand, clear += day.line_cloud < 15, overcast += day.line_cloud >= 85;
    }
    // The hours between the daily means: a day's highest pressure and humidity lie above its mean, its
    // lowest below.
    const bool height = s.indicator == '2' || s.indicator == '3';
    f(54, std::string(1, s.indicator));
    m.high_indicator = m.low_indicator = std::string(1, s.indicator);
    const std::string d = num(present);
    if (s.indicator == '9') {
        f(0, "-9999");
    } else {
        f(0, num(p.mean()));
        f(18, num(p.hi + (height ? 12 : 25)));
        f(19, date(p.hi_day));
        f(20, num(p.lo - (height ? 15 : 30)));
        f(21, date(p.lo_day));
        f(22, d);
    }
    f(1, d);
    f(2, num(t.mean()));
    f(3, d);
    f(4, tx.count == 0 ? "-999" : num(tx.mean()));
    f(5, num(tx.count));
    f(6, num(tn.mean()));
    f(7, d);
    const double mean_t = static_cast<double>(t.mean()) / 10;
    f(8, rh.count == 0 ? "-999" : num(tenths(vapour(mean_t, static_cast<double>(rh.mean())))));
    f(9, num(rh.count));
    f(10, rh.count == 0 ? "-99" : num(rh.mean()));
    f(11, num(rh.count));
    f(12, num(cloud.mean()));
    f(13, d);
    const bool no_rain = rain.count == 0;
    f(14, no_rain ? "-1" : num(std::lround(rain.sum)));
    f(15, num(rain.count));
    f(16, num(wind.mean()));
    f(17, d);
    f(23, tx.count == 0 ? "-999" : num(tx.hi));
    f(24, tx.count == 0 ? "0" : date(tx.hi_day));
    f(25, num(tn.lo));
    f(26, date(tn.lo_day));
    f(27, d);
    if (rh.count > 0) {
        f(28, num(std::min(100L, rh.hi + 12)));
        f(29, date(rh.hi_day));
        f(30, num(std::max(5L, rh.lo - 20)));
        f(31, date(rh.lo_day));
    } else {
        f(28, "-99"), f(29, "0"), f(30, "-99"), f(31, "0");
    }
    f(32, num(rh.count));
    f(33, no_rain ? "-1" : num(rain.hi));
    f(34, no_rain || rain.hi == 0 ? "0" : date(rain.hi_day));
    f(35, num(rain.count));
    f(36, num(gust.hi));
    f(37, num(days[static_cast<std::size_t>(gust.hi_day - 1)].direction));
    f(38, date(gust.hi_day));
    f(39, d);
    const auto most = std::max_element(directions.begin() + 1, directions.end());
    f(40, num(most - directions.begin()));
    f(41, num(*most));
    f(42, d);
    f(43, num(sand));
    f(44, num(wet));
    f(45, num(fog));
    f(46, num(snow));
    f(47, num(thunder));
    f(48, s.no == 89664 ? "-9" : d);
    f(49, num(mm1));
    f(50, d);
    f(51, num(clear));
    f(52, num(overcast));
    f(53, d);
    return m;
}

// A Japanese station of the disc's own climate has the normals the surface normals give it (1971-2000): the
// sea-level pressure and mean temperature the curves its days are drawn about, the humidity and
// precipitation the yearly curves through the means of its days, the vapour pressure of the month's
// temperature and humidity; so that its month here stands against the normal the surface programs show.
void surface_normals(const demodisc::climate::Station& js, fx::NormalsFields& n) {
    namespace cl = demodisc::climate;
    namespace yc = demodisc::year_curve;
    constexpr int first = 1971, last = 2000;
    std::array<double, 13> humidity{}, rain{}; // the means of a day by month
    for (int y = first; y <= last; ++y) {
        const cl::Year year = cl::year_made(js, y);
        for (const auto& d : year.days) {
            const auto m = static_cast<std::size_t>(d.month);
            const double per_day = 1.0 / (last - first + 1) / cl::days_in(y, d.month);
            humidity[m] += per_day * d.mean_humidity;
            rain[m] += per_day * d.precipitation;
        }
    }
    const yc::Smooth humid(humidity), wet(rain);
    for (int m = 1; m <= 12; ++m) {
        double sea = 0, t = 0, rh = 0, mm = 0;
        const int days = yc::normal_days(m);
        for (int d = 1; d <= days; ++d) {
            const double at = yc::month_at(m, d);
            sea += cl::sea_level_normal(js, yc::day_of(at)) / days;
            t += cl::temperature_normal(js, yc::day_of(at)) / days;
            rh += humid(at) / days;
            mm += std::max(0.0, wet(at));
        }
        auto& b = n.month[static_cast<std::size_t>(m)];
        b.pressure = num(tenths(sea));
        b.indicator = std::string(1, '0');
        b.temperature = num(tenths(t));
        b.vapour = num(tenths(yc::vapour(t, rh)));
        b.humidity = num(std::lround(rh));
        b.precipitation = num(tenths(mm));
    }
}

// The normals of 1951-1980, a few tenths cooler than the later years.
fx::NormalsFields normals_of(const Station& s) {
    fx::NormalsFields n;
    n.number = s.no;
    if (const auto* js = demodisc::climate::station(static_cast<int>(s.no)); js && js->anchored()) {
        surface_normals(*js, n);
        return n;
    }
    for (int m = 1; m <= 12; ++m) {
        auto& b = n.month[static_cast<std::size_t>(m)];
        // Nairobi's normal is of the sea-level pressure, while its reports give the station level.
        const char ind = s.no == 63740 ? '0' : s.indicator;
        const double t = month_temperature(s, m) - 0.3;
        b.pressure = s.indicator == '9' ? "-9999"
                                        : num(ind == '0' ? tenths(month_sea_pressure(s, m))
                                                         : pressure_of(s, month_sea_pressure(s, m)));
        b.indicator = std::string(1, ind);
        b.temperature = num(tenths(t));
        b.vapour = num(tenths(vapour(t, month_humidity(s, m))));
        b.humidity = num(std::lround(month_humidity(s, m)));
        b.precipitation = num(tenths(month_rain(s, m)));
    }
    return n;
}

// The hour of the first report in the station's local day, counted from 00 UTC: the first multiple of six
// at or after local midnight.
int first_report(const Station& s) {
    const int hours = world::jisa_of(s.jisa)[0];
    int h = -18;
    while (h < -hours)
        h += 6;
    return h;
}

// The weather code of a report of the day, its fall that of fall_at() and its sky its total cloud (tenths).
char weather_code(const Day& d, int fall, double sky) {
    if (fall != 0 && d.hourly)
        return d.thunder ? 'F' : fall == 2 ? 'C' : 'A';
    if (fall != 0)
        return d.thunder ? 'F' : d.snow && d.rain_flag ? 'B' : d.snow ? 'C' : 'A';
    if (d.fog)
        return '8';
    if (d.sand)
        return '6';
    return sky < 1.5 ? '1' : sky < 5 ? '2' : sky < 8 ? '3' : '4';
}

std::array<Sample, 4> local_reports(const Station& s, const std::vector<Day>& days, int year, int month, int d);

fx::DailyFields day_line(const Station& s, const std::vector<Day>& days, int year, int month, int d) {
    const Day& day = days[static_cast<std::size_t>(d - 1)];
    fx::DailyFields out;
    out.number = s.no;
    out.day = d;
    auto f = [&](int k, std::string t) { out.field[static_cast<std::size_t>(k)] = std::move(t); };
    const double r = noise(s.no, year * 100 + month, d);
    // The report-time digit: the first six-hourly report of the station's local day.
    const char digit = static_cast<char>('0' + first_report(s) / 6 + 3);
    // 1998 gave no report times at Sydney, so its table cannot head the weather columns.
    const bool timeless = s.no == 94767 && year == 1998;
    const std::string tq = timeless ? "  " : std::string(1, digit) + (r < 0.1 ? "1" : "F");
    if (s.indicator != '9')
        f(1, num(pressure_of(s, day.line_sea)));
    f(2, std::string(1, s.indicator) + " F");
    f(3, num(day.t));
    f(4, tq);
    f(5, day.tmax_missing ? "-999" : num(day.tmax));
    f(6, r < 0.05 ? "2" : "0");
    f(7, num(day.tmin));
    f(8, "0");
    f(9, num(day.rh));
    f(10, tq);
    f(11, num(day.rain));
    f(12, timeless ? "  " : std::string(1, digit) + (day.rain_rejected ? "5" : "4"));
    f(13, num(day.wind));
    f(14, tq);
    f(15, num(day.wind_max));
    f(16, num(day.direction));
    f(18, num(day.line_cloud));
    f(19, tq);
    f(20, day.sand ? "1" : "0");
    f(21, day.rain_flag ? "1" : "0");
    f(22, day.fog ? "1" : "0");
    f(23, day.snow ? "1" : "0");
    f(24, day.thunder ? "1" : "0");
    f(26, timeless ? " " : std::string(1, digit));
    // The weather of each of the day's four reports, as the report itself gives it.
    const std::array<Sample, 4> four = local_reports(s, days, year, month, d);
    for (std::size_t i = 1; i <= 4; ++i)
        out.flag[i] = std::string(1, weather_code(day, four[i - 1].fall, four[i - 1].tenths));
    return out;
}

// The stations of a month: all, but for those that started reporting later and those that stopped.
bool reports(const Station& s, int year, int month) {
    if (s.no == 99999)
        return year == 2004;
    if (year == 1998)
        return s.no != 48698 && s.no != 91680;
    return !(month == 7 && s.no == 44454);
}

std::string hour_file_of(int year, int month, int day);

void write_disc(const demodisc::Disc& disc) {
    std::vector<std::string> index, normals;
    for (const Station& s : stations()) {
        if (s.no == 99999)
            continue; // reports, but the index does not know it
        index.push_back(fx::index_line({s.no, s.name, s.country, s.ido, s.keido, s.kiatukei, s.jisa}));
        if (s.no != 89664)
            normals.push_back(fx::normals_line(normals_of(s)));
    }
    disc.write("world/world.idx", fx::file_of(index));
    disc.write("world/normal/month.dat", fx::file_of(normals));
    const std::pair<int, int> months[] = {{1998, 1}, {2004, 1}, {2004, 7}};
    for (auto [y, m] : months) {
        std::vector<std::string> lines;
        std::vector<std::pair<const Station*, std::vector<Day>>> series;
        for (const Station& s : stations())
            if (reports(s, y, m)) {
                lines.push_back(fx::month_line(month_of(s, y, m)));
                series.emplace_back(&s, days_of(s, y, m));
            }
        char name[64];
        std::snprintf(name, sizeof name, "world/%04d/month/mn%04d%02d.dat", y, y, m);
        disc.write(name, fx::file_of(lines));
        for (int d = 1; d <= world::days_in_month(y, m); ++d) {
            std::vector<std::string> day;
            for (const auto& [s, days] : series) {
                const Day& dd = days[static_cast<std::size_t>(d - 1)];
                fx::DailyFields f = day_line(*s, days, y, m, d);
                if (s->no == 27612 && d == 20)
                    f.day = 21; // the line the reader does not take for the 20th
                else if (!dd.present)
                    continue;
                day.push_back(fx::daily_line(f));
            }
            std::snprintf(name, sizeof name, "world/%04d/daily/dy%02d%02d.dat", y, m, d);
            disc.write(name, fx::file_of(day));
            // 1998 keeps no synoptic reports.
            if (y >= 1999) {
                std::snprintf(name, sizeof name, "world/%04d/hour/hr%02d%02d.dat", y, m, d);
                disc.write(name, hour_file_of(y, m, d));
            }
        }
    }
}

// Whether the station's reports of a UTC day are on the disc: 1998 keeps none, and Tokyo sent nothing on the
// 15th.
bool files_reports(const Station& s, int year, int month, int day) {
    return year >= 1999 && reports(s, year, month) && !(s.no == 47662 && day == 15);
}

// The UTC hour of report k (0 to 3) of a UTC day: 00, 06, 12 and 18, but Sapporo files an hour early (23, 05,
// 11 and 17 UTC).
int utc_hour_of(const Station& s, int k) {
    return s.no == 47412 ? (k == 0 ? 5 : k == 1 ? 11 : k == 2 ? 17 : 23) : 6 * k;
}

// The code of a total or low cloud amount in tenths, as the hourly view reads it back: 0, "0以上1以下",
// "2～3", 4, 5, 6, "7～8", "9以上10未満", 10.
int cloud_code(double tenths) {
    const long t = std::lround(tenths);
    return t <= 0 ? 0 : t == 1 ? 1 : t <= 3 ? 2 : t == 4 ? 3 : t == 5 ? 4 : t == 6 ? 5 : t <= 8 ? 6 : t == 9 ? 7 : 8;
}
// The tenths a code stands for (the middle of its range).
double cloud_tenths(int code) {
    static constexpr double kTenths[] = {0, 1, 2.5, 4, 5, 6, 7.5, 9, 10};
    return code >= 0 && code <= 8 ? kTenths[code] : 0;
}

// The hour (1 to 24, 0 the last of the day before) of a station of the climate's day.
const demodisc::climate::Hour* hour_at(const Day& d, int h) {
    if (h >= 1 && h <= 24)
        return &d.hours->hours[static_cast<std::size_t>(h - 1)];
    return h <= 0 && d.before ? &d.before->hours[static_cast<std::size_t>(h + 23)] : nullptr;
}

// Report k of a UTC day from the station's days: its temperature follows the daily cycle between the local
// day's minimum and maximum, its weather and visibility the day's; a station of the disc's own climate
// reports its hour as its registers give it (youso's 東京 at 03, 09, 15 and 21 h the same values).
Sample sample_of(const Station& s, const std::vector<Day>& days, int year, int month, int day, int k) {
    const int n = static_cast<int>(days.size());
    auto cycle_at = [&](double local_hour) {
        return 0.5 + 0.5 * std::cos(2 * kPi * (local_hour - 14.5) / 24); // 1 at 14:30
    };
    // The four reports of a local day fall at the same local hours every day: their mean cycle, about which
    // they swing so that the day's reports average to its daily line's mean.
    double mean_cycle = 0;
    for (int j = 0; j < 4; ++j)
        mean_cycle += cycle_at(std::fmod(utc_hour_of(s, j) + s.jisa / 100 + 48.0, 24.0)) / 4;
    Sample x;
    const int local = utc_hour_of(s, k) + s.jisa / 100;
    x.local_day = day + (local < 0 ? -1 : local >= 24 ? 1 : 0);
    x.local_hour = std::fmod(local + 24.0, 24.0);
    const Day& dd = days[static_cast<std::size_t>(std::clamp(x.local_day, 1, n) - 1)];
    x.day = &dd;
    x.r = noise(s.no, year * 400 + month * 32 + day, k);
    x.w = noise(s.no, day * 4 + k, 11);
    const double cycle = cycle_at(x.local_hour);
    x.temperature_missing = x.r > 0.97;
    x.fall = fall_at(dd, static_cast<int>(x.local_hour), noise(s.no, day * 4 + k, 12));
    const bool calm = dd.wind == 0 && x.r < 0.5;
    if (dd.hours) {
        const int h = static_cast<int>(x.local_hour);
        const auto* o = hour_at(dd, h);
        if (!o)
            o = hour_at(dd, 1);
        x.sea = o->sea_pressure;
        x.temperature = tenths(o->temperature);
        x.humidity = dd.rh < 0 ? -99 : std::lround(o->humidity);
        x.direction = o->direction == 0 ? 0 : static_cast<int>(std::lround(o->direction * 2.25));
        x.speed = o->direction == 0 ? 0 : std::lround(o->speed);
        x.tenths = o->cloud;
        if (k % 2 == 0) {
            // The 12 hours' fall before the report.
            double fell = 0;
            for (int back = 0; back < 12; ++back)
                if (const auto* before = hour_at(dd, h - back))
                    fell += before->precipitation;
            x.precipitation = std::lround(fell);
        }
    } else {
        x.sea = dd.sea + 1.5 * (x.r - 0.5);
        x.temperature = std::clamp(
            dd.t + std::lround(static_cast<double>(dd.tmax - dd.tmin) * (cycle - mean_cycle)), dd.tmin, dd.tmax);
        x.humidity = dd.rh < 0 ? -99 : std::clamp(dd.rh + std::lround(12 * (mean_cycle - cycle)), 5L, 100L);
        x.direction = calm ? 0 : (dd.direction + k) % 36 + 1;
        x.speed = calm ? 0 : std::max(1L, dd.wind + std::lround(2 * (cycle - 0.3)));
        // An hour that rains or snows lies under cloud, whatever the day's mean sky.
        x.tenths = std::max(x.fall != 0 ? 9.0 : 0.0, cloud_tenths(cloud_code(static_cast<double>(dd.cloud) / 10)));
        if (k % 2 == 0)
            x.precipitation = dd.rain > 0 ? (dd.rain + 1) / 2 : 0;
    }
    if (x.r > 0.98 && x.direction != 0)
        x.direction = 99;
    // A sky not seen now and then.
    x.amount = x.r > 0.97 ? 9 : cloud_code(x.tenths);
    return x;
}

// The four reports of a station's local day, in their order through the day.
std::array<Sample, 4> local_reports(const Station& s, const std::vector<Day>& days, int year, int month, int d) {
    std::array<Sample, 4> out{};
    std::size_t i = 0;
    for (int day = d - 1; day <= d + 1; ++day)
        for (int k = 0; k < 4; ++k)
            if (Sample x = sample_of(s, days, year, month, day, k); x.local_day == d && i < out.size()) {
                // Sorted by the hour of the local day as they come.
                std::size_t j = i++;
                while (j > 0 && out[j - 1].local_hour > x.local_hour)
                    out[j] = out[j - 1], --j;
                out[j] = x;
            }
    return out;
}

// The low cloud's amount of a report (its code, as the total's): a rain or snow falls from a low layer over
// nearly all the cloud, a thunderstorm's from the whole; a dry sky is anything from high and middle cloud
// alone to a deck of stratocumulus.
int low_amount_of(int amount, bool falling, bool thunder, double q) {
    if (amount == 9 || amount == 0 || thunder)
        return amount;
    if (falling)
        return q < 0.6 ? amount : amount - 1;
    return std::min(amount, static_cast<int>(amount * q * 1.15));
}

// The cloud types of a report, agreeing with its amounts and weather: no low cloud where the low amount is
// none, a cirrostratus over the whole sky only under a full sky, the thick altostratus or nimbostratus only
// under six tenths or more, the cumulonimbus with the thunder, the ragged cloud under the rain, nothing seen
// over a whole sky of low cloud.
struct CloudTypes {
    int low = 0, middle = 0, high = 0; // -1 not seen ("/")
};
CloudTypes cloud_types(int amount, int low_amount, bool falling, bool thunder, double q1, double q2, double q3) {
    CloudTypes c;
    auto pick = [](std::initializer_list<int> codes, double q) {
        return *(codes.begin() + static_cast<std::size_t>(q * 1000) % codes.size());
    };
    if (low_amount == 0)
        c.low = 0;
    else if (thunder)
        c.low = pick({3, 9}, q1);
    else if (falling)
        c.low = pick({7, 6, 5}, q1);
    else
        c.low = pick({1, 2, 4, 5, 6, 8}, q1);
    if (falling && amount >= 6)
        c.middle = pick({2, 2, 7}, q2);
    else
        c.middle = amount >= 6 ? pick({0, 3, 4, 5, 6, 7, 2}, q2) : pick({0, 3, 4, 5, 6, 7}, q2);
    // Above a thick layer the high cloud is not seen, nor the middle cloud over a whole sky of low cloud.
    if (low_amount == 8)
        c.middle = -1;
    if ((c.middle == 2 && amount == 8) || low_amount == 8)
        c.high = -1;
    else if (thunder)
        c.high = pick({3, 2}, q3);
    else
        c.high = amount == 8 ? pick({0, 1, 2, 4, 5, 6, 7, 9}, q3) : pick({0, 1, 2, 4, 5, 6, 8, 9}, q3);
    if (q1 < 0.08)
        c.low = -1;
    if (q2 < 0.08)
        c.middle = -1;
    if (q3 < 0.08)
        c.high = -1;
    return c;
}

// The synoptic reports of one UTC day from the station's days: four a station (sample_of); the codes keep the
// missing marks and the flags of the reports.
std::string hour_file_of(int year, int month, int day) {
    std::vector<std::string> lines;
    for (const Station& s : stations()) {
        if (!files_reports(s, year, month, day))
            continue;
        const std::vector<Day> days = days_of(s, year, month);
        for (int k = 0; k < 4; ++k) {
            const Sample x = sample_of(s, days, year, month, day, k);
            const Day& dd = *x.day;
            const double r = x.r, w = x.w, local_hour = x.local_hour;
            fx::HourFields f = fx::report(s.no, day, utc_hour_of(s, k));
            auto set = [&](world::Hr h, std::string t) {
                f.field[static_cast<std::size_t>(h)] = std::move(t);
            };
            using world::Hr;
            if (s.indicator != '9')
                set(Hr::pressure, num(pressure_of(s, x.sea)));
            set(Hr::indicator, std::string(1, s.indicator) + " ");
            set(Hr::temperature, x.temperature_missing ? "-999" : num(x.temperature));
            if (k == 2)
                set(Hr::maximum, num(dd.tmax));
            if (k == 0)
                set(Hr::minimum, num(dd.tmin));
            set(Hr::humidity, r < 0.03 ? "-99" : num(x.humidity));
            const int fall = x.fall;
            const bool rain = fall != 0;
            if (x.precipitation >= 0)
                set(Hr::precipitation, num(x.precipitation));
            set(Hr::direction, x.direction == 0 ? "00" : num(x.direction));
            set(Hr::speed, num(x.speed));
            const int amount = x.amount;
            set(Hr::total, amount == 9 ? "/" : num(amount));
            if (r > 0.9)
                set(Hr::total_flag, "A");
            const int low_amount = low_amount_of(amount, rain, dd.thunder && rain, noise(s.no, day * 4 + k, 13));
            set(Hr::low_amount, low_amount == 9 ? "/" : num(low_amount));
            if (amount == 0)
                set(Hr::low_amount_flag, "1");
            const CloudTypes types =
                cloud_types(amount, low_amount, rain, dd.thunder && rain, noise(s.no, day * 4 + k, 8),
                            noise(s.no, day * 4 + k, 9), noise(s.no, day * 4 + k, 10));
            auto cloud = [&](Hr type, Hr flag, int code) {
                if (amount == 0)
                    set(flag, "1");
                else
                    set(type, code < 0 ? "/" : num(code));
            };
            cloud(Hr::low, Hr::low_flag, types.low);
            cloud(Hr::middle, Hr::middle_flag, types.middle);
            cloud(Hr::high, Hr::high_flag, types.high);
            const bool weather = rain || dd.fog || dd.sand;
            if (w < 0.03)
                set(Hr::present, "-9");
            else if (!weather && w < 0.4)
                set(Hr::present_flag, "1");
            else if (rain)
                set(Hr::present, num(dd.thunder                          ? 95
                                     : (dd.hourly ? fall == 2 : dd.snow) ? 71 + static_cast<long>(3 * w)
                                                                         : 60 + static_cast<long>(5 * w)));
            else if (dd.fog && (local_hour < 10 || local_hour > 20))
                set(Hr::present, "45");
            else if (dd.sand)
                set(Hr::present, "07");
            else
                set(Hr::present, num(amount >= 6 ? 3 : 2));
            if (w > 0.95)
                set(Hr::present_flag, w > 0.98 ? "B" : "A");
            set(Hr::past, w < 0.05 ? "/"
                                   : num(dd.wet        ? (dd.snow      ? 7
                                                          : dd.thunder ? 9
                                                                       : 6)
                                         : amount >= 6 ? 2
                                                       : 0));
            if (!dd.wet && w > 0.4 && w < 0.5)
                set(Hr::past, ""), set(Hr::past_flag, "1");
            // Visibility by the weather: fog and dust close it in, rain lowers it, a clear day sees far.
            static constexpr const char* kFog[] = {"90", " 5", "94"};
            static constexpr const char* kRain[] = {"20", "50", "56", "65"};
            static constexpr const char* kDust[] = {" 5", "20", "51"};
            static constexpr const char* kFair[] = {"65", "80", "81", "88", "89", "97", "99"};
            const auto pick = [&](const auto& codes) {
                return codes[static_cast<std::size_t>(w * 1000) % std::size(codes)];
            };
            set(Hr::visibility, r < 0.01                                         ? "-9"
                                : dd.fog && (local_hour < 10 || local_hour > 20) ? pick(kFog)
                                : dd.sand                                        ? pick(kDust)
                                : rain                                           ? pick(kRain)
                                                                                 : pick(kFair));
            lines.push_back(fx::hour_line(f));
        }
    }
    return fx::file_of(lines);
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("world/world_zurude.txt");
}

const demodisc::Register reg{{"world", write_disc, configure_suite}};

} // namespace
