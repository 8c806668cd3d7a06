/*
 * Checks wildcard matching on plain strings, then folder listings against a real temporary tree.
 * The fixture builds the same files, folders and dot names anew for each test, so a test may
 * change modes and times without touching the next. Listings come back as a Result, which names()
 * flattens to entry names, while the error tests read error() directly. Expected vectors are
 * compared in order, so they fix the sorting as well as the contents.
 */
#include "platform/files/listing.h"

#include "platform/files/tests/temp_tree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace platform::files {
namespace {

using testing::disc_at;
using testing::ScopedDrives;
using testing::TempTree;

TEST(Wildcards, PatternsAsTheOldListBoxesTookThem) {
    struct Case {
        const char* name;
        const char* patterns;
        CaseRule rule;
        bool matches;
    };
    const auto I = CaseRule::insensitive;
    const auto S = CaseRule::sensitive;
    const Case cases[] = {
        {"47401.DAT", "*.dat", I, true},
        {"47401.DAT", "*.dat", S, false},
        {"47401.dat", "*.dat", S, true},
        {"README", "*.*", I, true},
        {"README", "*", I, true},
        {"README", "*.", I, true},
        {"a.b", "*.", I, false},
        {"sg199501.401", "sg????01.*", I, true},
        {"sg1995011.401", "sg????01.*", I, false},
        {"SG", "sg*.*", I, true},
        {"abc", "a?c", I, true},
        {"ac", "a?c", I, false},
        {"map.PNG", "*.bmp;*.png", I, true},
        {"map.gif", "*.bmp;*.png", I, false},
        {"map.jpg", " *.png ; *.jpg ", I, true},
        {"anything", "", I, true},
        {"anything", ";", I, true},
        {"ab", "abc*", I, false},
        {"xaybzc", "*a*b*c", I, true},
        {"ab", "a*b", I, true},
        {"abbb", "a*b", I, true},
        {"abba", "a*b", I, false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*b", I, true},
        {"\xe5\x9c\xb0\xe7\x82\xb9.txt", "*.TXT", I, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.patterns);
        EXPECT_EQ(match_pattern(c.name, c.patterns, c.rule), c.matches);
    }
}

class Folder : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.write("DATA/b.DAT", "12345");
        tree.write("DATA/A.dat", "1");
        tree.write("DATA/c.txt", "");
        tree.write("DATA/.hidden.dat", "");
        tree.folder("DATA/Sub");
        // In plain byte order Sub would come before apple, so this pair shows that sorting ignores
        // case.
        tree.folder("DATA/apple");
        tree.folder("DATA/.cache");
    }
    static std::vector<std::string> names(const Result<std::vector<Entry>>& entries) {
        std::vector<std::string> out;
        if (entries)
            for (const auto& e : *entries)
                out.push_back(e.name);
        return out;
    }
    TempTree tree;
};

TEST_F(Folder, FilesByPatternSortedIgnoringCase) {
    const std::string data = tree.path("data");
    // .hidden.dat fits the pattern too, but hidden entries have to be asked for.
    EXPECT_EQ(names(list_files(data, "*.dat")), (std::vector<std::string>{"A.dat", "b.DAT"}));
    // The case rule applies to the pattern alone: the folder asked for as data is still found as
    // DATA.
    EXPECT_EQ(names(list_files(data, "*.dat", CaseRule::sensitive)), (std::vector<std::string>{"A.dat"}));
    EXPECT_EQ(names(list_files(data)), (std::vector<std::string>{"A.dat", "b.DAT", "c.txt"}));
    // The result is sorted as a whole, not grouped by pattern: b.DAT comes first although *.txt is
    // named first.
    EXPECT_EQ(names(list_files(data, "*.txt;*.DAT", CaseRule::sensitive)),
              (std::vector<std::string>{"b.DAT", "c.txt"}));
}

TEST_F(Folder, FoldersOnlyAndHiddenEntries) {
    const std::string data = tree.path("data");
    EXPECT_EQ(names(list_folders(data)), (std::vector<std::string>{"apple", "Sub"}));

    ListOptions everything;
    everything.folders = true;
    everything.hidden = true;
    EXPECT_EQ(names(list_folder(data, "*", everything)),
              (std::vector<std::string>{".cache", ".hidden.dat", "A.dat", "apple", "b.DAT", "c.txt", "Sub"}));
}

TEST_F(Folder, EntriesCarryTheirAttributes) {
    ::chmod(tree.path("DATA/A.dat").c_str(), 0444);
    // UTIME_OMIT leaves the access time alone; the second element sets the modification time that
    // is checked below.
    const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, tree.path("DATA/b.DAT").c_str(), times, 0);

    ListOptions options;
    options.folders = true;
    options.hidden = true;
    const auto entries = list_folder(tree.path("DATA"), "*", options);
    ASSERT_TRUE(entries.ok());
    // Returns a copy of the entry. A missing name records a failure and gives a default entry, so
    // the remaining checks still run.
    auto find = [&](std::string_view name) {
        for (const auto& e : *entries)
            if (e.name == name)
                return e;
        ADD_FAILURE() << name;
        return Entry{};
    };
    EXPECT_TRUE(find("A.dat").read_only);
    EXPECT_FALSE(find("b.DAT").read_only);
    EXPECT_EQ(find("b.DAT").size, 5u);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(find("b.DAT").modified), 1000000000);
    EXPECT_TRUE(find("Sub").folder);
    EXPECT_EQ(find("Sub").size, 0u);
    EXPECT_FALSE(find("b.DAT").folder);
    EXPECT_TRUE(find(".hidden.dat").hidden);
    EXPECT_TRUE(find(".cache").hidden);
    EXPECT_FALSE(find("c.txt").hidden);

    // The entry carries the name as it is on the disc, not as it was asked for.
    const auto one = entry_of(tree.path("data\\b.dat"));
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one->name, "b.DAT");
    EXPECT_EQ(one->size, 5u);
}

TEST_F(Folder, ThroughADriveLetterAndWithThePatternInThePath) {
    ScopedDrives drives(disc_at(tree.root()));
    EXPECT_EQ(names(list_files("d:\\data\\", "*.dat")), (std::vector<std::string>{"A.dat", "b.DAT"}));
    // The last part of the path serves as the pattern, and it ignores case as well.
    EXPECT_EQ(names(list_matching("d:\\data\\*.DAT")), (std::vector<std::string>{"A.dat", "b.DAT"}));
    EXPECT_EQ(names(list_matching("d:\\data\\c.TXT")), (std::vector<std::string>{"c.txt"}));
    EXPECT_EQ(names(list_matching("d:\\data\\")), (std::vector<std::string>{}));
    EXPECT_EQ(names(list_folders("d:")), (std::vector<std::string>{"DATA"}));
}

TEST_F(Folder, MissingFolderAndDriveNotReady) {
    EXPECT_EQ(list_files(tree.path("none")).error(), FileError::path_not_found);
    EXPECT_EQ(list_files(tree.path("DATA/c.txt")).error(), FileError::path_not_found);
    EXPECT_EQ(list_matching(tree.path("none/*.dat")).error(), FileError::path_not_found);
    // The folder behind d: exists; the ready flag alone makes the listing fail.
    ScopedDrives drives(disc_at(tree.root(), false));
    EXPECT_EQ(list_folders("d:\\").error(), FileError::disk_not_ready);
}

} // namespace
} // namespace platform::files
