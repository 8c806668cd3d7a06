#pragma once
// The binary monthly register of one surface station (surface\genbo\yyyy\nnnnn\sdyyyymm.nnn): a header record
// and one day record per day, 3072 bytes each, 16-bit little-endian words. Every reader of the suite goes
// through these operations, so that the path rule, the item coding and the record layout live in one place.
// The fixture writer in shared/fixtures builds its files from the same layout constants.
#include "platform/files/error.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shared::sd {

// --- Layout
// ----------------------------------------------------------------------------------------------------

constexpr std::size_t kRecordBytes = 3072;
constexpr int kMaxDays = 31;
constexpr int kDailyItems = 64;  // words 1 to 64 of the daily block
constexpr int kDailyWords = 512; // the daily block seen as words (bytes 0 to 1023)
constexpr int kSummaryBytes = 8; // bytes 128 to 135
constexpr int kRemarkLines = 11;
constexpr int kRemarkLineBytes = 80;
constexpr int kHours = 24;
constexpr int kHourlyItems = 42;
constexpr std::size_t kSummaryOffset = 128;
constexpr std::size_t kRemarkOffset = 144;
constexpr std::size_t kHourlyBase = 1024;
constexpr std::size_t kHourlyBlockBytes = 256;
constexpr std::size_t kHourlyBlockHead = 4;
constexpr std::size_t kHourBytes = kHourlyItems * 2;
constexpr std::size_t kAddressOffset = 28;
constexpr std::size_t kAddressBytes = 48;

// Byte offset in a day record of daily item n (1 to 512, counted as words of the daily block).
constexpr std::size_t daily_item_offset(int n) {
    return static_cast<std::size_t>(n - 1) * 2;
}
// Byte offset in a day record of hourly item i (1 to 42) of hour h (1 to 24).
constexpr std::size_t hourly_item_offset(int h, int i) {
    return kHourlyBase + kHourlyBlockBytes * static_cast<std::size_t>((h - 1) / 3) + kHourlyBlockHead +
           kHourBytes * static_cast<std::size_t>((h - 1) % 3) + 2 * static_cast<std::size_t>(i - 1);
}
constexpr std::size_t remark_line_offset(int k) {
    return kRemarkOffset + static_cast<std::size_t>(kRemarkLineBytes) * static_cast<std::size_t>(k - 1);
}

// --- Stored values
// ---------------------------------------------------------------------------------------------

// A stored item: the quantity q (v / 10 toward zero) and the RemarkCode digit r = |v - 10q|.
struct Item {
    int q = 0;
    int r = 0;
    bool operator==(const Item&) const = default;
};
constexpr Item decode_item(int v) {
    int q = v / 10; // C++ division truncates toward zero, as the format wants
    int r = v - 10 * q;
    return {q, r < 0 ? -r : r};
}
// The stored word for a quantity and a digit (the fixture writers' side): 10q + r, or 10q - r when q < 0.
constexpr int encode_item(int q, int r) {
    return q < 0 ? 10 * q - r : 10 * q + r;
}

// --- Path
// ------------------------------------------------------------------------------------------------------

// The parts that the file name carries: sd + year + month + "." + extension, the last 12 characters of the
// path.
struct PathParts {
    std::string year;      // 4 characters
    std::string month;     // 2 characters
    std::string extension; // 3 characters
};
// Accepted only when the last 12 characters begin with "sd", "Sd" or "SD".
std::optional<PathParts> check_path(std::string_view path);
// 89532 for "532", else 47000 + the extension's numeric value.
long station_from_extension(std::string_view extension);
// The path of a station-month file under a register root that ends in "\" (as data_subfolder gives it).
std::string register_path(std::string_view genbo_dir, std::string_view year, std::string_view station,
                          std::string_view month2);

// The days of a month of the Gregorian calendar; 0 for a month outside 1 to 12.
int month_days(int year, int month);

// length / 3072 - 1, rounded to the nearest whole number, a half to the even neighbour (-1 for an empty or
// absent file).
int day_count(std::uint64_t length);

// --- Records
// ---------------------------------------------------------------------------------------------------

struct Header {
    long station = 0; // 47000 + word 1, or 89532
    int station_word = 0;
    int year = 0;
    int month = 0;
    int observations = 0;   // high-order byte of word 4
    int reports = 0;        // low-order byte of word 4
    bool long_term = false; // word 5 == 1
    unsigned latitude_word = 0;
    unsigned longitude_word = 0;
    int latitude_degrees = 0;
    double latitude_minutes = 0;
    int longitude_degrees = 0;
    double longitude_minutes = 0;
    // Tenths of a metre, 0 when not given: station elevation, barometer, thermometer, rain gauge, wind vane
    // and anemometer, pyranometer.
    std::array<unsigned, 6> heights{};
    int gravity_word = 0; // 9 + value * 0.0001 m/s2
    std::string address;  // decoded, blanks (single and double byte) dropped
};

class DayRecord {
  public:
    DayRecord() { bytes_.fill(0); }
    explicit DayRecord(std::string_view bytes); // at most kRecordBytes, the rest zero

    // Daily item n (1 to 512 as words of the daily block; 1 to 64 are the statistics).
    std::int16_t daily(int n) const;
    // Weather-summary byte k (1 to 8).
    std::uint8_t summary(int k) const;
    // Remark line k (1 to 11): 80 raw code page 932 bytes.
    std::string_view remark_line(int k) const;
    // Hourly item i (1 to 42) of hour h (1 to 24).
    std::int16_t hourly(int h, int i) const;
    // The day of the month the record carries (low-order byte of daily item 3).
    int day_of_month() const { return static_cast<std::uint8_t>(bytes_[daily_item_offset(3)]); }
    const std::array<char, kRecordBytes>& bytes() const { return bytes_; }

  private:
    std::int16_t word_at(std::size_t offset) const;
    std::array<char, kRecordBytes> bytes_;
};

Header decode_header(std::string_view record_bytes);

// One register file, read whole (at most the header and 31 day records; bytes in memory that name more days
// keep their day count but offer only those). A file shorter than a day it names gives that day's missing
// bytes as zeros, as the old binary reads gave them.
class RegisterFile {
  public:
    // 53/76/71... as the platform's open says; the path as the programs write it. A file of more than 16
    // times the largest register (the header and 31 days) is refused (too_large), as anything that is no
    // regular file is (75).
    static platform::files::Result<RegisterFile> open(std::string_view windows_path);
    // Over bytes in memory (tests, fuzzing, benchmarks).
    static RegisterFile from_bytes(std::string bytes, std::uint64_t length);
    static RegisterFile from_bytes(std::string bytes) {
        auto n = bytes.size();
        return from_bytes(std::move(bytes), n);
    }

    std::uint64_t length() const { return length_; }
    // day_count(length()), which may exceed 31 or be -1; the records offered are 1 to min(that, 31).
    int day_count() const { return day_count_; }
    int days_available() const;
    bool has_header() const { return length_ > 0; }
    // The first day of the file's month that it does not hold whole (it ends inside that day's record, or
    // before it); 0 when every day of the month is there. What a reader reports as a file cut short.
    int missing_day(int year, int month) const;
    // The same for the month the file's name gives (see check_path); 0 for a path of no register name.
    int missing_day_of(std::string_view path) const;
    Header header() const;
    // Record d (1 to days_available()) in file order; an empty record outside that range.
    DayRecord day(int d) const;

  private:
    std::string bytes_;
    std::uint64_t length_ = 0;
    int day_count_ = -1;
};

// What every reader says of a register that does not hold `day` of its month whole (see missing_day):
// "データファイルが途中で切れていて、<day>日のデータがありません。"; without a day, that it is cut short.
std::string cut_short_text(int day);

// --- Texts of the format
// ---------------------------------------------------------------------------------------

// A weather-summary byte: connective c (byte div 32) and word w (byte mod 32).
struct SummaryByte {
    int connective = 0;
    int word = 0;
};
constexpr SummaryByte decode_summary(std::uint8_t b) {
    return {b / 32, b % 32};
}
// Connective texts: 0 none (empty), 1 the empty text, 2 "一時", 3 "時々", 4 "後", 5 "後一時", 6 "後時々",
// 7 "を伴う" (placed after its word).
const std::string& connective_text(int c);
// Words 0 to 31 ("快晴", "晴", ..., 31 "× "); empty outside the table.
const std::string& summary_word(int w);
// The pieces one summary byte gives, in cell order: c 0 the word alone; c 7 the word, then "を伴う"; any
// other c the connective's text, then the word.
std::array<std::string, 2> summary_pieces(std::uint8_t b, int& count);

// Present-weather words of hourly item 18 (codes 0 to 101); empty where the table has none.
const std::string& present_weather_word(int code);

// Times of daily items in hhmm with the day marks of items 34 and 37: r 7 "前0000", r 8 "0000", r 9 "翌0000",
// r 5 "0000)", r 6 "― ", r 1 "× ", anything else empty.
std::string day_marked_time(Item item);

} // namespace shared::sd
