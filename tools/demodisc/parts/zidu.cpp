// The upper-air soundings: January and July 2005 of eight radiosonde stations, July 2005 of one research ship
// and May 2003 of the Antarctic station, with values from the upper-air model the normals and ranks share
// (by the station's latitude and the season); soundings at 09h and 21h only (03h and 15h empty), a few missed
// soundings, and the 0.1 m/s wind instrument (code 31) on even days. Also zidu's settings file in the
// installed suite, pointing at the disc.
#include "apps/zidu/fixtures.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <algorithm>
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

// A sounding at pressure p (hPa) of a station in a month, for day d: the upper-air model the normals and
// ranks share, with the day's weather.
Level level_at(const Station& s, int month, int d, double p) {
    namespace cl = demodisc::climate;
    const cl::Aloft air = cl::aloft_of(47000 + s.number, s.latitude);
    const double when = month + (d - 16) / 31.0;
    const double z = cl::aloft_height(air, p, when) * (1.0 + 0.004 * noise(s.number, d, 6));
    const double t = cl::aloft_temperature(air, z, when) + 3.0 * noise(s.number, d, 1);
    double rh = std::max(5.0, 80.0 - z / 250.0 + 15.0 * noise(s.number, d, 2));
    double speed = cl::aloft_westerly(air, p, when) + 4.0 * noise(s.number, d, 3);
    double dir = 270.0 + 40.0 * noise(s.number, d, 4);
    return {static_cast<int>(std::lround(z)), static_cast<int>(std::lround(t * 10)),
            static_cast<int>(std::lround(std::min(rh, 100.0))), static_cast<int>(std::lround(dir)) % 360 + 1,
            static_cast<int>(std::lround(std::max(0.0, speed) * 10))};
}

// The designated levels of the soundings, the upper-air normals' and ranks' 25: only the last three can lie
// above the 32767 m a height word holds.
constexpr int kPressures[] = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200,
                              175,  150, 125, 100, 70,  50,  40,  30,  20,  15,  10,  5};
double level_pressure(int level) {
    return kPressures[level - 2];
}

// The 30000 m rule of the last three levels.
int height_word(int z, int level) {
    return (level >= 24 && z >= 30000) ? -(z - 30000) : z;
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
                int max = -32000, max_day = 0, min = 32000, min_day = 0;
                double u = 0, v = 0;
            };
            std::vector<std::array<Acc, 4>> acc(27);
            for (int d = 1; d <= mo.days; ++d) {
                auto& ir = ind.record(e, d - 1);
                int t = slot - 1;
                if (!sounded(s, d, slot))
                    continue;
                bool fine = d % 2 == 0;
                fx::ind_word(ir, t, 1, mo.year);
                fx::ind_word(ir, t, 2, mo.month * 100 + d);
                fx::ind_word(ir, t, 3, static_cast<int>(s.latitude) * 100 + static_cast<int>(std::abs(s.latitude - static_cast<int>(s.latitude)) * 60));
                fx::ind_word(ir, t, 4, static_cast<int>(s.longitude) * 100 + static_cast<int>((s.longitude - static_cast<int>(s.longitude)) * 60));
                fx::ind_word(ir, t, 5, static_cast<int>(s.height * 10));
                fx::ind_word(ir, t, 8, slot);
                fx::ind_word(ir, t, 9, 1);
                fx::ind_word(ir, t, 10, (slot * 6 - 4) * 100 + 30);
                fx::ind_word(ir, t, 11, (slot * 6 - 3) * 100 + 45);
                fx::ind_word(ir, t, 12, (slot * 6 - 3) * 100 + 20);
                fx::ind_flags(ir, t, fine ? "1/3/0/" : "8/6/2/");
                fx::ind_word(ir, t, 16, fine ? 2 : 61);
                fx::ind_word(ir, t, 17, fine ? 31 : 12);
                fx::ind_word(ir, t, 18, 1);
                fx::ind_word(ir, t, 19, 2);
                fx::ind_word(ir, t, 20, -(33500 - 30000));
                fx::ind_word(ir, t, 21, 24800);
                fx::ind_word(ir, t, 22, 75);
                fx::ind_word(ir, t, 23, 280);
                fx::ind_word(ir, t, 24, 26);
                fx::ind_word(ir, t, 25, 60);
                fx::ind_word(ir, t, 26, 55);

                auto& r = spl.slot_record(e, d, slot);
                fx::set_date(r, mo.year, mo.month, d);
                Level surface = level_at(s, mo.month, d, 1000.0);
                int psurf = static_cast<int>(std::lround((1013.0 - s.height / 8.3 + 8 * noise(s.number, d, 5)) * 10));
                int svals[5] = {psurf, surface.temp + 8, std::min(100, surface.rh + 5), surface.dir, surface.speed / 3};
                for (int j = 1; j <= 5; ++j)
                    fx::spl_value(r, 1, j, svals[j - 1]);
                for (int L = 2; L <= 26; ++L) {
                    Level lv = level_at(s, mo.month, d, level_pressure(L));
                    int vals[5] = {height_word(lv.height, L), lv.temp, L <= 12 ? lv.rh : kMissing, lv.dir, lv.speed};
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
                // Significant points: every fifth of a smooth profile from the surface up.
                auto& tr = tem.slot_record(e, d, slot);
                auto& wr = win.slot_record(e, d, slot);
                fx::set_date(tr, mo.year, mo.month, d);
                fx::set_date(wr, mo.year, mo.month, d);
                int tpoints = std::min(layout.tem_points, 40 + (d % 5) * 6);
                for (int p = 1; p <= tpoints; ++p) {
                    double pr = 1000.0 * std::pow(0.93, p - 1);
                    Level lv = level_at(s, mo.month, d, pr);
                    int h = lv.height >= 30000 ? -(lv.height - 30000) : lv.height;
                    int vals[5] = {p == 1 ? 1 : (p % 7 == 0 ? 3 : 2), static_cast<int>(std::lround(pr * 10)), h,
                                   lv.temp, pr > 300 ? lv.rh : kMissing};
                    for (int j = 1; j <= 5; ++j)
                        fx::point_value(tr, p, j, vals[j - 1]);
                }
                int wpoints = 30 + (d % 4) * 5;
                for (int p = 1; p <= wpoints; ++p) {
                    double pr = 1000.0 * std::pow(0.9, p - 1);
                    Level lv = level_at(s, mo.month, d, pr);
                    int h = lv.height >= 30000 ? -(lv.height - 30000) : lv.height;
                    int vals[5] = {p == 1 ? 1 : 2, static_cast<int>(std::lround(pr * 10)), h, lv.dir, lv.speed};
                    for (int j = 1; j <= 5; ++j)
                        fx::point_value(wr, p, j, vals[j - 1]);
                }
            }
            auto& mr = mon.record(e, slot - 1);
            bool any = false;
            for (int L = 1; L <= 26; ++L)
                for (int k = 1; k <= 4; ++k) {
                    const Acc& a = acc[static_cast<std::size_t>(L)][static_cast<std::size_t>(k - 1)];
                    if (a.count == 0)
                        continue;
                    any = true;
                    auto hw = [&](int v) { return (L >= 24 && k == 1 && v >= 30000) ? -(v - 30000) : v; };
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
