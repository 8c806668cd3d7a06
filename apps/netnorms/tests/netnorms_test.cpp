// netnorms driven as a user would: start-up from the environment file and the station index, the menu's
// modes, areas, stations, kinds and elements, the one-station table with its class divisions, copy and sheet,
// on small data trees written by the fixture writers.
#include "apps/netnorms/tests/test_tree.h"
#include "platform/files/error.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cmath>

namespace {

using namespace netnorms_test;

class NetnormsTest : public DriverTest {};

TEST_F(NetnormsTest, StartUpFailuresEndTheProgram) {
    // No start.txt.
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kEnvFailure);
    EXPECT_EQ(d.box()->msg.style, 16);
    EXPECT_TRUE(d.form("Form4").visible());
    d.answer("ok");
    EXPECT_TRUE(d.ended());
    // Two lines are too few.
    ASSERT_TRUE(fx::write_environment_lines(tree.t.path() / "normals", {"\"1\"", "\"d:\""}));
    Driver d2;
    d2.start("netnorms", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d2.box(), nullptr);
    EXPECT_EQ(d2.box()->msg.prompt, kEnvFailure);
    d2.answer("ok");
    EXPECT_TRUE(d2.ended());
    // No index under the data path.
    tree.environment("e:\\net");
    Driver d3;
    d3.start("netnorms", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d3.box(), nullptr);
    // The program's words, then the index as it would lie on that drive and the system's reason.
    EXPECT_EQ(d3.box()->msg.prompt.rfind(
                  "環境設定ファイルで指定された e:\\net ドライブにアクセスしましたが、ファイルが"
                  "見つかりません。\r\nCD-ROMの確認、環境設定を行ってください\r\nプログラムを終了します。\r",
                  0),
              0u);
    EXPECT_NE(d3.box()->msg.prompt.find("/normal_vovezo/vovezo_station_index.csv: " +
                                        platform::files::system_error_text(ENOENT)),
              std::string::npos);
    EXPECT_EQ(d3.box()->msg.style, 16);
    d3.answer("ok");
    EXPECT_TRUE(d3.ended());
}

TEST_F(NetnormsTest, AFaultyIndexRecordEndsTheProgramWithItsMessage) {
    tree.environment();
    const std::string good = nfx::index_text("normals", {station(11001, "稚内", 11110, "WAKKANAI")});
    auto fields = [](nfx::IndexStation s) { return split(nfx::index_text("normals", {s}), "\r\n")[2]; };
    struct Case {
        std::string line, message;
    } cases[] = {
        {"", "地点番号がありません。おかしなデータです。"},
        {fields(station(11002, "　浜頓別", 10000, "HAMA")), "地点漢字名がありません。おかしなデータです。"},
        {fields(station(11003, "沼川", 1, ",NUMA")), "ローマ字綴りがありません。おかしなデータです。"},
        {fields(station(11004, "", 1, "X")), "地点漢字名がありません。おかしなデータです。"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fx::write_cp932(tree.disc(), nfx::kNormalsIndexPath,
                                    good + c.line + "\r\n" + split(good, "\r\n")[2] + "\r\n"));
        Driver dd;
        dd.start("netnorms", DriverOptions{.dir = tree.program()});
        ASSERT_NE(dd.box(), nullptr) << c.message;
        EXPECT_EQ(dd.box()->msg.prompt, c.message);
        EXPECT_EQ(dd.box()->msg.style, 0);
        dd.answer("ok");
        EXPECT_TRUE(dd.ended());
    }
}

TEST_F(NetnormsTest, ARecordOfNoKnownKindIsLeftOutWithOneWarning) {
    tree.environment();
    auto odd = station(11005, "謎", 0, "NAZO");
    odd.flags = "11000";
    auto odder = station(11006, "謎二", 0, "NAZONI");
    odder.flags = "1 1 0";
    tree.index(
        {station(11001, "稚内", 11110, "WAKKANAI"), odd, odder, station(11003, "沼川", 1, "NUMAKAWA")});
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("2 地点"), std::string::npos);
    EXPECT_EQ(d.box()->msg.style, 48);
    d.answer("ok");
    EXPECT_EQ(d.box(), nullptr);
    d.click("Form2.cmdchiten");
    d.click("Form2.Label1(11)");
    auto& list = d.control("Form2.lstchiten");
    ASSERT_EQ(list.list_count(), 2);
    EXPECT_EQ(list.list(0), kWakkanai);
    EXPECT_EQ(list.list(1), kNumakawa);
}

TEST_F(NetnormsTest, MoreThan2000RecordsKeepTheFirstAndSaySo) {
    tree.environment();
    std::vector<nfx::IndexStation> many;
    for (int i = 0; i < 2001; ++i)
        many.push_back(station(11000 + (i % 900) + (i / 900) * 1000 + 1, "局", 10000, "KYOKU"));
    tree.index(many);
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("2000"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form2").visible());
}

TEST_F(NetnormsTest, ModeOneListsTheAreasStationsAndOffersTheirKinds) {
    standard_tree();
    start();
    ASSERT_EQ(d.box(), nullptr);
    EXPECT_EQ(caption("Form2.lblmsg"), "表示形式を選択してください。");
    EXPECT_FALSE(shown("Form2.lstchiten"));
    EXPECT_TRUE(shown("Form2.Image2"));
    d.click("Form2.cmdchiten");
    EXPECT_EQ(d.control("Form2.Picture1").state().back_color, 0x000000FFu);
    EXPECT_EQ(caption("Form2.lblmsg"), "地図上の府県名をクリックしてください");
    d.click("Form2.Label1(11)");
    EXPECT_EQ(caption("Form2.lblmsg"), "地点を選択してください\r\n＊は積雪観測所です");
    auto& list = d.control("Form2.lstchiten");
    ASSERT_EQ(list.list_count(), 3);
    EXPECT_EQ(list.list(0), kWakkanai);
    EXPECT_EQ(list.list(1), kHamatonbetsu);
    EXPECT_EQ(list.list(2), kNumakawa);
    EXPECT_FALSE(shown("Form2.cmdstart"));
    d.pick("Form2.lstchiten", kNumakawa);
    EXPECT_EQ(d.control("Form2.lstkikan").list_count(), 3);
    d.pick("Form2.lstchiten", kWakkanai);
    EXPECT_EQ(d.control("Form2.lstkikan").list_count(), 4);
    EXPECT_FALSE(shown("Form2.cmdstart"));
    d.pick("Form2.lstkikan", 0);
    EXPECT_EQ(caption("Form2.lblmsg"), "処理を開始できます");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    // The daily kind opens the layout choice first.
    d.pick("Form2.lstkikan", 2);
    d.click("Form2.cmdstart");
    EXPECT_TRUE(d.form("Form7").visible());
    d.click("Form7.cmdcancel");
    EXPECT_FALSE(d.form("Form7").loaded());
}

TEST_F(NetnormsTest, AreaSuffixesInTheModeTwoMessage) {
    standard_tree();
    start();
    d.click("Form2.cmdfuken");
    struct Case {
        int area;
        const char* text;
    } cases[] = {{44, "東京都"}, {92, "南大東村"}, {93, "宮古支庁"}, {11, "宗谷支庁"}};
    for (const Case& c : cases) {
        d.click("Form2.Label1(" + std::to_string(c.area) + ")");
        EXPECT_EQ(caption("Form2.lblmsg"),
                  std::string(c.text) + "のデータを表示します\r\n平年値の種別を選択してください");
        EXPECT_EQ(d.control("Form2.Label1(" + std::to_string(c.area) + ")").state().back_color, 0x00FF0000u);
    }
}

TEST_F(NetnormsTest, ModeTwoGroupsItemsAndAdmission) {
    standard_tree();
    start();
    d.click("Form2.cmdfuken");
    d.click("Form2.Label1(44)");
    EXPECT_FALSE(shown("Form2.lstchiten"));
    d.pick("Form2.lstkikan", 0);
    EXPECT_EQ(caption("Form2.lblmsg"), "要素、項目を選択してください");
    EXPECT_EQ(d.control("Form2.lstkomoku").list_count(), 9);
    d.pick("Form2.lstkomoku", "02日最高気温");
    auto& items = d.control("Form2.lstyoso");
    ASSERT_EQ(items.list_count(), 5);
    EXPECT_EQ(items.list(0), "日最高気温平均(℃)");
    EXPECT_EQ(items.list(4), "日最高気温35.0℃以上日数");
    d.pick("Form2.lstyoso", 0);
    EXPECT_TRUE(shown("Form2.cmdstart"));
    // Another group takes the start button away until one of its items is chosen.
    d.pick("Form2.lstkomoku", "23積雪の深さ最大");
    EXPECT_EQ(items.list_count(), 6);
    EXPECT_FALSE(shown("Form2.cmdstart"));
    d.pick("Form2.lstkomoku", "29積雪１時間差合計");
    EXPECT_EQ(items.list_count(), 1);
    d.pick("Form2.lstyoso", 0);
    // Area 44 has no snow station.
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "積雪深計または積雪計を設置している地点がありません");
    EXPECT_EQ(d.box()->msg.title, "メッセージ");
    EXPECT_EQ(d.box()->msg.style, 64);
    d.answer("ok");
    // Sunshine: only four-element stations, of which area 44 has none; precipitation: both stations.
    d.pick("Form2.lstkomoku", "15日照時間");
    d.pick("Form2.lstyoso", 0);
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    d.pick("Form2.lstkomoku", "16降水量");
    d.pick("Form2.lstyoso", 0);
    d.click("Form2.cmdstart");
    EXPECT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form14").visible());
    EXPECT_EQ(d.grid("Form14.MSFlexGrid1").rows(), 3);
    d.click("Form14.mnu_close");
    EXPECT_FALSE(shown("Form2.lstyoso"));
    // The pentad kind opens whatever the count.
    d.pick("Form2.lstkikan", 3);
    EXPECT_EQ(items.list_count(), 5);
}

TEST_F(NetnormsTest, TheFourElementTable) {
    standard_tree();
    start();
    open_table(11, kWakkanai);
    ASSERT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_FALSE(d.form("form9").visible());
    EXPECT_EQ(caption("Form3.lbltitle"), "11001 稚内(WAKKANAI)");
    EXPECT_EQ(caption("Form3.lblzahyo"), "北緯35度41.0分　東経139度45.0分　標高10ｍ  (４要素)");
    auto& g = d.grid("Form3.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 36);
    ASSERT_EQ(g.cols(), 31);
    EXPECT_EQ(g.text_matrix(0, 1), "要素＼月");
    EXPECT_EQ(g.text_matrix(0, 2), "   １月");
    EXPECT_EQ(g.text_matrix(0, 15), "     年");
    EXPECT_EQ(g.text_matrix(0, 28), "10-12月");
    EXPECT_EQ(g.text_matrix(1, 0), "降水量");
    EXPECT_EQ(g.text_matrix(1, 2), "1.0");
    EXPECT_EQ(g.text_matrix(1, 15), "2.2");
    EXPECT_EQ(g.text_matrix(1, 17), "11.0");
    EXPECT_EQ(g.text_matrix(1, 29), "1979-2000");
    EXPECT_EQ(g.text_matrix(1, 30), "22");
    EXPECT_EQ(g.text_matrix(2, 2), "");
    EXPECT_EQ(g.text_matrix(28, 0), "最大風速");
    EXPECT_EQ(g.text_matrix(28, 29), "1979-2000");
    EXPECT_EQ(g.text_matrix(29, 29), "");
    EXPECT_EQ(g.text_matrix(35, 1), "階級区分値");
    EXPECT_TRUE(shown("Form3.Label3"));
    EXPECT_FALSE(shown("Form3.Label4"));
    // The wide layout: a unit of a nineteenth of the grid.
    const double unit = (d.form("Form3").width() - 600) / 19.0;
    EXPECT_EQ(g.col_width(2), static_cast<int>(std::lround(unit + 150)));
    EXPECT_EQ(g.col_width(14), static_cast<int>(std::lround(unit / 12)));
    EXPECT_LT(g.row_height(10), g.row_height(9));
    // The copy: 29 fields a line, the gaps and class rows left out.
    d.click("Form3.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    auto copied = split(d.clipboard(), "\r\n");
    EXPECT_EQ(copied[0], "zazi(地域気象観測)月･年･３か月平年値\t11001 稚内(WAKKANAI)");
    ASSERT_EQ(copied.size(), 2u + 27u);
    for (std::size_t i = 1; i + 1 < copied.size(); ++i)
        EXPECT_EQ(split(copied[i], "\t").size(), 29u) << copied[i];
    EXPECT_EQ(split(copied[2], "\t")[0], "降水量");
    EXPECT_EQ(split(copied[3], "\t")[1], "階級別日数");
    d.click("Form3.mnu_close");
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_FALSE(shown("Form2.cmdstart"));
    EXPECT_EQ(d.control("Form2.lstkikan").list_index(), -1);
}

TEST_F(NetnormsTest, RainOnlyThreeElementAndSnowTables) {
    standard_tree();
    start_on(800, 600);
    open_table(11, kHamatonbetsu);
    auto& g = d.grid("Form3.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 10);
    EXPECT_EQ(g.text_matrix(9, 1), "　　  1㎜以上");
    const double unit = 0.75 * (d.form("Form3").width() - 600) / 11.0;
    EXPECT_EQ(g.col_width(0), static_cast<int>(std::lround(unit + 400)));
    d.click("Form3.mnu_close");
    open_table(11, kNumakawa);
    EXPECT_EQ(g.rows(), 12);
    EXPECT_EQ(g.text_matrix(1, 0), "積雪１時間差");
    EXPECT_EQ(g.text_matrix(1, 2), "10");  // whole centimetres
    EXPECT_EQ(g.text_matrix(7, 2), "1.0"); // days in tenths
    EXPECT_EQ(g.text_matrix(4, 29), "1979-2000");
    EXPECT_EQ(g.col_width(0), static_cast<int>(std::lround(unit + 570)));
    d.click("Form3.mnu_close");
    d.click("Form2.Label1(44)");
    open_table(44, kOme);
    EXPECT_EQ(g.rows(), 36);
    EXPECT_EQ(caption("Form3.lblzahyo"), "北緯35度41.0分　東経139度45.0分　標高10ｍ  (３要素)");
}

TEST_F(NetnormsTest, FewYearsShowTheNoteAndMarkersShowBlank) {
    tree.environment();
    tree.index(stations());
    auto rain = nline("21", 11001, 4000, run(13, -32), 7);
    rain.cells[1] = fx::not_applicable();
    rain.cells[2] = fx::missing();
    tree.monthly(11001, {rain, nline("21", 11001, 5100, run(13, 0)), nline("21", 11001, 4600, run(13, 5))});
    tree.three_month(11001, {});
    start();
    open_table(11, kWakkanai);
    auto& g = d.grid("Form3.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(1, 2), "-3.2");
    EXPECT_EQ(g.text_matrix(1, 3), " ");
    EXPECT_EQ(g.text_matrix(1, 4), " ");
    EXPECT_EQ(g.text_matrix(1, 30), "7");
    // 5100 ends an ordinary station's read: 4600 after it is not taken.
    EXPECT_EQ(g.text_matrix(9, 2), " ");
    EXPECT_TRUE(shown("Form3.Label4"));
    EXPECT_FALSE(shown("Form3.Label3"));
}

TEST_F(NetnormsTest, AMissingFileOpensTheTableClearedAfterAWarning) {
    standard_tree();
    fs::remove(tree.disc() / nfx::normals_three_month_path(11001));
    start();
    open_table(11, kWakkanai);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_rkn_3m_11001.csv"), std::string::npos);
    EXPECT_FALSE(d.form("form9").visible());
    d.answer("ok");
    auto& g = d.grid("Form3.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(1, 2), " ");
    EXPECT_EQ(g.text_matrix(1, 29), " ");
    EXPECT_TRUE(shown("Form3.Label4"));
}

// The table of kind 0 (monthly), 1 (10-day), 2 (daily) or 3 (pentad) of 稚内, or of 宗谷's stations'
// precipitation (`area`), as a user opens it from the menu.
void open_kind(Driver& d, const Tree& tree, int kind, bool area) {
    d.start("netnorms", DriverOptions{.dir = tree.program()});
    d.click(area ? "Form2.cmdfuken" : "Form2.cmdchiten");
    d.click("Form2.Label1(11)");
    if (area) {
        d.pick("Form2.lstkikan", kind);
        d.pick("Form2.lstyoso", "降水量(㎜)");
    } else {
        d.pick("Form2.lstchiten", kWakkanai);
        d.pick("Form2.lstkikan", kind);
    }
    d.click("Form2.cmdstart");
    if (kind == 2 && !area)
        d.click("Form7.cmdselect");
}

// A station's monthly and 3-month files as their layout allows them: nothing ties the elements of one to the
// other's, their lines stand in any order among lines of other kinds, stations and elements, and the last
// line may lack its end. The table shows each element from the lines it has, blank where it has none, and no
// box comes.
TEST(NetnormsSoundFiles, TheMonthlyTableTakesEachElementFromItsOwnLines) {
    register_netnorms();
    auto files = [](const std::vector<int>& monthly, const std::vector<int>& three) {
        std::pair<std::vector<fx::NormalsLineFields>, std::vector<fx::NormalsLineFields>> f;
        for (int e : monthly)
            f.first.push_back(nline("21", 11001, e, run(13, 10)));
        for (int e : three)
            f.second.push_back(nline("20", 11001, e, run(12, 110)));
        return f;
    };
    std::vector<int> without_rain;
    for (int e : kOrdinaryElements)
        if (e != 4000)
            without_rain.push_back(e);
    const std::vector<int> reversed(kOrdinaryElements.rbegin(), kOrdinaryElements.rend());
    auto foreign = files(kOrdinaryElements, kOrdinaryElements);
    foreign.first.insert(foreign.first.begin(), nline("21", 11002, 4000, run(13, 70)));
    foreign.first.push_back(nline("20", 11001, 4000, run(13, 70)));
    foreign.first.push_back(nline("21", 11001, 9900, run(13, 70)));
    foreign.second.insert(foreign.second.begin(), nline("21", 11001, 4000, run(12, 70)));
    struct Case {
        const char* name;
        std::pair<std::vector<fx::NormalsLineFields>, std::vector<fx::NormalsLineFields>> lines;
        bool without_last_end;
        // 降水量: January, the first 3-month period, the statistics period
        const char *january, *first_three, *period;
    };
    const Case cases[] = {
        {"a 3-month file without an element", files(kOrdinaryElements, without_rain), false, "1.0", " ",
         "1979-2000"},
        {"a monthly file without an element", files(without_rain, kOrdinaryElements), false, " ", "11.0",
         " "},
        {"another order", files(reversed, reversed), false, "1.0", "11.0", "1979-2000"},
        {"foreign lines", foreign, false, "1.0", "11.0", "1979-2000"},
        {"the last line without its end", files(kOrdinaryElements, kOrdinaryElements), true, "1.0", "11.0",
         "1979-2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index(stations());
        tree.monthly(11001, c.lines.first);
        tree.three_month(11001, c.lines.second);
        if (c.without_last_end) {
            ASSERT_TRUE(fx::drop_last_line_end(tree.disc() / nfx::normals_monthly_path(11001)));
            ASSERT_TRUE(fx::drop_last_line_end(tree.disc() / nfx::normals_three_month_path(11001)));
        }
        Driver d;
        open_kind(d, tree, 0, false);
        ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form3").visible());
        auto& g = d.grid("Form3.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(1, 0), "降水量");
        EXPECT_EQ(g.text_matrix(1, 2), c.january);
        EXPECT_EQ(g.text_matrix(1, 17), c.first_three);
        EXPECT_EQ(g.text_matrix(1, 29), c.period);
        EXPECT_EQ(g.text_matrix(28, 29), "1979-2000");
    }
}

// Each fault a disc copy shows in a station's monthly or 3-month file: the box names the file as it lies on
// the disc and why, and the table opens cleared, as for a file gone. A file broken off inside a line is read
// as it stands, without a word; one of bytes no text holds shows what its lines gave, the file named once.
TEST(NetnormsFaults, AStationFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    register_netnorms();
    const auto cases = fx::disc_fault_cases();
    for (const auto* relative : {"monthly", "3month"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(relative) + " " + std::string(c.name));
            Tree tree;
            tree.environment();
            tree.index(stations());
            tree.station_files(11001, kOrdinaryElements);
            const fs::path file =
                tree.disc() / (std::string(relative) == "monthly" ? nfx::normals_monthly_path(11001)
                                                                  : nfx::normals_three_month_path(11001));
            ASSERT_TRUE(c.put(file));
            Driver d;
            open_kind(d, tree, 0, false);
            if (c.name == "half") {
                EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
                c.undo(file);
                continue;
            }
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt,
                      (c.damaged ? "平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n"
                                 : "平年値のファイルを読み込めませんでした。表は空欄で表示します。\r\n") +
                          file.string() + ": " + c.reason);
            d.answer("ok");
            // A damaged 3-month file leaves the monthly file's January as it read it.
            EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(1, 2),
                      c.damaged && std::string(relative) == "3month" ? "1.0" : " ");
            c.undo(file);
        }
}

// 稚内's files of each division of the year as the disc holds them: the 10-day file of the monthly file's
// shown elements, the pentad and daily files of the same elements, a daily line a month.
void sibling_files(const Tree& tree) {
    std::vector<fx::NormalsLineFields> monthly, ten, pentad, daily;
    for (int e : {500, 600, 700, 4000}) {
        monthly.push_back(nline("21", 11001, e, run(13, 50)));
        ten.push_back(nline("22", 11001, e, run(36, 50)));
        pentad.push_back(nline("24", 11001, e, run(73, 50)));
        for (int m = 1; m <= 12; ++m) {
            auto l = nline("25", 11001, e, run(31, 50));
            l.month = m;
            daily.push_back(l);
        }
    }
    tree.monthly(11001, monthly);
    tree.lines(nfx::normals_ten_day_path(11001), ten);
    tree.lines(nfx::normals_pentad_path(11001), pentad);
    tree.lines(nfx::normals_daily_path(11001), daily);
}

// 稚内's 10-day, pentad and daily files as their layout allows them: nothing ties the elements of one file to
// another's or asks an element for all twelve months, lines of other stations and element codes stand among
// them, and the last line may lack its end. Each table, the station's and the area's, shows what the lines
// hold, blank where they hold nothing, and names no file of 稚内.
TEST(NetnormsSoundFiles, TheSubMonthlyTablesTakeWhatEachFileHolds) {
    register_netnorms();
    struct Files {
        std::vector<fx::NormalsLineFields> monthly, ten, pentad, daily;
    };
    auto files = [](const std::vector<int>& ten_elements, const std::vector<int>& pentad_elements,
                    const std::vector<int>& daily_elements, int rain_months) {
        Files f;
        for (int e : {500, 600, 700, 4000})
            f.monthly.push_back(nline("21", 11001, e, run(13, 50)));
        for (int e : ten_elements)
            f.ten.push_back(nline("22", 11001, e, run(36, 50)));
        for (int e : pentad_elements)
            f.pentad.push_back(nline("24", 11001, e, run(73, 50)));
        for (int m = 1; m <= 12; ++m)
            for (int e : daily_elements) {
                if (e == 4000 && m > rain_months)
                    continue;
                auto l = nline("25", 11001, e, run(31, 50));
                l.month = m;
                f.daily.push_back(l);
            }
        return f;
    };
    const std::vector<int> all = {500, 600, 700, 4000}, no_max = {500, 700, 4000};
    Files foreign = files(all, all, all, 12);
    for (auto* lines : {&foreign.ten, &foreign.pentad, &foreign.daily}) {
        auto other = lines->front();
        other.station = "11002";
        auto code = lines->front();
        code.element = 9900;
        lines->insert(lines->begin(), other);
        lines->push_back(code);
    }
    struct Case {
        const char* name;
        Files files;
        bool without_last_end;
    };
    const Case cases[] = {
        {"a 10-day file without an element of the monthly file", files(no_max, all, all, 12), false},
        {"a pentad file without an element of the daily file", files(all, no_max, all, 12), false},
        {"a daily file without an element of the pentad file", files(all, all, no_max, 12), false},
        {"a daily element of six months", files(all, all, all, 6), false},
        {"lines of another station and element", foreign, false},
        {"the last line without its end", files(all, all, all, 12), true},
    };
    struct Reader {
        int kind;
        bool area;
        const char* form;
        std::string (*path)(long);
        int row, col;
    };
    const Reader readers[] = {{1, false, "Form10", nfx::normals_ten_day_path, 4, 2},
                              {3, false, "Form12", nfx::normals_pentad_path, 4, 2},
                              {2, false, "Form13", nfx::normals_daily_path, 5, 1},
                              {2, true, "Form15", nfx::normals_daily_path, 1, 1}};
    for (const Reader& r : readers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.form) + " " + c.name);
            Tree tree;
            tree.environment();
            tree.index(stations());
            tree.monthly(11001, c.files.monthly);
            tree.lines(nfx::normals_ten_day_path(11001), c.files.ten);
            tree.lines(nfx::normals_pentad_path(11001), c.files.pentad);
            tree.lines(nfx::normals_daily_path(11001), c.files.daily);
            const fs::path file = tree.disc() / r.path(11001);
            if (c.without_last_end) {
                ASSERT_TRUE(fx::drop_last_line_end(file));
            }
            Driver d;
            open_kind(d, tree, r.kind, r.area);
            if (r.area) {
                // The area's other stations have no files: only they are named.
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt.find("11001"), std::string::npos) << d.box()->msg.prompt;
                d.answer("ok");
            } else {
                ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            }
            ASSERT_TRUE(d.form(r.form).visible());
            EXPECT_EQ(d.grid(std::string(r.form) + ".MSFlexGrid1").text_matrix(r.row, r.col), "5.0");
        }
}

// 稚内's monthly file (for the station table) or 10-day or daily file (for the station's and the area's
// tables) in each sound form a disc may hold it, its last line a second precipitation line: every form is
// read as it stands, no table is blanked for it, and only the file holding a byte that no text holds is
// named, once, after the area's stations that have no files.
TEST(NetnormsSoundFiles, EachSoundFormOfAStationFileIsReadAsItStands) {
    register_netnorms();
    struct Reader {
        int kind; // as open_kind takes it
        bool area;
        const char* form;
        std::string (*path)(long);
        int cells;
        std::size_t first_column;
        int row, col;
        const char* value;
        const char* what;
    };
    const Reader readers[] = {
        {0, false, "Form3", nfx::normals_monthly_path, 13, 28, 1, 2, "1.0", "平年値のファイル"},
        {1, false, "Form10", nfx::normals_ten_day_path, 36, 28, 4, 2, "5.0", "旬別平年値のファイル"},
        {1, true, "Form11", nfx::normals_ten_day_path, 36, 28, 2, 1, "5.0", "平年値のファイル"},
        {2, true, "Form15", nfx::normals_daily_path, 31, 31, 1, 1, "5.0", "平年値のファイル"}};
    for (const Reader& r : readers)
        for (const auto& c : fx::sound_normals_cases()) {
            SCOPED_TRACE(std::string(r.form) + " " + c.name);
            Tree tree;
            tree.environment();
            tree.index(stations());
            tree.station_files(11001, kOrdinaryElements);
            sibling_files(tree);
            std::vector<std::string> lines;
            if (r.kind == 0) {
                for (int e : kOrdinaryElements)
                    lines.push_back(fx::normals_line(nline("21", 11001, e, run(13, 10))));
                lines.push_back(fx::normals_line(nline("21", 11001, 4000, run(13, 10))));
            } else if (r.kind == 1) {
                for (int e : {500, 600, 700, 4000, 4000})
                    lines.push_back(fx::normals_line(nline("22", 11001, e, run(36, 50))));
            } else {
                for (int m = 1; m <= 12; ++m)
                    for (int e : {500, 600, 700, 4000}) {
                        auto l = nline("25", 11001, e, run(31, 50));
                        l.month = m;
                        lines.push_back(fx::normals_line(l));
                    }
                auto l = nline("25", 11001, 4000, run(31, 50));
                l.month = 1;
                lines.push_back(fx::normals_line(l));
            }
            const fs::path file = tree.disc() / r.path(11001);
            ASSERT_TRUE(fx::write_sound_normals_file(tree.disc(), r.path(11001), lines, c.kind, r.cells,
                                                     r.first_column));
            Driver d;
            open_kind(d, tree, r.kind, r.area);
            if (r.area) {
                // The area's other stations have no files: only they are named.
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt.find(file.string()), std::string::npos) << d.box()->msg.prompt;
                d.answer("ok");
            }
            if (c.damaged) {
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt,
                          std::string(r.what) + "の内容が正しくありません。読み込めた値を表示します。\r\n" +
                              (r.area ? "11001 稚内　" : "") + file.string() + ": " + shared::kNoTextBytes);
                d.answer("ok");
            }
            ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            ASSERT_TRUE(d.form(r.form).visible());
            EXPECT_EQ(d.grid(std::string(r.form) + ".MSFlexGrid1").text_matrix(r.row, r.col),
                      c.kind == fx::SoundNormals::empty ? " " : r.value);
        }
}

// Each fault a disc copy shows in 稚内's 10-day, pentad or daily file, read for the station or for its area:
// the box names the file as it lies on the disc and why, and the table opens with the station blank. A file
// broken off inside a line is read as it stands and told nothing, as whole files are; one of bytes no text
// holds shows what its lines gave, the file named once in a box of its own.
TEST(NetnormsFaults, ASubMonthlyFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    register_netnorms();
    struct Reader {
        int kind;
        bool area;
        const char* form;
        std::string (*path)(long);
        const char* words;
    };
    const Reader readers[] = {
        {1, false, "Form10", nfx::normals_ten_day_path,
         "旬別平年値のファイルを読み込めませんでした。表は空欄で表示します。"},
        {3, false, "Form12", nfx::normals_pentad_path,
         "半旬別平年値のファイルを読み込めませんでした。表は空欄で表示します。"},
        {2, false, "Form13", nfx::normals_daily_path,
         "日別平年値のファイルを読み込めませんでした。表は空欄で表示します。"},
        {2, true, "Form15", nfx::normals_daily_path, "平年値のファイルを読み込めなかった地点があります。"}};
    auto cases = fx::disc_fault_cases();
    cases.push_back({"whole", fx::DiscFault::Kind::damaged, false, false, false,
                     [](const fs::path&) { return true; }, [](const fs::path&) {}, ""});
    for (const Reader& r : readers)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(r.form) + " " + std::string(c.name));
            Tree tree;
            tree.environment();
            tree.index(stations());
            sibling_files(tree);
            const fs::path file = tree.disc() / r.path(11001);
            ASSERT_TRUE(c.put(file));
            Driver d;
            open_kind(d, tree, r.kind, r.area);
            const std::string line = file.string() + ": " + c.reason;
            if (c.name == "whole" || c.name == "half") {
                // The area's other stations have no files: only they are named.
                if (r.area) {
                    ASSERT_NE(d.box(), nullptr);
                    EXPECT_EQ(d.box()->msg.prompt.find(file.string()), std::string::npos);
                } else {
                    EXPECT_EQ(d.box(), nullptr);
                }
                continue;
            }
            ASSERT_NE(d.box(), nullptr);
            if (c.damaged && r.area) {
                // The area's other stations, which have no files, come first.
                d.answer("ok");
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt.rfind(
                              "平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n", 0),
                          0u);
                EXPECT_NE(d.box()->msg.prompt.find("稚内　" + line), std::string::npos)
                    << d.box()->msg.prompt;
            } else if (c.damaged) {
                const std::string what =
                    std::string(r.words).substr(0, std::string(r.words).find("を読み込めません"));
                EXPECT_EQ(d.box()->msg.prompt,
                          what + "の内容が正しくありません。読み込めた値を表示します。\r\n" + line);
            } else if (r.area) {
                EXPECT_NE(d.box()->msg.prompt.find(line), std::string::npos) << d.box()->msg.prompt;
            } else {
                EXPECT_EQ(d.box()->msg.prompt, std::string(r.words) + "\r\n" + line);
            }
            d.answer("ok");
            EXPECT_TRUE(d.form(r.form).visible());
            c.undo(file);
        }
}

TEST_F(NetnormsTest, ClassDivisionsOfEveryClassRow) {
    tree.environment();
    tree.index(stations());
    tree.station_files(11001, kOrdinaryElements, -25);
    auto b = nline("21", 11001, 4022, run(13, 40));
    b.cells[0] = fx::not_applicable();
    b.cells[1] = fx::missing();
    std::vector<fx::NormalsLineFields> m;
    for (int e : kOrdinaryElements)
        m.push_back(e == 4022 ? b : nline("21", 11001, e, run(13, -25)));
    tree.monthly(11001, m);
    tree.station_files(11003, kSnowElements, 35);
    start();
    open_table(11, kWakkanai);
    // A click elsewhere opens nothing.
    d.cell("Form3.MSFlexGrid1", 1, 3);
    EXPECT_FALSE(d.form("Form23").loaded());
    struct Case {
        int row;
        const char* title;
        const char* low;
        std::uint32_t back0;
    } cases[] = {{2, "降水量(㎜)の階級区分値", "    少ない", 0x00FF8080u},
                 {12, "平均気温(℃)の階級区分値", "    低い　", 0x00FFD0FFu},
                 {35, "日照時間(時間)の階級区分値", "    少ない", 0x00D0FFFFu}};
    for (const Case& c : cases) {
        d.cell("Form3.MSFlexGrid1", c.row, 4);
        ASSERT_TRUE(d.form("Form23").visible());
        EXPECT_EQ(caption("Form23.lblyoso"), c.title);
        EXPECT_EQ(caption("Form23.lblkubun(1)"), c.low);
        EXPECT_EQ(d.control("Form23.lblkubun(0)").state().back_color, c.back0);
        EXPECT_EQ(caption("Form23.lblchiten"), "11001 稚内(WAKKANAI)");
        EXPECT_EQ(caption("Form23.lbltokei"), "統計期間：1979-2000");
        EXPECT_EQ(caption("Form23.lblnenshu"), "資料年数：22");
        EXPECT_EQ(caption("Form23.lbldata1(1)"), "-2.5");
        EXPECT_EQ(caption("Form23.lbldata6(1)"), "-2.0");
        EXPECT_EQ(caption("Form23.lbldata14(1)"), "7.5");
    }
    d.cell("Form3.MSFlexGrid1", 2, 2);
    EXPECT_EQ(caption("Form23.lbldata1(2)"), "-");
    EXPECT_EQ(caption("Form23.lbldata2(2)"), " ");
    EXPECT_EQ(caption("Form23.lbldata3(2)"), "4.2");
    EXPECT_EQ(caption("Form23.lbldata3(5)"), "-2.3");
    // The window stays open with the table gone, and refills for a snow station.
    d.click("Form3.mnu_close");
    EXPECT_TRUE(d.form("Form23").visible());
    d.pick("Form2.lstchiten", kNumakawa);
    d.pick("Form2.lstkikan", 0);
    d.click("Form2.cmdstart");
    d.cell("Form3.MSFlexGrid1", 5, 2);
    EXPECT_EQ(caption("Form23.lblyoso"), "積雪の深さ最大(cm)の階級区分値");
    EXPECT_EQ(caption("Form23.lblkubun(1)"), "少ない");
    EXPECT_EQ(caption("Form23.lblkubun(3)"), " 多い");
    EXPECT_EQ(d.control("Form23.lblkubun(4)").state().fore_color, 0x00FFFFFFu);
    EXPECT_EQ(caption("Form23.lbldata1(1)"), "35");
    EXPECT_EQ(caption("Form23.lbldata25(5)"), "146");
}

// The y of a text in centimetres from the top edge.
double cm(double twips) {
    return twips / 567.0;
}

TEST_F(NetnormsTest, TheSheetOfAFourElementStation) {
    standard_tree();
    start();
    open_table(11, kWakkanai);
    d.click("Form3.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙  1 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.orientation, 1);
    auto t = texts(doc.pages[0]);
    const auto* head = find_text(t, "zazi(地域気象観測)月･年･３か月別平年値");
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(cm(head->y), 0.7, 0.01);
    EXPECT_NE(find_text(t, "11001 稚内(WAKKANAI)"), nullptr);
    // Block tops from the horizontal rules at 1.5 cm.
    std::vector<double> tops;
    double bottom = 0;
    for (const auto& l : lines_of(doc.pages[0])) {
        if (l.y1 == l.y2 && std::abs(cm(l.x1) - 1.5) < 0.01)
            bottom = std::max(bottom, cm(l.y1));
    }
    EXPECT_NEAR(bottom, 27.29, 0.02);
    const auto* sunshine = find_text(t, "日照時間");
    ASSERT_NE(sunshine, nullptr);
    EXPECT_NEAR(cm(sunshine->y), 24.17 - 0.32, 0.02);
    // The precipitation row: six-character fields, the season blank before the 3-month ones.
    const auto* rain = find_text(t, "合計(㎜)");
    ASSERT_NE(rain, nullptr);
    EXPECT_NEAR(cm(rain->y), 3.2 + 0.05 + 0.39, 0.02);
    EXPECT_NE(find_text(t, "   1.0"), nullptr);
    EXPECT_NE(find_text(t, "   11.1"), nullptr); // 12-2月 of the precipitation total
    EXPECT_NE(find_text(t, "(統計期間1979-2000  資料年数 22)"), nullptr);
    // A boundary stands half a row below its word.
    const auto* word = find_text(t, "  (かなり多い)");
    ASSERT_NE(word, nullptr);
    bool half_lower = false;
    for (const auto& x : t)
        if (std::abs(cm(x.y) - (cm(word->y) + 0.195)) < 0.005 && std::abs(cm(x.x) - 3.9) < 0.01)
            half_lower = true;
    EXPECT_TRUE(half_lower);
    // Blocks 5 and 6 carry no 3-month heads: four blocks of five with them.
    int heads = 0;
    for (const auto& x : t)
        heads += x.text == " 12-2月";
    EXPECT_EQ(heads, 5);
}

TEST_F(NetnormsTest, EachKindsSheetEndsAtItsLastBlock) {
    standard_tree();
    start();
    struct Case {
        int area;
        std::string item;
        double bottom;
        int blocks;
    } cases[] = {{11, kHamatonbetsu, 9.05, 1},
                 {44, kOme, 23.47, 6},
                 {11, kWakkanai, 27.29, 7},
                 {11, kNumakawa, 12.48, 2}};
    std::size_t printed = 0;
    for (const Case& c : cases) {
        open_table(c.area, c.item);
        d.click("Form3.mnu_print");
        d.answer("yes");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), ++printed);
        const auto& page = d.printed().back().pages.at(0);
        double bottom = 0;
        int verticals = 0;
        for (const auto& l : lines_of(page)) {
            if (l.y1 == l.y2)
                bottom = std::max(bottom, cm(l.y1));
            else
                ++verticals;
        }
        EXPECT_NEAR(bottom, c.bottom, 0.02) << c.item;
        EXPECT_EQ(verticals, c.blocks) << c.item;
        d.click("Form3.mnu_close");
    }
}

TEST_F(NetnormsTest, TheSnowSheetAndTheRefusals) {
    standard_tree();
    start();
    open_table(11, kNumakawa);
    d.click("Form3.mnu_print");
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("form9").visible());
    d.click("Form3.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts(d.printed()[0].pages[0]);
    // Snow boundaries in whole centimetres: "###0" in a six-character field, one more blank in a season.
    EXPECT_NE(find_text(t, "    10"), nullptr);
    EXPECT_NE(find_text(t, "    111"), nullptr);
    EXPECT_EQ(find_text(t, "日照時間"), nullptr);
    double lowest = 0;
    for (const auto& x : t)
        lowest = std::max(lowest, cm(x.y));
    EXPECT_LT(lowest, 12.48);
    // No printer: the user is told, nothing is left half done.
    d.backend().set_printers({});
    d.click("Form3.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_EQ(d.printed().size(), 1u);
}

} // namespace
