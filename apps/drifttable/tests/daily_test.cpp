// The daily tables of one station: the reader and the dates as tables of cases, then the layout choice and
// both layouts driven from the menu on small data trees.
#include "apps/drifttable/submonthly/daily_tables.h"
#include "apps/drifttable/tests/test_tree.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

namespace {

using namespace drifttable_test;
namespace nr = ::shared::normals;

// Makes 31 cells for whatever month is asked, February included, so the tests can see whether the
// windows cut a month to its real length. May to October do not apply, and in the other months day
// d has the value base + d.
std::vector<fx::NormalsCell> month_days(int month, int base) {
    std::vector<fx::NormalsCell> out;
    for (int d = 1; d <= 31; ++d)
        out.push_back(month >= 5 && month <= 10 ? fx::not_applicable() : fx::present(base + d));
    return out;
}

TEST(DailyDates, LeapYearColumns) {
    // The columns follow a leap year, so 31 + 29 = 60 is 29 February and 61 is 1 March. The pair
    // 182 and 183 marks the end of June and the start of July, where the copy of layout B breaks
    // into its second tier.
    const std::tuple<int, int, int> cases[] = {{1, 1, 1}, {31, 1, 31}, {32, 2, 1}, {60, 2, 29}, {61, 3, 1},
                                               {182, 6, 30}, {183, 7, 1}, {366, 12, 31}};
    for (auto [c, m, d] : cases) {
        EXPECT_EQ(drifttable::leap_date(c).month, m) << c;
        EXPECT_EQ(drifttable::leap_date(c).day, d) << c;
    }
}

TEST(DailyLines, SlotsFlagsAndYears) {
    drifttable::NichiTable t;
    drifttable::clear_nichi_table(t);
    // Four special cells come first: a value with a fraction, a missing one, one with a flag that
    // the reader does not know, and one that does not apply. The loop then adds days 5 to 31 to
    // complete the month.
    std::vector<fx::NormalsCell> c = {{0, '8', "  12.5"}, fx::missing(), {3, 'x', {}}, fx::not_applicable()};
    for (int d = 5; d <= 31; ++d)
        c.push_back(fx::present(d));
    // The wanted station has 7 years, which is too few. The 30 years in the second line belong to
    // another station and must not turn the answer to true.
    EXPECT_FALSE(drifttable::keep_daily_lines({fx::normals_line(dfx::snow_daily("12002", 6200, 1, c, 7)),
                                               fx::normals_line(dfx::snow_daily("12003", 6400, 1, c, 30))},
                                              "12002", t));
    // The indexes are month, day and slot. The text 12.5 is kept as 12, and the unknown flag of
    // day 3 counts as missing.
    EXPECT_EQ(t[1][1][2], 12);
    EXPECT_EQ(t[1][2][2], nr::kMissing);
    EXPECT_EQ(t[1][3][2], nr::kMissing);
    EXPECT_EQ(t[1][4][2], nr::kNotApplicable);
    EXPECT_EQ(t[1][31][2], 31);
    // Day 32 is no date but the place of the number of years.
    EXPECT_EQ(t[1][32][2], 7);
    // Slot 1 would have been filled by the other station's line, so a missing value here shows
    // that the line was skipped.
    EXPECT_EQ(t[1][1][1], nr::kMissing);
    // Eight years are enough, one more than in the call above. The element code 5100 lands in slot
    // 3, the same slot that 6000 has below.
    EXPECT_TRUE(drifttable::keep_daily_lines({fx::normals_line(dfx::snow_daily("12002", 5100, 2, c, 8))}, "12002", t));
    // The reader keeps a 31st cell even for February, so leaving out such days is up to the
    // windows.
    EXPECT_EQ(t[2][31][3], 31);
    EXPECT_EQ(drifttable::daily_slot(6400), 1);
    EXPECT_EQ(drifttable::daily_slot(6200), 2);
    EXPECT_EQ(drifttable::daily_slot(6000), 3);
}

// Sets up three stations for the cases to choose from: 12002 with complete data, 12003 with eleven
// months from 7 years, and 12004 with an index entry but no daily file.
class DailyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_drifttable(); }
    Tree tree;
    Driver d;
    // Gives a readable text when no box is open, so a failed comparison reports that and does not
    // follow a null pointer.
    std::string prompt() { return d.box() ? d.box()->msg.prompt : "(no box)"; }
    void SetUp() override {
        tree.environment();
        tree.index({station("12002", "比布", "Pippu"), station("12003", "愛別", "Aibetsu"),
                    station("12004", "上川", "Kamikawa")});
        std::vector<fx::NormalsLineFields> lines;
        for (int m = 1; m <= 12; ++m) {
            // The bases differ so that a cell tells its element: on 1 January 6400 gives 101, 6200
            // gives 52 and 6000 gives 8.
            lines.push_back(dfx::snow_daily("12002", 6400, m, month_days(m, 100 * m)));
            lines.push_back(dfx::snow_daily("12002", 6200, m, month_days(m, 50 + m)));
            lines.push_back(dfx::snow_daily("12002", 6000, m, month_days(m, 7)));
        }
        tree.file(dfx::snow_daily_path("12002"), lines);
        // December missing: layout B's period blank.
        std::vector<fx::NormalsLineFields> few;
        for (int m = 1; m <= 11; ++m)
            few.push_back(dfx::snow_daily("12003", 6200, m, month_days(m, 10), 7));
        tree.file(dfx::snow_daily_path("12003"), few);
        d.start("drifttable", DriverOptions{.dir = tree.program()});
        // A box at this point would mean that the program stopped on its start-up data, and the
        // clicks that follow would go astray.
        ASSERT_EQ(d.box(), nullptr) << prompt();
    }
    // Goes through the menu up to the layout choice in Form6 and leaves it open. A failed ASSERT
    // ends this helper but not the test that called it.
    void choose(const std::string& entry) {
        d.click("Form2.cmdchiten");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstchiten", entry);
        d.pick("Form2.lstkikan", "日別");
        d.click("Form2.cmdstart");
        ASSERT_TRUE(d.form("Form6").visible());
    }
};

TEST_F(DailyTest, LayoutAAtOnce) {
    choose("12002 比布(Pippu)");
    EXPECT_EQ(d.control("Form6.OptionA").state().value, 1);
    d.click("Form6.cmdselect");
    ASSERT_TRUE(d.form("Form13").visible());
    EXPECT_TRUE(d.control("Form13.mnu_dataprint").state().enabled);
    EXPECT_EQ(d.control("Form13.lblzahyo").state().caption, "北緯43度52.3分　東経142度28.6分　標高157ｍ   ");
    EXPECT_FALSE(d.control("Form13.Label3").state().visible);
    auto& g = d.grid("Form13.MSFlexGrid1");
    // 40 rows are 4 headings, 31 days and 5 thin gap rows. 37 columns are the day label and three
    // for each month.
    ASSERT_EQ(g.rows(), 40);
    ASSERT_EQ(g.cols(), 37);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(1, 1), "積雪24時間差(cm)");
    EXPECT_EQ(g.text_matrix(1, 2), "積雪の深さ(cm)");
    EXPECT_EQ(g.text_matrix(2, 1), "1971-2000");
    EXPECT_EQ(g.text_matrix(3, 2), "30");
    EXPECT_EQ(g.text_matrix(4, 0), "1日");
    EXPECT_EQ(g.text_matrix(4, 1), "101");
    EXPECT_EQ(g.text_matrix(4, 2), "52");
    EXPECT_EQ(g.text_matrix(4, 3), "8"); // the third column's other element
    EXPECT_EQ(g.text_matrix(39, 0), "31日");
    // Three columns a month after the label put May at 1 + 3 * 4 = 13.
    EXPECT_EQ(g.text_matrix(4, 13), "-"); // May
    // A gap follows every fifth day up to day 25: rows 4 to 8 are days 1 to 5 and row 9 is the
    // first gap. Days 26 to 31 stay together in rows 34 to 39.
    for (int sep : {9, 15, 21, 27, 33}) {
        EXPECT_EQ(g.text_matrix(sep, 0), "");
        EXPECT_LT(g.row_height(sep), g.row_height(4));
    }
    d.click("Form13.mnu_clip");
    EXPECT_EQ(prompt(), "クリップボードに出力しました");
    d.answer("ok");
    const std::string clip = d.clipboard();
    // One title line and the 40 rows without the 5 gaps make 36 lines.
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 36);
    const std::string second = clip.substr(clip.find("\r\n") + 2);
    const std::string line = second.substr(0, second.find("\r\n"));
    // 24 tabs part 25 cells: the day label and two cells for each month, which leaves no place for
    // the third column.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 24);
    d.click("Form13.mnu_close");
    // Closing by the menu takes the layout choice down with the table, clears the period in the
    // menu and hides the start button.
    EXPECT_FALSE(d.form("Form13").loaded());
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_EQ(d.control("Form2.lstkikan").state().list_index, -1);
    EXPECT_FALSE(d.control("Form2.cmdstart").state().visible);
}

TEST_F(DailyTest, LayoutBAndItsTwoTiers) {
    choose("12002 比布(Pippu)");
    d.click("Form6.OptionB");
    d.click("Form6.cmdselect");
    EXPECT_FALSE(d.control("Form13.mnu_dataprint").state().enabled);
    auto& g = d.grid("Form13.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 3);
    // The label, 366 days, the period and the years make 369 columns.
    ASSERT_EQ(g.cols(), 369);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 183), "7月1日");
    EXPECT_EQ(g.text_matrix(0, 366), "12月31日");
    // Column 60 is day 29 of month 2, so the value is 100 * 2 + 29 = 229.
    EXPECT_EQ(g.text_matrix(1, 60), std::to_string(200 + 29));
    EXPECT_EQ(g.text_matrix(2, 1), "52");
    EXPECT_EQ(g.text_matrix(2, 183), "-");
    EXPECT_EQ(g.text_matrix(1, 367), "1971-2000");
    EXPECT_EQ(g.text_matrix(2, 368), "30");
    d.click("Form13.mnu_clip");
    // This layout asks before it copies. A no must end there without a further message, and a yes
    // leads to the usual one.
    EXPECT_EQ(d.box()->msg.title, "コピー");
    d.answer("no");
    EXPECT_EQ(d.box(), nullptr);
    d.click("Form13.mnu_clip");
    d.answer("yes");
    EXPECT_EQ(prompt(), "クリップボードに出力しました");
    d.answer("ok");
    std::vector<std::string> lines;
    const std::string clip = d.clipboard();
    // Collects the pieces that end in a line break. Text after the last break would not be
    // counted.
    for (std::size_t at = 0, next; (next = clip.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(clip.substr(at, next - at));
    // The title line is followed by two tiers of three lines, a heading and two elements.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "地域気象委託積雪観測日別平年値\t12002 比布(Pippu)");
    // The first tier has the label and the 182 days to 30 June. The second has the label, the
    // remaining 184 days, the period and the years, which makes 187.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t') + 1, 183);
    EXPECT_EQ(std::count(lines[4].begin(), lines[4].end(), '\t') + 1, 187);
    EXPECT_TRUE(lines[4].starts_with("要素＼月日\t7月1日\t"));
}

TEST_F(DailyTest, FewYearsDecemberMissingAndNoFile) {
    choose("12003 愛別(Aibetsu)");
    d.click("Form6.OptionB");
    d.click("Form6.cmdselect");
    // 7 years of data bring up the warning. The period cell is blank although eleven months have
    // lines, because the December line is missing.
    EXPECT_TRUE(d.control("Form13.Label3").state().visible);
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").text_matrix(2, 367), " ");
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").text_matrix(2, 1), "11");
    d.click("Form13.mnu_close");
    // Cancel leaves the menu as it was.
    d.pick("Form2.lstkikan", "日別");
    d.click("Form2.cmdstart");
    d.click("Form6.cmdcancel");
    EXPECT_FALSE(d.form("Form6").loaded());
    // Index 2 is the entry picked before the cancel, in contrast to the -1 that closing the table
    // leaves behind.
    EXPECT_EQ(d.control("Form2.lstkikan").state().list_index, 2);
    d.pick("Form2.lstchiten", "12004 上川(Kamikawa)");
    d.pick("Form2.lstkikan", "日別");
    d.click("Form2.cmdstart");
    d.click("Form6.cmdselect");
    // Just the start is compared, because the path of the temporary tree follows after the line
    // break.
    EXPECT_TRUE(prompt().starts_with("12004 上川(Kamikawa)のデータはありません\r\n"));
    d.answer("ok");
    // The table opens even without a file, with blank cells.
    EXPECT_TRUE(d.form("Form13").visible());
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").text_matrix(4, 1), " ");
}

} // namespace

namespace {

// Looks for exactly this text, padding spaces included, within one twip of a place given in
// centimetres. The factor 567 is the one that the windows print with.
bool has_text(const platform::draw::Page& page, double x_cm, double y_cm, const std::string& text) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1 && t->text == text)
                return true;
    return false;
}

TEST_F(DailyTest, StationSheet) {
    choose("12002 比布(Pippu)");
    d.click("Form6.cmdselect");
    d.click("Form13.mnu_print");
    EXPECT_EQ(prompt(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(prompt(), "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages.at(0);
    EXPECT_TRUE(has_text(page, 7.7, 0.8, "地域気象委託積雪観測日別平年値"));
    EXPECT_TRUE(has_text(page, 1.2, 2.0, "12002 比布(Pippu)"));
    // January's block: captions, period, years, day 1 and day 31.
    EXPECT_TRUE(has_text(page, 1.2, 1.7 + 1.1, "１月"));
    EXPECT_TRUE(has_text(page, 1.2 + 0.8, 1.7 + 1.2, "積雪24時間差(cm)"));
    EXPECT_TRUE(has_text(page, 1.2 + 0.1, 1.7 + 1.4, "期間"));
    EXPECT_TRUE(has_text(page, 1.2 + 0.8, 1.7 + 1.4, "1971-2000"));
    // Values are padded to eight characters, so 30 comes with six spaces before it and 101 with
    // five.
    EXPECT_TRUE(has_text(page, 1.2 + 2.6, 1.7 + 1.6, "      30"));
    // Day d stands at 1 + 0.2 * (d + 3) below the block's top, plus 0.15 for each group of five
    // days begun, with at most six groups. Day 1 gives 1 + 0.8 + 0.15 = 1.95, and day 31 gives 1 +
    // 6.8 + 0.9 = 8.7.
    EXPECT_TRUE(has_text(page, 1.2 + 0.1, 1.7 + 1.95, " 1日"));
    EXPECT_TRUE(has_text(page, 1.2 + 0.8, 1.7 + 1.95, "     101"));
    EXPECT_TRUE(has_text(page, 1.2 + 0.1, 1.7 + 8.7, "31日"));
    // February ends with day 29, April with day 30.
    const double feb = 10.0, apr_x = 5.7;
    EXPECT_TRUE(has_text(page, 1.2 + 0.1, feb + 1 + 0.2 * 32 + 0.15 * 6, "29日"));
    // The data has cells for 30 and 31 February too, so the missing label shows that the sheet
    // cuts the month itself.
    EXPECT_FALSE(has_text(page, 1.2 + 0.1, feb + 1 + 0.2 * 33 + 0.15 * 6, "30日"));
    EXPECT_TRUE(has_text(page, apr_x + 0.1, 1.7 + 1 + 0.2 * 33 + 0.15 * 6, "30日"));
    EXPECT_FALSE(has_text(page, apr_x + 0.1, 1.7 + 8.7, "31日"));
    // May's values do not apply.
    EXPECT_TRUE(has_text(page, 5.7 + 0.8, 10.0 + 1.95, "       -"));
}

} // namespace

namespace {

class AreaDailyTest : public DailyTest {
  protected:
    // Opens the area table for the stations set up above. 12004 has no file, so a warning box is
    // waiting afterwards and the test has to answer it before it goes on.
    void open_area() {
        d.click("Form2.cmdfuken");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstkikan", "日別");
        d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
        d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
        d.click("Form2.cmdstart");
    }
};

TEST_F(AreaDailyTest, GridCopyAndClose) {
    open_area();
    EXPECT_EQ(prompt(), "次の地点のデータが見当りません。その地点の欄は空白です。\r\n12004 上川(Kamikawa)（1 地点）");
    d.answer("ok");
    ASSERT_TRUE(d.form("Form16").visible());
    EXPECT_EQ(d.control("Form16.lbltitle").state().caption, "積雪の深さ最大(cm) [上川支庁 3地点]");
    auto& g = d.grid("Form16.MSFlexGrid1");
    // One heading row and three stations.
    ASSERT_EQ(g.rows(), 4);
    ASSERT_EQ(g.cols(), 369);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 367), "統計期間");
    EXPECT_EQ(g.text_matrix(1, 0), "12002 比布");
    EXPECT_EQ(g.text_matrix(1, 1), "52");
    // Base 50 + 2 for February, plus day 29, gives 81.
    EXPECT_EQ(g.text_matrix(1, 60), std::to_string(52 + 29));
    // The days to the end of April add up to 31 + 29 + 31 + 30 = 121, so column 122 is 1 May.
    EXPECT_EQ(g.text_matrix(1, 122), "-");
    EXPECT_EQ(g.text_matrix(1, 367), "1971-2000");
    EXPECT_EQ(g.text_matrix(2, 368), " 7");
    // Column 336 is 1 December, 30 days before the end of the year.
    EXPECT_EQ(g.text_matrix(2, 336), " "); // no December line
    EXPECT_EQ(g.text_matrix(3, 1), " ");
    d.click("Form16.mnu_clip");
    d.answer("yes");
    d.answer("ok");
    const std::string clip = d.clipboard();
    // The title, then two tiers with the heading and three stations in each.
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 1 + 2 * 4);
    d.click("Form16.mnu_close");
    EXPECT_FALSE(d.form("Form16").loaded());
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, -1);
    // The window's own close box skips the menu's steps.
    d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
    d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
    d.click("Form2.cmdstart");
    d.answer("ok");
    d.close("Form16");
    EXPECT_FALSE(d.form("Form16").loaded());
    // The start button and the chosen element are still there, whereas the close entry of the menu
    // cleared them above.
    EXPECT_TRUE(d.control("Form2.cmdstart").state().visible);
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, 0);
}

TEST_F(AreaDailyTest, MonthChoiceAndPrint) {
    open_area();
    d.answer("ok");
    d.click("Form16.mnu_print");
    ASSERT_TRUE(d.form("Form20").visible());
    EXPECT_EQ(d.control("Form20.lblcount").state().caption, "");
    // No month chosen: said, and nothing sent.
    d.click("Form20.cmdprint");
    EXPECT_EQ(prompt(), "印刷する月が選択されていません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // December is picked before February on purpose, so that the page order below cannot come from
    // the order of the clicks.
    d.pick("Form20.lstmonth", "   12月");
    d.pick("Form20.lstmonth", "    ２月");
    // Three stations fit on one sheet a month, so two months make two sheets.
    EXPECT_EQ(d.control("Form20.lblcount").state().caption, "2");
    d.click("Form20.cmdprint");
    EXPECT_EQ(prompt(), "「Ａ４ヨコ」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(prompt(), "プリント出力しました。");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form20").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    const double x0 = 0.8, y0 = 1.9;
    // Calendar order: February first, with its 29 days; December second.
    EXPECT_TRUE(has_text(doc.pages[0], x0 + 4.45 + 0.72 * 12 - 0.1, y0 + 0.55, " 2月"));
    // Day d has its column at 0.72 * (d - 1) from the first, hence the factor 28 for day 29 and 29
    // for a day 30 that must not be there.
    EXPECT_TRUE(has_text(doc.pages[0], x0 + 4.45 + 0.72 * 28 + 0.05, y0 + 1.1, "29日"));
    EXPECT_FALSE(has_text(doc.pages[0], x0 + 4.45 + 0.72 * 29 + 0.05, y0 + 1.1, "30日"));
    // 50 + 2 + 1 = 53 for 1 February, padded to four characters.
    EXPECT_TRUE(has_text(doc.pages[0], x0 + 4.45, y0 + 1.55, "  53"));
    EXPECT_TRUE(has_text(doc.pages[1], x0 + 4.45 + 0.72 * 12 - 0.1, y0 + 0.55, "12月"));
    EXPECT_TRUE(has_text(doc.pages[1], x0 + 2.6 + 0.05, y0 + 1.55, "1971-2000"));
    // A new opening starts with no month chosen, and so prints none.
    d.click("Form16.mnu_print");
    d.click("Form20.cmdprint");
    EXPECT_EQ(prompt(), "印刷する月が選択されていません。");
    d.answer("ok");
    d.click("Form20.cmdcancel");
    EXPECT_FALSE(d.form("Form20").loaded());
}

} // namespace

namespace {

// A sheet holds 35 stations, so 35 is the last count that fits on one and 36 the first that needs
// a second. Both the 10-day and the daily sheets are tried at this limit.
TEST(SubMonthlySheets, ThirtyFiveAndThirtySixStations) {
    register_drifttable();
    for (int n : {35, 36}) {
        Tree t;
        t.environment();
        std::vector<dfx::SnowIndexRecord> recs;
        for (int i = 1; i <= n; ++i) {
            // Pads the running number to three digits after the area's 12, which gives 12001 to
            // 12036.
            const std::string num = "12" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            recs.push_back(station(num, "点" + std::to_string(i), "P"));
            // 36 cells cover a year, three for each month. The daily lines below have 31 cells for
            // one month.
            t.file(dfx::snow_ten_day_path(num), {dfx::snow_ten_day(num, 6200, cells(36, i))});
            std::vector<fx::NormalsLineFields> daily;
            for (int m : {1, 2, 12})
                daily.push_back(dfx::snow_daily(num, 6200, m, cells(31, i)));
            t.file(dfx::snow_daily_path(num), daily);
        }
        t.index(recs);
        Driver d;
        d.start("drifttable", DriverOptions{.dir = t.program()});
        const int sheets = n == 35 ? 1 : 2;
        // The 10-day area sheets.
        d.click("Form2.cmdfuken");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstkikan", "旬別");
        d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
        d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
        d.click("Form2.cmdstart");
        d.click("Form11.mnu_print");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？");
        d.answer("yes");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        ASSERT_EQ(d.printed()[0].pages.size(), static_cast<std::size_t>(sheets));
        // The second page has to carry the part mark and the one station that no longer fits on
        // the first. The texts are looked for anywhere on the page.
        if (n == 36) {
            const auto& p2 = d.printed()[0].pages[1];
            bool mark = false, station36 = false;
            for (const auto& item : p2.items)
                if (const auto* x = std::get_if<platform::draw::TextItem>(&item)) {
                    mark = mark || x->text == " (その2)";
                    station36 = station36 || x->text == "12036 点36";
                }
            EXPECT_TRUE(mark);
            EXPECT_TRUE(station36);
        }
        d.click("Form11.mnu_close");
        // The daily area sheets: one month, then three.
        d.pick("Form2.lstkikan", "日別");
        d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
        d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
        d.click("Form2.cmdstart");
        d.click("Form16.mnu_print");
        d.pick("Form20.lstmonth", "    １月");
        EXPECT_EQ(d.control("Form20.lblcount").state().caption, std::to_string(sheets));
        d.pick("Form20.lstmonth", "    ２月");
        d.pick("Form20.lstmonth", "   12月");
        // Sheets are counted per month, so three months give 3 sheets for 35 stations and 6 for
        // 36.
        EXPECT_EQ(d.control("Form20.lblcount").state().caption, std::to_string(3 * sheets));
        d.click("Form20.cmdprint");
        d.answer("yes");
        d.answer("ok");
        // The driver keeps the earlier 10-day print as job 0, so the daily sheets are job 1.
        ASSERT_EQ(d.printed().size(), 2u);
        EXPECT_EQ(d.printed()[1].pages.size(), static_cast<std::size_t>(3 * sheets));
    }
}

// Takes a narrow and a wide screen, one on either side of the width at which the windows change
// their font, and checks that nothing is reported about their layout.
TEST(SubMonthlyMetrics, NarrowAndWideScreens) {
    register_drifttable();
    Tree t;
    t.environment();
    t.index({station("12002", "比布", "Pippu")});
    t.file(dfx::snow_ten_day_path("12002"), {dfx::snow_ten_day("12002", 6200, cells(36, 5))});
    t.file(dfx::snow_daily_path("12002"), {dfx::snow_daily("12002", 6200, 1, cells(31, 5))});
    for (auto [w, h, size] : {std::tuple{800, 600, 10.0}, std::tuple{1366, 768, 10.5}}) {
        Driver d;
        d.start("drifttable", DriverOptions{.dir = t.program(), .screen_width = w, .screen_height = h});
        d.click("Form2.cmdchiten");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstchiten", "12002 比布(Pippu)");
        d.pick("Form2.lstkikan", "旬別");
        d.click("Form2.cmdstart");
        EXPECT_EQ(d.grid("Form10.MSFlexGrid1").state().font.size, size) << w;
        // A click into column 3 opens the class window too, so that it is covered by the check at
        // the end.
        d.cell("Form10.MSFlexGrid1", 3, 3);
        d.click("Form10.mnu_close");
        d.pick("Form2.lstchiten", "12002 比布(Pippu)");
        d.pick("Form2.lstkikan", "日別");
        d.click("Form2.cmdstart");
        d.click("Form6.cmdselect");
        EXPECT_EQ(d.grid("Form13.MSFlexGrid1").state().font.size, size) << w;
        // The text after the check is worked out just when it fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(d.window_faults().empty()) << d.window_faults().front();
    }
}

} // namespace
