#pragma once
// The 10-day and monthly statistics of one station and year (surface\10day_monthly\yyyy\s10dmyyyy.nnn): one
// fixed-column text line, an S10dmRecord, for each month and period (1, 2, 3 the 10-day periods, 4 the whole
// month). Columns are 1-based and count characters of the decoded line, not bytes.
#include "platform/files/error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::s10dm {

// A cell's columns: a value field and the one-column RemarkCode after it.
struct CaseColumns {
    int value_first = 0;
    int value_last = 0;
    int code = 0;
};

// The element cases that the surface viewer looks up (2, 5, 6, 7, 8, 10, 16, 17, 18, 20, 21, 24, 45, 48, 51,
// 54, 55, 57, 59, 65, 66); none for any other case.
std::optional<CaseColumns> case_columns(int element_case);

class Record {
  public:
    Record() = default;
    // One line, decoded to UTF-8, without its line end.
    explicit Record(std::string utf8_line);

    const std::string& text() const { return text_; }
    // Columns first to last read by the numeric-prefix rule (blanks ignored, a sign and digits up to the
    // first other character; an empty or blank cell, one beyond the end of the line, or one that does not
    // begin with a number gives 0), rounded to a whole number.
    std::int32_t cell(int first, int last) const;

    // The key cells, read once with the line: the searches of a file compare them line after line.
    int station_index() const { return station_index_; }
    int year() const { return year_; }
    int month() const { return month_; }
    int period() const { return period_; }

    // The value and code of an element case; false (and nothing stored) for a case outside the table.
    bool element(int element_case, std::int32_t& value, std::int32_t& code) const;

  private:
    std::string text_;
    bool ascii_ = true; // characters and bytes coincide: cells are cut by byte offsets
    int station_index_ = 0, year_ = 0, month_ = 0, period_ = 0;
};

enum class Error {
    none,
    missing,    // the file or a folder on its way is absent, or the drive is not ready
    unreadable, // present but cannot be read
};

// A station-year file holds 48 lines (12 months of three 10-day periods and the month) of a few hundred
// characters, under 64 KB; the limit is 16 times that, so that only a runaway file is refused unread
// (unreadable, file_error too_large).
inline constexpr std::uint64_t kMaxFileBytes = 16 * (64u << 10);

class File {
  public:
    File() = default;
    // The path as the programs write it; the file is read whole and decoded from code page 932.
    static File read(std::string_view windows_path);
    static File from_bytes(std::string_view cp932);

    Error error() const { return error_; }
    bool ok() const { return error_ == Error::none; }
    platform::files::FileError file_error() const { return file_error_; }
    // What is wrong with the text of a file that was read (see shared::text_damage): bytes that no text
    // holds. A file of any lines, in any order, its last without an end, is whole: empty.
    const std::string& damage() const { return damage_; }

    // Lines end at CR LF, a lone CR or a lone LF; a last line without an end counts.
    const std::vector<Record>& lines() const { return lines_; }
    // The first line, from the top, whose month and period are the ones asked for.
    const Record* find(int month, int period) const;
    // The last line, from the top, of the station (columns 1-3 as a number), month and period: a later line
    // of the same key replaces an earlier one.
    const Record* find_last(int station_index, int month, int period) const;

  private:
    std::vector<Record> lines_;
    Error error_ = Error::missing;
    platform::files::FileError file_error_ = platform::files::FileError::none;
    std::string damage_;
};

// The file's place under a data root: "surface\10day_monthly\" (after a final "\", else with one in front),
// the year, "\s10dm", the year again, "." and the last three characters of the station number.
std::string statistics_path(std::string_view data_path, std::string_view year, std::string_view station);

} // namespace shared::s10dm
