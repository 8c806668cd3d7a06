#pragma once
// The event records of abnormal weather and weather disasters: the 48-byte record header that is also one entry
// of the search table sgtable.stb, and the record files in their three layouts (10437 bytes, big-endian; 3072
// bytes, little- or big-endian), with the coding of an abnormal value by its element code.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shared::hazard {

inline constexpr std::size_t kHeaderBytes = 48;
inline constexpr std::size_t kShortRecordBytes = 3072;
inline constexpr std::size_t kLongRecordBytes = 10437;
inline constexpr int kShortValueEntries = 12, kLongValueEntries = 24;
inline constexpr int kShortDamageEntries = 25, kLongDamageEntries = 80;

// Words 1..24 of a header (word 25, the fourth region code, only in long records); index 0 unused.
struct RecordHeader {
    std::array<std::int16_t, 26> w{};
    std::int16_t word(int n) const { return n >= 1 && n <= 25 ? w[static_cast<std::size_t>(n)] : 0; }
    // The 24 words little-endian, as the search table holds them.
    std::string table_bytes() const;
};

// The calendar year of a year word: below 50 (negatives too) 2000 + v, 50 to 99 1900 + v, else as it stands.
int year_of_word(long v);

enum class Layout { long_big_endian, short_little_endian, short_big_endian };

// The layout by the file's length first (10437 bytes: long), then by the start and end months (words 5 and 7,
// read little-endian, both at most 255: little-endian). `prefix` needs only the first 14 bytes; missing bytes
// read as 0.
Layout layout_of(std::string_view prefix, std::uint64_t file_length);

struct ValueEntry {
    std::int16_t element_code = 0;
    std::int32_t stored_value = 0;
    // start month-day, start hour-minute, end month-day, end hour-minute, site number
    std::array<std::int16_t, 5> words{};
    std::string site_name; // cut at its first NUL, blank-padded to 16 (32 in long records) characters
};

struct DamageEntry {
    std::int16_t item_code = 0;
    std::int32_t item_value = 0;
};

struct EventRecord {
    Layout layout = Layout::short_little_endian;
    RecordHeader header;
    std::array<ValueEntry, kLongValueEntries + 1> values{};   // 1..24 (13..24 empty in short records)
    std::array<DamageEntry, kLongDamageEntries + 1> damage{}; // 1..80 (26..80 empty in short records)
    std::string spare_text;                                  // 336 bytes
    std::string damage_source, publication;                  // 50 characters (100 in long records)
    std::uint8_t spare_byte = 0;
    std::string no_times_mark;                               // 5 characters
    std::string summary_text;                                // 2048 characters (4096 in long records)
    std::string summary_text2;                               // long records: 4096 characters; else empty
    std::string spare_text19;
    std::int16_t spare_word = 0;

    bool is_long() const { return layout == Layout::long_big_endian; }
    int value_count() const { return is_long() ? kLongValueEntries : kShortValueEntries; }
    int damage_count() const { return is_long() ? kLongDamageEntries : kShortDamageEntries; }
};

// A fixed text field: its bytes up to the first NUL, decoded from code page 932, padded with blanks to
// `width` characters.
std::string text_field(std::string_view bytes, std::size_t width);

// Decodes a record from its bytes. The layout comes from the length; a short record reads its first 3072 bytes
// (bytes missing from a shorter file read as 0). With `length_test` off every file is read as a short record
// (its first 3072 bytes), whatever its length.
EventRecord parse_event_record(std::string_view bytes, bool length_test = true);

// Reads a record file; nothing when it cannot be opened or read. Reads at most a long record's bytes.
std::optional<EventRecord> read_event_record(std::string_view path, bool length_test = true);

// An abnormal value decoded by its element code, held exactly in tenths.
struct DecodedValue {
    std::int64_t tenths = 0;
    double as_double() const { return static_cast<double>(tenths) / 10.0; }
};
DecodedValue decode_value(long element_code, std::int32_t stored_value);

// A bound typed by the user: the leading decimal number of the text (blanks skipped, sign, point, exponent),
// held exactly; a text without a number is 0.
class ExactDecimal {
  public:
    static ExactDecimal parse(std::string_view text);
    static ExactDecimal of_tenths(std::int64_t tenths);
    // -1, 0, 1 as a < b, a == b, a > b, decimal-exactly.
    friend int compare(const ExactDecimal& a, const ExactDecimal& b);
    double as_double() const;

  private:
    bool negative_ = false;
    std::string digits_; // no leading or trailing zero; empty for zero
    long long point_ = 0; // value = 0.digits x 10^point
};

} // namespace shared::hazard
