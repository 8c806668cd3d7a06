// aloftnorms driven as a user would: start-up from the environment file and the station index, the map's
// colours and messages, the monthly table at both times with its copy, on small data trees written by the
// fixture writers.
#include "apps/aloftnorms/tests/test_tree.h"
#include "platform/draw/overprint.h"
#include "platform/draw/places.h"
#include "shared/formats/bad_content.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

using namespace aloftnorms_test;

const char* const kEnvFailure = "環境設定ファイルの読み込みに失敗しました。環境設定を行ってください。";
// Background colours of the map labels: the chosen station, an unchosen radiosonde station and an
// unchosen rocket station.
constexpr unsigned kChosen = 0x00FF80FF, kSonde = 0x00FFFFC0, kRocket = 0x0080FF80;

// A fresh data tree and driver for each test. The files have to be written into the tree before
// start(), because the program reads the environment file and the station index as it comes up.
class AloftnormsTest : public ::testing::Test {
  protected:
    // Several suites in this file make the same call, so register_aloftnorms has to bear being run
    // more than once in one process.
    static void SetUpTestSuite() { register_aloftnorms(); }
    Tree tree;
    Driver d;

    void start(int w = 0, int h = 0) {
        d.start("aloftnorms", DriverOptions{.dir = tree.program(), .screen_width = w, .screen_height = h});
    }
    bool shown(const std::string& target) { return d.control(target).state().visible; }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    unsigned back(const std::string& target) { return d.control(target).state().back_color; }
    // Brings the program up to the map with a good environment file and index, and checks that no
    // message box stands in the way of the clicks that follow.
    void ready() {
        tree.environment();
        tree.index();
        start();
        ASSERT_EQ(d.box(), nullptr);
    }
};

// Three failures in the order in which start-up would meet them: no environment file, one with too
// few items, and a good one that points to a place without an index. The tree is shared and gains
// files from stage to stage, while each stage has its own driver because the program of the one
// before has ended.
TEST_F(AloftnormsTest, StartUpFailuresEndTheProgram) {
    // No start.txt at all.
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kEnvFailure);
    EXPECT_EQ(d.box()->msg.style, 16);
    // The backdrop went up first; the menu never shows.
    EXPECT_TRUE(d.form("Form7").visible());
    EXPECT_FALSE(d.form("Form2").visible());
    d.answer("ok");
    EXPECT_TRUE(d.ended());

    // Two items are too few, though the data path was read.
    Driver d2;
    ASSERT_TRUE(fx::write_environment_lines(tree.t.path() / "normals", {"\"1\"", "\"d:\\\""}));
    d2.start("aloftnorms", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d2.box(), nullptr);
    EXPECT_EQ(d2.box()->msg.prompt, kEnvFailure);
    d2.answer("ok");
    EXPECT_TRUE(d2.ended());

    // A good file but no index under its data path, which ends in a separator: joined unchanged.
    Driver d3;
    tree.environment("e:\\upper\\");
    d3.start("aloftnorms", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d3.box(), nullptr);
    // The program's words, then the index as it would lie on that drive and the system's reason.
    const std::string said = d3.box()->msg.prompt;
    // rfind with position 0 yields 0 only when the prompt begins with this text. The rest of the
    // prompt, the path and the reason, is checked separately below.
    EXPECT_EQ(said.rfind("環境設定ファイルで指定された e:\\upper\\ドライブにアクセスしましたが、"
                         "環境設定ファイルが見つかりません。\r\nCD-ROMの確認、環境設定を行ってください。"
                         "\r\nプログラムを終了します。\r",
                         0),
              0u);
    // The reason is built with system_error_text and not written out, so the check follows the
    // wording the system gives for ENOENT.
    EXPECT_NE(said.find("/normal_upperair/upperair_station_index.csv: " +
                        platform::files::system_error_text(ENOENT)),
              std::string::npos);
    EXPECT_EQ(d3.box()->msg.style, 16);
    d3.answer("ok");
    EXPECT_TRUE(d3.ended());
}

// Walks the choice from nothing to a radiosonde station, another one, the rocket station and back.
// At each change the new label takes the chosen colour and the earlier one must return to the
// colour of its own kind, which is why both colours are compared.
TEST_F(AloftnormsTest, OpeningStateAndTheMapChoice) {
    ready();
    EXPECT_TRUE(d.form("Form7").visible());
    EXPECT_EQ(caption("Form2.lblmsg"), "地点を選択してください");
    // The start button stays hidden until a station has been chosen, so no table can be opened
    // without one.
    EXPECT_FALSE(shown("Form2.cmdgo"));
    EXPECT_FALSE(shown("Form2.lstkikan"));
    EXPECT_EQ(back("Form2.lbl513"), kRocket);

    d.click("Form2.lbl401");
    EXPECT_EQ(caption("Form2.lblmsg"),
              "稚内のデータを出力します。\r\n開始ボタンをクリックすると月・年別データが表示されます。");
    EXPECT_TRUE(shown("Form2.cmdgo"));
    EXPECT_EQ(back("Form2.lbl401"), kChosen);

    d.click("Form2.lbl412");
    // This message has no full stops, while the one for 401 above has two, so the two expected
    // texts cannot be merged into one pattern with the name put in.
    EXPECT_EQ(caption("Form2.lblmsg"),
              "札幌のデータを出力します\r\n開始ボタンをクリックすると月・年別データが表示されます");
    EXPECT_EQ(back("Form2.lbl401"), kSonde);
    EXPECT_EQ(back("Form2.lbl412"), kChosen);
    // The same station again changes nothing.
    d.click("Form2.lbl412");
    EXPECT_TRUE(shown("Form2.cmdgo"));
    EXPECT_EQ(back("Form2.lbl412"), kChosen);

    d.click("Form2.lbl513");
    EXPECT_EQ(caption("Form2.lblmsg"),
              "気象ロケット(綾里)のデータを出力します。\r\n開始ボタンをクリックするとデータが表示されます。");
    EXPECT_TRUE(shown("Form2.cmdgo"));
    EXPECT_EQ(back("Form2.lbl513"), kChosen);
    EXPECT_EQ(back("Form2.lbl412"), kSonde);
    d.click("Form2.lbl646");
    // Leaving the rocket station must bring back kRocket and not kSonde, the colour the radiosonde
    // labels return to.
    EXPECT_EQ(back("Form2.lbl513"), kRocket);
    EXPECT_TRUE(shown("Form2.cmdgo"));

    d.click("Form2.cmdend");
    EXPECT_TRUE(d.ended());
}

// A faulty record ends the program after its message, while too many records bring a message and
// the program goes on.
TEST_F(AloftnormsTest, TheIndexFaultsAndItsLimit) {
    tree.environment();
    auto records = afx::map_index();
    // An empty romaji name in the third record is enough: from_records stops at the first fault
    // and sets the message compared here.
    records[2].romaji = "";
    tree.index(records);
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ローマ字綴りがありません。おかしなデータです。");
    d.answer("ok");
    EXPECT_TRUE(d.ended());

    // A 22nd record is left out, and the user is told of the limit.
    Driver d2;
    records = afx::map_index();
    // The three spares, 47992 to 47994, take the list past kMaxIndexRecords, which is 21. The
    // number also appears in the message, so a change of the limit has to be made there and here.
    for (int i = 0; i < 3; ++i)
        records.push_back({"4799" + std::to_string(i + 2), "予備", "Spare"});
    tree.index(records);
    d2.start("aloftnorms", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d2.box(), nullptr);
    EXPECT_NE(d2.box()->msg.prompt.find("21地点"), std::string::npos);
    d2.answer("ok");
    EXPECT_TRUE(d2.form("Form2").visible());
}

// 館野 with a few lines at both times.
void write_tateno(const Tree& tree) {
    // Values are in tenths, so -523 stands for -52.3. The cells count from 0 while the months
    // count from 1: cells[1] is February and cells[12] the year.
    auto temp9 = afx::sonde_monthly("47646", 500, 9, 500, cells13(-523));
    temp9.cells[1] = fx::present(0);
    temp9.cells[12] = fx::not_applicable();
    auto temp21 = afx::sonde_monthly("47646", 500, 21, 500, cells13(-511));
    // A first year different from that of the 09h line shows whether the period row follows the
    // time switch.
    temp21.first_year = 1991;
    auto humid = afx::sonde_monthly("47646", 2000, 9, 1000, cells13(70));
    // A humidity of 0 comes out blank because its format is "###", while the temperature of 0
    // above shows as 0.0 through "##0.0". The pair guards the choice of format by element.
    humid.cells[0] = fx::present(0);
    humid.cells[2] = fx::missing();
    auto height = afx::sonde_monthly("47646", 8000, 9, 1000, cells13(-12));
    // The last three lines must leave no trace in the table: time 3 has no slot, 550 hPa is not in
    // kLevelTable and 47412 is another station.
    auto third_time = afx::sonde_monthly("47646", 500, 3, 500, cells13(1));
    auto odd_level = afx::sonde_monthly("47646", 500, 9, 550, cells13(1));
    auto other = afx::sonde_monthly("47412", 500, 9, 500, cells13(1));
    tree.file(afx::monthly_path("47646"), {temp9, temp21, humid, height, third_time, odd_level, other});
}

// The grid has a name column and nine columns a month, eight elements and a spacer: 1 + 13 * 9 =
// 118. Element e of month m stands in column (m - 1) * 9 + e, so February's temperature is in
// column 10, March's humidity in 20 and the year's temperature in 109.
TEST_F(AloftnormsTest, TheMonthlyTableAtBothTimes) {
    write_tateno(tree);
    ready();
    d.click("Form2.lbl646");
    d.click("Form2.cmdgo");
    ASSERT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_EQ(caption("Form4.lbltitle"), "47646 館野(Tateno)(09時)");
    EXPECT_EQ(caption("Form4.lblzahyo"), "北緯36度03分　東経140度08分　標高25.2ｍ");
    EXPECT_FALSE(d.control("Form4.mnu_time9").state().enabled);
    auto& g = d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 30);
    EXPECT_EQ(g.cols(), 118);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 2), "");
    EXPECT_EQ(g.text_matrix(0, 109), "年");
    EXPECT_EQ(g.text_matrix(1, 4), "ｼﾞｵﾎﾟﾃﾝｼｬﾙ");
    EXPECT_EQ(g.text_matrix(2, 8), "南北成分(m/s)");
    EXPECT_EQ(g.text_matrix(5, 0), "5hPa");
    EXPECT_EQ(g.text_matrix(29, 0), "1000hPa");
    EXPECT_EQ(g.text_matrix(3, 1), "1981-2010");
    EXPECT_EQ(g.text_matrix(4, 1), "30");
    // The humidity line of the fixture is at 1000 hPa, and statistics are taken from 500 hPa lines
    // alone, so the period shows a dash and the number of years is blank although humidity values
    // are in the table.
    EXPECT_EQ(g.text_matrix(3, 2), "-"); // no 500 hPa line
    EXPECT_EQ(g.text_matrix(4, 2), "");
    // Rows 0 to 4 are headings, so level index i stands in row 4 + i: 500 hPa has index 18 and row
    // 22, 1000 hPa has index 25 and row 29.
    const int r500 = 4 + 18, r1000 = 29;
    EXPECT_EQ(g.text_matrix(r500, 1), "-52.3");
    EXPECT_EQ(g.text_matrix(r500, 10), "0.0");
    EXPECT_EQ(g.text_matrix(r500, 109), ""); // does not apply
    EXPECT_EQ(g.text_matrix(r1000, 2), "");  // a humidity of 0
    EXPECT_EQ(g.text_matrix(r1000, 11), "70");
    EXPECT_EQ(g.text_matrix(r1000, 20), ""); // missing
    EXPECT_EQ(g.text_matrix(r1000, 4), "-12");
    EXPECT_EQ(g.text_matrix(r500 - 1, 1), ""); // 550 hPa is no level: skipped

    d.click("Form4.mnu_time21");
    EXPECT_EQ(caption("Form4.lbltitle"), "47646 館野(Tateno)(21時)");
    EXPECT_EQ(g.text_matrix(r500, 1), "-51.1");
    EXPECT_EQ(g.text_matrix(3, 1), "1991-2010");
    // The fixture has humidity at 09h only. The 70 shown before must therefore be gone, which
    // proves that the switch rewrites cells that have no value at the new time.
    EXPECT_EQ(g.text_matrix(r1000, 11), "");
    EXPECT_EQ(g.text_matrix(1, 4), "ｼﾞｵﾎﾟﾃﾝｼｬﾙ");
    EXPECT_FALSE(d.control("Form4.mnu_time21").state().enabled);
    EXPECT_TRUE(d.control("Form4.mnu_time9").state().enabled);

    d.click("Form4.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string clip = d.clipboard();
    std::vector<std::string> lines;
    // Splits the copy at its CRLF pairs. The assertion inside requires the last row to be ended as
    // well, since text left over without a CRLF fails it.
    for (std::size_t at = 0; at < clip.size();) {
        std::size_t end = clip.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(clip.substr(at, end - at));
        at = end + 2;
    }
    // One title line and the 30 grid rows.
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0],
              "高層気象観測月･年別平年値\t47646 館野(Tateno)(21時)\t北緯36度03分　東経140度08分　標高25.2ｍ");
    // The tail of the expected text is taken from the line itself, so the comparison covers the
    // part up to March. The offset 7 is the length of the tab and two three-byte UTF-8 characters.
    EXPECT_EQ(lines[1], "\t１月\t\t\t\t\t\t\t\t２月" + std::string(7, '\t') + "\t３月" +
                            lines[1].substr(lines[1].find("\t３月") + 7));
    // The copy leaves out the spacer columns: one name and 13 * 8 values make 105 cells and 104
    // tabs. Counting starts at 1 because the title line has just three cells.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 104) << i;
    // The title line moves each grid row down by one. The compared 13 bytes are the level name, a
    // tab, the five bytes of the value and the closing tab.
    EXPECT_EQ(lines[1 + r500].substr(0, 13), "500hPa\t-51.1\t");

    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(shown("Form2.cmdgo"));
}

// A failed read reports the file and still opens the table from cleared data: values blank,
// statistics as a dash. The time switch has to work on that blank table too.
TEST_F(AloftnormsTest, AMissingFileOpensABlankTable) {
    ready();
    d.click("Form2.lbl401");
    d.click("Form2.cmdgo");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_snd_m_47401.csv"), std::string::npos);
    EXPECT_FALSE(d.form("Form9").loaded());
    d.answer("ok");
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(22, 1), "");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(3, 1), "-");
    d.click("Form4.mnu_time21");
    EXPECT_EQ(caption("Form4.lbltitle"), "47401 稚内(Wakkanai)(21時)");
}

// The monthly file as the disc holds it: both times in turn, each at the same levels of every element.
void write_both_times(const Tree& tree) {
    // 2 times, 2 levels and 8 elements give 32 lines, all holding -523. The temperature at 09h and
    // 500 hPa is the very first line, so it survives when the file is cut off halfway, and the
    // faults test can look for -52.3 there.
    std::vector<fx::NormalsLineFields> lines;
    for (int time : {9, 21})
        for (int level : {500, 1000})
            for (int code : {500, 2000, 2600, 8000, 8100, 8200, 8300, 8400})
                lines.push_back(afx::sonde_monthly("47646", code, time, level, cells13(-523)));
    tree.file(afx::monthly_path("47646"), lines);
}

// Each fault a disc copy shows in the monthly file's place: the table still opens blank, and the box names
// the file as it lies on the disc and why it could not be read, the same for a file gone. A file broken off
// inside a line shows what it kept, named as cut.
TEST(AloftnormsFaults, TheMonthlyFileIsNamedWithWhyItCannotBeRead) {
    // A privileged user can read a file whatever its permission bits say, so a fault that rests on
    // permissions would not show up for one.
    RUN_AS_UNPRIVILEGED_USER();
    register_aloftnorms();
    // Tree and driver are made anew for each fault, so that nothing read or shown in one case can
    // pass for the result of the next.
    for (const auto& c : fx::disc_fault_cases()) {
        Tree tree;
        tree.environment();
        tree.index();
        write_both_times(tree);
        const fs::path file = tree.disc() / afx::monthly_path("47646");
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        d.click("Form2.lbl646");
        d.click("Form2.cmdgo");
        // A file broken off inside a line is read as it stands, without a word; one of bytes no text holds
        // shows what its lines gave, the file named once.
        if (c.name == "half") {
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            // The first line of the message depends on whether the file could be read at all: a
            // damaged one was read and its values are shown, any other could not be read. Path and
            // reason follow in both cases.
            EXPECT_EQ(d.box()->msg.prompt,
                      (c.damaged
                           ? "月別平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n"
                           : "月別平年値のファイルを読み込めませんでした。\r\n") +
                          file.string() + ": " + c.reason)
                << c.name;
            d.answer("ok");
        }
        ASSERT_TRUE(d.form("Form4").visible()) << c.name;
        // Row 22 is 500 hPa and column 1 January's temperature. Only the file cut in half is
        // expected to show a value there; the other faults leave the cell blank.
        EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(22, 1), c.name == "half" ? "-52.3" : "") << c.name;
        c.undo(file);
    }
    // Nor is the whole file told anything.
    Tree tree;
    // The counterpart to the faults: the same lines in an untouched file must bring no box at
    // either time and fill the table at 21h as well.
    tree.environment();
    tree.index();
    write_both_times(tree);
    Driver d;
    d.start("aloftnorms", DriverOptions{.dir = tree.program()});
    d.click("Form2.lbl646");
    d.click("Form2.cmdgo");
    EXPECT_EQ(d.box(), nullptr);
    d.click("Form4.mnu_time21");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(22, 1), "-52.3");
}

// The radiosonde file as its layout allows it: each line is taken by its own kind, station, element, time
// and level, whatever the order of the times, the levels each time holds or the lines of other keys among
// them, its last line with or without its end. The table shows what the lines hold and no box comes.
TEST(AloftnormsSoundFiles, EachLineIsTakenByItsOwnKeys) {
    register_aloftnorms();
    // The value comes before the element code so that the code can default to 500, the
    // temperature, which most lines here use.
    auto at = [](int time, int level, int v, int code = 500) {
        return afx::sonde_monthly("47646", code, time, level, cells13(v));
    };
    // A line that is right but for its kind. Were it accepted, the 09h cell at 1000 hPa would show
    // 0.1 where the foreign lines case expects a blank. The station lambda below works the same
    // way.
    auto kind = [&](const char* k) {
        auto l = at(9, 1000, 1);
        l.kind = k;
        return l;
    };
    auto station = [&] {
        auto l = at(9, 1000, 1);
        l.station = "47412";
        return l;
    };
    // A case is a file and the cells it should give. The 09h period is not among the fields
    // because all cases have a 09h line at 500 hPa, so one constant serves for them in the loop.
    struct Case {
        const char* name;
        std::vector<fx::NormalsLineFields> lines;
        bool without_last_end;
        // 1 January's temperature at 500 and 1000 hPa at 09h, then at 21h, and the 21h period
        const char *t9_500, *t9_1000, *t21_500, *t21_1000, *period21;
    };
    // The cases vary what a reader might wrongly rely on: equal levels at both times, 09h coming
    // first, both times being there, a 500 hPa line for the statistics, no foreign lines in
    // between, and a line end after the last line. Code 9900 in the foreign lines is unknown to
    // sonde_element, so that line is passed over.
    const Case cases[] = {
        {"21h at fewer levels",
         {at(9, 500, -523), at(9, 1000, 100), at(21, 500, -511)},
         false,
         "-52.3",
         "10.0",
         "-51.1",
         "",
         "1981-2010"},
        {"21h before 09h",
         {at(21, 500, -511), at(21, 1000, 90), at(9, 500, -523)},
         false,
         "-52.3",
         "",
         "-51.1",
         "9.0",
         "1981-2010"},
        {"one time", {at(9, 500, -523), at(9, 1000, 100)}, false, "-52.3", "10.0", "", "", "-"},
        {"no 500 hPa line at 21h",
         {at(9, 500, -523), at(9, 1000, 100), at(21, 1000, 90)},
         false,
         "-52.3",
         "10.0",
         "",
         "9.0",
         "-"},
        {"foreign lines",
         {at(9, 500, -523), kind("45"), station(), at(9, 1000, 1, 9900), at(21, 500, -511)},
         false,
         "-52.3",
         "",
         "-51.1",
         "",
         "1981-2010"},
        {"last line without its end",
         {at(9, 500, -523), at(9, 1000, 100), at(21, 500, -511), at(21, 1000, 90)},
         true,
         "-52.3",
         "10.0",
         "-51.1",
         "9.0",
         "1981-2010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index();
        tree.file(afx::monthly_path("47646"), c.lines);
        // The end is taken off after the file has been written. The last line holds 21h at 1000
        // hPa, so the expected 9.0 shows that it is still read.
        if (c.without_last_end) {
            ASSERT_TRUE(fx::drop_last_line_end(tree.disc() / afx::monthly_path("47646")));
        }
        Driver d;
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        d.click("Form2.lbl646");
        d.click("Form2.cmdgo");
        ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form4").visible());
        auto& g = d.grid("Form4.MSFlexGrid1");
        const int r500 = 4 + 18, r1000 = 29;
        EXPECT_EQ(g.text_matrix(r500, 1), c.t9_500);
        EXPECT_EQ(g.text_matrix(r1000, 1), c.t9_1000);
        EXPECT_EQ(g.text_matrix(3, 1), "1981-2010");
        d.click("Form4.mnu_time21");
        EXPECT_EQ(d.box(), nullptr);
        // An empty expected text is a check too: after the switch a cell without a 21h line must
        // not keep its 09h value. In the first case 10.0 at 1000 hPa has to give way to a blank.
        EXPECT_EQ(g.text_matrix(r500, 1), c.t21_500);
        EXPECT_EQ(g.text_matrix(r1000, 1), c.t21_1000);
        EXPECT_EQ(g.text_matrix(3, 1), c.period21);
    }
}

// The radiosonde monthly file in each sound form a disc may hold it, its last line 21h at 1000 hPa: every
// form is read as it stands, and only the file holding a byte that no text holds is named, once.
TEST(AloftnormsSoundFiles, EachSoundFormOfTheMonthlyFileIsReadAsItStands) {
    register_aloftnorms();
    // Four lines are enough to see both ends of the file: the first gives -52.3 at 09h and the
    // last gives 9.0 at 21h, so a form that loses lines at either end is noticed.
    std::vector<std::string> lines;
    for (const auto& l : {afx::sonde_monthly("47646", 500, 9, 500, cells13(-523)),
                          afx::sonde_monthly("47646", 500, 9, 1000, cells13(100)),
                          afx::sonde_monthly("47646", 500, 21, 500, cells13(-511)),
                          afx::sonde_monthly("47646", 500, 21, 1000, cells13(90))})
        lines.push_back(fx::normals_line(l));
    for (const auto& c : fx::sound_normals_cases()) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index();
        ASSERT_TRUE(
            fx::write_sound_normals_file(tree.disc(), afx::monthly_path("47646"), lines, c.kind, 13, 36));
        const fs::path file = tree.disc() / afx::monthly_path("47646");
        Driver d;
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        d.click("Form2.lbl646");
        d.click("Form2.cmdgo");
        // A damaged file brings one box and then the values its lines gave. The assertion after
        // this block, that no box is left, covers both the sound files and a second message for a
        // damaged one.
        if (c.damaged) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt,
                      "月別平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n" +
                          file.string() + ": " + shared::kNoTextBytes);
            d.answer("ok");
        }
        ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form4").visible());
        // An empty file counts as read: the table opens with blank cells at both times.
        const bool empty = c.kind == fx::SoundNormals::empty;
        auto& g = d.grid("Form4.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(4 + 18, 1), empty ? "" : "-52.3");
        d.click("Form4.mnu_time21");
        EXPECT_EQ(d.box(), nullptr);
        EXPECT_EQ(g.text_matrix(29, 1), empty ? "" : "9.0");
    }
}

// Choosing the same station again must not read anew, which the caption shows by staying at 21時.
// Another station does reload the open window and goes back to 09時, even though its file is
// missing.
TEST_F(AloftnormsTest, AnotherStationReloadsTheOpenTable) {
    write_tateno(tree);
    ready();
    d.click("Form2.lbl646");
    d.click("Form2.cmdgo");
    d.click("Form4.mnu_time21");
    // The same station only brings the window to the front.
    d.click("Form2.lbl646");
    d.click("Form2.cmdgo");
    EXPECT_EQ(caption("Form4.lbltitle"), "47646 館野(Tateno)(21時)");
    d.click("Form2.lbl412");
    d.click("Form2.cmdgo");
    ASSERT_NE(d.box(), nullptr); // 札幌 has no file
    d.answer("ok");
    EXPECT_EQ(caption("Form4.lbltitle"), "47412 札幌(Sapporo)(09時)");
}

// The two widths lie on either side of the 14000 twip limit at 15 twips a pixel. The limit itself
// counts as narrow, since the test asks for more than 14000.
TEST_F(AloftnormsTest, TheGridMetricsFollowTheWindowWidth) {
    write_tateno(tree);
    tree.environment();
    tree.index();
    // 14000 twips is 933.33 pixels: 933 pixels gives 13995, 934 gives 14010.
    for (int px : {933, 934}) {
        Driver dd;
        dd.start("aloftnorms",
                 DriverOptions{.dir = tree.program(), .screen_width = px, .screen_height = 700});
        dd.click("Form2.lbl646");
        dd.click("Form2.cmdgo");
        auto& g = dd.grid("Form4.MSFlexGrid1");
        int w = dd.form("Form4").width();
        bool wide = w > 14000;
        EXPECT_EQ(wide, px == 934);
        EXPECT_EQ(g.state().font.size, wide ? 10.5 : 10);
        // The basic column width is a seventeenth of the grid when wide, otherwise three quarters
        // of a ninth. For a grid of 13600 twips a wide window gives 800, so a temperature column
        // of 1360 and a spacer of 80.
        double unit = wide ? g.width() / 17.0 : 0.75 * g.width() / 9.0;
        EXPECT_NEAR(g.col_width(1), unit + 560, 1);
        // Column 9 is the spacer after January's eight elements. The tolerance of one twip allows
        // for rounding.
        EXPECT_NEAR(g.col_width(9), unit / 10, 1);
    }
}

} // namespace

namespace {

using namespace aloftnorms_test;

// Division 1 lines have their level in km, division 2 lines in tenths of a hectopascal: level 1 is
// 0.1 hPa and level 500 is 50.0 hPa.
void write_ryori(const Tree& tree) {
    std::vector<std::string> lines;
    afx::RocketLineFields p;
    p.division = 1;
    p.element = 200;
    p.level = 65;
    // A pressure is given as a number with a power of ten: 1.0 with '-' and 1 appears as 0.10, and
    // 2.97 with '+' and 1 as 29.70.
    p.cells = std::vector<afx::RocketCell>(13, afx::rocket_pressure(1.0, '-', 1));
    lines.push_back(afx::rocket_line(p));
    p.level = 24;
    p.cells = std::vector<afx::RocketCell>(13, afx::rocket_pressure(2.97, '+', 1));
    // The flag turns February's cell into a missing one although it holds the same number as its
    // neighbours, so the table must go by the flag.
    p.cells[1].flag = '0';
    lines.push_back(afx::rocket_line(p));
    afx::RocketLineFields z;
    z.division = 2;
    z.element = 8000;
    z.level = 1;
    z.cells = std::vector<afx::RocketCell>(13, afx::rocket_value(6500.0));
    lines.push_back(afx::rocket_line(z));
    afx::RocketLineFields t;
    t.division = 2;
    t.element = 500;
    t.level = 500;
    t.cells = std::vector<afx::RocketCell>(13, afx::rocket_value(-47.5));
    lines.push_back(afx::rocket_line(t));
    // A radiosonde line under the rocket station's own number, so that the kind alone tells it
    // apart.
    lines.push_back(
        fx::normals_line(afx::sonde_monthly("47513", 500, 9, 500, cells13(1)))); // kind 41: skipped
    EXPECT_TRUE(afx::write_lines(tree.disc(), afx::rocket_path("47513"), lines));
}

class RocketTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_aloftnorms(); }
    Tree tree;
    Driver d;
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    // The files come first, then the start, then the click on 513, which has to lead to Form6 and
    // not to the radiosonde table.
    void open() {
        write_ryori(tree);
        tree.environment();
        tree.index();
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        d.click("Form2.lbl513");
        d.click("Form2.cmdgo");
        ASSERT_EQ(d.box(), nullptr);
        ASSERT_TRUE(d.form("Form6").visible());
    }
};

// Text after the last CRLF is dropped, so a last row without its end shows up as a count one short
// in the caller.
std::vector<std::string> crlf_lines(const std::string& clip) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < clip.size();) {
        std::size_t end = clip.find("\r\n", at);
        if (end == std::string::npos)
            break;
        lines.push_back(clip.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The rocket grid has seven elements and a spacer for each month: 1 + 13 * 8 = 105 columns,
// February starting at column 9 and the year at 97. Below five heading rows the heights run down
// from 65 km, so h km is in row 70 - h: 24 km is row 46 and 20 km row 50.
TEST_F(RocketTest, BothDivisionsAndTheCopy) {
    open();
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(caption("Form6.lbltitle"), "47513 綾里(Ryori)(指定高度面)");
    EXPECT_FALSE(d.control("Form6.mnu_kodo").state().enabled);
    auto& g = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 51);
    EXPECT_EQ(g.cols(), 105);
    EXPECT_EQ(g.text_matrix(5, 0), "65Km");
    EXPECT_EQ(g.text_matrix(50, 0), "20Km");
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 97), "年");
    EXPECT_EQ(g.text_matrix(1, 1), "気圧");
    EXPECT_EQ(g.text_matrix(5, 1), "0.10");
    EXPECT_EQ(g.text_matrix(46, 1), "29.70"); // 24 km
    EXPECT_EQ(g.text_matrix(46, 9), " ");     // flagged missing
    EXPECT_EQ(g.text_matrix(6, 1), " ");      // no line
    EXPECT_EQ(g.text_matrix(3, 1), "1981-2010");
    EXPECT_EQ(g.text_matrix(4, 1), "30");
    // Elements without statistics show zeros here, where the radiosonde table shows a dash and a
    // blank. The fixture has no wind speed line at all.
    EXPECT_EQ(g.text_matrix(3, 3), "0-0"); // no level-5 line of the wind speed
    EXPECT_EQ(g.text_matrix(4, 3), "0");

    d.click("Form6.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    auto lines = crlf_lines(d.clipboard());
    // The title line and the 51 grid rows.
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "気象ロケット観測月･年別平年値\t47513 "
                        "綾里(Ryori)(指定高度面)\t北緯39度02分　東経141度50分　標高260ｍ");
    // Without the spacers a row has 1 + 13 * 7 = 92 cells and so 91 tabs.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 91) << i;
    // No spacer: February's first cell follows January's seventh.
    EXPECT_EQ(lines[1].substr(0, 10), "\t１月\t\t\t");
    EXPECT_NE(lines[1].find("１月\t\t\t\t\t\t\t２月"), std::string::npos);

    d.click("Form6.mnu_press");
    EXPECT_EQ(caption("Form6.lbltitle"), "47513 綾里(Ryori)(指定気圧面)");
    // Five heading rows and the 15 pressure levels from 0.1 to 50 hPa. The grid has to shrink from
    // 51 rows, or old heights would stay below the last level.
    EXPECT_EQ(g.rows(), 20);
    EXPECT_EQ(g.text_matrix(5, 0), "0.1hPa");
    EXPECT_EQ(g.text_matrix(19, 0), "50.0hPa");
    EXPECT_EQ(g.text_matrix(1, 1), "ｼﾞｵﾎﾟﾃﾝｼｬﾙ");
    EXPECT_EQ(g.text_matrix(5, 1), "65000");
    EXPECT_EQ(g.text_matrix(19, 2), "-47.5");
    d.click("Form6.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(crlf_lines(d.clipboard()).size(), 21u);

    // The way back must restore the 46 height rows as well as the values, since the switch to
    // pressure levels had cut the grid to 20 rows.
    d.click("Form6.mnu_kodo");
    EXPECT_EQ(caption("Form6.lbltitle"), "47513 綾里(Ryori)(指定高度面)");
    EXPECT_EQ(g.rows(), 51);
    EXPECT_EQ(g.text_matrix(5, 1), "0.10");
    d.click("Form6.mnu_close");
    EXPECT_FALSE(d.form("Form6").loaded());
}

TEST_F(RocketTest, AMissingFileOpensABlankTable) {
    tree.environment();
    tree.index();
    d.start("aloftnorms", DriverOptions{.dir = tree.program()});
    d.click("Form2.lbl513");
    d.click("Form2.cmdgo");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkt_m_47513.csv"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form9").loaded());
    // A cell without a value is a single space in this grid, while the radiosonde grid leaves it
    // empty, so the two missing file tests expect different texts.
    EXPECT_EQ(d.grid("Form6.MSFlexGrid1").text_matrix(5, 1), " ");
}

} // namespace

namespace {

using namespace aloftnorms_test;

class PrintTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_aloftnorms(); }
    Tree tree;
    Driver d;
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    // Both data files are written whatever the label, so the same helper opens the radiosonde
    // table for 646 and the rocket table for 513, and a test may change the map choice later.
    void open(int label) {
        write_tateno(tree);
        write_ryori(tree);
        tree.environment();
        tree.index();
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        d.click("Form2.lbl" + std::to_string(label));
        d.click("Form2.cmdgo");
        ASSERT_EQ(d.box(), nullptr);
    }
    // Months count from 1 with 13 for the year, list entries from 0. The select button is left to
    // the caller, which can look at Form8 first.
    void choose(const std::string& form, const std::vector<int>& months) {
        d.click(form + ".mnu_print");
        ASSERT_TRUE(d.form("Form8").visible());
        for (int m : months)
            d.pick("Form8.lstmonth", m - 1);
    }
    std::string question() {
        // Without a box the expectation fails and an empty text is returned, so the test reports
        // the failure instead of following a null pointer.
        EXPECT_NE(d.box(), nullptr);
        return d.box() ? d.box()->msg.prompt : "";
    }
    // The texts of a printed page, as "face size text" at their whole-twip places.
    static bool has_text(const platform::draw::Page& page, double x, double y, const std::string& text) {
        // Places are given in centimetres times 567, the twips in a centimetre. Both coordinates
        // must agree to within one twip, and the string must match with its leading blanks, which
        // carry the right alignment.
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
                if (std::abs(t->x - x) < 1 && std::abs(t->y - y) < 1 && t->text == text)
                    return true;
        return false;
    }
};

TEST_F(PrintTest, TheMonthChoiceWindow) {
    open(646);
    d.click("Form4.mnu_print");
    ASSERT_TRUE(d.form("Form8").visible());
    EXPECT_EQ(caption("Form8.lblmsg"),
              "用紙１枚に３か月分印刷できます。\r\n印刷する月をクリックしてください。\r\n複数選択できます。");
    EXPECT_EQ(d.control("Form8.lstmonth").state().items.size(), 13u);
    int screen_h = d.app().screen_height(), h = d.form("Form8").height();
    // The window is centred vertically and then raised by 500 twips.
    EXPECT_EQ(d.form("Form8").top(), (screen_h - h) / 2 - 500);
    // None chosen: the message, and the window stays.
    d.click("Form8.cmdselect");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "月が選択されていません。");
    EXPECT_EQ(d.box()->msg.style, 16);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form8").visible());
    // The year alone is a choice.
    d.pick("Form8.lstmonth", 12);
    d.click("Form8.cmdselect");
    EXPECT_EQ(question(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    // Refusing the question must close the month window, print nothing and leave the grid drawing
    // again. A grid left with redraw off would not show later changes.
    d.answer("no");
    EXPECT_FALSE(d.form("Form8").loaded());
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_TRUE(d.grid("Form4.MSFlexGrid1").redraw());
    EXPECT_TRUE(d.printed().empty());

    // A changed map choice since: the window still prints the table that showed it.
    d.click("Form4.mnu_print");
    d.pick("Form8.lstmonth", 0);
    // The map now points to the rocket station while the month window still belongs to Form4. The
    // question keeps to the radiosonde layout and the printed title names 47646, so the print must
    // not take its station from the map.
    d.click("Form2.lbl513");
    d.click("Form8.cmdselect");
    EXPECT_EQ(question(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    // The first answer accepts the question, the second closes the message that follows the job.
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_TRUE(has_text(d.printed()[0].pages[0], 1.0 * 567, 2.0 * 567, "47646 館野(Tateno)(09時)"));

    // The month choice goes with the window it belongs to.
    d.click("Form4.mnu_print");
    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.form("Form8").loaded());
}

TEST_F(PrintTest, MonthlySheetsAndTheirBlocks) {
    open(646);
    // Three months go on a sheet, rounded up: 1 month takes 1 sheet, 4 take 2 and 13 take 5. Three
    // neighbouring months from the middle of the year still fit on one, so chosen months are
    // packed together and not kept at fixed places.
    struct Case {
        std::vector<int> months;
        std::size_t sheets;
    } cases[] = {
        {{1}, 1}, {{1, 2, 3, 13}, 2}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 5}, {{4, 5, 6}, 1}};
    std::size_t docs = 0;
    for (const auto& c : cases) {
        choose("Form4", c.months);
        d.click("Form8.cmdselect");
        EXPECT_EQ(question(),
                  "「Ａ４縦」用紙  " + std::to_string(c.sheets) + " 枚  印刷されます。印刷を続けますか？");
        d.answer("yes");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
        d.answer("ok");
        // The driver keeps the jobs of earlier cases, so the count must grow by exactly one with
        // each, and the newest is the last.
        ASSERT_EQ(d.printed().size(), ++docs);
        const auto& doc = d.printed().back();
        // In the Windows printer settings orientation 1 is portrait and paper size 9 is A4, as the
        // question announces.
        EXPECT_EQ(doc.orientation, 1);
        EXPECT_EQ(doc.paper_size, 9);
        ASSERT_EQ(doc.pages.size(), c.sheets);
        EXPECT_FALSE(d.form("Form8").loaded());
        EXPECT_FALSE(d.form("Form9").loaded());
    }
    // Months 1, 2, 3 and 13: the year opens sheet 2 in the first place, under its own heading.
    const auto& second = d.printed()[1].pages[1];
    EXPECT_TRUE(has_text(second, 7.5 * 567, 0.9 * 567, "レーウィンゾンデ観測月･年別平年値"));
    EXPECT_TRUE(has_text(second, 1.1 * 567, (1.5 + 1.19) * 567, "年"));
    // January in place 1: the 500 hPa temperature (row 22, four gaps) and the period row.
    const auto& first = d.printed()[0].pages[0];
    // A row lies at 1.5 + 0.9 + 0.24 * row cm, plus 0.17 cm for each gap above it. A gap precedes
    // each group of five levels, so row 22, in the fourth group, has four: 2.4 + 5.28 + 0.68 =
    // 8.36 cm. Heading rows such as the period in row 3 have none.
    EXPECT_TRUE(has_text(first, 2.6 * 567, (1.5 + 0.9 + 0.24 * 22 + 0.17 * 4) * 567, "   -52.3"));
    EXPECT_TRUE(has_text(first, 2.6 * 567, (1.5 + 0.9 + 0.24 * 3) * 567, " 1981-2010"));
    EXPECT_TRUE(has_text(first, 1.0 * 567, (1.5 + 0.9 + 0.24 * 29 + 0.17 * 5) * 567, "1000hPa"));
    EXPECT_TRUE(has_text(first, 1.0 * 567, (1.5 + 0.9 + 0.24 * 3) * 567, " 統計期間"));
    // The temperature's caption lines and its period, 0.24 cm apart, stand clear of each other: the feet of
    // one line's glyphs a visible gap above the tops of the next's.
    std::vector<const platform::draw::TextItem*> column;
    for (const auto& item : first.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - 2.6 * 567) < 1 && t->y < (1.5 + 0.9 + 0.24 * 3.5) * 567 && t->y > 1.5 * 567)
                column.push_back(t);
    // Two caption lines and the period. The exact count makes sure that the comparison below has
    // something to compare.
    ASSERT_EQ(column.size(), 3u);
    for (std::size_t i = 0; i + 1 < column.size(); ++i) {
        auto upper = platform::draw::text_ink_twips(column[i]->font, column[i]->text);
        auto lower = platform::draw::text_ink_twips(column[i + 1]->font, column[i + 1]->text);
        ASSERT_TRUE(upper && lower);
        // The ink extents are relative to the place of each text, so y is added to both. The gap
        // must be more than 15 twips, which is one pixel at 96 dpi.
        EXPECT_GT(column[i + 1]->y + lower->top - (column[i]->y + upper->bottom), 15) << column[i]->text;
    }
}

// January's block at its places: each level's name and value at y(r) in 8 points; within each five-level
// group (5 to 30 hPa first) the feet of one level's digits stand clear of the tops of the next level's, and
// nothing on the sheet is set into anything else.
TEST_F(PrintTest, TheLevelsOfAMonthStandApart) {
    open(646);
    choose("Form4", {1});
    d.click("Form8.cmdselect");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    using platform::draw::Place;
    std::vector<Place> places;
    const char* levels[] = {"5hPa", "10hPa", "15hPa", "20hPa", "30hPa"};
    // The names are padded on the left to seven characters, the length of 1000hPa. Rows 5 to 9
    // form the first group and have one gap above them, so 5hPa stands at 1.5 + 0.9 + 1.2 + 0.17 =
    // 3.77 cm.
    for (int k = 0; k < 5; ++k) {
        const double y = (1.5 + 0.9 + 0.24 * (5 + k) + 0.17) * 567;
        places.push_back({1, std::string(7 - std::strlen(levels[k]), ' ') + levels[k], 1.0 * 567, y,
                          "1.0, Y + 0.9 + 0.24 r + 0.17"});
    }
    EXPECT_EQ(platform::draw::texts_off_their_places(doc, places), std::vector<std::string>{});
    // The level names and the temperatures down the block: every two levels of one group, 0.24 cm apart.
    int pairs = 0;
    // The two columns are the level names at 1.0 cm and January's temperatures at 2.6 cm. Blank
    // texts are left out because they have no ink to measure.
    for (double x : {1.0, 2.6}) {
        std::vector<const platform::draw::TextItem*> column;
        for (const auto& item : doc.pages[0].items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
                if (std::abs(t->x - x * 567) < 1 && t->y > (1.5 + 0.9 + 0.24 * 4.5) * 567 &&
                    t->y < 9.8 * 567 && t->text.find_first_not_of(' ') != std::string::npos)
                    column.push_back(t);
        // Page items come in drawing order, so they are sorted by height before neighbours are
        // compared.
        std::sort(column.begin(), column.end(), [](auto* a, auto* b) { return a->y < b->y; });
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            // Neighbours in a group are 0.24 cm apart, those across a gap 0.41 cm. The bound of
            // 0.3 keeps the first sort and skips the second.
            if (column[i + 1]->y - column[i]->y > 0.3 * 567)
                continue;
            auto upper = platform::draw::text_ink_twips(column[i]->font, column[i]->text);
            auto lower = platform::draw::text_ink_twips(column[i + 1]->font, column[i + 1]->text);
            ASSERT_TRUE(upper && lower);
            ++pairs;
            EXPECT_EQ(column[i]->font.size, 8) << column[i]->text;
            EXPECT_GT(column[i + 1]->y + lower->top - (column[i]->y + upper->bottom), 0)
                << column[i]->text << " over " << column[i + 1]->text;
        }
    }
    // The minimum keeps the loop from passing with nothing compared. By the row formula 23 level
    // names lie above the 9.8 cm bound, which makes four full groups of four pairs and two pairs
    // more, 18 in all.
    EXPECT_GE(pairs, 16);
    EXPECT_EQ(platform::draw::overprinted_texts(doc), std::vector<std::string>{});
}

TEST_F(PrintTest, RocketSheetsInBothDivisions) {
    open(513);
    // Heights take one sheet a month, pressure levels share a sheet between four. Five months in
    // division 2 therefore need a second sheet and four just fill one.
    struct Case {
        int division;
        std::vector<int> months;
        std::size_t sheets;
    } cases[] = {{1, {1, 2, 13}, 3}, {2, {1, 2, 3, 4, 5}, 2}, {2, {1, 2, 3, 4}, 1}};
    std::size_t docs = 0;
    for (const auto& c : cases) {
        // The entry of the division on show is disabled, so the third case, already in division 2,
        // must not click it again.
        if (c.division == 2 && d.control("Form6.mnu_press").state().enabled)
            d.click("Form6.mnu_press");
        choose("Form6", c.months);
        // The first 27 bytes are nine characters of three bytes each, just enough to take in the
        // number of months a sheet holds.
        EXPECT_EQ(caption("Form8.lblmsg").substr(0, 27),
                  c.division == 1 ? "用紙１枚に１か月分" : "用紙１枚に４か月分");
        d.click("Form8.cmdselect");
        EXPECT_EQ(question(),
                  "「Ａ４縦」用紙  " + std::to_string(c.sheets) + " 枚  印刷されます。印刷を続けますか？");
        d.answer("yes");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), ++docs);
        ASSERT_EQ(d.printed().back().pages.size(), c.sheets);
    }
    // Division 1: each sheet has its head and one block; 65 km is row 5.
    const auto& d1 = d.printed()[0];
    EXPECT_TRUE(has_text(d1.pages[2], 1.0 * 567, 2.0 * 567, "47513 綾里(Ryori)(指定高度面)"));
    EXPECT_TRUE(has_text(d1.pages[2], 1.1 * 567, (1.5 + 1.18) * 567, "年"));
    // Rocket rows are 0.26 cm apart, not 0.24 as on the radiosonde sheet. Row 5 with its one gap
    // stands at 1.5 + 0.9 + 1.3 + 0.17 = 3.87 cm.
    EXPECT_TRUE(has_text(d1.pages[0], 3.0 * 567, (1.5 + 0.9 + 0.26 * 5 + 0.17) * 567, "    0.10"));
    // Division 2 with five months: May opens sheet 2 at the top; April stood fourth on sheet 1.
    const auto& d2 = d.printed()[1];
    EXPECT_TRUE(has_text(d2.pages[1], 1.1 * 567, (1.5 + 1.18) * 567, "５月"));
    EXPECT_TRUE(has_text(d2.pages[0], 1.1 * 567, (20.7 + 1.18) * 567, "４月"));
    EXPECT_TRUE(has_text(d2.pages[0], 1.0 * 567, 2.0 * 567, "47513 綾里(Ryori)(指定気圧面)"));
    EXPECT_TRUE(has_text(d2.pages[0], 3.0 * 567, (1.5 + 0.9 + 0.26 * 5 + 0.17) * 567, "   65000"));
    EXPECT_TRUE(has_text(d2.pages[0], 0.9 * 567, (1.5 + 0.9 + 0.26 * 3) * 567, "  統計期間"));
}

TEST_F(PrintTest, NoPrinterIsSaidAndEverythingRestored) {
    open(646);
    // The printers are taken away after the table has opened. The question about the sheets still
    // comes, and the failure is reported once it has been answered with yes.
    d.backend().set_printers({});
    choose("Form4", {1});
    d.click("Form8.cmdselect");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    // The failed job must clean up like a finished one: both windows gone and the grid drawing
    // again.
    EXPECT_FALSE(d.form("Form8").loaded());
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_TRUE(d.grid("Form4.MSFlexGrid1").redraw());
}

} // namespace

namespace {

using namespace aloftnorms_test;

class DailyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_aloftnorms(); }
    Tree tree;
    Driver d;
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    // No window opens the daily table: the test shows it as code would.
    void open_daily(int label) {
        tree.environment();
        tree.index();
        d.start("aloftnorms", DriverOptions{.dir = tree.program()});
        // The station is chosen on the map first, because the daily table takes its station from
        // that choice.
        d.click("Form2.lbl" + std::to_string(label));
        d.backend().post_and_wait([&] { d.app().dispatch([&] { d.form("Form5").show(); }); });
    }
    void write_daily() const {
        std::vector<fx::NormalsLineFields> lines;
        for (int m = 1; m <= 12; ++m)
            for (int time : {9, 21}) {
                std::vector<fx::NormalsCell> cells;
                // The value tells the time, month and day apart in the checks: at 09h 1 January is
                // -500 - 10 - 1 = -511, shown as -51.1, and 29 February is -500 - 20 - 29 = -549.
                // At 21h all are 1.0 degree lower. Every month gets 31 cells, the short ones too.
                for (int day = 1; day <= 31; ++day)
                    cells.push_back(fx::present((time == 9 ? -500 : -510) - m * 10 - day));
                lines.push_back(afx::sonde_daily("47646", 500, time, 500, m, cells));
            }
        // The first line is January at 09h, so its second cell is 2 January, expected blank in
        // column 2.
        lines[0].cells[1] = fx::missing();
        tree.file(afx::daily_path("47646"), lines);
    }
};

TEST_F(DailyTest, TheDailyTableAtBothTimes) {
    write_daily();
    open_daily(646);
    ASSERT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form5").visible());
    EXPECT_FALSE(d.form("Form9").loaded());
    EXPECT_EQ(caption("Form5.lbltitle"), "47646 館野(09時　気温)");
    EXPECT_EQ(caption("Form5.lbltokei"), "統計期間1981-2010年 資料年数30");
    // This table gives the position in decimal degrees: 36 degrees 03 minutes is 36 + 3 / 60 =
    // 36.05, and 140 degrees 08 minutes is 140.1333.
    EXPECT_EQ(caption("Form5.lblzahyo"), "北緯36.05度　東経140.1333度　気圧計の高さ25.2ｍ");
    EXPECT_FALSE(d.control("Form5.mnu_copy").state().enabled);
    auto& g = d.grid("Form5.MSFlexGrid1");
    // One name column and the 366 days of a leap year. 29 February has its own column, 31 + 29 =
    // 60, so 1 March is 61 in any year.
    EXPECT_EQ(g.cols(), 367);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 61), "3月1日");
    EXPECT_EQ(g.text_matrix(0, 366), "12月31日");
    // There is a single heading row here, so a level stands in the row of its own index: 1000 hPa
    // in 25 and 500 hPa in 18.
    EXPECT_EQ(g.text_matrix(25, 0), "1000hPa");
    EXPECT_EQ(g.text_matrix(18, 1), "-51.1");
    EXPECT_EQ(g.text_matrix(18, 2), ""); // missing
    EXPECT_EQ(g.text_matrix(18, 60), "-54.9");
    EXPECT_EQ(g.text_matrix(17, 1), "");
    d.click("Form5.mnu_time21");
    EXPECT_EQ(caption("Form5.lbltitle"), "47646 館野(21時　気温)");
    EXPECT_EQ(g.text_matrix(18, 1), "-52.1");
    EXPECT_EQ(caption("Form5.lbltokei"), "統計期間1981-2010年 資料年数30");
    EXPECT_FALSE(d.control("Form5.mnu_time21").state().enabled);
}

TEST_F(DailyTest, TheDailyPrintByMonth) {
    write_daily();
    open_daily(646);
    d.click("Form5.mnu_print");
    ASSERT_TRUE(d.form("Form8").visible());
    EXPECT_EQ(caption("Form8.lblmsg"), "印刷する月をクリックしてください。複数選択できます。");
    // The year alone: said, and no job.
    d.pick("Form8.lstmonth", 12);
    // The year has no daily values. Chosen by itself it brings a message and no job, and it stays
    // selected for the next step.
    d.click("Form8.cmdselect");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("年は印刷できません"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // February and March (and the year, which is not counted).
    d.pick("Form8.lstmonth", 2);
    d.pick("Form8.lstmonth", 1);
    d.click("Form8.cmdselect");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４縦」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form8").visible()); // it stays for another print
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    // Collects the texts at one horizontal place, whatever their height, which gives a whole day
    // column over all blocks of the page.
    auto texts_at = [](const platform::draw::Page& page, double x) {
        std::vector<std::string> out;
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
                if (std::abs(t->x - x) < 1)
                    out.push_back(t->text);
        return out;
    };
    auto has = [&](const platform::draw::Page& page, double x, const std::string& s) {
        auto v = texts_at(page, x);
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    // February: block 3 holds 21 to 29, the last at 14.5 cm; March's block 3 reaches 17.5 cm.
    EXPECT_TRUE(has(doc.pages[0], 14.5 * 567, "   2月29日"));
    // Days are 1.5 cm apart from 2.5 cm on, so 16.0 cm is the tenth place of a block. In February
    // the 10th and the 20th stand there and no 30th, each with a heading and 25 levels: 2 * 26
    // texts.
    EXPECT_TRUE(texts_at(doc.pages[0], 16.0 * 567).size() == 2 * 26u);
    // The third block of a long month has an eleventh place for the 31st: 2.5 + 10 * 1.5 = 17.5
    // cm.
    EXPECT_TRUE(has(doc.pages[1], 17.5 * 567, "   3月31日"));
    EXPECT_TRUE(has(doc.pages[0], 6.2 * 567, "レーウィンゾンデ観測日別平年値"));
    EXPECT_TRUE(has(doc.pages[0], 7.4 * 567,
                    "北緯36.05度　東経140.1333度　気圧計の高さ25.2ｍ   統計期間1981-2010年 資料年数30"));
}

TEST_F(DailyTest, AMissingDailyFileIsSaid) {
    open_daily(412);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_snd_d_47412.csv"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form9").loaded());
    // The statistics texts are empty after the failed read, so the caption shows its fixed words
    // and the dash with nothing between them.
    EXPECT_EQ(caption("Form5.lbltokei"), "統計期間-年 資料年数");
}

} // namespace
