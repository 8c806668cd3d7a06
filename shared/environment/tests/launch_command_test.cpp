/*
 * Checks both directions between table items and programs on real files in temporary folders:
 * launch_argv from item to argument vector, launch_item_for from chosen path to item. No program
 * is started; the tests compare the vectors and texts only. One test feeds the stored item back to
 * launch_argv to show that the two directions fit together.
 */
#include "shared/environment/launch_command.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using shared::fixtures::TempFolder;
namespace fs = std::filesystem;

// The content does not matter to the lookup, which asks only for a regular file and not for the
// right to execute it.
void make_program(const TempFolder& t, std::string_view relative) {
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), relative, "#!/bin/sh\n"));
}

TEST(LaunchCommand, ItemFollowsTheFolderDirectly) {
    TempFolder t;
    make_program(t, "youso/youso");
    make_program(t, "normals/normview/normview");
    EXPECT_EQ(shared::launch_argv(t.str(), "\\youso\\youso"),
              (std::vector<std::string>{(t / "youso/youso").string()}));
    EXPECT_EQ(shared::launch_argv(t.str(), "\\normals\\normview\\normview"),
              (std::vector<std::string>{(t / "normals/normview/normview").string()}));
    // Disc copies and hand-written tables differ in case; a Windows name keeps its extension.
    EXPECT_EQ(shared::launch_argv(t.str(), "\\YOUSO\\Youso.EXE"),
              (std::vector<std::string>{(t / "youso/youso").string()}));
}

TEST(LaunchCommand, MissingProgramIsHandedOnForTheStartToReport) {
    TempFolder t;
    // Nothing is found at this path, so it comes back in its native form as the only argument.
    auto argv = shared::launch_argv(t.str(), "\\zidu\\zidu");
    ASSERT_EQ(argv.size(), 1u);
    EXPECT_EQ(argv[0], (t / "zidu/zidu").string());
    EXPECT_TRUE(shared::launch_argv(t.str(), "").empty());
    // Blanks are trimmed before the test for emptiness, so an item of blanks alone gives no
    // program either.
    EXPECT_TRUE(shared::launch_argv(t.str(), "   ").empty());
}

TEST(LaunchCommand, BlanksSeparateArgumentsUnlessTheWholeItemIsAFile) {
    TempFolder t;
    make_program(t, "my viewer/view");
    make_program(t, "tool/tool");
    // Split at its blank, this item would name a program "\my" with the argument "viewer\view";
    // the look for the whole item as a file comes first and prevents that.
    EXPECT_EQ(shared::launch_argv(t.str(), "\\my viewer\\view"),
              (std::vector<std::string>{(t / "my viewer/view").string()}));
    // No file bears this whole text as its name, so it is split. The quotes keep "a b" together
    // and are dropped.
    EXPECT_EQ(shared::launch_argv(t.str(), "\\tool\\tool -x \"a b\""),
              (std::vector<std::string>{(t / "tool/tool").string(), "-x", "a b"}));
    // Nothing of the item reaches a shell.
    EXPECT_EQ(shared::launch_argv(t.str(), "\\tool\\tool;rm -rf x"),
              (std::vector<std::string>{(t / "tool/tool;rm").string(), "-rf", "x"}));
}

TEST(LaunchCommand, AbsoluteItemStandsAsItIs) {
    TempFolder t;
    TempFolder elsewhere;
    make_program(elsewhere, "bin/viewer");
    std::string abs = (elsewhere / "bin/viewer").string();
    EXPECT_EQ(shared::launch_argv(t.str(), abs), (std::vector<std::string>{abs}));
    // An absolute item that is missing is not looked for under the table's folder either.
    EXPECT_EQ(shared::launch_argv(t.str(), "/no/such/program"),
              (std::vector<std::string>{"/no/such/program"}));
}

TEST(LaunchCommand, EditorStoresProgramsInsideTheFolderRelatively) {
    TempFolder t;
    make_program(t, "normview/normview");
    make_program(t, "zurude");
    EXPECT_EQ(shared::launch_item_for(t.str(), (t / "normview/normview").string()), "\\normview\\normview");
    EXPECT_EQ(shared::launch_item_for(t.str(), (t / "zurude").string()), "\\zurude");
    EXPECT_EQ(shared::launch_item_for(t.str(), "/usr/bin/env"), "/usr/bin/env");
    // A sibling folder whose name starts like the folder's is outside it.
    EXPECT_EQ(shared::launch_item_for(t.str(), t.str() + "x/prog"), t.str() + "x/prog");
    // What the editor stores, the launcher starts.
    std::string item = shared::launch_item_for(t.str(), (t / "normview/normview").string());
    EXPECT_EQ(shared::launch_argv(t.str(), item),
              (std::vector<std::string>{(t / "normview/normview").string()}));
}

// Compared as plain text, the two paths would give "../real/prog/prog" and count as outside;
// resolving the link first makes the folder the real one.
TEST(LaunchCommand, FolderReachedThroughALinkStillCountsAsInside) {
    TempFolder t;
    make_program(t, "real/prog/prog");
    std::error_code ec;
    fs::create_directory_symlink(t / "real", t / "link", ec);
    // Creating links may be refused by the system, which says nothing about the code under test.
    if (ec)
        GTEST_SKIP() << "no symbolic links here";
    EXPECT_EQ(shared::launch_item_for((t / "link").string(), (t / "real/prog/prog").string()),
              "\\prog\\prog");
}

} // namespace
