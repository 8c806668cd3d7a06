// youso driven as a user would: start, year, station, month, element, the table, copy, print, the menus that
// change the choice, the path dialog and the commentary, on small data trees written by the fixture writers.
#include "platform/files/drives.h"
#include "platform/files/io.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

// Declared outside the unnamed namespace so that it names the program's own function. Inside it,
// the declaration would stand for another function local to this file, and the link would fail.
void register_youso();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::SdDayWriter;
using shared::fixtures::SdRegisterWriter;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// A month of register data with known values on day 1 and day 2.
std::string month_file(int station_word, int year, int month, int days) {
    // The writer takes hour, item, value and remark for hourly data, and item, value and remark
    // for daily data. Values are whole numbers before scaling: -53 with remark 8 is shown as "-5.3
    // ", and 12 with remark 5 as "1.2)".
    SdRegisterWriter w;
    w.header.station_word = station_word;
    // Year and month in the header have to agree with the file's path: a file whose heading does
    // not say the chosen month is answered with a message about its format.
    w.header.year = year;
    w.header.month = month;
    w.empty_days(days);
    // A reference into the writer, so the chained calls change w itself and bytes() at the end
    // contains them.
    SdDayWriter& d1 = w.day(1);
    d1.hourly(1, 1, -1700, 8)  // local pressure 630.0
        .hourly(2, 1, 2132, 8) // 1013.2
        .hourly(1, 5, -53, 8)  // temperature -5.3
        .hourly(2, 5, 12, 5)   // 1.2)
        .hourly(3, 5, 40, 4)   // 4.0#
        .hourly(4, 5, 0, 1)    // missing
        .hourly(5, 5, 0, 6)    // no phenomenon
        .hourly(6, 5, 99, 2)   // code 2: empty
        .hourly(1, 9, 16, 8)   // wind direction N
        .hourly(2, 9, 16, 5)   // N)
        .hourly(3, 9, 17, 8)   // beyond the table
        .hourly(4, 9, 0, 8)    // calm
        .hourly(1, 10, 35, 8)  // 3.5 m/s
        .hourly(1, 13, 5, 8)   // precipitation 2.5
        .hourly(1, 12, 123, 8) // global radiation 1.23
        .daily(13, -3, 8)      // mean temperature -0.3
        .daily(14, 312, 5)     // highest 31.2)
        .daily(15, 1430, 8)    // at 1430
        .daily(16, -61, 8)     // lowest -6.1
        .daily(17, 530, 4)     // 0530]
        .daily(22, 31, 8)      // mean wind 3.1
        .daily(23, 98, 8)      // highest 9.8
        .daily(24, 16, 8)      // N
        .daily(25, 1215, 8)
        .daily(26, 152, 8)
        .daily(27, 15, 5) // NNW)
        .daily(28, 1220, 8)
        .daily(32, 5, 8)    // precipitation 2.5
        .daily(33, 1, 8)    // 0.5
        .daily(34, 2350, 7) // 前2350
        .daily(36, 1, 8)
        .daily(37, 1, 9); // 翌0001
    // Day 2 has one hour and one mean, both 2.0, which no cell checked in row 1 shows. A table
    // that mixed up its rows would be noticed.
    w.day(2).hourly(1, 5, 20, 8).daily(13, 20, 8);
    return w.bytes();
}

// A program folder and a data folder under one temporary root. The station, month and year lists
// expected by the tests follow from the files put here, so another file in the tree changes those
// expectations too. Tests hold the tree before the driver, which is therefore destroyed first,
// while the folders are still held.
struct Tree {
    TempFolder root{"youso"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // Without settings the data folder is still filled, but nothing in the program folder points
    // to it.
    Tree(bool with_settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (with_settings)
            write_settings(data().string());
        // For 1995 this gives 47662 January and March, 47412 January and 89532 January; for 1996
        // only 47412 February. The difference lets tests see that stations and months are looked
        // up by year.
        put(662, 1995, 1, 31);
        put(662, 1995, 3, 31);
        put(412, 1995, 1, 31);
        put(412, 1996, 2, 29);
        put(532, 1995, 1, 31);
        // A station index file of a year folder is no station.
        write_bytes(data(), "surface/genbo/1995/ids199501.csv", "47662,東京\r\n");
        // Years outside the list's range and a folder that is no year.
        fs::create_directories(data() / "surface/genbo/1988");
        // Neither this folder nor 1988 may turn up in the year list, which is expected to be
        // exactly 1995 and 1996.
        fs::create_directories(data() / "surface/genbo/abc");
    }
    void put(int index, int year, int month, int days) const {
        // The index is the file's extension and the map label's number, while the folder carries
        // the full station number: 662 becomes 47662, but 532 becomes 89532.
        long station = index == 532 ? 89532 : 47000 + index;
        write_bytes(data(), shared::fixtures::sd_relative_path(year, month, station),
                    month_file(index, year, month, days));
    }
    // A fatal assertion needs a function that returns void, so it cannot stand in the constructor
    // itself. When it fails it leaves only this function, and the constructor goes on.
    void write_settings(const std::string& path) const {
        ASSERT_EQ(shared::write_settings_file(prog().string() + "/genbo_zurude.txt", path),
                  platform::files::FileError::none);
    }
    // The program is started in the program folder, where it looks for genbo_zurude.txt and
    // through it finds the data.
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

// Gives the items' own texts. What a list displays can differ, as in the drive list, where
// shown_text is needed to get it.
std::vector<std::string> items(Driver& d, const std::string& target) {
    std::vector<std::string> v;
    for (const auto& i : d.control(target).state().items)
        v.push_back(i.text);
    return v;
}

std::string caption(Driver& d, const std::string& target) {
    return d.control(target).state().caption;
}
bool visible(Driver& d, const std::string& target) {
    return d.control(target).state().visible;
}

class YousoTest : public ::testing::Test {
  protected:
    // Runs once for each suite. PathDialogTest inherits it, so a run of both suites registers the
    // program twice in one process, and registering has to bear that.
    static void SetUpTestSuite() { register_youso(); }
    // Starts on the tree and walks to the table of one element of 47662, January 1995.
    void open_table(Driver& d, const Tree& t, const std::string& element_button) {
        // The order is fixed by the windows: the year brings up the stations, the station fills
        // the month list, and the month shows the button that leads to the element menu. A message
        // that comes up with the table is left unanswered for the caller to check.
        d.start("youso", t.options());
        d.pick("form7.lstyear", "1995");
        d.click("form7.lblchiten(662)");
        d.pick("form7.lstmonth", "01");
        d.click("form7.cmdstart");
        d.click("Form2." + element_button);
    }
};

// Follows the start window through one full choice and then changes the station, checking at each
// step which controls are shown and what the guiding line asks for next.
TEST_F(YousoTest, StartShowsTheYearsFoundAndTheStationsOfAYear) {
    Tree t;
    Driver d;
    d.start("youso", t.options());
    EXPECT_TRUE(d.form("Form6").visible());  // the backdrop stays behind everything
    EXPECT_FALSE(d.form("form18").loaded()); // the splash went at the end of the load
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_EQ(items(d, "form7.lstyear"), (std::vector<std::string>{"1995", "1996"}));
    EXPECT_EQ(caption(d, "form7.lblmsg"), "表示する年をクリックしてください");
    EXPECT_EQ(caption(d, "form7.lblpath"), t.data().string());
    // The button stays hidden until year, station and month are all chosen.
    EXPECT_FALSE(visible(d, "form7.cmdstart"));
    EXPECT_FALSE(visible(d, "form7.lblchiten(662)"));

    d.pick("form7.lstyear", "1995");
    EXPECT_EQ(caption(d, "form7.lblmsg"), "地点をクリックしてください");
    EXPECT_TRUE(visible(d, "form7.lblchiten(662)"));
    EXPECT_TRUE(visible(d, "form7.lblchiten(412)"));
    // Station 401 has no file in the tree, so its label stays hidden though the year is chosen.
    EXPECT_FALSE(visible(d, "form7.lblchiten(401)"));
    EXPECT_TRUE(visible(d, "form7.Line1(0)"));
    // The station of extension 532 is 89532; its label is kept off the map.
    EXPECT_TRUE(visible(d, "form7.lblchiten(532)"));
    // Being visible is not enough for a click: the driver refuses a label that lies where a user
    // could not reach it.
    EXPECT_THROW(d.click("form7.lblchiten(532)"), platform::headless::DriverError);

    d.click("form7.lblchiten(662)");
    EXPECT_EQ(d.control("form7.lblchiten(662)").state().back_style, 1);
    EXPECT_EQ(d.control("form7.lblchiten(662)").state().back_color, 0x000000FFu);
    // The months come from the files of this station in this year, as two digits. 47662 has
    // January and March, so February is not offered.
    EXPECT_EQ(items(d, "form7.lstmonth"), (std::vector<std::string>{"01", "03"}));
    EXPECT_EQ(caption(d, "form7.Label5"), "東京");
    EXPECT_EQ(caption(d, "form7.lblmsg"), "月をクリックしてください");
    d.pick("form7.lstmonth", "03");
    EXPECT_EQ(caption(d, "form7.label6"), "03");
    EXPECT_TRUE(visible(d, "form7.cmdstart"));
    EXPECT_EQ(caption(d, "form7.lblmsg"), "「データ表示」をクリックしてください");

    // Another station clears the month and hides "データ表示".
    d.click("form7.lblchiten(412)");
    // Only one station is marked at a time: choosing 412 takes the mark off 662.
    EXPECT_EQ(d.control("form7.lblchiten(662)").state().back_style, 0);
    EXPECT_EQ(caption(d, "form7.label6"), "");
    EXPECT_FALSE(visible(d, "form7.cmdstart"));
    // 47412 also has February, but in 1996, so under 1995 it offers January alone.
    EXPECT_EQ(items(d, "form7.lstmonth"), (std::vector<std::string>{"01"}));
}

// A month or station kept over a change of year could point to a file that does not exist: 47662
// has none in 1996. The year click therefore drops both and hides the button with them.
TEST_F(YousoTest, AYearClickClearsTheStationAndMonthChoice) {
    Tree t;
    Driver d;
    d.start("youso", t.options());
    d.pick("form7.lstyear", "1995");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "01");
    ASSERT_TRUE(visible(d, "form7.cmdstart"));
    d.pick("form7.lstyear", "1996");
    EXPECT_FALSE(visible(d, "form7.cmdstart"));
    EXPECT_EQ(caption(d, "form7.label6"), "");
    EXPECT_EQ(caption(d, "form7.Label5"), "");
    EXPECT_EQ(caption(d, "form7.label7"), "1996");
    // Only the stations of 1996 stand on the map.
    EXPECT_FALSE(visible(d, "form7.lblchiten(662)"));
    // 47412 has files in both years, so its label stands before and after the change.
    EXPECT_TRUE(visible(d, "form7.lblchiten(412)"));
}

TEST_F(YousoTest, DataButtonWithoutAChoiceOrWithoutAFile) {
    Tree t;
    Driver d;
    d.start("youso", t.options());
    d.pick("form7.lstyear", "1995");
    d.click("form7.lblchiten(662)");
    // The month has to be picked while its file still exists, since the list offers only what is
    // found.
    d.pick("form7.lstmonth", "03");
    // The file goes away after the month list was made.
    fs::remove(t.data() / "surface/genbo/1995/47662/sd199503.662");
    // The file is looked for again at this click, before the element menu opens. That is why the
    // start window stays and Form2 is not loaded.
    d.click("form7.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("データファイルがありません"), std::string::npos);
    EXPECT_EQ(d.box()->msg.title, "注意");
    d.answer("ok");
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_FALSE(d.form("Form2").loaded());
}

// Reads the cells against the values of month_file: day 1 carries one example of each remark in
// its first hours, and the summary columns take the daily items 13 to 17.
TEST_F(YousoTest, TemperatureTableWithMarksSummaryColumnsAndCopy) {
    Tree t;
    Driver d;
    open_table(d, t, "Command2");
    // Both choice windows are closed by the time the table stands, so only the table's menus can
    // bring a choice back.
    EXPECT_FALSE(d.form("form7").loaded());
    EXPECT_FALSE(d.form("Form2").loaded());
    ASSERT_TRUE(d.form("Form4").visible());
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662  東京 （平均気温 時・日別データ 1995年1月）");
    EXPECT_EQ(d.form("Form4").state().caption, caption(d, "Form4.lbltitle"));
    auto& g = d.grid("Form4.MSFlexGrid1");
    // One column for the day, 24 for the hours and 5 for the summary make 30; a heading row and 31
    // days make 32 rows.
    EXPECT_EQ(g.cols(), 30);
    EXPECT_EQ(g.rows(), 32);
    EXPECT_EQ(g.text_matrix(0, 1), "01時");
    EXPECT_EQ(g.text_matrix(0, 24), "24時");
    EXPECT_EQ(g.text_matrix(1, 0), "01日");
    EXPECT_EQ(g.text_matrix(31, 0), "31日");
    EXPECT_EQ(g.text_matrix(1, 1), "-5.3 ");
    EXPECT_EQ(g.text_matrix(1, 2), "1.2)");
    EXPECT_EQ(g.text_matrix(1, 3), "4.0#");
    // Hours 4 to 6 hold remarks 1, 6 and 2: missing is a cross, no phenomenon a dash, and code 2
    // leaves the cell empty.
    EXPECT_EQ(g.text_matrix(1, 4), "× ");
    EXPECT_EQ(g.text_matrix(1, 5), "― ");
    EXPECT_EQ(g.text_matrix(1, 6), "");
    EXPECT_EQ(g.text_matrix(1, 7), ""); // a stored 0
    EXPECT_EQ(g.text_matrix(2, 1), "2.0 ");
    EXPECT_EQ(g.text_matrix(0, 25), "平均");
    EXPECT_EQ(g.text_matrix(0, 26), "最高");
    EXPECT_EQ(g.text_matrix(0, 27), "起時");
    EXPECT_EQ(g.text_matrix(0, 28), "最低");
    EXPECT_EQ(g.text_matrix(1, 25), "-0.3 ");
    EXPECT_EQ(g.text_matrix(1, 26), "31.2)");
    EXPECT_EQ(g.text_matrix(1, 27), "1430 ");
    EXPECT_EQ(g.text_matrix(1, 28), "-6.1 ");
    // A summary time with remark 4 is marked "]", while the hourly temperature with the same
    // remark in column 3 is marked "#".
    EXPECT_EQ(g.text_matrix(1, 29), "0530]");
    EXPECT_EQ(g.text_matrix(2, 25), "2.0 ");
    EXPECT_EQ(g.cell_alignment_at(1, 1), platform::ui::grid_align::RightCenter);
    EXPECT_EQ(g.col_width(1), 700);

    // The copy is finished before the message appears, so the clipboard can be read once the box
    // is answered.
    d.click("Form4.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string clip = d.clipboard();
    // A search that may match only at position 0 is a test for the beginning: the title is the
    // first line.
    EXPECT_EQ(clip.rfind(caption(d, "Form4.lbltitle") + "\r\n", 0), 0u);
    EXPECT_EQ(clip.substr(clip.size() - 2), "\r\n");
    // Every line after the title has as many fields as the grid has columns.
    std::size_t lines = 0, start = clip.find("\r\n") + 2;
    // Steps from line to line by their CR LF. It relies on the last line having one too, which the
    // check above looks for.
    while (start < clip.size()) {
        std::size_t end = clip.find("\r\n", start);
        std::string line = clip.substr(start, end - start);
        // 30 fields are parted by 29 commas, and empty cells count as well, so a row with few
        // values still has all its commas.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 29) << line;
        if (lines == 1) {
            EXPECT_EQ(line.substr(0, 24), "01日,-5.3 ,1.2),4.0#,×");
        }
        ++lines;
        start = end + 2;
    }
    EXPECT_EQ(lines, 32u);
    // Copying leaves the grid's current cell at the last row and column.
    EXPECT_EQ(g.row(), 31);
    EXPECT_EQ(g.col(), 29);
}

// The shape of the grid depends on the element. The summary takes from no column (25 in all) to
// seven (32 in all), and wind uses two rows a day, so 31 days and the heading make 63 rows.
TEST_F(YousoTest, ElementTablesOfEachShape) {
    struct Case {
        // Each case names the button of the element menu, the size of the grid and one cell to
        // read. In the wind table the direction of day n is in row 2n - 1 and the speed below it,
        // so day 31 begins in row 61.
        const char* button;
        int cols, rows;
        int r, c;
        const char* text;
    } cases[] = {
        {"Command1", 26, 32, 1, 1, "630.0 "}, // local pressure below 800 hPa
        {"Command1", 26, 32, 1, 2, "1013.2 "}, {"Command7", 26, 32, 1, 1, "1.23 "}, // global radiation
        {"Command8", 30, 32, 1, 1, "2.5 "},                                         // half-millimetre steps
        {"Command8", 30, 32, 1, 28, "0.5 "},                                        // 10-minute maximum
        {"Command8", 30, 32, 1, 27, "前2350"}, {"Command8", 30, 32, 1, 29, "翌0001"},
        {"Command9", 25, 32, 0, 24, "24時"}, // snow depth: no summary column
        {"Command4", 28, 32, 0, 26, "最小"},   {"Command5", 32, 63, 1, 1, "N "}, // wind: direction row
        {"Command5", 32, 63, 1, 2, "N)"},      {"Command5", 32, 63, 1, 3, "― "},
        {"Command5", 32, 63, 1, 4, " -  "},    {"Command5", 32, 63, 2, 1, "3.5 "}, // speed row
        {"Command5", 32, 63, 1, 27, "N "},     {"Command5", 32, 63, 1, 30, "NNW)"},
        {"Command5", 32, 63, 61, 0, "31日"},   {"Command5", 32, 63, 0, 29, "最大瞬間風速"},
    };
    // The cases only read the files, so one tree serves them all, while each gets a driver of its
    // own and starts the program anew.
    Tree t;
    for (const auto& c : cases) {
        Driver d;
        open_table(d, t, c.button);
        auto& g = d.grid("Form4.MSFlexGrid1");
        EXPECT_EQ(g.cols(), c.cols) << c.button;
        EXPECT_EQ(g.rows(), c.rows) << c.button;
        EXPECT_EQ(g.text_matrix(c.r, c.c), c.text) << c.button << " " << c.r << "," << c.c;
    }
}

// One table window goes through all its menus in turn. Each step starts from what the step before
// left, so the titles show both what changed and what was kept.
TEST_F(YousoTest, MenusChangeElementMonthAndStation) {
    Tree t;
    Driver d;
    open_table(d, t, "Command2");
    d.click("Form4.yousen");
    EXPECT_TRUE(visible(d, "Form2.Command11")); // from the table the menu offers its cancel
    d.click("Form2.Command11");
    EXPECT_FALSE(d.form("Form2").loaded());
    // Cancelling leaves the temperature table as it was, with its 30 columns.
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").cols(), 30);
    d.click("Form4.yousen");
    d.click("Form2.Command6");
    // Only the element changes in the title; station and month are carried over.
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662  東京 （日照時間 時・日別データ 1995年1月）");
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(0, 25), "合計");

    d.click("Form4.tukisen");
    // The list is made for the station of the table, 47662.
    EXPECT_EQ(items(d, "Form1.lstmonth"), (std::vector<std::string>{"01", "03"}));
    d.pick("Form1.lstmonth", "03");
    // Picking a month is the whole choice: the window closes by itself and the table is filled
    // again, without a button to confirm.
    EXPECT_FALSE(d.form("Form1").loaded());
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662  東京 （日照時間 時・日別データ 1995年3月）");

    d.click("Form4.mnuSelPoint");
    ASSERT_TRUE(d.form("form8").visible());
    EXPECT_TRUE(visible(d, "form8.lblchiten(412)"));
    // As on the start window, the button to go on waits for a choice, here of a station.
    EXPECT_FALSE(visible(d, "form8.cmdhyoji"));
    // 47412 has no March 1995: the map says so and the table stays.
    d.click("form8.lblchiten(412)");
    d.click("form8.cmdhyoji");
    // The station is tried with the month of the table, March, for which 47412 has no file. The
    // map stays open, so another station can be chosen or the choice cancelled.
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_TRUE(d.form("form8").visible());
    d.click("form8.cmdcancel");
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47662  東京 （日照時間 時・日別データ 1995年3月）");
    // The cancelled choice changed nothing, the print's heading neither.
    d.click("Form4.tukisen");
    // January exists for both stations, so after this step the same change of station succeeds.
    d.pick("Form1.lstmonth", "01");
    d.click("Form4.mnuSelPoint");
    d.click("form8.lblchiten(412)");
    d.click("form8.cmdhyoji");
    EXPECT_EQ(caption(d, "Form4.lbltitle"), "47412  札幌 （日照時間 時・日別データ 1995年1月）");

    // Closing the table does not end the program: it leads back to a start window with nothing
    // chosen, its years listed anew and no splash shown again.
    d.click("Form4.mnu_close");
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_TRUE(d.form("form7").visible());
    EXPECT_FALSE(d.form("form18").loaded());
    EXPECT_EQ(caption(d, "form7.label7"), "");
    EXPECT_FALSE(visible(d, "form7.lblchiten(662)"));
    EXPECT_EQ(items(d, "form7.lstyear"), (std::vector<std::string>{"1995", "1996"}));
}

// The element menu offers its cancel only when there is a table to go back to. On the way from the
// start window there is none, and the menu has the button that ends the program instead.
TEST_F(YousoTest, ElementMenuFromTheStartHasNoCancelAndEndsTheProgram) {
    Tree t;
    Driver d;
    d.start("youso", t.options());
    d.pick("form7.lstyear", "1995");
    d.click("form7.lblchiten(662)");
    d.pick("form7.lstmonth", "01");
    d.click("form7.cmdstart");
    EXPECT_FALSE(visible(d, "Form2.Command11"));
    d.click("Form2.Command12");
    EXPECT_TRUE(d.ended());
}

// The printed page: texts of the page at the places of the layout.
struct Printed {
    std::vector<platform::draw::TextItem> texts;
    std::vector<platform::draw::LineItem> lines;
};
// Sorts the first page's items by kind and passes over kinds other than text and line. With no
// page at all, at() throws and the test fails there.
Printed page_of(const platform::draw::Document& doc) {
    Printed p;
    for (const auto& item : doc.pages.at(0).items) {
        if (auto* t = std::get_if<platform::draw::TextItem>(&item))
            p.texts.push_back(*t);
        if (auto* l = std::get_if<platform::draw::LineItem>(&item))
            p.lines.push_back(*l);
    }
    return p;
}
// Gives the first item whose whole text is equal, or null. The pointer leads into p, which has to
// outlive it. A text that is printed twice, such as "起時", yields only its first place.
const platform::draw::TextItem* find_text(const Printed& p, const std::string& text) {
    for (const auto& t : p.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// Goes through the print twice, first refused and then confirmed, and compares the places on the
// page with the figures of the layout.
TEST_F(YousoTest, PrintCarriesTitleHeadingValuesAndLegendAtTheirPlaces) {
    Tree t;
    Driver d;
    open_table(d, t, "Command2");
    d.click("Form4.mnudataprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷を開始してしてよろしいですか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    EXPECT_EQ(d.box()->msg.style, 33);
    // A refused print leaves no document and no further message, so the menu can be used again at
    // once.
    d.answer("cancel");
    EXPECT_TRUE(d.printed().empty());

    d.click("Form4.mnudataprint");
    d.answer("ok");
    // A second box reports the end of the print; it has to be answered before the test goes on to
    // the grid.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷が終了しました");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, 2);
    Printed p = page_of(doc);
    auto* title = find_text(p, "要  素  別  時  別  値");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 6300, 0.5);
    EXPECT_NEAR(title->y, 350, 0.5);
    EXPECT_NEAR(title->font.size, 14, 1e-9);
    // The printed heading writes the month as 01, as it was picked, while the window's title shows
    // the same month as 1.
    auto* heading = find_text(p, "1995年01月   47662東京   平均気温(℃)");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->x, 800, 0.5);
    EXPECT_NEAR(heading->y, 900, 0.5);
    // Cell (1, 1) at x = 389.25 + 515.97, y = 1030.49 + 277.83 + 450.
    auto* value = find_text(p, "-5.3 ");
    ASSERT_NE(value, nullptr);
    // A column is 515.97 wide and a row 277.83 high, so the cell of day 1, hour 1 comes to x
    // 905.22 and y 1758.32.
    EXPECT_NEAR(value->x, 389.25 + 515.97, 0.01);
    EXPECT_NEAR(value->y, 1030.49 + 277.83 + 450, 0.01);
    EXPECT_EQ(value->font.name, "ＭＳ 明朝");
    EXPECT_NEAR(value->font.size, 7.7, 1e-9);
    auto* head29 = find_text(p, "起時");
    ASSERT_NE(head29, nullptr);
    auto* legend =
        find_text(p, "注：#：参考値　)：準完全値　]：資料不足値　×：資料なし（欠測）　－：該当現象なし");
    ASSERT_NE(legend, nullptr);
    EXPECT_NEAR(legend->x, 700, 0.5);
    // The legend lies below the last ruled line, which comes to 10333.22.
    EXPECT_NEAR(legend->y, 11000, 0.5);
    EXPECT_NEAR(legend->font.size, 7, 1e-9);
    // Four ruled lines, below the heading row and above rows 11, 21 and 31.
    ASSERT_EQ(p.lines.size(), 4u);
    // The heading's line is at 1570.49 and the one at row 11 at 4576.62. The added offset grows
    // from 490 at row 11 to 690 at row 31, which leaves extra room between the blocks of days.
    EXPECT_NEAR(p.lines[0].y1, 1030.49 + 540, 0.01);
    EXPECT_NEAR(p.lines[1].y1, 1030.49 + 11 * 277.83 + 490, 0.01);
    EXPECT_NEAR(p.lines[3].y1, 1030.49 + 31 * 277.83 + 690, 0.01);
    EXPECT_NEAR(p.lines[0].x1, 400, 0.01);
    EXPECT_NEAR(p.lines[0].x2, 16000, 0.01);
    auto& g = d.grid("Form4.MSFlexGrid1");
    // Like the copy, the print leaves the grid's current cell at its last row and column.
    EXPECT_EQ(g.row(), 31);
    EXPECT_EQ(g.col(), 29);
}

// The wind table prints from its own larger grid, with six ruled lines instead of four.
TEST_F(YousoTest, WindPrintLeavesTheDirectionHeadingsBlank) {
    Tree t;
    Driver d;
    open_table(d, t, "Command5");
    d.click("Form4.mnudataprint");
    d.answer("ok");
    d.answer("ok");
    Printed p = page_of(d.printed().at(0));
    // Null means that no item on the page consists of this heading; the other headings and the
    // directions themselves are still printed.
    EXPECT_EQ(find_text(p, "同風向"), nullptr);
    EXPECT_NE(find_text(p, "最大瞬間風速"), nullptr);
    EXPECT_NE(find_text(p, "NNW)"), nullptr);
    EXPECT_EQ(p.lines.size(), 6u);
    // The last cell of the 63 by 32 grid, counted from 0.
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").row(), 62);
    EXPECT_EQ(d.grid("Form4.MSFlexGrid1").col(), 31);
}

TEST_F(YousoTest, PrintWithoutAPrinterSaysItFailed) {
    Tree t;
    Driver d;
    open_table(d, t, "Command1");
    // The printers are taken away only after the table is open, so the failure belongs to the
    // print and not to the start.
    d.backend().set_printers({});
    d.click("Form4.mnudataprint");
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    // The message of success must not appear when nothing was printed; the failure has a message
    // of its own.
    EXPECT_NE(d.box()->msg.prompt, "印刷が終了しました");
    EXPECT_NE(d.box()->msg.prompt.find("印刷できませんでした"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
}

// The grid keeps its first layout when no day can be read, although the wind table would otherwise
// have 63 rows and 32 columns. Printing has to go by the grid as it stands, or it would ask for
// cells that do not exist.
TEST_F(YousoTest, AFileWithoutDaysKeepsTheEmptyLayoutAndItsPrintStaysInsideTheGrid) {
    Tree t;
    // Written to the path of the good file for January 1995, which it replaces.
    SdRegisterWriter w; // a header, no day
    write_bytes(t.data(), shared::fixtures::sd_relative_path(1995, 1, 47662), w.bytes());
    Driver d;
    open_table(d, t, "Command5");
    // The message came up during open_table, which left it for this check.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("途中で切れていて、1日のデータがありません。"), std::string::npos);
    d.answer("ok");
    auto& g = d.grid("Form4.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 32);
    EXPECT_EQ(g.cols(), 26);
    EXPECT_EQ(g.text_matrix(0, 1), "01時");
    // The day labels already follow the wind's two rows a day: row 31 is the first row of day 16,
    // as 2 * 16 - 1 is 31.
    EXPECT_EQ(g.text_matrix(31, 0), "16日");
    EXPECT_EQ(g.text_matrix(1, 1), "");
    d.click("Form4.mnudataprint");
    d.answer("ok");
    EXPECT_EQ(d.box()->msg.prompt, "印刷が終了しました");
    d.answer("ok");
    // The print ended at the last cell of the small grid, row 31 and column 25, not at those of a
    // full wind table.
    EXPECT_EQ(g.row(), 31);
    EXPECT_EQ(g.col(), 25);
}

// Whatever stands in place of the month's register file, the table window comes up with a message that names
// the file, and the program goes on.
TEST_F(YousoTest, BadRegisterFilesEndInAMessageAndARunningProgram) {
    using shared::fixtures::BadFile;
    // says is a part of the expected message, or null where the file has to read like the good
    // one.
    struct Case {
        BadFile kind;
        const char* says;
    };
    // A file cut short is named with the day at which the data stop: day 1 for an empty file, day
    // 19 for the cut one. Random bytes are caught by the year and month in the heading, and a huge
    // file is refused as unreadable.
    const Case cases[] = {
        {BadFile::empty, "途中で切れていて、1日の"},
        {BadFile::cut, "途中で切れていて、19日の"},
        {BadFile::random, "形式が違います（見出しの年月が1995年1月ではありません）"},
        {BadFile::huge, "読み込めませんでした"},
        {BadFile::lf_only, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shared::fixtures::bad_file_name(c.kind));
        // Each kind gets a tree of its own, since the bad file takes the place of the good one.
        Tree t;
        const std::string relative = shared::fixtures::sd_relative_path(1995, 1, 47662);
        ASSERT_TRUE(
            shared::fixtures::write_bad_file(t.data(), relative, c.kind, month_file(662, 1995, 1, 31)));
        Driver d;
        d.start("youso", t.options());
        d.pick("form7.lstyear", "1995");
        d.click("form7.lblchiten(662)");
        d.pick("form7.lstmonth", "01");
        d.click("form7.cmdstart");
        // The element menu opens even for a bad file, because the file is there. Its contents are
        // judged only when the table is filled.
        d.click("Form2.Command5");
        if (c.says) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_NE(d.box()->msg.prompt.find(c.says), std::string::npos) << d.box()->msg.prompt;
            EXPECT_NE(d.box()->msg.prompt.find("sd199501.662"), std::string::npos);
            EXPECT_EQ(d.box()->msg.title, "注意");
            d.answer("ok");
        } else {
            // A binary file holds no CR LF to lose: it reads as the good one.
            EXPECT_EQ(d.box(), nullptr);
            EXPECT_EQ(d.grid("Form4.MSFlexGrid1").text_matrix(1, 1), "N ");
        }
        // The table window stands with or without a message, and closing it leads back to the
        // start window as usual.
        EXPECT_TRUE(d.form("Form4").visible());
        d.click("Form4.mnu_close");
        EXPECT_TRUE(d.form("form7").visible());
        EXPECT_TRUE(d.failure().empty());
    }
}

// Each fault a disc copy shows in a month's place: the month is still listed, and choosing it names the file
// as it lies on the disc and why; a station folder that may not be looked into is named as such; a file gone
// is left out of the months as before.
TEST_F(YousoTest, AMonthFileThatCannotBeReadIsListedAndNamedWithWhy) {
    // The superuser may read files whatever their permissions, so the faults made by taking
    // permissions away would not show under that account.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        Tree t;
        const fs::path file = t.data() / shared::fixtures::sd_relative_path(1995, 1, 47662);
        // The fault is laid before the program starts, so the month list is already made with it
        // in place.
        ASSERT_TRUE(c.put(file));
        Driver d;
        d.start("youso", t.options());
        d.pick("form7.lstyear", "1995");
        d.click("form7.lblchiten(662)");
        // A folder that cannot be read is reported at the click on the station, because the months
        // are looked up there. No month can be offered then.
        if (c.name == "nofolder") {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "データファイルのフォルダを読み込めませんでした。\r\n" +
                                               file.parent_path().string() + ": " + c.reason);
            d.answer("ok");
            EXPECT_TRUE(items(d, "form7.lstmonth").empty());
            // The fault is taken back here because continue passes over the undo at the end of the
            // loop; t is still in scope.
            c.undo(file);
            continue;
        }
        if (c.kind == shared::fixtures::DiscFault::Kind::missing) {
            // Only the missing month drops out; March of the same station is still offered.
            EXPECT_EQ(items(d, "form7.lstmonth"), std::vector<std::string>{"03"});
            continue;
        }
        // A file that is there but cannot be read must stay in the list, or the user would take
        // the month for one without data and never learn the reason.
        EXPECT_EQ(items(d, "form7.lstmonth"), (std::vector<std::string>{"01", "03"}));
        d.pick("form7.lstmonth", "01");
        d.click("form7.cmdstart");
        // Some faults are already reported by the start window, others only when the table reads
        // the file. The element is chosen only if no message is open yet.
        if (!d.box())
            d.click("Form2.Command5");
        ASSERT_NE(d.box(), nullptr);
        // For an unreadable file the whole message is compared, the system's reason included. The
        // other faults are matched by the beginning of the message: cut short for "half", a wrong
        // heading for the rest.
        if (c.kind == shared::fixtures::DiscFault::Kind::unreadable)
            EXPECT_EQ(d.box()->msg.prompt,
                      "データファイルを読み込めませんでした。\r" + file.string() + ": " + c.reason);
        else
            EXPECT_EQ(d.box()->msg.prompt.rfind(
                          c.name == "half" ? "データファイルが途中で切れていて、"
                                           : "データファイルの形式が違います（見出しの年月が1995年1月",
                          0),
                      0u)
                << d.box()->msg.prompt;
        // Whatever the fault, the message has to carry the full path, so that the user can find
        // the file.
        EXPECT_NE(d.box()->msg.prompt.find(file.string()), std::string::npos);
        EXPECT_EQ(d.box()->msg.title, "注意");
        d.answer("ok");
        EXPECT_TRUE(d.failure().empty());
        c.undo(file);
    }
}

// The settings file is read for its first item only: whatever stands in its place, the start window comes up
// and says what it found; LF line ends and a huge file whose start holds the path read as the good file. One
// that is there but cannot be read (a pipe, a link in a loop) is named with its reason first.
TEST_F(YousoTest, BadSettingsFilesEndInAMessageAndARunningProgram) {
    using shared::fixtures::BadFile;
    for (BadFile kind : shared::fixtures::kBadFiles) {
        SCOPED_TRACE(shared::fixtures::bad_file_name(kind));
        // The data folder is complete but no settings file is written, so the bad one is the only
        // one the program can find.
        Tree t(false);
        const std::string good = "\"" + t.data().string() + "\"\r\n";
        ASSERT_TRUE(shared::fixtures::write_bad_file(t.prog(), "genbo_zurude.txt", kind, good));
        Driver d;
        d.start("youso", t.options());
        // Only these two kinds bring a message of their own, and it has to be answered first. The
        // other kinds are read and end in the guiding line of the start window.
        if (kind == BadFile::fifo || kind == BadFile::unreadable) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt.rfind("設定ファイルを読み込めませんでした。\r" +
                                                    (t.prog() / "genbo_zurude.txt").string() + ": ",
                                                0),
                      0u)
                << d.box()->msg.prompt;
            d.answer("ok");
        }
        EXPECT_TRUE(d.form("form7").visible());
        // No second message follows: a setting that gives no path is shown in the window itself.
        EXPECT_EQ(d.box(), nullptr);
        // LF line ends do not matter, and in the huge file the path stands at the beginning, so
        // both lead to the years. With the other kinds no data are found.
        const bool reads = kind == BadFile::lf_only || kind == BadFile::huge;
        EXPECT_EQ(caption(d, "form7.lblmsg"),
                  reads ? "表示する年をクリックしてください" : "データが見つかりませんでした");
        d.click("form7.cmdend");
        EXPECT_TRUE(d.ended());
        EXPECT_TRUE(d.failure().empty());
    }
}

// A missing settings file is no error: no message box comes up, the window says that no data were
// found, and the year list is hidden because there is nothing to choose.
TEST_F(YousoTest, WithoutSettingsFileTheProgramStartsWithNoData) {
    Tree t(false);
    Driver d;
    d.start("youso", t.options());
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_EQ(caption(d, "form7.lblmsg"), "データが見つかりませんでした");
    EXPECT_EQ(d.control("form7.Shape1").state().back_color, 153u);
    EXPECT_FALSE(visible(d, "form7.lstyear"));
    // The commentary does not depend on the data folder, so it opens even now.
    d.click("form7.cmdzivirur");
    EXPECT_TRUE(d.form("form3").visible());
}

TEST_F(YousoTest, WithoutItsOwnFilesTheProgramStillStarts) {
    Tree t;
    Driver d;
    // With bare set, the program lacks the files that belong to it. The settings file in its
    // folder is still read, which is why the years appear as usual.
    d.start("youso", DriverOptions{.dir = t.prog().string(), .bare = true});
    EXPECT_TRUE(d.form("form7").visible());
    EXPECT_EQ(items(d, "form7.lstyear"), (std::vector<std::string>{"1995", "1996"}));
    // No commentary file: a message instead of an empty window.
    d.click("form7.cmdzivirur");
    // The commentary button is where the lack shows: the message names the file, and the window is
    // not left open without a text.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("yoso_zivirur.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.form("form3").loaded());
}

// The text can be read and scrolled but not changed: the box is locked, and the caret is set to a
// fixed place.
TEST_F(YousoTest, CommentaryWindowShowsTheFileWithTheCaretAt281) {
    Tree t;
    Driver d;
    d.start("youso", t.options());
    d.click("form7.cmdzivirur");
    ASSERT_TRUE(d.form("form3").visible());
    const auto& s = d.control("form3.Text1").state();
    EXPECT_EQ(s.text.rfind("要素別時別値", 0), 0u);
    EXPECT_EQ(s.text.substr(s.text.size() - 2), "\r\n");
    EXPECT_EQ(s.sel_start, 281);
    EXPECT_TRUE(s.locked);
    d.click("form3.cmdclose");
    EXPECT_FALSE(d.form("form3").loaded());
}

// Adds drives to the tree for the tests of the path dialog. t has to be declared before drives,
// because members are made in the order of their declaration and drives takes its root from t.
class PathDialogTest : public YousoTest {
  protected:
    Tree t;
    shared::fixtures::FakeDrives drives{t.root.path()}; // c: is the temporary tree, d: an empty drive
};

TEST_F(PathDialogTest, ANewFolderIsStoredThenTheYearsAreScannedAgain) {
    Driver d;
    // Replaces the setting written by the tree with a folder that does not exist, so the start
    // finds no data.
    t.write_settings("c:\\nothing");
    d.start("youso", t.options());
    EXPECT_EQ(caption(d, "form7.lblmsg"), "データが見つかりませんでした");
    d.click("form7.cmddrive");
    ASSERT_TRUE(d.form("Form5").visible());
    EXPECT_EQ(caption(d, "Form5.lblcurrentpath"), " c:\\nothing");
    EXPECT_EQ(d.control("Form5.lblcurrentpath").state().font.size, 18);
    // There is nothing to confirm until a new folder has been opened in the list.
    EXPECT_FALSE(visible(d, "Form5.cmdgo"));
    // The stored folder does not exist, yet the list offers "data", so it stands at a folder that
    // can be shown. The pick only marks the entry; the double click opens it and makes it the new
    // path.
    d.pick("Form5.Dir1", "data");
    d.dblclick("Form5.Dir1");
    // The folder is stored and shown as the system names it.
    const std::string data = (t.root.path() / "data").string();
    EXPECT_EQ(caption(d, "Form5.lblnewpath"), data);
    EXPECT_TRUE(visible(d, "Form5.cmdgo"));
    d.click("Form5.cmdgo");
    EXPECT_FALSE(d.form("Form5").loaded());
    // The file is read back, so the check does not rest on what the dialog shows. The start window
    // then takes up the same path and lists its years without a restart.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/genbo_zurude.txt"), data);
    EXPECT_EQ(caption(d, "form7.lblpath"), data);
    EXPECT_EQ(items(d, "form7.lstyear"), (std::vector<std::string>{"1995", "1996"}));
}

// A drive without a medium must leave the folder list where it was, and leaving by cancel must
// leave the setting as it was.
TEST_F(PathDialogTest, DriveNotReadyAndCancel) {
    Driver d;
    d.start("youso", t.options());
    d.click("form7.cmddrive");
    // Kept to compare after the drive that is not ready has been refused.
    std::string before = d.control("Form5.Dir1").state().path;
    // Each drive shows where it is mounted; the program reads it by its letter.
    EXPECT_EQ(items(d, "Form5.Drive1"), (std::vector<std::string>{"c:", "d:"}));
    std::vector<std::string> shown;
    for (const auto& i : d.control("Form5.Drive1").state().items)
        shown.push_back(platform::ui::shown_text(i));
    EXPECT_EQ(shown, (std::vector<std::string>{t.root.str(), (t.root.path() / "cdrom").string()}));
    // The drive is picked by the text the user sees, its mount place, though the item itself is
    // "d:".
    d.pick("Form5.Drive1", (t.root.path() / "cdrom").string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備できていません");
    EXPECT_EQ(d.box()->msg.style, 49);
    d.answer("ok");
    EXPECT_EQ(d.control("Form5.Dir1").state().path, before);
    d.click("Form5.cmdcancel");
    EXPECT_FALSE(d.form("Form5").loaded());
    // Cancel wrote nothing: the file still holds the tree's data folder.
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/genbo_zurude.txt"), t.data().string());
}

TEST_F(PathDialogTest, NoSettingWritesTheDefaultAtOnce) {
    Driver d;
    fs::remove(t.prog() / "genbo_zurude.txt");
    d.start("youso", t.options());
    d.click("form7.cmddrive");
    EXPECT_EQ(
        caption(d, "Form5.lblcurrentpath"),
        "ファイル(genbo_zurude.txt)が無いか、中身がありませでした。\r\nとりあえず d:\\ に設定しました。");
    EXPECT_EQ(d.control("Form5.lblcurrentpath").state().fore_color, 0x000000FFu);
    d.click("Form5.cmdcancel");
    EXPECT_EQ(shared::read_settings_file(t.prog().string() + "/genbo_zurude.txt"), "d:\\");
}

TEST_F(PathDialogTest, NoSettingThatCannotBeSavedSaysSo) {
    Driver d;
    // A folder where the settings file belongs: it reads as no setting and cannot be written (as a read-only
    // program folder, which the tests' root user would still write).
    fs::remove(t.prog() / "genbo_zurude.txt");
    fs::create_directories(t.prog() / "genbo_zurude.txt");
    d.start("youso", t.options());
    // The message has to be answered before the start window can be used.
    ASSERT_NE(d.box(), nullptr); // the folder is named first, as a settings file that cannot be read
    d.answer("ok");
    d.click("form7.cmddrive");
    // The default is still named, but the caption adds that it could not be saved, so the user
    // does not expect to find it at the next start.
    EXPECT_EQ(caption(d, "Form5.lblcurrentpath"),
              "ファイル(genbo_zurude.txt)が無いか、中身がありませでした。\r\nとりあえず d:\\ "
              "に設定しましたが、ファイルに保存できませんでした。");
    d.click("Form5.cmdcancel");
    // The failed write left the folder in its place.
    EXPECT_TRUE(fs::is_directory(t.prog() / "genbo_zurude.txt"));
    EXPECT_TRUE(d.failure().empty());
}

// The new path may take effect only after it has been stored; otherwise the window would show a
// folder that the next start does not know.
TEST_F(PathDialogTest, AFailedWriteKeepsTheOldPath) {
    Driver d;
    d.start("youso", t.options());
    d.click("form7.cmddrive");
    d.pick("Form5.Dir1", "data");
    d.dblclick("Form5.Dir1");
    // The settings file's place becomes a folder: it cannot be written.
    fs::remove(t.prog() / "genbo_zurude.txt");
    // The folder is put there only now, after the program has read the good setting and a new path
    // has been chosen, so that nothing but the write can fail.
    fs::create_directories(t.prog() / "genbo_zurude.txt");
    d.click("Form5.cmdgo");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("書き込めませんでした"), std::string::npos);
    d.answer("ok");
    // The dialog stays open after the message, so the user can try again or cancel.
    EXPECT_TRUE(d.form("Form5").visible());
    d.click("Form5.cmdcancel");
    EXPECT_EQ(caption(d, "form7.lblpath"), t.data().string());
}

} // namespace
