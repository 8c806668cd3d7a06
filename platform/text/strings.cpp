/*
 * Provides the text functions of the old language on UTF-8 strings: cutting, searching, case and
 * width conversion, padding, replacing and splitting. Positions and lengths at the interface count
 * characters, and positions start at 1 with 0 for "not found"; inside, they are turned into byte
 * offsets, the searches run on bytes, and a hit is counted back into characters. The _view
 * functions return parts of the caller's text, which must outlive them, while the others that give
 * text build new strings. find_line_end is the exception that takes and returns byte offsets.
 */
#include "platform/text/strings.h"

#include "platform/text/utf8.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace platform::text {

namespace {

// A start of 0 counts as 1; without the test the unsigned subtraction would wrap to the largest
// size_t.
std::size_t start_index(std::size_t start1) {
    return start1 == 0 ? 0 : start1 - 1;
}

// Character index (0-based) of byte offset `offset`.
std::size_t chars_before(std::string_view s, std::size_t offset) {
    return char_count(s.substr(0, offset));
}

// Covers ASCII, Latin-1, Greek, Cyrillic and full-width letters by fixed distances; other
// characters come back unchanged. 0xF7 is the division sign, which lies among the letters but has
// no capital.
char32_t upper_of(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c < 0x80)
        return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) ||
        (c >= 0x430 && c <= 0x44F))
        return c - 0x20;
    // Final sigma shares its capital with the ordinary sigma. lower_of turns 0x3A3 into 0x3C3, so
    // upper and then lower case does not bring a final sigma back.
    if (c == 0x3C2)
        return 0x3A3;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    return c;
}

// The counterpart of upper_of, with the multiplication sign 0xD7 and the unassigned 0x3A2 left out
// of the ranges.
char32_t lower_of(char32_t c) {
    if (c >= 'A' && c <= 'Z')
        return c + 0x20;
    if (c < 0x80)
        return c;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 0x20;
    return c;
}

// f must map ASCII to ASCII, because the result for a byte below 0x80 is stored as a single char.
// Other characters are decoded by next_code_point, which also moves i on.
template <class F> std::string map_chars(std::string_view s, F f) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(f(b));
            ++i;
            continue;
        }
        std::size_t start = i;
        char32_t c = next_code_point(s, i);
        char32_t m = f(c);
        if (m == c)
            out.append(s.substr(start, i - start)); // keeps malformed bytes as they were
        else
            append_utf8(out, m);
    }
    return out;
}

// Half-width katakana U+FF61..U+FF9F and their full-width forms.
constexpr char16_t kWideKana[] = {u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ',
                                  u'ャ', u'ュ', u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ',
                                  u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ',
                                  u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ',
                                  u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ',
                                  u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};
// kWideKana is indexed by the distance from this code point, so its order must be that of the
// half-width block: 0xFF71 gives index 16, ア.
constexpr char32_t kFirstNarrowKana = 0xFF61;
constexpr char32_t kVoicedMark = 0xFF9E;
constexpr char32_t kSemiVoicedMark = 0xFF9F;

// From ハ to ホ the kana stand in threes, plain, voiced, semi-voiced (ハ, バ, パ), so each third one is
// plain.
bool takes_semi_voiced(char32_t full) {
    return full >= u'ハ' && full <= u'ホ' && (full - u'ハ') % 3 == 0;
}

// The kana from カ to ト that have a voiced form right after them (ッ, between チ and ツ, has none).
bool is_plain_ka_to(char32_t full) {
    static constexpr char16_t plain[] = {u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ', u'ス',
                                         u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト'};
    for (char16_t p : plain)
        if (p == full)
            return true;
    return false;
}

bool takes_voiced(char32_t full) {
    return is_plain_ka_to(full) || takes_semi_voiced(full) || full == u'ウ';
}

// ヴ does not stand next to ウ, so it needs its own case. 0 means that the kana has no voiced form.
char32_t voiced_of(char32_t full) {
    if (full == u'ウ')
        return u'ヴ';
    if (is_plain_ka_to(full) || takes_semi_voiced(full))
        return full + 1;
    return 0;
}

} // namespace

std::size_t len(std::string_view s) {
    return char_count(s);
}

std::string_view left_view(std::string_view s, std::size_t n) {
    return s.substr(0, offset_of_char(s, n));
}

// The early return also keeps total - n from wrapping below zero. For 5 characters and n = 2, the
// first 3 are skipped.
std::string_view right_view(std::string_view s, std::size_t n) {
    std::size_t total = char_count(s);
    if (n >= total)
        return s;
    return s.substr(offset_of_char(s, total - n));
}

// length is counted from the start of the rest, not of s: start 2 and length 3 in "abcde" give
// "bcd".
std::string_view mid_view(std::string_view s, std::size_t start1, std::size_t length) {
    std::size_t begin = offset_of_char(s, start_index(start1));
    std::string_view rest = s.substr(begin);
    if (length == kToEnd)
        return rest;
    return rest.substr(0, offset_of_char(rest, length));
}

// Only the ASCII blank is trimmed; tabs and the full-width blank U+3000 stay. A text of blanks
// alone gives a default view, whose data() is null.
std::string_view ltrim_view(std::string_view s) {
    std::size_t i = s.find_first_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : s.substr(i);
}

std::string_view rtrim_view(std::string_view s) {
    std::size_t i = s.find_last_not_of(' ');
    return i == std::string_view::npos ? std::string_view{} : s.substr(0, i + 1);
}

std::string_view trim_view(std::string_view s) {
    return rtrim_view(ltrim_view(s));
}

std::size_t instr(std::string_view s, std::string_view find) {
    return instr(1, s, find);
}

// The result counts from the start of s, whatever start1 is. An empty find matches at start1
// itself, unless that lies behind the text.
std::size_t instr(std::size_t start1, std::string_view s, std::string_view find) {
    if (start1 == 0)
        start1 = 1;
    std::size_t begin = offset_of_char(s, start1 - 1);
    if (find.empty())
        return (s.empty() || begin >= s.size()) ? 0 : start1;
    // A byte search is enough, since in well-formed UTF-8 a match cannot begin inside a character.
    // In "日本語" the text "語" is found at byte 6, with 2 characters before it, which gives 3.
    std::size_t at = s.find(find, begin);
    if (at == std::string_view::npos)
        return 0;
    return chars_before(s, at) + 1;
}

// Finds the last match but still counts its position from the left: "/" in "a/b/c" gives 4. An
// empty find gives the length, so 0 for an empty text.
std::size_t instr_rev(std::string_view s, std::string_view find) {
    if (find.empty())
        return char_count(s);
    std::size_t at = s.rfind(find);
    if (at == std::string_view::npos)
        return 0;
    return chars_before(s, at) + 1;
}

std::string space(std::size_t n) {
    return std::string(n, ' ');
}

// The character is encoded once, in at most 4 bytes, and those bytes are repeated n times.
std::string string_of(std::size_t n, char32_t c) {
    char buf[4];
    char* end = put_utf8(buf, c);
    std::string out;
    out.reserve(n * static_cast<std::size_t>(end - buf));
    for (std::size_t k = 0; k < n; ++k)
        out.append(buf, end);
    return out;
}

// Only the first character of text counts: 3 and "ab" give "aaa". An empty text gives an empty
// result for any n.
std::string string_of(std::size_t n, std::string_view text) {
    if (text.empty())
        return {};
    std::size_t i = 0;
    char32_t c = next_code_point(text, i);
    return string_of(n, c);
}

std::string ucase(std::string_view s) {
    return map_chars(s, upper_of);
}
std::string lcase(std::string_view s) {
    return map_chars(s, lower_of);
}

std::string to_wide(std::string_view s) {
    std::string out;
    // An ASCII byte can become a three-byte character, and nothing here grows by more than that.
    out.reserve(s.size() * 3);
    for (std::size_t i = 0; i < s.size();) {
        std::size_t start = i;
        char32_t c = next_code_point(s, i);
        if (c == ' ') {
            append_utf8(out, 0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            append_utf8(out, c - 0x21 + 0xFF01);
        } else if (c >= kFirstNarrowKana && c <= kSemiVoicedMark) {
            char32_t full = kWideKana[c - kFirstNarrowKana];
            // A sound mark right after a kana that takes it joins it.
            if (i < s.size()) {
                // Looks ahead with a separate offset, so that i moves past the mark only when it
                // joins. Half-width カ (0xFF76) and a voiced mark become the one character ガ; a
                // mark that does not join is converted by itself in the next round.
                std::size_t next = i;
                char32_t mark = next_code_point(s, next);
                if (mark == kVoicedMark && takes_voiced(full)) {
                    full = voiced_of(full);
                    i = next;
                } else if (mark == kSemiVoicedMark && takes_semi_voiced(full)) {
                    full = full + 2;
                    i = next;
                }
            }
            append_utf8(out, full);
        } else {
            out.append(s.substr(start, i - start));
        }
    }
    return out;
}

std::string to_narrow(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t start = i;
        char32_t c = next_code_point(s, i);
        if (c == 0x3000) {
            out += ' ';
            continue;
        }
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += static_cast<char>(c - 0xFF01 + 0x21);
            continue;
        }
        // Full-width katakana: plain forms directly, voiced ones as the plain form and a sound mark.
        char32_t narrow = 0;
        char32_t mark = 0;
        // The full-width forms in the table and their voiced variants lie in this range, so other
        // characters skip the linear search. Hiragana are inside it too, match nothing and are
        // copied.
        bool kana_block = c >= 0x3001 && c <= 0x30FC;
        for (std::size_t k = 0; kana_block && k < std::size(kWideKana) && narrow == 0; ++k) {
            char32_t full = kWideKana[k];
            if (full == c) {
                narrow = kFirstNarrowKana + static_cast<char32_t>(k);
            } else if (c == voiced_of(full) && takes_voiced(full)) {
                narrow = kFirstNarrowKana + static_cast<char32_t>(k);
                mark = kVoicedMark;
            } else if (takes_semi_voiced(full) && c == full + 2) {
                narrow = kFirstNarrowKana + static_cast<char32_t>(k);
                mark = kSemiVoicedMark;
            }
        }
        if (narrow != 0) {
            append_utf8(out, narrow);
            if (mark != 0)
                append_utf8(out, mark);
        } else {
            out.append(s.substr(start, i - start));
        }
    }
    return out;
}

// width counts characters, not columns, so a full-width character counts as 1. A text that is too
// long loses its right end here as in lset: "12345" at width 3 gives "123", and "7" gives two
// blanks and "7".
std::string rset(std::string_view s, std::size_t width) {
    std::size_t n = char_count(s);
    if (n >= width)
        return std::string(left_view(s, width));
    return std::string(width - n, ' ') + std::string(s);
}

std::string lset(std::string_view s, std::size_t width) {
    std::size_t n = char_count(s);
    if (n >= width)
        return std::string(left_view(s, width));
    return std::string(s) + std::string(width - n, ' ');
}

std::string replace_all(std::string_view s, std::string_view find, std::string_view with) {
    // An empty find would match at pos again and again without moving it, and the loop would not
    // end.
    if (find.empty())
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    for (;;) {
        std::size_t at = s.find(find, pos);
        if (at == std::string_view::npos)
            break;
        out.append(s.substr(pos, at - pos));
        out.append(with);
        // The search goes on behind the match in s, so matches do not overlap and inserted text is
        // not searched: "aaa" with "aa" replaced by "b" gives "ba".
        pos = at + find.size();
    }
    out.append(s.substr(pos));
    return out;
}

// Empty parts are kept, also at the end: "a,,b," gives "a", "", "b" and "". An empty text gives no
// parts at all, not one empty part.
std::vector<std::string> split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (s.empty())
        return parts;
    if (delimiter.empty()) {
        parts.emplace_back(s);
        return parts;
    }
    std::size_t pos = 0;
    for (;;) {
        std::size_t at = s.find(delimiter, pos);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(pos));
            return parts;
        }
        parts.emplace_back(s.substr(pos, at - pos));
        pos = at + delimiter.size();
    }
}

// Returns the offset of the line end itself, or s.size() when there is none or from is behind the
// text. Passing over CR LF is left to the caller, so a pair split between two blocks does no harm.
std::size_t find_line_end(std::string_view s, std::size_t from, bool lone_lf) {
    // In blocks, so that a text with only one kind of line end is not searched to its end for the other.
    constexpr std::size_t kBlock = 256;
    for (std::size_t at = from; at < s.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, s.size() - at);
        const char* block = s.data() + at;
        const void* cr = std::memchr(block, '\r', n);
        const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - block) : n;
        // The LF is sought only before the CR found in this block, so the earlier of the two wins.
        // With a LF at 2 and a CR at 5 the result is 2 if lone_lf is set, otherwise 5.
        const void* lf = lone_lf ? std::memchr(block, '\n', end) : nullptr;
        if (lf)
            return at + static_cast<std::size_t>(static_cast<const char*>(lf) - block);
        if (cr)
            return at + end;
    }
    return s.size();
}

} // namespace platform::text
