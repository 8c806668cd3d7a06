#pragma once
// The event records of abnormal weather and weather disasters: the 48-byte record header that is also one
// entry of the search table sgtable.stb, and the record files in their three layouts (10437 bytes,
// big-endian; 3072 bytes, little- or big-endian), with the coding of an abnormal value by its element code.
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
    std::string spare_text;                                   // 336 bytes
    std::string damage_source, publication;                   // 50 characters (100 in long records)
    std::uint8_t spare_byte = 0;
    std::string no_times_mark; // 5 characters
    std::string summary_text;  // 2048 characters (4096 in long records)
    std::string summary_text2; // long records: 4096 characters; else empty
    std::string spare_text19;
    std::int16_t spare_word = 0;

    bool is_long() const { return layout == Layout::long_big_endian; }
    int value_count() const { return is_long() ? kLongValueEntries : kShortValueEntries; }
    int damage_count() const { return is_long() ? kLongDamageEntries : kShortDamageEntries; }
};

// A fixed text field: its bytes up to the first NUL, decoded from code page 932, padded with blanks to
// `width` characters.
std::string text_field(std::string_view bytes, std::size_t width);

// The other way: the text's code page 932 bytes without its trailing blanks (the reader's padding), cut to
// `width` bytes at a character boundary (a two-byte character that would straddle the end is left out) and
// filled up with `pad`. Characters code page 932 lacks are stored as "?".
std::string cp932_field(std::string_view utf8, std::size_t width, char pad = ' ');

// The short layouts (3072 bytes) as one description, read by parse_event_record and written by
// short_record_bytes: every field with its offset, in file order. `R` is EventRecord or const EventRecord;
// the visitor has i16(offset, field), i32(offset, field), u8(offset, field) and text(offset, width, field).
inline constexpr std::size_t kShortSummaryOffset = 1024, kShortSummaryBytes = 2048;
template <class R, class V> void visit_short_fields(R& r, V&& v) {
    for (std::size_t w = 1; w <= 24; ++w)
        v.i16(2 * (w - 1), r.header.w[w]);
    for (std::size_t k = 1; k <= kShortValueEntries; ++k) {
        auto& e = r.values[k];
        const std::size_t at = 48 + 32 * (k - 1);
        v.i16(at, e.element_code);
        v.i32(at + 2, e.stored_value);
        for (std::size_t i = 0; i < 5; ++i)
            v.i16(at + 6 + 2 * i, e.words[i]);
        v.text(at + 16, 16, e.site_name);
    }
    v.text(432, 336, r.spare_text);
    for (std::size_t k = 1; k <= kShortDamageEntries; ++k) {
        const std::size_t at = 768 + 6 * (k - 1);
        v.i16(at, r.damage[k].item_code);
        v.i32(at + 2, r.damage[k].item_value);
    }
    v.text(918, 50, r.damage_source);
    v.text(968, 50, r.publication);
    v.u8(1018, r.spare_byte);
    v.text(1019, 5, r.no_times_mark);
    v.text(kShortSummaryOffset, kShortSummaryBytes, r.summary_text);
}

// The 3072 bytes of a short record in the byte order given, from the layout above: texts as cp932_field
// fills them with `pad`. Value entries 13..24, damage entries 26..80 and the long layout's fields are not
// written.
std::string short_record_bytes(const EventRecord& record, bool big_endian, char pad = ' ');

// Decodes a record from its bytes. The layout comes from the length; a short record reads its first 3072
// bytes (bytes missing from a shorter file read as 0). With `length_test` off every file is read as a short
// record (its first 3072 bytes), whatever its length.
EventRecord parse_event_record(std::string_view bytes, bool length_test = true);

// Reads a record file; nothing when it cannot be opened or read. Reads at most a long record's bytes.
std::optional<EventRecord> read_event_record(std::string_view path, bool length_test = true);

// Whether a file of `length` bytes whose record reads as `record` holds one whole: of one of the layouts'
// lengths, its header's months 0 to 12 and days 0 to 31 (0 where a record gives no date). A record cut short
// is of no layout's length; bytes of no format of a record's length give four such words only by a chance
// of about one in 10^14, where every record a writer makes has them.
// With `any_start_month`, the start month (word 5) is left to a reader that tells a record of a month no
// table holds in its own words; the other three words still tell bytes of no format but by a chance of about
// one in 10^10.
bool whole_record(const EventRecord& record, std::uint64_t length, bool any_start_month = false);

// A record file read and held to whole_record: nothing where it cannot be opened or read, or holds no whole
// record, so that no figure of a damaged file is taken for one.
std::optional<EventRecord> read_whole_record(std::string_view path, bool any_start_month = false);

// The element codes that share another's row of the sheets (the mean wind's maximum, the analysed hour, the
// period's extremes, the sunshine's ratios) as that row's own code; any other code as it is.
std::int16_t mapped_element_code(std::int16_t code);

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
    std::string digits_;  // no leading or trailing zero; empty for zero
    long long point_ = 0; // value = 0.digits x 10^point
};

} // namespace shared::hazard
