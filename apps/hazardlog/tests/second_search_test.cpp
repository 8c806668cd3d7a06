/*
 * Drives the second search, which narrows a finished first list by bounds on an element, a damage
 * item, or two targets joined by AND or OR. The first four tests work through the headless
 * windows: Form8 lists the five events, Form3 takes the targets, a box starts the run and
 * ListView2 holds the hits. That order matters, since the search refuses to start without a first
 * list. The last two tests call the re-read and the matching functions directly.
 */
#include "apps/hazardlog/tests/harness.h"

#include "apps/hazardlog/search/second_search.h"

#include <gtest/gtest.h>

namespace hazardlog::testing {
namespace {

// Records of area 44 with values and damage: serial 1 pressure 0.3 hPa (stored 3) and 21 houses;
// serial 2 (big-endian) maximum temperature -5.2 and rainfall 15.0; serial 3 (long) rainfall 25.0 in entry 20
// and 15 houses in damage entry 60; serial 4 no figure (-999) for houses; serial 5 listed, its file missing.
struct ValueTree : Tree {
    std::vector<hz::EventRecord> events;
    ValueTree() {
        code_tables();
        auto a = event(662, 44, 2001, 1, 5, 1);
        a.values[1] = {10, 3, {}, ""};
        a.damage[3] = {21, 21};
        auto b = event(662, 44, 2001, 2, 6, 1);
        b.values[2] = {30, 552000, {}, ""};
        b.values[5] = {20, 150, {}, ""};
        auto c = event(662, 44, 2001, 3, 7, 1);
        c.values[20] = {20, 250, {}, ""};
        c.damage[60] = {21, 15};
        auto d = event(662, 44, 2001, 4, 8, 1);
        d.damage[1] = {21, -999};
        auto e = event(662, 44, 2001, 5, 9, 1);
        events = {a, b, c, d, e};
        // The table gets all five events but record() is called for four, so serial 5 is listed by
        // the first search and has no file for the second.
        table(events);
        record(a);
        record(b, hz::Layout::short_big_endian);
        record(c, hz::Layout::long_big_endian);
        record(d);
        settings();
    }
};

// The serials of the rows of the second list.
std::string serials(Hazardlog& h) {
    std::string out;
    auto& lv = h.search().ListView2;
    // Serials are joined in row order: hits on serials 2 and 3 read "02,03", and an empty list
    // gives an empty string.
    for (int i = 0; i < lv.count(); ++i)
        out += (i ? "," : "") + lv.sub_item(i, 2);
    return out;
}

// One condition as a user enters it. With both pointers null the target is ticked and named but
// has no bound, which the search treats as mode 0.
struct Bound {
    const char* item; // element or damage item name
    bool element;
    const char* lower; // nullptr: box not ticked
    const char* upper;
};

// Sets one target of Form3 (t = 1 or 2).
void target(platform::headless::Driver& d, int t, const Bound& b) {
    d.click(t == 1 ? "Form3.Check1" : "Form3.Check4");
    d.pick(t == 1 ? (b.element ? "Form3.List1" : "Form3.List2") : (b.element ? "Form3.List3" : "Form3.List4"), b.item);
    // Text1 and Text2 are control arrays counted from 0, so target 1 types into Text1(0) and
    // target 2 into Text1(1).
    int i = t - 1;
    if (b.lower) {
        d.click(t == 1 ? "Form3.Check2" : "Form3.Check5");
        d.type("Form3.Text1(" + std::to_string(i) + ")", b.lower);
    }
    if (b.upper) {
        d.click(t == 1 ? "Form3.Check3" : "Form3.Check6");
        d.type("Form3.Text2(" + std::to_string(i) + ")", b.upper);
    }
}

// The precondition of the second search: a first list of five rows. A failing ASSERT leaves only
// this helper, so the calling test would run on.
void listed_all(Hazardlog& h) {
    h.first_search({2});
    h.d.pick("Form8.List1(0)", "東京");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
    ASSERT_EQ(h.d.control("Form8.Label4").caption(), " 5");
}

TEST(HazardlogSecondSearch, OneTarget) {
    ValueTree t;
    drives({});
    struct Case {
        const char* what;
        Bound b;
        std::string hits;
    };
    // Rainfall 150 and 250 read 15.0 and 25.0, both on the limits of 15 to 25. For houses from 10
    // to 20, serial 3 passes with 15 and serial 1 fails with 21. The -999 of serial 4 is below 100
    // as a number but must not pass. "20mm" works as 20: 15.0 passes, 25.0 fails.
    const Case cases[] = {
        {"a stored 3 of code 10 is exactly 0.3", {"最低気圧", true, nullptr, "0.3"}, "01"},
        {"552000 of code 30 is -5.2", {"最高気温", true, "-5.2", nullptr}, "02"},
        {"inclusive bounds, entry 20 of a long record", {"日降水量", true, "15", "25"}, "02,03"},
        {"damage both bounds; damage entry 60 of a long record", {"住家全壊", false, "10", "20"}, "03"},
        {"no figure passes no bound", {"住家全壊", false, nullptr, "100"}, "01,03"},
        {"a bound with its unit typed", {"日降水量", true, nullptr, "20mm"}, "02"},
    };
    for (auto& c : cases) {
        Hazardlog h(t);
        h.start();
        listed_all(h);
        h.d.click("Form8.Command3");
        target(h.d, 1, c.b);
        h.d.click("Form3.Command1");
        EXPECT_FALSE(h.d.form("Form3").visible());
        EXPECT_EQ(box_text(h.d), "検索を開始します");
        h.d.answer("ok");
        EXPECT_EQ(serials(h), c.hits) << c.what;
        EXPECT_TRUE(h.d.control("Form8.ListView2").visible());
        EXPECT_FALSE(h.d.control("Form8.ListView1").visible());
        // "02,03" has one comma and counts 2; the empty string needs its own case to count 0.
        int count = static_cast<int>(std::count(c.hits.begin(), c.hits.end(), ',')) + (c.hits.empty() ? 0 : 1);
        EXPECT_EQ(h.d.control("Form8.Label10").caption(), " " + std::to_string(count)) << c.what;
        EXPECT_EQ(h.d.control("Form8.Command3").caption(), "２次検索");
        EXPECT_EQ(h.module().condition.cell[1][1], 0) << "cleared at the end";
        // Back to the first list, unchanged.
        h.d.click("Form8.Command5");
        EXPECT_TRUE(h.d.control("Form8.ListView1").visible());
        EXPECT_EQ(h.d.control("Form8.Label4").caption(), " 5");
        EXPECT_EQ(h.search().ListView2.count(), 0);
    }
}

TEST(HazardlogSecondSearch, TwoTargets) {
    ValueTree t;
    drives({});
    struct Case {
        const char* what;
        Bound one, two;
        bool use_or;
        std::string hits;
    };
    // Rainfall from 10 holds for serials 2 and 3 and houses from 1 for serials 1 and 3, so AND
    // leaves 3. A target of mode 0 matches no record: it empties an AND, while an OR still returns
    // what the other target finds, here serial 3 with 25.0.
    const Case cases[] = {
        {"AND of a value and a damage item", {"日降水量", true, "10", nullptr}, {"住家全壊", false, "1", nullptr}, false, "03"},
        {"OR", {"最低気圧", true, nullptr, "1"}, {"最高気温", true, nullptr, "0"}, true, "01,02"},
        {"AND with a target of mode 0", {"日降水量", true, "10", nullptr}, {"最高気温", true, nullptr, nullptr}, false, ""},
        {"OR with a target of mode 0", {"日降水量", true, "20", nullptr}, {"最高気温", true, nullptr, nullptr}, true, "03"},
    };
    for (auto& c : cases) {
        Hazardlog h(t);
        h.start();
        listed_all(h);
        h.d.click("Form8.Command3");
        target(h.d, 1, c.one);
        target(h.d, 2, c.two);
        EXPECT_TRUE(h.d.control("Form3.Option2").enabled());
        if (c.use_or)
            h.d.click("Form3.Option2");
        // Without a bound box on either target the press is ignored; here one is ticked.
        h.d.click("Form3.Command1");
        h.d.answer("ok");
        EXPECT_EQ(serials(h), c.hits) << c.what;
    }
}

TEST(HazardlogSecondSearch, RefusalsCancelAndTheCloseBox) {
    ValueTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.d.click("Form8.Command3");
    EXPECT_EQ(box_title(h.d), "注意");
    EXPECT_EQ(box_text(h.d), "検索対象ファイルがありません\r一度検索をおこない、検索結果の欄に資料が表示されている状態で\r"
                             "このボタンをクリックして下さい");
    h.d.answer("ok");
    EXPECT_FALSE(h.d.form("Form3").visible());
    listed_all(h);
    // No bound box: the press is ignored and the dialog stays.
    h.d.click("Form8.Command3");
    h.d.click("Form3.Check1");
    h.d.click("Form3.Command1");
    EXPECT_TRUE(h.d.form("Form3").visible());
    h.d.click("Form3.Command2");
    EXPECT_FALSE(h.d.form("Form3").visible());
    EXPECT_TRUE(h.d.control("Form8.ListView1").visible());
    // The close box after a list click is no cancel: the search runs with mode 0 and lists none.
    h.d.click("Form8.Command3");
    h.d.click("Form3.Check1");
    h.d.pick("Form3.List1", "日降水量");
    h.d.close("Form3");
    h.d.answer("ok");
    EXPECT_EQ(h.d.control("Form8.Label10").caption(), " 0");
}

TEST(HazardlogSecondSearch, AbortKeepsTheRowsFoundAndCountsThem) {
    ValueTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    listed_all(h);
    h.d.click("Form8.Command3");
    target(h.d, 1, {"住家全壊", false, nullptr, "100"});
    h.d.click("Form3.Command1");
    // Answers the box and presses Form8.Command3 again during the run: the button that opens the
    // dialog is also the one that aborts the search.
    h.d.answer_then("ok", "Form8.Command3");
    EXPECT_EQ(box_title(h.d), "検索中止");
    EXPECT_EQ(box_text(h.d), "検索を中止しました\r検索件数は正しくありません\r正しく検索したい場合はもう一度２次検索を行ってください");
    h.d.answer("ok");
    // Stopped after the first row, a hit.
    EXPECT_EQ(serials(h), "01");
    // A full run with this bound finds serials 1 and 3, so a count of 1 shows that the remaining
    // rows were not searched.
    EXPECT_EQ(h.d.control("Form8.Label10").caption(), " 1");
    EXPECT_EQ(h.d.control("Form8.Command3").caption(), "２次検索");
    EXPECT_TRUE(h.d.control("Form8.Command1").enabled());
    EXPECT_TRUE(h.d.control("MDIForm1.mnuFOpen").enabled());
}

// The re-read never carries a previous record's values into a row whose file cannot be read.
TEST(HazardlogSecondSearch, UnreadableRowIsNoHit) {
    ValueTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    listed_all(h);
    h.run([&] {
        auto& f = h.search();
        // Row 1 comes first because it leaves a 3 in the record. The 0 after row 5 then proves
        // that a failed read clears the record, while sg_file still names the path tried.
        f.sg_data_reread(f.ListView1, 1);
        EXPECT_EQ(h.module().sg_not_found, 0);
        EXPECT_EQ(f.reread_record().values[1].stored_value, 3);
        f.sg_data_reread(f.ListView1, 5);
        EXPECT_EQ(h.module().sg_not_found, 1);
        EXPECT_EQ(f.reread_record().values[1].stored_value, 0);
        EXPECT_EQ(h.module().sg_file, t.data_dir() + "\\fuken44\\sg200105.662");
    });
}

TEST(SecondSearchTest, DamageAndValueEntriesOfALongRecord) {
    hz::EventRecord r;
    r.layout = hz::Layout::long_big_endian;
    // The thousands of 16250 are the direction, 16, and the rest is the speed in tenths, 25.0,
    // which meets the equal limits of 25 below.
    r.values[24] = {11, 16250, {}, ""};
    r.damage[80] = {43, 7};
    Target wind{3, 1, 11, hz::ExactDecimal::parse("25"), hz::ExactDecimal::parse("25")};
    Target slopes{1, 2, 43, hz::ExactDecimal::parse("7"), {}};
    EXPECT_TRUE(target_passes(wind, r));
    EXPECT_TRUE(target_passes(slopes, r));
    EXPECT_TRUE(record_qualifies(1, wind, slopes, r));
    // The entries stay filled in memory and only the layout changes, so it is the layout that
    // decides how far the tables are searched.
    r.layout = hz::Layout::short_little_endian;
    EXPECT_FALSE(target_passes(wind, r)) << "a short record has no entry 24";
    EXPECT_FALSE(record_qualifies(0, wind, slopes, r));
}

} // namespace
} // namespace hazardlog::testing
