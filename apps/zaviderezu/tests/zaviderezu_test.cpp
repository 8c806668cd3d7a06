// zaviderezu driven as a user would: the start with and without a data root, the station, hour and item
// choice, the first-rank table, the ten ranks of a month, copy, both prints and the path dialog, on small
// rank files written by the fixture writer.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "apps/zaviderezu/rank_file.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

void register_zaviderezu();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;
using zaviderezu::fixtures::RankLineFields;

RankLineFields rec(long station, int item, int hpa, int month, int hour, long value) {
    RankLineFields s;
    s.station = station, s.item = item, s.hpa = hpa, s.month = month, s.hour = hour;
    for (int k = 0; k < 10; ++k)
        s.ranks[static_cast<std::size_t>(k)] = {value - 10 * k, '8', 19990115 + k};
    return s;
}

struct Tree {
    TempFolder root{"zaviderezu"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/ruror_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
    }
    void rank_file(int year, const std::vector<RankLineFields>& recs) const {
        std::vector<std::string> lines;
        for (const auto& s : recs)
            lines.push_back(zaviderezu::fixtures::rank_line(s));
        write_bytes(data(), "upperair/sonde/data/rank/krnk" + std::to_string(year) + ".txt",
                    zaviderezu::fixtures::rank_file(lines));
    }
    // 札幌's temperatures at 09h: 500 hPa in January and the whole year, 5 hPa in January only.
    void sample() const {
        RankLineFields whole = rec(47412, 3, 500, 13, 9, -300);
        whole.first = "195707";
        RankLineFields top = rec(47412, 3, 5, 1, 9, -563);
        top.ranks[1].remark = '5';
        top.ranks[2].remark = '0';
        rank_file(2005, {rec(47401, 3, 500, 1, 9, 1), rec(47412, 3, 500, 1, 9, -405), whole, top,
                         rec(47412, 7, 300, 1, 3, 270 * 10000 + 453), rec(47646, 3, 500, 1, 9, 2)});
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}

class ZaviderezuTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_zaviderezu(); }
    void open_sapporo(Driver& d, const Tree& t, const std::string& hour = "09h") {
        d.start("zaviderezu", t.options());
        d.click("frmedit.Label1(412)");
        d.click(hour == "03h"   ? "frmedit.Option1(1)"
                : hour == "21h" ? "frmedit.Option1(4)"
                                : "frmedit.Option1(2)");
        d.pick("frmedit.lstyoso",
               hour == "03h" ? "07スカラー風速・風向(大きい方から)" : "03気温(高い方から)");
        d.click("frmedit.cmdgo");
    }
};

TEST_F(ZaviderezuTest, StartWithoutSettingsMakesNoProbe) {
    Tree t(false);
    t.sample();
    Driver d;
    d.start("zaviderezu", t.options());
    EXPECT_EQ(caption(d, "frmedit.lblmsg"),
              "ファイル(ruror_zurude.txt)が無いか、中身がありません。パスを設定して下さい。");
    EXPECT_EQ(d.control("frmedit.lblmsg").state().back_color, 0x000000C0u);
    EXPECT_TRUE(d.backend().messages().empty());
    EXPECT_FALSE(visible(d, "frmedit.cmdgo"));
    EXPECT_TRUE(d.form("Form2").visible());
    EXPECT_FALSE(d.form("Form1").loaded());
    // A station click shows the button, but without a rank file it opens nothing.
    d.click("frmedit.Label1(401)");
    EXPECT_EQ(d.control("frmedit.Label1(401)").state().back_color, 0x000000FFu);
    d.click("frmedit.cmdgo");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("設定されていません"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form4").loaded());
}

TEST_F(ZaviderezuTest, TheNewestOfSeveralRankFilesIsTaken) {
    Tree t;
    t.rank_file(2003, {});
    t.rank_file(2006, {});
    t.rank_file(1994, {});
    Driver d;
    d.start("zaviderezu", t.options());
    // The box comes while the title window is still up.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "krnkYYYY.txtファイルが２つ以上存在しましたが、最新のKrnk2006.txt "
                                   "をターゲットファイルにセットします");
    EXPECT_TRUE(d.form("Form1").visible());
    d.answer("ok");
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "krnk2006.txt をターゲットファイルにセットしました");
    EXPECT_FALSE(visible(d, "frmedit.cmdgo")); // shown only by a station click after the start
}

TEST_F(ZaviderezuTest, OnlyYearsOutsideTheRangeFindNothing) {
    Tree t;
    t.rank_file(1994, {});
    t.rank_file(2021, {});
    Driver d;
    d.start("zaviderezu", t.options());
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "設定された「" + t.data().string() +
                                                "」下にデータファイルがありません。パスを再設定して下さい。");
}

TEST_F(ZaviderezuTest, StationsHoursAndItems) {
    Tree t;
    t.sample();
    Driver d;
    d.start("zaviderezu", t.options());
    EXPECT_EQ(items(d, "frmedit.lstyoso").size(), 14u);
    EXPECT_EQ(d.control("frmedit.lstyoso").state().list_index, 0);
    EXPECT_EQ(d.control("frmedit.Option1(4)").state().fore_color, 0x000000FFu);
    auto checked = [&d] {
        std::vector<int> v;
        for (int i = 1; i <= 4; ++i)
            v.push_back(d.control("frmedit.Option1(" + std::to_string(i) + ")").state().value);
        return v;
    };
    EXPECT_EQ(checked(), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(d.control("frmedit.Label1(532)").state().back_color, 0x00FF0000u);
    d.click("frmedit.Label1(532)");
    d.click("frmedit.Label1(412)");
    EXPECT_EQ(d.control("frmedit.Label1(532)").state().back_color, 0x00FF0000u);
    EXPECT_EQ(d.control("frmedit.Label1(412)").state().back_color, 0x000000FFu);
    EXPECT_TRUE(visible(d, "frmedit.cmdgo"));
    d.click("frmedit.Option1(1)");
    EXPECT_EQ(items(d, "frmedit.lstyoso"), (std::vector<std::string>{"07スカラー風速・風向(大きい方から)",
                                                                     "08スカラー風速・風向(小さい方から)",
                                                                     "17月平均スカラー風速(大きい方から)",
                                                                     "18月平均スカラー風速(小さい方から)"}));
    EXPECT_EQ(d.control("frmedit.lstyoso").state().list_index, -1);
    EXPECT_EQ(d.control("frmedit.Option1(1)").state().fore_color, 0x000000FFu);
    EXPECT_EQ(d.control("frmedit.Option1(4)").state().fore_color, 0x00FFFFFFu);
    EXPECT_EQ(checked(), (std::vector<int>{1, 0, 0, 0}));
    // Item 1 is kept though the list no longer offers it: the table has no data for it at 03h.
    d.click("frmedit.cmdgo");
    EXPECT_TRUE(visible(d, "Form4.Label1"));
    EXPECT_FALSE(visible(d, "Form4.MSFlexGrid1"));
    EXPECT_FALSE(d.control("Form4.mnu_print").state().enabled);
    EXPECT_FALSE(d.control("Form4.mnu_clip").state().enabled);
}

TEST_F(ZaviderezuTest, FirstRankTableCellsClicksAndCopy) {
    Tree t;
    t.sample();
    Driver d;
    open_sapporo(d, t);
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "札幌  気温(高い方から)極値(09h)");
    auto& g = d.grid("Form4.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 26);
    ASSERT_EQ(g.cols(), 15);
    EXPECT_EQ(g.text_matrix(0, 0), "指定気圧面");
    EXPECT_EQ(g.text_matrix(0, 2), "全年");
    EXPECT_EQ(g.text_matrix(0, 14), "12月");
    EXPECT_EQ(g.text_matrix(1, 0), "5hPa");
    EXPECT_EQ(g.text_matrix(25, 0), "1000hPa");
    EXPECT_EQ(g.text_matrix(18, 0), "500hPa");
    EXPECT_EQ(g.text_matrix(18, 1), "1957年07月～2005年12月");
    EXPECT_EQ(g.text_matrix(18, 2), "-30.0℃(1999-01-15)");
    EXPECT_EQ(g.text_matrix(18, 3), "-40.5℃(1999-01-15)");
    EXPECT_EQ(g.text_matrix(18, 4), " ");
    // 5 hPa has January but no whole-year line: its period stays empty.
    EXPECT_EQ(g.text_matrix(1, 1), "");
    EXPECT_EQ(g.text_matrix(1, 3), "-56.3℃(1999-01-15)");
    EXPECT_EQ(g.cell_alignment_at(18, 3), platform::ui::grid_align::RightCenter);
    // The headless screen is wide: scale 1.
    EXPECT_EQ(g.font().size, 10.5);

    d.cell("Form4.MSFlexGrid1", 5, 5);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "月をクリックしてください。");
    d.answer("ok");
    d.cell("Form4.MSFlexGrid1", 0, 1);
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form5").loaded());

    d.click("Form4.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに貼りつけました");
    d.answer("ok");
    std::string clip = d.clipboard();
    EXPECT_EQ(clip.rfind("札幌  気温(高い方から)極値(09h)\r\n指定気圧面,統計期間,全年,1月,", 0), 0u);
    EXPECT_NE(clip.find("\r\n500hPa,1957年07月～2005年12月,-30.0℃(1999-01-15),-40.5℃(1999-01-15), ,"),
              std::string::npos);

    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(d.control("frmedit.prgbar1").state().value, 0);
}

// A rank file beyond any real one (16 times the largest) is refused unread, its size and the limit named.
TEST_F(ZaviderezuTest, ARankFileOverTheLimitIsNamedWithItsSize) {
    Tree t;
    t.sample();
    fs::resize_file(t.data() / "upperair/sonde/data/rank/krnk2005.txt", zaviderezu::kMaxRankFileBytes + 1);
    Driver d;
    open_sapporo(d, t);
    ASSERT_NE(d.box(), nullptr);
    const std::string text = d.box()->msg.prompt;
    EXPECT_EQ(text.rfind("ランクファイルが大きすぎるため読み込めませんでした。\r\n", 0), 0u) << text;
    EXPECT_EQ(text.find('\\'), std::string::npos) << "a path as this system writes it: " << text;
    EXPECT_NE(text.find("krnk2005.txt\r\n大きさ 821620801 バイト（読み込めるのは 821620800 バイトまで）"),
              std::string::npos)
        << text;
    d.answer("ok");
    EXPECT_TRUE(visible(d, "Form4.Label1"));
}

// The driver never waits for ever. Without a rank file the start finds no file, and the display button says so
// in a box; a read of the table window's grid, which the program never opened, would load it on the driver's
// side, where the box its load shows could never be answered. The read fails, saying the window is not on show,
// and leaves it unloaded.
TEST_F(ZaviderezuTest, AGridReadOfAWindowNeverOpenedFailsAndLoadsNothing) {
    Tree t;
    fs::create_directories(t.data() / "upperair/sonde/data/rank");
    Driver d;
    open_sapporo(d, t);
    ASSERT_NE(d.box(), nullptr);
    try {
        d.show_grid("Form4.MSFlexGrid1");
        ADD_FAILURE() << "the read did not fail";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "window Form4 is not on show");
    }
    EXPECT_FALSE(d.form("Form4").loaded());
}

// The rank file under each fault of a copied disc: one that is there but cannot be read is named with its
// reason when the table is read, one of bytes of no text is read for what lines it holds and named as
// damaged, and a folder that may not be looked into is named
// at the start and at the display, never told as a file not set; a missing one keeps the display's words. A
// file cut between or inside its lines reads as a shorter one: the lines it holds are shown.
TEST_F(ZaviderezuTest, ARankFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        if (c.name == "half")
            continue;
        Tree t;
        t.sample();
        const fs::path rank = t.data() / "upperair/sonde/data/rank/krnk2005.txt";
        ASSERT_TRUE(c.put(rank)) << c.name;
        Driver d;
        open_sapporo(d, t);
        ASSERT_NE(d.box(), nullptr) << c.name;
        const std::string& p = d.box()->msg.prompt;
        if (c.missing) {
            EXPECT_EQ(
                p, "データファイル(krnk????.txt)が設定されていません。「パスの設定」でデータのある場所を指定"
                   "して下さい。\r" +
                       (rank.parent_path() / "krnk????.txt").string() + ": " + c.reason);
        } else if (c.name == "nofolder") {
            EXPECT_EQ(p.rfind("データファイルを読み込めませんでした。\r", 0), 0u) << p;
            EXPECT_EQ(p.substr(p.size() - c.reason.size()), c.reason) << p;
            EXPECT_EQ(caption(d, "frmedit.lblmsg"), p);
        } else if (c.name == "garbage") {
            EXPECT_EQ(p, "次のファイルの内容が正しくありません。\r" + rank.string() + ": " + c.reason);
        } else {
            EXPECT_EQ(p, "ランクファイルを読み込めませんでした。\r\n" + rank.string() + ": " + c.reason) << c.name;
        }
        d.answer("ok");
        c.undo(rank);
    }
}

// Rank files as the layout allows them, 札幌 last after a station holding every level and month of the
// item at 09h: a station's lines in any order, with fewer levels and months (a sounding that stops short of
// 5 hPa, a year whose months end early), a last line without its line end, or no line of the item and hour.
// Each is read with no word: the table shows what it holds, or the window its no-data text.
TEST_F(ZaviderezuTest, RankFilesAsTheLayoutAllowsThemReadWithoutAWord) {
    std::vector<RankLineFields> first;
    for (int level = 1; level <= zaviderezu::kLevels; ++level)
        for (int month = 1; month <= zaviderezu::kMonths; ++month)
            first.push_back(
                rec(47401, 3, zaviderezu::kLevelTable[static_cast<std::size_t>(level)], month, 9, 1));
    auto sapporo = [](int top_level, int months, bool reversed) {
        std::vector<RankLineFields> lines;
        for (int level = 1; level <= top_level; ++level)
            for (int month = 1; month <= months; ++month)
                lines.push_back(rec(47412, 3, zaviderezu::kLevelTable[static_cast<std::size_t>(level)], month,
                                    9, 100 * level + month));
        if (reversed)
            std::reverse(lines.begin(), lines.end());
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<RankLineFields> lines;
        bool without_last_end;
        bool found;
        std::string at_500_january, at_5_january, at_10_whole_year;
        bool stray = false; // a byte that is no text in the middle of another station's line: the file named
        // After the lines, another station's first line again: "short" cut inside, "blank" its last field
        // blank; "empty": the file holds nothing.
        std::string tail = "";
    } cases[] = {
        {"to 10 hPa, lines in reverse", sapporo(24, 13, true), false, true, "80.1℃(1999-01-15)", " ",
         "241.3℃(1999-01-15)"},
        {"months 1 to 6", sapporo(25, 6, false), false, true, "80.1℃(1999-01-15)", "250.1℃(1999-01-15)", " "},
        {"no last line end", sapporo(25, 13, false), true, true, "80.1℃(1999-01-15)", "250.1℃(1999-01-15)",
         "241.3℃(1999-01-15)"},
        {"only another item", {rec(47412, 4, 500, 1, 9, 7)}, false, false, "", "", ""},
        {"a byte of no text in the middle", sapporo(25, 13, false), false, true, "80.1℃(1999-01-15)",
         "250.1℃(1999-01-15)", "241.3℃(1999-01-15)", true},
        {"a short last line", sapporo(25, 13, false), false, true, "80.1℃(1999-01-15)", "250.1℃(1999-01-15)",
         "241.3℃(1999-01-15)", false, "short"},
        {"a blank last field", sapporo(25, 13, false), false, true, "80.1℃(1999-01-15)", "250.1℃(1999-01-15)",
         "241.3℃(1999-01-15)", false, "blank"},
        {"an empty file", {}, false, false, "", "", "", false, "empty"},
    };
    for (const auto& c : cases) {
        Tree t;
        std::vector<RankLineFields> all = first;
        all.insert(all.end(), c.lines.begin(), c.lines.end());
        t.rank_file(2005, all);
        const fs::path file = t.data() / "upperair/sonde/data/rank/krnk2005.txt";
        if (c.without_last_end) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
            write_bytes(t.data(), "upperair/sonde/data/rank/krnk2005.txt", bytes.substr(0, bytes.size() - 2));
        }
        if (!c.tail.empty()) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::string line = bytes.substr(0, bytes.find("\r\n"));
            if (c.tail == "short")
                line.resize(40);
            else
                line.replace(line.size() - 8, 8, std::string(8, ' '));
            write_bytes(t.data(), "upperair/sonde/data/rank/krnk2005.txt",
                        c.tail == "empty" ? std::string() : bytes + line + "\r\n");
        }
        if (c.stray) {
            std::ifstream in(file, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes[bytes.find('\n', bytes.size() / 4) + 60] = '\x01';
            write_bytes(t.data(), "upperair/sonde/data/rank/krnk2005.txt", bytes);
        }
        Driver d;
        open_sapporo(d, t);
        if (c.stray) {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt, "次のファイルの内容が正しくありません。\r" + file.string() + ": " +
                                               shared::kNoTextBytes);
            d.answer("ok");
        }
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << d.box()->msg.prompt;
        ASSERT_TRUE(d.form("Form4").visible()) << c.name;
        EXPECT_EQ(visible(d, "Form4.Label1"), !c.found) << c.name;
        if (!c.found)
            continue;
        auto& g = d.grid("Form4.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(18, 3), c.at_500_january) << c.name;
        EXPECT_EQ(g.text_matrix(1, 3), c.at_5_january) << c.name;
        EXPECT_EQ(g.text_matrix(2, 2), c.at_10_whole_year) << c.name;
    }
}

TEST_F(ZaviderezuTest, TenRanksOfAMonthAndOfTheYear) {
    Tree t;
    t.sample();
    Driver d;
    open_sapporo(d, t);
    d.cell("Form4.MSFlexGrid1", 0, 3);
    ASSERT_TRUE(d.form("Form5").visible());
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "札幌  1月の気温(高い方から)極値・順位(09h)");
    auto& g = d.grid("Form5.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 12);
    EXPECT_EQ(g.text_matrix(0, 11), "10位");
    EXPECT_EQ(g.text_matrix(18, 2), "-40.5℃(1999-01-15)");
    EXPECT_EQ(g.text_matrix(18, 11), "-49.5℃(1999-01-24)");
    EXPECT_EQ(g.text_matrix(1, 3), "???");
    EXPECT_EQ(g.text_matrix(1, 4), " ");

    // A click on another month while it is open fills it again for that month.
    d.cell("Form4.MSFlexGrid1", 0, 2);
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "札幌  年の気温(高い方から)極値・順位(09h)");
    EXPECT_EQ(g.text_matrix(18, 1), "1957年07月～2005年12月");
    EXPECT_EQ(g.text_matrix(18, 2), "-30.0℃(1999-01-15)");

    d.click("Form5.mnu_clip");
    d.answer("ok");
    std::string clip = d.clipboard();
    int lines = 0;
    for (std::size_t i = clip.find("\r\n"); i != std::string::npos; i = clip.find("\r\n", i + 2))
        ++lines;
    EXPECT_EQ(lines, 27);
    EXPECT_NE(clip.find("\r\n指定気圧面,統計期間,1位,2位,3位,4位,5位,6位,7位,8位,9位,10位\r\n"),
              std::string::npos);
    d.click("Form5.mnu_close");
    EXPECT_FALSE(d.form("Form5").loaded());
    EXPECT_TRUE(d.form("Form4").visible());
}

TEST_F(ZaviderezuTest, WindCellsAtThreeOClock) {
    Tree t;
    t.sample();
    Driver d;
    open_sapporo(d, t, "03h");
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "札幌  スカラー風速・風向(大きい方から)極値(03h)");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(15, 3), "45.3m/s 270°(1999-01-15)");
}

TEST_F(ZaviderezuTest, BothPrintsAfterYesAndNothingAfterNo) {
    Tree t;
    t.sample();
    Driver d;
    open_sapporo(d, t);
    d.click("Form4.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？");
    d.answer("no");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.printed().empty());

    d.click("Form4.mnu_print");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    std::string sheet = d.show_printed();
    // Title at (1.3 cm, 0.8 cm), headings at 7 pt, the level cell fitted into 10 characters, a value into 26.
    EXPECT_NE(sheet.find("text 737 454 \"ＭＳ ゴシック\" 15 \"札幌  気温(高い方から)極値(09h)\""),
              std::string::npos)
        << sheet.substr(0, 600);
    EXPECT_NE(sheet.find("\"ＭＳ ゴシック\" 7 \"全年\""), std::string::npos);
    EXPECT_NE(sheet.find("\"ＭＳ ゴシック\" 6 \"    500hPa\""), std::string::npos);
    EXPECT_NE(sheet.find("\"ＭＳ 明朝\" 6 \"" + std::string(8, ' ') + "-30.0℃(1999-01-15)\""),
              std::string::npos);
    EXPECT_EQ(d.printed()[0].orientation, 2);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);

    d.cell("Form4.MSFlexGrid1", 0, 3);
    d.click("Form5.mnu_print");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    std::string second = d.show_printed();
    EXPECT_NE(second.find("\"ＭＳ ゴシック\" 7.5 \"1位\""), std::string::npos);
    EXPECT_NE(second.find("\"ＭＳ ゴシック\" 8 \"6位\""), std::string::npos);
    EXPECT_NE(second.find("\"ＭＳ 明朝\" 7 \"" + std::string(9, ' ') + "-40.5℃(1999-01-15)\""),
              std::string::npos);
}

class ZaviderezuPathTest : public ZaviderezuTest {
  protected:
    void SetUp() override {
        // c: is the temporary tree, d: an empty drive.
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        table.set({'d', t.root.path() / "cdrom", platform::files::DriveKind::optical, false, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.root.str());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    Tree t{false};
};

TEST_F(ZaviderezuPathTest, SetWritesTheFolderAndProbesAgain) {
    t.sample();
    Driver d;
    d.start("zaviderezu", t.options());
    d.click("frmedit.cmdpath");
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_EQ(caption(d, "Form6.lblcurrentpath"),
              "ファイル(ruror_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。");
    EXPECT_FALSE(visible(d, "Form6.cmdgo"));
    EXPECT_FALSE(fs::exists(t.prog() / "ruror_zurude.txt")); // no default is written

    std::string before = d.control("Form6.Dir1").state().path;
    d.pick("Form6.Drive1", (t.root.path() / "cdrom").string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備できていません");
    d.answer("ok");
    EXPECT_EQ(d.control("Form6.Dir1").state().path, before);

    d.pick("Form6.Dir1", "data");
    d.dblclick("Form6.Dir1");
    ASSERT_TRUE(visible(d, "Form6.cmdgo"));
    std::string chosen = caption(d, "Form6.lblnewpath");
    d.click("Form6.cmdgo");
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/ruror_zurude.txt"), chosen);
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "krnk2005.txt をターゲットファイルにセットしました");
    EXPECT_TRUE(visible(d, "frmedit.cmdgo"));

    // Cancel writes nothing. The stored path shows as it stands, with no blank before it.
    d.click("frmedit.cmdpath");
    EXPECT_EQ(caption(d, "Form6.lblcurrentpath"), chosen);
    EXPECT_EQ(d.control("Form6.lblcurrentpath").state().font.size, chosen.size() <= 20 ? 17 : 12);
    d.click("Form6.cmdcancel");
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/ruror_zurude.txt"), chosen);
}

TEST_F(ZaviderezuTest, CommentaryWindow) {
    Tree t;
    Driver d;
    d.start("zaviderezu", t.options());
    d.click("frmedit.cmdzivirur");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(d.form("Form3").caption(), "プログラムについて");
    // The caret stays at the start, also of a text long enough to place it further on.
    EXPECT_GT(d.control("Form3.Text1").state().text.size(), 600u);
    EXPECT_EQ(d.control("Form3.Text1").state().sel_start, 0);
    d.click("Form3.cmdclose");

    Tree bare;
    Driver e;
    e.start("zaviderezu", DriverOptions{.dir = bare.prog().string(), .bare = true});
    e.click("frmedit.cmdzivirur");
    ASSERT_NE(e.box(), nullptr);
    EXPECT_EQ(e.box()->msg.prompt, "解説ファイル(ruror_zivirur.txt)を読み込めませんでした。");
}

} // namespace
