#pragma once
// The record files of the N-hour precipitation maxima: the daily file (92-byte binary records, one per day of
// a leap year), the monthly and annual file (235-character lines, 13 records) and the extremes and ranking
// file (269-character lines, 8 kinds x 13 months), each read by record number; and the texts of their values.
#include "platform/files/error.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rainview {

inline constexpr int kDailyBytes = 92, kMonthlyBytes = 235, kRankBytes = 269;
// The records of each file: a leap year's days, the months and the year, eight elements' months and year.
inline constexpr int kDailyRecords = 366, kMonthlyRecords = 13, kRankRecords = 104;

struct DailyValue {
    std::int16_t value = 0, code = 0, time = 0, spare = 0;
};
struct RainDailyRecord {
    std::array<DailyValue, 11> slot{}; // 1..10
};
// Text records are kept as their bytes; a record not in the file is all blanks.
struct RainMonthlyRecord {
    std::string raw = std::string(kMonthlyBytes, ' ');
    int month() const;                     // positions 11-12 as a number, 0 when not a number
    std::string_view item(int slot) const; // 22 characters
};
struct RainRankRecord {
    std::string raw = std::string(kRankBytes, ' ');
    std::string_view start_year() const;  // positions 12-15
    std::string_view start_month() const; // 17-18
    std::string_view place(int r) const;  // 24 characters, place 1..10
};

RainDailyRecord decode_daily(std::string_view bytes);

// The day's number in the year 2004 (1 January 1, 29 February 60, 31 December 366), -1 for no such day.
int day_of_leap_year(int month, int day);

// A record file open for reading by record number; a missing file reads every record as empty.
// The largest of these files holds 366 records of 92 bytes or 104 of 269 (34 KB); the limit is more than 16
// times that, so that only a runaway file is refused.
inline constexpr std::uint64_t kMaxRecordFileBytes = 1 << 20;

class RecordFile {
  public:
    // A file of `records` records of `record_bytes` each. One of text records that holds bytes of no text is
    // of another format: no record of it is given. One of another length gives the records it holds whole.
    RecordFile(const std::string& path, int record_bytes, int records, bool text);
    bool exists() const { return open_; }
    // Read, but of bytes of no text where its records are text: no record of it is given.
    bool damaged() const { return damaged_; }
    // Read, but not of its layout's length: shorter (cut inside or after a record) or longer than its
    // records. The records it holds whole are given.
    bool cut() const { return open_ && !damaged_ && data_.size() < expected_; }
    bool overlong() const { return open_ && !damaged_ && data_.size() > expected_; }
    // Why the file was not read (none when it was): an absent file, one refused for its size, or another
    // failure of a file that is there.
    platform::files::FileError error() const { return error_; }
    // The bytes of record n (1-based); empty when the file does not hold all of it.
    std::string record(long n) const;

  private:
    std::string data_;
    bool open_ = false;
    bool damaged_ = false;
    platform::files::FileError error_ = platform::files::FileError::none;
    int size_;
    std::size_t expected_ = 0;
};

RainDailyRecord daily_record(const RecordFile& f, int month, int day);
RainMonthlyRecord monthly_record(const RecordFile& f, int month);
RainRankRecord rank_record(const RecordFile& f, int kind, int month);

// The record slot of a grid column 1..8 (1, 2, 3, 6, 12, 24, 48, 72 hours): 1, 8, 2, 3, 4, 5, 6, 7.
int slot_of_column(int column);

std::string format_daily(const DailyValue& v);
std::string format_monthly(std::string_view item, int month);
std::string format_rank(std::string_view place);

// The station index of a year and month under the data path.
std::string station_index_file(const std::string& data_path, int year, int month);
// The newest station index at or before the year and month, back to January 1976 (a folder in its place
// counts, to be named with its reason when read); empty where there is none.
std::string newest_station_index(const std::string& data_path, int year, int month);
// Whether an area goes on the map for the job (1 daily, 2 monthly and annual, else extremes and ranking) and
// year: its folder holds the job's files, or is there but may not be looked into (its stations' files are
// then named with their reason when read), where an area without a folder is left off.
bool area_on_map(const std::string& data_path, int job, int year, int area);

} // namespace rainview
