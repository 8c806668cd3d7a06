// The 10-day station table and its class window driven as a user would, on small fixture trees.
#include "apps/netnorms/submonthly/ten_day_table.h"
#include "apps/netnorms/tests/test_tree.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace netnorms_test;

// The ten-day codes: the plain hundreds hold the normals and the codes ending in 22 to 25 the
// class boundaries. 600, 700 and 2600 have no such companions, which is why their columns open no
// class window.
const std::vector<int> kTenDayOrdinary = {500,  522,  523,  524,  525,  600,  700,  2600, 4000,
                                          4022, 4023, 4024, 4025, 3500, 3522, 3523, 3524, 3525};
const std::vector<int> kTenDaySnow = {6200, 6222, 6223, 6224, 6225, 6300, 6322, 6323, 6324, 6325};

class TenDayTest : public DriverTest {
  protected:
    // Writes the index and one ten-day file a station, each line with 36 cells, three for every
    // month. Codes ending in 00 start at -5, the others at their last digit, and each cell adds 1.
    // So 500 reads -5, -4, ... and 4022 reads 2, 3, ... Rain-only and three-element stations get
    // all the ordinary lines too, so what they refuse depends on their kind and not on absent
    // data.
    void ten_day_tree(int years = 22) {
        tree.environment();
        tree.index(stations());
        for (const auto& s : stations()) {
            std::vector<fx::NormalsLineFields> lines;
            for (int e : s.kind == 1 ? kTenDaySnow : kTenDayOrdinary)
                lines.push_back(nline("22", s.number, e, run(36, e % 100 == 0 ? -5 : e % 10), years));
            tree.lines(nfx::normals_ten_day_path(s.number), lines);
        }
    }
    // Kind 1 in the period list leads to the ten-day table, Form10. Tests that expect a message
    // box before the table go through choose_station instead.
    void open_ten_day(int area, const std::string& item) {
        choose_station(area, item, 1);
        d.click("Form2.cmdstart");
        ASSERT_TRUE(d.form("Form10").visible());
    }
};

TEST_F(TenDayTest, AFourElementStationsTable) {
    ten_day_tree();
    start();
    open_ten_day(11, kWakkanai);
    auto& g = d.grid("Form10.MSFlexGrid1");
    // 51 rows are 4 heading rows, 36 periods and 11 narrow rows that separate the twelve months.
    // January takes rows 4 to 6, row 7 separates, and February begins at row 8.
    ASSERT_EQ(g.rows(), 51);
    ASSERT_EQ(g.cols(), 8);
    EXPECT_EQ(caption("Form10.lbltitle"), "11001 稚内(WAKKANAI)");
    EXPECT_EQ(g.text_matrix(0, 2), "平均気温");
    EXPECT_EQ(g.text_matrix(1, 7), "(時間)");
    EXPECT_EQ(g.text_matrix(2, 2), "1979-2000");
    EXPECT_EQ(g.text_matrix(3, 6), "22");
    EXPECT_EQ(g.text_matrix(4, 0), "   １月");
    EXPECT_EQ(g.text_matrix(6, 1), "下旬");
    EXPECT_EQ(g.text_matrix(4, 2), "-0.5");
    EXPECT_EQ(g.text_matrix(10, 2), "0.0"); // February 下旬: the sixth cell
    EXPECT_EQ(g.text_matrix(7, 1), "");
    EXPECT_LT(g.row_height(7), g.row_height(6));
    EXPECT_TRUE(shown("Form10.lblmsg"));
    EXPECT_FALSE(shown("Form10.Label3"));
    EXPECT_EQ(caption("Form10.lblmsg"), "平均気温、日照時間、降水量をクリックすると階級区分値が表示されます");
    d.click("Form10.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)旬別平年値\t11001 稚内(WAKKANAI)");
    // The copied text has the title, 4 heading rows and 36 periods, but not the 11 separating
    // rows. The last 1 is the empty piece that split returns after the final line break.
    EXPECT_EQ(lines.size(), 1u + 4u + 36u + 1u);
    EXPECT_EQ(split(lines[1], "\t")[1], "要素");
    d.click("Form10.mnu_close");
    EXPECT_FALSE(d.form("Form10").loaded());
    // Closing the table takes the start button away again, so a station has to be chosen anew
    // before the next table.
    EXPECT_FALSE(shown("Form2.cmdstart"));
}

TEST_F(TenDayTest, RainOnlySnowAndFewYears) {
    ten_day_tree(7);
    // The small screen makes the form narrower, and the column width below is worked out from the
    // form's width.
    start_on(800, 600);
    open_ten_day(11, kNumakawa);
    auto& g = d.grid("Form10.MSFlexGrid1");
    // Month, period and the two snow elements. Snow depth is in whole centimetres, so the stored
    // -5 appears as "-5" and not as "-0.5".
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.text_matrix(0, 2), "積雪の深さ");
    EXPECT_EQ(g.text_matrix(4, 2), "-5");
    EXPECT_TRUE(shown("Form10.Label3"));
    EXPECT_FALSE(shown("Form10.lblmsg"));
    const double unit = (d.form("Form10").width() - 600) / 11.0;
    // The expected width is rounded to the nearest whole number; a plain cast would cut the
    // fraction off and could be one too low.
    EXPECT_EQ(g.col_width(2), static_cast<int>(std::lround(0.75 * unit + 350)));
    d.click("Form10.mnu_close");
    open_ten_day(11, kHamatonbetsu);
    // A rain-only station keeps the full eight columns. The reference g was taken before the table
    // was closed, so the grid object has to outlive the form's unloading.
    EXPECT_EQ(g.cols(), 8);
}

TEST_F(TenDayTest, AMissingFileIsNamedAndTheTableEmpty) {
    ten_day_tree();
    // The index still lists the station, so it can be chosen, and the absence shows only when the
    // table is read.
    fs::remove(tree.disc() / nfx::normals_ten_day_path(11001));
    start();
    choose_station(11, kWakkanai, 1);
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkn_mb10d_11001.csv"), std::string::npos);
    d.answer("ok");
    // Cells without data hold a single blank, whereas the separating rows hold an empty text.
    EXPECT_EQ(d.grid("Form10.MSFlexGrid1").text_matrix(4, 2), " ");
    EXPECT_FALSE(d.form("form9").visible());
}

TEST_F(TenDayTest, ClassWindowFromEveryClassColumn) {
    ten_day_tree();
    start();
    open_ten_day(11, kWakkanai);
    // The three columns with class boundaries. Normals begin at -5 tenths and the codes ending in
    // 22 at 2, so all three show -0.5 and 0.2. The low label is worded for its element, and the
    // leading blanks belong to the text.
    struct Case {
        int col;
        const char* title;
        const char* low;
        std::uint32_t back0, fore;
        const char* normal; // January 上旬
        const char* lowest; // boundary 1 of January 上旬
    } cases[] = {{2, "平均気温(℃)", "     低い　", 0x00FFD0FFu, 0, "-0.5", "0.2"},
                 {6, "降水量(㎜)", "      少ない", 0x00FF8080u, 0x00FFFFFFu, "-0.5", "0.2"},
                 {7, "日照時間(時間)", "      少ない", 0x00D0FFFFu, 0, "-0.5", "0.2"}};
    for (const Case& c : cases) {
        // The clicked row plays no part: row 10 is a February row, yet the window begins with
        // January.
        d.cell("Form10.MSFlexGrid1", 10, c.col);
        ASSERT_TRUE(d.form("Form17").visible());
        EXPECT_EQ(caption("Form17.lblyoso"), c.title);
        EXPECT_EQ(caption("Form17.lblkubun(1)"), c.low);
        EXPECT_EQ(d.control("Form17.lblkubun(0)").state().back_color, c.back0);
        EXPECT_EQ(d.control("Form17.lblkubun(2)").state().fore_color, c.fore);
        EXPECT_EQ(caption("Form17.lbldata1(0)"), "1月");
        EXPECT_EQ(caption("Form17.lbldata1(2)"), c.normal);
        EXPECT_EQ(caption("Form17.lbldata1(3)"), c.lowest);
        EXPECT_EQ(caption("Form17.lbltokei"), "統計期間：1979-2000");
        // The menu of the half-year on show is disabled; after the switch to the second half it is
        // enabled again.
        EXPECT_FALSE(d.control("Form17.mnu_kikan1").state().enabled);
    }
    // Columns 3 to 5 are refused, and the window opened by the loop before stays open with
    // sunshine, which the next step relies on.
    for (int col : {3, 4, 5}) {
        d.cell("Form10.MSFlexGrid1", 10, col);
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, "階級区分値は算出されていません");
        d.answer("ok");
    }
    // Sunshine still shown: the half-year menus.
    d.click("Form17.mnu_kikan2");
    EXPECT_EQ(caption("Form17.lbldata1(0)"), "7月");
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "1.3"); // July 上旬: cell 19
    EXPECT_TRUE(d.control("Form17.mnu_kikan1").state().enabled);
    // The class window belongs to the table: closing the table closes it too.
    d.click("Form10.mnu_close");
    EXPECT_FALSE(d.form("Form17").loaded());
}

TEST_F(TenDayTest, AHeadingClickCountsForItsColumn) {
    ten_day_tree();
    start();
    open_ten_day(11, kWakkanai);
    // The first click of a fresh table lands on the heading "平均気温": its column, not the last one filled.
    d.cell("Form10.MSFlexGrid1", 0, 2);
    ASSERT_TRUE(d.form("Form17").visible());
    EXPECT_EQ(caption("Form17.lblyoso"), "平均気温(℃)");
    EXPECT_EQ(caption("Form17.lbltokei"), "統計期間：1979-2000");
    // The headings of the month and period columns and the corner name those columns: nothing opens.
    for (auto [r, c] : {std::pair{8, 0}, std::pair{5, 1}, std::pair{0, 0}, std::pair{3, 1}}) {
        // The rows include a data row for each of the first two columns and two heading rows, so
        // it is the column and not the row that leads to the refusal.
        d.cell("Form10.MSFlexGrid1", r, c);
        ASSERT_NE(d.box(), nullptr) << r << "," << c;
        EXPECT_EQ(d.box()->msg.prompt, "階級区分値は算出されていません");
        d.answer("ok");
        // A refused click must not disturb the window that is already open.
        EXPECT_EQ(caption("Form17.lblyoso"), "平均気温(℃)");
    }
    // The lowest heading row counts for its column as well, and it replaces the element on show.
    d.cell("Form10.MSFlexGrid1", 3, 7);
    EXPECT_EQ(caption("Form17.lblyoso"), "日照時間(時間)");
    EXPECT_EQ(caption("Form17.lblnenshu"), "資料年数：22");
}

TEST_F(TenDayTest, TheClassWindowKeepsItsElementAgainstTheMonthlyTable) {
    ten_day_tree();
    // The monthly files are needed as well, since this test also opens the monthly table, Form3.
    tree.station_files(11001, kOrdinaryElements);
    start();
    open_ten_day(11, kWakkanai);
    d.cell("Form10.MSFlexGrid1", 10, 6);
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "-0.5");
    // The monthly table's precipitation class click stores its own code.
    choose_station(11, kWakkanai, 0);
    d.click("Form2.cmdstart");
    d.cell("Form3.MSFlexGrid1", 2, 3);
    // Changing the half-year makes Form17 fill itself again, which is where a code overwritten by
    // the monthly table would show. July 上旬 is the 19th cell: -5 + 18 = 13 gives 1.3, and the
    // boundary 2 + 18 = 20 gives 2.0.
    d.click("Form17.mnu_kikan2");
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "1.3");
    EXPECT_EQ(caption("Form17.lbldata1(3)"), "2.0");
}

TEST_F(TenDayTest, SnowAndRainOnlyClassColumns) {
    ten_day_tree();
    start();
    open_ten_day(11, kNumakawa);
    // On the snow table column 3 has class boundaries, and its normal is again in whole
    // centimetres.
    d.cell("Form10.MSFlexGrid1", 10, 3);
    EXPECT_EQ(caption("Form17.lblyoso"), "積雪1時間差合計(cm)");
    EXPECT_EQ(caption("Form17.lblkubun(1)"), "      少ない");
    EXPECT_EQ(caption("Form17.lbldata1(2)"), "-5");
    d.click("Form17.mnu_close");
    d.click("Form10.mnu_close");
    open_ten_day(11, kHamatonbetsu);
    d.cell("Form10.MSFlexGrid1", 10, 2);
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    d.click("Form10.mnu_close");
    d.click("Form2.Label1(44)");
    open_ten_day(44, kOme);
    // Column 7 is sunshine, which a three-element station does not offer although its file has the
    // lines.
    d.cell("Form10.MSFlexGrid1", 10, 7);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "階級区分値は算出されていません");
    d.answer("ok");
}

// Converts print positions from twips to centimetres: 1440 twips an inch divided by 2.54 is about
// 567.
double cm(double twips) {
    return twips / 567.0;
}

TEST_F(TenDayTest, TheSheetOfEachKind) {
    ten_day_tree();
    // A "-" in the maximum temperature of January 上旬.
    std::vector<fx::NormalsLineFields> lines;
    // Writes station 11001's file anew with the usual values, except that the first cell of code
    // 600 does not apply. This has to happen before the table reads the file.
    for (int e : kTenDayOrdinary) {
        auto l = nline("22", 11001, e, run(36, e % 100 == 0 ? -5 : e % 10));
        if (e == 600)
            l.cells[0] = fx::not_applicable();
        lines.push_back(l);
    }
    tree.lines(nfx::normals_ten_day_path(11001), lines);
    start();
    open_ten_day(11, kWakkanai);
    d.click("Form10.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    // Declining the question must leave the printer untouched; the second attempt then yields the
    // first document.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    d.click("Form10.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts(d.printed()[0].pages.at(0));
    const auto* head = find_text(t, "zazi(地域気象観測)旬別平年値");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(cm(head->x), 7.5, 0.01);
    EXPECT_NEAR(cm(head->y), 0.7, 0.01);
    for (const char* caption : {"平均気温(℃)", "最高気温(℃)", "降水量(㎜)", "日照時間(時間)"})
        EXPECT_NE(find_text(t, caption), nullptr) << caption;
    const auto* sun = find_text(t, "日照時間(時間)");
    // Each element has its own block on the sheet, and an expected position is the block's corner
    // plus an offset within it. Sunshine's block starts at 10.4 cm across and 14.3 cm down.
    EXPECT_NEAR(cm(sun->x), 10.4 + 1.4, 0.01);
    EXPECT_NEAR(cm(sun->y), 14.3 + 1.27, 0.01);
    // January 上旬 of the mean temperature, right-aligned in six characters.
    bool found = false, dash_left = false;
    for (const auto& x : t) {
        // The text alone would not do: other elements also begin at -5 and print "  -0.5". Only
        // the place ties the value to the mean temperature block.
        if (x.text == "  -0.5" && std::abs(cm(x.x) - 2.8) < 0.01 && std::abs(cm(x.y) - (1.8 + 2.52)) < 0.01)
            found = true;
        // The mark is a bare "-" without the padding that numbers get, so it has an x position of
        // its own inside the block.
        if (x.text == "-" && std::abs(cm(x.x) - (10.4 + 1.95)) < 0.01)
            dash_left = true;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(dash_left);
    EXPECT_NE(find_text(t, "統計期間1979-2000 資料年数22"), nullptr);
    d.click("Form10.mnu_close");
    // A rain-only station: one block; a snow station: two, in whole centimetres.
    open_ten_day(11, kNumakawa);
    d.click("Form10.mnu_print");
    d.answer("yes");
    d.answer("ok");
    // Documents pile up in the driver, so the snow sheet is number 1 after the first station's
    // number 0.
    auto snow = texts(d.printed().at(1).pages.at(0));
    EXPECT_NE(find_text(snow, "積雪の深さ(cm)"), nullptr);
    EXPECT_NE(find_text(snow, "積雪1時間差(cm)"), nullptr);
    EXPECT_NE(find_text(snow, "    -5"), nullptr);
    EXPECT_EQ(find_text(snow, "平均気温(℃)"), nullptr);
    // The question still comes without a printer; the failure is reported only after the "yes".
    d.backend().set_printers({});
    d.click("Form10.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
}

TEST(NetnormsTenDay, SlotTable) {
    // Normals take the low slots and boundaries the later ones: 522 to 525 run from 12 to 18.
    // Codes that the table does not show share one slot just past the columns in use there: 1000
    // gives 7 for ordinary stations, while 500 and 4022 give 6 for snow.
    struct Case {
        int code;
        bool snow;
        int slot;
    } cases[] = {{500, false, 1},   {3500, false, 6},  {2600, false, 4}, {522, false, 12}, {525, false, 18},
                 {4022, false, 22}, {3525, false, 38}, {1000, false, 7}, {6200, true, 1},  {6300, true, 2},
                 {6222, true, 12},  {6325, true, 28},  {500, true, 6},   {4022, true, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(netnorms::jun_slot(c.code, c.snow), c.slot) << c.code;
}

} // namespace
