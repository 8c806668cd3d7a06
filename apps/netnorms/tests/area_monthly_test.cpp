// The area table of one element's monthly, 3-month and annual normals, driven as a user would.
#include "apps/netnorms/area_tables/area_monthly.h"
#include "apps/netnorms/tests/test_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;

class AreaMonthlyTest : public DriverTest {
  protected:
    // Area 44 with 41 stations of three kinds; the last one without files.
    void area_tree() {
        tree.environment();
        std::vector<nfx::IndexStation> index;
        for (int i = 1; i <= 41; ++i)
            index.push_back(station(44000 + i, "局" + std::to_string(i), i % 3 == 0 ? 10000 : 11110,
                                    "KYOKU" + std::to_string(i)));
        tree.index(index);
        for (int i = 1; i <= 40; ++i) {
            auto t = nline("21", 44000 + i, 500, run(13, -25 + i));
            t.cells[1] = fx::not_applicable();
            auto rain = nline("21", 44000 + i, 4000, run(13, 1000 + i), i == 2 ? 0 : 22);
            tree.monthly(44000 + i, {t, rain});
            tree.three_month(44000 + i, {nline("20", 44000 + i, 500, run(12, 100)),
                                         nline("20", 44000 + i, 4000, run(12, 3000))});
            auto jun = nline("22", 44000 + i, 500, run(36, -15), i == 3 ? 0 : 22);
            jun.cells[2] = fx::not_applicable();
            tree.lines(nfx::normals_ten_day_path(44000 + i), {jun, nline("22", 44000 + i, 4000, run(36, 0))});
            auto pentad = nline("24", 44000 + i, 3500, run(73, 5), i == 4 ? 0 : 22);
            pentad.cells[0] = fx::not_applicable();
            tree.lines(nfx::normals_pentad_path(44000 + i),
                       {pentad, nline("24", 44000 + i, 4000, run(73, 10))});
            std::vector<fx::NormalsLineFields> days;
            for (int m = 1; m <= 13; ++m) {
                auto f = nline("25", 44000 + i, 4000, run(31, m * 10), i == 5 ? 0 : 22);
                f.month = m;
                if (m == 2)
                    f.cells[28] = fx::not_applicable();
                days.push_back(f);
            }
            // The daily file holds the pentad file's elements, as the disc's do.
            for (int m = 1; m <= 12; ++m) {
                auto sun = nline("25", 44000 + i, 3500, run(31, 5));
                sun.month = m;
                days.push_back(sun);
            }
            tree.lines(nfx::normals_daily_path(44000 + i), days);
        }
    }
    void open(const std::string& group, int item = 0) {
        d.click("Form2.cmdfuken");
        d.click("Form2.Label1(44)");
        d.pick("Form2.lstkikan", 0);
        d.pick("Form2.lstkomoku", group);
        d.pick("Form2.lstyoso", item);
        d.click("Form2.cmdstart");
    }
    // The last station has no files: the one warning after the read.
    void open_past_warning(const std::string& group, int item = 0) {
        open(group, item);
        ASSERT_NE(d.box(), nullptr);
        d.answer("ok");
    }
};

TEST_F(AreaMonthlyTest, TemperatureAtTheStationsThatObserveIt) {
    area_tree();
    start();
    open_past_warning("01平均気温");
    ASSERT_TRUE(d.form("Form14").visible());
    EXPECT_EQ(caption("Form14.lbltitle"), "平均気温(℃) [東京都 28地点]");
    EXPECT_EQ(caption("Form14.lblmsg2"), "３か月の値があります");
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 29);
    ASSERT_EQ(g.cols(), 30);
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号･名＼月");
    EXPECT_EQ(g.text_matrix(0, 14), "     年");
    EXPECT_EQ(g.text_matrix(0, 16), "11～1月");
    EXPECT_EQ(g.text_matrix(1, 0), "44001 局1");
    EXPECT_EQ(g.text_matrix(1, 1), "-2.4");
    EXPECT_EQ(g.text_matrix(1, 2), "-");
    EXPECT_EQ(g.text_matrix(1, 13), "");
    EXPECT_EQ(g.text_matrix(1, 16), "10.0");
    EXPECT_EQ(g.text_matrix(1, 28), "1979-2000");
    EXPECT_EQ(g.text_matrix(1, 29), "22");
    d.click("Form14.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)月･年･３か月平年値\t平均気温(℃) [東京都 28地点]");
    EXPECT_EQ(split(lines[1], "\t").size(), 28u);
    EXPECT_EQ(lines.size(), 1u + 29u + 1u);
}

TEST_F(AreaMonthlyTest, ThePrintAtFortyAndFortyOneStations) {
    area_tree();
    start();
    open("16降水量");
    d.answer("ok");
    d.click("Form14.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.orientation, 2);
    auto one = texts(doc.pages[0]), two = texts(doc.pages[1]);
    EXPECT_NE(find_text(one, "(その1)"), nullptr);
    EXPECT_NE(find_text(two, "(その2)"), nullptr);
    EXPECT_NE(find_text(two, "44041 局41"), nullptr);
    EXPECT_NE(find_text(one, "1979-2000"), nullptr);
    EXPECT_NE(find_text(one, " 100.1"), nullptr);
    // The verticals of sheet 2 end below its one station.
    double bottom = 0;
    for (const auto& l : lines_of(doc.pages[1]))
        if (l.x1 == l.x2)
            bottom = std::max(bottom, l.y2 / 567.0);
    EXPECT_NEAR(bottom, 1.9 + 1.8, 0.01);
    d.click("Form14.mnu_close");
    // Forty stations: one sheet without a mark.
    open_past_warning("01平均気温");
    d.click("Form14.mnu_print");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("no");
    EXPECT_EQ(d.printed().size(), 1u);
}

TEST_F(AreaMonthlyTest, RainAtEveryStationAMissingOneWarnedOnce) {
    area_tree();
    start();
    open("16降水量");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("44041 局41"), std::string::npos);
    d.answer("ok");
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 42);
    EXPECT_EQ(g.text_matrix(41, 1), " ");
    EXPECT_EQ(g.text_matrix(2, 28), " "); // years 0: no period
    EXPECT_EQ(g.text_matrix(1, 1), "100.1");
}

TEST_F(AreaMonthlyTest, AnElementWithoutThreeMonthValues) {
    area_tree();
    start();
    open_past_warning("02日最高気温");
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 18);
    EXPECT_EQ(caption("Form14.lblmsg2"), "３か月の値はありません");
    EXPECT_EQ(g.text_matrix(0, 16), "統計期間");
    EXPECT_EQ(g.text_matrix(1, 1), " ");
}

TEST_F(AreaMonthlyTest, TheTenDayTable) {
    area_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    // The picture's caption and the list headings below it stand apart, all on show.
    const auto& caption = d.control("Form2.Label2").state();
    EXPECT_TRUE(caption.visible && d.control("Form2.lblkikan").state().visible);
    for (const char* heading : {"Form2.lblkikan", "Form2.lblkomoku"}) {
        const auto& h = d.control(heading).state();
        EXPECT_LE(caption.top + caption.height, h.top) << heading;
        EXPECT_LE(h.top + h.height, d.control("Form2.lstkikan").state().top) << heading;
        // Each heading has more than its face's em of room, so that the list's top border cuts none of it.
        EXPECT_GT(h.height, h.font.size * 20) << heading;
    }
    d.pick("Form2.lstkikan", 1);
    d.pick("Form2.lstyoso", "平均気温(℃)");
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr); // station 41 has no files
    d.answer("ok");
    ASSERT_TRUE(d.form("Form11").visible());
    auto& g = d.grid("Form11.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 30);
    ASSERT_EQ(g.cols(), 51);
    EXPECT_EQ(g.text_matrix(0, 1), "   １月");
    EXPECT_EQ(g.text_matrix(1, 3), "下旬");
    EXPECT_EQ(g.text_matrix(1, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(2, 0), "44001 局1");
    EXPECT_EQ(g.text_matrix(2, 1), "-1.5");
    EXPECT_EQ(g.text_matrix(2, 3), "-");
    EXPECT_EQ(g.text_matrix(2, 4), "");
    EXPECT_EQ(g.text_matrix(2, 5), "-1.2");
    EXPECT_EQ(g.text_matrix(2, 49), "1979-2000");
    d.click("Form11.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    EXPECT_EQ(lines[0], "zazi(地域気象観測)旬別平年値\t平均気温(℃) [東京都 28地点]");
    EXPECT_EQ(split(lines[1], "\t").size(), 39u);
    // 28 stations: one sheet without a label; the month labels over the first part of each month.
    d.click("Form11.mnu_print");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts(d.printed()[0].pages.at(0));
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    EXPECT_EQ(find_text(t, " (その1)"), nullptr);
    const auto* december = find_text(t, "   12月");
    ASSERT_NE(december, nullptr);
    EXPECT_NEAR(december->x / 567.0, 0.8 + 3.85 + 0.65 * 33 + 0.25, 0.01);
    EXPECT_NE(find_text(t, " -1.5"), nullptr);
    EXPECT_NE(find_text(t, "1979-2000"), nullptr);
    d.click("Form11.mnu_close");
    EXPECT_FALSE(d.form("Form11").loaded());
}

TEST_F(AreaMonthlyTest, ThePentadTableAlsoWithoutStations) {
    area_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    d.pick("Form2.lstkikan", 3);
    d.pick("Form2.lstyoso", "日照時間(時間)");
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr); // station 41
    d.answer("ok");
    ASSERT_TRUE(d.form("Form18").visible());
    EXPECT_EQ(caption("Form18.lbltitle"), "日照時間(時間) [東京都  28地点]");
    auto& g = d.grid("Form18.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 88);
    EXPECT_EQ(g.text_matrix(0, 8), "2月");
    EXPECT_EQ(g.text_matrix(1, 14), "26-29日");
    EXPECT_EQ(g.text_matrix(1, 28), "26-30日");
    EXPECT_EQ(g.text_matrix(2, 1), "-");
    EXPECT_EQ(g.text_matrix(2, 2), "0.6");
    EXPECT_EQ(g.text_matrix(2, 14), "7.7"); // cell 73
    EXPECT_EQ(g.text_matrix(2, 86), "1979-2000");
    d.click("Form18.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(split(split(d.clipboard(), "\r\n")[1], "\t").size(), 76u);
    d.click("Form18.mnu_print_go");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  3 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& pages = d.printed()[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(find_text(texts(pages[0]), "   2月"), nullptr);
    EXPECT_NE(find_text(texts(pages[1]), " 5月"), nullptr);
    EXPECT_NE(find_text(texts(pages[2]), "(その3)"), nullptr);
    double right_wide = 0, right_narrow = 0;
    for (const auto& l : lines_of(pages[0]))
        right_wide = std::max(right_wide, l.x2 / 567.0);
    for (const auto& l : lines_of(pages[1]))
        right_narrow = std::max(right_narrow, l.x2 / 567.0);
    EXPECT_NEAR(right_wide, 0.8 + 27, 0.01);
    EXPECT_NEAR(right_narrow, 0.8 + 26, 0.01);
    d.click("Form18.mnu_close");
    // Area 92 has no station of its own: the pentad table opens empty, without a message.
    d.click("Form2.Label1(92)");
    d.pick("Form2.lstkikan", 3);
    d.pick("Form2.lstyoso", "日照時間(時間)");
    d.click("Form2.cmdstart");
    EXPECT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form18").visible());
    EXPECT_EQ(caption("Form18.lbltitle"), "日照時間(時間) [南大東村  0地点]");
    // Nothing to print: said so, no job.
    d.click("Form18.mnu_print_go");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷する地点がありません。");
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
}

TEST_F(AreaMonthlyTest, TheDailyTable) {
    area_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    d.pick("Form2.lstkikan", 2);
    d.pick("Form2.lstyoso", "降水量(㎜)");
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr); // station 41
    d.answer("ok");
    ASSERT_TRUE(d.form("Form15").visible());
    EXPECT_EQ(caption("Form15.lbltitle"), "降水量(㎜) [東京都  41地点]");
    auto& g = d.grid("Form15.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 42);
    ASSERT_EQ(g.cols(), 369);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(1, 1), "1.0");
    EXPECT_EQ(g.text_matrix(1, 60), "-");
    EXPECT_EQ(g.text_matrix(1, 366), "15.0");
    EXPECT_EQ(g.text_matrix(1, 367), "1979-2000");
    EXPECT_EQ(g.text_matrix(5, 367), " ");
    EXPECT_EQ(g.text_matrix(41, 1), " ");
    d.click("Form15.mnu_clip");
    d.answer("no");
    d.click("Form15.mnu_clip");
    d.answer("yes");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 2u * 42u + 1u + 1u);
    EXPECT_EQ(split(lines[1], "\t").size(), 183u);
    EXPECT_EQ(split(lines[43], "\t").size(), 187u);
}

TEST_F(AreaMonthlyTest, TheDailyPrintAndItsMonthChoice) {
    area_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    d.pick("Form2.lstkikan", 2);
    d.pick("Form2.lstyoso", "降水量(㎜)");
    d.click("Form2.cmdstart");
    d.answer("ok");
    d.click("Form15.mnu_print");
    ASSERT_TRUE(d.form("Form20").visible());
    EXPECT_EQ(caption("Form20.lblcount"), "");
    // No month marked: said so, no job.
    d.click("Form20.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷する月が選択されていません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    d.pick("Form20.lstmonth", 2);
    EXPECT_EQ(caption("Form20.lblcount"), "2");
    d.pick("Form20.lstmonth", 0);
    EXPECT_EQ(caption("Form20.lblcount"), "4");
    // Closed and opened again: the marks are shown with their count.
    d.click("Form20.cmdcancel");
    d.click("Form15.mnu_print");
    EXPECT_EQ(caption("Form20.lblcount"), "4");
    EXPECT_TRUE(d.control("Form20.lstmonth").selected(2));
    d.click("Form20.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４ヨコ」用紙  4 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form20").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& pages = d.printed()[0].pages;
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(find_text(texts(pages[0]), " 1月"), nullptr);
    EXPECT_NE(find_text(texts(pages[2]), " 3月"), nullptr);
    EXPECT_NE(find_text(texts(pages[1]), "(その2)"), nullptr);
    EXPECT_NE(find_text(texts(pages[0]), " 31日"), nullptr);
    // The month choice closes with its table.
    d.click("Form15.mnu_print");
    EXPECT_TRUE(d.form("Form20").visible());
    d.click("Form15.mnu_close");
    EXPECT_FALSE(d.form("Form20").loaded());
}

TEST_F(AreaMonthlyTest, FortyOneStationsPrintSixPentadSheets) {
    area_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    d.pick("Form2.lstkikan", 3);
    d.pick("Form2.lstyoso", "降水量(㎜)");
    d.click("Form2.cmdstart");
    d.answer("ok"); // station 41
    d.click("Form18.mnu_print_go");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  6 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& pages = d.printed()[0].pages;
    ASSERT_EQ(pages.size(), 6u);
    auto four = texts(pages[3]);
    const auto* label = find_text(four, "(その4)");
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->x / 567.0, 0.8 + 25.7, 0.01);
    EXPECT_NE(find_text(four, "44041 局41"), nullptr);
    EXPECT_EQ(find_text(four, "44001 局1"), nullptr);
    auto fifth = texts(pages[4]);
    const auto* five = find_text(fifth, "(その5)");
    ASSERT_NE(five, nullptr);
    EXPECT_NEAR(five->x / 567.0, 0.8 + 24.7, 0.01);
}

TEST_F(AreaMonthlyTest, AreaAndElementLimitsKeepTheFirstStations) {
    tree.environment();
    std::vector<nfx::IndexStation> index;
    for (int i = 1; i <= 85; ++i) {
        index.push_back(station(44000 + i, "局" + std::to_string(i), 10000, "KYOKU" + std::to_string(i)));
        tree.monthly(44000 + i, {nline("21", 44000 + i, 4000, run(13, i))});
        tree.three_month(44000 + i, {});
    }
    tree.index(index);
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("80"), std::string::npos);
    d.answer("ok");
    d.pick("Form2.lstkikan", 0);
    d.pick("Form2.lstkomoku", "16降水量");
    d.pick("Form2.lstyoso", 0);
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("70"), std::string::npos);
    d.answer("ok");
    ASSERT_TRUE(d.form("Form14").visible());
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 71);
    EXPECT_EQ(g.text_matrix(70, 0), "44070 局70");
    // Seventy stations: sheet 2 holds stations 41 to 70.
    d.click("Form14.mnu_print");
    d.answer("yes");
    d.answer("ok");
    const auto& pages = d.printed().at(0).pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(find_text(texts(pages[1]), "44070 局70"), nullptr);
    EXPECT_NE(find_text(texts(pages[1]), "44041 局41"), nullptr);
    EXPECT_EQ(find_text(texts(pages[1]), "44040 局40"), nullptr);
}

TEST(NetnormsArea, TextsAndStationCells) {
    EXPECT_EQ(netnorms::area_value_text(123, 6200), "123");
    EXPECT_EQ(netnorms::area_value_text(123, 500), "12.3");
    EXPECT_EQ(netnorms::area_value_text(5, 500), "0.5");
    EXPECT_EQ(netnorms::area_value_text(-25, 500), "-2.5");
    EXPECT_EQ(netnorms::area_value_text(888888, 500), "-");
    EXPECT_EQ(netnorms::area_value_text(999999, 500), " ");
    EXPECT_EQ(netnorms::station_cell("44001 局(KYOKU)(４要素)"), "44001 局");
    EXPECT_EQ(netnorms::station_cell("44001 とても長い名前の地点名ですよね(X)"),
              "44001 とても長い名前の地点名ですよ");
    EXPECT_TRUE(netnorms::has_three_month(6300));
    EXPECT_FALSE(netnorms::has_three_month(2600));
}

} // namespace
