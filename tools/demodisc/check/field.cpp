// One weather over the country: neighbours share their days. The network's daily files of stations within
// 30 km of each other: their days' mean temperatures go together through each month (and their departures
// from the month's own course too), and a day of heavy rain at one is a wet day at the other on the same or
// the next day (or the day before). The statistics files of surface stations within 50 km: their months'
// mean sea-level pressures differ by less than a low's gradient over that distance would.
#include "shared/network/records.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
namespace net = shared::network;

// Both distances are inclusive: a pair exactly 30 km (or 50 km for pressure) apart is still
// compared.
constexpr double kNear = 30, kPressureNear = 50;      // km
// Departures have lost the trend that two neighbours share, so their correlation is held to a
// lower bound than the plain one.
constexpr double kLeastCorrelation = 0.9, kLeastAnomalyCorrelation = 0.8;
constexpr double kMostPressureDifference = 2.0;      // hPa
constexpr int kStormRain = 20;                       // mm

// Flat-earth distance from kilometres per degree, with a degree of longitude shrunk by the cosine
// of the first point's latitude. At 35 degrees north, 0.1 degree of longitude gives 111.3 * 0.1 *
// 0.819, about 9.1 km. It suits only short distances such as the limits above.
double km(double lat1, double lon1, double lat2, double lon2) {
    const double dy = (lat1 - lat2) * 111.1, dx = (lon1 - lon2) * 111.3 * std::cos(lat1 * 3.14159265358979 / 180);
    return std::hypot(dx, dy);
}

// Pearson's coefficient, from -1 to 1. The loops run over the length of a and index b alike, so b
// must be at least as long; the caller checks that the sizes are equal first.
double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        ma += a[i] / n, mb += b[i] / n;
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        ab += (a[i] - ma) * (b[i] - mb), aa += (a[i] - ma) * (a[i] - ma), bb += (b[i] - mb) * (b[i] - mb);
    // A series that never varies has no spread to divide by; it counts as full agreement, so it
    // raises no breach.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1;
}

// The days' departures from the straight line through the month: its own warming or cooling taken out.
std::vector<double> departures(const std::vector<double>& v) {
    // Day positions are measured from the middle of the month (14.5 for 30 days). They then sum to
    // zero, which lets the mean and the slope be worked out separately.
    const double n = static_cast<double>(v.size()), mid = (n - 1) / 2;
    double mean = 0, slope = 0, xx = 0;
    for (double x : v)
        mean += x / n;
    for (std::size_t i = 0; i < v.size(); ++i)
        slope += (static_cast<double>(i) - mid) * (v[i] - mean), xx += std::pow(static_cast<double>(i) - mid, 2);
    std::vector<double> out;
    // Least squares: slope / xx is the change per day. For 1, 2, 6 the mean is 3, slope 5 and xx
    // 2, so the line rises 2.5 a day and the departures are 0.5, -1, 0.5.
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(v[i] - mean - slope / xx * (static_cast<double>(i) - mid));
    return out;
}

std::string fixed(double v, int places) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(places);
    s << v;
    return s.str();
}

// One daily file in memory. Each vector holds either a value for every day row read or nothing, so
// later code needs no test for single missing days.
struct StationMonth {
    long station;
    std::string month; // YYYYMM
    fs::path path;
    std::vector<double> temperature; // empty when the station has none
    std::vector<int> rain;           // empty when the station has none
};

// Works in two passes: every daily file of a known station is loaded first, then each pair of the
// same month within reach is compared for temperature and for rain.
void neighbours_share_their_days(CheckReport& r) {
    std::vector<StationMonth> all;
    r.each_file("vovezo/daily", "rd(\\d{5})_(\\d{6})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        StationMonth s{std::stol(m[1]), m[2], path, {}, {}};
        if (!network::place(s.station))
            return;
        std::istringstream in(read_bytes(path));
        std::string line;
        // Passes over the five lines before the day rows; the reading happens in the condition,
        // which also ends the loop early on a shorter file.
        for (int k = 0; k < 5 && std::getline(in, line); ++k) {
        }
        // One missing day clears the flag for its element and drops that whole month from the
        // comparison, while the other element may still be used.
        bool temperature = true, rain = true;
        std::vector<double> t;
        std::vector<int> p;
        while (std::getline(in, line)) {
            // Blank or stub lines are not parsed as days. Rows are then known by position alone,
            // index 0 being reported as day 1.
            if (line.size() < 10)
                continue;
            const net::NetworkDayRecord d = net::day_record_make(line);
            temperature = temperature && d.temperature_mean != net::kMissingReal;
            rain = rain && d.precipitation_total != net::kMissing;
            t.push_back(d.temperature_mean);
            p.push_back(d.precipitation_total);
        }
        if (temperature)
            s.temperature = t;
        if (rain)
            s.rain = p;
        all.push_back(s);
    });
    // Starting j after i takes each pair once; a breach is filed under the file loaded earlier.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const StationMonth &a = all[i], &b = all[j];
            // Neither pointer can be null here, since stations without a place were left out while
            // loading.
            const network::Place *pa = network::place(a.station), *pb = network::place(b.station);
            if (a.month != b.month)
                continue;
            const climate::Station &sa = network::climate_station(a.station), &sb = network::climate_station(b.station);
            const double d = km(sa.latitude, sa.longitude, sb.latitude, sb.longitude);
            if (d > kNear)
                continue;
            const std::string pair = std::to_string(a.station) + " " + pa->name + " and " + std::to_string(b.station) +
                                     " " + pb->name + " (" + fixed(d, 0) + " km apart) in " + a.month + ": ";
            // Equal sizes also rule out an empty b, so both months are complete and line up row by
            // row.
            if (!a.temperature.empty() && a.temperature.size() == b.temperature.size()) {
                const double c = correlation(a.temperature, b.temperature);
                // Two stations that both warm by 10 K through a month correlate well on that
                // alone; with the trend removed, the day-to-day changes have to agree as well.
                const double ca = correlation(departures(a.temperature), departures(b.temperature));
                if (c < kLeastCorrelation)
                    r.breach(a.path, pair + "their days' mean temperatures correlate at " + fixed(c, 2) +
                                         ", below " + fixed(kLeastCorrelation, 1));
                if (ca < kLeastAnomalyCorrelation)
                    r.breach(a.path, pair + "their days' departures from the month's course correlate at " +
                                         fixed(ca, 2) + ", below " + fixed(kLeastAnomalyCorrelation, 1));
            }
            // The rain test is one-sided, so it runs twice with the roles swapped: x has the heavy
            // day, y must answer it.
            if (!a.rain.empty() && a.rain.size() == b.rain.size())
                for (int k = 0; k < 2; ++k) {
                    const std::vector<int>& x = k == 0 ? a.rain : b.rain;
                    const std::vector<int>& y = k == 0 ? b.rain : a.rain;
                    for (std::size_t day = 0; day < x.size(); ++day) {
                        if (x[day] < kStormRain)
                            continue;
                        bool reached = false;
                        // For index 4 this looks at 3, 4 and 5, and 1 mm on one of them is enough.
                        // Index 0 starts at itself because the unsigned day - 1 would wrap round,
                        // and the last day stops at the end of y; neighbouring months are not
                        // consulted.
                        for (std::size_t e = day == 0 ? 0 : day - 1; e <= day + 1 && e < y.size(); ++e)
                            reached = reached || y[e] >= 1;
                        if (!reached)
                            r.breach(a.path, pair + "day " + std::to_string(day + 1) + " brings " +
                                                 std::to_string(x[day]) + " mm to " +
                                                 std::to_string(k == 0 ? a.station : b.station) +
                                                 " and none to its neighbour from the day before to the day after");
                    }
                }
        }
}

// Files are grouped by year before pairing, so a month is only compared with the same month of the
// same year.
void neighbours_share_their_pressure(CheckReport& r) {
    struct Months {
        const climate::Station* station;
        fs::path path;
        s10::S10dmData data;
    };
    std::map<int, std::vector<Months>> years;
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        // The name's second group is the station number and its first the year; files of stations
        // unknown to the climate are passed over, so the stored pointer is never null.
        if (const climate::Station* s = climate::station(std::stoi(m[2])))
            years[std::stoi(m[1])].push_back({s, path, s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data});
    });
    for (const auto& [year, stations] : years)
        for (std::size_t i = 0; i < stations.size(); ++i)
            for (std::size_t j = i + 1; j < stations.size(); ++j) {
                const Months &a = stations[i], &b = stations[j];
                const double d = km(a.station->latitude, a.station->longitude, b.station->latitude, b.station->longitude);
                // A summit's sea-level pressure is reduced through kilometres of air; it is no neighbour's.
                if (d > kPressureNear || a.station->height > 800 || b.station->height > 800)
                    continue;
                for (int month = 1; month <= 12; ++month) {
                    const long pa = a.data.at(s10::Element::pressure_sea, month, 4).raw,
                               pb = b.data.at(s10::Element::pressure_sea, month, 4).raw;
                    // Raw pressures are in tenths of hPa, hence the factor of 10. 1013.2 against
                    // 1011.2 is 10132 - 10112 = 20 and already a breach; a difference of 19
                    // passes.
                    if (std::labs(pa - pb) >= kMostPressureDifference * 10)
                        r.breach(a.path, std::to_string(a.station->number) + " " + a.station->name + " and " +
                                             std::to_string(b.station->number) + " " + b.station->name + " (" +
                                             fixed(d, 0) + " km apart), " + std::to_string(year) + "/" +
                                             std::to_string(month) + ": mean sea-level pressures " + tenths(pa) +
                                             " and " + tenths(pb) + " hPa, " + fixed(kMostPressureDifference, 0) +
                                             " hPa or more apart");
                }
            }
}

} // namespace

// The two rules read different folders and keep nothing between them, so either can be changed
// without touching the other's results.
CHECK_RULE("field: neighbours share their days", neighbours_share_their_days);
CHECK_RULE("field: neighbours share their pressure", neighbours_share_their_pressure);

} // namespace demodisc
