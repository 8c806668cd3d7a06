// The cell rules of the per-element, month-rank and all-station grids, each against its own table, and the
// readers' row and slot rules.
#include "apps/peakbook/cells.h"
#include "apps/peakbook/element_tables/tables.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::fixtures;
using namespace peakbook;

// Runs both rules on the same fields. They part only at item 11 with value 0 and remark 6, where
// the per-element text keeps the date after the dash and the all-station text does not.
TEST(ElementCells, OneMonthPerElementAndAllStationRules) {
    struct Case {
        int item;
        std::string field;
        std::string element, all_station; // the per-element (and month-rank) text, the all-station text
    } cases[] = {
        {5, fx::rank_field(123, 8, 1999, 7, 3), "12.3  (1999/07/03)", "12.3  (1999/07/03)"},
        {5, fx::rank_field(123, 4, 1999, 7, 3), "12.3] (1999/07/03)", "12.3] (1999/07/03)"},
        {5, fx::rank_field(0, 6, 1999, 7, 3), "－", "－"},
        {11, fx::rank_field(0, 6, 1994, 8), "－  (1994/08) ", "－"},
        {6, fx::rank_field(352, 8, 1994, 8, 5), "35.2  (1994/08/05)", "35.2  (1994/08/05)"},
        {27, fx::rank_field(310, 8, 1984), "310  (1984寒候年)   ", "310  (1984寒候年)   "},
        {29, fx::rank_field(31, 9, 1984), "31] (1984)   ", "31] (1984)   "},
        {0, fx::rank_field(12, 7, 1984, 2), "12) (1984/02)", "12) (1984/02)"},
        {15, fx::rank_field(120, 5, 1984, 2, 9), "120] (1984/02/09)", "120] (1984/02/09)"},
        {5, fx::rank_field(123, 2, 1999, 7, 3), "", ""},
        {5, "", "", ""},
        {5, fx::rank_field(-5, 8, 1999, 7, 3), "-0.5  (1999/07/03)", "-0.5  (1999/07/03)"},
    };
    // The item and the raw field are added to the message, since a failure in a loop would not
    // otherwise tell which case it was.
    for (const auto& c : cases) {
        EXPECT_EQ(rank_cell(c.item, c.field), c.element) << c.item << " '" << c.field << "'";
        EXPECT_EQ(all_station_cell(c.item, c.field), c.all_station) << c.item << " '" << c.field << "'";
    }
    // Wind: directions 0, 16 and 99.
    EXPECT_EQ(rank_cell(1, fx::wind_field(16, 245, 8, 1999, 7, 3)), "24.5   N  (1999/07/03)");
    // The remark's sign stands before the direction here: remark 7 gives ")" after 24.5, then N
    // for direction 16.
    EXPECT_EQ(all_station_cell(1, fx::wind_field(16, 245, 7, 1991, 9, 27)), "24.5 )   N (1991/09/27)");
    // Direction 0 shows as "-" and remark 8 adds no sign.
    EXPECT_EQ(all_station_cell(2, fx::wind_field(0, 30, 8, 1991, 9, 27)), "3.0   -  (1991/09/27)");
    // Direction 99 shows as VER, and remark 9 gives "]".
    EXPECT_EQ(all_station_cell(2, fx::wind_field(99, 300, 9, 1991, 9, 27)), "30.0 ] VER (1991/09/27)");
}

// One field goes through four texts. Value 253 with remark 4 parts them most: "25.3]" per element,
// "<=25.3" by month rank, "***" in layout 1 and "25.3]" again in layout 2. With remark 5 layout 1
// shows the value, which fixes the lower edge of its range.
TEST(ElementCells, ThreeMonthRulesOfEachGrid) {
    struct Case {
        int item;
        std::string field;
        std::string element, month_rank, layout1, layout2;
    } cases[] = {
        {51, fx::rank_field(253, 8, 1985), "25.3  (1985)", "25.3  (1985)", "25.3  (1985)", "25.3  (1985)"},
        {51, fx::rank_field(253, 5, 1985), "25.3] (1985)", "<=25.3  (1985)", "25.3] (1985)", "25.3] (1985)"},
        {51, fx::rank_field(253, 4, 1994), "25.3] (1994)", "<=25.3  (1994)", "***", "25.3] (1994)"},
        {51, fx::rank_field(-125, 8, 1984), "-12.5  (1984)", "-12.5  (1984)", "-12.5  (1984)",
         "-12.5  (1984)"},
        {52, fx::rank_field(-15, 7, 1990), "-1.5) (1990)", "-1.5) (1990)", "-1.5) (1990)", "-1.5) (1990)"},
        {53, fx::rank_field(4567, 8, 1990), "456.7  (1990)", "456.7  (1990)", "456.7  (1990)",
         "456.7  (1990)"},
        {56, "", "", "", "***", ""},
        {56, fx::rank_field(10, 2, 1990), "", "", "***", ""},
        {57, fx::rank_field(12, 7, 2004), "12) (2004)", "12) (2004)", "12) (2004)", "12) (2004)"},
        {58, fx::rank_field(3, 5, 1994), "3] (1994)", "<=3  (1994)", "3] (1994)", "3] (1994)"},
        {61, fx::rank_field(0, 6, 1994), "－", "－", "－", "－"},
        {61, fx::rank_field(20, 0, 1994), "", "", "", ""},
        {61, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(element_cell3(c.item, c.field), c.element) << c.item << " '" << c.field << "'";
        EXPECT_EQ(month_rank_cell3(c.item, c.field), c.month_rank) << c.item << " '" << c.field << "'";
        EXPECT_EQ(all_station_cell3(c.item, c.field, 1), c.layout1) << c.item << " '" << c.field << "'";
        EXPECT_EQ(all_station_cell3(c.item, c.field, 2), c.layout2) << c.item << " '" << c.field << "'";
    }
    // 50 lies just below the first three-month item, so even a good field gives nothing.
    EXPECT_EQ(element_cell3(50, fx::rank_field(253, 8, 1985)), "");
}

std::vector<std::string> lines_of(const std::vector<fx::RankLineFields>& v) {
    std::vector<std::string> t;
    for (const auto& l : v)
        t.push_back(fx::rank_line(l));
    return t;
}

// Fills only the first rank, with remark 8 and year 1990. The month goes into the date as well, so
// the expected fields below must repeat it.
fx::RankLineFields line(int item, int station, int month, int value) {
    fx::RankLineFields f;
    f.item = item, f.station = station, f.month = month;
    f.fields[0] = fx::rank_field(value, 8, 1990, month);
    return f;
}

// One table and one running last station pass through four files, so each step depends on those
// before it. The stations come as 401, 600, 532 and 662 and end in three rows.
TEST(ElementReaders, RowsFollowAscendingStations) {
    ElementTable t;
    int last = 0;
    // The item 7 line is dropped, so its 99 must not replace the 10 in month 1.
    element_lines(t, lines_of({line(6, 401, 1, 10), line(7, 401, 1, 99), line(6, 401, 13, 11)}), 6, last);
    element_lines(t, lines_of({line(6, 600, 2, 20)}), 6, last);
    element_lines(t, lines_of({line(6, 532, 3, 30)}), 6, last); // joins station 600's row
    element_lines(t, lines_of({line(6, 662, 0, 40), line(6, 662, 14, 41)}), 6,
                  last); // months outside: no cells
    // 532 opened no row, while 662 did although neither of its months can be stored.
    EXPECT_EQ(t.yoso_chiten_count, 3);
    EXPECT_EQ(heading_of(t.at(1, 5, 0)).station,
              401); // a month without a line keeps the first line's heading
    EXPECT_EQ(t.at(1, 1, 1), fx::rank_field(10, 8, 1990, 1));
    EXPECT_EQ(t.at(1, 13, 1), fx::rank_field(11, 8, 1990, 13));
    EXPECT_TRUE(t.at(1, 5, 1).empty());
    // The joined station's value lands in row 2, the row opened by 600.
    EXPECT_EQ(t.at(2, 3, 1), fx::rank_field(30, 8, 1990, 3));
    // Only month 3 takes the heading of 532, because a line rewrites the heading of its own month.
    EXPECT_EQ(heading_of(t.at(2, 3, 0)).station, 532);
    EXPECT_EQ(heading_of(t.at(3, 1, 0)).station, 662);
    // Row 3 has its heading from the opening of the row, but no rank.
    EXPECT_TRUE(t.at(3, 1, 1).empty());
    // Rows stop at the table's 162.
    ElementTable full;
    // Left at 662, the running number would keep stations 1 to 170 from opening any row.
    last = 0;
    std::vector<fx::RankLineFields> many;
    // Eight stations more than the table holds, so the reader has to stop at number 163 and set
    // full.
    for (int s = 1; s <= 170; ++s)
        many.push_back(line(6, s, 1, s));
    element_lines(full, lines_of(many), 6, last);
    EXPECT_EQ(full.yoso_chiten_count, 162);
    EXPECT_TRUE(full.full);
}

// Reads one-month and three-month lines into one table, with the running number carried across, to
// check the slots and the shift of the item numbers.
TEST(ElementReaders, SlotsOfTheAllStationTable) {
    AllStationTable t;
    int last = 0;
    // Items 0 and 35 are the ends of the allowed range; item 40 is skipped without costing the
    // station its slot.
    all_station_lines(t, lines_of({line(0, 401, 13, 5), line(35, 401, 13, 6), line(40, 401, 1, 7)}), false,
                      last);
    all_station_lines(t, lines_of({line(6, 401, 1, 8)}), false, last); // the same station: the same slot
    // Items 51 and 61 land in 0 and 10, and item 50 falls below 0 and is skipped.
    all_station_lines(t, lines_of({line(51, 662, 1, 9), line(61, 662, 12, 10), line(50, 662, 1, 11)}), true,
                      last);
    // Three files but two stations, 401 and 662, so two slots.
    EXPECT_EQ(t.yosobetu_chiten_count, 2);
    EXPECT_EQ(t.at(1, 0, 13), fx::rank_field(5, 8, 1990, 13));
    EXPECT_EQ(t.at(1, 35, 13), fx::rank_field(6, 8, 1990, 13));
    // The second file adds to slot 1 and leaves the values of the first in place.
    EXPECT_EQ(t.at(1, 6, 1), fx::rank_field(8, 8, 1990, 1));
    EXPECT_EQ(t.at(2, 0, 1), fx::rank_field(9, 8, 1990, 1));
    EXPECT_EQ(t.at(2, 10, 12), fx::rank_field(10, 8, 1990, 12));
    // The data path brings its own closing backslash; the function adds none.
    EXPECT_EQ(station_rank_file("d:\\", 1, 401), "d:\\surface\\rank\\srank.401");
    EXPECT_EQ(station_rank_file("d:\\", 3, 991), "d:\\surface\\rank_3month\\srank3m.991");
}

// The sample line has the first year in characters 13 to 16 and the last in 19 to 22, counted from
// 1.
TEST(ElementReaders, Headings) {
    const std::string h = "401 ABCDEFGH1961  2004  ";
    EXPECT_EQ(heading_of(h).station, 401);
    EXPECT_EQ(heading_of(h).period, "1961～2004");
    // 2004 - 1961 + 1 = 44.
    EXPECT_EQ(heading_of(h).years, 44);
    // Blanks in place of the years read as 0, which gives the single blank as period.
    EXPECT_EQ(heading_of("401 ABCDEFGH            ").period, " ");
    // An entry that was never filled is an empty text and must be cut without trouble.
    EXPECT_EQ(heading_of("").years, 0);
}

} // namespace
