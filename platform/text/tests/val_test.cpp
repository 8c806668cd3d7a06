#include "platform/text/val.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace text = platform::text;

namespace {

struct ValCase {
    const char* text;
    double expected;
};

const ValCase kCases[] = {
    {"", 0},
    {"   ", 0},
    {"12", 12},
    {"  12  ", 12},
    {"0012", 12},
    {"1 2 3", 123},
    {"\t12\n3", 123}, // tabs and line feeds are skipped like blanks
    {"12\r3", 12},    // a carriage return is not
    {" - 5", -5},
    {"+7", 7},
    {"-", 0},
    {"--5", 0},
    {"12abc", 12},
    {"02)", 2},
    {"1,000", 1},
    {"1.5.3", 1.5},
    {".5", 0.5},
    {"-.5", -0.5},
    {"  -999", -999},
    {"///", 0},
    {"1e3", 1000},
    {"1E-2", 0.01},
    {"1d2", 100},
    {"2D+1", 20},
    {"1 e 2", 100},
    {"1e", 1},
    {"1e+", 1},
    {"1ex", 1},
    {"&HFF", 255},
    {"&hff", 255},
    {"&H7FFF", 32767},
    {"&HFFFF", -1},
    {"&H8000", -32768},
    {"&H10000", 65536},
    {"&HFFFFFFFF", -1},
    {"&H80000000", -2147483648.0},
    {"&O17", 15},
    {"&o777", 511},
    {"&O8", 0},
    {"&H", 0},
    {"&X1", 0},
    {"１２", 0}, // full-width digits are no digits
    {"0.1", 0.1},
    {"123456789012345678901234567890", 1.2345678901234568e29},
    {"1e-400", 0},
};

TEST(Val, ReadsTheNumberAtTheFront) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        auto r = text::val_checked(c.text);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.value, c.expected);
        EXPECT_EQ(text::val(c.text), c.expected);
    }
}

TEST(Val, RoundsLongDigitStringsCorrectly) {
    // 2^53 + 1 is halfway between two doubles: ties go to even, but any later non-zero digit decides upward.
    EXPECT_EQ(text::val("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(text::val("9007199254740993.00000000000000000000000000000000000000000001"), 9007199254740994.0);
    EXPECT_EQ(text::val("0." + std::string(300, '0') + "1"), 1e-301);
    EXPECT_EQ(text::val(std::string(400, '0') + "7"), 7);
}

// The fields of data lines are mostly blanks, a sign and digits: read without the decimal reader up to
// fifteen digits, by it beyond; the two must agree at their border and wherever anything else follows.
TEST(Val, WholeNumberFieldsAtTheEdgesOfTheirShortcut) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"   -12", -12},
        {"  -  12  ", -12},
        {"+7", 7},
        {"1 2 3", 123},
        {"999999999999999", 999999999999999.0},
        {"-999999999999999", -999999999999999.0},
        {"9999999999999999", 1e16}, // sixteen digits: rounded to the nearest double
        {"0000000000000000042", 42},
        {"12-", 12},
        {"5E3", 5000},
        {"7.", 7},
        {"-", 0},
        {"   ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::val(c.text), c.expected);
    }
    // Minus zero reads as zero, not as a negative zero that would print with its sign.
    EXPECT_FALSE(std::signbit(text::val("-0")));
    EXPECT_FALSE(std::signbit(text::val(" - 000")));
}

TEST(Val, OverflowIsReported) {
    EXPECT_EQ(text::val_checked("1e400").error, text::error::Overflow);
    EXPECT_EQ(text::val("1e400"), 0);
    EXPECT_EQ(text::val_checked(std::string(400, '9')).error, text::error::Overflow);
    EXPECT_EQ(text::val_checked("&H123456789").error, text::error::Overflow);
    EXPECT_EQ(text::val_checked("1e99999999999999999999").error, text::error::Overflow);
    EXPECT_TRUE(text::val_checked("1e-99999999999999999999").ok());
}

} // namespace

// Read numbers become integers only inside the type's range; at its edges exactly, never by wrapping.
TEST(ToInteger, CutsTowardZeroAndRefusesWhatTheTypeCannotHold) {
    using platform::text::to_integer;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(to_integer<int>(12.9), 12);
    EXPECT_EQ(to_integer<int>(-12.9), -12);
    EXPECT_EQ(to_integer<int>(-0.5), 0);
    EXPECT_EQ(to_integer<int>(2147483647.9), 2147483647);
    EXPECT_EQ(to_integer<int>(2147483648.0), std::nullopt);
    EXPECT_EQ(to_integer<int>(-2147483648.9), -2147483647 - 1);
    EXPECT_EQ(to_integer<int>(-2147483649.0), std::nullopt);
    EXPECT_EQ(to_integer<std::int16_t>(32767.0), 32767);
    EXPECT_EQ(to_integer<std::int16_t>(32768.0), std::nullopt);
    EXPECT_EQ(to_integer<unsigned>(-0.9), 0u);
    EXPECT_EQ(to_integer<unsigned>(-1.0), std::nullopt);
    EXPECT_EQ(to_integer<std::uint32_t>(4294967295.0), 4294967295u);
    EXPECT_EQ(to_integer<std::int64_t>(9223372036854775807.0), std::nullopt); // that double is 2^63
    EXPECT_EQ(to_integer<std::int64_t>(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(to_integer<long>(9e99), std::nullopt);
    EXPECT_EQ(to_integer<long>(-inf), std::nullopt);
    EXPECT_EQ(to_integer<long>(std::nan("")), std::nullopt);

    EXPECT_EQ(platform::text::val_integer<long>("9E99"), 0);
    EXPECT_EQ(platform::text::val_integer<long>("9E99", -1), -1);
    EXPECT_EQ(platform::text::val_integer<int>(" 47662abc"), 47662);
    EXPECT_EQ(platform::text::val_integer<int>("-3.7"), -3);
}
