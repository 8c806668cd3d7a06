// The network's 10-minute files (rkn10/rkntYYYY.MM) read block by block as fineview walks them: each
// station-month a network station's, in ascending order, its days' blocks of the file's year and month one
// after another under one kind; each item within its coding (the quality bits, the markers, the sixteen
// points) and the climate's bounds; and each hour's six slots held to the network hourly file's hour of the
// same station: the rain adding up to the hour's, the sunshine to the hour's, the last slot's temperature,
// wind and snow the hour's reading and the slots before it on the way there from the hour before.
#include "shared/network/files.h"
#include "shared/network/records.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace net = shared::network;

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

} // namespace

CHECK_RULE("network: the 10-minute files by their coding and the hourly files' hours", ten_minute_files);

} // namespace demodisc
