// zidu's soundings as one profile in five files: every record of a station's block headed by its station
// and each day's dated on it; the temperature-humidity and wind points (.tem, .win) on the designated levels
// (.spl) of the same launch, each point's height, temperature, humidity and wind those of the levels around
// it, drawn linearly in the logarithm of the pressure (above the highest level stored, on the line of the
// points below it); the points' flags and directions within their codes;
// and the index (.ind) of each launch: its date, a fixed station's one place and the sonde's ground, the time
// slot, a clock start before the hour and ends after it at a balloon's rate of ascent, the present weather
// within its code (the low cloud of bad weather only with precipitation, precipitation only from a clouded
// sky, rain and snow only at a surface temperature they fall at), and one radiosonde a month.
#include "apps/zidu/readers/station_month.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/check/station_months.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979;

std::string file_name(const CheckReport& r, const fs::path& file) {
    return fs::relative(file, r.root).generic_string();
}

std::string tenths_text(int v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v / 10.0);
    return b;
}

// The metres of a stored height: one above 30000 m is kept as the negated metres above it.
long metres(int word) {
    return word < 0 ? -static_cast<long>(word) + 30000 : word;
}

// Tolerances of a point against the levels around it: the rounding of the stored words (tenths of a degree,
// whole metres and per cent, tenths of a m/s and whole degrees), with a little room.
constexpr double kTempSlack = 2, kHeightSlack = 3, kHumiditySlack = 2;

// One designated level (or the surface) of a launch: its pressure (hPa) and its stored values, a value
// missing as nullopt.
struct LevelValues {
    double hpa = 0;
    std::optional<double> height, temp, rh, u, v; // metres, tenths, %, tenths of a m/s
};

std::optional<double> present(int w) {
    if (zidu::missing(w))
        return std::nullopt;
    return static_cast<double>(w);
}

// A wind of a direction (degrees) and a speed (tenths) as its components.
void components(int dir, int speed, std::optional<double>& u, std::optional<double>& v) {
    if (zidu::missing(dir) || zidu::missing(speed))
        return;
    const double a = dir * kPi / 180;
    u = -speed * std::sin(a), v = -speed * std::cos(a);
}

// The two levels a point at `hpa` lies between and its share of the way from the first to the second, as
// the profile is drawn: from the surface to the lowest designated level when the surface lies below it,
// else between the designated levels around it (at the ends the nearest pair, held to its end).
struct Between {
    std::size_t a = 0, b = 0;
    double f = 0;
};
Between between(const std::vector<LevelValues>& levels, double hpa) {
    const double ps = levels[0].hpa;
    if (ps > levels[1].hpa && hpa > levels[1].hpa) {
        const double f = std::log(ps / hpa) / std::log(ps / levels[1].hpa);
        return {0, 1, std::clamp(f, 0.0, 1.0)};
    }
    std::size_t i = 2;
    while (i + 1 < levels.size() && levels[i].hpa > hpa)
        ++i;
    const double f = std::log(levels[i - 1].hpa / hpa) / std::log(levels[i - 1].hpa / levels[i].hpa);
    return {i - 1, i, std::clamp(f, 0.0, 1.0)};
}

std::optional<double> mix(const std::optional<double>& x, const std::optional<double>& y, double f) {
    if (!x || !y)
        return std::nullopt;
    return *x + (*y - *x) * f;
}

// The points of one launch's .tem or .win record against its designated levels.
void check_points(CheckReport& r, const fs::path& file, const fs::path& spl, const std::string& where,
                  const std::vector<LevelValues>& levels, const zidu::Words& w, int count, bool temps) {
    auto word = [&](int point, int item) {
        return static_cast<int>(w[static_cast<std::size_t>(6 + 7 * (point - 1) + item - 1)]);
    };
    if (static_cast<int>(w.size()) < 6 + 7 * count || zidu::missing(word(1, 2)))
        return;
    const std::string kind = temps ? "temperature point " : "wind point ";
    const std::string both = " (the designated levels of " + file_name(r, spl) + ")";
    // The surface's height is the first point's; the levels above stand in the .spl.
    std::vector<LevelValues> lv = levels;
    lv[0].height = present(word(1, 3));
    auto point_values = [&](int k) {
        LevelValues p;
        p.hpa = word(k, 2) / 10.0;
        p.height = static_cast<double>(metres(word(k, 3)));
        if (temps)
            p.temp = present(word(k, 4)), p.rh = present(word(k, 5));
        else
            components(word(k, 4), word(k, 5), p.u, p.v);
        return p;
    };
    // The layers of the two points below and their values, for the points above the highest level.
    Between previous{99, 99, 0}, before{98, 98, 0};
    LevelValues below_one, below_two;
    double slack_extra = 0;
    const char* source = "";
    std::string against;
    for (int k = 1; k <= count; ++k) {
        const int pressure = word(k, 2);
        if (zidu::missing(pressure))
            break;
        const std::string point = where + kind + std::to_string(k) + " at " + tenths_text(pressure) + " hPa: ";
        const int flag = word(k, 1);
        if (k == 1 ? flag != 1 : (flag != 2 && flag != 3)) {
            r.breach(file, point + "flag " + std::to_string(flag) + ", not a " +
                               (k == 1 ? "surface's (1)" : "point's above the surface (2 or 3)"));
            continue;
        }
        if (!temps) {
            const int dir = word(k, 4), speed = word(k, 5);
            if (!zidu::missing(dir) && !zidu::missing(speed) &&
                (dir < 0 || dir > 360 || speed < 0 || (dir == 0) != (speed == 0))) {
                r.breach(file, point + "a wind from " + std::to_string(dir) + " degrees at " + tenths_text(speed) +
                                   " m/s, outside the wind's code (1 to 360 degrees, 0 for a calm)");
                continue;
            }
        }
        Between bt{0, 0, 0};
        if (k > 1)
            bt = between(lv, pressure / 10.0);
        LevelValues a = lv[bt.a], b = lv[bt.b];
        // Above the highest level the sonde reached, the profile goes on as the line through the two points
        // below it in the same layer (the levels' values at its top are not stored).
        const LevelValues here = point_values(k);
        if (k > 3 && bt.b == previous.b && bt.b == before.b && bt.a == previous.a && bt.a == before.a &&
            (!b.height || (temps ? !b.temp : !b.u)) && below_two.hpa > below_one.hpa && below_one.hpa > here.hpa) {
            a = below_two, b = below_one;
            bt.f = std::log(a.hpa / here.hpa) / std::log(a.hpa / b.hpa);
            slack_extra = 2;
            source = " where the points below it give ";
            against = "";
        } else {
            slack_extra = 0;
            source = " where the levels around it give ";
            against = both;
        }
        before = previous, previous = bt, below_two = below_one, below_one = here;
        // A value against the levels' (`tenths` for the temperature's tenths of a degree).
        auto hold = [&](const char* what, std::optional<double> stored, std::optional<double> expected,
                        double slack, bool tenths, const char* unit) {
            auto text = [&](double v) {
                return tenths ? tenths_text(static_cast<int>(std::lround(v))) : std::to_string(std::lround(v));
            };
            if (stored && expected && std::abs(*stored - *expected) > slack + slack_extra)
                r.breach(file, point + what + " " + text(*stored) + unit + source +
                                   text(*expected) + unit + against);
        };
        if (k > 1)
            hold("height", static_cast<double>(metres(word(k, 3))), mix(a.height, b.height, bt.f), kHeightSlack, false, " m");
        if (temps) {
            hold("temperature", present(word(k, 4)), mix(a.temp, b.temp, bt.f), kTempSlack, true, " degrees");
            hold("humidity", present(word(k, 5)), mix(a.rh, b.rh, bt.f), kHumiditySlack, false, " %");
        } else {
            std::optional<double> u, v;
            components(word(k, 4), word(k, 5), u, v);
            const auto eu = mix(a.u, b.u, bt.f), ev = mix(a.v, b.v, bt.f);
            if (u && v && eu && ev) {
                const double size = std::hypot(*eu, *ev), off = std::hypot(*u - *eu, *v - *ev);
                if (off > 2 + slack_extra + 0.025 * size) {
                    const double from = std::fmod(std::atan2(-*eu, -*ev) * 180 / kPi + 360, 360);
                    r.breach(file, point + "a wind from " + std::to_string(word(k, 4)) + " degrees at " +
                                       tenths_text(word(k, 5)) + " m/s" + source +
                                       std::to_string(std::lround(from)) + " degrees at " +
                                       tenths_text(static_cast<int>(std::lround(size))) + " m/s" + against);
                }
            }
        }
    }
}

// A clock time hhmm as minutes of the day, or -1 when it is none.
int clock_minutes(int hhmm) {
    if (hhmm < 0 || hhmm / 100 > 23 || hhmm % 100 > 59)
        return -1;
    return hhmm / 100 * 60 + hhmm % 100;
}

// A latitude or longitude word (degrees x 100 + minutes) in degrees, or NaN when its minutes are none.
double degrees_of(int word, int limit) {
    if (std::abs(word % 100) > 59 || std::abs(word) > limit * 100)
        return std::nan("");
    return word / 100 + (word % 100) / 60.0;
}

// The present weather's rain (drizzle and rain, their showers and the past hour's rain) and snow (snow, its
// grains and showers and the past hour's snow), and the surface temperatures (tenths) beyond which neither
// falls: no rain far below freezing, no snow far above it.
bool rain_code(int ww) {
    return ww == 21 || (ww >= 50 && ww <= 67) || (ww >= 80 && ww <= 82);
}
bool snow_code(int ww) {
    return ww == 22 || (ww >= 70 && ww <= 79) || ww == 85 || ww == 86;
}
constexpr int kColdestRain = -30, kWarmestSnow = 40;

// A balloon rises 5 to 6 m/s; the sonde's and the wind's ends are reached at 150 to 500 m a minute.
constexpr double kSlowestAscent = 150, kFastestAscent = 500;

void check_station_month(CheckReport& r, const StationMonth& sm) {
    const zidu::DefFile& def = sm.def;
    const int year = sm.year, month = sm.month, days = sm.days;
    const bool ship = sm.ship;
    const fs::path &spl = sm.spl, &tem = sm.tem, &win = sm.win, &ind = sm.ind, &mon = sm.mon;
    for (int e = 1; e <= zidu::kMaxEntries; ++e) {
        const int station = def.station_numbers[static_cast<std::size_t>(e)];
        if (station == 0)
            continue;
        const zidu::TemLayout layout = zidu::tem_layout_for(sm.tem_length, station);
        std::vector<zidu::IndDay> index;
        if (zidu::read_ind(ind.string(), e, station, days, index))
            index.clear();
        struct Place {
            int day, slot, lat, lon;
        };
        std::vector<Place> places;
        std::map<int, int> instruments;
        for (int slot = 1; slot <= 4; ++slot) {
            std::vector<zidu::Words> spl_days, tem_days, win_days, stats;
            if (!sm.read_slot(e, station, slot, spl_days, tem_days, win_days))
                continue;
            const int hour = def.hours[static_cast<std::size_t>(slot)];
            // The records of a day are dated on it; the month's statistics on its last day.
            auto dated = [&](const fs::path& file, const zidu::Words& w, int day, const std::string& where) {
                if (w.size() < 3)
                    return;
                if (!zidu::missing(w[1]) && w[0] == station && (w[1] != year || w[2] != month * 100 + day))
                    r.breach(file, where + "a record dated " + std::to_string(w[1]) + " " + std::to_string(w[2]) +
                                       ", not " + std::to_string(year) + " " + std::to_string(month * 100 + day));
            };
            if (!zidu::read_day_records(mon.string(), e, zidu::kMonBlock, zidu::kMonRecord, 4, slot, 1, station,
                                        zidu::kMonRecord / 2, stats) &&
                !stats.empty())
                dated(mon, stats[0], days,
                      "station " + std::to_string(station) + " time " + std::to_string(hour) + "h: ");
            for (std::size_t d = 0; d < spl_days.size(); ++d) {
                const int day = static_cast<int>(d) + 1;
                const std::string where = "station " + std::to_string(station) + " day " + std::to_string(day) +
                                          " time " + std::to_string(hour) + "h: ";
                const zidu::Words& sw = spl_days[d];
                dated(spl, sw, day, where);
                if (d < tem_days.size())
                    dated(tem, tem_days[d], day, where);
                if (d < win_days.size())
                    dated(win, win_days[d], day, where);
                if (sw.size() < 6 + 7 * zidu::kLevels || zidu::missing(sw[1]) || zidu::missing(sw[6]))
                    continue;
                // The launch's designated levels, the surface first.
                std::vector<LevelValues> levels(static_cast<std::size_t>(zidu::kLevels));
                bool captions = true;
                for (int L = 1; L <= zidu::kLevels; ++L) {
                    auto word = [&](int item) { return static_cast<int>(sw[static_cast<std::size_t>(6 + 7 * (L - 1) + item - 1)]); };
                    LevelValues& lv = levels[static_cast<std::size_t>(L - 1)];
                    lv.hpa = L == 1 ? word(1) / 10.0 : std::atof(def.level_captions[static_cast<std::size_t>(L)].c_str());
                    captions = captions && lv.hpa > 0;
                    if (L > 1 && !zidu::missing(word(1)))
                        lv.height = static_cast<double>(L >= 24 ? metres(word(1)) : word(1));
                    lv.temp = present(word(2));
                    lv.rh = present(word(3));
                    components(word(4), word(5), lv.u, lv.v);
                }
                if (!captions)
                    continue;
                if (d < tem_days.size())
                    check_points(r, tem, spl, where, levels, tem_days[d], layout.tem_points, true);
                if (d < win_days.size())
                    check_points(r, win, spl, where, levels, win_days[d], zidu::kWinPoints, false);
                if (d >= index.size())
                    continue;
                // The index of the launch.
                const zidu::IndDay& ix = index[d];
                auto w = [&](int j) { return ix.data(slot, j); };
                if (zidu::missing(w(2)))
                    continue;
                const std::string here = where + "the index ";
                if (w(2) != year || w(3) != month * 100 + day)
                    r.breach(ind, here + "dates the launch " + std::to_string(w(2)) + " " + std::to_string(w(3)));
                if (w(9) != slot)
                    r.breach(ind, here + "gives the time slot " + std::to_string(w(9)) + " for slot " +
                                      std::to_string(slot));
                const double lat = degrees_of(w(4), 90), lon = degrees_of(w(5), 180);
                if (std::isnan(lat) || std::isnan(lon))
                    r.breach(ind, here + "places the launch at " + std::to_string(w(4)) + " " + std::to_string(w(5)) +
                                      ", no latitude and longitude in degrees and minutes");
                else
                    places.push_back({day, slot, w(4), w(5)});
                // The station's height (tenths of a metre) is the ground the sonde's first point stands on.
                if (d < tem_days.size() && tem_days[d].size() > 8 && !zidu::missing(tem_days[d][8]) &&
                    std::abs(w(6) - 10 * tem_days[d][8]) > 6)
                    r.breach(ind, here + "gives the station's height " + tenths_text(w(6)) + " m where the sonde starts at " +
                                      std::to_string(tem_days[d][8]) + " m in " + file_name(r, tem));
                const int start = clock_minutes(w(11));
                const int nominal = hour * 60;
                auto after = [](int from, int to) { return ((to - from) % 1440 + 1440) % 1440; };
                if (start < 0 || after(start, nominal) > 120)
                    r.breach(ind, here + "starts the launch at " + std::to_string(w(11)) + ", not within two hours before " +
                                      std::to_string(hour) + "h");
                else
                    for (int end_word : {12, 13}) {
                        const int end = clock_minutes(w(end_word));
                        const long top = metres(w(end_word + 9));
                        const int minutes = end < 0 ? -1 : after(start, end);
                        const bool sonde = end_word == 12;
                        if (zidu::missing(w(end_word + 9)))
                            continue;
                        if (minutes <= 0 || top / static_cast<double>(minutes) < kSlowestAscent ||
                            top / static_cast<double>(minutes) > kFastestAscent)
                            r.breach(ind, here + "ends the " + (sonde ? "sonde" : "wind") + " at " +
                                              std::to_string(w(end_word)) + " and " + std::to_string(top) +
                                              " m after a start at " + std::to_string(w(11)) +
                                              ", no balloon's rate of ascent");
                    }
                // The present weather WW (0 to 99, precipitation at the launch from 50, in the hour before it
                // 20 to 29): the low cloud of bad weather (CL 7) only with precipitation, precipitation only
                // from a clouded sky.
                const int ww = w(17);
                const std::string& cloud = ix.marks[static_cast<std::size_t>(slot - 1)];
                const bool precipitation = ww >= 50 || (ww >= 20 && ww <= 29);
                if (ww < 0 || ww > 99)
                    r.breach(ind, here + "gives the present weather " + std::to_string(ww) + ", outside the code 00 to 99");
                else if (cloud.size() >= 3 && cloud[2] == '7' && !precipitation)
                    r.breach(ind, here + "gives the present weather " + std::to_string(ww) + " under the clouds " + cloud +
                                      ", the low cloud of bad weather without precipitation");
                else if (rain_code(ww) && sw[7] < kColdestRain)
                    r.breach(ind, here + "gives rain (" + std::to_string(ww) + ") at a surface of " + tenths_text(sw[7]) +
                                      " degrees in " + file_name(r, spl));
                else if (snow_code(ww) && sw[7] > kWarmestSnow)
                    r.breach(ind, here + "gives snow (" + std::to_string(ww) + ") at a surface of " + tenths_text(sw[7]) +
                                      " degrees in " + file_name(r, spl));
                else if (!cloud.empty() && cloud[0] == '0' && ww >= 50)
                    r.breach(ind, here + "gives the present weather " + std::to_string(ww) + " under the clouds " + cloud +
                                      ", precipitation from a clear sky");
                ++instruments[w(18)];
            }
        }
        // One radiosonde a month: an instrument code used at a single launch among many is a stray.
        if (instruments.size() > 1)
            for (const auto& [code, launches] : instruments)
                if (launches * 10 < static_cast<int>(places.size()))
                    r.breach(ind, "station " + std::to_string(station) + ": instrument " + std::to_string(code) +
                                      " at " + std::to_string(launches) + " of " + std::to_string(places.size()) +
                                      " launches, the month's radiosonde another");
        // A land station launches from one place; a ship moves less than three degrees between launches.
        std::sort(places.begin(), places.end(),
                  [](const Place& a, const Place& b) { return a.day != b.day ? a.day < b.day : a.slot < b.slot; });
        std::map<std::pair<int, int>, int> seen;
        for (const Place& p : places)
            ++seen[{p.lat, p.lon}];
        auto far = [](const Place& a, const Place& b) {
            return std::abs(degrees_of(a.lat, 90) - degrees_of(b.lat, 90)) > 3 ||
                   std::abs(degrees_of(a.lon, 180) - degrees_of(b.lon, 180)) > 3;
        };
        for (std::size_t k = 0; k < places.size(); ++k) {
            const Place& p = places[k];
            const bool stray = ship ? (k > 0 && far(p, places[k - 1])) && (k + 1 >= places.size() || far(p, places[k + 1]))
                                    : seen[{p.lat, p.lon}] * 10 < static_cast<int>(places.size());
            if (stray)
                r.breach(ind, "station " + std::to_string(station) + " day " + std::to_string(p.day) + " slot " +
                                  std::to_string(p.slot) + ": the index places the launch at " + std::to_string(p.lat) +
                                  " " + std::to_string(p.lon) + (ship ? ", far from the ship's launches around it"
                                                                      : ", not the station's place of the month"));
        }
    }
}

// Every record of a station's block in each of the five files is headed by the station, the records the
// month's days leave unread too (the 32nd day's, a short month's last).
void check_record_heads(CheckReport& r, const StationMonth& sm) {
    struct Kind {
        const fs::path& file;
        std::int64_t block, record;
    };
    for (const Kind& k : {Kind{sm.spl, zidu::kSplBlock, zidu::kSplRecord}, Kind{sm.mon, zidu::kMonBlock, zidu::kMonRecord},
                          Kind{sm.tem, 0, 0}, Kind{sm.win, zidu::kWinBlock, zidu::kWinRecord},
                          Kind{sm.ind, zidu::kIndBlock, zidu::kIndRecord}}) {
        const std::string bytes = read_bytes(k.file);
        const auto size = static_cast<std::int64_t>(bytes.size());
        for (int e = 1; e <= zidu::kMaxEntries; ++e) {
            const int station = sm.def.station_numbers[static_cast<std::size_t>(e)];
            if (station == 0)
                continue;
            const std::int64_t record = k.record ? k.record : zidu::tem_layout_for(sm.tem_length, station).tem_record_bytes;
            const std::int64_t block = k.block ? k.block : zidu::kTemBlockRecords * record;
            for (std::int64_t at = (e - 1) * block; at < e * block && at + 2 <= size; at += record) {
                const auto head = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)]) |
                                                            static_cast<unsigned char>(bytes[static_cast<std::size_t>(at + 1)]) << 8);
                if (head != station) {
                    r.breach(k.file, "station " + std::to_string(station) + ": record " +
                                         std::to_string((at - (e - 1) * block) / record + 1) + " of its block headed by station " +
                                         std::to_string(head));
                    break;
                }
            }
        }
    }
}

void check_soundings(CheckReport& r) {
    each_station_month(r, [&](const StationMonth& sm) {
        check_station_month(r, sm);
        check_record_heads(r, sm);
    });
}

CHECK_RULE("upper air: the soundings' points, records and index", check_soundings);

} // namespace

} // namespace demodisc
