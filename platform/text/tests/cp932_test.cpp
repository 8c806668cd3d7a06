#include "platform/text/cp932.h"
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <string>
#include <vector>

namespace text = platform::text;

namespace {

struct Pair {
    const char* cp932;
    const char* utf8;
};

// Characters whose mapping differs between the Japanese code page tables, and one of each group.
const Pair kSpecials[] = {
    {"\x81\x5C", "―"},  // U+2015, not U+2014
    {"\x81\x60", "～"}, // U+FF5E, not U+301C
    {"\x81\x7C", "－"}, // U+FF0D, not U+2212
    {"\x81\x61", "∥"},  // U+2225, not U+2016
    {"\x81\xCA", "￢"}, // U+FFE2, not U+00AC
    {"\x81\x91", "￠"}, // U+FFE0
    {"\x81\x8F", "￥"}, // U+FFE5
    {"\x87\x40", "①"},  // NEC row 13
    {"\x87\x82", "№"},
    {"\x87\x6F", "㎜"},
    {"\x87\x70", "㎝"},
    {"\x87\x75", "㎡"},
    {"\x87\x71", "㎞"},
    {"\x87\x55", "Ⅱ"},
    {"\xFA\x40", "ⅰ"}, // IBM extensions
    {"\xFA\x5C", "纊"},
    {"\xFB\xFC", "髙"},
    {"\xFA\xB1", "﨑"},
    {"\xB1", "ｱ"}, // half-width katakana
    {"\xA1", "｡"},
    {"\xDF", "ﾟ"},
    {"\x5C", "\\"}, // the backslash stays a backslash
    {"\x7E", "~"},
    {"\x8B\x43\x89\xB7", "気温"},
    {"\xF0\x40", "\xEE\x80\x80"}, // user-defined area -> U+E000
};

TEST(Cp932, SpecialCharactersRoundTrip) {
    for (const auto& p : kSpecials) {
        SCOPED_TRACE(p.utf8);
        EXPECT_EQ(text::cp932_to_utf8(p.cp932), p.utf8);
        auto back = text::utf8_to_cp932(p.utf8);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, p.cp932);
    }
}

TEST(Cp932, DuplicateCodesDecodeAlikeAndEncodeToThePreferredOne) {
    // NEC-selected IBM extensions (0xED/0xEE) and NEC row 13 duplicates decode to the same characters as
    // their preferred codes; encoding picks the preferred code.
    EXPECT_EQ(text::cp932_to_utf8("\xED\x40"), "纊");
    EXPECT_EQ(text::cp932_to_utf8("\xEE\xF9"), "￢");
    EXPECT_EQ(text::cp932_to_utf8("\xFA\x54"), "￢");
    EXPECT_EQ(text::cp932_to_utf8("\x87\x9A"), "∵");
    EXPECT_EQ(text::cp932_to_utf8("\xFA\x5B"), "∵");
    EXPECT_EQ(*text::utf8_to_cp932("纊"), "\xFA\x5C");
    EXPECT_EQ(*text::utf8_to_cp932("￢"), "\x81\xCA");
    EXPECT_EQ(*text::utf8_to_cp932("∵"), "\x81\xE6");
    EXPECT_EQ(*text::utf8_to_cp932("ⅰ"), "\xFA\x40");
}

TEST(Cp932, LookAlikesEncodeAsTheConverterDoes) {
    const Pair one_way[] = {
        {"\x5C", "¥"},     {"\x7E", "‾"},     {"\x81\x7C", "−"}, {"\x81\x60", "〜"}, {"\x81\x5C", "—"},
        {"\x81\x61", "‖"}, {"\x81\x91", "¢"}, {"\x81\x92", "£"}, {"\x81\xCA", "¬"},
    };
    for (const auto& p : one_way) {
        SCOPED_TRACE(p.utf8);
        EXPECT_EQ(text::utf8_to_cp932_lossy(p.utf8), p.cp932);
    }
}

TEST(Cp932, UndecodableBytesBecomeReplacementCharacters) {
    const Pair cases[] = {
        {"\x80", "\uFFFD"},
        {"\xA0", "\uFFFD"},
        {"\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD"},
        {"A\x88", "A\uFFFD"},       // lead byte at the end
        {"\x88\r\n", "\uFFFD\r\n"}, // a line end after a lead byte is not swallowed
        {"\x88\x7F", "\uFFFD\x7F"}, // 0x7F is no trail byte
        {"\x85\x40", "\uFFFD"},     // a pair without a character is one replacement
        {"\xEB\x40x", "\uFFFDx"},
        {"\x82\xA0\x80\x82\xA2", "あ\uFFFDい"},
    };
    for (const auto& p : cases) {
        SCOPED_TRACE(p.cp932);
        EXPECT_EQ(text::cp932_to_utf8(p.cp932), p.utf8);
    }
    // An ASCII letter can be a trail byte: after a lead byte it is part of the pair.
    EXPECT_EQ(text::cp932_to_utf8("\x88\x9F"
                                  "A"),
              "亜A");
    EXPECT_EQ(text::char_count(text::cp932_to_utf8("\x88"
                                                   "A")),
              1u);
}

TEST(Cp932, DecodingIsTheSameAtEveryAlignmentOfTheAsciiFastPath) {
    for (std::size_t before = 0; before < 20; ++before) {
        for (std::size_t after = 0; after < 12; ++after) {
            std::string raw = std::string(before, 'a') + "\x8B\x43" + std::string(after, 'b') + "\xB1";
            std::string expected = std::string(before, 'a') + "気" + std::string(after, 'b') + "ｱ";
            ASSERT_EQ(text::cp932_to_utf8(raw), expected) << before << " " << after;
        }
    }
    EXPECT_EQ(text::cp932_to_utf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    // A view that ends right after eight ASCII bytes must not read the byte behind it.
    std::string_view prefix("abcdefgh\x88\x9F", 8);
    EXPECT_EQ(text::cp932_to_utf8(prefix), "abcdefgh");
}

TEST(Cp932, UnencodableCharactersAreReportedOrReplaced) {
    auto r = text::encode_cp932("ab😀c");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.bad_offset, 2u);
    EXPECT_EQ(r.bytes, "ab");
    EXPECT_FALSE(text::utf8_to_cp932("é").has_value());
    EXPECT_FALSE(text::utf8_to_cp932("\uFFFD").has_value());
    EXPECT_FALSE(text::utf8_to_cp932("a\xC3(").has_value()); // malformed UTF-8
    EXPECT_EQ(text::utf8_to_cp932_lossy("気😀温é한"), "\x8B\x43?\x89\xB7??");
    EXPECT_EQ(text::utf8_to_cp932_lossy("a\xC3("), "a?(");
    EXPECT_TRUE(text::encode_cp932("").ok());
}

TEST(Cp932, LengthsInBytesAndCharacters) {
    EXPECT_EQ(text::cp932_length("ab気温ｱ"), 7u);
    EXPECT_EQ(text::cp932_length("😀"), 1u); // written as "?"
    EXPECT_EQ(text::cp932_length(""), 0u);
    EXPECT_EQ(text::char_count("ab気温ｱ"), 5u);
    EXPECT_EQ(text::char_count("a\xFF"
                               "b"),
              3u);
    EXPECT_EQ(text::cp932_width(U'気'), 2u);
    EXPECT_EQ(text::cp932_width(U'ｱ'), 1u);
    EXPECT_EQ(text::cp932_width(U'😀'), 1u);
}

// The committed table must give exactly what glibc's converter gives, both ways.
class IconvCp932 : public ::testing::Test {
  protected:
    void SetUp() override {
        dec_ = iconv_open("UTF-8", "CP932");
        enc_ = iconv_open("CP932", "UTF-8");
        if (dec_ == reinterpret_cast<iconv_t>(-1) || enc_ == reinterpret_cast<iconv_t>(-1))
            GTEST_SKIP() << "iconv has no CP932 converter here";
    }
    void TearDown() override {
        if (dec_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(dec_);
        if (enc_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(enc_);
    }
    static bool convert(iconv_t cd, const std::string& in, std::string& out) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char buf[16];
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1) || src_left != 0)
            return false;
        out.assign(buf, dst);
        return true;
    }
    iconv_t dec_ = reinterpret_cast<iconv_t>(-1);
    iconv_t enc_ = reinterpret_cast<iconv_t>(-1);
};

TEST_F(IconvCp932, DecodingMatchesEveryCode) {
    std::string expected;
    for (int b = 0; b < 256; ++b) {
        std::string in(1, static_cast<char>(b));
        if (text::is_cp932_lead_byte(static_cast<unsigned char>(b)))
            continue;
        std::string want = convert(dec_, in, expected) ? expected : "\uFFFD";
        ASSERT_EQ(text::cp932_to_utf8(in), want) << "byte " << b;
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!text::is_cp932_lead_byte(static_cast<unsigned char>(lead)))
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F)
                continue;
            std::string in{static_cast<char>(lead), static_cast<char>(trail)};
            std::string want = convert(dec_, in, expected) ? expected : "\uFFFD";
            ASSERT_EQ(text::cp932_to_utf8(in), want) << "code " << std::hex << lead * 256 + trail;
        }
    }
}

TEST_F(IconvCp932, EncodingMatchesEveryCharacter) {
    std::string expected;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string in;
        text::append_utf8(in, c);
        bool has = convert(enc_, in, expected);
        auto ours = text::utf8_to_cp932(in);
        ASSERT_EQ(ours.has_value(), has) << "U+" << std::hex << static_cast<unsigned>(c);
        if (has) {
            ASSERT_EQ(*ours, expected) << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

} // namespace
