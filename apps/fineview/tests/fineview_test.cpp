// fineview driven as a user would: the start with and without its setting, the year, month, area and station
// choice on both index routes, the day grid, the day choice, the copy, the month file and the prints, on small
// data trees written by the fixture writers.
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "platform/draw/places.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <fstream>

void register_fineview();

namespace {

namespace fs = std::filesystem;
using fineview::fixtures::StationMonthFields;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;
using shared::fixtures::write_bytes;

// Kind 4 at 44132: rain 0.5 mm in the first slot of each hour, temperature 10.0 + hour, direction N 3 m/s,
// 5 minutes of sunshine; day 2's first slot is marked missing (bit 16). Kind 1 at 44136, kind 9 at 44201.
std::int16_t item4(int d, int h, int s, int k) {
    if (k == 1)
        return static_cast<std::int16_t>((d == 2 && h == 0 && s == 1 ? 16000 : 0) + (s == 1 ? 5 : 0));
    if (k == 2)
        return static_cast<std::int16_t>(5000 + 100 + 10 * h);
    return static_cast<std::int16_t>(16003);
}

struct Tree {
    TempFolder root{"fineview"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(bool settings = true) {
        fs::create_directories(prog());
        fs::create_directories(data());
        if (settings) {
            EXPECT_EQ(shared::write_settings_file(prog().string() + "/fineview_zurude.txt", data().string()),
                      platform::files::FileError::none);
        }
        std::vector<StationMonthFields> months = {
            {44132, 4, 2006, 1, 31, item4},
            {44136, 1, 2006, 1, 31, [](int, int, int s, int k) { return std::int16_t(k == 1 && s == 2 ? 15 : 0); }},
            {44201, 9, 2006, 1, 31, [](int, int, int, int k) { return std::int16_t(k == 1 ? 42 : k == 2 ? -1 : 0); }},
        };
        write_bytes(data(), "rkn10/rknt2006.01", fineview::fixtures::ten_minute_file(months));
        write_bytes(data(), "rkn10/rknt1989.01", "x");
        write_bytes(data(), "rkn10/rknt2011.01", "x");
        shared::network::fixtures::write_index(
            data(), "200601", {{44132, "東京", 11110}, {44136, "練馬", 10000}, {44201, "小河内", 1}, {11001, "宗谷岬", 11111}});
        // 1998: the yearly route.
        write_bytes(data(), "rkn10/rknt1998.08",
                    fineview::fixtures::ten_minute_file({{44132, 3, 1998, 8, 31, item4}}));
        write_bytes(data(), "vovezo/1998/stnidx/idx/idx1998.08",
                    fineview::fixtures::yearly_index({{"44132", "東京"}, {"44201", "小河内"}}));
        write_bytes(data(), "vovezo/1998/stnidx/idx/sidx1998.08", fineview::fixtures::yearly_index({{"44201", "小河内"}}));
    }
    DriverOptions options() const { return DriverOptions{.dir = prog().string()}; }
};

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}

class FineviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_fineview(); }
    void choose(Driver& d, const Tree& t, const std::string& year, const std::string& month, const std::string& entry) {
        d.start("fineview", t.options());
        d.pick("Form1.lstyear", year);
        d.pick("Form1.lstmonth", month);
        d.click("Form1.Label1(44)");
        d.pick("Form1.lstchiten", entry);
    }
    void open(Driver& d, const Tree& t, const std::string& year, const std::string& month, const std::string& entry) {
        choose(d, t, year, month, entry);
        d.click("Form1.cmdstart");
    }
};

TEST_F(FineviewTest, StartListsTheYearsAndWalksToAStation) {
    Tree t;
    Driver d;
    d.start("fineview", t.options());
    EXPECT_EQ(items(d, "Form1.lstyear"), (std::vector<std::string>{"1998", "2006"}));
    EXPECT_EQ(caption(d, "Form1.lblpath"), " " + t.data().string());
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "年を選択してください");
    EXPECT_FALSE(d.control("Form1.Label1(44)").state().visible);
    d.pick("Form1.lstyear", "2006");
    EXPECT_EQ(items(d, "Form1.lstmonth"), (std::vector<std::string>{"01"}));
    d.pick("Form1.lstmonth", "01");
    EXPECT_EQ(caption(d, "Form1.lblmsg"), "地図から府県を選択してください");
    d.click("Form1.Label1(44)");
    EXPECT_EQ(items(d, "Form1.lstchiten"),
              (std::vector<std::string>{"44132 東京", "44136 練馬(雨のみ)", "44201 小河内(積雪)"}));
    EXPECT_FALSE(d.control("Form1.cmdstart").state().visible);
    // The station list stands over the map's upper left corner, inside the map.
    const auto& map = d.control("Form1.Image1").state();
    const auto& list = d.control("Form1.lstchiten").state();
    EXPECT_EQ(map.left, 3600);
    EXPECT_GE(list.left, map.left);
    EXPECT_LE(list.left + list.width, map.left + map.width);
    d.pick("Form1.lstchiten", "44136 練馬(雨のみ)");
    EXPECT_TRUE(d.control("Form1.cmdstart").state().visible);
    // A year click hides the stations until a month is clicked.
    d.pick("Form1.lstyear", "1998");
    EXPECT_FALSE(d.control("Form1.lstchiten").state().visible);
    EXPECT_FALSE(d.control("Form1.cmdstart").state().visible);
    d.pick("Form1.lstmonth", "08");
    d.click("Form1.Label1(44)");
    EXPECT_EQ(items(d, "Form1.lstchiten"), (std::vector<std::string>{"44132 東京", "44201 小河内", "44201 小河内(積雪)"}));
}

TEST_F(FineviewTest, WithoutSettingsOrData) {
    Tree t(false);
    Driver d;
    d.start("fineview", t.options());
    EXPECT_EQ(caption(d, "Form1.lblpath"), "指定されたパス下に、データが見つかりませんでした。");
    EXPECT_TRUE(items(d, "Form1.lstyear").empty());
    ASSERT_EQ(shared::write_settings_file(t.prog().string() + "/fineview_zurude.txt", ""), platform::files::FileError::none);
    Driver e;
    e.start("fineview", t.options());
    EXPECT_EQ(caption(e, "Form1.lblpath"), "パスが見当たりません。パスの設定を行ってください");
}

TEST_F(FineviewTest, PathDialogAndCommentaryAsTheyOpen) {
    Tree t;
    Driver d;
    d.start("fineview", t.options());
    d.click("Form1.cmdpath");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption(d, "Form11.lblcurrentpath"), " " + t.data().string());
    d.click("Form11.cmdcancel");
    EXPECT_FALSE(d.form("Form11").loaded());
    // The commentary opens at the start of its text.
    d.click("Form1.cmdsetumei");
    ASSERT_TRUE(d.form("form5").visible());
    const auto& text = d.control("form5.txtzivirur").state();
    EXPECT_GT(text.text.size(), 600u);
    EXPECT_EQ(text.sel_start, 0);
}

TEST_F(FineviewTest, TheDayGridOfAFourElementStation) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44132 東京");
    ASSERT_TRUE(d.form("Form2").visible());
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "2006年1月1日");
    EXPECT_EQ(caption(d, "Form2.lbltitle"), "44132 東京 (東京都)" + std::string(11, ' ') + "【４要素】");
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(0, 0), "時分");
    EXPECT_EQ(g.text_matrix(0, 5), "日照時間");
    EXPECT_EQ(g.text_matrix(1, 3), "(16方位)");
    EXPECT_EQ(g.text_matrix(2, 0), "00時10分");
    EXPECT_EQ(g.text_matrix(145, 0), "24時00分");
    EXPECT_EQ(g.text_matrix(2, 1), "0.5");
    EXPECT_EQ(g.text_matrix(3, 1), "0");
    EXPECT_EQ(g.text_matrix(2, 2), "10.0");
    EXPECT_EQ(g.text_matrix(2, 3), "N");
    EXPECT_EQ(g.text_matrix(2, 4), "3");
    EXPECT_EQ(g.text_matrix(2, 5), "5");
    EXPECT_EQ(g.back_color_fixed(), 0x00C0F0DDu);

    d.click("Form2.mnu_hi_sentaku");
    ASSERT_TRUE(d.form("Form3").visible());
    EXPECT_EQ(items(d, "Form3.List1").size(), 31u);
    EXPECT_EQ(items(d, "Form3.List1")[8], " 9日");
    d.pick("Form3.List1", " 2日");
    d.click("Form3.cmdstart");
    EXPECT_EQ(caption(d, "Form2.lbltitle2"), "2006年1月2日");
    EXPECT_EQ(g.text_matrix(2, 1), "/"); // bit 16 from 2003 on

    d.click("Form2.mnu_clip_out");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました。");
    d.answer("ok");
    std::string clip = d.clipboard();
    int lines = 0;
    for (char c : clip)
        lines += c == '\n';
    EXPECT_EQ(lines, 147);
    EXPECT_EQ(clip.rfind("2006年1月2日,44132 東京", 0), 0u);
}

TEST_F(FineviewTest, RainAndSnowStationsAndAStationTheFileLacks) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44136 練馬(雨のみ)");
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g.text_matrix(0, 2), "");
    EXPECT_EQ(g.text_matrix(3, 1), "1.5");
    EXPECT_EQ(g.back_color_fixed(), 0x00F0D0C0u);
    d.click("Form2.mnu_end");
    EXPECT_FALSE(d.form("Form2").loaded());
    d.pick("Form1.lstchiten", "44201 小河内(積雪)");
    d.click("Form1.cmdstart");
    EXPECT_EQ(g.text_matrix(0, 1), "積雪深");
    EXPECT_EQ(g.text_matrix(2, 1), "42");
    EXPECT_EQ(g.text_matrix(2, 2), "-1");
    // 11001 is in the index, not in the file.
    d.click("Form2.mnu_end");
    d.click("Form1.Label1(11)");
    d.pick("Form1.lstchiten", "11001 宗谷岬");
    d.click("Form1.cmdstart");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "観測データがありません");
}

TEST_F(FineviewTest, TheMonthFile) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44132 東京");
    fs::path out = t.root.path() / "month.csv";
    d.click("Form2.mnu_file_out");
    d.file(out.string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルに出力しました。");
    d.answer("ok");
    std::ifstream in(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string text = platform::text::cp932_to_utf8(bytes);
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    EXPECT_EQ(lines, 4466);
    EXPECT_EQ(text.rfind("\"観測所番号44132\",\"種別4\",\"2006年\",\"1月\"\r\n\"日時分\",\"降水量\",\"気温\",\"風向\",\"風速\",\"日照\"\r\n"
                         "\"1日0時10分\",0.5,\"10.0\",\"N\",3,5\r\n",
                         0),
              0u);
    EXPECT_NE(text.find("\"2日0時10分\",\"\","), std::string::npos); // missing: an empty text
    // A second save asks before it replaces the file; Cancel keeps it.
    d.click("Form2.mnu_file_out");
    d.file(out.string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルがすでに存在しています。上書きしますか？");
    d.answer("cancel");
    EXPECT_EQ(d.box(), nullptr);
}

// A month file that is there but cannot be read is named, with its reason, under the usual words, and one gone
// since the months were listed is named as not there: a folder, a pipe (which must not hold the reader up) or a
// link in a loop in its place.
TEST_F(FineviewTest, AMonthFileThatCannotBeReadIsNamed) {
    for (const auto& c : shared::fixtures::in_place_cases()) {
        Tree t;
        const fs::path month = t.data() / "rkn10/rknt2006.01";
        Driver d;
        choose(d, t, "2006", "01", "44132 東京");
        ASSERT_TRUE(c.put(month)) << c.name;
        d.click("Form1.cmdstart");
        ASSERT_NE(d.box(), nullptr) << c.name;
        EXPECT_EQ(d.box()->msg.prompt, std::string("観測データがありません\r") +
                                           (c.missing ? "" : "ファイルを読み込めませんでした。\r") + month.string() +
                                           ": " + c.reason)
            << c.name;
        d.answer("ok");
        EXPECT_FALSE(d.form("Form2").loaded()) << c.name;
    }
}

// Each fault a disc copy shows in a month file's place: its year and month are still listed, choosing the
// month names the file and why, and so does the start of its table; a data folder that may not be looked into
// is named at the start; a file gone leaves its month out as before.
TEST_F(FineviewTest, AMonthFileThatCannotBeReadIsListedAndNamedWithWhy) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        SCOPED_TRACE(c.name);
        Tree t;
        const fs::path month = t.data() / "rkn10/rknt2006.01";
        ASSERT_TRUE(c.put(month));
        Driver d;
        d.start("fineview", t.options());
        if (c.name == "nofolder") {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "データのフォルダを読み込めませんでした。\r\n" +
                                               month.parent_path().string() + ": " + c.reason);
            d.answer("ok");
            EXPECT_TRUE(items(d, "Form1.lstyear").empty());
            c.undo(month);
            continue;
        }
        if (c.kind == shared::fixtures::DiscFault::Kind::missing) {
            EXPECT_EQ(items(d, "Form1.lstyear"), std::vector<std::string>{"1998"});
            continue;
        }
        EXPECT_EQ(items(d, "Form1.lstyear"), (std::vector<std::string>{"1998", "2006"}));
        d.pick("Form1.lstyear", "2006");
        EXPECT_EQ(items(d, "Form1.lstmonth"), std::vector<std::string>{"01"});
        d.pick("Form1.lstmonth", "01");
        const std::string line = month.string() + ": " + c.reason;
        if (c.kind == shared::fixtures::DiscFault::Kind::unreadable) {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "ファイルを読み込めませんでした。\r" + line);
            d.answer("ok");
        }
        d.click("Form1.Label1(44)");
        d.pick("Form1.lstchiten", "44132 東京");
        d.click("Form1.cmdstart");
        ASSERT_NE(d.box(), nullptr);
        if (c.kind == shared::fixtures::DiscFault::Kind::unreadable)
            EXPECT_EQ(d.box()->msg.prompt,
                      "観測データがありません\rファイルを読み込めませんでした。\r" + line);
        else
            EXPECT_NE(d.box()->msg.prompt.find(month.string()), std::string::npos) << d.box()->msg.prompt;
        d.answer("ok");
        c.undo(month);
    }
}

// A save that fails keeps its words and names the file with the system's reason on a line of its own: a name
// under a file (not a folder), and a folder that may not be written (as another user where the tests run as
// root, since root writes anywhere).
TEST_F(FineviewTest, AFailedSaveNamesItsFileAndTheReason) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44132 東京");
    const fs::path plain = t.root.path() / "plain.txt";
    shared::fixtures::write_bytes(t.root.path(), "plain.txt", "x");
    const fs::path under = plain / "month.csv";
    d.click("Form2.mnu_file_out");
    d.file(under.string());
    // Nothing can be looked at there: the question comes first, as for any name it cannot rule out.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルがすでに存在しています。上書きしますか？");
    d.answer("ok");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルが作成できません。もう一度やり直してください\r\n" + under.string() + ": " +
                                       platform::files::system_error_text(ENOTDIR));
    d.answer("ok");
    EXPECT_EQ(d.box(), nullptr);
}

TEST_F(FineviewTest, ASaveIntoAFolderThatMayNotBeWrittenNamesItsFileAndTheReason) {
    RUN_AS_UNPRIVILEGED_USER();
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44132 東京");
    const fs::path folder = t.root.path() / "locked";
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path out = folder / "month.csv";
    d.click("Form2.mnu_file_out");
    d.file(out.string());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "ファイルが作成できません。もう一度やり直してください\r\n" + out.string() + ": " +
                                       platform::files::system_error_text(EACCES));
    d.answer("ok");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(out));
}

// The time column's heading "時分" at the sheets' column places: o + 0.1 cm in each of printout19's four
// blocks, 0.2 cm right of the column (0.2 and 9.7 cm) on printout34's, from the sheet origin (737.1, 850.5)
// twips, on the heading row at 3.0 cm; its ink clear of the rules beside it.
TEST_F(FineviewTest, TimeHeadingsAtTheirColumnsPlaces) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44136 練馬(雨のみ)");
    d.click("Form2.mnu_insatu");
    d.answer("yes");
    d.answer("ok");
    d.click("Form2.mnu_end");
    d.pick("Form1.lstchiten", "44132 東京");
    d.click("Form1.cmdstart");
    d.click("Form2.mnu_insatu");
    d.click("Form4.Command1");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    using platform::draw::Place;
    const double x0 = 737.1, y = 850.5 + 3.0 * 567;
    const std::vector<Place> sheets[2] = {
        {{1, "時分", x0 + 0.1 * 567, y, "o + 0.1 cm, o = 0"},
         {1, "時分", x0 + 4.7 * 567, y, "o + 0.1 cm, o = 4.6"},
         {1, "時分", x0 + 9.3 * 567, y, "o + 0.1 cm, o = 9.2"},
         {1, "時分", x0 + 13.9 * 567, y, "o + 0.1 cm, o = 13.8"}},
        {{1, "時分", x0 + 0.2 * 567, y, "1.5 c + 0.2 cm, c = 0"},
         {1, "時分", x0 + 9.7 * 567, y, "9.5 + 1.5 c + 0.2 cm, c = 0"}},
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(platform::draw::texts_off_their_places(d.printed()[i], sheets[i]),
                  std::vector<std::string>{})
            << i;
        EXPECT_EQ(platform::draw::placed_texts_on_rules(d.printed()[i], sheets[i]),
                  std::vector<std::string>{})
            << i;
    }
}

TEST_F(FineviewTest, BothPrintsAndNoPrinter) {
    Tree t;
    Driver d;
    open(d, t, "2006", "01", "44136 練馬(雨のみ)");
    d.click("Form2.mnu_insatu");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              "zazi10分値データをＡ４用紙１枚に印刷します。\rプリンターの用紙を「Ａ４縦」に変更し「はい」をクリックして下さい");
    d.answer("yes");
    EXPECT_EQ(d.box()->msg.prompt, "プリンターに出力しました。");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    std::string s = d.show_printed();
    EXPECT_NE(s.find("\"ＭＳ ゴシック\" 16 \"zazi10分値データ\""), std::string::npos);
    EXPECT_NE(s.find("\"ＭＳ 明朝\" 9 \"   1.5\""), std::string::npos);

    d.click("Form2.mnu_end");
    d.pick("Form1.lstchiten", "44132 東京");
    d.click("Form1.cmdstart");
    d.click("Form2.mnu_insatu");
    ASSERT_TRUE(d.form("Form4").visible());
    d.click("Form4.Command3");
    EXPECT_NE(d.box()->msg.prompt.find("Ａ４用紙2枚に印刷します。"), std::string::npos);
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    EXPECT_EQ(d.printed()[1].pages.size(), 2u);
    EXPECT_FALSE(d.form("Form4").loaded());
    d.click("Form2.mnu_insatu");
    d.click("Form4.Command1");
    d.answer("yes");
    d.answer("ok");
    EXPECT_EQ(d.printed()[2].pages.size(), 1u);

    // The style window goes with the data window.
    d.click("Form2.mnu_insatu");
    d.click("Form2.mnu_end");
    EXPECT_FALSE(d.form("Form4").loaded());

    d.pick("Form1.lstchiten", "44136 練馬(雨のみ)");
    d.click("Form1.cmdstart");
    d.backend().set_printers({});
    d.click("Form2.mnu_insatu");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_TRUE(d.form("Form2").visible());
}

} // namespace
