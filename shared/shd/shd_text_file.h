#pragma once
// The older surface data: one station and one year of fixed-length text lines
// (surface\hourly_daily\yyyy\shdyyyy.nnn), one line a day with eight three-hourly observations and the day's
// statistics. Every reader of the suite goes through these operations, so that the line length rule, the
// columns and the value coding live in one place; the fixture writer beside this header builds its lines from
// the same column tables.
#include "platform/files/error.h"
#include "platform/files/io.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared::shd {

// --- Layout
// ----------------------------------------------------------------------------------------------------

// The four line lengths a file can have (without its CR LF); all lines of a file share the first line's.
constexpr std::array<std::size_t, 4> kLineLengths{520, 550, 1520, 1550};
constexpr bool valid_line_length(std::size_t length) {
    return length == 520 || length == 550 || length == 1520 || length == 1550;
}
constexpr bool is_long_line(std::size_t length) {
    return length >= 1520;
}
// The daily part and the summary groups of a long line lie this many columns further on (as dadev reads
// them).
constexpr int kLongLineShift = 1000;

// The lines run by station, so a file may hold the years of several stations: a station-year is at most a
// leap year of the longest lines with their CR LF, and the limit is 16 station-years (9 088 512 bytes). It
// guards against a runaway file, never a real one; a larger file is refused unread.
constexpr std::uint64_t kStationYearBytes = 366 * (1550 + 2);
constexpr std::uint64_t kMaxFileBytes = 16 * kStationYearBytes;

constexpr int kObsBlocks = 8;
constexpr int kObsBlockWidth = 43;
constexpr int kObsFirstColumn = 25;
constexpr int kObsItems = 10;
constexpr int kDailyItems = 31;
constexpr int kSummaryGroups = 8;

// The ten items of an observation block, in their order in the block.
namespace obs {
enum : int {
    station_pressure = 1,
    sea_pressure,
    temperature,
    vapour_pressure,
    humidity,
    wind_direction,
    wind_speed,
    cloud_amount,
    present_weather,
    dew_point,
};
} // namespace obs

// The daily items by the numbers the readers keep them under (23 and 24 the older summary codes, 25 to 29 the
// phenomenon digits of register columns 61 to 65, 30 the hours of precipitation with strong wind, 31 the
// minimum sea-level pressure of days at or below 980 hPa).
namespace daily {
enum : int {
    mean_station_pressure = 1,
    mean_sea_pressure,
    mean_temperature,
    max_temperature,
    min_temperature,
    mean_vapour_pressure,
    mean_humidity,
    min_humidity,
    mean_wind_speed,
    max_wind_speed,
    max_wind_direction,
    max_gust_speed,
    max_gust_direction,
    mean_cloud_amount,
    sunshine,
    global_radiation,
    evaporation,
    precipitation,
    max_1h_precipitation,
    max_10min_precipitation,
    snowfall_total,
    deepest_snow,
    day_summary,
    night_summary,
    phenomenon_61,
    phenomenon_62,
    phenomenon_63,
    phenomenon_64,
    phenomenon_65,
    wind_rain_hours,
    min_sea_pressure,
};
} // namespace daily

// A field of a line: its first column (1-based) and its width in characters.
struct Field {
    int first = 0;
    int width = 0;
};
// Item i (1 to 10) of block b (1 to 8).
Field obs_field(int block, int item);
// Daily item n (1 to 31) at the short-line columns, plus `shift` columns.
Field daily_field(int item, int shift = 0);
// Summary group k (1 to 8: 1 to 4 daytime, 5 to 8 night-time) at the short-line columns, plus `shift`.
Field summary_group_field(int group, int shift = 0);
// The line header.
constexpr Field kStationField{1, 3};
constexpr Field kMonthField{19, 2};
constexpr Field kDayField{21, 2};
constexpr Field kDaysInMonthField{23, 2};

// The observation hour of block b: 3, 6, ... 24.
constexpr int block_hour(int block) {
    return 3 * block;
}

// --- Stored values
// ---------------------------------------------------------------------------------------------

// A value field's number n holds value = n / 10 toward zero and the RemarkCode |n| mod 10.
struct Stored {
    std::int32_t value = 0;
    int code = 0;
    bool operator==(const Stored&) const = default;
};
constexpr Stored split(std::int32_t n) {
    std::int32_t v = n / 10; // C++ division truncates toward zero, as the format wants
    std::int32_t c = n - 10 * v;
    return {v, static_cast<int>(c < 0 ? -c : c)};
}
// The field number for a value and a code (the fixture writer's side): 10v + c, or 10v - c when v < 0.
constexpr std::int32_t join(std::int32_t value, int code) {
    return value < 0 ? 10 * value - code : 10 * value + code;
}

// A field read as the readers read numbers: blanks ignored, a leading minus taken, reading stops at the first
// character that cannot continue the number; blanks, or columns beyond the end of the line, read 0.
std::int32_t field_number(std::string_view line, Field f);

// --- Lines
// -----------------------------------------------------------------------------------------------------

struct ObsBlock {
    std::array<std::int32_t, kObsItems> raw{}; // items 1 to 10 at [0] to [9]
    std::int32_t item(int i) const {
        return i >= 1 && i <= kObsItems ? raw[static_cast<std::size_t>(i - 1)] : 0;
    }
};

// One phrase of a summary in the group coding: the connective and weather-word numbers of a
// WeatherSummaryByte.
struct SummaryGroup {
    int connective = 0;
    int word = 0;
};

// A view of one line of the file (the record's bytes, with or without its CR LF); keep the file alive.
class DayLine {
  public:
    DayLine() = default;
    explicit DayLine(std::string_view bytes) : bytes_(bytes) {}

    std::string_view bytes() const { return bytes_; }
    int station() const { return field_number(bytes_, kStationField); }
    int month() const { return field_number(bytes_, kMonthField); }
    int day() const { return field_number(bytes_, kDayField); }
    int days_in_month() const { return field_number(bytes_, kDaysInMonthField); }
    // Block b (1 to 8); an empty block outside that range.
    ObsBlock block(int b) const;
    // The raw number of daily item n (1 to 31), 0 outside the table.
    std::int32_t daily_item(int n, int shift = 0) const;
    // Group k (1 to 8); connective and word read as numbers from characters 1 and 3-4 of the group.
    SummaryGroup summary_group(int k, int shift = 0) const;

  private:
    std::string_view bytes_;
};

// --- The file
// --------------------------------------------------------------------------------------------------

enum class Error {
    none,
    missing,         // the file or a folder on its way is absent, or the drive is not ready
    unreadable,      // present but cannot be read
    bad_line_length, // the first line has none of the four lengths
    bad_line_end,    // the first line has one of the four lengths but does not end in CR LF (LF alone, say)
};

class TextFile {
  public:
    TextFile() = default;
    // The path as the programs write it (backslashes, any case); the file is read whole, unless it is larger
    // than kMaxFileBytes (unreadable, file_error too_large) or no regular file (unreadable).
    static TextFile read(std::string_view windows_path);
    // Over bytes in memory (tests, fuzzing, benchmarks).
    static TextFile from_bytes(std::string bytes);

    Error error() const { return error_; }
    bool ok() const { return error_ == Error::none; }
    platform::files::FileError file_error() const { return file_error_; }

    // The first line's length in characters (also when it is not a valid one).
    std::size_t line_length() const { return line_length_; }
    std::size_t record_length() const { return line_length_ + 2; }
    // Whole records from the first byte on; a last line without its CR LF still counts, a shorter tail does
    // not.
    std::size_t record_count() const { return record_count_; }
    DayLine line(std::size_t index) const;

    // The first line of the station (three digits as a number), month and day.
    std::optional<DayLine> find_day(int station, int month, int day) const;

    // The file ends inside a record (a tail shorter than a line, or a last line without its CR LF): it was
    // cut while it was written or copied.
    bool cut_short() const;
    // Where a file that is cut short was cut, for one station's month (lines run by station, month and day):
    // the day after the last whole line when that line is of the month, 1 when the whole month lies beyond
    // the cut, else 0 (also for a file that is not cut, whatever days it lacks).
    int missing_day(int station, int month) const;

  private:
    void measure();
    std::string bytes_;
    Error error_ = Error::missing;
    platform::files::FileError file_error_ = platform::files::FileError::none;
    std::size_t line_length_ = 0;
    std::size_t record_count_ = 0;
};

// A file read one record at a time, for searches that visit a few lines of many files: the first line is read
// to learn the record length (its length plus CR LF), and each further record is read from its place on
// demand. The same line-length rule as TextFile.
class RecordReader {
  public:
    RecordReader() = default;
    static RecordReader open(std::string_view windows_path);
    // Over bytes in memory (tests, fuzzing, benchmarks).
    static RecordReader from_bytes(std::string bytes);

    Error error() const { return error_; }
    bool ok() const { return error_ == Error::none; }
    std::size_t line_length() const { return line_length_; }
    std::size_t record_length() const { return line_length_ + 2; }
    // Whole records from the first byte on, as TextFile counts them.
    std::size_t record_count() const { return record_count_; }
    // Record `index` (0-based); nothing past the last record or after a read error. The view holds until the
    // next call.
    std::optional<DayLine> record(std::size_t index);

  private:
    void measure(std::string_view head, std::uint64_t size);
    platform::files::InputFile file_;
    std::string memory_;
    bool in_memory_ = false;
    std::string buffer_;
    Error error_ = Error::missing;
    std::size_t line_length_ = 0;
    std::size_t record_count_ = 0;
};

// The file's place under a data root: "surface\hourly_daily\" (after a final "\", else with one in front),
// the year, "\shd", the year again, "." and the last three characters of the station number.
std::string text_file_path(std::string_view data_path, std::string_view year, std::string_view station);

} // namespace shared::shd
