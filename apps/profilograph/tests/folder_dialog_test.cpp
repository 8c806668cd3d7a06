// The data folder dialog: the two computer kinds, the year-month folders it refuses and the ones it takes, the
// station index read at once, and a drive that is not ready.
#include "apps/profilograph/folder_window.h"
#include "apps/profilograph/tests/harness.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"

namespace {

using namespace profilograph::testing;

TEST(YearMonthFolder, RefusedFromApril2001ToDecember2100) {
    struct Case {
        const char* folder;
        bool refused;
    };
    const Case cases[] = {{"D:\\wpr\\200104", true},   {"D:\\wpr\\210012", true},  {"D:\\wpr\\200507", true},
                          {"D:\\wpr\\200103", false},  {"D:\\wpr\\210101", false}, {"D:\\wpr\\200104\\", false},
                          {"D:\\wpr", false},          {"", false},                {"/media/wpr/200507", true}, {"/media/wpr/200507/", false}};
    for (const Case& c : cases)
        EXPECT_EQ(profilograph::is_year_month_folder(c.folder), c.refused) << c.folder;
}

class FolderDialogTest : public ProfilographTest {
  protected:
    Tree t;
    void SetUp() override {
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        table.set({'d', t.root.path() / "cdrom", platform::files::DriveKind::optical, false, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.root.str());
        t.index(2005, 7, three_stations());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
};

TEST_F(FolderDialogTest, OkStoresTheFolderAndReadsTheIndex) {
    t.last_date(2005, 7, 15, 24, 1); // no EnvTable.txt: no folder yet, the restore says so
    Driver d;
    d.start("profilograph", t.options());
    ASSERT_NE(d.box(), nullptr);
    d.answer("ok");
    EXPECT_TRUE(items(d, "Form1.Combo4").empty());
    d.click("Form1.Command5");
    ASSERT_TRUE(d.form("Form2").visible());
    EXPECT_EQ(d.control("Form2.Label1").state().caption, "データ格納フォルダ　.../wpr　を指定してください");
    EXPECT_TRUE(d.control("Form2.Option3").state().value != 0);
    EXPECT_TRUE(d.control("Form2.Dir1").state().enabled);
    // No folder stored: the text shows the folder list's start.
    EXPECT_EQ(text_of(d, "Form2.Text1"), t.root.str());
    d.type("Form2.Text1", t.data().string() + "/200507");
    d.click("Form2.Command1");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt.substr(0, 9), "･･･");
    d.answer("ok");
    // A drive-letter folder typed as the old system wrote it is named back with this system's separator.
    d.type("Form2.Text1", "D:\\wpr\\200104");
    d.click("Form2.Command1");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt.rfind("･･･/200104 は年月フォルダです。", 0), 0u) << d.box()->msg.prompt;
    EXPECT_EQ(d.box()->msg.prompt.find('\\'), std::string::npos) << d.box()->msg.prompt;
    d.answer("ok");
    EXPECT_TRUE(d.form("Form2").visible()); // nothing stored, the dialog stays
    EXPECT_TRUE(diagram(d).settings.DataFolder.empty());
    d.type("Form2.Text1", t.data().string());
    d.click("Form2.Command1");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_EQ(diagram(d).settings.DataFolder, t.data().string());
    EXPECT_EQ(items(d, "Form1.Combo4").size(), 3u);
}

TEST_F(FolderDialogTest, TheStoredFolderStaysInTheTextAtLoad) {
    t.settings();
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command5");
    EXPECT_EQ(text_of(d, "Form2.Text1"), t.data().string());
    EXPECT_EQ(d.control("Form2.Dir1").state().path, t.data().string());
    // Choosing a folder in the list puts it into the text.
    d.pick("Form2.Dir1", "200507");
    d.dblclick("Form2.Dir1");
    EXPECT_EQ(text_of(d, "Form2.Text1"), (t.data() / "200507").string());
    d.click("Form2.Command2");
    EXPECT_EQ(diagram(d).settings.DataFolder, t.data().string());
}

TEST_F(FolderDialogTest, NetworkKindStaysAfterCancel) {
    t.settings();
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command5");
    d.click("Form2.Option4");
    EXPECT_FALSE(d.control("Form2.Drive1").state().enabled);
    EXPECT_EQ(d.control("Form2.Dir1").state().back_color, 0x00C0C0C0u);
    d.click("Form2.Command2");
    EXPECT_EQ(diagram(d).settings.ComputerKind, 2);
    d.click("Form1.Command5");
    EXPECT_TRUE(d.control("Form2.Option4").state().value != 0);
    EXPECT_FALSE(d.control("Form2.Dir1").state().enabled);
    EXPECT_EQ(text_of(d, "Form2.Text1"), t.data().string());
}

TEST_F(FolderDialogTest, ADriveThatIsNotReadySaysSo) {
    t.settings();
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command5");
    const auto drives = items(d, "Form2.Drive1");
    ASSERT_EQ(drives.size(), 2u);
    d.pick("Form2.Drive1", 1);
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ドライブの準備ができていません。ディスクを確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form2").visible());
    EXPECT_FALSE(d.ended());
}

} // namespace
