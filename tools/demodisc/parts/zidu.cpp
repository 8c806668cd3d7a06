// The upper-air soundings: January and July 2005 of eight radiosonde stations, July 2005 of one research ship
// and May 2003 of the Antarctic station, with values from the upper-air model the normals and ranks share
// (by the station's latitude and the season); soundings at 09h and 21h only (03h and 15h empty), a few missed
// soundings, and the 0.1 m/s wind instrument (code 31) on even days. Also zidu's settings file in the
// installed suite, pointing at the disc.
#include "apps/zidu/fixtures/station_month_writer.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

namespace fx = zidu::fixtures;
using zidu::kMissing;

struct Station {
    const char* name;
    int number;
    double latitude, longitude, height; // height in metres
};

constexpr Station kLand[] = {
    {"稚内", 401, 45.42, 141.68, 11}, {"札幌", 412, 43.06, 141.33, 17}, {"秋田", 582, 39.72, 140.10, 21},
    {"館野", 646, 36.06, 140.13, 31}, {"潮岬", 778, 33.45, 135.76, 68}, {"福岡", 807, 33.58, 130.38, 2},
    {"鹿児島", 827, 31.55, 130.55, 31}, {"那覇", 936, 26.21, 127.69, 28},
};
constexpr Station kShip{"丙観丸", 997, 30.0, 137.0, 0};
constexpr Station kShowa{"昭和", 532, -69.0, 39.59, 21};

double noise(int a, int b, int c) {
    unsigned h = static_cast<unsigned>(a * 73856093L ^ b * 19349663L ^ c * 83492791L);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0 - 0.5;
}

struct Level {
    int height, temp, rh, dir, speed; // metres, 0.1 C, %, degrees, 0.1 m/s
};

// The designated levels of the soundings, the upper-air normals' and ranks' 25: only the last three can lie
// above the 32767 m a height word holds.
constexpr int kPressures[] = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200,
                              175,  150, 125, 100, 70,  50,  40,  30,  20,  15,  10,  5};
constexpr std::size_t kDesignated = std::size(kPressures);

// The 30000 m rule of the last three levels (and of every sounding point, which 26 stands for): a height above
// it is stored as the negated metres above it.
int height_word(int z, int level) {
    return (level >= 24 && z > 30000) ? -(z - 30000) : z;
}

namespace cl = demodisc::climate;

// One sounding: the surface's pressure, temperature, humidity and wind, and the designated levels' values as
// they are stored (tenths of a degree, whole metres, 0.1 m/s).
struct Column {
    int pressure = 0, temp = 0, rh = 0; // 0.1 hPa, 0.1 C, %
    cl::Wind surface;
    std::array<Level, kDesignated> levels{};
    std::array<cl::Wind, kDesignated> winds{};
};

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}

Level wind_level(Level l, const cl::Wind& w) {
    l.speed = tenths(w.speed());
    l.dir = l.speed == 0 ? 0 : static_cast<int>(std::lround(w.direction()));
    if (l.dir == 0 && l.speed > 0)
        l.dir = 360;
    return l;
}

// A sounding of a station in a month, for day d at the time of a slot. Over a surface station of the disc the
// ground is the climate's hour (its station pressure, temperature, humidity and wind); over the sea and the
// Antarctic the upper air's model with the day's weather. The air above follows the upper-air model the
// normals and ranks share, the day's warmth or cold fading with height; the winds turn and grow through the
// friction layer from the ground's wind to the free air's, and each height stands on the one below by the
// hypsometric relation over the layer's mean temperature, from the surface pressure up.
// The ground's height: the barometer's of the surface station, which the station pressure is of, where the
// disc has one.
double ground_height(const Station& s) {
    const cl::Station* st = cl::station(47000 + s.number);
    return st ? st->height : s.height;
}

Column column_of(const Station& s, int year, int month, int d, int slot) {
    constexpr double kRdOverG = 287.053 / 9.80665;
    const cl::Aloft air = cl::aloft_of(47000 + s.number, s.latitude);
    const double when = month + (d - 16) / 31.0;
    const double model_ground = cl::aloft_temperature(air, 0, when);
    Column c;
    double ps = 0, ts = 0, rh = 0;
    // The day's warmth or cold of the air mass: the day's mean against its normal at a surface station, the
    // launch's own departure from the model's ground over the sea and the Antarctic.
    double anomaly = 0;
    if (const cl::Station* st = cl::station(47000 + s.number)) {
        const cl::Day& day = cl::year_of(*st, year).period(month, 4)[static_cast<std::size_t>(d - 1)];
        const cl::Hour& h = day.hours[static_cast<std::size_t>(slot == 2 ? 8 : 20)];
        ps = h.station_pressure, ts = h.temperature, rh = h.humidity;
        const double dir = h.direction * 22.5 * 3.14159265358979 / 180;
        if (h.direction > 0)
            c.surface = {-h.speed * std::sin(dir), -h.speed * std::cos(dir)};
        int day_of_year = d - 1;
        for (int m = 1; m < month; ++m)
            day_of_year += cl::days_in(year, m);
        anomaly = day.mean_temperature - cl::temperature_normal(*st, day_of_year);
    } else {
        // The Antarctic coast a little lower.
        // Each launch its own weather; over the open sea the air keeps near the water's warmth, a little
        // warmer by day than at night, where the Antarctic coast swings widely.
        const int launch = d * 4 + slot;
        ps = (s.latitude < -60 ? 1011.0 : 1013.0) - s.height / 8.3 + 12 * noise(s.number, d, 5) +
             0.8 * noise(s.number, launch, 15);
        ts = s.latitude < -60 ? model_ground + 6 * noise(s.number, launch, 1)
                              : model_ground + 1.2 + (slot == 2 ? 0.3 : -0.3) + 1.5 * noise(s.number, launch, 1);
        rh = 80 + 20 * noise(s.number, launch, 2);
        const cl::Wind free = cl::aloft_wind(air, 900, when);
        const cl::Wind near = cl::friction_wind(air, free, 1000);
        c.surface = {0.6 * near.u + 5 * noise(s.number, launch, 7), 0.6 * near.v + 5 * noise(s.number, launch, 8)};
        anomaly = ts - model_ground;
    }
    c.pressure = tenths(ps), c.temp = tenths(ts), c.rh = static_cast<int>(std::lround(std::clamp(rh, 1.0, 100.0)));
    anomaly = std::clamp(anomaly, -12.0, 12.0);
    // The free air: the model's, with the air mass's warmth or cold fading with height (most of it in the
    // lowest kilometres, where a cold outbreak or a warm advection is deepest).
    auto free_air = [&](double p, double km) {
        return cl::aloft_temperature(air, cl::standard_height(p), when) + 0.85 * anomaly * std::exp(-km / 4);
    };
    // The heights above the ground the layers are drawn by: the standard atmosphere's over the surface's.
    auto standard_km = [&](double p) { return cl::standard_height(p) / 1000; };
    const double ground_km = cl::standard_height(ps) / 1000;
    // The ground's own layer: the surface's departure from the free air above it, carried down to the
    // ground, fades with height. A surface colder than the free air (a winter's night or morning, the cold
    // air of a basin) lies under an inversion some 300 m deep; a warmer one mixes a layer up to where the
    // free air meets its lapse of 8 K/km (no steeper than the dry adiabat at the sounding hours).
    const double free_ground = free_air(ps, ground_km);
    const double excess = ts - free_ground;
    auto boundary_layer = [&](double free, double h_km) {
        const double h = std::max(0.0, h_km);
        if (excess <= 0)
            return excess * std::exp(-h / 0.3);
        return std::max(0.0, ts - 8 * h - free);
    };
    // The day's wind in the free air: the month's mean and a stray of the whole column, more aloft.
    const double nu = 2 * noise(s.number, d * 4 + slot, 3), nv = 2 * noise(s.number, d * 4 + slot, 4);
    auto free_wind = [&](double p) {
        const cl::Wind mean = cl::aloft_wind(air, std::min(p, 850.0), when);
        const double spread = cl::aloft_wind_spread(mean);
        return cl::Wind{mean.u + spread * nu, mean.v + spread * nv};
    };
    // Through the friction layer the wind turns from the ground's, a little faster than it at 1000 hPa, to
    // the free air's at 850 hPa.
    const cl::Wind upper = free_wind(850), ground{1.3 * c.surface.u, 1.3 * c.surface.v};
    double below_p = c.pressure / 10.0, below_t = c.temp / 10.0, below_z = ground_height(s);
    for (std::size_t i = 0; i < kDesignated; ++i) {
        const double p = kPressures[i];
        const double model_z = cl::aloft_height(air, p, when);
        const double km = model_z / 1000;
        const double t = free_air(p, km) + boundary_layer(free_air(p, km), standard_km(p) - ground_km) +
                         (i == 0 ? 0 : 1.2 * noise(s.number, d * 4 + slot, 100 + static_cast<int>(i)));
        Level& l = c.levels[i];
        l.temp = tenths(t);
        const double layer_t = (below_t + l.temp / 10.0) / 2 + 273.15;
        const double z = below_z + kRdOverG * layer_t * std::log(below_p / p);
        l.height = static_cast<int>(std::lround(z));
        below_p = p, below_t = l.temp / 10.0, below_z = z;
        l.rh = static_cast<int>(std::lround(std::clamp(
            (i == 0 ? rh : 80.0) - z / 250.0 + 15.0 * noise(s.number, d, 2 + 50 * static_cast<int>(i)), 5.0, 100.0)));
        cl::Wind w = free_wind(p);
        if (p > 850) {
            const double depth = std::pow((p - 850) / 150, 0.7);
            w = {upper.u + (ground.u - upper.u) * depth, upper.v + (ground.v - upper.v) * depth};
        }
        w.u += 1.5 * noise(s.number, d * 4 + slot, 200 + static_cast<int>(i));
        w.v += 1.5 * noise(s.number, d * 4 + slot, 300 + static_cast<int>(i));
        c.winds[i] = w;
        l = wind_level(l, w);
    }
    return c;
}

// A point of the column at any pressure between 1000 and 5 hPa: heights, temperatures, humidities and
// winds drawn linearly in the logarithm of the pressure between the designated levels.
Level point_at(const Column& c, double p) {
    std::size_t i = 1;
    while (i + 1 < kDesignated && kPressures[i] > p)
        ++i;
    const Level &a = c.levels[i - 1], &b = c.levels[i];
    const double f = std::clamp(std::log(kPressures[i - 1] / p) / std::log(static_cast<double>(kPressures[i - 1]) / kPressures[i]), 0.0, 1.0);
    auto mix = [&](double x, double y) { return x + (y - x) * f; };
    Level l;
    l.height = static_cast<int>(std::lround(mix(a.height, b.height)));
    l.temp = static_cast<int>(std::lround(mix(a.temp, b.temp)));
    l.rh = static_cast<int>(std::lround(mix(a.rh, b.rh)));
    const cl::Wind &wa = c.winds[i - 1], &wb = c.winds[i];
    return wind_level(l, {mix(wa.u, wb.u), mix(wa.v, wb.v)});
}

// A point of the sounding at pressure p (hPa): between the ground and the lowest designated level above it the
// values go from the surface's to that level's, higher up as point_at.
Level sounding_at(const Station& s, const Column& c, double p) {
    const double ps = c.pressure / 10.0;
    if (p <= kPressures[0] || ps <= kPressures[0])
        return point_at(c, p);
    const Level& a = c.levels[0];
    const double f = std::clamp(std::log(ps / p) / std::log(ps / kPressures[0]), 0.0, 1.0);
    auto mix = [&](double x, double y) { return x + (y - x) * f; };
    const double z = ground_height(s);
    Level l;
    l.height = static_cast<int>(std::lround(mix(z, a.height)));
    l.temp = static_cast<int>(std::lround(mix(c.temp, a.temp)));
    l.rh = static_cast<int>(std::lround(mix(c.rh, a.rh)));
    const cl::Wind& w = c.winds[0];
    return wind_level(l, {mix(c.surface.u, w.u), mix(c.surface.v, w.v)});
}

// The pressures of a sounding's points (0.1 hPa): the surface's first, then each a little lower than the one
// before, by steps of the day's own (a radiosonde reports where the profile bends, not at fixed pressures),
// the last at `end` (0.1 hPa) or the `count`th.
std::vector<int> point_pressures(const Station& s, const Column& c, int day, int slot, int count, double step,
                                 int salt, int end) {
    std::vector<int> out{c.pressure};
    double p = c.pressure / 10.0;
    for (int k = 1; k < count; ++k) {
        p *= step + 0.04 * noise(s.number, day * 4 + slot, salt + k);
        const int tenths = static_cast<int>(std::lround(p * 10));
        if (tenths <= end || k == count - 1) {
            out.push_back(std::max(end, std::min(tenths, out.back() - 1)));
            break;
        }
        out.push_back(tenths);
    }
    return out;
}

// The index's present weather at the launch: the cloud (total in oktas, the low and the middle cloud's
// forms) and the weather code WW, from the surface station's hour where the disc has one.
struct Launch {
    std::string cloud;
    int ww;
};

Launch launch_weather(const Station& s, int year, int month, int d, int slot) {
    double cloud = 0, rain = 0, temp = 10;
    if (const cl::Station* st = cl::station(47000 + s.number)) {
        const cl::Hour& h = cl::year_of(*st, year).period(month, 4)[static_cast<std::size_t>(d - 1)]
                                .hours[static_cast<std::size_t>(slot == 2 ? 8 : 20)];
        cloud = h.cloud, rain = h.precipitation, temp = h.temperature;
    } else {
        cloud = std::clamp(6 + 12 * noise(s.number, d * 4 + slot, 9), 0.0, 10.0);
        rain = cloud >= 9 && noise(s.number, d * 4 + slot, 10) > 0 ? 1.0 : 0.0;
        temp = s.latitude < -60 ? -5 : 20;
    }
    const int oktas = static_cast<int>(std::lround(cloud * 0.8));
    const int low = rain > 0 ? 7 : oktas >= 6 ? 5 : oktas > 0 ? 1 : 0, middle = oktas >= 6 ? 2 : 0;
    Launch l;
    l.cloud = std::to_string(oktas) + "/" + std::to_string(low) + "/" + std::to_string(middle) + "/";
    // Slight, moderate or heavy rain or snow by the hour's amount; a dry sky unchanged.
    const int step = rain >= 10 ? 4 : rain >= 3 ? 2 : 0;
    l.ww = rain <= 0 ? 2 : (temp <= 1 ? 71 : 61) + step;
    return l;
}

// The radiosonde: the newer one (code 31, its winds in tenths of a m/s) at every station from 2005, the older
// (12, whole metres a second) before.
int instrument_of(int year) {
    return year >= 2005 ? 31 : 12;
}

bool sounded(const Station& s, int day, int slot) {
    if (slot == 1 || slot == 3)
        return false;
    return !((day * 7 + s.number) % 23 == 0 && slot == 4);
}

struct Month {
    int year, month, days;
};

void write_month(const demodisc::Disc& disc, const std::string& stem, const std::vector<Station>& stations,
                 Month mo, const zidu::TemLayout& layout) {
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& s : stations)
        entries.push_back({s.name, s.number});
    zidu::DefFile def = fx::make_def(entries);
    for (int L = 2; L <= 26; ++L)
        def.level_captions[static_cast<std::size_t>(L)] = std::to_string(kPressures[L - 2]) + "hPa";
    int n = static_cast<int>(stations.size());
    auto spl = fx::spl_file(n), mon = fx::mon_file(n), tem = fx::tem_file(n, layout), win = fx::win_file(n),
         ind = fx::ind_file(n);
    for (int e = 1; e <= n; ++e) {
        const Station& s = stations[static_cast<std::size_t>(e - 1)];
        for (auto* f : {&spl, &mon, &tem, &win, &ind})
            f->station(e, s.number);
        // Monthly sums for the statistics at each time.
        for (int slot = 1; slot <= 4; ++slot) {
            struct Acc {
                int count = 0;
                double sum = 0;
                int max = INT_MIN, max_day = 0, min = INT_MAX, min_day = 0;
                double u = 0, v = 0;
            };
            std::vector<std::array<Acc, 4>> acc(27);
            for (int d = 1; d <= mo.days; ++d) {
                auto& ir = ind.record(e, d - 1);
                int t = slot - 1;
                if (!sounded(s, d, slot))
                    continue;
                const Column col = column_of(s, mo.year, mo.month, d, slot);
                const Level surface = wind_level({}, col.surface);
                // The balloon bursts between 12.5 and 5 hPa (the sonde's end; a few reach 5 hPa); the wind is
                // lost at its end or a little before (the tracking's).
                const int sonde_end =
                    std::max(50, static_cast<int>(std::lround(85 + 80 * noise(s.number, d * 4 + slot, 11))));
                const int wind_end = sonde_end + static_cast<int>(std::lround(
                                                     std::max(0.0, 160 * noise(s.number, d * 4 + slot, 12))));

                auto& r = spl.slot_record(e, d, slot);
                fx::set_date(r, mo.year, mo.month, d);
                int svals[5] = {col.pressure, col.temp, col.rh, surface.dir, surface.speed};
                for (int j = 1; j <= 5; ++j)
                    fx::spl_value(r, 1, j, svals[j - 1]);
                int levels = 1;
                for (int L = 2; L <= 26; ++L) {
                    const Level& lv = col.levels[static_cast<std::size_t>(L - 2)];
                    const bool sonde = kPressures[L - 2] * 10 >= sonde_end, wind = kPressures[L - 2] * 10 >= wind_end;
                    levels += sonde;
                    int vals[5] = {sonde ? height_word(lv.height, L) : kMissing, sonde ? lv.temp : kMissing,
                                   sonde && L <= 12 ? lv.rh : kMissing, wind ? lv.dir : kMissing,
                                   wind ? lv.speed : kMissing};
                    for (int j = 1; j <= 5; ++j)
                        fx::spl_value(r, L, j, vals[j - 1]);
                }
                // Statistics of the heights, temperatures, humidities and speeds.
                for (int L = 1; L <= 26; ++L)
                    for (int k = 1; k <= 4; ++k) {
                        int item = k == 4 ? 5 : k;
                        int v = r[static_cast<std::size_t>(6 + 7 * (L - 1) + item - 1)];
                        if (v == kMissing)
                            continue;
                        if (L >= 24 && k == 1 && v < 0)
                            v = -v + 30000;
                        Acc& a = acc[static_cast<std::size_t>(L)][static_cast<std::size_t>(k - 1)];
                        ++a.count;
                        a.sum += v;
                        if (v > a.max)
                            a.max = v, a.max_day = d;
                        if (v < a.min)
                            a.min = v, a.min_day = d;
                        if (k == 4) {
                            double dir = r[static_cast<std::size_t>(6 + 7 * (L - 1) + 3)] * 3.14159265 / 180;
                            a.u += -v * std::sin(dir);
                            a.v += -v * std::cos(dir);
                        }
                    }
                // The sounding's points from the ground up: the surface's own values first, then the points
                // where the profile bends, at pressures of the day's own, the last at the sonde's (the wind's)
                // end.
                auto& tr = tem.slot_record(e, d, slot);
                auto& wr = win.slot_record(e, d, slot);
                fx::set_date(tr, mo.year, mo.month, d);
                fx::set_date(wr, mo.year, mo.month, d);
                const Level ground{static_cast<int>(std::lround(ground_height(s))), col.temp, col.rh, surface.dir,
                                   surface.speed};
                auto write_points = [&](std::vector<std::int16_t>& rec, const std::vector<int>& press, bool temps) {
                    Level last = ground;
                    for (int p = 1; p <= static_cast<int>(press.size()); ++p) {
                        const int pr = press[static_cast<std::size_t>(p - 1)];
                        const Level lv = p == 1 ? ground : sounding_at(s, col, pr / 10.0);
                        int vals[5] = {p == 1 ? 1 : (temps && p % 7 == 0 ? 3 : 2), pr, height_word(lv.height, 26),
                                       temps ? lv.temp : lv.dir, temps ? (pr > 3000 ? lv.rh : kMissing) : lv.speed};
                        for (int j = 1; j <= 5; ++j)
                            fx::point_value(rec, p, j, vals[j - 1]);
                        last = lv;
                    }
                    return last;
                };
                const auto tpress = point_pressures(s, col, d, slot, layout.tem_points, 0.93, 300, sonde_end);
                const auto wpress = point_pressures(s, col, d, slot, zidu::kWinPoints, 0.9, 500, wind_end);
                const Level sonde_top = write_points(tr, tpress, true), wind_top = write_points(wr, wpress, false);

                // The index of the launch: its place, times, weather, radiosonde, ends and record counts. The
                // balloon rises about 330 m a minute.
                const Launch launch = launch_weather(s, mo.year, mo.month, d, slot);
                const int start = (slot * 6 - 4) * 60 + 30;
                auto clock = [&](int height) {
                    const int at = start + height / 330;
                    return (at / 60 % 24) * 100 + at % 60;
                };
                fx::ind_word(ir, t, 1, mo.year);
                fx::ind_word(ir, t, 2, mo.month * 100 + d);
                fx::ind_word(ir, t, 3, static_cast<int>(s.latitude) * 100 + static_cast<int>(std::abs(s.latitude - static_cast<int>(s.latitude)) * 60));
                fx::ind_word(ir, t, 4, static_cast<int>(s.longitude) * 100 + static_cast<int>((s.longitude - static_cast<int>(s.longitude)) * 60));
                fx::ind_word(ir, t, 5, static_cast<int>(std::lround(ground_height(s) * 10)));
                fx::ind_word(ir, t, 8, slot);
                fx::ind_word(ir, t, 9, 1);
                fx::ind_word(ir, t, 10, (start / 60) * 100 + start % 60);
                fx::ind_word(ir, t, 11, clock(sonde_top.height));
                fx::ind_word(ir, t, 12, clock(wind_top.height));
                fx::ind_flags(ir, t, launch.cloud);
                fx::ind_word(ir, t, 16, launch.ww);
                fx::ind_word(ir, t, 17, instrument_of(mo.year));
                fx::ind_word(ir, t, 18, 1);
                fx::ind_word(ir, t, 19, 2);
                fx::ind_word(ir, t, 20, height_word(sonde_top.height, 26));
                fx::ind_word(ir, t, 21, height_word(wind_top.height, 26));
                fx::ind_word(ir, t, 22, tpress.back());
                fx::ind_word(ir, t, 23, wpress.back());
                fx::ind_word(ir, t, 24, levels);
                fx::ind_word(ir, t, 25, static_cast<int>(tpress.size()));
                fx::ind_word(ir, t, 26, static_cast<int>(wpress.size()));
            }
            auto& mr = mon.record(e, slot - 1);
            bool any = false;
            for (int L = 1; L <= 26; ++L)
                for (int k = 1; k <= 4; ++k) {
                    const Acc& a = acc[static_cast<std::size_t>(L)][static_cast<std::size_t>(k - 1)];
                    if (a.count == 0)
                        continue;
                    any = true;
                    auto hw = [&](int v) { return (L >= 24 && k == 1 && v > 30000) ? -(v - 30000) : v; };
                    fx::mon_value(mr, L, k, a.count);
                    fx::mon_value(mr, L, k + 4, hw(static_cast<int>(std::lround(a.sum / a.count))));
                    fx::mon_value(mr, L, k + 8, hw(a.max));
                    fx::mon_value(mr, L, k + 12, a.max_day);
                    fx::mon_value(mr, L, k + 16, hw(a.min));
                    fx::mon_value(mr, L, k + 20, a.min_day);
                    if (k == 4) {
                        double u = a.u / a.count, v = a.v / a.count;
                        double ws = std::sqrt(u * u + v * v);
                        int wd = static_cast<int>(std::lround(std::atan2(-u, -v) * 180 / 3.14159265 + 360)) % 360;
                        fx::mon_value(mr, L, 25, static_cast<int>(std::lround(u)));
                        fx::mon_value(mr, L, 26, static_cast<int>(std::lround(v)));
                        fx::mon_value(mr, L, 27, wd == 0 ? 360 : wd);
                        fx::mon_value(mr, L, 28, static_cast<int>(std::lround(ws)));
                    }
                }
            if (any)
                fx::set_date(mr, mo.year, mo.month, mo.days);
        }
    }
    disc.write(stem + ".def", fx::def_bytes(def));
    disc.write(stem + ".spl", spl.bytes());
    disc.write(stem + ".mon", mon.bytes());
    disc.write(stem + ".tem", tem.bytes());
    disc.write(stem + ".win", win.bytes());
    disc.write(stem + ".ind", ind.bytes());
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<Station> land(std::begin(kLand), std::end(kLand));
    write_month(disc, "upperair/sonde/data/ks200501", land, {2005, 1, 31}, zidu::kTemLayoutB);
    write_month(disc, "upperair/sonde/data/ks200507", land, {2005, 7, 31}, zidu::kTemLayoutB);
    write_month(disc, "upperair/ship/data/pc200507", {kShip}, {2005, 7, 31}, zidu::kTemLayoutB);
    write_month(disc, "upperair/ant_bf2005/data/2003/ks200305", {kShowa}, {2003, 5, 31}, zidu::kTemLayoutA);
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("zidu/zidu_zurude.txt");
}

const demodisc::Register reg{{"zidu", write_disc, configure_suite}};

} // namespace
