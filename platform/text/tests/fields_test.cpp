#include "platform/text/fields.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

namespace text = platform::text;

namespace {

// A data line as it lies on the disc: station number, name, pressure, temperature, a missing field, a flag.
const std::string kLine = *text::utf8_to_cp932("47662東京  1013.2  -5.3 ///   12.5   13.5");
// Bytes: 1-5 number, 6-9 name (two characters), 10-17 pressure, 18-23 temperature, 24-27 missing, 28-34 and
// 35-41 two values with halves.

TEST(Fields, BytesOfTheRawLine) {
    EXPECT_EQ(text::field_bytes(kLine, 1, 5), "47662");
    EXPECT_EQ(text::field_text(kLine, 6, 4), "東京");
    EXPECT_EQ(text::field_text(kLine, 6, 1), "\uFFFD"); // the first half of 東
    EXPECT_EQ(text::field_text(kLine, 7, 1), "\uFFFD"); // its second half is a lead byte on its own
    EXPECT_EQ(text::field_text(kLine, 7, 2), "結");     // ... which with the first half of 京 forms a pair
    EXPECT_EQ(text::field_bytes(kLine, 40, 10), ".5");
    EXPECT_EQ(text::field_bytes(kLine, 42, 3), "");
    EXPECT_EQ(text::field_bytes(kLine, 500, 3), "");
    EXPECT_EQ(text::field_bytes(kLine, 0, 2), "47"); // a start of 0 counts as 1
    // The field is a view into the line itself.
    EXPECT_EQ(text::field_bytes(kLine, 10, 8).data(), kLine.data() + 9);
}

TEST(Fields, NumbersWithValSemantics) {
    EXPECT_DOUBLE_EQ(text::field_val(kLine, 10, 8), 1013.2);
    EXPECT_DOUBLE_EQ(text::field_val(kLine, 18, 6), -5.3);
    EXPECT_EQ(text::field_val(kLine, 24, 4), 0);  // "///"
    EXPECT_EQ(text::field_val(kLine, 1, 0), 0);   // empty
    EXPECT_EQ(text::field_val(kLine, 200, 5), 0); // past the end
    EXPECT_EQ(text::field_int(kLine, 1, 5), 47662);
    EXPECT_EQ(text::field_int(kLine, 28, 7), 12);        // "   12.5": halves go to even
    EXPECT_EQ(text::field_int(kLine, 35, 7), 14);        // "   13.5"
    EXPECT_EQ(text::field_int("99999999999", 1, 11), 0); // beyond 32 bits
}

TEST(Fields, CharactersOfDecodedText) {
    std::string decoded = text::cp932_to_utf8(kLine);
    // The name is two characters but four bytes, so everything after it stands two columns earlier.
    EXPECT_EQ(text::field_chars(decoded, 6, 2), "東京");
    EXPECT_DOUBLE_EQ(text::field_val_chars(decoded, 8, 8), 1013.2);
    EXPECT_EQ(text::field_int_chars(decoded, 1, 5), 47662);
    EXPECT_EQ(text::field_chars(decoded, 100, 3), "");
}

// The columns found once must cut every field exactly as the walk from the line's start does: single-byte
// lines, multi-byte characters before and inside the fields, a malformed byte, and fields at and past the
// end.
TEST(Fields, ColumnsFoundOnceCutAsTheWalkDoes) {
    const std::string lines[] = {
        "47662  1013.2  -5.3",
        "東京  1013.2  -5.3 ///",
        "47662東京都千代田区  12",
        std::string("ab\xff\xe6\x9d") + "cd 12", // a stray byte and a cut sequence count one character each
        "",
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const text::CharColumns columns(line);
        EXPECT_EQ(columns.chars(), text::len(line));
        for (std::size_t start = 0; start <= text::len(line) + 2; ++start)
            for (std::size_t n :
                 {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}, text::kToEnd}) {
                EXPECT_EQ(columns.field(start, n), text::field_chars(line, start, n)) << start << " " << n;
                EXPECT_EQ(columns.integer(start, n), text::field_int_chars(line, start, n))
                    << start << " " << n;
            }
    }
}

TEST(Fields, ColumnsAfterMultiByteCharactersStandEarlierInBytes) {
    // Two three-byte characters before the field: the field's characters 8-13 are bytes 12-17.
    const std::string line = "12345東京 1013.2 x";
    text::CharColumns columns(line);
    EXPECT_EQ(columns.field(6, 2), "東京");
    EXPECT_EQ(columns.field(8, 7), " 1013.2");
    EXPECT_DOUBLE_EQ(columns.val(8, 7), 1013.2);
    EXPECT_EQ(columns.integer(1, 5), 12345);
    EXPECT_EQ(columns.field(16, 1), "x");
    EXPECT_EQ(columns.field(17, 3), "");
    // The next line, single-byte, through the same columns.
    columns.assign("12345ab 1013.2 x");
    EXPECT_EQ(columns.field(8, 7), " 1013.2");
    EXPECT_EQ(columns.field(6, 2), "ab");
}

} // namespace
