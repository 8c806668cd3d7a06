// normview driven as a user would: start-up from the environment file and the station index, the menu's
// modes and lists, the station table with its sub-windows, the copy and the two-sheet print, on small data
// trees written by the fixture writers.
#include "apps/normview/tests/test_tree.h"
#include "platform/files/error.h"
#include "platform/files/io.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"
#include "shared/normals/normals_record.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <variant>

void register_normview();

namespace {

using namespace normview_test;

// A station with a few elements in every file.
void write_station(const Tree& tree) {
    auto temp = line("11", 500, thirteen(-5));
    temp.cells[0] = fx::present(153);
    temp.cells[12] = fx::missing();
    auto humidity = line("11", 2000, thirteen(70));
    auto wind = line("11", 2700, std::vector<int>(13, 1216));
    wind.cells[1] = fx::present(1299); // direction 99: not in the table
    auto boundary = line("11", 525, std::vector<int>(13, 215));
    boundary.cells[1] = fx::not_applicable();
    auto other_station = line("11", 600, thirteen(1), "47402");
    auto pressure = line("11", 100, thirteen(10100));
    pressure.years = 0; // no statistics period
    auto snow_boundary = line("11", 6025, std::vector<int>(13, 0));
    tree.file(fx::monthly_normals_path("47401"), {temp, humidity, wind, boundary, other_station, pressure,
                                                  snow_boundary, line("11", 9999, thirteen(0))});
    auto season_temp = line("10", 500, std::vector<int>(12, 99));
    auto season_humidity = line("10", 2000, std::vector<int>(12, 50)); // monthly only: never taken
    season_temp.years = 10;
    tree.file(fx::three_month_normals_path("47401"), {season_temp, season_humidity});
    auto snow_first = line("16", 7300, {1125});
    auto snow_last = line("16", 7400, {405});
    snow_last.first_year = 1981;
    auto frost_first = line("16", 7500, {0});
    frost_first.cells[0] = fx::missing();
    auto frost_last = line("16", 7600, {415});
    frost_last.first_year = 1961;
    auto fuji = line("16", 7900, {1001});
    fuji.name = "富士山";
    auto none = line("16", 7900, {0});
    none.cells[0] = fx::not_applicable();
    none.name = "無";
    tree.file(fx::seasonal_normals_path("47401"),
              {snow_first, snow_last, frost_first, frost_last, fuji, none});
}

// By station, the station's label, the monthly kind and the start button: the station table opens.
void open_station_table(Driver& d, int label = 401) {
    d.click("Form2.cmdchiten");
    d.click("Form2.lblchiten(" + std::to_string(label) + ")");
    d.pick("Form2.lstkikan", 0);
    d.click("Form2.cmdstart");
}

class NormviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_normview(); }
    Tree tree;
    Driver d;

    void start() { d.start("normview", DriverOptions{.dir = tree.program()}); }
    bool shown(const std::string& target) { return d.control(target).state().visible; }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }

    void open_table(int label = 401) { open_station_table(d, label); }
};

TEST_F(NormviewTest, NoEnvironmentFileEndsWithTheCriticalMessage) {
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kEnvFailure);
    EXPECT_EQ(d.box()->msg.style, 16);
    EXPECT_TRUE(d.form("Form1").visible());
    EXPECT_FALSE(d.form("Form2").visible());
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(NormviewTest, TwoItemsAreTooFewAFourthIsIgnored) {
    ASSERT_TRUE(fx::write_environment_lines(tree.t.path() / "normals", {"\"1\"", "\"d:\\\""}));
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kEnvFailure);
    d.answer("ok");
    EXPECT_TRUE(d.ended());

    Driver d2;
    ASSERT_TRUE(fx::write_environment_lines(
        tree.t.path() / "normals", {"\"1\"", "\"" + tree.disc().string() + "\"", "\"f\"", "\"extra\""}));
    tree.index(two_stations());
    d2.start("normview", DriverOptions{.dir = tree.program()});
    EXPECT_EQ(d2.box(), nullptr);
    EXPECT_TRUE(d2.form("Form2").visible());
}

TEST_F(NormviewTest, NoStationIndexNamesTheDataPathAndEnds) {
    tree.environment("e:\\normals");
    start();
    ASSERT_NE(d.box(), nullptr);
    // The program's words, then the index as it would lie on that drive and the system's reason.
    EXPECT_EQ(
        d.box()->msg.prompt.rfind(
            "環境設定ファイルで指定された e:\\normals ドライブにアクセスしましたが、環境設定ファイルが"
            "見つかりません。\r\nCD-ROMの確認、環境設定をおこなって下さい。\r\nプログラムを終了します。\r",
            0),
        0u);
    EXPECT_NE(d.box()->msg.prompt.find("/normal_surface/surface_station_index.csv: " +
                                       platform::files::system_error_text(ENOENT)),
              std::string::npos);
    EXPECT_EQ(d.box()->msg.style, 16);
    EXPECT_FALSE(d.form("Form2").visible());
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(NormviewTest, AShortIndexRecordIsReportedAndTheRestShown) {
    tree.environment();
    ASSERT_TRUE(fx::write_cp932(tree.disc(), fx::station_index_path(),
                                fx::surface_station_index_text(two_stations()) + "47402,途中"));
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("読み込めた 2 地点"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form2").visible());
}

TEST_F(NormviewTest, OpeningStateAndStationChoice) {
    tree.environment();
    tree.index(two_stations());
    start();
    ASSERT_EQ(d.box(), nullptr);
    EXPECT_EQ(caption("Form2.lblmsg"), "表示形式を選択してください。");
    EXPECT_FALSE(shown("Form2.cmdstart"));
    EXPECT_FALSE(shown("Form2.lstkikan"));
    EXPECT_FALSE(shown("Form2.Image1"));
    EXPECT_FALSE(shown("Form2.lblchiten(401)"));
    auto lines_shown = [&] {
        std::vector<bool> v;
        for (int i = 0; i <= 8; ++i)
            v.push_back(shown("Form2.Line1(" + std::to_string(i) + ")"));
        return v;
    };
    EXPECT_EQ(lines_shown(), std::vector<bool>(9, false));
    EXPECT_EQ(d.form("Form2").find_control("Line1", 9), nullptr);

    d.click("Form2.cmdchiten");
    EXPECT_EQ(lines_shown(), std::vector<bool>(9, true));
    EXPECT_TRUE(shown("Form2.Image1"));
    EXPECT_TRUE(shown("Form2.lblchiten(532)"));
    EXPECT_EQ(caption("Form2.lblmsg"), "地点を選択してください。");
    EXPECT_EQ(d.control("Form2.Picture1").state().back_color, 0x000000FFu);

    d.click("Form2.lblchiten(532)");
    EXPECT_EQ(caption("Form2.lblmsg"), "昭和基地(南極)のデータを表示します。");
    EXPECT_EQ(d.control("Form2.lblchiten(532)").state().back_style, 1);
    EXPECT_EQ(d.control("Form2.lstkikan").state().items.size(), 4u);
    EXPECT_FALSE(shown("Form2.cmdstart"));

    d.click("Form2.lblchiten(401)");
    EXPECT_EQ(d.control("Form2.lblchiten(532)").state().back_style, 0);
    EXPECT_EQ(d.control("Form2.lstkikan").state().list_index, -1);
    d.pick("Form2.lstkikan", 0);
    EXPECT_EQ(caption("Form2.lblmsg"), "処理を開始できます。");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    d.click("Form2.cmdend");
    EXPECT_TRUE(d.ended());
}

TEST_F(NormviewTest, ElementModeListsGroupsAndItems) {
    tree.environment();
    tree.index(two_stations());
    start();
    d.click("Form2.cmdall");
    EXPECT_EQ(caption("Form2.lblmsg"), "種別を選択してください。");
    EXPECT_EQ(d.control("Form2.lstkikan").state().items.size(), 5u);
    d.pick("Form2.lstkikan", 0);
    EXPECT_TRUE(shown("Form2.lstkomoku"));
    EXPECT_EQ(d.control("Form2.lstkomoku").state().items.size(), 17u);
    struct Case {
        int group;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {16, {"雪(降雪)日数", "霧日数", "雷日数", "不照日数"}},
        {15, {"降雪の深さ合計(cm)", "降雪の深さ日合計の最大(cm)"}},
        {3,
         {"日最高気温平均(℃)", "日最高気温0.0℃未満日数", "日最高気温25.0℃以上日数", "日最高気温30.0℃以上日数",
          "日最高気温35.0℃以上日数"}},
    };
    for (const Case& c : cases) {
        d.pick("Form2.lstkomoku", c.group);
        const auto& items = d.control("Form2.lstyoso").state().items;
        ASSERT_EQ(items.size(), c.items.size()) << c.group;
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].text, c.items[i]);
    }
    d.pick("Form2.lstyoso", 1);
    EXPECT_EQ(caption("Form2.lblmsg"), "「処理開始」を開始できます。");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    // A new group leaves the start button as it was until an item is clicked.
    d.pick("Form2.lstkomoku", 0);
    EXPECT_TRUE(shown("Form2.cmdstart"));
    // The daily kind opens the daily table of every station; its files are missing here.
    d.pick("Form2.lstkikan", 3);
    d.pick("Form2.lstyoso", 0);
    d.click("Form2.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form15").visible());
    EXPECT_EQ(caption("Form2.lblmsg"), "処理中です。");
    d.click("Form15.mnu_close");
    EXPECT_EQ(caption("Form2.lblmsg"), "");
    // The seasonal kind exists in element mode only.
    d.pick("Form2.lstkikan", 4);
    EXPECT_EQ(d.control("Form2.lstyoso").state().items.size(), 2u);
    d.click("Form2.cmdprint");
    EXPECT_FALSE(shown("Form2.lstkikan"));
    EXPECT_TRUE(d.form("Form4").visible());
}

TEST_F(NormviewTest, StationTableShowsTheNormals) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    open_table();
    ASSERT_EQ(d.box(), nullptr);
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(caption("Form3.lbltitle"), "47401 稚内 (わっかない)");
    EXPECT_EQ(caption("Form3.lblzahyo"), "北緯43度24.9分  東経141度41分  標高2.8m");
    auto& g = d.grid("Form3.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 76);
    ASSERT_EQ(g.cols(), 31);
    EXPECT_EQ(g.text_matrix(0, 2), "１月");
    EXPECT_EQ(g.text_matrix(0, 15), "年");
    EXPECT_EQ(g.text_matrix(0, 17), "11-１月");
    EXPECT_EQ(g.text_matrix(0, 14), "");
    // Mean temperature: 15.3, -0.4 .. the year missing; 3-month values from the 3-month file.
    EXPECT_EQ(g.text_matrix(5, 2), "15.3");
    EXPECT_EQ(g.text_matrix(5, 3), "-0.4");
    EXPECT_EQ(g.text_matrix(5, 7), "0.0");
    EXPECT_EQ(g.text_matrix(5, 15), " ");
    EXPECT_EQ(g.text_matrix(5, 17), "9.9");
    EXPECT_EQ(g.text_matrix(5, 29), "1971-2000");
    EXPECT_EQ(g.text_matrix(5, 30), "30");
    // Humidity whole; monthly only, so its 3-month cells stay blank.
    EXPECT_EQ(g.text_matrix(20, 2), "70");
    EXPECT_EQ(g.text_matrix(20, 17), " ");
    // Wind direction and frequency; a direction outside the table shows as missing.
    EXPECT_EQ(g.text_matrix(31, 2), "  N 12");
    EXPECT_EQ(g.text_matrix(31, 3), "  X 12");
    // No statistics period: blank period and years, values still shown.
    EXPECT_EQ(g.text_matrix(3, 2), "1010.0");
    EXPECT_EQ(g.text_matrix(3, 29), " ");
    EXPECT_EQ(g.text_matrix(3, 30), " ");
    // The other station's line is not taken; rows without a slot show nothing.
    EXPECT_EQ(g.text_matrix(8, 2), " ");
    EXPECT_EQ(g.text_matrix(9, 2), "");
    EXPECT_EQ(g.text_matrix(33, 2), "");
    EXPECT_EQ(g.text_matrix(75, 1), "初終日･初冠雪");
    // A screen of 14000 twips or less takes the narrow layout.
    EXPECT_EQ(g.state().font.size, d.app().screen_width() > 14000 ? 10.5 : 10);
}

// A 3-month file that opens but holds no line of the station (empty, or other stations' lines) is no fault:
// the table opens without a message, its 3-month cells blank and its monthly cells filled.
TEST(NormviewBadFiles, AThreeMonthFileWithoutTheStationGivesBlanksAndNoMessage) {
    register_normview();
    const std::vector<std::vector<fx::NormalsLineFields>> files = {
        {}, {line("10", 500, std::vector<int>(12, 99), "47402"), line("11", 500, thirteen(1))}};
    for (const auto& lines : files) {
        SCOPED_TRACE(lines.size());
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        write_station(tree);
        tree.file(fx::three_month_normals_path("47401"), lines);
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        open_station_table(d);
        EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form3").visible());
        const auto& g = d.grid("Form3.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(5, 2), "15.3");
        EXPECT_EQ(g.text_matrix(5, 17), " ");
        EXPECT_EQ(g.text_matrix(5, 28), " ");
    }
}

// Whatever stands in place of the station's monthly file, the table opens and the message names the file it
// could not read (a huge one as too large); LF line ends read as CR LF.
TEST(NormviewBadFiles, BadNormalsFilesAreNamedAndTheTableStillOpens) {
    using fx::BadFile;
    register_normview();
    for (BadFile kind : fx::kBadFiles) {
        SCOPED_TRACE(fx::bad_file_name(kind));
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        write_station(tree);
        const std::string relative = fx::monthly_normals_path("47401");
        auto good = platform::files::read_file((tree.disc() / relative).string());
        ASSERT_TRUE(good);
        ASSERT_TRUE(fx::write_bad_file(tree.disc(), relative, kind, *good));
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        open_station_table(d);
        if (kind == BadFile::lf_only) {
            EXPECT_EQ(d.box(), nullptr);
            EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(20, 2), "70"); // a line after the first
        } else if (kind == BadFile::empty || kind == BadFile::cut) {
            // Read as they stand: what their lines hold, blanks for the rest, and no word.
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else if (kind == BadFile::random) {
            // Every line is read; the file is named once with what is wrong with its text.
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt,
                      "平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n" +
                          (tree.disc() / relative).string() + ": " + shared::kNoTextBytes);
            d.answer("ok");
        } else if (kind == BadFile::huge) {
            // Not unreadable but too large: the file, its size and the reader's bound.
            ASSERT_NE(d.box(), nullptr);
            const std::string text = d.box()->msg.prompt;
            EXPECT_EQ(text.rfind("平年値のファイルが大きすぎるため読み込めません\r", 0), 0u) << text;
            EXPECT_NE(text.find("nml_sfc_m_47401.csv\r大きさ "), std::string::npos) << text;
            EXPECT_NE(text.find(" バイト（読み込めるのは " +
                                std::to_string(shared::normals::kMaxNormalsFileBytes) + " バイトまで）"),
                      std::string::npos)
                << text;
            d.answer("ok");
        } else {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_NE(d.box()->msg.prompt.find("読み込めませんでした"), std::string::npos);
            EXPECT_NE(d.box()->msg.prompt.find("nml_sfc_m_47401.csv"), std::string::npos)
                << d.box()->msg.prompt;
            EXPECT_EQ(d.box()->msg.prompt.find("nml_sfc_3m_47401.csv"), std::string::npos);
            d.answer("ok");
        }
        EXPECT_TRUE(d.form("Form3").visible());
        d.click("Form3.mnu_close");
        EXPECT_TRUE(d.failure().empty());
    }
}

// The station's files as the disc holds them: the lines in ascending element code, the 3-month elements
// among the monthly ones.
void write_in_code_order(const Tree& tree) {
    std::vector<fx::NormalsLineFields> monthly, three;
    for (int code : {100, 500, 2000, 3500, 4000, 4600, 5600, 6000})
        monthly.push_back(line("11", code, thirteen(70)));
    for (int code : {500, 3500, 4000, 6000})
        three.push_back(line("10", code, std::vector<int>(12, 99)));
    tree.file(fx::monthly_normals_path("47401"), monthly);
    tree.file(fx::three_month_normals_path("47401"), three);
    tree.file(fx::seasonal_normals_path("47401"), {line("16", 7300, {1125})});
}

// The station's monthly, 3-month and seasonal files as their layout allows them: nothing ties the elements of
// the monthly file to the 3-month file's, their lines stand in any order among lines of other kinds,
// stations and element codes, and the last line may lack its end. The table shows each element from the
// lines it has, blank where it has none, and no box comes.
TEST(NormviewSoundFiles, TheStationTableTakesEachElementFromItsOwnLines) {
    register_normview();
    struct Files {
        std::vector<fx::NormalsLineFields> monthly, three;
    };
    auto files = [](std::vector<int> monthly_codes, std::vector<int> three_codes, bool reversed = false) {
        if (reversed) {
            std::reverse(monthly_codes.begin(), monthly_codes.end());
            std::reverse(three_codes.begin(), three_codes.end());
        }
        Files f;
        for (int code : monthly_codes)
            f.monthly.push_back(line("11", code, thirteen(70)));
        for (int code : three_codes)
            f.three.push_back(line("10", code, std::vector<int>(12, 99)));
        return f;
    };
    const std::vector<int> monthly = {100, 500, 2000, 3500, 4000, 4600, 5600, 6000},
                           monthly_fewer = {100, 2000, 3500, 4000, 4600, 5600, 6000},
                           three = {500, 3500, 4000, 6000}, three_fewer = {3500, 4000, 6000};
    Files foreign = files(monthly, three);
    foreign.monthly.insert(foreign.monthly.begin(), line("11", 500, thirteen(1), "47402"));
    foreign.monthly.push_back(line("10", 500, std::vector<int>(12, 1)));
    foreign.monthly.push_back(line("11", 9999, thirteen(1)));
    foreign.three.insert(foreign.three.begin(), line("11", 500, thirteen(1)));
    struct Case {
        const char* name;
        Files files;
        bool without_last_end;
        // mean temperature in January and in the first 3-month period
        const char *january, *first_three;
    };
    const Case cases[] = {
        {"a monthly file without an element of the 3-month file", files(monthly_fewer, three), false, " ",
         "9.9"},
        {"a 3-month file without an element of the monthly file", files(monthly, three_fewer), false, "7.0",
         " "},
        {"another order", files(monthly, three, true), false, "7.0", "9.9"},
        {"foreign lines", foreign, false, "7.0", "9.9"},
        {"the last line without its end", files(monthly, three), true, "7.0", "9.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        tree.file(fx::monthly_normals_path("47401"), c.files.monthly);
        tree.file(fx::three_month_normals_path("47401"), c.files.three);
        tree.file(fx::seasonal_normals_path("47401"), {line("16", 7300, {1125})});
        if (c.without_last_end) {
            for (const std::string& path :
                 {fx::monthly_normals_path("47401"), fx::three_month_normals_path("47401"),
                  fx::seasonal_normals_path("47401")})
                ASSERT_TRUE(fx::drop_last_line_end(tree.disc() / path));
        }
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        open_station_table(d);
        ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form3").visible());
        const auto& g = d.grid("Form3.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(5, 2), c.january);
        EXPECT_EQ(g.text_matrix(5, 17), c.first_three);
        EXPECT_EQ(g.text_matrix(20, 2), "70");
    }
}

// The station's monthly file in each sound form a disc may hold it, its last line a second mean temperature
// line: every form is read as it stands. The table shows what the lines hold, the series print prints the
// sheet without calling it blank, and only the file holding a byte that no text holds is named, once.
TEST(NormviewSoundFiles, EachSoundFormOfTheMonthlyFileIsReadAsItStands) {
    register_normview();
    const std::vector<std::string> lines = {
        fx::normals_line(line("11", 500, thirteen(70))), fx::normals_line(line("11", 100, thirteen(10100))),
        fx::normals_line(line("11", 2000, thirteen(70))), fx::normals_line(line("11", 500, thirteen(90)))};
    for (const auto& c : fx::sound_normals_cases()) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        write_in_code_order(tree);
        const fs::path file = tree.disc() / fx::monthly_normals_path("47401");
        ASSERT_TRUE(
            fx::write_sound_normals_file(tree.disc(), fx::monthly_normals_path("47401"), lines, c.kind, 13));
        const std::string damaged =
            "平年値のファイルの内容が正しくありません。読み込めた値を表示します。\r\n" + file.string() +
            ": " + shared::kNoTextBytes;
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        open_station_table(d);
        if (c.damaged) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, damaged);
            d.answer("ok");
        }
        ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form3").visible());
        const auto& g = d.grid("Form3.MSFlexGrid1");
        const bool empty = c.kind == fx::SoundNormals::empty;
        // January from the last line; the year left by the first line where the last has no flag there.
        EXPECT_EQ(g.text_matrix(5, 2), empty ? " " : "9.0");
        EXPECT_EQ(g.text_matrix(5, 15),
                  empty ? " "
                  : c.kind == fx::SoundNormals::blank_last_flag || c.kind == fx::SoundNormals::short_last_line
                      ? "8.2"
                      : "10.2");
        d.click("Form3.mnu_close");

        Driver p;
        p.start("normview", DriverOptions{.dir = tree.program()});
        p.click("Form2.cmdprint");
        p.pick("Form4.lstchiten", 0);
        p.click("Form4.cmdprint");
        if (c.damaged) {
            ASSERT_NE(p.box(), nullptr);
            EXPECT_EQ(p.box()->msg.prompt, damaged);
            p.answer("ok");
        }
        EXPECT_EQ(p.box(), nullptr) << p.box()->msg.prompt;
        ASSERT_EQ(p.printed().size(), 1u);
        EXPECT_EQ(p.printed()[0].pages.size(), 2u);
    }
}

// Each fault a disc copy shows in the station's monthly file: the table still opens, and the box names the
// file as it lies on the disc and why. A file broken off inside a line is read as it stands, without a word;
// one of bytes no text holds shows what its lines gave, the file named once.
TEST(NormviewBadFiles, AMonthlyFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    register_normview();
    for (const auto& c : fx::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        Tree tree;
        tree.environment();
        tree.index(two_stations());
        write_in_code_order(tree);
        const fs::path file = tree.disc() / fx::monthly_normals_path("47401");
        ASSERT_TRUE(c.put(file));
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        open_station_table(d);
        expect_fault_box(d, c, file);
        ASSERT_TRUE(d.form("Form3").visible());
        EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(20, 2), c.name == "half" ? "70" : " ");
        c.undo(file);
    }
    // Nor is the whole file told anything.
    Tree tree;
    tree.environment();
    tree.index(two_stations());
    write_in_code_order(tree);
    Driver d;
    d.start("normview", DriverOptions{.dir = tree.program()});
    open_station_table(d);
    EXPECT_EQ(d.box(), nullptr);
}

// The environment file is read for its first few KB; what gives no three items ends the viewer with its
// message, as the environment file's readers do; LF line ends and a huge file that starts well read as good.
TEST(NormviewBadFiles, BadEnvironmentFilesEndWithTheMessageOrReadAsGood) {
    using fx::BadFile;
    register_normview();
    for (BadFile kind : fx::kBadFiles) {
        SCOPED_TRACE(fx::bad_file_name(kind));
        Tree tree;
        tree.index(two_stations());
        auto good = shared::environment_file_bytes({"12632256", tree.disc().string(), "ＭＳ Ｐゴシック"});
        ASSERT_TRUE(good);
        ASSERT_TRUE(fx::write_bad_file(tree.t.path() / "normals", "start.txt", kind, *good));
        Driver d;
        d.start("normview", DriverOptions{.dir = tree.program()});
        if (kind == BadFile::lf_only || kind == BadFile::huge) {
            EXPECT_EQ(d.box(), nullptr);
            EXPECT_TRUE(d.form("Form2").visible());
            continue;
        }
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.style, 16);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
        EXPECT_TRUE(d.failure().empty());
    }
}

TEST_F(NormviewTest, CopyLeavesOutThinClassAndSeasonRows) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    open_table();
    d.click("Form3.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string clip = d.clipboard();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < clip.size();) {
        std::size_t end = clip.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(clip.substr(at, end - at));
        at = end + 2;
    }
    EXPECT_EQ(
        lines[0],
        "地上気象観測月･年･３か月平年値\t47401 稚内 (わっかない)\t北緯43度24.9分  東経141度41分  標高2.8m");
    // Row 0 and every row with an item caption but the six class and season rows: 76 - 17 thin - 1 - 6 + 1.
    EXPECT_EQ(lines.size(), 1u + 53u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 28) << lines[i];
    EXPECT_EQ(lines[1].rfind("要素\t項目\t１月\t", 0), 0u);
    for (const auto& l : lines)
        EXPECT_EQ(l.find("階級区分値"), std::string::npos);
}

TEST_F(NormviewTest, ClassAndSeasonWindowsShowWhatTheTableHolds) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    open_table();
    d.cell("Form3.MSFlexGrid1", 5, 2); // a value row opens nothing
    EXPECT_FALSE(d.form("Form23").loaded());
    d.cell("Form3.MSFlexGrid1", 6, 2);
    ASSERT_TRUE(d.form("Form23").visible());
    EXPECT_EQ(caption("Form23.lblyoso"), "平均気温(℃)の階級区分値");
    EXPECT_EQ(caption("Form23.lblchiten"), "47401 稚内 (わっかない)");
    EXPECT_EQ(caption("Form23.lbltokei"), "統計期間：1971-2000");
    EXPECT_EQ(caption("Form23.lblnenshu"), "資料年数：30");
    EXPECT_EQ(caption("Form23.lblkubun(1)"), "    低い　");
    EXPECT_EQ(caption("Form23.lbldata1(1)"), "15.3");
    EXPECT_EQ(caption("Form23.lbldata1(5)"), "21.5"); // boundary 0525 in the last column
    EXPECT_EQ(caption("Form23.lbldata2(5)"), "-");
    EXPECT_EQ(caption("Form23.lbldata1(2)"), " "); // no 0522 line
    EXPECT_EQ(caption("Form23.lbldata14(1)"), "9.9");
    // The snowfall row refills the open window: blue, "少ない" and whole centimetres.
    d.cell("Form3.MSFlexGrid1", 57, 2);
    EXPECT_EQ(caption("Form23.lblkubun(1)"), "少ない");
    EXPECT_EQ(caption("Form23.lblkubun(3)"), " 多い");
    EXPECT_EQ(caption("Form23.lblyoso"), "降雪の深さ合計(cm)の階級区分値");
    EXPECT_EQ(caption("Form23.lbldata1(5)"), "0");
    EXPECT_EQ(caption("Form23.lbldata1(1)"), " ");
    EXPECT_EQ(caption("Form23.lbltokei"), "統計期間： ");

    d.cell("Form3.MSFlexGrid1", 75, 2);
    ASSERT_TRUE(d.form("Form7").visible());
    EXPECT_EQ(caption("Form7.lbltitle"), "47401 稚内 (わっかない)");
    EXPECT_EQ(caption("Form7.lbldata1(0)"), "11月25日");
    EXPECT_EQ(caption("Form7.lbldata1(1)"), " 4月 5日");
    // The first day's period stays although the last day's differs.
    EXPECT_EQ(caption("Form7.lbldata1(2)"), "(1971-2000  資料年数 30)");
    // A missing first day blanks the period, which the last day's line then fills.
    EXPECT_EQ(caption("Form7.lbldata2(0)"), " ");
    EXPECT_EQ(caption("Form7.lbldata2(2)"), "(1961-2000  資料年数 30)");
    // No ice lines: empty.
    EXPECT_EQ(caption("Form7.lbldata3(0)"), "");
    // One mountain (the not-applicable line adds none).
    EXPECT_EQ(caption("Form7.lbldata4(0)"), "富士山");
    EXPECT_EQ(caption("Form7.lbldata4(1)"), "10月 1日");
    EXPECT_EQ(caption("Form7.lbldata5(0)"), "");
    EXPECT_EQ(d.control("Form7.lbldata9(2)").state().back_color, 0x00FFE0E0u);
}

TEST_F(NormviewTest, PrintAsksThenPrintsTwoSheets) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    open_table();
    d.click("Form3.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４タテ」用紙  2 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("form9").loaded());

    d.click("Form3.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, platform::draw::orientation::Portrait);
    ASSERT_EQ(doc.pages.size(), 2u);
    auto texts = [&](int page) {
        std::vector<platform::draw::TextItem> v;
        for (const auto& item : doc.pages[static_cast<std::size_t>(page)].items)
            if (auto* t = std::get_if<platform::draw::TextItem>(&item))
                v.push_back(*t);
        return v;
    };
    auto find = [&](int page, const std::string& s) -> const platform::draw::TextItem* {
        static std::vector<platform::draw::TextItem> keep;
        keep = texts(page);
        for (const auto& t : keep)
            if (t.text == s)
                return &t;
        return nullptr;
    };
    ASSERT_NE(find(0, "地上気象観測月･年･３か月別平年値"), nullptr);
    ASSERT_NE(find(0, "47401 稚内 (わっかない)"), nullptr);
    // Block 3, the mean temperature: 15.3 at the first column of line 1, the 3-month value with its lead
    // blank.
    const auto* v = find(0, "  15.3");
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x, 850.5 + 2.4 * 567, 0.5);
    EXPECT_NEAR(v->y, (6.0 + 0.05 + 0.35) * 567, 1.0); // block 3 stands 6.0 cm from the top edge
    EXPECT_NE(find(0, "    9.9"), nullptr);
    EXPECT_NE(find(0, "(統計期間1971-2000  資料年数 30)"), nullptr);
    // The boundary 0525 under "(かなり高い)", half a pitch lower.
    EXPECT_NE(find(0, "  21.5"), nullptr);
    EXPECT_NE(find(0, "  (かなり高い)"), nullptr);
    // Sheet 2: seasonal dates, the mountain, and the phenomenon block's title.
    EXPECT_NE(find(1, "季節現象の初終日"), nullptr);
    EXPECT_NE(find(1, "11月25日"), nullptr);
    EXPECT_NE(find(1, "富士山"), nullptr);
    EXPECT_NE(find(1, "大気現象の日数(日)"), nullptr);
    EXPECT_NE(find(1, "  (かなり少ない)"), nullptr);
}

TEST_F(NormviewTest, CloseHidesTheStartButtonAndMissingFilesAreSaid) {
    tree.environment();
    tree.index(two_stations());
    start();
    open_table();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("nml_sfc_m_47401.csv"), std::string::npos);
    EXPECT_NE(d.box()->msg.prompt.find("nml_sfc_3m_47401.csv"), std::string::npos);
    d.answer("ok");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(5, 2), " ");
    d.click("Form3.mnu_close");
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_FALSE(shown("Form2.cmdstart"));
}

TEST_F(NormviewTest, SecondSheetBlocksStandAtFixedHeights) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    open_table();
    d.click("Form3.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    std::vector<double> left_rules, right_rules;
    for (const auto& item : d.printed()[0].pages[1].items)
        if (auto* l = std::get_if<platform::draw::LineItem>(&item); l && l->y1 == l->y2) {
            if (std::abs(l->x1 - 850.5) < 0.5)
                left_rules.push_back(l->y1 / 567);
            else if (std::abs(l->x1 - (850.5 + 10 * 567)) < 0.5)
                right_rules.push_back(l->y1 / 567);
        }
    // Three rules a block: top, under the heading line, bottom.
    const double tops[] = {3.2, 6.7, 13.35, 17.2, 23.15, 25.6};
    ASSERT_EQ(left_rules.size(), 18u);
    for (int b = 0; b < 6; ++b)
        EXPECT_NEAR(left_rules[static_cast<std::size_t>(3 * b)], tops[b], 0.001) << b;
    // One mountain: the snow-cap frame stays four lines high, level with the seasonal block.
    ASSERT_EQ(right_rules.size(), 3u);
    EXPECT_NEAR(right_rules[0], 25.6, 0.001);
    EXPECT_NEAR(right_rules[2], 27.0, 0.001);
}

TEST_F(NormviewTest, NoPrinterSaysNothingWasPrinted) {
    tree.environment();
    tree.index(two_stations());
    write_station(tree);
    start();
    d.backend().set_printers({});
    open_table();
    d.click("Form3.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_TRUE(d.grid("Form3.MSFlexGrid1").redraw());
}

} // namespace
