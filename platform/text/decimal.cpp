#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform::text::detail {

namespace {

void strip_trailing_zeros(Decimal& x) {
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
}

// Parses the output of to_chars in scientific form ("d.ddde+XX").
Decimal from_scientific(const char* p, const char* end) {
    Decimal x;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && x.n < static_cast<int>(sizeof x.d))
            x.d[x.n++] = *p;
    int e = 0;
    if (p < end) {
        ++p;
        bool negative = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; p < end; ++p)
            e = e * 10 + (*p - '0');
        if (negative)
            e = -e;
    }
    x.exp = e + 1;
    strip_trailing_zeros(x);
    if (x.n == 0)
        x.exp = 0;
    return x;
}

// Cuts x after `keep` digits and adds one unit in the last kept place when round_up.
void cut(Decimal& x, int keep, bool round_up) {
    if (keep < 0) {
        x.n = 0;
        x.exp = 0;
        return;
    }
    x.n = keep;
    if (round_up) {
        int i = keep - 1;
        while (i >= 0 && x.d[i] == '9') {
            x.d[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++x.d[i];
        } else {
            // All kept digits were nines (or none were kept): the number becomes 1 in the next higher place.
            x.d[0] = '1';
            x.n = 1;
            x.exp += 1;
        }
    }
    strip_trailing_zeros(x);
    if (x.n == 0)
        x.exp = 0;
}

} // namespace

Decimal decimal_of(double magnitude, int significant) {
    if (magnitude == 0)
        return Decimal{};
    // A decimal of at most 15 digits goes to a double and back to as many digits unchanged (not so below the
    // normal doubles, which hold fewer digits): such a decimal that reads back as this double is its rounding
    // to `significant` digits whenever it has no more of them.
    const bool few_digits_hold = significant <= 15 && magnitude >= std::numeric_limits<double>::min();
    // A table's values are whole numbers or tenths and hundredths of them, often a little off (0.1 * 3 is
    // 0.30000000000000004): a whole number of tenths (hundredths, ...) r lying within less than half a unit of
    // the fifteenth digit of r / 10 from the double is its rounding to fifteen digits, found without writing
    // the double's digits at all. The distance is taken exactly by one fused multiply-add, and against a
    // tenth of that where r / 10 is a power of ten, which a double just below it rounds up to.
    if (few_digits_hold && significant == 15 && magnitude < 1e15) {
        static constexpr double kTens[] = {1, 10, 100, 1000, 10000};
        static constexpr double kHalfUnits[] = {0.4e-14, 0.4e-13, 0.4e-12, 0.4e-11, 0.4e-10, 0.4e-9, 0.4e-8, 0.4e-7,
                                                0.4e-6,  0.4e-5,  0.4e-4,  0.4e-3,  0.4e-2,  0.4e-1,  0.4};
        for (int places = 0; places < 5; ++places) {
            const double scaled = magnitude * kTens[places];
            if (scaled >= 1e15)
                break;
            const auto digits = static_cast<std::uint64_t>(scaled + 0.5);
            if (digits == 0)
                continue;
            int length = 1;
            std::uint64_t power = 1;
            while (length < 15 && digits >= power * 10)
                ++length, power *= 10;
            double room = kHalfUnits[length - 1];
            if (digits == power)
                room /= 10;
            if (std::fabs(std::fma(magnitude, kTens[places], -static_cast<double>(digits))) >= room)
                continue;
            Decimal x = decimal_of_integer(digits);
            x.exp -= places;
            return x;
        }
    }
    char buf[64];
    // The shortest digits that read back as the same double: found faster than a rounding to a precision.
    if (few_digits_hold) {
        auto shortest = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
        int digits = 0;
        for (const char* p = buf; p < shortest.ptr && *p != 'e'; ++p)
            digits += *p != '.';
        if (digits <= significant)
            return from_scientific(buf, shortest.ptr);
    }
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1);
    return from_scientific(buf, r.ptr);
}

Decimal decimal_of_float(float magnitude) {
    if (magnitude == 0)
        return Decimal{};
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 6);
    return from_scientific(buf, r.ptr);
}

Decimal decimal_of_integer(std::uint64_t magnitude) {
    Decimal x;
    if (magnitude == 0)
        return x;
    char buf[24];
    int len = 0;
    for (std::uint64_t v = magnitude; v != 0; v /= 10)
        buf[len++] = static_cast<char>('0' + v % 10);
    for (int i = 0; i < len; ++i)
        x.d[i] = buf[len - 1 - i];
    x.n = len;
    x.exp = len;
    strip_trailing_zeros(x);
    return x;
}

void round_half_away(Decimal& x, int decimals) {
    if (x.n == 0)
        return;
    long long keep = static_cast<long long>(x.exp) + decimals;
    if (keep >= x.n)
        return;
    if (keep < 0) {
        cut(x, -1, false);
        return;
    }
    int k = static_cast<int>(keep);
    bool up = x.d[k] >= '5';
    cut(x, k, up);
}

void round_half_even(Decimal& x, int decimals) {
    if (x.n == 0)
        return;
    long long keep = static_cast<long long>(x.exp) + decimals;
    if (keep >= x.n)
        return;
    if (keep < 0) {
        cut(x, -1, false);
        return;
    }
    int k = static_cast<int>(keep);
    bool up;
    if (x.d[k] != '5')
        up = x.d[k] > '5';
    else if (k + 1 < x.n)
        up = true; // more digits follow the 5, and none of the trailing ones is zero
    else
        up = k > 0 && ((x.d[k - 1] - '0') % 2 == 1);
    cut(x, k, up);
}

double to_double(const Decimal& x) {
    if (x.n == 0)
        return 0.0;
    char buf[80];
    std::memcpy(buf, x.d, static_cast<std::size_t>(x.n));
    char* p = buf + x.n;
    *p++ = 'e';
    auto r = std::to_chars(p, buf + sizeof buf, x.exp - x.n);
    double value = 0;
    std::from_chars(buf, r.ptr, value);
    return value;
}

void DigitReader::digit(char c, bool after_point) {
    seen_ = true;
    if (n_ == 0 && c == '0') {
        if (after_point)
            --shift_;
        return;
    }
    if (n_ < kKept) {
        d_[n_++] = c;
        if (after_point)
            --shift_;
    } else {
        if (!after_point)
            ++shift_;
        if (c != '0')
            sticky_ = true;
    }
}

double DigitReader::finish(long long exponent, bool& overflow) const {
    overflow = false;
    if (n_ == 0)
        return 0.0;
    // Few digits and a small power of ten: both are exact doubles and one operation rounds correctly.
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    long long e0 = shift_ + exponent;
    if (!sticky_ && n_ <= 15 && e0 >= -22 && e0 <= 22) {
        std::uint64_t m = 0;
        for (int i = 0; i < n_; ++i)
            m = m * 10 + static_cast<std::uint64_t>(d_[i] - '0');
        double v = static_cast<double>(m);
        return e0 >= 0 ? v * kPowers[e0] : v / kPowers[-e0];
    }
    char buf[kKept + 32];
    std::memcpy(buf, d_, static_cast<std::size_t>(n_));
    int len = n_;
    long long e = shift_ + exponent;
    if (sticky_) {
        // A digit 1 below the kept ones stands for the cut non-zero digits, so halfway cases round correctly.
        buf[len++] = '1';
        --e;
    }
    // Past these bounds the result is surely zero or surely too large; keep the exponent text short.
    long long magnitude = e + len;
    if (magnitude > 400) {
        overflow = true;
        return 0.0;
    }
    if (magnitude < -400)
        return 0.0;
    char* p = buf + len;
    *p++ = 'e';
    auto r = std::to_chars(p, buf + sizeof buf, e);
    double value = 0;
    auto parsed = std::from_chars(buf, r.ptr, value);
    if (parsed.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            overflow = true;
            return 0.0;
        }
        return 0.0;
    }
    return value;
}

} // namespace platform::text::detail
