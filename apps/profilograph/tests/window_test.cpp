// The main window driven as a user would: the first start, the restore from lastdate.txt, the year and month
// lists with the station index's messages, the day and six-hour steps, the station buttons and the end.
#include "apps/profilograph/tests/harness.h"
#include "platform/files/error.h"
#include "platform/files/io.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"

#include <cerrno>

namespace {

using namespace profilograph::testing;

// Without EnvTable.txt and lastdate.txt the program starts on its defaults: the one-day period,
// whose hour list shows 24 and is disabled, and no date or station chosen. Combo1, Combo2 and
// Combo3 are year, month and day, Combo4 the station and Combo5 the end hour. Drawing in that
// state shows an empty picture and no message.
TEST_F(ProfilographTest, FirstStartShowsNoChoiceAndAOneDayHourList) {
    Tree t;
    Driver d;
    d.start("profilograph", t.options());
    EXPECT_EQ(text_of(d, "Form1.Combo1"), "????");
    EXPECT_EQ(text_of(d, "Form1.Combo4"), "????");
    EXPECT_EQ(text_of(d, "Form1.Combo2"), "??");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "??");
    EXPECT_EQ(text_of(d, "Form1.Combo5"), "24");
    EXPECT_FALSE(d.control("Form1.Combo5").state().enabled);
    auto years = items(d, "Form1.Combo1");
    ASSERT_FALSE(years.empty());
    EXPECT_EQ(years.front(), "2026"); // the driver's clock
    EXPECT_EQ(years.back(), "2001");
    d.click("Form1.Command1");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(d.control("Form1.Picture1").state().visible);
    EXPECT_TRUE(
        static_cast<profilograph::DiagramWindow&>(d.form("Form1")).Picture1.surface().items().empty());
}

} // namespace

namespace {

using namespace profilograph::testing;

// The last number of lastdate.txt is a position in the station list counted from 1, so 2 comes
// back as list index 1.
TEST_F(ProfilographTest, RestoresDateHourAndStationFromLastDate) {
    Tree t;
    t.settings();
    t.index(2005, 7, three_stations());
    t.last_date(2005, 7, 15, 18, 2);
    Driver d;
    d.start("profilograph", t.options());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(text_of(d, "Form1.Combo1"), "2005");
    EXPECT_EQ(text_of(d, "Form1.Combo2"), "7");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "15");
    // The one-day period keeps the hour list disabled, with the stored hour in it.
    EXPECT_EQ(text_of(d, "Form1.Combo5"), "18");
    EXPECT_FALSE(d.control("Form1.Combo5").state().enabled);
    EXPECT_EQ(items(d, "Form1.Combo4"), (std::vector<std::string>{"東京", "高原", "港町"}));
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 1);
}

// Position 9 does not exist among three stations. The date is restored all the same, and the
// station list stands on its first entry.
TEST_F(ProfilographTest, RestoreStopsQuietlyAtAPositionBeyondTheList) {
    Tree t;
    t.settings();
    t.index(2005, 7, three_stations());
    t.last_date(2005, 7, 15, 24, 9);
    Driver d;
    d.start("profilograph", t.options());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "15");
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 0);
}

// The index is looked for once both year and month are chosen, so the first pick stays silent and
// the second brings the message. 2002/03 and 2002/04 both have a folder without an index: the
// earlier month is told as the old format and the later one as a missing index, so the date
// decides between them.
TEST_F(ProfilographTest, YearAndMonthChoicesSayWhatIsMissing) {
    struct Case {
        const char* what;
        bool folder;
        int year, month;
        std::string message;
    };
    Tree t;
    t.settings();
    fs::create_directories(t.data() / "200203");
    fs::create_directories(t.data() / "200204");
    // The message names the index twice: first in this spelling with backslashes, then after the
    // carriage return as the system spells it, with the reason.
    const std::string path = t.data().string() + "\\200204\\stn_idx200204.csv";
    const Case cases[] = {
        {"no month folder", true, 2005, 8, "指定した年月のデータはありません。年月を再指定してください。"},
        {"old format", true, 2002, 3,
         "2002年01月以前に還元された古い形式（地点情報ファイルなし、受信強度収録）のデータファイルです｡2002年"
         "05月以降に"
         "還元された新しい形式のデータファイル（地点情報ファイルあり、S/N比収録）を使ってください。"},
        {"no index", true, 2002, 4,
         "指定した年・月の地点情報ファイル(" + path +
             ")がありません。地点情報ファイルを確認してください。\r" +
             (t.data() / "200204" / "stn_idx200204.csv").string() + ": " +
             platform::files::system_error_text(ENOENT)},
    };
    for (const Case& c : cases) {
        Driver d;
        d.start("profilograph", t.options());
        d.pick("Form1.Combo1", std::to_string(c.year)); // month still "??": nothing read
        EXPECT_EQ(d.box(), nullptr) << c.what;
        d.pick("Form1.Combo2", std::to_string(c.month));
        ASSERT_NE(d.box(), nullptr) << c.what;
        EXPECT_EQ(d.box()->msg.prompt, c.message) << c.what;
        d.answer("ok");
        d.click("Form1.Command1"); // no index in force: nothing is drawn
        EXPECT_TRUE(diagram(d).Picture1.surface().items().empty());
    }
}

// The month folder lies directly under the program's folder. An empty data folder name must be
// reported as such and not lead to a search that takes this folder for the data.
TEST_F(ProfilographTest, NoDataFolderChosenYetIsAMissingFolder) {
    Tree t; // no EnvTable.txt: the folder is empty
    fs::create_directories(t.prog() / "200507");
    Driver d;
    d.start("profilograph", t.options());
    choose(d, 2005, 7);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              "指定したデータフォルダがありません。［設定］をクリックしてデータフォルダを指定してください。");
}

// An EnvTable.txt that is there but cannot be read is named with its reason when the program starts, and the
// defaults stand in for it; a missing one is a first start and is not told.
TEST_F(ProfilographTest, ASettingsFileThatCannotBeReadIsNamedAtTheStart) {
    // File permissions do not stop a privileged user, so a fault made with them would not show up
    // as a read error there.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::own_file_faults()) {
        SCOPED_TRACE(std::string(c.name));
        Tree t;
        profilograph::DisplaySettings s;
        // WindMark 2 goes into the file before the fault, so the 1 checked at the end can only be
        // the default.
        s.WindMark = 2;
        t.settings(s);
        const fs::path file = t.prog() / "EnvTable.txt";
        ASSERT_TRUE(c.put(file));
        Driver d;
        d.start("profilograph", t.options());
        if (c.missing) {
            EXPECT_EQ(d.box(), nullptr);
        } else {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "設定ファイルを読み込めませんでした。\r" + file.string() + ": " + c.reason);
            d.answer("ok");
        }
        EXPECT_EQ(diagram(d).settings.WindMark, 1);
        EXPECT_EQ(d.box(), nullptr);
        // The fault is taken back while the tree still stands; the driver, declared after it, is
        // destroyed first.
        c.undo(file);
    }
}

TEST_F(ProfilographTest, FebruaryHasTwentyNineDaysInLeapYears) {
    Tree t;
    t.settings();
    for (int y : {2004, 2005})
        t.index(y, 2, three_stations());
    Driver d;
    d.start("profilograph", t.options());
    choose(d, 2004, 2);
    EXPECT_EQ(items(d, "Form1.Combo3").size(), 29u);
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "1");
    // Day 20 exists in both Februaries, so the 1 found at the end shows that a new month starts
    // its day list over and does not keep the day.
    d.pick("Form1.Combo3", "20");
    d.pick("Form1.Combo1", "2005");
    d.pick("Form1.Combo2", "2");
    EXPECT_EQ(items(d, "Form1.Combo3").size(), 28u);
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "1");
}

// The list is cut at fifty and the user is told in the words of a failed open, but the fifty
// stations already read are still offered.
TEST_F(ProfilographTest, AFiftyFirstStationKeepsTheFirstFifty) {
    Tree t;
    t.settings();
    std::vector<fx::StationFields> many;
    for (int i = 1; i <= 51; ++i)
        many.push_back({47, i, 3500, 13900, 10, "", "地点" + std::to_string(i)});
    t.index(2005, 7, many);
    Driver d;
    d.start("profilograph", t.options());
    choose(d, 2005, 7);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              t.data().string() +
                  " を開こうとしてエラーが発生しました。データドライブを確認するか、ファイル設定"
                  "によりデータフォルダを再指定して下さい。");
    d.answer("ok");
    EXPECT_EQ(items(d, "Form1.Combo4").size(), 50u);
}

// With no station in the list, drawing and stepping to the next station must both do nothing, as
// there is no entry to take a station from.
TEST_F(ProfilographTest, AnIndexWithoutStationsLeavesAnEmptyList) {
    Tree t;
    t.settings();
    t.index(2005, 7, {});
    Driver d;
    d.start("profilograph", t.options());
    choose(d, 2005, 7);
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(items(d, "Form1.Combo4").empty());
    d.click("Form1.Command1");
    d.click("Form1.Command6");
    EXPECT_TRUE(diagram(d).Picture1.surface().items().empty());
}

// Day files for station n of the three on each day given: one level of a wind whose direction tells the day.
void day_files(const Tree& t, int year, int month, const std::vector<int>& days, int station_no) {
    for (int day : days) {
        fx::WprDayFields w;
        // All 24 hours and their six steps are filled alike, so whichever slot a test looks at
        // tells the file it came from.
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 6; ++m)
                w.levels[h][m] = {{300, 0, static_cast<std::int16_t>(day), 5, 0, 20}};
        t.write(fx::day_file_relative("wpr", year, month, day, station_no), fx::wpr_day_file(w));
    }
}

// A step over a month's end also moves the month and, if need be, the year list, and it needs that
// month's index, which is why three are written. The step reads at once, without Command1:
// direction 31 in slot 0 comes from the file of 31 December.
TEST_F(ProfilographTest, DayButtonsStepAcrossMonthAndYear) {
    Tree t;
    t.settings();
    t.index(2004, 12, three_stations());
    t.index(2005, 1, three_stations());
    t.index(2005, 2, three_stations());
    day_files(t, 2004, 12, {31}, 1);
    day_files(t, 2005, 1, {1, 31}, 1);
    Driver d;
    d.start("profilograph", t.options());
    choose(d, 2005, 1);
    d.click("Form1.Command8"); // from 1 January back to 31 December
    EXPECT_EQ(d.backend().messages().size(), 0u);
    EXPECT_EQ(text_of(d, "Form1.Combo1"), "2004");
    EXPECT_EQ(text_of(d, "Form1.Combo2"), "12");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "31");
    auto& f = diagram(d);
    EXPECT_EQ(f.day->SlotYear[23], 2004);
    EXPECT_EQ(f.day->WindDir[0][1][1], 31);
    EXPECT_EQ(f.day->SlotDay[24], 1); // the date before the step
    // The step also stores the new choice: date, end hour and the station's position counted from
    // 1, in the form the next start restores.
    EXPECT_EQ(
        platform::text::cp932_to_utf8(*platform::files::read_file((t.prog() / "lastdate.txt").string())),
        "2004\r\n12\r\n31\r\n24\r\n01\r\n");
    d.click("Form1.Command9");
    EXPECT_EQ(text_of(d, "Form1.Combo1"), "2005");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "1");
    d.pick("Form1.Combo3", "31");
    d.click("Form1.Command9");
    EXPECT_EQ(text_of(d, "Form1.Combo2"), "2");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "1");
    EXPECT_EQ(d.backend().messages().size(), 0u);
}

// In the six-hour period the hour list is enabled and the numeric save is not. Each button moves
// the end hour by 6 and carries into the date: 3 - 6 is -3, which is 21 on the 14th, and 21 + 6 is
// 27, which is 3 on the next day.
TEST_F(ProfilographTest, SixHourButtonsStepAcrossMidnight) {
    Tree t;
    profilograph::DisplaySettings s;
    s.Period = 2;
    t.settings(s);
    t.index(2005, 7, three_stations());
    day_files(t, 2005, 7, {14, 15, 16}, 1);
    Driver d;
    d.start("profilograph", t.options());
    EXPECT_TRUE(d.control("Form1.Combo5").state().enabled);
    EXPECT_FALSE(d.control("Form1.Command3").state().enabled);
    choose(d, 2005, 7);
    d.pick("Form1.Combo3", "15");
    d.pick("Form1.Combo5", "3");
    struct Step {
        const char* button;
        const char* day;
        const char* hour;
    };
    const Step steps[] = {{"Form1.Command8", "14", "21"}, {"Form1.Command9", "15", "3"},
                          {"Form1.Command9", "15", "9"},  {"Form1.Command9", "15", "15"},
                          {"Form1.Command9", "15", "21"}, {"Form1.Command9", "16", "3"}};
    for (const Step& st : steps) {
        d.click(st.button);
        EXPECT_EQ(text_of(d, "Form1.Combo3"), st.day) << st.button;
        EXPECT_EQ(text_of(d, "Form1.Combo5"), st.hour) << st.button;
    }
    // 18 steps to 24 on the same day.
    d.pick("Form1.Combo5", "18");
    d.click("Form1.Command9");
    EXPECT_EQ(text_of(d, "Form1.Combo3"), "16");
    EXPECT_EQ(text_of(d, "Form1.Combo5"), "24");
    // The six hours that end at 3 on the 16th take slot 17 from the 15th.
    d.pick("Form1.Combo5", "3");
    d.click("Form1.Command1");
    auto& f = diagram(d);
    // 3 + 17 is hour 20 of the 15th, and 3 + 23 is 26, hour 2 of the 16th.
    EXPECT_EQ(f.day->WindDir[17][6][1], 15);
    EXPECT_EQ(f.day->WindDir[23][1][1], 16);
}

// A click that finds another station reads it at once; at either end the selection stays where it
// is. The list index counts from 0 and ShownStation from 1, so the third station is 2 in one and 3
// in the other.
TEST_F(ProfilographTest, StationButtonsStopAtBothEnds) {
    Tree t;
    t.settings();
    t.index(2005, 7, three_stations());
    t.last_date(2005, 7, 15, 24, 1);
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command7");
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 0);
    EXPECT_TRUE(diagram(d).Picture1.surface().items().empty()); // nothing happened
    d.click("Form1.Command6");
    d.click("Form1.Command6");
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 2);
    EXPECT_EQ(diagram(d).day->ShownStation, 3);
    d.click("Form1.Command6");
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 2);
    // A month of fewer stations falls back to the first; one of as many keeps the position.
    t.index(2005, 8, {three_stations()[0]});
    d.pick("Form1.Combo2", "8");
    EXPECT_EQ(d.control("Form1.Combo4").state().list_index, 0);
}

TEST_F(ProfilographTest, TheConditionalRedrawReadsOnlyAfterAChange) {
    Tree t;
    t.settings();
    t.index(2005, 7, three_stations());
    day_files(t, 2005, 7, {14, 15}, 1);
    Driver d;
    d.start("profilograph", t.options());
    auto& f = diagram(d);
    // Before the first read there is no day to compare the choice with, and the conditional redraw
    // leaves the surface empty.
    d.backend().post_and_wait([&] { f.ReadDraw_Joukentsuki(); }); // nothing in memory yet
    EXPECT_TRUE(f.Picture1.surface().items().empty());
    choose(d, 2005, 7);
    d.pick("Form1.Combo3", "15");
    d.click("Form1.Command1");
    // The day drawn is now the 15th and the choice the 14th. The redraw has to see the difference
    // and read again, as the direction 14 shows.
    d.pick("Form1.Combo3", "14");
    d.backend().post_and_wait([&] { f.ReadDraw_Joukentsuki(); });
    EXPECT_EQ(f.day->SlotDay[23], 14);
    EXPECT_EQ(f.day->WindDir[0][1][1], 14);
    EXPECT_FALSE(f.Picture1.surface().items().empty());
}

// A day file that is there but cannot be read is named, with its reason, when the diagram is drawn: the
// diagram is empty as for a missing file, which is drawn so without a word.
TEST_F(ProfilographTest, ADayFileThatCannotBeReadIsNamed) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        Tree t;
        t.settings();
        t.index(2005, 7, three_stations());
        day_files(t, 2005, 7, {15}, 1);
        const fs::path wpr = t.data() / fx::day_file_relative("wpr", 2005, 7, 15, 1);
        // The fault is put on a good day file, so direction 15 would be found below if the read
        // had gone through.
        ASSERT_TRUE(c.put(wpr)) << c.name;
        Driver d;
        d.start("profilograph", t.options());
        choose(d, 2005, 7);
        d.pick("Form1.Combo3", "15");
        d.click("Form1.Command1");
        if (c.missing) {
            EXPECT_EQ(d.box(), nullptr) << c.name;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt,
                      "ファイルを読み込めませんでした。\r" + wpr.string() + ": " + c.reason)
                << c.name;
            d.answer("ok");
        }
        EXPECT_EQ(diagram(d).day->WindDir[0][1][1], profilograph::kMissing) << c.name;
    }
}

// The station index under each fault of a copied disc: a missing one keeps its own words, with the file and
// the reason; one that is there but cannot be read, or whose bytes are not an index, is named with its reason
// under the words of a failed read, never told as missing.
TEST_F(ProfilographTest, AStationIndexUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        t.settings();
        t.index(2005, 7, three_stations());
        const fs::path index = t.data() / fx::station_index_relative(2005, 7);
        ASSERT_TRUE(c.put(index)) << c.name;
        Driver d;
        d.start("profilograph", t.options());
        choose(d, 2005, 7);
        // A damaged file can be read, but its bytes are not an index. There is no system error to
        // quote, so the reason is the shared text for bad content.
        const std::string reason = c.damaged ? shared::kBadContent : c.reason;
        ASSERT_NE(d.box(), nullptr) << c.name;
        const std::string& prompt = d.box()->msg.prompt;
        // The file and its reason stand after the last carriage return, whatever words come before
        // them.
        EXPECT_EQ(prompt.substr(prompt.rfind('\r') + 1), index.string() + ": " + reason) << c.name;
        // Comparing two truth values checks both sides: the words for a missing index must be
        // there when the file is missing and absent under the other faults.
        EXPECT_EQ(prompt.find("がありません。地点情報ファイルを確認") != std::string::npos, c.missing)
            << c.name << ": " << prompt;
        d.answer("ok");
        c.undo(index);
    }
}

// Both ways out, the close box and Command10, have to save. The file is removed after the start,
// so the one read at the end can only come from the ending, and WindMark 2 tells it from the
// defaults.
TEST_F(ProfilographTest, EndingWritesTheSettings) {
    for (bool close_box : {false, true}) {
        Tree t;
        profilograph::DisplaySettings s;
        s.WindMark = 2;
        t.settings(s);
        Driver d;
        d.start("profilograph", t.options());
        fs::remove(t.prog() / "EnvTable.txt");
        if (close_box)
            d.close("Form1");
        else
            d.click("Form1.Command10");
        EXPECT_TRUE(d.ended());
        profilograph::DisplaySettings r;
        profilograph::read_env_table((t.prog() / "EnvTable.txt").string(), r);
        EXPECT_EQ(r.WindMark, 2);
        EXPECT_EQ(r.DataFolder, t.data().string());
    }
}

// A folder in place of EnvTable.txt makes the write fail with EISDIR. The program shows the
// message first and ends after the answer, so a failed save does not keep it open.
TEST_F(ProfilographTest, AFailedSettingsWriteIsReportedBeforeTheEnd) {
    Tree t;
    t.settings();
    Driver d;
    d.start("profilograph", t.options());
    fs::remove(t.prog() / "EnvTable.txt");
    fs::create_directories(t.prog() / "EnvTable.txt");
    d.click("Form1.Command10");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "表示設定を保存できませんでした。\r\n" +
                                       (t.prog() / "EnvTable.txt").string() + ": " +
                                       platform::files::system_error_text(EISDIR));
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

} // namespace
