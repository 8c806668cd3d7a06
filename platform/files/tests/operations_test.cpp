/*
 * Runs the file operations (existence, length, copy, delete, folder making and removal, rename) on
 * a small temporary tree and compares their error codes. Paths are mostly given with backslashes
 * and in another case than on the disc, so each operation is tried together with the lookup of
 * names. Results are then checked through TempTree, which asks the file system directly and so
 * sees the exact spelling. Many tests are sequences in which a later line depends on what an
 * earlier one left behind.
 */
#include "platform/files/operations.h"

#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {
namespace {

using testing::disc_at;
using testing::ScopedDrives;
using testing::TempTree;

class Operations : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.write("SURFACE/QMF/QMF.TXT", "series");
        tree.write("work/a.tmp", "a");
        tree.write("work/b.TMP", "bb");
        tree.write("work/keep.txt", "keep");
    }
    TempTree tree;
};

TEST_F(Operations, ExistenceOfFilesAndFolders) {
    ScopedDrives drives(disc_at(tree.root()));
    struct Case {
        const char* path;
        bool file, folder;
    };
    // A folder counts with or without its closing separator, and a bare drive stands for its root.
    // A drive that is not in the table, q: here, and an empty path are neither file nor folder,
    // without any error being raised.
    const Case cases[] = {
        {"d:\\surface\\qmf\\qmf.txt", true, false},
        {"d:\\surface\\qmf", false, true},
        {"d:\\surface\\qmf\\", false, true},
        {"d:\\", false, true},
        {"d:", false, true},
        {"d:\\surface\\qmf\\none.txt", false, false},
        {"d:\\none\\qmf.txt", false, false},
        {"q:\\surface", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(file_exists(c.path), c.file);
        EXPECT_EQ(folder_exists(c.path), c.folder);
    }
    // Replaces the table while the guard above is still in force; the guard's destructor puts the
    // system's table back all the same.
    DriveTable::set_current(disc_at(tree.root(), false));
    EXPECT_FALSE(file_exists("d:\\surface\\qmf\\qmf.txt"));
}

TEST_F(Operations, FileLength) {
    EXPECT_EQ(file_length(tree.path("surface\\qmf\\qmf.txt")).value(), 6u);
    // A folder in the place of a file counts as a missing file. Only a missing parent folder gives
    // path_not_found.
    EXPECT_EQ(file_length(tree.path("surface\\qmf")).error(), FileError::file_not_found);
    EXPECT_EQ(file_length(tree.path("surface\\qmf\\x.txt")).error(), FileError::file_not_found);
    EXPECT_EQ(file_length(tree.path("none\\x.txt")).error(), FileError::path_not_found);
}

TEST_F(Operations, CopyReplacesTheDestinationAndKeepsTheTime) {
    const timespec times[2] = {{0, UTIME_OMIT}, {900000000, 0}};
    ::utimensat(AT_FDCWD, tree.path("SURFACE/QMF/QMF.TXT").c_str(), times, 0);
    // Longer than the six bytes of the source, so a copy that did not cut the old file short would
    // leave its tail behind.
    tree.write("work/copy.txt", "an older and longer content");

    ASSERT_EQ(copy_file(tree.path("surface\\qmf\\qmf.txt"), tree.path("work\\copy.txt")), FileError::none);
    EXPECT_EQ(tree.read("work/copy.txt"), "series");
    struct stat st {};
    ::stat(tree.path("work/copy.txt").c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 900000000);

    EXPECT_EQ(copy_file(tree.path("none.txt"), tree.path("work\\x.txt")), FileError::file_not_found);
    EXPECT_EQ(copy_file(tree.path("work\\keep.txt"), tree.path("none\\x.txt")), FileError::path_not_found);
    ::chmod(tree.path("work/copy.txt").c_str(), 0444);
    // A read-only destination is refused and keeps its content, the earlier copy.
    EXPECT_EQ(copy_file(tree.path("work\\keep.txt"), tree.path("work\\copy.txt")),
              FileError::path_file_access);
    EXPECT_EQ(tree.read("work/copy.txt"), "series");
}

TEST_F(Operations, CopyOfALargerFile) {
    std::string bytes;
    // The cast keeps the low byte of i * 7. As 7 is odd, 256 steps run through every byte value,
    // zero and line ends included, so a copy that treated the data as text would show.
    for (int i = 0; i < 300000; ++i)
        bytes += static_cast<char>(i * 7);
    tree.write("big.bin", bytes);
    ASSERT_EQ(copy_file(tree.path("big.bin"), tree.path("big2.bin")), FileError::none);
    EXPECT_EQ(tree.read("big2.bin"), bytes);
}

TEST_F(Operations, KillOneFileOrAPattern) {
    EXPECT_EQ(kill(tree.path("work\\*.tmp")), FileError::none);
    EXPECT_FALSE(tree.exists("work/a.tmp"));
    EXPECT_FALSE(tree.exists("work/b.TMP"));
    EXPECT_TRUE(tree.exists("work/keep.txt"));
    // The first call took both files, b.TMP included since the pattern ignores case. A pattern
    // that finds nothing is an error, not a silent success.
    EXPECT_EQ(kill(tree.path("work\\*.tmp")), FileError::file_not_found);

    EXPECT_EQ(kill(tree.path("WORK\\KEEP.TXT")), FileError::none);
    EXPECT_FALSE(tree.exists("work/keep.txt"));
    EXPECT_EQ(kill(tree.path("work\\keep.txt")), FileError::file_not_found);
    EXPECT_EQ(kill(tree.path("none\\*.tmp")), FileError::path_not_found);
    EXPECT_EQ(kill(tree.path("work")), FileError::file_not_found) << "a folder is not killed";
}

TEST_F(Operations, KillRefusesReadOnlyFilesAndDeletesNoneOfThem) {
    ::chmod(tree.path("work/b.TMP").c_str(), 0444);
    // One read-only match stops the whole call before anything is deleted: a.tmp could be removed
    // by itself, yet it must survive.
    EXPECT_EQ(kill(tree.path("work\\*.tmp")), FileError::path_file_access);
    EXPECT_TRUE(tree.exists("work/a.tmp"));
    EXPECT_TRUE(tree.exists("work/b.TMP"));
    EXPECT_EQ(kill(tree.path("work\\b.tmp")), FileError::path_file_access);
}

TEST_F(Operations, MakeAndRemoveFolders) {
    EXPECT_EQ(make_folder(tree.path("work\\new")), FileError::none);
    EXPECT_TRUE(folder_exists(tree.path("work/new")));
    // An existing entry, file or folder, gives an access error.
    EXPECT_EQ(make_folder(tree.path("WORK\\NEW\\")), FileError::path_file_access)
        << "exists, in another case";
    EXPECT_EQ(make_folder(tree.path("work\\keep.txt")), FileError::path_file_access);
    EXPECT_EQ(make_folder(tree.path("none\\new")), FileError::path_not_found);
    EXPECT_EQ(make_folder(tree.path("work\\second\\")), FileError::none);
    EXPECT_TRUE(tree.exists("work/second"));

    EXPECT_EQ(remove_folder(tree.path("work")), FileError::path_file_access) << "not empty";
    EXPECT_EQ(remove_folder(tree.path("Work\\New")), FileError::none);
    EXPECT_FALSE(tree.exists("work/new"));
    // Unlike kill, a missing target here gives path_not_found, and so does a file in the place of
    // a folder.
    EXPECT_EQ(remove_folder(tree.path("work\\new")), FileError::path_not_found);
    EXPECT_EQ(remove_folder(tree.path("work\\keep.txt")), FileError::path_not_found);
}

TEST_F(Operations, RenameFilesAndTheirCase) {
    EXPECT_EQ(rename_entry(tree.path("work\\a.tmp"), tree.path("work\\c.tmp")), FileError::none);
    EXPECT_EQ(tree.read("work/c.tmp"), "a");
    // The target is taken although it is spelled keep.txt on the disc; a rename does not replace
    // it.
    EXPECT_EQ(rename_entry(tree.path("work\\c.tmp"), tree.path("work\\KEEP.TXT")), FileError::file_exists);
    EXPECT_EQ(rename_entry(tree.path("work\\none"), tree.path("work\\x")), FileError::file_not_found);
    EXPECT_EQ(rename_entry(tree.path("work\\c.tmp"), tree.path("none\\x")), FileError::path_not_found);
    // The target name finds the source itself, which must not count as an existing file, or the
    // case of a name could not be changed.
    EXPECT_EQ(rename_entry(tree.path("work\\c.tmp"), tree.path("work\\C.TMP")), FileError::none);
    EXPECT_TRUE(tree.exists("work/C.TMP"));
    EXPECT_FALSE(tree.exists("work/c.tmp"));
}

} // namespace
} // namespace platform::files
