/*
 * Checks the cutting of cells, the case table, the splitting into lines, the two searches and the
 * path of a statistics file. Most tests build their lines with LineBuilder and read them back
 * through Record or File::from_bytes; one goes through a real file in a temporary folder. Some
 * lines are written by hand, so that the columns are also tested without the builder.
 */
#include "shared/s10dm/fixture.h"
#include "shared/s10dm/s10dm_record.h"

#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace s10 = shared::s10dm;

namespace {

TEST(S10dmRecord, KeysAreReadAsNumbers) {
    std::string a = s10::LineBuilder(662, 1995, 1, 1).line();
    // Offset 30 is column 31, so the four characters cover the month (31-32) and the period
    // (33-34).
    a.replace(30, 4, "1201"); // month "12", period "01"
    s10::Record r(a);
    EXPECT_EQ(r.month(), 12);
    EXPECT_EQ(r.period(), 1);
    std::string b(40, ' ');
    b.replace(30, 4, "12 4");
    EXPECT_EQ(s10::Record(b).month(), 12);
    EXPECT_EQ(s10::Record(b).period(), 4);
    b.replace(30, 4, " 101");
    EXPECT_EQ(s10::Record(b).month(), 1);
    EXPECT_EQ(s10::Record(b).period(), 1);
    EXPECT_EQ(s10::Record(a).station_index(), 662);
    EXPECT_EQ(s10::Record(a).year(), 1995);
}

// A one-character cell (a remark code) reads as the numeric-prefix rule reads it, on a single-byte line and
// on a line with a double-byte character alike, and past the line's end as 0.
TEST(S10dmRecord, OneCharacterCellsAreTheirDigit) {
    for (char c : std::string(" 0123456789-+.&xE\t")) {
        SCOPED_TRACE(testing::Message() << "'" << c << "'");
        std::string line(60, ' ');
        line[41] = c;
        const int expected = c >= '0' && c <= '9' ? c - '0' : 0;
        EXPECT_EQ(s10::Record(line).cell(42, 42), expected);
        // The added character stands far behind column 42 but makes the line multibyte, so the
        // same cell now goes through the general reading by characters instead of the one-digit
        // shortcut.
        EXPECT_EQ(s10::Record(line + "東").cell(42, 42), expected);
    }
    // Column 41 is the first one past a line of 40 characters, and column 40 is its last.
    EXPECT_EQ(s10::Record(std::string(40, '7')).cell(41, 41), 0);
    EXPECT_EQ(s10::Record(std::string(40, '7')).cell(40, 40), 7);
}

TEST(S10dmRecord, EveryElementCaseAtItsColumns) {
    const int cases[] = {2, 5, 6, 7, 8, 10, 16, 17, 18, 20, 21, 24, 45, 48, 51, 54, 55, 57, 59, 65, 66};
    s10::LineBuilder b(662, 1995, 3, 4);
    for (int c : cases)
        b.element(c, c == 5 ? -53 : c * 3, c % 10);
    s10::Record r(b.line());
    for (int c : cases) {
        // Neither -1 is an expected result, so a value left unstored would fail the test.
        std::int32_t v = -1, code = -1;
        ASSERT_TRUE(r.element(c, v, code)) << c;
        EXPECT_EQ(v, c == 5 ? -53 : c * 3) << c;
        EXPECT_EQ(code, c % 10) << c;
    }
    // The columns the format names, written by hand: case 66 is a blank and 153 in 296-299, its code in 300.
    std::string line(300, ' ');
    // Offset 295 is column 296: the blank and 153 fill 296-299 and the 8 falls in 300.
    line.replace(295, 5, " 1538");
    std::int32_t v = 0, code = 0;
    ASSERT_TRUE(s10::Record(line).element(66, v, code));
    EXPECT_EQ(v, 153);
    EXPECT_EQ(code, 8);
    // A case outside the table stores nothing.
    v = 77, code = 7;
    EXPECT_FALSE(r.element(3, v, code));
    EXPECT_EQ(v, 77);
    EXPECT_EQ(code, 7);
    // Cells beyond the end of a short line read 0.
    ASSERT_TRUE(s10::Record(std::string(40, ' ')).element(66, v, code));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(code, 0);
}

TEST(S10dmRecord, ColumnsCountCharactersNotBytes) {
    // A station name in double-byte characters in columns 15-26 must not move the fields after it.
    s10::LineBuilder b(662, 1995, 6, 2);
    // The name has seven characters, which take 21 bytes in UTF-8. Cut by bytes, column 43 of the
    // decoded line would be missed by 14 places.
    b.text(15, "東京管区気象台").element(2, 10132, 8);
    std::string bytes = s10::statistics_file({b});
    EXPECT_GT(bytes.size(), 452u); // the name takes more bytes than characters
    auto f = s10::File::from_bytes(bytes);
    ASSERT_EQ(f.lines().size(), 1u);
    std::int32_t v = 0, code = 0;
    ASSERT_TRUE(f.lines()[0].element(2, v, code));
    EXPECT_EQ(v, 10132);
    EXPECT_EQ(code, 8);
}

TEST(S10dmFile, FindSearchesFromTheTopWhateverTheOrder) {
    std::vector<s10::LineBuilder> lines;
    for (int p : {4, 3, 1, 2})
        lines.push_back(s10::LineBuilder(662, 1995, 5, p).element(5, 100 + p, 8));
    // Period 1 now has two lines, with 101 and 999; find must stop at the first, so the loop below
    // expects 101.
    lines.push_back(
        s10::LineBuilder(662, 1995, 5, 1).element(5, 999, 8)); // a second line of a key: not found
    auto f = s10::File::from_bytes(s10::statistics_file(lines));
    for (int p = 1; p <= 4; ++p) {
        const s10::Record* r = f.find(5, p);
        ASSERT_NE(r, nullptr) << p;
        std::int32_t v = 0, code = 0;
        r->element(5, v, code);
        EXPECT_EQ(v, 100 + p);
    }
    EXPECT_EQ(f.find(6, 1), nullptr);
    EXPECT_EQ(f.find(5, 5), nullptr);
}

TEST(S10dmFile, LineEnds) {
    auto f = s10::File::from_bytes("a\r\nb\rc\nd");
    ASSERT_EQ(f.lines().size(), 4u);
    EXPECT_EQ(f.lines()[1].text(), "b");
    EXPECT_EQ(f.lines()[3].text(), "d");
    EXPECT_EQ(s10::File::from_bytes("").lines().size(), 0u);
    // The blank line in the middle counts as a line, while the last CR LF does not open a fourth.
    EXPECT_EQ(s10::File::from_bytes("x\r\n\r\ny\r\n").lines().size(), 3u);
}

TEST(S10dmFile, ReadsFromAPathAsTheProgramsWriteIt) {
    shared::fixtures::TempFolder root;
    std::vector<s10::LineBuilder> lines{s10::LineBuilder(662, 1995, 1, 4)};
    ASSERT_TRUE(shared::fixtures::write_bytes(root.path(), s10::fixture_path(1995, "47662"),
                                              s10::statistics_file(lines)));
    // The file is written under fixture_path and looked up under statistics_path, so the two must
    // name the same place.
    std::string path = s10::statistics_path(root.str(), "1995", "47662");
    EXPECT_EQ(path.substr(root.str().size()), "\\surface\\10day_monthly\\1995\\s10dm1995.662");
    auto f = s10::File::read(path);
    ASSERT_TRUE(f.ok());
    EXPECT_NE(f.find(1, 4), nullptr);
    EXPECT_EQ(s10::File::read(s10::statistics_path(root.str(), "1996", "47662")).error(),
              s10::Error::missing);
    // A root that already ends in a backslash gets no second one.
    EXPECT_EQ(s10::statistics_path("d:\\", "1995", "89532"),
              "d:\\surface\\10day_monthly\\1995\\s10dm1995.532");
}

TEST(S10dmFixture, AValueThatDoesNotFitIsRefused) {
    s10::LineBuilder b(662, 1995, 1, 4);
    // Case 16 has columns 100-102 for its value: 1234 is one digit too long, while -99 fills them
    // exactly, sign included. Case 3 is not in the table.
    EXPECT_THROW(b.element(16, 1234, 8), std::out_of_range);
    EXPECT_THROW(b.element(3, 1, 8), std::out_of_range);
    EXPECT_NO_THROW(b.element(16, -99, 8));
}

TEST(S10dmFile, TheLastMatchingLineWins) {
    namespace s10 = shared::s10dm;
    // The first and third lines share a key and hold 1 and 3, so 3 must win. The other two differ
    // from them in period or station alone and must be neither replaced nor mixed in.
    auto f = s10::File::from_bytes(s10::statistics_file({
        s10::LineBuilder(662, 1995, 4, 4).cell(43, 48, 1),
        s10::LineBuilder(662, 1995, 4, 1).cell(43, 48, 2),
        s10::LineBuilder(662, 1995, 4, 4).cell(43, 48, 3),
        s10::LineBuilder(401, 1995, 4, 4).cell(43, 48, 4),
    }));
    ASSERT_NE(f.find_last(662, 4, 4), nullptr);
    EXPECT_EQ(f.find_last(662, 4, 4)->cell(43, 48), 3);
    EXPECT_EQ(f.find_last(662, 4, 1)->cell(43, 48), 2);
    EXPECT_EQ(f.find_last(401, 4, 4)->cell(43, 48), 4);
    EXPECT_EQ(f.find_last(662, 5, 4), nullptr);
}

} // namespace
