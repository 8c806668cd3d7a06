#include "shared/hazard/event_record.h"

#include "platform/files/io.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace shared::hazard {

namespace {

std::size_t char_count(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string_view cut_at_nul(std::string_view bytes) {
    auto nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

std::string padded(std::string text, std::size_t width) {
    auto n = char_count(text);
    if (n < width)
        text.append(width - n, ' ');
    return text;
}

// Little helpers over the record's bytes; a read beyond the bytes gives zeros.
class Bytes {
  public:
    Bytes(std::string_view b, bool big) : b_(b), big_(big) {}
    std::uint8_t u8(std::size_t at) const { return at < b_.size() ? static_cast<std::uint8_t>(b_[at]) : 0; }
    std::int16_t i16(std::size_t at) const {
        unsigned hi = big_ ? u8(at) : u8(at + 1), lo = big_ ? u8(at + 1) : u8(at);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(hi << 8 | lo));
    }
    std::int32_t i32(std::size_t at) const {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | u8(big_ ? at + i : at + 3 - i);
        return static_cast<std::int32_t>(v);
    }
    std::string_view raw(std::size_t at, std::size_t n) const {
        if (at >= b_.size())
            return {};
        return b_.substr(at, std::min(n, b_.size() - at));
    }

  private:
    std::string_view b_;
    bool big_;
};

void read_value(const Bytes& b, std::size_t at, ValueEntry& e) {
    e.element_code = b.i16(at);
    e.stored_value = b.i32(at + 2);
    for (std::size_t i = 0; i < 5; ++i)
        e.words[i] = b.i16(at + 6 + 2 * i);
}

void read_damage(const Bytes& b, std::size_t at, DamageEntry& e) {
    e.item_code = b.i16(at);
    e.item_value = b.i32(at + 2);
}

// A long record's split text: each part cut at its first NUL, joined, then padded.
std::string joined(const Bytes& b, std::size_t first, std::size_t second, std::size_t part) {
    std::string bytes(cut_at_nul(b.raw(first, part)));
    bytes += cut_at_nul(b.raw(second, part));
    return padded(platform::text::cp932_to_utf8(bytes), 2 * part);
}

} // namespace

std::string RecordHeader::table_bytes() const {
    std::string out(kHeaderBytes, '\0');
    for (std::size_t i = 0; i < 24; ++i) {
        auto v = static_cast<std::uint16_t>(w[i + 1]);
        out[2 * i] = static_cast<char>(v & 0xFF);
        out[2 * i + 1] = static_cast<char>(v >> 8);
    }
    return out;
}

int year_of_word(long v) {
    if (v < 50)
        return static_cast<int>(2000 + v);
    if (v < 100)
        return static_cast<int>(1900 + v);
    return static_cast<int>(v);
}

Layout layout_of(std::string_view prefix, std::uint64_t file_length) {
    if (file_length == kLongRecordBytes)
        return Layout::long_big_endian;
    Bytes b(prefix, false);
    return b.i16(8) <= 255 && b.i16(12) <= 255 ? Layout::short_little_endian : Layout::short_big_endian;
}

std::string text_field(std::string_view bytes, std::size_t width) {
    return padded(platform::text::cp932_to_utf8(cut_at_nul(bytes)), width);
}

namespace {

struct ShortReader {
    const Bytes& b;
    void i16(std::size_t at, std::int16_t& f) const { f = b.i16(at); }
    void i32(std::size_t at, std::int32_t& f) const { f = b.i32(at); }
    void u8(std::size_t at, std::uint8_t& f) const { f = b.u8(at); }
    void text(std::size_t at, std::size_t width, std::string& f) const {
        f = text_field(b.raw(at, width), width);
    }
};

struct ShortWriter {
    std::string& out;
    bool big;
    char pad;
    void put(std::size_t at, std::uint32_t v, std::size_t n) const {
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t shift = 8 * (big ? n - 1 - i : i);
            out[at + i] = static_cast<char>((v >> shift) & 0xFF);
        }
    }
    void i16(std::size_t at, std::int16_t f) const { put(at, static_cast<std::uint16_t>(f), 2); }
    void i32(std::size_t at, std::int32_t f) const { put(at, static_cast<std::uint32_t>(f), 4); }
    void u8(std::size_t at, std::uint8_t f) const { out[at] = static_cast<char>(f); }
    void text(std::size_t at, std::size_t width, const std::string& f) const {
        out.replace(at, width, cp932_field(f, width, pad));
    }
};

} // namespace

std::string cp932_field(std::string_view utf8, std::size_t width, char pad) {
    std::string bytes = platform::text::utf8_to_cp932_lossy(utf8);
    while (!bytes.empty() && bytes.back() == ' ')
        bytes.pop_back();
    std::size_t end = 0;
    while (end < bytes.size()) {
        std::size_t n = platform::text::is_cp932_lead_byte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        if (end + n > width || end + n > bytes.size())
            break;
        end += n;
    }
    bytes.resize(end);
    bytes.append(width - end, pad);
    return bytes;
}

std::string short_record_bytes(const EventRecord& record, bool big_endian, char pad) {
    std::string out(kShortRecordBytes, '\0');
    visit_short_fields(record, ShortWriter{out, big_endian, pad});
    return out;
}

EventRecord parse_event_record(std::string_view bytes, bool length_test) {
    EventRecord r;
    r.layout = layout_of(bytes, length_test ? bytes.size() : kShortRecordBytes);
    bool big = r.layout != Layout::short_little_endian;
    Bytes b(bytes, big);
    if (!r.is_long()) {
        visit_short_fields(r, ShortReader{b});
        return r;
    }
    for (int w = 1; w <= 24; ++w)
        r.header.w[static_cast<std::size_t>(w)] = b.i16(static_cast<std::size_t>(2 * (w - 1)));
    for (int k = 1; k <= kShortValueEntries; ++k)
        read_value(b, 48 + 32 * static_cast<std::size_t>(k - 1), r.values[static_cast<std::size_t>(k)]);
    r.spare_text = text_field(b.raw(432, 336), 336);
    for (int k = 1; k <= kShortDamageEntries; ++k)
        read_damage(b, 768 + 6 * static_cast<std::size_t>(k - 1), r.damage[static_cast<std::size_t>(k)]);
    r.spare_byte = b.u8(1018);
    r.no_times_mark = text_field(b.raw(1019, 5), 5);
    r.summary_text = text_field(b.raw(1024, 4096), 4096);
    r.damage_source = joined(b, 918, 5120, 50);
    r.publication = joined(b, 968, 5170, 50);
    r.header.w[25] = b.i16(5220);
    for (int k = 13; k <= kLongValueEntries; ++k)
        read_value(b, 5222 + 32 * static_cast<std::size_t>(k - 13), r.values[static_cast<std::size_t>(k)]);
    for (int k = 26; k <= kLongDamageEntries; ++k)
        read_damage(b, 5606 + 6 * static_cast<std::size_t>(k - 26), r.damage[static_cast<std::size_t>(k)]);
    for (int k = 1; k <= kLongValueEntries; ++k) {
        std::size_t first = k <= 12 ? 48 + 32 * static_cast<std::size_t>(k - 1) + 16
                                    : 5222 + 32 * static_cast<std::size_t>(k - 13) + 16;
        r.values[static_cast<std::size_t>(k)].site_name =
            joined(b, first, 5936 + 16 * static_cast<std::size_t>(k - 1), 16);
    }
    r.spare_text19 = text_field(b.raw(6320, 19), 19);
    r.spare_word = b.i16(6339);
    r.summary_text2 = text_field(b.raw(6341, 4096), 4096);
    return r;
}

namespace {
// The record and the length of its file, as one opening of it saw them.
std::optional<std::pair<EventRecord, std::uint64_t>> read_record_file(std::string_view path,
                                                                      bool length_test) {
    auto file = platform::files::open_read(path);
    if (!file)
        return std::nullopt;
    // A long record is the longest layout; any longer file is read as a short one (its first 3072 bytes).
    std::string bytes(kLongRecordBytes, '\0');
    auto got = file->read_at(0, bytes.data(), bytes.size());
    if (!got)
        return std::nullopt;
    bytes.resize(*got);
    const std::uint64_t length = file->length();
    if (length != kLongRecordBytes && bytes.size() > kShortRecordBytes)
        bytes.resize(kShortRecordBytes);
    return std::pair{parse_event_record(bytes, length_test), length};
}
} // namespace

std::optional<EventRecord> read_event_record(std::string_view path, bool length_test) {
    auto read = read_record_file(path, length_test);
    return read ? std::optional<EventRecord>(std::move(read->first)) : std::nullopt;
}

std::optional<EventRecord> read_whole_record(std::string_view path, bool any_start_month) {
    auto read = read_record_file(path, true);
    if (!read || !whole_record(read->first, read->second, any_start_month))
        return std::nullopt;
    return std::move(read->first);
}

bool whole_record(const EventRecord& record, std::uint64_t length, bool any_start_month) {
    if (length != kShortRecordBytes && length != kLongRecordBytes)
        return false;
    auto within = [&](int word, int last) {
        return record.header.word(word) >= 0 && record.header.word(word) <= last;
    };
    return (any_start_month || within(5, 12)) && within(6, 31) && within(7, 12) && within(8, 31);
}

std::int16_t mapped_element_code(std::int16_t code) {
    switch (code) {
    case 13:
        return 11;
    case 53:
        return 23;
    case 60:
        return 31;
    case 61:
        return 32;
    case 62:
        return 37;
    case 63:
        return 38;
    default:
        return code;
    }
}

DecodedValue decode_value(long code, std::int32_t stored) {
    const std::int64_t v = stored;
    auto floor_div = [](std::int64_t a, std::int64_t b) {
        std::int64_t q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    };
    switch (code) {
    case 10:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 29:
    case 37:
    case 38:
    case 43:
    case 44:
    case 53:
    case 62:
    case 63:
        return {v};
    case 11:
    case 12:
    case 13:
        return {v - floor_div(v, 1000) * 1000};
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 46:
    case 60:
    case 61: {
        std::int64_t u = floor_div(v, 1000);
        return {u >= 500 ? 500 - u : u};
    }
    default:
        return {v * 10};
    }
}

ExactDecimal ExactDecimal::parse(std::string_view s) {
    ExactDecimal d;
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    };
    skip_blanks();
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        d.negative_ = s[i++] == '-';
    std::string digits;
    long long point = 0;
    bool after_point = false, any = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (c >= '0' && c <= '9') {
            any = true;
            if (digits.empty() && c == '0') {
                if (after_point)
                    --point;
                continue;
            }
            digits += c;
            if (!after_point)
                ++point;
        } else {
            break;
        }
    }
    if (any && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        bool neg = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            neg = s[j++] == '-';
        long long e = 0;
        bool exp_digits = false;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
            exp_digits = true;
            if (e < 1000000)
                e = e * 10 + (s[j] - '0');
        }
        if (exp_digits)
            point += neg ? -e : e;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty()) {
        d.negative_ = false;
        point = 0;
    }
    d.digits_ = std::move(digits);
    d.point_ = point;
    return d;
}

ExactDecimal ExactDecimal::of_tenths(std::int64_t tenths) {
    unsigned long long m =
        tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
    std::string text = std::to_string(m);
    if (text.size() < 2)
        text.insert(0, "0");
    text.insert(text.size() - 1, ".");
    return parse((tenths < 0 ? "-" : "") + text);
}

int compare(const ExactDecimal& a, const ExactDecimal& b) {
    int sa = a.digits_.empty() ? 0 : (a.negative_ ? -1 : 1);
    int sb = b.digits_.empty() ? 0 : (b.negative_ ? -1 : 1);
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    int magnitude;
    if (a.point_ != b.point_) {
        magnitude = a.point_ < b.point_ ? -1 : 1;
    } else {
        std::size_t n = std::max(a.digits_.size(), b.digits_.size());
        magnitude = 0;
        for (std::size_t i = 0; i < n && magnitude == 0; ++i) {
            char x = i < a.digits_.size() ? a.digits_[i] : '0', y = i < b.digits_.size() ? b.digits_[i] : '0';
            if (x != y)
                magnitude = x < y ? -1 : 1;
        }
    }
    return sa > 0 ? magnitude : -magnitude;
}

double ExactDecimal::as_double() const {
    if (digits_.empty())
        return 0;
    std::string t = "0." + digits_ + "e" + std::to_string(point_);
    double v = std::strtod(t.c_str(), nullptr);
    return negative_ ? -v : v;
}

} // namespace shared::hazard
