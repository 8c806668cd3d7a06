// peakbook driven as a user would: the start-up with and without settings and data, the path dialog, the
// commentary, the period and display choices, the map, the per-station table and its ten-rank window with
// their copies and prints, and the national ranking through the program's own procedure, on small trees
// written by the rank-file writer.
#include "apps/peakbook/program.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/print/print_surface.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

// Runs the whole program without a screen, on folders made for each test, and checks what a user
// would see: captions, enabled choices, grid cells, message boxes, the clipboard and printed
// pages. A tree is written first, then the driver starts the program on it and clicks its way to a
// window. A box that is open has to be answered before the next step. Expected cells follow from
// the line builders, whose values are simple formulas of item, month and rank. The later tests
// damage, cut or reorder the rank files and compare the resulting tables and messages.
void register_peakbook();

namespace {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using fx::TempFolder;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// One line of every item of a one-month file (months 1-13) and of a three-month file (periods 1-12).
std::vector<fx::RankLineFields> one_month_lines(int station) {
    // Values differ by item and rank, so a cell read from the wrong line shows up in most
    // comparisons.
    std::vector<fx::RankLineFields> v;
    for (int item = 0; item <= 35; ++item)
        for (int m = 1; m <= 13; ++m) {
            fx::RankLineFields f;
            f.item = item, f.station = station, f.month = m;
            for (int r = 1; r <= 10; ++r) {
                // Ten less for each rank and one more for each item: item 0 has 290 at rank 1, and
                // item 35 has 325.
                int value = 300 - r * 10 + item;
                // Wind items need a direction packed with the speed, so they get their own fields:
                // rank 1 is direction 3 with 24.4, the later ranks direction 16 with falling
                // speeds.
                if (item == 1 || item == 2)
                    f.fields[static_cast<std::size_t>(r - 1)] =
                        fx::wind_field(r == 1 ? 3 : 16, 245 - r, 8, 1991, 9, 27);
                else
                    f.fields[static_cast<std::size_t>(r - 1)] =
                        fx::rank_field(value, 8, 1980 + r, m == 13 ? 1 : m, 5);
            }
            v.push_back(f);
        }
    return v;
}

// Rank r holds 500 - r, so rank 1 reads 49.9 in an item shown in tenths. Rank 2 carries remark 5,
// and the period 1971 to 2004 differs from the one-month lines.
std::vector<fx::RankLineFields> three_month_lines(int station) {
    std::vector<fx::RankLineFields> v;
    for (int item = 51; item <= 61; ++item)
        for (int p = 1; p <= 12; ++p) {
            fx::RankLineFields f;
            f.item = item, f.station = station, f.month = p;
            f.first_year = 1971, f.last_year = 2004;
            for (int r = 1; r <= 10; ++r)
                f.fields[static_cast<std::size_t>(r - 1)] =
                    fx::rank_field(500 - r, r == 2 ? 5 : 8, 1990 + r, p, 0);
            v.push_back(f);
        }
    return v;
}

// The three switches leave out the one-month file, the three-month file or the settings. Both rank
// files belong to station 401, and the start-up enables each period by the presence of its file.
struct Tree {
    TempFolder root{"peakbook"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool one = true, bool three = true, bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        // The path is stored without a closing separator; the program adds it when it shows and
        // uses the path.
        if (settings) {
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/peakbook_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        if (one)
            fx::write_bytes(data(), "surface/rank/srank.401", fx::rank_file(one_month_lines(401)));
        if (three)
            fx::write_bytes(data(), "surface/rank_3month/srank3m.401", fx::rank_file(three_month_lines(401)));
    }
    // Adds a file or replaces one that is there, so a test can put its own lines in place of the
    // default ones.
    void write(const std::string& rel, const std::vector<fx::RankLineFields>& lines) const {
        fx::write_bytes(data(), rel, fx::rank_file(lines));
    }
    DriverOptions options(int width = 0, int height = 0) const {
        return DriverOptions{.dir = prog().string(), .screen_width = width, .screen_height = height};
    }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
bool enabled(Driver& d, const std::string& t) {
    return d.control(t).state().enabled;
}
// Gives the texts in list order, which the callers compare as a whole, so a moved entry fails too.
std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}
// With no box open the result is an empty text, so a missing message fails a comparison instead of
// following a null pointer.
std::string prompt(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}

class PeakbookTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite; the driver then starts the program by its
    // name.
    static void SetUpTestSuite() { register_peakbook(); }
};

TEST_F(PeakbookTest, StartUpByTheFilesFound) {
    struct Case {
        bool one, three, settings;
        bool found;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false}, // the message follows the one-month probe alone
        {true, false, true, true},
        {true, true, false, false}, // no settings: "\" probes nothing
    };
    for (const auto& c : cases) {
        // A fresh tree and driver for each row, so no settings or enabled choices carry over from
        // the row before.
        Tree t(c.one, c.three, c.settings);
        Driver d;
        d.start("peakbook", t.options());
        ASSERT_TRUE(d.form("Form2").visible());
        EXPECT_EQ(d.form("Form2").caption(), "設定メニュー");
        EXPECT_FALSE(d.form("form18").visible());
        // Each period depends on its own file and on the settings. Without settings both stay
        // disabled although the files are there.
        EXPECT_EQ(enabled(d, "Form2.Option1"), c.one && c.settings);
        EXPECT_EQ(enabled(d, "Form2.Option2"), c.three && c.settings);
        EXPECT_EQ(caption(d, "Form2.lblmsg"), c.found ? peakbook::kFound : peakbook::kNotFound);
        // The second message line is shown exactly when the first reports that nothing was found.
        EXPECT_EQ(visible(d, "Form2.lblmsg2"), !c.found);
        EXPECT_EQ(d.control("Form2.lblmsg").state().back_color, c.found ? 0x00800000u : 0x00000080u);
        // The stored path gets its separator here; with no settings the separator is all there is.
        EXPECT_EQ(caption(d, "Form2.lblpath"), c.settings ? t.data().string() + "/" : std::string("\\"));
        EXPECT_FALSE(visible(d, "Form2.cmdstart"));
        EXPECT_FALSE(visible(d, "Form2.cmdtop10_hyoji"));
        EXPECT_FALSE(visible(d, "Form2.Image1"));
        EXPECT_FALSE(visible(d, "Form2.lblchiten(401)"));
    }
}

// Both functions change at 10 and at 20 characters. Nine characters still take the large size and
// nineteen the middle one, while an empty path takes the middle size, not the large one.
TEST_F(PeakbookTest, PathLabelSizes) {
    struct Case {
        std::string path;
        double start, saved;
    } cases[] = {{"", 11, 14},
                 {"d:\\", 16, 17},
                 {"123456789", 16, 17},
                 {"1234567890", 11, 14},
                 {"1234567890123456789", 11, 14},
                 {"12345678901234567890", 9, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(peakbook::start_path_size(c.path), c.start) << c.path;
        EXPECT_EQ(peakbook::saved_path_size(c.path), c.saved) << c.path;
    }
}

// The program has no stations without the index, so it says which file failed and ends after the
// answer instead of showing the menu.
TEST_F(PeakbookTest, AMissingStationIndexEndsTheProgram) {
    struct Case {
        const char* text; // empty: no file
        const char* says;
    } cases[] = {{nullptr, "読めません"}};
    for (const auto& c : cases) {
        Tree t;
        if (c.text)
            fx::write_cp932(t.prog(), "surface_station_index.csv", c.text);
        Driver d;
        DriverOptions o = t.options();
        // The tree writes no index, yet the other tests show station names; with this option set
        // the program finds none.
        o.bare = true;
        d.start("peakbook", o);
        ASSERT_NE(d.box(), nullptr);
        EXPECT_NE(prompt(d).find("surface_station_index.csv"), std::string::npos);
        EXPECT_NE(prompt(d).find(c.says), std::string::npos);
        // Masked, so that other bits of the style may change without failing the test.
        EXPECT_EQ(d.box()->msg.style & 16, 16);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
    }
}

// A last record short of its items leaves the stations before it: the program starts with them, and the
// file is named with their count.
TEST_F(PeakbookTest, AShortLastIndexRecordKeepsTheStationsBeforeIt) {
    // Two heading lines come before the records. The last record ends after three of its nine
    // items, so it is dropped and the count in the message is 2.
    Tree t;
    fx::write_cp932(t.prog(), "surface_station_index.csv",
                    "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n47401,稚内,,,,,,,\r\n47662,東京,,,,,,,\r\n"
                    "47991,南鳥,,");
    Driver d;
    d.start("peakbook", t.options());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(prompt(d), "地点索引ファイル(surface_station_index.csv)の一部を読み込めませんでした。読み込めた 2 "
                         "地点を使います。\r\n" +
                             (t.prog() / "surface_station_index.csv").string());
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.form("Form2").visible());
    // The damaged index is told once; the menu follows without a second box.
    EXPECT_EQ(d.box(), nullptr) << prompt(d);
}

TEST_F(PeakbookTest, StationIndexOverTheLimitWarnsAndKeepsTheFirst) {
    Tree t;
    std::string csv = "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n";
    // Numbers 47001 to 47170 give 170 records of full length, so the limit is the one thing wrong
    // with this file. The name has a full-width space inside it.
    for (int i = 0; i < 170; ++i)
        csv += std::to_string(47001 + i) + ",名前　ほか,,,,,,,\r\n";
    // These two come after the limit has long been reached.
    csv += "47991,南鳥島,,,,,,,\r\n47999,後,,,,,,,\r\n";
    fx::write_cp932(t.prog(), "surface_station_index.csv", csv);
    Driver d;
    DriverOptions o = t.options();
    o.bare = true;
    d.start("peakbook", o);
    ASSERT_NE(d.box(), nullptr);
    // The limit itself is named in the message, and after the answer the program goes on with the
    // stations it kept.
    EXPECT_NE(prompt(d).find("162"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.form("Form2").visible());
}

TEST_F(PeakbookTest, PathDialogSetsRefusesAndCancels) {
    // Starts without settings, so the dialog has to cope with a missing file before it writes the
    // first one.
    Tree t(true, true, false);
    // Made before the program starts, so that the dialog's drive list is taken from the test
    // folder.
    fx::FakeDrives drives(t.root.path());
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmddrive");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), "ファイル(peakbook_zurude.txt)が無いか、中身がありません");
    EXPECT_TRUE(visible(d, "Form11.cmdgo"));
    EXPECT_EQ(caption(d, "Form11.Label4"), "surface/フォルダ以降は、プログラム上で付加します。");
    // Opening the dialog must not create the settings file; it appears after the confirmation.
    EXPECT_FALSE(fs::exists(t.prog() / "peakbook_zurude.txt"));
    EXPECT_EQ(caption(d, "Form2.lblpath"), "\\");
    // A drive that is not ready.
    d.pick("Form11.Drive1", (t.root.path() / "cdrom").string());
    EXPECT_EQ(prompt(d), "ドライブが準備されていません");
    // A plain message, with no icon or extra buttons in its style.
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    // A folder chosen and confirmed: stored, read back with a separator, probed.
    d.pick("Form11.Dir1", "data");
    // The pick selects the folder and the double click enters it, as two steps of the directory
    // list.
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    EXPECT_FALSE(d.form("Form11").visible());
    // An unreadable settings file turns into an empty text here, so the comparison fails cleanly.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/peakbook_zurude.txt").value_or(""),
              t.data().string());
    // Confirming probes the new path at once: both periods become available and the message
    // changes without a restart.
    EXPECT_EQ(caption(d, "Form2.lblpath"), t.data().string() + "/");
    EXPECT_TRUE(enabled(d, "Form2.Option1"));
    EXPECT_TRUE(enabled(d, "Form2.Option2"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), peakbook::kFound);
    EXPECT_FALSE(visible(d, "Form2.lblmsg2"));
    // Cancel changes nothing.
    d.click("Form2.cmddrive");
    // The current path is shown with a blank in front, unlike the label of the menu.
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + t.data().string());
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form2.lblpath"), t.data().string() + "/");
}

// Both ways open the window without a message; a missing text file simply leaves it empty.
TEST_F(PeakbookTest, CommentaryWithAndWithoutItsFile) {
    for (bool file : {true, false}) {
        Tree t;
        Driver d;
        d.start("peakbook", t.options());
        // Removed after the start, which works because the text is read when the window opens and
        // not before.
        if (!file)
            fs::remove(t.prog() / "peakbook_zivirur.txt");
        d.click("Form2.cmdsetumei");
        EXPECT_EQ(d.box(), nullptr);
        ASSERT_TRUE(d.form("Form12").visible());
        EXPECT_EQ(d.form("Form12").caption(), "説明");
        const std::string text = d.control("Form12.Text1").state().text;
        if (file)
            EXPECT_EQ(text.rfind("地上気象 極値・順位値の表示 について\r\n", 0), 0u);
        else
            EXPECT_TRUE(text.empty());
        d.click("Form12.mnu_close");
        EXPECT_FALSE(d.form("Form12").visible());
    }
}

// Follows one session through both periods and all three displays. The start button has to vanish
// whenever the selection no longer fits and return once it does, and the order of the clicks is
// part of the test.
TEST_F(PeakbookTest, ElementAndItemListsOfBothPeriods) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmdyosobetu_hyoji");
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x000000FFu);
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "要素を選択してください。");
    // One-month items have eight elements, three-month items the four listed further down.
    EXPECT_EQ(items(d, "Form2.lstyoso").size(), 8u);
    d.pick("Form2.lstyoso", "08 降雪");
    EXPECT_EQ(
        items(d, "Form2.lstkomoku"),
        (std::vector<std::string>{"00 降雪の深さ月合計", "17 降雪の深さ日合計", "27 降雪の深さ寒候年合計"}));
    // An element alone is not enough; the start waits for an item.
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    d.pick("Form2.lstkomoku", "00 降雪の深さ月合計");
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理を開始できます。");
    // Three months: the period change empties the lists and hides the start until an item of the period.
    d.click("Form2.Option2");
    // The list box stays in view but empty, so an item of the old period cannot be started under
    // the new one.
    EXPECT_TRUE(items(d, "Form2.lstyoso").empty());
    EXPECT_TRUE(visible(d, "Form2.lstyoso"));
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x00C0C0C0u);
    // The picture acts like the display button and fills the list again for the period now chosen.
    d.click("Form2.Picture2");
    EXPECT_EQ(items(d, "Form2.lstyoso"),
              (std::vector<std::string>{"02 気温", "04 降水量", "06 日照時間", "08 降雪"}));
    d.pick("Form2.lstyoso", "02 気温");
    auto three = items(d, "Form2.lstkomoku");
    ASSERT_EQ(three.size(), 6u);
    EXPECT_EQ(three.front(), "51 ３か月間の平均気温高い方から");
    // The longer three-month names need a wider list, which starts further left: 7750 with 3655
    // against 8760 with 2655.
    EXPECT_EQ(d.control("Form2.lstkomoku").state().left, 7750);
    EXPECT_EQ(d.control("Form2.lstkomoku").state().width, 3655);
    d.click("Form2.Option1");
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", "01 気圧");
    EXPECT_EQ(d.control("Form2.lstkomoku").state().left, 8760);
    EXPECT_EQ(d.control("Form2.lstkomoku").state().width, 2655);
    // All stations: the start at once; the per-station form hides it until a station.
    d.click("Form2.cmdall_kyokuchi");
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
    EXPECT_FALSE(visible(d, "Form2.lstyoso"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理を開始できます。");
    d.click("Form2.Picture1");
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "地点を選択してください。");
    // The message comes first and the program ends after its answer.
    d.click("Form2.cmdend");
    EXPECT_EQ(prompt(d), "終了までに少々時間がかかります。");
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

// A station label is found by its number without the leading 47, so 401 stands for 47401. Three
// text colours occur among the labels checked.
TEST_F(PeakbookTest, MapStationsAndTheirColours) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    d.click("Form2.cmdchitenbetu_hyoji");
    EXPECT_TRUE(visible(d, "Form2.Image1"));
    EXPECT_TRUE(visible(d, "Form2.lblchiten(646)"));
    EXPECT_EQ(d.control("Form2.lblchiten(815)").state().fore_color, 0x0000FFFFu);
    EXPECT_EQ(d.control("Form2.lblchiten(629)").state().fore_color, 0x0080FFFFu);
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().fore_color, 0x00FFFFFFu);
    // A number without a label on the map has no control, and asking for it throws.
    EXPECT_THROW(d.control("Form2.lblchiten(429)"), platform::headless::DriverError);
    d.click("Form2.lblchiten(401)");
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "47401稚内の極値・順位データを表示します。");
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().back_style, 1);
    // Choosing a second station has to clear the first one, so that a single label stays marked.
    d.click("Form2.lblchiten(662)");
    EXPECT_EQ(d.control("Form2.lblchiten(401)").state().back_style, 0);
    EXPECT_EQ(d.control("Form2.lblchiten(662)").state().back_color, 0x000000FFu);
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
}

} // namespace

namespace {

// A cell's input and text kept together: the field of rank 1, the period of its line, and what the
// per-station table shows for it.
struct CellCase {
    int item, month;
    std::string field;
    int first, last; // the line's statistics period
    std::string shown;
};

// Lines of station 662 built from cases, month by month.
std::vector<fx::RankLineFields> case_lines(const std::vector<CellCase>& cases, int station = 662) {
    // Each case becomes a line of its own with rank 1 filled; the other nine ranks stay without
    // values.
    std::vector<fx::RankLineFields> v;
    for (const auto& c : cases) {
        fx::RankLineFields f;
        f.item = c.item, f.station = station, f.month = c.month;
        f.first_year = c.first, f.last_year = c.last;
        f.fields[0] = c.field;
        v.push_back(f);
    }
    return v;
}

void open_station(Driver& d, int index, bool three = false) {
    // The period comes first, because changing it resets the choice of display and hides the
    // start.
    if (three)
        d.click("Form2.Option2");
    d.click("Form2.cmdchitenbetu_hyoji");
    d.click("Form2.lblchiten(" + std::to_string(index) + ")");
    d.click("Form2.cmdstart");
}

TEST_F(PeakbookTest, PerStationTableOfOneMonthItems) {
    // The periods matter as much as the fields. Item 16 with the single year 2004 is blanked, with
    // 2003 to 2004 it shows 951.2, and item 3 keeps its value after one year. Item 12 has a blank
    // remark and so shows nothing.
    const std::vector<CellCase> cases = {
        {0, 1, fx::rank_field(123, 8, 1985, 1), 1961, 2004, "123  (1985/01)"},
        {1, 1, fx::wind_field(3, 245, 8, 1991, 9, 27), 1961, 2004, "24.5 ENE  (1991/09/27)"},
        {1, 2, fx::wind_field(30, 100, 8, 1990, 2, 1), 1961, 2004, "10.0   (1990/02/01)"},
        {2, 1, fx::wind_field(99, 245, 5, 1991, 9, 27), 1961, 2004, "24.5 ] VER (1991/09/27)"},
        {3, 1, fx::rank_field(55, 4, 2003, 1, 2), 2003, 2003, "5.5] (2003/01/02)"},
        {5, 1, fx::rank_field(-5, 7, 1990, 1, 3), 1961, 2004, "-0.5) (1990/01/03)"},
        {8, 1, fx::rank_field(7, 9, 1990, 1, 3), 1961, 2004, "7] (1990/01/03)"},
        {9, 1, fx::rank_field(0, 6, 1990, 1), 1961, 2004, "－  (1990/01) "},
        {12, 1, "  253 1990", 1961, 2004, ""},
        {16, 1, fx::rank_field(9512, 8, 2004, 1, 9), 2004, 2004, ""},
        {16, 2, fx::rank_field(9512, 8, 2004, 2, 9), 2003, 2004, "951.2  (2004/02/09)"},
        {17, 1, fx::rank_field(40, 3, 1990, 1, 3), 1961, 2004, ""},
        {21, 1, fx::rank_field(153, 8, 1990), 1961, 2004, "15.3  (1990)"},
        {21, 13, fx::rank_field(160, 8, 1998), 1961, 2004, "16.0  (1998)"},
        {27, 1, fx::rank_field(0, 6, 1990), 1961, 2004, "－ "},
        {28, 1, fx::rank_field(123, 8, 1985), 1961, 2004, "123  (1985寒候年)"},
        {29, 1, fx::rank_field(0, 6, 1990), 1961, 2004, "－ "},
        {30, 1, fx::rank_field(0, 8, 1990), 0, 0, ""},
    };
    Tree t;
    t.write("surface/rank/srank.662", case_lines(cases));
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 662);
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理中です。");
    ASSERT_TRUE(d.form("Form5").visible());
    // The window with the reading progress is gone again by the time the table is shown.
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "47662東京  月別極値一覧");
    auto& g = d.grid("Form5.MSFlexGrid1");
    // A heading and items 0 to 35, which puts item 27 in row 28. The columns are the name, the
    // period, the whole year and twelve months.
    ASSERT_EQ(g.rows(), 37);
    ASSERT_EQ(g.cols(), 15);
    EXPECT_EQ(g.text_matrix(0, 0), "要素名");
    EXPECT_EQ(g.text_matrix(0, 2), "全年");
    EXPECT_EQ(g.text_matrix(0, 14), "12月");
    EXPECT_EQ(g.text_matrix(28, 0), "降雪の深さ寒候年合計");
    // Month m lies in column m + 2, and month 13, the whole year, in column 2 ahead of January.
    for (const auto& c : cases)
        EXPECT_EQ(g.text_matrix(c.item + 1, c.month == 13 ? 2 : c.month + 2), c.shown)
            << c.item << " " << c.month;
    // The period column shows the whole year's period: only item 21 has one.
    EXPECT_EQ(g.text_matrix(22, 1), "1961～2004");
    // Item 0 has no line for month 13 here, so its period is the single space.
    EXPECT_EQ(g.text_matrix(1, 1), " ");
    // The copy: the title line, then every row with all its cells.
    d.click("Form5.mnu_clip");
    EXPECT_EQ(prompt(d), "クリップボードに貼りつけました");
    d.answer("ok");
    const std::string clip = d.clipboard();
    EXPECT_EQ(clip.rfind("47662東京  月別極値一覧\r\n要素名\t統計期間\t全年\t1月\t", 0), 0u);
    // The row of item 1 shows how gaps are copied: the period is a space and the whole year an
    // empty text, so two tabs meet before January.
    EXPECT_NE(clip.find("\r\n日最大風速・風向\t \t\t24.5 ENE  (1991/09/27)\t10.0   (1990/02/01)\t"),
              std::string::npos);
    d.click("Form5.mnu_end");
    EXPECT_FALSE(d.form("Form5").loaded());
    // Closing the table does not reset the menu's message.
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理中です。");
}

TEST_F(PeakbookTest, PerStationTableOfThreeMonthItems) {
    // Item 52 has the single year 2004 and is blanked, although its field is the same as that of
    // item 51.
    const std::vector<CellCase> cases = {
        {51, 1, fx::rank_field(253, 8, 1990), 1971, 2004, "25.3  (1990)"},
        {52, 1, fx::rank_field(253, 8, 1990), 2004, 2004, ""},
        {55, 3, fx::rank_field(2001, 9, 1999), 1971, 2004, "200.1] (1999)"},
        {57, 1, fx::rank_field(0, 6, 1990), 1971, 2004, "－"},
        {61, 12, fx::rank_field(12, 7, 1990), 1971, 2004, "12) (1990)"},
    };
    Tree t;
    t.write("surface/rank_3month/srank3m.662", case_lines(cases));
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 662, true);
    auto& g = d.grid("Form5.MSFlexGrid1");
    // Items 51 to 61 under a heading, and twelve periods after the name and the period column.
    ASSERT_EQ(g.rows(), 12);
    ASSERT_EQ(g.cols(), 14);
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "47662東京 ３か月別極値一覧");
    EXPECT_EQ(g.text_matrix(0, 2), "11～１月");
    EXPECT_EQ(g.text_matrix(0, 13), "10～12月");
    // Item 55 in period 3 lands in row 55 - 50 = 5 and column 3 + 1 = 4. There is no whole-year
    // column to step over.
    for (const auto& c : cases)
        EXPECT_EQ(g.text_matrix(c.item - 50, c.month + 1), c.shown) << c.item;
    EXPECT_EQ(g.text_matrix(11, 1), "1971～2004"); // the period of period 12
    // Row 1 opens the ten ranks of item 51.
    d.cell("Form5.MSFlexGrid1", 1, 0);
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662東京  ３か月間の平均気温高い方から   (10位まで)");
    auto& r = d.grid("Form4.MSFlexGrid1");
    // A row for each of the twelve periods, again without a whole-year row.
    EXPECT_EQ(r.rows(), 13);
    EXPECT_EQ(r.text_matrix(0, 0), "対象月");
    EXPECT_EQ(r.text_matrix(1, 0), "11～１月");
    EXPECT_EQ(r.text_matrix(1, 1), "1971～2004");
    // Period 2 of item 51 has no line, which gives a space and not an empty text.
    EXPECT_EQ(r.text_matrix(2, 1), " ");
    EXPECT_EQ(r.text_matrix(1, 2), "25.3  (1990)");
}

TEST_F(PeakbookTest, MissingRankFileGivesOneMessageAndAnEmptyTable) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 662);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(prompt(d), t.data().string() + "/surface/rank/srank.662がありません");
    // The reading window is still there behind the box, with the file name it was working on.
    EXPECT_EQ(caption(d, "Form3.lblmsg"), t.data().string() + "/surface\\rank\\srank.662を読み込み中です");
    d.answer("ok");
    ASSERT_TRUE(d.form("Form5").visible());
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(1, 1), " ");
    EXPECT_EQ(g.text_matrix(1, 3), "");
    // The other station's values do not stay behind after a reopening.
    d.click("Form5.mnu_end");
    // Station 401 has a file, so this second opening must come without a message and with values
    // from its own lines.
    d.click("Form2.lblchiten(401)");
    d.click("Form2.cmdstart");
    EXPECT_EQ(d.box(), nullptr);
    // Item 0, rank 1: 300 - 10 + 0 = 290, dated 1980 + 1.
    EXPECT_EQ(d.grid("Form5.MSFlexGrid1").text_matrix(1, 3), "290  (1981/01)");
}

// Each fault a disc copy shows in a station's rank file and in a national one: one that is there but cannot
// be read is named with its reason, where a missing one keeps the readers' words, on the disc's separators;
// the table opens empty either way. One of bytes no text holds is read for what lines it holds and named as
// damaged. A file cut inside a line or at a line end reads as a shorter one, without a word: nothing in its
// lines tells where the file should end.
TEST_F(PeakbookTest, ARankFileThatCannotBeReadIsNamed) {
    // A privileged user can read a file whatever its permission bits say, which would hide a fault
    // made with them.
    RUN_AS_UNPRIVILEGED_USER();
    using Kind = shared::fixtures::DiscFault::Kind;
    auto cases = shared::fixtures::disc_fault_cases();
    // The cut at a line end joins the common fault cases, as the opposite of a cut inside a line.
    cases.push_back(shared::fixtures::line_end_cut());
    struct File {
        const char* name;
        std::string rel, form, cell; // the file, the window, a cell that holds a value of the whole file
    };
    const File kinds[] = {{"station", "surface/rank/srank.401", "Form5", "Form5.MSFlexGrid1"},
                          {"national", "rank/rank6.txt", "Form13", "Form13.MSFlexGrid1"}};
    for (const File& k : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + std::string(c.name));
            Tree t;
            // The national file holds item 6 of two stations, so the whole of it gives a ranking
            // with values in it.
            std::vector<fx::RankLineFields> national;
            for (int station : {401, 662})
                for (const auto& l : one_month_lines(station))
                    if (l.item == 6)
                        national.push_back(l);
            t.write("rank/rank6.txt", national);
            const fs::path file = t.data() / k.rel;
            // The fault is applied to the finished file before the program starts, and a fault
            // that cannot be set up ends the test here.
            ASSERT_TRUE(c.put(file));
            Driver d;
            d.start("peakbook", t.options());
            if (k.form == "Form5") {
                open_station(d, 401);
            } else {
                d.call([&] { dynamic_cast<peakbook::MenuWindow&>(d.form("Form2")).top10_hyoji(); });
                d.pick("Form2.lstyoso", "02 気温");
                d.pick("Form2.lstkomoku", "06 日最高気温の高い方から");
                d.click("Form2.cmdstart");
                d.click("form14.cmdselect");
            }
            // A shorter file is still a good one to the readers: no box, and the first month keeps
            // its value. January is column 3 in the station table and column 1 in the ranking.
            if (c.name == "half" || c.name == "halfline") {
                EXPECT_EQ(d.box(), nullptr) << prompt(d);
                ASSERT_TRUE(d.form(k.form).visible());
                EXPECT_FALSE(d.grid(k.cell).text_matrix(1, k.form == "Form5" ? 3 : 1).empty());
                continue;
            }
            ASSERT_NE(d.box(), nullptr);
            // Three wordings: a missing file is named by its path alone, one with bytes that are
            // no text as wrong in content, and the rest as unreadable, the last two with the
            // reason added.
            EXPECT_EQ(prompt(d), c.kind == Kind::missing  ? t.data().string() + "/" + k.rel + "がありません"
                                 : c.name == "garbage" ? "次のファイルの内容が正しくありません。\r" +
                                                             file.string() + ": " + c.reason
                                                       : "ファイルを読み込めませんでした。\r" +
                                                             file.string() + ": " + c.reason);
            d.answer("ok");
            // One fault gives one box, even though the window goes on to open.
            EXPECT_EQ(d.box(), nullptr) << prompt(d);
            ASSERT_TRUE(d.form(k.form).visible());
            EXPECT_TRUE(d.grid(k.cell).text_matrix(1, k.form == "Form5" ? 3 : 1).empty());
            // Undone while the tree still exists, so the folder is back in order before it is
            // removed.
            c.undo(file);
        }
}

// Every cell of a grid, row by row.
std::vector<std::vector<std::string>> grid_cells(Driver& d, const std::string& grid) {
    // The rows are made at their full number first and then filled, so the result has the grid's
    // shape even if there are no columns.
    auto& g = d.grid(grid);
    std::vector<std::vector<std::string>> v(static_cast<std::size_t>(g.rows()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            v[static_cast<std::size_t>(r)].push_back(g.text_matrix(r, c));
    return v;
}

// Selects the file's place in the tree, the route through the menu and the window whose grid is
// read.
enum class RankFile { one_month, three_month, national };

// The table a rank file opens, with every box that came on the way; station 401's for a station file, item
// 6's national ranking for a national one.
struct Opened {
    // Boxes and cells are copied out as plain texts, because the program and its tree are gone
    // when the helper returns.
    std::vector<std::string> boxes;
    std::vector<std::vector<std::string>> cells;
};
Opened open_rank_file(RankFile kind, const std::string& bytes) {
    // Each call has its own tree and program, so a file of one case cannot be found by the next.
    Tree t;
    const char* rel = kind == RankFile::one_month     ? "surface/rank/srank.401"
                      : kind == RankFile::three_month ? "surface/rank_3month/srank3m.401"
                                                      : "rank/rank6.txt";
    // Takes raw bytes instead of lines, since several cases differ in nothing but their last
    // bytes.
    fx::write_bytes(t.data(), rel, bytes);
    Driver d;
    d.start("peakbook", t.options());
    if (kind == RankFile::national) {
        d.call([&] { dynamic_cast<peakbook::MenuWindow&>(d.form("Form2")).top10_hyoji(); });
        d.pick("Form2.lstyoso", "02 気温");
        d.pick("Form2.lstkomoku", "06 日最高気温の高い方から");
        d.click("Form2.cmdstart");
        d.click("form14.cmdselect");
    } else {
        open_station(d, 401, kind == RankFile::three_month);
    }
    Opened o;
    // The limit of five ends the loop even if a box came back after each answer; the count then
    // fails in the caller.
    for (int i = 0; d.box() && i < 5; ++i) {
        o.boxes.push_back(prompt(d));
        d.answer("ok");
    }
    const char* form = kind == RankFile::national ? "Form13" : "Form5";
    // A check that does not return, because the fatal kind cannot be used in a function with a
    // result.
    EXPECT_TRUE(d.form(form).visible());
    o.cells = grid_cells(d, std::string(form) + ".MSFlexGrid1");
    return o;
}

// A rank file as its layout allows it, read line by line to its end: its last line without its end, its
// lines in another order, an item or a station stopping before the last month, an item missing, lines of
// another station and lines that are no rank line among them. Each opens its table without a word and with
// the values of the lines it holds: a station's table as the whole file's with the cells of the lines it
// lacks empty, a national one as a file written whole whose lines for the months it lacks hold no rank.
TEST_F(PeakbookTest, ARankFileAsItsLayoutAllowsItIsReadWithoutAWord) {
    // The undamaged file of each kind, used both as the source of the cases and as the measure of
    // what is missing from them. The national one is item 6 of two stations.
    auto whole = [](RankFile kind) {
        if (kind == RankFile::one_month)
            return one_month_lines(401);
        if (kind == RankFile::three_month)
            return three_month_lines(401);
        std::vector<fx::RankLineFields> v;
        for (int station : {401, 662})
            for (const auto& l : one_month_lines(station))
                if (l.item == 6)
                    v.push_back(l);
        return v;
    };
    // Drops the lines of one item, or of one station, from a month on. Item 35 from 7 keeps months
    // 1 to 6, and a start of 1 removes the item entirely.
    auto without = [](std::vector<fx::RankLineFields> v, int key, int from_month, bool by_station = false) {
        std::erase_if(v, [&](const fx::RankLineFields& l) {
            return (by_station ? l.station : l.item) == key && l.month >= from_month;
        });
        return v;
    };
    auto reversed = [](std::vector<fx::RankLineFields> v) {
        std::reverse(v.begin(), v.end());
        return v;
    };
    auto open_end = [](std::string bytes) {
        // A line ends in two bytes, so this removes the last line's end and none of its columns.
        bytes.resize(bytes.size() - 2);
        return bytes;
    };
    // Puts a heading first and, after each month 13, a line of station 662 and a blank line. The
    // other station's 999 would stand out at once if the station filter let it through.
    auto foreign = [](std::vector<fx::RankLineFields> v, const char* heading_text = " IT STN MO period") {
        std::vector<fx::RankLineFields> out;
        fx::RankLineFields blank, heading;
        blank.raw = "    ";
        heading.raw = heading_text;
        out.push_back(heading);
        for (const auto& l : v) {
            out.push_back(l);
            if (l.month == 13) {
                fx::RankLineFields other = l; // the same item of another station, other values
                other.station = 662;
                other.fields[0] = fx::rank_field(999, 8, 2001, 1, 1);
                out.push_back(other);
                out.push_back(blank);
            }
        }
        return out;
    };
    // Adds the heading alone, for the national file, where lines of a second station are wanted
    // and must not be mixed in.
    auto headed = [](std::vector<fx::RankLineFields> v, const char* heading_text) {
        fx::RankLineFields heading;
        heading.raw = heading_text;
        v.insert(v.begin(), heading);
        return v;
    };
    const auto one = whole(RankFile::one_month), three = whole(RankFile::three_month),
               national = whole(RankFile::national);
    // The bytes are what the program reads, the rank lines what the test expects to find in them.
    // The two are given separately because bytes such as a cut line end cannot be written as
    // lines.
    struct Case {
        const char* name;
        RankFile kind;
        std::string bytes;                     // the file as the case has it
        std::vector<fx::RankLineFields> lines; // the rank lines it holds
        std::vector<fx::RankLineFields> shown; // national: the same lines, written whole in another order
        bool told = false;                     // the file named once for a byte that is no text
    };
    // Station 662 loses months 8 to 13, the whole year included.
    const std::vector<fx::RankLineFields> short_station = without(national, 662, 8, true);
    // The months a station's lines stop before hold no rank of it: as lines without fields do.
    std::vector<fx::RankLineFields> no_ranks = national;
    // The same months again, this time with lines that are present but hold no rank, which has to
    // give the same ranking.
    for (auto& l : no_ranks)
        if (l.station == 662 && l.month >= 8)
            l.fields = {};
    // Another station's line last: short of its columns, or its last field blank.
    fx::RankLineFields other_station = one.front();
    other_station.station = 662;
    // Belongs to a station that is not opened, so neither its short form nor its blank field may
    // change the table.
    const std::string other_line = fx::rank_file({other_station});
    std::string blank_last = fx::rank_file(one) + other_line;
    // Of the last ten bytes, eight are columns and two the line end, so the line keeps its length
    // and its end.
    blank_last.replace(blank_last.size() - 10, 8, std::string(8, ' '));
    const Case cases[] = {
        {"last line without its end", RankFile::one_month, open_end(fx::rank_file(one)), one, {}},
        {"a short last line", RankFile::one_month, fx::rank_file(one) + other_line.substr(0, 40) + "\r\n", one, {}},
        {"a blank last field", RankFile::one_month, blank_last, one, {}},
        {"an empty file", RankFile::one_month, "", {}, {}},
        {"lines in reverse order", RankFile::one_month, fx::rank_file(reversed(one)), one, {}},
        {"last item stops at July",
         RankFile::one_month,
         fx::rank_file(without(one, 35, 7)),
         without(one, 35, 7),
         {}},
        {"an item missing", RankFile::one_month, fx::rank_file(without(one, 12, 1)), without(one, 12, 1), {}},
        {"other stations and foreign lines", RankFile::one_month, fx::rank_file(foreign(one)), one, {}},
        {"a byte of no text in the middle of a foreign line",
         RankFile::one_month,
         fx::rank_file(foreign(one, " IT STN\x01MO period")),
         one,
         {},
         true},
        {"national, a byte of no text in the middle of a foreign line",
         RankFile::national,
         fx::rank_file(headed(national, " IT STN\x01MO period")),
         national,
         national,
         true},
        {"three months without item 61",
         RankFile::three_month,
         fx::rank_file(without(three, 61, 1)),
         without(three, 61, 1),
         {}},
        {"last item stops at its third period, no end",
         RankFile::three_month,
         open_end(fx::rank_file(without(three, 61, 4))),
         without(three, 61, 4),
         {}},
        {"national, last line without its end", RankFile::national, open_end(fx::rank_file(national)),
         national, national},
        {"national, last station stops at July", RankFile::national, fx::rank_file(short_station),
         short_station, no_ranks},
    };
    // The whole station files are opened once for each kind and kept, since many cases are
    // measured against the same table.
    std::map<RankFile, Opened> whole_files;
    for (RankFile kind : {RankFile::one_month, RankFile::three_month})
        whole_files[kind] = open_rank_file(kind, fx::rank_file(whole(kind)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Opened got = open_rank_file(c.kind, c.bytes);
        if (c.told) {
            // The size is asserted first, as the next two checks read the first box.
            ASSERT_EQ(got.boxes.size(), 1u);
            EXPECT_EQ(got.boxes.front().rfind("次のファイルの内容が正しくありません。\r", 0), 0u) << got.boxes.front();
            EXPECT_TRUE(got.boxes.front().ends_with(std::string(": ") + shared::kNoTextBytes)) << got.boxes.front();
        } else {
            // The text after the check is evaluated just when it fails, so the first box is not
            // touched while the list is empty.
            EXPECT_TRUE(got.boxes.empty()) << got.boxes.front();
        }
        Opened want;
        if (c.kind == RankFile::national) {
            // A national table cannot be derived by emptying cells, because a missing line moves
            // other values up; a second file is ranked instead.
            want = open_rank_file(c.kind, fx::rank_file(c.shown));
        } else {
            // The whole file's table, the value cells of the lines the case lacks empty.
            want = whole_files[c.kind];
            const bool three_months = c.kind == RankFile::three_month;
            for (const auto& l : whole(c.kind)) {
                // Lines are matched by item and month; what the case still holds keeps its cell,
                // and the rest are emptied below.
                if (std::any_of(c.lines.begin(), c.lines.end(), [&](const fx::RankLineFields& k) {
                        return k.item == l.item && k.month == l.month;
                    }))
                    continue;
                // For a one-month file, item 35 in month 7 is row 36, column 9. For a three-month
                // file, item 61 in period 4 is row 11, column 5.
                const int row = three_months ? l.item - 50 : l.item + 1;
                const int col = three_months ? l.month + 1 : (l.month == 13 ? 2 : l.month + 2);
                want.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].clear();
                // The period column follows the last month's line.
                if (l.month == (three_months ? 12 : 13))
                    want.cells[static_cast<std::size_t>(row)][1] = " ";
            }
        }
        // Guards the measure itself: a message while opening the comparison file would make the
        // cells below worthless.
        EXPECT_TRUE(want.boxes.empty());
        // Sizes must agree before the rows are compared by index.
        ASSERT_EQ(got.cells.size(), want.cells.size());
        for (std::size_t r = 0; r < got.cells.size(); ++r)
            EXPECT_EQ(got.cells[r], want.cells[r]) << "row " << r;
    }
}

// The tables over every station's rank file: files with a byte that is no text in a heading line are read
// for their lines, and named together in one box after the reading, each once.
TEST_F(PeakbookTest, StationFilesWithAStrayByteAreNamedOnceAfterTheTablesAreRead) {
    // Starts without the default files, so the two damaged ones are the only rank files in the
    // tree.
    Tree t(false, false);
    std::vector<fs::path> files;
    for (int station : {401, 662}) {
        fx::RankLineFields heading;
        heading.raw = " IT STN\x01MO period";
        std::vector<fx::RankLineFields> lines = one_month_lines(station);
        // The heading goes in front of good lines, so the tables still have values to read.
        lines.insert(lines.begin(), heading);
        t.write("surface/rank/srank." + std::to_string(station), lines);
        files.push_back(t.data() / ("surface/rank/srank." + std::to_string(station)));
    }
    // One heading line, then each file with its reason, in the order of the station numbers and
    // separated by a carriage return.
    const std::string told = "次のファイルの内容が正しくありません。\r" + files[0].string() + ": " +
                             shared::kNoTextBytes + "\r" + files[1].string() + ": " + shared::kNoTextBytes;
    for (const char* kind : {"Form2.cmdyosobetu_hyoji", "Form2.cmdall_kyokuchi"}) {
        SCOPED_TRACE(kind);
        Driver d;
        d.start("peakbook", t.options());
        d.click(kind);
        // The display by element needs an element and an item before it can start; the one for all
        // stations does not.
        if (std::string(kind) == "Form2.cmdyosobetu_hyoji") {
            d.pick("Form2.lstyoso", "02 気温");
            d.pick("Form2.lstkomoku", items(d, "Form2.lstkomoku").front());
        }
        d.click("Form2.cmdstart");
        std::vector<std::string> boxes;
        // Collects up to three boxes, so a file named twice would show in the comparison.
        for (int i = 0; d.box() && i < 3; ++i) {
            boxes.push_back(prompt(d));
            d.answer("ok");
        }
        // Comparing the whole list checks the wording and the number of boxes at once.
        EXPECT_EQ(boxes, std::vector<std::string>{told});
    }
}

TEST_F(PeakbookTest, TenRankWindowOfAOneMonthItem) {
    Tree t;
    std::vector<fx::RankLineFields> lines;
    fx::RankLineFields f;
    f.item = 2, f.station = 662, f.month = 1;
    // Speeds fall from 29.9 to 29.0. Rank 3 gets remark 6 and rank 10 direction 99, so a dash and
    // a special direction appear in known columns.
    for (int r = 1; r <= 10; ++r)
        f.fields[static_cast<std::size_t>(r - 1)] =
            fx::wind_field(r == 10 ? 99 : 16, 300 - r, r == 3 ? 6 : 8, 1990 + r, 1, r);
    lines.push_back(f);
    f.month = 2, f.first_year = 2004, f.last_year = 2004; // one year: no period, the ranks still shown
    lines.push_back(f);
    // The last year is still 2004 from the line before, so item 27 has the period 1961 to 2004.
    f.item = 27, f.month = 13, f.first_year = 1961;
    // The line object is reused, so the wind values have to go before the one season value is set.
    f.fields = {};
    f.fields[0] = fx::rank_field(250, 8, 1984);
    lines.push_back(f);
    t.write("surface/rank/srank.662", lines);
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 662);
    // Clicks that do nothing: a value cell, the period column, the header.
    for (auto [r, c] : {std::pair{3, 3}, std::pair{3, 1}, std::pair{0, 0}}) {
        // Just an item name opens the ranks; the window must not even be loaded by the other
        // clicks.
        d.cell("Form5.MSFlexGrid1", r, c);
        EXPECT_FALSE(d.form("Form4").loaded()) << r << " " << c;
    }
    // Row 3 is item 2, the heading being row 0.
    d.cell("Form5.MSFlexGrid1", 3, 0);
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662東京  日最大瞬間風速・風向   (10位まで)");
    auto& g = d.grid("Form4.MSFlexGrid1");
    // The heading, twelve months and the whole year, by the month, its period and ten ranks.
    ASSERT_EQ(g.rows(), 14);
    ASSERT_EQ(g.cols(), 12);
    EXPECT_EQ(g.back_color_fixed(), 12644539u);
    EXPECT_EQ(g.text_matrix(0, 0), "月");
    EXPECT_EQ(g.text_matrix(0, 11), "第10位");
    EXPECT_EQ(g.text_matrix(13, 0), "全年");
    EXPECT_EQ(g.text_matrix(1, 1), "1961～2004");
    // A one-year line leaves the period empty but not the ranks, unlike the per-station table,
    // which blanks such winds.
    EXPECT_EQ(g.text_matrix(2, 1), "");
    EXPECT_EQ(g.text_matrix(1, 2), "29.9   N  (1991/01/01)");
    // Rank r stands in column r + 1, so this is the dash of rank 3.
    EXPECT_EQ(g.text_matrix(1, 4), "－");
    EXPECT_EQ(g.text_matrix(1, 11), "29.0 VER  (2000/01/10)");
    EXPECT_EQ(g.text_matrix(2, 2), "29.9   N  (1991/01/01)");
    d.click("Form4.mnu_copy");
    EXPECT_EQ(prompt(d), "クリップボードに貼りつけました");
    d.answer("ok");
    EXPECT_EQ(
        d.clipboard().rfind("47662東京  日最大瞬間風速・風向   (10位まで)\r\n月\t統計期間\t第１位\t", 0), 0u);
    // A second item leaves nothing of the first.
    d.cell("Form5.MSFlexGrid1", 28, 0);
    // The window was still open from the first item, so it has to be emptied and filled again in
    // place.
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662東京  降雪の深さ寒候年合計   (10位まで)");
    EXPECT_EQ(g.text_matrix(1, 2), "");
    EXPECT_EQ(g.text_matrix(1, 1), " ");
    // A cold-season item has its values in the whole-year row, and its period with them.
    EXPECT_EQ(g.text_matrix(13, 1), "1961～2004");
    EXPECT_EQ(g.text_matrix(13, 2), "250  (1984寒候年)   ");
    d.click("Form4.mnu_close");
    // Closing the ranks leaves the per-station table open for the next click.
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(d.form("Form5").visible());
}

// Positions are given in centimetres and compared in twips, 567 to the centimetre, with less than
// one twip of difference allowed. A null result means that no text starts there, which some checks
// expect.
const platform::draw::TextItem* text_at(const platform::draw::Page& page, double x_cm, double y_cm) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1)
                return t;
    return nullptr;
}

TEST_F(PeakbookTest, PerStationSheetPrint) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 401);
    d.click("Form5.mnu_print");
    EXPECT_EQ(prompt(d), "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    // Refusing must leave no trace: no further box and no document.
    d.answer("no");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.printed().empty());
    d.click("Form5.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(d), "プリント出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 1u);
    // The number for landscape, as the question announces.
    EXPECT_EQ(doc.orientation, 2);
    const auto& page = doc.pages[0];
    // The pointer is kept to leave the title out of the font check at the end.
    const auto* title = text_at(page, 1.3 + 10.5, 0.5);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "47401稚内  月別極値一覧");
    // 28 item rows, the last "降雪の深さ寒候年合計"; its value field 22 characters in the upper block only.
    ASSERT_NE(text_at(page, 1.4, 1 + 0.31 * 28 + 0.05), nullptr);
    EXPECT_EQ(text_at(page, 1.4, 1 + 0.31 * 28 + 0.05)->text, "降雪の深さ寒候年合計");
    // One row further down must be free, which proves that the sheet stops after 28 items.
    EXPECT_EQ(text_at(page, 1.4, 1 + 0.31 * 29 + 0.05), nullptr);
    // Rows are 0.31 apart. The upper block starts at 1 and the lower at 10.3, and the first value
    // column follows 4.6 of name and period after the margin of 1.3.
    const auto* upper28 = text_at(page, 1.3 + 4.6 + 0.1, 1 + 0.31 * 28 + 0.05);
    const auto* upper27 = text_at(page, 1.3 + 4.6 + 0.1, 1 + 0.31 * 27 + 0.05);
    const auto* lower28 = text_at(page, 1.3 + 4.6 + 0.1, 10.3 + 0.31 * 28 + 0.05);
    // The three pointers are checked together before their texts are read.
    ASSERT_TRUE(upper28 && upper27 && lower28);
    EXPECT_EQ(shared::character_count(upper28->text), 22);
    EXPECT_EQ(shared::character_count(upper27->text), 25);
    EXPECT_EQ(shared::character_count(lower28->text), 25);
    // The headings: the whole year first in the upper block, July first in the lower one.
    EXPECT_EQ(text_at(page, 1.3 + 4.6 + 1.4, 1.05)->text, "全年");
    EXPECT_EQ(text_at(page, 1.3 + 4.6 + 1.4, 10.35)->text, "7月");
    // Every heading, name and value in its 6.5 points, a season's value with its full-width year too, though
    // it reaches past its column.
    int seasons = 0;
    // The title alone is set in another size, so it is skipped by its address.
    for (const auto& item : page.items)
        if (const auto* x = std::get_if<platform::draw::TextItem>(&item); x && x != title) {
            EXPECT_EQ(x->font.size, 6.5) << x->text;
            // The bracket separates values from item names, which may also contain the season's
            // word.
            seasons += x->text.find("寒候年") != std::string::npos && x->text.find('(') != std::string::npos;
        }
    // Without this the size check could pass on a sheet that holds no season value at all.
    EXPECT_GT(seasons, 0);
}

TEST_F(PeakbookTest, TenRankSheetPrintAndAFailedJob) {
    Tree t;
    Driver d;
    d.start("peakbook", t.options());
    open_station(d, 401, true);
    d.cell("Form5.MSFlexGrid1", 1, 0);
    d.click("Form4.mnu_print");
    // The first answer lets the print go ahead; the second closes the report that follows it.
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    EXPECT_EQ(text_at(page, 1.8 + 7.5, 1.9)->text, "47401稚内  ３か月間の平均気温高い方から   (10位まで)");
    // Three-month data: b1 = 1.5, rank columns 19 characters; upper ranks 1-5, lower 6-10.
    EXPECT_EQ(text_at(page, 1.8 + 3.4 + 1.7, 2.6)->text, "第１位");
    // The same column in the lower block, 9 further down, starts with rank 6.
    EXPECT_EQ(text_at(page, 1.8 + 3.4 + 1.7, 11.6)->text, "第６位");
    const auto* cell = text_at(page, 1.8 + 3.4 + 0.1, 2.5 + 0.5 + 0.1);
    ASSERT_NE(cell, nullptr);
    // Rank 1 is 500 - 1 = 499, shown as 49.9 and set to the right in a field of 19 characters.
    EXPECT_EQ(cell->text, platform::text::rset("49.9  (1991)", 19));
    // Rows are 0.5 apart here, so period 12 lies 6 below the top of the block.
    EXPECT_EQ(text_at(page, 1.8 + 0.1, 2.5 + 0.5 * 12 + 0.1)->text, "10～12月");
    // No printer: the job fails and says so.
    d.backend().set_printers({});
    d.click("Form4.mnu_print");
    d.answer("yes");
    EXPECT_EQ(prompt(d), shared::print::kNotPrinted);
    d.answer("ok");
    // The failed job adds no document; the one counted is from the first print.
    EXPECT_EQ(d.printed().size(), 1u);
}

} // namespace
