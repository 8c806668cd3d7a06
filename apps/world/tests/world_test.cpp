// world driven as a user would: the start with and without its setting, the path dialog, the scan of the
// months and its no-data road, the year and month, the month load and its messages, the station menu, the
// three searches and the monthly statistics window, on small data trees written with the fixture writers.
#include "apps/world/daily_logic.h"
#include "apps/world/fixtures/world_writer.h"
#include "platform/draw/fonts.h"
#include "platform/files/error.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

// The declaration has to stay outside the unnamed namespace; inside it would name another function
// with internal linkage, and the call in the fixture would not reach this one.
void register_world();

namespace {

namespace fs = std::filesystem;
namespace fx = world::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// The stations of the trees: numbers, names, countries, positions, barometers, time differences.
const std::vector<fx::IndexFields>& index_stations() {
    // The list is built once and handed out by reference. Its order matters: it is the order of
    // the index file, and one test takes London as element 1. The two TOKYO entries share name and
    // position, so they can be told apart by number alone, and 89664 has unknown values for
    // position and barometer.
    static const std::vector<fx::IndexFields> s = {
        {1234, "SMALL NUMBER", "UNITED KINGDOM", 5000, -100, 10, 200},
        {3772, "LONDON", "UNITED KINGDOM", 5128, -27, 24, 0},
        {47662, "TOKYO", "JAPAN", 3505, 13946, 1234, 900},
        {47663, "TOKYO", "JAPAN", 3505, 13946, 5, 900},
        {63740, "NAIROBI", "KENYA", -118, 3645, 1798, 300},
        {89664, "NOWHERE", "ANTARCTICA", -9999, -99999, -999, 0},
        {90000, "FAR AWAY", "A VERY LONG COUNT", 100, 100, 1, 0},
    };
    return s;
}

// Builds one station's month with plausible values. The map is applied last, so a test can
// override a single field and leave the others as they are.
fx::MonthFields month(long no, int year, int m, const std::string& indicator,
                      std::map<int, std::string> fields = {}) {
    fx::MonthFields f;
    f.number = no;
    f.year = year;
    f.month = m;
    f.field[54] = indicator;
    f.high_indicator = f.low_indicator = indicator;
    // The loop stops at 53 because field 54 already holds the indicator and must keep it.
    for (int k = 0; k <= 53; ++k)
        f.field[static_cast<std::size_t>(k)] = "1";
    // The pressure has to suit its indicator: 10139 is read as 1013.9 hPa under 0 or 8, while 457
    // is a height in metres under the others.
    f.field[0] = indicator == "0" || indicator == "8" ? "10139" : "457";
    f.field[2] = "253";
    f.field[10] = "70";
    f.field[14] = "200";
    // With {10, "-99"}, for instance, field 10 loses its default 70 and the window shows "× " for
    // it.
    for (auto& [k, v] : fields)
        f.field[static_cast<std::size_t>(k)] = v;
    return f;
}

fx::NormalsFields normal(long no, const std::string& pressure, const std::string& indicator) {
    fx::NormalsFields n;
    n.number = no;
    // The months count from 1, so element 0 stays unused. Each month gets the same normals, and a
    // test need not care which month it opens.
    for (int m = 1; m <= 12; ++m)
        n.month[static_cast<std::size_t>(m)] = {pressure, indicator, "   0", "80", "70", "1600"};
    return n;
}

// London's lines carry the report-time digit 3 (first report at 00 UTC); Tokyo's carry no time at all.
std::string daily(long no, int day) {
    // Single days differ on purpose, so that the table test can recognise a row: day 3 has the
    // negative temperature, day 4 the precipitation of -1, day 5 the mark 35 and day 6 the weather
    // 99.
    fx::DailyFields d;
    d.number = no;
    d.day = day;
    d.field[1] = "10132";
    d.field[2] = "0 F";
    d.field[3] = day == 3 ? "-125" : " 253";
    // Day 3 gives "-12.5 " in the table, the other days "25.3 ".
    d.field[4] = no == 47662 ? "  " : day == 2 ? "31" : "3F";
    // The second character decides the mark behind the temperature: day 2 with "31" is shown as
    // "25.3)", a day with "3F" as "25.3 ".
    d.field[11] = day == 4 ? "  -1" : "  12";
    // Day 5 keeps the ordinary amount of 12 but carries 35 instead of 34, and its precipitation
    // cell then shows "× ".
    d.field[12] = no == 47662 ? "" : day == 5 ? "35" : "34";
    d.field[16] = day == 6 ? "99" : "27";
    d.field[20] = "0";
    // Odd days have 1 here and even days 0, which gives day 1 its "○"; field 20 is 0 throughout
    // and gives "－".
    d.field[21] = day % 2 ? "1" : "0";
    if (no != 47662)
        d.field[26] = "3";
    // The first flag is unused. The other four are the weather at the four report times; the table
    // shows them as 快晴, 雨, 砂じんあらし and an empty cell for "Z".
    d.flag = {"", "1", "A", "6", "Z"};
    return fx::daily_line(d);
}

// A program folder and a data folder side by side under one temporary root. The constructor writes
// the smallest set of files the windows need, and a test then removes, replaces or adds files
// before it starts the program.
struct Tree {
    TempFolder root{"world"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    // world: the files under data/world (else directly under data); index: world.idx, world.index or none.
    explicit Tree(bool world = true, const std::string& index = "world.idx") {
        fs::create_directories(prog());
        fs::create_directories(data());
        // The setting points at the data folder itself, not at world below it, so the program has
        // to find out which of the two layouts it has.
        write_settings(data().string());
        const std::string w = world ? "world/" : "";
        std::vector<std::string> idx;
        // The index is written in the order of the station table, which is not alphabetical; that
        // way a sorted list in a window shows that the program did the sorting.
        for (const auto& s : index_stations())
            idx.push_back(fx::index_line(s));
        if (!index.empty())
            write_bytes(data(), w + index, fx::file_of(idx));
        // Each station of January stands for one case: 3772 has a missing field 10, 47662 a height
        // in metres, 47663 and 63740 indicator 8, 89664 the unknown indicator 9, and 90000 a
        // country that matches no code. 1234 comes first, which the test on stale stations relies
        // on.
        write_bytes(
            data(), w + "2004/month/mn200401.dat",
            fx::file_of(
                {fx::month_line(month(1234, 2004, 1, "0")),
                 fx::month_line(month(3772, 2004, 1, "0", {{10, "-99"}})),
                 fx::month_line(month(47662, 2004, 1, "2")), fx::month_line(month(47663, 2004, 1, "8")),
                 fx::month_line(month(63740, 2004, 1, "8", {{14, "-1"}, {37, "0"}, {43, "0"}})),
                 fx::month_line(month(89664, 2004, 1, "9")), fx::month_line(month(90000, 2004, 1, "0"))}));
        // July begins with 99999, a number that neither the index nor January has.
        write_bytes(data(), w + "2004/month/mn200407.dat",
                    fx::file_of({fx::month_line(month(99999, 2004, 7, "0")),
                                 fx::month_line(month(3772, 2004, 7, "0"))}));
        // Nairobi's normals use indicator 0 while its month uses 8, so the two pressures cannot be
        // compared. Tokyo has indicator 2 in both and gives a difference in metres.
        write_bytes(data(), w + "normal/month.dat",
                    fx::file_of({fx::normals_line(normal(3772, "10132", "0")),
                                 fx::normals_line(normal(47662, "  460", "2")),
                                 fx::normals_line(normal(63740, "10132", "0"))}));
        // The daily files hold three stations. Nairobi is not among them, which is how its monthly
        // window comes to hide the daily button.
        for (int d = 1; d <= 31; ++d)
            write_bytes(data(), w + "2004/daily/dy01" + (d < 10 ? "0" : "") + std::to_string(d) + ".dat",
                        fx::file_of({daily(1234, d), daily(3772, d), daily(47662, d)}));
        // KENYA and TESTLAND share one Japanese name, with TESTLAND last, to test the way back
        // from the name to the key. The last row has a key longer than the country field of the
        // index.
        write_program_file("worldnam.dat",
                           "6,\"UNITED KINGDOM\",\"英国\"\r\n2,\"JAPAN\",\"日本\"\r\n"
                           "1,\"KENYA\",\"ケニア\"\r\n1,\"TESTLAND\",\"ケニア\"\r\n"
                           "7,\"ANTARCTICA\",\"南極\"\r\n3,\"A VERY LONG COUNTRY\",\"長い国\"\r\n");
        // 99999 is a ready-list entry without an index line, and it has a month line in July but
        // not in January; the two tests that open it depend on both.
        write_program_file("city100.txt",
                           "3772,\"ロンドン\",\"英国\",6\r\n47662,\"トウキョウ\",\"日本\",2\r\n"
                           "99999,\"ウミノウエ\",\"海\",2\r\n11111,\"ナナツ\",\"七国\",7\r\n"
                           "63740,\"ナイロビ\",\"ケニア\",1\r\n");
    }
    // The months of the daily table's tests: February of 2003 and 2004 and January 1998 for London, and the
    // hour files of January 2004: four reports of London on the 5th, one on the 6th, none on the 10th (no
    // file), and the reports of 1234 (two hours ahead of UTC).
    void add_daily_months() const {
        // Together with the 2004 data this makes three years, so the year list is on show in the
        // tests built on these months.
        for (auto [y, m] : {std::pair{2003, 2}, std::pair{2004, 2}, std::pair{1998, 1}}) {
            char name[40];
            std::snprintf(name, sizeof name, "world/%04d/month/mn%04d%02d.dat", y, y, m);
            write_bytes(data(), name, fx::file_of({fx::month_line(month(3772, y, m, "0"))}));
            // The number of files follows the calendar: 28 for February 2003, 29 for February 2004
            // and 31 for January 1998.
            for (int d = 1; d <= world::days_in_month(y, m); ++d) {
                std::snprintf(name, sizeof name, "world/%04d/daily/dy%02d%02d.dat", y, m, d);
                write_bytes(data(), name, fx::file_of({daily(3772, d)}));
            }
        }
        // The four reports of a day differ in hour and rain only. The enumerators of Hr serve as
        // positions in the field array, hence the casts.
        auto rep = [](long no, int day, int hour, const char* rain) {
            fx::HourFields f = fx::report(no, day, hour);
            f.field[static_cast<std::size_t>(world::Hr::pressure)] = "10132";
            f.field[static_cast<std::size_t>(world::Hr::indicator)] = "0 ";
            f.field[static_cast<std::size_t>(world::Hr::precipitation)] = rain;
            f.field[static_cast<std::size_t>(world::Hr::present)] = "61";
            f.field[static_cast<std::size_t>(world::Hr::visibility)] = "81";
            return fx::hour_line(f);
        };
        // Day 10 gets no file at all, which is another case than a file without the station.
        for (int d = 1; d <= 31; ++d) {
            if (d == 10)
                continue;
            std::vector<std::string> lines;
            for (int h : {0, 6, 12, 18})
                lines.push_back(rep(1234, d, h, "  3"));
            // London has a single report on the 6th, at 12 UTC, while 1234 keeps its four on that
            // day. A reader that counted lines without looking at the number would find five.
            if (d != 6)
                for (int h : {0, 6, 12, 18})
                    lines.push_back(rep(3772, d, h, "  1"));
            else
                lines.push_back(rep(3772, d, 12, "  0"));
            write_bytes(data(),
                        "world/2004/hour/hr01" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".dat",
                        fx::file_of(lines));
        }
    }
    // EXPECT is used rather than ASSERT, so a failed write is reported and the caller goes on.
    // Tests call this again to point the program at another path before the start.
    void write_settings(const std::string& path) const {
        EXPECT_EQ(shared::write_settings_file((prog() / "world_zurude.txt").string(), path),
                  platform::files::FileError::none);
    }
    // The texts stand here in UTF-8 and are converted, because the program reads its code files in
    // CP932.
    void write_program_file(const std::string& name, const std::string& utf8) const {
        write_bytes(prog(), name, platform::text::utf8_to_cp932_lossy(utf8));
    }
    // The tree never writes tenki_w.txt or cloud.txt. Without bare the program still finds them,
    // as it does the shipped worldnam.dat and city100.txt; with bare a file that is not in the
    // program folder counts as missing.
    DriverOptions options(bool bare = false) const {
        return DriverOptions{.dir = prog().string(), .bare = bare};
    }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
bool visible(Driver& d, const std::string& t) {
    return d.control(t).state().visible;
}
// Returns the texts in list order, so a comparison with a whole vector checks the sorting as well
// as the content.
std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}
// One full-width blank takes three bytes in UTF-8, so the padding is counted in characters. In the
// ready lists トウキョウ（日本） has 9 characters and 12 blanks, ウミノウエ（海） has 8 and 13: the number starts
// after 21 in both.
std::string wide_blanks(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "　";
    return s;
}
// Without a box this gives a fixed text instead of reading through a null pointer, so it can also
// be used in the message of a failed check.
std::string prompt(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string("(no box)");
}

class WorldTest : public ::testing::Test {
  protected:
    // The derived fixtures inherit this, and gtest calls it once for each of their suites. In a
    // full run register_world is therefore called several times and has to bear it.
    static void SetUpTestSuite() { register_world(); }
    // Start, scan, the year and month: the station menu on show.
    void to_menu(Driver& d, const Tree& t, const std::string& year = "2004年", const std::string& m = "1月",
                 bool bare = false) {
        d.start("world", t.options(bare));
        d.click("Form8.cmdstart");
        // With a single year the list is hidden and its months are already there; with more years
        // the month list stays empty until a year has been double-clicked.
        if (visible(d, "Form1.lstyear")) {
            d.pick("Form1.lstyear", year);
            d.dblclick("Form1.lstyear");
        }
        d.pick("Form1.lstmonth", m);
        d.dblclick("Form1.lstmonth");
    }
    void pick_country(Driver& d, const std::string& region, const std::string& country) {
        // The order is fixed: the double-click on the region fills the country list, and only then
        // is there a country to pick.
        d.pick("Form3.lstchiku", region);
        d.dblclick("Form3.lstchiku");
        d.pick("Form3.lstcountry", country);
        d.dblclick("Form3.lstcountry");
    }
    void to_station(Driver& d, const Tree& t, const std::string& region, const std::string& country,
                    const std::string& entry) {
        to_menu(d, t);
        pick_country(d, region, country);
        // Choosing Japan brings up a note that has to be answered before the list can be used;
        // other countries show none, hence the test.
        if (d.box())
            d.answer("ok");
        d.pick("Form3.lstchiten", entry);
        d.dblclick("Form3.lstchiten");
    }
};

TEST_F(WorldTest, FirstStartShowsTheSplashAndThePath) {
    Tree t;
    Driver d;
    d.start("world", t.options());
    // The windows that were shown are searched for Form13, the backdrop behind the others.
    const auto& shown = d.windows_shown();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Form13"), shown.end());
    EXPECT_FALSE(d.form("frmEdit").loaded());
    EXPECT_TRUE(d.form("Form8").visible());
    EXPECT_EQ(caption(d, "Form8.lblpath"), " " + t.data().string());
    EXPECT_EQ(d.control("Form8.lblpath").state().font.size, 12);
    EXPECT_TRUE(visible(d, "Form8.cmdstart"));
    EXPECT_TRUE(visible(d, "Form8.Label2"));
    // The note names the folder the settings file is read from, the program's own as this system writes it,
    // and the file's name whole on a line.
    EXPECT_EQ(caption(d, "Form8.Label11(4)"),
              "⑦このプログラムは、" + d.app().path() +
                  "下の world_zurude.txt ファイルを読み込んでパスを設定しています。");
    bool whole = false;
    // The note is longer than its label is wide, so it wraps. The caption alone would not show a
    // file name broken over two lines; the lines as drawn do.
    for (const std::string& line : d.shown_lines(d.control("Form8.Label11(4)")))
        whole = whole || line.find("world_zurude.txt") != std::string::npos;
    EXPECT_TRUE(whole);
    d.click("Form8.cmdend");
    EXPECT_TRUE(d.ended());
}

TEST_F(WorldTest, ClosingTheBackdropEndsTheProgram) {
    Tree t;
    Driver d;
    d.start("world", t.options());
    d.click("Form8.cmdstart");
    ASSERT_TRUE(d.form("Form1").visible());
    // The backdrop is closed while Form1 is open in front of it: the whole program has to end, not
    // just that window.
    d.close("Form13");
    EXPECT_TRUE(d.ended());
}

TEST_F(WorldTest, NoSettingWritesDrive_d) {
    Tree t;
    // Without the file the program falls back to d:\, says so in the label and writes the file at
    // once, so the dialog opened next shows the same path.
    fs::remove(t.prog() / "world_zurude.txt");
    Driver d;
    d.start("world", t.options());
    EXPECT_EQ(
        caption(d, "Form8.lblpath"),
        "ファイル(world_zurude.txt)が無いか、中身がありませんでした。\r\nとりあえず d:\\ に設定しました。");
    // Colours are stored with red in the lowest byte, so 0xFF is pure red.
    EXPECT_EQ(d.control("Form8.lblpath").state().fore_color, 0x000000FFu);
    EXPECT_EQ(shared::read_settings_file((t.prog() / "world_zurude.txt").string()), "d:\\");
    d.click("Form8.cmdpath");
    EXPECT_EQ(caption(d, "Form12.lblcurrentpath"), " d:\\");
    EXPECT_EQ(d.control("Form12.lblcurrentpath").state().font.size, 17);
    d.click("Form12.cmdcancel");
    EXPECT_FALSE(d.form("Form12").loaded());
}

TEST_F(WorldTest, TheScanFindsTheMonthsUnderWorldOrTheRoot) {
    // The two layouts must give the same lists and texts. Tree and driver are made anew for each,
    // so nothing found in the first can help the second.
    for (bool world : {true, false}) {
        Tree t(world);
        Driver d;
        d.start("world", t.options());
        d.click("Form8.cmdstart");
        EXPECT_FALSE(d.form("Form8").loaded());
        ASSERT_TRUE(d.form("Form1").visible());
        // One year only: its months at once.
        EXPECT_FALSE(visible(d, "Form1.lstyear"));
        EXPECT_EQ(caption(d, "Form1.lblyear"), "2004年のデータだけ収録されています");
        EXPECT_EQ(caption(d, "Form1.lblhyodai"), "月をダブルクリックで選択してください");
        EXPECT_EQ(items(d, "Form1.lstmonth"), (std::vector<std::string>{"1月", "7月"}));
        d.pick("Form1.lstmonth", "1月");
        d.dblclick("Form1.lstmonth");
        ASSERT_TRUE(d.form("Form3").visible()) << prompt(d);
        EXPECT_EQ(caption(d, "Form3.lblmsg1"), "2004年1月のデータが表示可能になりました");
        pick_country(d, "ヨーロッパ", "英国");
        // Sorted by name, not in file order: 1234 stands before 3772 in both the index and the
        // month file, yet LONDON comes first. The number in brackets is filled up to five digits.
        EXPECT_EQ(items(d, "Form3.lstchiten"),
                  (std::vector<std::string>{"LONDON              (03772)", "SMALL NUMBER        (01234)"}));
    }
}

TEST_F(WorldTest, SeveralYearsAndTheWayBackToTheNotes) {
    Tree t;
    // A second year is all it takes to bring up the year list; the months then wait for the choice
    // of a year.
    write_bytes(t.data(), "world/1998/month/mn199812.dat",
                fx::file_of({fx::month_line(month(3772, 1998, 12, "0"))}));
    Driver d;
    d.start("world", t.options());
    d.click("Form8.cmdstart");
    EXPECT_EQ(items(d, "Form1.lstyear"), (std::vector<std::string>{"1998年", "2004年"}));
    EXPECT_TRUE(items(d, "Form1.lstmonth").empty());
    EXPECT_EQ(caption(d, "Form1.lblhyodai"), "年と月をダブルクリックして選択してください");
    d.pick("Form1.lstyear", "1998年");
    d.dblclick("Form1.lstyear");
    // The month list is filled from the chosen year alone: December of 1998 and neither of the two
    // months of 2004. Its first entry is selected already.
    EXPECT_EQ(items(d, "Form1.lstmonth"), (std::vector<std::string>{"12月"}));
    EXPECT_EQ(d.control("Form1.lstmonth").state().list_index, 0);
    d.click("Form1.Command1");
    EXPECT_FALSE(d.form("Form1").loaded());
    ASSERT_TRUE(d.form("Form8").visible());
    EXPECT_FALSE(d.form("frmEdit").loaded());
    EXPECT_TRUE(visible(d, "Form8.cmdstart"));
    EXPECT_TRUE(visible(d, "Form8.cmdend"));
    EXPECT_TRUE(visible(d, "Form8.Label2"));
}

TEST_F(WorldTest, NoDataCancelStaysAndOkRescansByYear) {
    // The world folder is there, but 1998 lies directly under the root: only the rescan finds it.
    Tree t;
    // Only the year goes. The world folder keeps its index and normals, so the first scan settles
    // on it and finds no month there.
    fs::remove_all(t.data() / "world" / "2004");
    write_bytes(t.data(), "1998/month/mn199801.dat",
                fx::file_of({fx::month_line(month(3772, 1998, 1, "0"))}));
    // The normals under the root say 10100, those still under world 10132. The 1010.0 shown at the
    // end proves that the root's file was read.
    write_bytes(t.data(), "normal/month.dat", fx::file_of({fx::normals_line(normal(3772, "10100", "0"))}));
    write_bytes(t.data(), "world.idx", fx::file_of({fx::index_line(index_stations()[1])}));
    Driver d;
    d.start("world", t.options());
    d.click("Form8.cmdstart");
    EXPECT_EQ(prompt(d), "ＣＤ－ＲＯＭ（雲嶺局月報）がありません。作業を続ける場合は、セット後に「ＯＫ」をク"
                         "リックしてください。");
    EXPECT_EQ(d.box()->msg.title, "確認");
    // Cancel leaves the notes open with the start button still working, so the same question can
    // be raised again. The other road needs two confirmations before the rescan runs.
    d.answer("cancel");
    EXPECT_TRUE(d.form("Form8").visible());
    EXPECT_FALSE(visible(d, "Form8.Label2"));
    d.click("Form8.cmdstart");
    d.answer("ok");
    EXPECT_EQ(prompt(d), "ＣＤ－ＲＯＭをセットしましたか？");
    EXPECT_EQ(d.box()->msg.title, "再確認");
    d.answer("ok");
    ASSERT_TRUE(d.form("Form1").visible()) << prompt(d);
    EXPECT_EQ(items(d, "Form1.lstmonth"), (std::vector<std::string>{"1月"}));
    // Every reader of 1998 starts where the rescan found its month file.
    d.pick("Form1.lstmonth", "1月");
    d.dblclick("Form1.lstmonth");
    ASSERT_TRUE(d.form("Form3").visible()) << prompt(d);
    pick_country(d, "ヨーロッパ", "英国");
    d.pick("Form3.lstchiten", "LONDON              (03772)");
    d.dblclick("Form3.lstchiten");
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "03772  LONDON (英国)");
    EXPECT_EQ(caption(d, "Form2.lblheinen(0)"), " 1010.0");
}

TEST_F(WorldTest, NothingAfterTheRescanEndsTheProgram) {
    Tree t;
    // The setting names a folder the tree never creates, so both the first scan and the rescan
    // after the two confirmations come back with nothing.
    t.write_settings((t.root.path() / "empty").string());
    Driver d;
    d.start("world", t.options());
    d.click("Form8.cmdstart");
    d.answer("ok");
    d.answer("ok");
    EXPECT_EQ(prompt(d), "ＣＤ－ＲＯＭが読めませんでした。プログラムを強制終了します。");
    EXPECT_EQ(d.box()->msg.title, "強制終了");
    EXPECT_EQ(d.box()->msg.style, 16);
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

class PathDialogTest : public WorldTest {
  protected:
    // The order of the two members counts: drives is built from the path of t, and members are
    // initialised in the order of their declaration.
    Tree t;
    shared::fixtures::FakeDrives drives{t.root.path()};
};

TEST_F(PathDialogTest, ANewFolderIsStoredAndShown) {
    Driver d;
    // The stored path need not exist: the dialog shows it as it stands, and the button that
    // accepts a folder stays hidden until one has been opened.
    t.write_settings("c:\\nothing");
    d.start("world", t.options());
    d.click("Form8.cmdpath");
    EXPECT_EQ(caption(d, "Form12.lblcurrentpath"), " c:\\nothing");
    EXPECT_FALSE(visible(d, "Form12.cmdgo"));
    d.pick("Form12.Dir1", "data");
    // A folder in Dir1 is taken by the double-click; picking it alone just marks it.
    d.dblclick("Form12.Dir1");
    d.click("Form12.cmdgo");
    EXPECT_FALSE(d.form("Form12").loaded());
    // The new path has to arrive in both places, the settings file for the next start and the
    // label for this run. The scan that follows uses it without a restart.
    EXPECT_EQ(shared::read_settings_file((t.prog() / "world_zurude.txt").string()), t.data().string());
    EXPECT_EQ(caption(d, "Form8.lblpath"), " " + t.data().string());
    EXPECT_EQ(d.control("Form8.lblpath").state().font.size, 12);
    d.click("Form8.cmdstart");
    EXPECT_TRUE(d.form("Form1").visible());
}

TEST_F(PathDialogTest, DriveNotReadyCancelAndAFailedWrite) {
    Driver d;
    d.start("world", t.options());
    d.click("Form8.cmdpath");
    d.pick("Form12.Drive1", (t.root.path() / "cdrom").string());
    EXPECT_EQ(prompt(d), "ドライブが準備できていません");
    d.answer("ok");
    d.pick("Form12.Dir1", "prog");
    d.dblclick("Form12.Dir1");
    fs::remove(t.prog() / "world_zurude.txt");
    // A folder with the name of the settings file makes the write fail for every user, even one
    // whom file permissions would not stop.
    fs::create_directories(t.prog() / "world_zurude.txt");
    d.click("Form12.cmdgo");
    EXPECT_NE(prompt(d).find("書き込めませんでした"), std::string::npos);
    d.answer("ok");
    // After the failed write the dialog is still open, and Cancel goes back to the old path. The
    // scan works from the path held in memory, since the settings file no longer exists.
    d.click("Form12.cmdcancel");
    EXPECT_EQ(caption(d, "Form8.lblpath"), " " + t.data().string());
    d.click("Form8.cmdstart");
    EXPECT_TRUE(d.form("Form1").visible());
}

TEST_F(WorldTest, AMissingIndexSaysSoAndTheMenuOpensEmpty) {
    // An empty name leaves the index out of the tree. The month load then reports the missing
    // file, but the month lines are there and the menu still opens.
    Tree t(true, "");
    Driver d;
    to_menu(d, t);
    EXPECT_EQ(prompt(d), "地点情報ファイルが見つかりません。\r\n" + (t.data() / "world/world.idx").string() +
                             ": " + platform::files::system_error_text(ENOENT));
    EXPECT_EQ(d.box()->msg.style, 16);
    d.answer("ok");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_FALSE(d.form("Form7").loaded());
    // Countries are listed only when the index ties a station of the month to them, so without an
    // index the regions tried here stay empty although worldnam.dat was read.
    for (const char* region : {"アフリカ", "アジア（インドネシア等を除く）", "ヨーロッパ"}) {
        d.pick("Form3.lstchiku", region);
        d.dblclick("Form3.lstchiku");
        EXPECT_TRUE(items(d, "Form3.lstcountry").empty()) << region;
    }
}

TEST_F(WorldTest, TheIndexMayBeNamedWorldIndex) {
    // The index has only its second name here. If that name were not tried, the message about a
    // missing index would stand in the way of the menu.
    Tree t(true, "world.index");
    Driver d;
    to_menu(d, t);
    ASSERT_TRUE(d.form("Form3").visible()) << prompt(d);
    pick_country(d, "ヨーロッパ", "英国");
    EXPECT_EQ(items(d, "Form3.lstchiten").size(), 2u);
}

TEST_F(WorldTest, MissingCodeFilesAreNamedAndTheMenuStillOpens) {
    Tree t;
    fs::remove(t.prog() / "worldnam.dat");
    fs::remove(t.prog() / "city100.txt");
    Driver d;
    // Bare, because otherwise the shipped files would step in for the ones just removed.
    d.start("world", t.options(true));
    d.click("Form8.cmdstart");
    d.pick("Form1.lstmonth", "1月");
    d.dblclick("Form1.lstmonth");
    std::vector<std::string> said;
    // The messages come one after another, each opening when the one before is answered.
    // Collecting them until none is left checks their order and that no further one follows.
    while (d.box()) {
        said.push_back(prompt(d));
        d.answer("ok");
    }
    std::vector<std::string> named;
    for (const char* f : {"worldnam.dat", "tenki_w.txt", "cloud.txt"})
        named.push_back(std::string("ファイル(") + f + ")が見つからないか、読み込めませんでした。\r\n" +
                        (t.prog() / f).string() + ": " + platform::files::system_error_text(ENOENT));
    EXPECT_EQ(said, named);
    ASSERT_TRUE(d.form("Form3").visible());
    d.click("Form3.cmdselect100");
    ASSERT_TRUE(d.form("Form9").visible());
    // city100.txt is not among the files named earlier, because it is read when Form9 opens; the
    // window is already visible while the message waits.
    d.answer("ok"); // city100.txt
    EXPECT_TRUE(items(d, "Form9.List1(1)").empty());
}

TEST_F(WorldTest, ATooLongMonthFileKeepsItsFirstLinesAndSaysSo) {
    Tree t;
    std::vector<std::string> lines;
    // 3601 lines are one more than the limit of 3600. The load keeps the first 3600, names the
    // file and goes on to the menu instead of stopping.
    for (int i = 0; i < 3601; ++i)
        lines.push_back(fx::month_line(month(3772, 2004, 1, "0")));
    write_bytes(t.data(), "world/2004/month/mn200401.dat", fx::file_of(lines));
    Driver d;
    to_menu(d, t);
    EXPECT_NE(prompt(d).find("初めの3600件だけを使います"), std::string::npos) << prompt(d);
    EXPECT_NE(prompt(d).find("mn200401.dat"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form3").visible());
}

// The month's report under each fault of a copied disc: a missing one is left out of the months; one that is
// there but cannot be read is listed and named as it lies on the disc with its reason when chosen; one of
// bytes that are no text is read for what lines it holds and named as damaged; a folder that may not be
// looked into is named at the scan; one cut inside a line is a shorter report, read line by line to its end
// without a word.
TEST_F(WorldTest, AMonthFileUnderEachDiscFaultIsNamedWithItsReason) {
    // An administrator can look into a folder whatever its permissions say, so that fault would
    // not show without this.
    RUN_AS_UNPRIVILEGED_USER();
    // A fresh tree for each fault keeps the damage of one from reaching the next. Each branch that
    // moves on to the next fault calls undo first, so a locked folder is open again before the
    // tree goes out of scope.
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        const fs::path month = t.data() / "world/2004/month/mn200401.dat";
        ASSERT_TRUE(c.put(month)) << c.name;
        Driver d;
        d.start("world", t.options());
        d.click("Form8.cmdstart");
        // Here the scan itself fails, so the message comes before any month list exists and there
        // is nothing more to choose in this round.
        if (c.name == "nofolder") {
            EXPECT_EQ(prompt(d),
                      "月報のファイルを読み込めませんでした。\r" + month.string() + ": " + c.reason);
            c.undo(month);
            continue;
        }
        if (visible(d, "Form1.lstyear")) {
            d.pick("Form1.lstyear", "2004年");
            d.dblclick("Form1.lstyear");
        }
        const std::vector<std::string> months = items(d, "Form1.lstmonth");
        // The entry must be there exactly once or not at all: a file that exists but cannot be
        // read is still offered, and its reason follows when it is chosen.
        EXPECT_EQ(std::count(months.begin(), months.end(), "1月"), c.missing ? 0 : 1) << c.name;
        if (!c.missing) {
            d.pick("Form1.lstmonth", "1月");
            d.dblclick("Form1.lstmonth");
            if (c.name == "half") {
                EXPECT_EQ(d.box(), nullptr) << prompt(d);
                EXPECT_TRUE(d.form("Form3").visible());
                c.undo(month);
                continue;
            }
            if (c.name == "garbage") {
                EXPECT_EQ(prompt(d), "次のファイルの内容が正しくありません。\r" + month.string() + ": " + c.reason);
                d.answer("ok");
                EXPECT_EQ(d.box(), nullptr) << prompt(d);
                EXPECT_TRUE(d.form("Form3").visible());
                c.undo(month);
                continue;
            }
            const std::string p = prompt(d);
            // The last line alone is compared first, so a failure shows whether path and reason
            // are wrong or only the sentence before them.
            EXPECT_EQ(p.substr(p.rfind('\n') + 1), month.string() + ": " + c.reason) << c.name;
            EXPECT_EQ(p, "ファイル(" + month.string() + ")が見つからないか、読み込めませんでした。\r\n" +
                             month.string() + ": " + c.reason)
                << c.name;
        }
        c.undo(month);
    }
}

// The month's report is read line by line to the end of the file: a last line without its line end, or
// shorter than the others, or whose last field is blank, is one of its lines, read without a word, and its
// station is listed; an empty one is a month without stations. A byte that is no text in the middle of a line
// names the file once, when the month is chosen, not again when a station of it is opened, and every station
// is still listed and shown.
TEST_F(WorldTest, AMonthFileWithoutItsLastLineEndIsReadWhole) {
    const std::string first = fx::month_line(month(1234, 2004, 1, "0"));
    // London's line comes last on purpose: it is the one that gets cut, and London has to turn up
    // in the list all the same.
    const std::string whole = fx::file_of({first, fx::month_line(month(3772, 2004, 1, "0"))});
    std::string stray = whole;
    stray[first.size() / 2 + 60] = '\x01';
    struct Case {
        const char* name;
        std::string bytes;
        bool told = false;
    } cases[] = {
        {"whole, its last field blank", whole},
        {"no CR LF", whole.substr(0, whole.size() - 2)},
        {"no LF", whole.substr(0, whole.size() - 1)},
        {"a shorter last line", whole.substr(0, whole.size() - 40)},
        {"a byte of no text in the middle", stray, true},
    };
    for (const Case& c : cases) {
        Tree t;
        const fs::path file = t.data() / "world/2004/month/mn200401.dat";
        write_bytes(t.data(), "world/2004/month/mn200401.dat", c.bytes);
        Driver d;
        to_menu(d, t);
        if (c.told) {
            EXPECT_EQ(prompt(d), "次のファイルの内容が正しくありません。\r" + file.string() + ": " +
                                     shared::kNoTextBytes);
            d.answer("ok");
        }
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << prompt(d);
        // Answers an unexpected box, so that after the failed check above the rest of this case
        // can still run instead of hanging on it.
        if (d.box())
            d.answer("ok");
        ASSERT_TRUE(d.form("Form3").visible()) << c.name;
        EXPECT_EQ(items(d, "Form3.lstchiku").size(), 7u) << c.name;
        pick_country(d, "ヨーロッパ", "英国");
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << prompt(d);
        EXPECT_EQ(items(d, "Form3.lstchiten"),
                  (std::vector<std::string>{"LONDON              (03772)", "SMALL NUMBER        (01234)"}))
            << c.name;
        d.pick("Form3.lstchiten", "SMALL NUMBER        (01234)");
        // Opening a station reads the month's data again in some form, and a message about the
        // content must not come up a second time.
        d.dblclick("Form3.lstchiten");
        EXPECT_EQ(d.box(), nullptr) << c.name << ": " << prompt(d);
        EXPECT_EQ(caption(d, "Form2.lblchiten"), "01234  SMALL NUMBER (英国)") << c.name;
    }
    // An empty report is a month without stations: read without a word.
    Tree t;
    write_bytes(t.data(), "world/2004/month/mn200401.dat", "");
    Driver d;
    to_menu(d, t);
    EXPECT_EQ(d.box(), nullptr) << prompt(d);
}

TEST_F(WorldTest, StationMenuListsTheCountriesOfTheMonth) {
    Tree t;
    Driver d;
    to_menu(d, t);
    EXPECT_EQ(items(d, "Form3.lstchiku").size(), 7u);
    EXPECT_EQ(d.control("Form3.lstchiku").state().list_index, 0);
    // No pick is needed, because the first region is already selected.
    d.dblclick("Form3.lstchiku");
    // Kenya has a station; TESTLAND, which carries the same Japanese name last, has none.
    EXPECT_EQ(items(d, "Form3.lstcountry"), (std::vector<std::string>{"ケニア"}));
    // The way back from the Japanese name takes the last row that carries it. That is TESTLAND,
    // for which the index has no station, so the message appears although the list offered the
    // name because of Kenya.
    d.dblclick("Form3.lstcountry");
    EXPECT_EQ(prompt(d), "選択した国の地点が見つかりません");
    d.answer("ok");
    EXPECT_TRUE(items(d, "Form3.lstchiten").empty());
    // A country longer than the index's 16 characters never matches.
    d.pick("Form3.lstchiku", "南アメリカ");
    d.dblclick("Form3.lstchiku");
    EXPECT_TRUE(items(d, "Form3.lstcountry").empty());
    // Japan: the note every time, then the two stations of the same name.
    pick_country(d, "アジア（インドネシア等を除く）", "日本");
    EXPECT_NE(prompt(d).find("１日４回の観測データにより求めた統計値"), std::string::npos);
    EXPECT_EQ(d.box()->msg.style, 48);
    d.answer("ok");
    EXPECT_EQ(items(d, "Form3.lstchiten"),
              (std::vector<std::string>{"TOKYO               (47662)", "TOKYO               (47663)"}));
    // The same country is chosen a second time to show that the note is not held back after its
    // first appearance.
    d.dblclick("Form3.lstcountry");
    EXPECT_TRUE(d.box() != nullptr);
    d.answer("ok");
    // Both entries read TOKYO, so the number in brackets has to decide which station opens; taking
    // the first match by name would show 47662.
    d.pick("Form3.lstchiten", "TOKYO               (47663)");
    d.dblclick("Form3.lstchiten");
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "47663  TOKYO (日本)");
    EXPECT_TRUE(d.form("Form3").loaded());
}

TEST_F(WorldTest, MonthlyWindowWithNormalsDifferencesAndTheRatio) {
    Tree t;
    Driver d;
    to_station(d, t, "ヨーロッパ", "英国", "LONDON              (03772)");
    ASSERT_TRUE(d.form("Form2").visible()) << prompt(d);
    EXPECT_EQ(caption(d, "Form2.lbltitle"), "2004年1月の月統計値");
    EXPECT_EQ(caption(d, "Form2.lblikeido"), "北緯51.28度 西経0.27度 気圧計の高さ24ｍ");
    EXPECT_EQ(caption(d, "Form2.lblhyodai(0)"), "海面気圧（hPa）");
    EXPECT_EQ(caption(d, "Form2.lblhyodai(9)"), "最高気圧(海面)(hPa)");
    struct Cell {
        const char* target;
        const char* text;
    };
    // The numbers come from the fixtures: 1013.9 less 1013.2 is 0.7, and 200 mm against 160.0 is
    // 125.0%. A temperature normal of 0 is shown blank but still used, so the difference is 25.3.
    // Field 10 is missing, so the normal 70 stays and the difference is blank. Fields 18 and 19
    // both hold 1, yet one is read in tenths and the other as a whole number.
    for (Cell c : {Cell{"lbldata(0)", " 1013.9"}, Cell{"lblheinen(0)", " 1013.2"}, Cell{"lblsa(0)", " 0.7"},
                   Cell{"lbldata(2)", " 25.3"}, Cell{"lblheinen(1)", " "}, Cell{"lblsa(1)", " 25.3"},
                   Cell{"lbldata(10)", "× "}, Cell{"lblheinen(3)", " 70"}, Cell{"lblsa(3)", " "},
                   Cell{"lbldata(14)", " 200"}, Cell{"lblheinen(4)", " 160.0"}, Cell{"lblsa(4)", "125.0%"},
                   Cell{"lbldata(19)", " 1"}, Cell{"lbldata(18)", " 0.1"}})
        EXPECT_EQ(caption(d, std::string("Form2.") + c.target), c.text) << c.target;
    EXPECT_EQ(caption(d, "Form2.lblmsg"), "");
    EXPECT_TRUE(visible(d, "Form2.cmdday"));
    d.click("Form2.cmdclose");
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_TRUE(d.form("Form3").visible());
    // The menu stayed loaded behind the monthly window, so the two stations of the chosen country
    // are still listed.
    EXPECT_EQ(items(d, "Form3.lstchiten").size(), 2u);
}

TEST_F(WorldTest, MonthlyWindowByPressureIndicator) {
    Tree t;
    {
        // Indicator 2: metres of the 850 hPa surface, the thousands of the barometer, two-digit minutes.
        Driver d;
        to_station(d, t, "アジア（インドネシア等を除く）", "日本", "TOKYO               (47662)");
        EXPECT_EQ(caption(d, "Form2.lblhyodai(0)"), " 850hPa気圧面(m)");
        EXPECT_EQ(caption(d, "Form2.lblhyodai(10)"), "最低気圧( 850hPa面)(m)");
        EXPECT_EQ(caption(d, "Form2.lbldata(0)"), " 457");
        EXPECT_EQ(caption(d, "Form2.lblheinen(0)"), " 460");
        // 457 less 460 in whole metres: under indicator 2 neither the values nor the difference
        // get a decimal.
        EXPECT_EQ(caption(d, "Form2.lblsa(0)"), " -3");
        EXPECT_EQ(caption(d, "Form2.lblikeido"), "北緯35.05度 東経139.46度 気圧計の高さ1,234ｍ");
    }
}

TEST_F(WorldTest, SearchesOpenTheMonthlyWindow) {
    Tree t;
    Driver d;
    to_menu(d, t);
    // All stations: sorted by name, only those whose country worldnam.dat knows.
    d.click("Form3.cmdchitenall");
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_EQ(caption(d, "Form10.lblmsg1"), "次の地点のデータが表示可能です");
    EXPECT_TRUE(visible(d, "Form10.lblmsg2"));
    auto all = items(d, "Form10.lstchiten");
    // January has seven stations; 90000 drops out because its country matches no row of
    // worldnam.dat. Sorted by name the rest is LONDON, NAIROBI, NOWHERE, SMALL NUMBER and twice
    // TOKYO, which fixes the positions used below.
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(all[0].rfind("LONDON", 0), 0u);
    EXPECT_EQ(all[2].rfind("NOWHERE", 0), 0u);
    EXPECT_EQ(all[1], "NAIROBI             （ケニア）" + wide_blanks(10) + "63740");
    d.pick("Form10.lstchiten", all[1]);
    d.dblclick("Form10.lstchiten");
    EXPECT_FALSE(d.form("Form10").loaded());
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "63740  NAIROBI (ケニア)");
    EXPECT_EQ(caption(d, "Form2.lblhyodai(0)"), "現地気圧（hPa）");
    // The month carries station pressure and the normals sea-level pressure. Subtracting one from
    // the other would mean nothing, so both cells are blanked and the note gives the reason.
    EXPECT_EQ(caption(d, "Form2.lblheinen(0)"), " ");
    EXPECT_EQ(caption(d, "Form2.lblsa(0)"), " ");
    EXPECT_EQ(caption(d, "Form2.lblmsg"),
              "平均気圧のリマーク（現地気圧（hPa））と平年値のリマーク（海面気圧（hPa））が異なるため、"
              "平年値と平年差を強制的に空欄にしました。");
    EXPECT_EQ(caption(d, "Form2.lbldata(14)"), "－ ");
    // A precipitation of -1 is a mark, not an amount, so no ratio to the normal is formed.
    EXPECT_EQ(caption(d, "Form2.lblsa(4)"), " ");
    // Fields 37 and 43 both hold 0 but are of different kinds: one shows a dash, the other the
    // zero itself.
    EXPECT_EQ(caption(d, "Form2.lbldata(37)"), "－ ");
    EXPECT_EQ(caption(d, "Form2.lbldata(43)"), "0 ");
    // No daily line of Nairobi: no daily button.
    EXPECT_FALSE(visible(d, "Form2.cmdday"));
    EXPECT_EQ(caption(d, "Form2.lblmemo"), "日別データは収録されていません");
    d.click("Form2.cmdclose");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(d.control("Form3.lstcountry").state().items.size(), 0u); // loaded anew

    // Indicator 9 and no position.
    d.click("Form3.cmdchitenall");
    // Entry 2 is NOWHERE, the third name in the sorted list.
    d.pick("Form10.lstchiten", 2);
    d.dblclick("Form10.lstchiten");
    EXPECT_EQ(caption(d, "Form2.lblhyodai(0)"), "気圧指示符不明");
    // Under an unknown indicator the caption is quite empty, not the single blank that stands for
    // an empty field.
    EXPECT_EQ(caption(d, "Form2.lbldata(0)"), "");
    EXPECT_EQ(caption(d, "Form2.lbldata(18)"), "");
    EXPECT_EQ(caption(d, "Form2.lblheinen(0)"), "");
    EXPECT_EQ(caption(d, "Form2.lblikeido"), "緯度不明 経度不明 気圧計の高さ不明");
    d.click("Form2.cmdowari");
    // Cancel has to leave the window as it was; the program ends only after the second question is
    // answered with OK.
    d.answer("cancel");
    EXPECT_TRUE(d.form("Form2").visible());
    d.click("Form2.cmdowari");
    EXPECT_EQ(d.box()->msg.title, "終了");
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(WorldTest, ReadyListsAndAStationWithoutAMonthLine) {
    Tree t;
    Driver d;
    to_menu(d, t);
    d.click("Form3.cmdselect100");
    ASSERT_TRUE(d.form("Form9").visible());
    // The lists are filled when the window opens, so the second can be read although the first tab
    // hides it.
    EXPECT_EQ(items(d, "Form9.List1(2)"),
              (std::vector<std::string>{"トウキョウ（日本）" + wide_blanks(12) + "47662",
                                        "ウミノウエ（海）" + wide_blanks(13) + "99999"}));
    EXPECT_TRUE(visible(d, "Form9.List1(1)"));
    EXPECT_FALSE(visible(d, "Form9.List1(2)"));
    // The tabs count from 0 and the lists from 1: tab 1 brings up List1(2).
    d.pick("Form9.TabStrip1", 1);
    d.click("Form9.TabStrip1");
    EXPECT_TRUE(visible(d, "Form9.List1(2)"));
    EXPECT_FALSE(visible(d, "Form9.List1(1)"));
    d.pick("Form9.List1(2)", 1);
    d.dblclick("Form9.List1(2)");
    EXPECT_FALSE(d.form("Form9").loaded());
    ASSERT_TRUE(d.form("Form2").visible());
    // January has no line for 99999, so a message takes the place of the name and the data cells
    // stay empty; the title still names the month.
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "99999  この月のデータはありません");
    EXPECT_EQ(caption(d, "Form2.lbltitle"), "2004年1月の月統計値");
    EXPECT_EQ(caption(d, "Form2.lbldata(0)"), "");
    EXPECT_FALSE(visible(d, "Form2.cmdday"));
    d.click("Form2.cmdclose");
    ASSERT_TRUE(d.form("Form3").visible());
    d.click("Form3.cmdselect100");
    d.click("Form9.Command1");
    EXPECT_TRUE(d.form("Form3").visible());
}

TEST_F(WorldTest, NoStaleStationOfAnEarlierMonth) {
    // July's first line is a station the index lacks; January's first line was 1234.
    Tree t;
    Driver d;
    to_menu(d, t);
    // Closing the menu goes back to the choice of month without a new scan, with the data of
    // January still loaded. That is the state in which old values could come through.
    d.click("Form3.cmdclose");
    ASSERT_TRUE(d.form("Form1").visible());
    d.pick("Form1.lstmonth", "7月");
    d.dblclick("Form1.lstmonth");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(caption(d, "Form3.lblmsg1"), "2004年7月のデータが表示可能になりました");
    d.click("Form3.cmdselect100");
    d.pick("Form9.TabStrip1", 1);
    d.click("Form9.TabStrip1");
    d.pick("Form9.List1(2)", 1);
    d.dblclick("Form9.List1(2)");
    // July has a line for 99999, so there is no message about missing data. The index does not
    // know the number, so it stands alone: SMALL NUMBER or its position here would be left over
    // from January.
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "99999");
    EXPECT_EQ(caption(d, "Form2.lblikeido"), "緯度不明 経度不明 気圧計の高さ不明");
    EXPECT_EQ(caption(d, "Form2.lbltitle"), "2004年7月の月統計値");
}

TEST_F(WorldTest, TheDriveButtonLeadsToTheMenuOfTheNewMonth) {
    Tree t;
    Driver d;
    to_menu(d, t);
    pick_country(d, "ヨーロッパ", "英国");
    d.click("Form3.cmddrive");
    ASSERT_TRUE(d.form("Form8").visible());
    EXPECT_TRUE(visible(d, "Form8.cmdstart"));
    d.click("Form8.cmdstart");
    d.pick("Form1.lstmonth", "7月");
    d.dblclick("Form1.lstmonth");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(caption(d, "Form3.lblmsg1"), "2004年7月のデータが表示可能になりました");
    // England was open before the change of drive; its stations belong to January and must not
    // remain in the menu of July.
    EXPECT_TRUE(items(d, "Form3.lstchiten").empty());
}

TEST_F(WorldTest, NearestStationsAndTheInputChecks) {
    Tree t;
    Driver d;
    to_menu(d, t);
    d.click("Form3.cmdidokeido");
    ASSERT_TRUE(d.form("Form11").visible());
    struct Bad {
        const char *d1, *m1, *d2, *m2, *message;
    };
    for (Bad b : {Bad{"181", "0", "0", "0", "「緯度」の入力に誤りがあります。再入力してください。"},
                  Bad{"0", "61", "-1", "0", "「経度」の入力に誤りがあります。再入力してください。"},
                  Bad{"0", "0", "0", "60.5", "「経度」の入力に誤りがあります。再入力してください。"}}) {
        // All four fields are typed for each row, so no value of the row before can cause the
        // message.
        d.type("Form11.txtido1", b.d1);
        d.type("Form11.txtido2", b.m1);
        d.type("Form11.txtkeido1", b.d2);
        d.type("Form11.txtkeido2", b.m2);
        d.click("Form11.cmdinput");
        EXPECT_EQ(prompt(d), b.message);
        d.answer("ok");
        // A refused input must not start the search, so the list of nearest stations stays empty.
        EXPECT_TRUE(items(d, "Form11.lstrinsetu").empty());
    }
    // Tokyo: the two stations at the same place in table order, then the others with a known country.
    d.type("Form11.txtido1", "35");
    d.type("Form11.txtido2", "3");
    d.type("Form11.txtkeido1", "139");
    d.type("Form11.txtkeido2", "28");
    d.click("Form11.cmdinput");
    auto near = items(d, "Form11.lstrinsetu");
    // The sixth nearest (90000, 14258 hundredths away) falls out.
    ASSERT_EQ(near.size(), 5u);
    EXPECT_EQ(near[0], "47662 TOKYO               （日本）" + wide_blanks(4) + " 北緯35.05度 東経139.46度");
    EXPECT_EQ(near[1].rfind("47663 ", 0), 0u);
    EXPECT_EQ(near[2].rfind("63740 ", 0), 0u);
    // This list shows the number without a leading zero, unlike the station menu and the monthly
    // window.
    EXPECT_EQ(near[3].rfind("3772 ", 0), 0u);
    EXPECT_EQ(near[4].rfind("1234 ", 0), 0u);
    d.pick("Form11.lstrinsetu", 4);
    d.dblclick("Form11.lstrinsetu");
    EXPECT_FALSE(d.form("Form11").loaded());
    EXPECT_EQ(caption(d, "Form2.lblchiten"), "01234  SMALL NUMBER (英国)");
}

TEST_F(WorldTest, TheShippedCodeFilesReadWhole) {
    // The shipped code files read whole: every region's countries and the hundred cities.
    Tree t;
    // The tree's short versions have to go first, since files in the program folder are used
    // before the shipped ones. The start is not bare, so the shipped ones are found.
    fs::remove(t.prog() / "worldnam.dat");
    fs::remove(t.prog() / "city100.txt");
    Driver d;
    to_menu(d, t);
    ASSERT_FALSE(d.box()) << prompt(d);
    d.click("Form3.cmdselect100");
    ASSERT_FALSE(d.box()) << prompt(d);
    int cities = 0;
    // Counted over six lists, because a city whose tab lies outside them would be lost without a
    // message; the sum shows that all hundred have a place.
    for (int k = 1; k <= 6; ++k)
        cities += static_cast<int>(items(d, "Form9.List1(" + std::to_string(k) + ")").size());
    EXPECT_EQ(cities, 100);
}

// --- the daily table, the reports of a day and the prints --------------------------------------------------

class DailyTest : public WorldTest {
  protected:
    Tree t;
    // Declared after the tree, so the driver is destroyed first, while the folders it works on
    // still exist.
    Driver d;
    DailyTest() { t.add_daily_months(); }
    void open_daily(const std::string& year, const std::string& m,
                    const std::string& entry = "LONDON              (03772)") {
        to_menu(d, t, year, m);
        pick_country(d, "ヨーロッパ", "英国");
        d.pick("Form3.lstchiten", entry);
        d.dblclick("Form3.lstchiten");
        // Inside a helper ASSERT leaves only the helper, so the test itself goes on after a
        // failure here; the windows it then looks at will be missing.
        ASSERT_TRUE(d.form("Form2").visible()) << prompt(d);
        d.click("Form2.cmdday");
    }
    void dblclick_row(int row) {
        // The double-click acts on the current cell, so the cell is set first. Its row decides the
        // day; the column plays no part.
        d.cell("Form4.fg1", row, 1);
        d.dblclick("Form4.fg1");
    }
};

// The pointers lead into the page's own items and hold only as long as that page stays where it
// is.
std::vector<const platform::draw::TextItem*> texts_of(const platform::draw::Page& p) {
    std::vector<const platform::draw::TextItem*> v;
    for (const auto& i : p.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&i))
            v.push_back(t);
    return v;
}
// The whole text has to match, blanks included: the columns of the prints are aligned with blanks,
// so " 31日" and "31日" are two different texts.
const platform::draw::TextItem* find_text(const std::vector<const platform::draw::TextItem*>& v,
                                          const std::string& s) {
    for (const auto* t : v)
        if (t->text == s)
            return t;
    return nullptr;
}
std::vector<const platform::draw::LineItem*> lines_of(const platform::draw::Page& p) {
    std::vector<const platform::draw::LineItem*> v;
    for (const auto& i : p.items)
        if (const auto* l = std::get_if<platform::draw::LineItem>(&i))
            v.push_back(l);
    return v;
}
// Twips in a millimetre: 1440 to the inch divided by 25.4. The prints are laid out in millimetres
// and recorded in twips.
constexpr double kMm = 56.6929;

TEST_F(DailyTest, TheTableOfA31DayMonth) {
    open_daily("2004年", "1月");
    ASSERT_TRUE(d.form("Form4").visible()) << prompt(d);
    auto& g = d.grid("Form4.fg1");
    // Two heading rows, 31 days and two separators. Days 1 to 10 therefore stand in row day + 1,
    // days 11 to 20 in day + 2 and the rest in day + 3: the 31st is in row 34.
    EXPECT_EQ(g.rows(), 35);
    EXPECT_EQ(g.cols(), 20);
    EXPECT_EQ(g.col_width(0), 700);
    EXPECT_EQ(g.col_width(5), 830);
    EXPECT_EQ(caption(d, "Form4.lblyymm"), "2004年1月の日統計値");
    EXPECT_EQ(caption(d, "Form4.lblchiten"), "03772  LONDON (英国)");
    EXPECT_EQ(caption(d, "Form4.Label1"), "日付をダブルクリックすると時別値が表示されます");
    struct Cell {
        int row, col;
        const char* text;
    };
    // The rows point back at the special days of the fixture: row 3 is day 2 with its bracket, row
    // 4 day 3 with the negative temperature, rows 5 to 7 are days 4 to 6 with their marks.
    for (Cell c : {Cell{0, 1, "海面気圧"},
                   Cell{1, 1, "   (hPa)"},
                   Cell{0, 16, "当日00時"},
                   Cell{1, 16, "の天気"},
                   Cell{0, 19, "当日18時"},
                   Cell{2, 0, "1日"},
                   Cell{11, 0, "10日"},
                   Cell{12, 0, "----------"},
                   Cell{12, 7, "------------"},
                   Cell{13, 0, "11日"},
                   Cell{23, 0, "----------"},
                   Cell{24, 0, "21日"},
                   Cell{34, 0, "31日"},
                   Cell{2, 1, "1013.2 "},
                   Cell{2, 2, "25.3 "},
                   Cell{3, 2, "25.3)"},
                   Cell{4, 2, "-12.5 "},
                   Cell{5, 6, "－ "},
                   Cell{6, 6, "× "},
                   Cell{7, 9, "× "},
                   Cell{2, 9, "27 "},
                   Cell{2, 11, "－"},
                   Cell{2, 12, "○"},
                   Cell{2, 16, "快晴"},
                   Cell{2, 17, "雨"},
                   Cell{2, 18, "砂じんあらし"},
                   Cell{2, 19, ""}})
        EXPECT_EQ(g.text_matrix(c.row, c.col), c.text) << c.row << "," << c.col;
    // The current cell on the last row: a double-click there shows the last day.
    EXPECT_EQ(g.row(), 34);
    d.dblclick("Form4.fg1");
    EXPECT_EQ(caption(d, "Form5.lblyymm"), "2004年1月31日の時別値");
}

TEST_F(DailyTest, RowsOfFebruaryAndAMonthWithoutReportTimes) {
    open_daily("2004年", "2月");
    // 2 + 29 + 2 rows, with the 29th in row 32. The separators keep their places however long the
    // month is.
    EXPECT_EQ(d.grid("Form4.fg1").rows(), 33);
    EXPECT_EQ(d.grid("Form4.fg1").text_matrix(32, 0), "29日");
    d.click("Form4.cmdclose");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(d.form("Form2").visible());
    // Tokyo's lines name no report time: the message once, and the weather columns without times.
    d.click("Form2.cmdclose");
    d.click("Form3.cmdclose");
    d.pick("Form1.lstyear", "2004年");
    d.dblclick("Form1.lstyear");
    d.pick("Form1.lstmonth", "1月");
    d.dblclick("Form1.lstmonth");
    pick_country(d, "アジア（インドネシア等を除く）", "日本");
    d.answer("ok");
    d.pick("Form3.lstchiten", "TOKYO               (47662)");
    d.dblclick("Form3.lstchiten");
    d.click("Form2.cmdday");
    EXPECT_EQ(prompt(d), "天気の時刻がリマークから判断できないため、天気の表示はおこないません");
    d.answer("ok");
    // One message is enough for the whole month, although each of its 31 lines lacks the report
    // time.
    EXPECT_EQ(d.box(), nullptr);
    auto& g = d.grid("Form4.fg1");
    EXPECT_EQ(g.text_matrix(0, 16), "天気の時");
    EXPECT_EQ(g.text_matrix(1, 19), "刻が不明");
    // The fixture gives Tokyo the same weather flags as London. They must stay hidden, because
    // without a time nobody could tell which hour they belong to.
    EXPECT_EQ(g.text_matrix(2, 16), "");
}

TEST_F(DailyTest, BeforeNineteenNinetyNineTheNoteButton) {
    open_daily("1998年", "1月");
    EXPECT_EQ(caption(d, "Form4.Label1"), "時別値が収録されているのは1999年以降です");
    EXPECT_FALSE(visible(d, "Form4.cmdchuui"));
    // A double-click on a month before 1999 opens no hourly window; the note takes the place of
    // the table until its button is clicked.
    dblclick_row(5);
    EXPECT_FALSE(visible(d, "Form4.fg1"));
    EXPECT_TRUE(visible(d, "Form4.cmdchuui"));
    EXPECT_TRUE(visible(d, "Form4.Picture1"));
    EXPECT_FALSE(d.form("Form5").loaded());
    d.click("Form4.cmdchuui");
    EXPECT_TRUE(visible(d, "Form4.fg1"));
    EXPECT_FALSE(visible(d, "Form4.cmdchuui"));
}

TEST_F(DailyTest, DoubleClicksPickTheirDays) {
    open_daily("2004年", "1月");
    // The rows are the first and last of each block around the separators, where a wrong shift
    // would show: row 11 is still the 10th, row 13 is the 11th.
    for (auto [row, day] : {std::pair{11, 10}, {13, 11}, {22, 20}, {24, 21}, {34, 31}}) {
        dblclick_row(row);
        EXPECT_EQ(caption(d, "Form5.lblyymm"), "2004年1月" + std::to_string(day) + "日の時別値") << row;
    }
    // A separator row is no day: nothing changes.
    dblclick_row(12);
    EXPECT_EQ(caption(d, "Form5.lblyymm"), "2004年1月31日の時別値");
}

TEST_F(DailyTest, TheReportsOfADay) {
    open_daily("2004年", "1月");
    // Day 5 is in row 6, because the two heading rows come first and row 2 is day 1.
    dblclick_row(6); // the 5th
    ASSERT_TRUE(d.form("Form5").visible());
    EXPECT_EQ(caption(d, "Form5.lbldatacount"), "通報数［4］");
    // London's time difference is 0, so local time and UTC are the same here.
    EXPECT_EQ(caption(d, "Form5.lblhour(0)"), "当日00時(00UTC)");
    EXPECT_EQ(caption(d, "Form5.lblhour(3)"), "当日18時(18UTC)");
    EXPECT_EQ(caption(d, "Form5.lblyoso(0)"), "海面気圧（hPa）");
    EXPECT_EQ(caption(d, "Form5.lbldata1(0)"), "1013.2");
    EXPECT_EQ(caption(d, "Form5.lbldata4(15)"), "35");
    EXPECT_TRUE(visible(d, "Form5.lbldata4(0)"));
    EXPECT_TRUE(d.control("Form5.cmdprint").state().enabled);
    EXPECT_EQ(caption(d, "Form5.lblchuui"), "");
    // One report: the other columns and their headings go.
    dblclick_row(7);
    EXPECT_EQ(caption(d, "Form5.lbldatacount"), "通報数［1］");
    EXPECT_EQ(caption(d, "Form5.lblhour(0)"), "当日12時(12UTC)");
    // The window is reused from the day before, which had four reports; the columns no longer
    // needed have to be hidden, or old values would remain on show.
    EXPECT_FALSE(visible(d, "Form5.lbldata2(0)"));
    EXPECT_FALSE(visible(d, "Form5.lblhour(1)"));
    // No file for the 10th: no report.
    dblclick_row(11);
    EXPECT_TRUE(visible(d, "Form5.lbldata0"));
    EXPECT_EQ(caption(d, "Form5.lbldatacount"), "通報数［0］");
    // With no report there is nothing to print, so the button is switched off along with the
    // columns.
    EXPECT_FALSE(d.control("Form5.cmdprint").state().enabled);
    EXPECT_FALSE(visible(d, "Form5.lbldata1(0)"));
    // The daily window's way back leaves the hourly window open.
    d.click("Form4.Command1");
    EXPECT_TRUE(d.form("Form3").visible());
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_TRUE(d.form("Form5").loaded());
    d.click("Form5.cmdclose");
    EXPECT_FALSE(d.form("Form5").loaded());
}

TEST_F(DailyTest, APrecipitationNoteAtTwoInTheMorningAndTheWayBack) {
    open_daily("2004年", "1月", "SMALL NUMBER        (01234)");
    dblclick_row(6);
    // The station is 200 hundredths of an hour ahead, so the report of 00 UTC is that of 02 local
    // time. That is one of the two hours that bring up the note on precipitation; London at 00
    // does not get it.
    EXPECT_EQ(caption(d, "Form5.lblhour(0)"), "当日02時(00UTC)");
    EXPECT_EQ(caption(d, "Form5.lblchuui"),
              "【注意】当日01時または02時の降水量の値は、日統計処理の際、前日の日降水量に含めています。");
    // This button returns to the station menu and closes the three windows on the way, whereas the
    // button of the same name in Form2 asks whether to end the program.
    d.click("Form5.cmdowari");
    EXPECT_TRUE(d.form("Form3").visible());
    for (const char* f : {"Form2", "Form4", "Form5"})
        EXPECT_FALSE(d.form(f).loaded()) << f;
}

TEST_F(DailyTest, TheDailyPrint) {
    open_daily("2004年", "1月");
    d.click("Form4.cmdprint");
    EXPECT_EQ(prompt(d), "Ａ４ヨコ用紙に「日・月統計値表」を印刷します。印刷してよろしいですか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    d.answer("cancel");
    EXPECT_TRUE(d.printed().empty());
    // The button goes off only after a successful print; after Cancel it has to remain usable.
    EXPECT_TRUE(d.control("Form4.cmdprint").state().enabled);
    d.click("Form4.cmdprint");
    d.answer("ok");
    EXPECT_EQ(prompt(d), "プリンターに出力しました");
    d.answer("ok");
    EXPECT_FALSE(d.control("Form4.cmdprint").state().enabled);
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, platform::draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 1u);
    auto t = texts_of(doc.pages[0]);
    const auto* title = find_text(t, "2004年1月の日統計値表");
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->x, 10 * kMm, 1);
    EXPECT_NEAR(title->y, 5 * kMm, 1);
    EXPECT_EQ(title->font.size, 15);
    const auto* day1 = find_text(t, "  1日");
    ASSERT_NE(day1, nullptr);
    // Day 1 stands 25 mm down and each further day 5 mm lower.
    EXPECT_NEAR(day1->y, 25 * kMm, 1);
    EXPECT_NE(find_text(t, " 31日"), nullptr);
    // The month's row: a presence count below 10 between four and two blanks, fields of eight characters.
    const auto* mean = find_text(t, "平均又");
    ASSERT_NE(mean, nullptr);
    // For 31 days that is 25 + 155 = 180 mm for the summary row; the upper of its two lines starts
    // 1 mm above, at 179.
    EXPECT_NEAR(mean->y, (25 + 5 * 31 - 1) * kMm, 1);
    // Its two lines stand 2 mm apart, a little smaller than 7 points so that they do not meet.
    const auto* total = find_text(t, "は合計");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->y - mean->y, 2 * kMm, 1);
    auto upper = platform::draw::text_ink_twips(mean->font, mean->text);
    auto lower = platform::draw::text_ink_twips(total->font, total->text);
    ASSERT_TRUE(upper && lower);
    // Compares the ink and not the line heights: the top of the lower text has to lie more than 5
    // twips below the bottom of the upper one.
    EXPECT_GT(total->y + lower->top - (mean->y + upper->bottom), 5);
    EXPECT_LT(mean->font.size, 7);
    EXPECT_NE(find_text(t, "     1  "), nullptr); // the window's " 1"
    EXPECT_NE(find_text(t, "    25.3"), nullptr);
    // "砂じんあらし", smaller than the other weather words, ends before the rule 13 mm on.
    const auto* dust = find_text(t, "砂じんあらし");
    ASSERT_NE(dust, nullptr);
    EXPECT_LE(dust->font.size, 7);
    EXPECT_GT(dust->font.size, 5);
    // The text is measured with the font it was printed in, since a smaller size alone does not
    // prove that the word fits its 13 mm column.
    EXPECT_LT(platform::draw::text_width_twips(dust->font, dust->text), 13 * kMm);
    EXPECT_NE(find_text(t, "平均雲量1.5未満日数"), nullptr);
    const auto* footer = find_text(t, "【注意】「砂じんあらし」に「地ふぶき」が含まれてしまう場合があります｡ "
                                      "日付および時刻は現地時間です。");
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(footer->y, 195 * kMm, 1);
    // The two-piece lines of the summary rows and the bottom of the table.
    int pieces = 0;
    // Both ends at 184 mm mean a horizontal line at that height; the tolerance of one twip allows
    // for rounding.
    for (const auto* l : lines_of(doc.pages[0]))
        if (std::abs(l->y1 - 184 * kMm) < 1 && std::abs(l->y2 - 184 * kMm) < 1)
            ++pieces;
    EXPECT_EQ(pieces, 2);
}

TEST_F(DailyTest, TheDailyPrintOfFebruaryAndAPrinterFailure) {
    open_daily("2003年", "2月");
    // An empty list of printers makes the print fail after the question was answered. The button
    // then stays on, so the same print can be tried again once a printer is there.
    d.backend().set_printers({});
    d.click("Form4.cmdprint");
    d.answer("ok");
    EXPECT_EQ(prompt(d), "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.control("Form4.cmdprint").state().enabled);
    EXPECT_TRUE(d.printed().empty());
    d.backend().set_printers({"PDF"});
    d.click("Form4.cmdprint");
    d.answer("ok");
    // The first OK answers the question, this one closes the message that the print went out.
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    auto t = texts_of(d.printed()[0].pages[0]);
    const auto* footer = find_text(t, "【注意】「砂じんあらし」に「地ふぶき」が含まれてしまう場合があります｡ "
                                      "日付および時刻は現地時間です。");
    ASSERT_NE(footer, nullptr);
    // 15 mm higher than in January: the month is three rows of 5 mm shorter, and the footer moves
    // with the end of the table.
    EXPECT_NEAR(footer->y, 180 * kMm, 1);
    EXPECT_NE(find_text(t, " 28日"), nullptr);
    // The 2004 table has a 29th, so this also shows that the length comes from the year that was
    // opened.
    EXPECT_EQ(find_text(t, " 29日"), nullptr);
}

TEST_F(DailyTest, TheHourlyPrintOfOneAndOfFourReports) {
    open_daily("2004年", "1月");
    dblclick_row(7); // one report
    d.click("Form5.cmdprint");
    EXPECT_EQ(prompt(d), "Ａ４ヨコ用紙に「時別値表」を印刷します。印刷してよろしいですか？");
    d.answer("ok");
    EXPECT_EQ(prompt(d), "プリンターに出力しました");
    d.answer("ok");
    EXPECT_FALSE(d.control("Form5.cmdprint").state().enabled);
    ASSERT_EQ(d.printed().size(), 1u);
    auto one = texts_of(d.printed()[0].pages[0]);
    const auto* heading = find_text(one, "当日12時(12UTC)");
    ASSERT_NE(heading, nullptr);
    // A single report stands in the first column at 75 mm, in 11 points. The print of four reports
    // uses 12 points, with its last heading at 225 mm.
    EXPECT_NEAR(heading->x, 75 * kMm, 1);
    EXPECT_EQ(heading->font.size, 11);
    const auto* pressure = find_text(one, "       1013.2");
    ASSERT_NE(pressure, nullptr);
    EXPECT_NEAR(pressure->y, (42 - 7) * kMm, 1);
    // A present weather of one line stands at the top of its double row.
    const auto* weather = find_text(one, "(61)止み間のない弱い雨");
    ASSERT_NE(weather, nullptr);
    EXPECT_NEAR(weather->y, (168 - 16) * kMm, 1);
    EXPECT_NE(find_text(one, "【注意】雲の状態及び天気欄の（ ）の数字は、国際気象通報のコード番号です。"),
              nullptr);

    // Opening another day switches the print button on again after the first print turned it off.
    // The texts in one point into the first document and are not used after the second print,
    // which may move it.
    dblclick_row(6); // four reports
    d.click("Form5.cmdprint");
    d.answer("ok");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    auto four = texts_of(d.printed()[1].pages[0]);
    const auto* last = find_text(four, "当日18時(18UTC)");
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->x, 225 * kMm, 1);
    EXPECT_EQ(last->font.size, 12);
    double right = 0;
    // A line may be drawn from either end, so both x values are looked at to find the right edge
    // of the table.
    for (const auto* l : lines_of(d.printed()[1].pages[0]))
        right = std::max(right, std::max(l->x1, l->x2));
    EXPECT_NEAR(right, 273 * kMm, 1);
}

} // namespace
