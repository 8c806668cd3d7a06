/*
 * Builds day lines with the fixture's LineBuilder, joins them into file bytes with text_file, and
 * reads them back through TextFile, RecordReader and DayLine to pin down the record and column
 * rules. The cases run from record length and damaged files, through field values and columns, to
 * lookup by day and reading from disc. Most work on bytes in memory; those about paths and file
 * size write into a temporary folder first. Because builder and readers share the column tables,
 * some cases also compare literal text at fixed positions, which a mistake in the shared tables
 * could not satisfy.
 */
#include "shared/shd/fixture.h"
#include "shared/shd/shd_text_file.h"

#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace shd = shared::shd;

namespace {

// Returns the line without its CR LF, so a caller can pass it to text_file, append it bare as an
// unfinished last line, or cut it with substr.
std::string day_line(std::size_t length, int station, int month, int day, int days = 31) {
    return shd::LineBuilder(length).header(station, month, day, days).line();
}

TEST(ShdTextFile, RecordLengthComesFromTheFirstLine) {
    for (std::size_t length : shd::kLineLengths) {
        std::vector<std::string> lines;
        for (int d = 1; d <= 3; ++d)
            lines.push_back(shd::LineBuilder(length)
                                .header(662, 4, d, 30)
                                .daily(shd::daily::mean_temperature, 100 + d)
                                .line());
        auto f = shd::TextFile::from_bytes(shd::text_file(lines));
        ASSERT_TRUE(f.ok()) << length;
        EXPECT_EQ(f.line_length(), length);
        EXPECT_EQ(f.record_length(), length + 2);
        ASSERT_EQ(f.record_count(), 3u);
        // Every kind is read at the short-line columns, so the same field comes back from each.
        EXPECT_EQ(f.line(2).day(), 3);
        // daily_item gives the raw field number, 100 + 3 for the third line, with value and code
        // not yet split.
        EXPECT_EQ(f.line(2).daily_item(shd::daily::mean_temperature), 103);
    }
}

// Length is judged before the line end: 600 characters with LF alone report the length, while 520
// or 550 with LF alone report the end. An empty file counts as a first line of length 0.
TEST(ShdTextFile, FirstLinesThatCannotBeReadInRecords) {
    constexpr auto length = shd::Error::bad_line_length, end = shd::Error::bad_line_end;
    struct Case {
        const char* what;
        std::string bytes;
        shd::Error error;
    } cases[] = {
        {"empty file", "", length},
        {"519 characters", shd::text_file(std::vector<std::string>{std::string(519, ' ')}), length},
        {"521 characters", shd::text_file(std::vector<std::string>{std::string(521, ' ')}), length},
        {"LF line ends", std::string(520, ' ') + "\n" + std::string(520, ' ') + "\n", end},
        {"LF line ends of 550", std::string(550, ' ') + "\n", end},
        {"LF line ends of 600", std::string(600, ' ') + "\n", length},
        {"no line end at all", std::string(520, ' '), end},
        {"a lone CR", std::string(520, ' ') + "\r" + std::string(520, ' '), end},
    };
    for (auto& c : cases) {
        auto f = shd::TextFile::from_bytes(c.bytes);
        EXPECT_EQ(f.error(), c.error) << c.what;
        EXPECT_EQ(f.record_count(), 0u) << c.what;
        // A file that failed its first line holds no records, so a search finds nothing instead of
        // reading misaligned bytes.
        EXPECT_FALSE(f.find_day(662, 1, 1)) << c.what;
    }
}

TEST(ShdTextFile, TailShorterThanALineIsNotARecord) {
    std::string two =
        shd::text_file(std::vector<std::string>{day_line(520, 662, 1, 1), day_line(520, 662, 1, 2)});
    // The last line without its CR LF still counts; a line cut short does not.
    auto no_crlf = shd::TextFile::from_bytes(two + day_line(520, 662, 1, 3));
    // Two records take 2 * 522 = 1044 bytes. A further 520 bytes are a full line and make a third
    // record, while 400 are not enough for one.
    EXPECT_EQ(no_crlf.record_count(), 3u);
    EXPECT_EQ(no_crlf.line(2).day(), 3);
    auto cut = shd::TextFile::from_bytes(two + day_line(520, 662, 1, 3).substr(0, 400));
    EXPECT_EQ(cut.record_count(), 2u);
    // An index past the last record gives an empty line.
    EXPECT_EQ(cut.line(5).bytes(), "");
}

// Where a cut file was cut, as each month of it sees it.
TEST(ShdTextFile, MissingDayOfAFileCutInsideAMonth) {
    // January is complete and February stops after day 10, so the last whole line before the cut
    // is 662, month 2, day 10. Each expected answer follows from comparing the month asked for
    // with that line.
    std::vector<std::string> lines;
    for (int d = 1; d <= 31; ++d)
        lines.push_back(day_line(520, 662, 1, d));
    for (int d = 1; d <= 10; ++d)
        lines.push_back(day_line(520, 662, 2, d, 28));
    const std::string whole = shd::text_file(lines);
    auto cut = shd::TextFile::from_bytes(whole + day_line(520, 662, 2, 11, 28).substr(0, 300));
    ASSERT_TRUE(cut.ok());
    EXPECT_TRUE(cut.cut_short());
    EXPECT_EQ(cut.missing_day(662, 1), 0);  // whole before the cut
    // The last whole line belongs to this month, so the answer is its day plus one: 10 + 1 = 11.
    EXPECT_EQ(cut.missing_day(662, 2), 11); // cut inside its 11th day
    EXPECT_EQ(cut.missing_day(662, 3), 1);  // beyond the cut
    // Lines run by station, so all of 663 would come after the last line of 662 and lies beyond
    // the cut from its day 1.
    EXPECT_EQ(cut.missing_day(663, 1), 1);
    EXPECT_EQ(cut.missing_day(401, 1), 0); // a station before it simply has no line
    // The same file whole: nothing is missing, whatever months it lacks.
    auto full = shd::TextFile::from_bytes(whole);
    EXPECT_FALSE(full.cut_short());
    EXPECT_EQ(full.missing_day(662, 2), 0);
    EXPECT_EQ(full.missing_day(662, 3), 0);
    // The last line without its CR LF is whole, but the file was cut after it.
    auto no_crlf = shd::TextFile::from_bytes(whole + day_line(520, 662, 2, 11, 28));
    // Day 11 now counts as a whole line, which moves the first missing day to 11 + 1 = 12.
    EXPECT_EQ(no_crlf.missing_day(662, 2), 12);
}

// The cases cover both reading and splitting. "-128" gives -128 / 10 = -12 toward zero, and the
// remainder -8 becomes code 8; rounding down would give -13. "12ab" stops at the letter and leaves
// 12, so value 1 and code 2, while " 1 2 8" skips its blanks and reads as 128.
TEST(ShdTextFile, ValueFieldsSplitIntoValueAndCode) {
    struct Case {
        const char* text; // right-aligned in a five-column temperature field
        shd::Stored stored;
    } cases[] = {
        {"  -128", {-12, 8}}, {" -0058", {-5, 8}}, {"   -58", {-5, 8}}, {"      ", {0, 0}},
        {"  0855", {85, 5}},  {"   105", {10, 5}}, {"   213", {21, 3}}, {"     7", {0, 7}},
        {"  12ab", {1, 2}},   {" 1 2 8", {12, 8}},
    };
    for (auto& c : cases) {
        std::string line = shd::LineBuilder(520).text(385, c.text).line();
        std::int32_t n = shd::DayLine(line).daily_item(shd::daily::mean_temperature);
        EXPECT_EQ(shd::split(n), c.stored) << '"' << c.text << '"';
    }
    // join has to subtract the code from a negative value: 10 * -12 - 8 = -128. Adding it would
    // give -112, which splits into -11 and 2.
    EXPECT_EQ(shd::join(-12, 8), -128);
    EXPECT_EQ(shd::join(0, 7), 7);
}

// Each observation field gets a number of its own, from 10 to 89 (block 3 item 4 holds 34, block 8
// item 10 holds 80), so a swapped block or item shows up as a wrong value.
TEST(ShdTextFile, ObservationBlocksAndDailyItemsAtTheirColumns) {
    shd::LineBuilder b(550);
    b.header(532, 12, 31, 31);
    for (int blk = 1; blk <= shd::kObsBlocks; ++blk)
        for (int item = 1; item <= shd::kObsItems; ++item)
            b.obs(blk, item, blk * 10 + item % 10);
    for (int item = 1; item <= shd::kDailyItems; ++item)
        b.daily(item, item % 10);
    shd::DayLine l(b.line());
    EXPECT_EQ(l.station(), 532);
    EXPECT_EQ(l.month(), 12);
    EXPECT_EQ(l.day(), 31);
    EXPECT_EQ(l.days_in_month(), 31);
    for (int blk = 1; blk <= shd::kObsBlocks; ++blk)
        for (int item = 1; item <= shd::kObsItems; ++item)
            EXPECT_EQ(l.block(blk).item(item), blk * 10 + item % 10) << blk << ' ' << item;
    for (int item = 1; item <= shd::kDailyItems; ++item)
        EXPECT_EQ(l.daily_item(item), item % 10) << item;
    // The columns named by the format, not only the builder's own idea of them.
    EXPECT_EQ(b.line().substr(24, 6), "    11");              // block 1, station pressure: 25-30
    // Block 8 starts 7 * 43 columns after the first block, and its tenth item 38 columns into the
    // block. The offset is 24 + 301 + 38 = 363 counted from 0, which is column 364.
    EXPECT_EQ(b.line().substr(24 + 43 * 7 + 38, 5), "   80"); // block 8, dew point
    EXPECT_EQ(b.line().substr(380, 5), "    1");              // item 31 at 381-385
    // Item 30 was stored as 30 % 10 = 0, and a blank field reads as 0 too, so the text itself has
    // to show that the digit was written here.
    EXPECT_EQ(b.line().substr(489, 3), "  0");                // item 30 at 490-492
    EXPECT_EQ(shd::block_hour(8), 24);
    // Numbers just outside the tables read as 0 and are not taken from a neighbouring block or
    // item.
    EXPECT_EQ(l.block(0).item(1), 0);
    EXPECT_EQ(l.block(9).item(1), 0);
    EXPECT_EQ(l.daily_item(32), 0);
}

TEST(ShdTextFile, SummaryGroupsInBothHalvesAndTheLongLineShift) {
    shd::LineBuilder b(1550);
    b.summary_group(1, 0, 2).summary_group(2, 4, 7).summary_group(8, 7, 21);
    // The same group is written again 1000 columns further on with other numbers. Both copies are
    // read back below, which shows that neither overwrites the other.
    b.summary_group(1, 3, 11, shd::kLongLineShift);
    shd::DayLine l(b.line());
    EXPECT_EQ(l.summary_group(1).connective, 0);
    EXPECT_EQ(l.summary_group(1).word, 2);
    EXPECT_EQ(l.summary_group(2).connective, 4);
    EXPECT_EQ(l.summary_group(2).word, 7);
    EXPECT_EQ(l.summary_group(8).connective, 7);
    EXPECT_EQ(l.summary_group(8).word, 21);
    // In the five characters of a group the connective is the first and the word the third and
    // fourth: 7 and 21 here, with zeros at the second and fifth.
    EXPECT_EQ(b.line().substr(535, 5), "70210");
    EXPECT_EQ(l.summary_group(1, shd::kLongLineShift).connective, 3);
    EXPECT_EQ(l.summary_group(1, shd::kLongLineShift).word, 11);
    // Columns beyond a short line read as blanks.
    shd::DayLine short_line(shd::LineBuilder(520).line());
    EXPECT_EQ(short_line.summary_group(8).word, 0);
    EXPECT_EQ(short_line.daily_item(1, shd::kLongLineShift), 0);
}

// Two lines share the key 662, 4, 5 and differ in temperature, 18 and 28, so the value returned
// tells which was taken. Station 401 has the same month and day, so the station must be compared
// as well. Station 532 stands after 662, so the search must not give up at a higher station
// number.
TEST(ShdTextFile, FindDayComparesNumbersAndTakesTheFirstMatch) {
    std::vector<std::string> lines{
        day_line(520, 401, 4, 5),
        shd::LineBuilder(520).header(662, 4, 5, 30).daily(shd::daily::mean_temperature, 18).line(),
        shd::LineBuilder(520).header(662, 4, 5, 30).daily(shd::daily::mean_temperature, 28).line(),
    };
    // Leading zeros and blanks in the keys do not matter.
    lines.push_back(shd::LineBuilder(520).text(1, "532").text(19, "04").text(21, " 6").line());
    auto f = shd::TextFile::from_bytes(shd::text_file(lines));
    auto hit = f.find_day(662, 4, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->daily_item(shd::daily::mean_temperature), 18);
    EXPECT_TRUE(f.find_day(532, 4, 6));
    // Day 6 of month 4 exists for station 532 alone; station, month and day must all match in one
    // line.
    EXPECT_FALSE(f.find_day(662, 4, 6));
}

// Two stations' years of the longest lines are a real file; the limit is 16 station-years, and a byte more is
// refused unread.
TEST(ShdTextFile, SeveralStationsReadAndOnlyARunawayFileIsRefused) {
    shared::fixtures::TempFolder root;
    const std::string path = shd::text_file_path(root.str() + "\\", "1976", "47662");
    const std::string place = shd::fixture_path(1976, "47662");
    // 1976 is a leap year, so each station fills 366 lines, the most a station-year can have.
    const int leap_year[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<std::string> two;
    for (int station : {662, 401})
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= leap_year[m - 1]; ++d)
                two.push_back(day_line(1550, station, m, d, leap_year[m - 1]));
    ASSERT_TRUE(shared::fixtures::write_bytes(root.path(), place, shd::text_file(two)));
    auto f = shd::TextFile::read(path);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.record_count(), 732u);
    // Index 366 is the first line after the 366 of station 662, so it opens the second station's
    // year.
    EXPECT_EQ(f.line(366).station(), 401);

    const std::string line = day_line(1550, 662, 1, 1) + "\r\n";
    // A line with its CR LF is 1552 bytes, and the limit is exactly 16 * 366 = 5856 of them.
    // Without an even division the loop would stop below the limit and the boundary would go
    // untested.
    ASSERT_EQ(shd::kMaxFileBytes % line.size(), 0u);
    std::string at_limit;
    for (std::uint64_t n = 0; n < shd::kMaxFileBytes / line.size(); ++n)
        at_limit += line;
    // The limit itself is still accepted; one byte more is refused.
    for (const std::string& bytes : {at_limit, at_limit + " "}) {
        ASSERT_TRUE(shared::fixtures::write_bytes(root.path(), place, bytes));
        auto g = shd::TextFile::read(path);
        const bool over = bytes.size() > shd::kMaxFileBytes;
        EXPECT_EQ(g.ok(), !over) << bytes.size();
        if (over) {
            EXPECT_EQ(g.error(), shd::Error::unreadable);
            EXPECT_EQ(g.file_error(), platform::files::FileError::too_large);
        }
    }
}

TEST(ShdTextFile, ReadsFromAPathAsTheProgramsWriteIt) {
    shared::fixtures::TempFolder root;
    std::string bytes = shd::text_file(std::vector<std::string>{day_line(520, 662, 1, 1)});
    ASSERT_TRUE(shared::fixtures::write_bytes(root.path(), shd::fixture_path(1975, "47662"), bytes));
    std::string path = shd::text_file_path(root.str() + "\\", "1975", "47662");
    // The station number is cut to its last three characters, 47662 to 662, and the separator
    // added to the root is not doubled.
    EXPECT_EQ(path.substr(root.str().size()), "\\surface\\hourly_daily\\1975\\shd1975.662");
    auto f = shd::TextFile::read(path);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.record_count(), 1u);
    // Without a final backslash one is put in between; the year is taken trimmed.
    EXPECT_EQ(shd::text_file_path("d:", " 1975 ", "89532"), "d:\\surface\\hourly_daily\\1975\\shd1975.532");

    auto missing = shd::TextFile::read(shd::text_file_path(root.str(), "1976", "47662"));
    EXPECT_EQ(missing.error(), shd::Error::missing);
    // A folder is present but is no regular file, so it counts as unreadable, not as missing.
    auto folder = shd::TextFile::read(root.str() + "\\surface");
    EXPECT_EQ(folder.error(), shd::Error::unreadable);
}

TEST(ShdRecordReader, RecordsOnDemandLikeTheWholeFile) {
    std::vector<shd::LineBuilder> lines;
    for (int d = 1; d <= 3; ++d)
        lines.push_back(shd::LineBuilder(1550).header(662, 1, d, 31));
    std::string bytes = shd::text_file(lines);
    shared::fixtures::TempFolder root("shd-reader");
    shared::fixtures::write_bytes(root.path(), shd::fixture_path(1995, "662"), bytes);
    // Both sources run through the same checks, so reading from memory cannot drift from reading
    // from disc.
    for (bool on_disc : {false, true}) {
        auto r = on_disc ? shd::RecordReader::open(shd::text_file_path(root.str(), "1995", "662"))
                         : shd::RecordReader::from_bytes(bytes);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.line_length(), 1550u);
        EXPECT_EQ(r.record_count(), 3u);
        ASSERT_TRUE(r.record(2));
        // The record is fetched anew for each check because a view holds only until the next call.
        // Going from 2 back to 0 also shows that records can be read in any order.
        EXPECT_EQ(r.record(2)->day(), 3);
        EXPECT_EQ(r.record(0)->day(), 1);
        EXPECT_FALSE(r.record(3));
    }
    EXPECT_EQ(shd::RecordReader::from_bytes(std::string(600, ' ') + "\r\n").error(),
              shd::Error::bad_line_length);
    EXPECT_EQ(shd::RecordReader::from_bytes("").error(), shd::Error::bad_line_length);
    EXPECT_EQ(shd::RecordReader::open(shd::text_file_path(root.str(), "1996", "662")).error(),
              shd::Error::missing);
    // A tail shorter than a line is not a record.
    auto cut = shd::RecordReader::from_bytes(bytes.substr(0, bytes.size() - 100));
    // Three records are 4656 bytes. Less 100 leaves 4556, which is two records and a tail of 1452
    // characters, short of the 1550 a line needs.
    EXPECT_EQ(cut.record_count(), 2u);
}

// The builder throws when a number needs more characters than its field has, so a fixture cannot
// spill into the next column unnoticed. The minus sign takes a character too: -99 fits the wind
// direction field, 1234 does not, and a connective of 10 is too wide for its single character.
TEST(ShdFixture, AFieldThatDoesNotFitIsRefused) {
    shd::LineBuilder b(520);
    EXPECT_THROW(b.obs(1, shd::obs::wind_direction, 1234), std::out_of_range);
    EXPECT_THROW(b.summary_group(1, 10, 2), std::out_of_range);
    EXPECT_NO_THROW(b.obs(1, shd::obs::wind_direction, -99));
}

} // namespace
