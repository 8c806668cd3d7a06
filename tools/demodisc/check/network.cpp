// The observation network's files held to their coding, their climate and the files they come from:
// fineview's 10-minute files (rkn10/rkntYYYY.MM) read block by block as fineview walks them, each station-month
// a network station's in ascending order, its days' blocks of the file's year and month one after another
// under one kind, each item within its coding (the quality bits, the markers, the sixteen points) and the
// climate's bounds, and each hour's six slots held to the network hourly file's hour of the same station (the
// rain and sunshine adding up to the hour's, the last slot's temperature, wind and snow the hour's reading and
// the slots before it on the way there from the hour before); the daily files' days from their hours and the
// 10-day and monthly statistics from their days; rainview's days, months and ranks; netannual's months and
// years; depthview's seasons; vorudovu's ranks; and the network normals' lines and periods.
#include "apps/depthview/season_file.h"
#include "apps/netannual/stations.h"
#include "apps/vorudovu/rank_file.h"
#include "shared/network/files.h"
#include "shared/network/records.h"
#include "shared/network/station_index.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace net = shared::network;

// A stored wind direction: missing, calm (0) or one of the sixteen points.
bool point_or_calm(long dir) {
    return dir == net::kMissing || dir == net::kMissingDirection || (dir >= 0 && dir <= 16);
}

constexpr std::size_t kBlockBytes = 876;

std::int16_t word16(const std::string& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
long word32(const std::string& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
                                     static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}

// The markers of the value parts (990 missing, 991 no value) and of the wind direction and sunshine (30, 31).
bool marked(int value) {
    return value == 990 || value == 991;
}

// The network hourly file's hours of a station and month, by day and hour (1 to 24).
using Hours = std::map<std::pair<int, int>, net::NetworkHourRecord>;

Hours hours_of(const fs::path& path) {
    Hours out;
    if (const auto lines = net::read_lines(path.string()))
        for (const std::string& l : *lines)
            if (l.size() >= 12 && l[0] >= '0' && l[0] <= '9' && l[2] == ' ') {
                const net::NetworkHourRecord h = net::hour_record_make(l);
                out[{h.day, h.hour}] = h;
            }
    return out;
}

std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Whether the 16-point direction x lies on the shorter arc from a to b, or a point beside it.
bool on_arc(int x, int a, int b) {
    auto ahead = [](int from, int to) { return ((to - from) % 16 + 16) % 16; };
    int from = a, span = ahead(a, b);
    if (span > 8)
        from = b, span = 16 - span;
    return ahead((from + 15) % 16, x) <= span + 2;
}

int points_apart(int a, int b) {
    const int d = std::abs(a - b) % 16;
    return std::min(d, 16 - d);
}

// A 10-minute temperature may go this far (tenths) beyond the hours it lies between, the air wavering.
constexpr int kTemperatureWaver = 20;
// The heaviest ten minutes of rain the country has seen stay under 50 mm (tenths).
constexpr int kMostTenMinuteRain = 500;

struct StationMonth {
    CheckReport& r;
    const fs::path& path;
    int told = 0;
    void tell(const std::string& what) {
        if (++told <= 3)
            r.breach(path, what);
    }
};

void station_month(CheckReport& r, const fs::path& path, const std::string& b, std::size_t first, int days,
                   int year, int month) {
    const long station = word32(b, first);
    const int kind = word16(b, first + 4);
    StationMonth sm{r, path};
    const std::string who = "station " + std::to_string(station) + " ";
    if (!network::place(station)) {
        sm.tell(who + "is no station of the network's table");
        return;
    }
    if (kind != 1 && kind != 3 && kind != 4 && kind != 9) {
        sm.tell(who + "of kind " + std::to_string(kind) + ", not 1, 3, 4 or 9");
        return;
    }
    for (int d = 1; d <= days; ++d) {
        const std::size_t at = first + static_cast<std::size_t>(d - 1) * kBlockBytes;
        const long s = word32(b, at);
        const int k = word16(b, at + 4), y = word16(b, at + 6), mo = word16(b, at + 8), dd = word16(b, at + 10);
        if (s != station || k != kind || y != year || mo != month || dd != d)
            sm.tell(who + "block " + std::to_string(d) + ": station " + std::to_string(s) + " kind " +
                    std::to_string(k) + " " + std::to_string(y) + "/" + two(mo) + "/" + two(dd) +
                    ", not the day's block of the month");
    }
    const std::string ym = std::to_string(year) + two(month);
    const std::string area = std::to_string(station).substr(0, 2);
    const fs::path hourly = r.root / "vovezo" / "hourly" / ym / ("area" + area) /
                            ("rh" + std::to_string(station) + "_" + ym + ".csv");
    const Hours hours = hours_of(hourly);
    const std::string hname = hourly.filename().string();
    auto item = [&](int d, int h, int s, int k) -> int {
        return word16(b, first + static_cast<std::size_t>(d - 1) * kBlockBytes + 12 + 36 * static_cast<std::size_t>(h) +
                             6 * static_cast<std::size_t>(s - 1) + 2 * static_cast<std::size_t>(k - 1));
    };
    // The direction of the slot before (-1) or after (1), 0 where there is none or it is not a point.
    auto direction_beside = [&](int d, int h, int s, int step) {
        s += step;
        if (s == 0)
            s = 6, --h;
        if (s == 7)
            s = 1, ++h;
        if (h < 0)
            h = 23, --d;
        if (h > 23)
            h = 0, ++d;
        if (d < 1 || d > days)
            return 0;
        const int v = item(d, h, s, 3) / 1000;
        return v >= 1 && v <= 16 ? v : 0;
    };
    const net::NetworkHourRecord* none = nullptr;
    auto hour = [&](int d, int h) {
        // Hour h (1 to 24) of day d; hour 0 the day before's 24.
        if (h == 0)
            --d, h = 24;
        const auto it = hours.find({d, h});
        return it == hours.end() ? none : &it->second;
    };
    for (int d = 1; d <= days; ++d)
        for (int h = 0; h < 24; ++h) {
            const net::NetworkHourRecord *now = hour(d, h + 1), *before = hour(d, h);
            int rain = 0, sun = 0;
            bool rain_whole = true, sun_whole = true;
            for (int s = 1; s <= 6; ++s) {
                const std::string at = who + std::to_string(year) + "/" + two(month) + "/" + two(d) + " " +
                                       two(h + (s == 6)) + ":" + two(s % 6 * 10) + ": ";
                const int i1 = item(d, h, s, 1), i2 = item(d, h, s, 2), i3 = item(d, h, s, 3);
                const int flags = i1 / 1000, v1 = i1 % 1000;
                if (flags < 0 || flags > 31) {
                    sm.tell(at + "quality bits " + std::to_string(flags) + ", not within 0 to 31");
                    continue;
                }
                if (kind == 9) {
                    // Snow depth, cm: the hour's reading between the hours.
                    if (flags & 16 || marked(v1))
                        continue;
                    if (v1 < 0 || v1 > 800)
                        sm.tell(at + "snow " + std::to_string(v1) + " cm deep");
                    else if (now && before && now->snow_depth != net::kMissing && before->snow_depth != net::kMissing &&
                             (v1 < std::min(now->snow_depth, before->snow_depth) - 2 ||
                              v1 > std::max(now->snow_depth, before->snow_depth) + 2))
                        sm.tell(at + "snow " + std::to_string(v1) + " cm deep, where " + hname + " has " +
                                std::to_string(before->snow_depth) + " and " + std::to_string(now->snow_depth) +
                                " cm at the hours about it");
                    if (std::abs(i2 % 1000) > 100 && !marked(i2 % 1000))
                        sm.tell(at + "a snow depth difference of " + std::to_string(i2 % 1000) + " cm in ten minutes");
                    continue;
                }
                // Rain, 0.1 mm.
                if (flags & 16 || marked(v1))
                    rain_whole = false;
                else if (v1 < 0 || v1 > kMostTenMinuteRain)
                    sm.tell(at + "rain " + tenths(v1) + " mm in ten minutes"), rain_whole = false;
                else
                    rain += v1;
                if (kind == 1)
                    continue;
                // Temperature, 0.1 degree, with the sunshine's minutes in the thousands.
                const int t = i2 % 1000, minutes = std::abs(i2 / 1000);
                if (kind == 4 && !(flags & 8)) {
                    if (minutes > 10 && minutes != 30 && minutes != 31)
                        sm.tell(at + std::to_string(minutes) + " minutes of sunshine in ten"), sun_whole = false;
                    else if (minutes > 10)
                        sun_whole = false;
                    else
                        sun += minutes;
                } else if (kind == 3 && minutes != 0)
                    sm.tell(at + std::to_string(minutes) + " minutes of sunshine at a station of three elements");
                if (!(flags & 4) && !marked(t)) {
                    if (t < -400 || t > 450)
                        sm.tell(at + "a temperature of " + tenths(t) + " degrees");
                    else if (now && before && now->temperature < net::kMissingReal &&
                             before->temperature < net::kMissingReal) {
                        const long a = std::lround(now->temperature * 10), z = std::lround(before->temperature * 10);
                        if ((s == 6 && t != a) || t < std::min(a, z) - kTemperatureWaver ||
                            t > std::max(a, z) + kTemperatureWaver)
                            sm.tell(at + "a temperature of " + tenths(t) + ", where " + hname + " has " + tenths(z) +
                                    " and " + tenths(a) + " at the hours about it");
                    }
                }
                // Wind: the direction's point in the thousands, the speed in m/s.
                const int dir = i3 / 1000, speed = i3 % 1000;
                const bool dir_read = !(flags & 2) && dir != 30 && dir != 31, speed_read = !(flags & 1) && !marked(speed);
                if (dir_read && (dir < 0 || dir > 16)) {
                    sm.tell(at + "a wind direction " + std::to_string(dir) + ", not calm or one of the sixteen points");
                    continue;
                }
                if (speed_read && (speed < 0 || speed > 75)) {
                    sm.tell(at + "a wind of " + std::to_string(speed) + " m/s");
                    continue;
                }
                // Without a turn of the wind about it, a slot's direction is its neighbours'.
                if (dir_read && dir > 0) {
                    const int a = direction_beside(d, h, s, -1), z = direction_beside(d, h, s, 1);
                    if (a > 0 && z > 0 && points_apart(a, z) <= 2 && points_apart(dir, a) >= 4 &&
                        points_apart(dir, z) >= 4)
                        sm.tell(at + "a wind from point " + std::to_string(dir) + " between ten minutes from " +
                                std::to_string(a) + " and from " + std::to_string(z));
                }
                if (!now || !before || !dir_read || !speed_read || now->wind_speed == net::kMissing ||
                    before->wind_speed == net::kMissing)
                    continue;
                const int v = now->wind_speed, u = before->wind_speed;
                const int nd = now->wind_direction, bd = before->wind_direction;
                if ((s == 6 && (std::abs(speed - v) > 1 || (speed > 0 && v > 0 && nd > 0 && nd <= 16 && dir != nd))) ||
                    speed < std::min(u, v) - 2 || speed > std::max(u, v) + 2)
                    sm.tell(at + "a wind of " + std::to_string(dir) + " (point) " + std::to_string(speed) +
                            " m/s, where " + hname + " has " + std::to_string(bd) + " " + std::to_string(u) + " and " +
                            std::to_string(nd) + " " + std::to_string(v) + " at the hours about it");
                else if (dir > 0 && nd > 0 && nd <= 16 && bd > 0 && bd <= 16 && !on_arc(dir, bd, nd))
                    sm.tell(at + "a wind from point " + std::to_string(dir) + ", where " + hname + " has " +
                            std::to_string(bd) + " and " + std::to_string(nd) + " at the hours about it");
            }
            if (!now || kind == 9)
                continue;
            const std::string at = who + std::to_string(year) + "/" + two(month) + "/" + two(d) + " hour " +
                                   std::to_string(h + 1) + ": ";
            if (rain_whole && now->precipitation != net::kMissing && rain != now->precipitation * 10)
                sm.tell(at + "the ten minutes' rain adds up to " + tenths(rain) + " mm, where " + hname + " has " +
                        std::to_string(now->precipitation));
            if (kind == 4 && sun_whole && now->sunshine < net::kMissingReal &&
                std::abs(sun / 60.0 - now->sunshine) > 0.06)
                sm.tell(at + "the ten minutes' sunshine adds up to " + std::to_string(sun) + " minutes, where " +
                        hname + " has " + std::to_string(now->sunshine).substr(0, 3) + " h");
        }
}

void ten_minute_files(CheckReport& r) {
    r.each_file("rkn10", "rknt(\\d{4})\\.(\\d{2})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        if (month < 1 || month > 12)
            return;
        const int days = climate::days_in(year, month);
        const std::string b = read_bytes(path);
        const std::size_t size = static_cast<std::size_t>(days) * kBlockBytes;
        if (b.empty() || b.size() % size != 0) {
            r.breach(path, std::to_string(b.size()) + " bytes, not a whole number of station-months of " +
                               std::to_string(size));
            return;
        }
        long previous = 0;
        for (std::size_t first = 0; first < b.size(); first += size) {
            const long station = word32(b, first);
            if (station <= previous)
                r.breach(path, "station " + std::to_string(station) + " after " + std::to_string(previous) +
                                   ", not in ascending order");
            previous = std::max(previous, station);
            station_month(r, path, b, first, days, year, month);
        }
    });
}


// --- netannual's months and years ----------------------------------------------------------------------------

// One line of a monthly-annual file as written: its item, year and station, and each cell's value (the
// number before its last digit) and mark (that digit) for the months 1 to 12 and the year (13).
struct ItemLine {
    int item = 0;
    long year = 0, station = 0;
    std::array<long, 14> value{};
    std::array<int, 14> mark{};
    bool whole = false;
};

ItemLine item_line(const std::string& l) {
    ItemLine out;
    std::vector<std::string> f;
    for (std::size_t at = 0;;) {
        const std::size_t comma = l.find(',', at);
        f.push_back(l.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    if (f.size() < 16)
        return out;
    out.item = std::atoi(f[0].c_str()), out.year = std::atol(f[1].c_str()), out.station = std::atol(f[2].c_str());
    for (std::size_t k = 1; k <= 13; ++k) {
        std::string c = f[k + 2];
        while (!c.empty() && (c.back() == ' ' || c.back() == '\r'))
            c.pop_back();
        if (c.empty() || c.back() < '0' || c.back() > '9')
            return out;
        out.mark[k] = c.back() - '0';
        c.pop_back();
        out.value[k] = std::atol(c.c_str());
    }
    out.whole = true;
    return out;
}

// How the year's cell of an item comes from its months that are not missing.
enum class Year { sum, mean, most, least, date_of_most, date_of_least, none };

Year year_rule(int item, int& of) {
    of = 0;
    switch (item) {
    case 1: case 19: case 20: return Year::sum;
    case 6: case 12: case 13: case 14: return Year::mean;
    case 2: case 4: case 7: case 15: case 22: case 24: return Year::most;
    case 17: return Year::least;
    case 3: of = 2; return Year::date_of_most;
    case 5: of = 4; return Year::date_of_most;
    case 8: case 9: of = 7; return Year::date_of_most;
    case 16: of = 15; return Year::date_of_most;
    case 18: of = 17; return Year::date_of_least;
    case 23: of = 22; return Year::date_of_most;
    case 25: of = 24; return Year::date_of_most;
    default: return Year::none;
    }
}

bool packed_time(int item) {
    return item == 3 || item == 5 || item == 8 || item == 16 || item == 18 || item == 23 || item == 25;
}

// The year's mark from its months': normal when every month is, quasi-normal while at most two months are
// missing or short of data, too few data beyond that.
int year_mark(const ItemLine& l) {
    int short_months = 0;
    bool normal = true;
    for (std::size_t m = 1; m <= 12; ++m) {
        normal = normal && l.mark[m] == 8;
        short_months += l.mark[m] == 0 || l.mark[m] == 4;
    }
    return normal ? 8 : short_months <= 2 ? 5 : 4;
}

void monthly_annual(CheckReport& r) {
    r.each_file("vovezo/monthly_annually", "rka(\\d{5})_(\\d{4})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const long station = std::stol(m[1]), year = std::stol(m[2]);
        std::map<int, ItemLine> items;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        for (const std::string& l : utf8_lines(path)) {
            if (l.empty())
                continue;
            const ItemLine line = item_line(l);
            if (!line.whole) {
                tell("a line of no item: " + l.substr(0, 40));
                continue;
            }
            if (line.item < 1 || line.item > 63)
                tell("item " + std::to_string(line.item) + ", not one of the items 1 to 63");
            if (line.year != year || line.station != station)
                tell("item " + std::to_string(line.item) + ": year " + std::to_string(line.year) + " station " +
                     std::to_string(line.station) + " in the file of " + m[1].str() + " " + m[2].str());
            items[line.item] = line;
        }
        for (const auto& [item, l] : items) {
            const std::string at = "item " + std::to_string(item) + " ";
            // The months' dates of occurrence within their month.
            if (packed_time(item))
                for (int mo = 1; mo <= 13; ++mo) {
                    const long v = l.value[static_cast<std::size_t>(mo)];
                    if (l.mark[static_cast<std::size_t>(mo)] == 0)
                        continue;
                    const long month = v / 1000000, day = v / 10000 % 100, hour = v / 100 % 100, minute = v % 100;
                    if (month < 1 || month > 12 || (mo <= 12 && month != mo) ||
                        day > climate::days_in(static_cast<int>(year), static_cast<int>(month)) || hour > 24 ||
                        minute > 59 || v < 0)
                        tell(at + (mo == 13 ? std::string("year") : "month " + std::to_string(mo)) + ": a time " +
                             std::to_string(v) + " of no day of the month");
                }
            // The year's cell from the months that are not missing, and its mark from theirs.
            int of = 0;
            const Year rule = year_rule(item, of);
            if (rule == Year::none || l.mark[13] == 0)
                continue;
            if (l.mark[13] != year_mark(l))
                tell(at + "year marked " + std::to_string(l.mark[13]) + " where its months make " +
                     std::to_string(year_mark(l)));
            const ItemLine* source = &l;
            if (of != 0) {
                const auto it = items.find(of);
                if (it == items.end())
                    continue;
                source = &it->second;
            }
            long total = 0, best = 0;
            int n = 0, best_month = 0;
            for (int mo = 1; mo <= 12; ++mo) {
                const auto k = static_cast<std::size_t>(mo);
                if (source->mark[k] == 0)
                    continue;
                const long v = source->value[k];
                total += v, ++n;
                const bool higher = rule == Year::least || rule == Year::date_of_least ? v <= best : v >= best;
                if (best_month == 0 || higher)
                    best = v, best_month = mo;
            }
            if (n == 0)
                continue;
            long expected = 0;
            switch (rule) {
            case Year::sum: expected = total; break;
            case Year::mean: expected = std::lround(static_cast<double>(total) / n); break;
            case Year::most: case Year::least: expected = best; break;
            default: expected = l.value[static_cast<std::size_t>(best_month)];
            }
            if (l.value[13] != expected)
                tell(at + "year " + std::to_string(l.value[13]) + " where its months make " + std::to_string(expected));
        }
        // A month's items one month's: its extremes about its means, its largest day within its total.
        auto cell = [&](int item, int mo, long& v) {
            const auto it = items.find(item);
            if (it == items.end() || it->second.mark[static_cast<std::size_t>(mo)] == 0)
                return false;
            v = it->second.value[static_cast<std::size_t>(mo)];
            return true;
        };
        static constexpr int kAtMost[][2] = {{14, 12}, {12, 13}, {13, 15}, {17, 14}, {2, 4}, {4, 1}, {6, 7}};
        for (int mo = 1; mo <= 13; ++mo)
            for (const auto& [low, high] : kAtMost) {
                long a = 0, b = 0;
                if (cell(low, mo, a) && cell(high, mo, b) && a > b)
                    tell("month " + std::to_string(mo) + ": item " + std::to_string(low) + " " + std::to_string(a) +
                         " above item " + std::to_string(high) + " " + std::to_string(b));
            }
        // A month has days of a class when its extreme is of that class: the largest day's rain (tenths of a mm)
        // of 1, 10 and 30 mm, the highest maximum (tenths of a degree) of 25 and 30 degrees, the lowest minimum
        // below 0; and no more such days than the month has.
        struct Class {
            int extreme, days;
            long from; // the extreme's class begins here; below it for the lowest
            bool below;
        };
        static constexpr Class kClasses[] = {{4, 26, 10, false},  {4, 27, 100, false}, {4, 28, 300, false},
                                             {15, 39, 250, false}, {15, 40, 300, false}, {17, 42, 0, true}};
        for (int mo = 1; mo <= 13; ++mo)
            for (const Class& c : kClasses) {
                long x = 0, n = 0;
                if (!cell(c.extreme, mo, x) || !cell(c.days, mo, n))
                    continue;
                const bool in = c.below ? x < c.from : x >= c.from;
                const long most = mo == 13 ? 366 : climate::days_in(static_cast<int>(year), mo);
                if (in != (n > 0) || n < 0 || n > most)
                    tell("month " + std::to_string(mo) + ": item " + std::to_string(c.days) + " " + std::to_string(n) +
                         " days beside item " + std::to_string(c.extreme) + " " + std::to_string(x));
            }
    });
}

// --- rainview's days -------------------------------------------------------------------------------------------

// The record slots of the spans 1, 2, 3, 6, 12, 24, 48 and 72 hours.
constexpr int kSpanSlot[] = {1, 8, 2, 3, 4, 5, 6, 7};
constexpr int kSpanHours[] = {1, 2, 3, 6, 12, 24, 48, 72};

// rainview's daily file (366 records of 92 bytes, a leap year's days): each day's largest N-hour totals rising
// with N, each no more than its parts allow (a span's total is that of a shorter span ending with it and of
// the span before, which ends on the same day or the days before), and each dated at an hour of the day.
void rainview_days(CheckReport& r) {
    r.each_file("vovezo/rainview_daily", "rnhd(\\d{4})\\.(\\d{5})", [&](const fs::path& path, const std::smatch& m) {
        const std::string b = read_bytes(path);
        if (b.size() != 366 * 92) {
            r.breach(path, std::to_string(b.size()) + " bytes, not 366 records of 92");
            return;
        }
        // value[day][span], -1 where not complete.
        std::vector<std::array<long, 8>> value(367);
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        static constexpr int kDays[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = std::stoi(m[1]) % 4 == 0;
        int n = 0;
        for (int mo = 1; mo <= 12; ++mo)
            for (int d = 1; d <= kDays[mo]; ++d) {
                ++n;
                const std::size_t at = static_cast<std::size_t>(n - 1) * 92;
                const std::string when = m[1].str() + "/" + two(mo) + "/" + two(d) + " ";
                for (int k = 0; k < 8; ++k) {
                    const std::size_t p = at + 12 + 8 * static_cast<std::size_t>(kSpanSlot[k] - 1);
                    const int v = word16(b, p), code = word16(b, p + 2), time = word16(b, p + 4);
                    value[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = code == 8 ? v : -1;
                    if (code == 0)
                        continue;
                    const std::string what = when + std::to_string(kSpanHours[k]) + "-hour ";
                    if (v < 0 || (v > 0 && (time < 100 || time > 2400 || time % 100 > 59)) || (v == 0 && time != 0))
                        tell(what + tenths(v) + " mm at " + std::to_string(time) + ", no hour of the day");
                }
                // The two further slots repeat the 1-hour maximum, as the file's writer keeps them.
                for (int slot : {9, 10}) {
                    const std::size_t p = at + 12 + 8 * static_cast<std::size_t>(slot - 1), one = at + 12;
                    if (word16(b, p) != word16(b, one) || word16(b, p + 4) != word16(b, one + 4))
                        tell(when + "slot " + std::to_string(slot) + " " + tenths(word16(b, p)) + " mm at " +
                             std::to_string(word16(b, p + 4)) + " beside the 1-hour " + tenths(word16(b, one)) +
                             " mm at " + std::to_string(word16(b, one + 4)));
                }
                const auto& today = value[static_cast<std::size_t>(n)];
                // On a day without an hour of rain, every span's largest total is the rain of the days before
                // that its first hour still holds: it ends at 01:00.
                if (today[0] == 0)
                    for (int k = 1; k < 8; ++k) {
                        const std::size_t p = at + 12 + 8 * static_cast<std::size_t>(kSpanSlot[k] - 1);
                        if (today[static_cast<std::size_t>(k)] > 0 && word16(b, p + 4) != 100)
                            tell(when + std::to_string(kSpanHours[k]) + "-hour " + tenths(today[static_cast<std::size_t>(k)]) +
                                 " mm at " + std::to_string(word16(b, p + 4)) + " on a day without an hour of rain");
                    }
                // The day `days` before, past a 29 February the year does not have.
                auto before = [&](int days, int k) -> long {
                    int e = n;
                    for (int i = 0; i < days; ++i)
                        e -= e - 1 == 60 && !leap ? 2 : 1;
                    return e >= 1 ? value[static_cast<std::size_t>(e)][static_cast<std::size_t>(k)] : -1;
                };
                for (int k = 1; k < 8; ++k) {
                    const long v = today[static_cast<std::size_t>(k)], shorter = today[static_cast<std::size_t>(k - 1)];
                    const std::string what = when + std::to_string(kSpanHours[k]) + "-hour " + tenths(v) + " mm";
                    if (v >= 0 && shorter > v) {
                        tell(what + " below the " + std::to_string(kSpanHours[k - 1]) + "-hour " + tenths(shorter));
                        continue;
                    }
                    // The span as a shorter one ending with it and the one before that: 2 = 1 + 1, 3 = 2 + 1,
                    // 6 = 3 + 3, 12 = 6 + 6, 24 = 12 + 12, 48 = 24 + 24 (a day before), 72 = 48 + 24 (two days).
                    static constexpr int kLast[] = {0, 0, 1, 2, 3, 4, 5, 6}, kFirst[] = {0, 0, 0, 2, 3, 4, 5, 5};
                    const int a = kLast[k], c = kFirst[k];
                    const long last = today[static_cast<std::size_t>(a)];
                    long first = -1;
                    if (k == 6)
                        first = before(1, c);
                    else if (k == 7)
                        first = before(2, c);
                    else {
                        const long y = before(1, c), t = today[static_cast<std::size_t>(c)];
                        first = y < 0 || t < 0 ? -1 : std::max(y, t);
                    }
                    if (v >= 0 && last >= 0 && first >= 0 && v > last + first)
                        tell(what + " above its parts' " + tenths(last) + " and " + tenths(first));
                }
            }
    });
}

// rainview's monthly and annual file (13 lines of 235 characters): each line the file's station and year and
// its own month, each largest total dated on a day of its month (the year's in one of the year's months), the
// two further slots repeating the 1-hour maximum.
void rainview_months(CheckReport& r) {
    r.each_file("vovezo/rainview_monthly_annually", "rnhma(\\d{5})_(\\d{4})\\.csv",
                [&](const fs::path& path, const std::smatch& m) {
        const std::string b = read_bytes(path);
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        const int year = std::stoi(m[2]);
        for (int mo = 1; mo <= 13; ++mo) {
            const std::size_t at = static_cast<std::size_t>(mo - 1) * 235;
            if (b.size() < at + 233) {
                tell("no line for month " + std::to_string(mo));
                return;
            }
            const std::string line = b.substr(at, 233);
            const std::string where = "line " + std::to_string(mo) + ": ";
            if (line.substr(0, 5) != m[1].str() || line.substr(6, 4) != m[2].str() ||
                std::atoi(line.substr(11, 2).c_str()) != mo)
                tell(where + "station, year and month " + line.substr(0, 13) + " in the file of " + m[1].str() + " " +
                     m[2].str());
            auto slot = [&](int s) { return line.substr(14 + 22 * static_cast<std::size_t>(s - 1), 21); };
            for (int s = 1; s <= 8; ++s) {
                const std::string c = slot(s);
                if (c.size() < 19 || c[9] == '0' || c.substr(0, 8).find_first_not_of(' ') == std::string::npos)
                    continue;
                const long when = std::atol(c.substr(11, 8).c_str());
                const long month = when / 1000000, day = when / 10000 % 100, hour = when / 100 % 100;
                const int in = mo == 13 ? static_cast<int>(month) : mo;
                if ((mo == 13 ? month < 1 || month > 12 : month != 0) || day < 1 || in < 1 || in > 12 ||
                    day > climate::days_in(year, in) || hour > 24 || when % 100 > 59)
                    tell(where + "slot " + std::to_string(s) + " dated " + c.substr(11, 8) + ", no hour of " +
                         (mo == 13 ? std::string("the year") : "the month"));
            }
            for (int s : {9, 10})
                if (slot(s).substr(0, 19) != slot(1).substr(0, 19))
                    tell(where + "slot " + std::to_string(s) + " " + slot(s).substr(0, 19) + " beside the 1-hour " +
                         slot(1).substr(0, 19));
        }
    });
}

// --- the network's normals -------------------------------------------------------------------------------------

// The 5-day normals (nml_rkn_mb5d: six periods a month, the sixth from the 26th to the month's end, 28 February
// the last of its) are the daily normals' periods: a mean's days average to them, a total's add up; each line
// its element's statistics period the daily normals' own.
void network_pentads(CheckReport& r) {
    namespace nr = shared::normals;
    static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    r.each_file("normal_vovezo/month_basis_5day", "nml_rkn_mb5d_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string number = m[1];
        const fs::path daily_path =
            r.root / "normal_vovezo/daily" / ("area" + number.substr(0, 2)) / ("nml_rkn_d_" + number + ".csv");
        // element -> month -> the days' cells, and the element's statistics period.
        std::map<int, std::map<int, std::vector<nr::NormalsCell>>> days;
        std::map<int, std::array<int, 3>> period;
        if (auto lines = nr::read_normals_lines(daily_path.string()))
            for (const auto& l : lines->lines) {
                const nr::NormalsRecord rec = nr::parse_daily_normals_line(l);
                days[rec.element][rec.month] = rec.cells;
                period[rec.element] = {rec.years, rec.first_year, rec.last_year};
            }
        const std::string daily_name = daily_path.filename().string();
        auto lines = nr::read_normals_lines(path.string());
        if (!lines)
            return;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        for (const auto& l : lines->lines) {
            const nr::NormalsRecord rec = nr::parse_normals_line(l, 72);
            const std::string at = "element " + std::to_string(rec.element) + ": ";
            const auto p = period.find(rec.element);
            if (p == period.end()) {
                if (!period.empty())
                    tell(at + "an element " + daily_name + " does not hold");
                continue;
            }
            if (p->second != std::array<int, 3>{rec.years, rec.first_year, rec.last_year})
                tell(at + std::to_string(rec.years) + " years " + std::to_string(rec.first_year) + "-" +
                     std::to_string(rec.last_year) + ", where " + daily_name + " has " + std::to_string(p->second[0]) +
                     " years " + std::to_string(p->second[1]) + "-" + std::to_string(p->second[2]));
            const bool total = rec.element == 4000 || rec.element == 3500;
            if (!total && rec.element != 500 && rec.element != 600 && rec.element != 700)
                continue;
            const auto& months = days[rec.element];
            for (int mo = 1; mo <= 12; ++mo) {
                const auto it = months.find(mo);
                if (it == months.end())
                    continue;
                for (int j = 1; j <= 6; ++j) {
                    const int first = 5 * (j - 1) + 1, last = j < 6 ? 5 * j : kDays[mo];
                    double sum = 0;
                    bool whole = true;
                    for (int d = first; d <= last; ++d) {
                        const auto i = static_cast<std::size_t>(d - 1);
                        whole = whole && i < it->second.size() && it->second[i].flag == nr::NormalsFlag::present;
                        if (whole)
                            sum += it->second[i].value;
                    }
                    const auto k = static_cast<std::size_t>((mo - 1) * 6 + j - 1);
                    if (!whole || k >= rec.cells.size() || rec.cells[k].flag != nr::NormalsFlag::present)
                        continue;
                    const int n = last - first + 1;
                    const double got = total ? sum : sum / n;
                    if (std::abs(got - rec.cells[k].value) > (total ? 1 + n / 2.0 : 1))
                        tell(at + "month " + std::to_string(mo) + " period " + std::to_string(j) + ": " +
                             std::to_string(rec.cells[k].value) + ", its days in " + daily_name + " give " +
                             std::to_string(std::lround(got)));
                }
            }
        }
    });
}

// rainview's ranks (rnhrank: 8 spans x 13 months of 269 characters): each record the file's station, its own
// span and month and the one statistics period of the file, ending before the year of the station's daily
// file; each place dated on a day and hour of its month within that period; and each place's total rising
// with the span (a year's N-hour largest is at least its shorter spans', so the years' p-th largest is too).
void rainview_ranks(CheckReport& r) {
    r.each_file("vovezo/rainview_rank", "rnhrank(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string b = read_bytes(path);
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        if (b.size() < 104 * 269 - 2) {
            tell(std::to_string(b.size()) + " bytes, fewer than 104 records of 269");
            return;
        }
        // The latest year of the station's daily files.
        int latest = 0;
        for (const auto& e : fs::directory_iterator(r.root / "vovezo" / "rainview_daily"))
            if (fs::exists(e.path() / ("area" + m[1].str().substr(0, 2)) / ("rnhd" + e.path().filename().string() + "." + m[1].str())))
                latest = std::max(latest, std::atoi(e.path().filename().string().c_str()));
        const std::string period = b.substr(12, 15);
        const int first = std::atoi(b.substr(12, 4).c_str()) * 100 + std::atoi(b.substr(17, 2).c_str()),
                  last = std::atoi(b.substr(20, 4).c_str()) * 100 + std::atoi(b.substr(25, 2).c_str());
        if (first > last || first % 100 < 1 || first % 100 > 12 || last % 100 < 1 || last % 100 > 12 ||
            (latest > 0 && last / 100 >= latest))
            tell("the statistics from " + period.substr(0, 7) + " to " + period.substr(8, 7) +
                 (latest > 0 ? " beside the daily file of " + std::to_string(latest) : std::string()));
        std::array<std::array<std::array<long, 11>, 14>, 9> value{}; // kind, month, place; -1 none
        for (int kind = 1; kind <= 8; ++kind)
            for (int mo = 1; mo <= 13; ++mo) {
                const std::size_t at = static_cast<std::size_t>((kind - 1) * 13 + mo - 1) * 269;
                const std::string rec = b.substr(at, 267);
                const std::string where = std::to_string(kSpanHours[kind == 8 ? 1 : kind == 1 ? 0 : kind]) +
                                          "-hour month " + std::to_string(mo) + ": ";
                if (rec.substr(0, 5) != m[1].str() || std::atoi(rec.substr(6, 2).c_str()) != kind ||
                    std::atoi(rec.substr(9, 2).c_str()) != mo || rec.substr(12, 15) != period)
                    tell(where + "the record's head " + rec.substr(0, 27));
                for (int p = 1; p <= 10; ++p) {
                    const std::string place = rec.substr(28 + 24 * static_cast<std::size_t>(p - 1), 23);
                    auto& v = value[static_cast<std::size_t>(kind)][static_cast<std::size_t>(mo)][static_cast<std::size_t>(p)];
                    v = -1;
                    if (place.size() < 23 || place[6] == '0' || place.find_first_not_of(' ') == std::string::npos)
                        continue;
                    v = std::atol(place.substr(0, 5).c_str());
                    const int y = std::atoi(place.substr(8, 4).c_str()), month = std::atoi(place.substr(13, 2).c_str()),
                              day = std::atoi(place.substr(16, 2).c_str()), hhmm = std::atoi(place.substr(19, 4).c_str());
                    if ((mo <= 12 && month != mo) || month < 1 || month > 12 || day < 1 ||
                        day > climate::days_in(y, month) || hhmm < 100 || hhmm > 2400 || hhmm % 100 > 59 ||
                        y * 100 + month < first || y * 100 + month > last)
                        tell(where + "place " + std::to_string(p) + " " + place.substr(8) + ", no hour of the month in " +
                             period.substr(0, 7) + " to " + period.substr(8, 7));
                }
            }
        // The spans in order of their hours: records 1, 8, 2, 3, ..., 7.
        for (int mo = 1; mo <= 13; ++mo)
            for (int p = 1; p <= 10; ++p)
                for (int k = 1; k < 8; ++k) {
                    const long shorter = value[static_cast<std::size_t>(kSpanSlot[k - 1])][static_cast<std::size_t>(mo)][static_cast<std::size_t>(p)],
                               longer = value[static_cast<std::size_t>(kSpanSlot[k])][static_cast<std::size_t>(mo)][static_cast<std::size_t>(p)];
                    if (shorter >= 0 && longer >= 0 && longer < shorter)
                        tell("month " + std::to_string(mo) + " place " + std::to_string(p) + ": the " +
                             std::to_string(kSpanHours[k]) + "-hour " + tenths(longer) + " below the " +
                             std::to_string(kSpanHours[k - 1]) + "-hour " + tenths(shorter));
                }
    });
}

// --- the network's days ------------------------------------------------------------------------------------------

// The network daily file's days from the network hourly file's hours of the same station: the day's rain the
// sum of its hours', its largest hour the largest of them, its mean wind and temperature the means of the
// hours' readings, its largest wind no less than any hour's, its sunshine the hours' within their rounding,
// and its directions among the sixteen points or calm.
void network_days(CheckReport& r) {
    r.each_file("vovezo/daily", "rd(\\d{5})_(\\d{6})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const fs::path hourly = r.root / "vovezo" / "hourly" / m[2].str() / path.parent_path().filename() /
                                ("rh" + m[1].str() + "_" + m[2].str() + ".csv");
        const Hours hours = hours_of(hourly);
        const std::string hname = hourly.filename().string();
        const auto lines = net::read_lines(path.string());
        if (!lines)
            return;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        for (const std::string& l : *lines) {
            if (!data_line(l))
                continue;
            const net::NetworkDayRecord d = net::day_record_make(l);
            const std::string at = "day " + std::to_string(d.day) + ": ";
            for (const auto& [dir, what] : {std::pair{d.wind_direction_max, "the largest wind's"},
                                            std::pair{d.wind_direction_mode, "the most frequent"}})
                if (!point_or_calm(dir))
                    tell(at + what + " direction " + std::to_string(dir) + ", not calm or one of the sixteen points");
            long rain = 0, most_rain = 0, wind = 0, most_wind = 0;
            double t = 0, sun = 0;
            bool rain_whole = true, wind_whole = true, t_whole = true, sun_whole = true;
            for (int h = 1; h <= 24; ++h) {
                const auto it = hours.find({d.day, h});
                if (it == hours.end()) {
                    rain_whole = wind_whole = t_whole = sun_whole = false;
                    break;
                }
                const net::NetworkHourRecord& x = it->second;
                if (x.precipitation == net::kMissing)
                    rain_whole = false;
                else
                    rain += x.precipitation, most_rain = std::max<long>(most_rain, x.precipitation);
                if (x.wind_speed == net::kMissing)
                    wind_whole = false;
                else
                    wind += x.wind_speed, most_wind = std::max<long>(most_wind, x.wind_speed);
                if (x.temperature >= net::kMissingReal)
                    t_whole = false;
                else
                    t += x.temperature;
                if (x.sunshine >= net::kMissingReal)
                    sun_whole = false;
                else
                    sun += x.sunshine;
            }
            const std::string of = " where the hours of " + hname + " make ";
            if (rain_whole && d.precipitation_total != net::kMissing && d.precipitation_total != rain)
                tell(at + "rain " + std::to_string(d.precipitation_total) + " mm" + of + std::to_string(rain));
            if (rain_whole && d.precipitation_max_1h != net::kMissing && d.precipitation_max_1h != most_rain)
                tell(at + "the largest hour's rain " + std::to_string(d.precipitation_max_1h) + " mm" + of +
                     std::to_string(most_rain));
            if (wind_whole && d.wind_speed_mean < net::kMissingReal && std::abs(d.wind_speed_mean - wind / 24.0) > 0.051)
                tell(at + "a mean wind of " + std::to_string(d.wind_speed_mean).substr(0, 4) + of +
                     std::to_string(wind / 24.0).substr(0, 4));
            if (wind_whole && d.wind_speed_max != net::kMissing && d.wind_speed_max < most_wind)
                tell(at + "the largest wind " + std::to_string(d.wind_speed_max) + " m/s below an hour's " +
                     std::to_string(most_wind) + " in " + hname);
            if (t_whole && d.temperature_mean < net::kMissingReal && std::abs(d.temperature_mean - t / 24) > 0.1)
                tell(at + "a mean temperature of " + tenths(std::lround(d.temperature_mean * 10)) + of +
                     tenths(std::lround(t / 24 * 10)));
            if (sun_whole && d.sunshine < net::kMissingReal && std::abs(d.sunshine - sun) > 0.35)
                tell(at + "sunshine " + tenths(std::lround(d.sunshine * 10)) + " h" + of + tenths(std::lround(sun * 10)));
        }
    });
}

// The network's 10-day and monthly statistics (r10dm, periods 1 to 3 and the month 4) from the daily file's
// days of the same station and month: totals their sums, means their means, extremes the largest or lowest of
// them; each time of an extreme on a day of its period (the day times 1000, the hour times ten, the ten
// minutes) and each direction among the sixteen points or calm.
void network_periods(CheckReport& r) {
    r.each_file("vovezo/10day_monthly", "r10dm(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[2]), month = std::stoi(m[3]);
        const int days = month >= 1 && month <= 12 ? climate::days_in(year, month) : 31;
        const fs::path daily = r.root / "vovezo" / "daily" / (m[2].str() + m[3].str()) / path.parent_path().filename() /
                               ("rd" + m[1].str() + "_" + m[2].str() + m[3].str() + ".csv");
        const std::string dname = daily.filename().string();
        std::map<int, net::NetworkDayRecord> by_day;
        if (const auto lines = net::read_lines(daily.string()))
            for (const std::string& l : *lines)
                if (data_line(l)) {
                    const net::NetworkDayRecord d = net::day_record_make(l);
                    by_day[d.day] = d;
                }
        const auto lines = net::read_lines(path.string());
        if (!lines)
            return;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        for (const std::string& l : *lines) {
            if (!data_line(l))
                continue;
            const net::Network10dmRecord p = net::juntsuki_record_make(l);
            if (p.period < 1 || p.period > 4)
                continue;
            const int first = p.period == 4 ? 1 : 10 * (p.period - 1) + 1,
                      last = p.period == 4 || p.period == 3 ? days : 10 * p.period;
            const std::string at = "period " + std::to_string(p.period) + ": ";
            for (const auto& [t, what] : {std::pair{p.precipitation_max_1h_time, "the largest hour's rain"},
                                          std::pair{p.wind_speed_max_time, "the largest wind"},
                                          std::pair{p.temperature_highest_time, "the highest temperature"},
                                          std::pair{p.temperature_lowest_time, "the lowest temperature"}})
                if (t != net::kMissing && t != 0 &&
                    (t / 1000 < first || t / 1000 > last || t / 10 % 100 > 24 || t % 10 > 5))
                    tell(at + what + " at " + std::to_string(t) + ", no time of days " + std::to_string(first) + " to " +
                         std::to_string(last));
            if (p.precipitation_max_day_day != net::kMissing && p.precipitation_max_day > 0 &&
                p.precipitation_max_day != net::kMissing &&
                (p.precipitation_max_day_day < first || p.precipitation_max_day_day > last))
                tell(at + "the largest day's rain on day " + std::to_string(p.precipitation_max_day_day));
            for (const auto& [dir, what] : {std::pair{p.wind_direction_max, "the largest wind's"},
                                            std::pair{p.wind_direction_mode, "the most frequent"}})
                if (!point_or_calm(dir))
                    tell(at + what + " direction " + std::to_string(dir) + ", not calm or one of the sixteen points");
            // The period's days.
            std::vector<const net::NetworkDayRecord*> ds;
            for (int d = first; d <= last; ++d)
                if (const auto it = by_day.find(d); it != by_day.end())
                    ds.push_back(&it->second);
            if (ds.size() != static_cast<std::size_t>(last - first + 1))
                continue;
            auto compare_sum = [&](const char* what, double got, auto field, double tolerance) {
                double sum = 0;
                for (const auto* d : ds) {
                    const double v = static_cast<double>((*d).*field);
                    if (v >= net::kMissingReal || v == net::kMissing)
                        return;
                    sum += v;
                }
                if (got < net::kMissingReal && got != net::kMissing && std::abs(got - sum) > tolerance)
                    tell(at + what + " " + std::to_string(got).substr(0, 6) + " where the days of " + dname +
                         " make " + std::to_string(sum).substr(0, 6));
            };
            auto compare_mean = [&](const char* what, double got, auto field) {
                double sum = 0;
                for (const auto* d : ds) {
                    const double v = static_cast<double>((*d).*field);
                    if (v >= net::kMissingReal)
                        return;
                    sum += v;
                }
                const double mean = sum / static_cast<double>(ds.size());
                if (got < net::kMissingReal && std::abs(got - mean) > 0.06)
                    tell(at + what + " " + tenths(std::lround(got * 10)) + " where the days of " + dname + " make " +
                         tenths(std::lround(mean * 10)));
            };
            auto compare_extreme = [&](const char* what, double got, auto field, bool highest) {
                double best = highest ? -1e9 : 1e9;
                for (const auto* d : ds) {
                    const double v = static_cast<double>((*d).*field);
                    if (v >= net::kMissingReal || v == net::kMissing)
                        return;
                    best = highest ? std::max(best, v) : std::min(best, v);
                }
                if (got < net::kMissingReal && got != net::kMissing && std::abs(got - best) > 0.01)
                    tell(at + what + " " + std::to_string(got).substr(0, 6) + " where the days of " + dname +
                         " make " + std::to_string(best).substr(0, 6));
            };
            using D = net::NetworkDayRecord;
            compare_sum("rain", p.precipitation_total, &D::precipitation_total, 0.01);
            compare_extreme("the largest hour's rain", p.precipitation_max_1h, &D::precipitation_max_1h, true);
            compare_extreme("the largest day's rain", p.precipitation_max_day, &D::precipitation_total, true);
            compare_mean("the mean wind", p.wind_speed_mean, &D::wind_speed_mean);
            compare_extreme("the largest wind", p.wind_speed_max, &D::wind_speed_max, true);
            compare_mean("the mean temperature", p.temperature_mean, &D::temperature_mean);
            compare_mean("the mean highest", p.temperature_max_mean, &D::temperature_max);
            compare_mean("the mean lowest", p.temperature_min_mean, &D::temperature_min);
            compare_extreme("the highest", p.temperature_highest, &D::temperature_max, true);
            compare_extreme("the lowest", p.temperature_lowest, &D::temperature_min, false);
            compare_sum("sunshine", p.sunshine_total, &D::sunshine, 0.05 * static_cast<double>(ds.size()) + 0.01);
        }
    });
}

// --- depthview's seasons -----------------------------------------------------------------------------------------

// depthview's season files: each line an area of the map and a month the file holds (its own month, or one
// of October to May of its season), each day's 09h depth a depth of snow or a marker and none after the
// month's end, the count of days with a depth that of its days, and the deepest a marker only without a day.
void depth_seasons(CheckReport& r) {
    r.each_file("vovezo", "dpv(\\d+)\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const std::string digits = m[1];
        int season = 0, year = 0, month = 0; // a season file's season, or a month file's year and month
        if (digits.size() == 4 && std::stoi(digits) >= 1977 && std::stoi(digits) <= 2030)
            season = std::stoi(digits);
        else if (digits.size() == 4)
            season = 1900 + std::stoi(digits.substr(2, 2));
        else if (digits.size() == 6)
            year = std::stoi(digits.substr(0, 4)), month = std::stoi(digits.substr(4, 2));
        else
            return;
        constexpr int kNone = 8888, kMissing = 9999;
        int told = 0;
        auto tell = [&](const std::string& what) {
            if (++told <= 3)
                r.breach(path, what);
        };
        std::istringstream in(read_bytes(path));
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 140)
                continue;
            const depthview::SeasonLine l = depthview::parse_season_line(line);
            const std::string at = "station " + line.substr(0, 5) + " " + std::to_string(l.year) + "/" +
                                   std::to_string(l.month) + ": ";
            // A month file holds its season's months up to its own.
            const int of_season = season != 0 ? season : month >= 10 ? year + 1 : year;
            const bool in_season = (l.year == of_season - 1 && l.month >= 10 && l.month <= 12) ||
                                   (l.year == of_season && l.month >= 1 && l.month <= 5);
            const bool in_file = in_season && (season != 0 || l.year * 100 + l.month <= year * 100 + month);
            if (l.area < 11 || l.area > 94 || !in_file) {
                tell(at + "no area and month of the file");
                continue;
            }
            const int days = climate::days_in(l.year, l.month);
            int with = 0;
            for (int d = 1; d <= 31; ++d) {
                const int v = l.depth[static_cast<std::size_t>(d)];
                if (d > days ? v != kNone : v != kNone && v != kMissing && (v < 0 || v > 800))
                    tell(at + "day " + std::to_string(d) + ": " + std::to_string(v) +
                         (d > days ? " after the month's end" : " cm of snow"));
                with += d <= days && v != kNone && v != kMissing;
            }
            if (l.zero_days != kNone && l.zero_days != kMissing && l.zero_days != with)
                tell(at + std::to_string(l.zero_days) + " days with a depth, where its days have " + std::to_string(with));
            if (with == 0 && l.maximum != kNone && l.maximum != kMissing)
                tell(at + "the deepest " + std::to_string(l.maximum) + " cm without a day's depth");
        }
    });
}

// Every line of the network's normals: its form's kind (20 the 3-month, 21 the monthly, 22 the 10-day, 24 the
// 5-day, 25 the daily normals), the file's station, no more years than its statistics period holds; and the
// 3-month normals (each month's with the two before it) the monthly normals' three months, a total's summed,
// a mean's averaged.
void network_normal_lines(CheckReport& r) {
    namespace nr = shared::normals;
    struct Form {
        const char *folder, *pattern, *kind;
        int cells;
    };
    static constexpr Form kForms[] = {{"normal_vovezo/3month", "nml_rkn_3m_(\\d{5})\\.csv", "20", 12},
                                      {"normal_vovezo/monthly", "nml_rkn_m_(\\d{5})\\.csv", "21", 13},
                                      {"normal_vovezo/month_basis_10day", "nml_rkn_mb10d_(\\d{5})\\.csv", "22", 36},
                                      {"normal_vovezo/month_basis_5day", "nml_rkn_mb5d_(\\d{5})\\.csv", "24", 72},
                                      {"normal_vovezo/daily", "nml_rkn_d_(\\d{5})\\.csv", "25", 0}};
    for (const Form& form : kForms)
        r.each_file(form.folder, form.pattern, [&](const fs::path& path, const std::smatch& m) {
            const std::string number = m[1];
            auto lines = nr::read_normals_lines(path.string());
            if (!lines)
                return;
            int told = 0;
            auto tell = [&](const std::string& what) {
                if (++told <= 3)
                    r.breach(path, what);
            };
            std::map<int, std::vector<nr::NormalsCell>> monthly;
            const fs::path monthly_path =
                r.root / "normal_vovezo/monthly" / ("area" + number.substr(0, 2)) / ("nml_rkn_m_" + number + ".csv");
            if (form.cells == 12)
                if (auto ml = nr::read_normals_lines(monthly_path.string()))
                    for (const auto& l : ml->lines) {
                        const nr::NormalsRecord rec = nr::parse_normals_line(l, 13);
                        monthly[rec.element] = rec.cells;
                    }
            for (const auto& l : lines->lines) {
                const nr::NormalsRecord rec =
                    form.cells == 0 ? nr::parse_daily_normals_line(l) : nr::parse_normals_line(l, form.cells);
                const std::string at = "element " + std::to_string(rec.element) + ": ";
                if (rec.kind != form.kind || rec.station != number)
                    tell(at + "kind " + rec.kind + " station " + rec.station + " in a file of kind " + form.kind +
                         " of station " + number);
                if (rec.years < 1 || rec.years > rec.last_year - rec.first_year + 1 || rec.first_year < 1900)
                    tell(at + std::to_string(rec.years) + " years from " + std::to_string(rec.first_year) + " to " +
                         std::to_string(rec.last_year));
                if (form.cells != 12)
                    continue;
                const bool total = rec.element == 4000 || rec.element == 3500;
                const auto mo = monthly.find(rec.element);
                if ((!total && rec.element != 500 && rec.element != 600 && rec.element != 700) || mo == monthly.end() ||
                    mo->second.size() < 12)
                    continue;
                for (int k = 1; k <= 12 && k <= static_cast<int>(rec.cells.size()); ++k) {
                    double sum = 0;
                    bool whole = rec.cells[static_cast<std::size_t>(k - 1)].flag == nr::NormalsFlag::present;
                    for (int j = k - 2; j <= k; ++j) {
                        const auto& c = mo->second[static_cast<std::size_t>((j + 11) % 12)];
                        whole = whole && c.flag == nr::NormalsFlag::present;
                        sum += c.value;
                    }
                    const double got = total ? sum : sum / 3;
                    if (whole && std::abs(got - rec.cells[static_cast<std::size_t>(k - 1)].value) > (total ? 2 : 1))
                        tell(at + "the 3 months to month " + std::to_string(k) + ": " +
                             std::to_string(rec.cells[static_cast<std::size_t>(k - 1)].value) + ", where " +
                             monthly_path.filename().string() + " gives " + std::to_string(std::lround(got)));
                }
            }
        });
}

// vorudovu's ranks (rrank.txt): each record's statistics period a span of real months, each rank dated on a
// day of the record's month (any month for the year's) within that period, each wind's direction one of the
// sixteen points.
void network_ranks(CheckReport& r) {
    const fs::path path = r.root / "vovezo" / "rank" / "rrank.txt";
    if (!fs::exists(path))
        return;
    ++r.files;
    vorudovu::RankFile file(path.string());
    int told = 0;
    auto tell = [&](const std::string& what) {
        if (++told <= 3)
            r.breach(path, what);
    };
    for (long n = 1; n <= file.records(); ++n) {
        const vorudovu::NetworzenitRecord rec = vorudovu::cut_record(file.record(n));
        const std::string at = "record " + std::to_string(n) + " station " + std::to_string(rec.station) + " item " +
                               std::to_string(rec.item) + " month " + std::to_string(rec.month) + ": ";
        if (rec.period.size() < 12 || rec.period.find_first_not_of("0123456789") != std::string::npos) {
            if (rec.period.find_first_not_of(' ') != std::string::npos)
                tell(at + "a statistics period " + rec.period);
            continue;
        }
        const int first = std::stoi(rec.period.substr(0, 6)), last = std::stoi(rec.period.substr(6, 6));
        if (first > last || first % 100 < 1 || first % 100 > 12 || last % 100 < 1 || last % 100 > 12 ||
            first / 100 < 1900 || last / 100 > 2006) {
            tell(at + "a statistics period " + rec.period);
            continue;
        }
        for (std::size_t p = 0; p < rec.fields.size(); ++p) {
            const vorudovu::RankField f = vorudovu::cut_rank_field(rec.fields[p]);
            if (f.year.find_first_not_of(' ') == std::string::npos)
                continue;
            const int y = std::atoi(f.year.c_str()), mo = std::atoi(f.month.c_str()), d = std::atoi(f.day.c_str());
            // A year's total is dated by its year alone.
            if (rec.month == 13 && f.month.find_first_not_of(' ') == std::string::npos) {
                if (y < first / 100 || y > last / 100)
                    tell(at + "rank " + std::to_string(p + 1) + " of " + f.year + ", outside " + rec.period);
                continue;
            }
            if (mo < 1 || mo > 12 || (rec.month <= 12 && mo != rec.month) || y * 100 + mo < first ||
                y * 100 + mo > last ||
                (f.day.find_first_not_of(' ') != std::string::npos && (d < 1 || d > climate::days_in(y, mo))))
                tell(at + "rank " + std::to_string(p + 1) + " dated " + f.year + "/" + f.month + "/" + f.day +
                     ", outside its month in " + rec.period);
            if (rec.item == 1 && (f.direction < 1 || f.direction > 16))
                tell(at + "rank " + std::to_string(p + 1) + " a wind from " + std::to_string(f.direction) +
                     ", not one of the sixteen points");
        }
    }
}

// One station, one kind: a station observes the elements one list of the network gives it in every other
// list: the network normals' index, netannual's index of the records' periods, vorudovu's ranks as vorudovu
// reads their kind from the items it finds (its rain, wind, temperature, sunshine and snow) and the hourly
// indexes' flags. The first list that names a station gives the kind the others are held to.
void one_kind(CheckReport& r) {
    struct Told {
        int kind;
        std::string where;
    };
    std::map<long, Told> kinds;
    std::set<int> areas;
    auto tell = [&](const fs::path& path, long no, int kind, const char* theirs) {
        const auto [it, fresh] = kinds.emplace(no, Told{kind, theirs});
        if (fresh)
            areas.insert(static_cast<int>(no / 1000));
        else if (it->second.kind != kind)
            r.breach(path, "station " + std::to_string(no) + " of kind " + std::to_string(kind) + " where " +
                               it->second.where + " gives it " + std::to_string(it->second.kind));
    };
    const fs::path normals = r.root / "normal_vovezo" / "vovezo_station_index.csv";
    if (fs::exists(normals))
        for (const auto& e : net::parse_station_index(read_bytes(normals)).entries)
            tell(normals, e.chiten_no, e.kind, "the network normals' index");
    const fs::path periods = r.root / "vovezo" / "rknmaster.index";
    if (fs::exists(periods))
        for (const auto& rec : netannual::parse_master_index(read_bytes(periods)).records)
            tell(periods, rec.number, rec.kind, "netannual's index");
    if (kinds.empty())
        return;
    const fs::path ranks = r.root / "vovezo" / "rank" / "rrank.txt";
    if (fs::exists(ranks)) {
        vorudovu::RankFile file(ranks.string());
        for (int area : areas)
            for (const auto& s : vorudovu::rankdata_read(file, area).stations)
                if (s.no / 1000 == area && kinds.count(s.no))
                    tell(ranks, s.no, s.kind_code, "");
    }
    r.each_file("vovezo/hourly", "idx\\d{6}\\.csv", [&](const fs::path& path, const std::smatch&) {
        for (const auto& e : net::parse_station_index(read_bytes(path)).entries)
            if (kinds.count(e.chiten_no))
                tell(path, e.chiten_no, e.kind, "");
    });
}

} // namespace

CHECK_RULE("network: the 10-minute files by their coding and the hourly files' hours", ten_minute_files);
CHECK_RULE("network: rainview's days' N-hour maxima from their parts", rainview_days);
CHECK_RULE("network: rainview's months by their lines and dates", rainview_months);
CHECK_RULE("network: the 5-day normals from the daily normals", network_pentads);
CHECK_RULE("network: rainview's ranks by their heads, dates and spans", rainview_ranks);
CHECK_RULE("network: the daily files' days from their hours", network_days);
CHECK_RULE("network: the 10-day and monthly statistics from their days", network_periods);
CHECK_RULE("network: depthview's seasons by their lines and days", depth_seasons);
CHECK_RULE("network: the normals' lines and the 3-month normals from the months", network_normal_lines);
CHECK_RULE("network: vorudovu's ranks by their periods and dates", network_ranks);
CHECK_RULE("network: netannual's months by their dates and order, its years from its months", monthly_annual);
CHECK_RULE("network: one kind a station in the normals' index, the hourly indexes and vorudovu's ranks",
           one_kind);

} // namespace demodisc
