// The calendar-pentad station table driven as a user would, and its row layout as a table.
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/tests/test_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;

// Each test first writes a small data tree, then starts the program, picks a station and presses
// the start button, so the table is checked through the same clicks a user makes. The layout
// arithmetic behind it is tested without the driver at the end.
class PentadTest : public DriverTest {
  protected:
    // Writes a pentad file for station 11001 only, so picking any other station exercises the
    // missing-file path. The years argument reaches the two lines that have columns; the third
    // stays at 30.
    void pentad_tree(int years = 22) {
        tree.environment();
        tree.index(stations());
        // Cells run in calendar order, six a month, with the leap-year February 26-29 in the 73rd
        // at the end. Values are tenths counting up from -5, so the first shows as -0.5 and the
        // last, -5 + 72 = 67, as 6.7.
        auto t = nline("24", 11001, 500, run(73, -5), years);
        t.cells[11] = fx::not_applicable(); // February 26-28
        t.cells[12] = {7, 'x', {}};         // March 1-5: another flag
        auto rain = nline("24", 11001, 4000, run(73, 100), years);
        auto odd = nline("24", 11001, 1000, run(73, 5000), 30); // no column of its own
        tree.lines(nfx::normals_pentad_path(11001), {t, rain, odd});
    }
};

TEST_F(PentadTest, TheTableOfFivePentadsAMonth) {
    pentad_tree(7);
    start();
    choose_station(11, kWakkanai, 3);
    d.click("Form2.cmdstart");
    ASSERT_TRUE(d.form("Form12").visible());
    auto& g = d.grid("Form12.MSFlexGrid1");
    // 4 heading rows, 73 pentads and a separator row after each of the 12 months make 89.
    ASSERT_EQ(g.rows(), 89);
    ASSERT_EQ(g.cols(), 7);
    EXPECT_EQ(g.text_matrix(0, 2), "平均気温");
    EXPECT_EQ(g.text_matrix(4, 0), "   １月");
    EXPECT_EQ(g.text_matrix(4, 1), " 1- 5日");
    EXPECT_EQ(g.text_matrix(4, 2), "-0.5");
    EXPECT_EQ(g.text_matrix(9, 1), "26-31日");
    EXPECT_EQ(g.text_matrix(10, 1), "");
    EXPECT_EQ(g.text_matrix(16, 1), "26-28日");
    EXPECT_EQ(g.text_matrix(16, 2), "-");
    EXPECT_EQ(g.text_matrix(17, 1), "26-29日");
    EXPECT_EQ(g.text_matrix(17, 2), "6.7");     // cell 73
    EXPECT_EQ(g.text_matrix(19, 2), " ");       // March 1-5: another flag leaves it blank
    EXPECT_EQ(g.text_matrix(45, 1), "26-30日"); // June
    EXPECT_EQ(g.text_matrix(4, 5), "10.0");
    EXPECT_EQ(g.text_matrix(4, 3), " "); // the odd element took no column
    EXPECT_EQ(g.text_matrix(2, 2), "1979-2000");
    EXPECT_EQ(g.text_matrix(2, 3), " ");
    // Every line has 7 years: the note.
    EXPECT_TRUE(shown("Form12.Label3"));
    d.click("Form12.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)半旬別平年値\t11001 稚内(WAKKANAI)");
    // The title and 77 table lines make 78, so the 12 separator rows are not copied; the extra one
    // is the empty piece after the final line break.
    EXPECT_EQ(lines.size(), 78u + 1u);
    EXPECT_EQ(split(lines[5], "\t").size(), 7u);
    d.click("Form12.mnu_close");
    EXPECT_FALSE(d.form("Form12").loaded());
    // Closing the table also clears the selection in the list on Form2.
    EXPECT_EQ(d.control("Form2.lstkikan").list_index(), -1);
}

TEST_F(PentadTest, EightYearsKeepTheNoteAwayAndAMissingFileIsNamed) {
    // Eight is the smallest count without the note, as seven still shows it.
    pentad_tree(8);
    start();
    choose_station(11, kWakkanai, 3);
    d.click("Form2.cmdstart");
    EXPECT_FALSE(shown("Form12.Label3"));
    d.click("Form12.mnu_close");
    choose_station(11, kHamatonbetsu, 3);
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkn_mb5d_11002.csv"), std::string::npos);
    d.answer("ok");
    // After the message the table still opens, with blank cells and the note.
    EXPECT_TRUE(shown("Form12.Label3"));
    EXPECT_EQ(d.grid("Form12.MSFlexGrid1").text_matrix(4, 2), " ");
}

TEST_F(PentadTest, TheSheetOfSeventySevenLines) {
    pentad_tree();
    start();
    choose_station(11, kWakkanai, 3);
    d.click("Form2.cmdstart");
    d.click("Form12.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    // Declining must leave the printer untouched, so the sheet count below comes from the second
    // attempt alone.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    d.click("Form12.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts(d.printed()[0].pages.at(0));
    EXPECT_NE(find_text(t, "zazi(地域気象観測)暦日半旬平年値"), nullptr);
    EXPECT_NE(find_text(t, "1979-2000"), nullptr);
    EXPECT_NE(find_text(t, "      -"), nullptr);
    EXPECT_NE(find_text(t, "    22"), nullptr);
    // The last line, December 26-31: 77 lines and the 12 gaps above it (the thirteenth, December's separator,
    // comes after it).
    double lowest = 0;
    for (const auto& x : t)
        lowest = std::max(lowest, x.y / 567.0);
    EXPECT_NEAR(lowest, 2.0 + 0.9 + 77 * 0.3 + 12 * 0.12, 0.01);
}

// A month takes seven rows with its separator, February eight. April therefore starts at 4 + 7 + 8
// + 7 = 26 and its sixth pentad is on row 31.
TEST(NetnormsPentad, RowsAndCaptions) {
    struct Case {
        int month, pentad, row;
        const char* caption;
    } cases[] = {{1, 1, 4, " 1- 5日"},   {1, 6, 9, "26-31日"},  {2, 1, 11, " 1- 5日"},
                 {2, 7, 17, "26-29日"},  {3, 1, 19, " 1- 5日"}, {4, 6, 31, "26-30日"},
                 {12, 6, 87, "26-31日"}, {11, 6, 80, "26-30日"}};
    for (const Case& c : cases) {
        EXPECT_EQ(netnorms::pentad_row(c.month, c.pentad), c.row) << c.month << "/" << c.pentad;
        EXPECT_EQ(netnorms::pentad_caption(c.month, c.pentad), c.caption);
    }
}

} // namespace
