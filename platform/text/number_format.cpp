#include "platform/text/number_format.h"

#include "platform/text/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace platform::text {

using detail::Decimal;

namespace {

// Patterns.

enum class Tok { Zero, Hash, Point, Comma, Percent, Literal };

struct Token {
    Tok kind;
    std::string_view text; // for literals
};

// The byte length of the UTF-8 character at s[i] (1 for a malformed byte), so that a literal character after
// a backslash is taken whole.
std::size_t char_length(std::string_view s, std::size_t i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    std::size_t k = 1;
    while (k < len && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80)
        ++k;
    return k;
}

// Reads the next token of a section at pos; false at the end.
bool next_token(std::string_view s, std::size_t& pos, Token& t) {
    if (pos >= s.size())
        return false;
    char c = s[pos];
    switch (c) {
    case '0':
        t = {Tok::Zero, {}};
        ++pos;
        return true;
    case '#':
        t = {Tok::Hash, {}};
        ++pos;
        return true;
    case '.':
        t = {Tok::Point, {}};
        ++pos;
        return true;
    case ',':
        t = {Tok::Comma, {}};
        ++pos;
        return true;
    case '%':
        t = {Tok::Percent, {}};
        ++pos;
        return true;
    case '"': {
        std::size_t close = s.find('"', pos + 1);
        std::size_t end = close == std::string_view::npos ? s.size() : close;
        t = {Tok::Literal, s.substr(pos + 1, end - pos - 1)};
        pos = close == std::string_view::npos ? s.size() : close + 1;
        return true;
    }
    case '\\': {
        if (pos + 1 >= s.size()) {
            pos = s.size();
            t = {Tok::Literal, {}};
            return true;
        }
        std::size_t len = char_length(s, pos + 1);
        t = {Tok::Literal, s.substr(pos + 1, len)};
        pos += 1 + len;
        return true;
    }
    default: {
        // A run of ordinary characters is one literal.
        std::size_t end = pos + 1;
        while (end < s.size()) {
            char d = s[end];
            if (d == '0' || d == '#' || d == '.' || d == ',' || d == '%' || d == '"' || d == '\\')
                break;
            ++end;
        }
        t = {Tok::Literal, s.substr(pos, end - pos)};
        pos = end;
        return true;
    }
    }
}

// Splits the pattern at the section separators that are not quoted or escaped.
int split_sections(std::string_view pattern, std::string_view (&sections)[3]) {
    int count = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') {
            std::size_t close = pattern.find('"', i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            if (count < 2) {
                sections[count++] = pattern.substr(start, i - start);
                start = i + 1;
            } else {
                // Text after a third separator is not used.
                sections[count++] = pattern.substr(start, i - start);
                return count;
            }
        }
    }
    sections[count++] = pattern.substr(start);
    return count;
}

// What a section asks for, found in one pass before the digits are placed.
struct Layout {
    int int_places = 0;  // digit places before the point
    int min_int = 0;     // integer digits always shown
    int frac_places = 0; // digit places after the point
    int min_frac = 0;    // decimals always shown
    int percent = 0;
    int scale = 0; // thousands divisions
    bool grouping = false;
    bool point = false;
};

// A section taken apart: its tokens (literals pointing into the compiled pattern's own text) and its layout.
struct Section {
    std::vector<Token> tokens;
    Layout layout;
    bool digits_only = false; // nothing but "0" and "#" places: a whole number is its digits, zero-padded
    // Digit places, one point and only "0" places after it ("###0.0", "0.00"): the integer digits, zero-padded,
    // the point and every decimal.
    bool fixed_decimals = false;
};

Layout analyse(const std::vector<Token>& tokens) {
    Layout l;
    int leftmost_zero = -1;
    int rightmost_zero = -1;
    int pending_commas = 0;
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Tok::Zero:
        case Tok::Hash:
            if (!l.point) {
                if (pending_commas > 0) {
                    l.grouping = true;
                    pending_commas = 0;
                }
                if (t.kind == Tok::Zero && leftmost_zero < 0)
                    leftmost_zero = l.int_places;
                ++l.int_places;
            } else {
                if (t.kind == Tok::Zero)
                    rightmost_zero = l.frac_places;
                ++l.frac_places;
            }
            break;
        case Tok::Point:
            if (!l.point) {
                l.point = true;
                l.scale = pending_commas;
                pending_commas = 0;
            }
            break;
        case Tok::Comma:
            if (!l.point && l.int_places > 0)
                ++pending_commas;
            break;
        case Tok::Percent:
            ++l.percent;
            break;
        case Tok::Literal:
            break;
        }
    }
    if (!l.point)
        l.scale = pending_commas;
    l.min_int = leftmost_zero < 0 ? 0 : l.int_places - leftmost_zero;
    l.min_frac = rightmost_zero + 1;
    return l;
}

Section compile_section(std::string_view text) {
    Section s;
    Token t;
    std::size_t pos = 0;
    while (next_token(text, pos, t))
        s.tokens.push_back(t);
    s.layout = analyse(s.tokens);
    s.digits_only = !s.tokens.empty() && std::all_of(s.tokens.begin(), s.tokens.end(), [](const Token& t) {
        return t.kind == Tok::Zero || t.kind == Tok::Hash;
    });
    const auto point = std::find_if(s.tokens.begin(), s.tokens.end(), [](const Token& t) { return t.kind == Tok::Point; });
    s.fixed_decimals =
        point != s.tokens.end() && point + 1 != s.tokens.end() && !s.layout.grouping && s.layout.percent == 0 &&
        s.layout.scale == 0 &&
        std::all_of(s.tokens.begin(), point, [](const Token& t) { return t.kind == Tok::Zero || t.kind == Tok::Hash; }) &&
        std::all_of(point + 1, s.tokens.end(), [](const Token& t) { return t.kind == Tok::Zero; });
    return s;
}

// Writes the magnitude x by the section; the sign is the caller's.
void emit_section(const Section& section, Decimal x, std::string& out) {
    const Layout& l = section.layout;
    if (x.n > 0)
        x.exp += 2 * l.percent - 3 * l.scale;
    detail::round_half_away(x, l.frac_places);

    if (section.fixed_decimals) {
        const int int_len = x.n > 0 && x.exp > 0 ? x.exp : 0;
        if (l.min_int > int_len)
            out.append(static_cast<std::size_t>(l.min_int - int_len), '0');
        for (int i = 0; i < int_len; ++i)
            out += x.digit_at(i);
        out += '.';
        for (int j = 0; j < l.frac_places; ++j)
            out += x.digit_at(x.exp + j);
        return;
    }

    // Integer digits, padded with zeros to the places that always show one.
    int int_len = x.n > 0 && x.exp > 0 ? x.exp : 0;
    int pad = l.min_int > int_len ? l.min_int - int_len : 0;
    std::string int_digits(static_cast<std::size_t>(pad), '0');
    for (int i = 0; i < int_len; ++i)
        int_digits += x.digit_at(i);
    const int n = static_cast<int>(int_digits.size());

    // Decimals shown: every "0" place, and "#" places up to the last non-zero digit.
    int frac_shown = l.min_frac;
    for (int j = l.frac_places - 1; j >= frac_shown; --j) {
        if (x.digit_at(x.exp + j) != '0') {
            frac_shown = j + 1;
            break;
        }
    }

    auto put_int_digit = [&](int j) {
        out += int_digits[static_cast<std::size_t>(j)];
        if (l.grouping && j != n - 1 && (n - 1 - j) % 3 == 0)
            out += ',';
    };
    auto put_all_int = [&] {
        for (int j = 0; j < n; ++j)
            put_int_digit(j);
    };

    bool point = false;
    int ip = 0;
    int fp = 0;
    if (l.int_places == 0 && !l.point)
        put_all_int();
    for (const Token& t : section.tokens) {
        switch (t.kind) {
        case Tok::Zero:
        case Tok::Hash:
            if (!point) {
                if (ip == 0)
                    for (int j = 0; j < n - l.int_places; ++j)
                        put_int_digit(j);
                int idx = n - l.int_places + ip;
                if (idx >= 0)
                    put_int_digit(idx);
                ++ip;
            } else {
                if (fp < frac_shown)
                    out += x.digit_at(x.exp + fp);
                ++fp;
            }
            break;
        case Tok::Point:
            if (!point) {
                if (l.int_places == 0)
                    put_all_int();
                point = true;
            }
            out += '.';
            break;
        case Tok::Comma:
            if (point || ip == 0)
                out += ',';
            break;
        case Tok::Percent:
            out += '%';
            break;
        case Tok::Literal:
            out.append(t.text);
            break;
        }
    }
}

std::string non_finite_text(double value) {
    if (std::isnan(value))
        return "1.#QNAN";
    return value < 0 ? "-1.#INF" : "1.#INF";
}

} // namespace

struct NumberPattern::Compiled {
    std::string text; // the sections' literals point into it
    int count = 0;
    Section sections[3];
};

namespace {

std::shared_ptr<const NumberPattern::Compiled> compile(std::string_view pattern) {
    auto c = std::make_shared<NumberPattern::Compiled>();
    c->text = std::string(pattern);
    std::string_view sections[3];
    c->count = split_sections(c->text, sections);
    for (int i = 0; i < c->count; ++i)
        c->sections[i] = compile_section(sections[i]);
    return c;
}

// The shared part of the three number kinds: choose the section, then write it.
// The section a value is written by (nothing: the plain decimal text), and whether a sign goes before it.
const Section* choose_section(const NumberPattern::Compiled& c, bool negative, bool zero, bool& write_sign) {
    const Section* section = &c.sections[0];
    write_sign = negative;
    if (negative && c.count >= 2 && !c.sections[1].tokens.empty()) {
        section = &c.sections[1];
        write_sign = false;
    } else if (zero && c.count >= 3 && !c.sections[2].tokens.empty()) {
        section = &c.sections[2];
    }
    return section->tokens.empty() ? nullptr : section;
}

std::string format_decimal(const NumberPattern::Compiled& c, const Decimal& magnitude, bool negative,
                           std::string (*general)(const void*), const void* value) {
    bool write_sign = false;
    const Section* section = choose_section(c, negative, magnitude.n == 0, write_sign);
    if (!section)
        return general(value);
    // No room reserved: most number texts fit in the string itself, without a block of the heap.
    std::string out;
    if (write_sign)
        out += '-';
    emit_section(*section, magnitude, out);
    return out;
}

// The patterns formatted last on this thread, so that a table formatting its cells by a few patterns takes
// each pattern apart once.
const NumberPattern::Compiled& recent_pattern(std::string_view pattern) {
    constexpr std::size_t kKept = 8;
    thread_local std::shared_ptr<const NumberPattern::Compiled> kept[kKept];
    thread_local std::size_t next = 0;
    for (const auto& c : kept)
        if (c && c->text == pattern)
            return *c;
    auto& slot = kept[next];
    next = (next + 1) % kKept;
    slot = compile(pattern);
    return *slot;
}

// Plain decimal text.

// to_chars general form -> the old run time's: upper-case exponent with a sign and at least two digits.
std::string general_text(const char* begin, const char* end) {
    std::string s(begin, end);
    std::size_t e = s.find('e');
    if (e != std::string::npos)
        s[e] = 'E';
    return s;
}

// The %.15g text of a double whose fifteen digits show without an exponent (10^-5 < |value| < 10^15), written
// from those digits: the common value of a table, without a rounding to a precision.
bool plain_general_text(double value, std::string& out) {
    const detail::Decimal x = detail::decimal_of(std::fabs(value), 15);
    if (x.n == 0 || x.exp - 1 < -4 || x.exp - 1 >= 15)
        return false;
    if (value < 0)
        out += '-';
    if (x.exp <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-x.exp), '0');
        out.append(x.d, static_cast<std::size_t>(x.n));
    } else if (x.exp >= x.n) {
        out.append(x.d, static_cast<std::size_t>(x.n));
        out.append(static_cast<std::size_t>(x.exp - x.n), '0');
    } else {
        out.append(x.d, static_cast<std::size_t>(x.exp));
        out += '.';
        out.append(x.d + x.exp, static_cast<std::size_t>(x.n - x.exp));
    }
    return true;
}

// CStr of a double: fifteen significant digits.
std::string cstr_of(double value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    if (value == 0)
        return "0";
    std::string out;
    if (plain_general_text(value, out))
        return out;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return general_text(buf, r.ptr);
}

std::string cstr_of_float(float value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    if (value == 0)
        return "0";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    return general_text(buf, r.ptr);
}

// Str from CStr: the sign position and no zero before the point.
std::string sign_position(std::string s) {
    if (s.rfind("1.#", 0) == 0)
        return " " + s;
    if (s[0] == '-') {
        if (s.size() > 2 && s[1] == '0' && s[2] == '.')
            s.erase(1, 1);
        return s;
    }
    if (s.size() > 1 && s[0] == '0' && s[1] == '.')
        s.erase(0, 1);
    return " " + s;
}

// Whole numbers.

double round_half_even_whole(double v) {
    double whole = std::floor(v);
    double rest = v - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    return whole;
}

template <class Int> Checked<Int> convert_whole(double v) {
    if (std::isnan(v))
        return Checked<Int>::failure(error::Overflow);
    double r = round_half_even_whole(v);
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max())))
        return Checked<Int>::failure(error::Overflow);
    return Checked<Int>{static_cast<Int>(r), error::None};
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

namespace {

std::string format_with(const NumberPattern::Compiled& c, double value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    Decimal x = detail::decimal_of(std::fabs(value), 15);
    return format_decimal(
        c, x, value < 0, [](const void* v) { return cstr(*static_cast<const double*>(v)); }, &value);
}

std::string format_with(const NumberPattern::Compiled& c, float value) {
    if (!std::isfinite(value))
        return non_finite_text(value);
    Decimal x = detail::decimal_of_float(std::fabs(value));
    return format_decimal(
        c, x, value < 0, [](const void* v) { return cstr(*static_cast<const float*>(v)); }, &value);
}

void append_with(const NumberPattern::Compiled& c, std::int64_t value, std::string& out) {
    std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(0) - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    // A whole number by places alone ("00", "###0"): its digits (none for zero), zero-padded to the places
    // that always show one.
    bool write_sign = false;
    const Section* section = choose_section(c, value < 0, value == 0, write_sign);
    if (section && section->digits_only) {
        char digits[24];
        char* end = magnitude == 0 ? digits : std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        const auto shown = static_cast<int>(end - digits);
        if (write_sign)
            out += '-';
        if (section->layout.min_int > shown)
            out.append(static_cast<std::size_t>(section->layout.min_int - shown), '0');
        out.append(digits, end);
        return;
    }
    Decimal x = detail::decimal_of_integer(magnitude);
    out += format_decimal(
        c, x, value < 0, [](const void* v) { return cstr_integer(*static_cast<const std::int64_t*>(v)); },
        &value);
}

std::string format_with(const NumberPattern::Compiled& c, std::int64_t value) {
    std::string out;
    append_with(c, value, out);
    return out;
}

} // namespace

std::string format_number(double value, std::string_view pattern) {
    return format_with(recent_pattern(pattern), value);
}

std::string format_number(float value, std::string_view pattern) {
    return format_with(recent_pattern(pattern), value);
}

std::string format_integer(std::int64_t value, std::string_view pattern) {
    return format_with(recent_pattern(pattern), value);
}

NumberPattern::NumberPattern(std::string_view pattern) : c_(compile(pattern)) {}

const std::string& NumberPattern::pattern() const {
    return c_->text;
}

std::string NumberPattern::format(double value) const {
    return format_with(*c_, value);
}

std::string NumberPattern::format(float value) const {
    return format_with(*c_, value);
}

std::string NumberPattern::format_integer(std::int64_t value) const {
    return format_with(*c_, value);
}

void NumberPattern::append_integer(std::string& out, std::int64_t value) const {
    append_with(*c_, value, out);
}

std::string cstr(double value) {
    return cstr_of(value);
}
std::string cstr(float value) {
    return cstr_of_float(value);
}
std::string cstr_integer(std::int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string str(double value) {
    return sign_position(cstr(value));
}
std::string str(float value) {
    return sign_position(cstr(value));
}
std::string str_integer(std::int64_t value) {
    return value < 0 ? cstr_integer(value) : " " + cstr_integer(value);
}

Checked<std::int16_t> cint(double value) {
    return convert_whole<std::int16_t>(value);
}
Checked<std::int32_t> clng(double value) {
    return convert_whole<std::int32_t>(value);
}

Checked<std::int16_t> cint(std::string_view text) {
    auto d = cdbl(text);
    if (!d)
        return Checked<std::int16_t>::failure(d.error);
    return cint(d.value);
}

Checked<std::int32_t> clng(std::string_view text) {
    auto d = cdbl(text);
    if (!d)
        return Checked<std::int32_t>::failure(d.error);
    return clng(d.value);
}

Checked<double> cdbl(std::string_view s) {
    std::size_t i = 0;
    std::size_t end = s.size();
    while (i < end && is_blank(s[i]))
        ++i;
    while (end > i && is_blank(s[end - 1]))
        --end;
    if (i == end)
        return Checked<double>::failure(error::TypeMismatch);
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    if (i + 1 < end && s[i] == '&' && !negative) {
        char kind = s[i + 1];
        int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
        if (base == 0 || i + 2 >= end)
            return Checked<double>::failure(error::TypeMismatch);
        std::uint64_t v = 0;
        for (std::size_t k = i + 2; k < end; ++k) {
            char c = s[k];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : 99;
            if (digit >= base)
                return Checked<double>::failure(error::TypeMismatch);
            v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
            if (v > 0xFFFFFFFFULL)
                return Checked<double>::failure(error::Overflow);
        }
        // As literals of the old language: up to 16 bits a signed Integer, else a signed Long.
        double value = v <= 0xFFFF
                           ? static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)))
                           : static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        return Checked<double>{value, error::None};
    }
    detail::DigitReader digits;
    bool point = false;
    for (; i < end; ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9')
            digits.digit(c, point);
        else if (c == '.' && !point)
            point = true;
        else if (c == ',' && !point && digits.any())
            continue;
        else
            break;
    }
    if (!digits.any())
        return Checked<double>::failure(error::TypeMismatch);
    long long exponent = 0;
    if (i < end && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        bool exp_negative = false;
        if (i < end && (s[i] == '+' || s[i] == '-')) {
            exp_negative = s[i] == '-';
            ++i;
        }
        if (i >= end || s[i] < '0' || s[i] > '9')
            return Checked<double>::failure(error::TypeMismatch);
        for (; i < end && s[i] >= '0' && s[i] <= '9'; ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        if (exp_negative)
            exponent = -exponent;
    }
    if (i != end)
        return Checked<double>::failure(error::TypeMismatch);
    bool overflow = false;
    double value = digits.finish(exponent, overflow);
    if (overflow)
        return Checked<double>::failure(error::Overflow);
    return Checked<double>{negative ? -value : value, error::None};
}

double vb_round(double value, int digits) {
    if (!std::isfinite(value) || value == 0)
        return value;
    if (digits < 0)
        digits = 0;
    Decimal x = detail::decimal_of(std::fabs(value), 15);
    if (x.exp + digits >= 15)
        return value; // the places asked for lie beyond the digits a double holds
    detail::round_half_even(x, digits);
    double r = detail::to_double(x);
    return value < 0 && r != 0 ? -r : r;
}

double fix(double value) {
    return std::trunc(value);
}
double int_(double value) {
    return std::floor(value);
}

} // namespace platform::text
