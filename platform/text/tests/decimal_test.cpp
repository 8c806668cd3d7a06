#include "platform/text/decimal.h"
#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

namespace detail = platform::text::detail;

// The digits and exponent of a magnitude rounded to 15 digits by the C library, as the Decimal holds them.
std::string rounded_by_printf(double magnitude) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    const int exp = std::atoi(p + 1) + 1;
    return digits.empty() ? "0" : digits + " e" + std::to_string(exp);
}

std::string held(const detail::Decimal& x) {
    return x.n == 0 ? "0" : std::string(x.d, static_cast<std::size_t>(x.n)) + " e" + std::to_string(x.exp);
}

// A double's 15 digits are found from its shortest digits where it has no more than 15 and by a rounding to
// the precision otherwise: both roads must give what a rounding to 15 digits gives.
TEST(Decimal, FifteenDigitsOfADoubleAreItsRounding) {
    std::vector<double> values = {0.1, 0.3, 1.0 / 3, 2.0 / 3, 12.3, 1013.2, 99999.95, 0.05, 1e15, 1e16,
                                  123456789012345.0, 1234567890123456.0, 0.1 + 0.2, 5e-324, 1.7976931348623157e308,
                                  2.5, 0.125, 9.999999999999995, 9.9999999999999953};
    // Tenths and hundredths of a table's whole numbers, as the programs make them.
    for (int v = -2000; v <= 20000; v += 7)
        values.push_back(std::abs(v * 0.1)), values.push_back(std::abs(v * 0.01)),
            values.push_back(std::abs(v * 0.1 + 800)), values.push_back(std::abs(v * 0.1 * 5));
    std::mt19937_64 bits(20261227);
    for (int i = 0; i < 20000; ++i) {
        double d = std::bit_cast<double>(bits());
        if (std::isfinite(d) && d != 0)
            values.push_back(std::abs(d));
    }
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << v);
        if (v == 0)
            continue;
        EXPECT_EQ(held(detail::decimal_of(v, 15)), rounded_by_printf(v));
    }
}

// CStr writes a double's fifteen digits as %.15g does, with an upper-case exponent: from those digits where
// they need no exponent, by the C library's rounding otherwise.
TEST(Decimal, CStrIsTheGeneralFormOfFifteenDigits) {
    std::vector<double> values = {0.1, 0.5, 1.0 / 3, 12.3, -12.3, 1013.2, 0.0001, 0.00012345, 0.00001, 99999.95,
                                  123456789012345.0, 999999999999999.0, 1e15, 1e16, 1e-5, 9.99999999999999e14,
                                  9.999999999999999e14, 0.000099999999999999, 5e-324, -1e300, 100, 1e14};
    for (int v = -3000; v <= 30000; v += 11)
        values.push_back(v * 0.1), values.push_back(v * 0.01), values.push_back(v * 1.0);
    std::mt19937_64 bits(1227);
    for (int i = 0; i < 20000; ++i) {
        double d = std::bit_cast<double>(bits());
        if (std::isfinite(d) && d != 0)
            values.push_back(d);
        // Doubles of every size around the ends of the plain form.
        values.push_back(std::ldexp(static_cast<double>(bits() >> 11), -static_cast<int>(bits() % 120)));
    }
    for (double v : values) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << v);
        if (v == 0)
            continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v);
        std::string expected = buf;
        if (auto e = expected.find('e'); e != std::string::npos)
            expected[e] = 'E';
        EXPECT_EQ(platform::text::cstr(v), expected);
    }
}

} // namespace
