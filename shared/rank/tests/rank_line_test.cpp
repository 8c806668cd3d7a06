// The rank line's columns as the readers take them, against lines the writer builds and lines cut short.
#include "shared/rank/fixtures.h"
#include "shared/rank/rank_line.h"

#include <gtest/gtest.h>

namespace {

namespace rk = shared::rank;
namespace fx = shared::fixtures;

// Writer and reader are checked against each other with the first and the last field filled, so a
// wrong width anywhere between them would show in field 9.
TEST(RankLine, CutsTheWritersColumns) {
    fx::RankLineFields f;
    f.item = 7, f.station = 401, f.month = 13, f.carried = "ABCDEFGH";
    f.fields[0] = fx::rank_field(-153, 8, 1978, 2, 17);
    f.fields[9] = fx::wind_field(99, 245, 5, 1991, 9, 27);
    std::string line = fx::rank_line(f);
    // 10 key characters, 12 blanks, 8 carried, 12 of period and 10 * 14 of fields make 182.
    ASSERT_EQ(line.size(), 182u);
    auto l = rk::cut_rank_line(line);
    EXPECT_EQ(l.item, 7);
    EXPECT_EQ(l.station, 401);
    EXPECT_EQ(l.month, 13);
    EXPECT_EQ(l.carried, "ABCDEFGH");
    EXPECT_EQ(rk::period_first_year(l.period), 1961);
    EXPECT_EQ(rk::period_last_year(l.period), 2004);
    EXPECT_EQ(rk::station_entry(l), "401 ABCDEFGH" + l.period);
    EXPECT_EQ(rk::field_value(l.fields[0]), -153);
    EXPECT_EQ(rk::field_remark(l.fields[0]), 8);
    EXPECT_EQ(rk::field_year(l.fields[0]), "1978");
    EXPECT_EQ(rk::field_month(l.fields[0]), "02");
    EXPECT_EQ(rk::field_day(l.fields[0]), "17");
    EXPECT_EQ(rk::wind_direction(l.fields[9]), 99);
    EXPECT_EQ(rk::wind_speed(l.fields[9]), 245);
    // The same five characters read as one value join direction and speed: 99 and 245 give 99245.
    EXPECT_EQ(rk::field_value(l.fields[9]), 99245);
    // A field left empty in the writer arrives as fourteen blanks, not as an empty string; only a
    // line cut short gives that.
    EXPECT_EQ(l.fields[5], std::string(14, ' '));
}

// Lines that end early must give zeros and short fields, never an error. The last case has 47
// characters, so the first field keeps columns 43-47, five characters, and the tenth is empty. An
// item of "0a" counts as its leading number, 0.
TEST(RankLine, ShortAndOddLines) {
    struct Case {
        const char* line;
        int item, station, month;
        std::size_t first_field;
    } cases[] = {
        {"", 0, 0, 0, 0},
        {" 05  4", 5, 4, 0, 0},
        {" 0a  401 3", 0, 401, 3, 0},
        {" 16  991 7            12345678", 16, 991, 7, 0},
        {" 03  662 1            12345678196 0  2004    12", 3, 662, 1, 5},
    };
    for (const auto& c : cases) {
        auto l = rk::cut_rank_line(c.line);
        EXPECT_EQ(l.item, c.item) << c.line;
        EXPECT_EQ(l.station, c.station) << c.line;
        EXPECT_EQ(l.month, c.month) << c.line;
        EXPECT_EQ(l.fields[0].size(), c.first_field) << c.line;
        EXPECT_TRUE(l.fields[9].empty()) << c.line;
    }
}

TEST(RankLine, ADoubleByteCharacterCountsAsOneColumn) {
    fx::RankLineFields f;
    f.item = 6, f.station = 662, f.month = 8;
    f.fields[0] = fx::rank_field(395, 8, 2004, 8, 5);
    std::string line = fx::rank_line(f);
    // Byte offset 22 is column 23 only because the writer's text before it is single-byte. The
    // line grows by 16 bytes but keeps its 182 columns, so a reader counting bytes would miss the
    // period and the fields.
    line.replace(22, 8, "東京　　　　　　"); // columns 23-30: eight characters of three bytes each
    auto l = rk::cut_rank_line(line);
    EXPECT_EQ(l.carried, "東京　　　　　　");
    EXPECT_EQ(rk::period_first_year(l.period), 1961);
    EXPECT_EQ(l.fields[0], fx::rank_field(395, 8, 2004, 8, 5));
}

// The split after character 5 holds even inside a number: "   -16" is the value -1 with remark 6,
// and "    09" is 0 with remark 9.
TEST(RankField, RemarkDigitAndBlankFields) {
    struct Case {
        const char* field;
        int value, remark;
    } cases[] = {
        {"  2538197801", 253, 8}, {"   -16", -1, 6}, {"  253 1978", 253, 0},
        {"  253x1978", 253, 0},   {"", 0, 0},        {"    09", 0, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rk::field_value(c.field), c.value) << c.field;
        EXPECT_EQ(rk::field_remark(c.field), c.remark) << c.field;
    }
}

// The numbers read in one pass are the three parts read one by one, also for short, odd and double-byte
// fields.
TEST(RankField, NumbersInOnePassAreThePartsOneByOne) {
    // The samples drive both ways through field_numbers. Digits and blanks such as "\t12345"
    // (value 1234, speed 234, remark 5) stay in the quick loop; a sign, a letter among the first
    // five, a field under six bytes or a multi-byte character there sends it to the column reader.
    // Whoever changes either way should add the odd field here.
    for (const std::string& f :
         {fx::rank_field(-153, 8, 1978, 2, 17), fx::wind_field(99, 245, 5, 1991, 9, 27),
          std::string("  2538197801"), std::string("   -16"), std::string("  253x1978"), std::string(""),
          std::string("    09"), std::string("東京 12 8"), std::string(" 12東8"), std::string("1 2 38"),
          std::string("\t12345"), std::string(" 12\n456"), std::string("123456"), std::string("12345東"),
          std::string("+1234 "), std::string("00123x"), std::string("12 45")}) {
        SCOPED_TRACE(f);
        const rk::FieldNumbers n = rk::field_numbers(f);
        EXPECT_EQ(n.value, rk::field_value(f));
        EXPECT_EQ(n.remark, rk::field_remark(f));
        EXPECT_EQ(n.wind_speed, rk::wind_speed(f));
    }
}

// An end of line closes a line and does not open another, so "a\r\n" is one line and empty text is
// none.
TEST(RankFile, SplitsLinesOfEitherEnding) {
    EXPECT_EQ(rk::split_rank_lines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rk::split_rank_lines("a\r\n"), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(rk::split_rank_lines("").empty());
}

} // namespace
