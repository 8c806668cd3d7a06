// hazardstats driven as a user would: the start with and without its code table, the data search's messages,
// the year lists, the item and area options, the map marks, and runs of the three kinds for the nation and
// for chosen areas with their summary table, months, zero styles, copy, clicks and close, on small data trees
// written by the fixture writers.
#include "apps/hazardstats/fixtures/code_table_writer.h"
#include "platform/headless/driver.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/bad_content.h"
#include "shared/formats/settings_file.h"
#include "shared/hazard/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

void register_hazardstats();

namespace {

namespace fs = std::filesystem;
namespace hz = shared::hazard;
namespace hfx = shared::hazard::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

hz::RecordHeader entry(int office, int area, int year_word, int month,
                       std::vector<std::pair<int, int>> words) {
    hz::RecordHeader h = hfx::header(office, area, year_word, 1, month, 1);
    for (auto [w, v] : words)
        h.w[static_cast<std::size_t>(w)] = static_cast<std::int16_t>(v);
    return h;
}

struct Tree {
    TempFolder root{"hazardstats"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    std::vector<hz::RecordHeader> entries;

    Tree() {
        fs::create_directories(prog());
        fs::create_directories(data() / "sgdata");
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/saigai_zurude.txt", data().string()),
                  platform::files::FileError::none);
    }
    // Tokyo 1998 May: 12345 events of abnormal weather 10 and disaster 10; Osaka 2003 July: one event without
    // a disaster; Ishikari 1985 without a month; Fukuoka 2005 April: codes 99.
    void standard() {
        Tree& t = *this;
        t.entries.assign(12345, entry(662, 44, 98, 5, {{9, 10}, {13, 10}}));
        t.entries.push_back(entry(772, 62, 3, 7, {{9, 20}}));
        t.entries.push_back(entry(412, 14, 85, 0, {{9, 30}, {13, 40}}));
        t.entries.push_back(entry(807, 82, 2005, 4, {{9, 99}, {13, 99}}));
        t.table();
        hz::EventRecord a;
        a.header = hfx::header(662, 44, 98, 1, 5, 3);
        a.damage[1] = {10, 12345};
        a.damage[2] = {70, 5};
        t.record(a, 1998, 1, hz::Layout::short_big_endian);
        hz::EventRecord b;
        b.header = hfx::header(772, 62, 3, 3, 7, 9);
        b.damage[1] = {11, -7};
        b.damage[2] = {71, 1};
        b.damage[3] = {72, 9};
        b.damage[4] = {11, 4};
        t.record(b, 2003, 3, hz::Layout::short_little_endian);
        hz::EventRecord c;
        c.header = hfx::header(807, 82, 5, 45, 4, 1);
        c.damage[60] = {20, 3};
        t.record(c, 2005, 45, hz::Layout::long_big_endian);
    }
    void table() const {
        shared::fixtures::write_bytes(data(), "sgdata/sgtable.stb", hfx::search_table_bytes(entries));
    }
    void record(const hz::EventRecord& r, int year, int serial, hz::Layout layout) const {
        shared::fixtures::write_bytes(data() / "sgdata",
                                      hfx::record_path(r.header.word(2), year, serial, r.header.word(1)),
                                      hfx::record_bytes(r, layout));
    }
    DriverOptions options(bool bare = false) const {
        return DriverOptions{.dir = prog().string(), .bare = bare};
    }
};

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}
std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
std::vector<std::string> items(Driver& d, const std::string& t) {
    std::vector<std::string> v;
    for (const auto& i : d.control(t).state().items)
        v.push_back(i.text);
    return v;
}
std::string box_text(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v = platform::text::split(text, "\r\n");
    if (!v.empty() && v.back().empty())
        v.pop_back();
    return v;
}
int column_of(Driver& d, const std::string& heading) {
    auto& g = d.grid("Form2.MSFlexGrid1");
    for (int c = 0; c < g.cols(); ++c)
        if (g.text_matrix(0, c) == heading)
            return c;
    return -1;
}

class HazardstatsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        static std::once_flag once;
        std::call_once(once, [] { register_hazardstats(); });
    }
    // Years, kind (Option1..3) and the nation or the areas on the map, then Start.
    static void run(Driver& d, const std::string& first, const std::string& last, int kind,
                    const std::vector<int>& areas = {}) {
        d.pick("FrmEdit.lststartyear", first);
        d.pick("FrmEdit.lstendyear", last);
        d.click("FrmEdit.Option" + std::to_string(kind));
        d.click(areas.empty() ? "FrmEdit.Option4" : "FrmEdit.Option5");
        for (int a : areas)
            d.click("FrmEdit.Label1(" + std::to_string(a) + ")");
        d.click("FrmEdit.cmdstart");
    }
};

TEST_F(HazardstatsTest, WithoutItsCodeTableTheProgramSaysSoAndEnds) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options(true));
    EXPECT_TRUE(contains(box_text(d), "ijoint2.tbl"));
    EXPECT_TRUE(contains(
        box_text(d), "が見つからないのでプログラムを終了します。ＣＤＲＯＭからインストールしてください。"));
    d.answer("ok");
    EXPECT_TRUE(d.ended());
}

TEST_F(HazardstatsTest, DataSearchMessages) {
    struct Case {
        const char* what;
        std::vector<hz::RecordHeader> entries;
        bool table;
        std::string message;
        std::vector<std::string> years;
    };
    const std::string two_lines = "開始と終了年を選択してください。\r\n";
    const Case cases[] = {
        {"one early year",
         {entry(662, 44, 85, 1, {{9, 10}}), entry(662, 44, 3, 1, {{9, 10}})},
         true,
         "開始と終了年を選択してください。",
         {"1985", "2003"}},
        {"no early year, skipped words",
         {entry(662, 44, 3, 1, {{9, 10}}), entry(0, 44, 98, 1, {}), entry(662, 44, 50, 1, {}),
          entry(662, 44, 1950, 1, {}), entry(662, 44, 2006, 1, {})},
         true,
         two_lines,
         {"2003", "2006"}},
        {"most years after 2050",
         {entry(662, 44, 3, 1, {}), entry(662, 44, 2051, 1, {}), entry(662, 44, 2052, 1, {})},
         true,
         "　データのファイルが無いか、ドライブの準備ができていません。\r\n　パスを設定し直してください。",
         {}},
        {"no table", {}, false, "にファイルが見つかりません。パスを設定し直して下さい。", {}},
    };
    for (const Case& c : cases) {
        Tree t;
        t.entries = c.entries;
        if (c.table)
            t.table();
        Driver d;
        d.start("hazardstats", t.options());
        const std::string msg = caption(d, "FrmEdit.lblmsg");
        EXPECT_TRUE(msg.rfind(c.message, 0) == 0 || contains(msg, c.message)) << c.what << ": " << msg;
        if (c.message == two_lines) {
            EXPECT_GT(msg.size(), two_lines.size()) << c.what;
        }
        EXPECT_EQ(items(d, "FrmEdit.lststartyear"), c.years) << c.what;
        EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().enabled) << c.what;
    }
}

// Entries of an area no table holds or of a year no disc holds, a few among sound ones, are passed over: the
// table is named once with their count and the sound entries' years are listed.
TEST_F(HazardstatsTest, AFewForeignEntriesArePassedOverAndTheTableNamed) {
    Tree t;
    t.entries = {entry(662, 44, 98, 1, {{9, 10}}), entry(662, 150, 99, 1, {{9, 10}}),
                 entry(662, 44, 2051, 1, {}), entry(662, 44, 3, 1, {{9, 10}})};
    t.table();
    const fs::path table = t.data() / "sgdata" / "sgtable.stb";
    Driver d;
    d.start("hazardstats", t.options());
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              "検索用テーブルファイルの一部の項目が正しい形式ではありません。ほかの項目を使います。\r" +
                  table.string() + ": 2 項目が正しい形式ではありません");
    d.answer("ok");
    EXPECT_EQ(d.box(), nullptr) << d.box()->msg.prompt;
    EXPECT_EQ(items(d, "FrmEdit.lststartyear"), (std::vector<std::string>{"1998", "2003"}));
}

TEST_F(HazardstatsTest, WithoutSettingsTheMenuStillComesUp) {
    Tree t;
    t.standard();
    fs::remove(t.prog() / "saigai_zurude.txt");
    Driver d;
    d.start("hazardstats", t.options());
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.form("FrmEdit").visible());
    EXPECT_TRUE(items(d, "FrmEdit.lststartyear").empty());
    d.click("FrmEdit.cmdpath");
    EXPECT_TRUE(contains(caption(d, "Form12.lblcurrentpath"), "とりあえず d: を設定します。"));
}

TEST_F(HazardstatsTest, YearListsAndOptions) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options());
    EXPECT_EQ(items(d, "FrmEdit.lststartyear"), (std::vector<std::string>{"1985", "1998", "2003", "2005"}));
    d.pick("FrmEdit.lststartyear", "2003");
    EXPECT_EQ(items(d, "FrmEdit.lstendyear"), (std::vector<std::string>{"2003", "2005"}));
    EXPECT_FALSE(d.control("FrmEdit.Frame1").state().visible);
    d.pick("FrmEdit.lstendyear", "2005");
    EXPECT_TRUE(d.control("FrmEdit.Frame1").state().visible);
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
    d.click("FrmEdit.Option3");
    EXPECT_TRUE(contains(caption(d, "FrmEdit.lblmsg"), "全国分１年につき３分以上かかる年があります。"));
    EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().enabled);
    d.click("FrmEdit.Option5");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "１４都府県・支庁まで選択できます");
    EXPECT_TRUE(d.control("FrmEdit.cmdclear").state().visible);
    EXPECT_TRUE(d.control("FrmEdit.Label1(44)").state().visible);
    EXPECT_FALSE(d.control("FrmEdit.Label1(92)").state().visible); // not in the code table
    d.click("FrmEdit.Option1");
    EXPECT_FALSE(d.control("FrmEdit.Label1(44)").state().visible);
    EXPECT_EQ(d.control("FrmEdit.Option4").state().value, 1);
}

TEST_F(HazardstatsTest, TheMapTakesFourteenAreasAndClearThenStartRunsNothing) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options());
    d.pick("FrmEdit.lststartyear", "1985");
    d.pick("FrmEdit.lstendyear", "2005");
    d.click("FrmEdit.Option5");
    d.click("FrmEdit.Label1(11)");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "あと 13 都府県・支庁選択できます");
    for (int a = 12; a <= 24; ++a)
        d.click("FrmEdit.Label1(" + std::to_string(a) + ")");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "あと 0 都府県・支庁選択できます");
    d.click("FrmEdit.Label1(44)");
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"),
              "最大１４都府県・支庁までしか選択できません。\r\n今の選択は無効にします。");
    EXPECT_EQ(d.control("FrmEdit.Label1(44)").state().back_style, 0);
    EXPECT_EQ(d.control("FrmEdit.Label1(24)").state().back_style, 1);
    d.click("FrmEdit.Label1(24)"); // off again: room for one
    EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "あと 1 都府県・支庁選択できます");
    d.click("FrmEdit.cmdclear");
    EXPECT_EQ(d.control("FrmEdit.Label1(11)").state().back_style, 0);
    d.click("FrmEdit.cmdstart");
    EXPECT_EQ(box_text(d), "地域を選択してください。");
    d.answer("ok");
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
    EXPECT_FALSE(d.form("Form2").loaded());
}

TEST_F(HazardstatsTest, NationRunsOfEachKind) {
    struct Case {
        int kind, rows;
        const char* corner;
        int code_row;             // the row of the item the Tokyo events carry
        std::string area, nation; // its cells
        const char* title;
    };
    const Case cases[] = {
        {1, 49, "異常気象名＼府県", 1, "12345", "12,345", "異常気象発生件数集計表（1985年～ 2005年の合計）"},
        {2, 59, "気象災害名＼府県", 3, "12345", "12,345", "気象災害発生件数集計表（1985年～ 2005年の合計）"},
        {3, 44, "被害項目名＼府県", 1, "12,345", "12,345", "気象災害被害集計表（1985年～ 2005年の合計）"},
    };
    Tree t;
    t.standard();
    for (const Case& c : cases) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, "1985", "2005", c.kind);
        auto& g = d.grid("Form2.MSFlexGrid1");
        EXPECT_EQ(g.rows(), c.rows) << c.kind;
        EXPECT_EQ(g.cols(), 64) << c.kind;
        EXPECT_EQ(g.text_matrix(0, 0), c.corner);
        EXPECT_EQ(g.text_matrix(0, 63), "全国合計");
        EXPECT_EQ(g.text_matrix(0, 1), "宗谷");
        EXPECT_EQ(g.text_matrix(0, 62), "八重山");
        EXPECT_EQ(caption(d, "Form2.lblyyyy"), c.title);
        const int tokyo = column_of(d, "東京");
        EXPECT_EQ(g.text_matrix(c.code_row, tokyo), c.area) << c.kind;
        EXPECT_EQ(g.text_matrix(c.code_row, 63), c.nation) << c.kind;
        EXPECT_EQ(g.text_matrix(c.code_row, 1), "0") << c.kind;
        // The separator rows run across every column.
        const int sep = c.kind == 2 ? 2 : 4;
        EXPECT_EQ(g.text_matrix(sep, 0).substr(0, 10), "----------") << c.kind;
        EXPECT_EQ(g.text_matrix(sep, 63), g.text_matrix(sep, 0));
    }
}

TEST_F(HazardstatsTest, KindTwoCountsEventsWithoutDisasterAndKindThreeTheDamageRules) {
    Tree t;
    t.standard();
    {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, "2003", "2005", 2, {62, 82});
        auto& g = d.grid("Form2.MSFlexGrid1");
        EXPECT_EQ(g.cols(), 3);
        EXPECT_EQ(g.text_matrix(1, 0), "災害なし");
        EXPECT_EQ(g.text_matrix(1, 1), "1");
        EXPECT_EQ(g.text_matrix(58, 2), "1"); // code 99
        EXPECT_EQ(caption(d, "Form2.lblyyyy"), "気象災害発生件数集計表（2003年～ 2005年の合計）");
    }
    {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, "1998", "2005", 3, {44, 62, 82});
        auto& g = d.grid("Form2.MSFlexGrid1");
        EXPECT_EQ(g.cols(), 4);
        EXPECT_EQ(g.text_matrix(0, 1), "東京");
        EXPECT_EQ(g.text_matrix(1, 0), "死者・行方不明（人）");
        EXPECT_EQ(g.text_matrix(1, 1), "12,345");
        EXPECT_EQ(g.text_matrix(2, 2), "4"); // code 11: -7 counts as 0
        EXPECT_EQ(g.text_matrix(42, 0), "交通障害（件）");
        EXPECT_EQ(g.text_matrix(42, 1), "1"); // code 70 counts the record
        EXPECT_EQ(g.text_matrix(43, 2), "1"); // code 71
        EXPECT_EQ(g.text_matrix(5, 3), "3");  // code 20 of a long record's 60th entry
        EXPECT_EQ(caption(d, "Form2.lblbiko"), "府県名をクリックすると被害名×年の表示に変わります。");
    }
}

TEST_F(HazardstatsTest, TitlesMonthsAndZeroStyles) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options());
    run(d, "1998", "1998", 1, {44, 62, 14});
    auto& g = d.grid("Form2.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 4);
    EXPECT_EQ(g.text_matrix(0, 1), "石狩");
    EXPECT_EQ(caption(d, "Form2.lblyyyy"), "異常気象発生件数集計表（1998年）");
    EXPECT_EQ(caption(d, "Form2.lblbiko"),
              "府県名か全国合計をクリックすると異常気象名×年の表示に変わります。");
    EXPECT_EQ(g.text_matrix(1, 2), "12345");
    d.click("Form2.mnu_apr");
    EXPECT_EQ(caption(d, "Form2.lblyyyy"), "4月の異常気象発生件数集計表（1998年）");
    EXPECT_EQ(g.text_matrix(1, 2), "0");
    EXPECT_TRUE(d.control("Form2.mnu_apr").state().checked);
    EXPECT_FALSE(d.control("Form2.mnu_nen").state().checked);
    d.click("Form2.mnu_may");
    EXPECT_EQ(g.text_matrix(1, 2), "12345");
    d.click("Form2.mnu_style3");
    EXPECT_EQ(g.text_matrix(1, 1), " ");
    EXPECT_EQ(g.text_matrix(4, 1).substr(0, 5), "-----");
    d.click("Form2.mnu_style2");
    EXPECT_EQ(g.text_matrix(1, 1), "-");
    d.click("Form2.mnu_nen");
    EXPECT_EQ(caption(d, "Form2.lblyyyy"), "異常気象発生件数集計表（1998年）");
    // A new window marks the style in force.
    d.click("Form2.mnu_close");
    run(d, "1985", "1985", 1, {14});
    EXPECT_TRUE(d.control("Form2.mnu_style2").state().checked);
    EXPECT_FALSE(d.control("Form2.mnu_style1").state().checked);
    // Month 0 is in no table.
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(12, 1), "-");
}

TEST_F(HazardstatsTest, CopyClicksAndASecondRunAfterTheClose) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options());
    run(d, "1985", "2005", 1);
    d.click("Form2.mnu_clip");
    EXPECT_EQ(box_text(d), "クリップボードに出力しました");
    d.answer("ok");
    auto lines = lines_of(d.clipboard());
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], "異常気象発生件数集計表（1985年～ 2005年の合計）");
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(platform::text::split(lines[i], "\t").size(), 64u) << i;
    struct Click {
        int row, col;
        const char* box;
        const char* opens;
    };
    for (Click c :
         {Click{0, 0, "クリックする場所が違います", ""}, Click{4, 0, "クリックする場所が違います", ""},
          Click{5, 5, "", ""}, Click{1, 0, "", "Form9"}, Click{48, 0, "", "Form9"}, Click{0, 63, "", "Form8"},
          Click{0, 3, "", "Form8"}}) {
        d.cell("Form2.MSFlexGrid1", c.row, c.col);
        EXPECT_EQ(box_text(d), c.box) << c.row << " " << c.col;
        if (d.box())
            d.answer("ok");
        for (const char* f : {"Form8", "Form9"}) {
            EXPECT_EQ(d.form(f).loaded(), std::string(c.opens) == f) << c.row << " " << c.col << " " << f;
            if (d.form(f).loaded())
                d.click(std::string(f) + ".mnu_close");
        }
    }
    const std::string before = d.grid("Form2.MSFlexGrid1").text_matrix(1, 63);
    d.click("Form2.mnu_close");
    EXPECT_FALSE(d.form("Form2").loaded());
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
    d.click("FrmEdit.cmdstart");
    EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(1, 63), before);
    EXPECT_EQ(before, "12,345");
}

TEST_F(HazardstatsTest, StartAfterTheTableHasGoneSaysSo) {
    Tree t;
    t.standard();
    Driver d;
    d.start("hazardstats", t.options());
    d.pick("FrmEdit.lststartyear", "1985");
    d.pick("FrmEdit.lstendyear", "2005");
    fs::remove(t.data() / "sgdata" / "sgtable.stb");
    d.click("FrmEdit.cmdstart");
    EXPECT_TRUE(contains(box_text(d), "にファイルが見つかりません。"));
    d.answer("ok");
    EXPECT_FALSE(d.ended());
    EXPECT_TRUE(d.control("FrmEdit.cmdstart").state().enabled);
}

// A search table that is there but cannot be read is named with its reason under the search's words, at the
// year search (the year lists stay empty) and at Start after the years were listed; a missing one keeps its
// own words.
TEST_F(HazardstatsTest, ASearchTableThatCannotBeReadIsNamed) {
    const std::string failed =
        "　データのファイルが無いか、ドライブの準備ができていません。\r\n　パスを設定し直してください。\r\n"
        "ファイルを読み込めませんでした。\r";
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        // A damaged table is tried below.
        if (c.damaged)
            continue;
        for (bool at_start : {false, true}) {
            Tree t;
            t.standard();
            const fs::path table = t.data() / "sgdata" / "sgtable.stb";
            if (!at_start) {
                ASSERT_TRUE(c.put(table)) << c.name;
            }
            Driver d;
            d.start("hazardstats", t.options());
            // A missing table is named as the program wrote its path.
            auto told = [&](const std::string& text) {
                if (c.missing)
                    return text.ends_with(
                        "sgtable.stbにファイルが見つかりません。パスを設定し直して下さい。");
                return text == failed + table.string() + ": " + c.reason;
            };
            if (!at_start) {
                EXPECT_TRUE(told(caption(d, "FrmEdit.lblmsg")))
                    << c.name << ": " << caption(d, "FrmEdit.lblmsg");
                EXPECT_TRUE(items(d, "FrmEdit.lststartyear").empty()) << c.name;
                c.undo(table);
                continue;
            }
            d.pick("FrmEdit.lststartyear", "1985");
            d.pick("FrmEdit.lstendyear", "2005");
            ASSERT_TRUE(c.put(table)) << c.name;
            d.click("FrmEdit.cmdstart");
            EXPECT_TRUE(told(box_text(d))) << c.name << ": " << box_text(d);
            d.answer("ok");
            EXPECT_FALSE(d.ended()) << c.name;
            c.undo(table);
        }
    }
}

// A search table of bytes of no format holds years no disc holds: it is named with why at the year search,
// and the year lists stay empty.
TEST_F(HazardstatsTest, ASearchTableOfBytesOfNoFormatIsNamed) {
    const std::string words = "　データのファイルが無いか、ドライブの準備ができていません。\r\n"
                              "　パスを設定し直してください。\r\n";
    for (const auto& c : shared::fixtures::disc_faults()) {
        if (c.name != "garbage")
            continue;
        Tree t;
        t.standard();
        const fs::path table = t.data() / "sgdata" / "sgtable.stb";
        ASSERT_TRUE(c.put(table));
        Driver d;
        d.start("hazardstats", t.options());
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), words + table.string() + ": " + shared::kBadContent);
        EXPECT_TRUE(items(d, "FrmEdit.lststartyear").empty());
    }
}

// A search table whose length is no whole number of entries, cut inside its last one or with bytes after it:
// the bytes after the last whole entry form no entry, and the whole entries are listed and counted with no
// word, at the year search and at Start after the years were listed.
TEST_F(HazardstatsTest, BytesAfterTheLastWholeEntryFormNoEntry) {
    struct Case {
        std::size_t trailing;
        bool at_start;
    } cases[] = {{1, false}, {24, false}, {47, false}, {47, true}};
    for (const auto& c : cases) {
        Tree t;
        t.standard();
        const fs::path table = t.data() / "sgdata" / "sgtable.stb";
        const std::string whole = hfx::search_table_bytes(t.entries);
        // The trailing bytes start another Tokyo entry of 1998, which would count if it were one.
        const std::string cut = whole + hfx::search_table_bytes({t.entries.front()}).substr(0, c.trailing);
        if (!c.at_start)
            shared::fixtures::write_bytes(t.data(), "sgdata/sgtable.stb", cut);
        Driver d;
        d.start("hazardstats", t.options());
        EXPECT_EQ(items(d, "FrmEdit.lststartyear"),
                  (std::vector<std::string>{"1985", "1998", "2003", "2005"}))
            << c.trailing;
        EXPECT_EQ(caption(d, "FrmEdit.lblmsg"), "開始と終了年を選択してください。") << c.trailing;
        if (c.at_start)
            shared::fixtures::write_bytes(t.data(), "sgdata/sgtable.stb", cut);
        run(d, "1985", "2005", 1);
        EXPECT_EQ(box_text(d), "") << c.trailing;
        ASSERT_TRUE(d.form("Form2").visible()) << c.trailing;
        auto& g = d.grid("Form2.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(1, column_of(d, "東京")), "12345") << c.trailing;
        EXPECT_EQ(g.text_matrix(1, 63), "12,345") << c.trailing;
    }
}

// A damage record under each disc fault is left out of the sums and named with why after the run: one that
// is there but cannot be read with the system's reason, one cut short or of bytes of no format (no layout's
// length, or no dates in its header) with its content; a missing one is passed over without a word. The
// records that can be read are summed.
TEST_F(HazardstatsTest, ADamageRecordUnderEachDiscFaultIsNamedAfterTheRun) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        Tree t;
        t.standard();
        hz::EventRecord record;
        record.header = hfx::header(412, 14, 98, 2, 2, 3);
        record.damage[1] = {10, 5};
        t.record(record, 1998, 2, hz::Layout::short_big_endian);
        const fs::path file = t.data() / "sgdata" / hfx::record_path(14, 1998, 2, 412);
        ASSERT_TRUE(c.put(file)) << c.name;
        Driver d;
        d.start("hazardstats", t.options());
        run(d, "1998", "1998", 3, {14, 44});
        if (c.missing) {
            EXPECT_EQ(d.box(), nullptr) << c.name;
        } else {
            // A folder that cannot be looked into is named once, for the files it may hold.
            const fs::path named = c.name == "nofolder" ? file.parent_path() : file;
            EXPECT_EQ(box_text(d), "被害の資料ファイルを読み込めませんでした。\r" + named.string() + ": " +
                                       (c.damaged ? shared::kBadContent : c.reason))
                << c.name;
            d.answer("ok");
        }
        ASSERT_TRUE(d.form("Form2").visible()) << c.name;
        auto& g = d.grid("Form2.MSFlexGrid1");
        EXPECT_EQ(g.text_matrix(0, 1), "石狩");
        EXPECT_EQ(g.text_matrix(1, 1), "0") << c.name;
        EXPECT_EQ(g.text_matrix(1, 2), "12,345") << c.name;
        c.undo(file);
    }
}

// A record whose month no table holds (13) is left out with one warning naming it; the rest of the run counts
// and the table comes up. Kinds 1 and 2 name the search table's entry, kind 3 the record file.
TEST_F(HazardstatsTest, ARecordOfNoMonthTheTablesHoldIsNamedOnce) {
    Tree t;
    t.standard();
    t.entries.push_back(entry(662, 44, 98, 13, {{9, 10}, {13, 10}}));
    t.entries.push_back(entry(662, 44, 98, 14, {{9, 10}, {13, 10}}));
    t.table();
    hz::EventRecord odd;
    odd.header = hfx::header(662, 44, 98, 2, 13, 3);
    odd.damage[1] = {10, 5};
    t.record(odd, 1998, 2, hz::Layout::short_big_endian);
    struct Case {
        int kind;
        std::string names, more, cell;
    } cases[] = {
        {1, "sgtable.stbの12349件目のデータは月が13で", "ほかに1件", "12345"},
        {3, "sg199802.662のデータは月が13で", "", "12,345"},
    };
    for (const Case& c : cases) {
        Driver d;
        d.start("hazardstats", t.options());
        run(d, "1998", "1998", c.kind, {44});
        const std::string text = box_text(d);
        EXPECT_TRUE(contains(text, c.names)) << text;
        EXPECT_TRUE(contains(text, "表に入らないため集計しませんでした。")) << text;
        EXPECT_EQ(contains(text, "ほかに"), !c.more.empty()) << text;
        if (!c.more.empty()) {
            EXPECT_TRUE(contains(text, c.more)) << text;
        }
        d.answer("ok");
        EXPECT_EQ(d.box(), nullptr) << "one warning for the run";
        EXPECT_EQ(d.grid("Form2.MSFlexGrid1").text_matrix(1, 1), c.cell) << c.kind;
    }
}

} // namespace
