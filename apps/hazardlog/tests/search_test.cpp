#include "apps/hazardlog/tests/harness.h"

#include "platform/files/error.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"
#include "shared/fixtures/bad_files.h"
#include "shared/formats/bad_content.h"
#include "shared/hazard/search_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace hazardlog::testing {
namespace {

// Four events of the sample tables, listed out of order in the table.
struct SearchTree : Tree {
    std::vector<hz::EventRecord> events;
    SearchTree() {
        code_tables();
        auto a = event(662, 44, 98, 5, 3, 30, 4, 2); // 1998, 大雨 + 強風, 浸水害, 台風
        a.header.w[9] = 1, a.header.w[10] = 2, a.header.w[13] = 1, a.header.w[22] = 1;
        auto b = event(412, 14, 2003, 12, 11, 20); // 2003, 大雪, 前線
        b.header.w[9] = 5, b.header.w[22] = 2;
        auto c = event(662, 44, 1998, 2, 1, 15, 1, 16); // 1998, 強風, 風害
        c.header.w[9] = 2, c.header.w[13] = 3;
        auto d = event(807, 82, 1985, 1, 7, 1); // 1985, 大雨
        d.header.w[9] = 1;
        auto zero_serial = event(772, 62, 1998, 0, 3, 1);
        zero_serial.header.w[9] = 1;
        events = {a, b, c, d, zero_serial};
        table(events);
        for (auto& e : events)
            record(e);
        settings();
    }
};

std::string rows(Hazardlog& h, const std::string& list = "Form8.ListView1") {
    return h.d.show_list(list);
}

TEST(HazardlogSearch, RowsColumnsAndOrder) {
    SearchTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.first_search({0});
    // Year ticked with none chosen: nothing holds, the count is 0.
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 0");
    h.d.click("Form8.Check2(0)");
    h.first_search({2});
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 0") << "no area ticked";
    h.d.pick("Form8.List1(0)", "東京");
    h.d.pick("Form8.List1(0)", "石狩");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(rows(h), "石狩\t 2003\t12\t11/20～00/00\t大雪      \t        \t前線    \t 14\n"
                       "東京\t 1998\t02\t01/15～01/16\t強風      \t風害        \t    \t 44\n"
                       "東京\t 1998\t05\t03/30～04/02\t大雨  強風    \t浸水害        \t台風    \t 44\n");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 3");
    // Both lists' columns: the last, the area number sorted by, has a one-blank heading and a sliver of width.
    for (auto* lv : {&h.search().ListView1, &h.search().ListView2}) {
        std::vector<std::pair<std::string, int>> columns;
        for (const auto& c : lv->columns())
            columns.emplace_back(c.text, c.width);
        EXPECT_EQ(columns, (std::vector<std::pair<std::string, int>>{{"府県区", 800},
                                                                     {"年", 350},
                                                                     {"番号", 300},
                                                                     {"期日・期間", 1200},
                                                                     {"異常気象名", 2000},
                                                                     {"気象災害名", 2500},
                                                                     {"総観気象的状況", 2000},
                                                                     {" ", 200}}));
    }
    EXPECT_EQ(h.d.control("Form8.Command1").caption(), "検索");
    EXPECT_EQ(h.d.control("Form8.Label9").caption(), "検索状況");
    EXPECT_TRUE(h.d.control("MDIForm1.mnumktb").enabled());
}

// The areas, years and serials of the rows listed.
std::string keys(Hazardlog& h) {
    std::string out;
    auto& lv = h.search().ListView1;
    for (int i = 0; i < lv.count(); ++i)
        out += (i ? "," : "") + platform::text::trim(lv.sub_item(i, 7)) + " " +
               platform::text::trim(lv.sub_item(i, 1)) + " " + lv.sub_item(i, 2);
    return out;
}

TEST(HazardlogSearch, EachCondition) {
    SearchTree t;
    drives({});
    using Set = std::function<void(platform::headless::Driver&)>;
    auto pick = [](const char* list, const char* item) { return Set([=](auto& d) { d.pick(list, item); }); };
    struct Case {
        const char* what;
        std::vector<int> boxes;
        Set set;
        std::string listed;
    };
    const Case cases[] = {
        {"single year", {0}, pick("Form8.Combo1(0)", "1998"), "44 1998 02,44 1998 05"},
        {"period reversed",
         {0},
         [](auto& d) {
             d.click("Form8.Check1(0)");
             d.pick("Form8.Combo1(0)", "2003");
             d.pick("Form8.Combo1(1)", "1990");
         },
         "14 2003 12,44 1998 02,44 1998 05"},
        {"period with its end year only: every year up to it",
         {0},
         [](auto& d) {
             d.click("Form8.Check1(0)");
             d.pick("Form8.Combo1(1)", "1998");
         },
         "44 1998 02,44 1998 05,82 1985 01"},
        {"period with its start year only: nothing",
         {0},
         [](auto& d) {
             d.click("Form8.Check1(0)");
             d.pick("Form8.Combo1(0)", "1985");
         },
         ""},
        {"single month: the start month only", {1}, pick("Form8.Combo1(2)", "4"), ""},
        {"month period over the new year",
         {1},
         [](auto& d) {
             d.click("Form8.Check1(1)");
             d.pick("Form8.Combo1(2)", "11");
             d.pick("Form8.Combo1(3)", "1");
         },
         "14 2003 12,44 1998 02"},
        {"abnormal weather, either name",
         {3},
         [](auto& d) {
             d.pick("Form8.List1(1)", "大雪");
             d.pick("Form8.List1(1)", "強風");
         },
         "14 2003 12,44 1998 02,44 1998 05"},
        {"disaster", {4}, pick("Form8.List1(2)", "浸水害"), "44 1998 05"},
        {"synoptic", {5}, pick("Form8.List1(3)", "前線"), "14 2003 12"},
        {"area and abnormal weather together",
         {2, 3},
         [](auto& d) {
             d.pick("Form8.List1(0)", "東京");
             d.pick("Form8.List1(1)", "大雨");
         },
         "44 1998 05"},
    };
    for (auto& c : cases) {
        Hazardlog h(t);
        h.start();
        for (int b : c.boxes)
            h.d.click("Form8.Check2(" + std::to_string(b) + ")");
        c.set(h.d);
        h.d.click("Form8.Command1");
        h.d.answer("ok");
        EXPECT_EQ(keys(h), c.listed) << c.what;
    }
}

// The list is ordered by the texts of the area number, the year and the serial, as the list's own sort of
// texts puts them ("10" before "100" before "99", " 44" before " 5", a blank before a sign before a digit),
// and entries of one key stay in the table's order.
TEST(HazardlogSearch, RowsOrderedByTheTextsOfTheirNumbers) {
    Tree t;
    t.code_tables();
    std::vector<hz::EventRecord> events;
    auto add = [&](int area, int year, int serial, int month) {
        auto e = event(662, area, year, serial, month, 1);
        e.header.w[9] = 1; // 大雨
        events.push_back(e);
    };
    add(44, 1998, 10, 1);
    add(5, 1998, 1, 2);
    add(44, 1998, 9, 3);
    add(44, 1998, 100, 4);
    add(44, 1998, -5, 5);
    add(44, 2003, 1, 6);
    add(44, 98, 1, 7);
    add(44, 1998, 9, 8);
    add(44, 105, 1, 9);
    add(44, -3000, 1, 10);
    add(44, 1998, 99, 11);
    t.table(events);
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Check2(3)");
    h.d.pick("Form8.List1(1)", "大雨");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    std::string listed;
    auto& lv = h.search().ListView1;
    for (int i = 0; i < lv.count(); ++i)
        listed += platform::text::trim(lv.sub_item(i, 7)) + " " + platform::text::trim(lv.sub_item(i, 1)) +
                  " " + lv.sub_item(i, 2) + " " + lv.sub_item(i, 3).substr(0, 2) + "\n";
    EXPECT_EQ(listed, "44 105 01 09\n"
                      "44 1998 -05 05\n"
                      "44 1998 01 07\n"
                      "44 1998 09 03\n"
                      "44 1998 09 08\n"
                      "44 1998 10 01\n"
                      "44 1998 100 04\n"
                      "44 1998 99 11\n"
                      "44 2003 01 06\n"
                      "44 -1000 01 10\n"
                      "5 1998 01 02\n");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 11");
}

TEST(HazardlogSearch, MessagesAndRefusals) {
    SearchTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Command1");
    EXPECT_EQ(box_text(h.d), "検索対象が設定されていません");
    h.d.answer("ok");
    h.d.click("Form8.Check2(0)");
    h.d.click("Form8.Command1");
    EXPECT_EQ(box_text(h.d), "検索を開始しますか");
    h.d.answer("cancel");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), "");
    // Message B: no file at the table's path, so that its length cannot be read.
    h.run([&] { h.module().table_file = t.data_dir() + "\\none.stb"; });
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "ファイルエラー");
    EXPECT_EQ(box_text(h.d),
              "検索用テーブルファイルがありません\r「ファイル」メニューから「データドライブ変更」を選択し\r"
              "テーブルファイル名を確認してください");
    EXPECT_EQ(h.d.box()->msg.style, 48);
    h.d.answer("ok");
    // Message A: a table whose length can be read but that a listing does not show (a hidden file).
    std::filesystem::copy_file(t.table_path(), t.data / ".sgtable.stb");
    h.run([&] { h.module().table_file = t.data_dir() + "\\.sgtable.stb"; });
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "警告");
    EXPECT_EQ(
        box_text(h.d),
        "検索用のテーブルファイルが見つかりません\rメニューからテーブルファイル作成を選択し実行して下さい");
    EXPECT_EQ(h.d.box()->msg.style, 16);
    h.d.answer("ok");
    // A table beyond the reader's old whole-file bound (64 MiB) but within the table's own limit is read.
    std::filesystem::resize_file(std::filesystem::path(t.table_path()), 70 << 20);
    h.run([&] { h.module().table_file = t.table_path(); });
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 0");
    // A file beyond any table's size is refused unread, saying so: it is there, only too large.
    std::filesystem::resize_file(std::filesystem::path(t.table_path()), hz::kMaxSearchTableBytes + 1);
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "ファイルエラー");
    EXPECT_EQ(box_text(h.d), "検索用テーブルファイルが大きすぎるため読み込めません\r" + t.table_path() +
                                 "\r大きさ 510935041 バイト（読み込めるのは 510935040 バイトまで）");
    h.d.answer("ok");
    EXPECT_TRUE(h.d.control("Form8.Command7").enabled());
}

// The search table under each fault of a copied disc: one that is there but cannot be read (a folder, a pipe,
// a link in a loop, a file without leave to read it, its folder closed) or of bytes of no format is named
// with its reason; a missing one has the search's own words. A table cut inside an entry is searched over its
// whole entries without a word: the bytes after them form no entry.
TEST(HazardlogSearch, ASearchTableUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        SearchTree t;
        drives({});
        Hazardlog h(t);
        h.start();
        h.d.click("Form8.Check2(2)");
        h.d.pick("Form8.List1(0)", "東京");
        h.d.pick("Form8.List1(0)", "石狩");
        const std::filesystem::path table = t.table_path();
        ASSERT_TRUE(c.put(table)) << c.name;
        h.d.click("Form8.Command1");
        h.d.answer("ok");
        if (c.name == "half") {
            // 240 bytes cut to 120: the first two entries, 東京 1998 and 石狩 2003.
            EXPECT_EQ(h.d.box(), nullptr) << box_text(h.d);
            EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 2");
        } else {
            EXPECT_EQ(box_title(h.d), "ファイルエラー") << c.name;
            EXPECT_EQ(
                box_text(h.d),
                c.missing
                    ? "検索用テーブルファイルがありません\r「ファイル」メニューから「データドライブ変更」を"
                      "選択し\rテーブルファイル名を確認してください"
                    : "検索用テーブルファイルを読み込めませんでした。\r" + table.string() + ": " +
                          (c.damaged ? shared::kBadContent : c.reason))
                << c.name;
            h.d.answer("ok");
            EXPECT_EQ(h.d.control("Form8.Label4").caption(), "") << c.name;
        }
        c.undo(table);
    }
}

// The year condition over every year the window offers.
void every_year(Hazardlog& h) {
    h.d.click("Form8.Check2(0)");
    h.d.click("Form8.Check1(0)");
    h.d.pick("Form8.Combo1(0)", "1971");
    h.d.pick("Form8.Combo1(1)", "2050");
}

// The start of a search over every year, its question answered.
void search_every_year(Hazardlog& h) {
    h.start();
    every_year(h);
    h.d.click("Form8.Command1");
    h.d.answer("ok");
}

// The list's rows are made as they are shown, from the table of the search that found them: a later search
// whose table is refused leaves them as they were.
TEST(HazardlogSearch, RefusedTableLeavesTheList) {
    SearchTree t;
    drives({});
    Hazardlog h(t);
    search_every_year(h);
    const std::string listed = "東京\t 1998\t02\t01/15～01/16\t強風      \t風害        \t    \t 44\n";
    ASSERT_EQ(h.search().ListView1.sub_item(1, 2), "02");
    std::filesystem::resize_file(std::filesystem::path(t.table_path()), hz::kMaxSearchTableBytes + 1);
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "ファイルエラー");
    h.d.answer("ok");
    std::string shown = rows(h);
    EXPECT_NE(shown.find(listed), std::string::npos) << shown;
    EXPECT_EQ(h.search().ListView1.count(), 4);
}

// A table with an entry of an area no table holds (outside 0-99) is searched over its sound entries, and named
// once with the count of those passed over; one mostly of such entries is no search table and is refused.
TEST(HazardlogSearch, AFewForeignEntriesArePassedOverAndTheTableNamed) {
    auto foreign = [](int area) {
        auto e = event(662, area, 1998, 7, 1, 1);
        e.header.w[9] = 1;
        return e;
    };
    struct Case {
        const char* name;
        std::vector<int> areas; // the foreign entries' areas, after the sound ones
        bool refused;
    } cases[] = {
        {"one at 150", {150}, false},
        {"one below 0 and one at 100", {-3, 100}, false},
        {"most of them", {150, 200, 300, 400, 500, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SearchTree t;
        std::vector<hz::EventRecord> entries = t.events;
        for (int a : c.areas)
            entries.push_back(foreign(a));
        t.table(entries);
        drives({});
        Hazardlog h(t);
        search_every_year(h);
        ASSERT_NE(h.d.box(), nullptr);
        EXPECT_EQ(box_title(h.d), "ファイルエラー");
        if (c.refused) {
            EXPECT_EQ(box_text(h.d), "検索用テーブルファイルを読み込めませんでした。\r" + t.table_path() + ": " +
                                         shared::kBadContent);
            h.d.answer("ok");
            EXPECT_EQ(h.d.control("Form8.Label4").caption(), "");
            continue;
        }
        EXPECT_EQ(box_text(h.d),
                  "検索用テーブルファイルの一部の項目が正しい形式ではありません。ほかの項目を使います。\r" +
                      t.table_path() + ": " + std::to_string(c.areas.size()) + " 項目が正しい形式ではありません");
        h.d.answer("ok");
        EXPECT_EQ(h.d.box(), nullptr) << box_text(h.d);
        EXPECT_EQ(h.search().ListView1.count(), 4);
        EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 4");
    }
}

TEST(HazardlogSearch, StopAfterFiveHundredEntries) {
    Tree t;
    t.code_tables();
    std::vector<hz::EventRecord> many;
    for (int i = 1; i <= 1200; ++i)
        many.push_back(event(662, 44, 1990 + i % 10, i % 99 + 1, 1 + i % 12, 1));
    t.table(many);
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    every_year(h);
    // The stop is pressed at the search's first yield, kept armed through the question.
    h.d.click_then("Form8.Command1", "Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "検索中止");
    EXPECT_EQ(box_text(h.d), "検索を中止しました\r検索件数は計算されていません");
    h.d.answer("ok");
    EXPECT_EQ(h.search().ListView1.count(), 500);
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), "");
    EXPECT_EQ(h.d.control("Form8.Command1").caption(), "検索");
    // The next press searches anew, to the end.
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 1200");
    EXPECT_EQ(h.search().ListView1.count(), 1200);
}

TEST(HazardlogSearch, ClosingDuringASearchStopsIt) {
    Tree t;
    t.code_tables();
    std::vector<hz::EventRecord> many(600, event(662, 44, 1995, 1, 1, 1));
    t.table(many);
    t.settings();
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Check2(2)");
    auto& frame = h.d.form("MDIForm1");
    h.d.backend().set_yield_action([&frame] { frame.user_close(); });
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "検索中止");
    h.d.answer("ok");
    EXPECT_FALSE(h.d.ended());
    EXPECT_TRUE(h.d.form("Form8").visible());
    // The search window's own close box likewise.
    auto& search = h.d.form("Form8");
    h.d.backend().set_yield_action([&search] { search.user_close(); });
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    EXPECT_EQ(box_title(h.d), "検索中止");
    h.d.answer("ok");
    EXPECT_TRUE(h.d.form("Form8").visible());
}

TEST(HazardlogSearch, OpeningRows) {
    SearchTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.first_search({2});
    EXPECT_EQ(h.search().ListView1.count(), 0);
    // A double click on an empty list does nothing.
    h.d.dblclick("Form8.ListView1");
    EXPECT_EQ(h.d.box(), nullptr);
    h.d.pick("Form8.List1(0)", "東京");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    h.d.pick("Form8.ListView1", 1);
    h.d.dblclick("Form8.ListView1");
    EXPECT_EQ(box_title(h.d), "資料ファイル表示");
    EXPECT_EQ(box_text(h.d),
              "選択された資料ファイル\r\r府県区名：東京\r期間：  1998年03/30～04/02\r通年番号： 05\r"
              "異常気象名： 大雨  強風    \r気象災害名： 浸水害        \r総観気象的状況： 台風    \r\r"
              "これでよろしいですか");
    h.d.answer("no");
    EXPECT_EQ(h.module().sg_file, "");
    for (int i = 0; i < 2; ++i) {
        h.d.dblclick("Form8.ListView1");
        h.d.answer("yes");
    }
    EXPECT_EQ(h.module().sg_file, t.data_dir() + "\\fuken44\\sg199805.662");
    auto& p = program_of(h.d.app());
    ASSERT_EQ(p.sheets.size(), 2u);
    EXPECT_TRUE(p.sheets[1]->visible());
    EXPECT_EQ(p.sheets[1]->caption(), "東京  1998年  番号：05  03/30～04/02  異常気象名：大雨  強風    ");
    EXPECT_EQ(p.sheets[1]->record_path(), h.module().sg_file);
    // A closed window frees its slot for the next.
    h.run([&] { p.sheets[0]->unload(); });
    h.d.dblclick("Form8.ListView1");
    h.d.answer("yes");
    EXPECT_EQ(p.sheets.size(), 2u);
    // A row whose file has gone.
    std::filesystem::remove(t.data / "fuken44" / "sg199805.662");
    h.d.dblclick("Form8.ListView1");
    h.d.answer("yes");
    EXPECT_EQ(
        box_text(h.d),
        "選択された資料ファイルが見つかりません\r「ファイル」メニューから「データドライブ変更」を選択し\r"
        "データドライブ名を確認してください\r" +
            (t.data / "fuken44" / "sg199805.662").string() + ": " +
            platform::files::system_error_text(ENOENT));
    h.d.answer("ok");
    EXPECT_EQ(p.sheets.size(), 2u);
}

// A row's record under each fault of a copied disc: a missing one keeps the list's words, with the file and
// the reason added; one that is there but cannot be read is named with its reason, never sent to look for
// another drive; one cut short, or bytes of no format of a record's length, is named with its content, no
// sheet shown. The second search and the export, which read every listed record again, name the same files
// with the same reasons after their run (a missing one they pass over, as before) and go on with the records
// they can read: the faulted row is no hit, and its export line holds the row's own columns alone.
TEST(HazardlogSearch, ARowsRecordUnderEachDiscFaultIsNamedWithItsReason) {
    RUN_AS_UNPRIVILEGED_USER();
    for (const auto& c : shared::fixtures::disc_faults()) {
        SearchTree t;
        drives({});
        Hazardlog h(t);
        h.start();
        h.first_search({2});
        h.d.pick("Form8.List1(0)", "東京");
        h.d.click("Form8.Command1");
        h.d.answer("ok");
        ASSERT_EQ(h.d.control("Form8.Label4").caption(), " 2");
        h.d.pick("Form8.ListView1", 1);
        const std::filesystem::path record = t.data / "fuken44" / "sg199805.662";
        ASSERT_TRUE(c.put(record)) << c.name;
        h.d.dblclick("Form8.ListView1");
        h.d.answer("yes");
        const std::string text = box_text(h.d);
        const std::string line = record.string() + ": " + (c.damaged ? shared::kBadContent : c.reason);
        if (c.damaged) {
            EXPECT_EQ(text, "ファイルを読み込めませんでした。\r" + line) << c.name;
        } else {
            EXPECT_EQ(text.substr(text.rfind('\r') + 1), line) << c.name;
            EXPECT_EQ(text.find("データドライブ名を確認") != std::string::npos, c.missing)
                << c.name << ": " << text;
        }
        h.d.answer("ok");
        EXPECT_EQ(h.d.box(), nullptr) << box_text(h.d);
        // A folder closed hides the other record of the area too.
        const std::size_t named = c.missing ? 0 : c.name == "nofolder" ? 2 : 1;
        auto told_after_run = [&](const std::string& what) {
            if (named == 0) {
                EXPECT_EQ(h.d.box(), nullptr) << c.name << " " << what << ": " << box_text(h.d);
                return;
            }
            const std::string told = box_text(h.d);
            EXPECT_EQ(told.rfind("ファイルを読み込めませんでした。\r", 0), 0u)
                << c.name << " " << what << ": " << told;
            EXPECT_NE(told.find("\r" + line), std::string::npos) << c.name << " " << what << ": " << told;
            EXPECT_EQ(static_cast<std::size_t>(std::count(told.begin(), told.end(), '\r')), named)
                << c.name << " " << what << ": " << told;
            h.d.answer("ok");
        };
        h.d.click("Form8.Command3");
        h.d.click("Form3.Check1");
        h.d.pick("Form3.List1", "最低気圧");
        h.d.click("Form3.Check3");
        h.d.type("Form3.Text2(0)", "2000");
        h.d.click("Form3.Command1");
        h.d.answer("ok");
        told_after_run("second search");
        EXPECT_EQ(h.d.control("Form8.Label10").caption(), " 0") << c.name;
        h.d.click("Form8.Command5");
        const std::string out = (t.dir / "out.csv").string();
        h.d.click("Form8.Command6");
        h.d.file(out);
        h.d.answer("ok");
        told_after_run("export");
        const auto lines = platform::text::split(platform::text::cp932_to_utf8(Tree::read(out)), "\r\n");
        ASSERT_EQ(lines.size(), 4u) << c.name;
        EXPECT_EQ(lines[2], "東京,, 1998,05") << c.name;
        EXPECT_EQ(lines[1].find(",気象庁,") != std::string::npos, named < 2) << c.name << ": " << lines[1];
        c.undo(record);
    }
}

TEST(HazardlogSearch, ClearEmptiesListsAndCounts) {
    SearchTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.first_search({3});
    h.d.click("Form8.Command7");
    EXPECT_EQ(h.d.control("Form8.Label4").caption(), "");
    EXPECT_EQ(h.search().ListView1.count(), 0);
}

} // namespace
} // namespace hazardlog::testing
