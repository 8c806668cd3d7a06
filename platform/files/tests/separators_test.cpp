/*
 * Checks on plain text, without touching the disc, which separator a folder gets at its end and
 * how backslashes turn into slashes for display.
 */
#include "platform/files/separators.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::files;

TEST(Separators, AFolderEndsInOneSeparatorOfItsOwnKind) {
    struct Case {
        const char *folder, *expected;
    };
    // A leading slash selects the slash; other folders, even the bare name data, get a backslash.
    // An existing separator is not doubled, and an empty text stays empty.
    const Case cases[] = {
        {"", ""},
        {"/", "/"},
        {"/media/cdrom", "/media/cdrom/"},
        {"/media/cdrom/", "/media/cdrom/"},
        {"/home/user/disc", "/home/user/disc/"},
        {"d:", "d:\\"},
        {"d:\\", "d:\\"},
        {"d:\\normals", "d:\\normals\\"},
        {"\\\\server\\share", "\\\\server\\share\\"},
        {"data", "data\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(with_trailing_separator(c.folder), c.expected) << c.folder;
}

TEST(Separators, ATextNamingAPathShowsThisSystemsSeparator) {
    EXPECT_EQ(native_separators("データ格納フォルダ　...\\wpr　を指定してください"),
              "データ格納フォルダ　.../wpr　を指定してください");
    EXPECT_EQ(native_separators("/media/cdrom/surface\\genbo\\"), "/media/cdrom/surface/genbo/");
    EXPECT_TRUE(is_native_path("/media/cdrom"));
    EXPECT_FALSE(is_native_path("d:\\"));
    EXPECT_FALSE(is_native_path(""));
}

} // namespace
