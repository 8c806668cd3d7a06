#include "apps/hazardlog/sheet/record_csv.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "apps/hazardlog/tests/harness.h"

#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace hazardlog::testing {
namespace {

namespace ui = platform::ui;

TEST(SheetTexts, PeriodExamples) {
    const std::pair<hz::RecordHeader, const char*> cases[] = {
        {fx::header(662, 44, 1995, 1, 7, 1, 7, 5), " 1995年 7月 1日～ 7月 5日"},
        {fx::header(662, 44, 1995, 1, 12, 25, 1, 5), " 1995年12月25日～ 1996年 1月 5日"},
        {fx::header(662, 44, 1990, 1, 12, 25, 1, 5), "1989年12月25日～1990年 1月 5日"},
        {fx::header(662, 44, 1985, 1, 8, 3), " 1985年 8月 3日～  月  日"},
        {fx::header(662, 44, 50, 1, 8, 3), " 1950年 8月 3日～  月  日"},
    };
    for (auto& [h, text] : cases)
        EXPECT_EQ(period_text(h), text);
}

TEST(SheetTexts, ValueRowsByElement) {
    auto t = fx::sample_code_tables();
    struct Case {
        hz::ValueEntry e;
        const char *caption, *value, *time;
    };
    const Case cases[] = {
        {{10, 10132, {302, 5, 0, 0, 1000}, "東京"}, "最 低 海 面 気 圧", "1013.2hPa", " 3月 2日 0時 5分"},
        {{10, 9605, {302, 0, 0, 0, 1000}, ""}, "最 低 海 面 気 圧", " 960.5hPa", " 3月 2日"},
        {{11, 16123, {715, 1430, 0, 0, 0}, ""}, "最   大   風   速", "風向 北  風速   12.3m/s", " 7月15日14時30分"},
        {{13, 101123, {}, ""}, "最   大   風   速", "風向   風速   12.3m/s", " 0月 0日"},
        {{20, 1234, {1001, 0, 1005, 0, 0}, ""}, "期  間  降  水  量", " 123.4mm", "10月 1日～10月 5日"},
        {{20, 100000, {}, ""}, "期  間  降  水  量", "10000.0mm", " 0月 0日～ 0月 0日"},
        {{22, 500, {0, 0, 801, 900, 0}, ""}, "最大２４時間降水量", "  50.0mm", " 8月 1日 9時まで"},
        {{53, 500, {0, 0, 801, 930, 0}, ""}, "最大  １時間降水量", "  50.0mm", " 8月 1日 9時30分まで"},
        {{29, 500, {815, 0, 0, 0, 0}, ""}, "月   降   水   量", "  50.0mm", " 8月"},
        {{25, 0, {}, ""}, "降 水 継 続 日 数", "      日間", " 0月 0日～ 0月 0日"},
        {{27, 35, {}, ""}, "降雪の深さ日合計最大", "（２１ｈ－２１ｈ 降雪）    35cm", " 0月 0日"},
        {{52, 35, {}, ""}, "降雪の深さ日合計最大", "（０ｈ－２４ｈ 降雪）    35cm", " 0月 0日"},
        {{28, 1234567, {1231, 1530, 0, 0, 0}, ""}, "最   深   積   雪", "1234567cm", "12月31日15時"},
        {{30, 253512, {1231, 1530, 0, 0, 0}, ""}, "日  平  均  気  温", "  25.3℃  平年差    -1.2℃", "12月31日"},
        {{61, 532999, {}, ""}, "日  最  低  気  温", "  -3.2℃  平年差     ---℃", " 0月 0日"},
        {{33, 500500, {301, 331, 0, 0, 0}, ""}, "期 間 平 均 気 温", "   0.0℃  平年差     0.0℃", " 3月 1日～ 3月31日"},
        {{38, 1234, {301, 331, 0, 0, 0}, ""}, "期 間 日 照 時 間", " 123.4h", " 3月 1日～ 0月 0日"},
        {{35, 0, {1225, 530, 0, 0, 0}, ""}, "最 小 相 対 湿 度", "     0％", "12月25日 5時30分"},
        {{42, 0, {101, 1430, 0, 0, 0}, ""}, "最 大 風 浪 階 級", "      ", " 1月 1日14時"},
        {{45, 0, {}, ""}, "視        程", "      ｍ", " 0月 0日 "},
    };
    for (auto& c : cases) {
        auto row = value_row(t, c.e, true);
        ASSERT_TRUE(row) << c.e.element_code;
        EXPECT_EQ(row->caption, c.caption) << c.e.element_code;
        EXPECT_EQ(row->value, c.value) << c.e.element_code;
        EXPECT_EQ(platform::text::rtrim(row->time), platform::text::rtrim(c.time)) << c.e.element_code;
    }
    for (int code : {0, 14, 39, 47, 54, 64})
        EXPECT_FALSE(value_row(t, {static_cast<std::int16_t>(code), 5, {}, ""}, true)) << code;
    // Times hidden by the mark; sites by their number.
    auto hidden = value_row(t, {10, 9605, {302, 0, 0, 0, 999}, "八王子市役所前観測点"}, false);
    EXPECT_EQ(hidden->time, "");
    EXPECT_EQ(hidden->site, "・八王子市役所前観");
    EXPECT_EQ(value_row(t, {10, 1, {0, 0, 0, 0, -1}, "東京"}, true)->site, "東京");
}

TEST(SheetTexts, DamageRowsAndMerges) {
    auto t = fx::sample_code_tables();
    t.higai_name[10] = "死者";
    t.higai_unit[10] = "人";
    t.higai_name[71] = "電力";
    t.higai71_bunrui = {"", "電力：停電", "電力：他", "水道：断水", "水道：濁水", "ガス：停止", "水道：他"};
    t.higai71_count = 7;
    auto rows = [&](std::vector<hz::DamageEntry> entries) {
        hz::EventRecord r;
        for (std::size_t i = 0; i < entries.size(); ++i)
            r.damage[i + 1] = entries[i];
        return damage_rows(t, r);
    };
    auto d = rows({{21, 4}, {10, 2}, {112, 3}, {43, -999}, {70, 1}});
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[2].value, "        ***棟") << "43 with its only part missing";
    EXPECT_EQ(d.rows[0].name, "死者");
    EXPECT_EQ(d.rows[0].value, "          2人");
    EXPECT_EQ(d.rows[1].name, "住家全壊");
    EXPECT_EQ(d.rows[1].value, "          7棟") << "21 + 112";
    ASSERT_TRUE(d.item70);
    // A missing part stays out of the sum; all parts missing shows "***".
    d = rows({{21, -999}, {112, 3}, {43, -999}, {128, -1000}});
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0].value, "          3棟");
    EXPECT_EQ(d.rows[1].name, "床上浸水");
    EXPECT_EQ(d.rows[1].value, "        ***棟");
    // Item 71: a text of 12 characters or more is wide.
    d = rows({{71, 7013}, {71, 1}});
    ASSERT_EQ(d.rows.size(), 2u);
    EXPECT_EQ(d.rows[0].value, "電力：停電 電力：他 水道：断水 ガス：停止 水道：濁水 水道：他");
    EXPECT_TRUE(d.rows[0].wide);
    EXPECT_EQ(d.rows[1].value, "水道：濁水");
    EXPECT_FALSE(d.rows[1].wide);
    EXPECT_EQ(rows({{71, -999}}).rows[0].value, "***");
    // Rows stop at 23; row 24 stays item 70's.
    std::vector<hz::DamageEntry> many(24, {10, 5});
    many.push_back({70, 2});
    d = rows(many);
    EXPECT_EQ(d.rows.size(), 24u);
    EXPECT_TRUE(d.item70);
}

TEST(SheetTexts, Item70Texts) {
    auto t = fx::sample_code_tables();
    const char* c70[] = {"", "鉄道：運休", "鉄道：遅延", "鉄道：不通", "道路：通行止", "航空：欠航", "航空：遅延",
                         "航空：他", "道路：規制", "船舶：欠航", "船舶：遅延", "道路：他"};
    for (int i = 0; i < 12; ++i)
        t.higai70_bunrui[static_cast<std::size_t>(i)] = c70[i];
    const std::pair<std::int32_t, const char*> cases[] = {
        {7000, "鉄道：運休,遅延,不通"}, {1010, "鉄道：運休 船舶：欠航"}, {1, "道路：通行止"}, {2, "道路：規制"},
        {0, "あり"}, {30, "あり"}, {-999, "***"}, {40000, "あり"}};
    for (auto& [v, text] : cases)
        EXPECT_EQ(damage70_text(t, v), text) << v;
}

TEST(SheetTexts, SummaryWrap) {
    auto lines = summary_lines(std::string(100, 'a'), 78);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(78, 'a'));
    // 89 columns and a double-byte character: it starts the next line counting 1; 90 columns: counting 2.
    lines = summary_lines(std::string(89, 'a') + "あ" + std::string(89, 'b'), 90);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "あ" + std::string(89, 'b'));
    lines = summary_lines(std::string(90, 'a') + "あ" + std::string(89, 'b'), 90);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "あ" + std::string(88, 'b'));
    // CR LF and LF end lines; the character after the break is kept.
    lines = summary_lines("abc\r\ndef\nghi\rjkl", 78);
    EXPECT_EQ(lines, (std::vector<std::string>{"abc", "def", "ghi", "jkl"}));
    // At most 50 lines.
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += "x\n";
    EXPECT_EQ(summary_lines(many, 78).size(), 50u);
}

// A tree with a long and a short record of area 44 listed by the first search.
struct SheetTree : Tree {
    hz::EventRecord lng = event(662, 44, 1990, 1, 4, 1, 4, 3), shrt = event(662, 44, 1990, 2, 3, 30, 4, 2);
    SheetTree() {
        code_tables();
        lng.header.w[9] = 1, lng.header.w[13] = 0, lng.header.w[14] = 3, lng.header.w[19] = 101, lng.header.w[25] = 101;
        for (int k = 1; k <= 20; ++k)
            lng.values[static_cast<std::size_t>(k)] = {10, 9000 + k, {401, 0, 0, 0, 1000}, "東京"};
        lng.damage[1] = {21, 3};
        lng.summary_text = std::string(100, 'a');
        lng.no_times_mark = "  1  ";
        shrt.header.w[19] = 11;
        shrt.values[1] = {20, 1234, {330, 0, 402, 0, 5}, "八王子"};
        record(lng, hz::Layout::long_big_endian);
        record(shrt, hz::Layout::short_big_endian, fx::Padding::blank);
        table({lng, shrt});
        settings();
    }
};

void open_row(Hazardlog& h, int row) {
    h.d.pick("Form8.ListView1", row);
    h.d.dblclick("Form8.ListView1");
    h.d.answer("yes");
}

// From the start to the search's results for 東京.
void search_tokyo(Hazardlog& h) {
    h.start();
    h.first_search({2});
    h.d.pick("Form8.List1(0)", "東京");
    h.d.click("Form8.Command1");
    h.d.answer("ok");
}

RecordSheetWindow& sheet(Hazardlog& h, int slot) {
    return *program_of(h.d.app()).sheets[static_cast<std::size_t>(slot - 1)];
}

// The first result of the search for 東京, opened in a sheet window of its own.
struct FirstSheet {
    SheetTree t;
    Hazardlog h{t};
    RecordSheetWindow& f;
    FirstSheet() : f(open(h)) {}
    static RecordSheetWindow& open(Hazardlog& h) {
        drives({});
        search_tokyo(h);
        open_row(h, 0);
        return sheet(h, 1);
    }
};

TEST(HazardlogSheet, TabsHeaderValuesDamageSummary) {
    FirstSheet s;
    Hazardlog& h = s.h;
    RecordSheetWindow& f = s.f;
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.TabStrip1.list_count(), 4);
    EXPECT_EQ(f.TabStrip1.list(0), "気象災害名");
    EXPECT_EQ(f.TabStrip1.list(3), "気象及び災害の概況");
    EXPECT_TRUE(f.Frame1(0).visible());
    EXPECT_FALSE(f.Frame1(1).visible());
    EXPECT_EQ(f.Label3(0).caption(), "東京");
    EXPECT_EQ(f.Label3(1).caption(), "気象庁");
    EXPECT_EQ(f.Label3(2).caption(), " 1");
    EXPECT_EQ(f.Label3(3).caption(), " 1990年 4月 1日～ 4月 3日");
    EXPECT_EQ(f.Label5(0).caption(), "災害なし");
    EXPECT_EQ(f.Label5(1).caption(), "風害");
    // April 1990: the region table, word 25 too.
    EXPECT_EQ(f.Label6(1).caption(), "多摩  北部");
    EXPECT_EQ(f.Label6(4).caption(), "多摩  北部");
    // Values: 20 rows, 18 shown, a scroll bar for the rest; the mark hides every time.
    EXPECT_TRUE(f.VScroll1.visible());
    EXPECT_EQ(f.Label10(0).caption(), " 900.1hPa");
    EXPECT_EQ(f.Label11(18).caption(), "");
    EXPECT_EQ(f.Label13(0).caption(), "東京      ");
    h.run([&] { f.VScroll1.user_scroll(2); });
    EXPECT_EQ(f.Label10(17).caption(), " 902.0hPa");
    EXPECT_EQ(f.Label10(0).caption(), " 900.3hPa");
    EXPECT_EQ(f.Label16(0).caption(), "住家全壊");
    EXPECT_EQ(f.summary().size(), 2u) << "a long record wraps at 90";
    h.d.pick("Form9.TabStrip1", "被害状況");
    EXPECT_TRUE(f.Frame1(2).visible());
    EXPECT_FALSE(f.Frame1(0).visible());
    // The short record: March 1990, the old regions; its own values only.
    open_row(h, 1);
    RecordSheetWindow& g = sheet(h, 2);
    EXPECT_EQ(g.Label3(3).caption(), " 1990年 3月30日～ 4月 2日");
    EXPECT_EQ(g.Label6(1).caption(), "東部  沿岸");
    EXPECT_EQ(g.Label11(18).caption(), " 3月30日～ 4月 2日");
    EXPECT_EQ(g.Label13(0).caption(), "・八王子     ");
    EXPECT_EQ(g.Label10(1).caption(), "");
    EXPECT_FALSE(g.VScroll1.visible());
    EXPECT_EQ(g.summary().size(), 1u);
    // Two windows keep their own records.
    EXPECT_EQ(f.Label10(0).caption(), " 900.3hPa");
    EXPECT_NE(f.record_path(), g.record_path());
}

// The header page is ruled into boxes: each caption shares a box (the rules just above and below it) with
// each of its values, a rule stands between a caption and its values, and no rule runs through a label.
TEST(HazardlogSheet, TheHeaderIsRuledIntoBoxes) {
    FirstSheet first;
    RecordSheetWindow& f = first.f;
    struct Rule {
        int x1, y1, x2, y2;
    };
    std::vector<Rule> rules;
    for (int i : f.Line1.indexes()) {
        const auto& s = f.Line1(i).state();
        ASSERT_EQ(f.Line1(i).container(), &f.Frame1(0)) << i;
        EXPECT_TRUE(s.visible);
        rules.push_back(
            {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2), std::max(s.y1, s.y2)});
    }
    ASSERT_FALSE(rules.empty());
    // The nearest horizontal rule above (or below) a point, and the nearest vertical one left (or right).
    auto nearest = [&](int x, int y, bool horizontal, int sign) {
        int best = -1;
        for (const Rule& r : rules) {
            bool is_h = r.y1 == r.y2;
            if (is_h != horizontal)
                continue;
            int along = horizontal ? x : y, lo = horizontal ? r.x1 : r.y1, hi = horizontal ? r.x2 : r.y2;
            int at = horizontal ? r.y1 : r.x1, from = horizontal ? y : x;
            if (along < lo || along > hi || (at - from) * sign <= 0)
                continue;
            if (best < 0 || std::abs(at - from) < std::abs(best - from))
                best = at;
        }
        return best;
    };
    struct Box {
        int top, bottom, left, right;
        bool operator==(const Box&) const = default;
    };
    auto box_of = [&](ui::Control& c) {
        const auto& s = c.state();
        int x = s.left + s.width / 2, y = s.top + s.height / 2;
        return Box{nearest(x, y, true, -1), nearest(x, y, true, 1), nearest(x, y, false, -1),
                   nearest(x, y, false, 1)};
    };
    struct Case {
        ui::Control* caption;
        std::vector<ui::Control*> values;
    };
    const std::vector<Case> cases = {
        {&f.Label2(1), {&f.Label3(0)}},
        {&f.Label2(2), {&f.Label3(1)}},
        {&f.Label1(0), {&f.Label3(2)}},
        {&f.Label1(1), {&f.Label3(3)}},
        {&f.Label1(2), {&f.Label4(0), &f.Label4(1), &f.Label4(2), &f.Label4(3)}},
        {&f.Label1(3), {&f.Label5(0), &f.Label5(1), &f.Label5(2), &f.Label5(3), &f.Label5(4), &f.Label5(5)}},
        {&f.Label1(4), {&f.Label6(0), &f.Label6(1), &f.Label6(2), &f.Label6(3), &f.Label6(4)}},
        {&f.Label1(5), {&f.Label7(0), &f.Label7(1), &f.Label7(2), &f.Label7(3)}},
    };
    for (const Case& k : cases) {
        std::string name = k.caption->caption();
        Box cb = box_of(*k.caption);
        ASSERT_TRUE(cb.top >= 0 && cb.bottom >= 0 && cb.left >= 0 && cb.right >= 0)
            << name << ": a closed box";
        for (ui::Control* v : k.values) {
            Box vb = box_of(*v);
            EXPECT_EQ(vb.top, cb.top) << name << " / " << v->qualified_name();
            EXPECT_EQ(vb.bottom, cb.bottom) << name << " / " << v->qualified_name();
            EXPECT_TRUE(vb.left >= 0 && vb.right >= 0) << v->qualified_name();
            EXPECT_GE(vb.left, cb.right) << name << " / " << v->qualified_name() << ": a rule between them";
        }
    }
    // Each caption has a box of its own.
    for (std::size_t i = 1; i < cases.size(); ++i)
        EXPECT_FALSE(box_of(*cases[i].caption) == box_of(*cases[i - 1].caption))
            << cases[i].caption->caption();
    for (ui::ControlArray<ui::Label>* a :
         {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7})
        for (int i : a->indexes()) {
            const auto& s = (*a)(i).state();
            for (const Rule& r : rules) {
                bool crosses =
                    r.x1 < s.left + s.width && r.x2 > s.left && r.y1 < s.top + s.height && r.y2 > s.top;
                EXPECT_FALSE(crosses)
                    << (*a)(i).qualified_name() << " under a rule at " << r.x1 << "," << r.y1;
            }
        }
}

TEST(HazardlogSheet, MenusMissingRecordAndTheDefaultInstance) {
    RUN_AS_UNPRIVILEGED_USER();
    SheetTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    std::string lng = (t.data / "fuken44" / "sg199001.662").string(), shrt = (t.data / "fuken44" / "sg199002.662").string();
    auto open_file = [&](const std::string& path) {
        h.click_open_menu();
        h.d.answer("ok");
        h.d.file(path);
    };
    open_file(lng);
    auto& f = program_of(h.d.app()).default_sheet();
    EXPECT_EQ(f.Label10(0).caption(), " 900.1hPa");
    // A short record after a long one shows only its own values.
    open_file(shrt);
    EXPECT_EQ(f.Label10(0).caption(), " 123.4mm");
    EXPECT_EQ(f.Label10(1).caption(), "");
    EXPECT_EQ(f.Label6(4).caption(), "");
    // A record gone between the dialog and the read: the reader's message, then nothing stays open.
    std::filesystem::path gone = t.data / "fuken44" / "sg199003.662";
    std::filesystem::copy_file(shrt, gone);
    h.click_open_menu();
    h.d.answer("ok");
    h.d.backend().set_yield_action(nullptr);
    std::filesystem::permissions(gone, std::filesystem::perms::none);
    h.d.file(gone.string());
    std::filesystem::permissions(gone, std::filesystem::perms::owner_all);
    EXPECT_EQ(box_text(h.d), record_not_readable_text(gone));
    h.d.answer("ok");
    EXPECT_FALSE(f.visible());
    open_file(shrt);
    h.d.click("Form9.inpre");
    EXPECT_TRUE(h.d.form("Form5").visible());
    h.d.click("Form5.hyojisyu");
    EXPECT_FALSE(h.d.form("Form5").visible());
    h.d.click("Form9.dispken");
    EXPECT_TRUE(h.d.form("Form8").visible());
    EXPECT_FALSE(h.d.control("Form9.reload").visible());
    // The search window is the active one now: the sheet's menus come back to the bar with a click on it.
    h.d.click("Form9");
    h.d.click("Form9.winsei");
    EXPECT_TRUE(f.visible());
    h.d.click("Form9.enddisp");
    EXPECT_FALSE(f.visible());
    open_file(shrt);
    h.run([&] { h.module().data_dir = "c:\\新しい"; });
    h.d.click("Form9.proend");
    EXPECT_TRUE(h.d.ended());
    EXPECT_EQ(Tree::read(t.program / "inifile.dat"),
              platform::text::utf8_to_cp932_lossy("c:\\新しい\r\n" + t.table_path() + "\r\n"));
}

TEST(HazardlogSheet, MissingRecordFromTheListClosesTheWindow) {
    RUN_AS_UNPRIVILEGED_USER();
    SheetTree t;
    drives({});
    Hazardlog h(t);
    search_tokyo(h);
    // The file is there for the existence test but cannot be read.
    auto path = t.data / "fuken44" / "sg199001.662";
    std::filesystem::permissions(path, std::filesystem::perms::none);
    h.d.pick("Form8.ListView1", 0);
    h.d.dblclick("Form8.ListView1");
    h.d.answer("yes");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(box_text(h.d), record_not_readable_text(path));
    h.d.answer("ok");
    EXPECT_FALSE(sheet(h, 1).visible());
}

} // namespace
} // namespace hazardlog::testing

namespace hazardlog::testing {
namespace {

TEST(HazardlogSheet, RecordExportToClipboardAndFile) {
    SheetTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    h.click_open_menu();
    h.d.answer("ok");
    h.d.file((t.data / "fuken44" / "sg199002.662").string());
    auto& f = program_of(h.d.app()).default_sheet();
    h.run([&] { f.rec_csv_clip(); });
    std::string clip = h.d.clipboard();
    ASSERT_EQ(clip.rfind(csv_heads() + "\r", 0), 0u);
    std::string line = clip.substr(csv_heads().size() + 1);
    EXPECT_EQ(line.rfind("東京,気象庁, 1990, 2, 3, 30, 4, 2,,,,,災害なし,,,,,,東部  沿岸,,,,,,期  間  降  水  量(mm),, 123.4, 330, 0, 402, 0,・八王子", 0), 0u)
        << line.substr(0, 200);
    // Blank padding of the short record's texts, as the reader gives them.
    EXPECT_NE(line.find(",\"" + std::string(50, ' ') + "\",\"" + std::string(50, ' ') + "\",\""), std::string::npos);
    std::string out = (t.dir / "record.csv").string();
    h.run([&] { f.rec_csv_file(); });
    h.d.file(out);
    EXPECT_EQ(box_text(h.d), out);
    h.d.answer("ok");
    EXPECT_EQ(Tree::read(out), platform::text::utf8_to_cp932_lossy(csv_heads() + "\r\n" + line + "\r\n"));
}

} // namespace
} // namespace hazardlog::testing
