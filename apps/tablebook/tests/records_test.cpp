// The annual record reader, the station name list, the readers of the station files and the cell builders.
#include "apps/tablebook/cells.h"
#include "apps/tablebook/fixtures/sa_writer.h"
#include "apps/tablebook/station_files.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/s10dm/fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tablebook;
namespace s10 = shared::s10dm;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

TEST(SaRead, LastLineWinsAndShortLinesReadZero) {
    // The third argument cuts the second record to 120 characters, which ends it before some of
    // the cells read below.
    SaLineBuilder a(401, 2000), b(402, 2001, 120);
    a.field(Element::temp_mean, 85, 8).field(Element::precip24_max_date, 715, 8).field(Element::gust_max_dir, 16, 5);
    b.field(Element::pressure_station, 10132, 8);
    SaData one = sa_read(sa_file({a}));
    EXPECT_EQ(one.station_index, 401);
    EXPECT_EQ(one.year, 2000);
    EXPECT_DOUBLE_EQ(one.value(Element::temp_mean), 8.5);
    EXPECT_EQ(one.at(Element::precip24_max_date).raw, 715);
    EXPECT_EQ(one.at(Element::gust_max_dir).raw, 16);
    EXPECT_EQ(one.rc(Element::gust_max_dir), 5);
    // The records are not merged. The last line replaces the whole result, so the 85 of the first
    // must not show through where the second has no text.
    SaData two = sa_read(sa_file({a, b}));
    EXPECT_EQ(two.station_index, 402);
    EXPECT_EQ(two.at(Element::pressure_station).raw, 10132);
    // The second line is short: everything past its end reads 0, also what the first line held.
    EXPECT_EQ(two.at(Element::temp_mean).raw, 0);
    EXPECT_EQ(two.rc(Element::temp_mean), 0);
    // Empty input is no error; it gives a record of zeros, and index 0 then marks a station
    // without data.
    SaData empty = sa_read("");
    EXPECT_EQ(empty.station_index, 0);
    // A cell that does not begin with a number reads 0; a number ends at the first other character.
    SaLineBuilder c(403, 2000);
    // The two texts land in the cells of temp_mean and temp_max_mean. Leading spaces are skipped:
    // "  x123" has no number at its start and gives 0, while " 12a45" stops at the letter and
    // gives 12.
    c.text(65, "  x123").text(72, " 12a45");
    SaData t = sa_read(sa_file({c}));
    EXPECT_EQ(t.at(Element::temp_mean).raw, 0);
    EXPECT_EQ(t.at(Element::temp_max_mean).raw, 12);
}

TEST(StationNames, RecordsOutsideTheTableArePassedOver) {
    // Starts at -1 so that the check also shows that the parser sets the count.
    int ignored = -1;
    auto n = parse_station_names(platform::text::utf8_to_cp932_lossy("401,\"稚内\"\r\n400,\"外\"\r\n991.4,\"南鳥島\"\r\n"
                                                                      "992,\"外\"\r\nabc,\"x\"\r\n"),
                                 &ignored);
    // 400 and 992 lie just outside the table and abc is no number, which makes three. 991.4 is not
    // among them: it is taken as 991.
    EXPECT_EQ(ignored, 3);
    EXPECT_TRUE(n.is_listed(401));
    EXPECT_TRUE(n.is_listed(991));
    EXPECT_FALSE(n.is_listed(400));
    // Names are padded to 30 characters: two of the name and 28 spaces. An index without a name
    // gives an asterisk and 29 spaces, so the width is the same, also for 0, which is outside the
    // table.
    EXPECT_EQ(n.name(401), "稚内" + std::string(28, ' '));
    EXPECT_EQ(n.name(0), "*" + std::string(29, ' '));
    EXPECT_EQ(n.name(402), "*" + std::string(29, ' '));
}

TEST(StationFiles, PathsJoinTheRootWithOneSeparator) {
    EXPECT_EQ(annual_path("d:", "2000", 401), "d:\\surface\\annually\\2000\\sa2000.401");
    // A root that already ends in a backslash gets no second one, so a drive root and a plain
    // folder both work.
    EXPECT_EQ(annual_path("d:\\", "2000", 401), "d:\\surface\\annually\\2000\\sa2000.401");
    EXPECT_EQ(s10dm_path("e:\\data", "1995", 662), "e:\\data\\surface\\10day_monthly\\1995\\s10dm1995.662");
}

struct Tree {
    TempFolder root{"tablebook-files"};
    std::string path() const { return root.str(); }
    // The file's index and the record's are given separately, so a test can put one station's
    // record under another's file name.
    void annual(int year, int file_index, SaLineBuilder line) {
        write_bytes(root.path(), sa_fixture_path(year, file_index), sa_file({line}));
    }
    void monthly(int year, int index, std::vector<s10::LineBuilder> lines) {
        write_bytes(root.path(), s10::fixture_path(year, std::to_string(index)), s10::statistics_file(lines));
    }
};

TEST(StationFiles, AllStationsInNameOrderNamedByTheIndexInside) {
    Tree t;
    t.annual(2000, 991, SaLineBuilder(991, 2000));
    t.annual(2000, 532, SaLineBuilder(532, 2000));
    t.annual(2000, 401, SaLineBuilder(402, 2000)); // carries another station's index
    // The file exists but holds no station. It still takes a slot, unlike 532, which is passed
    // over altogether.
    write_bytes(t.root.path(), sa_fixture_path(2000, 412), "\r\n"); // an empty line: index 0
    s10::LineBuilder m402(402, 2000, 1, 4), m991(991, 2000, 1, 4);
    m402.field(Element::temp_mean, 11, 8);
    m991.field(Element::temp_mean, 22, 8);
    t.monthly(2000, 402, {m402});
    t.monthly(2000, 991, {m991});
    // A decoy: reading the monthly file by the name of the annual file, 401, would give 99 instead
    // of the expected 11.
    t.monthly(2000, 401, {s10::LineBuilder(401, 2000, 1, 4).field(Element::temp_mean, 99, 8)});
    auto d = read_all(t.path(), "2000");
    ASSERT_TRUE(d.failure.empty()) << d.failure;
    // Files 401, 412 and 991 count, and 532 does not. Slots start at 1 and follow the file names,
    // so the empty 412 stands between the other two.
    ASSERT_EQ(d.count, 3);
    EXPECT_EQ(d.sa[1].station_index, 402);
    // The annual file named 401 carries index 402, and the 10-day/monthly file is looked up by
    // that inner index.
    EXPECT_EQ(d.s10dm[1].at(Element::temp_mean, 1, 4).raw, 11);
    EXPECT_EQ(d.sa[2].station_index, 0);
    EXPECT_EQ(d.s10dm[2].station_index, 0);
    EXPECT_EQ(d.sa[3].station_index, 991);
    EXPECT_EQ(d.s10dm[3].at(Element::temp_mean, 1, 4).raw, 22);

    // No year folder: nothing read, no failure.
    auto none = read_all(t.path(), "1999");
    EXPECT_EQ(none.count, 0);
    EXPECT_TRUE(none.failure.empty());
}

TEST(StationFiles, TheCapacityOfTheAllStationArrays) {
    Tree t;
    int written = 0;
    // 162 files run from 401 to 562. Without 532 they leave 161 to read, one more than the arrays
    // hold.
    for (int i = 401; written < 162; ++i, ++written) // 532 among them, which is not read
        t.annual(2001, i, SaLineBuilder(i, 2001, 40));
    auto d = read_all(t.path(), "2001");
    EXPECT_EQ(d.count, 160);
    // Reaching the limit keeps the first 160 stations and tells the user in a note that names the
    // number.
    ASSERT_EQ(d.notes.size(), 1u);
    EXPECT_NE(d.notes[0].find("160"), std::string::npos);
}

TEST(StationFiles, ChosenStationsWithAMissingFile) {
    Tree t;
    t.annual(2003, 412, SaLineBuilder(412, 2003));
    // The list counts from 1 like the result, so its first entry is a filler and the count is 2.
    auto d = read_chosen(t.path(), "2003", {0, 412, 662});
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.sa[1].station_index, 412);
    // A chosen station without files keeps its slot with a record of zeros. Slots thus go on
    // matching the order of choice, and a caller can still tell which station lacks data.
    EXPECT_EQ(d.sa[2].station_index, 0);
    EXPECT_EQ(d.s10dm[1].station_index, 0);
}

// The cells of one station built from one record of each kind.
struct Built {
    // Two elements each, because slot 0 is unused and the station under test is number 1.
    std::vector<SaData> sa{SaData{}, SaData{}};
    std::vector<S10dmData> s10{S10dmData{}, S10dmData{}};
    // Rows, columns and station slots. Tables 11 and 12 have a column for each month and column 13
    // for the year. Table 60 has one column, with the months in rows 1 to 12, the year in 13 and
    // the key in 14.
    CellTable t11{26, 13, 6}, t12{27, 13, 6}, t60{14, 1, 6};
    void build(const std::string& year) {
        build_tbl11({&sa, &s10}, 1, year, t11);
        build_tbl12({&sa, &s10}, 1, year, t12);
        build_tbl60({&sa, &s10}, 1, year, t60);
    }
    // The 4 selects the month's own value within the 10-day/monthly record; it is the same number
    // the line builders are given for monthly lines.
    void month(Element e, int m, int raw, int rc) { s10[1].at(e, m, 4) = {raw, rc}; }
    void year(Element e, int raw, int rc) { sa[1].at(e) = {raw, rc}; }
};

TEST(Cells, HeadingsKeysAndDayColumnsOfTheYear) {
    Built b;
    b.sa[1].station_index = 401;
    b.build("2003");
    EXPECT_EQ(b.t11.at(1, 1, 1), "  1 ");
    EXPECT_EQ(b.t11.at(1, 12, 1), " 12 ");
    EXPECT_EQ(b.t11.at(1, 13, 1), "  年 ");
    EXPECT_EQ(b.t12.at(26, 9, 1), "  9 ");
    // These rows hold days, which have no value for the year. Column 13 shows the cross there
    // although the records are all zero, where a month cell of 2003 is blank.
    for (int row : {8, 10, 14, 18, 21})
        EXPECT_EQ(b.t11.at(row, 13, 1), " × ") << row;
    for (int row : {5, 7, 9})
        EXPECT_EQ(b.t12.at(row, 13, 1), " × ") << row;
    // Keys: the month columns from the (missing) 10-day/monthly record, the year from the annual record.
    EXPECT_EQ(b.t11.at(26, 1, 1), "0");
    EXPECT_EQ(b.t11.at(26, 13, 1), "401");
    EXPECT_EQ(b.t12.at(27, 13, 1), "401");
    // An all-zero month from 1991 on is blank in its width.
    EXPECT_EQ(b.t11.at(4, 1, 1), "      ");
    // The slots of the stations not built stay empty.
    EXPECT_EQ(b.t11.at(4, 1, 2), "");
}

TEST(Cells, ValuesMarksWidthsAndCuts) {
    // The code decides the mark behind the value, and the cell is then cut to its width. Cloud 100
    // with code 5 would be "10.0)", five characters in a width of four, so the mark is lost; 75
    // gives "7.5)" and fits. A wind direction of 17 is past the 16 known ones and leaves just the
    // mark.
    struct Case {
        int table, row;
        Element e;
        int raw, rc;
        const char* year;
        const char* want;
    } cases[] = {
        {11, 4, Element::temp_mean, -123, 8, "2003", "-12.3 "},
        {11, 4, Element::temp_mean, 0, 1, "2003", "    × "},
        {11, 2, Element::pressure_station, 0, 6, "2003", "     ― "},
        {11, 23, Element::cloud_mean, 100, 5, "2003", "10.0"},  // the mark is cut off
        {11, 23, Element::cloud_mean, 75, 5, "2003", "7.5)"},
        {11, 12, Element::humidity_mean, 100, 5, "2003", "100)"},
        {11, 17, Element::wind_max_dir, 16, 8, "2003", "  N "},
        {11, 17, Element::wind_max_dir, 0, 5, "2003", " - )"},
        {11, 17, Element::wind_max_dir, 17, 5, "2003", "   )"},
        {11, 24, Element::evaporation, 12345, 5, "2003", "1234.5"},
        {12, 1, Element::sunshine_hours, 20015, 4, "2003", "2001.5#"},
        {12, 20, Element::precip_days_30, 100, 5, "2003", "100"},
        {11, 4, Element::temp_mean, 123, 3, "1985", " ≦12.3"},
        {11, 4, Element::temp_mean, 0, 0, "1985", "  0.0 "},
        {11, 4, Element::temp_mean, 55, 2, "1990", "      "},
        {11, 4, Element::temp_mean, 55, 2, "1991", "      "},
        {11, 4, Element::temp_mean, 55, 9, "1991", "  5.5*"},
    };
    for (const auto& c : cases) {
        // Fresh records for each case, so that no value or code of an earlier one remains.
        Built b;
        b.month(c.e, 3, c.raw, c.rc);
        b.year(c.e, c.raw, c.rc);
        b.build(c.year);
        const CellTable& t = c.table == 11 ? b.t11 : b.t12;
        EXPECT_EQ(t.at(c.row, 3, 1), c.want) << c.table << "/" << c.row << " " << c.raw;
        // The same value and code went into March and the year, and both columns have to format
        // them alike.
        EXPECT_EQ(t.at(c.row, 13, 1), c.want) << "year " << c.table << "/" << c.row;
        // Width is counted in characters, so a full-width sign such as × counts as one. Blank and
        // cut cells have to fill it exactly too.
        EXPECT_EQ(static_cast<int>(platform::text::len(t.at(c.row, 3, 1))),
                  c.table == 11 ? tbl11_width(c.row) : tbl12_width(c.row));
    }
}

TEST(Cells, Table60DayAndDateParts) {
    // The date is month * 100 + day. 1231 gives day 31 in the month's cell and 12.31 in the
    // year's; 105 gives a space-padded 5 and 1.05.
    struct Case {
        int raw, rc, date, date_rc;
        const char* month_cell;
        const char* year_cell;
        bool blank;
    } cases[] = {
        {1234, 8, 715, 8, " 123.4 15 ", " 123.4  7.15 ", false},
        {50, 5, 1231, 8, "   5.0)31 ", "   5.0)12.31 ", false},
        {0, 1, 105, 8, "     ×  5 ", "     ×  1.05 ", true},
        {0, 8, 1005, 8, "   0.0  5 ", "   0.0 10.05 ", true},
    };
    for (const auto& c : cases) {
        Built b;
        b.month(Element::precip24_max, 7, c.raw, c.rc);
        b.month(Element::precip24_max_date, 7, c.date, c.date_rc);
        b.year(Element::precip24_max, c.raw, c.rc);
        b.year(Element::precip24_max_date, c.date, c.date_rc);
        b.sa[1].station_index = 662;
        b.build("2003");
        EXPECT_EQ(b.t60.at(7, 1, 1), c.month_cell) << c.raw;
        EXPECT_EQ(b.t60.at(13, 1, 1), c.year_cell) << c.raw;
        // Works from the finished cell text alone. The date stays in the cell even when the amount
        // is 0.0 or a cross; the function tells that it is to be left blank.
        EXPECT_EQ(tbl60_year_date_blank(b.t60.at(13, 1, 1)), c.blank) << c.raw;
    }
    Built b;
    b.sa[1].station_index = 662;
    b.build("2003");
    // The key of table 60 is the annual index, since the monthly record here still has index 0.
    EXPECT_EQ(b.t60.at(14, 1, 1), "662");
}

} // namespace
