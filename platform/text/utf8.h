#pragma once
// Stepping through UTF-8 text by code points. Malformed input never stops a loop: every bad byte is one
// U+FFFD.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::text {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at s[i] and moves i past it. A malformed or truncated sequence, an overlong form, a
// surrogate or a value beyond U+10FFFF gives U+FFFD and consumes one byte.
inline char32_t next_code_point(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    std::size_t len = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 && b < 0xF0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = b & (0xFF >> (len + 1));
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char t = byte(i + k);
        if ((t & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (t & 0x3F);
    }
    bool overlong = (len == 3 && c < 0x800) || (len == 4 && c < 0x10000);
    if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += len;
    return c;
}

// Writes c at p (room for four bytes) and returns the end.
inline char* put_utf8(char* p, char32_t c) {
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (c >> 18));
        *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

inline void append_utf8(std::string& out, char32_t c) {
    char buf[4];
    out.append(buf, put_utf8(buf, c));
}

// The byte offset of the first byte of s that is not ASCII, or s.size(). Data lines are mostly ASCII: eight
// bytes are tested at a time.
inline std::size_t first_multibyte(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (w & 0x8080808080808080ULL)
            break;
    }
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    return i;
}

// The number of characters (code points; a malformed byte counts as one), as the old Len counts them for text
// that came from code page 932.
inline std::size_t char_count(std::string_view s) {
    std::size_t n = first_multibyte(s);
    for (std::size_t i = n; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        else
            next_code_point(s, i);
        ++n;
    }
    return n;
}

// The byte offset of the character with the 0-based index n, or s.size() when the text is shorter.
inline std::size_t offset_of_char(std::string_view s, std::size_t n) {
    // Up to the first multi-byte character, characters are bytes.
    std::size_t i = first_multibyte(s.substr(0, std::min(n, s.size())));
    n -= i;
    while (n > 0 && i < s.size()) {
        if (static_cast<unsigned char>(s[i]) < 0x80)
            ++i;
        else
            next_code_point(s, i);
        --n;
    }
    return i;
}

} // namespace platform::text
