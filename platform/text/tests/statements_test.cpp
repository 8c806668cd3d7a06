/*
 * Feeds literal texts to an InputReader and compares the items, numbers and lines it hands back,
 * then checks the writing functions and reads some of their output in again. A reader has one
 * position that input_text, input_number and line_input all move, so the order of calls in a test
 * decides what each one sees. Two helpers drain a reader until it reports InputPastEnd, which lets
 * the tables state whole results as lists.
 */
#include "platform/text/statements.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace text = platform::text;

namespace {

// Every item that Input # gives, up to the end.
std::vector<std::string> all_items(const std::string& s) {
    text::InputReader in(s);
    std::vector<std::string> items;
    // The bound turns a reader that never reaches its end into a failure instead of a hang. No
    // table comes near 100 items.
    for (int guard = 0; guard < 100; ++guard) {
        auto item = in.input_text();
        if (!item) {
            // The first failed read stops the loop, so the error must be the end of the input and
            // no other, and eof() has to agree with it.
            EXPECT_EQ(item.error, text::error::InputPastEnd);
            EXPECT_TRUE(in.eof());
            return items;
        }
        items.push_back(item.value);
    }
    ADD_FAILURE() << "no end";
    return items;
}

// By default a lone LF stays inside the line; LineEnds::any makes it end the line too.
std::vector<std::string> all_lines(const std::string& s,
                                   text::InputReader::LineEnds ends = text::InputReader::LineEnds::cr) {
    text::InputReader in(s, ends);
    std::vector<std::string> lines;
    for (int guard = 0; guard < 100; ++guard) {
        auto line = in.line_input();
        if (!line) {
            EXPECT_EQ(line.error, text::error::InputPastEnd);
            return lines;
        }
        lines.push_back(line.value);
    }
    ADD_FAILURE() << "no end";
    return lines;
}

using Items = std::vector<std::string>;

TEST(InputStatement, SplitsItems) {
    struct Case {
        const char* input;
        Items expected;
    };
    // A quote opens a quoted item only at the item's front, so ab"c keeps its quote. After the
    // closing quote everything up to the next comma or line end is dropped, so "a""b" gives just
    // a. In "a,\r\nb" the comma ends a and the line end then closes an empty item, while a line
    // end after the last item adds none. The byte 1A ends the input, and the b behind it is not
    // read.
    const Case cases[] = {
        {"", {}},
        {"a,b,c", {"a", "b", "c"}},
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a,b\r\n", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"  a  ,\t b \t,c", {"a", "b", "c"}},
        {"a b,c", {"a b", "c"}},
        {"ab\"c,d", {"ab\"c", "d"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"  \"x\" junk ,y", {"x", "y"}},
        {"\"a\"\"b\",c", {"a", "c"}},
        {"\" padded \",x", {" padded ", "x"}},
        {"\"multi\r\nline\",b", {"multi\r\nline", "b"}},
        {"\"unterminated, to the end", {"unterminated, to the end"}},
        {"\"\",\"\"", {"", ""}},
        {"a\x1A,b", {"a"}},
        {"気温,\"東京,大阪\"", {"気温", "東京,大阪"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(all_items(c.input), c.expected);
    }
}

TEST(InputStatement, RecordsUntilEof) {
    text::InputReader in("1,\"one\"\r\n2,\"two\"\r\n");
    std::vector<std::pair<double, std::string>> records;
    // eof() must turn true as soon as the line end behind "two" is consumed. Otherwise a third
    // round would start and the ASSERT would fail.
    while (!in.eof()) {
        auto n = in.input_number();
        auto s = in.input_text();
        ASSERT_TRUE(n && s);
        records.emplace_back(n.value, s.value);
    }
    EXPECT_EQ(records, (std::vector<std::pair<double, std::string>>{{1, "one"}, {2, "two"}}));
    EXPECT_EQ(in.input_text().error, text::error::InputPastEnd);
    EXPECT_EQ(in.input_number().error, text::error::InputPastEnd);
}

TEST(InputStatement, NumbersAreReadWithVal) {
    text::InputReader in(" 12 , -3.5,abc, ,&HFF,\"7\"");
    // The text abc and the blank item both count as successful reads of 0; only running out of
    // items makes a read fail. Quotes around a number do not matter.
    const double expected[] = {12, -3.5, 0, 0, 255, 7};
    for (double e : expected) {
        auto n = in.input_number();
        ASSERT_TRUE(n.ok());
        EXPECT_EQ(n.value, e);
    }
    EXPECT_FALSE(in.input_number().ok());
}

TEST(LineInput, EndsLinesAtCrLfAndLoneCrButNotLoneLf) {
    struct Case {
        const char* input;
        Items expected;
    };
    // A line end at the very end opens no further empty line, and blanks and quotes come through
    // untouched.
    const Case cases[] = {
        {"abc\r\ndef\rghi\njkl", {"abc", "def", "ghi\njkl"}},
        {"abc", {"abc"}},
        {"abc\r\n", {"abc"}},
        {"\r\n", {""}},
        {"\r\r", {"", ""}},
        {"\n", {"\n"}},
        {"", {}},
        {"  a, \"b\"  ", {"  a, \"b\"  "}},
        {"x\r\n\x1Atrailer", {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(all_lines(c.input), c.expected);
    }
}

// The tables a user edits by hand read the same with CR LF or LF alone.
TEST(LineInput, AnyLineEndForHandEditedTables) {
    struct Case {
        const char* input;
        Items expected;
    };
    // CR LF still counts as one end, so "\r\n\n" holds two empty lines and not three.
    const Case cases[] = {
        {"abc\r\ndef\rghi\njkl", {"abc", "def", "ghi", "jkl"}},
        {"head\n\"a\",1\n", {"head", "\"a\",1"}},
        {"\n\n", {"", ""}},
        {"\r\n\n", {"", ""}},
        {"x\n\x1Atrailer", {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(all_lines(c.input, text::InputReader::LineEnds::any), c.expected);
    }
}

TEST(LineInput, MixesWithItemInput) {
    text::InputReader in("a,b\r\nrest, of line\r\nc");
    EXPECT_EQ(in.input_text().value, "a");
    EXPECT_EQ(in.input_text().value, "b");
    // Reading b also consumed the CR LF after it. If it were left in place, this call would give
    // an empty line.
    EXPECT_EQ(in.line_input().value, "rest, of line");
    EXPECT_EQ(in.input_text().value, "c");
    EXPECT_TRUE(in.eof());
}

TEST(InputStatement, ReadsCp932Files) {
    // The process id keeps test processes running at the same time from sharing the file.
    auto path =
        std::filesystem::temp_directory_path() / ("platform_text_input_" + std::to_string(::getpid()));
    {
        // The stream's block closes before the file is read, which flushes the bytes to disk.
        // Binary mode keeps CR LF as written.
        std::ofstream out(path, std::ios::binary);
        out << *text::utf8_to_cp932("\"d:\\\",\"気温\"\r\n");
    }
    auto in = text::InputReader::open_cp932_file(path);
    ASSERT_TRUE(in.has_value());
    // A backslash is no escape, so the quote after it still closes the item.
    EXPECT_EQ(in->input_text().value, "d:\\");
    EXPECT_EQ(in->input_text().value, "気温");
    EXPECT_TRUE(in->eof());
    std::filesystem::remove(path);
    EXPECT_FALSE(text::InputReader::open_cp932_file(path).has_value());
    EXPECT_FALSE(text::read_cp932_file(path).has_value());
}

TEST(WriteStatement, QuotesTextsAndWritesNumbersBare) {
    EXPECT_EQ(text::write_line({"d:\\data\\", 1, 2.5, 0.5, -0.5, true, false, ""}),
              "\"d:\\data\\\",1,2.5,0.5,-0.5,#TRUE#,#FALSE#,\"\"\r\n");
    EXPECT_EQ(text::write_line({}), "\r\n");
    // 0.1f is written from its single precision digits; widened to double first it would show as
    // 0.100000001490116.
    EXPECT_EQ(text::write_line({1e20, 0.1f, std::string("s")}), "1E+20,0.1,\"s\"\r\n");
    std::vector<text::OutputItem> items{"a", 2};
    EXPECT_EQ(text::write_line(items), "\"a\",2\r\n");
}

TEST(WriteStatement, WhatIsWrittenReadsBack) {
    // The quotes keep the comma and the outer blanks inside their items, and each record brings
    // its own CR LF, so the two can simply be joined.
    std::string file = text::write_line({"東京, 大阪", 12, "  blanks  ", -3.25}) + text::write_line({"", 0});
    text::InputReader in(file);
    EXPECT_EQ(in.input_text().value, "東京, 大阪");
    EXPECT_EQ(in.input_number().value, 12);
    EXPECT_EQ(in.input_text().value, "  blanks  ");
    EXPECT_EQ(in.input_number().value, -3.25);
    EXPECT_EQ(in.input_text().value, "");
    EXPECT_EQ(in.input_number().value, 0);
    EXPECT_TRUE(in.eof());
}

TEST(PrintStatement, NumbersTakeTheSignPositionAndATrailingBlank) {
    EXPECT_EQ(text::print_line({5}), " 5 \r\n");
    EXPECT_EQ(text::print_line({-2.5}), "-2.5 \r\n");
    EXPECT_EQ(text::print_line({0.5}), " .5 \r\n");
    EXPECT_EQ(text::print_line({-0.5}), "-.5 \r\n");
    // The blanks around 5 belong to the number, one for the absent minus sign and one trailing;
    // texts get none.
    EXPECT_EQ(text::print_line({"abc", 5, "x"}), "abc 5 x\r\n");
    EXPECT_EQ(text::print_line({"気温"}), "気温\r\n");
    EXPECT_EQ(text::print_line({}), "\r\n");
    EXPECT_EQ(text::print_items({"a", 1}), "a 1 ");
    text::InputReader in(text::print_line({3}));
    EXPECT_EQ(in.input_number().value, 3);
    EXPECT_TRUE(in.eof());
}

TEST(OutputText, HandsOverCp932Bytes) {
    text::OutputText out;
    out.write({"気温", 1});
    out.print({"😀"});
    out.print_partial({"a"});
    EXPECT_EQ(out.text(), "\"気温\",1\r\n😀\r\na");
    // The emoji has no CP932 form and becomes a question mark, though text() still holds it. The
    // partial print adds no line end.
    EXPECT_EQ(out.cp932_bytes(), "\"\x8B\x43\x89\xB7\",1\r\n?\r\na");
}

} // namespace
