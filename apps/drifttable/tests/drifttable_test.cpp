// drifttable driven as a user would: start-up from the environment file and the snow station index, the
// menu's steps in both display kinds, the station table with its class divisions, copy and print, and the
// area table with its copy and print, on small data trees written by the fixture writers.
#include "apps/drifttable/tests/test_tree.h"
#include "platform/files/error.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>

// Drives the drifttable program through a scripted driver and checks what its windows, grids,
// clipboard and printed pages hold. Each fixture test gets its own folder tree and driver. Most
// tests write the data first, start the program, then click and pick in the menu's order, because
// each choice fills or shows the next control. Message boxes have to be answered in the order they
// come before the table behind them can be examined. Expected cell values follow from the numbers
// put into the written normals files, so changing that data means changing the expectations in
// several tests.
void register_normshub();

namespace {

using namespace drifttable_test;

class DrifttableTest : public ::testing::Test {
  protected:
    // Runs once before the first test of this suite. Tests written with plain TEST do not pass
    // through here and have to register their program themselves.
    static void SetUpTestSuite() { register_drifttable(); }
    // Declared before the driver so that it is destroyed after it: the folders the running program
    // reads outlive the program.
    Tree tree;
    Driver d;

    void start(int w = 0, int h = 0) {
        // Nothing is read before this call, so the environment file, the index and the normals
        // files for start-up must be written first. Files read later, when a table opens, can
        // still be changed after it.
        d.start("drifttable", DriverOptions{.dir = tree.program(), .screen_width = w, .screen_height = h});
    }
    bool shown(const std::string& target) { return d.control(target).state().visible; }
    std::string caption(const std::string& target) { return d.control(target).state().caption; }
    // Tolerates the case of no open box, so a failed comparison reports "(no box)" instead of
    // following a null pointer.
    std::string prompt() { return d.box() ? d.box()->msg.prompt : "(no box)"; }
    // A station's normals file under the disc: "m" monthly or "3m" three-month.
    fs::path normals_file(const std::string& kind, const std::string& station) {
        // Kind "m" selects the monthly folder and anything else the 3month one, while the kind
        // goes into the file name as given. Station 12003 with "3m" gives
        // normal_voluntsnow/3month/area12/nml_vltsnw_3m_12003.csv, the area being the first two
        // digits of the number.
        return tree.disc() / ("normal_voluntsnow/" + std::string(kind == "m" ? "monthly" : "3month") + "/area" +
                              station.substr(0, 2) + "/nml_vltsnw_" + kind + "_" + station + ".csv");
    }
    // The box of a station file not there: the station's words, then the file and the system's reason.
    std::string not_there(const std::string& entry, const std::string& kind) {
        // The entry has to begin with the five-digit station number, since that part alone selects
        // the file: "12003 愛別(Aibetsu)" gives 12003. The reason is taken from the platform for
        // ENOENT rather than spelled out, so the expectation follows the system's own wording.
        return entry + "のファイルがありません\r" + normals_file(kind, entry.substr(0, 5)).string() + ": " +
               platform::files::system_error_text(ENOENT);
    }
    // Keeps the list's order, so comparing the result with a vector checks the sequence of the
    // entries as well as their texts.
    std::vector<std::string> items(const std::string& target) {
        std::vector<std::string> out;
        for (const auto& i : d.control(target).state().items)
            out.push_back(i.text);
        return out;
    }
    // Area 12 with three stations, area 31 with one; 12002 has every file, 12003 no 3-month file and seven
    // years, 12004 no file at all.
    void standard() {
        tree.environment();
        tree.index({station("12002", "比布", "Pippu"), station("12003", "愛別", "Aibetsu"),
                    station("12004", "上川", "Kamikawa"), station("31001", "酸ケ湯", "Sukayu")});
        // Day counts are held in tenths: 300 in February is shown as "30.0", and the 123 of the
        // 5500 line as "12.3".
        std::vector<fx::NormalsCell> counts = season(300);
        // January alone is marked as not applying, which gives one row both cases: "0.0" for
        // January and "30.0" for February. A depth that does not apply is shown as "-" instead, as
        // May is.
        counts[0] = fx::not_applicable();
        tree.file(dfx::snow_monthly_path("12002"),
                  {dfx::snow_monthly("12002", 5100, counts), dfx::snow_monthly("12002", 5500, cells(13, 123)),
                   dfx::snow_monthly("12002", 6200, season(120)), dfx::snow_monthly("12002", 6222, cells(13, 40)),
                   dfx::snow_monthly("12002", 6225, cells(13, 90)), dfx::snow_monthly("12002", 6400, season(50))});
        tree.file(dfx::snow_three_month_path("12002"),
                  {dfx::snow_three_month("12002", 6200, season(110, 12)),
                   dfx::snow_three_month("12002", 5100, season(99, 12)),
                   dfx::snow_three_month("12002", 6422, cells(12, 7))});
        // The last argument is the number of years, 7 here. It turns up in the years column and
        // switches which of two notes the station table shows.
        tree.file(dfx::snow_monthly_path("12003"), {dfx::snow_monthly("12003", 6200, season(80), 7)});
    }
    // Has to stay a void function because ASSERT_EQ leaves through a plain return, which ends this
    // helper and not the test that called it.
    void ready() {
        standard();
        start();
        ASSERT_EQ(d.box(), nullptr) << prompt();
    }
    // Always goes through area 12, so the entry must be one of that area's stations, written
    // exactly as the list shows it. Boxes about missing files are left open for the caller to
    // answer.
    void station_table(const std::string& entry) {
        d.click("Form2.cmdchiten");
        d.click("Form2.Label1(12)");
        d.pick("Form2.lstchiten", entry);
        d.pick("Form2.lstkikan", "月・３か月・年別");
        d.click("Form2.cmdstart");
    }
    // The picks cannot be reordered: the kind fills the group list, the group fills the item list,
    // and the start button appears only after an item is chosen. As with the station table, the
    // boxes that follow are the caller's to answer.
    void area_table(int area, const std::string& group, const std::string& item) {
        d.click("Form2.cmdfuken");
        d.click("Form2.Label1(" + std::to_string(area) + ")");
        d.pick("Form2.lstkikan", "月・３か月・年別");
        d.pick("Form2.lstkomoku", group);
        d.pick("Form2.lstyoso", item);
        d.click("Form2.cmdstart");
    }
    // Positions are given in centimetres and compared at 567 units each, the number of twips in a
    // centimetre, with a tolerance of less than one unit. The text must match in full, leading
    // padding included, so "96" does not find "   96".
    static bool has_text(const platform::draw::Page& page, double x_cm, double y_cm, const std::string& text) {
        for (const auto& item : page.items)
            if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
                if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1 && t->text == text)
                    return true;
        return false;
    }
    // The end points are compared in order: a line drawn from the other end is not found, even
    // though it looks the same on paper.
    static bool has_line(const platform::draw::Page& page, double x1, double y1, double x2, double y2) {
        for (const auto& item : page.items)
            if (const auto* l = std::get_if<platform::draw::LineItem>(&item))
                if (std::abs(l->x1 - x1 * 567) < 1 && std::abs(l->y1 - y1 * 567) < 1 &&
                    std::abs(l->x2 - x2 * 567) < 1 && std::abs(l->y2 - y2 * 567) < 1)
                    return true;
        return false;
    }
};

// The three stages share one tree, and each adds just the file whose absence stopped the stage
// before, so the next check in the start-up sequence is reached. Each needs a new driver because
// the previous program has ended.
TEST_F(DrifttableTest, StartUpFailuresEndTheProgram) {
    // No start.txt.
    start();
    EXPECT_EQ(prompt(), kEnvFailure);
    EXPECT_EQ(d.box()->msg.style, 16);
    EXPECT_TRUE(d.form("Form4").visible());
    d.answer("ok");
    EXPECT_TRUE(d.ended());

    // A good file but no index under its data path.
    tree.environment();
    Driver d2;
    d2.start("drifttable", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d2.box(), nullptr);
    // The message has to quote the data path from the environment file, which here is the tree's
    // disc folder, and not the program's own folder.
    EXPECT_EQ(d2.box()->msg.prompt, "環境設定ファイルで指定された " + tree.disc().string() +
                                        " ドライブにアクセスしましたが、ファイルが見つかりません。\r\n"
                                        "CD-ROMの確認、環境設定を行ってください。\r\nプログラムを終了します。");
    d2.answer("ok");
    EXPECT_TRUE(d2.ended());

    // A station number of zeros.
    tree.index({station("12002", "比布", "Pippu"), station("00000", "x", "x")});
    Driver d3;
    d3.start("drifttable", DriverOptions{.dir = tree.program()});
    ASSERT_NE(d3.box(), nullptr);
    EXPECT_EQ(d3.box()->msg.prompt, "地点番号がありません。おかしなデータです。");
    EXPECT_EQ(d3.box()->msg.style, 0);
    d3.answer("ok");
    EXPECT_TRUE(d3.ended());
}

TEST_F(DrifttableTest, OpeningState) {
    ready();
    const auto& backdrop = d.form("Form4").state();
    EXPECT_EQ(backdrop.back_color, 0x00400000u);
    EXPECT_EQ(backdrop.caption, ""); // no internal name in its title bar
    EXPECT_EQ(caption("Form2.lblmsg"), "表示形式を選択してください。");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    EXPECT_TRUE(shown("Form2.Image2"));
    EXPECT_FALSE(shown("Form2.Image1"));
    EXPECT_FALSE(shown("Form2.Label1(12)"));
    EXPECT_FALSE(shown("Form2.lstkikan"));
    // The start button does nothing before a choice.
    d.click("Form2.cmdstart");
    EXPECT_EQ(d.box(), nullptr);
    // The count staying at two shows that the click opened neither a table nor a layout window.
    EXPECT_EQ(d.windows_shown().size(), 2u);
}

// Follows one session through the menu without resetting it, so the later checks depend on what
// the earlier clicks left behind, such as the highlight on area 12 that has to go when area 31 is
// chosen.
TEST_F(DrifttableTest, StationModeSteps) {
    ready();
    d.click("Form2.cmdchiten");
    EXPECT_EQ(caption("Form2.lblmsg"), "地図上の府県名をクリックしてください");
    EXPECT_EQ(d.control("Form2.Picture1").state().back_color, 0x000000FFu);
    EXPECT_TRUE(shown("Form2.Label1(12)"));
    EXPECT_TRUE(shown("Form2.lstchiten"));
    EXPECT_FALSE(shown("Form2.Image2"));
    EXPECT_FALSE(shown("Form2.cmdstart"));
    EXPECT_EQ(caption("Form2.Label1(92)"), "南大東村");
    d.click("Form2.Label1(12)");
    EXPECT_EQ(caption("Form2.lblmsg"), "上川支庁のデータを表示します。\r\n種別を選択してください。");
    EXPECT_EQ(items("Form2.lstchiten"),
              (std::vector<std::string>{"12002 比布(Pippu)", "12003 愛別(Aibetsu)", "12004 上川(Kamikawa)"}));
    EXPECT_EQ(d.control("Form2.Label1(12)").state().back_style, 1);
    EXPECT_FALSE(shown("Form2.lstkikan"));
    d.pick("Form2.lstchiten", "12003 愛別(Aibetsu)");
    EXPECT_EQ(items("Form2.lstkikan"), (std::vector<std::string>{"月・３か月・年別", "旬別", "日別"}));
    // A station alone is not enough: the start button stays hidden until the kind is picked as
    // well.
    EXPECT_FALSE(shown("Form2.cmdstart"));
    d.pick("Form2.lstkikan", "日別");
    EXPECT_EQ(caption("Form2.lblmsg"), "処理を開始できます。");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    EXPECT_FALSE(shown("Form2.lstkomoku"));
    // The daily kind asks for its layout first.
    d.click("Form2.cmdstart");
    EXPECT_TRUE(d.form("Form6").visible());
    // Cancelling the layout window returns to the menu, which the clicks on other areas below
    // need.
    d.click("Form6.cmdcancel");
    // Another area: the kind list goes until a station is chosen; only the last label is highlighted.
    d.click("Form2.Label1(31)");
    EXPECT_FALSE(shown("Form2.lstkikan"));
    EXPECT_EQ(d.control("Form2.Label1(12)").state().back_style, 0);
    EXPECT_EQ(d.control("Form2.Label1(31)").state().back_style, 1);
    // An area without stations.
    d.click("Form2.Label1(44)");
    EXPECT_EQ(caption("Form2.Label3"), "東京都の\r\n積雪データはありません");
    EXPECT_TRUE(items("Form2.lstchiten").empty());
    // The emptied station list remains on screen, unlike the kind list in area mode, which is
    // hidden for an area without stations.
    EXPECT_TRUE(shown("Form2.lstchiten"));
}

// In this display kind no station is chosen, so the kind list appears as soon as an area is
// clicked, and the group and item lists take the place of the station list.
TEST_F(DrifttableTest, AreaModeSteps) {
    ready();
    d.click("Form2.cmdfuken");
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x000000FFu);
    EXPECT_TRUE(shown("Form2.Image2"));
    EXPECT_FALSE(shown("Form2.lstchiten"));
    d.click("Form2.Label1(12)");
    EXPECT_TRUE(shown("Form2.lstkikan"));
    EXPECT_FALSE(shown("Form2.lstchiten"));
    d.pick("Form2.lstkikan", "月・３か月・年別");
    EXPECT_EQ(caption("Form2.lblmsg"), "要素・項目を選択すると、処理を開始できます。");
    EXPECT_EQ(items("Form2.lstkomoku"),
              (std::vector<std::string>{"01積雪の深さ最大(cm)", "07積雪24時間差合計(cm)"}));
    EXPECT_FALSE(shown("Form2.lstyoso"));
    d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
    EXPECT_EQ(items("Form2.lstyoso"),
              (std::vector<std::string>{"積雪の深さ最大(cm)", "積雪の深さ5cm以上日数", "積雪の深さ10cm以上日数",
                                        "積雪の深さ20cm以上日数", "積雪の深さ50cm以上日数",
                                        "積雪の深さ100cm以上日数"}));
    d.pick("Form2.lstkomoku", "07積雪24時間差合計(cm)");
    EXPECT_EQ(items("Form2.lstyoso"), (std::vector<std::string>{"積雪24時間差合計(cm)"}));
    // The group has a single item, but it is not chosen automatically: the start button still
    // waits for the pick.
    EXPECT_FALSE(shown("Form2.cmdstart"));
    d.pick("Form2.lstyoso", "積雪24時間差合計(cm)");
    EXPECT_TRUE(shown("Form2.cmdstart"));
    // Changing the kind refills the groups with their own numbering. The 24-hour difference is 07
    // among the monthly groups and 02 among the daily ones, so the entry picked for one kind
    // cannot be used for the other.
    d.pick("Form2.lstkikan", "日別");
    EXPECT_EQ(items("Form2.lstkomoku"),
              (std::vector<std::string>{"01積雪の深さ最大(cm)", "02積雪24時間差合計(cm)"}));
    d.pick("Form2.lstkomoku", "02積雪24時間差合計(cm)");
    EXPECT_EQ(items("Form2.lstyoso"), (std::vector<std::string>{"積雪24時間差合計(cm)"}));
    // An area without stations: the lists go, and the note says so.
    d.click("Form2.Label1(44)");
    EXPECT_FALSE(shown("Form2.lstkikan"));
    EXPECT_FALSE(shown("Form2.lstkomoku"));
    EXPECT_EQ(caption("Form2.Label3"), "東京都の\r\n積雪データはありません");
    // Back to an area with stations: the kind list again, the group and item lists emptied.
    d.click("Form2.Label1(31)");
    EXPECT_TRUE(shown("Form2.lstkikan"));
    // A cleared note is a single space, not an empty string.
    EXPECT_EQ(caption("Form2.Label3"), " ");
    EXPECT_TRUE(items("Form2.lstkomoku").empty());
}

TEST_F(DrifttableTest, StationTableCellsCopyAndReturn) {
    ready();
    station_table("12002 比布(Pippu)");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_EQ(caption("Form3.lbltitle"), "12002 比布(Pippu)");
    EXPECT_EQ(caption("Form3.lblzahyo"), "北緯43度52.3分　東経142度28.6分　標高157ｍ  ");
    EXPECT_TRUE(shown("Form3.Label3"));
    EXPECT_FALSE(shown("Form3.Label4"));
    auto& g = d.grid("Form3.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 12);
    // Two label columns come first, so January is column 2 and December column 13. The year stands
    // at 15, the twelve three-month columns run from 17 to 28, and the period and the number of
    // years close the row at 29 and 30.
    ASSERT_EQ(g.cols(), 31);
    EXPECT_EQ(g.text_matrix(0, 2), "   １月");
    EXPECT_EQ(g.text_matrix(0, 15), "     年");
    EXPECT_EQ(g.text_matrix(0, 17), "11～1月");
    EXPECT_EQ(g.text_matrix(0, 29), "統計期間");
    EXPECT_EQ(g.text_matrix(4, 2), "96");   // maximum depth in January
    EXPECT_EQ(g.text_matrix(4, 6), "-");    // May: does not apply
    EXPECT_EQ(g.text_matrix(4, 17), "44"); // November-January
    EXPECT_EQ(g.text_matrix(4, 29), "1971-2000");
    EXPECT_EQ(g.text_matrix(4, 30), "30");
    EXPECT_EQ(g.text_matrix(10, 2), "0.0");  // a day count that does not apply
    EXPECT_EQ(g.text_matrix(10, 3), "30.0");
    EXPECT_EQ(g.text_matrix(10, 17), " ");   // no 3-month day counts
    EXPECT_EQ(g.text_matrix(11, 2), "12.3");
    // The 24-hour difference has a monthly line, 6400, but no three-month one, so the same row
    // holds 40 in January and a blank in column 17.
    EXPECT_EQ(g.text_matrix(1, 2), "40");
    EXPECT_EQ(g.text_matrix(1, 17), " ");
    EXPECT_EQ(g.text_matrix(7, 2), " ");
    // Row 2 is a row to click for the class divisions and holds an empty string here, whereas a
    // value the file does not have is shown as one space.
    EXPECT_EQ(g.text_matrix(2, 2), "");

    d.click("Form3.mnu_clip");
    EXPECT_EQ(prompt(), "クリップボードに出力しました");
    d.answer("ok");
    const std::string clip = d.clipboard();
    EXPECT_EQ(clip.substr(0, clip.find("\r\n")),
              "地域気象委託積雪観測月･年･３か月平年値\t12002 比布(Pippu)\t北緯43度52.3分　東経142度28.6分　標高157ｍ  ");
    std::vector<std::string> lines;
    // Keeps only text that ends in a line break; anything after the last one would be dropped. The
    // ten lines counted below are therefore ten finished lines.
    for (std::size_t at = 0, next; (next = clip.find("\r\n", at)) != std::string::npos; at = next + 2)
        lines.push_back(clip.substr(at, next - at));
    // One title line and nine of the grid's twelve rows. The maximum depth, grid row 4, follows
    // directly on grid row 1, so rows 2 and 3 are among those left out.
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 28) << i;
    EXPECT_TRUE(lines[2].starts_with("積雪24時間差\t合計(cm)\t40\t"));
    EXPECT_TRUE(lines[3].starts_with("積雪の深さ\t最大(cm)\t96\t"));

    d.click("Form3.mnu_close");
    EXPECT_FALSE(d.form("Form3").loaded());
    // Closing the table clears the chosen kind and hides the start button, so the kind has to be
    // picked again before another table can be opened.
    EXPECT_EQ(d.control("Form2.lstkikan").state().list_index, -1);
    EXPECT_FALSE(shown("Form2.cmdstart"));
}

TEST_F(DrifttableTest, StationWithFewYearsAndMissingFiles) {
    ready();
    station_table("12003 愛別(Aibetsu)");
    // The 3-month file is not there: one message, then the table.
    EXPECT_EQ(prompt(), not_there("12003 愛別(Aibetsu)", "3m"));
    d.answer("ok");
    ASSERT_TRUE(d.form("Form3").visible());
    // With 7 years Label4 replaces the Label3 that a station with 30 years shows.
    EXPECT_FALSE(shown("Form3.Label3"));
    EXPECT_TRUE(shown("Form3.Label4"));
    auto& g = d.grid("Form3.MSFlexGrid1");
    // Eight tenths of the 80 written for this station.
    EXPECT_EQ(g.text_matrix(4, 2), "64");
    EXPECT_EQ(g.text_matrix(4, 17), " ");
    EXPECT_EQ(g.text_matrix(4, 30), "7");
    d.click("Form3.mnu_close");
    // No file at all: two messages, every cell blank.
    d.pick("Form2.lstchiten", "12004 上川(Kamikawa)");
    d.pick("Form2.lstkikan", "月・３か月・年別");
    d.click("Form2.cmdstart");
    EXPECT_EQ(prompt(), not_there("12004 上川(Kamikawa)", "m"));
    d.answer("ok");
    EXPECT_EQ(prompt(), not_there("12004 上川(Kamikawa)", "3m"));
    d.answer("ok");
    EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(4, 29), " ");
    EXPECT_EQ(d.grid("Form3.MSFlexGrid1").text_matrix(4, 2), " ");
}

// 12002's monthly file in each sound form a disc may hold it, its last line a second maximum depth line: the
// station table and the area table read every form as it stands, and only the file holding a byte that no
// text holds is named, once, after the area's stations that have no files.
TEST(DrifttableSoundFiles, EachSoundFormOfTheMonthlyFileIsReadAsItStands) {
    // A plain TEST has no suite set-up to do this.
    register_drifttable();
    // The two maximum depth lines are identical, so January reads 96 whichever of them supplies
    // the value.
    std::vector<std::string> lines;
    for (const auto& l :
         {dfx::snow_monthly("12002", 5100, cells(13, 300)), dfx::snow_monthly("12002", 5500, cells(13, 123)),
          dfx::snow_monthly("12002", 6200, season(120)), dfx::snow_monthly("12002", 6200, season(120))})
        lines.push_back(fx::normals_line(l));
    for (bool area : {false, true})
        for (const auto& c : fx::sound_normals_cases()) {
            SCOPED_TRACE(std::string(area ? "area " : "station ") + c.name);
            // Every case gets a new tree and driver, so no file or open window is carried over
            // from the case before.
            Tree tree;
            tree.environment();
            tree.index({station("12002", "比布", "Pippu"), station("12003", "愛別", "Aibetsu")});
            tree.file(dfx::snow_three_month_path("12002"),
                      {dfx::snow_three_month("12002", 6200, season(110, 12))});
            ASSERT_TRUE(fx::write_sound_normals_file(tree.disc(), dfx::snow_monthly_path("12002"), lines,
                                                     c.kind, 13));
            const fs::path file = tree.disc() / dfx::snow_monthly_path("12002");
            Driver d;
            d.start("drifttable", DriverOptions{.dir = tree.program()});
            d.click(area ? "Form2.cmdfuken" : "Form2.cmdchiten");
            d.click("Form2.Label1(12)");
            if (!area)
                d.pick("Form2.lstchiten", "12002 比布(Pippu)");
            d.pick("Form2.lstkikan", "月・３か月・年別");
            if (area) {
                d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
                d.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
            }
            d.click("Form2.cmdstart");
            if (area) {
                // 愛別 has no files: each of its two is named, and nothing of 12002's.
                for (int pass = 0; pass < 2; ++pass) {
                    ASSERT_NE(d.box(), nullptr);
                    EXPECT_EQ(d.box()->msg.prompt.rfind("12003 愛別(Aibetsu)のファイルがありません", 0), 0u)
                        << d.box()->msg.prompt;
                    EXPECT_EQ(d.box()->msg.prompt.find(file.string()), std::string::npos) << d.box()->msg.prompt;
                    d.answer("ok");
                }
            }
            if (c.damaged) {
                ASSERT_NE(d.box(), nullptr);
                // In station mode the message names the station, while in area mode it speaks of
                // the normals files in general. Both go on to give the path and the reason.
                EXPECT_EQ(d.box()->msg.prompt,
                          std::string(area ? "平年値のファイル" : "12002 比布(Pippu)のファイル") +
                              "の内容が正しくありません。読み込めた値を表示します。\r\n" + file.string() +
                              ": " + shared::kNoTextBytes);
                d.answer("ok");
            }
            // The streamed text is evaluated only when the assertion fails, which is just when a
            // box exists, so the pointer is not followed on the passing path.
            ASSERT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            const std::string form = area ? "Form14" : "Form3";
            ASSERT_TRUE(d.form(form).visible());
            // January's maximum depth.
            EXPECT_EQ(d.grid(form + ".MSFlexGrid1").text_matrix(area ? 1 : 4, area ? 1 : 2),
                      c.kind == fx::SoundNormals::empty ? " " : "96");
        }
}

// A station's normals file that is there but cannot be read (a link in a loop) is named with its reason, not
// told as missing, and the table opens with what could be read.
TEST_F(DrifttableTest, AStationFileThatCannotBeReadIsNamed) {
    ready();
    const fs::path file = normals_file("3m", "12002");
    // Replaces the file after start-up, which works because the normals are read when the table is
    // opened. The expected reason is ELOOP, where a missing file would give ENOENT and other
    // words.
    ASSERT_TRUE(shared::fixtures::write_bad_file(file.parent_path(), file.filename().string(),
                                                 shared::fixtures::BadFile::unreadable, ""));
    station_table("12002 比布(Pippu)");
    EXPECT_EQ(prompt(), "12002 比布(Pippu)のファイルを読み込めませんでした。\r" + file.string() + ": " +
                            platform::files::system_error_text(ELOOP));
    d.answer("ok");
    EXPECT_TRUE(d.form("Form3").visible());
}

TEST_F(DrifttableTest, ClassDivisionsForBothRows) {
    ready();
    station_table("12002 比布(Pippu)");
    // Row 3 belongs to neither item, so clicking it must open nothing. Rows 2 and 5 open the
    // divisions of the 24-hour difference and of the maximum depth, whichever column is clicked.
    d.cell("Form3.MSFlexGrid1", 3, 5);
    EXPECT_FALSE(d.form("Form23").loaded());
    d.cell("Form3.MSFlexGrid1", 2, 5);
    ASSERT_TRUE(d.form("Form23").visible());
    EXPECT_EQ(caption("Form23.lblyoso"), "積雪24時間差合計(cm)の階級区分値");
    EXPECT_EQ(caption("Form23.lbltokei"), "統計期間：1971-2000");
    EXPECT_EQ(caption("Form23.lbldata1(1)"), "40");
    EXPECT_EQ(caption("Form23.lbldata14(2)"), "7");
    EXPECT_EQ(caption("Form23.lbldata1(2)"), " ");
    // Clicked while the first divisions are still open: the same window takes over the new item's
    // values.
    d.cell("Form3.MSFlexGrid1", 5, 2);
    EXPECT_EQ(caption("Form23.lblyoso"), "積雪の深さ最大(cm)の階級区分値");
    EXPECT_EQ(caption("Form23.lblchiten"), "12002 比布(Pippu)");
    EXPECT_EQ(caption("Form23.lblnenshu"), "資料年数：30");
    EXPECT_EQ(caption("Form23.lbldata1(1)"), "96");
    // Index 1 is the normal itself and the boundaries follow by code: 6222 supplies index 2 with
    // 40 and 6225 index 5 with 90. Index 3 stays blank because the file has no 6223 line.
    EXPECT_EQ(caption("Form23.lbldata1(2)"), "40");
    EXPECT_EQ(caption("Form23.lbldata1(5)"), "90");
    EXPECT_EQ(caption("Form23.lbldata1(3)"), " ");
    EXPECT_EQ(caption("Form23.lbldata5(1)"), "-");
    EXPECT_EQ(d.control("Form23.lblkubun(4)").state().back_color, 0x00990000u);
    EXPECT_EQ(d.control("Form23.lbldata13(2)").state().back_color, 0x00FFFFFFu);
    // The click in row 5, column 2 does not leave the current cell there: it ends on the last
    // column of the maximum depth row above.
    EXPECT_EQ(d.grid("Form3.MSFlexGrid1").row(), 4);
    EXPECT_EQ(d.grid("Form3.MSFlexGrid1").col(), 30);
    // Closing the table leaves the class divisions open.
    d.click("Form3.mnu_close");
    EXPECT_TRUE(d.form("Form23").visible());
    d.click("Form23.mnu_close");
    EXPECT_FALSE(d.form("Form23").loaded());
}

TEST_F(DrifttableTest, StationPrint) {
    ready();
    station_table("12002 比布(Pippu)");
    d.click("Form3.mnu_print");
    EXPECT_EQ(prompt(), "「Ａ４縦」用紙  1 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    // Declining must leave no document behind, which also lets the later count of one stand for
    // the accepted print alone.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    d.click("Form3.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(), "プリンターに出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto& page = doc.pages[0];
    EXPECT_TRUE(has_text(page, 7.1, 1.0, "地域気象委託積雪観測月･年･３か月別平年値"));
    EXPECT_TRUE(has_text(page, 1.5, 2.2, "12002 比布(Pippu)"));
    // Block 2 starts at 7.06 cm; its maximum depth in January, and boundary 4 half a row lower.
    EXPECT_TRUE(has_text(page, 3.95, 7.06 + 0.05 + 0.37, "   96"));
    EXPECT_TRUE(has_text(page, 3.95, 7.06 + 0.05 + 0.37 * 3 + 0.185, "   90"));
    EXPECT_TRUE(has_text(page, 3.95, 7.06 + 0.05 + 0.37 * 12, "  0.0"));
    EXPECT_TRUE(has_text(page, 3.8, 7.06 - 0.3, "(統計期間1971-2000年　資料年数 30)"));
    EXPECT_TRUE(has_text(page, 3.9, 3.45, "   1月 "));
    // Columns are 0.9 cm wide from 3.9 cm, which puts slot 13 at 15.6 cm. Only 17 columns fit
    // before the rules end at 19.2 cm, so the sheet cannot carry all the three-month columns of
    // the grid.
    EXPECT_TRUE(has_text(page, 3.9 + 0.9 * 13, 3.45, " 12-2月"));
    EXPECT_TRUE(has_line(page, 1.5, 3.4, 19.2, 3.4));
    // The bottom rule closes block 2 after fourteen rows: 7.06 + 14 × 0.37 = 12.24 cm.
    EXPECT_TRUE(has_line(page, 1.5, 12.24, 19.2, 12.24));
    // Block 1 names its own period.
    EXPECT_TRUE(has_text(page, 3.8, 3.1, "(統計期間1971-2000年　資料年数 30)"));
}

TEST_F(DrifttableTest, AreaTableBothItemKinds) {
    ready();
    area_table(12, "01積雪の深さ最大(cm)", "積雪の深さ最大(cm)");
    // One box a missing file, each naming its file, the monthly pass's first; no box says a row is blank.
    auto missing_files = [&] {
        // The order is part of the check: the monthly pass goes through all the stations before
        // the three-month pass starts, so 12004 appears once in each and 12003 only in the second.
        // 12002 has both files and is not named.
        for (const auto& [entry, kind] : {std::pair{"12004 上川(Kamikawa)", "m"}, std::pair{"12003 愛別(Aibetsu)", "3m"},
                                          std::pair{"12004 上川(Kamikawa)", "3m"}}) {
            EXPECT_EQ(prompt(), not_there(entry, kind));
            d.answer("ok");
        }
        EXPECT_EQ(d.box(), nullptr) << prompt();
    };
    missing_files();
    ASSERT_TRUE(d.form("Form14").visible());
    EXPECT_EQ(caption("Form14.lbltitle"), "積雪の深さ最大(cm) [上川支庁 3地点]");
    EXPECT_EQ(caption("Form14.lblmsg"), "３か月別値があります");
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 30);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(0, 14), "     年");
    EXPECT_EQ(g.text_matrix(0, 16), "11～1月");
    EXPECT_EQ(g.text_matrix(0, 28), "統計期間");
    EXPECT_EQ(g.text_matrix(1, 0), "12002 比布");
    EXPECT_EQ(g.text_matrix(1, 1), "96");
    EXPECT_EQ(g.text_matrix(1, 5), "-");
    EXPECT_EQ(g.text_matrix(1, 16), "44");
    EXPECT_EQ(g.text_matrix(1, 29), "30");
    // The number of years is padded to two places in this table, whereas the station table shows a
    // plain "7".
    EXPECT_EQ(g.text_matrix(2, 29), " 7");
    EXPECT_EQ(g.text_matrix(3, 1), " ");
    EXPECT_EQ(g.text_matrix(3, 28), " ");
    d.click("Form14.mnu_clip");
    d.answer("ok");
    const std::string clip = d.clipboard();
    EXPECT_TRUE(clip.starts_with("地域気象委託積雪観測月･年･３か月平年値\t積雪の深さ最大(cm) [上川支庁 3地点]\r\n"
                                 "地点番号・名\t   １月\t"));
    // Five lines: the title, the header and one for each of the three stations.
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\n'), 5);
    d.click("Form14.mnu_close");
    EXPECT_FALSE(d.form("Form14").loaded());
    // Closing this table clears both the group and the item, so both have to be picked again
    // below, while the kind and the area remain.
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, -1);
    EXPECT_EQ(d.control("Form2.lstkomoku").state().list_index, -1);
    EXPECT_FALSE(shown("Form2.cmdstart"));

    d.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
    d.pick("Form2.lstyoso", "積雪の深さ10cm以上日数");
    d.click("Form2.cmdstart");
    // An item without 3-month values: 愛別's row is whole, and its missing 3-month file is named as such.
    missing_files();
    EXPECT_EQ(caption("Form14.lblmsg"), "３か月別値はありません");
    auto& g2 = d.grid("Form14.MSFlexGrid1");
    // The twelve three-month columns are left out, 30 - 12 = 18, which moves the period from
    // column 28 to 16.
    ASSERT_EQ(g2.cols(), 18);
    EXPECT_EQ(g2.text_matrix(0, 16), "統計期間");
    EXPECT_EQ(g2.text_matrix(1, 1), "0.0");
    EXPECT_EQ(g2.text_matrix(1, 2), "30.0");
    EXPECT_EQ(g2.text_matrix(1, 16), "1971-2000");
}

// 35 stations are the most one sheet holds, so 35 and 36 test the two sides of the page break.
// Every station gets both files, since any missing one would put a box in front of the table.
TEST_F(DrifttableTest, AreaPrintOfThirtyFiveAndThirtySixStations) {
    for (int n : {35, 36}) {
        Tree t;
        t.environment();
        std::vector<dfx::SnowIndexRecord> recs;
        for (int i = 1; i <= n; ++i) {
            // Pads the running number to three digits behind the area, giving 12001 to 12036.
            const std::string num = "12" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            recs.push_back(station(num, "点" + std::to_string(i), "P"));
            // Each station has its own value. The first gets 101, whose eight tenths, 80.8, is
            // printed as 80.
            t.file(dfx::snow_monthly_path(num), {dfx::snow_monthly(num, 6200, season(100 + i))});
            t.file(dfx::snow_three_month_path(num), {dfx::snow_three_month(num, 6200, season(90, 12))});
        }
        t.index(recs);
        Driver dd;
        dd.start("drifttable", DriverOptions{.dir = t.program()});
        dd.click("Form2.cmdfuken");
        dd.click("Form2.Label1(12)");
        dd.pick("Form2.lstkikan", "月・３か月・年別");
        dd.pick("Form2.lstkomoku", "01積雪の深さ最大(cm)");
        dd.pick("Form2.lstyoso", "積雪の深さ最大(cm)");
        dd.click("Form2.cmdstart");
        ASSERT_EQ(dd.box(), nullptr);
        dd.click("Form14.mnu_print");
        ASSERT_NE(dd.box(), nullptr);
        const int sheets = n == 35 ? 1 : 2;
        EXPECT_EQ(dd.box()->msg.prompt, "「Ａ４横」用紙  " + std::to_string(sheets) + " 枚  印刷されます。印刷を続けますか？");
        dd.answer("yes");
        ASSERT_NE(dd.box(), nullptr);
        EXPECT_EQ(dd.box()->msg.prompt, "プリント出力しました。");
        dd.answer("ok");
        ASSERT_EQ(dd.printed().size(), 1u);
        const auto& doc = dd.printed()[0];
        ASSERT_EQ(doc.pages.size(), static_cast<std::size_t>(sheets));
        const double x0 = 0.8, y0 = 1.9;
        const auto& p1 = doc.pages[0];
        EXPECT_TRUE(has_text(p1, x0 + 0.05, y0 + 1.55, "12001 点1"));
        EXPECT_TRUE(has_text(p1, x0 + 4.65, y0 + 1.55, "    80"));
        EXPECT_TRUE(has_text(p1, x0 + 2.7 + 0.05, y0 + 1.55, "1971-2000"));
        EXPECT_TRUE(has_text(p1, x0 + 4.2, y0 + 1.55, "30"));
        const int s1 = n == 35 ? 35 : 35;
        // The column rule reaches one row height past the stations: with 35 of them it ends at 1.0
        // + 36 × 0.45 = 17.2 cm below the table's top. The first sheet is full in both runs.
        EXPECT_TRUE(has_line(p1, x0 + 2.7 - 0.1, y0 + 0.5, x0 + 2.7 - 0.1, y0 + 1.0 + (s1 + 1) * 0.45));
        // The sheet mark is printed only when there is more than one sheet, so it must be absent
        // for 35 stations.
        EXPECT_EQ(has_text(p1, x0 + 25.5, y0 + 0.1, " (その1)"), n == 36);
        if (n == 36) {
            const auto& p2 = doc.pages[1];
            EXPECT_TRUE(has_text(p2, x0 + 25.5, y0 + 0.1, " (その2)"));
            EXPECT_TRUE(has_text(p2, x0 + 0.05, y0 + 1.55, "12036 点36"));
            // The second sheet's rule is cut to its single station: 1.0 + 2 × 0.45 = 1.9 cm.
            EXPECT_TRUE(has_line(p2, x0 + 2.7 - 0.1, y0 + 0.5, x0 + 2.7 - 0.1, y0 + 1.9));
        }
    }
}

TEST_F(DrifttableTest, PrintingWithNoPrinter) {
    ready();
    // The printers are taken away after start-up, and the program still asks its question first;
    // the failure is told only after "yes".
    d.backend().set_printers({});
    station_table("12002 比布(Pippu)");
    d.click("Form3.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(), "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    // The failed print must not leave this window loaded, as the table behind it is used again
    // next.
    EXPECT_FALSE(d.form("form9").loaded());
    d.click("Form3.mnu_close");
    area_table(31, "01積雪の深さ最大(cm)", "積雪の深さ最大(cm)");
    // 酸ケ湯 has neither of its files: a box for each.
    d.answer("ok");
    d.answer("ok");
    d.click("Form14.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(), "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("form9").loaded());
    // A failed print must leave the grid's redrawing switched on, or the table would no longer
    // show changes.
    EXPECT_TRUE(d.grid("Form14.MSFlexGrid1").redraw());
}

TEST_F(DrifttableTest, BothMetrics) {
    standard();
    // Both runs read the same tree with a new driver each. The larger screen gives the grid the
    // larger font, 10.5 instead of 10.
    for (auto [w, h, size] : {std::tuple{800, 600, 10.0}, std::tuple{1366, 768, 10.5}}) {
        Driver dd;
        dd.start("drifttable", DriverOptions{.dir = tree.program(), .screen_width = w, .screen_height = h});
        dd.click("Form2.cmdchiten");
        dd.click("Form2.Label1(12)");
        dd.pick("Form2.lstchiten", "12002 比布(Pippu)");
        dd.pick("Form2.lstkikan", "月・３か月・年別");
        dd.click("Form2.cmdstart");
        EXPECT_EQ(dd.grid("Form3.MSFlexGrid1").state().font.size, size) << w;
        // The first fault is fetched only when the check fails, so front is not called on an empty
        // list.
        EXPECT_TRUE(dd.window_faults().empty()) << dd.window_faults().front();
    }
}

TEST(DrifttableFromNormshub, TheEntryStartsTheInstalledProgram) {
    register_normshub();
    fx::TempFolder t{"normshub"};
    // One byte is enough as the program file, because the test looks only at which path was
    // started.
    ASSERT_TRUE(fx::write_bytes(t.path(), "drifttable/drifttable", "x"));
    Driver d;
    d.start("normshub", {.dir = t.path().string()});
    for (int i = 0; i < 8; ++i)
        if (d.control("Form1.Command1(" + std::to_string(i) + ")").state().caption == "地域気象観測(委託積雪)") {
            d.click("Form1.Command1(" + std::to_string(i) + ")");
            break;
        }
    EXPECT_EQ(d.last_started(), t.path().string() + "/drifttable/drifttable");
}

} // namespace
