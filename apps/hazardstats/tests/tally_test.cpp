// The code-table reader, the counting of entries and the damage rules, the year rule, the rows of the summary
// grid and its click bands, and the cell texts.
#include "apps/hazardstats/code_table.h"
#include "apps/hazardstats/fixtures/code_table_writer.h"
#include "apps/hazardstats/tally.h"
#include "platform/text/statements.h"
#include "shared/hazard/fixtures.h"

#include <gtest/gtest.h>


namespace {

namespace hs = hazardstats;
namespace fx = hazardstats::fixtures;
namespace hz = shared::hazard;

// The checks built on this rest on what the file in the source tree holds. A failed read marks the
// test as failed, and value_or lets parsing go on without text, so wrong counts are reported
// instead of a missing value being touched.
hs::CodeTableFile shipped_table() {
    auto t = platform::text::read_cp932_file(std::string(SUITE_SOURCE_DIR) + "/apps/hazardstats/files/ijoint2.tbl");
    EXPECT_TRUE(t.has_value());
    return hs::parse_code_table(t.value_or(""));
}

TEST(HazardstatsCodeTable, ShippedTableFillsEveryBandOfEachKind) {
    hs::CodeTableFile f = shipped_table();
    EXPECT_EQ(f.areas.count, 62);
    EXPECT_FALSE(f.areas.present[92]);
    EXPECT_EQ(f.areas.station_no[44], 662);
    EXPECT_EQ(f.areas.folder_no[44], 44);
    EXPECT_EQ(f.areas.name[44], "東京");
    struct Case {
        int kind, items, rows;
    };
    // Items and rows differ because some rows hold no item. Kind 1 has 41 items in 49 rows,
    // numbered 0 to 48, which leaves 8 rows over, row 0 among them; kinds 2 and 3 leave 9 and 10.
    for (Case c : {Case{1, 41, 49}, Case{2, 50, 59}, Case{3, 34, 44}}) {
        hs::Items it = hs::kind_items(f, c.kind);
        hs::RowPlan plan = hs::row_plan(c.kind, it.used);
        EXPECT_FALSE(it.over) << c.kind;
        // Asserted, not just expected: the next line takes codes.back(), which is undefined for an
        // empty list, so a wrong size has to stop the test here.
        ASSERT_EQ(static_cast<int>(plan.codes.size()), c.items) << c.kind;
        EXPECT_EQ(plan.row_of[static_cast<std::size_t>(plan.codes.back())], c.rows - 1) << c.kind;
        // Every row of every band is an item, and each band's rows are the grid's rows.
        for (int code : plan.codes)
            EXPECT_EQ(hs::band_item(c.kind, plan.row_of[static_cast<std::size_t>(code)], it.used), code)
                << c.kind << " " << code;
        for (int r : plan.separator_rows)
            EXPECT_EQ(hs::band_item(c.kind, r, it.used), hs::kOutsideBands) << c.kind << " " << r;
        EXPECT_EQ(hs::band_item(c.kind, 0, it.used), hs::kOutsideBands);
    }
    hs::Items k3 = hs::kind_items(f, 3);
    EXPECT_EQ(k3.name[60], "農業被害");
    EXPECT_EQ(k3.name[63], "水産業被害");
    EXPECT_EQ(k3.name[25], "▲非住家被害");
    EXPECT_EQ(k3.name[70], "交通障害");
    EXPECT_EQ(k3.unit[71], "件");
    hs::Items k2 = hs::kind_items(f, 2);
    EXPECT_EQ(k2.name[0], "災害なし");
    EXPECT_EQ(k2.name[90], "▲山岳遭難");
    EXPECT_EQ(hs::kind_items(f, 1).name[35], "▲多雪（長期）");
}

// Apart from the whole table, each case drops one section's head or cuts the text, and the
// sections before and after must keep their counts. Without section 2 only abnormal is empty:
// disaster still has 6 and damage 8. A cut after section 1 leaves the 4 areas and nothing in the
// three lists.
TEST(HazardstatsCodeTable, SectionsAbsentWithoutTheirHeadAndCutFiles) {
    struct Case {
        const char* what;
        int headless;     // a section written without "-1" and with no rows
        int last_section; // the text ends after it
        int abnormal, disaster, damage;
    };
    const Case cases[] = {
        {"whole", 0, 9, 6, 6, 8},
        {"no abnormal section", 2, 9, 0, 6, 8},
        {"no disaster section", 3, 9, 6, 0, 8},
        {"cut after the areas", 0, 1, 0, 0, 0},
        {"cut after the disasters", 0, 3, 6, 6, 0},
    };
    auto n = [](const hs::ItemList& l) {
        int k = 0;
        for (bool b : l.listed)
            k += b;
        return k;
    };
    for (const Case& c : cases) {
        fx::CodeTableFields t = fx::small_code_table();
        if (c.headless == 2)
            t.abnormal.clear();
        if (c.headless == 3)
            t.disaster.clear();
        if (c.headless)
            t.headless = {c.headless};
        t.last_section = c.last_section;
        hs::CodeTableFile f = hs::parse_code_table(fx::code_table_text(t));
        EXPECT_EQ(f.areas.count, 4) << c.what;
        EXPECT_EQ(n(f.abnormal), c.abnormal) << c.what;
        EXPECT_EQ(n(f.disaster), c.disaster) << c.what;
        EXPECT_EQ(n(f.damage), c.damage) << c.what;
    }
}

TEST(HazardstatsCodeTable, AreaRowsEndAt991AndBadAreasArePassedOver) {
    fx::CodeTableFields t = fx::small_code_table();
    t.areas.push_back({991, 88, 88, "鹿児島"});      // the end row is itself an area row
    t.areas.push_back({500, 50, 50, "静岡"});        // after the end: never read as an area
    t.areas.insert(t.areas.begin(), {100, 95, 95, "外"}); // outside 11..94
    hs::CodeTableFile f = hs::parse_code_table(fx::code_table_text(t));
    EXPECT_TRUE(f.areas.present[88]);
    EXPECT_FALSE(f.areas.present[50]);
    EXPECT_TRUE(f.areas.outside);
    // The small table's 4 areas and 88 make 5; 95 only sets outside, and 50 comes after the end
    // row.
    EXPECT_EQ(f.areas.count, 5);
}

TEST(HazardstatsCodeTable, MoreThan62AreasKeepTheFirst) {
    fx::CodeTableFields t;
    // 84 areas, 11 to 94, for 62 places: 11 + 61 = 72 is the last one kept and 73 the first one
    // left out.
    for (int a = 11; a <= 94; ++a)
        t.areas.push_back({a, a, a, "地域" + std::to_string(a)});
    hs::CodeTableFile f = hs::parse_code_table(fx::code_table_text(t));
    EXPECT_EQ(f.areas.count, 62);
    EXPECT_TRUE(f.areas.over);
    EXPECT_TRUE(f.areas.present[72]);
    EXPECT_FALSE(f.areas.present[73]);
}

TEST(HazardstatsCodeTable, NamesCutAndRenamedAndTooManyItemsLeftOut) {
    fx::CodeTableFields t = fx::small_code_table();
    hs::Items k1 = hs::kind_items(hs::parse_code_table(fx::code_table_text(t)), 1);
    EXPECT_EQ(k1.name[23], "▲多雨（長期）");
    hs::Items k3 = hs::kind_items(hs::parse_code_table(fx::code_table_text(t)), 3);
    EXPECT_EQ(k3.name[60], "農業被害");
    EXPECT_EQ(k3.name[63], "水産業被害");
    EXPECT_EQ(k3.name[22], "▲一部破損");
    EXPECT_EQ(k3.name[70], "交通障害");
    // Kind 1 takes 41 items at most (its year table's columns).
    t.abnormal.clear();
    // 90 codes for at most 41 places. The number kept is checked as an upper bound, over must
    // report the loss, and code 10, first in the list, has to be among those kept.
    for (int c = 10; c <= 99; ++c)
        t.abnormal.push_back({c, "項目" + std::to_string(c)});
    hs::Items many = hs::kind_items(hs::parse_code_table(fx::code_table_text(t)), 1);
    int used = 0;
    for (auto u : many.used)
        used += u;
    EXPECT_TRUE(many.over);
    EXPECT_LE(used, 41);
    EXPECT_TRUE(many.used[10]);
}

// Writes the (word index, value) pairs over the fixture's header, so a pair such as {1, 0}
// replaces what header() put there. In these tests words 9 to 11 carry codes counted for kind 1,
// words 13 and 14 those for kind 2. Values must fit 16 bits because of the cast.
hz::RecordHeader entry(int area, int year_word, int month, std::vector<std::pair<int, int>> words) {
    hz::RecordHeader h = hz::fixtures::header(662, area, year_word, 1, month, 1);
    for (auto [w, v] : words)
        h.w[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(v);
    return h;
}

TEST(HazardstatsCounting, AnEntryCountsEachCodeItNames) {
    hs::HazardCounts counts;
    std::vector<hz::RecordHeader> t = {
        entry(44, 98, 5, {{9, 10}, {10, 10}, {11, 30}}), // a code named twice counts twice
        entry(44, 98, 5, {{13, 0}}),                     // kind 2: no disaster code is code 0
        entry(44, 98, 0, {{9, 20}, {13, 40}}),           // month 0
        entry(62, 3, 7, {{9, 20}, {13, 40}, {14, 41}}),  // 2003
        entry(62, 120, 7, {{9, 20}}),                    // outside the years
        entry(44, 98, 13, {{9, 20}}),                    // no such month
        entry(99, 98, 5, {{9, 20}}),                     // no such area
        entry(44, 98, 5, {{9, 150}}),                    // no such code
    };
    hs::OutsideMonths outside = hs::count_entries(t, 1, 1971, 2050, counts);
    EXPECT_EQ(outside.count, 1);
    // Entries are numbered from 1 here: the one of month 13 is t[5] and is reported as 6. The bad
    // year, area and code do not add to outside.count.
    EXPECT_EQ(outside.first_entry, 6);
    EXPECT_EQ(outside.first_month, 13);
    EXPECT_EQ(counts.at(44, 1998, 5, 10), 2);
    EXPECT_EQ(counts.at(44, 1998, 5, 30), 1);
    EXPECT_EQ(counts.at(44, 1998, 0, 20), 1);
    EXPECT_EQ(counts.at(62, 2003, 7, 20), 1);
    EXPECT_EQ(counts.at(44, 1998, 5, 0), 0);
    hs::HazardCounts k2;
    hs::count_entries(t, 2, 1971, 2050, k2);
    // The first, second and last entries of t are all area 44, May 1998, without a disaster code,
    // which makes 3.
    EXPECT_EQ(k2.at(44, 1998, 5, 0), 3); // the entry of code 150 names no disaster
    EXPECT_EQ(k2.at(62, 2003, 7, 40), 1);
    EXPECT_EQ(k2.at(62, 2003, 7, 41), 1);
    EXPECT_EQ(k2.at(62, 2003, 7, 0), 0);
    hs::HazardCounts range;
    hs::count_entries(t, 1, 2000, 2010, range);
    EXPECT_EQ(range.at(44, 1998, 5, 10), 0);
    EXPECT_EQ(range.at(62, 2003, 7, 20), 1);
}

// The entry with the zeroed word ends the table and is not merely skipped: the intact third entry
// would otherwise bring the count to 2. The callback's last report is 1, the entries passed before
// the end.
TEST(HazardstatsCounting, TheTableEndsAtAnEntryWithoutOfficeOrArea) {
    for (int word : {1, 2}) {
        std::vector<hz::RecordHeader> t = {entry(44, 98, 5, {{9, 10}}), entry(44, 98, 5, {{word, 0}, {9, 10}}),
                                           entry(44, 98, 5, {{9, 10}})};
        hs::HazardCounts c;
        int steps = 0;
        hs::count_entries(t, 1, 1971, 2050, c, [&](int n) { steps = n; });
        EXPECT_EQ(c.at(44, 1998, 5, 10), 1) << word;
        EXPECT_EQ(steps, 1);
    }
}

// The cases sit at the edges of the rule. Words 0 and 15 give 2000 and 2015, 71 and 99 give 1971
// and 1999, while 16, 70 and 100, just beyond, come back as they are. So do a year written in
// full, 1985, and -1.
TEST(HazardstatsCounting, YearRule) {
    struct Case {
        long word;
        int year;
    };
    for (Case c : {Case{0, 2000}, Case{15, 2015}, Case{16, 16}, Case{70, 70}, Case{71, 1971}, Case{99, 1999},
                   Case{100, 100}, Case{1985, 1985}, Case{-1, -1}})
        EXPECT_EQ(hs::year_of_word(c.word), c.year) << c.word;
}

TEST(HazardstatsDamage, RulesOfTheEntries) {
    struct Case {
        int code, value, cell_code, added;
    };
    // Codes 10 and 69 add their value. Codes 70 and 71 count cases instead: a value above 0 adds 1
    // however large, so 7012 gives 1, while 0 and -5 add nothing. Codes 72, 99 and 0 are not
    // summed, and -999 under code 11 leaves the sum alone instead of lowering it.
    const Case cases[] = {
        {10, 5, 10, 5},  {11, -999, 11, 0}, {69, 7, 69, 7},  {70, 7012, 70, 1}, {70, 0, 70, 0},
        {71, 3, 71, 1},  {71, -5, 71, 0},   {72, 9, 72, 0},  {99, 9, 99, 0},    {0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        hz::EventRecord r;
        r.layout = hz::Layout::short_big_endian;
        r.header = hz::fixtures::header(662, 44, 98, 1, 6, 1);
        r.damage[1] = {static_cast<std::int16_t>(c.code), c.value};
        hs::HazardCounts counts;
        hs::add_damage(r, 44, counts);
        EXPECT_EQ(counts.at(44, 1998, 6, c.cell_code), c.added) << c.code << " " << c.value;
    }
}

// A record of a month the counts cannot hold adds nothing and says so; month 0 is an event without a month.
TEST(HazardstatsDamage, ARecordOfAMonthOutsideTheCountsIsPassedOver) {
    for (int month : {-1, 0, 1, 12, 13, 99}) {
        hz::EventRecord r;
        r.layout = hz::Layout::short_big_endian;
        r.header = hz::fixtures::header(662, 44, 98, 1, month, 1);
        r.damage[1] = {10, 12345};
        hs::HazardCounts counts;
        const bool in = month >= 0 && month <= 12;
        EXPECT_EQ(hs::add_damage(r, 44, counts), in) << month;
        // Adds up all 13 months, so that a bad month that slipped into another month's cell of
        // 1998 would show as well.
        std::int64_t all = 0;
        for (int m = 0; m <= 12; ++m)
            all += counts.at(44, 1998, m, 10);
        EXPECT_EQ(all, in ? 12345 : 0) << month;
    }
    hs::OutsideMonths one, three;
    one.add(0, 13);
    EXPECT_EQ(hs::outside_months_warning("d:\\sgdata\\fuken44\\sg199801.662", one),
              "d:\\sgdata\\fuken44\\sg199801.662のデータは月が13で、表に入らないため集計しませんでした。");
    // Only the first of several is spelled out, entry 7 with month -2; the other 2 appear as a
    // number.
    three.add(7, -2);
    three.add(9, 13);
    three.add(12, 14);
    EXPECT_EQ(hs::outside_months_warning("t.stb", three),
              "t.stbの7件目のデータは月が-2で、表に入らないため集計しませんでした。\r\n"
              "（ほかに2件のデータも同じ理由で集計していません）");
}

TEST(HazardstatsDamage, LongRecordsGiveAllTheirEntriesAndSumsStayInTheCell) {
    hz::EventRecord r;
    r.layout = hz::Layout::long_big_endian;
    r.header = hz::fixtures::header(662, 44, 5, 1, 0, 1);
    r.damage[80] = {10, 4};
    // 2147483647 is the largest signed 32-bit value. The further 5 under the same code must leave
    // the cell there, not wrap it to a negative sum.
    r.damage[26] = {11, 2147483647};
    r.damage[27] = {11, 5};
    hs::HazardCounts counts;
    hs::add_damage(r, 44, counts);
    EXPECT_EQ(counts.at(44, 2005, 0, 10), 4);
    EXPECT_EQ(counts.at(44, 2005, 0, 11), 2147483647);
}

// The root is joined as given, so it has to end with a backslash. The month is padded to two
// digits, 5 to 05, but not checked: 45 goes into the name as it is.
TEST(HazardstatsDamage, TheRecordFileName) {
    EXPECT_EQ(hs::record_file("d:\\", 44, 1998, 5, 662), "d:\\sgdata\\fuken44\\sg199805.662");
    EXPECT_EQ(hs::record_file("e:\\x\\", 82, 2006, 45, 807), "e:\\x\\sgdata\\fuken82\\sg200645.807");
}

TEST(HazardstatsCells, ValueTexts) {
    struct Case {
        std::int64_t v;
        bool grouped;
        int style;
        const char* text;
    };
    // The style is tried on zero, where 0 gives the digit, 1 a dash and 2 a blank. 5000000000
    // exceeds 32 bits, so a narrowed value would show.
    for (Case c : {Case{12345, false, 0, "12345"}, Case{12345, true, 0, "12,345"}, Case{0, true, 0, "0"},
                   Case{0, false, 1, "-"}, Case{0, true, 2, " "}, Case{5000000000, true, 0, "5,000,000,000"}})
        EXPECT_EQ(hs::value_text(c.v, c.grouped, c.style), c.text) << c.v;
}

TEST(HazardstatsCells, ClearAreaTakesMonthZeroAndEveryYear) {
    hs::HazardCounts c;
    // Both ends are filled, month 0 of 1971 and month 12 of 2050 with code 99, so a loop that
    // stops one short leaves a 3 behind. Area 45 must stay untouched.
    c.add(44, 1971, 0, 5, 3);
    c.add(44, 2050, 12, 99, 3);
    c.add(45, 2000, 1, 1, 3);
    c.clear_area(44);
    EXPECT_EQ(c.at(44, 1971, 0, 5), 0);
    EXPECT_EQ(c.at(44, 2050, 12, 99), 0);
    EXPECT_EQ(c.at(45, 2000, 1, 1), 3);
    // sum takes the code straight after the area, then the year and month ranges, unlike at, where
    // the code comes last.
    EXPECT_EQ(c.sum(45, 1, 1971, 2050, 0, 12), 3);
}

} // namespace
