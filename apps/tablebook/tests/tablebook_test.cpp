// tablebook driven as a user would: the start-up window, the station map, the monthly-values window of the
// chosen stations, the all-station window, table 60 and the CSV file, on small data trees.
#include "apps/tablebook/tests/harness.h"

#include "platform/files/drives.h"
#include "platform/files/io.h"
#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include <cmath>

namespace tablebook::testing {
namespace {

using platform::headless::DriverError;

std::vector<std::string> split_lines(const std::string& t) {
    auto v = platform::text::split(t, "\r\n");
    if (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}

TEST_F(TablebookTest, StartListsTheYearsOfAnnualFilesInTheirRange) {
    Tree t;
    t.station(412, 2003);
    t.station(412, 1985);
    t.station(412, 1960); // outside the list's range
    t.station(412, 2021);
    shared::fixtures::write_bytes(t.data(), "surface/annually/1999/readme.txt", "x"); // no annual file
    Driver d;
    d.start("tablebook", t.options());
    EXPECT_FALSE(d.form("form18").loaded());
    EXPECT_EQ(items(d, "frmedit.lstyear"), (std::vector<std::string>{"1985", "2003"}));
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "年を選択してください");
    EXPECT_EQ(caption(d, "frmedit.lblpath"), t.data().string());
    EXPECT_FALSE(visible(d, "frmedit.Frame1"));
    EXPECT_FALSE(visible(d, "frmedit.cmdstart"));
    EXPECT_FALSE(visible(d, "frmedit.Image1"));
    d.pick("frmedit.lstyear", "2003");
    EXPECT_TRUE(visible(d, "frmedit.Frame1"));
    EXPECT_FALSE(visible(d, "frmedit.Frame2"));

    // The same tree through a root that ends in a separator.
    Tree t2;
    t2.settings(t.data().string() + "/");
    Driver d2;
    d2.start("tablebook", t2.options());
    EXPECT_EQ(items(d2, "frmedit.lstyear"), (std::vector<std::string>{"1985", "2003"}));
}

TEST_F(TablebookTest, OfASettingsFileOfTwoFieldsTheSecondIsThePath) {
    Tree t;
    t.station(412, 2003);
    ASSERT_TRUE(shared::fixtures::write_bytes(t.prog(), "sa_zurude.txt",
                                              "\"/no/such/root\"\r\n\"" + t.data().string() + "\"\r\n"));
    Driver d;
    d.start("tablebook", t.options());
    EXPECT_EQ(caption(d, "frmedit.lblpath"), t.data().string());
    EXPECT_EQ(items(d, "frmedit.lstyear"), (std::vector<std::string>{"2003"}));
}

TEST_F(TablebookTest, WithoutSettingsNothingIsSearchedAndTheMessageIsRed) {
    Tree t(false);
    Driver d;
    d.start("tablebook", t.options());
    EXPECT_TRUE(items(d, "frmedit.lstyear").empty());
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "指定されたパスにはデータがありません。");
    EXPECT_EQ(d.control("frmedit.Shape1").state().back_color, platform::ui::rgb(128, 0, 0));
    EXPECT_EQ(caption(d, "frmedit.lblpath"), "");
    EXPECT_DOUBLE_EQ(d.control("frmedit.lblpath").state().font.size, 10);

    // The path dialog falls back to "d:" and writes it at once; the start-up window keeps what it had.
    d.click("frmedit.cmdpath");
    EXPECT_TRUE(d.form("Form88").visible());
    EXPECT_EQ(caption(d, "Form88.lblcurrentpath"),
              "ファイル(sa_zurude.txt)が無いか、中身がありませでした。\r\nとりあえず d: を設定します。");
    EXPECT_EQ(d.control("Form88.lblcurrentpath").state().fore_color, platform::ui::rgb(255, 255, 0));
    EXPECT_EQ(shared::read_settings_file((t.prog() / "sa_zurude.txt").string()).value_or("?"), "d:");
    EXPECT_FALSE(visible(d, "Form88.cmdgo"));
    EXPECT_EQ(caption(d, "Form88.Label2"), "sa/フォルダ以降はプログラム上で付加します。");
    d.click("Form88.cmdcancel");
    EXPECT_FALSE(d.form("Form88").loaded());
    EXPECT_EQ(caption(d, "frmedit.lblpath"), "");
}

class PathDialogTest : public TablebookTest {
  protected:
    void SetUp() override {
        // c: is the temporary tree, d: an empty drive.
        platform::files::DriveTable table;
        table.set({'c', t.root.path(), platform::files::DriveKind::fixed, true, ""});
        table.set({'d', t.root.path() / "cdrom", platform::files::DriveKind::optical, false, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder(t.root.str());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    Tree t{false};
};

TEST_F(PathDialogTest, AFolderIsSavedAndTheYearsFollow) {
    t.station(662, 2003);
    t.settings("c:\\nothing");
    Driver d;
    d.start("tablebook", t.options());
    EXPECT_TRUE(items(d, "frmedit.lstyear").empty());
    d.click("frmedit.cmdpath");
    EXPECT_EQ(caption(d, "Form88.lblcurrentpath"), "c:\\nothing");
    EXPECT_DOUBLE_EQ(d.control("Form88.lblcurrentpath").state().font.size, 17);
    // A drive that is not ready: the warning, and the folder list stays.
    std::string before = d.control("Form88.Dir1").state().path;
    d.pick("Form88.Drive1", 1);
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "ドライブが準備できていません");
    d.answer("cancel");
    EXPECT_EQ(d.control("Form88.Dir1").state().path, before);
    d.pick("Form88.Dir1", "data");
    d.dblclick("Form88.Dir1");
    // The folder is stored and shown as the system names it.
    const std::string data = t.data().string();
    EXPECT_EQ(caption(d, "Form88.lblnewpath"), data);
    EXPECT_DOUBLE_EQ(d.control("Form88.lblnewpath").state().font.size, 13);
    ASSERT_TRUE(visible(d, "Form88.cmdgo"));
    d.click("Form88.cmdgo");
    EXPECT_FALSE(d.form("Form88").loaded());
    EXPECT_EQ(items(d, "frmedit.lstyear"), (std::vector<std::string>{"2003"}));
    EXPECT_EQ(caption(d, "frmedit.lblpath"), data);
    EXPECT_DOUBLE_EQ(d.control("frmedit.lblpath").state().font.size, 10);
    EXPECT_EQ(shared::read_settings_file((t.prog() / "sa_zurude.txt").string()).value_or("?"), data);
}

TEST_F(TablebookTest, PathLabelSizes) {
    struct Case {
        std::string path;
        double size;
    } cases[] = {{"d:", 16},
                 {std::string(14, 'a'), 12},
                 {std::string(17, 'a'), 12},
                 {std::string(18, 'a'), 10},
                 {"", 10}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(lblpath_font_size(c.path), c.size) << c.path;
}

TEST_F(TablebookTest, CommentaryOpensAndClosesByItsMenu) {
    Tree t;
    Driver d;
    d.start("tablebook", t.options());
    d.click("frmedit.cmdzivirur");
    EXPECT_TRUE(d.form("Form14").visible());
    std::string text = d.control("Form14.Text1").state().text;
    EXPECT_NE(text.find("年報 月別値表の表示"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_FALSE(d.control("Form14.Text1").state().locked);
    d.click("Form14.mnu_close");
    EXPECT_FALSE(d.form("Form14").loaded());
}

TEST_F(TablebookTest, StationsAreRecordedInIndexOrderUpToSix) {
    Tree t;
    for (int s : {401, 412, 575, 662, 807, 887, 936})
        t.station(s, 2003);
    Driver d;
    chosen(d, t, {});
    EXPECT_TRUE(visible(d, "frmedit.Image1"));
    EXPECT_TRUE(visible(d, "frmedit.lblchiten(662)"));
    EXPECT_FALSE(visible(d, "frmedit.lblchiten(418)")); // no annual file
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "６地点まで選択できますが、３地点以上は用紙２枚になります。");
    EXPECT_FALSE(visible(d, "frmedit.cmdstart"));

    d.click("frmedit.lblchiten(936)");
    d.click("frmedit.lblchiten(412)");
    d.click("frmedit.lblchiten(662)");
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), " 3地点が選択されました。印刷は用紙２枚必要です");
    EXPECT_EQ(d.control("frmedit.lblchiten(412)").state().back_color, platform::ui::rgb(0, 0, 255));
    run(d, [](Tablebook& p) {
        EXPECT_EQ(p.st.chiten_count, 3);
        EXPECT_EQ(p.st.sel_chiten_no[1], 412);
        EXPECT_EQ(p.st.sel_chiten_no[2], 662);
        EXPECT_EQ(p.st.sel_chiten_no[3], 936);
        EXPECT_EQ(p.st.sel_chiten_name[2], "東京");
    });
    d.click("frmedit.lblchiten(662)"); // off again
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), " 2地点が選択されました");
    for (int s : {401, 575, 662, 807, 887})
        d.click("frmedit.lblchiten(" + std::to_string(s) + ")");
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "６地点目以降の選択は無効になります。");
    EXPECT_EQ(d.control("frmedit.lblmsg").state().fore_color, platform::ui::rgb(255, 0, 0));
    run(d, [](Tablebook& p) {
        EXPECT_EQ(p.st.chiten_count, 6);
        EXPECT_EQ(p.st.sel_chiten_no[6], 887); // 936, the seventh in index order, is not used
    });
    EXPECT_EQ(d.control("frmedit.lblchiten(936)").state().back_style, 1);
}

TEST_F(TablebookTest, AStationMissingFromTheNameListIsNeverCounted) {
    Tree t;
    t.station(412, 2003);
    t.station(662, 2003);
    // A name list of our own without 662, and with a record outside the table.
    fs::create_directories(t.prog());
    shared::fixtures::write_bytes(t.prog(), "chiten.txt",
                                  platform::text::utf8_to_cp932_lossy("412,\"札幌\"\r\n1000,\"外\"\r\n"));
    Driver d;
    chosen(d, t, {662});
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), " 0地点が選択されました");
    d.click("frmedit.cmdstart");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form7").loaded());
}

TEST_F(TablebookTest, AMissingNameListEndsTheProgramWithAMessage) {
    Tree t;
    Driver d;
    d.start("tablebook", DriverOptions{.dir = t.prog().string(), .bare = true});
    ASSERT_TRUE(d.box());
    EXPECT_NE(d.box()->msg.prompt.find("chiten.txt"), std::string::npos);
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(TablebookTest, MonthlyWindowShowsSteppsCopiesAndCloses) {
    Tree t;
    t.station(412, 2003);
    t.station(662, 2003, false); // no 10-day/monthly file
    t.station(936, 2003);
    Driver d;
    chosen(d, t, {412, 662, 936});
    d.click("frmedit.cmdstart");
    ASSERT_TRUE(d.form("Form7").visible());
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(caption(d, "Form7.lblchiten"), "412 札幌" + std::string(28, ' '));
    auto& g1 = d.grid("Form7.MSFlexGrid1");
    auto& g2 = d.grid("Form7.MSFlexGrid2");
    EXPECT_EQ(g1.rows(), 15);
    EXPECT_EQ(g1.cols(), 25);
    EXPECT_EQ(g2.cols(), 26);
    EXPECT_EQ(g1.text_matrix(0, 1), "気圧");
    EXPECT_EQ(g1.text_matrix(1, 4), "日最高の平均");
    EXPECT_EQ(g1.text_matrix(2, 0), "1月");
    EXPECT_EQ(g1.text_matrix(14, 0), "年");
    EXPECT_EQ(g1.text_matrix(2, 3), " 41.3 ");
    EXPECT_EQ(g1.text_matrix(13, 3), " 42.4 ");
    EXPECT_EQ(g1.text_matrix(14, 3), " 99.9 ");
    EXPECT_EQ(g1.text_matrix(14, 1), "1013.0)");
    EXPECT_EQ(g1.text_matrix(14, 7), " × ");
    EXPECT_EQ(g1.text_matrix(3, 16), " NE ");
    EXPECT_EQ(g2.text_matrix(2, 1), " 100.1 ");
    EXPECT_EQ(g2.text_matrix(14, 1), "1999.9 ");
    EXPECT_FALSE(d.control("Form7.mnu_chiten_back").state().enabled);
    EXPECT_TRUE(d.control("Form7.mnu_chiten_forward").state().enabled);

    d.click("Form7.mnu_chiten_forward");
    EXPECT_EQ(caption(d, "Form7.lblchiten"), "662 東京" + std::string(28, ' '));
    EXPECT_EQ(g1.text_matrix(2, 3), "      "); // the month of a station without its 10-day/monthly file
    EXPECT_EQ(g1.text_matrix(14, 3), " 99.9 ");
    d.click("Form7.mnu_chiten_forward");
    EXPECT_FALSE(d.control("Form7.mnu_chiten_forward").state().enabled);
    EXPECT_TRUE(d.control("Form7.mnu_chiten_back").state().enabled);
    d.click("Form7.mnu_chiten_back");
    d.click("Form7.mnu_chiten_back");
    EXPECT_FALSE(d.control("Form7.mnu_chiten_back").state().enabled);

    d.click("Form7.mnu_clip");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    auto lines = split_lines(d.clipboard());
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "412\t札幌" + std::string(28, ' '));
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(platform::text::split(lines[i], "\t").size(), 50u) << i;
    EXPECT_EQ(platform::text::split(lines[3], "\t")[0], "1月");
    EXPECT_EQ(platform::text::split(lines[15], "\t")[25], "1999.9 ");

    d.click("Form7.mnu_close");
    EXPECT_FALSE(d.form("Form7").loaded());
    EXPECT_FALSE(d.control("frmedit.Option1").state().value);
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "");
    EXPECT_FALSE(visible(d, "frmedit.Image1"));
    EXPECT_FALSE(visible(d, "frmedit.lblchiten(412)"));
    EXPECT_TRUE(visible(d, "frmedit.cmdstart"));
    // The start again opens the same table.
    d.click("frmedit.cmdstart");
    EXPECT_TRUE(d.form("Form7").visible());
    EXPECT_EQ(caption(d, "Form7.lblchiten"), "412 札幌" + std::string(28, ' '));
}

// Each fault a disc copy shows in a chosen station's annual or monthly file: one that is there but cannot be
// read ends the read with a box naming it and its reason, and no table comes up; one garbled is named with
// what is wrong with it before its table, one cut is read as it stands; a year folder that may not be looked into is named at the
// start; a missing monthly file leaves the station's months empty without a word.
TEST_F(TablebookTest, AStationFileThatCannotBeReadIsNamed) {
    RUN_AS_UNPRIVILEGED_USER();
    using Kind = shared::fixtures::DiscFault::Kind;
    for (const auto& c : shared::fixtures::disc_fault_cases()) {
        for (bool annual : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (annual ? " annual" : " statistics"));
            Tree t;
            t.station(412, 2003);
            t.station(662, 2003);
            const fs::path file =
                t.data() / (annual ? sa_fixture_path(2003, 662) : s10::fixture_path(2003, "662"));
            ASSERT_TRUE(c.put(file));
            Driver d;
            if (c.name == "nofolder" &&
                annual) { // the year's folder may not be looked into: named at the start
                d.start("tablebook", t.options());
                ASSERT_NE(d.box(), nullptr);
                EXPECT_EQ(d.box()->msg.prompt, "年別値のフォルダを読み込めませんでした。\r\n" +
                                                   file.parent_path().string() + ": " + c.reason);
                d.answer("ok");
                EXPECT_TRUE(d.control("frmedit.lstyear").state().items.empty());
                c.undo(file);
                continue;
            }
            if (c.kind == Kind::missing && annual) { // a station without its annual file is not on the map
                start(d, t);
                d.click("frmedit.Option0");
                d.click("frmedit.Option1");
                EXPECT_FALSE(d.control("frmedit.lblchiten(662)").state().visible);
                continue;
            }
            chosen(d, t, {412, 662});
            d.click("frmedit.cmdstart");
            if (c.kind == Kind::missing) {
                // A station without its statistics file reads as one without their months.
                EXPECT_EQ(d.box(), nullptr);
                EXPECT_TRUE(d.form("Form7").visible());
                continue;
            }
            if (c.name == "half") { // cut inside a line: read as it stands, as a file without its last line end
                EXPECT_EQ(d.box(), nullptr);
                EXPECT_TRUE(d.form("Form7").visible());
                continue;
            }
            ASSERT_NE(d.box(), nullptr);
            if (c.kind == Kind::damaged) {
                EXPECT_EQ(d.box()->msg.prompt,
                          "ファイルの内容が正しくありません。読み込めた値を表示します。\r\n" + file.string() +
                              ": " + c.reason);
                d.answer("ok");
                EXPECT_TRUE(d.form("Form7").visible());
                continue;
            }
            // A folder that may not be looked into stops the read at the first station's file in it.
            const fs::path named = c.name == "nofolder" ? t.data() / s10::fixture_path(2003, "412") : file;
            EXPECT_EQ(d.box()->msg.prompt,
                      "ファイルを読み込めませんでした。\r\n" + named.string() + ": " + c.reason);
            d.answer("ok");
            EXPECT_FALSE(d.form("Form7").loaded());
            c.undo(file);
        }
    }
}

// A record file is read as it stands to its end: a last line without its line end, a short last line and an
// empty file show their values (an empty file none) without a word. Only a byte that is no text is named,
// and what the file holds is still shown.
TEST_F(TablebookTest, ARecordFileIsReadAsItStands) {
    const std::string no_text = "文字でないバイトが含まれています";
    struct Case {
        const char* name;
        bool annual;
        std::function<std::string(std::string)> change; // of the file's bytes
        std::string year_temp, december_temp;            // the cells the table shows
        std::string reason;                              // told in a box, or nothing
    };
    auto without_last_end = [](std::string b) { return b.substr(0, b.size() - 2); };
    // The December line stops after the mean temperature's cell (columns 57 to 61), its end kept.
    auto short_last_line = [](std::string b) {
        const std::size_t last = b.rfind("\r\n", b.size() - 3) + 2;
        return b.substr(0, last + 61) + "\r\n";
    };
    auto empty = [](std::string) { return std::string(); };
    auto stray_byte = [](std::string b) {
        b[b.size() / 2] = '\x01';
        return b;
    };
    const Case cases[] = {
        {"annual without its last line end", true, without_last_end, " 99.9 ", " 42.4 ", ""},
        {"statistics without their last line end", false, without_last_end, " 99.9 ", " 42.4 ", ""},
        {"statistics with a short last line", false, short_last_line, " 99.9 ", " 42.4 ", ""},
        {"empty annual", true, empty, "      ", " 42.4 ", ""},
        {"empty statistics", false, empty, " 99.9 ", "      ", ""},
        {"statistics with a byte that is no text", false, stray_byte, " 99.9 ", " 42.4 ", no_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        t.station(412, 2003);
        const fs::path file = t.data() / (c.annual ? sa_fixture_path(2003, 412) : s10::fixture_path(2003, "412"));
        auto read = platform::files::read_file(file.string());
        ASSERT_TRUE(read);
        const std::string bytes = c.change(*read);
        ASSERT_TRUE(shared::fixtures::write_bytes(file.parent_path(), file.filename().string(), bytes));
        Driver d;
        chosen(d, t, {412});
        d.click("frmedit.cmdstart");
        if (c.reason.empty()) {
            EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
        } else {
            ASSERT_NE(d.box(), nullptr);
            EXPECT_EQ(d.box()->msg.prompt, "ファイルの内容が正しくありません。読み込めた値を表示します。\r\n" +
                                               file.string() + ": " + c.reason);
            d.answer("ok");
        }
        ASSERT_TRUE(d.form("Form7").visible());
        auto& g1 = d.grid("Form7.MSFlexGrid1");
        EXPECT_EQ(g1.text_matrix(14, 3), c.year_temp);
        EXPECT_EQ(g1.text_matrix(13, 3), c.december_temp);
    }
}

TEST_F(TablebookTest, TheNarrowScreenUsesTheSmallLayout) {
    Tree t;
    t.station(412, 2003);
    for (int width_px : {933, 934}) { // 13995 and 14010 twips
        Driver d;
        d.backend().set_screen(width_px, 1000);
        chosen(d, t, {412});
        d.click("frmedit.cmdstart");
        auto& g = d.grid("Form7.MSFlexGrid1");
        bool wide = width_px * 15 > 14000;
        EXPECT_DOUBLE_EQ(g.state().font.size, wide ? 11 : 10) << width_px;
        EXPECT_EQ(g.height(), wide ? 4800 : 3615);
        EXPECT_EQ(d.grid("Form7.MSFlexGrid2").top(), wide ? 5600 : 4500);
        int w = width_px * 15 - (wide ? 600 : 450);
        EXPECT_EQ(g.col_width(1),
                  static_cast<int>(std::lround((wide ? 1.0 : 0.75) * w / (wide ? 15.0 : 8.0) + 200)));
    }
}

TEST_F(TablebookTest, AllStationWindowByMonthAndYear) {
    Tree t;
    t.station(401, 2003);
    t.station(532, 2003); // not read by the all-station reader
    t.station(662, 2003, false);
    t.station(991, 2003);
    Driver d;
    start(d, t);
    d.click("frmedit.Option0");
    d.click("frmedit.option2");
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "全地点表示します");
    d.click("frmedit.cmdstart");
    ASSERT_TRUE(d.form("Form17").visible());
    EXPECT_EQ(caption(d, "Form17.lbltitle"), "2003年の値(全年)");
    auto& g = d.grid("Form17.MSFlexGrid1");
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.cols(), 50);
    EXPECT_EQ(g.text_matrix(1, 0), "地点＼要素");
    EXPECT_EQ(g.text_matrix(2, 0), "401稚内   ");
    EXPECT_EQ(g.text_matrix(3, 0), "662東京   ");
    EXPECT_EQ(g.text_matrix(4, 0), "991南鳥島  ");
    EXPECT_EQ(g.text_matrix(2, 3), " 99.9 ");
    EXPECT_EQ(g.text_matrix(2, 7), " × ");
    EXPECT_EQ(g.text_matrix(2, 25), "1999.9 ");
    d.click("Form17.mnu_3");
    EXPECT_EQ(caption(d, "Form17.lbltitle"), "2003年3月の月別値");
    EXPECT_EQ(g.text_matrix(2, 3), " 40.4 ");
    EXPECT_EQ(g.text_matrix(3, 3), "      ");
    EXPECT_EQ(g.text_matrix(4, 3), " 99.4 ");
    d.click("Form17.mnu_clip");
    d.answer("ok");
    auto lines = split_lines(d.clipboard());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "2003年3月の月別値");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(platform::text::split(lines[i], "\t").size(), 50u);
    EXPECT_EQ(lines[1].substr(0, 1), "\t");
    d.click("Form17.mnu_close");
    EXPECT_FALSE(d.form("Form17").loaded());
    EXPECT_FALSE(d.control("frmedit.option2").state().value);
    // The month last chosen is kept for the next start.
    d.click("frmedit.cmdstart");
    EXPECT_EQ(caption(d, "Form17.lbltitle"), "2003年3月の月別値");
}

TEST_F(TablebookTest, ClosingTheAllStationWindowLeavesTheChosenStationsWindowWhole) {
    Tree t;
    t.station(412, 2003);
    t.station(662, 2003);
    t.station(936, 2003);
    Driver d;
    chosen(d, t, {412, 936});
    d.click("frmedit.cmdstart");
    d.click("frmedit.Option0");
    d.click("frmedit.option2");
    d.click("frmedit.cmdstart");
    d.click("Form17.mnu_close");
    // Form7 keeps its two stations and their cells: stepping and printing stay within them.
    auto& g1 = d.grid("Form7.MSFlexGrid1");
    d.click("Form7.mnu_chiten_forward");
    EXPECT_EQ(caption(d, "Form7.lblchiten"), "936 那覇" + std::string(28, ' '));
    EXPECT_EQ(g1.text_matrix(2, 3), " 93.7 ");
    EXPECT_FALSE(d.control("Form7.mnu_chiten_forward").state().enabled);
    run(d, [](Tablebook& p) { EXPECT_EQ(p.Form7.tables().count, 2); });
}

TEST_F(TablebookTest, Table60WindowSplitsValueAndDay) {
    Tree t;
    t.station(412, 2003);
    t.station(662, 2003, false);
    Driver d;
    start(d, t);
    d.click("frmedit.Option7");
    EXPECT_FALSE(visible(d, "frmedit.Frame2"));
    d.click("frmedit.cmdstart");
    ASSERT_TRUE(d.form("Form15").visible());
    auto& g = d.grid("Form15.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 27);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 25), "年");
    EXPECT_EQ(g.text_matrix(1, 26), "起日");
    EXPECT_EQ(g.text_matrix(2, 0), "412札幌   ");
    EXPECT_EQ(g.text_matrix(2, 1), "  10.5 ");
    EXPECT_EQ(g.text_matrix(2, 2), " 1 ");
    EXPECT_EQ(g.text_matrix(2, 23), " 120.5 ");
    EXPECT_EQ(g.text_matrix(2, 24), "12 ");
    EXPECT_EQ(g.text_matrix(2, 25), " 123.4 ");
    EXPECT_EQ(g.text_matrix(2, 26), " 7.15 ");
    // Without the 10-day/monthly file the months are blank; the year keeps its date.
    EXPECT_EQ(g.text_matrix(3, 1), "       ");
    EXPECT_EQ(g.text_matrix(3, 26), " 7.15 ");
    d.click("Form15.mnu_clip");
    d.answer("ok");
    auto lines = split_lines(d.clipboard());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "24時間降水量の月最大値");
    EXPECT_EQ(platform::text::split(lines[3], "\t").size(), 27u);
    d.click("Form15.mnu_close");
    EXPECT_FALSE(d.form("Form15").loaded());
    EXPECT_FALSE(d.control("frmedit.Option7").state().value);
}

TEST_F(TablebookTest, CsvFileOfAllStations) {
    Tree t;
    t.station(401, 2003);
    t.station(662, 2003, false);
    t.station(991, 2003);
    Driver d;
    start(d, t);
    d.click("frmedit.Option0");
    d.click("frmedit.Option13");
    EXPECT_EQ(caption(d, "frmedit.lblmsg"), "全地点ファイル化します");
    d.click("frmedit.cmdstart");
    ASSERT_TRUE(d.form("Form3").visible());
    // Cancel: nothing read, nothing written, the window stays.
    d.click("Form3.cmd99");
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->file.filter, "csvファイル(*.csv)|*.csv|すべてのファイル(*.*)|*.*");
    d.file_cancel();
    EXPECT_TRUE(d.form("Form3").visible());

    std::string out = (t.root.path() / "all").string(); // no extension added
    platform::files::write_file_atomic(out, "old");
    d.click("Form3.cmd99");
    d.file(out);
    ASSERT_TRUE(d.box());
    EXPECT_EQ(d.box()->msg.prompt, "ファイルを作成しました。");
    EXPECT_EQ(d.box()->msg.title, "終了");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_FALSE(d.form("Form5").loaded());
    auto bytes = platform::files::read_file(out);
    ASSERT_TRUE(bytes);
    std::string text = platform::text::cp932_to_utf8(*bytes);
    auto lines = split_lines(text);
    ASSERT_EQ(lines.size(), 2u + 13u * 3u); // replaced without a question
    EXPECT_EQ(platform::text::split(lines[0], ",").size(), 51u);
    EXPECT_EQ(platform::text::split(lines[1], ",").size(), 51u);
    EXPECT_EQ(lines[0].rfind("\"要素\",\"\",\"気圧\",", 0), 0u);
    EXPECT_EQ(platform::text::split(lines[2], ",").size(), 52u);
    EXPECT_EQ(lines[2].rfind("\"401稚内   \",\"  1 \",", 0), 0u);
    EXPECT_NE(lines[2].back(), ',');
    EXPECT_EQ(platform::text::split(lines[2], ",")[4], "\" 40.2 \"");
    EXPECT_EQ(platform::text::split(lines[2], ",")[51], "\"  1 \"");
    EXPECT_EQ(platform::text::split(lines[14], ",")[51], "\"  年 \"");
    // A station without its 10-day/monthly file: under its own number and name, as the screen's table names
    // it, its monthly cells empty and its year's there; the file goes on after it.
    for (std::size_t m = 0; m < 13; ++m)
        EXPECT_EQ(lines[15 + m].rfind("\"662東京   \",", 0), 0u) << lines[15 + m];
    EXPECT_EQ(platform::text::split(lines[15], ",")[4], "\"      \"");
    EXPECT_NE(platform::text::split(lines[27], ",")[4], "\"      \"");
    EXPECT_EQ(lines[28].rfind("\"991南鳥島  \",", 0), 0u) << lines[28];
}

TEST_F(TablebookTest, CsvOfAYearWithoutAnnualFilesWritesNothing) {
    Tree t;
    t.station(401, 2003);
    Driver d;
    start(d, t);
    run(d, [](Tablebook& p) { p.st.sel_year = "2002"; });
    d.click("frmedit.Option0");
    d.click("frmedit.Option13");
    d.click("frmedit.cmdstart");
    std::string out = (t.root.path() / "none.csv").string();
    d.click("Form3.cmd99");
    d.file(out);
    ASSERT_TRUE(d.box());
    EXPECT_NE(d.box()->msg.prompt.find("ファイルは作成しませんでした"), std::string::npos);
    d.answer("ok");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(d.app().mouse_pointer(), platform::ui::pointer::Arrow);
    EXPECT_TRUE(d.form("Form3").visible());
}

} // namespace
} // namespace tablebook::testing
