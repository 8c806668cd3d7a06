/*
 * Turns the two station indexes into records and answers from them which areas a choice offers and
 * which station lines an area shows. The parsers stop at a fixed number of records and set a flag
 * when there was more. Kind 2 is answered from the snow stations and their yearly flags, kinds 0
 * and 1 from the network records and the period each covers. Building the lines relies on records
 * in ascending order of area, with those of one station next to each other.
 */
#include "apps/netannual/stations.h"

#include "platform/text/strings.h"
#include "platform/text/val.h"
#include "shared/network/area_code.h"
#include "shared/network/files.h"
#include "shared/network/station_index.h"

#include <cstdio>

namespace netannual {

namespace text = platform::text;
namespace net = shared::network;

MasterRead parse_master_index(std::string_view bytes) {
    MasterRead out;
    net::StationIndex index = net::parse_station_index(bytes, kMasterLimit);
    out.over = index.truncated;
    out.records.reserve(index.entries.size());
    for (const net::IndexEntry& e : index.entries)
        out.records.push_back({e.chiten_no, e.name + "(" + e.reading + ")", e.kind, e.first_ym, e.last_ym});
    return out;
}

RuinenRead parse_ruinen_index(std::string_view bytes) {
    RuinenRead out;
    std::vector<std::string> lines = net::split_lines(bytes);
    // The first line is skipped as the head.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The flag is set only when a further line follows the 1150th record, so a file of exactly
        // that many is not over.
        if (out.records.size() >= kRuinenLimit) {
            out.over = true;
            break;
        }
        const std::string& line = lines[i];
        RuinenRecord r;
        r.number = text::val_integer<long>(text::mid_view(line, 1, 5));
        r.name = text::replace_all(text::mid_view(line, 7, 10), "　", "") + "(" +
                 text::replace_all(text::mid_view(line, 18, 13), " ", "") + ")";
        // The flags stand at every second position from 85 to 143. A short line gets blanks for
        // those it lacks, so that k still matches its year.
        for (std::size_t k = 1; k <= 30; ++k) {
            std::string_view c = text::mid_view(line, 85 + 2 * (k - 1), 1);
            r.flags += c.empty() ? std::string(" ") : std::string(c);
        }
        out.records.push_back(std::move(r));
    }
    return out;
}

// The months are written as yyyymm: a first month of 198403 gives season 1984, while 198411 gives
// 1985. The last month is treated alike.
Seasons season_range(const MasterRecord& r) {
    const int fy = static_cast<int>(r.first_ym / 100), fm = static_cast<int>(r.first_ym % 100);
    const int ly = static_cast<int>(r.last_ym / 100), lm = static_cast<int>(r.last_ym % 100);
    return {fy + (fm >= 5 ? 1 : 0), ly + (lm >= 5 ? 1 : 0)};
}

bool season_flag(const RuinenRecord& r, int year) {
    if (year < 1977 || year > 2006)
        return false;
    // 1977 gives k = 1 and 2006 gives k = 30, the flag being at k - 1 in the string.
    const std::size_t k = static_cast<std::size_t>(year - 1976);
    return r.flags.size() >= k && r.flags[k - 1] == '1';
}

std::string kind_text(int kind) {
    if (kind == 1)
        return " (積雪深計)";
    return kind_of(0, kind) ? std::string(net::kind_mark(kind)) : std::string();
}

bool kind_of(int data_kind, int kind) {
    if (data_kind == 1)
        return kind == 1;
    return kind == 10000 || kind == 11000 || kind == 11100 || kind == 11110 || kind == 110;
}

namespace {
// For kind 1 the year is a cold season; otherwise it is a calendar year, and a record that covers
// only part of it counts.
bool covers(const MasterRecord& r, int data_kind, int year) {
    if (data_kind == 1) {
        const Seasons s = season_range(r);
        return s.first <= year && year <= s.last;
    }
    return r.first_ym / 100 <= year && year <= r.last_ym / 100;
}

std::string station_number(long n) {
    char b[16];
    // Zeros fill the number up to five digits, so 1234 becomes 01234; SeriesWindow::take_station
    // cuts the line at fixed places and depends on this.
    std::snprintf(b, sizeof b, "%05ld", n);
    return b;
}
} // namespace

bool area_offered(int area, int data_kind, int year, const std::vector<MasterRecord>& master,
                  const std::vector<RuinenRecord>& ruinen) {
    if (data_kind == 2) {
        for (const RuinenRecord& r : ruinen)
            if (net::area_of_station(r.number) == area && (year == 0 || season_flag(r, year)))
                return true;
        return false;
    }
    for (const MasterRecord& r : master) {
        if (net::area_of_station(r.number) != area)
            continue;
        if (data_kind == 0 && (r.kind == 10000 || r.kind == 11100 || r.kind == 11110))
            return true;
        if (data_kind == 1 && r.kind == 1 && (year == 0 || covers(r, 1, year)))
            return true;
    }
    return false;
}

StationLines station_lines(int area, int data_kind, int year, const std::vector<MasterRecord>& master,
                           const std::vector<RuinenRecord>& ruinen) {
    StationLines out;
    auto add = [&](std::string line) {
        // The 72nd line is refused and sets the flag, while exactly 71 lines are a full list that
        // is not over.
        if (static_cast<int>(out.lines.size()) >= kListLimit) {
            out.over = true;
            return;
        }
        out.lines.push_back(std::move(line));
    };
    if (data_kind == 2) {
        for (const RuinenRecord& r : ruinen) {
            if (year != 0 && !season_flag(r, year))
                continue;
            const int a = net::area_of_station(r.number);
            // Nothing after a higher area can match, as the records ascend by area; in another
            // order stations would be lost here.
            if (a > area)
                break;
            if (a == area)
                add(station_number(r.number) + "  " + r.name);
        }
        return out;
    }
    long previous = -1;
    bool previous_listed = false;
    for (const MasterRecord& r : master) {
        if (out.over)
            break;
        const int a = net::area_of_station(r.number);
        if (a < area)
            continue;
        if (a > area)
            break;
        const std::string line = station_number(r.number) + "  " + r.name + kind_text(r.kind);
        if (year != 0) {
            // The first record covering the year settles the station even when its kind is not
            // listed, because previous is set either way: if that record is of another kind, a
            // later one that would fit is passed over.
            if (!covers(r, data_kind, year) || r.number == previous)
                continue;
            if (kind_of(data_kind, r.kind))
                add(line);
            previous = r.number;
            continue;
        }
        // The series form: a later record of a listed station rewrites its own line; one of a station not
        // yet listed adds a line.
        if (kind_of(data_kind, r.kind)) {
            // For data kind 0 and one station with records of kinds 10000, 1 and 11110, the first
            // adds a line, the second leaves it and the third rewrites it with its own kind.
            if (r.number == previous && previous_listed && !out.lines.empty() && !out.over)
                out.lines.back() = line;
            else if (r.number != previous || !previous_listed) {
                add(line);
                previous_listed = true;
            }
        } else if (r.number != previous) {
            // Only a new station clears the mark; a record of another kind within a listed station
            // keeps it, so the next fitting one does not add a second line.
            previous_listed = false;
        }
        previous = r.number;
    }
    return out;
}

std::string all_stations_line(int area, int count) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", area);
    return std::string(b) + "---府県内全" + std::to_string(count) + "地点";
}

} // namespace netannual
