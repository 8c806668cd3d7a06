// Values held to their climate's bounds and to the files they derive from, dates to their records' periods and
// numbers to the station of their file: the network's hours within their day's extremes (and each in the
// bounds of its element), the normals' statistics periods within the years the disc's series cover, with the
// station of their file.
#include "apps/world/daily_logic.h"
#include "apps/world/world_files.h"
#include "apps/aloftnorms/station_index.h"
#include "shared/network/files.h"
#include "shared/network/records.h"
#include "shared/normals/normals_record.h"
#include "shared/normals/surface_station_index.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace net = shared::network;
namespace nm = shared::normals;

// Rounds to one decimal for the breach messages only; the comparisons below use the unrounded
// values. Files that hold tenths are divided by ten before the call, so 142 is passed as 14.2 and
// printed "14.2".
std::string one_place(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The network's hourly files against their own bounds and their days' (the daily file of the same station
// and month): an hour's temperature between the day's minimum and maximum, its precipitation no more than the
// day's, its sunshine within the hour, and the day's mean between its extremes.
void network_hours(CheckReport& r) {
    // The three groups are the station, the year and the month: rh12345_200401.csv gives "12345",
    // "2004" and "01". They stay text for building the daily file's name, so leading zeros
    // survive, and become numbers only for the calendar.
    r.each_file("vovezo/hourly", "rh(\\d{5})_(\\d{4})(\\d{2})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[2]), month = std::stoi(m[3]), days = climate::days_in(year, month);
        // The daily tree has a year-and-month level, and below it the same parent folder name as
        // the hourly file's. With the names above, an hourly file in folder X is paired with
        // vovezo/daily/200401/X/rd12345_200401.csv.
        const fs::path daily = r.root / "vovezo" / "daily" / (m[2].str() + m[3].str()) / path.parent_path().filename() /
                               ("rd" + m[1].str() + "_" + m[2].str() + m[3].str() + ".csv");
        // Filled from the daily file first, then looked up for each hour. If the daily file can't
        // be read it stays empty, and the hours are held to their own bounds alone.
        std::map<int, net::NetworkDayRecord> day_of;
        if (const auto lines = net::read_lines(daily.string()))
            for (const auto& l : *lines)
                if (data_line(l)) {
                    const net::NetworkDayRecord d = net::day_record_make(l);
                    const std::string at = "day " + std::to_string(d.day) + ": ";
                    // A day outside the month is reported and not stored, so no hour is later
                    // compared with it.
                    if (d.day < 1 || d.day > days) {
                        r.breach(daily, at + "no day of " + std::to_string(year) + "/" + std::to_string(month));
                        continue;
                    }
                    // Stored before its values are checked, so a day that breaches below still
                    // serves as the limit for its hours. A second line for the same day replaces
                    // the first.
                    day_of[d.day] = d;
                    // The real-valued fields count as present when below kMissingReal, so a
                    // missing value never enters a comparison. Both extremes must be present for
                    // this test; the mean is tested only if it is present too, and may equal
                    // either extreme.
                    if (d.temperature_max < net::kMissingReal && d.temperature_min < net::kMissingReal &&
                        (d.temperature_max > 42 || d.temperature_min < -40 || d.temperature_min > d.temperature_max ||
                         (d.temperature_mean < net::kMissingReal &&
                          (d.temperature_mean < d.temperature_min || d.temperature_mean > d.temperature_max))))
                        r.breach(daily, at + "temperatures " + one_place(d.temperature_min) + ", " +
                                            one_place(d.temperature_mean) + ", " + one_place(d.temperature_max) +
                                            " are no day's minimum, mean and maximum");
                    // The integer fields mark a gap by equality with kMissing, unlike the real
                    // ones. This is the upper link of a chain: an hour's amount is held to the
                    // 1-hour maximum further down, and that maximum to the day's total here.
                    if (d.precipitation_total != net::kMissing && d.precipitation_max_1h != net::kMissing &&
                        d.precipitation_max_1h > d.precipitation_total)
                        r.breach(daily, at + "a 1-hour maximum of " + std::to_string(d.precipitation_max_1h) +
                                            " above the day's " + std::to_string(d.precipitation_total));
                    if (d.sunshine < net::kMissingReal && (d.sunshine < 0 || d.sunshine > 15))
                        r.breach(daily, at + "sunshine " + one_place(d.sunshine) + " h");
                }
        // Read after the daily file, so the daily file's own breaches are reported even when the
        // hourly file can't be read.
        const auto lines = net::read_lines(path.string());
        if (!lines)
            return;
        for (const auto& l : *lines) {
            if (!data_line(l))
                continue;
            const net::NetworkHourRecord h = net::hour_record_make(l);
            const std::string at = "day " + std::to_string(h.day) + " hour " + std::to_string(h.hour) + ": ";
            // Hours run from 1 to 24, so hour 24 still belongs to the day on its line and hour 0
            // is a breach. A line that fails here is skipped, as its day can't be relied on for
            // the comparisons below.
            if (h.day < 1 || h.day > days || h.hour < 1 || h.hour > 24) {
                r.breach(path, at + "no hour of " + std::to_string(year) + "/" + std::to_string(month));
                continue;
            }
            if (h.temperature < net::kMissingReal && (h.temperature < -40 || h.temperature > 42))
                r.breach(path, at + "a temperature of " + one_place(h.temperature) + " degrees");
            if (h.sunshine < net::kMissingReal && (h.sunshine < 0 || h.sunshine > 1))
                r.breach(path, at + "sunshine of " + one_place(h.sunshine) + " h in an hour");
            if (h.snow_depth != net::kMissing && (h.snow_depth < 0 || h.snow_depth > 800))
                r.breach(path, at + "snow " + std::to_string(h.snow_depth) + " cm deep");
            // Directions have a missing mark of their own, kMissingDirection, so kMissing must not
            // be used here. The accepted codes are 0 to 16, both included.
            if (h.wind_direction != net::kMissingDirection && (h.wind_direction < 0 || h.wind_direction > 16))
                r.breach(path, at + "a wind direction " + std::to_string(h.wind_direction));
            if (h.wind_speed != net::kMissing && (h.wind_speed < 0 || h.wind_speed > 60))
                r.breach(path, at + "a wind of " + std::to_string(h.wind_speed) + " m/s");
            // Looked up with find, as operator[] would insert an empty record for a day the daily
            // file doesn't hold and then compare the hour with it.
            const auto d = day_of.find(h.day);
            if (d == day_of.end())
                continue;
            const net::NetworkDayRecord& day = d->second;
            // The margin of 1e-6 lets an hour equal the day's extreme despite floating-point
            // noise. With a maximum of 12.3, an hour of 12.3 passes and one of 12.4 is a breach.
            if (h.temperature < net::kMissingReal && day.temperature_max < net::kMissingReal &&
                day.temperature_min < net::kMissingReal &&
                (h.temperature > day.temperature_max + 1e-6 || h.temperature < day.temperature_min - 1e-6))
                r.breach(path, at + "a temperature of " + one_place(h.temperature) + " outside the day's " +
                                   one_place(day.temperature_min) + " to " + one_place(day.temperature_max) + " in " +
                                   daily.filename().string());
            // The limit is the day's 1-hour maximum, which is tighter than its total: with a
            // maximum of 5 and a total of 20, an hour of 6 is a breach. Without that maximum the
            // hour goes unchecked, even if the total is known.
            if (h.precipitation != net::kMissing && day.precipitation_max_1h != net::kMissing &&
                h.precipitation > day.precipitation_max_1h)
                r.breach(path, at + "precipitation " + std::to_string(h.precipitation) + " above the day's 1-hour maximum " +
                                   std::to_string(day.precipitation_max_1h) + " in " + daily.filename().string());
        }
    });
}

// The normals' lines: the station of their file, a statistics period within the years the disc's series
// reach (its count of years no more than the period holds).
void normals_periods(CheckReport& r) {
    // The name pattern is loose on purpose of breadth: whatever stands between "nml_" and the last
    // five digits is accepted, and only those digits, the station, are captured.
    for (const char* dir : {"normal_surface", "normal_vovezo", "normal_voluntsnow", "normal_upperair"})
        r.each_file(dir, "nml_[a-z0-9_]+_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch& m) {
            const auto lines = nm::read_normals_lines(path.string());
            if (!lines)
                return;
            // Raised for each line before the filter below, so the numbers in the messages count
            // skipped lines as well.
            std::size_t n = 0;
            // The upper air's daily normals carry their hour and level before the month: not this form.
            const bool daily = path.filename().string().find("_d_") != std::string::npos &&
                               path.filename().string().rfind("nml_snd", 0) != 0;
            std::map<std::pair<int, int>, std::size_t> months; // element and month -> line
            for (const auto& l : lines->lines) {
                ++n;
                // Passes over headings and short lines. The length test also keeps substr(11)
                // below within the string, and the cast is needed because isdigit is undefined for
                // negative char values.
                if (l.size() < 27 || !std::isdigit(static_cast<unsigned char>(l[0])))
                    continue;
                // The rocket normals carry their kind of instrument between the station and the element.
                const bool rocket = path.filename().string().rfind("nml_rkt", 0) == 0;
                // For a rocket file the two characters at positions 9 and 10 are cut out, which
                // moves the rest of the line to where the common layout has it. Only the station
                // and the period are used from this record.
                const nm::NormalsRecord rec = nm::parse_normals_line(rocket ? l.substr(0, 9) + l.substr(11) : l, 0);
                const std::string at = "line " + std::to_string(n) + ": ";
                // A daily file's element holds each month once, on a line of its own.
                if (daily && !rocket) {
                    const nm::NormalsRecord d = nm::parse_daily_normals_line(l);
                    if (d.month < 1 || d.month > 12)
                        r.breach(path, at + "element " + std::to_string(d.element) + " in month " + std::to_string(d.month));
                    else if (auto [it, fresh] = months.emplace(std::make_pair(d.element, d.month), n); !fresh)
                        r.breach(path, at + "element " + std::to_string(d.element) + " month " +
                                           std::to_string(d.month) + " again after line " + std::to_string(it->second));
                }
                // Compared as text, so a station number that lost a leading zero does not match.
                if (rec.station != m[1].str())
                    r.breach(path, at + "station " + rec.station + " in the file of " + m[1].str());
                // Both end years count: 1991 to 2010 holds 20 years, so a count of 20 or less
                // passes, 0 included, and 21 is a breach. The message quotes the fields as the
                // file has them rather than the parsed numbers.
                if (rec.first_year < 1900 || rec.last_year > 2010 || rec.first_year > rec.last_year ||
                    rec.years < 0 || rec.years > rec.last_year - rec.first_year + 1)
                    r.breach(path, at + "a period of " + rec.years_text + " years from " + rec.first_year_text +
                                       " to " + rec.last_year_text);
            }
        });
}

// The network normals' class boundaries (an element's codes 22 to 25) only where the element's normal has a
// value: a month, a year or a 3-month period whose normal is missing has no boundaries.
void boundaries_with_normals(CheckReport& r) {
    for (const char* dir : {"normal_vovezo/monthly", "normal_vovezo/3month"})
        r.each_file(dir, "nml_rkn_(m|3m)_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch&) {
            const auto lines = nm::read_normals_lines(path.string());
            if (!lines)
                return;
            // The whole file is gathered before anything is compared, so a boundary line may stand
            // before or after its normal. If an element occurs twice, its later line is the one
            // kept.
            std::map<int, std::vector<nm::NormalsCell>> cells;
            for (const auto& l : lines->lines) {
                const nm::NormalsRecord rec = nm::parse_normals_line(l, 13);
                cells[rec.element] = rec.cells;
            }
            for (const auto& [element, row] : cells) {
                // The last two digits are the code within the element and the rest leads to the
                // normal: element 523 has code 23 and is held to element 500, while 2024 has code
                // 24 and is held to 2000.
                const int part = element % 100;
                if (part < 22 || part > 25)
                    continue;
                // Boundaries whose normal has no line in the file are left alone; the rule speaks
                // only of a normal that is there and marked missing.
                const auto normal = cells.find(element - part);
                if (normal == cells.end())
                    continue;
                // The two rows are compared column by column, up to the shorter one. The test runs
                // one way: a normal with a value but no boundary is no breach.
                for (std::size_t k = 0; k < row.size() && k < normal->second.size(); ++k)
                    if (normal->second[k].flag == nm::NormalsFlag::missing && row[k].flag == nm::NormalsFlag::present)
                        r.breach(path, "element " + std::to_string(element) + " column " + std::to_string(k + 1) + ": a boundary of " +
                                           std::to_string(row[k].value) + " where the normal " +
                                           std::to_string(element - part) + " is missing");
            }
        });
}

// world's daily lines against the synoptic reports of their local day: where all four reports of a station's
// day give a temperature, their mean is the daily line's mean temperature (to its rounding and the clamp of a
// report to the day's extremes).
void world_days_from_reports(CheckReport& r) {
    const fs::path base = r.root / "world";
    const fs::path idx = base / "world.idx";
    // The index supplies the offset that turns a report's hour into local time, so without it the
    // rule has nothing to work from.
    if (!fs::exists(idx))
        return;
    // Station number to its jisa, a signed offset whose hundreds are whole hours, as the division
    // by 100 below shows.
    std::map<long, int> jisa;
    for (const auto& e : world::parse_index(read_bytes(idx)).items)
        jisa[e.number] = e.jisa;
    for (const auto& year_dir : {"1998", "2004"})
        for (int month = 1; month <= 12; ++month) {
            const int days = world::days_in_month(std::atoi(year_dir), month);
            // station -> local day -> the reports' temperatures (tenths)
            struct Report {
                long temperature, humidity;
                std::string file;
            };
            // Built anew for each month. The shift to local time can file a report under day 0 or
            // under the day after the month's last; the loop over the daily files never asks for
            // those.
            std::map<long, std::map<int, std::vector<Report>>> reports;
            bool any = false;
            for (int day = 1; day <= days; ++day) {
                char name[32];
                std::snprintf(name, sizeof name, "hr%02d%02d.dat", month, day);
                const fs::path p = base / year_dir / "hour" / name;
                // A day without a report file is passed over; its stations then fall short of four
                // reports and their daily lines are not compared.
                if (!fs::exists(p))
                    continue;
                any = true;
                world::for_each_line(read_bytes(p), [&](std::size_t, std::string_view line) {
                    auto field = [&](world::Hr h) {
                        const world::Column c = world::hr_column(h);
                        return world::column_value(line, c.start, c.len);
                    };
                    const long station = field(world::Hr::station), hour = field(world::Hr::hour);
                    const auto j = jisa.find(station);
                    const std::string_view t = world::column(line, world::hr_column(world::Hr::temperature).start,
                                                             world::hr_column(world::Hr::temperature).len);
                    // A report without a usable temperature, or from a station the index lacks, is
                    // dropped whole. That leaves its day with fewer than four entries, which
                    // switches the comparison off instead of skewing the mean.
                    if (j == jisa.end() || world::is_blank(t) || field(world::Hr::temperature) == -999)
                        return true;
                    // The division drops the minutes of the offset: 900 adds 9 hours, 930 does
                    // too. Hour 18 with 900 gives 27 and goes to the next day; hour 3 with -500
                    // gives -2 and goes to the day before.
                    const long local = hour + j->second / 100;
                    const int local_day = day + (local < 0 ? -1 : local >= 24 ? 1 : 0);
                    // A blank humidity is stored as -99, the same mark as a written one, so that
                    // the report still counts towards the temperature mean.
                    reports[station][local_day].push_back(
                        {field(world::Hr::temperature),
                         world::is_blank(world::column(line, world::hr_column(world::Hr::humidity).start,
                                                       world::hr_column(world::Hr::humidity).len))
                             ? -99
                             : field(world::Hr::humidity),
                         name});
                    return true;
                });
            }
            if (!any)
                continue;
            // The first and last days are left out because some of their reports may lie in the
            // neighbouring month's files, which are not in the map.
            for (int day = 2; day < days; ++day) {
                char name[32];
                std::snprintf(name, sizeof name, "dy%02d%02d.dat", month, day);
                const fs::path p = base / year_dir / "daily" / name;
                if (!fs::exists(p))
                    continue;
                world::for_each_line(read_bytes(p), [&](std::size_t, std::string_view line) {
                    const world::DayFields f = world::day_fields(line);
                    // The station is the line's first five characters. They are copied into a
                    // string because atol needs a terminated one, which a string_view does not
                    // promise.
                    const long station = std::atol(std::string(line.substr(0, std::min<std::size_t>(5, line.size()))).c_str());
                    const auto st = reports.find(station);
                    if (st == reports.end() || world::is_blank(f.field[3]))
                        return true;
                    const auto rep = st->second.find(day);
                    // Exactly four are required: a missing report or a repeated one changes the
                    // count, and the mean would no longer be that of the day.
                    if (rep == st->second.end() || rep->second.size() != 4)
                        return true;
                    double sum = 0, humid = 0;
                    // Starts from the daily line's own humidity and is cleared by the first report
                    // without one. The sum may then contain a -99, but it is not used.
                    bool humidity = !world::is_blank(f.field[9]) && std::atol(f.field[9].c_str()) != -99;
                    std::set<std::string> files;
                    for (const auto& v : rep->second) {
                        sum += static_cast<double>(v.temperature), humid += static_cast<double>(v.humidity);
                        humidity = humidity && v.humidity != -99;
                        files.insert(v.file);
                    }
                    // The reports' files named too: a report changed shows here as much as the day.
                    std::string in;
                    // The set has merged repeats and sorted the names, so two source files read "
                    // in hr0306.dat, hr0307.dat".
                    for (const std::string& file : files)
                        in += (in.empty() ? " in " : ", ") + file;
                    // Temperatures are compared in tenths, so 6 allows 0.6 degrees. Reports of
                    // 100, 120, 180 and 140 average 135: a daily 141 passes, while 142 is a
                    // breach, printed as 14.2 against 13.5.
                    const double mean = sum / 4, daily = std::atof(f.field[3].c_str());
                    if (std::abs(mean - daily) > 6)
                        r.breach(p, "station " + std::to_string(station) + ": a mean temperature of " +
                                        one_place(daily / 10) + " where the day's four reports average " +
                                        one_place(mean / 10) + in);
                    // Humidity is in whole percent on both sides, so nothing is divided by ten
                    // here, and the allowance is 12 points.
                    if (humidity && std::abs(humid / 4 - std::atof(f.field[9].c_str())) > 12)
                        r.breach(p, "station " + std::to_string(station) + ": a mean humidity of " + f.field[9] +
                                        " % where the day's four reports average " + one_place(humid / 4) + in);
                    return true;
                });
            }
        }
}

// The surface stations' lists held to the one station table: every number a station of it, under its name,
// at its place (to a few hundredths of a degree, the minutes below 60) and height.
void station_lists_by_table(CheckReport& r) {
    // Shared by both lists. A list that gives no name passes an empty one with by_name false,
    // which turns off only the name test.
    auto place = [&](const fs::path& path, long number, const std::string& name, double lat_d, double lat_m,
                     double lon_d, double lon_m, double elevation, bool by_name) {
        const climate::Station* st = climate::station(static_cast<int>(number));
        const std::string at = "station " + std::to_string(number) + ": ";
        // The number is checked as well as the pointer, so a record of another station is never
        // compared. The return below applies to the rocket range too, since there is no table
        // entry to hold its place and height to.
        if (!st || st->number != number) {
            // The rocket range observes no surface weather: its normals file names it.
            const bool rocket = fs::exists(r.root / "normal_upperair" / "monthly" /
                                           ("nml_rkt_m_" + std::to_string(number) + ".csv"));
            if (!rocket)
                r.breach(path, at + "no station of the station table");
            return;
        }
        if (by_name && name != st->name)
            r.breach(path, at + "named " + name + " where the station table names it " + st->name);
        // Degrees and minutes are joined before comparing: 35 and 41.4 make 35.69. The 0.05
        // degrees allowed below are 3 minutes of arc.
        const double lat = lat_d + lat_m / 60, lon = lon_d + lon_m / 60;
        if (lat_m < 0 || lat_m >= 60 || lon_m < 0 || lon_m >= 60 || std::abs(lat - st->latitude) > 0.05 ||
            std::abs(lon - st->longitude) > 0.05)
            r.breach(path, at + "at " + one_place(lat_d) + " " + one_place(lat_m) + "', " + one_place(lon_d) + " " +
                               one_place(lon_m) + "' where the station table has " + std::to_string(st->latitude) +
                               ", " + std::to_string(st->longitude));
        if (std::abs(elevation - st->height) > 25)
            r.breach(path, at + "at " + one_place(elevation) + " m where the station table has " + one_place(st->height) + " m");
    };
    const fs::path surface = r.root / "normal_surface" / nm::kSurfaceStationIndexFile;
    // Each list is optional: if one is absent, the other is still checked.
    if (fs::exists(surface))
        if (auto i = nm::read_surface_station_index(surface.string()))
            for (const auto& st : i->stations) {
                std::string name = st.name;
                // Trailing spaces are removed, as the table's name is compared character for
                // character and padding would count as a difference.
                while (!name.empty() && name.back() == ' ')
                    name.pop_back();
                place(surface, std::atol(st.number.c_str()), name, std::atof(st.latitude_degrees.c_str()),
                      st.latitude_minutes, std::atof(st.longitude_degrees.c_str()),
                      st.longitude_minutes, std::atof(st.elevation.c_str()), true);
            }
    const fs::path upper = r.root / "normal_upperair" / "upperair_station_index.csv";
    if (fs::exists(upper))
        for (const auto& st : aloftnorms::read_upper_air_index(upper.string()).stations)
            place(upper, st.number, "", std::atof(st.lat_deg.c_str()), std::atof(st.lat_min.c_str()),
                  std::atof(st.lon_deg.c_str()), std::atof(st.lon_min.c_str()), st.elevation, false);
}

// The monthly normals of the mean elements (pressures, temperatures, humidity) run smoothly through the
// year, each month near the mean of its two neighbours, and the year's normal is the mean of the months'.
void normal_curves(CheckReport& r) {
    struct Smooth {
        int element;
        int bend; // the most a month may stand off its neighbours' mean, in the file's unit
    };
    // An element not listed here is not checked by this rule, so adding one takes an entry with
    // its allowance. The allowance is in the unit of the element's cells, not converted.
    static constexpr Smooth kSmooth[] = {{100, 40}, {200, 40}, {500, 35}, {600, 35}, {700, 35}, {2000, 12}};
    for (const char* dir : {"normal_surface/monthly", "normal_vovezo/monthly"})
        r.each_file(dir, "nml_(sfc|rkn)_m_(\\d{5})\\.csv", [&](const fs::path& path, const std::smatch&) {
            const auto lines = nm::read_normals_lines(path.string());
            if (!lines)
                return;
            for (const auto& l : lines->lines) {
                const nm::NormalsRecord rec = nm::parse_normals_line(l, 13);
                const Smooth* rule = nullptr;
                for (const Smooth& k : kSmooth)
                    if (k.element == rec.element)
                        rule = &k;
                // Twelve months and then the year are needed; the size test guards the indexing up
                // to cell 12 below.
                if (!rule || rec.cells.size() < 13)
                    continue;
                bool whole = true;
                double sum = 0;
                // One cell without a present value skips the line, since each month enters two
                // neighbours' means as well as the year's sum.
                for (int m = 0; m < 13; ++m)
                    whole = whole && rec.cells[static_cast<std::size_t>(m)].flag == nm::NormalsFlag::present;
                if (!whole)
                    continue;
                // Wraps round the year so that January and December are neighbours: month -1
                // becomes 11 and month 12 becomes 0. The 12 is added first because the remainder
                // of a negative number is negative in C++. The year's cell, index 12, is never
                // reached.
                auto v = [&](int m) { return rec.cells[static_cast<std::size_t>((m + 12) % 12)].value; };
                for (int m = 0; m < 12; ++m) {
                    sum += v(m);
                    // Dividing by 2.0 keeps the half when the neighbours' sum is odd. For element
                    // 500, with neighbours 50 and 110, a month of 115 stands off by exactly 35 and
                    // passes; 116 is a breach.
                    const double off = v(m) - (v(m - 1) + v(m + 1)) / 2.0;
                    if (std::abs(off) > rule->bend)
                        r.breach(path, "element " + std::to_string(rec.element) + " month " + std::to_string(m + 1) + ": " +
                                           std::to_string(v(m)) + " between " + std::to_string(v(m - 1)) + " and " +
                                           std::to_string(v(m + 1)));
                }
                // The 1.5 leaves room for rounding, in the file's unit: if the months sum to 1860
                // their mean is 155, so a year of 156 passes and 157 is a breach.
                if (std::abs(rec.cells[12].value - sum / 12) > 1.5)
                    r.breach(path, "element " + std::to_string(rec.element) + ": the year's " +
                                       std::to_string(rec.cells[12].value) + " where its months' mean is " +
                                       one_place(sum / 12));
            }
        });
}

} // namespace

// The functions are local to this source file and are named nowhere else in it, so a new rule
// needs a line here as well. They share no state but the report they are given, and none relies on
// another having run.
CHECK_RULE("bounds: the monthly normals' smooth year", normal_curves);
CHECK_RULE("bounds: the surface stations' lists by the station table", station_lists_by_table);
CHECK_RULE("bounds: world's days the means of their reports", world_days_from_reports);
CHECK_RULE("bounds: the network normals' class boundaries with their normals", boundaries_with_normals);
CHECK_RULE("bounds: the network's hours within their days", network_hours);
CHECK_RULE("bounds: the normals' periods and stations", normals_periods);

} // namespace demodisc
