#pragma once
// Code page 932 (Japanese, the table Microsoft's converter uses and glibc calls "CP932") <-> UTF-8.
// Files on the data discs and the files the programs write are in code page 932; inside the programs all text
// is UTF-8. Convert once at the file boundary.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// Decodes code page 932 bytes. Never fails: a byte that is no character, a lead byte whose second byte is not
// a trail byte (the second byte is then read again on its own) and a lead byte at the end each become one
// U+FFFD; a pair of lead and trail byte that has no character becomes one U+FFFD.
std::string cp932_to_utf8(std::string_view cp932);

// The result of encoding: the bytes, and where the first character without a code page 932 form stands.
struct Cp932Encoding {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::string bytes;             // on failure: the bytes of the characters before the bad one
    std::size_t bad_offset = npos; // byte offset in the UTF-8 input of the first unencodable character
    bool ok() const { return bad_offset == npos; }
};

// Encodes UTF-8 text. A character without a code page 932 form, or a malformed UTF-8 byte, stops the
// encoding. As glibc's converter does, a few characters without a code of their own take the code of a
// look-alike (U+00A5 YEN SIGN -> 0x5C, U+203E OVERLINE -> 0x7E, U+2212 MINUS SIGN -> 0x817C, ...).
Cp932Encoding encode_cp932(std::string_view utf8);

// The same as encode_cp932, with the failure as an empty optional.
std::optional<std::string> utf8_to_cp932(std::string_view utf8);

// Encodes UTF-8 text, writing "?" for each character without a code page 932 form and for each malformed
// byte, as the old programs' files got it.
std::string utf8_to_cp932_lossy(std::string_view utf8);

// The number of bytes of utf8_to_cp932_lossy(utf8), without building it (what the old LenB of the converted
// text gave).
std::size_t cp932_length(std::string_view utf8);

// The code of one character: 0x00-0xFF for a single byte, lead * 256 + trail for a pair; empty when it has
// none.
std::optional<std::uint16_t> cp932_code(char32_t c);

// The number of bytes that the character takes in code page 932 (1 or 2; 1 for "?" when it has no form).
inline std::size_t cp932_width(char32_t c) {
    if (c < 0x80)
        return 1;
    auto code = cp932_code(c);
    return code && *code > 0xFF ? 2 : 1;
}

// Whether b starts a two-byte character.
constexpr bool is_cp932_lead_byte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace platform::text
