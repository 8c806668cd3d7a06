// The continuous printing window driven as a user would: the area's stations chosen in the list, one sheet a
// station in one print document, the stations without normals or files, the cancel and the locked controls.
#include "apps/netnorms/tests/test_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace netnorms_test;

// Fixture for the tests of Form21, the continuous printing window. Each test writes its data tree
// first, starts the program on it and then reaches Form21 through Form2, so the list is filled
// from files that already exist. The checks read three things: the message box that is open, the
// state of the controls, and the list of printed documents with their pages.
class SeriesPrintTest : public DriverTest {
  protected:
    // Area 11: a four-element station, a rain-only one, a snow one, one with 7 years, one without files.
    void area_tree() {
        // All of the area's stations go into the index, including 11005, which gets no files
        // below. It can therefore be chosen in the list and is found wanting only when its sheet
        // is due.
        tree.environment();
        tree.index({station(11001, "稚内", 11110, "WAKKANAI"),
                    station(11002, "浜頓別", 10000, "HAMATONBETSU"), station(11003, "沼川", 1, "NUMAKAWA"),
                    station(11004, "声問", 11110, "KOETOI"), station(11005, "抜海", 11110, "BAKKAI")});
        tree.station_files(11001, kOrdinaryElements);
        tree.station_files(11002, kOrdinaryElements);
        tree.station_files(11003, kSnowElements);
        // Base 10 is the default and is spelled out only to reach the last argument: 7 years, one
        // short of the eight that normals need.
        tree.station_files(11004, kOrdinaryElements, 10, 7);
    }
    // Goes from the start window to Form21: the printing mode, area 11, then the start button.
    // ASSERT_TRUE leaves only this helper, not the test that called it, so a failure here is
    // followed by further ones in the test.
    void open_window() {
        d.click("Form2.cmdprint");
        d.click("Form2.Label1(11)");
        EXPECT_EQ(caption("Form2.lblmsg"), "宗谷支庁のデータを表示します");
        ASSERT_TRUE(shown("Form2.cmdstart"));
        d.click("Form2.cmdstart");
        ASSERT_TRUE(d.form("Form21").visible());
    }
};

TEST_F(SeriesPrintTest, NoStationChosen) {
    area_tree();
    start();
    open_window();
    // All five stations are listed; neither the short record nor the missing files keep one out.
    EXPECT_EQ(d.control("Form21.lstchiten").list_count(), 5);
    d.click("Form21.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    // The refusal leaves the window open, so the user can choose a station and start again.
    EXPECT_TRUE(d.form("Form21").visible());
    EXPECT_TRUE(d.printed().empty());
}

TEST_F(SeriesPrintTest, ChosenStationsPrintInListOrderOneSheetEach) {
    area_tree();
    start();
    open_window();
    // Chosen out of order; the snow station comes after the rain-only one.
    d.pick("Form21.lstchiten", 2);
    // Picks add up in this list: each one adds a station to the choice and does not replace the
    // one before.
    d.pick("Form21.lstchiten", 0);
    d.pick("Form21.lstchiten", 1);
    d.click("Form21.cmdstart");
    EXPECT_EQ(d.box(), nullptr);
    // After a run without messages the window closes by itself.
    EXPECT_FALSE(d.form("Form21").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& pages = d.printed()[0].pages;
    ASSERT_EQ(pages.size(), 3u);
    // The titles are the list items without the kind in the last bracket. The mark between number
    // and name stays: a blank, or "*" for the snow station.
    const char* titles[3] = {"11001 稚内(WAKKANAI)", "11002 浜頓別(HAMATONBETSU)", "11003*沼川(NUMAKAWA)"};
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(find_text(texts(pages[static_cast<std::size_t>(i)]), titles[i]), nullptr) << i;
    // What each sheet shows follows the station's kind. The rain-only station's files hold the
    // temperature lines as well, written from kOrdinaryElements, yet its sheet must not have the
    // heading "気温".
    EXPECT_NE(find_text(texts(pages[0]), "日照時間"), nullptr);
    EXPECT_EQ(find_text(texts(pages[1]), "気温"), nullptr);
    EXPECT_NE(find_text(texts(pages[2]), "積雪の深さ"), nullptr);
    EXPECT_EQ(d.app().mouse_pointer(), 0);
}

TEST_F(SeriesPrintTest, AStationUnderEightYearsAndOneWithoutFilesAreSkipped) {
    area_tree();
    start();
    open_window();
    // One good station, then the one with 7 years, then the one without files. The good one comes
    // first so that the document already has a page when the two skips happen.
    d.pick("Form21.lstchiten", 0);
    d.pick("Form21.lstchiten", 3);
    d.pick("Form21.lstchiten", 4);
    d.click("Form21.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    // The box names the station by its list item without the five-digit number, so the blank mark
    // in front of the name remains.
    EXPECT_EQ(d.box()->msg.prompt,
              " 声問(KOETOI)(４要素)"
              "は資料年数が８年未満であるため、平年値を算出していません。\r\nプリント出力しません。");
    EXPECT_EQ(d.box()->msg.style, 48);
    // Mid-run: the progress text counts down and only the cancel answers.
    EXPECT_EQ(caption("Form21.lblmsg2"), " 声問(KOETOI)(４要素)を印刷中   残り1地点");
    // The run is waiting in the open message box here, so these states are those of a run in
    // progress.
    EXPECT_FALSE(d.control("Form21.cmdstart").state().enabled);
    EXPECT_FALSE(d.control("Form21.cmdclose").state().enabled);
    EXPECT_FALSE(d.control("Form21.lstchiten").state().enabled);
    EXPECT_FALSE(d.control("Form2.Label1(11)").state().enabled);
    EXPECT_TRUE(d.control("Form21.cmdcancell").state().enabled);
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkn_m_11005.csv"), std::string::npos);
    // The count leaves out the station being worked on: of three chosen, the second leaves 1 and
    // the third leaves 0.
    EXPECT_EQ(caption("Form21.lblmsg2"), " 抜海(BAKKAI)(４要素)を印刷中   残り0地点");
    d.answer("ok");
    // Two skipped stations neither add blank pages nor stop the document: it is printed with the
    // good station's page alone.
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    EXPECT_TRUE(d.control("Form2.Label1(11)").state().enabled);
}

TEST_F(SeriesPrintTest, CancelAbandonsTheDocument) {
    area_tree();
    start();
    open_window();
    d.pick("Form21.lstchiten", 0);
    d.pick("Form21.lstchiten", 1);
    // The cancel has to arrive while the run started by cmdstart is still working, so both clicks
    // go into one call.
    d.click_then("Form21.cmdstart", "Form21.cmdcancell");
    EXPECT_FALSE(d.form("Form21").loaded());
    // The document is printed as a whole or not at all: a cancelled run leaves no partial document
    // behind.
    EXPECT_TRUE(d.printed().empty());
    EXPECT_EQ(d.box(), nullptr);
}

TEST_F(SeriesPrintTest, NoPrinterIsReported) {
    area_tree();
    start();
    open_window();
    // The printers are taken away after the window is open, so it is the start of the run that
    // meets their absence.
    d.backend().set_printers({});
    d.pick("Form21.lstchiten", 0);
    d.click("Form21.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
}

TEST_F(SeriesPrintTest, TheSameSheetAsTheStationWindow) {
    area_tree();
    start();
    d.click("Form2.cmdchiten");
    d.click("Form2.Label1(11)");
    d.pick("Form2.lstchiten", 0);
    d.pick("Form2.lstkikan", 0);
    d.click("Form2.cmdstart");
    // The station window's own print asks first and reports afterwards, hence the two answers.
    // This gives document 0; the continuous run below gives document 1.
    d.click("Form3.mnu_print");
    d.answer("yes");
    d.answer("ok");
    d.click("Form3.mnu_close");
    open_window();
    d.pick("Form21.lstchiten", 0);
    d.click("Form21.cmdstart");
    ASSERT_EQ(d.printed().size(), 2u);
    auto a = texts(d.printed()[0].pages[0]);
    auto b = texts(d.printed()[1].pages[0]);
    ASSERT_EQ(a.size(), b.size());
    // Texts are compared pairwise in drawing order, so a changed order fails as well as a changed
    // text or height. The size check before the loop keeps b[i] within range.
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_DOUBLE_EQ(a[i].y, b[i].y);
    }
}

} // namespace
