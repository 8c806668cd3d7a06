// The launcher driven as a user would, on folders written by each test.
#include "apps/launchpad/launch_table.h"
#include "platform/files/io.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

// Declared at global scope on purpose: inside the unnamed namespace below it would name a
// different function with no definition.
void register_launchpad();

namespace {

using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
namespace fs = std::filesystem;

// The constructor registers the launcher while the globals of this file are initialized, so the
// name "launchpad" is known before a test here calls start().
struct Registered {
    Registered() { register_launchpad(); }
};
const Registered registered;

// A launch table: its header line, then one line per record as written here.
void write_table(const TempFolder& t, std::initializer_list<std::string_view> records) {
    // After caption and command come five flags, one for each kind from 0 to 4; the last column
    // stands for all data. Flag n therefore belongs to entry n of the list.
    std::string text = "表題,コマンド,地上月報,地上年報,地域年報,高層年報,すべて\r\n";
    for (auto r : records) {
        text += r;
        text += "\r\n";
    }
    // A fatal assertion needs a function that returns void, and it leaves only this helper: the
    // calling test goes on, with the failure recorded.
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "data_r.cfg", text));
}

// 22 records: button n is captioned "button n", starts \pN\pN and shows for kind n % 5 and for kind 4.
std::string full_table() {
    // The first line is skipped as a header whatever it says, so plain text does here.
    std::string text = "header\r\n";
    for (int n = 0; n < 22; ++n) {
        // For n = 7 the line is "button 7","\p7\p7",0,0,1,0,1: 7 % 5 is 2, so kind 2 shows it, and
        // kind 4 shows it as it shows all. For n = 9 the remainder is 4, so only the last flag is
        // set.
        text += "\"button " + std::to_string(n) + "\",\"\\p" + std::to_string(n) + "\\p" + std::to_string(n) +
                "\"";
        for (int k = 0; k < 5; ++k)
            text += (k == n % 5 || k == 4) ? ",1" : ",0";
        text += "\r\n";
    }
    return text;
}
void write_full_table(const TempFolder& t) {
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "data_r.cfg", full_table()));
}

// Writes the bytes as given and adds no line end, so a test can also try an empty or unfinished
// file.
void write_kind(const TempFolder& t, std::string_view bytes) {
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "cdrom_type", bytes));
}

// Asks for visible and enabled together, since a visible but disabled button could not be used.
// Some tests add the result up as 0 or 1 to count buttons.
bool shown(Driver& d, int n) {
    const auto& s = d.control("Form1.Command1(" + std::to_string(n) + ")").state();
    return s.visible && s.enabled;
}

// A file that cannot be read gives a marker text, so a comparison fails with a readable value
// instead of reading an empty result.
std::string file_text(const TempFolder& t, const char* name) {
    auto bytes = platform::files::read_file((t / name).string());
    return bytes ? *bytes : std::string("<missing>");
}

// The table's limit is 16 times the largest table: a file of the limit is read, a byte more is refused.
TEST(LaunchTableLimit, ATableAtTheLimitIsReadAndOneByteMoreIsRefused) {
    TempFolder t;
    auto r = shared::fixtures::read_at_and_over_limit(
        t.path() / "table.txt", launchpad::kMaxTableBytes,
        [](const std::string& p) { return launchpad::read_launch_table(p).error; });
    EXPECT_EQ(r.at_limit, platform::files::FileError::none);
    EXPECT_EQ(r.over_limit, platform::files::FileError::too_large);
}

TEST(Launchpad, FlagOfTheChosenKindShowsTheButton) {
    TempFolder t;
    // Kind 1 makes the second of the five flags decide. The blanks around the number are the form
    // the launcher itself saves.
    write_kind(t, " 1 \r\n");
    write_table(t, {
                       "\"quoted one\",\"\\a\\a\",\"0\",\"1\",\"0\",\"0\",\"1\"",
                       "unquoted one,\\b\\b,0,1,0,0,1",
                       "\"zero\",\"\\c\",0,0,0,0,0",
                       "\"empty\",\"\\d\",1,,1,1,1",
                       "\"no number\",\"\\e\",1,x,1,1,1",
                       "\"one written long\",\"\\f\",0, 1.0 ,0,0,0",
                       "\"two\",\"\\g\",0,2,0,0,0",
                   });
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    EXPECT_EQ(d.control("Form1.List1").state().list_index, 1);
    // The second flags in order are "1", 1, 0, nothing, x, 1.0 with blanks, and 2. Quotes, blanks
    // and decimals do not matter as long as the value is 1; an empty field, a text or another
    // number hides the button.
    const bool want[] = {true, true, false, false, false, true, false};
    for (int n = 0; n < 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(shown(d, n), want[n]);
    }
    EXPECT_EQ(d.control("Form1.Command1(1)").state().caption, "unquoted one");
    // Records the table does not have stay hidden.
    for (int n = 7; n < 22; ++n)
        EXPECT_FALSE(d.control("Form1.Command1(" + std::to_string(n) + ")").state().visible) << n;
    // Flags that are no number only hide their button; they bring up no message.
    EXPECT_EQ(d.box(), nullptr);
}

TEST(Launchpad, EachKindShowsItsButtonsAndPictures) {
    TempFolder t;
    write_full_table(t);
    write_kind(t, " 0 \r\n");
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    // One row for each kind, with the three pictures it shows out of nine. Kinds 0 and 4 share a
    // row, and Image1 serves three kinds, so a picture cannot be tied to one kind.
    const char* pictures[5][3] = {{"Image4", "Image8", "Image1"},
                                  {"Image3", "Image2", "Image1"},
                                  {"Image4", "Image5", "Image6"},
                                  {"Image7", "Image8", "Image9"},
                                  {"Image4", "Image8", "Image1"}};
    // All kinds are picked in one run, so a button or picture left over from the kind before is
    // caught: going from 1 to 2 has to hide Image1, Image2 and Image3.
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        d.pick("Form1.List1", kind);
        // Kind 2, for example, must show buttons 2, 7, 12 and 17 and hide the other 18, while kind
        // 4 shows all 22.
        for (int n = 0; n < 22; ++n)
            EXPECT_EQ(shown(d, n), kind == 4 || n % 5 == kind) << n;
        for (int i = 1; i <= 9; ++i) {
            std::string name = "Image" + std::to_string(i);
            // name is a std::string, so these comparisons are of the text and not of pointers.
            bool want = name == pictures[kind][0] || name == pictures[kind][1] || name == pictures[kind][2];
            EXPECT_EQ(d.control("Form1." + name).state().visible, want) << name;
        }
    }
    EXPECT_EQ(d.control("Form1.List1").state().items[4].text, "すべてのデータ");
}

TEST(Launchpad, SecondClickWithinASecondIsIgnored) {
    TempFolder t;
    write_full_table(t);
    write_kind(t, " 4 \r\n");
    Driver d;
    // No program files are written in this test, so start_any is set; the tests that start
    // programs without it write the files first.
    d.start("launchpad", {.dir = t.str(), .start_any = true});
    d.click("Form1.Command1(0)");
    ASSERT_EQ(d.backend().started().size(), 1u);
    // The command \p0\p0 is taken from the launcher's folder, with its backslashes turned into
    // slashes.
    EXPECT_EQ(d.backend().started()[0].argv, (std::vector<std::string>{t.str() + "/p0/p0"}));
    EXPECT_EQ(d.backend().started()[0].window_style, 1);
    // A different button is clicked each time, which shows that the pause holds for all buttons
    // and not just for the one that started a program.
    d.click("Form1.Command1(1)");
    d.wait(900);
    d.click("Form1.Command1(2)");
    EXPECT_EQ(d.backend().started().size(), 1u);
    EXPECT_EQ(d.box(), nullptr);
    // 900 and 100 make 1000 ms since the first click, and button 3 works again. The ignored click
    // at 900 ms has therefore not begun a new pause.
    d.wait(100);
    d.click("Form1.Command1(3)");
    ASSERT_EQ(d.backend().started().size(), 2u);
    EXPECT_EQ(d.last_started(), t.str() + "/p3/p3");
    EXPECT_TRUE(shown(d, 3));
}

TEST(Launchpad, StartsTheProgramFileAsAnArgumentVector) {
    TempFolder t;
    TempFolder elsewhere;
    // The table will say \youso\youso while the disc has Youso/YOUSO: the file must be found
    // whatever the case of its letters, and started under its spelling on the disc.
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "Youso/YOUSO", "x"));
    ASSERT_TRUE(shared::fixtures::write_bytes(elsewhere.path(), "bin/tool", "x"));
    std::string absolute = (elsewhere / "bin/tool").string();
    // The second command is a full path outside the launcher's folder; it has to be used as it
    // stands and not joined to that folder.
    write_table(t, {"\"youso\",\"\\youso\\youso\",1,1,1,1,1", "\"tool\",\"" + absolute + "\",1,1,1,1,1"});
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    d.click("Form1.Command1(0)");
    EXPECT_EQ(d.backend().started().back().argv, (std::vector<std::string>{t.str() + "/Youso/YOUSO"}));
    // Lets the pause after a start run out, or the next click would be ignored and back() would
    // still give the first program.
    d.wait(1000);
    d.click("Form1.Command1(1)");
    EXPECT_EQ(d.backend().started().back().argv, (std::vector<std::string>{absolute}));
}

TEST(Launchpad, MissingProgramGivesTheMessageAndLeavesTheButtonUsable) {
    TempFolder t;
    write_table(t, {"\"gone\",\"\\gone\\gone\",1,1,1,1,1", "\"no command\",\"\",1,1,1,1,1"});
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    // Button 0 names a file that does not exist and button 1 has an empty command; both have to
    // end in the same message.
    for (int n : {0, 1}) {
        d.click("Form1.Command1(" + std::to_string(n) + ")");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt, "プログラムが登録されていないか、ファイル名が間違っています.");
        EXPECT_EQ(d.box()->msg.title, "プログラムランチャ");
        EXPECT_EQ(d.box()->msg.style, 272);
        d.answer("ok");
        EXPECT_TRUE(shown(d, n));
        // The pointer must be back at 0 after the failed start, so no waiting pointer stays
        // behind.
        EXPECT_EQ(d.app().mouse_pointer(), 0);
        // Keeps the next button's click out of the time in which a second click is ignored.
        d.wait(1000);
    }
    EXPECT_TRUE(d.backend().started().empty());
}

TEST(Launchpad, ChosenKindIsTheOneSelectedAtTheNextStart) {
    TempFolder t;
    write_full_table(t);
    write_kind(t, " 4 \r\n");
    {
        // The inner block ends the first driver before the second one starts on the same folder,
        // so the kind can only come from the file.
        Driver d;
        d.start("launchpad", {.dir = t.str()});
        d.pick("Form1.List1", 2);
        d.click("Form1.Command3");
        EXPECT_TRUE(d.ended());
    }
    // The file holds the list index between blanks, closed by CR LF, and replaces the 4 written
    // above.
    EXPECT_EQ(file_text(t, "cdrom_type"), " 2 \r\n");
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    EXPECT_EQ(d.control("Form1.List1").state().list_index, 2);
    // The buttons are checked as well as the list, since the saved kind must also have filtered
    // the table: button 2 belongs to kind 2, button 3 does not.
    EXPECT_TRUE(shown(d, 2));
    EXPECT_FALSE(shown(d, 3));
}

// The window has no close box, but the window manager's close (Alt+F4, a taskbar's close) unloads it: the
// program ends and keeps the kind chosen.
TEST(Launchpad, TheWindowManagersCloseEndsItAndKeepsTheKind) {
    TempFolder t;
    write_full_table(t);
    write_kind(t, " 4 \r\n");
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    // Checks that a close request is set to unload the form, as user_close() below goes to the
    // form directly and would not show that.
    EXPECT_TRUE(d.form("Form1").state().close_request_unloads);
    d.pick("Form1.List1", 2);
    d.backend().post_and_wait([&] { d.app().dispatch([&] { d.form("Form1").user_close(); }); });
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(file_text(t, "cdrom_type"), " 2 \r\n");
}

TEST(Launchpad, OddFilesBesideItNeverEndItAbruptly) {
    struct Case {
        const char* name;
        const char* cdrom_type; // nullptr: no file
        bool table;
        int kind;
    };
    // A number outside the list, a text or an empty file all fall back to kind 4, as does a
    // missing file. A plain 3 without its line end is still a valid kind.
    const Case cases[] = {
        {"no files at all", nullptr, false, 4}, {"kind out of range", "9\r\n", true, 4},
        {"negative kind", "-1\r\n", true, 4},   {"kind that is no number", "\"surface\"\r\n", true, 4},
        {"empty kind file", "", true, 4},       {"kind without line end", "3", true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        if (c.cdrom_type)
            write_kind(t, c.cdrom_type);
        if (c.table)
            write_full_table(t);
        Driver d;
        d.start("launchpad", {.dir = t.str(), .bare = true});
        // Without a table the start leaves a message open; it is answered here before the end
        // button is clicked.
        if (!c.table) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_NE(d.box()->msg.prompt.find("data_r.cfg"), std::string::npos);
            d.answer("ok");
            for (int n = 0; n < 22; ++n)
                EXPECT_FALSE(d.control("Form1.Command1(" + std::to_string(n) + ")").state().visible);
        }
        EXPECT_EQ(d.control("Form1.List1").state().list_index, c.kind);
        // No verinfo file is written in these cases, so the version label has to stay empty.
        EXPECT_EQ(d.control("Form1.Label7").state().caption, "");
        d.click("Form1.Command3");
        EXPECT_TRUE(d.ended());
        // ended() says only that the run is over; an empty failure() is asked for as well.
        EXPECT_TRUE(d.failure().empty());
    }
}

TEST(Launchpad, ShortTableHidesTheButtonsOfMissingRecords) {
    TempFolder t;
    // Three records, the third cut short after its command.
    ASSERT_TRUE(
        shared::fixtures::write_cp932(t.path(), "data_r.cfg",
                                      "header\r\n\"a\",\"\\a\",1,1,1,1,1\r\n\"b\",\"\\b\",1,1,1,1,1\r\n"
                                      "\"c\",\"\\c\""));
    // Two lines are written, but only the first may reach Label7.
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "verinfo", "第2版 テスト\r\n二行目\r\n"));
    Driver d;
    d.start("launchpad", {.dir = t.str(), .bare = true});
    EXPECT_TRUE(shown(d, 0));
    EXPECT_TRUE(shown(d, 1));
    // The cut record has no flags, so its button stays hidden even for all kinds, though the
    // caption read before the cut is already set.
    EXPECT_FALSE(d.control("Form1.Command1(2)").state().visible);
    EXPECT_EQ(d.control("Form1.Command1(2)").state().caption, "c");
    EXPECT_EQ(d.control("Form1.Label7").state().caption, "第2版 テスト");
    // The cut is told: the buttons of the records after it are not simply absent from the table.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "起動するプログラムの一覧（data_r."
                                   "cfg）が途中で切れています。読み込めた行のボタンだけを表示します。\r\n" +
                                       (t / "data_r.cfg").string());
}

// Each fault a copy shows in the table's place: the launcher comes up and names the table as it lies on the
// disc and why it could not be used, also for a table gone; a table cut inside a record keeps the buttons
// before the cut and says so.
TEST(Launchpad, ALaunchTableThatCannotBeReadIsNamedWithWhy) {
    // A superuser can read files whatever their permission bits say, so a fault made by taking
    // away read permission would not show under such an account.
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        fs::create_directories(t / "cd");
        const fs::path file = t / "cd" / "data_r.cfg";
        // A good table is written first and the fault is then put on it, so the fault is the one
        // thing that differs between the cases.
        ASSERT_TRUE(shared::fixtures::write_cp932(file.parent_path(), "data_r.cfg", full_table()));
        ASSERT_TRUE(c.put(file));
        Driver d;
        d.start("launchpad", {.dir = file.parent_path().string(), .bare = true});
        ASSERT_NE(d.box(), nullptr);
        const std::string said = d.box()->msg.prompt;
        // Three texts are told apart: a cut table keeps its buttons and needs no reason, a table
        // without one usable line says so, and the other faults count as not found or not
        // readable.
        if (c.name == "half")
            EXPECT_EQ(said, "起動するプログラムの一覧（data_r."
                            "cfg）が途中で切れています。読み込めた行のボタンだけを表示します。\r\n" +
                                file.string());
        else if (c.name == "garbage")
            EXPECT_EQ(said,
                      "起動するプログラムの一覧（data_r.cfg）に、ボタンにできる行がありませんでした。\r\n" +
                          file.string() + ": " + c.reason);
        else
            EXPECT_EQ(said,
                      "起動するプログラムの一覧（data_r.cfg）が見つからないか、読み込めませんでした。\r\n" +
                          file.string() + ": " + c.reason);
        d.answer("ok");
        // No kind file is written, so the kind is 4, for which each record of full_table() has its
        // flag set: a single record read would already show a button.
        int buttons = 0;
        for (int n = 0; n < 22; ++n)
            buttons += shown(d, n);
        EXPECT_EQ(buttons > 0, c.name == "half");
        // Takes the fault away while the folder still exists; the TempFolder goes at the end of
        // this pass.
        c.undo(file);
        d.click("Form1.Command3");
        EXPECT_TRUE(d.ended());
    }
}

// Whatever stands in place of the launch table, the launcher comes up, says what it could not use and ends
// when asked; a table with LF line ends reads as the same table with CR LF, and a cut one keeps the buttons
// of the records before the cut.
TEST(Launchpad, BadLaunchTablesEndInAMessageAndARunningLauncher) {
    using shared::fixtures::BadFile;
    struct Case {
        BadFile kind;
        bool message;
        int buttons; // shown for kind 4
    };
    // Since kind 4 shows each record, the count equals the records read: the cut table keeps 13 of
    // its 22, buttons 0 to 12, and still gives a message. LF line ends alone are no fault and give
    // all 22 without one.
    const Case cases[] = {
        {BadFile::empty, true, 0},      {BadFile::cut, true, 13},      {BadFile::random, true, 0},
        {BadFile::huge, true, 0},       {BadFile::lf_only, false, 22}, {BadFile::fifo, true, 0},
        {BadFile::unreadable, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shared::fixtures::bad_file_name(c.kind));
        TempFolder t;
        write_kind(t, " 4 \r\n");
        ASSERT_TRUE(shared::fixtures::write_bad_file(t.path(), "data_r.cfg", c.kind, full_table()));
        Driver d;
        d.start("launchpad", {.dir = t.str(), .bare = true});
        if (c.message) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_NE(d.box()->msg.prompt.find("data_r.cfg"), std::string::npos);
            d.answer("ok");
        } else {
            EXPECT_EQ(d.box(), nullptr);
        }
        int buttons = 0;
        for (int n = 0; n < 22; ++n)
            buttons += shown(d, n);
        EXPECT_EQ(buttons, c.buttons);
        // The caption of the last record shows that the lines were split properly up to the end of
        // the file.
        if (c.kind == BadFile::lf_only) {
            EXPECT_EQ(d.control("Form1.Command1(21)").state().caption, "button 21");
        }
        d.click("Form1.Command3");
        EXPECT_TRUE(d.ended());
        EXPECT_TRUE(d.failure().empty());
    }
}

TEST(Launchpad, FailedSaveOfTheKindIsToldBeforeTheEnd) {
    TempFolder t;
    write_full_table(t);
    fs::create_directories(t / "cdrom_type"); // a folder where the file should go
    Driver d;
    d.start("launchpad", {.dir = t.str(), .bare = true});
    d.click("Form1.Command3");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("cdrom_type"), std::string::npos);
    // The program ends only after the message is answered, and the failed save does not keep it
    // open.
    d.answer("ok");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.failure().empty());
}

TEST(Launchpad, WindowAsDesigned) {
    TempFolder t;
    write_full_table(t);
    Driver d;
    d.start("launchpad", {.dir = t.str()});
    const auto& f = d.form("Form1").state();
    // The design's size is the client area.
    EXPECT_EQ(d.form("Form1").scale_width(), 10935);
    EXPECT_EQ(d.form("Form1").scale_height(), 8295);
    EXPECT_FALSE(f.control_box);
    EXPECT_EQ(f.caption, "");
    // Centred by the outer width, which may be larger than the client width checked above because
    // of the window frame.
    EXPECT_EQ(f.left, (d.app().screen_width() - f.width) / 2);
    EXPECT_EQ(f.back_color, 0xC0C0C0u);
    struct Place {
        int n, left, top;
    };
    // Sample places from the four groups. Rows are 480 apart: button 7 lies at 1440 + 7 * 480 =
    // 4800. In the last group the order from top to bottom is 20, 21, 19, so places there do not
    // follow the index.
    for (Place p : {Place{0, 360, 1440},
                    {7, 360, 4800},
                    {8, 5760, 1440},
                    {16, 360, 5520},
                    {18, 360, 6480},
                    {20, 5760, 5520},
                    {21, 5760, 6000},
                    {19, 5760, 6480}}) {
        const auto& s = d.control("Form1.Command1(" + std::to_string(p.n) + ")").state();
        EXPECT_EQ(s.left, p.left) << p.n;
        EXPECT_EQ(s.top, p.top) << p.n;
        EXPECT_EQ(s.style, 1);
        EXPECT_EQ(s.font.name, "ＭＳ ゴシック");
    }
    EXPECT_EQ(d.control("Form1.Command3").state().caption, "終 了");
    EXPECT_EQ(d.control("Form1.Label2").state().caption, "CD-ROM種類選択");
    EXPECT_EQ(d.control("Form1.Image1").state().picture, t.str() + "/pictures/image1.png");
    // Checks the file itself, since a well formed path would not show that the picture is there.
    EXPECT_TRUE(fs::is_regular_file(d.control("Form1.Image9").state().picture));
}

} // namespace
