// The cell rules of the per-station extremes table and of the ten-rank tables, by remark digit and item
// group, the wind rule, the statistics periods and the national ranking's order, places and cells.
#include "apps/peakbook/cells.h"
#include "apps/peakbook/national.h"
#include "shared/formats/wind_direction.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

namespace {

namespace fx = shared::fixtures;
using namespace peakbook;

// Checks the text, period and ranking rules by calling them directly, with no window opened. Most
// cases are rows of input and exact expected text, spaces included, so a changed blank fails as
// surely as a changed digit. The ranking tests go further: lines built by the fixtures are turned
// into file text, read into a national table, ranked for one month and in places rendered as a
// cell. One of them works out its expected lists itself from the numbers in the same table.
struct Case {
    int item;
    std::string field;
    std::string extremes, ranks; // the per-station table's text, the ten-rank table's
};

// A field is five columns of value, one of remark, then the date. The remark picks the mark after
// the number: 4, 5 and 9 give "]", 7 gives ")", 8 a blank, and 6 replaces the number with a dash.
// Item 16 with 9512 and remark 4 therefore reads "951.2]", while item 0 shows 123 undivided.
TEST(Cells, RemarkDigitsByItemGroupInBothTables) {
    const Case cases[] = {
        // monthly whole (0)
        {0, fx::rank_field(123, 8, 1985, 1), "123  (1985/01)", "123  (1985/01)"},
        {0, fx::rank_field(123, 6, 1985, 1), "－", "－"},
        // daily (16), daily kept (3-7, 18-20), daily whole (8, 15, 17)
        {16, fx::rank_field(9512, 4, 2004, 2, 9), "951.2] (2004/02/09)", "951.2] (2004/02/09)"},
        {5, fx::rank_field(-5, 7, 1990, 1, 3), "-0.5) (1990/01/03)", "-0.5) (1990/01/03)"},
        {8, fx::rank_field(7, 9, 1990, 1, 3), "7] (1990/01/03)", "7] (1990/01/03)"},
        {15, fx::rank_field(0, 6, 1990, 1, 3), "－", "－"},
        // monthly (9-14): the dash with its date
        {9, fx::rank_field(253, 5, 1990, 7), "25.3] (1990/07)", "25.3] (1990/07)"},
        {13, fx::rank_field(0, 6, 1990, 7), "－  (1990/07) ", "－  (1990/07) "},
        // annual (21-26)
        {23, fx::rank_field(25001, 8, 1998), "2500.1  (1998)", "2500.1  (1998)"},
        // annual whole and cold season: the two tables close and dash differently
        {29, fx::rank_field(12, 8, 1998), "12  (1998)", "12  (1998)   "},
        {31, fx::rank_field(0, 6, 1998), "－ ", "－"},
        {27, fx::rank_field(123, 8, 1985), "123  (1985寒候年)", "123  (1985寒候年)   "},
        {34, fx::rank_field(0, 6, 1985), "－ ", "－"},
        // digits 0-3, a blank and a non-digit: nothing
        {6, fx::rank_field(300, 0, 1990, 1, 1), "", ""},
        {6, fx::rank_field(300, 3, 1990, 1, 1), "", ""},
        {6, "  300 1990", "", ""},
        {6, "  300x1990", "", ""},
        {6, "", "", ""},
    };
    // Each field goes through both renderers, because the two tables share the number and its mark
    // but differ in closing spaces for items such as 27 and 29.
    for (const auto& c : cases) {
        EXPECT_EQ(extremes_cell(c.item, c.field), c.extremes) << c.item << " '" << c.field << "'";
        EXPECT_EQ(rank_cell(c.item, c.field), c.ranks) << c.item << " '" << c.field << "'";
    }
}

// The per-station table uses the same function for three-month items, while the ten-rank table has
// one of its own. Item 51 is shown in tenths (253 as 25.3) and item 57 whole. Item 62 lies past
// the last item, so it gives an empty text even with remark 8.
TEST(Cells, ThreeMonthItems) {
    const Case cases[] = {
        {51, fx::rank_field(253, 8, 1990), "25.3  (1990)", "25.3  (1990)"},
        {56, fx::rank_field(0, 6, 1990), "－", "－"},
        {57, fx::rank_field(12, 7, 1990), "12) (1990)", "12) (1990)"},
        {61, fx::rank_field(12, 2, 1990), "", ""},
        {62, fx::rank_field(12, 8, 1990), "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extremes_cell(c.item, c.field), c.extremes) << c.item;
        EXPECT_EQ(rank_cell3(c.item, c.field), c.ranks) << c.item;
    }
}

// The mark stands between the speed and the direction here, not after the number as elsewhere.
// Direction 3 with speed 245 gives "24.5 ENE  " under remark 8 and "24.5 ] ENE " under 5.
// Direction 23 has no name, so just the spaces around it remain.
TEST(Cells, WindRule) {
    struct W {
        int direction, speed, remark;
        std::string shown;
    } cases[] = {
        {3, 245, 8, "24.5 ENE  (1991/09/27)"},
        {3, 245, 5, "24.5 ] ENE (1991/09/27)"},
        {3, 245, 7, "24.5 ) ENE (1991/09/27)"},
        {0, 5, 9, "0.5 ]   - (1991/09/27)"},
        {16, 245, 6, "－"},
        {99, 245, 8, "24.5 VER  (1991/09/27)"},
        {23, 245, 8, "24.5   (1991/09/27)"},
        {16, 245, 1, ""},
    };
    // One field serves item 1 in the first table and item 2 in the second, so both wind items are
    // held to the same text.
    for (const auto& c : cases) {
        const std::string f = fx::wind_field(c.direction, c.speed, c.remark, 1991, 9, 27);
        EXPECT_EQ(extremes_cell(1, f), c.shown) << c.direction << " " << c.remark;
        EXPECT_EQ(rank_cell(2, f), c.shown) << c.direction << " " << c.remark;
    }
    // 22 gives the same name as the 99 used above, and a negative number gives an empty text
    // instead of reaching outside the names.
    EXPECT_EQ(shared::kazamuki_text(22), "VER");
    EXPECT_EQ(shared::kazamuki_text(17), "N-E");
    EXPECT_EQ(shared::kazamuki_text(-1), "");
}

// An entry holds the station in columns 1 to 3, the first year in 5 to 8 and the last in 11 to 14.
// Both end years count, so 1961 to 2004 is 2004 - 1961 + 1 = 44 years. Blank years give a single
// space and 0.
TEST(Cells, StatisticsPeriodsAndTheOneYearBlanking) {
    struct P {
        std::string entry;
        std::string text;
        int years;
    } cases[] = {
        {"401 1961  2004  ", "1961～2004", 44},
        {"401 2003  2003  ", "2003～2003", 1},
        {"401             ", " ", 0},
        {"", " ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extremes_period(c.entry).text, c.text) << c.entry;
        EXPECT_EQ(extremes_period(c.entry).years, c.years) << c.entry;
    }
    // With one year or none, daily and wind values are blanked, while the group of kept daily
    // items still shows its value after one year.
    EXPECT_TRUE(emptied(Group::daily, 1));
    EXPECT_TRUE(emptied(Group::wind, 0));
    EXPECT_FALSE(emptied(Group::daily_kept, 1));
    EXPECT_FALSE(emptied(Group::monthly, 2));
    // The ten-rank rows: year-only items show a period in the whole-year row only; one-year rows none.
    EXPECT_EQ(rank_period(21, 1, "401 1961  2004  "), " ");
    // The same entry gave a space for month 1 on the line before. Row 13 is the whole year, the
    // one place where item 21 shows its period.
    EXPECT_EQ(rank_period(21, 13, "401 1961  2004  "), "1961～2004");
    EXPECT_EQ(rank_period(16, 13, ""), " ");
    // A one-year period is an empty text here, not the single space used for a missing one, and
    // the two are compared exactly. The three-month version below keeps "2003～2003".
    EXPECT_EQ(rank_period(6, 3, "401 2003  2003  "), "");
    EXPECT_EQ(rank_period(6, 3, ""), "");
    EXPECT_EQ(rank_period3("401 2003  2003  "), "2003～2003");
    EXPECT_EQ(rank_period3(""), " ");
    // The row's years decide the title's ending: " )" only when the last year is one below the first.
    EXPECT_EQ(rank_years(""), 1);
    // 2003 - 2004 + 1 = 0, so reversed years are neither rejected nor turned round.
    EXPECT_EQ(rank_years("401 2004  2003  "), 0);
}

// The limit belongs to the narrow class: 14000 still takes the 10.5 point font and 14001 is the
// first wide width.
TEST(Cells, ScreenClass) {
    EXPECT_FALSE(screen_class(14000).wide);
    EXPECT_EQ(screen_class(14000).font, 10.5);
    EXPECT_TRUE(screen_class(14001).wide);
}

// The first argument of the order and the file name is 1 for one-month items and 3 for three-month
// ones. For the places it is the choice of ranks instead: 1 gives 20 places, 10 gives 5 for item 6
// but 10 for items 18 and 55.
TEST(National, OrderPlacesAndFiles) {
    EXPECT_EQ(national_order(1, 7), Order::smallest);
    EXPECT_EQ(national_order(1, 6), Order::largest);
    EXPECT_EQ(national_order(1, 2), Order::wind);
    EXPECT_EQ(national_order(3, 54), Order::smallest);
    EXPECT_EQ(national_order(3, 53), Order::largest);
    EXPECT_EQ(national_places(1, 6), 20);
    EXPECT_EQ(national_places(10, 6), 5);
    EXPECT_EQ(national_places(10, 18), 10);
    EXPECT_EQ(national_places(10, 55), 10);
    EXPECT_EQ(national_file("d:\\", 1, 0), "d:\\rank\\rank0.txt");
    // The 3 of the period stands directly before the item number, so item 61 is found in
    // ran361.txt.
    EXPECT_EQ(national_file("d:\\", 3, 61), "d:\\rank\\ran361.txt");
    // A path that starts as a network share gets no rank folder, unlike the drive path above.
    EXPECT_EQ(national_file("\\\\server\\disc\\", 1, 7), "\\\\server\\disc\\rank7.txt");
}

// Goes through the text form of the lines, so the reader's column positions are tested along with
// the ranking. A choice of 1 reads first values and 10 reads all ten ranks.
NationalTable table_of(const std::vector<fx::RankLineFields>& lines, int item, int choice) {
    std::vector<std::string> text;
    for (const auto& l : lines)
        text.push_back(fx::rank_line(l));
    NationalTable t;
    read_national(t, text, item, choice);
    return t;
}

TEST(National, ReaderSlotsAndMarkers) {
    std::vector<fx::RankLineFields> lines;
    // Station s holds the value s, so the place a value reaches also tells which station it came
    // from. The 170 stations exceed the 162 slots on purpose.
    for (int s = 1; s <= 170; ++s) {
        fx::RankLineFields f;
        f.item = 12, f.station = s, f.month = 1;
        f.fields[0] = fx::rank_field(s, 8, 1990, 1);
        lines.push_back(f);
    }
    fx::RankLineFields odd;
    odd.item = 12, odd.station = 5, odd.month = 14; // outside the months
    // Placed among the first stations, where a line wrongly stored would disturb the low values
    // checked below.
    lines.insert(lines.begin() + 5, odd);
    NationalTable t = table_of(lines, 12, 1);
    // Reading stops taking stations at 162 and sets the flag, so stations 163 to 170 have no part
    // in the ranking.
    EXPECT_EQ(t.top10_chiten_count, 162);
    EXPECT_TRUE(t.full);
    TopList l = rank_month(t, 1, 20, Order::smallest);
    EXPECT_EQ(l[1].value, 1);
    EXPECT_EQ(l[20].value, 20);
    // Three entries: the marker after them, then empty places.
    lines.resize(3);
    // With three values in, the marker that began in place 1 has been pushed down to place 4, and
    // the places behind it still hold 0.
    t = table_of(lines, 12, 1);
    l = rank_month(t, 1, 20, Order::smallest);
    EXPECT_EQ(l[3].value, 3);
    EXPECT_EQ(l[4].value, start_marker(Order::smallest));
    // The remark 0 is what keeps the marker off the screen: its cell comes out empty.
    EXPECT_EQ(l[4].remark, 0);
    EXPECT_EQ(l[5].value, 0);
    EXPECT_EQ(national_cell(12, l[4], ""), "");
    // A dash value enters a smallest-first list first, as -1.
    lines[1].fields[0] = fx::rank_field(50, 6, 1991, 2);
    t = table_of(lines, 12, 1);
    // The 50 given is gone by now: "   -1" fills the five value columns, then come remark 6 and
    // the date 19910200, whose day is 00.
    EXPECT_EQ(t.at(2, 1, 1), "   -1619910200");
    l = rank_month(t, 1, 20, Order::smallest);
    EXPECT_EQ(l[1].value, -1);
    EXPECT_EQ(l[1].chiten, 2);
}

// Each month's list takes, in the stations' and ranks' order, every field of a remark it counts into the first
// place whose value it reaches, and so holds the best values in order, the first of equal values first. The
// lists of a shuffled file are checked against that rule, written out plainly, for all three orders.
TEST(National, TopListsTakeTheBestValuesInTheirOrder) {
    std::vector<fx::RankLineFields> lines;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same number
    // sequence on each run.
    unsigned seed = 7;
    // The division drops the low sixteen bits, whose pattern repeats soonest in such a generator,
    // before the remainder brings the number below n.
    auto next = [&seed](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536 % n; };
    for (int s = 1; s <= 40; ++s) {
        fx::RankLineFields f;
        f.item = 1, f.station = s, f.month = 1;
        for (int r = 1; r <= 10; ++r) {
            const int remark = static_cast<int>(4 + next(6)); // 4 (left out) to 9
            // About half the fields are packed wind values and half plain ones from -100 to 99.
            // The wind arguments may be evaluated in either order, which does no harm because the
            // expected lists are worked out from the table, not written down.
            f.fields[static_cast<std::size_t>(r - 1)] =
                next(2) ? fx::wind_field(static_cast<int>(next(17)), static_cast<int>(next(60)), remark, 1990 + r, 1, 1)
                        : fx::rank_field(static_cast<int>(next(200)) - 100, remark, 1990 + r, 1, 1);
        }
        lines.push_back(f);
    }
    const NationalTable t = table_of(lines, 1, 10);
    for (Order o : {Order::largest, Order::smallest, Order::wind})
        for (int places : {5, 10, 20}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(o) << " with " << places << " places");
            // One element more than the places, so that places are indexed from 1 and element 0
            // stays unused.
            std::vector<long> list(static_cast<std::size_t>(places) + 1, 0);
            list[1] = start_marker(o);
            for (int s = 1; s <= t.top10_chiten_count; ++s)
                for (int r = 1; r <= places; ++r) {
                    const auto& n = t.numbers(s, 1, r);
                    const bool wind = o == Order::wind;
                    // A wind list takes remarks 5, 7, 8 and 9, the others 5 to 9. The dash, remark
                    // 6, is thus ranked among plain values but left out among winds.
                    if (wind ? !(n.remark == 5 || n.remark >= 7) || n.remark > 9 : n.remark < 5 || n.remark > 9)
                        continue;
                    // Winds compete by speed alone, yet the packed value is what is stored, so the
                    // direction is still there when the cell is written.
                    const long key = wind ? n.wind_speed : n.value;
                    for (int p = 1; p <= places; ++p) {
                        const long at = list[static_cast<std::size_t>(p)];
                        // A stored wind is direction times 1000 plus speed: 16125 gives 125 after
                        // the remainder. Equal keys count as reached, so a later field is put in
                        // front of an earlier one with the same value.
                        if (wind ? key >= at % 1000 : o == Order::smallest ? key <= at : key >= at) {
                            // Inserting moves the rest down one place, and dropping the last
                            // element keeps the length fixed. The break that follows lets a field
                            // enter just once.
                            list.insert(list.begin() + p, n.value);
                            list.pop_back();
                            break;
                        }
                    }
                }
            const TopList top = rank_month(t, 1, places, o);
            for (int p = 1; p <= places; ++p)
                EXPECT_EQ(top[static_cast<std::size_t>(p)].value, list[static_cast<std::size_t>(p)]) << p;
        }
}

// All rows share one date and station, so the differences come from the item group and remark
// alone. Items 0 and 27 leave the station name out beside a dash, while 9 and 16 keep it. 16125 is
// direction 16 with speed 125, hence "12.5   N".
TEST(National, CellsByGroup) {
    struct C {
        int item;
        long value;
        int remark;
        std::string shown;
    } cases[] = {
        {0, 12, 8, "12  (稚内 1990/01)"},
        {0, -1, 6, "－  (1990/01) "},
        {15, 7, 7, "7)(稚内 1990/01/05)"},
        {9, 7, 7, "0.7) (稚内 1990/01)"},
        {9, -1, 6, "－  (稚内 1990/01) "},
        {16, 9512, 8, "951.2  (稚内 1990/01/05)"},
        {16, -1, 6, "－  (稚内 1990/01/05) "},
        {22, 153, 5, "15.3] (稚内 1990)"},
        {27, 25, 8, "25  (稚内 1990寒候年)   "},
        {27, -1, 6, "－  (1990寒候年)    "},
        {5, 1234, 9, "123.4] (稚内 1990/01/05)"},
        {28, 12, 8, "12  (稚内 1990寒候年)"},
        {30, 45, 8, "45  (稚内 1990)"},
        {30, 45, 1, ""},
        {1, 16125, 8, "12.5   N  (稚内 1990/01/05)"},
        {1, 16125, 9, "12.5 ]   N  (稚内 1990/01/05)"},
        {2, 99125, 7, "12.5 ) VER (稚内 1990/01/05)"},
    };
    for (const auto& c : cases) {
        TopEntry e{c.value, c.remark, 401, "19900105"};
        EXPECT_EQ(national_cell(c.item, e, "稚内"), c.shown) << c.item << " " << c.remark;
    }
    // Zero is treated differently by item: 57 shows nothing for it, 61 shows "0  ". A dash is
    // written with year and month for item 52 and as an empty cell for 61.
    struct C3 {
        int item;
        long value;
        int remark;
        std::string shown;
    } three[] = {
        {51, 253, 7, "25.3) (稚内 1990)"}, {52, -1, 6, "－  (稚内 1990/01) "}, {57, 0, 8, ""},
        {57, 3, 7, "3)(稚内 1990)"},       {61, 0, 8, "0  (稚内 1990)"},       {61, -1, 6, ""},
    };
    for (const auto& c : three) {
        TopEntry e{c.value, c.remark, 401, "19900105"};
        EXPECT_EQ(national_cell3(c.item, e, "稚内"), c.shown) << c.item << " " << c.remark;
    }
}

} // namespace
