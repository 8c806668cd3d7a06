#include "platform/text/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace text = platform::text;

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// The patterns the programs use, and the behaviours around them.
const FormatCase kPatterns[] = {
    // one decimal, at least one integer digit
    {1013.2, "###0.0", "1013.2"},
    {0, "###0.0", "0.0"},
    {-5.3, "##0.0", "-5.3"},
    {1234.5, "##0.0", "1234.5"},
    {32767, "###0.0", "32767.0"},
    {12.3, "#0.0", "12.3"},
    {12345.6, "####0.0", "12345.6"},
    {7, "0.0", "7.0"},
    {0.05, "##0.00", "0.05"},
    {1, "0.00", "1.00"},
    {9.80665, "##0.0000", "9.8067"},
    // "#" places show nothing where there is no digit, not even a blank
    {5, "###0", "5"},
    {0, "###0", "0"},
    {0, "##0", "0"},
    {0, "#", ""},
    {0, "####", ""},
    {12, "####", "12"},
    {-12, "####", "-12"},
    {0, "#########", ""},
    {-3, "#########", "-3"},
    {0.5, "##.0", ".5"},
    {0, "##.0", ".0"},
    {0, "####.0", ".0"},
    {1.5, "0.##", "1.5"},
    {1, "#.##", "1."},
    {0.3, "#", ""},
    {0.5, "#", "1"},
    // "0" places pad; digits beyond the places go in front
    {7, "00", "07"},
    {123, "00", "123"},
    {5, "000", "005"},
    {930, "0000", "0930"},
    {12.34, "00.0", "12.3"},
    {1.5, "00.0", "01.5"},
    // literals between and around the digit places
    {1234, "00:00", "12:34"},
    {5, "00:00", "00:05"},
    {12345, "00:00", "123:45"},
    {5, "00時", "05時"},
    {0, "0#時", "00時"},
    {5, "0#時", "05時"},
    {23, "0#時", "23時"},
    {0, "##分", "分"},
    {10, "##分", "10分"},
    {5, "00日", "05日"},
    {930, "翌0000", "翌0930"},
    {5, "前0000", "前0005"},
    {5, "昨0000", "昨0005"},
    {1231, "00/00", "12/31"},
    {12.34, "##0.0 ", "12.3 "},
    {3, "##0 ", "3 "},
    {5, "\"No.\"0", "No.5"},
    {5, "\\#0", "#5"},
    {5, "0\"#;\"", "5#;"},
    {5, "0\\;", "5;"},
    // grouping, thousands, percent
    {1234567, "#,##0", "1,234,567"},
    {0, "#,##0", "0"},
    {999, "#,##0", "999"},
    {-1234, "#,##0", "-1,234"},
    {1000, "#,#", "1,000"},
    {0, "#,#", ""},
    {12, "#,#", "12"},
    {5, "0,000", "0,005"},
    {1234567, "0,", "1235"},
    {0.123, "#0.0%", "12.3%"},
    {1.5, "#0.0%", "150.0%"},
    {0, "#0.0%", "0.0%"},
    // sections
    {5, "0;(0)", "5"},
    {-5, "0;(0)", "(5)"},
    {0, "0;(0);\"zero\"", "zero"},
    {-5, "0;;\"zero\"", "-5"},
    // rounding: halves away from zero on the decimal digits
    {2.25, "0.0", "2.3"},
    {-2.25, "0.0", "-2.3"},
    {0.125, "0.00", "0.13"},
    {1.005, "0.00", "1.01"},
    {2.675, "0.00", "2.68"},
    {0.05, "0.0", "0.1"},
    {0.95, "0.0", "1.0"},
    {9.96, "#0.0", "10.0"},
    {99.95, "##0.0", "100.0"},
    {12.5, "##0", "13"},
    {-12.5, "##0", "-13"},
    {1234.5, "0", "1235"},
    {101.30000000000001, "##0.0", "101.3"},
    {0.1 + 0.2, "0.00000000000000000", "0.30000000000000000"},
    // a negative number that rounds to zero keeps its sign
    {-0.04, "0.0", "-0.0"},
    {-0.4, "0", "-0"},
    // large numbers print all their digits
    {1e20, "0", "100000000000000000000"},
    {123456789012.5, "0", "123456789013"},
    // no pattern: the plain decimal text
    {5, "", "5"},
    {0.5, "", "0.5"},
    {-2.5, "", "-2.5"},
};

TEST(FormatNumber, Patterns) {
    for (const auto& c : kPatterns) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << "\"");
        EXPECT_EQ(text::format_number(c.value, c.pattern), c.expected);
    }
}

// A pattern is taken apart once and kept: formatting by it again, by a held pattern, and after more patterns
// than are kept have pushed it out must all write the same texts.
TEST(FormatNumber, APatternUsedTwiceWritesTheSame) {
    for (const auto& c : kPatterns) {
        SCOPED_TRACE(testing::Message() << c.value << " with \"" << c.pattern << "\"");
        const text::NumberPattern held(c.pattern);
        EXPECT_EQ(held.pattern(), c.pattern);
        EXPECT_EQ(held.format(c.value), c.expected);
        EXPECT_EQ(text::format_number(c.value, c.pattern), c.expected);
        EXPECT_EQ(text::format_number(c.value, c.pattern), c.expected);
        EXPECT_EQ(held.format(c.value), c.expected);
    }
    // The same texts of patterns in other buffers are the same patterns.
    std::string pattern = "##0.0";
    EXPECT_EQ(text::format_number(2.25, pattern), "2.3");
    pattern = "00:00";
    EXPECT_EQ(text::format_number(1234, pattern), "12:34");
    const text::NumberPattern two("00");
    EXPECT_EQ(two.format(5), "05");
    EXPECT_EQ(two.format(-7L), "-07");
    EXPECT_EQ(two.format(1.5f), "02");
    const text::NumberPattern copy = two;
    EXPECT_EQ(copy.format(123), "123");
}

// Whole numbers by patterns of digit places alone are written by a shortcut; the same values as doubles go
// through the general writer, and the two must agree, sections included.
TEST(FormatNumber, WholeNumbersByDigitPlacesAgreeWithTheGeneralWriter) {
    for (const char* pattern : {"0", "00", "000", "#", "##0", "0#", "#0#", "00;00", "0;(0);-"})
        for (long long v : {0LL, 5LL, -5LL, 42LL, -42LL, 123LL, 99999LL, -1000000LL}) {
            SCOPED_TRACE(testing::Message() << v << " with \"" << pattern << "\"");
            EXPECT_EQ(text::format_number(v, pattern), text::format_number(static_cast<double>(v), pattern));
        }
}

// Patterns of digit places, a point and "0" decimals are written by a shortcut; the same pattern with a
// literal after it goes through the general writer, and the two must agree.
TEST(FormatNumber, FixedDecimalsAgreeWithTheGeneralWriter) {
    for (const char* pattern : {"0.0", "###0.0", "##0.00", "#.0", ".00", "00.000", "#0.0;(#0.0)"})
        for (double v : {0.0, 0.04, -0.04, 0.05, 0.25, -0.25, 1.0, 12.345, -12.345, 999.95, 1013.2, 0.5, 1e6, 123456.789,
                         -0.0, 2.675, 1e-7}) {
            SCOPED_TRACE(testing::Message() << v << " with \"" << pattern << "\"");
            std::string general = pattern;
            general.insert(general.find(';') == std::string::npos ? general.size() : general.find(';'), "\"!\"");
            if (general.find(';') != std::string::npos)
                general += "\"!\"";
            std::string expected = text::format_number(v, general);
            ASSERT_FALSE(expected.empty());
            ASSERT_EQ(expected.back(), '!');
            expected.pop_back();
            EXPECT_EQ(text::format_number(v, pattern), expected);
        }
}

// The appending form writes the same text after what the string holds, by the shortcut and by the general
// writer ("#,##0", "0.0") alike, and takes nothing away.
TEST(FormatNumber, AppendedWholeNumbersAreTheFormattedTexts) {
    for (const char* pattern : {"00", "##0", "0;(0);-", "#,##0", "0.0", "00:00"})
        for (long long v : {0LL, 7LL, -7LL, 1234LL, -1000000LL}) {
            SCOPED_TRACE(testing::Message() << v << " with \"" << pattern << "\"");
            const text::NumberPattern held(pattern);
            std::string out = "東京 ";
            held.append_integer(out, v);
            EXPECT_EQ(out, "東京 " + held.format(v));
        }
}

TEST(FormatNumber, SinglePrecisionValuesRoundOnTheirSevenDigits) {
    // 1.05f is 1.04999995...; taken at single precision it is 1.05 and rounds up, as it did for a Single.
    EXPECT_EQ(text::format_number(1.05f, "0.0"), "1.1");
    EXPECT_EQ(text::format_number(static_cast<double>(1.05f), "0.0"), "1.0");
    EXPECT_EQ(text::format_number(1013.2f, "####.0"), "1013.2");
    EXPECT_EQ(text::format_number(0.0f, "####.0"), ".0");
}

TEST(FormatNumber, Integers) {
    EXPECT_EQ(text::format_number(5, "00"), "05");
    EXPECT_EQ(text::format_number(-7L, "000"), "-007");
    EXPECT_EQ(text::format_number(std::numeric_limits<std::int64_t>::max(), "#,##0"),
              "9,223,372,036,854,775,807");
    EXPECT_EQ(text::format_number(std::numeric_limits<std::int64_t>::min(), "0"), "-9223372036854775808");
    EXPECT_EQ(text::format_number(static_cast<short>(0), "#"), "");
    EXPECT_EQ(text::format_number(12, "0.0"), "12.0");
    EXPECT_EQ(text::format_number(0, ""), "0");
}

TEST(FormatNumber, ValuesThatAreNotNumbers) {
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(text::format_number(inf, "0.0"), "1.#INF");
    EXPECT_EQ(text::format_number(-inf, "0.0"), "-1.#INF");
    EXPECT_EQ(text::format_number(std::nan(""), "0.0"), "1.#QNAN");
}

TEST(FormatNumber, OddPatternsGiveSomethingSensible) {
    EXPECT_EQ(text::format_number(5, "abc"), "5abc");
    EXPECT_EQ(text::format_number(5, "\""), "5");
    EXPECT_EQ(text::format_number(5, "\\"), "5");
    EXPECT_EQ(text::format_number(1.5, ".00"), "1.50");
    EXPECT_EQ(text::format_number(0.5, "%"), "50%");
    EXPECT_EQ(text::format_number(1e300, "0.0%").size(), 306u);
}

struct TextCase {
    double value;
    const char* str;
    const char* cstr;
};

const TextCase kTexts[] = {
    {7, " 7", "7"},
    {-3.5, "-3.5", "-3.5"},
    {0.5, " .5", "0.5"},
    {-0.5, "-.5", "-0.5"},
    {0, " 0", "0"},
    {-0.0, " 0", "0"},
    {100, " 100", "100"},
    {1013.2, " 1013.2", "1013.2"},
    {0.1 + 0.2, " .3", "0.3"},
    {1.0 / 3, " .333333333333333", "0.333333333333333"},
    {2.0 / 3, " .666666666666667", "0.666666666666667"},
    {999999999999999, " 999999999999999", "999999999999999"},
    {1e15, " 1E+15", "1E+15"},
    {123456789012345678.0, " 1.23456789012346E+17", "1.23456789012346E+17"},
    {0.0001, " .0001", "0.0001"},
    {0.00001, " 1E-05", "1E-05"},
    {-1.5e-7, "-1.5E-07", "-1.5E-07"},
    {1e300, " 1E+300", "1E+300"},
};

TEST(NumberText, StrAndCStr) {
    for (const auto& c : kTexts) {
        SCOPED_TRACE(c.cstr);
        EXPECT_EQ(text::str(c.value), c.str);
        EXPECT_EQ(text::cstr(c.value), c.cstr);
    }
}

TEST(NumberText, SinglePrecisionAndIntegers) {
    EXPECT_EQ(text::str(24.9f), " 24.9");
    EXPECT_EQ(text::str(static_cast<double>(24.9f)), " 24.8999996185303");
    EXPECT_EQ(text::cstr(0.1f), "0.1");
    EXPECT_EQ(text::str(-0.25f), "-.25");
    EXPECT_EQ(text::str(12), " 12");
    EXPECT_EQ(text::str(-3), "-3");
    EXPECT_EQ(text::str(0), " 0");
    EXPECT_EQ(text::cstr(1234567890123456789LL), "1234567890123456789");
}

struct WholeCase {
    double value;
    int expected; // or the error
    int error;
};

TEST(Conversions, CIntRoundsHalvesToEvenAndReportsOverflow) {
    const WholeCase cases[] = {
        {2.5, 2, 0},
        {3.5, 4, 0},
        {-2.5, -2, 0},
        {-3.5, -4, 0},
        {0.5, 0, 0},
        {1.5, 2, 0},
        {2.4999, 2, 0},
        {2.5001, 3, 0},
        {-0.5, 0, 0},
        {32767.4, 32767, 0},
        {32767.5, 0, 6},
        {-32768.5, -32768, 0},
        {-32768.6, 0, 6},
        {40000, 0, 6},
        {1e300, 0, 6},
        {std::nan(""), 0, 6},
        {std::numeric_limits<double>::infinity(), 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto r = text::cint(c.value);
        EXPECT_EQ(r.error, c.error);
        if (c.error == 0) {
            EXPECT_EQ(r.value, c.expected);
        }
    }
}

TEST(Conversions, CLngRangeIs32Bits) {
    EXPECT_EQ(text::clng(2147483647.4).value, 2147483647);
    EXPECT_EQ(text::clng(2147483647.5).error, text::error::Overflow);
    EXPECT_EQ(text::clng(-2147483648.5).value, -2147483647 - 1);
    EXPECT_EQ(text::clng(-2147483649.0).error, text::error::Overflow);
    EXPECT_EQ(text::clng(40000.5).value, 40000);
}

TEST(Conversions, TextsMustBeNumbers) {
    EXPECT_EQ(text::cint("12").value, 12);
    EXPECT_EQ(text::cint(" 12.5 ").value, 12);
    EXPECT_EQ(text::cint("-13.5").value, -14);
    EXPECT_EQ(text::cint("1,234").value, 1234);
    EXPECT_EQ(text::cint("1e3").value, 1000);
    EXPECT_EQ(text::cint("&HFFFF").value, -1);
    EXPECT_EQ(text::cint("40000").error, text::error::Overflow);
    EXPECT_EQ(text::cint("").error, text::error::TypeMismatch);
    EXPECT_EQ(text::cint("abc").error, text::error::TypeMismatch);
    EXPECT_EQ(text::cint("12abc").error, text::error::TypeMismatch);
    EXPECT_EQ(text::cint("1e").error, text::error::TypeMismatch);
    EXPECT_EQ(text::clng("2147483648").error, text::error::Overflow);
    EXPECT_DOUBLE_EQ(text::cdbl(".5").value, 0.5);
    EXPECT_EQ(text::cdbl("1e999").error, text::error::Overflow);
    EXPECT_EQ(text::cdbl(".").error, text::error::TypeMismatch);
}

TEST(Conversions, RoundFixInt) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 2},
        {3.5, 0, 4},
        {-2.5, 0, -2},
        {0.125, 2, 0.12},
        {0.135, 2, 0.14},
        {2.675, 2, 2.68},
        {1.005, 2, 1.0},
        {1.0051, 2, 1.01},
        {1234.5678, 2, 1234.57},
        {0.30000000000000004, 2, 0.3},
        {-0.4, 0, 0},
        {7, -1, 7},
        {99.95, 1, 100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
        EXPECT_EQ(text::vb_round(c.value, c.digits), c.expected);
    }
    // Digits beyond those the number has leave it exactly as it was.
    EXPECT_EQ(text::vb_round(0.1 + 0.2, 20), 0.1 + 0.2);
    EXPECT_EQ(text::fix(-2.7), -2);
    EXPECT_EQ(text::int_(-2.7), -3);
    EXPECT_EQ(text::fix(2.7), 2);
    EXPECT_EQ(text::int_(2.7), 2);
}

} // namespace
