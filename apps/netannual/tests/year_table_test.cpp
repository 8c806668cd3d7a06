// The one-year table of netannual driven as a user would, for the three kinds of station on a small and a
// laptop screen: the layouts, the cells with their marks, times and directions, a station without data, the
// step menus, the copy, the window's own copy of the choice, and the sheets with their question.
#include "apps/netannual/tests/tree.h"
#include "platform/draw/overprint.h"
#include "platform/draw/places.h"
#include "platform/headless/script.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace netannual_test;

class YearTableTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_netannual(); }
};

// Area 44 with four stations of 2002 and 2003: 44132 with known values, 44136 (rain only) and 44121 without
// a file for 2003.
void network_tree(const Tree& t) {
    t.demo();
    fx::ItemLine wind = item(7, 95); // 9.5 rounds to 10
    wind.remark[3] = 0;              // March's largest wind missing
    fx::ItemLine day = item(5, 3150000);
    day.value[2] = 2000000; // day 0 in February
    for (int y : {2002, 2003})
        t.record(y, 44132,
                 {item(1, 1234), item(4, 456), day, item(2, 77, 0), item(3, 5141230), item(13, 123, 5),
                  item(12, -52, 4), wind, item(9, 4), item(8, 12081530), item(10, 16, 8), item(19, 1500, 8)});
    fs::remove(t.data() / "vovezo/monthly_annually/2003/area44/rka44121_2003.csv");
}

void open_all(Driver& d, const std::string& kind, const std::string& year, int area) {
    choose(d, "Option1", kind, year, area);
    d.pick("FrmEdit.lstchiten", 0);
    d.click("FrmEdit.cmdstart");
}

// Before the menu's start the table's window was never loaded: a script that reads its grid is told so, and the
// window stays unloaded (its load works from the menu's choice).
TEST_F(YearTableTest, ItsGridReadBeforeTheWindowWasShownIsNotOnShow) {
    Tree t;
    t.demo();
    platform::headless::ScriptOptions o;
    o.program = "netannual";
    o.dir = t.prog().string();
    std::ostringstream out;
    EXPECT_EQ(platform::headless::run_script("show grid Form4.MSFlexGrid1\n", t.root.str(), out, o), 2) << out.str();
    EXPECT_NE(out.str().find("window Form4 is not on show"), std::string::npos) << out.str();
}

TEST_F(YearTableTest, NetworkTableCellsMarksTimesAndDirections) {
    Tree t;
    network_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    choose(d, "Option1", "Option4", "2003", 44);
    d.pick("FrmEdit.lstchiten", "44132  東京(tokyo)  (４要素)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form4").visible());
    auto& g = d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 17);
    EXPECT_EQ(g.cols(), 29);
    EXPECT_EQ(g.text_matrix(3, 0), "１月");
    EXPECT_EQ(g.text_matrix(16, 0), "全年");
    EXPECT_EQ(g.text_matrix(0, 1), "降水量");
    EXPECT_EQ(g.text_matrix(2, 17), "以上日数");
    const std::tuple<int, int, const char*> cells[] = {
        {3, 1, "123 "},           // 123.4 mm
        {3, 2, "46 "},            // 45.6 rounds to 46
        {3, 3, " 15日 "},         // its day
        {4, 3, "-- "},            // day 0 with "dd"
        {3, 4, "× "},             // the largest hour missing …
        {3, 5, "× "},             // … and so its time
        {3, 10, "12.3)"},         // a real item with its quasi-normal mark
        {3, 12, "-5.2]"},         // a negative real
        {3, 11, "× "},            // an item the file lacks
        {3, 22, "10 "},           // 9.5 rounds half to even
        {3, 23, "E "},            // the direction of the largest wind
        {3, 24, " 8日15時30分 "}, // its time, with minutes from 2003
        {5, 22, "× "},            // March's largest wind missing …
        {5, 23, "× "},            // … its direction …
        {5, 24, "× "},            // … and its time
        {3, 26, "N "},            // the prevailing direction
        {3, 28, "150.0 "},        // sunshine
        {16, 3, ""},              // the year row has no days or times
        {16, 5, ""},
        {16, 24, ""},
        {16, 23, "E "}, // but the direction of the year's largest wind
        {16, 1, "123 "},
    };
    for (auto [r, c, want] : cells)
        EXPECT_EQ(g.text_matrix(r, c), want) << r << "," << c;
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "44132  東京(tokyo)  (４要素)");
    EXPECT_EQ(caption(d, "Form4.lblyear(0)"), "2003年");
    EXPECT_EQ(caption(d, "Form4.lblfuken(0)"), "東京都");
    EXPECT_FALSE(visible(d, "Form4.lblyear(1)"));
    EXPECT_EQ(caption(d, "Form4.lblmsg"), "1／1地点");
    EXPECT_EQ(d.control("Form4.lblmsg").left(), 13000);
    EXPECT_FALSE(enabled(d, "Form4.mnunext"));
    EXPECT_FALSE(enabled(d, "Form4.mnufowerd"));
}

TEST_F(YearTableTest, TheYearAndTheScreenSetTheWidths) {
    Tree t;
    network_tree(t);
    struct Case {
        int w, h;
        int narrow_cells; // how much wider the time columns are from 2003 on
        int font, lblmsg;
    };
    for (const Case c : {Case{1366, 768, 350, 11, 13000}, Case{800, 600, 280, 10, 9120}}) {
        std::array<int, 2> width5{}, width14{}, width9{};
        for (int k = 0; k < 2; ++k) {
            Driver d;
            d.start("netannual", t.options(c.w, c.h));
            open_all(d, "Option4", k == 0 ? "2002" : "2003", 44);
            auto& g = d.grid("Form4.MSFlexGrid1");
            width5[static_cast<std::size_t>(k)] = g.col_width(5);
            width14[static_cast<std::size_t>(k)] = g.col_width(14);
            width9[static_cast<std::size_t>(k)] = g.col_width(9);
            EXPECT_EQ(g.state().font.size, c.font);
            EXPECT_EQ(d.control("Form4.lblmsg").left(), c.lblmsg);
            EXPECT_EQ(g.width(), c.w * 15 - 600);
            EXPECT_TRUE(d.window_faults().empty()) << d.window_faults().front();
        }
        EXPECT_EQ(width5[1] - width5[0], c.narrow_cells) << c.w;
        EXPECT_EQ(width14[1] - width14[0], c.narrow_cells) << c.w;
        EXPECT_EQ(width9[0], width9[1]);
    }
}

TEST_F(YearTableTest, StepsColoursMissingFilesAndTheCopy) {
    Tree t;
    network_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_all(d, "Option4", "2003", 44);
    auto& g = d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form4.lblmsg"), "1／4地点");
    EXPECT_TRUE(enabled(d, "Form4.mnunext"));
    EXPECT_FALSE(enabled(d, "Form4.mnufowerd"));
    EXPECT_EQ(g.back_color_fixed(), 0x00D0F0CCu);
    d.click("Form4.mnunext"); // 44121 has no file for 2003
    EXPECT_EQ(caption(d, "Form4.lblmsg"), "2／4地点");
    EXPECT_TRUE(enabled(d, "Form4.mnufowerd"));
    for (int r : {3, 10, 16})
        for (int c : {1, 3, 5, 10, 23, 26, 28})
            EXPECT_EQ(g.text_matrix(r, c), "") << r << "," << c;
    EXPECT_EQ(g.text_matrix(1, 1), "合計");
    d.click("Form4.mnunext");
    d.click("Form4.mnunext"); // 44136, rain only
    EXPECT_EQ(g.back_color_fixed(), 0x00EEDDC0u);
    EXPECT_FALSE(enabled(d, "Form4.mnunext"));
    d.click("Form4.mnufowerd");
    EXPECT_EQ(g.back_color_fixed(), 0x00D0F0CCu);
    EXPECT_TRUE(enabled(d, "Form4.mnunext"));
    EXPECT_TRUE(enabled(d, "Form4.mnufowerd"));

    d.click("Form4.mnuclip");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    auto ls = lines_of(d.clipboard());
    ASSERT_EQ(ls.size(), 17u);
    EXPECT_EQ(ls[0], "2003年\t東京都\t44132  東京(tokyo)  (４要素)");
    for (std::size_t i = 1; i < ls.size(); ++i)
        EXPECT_EQ(platform::text::split(ls[i], "\t").size(), 25u) << i;
    EXPECT_EQ(ls.back().substr(0, 6), "全年");
}

// Each fault a disc copy shows in a station's year file: one that is there but cannot be read is named, with
// its reason, as the table opens on it; one garbled is named with what is wrong with it; a missing one shows
// the empty table without a word, and one cut inside a line what it holds.
TEST_F(YearTableTest, AYearFileThatCannotBeReadIsNamed) {
    RUN_AS_UNPRIVILEGED_USER();
    using Kind = shared::fixtures::DiscFault::Kind;
    const std::string file = "vovezo/monthly_annually/2003/area44/rka44132_2003.csv";
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        Tree t;
        network_tree(t);
        ASSERT_TRUE(c.put(t.data() / file));
        Driver d;
        d.start("netannual", t.options(1366, 768));
        choose(d, "Option1", "Option4", "2003", 44);
        d.pick("FrmEdit.lstchiten", "44132  東京(tokyo)  (４要素)");
        d.click("FrmEdit.cmdstart");
        if (c.kind == Kind::missing || c.name == "half") {
            // A file cut short reads as one of fewer items, its last line as far as it goes.
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt,
                      (c.kind == Kind::damaged ? "次のファイルの内容が正しくありません。\r"
                                               : "ファイルを読み込めませんでした。\r") +
                          (t.data() / file).string() + ": " + c.reason);
            d.answer("ok");
        }
        ASSERT_TRUE(d.form("Form4").visible());
        if (c.kind != Kind::damaged) {
            EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(3, 1), "");
        } else if (c.name == "half") {
            EXPECT_NE(d.grid("Form4.MSFlexGrid1").text_matrix(3, 1), "");
        }
        c.undo(t.data() / file);
    }
}

// A station's year file and the station index as their layouts allow them, each read line by line to its
// end: the last line without its end, the lines in another order, an item fewer, lines of no item among them.
// The station stays in the list, and its table opens without a word, as the same items written whole show.
TEST_F(YearTableTest, AYearFileAsItsLayoutAllowsItOpensWithoutAWord) {
    const std::vector<fx::ItemLine> lines = {item(1, 1234),    item(4, 456),     item(2, 77, 0),
                                             item(13, 123, 5), item(12, -52, 4), item(19, 1500, 8)};
    auto open_end = [](std::string text) {
        text.resize(text.size() - 2);
        return text;
    };
    auto without = [](std::vector<fx::ItemLine> v, int number) {
        std::erase_if(v, [number](const fx::ItemLine& l) { return l.item == number; });
        return v;
    };
    std::vector<fx::ItemLine> reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    fx::ItemLine no_item = item(99, 5555);
    const std::string file = fx::monthly_annual_file(2003, 44132, lines);
    struct Case {
        const char* name;
        std::string bytes;               // the year file as the case has it
        std::vector<fx::ItemLine> shown; // the items whose file, written whole, the table shows alike
    } cases[] = {
        {"the last line without its end", open_end(file), lines},
        {"the lines in reverse order", fx::monthly_annual_file(2003, 44132, reversed), lines},
        {"the last item missing, no end", open_end(fx::monthly_annual_file(2003, 44132, without(lines, 19))),
         without(lines, 19)},
        {"a blank line, a heading and an item of no number",
         "\r\nitem year  no\r\n" + file + fx::monthly_annual_file(2003, 44132, {no_item}), lines},
    };
    // The table of 44132's 2003 on a tree whose year file is `bytes` and whose index lacks its last line's
    // end (東京 the index's last station): every box that came, then every cell.
    auto open = [](const std::string& bytes) {
        Tree t;
        Stations index = demo_index();
        std::erase_if(index, [](const auto& s) { return s.number > 44132; }); // in the order of their numbers
        std::string index_text =
            platform::text::utf8_to_cp932_lossy(shared::network::fixtures::index_text("200612", index));
        index_text.resize(index_text.size() - 2);
        shared::fixtures::write_bytes(t.data(), "vovezo/rknmaster.index", index_text);
        t.ruinen(demo_ruinen());
        shared::fixtures::write_bytes(t.data(), "vovezo/monthly_annually/2003/area44/rka44132_2003.csv",
                                      bytes);
        Driver d;
        d.start("netannual", t.options(1366, 768));
        choose(d, "Option1", "Option4", "2003", 44);
        std::vector<std::string> cells;
        const auto list = items(d, "FrmEdit.lstchiten");
        EXPECT_NE(std::find(list.begin(), list.end(), "44132  東京(tokyo)  (４要素)"), list.end());
        d.pick("FrmEdit.lstchiten", "44132  東京(tokyo)  (４要素)");
        d.click("FrmEdit.cmdstart");
        for (int i = 0; d.box() && i < 5; ++i) {
            cells.push_back("box: " + d.box()->msg.prompt);
            d.answer("ok");
        }
        EXPECT_TRUE(d.form("Form4").visible());
        const auto& g = d.grid("Form4.MSFlexGrid1");
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                cells.push_back(g.text_matrix(r, c));
        return cells;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> got = open(c.bytes),
                                       want = open(fx::monthly_annual_file(2003, 44132, c.shown));
        EXPECT_NE(std::find(want.begin(), want.end(), "123 "), want.end()); // January's rain, 123.4 mm
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
}

TEST_F(YearTableTest, TheWindowKeepsTheChoiceItOpenedWith) {
    Tree t;
    network_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_all(d, "Option4", "2003", 44);
    // The menu moves on to another kind, year and area while the table is open.
    d.click("FrmEdit.Option5");
    d.pick("FrmEdit.lstyear", "2002");
    d.click("FrmEdit.Label1(11)");
    d.click("Form4.mnunext");
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "44121  八王子(hachioji)  (２要素)");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").cols(), 29);
    EXPECT_EQ(caption(d, "Form4.lblyear(0)"), "2003年");
    EXPECT_EQ(caption(d, "Form4.lblfuken(0)"), "東京都");
    d.click("Form4.mnuclip");
    d.answer("ok");
    EXPECT_EQ(lines_of(d.clipboard())[0], "2003年\t東京都\t44121  八王子(hachioji)  (２要素)");
}

TEST_F(YearTableTest, DepthMeterTable) {
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{800, 600}}) {
        Tree t;
        t.demo();
        fx::ItemLine inc = item(22, 12);
        inc.remark[4] = 9;
        t.record(
            2003, 11046,
            {item(24, 105, 8), item(25, 2050000), item(57, 20), item(20, 40, 5), inc, item(23, 1100000)});
        Driver d;
        d.start("netannual", t.options(w, h));
        open_all(d, "Option5", "2003", 11);
        auto& g = d.grid("Form4.MSFlexGrid1");
        EXPECT_EQ(g.rows(), 16);
        EXPECT_EQ(g.cols(), 9);
        EXPECT_EQ(g.back_color_fixed(), 0x00E7DDC0u);
        const std::tuple<int, int, const char*> cells[] = {
            {2, 0, "2003年"},
            {2, 1, "１月"},
            {15, 1, "寒候年"},
            {0, 2, "積雪(cm)"},
            {1, 4, "３cm以上の日数"},
            {2, 2, "105 "},
            {2, 3, " 5日 "},
            {15, 3, " 2月 5日 "},
            {2, 4, "20 "},
            {2, 6, "40)"},
            {5, 7, "× "},
            {5, 8, "× "},
            {2, 8, " 10日 "},
            {15, 8, " 1月10日 "},
        };
        for (auto [r, c, want] : cells)
            EXPECT_EQ(g.text_matrix(r, c), want) << r << "," << c;
        EXPECT_EQ(caption(d, "Form4.lblyear(1)"), "2002～2003年");
        EXPECT_EQ(caption(d, "Form4.lblfuken(1)"), "宗谷支庁");
        EXPECT_FALSE(visible(d, "Form4.lblyear(0)"));
        d.click("Form4.mnuclip");
        d.answer("ok");
        auto ls = lines_of(d.clipboard());
        ASSERT_EQ(ls.size(), 16u);
        EXPECT_EQ(ls[0], "2002～2003年\t宗谷支庁\t11046  浜頓別(hamatonbetsu) (積雪深計)");
        for (std::size_t i = 1; i < ls.size(); ++i)
            EXPECT_EQ(platform::text::split(ls[i], "\t").size(), 9u) << i;
        EXPECT_TRUE(d.window_faults().empty());
    }
}

TEST_F(YearTableTest, CommissionedSnowTableAndAStationTheSeasonLacks) {
    Tree t;
    t.demo();
    fx::SeasonStation s = season_station(54501, 2001, 200);
    s.day[2] = 151;
    s.deepest[1] = 8888;
    t.season(2001, {s});
    Driver d;
    d.start("netannual", t.options(800, 600));
    choose(d, "Option1", "Option6", "2001", 54);
    d.pick("FrmEdit.lstchiten", 0);
    d.click("FrmEdit.cmdstart");
    auto& g = d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 12);
    EXPECT_EQ(g.cols(), 5);
    const std::tuple<int, int, const char*> cells[] = {
        {2, 0, "2000年"}, {2, 1, "10月"},  {5, 0, "2001年"}, {5, 1, "１月"},           {11, 1, "寒候年"},
        {2, 2, "     "},  {3, 2, "  200"}, {3, 3, " 15日*"}, {2, 3, " 15日 "},         {2, 4, "  31 "},
        {11, 2, "  200"}, {11, 3, ""},     {11, 4, "  152"}, {1, 4, "０cm以上の日数"},
    };
    for (auto [r, c, want] : cells)
        EXPECT_EQ(g.text_matrix(r, c), want) << r << "," << c;
    EXPECT_EQ(caption(d, "Form4.lblyear(1)"), "2000～2001年");
    d.click("Form4.mnuclip");
    d.answer("ok");
    auto ls = lines_of(d.clipboard());
    ASSERT_EQ(ls.size(), 12u);
    for (std::size_t i = 1; i < ls.size(); ++i)
        EXPECT_EQ(platform::text::split(ls[i], "\t").size(), 5u) << i;

    // The season file of 2002 lacks nothing; 2001's lacks 54504 in the demo, and a station the file does not
    // hold shows blanks, not the station before.
    Tree t2;
    t2.demo();
    Driver d2;
    d2.start("netannual", t2.options(1366, 768));
    choose(d2, "Option1", "Option6", "2002", 54);
    d2.pick("FrmEdit.lstchiten", 0);
    d2.click("FrmEdit.cmdstart");
    t2.season(2002, {season_station(54501, 2002, 200)}); // 54504 gone from the file
    d2.click("Form4.mnunext");
    auto& g2 = d2.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(caption(d2, "Form4.lblmsg"), "2／2地点");
    for (int r : {2, 5, 9, 11})
        EXPECT_EQ(g2.text_matrix(r, 2), "     ") << r;
    EXPECT_EQ(g2.text_matrix(0, 2), "積雪(cm)");
}

// The lines of one printed page.
std::vector<std::string> page_lines(const std::string& printed, int page) {
    std::vector<std::string> out;
    int at = 0;
    for (const std::string& l : printed_lines(printed)) {
        if (l.rfind("page ", 0) == 0) {
            at = std::stoi(l.substr(5));
            continue;
        }
        if (at == page)
            out.push_back(l);
    }
    return out;
}
bool has(const std::vector<std::string>& ls, const std::string& part) {
    return std::any_of(ls.begin(), ls.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

Tree& seven_stations(Tree& t) {
    Stations s;
    for (int i = 1; i <= 7; ++i)
        s.push_back({44000L + i, "局", 11110, "kyoku", 197601, 200612});
    t.index(s);
    t.ruinen(demo_ruinen());
    for (int y : {2002, 2003})
        for (int i = 1; i <= 7; ++i)
            if (!(i == 2 && y == 2003))
                t.record(y, 44000 + i,
                         {item(1, 1234), item(2, 77), item(3, 5141230), item(7, 95, 0), item(9, 4)});
    return t;
}

TEST_F(YearTableTest, NetworkSheetsSixAStation) {
    for (const char* year : {"2002", "2003"}) {
        Tree t;
        seven_stations(t);
        Driver d;
        d.start("netannual", t.options(1366, 768));
        open_all(d, "Option4", year, 44);
        d.click("Form4.mnu_print");
        ASSERT_TRUE(d.box());
        EXPECT_EQ(d.box()->msg.prompt,
                  "選択された 7 地点のデータを用紙 2 "
                  "枚に印刷します\rプリンターの用紙を「Ａ４縦」に変更し「ＯＫ」をクリックして下さい");
        EXPECT_EQ(d.box()->msg.title, "印刷");
        EXPECT_EQ(d.box()->msg.style, 4 + 32);
        d.answer("yes");
        EXPECT_FALSE(d.box());
        EXPECT_FALSE(d.form("Form5").loaded());
        ASSERT_EQ(d.printed().size(), 1u);
        const std::string printed = d.show_printed();
        EXPECT_EQ(pages(printed), 2);
        auto p1 = page_lines(printed, 1), p2 = page_lines(printed, 2);
        EXPECT_TRUE(has(p1, "\"(東京都 " + std::string(year) + "年）\""));
        const std::string time = std::string(year) == "2003" ? "\"起日時分\"" : "\"起日時\"";
        EXPECT_TRUE(has(p1, "5.5 " + time));
        EXPECT_TRUE(has(p2, "\"地 域 気 象 観 測 資 料\""));
        // Station 7 heads the second sheet's first slot: 2.65 cm below the origin of 1.5 cm.
        EXPECT_TRUE(has(p2, "text 624 2353 \"ＭＳ ゴシック\" 7.5 \"44007\""));
        // The hour's time: day 14 at 12 h, with the minute from 2003 on; the two-digit day loses the leading
        // blank.
        EXPECT_TRUE(has(p1, std::string(year) == "2003" ? "\"14 1230 \"" : "\"14 12   \""));
        // A missing largest wind: its direction and time print the mark.
        EXPECT_TRUE(has(p1, "6 \"  × \""));
        EXPECT_TRUE(has(p1, "6 \"     × \""));
        // Station 2 of 2003 has no file: its slot holds the heading and the row labels only.
        const std::string two = std::string(year) == "2003" ? "44002" : "";
        if (!two.empty()) {
            EXPECT_TRUE(has(p1, "\"44002\""));
            // slot 1 spans 2.8 + 3.9 cm .. 6.7 + 15 rows
            int values = 0;
            for (const std::string& l : p1) {
                if (l.rfind("text ", 0) != 0)
                    continue;
                std::istringstream in(l.substr(5));
                double x = 0, y = 0;
                in >> x >> y;
                const double top = 850.5 + (2.8 + 3.9) * 567, bottom = top + 16 * 0.21 * 567;
                if (y >= top - 1 && y < bottom && x > 623.7 + 0.5 * 567)
                    ++values;
            }
            EXPECT_EQ(values, 0);
        }
    }
}

// The headings of the wind-direction and sunshine columns at the sheet's places, from the origin (1.1, 1.5)
// cm: x an edge of the columns' table plus an offset, y rows of 0.29 cm; their ink clear of the rules.
TEST_F(YearTableTest, NetworkSheetHeadingsAtTheirPlaces) {
    Tree t;
    seven_stations(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_all(d, "Option4", "2003", 44);
    d.click("Form4.mnu_print");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    auto at = [](const char* text, double x, double y, const char* figure) {
        return platform::draw::Place{1, text, (1.1 + x) * 567, (1.5 + y) * 567, figure};
    };
    const std::vector<platform::draw::Place> heads = {
        at("最 多", 16.78, 0.29, "edge 24 + 0.08, 1h"),    at("風 向", 16.78, 0.58, "edge 24 + 0.08, 2h"),
        at("日 照", 17.60, 0.29, "edge 25 + 0.2, 1h"),     at("時 間", 17.60, 0.58, "edge 25 + 0.2, 2h"),
        at("Sunshine", 17.45, 0.87, "edge 25 + 0.05, 3h"), at("Duration", 17.45, 1.16, "edge 25 + 0.05, 4h"),
        at("(h)", 17.70, 1.45, "edge 25 + 0.3, 5h"),
    };
    EXPECT_EQ(platform::draw::texts_off_their_places(d.printed()[0], heads), std::vector<std::string>{});
    EXPECT_EQ(platform::draw::placed_texts_on_rules(d.printed()[0], heads), std::vector<std::string>{});
}

TEST_F(YearTableTest, SnowSheetsTwelveAndTwentyOneAStation) {
    Tree t;
    Stations s;
    for (int i = 1; i <= 13; ++i)
        s.push_back({11000L + i, "雪", 1, "yuki", 199011, 200612});
    t.index(s);
    std::vector<fx::RuinenStation> ruinen;
    std::vector<fx::SeasonStation> season;
    for (int i = 1; i <= 22; ++i) {
        ruinen.push_back({54500L + i, "委託", "itaku", std::string(23, '1')});
        season.push_back(season_station(54500 + i, 1999, 100 + i));
    }
    t.ruinen(ruinen);
    t.season(1999, season);
    t.year_folder(2003);
    for (int i = 1; i <= 13; ++i)
        t.record(2003, 11000 + i, {item(24, 105, 8), item(25, 2050000, 8)});
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_all(d, "Option5", "2003", 11);
    d.click("Form4.mnu_print");
    EXPECT_EQ(d.box()->msg.prompt.substr(0, 40),
              std::string("選択された 13 地点のデータを用紙 2 枚に印刷します").substr(0, 40));
    d.answer("yes");
    std::string printed = d.show_printed();
    EXPECT_EQ(pages(printed), 2);
    auto p1 = page_lines(printed, 1), p2 = page_lines(printed, 2);
    EXPECT_TRUE(has(p1, "\"積雪観測資料 (有線ロボット積雪深計)\""));
    EXPECT_TRUE(has(p1, "\"(宗谷支庁 2003寒候年）\""));
    // Station 12 on the right in row 6, station 13 on the left of sheet 2, row 1; labels end at their ")".
    EXPECT_TRUE(has(p1, "text 6067 13551 \"ＭＳ ゴシック\" 8 \"11012  雪(yuki)\""));
    EXPECT_TRUE(has(p2, "text 964 2495 \"ＭＳ ゴシック\" 8 \"11013  雪(yuki)\""));
    EXPECT_TRUE(has(p1, "\"  105 \""));
    EXPECT_TRUE(has(p1, "\"  3 05 \"") || has(p1, "\" 2 05 \""));
    d.click("Form4.mnuclose");

    d.click("FrmEdit.Option6");
    d.pick("FrmEdit.lstyear", "1999");
    d.click("FrmEdit.Label1(54)");
    d.pick("FrmEdit.lstchiten", 0);
    d.click("FrmEdit.cmdstart");
    d.click("Form4.mnu_print");
    EXPECT_NE(d.box()->msg.prompt.find("22 地点のデータを用紙 2 枚"), std::string::npos);
    d.answer("yes");
    printed = d.show_printed();
    // The second document: the commissioned snow.
    const std::string second = printed.substr(printed.rfind("document"));
    EXPECT_EQ(pages(second), 2);
    auto q1 = page_lines(second, 1), q2 = page_lines(second, 2);
    EXPECT_TRUE(has(q1, "\"積雪観測資料 (委託積雪)\""));
    EXPECT_TRUE(has(q1, "\"1998\""));
    EXPECT_TRUE(has(q1, "\"54521  委託(itaku)\""));
    EXPECT_TRUE(has(q2, "\"54522  委託(itaku)\""));
    EXPECT_TRUE(has(q1, "\"   121\""));
}

TEST_F(YearTableTest, NoAndNoPrinterPrintNothing) {
    Tree t;
    network_tree(t);
    Driver d;
    d.start("netannual", t.options(1366, 768));
    open_all(d, "Option4", "2003", 44);
    d.click("Form4.mnu_print");
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("Form5").loaded());
    d.backend().set_printers({});
    d.click("Form4.mnu_print");
    d.answer("yes");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form5").loaded());
    EXPECT_TRUE(d.printed().empty());
    // The table still shows its station and steps on from it.
    EXPECT_EQ(caption(d, "Form4.lblmsg"), "1／4地点");
    d.click("Form4.mnunext");
    EXPECT_EQ(caption(d, "Form4.lblmsg"), "2／4地点");
}

} // namespace
