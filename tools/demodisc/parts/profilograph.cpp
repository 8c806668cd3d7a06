// The wind-profiler disc of July 2005 (wpr\200507): the station index of three stations (高原台 with its antenna
// at 780 m) and the day files of 14 and 15 July: station 1 with its qc and bm files, station 2 with the wpr file
// alone, station 3 with 15 July alone. Levels every 300 m up to about 8 km, winds veering and strengthening with
// height through the day, vertical speeds of the air of some centimetres a second (and of the falling rain in
// the hours it rains at the station), a few levels flagged, QC words with every bit pair, S/N ratios and
// spectral widths. profilograph's EnvTable.txt points at the disc and its lastdate.txt at the
// end of 15 July, so that "表示" draws at once.
#include "apps/profilograph/fixtures/wpr_writer.h"
#include "apps/profilograph/settings.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/demodisc.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

namespace fx = profilograph::fixtures;

struct Station {
    int no, lat, lon, alt; // last three digits; hundredths of a degree; metres
    const char* name;
    bool companions; // qc and bm files
    bool first_day;  // 14 July too
};

// The profilers stand at surface observatories of the disc's station table, under their numbers and names.
Station profiler(int no, bool companions, bool first_day) {
    const auto& s = *demodisc::climate::station(no);
    return {no, static_cast<int>(std::lround(s.latitude * 100)), static_cast<int>(std::lround(s.longitude * 100)),
            static_cast<int>(std::lround(s.height)), s.name, companions, first_day};
}
const Station kStations[] = {profiler(662, true, true), profiler(618, false, true), profiler(813, false, false)};

// A repeatable value in -0.5..0.5 for each triple (splitmix64 over the three numbers).
double noise(int a, int b, int c) {
    std::uint64_t z = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 42) ^
                      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(b)) << 21) ^
                      static_cast<std::uint32_t>(c);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<double>(z % 10000) / 10000.0 - 0.5;
}

constexpr double kPi = 3.14159265358979;

struct DayFiles {
    fx::WprDayFields wpr;
    fx::QcDayFields qc;
    fx::BmDayFields bm;
};

// The height of the melting level in July, km above the sea.
constexpr double kMeltingKm = 4.8;

// The profiler's day's rain, mm an hour (the first hour from midnight), as its surface station had it.
std::array<double, 24> rain_of(const Station& st, int day) {
    std::array<double, 24> out{};
    const auto& s = *demodisc::climate::station(st.no);
    const auto& d = demodisc::climate::year_of(s, 2005).period(7, 4)[static_cast<std::size_t>(day - 1)];
    for (std::size_t h = 0; h < 24; ++h)
        out[h] = d.hours[h].precipitation;
    return out;
}

DayFiles day_files(const Station& st, int day) {
    DayFiles f;
    const std::array<double, 24> rain = rain_of(st, day);
    const int top = 8100 - st.alt; // about 8 km above sea level
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 6; ++m) {
            const double t = (day - 14) * 24 + h + (m + 1) / 6.0; // hours since 14 July 00:00
            // A trough passes on the 15th: the wind backs, then veers and strengthens.
            const double phase = std::sin(2 * kPi * t / 30);
            // The profiler reaches less high in the dry hours after midnight.
            const int reach = top - static_cast<int>(1500 * (0.5 + 0.5 * std::cos(2 * kPi * (t - 4) / 24)));
            for (int z = 300, n = 0; z <= reach && n < 100; z += 300, ++n) {
                const double km = (z + st.alt) / 1000.0;
                fx::WprLevelFields l;
                l.height = static_cast<std::int16_t>(z);
                const double dir = 170 + 12 * km + 25 * phase + 6 * noise(st.no, int(t * 6), z);
                l.dir = static_cast<std::int16_t>(std::lround(std::fmod(dir + 360, 360)));
                const double speed = 3 + 3.6 * km + 6 * phase * km / 8 + 2 * noise(z, st.no, int(t * 6));
                l.speed = static_cast<std::int16_t>(std::max(0L, std::lround(speed)));
                // The air's vertical speed (0.1 m/sec) is a few centimetres a second, up to some tens in the
                // afternoon's convection and down at night; in the hours it rains at the station the profiler
                // sees the falling drops below the melting level and the slower snow above it.
                double w = 2.0 * std::sin(2 * kPi * (t - 9) / 24) * std::exp(-km / 4) + 1.5 * noise(int(t * 6), z, 7);
                if (rain[static_cast<std::size_t>(h)] > 0)
                    w = km < kMeltingKm ? -45 - 15 * noise(int(t * 6), z, 8) : -12 - 5 * noise(int(t * 6), z, 8);
                l.vert = static_cast<std::int16_t>(std::lround(w));
                l.sn = static_cast<std::int16_t>(std::lround(std::max(-18.0, 32 - 6 * km + 4 * noise(z, int(t), 3))));
                // The upper gates of the weak hours are doubtful or bad.
                if (z + 600 > reach)
                    l.flag = z + 300 > reach ? 2 : 1;
                else if (noise(st.no, int(t * 6), z + 1) > 0.46)
                    l.flag = 1;
                f.wpr.levels[h][m].push_back(l);

                // Every bit of the QC word somewhere, one pair at a time and both of a pair together.
                fx::QcLevelFields q;
                const int pick = static_cast<int>((noise(z, int(t * 6), st.no) + 0.5) * 40);
                if (pick < 13)
                    q.word = static_cast<std::int16_t>(1 << pick);
                else if (pick < 18)
                    q.word = static_cast<std::int16_t>(3 << (3 + 2 * (pick - 13)));
                if (l.flag == 2)
                    q.word |= 1 << 12;
                else if (l.flag == 1)
                    q.word |= 1 << 11;
                f.qc.levels[h][m].push_back(q);

                fx::BmLevelFields b;
                // Spectral widths in 0.1 m/sec: wider aloft and where the trough stirs the air.
                const double width = 3 + 10 * km / 8 + 12 * std::fabs(phase) + 4 * noise(z, st.no, int(t * 3));
                for (std::size_t g = 0; g < 5; ++g)
                    b.groups[g] = static_cast<std::uint8_t>(std::clamp(width + 3 * noise(int(g), z, int(t * 6)), 1.0, 254.0));
                if (z + 300 > reach)
                    b.groups[3] = b.groups[4] = 255;
                f.bm.levels[h][m].push_back(b);
            }
        }
    return f;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<fx::StationFields> index;
    for (const Station& st : kStations)
        index.push_back({47, st.no, st.lat, st.lon, st.alt, "", st.name});
    disc.write("wpr/" + fx::station_index_relative(2005, 7), fx::station_index_file(index));
    for (const Station& st : kStations)
        for (int day : {14, 15}) {
            if (day == 14 && !st.first_day)
                continue;
            DayFiles f = day_files(st, day);
            disc.write("wpr/" + fx::day_file_relative("wpr", 2005, 7, day, st.no), fx::wpr_day_file(f.wpr));
            if (st.companions) {
                disc.write("wpr/" + fx::day_file_relative("qc", 2005, 7, day, st.no), fx::qc_day_file(f.qc));
                disc.write("wpr/" + fx::day_file_relative("bm", 2005, 7, day, st.no), fx::bm_day_file(f.bm));
            }
        }
}

void configure_suite(const demodisc::Suite& s) {
    profilograph::DisplaySettings settings;
    settings.DataFolder = (s.disc / "wpr").string();
    settings.DataKind = 4;
    auto bytes = platform::text::utf8_to_cp932(profilograph::env_table_text(settings));
    if (!bytes)
        throw std::runtime_error("the demo disc's path cannot be stored in EnvTable.txt: " + settings.DataFolder);
    s.write("profilograph/EnvTable.txt", *bytes);
    s.write("profilograph/lastdate.txt", profilograph::last_date_text(2005, 7, 15, 24, 1));
}

const demodisc::Register reg{{"profilograph", write_disc, configure_suite}};

} // namespace
