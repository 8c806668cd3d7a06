/*
 * Checks the reading and writing of code tables, event records and search tables, and the decoding
 * of stored values. Many tests build text or bytes with the fixture writers, parse them back and
 * compare fields, so a change of format has to reach both the writer and the reader. The short
 * record writer is also held to fixed bytes and to writing again what was read from it. Parsed
 * text fields come back padded with blanks, hence the trimming before many comparisons. Two
 * functions build the sample records, and no test relies on what another one left behind.
 */
#include "shared/hazard/code_tables.h"
#include "shared/hazard/event_record.h"
#include "shared/hazard/fixtures.h"
#include "shared/hazard/search_table.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace shared::hazard {
namespace {

namespace fx = fixtures;

TEST(CodeTables, SampleRoundTrip) {
    auto t = parse_code_tables(fx::code_table_text(fx::sample_code_tables()));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->kansho_count, 7);
    // Rows count from 1: with a count of 7 the last row is index 7, and index 0 reads 0.
    EXPECT_EQ(t->kokusai_bango[2], 47662);
    EXPECT_EQ(t->kokusai_bango[0], 0);
    EXPECT_EQ(t->kokusai_bango[7], 46999);
    EXPECT_EQ(t->fuken_chiten[44], 662);
    EXPECT_EQ(t->fuken_chiten[0], 0);
    EXPECT_EQ(t->ijyo_name[5], "大雪");
    // The two arrays are inverses: ijyo_order gives the code at a place, ijyo_place the place of a
    // code, so place 3 leads to code 5 and code 5 back to place 3.
    EXPECT_EQ(t->ijyo_order[3], 5);
    EXPECT_EQ(t->ijyo_place[5], 3);
    EXPECT_EQ(t->kishouchi_unit[30], "℃");
    EXPECT_EQ(t->chiiki_name[44][1], "多摩");
    EXPECT_EQ(t->higai70_bunrui[0], "鉄道：運休");
    // Row 2 agrees with the fields above: area 44 has station 662, and row 2 holds 47662, which is
    // 47000 + 662.
    EXPECT_EQ(t->office_row_of_area(44), 2);
    EXPECT_EQ(t->office_row_of_area_name("大阪"), 3);
    // No match is -1, because 0 is itself an index of the arrays.
    EXPECT_EQ(t->office_row_of_area_name(""), -1);
    // A code outside the table gives an empty name instead of a read past the array; 100 is the
    // highest name code a file may use.
    EXPECT_EQ(name_at(t->ijyo_name, 101), "");
    EXPECT_EQ(name_at(t->ijyo_name, -3), "");
}

// The sample's text with one record replaced: each case is a malformed file or a file at a bound.
TEST(CodeTables, Bounds) {
    // This text parses when left alone, so a refusal below comes from the one edit.
    const std::string good = fx::code_table_text(fx::sample_code_tables());
    struct Case {
        const char* what;
        std::string from, to;
        bool ok;
    };
    // A region's code is its area times 100 plus its number: 4401 is region 1 of area 44, 10020 is
    // region 20 of area 100 (both at their limits), and 2021 is region 21 of area 20, one too
    // many. Area 40000 is refused for a second reason besides its size: narrowed to a signed
    // 16-bit word before the range check it would be -25536 and pass a test of the upper limit
    // alone.
    const Case cases[] = {
        {"region 20 of area 100", "4401,\"多摩\"", "10020,\"多摩\"", true},
        {"region 21", "4401,\"多摩\"", "2021,\"多摩\"", false},
        {"name code 101", "5,\"大雪\"", "101,\"大雪\"", false},
        {"name code 100", "5,\"大雪\"", "100,\"大雪\"", true},
        {"scale code 11", "1,\"局地的\"", "11,\"局地的\"", false},
        {"not a number", "5,\"大雪\"", "5x,\"大雪\"", false},
        {"area 101", "662,44,", "662,101,", false},
        {"16-bit area", "662,44,", "662,40000,", false},
        {"cut after section 14", "-1,\"\"\r\n1,\"沿岸\"", "", false},
    };
    for (auto& c : cases) {
        std::string text = good;
        auto at = text.find(c.from);
        // Stops here if the sample no longer contains the row: erase and replace throw when given
        // npos as the position.
        ASSERT_NE(at, std::string::npos) << c.what;
        // An empty replacement cuts the text from the match to its end, not just the matched row.
        if (c.to.empty())
            text.erase(at);
        else
            text.replace(at, c.from.size(), c.to);
        EXPECT_EQ(parse_code_tables(text).has_value(), c.ok) << c.what;
    }
    EXPECT_FALSE(parse_code_tables(""));
}

TEST(CodeTables, RowAndEntryLimits) {
    auto t = fx::sample_code_tables();
    // 250 rows after row 0, the terminator included, is the most.
    for (int r = 1; r <= 250; ++r) {
        // The codes run from 101 to 350, so no two of the added rows share one.
        t.kansho_code[static_cast<std::size_t>(r)] = 100 + r;
        t.kansho_fuken[static_cast<std::size_t>(r)] = 0;
    }
    t.kansho_count = 250;
    EXPECT_TRUE(parse_code_tables(fx::code_table_text(t)));
    std::string over = fx::code_table_text(t);
    // The extra row goes in front of the first row that starts with -1,0,0, which pushes that row
    // one further down, past the limit the text above just met.
    over.insert(over.find("-1,0,0"), "999,0,0,\"\",\"\",\"\"\r\n");
    EXPECT_FALSE(parse_code_tables(over));
    // 21 categories fit, 22 do not.
    auto c = fx::sample_code_tables();
    c.higai70_count = 21;
    EXPECT_TRUE(parse_code_tables(fx::code_table_text(c)));
    c.higai70_count = 22;
    std::string text = fx::code_table_text(c);
    text.insert(text.find("\"-1\""), "\"21\",\"x\"\r\n");
    EXPECT_FALSE(parse_code_tables(text));
    // 101 elements is a malformed file.
    auto e = fx::sample_code_tables();
    for (int code = 0; code <= 100; ++code) {
        e.kishouchi_name[static_cast<std::size_t>(code)] = "e" + std::to_string(code);
        e.kishouchi_order[static_cast<std::size_t>(code == 0 ? 100 : code)] = static_cast<std::int16_t>(code);
    }
    e.kishouchi_count = 100;
    EXPECT_TRUE(parse_code_tables(fx::code_table_text(e)));
    std::string more = fx::code_table_text(e);
    auto at = more.find("e1,");
    at = more.find("\r\n", more.find("\"e0\""));
    more.insert(at + 2, "0,\"x\",\"y\"\r\n");
    EXPECT_FALSE(parse_code_tables(more));
}

TEST(RecordHeader, YearRule) {
    // The expected years follow one rule: a word below 50 gets 2000 added, 50 to 99 gets 1900, and
    // a larger one is a full year already. So 49 gives 2049, 50 gives 1950, -1 gives 1999, and 150
    // stays 150.
    const std::pair<long, int> cases[] = {{0, 2000},  {49, 2049},   {50, 1950},   {99, 1999},
                                          {-1, 1999}, {1901, 1901}, {2003, 2003}, {150, 150}};
    for (auto [word, year] : cases)
        EXPECT_EQ(year_of_word(word), year) << word;
}

// Fills the first and last entries a short record can hold, values 1 and 12 and damage 1 and 25,
// so that an offset wrong by one entry shows at either end. Index 0 is not used. The arguments of
// the header are its words 1 to 8 in order, which makes the month word 5. The negative numbers
// check the sign: -17874 is 47662 - 65536, as a signed 16-bit word holds 47662.
EventRecord sample_record() {
    EventRecord r;
    r.header = fx::header(662, 44, 1998, 5, 3, 30, 4, 2);
    r.header.w[9] = 1;
    r.values[1] = {10, 9650, {330, 1520, 0, 0, -17874}, "東京"};
    r.values[12] = {20, 2345, {331, 0, 0, 0, 123}, "八王子"};
    r.damage[1] = {21, 4};
    r.damage[25] = {43, -999};
    r.damage_source = "消防庁";
    r.publication = "気象月報";
    r.no_times_mark = "1";
    r.summary_text = "前線が停滞した。\n大雨となった。";
    return r;
}

TEST(EventRecord, LayoutAndByteOrder) {
    auto r = sample_record();
    for (auto layout : {Layout::short_little_endian, Layout::short_big_endian}) {
        for (auto pad : {fx::Padding::nul, fx::Padding::blank}) {
            // Both paddings must read back alike, so the expectations below don't depend on pad.
            std::string bytes = fx::record_bytes(r, layout, pad);
            ASSERT_EQ(bytes.size(), kShortRecordBytes);
            EXPECT_EQ(layout_of(bytes, bytes.size()), layout);
            auto back = parse_event_record(bytes);
            EXPECT_EQ(back.layout, layout);
            EXPECT_EQ(back.header.word(5), 3);
            EXPECT_EQ(back.header.word(25), 0);
            EXPECT_EQ(back.values[1].stored_value, 9650);
            EXPECT_EQ(back.values[1].words[4], -17874);
            EXPECT_EQ(back.values[12].element_code, 20);
            // The width counts characters after the conversion, not bytes: 2 characters and 14
            // blanks make 16, although the two take 4 bytes in the file. In the same way the
            // source is 3 + 47 = 50 and the mark 1 + 4 = 5.
            EXPECT_EQ(back.values[1].site_name, "東京" + std::string(14, ' '));
            EXPECT_EQ(back.damage[25].item_value, -999);
            EXPECT_EQ(back.damage_source, "消防庁" + std::string(47, ' '));
            EXPECT_EQ(back.no_times_mark, "1    ");
            EXPECT_EQ(platform::text::rtrim(back.summary_text), "前線が停滞した。\n大雨となった。");
        }
    }
    // A big-endian month reads 768 little-endian; both months 0 pass the little-endian test.
    std::string be = fx::record_bytes(r, Layout::short_big_endian);
    // Words count from 1 and take two bytes each, so word 5, the month, starts at byte 2 * (5 - 1)
    // = 8.
    EXPECT_EQ(static_cast<unsigned char>(be[8]), 0);
    EXPECT_EQ(static_cast<unsigned char>(be[9]), 3);
    // 14 bytes are just enough for words 1 to 7, the last of which is the second month.
    EXPECT_EQ(layout_of(std::string(14, '\0'), 3072), Layout::short_little_endian);
    // Length decides first: a long file is long even when its words pass the little-endian test.
    EXPECT_EQ(layout_of(std::string(14, '\0'), kLongRecordBytes), Layout::long_big_endian);
}

TEST(EventRecord, LongRecordAndSplitTexts) {
    auto r = sample_record();
    r.header.w[25] = 4401;
    r.values[24] = {30, 532999, {101, 0, 0, 0, 0}, "とても長い名前の観測所その二十四"};
    r.values[2] = {11, 16250, {}, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ"}; // 32 bytes, no NUL in either part
    r.damage[80] = {70, 1010};
    // 60 characters are more than the 50 of a short record's field, so they come back whole only
    // if the reader goes on past the first 50.
    r.damage_source = std::string(60, 'a');
    r.summary_text2 = "続き";
    for (auto pad : {fx::Padding::nul, fx::Padding::blank}) {
        std::string bytes = fx::record_bytes(r, Layout::long_big_endian, pad);
        ASSERT_EQ(bytes.size(), kLongRecordBytes);
        auto back = parse_event_record(bytes);
        ASSERT_TRUE(back.is_long());
        EXPECT_EQ(back.header.word(25), 4401);
        // 532999 needs more than 16 bits, so this also checks that the stored value is read at its
        // full width.
        EXPECT_EQ(back.values[24].stored_value, 532999);
        EXPECT_EQ(platform::text::rtrim(back.values[24].site_name), "とても長い名前の観測所その二十四");
        EXPECT_EQ(back.values[2].site_name, "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ" + std::string(16, ' '));
        EXPECT_EQ(back.damage[80].item_value, 1010);
        EXPECT_EQ(platform::text::rtrim(back.damage_source), std::string(60, 'a'));
        EXPECT_EQ(back.damage_source.size(), 100u);
        EXPECT_EQ(platform::text::rtrim(back.summary_text2), "続き");
        // Read as a short record (no length test): entries 13.. stay empty.
        auto short_read = parse_event_record(bytes, false);
        // With the length left out, the months alone decide, and they can only tell the two byte
        // orders of a short record apart.
        EXPECT_EQ(short_read.layout, Layout::short_big_endian);
        EXPECT_EQ(short_read.values[24].element_code, 0);
        // Entry 1 lies at the same place in both big-endian layouts, so it is read correctly even
        // under the wrong one.
        EXPECT_EQ(short_read.values[1].stored_value, 9650);
    }
    // A short record has no entries 13..24 or 26..80.
    auto s = parse_event_record(fx::record_bytes(r, Layout::short_little_endian));
    // The record still has both entries set; the short layout has no room for them, so they are
    // lost in writing.
    EXPECT_EQ(s.values[24].element_code, 0);
    EXPECT_EQ(s.damage[80].item_code, 0);
}

TEST(EventRecord, TextFieldsAndTruncatedFiles) {
    // Text ends at the first NUL: the xyz after it must not show up, and blanks fill the field
    // instead.
    std::string bytes = platform::text::utf8_to_cp932_lossy("東京") + std::string(1, '\0') + "xyz";
    EXPECT_EQ(text_field(bytes, 16), "東京" + std::string(14, ' '));
    EXPECT_EQ(text_field(std::string(16, 'a'), 16), std::string(16, 'a'));
    // Truncated and empty files read as zeros and blanks, never beyond their bytes.
    auto r = parse_event_record(std::string(20, '\x01'));
    // 20 bytes hold only the first ten words of the header, so the entries and texts after it have
    // no bytes at all.
    EXPECT_EQ(r.values[1].element_code, 0);
    EXPECT_EQ(r.summary_text, std::string(2048, ' '));
    auto empty = parse_event_record("");
    // Missing months count as 0, and two zero months pass the little-endian test.
    EXPECT_EQ(empty.layout, Layout::short_little_endian);
}

// A record of each layout is whole; one of another length (a long record cut to its half is read as a short
// one), or whose header's months and days are no dates, is not.
TEST(EventRecord, WholeRecordsHaveALayoutsLengthAndDatedHeaders) {
    // A month or day of 0 is accepted in either date, so the limits are 0 to 12 and 0 to 31. The
    // day is not checked against its month by these cases.
    const EventRecord dated{Layout::short_big_endian, fx::header(662, 44, 98, 5, 12, 31, 0, 0)};
    struct Case {
        RecordHeader header;
        std::uint64_t length;
        bool whole;
    } cases[] = {
        {dated.header, kShortRecordBytes, true},
        {dated.header, kLongRecordBytes, true},
        {dated.header, kLongRecordBytes / 2, false},
        {dated.header, kShortRecordBytes - 1, false},
        {dated.header, kShortRecordBytes + 1, false},
        {fx::header(662, 44, 98, 5, 13, 1), 3072, false},
        {fx::header(662, 44, 98, 5, 3, 32), 3072, false},
        {fx::header(662, 44, 98, 5, 3, 1, -1, 0), 3072, false},
        {fx::header(662, 44, 98, 5, 0, 0, 12, 31), 3072, true},
    };
    for (const auto& c : cases) {
        // The layout keeps its default even for the long length, so the verdict must come from the
        // length passed in and the header.
        EventRecord r;
        r.header = c.header;
        EXPECT_EQ(whole_record(r, c.length), c.whole)
            << c.length << " " << c.header.word(5) << "/" << c.header.word(6) << "-" << c.header.word(7);
    }
}

TEST(SearchTable, EntriesAndTrailingBytes) {
    std::vector<RecordHeader> entries = {fx::header(662, 44, 98, 5, 3, 1),
                                         fx::header(412, 14, 2003, 1, 12, 30, 1, 2)};
    // Three bytes are less than an entry, so they are dropped and the two whole entries are still
    // read.
    std::string bytes = fx::search_table_bytes(entries) + "abc";
    auto back = parse_search_table(bytes);
    ASSERT_EQ(back.size(), 2u);
    // The table keeps the year word as stored; turning 98 into 1998 is left to year_of_word.
    EXPECT_EQ(back[0].word(3), 98);
    EXPECT_EQ(back[1].word(7), 1);
    EXPECT_TRUE(parse_search_table("").empty());
    // A big-endian header read in its byte order gives the same table entry.
    std::string be_rec =
        fx::record_bytes(EventRecord{Layout::short_big_endian, entries[0]}, Layout::short_big_endian);
    // table_bytes has one fixed byte order, whichever order the header was read in, so entries can
    // be compared as bytes.
    EXPECT_EQ(header_of(be_rec, true).table_bytes(), entries[0].table_bytes());
}

// The largest table the record files' names allow is read; the limit is 16 times it, and a byte more is
// refused unread (the table at the limit itself, half a gigabyte in memory, is left to the size check).
TEST(SearchTable, OnlyARunawayTableIsRefused) {
    // An entry takes 48 bytes, which makes the largest table 31933440 bytes.
    EXPECT_EQ(kLargestSearchTableBytes, 48u * 665280);
    EXPECT_EQ(kMaxSearchTableBytes, 16 * kLargestSearchTableBytes);
    // The process id in the name keeps test runs at the same time out of each other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hazard-table-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "sgtable.stb";
    {
        // The stream lives only in this block, so the entry is written out and the file closed
        // before it is resized.
        std::ofstream(path.string(), std::ios::binary)
            << fx::search_table_bytes({fx::header(662, 44, 98, 5, 3, 1)});
    }
    // Growing the file fills it with zeros: only the first entry has data, and the zero entries
    // still count towards the size.
    std::filesystem::resize_file(path, kLargestSearchTableBytes);
    std::vector<RecordHeader> largest;
    std::uint64_t length = 0;
    ASSERT_EQ(read_search_table(path.string(), largest, length), platform::files::FileError::none);
    EXPECT_EQ(largest.size(), 665280u);
    EXPECT_EQ(length, kLargestSearchTableBytes);
    EXPECT_EQ(largest[0].word(1), 662);
    std::filesystem::resize_file(path, kMaxSearchTableBytes + 1);
    // The vector still holds the entries of the read before, so this shows that a refusal empties
    // it and yet reports the length found.
    EXPECT_EQ(read_search_table(path.string(), largest, length), platform::files::FileError::too_large);
    EXPECT_EQ(length, kMaxSearchTableBytes + 1);
    EXPECT_TRUE(largest.empty());
    std::filesystem::remove_all(dir);
}

// A short record with every kind of field set, texts of both widths of characters.
EventRecord full_short_record() {
    EventRecord r;
    r.header = fx::header(662, 44, 98, 5, 5, 10, 5, 12);
    r.header.w[9] = 1;
    r.header.w[24] = -7;
    r.values[1] = {11, 16123, {510, 1430, 512, 900, 1000}, "東京 大手町"};
    // 16 one-byte characters fill the name field, which leaves no room for padding or a closing
    // NUL.
    r.values[12] = {20, -5, {1, 2, 3, 4, -17874}, "ABCDEFGHIJKLMNOP"};
    r.spare_text = "予備";
    r.damage[1] = {10, 12};
    r.damage[25] = {70, -999};
    r.damage_source = "消防庁";
    r.publication = "気象月報";
    // 200 is above 127, so it would come back as -56 if the byte were read as signed.
    r.spare_byte = 200;
    r.no_times_mark = "1";
    r.summary_text = "大雨となった。\n二行目";
    return r;
}

TEST(ShortRecordWriter, RoundTripInBothOrdersAndPaddings) {
    EventRecord r = full_short_record();
    for (bool big : {false, true})
        for (char pad : {' ', '\0'}) {
            std::string bytes = short_record_bytes(r, big, pad);
            ASSERT_EQ(bytes.size(), kShortRecordBytes);
            // What is read back has its texts padded with blanks, so writing it again gives the
            // same bytes only if the writer drops trailing blanks before it pads. The name of
            // entry 1 has 6 characters in 11 bytes and comes back as 16 characters, 21 bytes;
            // without the trimming, a NUL-padded record would get blanks in the last 5 bytes of
            // that field.
            EventRecord back = parse_event_record(bytes);
            EXPECT_EQ(back.layout, big ? Layout::short_big_endian : Layout::short_little_endian);
            EXPECT_EQ(back.header.w, r.header.w);
            // Entries start at 1, and a short record has 12 of them.
            for (std::size_t k = 1; k <= 12; ++k) {
                EXPECT_EQ(back.values[k].element_code, r.values[k].element_code) << k;
                EXPECT_EQ(back.values[k].stored_value, r.values[k].stored_value) << k;
                EXPECT_EQ(back.values[k].words, r.values[k].words) << k;
                EXPECT_EQ(platform::text::rtrim(back.values[k].site_name), r.values[k].site_name) << k;
            }
            EXPECT_EQ(back.damage[25].item_value, -999);
            EXPECT_EQ(platform::text::rtrim(back.damage_source), "消防庁");
            EXPECT_EQ(back.spare_byte, 200);
            EXPECT_EQ(platform::text::rtrim(back.summary_text), r.summary_text);
            // Written again from what was read: the same bytes.
            EXPECT_EQ(short_record_bytes(back, big, pad), bytes);
        }
    // Word 1 = 258: most significant byte first in a big-endian record.
    r.header.w[1] = 258;
    EXPECT_EQ(short_record_bytes(r, true).substr(0, 2), std::string("\x01\x02", 2));
    EXPECT_EQ(short_record_bytes(r, false).substr(0, 2), std::string("\x02\x01", 2));
    // The fixture writer's short layouts are this writer.
    EXPECT_EQ(fx::record_bytes(r, Layout::short_big_endian, fx::Padding::blank), short_record_bytes(r, true));
}

TEST(ShortRecordWriter, TextsCutAtACharacterBoundary) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* bytes; // as UTF-8 of the cut, blank-padded
    };
    // Widths are bytes in CP932, where a kanji takes two and a half-width kana one. Three kanji in
    // 5 bytes leave one byte for the third, so it is dropped whole and a blank fills the gap. The
    // circled digit in the last case is three bytes in UTF-8 but two in CP932, so with the A it
    // just fits in 3.
    const Case cases[] = {
        {"東京都", 5, "東京 "},
        {"東京都", 6, "東京都"},
        {"A東京", 4, "A東 "},
        {"abc   ", 4, "abc "},
        {"", 3, "   "},
        {"ｱｲｳｴ", 3, "ｱｲｳ"},
        {"A\xE2\x91\xA0", 3, "A\xE2\x91\xA0"},
    };
    for (auto& c : cases) {
        std::string field = cp932_field(c.text, c.width);
        EXPECT_EQ(field.size(), c.width) << c.text;
        EXPECT_EQ(platform::text::cp932_to_utf8(field), c.bytes) << c.text;
    }
    // The length is given because the expected string contains NULs, where a plain literal would
    // end.
    EXPECT_EQ(cp932_field("ab", 4, '\0'), std::string("ab\0\0", 4));
}

TEST(DecodeValue, FamiliesAndExactComparisons) {
    struct Case {
        int code;
        std::int32_t stored;
        const char* bound;
        int cmp; // decoded value compared with the bound
    };
    // Codes 10 and 20 store tenths. Codes 11 and 13 keep them in the last three digits: 16250
    // gives 250, or 25.0, and -1 wraps to 999, or 99.9. Codes 30 and 46 keep them in the
    // thousands, with 500 added to the size of a negative value: 552000 gives 552, then 500 - 552
    // = -52, or -5.2. Codes 25 and 99 store whole units. A bound is read as far as it is a number,
    // so 12.5mm is 12.5 and abc is 0.
    const Case cases[] = {
        {10, 3, "0.3", 0},          {10, 9650, "965", 0},        {11, 16250, "25", 0},
        {13, 5123, "12.3", 0},      {30, 552000, "-5.2", 0},     {30, 123456, "12.3", 0},
        {30, 499999, "49.9", 0},    {30, 500000, "0", 0},        {46, 532999, "-3.2", 0},
        {25, 120, "120", 0},        {25, 120, "119.99", 1},      {20, 12345, "1234.5", 0},
        {20, 12345, "1234.51", -1}, {20, 12345, " 1.2345e3", 0}, {11, -1, "99.9", 0},
        {99, -7, "-7", 0},          {20, 0, "abc", 0},           {20, 5, "12.5mm", -1},
    };
    for (auto& c : cases) {
        // Both sides stay decimal, because 1234.5 against 1234.51 must not hang on binary
        // rounding.
        auto v = decode_value(c.code, c.stored);
        EXPECT_EQ(compare(ExactDecimal::of_tenths(v.tenths), ExactDecimal::parse(c.bound)), c.cmp)
            << c.code << " " << c.stored << " " << c.bound;
    }
    EXPECT_DOUBLE_EQ(ExactDecimal::parse("-12.5x").as_double(), -12.5);
}

} // namespace
} // namespace shared::hazard
