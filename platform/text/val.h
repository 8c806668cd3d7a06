#pragma once
// The old language's Val: the tolerant reading of a number from the front of a text.
#include "platform/text/errors.h"

#include <string_view>

namespace platform::text {

// Blanks, tabs and line feeds are skipped wherever they stand ("1 2 3" reads 123, " - 5" reads -5); then an
// optional sign, digits with at most one point, an optional exponent ("E" or "D", a sign, digits); reading
// stops at the first other character ("12abc" reads 12, "1,000" reads 1). "&H" and "&O" read hexadecimal and
// octal digits as the old literals did: up to &HFFFF a signed 16-bit value (&HFFFF is -1), beyond it a signed
// 32-bit one. A text without a number, the empty text included, reads 0. Never allocates. A number too large
// for a double (or hexadecimal beyond 32 bits) is error 6, Overflow.
Checked<double> val_checked(std::string_view text);

// val_checked with an overflow read as 0.
double val(std::string_view text);

} // namespace platform::text
