// depthview driven as a user would: the start with and without its setting, the season search and choice,
// the area click, the 09h table with its months and copy, the differences and the closes, on small data trees
// written by the fixture writer.
#include "apps/depthview/fixtures/season_writer.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

// Drives the depthview program through a headless driver and checks what its forms show, ask, copy
// and print. The tests first build a small program folder and data folder on disc, then start the
// program there, pick a season, click an area and press the display button, and read captions,
// grid cells, message boxes, the clipboard or printed pages. The expected values follow from depth
// functions of the day, so a changed function also changes cells, counts and print lines further
// down. Start, season, area and display have to come in that order, since each step shows the
// control the next one uses.
void register_depthview();

namespace {

namespace fs = std::filesystem;
namespace fx = depthview::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// Season 2000: area 12 in December and January (12001 with two missing days in January, 12002 with seven),
// area 15 in February only. Season 2004: area 54 in February (29 days). Season 2003: area 54 in February
// (28).
int jan_12001(int d) {
    // Days 1 and 2 give 8888, shown as "－ ", and days 4 and 5 give 9999, shown as "× ". Day 10 is
    // the single peak of 120, and the rest give 4 + d: day 3 is 7, day 6 is 10, day 31 is 35. That
    // leaves 27 days with a depth, the number the January table test expects.
    return d == 4 || d == 5 ? 9999 : d == 10 ? 120 : d < 3 ? 8888 : 4 + d;
}
int jan_12002(int d) {
    // Exactly seven missing days, 1 to 7, which is enough for the table to put "× " in the six
    // class rows. The other 24 days are 50.
    return d <= 7 ? 9999 : 50;
}
int dec_depth(int d) {
    // Day 21 is a real depth of 0 after twenty days of 8888, which keeps the two cases apart. From
    // there it rises 3 a day, so day 22 is 3 and day 31 is 30, and ten differences in a row are
    // tied at 3.
    return d <= 20 ? 8888 : d == 21 ? 0 : (d - 21) * 3;
}
int feb_depth(int d) {
    // The depth names its own day: 101 is day 1 and 128 is day 28, so a cell read from the wrong
    // row shows at once. Consecutive days differ by 1.
    return 100 + d;
}

std::string season_2000() {
    // The January line is built apart from the others because it alone sets the two flags. The
    // table test then expects "120)" for its maximum and "10*)" for the day of it.
    auto jan1 = fx::station_month(12001, 2000, 1, 31, jan_12001);
    jan1.quasi = true;
    jan1.max_day_mark = true;
    // The lines are out of order on purpose of the checks: 12002's January stands after area 15's
    // February, and the stations alternate. The table still has to show 12001 and 12002 side by
    // side for each month.
    return fx::season_file({
        fx::station_month(12001, 1999, 12, 31, dec_depth),
        fx::station_month(12002, 1999, 12, 31, dec_depth),
        jan1,
        fx::station_month(15001, 2000, 2, 29, feb_depth),
        fx::station_month(12002, 2000, 1, 31, jan_12002),
        fx::station_month(12001, 2000, 2, 29, [](int d) { return d == 1 ? 40 : 30; }),
    });
}

// A program folder and a data folder side by side under one temporary root. In the tests it is
// declared before the Driver, so the Driver is destroyed first and the folders outlive the running
// program.
struct Tree {
    TempFolder root{"depthview"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // With settings false the data folder may hold seasons that the program has no path to; with
    // seasons false the path is good but leads to an empty folder. The station index is written in
    // both cases, so a test without it has to remove it.
    explicit Tree(bool settings = true, bool seasons = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            // The setting holds the folder above vovezo, not vovezo itself. EXPECT is used because
            // the fatal ASSERT macros return from the function and cannot stand in a constructor.
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/dpv_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        if (seasons) {
            // Folder and file carry the year in which the season ends: 2000 is listed as autumn
            // 1999 to spring 2000. The seasons are written as 2000, 2004, 2003, while the list is
            // expected in rising order.
            write_bytes(data(), "vovezo/2000/dpv2000.txt", season_2000());
            write_bytes(data(), "vovezo/2004/dpv2004.txt",
                        fx::season_file({fx::station_month(54001, 2004, 2, 29, feb_depth),
                                         fx::station_month(54002, 2004, 2, 29, feb_depth)}));
            write_bytes(data(), "vovezo/2003/dpv2003.txt",
                        fx::season_file({fx::station_month(54001, 2003, 2, 28, feb_depth)}));
        }
        // Station 12002 has two lines so that the table shows which name wins. The text is built
        // as UTF-8 and turned into CP932 only when it is written to disc.
        std::string index = shared::network::fixtures::index_text("", {{12001, "雪原", 0},
                                                                       {12002, "白樺台", 0},
                                                                       {12002, "白樺", 0},
                                                                       {15001, "雪見野", 1},
                                                                       {54001, "雪国", 0}});
        write_bytes(prog(), "rknmasterindex.csv", platform::text::utf8_to_cp932_lossy(index));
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
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v = platform::text::split(text, "\r\n");
    // Text that ends in a line end splits into one empty piece too many. Just that one is dropped,
    // so a blank line before the end still counts in the line totals the tests check.
    if (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}

class DepthviewTest : public ::testing::Test {
  protected:
    // GoogleTest runs this once for each test suite. DepthviewPathTest inherits it, so the
    // registration happens again for that suite when both run in one process.
    static void SetUpTestSuite() { register_depthview(); }
    // Season, area and the display button.
    void open(Driver& d, const Tree& t, const std::string& season, int area) {
        // Picking the season makes its area labels visible, and clicking a label makes the display
        // button visible; hence the fixed order. A box raised by the last click is left open for
        // the caller, as the test with 52 stations needs.
        d.start("depthview", t.options());
        d.pick("Form1.lstyear", season);
        d.click("Form1.lblfuken(" + std::to_string(area) + ")");
        d.click("Form1.cmdstart");
    }
};

TEST_F(DepthviewTest, StartListsTheSeasonsAndTheSeasonShowsItsAreas) {
    Tree t;
    Driver d;
    d.start("depthview", t.options());
    EXPECT_EQ(items(d, "Form1.lstyear"),
              (std::vector<std::string>{"1999年秋～2000年春", "2002年秋～2003年春", "2003年秋～2004年春"}));
    EXPECT_EQ(caption(d, "Form1.lblpath"), " " + t.data().string());
    // Nothing can be displayed before both choices are made: the button stays hidden after the
    // start and after the season alone, and appears with the click on the area.
    EXPECT_FALSE(visible(d, "Form1.cmdstart"));
    EXPECT_FALSE(visible(d, "Form1.lblmsg"));
    EXPECT_FALSE(visible(d, "Form1.lblfuken(12)"));
    d.pick("Form1.lstyear", "1999年秋～2000年春");
    EXPECT_TRUE(visible(d, "Form1.lblfuken(12)"));
    EXPECT_TRUE(visible(d, "Form1.lblfuken(15)"));
    EXPECT_FALSE(visible(d, "Form1.lblfuken(54)"));
    EXPECT_FALSE(visible(d, "Form1.cmdstart"));
    d.click("Form1.lblfuken(12)");
    EXPECT_TRUE(visible(d, "Form1.cmdstart"));
    d.click("Form1.cmdstart");
    // The first month with data is December; October and November stay disabled.
    EXPECT_EQ(caption(d, "Form2.lbltitle"),
              "上川支庁（1999年12月）　地域気象観測委託積雪月表【積雪の深さ(９時)】");
    EXPECT_FALSE(d.control("Form2.mnu10").state().enabled);
    EXPECT_FALSE(d.control("Form2.mnu11").state().enabled);
    EXPECT_TRUE(d.control("Form2.mnu12").state().enabled);
    EXPECT_TRUE(d.control("Form2.mnu1").state().enabled);
    EXPECT_TRUE(d.control("Form2.mnu2").state().enabled);
    EXPECT_FALSE(d.control("Form2.mnu3").state().enabled);
    auto& g = d.grid("Form2.MSFlexGrid1");
    // One heading column and two stations. Area 15 is in the same season file but adds no column
    // here.
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text_matrix(0, 1), "12001");
    EXPECT_EQ(g.text_matrix(1, 1), "雪原");
    // A repeated number keeps one entry with the second line's name.
    EXPECT_EQ(g.text_matrix(1, 2), "白樺");
    // December's day 1 is 8888 and shows the dash, while day 21 is a depth of 0 and shows "0". Day
    // 21 stands in row 24: days 1 to 10 are at row d + 1, days 11 to 20 at d + 2 and later days at
    // d + 3.
    EXPECT_EQ(g.text_matrix(2, 1), "－ ");
    EXPECT_EQ(g.text_matrix(24, 1), "0");
}

// A season file that is there but cannot be read is listed and named, with its reason, when its season is
// chosen (no area shows then), and again under the table's own words when it turns so after the choice; one
// gone after the choice is named with the system's words for it. A file cut inside a line reads as the
// shorter file it is; one of bytes of no text is read for what lines it holds and named as damaged.
TEST_F(DepthviewTest, ASeasonFileThatCannotBeReadIsNamed) {
    const std::string season = "2002年秋～2003年春";
    // A superuser passes the permission checks of a POSIX system, so a file or folder closed to
    // reading would still be read and the expected message would not come.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        const std::string named = "ファイルを読み込めませんでした。\r";
        const std::string damaged = "次のファイルの内容が正しくありません。\r";
        // These two faults leave a file that can be read, so they get other expectations: the cut
        // file raises no box at all, and the garbage one is called damaged instead of unreadable.
        const bool cut = c.name == "half", garbage = c.name == "garbage";
        Tree t;
        const fs::path file = t.data() / "vovezo/2003/dpv2003.txt";
        // First round, with the fault in place before the start. A missing file is left out
        // because it would leave no season in the list to pick.
        if (!c.missing) {
            ASSERT_TRUE(c.put(file)) << c.name;
            Driver d;
            d.start("depthview", t.options());
            d.pick("Form1.lstyear", season);
            if (cut) {
                // The prompt after << is evaluated only when the check fails, which means a box
                // exists, so the null pointer is not followed when all is well. The same form is
                // used further down.
                EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
                EXPECT_TRUE(visible(d, "Form1.lblfuken(54)"));
                c.undo(file);
                fs::remove_all(file);
            } else {
                ASSERT_NE(d.box(), nullptr) << c.name;
                // A folder closed names the first of its files that is read, with the folder's reason.
                const std::string& p = d.box()->msg.prompt;
                if (c.name == "nofolder")
                    EXPECT_EQ(p.rfind(named + file.parent_path().string() + "/", 0), 0u) << p;
                else
                    EXPECT_EQ(p, (garbage ? damaged : named) + file.string() + ": " + c.reason) << c.name;
                // For the closed folder the file named in the middle is left open: only the start,
                // up to the folder and its slash, and the reason at the end are checked.
                EXPECT_EQ(p.substr(p.size() - c.reason.size()), c.reason) << c.name;
                d.answer("ok");
                EXPECT_FALSE(visible(d, "Form1.lblfuken(54)")) << c.name;
                c.undo(file);
                // The fault is undone before the file is deleted, as a closed folder would not let
                // its entries go. Unlike remove, remove_all also takes away a folder that is not
                // empty.
                fs::remove_all(file);
            }
        }
        // Second round, with the fault coming after the choice. Season and area are picked from a
        // good file, so whatever the display button reports shows that it reads the file again and
        // does not rely on what was read before.
        Tree good;
        const fs::path later = good.data() / "vovezo/2003/dpv2003.txt";
        Driver d;
        d.start("depthview", good.options());
        d.pick("Form1.lstyear", season);
        d.click("Form1.lblfuken(54)");
        ASSERT_TRUE(c.put(later)) << c.name;
        d.click("Form1.cmdstart");
        if (cut) {
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
            EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(2, 1), "101");
        } else if (garbage) {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt, damaged + later.string() + ": " + c.reason);
            d.answer("ok");
            // The damaged file gets one box only; the words for a table without data do not follow
            // it.
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt,
                      c.missing ? "データがありませんでした\r" + later.string() + ": " + c.reason
                                : "データがありませんでした\r" + named + later.string() + ": " + c.reason)
                << c.name;
        }
        c.undo(later);
    }
}

// Season files as the layout allows them: a heading line, a line of another kind, a record line short of its
// last columns, lines in another order, a last line without its end. The season shows its areas and the
// table its stations with no word; a short line's missing columns read 0.
TEST_F(DepthviewTest, SeasonFilesWithForeignAndShortLinesReadWithoutAWord) {
    // Three whole records to combine: two stations of area 54 in February, and one of area 12 in
    // January that must not show up in the table of area 54.
    const std::string first = fx::season_line(fx::station_month(54001, 2003, 2, 28, feb_depth));
    const std::string second = fx::season_line(fx::station_month(54002, 2003, 2, 28, feb_depth));
    const std::string other = fx::season_line(fx::station_month(12001, 2003, 1, 31, feb_depth));
    struct Case {
        const char* name;
        std::string bytes;
        std::string zero_days_of_second; // row 39
    } cases[] = {
        {"a heading line", "地域,番号,年,月,日別の積雪の深さ\r\n" + first + "\r\n" + second + "\r\n", "28"},
        {"another kind's line, no last line end", other + "\r\n" + first + "\r\n# end\r\n" + second, "28"},
        {"a record short of its last columns",
         first + "\r\n" + second.substr(0, 135) + "\r\n" + other + "\r\n", "0"},
    };
    // Row 39 counts the days with a depth, so a whole February line gives 28. The line cut after
    // 135 characters has lost that count and reads 0, but its day values are still there: day 1 is
    // 101 and day 28 is 128.
    for (const auto& c : cases) {
        Tree t;
        write_bytes(t.data(), "vovezo/2003/dpv2003.txt", platform::text::utf8_to_cp932_lossy(c.bytes));
        Driver d;
        d.start("depthview", t.options());
        d.pick("Form1.lstyear", "2002年秋～2003年春");
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << d.box()->msg.prompt;
        ASSERT_TRUE(visible(d, "Form1.lblfuken(54)")) << c.name;
        d.click("Form1.lblfuken(54)");
        d.click("Form1.cmdstart");
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << d.box()->msg.prompt;
        auto& g = d.grid("Form2.MSFlexGrid1");
        ASSERT_EQ(g.cols(), 3) << c.name;
        EXPECT_EQ(g.text_matrix(0, 1), "54001") << c.name;
        EXPECT_EQ(g.text_matrix(0, 2), "54002") << c.name;
        EXPECT_EQ(g.text_matrix(2, 2), "101") << c.name;
        EXPECT_EQ(g.text_matrix(31, 2), "128") << c.name;
        EXPECT_EQ(g.text_matrix(39, 2), c.zero_days_of_second) << c.name;
    }
}

// Season files whole or with one stray byte: a blank last field, a short last line, an empty file and a last
// line without its end read without a word; a byte that is no text in the middle of a line of another month
// names the file once, when the season is chosen, and every station still shows.
TEST_F(DepthviewTest, ASeasonFileWithAStrayByteShowsEveryLine) {
    const std::string first = fx::season_line(fx::station_month(54001, 2003, 2, 28, feb_depth));
    const std::string second = fx::season_line(fx::station_month(54002, 2003, 2, 28, feb_depth));
    std::string other = fx::season_line(fx::station_month(12001, 2003, 1, 31, feb_depth));
    // One control character inside the record of another station and month. Neither station of
    // area 54 is touched, so both have to appear in full although the file is named as damaged.
    other[40] = '\x01';
    struct Case {
        const char* name;
        std::string bytes;
        bool told;   // the file named as damaged
        bool shown;  // area 54 on the map, its two stations in the table
    } cases[] = {
        {"a blank last field", first + "\r\n" + second.substr(0, second.size() - 2) + "  \r\n", false, true},
        {"a short last line", first + "\r\n" + second.substr(0, 135) + "\r\n", false, true},
        {"an empty file", "", false, false},
        {"a last line without its end", first + "\r\n" + second, false, true},
        {"a byte of no text in the middle", first + "\r\n" + other + "\r\n" + second + "\r\n", true, true},
    };
    // An empty file still has its season in the list, since the pick works and no box comes; the
    // season just shows no area, and the case ends there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        write_bytes(t.data(), "vovezo/2003/dpv2003.txt", c.bytes);
        const fs::path file = t.data() / "vovezo/2003/dpv2003.txt";
        Driver d;
        d.start("depthview", t.options());
        d.pick("Form1.lstyear", "2002年秋～2003年春");
        if (c.told) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "次のファイルの内容が正しくありません。\r" + file.string() + ": " +
                                               shared::kNoTextBytes);
            d.answer("ok");
        }
        // With the damaged file this proves that a single box came. The same check after the
        // display button shows that the second reading does not repeat the message.
        EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        ASSERT_EQ(visible(d, "Form1.lblfuken(54)"), c.shown);
        if (!c.shown)
            continue;
        d.click("Form1.lblfuken(54)");
        d.click("Form1.cmdstart");
        EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        auto& g = d.grid("Form2.MSFlexGrid1");
        ASSERT_EQ(g.cols(), 3);
        EXPECT_EQ(g.text_matrix(0, 2), "54002");
        EXPECT_EQ(g.text_matrix(2, 1), "101");
        EXPECT_EQ(g.text_matrix(2, 2), "101");
    }
}

// A settings file that is there but cannot be read is neither missing nor empty: after the box that names it,
// the red label gives the reason too.
TEST_F(DepthviewTest, AnUnreadableSettingsFileIsToldByItsReasonOnTheLabel) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        // A program folder that cannot be read holds no program to start.
        if (c.missing || c.damaged || c.name == "nofolder")
            continue;
        Tree t;
        const fs::path settings = t.prog() / "dpv_zurude.txt";
        ASSERT_TRUE(c.put(settings)) << c.name;
        Driver d;
        d.start("depthview", t.options());
        ASSERT_NE(d.box(), nullptr) << c.name;
        d.answer("ok");
        EXPECT_EQ(caption(d, "Form1.lblpath"),
                  "ファイル(dpv_zurude.txt)を読み込めません（" + c.reason + "）。パスを設定してください。")
            << c.name;
        c.undo(settings);
    }
}

TEST_F(DepthviewTest, WithoutSettingsOrData) {
    {
        // The seasons are on disc in this case, yet the list stays empty: without the setting
        // nothing leads to them.
        Tree t(false);
        Driver d;
        d.start("depthview", t.options());
        EXPECT_EQ(caption(d, "Form1.lblpath"),
                  "ファイル(dpv_zurude.txt)が無いか、中身がありませでした。パスを設定してください。");
        EXPECT_TRUE(items(d, "Form1.lstyear").empty());
        EXPECT_FALSE(visible(d, "Form1.cmdstart"));
    }
    {
        // Here the setting names a folder that exists but is empty. The third case names one that
        // does not exist, and both end in the same message.
        Tree t(true, false);
        Driver d;
        d.start("depthview", t.options());
        EXPECT_TRUE(visible(d, "Form1.lblmsg"));
        EXPECT_EQ(caption(d, "Form1.lblmsg"), "CD-ROMに委託積雪のデータが見当たりません");
        EXPECT_TRUE(items(d, "Form1.lstyear").empty());
    }
    {
        // A root that is not there fails the search's tests.
        Tree t(false, false);
        shared::write_settings_file(t.prog().string() + "/dpv_zurude.txt", (t.data() / "gone").string());
        Driver d;
        d.start("depthview", t.options());
        EXPECT_EQ(caption(d, "Form1.lblmsg"), "CD-ROMに委託積雪のデータが見当たりません");
    }
}

TEST_F(DepthviewTest, MonthFilesOfASeasonReadTheLastOne) {
    Tree t(true, false);
    // Season 2005 from month files, each holding the season so far; the whole-season file is passed over.
    std::vector<fx::StationMonth> so_far;
    // The files lie in two year folders, 2004 for November and December and 2005 for January and
    // February, but the list must join them into one season. Each file repeats the earlier months
    // and adds its own.
    const std::pair<int, int> months[] = {{2004, 11}, {2004, 12}, {2005, 1}, {2005, 2}};
    for (auto [y, m] : months) {
        // Area 31 occurs only in the February file and area 12 only in the whole-season file. So
        // area 31 visible proves that the last month file was read, and area 12 hidden proves that
        // the whole-season file was not.
        so_far.push_back(fx::station_month(m == 2 ? 31001 : 48001, y, m, 28, feb_depth));
        char name[64];
        // The month is padded to two digits, so January 2005 becomes dpv200501.txt.
        std::snprintf(name, sizeof name, "vovezo/%d/dpv%d%02d.txt", y, y, m);
        write_bytes(t.data(), name, fx::season_file(so_far));
    }
    write_bytes(t.data(), "vovezo/2005/dpv2005.txt",
                fx::season_file({fx::station_month(12001, 2005, 1, 31, feb_depth)}));
    Driver d;
    d.start("depthview", t.options());
    EXPECT_EQ(items(d, "Form1.lstyear"), (std::vector<std::string>{"2004年秋～2005年春"}));
    d.pick("Form1.lstyear", "2004年秋～2005年春");
    EXPECT_TRUE(visible(d, "Form1.lblfuken(31)"));
    EXPECT_TRUE(visible(d, "Form1.lblfuken(48)"));
    EXPECT_FALSE(visible(d, "Form1.lblfuken(12)"));
}

TEST_F(DepthviewTest, TheTableOfAMonthWithMarksCountsAndCopy) {
    Tree t;
    Driver d;
    open(d, t, "1999年秋～2000年春", 12);
    // The table opens on December, the first month with data, so January has to be chosen from the
    // menu before its cells are read.
    d.click("Form2.mnu1");
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form2.lbltitle"),
              "上川支庁（2000年1月）　地域気象観測委託積雪月表【積雪の深さ(９時)】");
    EXPECT_EQ(g.text_matrix(0, 0), "観測所番号");
    EXPECT_EQ(g.text_matrix(2, 0), "1日");
    EXPECT_EQ(g.text_matrix(34, 0), "31日");
    EXPECT_EQ(g.text_matrix(2, 1), "－ ");
    // Row 5 is day 4, the first of the two missing days, and row 11 below is day 10 with the peak
    // of 120.
    EXPECT_EQ(g.text_matrix(5, 1), "× ");
    EXPECT_EQ(g.text_matrix(11, 1), "120");
    EXPECT_EQ(g.text_matrix(36, 1), "120)");
    EXPECT_EQ(g.text_matrix(37, 1), "10*)");
    EXPECT_EQ(g.text_matrix(39, 1), "27)");
    // Two missing days: counts marked. 5 cm: days 3 (7 cm) and 6..31 = 27; 100 cm: day 10 only.
    EXPECT_EQ(g.text_matrix(40, 1), "27)");
    EXPECT_EQ(g.text_matrix(44, 1), "1)");
    // Seven missing days: "× " in all six class rows, the file's 0 cm value kept.
    for (int r = 40; r <= 45; ++r)
        EXPECT_EQ(g.text_matrix(r, 2), "× ") << r;
    // Days 8 to 31 have a depth, which makes 24, and the number carries no mark even though the
    // class rows of this station are crossed out.
    EXPECT_EQ(g.text_matrix(39, 2), "24");
    d.click("Form2.mnuclip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    auto lines = lines_of(d.clipboard());
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], caption(d, "Form2.lbltitle"));
    EXPECT_EQ(lines[1], "観測所番号\t12001\t12002");
    EXPECT_EQ(lines[42], "200㎝以上日数\t0)\t× ");
    // The last line end is checked on the raw text because lines_of has already dropped it.
    EXPECT_EQ(d.clipboard().substr(d.clipboard().size() - 2), "\r\n");
}

TEST_F(DepthviewTest, FebruaryHas29Or28DayRows) {
    Tree t;
    Driver d;
    open(d, t, "2003年秋～2004年春", 54);
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form2.lbltitle"),
              "新潟県（2004年2月）　地域気象観測委託積雪月表【積雪の深さ(９時)】");
    EXPECT_EQ(g.text_matrix(32, 0), "29日");
    EXPECT_EQ(g.text_matrix(32, 1), "129");
    // A month shorter than 31 days keeps its rows: the label becomes a full-width blank and the
    // cells are empty, so the rows of the maximum and the counts stay where they are.
    EXPECT_EQ(g.text_matrix(33, 0), "　");
    EXPECT_EQ(g.text_matrix(33, 1), "");
    d.click("Form2.mnuclose");
    // Closing the table takes back the choice of the area, so the area has to be clicked again
    // before the button can be used for the next season.
    EXPECT_FALSE(visible(d, "Form1.cmdstart"));
    d.pick("Form1.lstyear", "2002年秋～2003年春");
    d.click("Form1.lblfuken(54)");
    d.click("Form1.cmdstart");
    // The grid is fetched anew, since the first reference was taken before Form2 was closed.
    auto& g2 = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g2.text_matrix(31, 0), "28日");
    EXPECT_EQ(g2.text_matrix(32, 0), "　");
    EXPECT_EQ(g2.text_matrix(32, 1), "");
    d.click("Form2.mnuclip");
    d.answer("ok");
    auto lines = lines_of(d.clipboard());
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[31], "　\t");
}

TEST_F(DepthviewTest, ASeasonClickKeepsTheAreaOnlyWhereItHasData) {
    Tree t;
    Driver d;
    d.start("depthview", t.options());
    d.pick("Form1.lstyear", "2003年秋～2004年春");
    d.click("Form1.lblfuken(54)");
    d.pick("Form1.lstyear", "2002年秋～2003年春");
    // Area 54 has data in both seasons, so the choice and its marking carry over and the button
    // stays. The season picked last has only areas 12 and 15, so the choice is dropped.
    EXPECT_TRUE(visible(d, "Form1.cmdstart"));
    EXPECT_EQ(d.control("Form1.lblfuken(54)").state().back_style, 1);
    d.pick("Form1.lstyear", "1999年秋～2000年春");
    EXPECT_FALSE(visible(d, "Form1.cmdstart"));
}

TEST_F(DepthviewTest, TheDifferencesOfAMonth) {
    Tree t;
    Driver d;
    open(d, t, "1999年秋～2000年春", 12);
    d.click("Form2.mnusa99");
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.lbltitle"),
              "上川支庁（1999年12月）　地域気象観測委託積雪月表【９時～翌日９時の積雪差】");
    EXPECT_EQ(g.rows(), 52);
    // Day 20 (8888) to day 21 (0): 0; day 21 to 22: 3; the last day from January's first day (8888).
    EXPECT_EQ(g.text_matrix(22, 1), "0");
    // A difference stands in the row of its first day: row 24 is day 21, from 0 to 3. The last day
    // needs the next month's first value, so the line of January takes part in December's table.
    EXPECT_EQ(g.text_matrix(24, 1), "3");
    EXPECT_EQ(g.text_matrix(34, 1), "－ ");
    EXPECT_EQ(g.text_matrix(36, 1), "－ ");
    // Days 21 to 30 give ten differences of 3, which make 30 for the last period. The only other
    // difference is the 0 of day 20, so the sum of the month in row 40 is 30 as well.
    EXPECT_EQ(g.text_matrix(38, 1), "30");
    EXPECT_EQ(g.text_matrix(40, 1), "30");
    // Ten days share the largest difference of 3. The table names the last of them, day 30, with
    // an asterisk.
    EXPECT_EQ(g.text_matrix(43, 1), "30*");
    // Day 20 with its 0 and days 21 to 30 with their 3 make 11 days that have a difference.
    EXPECT_EQ(g.text_matrix(45, 1), "11");
    EXPECT_EQ(g.text_matrix(46, 1), "0");
    // 12002's January starts missing: its 31 December is missing, one day of the third period.
    EXPECT_EQ(g.text_matrix(34, 2), "× ");
    EXPECT_EQ(g.text_matrix(38, 2), "30)");
    EXPECT_EQ(g.text_matrix(40, 2), "30)");
    EXPECT_EQ(g.text_matrix(45, 2), "11)");
    EXPECT_EQ(g.text_matrix(42, 2), "3)");
    EXPECT_EQ(g.text_matrix(43, 2), "30*)");
    d.click("Form5.mnuclip");
    d.answer("ok");
    auto lines = lines_of(d.clipboard());
    ASSERT_EQ(lines.size(), 47u);
    EXPECT_EQ(lines[34], "上旬計\t－ \t－ ");
    d.click("Form5.mnuclose");
    // Closing the difference table clears the area choice on the first form, while the month table
    // it was opened from stays loaded.
    EXPECT_FALSE(visible(d, "Form1.cmdstart"));
    EXPECT_TRUE(d.form("Form2").loaded());
}

TEST_F(DepthviewTest, NoSeasonSelectedAndTheSymbolsAndCommentary) {
    Tree t;
    Driver d;
    d.start("depthview", t.options());
    // A click on the list without a selected entry has to answer with a message instead of going
    // on without a season.
    d.click("Form1.lstyear");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "年が選択されていません");
    d.answer("ok");
    d.click("Form1.cmdzivirur");
    EXPECT_TRUE(d.form("Form7").visible());
    EXPECT_NE(d.control("Form7.txtzivirur").state().text.find("委託積雪観測"), std::string::npos);
    d.click("Form7.mnu_close");
    d.pick("Form1.lstyear", "1999年秋～2000年春");
    d.click("Form1.lblfuken(12)");
    d.click("Form1.cmdstart");
    d.click("Form2.mnuzivirur");
    EXPECT_NE(d.control("Form6.txtzivirur").state().text.find("５分の１"), std::string::npos);
    d.click("Form6.mnuclose");
    EXPECT_FALSE(d.form("Form6").loaded());
}

TEST_F(DepthviewTest, MissingIndexAndMissingTextsSaySo) {
    Tree t;
    fs::remove(t.prog() / "rknmasterindex.csv");
    Driver d;
    // The fixture never writes the two commentary texts, yet the test before this one finds them
    // with the plain options. Here, with bare set, each is reported by its file name.
    d.start("depthview", DriverOptions{.dir = t.prog().string(), .bare = true});
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("rknmasterindex.csv"), std::string::npos);
    d.answer("ok");
    d.click("Form1.cmdzivirur");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("dpv_zivirur.txt"), std::string::npos);
    d.answer("ok");
    d.pick("Form1.lstyear", "1999年秋～2000年春");
    d.click("Form1.lblfuken(12)");
    d.click("Form1.cmdstart");
    // Without the index the table still opens with its numbers and depths; only the cell for the
    // station name is left as two blanks.
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(1, 1), "  ");
    d.click("Form2.mnuzivirur");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("kigo.txt"), std::string::npos);
    d.answer("ok");
}

// Season 1990: sixteen stations of area 31 in January, and one of area 48 in December and January.
void write_sixteen(const Tree& t) {
    std::vector<fx::StationMonth> lines;
    // Day 9 is missing and the other days are 10 + d, so the largest depth is 41 on day 31. Area
    // 31 has only January and opens on it, while area 48 opens on December and has a second month
    // to change to.
    for (int i = 1; i <= 16; ++i)
        lines.push_back(
            fx::station_month(31000 + i, 1990, 1, 31, [](int d) { return d == 9 ? 9999 : 10 + d; }));
    lines.push_back(fx::station_month(48001, 1989, 12, 31, feb_depth));
    lines.push_back(fx::station_month(48001, 1990, 1, 31, feb_depth));
    // This season's file is named after the last two digits of both years, 89 and 90, in the
    // folder of 1990.
    write_bytes(t.data(), "vovezo/1990/dpv8990.txt", fx::season_file(lines));
}

std::vector<std::string> page_lines(const std::string& printed, int page) {
    std::vector<std::string> out;
    int at = 0;
    // The line ends are changed to the pair that lines_of splits on. A "page n" line sets the
    // current page and is not kept itself; lines before the first of these belong to page 0 and so
    // to no sheet asked for.
    for (const std::string& l : lines_of(platform::text::replace_all(printed, "\n", "\r\n"))) {
        if (l.rfind("page ", 0) == 0)
            at = std::stoi(l.substr(5));
        else if (at == page)
            out.push_back(l);
    }
    return out;
}

// Compares whole lines, so position, font, size and the blanks inside the quotes all have to
// match.
bool has_line(const std::vector<std::string>& lines, const std::string& want) {
    for (const auto& l : lines)
        if (l == want)
            return true;
    return false;
}

TEST_F(DepthviewTest, PrintChoiceCountsAsksAndPrintsTwoSheets) {
    Tree t;
    write_sixteen(t);
    Driver d;
    open(d, t, "1989年秋～1990年春", 31);
    d.click("Form2.mnuprint");
    auto list = items(d, "Form3.lstselect");
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list[0], "31001  ");
    EXPECT_EQ(caption(d, "Form3.Label2"), "");
    d.click("Form3.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    for (int i = 0; i < 15; ++i)
        d.pick("Form3.lstselect", i);
    // A sheet takes 15 stations: with 15 chosen the sheet count is 1, and the sixteenth raises it
    // to 2.
    EXPECT_EQ(caption(d, "Form3.Label2"), "15");
    EXPECT_EQ(caption(d, "Form3.Label5"), "1");
    d.pick("Form3.lstselect", 15);
    EXPECT_EQ(caption(d, "Form3.Label2"), "16");
    EXPECT_EQ(caption(d, "Form3.Label5"), "2");
    d.click("Form3.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "2 枚印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷確認");
    // Refusing prints nothing and keeps the choice with its selection, so the same print button
    // can be pressed again at once.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_TRUE(d.form("Form3").loaded());
    d.click("Form3.cmdprint");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
    EXPECT_EQ(d.box()->msg.title, "印刷終了");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    EXPECT_EQ(d.printed()[0].orientation, 2);
    const std::string printed = d.show_printed();
    // Printed positions are centimetres times 567, rounded: 2.0 cm is 1134 and 4.1 cm is 2324.7,
    // so 2325. With T = 2.0 cm, day 1 stands at 2.8 cm, which gives 1588.
    auto first = page_lines(printed, 1), second = page_lines(printed, 2);
    // Title at (2.0, T - 0.5), the station at x_1 = 4.1 cm, day 1 at T + 0.8, a value in 7 characters.
    EXPECT_TRUE(
        has_line(first, "text 1134 851 \"ＭＳ ゴシック\" 12 \"" + caption(d, "Form2.lbltitle") + "\""))
        << printed.substr(0, 800);
    EXPECT_TRUE(has_line(first, "text 2325 1191 \"ＭＳ ゴシック\" 8 \"31001\""));
    EXPECT_TRUE(has_line(first, "text 2325 1588 \"ＭＳ 明朝\" 8 \"     11\""));
    EXPECT_TRUE(has_line(first, "text 1814 1588 \"ＭＳ 明朝\" 8 \" 1\""));
    // Day 9 missing, the maximum and its day below the days (m = 32, 33 with 0.05 cm more).
    EXPECT_TRUE(has_line(first, "text 2325 3402 \"ＭＳ 明朝\" 8 \"     × \""));
    // The maximum of 41 is row m = 32: 2.8 + 31 × 0.4 + 0.05 = 15.25 cm, which gives 8647.
    EXPECT_TRUE(has_line(first, "text 2325 8647 \"ＭＳ 明朝\" 8 \"     41\""));
    EXPECT_TRUE(has_line(first, "text 1378 9344 \"ＭＳ 明朝\" 8 \"　 5㎝以上\""));
    // The second sheet: the whole frame, 16 column lines, one station in column 1.
    int columns = 0;
    for (const auto& l : second)
        if (l.rfind("line ", 0) == 0) {
            std::istringstream in(l.substr(5));
            double x1, y1, x2, y2;
            in >> x1 >> y1 >> x2 >> y2;
            // Counts upright lines from 4.0 cm to the right that run the full height of the frame.
            // Fifteen columns need 16 such lines, even when the sheet holds a single station.
            if (x1 == x2 && x1 >= 2268 && y1 == 1134 && y2 == 10705)
                ++columns;
        }
    EXPECT_EQ(columns, 16);
    EXPECT_TRUE(has_line(second, "text 2325 1191 \"ＭＳ ゴシック\" 8 \"31016\""));
    // 3232 is 5.7 cm, the second column, 1.6 cm after the first. It must not start over with the
    // first station once station 16 is placed.
    EXPECT_FALSE(has_line(second, "text 3232 1191 \"ＭＳ ゴシック\" 8 \"31001\""));
}

TEST_F(DepthviewTest, TheDifferenceSheetAndTheChoiceFollowsItsTable) {
    Tree t;
    write_sixteen(t);
    Driver d;
    open(d, t, "1989年秋～1990年春", 48);
    d.click("Form2.mnuprint");
    ASSERT_EQ(items(d, "Form3.lstselect").size(), 1u);
    // The month changes: the list no longer matches, so the choice closes.
    d.click("Form2.mnu1");
    EXPECT_FALSE(d.form("Form3").loaded());
    d.click("Form2.mnuprint");
    d.click("Form2.mnusa99");
    // Opening the difference table leaves the open choice alone. Only the print command of that
    // table makes the choice list its stations, and the sheet then carries the title of Form5.
    EXPECT_TRUE(d.form("Form3").loaded());
    d.click("Form5.mnuprint");
    d.pick("Form3.lstselect", 0);
    d.click("Form3.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "1 枚印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto sheet = page_lines(d.show_printed(), 1);
    // T = 1.5 cm, h = 0.38: day 1 at 2.3 cm; the third period's sum (m = 34) at T + 0.8 + 33h + 0.05.
    EXPECT_TRUE(
        has_line(sheet, "text 1134 567 \"ＭＳ ゴシック\" 12 \"" + caption(d, "Form5.lbltitle") + "\""));
    // The depths of area 48 rise by 1 each day, so the first difference is 1, set to the right in
    // seven characters.
    EXPECT_TRUE(has_line(sheet, "text 2325 1304 \"ＭＳ 明朝\" 8 \"      1\""));
    EXPECT_TRUE(has_line(sheet, "text 1361 8664 \"ＭＳ 明朝\" 8 \"     月\""));
    // Closing the difference table closes the choice it listed.
    d.click("Form5.mnuprint");
    d.click("Form5.mnuclose");
    EXPECT_FALSE(d.form("Form3").loaded());
}

TEST_F(DepthviewTest, NoPrinterSaysSoAndKeepsTheChoice) {
    Tree t;
    Driver d;
    // The printers are taken away before the start. The question about the number of sheets still
    // comes, and the failure is told only after it is answered with yes.
    d.backend().set_printers({});
    open(d, t, "1999年秋～2000年春", 12);
    d.click("Form2.mnuprint");
    d.pick("Form3.lstselect", 1);
    d.click("Form3.cmdprint");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form3").loaded());
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(d.printed().empty());
}

TEST_F(DepthviewTest, MoreThanFiftyStationsKeepTheFirstFiftyAndPrintOnFourSheets) {
    Tree t;
    std::vector<fx::StationMonth> lines;
    // Two stations more than the table holds. The box comes with the display button, and 51
    // columns are the heading and the first 50 stations.
    for (int i = 1; i <= 52; ++i)
        lines.push_back(fx::station_month(31000 + i, 1990, 1, 31, feb_depth));
    write_bytes(t.data(), "vovezo/1990/dpv8990.txt", fx::season_file(lines));
    Driver d;
    open(d, t, "1989年秋～1990年春", 31);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "この地域の観測所が 50 地点を超えています。最初の 50 地点を表示します。");
    d.answer("ok");
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 51);
    EXPECT_EQ(g.text_matrix(0, 50), "31050");
    d.click("Form2.mnuprint");
    for (int i = 0; i < 50; ++i)
        d.pick("Form3.lstselect", i);
    // Fifty stations at 15 a sheet fill three sheets and leave five for a fourth, where station 50
    // stands in column 5: 4.1 + 4 × 1.6 = 10.5 cm, which gives 5954.
    EXPECT_EQ(caption(d, "Form3.Label5"), "4");
    d.click("Form3.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "4 枚印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 4u);
    auto fourth = page_lines(d.show_printed(), 4);
    // 46 to 50 in columns 1 to 5 of the fourth sheet.
    EXPECT_TRUE(has_line(fourth, "text 2325 1191 \"ＭＳ ゴシック\" 8 \"31046\""));
    EXPECT_TRUE(has_line(fourth, "text 5954 1191 \"ＭＳ ゴシック\" 8 \"31050\""));
}

class DepthviewPathTest : public DepthviewTest {
  protected:
    // The tree is a member and so exists before this runs. Drive c and the current folder are both
    // pointed at its root, so the folder dialog starts where the data folder can be picked by
    // name.
    void SetUp() override {
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.root.str());
    }
    // The drive table and the current folder belong to the whole process, so they are put back for
    // later tests. This runs before the tree, a member, is destroyed.
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    Tree t{false};
};

TEST_F(DepthviewPathTest, SetWritesTheFolderAndSearchesAgain) {
    Driver d;
    d.start("depthview", t.options());
    d.click("Form1.cmdpath");
    ASSERT_TRUE(d.form("Form12").visible());
    EXPECT_EQ(caption(d, "Form12.lblcurrentpath"),
              "ファイル(dpv_zurude.txt)が無いか、中身がありませでした。");
    EXPECT_EQ(caption(d, "Form12.Label2"), "注意　　/vovezo以降はプログラムで設定されます。");
    // Opening the dialog writes nothing; the settings file is still absent until the choice is
    // confirmed.
    EXPECT_FALSE(fs::exists(t.prog() / "dpv_zurude.txt"));
    d.pick("Form12.Dir1", "data");
    d.dblclick("Form12.Dir1");
    // The new path is read before the confirming click, because that click unloads the dialog. The
    // value is needed again when the dialog is reopened.
    const std::string chosen = caption(d, "Form12.lblnewpath");
    d.click("Form12.cmdgo");
    EXPECT_FALSE(d.form("Form12").loaded());
    // All three seasons appear without a restart, so confirming both stores the folder and repeats
    // the search.
    EXPECT_EQ(items(d, "Form1.lstyear").size(), 3u);
    EXPECT_EQ(d.control("Form1.lblpath").state().font.size, 12);
    // Opened again, the dialog shows the stored path after one blank.
    d.click("Form1.cmdpath");
    EXPECT_EQ(caption(d, "Form12.lblcurrentpath"), " " + chosen);
}

} // namespace
