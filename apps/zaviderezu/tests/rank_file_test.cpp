// The rank file's lines and fields, the reader's stop at the next station, and the display texts of every
// item kind.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "apps/zaviderezu/month_rank_window.h"
#include "apps/zaviderezu/rank_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace zaviderezu;
using fixtures::RankLineFields;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// Checks the path of a rank line from text to displayed cell. Field sets from this helper are
// turned into text by the fixture writer, then either decoded directly or saved as a small rank
// file and read into a RankTable. The reading tests share one fixture, whose table outlives a
// single read, so they also show that a new read clears what the last one left. Table cells are
// indexed month, level, rank, counting from 1, with month 13 as the whole year. The last test
// stands apart and checks only the grid measurements for given screen sizes.
RankLineFields line(long station, int item, int hpa, int month, int hour, long value = 100) {
    RankLineFields s;
    s.station = station, s.item = item, s.hpa = hpa, s.month = month, s.hour = hour;
    // The values fall by one per rank, so a wrong rank column shows up as a wrong number: with
    // value 100, rank 1 holds 100 and rank 10 holds 91. The writer's ranks count from 0, the
    // decoded ones from 1.
    for (int k = 0; k < 10; ++k)
        s.ranks[static_cast<std::size_t>(k)] = {value - k, '8', 19990115};
    return s;
}

TEST(RankLine, DecodesEveryFieldAndReadsMissingColumnsAsZero) {
    RankLineFields s = line(47412, 3, 850, 13, 21);
    s.first = "195707";
    s.last = "200512";
    // Index 9 here is the tenth rank and comes back as ranks[10]; a negative value in the last
    // columns also tests the sign and the end of the line.
    s.ranks[9] = {-563, '5', 20011231};
    std::string l = fixtures::rank_line(s);
    // 47 characters of leading fields and ten ranks of 16 characters: 47 + 10 * 16 = 207. The cut
    // further down uses the same sum for three ranks.
    ASSERT_EQ(l.size(), 207u);
    SondeRankLine r = decode_rank_line(l);
    EXPECT_EQ(r.item, 3);
    EXPECT_EQ(r.hpa, 850);
    EXPECT_EQ(r.station, 47412);
    EXPECT_EQ(r.month, 13);
    EXPECT_EQ(r.hour, 21);
    EXPECT_EQ(r.period, "1957年07月～2005年12月");
    EXPECT_EQ(r.ranks[1].value, 100);
    EXPECT_EQ(r.ranks[1].remark, 8);
    EXPECT_EQ(r.ranks[1].date, 19990115);
    EXPECT_EQ(r.ranks[10].value, -563);
    EXPECT_EQ(r.ranks[10].remark, 5);

    // A line cut after the third rank: the fields beyond it read 0.
    SondeRankLine cut = decode_rank_line(l.substr(0, 16 * 3 + 47));
    // The third rank lies wholly inside the 95 characters kept, so it still reads 100 - 2 = 98.
    EXPECT_EQ(cut.ranks[3].value, 98);
    EXPECT_EQ(cut.ranks[4].value, 0);
    EXPECT_EQ(cut.ranks[4].remark, 0);
    EXPECT_EQ(cut.ranks[4].date, 0);
    // Blank fields read 0.
    EXPECT_EQ(decode_rank_key(std::string(20, ' ')).station, 0);
}

// Index 1 is 1000 hPa and index 25 is 5 hPa. A pressure that is not a level, such as 950, gives 0,
// which the reader's tests rely on to see such lines left out.
TEST(RankLine, LevelIndexesFollowTheTable) {
    EXPECT_EQ(level_index(1000), 1);
    EXPECT_EQ(level_index(925), 2);
    EXPECT_EQ(level_index(175), 14);
    EXPECT_EQ(level_index(5), 25);
    EXPECT_EQ(level_index(950), 0);
    EXPECT_EQ(level_index(0), 0);
}

struct CellCase {
    int item;
    // Heights and humidities are whole units, temperatures and speeds are tenths. Items 7 and 8
    // pack the direction above the speed: 270 * 10000 + 453 reads as 270° and 45.3 m/s.
    long value;
    int remark;
    // Year, month and day for most items, but only year and month for items 12, 14, 16 and 17:
    // 199901 shows as 1999-01.
    long date;
    const char* text;
};

TEST(RankCellText, EveryItemKindAndRemarkDigit) {
    const CellCase cases[] = {
        {1, 5880, 8, 19990115, "5880ｍ(1999-01-15)"},
        {12, 5880, 8, 199901, "5880ｍ(1999-01)"},
        {3, 0, 8, 19990115, "0.0℃(1999-01-15)"},
        {3, 5, 8, 19990115, "0.5℃(1999-01-15)"},
        {4, -563, 8, 19990115, "-56.3℃(1999-01-15)"},
        {14, -563, 8, 199901, "-56.3℃(1999-01)"},
        {6, 12, 8, 19990115, "12％(1999-01-15)"},
        {16, 12, 8, 199901, "12％(1999-01)"},
        {7, 270 * 10000 + 453, 8, 19990115, "45.3m/s 270°(1999-01-15)"},
        {7, 5 * 10000 + 120, 8, 19990115, "12.0m/s   5°(1999-01-15)"},
        {8, 45 * 10000 + 120, 8, 19990115, "12.0m/s  45°(1999-01-15)"},
        {8, 999 * 10000 + 123, 8, 19990115, "12.3m/s  ×  (1999-01-15)"},
        {7, 0, 8, 19990115, "0.0m/s  ―  (1999-01-15)"},
        {7, 361 * 10000 + 123, 8, 19990115, "12.3m/s °(1999-01-15)"},
        {17, 234, 8, 199901, "23.4m/s  (1999-01)"},
        {3, 123, 0, 19990115, " "},
        {3, 123, 5, 19990115, "???"},
        {5, 123, 8, 19990115, ""},
    };
    for (const auto& c : cases) {
        // A fresh table per case leaves just one filled cell: January, level 8 (500 hPa), rank 1.
        RankTable t;
        t.rank_value[1][8][1] = c.value;
        t.rank_remark[1][8][1] = c.remark;
        t.rank_date[1][8][1] = c.date;
        EXPECT_EQ(rank_cell_text(t, c.item, 1, 8, 1), c.text) << "item " << c.item << " value " << c.value;
    }
}

class RankRead : public ::testing::Test {
  protected:
    TempFolder root{"zaviderezu-rank"};
    // The file name is fixed, so a second call replaces the first file; a test must finish reading
    // one before it puts the next.
    std::string put(const std::vector<RankLineFields>& recs) {
        std::vector<std::string> lines;
        for (const auto& s : recs)
            lines.push_back(fixtures::rank_line(s));
        write_bytes(root.path(), "krnk2005.txt", fixtures::rank_file(lines));
        return (root.path() / "krnk2005.txt").string();
    }
    RankTable table;
    // Keeps the last progress value the reader reported; -1 means the callback has not run.
    int bar = -1;
    // The station is asked for by its last three digits, 412, while the lines carry 47412.
    RankReadResult read(const std::string& path, int station, int item, int hour) {
        return read_rank_file(path, {station, item, hour}, table, [this](int v) { bar = v; });
    }
};

TEST_F(RankRead, StopsAtTheNextStationAndKeepsOnlyTheChosenItemAndHour) {
    auto p =
        put({line(47401, 3, 500, 1, 9, 900), line(47412, 3, 500, 1, 9, 111), line(47412, 3, 500, 1, 21, 222),
             line(47412, 4, 500, 1, 9, 333), line(47412, 3, 950, 1, 9, 444), line(47412, 3, 500, 14, 9, 555),
             line(47412, 3, 500, 1, 9, 666), line(47646, 3, 500, 2, 9, 777), line(47412, 3, 500, 3, 9, 888)});
    ASSERT_EQ(read(p, 412, 3, 9), RankReadResult::ok);
    EXPECT_EQ(table.rank_found, 1);
    // The later line of the same month and level wins; 950 hPa and month 14 are not stored.
    EXPECT_EQ(table.rank_value[1][8][1], 666);
    // Rank 10 of the winning line, 666 - 9, shows that the later line replaces the whole set of
    // ranks and not just the first.
    EXPECT_EQ(table.rank_value[1][8][10], 657);
    EXPECT_EQ(table.rank_period[1][8], "1957年07月～2005年12月");
    for (int level = 1; level <= kLevels; ++level)
        if (level != 8) {
            // A remark of 0 marks a cell that no line filled, so the 950 hPa line has not landed
            // on another level.
            EXPECT_EQ(table.rank_remark[1][static_cast<std::size_t>(level)][1], 0);
        }
    // Reading stopped at 646: the 412 line after it was never read.
    EXPECT_EQ(table.rank_remark[3][8][1], 0);
    EXPECT_EQ(bar, 991);
}

TEST_F(RankRead, TheLastStationReadsToTheEndAndAStationOutOfOrderHidesTheRest) {
    auto p = put({line(47412, 3, 500, 1, 9), line(47936, 3, 500, 1, 9, 42)});
    ASSERT_EQ(read(p, 936, 3, 9), RankReadResult::ok);
    EXPECT_EQ(table.rank_value[1][8][1], 42);
    EXPECT_EQ(bar, 536);

    auto q = put({line(47646, 3, 500, 1, 9), line(47412, 3, 500, 1, 9)});
    ASSERT_EQ(read(q, 412, 3, 9), RankReadResult::ok);
    // 646 comes first and ends the search for 412. The result is still ok: whether anything was
    // found is told by rank_found, not by the return value.
    EXPECT_EQ(table.rank_found, 0);
}

// A station may hold any of an item's levels and months: a file ending at a line end inside a station's
// lines reads as that station with fewer of them, whatever the stations before it hold, and what it holds is
// in the table.
TEST_F(RankRead, AFileEndingInsideAStationsLinesReadsAsAStationWithFewerLines) {
    // Gives all 25 levels times 13 months of one item, in that order, with a value that names its
    // cell: level 25 in month 13 is 100 * 25 + 13 = 2513.
    auto station = [](long number, int item) {
        std::vector<RankLineFields> lines;
        for (int level = 1; level <= kLevels; ++level)
            for (int month = 1; month <= kMonths; ++month)
                lines.push_back(line(number, item, kLevelTable[static_cast<std::size_t>(level)], month, 9,
                                     100 * level + month));
        return lines;
    };
    std::vector<RankLineFields> whole;
    for (long number : {47412L, 47646L})
        for (int item : {3, 4}) {
            auto lines = station(number, item);
            whole.insert(whole.end(), lines.begin(), lines.end());
        }
    // One item's lines at one station, 325. The file runs 412 item 3, 412 item 4, 646 item 3, 646
    // item 4, so dropping one run removes 646's item 4, and dropping two leaves 412 as the last
    // station.
    const std::size_t run = kLevels * kMonths;
    struct Case {
        std::size_t dropped; // lines cut off the end
        int station, item;
        int found;      // rank_found
        bool top_month; // 5 hPa of the whole year held
    } cases[] = {
        {0, 646, 4, 1, true},        {0, 412, 4, 1, true},       {1, 646, 4, 1, false},
        {1, 646, 3, 1, true},        {run, 646, 4, 0, false},    {run, 646, 3, 1, true},
        {run + 1, 646, 3, 1, false}, {2 * run, 412, 4, 1, true},
    };
    for (const auto& c : cases) {
        auto lines = whole;
        lines.resize(lines.size() - c.dropped);
        EXPECT_EQ(read(put(lines), c.station, c.item, 9), RankReadResult::ok)
            << c.dropped << " " << c.station << " " << c.item;
        EXPECT_EQ(table.rank_found, c.found) << c.dropped << " " << c.station << " " << c.item;
        // The cell of the last line written for an item, hence the first to go when one line is
        // cut. Since the table is reused between cases, 0 also means the earlier case was cleared.
        EXPECT_EQ(table.rank_value[13][25][1], c.top_month ? 2513 : 0) << c.dropped;
        EXPECT_EQ(table.rank_value[1][1][1], c.found ? 101 : 0) << c.dropped;
    }
}

// Lines that a block of the reading cuts in two read as whole lines: a station's lines of more than a block,
// then the chosen one's.
TEST_F(RankRead, LinesAcrossTheReadingsBlocksReadWhole) {
    // 6000 lines of 207 characters put more than 1.2 million bytes ahead of the chosen station.
    std::vector<RankLineFields> lines(6000, line(47401, 3, 500, 1, 9));
    for (int level = 1; level <= kLevels; ++level)
        for (int month = 1; month <= kMonths; ++month)
            lines.push_back(
                line(47412, 3, kLevelTable[static_cast<std::size_t>(level)], month, 9, 100 * level + month));
    ASSERT_EQ(read(put(lines), 412, 3, 9), RankReadResult::ok);
    for (std::size_t m = 1; m <= kMonths; ++m)
        for (std::size_t level = 1; level <= kLevels; ++level) {
            ASSERT_EQ(table.rank_value[m][level][1], static_cast<long>(100 * level + m)) << m << " " << level;
            // The tenth rank sits at the end of its line, so checking it along with the first
            // covers both ends of a line that was split.
            ASSERT_EQ(table.rank_value[m][level][10], static_cast<long>(100 * level + m - 9))
                << m << " " << level;
        }
}

TEST_F(RankRead, ASecondReadingHoldsNothingOfTheFirst) {
    auto p = put({line(47412, 3, 500, 1, 9), line(47412, 4, 850, 2, 9)});
    ASSERT_EQ(read(p, 412, 3, 9), RankReadResult::ok);
    ASSERT_FALSE(table.rank_period[1][8].empty());
    ASSERT_EQ(read(p, 412, 4, 9), RankReadResult::ok);
    // The two lines differ in item, level and month, so the second read would not overwrite the
    // first one's cell; it is empty only because the table is cleared.
    EXPECT_TRUE(table.rank_period[1][8].empty());
    EXPECT_EQ(table.rank_remark[1][8][1], 0);
    EXPECT_EQ(table.rank_remark[2][4][1], 8);
}

TEST_F(RankRead, AMissingFileOrAFolderIsReportedWithAnEmptyTable) {
    // Set beforehand so that the 0 below proves the reset happens even when the file cannot be
    // opened.
    table.rank_found = 1;
    EXPECT_EQ(read((root.path() / "none.txt").string(), 412, 3, 9), RankReadResult::cannot_open);
    EXPECT_EQ(table.rank_found, 0);
    // Only "not ok" is asked for, because some systems let a folder be opened and fail at the
    // first read.
    EXPECT_NE(read(root.path().string(), 412, 3, 9), RankReadResult::ok);
}

TEST_F(RankRead, LinesWithoutTheirLineEndAndOverLongLinesStillRead) {
    std::string l = fixtures::rank_line(line(47412, 3, 500, 1, 9, 77));
    // The first line runs on for 10000 characters past its last field, and the second stops at the
    // end of the file.
    write_bytes(root.path(), "a.txt", l + std::string(10000, 'x') + "\n" + l);
    ASSERT_EQ(read((root.path() / "a.txt").string(), 412, 3, 9), RankReadResult::ok);
    EXPECT_EQ(table.rank_value[1][8][1], 77);
}

TEST(RankGridFrame, WideAndNarrowScreens) {
    RankGridFrame wide = rank_grid_frame(15360, 11520);
    EXPECT_EQ(wide.width, 14760);
    EXPECT_EQ(wide.height, 9720);
    EXPECT_EQ(wide.font_size, 10.5);
    EXPECT_EQ(wide.col0, 1309);
    EXPECT_EQ(wide.col1, 2609);
    EXPECT_EQ(wide.value_col, 2909);
    EXPECT_EQ(wide.row, 360);
    RankGridFrame narrow = rank_grid_frame(12000, 9000);
    EXPECT_EQ(narrow.width, 11400);
    EXPECT_EQ(narrow.height, 7200);
    EXPECT_EQ(narrow.font_size, 10);
    EXPECT_EQ(narrow.col0, 1338);
    EXPECT_EQ(narrow.col1, 2638);
    EXPECT_EQ(narrow.value_col, 2938);
    EXPECT_EQ(narrow.row, 270);
    // 14000 still counts as narrow, so the change to the larger font lies above it and at or below
    // 15360.
    EXPECT_EQ(rank_grid_frame(14000, 9000).font_size, 10);
}

} // namespace
