// The commentary viewer driven as a user would, on commentary files written by each test.
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"

#include <filesystem>

#include <gtest/gtest.h>

void register_zivirur();

namespace {

using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
namespace fs = std::filesystem;

struct Registered {
    Registered() { register_zivirur(); }
};
const Registered registered;

const platform::ui::ControlState& text1(Driver& d) {
    return d.control("Form1.Text1").state();
}

TEST(Zivirur, ShowsEveryLineEndedByCrLfAndPlacesTheCaret) {
    struct Case {
        const char* name;
        std::string file; // UTF-8, stored in code page 932
        std::string shown;
        int caret;
    };
    std::string long_line(300, 'a');
    const Case cases[] = {
        {"three short lines", "一行目\r\n二行目\r\n三行目\r\n", "一行目\r\n二行目\r\n三行目\r\n", 15},
        {"last line without line end", "解説\r\n終わり", "解説\r\n終わり\r\n", 9},
        {"lone CR ends a line", "上\r下\r\n", "上\r\n下\r\n", 6},
        {"empty file", "", "", 0},
        {"long file", "平年値\r\n" + long_line + "\r\n", "平年値\r\n" + long_line + "\r\n", 281},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "zivirur.txt", c.file));
        Driver d;
        d.start("zivirur", {.dir = t.str(), .bare = true});
        EXPECT_EQ(text1(d).text, c.shown);
        EXPECT_EQ(text1(d).sel_start, c.caret);
        EXPECT_EQ(d.form("Form1").state().caption, "プログラムの解説");
    }
}

TEST(Zivirur, MissingFileIsToldAndEndsTheProgram) {
    TempFolder t;
    Driver d;
    d.start("zivirur", {.dir = t.str(), .bare = true});
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "注意");
    EXPECT_EQ(d.box()->msg.style, 0);
    EXPECT_NE(d.box()->msg.prompt.find("zivirur.txt"), std::string::npos);
    EXPECT_FALSE(d.form("Form1").loaded());
    d.answer("ok");
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.failure().empty());
}

// Each fault a copy shows in the commentary's place is named with the file and why, and the program ends
// as for a missing file; bytes no text holds are shown as read and named; a file cut between lines reads as
// a shorter commentary.
TEST(Zivirur, ACommentaryThatCannotBeReadIsNamedWithWhy) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        TempFolder t;
        fs::create_directories(t.path() / "normals");
        const fs::path file = t.path() / "normals" / "zivirur.txt";
        ASSERT_TRUE(shared::fixtures::write_cp932(file.parent_path(), "zivirur.txt",
                                                  "一行目\r\n二行目\r\n三行目\r\n"));
        ASSERT_TRUE(c.put(file));
        Driver d;
        d.start("zivirur", {.dir = file.parent_path().string(), .bare = true});
        if (c.name == "half") {
            EXPECT_EQ(d.box(), nullptr);
            EXPECT_TRUE(d.form("Form1").visible());
            continue;
        }
        ASSERT_NE(d.box(), nullptr);
        EXPECT_EQ(d.box()->msg.title, "注意");
        if (c.name == "garbage") {
            EXPECT_EQ(d.box()->msg.prompt,
                      "解説ファイル（zivirur.txt）が壊れています。\r\n" + file.string() + ": " + c.reason);
            d.answer("ok");
            EXPECT_TRUE(d.form("Form1").visible());
            continue;
        }
        EXPECT_EQ(d.box()->msg.prompt, "解説ファイル（zivirur.txt）を読み込めませんでした。\r\n" +
                                           file.string() + ": " + c.reason);
        d.answer("ok");
        EXPECT_TRUE(d.ended());
        c.undo(file);
    }
}

TEST(Zivirur, ShippedCommentaryOpensAndTheMenuCloses) {
    TempFolder t;
    Driver d;
    d.start("zivirur", {.dir = t.str()});
    EXPECT_NE(text1(d).text.find("環境設定"), std::string::npos);
    // The examples of a data drive and folder are paths of this system, with "/", never a drive letter.
    EXPECT_NE(text1(d).text.find("（例　/media/cdrom）"), std::string::npos);
    EXPECT_NE(text1(d).text.find("（例　/media/cdrom/data/kijunchi）"), std::string::npos);
    EXPECT_EQ(text1(d).text.find("d:"), std::string::npos);
    // The class tables split the normal into the five classes the programs show, at four boundaries.
    EXPECT_NE(text1(d).text.find("「かなり低い（少ない）」「低い（少ない）」\r\n　　「平年並」「高い（多い）」"
                                 "「かなり高い（多い）」の五つの階級に分ける、\r\n　　四つの境の値です。"),
              std::string::npos);
    EXPECT_EQ(text1(d).text.find("三つに分ける"), std::string::npos);
    EXPECT_EQ(text1(d).sel_start, 281);
    EXPECT_TRUE(text1(d).multi_line);
    d.click("Form1.mnu_close");
    EXPECT_TRUE(d.ended());
}

TEST(Zivirur, ClosingTheWindowEndsTheProgram) {
    TempFolder t;
    ASSERT_TRUE(shared::fixtures::write_cp932(t.path(), "zivirur.txt", "x\r\n"));
    Driver d;
    d.start("zivirur", {.dir = t.str(), .bare = true});
    d.close("Form1");
    EXPECT_TRUE(d.ended());
}

} // namespace
