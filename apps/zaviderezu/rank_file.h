#pragma once
// The yearly upper-air rank file (krnkYYYY.txt): one fixed-column line per station, item, observation hour,
// pressure level and month, holding the ten ranked values with their remark digits and dates and the period
// over which they were ranked. Lines are grouped by station in ascending order of the station number's last
// three digits, so a reader stops at the first line past the chosen station.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zaviderezu {

inline constexpr int kLevels = 25;
inline constexpr int kRanks = 10;
inline constexpr int kMonths = 13; // 13: the whole year

// level_table: index 1 (1000 hPa) to 25 (5 hPa); entries 0 and 26 stay 0.
inline constexpr std::array<int, 27> kLevelTable{0,   1000, 925, 900, 850, 800, 700, 600, 500,
                                                 400, 350,  300, 250, 200, 175, 150, 125, 100,
                                                 70,  50,   40,  30,  20,  15,  10,  5,   0};
// The level index of a pressure in hPa, 0 for a pressure that is none of the 25 levels.
int level_index(int hpa);

// One rank field of a line: value, remark digit, date (its eight digits as one number).
struct SondeRankField {
    long value = 0;
    int remark = 0;
    long date = 0;
};

// One line of the rank file, its numeric fields read leniently (blanks skipped, a blank field or one beyond
// the end of a short line reads 0).
struct SondeRankLine {
    int item = 0;       // columns 2-3
    int hpa = 0;        // 4-7
    long station = 0;   // 8-12
    int month = 0;      // 13-14
    int hour = 0;       // 15-16
    std::string period; // columns 36-47 as «YYYY年MM月～YYYY年MM月», the characters as they stand
    std::array<SondeRankField, kRanks + 1> ranks{}; // 1 to 10
};

// Only the columns up to the hour: enough to decide whether a line is wanted.
struct SondeRankKey {
    int item = 0, hpa = 0, month = 0, hour = 0;
    long station = 0;
};
SondeRankKey decode_rank_key(std::string_view line);
SondeRankLine decode_rank_line(std::string_view line);

// The program's rank table: month 1-13, level 1-25, rank 1-10.
struct RankTable {
    std::array<std::array<std::array<long, kRanks + 2>, kLevels + 2>, kMonths + 1> rank_value;
    std::array<std::array<std::array<int, kRanks + 2>, kLevels + 2>, kMonths + 1> rank_remark;
    std::array<std::array<std::array<long, kRanks + 2>, kLevels + 2>, kMonths + 1> rank_date;
    std::array<std::array<std::string, kLevels + 2>, kMonths + 1> rank_period;
    int rank_found = 0;
    RankTable(); // empty, as clear() leaves it
    void clear();
};

struct RankSelection {
    int station = 0; // last three digits of the station number
    int item = 0;    // komoku_code
    int hour = 0;    // 3, 9, 15 or 21
};

// The largest real file: 21 stations, 36 items and hours (fourteen items at 09h and 21h, four at 03h and
// 15h), 25 levels and 13 months, a line of 207 characters and its line end each (about 49 MiB). The limit is
// 16 times that: it guards against a runaway file, never a real one.
inline constexpr std::uint64_t kLargestRankFileBytes = 21ull * 36 * kLevels * kMonths * 209;
inline constexpr std::uint64_t kMaxRankFileBytes = 16 * kLargestRankFileBytes;

// A station may hold any of the levels and months of an item and hour, in any order: a file ending inside
// the chosen station's lines reads as a station with fewer of them. cannot_read: the file could not be read.
// no_text: what was read of it holds bytes that are no text; its lines are in the table all the same.
enum class RankReadResult { ok, cannot_open, cannot_read, too_large, no_text };

// Empties the table and fills it with the chosen station's lines of the chosen item and hour; progress gets
// the value of the start-up window's bar (0 to 991) as the reading goes. A file longer than kMaxRankFileBytes
// is too_large, unread (its length then in `length`, when given).
RankReadResult read_rank_file(const std::string& path, const RankSelection& sel, RankTable& table,
                              const std::function<void(int)>& progress = {}, std::uint64_t* length = nullptr);

// The message of a read that failed or met a damaged text: the file's name, and for one over the limit its
// size and the limit.
std::string rank_read_message(RankReadResult r, const std::string& path, std::uint64_t length);

// The display text of one entry (month, level, rank) for the item.
std::string rank_cell_text(const RankTable& table, int item, int month, int level, int rank);

} // namespace zaviderezu
