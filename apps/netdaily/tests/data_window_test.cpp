// The data window on small data trees: the station-month grid of each group, the rain-only and two-element
// stations, the station steps, the area-day grid with its blocks filtered by kind, the copy, the close, and
// the window keeping to what it shows when the start-up menu's options change under it.
#include "apps/netdaily/program.h"
#include "apps/netdaily/tables/cell_text.h"
#include "apps/netdaily/tables/grid_layout.h"
#include "apps/netdaily/tests/driver_reads.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"
#include "shared/print/print_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

namespace {

namespace fs = std::filesystem;
namespace fx = shared::network::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

// Area 44: a four-element, a two-element, a rain-only and a temperature-and-sunshine station, January 2006
// (31 days) and February 2004 (29); area 11: a snow station. 44137's hourly head names another month.
struct Tree {
    // The constructor body builds its paths from this folder, so it has to exist first. Each Tree
    // gets a folder of its own, and a test may therefore spoil, cut or replace files without
    // touching what another test reads.
    TempFolder root{"netdaily"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // Writes, in this order, the settings file that names the data folder, then for both months
    // the station index and the hourly, daily and ten-day files. Only EXPECT can be used here,
    // because the ASSERT macros return from the function and a constructor does not allow that.
    Tree() {
        fs::create_directories(prog());
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/rkn_zurude.txt", data().string()),
                  platform::files::FileError::none);
        // Number, name and observed elements. The digits of the last value stand, from the left,
        // for precipitation, wind, temperature, sunshine and snow, with leading zeros dropped:
        // 11000 observes precipitation and wind, 110 is 00110 with temperature and sunshine, 1 is
        // snow alone. The counts of stations in the area and element tests follow from these
        // digits, so a change here moves many expected values.
        std::vector<fx::IndexStation> stations = {
            {11046, "浜頓別", 1},   {44132, "東京", 11110},           {44121, "八王子", 11000},
            {44136, "府中", 10000}, {44141, "江戸川臨海公園北", 110}, {44137, "小河内", 11100}};
        // The day loops below run to 31 for both months, so the February files are also handed
        // values for days 30 and 31.
        for (const char* m : {"200601", "200402"}) {
            fx::write_index(data(), m, stations);
            // 44137 is left out of this list and so gets no daily and no ten-day file; its hourly
            // file is dealt with on its own further down.
            for (long s : {44132L, 44121L, 44136L, 44141L, 11046L}) {
                std::vector<fx::HourValues> hours;
                for (int d = 1; d <= 31; ++d)
                    for (int h = 1; h <= 24; ++h) {
                        fx::HourValues v;
                        v.day = d;
                        v.hour = h;
                        // Rain falls in hour 5 alone, so one cell of a day's row reads 3 and its
                        // neighbours 0, which shows whether the hours land in the right columns.
                        v.precipitation = h == 5 ? 3 : 0;
                        // Gives directions 1 to 16 in turn: hour 1 has 1 % 16 + 1 = 2, shown as
                        // NE, hour 15 has 16, shown as N, and hour 16 starts again at 1.
                        v.wind_direction = h % 16 + 1;
                        v.wind_speed = 2;
                        v.temperature = -1.5;
                        v.sunshine = 0.5;
                        // The depth grows with the day, 41 on day 1 and 71 on day 31, so a value
                        // from a wrong day can be told from the right one.
                        if (s == 11046)
                            v.snow_depth = 40 + d;
                        // One hour in the month carries flag 9. Its precipitation amount is an
                        // ordinary 0, so the cross the table shows there can only come from the
                        // flag.
                        if (d == 2 && h == 7)
                            v.flag = 9;
                        hours.push_back(v);
                    }
                fx::write_hour_file(data(), m, s, hours);
                std::vector<fx::DayValues> days;
                for (int d = 1; d <= 31; ++d) {
                    // The tests look for crosses on this day: row 23 of the precipitation month,
                    // row 34 of the wind month, row 15 of the element table, and the area day
                    // after the date dialog.
                    if (d == 12)
                        continue; // a day without a line
                    fx::DayValues v;
                    v.day = d;
                    v.precipitation_total = 3;
                    v.precipitation_max_1h = 3;
                    v.wind_speed_mean = 2.0;
                    // Day 3 alone has the speed 12, with direction 4, shown as E. It marks the row
                    // in which day 3 must appear.
                    v.wind_speed_max = d == 3 ? 12 : 4;
                    v.wind_direction_max = 4;
                    v.wind_direction_mode = 2;
                    v.temperature_mean = -1.5;
                    v.temperature_max = 3.2;
                    v.temperature_min = -4.8;
                    v.sunshine = 7.5;
                    if (s == 11046) {
                        v.snow_increase_sum = 3;
                        v.snow_depth_max = 40 + d;
                        v.snow_difference_9h = -2;
                    }
                    days.push_back(v);
                }
                fx::write_day_file(data(), m, s, days);
                std::vector<fx::TendmValues> periods;
                // Periods 1 to 3 are the ten-day parts of the month and period 4 is the whole
                // month. Amounts scale with the period, so the precipitation rows read 30, 60, 90
                // and 120, and a row taken from the wrong period shows.
                for (int p = 1; p <= 4; ++p) {
                    fx::TendmValues t;
                    t.period = p;
                    t.precipitation_total = 30 * p;
                    t.precipitation_max_1h = 25;
                    // Day, hour and tens of minutes run together: 15143 is day 15, 14:30. In the
                    // same way 23155 below is day 23, 15:50, and 14150 is day 14, 15:00.
                    t.precipitation_max_1h_time = 15143;
                    t.precipitation_max_day = 80;
                    t.precipitation_max_day_day = 7;
                    t.wind_speed_mean = 2.0;
                    t.wind_speed_max = 18;
                    t.wind_direction_max = 16;
                    t.wind_speed_max_time = 23155;
                    t.temperature_highest = 9.1;
                    t.temperature_highest_time = 14150;
                    if (s == 11046) {
                        t.snow_increase_sum = 10 * p;
                        t.snow_difference_9h_sum = 4;
                        t.snow_increase_max = 12;
                        t.snow_increase_max_day = 9;
                        t.snow_depth_max = 85;
                        // The snow time has no minutes, only day and hour: 2109 is day 21, 9
                        // o'clock.
                        t.snow_depth_max_time = 2109;
                    }
                    if (!(s == 44121 && p == 2)) // the two-element station lacks its middle ten days
                        periods.push_back(t);
                }
                fx::write_tendm_file(data(), m, s, periods);
            }
            fx::write_hour_file(data(), m, 44137, {}); // written below with another month's head
        }
        // This has to be the last write to the path, as the loop above writes the same file with
        // the right month. The path says January 2006 and the head says December 2005, so the
        // window must go by the head and show the hours as missing. February keeps the file
        // without values.
        shared::fixtures::write_bytes(data(), "vovezo/hourly/200601/area44/rh44137_200601.csv",
                                      fx::hour_file(44137, "200512", {fx::HourValues{}}));
    }
    // The program runs in prog(), where it finds the settings file that leads it to data().
    // Nothing outside the temporary folder is needed.
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

using netdaily_test::caption;
using netdaily_test::enabled;
using netdaily_test::visible;

// Row and column count from 0 and include the header row and the label columns. The text comes
// back with its blanks, and those matter: " 3 " and "3 " are different results in these tests.
std::string cell(Driver& d, const std::string& grid, int r, int c) {
    return d.grid(grid).text_matrix(r, c);
}

// Each test gets a fresh data tree and a fresh driver. The tree is declared before the driver, so
// the driver and the program in it go first and the files stay until then. A test that adds or
// spoils files does so before the program starts.
class DataWindowTest : public ::testing::Test {
  protected:
    // GoogleTest calls this once for each suite, and ElementTableTest inherits it, so the
    // registration runs more than once in one process and has to bear that.
    static void SetUpTestSuite() { register_netdaily(); }
    void opens_naming_daily(const fs::path& day, const std::string& reason);
    // Start on the month, with the element, the one-station or area form, and the area.
    void open(const std::string& yyyy, const std::string& m, const std::string& element,
              const std::string& form, int area) {
        // Only sets up the start-up menu and does not press cmdstart, so a caller can still pick
        // stations or look at the first message box. Option4 takes the four elements and Option5
        // snow, Option1 the data window, Option6 single stations and Option7 a whole area.
        d.start("netdaily", t.options());
        d.pick("FrmEdit.lstyear", yyyy);
        d.pick("FrmEdit.lstmonth", m);
        d.click("FrmEdit." + element);
        d.click("FrmEdit.Option1");
        d.click("FrmEdit." + form);
        d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
    }
    // Form6's print menu, the stations picked in Form9, the question with its sheet count, and the end
    // message.
    void print_from_form9(int per_sheet, const std::vector<int>& picks, int sheets) {
        // The form must already stand open on a table. The picks are positions in the station
        // list, not station numbers, and sheets is what the question should announce, for example
        // 2 for ten stations at nine a sheet.
        d.click("Form6.mnu_print");
        EXPECT_EQ(caption(d, "Form9.Label2"),
                  "１枚の用紙に" + std::to_string(per_sheet) +
                      "地点まで印刷できます。マウスをクリックして選択してください");
        for (int i : picks)
            d.pick("Form9.lstchiten", i);
        d.click("Form9.cmdprint");
        // A failed ASSERT leaves this helper only and not the test that called it, so the test's
        // later checks still run and may fail as a consequence.
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, std::to_string(sheets) + " 枚印刷されます。印刷を続けますか？");
        d.answer("yes");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
        d.answer("ok");
    }
    void one_station(const std::string& entry, const std::string& element = "Option4") {
        // Snow is tried with area 11 and every other element with area 44, because the tree has
        // its one snow station in area 11. The entry must be written just as the list shows it,
        // blanks and kind included.
        open("2006", "1", element, "Option6", element == "Option5" ? 11 : 44);
        d.pick("FrmEdit.lstchiten", entry);
        d.click("FrmEdit.cmdstart");
        ASSERT_TRUE(d.form("Form2").visible());
    }
    Tree t;
    Driver d;
};

} // namespace

// Checks the pure size calculations without opening a window. Sizes are in twips, 567 to the
// centimetre.
TEST(GridLayout, WorkedSizesAtBothScales) {
    // Frames that give the grids of the worked examples: 14760 x 9000 (wide) and 11400 x 6840 (narrow).
    auto month = [](int code, bool wide) {
        // The month shape takes 600 twips off the width and 2200 off the height of the frame:
        // 15360 - 600 = 14760 and 11200 - 2200 = 9000. The narrow frame gives 11400 and 6840 the
        // same way.
        return wide ? netdaily::station_month_shape(code, 31, 15360, 11200)
                    : netdaily::station_month_shape(code, 31, 12000, 9040);
    };
    struct Case {
        int code;
        bool wide;
        int col, width;
    } cases[] = {
        {1, true, 0, 738},    {1, true, 1, 1638},   {1, true, 2, 738},    {1, true, 26, 1838},
        {2, true, 27, 2038},  {5, true, 26, 1268},  {5, true, 27, 2188},  {5, true, 28, 2188},
        {1, false, 0, 855},   {1, false, 1, 1530},  {1, false, 26, 1680}, {2, false, 27, 1830},
        {5, false, 26, 1252}, {5, false, 27, 1942},
    };
    for (const Case& c : cases) {
        netdaily::GridShape s = month(c.code, c.wide);
        // The use of at() makes a shape with too few columns fail with an exception where an index
        // would read past the end.
        EXPECT_EQ(s.col_widths.at(static_cast<std::size_t>(c.col)), c.width) << c.code << c.wide << c.col;
    }
    netdaily::GridShape wide = month(1, true), narrow = month(1, false);
    EXPECT_EQ(wide.width, 14760);
    EXPECT_EQ(wide.height, 9000);
    EXPECT_EQ(wide.font_size, 10.5);
    EXPECT_EQ(wide.row_heights[1], 300);
    EXPECT_EQ(wide.row_heights[2], 30);
    EXPECT_EQ(narrow.font_size, 10);
    EXPECT_EQ(narrow.row_heights[1], 270);
    EXPECT_EQ(narrow.row_heights[2], 20);
    // 14000 twips is still narrow.
    EXPECT_EQ(netdaily::station_month_shape(1, 31, 14000, 9000).font_size, 10);
    // The wide scale starts at 14001, and the bound is on the frame width passed in, not on the
    // grid width that is left after the margins.
    EXPECT_EQ(netdaily::station_month_shape(1, 31, 14001, 9000).font_size, 10.5);

    // Leap February in precipitation: 66 rows, thin rows 2 .. 58 and 62.
    netdaily::GridShape feb = netdaily::station_month_shape(1, 29, 15360, 11200);
    // One header row, two rows for each of the 29 days (a value row and a thin one) and seven rows
    // below: 1 + 58 + 7 = 66. The seven are three ten-day rows, the thin row 62 and three rows for
    // the month. With 31 days the same count gives 70.
    EXPECT_EQ(feb.rows, 66);
    EXPECT_EQ(feb.cols, 28);
    for (int r = 1; r < feb.rows; ++r) {
        bool thin = (r <= 58 && r % 2 == 0) || r == 62;
        EXPECT_EQ(feb.row_heights[static_cast<std::size_t>(r)], thin ? 30 : 300) << r;
    }
    netdaily::GridShape four = netdaily::station_month_shape(4, 31, 15360, 11200);
    // Six rows a day, five elements and a thin row, and nothing below the days: 1 + 6 x 31 = 187.
    // Row 186 is therefore the thin row of day 31.
    EXPECT_EQ(four.rows, 187);
    EXPECT_EQ(four.cols, 32);
    EXPECT_EQ(four.row_heights[186], 30);

    // The area-day grid: 14760 x 9000 and 11400 x 6840 after its own margins.
    auto area = [](int code, bool wide) {
        // The area shape takes off 2000 twips in height where the month shape takes 2200, so the
        // frames differ from those above while the resulting grids are the same size.
        return wide ? netdaily::area_day_shape(code, 8, 15360, 11000)
                    : netdaily::area_day_shape(code, 8, 12000, 8840);
    };
    struct AreaCase {
        int code;
        bool wide;
        int col, width;
    } area_cases[] = {
        {1, true, 1, 738},    {1, true, 0, 2138},   {5, true, 0, 2438},   {4, true, 0, 1238},
        {4, true, 1, 938},    {1, true, 25, 1238},  {4, true, 26, 938},   {5, true, 25, 1268},
        {5, true, 27, 2338},  {1, false, 1, 1069},  {1, false, 0, 2119},  {5, false, 0, 2344},
        {4, false, 0, 1444},  {4, false, 1, 1219},  {1, false, 25, 1444}, {4, false, 26, 1219},
        {5, false, 25, 1466}, {5, false, 27, 2269},
    };
    for (const AreaCase& c : area_cases)
        EXPECT_EQ(area(c.code, c.wide).col_widths.at(static_cast<std::size_t>(c.col)), c.width)
            << c.code << c.wide << c.col;
    netdaily::GridShape a1 = area(1, false), a2 = area(2, false);
    // Eight stations with a value row and a thin row each, under one header: 1 + 2 x 8 = 17.
    EXPECT_EQ(a1.rows, 17);
    EXPECT_EQ(a1.row_heights[0], 270);
    EXPECT_EQ(a2.row_heights[0], 360);
    EXPECT_EQ(a1.row_heights[1], 270);
    EXPECT_EQ(a1.row_heights[2], 27);
    // An area without stations still gives a grid of one row, the header, so code that fills the
    // header needs no special case.
    EXPECT_EQ(netdaily::area_day_shape(2, 0, 15360, 11000).rows, 1);
}

TEST_F(DataWindowTest, PrecipitationMonthOfAFourElementStation) {
    one_station("44132東京  (４要素)");
    EXPECT_EQ(d.form("Form2").caption(), "データ表示画面");
    EXPECT_TRUE(visible(d, "Form2.lblchuui"));
    // The window opens on the four elements, so the group has to be chosen before the
    // precipitation grid can be checked. The notice and the first print item are hidden in this
    // group.
    d.click("Form2.mnu_yoso1");
    EXPECT_FALSE(visible(d, "Form2.lblchuui"));
    EXPECT_FALSE(visible(d, "Form2.mnu_print1"));
    const std::string g = "Form2.MSFlexGrid1";
    EXPECT_EQ(d.grid(g).rows(), 70);
    EXPECT_EQ(d.grid(g).cols(), 28);
    EXPECT_EQ(cell(d, g, 0, 0), "日付");
    EXPECT_EQ(cell(d, g, 0, 2), "01時");
    EXPECT_EQ(cell(d, g, 0, 25), "24時");
    EXPECT_EQ(cell(d, g, 0, 26), "日合計");
    EXPECT_EQ(cell(d, g, 1, 0), "1日");
    EXPECT_EQ(cell(d, g, 1, 1), "降水量   (mm)");
    // Day d stands in row 2d - 1 and hour h in column h + 1. Hour 5 of day 1 is thus cell (1, 6),
    // hour 7 of day 2 is (3, 8), and the total of day 12 is in row 23.
    EXPECT_EQ(cell(d, g, 1, 6), " 3 ");
    EXPECT_EQ(cell(d, g, 1, 2), " 0 ");
    EXPECT_EQ(cell(d, g, 3, 8), "× ");   // day 2, hour 7: flag 9
    EXPECT_EQ(cell(d, g, 23, 26), "× "); // day 12 has no line
    // Row 2 is the thin row under day 1. It holds one blank and not an empty text.
    EXPECT_EQ(cell(d, g, 2, 0), " ");
    EXPECT_EQ(cell(d, g, 63, 0), "旬集計");
    EXPECT_EQ(cell(d, g, 63, 1), "上旬計");
    // Rows 63 to 65 are the ten-day totals, so the last of them is period 3 with 3 x 30 = 90. Row
    // 66 is thin, and row 67 is period 4, the month, with 120.
    EXPECT_EQ(cell(d, g, 65, 26), " 90 ");
    EXPECT_EQ(cell(d, g, 67, 0), "月集計");
    EXPECT_EQ(cell(d, g, 67, 26), " 120 ");
    EXPECT_EQ(cell(d, g, 68, 26), " 80 【7日】");
    EXPECT_EQ(cell(d, g, 69, 1), "1時間最大と起日");
    EXPECT_EQ(cell(d, g, 69, 27), " 25 【15日14:30】");
    EXPECT_EQ(caption(d, "Form2.lblnokori"), "（表示地点1番目／選択地点数1）");
    EXPECT_EQ(caption(d, "Form2.lbltitle1"), "2006年1月");
    // With a single station chosen there is nothing to step to in either direction, and a month
    // table has no day to choose, so all three menu entries are off.
    EXPECT_FALSE(enabled(d, "Form2.mnu_chitenup"));
    EXPECT_FALSE(enabled(d, "Form2.mnu_chitendown"));
    EXPECT_FALSE(enabled(d, "Form2.mnu_hi_sentaku"));
}

TEST_F(DataWindowTest, WindTemperatureAndFourElementCells) {
    one_station("44132東京  (４要素)");
    const std::string g = "Form2.MSFlexGrid1";
    // Four elements: day blocks of six rows, no rows below the days.
    EXPECT_EQ(d.grid(g).rows(), 187);
    EXPECT_EQ(cell(d, g, 2, 1), "風向  (16方位)");
    // The tree has 0.5 hours of sunshine in every hour of the day, yet hour 2 shows a blank and
    // hour 5 the value. Sunshine cells in the dead of night stay empty whatever the file says.
    EXPECT_EQ(cell(d, g, 5, 3), " ");    // sunshine of hour 2
    EXPECT_EQ(cell(d, g, 5, 6), "0.5 "); // hour 5
    // Day 3 starts at row 1 + 2 x 6 = 13, and wind speed is the third line of a day, so its
    // greatest speed stands in row 15.
    EXPECT_EQ(cell(d, g, 15, 27), " 12   E");
    d.click("Form2.mnu_yoso2");
    // Three rows a day, direction, speed and a thin row, and five below: 1 + 93 + 5 = 99. Day 3
    // starts at row 7 and day 12 at row 34.
    EXPECT_EQ(d.grid(g).rows(), 99);
    EXPECT_EQ(cell(d, g, 1, 2), " NE "); // hour 1: direction 2 with flag 0
    EXPECT_EQ(cell(d, g, 8, 27), " 12   E");
    EXPECT_EQ(cell(d, g, 1, 28), " NE ");
    EXPECT_EQ(cell(d, g, 98, 27), " 18   N 【23日15:50】");
    EXPECT_EQ(cell(d, g, 34, 28), "× "); // day 12: no line, the missing direction
    d.click("Form2.mnu_yoso3");
    // Temperature, sunshine and a thin row make three rows a day, with six rows below the days: 1
    // + 93 + 6 = 100. The month's highest temperature is in the last row, 99.
    EXPECT_EQ(d.grid(g).rows(), 100);
    EXPECT_EQ(cell(d, g, 1, 2), "-1.5 ");
    EXPECT_EQ(cell(d, g, 2, 4), " ");
    EXPECT_EQ(cell(d, g, 2, 26), "7.5 ");
    EXPECT_EQ(cell(d, g, 99, 28), "9.1 【14日15:00】");
}

TEST_F(DataWindowTest, RainOnlyAndTwoElementStationsShowWhatTheyObserve) {
    open("2006", "1", "Option4", "Option6", 44);
    // This list entry takes all stations of the area at once. They are then walked with the two
    // step menus, where the chosen element group stays in force from station to station.
    d.pick("FrmEdit.lstchiten", "44---府県内全地点");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    // The stations of the list in order: 44132, 44121, 44136, 44141, 44137.
    EXPECT_FALSE(enabled(d, "Form2.mnu_chitendown"));
    EXPECT_TRUE(enabled(d, "Form2.mnu_chitenup"));
    d.click("Form2.mnu_chitenup");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "44121八王子  (２要素)（東京都）  ");
    EXPECT_TRUE(enabled(d, "Form2.mnu_chitendown"));
    EXPECT_TRUE(enabled(d, "Form2.mnu_chitenup"));
    // Its file lacks the middle ten days: that row is missing, never the last station's.
    d.click("Form2.mnu_yoso1");
    EXPECT_EQ(cell(d, "Form2.MSFlexGrid1", 64, 26), "× ");
    d.click("Form2.mnu_yoso3");
    // The station has no temperature, so a label takes the grid's place. The element menu stays
    // on, because it is the way back to a group the station does observe.
    EXPECT_FALSE(visible(d, "Form2.MSFlexGrid1"));
    EXPECT_TRUE(visible(d, "Form2.Label1"));
    EXPECT_TRUE(enabled(d, "Form2.mnu_yososelect"));
    d.click("Form2.mnu_yoso2");
    EXPECT_TRUE(visible(d, "Form2.MSFlexGrid1"));
    d.click("Form2.mnu_chitenup");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "44136府中  (雨のみ)（東京都）  ");
    // The step keeps the wind group, which a rain-only station lacks, so the grid is hidden again.
    // Here the element menu is off as well, since there is no other group to choose.
    EXPECT_FALSE(visible(d, "Form2.MSFlexGrid1"));
    EXPECT_FALSE(enabled(d, "Form2.mnu_yososelect"));
    // From 44136 over 44141 to 44137, the fifth and last station, where stepping further is
    // switched off.
    d.click("Form2.mnu_chitenup");
    d.click("Form2.mnu_chitenup");
    EXPECT_FALSE(enabled(d, "Form2.mnu_chitenup"));
    // A head of another month: every hour missing.
    d.click("Form2.mnu_yoso4");
    EXPECT_EQ(cell(d, "Form2.MSFlexGrid1", 1, 6), "× ");
    EXPECT_EQ(caption(d, "Form2.lblnokori"), "（表示地点5番目／選択地点数5）");
    // A rain-only station asked for the four elements shows its precipitation.
    d.click("Form2.mnu_chitendown");
    d.click("Form2.mnu_chitendown");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "44136府中  (雨のみ)（東京都）  ");
    EXPECT_TRUE(visible(d, "Form2.MSFlexGrid1"));
    // The width tells which table is shown: the precipitation grid has 28 columns and the
    // four-element grid 32.
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").cols(), 28);
}

// A huge file in a station file's place is not taken for a missing one: the user is told which file is too
// large and the bound, once for each file, and the table opens with what could be read.
TEST_F(DataWindowTest, AHugeStationFileIsToldAsTooLarge) {
    const fs::path day = t.data() / "vovezo/daily/200601/area44/rd44132_200601.csv";
    ASSERT_TRUE(fs::exists(day));
    // Grows the file to 2 x 1024 x 1024 x 1024 = 2147483648 bytes, the number expected in the
    // message. The length is set without writing the bytes, and the reader has to refuse it by its
    // size, before it tries to hold the content.
    fs::resize_file(day, 2ull << 30);
    open("2006", "1", "Option4", "Option6", 44);
    d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
    d.click("FrmEdit.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    const std::string text = d.box()->msg.prompt;
    // A search backwards from position 0 can only match at the very start, so this checks how the
    // message begins. The whole text is not compared, as it also holds the path of the temporary
    // folder.
    EXPECT_EQ(text.rfind("ファイルが大きすぎるため読み込めません\r", 0), 0u) << text;
    // The bound in the message is 16 x 1024 x 1024 = 16777216 bytes.
    EXPECT_NE(text.find("rd44132_200601.csv\r大きさ 2147483648 バイト（読み込めるのは 16777216 バイトまで）"),
              std::string::npos)
        << text;
    d.answer("ok");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.form("Form2").visible());
}

// A station file that is there but cannot be read is named, where a missing one leaves its values lacking
// without a word: a folder in the hourly file's place and a pipe in the daily file's (which must not hold the
// reader up), each told once, and the table opens with what could be read.
TEST_F(DataWindowTest, AStationFileThatIsThereButCannotBeReadIsNamed) {
    const fs::path area = t.data() / "vovezo";
    const fs::path hour = area / "hourly/200601/area44/rh44132_200601.csv";
    const fs::path day = area / "daily/200601/area44/rd44132_200601.csv";
    // The file must go first, since a folder cannot be created under a name that is taken.
    fs::remove(hour);
    fs::create_directory(hour);
    ASSERT_TRUE(shared::fixtures::write_bad_file(t.data(), "vovezo/daily/200601/area44/rd44132_200601.csv",
                                                 shared::fixtures::BadFile::fifo, ""));
    // The ten-day file is truly missing, as the contrast to the two others. The check for no
    // further box after the loop covers it.
    fs::remove(area / "10day_monthly/200601/area44/r10dm44132_200601.csv");
    open("2006", "1", "Option4", "Option6", 44);
    d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
    d.click("FrmEdit.cmdstart");
    // The order counts: the hourly file is told before the daily one, each in a box of its own,
    // and the second box appears only after the first is answered.
    const std::pair<fs::path, std::string> named[] = {
        {hour, "ファイルではなくフォルダーです"},
        {day, "ファイルではありません（名前付きパイプまたは装置）"}};
    for (const auto& [file, reason] : named) {
        ASSERT_NE(d.box(), nullptr) << file;
        EXPECT_EQ(d.box()->msg.prompt, "ファイルを読み込めませんでした。\r" + file.string() + ": " + reason);
        d.answer("ok");
    }
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.form("Form2").visible());
    EXPECT_EQ(cell(d, "Form2.MSFlexGrid1", 1, 2), "× ");
}

// Tokyo's month opened with its daily file `day` unreadable: the one box names it with `reason`, and the
// table opens with what could be read.
void DataWindowTest::opens_naming_daily(const fs::path& day, const std::string& reason) {
    // The caller must have spoiled the file already, because the program reads it when cmdstart is
    // clicked.
    open("2006", "1", "Option4", "Option6", 44);
    d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
    d.click("FrmEdit.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルを読み込めませんでした。\r" + day.string() + ": " + reason);
    d.answer("ok");
    // Exactly one box may come for the file, so after the answer there must be none left.
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.form("Form2").visible());
}

// A file its reader may not read is named too (as root, which reads anything, the case runs as another user).
TEST_F(DataWindowTest, AStationFileWithoutLeaveToReadIsNamed) {
    RUN_AS_UNPRIVILEGED_USER();
    const fs::path day = t.data() / "vovezo/daily/200601/area44/rd44132_200601.csv";
    // Takes the right to read from the owner too. The folder can still be cleared afterwards,
    // since deleting a file depends on the rights of the folder around it and not on those of the
    // file.
    fs::permissions(day, fs::perms::none);
    opens_naming_daily(day, platform::files::system_error_text(EACCES));
}

// A link in a loop in the daily file's place is no missing file: it is named, with the system's reason.
TEST_F(DataWindowTest, AStationFileLinkedInALoopIsNamed) {
    const fs::path day = t.data() / "vovezo/daily/200601/area44/rd44132_200601.csv";
    ASSERT_TRUE(shared::fixtures::write_bad_file(t.data(), "vovezo/daily/200601/area44/rd44132_200601.csv",
                                                 shared::fixtures::BadFile::unreadable, ""));
    // The expected text comes from the same error number the system gives for a loop of links, so
    // the test does not depend on how the system words it.
    opens_naming_daily(day, platform::files::system_error_text(ELOOP));
}

namespace {
// The lines of a file's bytes, each with its line end; the last one as the file has it.
std::vector<std::string> file_lines(const fs::path& file) {
    // Opened as binary so that the carriage returns stay in the lines, which are later written
    // back byte for byte.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        // When no line end is left, find gives the largest possible number and the minimum falls
        // back to the last byte. For "a\r\nb" the first line ends at 2, and the second starts at 3
        // and ends at 3, giving "b". An empty file never enters the loop, so size() - 1 cannot
        // wrap round.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size() - 1);
        lines.push_back(bytes.substr(start, end + 1 - start));
        start = end + 1;
    }
    return lines;
}
} // namespace

// A station's three files as their layout allows them, each read line by line to its end: the last line
// without its end, the data lines in another order, a blank line and a line of a day the month lacks after
// them. Each month of a station, and each area's day, opens without a word and shows what the files written
// whole show.
TEST(StationFilesAsTheirLayoutAllows, OpenWithoutAWordAndShowTheirValues) {
    // A plain TEST has no fixture to register the program. It is plain because each comparison
    // needs a data tree and a driver of its own.
    register_netdaily();
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<Lines(Lines data)> change; // the data lines, after the head the reader skips
    };
    const Case cases[] = {
        {"the last line without its end",
         [](Lines v) {
             // Takes off the carriage return and line feed, so that the file ends on its last
             // value. This needs at least one line that ends in both, which the size check in the
             // loop below sees to.
             v.back().resize(v.back().size() - 2);
             return v;
         }},
        {"the data lines in reverse order",
         [](Lines v) {
             // Passes only if the reader files each value under the number the line itself carries
             // and not under the line's position in the file.
             std::reverse(v.begin(), v.end());
             return v;
         }},
        {"a blank line and a day of no month after the last",
         [](Lines v) {
             v.push_back("\r\n");
             // A copy of the first data line with its first two characters changed to 40 and the
             // rest, line end included, kept. A reader that used the number as an index unchecked
             // would write outside its month.
             v.push_back("40" + v.front().substr(2));
             return v;
         }},
    };
    struct File {
        const char* folder;
        std::size_t head; // the lines before the data lines
    };
    const File files[] = {{"hourly", 4}, {"daily", 5}, {"10day_monthly", 0}};
    // The grid of one station's month (Tokyo's) or of an area's day, and every box that came before it.
    auto show = [](const Tree& t, bool area_day) {
        Driver d;
        d.start("netdaily", t.options());
        d.pick("FrmEdit.lstyear", "2006");
        d.pick("FrmEdit.lstmonth", "1");
        d.click("FrmEdit.Option4");
        d.click("FrmEdit.Option1");
        d.click(area_day ? "FrmEdit.Option7" : "FrmEdit.Option6");
        d.click("FrmEdit.Label1(44)");
        if (!area_day)
            d.pick("FrmEdit.lstchiten", "44132東京  (４要素)");
        d.click("FrmEdit.cmdstart");
        std::vector<std::string> cells;
        // The bound of five keeps the test from running for ever if a box should come back after
        // every answer.
        for (int i = 0; d.box() && i < 5; ++i) {
            cells.push_back("box: " + d.box()->msg.prompt);
            d.answer("ok");
        }
        EXPECT_TRUE(d.form("Form2").visible());
        const auto& g = d.grid(area_day ? "Form2.MSFlexGrid2" : "Form2.MSFlexGrid1");
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                cells.push_back(g.text_matrix(r, c));
        return cells;
    };
    for (bool area_day : {false, true}) {
        // The untouched tree gives the expected cells, taken once for each kind of table. Nothing
        // is spelled out here, so the test follows any change in the data or the layout.
        const Tree whole;
        const std::vector<std::string> want = show(whole, area_day);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (area_day ? ", an area's day" : ", a station's month"));
            // A new tree for each case, so that the changes of one case do not add to those of the
            // next.
            Tree t;
            for (const File& f : files)
                for (const auto& e :
                     fs::directory_iterator(t.data() / "vovezo" / f.folder / "200601/area44")) {
                    Lines lines = file_lines(e.path());
                    // Files with one data line or none are skipped, so the change functions may
                    // use front() and back() freely. An hourly file is left alone at five lines or
                    // fewer, four of head and one of data.
                    if (lines.size() <= f.head + 1)
                        continue; // a file of no data lines (44137's hours, of another month)
                    // The data lines are copied out before the next statement cuts the list down
                    // to the head; the other way round they would be lost.
                    Lines data(lines.begin() + static_cast<std::ptrdiff_t>(f.head), lines.end());
                    lines.resize(f.head);
                    for (std::string& l : c.change(data))
                        lines.push_back(std::move(l));
                    // The stream goes at the end of the loop body and with that writes out its
                    // buffer, so the files are complete before the table is opened.
                    std::ofstream out(e.path(), std::ios::binary | std::ios::trunc);
                    for (const std::string& l : lines)
                        out << l;
                }
            const std::vector<std::string> got = show(t, area_day);
            // Equal length is a precondition of the loop below, which uses one index for both
            // lists, so this has to be an ASSERT.
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_EQ(got[i], want[i]) << i;
        }
    }
}

TEST_F(DataWindowTest, SnowMonth) {
    one_station("11046浜頓別  (積雪)", "Option5");
    const std::string g = "Form2.MSFlexGrid1";
    EXPECT_FALSE(enabled(d, "Form2.mnu_yososelect"));
    EXPECT_FALSE(visible(d, "Form2.mnu_print1"));
    EXPECT_TRUE(visible(d, "Form2.mnu_print2"));
    // Two rows a day and six below: 1 + 62 + 6 = 69. Rows 63 to 65 are the ten-day parts, row 67
    // the month's sum of 4 x 10 = 40 and row 68 the extremes with their dates.
    EXPECT_EQ(d.grid(g).rows(), 69);
    EXPECT_EQ(cell(d, g, 0, 28), "９時～翌日９時積雪差");
    EXPECT_EQ(cell(d, g, 1, 1), "積雪深(cm)");
    // The depth on day 1 is 40 + 1 = 41, and hour 1 stands in column 2, after the day and the
    // label.
    EXPECT_EQ(cell(d, g, 1, 2), " 41 ");
    EXPECT_EQ(cell(d, g, 1, 28), "-2 ");
    EXPECT_EQ(cell(d, g, 63, 26), " 10 ");
    EXPECT_EQ(cell(d, g, 67, 26), " 40 ");
    EXPECT_EQ(cell(d, g, 68, 27), "85 【21日09時】");
    EXPECT_EQ(cell(d, g, 68, 26), "12 【9日】");
}

TEST_F(DataWindowTest, AreaDayBlocksByKindTitlesAndTheDateDialog) {
    open("2006", "1", "Option4", "Option7", 44);
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    const std::string g = "Form2.MSFlexGrid2";
    EXPECT_FALSE(visible(d, "Form2.MSFlexGrid1"));
    EXPECT_TRUE(enabled(d, "Form2.mnu_hi_sentaku"));
    EXPECT_FALSE(enabled(d, "Form2.mnu_chitenup"));
    EXPECT_TRUE(visible(d, "Form2.mnu_print3"));
    EXPECT_FALSE(visible(d, "Form2.mnu_print2"));
    // Five stations with six rows each under the header: 1 + 5 x 6 = 31. Station n starts at row
    // 6n - 5, so 44141, the fourth, starts at row 19.
    EXPECT_EQ(d.grid(g).rows(), 31);
    EXPECT_EQ(cell(d, g, 0, 0), "観測所名");
    EXPECT_EQ(cell(d, g, 0, 2), "01時");
    EXPECT_EQ(cell(d, g, 1, 0), "44132");
    EXPECT_EQ(cell(d, g, 2, 0), "東京 ");
    EXPECT_EQ(cell(d, g, 3, 0), "  (４要素)");
    // An eight-character name fills the name cell and starts the third again on its last character.
    EXPECT_EQ(cell(d, g, 19, 0), "44141");
    EXPECT_EQ(cell(d, g, 20, 0), "江戸川臨海公園北");
    EXPECT_EQ(cell(d, g, 21, 0), "北  (気温・日照)");
    EXPECT_EQ(cell(d, g, 1, 6), " 3 ");
    EXPECT_EQ(caption(d, "Form2.lbltitle1"), "2006年1月1日");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "東京都(5地点)  【４要素(積雪を除く)】");

    d.click("Form2.mnu_yoso2");
    // Only stations that observe the chosen group keep a block, here of three rows: 1 + 3 x 3 =
    // 10. The blocks close up without gaps, and so 44121 starts at row 4.
    EXPECT_EQ(d.grid(g).rows(), 10); // 44132, 44121, 44137 observe wind
    EXPECT_EQ(cell(d, g, 1, 0), "44132東京 ");
    EXPECT_EQ(cell(d, g, 4, 0), "44121八王子 ");
    EXPECT_EQ(cell(d, g, 2, 26), " 4   E");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "東京都(3地点)  【上段：風向(16方位)　下段：風速(m/s)】");
    d.click("Form2.mnu_yoso3");
    EXPECT_EQ(d.grid(g).rows(), 10); // 44132, 44141, 44137
    EXPECT_EQ(cell(d, g, 4, 0), "44141江戸川臨海公園北 ");
    // The name stands in the upper of the station's two value rows and the lower has an empty name
    // cell. That lower row is still a row of values and goes out with the clipboard copy.
    EXPECT_EQ(cell(d, g, 2, 0), "");
    d.click("Form2.mnu_yoso1");
    // Four stations with a value row and a thin row each: 1 + 4 x 2 = 9.
    EXPECT_EQ(d.grid(g).rows(), 9); // all but the temperature-and-sunshine station

    // The date dialog reads and refills the shown group for another day.
    d.click("Form2.mnu_hi_sentaku");
    d.pick("Form3.List1", "12日");
    d.click("Form3.Command2");
    EXPECT_EQ(caption(d, "Form2.lbltitle1"), "2006年1月12日");
    // This group has no label column, so hours 1 to 24 are in columns 1 to 24 and column 25 is the
    // day's total. Day 12 has no line in the daily file, hence the cross.
    EXPECT_EQ(cell(d, g, 1, 25), "× ");
    EXPECT_EQ(d.grid(g).rows(), 9);
}

TEST_F(DataWindowTest, ClipboardLeavesOutTheThinRowsAndKeepsMarks) {
    open("2006", "1", "Option4", "Option7", 44);
    d.click("FrmEdit.cmdstart");
    d.click("Form2.mnu_yoso1");
    d.click("Form2.mnu_clip_out");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string text = d.clipboard();
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // The split relies on every line, the last one too, ending in a carriage return and line
        // feed; the two added to end step over them.
        std::size_t end = text.find("\r\n", at);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 6u); // the title, the header and four stations
    EXPECT_EQ(lines[0], "東京都(4地点)  【降水量(mm)】\t2006年1月1日");
    EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), "観測所名＼観測時刻");
    // The 20 counts bytes and not characters: 5 for the number, 6 for the two characters of the
    // name in UTF-8, 1 blank, and twice a tab with a value of three bytes.
    EXPECT_EQ(lines[2].substr(0, 20), "44132東京 \t 0 \t 0 ");
    // 27 columns have 26 tabs between them: the name, 24 hours and two columns for the day.
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\t'), 26);

    // The temperature rows: two lines a station, the thin rows left out by their empty marks.
    d.click("Form2.mnu_yoso3");
    d.click("Form2.mnu_clip_out");
    d.answer("ok");
    text = d.clipboard();
    // The title, the header and two lines for each of the three stations that observe temperature
    // or sunshine, eight line ends in all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 2 * 3);
}

TEST_F(DataWindowTest, TheWindowKeepsToWhatItShowsWhenTheMenuChanges) {
    one_station("44132東京  (４要素)");
    // The user switches the start-up menu to the area form while the station month stays open.
    d.click("FrmEdit.Option7");
    // Choosing a group fills the grid again, which is when the window could wrongly consult the
    // menu. It must go by the form and station it was opened with, and so must the title in the
    // copy below.
    d.click("Form2.mnu_yoso1");
    EXPECT_TRUE(visible(d, "Form2.MSFlexGrid1"));
    EXPECT_FALSE(visible(d, "Form2.MSFlexGrid2"));
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").cols(), 28);
    d.click("Form2.mnu_clip_out");
    d.answer("ok");
    EXPECT_EQ(d.clipboard().substr(0, d.clipboard().find("\r\n")),
              "44132東京  (４要素)（東京都）  \t2006年1月");
    // The close box closes as the menu does: the start button waits again.
    d.close("Form2");
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
    EXPECT_EQ(d.control("FrmEdit.cmdstart").state().back_color, 0x00C0C0C0u);
}

TEST_F(DataWindowTest, EndMenuEndsTheProgramWithTheDateDialogOpen) {
    open("2006", "1", "Option4", "Option7", 44);
    d.click("FrmEdit.cmdstart");
    d.click("Form2.mnu_hi_sentaku");
    // The click comes while Form3 still stands open. The dialog must neither hold the click back
    // nor keep the program alive after it.
    d.click("Form2.mnu_end");
    EXPECT_TRUE(d.ended());
}

namespace {

namespace draw = platform::draw;

// Gives copies in drawing order, so the result stays valid when later prints move the documents.
// Lines and other items are passed over.
std::vector<draw::TextItem> texts_of(const draw::Page& page) {
    std::vector<draw::TextItem> v;
    for (const auto& item : page.items)
        if (auto* t = std::get_if<draw::TextItem>(&item))
            v.push_back(*t);
    return v;
}

// Finds the first item with exactly this text, blanks included. The pointer leads into the vector
// passed in, so that vector must outlive it; with a temporary the result is only good for a
// comparison with null in the same statement.
const draw::TextItem* find_text(const std::vector<draw::TextItem>& v, const std::string& s) {
    for (const auto& t : v)
        if (t.text == s)
            return &t;
    return nullptr;
}

// Heights in centimetres, 567 twips each, in the order drawn and not sorted. The tests take back()
// as the bottom rule, which holds as long as a sheet draws its bottom rule last.
std::vector<double> horizontal_rules_cm(const draw::Page& page) {
    std::vector<double> v;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->y1 == l->y2)
            v.push_back(l->y1 / 567);
    return v;
}

} // namespace

TEST_F(DataWindowTest, PrecipitationMonthSheet) {
    one_station("44132東京  (４要素)");
    d.click("Form2.mnu_yoso1");
    d.click("Form2.mnu_print2");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("yes");
    EXPECT_EQ(d.box(), nullptr); // no message after the print
    EXPECT_FALSE(d.form("Form5").loaded());
    // Redrawing of the grid has to be on again after the print, or the table on the screen would
    // stay frozen.
    EXPECT_TRUE(d.grid("Form2.MSFlexGrid1").redraw());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 1u);
    auto t = texts_of(doc.pages[0]);
    const draw::TextItem* title = find_text(t, "44132東京  (４要素)（東京都）  ");
    ASSERT_NE(title, nullptr);
    // Positions on the sheet are in twips: 567 is 1 cm from the left. The half twip of tolerance
    // allows for rounding and nothing more.
    EXPECT_NEAR(title->x, 567, 0.5);
    EXPECT_NEAR(title->y, 1.25 * 567, 0.5);
    const draw::TextItem* month = find_text(t, "2006年1月");
    ASSERT_NE(month, nullptr);
    EXPECT_NEAR(month->x, 24.9 * 567, 0.5);
    const draw::TextItem* heading = find_text(t, "　　日合計");
    ASSERT_NE(heading, nullptr);
    // The left margin, the label columns and 24 hour columns of 0.88 cm, then 0.1 cm inside the
    // next column: 1 + 3.2 + 21.12 + 0.1 = 25.42 cm.
    EXPECT_NEAR(heading->x, (1 + 3.2 + 24 * 0.88 + 0.1) * 567, 0.5);
    EXPECT_NE(find_text(t, " 1時間最大"), nullptr);
    EXPECT_NE(find_text(t, " 1日"), nullptr); // days 1 to 9 with a leading blank
    EXPECT_NE(find_text(t, "10日"), nullptr);
    // The month's largest 1-hour amount: its value on the line below its label, the date under it at 6 pt.
    const draw::TextItem* date = find_text(t, "【15日14:30】");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.size, 6);
    EXPECT_NEAR(date->y, (1.3 + 40 * 0.45) * 567, 0.5);
    const draw::TextItem* day = find_text(t, "   80 ");
    ASSERT_NE(day, nullptr);
    EXPECT_NE(find_text(t, "【7日】"), nullptr);
    auto rules = horizontal_rules_cm(doc.pages[0]);
    EXPECT_NEAR(rules.back(), 19.63, 0.001); // the bottom rule of a 31-day month
}

TEST_F(DataWindowTest, FourElementMonthOnThreeSheetsAndTheOtherGroups) {
    one_station("44132東京  (４要素)");
    d.click("Form2.mnu_print2");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  3 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    // The days are split 1 to 10, 11 to 20 and 21 to 31, so the last sheet carries eleven days and
    // the first ends before the 11th.
    ASSERT_EQ(doc.pages.size(), 3u); // no empty sheet after the last
    auto first = texts_of(doc.pages[0]), third = texts_of(doc.pages[2]);
    EXPECT_NE(find_text(first, " 9日"), nullptr);
    EXPECT_EQ(find_text(first, "11日"), nullptr);
    EXPECT_NE(find_text(third, "31日"), nullptr);
    EXPECT_NE(find_text(third, "44132東京  (４要素)（東京都）  "), nullptr);
    EXPECT_NE(find_text(third, " 合計"), nullptr);
    const draw::TextItem* month = find_text(third, "2006年1月");
    ASSERT_NE(month, nullptr);
    EXPECT_NEAR(month->x, 23.1 * 567, 0.5);
    auto rules = horizontal_rules_cm(doc.pages[2]);
    EXPECT_NEAR(rules.back(), 18.68, 0.001); // day 21 to 31 end at line 56

    struct Case {
        const char* menu;
        double bottom;
    } cases[] = {{"Form2.mnu_yoso2", 19.19}, {"Form2.mnu_yoso3", 19.46}};
    for (const Case& c : cases) {
        d.click(c.menu);
        d.click("Form2.mnu_print2");
        d.answer("yes");
        // The reference is good for this round only, because the next print may move the
        // documents. It is used up before the loop goes on.
        const auto& page = d.printed().back().pages.at(0);
        EXPECT_NEAR(horizontal_rules_cm(page).back(), c.bottom, 0.001) << c.menu;
    }
    EXPECT_NE(find_text(texts_of(d.printed()[1].pages[0]), "  最大風速"), nullptr);
    EXPECT_NE(find_text(texts_of(d.printed()[2].pages[0]), "      最高"), nullptr);

    // In the summary block every value stands on the line of its row: the most frequent direction on its
    // day's wind-direction line, the sunshine total on its sunshine line, clear of the rule under the day.
    const auto& sheet = d.printed()[0].pages[0]; // read again: later prints moved the first
    auto sheet_texts = texts_of(sheet);
    // Finds a text by its place, within one twip, whatever it says. It captures the list by
    // reference and returns a pointer into it. The cast gives both returns the same type, without
    // which the lambda would not compile.
    auto at_x = [&](double x_cm, double y) {
        for (const auto& t : sheet_texts)
            if (std::abs(t.x - x_cm * 567) < 1 && std::abs(t.y - y) < 1)
                return &t;
        return static_cast<const draw::TextItem*>(nullptr);
    };
    std::vector<double> direction_lines, sunshine_lines;
    for (const auto& t : sheet_texts) {
        if (t.text == "風向  (16方位)")
            direction_lines.push_back(t.y);
        if (t.text == "日照時間(時間)")
            sunshine_lines.push_back(t.y);
    }
    // The loop below indexes both lists by day, so there must be one line for each of the ten days
    // of the sheet.
    ASSERT_EQ(direction_lines.size(), 10u);
    ASSERT_EQ(sunshine_lines.size(), 10u);
    auto day_rules = horizontal_rules_cm(sheet);
    for (int day = 0; day < 10; ++day) {
        const draw::TextItem* mode = at_x(27.23, direction_lines[day]);
        ASSERT_NE(mode, nullptr) << "day " << day + 1;
        EXPECT_NE(mode->text.find_first_not_of(' '), std::string::npos) << "day " << day + 1;
        const draw::TextItem* total = at_x(22.73, sunshine_lines[day]);
        ASSERT_NE(total, nullptr) << "day " << day + 1;
        // The ink box is the part of the text that is really drawn, measured from the text's own
        // position. It can be absent, so it is tested before use.
        auto ink = draw::text_ink_twips(total->font, total->text);
        ASSERT_TRUE(ink) << "day " << day + 1;
        // Rules are in centimetres and texts in twips, hence the factor. A rule that only touches
        // the edge of the ink passes, as both comparisons are strict.
        for (double rule : day_rules)
            EXPECT_FALSE(rule * 567 > total->y + ink->top && rule * 567 < total->y + ink->bottom)
                << "day " << day + 1 << ": the rule at " << rule << " cm through " << total->text;
    }
}

TEST_F(DataWindowTest, SnowSheetAndTheRefusals) {
    one_station("11046浜頓別  (積雪)", "Option5");
    // The start-up menu switched to the four elements under the open window: the snow table still prints.
    d.click("FrmEdit.Option4");
    d.click("Form2.mnu_print2");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts_of(d.printed()[0].pages[0]);
    EXPECT_NE(find_text(t, "9時～9時差"), nullptr);
    EXPECT_NE(find_text(t, "  85 【21日09時】"), nullptr);
    EXPECT_NEAR(horizontal_rules_cm(d.printed()[0].pages[0]).back(), 19.09, 0.001);

    // A declined question prints nothing.
    d.click("Form2.mnu_print2");
    d.answer("no");
    EXPECT_EQ(d.printed().size(), 1u);
    EXPECT_FALSE(d.form("Form5").loaded());

    // Without a printer nothing goes out and the user is told.
    d.backend().set_printers({});
    d.click("Form2.mnu_print2");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, shared::print::kNotPrinted);
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
    EXPECT_FALSE(d.form("Form5").loaded());
    // The failed print has to clean up as a good one does: the print form is gone and the grid
    // redraws again.
    EXPECT_TRUE(d.grid("Form2.MSFlexGrid1").redraw());
}

TEST_F(DataWindowTest, AHiddenGridHasNothingToPrint) {
    open("2006", "1", "Option4", "Option6", 44);
    d.pick("FrmEdit.lstchiten", "44121八王子  (２要素)");
    d.click("FrmEdit.cmdstart");
    d.click("Form2.mnu_yoso3"); // a two-element station has no temperature: the grid is hidden
    d.click("Form2.mnu_print2");
    // The refusal comes in place of the question with the sheet count, so no print is ever begun.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷する表がありません。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
}

TEST(ElementLayout, WorkedSizes) {
    netdaily::GridShape wide = netdaily::element_table_shape(1, 29, 2, 15360, 11520);
    EXPECT_EQ(wide.width, 14660);
    EXPECT_EQ(wide.height, 9620);
    EXPECT_EQ(wide.rows, 49);
    // One column for the days and three for each station, two of values and a separator: 1 + 2 x 3
    // = 7. Wind has four value columns and a separator, so three stations give 16 below, and no
    // station at all leaves one column.
    EXPECT_EQ(wide.cols, 7);
    EXPECT_EQ(wide.col_widths[0], 1222);
    EXPECT_EQ(wide.col_widths[1], 1222);
    EXPECT_EQ(wide.col_widths[3], 72);
    EXPECT_EQ(wide.row_heights[0], 421);
    EXPECT_EQ(wide.row_heights[2], 321);
    // A thin row follows every fifth day. Days 1 to 5 are in rows 2 to 6, so the first thin row is
    // row 7.
    EXPECT_EQ(wide.row_heights[7], 46);
    EXPECT_EQ(wide.row_heights[48], -1); // the last row keeps the default
    netdaily::GridShape narrow = netdaily::element_table_shape(1, 31, 2, 12000, 9000);
    EXPECT_EQ(narrow.col_widths[0], 1059);
    EXPECT_EQ(narrow.col_widths[3], 47);
    EXPECT_EQ(narrow.row_heights[0], 313);
    EXPECT_EQ(narrow.row_heights[2], 213);
    EXPECT_EQ(narrow.row_heights[7], 23);
    netdaily::GridShape sun = netdaily::element_table_shape(4, 31, 1, 15360, 11520);
    EXPECT_EQ(sun.rows, 46);
    for (int r : {38, 42, 44})
        EXPECT_EQ(sun.row_heights[static_cast<std::size_t>(r)], 46) << r;
    EXPECT_EQ(netdaily::element_table_shape(2, 31, 3, 15360, 11520).cols, 16);
    EXPECT_EQ(netdaily::element_table_shape(3, 31, 0, 15360, 11520).cols, 1);
}

// Takes the tree, the driver and the helpers from DataWindowTest and adds the way to the element
// table in Form6, which goes through Option2 of the start-up menu.
class ElementTableTest : public DataWindowTest {
  protected:
    // The element table of area 44 (or the snow table of area 11) for January 2006.
    void table(const std::string& element) {
        // The word snow is not the name of a control. It picks the snow option and area 11; any
        // other value is the name of an option in Form7.
        const bool snow = element == "snow";
        d.start("netdaily", t.options());
        d.pick("FrmEdit.lstyear", "2006");
        d.pick("FrmEdit.lstmonth", "1");
        d.click(snow ? "FrmEdit.Option5" : "FrmEdit.Option4");
        d.click("FrmEdit.Option2");
        d.click("FrmEdit.Option7");
        d.click(snow ? "FrmEdit.Label1(11)" : "FrmEdit.Label1(44)");
        d.click("FrmEdit.cmdstart");
        // For the four elements the start button leads to Form7, which asks for the element. The
        // snow table has only one and opens at once.
        if (!snow) {
            d.click("Form7." + element);
            d.click("Form7.Command2");
        }
        ASSERT_TRUE(d.form("Form6").visible());
    }
};

TEST_F(ElementTableTest, PrecipitationBlocksLabelsAndSummaries) {
    table("Option1");
    const std::string g = "Form6.MSFlexGrid1";
    EXPECT_EQ(d.form("Form6").caption(), "表示");
    EXPECT_EQ(caption(d, "Form6.lblyoso"), "降水量(mm)");
    EXPECT_EQ(caption(d, "Form6.lbltitle1"), "2006年1月");
    // 44132, 44121, 44136 and 44137 observe precipitation; the temperature-and-sunshine station does not.
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(4地点)");
    // The day column and four stations of three columns: 1 + 4 x 3 = 13. Station n starts at
    // column 3n - 2, so 44121 is at column 4.
    EXPECT_EQ(d.grid(g).cols(), 13);
    EXPECT_EQ(cell(d, g, 0, 1), "(01)44132");
    EXPECT_EQ(cell(d, g, 0, 2), "東京 ");
    EXPECT_EQ(cell(d, g, 0, 4), "(02)44121");
    EXPECT_EQ(cell(d, g, 1, 1), "降水量");
    EXPECT_EQ(cell(d, g, 2, 0), "1日");
    EXPECT_EQ(cell(d, g, 2, 1), "3 ");
    // Day d is in row d + 1 plus one for each thin row above it. Day 12 has two of them and stands
    // in row 15; day 31 has five, since none follows day 30, and stands in row 37.
    EXPECT_EQ(cell(d, g, 37, 0), "31日");
    EXPECT_EQ(cell(d, g, 15, 1), "× "); // day 12 has no line
    EXPECT_EQ(cell(d, g, 39, 0), "月の最大");
    EXPECT_EQ(cell(d, g, 39, 1), "80 ");
    // Values and their dates are in rows one above the other: 80 in row 39 and its day in row 40,
    // with the 1-hour maximum's date in the column beside it.
    EXPECT_EQ(cell(d, g, 40, 1), "7日");
    EXPECT_EQ(cell(d, g, 40, 2), "15日14:30");
    EXPECT_EQ(cell(d, g, 42, 0), "上旬計");
    EXPECT_EQ(cell(d, g, 42, 1), "30 ");
    EXPECT_EQ(cell(d, g, 43, 4), "× "); // 44121's file lacks its middle ten days
    EXPECT_EQ(cell(d, g, 46, 0), "月　計");
    EXPECT_EQ(cell(d, g, 48, 0), "１㎜以上");

    d.click("Form6.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    std::string text = d.clipboard();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "2006年1月");
    std::string second = text.substr(text.find("\r\n") + 2);
    second = second.substr(0, second.find("\r\n"));
    // Column 0, then two value columns a station; the separator columns are left out.
    EXPECT_EQ(std::count(second.begin(), second.end(), '\t'), 8);
    EXPECT_EQ(second.substr(0, second.find('\t')), "観測所");
}

TEST_F(ElementTableTest, WindTemperatureSunshineAndTheElementMenus) {
    table("Option2");
    const std::string g = "Form6.MSFlexGrid1";
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(3地点)");
    // A station's block is mean speed, greatest speed, its direction, most frequent direction and
    // a separator. Columns 1 to 5 thus belong to 44132.
    EXPECT_EQ(cell(d, g, 4, 2), "12 "); // day 3's greatest speed
    EXPECT_EQ(cell(d, g, 4, 3), "  E"); // its direction, without a mark
    EXPECT_EQ(cell(d, g, 4, 4), " NE ");
    EXPECT_EQ(cell(d, g, 15, 3), ""); // day 12: "× " above, no direction
    EXPECT_EQ(cell(d, g, 39, 2), "18 ");
    EXPECT_EQ(cell(d, g, 39, 3), "  N ");
    EXPECT_EQ(cell(d, g, 40, 2), "23日15:50");
    // The menu changes the element in the window that is open, and the set of stations with it:
    // each element counts only the stations that observe it, so the title is checked every time.
    d.click("Form6.mnu_temp");
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_EQ(caption(d, "Form6.lblyoso"), "気温(℃)");
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(3地点)"); // 44132, 44141, 44137
    EXPECT_EQ(cell(d, g, 2, 1), "-1.5 ");
    EXPECT_EQ(cell(d, g, 39, 2), "9.1 ");
    EXPECT_EQ(cell(d, g, 40, 2), "14日15:00");
    EXPECT_EQ(cell(d, g, 53, 0), "積算気温");
    d.click("Form6.mnu_sunshine");
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(2地点)"); // 44132, 44141
    // Sunshine has one value column a station, so the name cannot stand beside the number and goes
    // into the second header row.
    EXPECT_EQ(cell(d, g, 1, 1), "東京 ");
    EXPECT_EQ(cell(d, g, 2, 1), "7.5 ");
    EXPECT_EQ(cell(d, g, 40, 0), "中旬計");
    // The element change does not close the window; the close box does, as "閉じる" does.
    d.close("Form6");
    EXPECT_FALSE(d.form("Form6").loaded());
    EXPECT_FALSE(enabled(d, "FrmEdit.cmdstart"));
}

TEST_F(ElementTableTest, SnowTableAndItsPrint) {
    table("snow");
    const std::string g = "Form6.MSFlexGrid1";
    EXPECT_FALSE(enabled(d, "Form6.mnu_yososelect"));
    EXPECT_EQ(caption(d, "Form6.lblyoso"), "積雪(cm)");
    EXPECT_EQ(cell(d, g, 0, 1), "(01)11046");
    EXPECT_EQ(cell(d, g, 0, 2), "浜頓別 ");
    EXPECT_EQ(cell(d, g, 2, 1), "41 ");
    // Snow has three value columns, and the third is the difference from 9 o'clock to 9 o'clock,
    // negative here. The blank after the number belongs to the text.
    EXPECT_EQ(cell(d, g, 2, 3), "-2 ");
    EXPECT_EQ(cell(d, g, 39, 1), "85 ");
    EXPECT_EQ(cell(d, g, 40, 1), "21日09時");
    EXPECT_EQ(cell(d, g, 40, 2), "9日");
    EXPECT_EQ(cell(d, g, 42, 2), "10 ");
    EXPECT_EQ(cell(d, g, 49, 0), "10cm以上");
    EXPECT_EQ(cell(d, g, 53, 0), "200cm以上");

    d.click("Form6.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label2"),
              "１枚の用紙に6地点まで印刷できます。マウスをクリックして選択してください");
    d.pick("Form9.lstchiten", 0);
    d.click("Form9.cmdprint");
    // Two boxes follow each other: the question with the sheet count, then the message that the
    // print went out.
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts_of(d.printed()[0].pages[0]);
    const draw::TextItem* title = find_text(t, "zazi積雪月表");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 11.3 * 567, 0.5);
    EXPECT_NE(find_text(t, "11046浜頓別 "), nullptr);
    const draw::TextItem* date = find_text(t, "  21日09時");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.size, 6.5);
    EXPECT_NEAR(date->y, (13.85 + 0.42) * 567, 0.5);
    const draw::TextItem* count = find_text(t, "200cm以上");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->font.size, 7);
}

TEST(SummaryTexts, DifferencesAndRatios) {
    // The normal is in tenths: 8.3 against 63 is 8.3 - 6.3 = +2.0. 6.26 gives -0.04, which must
    // round to 0.0 without a minus sign. A normal of 0 is a real one, while -88888 and -99999 mean
    // none and give a blank. A cell marked with a bracket gives a cross though it holds a number.
    struct Diff {
        const char* cell;
        double value;
        int normal;
        const char* text;
    } diffs[] = {
        {"6.3 ", 6.3, 63, "0.0 "},   {"8.3 ", 8.3, 63, "+2.0 "},  {"6.34 ", 6.34, 63, "0.0 "},
        {"6.26 ", 6.26, 63, "0.0 "}, {"-2.3 ", -2.3, 0, "-2.3 "}, {"1.0 ", 1.0, -88888, " "},
        {"1.0 ", 1.0, -99999, " "},  {"× ", 32767, 63, "× "},     {"5.0]", 5.0, 63, "× "},
        {"", 32767, 63, ""}, // an empty value cell (codes 2, 5-8) gives no difference
    };
    for (const Diff& c : diffs)
        EXPECT_EQ(netdaily::difference_text(c.cell, c.value, c.normal), c.text) << c.value << " " << c.normal;
    // Without whole the normal is in tenths: 120 / 192.0 = 62.5 percent, shown as 63. With whole
    // it is taken as it stands: 85 / 50 = 170 percent. A normal of 0 gives a blank and so is never
    // divided by, and an amount of 0 gives a blank too.
    struct Ratio {
        const char* cell;
        double value;
        int normal;
        bool whole;
        const char* text;
    } ratios[] = {
        {"120 ", 120, 1920, false, "63 "}, {"0 ", 0, 1920, false, " "},      {"120 ", 120, 0, false, " "},
        {"120 ", 120, -88888, false, " "}, {"× ", 32767, 1920, false, "× "}, {"85 ", 85, 50, true, "170 "},
        {"", 32767, 1920, false, ""},
    };
    for (const Ratio& c : ratios)
        EXPECT_EQ(netdaily::ratio_text(c.cell, c.value, c.normal, c.whole), c.text)
            << c.value << " " << c.normal;
    netdaily::GridShape wide = netdaily::summary_shape(false, 3, 15360, 11520);
    EXPECT_EQ(wide.rows, 55);
    // Two label columns and one column for each of the three stations.
    EXPECT_EQ(wide.cols, 5);
    EXPECT_EQ(wide.font_size, 11);
    EXPECT_EQ(wide.col_widths[0], 1054); // (15360 - 600) / 14
    EXPECT_EQ(wide.col_widths[1], 1854);
    EXPECT_EQ(wide.col_widths[2], 1174);
    EXPECT_EQ(netdaily::summary_shape(true, 3, 15360, 11520).font_size, 10.5);
    EXPECT_EQ(netdaily::summary_shape(true, 3, 14000, 11520).font_size, 10);
}

namespace {

std::string normals_line(long station, int element, int january) {
    // All twelve months get the same value, so the result does not depend on which month the
    // program looks up.
    shared::fixtures::NormalsLineFields f = shared::fixtures::normals_values(
        "21", std::to_string(station), element, std::vector<int>(12, january));
    // The count must agree with the two years below: 1979 to 2000, both included, are 22.
    f.years = 22;
    f.first_year = 1979;
    f.last_year = 2000;
    return shared::fixtures::normals_line(f);
}

} // namespace

TEST_F(DataWindowTest, MonthlySummaryAgainstTheNormals) {
    // Written into the program's folder and before the start. The temperature normal of 44132 is
    // 6.3 degrees and its precipitation normal 192.0 mm; the other stations of area 44 have none
    // and must show blanks.
    shared::fixtures::write_bytes(t.prog(), "vovezo_normal_6element.csv",
                                  normals_line(11046, 6200, 50) + "\r\n" + normals_line(44132, 500, 63) +
                                      "\r\n" + normals_line(44132, 4000, 1920) + "\r\n");
    d.start("netdaily", t.options());
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstmonth", "1");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option7");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_FALSE(d.form("Form11").loaded());
    const std::string g = "Form6.MSFlexGrid3";
    EXPECT_FALSE(visible(d, "Form6.MSFlexGrid1"));
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "東京都(5地点)月集計値");
    EXPECT_EQ(d.grid(g).cols(), 7);
    EXPECT_EQ(cell(d, g, 0, 2), "44132");
    EXPECT_EQ(cell(d, g, 1, 2), "東京 ");
    EXPECT_EQ(cell(d, g, 3, 0), "気温");
    EXPECT_EQ(cell(d, g, 3, 2), "0.0 ");
    // The ten-day fixture sets no mean temperature, so the mean reads 0.0, and 0.0 - 6.3 = -6.3.
    EXPECT_EQ(cell(d, g, 4, 2), "-6.3 ");
    EXPECT_EQ(cell(d, g, 4, 3), " "); // no normal
    EXPECT_EQ(cell(d, g, 5, 2), "9.1 ");
    EXPECT_EQ(cell(d, g, 6, 2), "14日15:00");
    EXPECT_EQ(cell(d, g, 34, 2), "23日15:50");
    EXPECT_EQ(cell(d, g, 33, 2), "  N ");
    EXPECT_EQ(cell(d, g, 42, 2), "120 ");
    // 120 mm against a normal of 192.0 mm is 62.5 percent, rounded up to 63.
    EXPECT_EQ(cell(d, g, 43, 2), "63 ");
    EXPECT_EQ(cell(d, g, 45, 2), "7日");
    EXPECT_EQ(cell(d, g, 47, 2), "15日14:30");
    EXPECT_EQ(cell(d, g, 43, 3), " "); // 44121 has no precipitation normal
    d.click("Form6.mnu_clip");
    d.answer("ok");
    std::string text = d.clipboard();
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "2006年1月\t東京都(5地点)月集計値");
    // One title line and the 55 rows of the grid, of which ten are left out of the copy.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 55 - 10);

    // Its print: sixteen a sheet, the head with every column, a column of values, the note under the first.
    print_from_form9(16, {0, 1}, 1);
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    // From here on t is the list of texts on the sheet and hides the data tree of the fixture.
    auto t = texts_of(d.printed()[0].pages[0]);
    const draw::TextItem* title = find_text(t, "zazi月集計値表");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 11.8 * 567, 0.5);
    EXPECT_NEAR(title->y, 1.0 * 567, 0.5);
    const draw::TextItem* diff = find_text(t, "    -6.3 ");
    ASSERT_NE(diff, nullptr);
    EXPECT_EQ(diff->font.name, "ＭＳ ゴシック"); // the departures stand out
    // Lines are 0.35 cm apart from 2.2 cm down with 0.08 cm of inset: 2.2 + 1.05 + 0.08 = 3.33 cm.
    EXPECT_NEAR(diff->y, (2.2 + 0.35 * 3 + 0.08) * 567, 0.5);
    const draw::TextItem* ratio = find_text(t, "      63 ");
    ASSERT_NE(ratio, nullptr);
    EXPECT_NEAR(ratio->y, (2.2 + 0.35 * 35 + 0.08) * 567, 0.5);
    // Two stations are on the sheet, so a note written for each column would be counted twice.
    int notes = 0;
    for (const auto& item : t)
        notes += item.text.rfind("【注】", 0) == 0;
    EXPECT_EQ(notes, 1);
}

TEST_F(DataWindowTest, SnowMonthlySummary) {
    shared::fixtures::write_bytes(t.prog(), "vovezo_normal_6element.csv",
                                  normals_line(11046, 6200, 50) + "\r\n");
    d.start("netdaily", t.options());
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstmonth", "1");
    d.click("FrmEdit.Option5");
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option7");
    d.click("FrmEdit.Label1(11)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form6").visible());
    const std::string g = "Form6.MSFlexGrid3";
    EXPECT_EQ(caption(d, "Form6.lbltitle2"), "宗谷支庁(1地点)　積雪月集計値");
    EXPECT_EQ(d.grid(g).rows(), 34);
    EXPECT_EQ(cell(d, g, 3, 2), "85 ");
    EXPECT_EQ(cell(d, g, 4, 2), "21日09時");
    // The greatest depth of 85 cm against a normal of 50 cm. Snow normals are whole centimetres
    // and not tenths, or the ratio would come out ten times as large.
    EXPECT_EQ(cell(d, g, 5, 2), "170 ");
    EXPECT_EQ(cell(d, g, 16, 2), "9日");
    EXPECT_EQ(cell(d, g, 26, 0), "9～9時積雪差");

    print_from_form9(16, {0}, 1);
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts_of(d.printed()[0].pages[0]);
    EXPECT_NE(find_text(t, "zazi積雪月集計値表"), nullptr);
    const draw::TextItem* ratio = find_text(t, "    170 ");
    ASSERT_NE(ratio, nullptr);
    // The snow sheet has its own line pitch of 0.36 cm: 2.2 + 1.44 + 0.08 = 3.72 cm.
    EXPECT_NEAR(ratio->y, (2.2 + 0.36 * 4 + 0.08) * 567, 0.5);
    EXPECT_NE(
        find_text(t, "【注】平年比を求めるにあたって用いた平年値の統計期間は、1979年秋～2000年春です。"),
        nullptr);
}

TEST_F(DataWindowTest, ChosenDaysInAscendingOrderElevenASheet) {
    one_station("44132東京  (４要素)");
    d.click("Form2.mnu_print1");
    ASSERT_TRUE(d.form("Form10").visible());
    EXPECT_EQ(d.form("Form10").caption(), "日付");
    EXPECT_EQ(d.control("Form10.lstday").state().items.size(), 31u);
    // Nothing chosen: said so, nothing printed, the window stays.
    d.click("Form10.Command1");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "日付が選択されていません");
    d.answer("ok");
    // Picked out of order; the sheet must bring the days in ascending order all the same. The list
    // pads days below 10 with a blank, and the entry has to be matched with it.
    for (const char* day : {"20日", " 3日", "11日"})
        d.pick("Form10.lstday", day);
    d.click("Form10.Command1");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("no");
    // A refusal keeps both the window and the choice of days, and the next click prints without
    // anything being picked again.
    EXPECT_TRUE(d.form("Form10").visible());
    d.click("Form10.Command1");
    d.answer("yes");
    EXPECT_FALSE(d.form("Form10").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u);
    auto t = texts_of(d.printed()[0].pages[0]);
    const draw::TextItem *d3 = find_text(t, "3日"), *d11 = find_text(t, "11日"), *d20 = find_text(t, "20日");
    ASSERT_NE(d3, nullptr);
    ASSERT_NE(d11, nullptr);
    ASSERT_NE(d20, nullptr);
    EXPECT_LT(d3->y, d11->y);
    EXPECT_LT(d11->y, d20->y);
    // A day takes five lines of 0.31 cm, 1.55 cm in all. Days 3 and 11 are one block apart
    // although seven days lie between them.
    EXPECT_NEAR(d11->y - d3->y, 5 * 0.31 * 567, 0.5); // directly below each other
    // The frame ends under the third day, at 6.28 cm, without a bottom rule of its own.
    double lowest = 0;
    // Takes vertical lines only and keeps the lowest end, since the frame has no bottom rule here
    // to measure.
    for (const auto& item : d.printed()[0].pages[0].items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2)
            lowest = std::max(lowest, l->y2 / 567);
    EXPECT_NEAR(lowest, 6.28, 0.001);

    // Twelve days: two sheets, the second with the twelfth alone.
    d.click("Form2.mnu_print1");
    // Picked by position, which counts from 0: day 1 is entry 0.
    for (int day = 1; day <= 12; ++day)
        d.pick("Form10.lstday", day - 1);
    d.click("Form10.Command1");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 2u);
    ASSERT_EQ(d.printed()[1].pages.size(), 2u);
    EXPECT_NE(find_text(texts_of(d.printed()[1].pages[1]), "12日"), nullptr);
}

TEST_F(DataWindowTest, TheDayWindowRefusesATableThatChangedAndGoesWithTheDataWindow) {
    one_station("44132東京  (４要素)");
    d.click("Form2.mnu_print1");
    d.pick("Form10.lstday", 4);
    // The days were picked for the four-element table. Now another table is behind the window, and
    // to print it under the old choice would give a sheet the user did not ask for.
    d.click("Form2.mnu_yoso1"); // the grid changes under the open day window
    d.click("Form10.Command1");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "表示中の表が変わりました。日付を選びなおしてください。");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // Back to the four elements first, because the item that opens the day window is hidden in the
    // precipitation group.
    d.click("Form2.mnu_yoso4");
    d.click("Form2.mnu_print1");
    EXPECT_TRUE(d.form("Form10").visible());
    d.click("Form2.mnu_close");
    EXPECT_FALSE(d.form("Form10").loaded());
}

TEST(AreaPrint, SheetCountsAndTheChosenStationsTitle) {
    // A sheet takes 30 stations in group 1, 25 in groups 2 and 3 and 10 in group 4, with any
    // remainder on one more sheet: 56 stations in group 4 make 6. The pairs such as 30 and 31
    // stand on both sides of each bound.
    struct Case {
        int group, stations;
        bool chosen;
        int sheets;
    } cases[] = {
        {1, 30, false, 1}, {1, 31, false, 2}, {1, 31, true, 2},  {1, 25, true, 1},  {2, 25, false, 1},
        {2, 26, false, 2}, {3, 50, false, 2}, {3, 51, false, 3}, {4, 10, false, 1}, {4, 11, false, 2},
        {4, 50, false, 5}, {4, 56, false, 6}, {4, 11, true, 2},  {5, 31, false, 1}, {5, 3, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(netdaily::area_sheet_count(c.group, c.stations, c.chosen), c.sheets)
            << c.group << " " << c.stations << " " << c.chosen;
    // The station count would be wrong for a selection, so it is taken out of the title, with two
    // blanks put in its place beside the two already there.
    EXPECT_EQ(netdaily::chosen_stations_title("東京都(5地点)  【４要素(積雪を除く)】"),
              "東京都    【４要素(積雪を除く)】");
}

namespace {

// Area 43 with eleven four-element stations, a rain-only and a snow station, in January 2006 (no data files:
// every value shows missing).
void eleven_stations(const fs::path& data) {
    // Replaces the January index of the tree, so areas 44 and 11 have no stations afterwards. It
    // must run before the program starts.
    std::vector<fx::IndexStation> stations;
    // Numbers go up by five from 43041, so the tenth station is 43086 and the eleventh 43091. The
    // sheet tests look for these two on either side of a page break.
    for (int i = 0; i < 11; ++i)
        stations.push_back({43041 + 5 * i, "地点" + std::to_string(i + 1), 11110});
    stations.push_back({43096, "浦山", 10000});
    // The snow station must not turn up among the four elements, which leaves twelve stations for
    // the area: the eleven and the rain-only one.
    stations.push_back({43101, "三峰", 1});
    fx::write_index(data, "200601", stations);
}

std::vector<std::string> texts_on(const draw::Page& page) {
    std::vector<std::string> v;
    for (const auto& t : texts_of(page))
        v.push_back(t.text);
    return v;
}

// Compares whole texts, so the padding blanks of a field have to be given exactly.
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

} // namespace

TEST_F(DataWindowTest, AllStationsOfAnAreaDayAndTheChosenOnes) {
    eleven_stations(t.data());
    open("2006", "1", "Option4", "Option7", 43);
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    d.click("Form2.mnu_print4");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    auto first = texts_on(doc.pages[0]), second = texts_on(doc.pages[1]);
    EXPECT_TRUE(has(first, "埼玉県(12地点)  【４要素(積雪を除く)】"));
    EXPECT_TRUE(has(first, "  合計   "));
    EXPECT_TRUE(has(first, "43041"));
    // Ten stations fill the first sheet: 43086 is the last on it and 43091 must be on the second.
    EXPECT_TRUE(has(first, "43086"));
    EXPECT_FALSE(has(first, "43091"));
    EXPECT_TRUE(has(second, "43091")); // station 11 alone, under its own heading
    EXPECT_TRUE(has(second, "観測所名"));
    EXPECT_FALSE(has(second, "43041"));
    double bottom = 0;
    for (const auto& item : doc.pages[0].items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2)
            bottom = std::max(bottom, l->y2 / 567);
    EXPECT_NEAR(bottom, 18.5, 0.001); // ten stations: the verticals reach 17.9 cm below the table's top

    // The chosen stations, in the grid's order whatever the order of the clicks.
    d.click("Form2.mnu_print3");
    ASSERT_TRUE(d.form("Form12").visible());
    EXPECT_EQ(caption(d, "Form12.lblhyoji_chitenshu"), "【印刷可能地点数＝12】");
    d.click("Form12.cmdstart");
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    // Positions 4, 0 and 2 are the stations 43061, 43041 and 43051. They are clicked in this order
    // but have to be printed from the smallest number down the sheet.
    for (int i : {4, 0, 2})
        d.pick("Form12.lstchiten", i);
    d.click("Form12.cmdstart");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_FALSE(d.form("Form12").loaded());
    ASSERT_EQ(d.printed().size(), 2u);
    ASSERT_EQ(d.printed()[1].pages.size(), 1u);
    auto chosen = texts_of(d.printed()[1].pages[0]);
    EXPECT_NE(find_text(chosen, "埼玉県    【４要素(積雪を除く)】"), nullptr);
    const draw::TextItem *s1 = find_text(chosen, "43041"), *s3 = find_text(chosen, "43051"),
                         *s5 = find_text(chosen, "43061");
    ASSERT_NE(s1, nullptr);
    ASSERT_NE(s3, nullptr);
    ASSERT_NE(s5, nullptr);
    EXPECT_LT(s1->y, s3->y);
    EXPECT_LT(s3->y, s5->y);
    // 43046, at position 1, lies between two chosen stations and must not come along with them.
    EXPECT_EQ(find_text(chosen, "43046"), nullptr);
}

TEST_F(DataWindowTest, AreaPrintsOfTheOtherGroupsAndTheRefusals) {
    eleven_stations(t.data());
    open("2006", "1", "Option4", "Option7", 43);
    d.click("FrmEdit.cmdstart");
    struct Case {
        const char* menu;
        const char* heading;
    } cases[] = {
        {"Form2.mnu_yoso1", "    合計 "}, {"Form2.mnu_yoso2", "  平均   "}, {"Form2.mnu_yoso3", "  日照   "}};
    for (const Case& c : cases) {
        d.click(c.menu);
        d.click("Form2.mnu_print4");
        // The twelve or fewer stations of the area fit one sheet in each of these groups, where
        // the four elements need two.
        EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？") << c.menu;
        d.answer("yes");
        ASSERT_EQ(d.printed().back().pages.size(), 1u) << c.menu;
        EXPECT_TRUE(has(texts_on(d.printed().back().pages[0]), c.heading)) << c.menu;
    }
    // The station window refuses a table that changed under it, and goes with the data window.
    d.click("Form2.mnu_print3");
    d.pick("Form12.lstchiten", 0);
    d.click("Form2.mnu_yoso2");
    d.click("Form12.cmdstart");
    EXPECT_EQ(d.box()->msg.prompt, "表示中の表が変わりました。地点を選びなおしてください。");
    d.answer("ok");
    // After the refusal the station window closes by itself, since its list belongs to a table
    // that is no longer shown. The menu then opens a new one.
    EXPECT_FALSE(d.form("Form12").loaded());
    d.click("Form2.mnu_print3");
    d.click("Form2.mnu_close");
    EXPECT_FALSE(d.form("Form12").loaded());
}

TEST_F(DataWindowTest, AllDaysPrintOfAnAreaDayInAWindowOpenedOnAStation) {
    eleven_stations(t.data());
    open("2006", "1", "Option4", "Option6", 43);
    d.pick("FrmEdit.lstchiten", "43041地点1  (４要素)");
    d.click("FrmEdit.cmdstart");
    ASSERT_TRUE(d.form("Form2").visible());
    // The start-up menu is switched to the area form and started again: the same window shows the area day.
    d.click("FrmEdit.Option7");
    d.click("FrmEdit.Label1(43)");
    d.click("FrmEdit.cmdstart");
    EXPECT_TRUE(visible(d, "Form2.MSFlexGrid2"));
    // A window opened straight on an area does not show this item. Here it stays from the station
    // month, and it must print the area day that is now shown and not the month.
    EXPECT_TRUE(visible(d, "Form2.mnu_print2"));
    d.click("Form2.mnu_print2");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    auto first = texts_on(d.printed()[0].pages[0]);
    EXPECT_TRUE(has(first, "  合計   "));
    // One blank after each value field.
    EXPECT_TRUE(has(first, "   ×  "));
    EXPECT_TRUE(has(texts_on(d.printed()[0].pages[1]), "43091"));
}

TEST_F(DataWindowTest, AreaDaySnowSheet) {
    open("2006", "1", "Option5", "Option7", 11);
    d.click("FrmEdit.cmdstart");
    d.click("Form2.mnu_print4");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  1 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts_on(d.printed()[0].pages[0]);
    EXPECT_TRUE(has(t, "9～9時差"));
    EXPECT_TRUE(has(t, "11046浜頓別 "));
    // Hour 1 of day 1, with a depth of 40 + 1 = 41, set to the right in its field and followed by
    // one blank.
    EXPECT_TRUE(has(t, "    41 "));
}

TEST_F(ElementTableTest, PrecipitationTablePrintNineStationsASheet) {
    // The helper table() is not used here, as it always chooses area 44 or 11. The steps are the
    // same with area 43.
    eleven_stations(t.data());
    d.start("netdaily", t.options());
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstmonth", "1");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option7");
    d.click("FrmEdit.Label1(43)");
    d.click("FrmEdit.cmdstart");
    // Confirmed without picking an element, so this also shows that precipitation is the choice
    // Form7 opens with.
    d.click("Form7.Command2"); // precipitation
    ASSERT_TRUE(d.form("Form6").visible());
    d.click("Form6.mnu_print");
    ASSERT_TRUE(d.form("Form9").visible());
    EXPECT_EQ(caption(d, "Form9.Label2"),
              "１枚の用紙に9地点まで印刷できます。マウスをクリックして選択してください");
    EXPECT_EQ(d.control("Form9.lstchiten").state().items.size(), 12u); // eleven and the rain-only station
    d.click("Form9.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    // Ten stations at nine a sheet need two sheets, the second with a single station.
    for (int i = 0; i < 10; ++i)
        d.pick("Form9.lstchiten", i);
    EXPECT_EQ(caption(d, "Form9.Label1"), "10");
    d.click("Form9.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "2 枚印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷確認");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷出力しました");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form9").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u); // no empty sheet after the last
    auto first = texts_of(doc.pages[0]);
    const draw::TextItem* title = find_text(first, "zazi降水量月表");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 11.8 * 567, 0.5);
    EXPECT_NEAR(title->y, 0.7 * 567, 0.5);
    EXPECT_NE(find_text(first, "2006年1月 埼玉県"), nullptr);
    EXPECT_NE(find_text(first, " 1"), nullptr);
    EXPECT_NE(find_text(first, "31"), nullptr);
    EXPECT_NE(find_text(first, "43041地点1 "), nullptr);
    // The second sheet: the full head with all column rules, and the tenth station alone.
    auto second = texts_of(doc.pages[1]);
    EXPECT_NE(find_text(second, "zazi降水量月表"), nullptr);
    EXPECT_NE(find_text(second, "43086地点10 "), nullptr);
    int column_rules = 0;
    // Counts the vertical lines that start exactly at 2.2 cm, the top of the table. The equality
    // is exact and holds only while the sheet computes the height from the same numbers.
    for (const auto& item : doc.pages[1].items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2 && l->y1 == 2.2 * 567)
            ++column_rules;
    EXPECT_EQ(column_rules, 11); // the left border and the ten column rules
    // The print window goes with its table; the wind table prints five a sheet.
    d.click("Form6.mnu_print");
    EXPECT_TRUE(d.form("Form9").visible());
    d.click("Form6.mnu_wind");
    // The stations and the number a sheet belong to the old element, so the change of element
    // takes the print window with it and the next print asks afresh, here with five a sheet.
    EXPECT_FALSE(d.form("Form9").loaded());
    d.click("Form6.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label2"),
              "１枚の用紙に5地点まで印刷できます。マウスをクリックして選択してください");
    d.pick("Form9.lstchiten", 1);
    d.click("Form9.cmdprint");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    EXPECT_NE(find_text(texts_of(d.printed()[1].pages[0]), "zazi風向風速月表"), nullptr);
    EXPECT_NE(find_text(texts_of(d.printed()[1].pages[0]), "20m/s以上"), nullptr);

    // Sunshine: sixteen a sheet, the number over the name, one value column.
    d.click("Form6.mnu_sunshine");
    print_from_form9(16, {0, 1}, 1);
    ASSERT_EQ(d.printed().size(), 3u);
    ASSERT_EQ(d.printed()[2].pages.size(), 1u);
    auto sun = texts_of(d.printed()[2].pages[0]);
    EXPECT_NE(find_text(sun, "zazi日照時間月表"), nullptr);
    const draw::TextItem* number = find_text(sun, "43041");
    ASSERT_NE(number, nullptr);
    // The number at 2.3 cm and the name at 2.6 cm: the narrow columns of this table have no room
    // for both on one line.
    EXPECT_NEAR(number->y, 2.3 * 567, 0.5);
    const draw::TextItem* name = find_text(sun, "地点1 ");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->y, 2.6 * 567, 0.5);
    EXPECT_NE(find_text(sun, "　　未満"), nullptr);

    // Temperature: seven a sheet, the title at 11.3 cm, the dates of the extremes at 6.5 pt.
    d.click("Form6.mnu_temp");
    d.click("Form6.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label2"),
              "１枚の用紙に7地点まで印刷できます。マウスをクリックして選択してください");
    // Eight stations at seven a sheet: one more than fits, so the question must announce two
    // sheets.
    for (int i = 0; i < 8; ++i)
        d.pick("Form9.lstchiten", i);
    d.click("Form9.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "2 枚印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 4u);
    ASSERT_EQ(d.printed()[3].pages.size(), 2u);
    auto temp = texts_of(d.printed()[3].pages[0]);
    const draw::TextItem* ttitle = find_text(temp, "zazi気温月表");
    ASSERT_NE(ttitle, nullptr);
    EXPECT_NEAR(ttitle->x, 11.3 * 567, 0.5);
    EXPECT_NE(find_text(temp, "積算気温"), nullptr);
}
