/*
 * Pins what the shared readers and writers return for exact bytes: remark codes, monthly
 * registers, commentary and settings files, the station list, and the checks that tell text from
 * damaged content. Register tests build their bytes with a writer fixture and parse them from
 * memory or from a file, while the other file tests put bytes in a temporary folder and read them
 * back through the public functions. Many tests run a table of cases and print the case on
 * failure, so a new rule is usually added as a row. Expected texts are UTF-8, although the files
 * themselves hold code page 932.
 */
#include "platform/files/io.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/commentary_file.h"
#include "shared/formats/file_limit.h"
#include "shared/formats/remark_code.h"
#include "shared/formats/sd_register_file.h"
#include "shared/formats/settings_file.h"
#include "shared/formats/station_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sd = shared::sd;
using shared::fixtures::SdDayWriter;
using shared::fixtures::SdRegisterWriter;
using shared::fixtures::TempFolder;

// The kind matters for code 4: "d" gives "]", while "h", "D" and an empty kind give "#", so the
// comparison is case-sensitive. The sign of a code is ignored (-5 acts as 5, -1 as 1). Codes 1 and
// 6 replace the value with a mark, and codes without a meaning here, such as 2 or 10, give an
// empty text and not the bare value.
TEST(RemarkAppend, TableOfCodesAndKinds) {
    struct Case {
        const char* value;
        int code;
        const char* kind;
        const char* want;
    } cases[] = {
        {"12.3", 5, "d", "12.3)"}, {"12.3", 4, "d", "12.3]"},  {"12.3", 4, "h", "12.3#"},
        {"12.3", 4, "D", "12.3#"}, {"12.3", -5, "h", "12.3)"}, {"12.3", 1, "d", "× "},
        {"0.0", 6, "h", "― "},     {"12.3", 8, "d", "12.3 "},  {"12.3", 9, "h", "12.3*"},
        {"12.3", 0, "d", ""},      {"12.3", 2, "d", ""},       {"12.3", 3, "d", ""},
        {"12.3", 7, "d", ""},      {"12.3", 10, "d", ""},      {"12.3", -1, "d", "× "},
        {"12.3", 4, "", "12.3#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::remark_append(c.value, c.code, c.kind), c.want)
            << c.value << " " << c.code << " " << c.kind;
}

// The older coding differs from the newer one for the same numbers: 3 and 4 put a sign before the
// value, 2 leaves a single blank, and 0 or 10 keep the value with a blank behind it, where
// remark_append gives an empty text.
TEST(RemarkAppend, OlderCodingAndDirectionNames) {
    struct Case {
        int code;
        const char* want;
    } cases[] = {
        {1, "× "},    {2, " "},     {3, "≦12.3"}, {4, "≧12.3"},  {5, "12.3)"},  {6, "― "},  {7, "12.3 "},
        {8, "12.3 "}, {9, "12.3*"}, {0, "12.3 "}, {10, "12.3 "}, {-5, "12.3)"}, {-1, "× "}, {-3, "≦12.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::remark_append_before_1991("12.3", c.code), c.want) << c.code;

    // Directions run from 1 (NNE) to 16 (N), with 0 a dash; numbers on either side of that range
    // give an empty name.
    struct Dir {
        int n;
        const char* name;
    } dirs[] = {{0, " - "},  {1, "NNE"}, {4, "E"}, {8, "S"}, {12, "W"},
                {15, "NNW"}, {16, "N"},  {17, ""}, {-1, ""}};
    for (const auto& d : dirs)
        EXPECT_EQ(shared::kazamuki_name(d.n), d.name) << d.n;
}

// A stored word is ten times the quantity plus a one-digit remark: 2538 is 253 with remark 8, and
// -538 is -53 with remark 8. Division drops toward zero and the remark loses its sign.
TEST(SdItem, QuantityTruncatesTowardZeroAndDigitIsAbsolute) {
    EXPECT_EQ(sd::decode_item(2538), (sd::Item{253, 8}));
    EXPECT_EQ(sd::decode_item(-538), (sd::Item{-53, 8}));
    EXPECT_EQ(sd::decode_item(7), (sd::Item{0, 7}));
    EXPECT_EQ(sd::decode_item(-17008), (sd::Item{-1700, 8}));
    EXPECT_EQ(sd::decode_item(-8), (sd::Item{0, 8}));
    EXPECT_EQ(sd::decode_item(0), (sd::Item{0, 0}));
    EXPECT_EQ(sd::decode_item(-32768), (sd::Item{-3276, 8}));
    // The round trip works while the quantity still carries the sign: -10 splits into -1 and 0 and
    // comes back. A word such as -8 splits into 0 and 8, which no longer tells it from +8, so it
    // has no place in this list.
    for (int v : {-32768, -538, -10, 0, 1, 58, 23507, 32767}) {
        auto it = sd::decode_item(v);
        EXPECT_EQ(sd::encode_item(it.q, it.r), v) << v;
    }
}

// The path is taken apart from its name: "sd199001.401" gives year 1990, month 01 and extension
// 401. A name that is too short, or an empty path, must give an empty result and not a cut piece.
TEST(SdPath, AcceptsOnlyTheThreeSpellingsOfTheTwoLetters) {
    auto p = sd::check_path("d:\\surface\\genbo\\1990\\47401\\sd199001.401");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->year, "1990");
    EXPECT_EQ(p->month, "01");
    EXPECT_EQ(p->extension, "401");
    EXPECT_TRUE(sd::check_path("x\\SD199512.662"));
    EXPECT_TRUE(sd::check_path("x\\Sd199512.662"));
    EXPECT_FALSE(sd::check_path("x\\sD199512.662"));
    EXPECT_FALSE(sd::check_path("x\\sd19951.662")); // a month without its leading zero
    EXPECT_FALSE(sd::check_path("sd1995.662"));
    EXPECT_FALSE(sd::check_path(""));
    // Characters, not bytes: a Japanese folder name in front does not shift the name.
    auto j = sd::check_path("c:\\資料\\sd200504.662");
    ASSERT_TRUE(j);
    EXPECT_EQ(j->month, "04");
}

// The extension is the last three digits of the station number. 532 stands for 89532, and the
// other two extensions get 47 in front, so a path built by register_path leads back to its
// station.
TEST(SdPath, StationFromExtensionAndPathOfAFile) {
    EXPECT_EQ(sd::station_from_extension("532"), 89532);
    EXPECT_EQ(sd::station_from_extension("662"), 47662);
    EXPECT_EQ(sd::station_from_extension("401"), 47401);
    EXPECT_EQ(sd::register_path("e:\\data\\surface\\genbo\\", "1990", "47401", "05"),
              "e:\\data\\surface\\genbo\\1990\\47401\\sd199005.401");
    EXPECT_EQ(sd::register_path("d:\\surface\\genbo\\", "1995", "89532", "01"),
              "d:\\surface\\genbo\\1995\\89532\\sd199501.532");
}

// The header record is taken off before rounding, and the order matters. A size of 2.5 records is
// 1.5 days and rounds to 2, while rounding 2.5 first would give 2 records and 1 day. An empty file
// comes out as -1, which callers have to expect as a count.
TEST(SdFile, DayCountRoundsHalvesToEven) {
    EXPECT_EQ(sd::day_count(32 * 3072), 31);
    EXPECT_EQ(sd::day_count(29 * 3072), 28);
    EXPECT_EQ(sd::day_count(0), -1);
    EXPECT_EQ(sd::day_count(3072 + 1536), 0);     // 0.5 goes to 0
    EXPECT_EQ(sd::day_count(2 * 3072 + 1536), 2); // 1.5 goes to 2
    EXPECT_EQ(sd::day_count(3 * 3072 + 1537), 3);
}

// Words above 32767 must be read as unsigned: a height of 60000 taken as a signed 16-bit number
// would be -5536. The station word gets the same prefix rule as a file extension, so 991 becomes
// 47991 and 532 becomes 89532.
TEST(SdFile, HeaderSignedAndUnsignedWords) {
    SdRegisterWriter w;
    w.header.station_word = 991;
    w.header.year = 2005;
    w.header.month = 4;
    w.header.observations = 24;
    w.header.reports = 8;
    w.header.latitude_word = shared::fixtures::latitude_word(24.29);     // 24 deg 17.4 min
    // 153.983 degrees is 153 degrees and 58.98 minutes; it reads back as 59.0 because minutes are
    // held to a tenth.
    w.header.longitude_word = shared::fixtures::longitude_word(153.983); // above 32767
    w.header.heights = {90, 60000, 15, 0, 0, 0};
    w.header.address = "東京都　小笠原村 南鳥島";
    w.empty_days(30);
    auto f = sd::RegisterFile::from_bytes(w.bytes());
    EXPECT_EQ(f.day_count(), 30);
    auto h = f.header();
    EXPECT_EQ(h.station, 47991);
    EXPECT_EQ(h.year, 2005);
    EXPECT_EQ(h.month, 4);
    EXPECT_EQ(h.observations, 24);
    EXPECT_EQ(h.reports, 8);
    EXPECT_EQ(h.latitude_degrees, 24);
    EXPECT_DOUBLE_EQ(h.latitude_minutes, 17.4);
    EXPECT_GT(h.longitude_word, 32767u);
    EXPECT_EQ(h.longitude_degrees, 153);
    EXPECT_DOUBLE_EQ(h.longitude_minutes, 59.0);
    EXPECT_EQ(h.heights[1], 60000u);
    // Both the full-width and the ordinary blank inside the address are dropped on reading.
    EXPECT_EQ(h.address, "東京都小笠原村南鳥島");
    // The writer keeps its days, so changing the header and asking for the bytes again gives a
    // second register that differs in its header alone.
    w.header.station_word = 532;
    w.header.latitude_word = 49004; // 69 deg 0.4 min, above 32767
    h = sd::RegisterFile::from_bytes(w.bytes()).header();
    EXPECT_EQ(h.station, 89532);
    EXPECT_EQ(h.latitude_degrees, 69);
    EXPECT_DOUBLE_EQ(h.latitude_minutes, 0.4);
}

// The writer takes quantity and remark apart, the reader returns the joined word: 2132 with 8
// reads as 21328, -3 with 8 as -38, and 12 with 5 at hour 24 as 125.
TEST(SdFile, DayRecordItemsHoursDayByteSummaryAndRemarks) {
    SdRegisterWriter w;
    w.day(1).daily(9, 2132, 8).daily(13, -3, 8).hourly(1, 1, -1700, 8).hourly(24, 42, 12, 5).summary(1, 0xE5);
    w.day(2).day_byte(7).remark(1, "雷を伴う").summary(8, 0x1F);
    auto f = sd::RegisterFile::from_bytes(w.bytes());
    ASSERT_EQ(f.days_available(), 2);
    auto d1 = f.day(1);
    EXPECT_EQ(d1.day_of_month(), 1);
    EXPECT_EQ(d1.daily(9), 21328);
    EXPECT_EQ(d1.daily(13), -38);
    EXPECT_EQ(d1.hourly(1, 1), -17008);
    EXPECT_EQ(d1.hourly(24, 42), 125);
    EXPECT_EQ(d1.summary(1), 0xE5);
    auto d2 = f.day(2);
    EXPECT_EQ(d2.day_of_month(), 7); // the day the record carries, not its position
    EXPECT_EQ(d2.summary(8), 0x1F);
    // A remark line keeps its fixed length of 80 however short its text is.
    EXPECT_EQ(d2.remark_line(1).size(), 80u);
    // Outside the record's places: zeros, never a read beyond it.
    EXPECT_EQ(d1.hourly(25, 1), 0);
    EXPECT_EQ(d1.daily(513), 0);
    EXPECT_EQ(f.day(3).daily(9), 0);
    EXPECT_EQ(f.day(0).daily(9), 0);
    // The hourly item offsets of the layout.
    EXPECT_EQ(sd::hourly_item_offset(1, 1), 1028u);
    EXPECT_EQ(sd::hourly_item_offset(4, 1), 1284u);
    EXPECT_EQ(sd::hourly_item_offset(3, 42), 1024u + 4 + 168 + 82);
}

TEST(SdFile, TruncatedAndOversizedFiles) {
    SdRegisterWriter w;
    w.day(1).hourly(24, 1, 100, 8);
    std::string bytes = w.bytes();
    // Half of day 1 is missing: its count rounds to 0 (0.5 to even), so no day is offered.
    auto half = sd::RegisterFile::from_bytes(bytes.substr(0, 3072 + 1536));
    EXPECT_EQ(half.days_available(), 0);
    // Most of day 1 is there: the missing tail reads as zeros.
    auto most = sd::RegisterFile::from_bytes(bytes.substr(0, 3072 + 2000));
    EXPECT_EQ(most.days_available(), 1);
    // By the offsets above, hour 24 item 1 lies at 1024 + 7 * 256 + 4 + 168 = 2988 in its record.
    // That is past the 2000 bytes left, so the 100 written there is gone and a zero comes back.
    EXPECT_EQ(most.day(1).hourly(24, 1), 0);
    // A file of 40 days keeps its count but offers 31.
    SdRegisterWriter big;
    big.empty_days(40);
    auto b = sd::RegisterFile::from_bytes(big.bytes());
    EXPECT_EQ(b.day_count(), 40);
    EXPECT_EQ(b.days_available(), 31);
    EXPECT_EQ(b.day(31).day_of_month(), 31);
    // Day 32 has its bytes in the file, yet it reads as an empty record, because access stops at
    // the days offered and not at the end of the bytes.
    EXPECT_EQ(b.day(32).day_of_month(), 0);
}

// Which day of its month a register lacks, and a file larger than any month refused when opened.
TEST(SdFile, MissingDayOfTheMonthAndFilesLargerThanAMonth) {
    // missing_day wants whole records, unlike the rounded day count. With 1000 bytes cut from 31
    // days, 30.67 days are left; that rounds to 31, but day 31 is still reported missing. Zero
    // means the month is complete, so 28 days satisfy February 1995 and not February 1996. The
    // last row leaves 3062 bytes, less than a header, and the answer is day 1.
    struct Case {
        int days_written;
        std::size_t cut; // bytes left off the end
        int year, month;
        int missing;
    } cases[] = {
        {31, 0, 1995, 1, 0},  {30, 0, 1995, 1, 31}, {28, 0, 1995, 2, 0},
        {28, 0, 1996, 2, 29}, {29, 0, 1996, 2, 0},  {31, 1000, 1995, 1, 31},
        {18, 0, 1995, 1, 19}, {0, 0, 1995, 1, 1},   {31, 3072 * 31 + 10, 1995, 1, 1},
    };
    for (const auto& c : cases) {
        SdRegisterWriter w;
        w.empty_days(c.days_written);
        std::string bytes = w.bytes();
        bytes.resize(bytes.size() - c.cut);
        EXPECT_EQ(sd::RegisterFile::from_bytes(bytes).missing_day(c.year, c.month), c.missing)
            << c.days_written << " days, " << c.cut << " bytes cut, " << c.year << "-" << c.month;
    }
    // 2000 is a leap year because 400 divides it, 1900 is not, and a month outside the calendar
    // has no days.
    EXPECT_EQ(sd::month_days(2000, 2), 29);
    EXPECT_EQ(sd::month_days(1900, 2), 28);
    EXPECT_EQ(sd::month_days(1995, 13), 0);

    // A file longer than a month offers its first 31 days up to 16 times the largest register (the header and
    // 31 days), and is refused beyond: a runaway file, not a register.
    TempFolder t;
    SdRegisterWriter big;
    big.empty_days(40);
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "sd199501.662", big.bytes()));
    auto longer = sd::RegisterFile::open(t.str() + "/sd199501.662");
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->days_available(), 31);
    // At 3072 bytes a record the limit is 16 * 32 * 3072 = 1572864 bytes. A file of exactly that
    // size still opens and one byte more is refused.
    const std::uint64_t limit = 16 * 32 * sd::kRecordBytes;
    for (std::uint64_t size : {limit, limit + 1}) {
        // Growing the file this way fills it with zeros, so both sizes are reached without writing
        // a register that long.
        std::filesystem::resize_file(t.path() / "sd199501.662", size);
        auto f = sd::RegisterFile::open(t.str() + "/sd199501.662");
        EXPECT_EQ(f.ok(), size == limit) << size;
        if (!f) {
            EXPECT_EQ(f.error(), platform::files::FileError::too_large);
        }
    }
}

// The path mixes the temporary folder's own form with a tail in backslashes and a folder in
// capitals, so the open relies on the platform layer's path handling and not on the plain system
// call.
TEST(SdFile, OpensThroughThePlatformPathsAndReportsAMissingFile) {
    TempFolder t;
    SdRegisterWriter w;
    w.header.station_word = 662;
    w.empty_days(28);
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), shared::fixtures::sd_relative_path(1995, 2, 47662),
                                              w.bytes()));
    auto f = sd::RegisterFile::open(t.str() + "\\SURFACE\\genbo\\1995\\47662\\sd199502.662");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->day_count(), 28);
    // The folder exists and just the month differs, so this checks a missing file and not a
    // missing folder.
    auto missing = sd::RegisterFile::open(t.str() + "\\surface\\genbo\\1995\\47662\\sd199503.662");
    EXPECT_FALSE(missing);
}

// The remark of the item picks the day mark: 7 puts 前 in front and 9 puts 翌, so 23507 is 2350 with
// the first mark. Times are padded to four digits (109 becomes 0010). Remark 8 adds nothing, 5
// adds a bracket, 4 leaves an empty text, and 1 and 6 give their marks without a time.
TEST(SdTexts, TimesWithDayMarks) {
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(23507)), "前2350");
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(109)), "翌0010");
    EXPECT_EQ(sd::day_marked_time(sd::Item{30, 9}), "翌0030");
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(14308)), "1430");
    EXPECT_EQ(sd::day_marked_time(sd::Item{1430, 5}), "1430)");
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(14304)), "");
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(6)), "― ");
    EXPECT_EQ(sd::day_marked_time(sd::decode_item(1)), "× ");
}

// The byte splits into three high bits for the connective and five low bits for the word: 0x47 is
// connective 2 with word 7, and 0xE5 is connective 7 with word 5. The connective normally comes
// first, but 7 follows its word. The count n comes back through the reference, and 0x1F yields one
// mark and no connective.
TEST(SdTexts, SummaryBytes) {
    int n = 0;
    auto fog = sd::summary_pieces(0xE5, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(fog[0], "霧");
    EXPECT_EQ(fog[1], "を伴う");
    auto rain = sd::summary_pieces(0x47, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(rain[0], "一時");
    EXPECT_EQ(rain[1], "雨");
    auto missing = sd::summary_pieces(0x1F, n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(missing[0], "× ");
    auto empty_connective = sd::summary_pieces(0x22, n); // c 1: an empty piece of its own
    EXPECT_EQ(n, 2);
    EXPECT_EQ(empty_connective[0], "");
    EXPECT_EQ(empty_connective[1], "晴");
    EXPECT_EQ(sd::summary_word(24), "大風･雷");
    EXPECT_EQ(sd::present_weather_word(101), "降水現象");
    EXPECT_EQ(sd::present_weather_word(20), "");
    EXPECT_EQ(sd::present_weather_word(-1), "");
    EXPECT_EQ(sd::present_weather_word(102), "");
}

// Line ends are made uniform while the text is read: a lone CR ends a line and becomes CR LF, and
// a last line without an end gets one. An empty file stays empty and does not gain a blank line.
TEST(CommentaryFile, LinesEndAtCrLfOrCrAndEachGetsCrLf) {
    TempFolder t;
    struct Case {
        std::string bytes, want;
    } cases[] = {
        {"a\r\nb\r\nc", "a\r\nb\r\nc\r\n"},
        {"a\rb\r\n", "a\r\nb\r\n"},
        {"a\nb", "a\nb\r\n"}, // a lone LF is not a line end for this reader
        {"", ""},
        {"\r\n\r\n", "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "c.txt", c.bytes));
        auto text = shared::read_commentary_file(t.str() + "\\c.txt");
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.want);
    }
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "j.txt", "解説\r\n"));
    // The name is asked for in capitals though the file was written in lower case, so this also
    // depends on lookup that ignores case.
    EXPECT_EQ(shared::read_commentary_file(t.str() + "\\J.TXT"), "解説\r\n");
    EXPECT_FALSE(shared::read_commentary_file(t.str() + "\\none.txt"));
}

// The caret is the key's position, counted from 1, plus 280, held back to the end of a short text.
// An empty key counts as found at 1, which gives 281, and an absent one as 0, which gives 280. Ten
// characters before the key put it at 11 and the caret at 291.
TEST(CommentaryFile, CaretRule) {
    std::string long_text(1000, 'x');
    EXPECT_EQ(shared::commentary_caret(long_text, ""), 281);
    EXPECT_EQ(shared::commentary_caret("abc\r\n", ""), 5); // a short text: its end
    EXPECT_EQ(shared::commentary_caret("", ""), 0);
    EXPECT_EQ(shared::commentary_caret(long_text, "zz"), 280); // absent key: p 0
    std::string keyed = std::string(10, 'a') + "■第２章" + std::string(500, 'b');
    EXPECT_EQ(shared::commentary_caret(keyed, "■第２章"), 11 + 280);
    // Characters, not bytes: a Japanese text before the key counts one a character.
    std::string japanese = "あいう" + std::string("KEY") + std::string(400, 'c');
    // Three characters precede the key, so it stands at 4. Counted in UTF-8 bytes it would stand
    // at 10.
    EXPECT_EQ(shared::commentary_caret(japanese, "KEY"), 4 + 280);
}

// The rows cover an unquoted item cut at its comma with leading blanks skipped, a quoted item, and
// a quote that is not closed, which runs to the end of the file.
TEST(SettingsFile, ReadsTheFirstItemAndWritesOneQuotedLine) {
    TempFolder t;
    struct Case {
        std::string bytes, want;
    } cases[] = {
        {"\"c:\\data\"\r\n", "c:\\data"},
        {"  d:\\,x\r\n", "d:\\"},
        {"", ""},
        {"\"\"\r\n", ""},
        {"\"e:\\", "e:\\"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "s_zurude.txt", c.bytes));
        // The result is an optional compared with a text, so an empty file must give an empty text
        // that is present. A file that could not be read would not compare equal to "".
        EXPECT_EQ(shared::read_settings_file(t.str() + "\\s_zurude.txt"), c.want) << c.bytes;
    }
    EXPECT_FALSE(shared::read_settings_file(t.str() + "\\missing_zurude.txt"));

    EXPECT_EQ(shared::write_settings_file(t.str() + "\\w_zurude.txt", "d:\\資料"),
              platform::files::FileError::none);
    auto bytes = platform::files::read_all(t.str() + "/w_zurude.txt");
    ASSERT_TRUE(bytes);
    // The raw bytes are compared before the item is read back. A round trip alone would also pass
    // if writer and reader shared the same wrong encoding.
    EXPECT_EQ(*bytes, "\"d:\\\x8E\x91\x97\xBF\"\r\n");
    EXPECT_EQ(shared::read_settings_file(t.str() + "\\w_zurude.txt"), "d:\\資料");
    // A folder that does not exist: nothing written, the failure told.
    EXPECT_NE(shared::write_settings_file(t.str() + "\\no\\such\\s.txt", "d:\\"),
              platform::files::FileError::none);
    // A character code page 932 cannot hold: refused, the old file kept.
    EXPECT_NE(shared::write_settings_file(t.str() + "\\w_zurude.txt", "d:\\\U0001F600"),
              platform::files::FileError::none);
    EXPECT_EQ(shared::read_settings_file(t.str() + "\\w_zurude.txt"), "d:\\資料");
}

// Commas and line ends count alike here, so the last item wins whether it stands on its own line
// or behind another on the same one. As with the first-item reader, an empty file gives an empty
// text and a missing one an empty optional.
TEST(SettingsFile, ReadToItsEndTheLastItemWins) {
    TempFolder t;
    struct Case {
        std::string bytes, want;
    } cases[] = {
        {"\"c:\\old\"\r\n\"e:\\new\"\r\n", "e:\\new"},
        {"\"c:\\a\",\"d:\\b\"\r\n", "d:\\b"},
        {"\"c:\\only\"\r\n", "c:\\only"},
        {"", ""},
        {"\"\x8E\x91\x97\xBF\"", "資料"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "s_zurude.txt", c.bytes));
        EXPECT_EQ(shared::read_last_settings_item(t.str() + "\\s_zurude.txt"), c.want) << c.bytes;
    }
    EXPECT_FALSE(shared::read_last_settings_item(t.str() + "\\missing_zurude.txt"));
}

// A backslash is added between root and sub-folder just where the root lacks one, so "d:" and
// "d:\" lead to the same folder.
TEST(DataPath, SubfolderRule) {
    EXPECT_EQ(shared::data_subfolder("d:", "surface\\genbo\\"), "d:\\surface\\genbo\\");
    EXPECT_EQ(shared::data_subfolder("d:\\", "surface\\genbo\\"), "d:\\surface\\genbo\\");
    EXPECT_EQ(shared::data_subfolder("e:\\data", "surface\\genbo\\"), "e:\\data\\surface\\genbo\\");
    // The lengths sit on both sides of each step: 5 and 6 characters, 9 and 10, 15 and 16.
    struct Case {
        std::string path;
        double size;
    } cases[] = {{"d:\\ab", 17},      {"d:\\abc", 13},          {"d:\\abcdef", 13},
                 {"d:\\abcdefg", 12}, {"d:\\abcdefghijkl", 12}, {"d:\\abcdefghijklm", 10}};
    for (const auto& c : cases)
        EXPECT_EQ(shared::path_label_font_size(c.path), c.size) << c.path;
}

// Quoted and unquoted names are mixed on purpose within the records, since both must read alike.
// With a limit of 2 the third record is counted but not kept.
TEST(StationList, FiveItemsARecordAndALimit) {
    TempFolder t;
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "allst.csv",
                                              "47401,\"ワッカナイ\",\"宗谷\",稚内,1\r\n"
                                              "47662,\"トウキョウ\",\"東京\",\"東京\",44\r\n"
                                              "89532,\"ショウワ\",\"南極\",昭和,99\r\n"));
    auto l = shared::read_station_list(t.str() + "\\allst.csv", 2);
    ASSERT_TRUE(l);
    // This one has to be an assertion that stops the test, because the lines below index the
    // records.
    ASSERT_EQ(l->records.size(), 2u);
    EXPECT_EQ(l->records_in_file, 3);
    EXPECT_EQ(l->records[0].number, 47401);
    EXPECT_EQ(l->records[0].name, "稚内");
    EXPECT_EQ(l->records[1].code, 44);
    EXPECT_EQ(shared::station_name(*l, 47662), "東京");
    EXPECT_FALSE(shared::read_station_list(t.str() + "\\none.csv"));
}

// A file whose reader gave up on it is named with why under each fault of a copied disc: the system's reason
// where it cannot be read, the content where it reads; bytes of no format are told from text.
TEST(BadContent, EachDiscFaultIsToldWithItsReason) {
    // Permission bits do not hold back a superuser on Unix, so a fault made with them would read
    // as a sound file there.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        shared::fixtures::TempFolder t("bad-content");
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "data/table.csv",
                                                  "\"東京\",47662,12.5\r\n\"札幌\",47412,8.9\r\n"));
        const std::filesystem::path file = t.path() / "data/table.csv";
        ASSERT_TRUE(c.put(file)) << c.name;
        EXPECT_EQ(shared::bad_file_line(file.string()),
                  file.string() + ": " + (c.damaged ? std::string(shared::kBadContent) : c.reason))
            << c.name;
        EXPECT_EQ(shared::bad_files_text("表", {file.string()}),
                  "表を読み込めませんでした。\r" + shared::bad_file_line(file.string()))
            << c.name;
        // The fault is taken back while the folder still exists; the folder object goes out of
        // scope right after this line.
        c.undo(file);
    }
    EXPECT_FALSE(shared::no_text("\"東京\",47662\r\n\t12.5\x1a"));
    EXPECT_TRUE(shared::no_text(shared::fixtures::bad_file_bytes(shared::fixtures::BadFile::random, "")));
    // The length is given because a plain literal would end at its zero byte and leave just the
    // digits.
    EXPECT_TRUE(shared::no_text(std::string("47662\0", 6)));
    // Every byte of a long text is looked at, wherever it lies among the others; bytes of code page 932 at or
    // above 0x80 and the allowed control bytes beside it are text.
    for (std::size_t at = 0; at < 40; ++at)
        for (char c : {'\0', '\x01', '\x1f', '\x1b'}) {
            // The text is built anew on each pass, so the one stray byte is the only difference
            // from text that was just accepted. Its 40 bytes match the range of positions tried,
            // the last one included.
            std::string t = "\x93\x8c\x8b\x9e,47662\r\n\t12.5 \xff\x80 abcdefghijklmnopqrs";
            ASSERT_EQ(t.size(), 40u);
            EXPECT_FALSE(shared::no_text(t));
            t[at] = c;
            EXPECT_TRUE(shared::no_text(t)) << at << " " << int(c);
        }
    EXPECT_EQ(shared::bad_files_text("表", {}), "");
    // A box taller than the screen would hide its button: a screenful of files, then their count.
    const std::vector<std::string> many(13, "/nowhere/table.csv");
    const std::string text = shared::bad_files_text("表", many);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 13);
    EXPECT_TRUE(text.ends_with("\rほか 1 ファイル")) << text;
}

// A reader that cuts a block into lines learns its line feeds and its bytes of no text in one look, as
// no_text and a byte-by-byte search tell them: every byte of a block longer than the runs the look takes at
// once is looked at, wherever it lies, and the line feeds come in their order.
TEST(LineFeeds, EveryLineFeedAndEveryByteOfNoTextWhereverItLies) {
    // Line lengths change from one line to the next and every third line ends in LF alone, so line
    // ends fall at shifting distances from the start. Longer lines carry tabs and bytes above
    // 0x7F, and the tail has an end-of-file mark and no line end.
    std::string block;
    for (int i = 0; block.size() < 300; ++i)
        block += std::string("47662,12.5\t\x93\x8c\xff\x80 ").substr(0, 5 + i % 17) + (i % 3 ? "\r\n" : "\n");
    block += "\x1a last line without its end";
    auto feeds = [](const std::string& b) {
        std::vector<std::uint32_t> v;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i] == '\n')
                v.push_back(static_cast<std::uint32_t>(i));
        return v;
    };
    // Plain: ASCII alone, no control byte but tabs and line feeds, every CR before an LF.
    auto plain = [](const std::string& b) {
        for (std::size_t i = 0; i < b.size(); ++i) {
            // Where char is signed, a byte above 0x7F is negative and would miss the first
            // comparison without this cast.
            const auto c = static_cast<unsigned char>(b[i]);
            if (c >= 0x80 ||
                (c < 0x20 && c != '\t' && c != '\n' && (c != '\r' || i + 1 == b.size() || b[i + 1] != '\n')))
                return false;
        }
        return true;
    };
    // Both forms of the look must agree with the same byte-by-byte answers, so a change to one of
    // them is checked on its own.
    for (auto look : {shared::line_feeds, shared::line_feeds_narrow}) {
        // The starting points shift the contents around a 64-byte boundary, and 250 leaves a short
        // rest.
        for (std::size_t from : {0, 1, 63, 64, 250}) {
            const std::string b = block.substr(from);
            // The vector starts with a 7 that must survive: the look appends its positions and
            // does not clear what the caller already gathered.
            std::vector<std::uint32_t> ends{7};
            EXPECT_FALSE(look(b, ends).no_text) << from;
            std::vector<std::uint32_t> expected{7};
            for (std::uint32_t e : feeds(b))
                expected.push_back(e);
            EXPECT_EQ(ends, expected) << from;
        }
        std::string ascii;
        while (ascii.size() < block.size())
            ascii += "47662,12.5\t-3\r\n";
        for (std::size_t at = 0; at < block.size(); ++at)
            for (char c : {'\0', '\x01', '\x1f', '\x1b', '\n', '\r', '\x1a', '\x81', 'a'}) {
                // Both blocks are copied before the byte is replaced, so no change carries over to
                // the next position.
                for (std::string b : {block, ascii.substr(0, block.size())}) {
                    b[at] = c;
                    std::vector<std::uint32_t> ends;
                    const shared::TextBlock seen = look(b, ends);
                    // Of the bytes tried, the stray ones are those below 0x20 except LF, CR and
                    // the end-of-file mark. The test for c >= 0 keeps 0x81 out where char is
                    // signed, since it is negative there.
                    const bool stray = c != '\n' && c != '\r' && c != '\x1a' && c < 0x20 && c >= 0;
                    EXPECT_EQ(seen.no_text, stray) << at << " " << int(c);
                    // The expected answer is worked out on the changed copy, since a single byte
                    // can undo a pair: an 'a' written over the LF of a CR LF leaves a CR alone,
                    // and the block is no longer plain.
                    EXPECT_EQ(seen.plain, plain(b)) << at << " " << int(c);
                    EXPECT_EQ(shared::no_text(b), stray) << at << " " << int(c);
                    EXPECT_EQ(ends, feeds(b)) << at << " " << int(c);
                }
            }
    }
}

// No text layout marks a file's end: a last line without its end, with or without the old end-of-file mark,
// is whole. Only bytes that no text holds are told.
TEST(TextDamage, OnlyBytesNoTextHoldsAreTold) {
    const std::string garbled = "文字でないバイトが含まれています";
    // In the last row the literal is broken after \0 because "\012" would be read as one octal
    // escape, a line feed. The length 13 counts 6 bytes, the zero, 4 digits and point, and CR LF;
    // without it the string would stop at the zero.
    struct Case {
        const char* name;
        std::string bytes;
        std::string damage;
    } cases[] = {
        {"empty", "", ""},
        {"every line ended", "47662,12.5\r\n47412,8.9\r\n", ""},
        {"the last line without its end", "47662,12.5\r\n47412,8.9", ""},
        {"ended by LF or CR alone", "47662,12.5\n47412,8.9\r", ""},
        {"the old end-of-file mark after the last end", "47662,12.5\r\n\x1a", ""},
        {"the end-of-file mark after a line without its end", "47662,12.5\x1a", ""},
        {"bytes no text holds",
         std::string("47662,\0"
                     "12.5\r\n",
                     13),
         garbled},
    };
    TempFolder t("text-damage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shared::text_damage(c.bytes), c.damage);
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "data/table.csv", c.bytes));
        const std::string file = (t.path() / "data/table.csv").string();
        // An undamaged file is told by its path alone, and a damaged one by its path, a colon and
        // the damage.
        EXPECT_EQ(shared::text_file_line(file), c.damage.empty() ? file : file + ": " + c.damage);
    }
}
