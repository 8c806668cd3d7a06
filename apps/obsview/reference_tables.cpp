/*
 * Fills the module's reference tables from their files and answers questions about the index of
 * older daily files. The station, weather and phenomenon readers empty their table first, so a
 * failed read leaves no old entries. read_shd_index instead adds to the rows already there, and
 * clear_sdp_index must run before it when a fresh index is wanted. Apart from the station list,
 * the files become one flat run of items that is stepped through by record length.
 */
#include "apps/obsview/reference_tables.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"
#include "shared/formats/station_list.h"

#include <cmath>
#include <optional>
#include <vector>

namespace obsview {

namespace {

constexpr int kFirstStation = 401, kLastStation = 991;
constexpr int kFirstIndexYear = 1961, kLastIndexYear = 1989;
// sdp_entry returns this by reference, so it has to outlive the call.
const std::string kNoData = "99999";

// The items of a whole file as the free-format input statement reads them; none when it cannot be read.
std::vector<std::string> file_items(const std::string& windows_path) {
    auto bytes = platform::files::read_file(windows_path);
    if (!bytes)
        return {};
    return shared::input_items(platform::text::cp932_to_utf8(*bytes));
}

// An item read as a whole number; nothing when it is not a finite number in range.
std::optional<int> whole(const std::string& item) {
    double v = platform::text::val(item);
    // The range is tested before rounding, so the conversion to int cannot overflow. Halves round
    // away from zero: 401.5 becomes 402.
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        return std::nullopt;
    return static_cast<int>(std::lround(v));
}

} // namespace

int read_station_table(Module& m, const std::string& windows_path) {
    m.zenstn.fill(0);
    for (auto& n : m.zenstn_name)
        n.clear();
    m.zenstn_count = 0;
    auto list = shared::read_station_list(windows_path, kMaxStations);
    if (!list)
        return 0;
    int k = 0;
    // Entries are filled from 1, so entry 0 stays 0 with an empty name.
    for (const auto& r : list->records) {
        ++k;
        m.zenstn[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(r.number);
        m.zenstn_name[static_cast<std::size_t>(k)] = r.name;
    }
    m.zenstn_count = k;
    return list->records_in_file;
}

void clear_sdp_index(Module& m) {
    m.sdp_index.clear();
}

int read_shd_index(Module& m, const std::string& windows_path) {
    constexpr std::size_t kHeader = 30, kRecord = 30;
    auto items = file_items(windows_path);
    int stored = 0;
    // A record cut short at the end is dropped: of 95 items, records start at 30 and 60 and the
    // last five are ignored.
    for (std::size_t k = kHeader; k + kRecord <= items.size(); k += kRecord) {
        auto station = whole(items[k]);
        if (!station || *station < kFirstStation || *station > kLastStation)
            continue;
        // A second record of the same station overwrites the first, yet both are counted as
        // stored.
        auto& row = m.sdp_index[*station];
        for (std::size_t y = 0; y < row.size(); ++y)
            row[y] = items[k + 1 + y];
        ++stored;
    }
    return stored;
}

const std::string& sdp_entry(const Module& m, int station, int year) {
    if (station < kFirstStation || station > kLastStation || year < kFirstIndexYear || year > kLastIndexYear)
        return kNoData;
    auto row = m.sdp_index.find(station);
    // Clearing the index only removes its rows; a station without a row reads as "99999" here.
    if (row == m.sdp_index.end())
        return kNoData;
    return row->second[static_cast<std::size_t>(year - kFirstIndexYear)];
}

bool sdp_month_flag(const std::string& entry, int month) {
    if (month < 1 || month > 12)
        return false;
    // Five characters precede the flags, so month 1 is at index 5 and month 12 at index 16.
    auto at = static_cast<std::size_t>(4 + month);
    return at < entry.size() && entry[at] == '1';
}

bool sdp_year_has_data(const std::string& entry) {
    if (entry.substr(0, 5) == kNoData)
        return false;
    // The length test keeps substr from throwing on an entry shorter than five characters. Flags
    // "010000000000" read as a nonzero number, twelve zeros as 0.
    std::string flags = entry.size() > 5 ? entry.substr(5, 12) : std::string();
    return platform::text::val(flags) != 0;
}

int read_tenki_table(Module& m, const std::string& windows_path) {
    for (auto& t : m.tenki_table)
        t.clear();
    auto items = file_items(windows_path);
    int set = 0;
    // The text belongs to the code the record names, wherever the record stands in the file.
    for (std::size_t k = 0; k + 2 <= items.size(); k += 2) {
        auto code = whole(items[k]);
        if (!code || *code < 0 || *code > 98)
            continue;
        // The code is written in two digits, so code 2 gives "02" followed by its text.
        m.tenki_table[static_cast<std::size_t>(*code)] =
            platform::text::format_integer(*code, "00") + items[k + 1];
        ++set;
    }
    return set;
}

int read_gensyo_table(Module& m, const std::string& windows_path) {
    for (auto& t : m.gensyo_table)
        t.clear();
    auto items = file_items(windows_path);
    int set = 0;
    for (std::size_t k = 0; k + 2 <= items.size(); k += 2) {
        auto code = whole(items[k]);
        if (!code)
            continue;
        // Codes 610 to 658 become entries 0 to 48; another code is passed over without ending the
        // read.
        if (*code >= 610 && *code <= 658) {
            m.gensyo_table[static_cast<std::size_t>(*code - 610)] = items[k + 1];
            ++set;
        }
        if (*code == 658)
            break;
    }
    return set;
}

} // namespace obsview
