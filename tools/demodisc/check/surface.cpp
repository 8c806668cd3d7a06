// The surface stations' rules of demodisc --check: the cold-season records of fsi.txt and the first snow
// caps of the mountains, held to their own years and to the calendar.
#include "apps/frostbook/fsi_file.h"
#include "apps/seriesview/series_file.h"
#include "apps/tablebook/sa_record.h"
#include "platform/text/cp932.h"
#include "shared/formats/sd_register_file.h"
#include "shared/hazard/event_record.h"
#include "shared/s10dm/s10dm_data.h"
#include "shared/s10dm/s10dm_record.h"
#include "shared/shd/shd_text_file.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using demodisc::CheckReport;

// The Gregorian rule: a century year is leap only when 400 divides it, so 2000 has a 29 February
// and 1900 has none. month_days and real_date rest on it for each February tested in these rules.
bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// The month indexes the table directly, so m must lie in 1 to 12. Callers holding a month read
// from a file go through real_date, or test the range themselves as five_day_values does.
// Examples: month_days(2000, 2) is 29 and month_days(2001, 2) is 28.
int month_days(int y, int m) {
    static const int n[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : n[m - 1];
}
// The month's range is tested first, and the short circuit keeps a month of 0 or 13 from reaching
// the table in month_days. The year is not bounded here; a rule that cares about it does that
// itself.
bool real_date(int y, int m, int d) {
    return m >= 1 && m <= 12 && d >= 1 && d <= month_days(y, m);
}
// The saturation vapour pressure over water at `celsius`, in hPa.
double saturation(double celsius) {
    // The Magnus form: at 0 degrees the power is 1 and the result 6.1078 hPa; at 20 degrees the
    // exponent is 150 / 257.3 = 0.583 and the result about 23.4 hPa. register_days inverts this
    // formula with the same three constants to get a dew point, so a change here has to be made
    // there too.
    return 6.1078 * std::pow(10.0, 7.5 * celsius / (237.3 + celsius));
}

// True only for a text made wholly of digits, so an empty text, a sign or a padding blank gives
// false. That lets a caller cut pieces out and hand them to atoi without a blank or torn field
// passing for a number.
bool digits(const std::string& s) {
    if (s.empty())
        return false;
    // isdigit is undefined for a negative argument other than EOF, which a byte above 127 becomes
    // where char is signed; hence the cast.
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The one text most lines of a station carry, and whether the line at hand carries another.
struct Votes {
    // Each distinct text with the number of lines that carry it. The size of the map tells whether
    // the lines agree at all: one key means there is nothing to compare.
    std::map<std::string, int> count;
    // The comparison is strict and the map runs in the order of its texts, so of two texts with
    // equal counts the one that sorts first wins and the result does not depend on the order of
    // the lines. Without any votes the result is an empty text.
    std::string most() const {
        std::string best;
        int n = -1;
        for (const auto& [t, c] : count)
            if (c > n)
                best = t, n = c;
        return best;
    }
};

// fsi.txt: every line of a station repeats its records (the earliest first and latest last of frost, snow and
// ice, each with the cold season its statistics start from); a line that carries another record than its
// station's other lines was changed. A record is a real date of the seasons on file, after its start.
void fsi_records(CheckReport& r) {
    const fs::path fsi = r.root / "surface" / "fsi" / "fsi.txt";
    // A disc without the file passes the rule without a breach.
    if (!fs::exists(fsi))
        return;
    // The file is opened here by its path and counted by hand. cold_seasons_end_together reads the
    // same file again without counting it, so these two rules add it once.
    ++r.files;
    const char* names[3] = {"frost", "snow", "ice"};
    struct Station {
        std::vector<frostbook::FsiLine> lines;
        // The start values lie outside any season, the first high and the last low, so that the
        // first line of a station replaces both.
        int first = 99999, last = 0;
    };
    std::map<int, Station> stations;
    for (const std::string& l : frostbook::split_lines(platform::text::cp932_to_utf8(demodisc::read_bytes(fsi)))) {
        // The length is taken after the conversion to UTF-8, in bytes. Shorter lines are passed
        // over without a breach; cold_seasons_end_together uses the same limit, so both rules see
        // the same lines.
        if (l.size() < 140)
            continue;
        frostbook::FsiLine f = frostbook::decode_fsi_line(l);
        // The entry comes into being with its station's first line, so each station in the map has
        // at least one line and the votes below are never empty.
        Station& s = stations[f.station];
        s.first = std::min(s.first, f.season_year);
        s.last = std::max(s.last, f.season_year);
        // The move comes last because the season is read from f just above, and a moved-from line
        // must not be read.
        s.lines.push_back(std::move(f));
    }
    for (const auto& [no, s] : stations) {
        const std::string at = "station " + std::to_string(no);
        if (s.first < frostbook::kFirstSeason || s.last > frostbook::kLastSeason)
            r.breach(fsi, at + ": seasons " + std::to_string(s.first) + " to " + std::to_string(s.last) +
                              " outside " + std::to_string(frostbook::kFirstSeason) + ".." +
                              std::to_string(frostbook::kLastSeason));
        // The records count from 1 in earliest and latest, the names from 0, hence names[k - 1].
        for (std::size_t k = 1; k <= 3; ++k)
            for (int side = 0; side < 2; ++side) {
                // The starts stand in groups of three, of which the first two are used here: for k
                // = 1 the indices 1 and 2, for k = 2 the indices 4 and 5, for k = 3 the indices 7
                // and 8, the earliest before the latest.
                const std::size_t si = (k - 1) * 3 + 1 + static_cast<std::size_t>(side);
                Votes votes;
                // The record and its start are voted on as one text, so that a line differing in
                // either one stands out. The cuts below rely on the record being nine characters
                // wide: the bar then stands at index 9 and the start begins at index 10.
                for (const auto& f : s.lines)
                    ++votes.count[(side == 0 ? f.earliest[k] : f.latest[k]) + "|" + f.start[si]];
                const std::string what =
                    std::string(side == 0 ? "earliest first " : "latest last ") + names[k - 1];
                const std::string record = votes.most();
                // With a single text all lines agree and the second pass is spared. Otherwise each
                // line that departs from the majority is reported under its own season, which
                // points at the line to look at.
                if (votes.count.size() > 1)
                    for (const auto& f : s.lines) {
                        const std::string here = (side == 0 ? f.earliest[k] : f.latest[k]) + "|" + f.start[si];
                        if (here != record)
                            r.breach(fsi, at + " " + std::to_string(f.season_year) + ": the " + what + " " +
                                              here.substr(0, 9) + " since " + here.substr(10) +
                                              " where the station's other seasons have " + record.substr(0, 9) +
                                              " since " + record.substr(10));
                    }
                // From here the majority's text stands for the station, so a wrong date carried by
                // all its lines is reported once and not for each season.
                const std::string date = record.substr(0, 9), start = record.substr(10);
                // A blank date means that the station has no such record. There is nothing to hold
                // to the calendar, though lines that disagree about it have been reported above.
                if (date.find_first_not_of(' ') == std::string::npos)
                    continue;
                // All nine characters have to be digits, although only the first eight are cut
                // into year, month and day. When they are not, the numbers stay 0 and the test
                // below stops at !numbers.
                const bool numbers = digits(date) && digits(start);
                const int y = numbers ? std::atoi(date.substr(0, 4).c_str()) : 0;
                const int m = numbers ? std::atoi(date.substr(4, 2).c_str()) : 0;
                const int d = numbers ? std::atoi(date.substr(6, 2).c_str()) : 0;
                // A cold season bears the year it ends in: 3 November 1998 belongs to season 1999,
                // and so does 10 April 1999. August is the first month counted to the next year's
                // season.
                const int season = m >= 8 ? y + 1 : y, from = numbers ? std::atoi(start.c_str()) : 0;
                // Both the record's season and the season its statistics start from must be among
                // those the station has lines for, not merely within the file's general range
                // tested above.
                if (!numbers || !real_date(y, m, d) || season < s.first || season > s.last || from < s.first ||
                    from > s.last)
                    r.breach(fsi, at + ": the " + what + " " + date + " since " + start +
                                      " is no date of its seasons " + std::to_string(s.first) + " to " +
                                      std::to_string(s.last));
            }
    }
}

// The first snow caps (smsp*.csv): each office and mountain has one line a cold season, the seasons
// following one another; a cap falls on a real date of autumn to early spring with a remark of the code table
// (8 a date, 1 missing, 6 not observed); the earliest cap and the statistics' start are the same on every
// line, the start is a season on file and the earliest is the earliest dated cap since it.
void snow_caps(CheckReport& r) {
    r.each_file("surface/mount_snow", "smsp\\d{2}\\.csv", [&](const fs::path& path, const std::smatch&) {
        struct Line {
            int season, month, day, remark;
            std::string record;
        };
        // Keyed by office and mountain. The lines stay in the order of the file, which the test
        // for seasons following one another depends on; sorting them would hide a misplaced line.
        std::map<std::pair<int, int>, std::vector<Line>> pairs;
        std::istringstream in(platform::text::cp932_to_utf8(demodisc::read_bytes(path)));
        for (std::string l; std::getline(in, l);) {
            std::vector<std::string> f;
            std::istringstream fields(l);
            for (std::string x; std::getline(fields, x, ',');)
                f.push_back(x);
            // Field 26 holds the mountain and is the highest index read, so at least 27 fields are
            // needed. Lines with fewer are passed over without a breach.
            if (f.size() <= 26)
                continue;
            const std::pair<int, int> key{std::atoi(f[0].c_str()), std::atoi(f[26].c_str())};
            const std::string at = "office " + f[0] + " mountain " + f[26] + " season " + f[1] + ": ";
            // The earliest cap and the start of the statistics are joined into one text, so that
            // the vote compares them together. The sscanf further down takes the same layout apart
            // again, so the separators and the word between them must stay alike in both places.
            const Line line{std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), std::atoi(f[3].c_str()),
                            std::atoi(f[4].c_str()), f[6] + "/" + f[7] + "/" + f[8] + " since " + f[9]};
            if (line.remark != 8 && line.remark != 1 && line.remark != 6)
                r.breach(path, at + "remark " + f[4] + " is none of the code table's (8, 1, 6)");
            // The date is held to the calendar under remark 8 alone, since the other two remarks
            // stand for a season without one.
            if (line.remark == 8) {
                // The season's number is the year of its spring, so autumn months belong to the
                // year before. The year matters for 29 February: in season 2000 it is a real day,
                // in season 2001 it is not. Of the real dates, those in September to February pass
                // and those in March to August are refused.
                const int year = line.month >= 8 ? line.season - 1 : line.season;
                if (!real_date(year, line.month, line.day) || (line.month > 2 && line.month < 9))
                    r.breach(path, at + "first cap on " + f[2] + "/" + f[3] + ", no day of a cold season");
            }
            if (f[5] != "00" && f[5] != "01" && f[5] != "0" && f[5] != "1")
                r.breach(path, at + "statistics break " + f[5] + " is neither 0 nor 1");
            // A line is kept even when it has just been reported. Dropping it would leave a gap,
            // and the next season would be reported as well for not following its predecessor.
            pairs[key].push_back(line);
        }
        for (const auto& [key, lines] : pairs) {
            const std::string at = "office " + std::to_string(key.first) + " mountain " + std::to_string(key.second);
            Votes votes;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // The vote and the chain of seasons share one pass. A season must be exactly one
                // more than the line before, so a gap, a repeated season and a swapped pair are
                // all reported.
                ++votes.count[lines[i].record];
                if (i > 0 && lines[i].season != lines[i - 1].season + 1)
                    r.breach(path, at + ": season " + std::to_string(lines[i].season) + " follows " +
                                       std::to_string(lines[i - 1].season));
            }
            const std::string record = votes.most();
            for (const Line& l : lines)
                if (l.record != record)
                    r.breach(path, at + " season " + std::to_string(l.season) + ": earliest cap " + l.record +
                                       " where the other seasons have " + record);
            int y = 0, m = 0, d = 0, from = 0;
            // All four numbers have to be there. If the majority's record has blanks in place of a
            // date, there is no earliest cap to compare and the pair is done.
            if (std::sscanf(record.c_str(), "%d/%d/%d since %d", &y, &m, &d, &from) != 4)
                continue;
            // A pair enters the map together with its first line, so front and back exist.
            const int first = lines.front().season, last = lines.back().season;
            // A cap's place in the cold season: September first.
            auto order = [](int month, int day) { return (month >= 8 ? month - 8 : month + 4) * 32 + day; };
            // The comparison is strict, so of two seasons with the same earliest day the first in
            // the file is kept. Seasons before the start of the statistics take no part. With
            // order, 28 September is 1 x 32 + 28 = 60 and 3 January is 5 x 32 + 3 = 163; the
            // factor 32 exceeds any day of the month, so months cannot overlap.
            const Line* earliest = nullptr;
            for (const Line& l : lines)
                if (l.remark == 8 && l.season >= from &&
                    (!earliest || order(l.month, l.day) < order(earliest->month, earliest->day)))
                    earliest = &l;
            const int season = m >= 8 ? y + 1 : y;
            // Only the day and month are compared with the earliest cap found, not its season:
            // when two seasons share that day, the record may name either. The record's own season
            // must still lie between the start of the statistics and the last line.
            if (from < first || from > last || !earliest || order(m, d) != order(earliest->month, earliest->day) ||
                season < from || season > last)
                r.breach(path, at + ": earliest cap " + record + " where its seasons " + std::to_string(first) +
                                   " to " + std::to_string(last) + " give " +
                                   (earliest ? std::to_string(earliest->month) + "/" + std::to_string(earliest->day) +
                                                   " of season " + std::to_string(earliest->season)
                                             : std::string("none")));
        }
    });
}

} // namespace

// The cold-season file and the first snow caps end with the same season: frostbook's lists offer the years of
// both, and a season one holds and the other does not shows every station blank.
void cold_seasons_end_together(CheckReport& r) {
    const fs::path fsi = r.root / "surface" / "fsi" / "fsi.txt";
    if (!fs::exists(fsi))
        return;
    // The highest season over all stations, 0 while none has been read. One station running longer
    // than the others is enough to set it.
    int fsi_last = 0;
    for (const std::string& l : frostbook::split_lines(platform::text::cp932_to_utf8(demodisc::read_bytes(fsi))))
        if (l.size() >= 140)
            fsi_last = std::max(fsi_last, frostbook::decode_fsi_line(l).season_year);
    r.each_file("surface/mount_snow", "smsp\\d{2}\\.csv", [&](const fs::path& path, const std::smatch&) {
        int last = 0;
        std::istringstream in(platform::text::cp932_to_utf8(demodisc::read_bytes(path)));
        for (std::string l; std::getline(in, l);) {
            // Only the second field is needed, so the line is not split. atoi stops at the next
            // comma and gives 0 for a text that is no number, which the maximum then ignores.
            const auto comma = l.find(',');
            if (comma != std::string::npos && l.size() > comma + 1)
                last = std::max(last, std::atoi(l.c_str() + comma + 1));
        }
        // A 0 on either side means that no season was found there. Without this guard a file of
        // headings alone would be reported as ending with season 0.
        if (last != 0 && fsi_last != 0 && last != fsi_last)
            r.breach(path, "the first snow caps end with the season " + std::to_string(last) + ", " +
                               fsi.filename().string() + " with " + std::to_string(fsi_last));
    });
}

CHECK_RULE("surface: the cold-season records of every station", fsi_records);
CHECK_RULE("surface: the cold-season file and the snow caps ending with one season", cold_seasons_end_together);
CHECK_RULE("surface: the mountains' first snow caps", snow_caps);

// --- The registers: a day from its hours -----------------------------------------------------------------

namespace {

namespace sd = shared::sd;

// What the hours of a register day give for one daily item, and how far the stored day may lie from it.
struct FromHours {
    int day_item;     // the daily item
    int hour_item;    // the hourly item it is made of
    const char* what;
    enum { mean, sum, highest, lowest } how;
    int tolerance;    // in the daily item's unit
    int scale = 1;    // daily units in an hourly unit of a mean (cloud: tenths in whole amounts)
    int per = 1;      // hourly units in a daily unit of a sum (radiation: hundredths in tenths)
};

// The last two members are left at 1 except in two rows. The cloud row sets scale to 10, its daily
// mean being kept in tenths of the hourly amount. The radiation row sets per to 10, and has to
// spell out scale as 1 to get to it.
const FromHours kFromHours[] = {
    {9, 1, "mean local pressure", FromHours::mean, 1},     {10, 2, "mean sea-level pressure", FromHours::mean, 1},
    {11, 2, "lowest sea-level pressure", FromHours::lowest, 0}, {13, 5, "mean temperature", FromHours::mean, 1},
    {14, 5, "highest temperature", FromHours::highest, 0},  {16, 5, "lowest temperature", FromHours::lowest, 0},
    {18, 7, "mean vapour pressure", FromHours::mean, 1},   {19, 8, "mean humidity", FromHours::mean, 1},
    {20, 8, "lowest humidity", FromHours::lowest, 0},      {22, 10, "mean wind speed", FromHours::mean, 1},
    {23, 10, "highest wind speed", FromHours::highest, 0}, {29, 11, "sunshine", FromHours::sum, 1},
    {32, 13, "precipitation", FromHours::sum, 1},          {33, 13, "highest hour's precipitation", FromHours::highest, 0},
    {41, 16, "deepest snow", FromHours::highest, 0},       {31, 20, "mean cloud amount", FromHours::mean, 1, 10},
    {30, 12, "global radiation", FromHours::sum, 1, 1, 10},
};

// Each file goes through three stages: its header against its name, each hour's values against
// bounds and against one another, and each daily item recomputed from the hours by kFromHours. The
// daily stage reads the hours afresh, so an hour reported in the second stage still takes part in
// it.
void register_days(CheckReport& r) {
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        auto f = sd::RegisterFile::from_bytes(demodisc::read_bytes(path));
        // Rules are told apart by this text alone, and those with the same text share the limit of
        // three a file: the hourly bound and the daily row for sunshine do, and likewise those for
        // precipitation.
        std::map<std::string, int> told; // each rule told on a few days a file
        auto tell = [&](const std::string& rule, const std::string& what) {
            if (++told[rule] <= 3)
                r.breach(path, what);
        };
        const sd::Header head = f.header();
        if (head.year != year || head.month != month)
            tell("header", "the header says " + std::to_string(head.year) + "/" + std::to_string(head.month));
        for (int d = 1; d <= f.days_available(); ++d) {
            const sd::DayRecord rec = f.day(d);
            const std::string day = "day " + std::to_string(rec.day_of_month()) + ": ";
            // The day number inside the record must match its position. The messages use the
            // record's own number, so after such a breach they name the day the record claims.
            if (rec.day_of_month() != d)
                tell("day", day + "in the place of day " + std::to_string(d));
            for (int h = 1; h <= 24; ++h) {
                const std::string at = day + "hour " + std::to_string(h) + ": ";
                auto item = [&](int i) { return sd::decode_item(rec.hourly(h, i)); };
                // A value is judged only under the remarks 8, 5 and 4; under the others q is not
                // taken as a measurement. Both limits belong to the range.
                auto bound = [&](int i, const char* what, int low, int high) {
                    const auto v = item(i);
                    if ((v.r == 8 || v.r == 5 || v.r == 4) && (v.q < low || v.q > high))
                        tell(what, at + what + " " + std::to_string(v.q) + " outside " + std::to_string(low) + ".." +
                                       std::to_string(high));
                };
                bound(8, "humidity", 1, 100);
                bound(9, "wind direction", 0, 16);
                bound(10, "wind speed", 0, 600);
                bound(11, "sunshine", 0, 10);
                bound(12, "radiation", 0, 450);
                bound(13, "precipitation", 0, 300);
                bound(15, "snowfall", 0, 60);
                bound(16, "snow depth", 0, 800);
                bound(20, "cloud amount", 0, 10);
                // Remark 8 is asked of both values here, more strictly than in the bounds. They
                // share a unit, tenths of a degree, so they compare as they stand; equal values
                // pass, being saturated air.
                const auto t = item(5), td = item(6);
                if (t.r == 8 && td.r == 8 && td.q > t.q)
                    tell("dew", at + "dew point " + demodisc::tenths(td.q) + " above the air's " + demodisc::tenths(t.q));
                // The vapour pressure is the humidity's share of the air's saturation pressure.
                const auto e = item(7), rh = item(8);
                // An example: 20.0 degrees at 50 % give 23.38 x 0.5 = 11.69 hPa, and the room is
                // 0.6 + 0.58 = 1.18 hPa, so stored values from 106 to 128 pass. The fixed part
                // covers rounding in cold air, where the pressures are small, and the share grows
                // with the pressure.
                if (t.r == 8 && e.r == 8 && rh.r == 8) {
                    const double c = t.q / 10.0;
                    const double expected = saturation(c) * rh.q / 100.0;
                    if (std::abs(e.q / 10.0 - expected) > 0.6 + 0.05 * expected)
                        tell("vapour", at + "vapour pressure " + demodisc::tenths(e.q) + " hPa where " +
                                           demodisc::tenths(t.q) + " degrees at " + std::to_string(rh.q) +
                                           " % give " + demodisc::tenths(std::lround(expected * 10)));
                }
                // The dew point is the temperature whose saturation is the hour's vapour pressure.
                if (e.r == 8 && td.r == 8 && e.q > 0) {
                    // The formula of saturation solved for the temperature. A stored 117 (11.7
                    // hPa) gives l = 0.2823 and a dew point of 66.99 / 7.218 = 9.28 degrees, so
                    // stored dew points from 83 to 102 pass. The test for e.q > 0 above is needed
                    // because the logarithm of 0 is no finite number.
                    const double l = std::log10(e.q / 10.0 / 6.1078);
                    const double dew = 237.3 * l / (7.5 - l);
                    if (std::abs(td.q / 10.0 - dew) > 1.0)
                        tell("dew from vapour", at + "dew point " + demodisc::tenths(td.q) + " where the vapour pressure " +
                                                    demodisc::tenths(e.q) + " hPa gives " +
                                                    demodisc::tenths(std::lround(dew * 10)));
                }
                // The weather code, read once for the three tests below. They take it under the
                // remarks 8 and 5. Where the ground is concerned, a depth under remark 6 counts as
                // no snow, just as a stored depth of 0 does. The cold weather's limit is 8.0
                // degrees, and a temperature of exactly that passes.
                const auto w = item(18);
                // Drifting snow only over snow on the ground.
                if (const auto depth = item(16); (w.r == 8 || w.r == 5) && w.q == 7 && (depth.r == 6 || (depth.r == 8 && depth.q == 0)))
                    tell("drift", at + "drifting snow over no snow on the ground");
                // Snow, sleet, ice and drifting snow fall only in cold air.
                if ((w.r == 8 || w.r == 5) && t.r == 8 && t.q > 80 &&
                    (w.q == 7 || w.q == 11 || w.q == 12 || w.q == 17 || w.q == 18 || w.q == 19 ||
                     w.q == 22 || w.q == 23 || w.q == 24))
                    tell("cold weather", at + "weather " + std::to_string(w.q) + " at " + demodisc::tenths(t.q) + " degrees");
                // The codes that pass are 1 to 19, 22, 23, 24, 28 and 101. A code added to the
                // word tables has to be added here as well, or its hours will be reported.
                if ((w.r == 8 || w.r == 5) && (w.q < 1 || (w.q > 19 && w.q != 22 && w.q != 23 && w.q != 24 &&
                                                           w.q != 28 && w.q != 101)))
                    tell("weather", at + "weather code " + std::to_string(w.q) + " is in no word table");
            }
            for (int i : {24, 27})
                if (const auto dir = sd::decode_item(rec.daily(i)); dir.r == 8 && (dir.q < 0 || dir.q > 16))
                    tell("direction", day + "item " + std::to_string(i) + ": direction " + std::to_string(dir.q) +
                                          " is none of the sixteen points");
            for (const FromHours& x : kFromHours) {
                // A daily item under another remark than 8 is left alone, since it does not claim
                // to rest on a full day of hours.
                const auto stored = sd::decode_item(rec.daily(x.day_item));
                if (stored.r != 8)
                    continue;
                // acc holds the running total for a mean or a sum and the best value so far for an
                // extreme; n counts the hours that entered it. The first hour taken replaces acc
                // whatever its value. Without that, the 0 it starts from would win over a day
                // whose temperatures all lie below freezing.
                long acc = 0;
                int n = 0;
                bool whole = true;
                for (int h = 1; h <= 24; ++h) {
                    const auto v = sd::decode_item(rec.hourly(h, x.hour_item));
                    if (v.r == 6 || v.r == 0 || v.r == 2) {
                        // No phenomenon adds nothing; an hour not observed (the cloud between its three-hourly
                        // observations) counts for nothing.
                        if (x.how == FromHours::sum || x.how == FromHours::highest || v.r != 6)
                            continue;
                        // Reached only for a mean or a lowest at an hour of remark 6: such an hour
                        // has no number to average or compare, so the day is not judged. Sums and
                        // highest values simply pass over the hour.
                        whole = false;
                        break;
                    }
                    // An hour under any other remark, 5 and 4 among them, makes the comparison
                    // void. One doubtful hour could shift the day by more than the tolerance, and
                    // a correct day would be reported.
                    if (v.r != 8) {
                        whole = false;
                        break;
                    }
                    if (x.how == FromHours::mean || x.how == FromHours::sum)
                        acc += v.q;
                    else if (n == 0 || (x.how == FromHours::highest ? v.q > acc : v.q < acc))
                        acc = v.q;
                    ++n;
                }
                if (!whole)
                    continue;
                // A sum is brought to the daily unit before it is compared: radiation hours adding
                // up to 1234 hundredths give 123 tenths. When each hour was passed over, the sum
                // stays 0 and the stored day is held to that.
                long expected = x.how == FromHours::sum ? std::lround(static_cast<double>(acc) / x.per) : acc;
                if (x.how == FromHours::mean) {
                    // Eight hours are the fewest a mean is formed from, which is what a
                    // three-hourly cloud observation leaves of a day. The limit also keeps n from
                    // being 0 in the division.
                    if (n < 8)
                        continue;
                    // Eight cloud amounts adding up to 57 give 57 x 10 / 8 = 71.25, rounded to 71;
                    // with a tolerance of 1 the stored mean may be 70 to 72.
                    expected = std::lround(static_cast<double>(acc) * x.scale / n);
                }
                // This result stands for the means and sums, and for the highest precipitation and
                // snow depth, which must equal the highest hour because their tolerance is 0. The
                // two tests below replace it for the other extremes: a highest temperature of 231
                // among the hours lets the day store 231 to 311.
                bool out = std::abs(stored.q - expected) > x.tolerance;
                // An extreme between the hours may pass theirs, never fall short of them.
                if (x.how == FromHours::highest && x.hour_item != 13 && x.hour_item != 16)
                    out = n > 0 && (stored.q < expected || stored.q > expected + 80);
                // The mirror image of the highest: the day may lie up to 80 units below the lowest
                // hour but not above it. With no hour counted there is nothing to compare, and n >
                // 0 keeps the 0 in acc from being taken for a reading.
                if (x.how == FromHours::lowest)
                    out = n > 0 && (stored.q > expected || stored.q < expected - 80);
                if (out)
                    tell(x.what, day + x.what + " " + std::to_string(stored.q) + " where its hours give " +
                                     std::to_string(expected));
            }
        }
    });
}

} // namespace

CHECK_RULE("surface: the registers' days from their hours", register_days);

// --- The older surface data: a day from its eight observations -----------------------------------------

namespace {

namespace shd = shared::shd;

// A value of the day or of an observation that holds an entry (plain, quasi-complete or of few data).
std::optional<int> entry(std::int32_t n) {
    // The stored number is split into value and code before the code decides. Code 3 is accepted
    // here, unlike in the hourly tests of register_days. Callers get nullopt for the rest and pass
    // over the comparison, so a missing value is never read as 0.
    const shd::Stored s = shd::split(n);
    if (s.code == 8 || s.code == 5 || s.code == 4 || s.code == 3)
        return s.value;
    return std::nullopt;
}

// The daily item, the observation item it sums up, whether a mean (or a lowest, or a highest) and how far
// the day may lie from its eight observations, in the item's unit.
struct FromObservations {
    int day_item, obs_item;
    const char* what;
    enum { mean, lowest, highest } how;
    int tolerance;
    int scale = 1; // the daily item's unit per the observation's
};
// The tolerance is read for the means alone. The rows for a highest or a lowest carry 0 because
// their member has to be filled, while their comparison in older_days is one-sided. The scale of
// 10 in the last row brings the mean cloud amount to tenths.
const FromObservations kFromObservations[] = {
    {shd::daily::mean_station_pressure, shd::obs::station_pressure, "mean station pressure", FromObservations::mean, 15},
    {shd::daily::mean_sea_pressure, shd::obs::sea_pressure, "mean sea-level pressure", FromObservations::mean, 15},
    {shd::daily::mean_temperature, shd::obs::temperature, "mean temperature", FromObservations::mean, 15},
    {shd::daily::max_temperature, shd::obs::temperature, "maximum temperature", FromObservations::highest, 0},
    {shd::daily::min_temperature, shd::obs::temperature, "minimum temperature", FromObservations::lowest, 0},
    {shd::daily::mean_vapour_pressure, shd::obs::vapour_pressure, "mean vapour pressure", FromObservations::mean, 8},
    {shd::daily::mean_humidity, shd::obs::humidity, "mean humidity", FromObservations::mean, 5},
    {shd::daily::min_humidity, shd::obs::humidity, "lowest humidity", FromObservations::lowest, 0},
    {shd::daily::mean_wind_speed, shd::obs::wind_speed, "mean wind speed", FromObservations::mean, 30},
    {shd::daily::max_wind_speed, shd::obs::wind_speed, "maximum wind speed", FromObservations::highest, 0},
    {shd::daily::mean_cloud_amount, shd::obs::cloud_amount, "mean cloud amount", FromObservations::mean, 8, 10},
};

// A line is a whole day: its observations are tested one by one, the daily items are recomputed
// from them, and then the daily items are held against one another. The file's name supplies the
// year and the station that the lines are checked against.
void older_days(CheckReport& r) {
    r.each_file("surface/hourly_daily", "shd(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), station = std::stoi(m[2]);
        auto f = shd::TextFile::from_bytes(demodisc::read_bytes(path));
        if (!f.ok())
            return;
        // Where the daily items are read in a long line: the daily comparisons below pass this
        // shift, so they test the copy that the daily series reads. For a short line it is 0 and
        // the items stand in their one place.
        const int shift = shd::is_long_line(f.line_length()) ? shd::kLongLineShift : 0;
        std::map<std::string, int> told;
        auto tell = [&](const std::string& rule, const std::string& what) {
            if (++told[rule] <= 3)
                r.breach(path, what);
        };
        for (std::size_t i = 0; i < f.record_count(); ++i) {
            const shd::DayLine l = f.line(i);
            const std::string day = std::to_string(l.month()) + "/" + std::to_string(l.day()) + ": ";
            // A long line may hold its day twice: where the one-day tables read it and 1000 columns on, where
            // the daily series reads it; where both are written they say the same.
            if (shift != 0)
                for (int n = 1; n <= 22; ++n)
                    if (l.daily_item(n, 0) != 0 && l.daily_item(n, 0) != l.daily_item(n, shift))
                        tell("copies", day + "daily item " + std::to_string(n) + " is " + std::to_string(l.daily_item(n, 0)) +
                                           " at column " + std::to_string(shd::daily_field(n).first) + " and " +
                                           std::to_string(l.daily_item(n, shift)) + " at column " +
                                           std::to_string(shd::daily_field(n, shift).first));
            // Every line the file's station's, on a day of the calendar.
            if (l.station() != station)
                tell("station", day + "a line of station " + std::to_string(l.station()));
            // The line also states how long its month is, and that must agree with the calendar
            // for the file's year. A February line stating 28 days in a leap year is reported even
            // though its own date is real.
            if (!real_date(year, l.month(), l.day()) || l.days_in_month() != month_days(year, l.month()))
                tell("date", day + "no day of " + std::to_string(year) + " (a month of " +
                                 std::to_string(l.days_in_month()) + " days)");
            // The blocks are taken out once, as the tests of each observation and the daily items
            // both go through them. They are numbered from 1 in the line and from 0 in the array.
            std::array<shd::ObsBlock, shd::kObsBlocks> blocks;
            for (int b = 1; b <= shd::kObsBlocks; ++b)
                blocks[static_cast<std::size_t>(b - 1)] = l.block(b);
            for (int b = 1; b <= shd::kObsBlocks; ++b) {
                const shd::ObsBlock& o = blocks[static_cast<std::size_t>(b - 1)];
                const std::string at = day + std::to_string(shd::block_hour(b)) + "時: ";
                // An item without an entry is passed over, so the limits apply to values that were
                // really stored.
                auto bound = [&](int item, const char* what, int low, int high) {
                    if (const auto v = entry(o.item(item)); v && (*v < low || *v > high))
                        tell(what, at + what + " " + std::to_string(*v) + " outside " + std::to_string(low) + ".." +
                                       std::to_string(high));
                };
                bound(shd::obs::humidity, "humidity", 1, 100);
                bound(shd::obs::wind_direction, "wind direction", 0, 16);
                bound(shd::obs::wind_speed, "wind speed", 0, 600);
                bound(shd::obs::cloud_amount, "cloud amount", 0, 10);
                // Reducing to sea level adds pressure, so the sea-level value may not be the lower
                // one. The upper limit of 4000 tenths is 400.0 hPa; equal values pass, as for a
                // station at sea level.
                const auto p = entry(o.item(shd::obs::station_pressure)), ps = entry(o.item(shd::obs::sea_pressure));
                if (p && ps && (*ps < *p || *ps - *p > 4000))
                    tell("reduction", at + "sea-level pressure " + demodisc::tenths(*ps) + " against the station's " +
                                          demodisc::tenths(*p));
                const auto t = entry(o.item(shd::obs::temperature)), td = entry(o.item(shd::obs::dew_point));
                if (t && td && *td > *t)
                    tell("dew", at + "dew point " + demodisc::tenths(*td) + " above the air's " + demodisc::tenths(*t));
            }
            for (const FromObservations& x : kFromObservations) {
                const auto stored = entry(l.daily_item(x.day_item, shift));
                if (!stored)
                    continue;
                // The total and the best value are both kept in one pass, and the row's kind
                // decides afterwards which of them counts. The first observation sets best, so
                // that negative temperatures are not measured against its starting 0.
                long sum = 0, best = 0;
                int n = 0;
                bool whole = true;
                for (const auto& o : blocks) {
                    const auto v = entry(o.item(x.obs_item));
                    // One observation without an entry ends the comparison for this item. With so
                    // few readings a day, a mean of the rest could stray past the tolerance, and a
                    // missing reading might have been the extreme.
                    if (!v) {
                        whole = false;
                        break;
                    }
                    sum += *v;
                    if (n == 0 || (x.how == FromObservations::highest ? *v > best : *v < best))
                        best = *v;
                    ++n;
                }
                if (!whole || n == 0)
                    continue;
                // Rounded to the daily item's unit before the comparison: eight cloud amounts
                // adding up to 57 give 71, and the tolerance of 8 lets the stored mean be 63 to
                // 79.
                const long mean = std::lround(static_cast<double>(sum) * x.scale / n);
                // The extremes are compared on one side only, as the day's highest may fall
                // between two observations and pass them both, but can never be lower than one of
                // them. Unlike in register_days there is no limit on how far it may pass.
                bool out = false;
                if (x.how == FromObservations::mean)
                    out = std::abs(*stored - mean) > x.tolerance;
                else if (x.how == FromObservations::highest)
                    out = *stored < best;
                else
                    out = *stored > best;
                if (out)
                    tell(x.what, day + x.what + " " + std::to_string(*stored) + " where its observations give " +
                                     (x.how == FromObservations::mean ? "a mean of " + std::to_string(mean)
                                                                      : std::to_string(best)));
            }
            // The day's vapour pressure is its humidity's share of the saturation at its mean temperature, and
            // its lowest humidity about that share at its highest (on a day the air moistens, its driest hour may
            // be its first, at night, with twice as little vapour as the day's mean).
            auto item = [&](int n) { return entry(l.daily_item(n, shift)); };
            const auto e = item(shd::daily::mean_vapour_pressure), rh = item(shd::daily::mean_humidity),
                       rh_min = item(shd::daily::min_humidity), t = item(shd::daily::mean_temperature),
                       t_max = item(shd::daily::max_temperature);
            // The room is wider than for a single hour, because the mean of a day's vapour
            // pressures is not the pressure at its mean temperature. An example: 15.0 degrees at
            // 70 % give 11.94 hPa with a room of 2.09, so stored values from 99 to 140 pass.
            if (e && rh && t) {
                const double expected = saturation(*t / 10.0) * *rh / 100.0;
                if (std::abs(*e / 10.0 - expected) > 0.3 + 0.15 * expected)
                    tell("vapour", day + "mean vapour pressure " + demodisc::tenths(*e) + " where " +
                                       demodisc::tenths(*t) + " degrees at " + std::to_string(*rh) + " % give " +
                                       demodisc::tenths(std::lround(expected * 10)));
            }
            // A lowest humidity of 0 would divide by zero; the test below reports it instead where
            // a mean is stored. An example: 12.0 hPa with a highest of 25.0 degrees and a lowest
            // humidity of 40 % gives 12.0 / 12.67 = 0.95 and passes, while 10 % gives 3.79 and is
            // reported.
            if (e && rh_min && t_max && *rh_min > 0) {
                const double ratio = *e / 10.0 / (saturation(*t_max / 10.0) * *rh_min / 100.0);
                if (ratio < 0.5 || ratio > 2.0)
                    tell("lowest humidity", day + "lowest humidity " + std::to_string(*rh_min) + " % at a highest of " +
                                                demodisc::tenths(*t_max) + " degrees, where the day's vapour pressure is " +
                                                demodisc::tenths(*e));
            }
            // The mean needs no lower limit of its own: it may not lie below the lowest humidity,
            // which is itself at least 1.
            if (rh && rh_min && (*rh_min > *rh || *rh > 100 || *rh_min < 1))
                tell("humidity", day + "lowest humidity " + std::to_string(*rh_min) + " with a mean of " +
                                     std::to_string(*rh));
            // The limits are 500.0 to 1090.0 hPa at the station and 870.0 to 1090.0 at sea level.
            // The station's lower limit reaches further down because pressure falls with height.
            // The order of the two is tested only when both have an entry.
            const auto p = item(shd::daily::mean_station_pressure), ps = item(shd::daily::mean_sea_pressure);
            if (p && (*p < 5000 || *p > 10900))
                tell("station pressure", day + "mean station pressure " + demodisc::tenths(*p) + " hPa");
            if (ps && (*ps < 8700 || *ps > 10900))
                tell("sea pressure", day + "mean sea-level pressure " + demodisc::tenths(*ps) + " hPa");
            if (p && ps && *ps < *p)
                tell("reduction", day + "mean sea-level pressure " + demodisc::tenths(*ps) + " below the station's " +
                                      demodisc::tenths(*p));
            const auto mean_wind = item(shd::daily::mean_wind_speed);
            const auto wind = entry(l.daily_item(shd::daily::max_wind_speed, shift));
            // The fixed 30 leaves room on nearly calm days, when six times a small mean would be
            // too tight: a mean of 20 allows a maximum up to 150, and a mean of 0 still allows 30.
            if (mean_wind && wind && (*wind < *mean_wind || *wind > 6 * *mean_wind + 30))
                tell("wind", day + "maximum wind " + demodisc::tenths(*wind) + " with a mean of " +
                                 demodisc::tenths(*mean_wind));
            const auto gust = entry(l.daily_item(shd::daily::max_gust_speed, shift));
            // A gust is a shorter stretch of wind than the one the maximum is taken over, so it
            // may equal the maximum wind but not fall below it.
            if (wind && gust && *gust < *wind)
                tell("gust", day + "strongest gust " + demodisc::tenths(*gust) + " below the strongest wind " +
                                 demodisc::tenths(*wind));
            const auto sun = entry(l.daily_item(shd::daily::sunshine, shift));
            // The limit is 16.0 hours, a little above the longest day at the latitudes where the
            // sun still sets early enough.
            if (sun && (*sun < 0 || *sun > 160))
                tell("sunshine", day + "sunshine " + demodisc::tenths(*sun) + " h");
        }
    });
}

} // namespace

CHECK_RULE("surface: the older days from their observations", older_days);

// --- The records of abnormal weather: each value's time inside its event ---------------------------------

namespace {

namespace hz = shared::hazard;

// The elements that are a moment's (the wettest day, the heaviest hour and 10 minutes): they start and end
// at one time.
bool moment(int element) {
    return element == 21 || element == 23 || element == 24;
}

// Each value's times are first held to the calendar, then put in order and held to the event's
// days. The values themselves are gathered on the way for the one comparison at the end, which
// needs two elements that may stand in any order in the record.
void record_values(CheckReport& r) {
    r.each_file("sgdata", "sg\\d{6}\\.\\d{3}", [&](const fs::path& path, const std::smatch&) {
        const auto rec = hz::read_event_record(path.string());
        if (!rec)
            return;
        const auto& h = rec->header;
        const int year = hz::year_of_word(h.word(3));
        const int start = h.word(5) * 100 + h.word(6);
        // A month of 0 in the end's word means an event of a single day. Days are kept as month x
        // 100 + day: for an event from 1228 to 103, place leaves 1228 as it is and turns 103 into
        // 1403, so that January sorts after December. A stray 1220 in that event becomes 2520 and
        // falls past the end.
        const int end = h.word(7) == 0 ? start : h.word(7) * 100 + h.word(8);
        // The event's days in order, over the turn of the year when it ends in a month before its start's.
        auto place = [&](int md) { return md < start && end < start ? md + 1300 : md; };
        // Holds one value for each element. emplace keeps the first when an element comes twice,
        // and the value goes in before its times are tested, so a breach of the times does not
        // take it out of the comparison at the end.
        std::map<int, long> values;
        for (int k = 1; k <= rec->value_count(); ++k) {
            const auto& v = rec->values[static_cast<std::size_t>(k)];
            // A code of 0 marks a place in the record without a value; its time words are not
            // looked at.
            if (v.element_code == 0)
                continue;
            values.emplace(v.element_code, static_cast<long>(hz::decode_value(v.element_code, v.stored_value).tenths));
            const std::string at = "element " + std::to_string(v.element_code) + ": ";
            const int from_md = v.words[0], from_hm = v.words[1], to_md = v.words[2], to_hm = v.words[3];
            bool real = true;
            for (int md : {from_md, to_md}) {
                // A day that falls after the turn of the year is tested in the next year. This
                // matters for 29 February: an event starting in December 1999 may hold that day,
                // since it is looked up in 2000.
                const int y = md < start && end < start ? year + 1 : year;
                real = real && real_date(y, md / 100, md % 100);
            }
            // Midnight at the end of a day may be written 2400, so that value passes; 2430 fails
            // by its size and 1260 by its minutes.
            for (int hm : {from_hm, to_hm})
                real = real && hm >= 0 && hm <= 2400 && hm % 100 < 60;
            const auto text = [](int md, int hm) { return std::to_string(md) + " " + std::to_string(hm); };
            if (!real) {
                r.breach(path, at + "from " + text(from_md, from_hm) + " to " + text(to_md, to_hm) +
                                   ", no time of the calendar");
                // A time that does not exist has no place in the order of days, so the tests of
                // order and of the event's span are left out for it.
                continue;
            }
            // Day and clock joined in one number that sorts by time: 1228 at 2350 is 12282350, and
            // 103 at 10 in an event over the new year is 14030010. The span of the event is then
            // tested by days alone; its limits carry no hour here.
            const long a = place(from_md) * 10000L + from_hm, b = place(to_md) * 10000L + to_hm;
            if (a > b || place(from_md) < start || place(to_md) > place(end))
                r.breach(path, at + "from " + text(from_md, from_hm) + " to " + text(to_md, to_hm) +
                                   " outside the event's " + std::to_string(start) + " to " + std::to_string(end));
            else if (moment(v.element_code) && a != b)
                r.breach(path, at + "a moment's value from " + text(from_md, from_hm) + " to " + text(to_md, to_hm));
        }
        // The heaviest hour holds its heaviest 10 minutes.
        if (values.count(23) && values.count(24) && values[24] > values[23])
            r.breach(path, "a heaviest 10 minutes of " + demodisc::tenths(values[24]) + " mm above the hour's " +
                               demodisc::tenths(values[23]));
    });
}

} // namespace

CHECK_RULE("surface: the abnormal weather records' values inside their events", record_values);

// --- The long series (qmf.txt) --------------------------------------------------------------------------

namespace {

// The middle of a list of numbers (sorted in place).
double median(std::vector<long>& v) {
    // The list must not be empty, since an even length reads the two places around the middle;
    // climate_of sees to that by turning away fewer than three values. An example: 3, 9, 5 and 100
    // are sorted to 3, 5, 9, 100 and give 7.
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? static_cast<double>(v[n / 2]) : (static_cast<double>(v[n / 2 - 1]) + static_cast<double>(v[n / 2])) / 2;
}

// A value among its other years: a month of a station's series lies within its years' spread about their
// median (a spread of at least a tenth of the median and a few units, so that a steady series leaves room).
struct Climate {
    // Both numbers count only when known is set. Otherwise they stay 0, which long_series may
    // still raise in spread without making the stretch known.
    double middle = 0, spread = 0;
    bool known = false;
};
// The list is taken by value because median sorts it, and the caller's order would be lost.
Climate climate_of(std::vector<long> values) {
    Climate c;
    if (values.size() < 3)
        return c;
    c.middle = median(values);
    std::vector<long> off;
    // The spread is the median of the distances from the median, which one wild year barely moves:
    // 98, 100, 101, 103 and 140 have the middle 101, the distances 3, 1, 0, 2 and 39, and so the
    // spread 2. A standard deviation would be stretched by the very value being sought.
    off.reserve(values.size());
    for (long v : values)
        off.push_back(std::lround(std::abs(static_cast<double>(v) - c.middle)));
    c.spread = median(off);
    c.known = true;
    return c;
}
// An unknown climate never puts a value outside. With a middle of 101 and a spread of 2 the floor
// 0.1 x 101 + 3 = 13.1 takes over, and at a width of 7 the value must lie more than 91.7 away.
bool outside(const Climate& c, long v, double width) {
    return c.known &&
           std::abs(static_cast<double>(v) - c.middle) > width * std::max(c.spread, 0.1 * std::abs(c.middle) + 3);
}

// The file is grouped into runs of one element at one station. Each run is tested for its years
// and remarks first, and then cell by cell, each year against the good years before and after it.
void long_series(CheckReport& r) {
    const fs::path qmf = r.root / "surface" / "qmf" / "qmf.txt";
    if (!fs::exists(qmf))
        return;
    // The cells are used from 1 to 13, the months and then the year; index 0 is not read.
    struct Year {
        int year;
        std::array<std::int32_t, 14> value;
        std::array<std::int16_t, 14> mark;
    };
    std::map<std::pair<int, int>, std::vector<Year>> runs; // element, station
    std::istringstream in(demodisc::read_bytes(qmf));
    for (std::string l; std::getline(in, l);) {
        // The bytes are read without a conversion of line ends, so a carriage return is taken off
        // before the length is tested; otherwise a line one character short would be let through.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (l.size() < 98)
            continue;
        const seriesview::QmfRecord q = seriesview::parse_record(l);
        // The years are added in the order of the file and not sorted, since their order is itself
        // tested below.
        runs[{q.vudor, q.stn}].push_back({q.year, q.mval, q.mrmk});
    }
    for (const auto& [key, years] : runs) {
        const std::string at = "element " + std::to_string(key.first) + " station " + std::to_string(key.second);
        for (std::size_t i = 0; i < years.size(); ++i) {
            // Each year is compared with both neighbours, so a break in the order is reported from
            // both sides: of two lines for 1990, each is named.
            if ((i > 0 && years[i].year <= years[i - 1].year) ||
                (i + 1 < years.size() && years[i].year >= years[i + 1].year) || years[i].year < 1872 ||
                years[i].year > 2030)
                r.breach(qmf, at + ": year " + std::to_string(years[i].year) + " between " +
                                  (i > 0 ? std::to_string(years[i - 1].year) : std::string("the start")) + " and " +
                                  (i + 1 < years.size() ? std::to_string(years[i + 1].year) : std::string("the end")));
            for (std::size_t m = 1; m <= 13; ++m) {
                const int k = years[i].mark[m];
                if (k != 1 && k != 2 && k != 3 && k != 4 && k != 5 && k != 6 && k != 8)
                    r.breach(qmf, at + " " + std::to_string(years[i].year) + " cell " + std::to_string(m) +
                                      ": remark " + std::to_string(k) + " is in no code table");
            }
        }
        // The falls of rain and snow range too widely from year to year for a month to stand out.
        if (key.first == 10 || key.first == 14 || key.first == 60)
            continue;
        for (std::size_t m = 1; m <= 13; ++m) {
            // The years before and the years after, each on its own: a value stands out when it lies far
            // from both (a change of instrument or unit shifts the years after it, never one year alone).
            auto good = [&](const Year& y) { return y.mark[m] == 8 || y.mark[m] == 5; };
            std::vector<long> every;
            for (const Year& y : years)
                if (good(y))
                    every.push_back(y.value[m]);
            // The spread over the whole series serves as a lower limit for the spreads of the
            // short stretches below. With fewer than three good years it stays 0 and has no
            // effect.
            const Climate all = climate_of(every);
            for (std::size_t i = 0; i < years.size(); ++i) {
                const Year& y = years[i];
                if (!good(y) && y.mark[m] != 4)
                    continue;
                // Up to ten good years on each side, nearest first. Years without a good value do
                // not use up the ten, so the stretch may reach further back than ten calendar
                // years. The index is unsigned: j-- > 0 tests before it lowers, so the loop ends
                // after index 0 without wrapping round.
                std::vector<long> before, after;
                for (std::size_t j = i; j-- > 0 && before.size() < 10;)
                    if (good(years[j]))
                        before.push_back(years[j].value[m]);
                for (std::size_t j = i + 1; j < years.size() && after.size() < 10; ++j)
                    if (good(years[j]))
                        after.push_back(years[j].value[m]);
                Climate a = climate_of(before), b = climate_of(after);
                // A short stretch of steady years leaves room for the series' own spread.
                a.spread = std::max(a.spread, all.spread / 2);
                // An example: ten years that differ by 1 or so have a spread near 1; if the whole
                // series has 12, the stretch is given 6. A value that is usual for the series is
                // then not reported merely because its neighbours were quiet.
                b.spread = std::max(b.spread, all.spread / 2);
                // Needed for the test below, where an unknown side counts as agreeing: with both
                // sides unknown the value would be reported without anything to measure it by.
                if (!a.known && !b.known)
                    continue;
                // At the start and end of a series one side alone decides. In the middle both must
                // find the value outside: when a new instrument raises the readings from 1950 on,
                // the years from 1950 lie far from those before but close to those after, and
                // pass.
                if ((!a.known || outside(a, y.value[m], 7)) && (!b.known || outside(b, y.value[m], 7)))
                    r.breach(qmf, at + " " + std::to_string(y.year) + (m == 13 ? " year" : " month " + std::to_string(m)) +
                                      ": " + std::to_string(y.value[m]) + " where the years about it lie near " +
                                      std::to_string(std::lround(a.known ? a.middle : b.middle)));
            }
        }
    }
}

} // namespace

CHECK_RULE("surface: the long series, year after year within their spread", long_series);

// --- The year's statistics from its months ---------------------------------------------------------------

namespace {

namespace s10 = shared::s10dm;
using E = s10::Element;

enum class Of { mean, sum, highest, lowest };
struct YearOf {
    E element;
    Of how;
};
// This table serves two rules: years_from_months builds the year from twelve months with it, and
// months_from_periods builds the month from its three periods. A row added or changed alters both.
// Two elements are treated apart in the code: the sunshine ratio in the first rule, the heaviest
// 24 hours in the second.
const YearOf kYearOf[] = {
    {E::pressure_station, Of::mean}, {E::pressure_sea, Of::mean},     {E::temp_mean, Of::mean},
    {E::temp_max_mean, Of::mean},    {E::temp_min_mean, Of::mean},    {E::vapour_pressure, Of::mean},
    {E::humidity_mean, Of::mean},    {E::wind_mean, Of::mean},        {E::cloud_mean, Of::mean},
    {E::temp_highest, Of::highest},  {E::temp_lowest, Of::lowest},    {E::humidity_min, Of::lowest},
    {E::wind_max, Of::highest},      {E::gust_max, Of::highest},      {E::precip_day_max, Of::highest},
    {E::precip_hour_max, Of::highest}, {E::sunshine_hours, Of::sum},  {E::solar_radiation, Of::mean},
    {E::precip_total, Of::sum},      {E::precip_days_0_5, Of::sum},   {E::precip_days_1, Of::sum},
    {E::precip_days_10, Of::sum},    {E::precip_days_30, Of::sum},    {E::fog_days, Of::sum},
    {E::thunder_days, Of::sum},      {E::clear_days, Of::sum},        {E::overcast_days, Of::sum},
    {E::no_sunshine_days, Of::sum},  {E::evaporation, Of::sum},       {E::sunshine_ratio, Of::mean},
    {E::precip24_max, Of::highest},  {E::snow_depth_max, Of::highest}, {E::snowfall_total, Of::sum},
    {E::snow_days_10, Of::sum},      {E::snow_days_20, Of::sum},      {E::snow_days_50, Of::sum},
    {E::snow_days_100, Of::sum},     {E::snowfall_days, Of::sum},     {E::snow_days_0, Of::sum},
    {E::extra_count_a, Of::sum},     {E::extra_count_b, Of::sum},
};

// The extremes and the elements that hold their dates.
const std::pair<E, E> kDated[] = {{E::temp_highest, E::temp_highest_day},   {E::temp_lowest, E::temp_lowest_day},
                                  {E::humidity_min, E::humidity_min_day},   {E::wind_max, E::wind_max_day},
                                  {E::gust_max, E::gust_max_day},           {E::precip_day_max, E::precip_day_max_day},
                                  {E::precip_hour_max, E::precip_hour_max_day}, {E::snow_depth_max, E::snow_depth_max_day}};

// The remarks under which a cell's number is compared. Both rules below drop a whole comparison
// when one of the cells it is made of fails this test, so a missing month never counts as 0.
bool has_value(const s10::Cell& c) {
    return c.rc == 8 || c.rc == 5 || c.rc == 4;
}

// The months' file is found by the year and station as they are written in the path's own name, so
// leading zeros are kept. Then come three comparisons: the year's figures from the months, the
// directions within their points, and the dates of the extremes.
void years_from_months(CheckReport& r) {
    r.each_file("surface/annually", "sa(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const tablebook::SaData sa = tablebook::sa_read(demodisc::read_bytes(path));
        const fs::path months_file =
            r.root / "surface" / "10day_monthly" / m[1].str() / ("s10dm" + m[1].str() + "." + m[2].str());
        // A year's statistics come from its months: its monthly file is beside it.
        if (!fs::exists(months_file)) {
            r.breach(path, "a year's statistics without the months' file " +
                               fs::relative(months_file, r.root).generic_string());
            // Without the months there is nothing to compare, and the one breach above stands for
            // all the tests that cannot be made.
            return;
        }
        const auto months = s10::s10dm_read(s10::File::from_bytes(demodisc::read_bytes(months_file))).data;
        const std::string names = " (" + months_file.filename().string() + ")";
        for (const YearOf& x : kYearOf) {
            const s10::Cell& year = sa.at(x.element);
            if (!has_value(year))
                continue;
            long acc = 0;
            bool whole = true;
            for (int month = 1; month <= 12 && whole; ++month) {
                // The third index picks the part of the month: 4 is the whole month, 1 to 3 are
                // its ten-day periods, as months_from_periods reads them.
                const s10::Cell& c = months.at(x.element, month, 4);
                whole = has_value(c);
                if (!whole)
                    break;
                // January sets the extreme whatever its value; starting from 0 would give a wrong
                // highest for a station whose values are all negative, and a wrong lowest for one
                // whose values are all positive.
                if (x.how == Of::mean || x.how == Of::sum)
                    acc += c.raw;
                else if (month == 1 || (x.how == Of::highest ? c.raw > acc : c.raw < acc))
                    acc = c.raw;
            }
            if (!whole)
                continue;
            // The twelve months weigh the same, whatever their length. lround takes halves away
            // from zero, so a total of 1854 gives 154.5 and then 155. As the tolerance is 0 for
            // the means, another way of rounding would report years that are right.
            long want = x.how == Of::mean ? std::lround(static_cast<double>(acc) / 12) : acc;
            if (x.element == E::sunshine_ratio) {
                // The year's ratio is its hours over the hours the sun was up, not the mean of its months':
                // a station of clear winters and foggy summers shines a larger share of its short days. Each
                // month's possible hours come back from its hours and its ratio.
                double sun = 0, possible = 0;
                // An example with two months: 1500 at 50 % gives back 3000 possible and 1200 at 30
                // % gives 4000, so the ratio is 100 x 2700 / 7000 = 38.6, rounded to 39, where the
                // plain mean would be 40. A month with a ratio of 0 cannot be turned back, so the
                // year is then passed over.
                for (int month = 1; month <= 12 && whole; ++month) {
                    const s10::Cell &h = months.at(E::sunshine_hours, month, 4), &q = months.at(x.element, month, 4);
                    whole = has_value(h) && q.raw > 0;
                    if (whole)
                        sun += h.raw, possible += h.raw * 100.0 / q.raw;
                }
                if (!whole || possible <= 0)
                    continue;
                want = std::lround(100 * sun / possible);
            }
            // A year's mean is the mean of its twelve monthly values (the long series' year too), to the tenth;
            // only the sunshine ratio, which is not, may round apart.
            const long tolerance = x.element == E::sunshine_ratio ? 2 : 0;
            if (std::abs(year.raw - want) > tolerance)
                r.breach(path, std::string(s10::line_columns(x.element).name) + ": the year's " +
                                   std::to_string(year.raw) + " where its months give " + std::to_string(want) + names);
        }
        for (E dir : {E::wind_max_dir, E::gust_max_dir, E::wind_mode_dir})
            if (const s10::Cell& c = sa.at(dir); has_value(c) && (c.raw < 0 || c.raw > 16))
                r.breach(path, std::string(s10::line_columns(dir).name) + " " + std::to_string(c.raw) +
                                   " is none of the sixteen points");
        // The heaviest 24 hours of the year fall on a day of the month that holds them.
        if (const s10::Cell &v = sa.at(E::precip24_max), &on = sa.at(E::precip24_max_date); has_value(v) && has_value(on)) {
            // The date is month x 100 + day. Whether it is real is settled before the month is
            // used to look up a cell, both in the test and in its message, so an impossible month
            // never serves as an index.
            const int month = on.raw / 100, day = on.raw % 100;
            const bool real = real_date(std::stoi(m[1]), month, day);
            if (!real || months.at(E::precip24_max, month, 4).raw != v.raw)
                r.breach(path, "precip24_max " + std::to_string(v.raw) + " dated " + std::to_string(on.raw) +
                                   (real ? ", where that month's is " + std::to_string(months.at(E::precip24_max, month, 4).raw)
                                         : ", no day of the calendar") + names);
        }
        // The year's extremes are dated on a day of a month whose extreme they are.
        for (const auto& [value, date] : kDated) {
            const s10::Cell& year = sa.at(value);
            const s10::Cell& on = sa.at(date);
            if (!has_value(year) || !has_value(on))
                continue;
            // One matching month is enough. When two months share the extreme, the year may be
            // dated in either, so the search must not stop at the first month whose value agrees
            // but whose day does not.
            bool found = false;
            for (int month = 1; month <= 12 && !found; ++month) {
                const s10::Cell& c = months.at(value, month, 4);
                const s10::Cell& d = months.at(date, month, 4);
                // The month's own cell gives the day in its last two digits, and the month is put
                // in front of it: a year's extreme dated 807 is found when August holds the same
                // value and its day cell ends in 07, since 8 x 100 + 7 = 807.
                found = has_value(c) && c.raw == year.raw && on.raw == month * 100 + d.raw % 100;
            }
            if (!found)
                r.breach(path, std::string(s10::line_columns(value).name) + " " + std::to_string(year.raw) +
                                   " dated " + std::to_string(on.raw) + ", a day no month gives it" + names);
        }
    });
}

// The 10-day statistics: every line the file's station and year, a month's cells from its three periods
// (the means weighted by their days), directions of the sixteen points.
void months_from_periods(CheckReport& r) {
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]), station = std::stoi(m[2]);
        const auto file = s10::File::from_bytes(demodisc::read_bytes(path));
        for (const auto& line : file.lines()) {
            if (line.cell(1, 3) != station || line.cell(27, 30) != year)
                r.breach(path, "a line of station " + std::to_string(line.cell(1, 3)) + " and year " +
                                   std::to_string(line.cell(27, 30)));
        }
        const auto data = s10::s10dm_read(file).data;
        for (int month = 1; month <= 12; ++month) {
            // The length of the month fixes the third period, which runs from the 21st to the end:
            // 8 days in a common February and 11 in a month of 31.
            const int n = month_days(year, month);
            const std::string at = "month " + std::to_string(month) + ": ";
            for (const YearOf& x : kYearOf) {
                const s10::Cell& whole = data.at(x.element, month, 4);
                // The heaviest 24 hours may straddle two periods.
                if (!has_value(whole) || x.element == E::precip24_max)
                    continue;
                // A double, because the weighted shares of a mean are not whole. Means of 50, 80
                // and 110 in a month of 31 days give (500 + 800 + 1210) / 31 = 80.97, so a stored
                // 79 to 83 passes.
                double acc = 0;
                bool all = true;
                for (int p = 1; p <= 3 && all; ++p) {
                    const s10::Cell& c = data.at(x.element, month, p);
                    all = has_value(c);
                    const double days = p < 3 ? 10 : n - 20;
                    if (!all)
                        break;
                    if (x.how == Of::mean)
                        acc += c.raw * days / n;
                    else if (x.how == Of::sum)
                        acc += c.raw;
                    else if (p == 1 || (x.how == Of::highest ? c.raw > acc : c.raw < acc))
                        acc = c.raw;
                }
                if (!all)
                    continue;
                // Sums and extremes are whole numbers, so half a unit demands that they be equal.
                // A mean gets 2.5, as its three parts were rounded before they were stored and may
                // each cover fewer days than the calendar gives them.
                const double tolerance = x.how == Of::mean ? 2.5 : 0.5;
                if (std::abs(whole.raw - acc) > tolerance)
                    r.breach(path, at + s10::line_columns(x.element).name + " " + std::to_string(whole.raw) +
                                       " where its 10-day periods give " + std::to_string(std::lround(acc)));
            }
            // The directions are tested in the whole month's cell as well as in the three periods,
            // hence four.
            for (int p = 1; p <= 4; ++p)
                for (E dir : {E::wind_max_dir, E::gust_max_dir, E::wind_mode_dir})
                    if (const s10::Cell& c = data.at(dir, month, p); has_value(c) && (c.raw < 0 || c.raw > 16))
                        r.breach(path, at + "period " + std::to_string(p) + " " + s10::line_columns(dir).name + " " +
                                           std::to_string(c.raw) + " is none of the sixteen points");
        }
    });
}

} // namespace

CHECK_RULE("surface: the year's statistics from its months", years_from_months);
CHECK_RULE("surface: the 10-day statistics' months from their periods", months_from_periods);

// --- The registers' monthly station lists -----------------------------------------------------------------

namespace {

// Every station of a month's list (ids yyyymm.csv) is one of the station table, under its name, at its place
// and height.
void register_station_lists(CheckReport& r) {
    r.each_file("surface/genbo", "ids\\d{6}\\.csv", [&](const fs::path& path, const std::smatch&) {
        std::istringstream in(platform::text::cp932_to_utf8(demodisc::read_bytes(path)));
        int line = 0;
        for (std::string l; std::getline(in, l);) {
            // The lines are counted before anything else is tested, so that blank or short lines
            // further down cannot shift the two headings.
            if (++line <= 2)
                continue; // the two heading lines
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            std::vector<std::string> f;
            std::istringstream fields(l);
            for (std::string x; std::getline(fields, x, ',');)
                f.push_back(x);
            // The height in field 8 is the last one read; a line with fewer fields is passed over
            // without a breach.
            if (f.size() < 9)
                continue;
            const int number = std::atoi(f[0].c_str());
            const demodisc::climate::Station* st = demodisc::climate::station(number);
            const std::string at = "station " + f[0] + ": ";
            // The result must exist and carry the number that was asked for. Anything else ends
            // the line here, before the names, place and height are read through st.
            if (!st || st->number != number) {
                r.breach(path, at + "no station of the station table");
                continue;
            }
            if (f[1] != st->name || f[3] != st->roman)
                r.breach(path, at + "named " + f[1] + " (" + f[3] + ") where the station table names it " + st->name +
                                   " (" + st->roman + ")");
            // Degrees and minutes stand in separate fields: 35 and 41.5 make 35.692. The allowance
            // of 0.05 degrees below is three minutes of arc.
            const double lat = std::atof(f[4].c_str()) + std::atof(f[5].c_str()) / 60;
            const double lon = std::atof(f[6].c_str()) + std::atof(f[7].c_str()) / 60;
            // Minutes of 60 or more are refused even if the sum happens to fall on the station: 34
            // degrees and 101.5 minutes also make 35.692.
            if (std::abs(lat - st->latitude) > 0.05 || std::abs(lon - st->longitude) > 0.05 ||
                std::atof(f[5].c_str()) >= 60 || std::atof(f[7].c_str()) >= 60)
                r.breach(path, at + "at " + f[4] + " " + f[5] + "', " + f[6] + " " + f[7] +
                                   "' where the station table has " + std::to_string(st->latitude) + ", " +
                                   std::to_string(st->longitude));
            if (std::abs(std::atof(f[8].c_str()) - st->height) > 25)
                r.breach(path, at + "at " + f[8] + " m where the station table has " + std::to_string(st->height) + " m");
        }
    });
}

} // namespace

CHECK_RULE("surface: the registers' station lists by the station table", register_station_lists);

// --- The annual report's five-day values (table 20 of syp yyyy.txt) -------------------------------------

namespace {

// A table line's cell k (from 0) of six characters from column `first`: its value when its code says it
// holds one.
std::optional<long> table_cell(const std::string& line, std::size_t first, int k) {
    // Columns count from 1 and the text from 0. Cell 2 of the block at column 59 starts at 58 + 12
    // = 70, its number takes five characters from there and its code stands at 75.
    const std::size_t at = first - 1 + 6 * static_cast<std::size_t>(k);
    // A line too short for the whole cell has no value there, which keeps line[at + 5] within the
    // text.
    if (line.size() < at + 6)
        return std::nullopt;
    const char code = line[at + 5];
    if (code != '8' && code != '5' && code != '3' && code != '4' && code != '9')
        return std::nullopt;
    const std::string number = line.substr(at, 5);
    // A code alone does not make a value: with a blank number in front of it atol would give 0,
    // and that would be judged as a measurement.
    if (number.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    return std::atol(number.c_str());
}

// Table 30, a station's monthly means at fixed hours: the air's course through the day is smooth, each
// hour's vapour pressure its humidity's share of the saturation at that hour's temperature.
template <class Tell> void fixed_hours(const std::string& l, Tell& tell) {
    const std::string at = "table 30 station " + l.substr(2, 3) + " month " + std::to_string(std::atoi(l.substr(32, 2).c_str())) + ": ";
    // All eight temperatures are read before any is compared, since each needs the one after it.
    // Index k stands for the hour 3 x k + 3, from 3 to 24.
    std::array<std::optional<long>, 8> t;
    for (int k = 0; k < 8; ++k) {
        t[static_cast<std::size_t>(k)] = table_cell(l, 65, k);
        if (const auto& v = t[static_cast<std::size_t>(k)]; v && (*v < -500 || *v > 400))
            tell("hours", at + "temperature at " + std::to_string(3 * k + 3) + "時 " + demodisc::tenths(*v));
    }
    for (int k = 0; k < 8; ++k) {
        // The day is taken as a ring, because these are monthly means: the neighbours of 3 o'clock
        // are 24 and 6. A value may lie 4.0 degrees from the mean of its neighbours, so between
        // 12.0 and 11.0 anything from 7.5 to 15.5 passes. If one of the three is missing, no test
        // is made.
        const auto &a = t[static_cast<std::size_t>((k + 7) % 8)], &v = t[static_cast<std::size_t>(k)],
                   &b = t[static_cast<std::size_t>((k + 1) % 8)];
        if (a && v && b && std::abs(static_cast<double>(*v) - (*a + *b) / 2.0) > 40)
            tell("hours", at + "temperature at " + std::to_string(3 * k + 3) + "時 " + demodisc::tenths(*v) +
                              " between " + demodisc::tenths(*a) + " and " + demodisc::tenths(*b));
    }
    // These elements have four hours, 6 x k + 3: 3, 9, 15 and 21. The temperature of the same hour
    // is therefore at index 2 x k, as 3 x 2k + 3 is the same number.
    for (int k = 0; k < 4; ++k) {
        const auto p = table_cell(l, 41, k), e = table_cell(l, 113, k), rh = table_cell(l, 137, k),
                   cloud = table_cell(l, 161, k);
        const auto& air = t[static_cast<std::size_t>(2 * k)];
        const std::string hour = std::to_string(6 * k + 3) + "時 ";
        if (p && (*p < 5000 || *p > 10600))
            tell("hours", at + "station pressure at " + hour + demodisc::tenths(*p));
        if (rh && (*rh < 1 || *rh > 100))
            tell("hours", at + "humidity at " + hour + std::to_string(*rh));
        if (cloud && (*cloud < 0 || *cloud > 100))
            tell("hours", at + "cloud amount at " + hour + demodisc::tenths(*cloud));
        // (The year's means, over summer and winter, stray too far from the curve.)
        if (e && rh && air && std::atoi(l.substr(32, 2).c_str()) <= 12) {
            const double expected = saturation(*air / 10.0) * *rh / 100.0;
            if (std::abs(*e / 10.0 - expected) > 0.3 + 0.15 * expected)
                tell("hours", at + "vapour pressure at " + hour + demodisc::tenths(*e) + " where " +
                                  demodisc::tenths(*air) + " degrees at " + std::to_string(*rh) + " % give " +
                                  demodisc::tenths(std::lround(expected * 10)));
        }
    }
}

// Each five-day period of a station: its days follow the last period's, its temperatures in their order,
// its vapour pressure its humidity's share of the saturation at its temperature, every value in its bounds.
void five_day_values(CheckReport& r) {
    // Two tables are picked out of the file by their first two characters: lines of table 30 go to
    // fixed_hours and stand on their own, while lines of table 20 form a chain in which each
    // period is held to the one before.
    r.each_file("syp", "syp(\\d{4})\\.txt", [&](const fs::path& path, const std::smatch& m) {
        const int year = std::stoi(m[1]);
        std::istringstream in(demodisc::read_bytes(path));
        std::map<std::string, int> told;
        auto tell = [&](const std::string& rule, const std::string& what) {
            // Five breaches a rule and file. fixed_hours is handed this same function, so its rule
            // shares one count over all the stations of the file.
            if (++told[rule] <= 5)
                r.breach(path, what);
        };
        // What the line before left behind. No station is -1, so the first line of table 20 opens
        // a new chain. The lines of a station must stand together: when another comes between, the
        // count starts again from period 1.
        int last_station = -1, last_month = 0, last_day = 0, last_period = 0;
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            // The shortest line that holds all the cells fixed_hours reads: its last block starts
            // at column 161 and has four cells of six characters, 160 + 24 = 184.
            if (l.size() >= 184 && l.compare(0, 2, "30") == 0 && l.compare(2, 3, "999") != 0) {
                fixed_hours(l, tell);
                continue;
            }
            // Here eleven cells from column 59 are read, 58 + 66 = 124. The length is tested
            // first, so the substr calls below stay within the line.
            if (l.size() < 124 || l.compare(0, 2, "20") != 0 || l.compare(2, 3, "999") == 0)
                continue;
            const int station = std::atoi(l.substr(2, 3).c_str()), period = std::atoi(l.substr(32, 2).c_str());
            const int m1 = std::atoi(l.substr(37, 2).c_str()), d1 = std::atoi(l.substr(43, 2).c_str());
            const int m2 = std::atoi(l.substr(49, 2).c_str()), d2 = std::atoi(l.substr(55, 2).c_str());
            const std::string at = "table 20 station " + l.substr(2, 3) + " period " + std::to_string(period) + ": ";
            const int expected_period = station == last_station ? last_period + 1 : 1;
            // The period's first day is the day after the last period's end (1 January for the first).
            int next_month = 1, next_day = 1;
            if (station == last_station) {
                next_month = last_month, next_day = last_day + 1;
                // The month comes from the line before and may be out of range, so it is tested
                // before month_days uses it as an index. A period ending on 31 January gives day
                // 32, which becomes 1 February; after 31 December the result is month 13, which no
                // real line can match.
                if (next_month >= 1 && next_month <= 12 && next_day > month_days(year, next_month))
                    next_day = 1, ++next_month;
            }
            // Across two months the rest of the first is added to the days of the second: 25
            // February to 1 March is 28 - 25 + 1 + 1 = 5 days, and 6 in a leap year, which is why
            // a length of 6 passes below. A date that is not real gives 0 and fails there.
            const int length = real_date(year, m1, d1) && real_date(year, m2, d2)
                                   ? (m2 == m1 ? d2 - d1 + 1 : month_days(year, m1) - d1 + 1 + d2)
                                   : 0;
            if (period != expected_period || m1 != next_month || d1 != next_day || length < 5 || length > 6 ||
                (m2 != m1 && m2 != m1 + 1))
                tell("dates", at + "from " + std::to_string(m1) + "/" + std::to_string(d1) + " to " +
                                  std::to_string(m2) + "/" + std::to_string(d2) + " where the periods before it give period " +
                                  std::to_string(expected_period) + " from " + std::to_string(next_month) + "/" +
                                  std::to_string(next_day));
            // Kept even when the dates were just reported. The next line is then held to what this
            // one says, so a single wrong line does not set off a breach for each period after it.
            last_station = station, last_period = period, last_month = m2, last_day = d2;
            const auto p = table_cell(l, 59, 0), t = table_cell(l, 59, 1), tx = table_cell(l, 59, 2), tn = table_cell(l, 59, 3),
                       e = table_cell(l, 59, 4), rh = table_cell(l, 59, 5), wind = table_cell(l, 59, 6),
                       cloud = table_cell(l, 59, 7), sun = table_cell(l, 59, 8), radiation = table_cell(l, 59, 9),
                       rain = table_cell(l, 59, 10);
            if (p && (*p < 9500 || *p > 10600))
                tell("pressure", at + "sea-level pressure " + demodisc::tenths(*p));
            // The mean must lie between the minima and the maxima, ends included, and these at
            // most 25.0 degrees apart. All three values are needed; the mean alone is tested
            // below.
            if (t && tx && tn && !(*tn <= *t && *t <= *tx && *tx - *tn <= 250))
                tell("temperature", at + "mean " + demodisc::tenths(*t) + " with maxima " + demodisc::tenths(*tx) +
                                        " and minima " + demodisc::tenths(*tn));
            if (t && (*t < -300 || *t > 350))
                tell("temperature", at + "mean temperature " + demodisc::tenths(*t));
            // The same room as for the older days' means, 0.3 hPa and 15 % of the expected value,
            // because these too are means over several days and not readings of one moment.
            if (e && rh && t) {
                const double expected = saturation(*t / 10.0) * *rh / 100.0;
                if (std::abs(*e / 10.0 - expected) > 0.3 + 0.15 * expected)
                    tell("vapour", at + "vapour pressure " + demodisc::tenths(*e) + " where " + demodisc::tenths(*t) +
                                       " degrees at " + std::to_string(*rh) + " % give " +
                                       demodisc::tenths(std::lround(expected * 10)));
            }
            if (rh && (*rh < 1 || *rh > 100))
                tell("humidity", at + "humidity " + std::to_string(*rh));
            if (wind && (*wind < 0 || *wind > 300))
                tell("wind", at + "wind speed " + demodisc::tenths(*wind));
            if (cloud && (*cloud < 0 || *cloud > 100))
                tell("cloud", at + "cloud amount " + demodisc::tenths(*cloud));
            // The limit goes with the length of the period: 15 hours a day in tenths make 750 for
            // five days and 900 for six. The radiation's limit below grows in the same way.
            if (sun && (*sun < 0 || *sun > 15 * 10 * length))
                tell("sunshine", at + "sunshine " + demodisc::tenths(*sun) + " h in " + std::to_string(length) + " days");
            if (radiation && (*radiation < 0 || *radiation > 350 * length))
                tell("radiation", at + "global radiation " + demodisc::tenths(*radiation));
            if (rain && *rain < 0)
                tell("rain", at + "precipitation " + demodisc::tenths(*rain));
        }
    });
}

} // namespace

CHECK_RULE("surface: the annual report's five-day values", five_day_values);
