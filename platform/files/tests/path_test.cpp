/*
 * Checks how a path as the programs write it, with drive letters, backslashes and any case,
 * becomes the real path on a file system that tells case apart. Most tests ask locate, which gives
 * a path or an error code, or resolve, whose result is empty when nothing is found, and compare
 * with the spelling on the disc. The for_create forms accept a last name that does not exist yet,
 * and lexical_path works on the text alone. Several tests change the tree between lookups, because
 * a listing remembered from an earlier lookup must not hide the change. The drive table and the
 * current folder are shared by the process, so tests that set them put them back.
 */
#include "platform/files/path.h"

#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {
namespace {

using testing::disc_at;
using testing::ScopedDrives;
using testing::TempTree;

// A copy of a disc made on a system that wrote every name in upper case.
class UpperCaseCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.write("SURFACE/GENBO/1995/47401.DAT", "day records");
        tree.write("SURFACE/GENBO/1995/47402.DAT", "other station");
        tree.folder("SURFACE/HOURLY_DAILY");
        tree.write("ALLST.CSV", "stations");
        // The spelling on the disc, which the differently written requests below must all come
        // back to.
        data = tree.root() / "SURFACE/GENBO/1995/47401.DAT";
    }
    TempTree tree;
    std::filesystem::path data;
};

TEST_F(UpperCaseCopy, LowerAndMixedCaseNamesFindTheFile) {
    const std::string root = tree.path();
    // Besides case, the requests vary the separators, double them, and pass through a single dot
    // and through a real folder followed by two dots.
    for (const std::string& request : {
             root + "/surface/genbo/1995/47401.dat",
             root + "\\surface\\genbo\\1995\\47401.dat",
             root + "\\Surface\\Genbo\\1995\\47401.Dat",
             root + "\\\\surface\\\\genbo\\1995\\47401.dat",
             root + "\\surface\\.\\genbo\\1995\\47401.dat",
             root + "\\surface\\hourly_daily\\..\\genbo\\1995\\47401.dat",
             root + "/SURFACE/GENBO/1995/47401.DAT",
         }) {
        SCOPED_TRACE(request);
        const auto found = locate(request);
        ASSERT_TRUE(found.ok()) << code(found.error());
        EXPECT_EQ(*found, data);
    }
}

TEST_F(UpperCaseCopy, FoldersWithAndWithoutTrailingSeparator) {
    const auto folder = tree.root() / "SURFACE/GENBO";
    // The result has no closing separator however many were given; std::filesystem::path treats a
    // path with one as different from a path without.
    EXPECT_EQ(resolve(tree.path() + "\\surface\\genbo"), folder);
    EXPECT_EQ(resolve(tree.path() + "\\surface\\genbo\\"), folder);
    EXPECT_EQ(resolve(tree.path() + "\\surface\\genbo\\\\"), folder);
    // A separator at the end asks for a folder, which a file is not.
    EXPECT_EQ(locate(tree.path() + "\\allst.csv\\").error(), FileError::path_not_found);
}

TEST_F(UpperCaseCopy, WhatIsMissingIsNamed) {
    const std::string root = tree.path();
    // The last name missing gives file_not_found; a missing folder before it, or a file standing
    // where a folder is needed, gives path_not_found.
    EXPECT_EQ(locate(root + "\\surface\\genbo\\1995\\99999.dat").error(), FileError::file_not_found);
    EXPECT_EQ(locate(root + "\\surface\\genbo\\1996\\47401.dat").error(), FileError::path_not_found);
    EXPECT_EQ(locate(root + "\\allst.csv\\47401.dat").error(), FileError::path_not_found);
    EXPECT_EQ(locate("").error(), FileError::bad_file_name_or_number);
    // The length is given so that the zero byte stays in the string; without it the text would end
    // after the a and be an ordinary name.
    EXPECT_EQ(locate(std::string("a\0b", 3)).error(), FileError::bad_file_name_or_number);
    EXPECT_FALSE(resolve(root + "\\nothing"));
}

TEST_F(UpperCaseCopy, NameWrittenExactlyWinsOverOneDifferingInCase) {
    tree.write("Data/x.txt", "mixed");
    tree.write("DATA/x.txt", "upper");
    // Both folders exist side by side here, and the request's own spelling decides between them.
    EXPECT_EQ(resolve(tree.path() + "\\DATA\\x.txt"), tree.root() / "DATA/x.txt");
    EXPECT_EQ(resolve(tree.path() + "\\Data\\x.txt"), tree.root() / "Data/x.txt");
    // Neither written so: the choice is the same every time.
    const auto first = resolve(tree.path() + "\\data\\x.txt");
    ASSERT_TRUE(first);
    EXPECT_EQ(resolve(tree.path() + "\\data\\x.txt"), first);
}

TEST_F(UpperCaseCopy, FilesMadeOrRemovedAfterALookupAreSeen) {
    // The first lookup lists the folder; what changes right after must not be hidden by that listing.
    const std::string folder = tree.path() + "\\surface\\genbo\\1995\\";
    ASSERT_TRUE(resolve(folder + "47401.dat"));
    EXPECT_FALSE(resolve(folder + "47403.dat"));
    tree.write("SURFACE/GENBO/1995/47403.DAT", "new");
    EXPECT_EQ(resolve(folder + "47403.dat"), tree.root() / "SURFACE/GENBO/1995/47403.DAT");

    // The lookups above went through this folder while 47402.DAT was still in it.
    std::filesystem::remove(tree.root() / "SURFACE/GENBO/1995/47402.DAT");
    EXPECT_EQ(locate(folder + "47402.dat").error(), FileError::file_not_found);

    std::filesystem::rename(tree.root() / "SURFACE/GENBO/1995/47401.DAT",
                            tree.root() / "SURFACE/GENBO/1995/x.dat");
    // The new file differs from the old one only in case, so a remembered spelling would give a
    // path that no longer exists.
    tree.write("SURFACE/GENBO/1995/47401.dAt", "renamed");
    EXPECT_EQ(resolve(folder + "47401.dat"), tree.root() / "SURFACE/GENBO/1995/47401.dAt");
}

TEST_F(UpperCaseCopy, FileMadeWithinTheClockTickOfTheListingIsSeen) {
    // A coarse file-system clock can leave the folder's time unchanged by a file made right after a listing;
    // putting the time back by hand makes that happen every time.
    const std::string folder = tree.path("SURFACE/GENBO/1995");
    // This failed lookup is what could leave a listing without the file behind.
    ASSERT_FALSE(resolve(folder + "/47409.dat"));
    struct stat before {};
    ASSERT_EQ(::stat(folder.c_str(), &before), 0);
    tree.write("SURFACE/GENBO/1995/47409.DAT", "new");
    // Only the folder's modification time goes back to the saved value; the access time is left
    // alone.
    const timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    EXPECT_EQ(resolve(folder + "/47409.dat"), tree.root() / "SURFACE/GENBO/1995/47409.DAT");
}

TEST_F(UpperCaseCopy, FolderChangedBetweenTwoScansOfASettledTree) {
    // A tree whose folders last changed a minute ago: its listings are trusted to say what is absent, as a
    // scan of many year and month folders needs. A folder made or removed between two scans must still be
    // seen.
    const auto settle = [](const std::string& folder) {
        // Moves the folder's modification time to sixty seconds ago. The lambda returns nothing
        // because ASSERT_EQ leaves its function with a plain return.
        timespec back{};
        clock_gettime(CLOCK_REALTIME, &back);
        back.tv_sec -= 60;
        const timespec times[2] = {{0, UTIME_OMIT}, back};
        ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    };
    const std::string genbo = tree.path("SURFACE/GENBO");
    settle(genbo);
    // Joins the years whose file is found, so one string shows the whole scan: 1995 and 1996 give
    // "19951996".
    auto scan = [&] {
        std::string found;
        for (const char* year : {"1994", "1995", "1996"})
            if (resolve(tree.path() + "\\surface\\genbo\\" + year + "\\47401.dat"))
                found += year;
        return found;
    };
    EXPECT_EQ(scan(), "1995");
    // The second scan runs on an unchanged tree and must give the same answer as the first.
    EXPECT_EQ(scan(), "1995");
    // Also makes the folder 1996, which gives its parent a new modification time in place of the
    // settled one.
    tree.write("SURFACE/GENBO/1996/47401.DAT", "a year more");
    EXPECT_EQ(scan(), "19951996");
    settle(genbo);
    std::filesystem::remove_all(tree.root() / "SURFACE/GENBO/1995");
    EXPECT_EQ(scan(), "1996");
    // Sets the time back once more after the removal; the year that is gone must not return with
    // the older time.
    settle(genbo);
    EXPECT_EQ(scan(), "1996");
}

TEST_F(UpperCaseCopy, TrailingBlanksAndDotsOfTheLastNameAreDropped) {
    // A name taken from a fixed-length text keeps its padding; the old system ignored it.
    EXPECT_EQ(resolve(tree.path() + "\\surface\\genbo\\1995\\47401.dat   "), data);
    EXPECT_EQ(resolve(tree.path() + "\\surface\\genbo\\1995\\47401.dat."), data);
    // A blank at the end of a folder name inside the path is kept, so no such folder is found.
    EXPECT_FALSE(resolve(tree.path() + "\\surface \\genbo\\1995\\47401.dat"));
}

TEST_F(UpperCaseCopy, DriveLetterGoesThroughTheDriveTable) {
    ScopedDrives drives(disc_at(tree.root()));
    // A path without a separator after the colon starts at the root of the drive, and two dots at
    // the root stay there.
    for (const std::string request :
         {"d:\\surface\\genbo\\1995\\47401.dat", "D:\\SURFACE\\GENBO\\1995\\47401.DAT",
          "D:/surface/genbo/1995/47401.dat", "d:surface\\genbo\\1995\\47401.dat",
          "d:\\\\surface\\genbo\\1995\\47401.dat", "d:\\..\\surface\\genbo\\1995\\47401.dat"}) {
        SCOPED_TRACE(request);
        EXPECT_EQ(resolve(request), data);
    }
    EXPECT_EQ(resolve("d:\\"), tree.root());
    EXPECT_EQ(resolve("d:"), tree.root());
    EXPECT_EQ(resolve("D:/"), tree.root());
    // An unknown drive is a missing path, while a known one without its disc has an error of its
    // own.
    EXPECT_EQ(locate("q:\\surface").error(), FileError::path_not_found);
}

TEST_F(UpperCaseCopy, DriveThatIsNotReadySaysSo) {
    ScopedDrives drives(disc_at(tree.root(), false));
    EXPECT_EQ(locate("d:\\surface\\genbo").error(), FileError::disk_not_ready);
    EXPECT_EQ(locate_for_create("d:\\new.txt").error(), FileError::disk_not_ready);
}

TEST_F(UpperCaseCopy, ProgramFolderJoinedWithABackslash) {
    EXPECT_EQ(resolve(tree.path() + "\\allst.csv"), tree.root() / "ALLST.CSV");
}

TEST_F(UpperCaseCopy, CreatingReplacesAnEntryThatDiffersOnlyInCase) {
    // The existing spelling comes back, so writing to it replaces ALLST.CSV instead of putting a
    // second file beside it.
    EXPECT_EQ(resolve_for_create(tree.path() + "\\allst.csv"), tree.root() / "ALLST.CSV");
    // The folders take their spelling from the disc, but a new last name keeps the one requested.
    EXPECT_EQ(resolve_for_create(tree.path() + "\\surface\\genbo\\new.csv"),
              tree.root() / "SURFACE/GENBO/new.csv");
    EXPECT_EQ(resolve_for_create(tree.path() + "\\out.txt  "), tree.root() / "out.txt");
    EXPECT_EQ(locate_for_create(tree.path() + "\\nofolder\\new.csv").error(), FileError::path_not_found);
    // A path that ends in a separator names no file to create.
    EXPECT_EQ(locate_for_create(tree.path() + "\\surface\\").error(), FileError::bad_file_name_or_number);
}

TEST_F(UpperCaseCopy, RelativePathsStartAtTheCurrentFolder) {
    ASSERT_EQ(set_current_folder(tree.path() + "\\surface\\genbo"), FileError::none);
    // The folder is stored with its spelling on the disc, not as it was requested.
    EXPECT_EQ(current_folder(), tree.root() / "SURFACE/GENBO");
    EXPECT_EQ(resolve("1995\\47401.dat"), data);
    EXPECT_EQ(resolve(".\\1995\\47401.dat"), data);
    EXPECT_EQ(resolve("..\\..\\allst.csv"), tree.root() / "ALLST.CSV");
    EXPECT_EQ(set_current_folder(tree.path() + "\\allst.csv"), FileError::path_not_found);
    EXPECT_EQ(set_current_folder(tree.path() + "\\none"), FileError::path_not_found);
    // Needed before the test ends: the current folder would otherwise point into a tree that is
    // removed with the fixture.
    reset_current_folder();
    EXPECT_EQ(current_folder(), std::filesystem::current_path());
}

TEST(LexicalPath, SeparatorsDotsAndDrivesWithoutLookingAtTheDisc) {
    ScopedDrives drives(disc_at("/media/disc"));
    // Nothing is looked up, so the folder need not exist and X keeps the case it was given.
    // Surface and the two dots after it cancel out.
    EXPECT_EQ(lexical_path("d:\\Surface\\..\\X\\y.dat").value(), "/media/disc/X/y.dat");
    EXPECT_EQ(lexical_path("d:\\..\\..\\y").value(), "/media/disc/y");
    EXPECT_EQ(lexical_path("c:\\tmp\\\\a\\").value(), "/tmp/a");
    // Three steps up against two names: the third stays at the root, which leaves /c.
    EXPECT_EQ(lexical_path("/a/b/../../../c").value(), "/c");
}

TEST(SameName, IgnoresOnlyAsciiCase) {
    EXPECT_TRUE(same_name_ignoring_case("47401.DAT", "47401.dat"));
    // A name that is only the beginning of the other is not the same name.
    EXPECT_FALSE(same_name_ignoring_case("47401.DAT", "47401.da"));
    EXPECT_FALSE(same_name_ignoring_case("\xef\xbc\xa1", "\xef\xbd\x81")); // full-width A and a
}

} // namespace
} // namespace platform::files
