// frostbook driven as a user would: start-up with and without settings and data, the display kinds and the
// element lists, the map, the year list, the one-station table, its copy and its close, on small trees
// written by the fixture writers.
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

void register_frostbook();

namespace {

namespace fs = std::filesystem;
using frostbook::fixtures::day_code;
using frostbook::fixtures::days_code;
using frostbook::fixtures::FsiLineFields;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

struct Tree {
    TempFolder root{"frostbook"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool fsi = true, bool caps = true, bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/frostbook_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        if (fsi)
            write_bytes(data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(lines()));
        if (caps)
            write_bytes(data(), "surface/mount_snow/smsp01.csv", "662,639,2005,11,05,8,00\r\n");
    }
    static std::vector<FsiLineFields> lines() {
        std::vector<FsiLineFields> v;
        FsiLineFields a;
        a.station = 662, a.season_year = 1984;
        a.value[1] = day_code(11, 25);
        a.value[2] = day_code(3, 5);
        a.flag[2] = 1;
        a.value[3] = days_code(153);
        a.value[4] = day_code(1, 2, 1);
        a.value[5] = day_code(3, 1, 6);
        a.value[6] = days_code(0, 9);
        a.earliest[1] = "198403058";
        a.latest[1] = "000000008";
        a.start = {"", "1961", "1962", "", "1963", "1964", "", "1965", "1966"};
        v.push_back(a);
        FsiLineFields b = a;
        b.season_year = 2004;
        b.flag = {};
        v.push_back(b);
        return v;
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}

class FrostbookTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_frostbook(); }
};

TEST_F(FrostbookTest, StartUpStatusByTheFilesFound) {
    struct Case {
        bool fsi, caps, settings;
        const char* status;
        bool choices;
    } cases[] = {
        {true, true, true, "fsiファイルとsmspファイルがありました。", true},
        {true, false, true, "fsiファイルとsmspファイルのどちらかが見つかりません。パスを確認してください。",
         false},
        {false, false, true, "寒候期現象ファイルが見つかりません。パスを確認してください。", false},
        {true, true, false, "寒候期現象ファイルが見つかりません。パスを確認してください。", false},
    };
    for (const auto& c : cases) {
        Tree t(c.fsi, c.caps, c.settings);
        Driver d;
        d.start("frostbook", t.options());
        EXPECT_EQ(d.form("Form2").caption(), "設定メニュー");
        EXPECT_EQ(caption(d, "Form2.lblmsg"), c.status);
        EXPECT_EQ(visible(d, "Form2.Frame1"), c.choices);
        EXPECT_EQ(visible(d, "Form2.lstyoso"), c.choices);
        EXPECT_EQ(d.control("Form2.Shape1").state().back_color, c.choices ? 0x00800000u : 0x00000080u);
        EXPECT_FALSE(visible(d, "Form2.cmdstart"));
        EXPECT_FALSE(visible(d, "Form2.Image1"));
        // The splash stays open under the menu.
        EXPECT_TRUE(d.form("frmsplash").visible());
        EXPECT_EQ(caption(d, "Form2.lblpath"), c.settings ? t.data().string() + "/" : std::string("\\"));
    }
}

// A settings file that is there but cannot be read set no path: after the box that names it, the status says
// why, not that the phenomena files are missing, and the path label shows no lone separator as a path.
TEST_F(FrostbookTest, AnUnreadableSettingsFileIsToldByItsReasonInTheStatus) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        // A program folder that cannot be read holds no program to start.
        if (c.missing || c.damaged || c.name == "nofolder")
            continue;
        Tree t;
        const fs::path settings = t.prog() / "frostbook_zurude.txt";
        ASSERT_TRUE(c.put(settings)) << c.name;
        Driver d;
        d.start("frostbook", t.options());
        ASSERT_NE(d.box(), nullptr) << c.name;
        d.answer("ok");
        EXPECT_EQ(caption(d, "Form2.lblmsg"),
                  "設定ファイル(frostbook_zurude.txt)を読み込めません（" + c.reason + "）。パスを設定してください。")
            << c.name;
        EXPECT_EQ(caption(d, "Form2.lblpath"), "") << c.name;
        EXPECT_EQ(d.box(), nullptr) << c.name;
        c.undo(settings);
    }
}

// The phenomena file under each fault of a copied disc: the menu's status is the one for a file not found,
// and a file that is there but cannot be read is named with its reason, where a missing one is told in the
// status's words with the file and the reason. A file cut inside a line or at a line end is a shorter file,
// found without a word: nothing in its lines tells where it should end. One of bytes of no text is read for
// what lines it holds, and named as damaged.
TEST_F(FrostbookTest, APhenomenaFileUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    auto cases = shared::fixtures::disc_faults();
    cases.push_back(shared::fixtures::line_end_cut());
    for (const auto& c : cases) {
        Tree t;
        const fs::path fsi = t.data() / "surface/fsi/fsi.txt";
        auto lines = Tree::lines();
        for (auto& l : lines)
            l.latest[1] = "200405108";
        write_bytes(t.data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(lines));
        ASSERT_TRUE(c.put(fsi)) << c.name;
        Driver d;
        d.start("frostbook", t.options());
        if (c.name == "half" || c.name == "halfline") {
            EXPECT_EQ(d.box(), nullptr) << c.name << d.box()->msg.prompt;
            EXPECT_EQ(caption(d, "Form2.lblmsg"), "fsiファイルとsmspファイルがありました。") << c.name;
            continue;
        }
        if (c.name == "garbage") {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt,
                      "次のファイルの内容が正しくありません。\r" + fsi.string() + ": " + c.reason);
            d.answer("ok");
            EXPECT_EQ(caption(d, "Form2.lblmsg"), "fsiファイルとsmspファイルがありました。") << c.name;
            continue;
        }
        if (c.missing) {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt,
                      "fsiファイルとsmspファイルのどちらかが見つかりません。パスを確認してください。\r" +
                          fsi.string() + ": " + c.reason);
            d.answer("ok");
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name << caption(d, "Form2.lblmsg");
            EXPECT_EQ(d.box()->msg.prompt, "寒候期現象ファイルを読み込めませんでした。\r" + fsi.string() +
                                               ": " + c.reason)
                << c.name;
            d.answer("ok");
        }
        EXPECT_EQ(caption(d, "Form2.lblmsg"),
                  "fsiファイルとsmspファイルのどちらかが見つかりません。パスを確認してください。")
            << c.name;
        c.undo(fsi);
    }
}

// A phenomena file as its layout allows it, read line by line to its end: its last line without its end, the
// last station's lines stopping before the seasons its earliest and latest dates lie in (a last frost in the
// spring of 2004 and a first snow in the autumn of 2003 both lie in the season 2004, which the file does not
// reach), a station's lines in another order, lines of a smaller station and a blank line among them. The
// menu finds the file without a word and offers every display kind, and the station's table shows the values
// of its lines as the same lines written whole show them.
TEST_F(FrostbookTest, APhenomenaFileAsItsLayoutAllowsItIsFoundAndRead) {
    using Lines = std::vector<FsiLineFields>;
    const Lines whole = Tree::lines();
    Lines early = whole; // the station's lines end with the season 1984
    early.pop_back();
    for (auto& l : early) {
        l.latest[1] = "200404108";
        l.earliest[2] = "200310158";
    }
    Lines reversed = whole;
    std::reverse(reversed.begin(), reversed.end());
    Lines foreign = whole;
    FsiLineFields smaller;
    smaller.station = 412, smaller.season_year = 1984;
    smaller.value[1] = day_code(10, 20);
    foreign.insert(foreign.begin() + 1, smaller);
    auto open_end = [](std::string bytes) {
        bytes.resize(bytes.size() - 2);
        return bytes;
    };
    // A byte that is no text in the middle of the smaller station's line.
    std::string stray = frostbook::fixtures::fsi_file(foreign);
    stray[stray.find("\n") + 20] = '\x01';
    // The smaller station's line last: short of its columns, or its last field blank.
    const std::string smaller_line = frostbook::fixtures::fsi_file({smaller});
    const std::string short_last = frostbook::fixtures::fsi_file(whole) + smaller_line.substr(0, 30) + "\r\n";
    std::string blank_last = frostbook::fixtures::fsi_file(whole) + smaller_line;
    blank_last.replace(blank_last.size() - 6, 4, "    ");
    struct Case {
        const char* name;
        std::string bytes; // the file as the case has it
        Lines shown;       // the lines whose file, written whole, the table shows alike
        bool told = false; // the file named once as damaged, at the start
    } cases[] = {
        {"a byte of no text in the middle", stray, whole, true},
        {"a short last line", short_last, whole},
        {"a blank last field", blank_last, whole},
        {"the last line without its end", open_end(frostbook::fixtures::fsi_file(whole)), whole},
        {"the last station's lines stop before its records' season, no end",
         open_end(frostbook::fixtures::fsi_file(early)), early},
        {"a station's lines in another order", frostbook::fixtures::fsi_file(reversed), reversed},
        {"a smaller station's line among them and a blank line after",
         frostbook::fixtures::fsi_file(foreign) + "\r\n", whole},
    };
    // Every box that came, the menu's status and display kinds, then every cell of 東京's table.
    auto open = [](const std::string& bytes) {
        Tree t;
        write_bytes(t.data(), "surface/fsi/fsi.txt", bytes);
        Driver d;
        d.start("frostbook", t.options());
        std::vector<std::string> cells;
        for (int i = 0; d.box() && i < 5; ++i) {
            cells.push_back("box: " + d.box()->msg.prompt);
            d.answer("ok");
        }
        cells.push_back(caption(d, "Form2.lblmsg"));
        for (const char* b : {"cmdchitenbetu_hyoji", "cmdyosobetu_hyoji", "cmdkyoku", "cmdnen"})
            EXPECT_TRUE(visible(d, std::string("Form2.") + b)) << b;
        if (!visible(d, "Form2.cmdchitenbetu_hyoji"))
            return cells;
        d.click("Form2.cmdchitenbetu_hyoji");
        d.pick("Form2.lstyoso", "00 霜・雪・結氷");
        d.click("Form2.lblchiten(662)");
        d.click("Form2.cmdstart");
        EXPECT_TRUE(d.form("Form5").visible());
        const auto& g = d.grid("Form5.MSFlexGrid1");
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                cells.push_back(g.text_matrix(r, c));
        return cells;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> got = open(c.bytes);
        const std::vector<std::string> want = open(frostbook::fixtures::fsi_file(c.shown));
        if (c.told) {
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(got.front().rfind("box: 次のファイルの内容が正しくありません。\r", 0), 0u) << got.front();
            EXPECT_NE(got.front().find("fsi.txt: 文字でないバイトが含まれています"), std::string::npos);
            got.erase(got.begin());
        }
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(want.front(), "fsiファイルとsmspファイルがありました。");
        EXPECT_NE(std::find(want.begin(), want.end(), "11/25 "), want.end()); // 1984's first frost
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << i;
    }
    // An empty file is found without a word: a file of no station.
    Tree t;
    write_bytes(t.data(), "surface/fsi/fsi.txt", "");
    Driver d;
    d.start("frostbook", t.options());
    EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "fsiファイルとsmspファイルがありました。");
}

TEST_F(FrostbookTest, KindsElementsMapAndYears) {
    Tree t;
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdyosobetu_hyoji");
    EXPECT_EQ(items(d, "Form2.lstyoso").size(), 10u);
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x000000FFu);
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "要素を選択してください。");
    d.click("Form2.Picture1");
    EXPECT_EQ(items(d, "Form2.lstyoso"), (std::vector<std::string>{"00 霜・雪・結氷", "10 初冠雪"}));
    EXPECT_EQ(d.control("Form2.Picture2").state().back_color, 0x00C0C0C0u);
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    EXPECT_TRUE(visible(d, "Form2.Image1"));
    EXPECT_TRUE(visible(d, "Form2.lblchiten(639)"));
    EXPECT_TRUE(visible(d, "Form2.lblchiten(917)"));
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    d.click("Form2.lblchiten(662)");
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "47662東京の寒候期現象･初冠雪データを表示します。");
    EXPECT_EQ(d.control("Form2.lblchiten(662)").state().back_color, 0x000000FFu);
    EXPECT_TRUE(visible(d, "Form2.cmdstart"));
    d.click("Form2.lblchiten(639)");
    EXPECT_EQ(d.control("Form2.lblchiten(662)").state().back_style, 0);

    d.click("Form2.cmdnen");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    auto years = items(d, "Form2.lstyear");
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), "1951");
    EXPECT_EQ(years.back(), "2005"); // the snow-cap file's year is the later one
    // The year chosen is on show: the list is scrolled to it, not left at its first years.
    const platform::ui::Control& list = d.control("Form2.lstyear");
    const int chosen = list.state().list_index, top = list.state().top_index;
    EXPECT_EQ(chosen, static_cast<int>(years.size()) - 1);
    EXPECT_GT(top, 0);
    EXPECT_LT(chosen, top + platform::ui::list_rows_on_show(list));
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "処理を開始できます。");
    d.pick("Form2.lstyoso", "10 初冠雪");
    EXPECT_EQ(items(d, "Form2.lstyear").front(), "1961");
}

TEST_F(FrostbookTest, OneStationTableCopyAndClose) {
    Tree t;
    // max_year 2004: the snow-cap file ends earlier.
    write_bytes(t.data(), "surface/mount_snow/smsp01.csv", "662,639,2000,11,05,8,00\r\n");
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.click("Form2.lblchiten(662)");
    d.click("Form2.cmdstart");
    ASSERT_TRUE(d.form("Form5").visible());
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 58);
    EXPECT_EQ(g.cols(), 12);
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "47662東京");
    int r1984 = 3 + 1984 - 1951;
    EXPECT_EQ(g.text_matrix(r1984, 0), "1983～1984");
    EXPECT_EQ(g.text_matrix(r1984, 1), "11/25 ");
    EXPECT_EQ(g.text_matrix(r1984, 2), "3/ 5*");
    EXPECT_EQ(g.text_matrix(r1984, 3), "153 ");
    EXPECT_EQ(g.text_matrix(r1984, 5), "× ");
    EXPECT_EQ(g.text_matrix(r1984, 6), "－ ");
    EXPECT_EQ(g.text_matrix(r1984, 7), "");
    EXPECT_EQ(g.text_matrix(r1984 + 1, 1), "");
    EXPECT_EQ(g.text_matrix(2, 1), "1961寒候年");
    EXPECT_EQ(g.text_matrix(2, 10), "1966寒候年");
    EXPECT_EQ(g.text_matrix(57, 0), "最早・最晩");
    EXPECT_EQ(g.text_matrix(57, 1), "1984/ 3/ 5");
    EXPECT_EQ(g.text_matrix(57, 2), "");
    EXPECT_TRUE(visible(d, "Form5.Label1"));
    // The separators keep a width on the test's screen.
    EXPECT_GT(g.col_width(4), 0);

    d.click("Form5.mnu_clip");
    EXPECT_EQ(d.show_msgbox().find("クリップボードに貼りつけました") != std::string::npos, true);
    d.answer("ok");
    std::string clip = d.clipboard();
    EXPECT_EQ(clip.rfind("47662東京\r\n要素\t\t霜", 0), 0u) << clip.substr(0, 80);
    d.click("Form5.mnu_end");
    EXPECT_FALSE(d.form("Form5").loaded());
    EXPECT_FALSE(visible(d, "Form2.Image1"));
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, -1);

    // A station without lines: empty cells, bare start headings.
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.click("Form2.lblchiten(412)");
    d.click("Form2.cmdstart");
    auto& g2 = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(g2.text_matrix(r1984, 1), "");
    EXPECT_EQ(g2.text_matrix(2, 1), "寒候年");
    EXPECT_FALSE(visible(d, "Form5.Label1"));
}

TEST_F(FrostbookTest, MissingStationIndexEndsTheProgram) {
    Tree t;
    Driver d;
    DriverOptions o = t.options();
    o.bare = true;
    d.start("frostbook", o);
    EXPECT_NE(d.show_msgbox().find("surface_station_index2.csv"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

} // namespace

namespace {

TEST_F(FrostbookTest, EarliestAndLatestTableOfEveryStation) {
    Tree t;
    std::vector<FsiLineFields> v;
    auto add = [&](int code, int year, const std::string& snow_earliest) {
        FsiLineFields s;
        s.station = code, s.season_year = year;
        s.earliest[1] = "196109058";
        s.start[1] = "1951";
        s.earliest[2] = snow_earliest;
        v.push_back(s);
    };
    add(412, 1990, "198311019");
    add(412, 1991, "000000006"); // the station's last line decides
    add(662, 1991, "000000008");
    add(950, 1991, "198311019"); // not in the station index
    add(412, 1992, "198311018"); // split by other stations: a new row
    write_bytes(t.data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(v));
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdkyoku");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    ASSERT_TRUE(visible(d, "Form2.cmdstart"));
    d.click("Form2.cmdstart");
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "統計開始からの最早・最晩");
    ASSERT_EQ(g.rows(), 6);
    EXPECT_EQ(g.cols(), 9);
    EXPECT_EQ(g.text_matrix(1, 0), "地点＼現象");
    EXPECT_EQ(g.text_matrix(1, 1), "最早(統計開始)");
    EXPECT_EQ(g.text_matrix(2, 0), "札幌");
    EXPECT_EQ(g.text_matrix(2, 1), "1961/ 9/ 5 (1951寒候年)");
    EXPECT_EQ(g.text_matrix(2, 4), "－");
    EXPECT_EQ(g.text_matrix(3, 0), "東京");
    EXPECT_EQ(g.text_matrix(3, 4), "");
    EXPECT_EQ(g.text_matrix(4, 0), "950");
    EXPECT_EQ(g.text_matrix(4, 4), "1983/11/ 1 (0寒候年)");
    EXPECT_EQ(g.text_matrix(5, 0), "札幌");
    EXPECT_EQ(g.text_matrix(5, 4), "1983/11/ 1 (0寒候年)");
    EXPECT_GT(g.col_width(3), 0);
    d.click("Form5.mnu_end");
    EXPECT_FALSE(d.form("Form5").loaded());
}

} // namespace

namespace {

// Two stations, one the index lacks; 1990 breaks the frost of 412.
std::vector<FsiLineFields> two_stations() {
    std::vector<FsiLineFields> v;
    FsiLineFields a;
    a.station = 412, a.season_year = 1985;
    a.value[1] = day_code(9, 15);
    a.value[2] = day_code(4, 20);
    a.value[3] = days_code(168);
    a.flag[2] = 4;
    a.value[4] = day_code(11, 3, 1);
    a.earliest[1] = "198509158";
    a.start[1] = "1961";
    v.push_back(a);
    FsiLineFields b;
    b.station = 412, b.season_year = 1990;
    b.value[1] = day_code(10, 5);
    b.flag[1] = 2;
    b.earliest[1] = "198509159";
    b.start[1] = "1961";
    v.push_back(b);
    FsiLineFields c;
    c.station = 950, c.season_year = 1985;
    c.value[1] = day_code(11, 3);
    c.value[2] = day_code(4, 20);
    c.value[3] = days_code(168);
    v.push_back(c);
    return v;
}

TEST_F(FrostbookTest, AllStationTablesOfEveryItem) {
    Tree t;
    write_bytes(t.data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(two_stations()));
    write_bytes(t.data(), "surface/mount_snow/smsp01.csv", "662,639,2004,11,05,8,00\r\n");
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", "01 初霜");
    d.click("Form2.cmdstart");
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "初霜");
    EXPECT_EQ(g.rows(), 2004 - 1947);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text_matrix(0, 0), "地点");
    EXPECT_EQ(g.text_matrix(0, 1), "412札幌");
    EXPECT_EQ(g.text_matrix(0, 2), "950");
    EXPECT_EQ(g.text_matrix(1, 1), "1961寒候年");
    EXPECT_EQ(g.text_matrix(1985 - 1949, 0), "1984～1985");
    EXPECT_EQ(g.text_matrix(1985 - 1949, 1), "9/15*"); // the 1990 break marks the years before
    EXPECT_EQ(g.text_matrix(1985 - 1949, 2), "11/ 3 ");
    EXPECT_EQ(g.text_matrix(1986 - 1949, 1), "     ");
    EXPECT_EQ(g.text_matrix(1990 - 1949, 1), "10/ 5*");
    EXPECT_EQ(g.text_matrix(g.rows() - 1, 0), "最早(開始～)");
    EXPECT_EQ(g.text_matrix(g.rows() - 1, 1), "1985/ 9/15");
    EXPECT_TRUE(visible(d, "Form5.Label1"));
    d.click("Form5.mnu_end");

    d.pick("Form2.lstyoso", "03 初雪");
    d.click("Form2.cmdstart");
    auto& g3 = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(g3.text_matrix(1985 - 1949, 1), " ×  ");
    EXPECT_FALSE(visible(d, "Form5.Label1"));
    d.click("Form5.mnu_end");

    d.pick("Form2.lstyoso", "07 霜の初終間日数");
    d.click("Form2.cmdstart");
    auto& g7 = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "霜の初終間日数［ 初日～終日(初終間日数) ］");
    EXPECT_EQ(g7.rows(), 2004 - 1949);
    EXPECT_EQ(g7.fixed_rows(), 1);
    EXPECT_EQ(g7.text_matrix(0, 0), "年＼地点");
    EXPECT_EQ(g7.text_matrix(1985 - 1950, 2), "11/ 3 ～ 4/20 　(168 )");
    EXPECT_EQ(g7.text_matrix(1985 - 1950, 1), " 9/15*～ 4/20*　(168*)");
    EXPECT_EQ(g7.text_matrix(1986 - 1950, 1), "          　");
}

TEST_F(FrostbookTest, OneYearTableAndItsClose) {
    Tree t;
    write_bytes(t.data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(two_stations()));
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdnen");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.pick("Form2.lstyear", "1985");
    d.click("Form2.cmdstart");
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "霜・雪・結氷の初終日(1985寒候年)");
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(1, 0), "地点＼現象");
    EXPECT_EQ(g.text_matrix(2, 0), "札幌");
    EXPECT_EQ(g.text_matrix(2, 1), "9/15*");
    EXPECT_EQ(g.text_matrix(2, 2), "4/20*");
    EXPECT_EQ(g.text_matrix(2, 3), "168 ");
    EXPECT_EQ(g.text_matrix(2, 5), "× ");
    EXPECT_EQ(g.text_matrix(2, 4), "");
    EXPECT_EQ(g.text_matrix(3, 0), "950");
    EXPECT_EQ(g.text_matrix(3, 1), "11/ 3 ");
    EXPECT_TRUE(visible(d, "Form5.Label1"));
    d.click("Form5.mnu_end");
    EXPECT_FALSE(d.form("Form5").loaded());
    // The element entry is chosen again: the year list ends at max_year and the start button is hidden.
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, 0);
    EXPECT_FALSE(visible(d, "Form2.cmdstart"));
}

} // namespace

#include "apps/frostbook/fixtures/snow_cap_writer.h"

namespace {

TEST_F(FrostbookTest, SnowCapTablesOfKindsTwoToFour) {
    Tree t;
    frostbook::fixtures::SnowCapFields a;
    a.station = 662, a.mountain = 460, a.name = "富士山", a.kana = "ふじさん", a.earliest = "19501003";
    a.start = "1951";
    std::vector<frostbook::fixtures::SnowCapFields> lines;
    for (int y : {1961, 2005}) {
        a.season_year = y, a.month = 11, a.day = 3, a.remark = 8, a.break_flag = y == 2005 ? 12 : 0;
        lines.push_back(a);
    }
    frostbook::fixtures::SnowCapFields b = a;
    b.station = 950, b.mountain = 503, b.name = "脊振山", b.kana = "せふりさん", b.season_year = 1990,
    b.remark = 1;
    lines.push_back(b);
    write_bytes(t.data(), "surface/mount_snow/smsp01.csv", frostbook::fixtures::snow_cap_file(lines));
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", "10 初冠雪");
    d.click("Form2.cmdstart");
    auto& g = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "初冠雪");
    EXPECT_EQ(g.rows(), 50);
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text_matrix(0, 1), "東京");
    EXPECT_EQ(g.text_matrix(0, 2), "950");
    EXPECT_EQ(g.text_matrix(1, 1), "富士山");
    EXPECT_EQ(g.text_matrix(2, 2), "せふりさん");
    EXPECT_EQ(g.text_matrix(3, 1), "1951寒候年");
    EXPECT_EQ(g.text_matrix(4, 0), "1960～1961");
    EXPECT_EQ(g.text_matrix(4, 1), "11/ 3 ");
    EXPECT_EQ(g.text_matrix(48, 1), "11/ 3*");
    EXPECT_EQ(g.text_matrix(1990 - 1960 + 3, 2), "×  ");
    EXPECT_EQ(g.text_matrix(49, 0), "最早(開始～)");
    EXPECT_EQ(g.text_matrix(49, 1), "1950/10/ 3 ");
    EXPECT_TRUE(visible(d, "Form6.Label1"));
    EXPECT_FALSE(d.control("Form6.mnu_yamachange").state().enabled);
    d.click("Form6.mnu_close");
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, -1);

    d.click("Form2.cmdkyoku");
    d.pick("Form2.lstyoso", "10 初冠雪");
    d.click("Form2.cmdstart");
    auto& g3 = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "初冠雪の最早(統計開始から)");
    ASSERT_EQ(g3.rows(), 3);
    EXPECT_EQ(g3.cols(), 5);
    EXPECT_EQ(g3.text_matrix(1, 0), "富士山");
    EXPECT_EQ(g3.text_matrix(1, 3), "1951寒候年");
    EXPECT_EQ(g3.text_matrix(1, 4), "1950/10/ 3");
    d.click("Form6.mnu_close");

    d.click("Form2.cmdnen");
    d.pick("Form2.lstyoso", "10 初冠雪");
    d.pick("Form2.lstyear", "1961");
    d.click("Form2.cmdstart");
    auto& g4 = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "初冠雪(1961寒候年)");
    EXPECT_EQ(g4.cols(), 4);
    EXPECT_EQ(g4.text_matrix(0, 3), "初冠雪");
    EXPECT_EQ(g4.text_matrix(1, 3), "11/ 3 ");
    EXPECT_EQ(g4.text_matrix(2, 3), "");
    EXPECT_FALSE(visible(d, "Form6.Label1"));
    d.click("Form6.mnu_close");
    EXPECT_EQ(d.control("Form2.lstyoso").state().list_index, 1);
}

} // namespace

#include "platform/files/path.h"
#include "shared/fixtures/fixture_tree.h"

namespace {

TEST_F(FrostbookTest, PathDialogStoresAFolderAndProbesAgain) {
    Tree t(true, true, false);
    shared::fixtures::FakeDrives drives{t.root.path()};
    Driver d;
    d.start("frostbook", t.options());
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "寒候期現象ファイルが見つかりません。パスを確認してください。");
    d.click("Form2.cmddrive");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(d.form("Form11").caption(), "パスの設定");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"),
              "ファイル(frostbook_zurude.txt)が無いか、中身がありません");
    // No default is written.
    EXPECT_FALSE(fs::exists(t.prog() / "frostbook_zurude.txt"));
    EXPECT_EQ(d.control("Form11.lblcurrentpath").state().fore_color, 0x00FF00FFu);
    // "設定完了" is there from the start.
    ASSERT_TRUE(visible(d, "Form11.cmdgo"));
    d.pick("Form11.Drive1", (t.root.path() / "cdrom").string());
    ASSERT_NE(d.box(), nullptr) << d.show_form("Form11");
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備されていません");
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_FALSE(fs::exists(t.prog() / "frostbook_zurude.txt"));

    d.click("Form2.cmddrive");
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    const std::string chosen = caption(d, "Form11.lblnewpath");
    d.click("Form11.cmdgo");
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "fsiファイルとsmspファイルがありました。");
    EXPECT_TRUE(visible(d, "Form2.Frame1"));
    // Opened again: the stored path after one blank, under this program's own heading.
    d.click("Form2.cmddrive");
    EXPECT_EQ(caption(d, "Form11.Label3"), "現在設定されているパス名");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + chosen);
    d.click("Form11.cmdcancel");
    // The folder the lists open on is the chosen one: confirmed at once, it is stored.
    ASSERT_EQ(platform::files::set_current_folder(t.data().string()), platform::files::FileError::none);
    d.click("Form2.cmddrive");
    EXPECT_EQ(caption(d, "Form11.lblnewpath"), "");
    d.click("Form11.cmdgo");
    EXPECT_EQ(d.box(), nullptr) << d.show_msgbox();
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/frostbook_zurude.txt").value_or(""),
              t.data().string());
    platform::files::reset_current_folder();
}

// The commentary shipped beside the program says what the tables' marks mean: a season without frost (remark
// 6, as Nagasaki's frostless winters) shows "－", a season not observed (remark 1) "×".
TEST_F(FrostbookTest, TheCommentaryReadsTheTablesMarksAsTheyAreMeant) {
    Tree t;
    FsiLineFields frostless;
    frostless.station = 662, frostless.season_year = 1990;
    frostless.value[1] = day_code(0, 0, 6), frostless.value[2] = day_code(0, 0, 6),
    frostless.value[3] = days_code(0, 6);
    frostless.value[4] = day_code(0, 0, 1), frostless.value[5] = day_code(0, 0, 1),
    frostless.value[6] = days_code(0, 1);
    frostless.start = {"", "1961", "1962", "", "1963", "1964", "", "1965", "1966"};
    auto lines = Tree::lines();
    lines.push_back(frostless);
    write_bytes(t.data(), "surface/fsi/fsi.txt", frostbook::fixtures::fsi_file(lines));
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "00 霜・雪・結氷");
    d.click("Form2.lblchiten(662)");
    d.click("Form2.cmdstart");
    ASSERT_TRUE(d.form("Form5").visible());
    auto& g = d.grid("Form5.MSFlexGrid1");
    const int r1990 = 3 + 1990 - 1951;
    EXPECT_EQ(g.text_matrix(r1990, 1), "－ "); // no frost that season
    EXPECT_EQ(g.text_matrix(r1990, 5), "× ");  // snow not observed
    d.click("Form2.cmdsetumei");
    ASSERT_TRUE(d.form("Form12").visible());
    const std::string text = d.control("Form12.Text1").state().text;
    EXPECT_NE(text.find("－ ：現象がなかったことを示します。"), std::string::npos) << text;
    EXPECT_NE(text.find("× ：観測していない（資料なし）ことを示します。"), std::string::npos) << text;
    EXPECT_EQ(text.find("× ：現象がなかった"), std::string::npos);
}

TEST_F(FrostbookTest, CommentaryWindowAndItsMissingFile) {
    Tree t;
    Driver d;
    d.start("frostbook", t.options());
    d.click("Form2.cmdsetumei");
    ASSERT_TRUE(d.form("Form12").visible());
    EXPECT_EQ(d.form("Form12").caption(), "説明");
    EXPECT_NE(d.control("Form12.Text1").state().text.find("霜・雪・氷の初終日と初冠雪"), std::string::npos);
    d.click("Form12.cmdclose");
    EXPECT_FALSE(d.form("Form12").loaded());
    fs::remove(fs::path(d.dir()) / "frostbook_zivirur.txt");
    d.click("Form2.cmdsetumei");
    EXPECT_NE(d.show_msgbox().find("frostbook_zivirur.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("Form12").loaded());
}

} // namespace

namespace {

// Two mountains, each seen by one office, for the mountain map's table of display kind 1.
void write_two_mountains(const Tree& t) {
    frostbook::fixtures::SnowCapFields a;
    a.station = 662, a.mountain = 325, a.name = "富士山", a.kana = "ふじさん", a.earliest = "19501003";
    a.start = "1951", a.season_year = 2005, a.month = 10, a.day = 7, a.remark = 8;
    frostbook::fixtures::SnowCapFields b = a;
    b.station = 807, b.mountain = 503, b.name = "脊振山", b.kana = "せふりさん", b.month = 12, b.day = 2;
    write_bytes(t.data(), "surface/mount_snow/smsp01.csv", frostbook::fixtures::snow_cap_file({a, b}));
}

void open_mountain_map(Driver& d) {
    d.click("Form2.cmdchitenbetu_hyoji");
    d.pick("Form2.lstyoso", "10 初冠雪");
}

TEST_F(FrostbookTest, MountainMapMarksOnlyTheLastMountainClicked) {
    Tree t;
    Driver d;
    d.start("frostbook", t.options());
    open_mountain_map(d);
    EXPECT_TRUE(d.form("frmchiten").loaded());
    EXPECT_FALSE(visible(d, "frmchiten.cmdstart"));
    // The map fills the window: no strip of the window's background beside it.
    EXPECT_EQ(d.form("frmchiten").scale_width(), d.control("frmchiten.Image1").state().width);
    EXPECT_EQ(d.form("frmchiten").scale_height(), d.control("frmchiten.Image1").state().height);
    d.click("frmchiten.lblchiten(325)");
    d.click("frmchiten.lblchiten(503)");
    EXPECT_EQ(d.control("frmchiten.lblchiten(325)").state().back_style, 0);
    EXPECT_EQ(d.control("frmchiten.lblchiten(503)").state().back_style, 1);
    EXPECT_EQ(d.control("frmchiten.lblchiten(503)").state().back_color, 0x000000FFu);
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "▲脊振山のデータを表示します。");
    EXPECT_TRUE(visible(d, "frmchiten.cmdstart"));

    d.click("frmchiten.cmdcancel");
    EXPECT_FALSE(d.form("frmchiten").loaded());
    EXPECT_FALSE(d.form("Form6").loaded());
    d.pick("Form2.lstyoso", "10 初冠雪");
    EXPECT_FALSE(visible(d, "frmchiten.cmdstart"));
}

TEST_F(FrostbookTest, MountainMapOpensTheTableAndChangesTheMountain) {
    Tree t;
    write_two_mountains(t);
    Driver d;
    d.start("frostbook", t.options());
    open_mountain_map(d);
    d.click("frmchiten.lblchiten(325)");
    d.click("frmchiten.cmdstart");
    EXPECT_FALSE(d.form("frmchiten").loaded());
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "富士山(ふじさん)");
    EXPECT_EQ(d.grid("Form6.MSFlexGrid1").text_matrix(0, 1), "東京");
    EXPECT_TRUE(d.control("Form6.mnu_yamachange").state().enabled);

    d.click("Form6.mnu_yamachange");
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_TRUE(d.form("frmchiten").loaded());
    d.click("frmchiten.lblchiten(503)");
    d.click("frmchiten.cmdstart");
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "脊振山(せふりさん)");
    EXPECT_EQ(d.grid("Form6.MSFlexGrid1").cols(), 2);
}

} // namespace
