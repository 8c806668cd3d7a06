/*
 * Checks the folder that programs take as their own: the executable's folder by default, or an
 * override that is handed back without a closing separator so that a backslash and a name can
 * follow.
 */
#include "platform/files/program_folder.h"

#include "platform/files/path.h"
#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

namespace platform::files {
namespace {

using testing::TempTree;

class ProgramFolder : public ::testing::Test {
  protected:
    // The override outlives a test, so it is cleared here; an empty text brings back the default.
    void TearDown() override { set_program_folder(""); }
};

TEST_F(ProgramFolder, TheExecutablesFolderUntilSet) {
    // On Linux this link leads to the running executable.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(program_folder(), exe.parent_path().string());
    EXPECT_NE(program_folder().back(), '/');
}

TEST_F(ProgramFolder, OverrideIsAPlainFolderTheProgramsJoinWithABackslash) {
    TempTree tree;
    tree.write("youso/genbo_zurude.txt", "\"d:\\\"\r\n");
    set_program_folder(tree.path("youso") + "/");
    EXPECT_EQ(program_folder(), tree.path("youso"));
    EXPECT_EQ(resolve(program_folder() + "\\genbo_zurude.txt"), tree.root() / "youso/genbo_zurude.txt");
    EXPECT_EQ(resolve(program_folder() + "\\GENBO_ZURUDE.TXT"), tree.root() / "youso/genbo_zurude.txt");
    EXPECT_EQ(resolve_for_create(program_folder() + "\\workfile.sg"), tree.root() / "youso/workfile.sg");

    // The root keeps its separator, since without it nothing would be left.
    set_program_folder("/");
    EXPECT_EQ(program_folder(), "/");

    set_program_folder("");
    EXPECT_EQ(program_folder(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

} // namespace
} // namespace platform::files
