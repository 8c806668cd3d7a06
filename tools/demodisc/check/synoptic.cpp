// world's synoptic reports against what else tells of their hours: a day's line is the statistics of its four
// reports (their mean pressure and cloud, a strongest wind none of theirs exceeds and not far above their
// strongest), a report's cloud types agree with its amounts, and a station of the surface registers reports
// the hour its register gives (youso's 東京 at 03, 09, 15 and 21 h the values of world's reports).
#include "apps/world/daily_logic.h"
#include "apps/world/world_files.h"
#include "shared/formats/sd_register_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/check/world_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;

std::string one_place(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// One report as the hourly view reads it.
struct Report {
    int utc_day = 0, hour = 0;
    int local_day = 0, local_hour = 0; // the local day of the month (0 or beyond its days: another month's)
    std::optional<long> pressure, temperature, humidity, speed;
    char indicator = ' ';
    int total = -1, low_amount = -1; // codes 0 to 9; -1 blank or "/"
    int low = -1, middle = -1, high = -1; // cloud types; -1 blank, omitted or "/"
    std::optional<long> present;          // the present weather's code
    std::string file;
};

constexpr auto value_of = &world_number;

int code_of(std::string_view field) {
    return field.size() == 1 && field[0] >= '0' && field[0] <= '9' ? field[0] - '0' : -1;
}

// The reports of a year's month on the disc, by station; empty when the month keeps none.
std::map<long, std::vector<Report>> month_reports(const fs::path& base, int year, int month,
                                                  const std::map<long, int>& jisa) {
    std::map<long, std::vector<Report>> out;
    const int days = world::days_in_month(year, month);
    for (int day = 1; day <= days; ++day) {
        char name[32];
        std::snprintf(name, sizeof name, "hr%02d%02d.dat", month, day);
        const fs::path p = base / std::to_string(year) / "hour" / name;
        if (!fs::exists(p))
            continue;
        world::for_each_line(read_bytes(p), [&](std::size_t, std::string_view line) {
            auto field = [&](world::Hr h) {
                const world::Column c = world::hr_column(h);
                return world::column(line, c.start, c.len);
            };
            const long station = world::column_value(line, 1, 5);
            const auto j = jisa.find(station);
            if (j == jisa.end())
                return true;
            Report x;
            x.utc_day = day;
            x.hour = static_cast<int>(value_of(field(world::Hr::hour), {}).value_or(0));
            const int local = x.hour + j->second / 100;
            x.local_day = day + (local < 0 ? -1 : local >= 24 ? 1 : 0);
            x.local_hour = (local + 24) % 24;
            x.pressure = value_of(field(world::Hr::pressure), {-9999, -999});
            const std::string_view ind = field(world::Hr::indicator);
            x.indicator = ind.empty() ? ' ' : ind[0];
            x.temperature = value_of(field(world::Hr::temperature), {-999});
            x.humidity = value_of(field(world::Hr::humidity), {-99});
            x.speed = value_of(field(world::Hr::speed), {-99, -999});
            x.total = code_of(field(world::Hr::total));
            x.low_amount = field(world::Hr::low_amount_flag) == "1" ? 0 : code_of(field(world::Hr::low_amount));
            auto type = [&](world::Hr code, world::Hr flag) {
                return field(flag) == "1" ? -1 : code_of(field(code));
            };
            x.low = type(world::Hr::low, world::Hr::low_flag);
            x.middle = type(world::Hr::middle, world::Hr::middle_flag);
            x.high = type(world::Hr::high, world::Hr::high_flag);
            x.present = value_of(field(world::Hr::present), {-9});
            x.file = name;
            out[station].push_back(x);
            return true;
        });
    }
    return out;
}

std::map<long, int> station_jisa(const fs::path& base) {
    std::map<long, int> jisa;
    if (const fs::path idx = base / "world.idx"; fs::exists(idx))
        for (const auto& e : world::parse_index(read_bytes(idx)).items)
            jisa[e.number] = e.jisa;
    return jisa;
}

// Each month of the disc that keeps reports: f(year, month, reports by station).
template <class F> void each_reported_month(const fs::path& base, F&& f) {
    const std::map<long, int> jisa = station_jisa(base);
    if (jisa.empty())
        return;
    for (const auto& entry : fs::directory_iterator(base)) {
        const std::string y = entry.path().filename().string();
        if (y.size() != 4 || !fs::is_directory(entry.path() / "hour"))
            continue;
        const int year = std::atoi(y.c_str());
        for (int month = 1; month <= 12; ++month)
            if (auto reports = month_reports(base, year, month, jisa); !reports.empty())
                f(year, month, reports);
    }
}

// The tenths of the sky a total cloud code stands for, as the hourly view shows it: 0, "0以上1以下", "2～3",
// 4, 5, 6, "7～8", "9以上10未満", "10（隙間なし）".
std::pair<double, double> tenths_of(int code) {
    static constexpr std::pair<double, double> kRange[] = {{0, 0}, {0, 1}, {2, 3}, {4, 4}, {5, 5},
                                                           {6, 6}, {7, 8}, {9, 9.9}, {10, 10}};
    return kRange[code];
}

// A day's line against the four reports of its local day: its mean pressure their mean (to the rounding of
// a tenth), its mean cloud within what their amounts stand for, its strongest wind no weaker than theirs and
// not half again their strongest and more.
void world_days_as_their_reports(CheckReport& r) {
    const fs::path base = r.root / "world";
    if (!fs::exists(base))
        return;
    each_reported_month(base, [&](int year, int month, const std::map<long, std::vector<Report>>& reports) {
        const int days = world::days_in_month(year, month);
        for (int day = 1; day <= days; ++day) {
            char name[32];
            std::snprintf(name, sizeof name, "dy%02d%02d.dat", month, day);
            const fs::path p = base / std::to_string(year) / "daily" / name;
            if (!fs::exists(p))
                continue;
            world::for_each_line(read_bytes(p), [&](std::size_t, std::string_view line) {
                const long station = world::column_value(line, 1, 5);
                const auto st = reports.find(station);
                if (st == reports.end() || world::column_value(line, 12, 2) != day)
                    return true;
                std::vector<const Report*> four;
                for (const Report& x : st->second)
                    if (x.local_day == day)
                        four.push_back(&x);
                if (four.size() != 4)
                    return true;
                const world::DayFields f = world::day_fields(line);
                std::string in, listed;
                for (const Report* x : four)
                    if (in.find(x->file) == std::string::npos)
                        in += (in.empty() ? " in " : ", ") + x->file;
                const std::string at = "station " + std::to_string(station) + " day " + std::to_string(day) + ": ";
                // The mean pressure.
                const char ind = f.field[2].empty() ? ' ' : f.field[2][0];
                if (const auto mean = value_of(f.field[1], {-9999, -999}); mean && ind != '9' && ind != ' ') {
                    double sum = 0;
                    bool all = true;
                    std::string given;
                    for (const Report* x : four) {
                        all = all && x->pressure && x->indicator == ind;
                        if (x->pressure)
                            sum += static_cast<double>(*x->pressure),
                                given += (given.empty() ? "" : "/") +
                                         (ind == '0' || ind == '8' ? one_place(static_cast<double>(*x->pressure) / 10)
                                                                   : std::to_string(*x->pressure));
                    }
                    if (all && std::abs(static_cast<double>(*mean) - sum / 4) > 1)
                        r.breach(p, at + "a mean pressure of " +
                                        (ind == '0' || ind == '8' ? one_place(static_cast<double>(*mean) / 10)
                                                                  : std::to_string(*mean)) +
                                        " where the day's four reports give " + given + in);
                }
                // The mean cloud.
                if (const auto mean = value_of(f.field[18], {-99})) {
                    double lo = 0, hi = 0;
                    bool all = true;
                    std::string given;
                    for (const Report* x : four) {
                        all = all && x->total >= 0 && x->total <= 8;
                        if (x->total >= 0 && x->total <= 8) {
                            lo += tenths_of(x->total).first * 10 / 4, hi += tenths_of(x->total).second * 10 / 4;
                            given += (given.empty() ? "" : ", ") + std::to_string(x->total);
                        }
                    }
                    if (all && (static_cast<double>(*mean) < lo - 1 || static_cast<double>(*mean) > hi + 1))
                        r.breach(p, at + "a mean cloud of " + one_place(static_cast<double>(*mean) / 10) +
                                        " tenths where the day's four reports give the codes " + given + " (" +
                                        one_place(lo / 10) + " to " + one_place(hi / 10) + " tenths)" + in);
                }
                // The strongest wind.
                if (const auto top = value_of(f.field[15], {-99})) {
                    long strongest = -1;
                    std::string given;
                    for (const Report* x : four)
                        if (x->speed)
                            strongest = std::max(strongest, *x->speed),
                            given += (given.empty() ? "" : ", ") + std::to_string(*x->speed);
                    if (strongest >= 0 &&
                        (*top < strongest || static_cast<double>(*top) > 1.5 * static_cast<double>(strongest) + 3))
                        r.breach(p, at + "a strongest wind of " + std::to_string(*top) +
                                        " m/s where the day's four reports give " + given + in);
                }
                return true;
            });
        }
    });
}

// A report's cloud types against its amounts: no low cloud named where the low amount is none and none
// missing where it is some, no more low cloud than cloud, a cirrostratus over the whole sky only under a
// full sky, the thick altostratus or nimbostratus only under six tenths or more, no type under a clear sky; a
// fall from a whole sky under low cloud over nearly all of it, and nothing seen above a whole sky of low cloud.
void world_cloud_types(CheckReport& r) {
    const fs::path base = r.root / "world";
    if (!fs::exists(base))
        return;
    each_reported_month(base, [&](int year, int, const std::map<long, std::vector<Report>>& reports) {
        for (const auto& [station, list] : reports)
            for (const Report& x : list) {
                const fs::path p = base / std::to_string(year) / "hour" / x.file;
                const std::string at = "station " + std::to_string(station) + " report " + std::to_string(x.hour) +
                                       " UTC of day " + std::to_string(x.utc_day) + ": ";
                if (x.total < 0 || x.total > 8)
                    continue;
                if (x.low_amount >= 0 && x.low_amount <= 8 && x.low_amount > x.total)
                    r.breach(p, at + "a low cloud amount of code " + std::to_string(x.low_amount) +
                                    " under a total of code " + std::to_string(x.total));
                if (x.low == 0 && x.low_amount > 0 && x.low_amount <= 8)
                    r.breach(p, at + "no low cloud (type 0) with a low cloud amount of code " + std::to_string(x.low_amount));
                if (x.low > 0 && x.low_amount == 0)
                    r.breach(p, at + "low cloud of type " + std::to_string(x.low) + " with no low cloud amount");
                if (x.high == 7 && x.total != 8)
                    r.breach(p, at + "a cirrostratus over the whole sky (type 7) with a total cloud of code " +
                                    std::to_string(x.total));
                if (x.middle == 2 && x.total < 5)
                    r.breach(p, at + "a thick altostratus or nimbostratus (type 2) with a total cloud of code " +
                                    std::to_string(x.total));
                // Rain or snow from a whole sky falls from a low layer over nearly all of it (code 6, seven
                // tenths, or more).
                const bool falling = x.present && *x.present >= 50 && *x.present <= 99;
                if (falling && x.total == 8 && x.low_amount >= 0 && x.low_amount < 6)
                    r.breach(p, at + "a fall of code " + std::to_string(*x.present) + " from a whole sky under a low cloud amount of code " +
                                    std::to_string(x.low_amount));
                if (x.low_amount == 8 && (x.middle >= 0 || x.high >= 0))
                    r.breach(p, at + "middle and high cloud types " + std::to_string(x.middle) + "/" +
                                    std::to_string(x.high) + " seen over a whole sky of low cloud");
                if (x.total == 0 && (x.low > 0 || x.middle > 0 || x.high > 0))
                    r.breach(p, at + "cloud types " + std::to_string(x.low) + "/" + std::to_string(x.middle) + "/" +
                                    std::to_string(x.high) + " under a clear sky");
            }
    });
}

// A station of the surface registers reports the hours its register gives (youso's hours): the temperature,
// sea-level pressure and humidity of the report are those of the register's hour, rounded as each keeps them.
void world_reports_as_registers(CheckReport& r) {
    const fs::path base = r.root / "world";
    if (!fs::exists(base))
        return;
    each_reported_month(base, [&](int year, int month, const std::map<long, std::vector<Report>>& reports) {
        for (const auto& [station, list] : reports) {
            char name[32];
            std::snprintf(name, sizeof name, "sd%04d%02d.%03ld", year, month, station % 1000);
            const fs::path reg = r.root / "surface" / "genbo" / std::to_string(year) / std::to_string(station) / name;
            if (!fs::exists(reg))
                continue;
            const auto file = shared::sd::RegisterFile::from_bytes(read_bytes(reg));
            const int days = world::days_in_month(year, month);
            for (const Report& x : list) {
                if (x.local_day < 1 || x.local_day > days || x.local_hour == 0 || x.local_day > file.days_available())
                    continue;
                const shared::sd::DayRecord rec = file.day(x.local_day);
                auto hour = [&](int item) -> std::optional<long> {
                    const auto v = shared::sd::decode_item(rec.hourly(x.local_hour, item));
                    if (v.r != 8 && v.r != 5)
                        return std::nullopt;
                    return v.q;
                };
                const fs::path p = base / std::to_string(year) / "hour" / x.file;
                const std::string at = "station " + std::to_string(station) + " report " + std::to_string(x.hour) +
                                       " UTC of day " + std::to_string(x.utc_day) + " (" + std::to_string(x.local_hour) +
                                       " h of day " + std::to_string(x.local_day) + "): ";
                const std::string in = " in " + reg.filename().string();
                if (const auto t = hour(5); t && x.temperature && *t != *x.temperature)
                    r.breach(p, at + "a temperature of " + one_place(static_cast<double>(*x.temperature) / 10) +
                                    " where the register's hour gives " + one_place(static_cast<double>(*t) / 10) + in);
                if (const auto sea = hour(2); sea && x.pressure && x.indicator == '0' && *sea + 8000 != *x.pressure)
                    r.breach(p, at + "a sea-level pressure of " + one_place(static_cast<double>(*x.pressure) / 10) +
                                    " where the register's hour gives " +
                                    one_place(static_cast<double>(*sea + 8000) / 10) + in);
                if (const auto rh = hour(8); rh && x.humidity && *rh != *x.humidity)
                    r.breach(p, at + "a humidity of " + std::to_string(*x.humidity) + " % where the register's hour gives " +
                                    std::to_string(*rh) + in);
            }
        }
    });
}

CHECK_RULE("world: a day's line the statistics of its four reports", world_days_as_their_reports);
CHECK_RULE("world: a report's cloud types those its amounts allow", world_cloud_types);
CHECK_RULE("world: a registered station's report its register's hour", world_reports_as_registers);

} // namespace
} // namespace demodisc
