// The numeric save: the message before a display, the proposed name, the heading lines and the data lines of
// a day, flagged levels, a missing day, a cancel and a failed write.
#include "apps/profilograph/numeric_save.h"
#include "apps/profilograph/tests/harness.h"
#include "platform/files/io.h"
#include "platform/text/cp932.h"

namespace {

using namespace profilograph::testing;

class NumericSaveTest : public ProfilographTest {
  protected:
    Tree t;
    void SetUp() override {
        t.settings();
        std::vector<fx::StationFields> st = three_stations();
        st[2].lat = 3310, st[2].lon = 13040, st[2].alt = 8;
        t.index(2005, 7, st);
        fx::WprDayFields w;
        w.levels[0][0] = {{300, 0, 270, 12, -12, 25}, {600, 1, 280, 14, 3, 20}};
        w.levels[23][5] = {{12345, 0, 5, 7, 0, 9}};
        t.write(fx::day_file_relative("wpr", 2005, 7, 15, 3), fx::wpr_day_file(w));
    }
    std::string read(const fs::path& p) {
        return platform::text::cp932_to_utf8(*platform::files::read_file(p.string()));
    }
};

TEST_F(NumericSaveTest, WritesTheHeadingsAndOneLineALevel) {
    t.last_date(2005, 7, 15, 24, 3);
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command3");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "先に表示を実行してください");
    d.answer("ok");
    d.click("Form1.Command1");
    d.click("Form1.Command3");
    ASSERT_NE(d.box(), nullptr);
    ASSERT_EQ(d.box()->kind, platform::headless::Box::FileDialog);
    EXPECT_TRUE(d.box()->file.save);
    EXPECT_EQ(d.box()->file.file_name, "wpr20050715_003.csv");
    EXPECT_EQ(d.box()->file.filter_index, 2);
    const fs::path out = t.root.path() / "out.csv";
    d.file(out.string());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(read(out), "地点名,地点番号,緯度(0.01度),経度(0.01度),アンテナの標高(m)\r\n"
                         "港町,47003,3310,13040,   8\r\n"
                         "年,月,日\r\n"
                         "2005,07,15\r\n"
                         "時(JST),分,アンテナからの高さ(m),高度(m),風向(度),風速(m/sec),鉛直速度(0.1m/sec),S/N比(dB)\r\n"
                         "00,10, 300, 308, 270,  12, -12,  25\r\n"
                         "00,10, 600, 608,9999,9999,9999,9999\r\n"
                         "24,00,12345,12353,   5,   7,   0,   9\r\n");
    // Cancel writes nothing and says nothing, neither where the last file went nor under the proposed name.
    fs::remove(out);
    fs::remove(fs::current_path() / "wpr20050715_003.csv");
    d.click("Form1.Command3");
    d.file_cancel();
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(fs::current_path() / "wpr20050715_003.csv"));
}

// The save dialog's overwrite prompt: a name that exists is answered only after the question; "no" goes back
// to the dialog with that name, "yes" replaces the file. A new name is taken without a question.
TEST_F(NumericSaveTest, AnExistingFileIsReplacedOnlyAfterTheDialogsQuestion) {
    t.last_date(2005, 7, 15, 24, 3);
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command1");
    const fs::path out = t.root.path() / "out.csv";
    shared::fixtures::write_bytes(t.root.path(), "out.csv", "a user's own file");
    d.click("Form1.Command3");
    d.file(out.string());
    ASSERT_NE(d.box(), nullptr);
    ASSERT_EQ(d.box()->kind, platform::headless::Box::MsgBox);
    EXPECT_EQ(d.box()->msg.prompt, "out.csv は既に存在します。\r\n上書きしますか?");
    EXPECT_EQ(d.box()->msg.style, 4 + 48 + 256);
    EXPECT_EQ(d.box()->msg.title, "名前を付けて保存");
    d.answer("no");
    ASSERT_NE(d.box(), nullptr);
    ASSERT_EQ(d.box()->kind, platform::headless::Box::FileDialog);
    EXPECT_EQ(d.box()->file.file_name, out.string());
    EXPECT_EQ(read(out), "a user's own file");
    d.file(out.string());
    d.answer("yes");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(read(out).rfind("地点名,", 0), 0u);
    // "no" and then a cancel of the dialog keeps the file and says nothing.
    shared::fixtures::write_bytes(t.root.path(), "out.csv", "kept");
    d.click("Form1.Command3");
    d.file(out.string());
    d.answer("no");
    d.file_cancel();
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_EQ(read(out), "kept");
    const fs::path fresh = t.root.path() / "fresh.csv";
    d.click("Form1.Command3");
    d.file(fresh.string());
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_TRUE(fs::exists(fresh));
}

TEST_F(NumericSaveTest, AMissingDayGivesTheHeadingsAloneAndAFailedWriteSaysSo) {
    t.last_date(2005, 7, 15, 24, 1); // station 1 has no day file
    Driver d;
    d.start("profilograph", t.options());
    d.click("Form1.Command1");
    d.click("Form1.Command3");
    const fs::path out = t.root.path() / "empty.csv";
    d.file(out.string());
    const std::string text = read(out);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
    d.click("Form1.Command3");
    d.file((t.root.path() / "no-such-folder" / "x.csv").string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt.substr(0, 30), std::string("ファイルを保存できませんでした。\r\n").substr(0, 30));
    d.answer("ok");
}

TEST(NumericSaveName, StationAndDate) {
    auto p = std::make_unique<profilograph::ProfileDay>();
    p->SlotYear[23] = 2003, p->SlotMonth[23] = 5, p->SlotDay[23] = 1, p->ShownStation = 3;
    profilograph::StationIndex x;
    x.StnNo[3] = 3;
    EXPECT_EQ(profilograph::numeric_save_name(*p, x), "wpr20030501_003.csv");
}

} // namespace
