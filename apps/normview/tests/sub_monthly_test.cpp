// normview's one-station 10-day, pentad and daily tables, the 10-day class divisions and their prints, driven
// as a user would on small data trees.
#include "apps/normview/all_station/all_station.h"
#include "apps/normview/sub_monthly/daily_window.h"
#include "apps/normview/sub_monthly/pentad_window.h"
#include "apps/normview/sub_monthly/ten_day_window.h"
#include "apps/normview/tests/test_tree.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using namespace normview_test;
namespace nr = shared::normals;
namespace draw = platform::draw;

// Makes a rising run, so a cell's position can be told from its value. With base -25 the fourth
// cell is -22 and shows as -2.2; a reader that is off by one cell gives a different number. A
// count of zero gives an empty list.
std::vector<int> cells(int n, int base) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(base + i);
    return v;
}

// Adds to the driver fixture the menu path to a station's table and a 10-day file whose lines
// cover the different cell texts. Tests write the data tree first, then start the program, then
// open a table.
class SubMonthlyTest : public DriverTest {
  protected:
    // The kind is the entry in the list of periods: 1 opens the 10-day table, 2 the pentad table
    // and 3 the layout choice that precedes the daily table. The program must already be running,
    // and the station must be picked before the period.
    void open_station(int kind) {
        d.click("Form2.cmdchiten");
        d.click("Form2.lblchiten(401)");
        d.pick("Form2.lstkikan", kind);
        d.click("Form2.cmdstart");
    }
    // 稚内's 10-day table on the tree of ten_day_file.
    void open_ten_day_table() {
        // The environment, the index and the station's file are all on disc before start, so the
        // program finds them when the table is opened.
        tree.environment();
        tree.index(two_stations());
        ten_day_file();
        start();
        open_station(1);
    }
    void ten_day_file() {
        // January gets three different texts from one line: -25 shows as -2.5, the not-applicable
        // cell as a hyphen and the missing cell as a blank. Cells from the fourth on go on rising
        // from -22.
        auto temp = line("12", 500, cells(36, -25));
        temp.cells[1] = fx::not_applicable();
        temp.cells[2] = fx::missing();
        auto humidity = line("12", 2000, std::vector<int>(36, 75));
        // With years at 0 the heading for the period stays blank, while the values of 75 still
        // show.
        humidity.years = 0;
        auto snow = line("12", 6000, std::vector<int>(36, 0));
        // Code 521 has no slot, so this line must leave no trace. The boundaries that the class
        // window shows begin with 522.
        auto b521 = line("12", 521, std::vector<int>(36, 1));
        auto b522 = line("12", 522, std::vector<int>(36, -30));
        auto b525 = line("12", 525, std::vector<int>(36, 888888));
        // The flag decides the text here: this cell must show as a hyphen whatever number the rest
        // of the line holds.
        b525.cells[0] = fx::not_applicable();
        // A class boundary without a normals line for the same element. The class window then has
        // 123.4 as a boundary but no period to print in its heading.
        auto rain = line("12", 4025, std::vector<int>(36, 1234));
        // Same element, other station, and placed last in the file. If the station were not
        // checked, its 9s would overwrite the temperatures and show as 0.9.
        auto other = line("12", 500, std::vector<int>(36, 9), "47402");
        tree.file(fx::ten_day_normals_path("47401"), {temp, humidity, snow, b521, b522, b525, rain, other});
    }
};

TEST(SubMonthlyUnits, TenDaySlots) {
    struct Case {
        int code, slot;
    };
    // A result of 0 means that the table has no place for the code. The boundary codes 522 to 525
    // end at slots 21 and 24, while their neighbour 521 is left out, as are 4021 and 6226.
    for (const Case& c : {Case{100, 1}, Case{500, 2}, Case{6200, 12}, Case{521, 0}, Case{522, 21},
                          Case{525, 24}, Case{4021, 0}, Case{4022, 26}, Case{3525, 34}, Case{6022, 36},
                          Case{6225, 44}, Case{6226, 0}, Case{1100, 0}})
        EXPECT_EQ(normview::jun_slot(c.code), c.slot) << c.code;
}

TEST_F(SubMonthlyTest, TenDayTableCellsCopyAndReturn) {
    open_ten_day_table();
    ASSERT_TRUE(d.form("Form10").visible());
    EXPECT_FALSE(d.control("Form10.mnu_return").state().visible);
    auto& g = d.grid("Form10.MSFlexGrid1");
    // Four heading rows are followed by twelve months of three rows with a thin row between
    // months: 4 + 36 + 11 = 51. The first row of a month is 4 + 4 × (month - 1), so February
    // starts at row 8.
    ASSERT_EQ(g.rows(), 51);
    ASSERT_EQ(g.cols(), 14);
    EXPECT_EQ(g.text_matrix(0, 3), "平均気温");
    EXPECT_EQ(g.text_matrix(4, 0), "１月");
    EXPECT_EQ(g.text_matrix(5, 1), "中旬");
    EXPECT_EQ(g.text_matrix(4, 3), "-2.5");
    EXPECT_EQ(g.text_matrix(5, 3), "-");
    EXPECT_EQ(g.text_matrix(6, 3), " ");
    EXPECT_EQ(g.text_matrix(8, 3), "-2.2"); // February 上旬, cell 4
    EXPECT_EQ(g.text_matrix(4, 6), "75");
    EXPECT_EQ(g.text_matrix(2, 6), " "); // years 0
    EXPECT_EQ(g.text_matrix(2, 3), "1971-2000");
    EXPECT_EQ(g.text_matrix(3, 3), "30");
    EXPECT_EQ(g.text_matrix(4, 12), "0");
    // No line was written for this column, so it stays blank instead of showing a zero.
    EXPECT_EQ(g.text_matrix(4, 2), " ");
    d.click("Form10.mnu_clip");
    // The message box has to be answered before the test goes on to the next click.
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The thin rows between months are left out of the copy: 51 - 11 = 40 table lines, and the
    // title makes 41.
    ASSERT_EQ(lines.size(), 42u); // 41 lines and the empty end
    EXPECT_EQ(lines[0], "地上気象観測旬別平年値\t47401 稚内 (わっかない)\t" + caption("Form10.lblzahyo"));
    // After the title and four heading lines this is the first data line, January 上旬, with all 14
    // columns kept.
    EXPECT_EQ(split(lines[5], "\t").size(), 14u);
    d.click("Form10.mnu_close");
    EXPECT_FALSE(d.form("Form10").loaded());
    // Closing the table puts the menu back to a state without a message and without a start
    // button, so a period must be picked again before the next start.
    EXPECT_EQ(caption("Form2.lblmsg"), "");
    EXPECT_FALSE(d.control("Form2.cmdstart").state().visible);
}

TEST_F(SubMonthlyTest, ClassDivisionsOpenFromTheirColumnsAndCloseWithTheTable) {
    open_ten_day_table();
    const std::string grid = "Form10.MSFlexGrid1";
    d.cell(grid, 4, 2); // 海面気圧: none
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "階級区分は算出されていません");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form17").loaded());
    // Row 10 belongs to February, yet the window opens on January: the column alone decides what
    // is shown.
    d.cell(grid, 10, 3);
    ASSERT_TRUE(d.form("Form17").visible());
    EXPECT_EQ(caption("Form17.lblyoso"), "平均気温(℃)の階級区分値");
    EXPECT_EQ(caption("Form17.lblchiten"), "47401 稚内 (わっかない)");
    EXPECT_EQ(caption("Form17.lbltokei"), "統計期間：1971-2000");
    EXPECT_EQ(caption("Form17.lblkubun(1)"), "      低い");
    EXPECT_EQ(caption("Form17.lbldata1(0)"), "1月");
    // The first number of the label tells the ten-day part of the month, and the index in brackets
    // the line: 2 is the normal, and 3 to 6 are the boundaries 0522 to 0525.
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "-2.5");
    EXPECT_EQ(caption("Form17.lbldata2(2)"), "-");
    EXPECT_EQ(caption("Form17.lbldata1(3)"), "-3.0"); // 0522
    EXPECT_EQ(caption("Form17.lbldata1(4)"), " ");    // 0523: no line
    EXPECT_EQ(caption("Form17.lbldata1(6)"), "-");    // 0525 flagged "6"
    // The button of the half-year on show is disabled and the other one enabled; the two swap
    // after each change.
    EXPECT_FALSE(d.control("Form17.mnu_kikan1").state().enabled);
    d.click("Form17.mnu_kikan2");
    EXPECT_EQ(caption("Form17.lbldata1(0)"), "7月");
    // July 上旬 comes after 18 earlier cells, so its value is -25 + 18 = -7, shown as -0.7.
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "-0.7"); // July 上旬, cell 19
    EXPECT_TRUE(d.control("Form17.mnu_kikan1").state().enabled);
    EXPECT_FALSE(d.control("Form17.mnu_kikan2").state().enabled);
    // Another element refills the open window from January.
    d.cell(grid, 10, 11);
    EXPECT_EQ(caption("Form17.lblyoso"), "降水量(㎜)の階級区分値");
    EXPECT_EQ(caption("Form17.lbldata1(0)"), "1月");
    // The words for the classes change with the element: low for temperature, little for
    // precipitation.
    EXPECT_EQ(caption("Form17.lblkubun(1)"), "      少ない");
    EXPECT_EQ(caption("Form17.lbldata1(6)"), "123.4");
    // The period comes from the element's normals line. The file has a boundary line for
    // precipitation but no 4000 line, so nothing follows the colon.
    EXPECT_EQ(caption("Form17.lbltokei"), "統計期間： ");
    // A drag decides by the column where it ends.
    d.drag(grid, 10, 9, 12, 5);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "階級区分は算出されていません");
    d.answer("ok");
    // A refused choice must leave the open window as it was, still on precipitation.
    EXPECT_EQ(caption("Form17.lblyoso"), "降水量(㎜)の階級区分値");
    d.drag(grid, 10, 3, 12, 9);
    EXPECT_EQ(caption("Form17.lblyoso"), "日照時間(時間)の階級区分値");
    // The remaining columns with classes. The file has no boundary lines for them, yet the window
    // must still take their headings.
    const std::pair<int, const char*> others[] = {{9, "日照時間(時間)の階級区分値"},
                                                  {12, "降雪の深さ合計(cm)の階級区分値"},
                                                  {13, "積雪の深さ最大(cm)の階級区分値"}};
    for (const auto& [c, text] : others) {
        d.cell(grid, 20, c);
        EXPECT_EQ(caption("Form17.lblyoso"), text);
    }
    // The last column opened has no lines in the file, so the normal from the element shown before
    // must be gone as well.
    EXPECT_EQ(caption("Form17.lbldata1(2)"), " ");
    // The class window belongs to the table: closing the table has to unload both, or the class
    // window would be left without the grid that feeds it.
    d.click("Form10.mnu_close");
    EXPECT_FALSE(d.form("Form17").loaded());
}

TEST_F(SubMonthlyTest, AClickOnAnyRowOfAColumnCountsForIt) {
    open_ten_day_table();
    const std::string grid = "Form10.MSFlexGrid1";
    // A fresh table's first click on the heading "平均気温" opens that element, not the last column filled.
    d.cell(grid, 0, 3);
    ASSERT_TRUE(d.form("Form17").visible());
    EXPECT_EQ(caption("Form17.lblyoso"), "平均気温(℃)の階級区分値");
    EXPECT_EQ(caption("Form17.lbltokei"), "統計期間：1971-2000");
    // Month and period columns, headings and corner included, have no classes; the window stays as it was.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{10, 0}, std::pair{3, 1}, std::pair{20, 1}}) {
        d.cell(grid, r, c);
        ASSERT_NE(d.box(), nullptr) << r << "," << c;
        EXPECT_EQ(d.box()->msg.prompt, "階級区分は算出されていません");
        // The box is answered inside the loop, so the next pass can tell a new box from the old
        // one.
        d.answer("ok");
        EXPECT_EQ(caption("Form17.lblyoso"), "平均気温(℃)の階級区分値");
    }
    // Every heading row of a class column.
    struct Heading {
        int row, col;
        const char* caption;
    };
    // Heading row 0 was clicked above, so these three complete the four heading rows. The window
    // stays open and is refilled each time, so the caption alone shows which column was taken.
    for (const Heading& h :
         {Heading{1, 9, "日照時間(時間)の階級区分値"}, Heading{2, 11, "降水量(㎜)の階級区分値"},
          Heading{3, 13, "積雪の深さ最大(cm)の階級区分値"}}) {
        d.cell(grid, h.row, h.col);
        EXPECT_EQ(caption("Form17.lblyoso"), h.caption);
    }
}

TEST_F(SubMonthlyTest, TenDayPrintDrawsEightBlocksOnTwoSheets) {
    open_ten_day_table();
    d.click("Form10.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙  2 枚  印刷されます。印刷を続けますか？");
    // Declining must leave no document behind, not even an empty one. The same menu entry then has
    // to work again.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    d.click("Form10.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    // Both sheets belong to a single print job: one document with two pages.
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    auto p1 = texts(doc.pages[0]), p2 = texts(doc.pages[1]);
    const auto* title = find_text(p1, "地上気象観測旬別平年値");
    ASSERT_NE(title, nullptr);
    // Print positions are in twips, 567 to the centimetre, so 8.3 cm is about 4706. The tolerance
    // of 1 allows for rounding to whole twips.
    EXPECT_NEAR(title->x, 8.3 * 567, 1);
    EXPECT_NEAR(title->y, 0.8 * 567, 1);
    EXPECT_NE(find_text(p2, "地上気象観測旬別平年値"), nullptr);
    // Block 1: January 上旬 at 1.9 + 2.47 cm; the "6" normal is a hyphen at the field's end.
    const auto* jan = find_text(p1, "  -2.5");
    ASSERT_NE(jan, nullptr);
    EXPECT_NEAR(jan->x, (1.2 + 1.5) * 567, 1);
    EXPECT_NEAR(jan->y, (1.9 + 2.47) * 567, 1);
    EXPECT_NE(find_text(p1, "     -"), nullptr);
    EXPECT_NE(find_text(p1, "   -3.0"), nullptr);
    EXPECT_NE(find_text(p1, "統計期間1971-2000 資料年数 30"), nullptr);
    EXPECT_NE(find_text(p1, "低　い"), nullptr);
    EXPECT_NE(find_text(p1, " 1月"), nullptr);
    EXPECT_NE(find_text(p1, "12月"), nullptr);
    // Sheet 2: the precipitation boundary and the amount words.
    EXPECT_NE(find_text(p2, "  123.4"), nullptr);
    EXPECT_NE(find_text(p2, "多　い"), nullptr);
    // The temperature words must not appear on sheet 2. Together with the rain boundary found
    // there, this shows that the blocks are split between the sheets and not printed twice.
    EXPECT_EQ(find_text(p2, "低　い"), nullptr);
}

TEST(SubMonthlyUnits, PentadRowsAndSlots) {
    struct Case {
        int month, pentad, row;
    };
    // January takes rows 4 to 9 and a gap follows. February has a seventh row for the 26th to
    // 29th, so it runs from 11 to 17 and March starts at 19. From there each month adds seven
    // rows: December starts at 19 + 9 × 7 = 82 and ends at 87.
    for (const Case& c : {Case{1, 1, 4}, Case{1, 6, 9}, Case{2, 1, 11}, Case{2, 6, 16}, Case{2, 7, 17},
                          Case{3, 1, 19}, Case{12, 6, 87}})
        EXPECT_EQ(normview::hanjun_row(c.month, c.pentad), c.row) << c.month << " " << c.pentad;
    EXPECT_EQ(normview::hanjun_slot(4000), 6);
    EXPECT_EQ(normview::hanjun_slot(2000), 0);
}

TEST_F(SubMonthlyTest, PentadTableFebruaryCopyAndPrint) {
    tree.environment();
    tree.index(two_stations());
    // The 73 cells are six pentads for each of twelve months and one extra at the end for February
    // with its leap day. That last cell therefore belongs in row 17 of the table, far from the
    // position it has in the line.
    std::vector<int> v = cells(73, 100);
    auto temp = line("14", 500, v);
    // A negative value far from the rising run shows at once whether the extra cell reached
    // February or ended up after December.
    temp.cells[72] = fx::present(-123); // February 26-29
    temp.years = 5;
    auto rain = line("14", 4000, std::vector<int>(73, 0));
    rain.cells[0] = fx::not_applicable();
    auto stray = line("14", 2000, std::vector<int>(73, 55)); // no slot: skipped
    tree.file(fx::pentad_normals_path("47401"), {temp, rain, stray});
    start();
    open_station(2);
    ASSERT_TRUE(d.form("Form12").visible());
    auto& g = d.grid("Form12.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(4, 0), "１月");
    EXPECT_EQ(g.text_matrix(4, 1), " 1- 5日");
    EXPECT_EQ(g.text_matrix(9, 1), "26-31日");
    EXPECT_EQ(g.text_matrix(16, 1), "26-28日");
    EXPECT_EQ(g.text_matrix(17, 1), "26-29日");
    EXPECT_EQ(g.text_matrix(31, 1), "26-30日");
    EXPECT_EQ(g.text_matrix(4, 2), "10.0");
    // Counted from 0: January uses cells 0 to 5, so the sixth pentad of February is cell 11, with
    // 100 + 11 = 111.
    EXPECT_EQ(g.text_matrix(16, 2), "11.1"); // cell 11
    EXPECT_EQ(g.text_matrix(17, 2), "-12.3");
    EXPECT_EQ(g.text_matrix(4, 7), "-");
    EXPECT_EQ(g.text_matrix(5, 7), "0.0");
    EXPECT_EQ(g.text_matrix(3, 2), "5");
    EXPECT_EQ(g.text_matrix(4, 5), " ");
    d.click("Form12.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The grid has 88 rows and the 11 gaps between months are not copied, which leaves 77.
    ASSERT_EQ(lines.size(), 79u); // the title, 77 table lines and the empty end
    EXPECT_EQ(split(lines[0], "\t").size(), 3u);
    for (std::size_t i = 1; i <= 77; ++i)
        EXPECT_EQ(split(lines[i], "\t").size(), 8u) << i;

    d.click("Form12.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    auto p = texts(d.printed()[0].pages[0]);
    double last = 0;
    int lines_printed = 0;
    // Each printed table line has one text at the left edge, 2.2 cm from the side. Counting the
    // texts at that x counts the lines, and the largest y gives the position of the last one.
    for (const auto& t : p)
        if (std::abs(t.x - (1.2 + 1.0) * 567) < 1) {
            last = std::max(last, t.y);
            ++lines_printed;
        }
    // The same number as in the clipboard copy: the print leaves out the gap rows too.
    EXPECT_EQ(lines_printed, 77);
    EXPECT_NEAR(last / 567, 27.13, 0.001);
    const auto* jan = find_text(p, "   10.0");
    ASSERT_NE(jan, nullptr);
    EXPECT_NEAR(jan->y / 567, 4.6, 0.001);
    EXPECT_NE(find_text(p, "  -12.3"), nullptr);
    EXPECT_NE(find_text(p, "     5"), nullptr);
}

TEST(SubMonthlyUnits, DailyRowsAndColumns) {
    struct RowCase {
        int day, row;
    };
    // A gap follows every fifth day up to the 25th, so day 6 moves on to row 12 and day 29 to 6 +
    // 28 + 5 = 39. There is no gap between the 30th and the 31st, which makes them rows 40 and 41.
    for (const RowCase& c :
         {RowCase{1, 6}, RowCase{5, 10}, RowCase{6, 12}, RowCase{29, 39}, RowCase{30, 40}, RowCase{31, 41}})
        EXPECT_EQ(normview::day_row_a(c.day), c.row) << c.day;
    struct ColCase {
        int month, day, col;
    };
    // Columns count the days of a leap year, so March 1 is 31 + 29 + 1 = 61 whatever the year. A
    // day that its month does not have, or a month outside 1 to 12, gives 0.
    for (const ColCase& c :
         {ColCase{1, 31, 31}, ColCase{2, 29, 60}, ColCase{3, 1, 61}, ColCase{6, 30, 182}, ColCase{7, 1, 183},
          ColCase{12, 31, 366}, ColCase{2, 30, 0}, ColCase{4, 31, 0}, ColCase{13, 1, 0}})
        EXPECT_EQ(normview::day_column_b(c.month, c.day), c.col) << c.month << "/" << c.day;
    EXPECT_EQ(normview::day_slot(4000), 4);
    // An unlisted code gives 9 here, unlike in the 10-day and pentad tables, where 0 means no
    // slot.
    EXPECT_EQ(normview::day_slot(1234), 9);
}

// Daily lines of mean temperature for every month, snow depth flagged "6" in January, and a line whose
// month is out of range.
void daily_file(const Tree& tree) {
    std::vector<fx::NormalsLineFields> lines;
    for (int m = 1; m <= 12; ++m) {
        // Each month starts 10 higher than the one before. January 1 is -25, shown as -2.5, and
        // February 29 is -15 + 28 = 13, shown as 1.3, so a wrong month or day can be told from the
        // number.
        auto l = line("15", 500, cells(31, m * 10 - 35));
        l.month = m;
        // July loses its years so that one month has a blank period while its neighbours keep
        // theirs.
        if (m == 7)
            l.years = 0;
        if (m == 2)
            l.cells.resize(29); // a line as long as its month
        lines.push_back(l);
    }
    auto depth = line("15", 6200, std::vector<int>(31, 0));
    depth.month = 1;
    depth.cells[1] = fx::not_applicable();
    lines.push_back(depth);
    for (int m = 2; m <= 12; ++m) { // every element holds each month
        auto more = line("15", 6200, std::vector<int>(31, 0));
        more.month = m;
        lines.push_back(more);
    }
    // If the month were not checked, these values would show up as 99.9 or be written past
    // December.
    auto bad = line("15", 500, std::vector<int>(31, 999));
    bad.month = 13;
    lines.push_back(bad);
    tree.file(fx::daily_normals_path("47401"), lines);
}

TEST_F(SubMonthlyTest, DailyTableInLayoutAWithItsCopyAndPrints) {
    tree.environment();
    tree.index(two_stations());
    daily_file(tree);
    start();
    open_station(3);
    ASSERT_TRUE(d.form("Form19").visible());
    // Layout A puts the days in rows and the months side by side. The form with the choice is
    // unloaded once the table opens.
    d.click("Form19.OptionA");
    d.click("Form19.cmdselect");
    EXPECT_FALSE(d.form("Form19").loaded());
    ASSERT_TRUE(d.form("Form13").visible());
    EXPECT_TRUE(d.control("Form13.mnu_print").state().enabled);
    auto& g = d.grid("Form13.MSFlexGrid1");
    // One column for the day and nine for each month, eight elements and a gap: 1 + 12 × 9 = 109.
    // A month's first element is in column 1 + 9 × (month - 1), so February starts at 10 and July
    // at 55.
    ASSERT_EQ(g.cols(), 109);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(1, 1), "日平均気");
    EXPECT_EQ(g.text_matrix(6, 0), "1日");
    EXPECT_EQ(g.text_matrix(6, 1), "-2.5");
    EXPECT_EQ(g.text_matrix(39, 10), "1.3"); // 29 February
    EXPECT_EQ(g.text_matrix(40, 10), " ");   // 30 February
    EXPECT_EQ(g.text_matrix(4, 1), "1971-2000");
    EXPECT_EQ(g.text_matrix(4, 55), " "); // July: years 0
    EXPECT_EQ(g.text_matrix(6, 8), "0");
    EXPECT_EQ(g.text_matrix(7, 8), "-");
    d.click("Form13.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The copy drops both kinds of gap. Of 42 rows, five are gaps, which leaves 37 lines; without
    // the twelve gap columns, 97 columns remain.
    ASSERT_EQ(lines.size(), 39u); // the title, 37 lines and the empty end
    for (std::size_t i = 1; i <= 37; ++i)
        EXPECT_EQ(split(lines[i], "\t").size(), 97u) << i;

    d.click("Form13.mnu_print12");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙 2 枚に印刷します。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    auto p1 = texts(d.printed()[0].pages[0]);
    // January's block: its month label, the first day after one gap, the last day at 9.0 cm below.
    const auto* jan = find_text(p1, "1月");
    ASSERT_NE(jan, nullptr);
    // Heights are measured from the top of the block at 1.5 cm. Dividing by 567 turns twips into
    // centimetres, so the tolerance here is 0.001 cm.
    EXPECT_NEAR(jan->y / 567, 1.5 + 1.05, 0.001);
    const auto* last = find_text(p1, "31日");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->y / 567, 1.5 + 9.0, 0.001);
    EXPECT_NE(find_text(p1, " 1日"), nullptr);
    EXPECT_NE(find_text(p1, "   -2.5"), nullptr);
    EXPECT_NE(find_text(p1, "期間"), nullptr);
    // February ends with the 29th, April with the 30th.
    int days29 = 0, days30 = 0;
    for (const auto& t : p1) {
        days29 += t.text == "29日";
        days30 += t.text == "30日";
    }
    // The page holds six month blocks, and each has a 29th. One of them, February, has no 30th, so
    // that count is 5.
    EXPECT_EQ(days29, 6);
    EXPECT_EQ(days30, 5);

    d.click("Form13.mnu_print7");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙 1 枚に印刷します。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    // Printed documents pile up over the test: the two-sheet print stays at index 0 and this one
    // is added at index 1.
    ASSERT_EQ(d.printed().size(), 2u);
    ASSERT_EQ(d.printed()[1].pages.size(), 1u);
    EXPECT_NE(find_text(texts(d.printed()[1].pages[0]), "7月"), nullptr);
    d.click("Form13.mnu_print6");
    d.answer("no");
    // The count stays at 2 because the last print was declined.
    EXPECT_EQ(d.printed().size(), 2u);
}

TEST_F(SubMonthlyTest, DailyTableInLayoutBFirstWithoutAChoice) {
    tree.environment();
    tree.index(two_stations());
    daily_file(tree);
    start();
    open_station(3);
    d.click("Form19.cmdselect"); // no option: layout B on the first visit
    ASSERT_TRUE(d.form("Form13").visible());
    // Printing is offered in layout A only, so the menu entry has to be disabled here.
    EXPECT_FALSE(d.control("Form13.mnu_print").state().enabled);
    auto& g = d.grid("Form13.MSFlexGrid1");
    // Layout B has a column for each day: one for the names, 366 days and two at the end, the
    // first of them for the period. The rows are a heading and the eight elements.
    ASSERT_EQ(g.cols(), 369);
    ASSERT_EQ(g.rows(), 9);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 183), "7月1日");
    EXPECT_EQ(g.text_matrix(1, 1), "-2.5");
    EXPECT_EQ(g.text_matrix(1, 60), "1.3");
    EXPECT_EQ(g.text_matrix(1, 367), "1971-2000");
    // The second element has no lines in the file, so its period stays blank although the one
    // above has it.
    EXPECT_EQ(g.text_matrix(2, 367), " ");
    // Snow depth is the last row, and January 2 is the cell flagged as not applicable.
    EXPECT_EQ(g.text_matrix(8, 2), "-");
    d.click("Form13.mnu_clip");
    // In this layout the copy asks first. Declining must leave the clipboard empty, and accepting
    // leads to a second box that has to be answered too.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "コピー");
    d.answer("no");
    EXPECT_EQ(d.clipboard(), "");
    d.click("Form13.mnu_clip");
    d.answer("yes");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The wide table is copied in two halves, one below the other: the title, nine lines up to
    // June, nine lines from July, and the empty end.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(split(lines[1], "\t").size(), 183u);
    // The second half repeats the name column and adds the two closing columns to its 184 days: 1
    // + 184 + 2 = 187. The first half has 1 + 182 = 183.
    EXPECT_EQ(split(lines[10], "\t").size(), 187u);
    EXPECT_EQ(split(lines[1], "\t")[182], "6月30日");
    d.click("Form13.mnu_close");
    // A later visit without a choice keeps the last layout.
    d.pick("Form2.lstkikan", 3);
    d.click("Form2.cmdstart");
    d.click("Form19.OptionA");
    d.click("Form19.cmdselect");
    d.click("Form13.mnu_close");
    d.pick("Form2.lstkikan", 3);
    d.click("Form2.cmdstart");
    // No option is clicked on this visit. The 109 columns show that layout A was remembered from
    // the visit before, and that B is not simply the fixed default.
    d.click("Form19.cmdselect");
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").cols(), 109);
}

TEST_F(SubMonthlyTest, NarrowScreenTakesTheNarrowLayouts) {
    tree.environment();
    tree.index(two_stations());
    ten_day_file();
    // The screen size must be set when the program starts, since the forms take their layout from
    // it as they open.
    start_on(900, 700);
    open_station(1);
    auto& g = d.grid("Form10.MSFlexGrid1");
    // Sizes are compared with the same rounding that the program uses, starting from the grid's
    // own width and height, so the test holds whatever size the grid gets.
    EXPECT_EQ(g.col_width(0), normview::round_twips(0.75 * g.width() / 12.0 - 50));
    EXPECT_EQ(g.row_height(0), normview::round_twips(0.75 * g.height() / 20.0));
    // Row 7 is the gap after January, one sixth as high as an ordinary row.
    EXPECT_EQ(g.row_height(7), normview::round_twips(0.75 * g.height() / 20.0 / 6));
    d.click("Form10.mnu_close");
    open_station(2);
    // This test writes no pentad file, so a box appears first. The table opens all the same, and
    // its column widths can be checked.
    d.answer("ok"); // no pentad file
    auto& p = d.grid("Form12.MSFlexGrid1");
    EXPECT_EQ(p.col_width(1), normview::round_twips(0.75 * p.width() / 12.0 + 200));
}

TEST_F(SubMonthlyTest, AMissingTenDayFileIsSaidAndTheTableOpensBlank) {
    tree.environment();
    tree.index(two_stations());
    start();
    open_station(1);
    ASSERT_NE(d.box(), nullptr);
    // The search is for the file name alone, which leaves the rest of the message free to change.
    EXPECT_NE(d.box()->msg.prompt.find("nml_sfc_mb10d_47401.csv"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form10").visible());
    // The blank cell and the heading together show that the table was built and laid out, only
    // without data.
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(4, 3), " ");
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(0, 3), "平均気温");
}

// A station's files of each division of the year as the disc holds them: the 10-day file of the monthly
// file's elements, the pentad and daily files of the same temperatures and rain, a daily line a month.
void sibling_files(const Tree& tree) {
    std::vector<fx::NormalsLineFields> monthly, ten, pentad, daily;
    // Every value is 70, so a temperature cell read from any of the files shows 7.0, and one
    // expected text serves the tests of all the tables.
    for (int code : {500, 2000, 4000, 6000}) {
        monthly.push_back(line("11", code, thirteen(70)));
        ten.push_back(line("12", code, std::vector<int>(36, 70)));
    }
    for (int code : {500, 600, 700, 4000}) {
        pentad.push_back(line("14", code, std::vector<int>(73, 70)));
        // A daily line holds a single month, so an element needs twelve lines where the pentad
        // file needs one.
        for (int m = 1; m <= 12; ++m) {
            auto l = line("15", code, std::vector<int>(31, 70));
            l.month = m;
            daily.push_back(l);
        }
    }
    tree.file(fx::monthly_normals_path("47401"), monthly);
    tree.file(fx::ten_day_normals_path("47401"), ten);
    tree.file(fx::pentad_normals_path("47401"), pentad);
    tree.file(fx::daily_normals_path("47401"), daily);
}

// Each fault a disc copy shows in a station's 10-day, pentad or daily file: the table opens, and the box
// names the file as it lies on the disc and why. A file broken off inside a line is read as it stands,
// without a word; one of bytes no text holds shows what its lines gave, the file named once.
TEST(NormviewSubMonthlyFaults, ASubMonthlyFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    register_normview();
    struct Reader {
        int kind;
        const char* form;
        // The lambdas capture nothing, so they convert to plain function pointers and the readers
        // can stand in one constant table.
        fs::path (*path)(const std::string&);
        int row, col; // a cell of the first element that every fault but the half file leaves blank
    };
    const Reader readers[] = {
        {1, "Form10", [](const std::string& s) { return fs::path(fx::ten_day_normals_path(s)); }, 4, 3},
        {2, "Form12", [](const std::string& s) { return fs::path(fx::pentad_normals_path(s)); }, 4, 2},
        {3, "Form13", [](const std::string& s) { return fs::path(fx::daily_normals_path(s)); }, 1, 1}};
    // The station's table of the reader's kind, as the menu opens it.
    auto open_table = [](Driver& d, const Tree& tree, const Reader& r) {
        d.start("normview", DriverOptions{.dir = tree.program()});
        d.click("Form2.cmdchiten");
        d.click("Form2.lblchiten(401)");
        d.pick("Form2.lstkikan", r.kind);
        d.click("Form2.cmdstart");
        // The daily table has the layout choice in between. With layout B, January 1 of the first
        // element is at row 1, column 1, the cell named in the table of readers.
        if (r.kind == 3) {
            d.click("Form19.OptionB");
            d.click("Form19.cmdselect");
        }
    };
    const auto cases = fx::disc_fault_cases();
    for (const Reader& r : readers)
        for (const auto& c : cases) {
            if (c.missing)
                continue; // each table's own missing-file test
            SCOPED_TRACE(std::string(r.form) + " " + std::string(c.name));
            // Each pair of reader and fault gets a fresh tree, so one fault cannot affect the next
            // case.
            Tree tree;
            tree.environment();
            tree.index(two_stations());
            sibling_files(tree);
            const fs::path file = tree.disc() / r.path("47401");
            // The fault is put in place after the sound files are written and before the program
            // starts, so the first read already meets it.
            ASSERT_TRUE(c.put(file));
            Driver d;
            open_table(d, tree, r);
            expect_fault_box(d, c, file);
            ASSERT_TRUE(d.form(r.form).visible());
            // A file cut inside a line still has its temperature line at the top, so the cell
            // shows 7.0. Under the other faults the cell is blank.
            EXPECT_EQ(d.grid(std::string(r.form) + ".MSFlexGrid1").text_matrix(r.row, r.col),
                      c.name == "half" ? "7.0" : " ");
            // Takes the fault back while the tree still exists; the folder is removed at the end
            // of this pass.
            c.undo(file);
        }
    // Nor are whole files told anything.
    for (const Reader& r : readers) {
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        sibling_files(tree);
        Driver d;
        open_table(d, tree, r);
        // The control for the faults above: with the same files left whole, no box may appear.
        EXPECT_EQ(d.box(), nullptr) << r.form;
    }
    // The all-station 10-day table reads a station's file cut at a line end as the shorter file it is, as
    // the whole one: neither is named among those it could not read (昭和 has no files).
    for (bool cut : {true, false}) {
        SCOPED_TRACE(cut ? "all stations, cut at a line end" : "all stations, whole");
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        sibling_files(tree);
        if (cut) {
            ASSERT_TRUE(fx::line_end_cut().put(tree.disc() / fx::ten_day_normals_path("47401")));
        }
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        d.click("Form2.cmdall");
        d.pick("Form2.lstkikan", 1);
        d.pick("Form2.lstyoso", 1); // 0500 平均気温
        d.click("Form2.cmdstart");
        // A box does come up here, since the other station in the index has no files. The check is
        // therefore that its text does not name 47401, and not that there is no box.
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt.find("47401"), std::string::npos) << d.box()->msg.prompt;
        d.answer("ok");
        ASSERT_TRUE(d.form("Form11").visible());
        EXPECT_EQ(d.grid("Form11.MSFlexGrid1").text_matrix(2, 1), "7.0");
    }
}

// A station's 10-day, pentad and daily files as their layout allows them: nothing ties one file's elements to
// another's or asks an element for all twelve months, lines of other stations and element codes stand among
// them, and the last line may lack its end. The station's tables and the all-station tables show what the
// lines hold and name no file of 稚内 (昭和 has no files).
TEST(NormviewSubMonthlySoundFiles, EachTableTakesWhatItsFileHolds) {
    register_normview();
    struct Files {
        std::vector<fx::NormalsLineFields> monthly, ten, pentad, daily;
    };
    // Builds one set of files from the element codes wanted in each. The monthly file is the same
    // in every set; rain_months is the last month for which the daily file has a precipitation
    // line.
    auto files = [](const std::vector<int>& ten_codes, const std::vector<int>& pentad_codes,
                    const std::vector<int>& daily_codes, int rain_months) {
        Files f;
        for (int code : {500, 2000, 4000, 6000})
            f.monthly.push_back(line("11", code, thirteen(70)));
        for (int code : ten_codes)
            f.ten.push_back(line("12", code, std::vector<int>(36, 70)));
        for (int code : pentad_codes)
            f.pentad.push_back(line("14", code, std::vector<int>(73, 70)));
        for (int m = 1; m <= 12; ++m)
            for (int code : daily_codes) {
                // With 6 the element 4000 stops after June while the temperatures run the whole
                // year. With 12 nothing is skipped.
                if (code == 4000 && m > rain_months)
                    continue;
                auto l = line("15", code, std::vector<int>(31, 70));
                l.month = m;
                f.daily.push_back(l);
            }
        return f;
    };
    const std::vector<int> ten = {500, 2000, 4000, 6000}, ten_fewer = {500, 4000, 6000},
                           days = {500, 600, 700, 4000}, days_fewer = {500, 700, 4000};
    Files foreign = files(ten, days, days, 12);
    for (auto* lines : {&foreign.ten, &foreign.pentad, &foreign.daily}) {
        // Both copies are taken before the list is changed, since inserting at the front moves the
        // lines.
        auto other = lines->front();
        other.station = "89532";
        // Shows as 1.1 if the other station's line is taken by mistake, against the 7.0 expected.
        other.cells.assign(other.cells.size(), fx::present(11));
        auto code = lines->front();
        code.element = 9900;
        // The strange station goes first and the unknown element last, so the reader can neither
        // judge the file by its first line nor count on a known code at its end.
        lines->insert(lines->begin(), other);
        lines->push_back(code);
    }
    struct Case {
        const char* name;
        Files files;
        bool without_last_end;
    };
    const Case cases[] = {
        {"a 10-day file without an element of the monthly file", files(ten_fewer, days, days, 12), false},
        {"a pentad file without an element of the daily file", files(ten, days_fewer, days, 12), false},
        {"a daily file without an element of the pentad file", files(ten, days, days_fewer, 12), false},
        {"a daily element of six months", files(ten, days, days, 6), false},
        {"lines of another station and element", foreign, false},
        {"the last line without its end", files(ten, days, days, 12), true},
    };
    struct Reader {
        bool all;
        int kind;
        const char* form;
        std::string (*path)(std::string_view);
        int row, col; // a cell of 稚内's mean temperature
    };
    // The first three open the table of one station and the last three the table of all stations,
    // on the same kinds of file. Each pair shares a path function but has its own form and cell.
    const Reader readers[] = {{false, 1, "Form10", fx::ten_day_normals_path, 4, 3},
                              {false, 2, "Form12", fx::pentad_normals_path, 4, 2},
                              {false, 3, "Form13", fx::daily_normals_path, 1, 1},
                              {true, 1, "Form11", fx::ten_day_normals_path, 2, 1},
                              {true, 2, "Form18", fx::pentad_normals_path, 2, 1},
                              {true, 3, "Form15", fx::daily_normals_path, 1, 1}};
    for (const Reader& r : readers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.form) + " " + c.name);
            Tree tree;
            tree.environment();
            tree.index(two_stations());
            tree.file(fx::monthly_normals_path("47401"), c.files.monthly);
            tree.file(fx::ten_day_normals_path("47401"), c.files.ten);
            tree.file(fx::pentad_normals_path("47401"), c.files.pentad);
            tree.file(fx::daily_normals_path("47401"), c.files.daily);
            if (c.without_last_end) {
                // Only the file that this reader opens loses its last line end; the others stay as
                // written.
                ASSERT_TRUE(fx::drop_last_line_end(tree.disc() / r.path("47401")));
            }
            Driver d;
            d.start("normview", DriverOptions{.dir = tree.program()});
            if (r.all) {
                d.click("Form2.cmdall");
                d.pick("Form2.lstkikan", r.kind);
                // In the 10-day list another element stands before the mean temperature, so it is
                // entry 1 there and entry 0 in the pentad and daily lists.
                d.pick("Form2.lstyoso", r.kind == 1 ? 1 : 0); // 0500 平均気温
                d.click("Form2.cmdstart");
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt.find("47401"), std::string::npos) << d.box()->msg.prompt;
                d.answer("ok");
            } else {
                d.click("Form2.cmdchiten");
                d.click("Form2.lblchiten(401)");
                d.pick("Form2.lstkikan", r.kind);
                d.click("Form2.cmdstart");
                if (r.kind == 3) {
                    d.click("Form19.OptionB");
                    d.click("Form19.cmdselect");
                }
                // For a single station no box at all is allowed. The prompt is streamed only when
                // the assertion fails, which is when a box exists, so the pointer is not null
                // there.
                ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            }
            ASSERT_TRUE(d.form(r.form).visible());
            // The same 7.0 is expected in all cases, because each one changes something other than
            // the temperature lines of the station.
            EXPECT_EQ(d.grid(std::string(r.form) + ".MSFlexGrid1").text_matrix(r.row, r.col), "7.0");
        }
}

} // namespace
