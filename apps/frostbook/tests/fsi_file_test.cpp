// The fsi.txt line decoding, the one-station read and the table cells, in tables of cases.
#include "apps/frostbook/data_window.h"
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fsi_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace {

using frostbook::fixtures::day_code;
using frostbook::fixtures::days_code;
using frostbook::fixtures::FsiLineFields;

// Gives neighbouring fields different contents, so a field read from its neighbour's columns shows
// up as a wrong value: value 1 is day_code(1, 11), value 8 is day_code(8, 18) and value 3 is
// days_code(103). Index 0 of each array is a filler, because the fields count from 1.
TEST(FsiLine, DecodesEveryFieldAtItsColumns) {
    FsiLineFields s;
    s.station = 662, s.season_year = 1984;
    for (int c = 1; c <= 9; ++c)
        s.value[static_cast<std::size_t>(c)] = c % 3 == 0 ? days_code(100 + c) : day_code(c, 10 + c);
    s.flag = {0, 11, 12, 0, 14, 15, 0, 17, 18, 0};
    s.earliest = {"", "198311058", "198312019", "198401209"};
    s.latest = {"", "198404058", "198403291", "198403106"};
    s.start = {"", "1931", "1932", "", "1934", "1935", "", "1937", "1938"};
    std::string line = frostbook::fixtures::fsi_line(s);
    // The decoder works by position, so the writer's line length is settled first. With any other
    // width the field checks below would blame the decoder for a fault of the fixture.
    ASSERT_EQ(line.size(), 145u);
    frostbook::FsiLine f = frostbook::decode_fsi_line(line);
    EXPECT_EQ(f.station, 662);
    EXPECT_EQ(f.season_year, 1984);
    for (std::size_t c = 1; c <= 9; ++c)
        EXPECT_EQ(f.value[c], s.value[c]) << c;
    // Every third value is a number of days. Flags and start years are compared for the date
    // elements between them only, which is why 3, 6 and 9 are missing here.
    for (std::size_t c : {1u, 2u, 4u, 5u, 7u, 8u}) {
        EXPECT_EQ(f.flag[c], s.flag[c]) << c;
        EXPECT_EQ(f.start[c], s.start[c]) << c;
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(f.earliest[k], s.earliest[k]);
        EXPECT_EQ(f.latest[k], s.latest[k]);
    }
}

TEST(FsiLine, FullWidthCharactersCountAsOneColumn) {
    // A full-width character in the unread columns 62-63 keeps every later field in place.
    FsiLineFields s;
    s.station = 401, s.season_year = 2000;
    s.earliest[1] = "199910208";
    std::string line = frostbook::fixtures::fsi_line(s);
    // Offset 61 counts from zero and is column 62. In UTF-8 the mark takes three bytes, so four
    // bytes replace two and the line grows by two bytes while its count of characters stays the
    // same. A decoder that cut by bytes would read the earliest date two places too far left.
    line.replace(61, 2, "＊ ");
    EXPECT_EQ(frostbook::decode_fsi_line(line).earliest[1], "199910208");
}

// The remark decides before the date does: 3/5 with remark 1 is a cross and with remark 9 an empty
// cell, though both carry a valid day. The bare 2 is what the tables hold where nothing was read,
// and it shows as empty too. The break mark takes the place of the trailing blank, so marked and
// plain cells keep one width.
TEST(FsiCells, YearAndRecordDateCells) {
    struct Case {
        long v;
        bool date, marked;
        const char* text;
    } cases[] = {
        {day_code(11, 25), true, false, "11/25 "}, {day_code(3, 5), true, false, "3/ 5 "},
        {day_code(3, 5), true, true, "3/ 5*"},     {days_code(153), false, false, "153 "},
        {days_code(153), false, true, "153*"},     {day_code(3, 5, 1), true, false, "× "},
        {days_code(0, 6), false, false, "－ "},    {day_code(3, 5, 9), true, false, ""},
        {2, true, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frostbook::day_cell(static_cast<int>(c.v), c.date, c.marked), c.text) << c.v;
    // Nine characters: year, month, day and remark. An all-zero date gives an empty cell even with
    // remark 8, which on a real date lets it through, and an empty field has to come back empty.
    struct Rec {
        const char* field;
        const char* text;
    } recs[] = {{"198403058", "1984/ 3/ 5"}, {"198311259", "1983/11/25"}, {"000000008", ""},
                {"198403051", "× "},        {"198403056", "－ "},        {"198403052", ""}, {"", ""}};
    for (const auto& r : recs)
        EXPECT_EQ(frostbook::record_date_cell(r.field), r.text) << r.field;
}

// The limit itself belongs to the smaller layout: 14000 still gives 0.75 and font 11, and 14001 is
// the first width with factor 1 and font 12.
TEST(FsiCells, ScreenRuleKeepsTheSeparatorsVisible) {
    struct Case {
        int screen;
        double f;
        int font;
    } cases[] = {{14001, 1, 12}, {14000, 0.75, 11}, {20490, 1, 12}, {9600, 0.75, 11}};
    for (const auto& c : cases) {
        auto r = frostbook::screen_rule(c.screen);
        EXPECT_EQ(r.f, c.f);
        EXPECT_EQ(r.font, c.font);
    }
    EXPECT_EQ(frostbook::separator_width(1800 - 1280), 520);
    // The room left over can be negative, here 1200 - 1280 = -80 and below 0.75 * 1400 - 1080 =
    // -30. The width must still come out above zero, or the separator would vanish.
    EXPECT_GT(frostbook::separator_width(1200 - 1280), 0);
    EXPECT_GT(frostbook::separator_width(0.75 * 1400 - 1080), 0);
}

// A block is the nine-character record date followed by the four-digit start year, so 1961 09 05 8
// 1951 splits into date, remark and start. A cross or dash drops the start year as well. Blocks
// that are too short, or have a blank where the remark belongs, give an empty cell.
TEST(FsiCells, EarliestLatestBlocksAndNames) {
    struct Case {
        const char* block;
        const char* text;
    } cases[] = {
        {"1961090581951", "1961/ 9/ 5 (1951寒候年)"}, {"1961112591931", "1961/11/25 (1931寒候年)"},
        {"0000000081951", ""}, {"1961090511951", "×"}, {"1961090561951", "－"}, {"1961090521951", ""},
        {"2", ""}, {"", ""}, {"19610905 1951", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frostbook::kyoku_cell(c.block), c.text) << c.block;
    // Twelve characters go in and ten come out. The cut counts characters, not bytes, so it can't
    // split a multi-byte one. The next case shows that full-width blanks used as padding are taken
    // off the end.
    EXPECT_EQ(frostbook::clean_name("あいうえおかきくけこさし"), "あいうえおかきくけこ");
    EXPECT_EQ(frostbook::clean_name("東京　　　　　"), "東京");
}

class FsiRead : public ::testing::Test {
  protected:
    shared::fixtures::TempFolder dir{"fsi"};
    std::string write(const std::vector<FsiLineFields>& lines) {
        // Each call uses the same file name, so a path kept from an earlier call refers to the
        // newest lines. The order of the lines is the caller's and is kept, which the read depends
        // on.
        shared::fixtures::write_bytes(dir.path(), "fsi.txt", frostbook::fixtures::fsi_file(lines));
        return (dir.path() / "fsi.txt").string();
    }
    static FsiLineFields line(int station, int year, long frost_first) {
        FsiLineFields s;
        s.station = station, s.season_year = year;
        s.value[1] = frost_first;
        return s;
    }
};

// The lines run 401, 662, 662, 700, 662. The read passes over 401, lets the second 1980 line
// replace the first, and stops at 700, so the 1982 line behind it isn't reached. A data file must
// therefore keep its stations in ascending order.
TEST_F(FsiRead, LaterLineWinsAndALaterStationEndsTheRead) {
    auto a = line(662, 1980, day_code(12, 1));
    auto b = line(662, 1980, day_code(12, 2));
    b.earliest[1] = "197911018";
    auto other = line(700, 1981, day_code(1, 1));
    auto after = line(662, 1982, day_code(12, 3)); // past a later station: not read
    auto before = line(401, 1983, day_code(11, 1));
    std::string path = write({before, a, b, other, after});
    auto arrays = std::make_unique<frostbook::FsiArrays>();
    auto r = frostbook::fsi_chiten_read(*arrays, path, 662);
    EXPECT_TRUE(r.error.empty());
    EXPECT_EQ(arrays->value(1, 1, 1980), day_code(12, 2));
    // 2 is the value of a year without a line. It appears here for 1982, which lies behind the
    // stop, and for 1983, which belongs to another station.
    EXPECT_EQ(arrays->value(1, 1, 1982), 2);
    EXPECT_EQ(arrays->value(1, 1, 1983), 2);
    EXPECT_EQ(arrays->earliest(1, 1), "197911018");
    // Another station afterwards leaves nothing of the first.
    r = frostbook::fsi_chiten_read(*arrays, path, 555);
    EXPECT_EQ(arrays->value(1, 1, 1980), 2);
    EXPECT_EQ(arrays->earliest(1, 1), "");
}

// The 1990 flag spreads back over the years before it, down to the first table year, and not
// forward to 1991. The flag in 1995 stays on its own year, so 1994 keeps 0.
TEST_F(FsiRead, BreakIn1990MarksEveryEarlierYear) {
    auto y1990 = line(662, 1990, day_code(12, 1));
    y1990.flag[1] = 1;
    auto y1995 = line(662, 1995, day_code(12, 1));
    y1995.flag[2] = 3;
    auto arrays = std::make_unique<frostbook::FsiArrays>();
    frostbook::fsi_chiten_read(*arrays, write({y1990, y1995}), 662);
    EXPECT_EQ(arrays->flag(1, 1, 1951), 1);
    EXPECT_EQ(arrays->flag(1, 1, 1989), 1);
    EXPECT_EQ(arrays->flag(1, 1, 1991), 0);
    EXPECT_EQ(arrays->flag(1, 2, 1995), 3);
    EXPECT_EQ(arrays->flag(1, 2, 1994), 0);
}

TEST_F(FsiRead, YearsBeyondTheTablesAreSkippedAndCounted) {
    auto arrays = std::make_unique<frostbook::FsiArrays>();
    auto r = frostbook::fsi_chiten_read(
        *arrays, write({line(662, 1950, 12018), line(662, 2011, 12018), line(662, 2010, 12018)}), 662);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(arrays->value(1, 1, 2010), 12018);
    auto missing = frostbook::fsi_chiten_read(*arrays, (dir.path() / "none.txt").string(), 662);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(FsiRead, ProbeCountsShortFilesAsFound) {
    EXPECT_FALSE(frostbook::probe_fsi((dir.path() / "none.txt").string()).found);
    auto p = frostbook::probe_fsi(write({line(662, 2004, 2)}));
    EXPECT_TRUE(p.found);
    EXPECT_EQ(p.max_year, 2004);
    // Lines with station 0 and year 0 test the limit: 300 of them still count as a found file and
    // 301 don't. The file with one good line above shows that a short file is enough.
    std::vector<FsiLineFields> many(301, line(0, 0, 2));
    EXPECT_FALSE(frostbook::probe_fsi(write(many)).found);
    many.resize(300);
    EXPECT_TRUE(frostbook::probe_fsi(write(many)).found);
}

} // namespace

#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "apps/frostbook/snow_cap_file.h"
#include "apps/frostbook/snowcap_window.h"

namespace {

TEST(SnowCapLine, DecodesThePositionsAndCleansTheNames) {
    frostbook::fixtures::SnowCapFields s;
    s.station = 662, s.season_year = 1985, s.month = 10, s.day = 5, s.remark = 8, s.break_flag = 12;
    s.earliest = "19501003", s.start = "1951", s.mountain = 460, s.name = "富士山", s.kana = "ふじ さん";
    std::string l = frostbook::fixtures::snow_cap_line(s);
    auto c = frostbook::decode_snow_cap_line(l);
    EXPECT_EQ(c.station, 662);
    EXPECT_EQ(c.season_year, 1985);
    // The value packs month * 1000 + day * 10 + remark: 10 * 1000 + 5 * 10 + 8 = 10058. With month
    // and day zero only the remark is left, which gives the 1 checked further down.
    EXPECT_EQ(c.value, 10058);
    EXPECT_EQ(c.break_flag, 12);
    EXPECT_EQ(c.earliest, "19501003");
    EXPECT_EQ(c.start, "1951");
    EXPECT_EQ(c.mountain, 460);
    EXPECT_EQ(c.mountain_name, "富士山");
    EXPECT_EQ(c.mountain_kana, "ふじさん");
    s.remark = 1, s.month = 0, s.day = 0;
    EXPECT_EQ(frostbook::decode_snow_cap_line(frostbook::fixtures::snow_cap_line(s)).value, 1);
    struct Case {
        int v, b;
        const char* text;
    } cases[] = {{10058, 0, "10/ 5 "}, {9158, 3, "9/15*"}, {1, 0, "×  "}, {6, 0, "－  "}, {2, 0, ""}, {9159, 0, ""}};
    // These cells are one blank wider than those of day_cell after a cross or dash. The printed
    // fields depend on that blank, so the two cell functions can't stand in for each other.
    for (const auto& k : cases)
        EXPECT_EQ(frostbook::cap_cell(k.v, k.b), k.text) << k.v;
    EXPECT_EQ(frostbook::cap_earliest("19501003"), "1950/10/ 3");
}

// A column opens whenever the pair differs from the line before, not once for each pair. 401/325
// fills column 1 for 1970 and 1971, 402/325 opens column 2, and 401/325 comes back as column 3 for
// 1972. The second file goes on in column 3 with 1980, then 401/326 opens column 4.
TEST(SnowCapRead, PairsOpenColumnsInFileOrderAndResetsEveryColumn) {
    shared::fixtures::TempFolder dir{"caps"};
    auto pair = [](int station, int mountain, int year) {
        frostbook::fixtures::SnowCapFields s;
        s.station = station, s.mountain = mountain, s.season_year = year, s.month = 10, s.day = 1, s.remark = 8;
        return s;
    };
    shared::fixtures::write_bytes(dir.path(), "surface/mount_snow/smsp01.csv",
                                  frostbook::fixtures::snow_cap_file({pair(401, 325, 1970), pair(401, 325, 1971),
                                                                      pair(402, 325, 1970), pair(401, 325, 1972),
                                                                      pair(401, 325, 2011)}));
    shared::fixtures::write_bytes(dir.path(), "surface/mount_snow/smsp02.csv",
                                  frostbook::fixtures::snow_cap_file({pair(401, 325, 1980), pair(401, 326, 1980)}));
    auto t = std::make_unique<frostbook::SnowCapTables>();
    std::string root = dir.path().string() + "/";
    int skipped = frostbook::yama_data_read(*t, root, 2, 0);
    // The next file's first pair is the last one's: it goes on in the same column.
    EXPECT_EQ(t->yama_count, 4);
    EXPECT_EQ(skipped, 1); // 2011 lies beyond the tables
    EXPECT_EQ(t->value(1, 1971), 10018);
    EXPECT_EQ(t->value(3, 1972), 10018);
    EXPECT_EQ(t->value(3, 1980), 10018);
    EXPECT_EQ(t->col_station[2], 402);
    EXPECT_EQ(t->value(4, 1980), 10018);
    // Display kind 1, mountain 326: one office; nothing of the wider read remains.
    frostbook::yama_data_read(*t, root, 1, 326);
    EXPECT_EQ(t->yama_count, 1);
    // The narrow read fills only column 1, with 1980. Column 1 for 1971 and column 3 for 1972 held
    // dates after the wide read, so finding 2 in both proves that columns beyond the new count are
    // cleared too.
    EXPECT_EQ(t->value(1, 1971), 2);
    EXPECT_EQ(t->value(3, 1972), 2);
    frostbook::yama_data_read(*t, root, 1, 999);
    EXPECT_EQ(t->yama_count, 0);
}

} // namespace
