// One series of a network station, every file made from it: the daily file's highest and lowest are those of
// fineview's 10-minute readings of the day, its most frequent direction that of the station hourly file's
// hours, and netannual's month of the station (its rain, wet days, highest and lowest) that of netdaily's
// days; netannual's year of rain is the sum of its months. And a surface station's register month: its days'
// snowfall adds up to the statistics file's month. A network station at an observatory has the observatory's
// normals.
#include "apps/fineview/day_file.h"
#include "apps/netannual/records.h"
#include "shared/formats/sd_register_file.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace net = shared::network;

// The lines of a network text file after its heading of `skip` lines.
std::vector<std::string> body(const fs::path& p, int skip) {
    std::istringstream in(read_bytes(p));
    std::vector<std::string> out;
    std::string line;
    for (int k = 0; std::getline(in, line); ++k) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (k >= skip && line.size() >= 5)
            out.push_back(line);
    }
    return out;
}

std::string shown(double v) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << v + 0.0;
    return s.str();
}

void one_series(CheckReport& r) {
    r.each_file("vovezo/daily", "rd(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const std::string station = m[1], year = m[2], month = m[3];
        const std::string at = station + " " + year + "/" + month + ": ";
        std::vector<net::NetworkDayRecord> days;
        for (const std::string& l : body(path, 5))
            days.push_back(net::day_record_make(l));
        const bool temperature = !days.empty() && days[0].temperature_max != net::kMissingReal;
        const bool rain = !days.empty() && days[0].precipitation_total != net::kMissing;
        const bool wind = !days.empty() && days[0].wind_direction_mode != net::kMissingDirection;
        // The most frequent direction of each day from the station hourly file's hours.
        const fs::path hourly = r.root / "vovezo" / (year + month) / ("area" + station.substr(0, 2)) /
                                ("h" + station + "_" + year + month + ".csv");
        if (wind && fs::exists(hourly)) {
            std::vector<std::array<int, 17>> count(days.size() + 1);
            for (const std::string& l : body(hourly, 4)) {
                const net::StationHourRecord h = net::station_hour_record_make(l);
                if (h.day >= 1 && static_cast<std::size_t>(h.day) <= days.size() && h.wind_direction >= 0 &&
                    h.wind_direction <= 16)
                    ++count[static_cast<std::size_t>(h.day)][static_cast<std::size_t>(h.wind_direction)];
            }
            for (const auto& d : days) {
                const int mode = network::most_frequent(count[static_cast<std::size_t>(d.day)]);
                if (d.day >= 1 && static_cast<std::size_t>(d.day) <= days.size() && d.wind_direction_mode != mode)
                    r.breach(path, at + "day " + std::to_string(d.day) + ": the most frequent direction " +
                                       std::to_string(d.wind_direction_mode) + ", where its hours make it " +
                                       std::to_string(mode));
            }
        }
        // The day's extremes against fineview's 10-minute readings.
        const fs::path ten = r.root / "rkn10" / ("rknt" + year + "." + month);
        if (temperature && fs::exists(ten)) {
            fineview::MonthData md;
            fineview::file_read(ten.string(), std::stol(station), static_cast<int>(days.size()), md);
            if (md.matigai == 0 && md.block_kind[1] != 1 && md.block_kind[1] != 9)
                for (const auto& d : days) {
                    double hi = -99, lo = 99;
                    for (int h = 0; h < 24; ++h)
                        for (int s = 1; s <= 6; ++s) {
                            // Tenths of a degree below the sunshine's minutes in the thousands.
                            const double t = md.raw_value(d.day, h, s, 2) % 1000 / 10.0;
                            hi = std::max(hi, t), lo = std::min(lo, t);
                        }
                    if (std::abs(hi - d.temperature_max) > 0.05 || std::abs(lo - d.temperature_min) > 0.05)
                        r.breach(path, at + "day " + std::to_string(d.day) + ": highest " + shown(d.temperature_max) +
                                           " and lowest " + shown(d.temperature_min) +
                                           ", where the 10-minute readings reach " + shown(hi) + " and " + shown(lo) + " in " + ten.filename().string());
                }
        }
        // netannual's month of the same station.
        const fs::path annual = r.root / "vovezo" / "monthly_annually" / year / ("area" + station.substr(0, 2)) /
                                ("rka" + station + "_" + year + ".csv");
        if (!fs::exists(annual) || days.empty())
            return;
        std::vector<std::string> lines;
        for (const std::string& l : body(annual, 0))
            lines.push_back(l);
        const netannual::MonthlyAnnualTable t = netannual::tukinen_csv_read(lines);
        const auto mo = static_cast<std::size_t>(std::stoi(month));
        auto compare = [&](int item, double days_value, const char* what) {
            if (t.remark[static_cast<std::size_t>(item)][mo] == 0)
                return; // the month is missing there
            const double v = t.value[static_cast<std::size_t>(item)][mo];
            if (std::abs(v - days_value) > 0.05)
                r.breach(annual, at + what + " " + shown(v) + " in netannual, " + shown(days_value) + " from netdaily's days");
        };
        if (rain) {
            double total = 0, wet = 0;
            for (const auto& d : days)
                total += d.precipitation_total, wet += d.precipitation_total >= 1;
            compare(1, total, "precipitation");
            compare(26, wet, "days of 1 mm or more");
            double months = 0;
            bool all = true;
            for (std::size_t k = 1; k <= 12; ++k)
                if (t.remark[1][k] != 0)
                    months += t.value[1][k];
                else
                    all = false;
            if (all && std::abs(months - t.value[1][13]) > 0.05)
                r.breach(annual, at + "the year's precipitation " + shown(t.value[1][13]) + ", its months' " + shown(months));
        }
        if (temperature) {
            double hi = -99, lo = 99;
            for (const auto& d : days)
                hi = std::max(hi, d.temperature_max), lo = std::min(lo, d.temperature_min);
            compare(15, hi, "highest");
            compare(17, lo, "lowest");
        }
    });
}

// The registers' days against the statistics file of their year: the month's snowfall is its days'.
void register_snowfall(CheckReport& r) {
    namespace sd = shared::sd;
    namespace s10 = shared::s10dm;
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const fs::path stats = r.root / "surface" / "10day_monthly" / m[1].str() / ("s10dm" + m[1].str() + "." + m[3].str());
        if (!fs::exists(stats))
            return;
        const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(stats))).data;
        const long month_fall = data.at(s10::Element::snowfall_total, std::stoi(m[2]), 4).raw;
        auto f = sd::RegisterFile::from_bytes(read_bytes(path));
        long days = 0;
        for (int d = 1; d <= f.days_available(); ++d) {
            const auto v = sd::decode_item(f.day(d).daily(39));
            days += v.r == 8 ? v.q : 0;
        }
        if (days != month_fall)
            r.breach(path, "the days' snowfall adds up to " + std::to_string(days) + " cm where " +
                               stats.filename().string() + " holds " + std::to_string(month_fall) + " cm for the month");
    });
}

// A network station at an observatory reads the observatory's series: its normals (netnorms) and the
// observatory's (normview) are the means of the same days, the network's over its shorter period
// (1979-2000 against 1971-2000) and normview's months those of a smooth curve through them, so that they
// differ only as eight years more or less and the curve move a mean: the months' and the year's mean
// temperature (both the curve the days are drawn about), precipitation and sunshine.
void one_place_one_normal(CheckReport& r) {
    namespace nm = shared::normals;
    struct Reach {
        int code;
        const char* name;
        double month, year; // the most they may differ: tenths of a degree, or a share of the observatory's
        bool share;
    };
    static constexpr Reach kReach[] = {
        {500, "mean temperature", 3, 2, false}, {4000, "precipitation", 0.4, 0.1, true}, {3500, "sunshine", 0.2, 0.06, true}};
    auto cells_of = [](const fs::path& path, int cells) {
        std::map<int, std::vector<nm::NormalsCell>> out;
        if (const auto lines = nm::read_normals_lines(path.string()))
            for (const std::string& l : lines->lines)
                if (!l.empty()) {
                    const nm::NormalsRecord rec = nm::parse_normals_line(l, cells);
                    out[rec.element] = rec.cells;
                }
        return out;
    };
    r.each_file("normal_vovezo/monthly", "nml_rkn_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const long number = std::stol(m[1]);
        if (!network::place(number))
            return;
        const climate::Station& s = network::climate_station(number);
        if (s.number == number) // its own series, no observatory's
            return;
        const fs::path surface =
            r.root / "normal_surface" / "monthly" / ("nml_sfc_m_" + std::to_string(s.number) + ".csv");
        if (!fs::exists(surface))
            return;
        ++r.files;
        const auto network = cells_of(path, 13), observatory = cells_of(surface, 13);
        for (const Reach& k : kReach) {
            const auto a = network.find(k.code), b = observatory.find(k.code);
            if (a == network.end() || b == observatory.end())
                continue;
            for (std::size_t c = 0; c < 13 && c < a->second.size() && c < b->second.size(); ++c) {
                const nm::NormalsCell &x = a->second[c], &y = b->second[c];
                const double most = c == 12 ? k.year : k.month;
                const std::string when = c == 12 ? std::string("the year") : "month " + std::to_string(c + 1);
                if ((x.flag == nm::NormalsFlag::present) != (y.flag == nm::NormalsFlag::present)) {
                    r.breach(path, std::to_string(number) + " at " + s.name + ", " + k.name + " of " + when +
                                       ": a normal in one file and none in " +
                                       (x.flag == nm::NormalsFlag::present ? surface.filename().string()
                                                                           : path.filename().string()));
                    continue;
                }
                if (x.flag != nm::NormalsFlag::present)
                    continue;
                const double apart = std::abs(static_cast<double>(x.value - y.value));
                if (k.share ? apart > most * std::abs(static_cast<double>(y.value)) : apart > most)
                    r.breach(path, std::to_string(number) + " at " + s.name + ", " + k.name + " of " + when + ": " +
                                       shown(x.value / 10.0) + " where " + surface.filename().string() + " has " +
                                       shown(y.value / 10.0));
            }
        }
    });
}

} // namespace

CHECK_RULE("normals: one place's normals in netnorms and normview", one_place_one_normal);
CHECK_RULE("surface: a register's days' snowfall is its month's", register_snowfall);
CHECK_RULE("network: one series in netdaily, fineview and netannual", one_series);

} // namespace demodisc
