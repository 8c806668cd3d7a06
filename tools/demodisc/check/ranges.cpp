// Values held to their records' ranges and to the copies other files keep of them: the surface ranks in
// order, dated within their statistics period and month, and one line in the per-station and per-item files
// alike; the network's station lists one row a station in every list.
#include "shared/rank/rank_line.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace rk = shared::rank;

// The years any record of the disc may carry: the first observations to the disc's last year.
constexpr int kFirstYear = 1872, kLastYear = 2012;

std::string trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.pop_back();
    return s;
}

bool blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// --- the surface ranks ---------------------------------------------------------------------------------

struct RankCopy {
    std::string line;
    fs::path path;
    bool matched = false;
};

// One line of a rank file by itself: its station the file's (a station file), its month one of the year's,
// its period within the disc's years, its fields dated within the disc's years up to the period's end and the line's months, best first.
void rank_line_alone(CheckReport& r, const fs::path& path, std::size_t n, const std::string& text, int file_station,
                     bool three_month) {
    const rk::RankLine l = rk::cut_rank_line(text);
    const std::string at = "line " + std::to_string(n) + ": ";
    if (file_station != 0 && l.station != file_station)
        r.breach(path, at + "station " + std::to_string(l.station) + " in the file of " + std::to_string(file_station));
    if (!climate::station(l.station))
        r.breach(path, at + "station " + std::to_string(l.station) + " is no station of the station table");
    if (l.month < 1 || l.month > (three_month ? 12 : 13))
        r.breach(path, at + "month " + std::to_string(l.month));
    const int first = rk::period_first_year(l.period), last = rk::period_last_year(l.period);
    if (first < kFirstYear || last > kLastYear || first > last)
        r.breach(path, at + "a period from " + std::to_string(first) + " to " + std::to_string(last));
    std::vector<int> values;
    for (const std::string& f : l.fields) {
        if (blank(f))
            continue;
        const std::string ys = rk::field_year(f), ms = rk::field_month(f), ds = rk::field_day(f);
        const int year = std::atoi(ys.c_str()), month = std::atoi(ms.c_str()), day = std::atoi(ds.c_str());
        // A station moved keeps the ranks of its years before the period that its present site began.
        if (!blank(ys) && (year < kFirstYear || year > last))
            r.breach(path, at + "a rank of " + ys + " after the period's last year " + std::to_string(last));
        if (!blank(ms) && (month < 0 || month > 12))
            r.breach(path, at + "a rank in month " + ms);
        else if (month >= 1 && l.month >= 1 && l.month <= 12) {
            // A month's ranks fall in the month; a three-month period's in its three months.
            const int back = (l.month - month + 12) % 12;
            if (back > (three_month ? 2 : 0))
                r.breach(path, at + "a rank in month " + ms + " among the ranks of month " + std::to_string(l.month));
        }
        if (!blank(ds) && (day < 0 || (month >= 1 && month <= 12 && day > climate::days_in(std::max(year, 1), month))))
            r.breach(path, at + "a rank on day " + ds + " of month " + ms);
        // The wind items rank their speed (after a two-digit direction).
        values.push_back(!three_month && (l.item == 1 || l.item == 2) ? rk::wind_speed(f) : rk::field_value(f));
    }
    // Best first: the values run one way only, highest first or lowest first.
    if (values.size() >= 2) {
        const bool down = values.front() >= values.back();
        for (std::size_t k = 1; k < values.size(); ++k)
            if (down ? values[k] > values[k - 1] : values[k] < values[k - 1]) {
                r.breach(path, at + "rank " + std::to_string(k + 1) + "'s " + std::to_string(values[k]) +
                                   " out of order after " + std::to_string(values[k - 1]));
                break;
            }
    }
}

// The per-item files (rank/rank<item>.txt, the three months' rank/ran3<item>.txt) hold the lines of the
// per-station files (surface/rank/srank.<station>, surface/rank_3month/srank3m.<station>) one for one.
void surface_ranks(CheckReport& r) {
    std::map<std::tuple<bool, int, int, int>, RankCopy> by_station;
    std::vector<std::tuple<bool, int, int, int, std::string, fs::path>> by_item;
    auto read = [&](const fs::path& path, int station, bool three_month, bool per_station) {
        const auto lines = rk::read_rank_file(path.string());
        if (!lines)
            return;
        std::size_t n = 0;
        for (const std::string& line : *lines) {
            ++n;
            if (blank(line))
                continue;
            rank_line_alone(r, path, n, line, station, three_month);
            const rk::RankLine l = rk::cut_rank_line(line);
            const auto key = std::make_tuple(three_month, l.item, l.station, l.month);
            if (per_station) {
                if (!by_station.emplace(key, RankCopy{trimmed(line), path}).second)
                    r.breach(path, "line " + std::to_string(n) + ": item " + std::to_string(l.item) + " month " +
                                       std::to_string(l.month) + " again");
            } else
                by_item.emplace_back(three_month, l.item, l.station, l.month, trimmed(line), path);
        }
    };
    r.each_file("surface/rank", "srank\\.(\\d{3})", [&](const fs::path& p, const std::smatch& m) {
        read(p, std::stoi(m[1]), false, true);
    });
    r.each_file("surface/rank_3month", "srank3m\\.(\\d{3})", [&](const fs::path& p, const std::smatch& m) {
        read(p, std::stoi(m[1]), true, true);
    });
    const bool items = fs::exists(r.root / "rank");
    r.each_file("rank", "rank(\\d+)\\.txt", [&](const fs::path& p, const std::smatch&) { read(p, 0, false, false); });
    r.each_file("rank", "ran3(\\d+)\\.txt", [&](const fs::path& p, const std::smatch&) { read(p, 0, true, false); });
    if (!items || by_station.empty())
        return;
    for (const auto& [three, item, station, month, line, path] : by_item) {
        const auto it = by_station.find({three, item, station, month});
        const std::string what = "item " + std::to_string(item) + " station " + std::to_string(station) +
                                 " month " + std::to_string(month);
        if (it == by_station.end()) {
            r.breach(path, what + ": no such line in the station's file");
            continue;
        }
        it->second.matched = true;
        if (it->second.line != line)
            r.breach(path, what + ": not the line " + fs::relative(it->second.path, r.root).generic_string() +
                               " holds");
    }
    for (const auto& [key, copy] : by_station)
        if (!copy.matched)
            r.breach(copy.path, "item " + std::to_string(std::get<1>(key)) + " month " +
                                    std::to_string(std::get<3>(key)) + ": in no file of the item under rank/");
}

} // namespace

CHECK_RULE("ranges: the surface ranks in order, in their period and alike in both files", surface_ranks);

} // namespace demodisc
