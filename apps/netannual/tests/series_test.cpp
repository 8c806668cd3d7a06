// The series table (Form3) and the area table (Form7) with its print choice (Form9): their cell rules as
// tables of cases, and the windows driven as a user would on small data trees.
#include "apps/netannual/series_area_tables/area_cells.h"
#include "apps/netannual/series_area_tables/series_cells.h"
#include "apps/netannual/tests/tree.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace netannual_test;
namespace na = netannual;

// Checks the series and area tables in two layers. The first tests hand small value tables
// straight to the cell functions and compare the text returned; those tables come from this helper
// or from an empty season array. The later tests write a data tree to a temporary folder, start
// the program on it through a Driver, click through the menu FrmEdit into Form3 or Form7, and read
// back grids, captions, clipboard and printed output. The order of clicks matters there: form,
// kind, year if one is needed, area, station, start. An open question box has to be answered
// before the test goes on.
na::MonthlyAnnualTable table_with(std::initializer_list<std::tuple<int, double, int>> cells, int c = 4) {
    na::MonthlyAnnualTable t;
    // Value and remark are indexed by item first and column second. Cells not listed keep the
    // table's defaults, which series_cell shows as "× "; the case for item 7 in column 13 relies
    // on that.
    for (auto [item, v, code] : cells) {
        t.value[static_cast<std::size_t>(item)][static_cast<std::size_t>(c)] = v;
        t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(c)] = code;
    }
    return t;
}

// Runs series_cell over a single column, so a case differs from its neighbours in the item, the
// date flag or the column asked for. The item number of the list (yoso) is not the item number of
// the file: list item 7 reads file item 4 for its value and 5 for its date.
TEST(SeriesCells, CodesDirectionsAndDates) {
    struct Case {
        int kind, yoso;
        bool kijitu;
        int c;
        const char* want;
    };
    // In a date such as 3150000 the two digits after the first are the day: 3150000 gives 15日,
    // 3051230 gives 5日, and 3000000 has no day. The third number of an entry is the remark, which
    // decides the ending: 8 leaves a space, 5 a ")", 3 a "#", 1 a "]".
    const na::MonthlyAnnualTable t = table_with({{1, 123, 8}, {4, 45, 5}, {5, 3150000, 8}, {7, 12, 8}, {9, 4, 8},
                                                 {8, 3051230, 4}, {10, 16, 1}, {12, -5.2, 3}, {19, 0, 8},
                                                 {2, 7, 0}, {3, 3051230, 8}, {15, 30.1, 9}, {16, 3000000, 8},
                                                 {24, 105, 8}, {25, 2050000, 8}, {26, 5, 2}, {27, 5, 6}, {28, 5, 7},
                                                 {39, 5, 10}});
    // Item 11 joins three file items: value 12 from item 7, direction 4 from item 9 as E, and the
    // date from item 8, whose own remark 4 puts the "]" inside the parentheses. A true zero prints
    // "0.0 " and so stays distinct from a missing "× ". An unknown item such as 99 gives empty
    // text, not "× ".
    const Case cases[] = {
        {0, 1, false, 4, "123 "},          {0, 5, false, 4, "-5.2#"},       {0, 2, false, 4, "0.0 "},
        {0, 7, false, 4, "45)"},           {0, 7, true, 4, "45)(15日)"},    {0, 7, true, 13, "× "},
        {0, 9, true, 4, "× "},             // missing: no date
        {0, 11, false, 4, "12  E"},        {0, 11, true, 4, "12  E(5日])"}, {0, 18, false, 4, "N]"},
        {0, 14, true, 4, "× "},            {0, 19, false, 4, ""},           {0, 20, false, 4, ""},
        {0, 21, false, 4, ""},             {0, 22, false, 4, ""},           {0, 99, false, 4, ""},
        {1, 134, true, 4, "105 (5日)"},    {1, 131, false, 4, "× "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(na::series_cell(c.kind, t, c.yoso, c.c, c.kijitu), c.want) << c.yoso << " " << c.c;
    // The year column of item 11 keeps its direction, without a date.
    const na::MonthlyAnnualTable y = table_with({{7, 12, 8}, {9, 16, 8}, {8, 3051230, 8}}, 13);
    EXPECT_EQ(na::series_cell(0, y, 11, 13, true), "12  N");
    // A day 0 shows "--".
    const na::MonthlyAnnualTable z = table_with({{4, 45, 8}, {5, 3000000, 8}});
    EXPECT_EQ(na::series_cell(0, z, 7, 4, true), "45 (--)");
}

// The mark in the last parentheses of the station text selects the list for kind 0, so the text
// has to carry it exactly as the station list writes it, full-width digit included.
TEST(SeriesCells, ItemListsByKindMark) {
    EXPECT_EQ(na::series_items(0, "44132  東京(tokyo)  (４要素)").size(), 18u);
    EXPECT_EQ(na::series_items(0, "44116  青梅(oume)  (３要素)").size(), 17u);
    EXPECT_EQ(na::series_items(0, "44141  江戸川(edogawa)  (気温・日照)").size(), 9u);
    EXPECT_EQ(na::series_items(0, "44136  府中(fuchu)  (雨のみ)").size(), 6u);
    const auto two = na::series_items(0, "44121  八王子(hachioji)  (２要素)");
    // The size has to be asserted before indexing, since reading past the end of a vector is
    // undefined. The three wind items stand behind six others, at positions 6 to 8.
    ASSERT_EQ(two.size(), 9u);
    EXPECT_EQ(two[6], "006 月平均風速(m/s)");
    EXPECT_EQ(two[7], "011 日最大風速(m/s)");
    EXPECT_EQ(two[8], "018 月最多風向(16方位)");
    // Item 132 is worded differently in the two tables, 月最大 for the series and 日最大 for the area,
    // so the two lists cannot be merged into one.
    EXPECT_EQ(na::series_items(1, "").at(1), "132 積雪差の月最大(cm)");
    EXPECT_EQ(na::area_items(1).at(1), "132 積雪差の日最大(cm)");
    EXPECT_EQ(na::area_items(0).back(), "002 月間日照時間(時間)");
    EXPECT_EQ(na::series_items(2, "").size(), 2u);
}

// First index 1 is the deepest snow, 2 its day and 3 the number of days with cover; the second
// index is the month column, with 9 for the season. In month columns the last digit of a day or
// cover number is a mark: day 150 is the 15th, unmarked, and cover 310 is 31 days.
TEST(SeriesCells, CommissionedSnowOfTheSeriesTable) {
    na::SeasonValues v = na::empty_season_values();
    v[1][1] = 8888;
    v[1][2] = 120;
    v[2][2] = 150;
    v[1][3] = 130;
    // Last digit 1 on a day adds "*", giving "130(15日*)". A last digit of 2, as in column 5 below,
    // blanks the whole cell, depth included, while 880 drops the date alone and leaves "140 ".
    v[2][3] = 151;
    v[1][4] = 140;
    v[2][4] = 880;
    v[1][5] = 150;
    v[2][5] = 152;
    v[1][9] = 150;
    // The season column has no mark digit. Here 215 is month 2, day 15, and prints as 2月15日, where
    // the same number in a month column would be split into a day and a mark.
    v[2][9] = 215;
    v[3][1] = 99990;
    v[3][2] = 310;
    v[3][3] = 311;
    // Cover 311 gives "31)", and 317 gives no text because 7 is not a mark with an ending. The
    // season's 152 is printed whole as 152 days.
    v[3][4] = 317;
    v[3][9] = 152;
    const std::tuple<int, int, bool, const char*> cases[] = {
        {1, 1, false, ""},    {1, 1, true, " "},       {1, 2, false, "120"},  {1, 2, true, "120(15日)"},
        {1, 3, true, "130(15日*)"}, {1, 4, true, "140 "}, {1, 5, true, ""}, {1, 9, true, "150(2月15日)"},
        {1, 6, true, " "},    // a season without the station: 9999
        {3, 1, false, " "},   {3, 2, false, "31 "},    {3, 3, false, "31)"},  {3, 4, false, ""},
        {3, 9, false, "152"}, {3, 6, false, ""},       {3, 7, false, ""},
    };
    for (auto [yoso, m, kijitu, want] : cases)
        EXPECT_EQ(na::series_snow_cell(v, yoso, m, kijitu), want) << yoso << " " << m << " " << kijitu;
    // With nothing filled in, the season column of the cover gives one space, whereas the month
    // columns 6 and 7 above give empty text.
    na::SeasonValues none = na::empty_season_values();
    EXPECT_EQ(na::series_snow_cell(none, 3, 9, false), " ");
}

// The area table has its own text rules for the same three rows of numbers. Depth 120 is "120 "
// here and "120" in the series table, a date follows two spaces, and cover 310 is "31" without the
// trailing space. Changing one cell function to match the other breaks these cases.
TEST(AreaCells, CommissionedSnowStationTextsAndColours) {
    na::AreaSeason v = na::empty_area_season();
    v[1][1] = 9999;
    v[1][2] = 120;
    v[2][2] = 150;
    v[1][3] = 130;
    // Numbers here can also arrive with 10000 added: 10151 still shows day 15 with "*".
    v[2][3] = 10151;
    v[1][4] = 140;
    v[2][4] = 990;
    v[1][9] = 150;
    v[3][1] = 310;
    v[3][2] = 311;
    v[3][3] = 313; // neither 0 nor 1: no text, not the cell before
    v[3][4] = 99990;
    // In the season column the added 10000 is what makes the ")": 10152 gives "152)", and the
    // plain 152 set further down gives "152".
    v[3][9] = 10152;
    const std::tuple<int, int, bool, const char*> cases[] = {
        {1, 1, true, ""},          {1, 2, false, "120 "},    {1, 2, true, "120  (15日)"},
        {1, 3, true, "130  (15日*)"}, {1, 4, true, "140 "},   {1, 9, true, "150 "},
        {1, 5, true, ""},          {3, 1, false, "31"},      {3, 2, false, "31)"},
        {3, 3, false, ""},         {3, 4, false, ""},        {3, 9, false, "152)"},
        {3, 5, false, ""},
    };
    for (auto [yoso, c, kijitu, want] : cases)
        EXPECT_EQ(na::area_snow_cell(v, yoso, c, kijitu), want) << yoso << " " << c;
    v[3][9] = 152;
    EXPECT_EQ(na::area_snow_cell(v, 3, 9, false), "152");

    // The mark is dropped once a romanised name in parentheses precedes it. Without one the text
    // stays whole, since its first closing parenthesis is already the last character.
    EXPECT_EQ(na::area_station_text(0, "44132  東京  (４要素)"), "44132  東京  (４要素)");
    EXPECT_EQ(na::area_station_text(0, "44132  東京(tokyo)  (４要素)"), "44132  東京(tokyo)");
    // The length limit depends on the kind: 30 bytes for commissioned snow (7 of number and spaces
    // plus 23) and 40 for network stations.
    EXPECT_EQ(na::area_station_text(2, "54501  " + std::string(40, 'x')), "54501  " + std::string(23, 'x'));
    EXPECT_EQ(na::area_station_text(0, "44001  " + std::string(40, 'x')).size(), 40u);
    // The colour follows the group an item belongs to, not the single item. Item 14 has the same
    // pink that the window test below finds for 005.
    EXPECT_EQ(na::area_fixed_color(0, 1), platform::ui::rgb(0xD0, 0xEE, 0xFF));
    EXPECT_EQ(na::area_fixed_color(0, 2), platform::ui::rgb(0xEE, 0xF0, 0xC0));
    EXPECT_EQ(na::area_fixed_color(0, 14), platform::ui::rgb(0xFF, 0xD0, 0xF0));
    EXPECT_EQ(na::area_fixed_color(0, 24), platform::ui::rgb(0xDD, 0xD0, 0xF0));
    EXPECT_EQ(na::area_fixed_color(0, 18), platform::ui::rgb(0xCC, 0xFB, 0xD0));
    EXPECT_EQ(na::area_fixed_color(1, 131), platform::ui::rgb(0xDD, 0xF0, 0xEE));
}

// The registration runs once for the suite, before its first test, and not again for each test.
// Trees and drivers are local to each test, so no window or file state passes from one to the
// next.
class SeriesAreaTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_netannual(); }
};

// The series form, a kind and an area, then the list line at `line` (0: the whole area).
void open_series(Driver& d, const std::string& kind, int area, int line) {
    // Option2 leads to the series table and Option3 to the area table. The kinds are Option4 for
    // network stations, Option5 for depth meters and Option6 for commissioned snow. The station is
    // picked by position here; other tests pick it by its text.
    d.click("FrmEdit.Option2");
    d.click("FrmEdit." + kind);
    d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
    d.pick("FrmEdit.lstchiten", line);
    d.click("FrmEdit.cmdstart");
}

// Area 44 from 1988 to 1991: 44132 with all years, 44160 only from 1990.
void series_tree(const Tree& t) {
    // 44136 is in the index but gets no record, so tests can tell a station without a file from
    // one that is not listed.
    t.index({{44132, "東京", 11110, "tokyo", 197601, 200612},
             {44136, "府中", 10000, "fuchu", 197601, 200612},
             {44160, "新局", 11110, "shinkyoku", 199001, 200612}});
    t.ruinen(demo_ruinen());
    for (int y = 1988; y <= 1991; ++y) {
        // File numbers are in tenths and the grid shows them rounded: 1088 for 1988 is 108.8 and
        // reads "109 ", 456 reads 46, 95 reads 10. item() fills the twelve months and the year
        // cell alike, so a test may look at whichever column suits it.
        t.record(y, 44132, {item(1, 1000 + y % 100), item(4, 456), item(5, 3150000), item(7, 95), item(9, 4),
                            item(8, 3051230)});
        if (y >= 1990)
            t.record(y, 44160, {item(1, 2000), item(7, 120), item(9, 16)});
    }
}

TEST_F(SeriesAreaTest, SeriesTableOfAStationAndItsSteps) {
    Tree t;
    series_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132  東京(tokyo)  (４要素)");
    // A second pick adds to the selection instead of replacing it, which is why the caption counts
    // two stations.
    d.pick("FrmEdit.lstchiten", "44160  新局(shinkyoku)  (４要素)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(items(d, "Form3.cboyoso").size(), 18u);
    EXPECT_EQ(caption(d, "Form3.lblyoso"), "月降水量(㎜)");
    EXPECT_EQ(caption(d, "Form3.lblchiten"), "44132 東京(tokyo)  (４要素)");
    EXPECT_EQ(caption(d, "Form3.lblfuken"), "東京都");
    EXPECT_EQ(caption(d, "Form3.lblmsg"), "1／2地点");
    // mnufowerd steps back and mnunext steps on. Each is disabled at its end of the list, so a
    // step cannot leave the chosen stations.
    EXPECT_FALSE(enabled(d, "Form3.mnufowerd"));
    auto& g = d.grid("Form3.MSFlexGrid1");
    // One heading row and four years, 1988 to 1991. The years follow the record files, not the
    // index, whose period for this station runs from 1976 to 2006. The columns are the year,
    // twelve months and the whole year.
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.cols(), 14);
    EXPECT_EQ(g.text_matrix(0, 0), "西暦");
    EXPECT_EQ(g.text_matrix(0, 13), "全年");
    EXPECT_EQ(g.text_matrix(1, 0), "1988年");
    EXPECT_EQ(g.text_matrix(1, 1), "109 ");
    // Kept as the base for the widths below. The direction alone needs 200 more, direction and
    // date together 700 more, and a width must be set afresh from this base at each change rather
    // than added to the last one.
    const int narrow = g.col_width(1);

    // A dated item asks; its columns widen with the dates.
    d.pick("Form3.cboyoso", "011 日最大風速(m/s)");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "多少見づらくなりますが、起日を表示しますか？");
    EXPECT_EQ(d.box()->msg.style, 4 + 32);
    d.answer("yes");
    EXPECT_EQ(g.text_matrix(1, 1), "10  E(5日)");
    EXPECT_EQ(g.text_matrix(1, 13), "10  E");
    EXPECT_EQ(g.col_width(1) - narrow, 700);
    // Choosing the item that is already shown asks again. This is how a user turns the dates off
    // without going to another item.
    d.pick("Form3.cboyoso", "011 日最大風速(m/s)");
    d.answer("no");
    EXPECT_EQ(g.text_matrix(1, 1), "10  E");
    EXPECT_EQ(g.col_width(1) - narrow, 200);
    d.pick("Form3.cboyoso", "007 最大日降水量(㎜)");
    d.answer("yes");
    EXPECT_EQ(g.text_matrix(2, 1), "46 (15日)");

    // The next station began in 1990: its earlier years are missing; the item and the answer stay.
    d.click("Form3.mnunext");
    EXPECT_EQ(caption(d, "Form3.lblmsg"), "2／2地点");
    EXPECT_FALSE(enabled(d, "Form3.mnunext"));
    EXPECT_TRUE(enabled(d, "Form3.mnufowerd"));
    EXPECT_EQ(caption(d, "Form3.lblyoso"), "最大日降水量(㎜)");
    // The rows stay those of the data years and are not cut to the station's own period, so
    // stepping between stations never shifts a year to another row.
    for (int c = 1; c <= 13; ++c) {
        EXPECT_EQ(g.text_matrix(1, c), "× ") << c;
        EXPECT_EQ(g.text_matrix(2, c), "× ") << c;
    }
    EXPECT_EQ(g.text_matrix(3, 0), "1990年");

    d.click("Form3.mnu_clip");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    // Six lines: the title, then the heading and four years as they stand in the grid. lines_of
    // drops the empty piece after the final line break.
    auto ls = lines_of(d.clipboard());
    ASSERT_EQ(ls.size(), 6u);
    EXPECT_EQ(ls[0], "最大日降水量(㎜)\t44160 新局(shinkyoku)  (４要素)\t東京都");
    EXPECT_EQ(platform::text::split(ls[1], "\t").size(), 14u);

    // The date answer carries into the area table.
    d.click("Form3.mnu_close");
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "1991");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    d.pick("Form7.cboyoso", "001 月降水量(㎜)");
    EXPECT_FALSE(d.box());
    d.pick("Form7.cboyoso", "018 月最多風向(16方位)");
    d.pick("Form7.cboyoso", "011 日最大風速(m/s)");
    ASSERT_TRUE(d.box());
    d.answer("yes");
    EXPECT_EQ(d.grid("Form7.MSFlexGrid1").text_matrix(1, 4), "10  E(5日)");
}

TEST_F(SeriesAreaTest, SeriesTableOfCommissionedSnow) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options(800, 600));
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option6");
    d.click("FrmEdit.Label1(54)");
    d.pick("FrmEdit.lstchiten", "54504  守門(sumon)");
    d.click("FrmEdit.cmdstart");
    // The first item has dates: the question comes at once.
    ASSERT_TRUE(d.box());
    d.answer("no");
    auto& g = d.grid("Form3.MSFlexGrid1");
    // One heading row and the season files of 1999 to 2002. The ten columns are the season label,
    // eight months and the season. A season is named by the year it ends in, so the file of 1999
    // is labelled 1998～1999年.
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.text_matrix(0, 0), "寒候年");
    EXPECT_EQ(g.text_matrix(1, 0), "1998～1999年");
    EXPECT_EQ(g.text_matrix(1, 1), "250");
    EXPECT_EQ(g.text_matrix(1, 9), "250");
    // 2001's file lacks the station: only its own season is blank.
    EXPECT_EQ(g.text_matrix(3, 1), "");
    EXPECT_EQ(g.text_matrix(4, 1), "250");
    d.pick("Form3.cboyoso", "003 積雪０cm以上の日数");
    // The fixture's cover of 310 loses its mark digit and reads 31, while the season's 152 stays
    // whole. For the missing station the season cell is one space, as in the cell test.
    EXPECT_EQ(g.text_matrix(1, 1), "31 ");
    EXPECT_EQ(g.text_matrix(1, 9), "152");
    EXPECT_EQ(g.text_matrix(3, 9), " ");
    EXPECT_TRUE(d.window_faults().empty());
}

TEST_F(SeriesAreaTest, SeriesTableKeepsItsStationsWhenTheMenuMovesOn) {
    Tree t;
    series_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_series(d, "Option4", 44, 0);
    EXPECT_EQ(caption(d, "Form3.lblmsg"), "1／3地点");
    // Another choice in the menu while the table is open: the table keeps its own list.
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44160  新局(shinkyoku)  (４要素)");
    d.click("FrmEdit.cmdstart");
    // Only the table's own list of three makes this step possible: the menu now holds 44160 alone,
    // and a table that followed it could not reach 44136.
    d.click("Form3.mnunext");
    EXPECT_EQ(caption(d, "Form3.lblchiten"), "44136 府中(fuchu)  (雨のみ)");
    // The item list stays that of the station it opened with.
    EXPECT_EQ(items(d, "Form3.cboyoso").size(), 18u);
    EXPECT_EQ(caption(d, "Form3.lblmsg"), "2／3地点");
}

TEST_F(SeriesAreaTest, AreaTableOfNetworkStations) {
    Tree t;
    series_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "1990");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form7").visible());
    EXPECT_EQ(caption(d, "Form7.lblyear"), "1990年");
    EXPECT_EQ(caption(d, "Form7.lblfuken"), "東京都");
    EXPECT_EQ(items(d, "Form7.cboyoso").size(), 18u);
    auto& g = d.grid("Form7.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名＼月");
    EXPECT_EQ(g.text_matrix(1, 0), "44132  東京(tokyo)");
    // 1990 has the file number 1090, that is 109.0. The station without a file still has its row,
    // so the rows match the station list and not the files found.
    EXPECT_EQ(g.text_matrix(1, 1), "109 ");
    EXPECT_EQ(g.text_matrix(2, 1), "× "); // 44136 has no file
    EXPECT_EQ(g.text_matrix(3, 1), "200 ");
    EXPECT_EQ(g.back_color_fixed(), platform::ui::rgb(0xD0, 0xEE, 0xFF));
    EXPECT_EQ(d.control("Form7.cboyoso").left(), 11500);
    d.pick("Form7.cboyoso", "018 月最多風向(16方位)");
    EXPECT_EQ(g.back_color_fixed(), platform::ui::rgb(0xCC, 0xFB, 0xD0));
    // The record of 44132 has no direction item, so the cell is missing, but the colour changes
    // all the same: it depends on the item chosen, not on the data.
    EXPECT_EQ(g.text_matrix(1, 1), "× ");
    d.pick("Form7.cboyoso", "005 月平均気温(℃)");
    EXPECT_EQ(g.back_color_fixed(), platform::ui::rgb(0xFF, 0xD0, 0xF0));

    // An area click in the menu while the table is open does not change what the table lays out.
    d.click("FrmEdit.Option5");
    d.pick("FrmEdit.lstyear", "1990");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "1991");
    d.click("FrmEdit.Label1(44)");
    d.pick("Form7.cboyoso", "001 月降水量(㎜)");
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(1, 1), "109 ");
    EXPECT_EQ(g.text_matrix(3, 0), "44160  新局(shinkyoku)");

    d.click("Form7.mnu_clip");
    d.answer("ok");
    auto ls = lines_of(d.clipboard());
    ASSERT_EQ(ls.size(), 5u); // n + 2
    // The year in this title shows that the table kept 1990 after the menu moved to 1991. The cell
    // above cannot show it, because 1090 and 1091 both read "109 ".
    EXPECT_EQ(ls[0], "月降水量(㎜)\t東京都\t1990年");

    d.click("Form7.mnu_print");
    ASSERT_TRUE(d.form("Form9").visible());
    EXPECT_EQ(items(d, "Form9.lstchiten").size(), 3u);
    // The count is blank until a first choice is made. After a choice is taken back it reads "0"
    // instead, as the snow sheet test checks.
    EXPECT_EQ(caption(d, "Form9.lblcount"), "");
    EXPECT_EQ(caption(d, "Form9.Label2"),
              "１枚の用紙に最大２０地点まで印刷します。" + std::string(23, ' ') + "（ +Shift  +Ctrl  が使えます）");
    // Closing the table closes its choice, and hides the menu's button.
    d.click("Form7.mnu_close");
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
}

// Rows have to be matched by station number. Matching by position would put the 900 of 54499 in
// the first row, which belongs to 54501, and would hide the fact that this station is not in the
// file.
TEST_F(SeriesAreaTest, AreaTableOfCommissionedSnowMatchesRowsByStation) {
    Tree t;
    t.index(demo_index());
    t.ruinen({{54501, "津南", "tsunan", std::string(23, '1')},
              {54502, "湯沢", "yuzawa", std::string(23, '1')},
              {54503, "十日町", "tokamachi", std::string(23, '1')}});
    t.year_folder(1999);
    // The file lacks the area's first station and holds one the list does not.
    t.season(1999, {season_station(54499, 1999, 900), season_station(54502, 1999, 120), season_station(54503, 1999, 130)});
    Driver d;
    d.start("netannual", t.options(800, 600));
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option6");
    d.pick("FrmEdit.lstyear", "1999");
    d.click("FrmEdit.Label1(54)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.box());
    d.answer("no");
    auto& g = d.grid("Form7.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form7.lblyear"), "1998～1999年");
    EXPECT_EQ(g.cols(), 10);
    EXPECT_EQ(g.text_matrix(1, 1), "");
    // The trailing space comes from area_snow_cell; the series table shows a depth without one
    // when the dates are off.
    EXPECT_EQ(g.text_matrix(2, 1), "120 ");
    EXPECT_EQ(g.text_matrix(3, 1), "130 ");
    EXPECT_EQ(d.control("Form7.cboyoso").left(), 8000);
    d.pick("Form7.cboyoso", "003 積雪０cm以上の日数");
    EXPECT_EQ(g.text_matrix(2, 1), "31");
    EXPECT_EQ(g.text_matrix(2, 9), "152");
    d.click("Form7.mnu_print");
    // Sixty bytes are the twenty full-width characters of the first sentence at three bytes each
    // in UTF-8. The comparison therefore includes the ４０ and ends before the padding.
    EXPECT_EQ(caption(d, "Form9.Label2").substr(0, 60), std::string("１枚の用紙に最大４０地点まで印刷します。").substr(0, 60));
    EXPECT_TRUE(d.window_faults().empty());
}

// Runs both sides of the page limit: 20 stations fill one page, and the 21st starts a second. Each
// run builds its own tree and driver, so the printed output counted belongs to that run alone.
TEST_F(SeriesAreaTest, AreaSheetsTwentyAndFortyAStation) {
    for (int n : {20, 21}) {
        Tree t;
        Stations s;
        for (int i = 1; i <= n; ++i)
            s.push_back({44000L + i, "局", 11110, "k", 197601, 200612});
        t.index(s);
        t.ruinen(demo_ruinen());
        for (int i = 1; i <= n; ++i)
            t.record(2003, 44000 + i, {item(1, 1234)});
        Driver d;
        d.start("netannual", t.options(1366, 768));
        d.click("FrmEdit.Option3");
        d.click("FrmEdit.Option4");
        d.pick("FrmEdit.lstyear", "2003");
        d.click("FrmEdit.Label1(44)");
        d.click("FrmEdit.cmdstart");
        d.click("Form7.mnu_print");
        // Nothing chosen: said so, no job.
        d.click("Form9.cmdgo");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "印刷する地点が選択されていません。一覧から地点を選んでください。");
        d.answer("ok");
        EXPECT_TRUE(d.printed().empty());
        // The list allows several choices, and each pick adds one. The count is read after the
        // last.
        for (int i = 0; i < n; ++i)
            d.pick("Form9.lstchiten", i);
        EXPECT_EQ(caption(d, "Form9.lblcount"), std::to_string(n));
        d.click("Form9.cmdgo");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？");
        d.answer("yes");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
        d.answer("ok");
        EXPECT_FALSE(d.form("Form9").loaded());
        EXPECT_FALSE(d.form("Form5").loaded());
        const std::string printed = d.show_printed();
        EXPECT_EQ(pages(printed), n == 20 ? 1 : 2) << n;
        // Each station stands in both bands.
        EXPECT_EQ(count_of(printed, "\"44001  局(k)\""), 2);
        // The title is repeated on each page. count_of counts lines holding the text, not
        // occurrences, which works because each printed text has its own line.
        EXPECT_EQ(count_of(printed, "\"月降水量(㎜)  東京都  2003年\""), n == 20 ? 1 : 2);
        // Thirteen value cells a station, in 16 characters.
        EXPECT_EQ(count_of(printed, "8 \"            123 \""), 13 * n);
    }
}

// Runs both sides of the series sheet's limit of 38 years, then the two ways a print can end
// without output: the user says no, or there is no printer.
TEST_F(SeriesAreaTest, SeriesSheetsThirtyEightYearsAndNo) {
    for (int years : {38, 39}) {
        Tree t;
        t.index({{44132, "東京", 11110, "tokyo", 196001, 200612}});
        t.ruinen(demo_ruinen());
        // The years run to 2013 or 2014, past the index period that ends in 2006. They still count
        // as rows, because the record files decide which years are shown.
        for (int y = 1976; y < 1976 + years; ++y)
            t.record(y, 44132, {item(1, 1234)});
        Driver d;
        d.start("netannual", t.options(1366, 768));
        open_series(d, "Option4", 44, 1);
        d.click("Form3.mnu_printout");
        EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？");
        d.answer("no");
        // "no" must leave the job list empty and the table usable, since the same menu item is
        // clicked again at once.
        EXPECT_TRUE(d.printed().empty());
        d.click("Form3.mnu_printout");
        d.answer("yes");
        EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
        d.answer("ok");
        const std::string printed = d.show_printed();
        EXPECT_EQ(pages(printed), years == 38 ? 1 : 2);
        // 1234 is 123.4, set as "123 " in 8 characters at 9 pt, thirteen times a year. The number
        // before the quote is the point size, so the title's 13 pt line cannot be counted as a
        // value.
        EXPECT_EQ(count_of(printed, "9 \"    123 \""), years * 13);
        EXPECT_EQ(count_of(printed, "13 \"月降水量(㎜)  44132 東京(tokyo)  (４要素)  東京都  \""), years == 38 ? 1 : 2);
        d.backend().set_printers({});
        d.click("Form3.mnu_printout");
        d.answer("yes");
        EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
        d.answer("ok");
        EXPECT_FALSE(d.form("Form5").loaded());
        // A failed print has to switch the grid's redraw back on. Left off, the table would stay
        // on screen without showing later changes.
        EXPECT_TRUE(d.grid("Form3.MSFlexGrid1").redraw());
    }
}

} // namespace

namespace {

// Takes the depth meter through both tables. Its thirteenth column is headed 寒候年 where a network
// station has 全年, so the heading has to follow the kind.
TEST_F(SeriesAreaTest, DepthMeterSeriesAndAreaTables) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_series(d, "Option5", 11, 1);
    EXPECT_EQ(items(d, "Form3.cboyoso").size(), 4u);
    auto& g = d.grid("Form3.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(0, 13), "寒候年");
    d.pick("Form3.cboyoso", "134 月最深積雪(cm)");
    d.answer("yes");
    EXPECT_EQ(g.text_matrix(1, 0), "2002年");
    EXPECT_EQ(g.text_matrix(1, 2), "105 (5日)");
    // The season column leaves out the date even after "yes"; the month beside it shows the same
    // 105 with its 5日.
    EXPECT_EQ(g.text_matrix(1, 13), "105 ");
    EXPECT_EQ(g.col_width(0) - g.col_width(1), 350);
    d.click("Form3.mnu_close");

    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option5");
    d.pick("FrmEdit.lstyear", "2003");
    d.click("FrmEdit.Label1(11)");
    d.click("FrmEdit.cmdstart");
    auto& a = d.grid("Form7.MSFlexGrid1");
    // For a depth meter the chosen year 2003 means the season ending in it, while the series table
    // above labels its rows with single years.
    EXPECT_EQ(caption(d, "Form7.lblyear"), "2002～2003年");
    EXPECT_EQ(a.text_matrix(0, 13), "寒候年");
    EXPECT_EQ(a.text_matrix(1, 0), "11046  浜頓別(hamatonbetsu)");
    EXPECT_EQ(a.back_color_fixed(), platform::ui::rgb(0xDD, 0xF0, 0xEE));
    d.pick("Form7.cboyoso", "134 月最深積雪(cm)");
    d.answer("no");
    EXPECT_EQ(a.text_matrix(1, 1), "105 ");
    d.click("Form7.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label2").substr(0, 20), std::string("１枚の用紙に最大２０地点まで印刷します。").substr(0, 20));
    d.click("Form9.cmdcancel");
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_TRUE(d.printed().empty());
}

// Checks through the window what the item list test checks on the function: the station's mark
// passes from the list line to Form3 and shortens the choice to nine items.
TEST_F(SeriesAreaTest, ATwoElementStationGetsRainAndWindItems) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options(1366, 768));
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44121  八王子(hachioji)  (２要素)");
    d.click("FrmEdit.cmdstart");
    const auto list = items(d, "Form3.cboyoso");
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list.front(), "001 月降水量(㎜)");
    EXPECT_EQ(list.back(), "018 月最多風向(16方位)");
    d.pick("Form3.cboyoso", "006 月平均風速(m/s)");
    // A monthly mean has no day it fell on, so this item must not raise the date question.
    EXPECT_FALSE(d.box());
    EXPECT_EQ(caption(d, "Form3.lblyoso"), "月平均風速(m/s)");
}

// The snow sheet holds 40 stations, twice the network limit. Depths run from 101 upwards, so a
// value in the output identifies its station.
TEST_F(SeriesAreaTest, ChoiceCountAndTheSnowSheets) {
    for (int n : {40, 41}) {
        Tree t;
        std::vector<fx::RuinenStation> ruinen;
        std::vector<fx::SeasonStation> season;
        for (int i = 1; i <= n; ++i) {
            ruinen.push_back({54000L + i, "委託", "itaku", std::string(23, '1')});
            season.push_back(season_station(54000 + i, 1999, 100 + i));
        }
        t.index(demo_index());
        t.ruinen(ruinen);
        t.season(1999, season);
        Driver d;
        d.start("netannual", t.options(1366, 768));
        d.click("FrmEdit.Option3");
        d.click("FrmEdit.Option6");
        d.pick("FrmEdit.lstyear", "1999");
        d.click("FrmEdit.Label1(54)");
        d.click("FrmEdit.cmdstart");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "多少見づらくなりますが、起日を表示しますか？");
        d.answer("no");
        d.click("Form7.mnu_print");
        d.pick("Form9.lstchiten", 0);
        EXPECT_EQ(caption(d, "Form9.lblcount"), "1");
        // Taken back by text, which has to equal the list line with its two spaces. The count then
        // reads "0", not blank.
        d.unpick("Form9.lstchiten", "54001  委託(itaku)");
        EXPECT_EQ(caption(d, "Form9.lblcount"), "0");
        for (int i = 0; i < n; ++i)
            d.pick("Form9.lstchiten", i);
        d.click("Form9.cmdgo");
        d.answer("yes");
        d.answer("ok");
        const std::string printed = d.show_printed();
        EXPECT_EQ(pages(printed), n == 40 ? 1 : 2);
        // A snow station stands once on its sheet, where a network station is printed in two
        // bands.
        EXPECT_EQ(count_of(printed, "8.5 \"54001  委託(itaku)\""), 1);
        // The first station's deepest snow of every month and of the season, in 11 characters.
        EXPECT_EQ(count_of(printed, "8.5 \"       101 \""), 9);
    }
}

// The date answer also changes the print: smaller type and a wider field with dates, 9 pt and 8
// characters without. The year column keeps the dated layout's size and width but carries no date,
// hence the 48 month cells and 4 year cells counted apart.
TEST_F(SeriesAreaTest, SeriesSheetWithDatesAndAreaNo) {
    Tree t;
    series_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_series(d, "Option4", 44, 1);
    d.pick("Form3.cboyoso", "007 最大日降水量(㎜)");
    d.answer("yes");
    d.click("Form3.mnu_printout");
    d.answer("yes");
    d.answer("ok");
    const std::string with_dates = d.show_printed();
    // Values in 7 pt within 12 characters, 0.1 cm into their column.
    EXPECT_EQ(count_of(with_dates, "7 \"    46 (15日)\""), 4 * 12);
    EXPECT_EQ(count_of(with_dates, "7 \"         46 \""), 4);
    d.pick("Form3.cboyoso", "007 最大日降水量(㎜)");
    d.answer("no");
    d.click("Form3.mnu_printout");
    d.answer("yes");
    d.answer("ok");
    // show_printed returns the output of both jobs so far, so the first job's length is cut off
    // the front. Without the cut, the second count would run over the dated sheet too.
    const std::string plain = d.show_printed().substr(with_dates.size());
    EXPECT_EQ(count_of(plain, "9 \"     46 \""), 4 * 13);
    d.click("Form3.mnu_close");

    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "1990");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    d.click("Form7.mnu_print");
    d.pick("Form9.lstchiten", 0);
    // Two series jobs have been printed by now, so "no" is checked against this number instead of
    // against an empty list.
    const std::size_t before = d.printed().size();
    d.click("Form9.cmdgo");
    d.answer("no");
    EXPECT_EQ(d.printed().size(), before);
    // Declining closes the station choice as well, so a later print starts from a new one.
    EXPECT_FALSE(d.form("Form9").loaded());
}

} // namespace
