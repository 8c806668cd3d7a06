// The normals menu and its table editor driven as a user would, on folders written by each test.
#include "apps/normshub/menu_table.h"

#include "platform/files/io.h"
#include "platform/headless/driver.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

void register_normshub();

namespace {

using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

// Registers the program from a constructor, so that the constant below does it once during static
// initialisation, before the tests run.
struct Registered {
    Registered() { register_normshub(); }
};
const Registered registered;

constexpr const char* kStartFailure = "プログラムが登録されていないか、ファイル名が間違っています.";

// A failed assertion returns from this helper, not from the calling test, which then goes on with
// whatever table is there.
void write_table(const TempFolder& t, std::string_view utf8) {
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "data_r.cfg", utf8));
}

// n records "caption k","\pk\pk".
std::string records(int n) {
    // Each record ends in CR LF, so a test can append a further piece: records(2) followed by a
    // lone quoted caption makes a table whose third record is cut short.
    std::string s;
    for (int k = 0; k < n; ++k)
        s += "\"caption " + std::to_string(k) + "\",\"\\p" + std::to_string(k) + "\\p" + std::to_string(k) +
             "\"\r\n";
    return s;
}

// Reads the caption through the control's state, so tests compare what the button shows and not
// what the table holds.
std::string caption(Driver& d, int n) {
    return d.control("Form1.Command1(" + std::to_string(n) + ")").state().caption;
}

// Returns the raw code page 932 bytes. A file that cannot be read gives a marker text, so a
// comparison fails with a readable value.
std::string table_text(const TempFolder& t) {
    auto bytes = platform::files::read_file((t / "data_r.cfg").string());
    return bytes ? *bytes : std::string("<missing>");
}

// The editor's button stays hidden on the menu; a maintainer's click opens it.
void open_editor(Driver& d) {
    // The click goes to the control through the backend, after checking that the button is indeed
    // hidden.
    auto& button = d.control("Form1.Command2");
    ASSERT_FALSE(button.state().visible);
    d.backend().post_and_wait([&button] { button.user_click(); });
    ASSERT_TRUE(d.form("Form2").visible());
}

// The table's limit is 16 times the largest table: a file of the limit is read, a byte more is refused.
TEST(MenuTableLimit, ATableAtTheLimitIsReadAndOneByteMoreIsRefused) {
    TempFolder t;
    // The limit works out at 131072 bytes, so that size must be accepted and 131073 refused. Just
    // the error is returned for comparison; the records do not matter here.
    auto r = shared::fixtures::read_at_and_over_limit(
        t.path() / "table.txt", normshub::kMaxMenuTableBytes,
        [](const std::string& p) { return normshub::read_menu_table(p).error; });
    EXPECT_EQ(r.at_limit, platform::files::FileError::none);
    EXPECT_EQ(r.over_limit, platform::files::FileError::too_large);
}

TEST(Normshub, MenuAboveABlackBackdropTakesItsCaptionsFromTheTable) {
    TempFolder t;
    // Ten records are two more than the menu has buttons, so the stop at kMenuButtons is exercised
    // as well.
    write_table(t, records(10));
    Driver d;
    d.start("normshub", {.dir = t.str()});
    const auto& backdrop = d.form("Form3").state();
    EXPECT_EQ(backdrop.back_color, 0u);
    EXPECT_EQ(backdrop.window_state, 2);
    EXPECT_FALSE(backdrop.control_box);
    // The program ends as soon as the menu's show call returns, so the menu has to be modal to
    // stay up.
    EXPECT_TRUE(d.form("Form1").modal());
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(caption(d, n), "caption " + std::to_string(n));
    // These are the sizes set in on_load, not the 36 and 24 of the design.
    EXPECT_EQ(d.control("Form1.Label5").state().font.size, 45);
    EXPECT_EQ(d.control("Form1.Label1").state().font.size, 28);
    EXPECT_FALSE(d.control("Form1.Image4").state().visible);
}

TEST(Normshub, StartsTheProgramMaximisedAsAnArgumentVector) {
    TempFolder t;
    // The commands use the table's form, a leading backslash for an item below the menu's folder;
    // the expected paths further down have forward slashes.
    write_table(t, "\"surface\",\"\\normview\\normview\"\r\n\"settings\",\"\\zurude\"\r\n");
    // The programs must exist as files, because this driver is started without start_any and a
    // missing program would bring up the failure message.
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "normview/normview", "x"));
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "zurude", "x"));
    Driver d;
    d.start("normshub", {.dir = t.str()});
    d.click("Form1.Command1(0)");
    ASSERT_EQ(d.backend().started().size(), 1u);
    // The vector has a single element, the full path, with the menu's folder put in front of the
    // item.
    EXPECT_EQ(d.backend().started()[0].argv, (std::vector<std::string>{t.str() + "/normview/normview"}));
    // The value the backend receives for start_style::MaximizedFocus.
    EXPECT_EQ(d.backend().started()[0].window_style, 3);
    d.click("Form1.Command1(1)");
    EXPECT_EQ(d.last_started(), t.str() + "/zurude");
    // The button was hidden during the start and must be back afterwards.
    EXPECT_TRUE(d.control("Form1.Command1(1)").state().visible);
    EXPECT_EQ(d.box(), nullptr);
}

TEST(Normshub, ShortTableShowsTheCaptionsItHasAndTheOthersFailToStart) {
    TempFolder t;
    write_table(t, records(3));
    Driver d;
    // With start_any the start of \p2\p2 succeeds although no such file is created, so the one
    // failure below comes from the empty command.
    d.start("normshub", {.dir = t.str(), .start_any = true});
    EXPECT_EQ(caption(d, 0), "caption 0");
    EXPECT_EQ(caption(d, 2), "caption 2");
    // Three records set buttons 0 to 2; from button 3 on the captions given in design() remain.
    EXPECT_EQ(caption(d, 4), "生物季節観測"); // the design's caption
    EXPECT_EQ(caption(d, 7), "解説");
    d.click("Form1.Command1(2)");
    EXPECT_EQ(d.last_started(), t.str() + "/p2/p2");
    // A button without a command: the start fails, and the button is hidden while the message shows.
    d.click("Form1.Command1(6)");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kStartFailure);
    EXPECT_EQ(d.box()->msg.title, "メニュープログラム");
    // The sum of mb::Critical, 16, and mb::DefaultButton2, 256.
    EXPECT_EQ(d.box()->msg.style, 272);
    EXPECT_FALSE(d.control("Form1.Command1(6)").state().visible);
    d.answer("ok");
    EXPECT_TRUE(d.control("Form1.Command1(6)").state().visible);
    // Still the one start of button 2: the failed click added none.
    EXPECT_EQ(d.backend().started().size(), 1u);
}

TEST(Normshub, MissingProgramLeavesTheMenuUsable) {
    TempFolder t;
    write_table(t, records(8));
    Driver d;
    d.start("normshub", {.dir = t.str()});
    // The table names \p5\p5 but nothing was created there, and start_any is not set, so the start
    // fails.
    d.click("Form1.Command1(5)");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, kStartFailure);
    d.answer("ok");
    EXPECT_TRUE(d.control("Form1.Command1(5)").state().visible);
    // The hourglass set at the click has been put back to the default pointer, even after a
    // failure.
    EXPECT_EQ(d.app().mouse_pointer(), 0);
    d.click("Form1.Command3");
    EXPECT_TRUE(d.ended());
}

TEST(Normshub, MissingTableIsToldAndEndsTheProgram) {
    TempFolder t;
    Driver d;
    d.start("normshub", {.dir = t.str(), .bare = true});
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("data_r.cfg"), std::string::npos);
    // A plain message with mb::OK, unlike the critical style used for a failed start.
    EXPECT_EQ(d.box()->msg.style, 0);
    d.answer("ok");
    EXPECT_TRUE(d.ended());
    // The program ends through app().end(), which must not count as a failure of the run.
    EXPECT_TRUE(d.failure().empty());
}

// A menu table that is there but cannot be read is named with its reason, not told as missing; a missing one
// keeps the program's words, with the file and the system's. The program ends either way.
TEST(Normshub, ATableThatCannotBeReadIsNamed) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        TempFolder t;
        ASSERT_TRUE(c.put(t / "data_r.cfg")) << c.name;
        // Each case needs its own folder and driver, since the program ends once the message is
        // answered.
        Driver d;
        d.start("normshub", {.dir = t.str(), .bare = true});
        ASSERT_NE(d.box(), nullptr) << c.name;
        // The text is the file's description with one of two endings, then a carriage return, the
        // full path and the reason the case expects.
        EXPECT_EQ(d.box()->msg.prompt, std::string("メニューの登録ファイル data_r.cfg") +
                                           (c.missing ? " が見つかりません。" : "を読み込めませんでした。") + "\r" +
                                           (t / "data_r.cfg").string() + ": " + c.reason)
            << c.name;
        d.answer("ok");
        EXPECT_TRUE(d.ended()) << c.name;
    }
}

TEST(Normshub, EditorRoundTripReachesTheMenu) {
    TempFolder t;
    // Ten records leave slots 10 to 15 empty, so the write has to add records to reach sixteen.
    write_table(t, records(10));
    Driver d;
    d.start("normshub", {.dir = t.str(), .start_any = true});
    open_editor(d);
    EXPECT_EQ(d.control("Form2.Text1").state().text, "caption 0");
    EXPECT_EQ(d.control("Form2.Text2").state().text, "\\p0\\p0");
    // The option captions count from one and are two characters wide, so index 15 reads 16 and
    // index 0 has a leading space.
    EXPECT_EQ(d.control("Form2.Option1(15)").state().caption, "16");
    EXPECT_EQ(d.control("Form2.Option1(0)").state().caption, " 1");

    d.click("Form2.Option1(3)");
    EXPECT_EQ(d.control("Form2.Text1").state().text, "caption 3");
    // The comma inside the caption shows that the quotes keep it within one item when the table is
    // read again.
    d.type("Form2.Text1", "新しい表題, コンマ入り");
    d.type("Form2.Text2", "\\new\\prog");
    d.click("Form2.Command2");
    // Another slot, edited and then cancelled.
    d.click("Form2.Option1(12)");
    // Slot 12 lies past the ten records read, so it starts empty, and the cancel must bring back
    // that empty text.
    EXPECT_EQ(d.control("Form2.Text1").state().text, "");
    d.type("Form2.Text1", "thrown away");
    d.click("Form2.Command3");
    EXPECT_EQ(d.control("Form2.Text1").state().text, "");
    d.click("Form2.Command4");
    // The editor unloads itself only after a successful write.
    EXPECT_FALSE(d.form("Form2").loaded());

    std::string want;
    // Expects the stored edit in record 3, the other nine records as they were and six empty pairs
    // up to sixteen.
    for (int k = 0; k < 16; ++k) {
        if (k == 3)
            want += "\"新しい表題, コンマ入り\",\"\\new\\prog\"\r\n";
        else if (k < 10)
            want += "\"caption " + std::to_string(k) + "\",\"\\p" + std::to_string(k) + "\\p" +
                    std::to_string(k) + "\"\r\n";
        else
            want += "\"\",\"\"\r\n";
    }
    // Compares bytes, so the quoting, the line ends and the code page are all checked.
    EXPECT_EQ(table_text(t), platform::text::utf8_to_cp932_lossy(want));

    // The menu reads the table again once the editor has closed, and starts what the editor stored.
    EXPECT_EQ(caption(d, 3), "新しい表題, コンマ入り");
    d.click("Form1.Command1(3)");
    EXPECT_EQ(d.last_started(), t.str() + "/new/prog");
}

TEST(Normshub, BrowsedProgramIsStoredRelativeToTheMenuFolder) {
    TempFolder t;
    TempFolder elsewhere;
    write_table(t, records(2));
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "normview/normview", "x"));
    Driver d;
    d.start("normshub", {.dir = t.str()});
    open_editor(d);
    d.click("Form2.Command1");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->file.filter, "*.exe|*.exe|*.*|*.*|");
    // The chosen file lies in the menu's folder, so the box gets the path below that folder with a
    // leading backslash.
    d.file(t.str() + "/normview/normview");
    EXPECT_EQ(d.control("Form2.Text2").state().text, "\\normview\\normview");

    // A cancelled dialog must keep the text from the first choice.
    d.click("Form2.Command1");
    d.file_cancel();
    EXPECT_EQ(d.control("Form2.Text2").state().text, "\\normview\\normview");
    // Stores slot 0 before slot 1 is selected, since selecting replaces both boxes.
    d.click("Form2.Command2");

    d.click("Form2.Option1(1)");
    d.click("Form2.Command1");
    // A file outside the menu's folder keeps its absolute path. It does not exist yet; it is
    // created before the start further down.
    d.file((elsewhere / "viewer").string());
    EXPECT_EQ(d.control("Form2.Text2").state().text, (elsewhere / "viewer").string());
    d.click("Form2.Command2");
    d.click("Form2.Command4");

    // Both items start: the relative one beside the menu, the absolute one where it is.
    ASSERT_TRUE(shared::fixtures::write_bytes(elsewhere.path(), "viewer", "x"));
    d.click("Form1.Command1(0)");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(d.last_started(), t.str() + "/normview/normview");
    d.click("Form1.Command1(1)");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(d.last_started(), (elsewhere / "viewer").string());
}

// Sixteen fills the option buttons exactly, seventeen uses the slot without a button, twenty also
// needs beyond_, and five is filled up to sixteen.
TEST(Normshub, EditorWritesBackEveryRecordItRead) {
    struct Case {
        const char* name;
        int in_file;
        int written;
    };
    for (Case c :
         {Case{"sixteen", 16, 16}, Case{"seventeen", 17, 17}, Case{"twenty", 20, 20}, Case{"five", 5, 16}}) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        write_table(t, records(c.in_file));
        Driver d;
        d.start("normshub", {.dir = t.str()});
        open_editor(d);
        d.click("Form2.Command4");
        auto back = normshub::read_menu_table((t / "data_r.cfg").string());
        ASSERT_EQ(static_cast<int>(back.records.size()), c.written);
        for (int k = 0; k < c.written; ++k) {
            // Left empty, this is the expected record for the positions added past the end of the
            // file: an empty caption and an empty command.
            normshub::MenuRecord want;
            if (k < c.in_file)
                want = {"caption " + std::to_string(k),
                        "\\p" + std::to_string(k) + "\\p" + std::to_string(k)};
            EXPECT_EQ(back.records[static_cast<std::size_t>(k)], want) << k;
        }
        // The written table ends in a whole record, so reading it back finds nothing cut.
        EXPECT_FALSE(back.cut_short);
    }
}

TEST(Normshub, EditorKeepsACaptionWhoseCommandIsMissingAndRefusesWhatTheTableCannotHold) {
    TempFolder t;
    // The file ends right after the third caption, so the reader returns two whole records and
    // keeps this caption apart.
    write_table(t, records(2) + "\"last\"");
    Driver d;
    d.start("normshub", {.dir = t.str()});
    // The menu shows whole records only.
    EXPECT_EQ(caption(d, 2), "地域気象観測(委託積雪) ");
    open_editor(d);
    // The editor, in contrast, takes the cut caption as a record with an empty command, here in
    // slot 2.
    d.click("Form2.Option1(2)");
    EXPECT_EQ(d.control("Form2.Text1").state().text, "last");
    // A double quote, or a character outside code page 932, in either box: refused, the text stays.
    struct Case {
        const char* box;
        const char* text;
    };
    // Each box gets one text with a double quote and one with a character that code page 932
    // lacks, so both halves of the check are met for both boxes.
    for (Case c : {Case{"Form2.Text1", "say \"hi\""}, Case{"Form2.Text1", "雪だるま☃"},
                   Case{"Form2.Text2", "prog.exe \"arg\""}, Case{"Form2.Text2", "prog😀.exe"}}) {
        d.click("Form2.Option1(2)");
        d.type(c.box, c.text);
        d.click("Form2.Command2");
        ASSERT_NE(d.box(), nullptr) << c.text;
        EXPECT_EQ(d.box()->msg.prompt,
                  "表題・コマンドに保存できない文字（\" など）が含まれています。文字を確かめてください。");
        d.answer("ok");
        EXPECT_TRUE(d.form("Form2").visible());
        EXPECT_EQ(d.control(c.box).state().text, c.text);
    }
    // The last refused text is still in its box, yet closing writes the stored slots and not the
    // boxes.
    d.click("Form2.Command4");
    auto back = normshub::read_menu_table((t / "data_r.cfg").string());
    // The two whole records and the kept caption are filled up to sixteen.
    ASSERT_EQ(back.records.size(), 16u);
    EXPECT_EQ(back.records[2].caption, "last"); // nothing refused was stored
    EXPECT_EQ(back.records[3].caption, "");
}

TEST(Normshub, FailedWriteKeepsTheEditorOpenAndTheOldTable) {
    TempFolder t;
    write_table(t, records(4));
    // The bytes are taken before the editor opens, for the comparison at the end.
    std::string before = table_text(t);
    Driver d;
    d.start("normshub", {.dir = t.str()});
    open_editor(d);
    // The folder goes read-only for a moment: a folder in place of the temporary file is what fails for root
    // too.
    std::filesystem::rename(t / "data_r.cfg", t / "kept");
    // A directory now has the table's name, so the write cannot put its file there. The editor had
    // already loaded its slots from the real table.
    std::filesystem::create_directories(t / "data_r.cfg");
    d.click("Form2.Command4");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("data_r.cfg"), std::string::npos);
    d.answer("ok");
    // The failed write returns before unload(), so the editor remains with its edits.
    EXPECT_TRUE(d.form("Form2").visible());
    // The directory must be empty to be removed this way; then the table can take its name back.
    std::filesystem::remove(t / "data_r.cfg");
    std::filesystem::rename(t / "kept", t / "data_r.cfg");
    EXPECT_EQ(table_text(t), before);
}

} // namespace
