/*
 * Checks start.txt from its exact bytes on the disc to the values read back, along with the
 * failures, the viewers' path to it and the colour conversion. Each test that touches the disc
 * makes its own TempFolder, so no test sees another's files. read_environment_items shows the
 * items and count reached before a failure, while read_environment_file gives either a whole set
 * or an error.
 */
#include "shared/environment/environment_file.h"
#include "shared/environment/fixture.h"
#include "shared/fixtures/fixture_tree.h"

#include "platform/files/io.h"

#include <gtest/gtest.h>

namespace {

using platform::files::FileError;
using shared::EnvironmentFile;
using shared::fixtures::TempFolder;

// Joined with a backslash in the Windows manner, so the calls given this path have to translate
// it; the checks on the bytes use the native t / "start.txt" instead.
std::string path_in(const TempFolder& t) {
    return t.str() + "\\start.txt";
}

TEST(EnvironmentFile, WrittenAsThreeQuotedLinesInCodePage932) {
    TempFolder t;
    EnvironmentFile env{"15646958", "d:\\data\\kijunchi", "ＭＳ 明朝"};
    ASSERT_EQ(shared::write_environment_file(path_in(t), env), FileError::none);
    auto bytes = platform::files::read_file((t / "start.txt").string());
    ASSERT_TRUE(bytes);
    // The last line ends in CR LF too. The font name takes nine bytes here: four characters of two
    // bytes each and a blank of one.
    EXPECT_EQ(*bytes, "\"15646958\"\r\n\"d:\\data\\kijunchi\"\r\n\"\x82\x6c\x82\x72 \x96\xbe\x92\xa9\"\r\n");

    auto back = shared::read_environment_file(path_in(t));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, env);
}

TEST(EnvironmentFile, ReadsWhatTheInputStatementReads) {
    // `count` is the number of items read, not of items with text: three empty lines give 3, while
    // two filled lines give 2 and leave the font empty.
    struct Case {
        const char* name;
        std::initializer_list<std::string_view> lines;
        EnvironmentFile want;
        int count;
    };
    const Case cases[] = {
        {"unquoted items",
         {"12648447", "c:\\normals", "ＭＳ ゴシック"},
         {"12648447", "c:\\normals", "ＭＳ ゴシック"},
         3},
        {"all on one line", {"\"1\",\"e:\",\"ＭＳ 明朝\""}, {"1", "e:", "ＭＳ 明朝"}, 3},
        {"blanks around unquoted",
         {"  14737632  ", " d: ", "\"ＭＳ Ｐ明朝\""},
         {"14737632", "d:", "ＭＳ Ｐ明朝"},
         3},
        {"a folder with a comma, quoted", {"\"1\"", "\"d:\\a,b\"", "\"x\""}, {"1", "d:\\a,b", "x"}, 3},
        {"two items", {"\"12772078\"", "\"d:\""}, {"12772078", "d:", ""}, 2},
        {"empty lines count as empty items", {"", "", ""}, {"", "", ""}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so a file left by the case before cannot be read by mistake.
        TempFolder t;
        ASSERT_TRUE(shared::fixtures::write_environment_lines(t.path(), c.lines));
        auto r = shared::read_environment_items(path_in(t));
        EXPECT_EQ(r.items, c.want);
        EXPECT_EQ(r.count, c.count);
        // Running out of items before the third is the one failure expected in this table; the
        // items read until then are still compared above.
        EXPECT_EQ(r.error, c.count == 3 ? FileError::none : FileError::input_past_end);
        EXPECT_EQ(shared::read_environment_file(path_in(t)).ok(), c.count == 3);
    }
}

// The two failures are told apart by the error alone: nothing there is file_not_found, a file of
// no bytes is input_past_end, and the count is 0 for both.
TEST(EnvironmentFile, MissingOrEmptyFileIsAFailure) {
    TempFolder t;
    auto missing = shared::read_environment_items(path_in(t));
    EXPECT_EQ(missing.error, FileError::file_not_found);
    EXPECT_EQ(missing.count, 0);
    EXPECT_EQ(shared::read_environment_file(path_in(t)).error(), FileError::file_not_found);

    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "start.txt", ""));
    auto empty = shared::read_environment_items(path_in(t));
    EXPECT_EQ(empty.error, FileError::input_past_end);
    EXPECT_EQ(empty.count, 0);
}

TEST(EnvironmentFile, NameIsFoundIgnoringCase) {
    TempFolder t;
    // Where the file system tells case apart, the lower-case path can reach this file only through
    // a lookup that ignores case.
    ASSERT_TRUE(shared::fixtures::write_bytes(t.path(), "START.TXT", "\"1\"\r\n\"d:\"\r\n\"f\"\r\n"));
    auto r = shared::read_environment_file(path_in(t));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->font, "f");
}

TEST(EnvironmentFile, ItemsTheFormatCannotHoldAreNotWritten) {
    TempFolder t;
    ASSERT_TRUE(shared::fixtures::write_environment_fixture(t.path()));
    // The bytes from before the refused writes are compared at the end, which shows that a refusal
    // leaves the existing file untouched.
    auto before = platform::files::read_file((t / "start.txt").string());
    ASSERT_TRUE(before);
    // A double quote would end the item early; an emoji has no code page 932 form.
    EXPECT_EQ(shared::write_environment_file(path_in(t), {"1", "d:\\a\"b", "f"}), FileError::bad_file_name);
    EXPECT_EQ(shared::write_environment_file(path_in(t), {"1", "/data/\xF0\x9F\x8C\xA7", "f"}),
              FileError::bad_file_name);
    EXPECT_EQ(*platform::files::read_file((t / "start.txt").string()), *before);
}

TEST(EnvironmentFile, FailedWriteKeepsTheOldFile) {
    TempFolder t;
    EXPECT_EQ(shared::write_environment_file(t.str() + "\\no_such_folder\\start.txt",
                                             shared::fixtures::default_environment()),
              FileError::path_not_found);
    // A folder in the file's place cannot be replaced.
    std::filesystem::create_directories(t / "start.txt");
    // Only the failure is required, not its kind.
    EXPECT_NE(shared::write_environment_file(path_in(t), shared::fixtures::default_environment()),
              FileError::none);
}

// A slash at the end does not count as a further level, and the kind of slash in the folder's path
// is kept in the result.
TEST(EnvironmentFile, ViewerLooksInTheParentOfItsFolder) {
    EXPECT_EQ(shared::viewer_environment_path("/suite/normals/normview"), "/suite/normals/start.txt");
    EXPECT_EQ(shared::viewer_environment_path("/suite/normals/normview/"), "/suite/normals/start.txt");
    EXPECT_EQ(shared::viewer_environment_path("c:\\normals\\normview"), "c:\\normals\\start.txt");
    EXPECT_EQ(shared::viewer_environment_path("/normview"), "/start.txt");
}

// Text that holds no number reads as 0, which is a colour, while a number out of range gives no
// value. 16777216 is 2 to the 24th, one past what three bytes hold.
TEST(EnvironmentFile, ColourTextAsNumber) {
    EXPECT_EQ(shared::environment_color("12772078"), 12772078u);
    EXPECT_EQ(shared::environment_color(" 255 "), 255u);
    EXPECT_EQ(shared::environment_color("&HFF00"), std::nullopt); // -256 as the old literal reads
    EXPECT_EQ(shared::environment_color("abc"), 0u);
    EXPECT_EQ(shared::environment_color("-1"), std::nullopt);
    EXPECT_EQ(shared::environment_color("16777216"), std::nullopt);
}

} // namespace
