// The surface climate against the published normals of its anchor offices: each office's months (mean
// temperature, precipitation, January's wet days), the records of its long series (the deepest snow, the
// lowest temperature, the driest month, the sunniest), its frost and snow seasons, and snow on the ground that
// lies, settles and melts as its falls and warmth make it, within what an office of that climate sees.
#include "apps/depthview/season_file.h"
#include "apps/frostbook/fsi_file.h"
#include "platform/text/cp932.h"
#include "shared/formats/sd_register_file.h"
#include "shared/rank/rank_line.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;
namespace rk = shared::rank;
namespace sd = shared::sd;
using E = s10::Element;

// How far the statistics files' years may stray from the normals: a mean of a few years, not thirty.
constexpr double kMonthMeanReach = 2.5;           // K, January's and August's mean over the years read
constexpr double kOneJanuaryReach = 4.5;          // K, any one year's January
constexpr double kYearRainLow = 0.7, kYearRainHigh = 1.4; // the year's precipitation against the normal's
constexpr double kSunniest = 0.85;                // no month shines more than this share of its day length
constexpr double kFirstDateReach = 21;            // days the mean first frost or snow may stray
constexpr int kRecordLead[2] = {1, 5};            // days the record earliest first frost and snow come before the usual

std::string fixed(double v, int decimals = 1) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

const climate::Anchor* anchor_at(int index) {
    return climate::anchor_of(47000 + index);
}

double half_range(const climate::Anchor& a) {
    return (a.t[7] - a.t[0]) / 2;
}

// The hours the sun is up over a month at an office, the most it can shine.
double possible_sunshine(const climate::Anchor& a, int month) {
    static constexpr int kFirstDay[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    climate::Station s{};
    s.latitude = a.latitude, s.longitude = a.longitude;
    double hours = 0;
    for (int d = 0; d < kDays[month - 1]; ++d)
        hours += climate::sun_up(s, kFirstDay[month - 1] + d, 0, 24);
    return hours;
}

// The statistics files of the anchor offices: their months over the years the disc holds, against the
// normals; and at every station no month sunnier than the sun allows by far.
void office_months(CheckReport& r) {
    std::map<int, std::vector<s10::S10dmData>> years; // office index -> its years
    std::map<int, fs::path> paths;
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int index = std::stoi(m[2]);
        const auto data = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
        if (const climate::Anchor* a = anchor_at(index)) {
            years[index].push_back(data);
            paths[index] = path;
            for (int month = 1; month <= 12; ++month) {
                const double sun = data.at(E::sunshine_hours, month, 4).raw / 10.0, most = possible_sunshine(*a, month);
                if (sun > kSunniest * most)
                    r.breach(path, std::string(a->name) + " month " + std::to_string(month) + ": " + fixed(sun) +
                                       " h of sunshine, " + fixed(100 * sun / most, 0) + " % of the day length");
            }
        }
    });
    for (const auto& [index, list] : years) {
        const climate::Anchor& a = *anchor_at(index);
        const fs::path& path = paths[index];
        const double n = static_cast<double>(list.size());
        double jan = 0, aug = 0, rain = 0, wet = 0, winter_day = 0, warm_day = 0;
        int deepest = 0;
        for (const auto& d : list) {
            const double one = d.at(E::temp_mean, 1, 4).raw / 10.0;
            if (std::abs(one - a.t[0]) > kOneJanuaryReach)
                r.breach(path, std::string(a.name) + ": a January of " + fixed(one) + " against the normal's " + fixed(a.t[0]));
            jan += one / n, aug += d.at(E::temp_mean, 8, 4).raw / 10.0 / n;
            wet += d.at(E::precip_days_1, 1, 4).raw / n;
            for (int m = 1; m <= 12; ++m) {
                rain += d.at(E::precip_total, m, 4).raw / 10.0 / n;
                const double day = d.at(E::precip_day_max, m, 4).raw / 10.0;
                if (m <= 2 || m == 12)
                    winter_day = std::max(winter_day, day);
                else if (m >= 6 && m <= 10)
                    warm_day = std::max(warm_day, day);
                deepest = std::max(deepest, static_cast<int>(d.at(E::snow_depth_max, m, 4).raw));
                // The days of snow cover are those of the depths: none without snow on the ground, one at least
                // with it.
                const long cover = d.at(E::snow_days_0, m, 4).raw, depth = d.at(E::snow_depth_max, m, 4).raw;
                if ((cover > 0) != (depth > 0))
                    r.breach(path, std::string(a.name) + " month " + std::to_string(m) + ": " + std::to_string(cover) +
                                       " days of snow cover with a deepest snow of " + std::to_string(depth) + " cm");
            }
        }
        const std::string at = std::string(a.name) + " over " + std::to_string(list.size()) + " years: ";
        if (std::abs(jan - a.t[0]) > kMonthMeanReach || std::abs(aug - a.t[7]) > kMonthMeanReach)
            r.breach(path, at + "January " + fixed(jan) + ", August " + fixed(aug) + " against the normals' " +
                               fixed(a.t[0]) + " and " + fixed(a.t[7]));
        double normal_rain = 0;
        for (double v : a.mm)
            normal_rain += v;
        if (rain < kYearRainLow * normal_rain || rain > kYearRainHigh * normal_rain)
            r.breach(path, at + fixed(rain, 0) + " mm a year against the normal's " + fixed(normal_rain, 0));
        const double january_wet = climate::wet_days_of(a.number)[0];
        if (wet < 0.55 * january_wet - 1 || wet > 1.6 * january_wet + 3)
            r.breach(path, at + fixed(wet) + " wet days in January against the normal's " + fixed(january_wet));
        // Under the winter monsoon the winter's days fall often and little; the heaviest days are summer's and
        // autumn's.
        if (a.monsoon && winter_day > warm_day)
            r.breach(path, at + "the wettest winter day " + fixed(winter_day) + " mm above the warm season's " +
                               fixed(warm_day));
        if (deepest > 4 * a.deepest + 30)
            r.breach(path, at + "the deepest snow " + std::to_string(deepest) + " cm against a normal of " +
                               fixed(a.deepest, 0));
    }
}

// The records of the offices' long series (peakbook's ranks): the deepest snow within a few times the
// normal's, the lowest temperature as far below January as that climate goes, no month of a wet season
// without rain, none sunnier than the sun allows by far, and on the southern islands no heat beyond the sea's
// (那覇's highest, 36.0 degrees in July 2024, 7.3 above its August normal).
void office_records(CheckReport& r) {
    r.each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const climate::Anchor* a = anchor_at(std::stoi(m[1]));
        if (!a)
            return;
        for (const auto& text : rk::split_rank_lines(read_bytes(path))) {
            const rk::RankLine l = rk::cut_rank_line(text);
            const std::string& f = l.fields[0];
            if (f.find_first_not_of(' ') == std::string::npos || rk::field_remark(f) == 6)
                continue;
            const double v = rk::field_value(f);
            const std::string at = std::string(a->name) + " month " + std::to_string(l.month) + ": the record ";
            if (l.item == 15 && l.month == 13 && v > 4 * a->deepest + 30)
                r.breach(path, at + "deepest snow " + fixed(v, 0) + " cm against a normal of " + fixed(a->deepest, 0));
            // (The open ocean's small season aside.)
            const double coldest = a->t[0] - (3 + 0.6 * half_range(*a));
            if (l.item == 7 && l.month == 13 && half_range(*a) >= 5 && v / 10 > coldest)
                r.breach(path, at + "lowest " + fixed(v / 10) + " degrees, not below " + fixed(coldest) +
                                   " where January's mean is " + fixed(a->t[0]));
            // Under the winter monsoon and on the southern islands in their winter no month of 100 mm goes
            // without rain.
            const bool winter = l.month <= 3 || l.month >= 11;
            const bool wet_season = winter && (a->latitude < 30 || a->monsoon);
            if (l.item == 12 && l.month <= 12 && wet_season && a->mm[static_cast<std::size_t>(l.month - 1)] >= 100 &&
                v / 10 < 0.02 * a->mm[static_cast<std::size_t>(l.month - 1)])
                r.breach(path, at + "driest " + fixed(v / 10) + " mm where the normal is " +
                                   fixed(a->mm[static_cast<std::size_t>(l.month - 1)], 0) + " mm");
            if (l.item == 13 && l.month <= 12 && v / 10 > kSunniest * possible_sunshine(*a, l.month))
                r.breach(path, at + "sunshine " + fixed(v / 10) + " h, more than " + fixed(100 * kSunniest, 0) +
                                   " % of the day length");
            if (l.item == 6 && l.month == 13 && a->latitude < 30 && v / 10 > a->t[7] + 8)
                r.breach(path, at + "highest " + fixed(v / 10) + " degrees on an island of an August mean of " +
                                   fixed(a->t[7]));
        }
    });
}

// Days after 30 September of a month and day of the cold season.
int season_day(int month, int day) {
    static constexpr int kBefore[13] = {0, 92, 123, 151, 182, 212, 243, 273, 304, 334, 0, 31, 61};
    return kBefore[month] + day;
}
int season_day(int date) { // month * 100 + day
    return season_day(date / 100, date % 100);
}

// frostbook's seasons at the offices: frost and snow in (nearly) every winter where the normals have dates
// for them and never where they have none, their mean first days near the normals', and the record earliest
// well before the usual.
void office_seasons(CheckReport& r) {
    const fs::path fsi = r.root / "surface" / "fsi" / "fsi.txt";
    if (!fs::exists(fsi))
        return;
    ++r.files;
    struct Seen {
        int seasons = 0;
        std::array<int, 2> with{}, first_sum{}, earliest{999, 999};
    };
    std::map<int, Seen> seen;
    for (const std::string& l :
         frostbook::split_lines(platform::text::cp932_to_utf8(read_bytes(fsi)))) {
        if (l.size() < 20)
            continue;
        const frostbook::FsiLine f = frostbook::decode_fsi_line(l);
        if (!climate::anchor_of(f.station + 47000))
            continue;
        Seen& s = seen[f.station];
        ++s.seasons;
        for (std::size_t e = 0; e < 2; ++e) { // frost, snow
            const long first = f.value[e * 3 + 1];
            if (first % 10 != 8)
                continue;
            const int day = season_day(static_cast<int>(first / 1000), static_cast<int>(first / 10 % 100));
            ++s.with[e], s.first_sum[e] += day, s.earliest[e] = std::min(s.earliest[e], day);
        }
    }
    const char* names[2] = {"frost", "snow"};
    for (const auto& [station, s] : seen) {
        const climate::Anchor& a = *climate::anchor_of(station + 47000);
        const int usual[2] = {a.first_frost, a.first_snow};
        for (std::size_t e = 0; e < 2; ++e) {
            const std::string at = std::string(a.name) + ": " + names[e] + " ";
            const double share = static_cast<double>(s.with[e]) / s.seasons;
            if (usual[e] == 0) {
                if (s.with[e] > 0)
                    r.breach(fsi, at + "in " + std::to_string(s.with[e]) + " of " + std::to_string(s.seasons) +
                                      " winters where the normals know none");
                continue;
            }
            if (share < (e == 0 ? 0.8 : 0.4)) {
                r.breach(fsi, at + "in only " + std::to_string(s.with[e]) + " of " + std::to_string(s.seasons) + " winters");
                continue;
            }
            const double mean = static_cast<double>(s.first_sum[e]) / s.with[e];
            const int normal = season_day(usual[e]);
            // The first snow's day is held where snow lies every winter; where a winter's deepest is a few
            // cm its first is a sleet shower's, which the days keep only in part.
            const bool regular = e == 0 || a.deepest >= 5;
            if (regular && std::abs(mean - normal) > kFirstDateReach)
                r.breach(fsi, at + "first on season day " + fixed(mean, 0) + " on average against the normal's " +
                                  std::to_string(normal) + " (" + std::to_string(usual[e] / 100) + "/" +
                                  std::to_string(usual[e] % 100) + ")");
            // (Where the usual date comes in the season's first days, its record may lie before the season.)
            if (s.seasons >= 20 && normal > 2 * kRecordLead[e] && s.earliest[e] > normal - kRecordLead[e])
                r.breach(fsi, at + "the earliest first of " + std::to_string(s.seasons) + " winters on season day " +
                                  std::to_string(s.earliest[e]) + ", not before the usual " + std::to_string(normal));
        }
    }
}

// depthview's snow stations: snow does not rise and sink back in a day (fresh snow settles by a fifth or so
// in its first day, not by all of what came; a deep pack beneath it by some centimetres a day of its own).
void snow_spikes(CheckReport& r) {
    constexpr int kSpike = 15; // cm: less may go in a day of rain on it
    constexpr double kSettling = 0.05; // of the pack's depth, what it may settle in a day of rain
    r.each_file("vovezo", "dpv\\d+\\.txt", [&](const fs::path& path, const std::smatch&) {
        std::istringstream in(read_bytes(path));
        int told = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 140)
                continue;
            const auto l = depthview::parse_season_line(line);
            for (std::size_t d = 2; d + 1 <= 31; ++d) {
                const int before = l.depth[d - 1], at = l.depth[d], after = l.depth[d + 1];
                if (before < 0 || at < 0 || after < 0 || before >= 900 || at >= 900 || after >= 900)
                    continue;
                // Risen by at least kSpike beyond what the pack may settle, and sunk back nearly to where it was.
                if (at - before >= kSpike + kSettling * before && at - after >= 0.9 * (at - before) && told++ < 3)
                    r.breach(path, "station " + std::to_string(l.area * 1000 + l.number) + " " +
                                       std::to_string(l.year) + "/" + std::to_string(l.month) + " day " +
                                       std::to_string(d) + ": " + std::to_string(before) + ", " + std::to_string(at) +
                                       ", " + std::to_string(after) + " cm, a rise gone the next day");
            }
        }
    });
}

// The registers' hours: a day's dew point follows its air, not one value through all 24 hours.
void dew_points(CheckReport& r) {
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch&) {
        auto f = sd::RegisterFile::from_bytes(read_bytes(path));
        for (int d = 1; d <= f.days_available(); ++d) {
            const sd::DayRecord rec = f.day(d);
            int lowest = 99999, highest = -99999;
            for (int h = 1; h <= 24; ++h) {
                const auto v = sd::decode_item(rec.hourly(h, 6));
                if (v.r != 8)
                    continue;
                lowest = std::min(lowest, v.q), highest = std::max(highest, v.q);
            }
            if (lowest != 99999 && lowest == highest)
                r.breach(path, "day " + std::to_string(rec.day_of_month()) + ": the dew point " + tenths(lowest) +
                                   " in every hour");
        }
    });
}

} // namespace

CHECK_RULE("anchors: the offices' months against their normals", office_months);
CHECK_RULE("anchors: the offices' records within their climate", office_records);
CHECK_RULE("anchors: the offices' frost and snow seasons", office_seasons);
CHECK_RULE("anchors: snow on the ground rises only with its falls", snow_spikes);
CHECK_RULE("anchors: the registers' dew points follow the air", dew_points);

} // namespace demodisc
