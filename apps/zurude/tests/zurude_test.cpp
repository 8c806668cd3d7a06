// The settings program driven as a user would; what it saves is read back from start.txt.
#include "shared/environment/environment_file.h"
#include "shared/environment/fixture.h"

#include "platform/files/drives.h"
#include "platform/files/io.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <cerrno>

void register_zurude();

namespace {

using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::EnvironmentFile;
using shared::fixtures::TempFolder;

struct Registered {
    Registered() {
        register_zurude();
        // Two drives of our own, so that the drive list is the same on every machine.
        platform::files::DriveTable drives;
        drives.set({'c', "/", platform::files::DriveKind::fixed, true, ""});
        drives.set({'e', "/media/cdrom", platform::files::DriveKind::optical, true, "NORMALS"});
        platform::files::DriveTable::set_current(drives);
    }
};
const Registered registered;

constexpr const char* kNoSetting = "環境設定ファイルに情報がなかったので、勝手に設定しました。";

std::string start_txt(const TempFolder& t) {
    auto bytes = platform::files::read_file((t / "start.txt").string());
    return bytes ? *bytes : std::string("<missing>");
}

EnvironmentFile saved(const TempFolder& t) {
    auto r = shared::read_environment_file((t / "start.txt").string());
    return r ? *r : EnvironmentFile{"<unreadable>", "", ""};
}

bool on(Driver& d, const std::string& option) {
    return d.control("Form1." + option).state().value != 0;
}

int selected_colour(Driver& d) {
    int found = 0;
    for (int k = 1; k <= 8; ++k)
        if (on(d, "Option" + std::to_string(k)))
            found = found ? -1 : k;
    return found;
}

TEST(Zurude, WithoutAFileItOpensOnTheDefaultsAndSavesThem) {
    TempFolder t;
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    EXPECT_EQ(d.control("Form1.txtpath").state().text, "d:");
    EXPECT_EQ(selected_colour(d), 1);
    EXPECT_TRUE(on(d, "Option9"));
    EXPECT_EQ(d.control("Form1.lblmsg").state().caption, kNoSetting);
    EXPECT_EQ(d.grid("Form1.MSFlexGrid1").back_color_fixed(), 0x00C2E2EEu);
    d.click("Form1.Command2");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(start_txt(t),
              "\"12772078\"\r\n\"d:\"\r\n\"\x82\x6c\x82\x72 \x82\x6f\x83\x53\x83\x56\x83\x62\x83\x4e\"\r\n");
}

// A settings file that is there but cannot be read is named, with its reason, before the defaults are offered
// in its place; a missing one is not told.
TEST(Zurude, ASettingsFileThatCannotBeReadIsNamed) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        TempFolder t;
        ASSERT_TRUE(c.put(t / "start.txt")) << c.name;
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        if (c.missing) {
            EXPECT_EQ(d.box(), nullptr) << c.name;
        } else {
            ASSERT_NE(d.box(), nullptr) << c.name;
            EXPECT_EQ(d.box()->msg.prompt, "環境設定ファイルを読み込めませんでした。\r" +
                                               (t / "start.txt").string() + ": " + c.reason)
                << c.name;
            d.answer("ok");
        }
        EXPECT_EQ(d.control("Form1.txtpath").state().text, "d:") << c.name;
        EXPECT_EQ(d.control("Form1.lblmsg").state().caption, kNoSetting) << c.name;
    }
}

TEST(Zurude, SavedFileReadsBackToTheSameChoices) {
    TempFolder t;
    {
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        d.click("Form1.Option7");
        d.click("Form1.Option12");
        d.type("Form1.txtpath", "d:\\data\\kijunchi");
        d.click("Form1.Command2");
        EXPECT_TRUE(d.ended());
    }
    EXPECT_EQ(saved(t), (EnvironmentFile{"12648447", "d:\\data\\kijunchi", "ＭＳ 明朝"}));
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    EXPECT_EQ(selected_colour(d), 7);
    EXPECT_TRUE(on(d, "Option12"));
    EXPECT_FALSE(on(d, "Option9"));
    EXPECT_EQ(d.control("Form1.txtpath").state().text, "d:\\data\\kijunchi");
    EXPECT_EQ(d.control("Form1.lblmsg").state().caption, "");
    EXPECT_EQ(d.grid("Form1.MSFlexGrid1").back_color_fixed(), 12648447u);
}

TEST(Zurude, EachColourOptionWritesItsValue) {
    // Options 5 and 6 write values that differ from their swatches.
    const std::pair<int, const char*> cases[] = {{1, "12772078"}, {2, "14737632"}, {3, "16761024"},
                                                 {4, "12648384"}, {5, "15646958"}, {6, "16772800"},
                                                 {7, "12648447"}, {8, "16768477"}};
    for (auto [option, value] : cases) {
        SCOPED_TRACE(option);
        TempFolder t;
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        d.click("Form1.Option" + std::to_string(option));
        EXPECT_EQ(d.grid("Form1.MSFlexGrid1").back_color_fixed(), std::stoul(value));
        d.click("Form1.Command2");
        EXPECT_EQ(saved(t).color, value);
    }
    TempFolder t;
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    EXPECT_EQ(d.control("Form1.Option5").state().back_color, 0x00FFC0FFu);
}

TEST(Zurude, ColourWrittenByHandIsKeptUnlessAnOptionIsClicked) {
    TempFolder t;
    ASSERT_TRUE(shared::fixtures::write_environment_fixture(t.path(), {"255", "e:", "ＭＳ ゴシック"}));
    {
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        EXPECT_EQ(selected_colour(d), 0);
        EXPECT_EQ(d.grid("Form1.MSFlexGrid1").back_color_fixed(), 255u);
        EXPECT_TRUE(on(d, "Option10"));
        d.click("Form1.Command2");
    }
    EXPECT_EQ(saved(t), (EnvironmentFile{"255", "e:", "ＭＳ ゴシック"}));
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    d.click("Form1.Option3");
    d.click("Form1.Command2");
    EXPECT_EQ(saved(t).color, "16761024");
}

TEST(Zurude, EmptyOrOddItemsTakeTheirDefaults) {
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> lines;
        EnvironmentFile shown_then_saved;
        bool message;
    };
    const Case cases[] = {
        {"empty colour",
         {"\"\"", "\"c:\\n\"", "\"ＭＳ Ｐ明朝\""},
         {"12772078", "c:\\n", "ＭＳ Ｐ明朝"},
         true},
        {"empty path", {"\"14737632\"", "\"\"", "\"ＭＳ 明朝\""}, {"14737632", "d:", "ＭＳ 明朝"}, true},
        {"unknown font", {"16768477", "e:", "Arial"}, {"16768477", "e:", "ＭＳ Ｐゴシック"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        ASSERT_TRUE(shared::fixtures::write_environment_lines(t.path(), c.lines));
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        EXPECT_EQ(d.control("Form1.lblmsg").state().caption, c.message ? kNoSetting : "");
        d.click("Form1.Command2");
        EXPECT_EQ(saved(t), c.shown_then_saved);
    }
}

// A file is read as it stands: a last line without its end is whole, and a file that stops before its third
// item (or holds none) is one without those settings, taken as defaults with the label's message and no box;
// cancel then ends at once and leaves the file. Only bytes that are no text are told, and what the file held
// is still offered.
TEST(Zurude, AFileIsReadAsItStandsAndOnlyBytesNoTextHoldsAreTold) {
    const std::string whole =
        "\"16768477\"\r\n\"/media/cdrom/normals\"\r\n\"\x82\x6c\x82\x72 \x96\xbe\x92\xa9\"\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        std::string box;  // the reason told, or nothing
        std::string path; // shown in the path box
        int colour;       // the option selected
        bool font;        // the file's font selected
        bool defaults;    // the label says that defaults were taken
    };
    const Case cases[] = {
        {"the last line without its end", whole.substr(0, whole.size() - 2), "", "/media/cdrom/normals", 8, true,
         false},
        {"first line", whole.substr(0, 12), "", "d:", 8, false, true},
        {"first line without its end", whole.substr(0, 10), "", "d:", 8, false, true},
        {"first two lines", whole.substr(0, 36), "", "/media/cdrom/normals", 8, false, true},
        {"inside a line", whole.substr(0, 29), "", "/media/cdrom/nor", 8, false, true},
        {"empty", "", "", "d:", 1, false, true},
        {"no text", whole.substr(0, 36) + std::string("\"\0\x01\"\r\n", 6), "文字でないバイトが含まれています",
         "/media/cdrom/normals", 8, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "start.txt", c.bytes));
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        if (c.box.empty()) {
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "環境設定ファイルの内容が正しくありません。\r" +
                                               (t / "start.txt").string() + ": " + c.box +
                                               "\r読み込めた項目はそのまま、ほかは既定の設定で表示します。");
            d.answer("ok");
        }
        EXPECT_EQ(d.control("Form1.txtpath").state().text, c.path);
        EXPECT_EQ(selected_colour(d), c.colour);
        EXPECT_EQ(on(d, "Option12"), c.font);
        EXPECT_EQ(on(d, "Option9"), !c.font);
        EXPECT_EQ(d.control("Form1.lblmsg").state().caption, c.defaults ? kNoSetting : "");
        d.click("Form1.Command1");
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(start_txt(t), c.bytes);
    }
}

TEST(Zurude, ChoosingADriveReplacesTheTypedFolder) {
    TempFolder t;
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    d.type("Form1.txtpath", "d:\\data\\kijunchi");
    // The box takes the folder the chosen drive is mounted at, as the list shows it: a letter would name a
    // drive of the old system that the viewers do not find here.
    d.pick("Form1.Drive1", "/media/cdrom [NORMALS]");
    EXPECT_EQ(d.control("Form1.txtpath").state().text, "/media/cdrom");
    d.pick("Form1.Drive1", "/");
    EXPECT_EQ(d.control("Form1.txtpath").state().text, "/");
    d.click("Form1.Command2");
    EXPECT_EQ(saved(t).data_path, "/");
}

TEST(Zurude, CancelWritesNothing) {
    TempFolder t;
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    d.click("Form1.Option4");
    d.click("Form1.Command1");
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(start_txt(t), "<missing>");
}

TEST(Zurude, FailedSaveIsToldAndTheWindowStays) {
    TempFolder t;
    std::filesystem::create_directories(t / "start.txt"); // a folder where the file should go
    Driver d;
    d.start("zurude", {.dir = t.str(), .bare = true});
    ASSERT_NE(d.box(), nullptr); // the folder is named as the settings that could not be read
    d.answer("ok");
    d.click("Form1.Command2");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("start.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.form("Form1").visible());

    // A path the file cannot hold is refused the same way, and the old file stays.
    std::filesystem::remove(t / "start.txt");
    ASSERT_TRUE(shared::fixtures::write_environment_fixture(t.path()));
    d.type("Form1.txtpath", "d:\\\"odd\"");
    d.click("Form1.Command2");
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_EQ(saved(t), shared::fixtures::default_environment());
    d.click("Form1.Command1");
    EXPECT_TRUE(d.ended());
}

// What stands in the file's place and cannot be read is named when the window opens, and the save is
// refused with the file and the reason, the window kept: a folder, and a link in a loop, which stays the
// user's link and is never replaced by a file.
TEST(Zurude, ASaveOverWhatCannotBeReadIsRefusedAndNamed) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        if (c.missing || c.name == "pipe")
            continue;
        SCOPED_TRACE(c.name);
        TempFolder t;
        const auto file = t / "start.txt";
        ASSERT_TRUE(c.put(file));
        const bool link = std::filesystem::is_symlink(file);
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        ASSERT_NE(d.box(), nullptr);
        d.answer("ok");
        d.click("Form1.Command2");
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.prompt,
                  "環境設定ファイル（start.txt）を保存できませんでした。\r\nプログラムのフォルダに書き込めるか確かめて"
                  "ください。\r\n" +
                      file.string() + ": " + platform::files::system_error_text(c.name == "folder" ? EISDIR : ELOOP));
        d.answer("ok");
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.form("Form1").visible());
        EXPECT_EQ(std::filesystem::is_symlink(file), link);
        d.click("Form1.Command1");
        EXPECT_TRUE(d.ended());
    }
}

TEST(Zurude, AnEmptyPathIsRefusedAndTheOldFileStays) {
    for (const char* typed : {"", "   "}) {
        TempFolder t;
        ASSERT_TRUE(shared::fixtures::write_environment_fixture(t.path()));
        const std::string before = start_txt(t);
        Driver d;
        d.start("zurude", {.dir = t.str(), .bare = true});
        d.type("Form1.txtpath", typed);
        d.click("Form1.Command2");
        ASSERT_NE(d.box(), nullptr) << "\"" << typed << "\"";
        EXPECT_EQ(d.box()->msg.prompt, "データのドライブ・フォルダを指定してください。");
        d.answer("ok");
        EXPECT_FALSE(d.ended());
        EXPECT_TRUE(d.form("Form1").visible());
        EXPECT_EQ(start_txt(t), before);
        // With a path the same button saves and ends.
        d.type("Form1.txtpath", "e:\\data");
        d.click("Form1.Command2");
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(saved(t).data_path, "e:\\data");
    }
}

} // namespace
