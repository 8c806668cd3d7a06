// The climate's extremes in their season and place: the network's records of an hour's and a day's rain on
// the Pacific side and the southern islands fall in the warm season (the baiu, summer showers, typhoons),
// every record wind is a storm's and none beyond what the coast sees, and a coastal station's coldest winter
// night stays within what the sea allows below its month's mean minimum.
#include "apps/vorudovu/rank_file.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/network_climate.h"

#include <cstdlib>
#include <string>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
using E = s10::Element;

// The months heavy rain comes in where the baiu, the summer's showers and the typhoons bring it.
constexpr int kWarmFirst = 6, kWarmLast = 10;
// A record wind, m/s: at least a gale's at every station with a wind item, at most the strongest typhoon's.
constexpr int kLeastRecordWind = 10, kMostRecordWind = 60;
// How far below its month's mean minimum a winter night may go where the sea is near, K.
constexpr double kCoastalColdReach = 9.5;

bool warm_side(const climate::Station& s) {
    return s.regime == rain::Regime::pacific || s.regime == rain::Regime::islands;
}

// vorudovu's whole-year records (the first rank of month 13): the largest hour and day of rain in the warm
// season on the Pacific side and the islands, and each record wind between a gale's and a typhoon's.
void network_records(CheckReport& r) {
    const fs::path path = r.root / "vovezo" / "rank" / "rrank.txt";
    if (!fs::exists(path))
        return;
    ++r.files;
    vorudovu::RankFile file(path.string());
    for (long n = 1; n <= file.records(); ++n) {
        const vorudovu::NetworzenitRecord rec = vorudovu::cut_record(file.record(n));
        if (rec.month != 13 || (rec.item != 1 && rec.item != 4 && rec.item != 5) || !network::place(rec.station))
            continue;
        const vorudovu::RankField f = vorudovu::cut_rank_field(rec.fields[0]);
        if (f.year.find_first_not_of(' ') == std::string::npos)
            continue;
        const climate::Station& s = network::climate_station(rec.station);
        const std::string at = "station " + std::to_string(rec.station) + " the year's record ";
        const std::string date = f.year + "/" + f.month + "/" + f.day;
        const int month = std::atoi(f.month.c_str());
        if (rec.item == 1 && (f.speed < kLeastRecordWind || f.speed > kMostRecordWind))
            r.breach(path, at + "wind " + std::to_string(f.speed) + " m/s (" + date + "), not between " +
                               std::to_string(kLeastRecordWind) + " and " + std::to_string(kMostRecordWind));
        if (rec.item != 1 && warm_side(s) && (month < kWarmFirst || month > kWarmLast))
            r.breach(path, at + (rec.item == 4 ? "1-hour" : "daily") + " precipitation " + std::to_string(f.value) +
                               " mm (" + date + ") outside the warm season");
    }
}

// The surface statistics: a coastal station's lowest of a winter month no further below its mean minimum
// than the sea allows (Hokkaido's cold air over the land aside).
void coastal_cold(CheckReport& r) {
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const climate::Station* s = climate::station(std::stoi(m[2]));
        if (!s || s->inland >= 0.5 || s->regime == rain::Regime::hokkaido)
            return;
        const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
        for (int month : {12, 1, 2}) {
            const long lowest = data.at(E::temp_lowest, month, 4).raw, mean = data.at(E::temp_min_mean, month, 4).raw;
            if (lowest < mean - kCoastalColdReach * 10)
                r.breach(path, "month " + std::to_string(month) + ": the lowest " + tenths(lowest) + " against a mean minimum of " +
                                   tenths(mean) + ", more than " + tenths(static_cast<long>(kCoastalColdReach * 10)) +
                                   " K below on the coast");
        }
    });
}

} // namespace

CHECK_RULE("extremes: the network's records of rain and wind in their season and place", network_records);
CHECK_RULE("extremes: a coastal winter's lowest against its mean minimum", coastal_cold);

} // namespace demodisc
