/*
 * Converts text between UTF-8 and code page 932, in which a character takes one or two bytes.
 * Decoding looks bytes and pairs up directly in the included tables; encoding uses a reverse table
 * that encode_table() builds from them on first use. The strict and the lossy encoders share
 * encode_into(), which differs between them only in what it does at a character without a code.
 * cp932_length() follows the same rules as the lossy encoder, so it gives the size of that result
 * without building it.
 */
#include "platform/text/cp932.h"

#include "platform/text/utf8.h"

#include <array>
#include <cstring>

namespace platform::text {

namespace {

constexpr std::uint16_t kLeadByte = 0xFFFF;
constexpr std::uint16_t kNoCharacter = 0xFFFE;
constexpr std::size_t kLeadCount = 60;   // 0x81-0x9F and 0xE0-0xFC
// The column for 0x7F is counted although is_trail() refuses that byte, so that a column is simply
// the trail byte less 0x40.
constexpr std::size_t kTrailCount = 189; // 0x40-0xFC
constexpr std::uint16_t kNoCode = 0xFFFF;

struct EncodeOverride {
    char32_t c;
    std::uint16_t code;
};

#include "platform/text/cp932_table.inc"

// Closes the gap between the two ranges of lead bytes: 0x81 gives 0, 0x9F gives 30, 0xE0 gives 31
// and 0xFC gives 59. Other bytes must not be passed.
constexpr std::size_t lead_index(unsigned char lead) {
    return lead < 0xA0 ? lead - 0x81u : lead - 0xE0u + 31u;
}

constexpr bool is_trail(unsigned char b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Unicode (BMP) -> code, kNoCode where there is none. Built once: every pair in byte order claims its
// character unless an earlier code did, then the converter's own choices override.
struct EncodeTable {
    std::array<std::uint16_t, 0x10000> code;
    EncodeTable() {
        code.fill(kNoCode);
        for (unsigned b = 0; b < 256; ++b) {
            std::uint16_t c = kSingleBytes[b];
            // The two markers are no characters and must not claim an entry.
            if (c != kLeadByte && c != kNoCharacter && code[c] == kNoCode)
                code[c] = static_cast<std::uint16_t>(b);
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!is_cp932_lead_byte(static_cast<unsigned char>(lead)))
                continue;
            const auto& row = kPairRows[lead_index(static_cast<unsigned char>(lead))];
            for (std::size_t t = 0; t < kTrailCount; ++t) {
                std::uint16_t c = row[t];
                // A 0 in a row means that the pair has no character. Row 0x82, column 0x60 gives
                // the code 0x82A0.
                if (c != 0 && code[c] == kNoCode)
                    code[c] = static_cast<std::uint16_t>(lead * 256 + 0x40 + t);
            }
        }
        for (const auto& o : kEncodeOverrides)
            code[o.c] = o.code;
    }
};

const EncodeTable& encode_table() {
    // Built on the first call; the language makes other threads wait until it is complete.
    static const EncodeTable table;
    return table;
}

inline std::uint16_t code_of(char32_t c) {
    return c < 0x10000 ? encode_table().code[c] : kNoCode;
}

// Tests the top bit of eight bytes at once. The caller guarantees that eight are there; the copy
// makes any alignment fine.
inline bool ascii8(const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return (w & 0x8080808080808080ULL) == 0;
}

// Encodes into out; stops at the first unencodable character unless lossy. Returns the byte offset of that
// character or npos.
std::size_t encode_into(std::string_view s, std::string& out, bool lossy) {
    // Enough for the whole result, as no character takes more bytes in this code page than in
    // UTF-8.
    out.reserve(out.size() + s.size());
    const std::uint16_t* table = encode_table().code.data();
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        std::size_t run = i;
        while (run + 8 <= n && ascii8(s.data() + run))
            run += 8;
        while (run < n && static_cast<unsigned char>(s[run]) < 0x80)
            ++run;
        if (run > i) {
            out.append(s.data() + i, run - i);
            i = run;
            if (i >= n)
                break;
        }
        // next_code_point() moves i past the character, so its beginning is kept for the strict
        // caller. By then out holds everything encoded before it.
        std::size_t start = i;
        char32_t c = next_code_point(s, i);
        std::uint16_t code = (c == kReplacement || c >= 0x10000) ? kNoCode : table[c];
        if (code == kNoCode) {
            if (!lossy)
                return start;
            out += '?';
        } else if (code < 0x100) {
            out += static_cast<char>(code);
        } else {
            // The lead byte goes first: 0x82A0 becomes 0x82, 0xA0.
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return Cp932Encoding::npos;
}

} // namespace

std::string cp932_to_utf8(std::string_view in) {
    const std::size_t n = in.size();
    const auto* s = reinterpret_cast<const unsigned char*>(in.data());
    // Every byte gives at most three bytes of UTF-8: a pair gives at most three, a single byte at most three.
    std::string out(n * 3, '\0');
    char* p = out.data();
    std::size_t i = 0;
    while (i < n) {
        while (i + 8 <= n && ascii8(in.data() + i)) {
            std::memcpy(p, s + i, 8);
            p += 8;
            i += 8;
        }
        if (i >= n)
            break;
        unsigned char b = s[i];
        if (b < 0x80) {
            *p++ = static_cast<char>(b);
            ++i;
            continue;
        }
        std::uint16_t single = kSingleBytes[b];
        if (single == kLeadByte) {
            // A lead byte without a valid trail is replaced alone, and the byte after it is read
            // afresh: 0x81 followed by a line feed gives a replacement and keeps the line feed. A
            // valid pair without a character uses up both bytes.
            if (i + 1 < n && is_trail(s[i + 1])) {
                std::uint16_t c = kPairRows[lead_index(b)][s[i + 1] - 0x40];
                p = put_utf8(p, c != 0 ? c : kReplacement);
                i += 2;
            } else {
                p = put_utf8(p, kReplacement);
                ++i;
            }
        } else {
            p = put_utf8(p, single == kNoCharacter ? kReplacement : single);
            ++i;
        }
    }
    // The string was made for the worst case; this cuts it to what was written.
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

Cp932Encoding encode_cp932(std::string_view utf8) {
    Cp932Encoding result;
    // On failure the bytes encoded before the bad character stay in the result beside its offset.
    result.bad_offset = encode_into(utf8, result.bytes, false);
    return result;
}

std::optional<std::string> utf8_to_cp932(std::string_view utf8) {
    std::string out;
    if (encode_into(utf8, out, false) != Cp932Encoding::npos)
        return std::nullopt;
    return out;
}

std::string utf8_to_cp932_lossy(std::string_view utf8) {
    std::string out;
    encode_into(utf8, out, true);
    return out;
}

std::size_t cp932_length(std::string_view s) {
    const std::uint16_t* table = encode_table().code.data();
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            ++bytes;
            continue;
        }
        char32_t c = next_code_point(s, i);
        std::uint16_t code = (c == kReplacement || c >= 0x10000) ? kNoCode : table[c];
        bytes += (code != kNoCode && code > 0xFF) ? 2 : 1;
    }
    return bytes;
}

std::optional<std::uint16_t> cp932_code(char32_t c) {
    // Refused before the lookup, as in encode_into(), whatever the table says.
    if (c == kReplacement)
        return std::nullopt;
    std::uint16_t code = code_of(c);
    if (code == kNoCode)
        return std::nullopt;
    return code;
}

} // namespace platform::text
