// netdaily driven as a user would: start-up, the year-month scan, the chain of choices, the area map, the
// station list, the start button and the windows it opens, on small data trees written by the fixture
// writers.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tests/driver_reads.h"
#include "platform/files/io.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/area_code.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace fx = shared::network::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

// A program folder and a data folder under one temporary root, with indexes for three months and
// hour, day and period files for January 2006. Passing false leaves out the settings file; the
// data is written either way.
struct Tree {
    TempFolder root{"netdaily"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool with_settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (with_settings) {
            // The settings file holds just the data path. EXPECT is used and not ASSERT, since
            // gtest's ASSERT macros do not compile in a constructor.
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/rkn_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        // The last number decides what a station counts as: 1 is a snow station, 11110 has the
        // four elements, 10000 rain only. 44137 with 11111 is in the index, yet the lists for four
        // elements and for snow below do not offer it.
        std::vector<fx::IndexStation> stations = {
            {11016, "稚内", 1}, {44132, "東京", 11110}, {44136, "府中", 10000}, {44137, "全部", 11111}};
        fx::write_index(data(), "200601", stations);
        fx::write_index(data(), "200512", stations);
        fx::write_index(data(), "197501", stations); // before the years the scan covers
        std::vector<fx::HourValues> hours;
        for (int d = 1; d <= 2; ++d)
            for (int h = 1; h <= 24; ++h) {
                fx::HourValues v;
                v.day = d;
                v.hour = h;
                // Day and hour can be read back from the value: 224 is day 2, hour 24. Days from 3
                // on are not written and come back as 32767.
                v.precipitation = d * 100 + h;
                v.temperature = 1.5;
                hours.push_back(v);
            }
        fx::write_hour_file(data(), "200601", 44132, hours);
        fx::write_hour_file(data(), "200601", 44136, hours);
        fx::DayValues day;
        day.day = 1;
        day.precipitation_total = 55;
        fx::write_day_file(data(), "200601", 44132, {day});
        fx::write_day_file(data(), "200601", 44136, {day});
        fx::TendmValues month;
        month.period = 4;
        month.precipitation_total = 321;
        fx::write_tendm_file(data(), "200601", 44132, {month});
    }
    // Names the program folder, where the settings and the normals are looked for, not the data
    // folder.
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

using netdaily_test::caption;
using netdaily_test::enabled;
using netdaily_test::items;
using netdaily_test::visible;

class NetdailyTest : public ::testing::Test {
  protected:
    // Makes the name "netdaily" known before a Driver starts it. gtest runs this once for each
    // suite, and NetdailyPathTest inherits it, so it can run twice in one process.
    static void SetUpTestSuite() { register_netdaily(); }
    // Start, January 2006, four elements, the given data content and display form.
    void choose(Driver& d, const Tree& t, const std::string& content, const std::string& form,
                const std::string& element = "Option4") {
        // The order is that of the screen: the year fills the month list, the month uncovers the
        // element frame, and a changed element hides the later choices again.
        d.start("netdaily", t.options());
        d.pick("FrmEdit.lstyear", "2006");
        d.pick("FrmEdit.lstmonth", "1");
        d.click("FrmEdit." + element);
        d.click("FrmEdit." + content);
        d.click("FrmEdit." + form);
    }
};

// The cast to a reference throws std::bad_cast if Form2 is some other class, which fails the test
// at once. Call it after the window is open, and do not use the reference past its closing.
netdaily::DataWindow& data_window(Driver& d) {
    return dynamic_cast<netdaily::DataWindow&>(d.form("Form2"));
}
netdaily::ElementWindow& element_window(Driver& d) {
    return dynamic_cast<netdaily::ElementWindow&>(d.form("Form6"));
}

} // namespace

TEST_F(NetdailyTest, StartScansTheYearsAndMonthsWithAnIndex) {
    Tree t;
    Driver d;
    d.start("netdaily", t.options());
    EXPECT_TRUE(d.form("MDIForm1").visible());
    EXPECT_FALSE(d.form("frmTitle").loaded());
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2005", "2006"}));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "年を選択してください");
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), " " + t.data().string());
    EXPECT_EQ(d.control("FrmEdit.lblpath").state().font.size, 12);
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(visible(d, "FrmEdit.Frame2"));
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(44)"));

    d.pick("FrmEdit.lstyear", "2005");
    // Each pick of a year refills the month list; the months of the year before do not stay in it.
    EXPECT_EQ(items(d, "FrmEdit.lstmonth"), (std::vector<std::string>{"12"}));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "月を選択してください");
    d.pick("FrmEdit.lstyear", "2006");
    EXPECT_EQ(items(d, "FrmEdit.lstmonth"), (std::vector<std::string>{"1"}));
    d.pick("FrmEdit.lstmonth", "1");
    EXPECT_TRUE(visible(d, "FrmEdit.Frame2"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "表示する要素を選択してください");
    // The index keeps all four stations of the month, 44137 included; the choice of element
    // narrows only what is offered.
    EXPECT_EQ(dynamic_cast<netdaily::StartWindow&>(d.form("FrmEdit")).index().entries.size(), 4u);
}

TEST_F(NetdailyTest, MissingSettingsFallBackToTheDiscDriveAndWriteTheSetting) {
    Tree t(false);
    Driver d;
    d.start("netdaily", t.options());
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"),
              "ファイル(rkn_zurude.txt)が無いか、中身がありませでした。\r\nとりあえず d:\\ に設定しました。");
    EXPECT_EQ(d.control("FrmEdit.lblpath").state().fore_color, 0x000000FFu);
    // The default is stored as well as shown, so the next start would find a setting. An absent
    // file reads as empty text here and fails the comparison.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/rkn_zurude.txt").value_or(""), "d:\\");
    EXPECT_TRUE(d.box() == nullptr);
}

TEST_F(NetdailyTest, ADefaultThatCannotBeSavedIsNotSaidToBeSet) {
    Tree t(false);
    // A folder where the settings file belongs: no setting, and no write (as in a read-only program folder).
    fs::create_directories(t.prog() / "rkn_zurude.txt");
    Driver d;
    d.start("netdaily", t.options());
    // The folder is named first, as a settings file that cannot be read.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "設定ファイルを読み込めませんでした。\r" +
                                       (t.prog() / "rkn_zurude.txt").string() +
                                       ": ファイルではなくフォルダーです");
    d.answer("ok");
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"),
              "ファイル(rkn_zurude.txt)が無いか、中身がありませでした。\r\nとりあえず "
              "d:\\ に設定しましたが、ファイルに保存できませんでした。");
    // The failed write must leave what stood in its way untouched.
    EXPECT_TRUE(fs::is_directory(t.prog() / "rkn_zurude.txt"));
}

TEST_F(NetdailyTest, EmptyTreeLeavesTheRedPanel) {
    Tree t;
    // The indexes the scan looks for lie under vovezo. The data folder and the setting remain, so
    // the empty list comes from the scan and not from a missing path.
    fs::remove_all(t.data() / "vovezo");
    Driver d;
    d.start("netdaily", t.options());
    EXPECT_TRUE(items(d, "FrmEdit.lstyear").empty());
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "データが見当りません。パスを設定しなおして下さい");
    EXPECT_EQ(d.control("FrmEdit.Shape1").state().back_color, 0x000000FFu);
}

TEST_F(NetdailyTest, ChainOfChoicesShowsOnlyAreasWithStationsOfTheElement) {
    Tree t;
    Driver d;
    choose(d, t, "Option1", "Option6");
    EXPECT_TRUE(visible(d, "FrmEdit.Option6"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "都府県・支庁を選択してください");
    EXPECT_TRUE(visible(d, "FrmEdit.Label1(44)"));
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(11)")); // snow-depth stations only
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(31)"));

    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "「表示開始」をクリックすると、東京都のデータが表示されます。");
    EXPECT_EQ(d.control("FrmEdit.Label1(44)").state().back_style, 1);
    EXPECT_EQ(d.control("FrmEdit.Label1(44)").state().back_color, 0x00FF0000u);
    // The first line stands for the whole area and the stations follow it. Choosing the area does
    // not yet allow a start, because this form needs a line picked from the list.
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"),
              (std::vector<std::string>{"44---府県内全地点", "44132東京  (４要素)", "44136府中  (雨のみ)"}));
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));

    // Snow: only the area of the snow-depth station, and only its line.
    d.click("FrmEdit.Option5");
    // A new element makes the earlier content and form void: frame and map disappear until Option1
    // and Option6 are clicked again.
    EXPECT_FALSE(visible(d, "FrmEdit.Frame3"));
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(44)"));
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option6");
    EXPECT_TRUE(visible(d, "FrmEdit.Label1(11)"));
    EXPECT_FALSE(visible(d, "FrmEdit.Label1(44)"));
    d.click("FrmEdit.Label1(11)");
    EXPECT_EQ(items(d, "FrmEdit.lstchiten"),
              (std::vector<std::string>{"11---府県内全地点", "11016稚内  (積雪)"}));
}

TEST_F(NetdailyTest, DataContentTwoAndThreeOfferOnlyTheAreaForm) {
    Tree t;
    Driver d;
    choose(d, t, "Option2", "Option7");
    // Option2 has no one-station form, so Option6 goes and Option7 drops the words for one day;
    // both come back with Option1.
    EXPECT_FALSE(visible(d, "FrmEdit.Option6"));
    EXPECT_EQ(caption(d, "FrmEdit.Option7"), "府県全地点");
    d.click("FrmEdit.Option1");
    EXPECT_TRUE(visible(d, "FrmEdit.Option6"));
    EXPECT_EQ(caption(d, "FrmEdit.Option7"), "府県全地点          (１日分)");
}

TEST_F(NetdailyTest, OneStationStartReadsTheStationIntoTheDataWindow) {
    Tree t;
    Driver d;
    choose(d, t, "Option1", "Option6");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
    EXPECT_TRUE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
              "「表示開始」をクリックすると、44132東京  (４要素)のデータが表示されます。");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    netdaily::DataWindow& w = data_window(d);
    // One station fills the hour table by day, then hour: 2 * 100 + 24 = 224. Day 3 has no line in
    // the file and stays 32767.
    EXPECT_EQ(w.hour_table.hour_prec[2][24], 224);
    EXPECT_DOUBLE_EQ(w.hour_table.hour_temp[1][1], 1.5);
    EXPECT_EQ(w.hour_table.hour_prec[3][1], 32767);
    EXPECT_EQ(w.day_table.day_prec[1], 55);
    EXPECT_EQ(w.juntsuki_table[4].precipitation_total, 321);
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "44132東京  (４要素)（東京都）  ");
    EXPECT_EQ(caption(d, "Form2.lbltitle1"), "2006年1月");

    // Closing the window: the start button waits for a fresh click, the selection is cleared.
    d.click("Form2.mnu_close");
    // w refers to a form that is now unloaded and must not be read from here on.
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(d.control("FrmEdit.lstchiten").state().items[1].selected);
}

TEST_F(NetdailyTest, FirstLineChoosesEveryStationOfTheArea) {
    Tree t;
    Driver d;
    choose(d, t, "Option1", "Option6");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44---府県内全地点");
    // The list takes several lines at once: this adds to the first line and does not replace it.
    d.pick("FrmEdit.lstchiten", "44136府中  (雨のみ)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    // The first station of the area is shown, though only the second was picked beside the first line.
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "44132東京  (４要素)（東京都）  ");
}

TEST_F(NetdailyTest, StartWithoutAStationSaysSoAndDisablesTheButton) {
    Tree t;
    Driver d;
    choose(d, t, "Option1", "Option6");
    d.click("FrmEdit.Label1(44)");
    d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
    d.unpick("FrmEdit.lstchiten", "44132東京  (４要素)");
    // Taking the pick back does not grey the button; the empty choice is noticed on the click,
    // which then disables it and opens no window.
    EXPECT_TRUE(enabled(d, "FrmEdit.cmdstart"));
    d.click("FrmEdit.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(d.form("Form2").loaded());
}

TEST_F(NetdailyTest, AreaFormStartsFromTheLabelAndReadsDayOne) {
    Tree t;
    Driver d;
    choose(d, t, "Option1", "Option7");
    d.click("FrmEdit.Label1(44)");
    // A whole area needs no station line, so the label alone enables the start and the station
    // list stays hidden.
    EXPECT_TRUE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_FALSE(visible(d, "FrmEdit.lstchiten"));
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    netdaily::DataWindow& w = data_window(d);
    EXPECT_EQ(w.hour_table.hour_prec[1][3], 103); // station 1, day 1, hour 3
    EXPECT_EQ(w.hour_table.hour_prec[2][3], 103); // station 2
    // In this form the first index is the station's place in the area, not the day. Only two
    // stations are offered, so place 3 stays at 32767.
    EXPECT_EQ(w.hour_table.hour_prec[3][3], 32767);

    // The date dialog: day 2 of the 31 of January.
    d.click("Form2.mnu_hi_sentaku");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(items(d, "Form3.List1").size(), 31u);
    EXPECT_EQ(items(d, "Form3.List1")[1], " 2日");
    d.pick("Form3.List1", " 2日");
    d.click("Form3.Command2");
    EXPECT_FALSE(d.form("Form3").loaded());
    // w is the same window as before the dialog; its table has been read again for day 2: 2 * 100
    // + 3 = 203.
    EXPECT_EQ(w.hour_table.hour_prec[1][3], 203);
    EXPECT_EQ(caption(d, "Form2.lbltitle1"), "2006年1月2日");
}

TEST_F(NetdailyTest, ElementTablesGoThroughTheElementDialog) {
    Tree t;
    Driver d;
    choose(d, t, "Option2", "Option7");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form7").visible());
    d.click("Form7.Option3");
    d.click("Form7.Command2");
    EXPECT_FALSE(d.form("Form7").loaded());
    ASSERT_TRUE(d.form("Form6").visible());
    netdaily::ElementWindow& w = element_window(d);
    // The rain-only station observes no temperature: one block.
    EXPECT_EQ(w.stations_read, 1);
    // 55 is the rain total written for day 1 of 44132, the one station left. The caption counts
    // the stations read, not the two the area offers.
    EXPECT_EQ(w.element_day_table.precipitation_total[1], 55);
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(1地点)");
    d.click("Form6.mnu_close");
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
}

TEST_F(NetdailyTest, EndButtonEndsTheProgram) {
    Tree t;
    Driver d;
    d.start("netdaily", t.options());
    d.click("FrmEdit.cmdend");
    EXPECT_TRUE(d.ended());
}

TEST_F(NetdailyTest, AreaLabelsLieOnTheMapWithoutOverlapping) {
    Tree t;
    Driver d;
    d.start("netdaily", t.options());
    const auto& pic = d.control("FrmEdit.Image1").state();
    struct Box {
        int l, t, r, b;
    };
    std::vector<Box> boxes;
    int labels = 0;
    // The codes have gaps, which is_area skips. The count of 63 after the loop guards against a
    // loop that skips too much and passes with little checked.
    for (int code = 11; code <= 94; ++code) {
        if (!shared::network::is_area(code))
            continue;
        const auto& s = d.control("FrmEdit.Label1(" + std::to_string(code) + ")").state();
        ++labels;
        EXPECT_EQ(s.caption, std::string(shared::network::area_caption(code))) << code;
        EXPECT_GE(s.left, pic.left) << code;
        EXPECT_GE(s.top, pic.top) << code;
        EXPECT_LE(s.left + s.width, pic.left + pic.width) << code;
        EXPECT_LE(s.top + s.height, pic.top + pic.height) << code;
        // Right and bottom are the first positions outside the label, so labels that only touch do
        // not overlap: one ending at 100 and one starting at 100 pass. Each new box is compared
        // with those before it, which covers every pair once.
        Box b{s.left, s.top, s.left + s.width, s.top + s.height};
        for (const Box& o : boxes)
            EXPECT_FALSE(b.l < o.r && o.l < b.r && b.t < o.b && o.t < b.b) << code;
        boxes.push_back(b);
    }
    EXPECT_EQ(labels, 63);
}

TEST_F(NetdailyTest, MonthlySummaryReadsTheNormalsFirst) {
    Tree t;
    // Normals of 44132 for January beside the program.
    std::string line = "21,44132, 500,22";
    line.resize(27, ' ');
    for (int m = 1; m <= 12; ++m)
        line += "    63,8,";
    shared::fixtures::write_bytes(t.prog(), "vovezo_normal_6element.csv", line + "\r\n");
    Driver d;
    choose(d, t, "Option3", "Option7");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_FALSE(d.form("Form11").loaded());
    netdaily::ElementWindow& w = element_window(d);
    // The row is the station code less 44000. 44136 has no line in the file, so it holds kNoNormal
    // and not a number that could pass for a normal.
    EXPECT_EQ(w.normals_table[132][1], 63);
    EXPECT_EQ(w.normals_table[136][1], netdaily::kNoNormal);
}

// An area larger than the data window's tables: 56 stations of the four elements, 31 of snow in the
// one-day form; the element tables (one station at a time) keep 56 of either.
TEST_F(NetdailyTest, AreaFormKeepsWhatTheTablesHoldAndSaysSo) {
    Tree t;
    std::vector<fx::IndexStation> many;
    // Sixty of each kind go past either limit, 56 and 31. The codes 44200 to 44259 and 44300 to
    // 44359 do not meet, so no station appears twice.
    for (int i = 0; i < 60; ++i) {
        many.push_back({44200 + i, "多地点", 11110});
        many.push_back({44300 + i, "雪地点", 1});
    }
    fx::write_index(t.data(), "200601", many);
    struct Case {
        const char* element;
        const char* content;
        int kept;
    } cases[] = {{"Option4", "Option1", 56}, {"Option5", "Option1", 31}, {"Option5", "Option2", 56}};
    for (const Case& c : cases) {
        // A new driver for each case, so no choice carries over. No start is clicked: the limit is
        // already told once the area is chosen.
        Driver d;
        choose(d, t, c.content, "Option7", c.element);
        d.click("FrmEdit.Label1(44)");
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
                  "「表示開始」をクリックすると、東京都の先頭" + std::to_string(c.kept) + "地点のデータが表示されます。")
            << c.element << c.content;
    }
}

TEST_F(NetdailyTest, CommentaryIsTypedInAndClosedFromItsMenu) {
    Tree t;
    Driver d;
    d.start("netdaily", t.options());
    d.click("FrmEdit.cmdexplanation");
    ASSERT_TRUE(d.form("Form13").visible());
    EXPECT_EQ(d.form("Form13").caption(), "説明");
    EXPECT_EQ(d.control("Form13.cmdclose").kind(), platform::ui::Kind::Menu);
    EXPECT_EQ(caption(d, "Form13.cmdclose"), "閉じる（戻る）");
    EXPECT_FALSE(d.control("Form13.txtexplanation").state().locked);
    d.type("Form13.txtexplanation", "メモ");
    // The start-up menu stays usable beside it.
    d.pick("FrmEdit.lstyear", "2006");
    d.click("Form13.cmdclose");
    EXPECT_FALSE(d.form("Form13").loaded());
}

class NetdailyPathTest : public NetdailyTest {
  protected:
    // No settings file, so these tests begin at the default drive. drives is declared after t
    // because it is built from t's folder; in the other order it would read t before it exists.
    Tree t{false};
    shared::fixtures::FakeDrives drives{t.root.path()};
};

TEST_F(NetdailyPathTest, ANewFolderIsStoredAndScanned) {
    Driver d;
    d.start("netdaily", t.options());
    EXPECT_TRUE(items(d, "FrmEdit.lstyear").empty());
    d.click("FrmEdit.cmdpath");
    ASSERT_TRUE(d.form("Form15").visible());
    EXPECT_EQ(d.form("Form15").caption(), "");
    EXPECT_EQ(d.form("Form15").scale_width(), 6885);
    EXPECT_EQ(caption(d, "Form15.Label2"), "注　/vovezo 以降はプログラムで設定されます");
    EXPECT_FALSE(visible(d, "Form15.cmdgo"));
    d.pick("Form15.Dir1", "data");
    // Picking only marks the folder; the double click opens it and makes it the new path.
    d.dblclick("Form15.Dir1");
    // The folder is stored and shown as the system names it.
    const std::string data = t.data().string();
    EXPECT_EQ(caption(d, "Form15.lblnewpath"), data);
    EXPECT_EQ(d.control("Form15.lblnewpath").state().font.size, 12);
    // One click does the three things checked below: it stores the path, shows it in the start
    // window and scans the new folder for years.
    d.click("Form15.cmdgo");
    EXPECT_FALSE(d.form("Form15").loaded());
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/rkn_zurude.txt"), data);
    EXPECT_EQ(caption(d, "FrmEdit.lblpath"), " " + data);
    EXPECT_EQ(d.control("FrmEdit.lblpath").state().font.size, 12);
    EXPECT_EQ(items(d, "FrmEdit.lstyear"), (std::vector<std::string>{"2005", "2006"}));
}

TEST_F(NetdailyPathTest, DriveNotReadyAndCancelKeepTheDefault) {
    Driver d;
    d.start("netdaily", t.options());
    d.click("FrmEdit.cmdpath");
    // No setting: the default drive, in the large size of a bare drive, was written at start.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/rkn_zurude.txt"), "d:\\");
    EXPECT_EQ(caption(d, "Form15.lblcurrentpath"), " d:\\");
    EXPECT_EQ(d.control("Form15.lblcurrentpath").state().font.size, 18);
    std::string before = d.control("Form15.Dir1").state().path;
    // The fake drive cdrom answers as not ready. The pick raises a box, and cancelling it must
    // leave Dir1 at the path copied above.
    d.pick("Form15.Drive1", (t.root.path() / "cdrom").string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備できていません");
    d.answer("cancel");
    EXPECT_EQ(d.control("Form15.Dir1").state().path, before);
    d.click("Form15.cmdcancel");
    EXPECT_FALSE(d.form("Form15").loaded());
    // Neither the refused drive nor leaving by cancel may change the stored path.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/rkn_zurude.txt"), "d:\\");
}
