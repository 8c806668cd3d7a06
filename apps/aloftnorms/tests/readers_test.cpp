// The readers as tables of cases: the station index's columns and texts, the radiosonde line, the value
// texts.
#include "apps/aloftnorms/fixtures/aloft_writer.h"
#include "apps/aloftnorms/rocket_tables.h"
#include "apps/aloftnorms/sonde_tables.h"
#include "apps/aloftnorms/station_index.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

namespace {

using namespace aloftnorms;
namespace afx = aloftnorms::fixtures;
namespace fx = shared::fixtures;

// Wraps a single record in a complete index text, header lines included, so that a case can be
// handed straight to parse_upper_air_index.
std::string record_text(const afx::IndexRecord& r) {
    return afx::index_text({r});
}

// Each row passes through the index writer, the parser and both text functions. The station number
// is printed as a number, so "04740" becomes 4740. A kanji name of eleven characters is cut to
// ten, and a romaji name ends at its first blank or after 31 characters. Degrees and minutes are
// right-aligned, so minute 2 gives " 2". The height drops trailing zeros, "-1.50" giving -1.5 and
// "40.0" giving 40, and a height that is no number counts as 0.
TEST(StationIndex, ColumnsAndTexts) {
    struct Case {
        afx::IndexRecord r;
        std::string title, position;
    } cases[] = {
        {{"47401", "稚内", "Wakkanai", "45", "24", "141", "41", "2.8"},
         "47401 稚内(Wakkanai)",
         "北緯45度24分　東経141度41分　標高2.8ｍ"},
        {{"47646", "館野", "Tateno", "36", " 3", "140", "08", "  40.0"},
         "47646 館野(Tateno)",
         "北緯36度 3分　東経140度08分　標高40ｍ"},
        {{"04740", "十文字ぴったりの地点名", "A b", "1", "2", "3", "4", "-1.50"},
         "4740 十文字ぴったりの地点(A)",
         "北緯 1度 2分　東経  3度 4分　標高-1.5ｍ"},
        {{"47991", "南鳥島", std::string(31, 'x') + "yz", "24", "17", "153", "59", "abc"},
         "47991 南鳥島(" + std::string(31, 'x') + ")",
         "北緯24度17分　東経153度59分　標高0ｍ"},
    };
    for (const auto& c : cases) {
        auto idx = parse_upper_air_index(record_text(c.r));
        // ASSERT ends the test here when nothing was parsed, because the next lines index
        // stations[0].
        ASSERT_EQ(idx.stations.size(), 1u) << c.title;
        EXPECT_EQ(station_title(idx.stations[0]), c.title);
        EXPECT_EQ(station_position(idx.stations[0]), c.position);
    }
    // A romaji name ends at a comma, a kanji name at a full-width blank but not at a half-width one.
    std::string line = afx::index_line({"47412", "札 幌", "Sapporo", "43", "03", "141", "20", "17.4"});
    // Overwrites the fourth letter, giving "Sap,oro" at an unchanged line length, so the columns
    // behind the name stay where the parser expects them.
    line.replace(line.find("Sapporo") + 3, 1, ",");
    // The two lines h1 and h2 stand for the header; data starts on the third line.
    auto idx = parse_upper_air_index("h1\r\nh2\r\n" + line + "\r\n");
    ASSERT_EQ(idx.stations.size(), 1u);
    EXPECT_EQ(station_title(idx.stations[0]), "47412 札 幌(Sap)");
}

// A text of only header lines, or of nothing, is no fault and gives no stations. A bad record sets
// the fault text and is not added. In the row with an extra line end, the blank line raises the
// station number fault while the good record before it stays in the list, hence a count of 1.
TEST(StationIndex, FaultsAndShortFiles) {
    struct Case {
        std::string text, fault;
        std::size_t stations;
    } cases[] = {
        {"h1\r\nh2\r\n", "", 0},
        {"h1\r\n", "", 0},
        {"", "", 0},
        {record_text({}) + "\r\n", "地点番号がありません。おかしなデータです。", 1},
        {record_text({"47401", "", "W"}), "地点漢字名がありません。おかしなデータです。", 0},
        {record_text({"47401", "稚内", ""}), "ローマ字綴りがありません。おかしなデータです。", 0},
        {record_text({"abc", "稚内", "W"}), "地点番号がありません。おかしなデータです。", 0},
    };
    for (const auto& c : cases) {
        auto idx = parse_upper_air_index(c.text);
        EXPECT_EQ(idx.fault, c.fault) << c.text;
        EXPECT_EQ(idx.stations.size(), c.stations) << c.text;
    }
}

TEST(SondeLine, CellsFlagsTimesAndLevels) {
    // The indexes of tuki_table are time slot, month, element slot and level, all counted from 1.
    // In the checks below, 9h is slot 1, element 500 is slot 1 and 500 hPa is level 18.
    MonthlyTables t;
    t.clear();
    // Thirteen cells are the twelve months and then the year, so cells[0] lands in month 1 and
    // cells[12] in month 13.
    auto f = afx::sonde_monthly("47646", 500, 9, 500, std::vector<fx::NormalsCell>(13, fx::present(-523)));
    f.cells[1] = fx::not_applicable();
    f.cells[2] = fx::missing();
    // The two markers stay distinct in the table: not applicable is stored as 888888, missing as
    // 999999.
    f.cells[3].flag = '9';
    f.years = 5;
    store_monthly_line(fx::normals_line(f), "47646", t);
    EXPECT_EQ(t.tuki_table[1][1][1][18], -523);
    EXPECT_EQ(t.tuki_table[1][2][1][18], 888888);
    EXPECT_EQ(t.tuki_table[1][3][1][18], 999999);
    EXPECT_EQ(t.tuki_table[1][4][1][18], 999999); // another flag leaves the slot
    EXPECT_EQ(t.tuki_table[1][13][1][18], -523);
    // The number of years is kept as text padded to two places, so 5 reads " 5".
    EXPECT_EQ(t.tokei_table[1][1][1], " 5");
    EXPECT_EQ(t.tokei_table[1][1][2], "1981");
    // Each row differs from the line accepted above in a single field: the station, the element,
    // the time (3h and 15h) or the level.
    struct Skip {
        std::string station;
        int element, time, level;
    } skips[] = {{"47412", 500, 9, 500},
                 {"47646", 9999, 9, 500},
                 {"47646", 500, 3, 500},
                 {"47646", 500, 15, 500},
                 {"47646", 500, 9, 550}};
    for (const auto& s : skips) {
        // A new table for each line keeps a value stored by one case from showing up in the next.
        MonthlyTables u;
        u.clear();
        store_monthly_line(
            fx::normals_line(afx::sonde_monthly(s.station, s.element, s.time, s.level,
                                                std::vector<fx::NormalsCell>(13, fx::present(1)))),
            "47646", u);
        // Both time slots and every level are searched, so a line filed under a wrong time or
        // level is noticed too.
        for (int ts = 1; ts <= 2; ++ts)
            for (int lv = 1; lv <= kLevels; ++lv)
                EXPECT_EQ(u.tuki_table[static_cast<std::size_t>(ts)][1][1][static_cast<std::size_t>(lv)],
                          999999);
    }
    // A 21h line of 1000 hPa fills slot 2, level 25.
    store_monthly_line(fx::normals_line(afx::sonde_monthly("47646", 8400, 21, 1000,
                                                           std::vector<fx::NormalsCell>(13, fx::present(7)))),
                       "47646", t);
    // Element 8400 has element slot 8. The line fills all months alike, and May stands for them
    // here.
    EXPECT_EQ(t.tuki_table[2][5][8][25], 7);
}

// Elements 1 and 8 are held in tenths, so -523 reads -52.3 and -3 reads -0.3; elements 2, 4 and 6
// are whole numbers. Zero is a real value for element 1 and prints "0.0", but for elements 2 and 4
// it gives an empty text. Both marker values give an empty text as well.
TEST(SondeValues, Texts) {
    struct Case {
        int element, value;
        const char* text;
    } cases[] = {{1, 0, "0.0"},   {1, -523, "-52.3"}, {1, 5, "0.5"},  {2, 0, ""},
                 {2, 70, "70"},   {4, -12, "-12"},    {4, 0, ""},     {6, 355, "355"},
                 {3, 888888, ""}, {7, 999999, ""},    {8, -3, "-0.3"}};
    for (const auto& c : cases)
        EXPECT_EQ(sonde_value_text(c.element, c.value), c.text) << c.element << " " << c.value;
}

} // namespace

namespace {

using aloftnorms::fixtures::RocketCell;
using aloftnorms::fixtures::RocketLineFields;

std::vector<RocketCell> thirteen(RocketCell c) {
    return std::vector<RocketCell>(13, c);
}

// A pressure is a mantissa with a signed power of ten: 5.523 with +1 is 55.23, with -1 it is
// 0.5523. Element 8000 is multiplied by ten, 6500 becoming 65000, while 8200 and 500 are taken as
// they stand. Flags 0 and 6 give kNoValue even though the field holds a readable number.
TEST(RocketLine, ValuesSignsAndFlags) {
    struct Case {
        int division, element;
        RocketCell cell;
        float value;
    } cases[] = {
        {1, 200, afx::rocket_pressure(5.523, '+', 1), 55.23f},
        {1, 200, afx::rocket_pressure(5.523, '-', 1), 0.5523f},
        {1, 200, afx::rocket_pressure(1.0, '-', 1), 0.1f},
        {1, 200, {"1.000E*1", '8'}, kNoValue}, // a sign that is none
        {2, 8000, afx::rocket_value(6500.0), 65000.0f},
        {1, 500, afx::rocket_value(-56.3), -56.3f},
        {2, 8200, afx::rocket_value(270), 270.0f},
        {1, 500, {"  -56.3", '0'}, kNoValue},
        {1, 500, {"  -56.3", '6'}, kNoValue},
    };
    for (const auto& c : cases) {
        RocketLineFields f;
        f.division = c.division;
        f.element = c.element;
        f.cells = thirteen(c.cell);
        RocketLine r = parse_rocket_line(afx::rocket_line(f));
        // The comparison allows for float rounding, which the scaling by powers of ten makes
        // necessary.
        EXPECT_FLOAT_EQ(r.values[1], c.value) << c.cell.field;
        EXPECT_FLOAT_EQ(r.values[13], c.value) << c.cell.field; // the year: columns 168-175, flag 177
    }
}

// In division 1 the levels 20 to 65 become index level - 19, so 65 gives 46. Division 2 goes by a
// list of levels: 6 is not in it, so 7 takes index 6 and 500 index 15. Slot 1 belongs to element
// 200 in division 1 and to element 8000 in division 2; each is skipped in the other division.
TEST(RocketLine, LevelsSlotsAndThePeriod) {
    struct Case {
        int division, element, level, slot, index; // index 0: skipped
    } cases[] = {{1, 200, 20, 1, 1},  {1, 200, 65, 1, 46},   {1, 200, 19, 1, 0}, {1, 200, 66, 1, 0},
                 {2, 8000, 1, 1, 1},  {2, 8000, 500, 1, 15}, {2, 8000, 6, 1, 0}, {2, 200, 1, 0, 0},
                 {1, 8000, 20, 0, 0}, {3, 500, 20, 0, 0},    {2, 8400, 7, 7, 6}};
    for (const auto& c : cases) {
        RocketTables t;
        t.clear_values();
        RocketLineFields f;
        f.division = c.division;
        f.element = c.element;
        f.level = c.level;
        f.cells = thirteen(afx::rocket_value(1.5));
        store_rocket_line(afx::rocket_line(f), "47513", t);
        // The whole month is searched instead of the expected place alone, so a value stored in a
        // wrong place, or in two, fails the case. What matters is that an entry has left kNotRead,
        // not which value it holds.
        int found = 0;
        for (int d = 1; d <= 2; ++d)
            for (int s = 1; s <= 8; ++s)
                for (int l = 1; l <= kHeightLevels; ++l)
                    if (t.rocket_table[static_cast<std::size_t>(d)][2][static_cast<std::size_t>(s)]
                                      [static_cast<std::size_t>(l)] != kNotRead) {
                        ++found;
                        EXPECT_EQ(d, c.division);
                        EXPECT_EQ(s, c.slot);
                        EXPECT_EQ(l, c.index);
                    }
        EXPECT_EQ(found, c.index == 0 ? 0 : 1) << c.division << " " << c.element << " " << c.level;
    }
    // The period comes from level index 5, and the line read last wins.
    RocketTables t;
    t.clear_values();
    RocketLineFields a;
    // Level 24 is 24 - 19 = 5, the index from which the period is taken.
    a.level = 24;
    a.first_year = 1971;
    a.cells = thirteen(afx::rocket_value(1));
    RocketLineFields b = a;
    b.division = 2;
    // In division 2 level 5 is itself index 5, so this line replaces the period of the first one
    // although its division differs.
    b.level = 5;
    b.first_year = 1975;
    b.years = 25;
    store_rocket_line(afx::rocket_line(a), "47513", t);
    EXPECT_EQ(t.rocket_tokei_table[2][2], 1971);
    store_rocket_line(afx::rocket_line(b), "47513", t);
    EXPECT_EQ(t.rocket_tokei_table[2][2], 1975);
    // In rocket_tokei_table the first index is the element slot; entry 1 holds the number of years
    // and entry 2 the first year. Slot 3 stays 0 since no line of its element was stored.
    EXPECT_EQ(t.rocket_tokei_table[2][1], 25);
    EXPECT_EQ(t.rocket_tokei_table[3][2], 0);
    // Another kind or station is skipped.
    RocketLineFields other = a;
    other.station = "47412";
    // A year used nowhere else in the test, so a line stored by mistake would replace 1975 and
    // show.
    other.first_year = 1990;
    store_rocket_line(afx::rocket_line(other), "47513", t);
    EXPECT_EQ(t.rocket_tokei_table[2][2], 1975);
}

// Each line is taken by its own division, element and level: a file of heights alone is a sound file, read
// whole, its pressure levels left without values.
TEST(RocketFile, HeightsWithoutThePressureLevelsAreASoundFile) {
    std::vector<std::string> lines;
    afx::RocketLineFields f;
    f.cells = std::vector<afx::RocketCell>(13, afx::rocket_value(-47.5));
    for (f.division = 1; f.division <= 2; ++f.division)
        for (int level = 1; level <= (f.division == 1 ? 3 : 1); ++level)
            for (int code : {f.division == 1 ? 200 : 8000, 500, 2600, 8100, 8200, 8300, 8400}) {
                // Division 1 gets levels 20, 21 and 22, which are indexes 1 to 3; division 2 gets
                // level 1.
                f.level = f.division == 1 ? 19 + level : level;
                f.element = code;
                lines.push_back(afx::rocket_line(f));
            }
    fx::TempFolder t;
    // A failed write ends the test here, so it is not mistaken for a fault of the reader.
    ASSERT_TRUE(afx::write_lines(t.path(), "nml_rkt_m_47513.csv", lines));
    const std::string path = (t.path() / "nml_rkt_m_47513.csv").string();
    RocketTables tables;
    ASSERT_TRUE(fx::line_end_cut().put(path));
    ASSERT_TRUE(read_rocket_file(path, "47513", tables));
    EXPECT_FLOAT_EQ(tables.rocket_table[1][1][2][1], -47.5f);
    EXPECT_FLOAT_EQ(tables.rocket_table[1][1][2][2], -47.5f);
    EXPECT_EQ(tables.rocket_table[2][1][1][1], kNotRead);
}

// The decimals depend on division and slot: slot 1 has two in division 1 and none in division 2,
// while slots 2 and 4 of division 1 have one. Both kNoValue and kNotRead give a single blank, not
// an empty text.
TEST(RocketValues, Texts) {
    struct Case {
        int division, slot;
        float v;
        const char* text;
    } cases[] = {{1, 1, 55.23f, "55.23"}, {1, 1, 0.1f, "0.10"}, {2, 1, 65000, "65000"},
                 {1, 2, -56.3f, "-56.3"}, {2, 3, 12, "12"},     {1, 4, 0.5f, "0.5"},
                 {1, 1, kNoValue, " "},   {2, 2, kNotRead, " "}};
    for (const auto& c : cases)
        EXPECT_EQ(rocket_value_text(c.division, c.slot, c.v), c.text) << c.v;
}

} // namespace

namespace {

// The columns follow a year of 366 days, so 29 February is 31 + 29 = 60 and 1 March is 61 in every
// year. A date that does not exist gives column 0.
TEST(DailyLine, TheColumnMapAndTheCells) {
    struct Case {
        int month, day, column;
    } cases[] = {{1, 1, 1},  {1, 31, 31}, {2, 1, 32}, {2, 29, 60}, {3, 1, 61},  {12, 31, 366},
                 {2, 30, 0}, {4, 31, 0},  {6, 31, 0}, {9, 31, 0},  {11, 31, 0}, {13, 1, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(day_column(c.month, c.day), c.column) << c.month << "/" << c.day;
        // Column 0 stands for no date, so the way back through column_date is tried only for real
        // columns.
        if (c.column > 0) {
            EXPECT_EQ(column_date(c.column).month, c.month);
            EXPECT_EQ(column_date(c.column).day, c.day);
        }
    }
    DailyTables t;
    t.clear();
    // A daily line carries 31 cells whatever the month, cells[0] being day 1. The indexes of
    // day_table are time slot, month, day and level.
    std::vector<fx::NormalsCell> cells(31, fx::present(-573));
    cells[1] = fx::not_applicable();
    cells[2] = fx::missing();
    cells[3].flag = '7';
    auto feb = afx::sonde_daily("47646", 500, 21, 500, 2, cells);
    feb.years = 5;
    store_daily_line(fx::normals_line(feb), "47646", t);
    EXPECT_EQ(t.day_table[2][2][1][18], -573);
    EXPECT_EQ(t.day_table[2][2][2][18], 888888);
    EXPECT_EQ(t.day_table[2][2][3][18], 999999);
    EXPECT_EQ(t.day_table[2][2][4][18], 999999);
    EXPECT_EQ(t.day_table[2][2][29][18], -573);
    EXPECT_EQ(t.day_tokei_table[1], ""); // not January
    // The period is taken from a January line: the 5 years of the February line left it empty, and
    // the 7 here become " 7".
    auto jan = afx::sonde_daily("47646", 500, 9, 500, 1, std::vector<fx::NormalsCell>(31, fx::present(5)));
    jan.years = 7;
    store_daily_line(fx::normals_line(jan), "47646", t);
    EXPECT_EQ(t.day_tokei_table[1], " 7");
    EXPECT_EQ(t.day_tokei_table[2], "1981");
    EXPECT_EQ(t.day_table[1][1][31][18], 5);
    // Other elements, times, levels and months are skipped.
    for (auto f :
         {afx::sonde_daily("47646", 2000, 9, 500, 3, cells), afx::sonde_daily("47646", 500, 3, 500, 3, cells),
          afx::sonde_daily("47646", 500, 9, 550, 3, cells), afx::sonde_daily("47646", 500, 9, 500, 13, cells),
          afx::sonde_daily("47412", 500, 9, 500, 3, cells)}) {
        DailyTables u;
        u.clear();
        store_daily_line(fx::normals_line(f), "47646", u);
        // Day 1 is looked up in all twelve months and both time slots, since cells[0] holds a
        // present value that would show wherever the line was filed.
        for (std::size_t ts = 1; ts <= 2; ++ts)
            for (std::size_t m = 1; m <= 12; ++m)
                EXPECT_EQ(u.day_table[ts][m][1][18], 999999);
    }
    // A fresh read clears an earlier period.
    t.clear();
    EXPECT_EQ(t.day_tokei_table[2], "");
    // Daily values are tenths and zero is printed, as for element 1 of the monthly table; the two
    // markers give an empty text.
    struct Text {
        int v;
        const char* text;
    } texts[] = {{-573, "-57.3"}, {0, "0.0"}, {5, "0.5"}, {888888, ""}, {999999, ""}, {1234, "123.4"}};
    for (const auto& x : texts)
        EXPECT_EQ(daily_value_text(x.v), x.text);
}

} // namespace
