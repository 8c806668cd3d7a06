// The rules of the programs that show another program's months: seriesview's long series and the world
// viewer's Japanese stations hold the months of the statistics files of the same station and year, a
// series' year cell holds its months, and the surface normals' months are the months of their daily normals.
#include "apps/seriesview/series_file.h"
#include "apps/world/world_files.h"
#include "platform/text/cp932.h"
#include "shared/normals/normals_record.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
using E = s10::Element;
using namespace demodisc;

// The statistics files of the disc by station index and year.
std::map<std::pair<int, int>, fs::path> statistics_files(CheckReport& r) {
    // The key is station index first, then year, the reverse of their order in the file name:
    // s10dm1990.412 is stored under {412, 1990}. Both statistics rules look files up in that
    // order. If two files share a key, the one walked later replaces the earlier.
    std::map<std::pair<int, int>, fs::path> out;
    const fs::path dir = r.root / "surface" / "10day_monthly";
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable directory from throwing. The loop then
    // ends, and the map holds what was found so far, possibly nothing, so the lookups simply find
    // no file to compare.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        static const std::regex name("s10dm(\\d{4})\\.(\\d{3})");
        std::smatch m;
        const std::string file = it->path().filename().string();
        if (std::regex_match(file, m, name))
            out[{std::stoi(m[2]), std::stoi(m[1])}] = it->path();
    }
    return out;
}

// --- seriesview ----------------------------------------------------------------------------------------

struct SeriesElement {
    int code;
    const char* name;
    E element; // the statistics cell it repeats, or pressure_station for none
    bool mean; // the year's cell the months' mean, else their total
};
// Code 38 has no statistics cell here, so only its year is checked against its own months. Code 60
// has its own rule for the year below, while its single months are compared like the others.
constexpr SeriesElement kSeries[] = {{5, "平均気温", E::temp_mean, true},   {10, "降水量", E::precip_total, false},
                                     {25, "降水量1mm以上", E::precip_days_1, false},
                                     {30, "平均雲量", E::cloud_mean, true},
                                     {38, "全天日射量", E::pressure_station, false},
                                     {60, "寒候年降雪量", E::snowfall_total, false}};

void series_against_statistics(CheckReport& r) {
    const fs::path qmf = r.root / "surface" / "qmf" / "qmf.txt";
    if (!fs::exists(qmf))
        return;
    const auto files = statistics_files(r);
    for (const int stn : {412, 662, 936})
        for (const SeriesElement& el : kSeries) {
            seriesview::Series s;
            if (seriesview::series_read(qmf.string(), el.code, stn, s) != seriesview::ReadResult::found)
                continue;
            // Counts one per series found, not per file on disc: up to 18 for three stations and
            // six elements, all out of the one qmf.txt.
            ++r.files;
            const std::string where = std::to_string(stn) + " " + el.name + " ";
            for (int y = s.first_year; y <= s.last_year; ++y) {
                // The row is indexed by month number, 1 to 12, with the year's cell at 13.
                const auto& row = s.year(y);
                if (row[13].rmk == 0 || row[13].rmk == 2)
                    continue; // a year not in the file, or not computed
                // The year's cell from its months (the snowfall's from its cold season, August to July).
                long sum = 0;
                int known = 0;
                bool short_of = false;
                for (int m = 1; m <= 12; ++m) {
                    if (row[static_cast<std::size_t>(m)].rmk == 1) {
                        // A month with mark 1 stays out of both the sum and the count, so a mean
                        // is taken over the months that remain. The flag is kept for the test of
                        // the year's mark below.
                        short_of = true;
                        continue;
                    }
                    sum += row[static_cast<std::size_t>(m)].value;
                    ++known;
                }
                // A mean is rounded to a whole stored unit, halves away from zero: twelve months
                // summing to 1998 give 166.5, so 167. The divisor is at least 1, so a year with
                // all twelve months missing gives 0 instead of a division by zero.
                long want = el.mean ? std::lround(static_cast<double>(sum) / std::max(1, known)) : sum;
                if (el.code == 60) {
                    // The cold season of year y starts in August of y - 1, so the first year of
                    // the series, or one whose previous year is not in the file, has no full
                    // season to add up.
                    if (y == s.first_year || s.year(y - 1)[13].rmk == 0)
                        continue;
                    // Replaces the calendar year's sum: for y = 1990 it adds August to December
                    // 1989 and January to July 1990.
                    want = 0;
                    for (int m = 8; m <= 12; ++m)
                        want += s.year(y - 1)[static_cast<std::size_t>(m)].value;
                    for (int m = 1; m <= 7; ++m)
                        want += row[static_cast<std::size_t>(m)].value;
                    // The flag was gathered over January to December of y, which is not the span
                    // this cell covers, so it must not decide whether the cell needs a mark.
                    short_of = false;
                }
                if (row[13].value != want)
                    r.breach(qmf, where + std::to_string(y) + ": the year's value " + std::to_string(row[13].value) +
                                      " where its months give " + std::to_string(want));
                // A year with a missing month must itself carry mark 4 or 1. This is tested apart
                // from the value, so one year can give two breaches.
                if (short_of && row[13].rmk != 4 && row[13].rmk != 1)
                    r.breach(qmf, where + std::to_string(y) + ": a month missing, the year's value without a mark");
                // The months the statistics files hold for the same station and year.
                const auto f = files.find({stn, y});
                if (f == files.end() || el.element == E::pressure_station)
                    continue;
                const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(f->second))).data;
                for (int m = 1; m <= 12; ++m) {
                    const auto& cell = row[static_cast<std::size_t>(m)];
                    // Months marked 1 or 2 are passed over. Any other mark is compared by value
                    // alone, and the mark itself is not checked.
                    if (cell.rmk == 1 || cell.rmk == 2)
                        continue;
                    const int stat = data.at(el.element, m, 4).raw;
                    // The match must be exact, with no room for rounding, unlike the world check
                    // below, so both sides have to be in the same stored unit.
                    if (cell.value != stat)
                        r.breach(qmf, where + std::to_string(y) + "/" + std::to_string(m) + ": " +
                                          std::to_string(cell.value) + " where " + f->second.filename().string() +
                                          " holds " + std::to_string(stat));
                }
            }
        }
}

// --- world ---------------------------------------------------------------------------------------------

void world_against_statistics(CheckReport& r) {
    const auto files = statistics_files(r);
    // The file name gives the period for all its lines: mn199003.dat is March 1990.
    r.each_file("world", "mn(\\d{4})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const std::string bytes = read_bytes(path);
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t end = bytes.find('\n', at);
            // A last line without a newline runs to the end of the data. Setting at to end + 1
            // then passes the size and ends the loop.
            if (end == std::string::npos)
                end = bytes.size();
            std::string_view line(bytes.data() + at, end - at);
            at = end + 1;
            const auto fields = world::month_fields(line);
            // The five characters are copied into a string because strtol needs a terminated text;
            // on the view's own data it would read on into any digits that follow. Text that is no
            // number gives 0 and is dropped by the test below.
            const long no = std::strtol(std::string(line.substr(0, 5)).c_str(), nullptr, 10);
            const climate::Station* st = climate::station(static_cast<int>(no));
            if (!st || no < 47000)
                continue;
            // The line carries the station's five-digit number, but the map is keyed by the
            // station's index, hence the step through st->index().
            const auto f = files.find({st->index(), year});
            if (f == files.end())
                continue;
            const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(f->second))).data;
            const long t = std::strtol(fields[2].c_str(), nullptr, 10);
            const int stat = data.at(E::temp_mean, month, 4).raw;
            // One stored unit of difference is allowed: 153 against 154 passes, 153 against 155 is
            // a breach.
            if (std::labs(t - stat) > 1)
                r.breach(path, std::to_string(no) + " " + std::to_string(year) + "/" + std::to_string(month) +
                                   ": mean temperature " + tenths(t) + " where " + f->second.filename().string() +
                                   " holds " + tenths(stat));
        }
    });
}

// --- the surface normals --------------------------------------------------------------------------------

// The elements whose monthly normal is the mean (or the total) of its month's daily normals, February's 28
// days, and how far (stored units) rounding lets them part.
struct DailyElement {
    int code;
    const char* name;
    bool total;
};
constexpr DailyElement kDailyElements[] = {{600, "日最高気温", false}, {700, "日最低気温", false},
                                           {3500, "日照時間", true},  {3800, "全天日射量", false},
                                           {4000, "降水量", true}};

void normals_months_against_days(CheckReport& r) {
    namespace nm = shared::normals;
    r.each_file("normal_surface/monthly", "nml_sfc_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        // The station number from the monthly file's name picks the daily file:
        // nml_sfc_m_47412.csv is paired with nml_sfc_d_47412.csv. Without that partner the station
        // is skipped.
        const fs::path daily = r.root / "normal_surface" / "daily" / ("nml_sfc_d_" + m[1].str() + ".csv");
        if (!fs::exists(daily))
            return;
        std::map<int, nm::NormalsRecord> months;
        for (const auto& line : utf8_lines(path)) {
            nm::NormalsRecord rec = nm::parse_normals_line(line, 13);
            // std::move is only a cast, and the key is read before the assignment empties rec. A
            // second line for the same element replaces the first.
            months[rec.element] = std::move(rec);
        }
        // Daily records hold one month each, so the key needs the month beside the element.
        std::map<std::pair<int, int>, nm::NormalsRecord> days;
        for (const auto& line : utf8_lines(daily)) {
            nm::NormalsRecord rec = nm::parse_daily_normals_line(line);
            days[{rec.element, rec.month}] = std::move(rec);
        }
        for (const DailyElement& el : kDailyElements) {
            const auto mo = months.find(el.code);
            if (mo == months.end())
                continue;
            for (int month = 1; month <= 12; ++month) {
                const auto d = days.find({el.code, month});
                std::int32_t normal = 0;
                // cell_value fills normal only when it succeeds, and a month without a usable
                // value is skipped, not compared as 0. Cells count from 0, so January is cells[0].
                if (d == days.end() || !nm::cell_value(mo->second.cells[static_cast<std::size_t>(month - 1)], normal))
                    continue;
                // 2001 is not a leap year, and the other months have the same length in any year.
                const int n = month == 2 ? 28 : climate::days_in(2001, month);
                double sum = 0;
                int known = 0;
                // The bound on cells.size() guards against a record shorter than the month; known
                // then stays below n and the month is skipped.
                for (int k = 0; k < n && k < static_cast<int>(d->second.cells.size()); ++k) {
                    std::int32_t v = 0;
                    const auto& cell = d->second.cells[static_cast<std::size_t>(k)];
                    if (cell.flag == nm::NormalsFlag::present && nm::cell_value(cell, v))
                        sum += v, ++known;
                }
                if (known < n)
                    continue; // a day missing: its month is not recomputed
                const double want = el.total ? sum : sum / n;
                // Each daily normal may be rounded by half a unit, and in a total these add up,
                // hence 0.5 for each day, plus 1 percent and one unit. With 30 days and a sum of
                // 1500 the room is 1 + 15 + 15 = 31, so 1530 passes and 1532 is a breach. In a
                // mean the daily roundings average out to at most half a unit, and a fixed 1.5 is
                // enough.
                const double room = el.total ? 1 + 0.01 * std::fabs(want) + 0.5 * n : 1.5;
                if (std::fabs(normal - want) > room)
                    r.breach(path, std::string(el.name) + " month " + std::to_string(month) + ": " +
                                       tenths(normal) + " where its daily normals give " +
                                       tenths(std::lround(want)) + " in " + daily.filename().string());
            }
        }
    });
}

CHECK_RULE("walk: the surface normals' months against their daily normals", normals_months_against_days);
// This rule and the next each build their own index of the statistics files, so neither depends on
// the other having run.
CHECK_RULE("walk: seriesview's series against the statistics files", series_against_statistics);
CHECK_RULE("walk: world's Japanese stations against the statistics files", world_against_statistics);

} // namespace
