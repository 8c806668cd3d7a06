// The surface stations' rules of demodisc --check: the cold-season records of fsi.txt and the first snow
// caps of the mountains, held to their own years and to the calendar.
#include "apps/frostbook/fsi_file.h"
#include "platform/text/cp932.h"
#include "tools/demodisc/check/report.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using demodisc::CheckReport;

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int month_days(int y, int m) {
    static const int n[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : n[m - 1];
}
bool real_date(int y, int m, int d) {
    return m >= 1 && m <= 12 && d >= 1 && d <= month_days(y, m);
}
bool digits(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// The one text most lines of a station carry, and whether the line at hand carries another.
struct Votes {
    std::map<std::string, int> count;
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
    if (!fs::exists(fsi))
        return;
    ++r.files;
    const char* names[3] = {"frost", "snow", "ice"};
    struct Station {
        std::vector<frostbook::FsiLine> lines;
        int first = 99999, last = 0;
    };
    std::map<int, Station> stations;
    for (const std::string& l : frostbook::split_lines(platform::text::cp932_to_utf8(demodisc::read_bytes(fsi)))) {
        if (l.size() < 140)
            continue;
        frostbook::FsiLine f = frostbook::decode_fsi_line(l);
        Station& s = stations[f.station];
        s.first = std::min(s.first, f.season_year);
        s.last = std::max(s.last, f.season_year);
        s.lines.push_back(std::move(f));
    }
    for (const auto& [no, s] : stations) {
        const std::string at = "station " + std::to_string(no);
        if (s.first < frostbook::kFirstSeason || s.last > frostbook::kLastSeason)
            r.breach(fsi, at + ": seasons " + std::to_string(s.first) + " to " + std::to_string(s.last) +
                              " outside " + std::to_string(frostbook::kFirstSeason) + ".." +
                              std::to_string(frostbook::kLastSeason));
        for (std::size_t k = 1; k <= 3; ++k)
            for (int side = 0; side < 2; ++side) {
                const std::size_t si = (k - 1) * 3 + 1 + static_cast<std::size_t>(side);
                Votes votes;
                for (const auto& f : s.lines)
                    ++votes.count[(side == 0 ? f.earliest[k] : f.latest[k]) + "|" + f.start[si]];
                const std::string what =
                    std::string(side == 0 ? "earliest first " : "latest last ") + names[k - 1];
                const std::string record = votes.most();
                if (votes.count.size() > 1)
                    for (const auto& f : s.lines) {
                        const std::string here = (side == 0 ? f.earliest[k] : f.latest[k]) + "|" + f.start[si];
                        if (here != record)
                            r.breach(fsi, at + " " + std::to_string(f.season_year) + ": the " + what + " " +
                                              here.substr(0, 9) + " since " + here.substr(10) +
                                              " where the station's other seasons have " + record.substr(0, 9) +
                                              " since " + record.substr(10));
                    }
                const std::string date = record.substr(0, 9), start = record.substr(10);
                if (date.find_first_not_of(' ') == std::string::npos)
                    continue;
                const bool numbers = digits(date) && digits(start);
                const int y = numbers ? std::atoi(date.substr(0, 4).c_str()) : 0;
                const int m = numbers ? std::atoi(date.substr(4, 2).c_str()) : 0;
                const int d = numbers ? std::atoi(date.substr(6, 2).c_str()) : 0;
                const int season = m >= 8 ? y + 1 : y, from = numbers ? std::atoi(start.c_str()) : 0;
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
        std::map<std::pair<int, int>, std::vector<Line>> pairs;
        std::istringstream in(platform::text::cp932_to_utf8(demodisc::read_bytes(path)));
        for (std::string l; std::getline(in, l);) {
            std::vector<std::string> f;
            std::istringstream fields(l);
            for (std::string x; std::getline(fields, x, ',');)
                f.push_back(x);
            if (f.size() <= 26)
                continue;
            const std::pair<int, int> key{std::atoi(f[0].c_str()), std::atoi(f[26].c_str())};
            const std::string at = "office " + f[0] + " mountain " + f[26] + " season " + f[1] + ": ";
            const Line line{std::atoi(f[1].c_str()), std::atoi(f[2].c_str()), std::atoi(f[3].c_str()),
                            std::atoi(f[4].c_str()), f[6] + "/" + f[7] + "/" + f[8] + " since " + f[9]};
            if (line.remark != 8 && line.remark != 1 && line.remark != 6)
                r.breach(path, at + "remark " + f[4] + " is none of the code table's (8, 1, 6)");
            if (line.remark == 8) {
                const int year = line.month >= 8 ? line.season - 1 : line.season;
                if (!real_date(year, line.month, line.day) || (line.month > 2 && line.month < 9))
                    r.breach(path, at + "first cap on " + f[2] + "/" + f[3] + ", no day of a cold season");
            }
            if (f[5] != "00" && f[5] != "01" && f[5] != "0" && f[5] != "1")
                r.breach(path, at + "statistics break " + f[5] + " is neither 0 nor 1");
            pairs[key].push_back(line);
        }
        for (const auto& [key, lines] : pairs) {
            const std::string at = "office " + std::to_string(key.first) + " mountain " + std::to_string(key.second);
            Votes votes;
            for (std::size_t i = 0; i < lines.size(); ++i) {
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
            if (std::sscanf(record.c_str(), "%d/%d/%d since %d", &y, &m, &d, &from) != 4)
                continue;
            const int first = lines.front().season, last = lines.back().season;
            // A cap's place in the cold season: September first.
            auto order = [](int month, int day) { return (month >= 8 ? month - 8 : month + 4) * 32 + day; };
            const Line* earliest = nullptr;
            for (const Line& l : lines)
                if (l.remark == 8 && l.season >= from &&
                    (!earliest || order(l.month, l.day) < order(earliest->month, earliest->day)))
                    earliest = &l;
            const int season = m >= 8 ? y + 1 : y;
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

CHECK_RULE("surface: the cold-season records of every station", fsi_records);
CHECK_RULE("surface: the mountains' first snow caps", snow_caps);
