// The calendar-pentad station table driven as a user would, and its row layout as a table.
#include "apps/netnorms/submonthly/pentad_table.h"
#include "apps/netnorms/tests/test_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;

class PentadTest : public DriverTest {
  protected:
    void pentad_tree(int years = 22) {
        tree.environment();
        tree.index(stations());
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
    EXPECT_EQ(g.text_matrix(17, 2), "6.7"); // cell 73
    EXPECT_EQ(g.text_matrix(19, 2), " ");   // March 1-5: another flag leaves it blank
    EXPECT_EQ(g.text_matrix(45, 1), "26-30日"); // June
    EXPECT_EQ(g.text_matrix(4, 5), "10.0");
    EXPECT_EQ(g.text_matrix(4, 3), " ");    // the odd element took no column
    EXPECT_EQ(g.text_matrix(2, 2), "1979-2000");
    EXPECT_EQ(g.text_matrix(2, 3), " ");
    // Every line has 7 years: the note.
    EXPECT_TRUE(shown("Form12.Label3"));
    d.click("Form12.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)半旬別平年値\t11001 稚内(WAKKANAI)");
    EXPECT_EQ(lines.size(), 78u + 1u);
    EXPECT_EQ(split(lines[5], "\t").size(), 7u);
    d.click("Form12.mnu_close");
    EXPECT_FALSE(d.form("Form12").loaded());
    EXPECT_EQ(d.control("Form2.lstkikan").list_index(), -1);
}

TEST_F(PentadTest, EightYearsKeepTheNoteAwayAndAMissingFileIsNamed) {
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
    EXPECT_TRUE(shown("Form12.Label3"));
    EXPECT_EQ(d.grid("Form12.MSFlexGrid1").text_matrix(4, 2), " ");
}

TEST(NetnormsPentad, RowsAndCaptions) {
    struct Case {
        int month, pentad, row;
        const char* caption;
    } cases[] = {{1, 1, 4, " 1- 5日"}, {1, 6, 9, "26-31日"}, {2, 1, 11, " 1- 5日"}, {2, 7, 17, "26-29日"},
                 {3, 1, 19, " 1- 5日"}, {4, 6, 31, "26-30日"}, {12, 6, 87, "26-31日"}, {11, 6, 80, "26-30日"}};
    for (const Case& c : cases) {
        EXPECT_EQ(netnorms::pentad_row(c.month, c.pentad), c.row) << c.month << "/" << c.pentad;
        EXPECT_EQ(netnorms::pentad_caption(c.month, c.pentad), c.caption);
    }
}

} // namespace
