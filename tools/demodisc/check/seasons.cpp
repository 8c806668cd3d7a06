// The rules of the seasons and the sun: what the sun allows (sunshine only while it is up, by the station's
// own latitude and longitude), the daily normals a smooth curve that keeps its months, warmest and coldest
// months in their seasons and a year's extremes within the reach of its place, the phenological normals in
// the order and the season of each species' life, the rainy season's classes about their normals, the snow
// normals' months by their snow, and the registers' hours: quality marks only where an hour is missing, the
// weather summaries those of the hours, and the night's air the same either side of midnight.
#include "apps/baiu/baiu_file.h"
#include "apps/fineview/day_file.h"
#include "apps/phenology/phenology_file.h"
#include "shared/formats/sd_register_file.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace nr = shared::normals;
namespace sd = shared::sd;
namespace s10 = shared::s10dm;
using E = s10::Element;

constexpr double kPi = 3.14159265358979;

std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string clock(double hours) {
    const int m = std::clamp(static_cast<int>(std::lround(hours * 60)), 0, 24 * 60);
    return two(m / 60) + ":" + two(m % 60);
}

// Sunrise and sunset on Japan's clock: the sun's declination by Cooper's formula, its upper limb at the
// horizon under refraction (-0.83 degrees), noon by the longitude. The equation of time is left out, so the
// rules allow the quarter of an hour it moves the sun by.
struct SunTimes {
    double rise, set;
};
SunTimes sun_times(double latitude, double longitude, int doy) {
    const double decl = 23.45 * kPi / 180 * std::sin(2 * kPi * (284 + doy + 1) / 365.0);
    const double lat = latitude * kPi / 180;
    const double c = (std::sin(-0.83 * kPi / 180) - std::sin(lat) * std::sin(decl)) / (std::cos(lat) * std::cos(decl));
    const double half = std::acos(std::clamp(c, -1.0, 1.0)) * 12 / kPi;
    const double noon = 12 - (longitude - 135) / 15;
    return {noon - half, noon + half};
}
constexpr double kSunMargin = 0.3; // hours: the equation of time, and a clock's minute either side

double overlap(double a0, double a1, double b0, double b1) {
    return std::max(0.0, std::min(a1, b1) - std::max(a0, b0));
}

// --- The sun -------------------------------------------------------------------------------------------

void sunshine_hourly(CheckReport& r) {
    // The network's hourly files: each hour's sunshine within the part of the hour the sun was up.
    r.each_file("vovezo/hourly", "rh(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const network::Place* p = network::place(std::stol(m[1]));
        if (!p)
            return;
        const double lat = std::atof(p->lat_d) + std::atof(p->lat_m) / 60,
                     lon = std::atof(p->lon_d) + std::atof(p->lon_m) / 60;
        const int year = std::stoi(m[2]), month = std::stoi(m[3]);
        std::istringstream in(read_bytes(path));
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() < 6 || !std::isdigit(static_cast<unsigned char>(line[0])) || line[2] != ' ')
                continue;
            const auto h = shared::network::hour_record_make(line);
            if (h.malformed || h.sunshine >= shared::network::kMissingReal || h.sunshine <= 0)
                continue;
            const SunTimes sun = sun_times(lat, lon, day_of_year(year, month, h.day));
            const double up = overlap(h.hour - 1, h.hour, sun.rise - kSunMargin, sun.set + kSunMargin);
            if (h.sunshine > up + 0.1 + 1e-9)
                r.breach(path, "day " + two(h.day) + " hour " + two(h.hour) + ": sunshine " +
                                   std::to_string(h.sunshine).substr(0, 3) + " h, but the sun rises at " +
                                   clock(sun.rise) + " and sets at " + clock(sun.set));
        }
    });
    // The registers: the hours' sunshine by the station's place in the register's own header.
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        auto f = sd::RegisterFile::from_bytes(read_bytes(path));
        const sd::Header head = f.header();
        const double lat = head.latitude_degrees + head.latitude_minutes / 60,
                     lon = head.longitude_degrees + head.longitude_minutes / 60;
        if (lat == 0 || lon == 0)
            return;
        for (int d = 1; d <= f.days_available(); ++d) {
            const sd::DayRecord rec = f.day(d);
            const SunTimes sun = sun_times(lat, lon, day_of_year(year, month, rec.day_of_month()));
            for (int h = 1; h <= 24; ++h) {
                const auto s = sd::decode_item(rec.hourly(h, 11));
                const double up = overlap(h - 1, h, sun.rise - kSunMargin, sun.set + kSunMargin);
                if (s.r == 8 && s.q > 10 * up + 1 + 1e-9)
                    r.breach(path, "day " + std::to_string(rec.day_of_month()) + " hour " + std::to_string(h) +
                                       ": sunshine " + tenths(s.q) + " h, but the sun rises at " + clock(sun.rise) +
                                       " and sets at " + clock(sun.set));
            }
        }
    });
}

void sunshine_ten_minutes(CheckReport& r) {
    // The 10-minute files: no minute of sunshine in a slot the sun is wholly below the horizon, none above
    // the slot's ten minutes.
    r.each_file("rkn10", "rknt(\\d{4})\\.(\\d{2})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const int days = fineview::month_days(m[1].str(), m[2].str());
        for (const network::Place& p : network::kPlaces) {
            fineview::MonthData data;
            fineview::file_read(path.string(), p.number, days, data);
            if (data.matigai)
                continue;
            fineview::data_henkan(data);
            const double lat = std::atof(p.lat_d) + std::atof(p.lat_m) / 60,
                         lon = std::atof(p.lon_d) + std::atof(p.lon_m) / 60;
            int told = 0;
            for (int d = 1; d <= days && told < 3; ++d) {
                const SunTimes sun = sun_times(lat, lon, day_of_year(year, month, d));
                for (int h = 0; h < 24; ++h)
                    for (int s = 1; s <= 6; ++s) {
                        const int minutes = data.sunshine[static_cast<std::size_t>(d)][static_cast<std::size_t>(h)]
                                                         [static_cast<std::size_t>(s)];
                        const double from = h + (s - 1) / 6.0, to = h + s / 6.0;
                        if (minutes <= 0)
                            continue;
                        if (minutes > 10 || overlap(from, to, sun.rise - kSunMargin, sun.set + kSunMargin) == 0) {
                            r.breach(path, "station " + std::to_string(p.number) + " " + two(month) + "/" + two(d) +
                                               " " + clock(from) + "-" + clock(to) + ": " + std::to_string(minutes) +
                                               " minutes of sunshine, but the sun rises at " + clock(sun.rise) +
                                               " and sets at " + clock(sun.set));
                            ++told;
                        }
                    }
            }
        }
    });
}

// --- The network's normals through the year --------------------------------------------------------------

struct StationNormals {
    std::map<int, std::vector<nr::NormalsCell>> monthly;              // element: 13 cells
    std::map<int, std::map<int, std::vector<nr::NormalsCell>>> daily; // element: month: 31 cells
};

StationNormals read_station_normals(const fs::path& monthly, const fs::path& daily) {
    StationNormals n;
    if (auto lines = nr::read_normals_lines(monthly.string()))
        for (const auto& l : lines->lines) {
            const nr::NormalsRecord rec = nr::parse_normals_line(l, 13);
            n.monthly[rec.element] = rec.cells;
        }
    if (auto lines = nr::read_normals_lines(daily.string()))
        for (const auto& l : lines->lines) {
            const nr::NormalsRecord rec = nr::parse_daily_normals_line(l);
            if (rec.month >= 1 && rec.month <= 12)
                n.daily[rec.element][rec.month] = rec.cells;
        }
    return n;
}

constexpr int kNormalDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void network_normals(CheckReport& r) {
    r.each_file("normal_vovezo/daily", "nml_rkn_d_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string number = m[1];
        const fs::path monthly =
            r.root / "normal_vovezo/monthly" / ("area" + number.substr(0, 2)) / ("nml_rkn_m_" + number + ".csv");
        const StationNormals n = read_station_normals(monthly, path);
        const fs::path ten_path = r.root / "normal_vovezo/month_basis_10day" / ("area" + number.substr(0, 2)) /
                                  ("nml_rkn_mb10d_" + number + ".csv");
        std::map<int, std::vector<nr::NormalsCell>> tens;
        if (auto lines = nr::read_normals_lines(ten_path.string()))
            for (const auto& l : lines->lines) {
                const nr::NormalsRecord rec = nr::parse_normals_line(l, 36);
                tens[rec.element] = rec.cells;
            }
        for (const auto& [element, months] : n.daily) {
            // The days of the year in order, February 29 kept.
            std::vector<int> v;
            std::vector<std::pair<int, int>> date;
            for (int mo = 1; mo <= 12; ++mo) {
                auto it = months.find(mo);
                if (it == months.end())
                    break;
                for (int d = 1; d <= kNormalDays[mo]; ++d)
                    if (static_cast<std::size_t>(d) <= it->second.size() &&
                        it->second[static_cast<std::size_t>(d - 1)].flag == nr::NormalsFlag::present)
                        v.push_back(it->second[static_cast<std::size_t>(d - 1)].value), date.push_back({mo, d});
            }
            if (v.size() != 366)
                continue;
            // Smooth through the year, the year's end too: no day bends the curve more than its rounding and
            // a share of the value allow.
            int told = 0;
            for (std::size_t i = 0; i < v.size() && told < 2; ++i) {
                const int a = v[(i + 365) % 366], b = v[i], c = v[(i + 1) % 366];
                const int bend = std::abs(a - 2 * b + c);
                if (bend > 3 + std::abs(b) / 25) {
                    r.breach(path, "element " + std::to_string(element) + " " + two(date[i].first) + "/" +
                                       two(date[i].second) + ": " + std::to_string(b) + " between " +
                                       std::to_string(a) + " and " + std::to_string(c) +
                                       ", a step in what should be a smooth curve");
                    ++told;
                }
            }
            // The 10-day normals are the curve's periods: a mean's days average to them, a total's add up.
            if (auto ten = tens.find(element); ten != tens.end() && ten->second.size() >= 36 && (element == 500 ||
                element == 600 || element == 700 || element == 4000 || element == 3500)) {
                const bool total = element == 4000 || element == 3500;
                std::size_t start = 0;
                for (int mo = 1; mo <= 12; ++mo) {
                    for (int j = 1; j <= 3; ++j) {
                        const int first = 10 * (j - 1) + 1, last = j < 3 ? 10 * j : (mo == 2 ? 28 : kNormalDays[mo]);
                        double sum = 0;
                        for (int d = first; d <= last; ++d)
                            sum += v[start + static_cast<std::size_t>(d - 1)];
                        const int n = last - first + 1;
                        const nr::NormalsCell& cell = ten->second[static_cast<std::size_t>((mo - 1) * 3 + j - 1)];
                        const double got = total ? sum : sum / n;
                        if (cell.flag == nr::NormalsFlag::present && std::abs(got - cell.value) > (total ? 1 + n / 2.0 : 1))
                            r.breach(ten_path, "element " + std::to_string(element) + " month " + std::to_string(mo) +
                                                   " period " + std::to_string(j) + ": " + std::to_string(cell.value) +
                                                   ", its days in the daily normals give " + std::to_string(std::lround(got)));
                    }
                    start += static_cast<std::size_t>(kNormalDays[mo]);
                }
            }
            // The months of the curve are the monthly normals: a mean's days average to it, a total's add
            // up to it.
            auto mon = n.monthly.find(element);
            if (mon == n.monthly.end() || mon->second.size() < 12)
                continue;
            const bool total = element == 4000 || element == 3500 || element == 6300;
            if (!total && element != 500 && element != 600 && element != 700)
                continue;
            std::size_t at = 0;
            for (int mo = 1; mo <= 12; ++mo) {
                double sum = 0;
                for (int d = 1; d <= kNormalDays[mo]; ++d, ++at)
                    if (!(mo == 2 && d == 29))
                        sum += v[at];
                const int days = mo == 2 ? 28 : kNormalDays[mo];
                const nr::NormalsCell& cell = mon->second[static_cast<std::size_t>(mo - 1)];
                if (cell.flag != nr::NormalsFlag::present)
                    continue;
                const double expect = cell.value, got = total ? sum : sum / days;
                // Whole centimetres of snowfall a day round by up to half of one each.
                const double rounding = element == 6300 ? days / 2.0 : 0;
                if (std::abs(got - expect) > (total ? 3 + 0.04 * std::abs(expect) + rounding : 3))
                    r.breach(path, "element " + std::to_string(element) + " month " + std::to_string(mo) +
                                       ": the days give " + std::to_string(std::lround(got)) +
                                       ", the monthly normal is " + std::to_string(cell.value));
            }
        }
        // A day's mean between its mean lowest and highest.
        if (n.daily.count(500) && n.daily.count(600) && n.daily.count(700))
            for (int mo = 1; mo <= 12; ++mo)
                for (int d = 1; d <= kNormalDays[mo]; ++d) {
                    const auto i = static_cast<std::size_t>(d - 1);
                    // A month an element's lines lack (a line's month changed) is told by the rules of the days.
                    if (!n.daily.at(500).count(mo) || !n.daily.at(600).count(mo) || !n.daily.at(700).count(mo))
                        break;
                    const auto &t = n.daily.at(500).at(mo), &hi = n.daily.at(600).at(mo), &lo = n.daily.at(700).at(mo);
                    if (i < t.size() && i < hi.size() && i < lo.size() && (t[i].value > hi[i].value || t[i].value < lo[i].value))
                        r.breach(path, two(mo) + "/" + two(d) + ": the daily mean " + tenths(t[i].value) +
                                           " lies outside its lowest " + tenths(lo[i].value) + " and highest " +
                                           tenths(hi[i].value));
                }
    });
    // The monthly normals' warmest month in high summer, the coldest in the depth of winter.
    r.each_file("normal_vovezo/monthly", "nml_rkn_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch&) {
        auto lines = nr::read_normals_lines(path.string());
        if (!lines)
            return;
        for (const auto& l : lines->lines) {
            const nr::NormalsRecord rec = nr::parse_normals_line(l, 13);
            if (rec.element != 500 || rec.cells.size() < 12)
                continue;
            int warm = 0, cold = 0;
            for (int mo = 1; mo < 12; ++mo) {
                if (rec.cells[static_cast<std::size_t>(mo)].value > rec.cells[static_cast<std::size_t>(warm)].value)
                    warm = mo;
                if (rec.cells[static_cast<std::size_t>(mo)].value < rec.cells[static_cast<std::size_t>(cold)].value)
                    cold = mo;
            }
            if (warm + 1 != 7 && warm + 1 != 8)
                r.breach(path, "the warmest month's normal is month " + std::to_string(warm + 1) + " (" +
                                   tenths(rec.cells[static_cast<std::size_t>(warm)].value) + "), not July or August");
            if (cold + 1 != 1 && cold + 1 != 2)
                r.breach(path, "the coldest month's normal is month " + std::to_string(cold + 1) + " (" +
                                   tenths(rec.cells[static_cast<std::size_t>(cold)].value) + "), not January or February");
        }
    });
}

// --- A year's months and extremes by place --------------------------------------------------------------

void year_by_place(CheckReport& r) {
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const climate::Station* st = climate::station(std::stoi(m[2]));
        if (!st)
            return;
        const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
        int warm = 1, cold = 1, highest = -9999, lowest = 9999;
        for (int mo = 1; mo <= 12; ++mo) {
            if (data.at(E::temp_mean, mo, 4).raw > data.at(E::temp_mean, warm, 4).raw)
                warm = mo;
            if (data.at(E::temp_mean, mo, 4).raw < data.at(E::temp_mean, cold, 4).raw)
                cold = mo;
            highest = std::max(highest, data.at(E::temp_highest, mo, 4).raw);
            lowest = std::min(lowest, data.at(E::temp_lowest, mo, 4).raw);
            // A month's mean between its means of the extremes, and those within its extremes.
            const int t = data.at(E::temp_mean, mo, 4).raw, hi = data.at(E::temp_max_mean, mo, 4).raw,
                      lo = data.at(E::temp_min_mean, mo, 4).raw;
            if (!(lo <= t && t <= hi && data.at(E::temp_lowest, mo, 4).raw <= lo && hi <= data.at(E::temp_highest, mo, 4).raw))
                r.breach(path, "month " + std::to_string(mo) + ": mean " + tenths(t) + ", mean highest " + tenths(hi) +
                                   ", mean lowest " + tenths(lo) + " out of order");
        }
        if (warm < 6 || warm > 9)
            r.breach(path, "the warmest month is month " + std::to_string(warm) + ", outside June to September");
        if (cold > 3 && cold < 12)
            r.breach(path, "the coldest month is month " + std::to_string(cold) + ", outside December to March");
        // The sea holds a small island's heat in: its year's highest stays near its warmest month's mean
        // highest, where a place inland may go far above it.
        const int reach = static_cast<int>(std::lround(10 * (10 - 6 * st->sea)));
        const int warm_max = data.at(E::temp_max_mean, warm, 4).raw;
        if (highest - warm_max > reach)
            r.breach(path, "the year's highest temperature " + tenths(highest) + " is " + tenths(highest - warm_max) +
                               " above the warmest month's mean highest " + tenths(warm_max) + (st->sea > 0 ? " on an island" : ""));
    });
}

// --- Phenology -----------------------------------------------------------------------------------------

// The species by what they do: the animals are heard or seen (and a migrant seen for the last time); the
// deciduous woods come into leaf, colour and drop their leaves; some flowering trees are watched to full
// bloom; every other plant only flowers.
const std::set<std::string> kAnimals = {
    "ひばり", "うぐいす", "ひきがえる", "きじ", "もんしろちょう", "もんきちょう", "つばめ", "とのさまがえる", "きあげは",
    "からすあげは", "あまがえる", "はるぜみ", "おおよしきり", "かっこう", "ほととぎす", "しおからとんぼ", "ぎんやんま",
    "ほたる", "うすばきとんぼ", "にいにいぜみ", "ひぐらし", "くまぜみ", "あぶらぜみ", "みんみんぜみ", "きりぎりす",
    "つくつくぼうし", "すずむし", "えんまこおろぎ", "まつむし", "もず"};
const std::set<std::string> kLeafing = {"いちょう", "かえで", "けやき", "からまつ", "さくら", "ぶどう", "しだれやなぎ", "くわ", "しば"};
const std::set<std::string> kFullBloom = {"うめ", "さくら", "やまざくら", "もも", "すもも", "なし", "りんご", "あんず"};
// The species of high summer: whatever their place, their dates lie between mid-May and mid-October (in the
// subtropical islands south of 30 degrees, whose summer comes sooner, from April).
const std::set<std::string> kSummer = {
    "あじさい", "くちなし", "ねむのき", "きょうちくとう", "むくげ", "ききょう", "やまゆり", "のうぜんかずら", "ひまわり",
    "はす", "あさがお", "さるすべり", "おみなえし", "やまはぎ", "にいにいぜみ", "ひぐらし", "くまぜみ", "あぶらぜみ",
    "みんみんぜみ", "つくつくぼうし", "きりぎりす", "すずむし", "えんまこおろぎ", "まつむし", "ほたる"};
constexpr const char* kSuffixes[] = {"開花", "満開", "発芽", "紅葉", "黄葉", "落葉", "初鳴", "初見", "終見"};

struct Named {
    std::string species, event;
};
Named split_name(std::string name) {
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (const char* s : kSuffixes) {
        const std::string suffix(s);
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return {name.substr(0, name.size() - suffix.size()), suffix};
    }
    return {name, ""};
}

bool autumn(const std::string& event) {
    return event == "紅葉" || event == "黄葉" || event == "落葉" || event == "終見";
}

void phenology_rules(CheckReport& r) {
    const fs::path table = r.root / "normal_phenology" / "nml_phenology.csv";
    if (!fs::exists(table))
        return;
    ++r.files;
    phenology::PhenologyTable t;
    if (phenology::read_phenology_table(table.string(), t) != phenology::TableRead::ok) {
        r.breach(table, "not readable as the phenological table");
        return;
    }
    auto date_text = [](long v) { return std::to_string(v / 100) + "/" + std::to_string(v % 100); };
    // Each phenomenon's days from January 1, unwrapped about the middle of its stations' dates so that a
    // leaf fall of January follows December's.
    std::vector<std::vector<int>> days(phenology::kPhenomena + 1, std::vector<int>(phenology::kStations + 1, -1));
    std::vector<Named> names(phenology::kPhenomena + 1);
    for (int p = 1; p <= phenology::kPhenomena; ++p) {
        names[static_cast<std::size_t>(p)] = split_name(t.syumoku_name[static_cast<std::size_t>(p)]);
        const Named& n = names[static_cast<std::size_t>(p)];
        const std::string name = n.species + n.event;
        if (n.event.empty() ||
            (kAnimals.count(n.species) != 0) != (n.event == "初鳴" || n.event == "初見" || n.event == "終見") ||
            ((n.event == "発芽" || autumn(n.event)) && !kAnimals.count(n.species) && !kLeafing.count(n.species)) ||
            (n.event == "満開" && !kFullBloom.count(n.species))) {
            r.breach(table, "phenomenon " + std::to_string(p) + " \"" + name + "\": not a phenomenon of " + n.species);
            continue;
        }
        std::vector<int> found;
        for (int s = 1; s <= phenology::kStations; ++s) {
            const long v = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0];
            if (v == 0)
                continue;
            if (v / 100 < 1 || v / 100 > 12 || v % 100 < 1 || v % 100 > 31) {
                r.breach(table, name + " at " + std::to_string(t.kansho_no[static_cast<std::size_t>(s)]) + ": no date " + std::to_string(v));
                continue;
            }
            days[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)] = day_of_year(2001, static_cast<int>(v / 100), static_cast<int>(v % 100));
            found.push_back(days[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)]);
        }
        if (found.empty())
            continue;
        std::sort(found.begin(), found.end());
        const int middle = found[found.size() / 2];
        for (int& d : days[static_cast<std::size_t>(p)])
            if (d >= 0 && d < middle - 182)
                d += 365;
            else if (d > middle + 182)
                d -= 365;
        for (int s = 1; s <= phenology::kStations; ++s) {
            const int d = days[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)];
            if (d < 0)
                continue;
            const long v = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0];
            const long number = t.kansho_no[static_cast<std::size_t>(s)];
            const climate::Station* st = climate::station(static_cast<int>(number));
            const int dd = (d + 365) % 365;
            const bool subtropical = st && st->latitude < 30;
            if (kSummer.count(n.species) &&
                (dd < (subtropical ? day_of_year(2001, 4, 1) : day_of_year(2001, 5, 15)) || dd > day_of_year(2001, 10, 15)))
                r.breach(table, name + " at " + std::to_string(number) + ": " + date_text(v) + ", outside the summer it lives in");
            if ((n.event == "紅葉" || n.event == "黄葉" || n.event == "落葉") && dd > day_of_year(2001, 2, 28) && dd < day_of_year(2001, 9, 1))
                r.breach(table, name + " at " + std::to_string(number) + ": " + date_text(v) + ", outside the autumn");
            if ((n.event == "発芽" || n.event == "満開") && dd > day_of_year(2001, 6, 30))
                r.breach(table, name + " at " + std::to_string(number) + ": " + date_text(v) + ", outside the spring");
            if (st && st->height > 2000)
                r.breach(table, name + " at " + std::to_string(number) + " on a summit " + std::to_string(std::lround(st->height)) +
                                    " m high: " + date_text(v));
        }
        // By latitude: a spring comes later in the north, an autumn earlier, station by lowland station.
        const bool spring = !autumn(n.event) && middle < day_of_year(2001, 7, 1);
        if (spring || autumn(n.event)) {
            int told = 0;
            for (int a = 1; a <= phenology::kStations && !told; ++a)
                for (int b = 1; b <= phenology::kStations && !told; ++b) {
                    const int da = days[static_cast<std::size_t>(p)][static_cast<std::size_t>(a)],
                              db = days[static_cast<std::size_t>(p)][static_cast<std::size_t>(b)];
                    const climate::Station* sa = climate::station(static_cast<int>(t.kansho_no[static_cast<std::size_t>(a)]));
                    const climate::Station* sb = climate::station(static_cast<int>(t.kansho_no[static_cast<std::size_t>(b)]));
                    if (da < 0 || db < 0 || !sa || !sb || sa->height > 300 || sb->height > 300 || sb->latitude < sa->latitude + 6)
                        continue;
                    // b lies six degrees or more north of a.
                    if (spring ? db < da : db > da) {
                        r.breach(table, name + " at " + std::to_string(sb->number) + " (" + std::to_string(std::lround(sb->latitude)) +
                                            "N) on " + date_text(t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(b)][0]) +
                                            (spring ? ", before " : ", after ") + std::to_string(sa->number) + " (" +
                                            std::to_string(std::lround(sa->latitude)) + "N) on " +
                                            date_text(t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(a)][0]));
                        ++told;
                    }
                }
        }
    }
    // A species' phenomena in the order of its life at every station.
    static const std::vector<std::pair<std::string, std::string>> kOrder = {
        {"開花", "満開"}, {"発芽", "紅葉"}, {"発芽", "黄葉"}, {"紅葉", "落葉"}, {"黄葉", "落葉"}, {"発芽", "落葉"}, {"初見", "終見"}};
    for (int p = 1; p <= phenology::kPhenomena; ++p)
        for (int q = 1; q <= phenology::kPhenomena; ++q) {
            const Named &a = names[static_cast<std::size_t>(p)], &b = names[static_cast<std::size_t>(q)];
            if (a.species != b.species ||
                std::find(kOrder.begin(), kOrder.end(), std::pair{a.event, b.event}) == kOrder.end())
                continue;
            for (int s = 1; s <= phenology::kStations; ++s) {
                const long va = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0],
                           vb = t.heinen_table[static_cast<std::size_t>(q)][static_cast<std::size_t>(s)][0];
                if (va == 0 || vb == 0)
                    continue;
                int da = day_of_year(2001, static_cast<int>(va / 100), static_cast<int>(va % 100)),
                    db = day_of_year(2001, static_cast<int>(vb / 100), static_cast<int>(vb % 100));
                if (db < da - 120)
                    db += 365; // into the next year
                if (db < da)
                    r.breach(table, a.species + b.event + " at " + std::to_string(t.kansho_no[static_cast<std::size_t>(s)]) +
                                        " on " + date_text(vb) + ", before its " + a.event + " on " + date_text(va));
            }
        }
    // Each plant within its range: the plants of the temperate zone not on the subtropical islands (south of
    // 30 degrees), the evergreens of the warm coasts not in Hokkaido (north of 41.5).
    static const std::set<std::string> kTemperate = {"かたくり", "あんず", "ぼたん", "らいらっく", "しゃくやく", "ひがんばな"};
    static const std::set<std::string> kWarmCoast = {"つばき", "さざんか"};
    for (int p = 1; p <= phenology::kPhenomena; ++p) {
        const Named& n = names[static_cast<std::size_t>(p)];
        const bool temperate = kTemperate.count(n.species) != 0, warm = kWarmCoast.count(n.species) != 0;
        if (!temperate && !warm)
            continue;
        for (int s = 1; s <= phenology::kStations; ++s) {
            const long v = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0];
            const climate::Station* st = climate::station(static_cast<int>(t.kansho_no[static_cast<std::size_t>(s)]));
            if (v == 0 || !st)
                continue;
            if (temperate && st->latitude < 30)
                r.breach(table, n.species + n.event + " at " + std::to_string(st->number) + " (" +
                                    std::to_string(std::lround(st->latitude)) + "N) on " + date_text(v) +
                                    ": a plant of the temperate zone on a subtropical island");
            if (warm && st->latitude > 41.5)
                r.breach(table, n.species + n.event + " at " + std::to_string(st->number) + " (" +
                                    std::to_string(std::lround(st->latitude)) + "N) on " + date_text(v) +
                                    ": an evergreen of the warm coasts in Hokkaido");
        }
    }
    // The red spider lily at the autumn equinox wherever it grows: between September 5 and October 5.
    if (const int p = [&] {
            for (int q = 1; q <= phenology::kPhenomena; ++q)
                if (names[static_cast<std::size_t>(q)].species == "ひがんばな" && names[static_cast<std::size_t>(q)].event == "開花")
                    return q;
            return 0;
        }())
        for (int s = 1; s <= phenology::kStations; ++s) {
            const long v = t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0];
            if (v / 100 < 1 || v / 100 > 12)
                continue;
            const int d = day_of_year(2001, static_cast<int>(v / 100), static_cast<int>(v % 100));
            if (d < day_of_year(2001, 9, 5) || d > day_of_year(2001, 10, 5))
                r.breach(table, "ひがんばな開花 at " + std::to_string(t.kansho_no[static_cast<std::size_t>(s)]) + " on " +
                                    date_text(v) + ", far from the equinox it flowers at");
        }
    // The plum flowers before the cherry and the peach, and is full before them, at every station.
    auto find = [&](const std::string& species, const std::string& event) {
        for (int p = 1; p <= phenology::kPhenomena; ++p)
            if (names[static_cast<std::size_t>(p)].species == species && names[static_cast<std::size_t>(p)].event == event)
                return p;
        return 0;
    };
    for (const char* event : {"開花", "満開"})
        for (const char* later : {"さくら", "もも"}) {
            const int a = find("うめ", event), b = find(later, event);
            if (!a || !b)
                continue;
            for (int s = 1; s <= phenology::kStations; ++s) {
                const long va = t.heinen_table[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)][0],
                           vb = t.heinen_table[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)][0];
                if (va / 100 < 1 || va / 100 > 12 || vb / 100 < 1 || vb / 100 > 12)
                    continue;
                if (day_of_year(2001, static_cast<int>(va / 100), static_cast<int>(va % 100)) >=
                    day_of_year(2001, static_cast<int>(vb / 100), static_cast<int>(vb % 100)))
                    r.breach(table, std::string("うめ") + event + " at " + std::to_string(t.kansho_no[static_cast<std::size_t>(s)]) +
                                        " on " + date_text(va) + ", not before its " + later + event + " on " + date_text(vb));
            }
        }
    // The class division: its station count those that keep a normal of the species itself, its boundaries
    // in order about the normal.
    const fs::path classes = r.root / "normal_phenology" / "rnk_phenology.txt";
    phenology::ClassTable c;
    if (phenology::read_class_file(classes.string(), c) != phenology::ClassRead::ok) {
        r.breach(classes, "not readable as the class division");
        return;
    }
    ++r.files;
    for (int p = 1; p <= phenology::kPhenomena; ++p) {
        int own = 0;
        for (int s = 1; s <= phenology::kStations; ++s)
            own += t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][0] != 0 &&
                   t.heinen_table[static_cast<std::size_t>(p)][static_cast<std::size_t>(s)][1] / 1000 == 8;
        const auto& v = c.kaikyu_value[static_cast<std::size_t>(p)];
        const std::string name = names[static_cast<std::size_t>(p)].species + names[static_cast<std::size_t>(p)].event;
        if (v[0] != own)
            r.breach(classes, name + ": " + std::to_string(v[0]) + " stations, but " + std::to_string(own) +
                                  " keep a normal of the species itself in " + table.filename().string());
        if (!(v[2] < v[3] && v[3] < 0 && 0 < v[4] && v[4] < v[5]))
            r.breach(classes, name + ": boundaries " + std::to_string(v[2]) + " " + std::to_string(v[3]) + " " +
                                  std::to_string(v[4]) + " " + std::to_string(v[5]) + " not in order about the normal");
    }
}

// --- The rainy season ----------------------------------------------------------------------------------

void rainy_season(CheckReport& r) {
    const fs::path path = r.root / "normal_baiu" / "nml_baiu_period.csv";
    if (!fs::exists(path))
        return;
    ++r.files;
    baiu::BaiuTable t;
    if (baiu::read_baiu_file(path.string(), t) != baiu::BaiuRead::ok) {
        r.breach(path, "not readable as the rainy-season normals");
        return;
    }
    auto days = [](int v) { return day_of_year(2001, v / 100, v % 100); };
    for (int region = baiu::kFirstRegion; region <= baiu::kLastRegion; ++region) {
        const int onset = t.at(region, 1, 1), end = t.at(region, 6, 1);
        if (onset == baiu::kMissing && end == baiu::kMissing)
            continue; // a region without a row
        for (int block : {0, 1}) {
            const int normal = t.at(region, 1 + 5 * block, 1);
            const std::string where = "region " + std::to_string(region) + (block ? " end" : " onset");
            std::array<int, 4> b{};
            for (int k = 0; k < 4; ++k)
                b[static_cast<std::size_t>(k)] = t.at(region, 2 + k + 5 * block, 1);
            for (int k = 0; k < 4; ++k) {
                const int v = b[static_cast<std::size_t>(k)];
                if (normal == 8888 && v != 8888)
                    r.breach(path, where + ": boundary " + std::to_string(k + 1) + " " + baiu::date_text(v) +
                                       " about a normal that could not be set");
                else if (normal != 8888 && (v == baiu::kMissing || v == 8888))
                    r.breach(path, where + ": boundary " + std::to_string(k + 1) + " missing beside the normal " +
                                       baiu::date_text(normal));
            }
            if (normal == 8888 || normal == baiu::kMissing ||
                std::any_of(b.begin(), b.end(), [](int v) { return v == 8888 || v == baiu::kMissing; }))
                continue;
            if (!(days(b[0]) < days(b[1]) && days(b[1]) <= days(normal) && days(normal) <= days(b[2]) && days(b[2]) < days(b[3])))
                r.breach(path, where + ": boundaries " + baiu::date_text(b[0]) + " " + baiu::date_text(b[1]) + " " +
                                   baiu::date_text(b[2]) + " " + baiu::date_text(b[3]) + " not in order about the normal " +
                                   baiu::date_text(normal));
        }
        // The normals of 1971-2000 set an onset and an end for every region (some years' end could not be
        // told, which the normal's count of years says, not a missing normal).
        if ((onset == 8888) != (end == 8888))
            r.breach(path, "region " + std::to_string(region) + ": " + (onset == 8888 ? "an end" : "an onset") +
                               " normal without " + (onset == 8888 ? "an onset" : "an end") + " normal");
        if (onset < 1300 && end < 1300 && onset != 8888 && end != 8888 && days(end) <= days(onset))
            r.breach(path, "region " + std::to_string(region) + ": the end " + baiu::date_text(end) + " before the onset " +
                               baiu::date_text(onset));
    }
}

// --- The snow normals' months --------------------------------------------------------------------------

void snow_months(CheckReport& r) {
    // A month that does not apply held no snow: the month before it ends with the snow gone, the month after
    // begins with none on the ground yet.
    r.each_file("normal_voluntsnow/daily", "nml_vltsnw_d_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string number = m[1];
        const fs::path monthly = r.root / "normal_voluntsnow/monthly" / ("area" + number.substr(0, 2)) /
                                 ("nml_vltsnw_m_" + number + ".csv");
        const StationNormals n = read_station_normals(monthly, path);
        if (!n.daily.count(6200) || !n.monthly.count(6200) || n.monthly.at(6200).size() < 12)
            return;
        const auto& applies = n.monthly.at(6200);
        for (const auto& [mo, cells] : n.daily.at(6200)) {
            const int next = mo % 12 + 1, before = (mo + 10) % 12 + 1;
            const int days = mo == 2 ? 28 : kNormalDays[mo];
            if (cells.size() < static_cast<std::size_t>(days))
                continue;
            const auto& last = cells[static_cast<std::size_t>(days - 1)];
            const auto& first = cells[0];
            if (last.flag == nr::NormalsFlag::present && last.value >= 10 &&
                applies[static_cast<std::size_t>(next - 1)].flag == nr::NormalsFlag::not_applicable)
                r.breach(path, two(mo) + "/" + two(days) + " holds " + std::to_string(last.value) +
                                   " cm of snow, but month " + std::to_string(next) + " does not apply");
            if (first.flag == nr::NormalsFlag::present && first.value >= 10 &&
                applies[static_cast<std::size_t>(before - 1)].flag == nr::NormalsFlag::not_applicable)
                r.breach(path, two(mo) + "/01 holds " + std::to_string(first.value) + " cm of snow, but month " +
                                   std::to_string(before) + " does not apply");
        }
    });
}

// --- The registers' hours ------------------------------------------------------------------------------

void register_hours(CheckReport& r) {
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch&) {
        auto f = sd::RegisterFile::from_bytes(read_bytes(path));
        int before_midnight = 9999, quasi_hours = 0;
        for (int d = 1; d <= f.days_available(); ++d) {
            const sd::DayRecord rec = f.day(d);
            const std::string day = "day " + std::to_string(rec.day_of_month());
            bool missing = false;
            for (int h = 1; h <= 24; ++h)
                for (int item : {1, 2, 5}) {
                    const auto v = sd::decode_item(rec.hourly(h, item));
                    missing |= v.r == 1;
                    if (v.r == 5 && ++quasi_hours <= 3)
                        r.breach(path, day + " hour " + std::to_string(h) + " item " + std::to_string(item) +
                                           ": quasi-complete, but an hour's value is observed whole or missing");
                }
            for (int item : {9, 10, 13, 18, 19, 22}) {
                const int mark = sd::decode_item(rec.daily(item)).r;
                if ((mark == 5 || mark == 4) && !missing)
                    r.breach(path, day + " item " + std::to_string(item) + ": marked " + (mark == 5 ? "quasi-complete" : "insufficient") +
                                       " with every hour there");
                else if (mark == 8 && missing)
                    r.breach(path, day + " item " + std::to_string(item) + ": a plain mean of a day with an hour missing");
            }
            // Midnight: the air of 24時 is the next day's at 01時, give or take the hour's change.
            const auto first = sd::decode_item(rec.hourly(1, 5));
            if (before_midnight != 9999 && first.r == 8 && std::abs(first.q - before_midnight) > 35)
                r.breach(path, day + " 01時: " + tenths(first.q) + " after " + tenths(before_midnight) + " at 24時 of the day before");
            const auto last = sd::decode_item(rec.hourly(24, 5));
            before_midnight = last.r == 8 ? last.q : 9999;
            // The day's summary (06-18) is that of its hours' weather: a fine day's hours mostly fine, a
            // cloudy day's mostly cloudy, and rain in it when it rained for half of them.
            int fine = 0, cloudy = 0, wet = 0, hours = 0;
            for (int h = 7; h <= 18; ++h) {
                const auto w = sd::decode_item(rec.hourly(h, 18));
                if (w.r != 8)
                    continue;
                ++hours;
                fine += w.q == 1 || w.q == 2;
                cloudy += w.q == 3 || w.q == 4;
                wet += w.q >= 9;
            }
            const auto head = sd::decode_summary(rec.summary(1));
            if (hours == 12 && head.word != 0) {
                const std::string said = sd::summary_word(head.word);
                if ((head.word == 1 || head.word == 2) && cloudy + wet > 8)
                    r.breach(path, day + ": the day's summary begins " + said + ", but " + std::to_string(cloudy + wet) +
                                       " of its 12 hours are cloudy or wet");
                if (head.word == 4 && fine > 8)
                    r.breach(path, day + ": the day's summary begins " + said + ", but " + std::to_string(fine) +
                                       " of its 12 hours are fine");
                bool rain_said = head.word >= 6 && head.word <= 14;
                for (int k = 2; k <= 4; ++k) {
                    const int w = sd::decode_summary(rec.summary(k)).word;
                    rain_said |= w >= 6 && w <= 14;
                }
                if (wet >= 6 && !rain_said)
                    r.breach(path, day + ": " + std::to_string(wet) + " wet hours of 12, but no rain or snow in the day's summary");
                if (wet == 0 && rain_said)
                    r.breach(path, day + ": rain or snow in the day's summary, but none in its hours");
            }
        }
    });
    // The older daily text files: an observation is whole or missing; the means of a day with one missing
    // are quasi-complete, those of a whole day plain.
    r.each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch&) {
        auto f = shared::shd::TextFile::from_bytes(read_bytes(path));
        int told = 0;
        for (std::size_t i = 0; i < f.record_count() && told < 3; ++i) {
            const shared::shd::DayLine l = f.line(i);
            for (int blk = 1; blk <= shared::shd::kObsBlocks; ++blk)
                for (int item : {shared::shd::obs::station_pressure, shared::shd::obs::sea_pressure, shared::shd::obs::temperature})
                    if (shared::shd::split(l.block(blk).item(item)).code == 5 && told++ < 3)
                        r.breach(path, two(l.month()) + "/" + two(l.day()) + " observation " + std::to_string(blk) +
                                           ": quasi-complete, but an observation is whole or missing");
        }
    });
}

CHECK_RULE("seasons: sunshine within the hours of the sun", sunshine_hourly);
CHECK_RULE("seasons: 10-minute sunshine within daylight", sunshine_ten_minutes);
CHECK_RULE("seasons: daily normals smooth, their months the monthly normals", network_normals);
CHECK_RULE("seasons: a year's months and extremes by place", year_by_place);
CHECK_RULE("seasons: phenology by species, order, season and latitude", phenology_rules);
CHECK_RULE("seasons: the rainy season's classes about their normals", rainy_season);
CHECK_RULE("seasons: snow normals' months by their snow", snow_months);
CHECK_RULE("seasons: the registers' hours, marks and summaries", register_hours);

} // namespace

} // namespace demodisc
