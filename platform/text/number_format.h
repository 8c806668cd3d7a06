#pragma once
// Number texts and conversions as the old language made them: Format(value, pattern), Str, CStr, CInt, CLng,
// Round, Fix and Int. The programs' grids, prints and exports must show the same characters as before.
//
// Digits. A double is taken at 15 significant digits and a single-precision number at 7, as the old language
// converted them to text (so 0.1 + 0.2 is 0.3, and 1.005 is 1.005, not 1.00499999999999989...). Integers are
// exact.
#include "platform/text/errors.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform::text {

// Format(value, pattern) for numbers.
//  "0"  a digit place that always shows a digit; zeros pad on both sides of the point. A "0" makes every
//  digit
//       place to its right (in the integer part) show a digit too: "0#" gives "05" for 5 and "00" for 0.
//  "#"  a digit place that shows a digit only when the number has one there: Format(0, "#") = "",
//       Format(0.5, "##.0") = ".5". Places never become blanks: Format(5, "###0") = "5".
//  "."  the decimal point (the first one); it is always written: Format(1, "#.##") = "1.".
//  ","  between integer digit places: group by thousands ("#,##0"); after the last integer place: divide by
//  1000.
//  "%"  multiplies by 100 and is written where it stands.
//  "\c" and "text" in double quotes are literal; any other character (":", "/", "時", "翌", " ", ...) is
//  written
//       where it stands: Format(1234, "00:00") = "12:34", Format(5, "翌0000") = "翌0005".
//  ";"  separates sections for positive; negative; zero values. A negative number in the negative section is
//       written without its sign; with one section a negative number gets a leading "-".
// Integer digits that outnumber the places go before the first place: Format(12345, "00:00") = "123:45".
// Rounding is to the decimals shown, halves away from zero, on the decimal digits above: Format(2.25, "0.0")
// = "2.3", Format(0.125, "0.00") = "0.13", Format(1.005, "0.00") = "1.01".
// A negative number keeps its sign when it rounds to zero, as the old language did: Format(-0.04, "0.0") =
// "-0.0". An empty pattern gives cstr(value). Date and time letters and the exponent forms are not supported:
// letters are written as they stand. Infinite and not-a-number values give the old run time's texts
// ("1.#INF", "-1.#INF", "1.#QNAN").
std::string format_number(double value, std::string_view pattern);
std::string format_number(float value, std::string_view pattern);
std::string format_integer(std::int64_t value, std::string_view pattern);
template <std::integral T> std::string format_number(T value, std::string_view pattern) {
    return format_integer(static_cast<std::int64_t>(value), pattern);
}

// A pattern of format_number taken apart once, for the tables that format many cells by one pattern; it
// writes exactly what format_number writes. (format_number itself keeps the few patterns used last on its
// thread.)
class NumberPattern {
  public:
    explicit NumberPattern(std::string_view pattern);
    const std::string& pattern() const;
    std::string format(double value) const;
    std::string format(float value) const;
    std::string format_integer(std::int64_t value) const;
    // The same text put at the end of `out`, in the room it has: a table that writes many cells over the
    // cells of its previous fill makes no text of its own for each.
    void append_integer(std::string& out, std::int64_t value) const;
    template <std::integral T> std::string format(T value) const {
        return format_integer(static_cast<std::int64_t>(value));
    }

    struct Compiled;

  private:
    std::shared_ptr<const Compiled> c_;
};

// CStr(value): the shortest decimal text, no blank in front: 0.5 -> "0.5", -3 -> "-3", 1e15 -> "1E+15",
// 0.00001 -> "1E-05". Up to 15 significant digits (7 for single precision) print without exponent.
std::string cstr(double value);
std::string cstr(float value);
std::string cstr_integer(std::int64_t value);
template <std::integral T> std::string cstr(T value) {
    return cstr_integer(static_cast<std::int64_t>(value));
}

// Str(value), the sign-position text: one blank in front of a number that is zero or positive, "-" in front
// of a negative one, and no zero before the point: 7 -> " 7", -3.5 -> "-3.5", 0.5 -> " .5", -0.5 -> "-.5".
std::string str(double value);
std::string str(float value);
std::string str_integer(std::int64_t value);
template <std::integral T> std::string str(T value) {
    return str_integer(static_cast<std::int64_t>(value));
}

// CInt and CLng: round halves to the even whole number (CInt(2.5) = 2, CInt(3.5) = 4, CInt(-2.5) = -2); a
// result outside the type's range (-32768..32767 for CInt) or a value that is not a number is error 6,
// Overflow.
Checked<std::int16_t> cint(double value);
Checked<std::int32_t> clng(double value);
// The same for a text: the text must be a number (see cdbl), else error 13, Type mismatch.
Checked<std::int16_t> cint(std::string_view text);
Checked<std::int32_t> clng(std::string_view text);
// CDbl of a text: blanks around it allowed, a sign, digits (with "," group separators), a point, an exponent
// ("E" or "D"), or "&H" / "&O" digits. Anything else is error 13, Type mismatch; a number too large is
// error 6.
Checked<double> cdbl(std::string_view text);

// Round(value, digits): halves to even on the decimal digits above (Round(2.5) = 2, Round(0.125, 2) = 0.12).
// Negative digits count as 0.
double vb_round(double value, int digits = 0);
// Fix: toward zero (Fix(-2.7) = -2). Int: down (Int(-2.7) = -3).
double fix(double value);
double int_(double value);

} // namespace platform::text
