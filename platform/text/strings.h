#pragma once
// The old language's text functions on UTF-8 text, counting characters (code points) as Len, Left, Mid and
// InStr counted them for text that came from code page 932. Positions are 1-based as there; a start of 0 is
// taken as 1 (the old language raised error 5 for it).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

constexpr std::size_t kToEnd = static_cast<std::size_t>(-1);

std::size_t len(std::string_view s);

// The _view forms return a part of s and allocate nothing; keep s alive while the view is used.
std::string_view left_view(std::string_view s, std::size_t n);
std::string_view right_view(std::string_view s, std::size_t n);
// Mid(s, start, length): past the end gives what is there, possibly "".
std::string_view mid_view(std::string_view s, std::size_t start1, std::size_t length = kToEnd);
inline std::string left(std::string_view s, std::size_t n) {
    return std::string(left_view(s, n));
}
inline std::string right(std::string_view s, std::size_t n) {
    return std::string(right_view(s, n));
}
inline std::string mid(std::string_view s, std::size_t start1, std::size_t length = kToEnd) {
    return std::string(mid_view(s, start1, length));
}

// Trim, LTrim, RTrim remove ASCII blanks only, not tabs and not the ideographic space U+3000, as the old ones
// did.
std::string_view trim_view(std::string_view s);
std::string_view ltrim_view(std::string_view s);
std::string_view rtrim_view(std::string_view s);
inline std::string trim(std::string_view s) {
    return std::string(trim_view(s));
}
inline std::string ltrim(std::string_view s) {
    return std::string(ltrim_view(s));
}
inline std::string rtrim(std::string_view s) {
    return std::string(rtrim_view(s));
}

// InStr([start,] s, find): the 1-based character position of the first occurrence at or after start, 0 when
// there is none. An empty find gives start (0 when s is empty or start lies beyond it).
std::size_t instr(std::string_view s, std::string_view find);
std::size_t instr(std::size_t start1, std::string_view s, std::string_view find);
// InStrRev(s, find): the position of the last occurrence, 0 when there is none.
std::size_t instr_rev(std::string_view s, std::string_view find);

// Space(n) and String(n, c).
std::string space(std::size_t n);
std::string string_of(std::size_t n, char32_t c);
// String(n, text): n times the first character of text ("" when text is empty).
std::string string_of(std::size_t n, std::string_view text);

// UCase and LCase: ASCII, Latin-1, Greek, Cyrillic and full-width Latin letters.
std::string ucase(std::string_view s);
std::string lcase(std::string_view s);

// StrConv(s, vbWide): ASCII and the blank to full width (U+FF01.., U+3000), half-width katakana to full width
// with a following sound mark joined (ｶﾞ -> ガ). to_narrow is StrConv(s, vbNarrow), the reverse (ガ -> ｶﾞ);
// hiragana and kanji stay as they are.
std::string to_wide(std::string_view s);
std::string to_narrow(std::string_view s);

// RSet and LSet into a field of `width` characters: RSet puts blanks on the left, LSet on the right; a longer
// text keeps its first `width` characters.
std::string rset(std::string_view s, std::size_t width);
std::string lset(std::string_view s, std::size_t width);

// Where the line that starts at `from` ends: the first CR, or with `lone_lf` also the first LF, at or after
// from; s.size() when there is none. Found a block at a time, not by a test of every byte against a set.
std::size_t find_line_end(std::string_view s, std::size_t from, bool lone_lf = true);
// Calls f(line) for every line of s, each ended by CR LF, a lone CR or a lone LF (a last line without an end
// included), until f returns false.
template <class F> void for_each_line(std::string_view s, F&& f) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t end = find_line_end(s, i);
        if (!f(s.substr(i, end - i)))
            return;
        i = end;
        if (i < s.size())
            i += s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
    }
}

// Replace(s, find, with) for every occurrence, left to right; an empty find changes nothing.
std::string replace_all(std::string_view s, std::string_view find, std::string_view with);
// Split(s, delimiter): the parts between delimiters; an empty s gives no parts, an empty delimiter one part.
std::vector<std::string> split(std::string_view s, std::string_view delimiter);

} // namespace platform::text
