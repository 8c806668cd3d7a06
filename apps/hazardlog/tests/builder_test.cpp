#include "apps/hazardlog/tests/harness.h"
#include <cerrno>
#include "platform/files/error.h"

#include "platform/headless/unprivileged_test.h"
#include "shared/hazard/search_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace hazardlog::testing {
namespace {

// A tree with records in every layout and names the builder must take or leave.
struct BuildTree : Tree {
    hz::EventRecord le = event(662, 44, 1998, 5, 3, 1), be = event(662, 44, 1999, 1, 7, 2, 7, 4),
                    lng = event(412, 14, 2003, 2, 12, 30, 1, 2), upper = event(662, 44, 2000, 3, 1, 1);
    BuildTree() {
        code_tables();
        record(le);
        record(be, hz::Layout::short_big_endian);
        record(lng, hz::Layout::long_big_endian);
        shared::fixtures::write_bytes(data, "fuken44/SG200003.662", fx::record_bytes(upper, hz::Layout::short_little_endian));
        // Left out: a backup, a name in another case, a file shorter than a header, an area without an office.
        shared::fixtures::write_bytes(data, "fuken44/sg199805.bak", fx::record_bytes(le, hz::Layout::short_little_endian));
        shared::fixtures::write_bytes(data, "fuken44/Sg199806.662", fx::record_bytes(le, hz::Layout::short_little_endian));
        shared::fixtures::write_bytes(data, "fuken44/sg_short.662", std::string(47, '\1'));
        shared::fixtures::write_bytes(data, "fuken45/sg199901.682", fx::record_bytes(le, hz::Layout::short_little_endian));
        settings(data_dir(), (program / "sgtable.stb").string());
    }
};

void open_builder(Hazardlog& h, const std::string& data_dir) {
    h.d.click("MDIForm1.mnumktb");
    h.d.answer("yes");
    EXPECT_TRUE(h.d.form("Form2").visible());
    EXPECT_FALSE(h.d.control("Form2.Text2").enabled());
    h.d.type("Form2.Text1", data_dir);
    h.d.click("Form2.Command1");
    // No table at the path Text2 shows: the dialog says so and the build goes on with the data folder.
    if (h.d.box()) {
        EXPECT_EQ(box_text(h.d), "テーブファイルが存在しません");
        h.d.answer("ok");
    }
    EXPECT_TRUE(h.d.form("Form4").visible());
}

// A build stopped by its own button at its first yield: the dialog closes.
void stop_build(Hazardlog& h, const std::string& data_dir) {
    open_builder(h, data_dir);
    h.d.click_then("Form4.Command2", "Form4.Command2");
    EXPECT_FALSE(h.d.form("Form4").visible());
}

TEST(HazardlogBuilder, TableOfEveryLayoutInLittleEndian) {
    BuildTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_builder(h, t.data_dir());
    h.d.click("Form4.Command2");
    EXPECT_FALSE(h.d.form("Form4").visible());
    EXPECT_EQ(h.d.box(), nullptr);
    std::string table = Tree::read(t.program / "sgtable.stb");
    // Area 14 first, then area 44 in the listing's order (names ignoring case).
    std::string expected = t.lng.header.table_bytes() + t.le.header.table_bytes() + t.be.header.table_bytes() +
                           t.upper.header.table_bytes();
    EXPECT_EQ(table, expected);
    EXPECT_EQ(h.module().table_file, t.program.string() + "\\sgtable.stb");
    EXPECT_EQ(h.module().data_dir, t.data_dir());
    EXPECT_FALSE(std::filesystem::exists(t.program / "sgtable.bak"));
    // A second build keeps the first table as the backup.
    open_builder(h, t.data_dir());
    h.d.click("Form4.Command2");
    EXPECT_EQ(Tree::read(t.program / "sgtable.bak"), expected);
}

TEST(HazardlogBuilder, StopLeavesTableAndBackupUntouched) {
    BuildTree t;
    shared::fixtures::write_bytes(t.program, "sgtable.stb", "old table");
    drives({});
    Hazardlog h(t);
    h.start();
    stop_build(h, t.data_dir());
    EXPECT_EQ(Tree::read(t.program / "sgtable.stb"), "old table");
    EXPECT_FALSE(std::filesystem::exists(t.program / "sgtable.bak"));
    EXPECT_EQ(h.module().table_file, t.program.string() + "\\sgtable.stb");
}

// A first build stopped: no table is left in the program's folder, yet the search and the settings name it,
// not the disc's table the program used before.
TEST(HazardlogBuilder, AStoppedFirstBuildNamesTheProgramsMissingTable) {
    BuildTree t;
    t.table({t.le});
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    stop_build(h, t.data_dir());
    EXPECT_FALSE(std::filesystem::exists(t.program / "sgtable.stb"));
    const std::string own = t.program.string() + "\\sgtable.stb";
    EXPECT_EQ(h.module().table_file, own);
    h.first_search({0});
    EXPECT_EQ(box_title(h.d), "ファイルエラー");
    h.d.answer("ok");
    EXPECT_EQ(h.search().ListView1.count(), 0);
    h.d.click("MDIForm1.mnuExit");
    EXPECT_TRUE(h.d.ended());
    EXPECT_EQ(t.settings_text(), t.data_dir() + "\r\n" + own + "\r\n");
}

TEST(HazardlogBuilder, ReadOnlyFolderSaysSoAndNamesTheProgramsTable) {
    RUN_AS_UNPRIVILEGED_USER();
    BuildTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_builder(h, t.data_dir());
    std::filesystem::permissions(t.program, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    h.d.click("Form4.Command2");
    std::filesystem::permissions(t.program, std::filesystem::perms::owner_all);
    EXPECT_EQ(box_text(h.d), "検索用テーブルファイルを作成できませんでした。\r以前のテーブルファイルはそのまま残っています。\r\n" +
                                 (t.program / "sgtable.stb").string() + ": " +
                                 platform::files::system_error_text(EACCES));
    h.d.answer("ok");
    // The program's own table, as from the start of every build: the earlier one, where there was one.
    EXPECT_EQ(h.module().table_file, t.program.string() + "\\sgtable.stb");
}

TEST(HazardlogBuilder, CancelsBeforeTheBuild) {
    BuildTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("MDIForm1.mnumktb");
    h.d.answer("yes");
    h.d.click("Form2.Command2");
    EXPECT_FALSE(h.d.form("Form2").visible());
    EXPECT_FALSE(h.d.form("Form4").visible());
    EXPECT_EQ(h.module().drive_cancel, 1);
    h.d.click("MDIForm1.mnumktb");
    h.d.answer("yes");
    h.d.click("Form2.Command1");
    h.d.answer("ok");
    h.d.click("Form4.Command1");
    EXPECT_FALSE(h.d.form("Form4").visible());
    EXPECT_FALSE(std::filesystem::exists(t.program / "sgtable.stb"));
}

TEST(HazardlogDriveDialog, Outcomes) {
    Tree t;
    t.code_tables();
    t.table({});
    auto e = t.dir / "discE";
    std::filesystem::create_directories(e / "sgdata");
    shared::fixtures::write_bytes(e, "sgdata/x", "");
    drives({{'e', e}});
    t.settings("E:\\", "E:\\sgdata\\sgtable.stb");
    Hazardlog h(t);
    h.start();
    auto open = [&] {
        h.d.click("MDIForm1.mnuchcddr");
        EXPECT_TRUE(h.d.control("Form2.Text2").enabled());
    };
    // Cancel and the close box change nothing; the root is not cut by opening the dialog.
    open();
    EXPECT_EQ(h.d.control("Form2.Text1").text(), "E:\\");
    EXPECT_EQ(h.d.control("Form2.Drive1").drive(), "e:");
    h.d.type("Form2.Text1", "E:\\sgdata");
    h.d.click("Form2.Command2");
    EXPECT_EQ(h.module().data_dir, "E:\\");
    open();
    h.d.close("Form2");
    EXPECT_EQ(h.module().data_dir, "E:\\");
    // An invalid data path: the message, the dialog stays, nothing changes.
    open();
    h.d.type("Form2.Text1", "E:\\nowhere");
    h.d.click("Form2.Command1");
    EXPECT_EQ(box_title(h.d), "警告");
    EXPECT_EQ(box_text(h.d), "データドライブ名が正しくありません\rもう一度入力してください");
    h.d.answer("ok");
    EXPECT_TRUE(h.d.form("Form2").visible());
    EXPECT_EQ(h.module().data_dir, "E:\\");
    // A root is cut when taken; both valid: both taken.
    h.d.type("Form2.Text1", "E:\\");
    h.d.type("Form2.Text2", t.table_path());
    h.d.click("Form2.Command1");
    EXPECT_FALSE(h.d.form("Form2").visible());
    EXPECT_EQ(h.module().data_dir, "E:");
    EXPECT_EQ(h.module().table_file, t.table_path());
    // Valid data path with a trailing separator, missing table: data taken, table kept, message.
    open();
    h.d.type("Form2.Text1", t.data_dir() + "\\");
    h.d.type("Form2.Text2", "E:\\none.stb");
    h.d.click("Form2.Command1");
    EXPECT_EQ(box_text(h.d), "テーブファイルが存在しません");
    h.d.answer("ok");
    EXPECT_EQ(h.module().data_dir, t.data_dir() + "\\");
    EXPECT_EQ(h.module().table_file, t.table_path());
    // The lists: a drive and a folder chosen fill the text; a file chosen fills the table path.
    open();
    h.d.pick("Form2.Drive1", e.string());
    EXPECT_EQ(h.d.control("Form2.Text1").text(), "e:\\");
    h.d.pick("Form2.Drive2", e.string());
    h.d.click("Form2.Command2");
}

} // namespace
} // namespace hazardlog::testing
