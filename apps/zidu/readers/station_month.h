#pragma once
// The station-month files of the upper-air data: their names, the definition file and the binary readers.
// The readers know nothing of windows: each returns the words it read or the reason it stopped, so that the
// map window can check everything before it touches the table on show.
#include "apps/zidu/module.h"
#include "platform/files/binary.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zidu {

// Sizes of the formats.
constexpr int kDefItems = 124;
constexpr int kIndBlock = 8192, kIndRecord = 256;
constexpr int kSplBlock = 65536, kSplRecord = 512;
constexpr int kMonBlock = 7168, kMonRecord = 1792;
constexpr int kWinBlock = 229376, kWinRecord = 1792;
constexpr int kTemBlockRecords = 128;
constexpr int kWinPoints = 121;
constexpr int kLevels = 26;
constexpr std::int64_t kTemFileA = 7558656; // 21 blocks of layout A
constexpr int kMaxEntries = 21; // the stations a definition file can name, one block each in every file

// The largest station-month file of blocks of `block_bytes` is one block for each entry; a file of more than
// 16 times that is refused unread (unreadable), so that a runaway file ends its read at once rather than
// being walked record by record (the day-1 search stops only at the end of the file). The .win file gives the
// largest daily block (4.6 MiB a month, a limit of 73.5 MiB), the .tem file of layout A the largest file (7.2
// MiB, 115 MiB).
constexpr std::int64_t kFileLimitMultiple = 16;
constexpr std::int64_t max_station_month_bytes(std::int64_t block_bytes) {
    return kFileLimitMultiple * kMaxEntries * block_bytes;
}

// Extensions in data_files order.
inline constexpr std::array<const char*, 6> kExtensions{".spl", ".mon", ".tem", ".win", ".ind", ".def"};

// The three data folders under the root, each ending in "\" (a "\" put after a root that lacks one).
std::array<std::string, 3> data_dirs_of(std::string_view data_path);

// The platform kind of a station or ship (1 land, 2..6 ships 995..999, 7 the Antarctic folder), for the
// availability tables.
int platform_kind_of(int station_no, int year);

// The monthly statistics file scanned for a platform kind, year and month; empty outside its years.
std::string scan_name(const std::array<std::string, 3>& dirs, int platform_kind, int year, int month);

// Names of the six files of a station-month (".spl" .. ".def").
std::array<std::string, 6> station_month_files(const std::array<std::string, 3>& dirs, int station_no,
                                               int year, int month);

// month_index: the month, or 13 for February of a year divisible by 4.
int month_index_of(int year, int month);

// The definition file.
struct DefFile {
    std::array<int, 14> days{};
    std::array<std::string, 26> station_names;
    std::array<std::string, 27> level_captions;
    std::array<int, 26> station_numbers{};
    std::array<int, 5> hours{};
};
// Parses the 124 items of the free-format text (UTF-8); empty when it holds fewer.
std::optional<DefFile> parse_def(std::string_view text);

// What stopped a read, in the program's words (a message naming the file).
enum class Problem { none, missing, unreadable, bad_def, bad_days, no_station, not_found, cut_short };
struct ReadError {
    Problem problem = Problem::none;
    std::string file;
    // cut_short within the days of a month: the first day the file does not hold (0: not told by day).
    int first_missing_day = 0;
    explicit operator bool() const { return problem != Problem::none; }
};
std::string problem_text(const ReadError& e, const std::string& station_name);

ReadError read_def(const std::string& path, DefFile& out);

// The entry 1..21 of the station in the definitions, 0 when it has none.
int find_station_entry(const DefFile& def, const std::string& name);

// One record of 16-bit words, as read.
using Words = std::vector<std::int16_t>;

// The records of one observation slot of every day of a block: the file holds one block of `block_bytes` for
// each entry and the block of `entry` (1-based) is read; each day holds `per_day` records of `record_bytes`,
// slot `slot` (1-based) is read. The first day's record is searched forward record by record until its word 0
// is `station`; the later days follow it. `words` words of each record are kept. The search stops at the end
// of the file. A file larger than max_station_month_bytes(block_bytes) is unreadable. Each entry's block
// lies at its own place, so that only a file that ends inside the chosen block (or before it) is cut for
// this read (cut_short): the days read before the cut stay in `out`, and first_missing_day names the day
// after them where the read asked for more than one.
ReadError read_day_records(const std::string& path, int entry, std::int64_t block_bytes, int record_bytes,
                           int per_day, int slot, int days, int station, int words, std::vector<Words>& out);
// The same over an open reader; `path` names the file in a message.
ReadError read_day_records(platform::files::BinaryReader& f, const std::string& path, int entry,
                           std::int64_t block_bytes, int record_bytes, int per_day, int slot, int days,
                           int station, int words, std::vector<Words>& out);

// The index block of a station-month: one record of 128 words a day; the flag bytes are kept as characters.
struct IndDay {
    std::array<std::int16_t, 128> words{};
    std::array<std::string, 4> marks; // the six flag characters of each slot, file order
    // Word j - 1 of slot s - 1 (ind_data(d, s, j)); the flag places read 0.
    int data(int s, int j) const;
};
// A block cut short keeps the days read before the cut, as read_day_records does.
ReadError read_ind(const std::string& path, int entry, int station, int days, std::vector<IndDay>& out);
ReadError read_ind(platform::files::BinaryReader& f, const std::string& path, int entry, int station,
                   int days, std::vector<IndDay>& out);

// The record layout of a temperature-humidity file of `length` bytes.
TemLayout tem_layout_for(std::int64_t length, int station_no);

// The last year and date words of records that hold an observation (word 1 not ZiduMissing).
struct RecordDate {
    int year = 0, monthday = 0;
    bool found = false;
    void take(const Words& w) {
        if (w.size() > 2 && w[1] != kMissing) {
            year = w[1];
            monthday = w[2];
            found = true;
        }
    }
};

} // namespace zidu
