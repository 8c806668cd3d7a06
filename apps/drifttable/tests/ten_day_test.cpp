// The 10-day tables of one station and of an area: the slot rules and the reader as tables of cases, then
// both windows driven from the menu on small data trees.
#include "apps/drifttable/submonthly/ten_day_tables.h"
#include "apps/drifttable/tests/test_tree.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

namespace {

using namespace drifttable_test;
namespace nr = ::shared::normals;

// Three cells to a month, January first, each holding base + k, so a test can tell from a value
// which cell it came from: days36(100) puts 100 in January 上旬 and 135 in December 下旬 (k = 35). k /
// 3 + 1 gives the month. May to October, k from 12 to 29, are not applicable but still use up
// their numbers, so November 上旬 is base + 30.
std::vector<fx::NormalsCell> days36(int base) {
    std::vector<fx::NormalsCell> out;
    for (int k = 0; k < 36; ++k) {
        const int m = k / 3 + 1;
        out.push_back(m >= 5 && m <= 10 ? fx::not_applicable() : fx::present(base + k));
    }
    return out;
}

// Even code 0 gets a slot, 6, the same as 5100, so a caller cannot read slot 0 as the sign of an
// unknown element.
TEST(TenDaySlots, Codes) {
    const std::pair<int, int> cases[] = {{6200, 1}, {6400, 2}, {6222, 12}, {6223, 14}, {6225, 18},
                                         {6422, 22}, {6425, 28}, {5100, 6}, {0, 6}};
    for (auto [code, slot] : cases)
        EXPECT_EQ(drifttable::ten_day_slot(code), slot) << code;
}

// The table is indexed by slot, month and third of the month, counted from 1; month 13 holds the
// years in its first place.
TEST(TenDayLines, FlagsHalvesAndYears) {
    drifttable::JunTable t;
    // keep_ten_day_lines writes just the cells its lines give it, so the missing values expected
    // below are the ones set here.
    drifttable::clear_jun_table(t);
    std::vector<fx::NormalsCell> c = days36(10);
    // 12.5 and 13.5 are given as text and must read as 12 and 14: a half goes to the even
    // neighbour, not upward.
    c[0] = {0, '8', "  12.5"};
    c[1] = {0, '8', "  13.5"};
    c[2] = fx::missing();
    c[3] = {7, '1', {}};
    // The second line belongs to station 12003 and the third is a monthly one. Both carry 6400,
    // which is slot 2, so a reader that accepted either would show up in t[2][1][1].
    const std::vector<std::string> lines = {fx::normals_line(dfx::snow_ten_day("12002", 6200, c, 7)),
                                            fx::normals_line(dfx::snow_ten_day("12003", 6400, c, 30)),
                                            fx::normals_line(dfx::snow_monthly("12002", 6400, cells(13, 1), 30))};
    EXPECT_FALSE(drifttable::keep_ten_day_lines(lines, "12002", t));
    EXPECT_EQ(t[1][1][1], 12);
    EXPECT_EQ(t[1][1][2], 14);
    EXPECT_EQ(t[1][1][3], nr::kMissing);
    EXPECT_EQ(t[1][2][1], nr::kMissing); // another digit leaves the cell
    EXPECT_EQ(t[1][5][1], nr::kNotApplicable);
    EXPECT_EQ(t[1][12][3], 10 + 35);
    EXPECT_EQ(t[1][13][1], 7);
    EXPECT_EQ(t[2][1][1], nr::kMissing);
    // Eight years on a line of any element keep the hint.
    EXPECT_TRUE(drifttable::keep_ten_day_lines({fx::normals_line(dfx::snow_ten_day("12002", 5100, c, 8))}, "12002", t));
}

// A later line of the slot, its January 上旬 flagged as given, over an earlier line's 40. The station table
// takes the flag as a number (a blank or a non-digit reads 0: missing); the area table compares it as a
// character.
TEST(TenDayLines, AFlagThatIsNoDigitReadsAsMissingInTheStationTableOnly) {
    struct Case {
        char flag;
        // The values January 上旬 must hold afterwards in the station table and in the area table.
        std::int32_t station, area;
    };
    // 40 means that the later line left the cell alone, 7 that its value was taken, and the two nr
    // constants that its flag overwrote the cell. The tables part on the first three flags and
    // agree on the digits.
    const Case cases[] = {{' ', nr::kMissing, 40},
                          {'x', nr::kMissing, 40},
                          {'-', nr::kMissing, 40},
                          {'1', 40, 40},
                          {'9', 40, 40},
                          {'0', nr::kMissing, nr::kMissing},
                          {'6', nr::kNotApplicable, nr::kNotApplicable},
                          {'8', 7, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("flag '") + k.flag + "'");
        std::vector<fx::NormalsCell> later = days36(10);
        later[0] = {7, k.flag, {}};
        // The order matters: the flag under test sits in the second line, so its effect is seen
        // against the 40 already kept from the first.
        const std::vector<std::string> lines = {
            fx::normals_line(dfx::snow_ten_day("12002", 6200, cells(36, 40))),
            fx::normals_line(dfx::snow_ten_day("12002", 6200, later))};
        drifttable::JunTable t;
        drifttable::clear_jun_table(t);
        drifttable::keep_ten_day_lines(lines, "12002", t);
        EXPECT_EQ(t[1][1][1], k.station);
        EXPECT_EQ(t[1][1][2], 11); // the next cell, flagged 8, whatever the first
        drifttable::JunRow row;
        drifttable::clear_jun_row(row);
        // An area row holds one element for one station, so the code is an argument here and the
        // row has no slot index.
        drifttable::keep_area_ten_day_lines(lines, "12002", 6200, row);
        EXPECT_EQ(row[1][1], k.area);
    }
    // A line cut before a cell's flag: the station table reads the flag as blank.
    std::string cut = fx::normals_line(dfx::snow_ten_day("12002", 6200, days36(10)));
    // Cutting one short of the flag column of cell 36 removes that flag. Cell 35 is still whole
    // and reads 10 + 34 = 44, while cell 36 turns missing instead of keeping the 40 of the line
    // before.
    cut.resize(nr::flag_column(36) - 1);
    drifttable::JunTable t;
    drifttable::clear_jun_table(t);
    drifttable::keep_ten_day_lines({fx::normals_line(dfx::snow_ten_day("12002", 6200, cells(36, 40))), cut},
                                   "12002", t);
    EXPECT_EQ(t[1][12][2], 10 + 34);
    EXPECT_EQ(t[1][12][3], nr::kMissing);
}

// Runs the program without a screen on a small tree of three stations. 12002 has the depth (6200),
// the 24-hour differences (6400) and one class boundary (6222), 12003 has just the depth over 7
// years, and 12004 is in the index without a file. The expected texts in the tests below rest on
// these numbers.
class TenDayTest : public ::testing::Test {
  protected:
    // Runs once for the whole suite, before the first test; the forms are registered a single time
    // while the tree and the driver are new for each test.
    static void SetUpTestSuite() { register_drifttable(); }
    Tree tree;
    // Declared after the tree so that it is destroyed first, while the folder object still exists.
    Driver d;
    // Gives a readable text when no box is open, so a failed comparison shows that instead of
    // reading through a null pointer.
    std::string prompt() { return d.box() ? d.box()->msg.prompt : "(no box)"; }
    void SetUp() override {
        tree.environment();
        // The environment and the index are written before d.start, and the check for an open box
        // afterwards proves that the program came up without a complaint.
        tree.index({station("12002", "比布", "Pippu"), station("12003", "愛別", "Aibetsu"),
                    station("12004", "上川", "Kamikawa")});
        tree.file(dfx::snow_ten_day_path("12002"),
                  {dfx::snow_ten_day("12002", 6200, days36(100)), dfx::snow_ten_day("12002", 6400, days36(20), 29),
                   dfx::snow_ten_day("12002", 6222, days36(5))});
        tree.file(dfx::snow_ten_day_path("12003"), {dfx::snow_ten_day("12003", 6200, days36(50), 7)});
        d.start("drifttable", DriverOptions{.dir = tree.program()});
        ASSERT_EQ(d.box(), nullptr) << prompt();
    }
    // The steps follow the menu's order: the station mode, area 12, then the station, the 10-day
    // period and the start button.
    void station_table(const std::string& entry) {
        d.click("Form2.cmdchiten");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstchiten", entry);
        d.pick("Form2.lstkikan", "旬別");
        d.click("Form2.cmdstart");
    }
};

TEST_F(TenDayTest, StationTableGridAndCopy) {
    station_table("12002 比布(Pippu)");
    ASSERT_TRUE(d.form("Form10").visible());
    EXPECT_EQ(d.control("Form10.lbltitle").state().caption, "12002 比布(Pippu)");
    EXPECT_EQ(d.control("Form10.lblzahyo").state().caption, "北緯43度52.3分　東経142度28.6分　標高157ｍ    ");
    // lblmsg and Label3 exclude each other: columns of 29 and 30 years show the first, the 7 years
    // of 12003 in the next test show the second.
    EXPECT_TRUE(d.control("Form10.lblmsg").state().visible);
    EXPECT_FALSE(d.control("Form10.Label3").state().visible);
    auto& g = d.grid("Form10.MSFlexGrid1");
    // Three heading rows and twelve months of four rows, three thirds and a spacer: 3 + 12 * 4 =
    // 51. Month m therefore starts at row 3 + 4 * (m - 1), which puts May at 19 and December 下旬 at
    // 3 + 44 + 2 = 49.
    ASSERT_EQ(g.rows(), 51);
    ASSERT_EQ(g.cols(), 4);
    EXPECT_EQ(g.text_matrix(0, 2), "積雪24時間差合計(cm)");
    EXPECT_EQ(g.text_matrix(0, 3), "積雪の深さ最大(cm)");
    // Each column its own period and years.
    EXPECT_EQ(g.text_matrix(1, 2), "1972-2000");
    EXPECT_EQ(g.text_matrix(2, 2), "29");
    EXPECT_EQ(g.text_matrix(1, 3), "1971-2000");
    EXPECT_EQ(g.text_matrix(3, 0), "   １月");
    EXPECT_EQ(g.text_matrix(4, 0), "");
    EXPECT_EQ(g.text_matrix(5, 1), "下旬");
    EXPECT_EQ(g.text_matrix(3, 3), "100");
    EXPECT_EQ(g.text_matrix(3, 2), "20");
    EXPECT_EQ(g.text_matrix(49, 3), "135"); // December 下旬
    EXPECT_EQ(g.text_matrix(19, 3), "-"); // May 上旬
    for (int spacer : {6, 10, 50}) {
        EXPECT_EQ(g.text_matrix(spacer, 1), "");
        EXPECT_LT(g.row_height(spacer), g.row_height(3));
    }
    d.click("Form10.mnu_clip");
    EXPECT_EQ(prompt(), "クリップボードに出力しました");
    d.answer("ok");
    const std::string clip = d.clipboard();
    // One title line and the 51 grid rows, spacers included.
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 52);
    EXPECT_TRUE(clip.starts_with("地域気象委託積雪観測旬別平年値\t12002 比布(Pippu)\t"));
    d.click("Form10.mnu_close");
    EXPECT_FALSE(d.form("Form10").loaded());
    // Closing the table takes the start button away until a new choice is complete.
    EXPECT_FALSE(d.control("Form2.cmdstart").state().visible);
}

TEST_F(TenDayTest, FewYearsAndMissingFile) {
    station_table("12003 愛別(Aibetsu)");
    EXPECT_TRUE(d.control("Form10.Label3").state().visible);
    EXPECT_FALSE(d.control("Form10.lblmsg").state().visible);
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(2, 3), "7");
    // 12003 has no 6400 line, so that column's years are a blank, not a 0.
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(2, 2), " ");
    d.click("Form10.mnu_close");
    // The area is still chosen after the close, so picking a station and a period is enough to
    // start again.
    d.pick("Form2.lstchiten", "12004 上川(Kamikawa)");
    d.pick("Form2.lstkikan", "旬別");
    d.click("Form2.cmdstart");
    EXPECT_TRUE(prompt().starts_with("12004 上川(Kamikawa)のデータはありません\r\n"));
    EXPECT_NE(prompt().find("nml_vltsnw_mb10d_12004.csv"), std::string::npos);
    d.answer("ok");
    // The missing file is reported but does not stop the table, which opens with blank cells.
    EXPECT_TRUE(d.form("Form10").visible());
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(3, 3), " ");
}

// A later line of the maximum snow depth whose January 上旬 flag is blank: that cell shows blank, not the
// earlier line's value; its other cells show the later line's.
TEST_F(TenDayTest, StationTableBlankFlagOverAnEarlierLine) {
    std::vector<fx::NormalsCell> later = days36(300);
    later[0] = {55, ' ', {}};
    // Written after the program has started, so the table has to read the file when it opens and
    // not from anything loaded earlier.
    tree.file(dfx::snow_ten_day_path("12004"),
              {dfx::snow_ten_day("12004", 6200, days36(100)), dfx::snow_ten_day("12004", 6200, later)});
    station_table("12004 上川(Kamikawa)");
    ASSERT_EQ(d.box(), nullptr) << prompt();
    auto& g = d.grid("Form10.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(3, 3), " ");
    EXPECT_EQ(g.text_matrix(4, 3), "301");
}

TEST_F(TenDayTest, AreaTableAndCopy) {
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(12)");
    d.pick("Form2.lstkikan", "旬別");
    d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
    d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
    d.click("Form2.cmdstart");
    // Stations without a file are gathered into one message with their count, and their rows stay
    // in the table.
    EXPECT_EQ(prompt(), "次の地点のデータはありません。その地点の欄は空白です。\r\n12004 上川(Kamikawa)（1 地点）");
    d.answer("ok");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(d.control("Form11.lbltitle").state().caption, "積雪の深さ最大(cm) [上川支庁 3地点]");
    auto& g = d.grid("Form11.MSFlexGrid1");
    // Two heading rows and three stations. The 51 columns are the name, twelve months of three
    // thirds and a spacer (48), the period and the years, so May 上旬 is column 1 + 4 * 4 = 17 and
    // the last two are 49 and 50.
    ASSERT_EQ(g.rows(), 5);
    ASSERT_EQ(g.cols(), 51);
    EXPECT_EQ(g.text_matrix(0, 1), "   １月");
    EXPECT_EQ(g.text_matrix(1, 2), "中旬");
    EXPECT_EQ(g.text_matrix(1, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(2, 0), "12002 比布");
    EXPECT_EQ(g.text_matrix(2, 1), "100");
    EXPECT_EQ(g.text_matrix(2, 4), "");
    EXPECT_EQ(g.text_matrix(2, 17), "-");
    EXPECT_EQ(g.text_matrix(3, 50), " 7");
    EXPECT_EQ(g.text_matrix(4, 49), " ");
    EXPECT_EQ(g.text_matrix(4, 1), " ");
    d.click("Form11.mnu_clip");
    d.answer("ok");
    const std::string clip = d.clipboard();
    const std::string second = clip.substr(clip.find("\r\n") + 2);
    const std::string heading = second.substr(0, second.find("\r\n"));
    // The copy leaves out the twelve spacer columns: 51 - 12 = 39 fields, and so 38 tabs.
    EXPECT_EQ(std::count(heading.begin(), heading.end(), '\t'), 38);
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 6);
    d.click("Form11.mnu_close");
    EXPECT_FALSE(d.form("Form11").loaded());
    // The element choice is dropped on closing, so the same entry can be picked afresh.
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, -1);
}

} // namespace

namespace {

TEST_F(TenDayTest, ClassDivisionsBothColumnsAndHalves) {
    station_table("12002 比布(Pippu)");
    // The month and period columns open nothing.
    d.cell("Form10.MSFlexGrid1", 5, 1);
    EXPECT_FALSE(d.form("Form17").loaded());
    // Any third will do, since the class window shows a half-year; the column decides the element,
    // here 3 for the depth.
    d.cell("Form10.MSFlexGrid1", 4, 3);
    ASSERT_TRUE(d.form("Form17").visible());
    EXPECT_EQ(d.control("Form17.lblyoso").state().caption, "積雪の深さ最大(cm)");
    EXPECT_EQ(d.control("Form17.lbltokei").state().caption, "統計期間：1971-2000");
    EXPECT_EQ(d.control("Form17.lblnenshu").state().caption, "資料年数：30");
    EXPECT_EQ(d.control("Form17.lbldata1(0)").state().caption, "1月");
    EXPECT_EQ(d.control("Form17.lbldata1(2)").state().caption, "100");
    EXPECT_EQ(d.control("Form17.lbldata1(3)").state().caption, "5");   // boundary 1 (6222)
    EXPECT_EQ(d.control("Form17.lbldata1(4)").state().caption, " ");   // 6223 has no line
    // Label rows count the thirds of the half-year shown, so May 上旬 is 4 * 3 + 1 = 13. After the
    // switch to July, row 18 is December 下旬.
    EXPECT_EQ(d.control("Form17.lbldata13(2)").state().caption, "-");  // May 上旬
    // The menu entry of the half on show is disabled and the other enabled; the two swap on each
    // switch.
    EXPECT_FALSE(d.control("Form17.mnu_kikan1").state().enabled);
    d.click("Form17.mnu_kikan2");
    EXPECT_EQ(d.control("Form17.lbldata1(0)").state().caption, "7月");
    EXPECT_EQ(d.control("Form17.lbldata18(2)").state().caption, "135");
    EXPECT_TRUE(d.control("Form17.mnu_kikan1").state().enabled);
    EXPECT_FALSE(d.control("Form17.mnu_kikan2").state().enabled);
    // A heading of the other column: that element, January to June again.
    d.cell("Form10.MSFlexGrid1", 0, 2);
    EXPECT_EQ(d.control("Form17.lblyoso").state().caption, "積雪24時間差合計(cm)");
    EXPECT_EQ(d.control("Form17.lbltokei").state().caption, "統計期間：1972-2000");
    EXPECT_EQ(d.control("Form17.lbldata1(0)").state().caption, "1月");
    EXPECT_EQ(d.control("Form17.lbldata1(2)").state().caption, "20");
    EXPECT_EQ(d.control("Form17.lbldata1(3)").state().caption, " ");
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").row(), 2);
    // The table closes; the class window stays, and its menus change nothing.
    d.click("Form10.mnu_close");
    ASSERT_TRUE(d.form("Form17").visible());
    // The switch needs the table behind it: with Form10 gone, the labels stay on January and the
    // menu entry stays enabled.
    d.click("Form17.mnu_kikan2");
    EXPECT_EQ(d.control("Form17.lbldata1(0)").state().caption, "1月");
    EXPECT_TRUE(d.control("Form17.mnu_kikan2").state().enabled);
    d.click("Form17.mnu_close");
    EXPECT_FALSE(d.form("Form17").loaded());
}

} // namespace

namespace {

// Positions are given in centimetres and compared in page units, 567 to the centimetre, with a
// tolerance under one unit for rounding. The text must match exactly, padding blanks included,
// which is how the tests check field widths.
bool has_text(const platform::draw::Page& page, double x_cm, double y_cm, const std::string& text) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1 && t->text == text)
                return true;
    return false;
}

// The ends are compared in the order given, so a rule drawn from its other end does not match.
bool has_line(const platform::draw::Page& page, double x1, double y1, double x2, double y2) {
    for (const auto& item : page.items)
        if (const auto* l = std::get_if<platform::draw::LineItem>(&item))
            if (std::abs(l->x1 - x1 * 567) < 1 && std::abs(l->y1 - y1 * 567) < 1 && std::abs(l->x2 - x2 * 567) < 1 &&
                std::abs(l->y2 - y2 * 567) < 1)
                return true;
    return false;
}

TEST_F(TenDayTest, StationSheet) {
    station_table("12002 比布(Pippu)");
    d.click("Form10.mnu_print");
    EXPECT_EQ(prompt(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    // Declining must leave nothing behind: no printed job and no form9.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("form9").loaded());
    d.click("Form10.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(), "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages.at(0);
    EXPECT_TRUE(has_text(page, 7.7, 0.9, "地域気象委託積雪観測旬別平年値"));
    EXPECT_TRUE(has_line(page, 1.2, 2.7, 18.9, 2.7));
    // Block 1, the 24-hour differences (29 years), on the left; block 2, the depth, on the right.
    EXPECT_TRUE(has_text(page, 1.2 + 1.3, 1.7 + 1.27, "積雪24時間差合計 (cm)"));
    EXPECT_TRUE(has_text(page, 1.2 + 1.3, 1.7 + 1.64, "統計期間1972-2000 資料年数29"));
    EXPECT_TRUE(has_text(page, 10.2 + 1.3, 1.7 + 1.64, "統計期間1971-2000 資料年数30"));
    // Third k of month m lies at 1.7 + 1.45 + 0.27 * (k + 3) + 0.07 * m, the last term being the
    // gap before each month. January 上旬 has k = 1 and m = 1, May 上旬 k = 13 and m = 5, and October
    // 上旬 k = 28 and m = 10.
    const double jan = 1.7 + 1.45 + 0.27 * 4 + 0.07;
    EXPECT_TRUE(has_text(page, 10.2 + 1.3, jan, "   100"));  // 6 characters
    EXPECT_TRUE(has_text(page, 10.2 + 3.0, jan, "      5")); // 7 characters, boundary 1
    EXPECT_TRUE(has_text(page, 10.2 + 4.2, jan, "       ")); // no 6223 line
    EXPECT_TRUE(has_text(page, 1.2, jan, " 1月"));
    const double may = 1.7 + 1.45 + 0.27 * (13 + 3) + 0.07 * 5;
    EXPECT_TRUE(has_text(page, 10.2 + 1.3, may, "     -"));
    EXPECT_TRUE(has_text(page, 1.2, 1.7 + 1.45 + 0.27 * (28 + 3) + 0.07 * 10, "10月"));
}

TEST_F(TenDayTest, AreaSheetAndNoPrinter) {
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(12)");
    d.pick("Form2.lstkikan", "旬別");
    d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
    d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
    d.click("Form2.cmdstart");
    // Answers the message about 12004, which has no file; the print menu is reached after that.
    d.answer("ok");
    d.click("Form11.mnu_print");
    EXPECT_EQ(prompt(), "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(prompt(), "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages.at(0);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    const double x0 = 0.8, y0 = 1.9;
    EXPECT_TRUE(has_text(page, x0 + 12.5, y0 - 1, "地域気象委託積雪観測旬別値"));
    EXPECT_TRUE(has_text(page, x0 + 0.05, y0 + 1.55, "12002 比布"));
    EXPECT_TRUE(has_text(page, x0 + 2.6 + 0.05, y0 + 1.55, "1971-2000"));
    EXPECT_TRUE(has_text(page, x0 + 4.35, y0 + 1.55, " 100"));
    // The second station lies 0.45 below the first, at 2.0 instead of 1.55.
    EXPECT_TRUE(has_text(page, x0 + 3.9 + 0.05, y0 + 2.0, " 7"));
    EXPECT_TRUE(has_text(page, x0 + 4.35 + 0.63, y0 + 1.1, "中旬"));
    // Three stations: the rules end below the third line.
    EXPECT_TRUE(has_line(page, x0 + 2.6 - 0.1, y0 + 0.5, x0 + 2.6 - 0.1, y0 + 1.0 + 0.45 * 4));
    EXPECT_FALSE(has_text(page, x0 + 25.5, y0 + 0.1, " (その1)"));

    // With no printer the question still comes first and the failure is told after the yes. The
    // grid must be drawing again afterwards, or the window would stay frozen.
    d.backend().set_printers({});
    d.click("Form11.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(), "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_TRUE(d.grid("Form11.MSFlexGrid1").redraw());
}

} // namespace

namespace {

TEST_F(TenDayTest, SheetBlockWithoutData) {
    station_table("12003 愛別(Aibetsu)");
    d.click("Form10.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages.at(0);
    // The 24-hour differences have no line: caption and labels, no statistics line, blank fields.
    EXPECT_TRUE(has_text(page, 1.2 + 1.3, 1.7 + 1.27, "積雪24時間差合計 (cm)"));
    // The left block ends before x = 10 cm and the right one starts at 10.2, so the x limit picks
    // out a statistics line of the left block alone.
    bool statistics = false;
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            statistics = statistics || (t->x < 10 * 567 && t->text.starts_with("統計期間"));
    EXPECT_FALSE(statistics);
    const double jan = 1.7 + 1.45 + 0.27 * 4 + 0.07;
    // A missing value is still drawn, as six blanks, the full width of the field.
    EXPECT_TRUE(has_text(page, 1.2 + 1.3, jan, "      "));
    EXPECT_TRUE(has_text(page, 1.2 + 0.6, jan, "上旬"));
    EXPECT_TRUE(has_text(page, 10.2 + 1.3, 1.7 + 1.64, "統計期間1994-2000 資料年数7"));
    EXPECT_TRUE(has_text(page, 10.2 + 1.3, jan, "    50"));
}

} // namespace
