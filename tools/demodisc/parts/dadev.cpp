// The 10-day and monthly values viewer's demo data: twenty stations across Japan, with their readings, in
// every year the disc has statistics for: 1985 with the station master (surface\smaster.index); 2003, 2004
// and 2005 with the monthly station indexes of all twelve months (surface\genbo\YYYY\idsYYYYmm.csv), which
// hold every station of the map from 稚内 to 南鳥島 as the statistics table's print ranges count them; the
// statistics of every month and period (snow in the north in winter, rain by the station's seasons) of all
// of them, and the twenty's long-line daily files with their summary groups. The stations of the surface observation viewer's demo keep
// the files its own part writes (their 1985 daily files and their 2004 and 2005 statistics), and the annual
// tables' part writes the statistics of 2003. And dadev's settings file in the installed suite.
#include "apps/dadev/fixtures/dadev_writers.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"
#include "tools/demodisc/climate.h"
#include "tools/demodisc/dadev_climate.h"
#include "tools/demodisc/demodisc.h"
#include "tools/demodisc/network_climate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace shd = shared::shd;
namespace s10 = shared::s10dm;
namespace dl = shd::daily;
namespace climate = demodisc::climate;

using dadev_demo::kStations; // the viewer's twenty stations across Japan

// The stations whose 2004 and 2005 statistics and 1985 daily files the surface observation viewer's part
// writes.
bool obsview_station(int index) {
    return index == 412 || index == 662 || index == 936;
}

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}
int whole(double v) {
    return static_cast<int>(std::lround(v));
}
// The stored field of a value and its code (the sign on both).
std::int32_t field(int value, int code) {
    return shd::join(value, code);
}

// A long-line daily file of a year: the daily values and the weather summaries in groups.
std::string daily_year(const climate::Station& st, int year) {
    std::vector<shd::LineBuilder> lines;
    constexpr int shift = shd::kLongLineShift;
    for (const auto& d : climate::year_of(st, year).days) {
        shd::LineBuilder b(1550);
        b.header(st.index(), d.month, d.day, climate::days_in(year, d.month));
        const bool wet = d.precipitation > 0, snowy = d.snowing();
        b.daily(dl::mean_station_pressure, field(tenths(d.mean_station_pressure), 8), shift);
        b.daily(dl::mean_sea_pressure, field(tenths(d.mean_sea_pressure), 8), shift);
        b.daily(dl::mean_temperature, field(tenths(d.mean_temperature), 8), shift);
        b.daily(dl::max_temperature, field(tenths(d.max_temperature), 8), shift);
        b.daily(dl::min_temperature, field(tenths(d.min_temperature), 8), shift);
        b.daily(dl::mean_vapour_pressure, field(tenths(d.mean_vapour_pressure), 8), shift);
        b.daily(dl::mean_humidity, field(whole(d.mean_humidity), 8), shift);
        b.daily(dl::min_humidity, field(whole(d.min_humidity), 8), shift);
        b.daily(dl::mean_wind_speed, field(tenths(d.mean_wind), 8), shift);
        b.daily(dl::max_wind_speed, field(tenths(d.max_wind), 8), shift);
        b.daily(dl::max_wind_direction, field(d.max_wind_direction, 8), shift);
        b.daily(dl::max_gust_speed, field(tenths(d.max_gust), 8), shift);
        b.daily(dl::max_gust_direction, field(d.max_gust_direction, 8), shift);
        b.daily(dl::mean_cloud_amount, field(tenths(d.cloud), 8), shift);
        b.daily(dl::sunshine, field(tenths(d.sunshine), d.sunshine > 0 ? 8 : 6), shift);
        b.daily(dl::global_radiation, field(tenths(d.radiation), 8), shift);
        b.daily(dl::evaporation, field(tenths(d.evaporation), 8), shift);
        b.daily(dl::precipitation, field(tenths(d.precipitation), wet ? 8 : 6), shift);
        b.daily(dl::max_1h_precipitation, field(tenths(d.max_1h), wet ? 8 : 6), shift);
        b.daily(dl::max_10min_precipitation, field(tenths(d.max_10min), wet ? 8 : 6), shift);
        b.daily(dl::snowfall_total, field(whole(d.snowfall), snowy ? 8 : 6), shift);
        b.daily(dl::deepest_snow, field(whole(d.snow_depth), d.snow_depth > 0 ? 8 : 6), shift);
        // 晴 / 曇 後 雨 (or 雪), 雷を伴う, by day and by night.
        const int word = wet ? (snowy ? 11 : 7) : (d.cloud < 5 ? 2 : 4);
        b.summary_group(1, 0, wet ? 4 : word, shift);
        if (wet)
            b.summary_group(2, 4, word, shift);
        if (d.thunder)
            b.summary_group(3, 7, 21, shift);
        b.summary_group(5, 0, d.hours[22].cloud < 5 ? 2 : 4, shift);
        lines.push_back(b);
    }
    return shd::text_file(lines);
}

dadev::fixtures::MasterFields master(const climate::Station& c) {
    dadev::fixtures::MasterFields s;
    s.station = c.index();
    s.kana = c.kana;
    s.roman = c.roman;
    auto deg_min = [](double v, int& deg, int& min100) {
        deg = static_cast<int>(v);
        min100 = static_cast<int>(std::lround((v - deg) * 60 * 100));
    };
    deg_min(c.latitude, s.lat_deg, s.lat_min100);
    deg_min(c.longitude, s.lon_deg, s.lon_min100);
    s.first = 19610101;
    s.name = c.name;
    s.height = std::to_string(static_cast<int>(std::lround(c.height * 10)));
    return s;
}

dadev::fixtures::IndexFields index_record(const climate::Station& c) {
    dadev::fixtures::IndexFields s;
    s.number = c.number;
    s.name = c.name;
    s.kana = c.kana;
    s.roman = c.roman;
    auto text = [](double v) { return std::to_string(v).substr(0, std::to_string(v).find('.') + 2); };
    int lat = static_cast<int>(c.latitude), lon = static_cast<int>(c.longitude);
    s.lat_deg = std::to_string(lat);
    s.lat_min = text((c.latitude - lat) * 60);
    s.lon_deg = std::to_string(lon);
    s.lon_min = text((c.longitude - lon) * 60);
    s.height = text(c.height);
    return s;
}

// The stations of the monthly indexes: every station of the map, 稚内 to 南鳥島, as the print ranges of the
// statistics table count them.
std::vector<const climate::Station*> indexed() {
    std::vector<const climate::Station*> out;
    for (const auto& l : shared::map::station_labels())
        if (const climate::Station* st = l.on_map ? climate::station(47000 + l.index) : nullptr)
            out.push_back(st);
    return out;
}

void write_disc(const demodisc::Disc& disc) {
    std::vector<dadev::fixtures::MasterFields> masters;
    std::vector<dadev::fixtures::IndexFields> index;
    for (int i : kStations)
        masters.push_back(master(*climate::station(i)));
    const std::vector<const climate::Station*> all = indexed();
    for (const climate::Station* st : all)
        index.push_back(index_record(*st));
    std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    std::sort(masters.begin(), masters.end(),
              [](const auto& a, const auto& b) { return a.station < b.station; });
    disc.write("surface/smaster.index", dadev::fixtures::master_file(masters));
    // Every year of the disc's 10-day and monthly statistics, which the viewer offers, has what it reads: the
    // station master (before 1990) or the monthly station indexes, the statistics and the daily files. The
    // statistics of 2003 are the annual tables' part's, and those of the surface observation viewer's
    // stations in 2004 and 2005 its part's; all come from the same days.
    for (int year : {2003, 2004, 2005})
        for (int m = 1; m <= 12; ++m)
            disc.write(dadev::fixtures::index_relative_path(year, m), dadev::fixtures::index_file(index));
    // The viewer's own stations have their daily files too; the others of the indexes their statistics of
    // 2004 and 2005 (2003's are the annual tables' part's), each year made once, a few stations side by side.
    std::vector<std::string> files(all.size() * 2);
    demodisc::network::side_by_side(all.size(), [&](std::size_t k) {
        const climate::Station& st = *all[k];
        const bool own = std::find(std::begin(kStations), std::end(kStations), st.index()) != std::end(kStations);
        if (own)
            return;
        files[k * 2] = climate::statistics_file(st, climate::year_made(st, 2004));
        files[k * 2 + 1] = climate::statistics_file(st, climate::year_made(st, 2005));
    });
    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string station = std::to_string(all[k]->number);
        for (std::size_t j = 0; j < 2; ++j)
            if (!files[k * 2 + j].empty())
                disc.write(s10::fixture_path(2004 + static_cast<int>(j), station), files[k * 2 + j]);
    }
    for (int i : kStations) {
        const climate::Station& st = *climate::station(i);
        std::string station = std::to_string(st.number);
        for (int year : {1985, 2004, 2005})
            if (year == 1985 || !obsview_station(i))
                disc.write(s10::fixture_path(year, station), climate::statistics_file(st, year));
        for (int year : {1985, 2003, 2004, 2005})
            if (year != 1985 || !obsview_station(i))
                disc.write(shd::fixture_path(year, station), daily_year(st, year));
    }
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("dadev/s10dm_zurude.txt");
}

const demodisc::Register reg{{"dadev", write_disc, configure_suite}};

} // namespace
