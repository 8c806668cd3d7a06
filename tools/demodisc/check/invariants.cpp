// What no file of the disc recomputes from another and the climate still holds everywhere: a normal year's
// warmest and coldest months in their seasons, a mean between its mean minimum and maximum (the monthly and the
// daily normals), a day's mean between its extremes (the daily files), and one name a station number in every
// list of the network's stations.
#include "apps/aloftnorms/station_index.h"
#include "apps/fineview/day_file.h"
#include "apps/netannual/stations.h"
#include "apps/phenology/phenology_file.h"
#include "apps/profilograph/settings.h"
#include "platform/text/cp932.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace nm = shared::normals;
namespace shd = shared::shd;

// A normals record's cells as numbers; LONG_MIN for a cell of no value. Nothing unless it is one of the
// temperature elements (mean, mean maximum, mean minimum).
std::optional<std::vector<long>> temperature_cells(const nm::NormalsRecord& rec) {
    if (rec.element != 500 && rec.element != 600 && rec.element != 700)
        return std::nullopt;
    std::vector<long> v;
    for (const auto& c : rec.cells) {
        std::int32_t x = 0;
        v.push_back(nm::cell_value(c, x) ? x : LONG_MIN);
    }
    return v;
}

// The monthly normals of temperature: the warmest month from July to September, the coldest from December to
// February, and each month's mean (and the year's) between its mean minimum and mean maximum.
void monthly_temperatures(CheckReport& r) {
    r.each_file("normal_surface/monthly", "nml_sfc_m_(\\d+)\\.csv", [&](const fs::path& path, const std::smatch&) {
        std::map<int, std::vector<long>> rows; // element: months 1..12 and the year
        for (const auto& line : utf8_lines(path)) {
            const nm::NormalsRecord rec = nm::parse_normals_line(line, 13);
            if (auto v = temperature_cells(rec))
                rows.emplace(rec.element, std::move(*v));
        }
        const auto mean = rows.find(500);
        if (mean == rows.end() || mean->second.size() < 13)
            return;
        const auto& m = mean->second;
        int warmest = 0, coldest = 0;
        for (int i = 1; i < 12; ++i) {
            if (m[static_cast<std::size_t>(i)] == LONG_MIN)
                continue;
            if (m[static_cast<std::size_t>(i)] > m[static_cast<std::size_t>(warmest)])
                warmest = i;
            if (m[static_cast<std::size_t>(i)] < m[static_cast<std::size_t>(coldest)])
                coldest = i;
        }
        if (warmest < 6 || warmest > 8)
            r.breach(path, "the warmest month " + std::to_string(warmest + 1) + " (" +
                               tenths(m[static_cast<std::size_t>(warmest)]) + ") is not from July to September");
        if (coldest > 1 && coldest < 11)
            r.breach(path, "the coldest month " + std::to_string(coldest + 1) + " (" +
                               tenths(m[static_cast<std::size_t>(coldest)]) + ") is not from December to February");
        const auto hi = rows.find(600), lo = rows.find(700);
        if (hi == rows.end() || lo == rows.end())
            return;
        for (std::size_t i = 0; i < 13 && i < hi->second.size() && i < lo->second.size(); ++i) {
            const long t = m[i], h = hi->second[i], l = lo->second[i];
            if (t == LONG_MIN || h == LONG_MIN || l == LONG_MIN)
                continue;
            if (t > h || t < l)
                r.breach(path, (i == 12 ? std::string("the year") : "month " + std::to_string(i + 1)) +
                                   ": a mean temperature of " + tenths(t) + " outside its mean minimum " + tenths(l) +
                                   " and maximum " + tenths(h));
        }
    });
}

// The daily normals: each day's mean between its mean minimum and maximum.
void daily_normal_temperatures(CheckReport& r) {
    r.each_file("normal_surface/daily", "nml_sfc_d_(\\d+)\\.csv", [&](const fs::path& path, const std::smatch&) {
        std::map<std::pair<int, int>, std::vector<long>> rows; // (element, month): days
        for (const auto& line : utf8_lines(path)) {
            const nm::NormalsRecord rec = nm::parse_daily_normals_line(line);
            if (auto v = temperature_cells(rec))
                rows.emplace(std::make_pair(rec.element, rec.month), std::move(*v));
        }
        for (int month = 1; month <= 12; ++month) {
            const auto t = rows.find({500, month}), h = rows.find({600, month}), l = rows.find({700, month});
            if (t == rows.end() || h == rows.end() || l == rows.end())
                continue;
            for (std::size_t d = 0; d < t->second.size() && d < h->second.size() && d < l->second.size(); ++d) {
                const long a = t->second[d], hi = h->second[d], lo = l->second[d];
                if (a != LONG_MIN && hi != LONG_MIN && lo != LONG_MIN && (a > hi || a < lo))
                    r.breach(path, "month " + std::to_string(month) + " day " + std::to_string(d + 1) +
                                       ": a normal mean of " + tenths(a) + " outside its minimum " + tenths(lo) +
                                       " and maximum " + tenths(hi));
            }
        }
    });
}

// A day of the daily files: its mean temperature between its minimum and maximum.
void daily_means(CheckReport& r) {
    r.each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch&) {
        auto f = shd::TextFile::from_bytes(read_bytes(path));
        if (!f.ok())
            return; // told by check.cpp's rules
        const int shift = shd::is_long_line(f.line_length()) ? shd::kLongLineShift : 0;
        for (std::size_t i = 0; i < f.record_count(); ++i) {
            const shd::DayLine l = f.line(i);
            const auto t = shd::split(l.daily_item(shd::daily::mean_temperature, shift));
            const auto hi = shd::split(l.daily_item(shd::daily::max_temperature, shift));
            const auto lo = shd::split(l.daily_item(shd::daily::min_temperature, shift));
            if (t.value > hi.value)
                r.breach(path, "month " + std::to_string(l.month()) + " day " + std::to_string(l.day()) +
                                   ": a daily mean of " + tenths(t.value) + " above the day's maximum " +
                                   tenths(hi.value));
            else if (t.value < lo.value)
                r.breach(path, "month " + std::to_string(l.month()) + " day " + std::to_string(l.day()) +
                                   ": a daily mean of " + tenths(t.value) + " below the day's minimum " +
                                   tenths(lo.value));
        }
    });
}

// The network's stations: one name a number in its index, its normals' index and each month's index of the
// hourly files.
void network_station_names(CheckReport& r) {
    std::map<long, std::pair<std::string, fs::path>> names;
    auto keep = [&](const fs::path& path) {
        ++r.files;
        for (const auto& rec : netannual::parse_master_index(read_bytes(path)).records) {
            const std::string name = rec.name.substr(0, rec.name.find('('));
            auto [it, fresh] = names.emplace(rec.number, std::make_pair(name, path));
            if (!fresh && it->second.first != name)
                r.breach(path, "station " + std::to_string(rec.number) + " is " + name + " here and " +
                                   it->second.first + " in " + fs::relative(it->second.second, r.root).generic_string());
        }
    };
    for (const char* list : {"vovezo/rknmaster.index", "normal_vovezo/vovezo_station_index.csv"})
        if (fs::exists(r.root / list))
            keep(r.root / list);
    const fs::path hourly = r.root / "vovezo" / "hourly";
    if (fs::is_directory(hourly)) {
        std::vector<fs::path> lists;
        for (const auto& e : fs::recursive_directory_iterator(hourly))
            if (e.is_regular_file() && e.path().filename().string().rfind("idx", 0) == 0 &&
                e.path().extension() == ".csv")
                lists.push_back(e.path());
        std::sort(lists.begin(), lists.end());
        for (const auto& p : lists)
            keep(p);
    }
    // The yearly indexes of the network's hours and days (vovezo/YYYY/stnidx/idx/idxYYYY.MM), as fineview
    // reads them.
    std::vector<fs::path> yearly;
    if (fs::is_directory(r.root / "vovezo"))
        for (const auto& e : fs::recursive_directory_iterator(r.root / "vovezo"))
            if (e.is_regular_file() && e.path().parent_path().filename() == "idx" &&
                e.path().filename().string().rfind("idx", 0) == 0)
                yearly.push_back(e.path());
    std::sort(yearly.begin(), yearly.end());
    for (const auto& p : yearly) {
        ++r.files;
        for (const auto& entry : fineview::parse_yearly_index(read_bytes(p), 100000)) {
            const long number = std::atol(entry.number.c_str());
            auto it = names.find(number);
            if (it != names.end() && it->second.first.rfind(entry.name, 0) != 0)
                r.breach(p, "station " + std::to_string(number) + " is " + entry.name + " here and " +
                                it->second.first + " in " + fs::relative(it->second.second, r.root).generic_string());
        }
    }
}

// A name without the blanks (single and double width) a fixed field pads it with.
std::string trimmed(std::string s) {
    for (const std::string pad : {" ", "\u3000"})
        while (s.size() >= pad.size() && s.compare(s.size() - pad.size(), pad.size(), pad) == 0)
            s.erase(s.size() - pad.size());
    return s;
}

// The surface stations named in the lists beside the registers check.cpp holds: the upper-air normals' index,
// the wind profilers' station indexes and the phenological normals' table (whose names are cut to four characters) name each station as the
// surface normals' index does.
void surface_station_names(CheckReport& r) {
    const fs::path index = r.root / "normal_surface" / nm::kSurfaceStationIndexFile;
    if (!fs::exists(index))
        return;
    std::map<long, std::string> names;
    if (auto i = nm::read_surface_station_index(index.string()))
        for (const auto& st : i->stations)
            names.emplace(std::atol(st.number.c_str()), trimmed(st.name));
    auto compare = [&](const fs::path& path, long number, const std::string& name, bool cut) {
        auto it = names.find(number);
        if (it == names.end() || name.empty())
            return;
        if (cut ? it->second.rfind(name, 0) != 0 : it->second != name)
            r.breach(path, "station " + std::to_string(number) + " is " + name + " here and " + it->second +
                               " in " + fs::relative(index, r.root).generic_string());
    };
    const fs::path upper = r.root / "normal_upperair" / "upperair_station_index.csv";
    if (fs::exists(upper)) {
        ++r.files;
        for (const auto& st : aloftnorms::read_upper_air_index(upper.string()).stations)
            compare(upper, st.number, trimmed(st.kanji), false);
    }
    // The wind profilers' station index of each month, as profilograph reads it.
    if (fs::is_directory(r.root / "wpr"))
        for (const auto& e : fs::recursive_directory_iterator(r.root / "wpr"))
            if (e.is_regular_file() && e.path().filename().string().rfind("stn_idx", 0) == 0) {
                ++r.files;
                profilograph::StationIndex wpr;
                if (profilograph::read_station_index(e.path().string(), wpr) != profilograph::IndexRead::ok)
                    continue;
                for (int k = 1; k <= wpr.StnCount; ++k)
                    compare(e.path(), wpr.StnPrefix[static_cast<std::size_t>(k)] * 1000L + wpr.StnNo[static_cast<std::size_t>(k)],
                            trimmed(wpr.StnName[static_cast<std::size_t>(k)]), false);
            }
    const fs::path phenology = r.root / "normal_phenology" / "nml_phenology.csv";
    if (fs::exists(phenology)) {
        ++r.files;
        phenology::PhenologyTable t;
        if (phenology::read_phenology_table(phenology.string(), t) == phenology::TableRead::ok)
            for (int k = 1; k <= phenology::kStations; ++k)
                compare(phenology, t.kansho_no[static_cast<std::size_t>(k)],
                        trimmed(t.kansho_name[static_cast<std::size_t>(k)]), true);
    }
}

CHECK_RULE("invariants: the monthly normals' warmest and coldest months, a mean between its extremes",
           monthly_temperatures);
CHECK_RULE("invariants: the daily normals' mean between its extremes", daily_normal_temperatures);
CHECK_RULE("invariants: a day's mean between its extremes", daily_means);
CHECK_RULE("invariants: one name a network station in every list", network_station_names);
CHECK_RULE("invariants: one name a surface station in the normals' lists", surface_station_names);

} // namespace
} // namespace demodisc
