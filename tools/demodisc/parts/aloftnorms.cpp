// The upper-air normals: the station index of the 19 upper-air stations, the monthly radiosonde normals of
// four of them at both times, and the rocket normals of 47513 in both divisions. Every month's temperatures,
// heights and winds come from the upper-air model the soundings and their ranks share (a tropopause lower in
// the north and in winter, a jet near 200-250 hPa that is stronger in winter); no humidity above 300 hPa,
// and a few missing cells.
#include "apps/aloftnorms/fixtures/aloft_writer.h"
#include "platform/text/number_format.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

namespace afx = aloftnorms::fixtures;
namespace fx = shared::fixtures;

constexpr double kPi = 3.14159265358979;
constexpr int kLevels[] = {5,   10,  15,  20,  30,  40,  50,  70,  100, 125, 150, 175, 200,
                           250, 300, 350, 400, 500, 600, 700, 800, 850, 900, 925, 1000};

namespace cl = demodisc::climate;

// The season's part: 1 in midwinter (late January), -1 in midsummer, as the upper air's model has it.
double winter(int month) {
    return -cl::aloft_season(month);
}

// The evening's air against the morning's (21h less 09h) at p hPa in a month, by the height of its standard
// level above the ground: near the ground the morning is still cold in winter (21h some half a kelvin warmer)
// and already warm in summer (21h about a kelvin cooler), the more where the ground's yearly swing is wide
// (an island's air swings little); the afternoon's mixed layer keeps its warmth into the evening in its upper
// part (850 hPa some 0.3 to 0.5 K warmer at 21h); aloft the difference is a tenth or two, and the
// stratosphere a little cooler at night. Its relative humidity, wind speed and turn follow the same layers.
struct Evening {
    double warmer, moister, faster, veer;
};
Evening evening_of(const cl::Aloft& air, double p, double month) {
    const double season = cl::aloft_season(month) * (air.amplitude < 0 ? -1 : 1);
    const double km = cl::standard_height(p) / 1000;
    const double land = std::clamp(std::abs(air.amplitude) / 12, 0.3, 1.2);
    const double ground = (-0.25 - 0.75 * season) * land * std::exp(-km / 0.35);
    const double mixed = (0.3 + 0.15 * season) * land * std::exp(-std::pow((km - 1.4) / 1.0, 2));
    const double free =
        0.15 * std::exp(-std::pow((km - 5) / 4, 2)) - 0.2 * std::clamp((km - 16) / 20, 0.0, 1.0);
    Evening e;
    e.warmer = ground + mixed + free;
    // The cooler evening air near the ground is the moister, the more in summer.
    e.moister = (2.5 + 1.5 * season) * land * std::exp(-km / 1.5) + 0.5;
    // The evening's stable ground layer slows the wind beneath it; above it the wind, freed from the
    // ground's drag, runs a little faster and veers.
    e.faster = 1 - 0.12 * std::exp(-km / 0.3) + 0.06 * std::exp(-std::pow((km - 0.8) / 0.5, 2));
    e.veer = 6 * std::exp(-std::pow((km - 0.8) / 0.6, 2)) * kPi / 180;
    return e;
}

// The heights of the evening's column: the morning's with the hypsometric relation over the evening's warmth,
// integrated from the ground's pressure up in thin layers.
double evening_height(const cl::Aloft& air, double p, double month) {
    constexpr double r_over_g = 287.053 / 9.80665;
    const double ground_p = 1013.25;
    const int steps = 96;
    const double step = std::log(ground_p / p) / steps;
    double dz = 0;
    for (int i = 0; i < steps; ++i)
        dz += r_over_g * evening_of(air, ground_p * std::exp(-(i + 0.5) * step), month).warmer * step;
    return cl::aloft_height(air, p, month) + dz;
}

// The evening's mean wind: the morning's, slowed or quickened and veered in the ground's layers, with the
// small tide of the winds aloft.
cl::Wind evening_wind(const cl::Aloft& air, double p, double month) {
    const cl::Wind w = cl::aloft_wind(air, p, month);
    const Evening e = evening_of(air, p, month);
    const double km = cl::standard_height(p) / 1000;
    const double c = std::cos(e.veer), s = std::sin(e.veer);
    // A clockwise turn of the wind vector (the direction it blows from veers with it).
    cl::Wind out{e.faster * (w.u * c + w.v * s), e.faster * (-w.u * s + w.v * c)};
    const double aloft = std::clamp(km / 10, 0.0, 1.0);
    out.u += 0.3 * aloft, out.v -= 0.2 * aloft;
    return out;
}

struct Sonde {
    const char* number;
    double lat;
    cl::Aloft air() const { return cl::aloft_of(std::atoi(number), lat); }
};

void write_sonde(const demodisc::Disc& disc, const Sonde& s) {
    std::vector<std::string> lines;
    for (int time : {9, 21}) {
        for (int level : kLevels) {
            const cl::Aloft air = s.air();
            std::array<std::array<double, 13>, 9> v{};
            double su = 0, sv = 0;
            for (int m = 1; m <= 12; ++m) {
                const auto i = static_cast<std::size_t>(m - 1);
                // The model's temperatures stand at the standard heights of their pressures, the heights its
                // layers build from them.
                const bool evening = time == 21;
                const Evening e = evening_of(air, level, m);
                const double z = evening ? evening_height(air, level, m) : cl::aloft_height(air, level, m);
                const double t =
                    cl::aloft_temperature(air, cl::standard_height(level), m) + (evening ? e.warmer : 0);
                const cl::Wind w = evening ? evening_wind(air, level, m) : cl::aloft_wind(air, level, m);
                v[1][i] = std::round(t * 10);
                v[2][i] = std::round(std::max(10.0, 78 - 0.06 * (1000 - level)) + 8 * -winter(m) +
                                     (evening ? e.moister : 0));
                v[3][i] = std::round(cl::aloft_scalar_speed(w) * 10);
                v[4][i] = std::round(z);
                // The vector's size and direction from its own components, as they are stored.
                v[7][i] = std::round(w.u * 10);
                v[8][i] = std::round(w.v * 10);
                const cl::Wind stored{v[7][i] / 10, v[8][i] / 10};
                v[5][i] = std::round(stored.speed() * 10);
                v[6][i] = std::round(stored.direction());
                su += w.u, sv += w.v;
            }
            for (int e : {1, 2, 3, 4}) {
                double sum = 0;
                for (int i = 0; i < 12; ++i)
                    sum += v[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)];
                v[static_cast<std::size_t>(e)][12] = std::round(sum / 12);
            }
            // The year's vector is the mean of the months' vectors.
            v[7][12] = std::round(su / 12 * 10);
            v[8][12] = std::round(sv / 12 * 10);
            const cl::Wind year{v[7][12] / 10, v[8][12] / 10};
            v[5][12] = std::round(year.speed() * 10);
            v[6][12] = std::round(year.direction());
            static constexpr int kCodes[] = {0, 500, 2000, 2600, 8000, 8100, 8200, 8300, 8400};
            for (int e = 1; e <= 8; ++e) {
                std::vector<fx::NormalsCell> cells;
                for (int i = 0; i < 13; ++i) {
                    int value = static_cast<int>(v[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)]);
                    if (e == 2 && level < 300)
                        cells.push_back(fx::not_applicable());
                    else if (level == 5 && e != 4 && (i == 6 || i == 7) && s.lat < 30)
                        cells.push_back(fx::missing()); // summer balloons seldom reached 5 hPa there
                    else
                        cells.push_back(fx::present(value));
                }
                auto line = afx::sonde_monthly(s.number, kCodes[e], time, level, cells);
                line.years = level <= 10 ? 24 : 30;
                // The period of the normals the suite's menus name; the highest levels from their first
                // years.
                line.first_year = level <= 10 ? 1977 : 1971;
                line.last_year = 2000;
                lines.push_back(fx::normals_line(line));
            }
        }
    }
    afx::write_lines(disc.root, afx::monthly_path(s.number), lines);
}

void write_rocket(const demodisc::Disc& disc) {
    // The rocket range stands on the Sanriku coast, no station of the surface table: its ground is that of
    // 大船渡 a few kilometres away, the coast's own climate, not the open sea's.
    const cl::Station& coast = *cl::station(47512);
    const cl::Aloft air{39.03, cl::yearly_mean(coast), cl::yearly_half_range(coast)};
    std::vector<std::string> lines;
    auto line = [&](int division, int element, int level, const std::function<afx::RocketCell(int)>& cell) {
        afx::RocketLineFields f;
        f.division = division;
        f.element = element;
        f.level = level;
        f.years = 21;
        f.first_year = 1980;
        f.last_year = 2000;
        for (int m = 1; m <= 13; ++m)
            f.cells.push_back(cell(m));
        lines.push_back(afx::rocket_line(f));
    };
    // A month's value, or the year's as the mean of its months'.
    auto of_month = [](int m, const auto& value) {
        if (m <= 12)
            return value(m);
        double sum = 0;
        for (int k = 1; k <= 12; ++k)
            sum += value(k) / 12;
        return sum;
    };
    // The month's mean wind at z km (the year's the mean of the months' vectors, its speed the months' mean).
    auto pressure_at = [](double z) { return 55.3 * std::exp(-(z - 20) / 6.8); };
    auto wind_of = [&](double z, int m) {
        if (m <= 12)
            return cl::aloft_wind(air, pressure_at(z), m);
        cl::Wind year;
        for (int k = 1; k <= 12; ++k) {
            const cl::Wind w = cl::aloft_wind(air, pressure_at(z), k);
            year.u += w.u / 12, year.v += w.v / 12;
        }
        return year;
    };
    auto scalar_of = [&](double z, int m) {
        return of_month(m, [&](int k) { return cl::aloft_scalar_speed(wind_of(z, k)); });
    };
    auto tenth = [](double v) { return std::round(v * 10) / 10; };
    // The vector's size and direction from its components as they are stored.
    auto stored = [&](double z, int m) {
        const cl::Wind w = wind_of(z, m);
        return cl::Wind{tenth(w.u), tenth(w.v)};
    };
    auto fields = [&](int division, double z, double p_or_height) {
        line(division, division == 1 ? 200 : 8000, static_cast<int>(p_or_height), [&](int m) {
            if (division == 1) {
                double p = pressure_at(z);
                int exponent = static_cast<int>(std::floor(std::log10(p)));
                char sign = exponent < 0 ? '-' : '+';
                return afx::rocket_pressure(p / std::pow(10.0, exponent), sign, std::abs(exponent));
            }
            // The month's height of the pressure level in tens of metres.
            return afx::rocket_value(
                std::round(of_month(m, [&](int k) { return cl::aloft_height(air, pressure_at(z), k); }) / 10));
        });
        line(division, 500, static_cast<int>(p_or_height), [&](int m) {
            const double at = division == 1 ? z * 1000 : cl::standard_height(pressure_at(z));
            return afx::rocket_value(
                std::round(of_month(m, [&](int k) { return cl::aloft_temperature(air, at, k); }) * 10) / 10);
        });
        line(division, 2600, static_cast<int>(p_or_height), [&](int m) { return afx::rocket_value(tenth(scalar_of(z, m))); });
        line(division, 8100, static_cast<int>(p_or_height),
             [&](int m) { return afx::rocket_value(tenth(stored(z, m).speed())); });
        line(division, 8200, static_cast<int>(p_or_height),
             [&](int m) { return afx::rocket_value(std::round(stored(z, m).direction())); });
        line(division, 8300, static_cast<int>(p_or_height), [&](int m) { return afx::rocket_value(stored(z, m).u); });
        line(division, 8400, static_cast<int>(p_or_height), [&](int m) {
            afx::RocketCell c = afx::rocket_value(stored(z, m).v);
            if (z > 60 && m == 7)
                c.flag = '0'; // too few summer flights reached it
            return c;
        });
    };
    for (int km = 20; km <= 65; ++km)
        fields(1, km, km);
    for (int tenths : {1, 2, 3, 4, 5, 7, 10, 20, 30, 50, 70, 100, 200, 300, 500}) {
        const double z = 20 + 6.8 * std::log(55.3 / (tenths / 10.0));
        fields(2, z, tenths);
    }
    afx::write_lines(disc.root, afx::rocket_path("47513"), lines);
}

// 館野's daily temperatures: the monthly curve drawn smoothly through the days.
void write_daily(const demodisc::Disc& disc) {
    const cl::Aloft air = cl::aloft_of(47646, 36.06);
    std::vector<std::string> lines;
    for (int time : {9, 21})
        for (int level : kLevels)
            for (int m = 1; m <= 12; ++m) {
                std::vector<fx::NormalsCell> cells;
                for (int day = 1; day <= 31; ++day) {
                    const double month = m + (day - 16) / 31.0;
                    const double t = cl::aloft_temperature(air, cl::standard_height(level), month) +
                                     (time == 21 ? evening_of(air, level, month).warmer : 0);
                    cells.push_back(fx::present(static_cast<int>(std::round(t * 10))));
                }
                lines.push_back(fx::normals_line(afx::sonde_daily("47646", 500, time, level, m, cells)));
            }
    afx::write_lines(disc.root, afx::daily_path("47646"), lines);
}

void write_upper_air(const demodisc::Disc& disc) {
    write_daily(disc);
    afx::write_index(disc.root, afx::map_index());
    for (const Sonde& s :
         {Sonde{"47412", 43.06}, Sonde{"47646", 36.06}, Sonde{"47936", 26.21}, Sonde{"47991", 24.29}})
        write_sonde(disc, s);
    write_rocket(disc);
}

demodisc::Register reg{{"aloftnorms", write_upper_air, {}}};

} // namespace
