#pragma once
// The old language's Val: the tolerant reading of a number from the front of a text.
#include "platform/text/errors.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace platform::text {

// Blanks, tabs and line feeds are skipped wherever they stand ("1 2 3" reads 123, " - 5" reads -5); then an
// optional sign, digits with at most one point, an optional exponent ("E" or "D", a sign, digits); reading
// stops at the first other character ("12abc" reads 12, "1,000" reads 1). "&H" and "&O" read hexadecimal and
// octal digits as the old literals did: up to &HFFFF a signed 16-bit value (&HFFFF is -1), beyond it a signed
// 32-bit one. A text without a number, the empty text included, reads 0. Never allocates. A number too large
// for a double (or hexadecimal beyond 32 bits) is error 6, Overflow.
Checked<double> val_checked(std::string_view text);

// The common field of a data line, as Val reads it, when it holds nothing but blanks (anywhere), a sign and
// at most fifteen digits: read exactly, with no double on the way. Nothing for any other text.
std::optional<std::int64_t> plain_whole(std::string_view text);

// val_checked with an overflow read as 0.
double val(std::string_view text);

// A number as a whole number of type T, cut toward zero as a cast cuts it; nothing when it is not a number
// or lies beyond T's range, where the cast would be undefined ("9E99" read into a long). Every conversion of
// a number read from a file or a control to an integer type goes through here.
template <std::integral T> std::optional<T> to_integer(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // 2^digits is the first value beyond T's top, and exact in a double for every integer type.
    const double beyond = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::numeric_limits<T>::is_signed ? -beyond : 0.0;
    if (!(whole >= lowest && whole < beyond))
        return std::nullopt;
    return static_cast<T>(whole);
}
template <std::integral T> T to_integer_or(double value, T fallback) {
    return to_integer<T>(value).value_or(fallback);
}

// Val of a text as a whole number of type T, cut toward zero ("12.7abc" reads 12); `fallback` where Val's
// number lies beyond T's range.
template <std::integral T> T val_integer(std::string_view text, T fallback = 0) {
    return to_integer_or<T>(val(text), fallback);
}

} // namespace platform::text
