// The menu of netannual driven as a user would: the start with and without its setting, the search of the
// years, the form, kind, year, area and station choice with their messages, the station indexes' limits, the
// path dialog and the commentary.
#include "apps/netannual/tests/tree.h"
#include "platform/files/error.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include <cerrno>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using namespace netannual_test;

// Registration runs before the first test of a suite, ahead of the Drivers that start the program
// by the name netannual. NetannualPathTest inherits this step and is a suite of its own, so one
// process can run it twice.
class NetannualTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_netannual(); }
};

// Both texts are compared whole with lblmsg, so a change of one word or of the CR LF between the
// two lines fails the tests.
const std::string kFound = "データが見つかりました。\r\n表示形式を選択して下さい。";
const std::string kNotFound = "データが見つかりませんでした。\r\nパスを確認して下さい。";

TEST_F(NetannualTest, StartWithoutOrWithAnEmptySettingFindsNothing) {
    // A setting file that is not there and one of zero bytes must lead to the same screen.
    for (bool empty_file : {false, true}) {
        Tree t(false);
        // The demo data exist; what is lacking is the path to them. The messages checked below
        // therefore come from the setting and not from an empty tree.
        t.demo();
        if (empty_file)
            shared::fixtures::write_bytes(t.prog(), "netannual_zurude.txt", "");
        Driver d;
        d.start("netannual", t.options());
        EXPECT_EQ(caption(d, "FrmEdit.lblpath"),
                  "ファイル(netannual_zurude.txt)が無いか、中身がありません。確認してください。");
        EXPECT_EQ(d.control("FrmEdit.lblpath").state().fore_color, 0x000000FFu);
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kNotFound);
        EXPECT_EQ(d.control("FrmEdit.lblmsg").state().back_color, 0x000000EEu);
        EXPECT_FALSE(visible(d, "FrmEdit.Frame1"));
        EXPECT_TRUE(visible(d, "FrmEdit.Image1"));
        // Nothing is written, and the splash stays open behind the menu.
        EXPECT_EQ(fs::exists(t.prog() / "netannual_zurude.txt"), empty_file);
        EXPECT_TRUE(d.form("Form14").loaded());
    }
}

TEST_F(NetannualTest, StartOnTheTreeOffersTheForms) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options());
    // The label puts one blank before the path; the setting file itself holds the path without it.
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), " " + t.data().string());
    EXPECT_EQ(d.control("FrmEdit.lblpath").state().font.size, 12);
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    EXPECT_TRUE(visible(d, "FrmEdit.Option1"));
    EXPECT_TRUE(visible(d, "FrmEdit.Option2"));
    EXPECT_TRUE(visible(d, "FrmEdit.Option3"));
    EXPECT_FALSE(visible(d, "FrmEdit.Frame2"));
    // The button and the areas wait for the choices: before a form and a kind are picked there is
    // nothing to offer.
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_TRUE(visible_areas(d).empty());
}

TEST_F(NetannualTest, OneYearOfEachKindHidesTheSeriesForm) {
    Tree t;
    t.index(demo_index());
    t.ruinen(demo_ruinen());
    // 2003 and 2000 are two different years, but they belong to two kinds. The series form needs
    // more than one year within one kind, so Option2 stays hidden.
    t.year_folder(2003);
    t.season(2000, {season_station(54501, 2000, 100)});
    Driver d;
    d.start("netannual", t.options());
    EXPECT_TRUE(visible(d, "FrmEdit.Option1"));
    EXPECT_FALSE(visible(d, "FrmEdit.Option2"));
    EXPECT_TRUE(visible(d, "FrmEdit.Option3"));
}

TEST_F(NetannualTest, TheKindFrameShrinksWhereTheSnowKindHasTooFewYears) {
    Tree t;
    t.index(demo_index());
    t.ruinen(demo_ruinen());
    t.year_folder(2002);
    t.year_folder(2003);
    t.season(2000, {season_station(54501, 2000, 100)});
    // A season file after 2002 is never offered.
    t.season(2003, {season_station(54501, 2003, 100)});
    Driver d;
    d.start("netannual", t.options());
    d.click("FrmEdit.Option1");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "観測所の種別を選択してください");
    // The height for three kinds. Under Option2 below, the frame loses the line of one kind: 1935
    // - 1455 = 480.
    EXPECT_EQ(d.control("FrmEdit.Frame2").height(), 1935);
    EXPECT_TRUE(visible(d, "FrmEdit.Option6"));
    d.click("FrmEdit.Option6");
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2000"}));
    EXPECT_EQ(caption(d, "FrmEdit.lblyear"), "寒候年の選択");
    d.click("FrmEdit.Option2");
    EXPECT_EQ(d.control("FrmEdit.Frame2").height(), 1455);
    EXPECT_EQ(d.control("FrmEdit.Picture2").height(), 1095);
    // One usable year is too few for a series. Had the season of 2003 been counted, the kind would
    // have two years and Option6 would still be shown.
    EXPECT_FALSE(visible(d, "FrmEdit.Option6"));
    // After the change of form Option4 is not preset, and the year list that Option6 had opened is
    // hidden again.
    EXPECT_EQ(d.control("FrmEdit.Option4").value(), 0);
    EXPECT_FALSE(visible(d, "FrmEdit.lstyear"));
}

TEST_F(NetannualTest, FormKindYearAreaAndStationsWithTheirMessages) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options());
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option4");
    // The network kind leaves the message as it was for a form with a year.
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "観測所の種別を選択してください");
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2002", "2003"}));
    // A form with a year holds the areas back until the year is picked, because the offer depends
    // on it.
    EXPECT_TRUE(visible_areas(d).empty());
    d.pick("FrmEdit.lstyear", "2002");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "都府県・支庁を選択してください");
    EXPECT_EQ(visible_areas(d), (std::vector<int>{44}));
    // The index of Label1 is the number of the area, which is also the first two digits of its
    // stations' numbers.
    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "「データ表示」をクリックすると、\r\n東京都のデータが表示されます");
    EXPECT_EQ(d.control("FrmEdit.Label1(44)").state().back_color, 0x00FF0000u);
    // The first line stands for the whole area and counts the stations after it, so four stations
    // make five entries. The elements in brackets are those of the chosen year: 44132 has three in
    // 2002, but four in the series form of the next test.
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"),
              (std::vector<std::string>{"44---府県内全4地点", "44116  青梅(oume)  (３要素)", "44121  八王子(hachioji)  (２要素)",
                                        "44132  東京(tokyo)  (３要素)", "44136  府中(fuchu)  (雨のみ)"}));
    // The number of stations to a sheet goes with the kind: 6 for Option4, 12 for Option5 and 21
    // for Option6, as the later checks show.
    EXPECT_EQ(caption(d, "FrmEdit.lblchiten"), "印刷の際、１枚の用紙に６地点まで印刷できます。\r\n左クリックで複数選択できます");
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    // A line picked and picked off again: the button is there, but no station is chosen.
    d.pick("FrmEdit.lstchiten", "44121  八王子(hachioji)  (２要素)");
    EXPECT_TRUE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "「データ表示」をクリックすると、選択した地点のデータが表示されます。");
    d.unpick("FrmEdit.lstchiten", "44121  八王子(hachioji)  (２要素)");
    // Unpicking the line left the button visible, so the click itself has to notice that no
    // station is chosen. The refusal hides the button and opens no Form4.
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_FALSE(visible(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(d.form("Form4").loaded());

    // The snow kinds: their own notes and the areas of the year.
    d.click("FrmEdit.Option5");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "都府県・支庁を選択してください");
    d.pick("FrmEdit.lstyear", "2003");
    EXPECT_EQ(visible_areas(d), (std::vector<int>{11, 54}));
    d.click("FrmEdit.Label1(11)");
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"),
              (std::vector<std::string>{"11---府県内全1地点", "11046  浜頓別(hamatonbetsu) (積雪深計)"}));
    EXPECT_EQ(caption(d, "FrmEdit.lblchiten"), "印刷の際、１枚の用紙に12地点まで印刷できます。\r\n左クリックで複数選択できます");
    // Option6 takes its years from the season files and not from the year folders, so a year is
    // picked anew before its areas are checked.
    d.click("FrmEdit.Option6");
    d.pick("FrmEdit.lstyear", "2001");
    EXPECT_EQ(visible_areas(d), (std::vector<int>{11, 54}));
    d.click("FrmEdit.Label1(54)");
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"), (std::vector<std::string>{"54---府県内全1地点", "54501  津南(tsunan)"}));
    EXPECT_EQ(caption(d, "FrmEdit.lblchiten"), "印刷の際、１枚の用紙に21地点まで印刷できます。\r\n左クリックで複数選択できます");
}

TEST_F(NetannualTest, TheSeriesAndAreaFormsListWithoutAYear) {
    Tree t;
    t.demo();
    Driver d;
    d.start("netannual", t.options());
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option4");
    // With no year to wait for, the kind alone brings up the areas, and the message goes straight
    // to the choice of the area.
    EXPECT_FALSE(visible(d, "FrmEdit.lstyear"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "都府県・支庁を選択してください");
    EXPECT_EQ(visible_areas(d), (std::vector<int>{44}));
    d.click("FrmEdit.Label1(44)");
    // Entry 0 is the line of the whole area, so index 3 is the third station. It shows four
    // elements because without a year the last listed kind of a station's records counts.
    EXPECT_EQ(items(d, "FrmEdit.lstchiten")[3], "44132  東京(tokyo)  (４要素)");
    EXPECT_EQ(caption(d, "FrmEdit.lblchiten"),
              "印刷の際、１枚の用紙に１地点のみ印刷できます。\r\n左クリックで複数選択できます\r\n(注)廃止になった地点も表示されます");
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "2003");
    d.click("FrmEdit.Label1(44)");
    // The area form has no choice of stations; the click on the area is enough to bring up the
    // button.
    EXPECT_FALSE(visible(d, "FrmEdit.lstchiten"));
    EXPECT_TRUE(visible(d, "FrmEdit.cmdstart"));
}

TEST_F(NetannualTest, AnAreaOfMoreThan71StationsShowsTheFirst71) {
    Tree t;
    Stations many;
    // Stations 44001 to 44075 are four more than the list takes, so the limit and not the end of
    // the data decides the last line.
    for (int i = 1; i <= 75; ++i)
        many.push_back({44000L + i, "局", 11110, "kyoku", 197601, 200612});
    t.index(many);
    t.year_folder(2003);
    Driver d;
    d.start("netannual", t.options());
    choose(d, "Option1", "Option4", "2003", 44);
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "東京都の地点が71地点を超えています。最初の71地点を表示します。");
    d.answer("ok");
    const auto list = items(d, "FrmEdit.lstchiten");
    // 71 stations and the line of the whole area make 72 entries. That line speaks of the 71
    // listed stations, not of the 75 in the index, and the last entry is 44071.
    ASSERT_EQ(list.size(), 72u);
    EXPECT_EQ(list[0], "44---府県内全71地点");
    EXPECT_EQ(list[71].substr(0, 5), "44071");
}

TEST_F(NetannualTest, TheCommissionedSnowListMissingOrNearlyFull) {
    {
        Tree t;
        t.demo();
        fs::remove(t.prog() / "voluntsnow_ruinenindex.csv");
        Driver d;
        d.start("netannual", DriverOptions{.dir = t.prog().string(), .bare = true});
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt, "委託積雪観測所の一覧(voluntsnow_ruinenindex.csv)を読み込めませんでした。委託積雪の地点は選べません。");
        d.answer("ok");
        // The missing list does not stop the start: once the box is answered, the search reports
        // its data as found.
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
        d.click("FrmEdit.Option1");
        d.click("FrmEdit.Option6");
        d.pick("FrmEdit.lstyear", "2000");
        // The year could be picked because it comes from the season files. The areas of this kind
        // need the station list, so none shows.
        EXPECT_TRUE(visible_areas(d).empty());
    }
    {
        Tree t;
        t.demo();
        std::vector<fx::RuinenStation> many;
        // 1130 records already bring the notice. It comes ahead of the real limit, and the menu
        // goes on after the answer, unlike the overfull network index of the next test, which ends
        // the program.
        for (int i = 0; i < 1130; ++i)
            many.push_back({54001L + i, "雪", "yuki", std::string(23, '1')});
        t.ruinen(many);
        Driver d;
        d.start("netannual", t.options());
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt,
                  "voluntsnow_ruinenindex.csvの地点数が1130を超えました。\r\n"
                  "そろそろプログラムのfrmeditの(General)(declartions)のprivate配列を1150以上に増やして再コンパイルしてください");
        d.answer("ok");
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    }
}

TEST_F(NetannualTest, AnIndexOfMoreThan5000RecordsEndsTheProgram) {
    Tree t;
    Stations many;
    for (int i = 0; i < 5001; ++i)
        many.push_back({11000L + i, "局", 11110, "k", 197601, 200612});
    t.index(many);
    t.year_folder(2003);
    Driver d;
    d.start("netannual", t.options());
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "rknmaster.indexの地点数が5000を超えました。\r\n"
                                   "プログラムのfrmeditの(General)(declartions)のprivate配列を5000以上に増やしてください");
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

// The network index under each fault of a copied disc: one that is there but cannot be read is named with
// its reason, never taken for an index of too many stations, and the program ends as a failed read of it
// always ended it; one of bytes that are no text is named so and what it gave is kept; a gone one or one
// cut at a line (fewer stations) is read without a word.
TEST_F(NetannualTest, AnIndexThatCannotBeReadIsNamedWithItsReason) {
    // A superuser reads a file whatever its permission bits say, so a fault made by permissions
    // would have no effect for one.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        // Tree and Driver are made anew for each fault, so neither kept stations nor an ended
        // program can carry over into the next case.
        Tree t;
        t.demo();
        const fs::path index = t.data() / "vovezo" / "rknmaster.index";
        // The fault has to be in place before the start, because the index is read while the
        // program starts.
        ASSERT_TRUE(c.put(index)) << c.name;
        Driver d;
        d.start("netannual", t.options());
        if (c.missing || c.name == "half") {
            // The text after << is evaluated only when the check fails, that is when a box is
            // there, so d.box() is not followed while it is empty.
            EXPECT_FALSE(d.box()) << c.name << ": " << d.box()->msg.prompt;
        } else {
            ASSERT_TRUE(d.box()) << c.name;
            // prompt refers into the open box, so the checks on it come before d.answer closes
            // that box.
            const std::string& prompt = d.box()->msg.prompt;
            EXPECT_EQ(prompt.find("5000"), std::string::npos) << c.name << ": " << prompt;
            if (c.damaged) {
                EXPECT_EQ(prompt,
                          "観測所の一覧の内容が正しくありません。\r" + index.string() + ": " + c.reason)
                    << c.name;
                d.answer("ok");
                EXPECT_FALSE(d.ended()) << c.name;
            } else {
                EXPECT_EQ(prompt, "観測所の一覧を読み込めませんでした。\r" + index.string() + ": " +
                                      c.reason + "\rプログラムを終了します。")
                    << c.name;
                d.answer("ok");
                EXPECT_TRUE(d.ended()) << c.name;
            }
        }
        c.undo(index);
    }
}

// Gives the path dialog a tree without a setting, and drives laid under that tree's root. t has to
// be declared before drives: members are built in the order of their declaration, and drives takes
// its path from t.
class NetannualPathTest : public NetannualTest {
  protected:
    Tree t{false};
    shared::fixtures::FakeDrives drives{t.root.path()};
};

TEST_F(NetannualPathTest, ANewFolderIsStoredSearchedAndTheMenuReset) {
    t.demo();
    Driver d;
    d.start("netannual", t.options());
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kNotFound);
    d.click("FrmEdit.cmdpath");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), "ファイル(netannual_zurude.txt)が無いか、中身がありません");
    EXPECT_EQ(caption(d, "Form11.Label2"), "注意　/vovezo 以降はプログラムが対応します。");
    EXPECT_FALSE(fs::exists(t.prog() / "netannual_zurude.txt"));
    // A drive that is not ready: a plain box.
    d.pick("Form11.Drive1", (t.root.path() / "cdrom").string());
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "準備ができていません");
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    // pick marks the folder and dblclick opens it, as a user would. The drive that was not ready
    // has not disturbed the folder list.
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    EXPECT_EQ(d.control("Form11.lblnewpath").state().font.size, 12);
    d.click("Form11.cmdgo");
    // One click stores the path, closes the dialog and starts the search; the checks that follow
    // look at the file, the label and the message in turn.
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_EQ(shared::read_settings_file((t.prog() / "netannual_zurude.txt").string()), t.data().string());
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), " " + t.data().string());
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    EXPECT_TRUE(visible(d, "FrmEdit.Option2"));
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "2003");
    EXPECT_EQ(visible_areas(d), (std::vector<int>{44}));
    // Another path, chosen again: the menu goes back to the choice of the form. The dialog shows the stored
    // path after one blank.
    d.click("FrmEdit.cmdpath");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + t.data().string());
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    // The folder is the one already stored, and the menu is reset all the same: an unchanged path
    // gets no shortcut.
    d.click("Form11.cmdgo");
    EXPECT_FALSE(visible(d, "FrmEdit.Frame2"));
    EXPECT_FALSE(visible(d, "FrmEdit.lstyear"));
    EXPECT_TRUE(visible_areas(d).empty());
    EXPECT_EQ(d.control("FrmEdit.Option1").value(), 0);
}

TEST_F(NetannualPathTest, APathWithoutAnIndexKeepsTheStationsOfTheOldOne) {
    t.demo();
    // The setting is written before the start so that the stations of the first root are read;
    // they are what must survive the change of path.
    shared::write_settings_file((t.prog() / "netannual_zurude.txt").string(), t.data().string());
    // A second root with years but no station index.
    fs::create_directories(t.root.path() / "other/vovezo/monthly_annually/2003");
    Driver d;
    d.start("netannual", t.options());
    d.click("FrmEdit.cmdpath");
    d.pick("Form11.Dir1", "other");
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    // A year folder is enough for the message of success, even with no index under the new root.
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    EXPECT_FALSE(visible(d, "FrmEdit.Option2"));
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option4");
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2003"}));
    d.pick("FrmEdit.lstyear", "2003");
    // The years now come from the new root, the areas still from the index read at the start. Area
    // 44 keeps its four stations, which with the line of the whole area makes five entries.
    EXPECT_EQ(visible_areas(d), (std::vector<int>{44}));
    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(items(d, "FrmEdit.lstchiten").size(), 5u);
}

TEST_F(NetannualPathTest, ASettingThatCannotBeWrittenKeepsTheOldPath) {
    RUN_AS_UNPRIVILEGED_USER();
    t.demo();
    shared::write_settings_file((t.prog() / "netannual_zurude.txt").string(), t.data().string());
    fs::create_directories(t.root.path() / "other/vovezo/monthly_annually/2003");
    Driver d;
    d.start("netannual", t.options());
    d.click("FrmEdit.cmdpath");
    d.pick("Form11.Dir1", "other");
    d.dblclick("Form11.Dir1");
    // The folder loses its write permission only after the start and with the dialog open. The
    // setting file keeps its own permissions, so the expected failure shows that saving needs
    // write access to the folder itself.
    fs::permissions(t.prog(), fs::perms::owner_read | fs::perms::owner_exec);
    d.click("Form11.cmdgo");
    // Restored straight after the click and ahead of the ASSERT, which leaves the test at once
    // when it fails and would otherwise leave the folder closed to writing.
    fs::permissions(t.prog(), fs::perms::owner_all);
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "設定ファイル(netannual_zurude.txt)に書き込めませんでした。\r\nパスは変更されていません。\r\n" +
                                       (t.prog() / "netannual_zurude.txt").string() + ": " +
                                       platform::files::system_error_text(EACCES));
    d.answer("ok");
    EXPECT_EQ(shared::read_settings_file((t.prog() / "netannual_zurude.txt").string()), t.data().string());
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), " " + t.data().string());
    EXPECT_EQ(items(d, "FrmEdit.lstyear").size(), 0u);
}

TEST_F(NetannualPathTest, CancelAfterTheSettingWasDeletedEmptiesThePath) {
    t.demo();
    shared::write_settings_file((t.prog() / "netannual_zurude.txt").string(), t.data().string());
    Driver d;
    d.start("netannual", t.options());
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
    // The file goes away while the program runs, after its data were found. Cancel must not bring
    // it back.
    fs::remove(t.prog() / "netannual_zurude.txt");
    d.click("FrmEdit.cmdpath");
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_FALSE(fs::exists(t.prog() / "netannual_zurude.txt"));
    // The menu keeps what it showed; the next search looks nowhere.
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), kFound);
}

TEST_F(NetannualTest, TheCommentaryAndItsAbsence) {
    Tree t;
    t.demo();
    {
        // This run ends with its block, before the text file is removed, so the second Driver
        // starts with the file gone.
        Driver d;
        d.start("netannual", t.options());
        d.click("FrmEdit.cmdexplanation");
        ASSERT_TRUE(d.form("Form1").visible());
        EXPECT_EQ(d.form("Form1").caption(), "説明(Form1)");
        EXPECT_EQ(d.control("Form1.txtexplanation").state().sel_start, 0);
        // A fragment is enough here, so the rest of the commentary can be reworded without
        // touching the test.
        EXPECT_NE(d.control("Form1.txtexplanation").state().text.find("月・年統計値"), std::string::npos);
        d.click("Form1.mnu_close");
        EXPECT_FALSE(d.form("Form1").loaded());
    }
    fs::remove(t.prog() / "netannual_zivirur.txt");
    Driver d;
    d.start("netannual", DriverOptions{.dir = t.prog().string(), .bare = true});
    d.click("FrmEdit.cmdexplanation");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "解説ファイル(netannual_zivirur.txt)を読み込めませんでした。");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form1").loaded());
}

} // namespace
