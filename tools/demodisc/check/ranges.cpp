// Values held to their records' ranges and to the copies other files keep of them: the surface ranks in
// order, dated within their statistics period and month, and one line in the per-station and per-item files
// alike; the network's station lists one row a station in every list.
#include "apps/dadev/station_lists.h"
#include "apps/profilograph/day_files.h"
#include "apps/world/daily_logic.h"
#include "apps/world/world_files.h"
#include "apps/tablebook/sa_record.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/network/files.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "shared/rank/rank_line.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace rk = shared::rank;

// The years any record of the disc may carry: the first observations to the disc's last year.
constexpr int kFirstYear = 1872, kLastYear = 2012;

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// --- the surface ranks ---------------------------------------------------------------------------------

struct RankCopy {
    std::string line;
    fs::path path;
    bool matched = false;
};

// One line of a rank file by itself: its station the file's (a station file), its month one of the year's,
// its period within the disc's years, its fields dated within the disc's years up to the period's end and the line's months, best first.
void rank_line_alone(CheckReport& r, const fs::path& path, std::size_t n, const std::string& text, int file_station,
                     bool three_month) {
    const rk::RankLine l = rk::cut_rank_line(text);
    const std::string at = "line " + std::to_string(n) + ": ";
    if (file_station != 0 && l.station != file_station)
        r.breach(path, at + "station " + std::to_string(l.station) + " in the file of " + std::to_string(file_station));
    if (!climate::station(l.station))
        r.breach(path, at + "station " + std::to_string(l.station) + " is no station of the station table");
    if (l.month < 1 || l.month > (three_month ? 12 : 13))
        r.breach(path, at + "month " + std::to_string(l.month));
    const int first = rk::period_first_year(l.period), last = rk::period_last_year(l.period);
    if (first < kFirstYear || last > kLastYear || first > last)
        r.breach(path, at + "a period from " + std::to_string(first) + " to " + std::to_string(last));
    std::vector<int> values;
    for (const std::string& f : l.fields) {
        if (blank(f))
            continue;
        const std::string ys = rk::field_year(f), ms = rk::field_month(f), ds = rk::field_day(f);
        const int year = std::atoi(ys.c_str()), month = std::atoi(ms.c_str()), day = std::atoi(ds.c_str());
        // A station moved keeps the ranks of its years before the period that its present site began.
        if (!blank(ys) && (year < kFirstYear || year > last))
            r.breach(path, at + "a rank of " + ys + " after the period's last year " + std::to_string(last));
        if (!blank(ms) && (month < 0 || month > 12))
            r.breach(path, at + "a rank in month " + ms);
        else if (month >= 1 && l.month >= 1 && l.month <= 12) {
            // A month's ranks fall in the month; a three-month period's in its three months.
            const int back = (l.month - month + 12) % 12;
            if (back > (three_month ? 2 : 0))
                r.breach(path, at + "a rank in month " + ms + " among the ranks of month " + std::to_string(l.month));
        }
        if (!blank(ds) && (day < 0 || (month >= 1 && month <= 12 && day > climate::days_in(std::max(year, 1), month))))
            r.breach(path, at + "a rank on day " + ds + " of month " + ms);
        // The wind items rank their speed (after a two-digit direction).
        values.push_back(!three_month && (l.item == 1 || l.item == 2) ? rk::wind_speed(f) : rk::field_value(f));
    }
    // Best first: the values run one way only, highest first or lowest first.
    if (values.size() >= 2) {
        const bool down = values.front() >= values.back();
        for (std::size_t k = 1; k < values.size(); ++k)
            if (down ? values[k] > values[k - 1] : values[k] < values[k - 1]) {
                r.breach(path, at + "rank " + std::to_string(k + 1) + "'s " + std::to_string(values[k]) +
                                   " out of order after " + std::to_string(values[k - 1]));
                break;
            }
    }
}

// The per-item files (rank/rank<item>.txt, the three months' rank/ran3<item>.txt) hold the lines of the
// per-station files (surface/rank/srank.<station>, surface/rank_3month/srank3m.<station>) one for one.
void surface_ranks(CheckReport& r) {
    std::map<std::tuple<bool, int, int, int>, RankCopy> by_station;
    std::vector<std::tuple<bool, int, int, int, std::string, fs::path>> by_item;
    auto read = [&](const fs::path& path, int station, bool three_month, bool per_station) {
        const auto lines = rk::read_rank_file(path.string());
        if (!lines)
            return;
        std::size_t n = 0;
        for (const std::string& line : *lines) {
            ++n;
            if (blank(line))
                continue;
            rank_line_alone(r, path, n, line, station, three_month);
            const rk::RankLine l = rk::cut_rank_line(line);
            const auto key = std::make_tuple(three_month, l.item, l.station, l.month);
            if (per_station) {
                if (!by_station.emplace(key, RankCopy{trimmed(line), path}).second)
                    r.breach(path, "line " + std::to_string(n) + ": item " + std::to_string(l.item) + " month " +
                                       std::to_string(l.month) + " again");
            } else
                by_item.emplace_back(three_month, l.item, l.station, l.month, trimmed(line), path);
        }
    };
    r.each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& p, const std::smatch& m) {
        read(p, std::stoi(m[1]), false, true);
    });
    r.each_file("surface/rank_3month", "srank3m\\.(\\d{3})", [&](const fs::path& p, const std::smatch& m) {
        read(p, std::stoi(m[1]), true, true);
    });
    const bool items = fs::exists(r.root / "rank");
    r.each_file("rank", "rank(\\d+)\\.txt", [&](const fs::path& p, const std::smatch&) { read(p, 0, false, false); });
    r.each_file("rank", "ran3(\\d+)\\.txt", [&](const fs::path& p, const std::smatch&) { read(p, 0, true, false); });
    if (!items || by_station.empty())
        return;
    for (const auto& [three, item, station, month, line, path] : by_item) {
        const auto it = by_station.find({three, item, station, month});
        const std::string what = "item " + std::to_string(item) + " station " + std::to_string(station) +
                                 " month " + std::to_string(month);
        if (it == by_station.end()) {
            r.breach(path, what + ": no such line in the station's file");
            continue;
        }
        it->second.matched = true;
        if (it->second.line != line)
            r.breach(path, what + ": not the line " + fs::relative(it->second.path, r.root).generic_string() +
                               " holds");
    }
    for (const auto& [key, copy] : by_station)
        if (!copy.matched)
            r.breach(copy.path, "item " + std::to_string(std::get<1>(key)) + " month " +
                                    std::to_string(std::get<3>(key)) + ": in no file of the item under rank/");
}

// --- the station lists ----------------------------------------------------------------------------

// The numbers of a list's line, in order: its runs of ASCII digits, a point between digits joining them
// (the names, in kanji or letters, carry none).
std::vector<double> numbers_of(std::string_view line) {
    std::vector<double> out;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] < '0' || line[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && ((line[j] >= '0' && line[j] <= '9') ||
                                   (line[j] == '.' && j + 1 < line.size() && line[j + 1] >= '0' && line[j + 1] <= '9')))
            ++j;
        out.push_back(std::atof(std::string(line.substr(i, j - i)).c_str()));
        i = j;
    }
    return out;
}

const network::Place* network_place(long number) {
    for (const network::Place& p : network::kPlaces)
        if (p.number == number)
            return &p;
    return nullptr;
}

// A place in degrees and minutes on the islands: latitude 20-46, longitude 122-154, minutes below 60, height
// below the highest summit.
std::string off_the_islands(double lat_d, double lat_m, double lon_d, double lon_m, double height) {
    if (lat_d < 20 || lat_d > 46 || lat_m >= 60 || lon_d < 122 || lon_d > 154 || lon_m >= 60)
        return "a place of " + std::to_string(lat_d) + " " + std::to_string(lat_m) + "', " + std::to_string(lon_d) +
               " " + std::to_string(lon_m) + "'";
    if (height < -10 || height > 3800)
        return "a height of " + std::to_string(height) + " m";
    return {};
}

// The network's station lists: every number a station of the network's table, at a place on the islands;
// the normals' index at the table's place and with its elements; the master index and the months' indexes
// one row a station (its place and elements), the master's period of years within the disc's, month by month.
void network_station_lists(CheckReport& r) {
    struct Row {
        std::vector<double> place; // place and height
        fs::path path;
    };
    struct Elements {
        std::vector<double> flags;
        long from, to; // year * 100 + month
    };
    std::map<long, Row> first_row;
    std::map<long, std::vector<Elements>> master_elements;
    // month: the month of a month's index (year * 100 + month), else 0.
    auto list = [&](const fs::path& path, bool normals, bool master, long month) {
        if (!fs::exists(path))
            return;
        ++r.files;
        std::size_t n = 0;
        for (const std::string& line : utf8_lines(path)) {
            ++n;
            const std::vector<double> v = numbers_of(line);
            if (v.size() < 11 || line.empty() || line[0] < '0' || line[0] > '9')
                continue;
            const long number = std::lround(v[0]);
            const std::string at = "line " + std::to_string(n) + ": station " + std::to_string(number) + ": ";
            const network::Place* p = network_place(number);
            if (!p) {
                r.breach(path, at + "no station of the network's table");
                continue;
            }
            if (const std::string off = off_the_islands(v[1], v[2], v[3], v[4], v[5]); !off.empty())
                r.breach(path, at + off);
            const std::vector<double> place(v.begin() + 1, v.begin() + 6), flags(v.begin() + 6, v.begin() + 11);
            if (normals) {
                const double want[] = {std::atof(p->lat_d), std::atof(p->lat_m), std::atof(p->lon_d),
                                       std::atof(p->lon_m), std::atof(p->height)};
                for (std::size_t k = 0; k < 5; ++k)
                    if (std::abs(place[k] - want[k]) > 0.05)
                        r.breach(path, at + "a place or height of " + std::to_string(place[k]) +
                                           " where the network's table has " + std::to_string(want[k]));
                continue;
            }
            if (master && v.size() >= 16) {
                const int y1 = static_cast<int>(v[11]), m1 = static_cast<int>(v[12]), y2 = static_cast<int>(v[14]),
                          m2 = static_cast<int>(v[15]);
                if (y1 < kFirstYear || y2 > kLastYear || m1 < 1 || m1 > 12 || m2 < 1 || m2 > 12 ||
                    y1 * 100 + m1 > y2 * 100 + m2)
                    r.breach(path, at + "a period from " + std::to_string(y1) + "/" + std::to_string(m1) + " to " +
                                       std::to_string(y2) + "/" + std::to_string(m2));
                master_elements[number].push_back({flags, y1 * 100L + m1, y2 * 100L + m2});
            }
            const auto [it, fresh] = first_row.emplace(number, Row{place, path});
            if (!fresh && it->second.place != place)
                r.breach(path, at + "not the place and height " +
                                   fs::relative(it->second.path, r.root).generic_string() + " gives it");
            // A month's index lists the elements the master gives the station that month.
            const auto e = master_elements.find(number);
            if (month == 0 || e == master_elements.end())
                continue;
            bool covered = false, same = false;
            for (const Elements& el : e->second)
                if (el.from <= month && month <= el.to)
                    covered = true, same = same || el.flags == flags;
            if (!covered)
                r.breach(path, at + "listed in a month outside its periods in the master index");
            else if (!same)
                r.breach(path, at + "not the elements the master index gives it in the month");
        }
    };
    list(r.root / "normal_vovezo" / "vovezo_station_index.csv", true, false, 0);
    list(r.root / "vovezo" / "rknmaster.index", false, true, 0);
    r.each_file("vovezo/hourly", "idx(\\d{6})\\.csv", [&](const fs::path& p, const std::smatch& m) {
        list(p, false, false, std::stol(m[1]));
    });
    // The yearly indexes of the network's hours and days: a station number before its name.
    for (const char* pattern : {"idx\\d{4}\\.\\d{2}", "sidx\\d{4}\\.\\d{2}"})
        r.each_file("vovezo", pattern, [&](const fs::path& path, const std::smatch&) {
            std::size_t n = 0;
            for (const std::string& line : utf8_lines(path)) {
                ++n;
                if (line.size() < 5)
                    continue;
                const long number = std::atol(line.substr(0, 5).c_str());
                if (!network_place(number))
                    r.breach(path, "line " + std::to_string(n) + ": station " + line.substr(0, 5) +
                                       " is no station of the network's table");
            }
        });
}

// The commissioned snow stations' index: a place on the islands for every station, and a station for every
// normals file of the commissioned stations.
void snow_station_list(CheckReport& r) {
    const fs::path index = r.root / "normal_voluntsnow" / "voluntsnow_station_index.csv";
    if (!fs::exists(index))
        return;
    ++r.files;
    std::set<long> listed;
    std::size_t n = 0;
    for (const std::string& line : utf8_lines(index)) {
        ++n;
        const std::vector<double> v = numbers_of(line);
        if (v.size() < 6 || line.empty() || line[0] < '0' || line[0] > '9')
            continue;
        const long number = std::lround(v[0]);
        listed.insert(number);
        if (const std::string off = off_the_islands(v[1], v[2], v[3], v[4], v[5]); !off.empty())
            r.breach(index, "line " + std::to_string(n) + ": station " + std::to_string(number) + ": " + off);
    }
    r.each_file("normal_voluntsnow", "nml_vltsnw_[a-z0-9]+_(\\d{5})\\.csv", [&](const fs::path& p, const std::smatch& m) {
        const long number = std::stol(m[1]);
        if (!listed.count(number))
            r.breach(p, "station " + m[1].str() + " is not in " + index.filename().string());
    });
}

// The wind profilers' station indexes: surface stations at the station table's place (hundredths of a
// degree) and height.
void profiler_station_lists(CheckReport& r) {
    r.each_file("wpr", "stn_idx\\d{6}\\.csv", [&](const fs::path& path, const std::smatch&) {
        std::size_t n = 0;
        for (const std::string& line : utf8_lines(path)) {
            ++n;
            const std::vector<double> v = numbers_of(line);
            if (v.size() < 5 || line.empty() || line[0] < '0' || line[0] > '9')
                continue;
            const long number = std::lround(v[0] * 1000 + v[1]);
            const std::string at = "line " + std::to_string(n) + ": station " + std::to_string(number) + ": ";
            const climate::Station* st = climate::station(static_cast<int>(number));
            if (!st || st->number != number) {
                r.breach(path, at + "no station of the station table");
                continue;
            }
            if (std::abs(v[2] / 100 - st->latitude) > 0.05 || std::abs(v[3] / 100 - st->longitude) > 0.05)
                r.breach(path, at + "at " + std::to_string(v[2] / 100) + ", " + std::to_string(v[3] / 100) +
                                   " where the station table has " + std::to_string(st->latitude) + ", " +
                                   std::to_string(st->longitude));
            if (std::abs(v[4] - st->height) > 25)
                r.breach(path, at + "at " + std::to_string(v[4]) + " m where the station table has " +
                                   std::to_string(st->height) + " m");
        }
    });
}

// The registers' station lists (the master before 1990, the months' indexes after) hold the station table's
// stations: each one under its name, at its place and height, valid through the years of the disc, and every
// line a station.
void register_station_lists(CheckReport& r) {
    auto hold = [&](const fs::path& path, const dadev::StationRead& read, std::size_t lines) {
        if (read.missing)
            return;
        ++r.files;
        if (read.stations.size() != lines)
            r.breach(path, std::to_string(lines) + " stations' lines, " + std::to_string(read.stations.size()) +
                               " of them stations of the year");
        for (const dadev::Station& s : read.stations) {
            const std::string at = "station " + std::to_string(s.no) + ": ";
            const climate::Station* st = climate::station(s.no);
            if (!st || st->index() != s.no) {
                r.breach(path, at + "no station of the station table");
                continue;
            }
            if (s.name != st->name)
                r.breach(path, at + "named " + s.name + " where the station table names it " + st->name);
            // The lists keep hundredths of a degree.
            if (std::abs(s.lat / 100 - st->latitude) > 0.05 || std::abs(s.lon / 100 - st->longitude) > 0.05)
                r.breach(path, at + "at " + std::to_string(s.lat / 100) + ", " + std::to_string(s.lon / 100) +
                                   " where the station table has " + std::to_string(st->latitude) + ", " +
                                   std::to_string(st->longitude));
            if (std::abs(s.height - st->height) > 0.5)
                r.breach(path, at + "at " + std::to_string(s.height) + " m where the station table has " +
                                   std::to_string(st->height) + " m");
        }
    };
    auto station_lines = [](const std::string& text, std::size_t skip) {
        std::size_t n = 0, k = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line); ++k)
            if (k >= skip && !line.empty() && line[0] >= '0' && line[0] <= '9')
                ++n;
        return n;
    };
    const fs::path master = r.root / "surface" / "smaster.index";
    if (fs::exists(master)) {
        const std::string text = platform::text::cp932_to_utf8(read_bytes(master));
        hold(master, dadev::read_station_master_text(text, 1989), station_lines(text, 0));
    }
    r.each_file("surface/genbo", "ids(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string text = platform::text::cp932_to_utf8(read_bytes(path));
        hold(path, dadev::read_station_index_text(text, std::stoi(m[1]), false), station_lines(text, 2));
    });
}

// A world pressure's bounds by its indicator: tenths of a hectopascal at the sea's or the station's level,
// metres of the height of a standard surface (1000, 850, 700, 500 hPa).
std::optional<std::pair<long, long>> pressure_bounds(std::string_view indicator) {
    const auto at = indicator.find_first_not_of(' ');
    if (at == std::string_view::npos)
        return std::nullopt;
    switch (indicator[at]) {
    case '0':
        return std::make_pair(8700L, 10850L);
    case '8':
        return std::make_pair(5000L, 10850L);
    case '1':
        return std::make_pair(-600L, 600L);
    case '2':
        return std::make_pair(900L, 1800L);
    case '3':
        return std::make_pair(2500L, 3400L);
    case '4':
        return std::make_pair(4800L, 6000L);
    default:
        return std::nullopt;
    }
}

// The station numbers of world's index.
std::set<long> world_stations(const fs::path& idx) {
    std::set<long> out;
    for (const auto& e : world::parse_index(read_bytes(idx)).items)
        out.insert(e.number);
    return out;
}

// world's synoptic reports: a station of the index, on the file's day at a report hour, each element within
// its bounds (the pressure by its indicator: the sea's or the station's level, or the height of a standard
// surface).
void world_reports(CheckReport& r) {
    const fs::path idx = r.root / "world" / "world.idx";
    if (!fs::exists(idx))
        return;
    const std::set<long> stations = world_stations(idx);
    r.each_file("world", "hr(\\d{2})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int day = std::stoi(m[2]);
        world::for_each_line(read_bytes(path), [&](std::size_t n, std::string_view line) {
            auto text = [&](world::Hr h) {
                const world::Column c = world::hr_column(h);
                return world::column(line, c.start, c.len);
            };
            auto value = [&](world::Hr h) {
                const world::Column c = world::hr_column(h);
                return world::column_value(line, c.start, c.len);
            };
            const long station = value(world::Hr::station);
            const std::string at = "line " + std::to_string(n + 1) + ": station " + std::to_string(station) + ": ";
            // 99999 is the number of a report of no listed station (a ship's, a buoy's).
            if (!stations.count(station) && station != 99999)
                r.breach(path, at + "no station of " + idx.filename().string());
            if (value(world::Hr::day) != day || value(world::Hr::hour) < 0 || value(world::Hr::hour) > 23)
                r.breach(path, at + "a report of day " + std::to_string(value(world::Hr::day)) + " hour " +
                                   std::to_string(value(world::Hr::hour)) + " in the file of day " + std::to_string(day));
            auto within = [&](world::Hr h, const char* what, long low, long high, long none) {
                if (world::is_blank(text(h)))
                    return;
                const long v = value(h);
                if (v != none && (v < low || v > high))
                    r.breach(path, at + what + " " + std::to_string(v));
            };
            if (const auto bounds = pressure_bounds(text(world::Hr::indicator)))
                within(world::Hr::pressure, "a pressure of", bounds->first, bounds->second, -9999);
            within(world::Hr::temperature, "a temperature (tenths) of", -800, 600, -999);
            within(world::Hr::maximum, "a maximum (tenths) of", -800, 600, -999);
            within(world::Hr::minimum, "a minimum (tenths) of", -800, 600, -999);
            within(world::Hr::humidity, "a humidity of", 1, 100, -99);
            within(world::Hr::precipitation, "a precipitation of", 0, 500, -99);
            within(world::Hr::direction, "a wind direction of", 0, 36, 99);
            within(world::Hr::speed, "a wind of", 0, 60, -99);
            return true;
        });
    });
}

// world's days: a station of the index on the file's day, its mean temperature between its extremes and
// each element within its bounds.
void world_days(CheckReport& r) {
    const fs::path idx = r.root / "world" / "world.idx";
    if (!fs::exists(idx))
        return;
    const std::set<long> stations = world_stations(idx);
    r.each_file("world", "dy(\\d{2})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int day = std::stoi(m[2]);
        world::for_each_line(read_bytes(path), [&](std::size_t n, std::string_view line) {
            const world::DayFields f = world::day_fields(line);
            const long station = world::column_value(line, 1, 5);
            const std::string at = "line " + std::to_string(n + 1) + ": station " + std::to_string(station) + ": ";
            if (!stations.count(station) && station != 99999)
                r.breach(path, at + "no station of " + idx.filename().string());
            // A station far from the date line may file its local day beside the day of the file.
            if (std::abs(world::column_value(line, 12, 2) - day) > 1)
                r.breach(path, at + "a day " + std::string(world::column(line, 12, 2)) + " in the file of day " +
                                   std::to_string(day));
            auto value = [&](int k, long& v) {
                const std::string& t = f.field[static_cast<std::size_t>(k)];
                if (world::is_blank(t))
                    return false;
                v = std::atol(t.c_str());
                return true;
            };
            auto within = [&](int k, const char* what, long low, long high, long none) {
                long v = 0;
                if (value(k, v) && v != none && (v < low || v > high))
                    r.breach(path, at + what + " " + std::to_string(v));
            };
            if (const auto bounds = pressure_bounds(f.field[2]))
                within(1, "a pressure of", bounds->first, bounds->second, -9999);
            within(3, "a mean temperature (tenths) of", -800, 600, -999);
            within(5, "a maximum (tenths) of", -800, 600, -999);
            within(7, "a minimum (tenths) of", -800, 600, -999);
            within(9, "a humidity of", 1, 100, -99);
            within(11, "a precipitation of", -1, 3000, -9999);
            within(15, "a wind of", 0, 75, -99);
            within(16, "a wind direction of", 0, 36, 99);
            within(18, "a sunshine share of", 0, 100, -99);
            long mean = 0, high = 0, low = 0;
            if (value(3, mean) && value(5, high) && value(7, low) && mean != -999 && high != -999 && low != -999 &&
                (low > high || mean < low - 5 || mean > high + 5))
                r.breach(path, at + "temperatures " + tenths(low) + ", " + tenths(mean) + ", " + tenths(high) +
                                   " are no day's minimum, mean and maximum");
            return true;
        });
    });
}

// world's index: every place on the globe (degrees and minutes), its barometer below the highest stations,
// its time zone within a few hours of its longitude's; and world's monthly normals: a station of the index,
// each month's element within its bounds and, for the smooth elements, near the mean of its neighbours.
void world_index_and_normals(CheckReport& r) {
    const fs::path idx = r.root / "world" / "world.idx";
    if (!fs::exists(idx))
        return;
    ++r.files;
    std::set<long> stations;
    for (const auto& e : world::parse_index(read_bytes(idx)).items) {
        stations.insert(e.number);
        const std::string at = "station " + std::to_string(e.number) + ": ";
        if (e.ido == -9999)
            continue; // a station of no known place
        if (std::abs(e.ido) > 9000 || std::abs(e.ido) % 100 >= 60 || std::labs(e.keido) > 18000 ||
            std::labs(e.keido) % 100 >= 60)
            r.breach(idx, at + "a place of " + std::to_string(e.ido) + ", " + std::to_string(e.keido));
        if (e.kiatukei < -50 || e.kiatukei > 5000)
            r.breach(idx, at + "a barometer at " + std::to_string(e.kiatukei) + " m");
        const double lon = static_cast<double>(e.keido / 100) + static_cast<double>(e.keido % 100) / 60;
        if (std::abs(e.jisa) > 1400 || std::abs(e.jisa / 100.0 - lon / 15) > 4.5)
            r.breach(idx, at + "a time zone of " + std::to_string(e.jisa) + " at longitude " + std::to_string(lon));
    }
    const fs::path normals = r.root / "world" / "normal" / "month.dat";
    if (!fs::exists(normals))
        return;
    ++r.files;
    struct Element {
        std::size_t slot; // in normals_of
        const char* name;
        long low, high, bend; // bend 0: none
    };
    static constexpr Element kElements[] = {{2, "temperature (tenths)", -600, 400, 40},
                                            {3, "vapour pressure (tenths)", 0, 450, 45},
                                            {4, "humidity", 5, 100, 15},
                                            {5, "precipitation (tenths)", 0, 15000, 0}};
    world::for_each_line(read_bytes(normals), [&](std::size_t n, std::string_view line) {
        const long station = world::column_value(line, 1, 5);
        const std::string at = "line " + std::to_string(n + 1) + ": station " + std::to_string(station) + ": ";
        if (!stations.count(station))
            r.breach(normals, at + "no station of " + idx.filename().string());
        std::array<std::array<std::string, 9>, 12> months;
        for (int m = 1; m <= 12; ++m) {
            months[static_cast<std::size_t>(m - 1)] = world::normals_of(line, m);
            const auto& h = months[static_cast<std::size_t>(m - 1)];
            if (world::is_blank(h[1]))
                continue;
            if (const auto bounds = pressure_bounds(h[8]); bounds && std::atol(h[1].c_str()) != -9999 &&
                                                           (std::atol(h[1].c_str()) < bounds->first ||
                                                            std::atol(h[1].c_str()) > bounds->second))
                r.breach(normals, at + "month " + std::to_string(m) + ": a pressure of " + h[1]);
        }
        for (const Element& el : kElements) {
            std::array<long, 12> v{};
            bool whole = true;
            for (std::size_t m = 0; m < 12; ++m) {
                const std::string& t = months[m][el.slot];
                const long x = std::atol(t.c_str());
                if (world::is_blank(t) || x <= -99) {
                    whole = false;
                    continue;
                }
                v[m] = x;
                if (x < el.low || x > el.high)
                    r.breach(normals, at + "month " + std::to_string(m + 1) + ": a " + el.name + " of " + t);
            }
            if (!whole || el.bend == 0)
                continue;
            for (std::size_t m = 0; m < 12; ++m) {
                const double off = static_cast<double>(v[m]) - (v[(m + 11) % 12] + v[(m + 1) % 12]) / 2.0;
                if (std::abs(off) > static_cast<double>(el.bend))
                    r.breach(normals, at + "month " + std::to_string(m + 1) + ": a " + el.name + " of " +
                                          std::to_string(v[m]) + " between " + std::to_string(v[(m + 11) % 12]) +
                                          " and " + std::to_string(v[(m + 1) % 12]));
            }
        }
        return true;
    });
}

// The fields of a comma-separated line, their quotes taken off.
std::vector<std::string> csv_fields(const std::string& line) {
    std::vector<std::string> out;
    std::string f;
    std::istringstream in(line);
    while (std::getline(in, f, ',')) {
        if (f.size() >= 2 && f.front() == '"' && f.back() == '"')
            f = f.substr(1, f.size() - 2);
        out.push_back(f);
    }
    return out;
}

// The upper air's monthly definitions: the calendar's month lengths (and a leap February), the stations
// of the table under their names, the standard levels downwards and the report hours of the day in order.
void sounding_definitions(CheckReport& r) {
    for (const char* dir : {"upperair/sonde/data", "upperair/ship/data", "upperair"})
        r.each_file(dir, "(ks|pc)\\d{6}\\.def", [&](const fs::path& path, const std::smatch&) {
            if (std::string(dir) == "upperair" && path.parent_path().parent_path().filename() != "data")
                return; // the other two folders' files, read above
            const std::vector<std::string> lines = utf8_lines(path);
            if (lines.size() < 6)
                return;
            const std::vector<std::string> days = csv_fields(lines[0]);
            for (std::size_t m = 1; m <= 13 && m < days.size(); ++m) {
                const int want = m == 13 ? 29 : climate::days_in(2001, static_cast<int>(m));
                if (std::atoi(days[m].c_str()) != want)
                    r.breach(path, "line 1: " + days[m] + " days in " + (m == 13 ? std::string("a leap February") : "month " + std::to_string(m)));
            }
            const std::vector<std::string> names = csv_fields(lines[1]), numbers = csv_fields(lines[3]);
            for (std::size_t k = 1; k < numbers.size(); ++k) {
                const int number = std::atoi(numbers[k].c_str());
                if (number == 0)
                    continue;
                const climate::Station* st = climate::station(number);
                const std::string name = k < names.size() ? names[k] : "";
                if (st && st->index() == number && name != st->name)
                    r.breach(path, "line 4: station " + numbers[k] + " named " + name + " where the station table names it " + st->name);
                if ((!st || st->index() != number) && (numbers[k].size() != 3 || numbers[k][0] == '0'))
                    r.breach(path, "line 4: a station number " + numbers[k]);
                if (!st || st->index() != number)
                    for (const climate::Station& other : climate::stations())
                        if (name == other.name)
                            r.breach(path, "line 4: station " + numbers[k] + " named " + name + ", station " +
                                               std::to_string(other.index()) + " of the station table");
            }
            // The levels: the surface, then the standard pressures downwards.
            static const std::set<int> kStandard = {1000, 925, 900, 850, 800, 700, 600, 500, 400, 350, 300, 250, 200,
                                                    175,  150, 125, 100, 70,  50,  40,  30,  20,  15,  10,  7,   5,
                                                    3,    2,   1};
            const std::vector<std::string> levels = csv_fields(lines[2]);
            int above = 1100;
            for (std::size_t k = 2; k < levels.size(); ++k) {
                const int hpa = std::atoi(levels[k].c_str());
                if (!kStandard.count(hpa) || hpa >= above)
                    r.breach(path, "line 3: a level " + levels[k] + " after " + std::to_string(above) + " hPa");
                above = hpa;
            }
            const std::vector<std::string> hours = csv_fields(lines[5]);
            for (std::size_t k = 1; k < hours.size(); ++k)
                if (std::atoi(hours[k].c_str()) < 0 || std::atoi(hours[k].c_str()) > 24 ||
                    (k > 1 && std::atoi(hours[k].c_str()) <= std::atoi(hours[k - 1].c_str())))
                    r.breach(path, "line 6: a report hour " + hours[k]);
        });
}

// --- the surface statistics -----------------------------------------------------------------------------

namespace s10 = shared::s10dm;
using E = s10::Element;

// How a whole (a month, the year) follows from its parts (the 10-day periods, the months).
enum class Whole { mean, total, highest, lowest };

struct Derived {
    E element;
    Whole whole;
};
constexpr Derived kDerived[] = {
    {E::pressure_station, Whole::mean}, {E::pressure_sea, Whole::mean},      {E::temp_mean, Whole::mean},
    {E::temp_max_mean, Whole::mean},    {E::temp_min_mean, Whole::mean},     {E::vapour_pressure, Whole::mean},
    {E::humidity_mean, Whole::mean},    {E::wind_mean, Whole::mean},         {E::cloud_mean, Whole::mean},
    {E::temp_highest, Whole::highest},  {E::wind_max, Whole::highest},       {E::gust_max, Whole::highest},
    {E::precip_day_max, Whole::highest}, {E::precip_hour_max, Whole::highest}, {E::snow_depth_max, Whole::highest},
    {E::temp_lowest, Whole::lowest},    {E::humidity_min, Whole::lowest},    {E::sunshine_hours, Whole::total},
    {E::no_sunshine_days, Whole::total}, {E::solar_radiation, Whole::mean}, {E::precip_total, Whole::total},
    {E::precip_days_0_5, Whole::total}, {E::precip_days_1, Whole::total},    {E::precip_days_10, Whole::total},
    {E::precip_days_30, Whole::total},  {E::snowfall_days, Whole::total},    {E::fog_days, Whole::total},
    {E::thunder_days, Whole::total},    {E::clear_days, Whole::total},       {E::overcast_days, Whole::total},
};

// The bounds of an element's month, 10-day period or year (the file's units: hPa, degrees, m/s, hours, mm,
// cm, days), wide enough for any place of the islands.
struct Bound {
    E element;
    double low, high;
};
constexpr Bound kBounds[] = {
    {E::pressure_station, 500, 1085}, {E::pressure_sea, 870, 1085},   {E::temp_mean, -45, 42},
    {E::temp_max_mean, -45, 42},      {E::temp_min_mean, -45, 42},    {E::temp_highest, -45, 42},
    {E::temp_lowest, -45, 42},        {E::vapour_pressure, 0, 45},    {E::humidity_mean, 0, 100},
    {E::humidity_min, 0, 100},        {E::wind_mean, 0, 60},          {E::wind_max, 0, 90},
    {E::gust_max, 0, 110},            {E::cloud_mean, 0, 10},         {E::sunshine_hours, 0, 4500},
    {E::sunshine_ratio, 0, 100},      {E::precip_total, 0, 12000},    {E::precip_day_max, 0, 900},
    {E::precip_hour_max, 0, 160},     {E::snow_depth_max, 0, 800},    {E::precip_days_1, 0, 366},
    {E::fog_days, 0, 366},            {E::thunder_days, 0, 366},      {E::clear_days, 0, 366},
    {E::overcast_days, 0, 366},       {E::precip_days_0_5, 0, 366},   {E::precip_days_10, 0, 366},
    {E::precip_days_30, 0, 366},      {E::snowfall_days, 0, 366},     {E::no_sunshine_days, 0, 366},
};

// Whether `whole` follows from the parts (stored units, each part weighted by its days for a mean), to the
// rounding of the parts; an empty text when it does.
std::string follows(const Derived& d, long whole, const std::vector<long>& parts, const std::vector<int>& days) {
    long high = parts[0], low = parts[0];
    double sum = 0, weighted = 0, n = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        high = std::max(high, parts[k]), low = std::min(low, parts[k]);
        sum += static_cast<double>(parts[k]);
        weighted += static_cast<double>(parts[k]) * days[k], n += days[k];
    }
    switch (d.whole) {
    case Whole::highest:
        return whole == high ? "" : "the highest of its parts is " + std::to_string(high);
    case Whole::lowest:
        return whole == low ? "" : "the lowest of its parts is " + std::to_string(low);
    case Whole::total:
        return std::abs(static_cast<double>(whole) - sum) <= 1 + 0.02 * std::abs(sum) + 0.5 * static_cast<double>(parts.size())
                   ? ""
                   : "its parts total " + std::to_string(std::lround(sum));
    case Whole::mean:
        break;
    }
    const double mean = weighted / n;
    return std::abs(static_cast<double>(whole) - mean) <= 2 + 0.02 * std::abs(mean)
               ? ""
               : "its parts' mean is " + std::to_string(std::lround(mean));
}

// A whole and its parts, when every cell of them is a value (no remark other than the first's).
template <class Part>
void hold_whole(CheckReport& r, const fs::path& path, const std::string& at, const Derived& d, const s10::Cell& whole,
                int count, Part&& part, const std::vector<int>& days) {
    std::vector<long> parts;
    for (int k = 0; k < count; ++k) {
        const s10::Cell& c = part(k);
        if (c.rc != whole.rc)
            return;
        parts.push_back(c.raw);
    }
    if (const std::string why = follows(d, whole.raw, parts, days); !why.empty())
        r.breach(path, at + "element " + std::to_string(static_cast<int>(d.element)) + ": " + std::to_string(whole.raw) +
                           " where " + why);
}

// The statistics files' months from their 10-day periods, and the annual files' years from the months of
// the same station's statistics file; every value (a normal one, remark 8) within its element's bounds.
void statistics_wholes(CheckReport& r) {
    auto bounded = [&](const fs::path& path, const std::string& at, E e, const s10::Cell& c, double value) {
        if (c.rc != 8)
            return;
        for (const Bound& b : kBounds)
            if (b.element == e && (value < b.low || value > b.high))
                r.breach(path, at + "element " + std::to_string(static_cast<int>(e)) + ": " + std::to_string(value) +
                                   " beyond " + std::to_string(b.low) + " to " + std::to_string(b.high));
    };
    std::map<std::pair<int, int>, fs::path> monthly;
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        monthly[{std::stoi(m[2]), std::stoi(m[1])}] = path;
        const int year = std::stoi(m[1]);
        const s10::S10dmData data = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
        for (int month = 1; month <= 12; ++month) {
            const int n = climate::days_in(year, month);
            for (const Bound& b : kBounds)
                for (int period = 1; period <= 4; ++period)
                    bounded(path, "month " + std::to_string(month) + " period " + std::to_string(period) + " ", b.element,
                            data.at(b.element, month, period), data.value(b.element, month, period));
            for (const Derived& d : kDerived)
                hold_whole(r, path, "month " + std::to_string(month) + " ", d, data.at(d.element, month, 4), 3,
                           [&](int k) -> const s10::Cell& { return data.at(d.element, month, k + 1); },
                           {10, 10, n - 20});
        }
    });
    r.each_file("surface/annually", "sa(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const tablebook::SaData sa = tablebook::sa_read(read_bytes(path));
        for (const Bound& b : kBounds)
            bounded(path, "the year ", b.element, sa.at(b.element), sa.value(b.element));
        const auto f = monthly.find({std::stoi(m[2]), std::stoi(m[1])});
        if (f == monthly.end())
            return;
        const int year = std::stoi(m[1]);
        const s10::S10dmData data = s10::s10dm_read(s10::File::from_bytes(read_bytes(f->second))).data;
        std::vector<int> days;
        for (int month = 1; month <= 12; ++month)
            days.push_back(climate::days_in(year, month));
        for (const Derived& d : kDerived)
            hold_whole(r, path, "the year against " + f->second.filename().string() + ": ", d, sa.at(d.element), 12,
                       [&](int k) -> const s10::Cell& { return data.at(d.element, k + 1, 4); }, days);
    });
}

// --- the normals' wholes from their parts --------------------------------------------------------------

namespace nm = shared::normals;

// The values of a normals line's cells, nothing for a cell that is no value.
std::vector<std::optional<long>> cell_values(const nm::NormalsRecord& rec) {
    std::vector<std::optional<long>> out;
    for (const nm::NormalsCell& c : rec.cells) {
        std::int32_t v = 0;
        if (c.flag == nm::NormalsFlag::present && nm::cell_value(c, v))
            out.push_back(v);
        else
            out.push_back(std::nullopt);
    }
    return out;
}

// Whether a whole is the mean (weighted by the parts' days), the total, the highest or the lowest of its parts,
// to their rounding: the normals of every kind of element are one of these of their shorter periods'.
bool of_its_parts(long whole, const std::vector<long>& parts, const std::vector<int>& days) {
    long high = parts[0], low = parts[0];
    double sum = 0, weighted = 0, n = 0;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        high = std::max(high, parts[k]), low = std::min(low, parts[k]);
        sum += static_cast<double>(parts[k]), weighted += static_cast<double>(parts[k]) * days[k], n += days[k];
    }
    const double w = static_cast<double>(whole), mean = weighted / n, plain = sum / static_cast<double>(parts.size());
    const double room = 2 + 0.04 * std::max(std::abs(mean), std::abs(plain));
    return std::abs(w - mean) <= room || std::abs(w - plain) <= room ||
           std::abs(w - sum) <= 2 + 0.04 * std::abs(sum) + 0.5 * static_cast<double>(parts.size()) ||
           std::abs(w - static_cast<double>(high)) <= 1 || std::abs(w - static_cast<double>(low)) <= 1;
}

// The normals of one station: its monthly, 3-month, 10-day and daily files, by element.
struct StationNormals {
    std::map<int, std::vector<std::optional<long>>> monthly, three, tenday;
    std::map<int, std::map<int, std::vector<std::optional<long>>>> daily; // element -> month -> days
    fs::path monthly_path, three_path, tenday_path, daily_path;
};

void normals_from_parts(CheckReport& r) {
    std::map<std::string, StationNormals> stations; // by kind of normals and station
    for (const char* dir : {"normal_surface", "normal_vovezo", "normal_voluntsnow"})
        r.each_file(dir, "nml_(sfc|rkn|vltsnw)_(m|3m|mb10d|d)_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
            StationNormals& s = stations[m[1].str() + m[3].str()];
            const std::string form = m[2];
            const auto lines = nm::read_normals_lines(path.string());
            if (!lines)
                return;
            for (const std::string& l : lines->lines) {
                if (l.size() < 27 || l[0] < '0' || l[0] > '9')
                    continue;
                if (form == "d") {
                    const nm::NormalsRecord rec = nm::parse_daily_normals_line(l);
                    s.daily[rec.element][rec.month] = cell_values(rec);
                    s.daily_path = path;
                    continue;
                }
                const nm::NormalsRecord rec = nm::parse_normals_line(l, form == "m" ? 13 : form == "3m" ? 12 : 36);
                (form == "m" ? s.monthly : form == "3m" ? s.three : s.tenday)[rec.element] = cell_values(rec);
                (form == "m" ? s.monthly_path : form == "3m" ? s.three_path : s.tenday_path) = path;
            }
        });
    auto days_of = [](int month) { return month == 2 ? 28 : climate::days_in(2001, month); };
    // The class boundaries and the snow's elements come from the years' own distributions, and
    // the wind's 27xx pair a direction with its speed: no mean, total or extreme of their parts.
    auto derived = [](int element) {
        const int base = element / 100, part = element % 100;
        return base != 27 && !(base >= 60 && base <= 64) && !(part >= 22 && part <= 25);
    };
    for (const auto& [key, s] : stations) {
        auto hold = [&](const fs::path& whole_path, const fs::path& parts_path, int element, const std::string& what,
                        const std::optional<long>& whole, const std::vector<std::optional<long>>& parts,
                        const std::vector<int>& days) {
            if (!whole)
                return;
            std::vector<long> known;
            for (const auto& p : parts)
                if (!p)
                    return;
                else
                    known.push_back(*p);
            if (known.empty() || of_its_parts(*whole, known, days))
                return;
            std::string list;
            for (long v : known)
                list += (list.empty() ? "" : ", ") + std::to_string(v);
            r.breach(whole_path, "element " + std::to_string(element) + " " + what + ": " + std::to_string(*whole) +
                                     " is no mean, total or extreme of " + list + " in " +
                                     parts_path.filename().string());
        };
        for (const auto& [element, cells] : s.monthly) {
            if (cells.size() < 13 || !derived(element))
                continue;
            std::vector<int> days;
            for (int m = 1; m <= 12; ++m)
                days.push_back(days_of(m));
            hold(s.monthly_path, s.monthly_path, element, "year", cells[12],
                 std::vector<std::optional<long>>(cells.begin(), cells.begin() + 12), days);
            if (const auto t = s.three.find(element); t != s.three.end() && t->second.size() >= 12)
                for (int m = 1; m <= 12; ++m) {
                    std::vector<std::optional<long>> parts;
                    std::vector<int> d;
                    for (int k = m - 2; k <= m; ++k)
                        parts.push_back(cells[static_cast<std::size_t>((k + 11) % 12)]),
                            d.push_back(days_of((k + 11) % 12 + 1));
                    hold(s.three_path, s.monthly_path, element, "the 3 months to month " + std::to_string(m),
                         t->second[static_cast<std::size_t>(m - 1)], parts, d);
                }
            if (const auto x = s.tenday.find(element); x != s.tenday.end() && x->second.size() >= 36)
                for (int m = 1; m <= 12; ++m) {
                    const auto first = x->second.begin() + 3 * (m - 1);
                    hold(s.monthly_path, s.tenday_path, element, "month " + std::to_string(m),
                         cells[static_cast<std::size_t>(m - 1)], std::vector<std::optional<long>>(first, first + 3),
                         {10, 10, days_of(m) - 20});
                }
            if (const auto d = s.daily.find(element); d != s.daily.end())
                for (const auto& [month, values] : d->second) {
                    if (month < 1 || month > 12 || values.size() < static_cast<std::size_t>(days_of(month)))
                        continue;
                    hold(s.monthly_path, s.daily_path, element, "month " + std::to_string(month),
                         cells[static_cast<std::size_t>(month - 1)],
                         std::vector<std::optional<long>>(values.begin(), values.begin() + days_of(month)),
                         std::vector<int>(static_cast<std::size_t>(days_of(month)), 1));
                }
        }
    }
}

// --- the network's station hours -------------------------------------------------------------------------

namespace net = shared::network;

// The station hourly files (vovezo/YYYYMM/areaNN/hSSSSS_YYYYMM.csv): their heading's station and month the
// file's, their hours one after another through the month, each wind direction one of the sixteen (or calm)
// and each snow depth the network hourly file's of the same hour.
void station_hours(CheckReport& r) {
    r.each_file("vovezo", "h(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[2]), month = std::stoi(m[3]), days = climate::days_in(year, month);
        const auto lines = net::read_lines(path.string());
        if (!lines || lines->size() < 4)
            return;
        const std::string& head = (*lines)[1];
        const std::vector<double> numbers = numbers_of(head);
        if (head.substr(0, 5) != m[1].str() || numbers.size() < 3 || std::lround(numbers[numbers.size() - 2]) != year ||
            std::lround(numbers.back()) != month)
            r.breach(path, "line 2: the heading " + trimmed(head) + " in the file of " + m[1].str() + " " +
                               m[2].str() + "/" + m[3].str());
        // The network hourly file's snow depths of the same station and month.
        std::map<std::pair<int, int>, int> depth;
        const fs::path hourly = r.root / "vovezo" / "hourly" / (m[2].str() + m[3].str()) / path.parent_path().filename() /
                                ("rh" + m[1].str() + "_" + m[2].str() + m[3].str() + ".csv");
        if (const auto rh = net::read_lines(hourly.string()))
            for (const std::string& l : *rh)
                if (l.size() >= 12 && l[0] >= '0' && l[0] <= '9' && l[2] == ' ') {
                    const net::NetworkHourRecord h = net::hour_record_make(l);
                    depth[{h.day, h.hour}] = h.snow_depth;
                }
        int previous = 0;
        for (std::size_t n = 4; n < lines->size(); ++n) {
            const std::string& l = (*lines)[n];
            if (l.size() < 5)
                continue;
            const net::StationHourRecord h = net::station_hour_record_make(l);
            const std::string at = "line " + std::to_string(n + 1) + ": day " + std::to_string(h.day) + " hour " +
                                   std::to_string(h.hour) + ": ";
            const int now = h.day * 100 + h.hour;
            if (h.day < 1 || h.day > days || h.hour < 1 || h.hour > 24 || now <= previous)
                r.breach(path, at + "no hour after the line before it in " + m[2].str() + "/" + m[3].str());
            previous = now;
            if (h.wind_direction != net::kMissing && h.wind_direction != net::kMissingDirection &&
                (h.wind_direction < 0 || h.wind_direction > 16))
                r.breach(path, at + "a wind direction " + std::to_string(h.wind_direction));
            const auto d = depth.find({h.day, h.hour});
            if (h.snow_depth != net::kMissing && d != depth.end() && d->second != h.snow_depth)
                r.breach(path, at + "snow " + std::to_string(h.snow_depth) + " cm deep where " +
                                   hourly.filename().string() + " has " + std::to_string(d->second) + " cm");
            else if (h.snow_depth != net::kMissing && (h.snow_depth < 0 || h.snow_depth > 800))
                r.breach(path, at + "snow " + std::to_string(h.snow_depth) + " cm deep");
        }
    });
}

// --- the wind profilers -----------------------------------------------------------------------------------

// The profilers' days as profilograph reads them: each ten minutes' levels rising from the ground, each
// value within its bounds (the winds' and the vertical speeds' from the measured file, the signal's and the
// spectral width from the beams' file, the quality classes from the quality-control file).
void profiler_days(CheckReport& r) {
    const fs::path folder = r.root / "wpr";
    if (!fs::exists(folder))
        return;
    r.each_file("wpr", "wpr(\\d{4})(\\d{2})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        auto day = std::make_unique<profilograph::ProfileDay>();
        profilograph::ReadRequest req;
        req.folder = folder.string();
        req.chosen = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
        req.station_no = std::stoi(m[4]);
        std::int16_t kind = 0, bad = 0;
        profilograph::data_read(*day, req, kind, bad);
        const std::string stem = m[1].str() + m[2].str() + m[3].str() + "." + m[4].str();
        int told = 0;
        auto tell = [&](const std::string& file, const std::string& what) {
            if (++told <= 3)
                r.breach(path, what + " (in " + file + stem + ")");
        };
        // The air rises faster than 1 m/s only in a storm's updraught, never through a profiler's whole day.
        int rising = 0, hours = 0;
        std::string first;
        for (int slot = 0; slot < profilograph::kSlotCount; ++slot) {
            bool hour = false;
            for (int step = 1; step <= profilograph::kStepCount; ++step) {
                const auto s = static_cast<std::size_t>(slot), t = static_cast<std::size_t>(step);
                const int count = day->LevelCount[s][t];
                const std::string at = std::to_string(slot + 1) + "h step " + std::to_string(step) + " ";
                if (count < 0 || count > profilograph::kLevelMax) {
                    tell("wpr", at + "with " + std::to_string(count) + " levels");
                    continue;
                }
                int below = -1;
                for (int k = 1; k <= count; ++k) {
                    const auto l = static_cast<std::size_t>(k);
                    const std::string lv = at + "level " + std::to_string(k) + ": ";
                    const int height = day->LevelHeight[s][t][l];
                    if (const std::int16_t w = day->VertSpeed[s][t][l]; w != profilograph::kMissing && w > 10) {
                        ++rising;
                        hour = true;
                        if (first.empty())
                            first = std::to_string(slot) + "h" + std::to_string(step * 10) + " at " +
                                    std::to_string(height) + " m: " + tenths(w) + " m/s";
                    }
                    if (height == profilograph::kMissing)
                        continue;
                    if (height <= below || height > 20000)
                        tell("wpr", lv + "at " + std::to_string(height) + " m above " + std::to_string(below) + " m");
                    below = height;
                    auto within = [&](const char* file, const char* what, int v, int low, int high) {
                        if (v != profilograph::kMissing && (v < low || v > high))
                            tell(file, lv + what + " " + std::to_string(v));
                    };
                    within("wpr", "a wind direction of", day->WindDir[s][t][l], 0, 360);
                    within("wpr", "a wind speed (tenths) of", day->WindSpeed[s][t][l], 0, 1000);
                    within("wpr", "a vertical speed (tenths) of", day->VertSpeed[s][t][l], -100, 100);
                    within("bm", "a signal to noise ratio of", day->SnRatio[s][t][l], -60, 100);
                    within("bm", "a spectral width of", day->SpecWidth[s][t][l], 0, 255);
                }
            }
            hours += hour;
        }
        if (rising > 0)
            r.breach(path, std::to_string(rising) + " levels in " + std::to_string(hours) +
                               " hours with the air rising faster than 1 m/s (the first " + first + ")");
    });
}

// The annual report's tables 11 and 12 (syp/sypYYYY.txt): each station's months and year, the statistics
// file's months and the annual file's year of the same station, cell for cell.
void annual_report_tables(CheckReport& r) {
    r.each_file("syp", "syp(\\d{4})\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const std::string year = m[1];
        std::map<int, s10::S10dmData> months;
        std::map<int, tablebook::SaData> years;
        auto statistics = [&](int station) -> const s10::S10dmData* {
            if (auto it = months.find(station); it != months.end())
                return &it->second;
            char name[32];
            std::snprintf(name, sizeof name, "s10dm%s.%03d", year.c_str(), station);
            const fs::path f = r.root / "surface" / "10day_monthly" / year / name;
            if (!fs::exists(f))
                return nullptr;
            return &(months[station] = s10::s10dm_read(s10::File::from_bytes(read_bytes(f))).data);
        };
        auto annual = [&](int station) -> const tablebook::SaData* {
            if (auto it = years.find(station); it != years.end())
                return &it->second;
            char name[32];
            std::snprintf(name, sizeof name, "sa%s.%03d", year.c_str(), station);
            const fs::path f = r.root / "surface" / "annually" / year / name;
            if (!fs::exists(f))
                return nullptr;
            return &(years[station] = tablebook::sa_read(read_bytes(f)));
        };
        std::size_t n = 0;
        for (const std::string& line : utf8_lines(path)) {
            ++n;
            if (line.size() < 70)
                continue;
            const int table = std::atoi(line.substr(0, 2).c_str()), station = std::atoi(line.substr(2, 3).c_str());
            if ((table != 11 && table != 12) || station == 999)
                continue;
            const int month = std::atoi(line.substr(32, 2).c_str());
            const std::string at = "line " + std::to_string(n) + ": table " + std::to_string(table) + " station " +
                                   std::to_string(station) + " month " + std::to_string(month) + ": ";
            if (!climate::station(station)) {
                r.breach(path, at + "no station of the station table");
                continue;
            }
            if (month < 1 || month > 13) {
                r.breach(path, at + "no month of the year");
                continue;
            }
            static const std::vector<E> k11 = {E::pressure_station, E::pressure_sea, E::temp_mean, E::temp_max_mean,
                                               E::temp_min_mean};
            static const std::vector<E> k12 = {E::sunshine_hours, E::precip_total, E::snow_depth_max};
            const std::vector<E>& elements = table == 11 ? k11 : k12;
            const s10::S10dmData* st = month <= 12 ? statistics(station) : nullptr;
            const tablebook::SaData* sa = month == 13 ? annual(station) : nullptr;
            if (!st && !sa)
                continue;
            for (std::size_t k = 0; k < elements.size(); ++k) {
                const std::size_t first = 40 + 6 * k;
                if (first + 5 > line.size())
                    break;
                const std::string cell = line.substr(first, 5);
                if (cell.find_first_not_of(' ') == std::string::npos)
                    continue;
                const long v = std::atol(cell.c_str());
                const s10::Cell& want = st ? st->at(elements[k], month, 4) : sa->at(elements[k]);
                if (v != std::clamp<long>(want.raw, -9999, 99999))
                    r.breach(path, at + "element " + std::to_string(static_cast<int>(elements[k])) + ": " +
                                       std::to_string(v) + " where the " + (st ? "statistics" : "annual") + " file holds " +
                                       std::to_string(want.raw));
            }
        }
    });
}

// The annual report's table 20 (syp/sypYYYY.txt): each five-day period of a station dated by the common year's
// calendar, its values within their bounds, its mean temperature between its extremes, and the periods' totals
// of sunshine and precipitation the year's of the station's annual file.
void annual_report_pentads(CheckReport& r) {
    r.each_file("syp", "syp(\\d{4})\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const std::string year = m[1];
        static constexpr int kStart[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
        auto date = [](int day) {
            int month = 1;
            while (day >= kStart[month])
                ++month;
            return std::make_pair(month, day - kStart[month - 1] + 1);
        };
        // The cells: sea-level pressure, mean, highest and lowest temperature, vapour, humidity, wind, cloud,
        // sunshine, radiation and precipitation, in tenths (humidity in whole per cent).
        static constexpr long kLow[] = {8700, -450, -450, -450, 0, 0, 0, 0, 0, 0, 0};
        static constexpr long kHigh[] = {10850, 420, 420, 420, 450, 100, 600, 100, 900, 350, 30000};
        std::map<int, std::array<double, 2>> totals; // station -> sunshine, precipitation
        std::map<int, int> periods;
        std::size_t n = 0;
        for (const std::string& line : utf8_lines(path)) {
            ++n;
            if (line.size() < 124 || line.substr(0, 2) != "20" || line.substr(2, 3) == "999")
                continue;
            const int station = std::atoi(line.substr(2, 3).c_str()), pentad = std::atoi(line.substr(32, 2).c_str());
            const std::string at = "line " + std::to_string(n) + ": table 20 station " + std::to_string(station) +
                                   " period " + std::to_string(pentad) + ": ";
            if (!climate::station(station) || pentad < 1 || pentad > 73) {
                r.breach(path, at + "no station's five-day period");
                continue;
            }
            const auto [m1, d1] = date((pentad - 1) * 5);
            const auto [m2, d2] = date(pentad == 73 ? 364 : (pentad - 1) * 5 + 4);
            if (std::atoi(line.substr(37, 2).c_str()) != m1 || std::atoi(line.substr(43, 2).c_str()) != d1 ||
                std::atoi(line.substr(49, 2).c_str()) != m2 || std::atoi(line.substr(55, 2).c_str()) != d2)
                r.breach(path, at + "dated " + line.substr(37, 20) + " where the calendar gives " + std::to_string(m1) +
                                   "/" + std::to_string(d1) + " to " + std::to_string(m2) + "/" + std::to_string(d2));
            std::array<long, 11> v{};
            for (std::size_t k = 0; k < 11; ++k) {
                v[k] = std::atol(line.substr(58 + 6 * k, 5).c_str());
                if (v[k] < kLow[k] || v[k] > kHigh[k])
                    r.breach(path, at + "cell " + std::to_string(k + 1) + ": " + std::to_string(v[k]) + " beyond " +
                                       std::to_string(kLow[k]) + " to " + std::to_string(kHigh[k]));
            }
            if (v[3] > v[1] || v[1] > v[2])
                r.breach(path, at + "temperatures " + tenths(v[3]) + ", " + tenths(v[1]) + ", " + tenths(v[2]) +
                                   " are no lowest, mean and highest");
            totals[station][0] += static_cast<double>(v[8]);
            totals[station][1] += static_cast<double>(v[10]);
            ++periods[station];
        }
        for (const auto& [station, t] : totals) {
            if (periods[station] != 73)
                continue;
            char name[32];
            std::snprintf(name, sizeof name, "sa%s.%03d", year.c_str(), station);
            const fs::path f = r.root / "surface" / "annually" / year / name;
            if (!fs::exists(f))
                continue;
            const tablebook::SaData sa = tablebook::sa_read(read_bytes(f));
            const double sunshine = sa.value(E::sunshine_hours) * 10, rain = sa.value(E::precip_total) * 10;
            if (sa.at(E::sunshine_hours).rc == 8 && std::abs(t[0] - sunshine) > 40 + 0.01 * sunshine)
                r.breach(path, "table 20 station " + std::to_string(station) + ": the periods' sunshine " +
                                   tenths(std::lround(t[0])) + " h where " + name + " holds " +
                                   tenths(std::lround(sunshine)) + " h");
            if (sa.at(E::precip_total).rc == 8 && std::abs(t[1] - rain) > 40 + 0.01 * rain)
                r.breach(path, "table 20 station " + std::to_string(station) + ": the periods' precipitation " +
                                   tenths(std::lround(t[1])) + " mm where " + name + " holds " +
                                   tenths(std::lround(rain)) + " mm");
        }
    });
}

// The annual report's lines each of a table of the report and a station of the table; its monthly tables
// (the lines numbered 1 to 13 of a station, 13 its year): every cell of the year the mean, total or extreme of
// the same cell of the station's twelve months.
void annual_report_years(CheckReport& r) {
    r.each_file("syp", "syp(\\d{4})\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]);
        std::map<std::pair<int, int>, std::map<int, std::string>> lines; // table, station -> number -> line
        static const std::set<int> kTables = {11, 12, 20, 30, 40, 50, 60, 71, 72};
        std::size_t n = 0;
        for (const std::string& line : utf8_lines(path)) {
            ++n;
            if (line.size() < 5)
                continue;
            const int table = std::atoi(line.substr(0, 2).c_str()), station = std::atoi(line.substr(2, 3).c_str());
            if (!kTables.count(table) || (station != 999 && !climate::station(station)))
                r.breach(path, "line " + std::to_string(n) + ": table " + line.substr(0, 2) + " station " +
                                   line.substr(2, 3) + ": no table of the report or no station of the table");
            if (line.size() >= 46 && station != 999)
                lines[{table, station}][std::atoi(line.substr(32, 2).c_str())] = line;
        }
        std::vector<int> days;
        for (int month = 1; month <= 12; ++month)
            days.push_back(climate::days_in(year, month));
        for (const auto& [key, numbered] : lines) {
            if (key.first == 20 || numbered.size() != 13 || numbered.begin()->first != 1 || numbered.rbegin()->first != 13)
                continue;
            const std::string& whole = numbered.at(13);
            for (std::size_t first = 40; first + 6 <= whole.size(); first += 6) {
                auto cell = [&](const std::string& l, long& v) {
                    if (first + 5 > l.size())
                        return false;
                    const std::string t = l.substr(first, 5);
                    if (t.find_first_not_of(' ') == std::string::npos || !std::isdigit(static_cast<unsigned char>(t.back())))
                        return false;
                    v = std::atol(t.c_str());
                    return l[first + 5] == '8';
                };
                long year_value = 0;
                if (!cell(whole, year_value))
                    continue;
                std::vector<long> months;
                for (int month = 1; month <= 12; ++month) {
                    long v = 0;
                    if (!cell(numbered.at(month), v))
                        break;
                    months.push_back(v);
                }
                if (months.size() != 12 || of_its_parts(year_value, months, days))
                    continue;
                r.breach(path, "table " + std::to_string(key.first) + " station " + std::to_string(key.second) +
                                   " column " + std::to_string(first + 1) + ": the year's " + std::to_string(year_value) +
                                   " is no mean, total or extreme of its months");
            }
        }
    });
}

// The network's 10-day files (vovezo/10day_monthly/YYYYMM/areaNN/r10dmSSSSS_YYYYMM.csv): the month's line
// (04) holds in every cell the mean, total or extreme of the same cell of its three 10-day lines, or for a date
// the date of one of them.
void network_ten_days(CheckReport& r) {
    r.each_file("vovezo/10day_monthly", "r10dm(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const int days = climate::days_in(std::stoi(m[2]), std::stoi(m[3]));
        const auto lines = net::read_lines(path.string());
        if (!lines)
            return;
        std::map<int, std::vector<std::string>> cells; // line 1..4 -> its cells' values
        for (const std::string& l : *lines) {
            if (l.size() < 3 || l[0] < '0' || l[0] > '9' || l[2] != ' ')
                continue;
            std::istringstream in(l.substr(3));
            std::vector<std::string> values;
            for (std::string value, flag; in >> value >> flag;)
                values.push_back(value);
            cells[std::atoi(l.substr(0, 2).c_str())] = values;
        }
        if (cells.size() != 4 || !cells.count(4))
            return;
        auto number = [](const std::string& t, long& v) {
            if (t.empty() || t.find('/') != std::string::npos)
                return false;
            const auto point = t.find('.');
            v = point == std::string::npos ? std::atol(t.c_str()) : std::lround(std::atof(t.c_str()) * 10);
            return true;
        };
        for (std::size_t k = 0; k < cells[4].size(); ++k) {
            long whole = 0;
            if (!number(cells[4][k], whole))
                continue;
            std::vector<long> parts;
            for (int p = 1; p <= 3; ++p) {
                long v = 0;
                if (k < cells[p].size() && number(cells[p][k], v))
                    parts.push_back(v);
            }
            if (parts.size() != 3 || of_its_parts(whole, parts, {10, 10, days - 20}) ||
                std::find(parts.begin(), parts.end(), whole) != parts.end())
                continue;
            r.breach(path, "cell " + std::to_string(k + 1) + ": the month's " + cells[4][k] + " is no mean, total or extreme of " +
                               cells[1][k] + ", " + cells[2][k] + ", " + cells[3][k]);
        }
    });
}

} // namespace

CHECK_RULE("ranges: the network's months from their 10-day periods", network_ten_days);
CHECK_RULE("ranges: the annual report's years from their months", annual_report_years);
CHECK_RULE("ranges: the annual report's five-day periods", annual_report_pentads);
CHECK_RULE("ranges: the annual report's tables of the statistics", annual_report_tables);
CHECK_RULE("ranges: the wind profilers' levels rising and within their bounds", profiler_days);
CHECK_RULE("ranges: the network's station hours in order, their snow the network's hours'", station_hours);
CHECK_RULE("ranges: the normals' months, seasons and years from their parts", normals_from_parts);
CHECK_RULE("ranges: the surface statistics' months and years from their parts", statistics_wholes);
CHECK_RULE("ranges: the upper air's definitions by the calendar and the station table", sounding_definitions);
CHECK_RULE("ranges: world's index and monthly normals by their bounds", world_index_and_normals);
CHECK_RULE("ranges: world's days by their index, day and bounds", world_days);
CHECK_RULE("ranges: world's reports by their index, day and bounds", world_reports);
CHECK_RULE("ranges: the registers' station lists by the station table", register_station_lists);
CHECK_RULE("ranges: the network's station lists by its table and one another", network_station_lists);
CHECK_RULE("ranges: the commissioned snow stations' index and their files", snow_station_list);
CHECK_RULE("ranges: the wind profilers' station indexes by the station table", profiler_station_lists);
CHECK_RULE("ranges: the surface ranks in order, in their period and alike in both files", surface_ranks);

} // namespace demodisc
