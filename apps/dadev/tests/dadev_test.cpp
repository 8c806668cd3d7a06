// dadev driven as a user would: the start-up and the year window, the station lists, the statistics table
// with its copy and station clicks, the 10-day and snow tables, the station information, the daily values
// through the map and the national one-day table, on small trees written by the fixture writers.
#include "apps/dadev/tests/harness.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "shared/fixtures/bad_files.h"

namespace {

using namespace dadev::testing;
using dadev::fixtures::IndexFields;
namespace s10 = shared::s10dm;
namespace shd = shared::shd;

// A statistics line with sea-level pressure, mean temperature, humidity and the wind direction.
s10::LineBuilder stats_line(int station, int year, int month, int period, int pressure10, int code = 8) {
    s10::LineBuilder b(station, year, month, period);
    b.cell(43, 48, pressure10 * 10 + code);
    b.cell(57, 61, 152 * 10 + 8);
    b.cell(104, 107, 11); // humidity missing: code 1
    b.cell(124, 126, 168);
    b.cell(213, 216, 528);
    b.cell(291, 295, 1235);
    b.cell(296, 300, 8);
    return b;
}

std::vector<int> range(int first, int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(first + i);
    return v;
}

TEST_F(DadevTest, StartWithoutSettingsAsksForAPathInRed) {
    Tree t(false);
    Driver d;
    d.start("dadev", t.options());
    EXPECT_TRUE(d.form("frmMDI").visible());
    EXPECT_TRUE(d.form("frmEdit").visible());
    // The year window's own words; the path dialog keeps its misspelt ones (below).
    EXPECT_EQ(caption(d, "frmEdit.lblpath"),
              "ファイル(s10dm_zurude.txt)が無いか、中身がありませんでした。\r\nパスを設定して下さい。");
    EXPECT_EQ(d.control("frmEdit.lblpath").state().fore_color, 0x000000FFu);
    EXPECT_FALSE(visible(d, "frmEdit.cmdstart"));
    EXPECT_FALSE(enabled(d, "frmMDI.mnuMonth"));
    EXPECT_FALSE(enabled(d, "frmMDI.mnumonthselect"));
    EXPECT_FALSE(fs::exists(t.prog() / "s10dm_zurude.txt"));
    EXPECT_FALSE(d.form("frmSplash").loaded());
}

class PathTest : public DadevTest {
  protected:
    void SetUp() override {
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.root.str());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    Tree t{false};
};

TEST_F(PathTest, SettingDoneWritesTheFileAndSearchesTheYears) {
    t.year_folder(1995);
    Driver d;
    d.start("dadev", t.options());
    d.click("frmEdit.cmdpath");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form11.Label2"), "注意　　/surface 以下はプログラムで付加します。");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"),
              "ファイル(s10dm_zurude.txt)が無いか、中身がありませでした。\r\nパスを設定して下さい。");
    EXPECT_FALSE(fs::exists(t.prog() / "s10dm_zurude.txt")); // no default written
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    d.click("Form11.cmdgo");
    // The folder as this system names it, with the backslash the program appends for its sub-folders.
    EXPECT_EQ(shared::read_settings_file((t.prog() / "s10dm_zurude.txt").string()), t.data().string());
    EXPECT_EQ(caption(d, "frmEdit.lblpath"), t.data().string() + "/");
    EXPECT_EQ(items(d, "frmEdit.lstYear"), (std::vector<std::string>{" 1995"}));
    EXPECT_TRUE(visible(d, "frmEdit.cmdstart"));
}

TEST_F(DadevTest, TheRootGetsASeparatorOnlyWhereItHasNone) {
    // (settings item, lblpath): a root of this system is shown with "/" after it, one ending in either
    // separator as it stands.
    struct Case {
        std::string item, shown;
    };
    for (const Case& c : {Case{"@", "@/"}, Case{"@/", "@/"}, Case{"@\\", "@\\"}}) {
        SCOPED_TRACE(c.item);
        Tree t(false);
        auto with_data = [&](std::string s) { return s.replace(0, 1, t.data().string()); };
        t.year_folder(1995);
        ASSERT_EQ(shared::write_settings_file((t.prog() / "s10dm_zurude.txt").string(), with_data(c.item)),
                  platform::files::FileError::none);
        Driver d;
        d.start("dadev", t.options());
        EXPECT_EQ(caption(d, "frmEdit.lblpath"), with_data(c.shown));
        EXPECT_EQ(items(d, "frmEdit.lstYear"), (std::vector<std::string>{" 1995"}));
    }
}

TEST_F(PathTest, TheFileSystemRootChosenInTheDialogGetsNoSecondSeparator) {
    platform::files::DriveTable table;
    table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
    table.set({'e', "/", platform::files::DriveKind::fixed, true, ""});
    platform::files::DriveTable::set_current(table);
    Driver d;
    d.start("dadev", t.options());
    d.click("frmEdit.cmdpath");
    d.pick("Form11.Drive1", "/");
    EXPECT_EQ(caption(d, "Form11.lblnewpath"), "/");
    d.click("Form11.cmdgo");
    // The root holds no statistics: the search says so, and the path shows as chosen.
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_EQ(caption(d, "frmEdit.lblpath"), "/");
}

TEST_F(DadevTest, CommentaryIsModalWithItsOwnButton) {
    Tree t;
    t.year_folder(1995);
    Driver d;
    d.start("dadev", t.options());
    d.click("frmEdit.cmdzivirur");
    ASSERT_TRUE(d.form("Form2").visible());
    EXPECT_TRUE(d.form("Form2").modal());
    const auto& s = d.control("Form2.Text1").state();
    EXPECT_EQ(s.text.rfind("旬・月別値の表示", 0), 0u);
    EXPECT_EQ(s.sel_start, 0);
    EXPECT_EQ(s.font.size, 12);
    d.click("Form2.Command1");
    EXPECT_FALSE(d.form("Form2").loaded());
}

TEST_F(DadevTest, YearsFrom1961To2015AreListed) {
    Tree t;
    for (int y : {1960, 1961, 1995, 2015, 2016})
        t.year_folder(y);
    Driver d;
    d.start("dadev", t.options());
    EXPECT_EQ(items(d, "frmEdit.lstYear"), (std::vector<std::string>{" 1961", " 1995", " 2015"}));
    EXPECT_EQ(caption(d, "frmEdit.lblmsg"), "リストにある年のデータが表示可能です。");
    EXPECT_EQ(caption(d, "frmEdit.lblViewIds"),
              "設定パスのsurface/genbo/YYYY/以下にインデックスファイル（idsYYYYMM.csv）が必要です。");
    EXPECT_TRUE(visible(d, "frmEdit.cmdstart"));
    EXPECT_FALSE(enabled(d, "frmEdit.cmdstart"));
    d.pick("frmEdit.lstYear", " 1995");
    EXPECT_TRUE(enabled(d, "frmEdit.cmdstart"));
}

TEST_F(DadevTest, NoYearFolderGivesTheMessage) {
    Tree t;
    Driver d;
    d.start("dadev", t.options());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt.rfind(
                  "旬・月統計値（s10dm）ファイルが見当たりません。\r\nパス名を設定し直してください\r\n", 0),
              0u);
    d.answer("ok");
}

TEST_F(PathTest, ARootWithoutYearsIsReportedWithTheDialogClosed) {
    Driver d;
    d.start("dadev", t.options());
    if (d.box())
        d.answer("ok");
    d.click("frmEdit.cmdpath");
    d.pick("Form11.Dir1", "data");
    d.dblclick("Form11.Dir1");
    const std::string chosen = caption(d, "Form11.lblnewpath");
    d.click("Form11.cmdgo");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt.rfind("旬・月統計値（s10dm）ファイルが見当たりません。", 0), 0u);
    EXPECT_FALSE(d.form("Form11").loaded());
    d.answer("ok");
    // Opened again: the stored path as it stands, with no blank before it.
    d.click("frmEdit.cmdpath");
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), chosen);
}

TEST_F(DadevTest, IndexesFromAprilLeaveTheFirstMonthsDisabled) {
    Tree t;
    t.index(2005, range(4, 9), Tree::stations({401, 662}));
    Driver d;
    open_year(d, t, 2005);
    EXPECT_FALSE(d.form("frmEdit").loaded());
    for (int m = 1; m <= 3; ++m) {
        EXPECT_FALSE(enabled(d, "frmMDI.mnuMonthselectMonth(" + std::to_string(m) + ")"));
        EXPECT_FALSE(d.control("frmMDI.mnuMonthselectMonth(" + std::to_string(m) + ")").state().checked);
    }
    EXPECT_TRUE(d.control("frmMDI.mnuMonthselectMonth(4)").state().checked);
    EXPECT_TRUE(enabled(d, "frmMDI.mnuMonth"));
    EXPECT_TRUE(enabled(d, "frmMDI.mnuday"));
}

TEST_F(DadevTest, MissingStationFilesAreNamed) {
    Tree t;
    t.year_folder(1985);
    t.year_folder(2005);
    Driver d;
    open_year(d, t, 1985);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「smaster.index」が見つかりません。");
    d.answer("ok");
    EXPECT_TRUE(d.form("frmEdit").visible());
    d.pick("frmEdit.lstYear", " 2005");
    d.click("frmEdit.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              t.data().string() + "/surface/genbo/2005/ids2005**.csv　が見つかりません。");
    d.answer("ok");
    EXPECT_TRUE(d.form("frmEdit").visible());
}

TEST_F(DadevTest, MissingFlagFileIsNamedAndTheListsStillOpen) {
    Tree t(true, false);
    t.index(2005, {1}, Tree::stations({401}));
    Driver d;
    d.start("dadev", DriverOptions{.dir = t.prog().string(), .bare = true});
    d.pick("frmEdit.lstYear", " 2005");
    d.click("frmEdit.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("tokushu.dat"), std::string::npos);
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("sekisetu.dat"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(enabled(d, "frmMDI.mnuMonth"));
}

// Twelve stations of April 1995 (401 to 412), 402 two visual observations, 403 a mountain station.
struct TwelveStations : Tree {
    TwelveStations() {
        write_prog("tokushu.dat", dadev::fixtures::kind_file({{402, 1}, {403, 2}}));
        auto list = stations(range(401, 12));
        list[0].name = "稚内";
        index(1995, {4, 5}, list);
        // May's index lists the stations in another order.
        std::vector<IndexFields> may(list.rbegin(), list.rend());
        write(dadev::fixtures::index_relative_path(1995, 5), dadev::fixtures::index_file(may));
        for (int s = 401; s <= 412; ++s)
            stats(1995, s, {stats_line(s, 1995, 4, 4, 10132), stats_line(s, 1995, 4, 1, 10100)});
    }
};

TEST_F(DadevTest, MonthlyTableOfTwelveStations) {
    TwelveStations t;
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnumonth1");
    auto& g = d.grid("frmtuki.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 47);
    EXPECT_EQ(g.rows(), 45);
    EXPECT_EQ(caption(d, "frmtuki.lblhyodai"), "1995年4月統計値");
    EXPECT_EQ(g.text_matrix(0, 0), "地点＼要素");
    EXPECT_EQ(g.text_matrix(0, 2), "平均海面");
    EXPECT_EQ(g.text_matrix(2, 0), "　401 稚内");
    EXPECT_EQ(g.text_matrix(3, 0), "＊402 地点402");
    EXPECT_EQ(g.text_matrix(2, 2), "1013.2 ");
    EXPECT_EQ(g.text_matrix(2, 16), "  N ");
    EXPECT_EQ(g.text_matrix(2, 11), "× ");
    EXPECT_EQ(g.text_matrix(2, 22), "5.2 ");
    EXPECT_EQ(g.text_matrix(4, 22), " "); // the mountain station
    EXPECT_EQ(g.text_matrix(7, 0), std::string(24, '-'));
    EXPECT_EQ(g.text_matrix(15, 0), "　412 地点412");
    EXPECT_EQ(g.text_matrix(16, 0), "");
    EXPECT_NE(caption(d, "frmtuki.lblchuugaki").find("]：資料不足値"), std::string::npos);
    EXPECT_TRUE(visible(d, "frmtuki.mnu_heinen"));

    d.click("frmtuki.mnuclip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string clip = d.clipboard();
    EXPECT_EQ(clip.rfind("1995年4月統計値\r\n地点＼要素\t", 0), 0u);
    EXPECT_EQ(clip.find("------"), std::string::npos);
    std::string tabs = std::string(46, '\t') + "\r\n";
    int empty = 0;
    for (std::size_t at = clip.find("\r\n" + tabs); at != std::string::npos;
         at = clip.find("\r\n" + tabs, at + 2))
        ++empty;
    EXPECT_EQ(empty, 29);

    d.cell("frmtuki.MSFlexGrid1", 13, 0);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "今のクリックは無効です");
    EXPECT_EQ(d.box()->msg.title, "確認");
    d.answer("ok");
    d.cell("frmtuki.MSFlexGrid1", 14, 3); // another column does nothing
    EXPECT_FALSE(d.form("frmday").loaded());
    d.cell("frmtuki.MSFlexGrid1", 14, 0);
    ASSERT_TRUE(d.form("frmday").visible());
    EXPECT_EQ(caption(d, "frmday.lblhyodai"), "1995年4月の日別値 （地点411）");
    EXPECT_FALSE(enabled(d, "frmday.mnuchiten"));
}

TEST_F(DadevTest, AfterAMonthChoiceARowClickOpensTheRowsStation) {
    TwelveStations t;
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnumonth1");
    // May's list is the other way round; the open table still shows April's order.
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(5)");
    d.cell("frmtuki.MSFlexGrid1", 2, 0);
    EXPECT_EQ(caption(d, "frmday.lblhyodai"), "1995年4月の日別値 （稚内）");
}

TEST_F(DadevTest, TenDayTableAndTheOpenMonthlyTable) {
    TwelveStations t;
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnujun1");
    EXPECT_EQ(caption(d, "frmtuki.lblhyodai"), "1995年4月上旬統計値");
    EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(2, 2), "1010.0 ");
    EXPECT_FALSE(visible(d, "frmtuki.mnu_heinen"));
    d.click("frmtuki.mnuclose");
    click_frame_menu(d, "frmMDI.mnumonth1");
    EXPECT_EQ(caption(d, "frmtuki.lblhyodai"), "1995年4月統計値");
    // "上旬" while the monthly table is open brings it forward unchanged.
    click_frame_menu(d, "frmMDI.mnujun1");
    EXPECT_EQ(caption(d, "frmtuki.lblhyodai"), "1995年4月統計値");
    EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(2, 2), "1013.2 ");
}

TEST_F(DadevTest, SnowTableMarksAndStationInformation) {
    TwelveStations t;
    t.write_prog("sekisetu.dat",
                 dadev::fixtures::snow_file({{401, 1, 0}, {402, 0, 199504}, {403, 0, 199505}}));
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnusnow");
    auto& g = d.grid("frmsnow.MSFlexGrid1");
    EXPECT_EQ(caption(d, "frmsnow.lblhyodai"), "1995年4月集計値（積雪・降雪）");
    EXPECT_EQ(g.cols(), 11);
    EXPECT_EQ(g.text_matrix(2, 0), "＊401 稚内");
    EXPECT_EQ(g.text_matrix(3, 0), "＠402 地点402");
    EXPECT_EQ(g.text_matrix(4, 0), "  403 地点403");
    EXPECT_EQ(g.text_matrix(5, 0), "  404 地点404");
    EXPECT_EQ(g.text_matrix(2, 1), "0 ");
    EXPECT_EQ(g.text_matrix(2, 8), "123)");
    EXPECT_TRUE(enabled(d, "frmsnow.mnuprint"));

    click_frame_menu(d, "frmMDI.mnumonth1");
    d.click("frmtuki.mnu_kansho");
    auto& k = d.grid("frmkansho.MSFlexGrid1");
    EXPECT_EQ(k.rows(), 12 + 32);
    EXPECT_EQ(k.text_matrix(0, 5), "標高（ｍ）");
    EXPECT_EQ(k.text_matrix(1, 0), "　401 稚内");
    EXPECT_EQ(k.text_matrix(1, 1), "チテン");
    EXPECT_EQ(k.text_matrix(1, 3), "35度30分");
    EXPECT_EQ(k.text_matrix(1, 5), "10");
    EXPECT_EQ(k.text_matrix(6, 0), std::string(22, '-'));
    // The grid is the window's designed height less 2000 twips, so that the legend below it shows whole.
    EXPECT_EQ(k.height(), 7755 - 2000);
    EXPECT_EQ(k.width(), 11205 - 650);
    const auto& legend = d.control("frmkansho.lblchugaki").state();
    EXPECT_LE(d.control("frmkansho.MSFlexGrid1").state().top + k.height(), legend.top);
}

// 東京 in April 1995 and in a year of the older coding.
struct Tokyo : Tree {
    Tokyo() {
        auto list = stations({401, 662});
        list[1].name = "東京　　　";
        index(1995, {4}, list);
        std::vector<shd::LineBuilder> days;
        for (int d = 1; d <= 30; ++d) {
            shd::LineBuilder b(1550);
            b.header(662, 4, d, 30);
            b.daily(3, 152 * 10 + 8, 1000);
            b.daily(11, 128, 1000);
            b.summary_group(1, 0, 2, 1000);
            b.summary_group(2, 4, 4, 1000);
            b.summary_group(3, 7, 21, 1000);
            days.push_back(b);
        }
        // A line with a day out of range is passed over.
        shd::LineBuilder bad(1550);
        bad.header(662, 4, 32, 30);
        days.push_back(bad);
        daily(1995, 662, days);
    }
};

// A station file that is there but cannot be read is no station without observations: the monthly and the
// snow tables name it, with the reason, and keep its row blank as for a missing file, which is told nothing.
TEST_F(DadevTest, AStationFileThatCannotBeReadIsNamedInTheMonthlyAndSnowTables) {
    RUN_AS_UNPRIVILEGED_USER();
    using Kind = shared::fixtures::DiscFault::Kind;
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        TwelveStations t;
        // March and April as the disc holds a year: each month's three 10-day periods and the month.
        std::vector<s10::LineBuilder> months;
        for (int month : {3, 4})
            for (int period = 1; period <= 4; ++period)
                months.push_back(stats_line(402, 1995, month, period, 10132));
        t.stats(1995, 402, months);
        const std::string file = s10::fixture_path(1995, "402");
        ASSERT_TRUE(c.put(t.data() / file));
        Driver d;
        open_year(d, t, 1995);
        click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
        for (const char* table : {"frmMDI.mnumonth1", "frmMDI.mnusnow"}) {
            click_frame_menu(d, table);
            // A file cut between its lines reads as one of fewer months.
            if (c.kind == Kind::missing || (c.name == "half" && !d.box())) {
                EXPECT_EQ(d.box(), nullptr) << table;
                continue;
            }
            ASSERT_NE(d.box(), nullptr) << table;
            const std::string line = (t.data() / file).string() + ": " + c.reason;
            if (c.name == "nofolder") // every station's file of the folder is named, this one among them
                EXPECT_NE(d.box()->msg.prompt.find("\r" + line + "\r"), std::string::npos) << table;
            else
                EXPECT_EQ(d.box()->msg.prompt, "旬・月統計値ファイルを読み込めませんでした。\r" + line)
                    << table;
            d.answer("ok");
        }
        if (c.kind != Kind::damaged && c.name != "nofolder") {
            EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(3, 2), "");
            EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(2, 2), "1013.2 ");
            EXPECT_EQ(d.grid("frmsnow.MSFlexGrid1").text_matrix(3, 1), "");
        }
        c.undo(t.data() / file);
    }
}

// A station's 10-day and monthly statistics file as its layout allows it: any lines in any order, a month
// with fewer of its periods than another, a line of another station, the last line without its end. Both
// tables load without a word and show the line of the station, month and period asked for.
TEST_F(DadevTest, AStatisticsFileOfAnyLinesLoadsBothTables) {
    auto line = [](int month, int period, int station = 402) {
        return stats_line(station, 1995, month, period, month == 4 && period == 4 ? 10132 : 10100);
    };
    struct Case {
        const char* name;
        std::vector<s10::LineBuilder> lines;
        bool without_last_end;
    };
    const Case cases[] = {
        {"a last month of fewer lines", {line(3, 1), line(3, 2), line(3, 3), line(3, 4), line(4, 4)}, false},
        {"another order", {line(4, 1), line(4, 2), line(4, 3), line(4, 4), line(3, 4), line(3, 1)}, false},
        {"a period fewer",
         {line(3, 1), line(3, 2), line(3, 3), line(3, 4), line(4, 1), line(4, 2), line(4, 4)},
         false},
        {"another station's line", {line(3, 4), line(4, 4), line(4, 3, 999)}, false},
        {"the last line without its end", {line(3, 1), line(3, 2), line(3, 3), line(3, 4), line(4, 4)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwelveStations t;
        std::string bytes = s10::statistics_file(c.lines);
        if (c.without_last_end)
            bytes.resize(bytes.size() - 2);
        t.write(s10::fixture_path(1995, "402"), bytes);
        Driver d;
        open_year(d, t, 1995);
        click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
        for (const char* table : {"frmMDI.mnumonth1", "frmMDI.mnusnow"}) {
            click_frame_menu(d, table);
            ASSERT_EQ(d.box(), nullptr) << table << ": " << d.box()->msg.prompt;
        }
        EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(3, 0), "＊402 地点402");
        EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(3, 2), "1013.2 ");
        EXPECT_EQ(d.grid("frmtuki.MSFlexGrid1").text_matrix(2, 2), "1013.2 ");
    }
}

TEST_F(DadevTest, DailyValuesThroughTheMap) {
    Tokyo t;
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnuday1");
    ASSERT_TRUE(d.form("frmchiten").visible());
    EXPECT_EQ(caption(d, "frmchiten.lblchiten(623)"), "軽井沢(旧)");
    EXPECT_EQ(caption(d, "frmchiten.lblchiten(532)"), "▼昭和（南極）");
    EXPECT_EQ(d.form("frmchiten").find_control("lblchiten", 627), nullptr);
    EXPECT_FALSE(visible(d, "frmchiten.lblchiten(639)"));
    EXPECT_TRUE(visible(d, "frmchiten.lblchiten(751)"));
    EXPECT_FALSE(visible(d, "frmchiten.cmdstart"));
    d.click("frmchiten.lblchiten(662)");
    EXPECT_EQ(caption(d, "frmchiten.lblmsg"), "東京のデータを表示します。");
    d.click("frmchiten.cmdstart");
    EXPECT_FALSE(d.form("frmchiten").loaded());
    ASSERT_TRUE(d.form("frmday").visible());
    EXPECT_TRUE(enabled(d, "frmday.mnuchiten"));
    EXPECT_EQ(caption(d, "frmday.lblhyodai"), "1995年4月の日別値 （東京　　　）");
    auto& g = d.grid("frmday.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 37);
    EXPECT_EQ(g.cols(), 25);
    EXPECT_EQ(g.text_matrix(2, 0), "      1日");
    EXPECT_EQ(g.text_matrix(2, 3), "15.2 ");
    EXPECT_EQ(g.text_matrix(2, 11), "  W ");
    EXPECT_EQ(g.text_matrix(2, 23), "晴後曇,雷を伴う");
    EXPECT_EQ(g.text_matrix(2, 1), ""); // a blank field: code 0 gives nothing from 1991
    d.click("frmday.mnuclip");
    d.answer("ok");
    std::string clip = d.clipboard();
    std::size_t lines = 0;
    for (char c : clip)
        lines += c == '\n';
    EXPECT_EQ(lines, 33u); // title, two headings, 30 days

    // The station change: the map again, and "選択完了" before a click says so.
    click_frame_menu(d, "frmMDI.mnuday1");
    d.click("frmchiten.lblchiten(401)");
    d.click("frmchiten.cmdcancel");
    click_frame_menu(d, "frmMDI.mnuday1");
    d.click("frmchiten.cmdcancel");
    d.click("frmday.mnuchiten");
    d.click("frmchiten.lblchiten(412)"); // not among the year's stations: the map's name
    d.click("frmchiten.cmdstart");
    EXPECT_EQ(caption(d, "frmday.lblhyodai"), "1995年4月の日別値 （札幌）");
    EXPECT_EQ(d.grid("frmday.MSFlexGrid1").rows(), 7);
}

TEST_F(DadevTest, MapWithoutAStationSaysSo) {
    Tokyo t;
    Driver d;
    open_year(d, t, 1995);
    click_frame_menu(d, "frmMDI.mnuday1");
    d.click("frmchiten.lblchiten(662)");
    click_frame_menu(d, "frmMDI.mnuday1"); // clears the choice; the map stays as it was
    d.click("frmchiten.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_TRUE(d.form("frmchiten").visible());
}

TEST_F(DadevTest, OlderCodingInTheDailyValues) {
    Tree t;
    t.year_folder(1985);
    dadev::fixtures::MasterFields s;
    s.station = 662, s.name = "東京", s.kana = "トウキョウ", s.lat_deg = 35, s.lon_deg = 139, s.height = "61";
    t.write("surface/smaster.index", dadev::fixtures::master_file({s}));
    shd::LineBuilder b(520);
    b.header(662, 1, 1, 31);
    b.daily(3, -53);
    b.daily(7, 0);
    t.daily(1985, 662, {b});
    Driver d;
    open_year(d, t, 1985);
    click_frame_menu(d, "frmMDI.mnuday1");
    EXPECT_TRUE(visible(d, "frmchiten.lblchiten(401)")); // before 2000 every label shows
    d.click("frmchiten.lblchiten(662)");
    d.click("frmchiten.cmdstart");
    auto& g = d.grid("frmday.MSFlexGrid1");
    EXPECT_EQ(caption(d, "frmday.lblhyodai"), "1985年1月の日別値 （東京）");
    EXPECT_EQ(g.text_matrix(2, 3), "≦-0.5");
    EXPECT_EQ(g.text_matrix(2, 7), "0 ");
    EXPECT_EQ(g.text_matrix(2, 1), "0.0 ");
    EXPECT_EQ(g.text_matrix(3, 3), " "); // a day without a line: code 2
    EXPECT_EQ(g.text_matrix(2, 23), "");
}

// Three stations of 2004 with daily files of January to March; 402 has no file.
struct Nation : Tree {
    Nation() {
        index(2004, {1, 2, 3}, stations({401, 402, 403, 404}));
        for (int s : {401, 403, 404}) {
            std::vector<shd::LineBuilder> lines;
            for (int m = 1; m <= 3; ++m) {
                int n = m == 2 ? 29 : 31;
                for (int day = 1; day <= n; ++day) {
                    shd::LineBuilder b(s == 404 ? 520 : 1550);
                    b.header(s, m, day, n);
                    b.daily(3, (m * 100 + day) * 10 + 8, s == 404 ? 0 : 1000);
                    if (s != 404)
                        b.summary_group(1, 0, 2, 1000);
                    lines.push_back(b);
                }
            }
            daily(2004, s, lines);
        }
    }
};

TEST_F(DadevTest, OneDayTable) {
    Nation t;
    Driver d;
    open_year(d, t, 2004);
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(2)");
    click_frame_menu(d, "frmMDI.mnuday2");
    EXPECT_EQ(caption(d, "frmoneday.lblhyodai"), "2004年2月の日別値が表示可能です");
    auto days = items(d, "frmoneday.lstdayselect");
    ASSERT_EQ(days.size(), 29u);
    EXPECT_EQ(days[0], " 1 日");
    EXPECT_FALSE(enabled(d, "frmoneday.mnuprint"));
    d.pick("frmoneday.lstdayselect", " 1 日");
    d.dblclick("frmoneday.lstdayselect");
    auto& g = d.grid("frmoneday.MSFlexGrid1");
    EXPECT_EQ(caption(d, "frmoneday.lblhyodai"), "2004年2月1日の全国気象表");
    EXPECT_EQ(g.rows(), 3 + 32);
    EXPECT_EQ(g.text_matrix(1, 0), "＊401 地点401");
    EXPECT_EQ(g.text_matrix(1, 1), "20.1 ");
    EXPECT_EQ(g.text_matrix(1, 10), "晴");
    EXPECT_EQ(g.text_matrix(2, 0), "  403 地点403");
    EXPECT_EQ(g.text_matrix(3, 1), "20.1 ");
    EXPECT_EQ(g.text_matrix(3, 10), ""); // a short line has no summary
    EXPECT_TRUE(enabled(d, "frmoneday.mnuprint"));
    // The table, widened over the day list, lies over it: the list no longer shows over the table's columns.
    EXPECT_EQ(g.width(), 11000);
    EXPECT_GT(d.control("frmoneday.MSFlexGrid1").state().stacking,
              d.control("frmoneday.lstdayselect").state().stacking);

    // Another day after the day change.
    d.click("frmoneday.mnudayselect");
    EXPECT_EQ(d.control("frmoneday.lstdayselect").state().list_index, 0);
    EXPECT_FALSE(enabled(d, "frmoneday.mnudayselect"));
    d.pick("frmoneday.lstdayselect", "29 日");
    d.dblclick("frmoneday.lstdayselect");
    EXPECT_EQ(g.text_matrix(1, 1), "22.9 ");
    d.click("frmoneday.mnuclip");
    d.answer("ok");
    std::string clip = d.clipboard();
    EXPECT_EQ(clip.rfind("2004年2月29日の全国気象表\r\n地点＼要素\t平均気温 (℃)\t", 0), 0u);
    EXPECT_NE(clip.find("同  風向 (16方位)"), std::string::npos);
}

// In the one-day table a daily file that is there but cannot be read is named with its reason and its station
// left out, as a missing one is without a word.
TEST_F(DadevTest, OneDayTableNamesADailyFileThatCannotBeRead) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        Nation t;
        const fs::path file = t.data() / shd::fixture_path(2004, "403");
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        open_year(d, t, 2004);
        click_frame_menu(d, "frmMDI.mnuMonthselectMonth(2)");
        click_frame_menu(d, "frmMDI.mnuday2");
        d.pick("frmoneday.lstdayselect", " 1 日");
        d.dblclick("frmoneday.lstdayselect");
        if (c.missing) {
            EXPECT_EQ(d.box(), nullptr) << c.name;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt,
                      "日別値ファイルを読み込めませんでした。\r" + file.string() + ": " + c.reason)
                << c.name;
            d.answer("ok");
        }
        EXPECT_EQ(d.grid("frmoneday.MSFlexGrid1").text_matrix(2, 0), "  404 地点404") << c.name;
    }
}

TEST_F(DadevTest, OneDayTableInJanuary) {
    Nation t;
    Driver d;
    open_year(d, t, 2004);
    click_frame_menu(d, "frmMDI.mnuday2");
    d.pick("frmoneday.lstdayselect", "31 日");
    d.dblclick("frmoneday.lstdayselect");
    EXPECT_EQ(d.grid("frmoneday.MSFlexGrid1").text_matrix(1, 1), "13.1 ");
    EXPECT_EQ(caption(d, "frmoneday.lblhyodai"), "2004年1月31日の全国気象表");
}

} // namespace
