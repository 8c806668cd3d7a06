/*
 * Pins the string functions to counting characters of UTF-8 text, not bytes, with positions that
 * start at 1 and a 0 from the searches for not found. The remaining tests cover blanks, case,
 * conversion between half and full width, fixed-width fields, replacing and splitting, mostly at
 * empty or overlong arguments.
 */
#include "platform/text/strings.h"

#include <gtest/gtest.h>

namespace text = platform::text;

namespace {

TEST(Strings, PartsCountCharacters) {
    struct Case {
        const char* s;
        std::size_t start;
        std::size_t length;
        const char* expected;
    };
    // A start of 0 acts like 1, a start past the end gives an empty text, and a length that
    // reaches too far is cut.
    const Case mids[] = {
        {"気温の平年値", 2, 3, "温の平"},
        {"abc", 2, text::kToEnd, "bc"},
        {"abc", 5, 2, ""},
        {"abc", 3, 10, "c"},
        {"abc", 0, 1, "a"},
        {"", 1, 1, ""},
        {"ｱｲｳｴｵ", 4, 1, "ｴ"},
        {"a気b", 2, 0, ""},
    };
    for (const auto& c : mids) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(text::mid(c.s, c.start, c.length), c.expected);
    }
    EXPECT_EQ(text::left("気温abc", 3), "気温a");
    EXPECT_EQ(text::left("気温", 5), "気温");
    EXPECT_EQ(text::left("気温", 0), "");
    EXPECT_EQ(text::right("気温abc", 4), "温abc");
    EXPECT_EQ(text::right("気温", 9), "気温");
    // Four characters in twelve bytes.
    EXPECT_EQ(text::len("ｱｲｳ気"), 4u);
    EXPECT_EQ(text::len(""), 0u);
}

TEST(Strings, TrimRemovesAsciiBlanksOnly) {
    EXPECT_EQ(text::trim("  a b  "), "a b");
    EXPECT_EQ(text::ltrim("  a "), "a ");
    EXPECT_EQ(text::rtrim("  a "), "  a");
    EXPECT_EQ(text::trim("\ta "), "\ta");
    // The full-width blank is not trimmed, nor is the tab above.
    EXPECT_EQ(text::trim("　a　"), "　a　");
    EXPECT_EQ(text::trim("    "), "");
}

TEST(Strings, InStrGivesCharacterPositions) {
    EXPECT_EQ(text::instr("abcabc", "c"), 3u);
    // The search begins at character 4, but the result still counts from the front of the whole
    // string.
    EXPECT_EQ(text::instr(4, "abcabc", "c"), 6u);
    EXPECT_EQ(text::instr("気温の気温", "温"), 2u);
    EXPECT_EQ(text::instr(3, "気温の気温", "温"), 5u);
    EXPECT_EQ(text::instr(6, "気温の気温", "温"), 0u);
    EXPECT_EQ(text::instr("abc", "x"), 0u);
    // An empty search text is found at the start position, except in an empty string.
    EXPECT_EQ(text::instr("abc", ""), 1u);
    EXPECT_EQ(text::instr(2, "abc", ""), 2u);
    EXPECT_EQ(text::instr("", ""), 0u);
    EXPECT_EQ(text::instr_rev("気温の気温", "温"), 5u);
    EXPECT_EQ(text::instr_rev("abc", "x"), 0u);
}

TEST(Strings, RepeatsAndCase) {
    EXPECT_EQ(text::space(3), "   ");
    EXPECT_EQ(text::string_of(3, U'＊'), "＊＊＊");
    // Only the first character of the text is repeated.
    EXPECT_EQ(text::string_of(2, "ab"), "aa");
    EXPECT_EQ(text::string_of(2, ""), "");
    EXPECT_EQ(text::ucase("abcａｂαβжё気z"), "ABCＡＢΑΒЖЁ気Z");
    EXPECT_EQ(text::lcase("ABCＡＢΑΒЖЁ気Z"), "abcａｂαβжё気z");
    // The literal is split because b is a hex digit and would otherwise be taken into the \xFF
    // escape.
    EXPECT_EQ(text::ucase("a\xFF"
                          "b"),
              "A\xFF"
              "B"); // malformed bytes stay as they were
}

TEST(Strings, WidthConversion) {
    EXPECT_EQ(text::to_wide("AB 12~"), "ＡＢ　１２～");
    // A kana and its sound mark merge into one character where a combined form exists. ｱ has none,
    // so its marks turn into separate full-width ones.
    EXPECT_EQ(text::to_wide("ｶﾞｷﾞﾂﾞﾃﾞﾄﾞﾊﾟﾎﾟｳﾞｱﾞﾞ"), "ガギヅデドパポヴア゛゛");
    EXPECT_EQ(text::to_wide("ﾌｨｰﾙﾄﾞ 番号"), "フィールド　番号");
    EXPECT_EQ(text::to_narrow("ガギヅデドパポヴ"), "ｶﾞｷﾞﾂﾞﾃﾞﾄﾞﾊﾟﾎﾟｳﾞ");
    EXPECT_EQ(text::to_narrow("ＡＢ　１２ひらがな漢字ッ"), "AB 12ひらがな漢字ｯ");
    // Every half-width katakana comes back from its full-width form, alone and with each sound mark it takes.
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) {
        std::string narrow = text::string_of(1, c);
        EXPECT_EQ(text::to_narrow(text::to_wide(narrow)), narrow);
        // Both marks follow every character, including those they cannot combine with, so a mark
        // left on its own must survive the round trip too.
        for (const char* mark : {"ﾞ", "ﾟ"}) {
            std::string with_mark = narrow + mark;
            EXPECT_EQ(text::to_narrow(text::to_wide(with_mark)), with_mark);
        }
    }
}

TEST(Strings, FixedWidthFields) {
    EXPECT_EQ(text::rset("12.3", 6), "  12.3");
    // A text that is too long loses its right end even when aligned right.
    EXPECT_EQ(text::rset("1234567", 6), "123456");
    EXPECT_EQ(text::rset("気温", 3), " 気温");
    EXPECT_EQ(text::lset("ab", 4), "ab  ");
    EXPECT_EQ(text::lset("abcdef", 4), "abcd");
}

TEST(Strings, ReplaceAndSplit) {
    EXPECT_EQ(text::replace_all("a\\b\\c", "\\", "/"), "a/b/c");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(text::replace_all("aaa", "aa", "b"), "ba");
    EXPECT_EQ(text::replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(text::split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(text::split("a,", ","), (std::vector<std::string>{"a", ""}));
    // An empty text has no parts at all, whereas "a," has an empty last one.
    EXPECT_TRUE(text::split("", ",").empty());
    EXPECT_EQ(text::split("ab", ""), (std::vector<std::string>{"ab"}));
}

} // namespace
