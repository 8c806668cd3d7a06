// The world stations' rules of demodisc --check: the station index's positions, a month, a day and a report
// held to the station's normals for that month, and the month's means to its days', read as the world
// viewer reads the files.
#include "apps/world/daily_logic.h"
#include "apps/world/world_files.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/check/world_fields.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using demodisc::CheckReport;

constexpr auto number = &demodisc::world_number;

// A station's normals of one month: pressure (its indicator), temperature, vapour pressure, humidity,
// precipitation in tenths of a millimetre.
struct Normal {
    std::optional<long> pressure, temperature, vapour, humidity, rain;
    char indicator = ' ';
};
using Normals = std::map<long, std::array<Normal, 13>>;

Normals read_normals(CheckReport& r, const fs::path& file) {
    Normals out;
    if (!fs::exists(file))
        return out;
    ++r.files;
    world::for_each_line(demodisc::read_bytes(file), [&](std::size_t, std::string_view line) {
        const long no = world::column_value(line, 1, 5);
        auto& months = out[no];
        for (int m = 1; m <= 12; ++m) {
            const auto h = world::normals_of(line, m);
            Normal& n = months[static_cast<std::size_t>(m)];
            n.pressure = number(h[1], {-999, -9999});
            n.indicator = h[8].empty() ? ' ' : h[8][0];
            n.temperature = number(h[2], {-999});
            n.vapour = number(h[3], {-999});
            n.humidity = number(h[4], {-999});
            n.rain = number(h[5], {-999});
            const std::string at = "station " + std::to_string(no) + " month " + std::to_string(m) + ": normal ";
            if (n.temperature && (*n.temperature < -600 || *n.temperature > 400))
                r.breach(file, at + "temperature " + demodisc::tenths(*n.temperature));
            if (n.pressure && n.indicator == '0' && (*n.pressure < 9800 || *n.pressure > 10500))
                r.breach(file, at + "sea-level pressure " + demodisc::tenths(*n.pressure));
            if (n.pressure && n.indicator == '8' && (*n.pressure < 5000 || *n.pressure > 10500))
                r.breach(file, at + "station pressure " + demodisc::tenths(*n.pressure));
            if (n.humidity && (*n.humidity < 5 || *n.humidity > 100))
                r.breach(file, at + "humidity " + std::to_string(*n.humidity));
            if (n.vapour && (*n.vapour < 0 || *n.vapour > 400))
                r.breach(file, at + "vapour pressure " + demodisc::tenths(*n.vapour));
            if (n.rain && (*n.rain < 0 || *n.rain > 15000))
                r.breach(file, at + "precipitation " + demodisc::tenths(*n.rain));
        }
        return true;
    });
    // A month's normal temperature lies near its neighbours' (the year turns smoothly).
    for (const auto& [no, months] : out)
        for (int m = 1; m <= 12; ++m) {
            const auto& a = months[static_cast<std::size_t>(m)].temperature;
            const auto& b = months[static_cast<std::size_t>(m % 12 + 1)].temperature;
            if (a && b && std::abs(*a - *b) > 120)
                r.breach(file, "station " + std::to_string(no) + ": normal temperature " + demodisc::tenths(*a) +
                                   " in month " + std::to_string(m) + " and " + demodisc::tenths(*b) + " in the next");
        }
    return out;
}

// A value against its station's normal for the month, `spread` either side; without a normal, the bounds.
struct Held {
    CheckReport& r;
    const fs::path& file;
    std::string at;
    void range(const char* what, std::optional<long> v, long low, long high, bool tenths) {
        if (v && (*v < low || *v > high))
            r.breach(file, at + what + " " + (tenths ? demodisc::tenths(*v) : std::to_string(*v)) + " outside " +
                               (tenths ? demodisc::tenths(low) : std::to_string(low)) + ".." +
                               (tenths ? demodisc::tenths(high) : std::to_string(high)));
    }
    void temperature(const char* what, std::optional<long> v, const Normal* n, long spread) {
        if (n && n->temperature)
            range(what, v, *n->temperature - spread, *n->temperature + spread, true);
        else
            range(what, v, -700, 500, true);
    }
    void pressure(const char* what, std::optional<long> v, char indicator, const Normal* n, long spread) {
        if (n && n->pressure && n->indicator == indicator && (indicator == '0' || indicator == '8'))
            range(what, v, *n->pressure - spread, *n->pressure + spread, true);
        else if (indicator == '0')
            range(what, v, 8700, 10850, true);
        else if (indicator == '8')
            range(what, v, 4000, 10850, true);
    }
};

std::string day_file(int month, int day) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return "dy" + two(month) + two(day) + ".dat";
}

const Normal* normal_of(const Normals& normals, long no, int month) {
    const auto it = normals.find(no);
    return it == normals.end() ? nullptr : &it->second[static_cast<std::size_t>(month)];
}

void check_index(CheckReport& r, const fs::path& idx, const Normals& normals) {
    if (!fs::exists(idx))
        return;
    for (const auto& e : world::parse_index(demodisc::read_bytes(idx)).items) {
        const std::string at = "station " + std::to_string(e.number) + ": ";
        const bool lat_known = e.ido != 9999 && e.ido != -9999;
        const bool lon_known = e.keido != 99999 && e.keido != -99999 && e.keido != -19999;
        if (lat_known && (std::abs(e.ido) > 9000 || std::abs(e.ido) % 100 >= 60))
            r.breach(idx, at + "latitude " + std::to_string(e.ido) + " is no position");
        if (lon_known && (std::abs(e.keido) > 18000 || std::abs(e.keido) % 100 >= 60))
            r.breach(idx, at + "longitude " + std::to_string(e.keido) + " is no position");
        if (e.kiatukei != -999 && (e.kiatukei < -50 || e.kiatukei > 5000))
            r.breach(idx, at + "barometer height " + std::to_string(e.kiatukei) + " m");
        if (e.jisa < -1200 || e.jisa > 1400 || e.jisa % 25 != 0)
            r.breach(idx, at + "time difference " + std::to_string(e.jisa) + " is no zone's");
        // Local standard time keeps within a few hours of the sun's.
        const double lon = e.keido / 100 + (e.keido % 100) / 60.0;
        if (lon_known && std::abs(e.jisa / 100.0 - lon / 15.0) > 2.25)
            r.breach(idx, at + "time difference " + std::to_string(e.jisa) + " at longitude " +
                              world::degrees_text(e.keido));
        // A barometer's height is the one its station-level pressure normals give (the standard atmosphere's
        // within a few hundred metres of weather).
        if (const auto n = normals.find(e.number); n != normals.end() && e.kiatukei != -999)
            for (int m = 1; m <= 12; ++m)
                if (const Normal& x = n->second[static_cast<std::size_t>(m)]; x.pressure && x.indicator == '8') {
                    const double height = 44330.8 * (1 - std::pow(*x.pressure / 10.0 / 1013.25, 0.190263));
                    if (std::abs(height - e.kiatukei) > 250)
                        r.breach(idx, at + "barometer at " + std::to_string(e.kiatukei) + " m where its station pressure normal " +
                                          demodisc::tenths(*x.pressure) + " hPa (normal/month.dat) puts it near " +
                                          std::to_string(std::lround(height)) + " m");
                    break;
                }
        // The station's normals for its place: the year's mean falls with latitude and height, the warm
        // month comes in its hemisphere's summer.
        const auto n = normals.find(e.number);
        if (!lat_known || n == normals.end())
            continue;
        const double lat = std::abs(e.ido / 100 + (e.ido % 100) / 60.0);
        double sum = 0;
        int months = 0, warm = 0;
        long warmest = -100000;
        for (int m = 1; m <= 12; ++m)
            if (const auto& t = n->second[static_cast<std::size_t>(m)].temperature) {
                sum += static_cast<double>(*t), ++months;
                if (*t > warmest)
                    warmest = *t, warm = m;
            }
        if (months < 12)
            continue;
        const double mean = sum / 120.0;
        const double height = e.kiatukei == -999 ? 0 : e.kiatukei;
        const double warmest_possible = 32 - 0.5 * std::max(0.0, lat - 20) - 0.004 * height;
        const double coldest_possible = 20 - 1.0 * lat - 0.0065 * height;
        const bool north = e.ido > 0;
        const bool summer_right = lat < 15 || (north ? (warm >= 5 && warm <= 9) : (warm <= 3 || warm >= 11));
        if (mean > warmest_possible || mean < coldest_possible || !summer_right)
            r.breach(idx, at + "at latitude " + world::degrees_text(e.ido) + ", height " +
                              std::to_string(e.kiatukei) + " m: its normals (" + (fs::path("normal") / "month.dat").string() +
                              ") give a year's mean of " + demodisc::tenths(std::lround(mean * 10)) +
                              " and the warmest month " + std::to_string(warm));
    }
}

void world_files(CheckReport& r) {
    const fs::path base = r.root / "world";
    if (!fs::exists(base))
        return;
    const Normals normals = read_normals(r, base / "normal" / "month.dat");
    check_index(r, base / "world.idx", normals);

    // The months.
    r.each_file("world", "mn(\\d{4})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const int n = world::days_in_month(year, month);
        world::for_each_line(demodisc::read_bytes(path), [&](std::size_t, std::string_view line) {
            const long no = world::column_value(line, 1, 5);
            const auto f = world::month_fields(line);
            Held h{r, path, "station " + std::to_string(no) + " month " + std::to_string(month) + ": "};
            if (world::column_value(line, 6, 4) != year || world::column_value(line, 21, 2) != month)
                h.r.breach(path, h.at + "the line says " + std::string(world::column(line, 6, 4)) + "/" +
                                     std::string(world::column(line, 21, 2)));
            const Normal* nm = normal_of(normals, no, month);
            auto v = [&](int k, std::initializer_list<long> missing) {
                return number(f[static_cast<std::size_t>(k)], missing);
            };
            const char ind = f[54].empty() ? ' ' : f[54][0];
            const char ind_high = line.size() > 80 ? line[80] : ' ', ind_low = line.size() > 90 ? line[90] : ' ';
            h.pressure("mean pressure", v(0, {-9999}), ind, nm, 200);
            h.pressure("highest pressure", v(18, {-9999}), ind_high, nm, 600);
            h.pressure("lowest pressure", v(20, {-9999}), ind_low, nm, 900);
            h.temperature("mean temperature", v(2, {-999}), nm, 70);
            h.temperature("mean of the maxima", v(4, {-999}), nm, 160);
            h.temperature("mean of the minima", v(6, {-999}), nm, 160);
            h.temperature("highest temperature", v(23, {-999}), nm, 260);
            h.temperature("lowest temperature", v(25, {-999}), nm, 300);
            const auto t = v(2, {-999}), tx = v(4, {-999}), tn = v(6, {-999}), hi = v(23, {-999}),
                       lo = v(25, {-999});
            if (t && tx && tn && !(*tn <= *t && *t <= *tx))
                h.r.breach(path, h.at + "mean temperature " + demodisc::tenths(*t) + " outside the means of the minima " +
                                     demodisc::tenths(*tn) + " and the maxima " + demodisc::tenths(*tx));
            if (hi && tx && *hi < *tx)
                h.r.breach(path, h.at + "highest temperature " + demodisc::tenths(*hi) + " below the mean of the maxima " +
                                     demodisc::tenths(*tx));
            if (lo && tn && *lo > *tn)
                h.r.breach(path, h.at + "lowest temperature " + demodisc::tenths(*lo) + " above the mean of the minima " +
                                     demodisc::tenths(*tn));
            if (nm && nm->vapour)
                h.range("mean vapour pressure", v(8, {-999}), std::max(0L, *nm->vapour / 3), *nm->vapour * 2 + 30, true);
            else
                h.range("mean vapour pressure", v(8, {-999}), 0, 450, true);
            if (nm && nm->humidity)
                h.range("mean humidity", v(10, {-99}), std::max(1L, *nm->humidity - 30), std::min(100L, *nm->humidity + 30), false);
            else
                h.range("mean humidity", v(10, {-99}), 1, 100, false);
            h.range("highest humidity", v(28, {-99}), 1, 100, false);
            h.range("lowest humidity", v(30, {-99}), 0, 100, false);
            h.range("mean wind speed", v(16, {-99}), 0, 30, false);
            h.range("maximum wind speed", v(36, {-99}), 0, 80, false);
            h.range("mean cloud amount", v(12, {-99}), 0, 100, false);
            const auto rain = v(14, {-999, -1});
            if (nm && nm->rain)
                h.range("precipitation", rain, 0, *nm->rain * 4 / 10 + 250, false);
            else
                h.range("precipitation", rain, 0, 3000, false);
            if (const auto day_max = v(33, {-999, -1}); day_max && rain && *day_max > *rain)
                h.r.breach(path, h.at + "greatest day's precipitation " + std::to_string(*day_max) +
                                     " above the month's " + std::to_string(*rain));
            h.range("maximum wind direction", v(37, {-9}), 0, 36, false);
            h.range("most frequent direction", v(40, {-9}), 0, 36, false);
            h.range("observations of the most frequent direction", v(41, {-99}), 0, 8 * n, false);
            // Day counts and the days of each mean fit the month; dates name its days.
            for (int k : {1, 3, 5, 7, 9, 11, 13, 15, 17, 22, 27, 32, 35, 39, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
                          52, 53})
                h.range(("field " + std::to_string(k) + " days").c_str(), v(k, {-9, -99}), 0, n, false);
            for (int k : {19, 21, 24, 26, 29, 31, 34, 38}) {
                const std::string& d = f[static_cast<std::size_t>(k)];
                if (world::is_blank(d) || d == "   0" || d == "  00" || d == " 000" || d == "0000")
                    continue;
                const long date = std::atol(d.c_str());
                if (date % 100 < 1 || date % 100 > n || (date >= 100 && date / 100 != month))
                    h.r.breach(path, h.at + "field " + std::to_string(k) + " date " + d + " is no day of the month");
            }
            return true;
        });
    });

    // A month's means are the means of its days: where one is not, the day farthest from it is named.
    r.each_file("world", "mn(\\d{4})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const int n = world::days_in_month(year, month);
        std::map<long, std::map<int, world::DayFields>> days;
        for (int d = 1; d <= n; ++d) {
            const fs::path f = path.parent_path().parent_path() / "daily" / day_file(month, d);
            if (!fs::exists(f))
                continue;
            world::for_each_line(demodisc::read_bytes(f), [&](std::size_t, std::string_view line) {
                days[world::column_value(line, 1, 5)][d] = world::day_fields(line);
                return true;
            });
        }
        // Month field, day field, missing marks, the rounding the month may differ by.
        struct Mean {
            int month_field, day_field;
            std::initializer_list<long> missing;
            long tolerance;
            const char* what;
        };
        static const Mean kMeans[] = {{0, 1, {-9999}, 3, "mean pressure"},      {2, 3, {-999}, 3, "mean temperature"},
                                      {4, 5, {-999}, 3, "mean of the maxima"},   {6, 7, {-999}, 3, "mean of the minima"},
                                      {10, 9, {-99}, 1, "mean humidity"},        {12, 18, {-99}, 2, "mean cloud amount"},
                                      {16, 13, {-99}, 1, "mean wind speed"}};
        world::for_each_line(demodisc::read_bytes(path), [&](std::size_t, std::string_view line) {
            const long no = world::column_value(line, 1, 5);
            const auto f = world::month_fields(line);
            const auto it = days.find(no);
            if (it == days.end())
                return true;
            for (const Mean& x : kMeans) {
                const auto mv = number(f[static_cast<std::size_t>(x.month_field)], x.missing);
                if (!mv)
                    continue;
                long sum = 0;
                int count = 0;
                for (const auto& [d, day] : it->second)
                    if (const auto v = number(day.field[static_cast<std::size_t>(x.day_field)], x.missing))
                        sum += *v, ++count;
                if (count == 0)
                    continue;
                const double mean = static_cast<double>(sum) / count;
                if (std::abs(static_cast<double>(*mv) - mean) <= static_cast<double>(x.tolerance) + 0.5)
                    continue;
                int far = 0;
                double farthest = -1;
                for (const auto& [d, day] : it->second)
                    if (const auto v = number(day.field[static_cast<std::size_t>(x.day_field)], x.missing))
                        if (const double off = std::abs(static_cast<double>(*v) - mean); off > farthest)
                            farthest = off, far = d;
                r.breach(path, "station " + std::to_string(no) + " month " + std::to_string(month) + ": " + x.what +
                                   " " + std::to_string(*mv) + " where its " + std::to_string(count) +
                                   " days average " + std::to_string(std::lround(mean)) + " (the farthest, day " +
                                   std::to_string(far) + " in " + day_file(month, far) + ")");
            }
            // Where the daily files hold every day of the month's means, its counts are its days': the days of
            // sand, precipitation, fog, snow and thunder, and the days of its most frequent direction.
            const auto present = number(f[1], {-9, -99});
            if (!present || *present != static_cast<long>(it->second.size()))
                return true;
            const std::string at = "station " + std::to_string(no) + " month " + std::to_string(month) + ": ";
            static constexpr std::pair<int, int> kCounts[] = {{43, 20}, {44, 21}, {45, 22}, {46, 23}, {47, 24}};
            static constexpr const char* kCounted[] = {"sand", "precipitation", "fog", "snow", "thunder"};
            for (std::size_t c = 0; c < std::size(kCounts); ++c) {
                const auto mv = number(f[static_cast<std::size_t>(kCounts[c].first)], {-9, -99});
                if (!mv)
                    continue;
                long days_with = 0;
                for (const auto& [d, day] : it->second)
                    days_with += number(day.field[static_cast<std::size_t>(kCounts[c].second)], {}).value_or(0) == 1;
                if (*mv != days_with)
                    r.breach(path, at + "days of " + kCounted[c] + " " + std::to_string(*mv) + " where its days' files mark " +
                                       std::to_string(days_with));
            }
            std::map<long, long> directions;
            for (const auto& [d, day] : it->second)
                if (const auto dir = number(day.field[16], {-9}))
                    ++directions[*dir];
            long most = 0;
            for (const auto& [dir, k] : directions)
                most = std::max(most, k);
            const auto mode = number(f[40], {-9}), mode_days = number(f[41], {-99});
            if (mode_days && *mode_days != most)
                r.breach(path, at + "the most frequent direction on " + std::to_string(*mode_days) +
                                   " days where its days' files give it on " + std::to_string(most));
            else if (mode && mode_days && directions[*mode] != most)
                r.breach(path, at + "the most frequent direction " + std::to_string(*mode) + " where its days' files " +
                                   "give it on " + std::to_string(directions[*mode]) + " days and another on " +
                                   std::to_string(most));
            return true;
        });
    });

    // The days.
    r.each_file("world", "dy(\\d{2})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::atoi(path.parent_path().parent_path().filename().string().c_str());
        const int month = std::stoi(m[1]), day = std::stoi(m[2]);
        if (month < 1 || month > 12 || day < 1 || day > world::days_in_month(year, month)) {
            r.breach(path, "no day of the calendar");
            return;
        }
        world::for_each_line(demodisc::read_bytes(path), [&](std::size_t, std::string_view line) {
            const long no = world::column_value(line, 1, 5);
            const auto d = world::day_fields(line);
            Held h{r, path, "station " + std::to_string(no) + " day " + std::to_string(day) + ": "};
            const Normal* nm = normal_of(normals, no, month);
            auto v = [&](int k, std::initializer_list<long> missing) {
                return number(d.field[static_cast<std::size_t>(k)], missing);
            };
            const char ind = d.field[2].empty() ? ' ' : d.field[2][0];
            h.pressure("mean pressure", v(1, {-9999}), ind, nm, 600);
            h.temperature("mean temperature", v(3, {-999}), nm, 200);
            h.temperature("maximum temperature", v(5, {-999}), nm, 260);
            h.temperature("minimum temperature", v(7, {-999}), nm, 300);
            const auto t = v(3, {-999}), tx = v(5, {-999}), tn = v(7, {-999});
            if (t && tx && tn && !(*tn <= *t && *t <= *tx))
                h.r.breach(path, h.at + "mean temperature " + demodisc::tenths(*t) + " outside the minimum " +
                                     demodisc::tenths(*tn) + " and the maximum " + demodisc::tenths(*tx));
            h.range("mean humidity", v(9, {-99}), 1, 100, false);
            h.range("precipitation", v(11, {-999, -1}), 0, 5000, true);
            h.range("mean wind speed", v(13, {-99}), 0, 40, false);
            h.range("maximum wind speed", v(15, {-99}), 0, 80, false);
            h.range("maximum wind direction", v(16, {-9}), 0, 36, false);
            h.range("mean cloud amount", v(18, {-99}), 0, 100, false);
            // A day's strongest wind blows at least as hard as its mean, and not ten times as hard.
            if (const auto mean = v(13, {-99}), top = v(15, {-99}); mean && top && (*top < *mean || *top > *mean + 30))
                h.r.breach(path, h.at + "maximum wind " + std::to_string(*top) + " m/s with a mean of " +
                                     std::to_string(*mean));
            // The day's four weather codes are of the code table, and a phenomenon among them is marked as
            // occurring that day (dust storm, rain, fog, snow, thunder).
            for (std::size_t c = 1; c <= 4; ++c) {
                const std::string& w = d.flag[c];
                if (w.empty() || w == " ")
                    continue;
                static const std::string kCodes = "0123456789ABCDEF";
                if (w.size() != 1 || kCodes.find(w[0]) == std::string::npos) {
                    h.r.breach(path, h.at + "weather code '" + w + "' is none of the code table's");
                    continue;
                }
                const char code = w[0];
                const std::size_t mark = code == '6' ? 20 : code == '9' || code == 'A' ? 21 : code == '8' ? 22
                                       : code == 'C' ? 23 : code == 'F' ? 24 : 0;
                if (mark && d.field[mark] == "0")
                    h.r.breach(path, h.at + "weather code " + w + " of report " + std::to_string(c) +
                                         " on a day whose occurrence marks have it not");
            }
            // Each phenomenon of the day occurred (1) or not (0).
            for (std::size_t k = 20; k <= 24; ++k)
                if (const std::string& mark = d.field[k]; !world::is_blank(mark) && mark != "0" && mark != "1")
                    h.r.breach(path, h.at + "occurrence mark " + mark + " is neither 0 nor 1");
            return true;
        });
    });

    // The synoptic reports.
    r.each_file("world", "hr(\\d{2})(\\d{2})\\.dat", [&](const fs::path& path, const std::smatch& m) {
        const int month = std::stoi(m[1]), day = std::stoi(m[2]);
        world::for_each_line(demodisc::read_bytes(path), [&](std::size_t, std::string_view line) {
            auto field = [&](world::Hr f) {
                const world::Column c = world::hr_column(f);
                return world::column(line, c.start, c.len);
            };
            const long no = world::column_value(line, 1, 5);
            Held h{r, path, "station " + std::to_string(no) + " report " + std::string(field(world::Hr::hour)) + ": "};
            if (number(field(world::Hr::day), {}) != day)
                h.r.breach(path, h.at + "the line says day " + std::string(field(world::Hr::day)));
            h.range("hour", number(field(world::Hr::hour), {}), 0, 23, false);
            const Normal* nm = normal_of(normals, no, month);
            const std::string_view ind = field(world::Hr::indicator);
            h.pressure("pressure", number(field(world::Hr::pressure), {-9999}), ind.empty() ? ' ' : ind[0], nm, 700);
            h.temperature("temperature", number(field(world::Hr::temperature), {-999}), nm, 300);
            h.range("humidity", number(field(world::Hr::humidity), {-99, -999}), 1, 100, false);
            // 99: the direction varies.
            h.range("wind direction", number(field(world::Hr::direction), {-9, -99, 99}), 0, 36, false);
            h.range("wind speed", number(field(world::Hr::speed), {-99, -999}), 0, 80, false);
            h.range("cloud amount", number(field(world::Hr::total), {-9}), 0, 9, false);
            // The flags and codes of the code table.
            auto one_of = [&](world::Hr f, const char* what, std::string_view allowed) {
                const std::string_view c = field(f);
                if (!c.empty() && allowed.find(c[0]) == std::string_view::npos)
                    h.r.breach(path, h.at + what + " '" + std::string(c) + "' is none of the code table's");
            };
            one_of(world::Hr::total_flag, "total cloud flag", " A");
            one_of(world::Hr::low_amount_flag, "low cloud flag", " A1");
            one_of(world::Hr::low_flag, "low cloud type flag", " 1");
            one_of(world::Hr::middle_flag, "middle cloud type flag", " 1");
            one_of(world::Hr::high_flag, "high cloud type flag", " 1");
            one_of(world::Hr::present_flag, "present weather flag", " AB1");
            one_of(world::Hr::past_flag, "past weather flag", " A1");
            for (world::Hr f : {world::Hr::total, world::Hr::low_amount, world::Hr::low, world::Hr::middle,
                                world::Hr::high, world::Hr::past})
                one_of(f, "code", " /0123456789");
            // The present weather fits the air it is reported in: snow in the cold, fog in damp air.
            if (const auto ww = number(field(world::Hr::present), {-9})) {
                const auto t = number(field(world::Hr::temperature), {-999});
                const auto rh = number(field(world::Hr::humidity), {-99});
                if (*ww >= 70 && *ww <= 79 && t && *t > 60)
                    h.r.breach(path, h.at + "present weather " + std::to_string(*ww) + " (snow) at " + demodisc::tenths(*t) +
                                         " degrees");
                if (((*ww >= 40 && *ww <= 49) || *ww == 11 || *ww == 12) && rh && *rh < 75)
                    h.r.breach(path, h.at + "present weather " + std::to_string(*ww) + " (fog) at " + std::to_string(*rh) +
                                         " % humidity");
            }
            return true;
        });
    });
}

} // namespace

CHECK_RULE("world: the stations' index, months, days and reports within their normals", world_files);
