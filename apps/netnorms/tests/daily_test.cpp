// The daily station table in its two layouts, driven as a user would.
#include "apps/netnorms/submonthly/daily_table.h"
#include "apps/netnorms/tests/test_tree.h"
#include "platform/draw/places.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;

// Builds one station, element and month of 31 cells counting up from base by one, whatever the
// month's length. In the tenths of a temperature, a base of 95 shows 9.5 on day 1. The kind and
// month are set on the fields after nline has made them.
fx::NormalsLineFields day_line(long station, int element, int month, int base, int years = 22) {
    auto f = nline("25", station, element, run(31, base), years);
    f.kind = "25";
    f.month = month;
    return f;
}

class DailyTest : public DriverTest {
  protected:
    // Must run before start(), which reads the environment and the station index. Only 11001 and
    // 11003 get a daily file; 11002 is in the index without one, which the missing-file test
    // relies on.
    void daily_tree(int years = 22) {
        tree.environment();
        tree.index(stations());
        std::vector<fx::NormalsLineFields> lines;
        // The base m * 100 - 5 tells the months apart in the grid: day 1 is 95 in January and 1195
        // in December, shown as 9.5 and 119.5.
        for (int m = 1; m <= 12; ++m)
            for (int e : {500, 600, 700, 4000, 3500})
                lines.push_back(day_line(11001, e, m, m * 100 - 5, years));
        // Five lines a month put February's first element, 500, at index 5; cell 28 is day 29,
        // counting from 0.
        lines[5].cells[28] = fx::not_applicable();       // February 29 of the mean temperature
        lines.push_back(day_line(11001, 500, 13, 7777)); // no such month
        tree.lines(nfx::normals_daily_path(11001), lines);
        std::vector<fx::NormalsLineFields> snow;
        for (int m = 1; m <= 12; ++m)
            for (int e : {6200, 6300})
                snow.push_back(day_line(11003, e, m, 35, years));
        tree.lines(nfx::normals_daily_path(11003), snow);
    }
    // Goes from the menu through the layout choice to the table, and expects no message box on the
    // way. A failed ASSERT leaves only this helper, not the test that called it.
    void open_daily(int area, const std::string& item, bool layout_b = false) {
        choose_station(area, item, 2);
        d.click("Form2.cmdstart");
        ASSERT_TRUE(d.form("Form7").visible());
        if (layout_b)
            d.click("Form7.OptionB");
        d.click("Form7.cmdselect");
        ASSERT_TRUE(d.form("Form13").visible());
        // The layout form has to be unloaded, not just hidden, once the table is open.
        EXPECT_FALSE(d.form("Form7").loaded());
    }
};

TEST_F(DailyTest, LayoutAOfAnOrdinaryStation) {
    daily_tree();
    start();
    open_daily(11, kWakkanai);
    EXPECT_TRUE(shown("Form13.mnu_print"));
    auto& g = d.grid("Form13.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 41);
    // One label column and six for each month, so a column is (month - 1) * 6 + slot: February's
    // slot 1 is 7, December's is 67, and slot 6 is the separator.
    ASSERT_EQ(g.cols(), 73);
    EXPECT_EQ(g.text_matrix(0, 1), "   １月");
    EXPECT_EQ(g.text_matrix(1, 1), "日平均気温");
    EXPECT_EQ(g.text_matrix(2, 4), "(㎜)");
    EXPECT_EQ(g.text_matrix(3, 1), "1979-2000");
    EXPECT_EQ(g.text_matrix(5, 0), "1日");
    EXPECT_EQ(g.text_matrix(5, 1), "9.5");
    EXPECT_EQ(g.text_matrix(40, 0), "31日");
    EXPECT_EQ(g.text_matrix(10, 0), "");
    EXPECT_EQ(g.text_matrix(38, 7), "-");     // February 29: column 7 is February's mean temperature
    EXPECT_EQ(g.text_matrix(5, 6), "");       // the separator column
    EXPECT_EQ(g.text_matrix(5, 67), "119.5"); // December's mean temperature: the month-13 line is skipped
    EXPECT_FALSE(shown("Form13.Label3"));
    d.click("Form13.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)日別平年値\t11001 稚内(WAKKANAI)");
    // The title and 36 rows, the 41 less the five blank gaps between groups of days; the last
    // piece is the empty text after the final line end.
    ASSERT_EQ(lines.size(), 37u + 1u);
    // The twelve separator columns are dropped as well: 73 - 12 = 61 fields.
    EXPECT_EQ(split(lines[1], "\t").size(), 61u);
    d.click("Form13.mnu_close");
    EXPECT_FALSE(d.form("Form13").loaded());
    // Closing the table clears the chosen kind, so each opening has to choose it again.
    EXPECT_EQ(d.control("Form2.lstkikan").list_index(), -1);
}

TEST_F(DailyTest, LayoutBAndTheSnowStation) {
    daily_tree();
    start();
    open_daily(11, kWakkanai, true);
    EXPECT_FALSE(shown("Form13.mnu_print"));
    auto& g = d.grid("Form13.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 6);
    // A label, 366 days, then the period and the number of years. February 29 is column 31 + 29 =
    // 60.
    ASSERT_EQ(g.cols(), 369);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 366), "12月31日");
    EXPECT_EQ(g.text_matrix(1, 60), ""); // not applicable: empty in layout B
    EXPECT_EQ(g.text_matrix(1, 1), "9.5");
    EXPECT_EQ(g.text_matrix(1, 367), "1979-2000");
    // Layout B asks before it copies, where layout A copies at once; "no" must leave the clipboard
    // untouched.
    d.click("Form13.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "コピー");
    d.answer("no");
    EXPECT_EQ(d.clipboard(), "");
    d.click("Form13.mnu_clip");
    d.answer("yes");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The title, then the six rows twice, once for each half of the year. The first half has a
    // label and 182 days, 183 fields; the second a label, 184 days and the two closing columns,
    // 187.
    ASSERT_EQ(lines.size(), 13u + 1u);
    EXPECT_EQ(split(lines[1], "\t").size(), 183u);
    EXPECT_EQ(split(lines[7], "\t").size(), 187u);
    d.click("Form13.mnu_close");
    // The next opening starts again with layout A; a snow station has three columns a month.
    open_daily(11, kNumakawa);
    // g was taken before the form closed and is read again here, so the grid object has to outlive
    // the unloading. The width is 1 + 12 * 3.
    EXPECT_EQ(g.cols(), 37);
    EXPECT_EQ(g.text_matrix(1, 1), "積雪の深さ");
    EXPECT_EQ(g.text_matrix(5, 1), "35");
}

TEST_F(DailyTest, FewYearsAndAMissingFile) {
    daily_tree(7);
    start();
    open_daily(11, kWakkanai);
    EXPECT_TRUE(shown("Form13.Label3"));
    d.click("Form13.mnu_close");
    // The steps are written out because open_daily expects the table directly after the layout
    // choice, and here a warning has to be answered first.
    choose_station(11, kHamatonbetsu, 2);
    d.click("Form2.cmdstart");
    d.click("Form7.cmdselect");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkn_d_11002.csv"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form7").loaded());
    EXPECT_TRUE(shown("Form13.Label3"));
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").text_matrix(5, 1), "");
}

TEST_F(DailyTest, TheSheetOfTwelveMonthBlocks) {
    daily_tree();
    start();
    open_daily(11, kWakkanai);
    d.click("Form13.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts(d.printed()[0].pages.at(0));
    EXPECT_NE(find_text(t, "zazi(地域気象観測)日別平年値"), nullptr);
    EXPECT_NE(find_text(t, "     -"), nullptr); // February 29
    EXPECT_NE(find_text(t, " 1日"), nullptr);
    // January's block: its last line, day 31, 9.08 cm below the block's top.
    double january = 0;
    // Positions are in twips, 567 to the centimetre. The limit of 11 cm keeps out the blocks lower
    // on the page that share January's left edge.
    for (const auto& x : t)
        if (std::abs(x.x / 567.0 - 1.4) < 0.01 && x.y / 567.0 < 11.0)
            january = std::max(january, x.y / 567.0);
    EXPECT_NEAR(january, 1.7 + 0.9 + 37 * 0.2 + 6 * 0.13, 0.01);
    const auto* october = find_text(t, "10月");
    ASSERT_NE(october, nullptr);
    EXPECT_NEAR(october->x / 567.0, 14.9 - 0.15, 0.01);
    // The caption lines of January's first element, 0.2 cm apart, stand clear of each other: the feet of
    // one line's glyphs a visible gap above the tops of the next's.
    const auto* first = find_text(t, "日平均");
    ASSERT_NE(first, nullptr);
    std::vector<const platform::draw::TextItem*> caption;
    // Half a centimetre takes in the lines at 0, 0.2 and 0.4 cm and stops before one at 0.6.
    for (const auto& x : t)
        if (x.x == first->x && x.y >= first->y && x.y < first->y + 0.5 * 567)
            caption.push_back(&x);
    ASSERT_EQ(caption.size(), 3u);
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        EXPECT_NEAR(caption[i + 1]->y - caption[i]->y, 0.2 * 567, 0.5);
        auto upper = platform::draw::text_ink_twips(caption[i]->font, caption[i]->text);
        auto lower = platform::draw::text_ink_twips(caption[i + 1]->font, caption[i + 1]->text);
        // The ink extents are relative to each text's own y, so both are moved to page positions
        // before the gap is measured; it must exceed 10 twips.
        EXPECT_GT(caption[i + 1]->y + lower->top - (caption[i]->y + upper->bottom), 10) << caption[i]->text;
    }
    d.click("Form13.mnu_close");
    // The snow block: 35 lines and six gaps.
    open_daily(11, kNumakawa);
    d.click("Form13.mnu_print");
    d.answer("yes");
    d.answer("ok");
    // The printed documents accumulate: this is the second, after the ordinary station's.
    auto snow = texts(d.printed().at(1).pages.at(0));
    double january_snow = 0;
    for (const auto& x : snow)
        if (std::abs(x.x / 567.0 - 1.4) < 0.01 && x.y / 567.0 < 11.0)
            january_snow = std::max(january_snow, x.y / 567.0);
    EXPECT_NEAR(january_snow, 1.7 + 1.0 + 35 * 0.2 + 6 * 0.15, 0.01);
    EXPECT_NE(find_text(snow, "1979-2000"), nullptr);
}

// January's block of the sheet at (1.4, 1.7) cm: its captions at their columns' offsets, the lines 0.9 cm
// below the block and 0.2 apart; the period parted after its hyphen, its lines at the column's offset − 0.15
// and + 0.05 cm; 日照時間 whole on the caption's first line, which its column holds.
TEST_F(DailyTest, TheBlocksHeadingsAtTheirPlaces) {
    daily_tree();
    start();
    open_daily(11, kWakkanai);
    d.click("Form13.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto at = [](const char* text, double x, double y, const char* figure) {
        return platform::draw::Place{1, text, x * 567, y * 567, figure};
    };
    const std::vector<platform::draw::Place> heads = {
        at("日平均", 1.4 + 0.6, 1.7 + 0.9 + 0.2, "bx + 0.6, line 1"),
        at("気温", 1.4 + 0.6, 1.7 + 0.9 + 0.4, "bx + 0.6, line 2"),
        at("日照時間", 1.4 + 3.4, 1.7 + 0.9 + 0.2, "bx + 3.4, line 1"),
        at(" 1979-", 1.4 + 0.6 - 0.15, 1.7 + 0.9 + 0.8, "bx + 0.6 - 0.15, line 4, the cell's \"1979-\""),
        at("  2000", 1.4 + 0.6 + 0.05, 1.7 + 0.9 + 1.0, "bx + 0.6 + 0.05, line 5, the cell's \"2000\""),
        at(" 1979-", 1.4 + 3.4 - 0.15, 1.7 + 0.9 + 0.8, "bx + 3.4 - 0.15, line 4"),
        at("  2000", 1.4 + 3.4 + 0.05, 1.7 + 0.9 + 1.0, "bx + 3.4 + 0.05, line 5"),
    };
    EXPECT_EQ(platform::draw::texts_off_their_places(d.printed()[0], heads), std::vector<std::string>{});
    auto t = texts(d.printed()[0].pages.at(0));
    // Pieces that would appear if the caption were broken to fit or the period parted before its
    // hyphen. The match has to be on an item's whole text, since 日照時 also begins 日照時間.
    for (const char* cut : {"日照時", "間", "  1979", " -2000"})
        EXPECT_EQ(find_text(t, cut), nullptr) << cut;
}

// A row is day + 4 plus one for each gap passed, after days 5, 10, 15, 20 and 25. Day 26 gives 26
// + 4 + 5 = 35; day 31 gives 40, as no gap follows day 30.
TEST(NetnormsDaily, RowsSlotsAndDays) {
    struct Row {
        int day, row;
    } rows[] = {{1, 5}, {5, 9}, {6, 11}, {11, 17}, {25, 33}, {26, 35}, {31, 40}};
    for (const Row& r : rows)
        EXPECT_EQ(netnorms::day_row(r.day), r.row) << r.day;
    // The slot depends on the station's kind too: 500 is slot 1 at an ordinary station but 6 at a
    // snow station, the same answer 2600 gets at an ordinary one.
    struct Slot {
        int code;
        bool snow;
        int slot;
    } slots[] = {{500, false, 1}, {4000, false, 4}, {3500, false, 5}, {2600, false, 6},
                 {6200, true, 1}, {6300, true, 2},  {500, true, 6}};
    for (const Slot& s : slots)
        EXPECT_EQ(netnorms::day_slot(s.code, s.snow), s.slot) << s.code;
    int days = 0;
    for (int m = 1; m <= 12; ++m)
        days += netnorms::leap_days(m);
    EXPECT_EQ(days, 366);
}

} // namespace
