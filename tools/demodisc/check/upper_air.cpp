// The upper air of the disc against its own physics: zidu's soundings stand on their surface pressure (the
// 1000 hPa height from it and the ground's height, each level on the one below, by the hypsometric relation
// over the layer's mean temperature) with winds that change through the friction layer; aloftnorms' vector
// winds have the size and direction of their own components, the stratosphere's easterlies in summer and
// westerlies in winter, the winds' directions and speeds change with height; the rocket normals likewise; the
// middle atmosphere by latitude and season (the winter's stratosphere lower and colder to the north, the
// summer's warmer than the winter's, the middle latitudes' summer within the reference atmospheres' bounds);
// the soundings' surfaces their own at each launch and over the summer sea near its water's warmth; the
// wind profiler's air does not rise at metres a second. The normals from their parts: the radiosonde normals'
// year the mean of their months and their heights on each other by the hypsometric relation, the daily
// normals a smooth curve through their months' normals, the rocket normals' pressures and heights by the
// middle atmosphere's scale heights and layers, their temperatures a smooth season and their year the mean
// of their months; the station index where the station table has each station; and zaviderezu's ranks
// within their periods, their winds within the code and the year's winds those of their months.
#include "apps/aloftnorms/rocket_tables.h"
#include "apps/aloftnorms/sonde_tables.h"
#include "apps/aloftnorms/station_index.h"
#include "apps/profilograph/day_files.h"
#include "apps/zaviderezu/rank_file.h"
#include "apps/zidu/readers/station_month.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/check/station_months.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/reference_atmosphere.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;

constexpr double kRdOverG = 287.053 / 9.80665;

std::string tenth(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

std::string name_of(const CheckReport& r, const fs::path& file) {
    return fs::relative(file, r.root).generic_string();
}

// The direction a wind of components u (towards the east) and v (towards the north) blows from, degrees.
double direction_of(double u, double v) {
    return climate::Wind{u, v}.direction();
}

// The angle between two directions, degrees 0 to 180.
double apart(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

// ---- zidu ----

// The metres of a stored height: one above 30000 m is kept as the negated metres above it.
long metres_of(long word) {
    return word < 0 ? -word + 30000 : word;
}

void check_sounding_physics(CheckReport& r) {
    r.each_file("upperair", "(ks|pc)(\\d{4})(\\d{2})\\.def", [&](const fs::path& path, const std::smatch& m) {
        zidu::DefFile def;
        if (zidu::read_def(path.string(), def))
            return;
        const int year = std::stoi(m[2]), month = std::stoi(m[3]);
        const bool ship = m[1] == "pc";
        fs::path spl = path;
        spl.replace_extension(".spl");
        for (int e = 1; e <= zidu::kMaxEntries; ++e) {
            const int station = def.station_numbers[static_cast<std::size_t>(e)];
            if (station == 0)
                continue;
            // The ground's height: the surface station's where the disc has one, the sea's for a ship.
            const climate::Station* ground = climate::station(47000 + station);
            const bool known = ground || ship;
            const double height = ground ? ground->height : 0;
            int soundings = 0, same = 0;
            for (int slot = 1; slot <= 4; ++slot) {
                std::vector<zidu::Words> days;
                if (zidu::read_day_records(spl.string(), e, zidu::kSplBlock, zidu::kSplRecord, 4, slot,
                                           climate::days_in(year, month), station, zidu::kSplRecord / 2, days))
                    continue;
                for (std::size_t d = 0; d < days.size(); ++d) {
                    const zidu::Words& w = days[d];
                    if (w.size() < 6 + 7 * zidu::kLevels || zidu::missing(w[6]) || zidu::missing(w[7]))
                        continue;
                    auto word = [&](int level, int item) { return w[static_cast<std::size_t>(6 + 7 * (level - 1) + item - 1)]; };
                    const std::string where = "station " + std::to_string(station) + " day " + std::to_string(d + 1) +
                                              " time " + std::to_string(def.hours[static_cast<std::size_t>(slot)]) + "h: ";
                    double below_p = word(1, 1) / 10.0, below_t = word(1, 2) / 10.0, below_z = height;
                    bool from_ground = known;
                    for (int L = 2; L <= zidu::kLevels; ++L) {
                        long z = word(L, 1);
                        const int t = word(L, 2);
                        if (zidu::missing(static_cast<int>(z)) || zidu::missing(t)) {
                            from_ground = false;
                            continue;
                        }
                        if (L >= 24)
                            z = metres_of(z);
                        const double p = std::atof(def.level_captions[static_cast<std::size_t>(L)].c_str());
                        if (p <= 0)
                            break;
                        const double layer = (below_t + t / 10.0) / 2 + 273.15;
                        const double expected = below_z + kRdOverG * layer * std::log(below_p / p);
                        const double slack = 3 + 0.004 * std::abs(expected - below_z);
                        if (from_ground && std::abs(static_cast<double>(z) - expected) > slack) {
                            if (L == 2)
                                r.breach(spl, where + "1000 hPa at " + std::to_string(z) + " m where the surface's " +
                                                  tenth(below_p) + " hPa and " + tenth(below_t) +
                                                  " degrees put it at " + std::to_string(std::lround(expected)) + " m");
                            else
                                r.breach(spl, where + std::to_string(std::lround(p)) + " hPa at " + std::to_string(z) + " m where " +
                                                  std::to_string(std::lround(below_p)) + " hPa at " +
                                                  std::to_string(std::lround(below_z)) + " m and the layer's " +
                                                  tenth(layer - 273.15) + " degrees put it at " +
                                                  std::to_string(std::lround(expected)) + " m");
                        }
                        from_ground = true;
                        below_p = p, below_t = t / 10.0, below_z = static_cast<double>(z);
                    }
                    ++soundings;
                    same += word(1, 4) == word(2, 4) && word(2, 4) == word(3, 4) && word(1, 5) == word(2, 5) &&
                            word(2, 5) == word(3, 5);
                }
            }
            if (soundings > 0 && same * 2 > soundings)
                r.breach(spl, "station " + std::to_string(station) + ": the same wind at the surface, 1000 and 925 hPa in " +
                                  std::to_string(same) + " of " + std::to_string(soundings) + " soundings");
        }
    });
}

// A sounding's points (the .tem and .win files) stand on its surface: the first is the surface's (flag 1, the
// designated table's surface pressure, the ground's height), the others each higher and at a lower pressure;
// the index's ends and counts are those of the points, and no designated level lies above the sonde's end.
void check_sounding_points(CheckReport& r) {
    each_station_month(r, [&](const StationMonth& sm) {
        const zidu::DefFile& def = sm.def;
        const int days = sm.days;
        const fs::path &spl = sm.spl, &tem = sm.tem, &win = sm.win, &ind = sm.ind;
        for (int e = 1; e <= zidu::kMaxEntries; ++e) {
            const int station = def.station_numbers[static_cast<std::size_t>(e)];
            if (station == 0)
                continue;
            const climate::Station* ground = climate::station(47000 + station);
            const zidu::TemLayout layout = zidu::tem_layout_for(sm.tem_length, station);
            std::vector<zidu::IndDay> index;
            if (zidu::read_ind(ind.string(), e, station, days, index))
                index.clear();
            for (int slot = 1; slot <= 4; ++slot) {
                std::vector<zidu::Words> spl_days, tem_days, win_days;
                if (!sm.read_slot(e, station, slot, spl_days, tem_days, win_days))
                    continue;
                for (std::size_t d = 0; d < spl_days.size() && d < tem_days.size() && d < win_days.size(); ++d) {
                    const zidu::Words& sw = spl_days[d];
                    if (sw.size() < 7 || zidu::missing(sw[6]))
                        continue;
                    const std::string where = "station " + std::to_string(station) + " day " + std::to_string(d + 1) +
                                              " time " + std::to_string(def.hours[static_cast<std::size_t>(slot)]) + "h: ";
                    struct End {
                        int points = 0, pressure = 0;
                        long height = 0;
                    };
                    auto points = [&](const fs::path& file, const zidu::Words& w, int count, const char* what) -> End {
                        auto word = [&](int point, int item) {
                            return static_cast<int>(w[static_cast<std::size_t>(6 + 7 * (point - 1) + item - 1)]);
                        };
                        if (static_cast<int>(w.size()) < 6 + 7 * count || zidu::missing(word(1, 2)))
                            return End{};
                        if (word(1, 1) != 1 || word(1, 2) != sw[6] ||
                            (ground && std::abs(word(1, 3) - ground->height) > 1))
                            r.breach(file, where + what + " point 1 (flag " + std::to_string(word(1, 1)) + ") at " +
                                               tenth(word(1, 2) / 10.0) + " hPa and " + std::to_string(word(1, 3)) +
                                               " m, not the surface's " + tenth(sw[6] / 10.0) + " hPa");
                        long below_z = word(1, 3);
                        int k = 2;
                        for (; k <= count && !zidu::missing(word(k, 2)); ++k) {
                            const long z = metres_of(word(k, 3));
                            if (word(k, 2) >= word(k - 1, 2) || z <= below_z) {
                                r.breach(file, where + what + " point " + std::to_string(k) + " at " +
                                                   tenth(word(k, 2) / 10.0) + " hPa and " + std::to_string(z) +
                                                   " m, not above point " + std::to_string(k - 1) + " at " +
                                                   tenth(word(k - 1, 2) / 10.0) + " hPa and " +
                                                   std::to_string(below_z) + " m");
                                break;
                            }
                            below_z = z;
                        }
                        return End{k - 1, word(k - 1, 2), below_z};
                    };
                    const End sonde = points(tem, tem_days[d], layout.tem_points, "temperature");
                    const End wind = points(win, win_days[d], zidu::kWinPoints, "wind");
                    if (d >= index.size() || sonde.points == 0)
                        continue;
                    // The index of the day: the sonde's and the wind's ends are their last points, its counts
                    // the points and the designated levels the sonde reached, none above it.
                    const zidu::IndDay& ix = index[d];
                    auto ends = [&](const End& end, const fs::path& points_file, int pressure_word, int height_word,
                                    int count_word, const char* what) {
                        const long z = metres_of(ix.data(slot, height_word));
                        if (ix.data(slot, pressure_word) != end.pressure || z != end.height ||
                            ix.data(slot, count_word) != end.points)
                            r.breach(ind, where + "the " + what + " ends at " + tenth(ix.data(slot, pressure_word) / 10.0) +
                                              " hPa and " + std::to_string(z) + " m after " +
                                              std::to_string(ix.data(slot, count_word)) + " points, its last point " +
                                              std::to_string(end.points) + " at " + tenth(end.pressure / 10.0) +
                                              " hPa and " + std::to_string(end.height) + " m in " +
                                              name_of(r, points_file));
                    };
                    ends(sonde, tem, 23, 21, 26, "sonde");
                    ends(wind, win, 24, 22, 27, "wind");
                    int levels = 1;
                    for (int L = 2; L <= zidu::kLevels; ++L) {
                        const double p = std::atof(def.level_captions[static_cast<std::size_t>(L)].c_str());
                        const bool held = !zidu::missing(sw[static_cast<std::size_t>(6 + 7 * (L - 1))]);
                        levels += held;
                        if (held && p * 10 < sonde.pressure)
                            r.breach(spl, where + std::to_string(std::lround(p)) + " hPa holds a height above the sonde's end at " +
                                              tenth(sonde.pressure / 10.0) + " hPa");
                    }
                    if (ix.data(slot, 25) != levels)
                        r.breach(ind, where + "the index counts " + std::to_string(ix.data(slot, 25)) +
                                          " designated-level records where the sounding holds " + std::to_string(levels) + " in " +
                                          name_of(r, spl));
                }
            }
        }
    });
}

// The monthly statistics (.mon) as zidu's table reads them, against the designated levels of the month's
// soundings at the same time: the counts, means, extremes and their days of the heights (above 30000 m at the
// top three levels as the negated metres above it), temperatures, humidities and wind speeds, and the mean
// wind's components, direction and speed.
void check_monthly_statistics(CheckReport& r) {
    r.each_file("upperair", "(ks|pc)(\\d{4})(\\d{2})\\.def", [&](const fs::path& path, const std::smatch& m) {
        zidu::DefFile def;
        if (zidu::read_def(path.string(), def))
            return;
        const int year = std::stoi(m[2]), month = std::stoi(m[3]), days = climate::days_in(year, month);
        fs::path spl = path, mon = path;
        spl.replace_extension(".spl"), mon.replace_extension(".mon");
        for (int e = 1; e <= zidu::kMaxEntries; ++e) {
            const int station = def.station_numbers[static_cast<std::size_t>(e)];
            if (station == 0)
                continue;
            for (int slot = 1; slot <= 4; ++slot) {
                std::vector<zidu::Words> spl_days, stats;
                if (zidu::read_day_records(spl.string(), e, zidu::kSplBlock, zidu::kSplRecord, 4, slot, days, station,
                                           zidu::kSplRecord / 2, spl_days) ||
                    zidu::read_day_records(mon.string(), e, zidu::kMonBlock, zidu::kMonRecord, 4, slot, 1, station,
                                           zidu::kMonRecord / 2, stats) ||
                    stats.empty() || stats[0].size() < 6 + 30 * zidu::kLevels)
                    continue;
                const zidu::Words& w = stats[0];
                // The statistics and the soundings they are made of disagree: both files are named.
                const std::string soundings = " (the soundings of " + name_of(r, spl) + ")";
                auto against_soundings = [&](const std::string& what) { r.breach(mon, what + soundings); };
                const std::string where = "station " + std::to_string(station) + " " + std::to_string(year) + "-" +
                                          std::to_string(month) + " " +
                                          std::to_string(def.hours[static_cast<std::size_t>(slot)]) + "h: ";
                auto stat = [&](int L, int j) { return static_cast<int>(w[static_cast<std::size_t>(6 + 30 * (L - 1) + j - 1)]); };
                for (int L = 1; L <= zidu::kLevels; ++L)
                    for (int k = 1; k <= 4; ++k) {
                        const int item = k == 4 ? 5 : k;
                        auto value = [&](int v) -> long { return L >= 24 && k == 1 && v < 0 ? -static_cast<long>(v) + 30000 : v; };
                        int count = 0, max_day = 0, min_day = 0;
                        long max = LONG_MIN, min = LONG_MAX;
                        double sum = 0, u = 0, v = 0;
                        for (std::size_t d = 0; d < spl_days.size(); ++d) {
                            const zidu::Words& sw = spl_days[d];
                            const std::size_t at = static_cast<std::size_t>(6 + 7 * (L - 1) + item - 1);
                            if (sw.size() <= at || zidu::missing(sw[1]) || zidu::missing(sw[at]))
                                continue;
                            const long x = value(sw[at]);
                            ++count;
                            sum += static_cast<double>(x);
                            if (x > max)
                                max = x, max_day = static_cast<int>(d) + 1;
                            if (x < min)
                                min = x, min_day = static_cast<int>(d) + 1;
                            if (k == 4) {
                                const double dir = sw[at - 1] * 3.14159265358979 / 180;
                                u += -static_cast<double>(x) * std::sin(dir), v += -static_cast<double>(x) * std::cos(dir);
                            }
                        }
                        const char* what[] = {"", L == 1 ? "pressure" : "height", "temperature", "humidity", "wind speed"};
                        const std::string in = where + "level " + std::to_string(L) + " " + what[k] + ": ";
                        const int stored_count = stat(L, k) > 1000 ? stat(L, k) - 1000 : stat(L, k);
                        if (count == 0) {
                            if (!zidu::missing(stat(L, k)) && stored_count != 0)
                                against_soundings(in + std::to_string(stored_count) + " observations where the month has none");
                            continue;
                        }
                        if (stored_count != count) {
                            against_soundings(in + std::to_string(stored_count) + " observations where the month has " +
                                              std::to_string(count));
                            continue;
                        }
                        const long mean = value(stat(L, k + 4)), hi = value(stat(L, k + 8)), lo = value(stat(L, k + 16));
                        const double expected = sum / count;
                        if (std::abs(static_cast<double>(mean) - expected) > 1)
                            against_soundings(in + "mean " + std::to_string(mean) + " where the month's is " +
                                              std::to_string(std::lround(expected)));
                        if (hi != max || stat(L, k + 12) != max_day)
                            against_soundings(in + "maximum " + std::to_string(hi) + " on day " + std::to_string(stat(L, k + 12)) +
                                              " where the month's is " + std::to_string(max) + " on day " + std::to_string(max_day));
                        if (lo != min || stat(L, k + 20) != min_day)
                            against_soundings(in + "minimum " + std::to_string(lo) + " on day " + std::to_string(stat(L, k + 20)) +
                                              " where the month's is " + std::to_string(min) + " on day " + std::to_string(min_day));
                        if (k == 4) {
                            const double mu = u / count, mv = v / count, speed = std::hypot(mu, mv);
                            if (std::abs(stat(L, 25) - mu) > 1 || std::abs(stat(L, 26) - mv) > 1 ||
                                std::abs(stat(L, 28) - speed) > 1 ||
                                (speed >= 5 && apart(stat(L, 27), direction_of(mu, mv)) > 2))
                                against_soundings(in + "mean wind " + std::to_string(stat(L, 25)) + ", " +
                                                  std::to_string(stat(L, 26)) + " from " + std::to_string(stat(L, 27)) +
                                                  " at " + std::to_string(stat(L, 28)) + " where the month's is " +
                                                  tenth(mu) + ", " + tenth(mv) + " from " +
                                                  std::to_string(std::lround(direction_of(mu, mv))) + " at " + tenth(speed));
                        }
                    }
            }
        }
    });
}

// ---- aloftnorms ----

// A mean wind's size and direction against its components; `where` names the place in the file.
void check_vector(CheckReport& r, const fs::path& file, const std::string& where, double size, double dir, double u,
                  double v) {
    const double from = direction_of(u, v), length = std::hypot(u, v);
    if (std::abs(size - length) > 0.15)
        r.breach(file, where + "a vector of " + tenth(size) + " m/s where its components (u " + tenth(u) + ", v " +
                           tenth(v) + ") make " + tenth(length));
    else if (length >= 0.5 && apart(dir, from) > 2)
        r.breach(file, where + "a vector direction of " + std::to_string(std::lround(dir)) +
                           " degrees where its components (u " + tenth(u) + ", v " + tenth(v) + ") blow from " +
                           std::to_string(std::lround(from)));
}

// The stratosphere's winds by season: easterlies in July and August, westerlies in January and December.
void check_season(CheckReport& r, const fs::path& file, const std::string& where, int month, double u) {
    if ((month == 7 || month == 8) && u >= 0)
        r.breach(file, where + "a westerly of u " + tenth(u) + " m/s in the summer stratosphere");
    if ((month == 1 || month == 12) && u <= 0)
        r.breach(file, where + "an easterly of u " + tenth(u) + " m/s in the winter stratosphere");
}

void check_sonde_normals(CheckReport& r) {
    namespace an = aloftnorms;
    r.each_file("normal_upperair/monthly", "nml_snd_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        auto t = std::make_unique<an::MonthlyTables>();
        t->clear();
        if (!an::read_monthly_file(path.string(), m[1].str(), *t))
            return;
        auto present = [](std::int32_t v) {
            return v != shared::normals::kMissing && v != shared::normals::kNotApplicable;
        };
        for (std::size_t time = 1; time <= 2; ++time)
            for (std::size_t month = 1; month <= 13; ++month) {
                const auto& v = t->tuki_table[time][month];
                const std::string at = "time " + std::to_string(time == 1 ? 9 : 21) + "h month " + std::to_string(month) + " ";
                std::set<std::int32_t> directions, speeds;
                for (int L = 1; L <= an::kLevels; ++L) {
                    const auto l = static_cast<std::size_t>(L);
                    const int hpa = an::kLevelTable[l];
                    const std::string where = at + std::to_string(hpa) + " hPa: ";
                    const std::int32_t scalar = v[3][l], size = v[5][l], dir = v[6][l], u = v[7][l], vv = v[8][l];
                    if (!present(size) || !present(dir) || !present(u) || !present(vv))
                        continue;
                    check_vector(r, path, where, size / 10.0, dir, u / 10.0, vv / 10.0);
                    if (present(scalar) && scalar + 1 < size)
                        r.breach(path, where + "a scalar mean speed of " + tenth(scalar / 10.0) +
                                           " m/s below the vector mean's " + tenth(size / 10.0));
                    if (hpa <= 20 && month <= 12)
                        check_season(r, path, where, static_cast<int>(month), u / 10.0);
                    if (hpa <= 500)
                        directions.insert(dir);
                    if (hpa <= 40 && present(scalar))
                        speeds.insert(scalar);
                }
                if (directions.size() == 1)
                    r.breach(path, at + "every level from 5 to 500 hPa blows from " + std::to_string(*directions.begin()) +
                                       " degrees");
                if (speeds.size() == 1)
                    r.breach(path, at + "every level from 5 to 40 hPa at " + tenth(*speeds.begin() / 10.0) + " m/s");
            }
    });
}

// Calls f with every rocket normals file that reads, as aloftnorms reads it.
void each_rocket_normals(CheckReport& r, const std::function<void(const fs::path&, const aloftnorms::RocketTables&)>& f) {
    r.each_file("normal_upperair", "nml_rkt_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        auto t = std::make_unique<aloftnorms::RocketTables>();
        if (aloftnorms::read_rocket_file(path.string(), m[1].str(), *t))
            f(path, *t);
    });
}

void check_rocket_normals(CheckReport& r) {
    namespace an = aloftnorms;
    each_rocket_normals(r, [&](const fs::path& path, const aloftnorms::RocketTables& tables) {
        const auto* t = &tables;
        const int size_slot = an::rocket_slot(1, 8100), dir_slot = an::rocket_slot(1, 8200),
                  u_slot = an::rocket_slot(1, 8300), v_slot = an::rocket_slot(1, 8400);
        auto value = [](float x) { return x != an::kNotRead && x != an::kNoValue; };
        for (std::size_t month = 1; month <= 13; ++month) {
            const auto& tab = t->rocket_table[1][month];
            std::set<long> directions;
            for (int km = 20; km <= 65; ++km) {
                const int level = an::rocket_level_index(1, km);
                if (level <= 0)
                    continue;
                const auto l = static_cast<std::size_t>(level);
                const float size = tab[static_cast<std::size_t>(size_slot)][l], dir = tab[static_cast<std::size_t>(dir_slot)][l],
                            u = tab[static_cast<std::size_t>(u_slot)][l], v = tab[static_cast<std::size_t>(v_slot)][l];
                if (!value(size) || !value(dir) || !value(u) || !value(v))
                    continue;
                const std::string where = "month " + std::to_string(month) + " " + std::to_string(km) + " km: ";
                check_vector(r, path, where, size, dir, u, v);
                if (km >= 30 && km <= 60 && month <= 12)
                    check_season(r, path, where, static_cast<int>(month), u);
                directions.insert(std::lround(dir));
            }
            if (directions.size() == 1)
                r.breach(path, "month " + std::to_string(month) + ": every height from 20 to 65 km blows from " +
                                   std::to_string(*directions.begin()) + " degrees");
        }
    });
}

// ---- the reference atmosphere ----

// The upper-air normals' temperatures from 100 hPa up within 6 K of the reference climatology at the
// station's latitude and month (the stations' latitudes from the upper-air index, the rocket range's its
// own); the rocket normals' warmest month at 50 to 0.5 hPa in summer, the coldest in winter, and their
// meridional winds not the same in every month.
constexpr double kReferenceSlack = 6;
constexpr double kRocketLatitude = 39.03;

void check_reference_atmosphere(CheckReport& r) {
    namespace an = aloftnorms;
    std::map<long, double> latitude;
    const fs::path index = r.root / "normal_upperair" / "upperair_station_index.csv";
    if (fs::exists(index))
        for (const auto& st : an::read_upper_air_index(index.string()).stations)
            latitude[st.number] = std::atof(st.lat_deg.c_str()) + std::atof(st.lat_min.c_str()) / 60;
    auto present = [](std::int32_t v) { return v != shared::normals::kMissing && v != shared::normals::kNotApplicable; };
    r.each_file("normal_upperair/monthly", "nml_snd_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const auto lat = latitude.find(std::stol(m[1]));
        if (lat == latitude.end())
            return;
        auto t = std::make_unique<an::MonthlyTables>();
        t->clear();
        if (!an::read_monthly_file(path.string(), m[1].str(), *t))
            return;
        for (std::size_t time = 1; time <= 2; ++time)
            for (std::size_t month = 1; month <= 12; ++month)
                for (int L = 1; L <= an::kLevels; ++L) {
                    const int hpa = an::kLevelTable[static_cast<std::size_t>(L)];
                    const std::int32_t v = t->tuki_table[time][month][1][static_cast<std::size_t>(L)];
                    if (hpa > 100 || !present(v))
                        continue;
                    const double expected = reference::temperature(lat->second, hpa, static_cast<double>(month));
                    if (std::abs(v / 10.0 - expected) > kReferenceSlack)
                        r.breach(path, "time " + std::to_string(time == 1 ? 9 : 21) + "h month " + std::to_string(month) +
                                           " " + std::to_string(hpa) + " hPa: " + tenth(v / 10.0) +
                                           " degrees where the reference atmosphere has " + tenth(expected) + " at " +
                                           tenth(lat->second) + " degrees of latitude");
                }
    });
    each_rocket_normals(r, [&](const fs::path& path, const aloftnorms::RocketTables& tables) {
        const auto* t = &tables;
        auto value = [](float x) { return x != an::kNotRead && x != an::kNoValue; };
        const int temp_slot = an::rocket_slot(2, 500);
        for (std::size_t k = 1; k < an::kRocketPressures.size(); ++k) {
            const int tenths = an::kRocketPressures[k];
            const int level = an::rocket_level_index(2, tenths);
            if (level <= 0 || temp_slot <= 0)
                continue;
            const double hpa = tenths / 10.0;
            int warmest = 0, coldest = 0;
            float hi = -1e9f, lo = 1e9f;
            for (int month = 1; month <= 12; ++month) {
                const float v = t->rocket_table[2][static_cast<std::size_t>(month)][static_cast<std::size_t>(temp_slot)]
                                               [static_cast<std::size_t>(level)];
                if (!value(v))
                    continue;
                const double expected = reference::temperature(kRocketLatitude, hpa, month);
                if (std::abs(v - expected) > kReferenceSlack)
                    r.breach(path, "month " + std::to_string(month) + " " + tenth(hpa) + " hPa: " + tenth(v) +
                                       " degrees where the reference atmosphere has " + tenth(expected));
                if (v > hi)
                    hi = v, warmest = month;
                if (v < lo)
                    lo = v, coldest = month;
            }
            if (warmest > 0 && hpa >= 0.5 && hpa <= 50 &&
                (warmest < 5 || warmest > 8 || (coldest > 2 && coldest < 11)))
                r.breach(path, tenth(hpa) + " hPa: warmest in month " + std::to_string(warmest) + " (" + tenth(hi) +
                                   "), coldest in month " + std::to_string(coldest) + " (" + tenth(lo) + ")");
        }
        const int v_slot = an::rocket_slot(1, 8400);
        for (int km = 30; km <= 60; km += 10) {
            const int level = an::rocket_level_index(1, km);
            if (level <= 0 || v_slot <= 0)
                continue;
            std::set<long> meridional;
            for (int month = 1; month <= 12; ++month) {
                const float v = t->rocket_table[1][static_cast<std::size_t>(month)][static_cast<std::size_t>(v_slot)]
                                               [static_cast<std::size_t>(level)];
                if (value(v))
                    meridional.insert(std::lround(v * 10));
            }
            if (meridional.size() == 1)
                r.breach(path, std::to_string(km) + " km: the same meridional wind " + tenth(*meridional.begin() / 10.0) +
                                   " m/s in every month");
        }
    });
}

// ---- the stratosphere by latitude ----

// One column of January's or July's normals at 50 to 5 hPa: the station's latitude, and each level's height
// (metres) and temperature (degrees), NaN where the disc has none.
constexpr double kColumnPressures[] = {50, 30, 20, 10, 5};
constexpr std::size_t kColumnLevels = std::size(kColumnPressures);
struct Column {
    std::string name;
    double latitude = 0;
    std::array<double, kColumnLevels> height{}, temp{};
};

// The 09h sonde normals' and the rocket normals' columns of a month, from the south northwards.
std::vector<Column> columns_of(CheckReport& r, int month) {
    namespace an = aloftnorms;
    std::vector<Column> out;
    std::map<long, double> latitude;
    const fs::path index = r.root / "normal_upperair" / "upperair_station_index.csv";
    if (fs::exists(index))
        for (const auto& st : an::read_upper_air_index(index.string()).stations)
            latitude[st.number] = std::atof(st.lat_deg.c_str()) + std::atof(st.lat_min.c_str()) / 60;
    auto present = [](std::int32_t v) { return v != shared::normals::kMissing && v != shared::normals::kNotApplicable; };
    const double none = std::nan("");
    r.each_file("normal_upperair/monthly", "nml_snd_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const auto lat = latitude.find(std::stol(m[1]));
        auto t = std::make_unique<an::MonthlyTables>();
        t->clear();
        if (lat == latitude.end() || !an::read_monthly_file(path.string(), m[1].str(), *t))
            return;
        Column c{m[1].str(), lat->second, {}, {}};
        for (std::size_t k = 0; k < kColumnLevels; ++k) {
            c.height[k] = c.temp[k] = none;
            for (int L = 1; L <= an::kLevels; ++L)
                if (an::kLevelTable[static_cast<std::size_t>(L)] == kColumnPressures[k]) {
                    const auto& v = t->tuki_table[1][static_cast<std::size_t>(month)];
                    const auto l = static_cast<std::size_t>(L);
                    if (present(v[4][l]))
                        c.height[k] = v[4][l];
                    if (present(v[1][l]))
                        c.temp[k] = v[1][l] / 10.0;
                }
        }
        out.push_back(c);
    });
    each_rocket_normals(r, [&](const fs::path& path, const aloftnorms::RocketTables& tables) {
        const auto* t = &tables;
        auto value = [](float x) { return x != an::kNotRead && x != an::kNoValue; };
        Column c{path.stem().string().substr(10) + " (rocket)", kRocketLatitude, {}, {}};
        const auto& tab = t->rocket_table[2][static_cast<std::size_t>(month)];
        const int z_slot = an::rocket_slot(2, 8000), t_slot = an::rocket_slot(2, 500);
        for (std::size_t k = 0; k < kColumnLevels; ++k) {
            c.height[k] = c.temp[k] = none;
            const int level = an::rocket_level_index(2, static_cast<int>(kColumnPressures[k] * 10));
            if (level <= 0)
                continue;
            const auto l = static_cast<std::size_t>(level);
            if (z_slot > 0 && value(tab[static_cast<std::size_t>(z_slot)][l]))
                c.height[k] = tab[static_cast<std::size_t>(z_slot)][l];
            if (t_slot > 0 && value(tab[static_cast<std::size_t>(t_slot)][l]))
                c.temp[k] = tab[static_cast<std::size_t>(t_slot)][l];
        }
        out.push_back(c);
    });
    std::sort(out.begin(), out.end(), [](const Column& a, const Column& b) { return a.latitude < b.latitude; });
    return out;
}

// In January the stratosphere from 50 to 5 hPa stands lower the further north (the winter's westerlies are
// the slope of its heights), and from 10 hPa up it is colder there too; below, the winter's warm belt of
// the middle latitudes leaves 50 hPa warmer in the north, so the temperatures are held from 10 hPa only.
// Stations less than 2 degrees apart are not compared.
void check_winter_stratosphere(CheckReport& r) {
    const auto cols = columns_of(r, 1);
    const fs::path file = r.root / "normal_upperair";
    for (std::size_t i = 0; i < cols.size(); ++i)
        for (std::size_t j = i + 1; j < cols.size(); ++j) {
            const Column &south = cols[i], &north = cols[j];
            if (north.latitude - south.latitude < 2)
                continue;
            const std::string pair = north.name + " (" + tenth(north.latitude) + " N) against " + south.name + " (" +
                                     tenth(south.latitude) + " N) in January at ";
            for (std::size_t k = 0; k < kColumnLevels; ++k) {
                const std::string at = pair + tenth(kColumnPressures[k]) + " hPa: ";
                if (north.height[k] >= south.height[k])
                    r.breach(file, at + "standing at " + std::to_string(std::lround(north.height[k])) + " m, not below " +
                                       std::to_string(std::lround(south.height[k])) + " m");
                if (kColumnPressures[k] <= 10 && north.temp[k] > south.temp[k])
                    r.breach(file, at + tenth(north.temp[k]) + " degrees, warmer than " + tenth(south.temp[k]));
            }
        }
}

// The middle latitudes' summer stratosphere: July's normals at 10 and 5 hPa between 35 and 50 degrees north
// within about 8 K of what the reference atmospheres give there (10 hPa near 233 K, 5 hPa near 244 K, as
// remembered of CIRA-86's sections and the AFGL mid-latitude summer profile), bounds that hold apart from the
// disc's own table; and the rocket range's season at 50 to 0.5 hPa a swing of at least 4 K, July the warmer.
struct SummerBound {
    double hpa, low, high; // kelvin
};
constexpr SummerBound kSummerBounds[] = {{10, 225, 241}, {5, 235, 252}};
constexpr double kRocketSwing = 4;

void check_summer_stratosphere(CheckReport& r) {
    const fs::path file = r.root / "normal_upperair";
    for (const Column& c : columns_of(r, 7)) {
        if (c.latitude < 35 || c.latitude > 50)
            continue;
        for (const SummerBound& b : kSummerBounds)
            for (std::size_t k = 0; k < kColumnLevels; ++k)
                if (kColumnPressures[k] == b.hpa && !std::isnan(c.temp[k]) &&
                    (c.temp[k] + 273.15 < b.low || c.temp[k] + 273.15 > b.high))
                    r.breach(file, c.name + " in July at " + tenth(b.hpa) + " hPa: " + tenth(c.temp[k] + 273.15) +
                                       " K, outside the mid-latitude summer's " + tenth(b.low) + " to " + tenth(b.high));
    }
    namespace an = aloftnorms;
    each_rocket_normals(r, [&](const fs::path& path, const aloftnorms::RocketTables& tables) {
        const auto* t = &tables;
        auto value = [](float x) { return x != an::kNotRead && x != an::kNoValue; };
        const int slot = an::rocket_slot(2, 500);
        for (std::size_t k = 1; k < an::kRocketPressures.size() && slot > 0; ++k) {
            const int tenths = an::kRocketPressures[k], level = an::rocket_level_index(2, tenths);
            if (level <= 0 || tenths < 5 || tenths > 500)
                continue;
            auto at = [&](int month) {
                return t->rocket_table[2][static_cast<std::size_t>(month)][static_cast<std::size_t>(slot)]
                                      [static_cast<std::size_t>(level)];
            };
            if (value(at(1)) && value(at(7)) && at(7) - at(1) < kRocketSwing)
                r.breach(path, tenth(tenths / 10.0) + " hPa: July " + tenth(at(7)) + " degrees against January's " +
                                   tenth(at(1)) + ", a season of less than " + tenth(kRocketSwing) + " K");
        }
    });
}

// The soundings' surfaces: a launch's own weather at each time (09h and 21h not alike on most days), and
// over the summer sea the air at the surface no colder than at 1000 hPa on the month's mean, and in July at
// 20 to 35 degrees north near the warm water's.
constexpr double kSubtropicalJuly[] = {26.0, 30.0};

void check_sounding_surfaces(CheckReport& r) {
    r.each_file("upperair", "(ks|pc)(\\d{4})(\\d{2})\\.def", [&](const fs::path& path, const std::smatch& m) {
        zidu::DefFile def;
        if (zidu::read_def(path.string(), def))
            return;
        const int year = std::stoi(m[2]), month = std::stoi(m[3]), days = climate::days_in(year, month);
        const bool ship = m[1] == "pc";
        fs::path spl = path;
        spl.replace_extension(".spl");
        for (int e = 1; e <= zidu::kMaxEntries; ++e) {
            const int station = def.station_numbers[static_cast<std::size_t>(e)];
            if (station == 0)
                continue;
            // A land station's soundings stand on a surface station of the station table.
            if (path.string().find("/sonde/") != std::string::npos && !climate::station(47000 + station))
                r.breach(path, "station " + std::to_string(station) + ": no station of the station table");
            std::vector<zidu::Words> morning, evening;
            if (zidu::read_day_records(spl.string(), e, zidu::kSplBlock, zidu::kSplRecord, 4, 2, days, station,
                                       zidu::kSplRecord / 2, morning) ||
                zidu::read_day_records(spl.string(), e, zidu::kSplBlock, zidu::kSplRecord, 4, 4, days, station,
                                       zidu::kSplRecord / 2, evening))
                continue;
            int both = 0, alike = 0, summer = 0;
            double surface = 0, above = 0, air = 0;
            for (std::size_t d = 0; d < morning.size() && d < evening.size(); ++d) {
                const zidu::Words &a = morning[d], &b = evening[d];
                if (a.size() < 16 || b.size() < 16 || zidu::missing(a[7]) || zidu::missing(b[7]))
                    continue;
                ++both;
                alike += a[6] == b[6] && a[7] == b[7];
                air += (a[7] + b[7]) / 20.0;
                for (const zidu::Words* w : {&a, &b})
                    if (!zidu::missing((*w)[14]))
                        surface += (*w)[7] / 10.0, above += (*w)[14] / 10.0, ++summer;
            }
            const std::string at = "station " + std::to_string(station) + ": ";
            if (both > 4 && alike * 2 > both)
                r.breach(spl, at + "the same surface pressure and temperature at 09h and 21h on " + std::to_string(alike) +
                                  " of " + std::to_string(both) + " days");
            if (ship && month >= 6 && month <= 9 && summer > 0 && surface < above)
                r.breach(spl, at + "the sea's surface air at " + tenth(surface / summer) + " degrees on the mean, below its " +
                                  tenth(above / summer) + " at 1000 hPa");
            // The subtropical sea of July (20 to 35 degrees north) keeps its air near the water's 27 to 29 degrees.
            fs::path ind = path;
            ind.replace_extension(".ind");
            std::vector<zidu::IndDay> index;
            if (ship && month == 7 && both > 0 && !zidu::read_ind(ind.string(), e, station, days, index) && !index.empty()) {
                int word = 0;
                for (const zidu::IndDay& day : index)
                    for (int slot = 1; slot <= 4 && word == 0; ++slot)
                        if (!zidu::missing(day.data(slot, 4)))
                            word = day.data(slot, 4); // the launch's latitude, degrees and minutes
                const double lat = word / 100 + (word % 100) / 60.0;
                if (lat >= 20 && lat <= 35 && (air / both < kSubtropicalJuly[0] || air / both > kSubtropicalJuly[1]))
                    r.breach(spl, at + "July's surface air at " + tenth(lat) + " degrees north " + tenth(air / both) +
                                      " degrees on the mean, outside the subtropical sea's " + tenth(kSubtropicalJuly[0]) +
                                      " to " + tenth(kSubtropicalJuly[1]));
            }
        }
    });
}

// ---- the normals from their parts ----

bool normal_present(std::int32_t v) {
    return v != shared::normals::kMissing && v != shared::normals::kNotApplicable;
}

// A station's monthly radiosonde normals as aloftnorms reads them; null when the file does not read.
std::unique_ptr<aloftnorms::MonthlyTables> monthly_normals(const fs::path& path, const std::string& station) {
    auto t = std::make_unique<aloftnorms::MonthlyTables>();
    t->clear();
    if (!fs::exists(path) || !aloftnorms::read_monthly_file(path.string(), station, *t))
        return nullptr;
    return t;
}

// Calls f(path, tables) for every radiosonde normals file the reader takes.
void each_sonde_normals(CheckReport& r,
                        const std::function<void(const fs::path&, const aloftnorms::MonthlyTables&)>& f) {
    r.each_file("normal_upperair/monthly", "nml_snd_m_(\\d{5})\\.csv",
                [&](const fs::path& path, const std::smatch& m) {
                    if (const auto t = monthly_normals(path, m[1].str()))
                        f(path, *t);
                });
}

// The year's column of the radiosonde normals is the mean of its months: the temperature, humidity, scalar
// speed and height the mean of the months as stored, the vector's components the mean of the months' vectors
// (made of the unrounded months, so within a tenth of the stored ones' mean). Each standard level's height
// stands on the level below it by the hypsometric relation over the two levels' mean temperature, and the
// humidity is a share of saturation (0 to 100 %).
constexpr double kNormalsLayerSlack = 0.012;// of the layer's thickness

void check_sonde_normals_from_months(CheckReport& r) {
    namespace an = aloftnorms;
    const auto present = normal_present;
    each_sonde_normals(r, [&](const fs::path& path, const aloftnorms::MonthlyTables& tables) {
        const auto* t = &tables;
        for (std::size_t time = 1; time <= 2; ++time) {
            const std::string at = "time " + std::to_string(time == 1 ? 9 : 21) + "h ";
            for (int L = 1; L <= an::kLevels; ++L) {
                const auto l = static_cast<std::size_t>(L);
                const int hpa = an::kLevelTable[l];
                // Every element of every level at both times has its line.
                for (std::size_t e = 1; e <= 8; ++e) {
                    bool none = true;
                    for (std::size_t month = 1; month <= 13; ++month)
                        none = none && t->tuki_table[time][month][e][l] == shared::normals::kMissing;
                    if (none)
                        r.breach(path, at + std::to_string(hpa) + " hPa: no line of element " + std::to_string(e) +
                                           " (a line of no known time, element or level)");
                }
                for (std::size_t e : {1, 2, 3, 4, 7, 8}) {
                    double sum = 0;
                    bool whole = present(t->tuki_table[time][13][e][l]);
                    for (std::size_t month = 1; month <= 12 && whole; ++month) {
                        whole = present(t->tuki_table[time][month][e][l]);
                        sum += t->tuki_table[time][month][e][l];
                    }
                    const std::int32_t year = t->tuki_table[time][13][e][l];
                    const double slack = e >= 7 ? 1.01 : 0.51;
                    static const char* names[] = {"", "temperature", "humidity", "scalar speed", "height", "", "", "u", "v"};
                    if (whole && std::abs(year - sum / 12) > slack)
                        r.breach(path, at + std::to_string(hpa) + " hPa: the year's " + names[e] + " " +
                                           std::to_string(year) + " where its months' mean is " + tenth(sum / 12));
                }
                for (std::size_t month = 1; month <= 13; ++month) {
                    const auto& v = t->tuki_table[time][month];
                    const std::string where = at + "month " + std::to_string(month) + " " + std::to_string(hpa) + " hPa: ";
                    if (present(v[2][l]) && (v[2][l] < 0 || v[2][l] > 100))
                        r.breach(path, where + "a humidity of " + std::to_string(v[2][l]) + " %");
                    // The level above (the next lower pressure) on this one.
                    if (L == 1)
                        continue;
                    const auto u = static_cast<std::size_t>(L - 1);
                    const int above = an::kLevelTable[u];
                    if (!present(v[4][l]) || !present(v[4][u]) || !present(v[1][l]) || !present(v[1][u]))
                        continue;
                    const double layer = (v[1][l] + v[1][u]) / 20.0 + 273.15;
                    const double thickness = kRdOverG * layer * std::log(static_cast<double>(hpa) / above);
                    const double off = std::abs(v[4][u] - v[4][l] - thickness);
                    if (off > 2 + kNormalsLayerSlack * thickness)
                        r.breach(path, where + std::to_string(above) + " hPa at " + std::to_string(v[4][u]) + " m on " +
                                           std::to_string(v[4][l]) + " m where the layer's " + tenth(layer - 273.15) +
                                           " degrees make it " + std::to_string(std::lround(v[4][l] + thickness)) + " m");
                }
            }
        }
    });
}

// The two hours' columns of a station's normals are each hydrostatic: where the evening's (21h) temperatures
// differ from the morning's (09h), its heights differ by the hypsometric relation over the difference, the
// layers' from the lowest level up (a colder column with the morning's heights is none). A station whose
// heights are the same at both hours at every level and month while its temperatures are not is told once; a
// level whose evening height strays from the morning's by more than the layers' difference gives (within the
// roundings of each level's tenth of a degree and metre) is told at its first month.
void check_evening_column(CheckReport& r) {
    namespace an = aloftnorms;
    const auto present = normal_present;
    each_sonde_normals(r, [&](const fs::path& path, const aloftnorms::MonthlyTables& tables) {
        const auto* t = &tables;
        bool heights_differ = false, temperatures_differ = false;
        std::set<int> told;
        for (std::size_t month = 1; month <= 12; ++month) {
            const auto& am = t->tuki_table[1][month];
            const auto& pm = t->tuki_table[2][month];
            double predicted = 0; // the evening's height less the morning's, from the layers below
            bool from = false;
            for (int L = an::kLevels; L >= 1; --L) {
                const auto l = static_cast<std::size_t>(L);
                if (!present(am[1][l]) || !present(pm[1][l]) || !present(am[4][l]) || !present(pm[4][l])) {
                    from = false;
                    continue;
                }
                heights_differ = heights_differ || am[4][l] != pm[4][l];
                temperatures_differ = temperatures_differ || am[1][l] != pm[1][l];
                const long observed = pm[4][l] - am[4][l];
                const int hpa = an::kLevelTable[l];
                if (!from) {
                    // The lowest level's own difference is the ground's; the layers above stand on it.
                    predicted = static_cast<double>(observed), from = true;
                    continue;
                }
                const auto b = static_cast<std::size_t>(L + 1);
                const int below = an::kLevelTable[b];
                const double layer = ((pm[1][l] - am[1][l]) + (pm[1][b] - am[1][b])) / 20.0;
                const double ln = std::log(static_cast<double>(below) / hpa);
                predicted += kRdOverG * layer * ln;
                // Each level's temperatures and heights rounded: 0.1 K over the column from 1000 hPa, a metre
                // at each end.
                const double slack =
                    3 + kRdOverG * 0.05 * std::log(1000.0 / hpa) + 0.05 * std::abs(predicted);
                if (std::abs(static_cast<double>(observed) - predicted) > slack && told.insert(hpa).second)
                    r.breach(path, "month " + std::to_string(month) + " " + std::to_string(hpa) +
                                       " hPa: the 21h height " + std::to_string(pm[4][l]) +
                                       " m against the 09h's " + std::to_string(am[4][l]) +
                                       " m, where the layers' temperatures at the two hours make it " +
                                       std::to_string(std::lround(am[4][l] + predicted)) + " m");
            }
        }
        if (temperatures_differ && !heights_differ)
            r.breach(path,
                     "the 21h heights the 09h's at every level and month, where the temperatures differ");
    });
}

// The daily temperature normals are a smooth curve through the year whose month means are the monthly
// normals: each day within a few tenths of the line through its neighbours, and the mean of a month's days
// within half a degree of that month's normal (of the same station, time and level).
constexpr double kDailyBend = 2.5;       // tenths: the curve's bend from day to day with the rounding
constexpr double kDailyMonthSlack = 4.0; // tenths

void check_daily_normals(CheckReport& r) {
    namespace an = aloftnorms;
    const auto present = normal_present;
    r.each_file("normal_upperair/daily", "nml_snd_d_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        auto daily = std::make_unique<an::DailyTables>();
        daily->clear();
        if (!an::read_daily_file(path.string(), m[1].str(), *daily))
            return;
        const fs::path monthly_path = r.root / "normal_upperair" / "monthly" / ("nml_snd_m_" + m[1].str() + ".csv");
        const auto monthly = monthly_normals(monthly_path, m[1].str());
        for (std::size_t time = 1; time <= 2; ++time)
            for (int L = 1; L <= an::kLevels; ++L) {
                const auto l = static_cast<std::size_t>(L);
                for (std::size_t month = 1; month <= 12; ++month) {
                    const auto& days = daily->day_table[time][month];
                    const std::string where = "time " + std::to_string(time == 1 ? 9 : 21) + "h " +
                                              std::to_string(an::kLevelTable[l]) + " hPa month " + std::to_string(month) + " ";
                    auto t = [&](int d) { return days[static_cast<std::size_t>(d)][l]; };
                    bool none = true;
                    for (int d = 1; d <= 31; ++d)
                        none = none && t(d) == shared::normals::kMissing;
                    if (none)
                        r.breach(path, where + "no line (a line of no known time, month or level)");
                    for (int d = 1; d <= 31; ++d) {
                        // The line through the two neighbours, or at the month's ends through the next two.
                        const int a = d == 1 ? 2 : d == 31 ? 30 : d - 1, b = d == 1 ? 3 : d == 31 ? 29 : d + 1;
                        if (!present(t(d)) || !present(t(a)) || !present(t(b)))
                            continue;
                        const double line = (d == 1 || d == 31) ? 2.0 * t(a) - t(b) : (t(a) + t(b)) / 2.0;
                        const double bend = std::abs(t(d) - line);
                        if (bend > kDailyBend)
                            r.breach(path, where + "day " + std::to_string(d) + ": " + tenths(t(d)) +
                                               " degrees off the curve of its neighbours (" + tenth(line / 10) + ")");
                    }
                    if (!monthly || !present(monthly->tuki_table[time][month][1][l]))
                        continue;
                    const std::int32_t normal = monthly->tuki_table[time][month][1][l];
                    const int count = an::days_in_month(static_cast<int>(month));
                    double sum = 0;
                    bool whole = true;
                    for (int d = 1; d <= count; ++d)
                        whole = whole && present(t(d)), sum += t(d);
                    const double off = whole ? std::abs(sum / count - normal) : 0;
                    if (off > kDailyMonthSlack)
                        r.breach(path, where + "the days' mean " + tenth(sum / count / 10) + " degrees where the monthly normal is " +
                                           tenths(normal) + " in " + name_of(r, monthly_path));
                }
            }
    });
}

// The rocket normals: the pressure at the heights falling with a scale height of the middle atmosphere's
// (5 to 9 km), the heights of the pressure levels on each other by the hypsometric relation, the scalar mean
// speed no less than the vector mean's, the pressure levels' vector winds of their own components, and the
// year's column the mean of its months (the scalar speed the months' mean, the vector the mean of the months'
// vectors).
constexpr double kLowestScaleHeight = 5, kHighestScaleHeight = 9; // km
constexpr double kRocketSeasonBend = 3; // K
constexpr double kRocketLayerSlack = 0.01;                          // of the layer's thickness

void check_rocket_profiles(CheckReport& r) {
    namespace an = aloftnorms;
    each_rocket_normals(r, [&](const fs::path& path, const aloftnorms::RocketTables& tables) {
        const auto* t = &tables;
        auto value = [](float x) { return x != an::kNotRead && x != an::kNoValue; };
        const int pressure_slot = an::rocket_slot(1, 200), height_slot = an::rocket_slot(2, 8000),
                  temp_slot = an::rocket_slot(2, 500);
        for (std::size_t month = 1; month <= 13; ++month) {
            const std::string in = "month " + std::to_string(month) + " ";
            const auto& heights = t->rocket_table[1][month];
            for (int km = 20; km < 65 && pressure_slot > 0; ++km) {
                const auto l = static_cast<std::size_t>(an::rocket_level_index(1, km));
                const float lower = heights[static_cast<std::size_t>(pressure_slot)][l],
                            upper = heights[static_cast<std::size_t>(pressure_slot)][l + 1];
                if (!value(lower) || !value(upper))
                    continue;
                const double scale = lower > upper && upper > 0 ? 1 / std::log(lower / upper) : 0;
                if (scale < kLowestScaleHeight || scale > kHighestScaleHeight)
                    r.breach(path, in + std::to_string(km) + " to " + std::to_string(km + 1) + " km: the pressure from " +
                                       std::to_string(lower) + " to " + std::to_string(upper) +
                                       " hPa, not a scale height of " + tenth(kLowestScaleHeight) + " to " +
                                       tenth(kHighestScaleHeight) + " km");
            }
            const auto& levels = t->rocket_table[2][month];
            for (int k = an::kPressureLevels; k > 1 && height_slot > 0 && temp_slot > 0; --k) {
                const int low_p = an::kRocketPressures[static_cast<std::size_t>(k)],
                          high_p = an::kRocketPressures[static_cast<std::size_t>(k - 1)];
                const auto lo = static_cast<std::size_t>(an::rocket_level_index(2, low_p)),
                           hi = static_cast<std::size_t>(an::rocket_level_index(2, high_p));
                const float z0 = levels[static_cast<std::size_t>(height_slot)][lo],
                            z1 = levels[static_cast<std::size_t>(height_slot)][hi],
                            t0 = levels[static_cast<std::size_t>(temp_slot)][lo],
                            t1 = levels[static_cast<std::size_t>(temp_slot)][hi];
                if (!value(z0) || !value(z1) || !value(t0) || !value(t1))
                    continue;
                const double layer = (t0 + t1) / 2.0 + 273.15;
                const double thickness = kRdOverG * layer * std::log(static_cast<double>(low_p) / high_p);
                const double off = std::abs(z1 - z0 - thickness);
                if (off > 10 + kRocketLayerSlack * thickness)
                    r.breach(path, in + tenth(high_p / 10.0) + " hPa at " + std::to_string(std::lround(z1)) + " m on " +
                                       tenth(low_p / 10.0) + " hPa at " + std::to_string(std::lround(z0)) +
                                       " m where the layer's " + tenth(layer - 273.15) + " degrees make it " +
                                       std::to_string(std::lround(z0 + thickness)) + " m");
            }
        }
        // Every element of every level of both divisions has its line, and the temperatures follow the
        // season smoothly (each month near the line through the months around it, December beside January).
        for (int division = 1; division <= 2; ++division) {
            const int count = division == 1 ? an::kHeightLevels : an::kPressureLevels;
            const int temp = an::rocket_slot(division, 500);
            for (int level = 1; level <= count; ++level) {
                const auto l = static_cast<std::size_t>(level);
                const std::string at = "division " + std::to_string(division) + " " +
                                       (division == 1 ? std::to_string(level + 19) + " km: "
                                                      : tenth(an::kRocketPressures[l] / 10.0) + " hPa: ");
                for (std::size_t slot = 1; slot <= 7; ++slot) {
                    bool none = true;
                    for (std::size_t month = 1; month <= 13; ++month)
                        none = none && t->rocket_table[static_cast<std::size_t>(division)][month][slot][l] == an::kNotRead;
                    if (none)
                        r.breach(path, at + "no line of element slot " + std::to_string(slot) +
                                           " (a line of no known division, element or level)");
                }
                if (temp <= 0)
                    continue;
                auto at_month = [&](int month) {
                    return t->rocket_table[static_cast<std::size_t>(division)][static_cast<std::size_t>((month + 11) % 12 + 1)]
                                          [static_cast<std::size_t>(temp)][l];
                };
                for (int month = 1; month <= 12; ++month) {
                    if (!value(at_month(month)) || !value(at_month(month - 1)) || !value(at_month(month + 1)))
                        continue;
                    const double line = (at_month(month - 1) + at_month(month + 1)) / 2.0;
                    const double bend = std::abs(at_month(month) - line);
                    if (bend > kRocketSeasonBend)
                        r.breach(path, "month " + std::to_string(month) + " " + at + tenth(at_month(month)) +
                                           " degrees off the season's curve through the months around it (" + tenth(line) + ")");
                }
            }
        }
        for (int division = 1; division <= 2; ++division) {
            const int scalar_slot = an::rocket_slot(division, 2600), size_slot = an::rocket_slot(division, 8100),
                      dir_slot = an::rocket_slot(division, 8200), u_slot = an::rocket_slot(division, 8300),
                      v_slot = an::rocket_slot(division, 8400);
            if (scalar_slot <= 0 || size_slot <= 0 || dir_slot <= 0 || u_slot <= 0 || v_slot <= 0)
                continue;
            const int count = division == 1 ? an::kHeightLevels : an::kPressureLevels;
            for (int level = 1; level <= count; ++level) {
                const auto l = static_cast<std::size_t>(level);
                const std::string at = division == 1 ? std::to_string(level + 19) + " km: "
                                                     : tenth(an::kRocketPressures[l] / 10.0) + " hPa: ";
                auto cell = [&](std::size_t month, int slot) {
                    return t->rocket_table[static_cast<std::size_t>(division)][month][static_cast<std::size_t>(slot)][l];
                };
                for (std::size_t month = 1; month <= 13; ++month) {
                    const std::string where = "month " + std::to_string(month) + " " + at;
                    const float scalar = cell(month, scalar_slot), size = cell(month, size_slot);
                    if (value(scalar) && value(size) && scalar + 0.15 < size)
                        r.breach(path, where + "a scalar mean speed of " + tenth(scalar) + " m/s below the vector mean's " +
                                           tenth(size));
                    if (division == 2 && value(size) && value(cell(month, dir_slot)) && value(cell(month, u_slot)) &&
                        value(cell(month, v_slot)))
                        check_vector(r, path, where, size, cell(month, dir_slot), cell(month, u_slot), cell(month, v_slot));
                }
                for (int slot : {scalar_slot, u_slot, v_slot}) {
                    double sum = 0;
                    bool whole = value(cell(13, slot));
                    for (std::size_t month = 1; month <= 12 && whole; ++month)
                        whole = value(cell(month, slot)), sum += cell(month, slot);
                    if (whole && std::abs(cell(13, slot) - sum / 12) > 0.105)
                        r.breach(path, "the year at " + at + (slot == scalar_slot ? "a scalar mean speed of " : slot == u_slot ? "u " : "v ") +
                                           tenth(cell(13, slot)) + " m/s where its months' mean is " +
                                           std::to_string(std::lround(sum / 12 * 100) / 100.0).substr(0, 6));
                }
            }
        }
    });
}

// The upper-air station index places each station of the station table where the table has it, at its
// barometer's height within 2 m (on a hill within a tenth of that height: the launch site a little apart).
constexpr double kIndexHeightSlack = 2;
// The rocket range stands on the Sanriku coast, no station of the surface table.
const climate::Station kRocketRange = [] {
    climate::Station s{};
    s.number = 47513, s.latitude = kRocketLatitude, s.longitude = 141.83, s.height = 260;
    return s;
}();
void check_upper_air_index(CheckReport& r) {
    namespace an = aloftnorms;
    const fs::path index = r.root / "normal_upperair" / "upperair_station_index.csv";
    if (!fs::exists(index))
        return;
    for (const auto& st : an::read_upper_air_index(index.string()).stations) {
        const climate::Station* table = climate::station(st.number);
        const bool range = st.number == kRocketRange.number;
        if (range)
            table = &kRocketRange;
        if (!table)
            continue;
        const std::string source = range ? " where the rocket range stands at " : " where the station table has ";
        const double lat = std::atof(st.lat_deg.c_str()) + std::atof(st.lat_min.c_str()) / 60,
                     lon = std::atof(st.lon_deg.c_str()) + std::atof(st.lon_min.c_str()) / 60;
        const double place = std::max(std::abs(lat - table->latitude), std::abs(lon - table->longitude));
        if (place > 0.05)
            r.breach(index, std::to_string(st.number) + ": at " + tenth(lat) + " N " + tenth(lon) +
                                " E" + source + tenth(table->latitude) + " N " +
                                tenth(table->longitude) + " E");
        if (std::abs(st.elevation - table->height) > std::max(kIndexHeightSlack, 0.1 * table->height))
            r.breach(index, std::to_string(st.number) + ": at " + tenth(st.elevation) +
                                " m" + source + tenth(table->height) + " m");
    }
}

// ---- zaviderezu ----

// The upper-air ranks of a year's file: each line's period of record real months ending no later than the
// file's year, every rank's date inside it, a wind's direction within its code (1 to 360 degrees, 999 for
// none told), and the whole year's ranks their months' ranks with the same value (direction and speed) and
// date.
void check_rank_periods(CheckReport& r) {
    r.each_file("upperair", "krnk(\\d{4})\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const long file_year = std::stol(m[1]);
        // (station, item, hour, hPa) -> the full values and dates of the months' ranks
        std::map<std::tuple<long, int, int, int>, std::map<int, std::set<std::pair<long, long>>>> months;
        std::vector<std::pair<zaviderezu::SondeRankLine, std::string>> years;
        std::istringstream in(read_bytes(path));
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 47)
                continue;
            const auto l = zaviderezu::decode_rank_line(line);
            const std::string where = "station " + std::to_string(l.station) + " item " + std::to_string(l.item) + " " +
                                      std::to_string(l.hour) + "h " + std::to_string(l.hpa) + " hPa month " +
                                      std::to_string(l.month) + ": ";
            const std::string period = line.substr(35, 12);
            const bool digits = period.find_first_not_of("0123456789") == std::string::npos;
            const long first = digits ? std::stol(period.substr(0, 6)) : 0, last = digits ? std::stol(period.substr(6)) : 0;
            if (!digits || first % 100 < 1 || first % 100 > 12 || last % 100 < 1 || last % 100 > 12 || first > last ||
                last / 100 > file_year) {
                r.breach(path, where + "the period " + period + ", no months of record up to " + std::to_string(file_year));
                continue;
            }
            const bool wind = l.item == 7 || l.item == 8;
            for (int k = 1; k <= zaviderezu::kRanks; ++k) {
                const auto& f = l.ranks[static_cast<std::size_t>(k)];
                if (f.date == 0 || f.remark == 0)
                    continue;
                if (f.date / 100 < first || f.date / 100 > last)
                    r.breach(path, where + "rank " + std::to_string(k) + " dated " + std::to_string(f.date) +
                                       ", outside the period " + period);
                const long dir = f.value / 10000;
                if (wind && !(dir >= 1 && dir <= 360) && dir != 999)
                    r.breach(path, where + "rank " + std::to_string(k) + " a wind from " + std::to_string(dir) +
                                       " degrees, outside the code (1 to 360, 999)");
                if (l.month <= 12)
                    months[{l.station, l.item, l.hour, l.hpa}][l.month].insert({f.value, f.date});
            }
            if (l.month == 13 && wind)
                years.push_back({l, where});
        }
        for (const auto& [l, where] : years) {
            const auto found = months.find({l.station, l.item, l.hour, l.hpa});
            if (found == months.end())
                continue;
            for (int k = 1; k <= zaviderezu::kRanks; ++k) {
                const auto& f = l.ranks[static_cast<std::size_t>(k)];
                const auto month = found->second.find(static_cast<int>(f.date / 100 % 100));
                if (f.date == 0 || f.remark == 0 || month == found->second.end())
                    continue;
                if (!month->second.count({f.value, f.date}))
                    r.breach(path, where + "the year's rank " + std::to_string(k) + " " + std::to_string(f.value) +
                                       " on " + std::to_string(f.date) + ", not its month's wind of that day");
            }
        }
    });
}

CHECK_RULE("upper air: soundings by the hypsometric relation", check_sounding_physics);
CHECK_RULE("upper air: sounding points from the surface up", check_sounding_points);
CHECK_RULE("upper air: the monthly statistics from the soundings", check_monthly_statistics);
CHECK_RULE("upper air: the normals' vector winds", check_sonde_normals);
CHECK_RULE("upper air: the rocket normals' vector winds", check_rocket_normals);
CHECK_RULE("upper air: the middle atmosphere of the reference climatology", check_reference_atmosphere);
CHECK_RULE("upper air: the soundings' surfaces", check_sounding_surfaces);
CHECK_RULE("upper air: the winter stratosphere lower and colder to the north", check_winter_stratosphere);
CHECK_RULE("upper air: the middle latitudes' summer stratosphere", check_summer_stratosphere);
CHECK_RULE("upper air: the radiosonde normals' year and layers", check_sonde_normals_from_months);
CHECK_RULE("upper air: the two hours' columns each hydrostatic", check_evening_column);
CHECK_RULE("upper air: the daily normals' curve and its months", check_daily_normals);
CHECK_RULE("upper air: the rocket normals' profiles and year", check_rocket_profiles);
CHECK_RULE("upper air: the station index by the station table", check_upper_air_index);
CHECK_RULE("upper air: the ranks' periods, codes and year", check_rank_periods);

} // namespace

} // namespace demodisc
