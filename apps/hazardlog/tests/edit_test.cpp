// The edit screens of the header, the damage and the summary, opened by the record sheet window's openers on
// records written by the fixture writers, and the save that writes a record back with its backup.
#include "apps/hazardlog/damage_summary_edit/damage_packing.h"
#include <cerrno>
#include "platform/files/error.h"
#include "apps/hazardlog/damage_summary_edit/summary_layout.h"
#include "apps/hazardlog/edit_checks_save/edit_copy.h"
#include "apps/hazardlog/tests/harness.h"
#include "platform/headless/unprivileged_test.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace hazardlog::testing {
namespace {

namespace fs = std::filesystem;

hz::CodeTables edit_tables() {
    auto t = fx::sample_code_tables();
    const std::pair<const char*, const char*> traffic[] = {
        {"0", ""},          {"1000", "鉄道：運休"}, {"2000", "鉄道：遅延"}, {"4000", "鉄道：不通"},
        {"1", "道路：通行止"}, {"100", "航空：欠航"}, {"200", "航空：遅延"}, {"400", "航空：その他"},
        {"2", "道路：規制"}, {"10", "船舶：欠航"},  {"40", "船舶：遅延"},  {"4", "道路：その他"}};
    const std::pair<const char*, const char*> utility[] = {{"0", ""},           {"1000", "電力：停電"},
                                                           {"2000", "電力：その他"}, {"4000", "水道：断水"},
                                                           {"1", "水道：濁水"},   {"10", "ガス：停止"},
                                                           {"2", "水道：その他"}};
    t.higai70_count = 0;
    for (auto& [key, text] : traffic) {
        t.higai70_key[static_cast<std::size_t>(t.higai70_count)] = key;
        t.higai70_bunrui[static_cast<std::size_t>(t.higai70_count++)] = text;
    }
    t.higai71_count = 0;
    for (auto& [key, text] : utility) {
        t.higai71_key[static_cast<std::size_t>(t.higai71_count)] = key;
        t.higai71_bunrui[static_cast<std::size_t>(t.higai71_count++)] = text;
    }
    return t;
}

// The header of most tests: May 1998, office 662 of area 44, with names, a scale, a district and a situation.
hz::EventRecord sample_record() {
    hz::EventRecord r = event(662, 44, 98, 5, 5, 10, 5, 12);
    auto& w = r.header.w;
    w[9] = 5, w[10] = 1, w[13] = 3, w[16] = 1, w[18] = 1, w[19] = 101, w[22] = 2;
    r.values[1] = {13, 16123, {510, 1430, 0, 0, 1000}, "東京"};
    r.values[2] = {20, 1234, {510, 0, 512, 0, 0}, "八王子"};
    r.damage[1] = {10, 12};
    r.damage[2] = {12, -999};
    r.damage[3] = {41, 3};
    r.damage[4] = {70, 1511};
    r.damage[5] = {71, 1013};
    r.damage[6] = {22, 5};
    r.damage[7] = {112, 4};
    r.spare_text = "予備の欄";
    r.damage_source = "消防庁";
    r.publication = "気象月報";
    r.no_times_mark = "0";
    r.summary_text = "大雨となった。\n二行目";
    return r;
}

class EditTree : public Tree {
  public:
    EditTree() {
        tables = edit_tables();
        code_tables();
        settings();
    }
    fs::path write(const hz::EventRecord& r, hz::Layout layout = hz::Layout::short_little_endian,
                   fx::Padding pad = fx::Padding::blank, const std::string& folder = "fuken44") const {
        fs::create_directories(data / folder);
        fs::path p = data / folder / "sg199805.662";
        shared::fixtures::write_bytes(data / folder, "sg199805.662", fx::record_bytes(r, layout, pad));
        return p;
    }
};

class Editing {
  public:
    explicit Editing(EditTree& t) : h(t) {
        drives({});
        h.start();
    }
    // The record in the default sheet window, then the screens by an opener.
    void open(const fs::path& record,
              void (RecordSheetWindow::*opener)() = &RecordSheetWindow::edit_show_all) {
        h.click_open_menu();
        h.d.answer("ok");
        h.d.file(record.string());
        auto& sheet = program().default_sheet();
        h.run([&] { (sheet.*opener)(); });
    }
    HazardlogProgram& program() { return program_of(h.d.app()); }
    HeaderEditWindow& f16() { return program().header_edit(); }
    DamageEditWindow& f18() { return program().damage_edit(); }
    SummaryEditWindow& f20() { return program().summary_edit(); }
    // The save's questions answered: the closing question and the overwrite question.
    void save(const std::string& screen, const std::string& closing = "yes", const std::string& overwrite = "yes") {
        h.d.click(screen + ".Command2");
        answer_until("再度確認");
        h.d.answer(closing);
        if (closing == "yes" && h.d.box() && box_title(h.d) == "ファイル上書き")
            h.d.answer(overwrite);
    }
    // Answers OK to the boxes before the one titled `title`, collecting their texts.
    std::vector<std::string> answer_until(const std::string& title) {
        std::vector<std::string> seen;
        while (h.d.box() && box_title(h.d) != title) {
            seen.push_back(box_text(h.d));
            h.d.answer("ok");
        }
        return seen;
    }
    Hazardlog h;
};

std::string bytes_of(const fs::path& p) {
    return Tree::read(p);
}

// The offset where two records first differ, -1 when they are the same.
long first_difference(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(std::min(a.size(), b.size()));
}

// ---- The logic of the screens, free of windows.

TEST(EditLogic, BackupNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"/d/fuken44/sg199805.662", "/d/fuken44/sg199805.bak"},
        {"/d/fuken44.v2/sg199805.662", "/d/fuken44.v2/sg199805.bak"},
        {"c:\\sg.data\\sg199805.662", "c:\\sg.data\\sg199805.bak"},
        {"/d/a.b/record", "/d/a.b/record.bak"},
        {"/d/x.1.2", "/d/x.bak"},
    };
    for (auto& [path, backup] : cases)
        EXPECT_EQ(backup_path_of(path), backup) << path;
}

TEST(EditLogic, CategoryDecode) {
    struct Case {
        int item;
        std::int32_t value;
        std::vector<int> positions;
    };
    const Case cases[] = {
        {70, 1511, {1, 5, 7, 9, 4}}, {70, 7777, {1, 2, 3, 5, 6, 7}}, {70, 1050, {1, 9, 10}}, {70, 30, {}},
        {71, 1013, {1, 5, 4, 6}},    {71, 1100, {1}},                {71, 5, {}},           {70, 12000, {}},
        {70, 2147483647, {6, 7, 10, 4, 8, 11}}, {70, -2147483647 - 1, {5, 6, 9, 10, 8}},
    };
    for (auto& c : cases)
        EXPECT_EQ(category_positions(c.item, c.value), c.positions) << c.item << " " << c.value;
}

TEST(EditLogic, CategoryPacking) {
    auto t = edit_tables();
    struct Case {
        std::array<int, 6> chosen, shown;
        bool any;
        std::int32_t value;
    };
    const Case cases[] = {
        {{1, 5, -1, -1, -1, -1}, {1, 5, -1, 0, 0, 0}, true, 1100},
        {{1, 5, 7, 9, 4, -1}, {1, 5, 7, 9, 4, -1}, true, 1511},
        {{3, -1, -1, 3, -1, -1}, {3, -1, 0, 0, 0, 0}, true, 4000},
        {{0, -1, -1, -1, -1, -1}, {0, -1, 0, 0, 0, 0}, false, 0},
    };
    for (auto& c : cases) {
        auto p = c.chosen;
        auto pack = pack_categories(p, t.higai70_key);
        EXPECT_EQ(p, c.shown);
        EXPECT_EQ(pack.any, c.any);
        EXPECT_EQ(pack.value, c.value);
    }
}

TEST(EditLogic, SummaryReflow) {
    auto line = [](std::string s) {
        s.resize(78, ' ');
        return s;
    };
    auto first_lines = [](const Reflow& r, std::size_t bytes) {
        return platform::text::utf8_to_cp932_lossy(r.text).substr(0, bytes);
    };
    std::string letters(100, 'a');
    EXPECT_EQ(first_lines(gaikyou_reflow(letters), 100), std::string(100, 'a'));
    // 77 letters and a kanji: a blank at column 78, the kanji on the next line.
    auto kanji = gaikyou_reflow(std::string(77, 'b') + "雨");
    EXPECT_EQ(platform::text::cp932_to_utf8(first_lines(kanji, 80)), std::string(77, 'b') + " 雨");
    // 78 letters, a blank and a word: the blank is dropped; two blanks: the second begins the next line.
    EXPECT_EQ(first_lines(gaikyou_reflow(std::string(78, 'c') + " word"), 82), std::string(78, 'c') + "word");
    EXPECT_EQ(first_lines(gaikyou_reflow(std::string(78, 'c') + "  word"), 83), std::string(78, 'c') + " word");
    // A line ended by the user is filled to 78 columns.
    EXPECT_EQ(first_lines(gaikyou_reflow("ab\r\ncd"), 80), line("ab") + "cd");
    // 26 lines: the 26th is not stored, and the caller is told.
    std::string lines;
    for (int i = 0; i < 26; ++i)
        lines += "L" + std::to_string(i) + "\r\n";
    auto r = gaikyou_reflow(lines);
    EXPECT_TRUE(r.text_dropped);
    EXPECT_EQ(platform::text::rtrim(r.text).substr(24 * 78, 3), "L24");
    EXPECT_FALSE(gaikyou_reflow(lines.substr(0, lines.size() - 6) + "\r\n\r\n   ").text_dropped);
    EXPECT_EQ(gaikyou_reflow("").text, std::string(2048, ' '));
}

TEST(EditLogic, SummaryLayoutGivesTheStoredLinesBack) {
    // Stored lines of this screen's own form, one ending in a letter before a line that begins with a blank.
    std::string stored = std::string(78, 'x') + " " + std::string(77, 'y') + std::string(20, 'z');
    std::string shown = summary_layout(stored);
    EXPECT_EQ(shown.substr(78, 2), "  ");
    EXPECT_EQ(platform::text::rtrim(gaikyou_reflow(shown).text), stored);
    // Stored line feeds are shown as line breaks; the whole summary shows, past line 25 too.
    EXPECT_EQ(summary_layout("a\nb"), "a\r\nb");
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "line\n";
    EXPECT_NE(summary_layout(many).find("line\r\nline\r\n", 29 * 6 - 12), std::string::npos);
}

// ---- The screens on the driver.

TEST(HazardlogEdit, HeaderScreenShowsTheRecordInBothByteOrders) {
    for (auto layout : {hz::Layout::short_little_endian, hz::Layout::short_big_endian}) {
        EditTree t;
        Editing e(t);
        e.open(t.write(sample_record(), layout));
        HeaderEditWindow& f = e.f16();
        ASSERT_TRUE(f.visible());
        EXPECT_EQ(f.Label6.caption(), "気象庁");
        EXPECT_EQ(f.Label10.caption(), "東京");
        EXPECT_EQ(f.Label11.caption(), "1998");
        EXPECT_EQ(f.Label22.caption(), " 5");
        EXPECT_EQ(f.Text1(2).text(), " 5");
        EXPECT_EQ(f.Text1(5).text(), " 12");
        EXPECT_EQ(f.Combo1(0).list_count(), 4);
        EXPECT_EQ(f.Combo1(0).list_index(), 3);
        EXPECT_EQ(f.Combo1(0).list(3), "大雪");
        EXPECT_EQ(f.Combo1(1).list_index(), 1);
        EXPECT_EQ(f.Combo1(2).list_index(), 0);
        EXPECT_EQ(f.Combo2(0).list_index(), 2);
        EXPECT_EQ(f.Combo2(3).list_index(), 1); // word 16, in the row labelled "5"
        EXPECT_GT(f.Combo2(3).top(), f.Combo2(4).top());
        EXPECT_EQ(f.Combo4(0).list_index(), 1);
        EXPECT_EQ(f.Combo5(0).list_count(), 14);
        EXPECT_EQ(f.Combo5(0).list(f.Combo5(0).list_index()), "多摩");
        EXPECT_EQ(f.Combo6(0).list(f.Combo6(0).list_index()), "北部");
        EXPECT_EQ(f.Combo5(3).list_count(), 0);
        EXPECT_EQ(f.Combo3(0).list_index(), 2);
        EXPECT_EQ(f.copy().edit_big_endian, layout == hz::Layout::short_big_endian ? 1 : 0);
        EXPECT_EQ(f.copy().value_code[1], 11); // 13 read as 11
    }
}

TEST(HazardlogEdit, DistrictCodingByTheMonthAsRead) {
    for (int month : {3, 4}) {
        EditTree t;
        hz::EventRecord r = sample_record();
        r.header = fx::header(662, 44, 90, 5, month, 1);
        r.header.w[19] = month == 3 ? 11 : 101;
        fs::path p = t.write(r);
        Editing e(t);
        e.open(p, &RecordSheetWindow::edit_show_all_reverse);
        HeaderEditWindow& f = e.f16();
        EXPECT_EQ(f.rec_yyyymm(), 199000 + month);
        EXPECT_EQ(f.Combo5(0).list(f.Combo5(0).list_index()), month == 3 ? "東部" : "多摩");
        EXPECT_EQ(f.Combo6(0).list(f.Combo6(0).list_index()), month == 3 ? "沿岸" : "北部");
        // A typed month does not change the coding: the word goes back as it was read.
        e.h.d.type("Form16.Text1(2)", "4");
        e.h.d.type("Form16.Text1(3)", "1");
        e.save("Form16");
        EXPECT_EQ(hz::parse_event_record(bytes_of(p)).header.w[19], month == 3 ? 11 : 101);
        EXPECT_EQ(hz::parse_event_record(bytes_of(p)).header.w[5], 4);
    }
}

TEST(HazardlogEdit, HeaderDateChecks) {
    struct Case {
        const char *start_month, *start_day, *end_month, *end_day;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"5", "10", "", "", {}},
        {"", "10", "", "", {"月の入力をもう一度確認して下さい\r１から１２の間を超えています"}},
        {"5", "32", "13", "", {"月の入力をもう一度確認して下さい\r０から１２の間を超えています",
                               "日の入力をもう一度確認して下さい\r１から３１の間を超えています",
                               "日の入力がなくて、月の入力があります\rもう一度確認して下さい"}},
        {"5", "10", "", "3", {"月の入力がなくて、日の入力をあります\rもう一度確認して下さい"}},
        // Beyond 16 bits: the check fails and the word keeps its value.
        {"5", "10", "5", "40000", {"日の入力をもう一度確認して下さい\r０から３１の間を超えています"}},
    };
    for (auto& c : cases) {
        EditTree t;
        fs::path p = t.write(sample_record());
        Editing e(t);
        e.open(p);
        const char* texts[4] = {c.start_month, c.start_day, c.end_month, c.end_day};
        for (int i = 0; i < 4; ++i)
            e.h.d.type("Form16.Text1(" + std::to_string(i + 2) + ")", texts[i]);
        e.h.d.click("Form16.Command2");
        std::vector<std::string> seen;
        while (e.h.d.box() && box_title(e.h.d) == "気象官署・気象被害名入力") {
            seen.push_back(box_text(e.h.d));
            e.h.d.answer("ok");
        }
        EXPECT_EQ(seen, c.messages) << c.start_month << "/" << c.start_day << "/" << c.end_month << "/" << c.end_day;
        EXPECT_EQ(e.h.module().sigaimei_error_count, static_cast<int>(c.messages.size()));
        if (!c.messages.empty()) {
            ASSERT_EQ(box_title(e.h.d), "再チェック");
            e.h.d.answer("yes");
            EXPECT_TRUE(e.f16().visible());
            if (std::string(c.end_day) == "40000") {
                EXPECT_EQ(e.f16().copy().edit_header[8], 12);
            }
            // The count stays until the screen loads again: the next save asks again.
            e.h.run([&] {
                for (int i = 0; i < 4; ++i)
                    e.f16().Text1(i + 2).text(i == 0 ? "5" : i == 1 ? "10" : "");
            });
            e.h.d.click("Form16.Command2");
            EXPECT_EQ(box_title(e.h.d), "再チェック");
            e.h.d.answer("no");
            e.h.d.answer("no");
            EXPECT_FALSE(e.f16().visible());
        } else {
            EXPECT_EQ(box_title(e.h.d), "再度確認");
            e.h.d.answer("cancel");
        }
    }
}

TEST(HazardlogEdit, RepeatedNamesAndTheSerialQuestion) {
    for (const char* answer : {"ok", "cancel"}) {
        EditTree t;
        fs::path p = t.write(sample_record());
        Editing e(t);
        e.open(p);
        e.h.d.pick("Form16.Combo1(0)", "大雨");
        e.h.d.pick("Form16.Combo1(2)", "大雨");
        // The serial box is hidden: only a changed record file or the program sets another number.
        e.h.run([&] { e.f16().Text1(0).text("7"); });
        e.h.d.click("Form16.Command2");
        ASSERT_EQ(box_title(e.h.d), "通年番号");
        EXPECT_EQ(box_text(e.h.d), "通年番号がファイル名と異なっています\rファイル名を変更しますか\r"
                                   "変更する場合は「ＯＫ」をクリックして下さい\rなおキャンセルした場合は入力した番号を変更します");
        e.h.d.answer(answer);
        EXPECT_EQ(e.f16().Combo1(2).list_index(), 0);
        e.h.d.answer("yes");
        e.h.d.answer("yes");
        auto back = hz::parse_event_record(bytes_of(p));
        EXPECT_EQ(back.header.w[9], 1);
        EXPECT_EQ(back.header.w[11], 0);
        EXPECT_EQ(back.header.w[4], std::string(answer) == "ok" ? 7 : 5) << answer;
        EXPECT_TRUE(fs::exists(p)); // nothing renamed
    }
}

TEST(HazardlogEdit, CodesOutsideTheListsKeepTheirWords) {
    EditTree t;
    hz::EventRecord r = sample_record();
    r.header.w[10] = 150;  // beyond the table
    r.header.w[18] = 9;    // beyond the scale list
    r.header.w[22] = 77;   // not listed
    r.header.w[20] = 1913; // district 19 of 14
    r.header.w[3] = 1998;
    fs::path p = t.write(r);
    Editing e(t);
    e.open(p);
    EXPECT_EQ(e.f16().Combo1(1).list_index(), -1);
    EXPECT_EQ(e.f16().Combo4(0).list_index(), -1);
    e.save("Form16");
    auto back = hz::parse_event_record(bytes_of(p));
    EXPECT_EQ(back.header.w[10], 150);
    EXPECT_EQ(back.header.w[18], 9);
    EXPECT_EQ(back.header.w[22], 77);
    EXPECT_EQ(back.header.w[20], 1913);
    EXPECT_EQ(back.header.w[3], 98); // a four-digit year goes back as two digits
}

TEST(HazardlogEdit, DamageScreenShowsAndKeeps) {
    EditTree t;
    hz::EventRecord r = sample_record();
    r.damage[8] = {41, 7}; // a later entry of a box overwrites the earlier
    r.damage[3] = {41, 3};
    fs::path p = t.write(r);
    Editing e(t);
    e.open(p, &RecordSheetWindow::higai_edit_show);
    DamageEditWindow& f = e.f18();
    ASSERT_TRUE(f.visible());
    EXPECT_FALSE(e.f16().loaded());
    EXPECT_EQ(f.Text1(0).text(), "12");
    EXPECT_EQ(f.Text1(2).text(), "-999");
    EXPECT_EQ(f.Text1(10).text(), "7");
    e.h.d.wait(500);
    EXPECT_EQ(f.Text1(2).text(), "***");
    std::vector<int> traffic, power;
    for (int i = 0; i < 6; ++i)
        traffic.push_back(f.Combo1(i).list_index()), power.push_back(f.Combo2(i).list_index());
    EXPECT_EQ(traffic, (std::vector<int>{1, 5, 7, 9, 4, -1}));
    EXPECT_EQ(power, (std::vector<int>{1, 5, 4, 6, -1, -1}));
    EXPECT_EQ(platform::text::rtrim(f.Text2.text()), "消防庁");
    // Typed -1200 turns to "***" at the next tick; "***" saves as -999 with no warning.
    e.h.d.type("Form18.Text1(3)", "-1200");
    e.h.d.wait(500);
    EXPECT_EQ(f.Text1(3).text(), "***");
    e.save("Form18");
    auto back = hz::parse_event_record(bytes_of(p));
    std::vector<std::pair<int, int>> entries;
    for (int k = 1; k <= 25 && back.damage[static_cast<std::size_t>(k)].item_code; ++k)
        entries.push_back({back.damage[static_cast<std::size_t>(k)].item_code, back.damage[static_cast<std::size_t>(k)].item_value});
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{
                           {10, 12}, {12, -999}, {20, -999}, {41, 7}, {70, 1511}, {71, 1013}, {22, 5}, {112, 4}}));
}

TEST(HazardlogEdit, DamagePackingWarnings) {
    EditTree t;
    hz::EventRecord r = sample_record();
    r.damage[4] = {70, -999}; // unknown categories, kept while no category is chosen
    fs::path p = t.write(r);
    Editing e(t);
    e.open(p, &RecordSheetWindow::higai_edit_show);
    EXPECT_EQ(e.f18().Combo1(0).list_index(), -1);
    const std::pair<int, const char*> typed[] = {{0, "***"}, {1, "-5"}, {2, "-998.6"}, {3, "2.5"},
                                                 {4, "3.5"}, {5, "1 2"}, {6, "abc"},    {10, ""}};
    for (auto& [box, text] : typed)
        e.h.d.type("Form18.Text1(" + std::to_string(box) + ")", text);
    e.h.d.click("Form18.Command2");
    auto warnings = e.answer_until("再チェック");
    EXPECT_EQ(warnings, (std::vector<std::string>(2, "被害状況の入力値にマイナス値が含まれています")));
    EXPECT_EQ(e.h.module().higai_error_count, 2);
    e.h.d.answer("no");
    e.h.d.answer("yes");
    e.h.d.answer("yes");
    auto back = hz::parse_event_record(bytes_of(p));
    std::vector<std::pair<int, int>> entries;
    for (int k = 1; k <= 25 && back.damage[static_cast<std::size_t>(k)].item_code; ++k)
        entries.push_back({back.damage[static_cast<std::size_t>(k)].item_code, back.damage[static_cast<std::size_t>(k)].item_value});
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{
                           {10, -999}, {11, -5}, {12, -999}, {20, 2}, {21, 4}, {23, 12}, {70, -999}, {71, 1013},
                           {22, 5}, {112, 4}}));
}

TEST(HazardlogEdit, HiddenStoreButtonsCheckNothing) {
    EditTree t;
    fs::path p = t.write(sample_record());
    std::string before = bytes_of(p);
    Editing e(t);
    e.open(p);
    // The damage screen's packs without warnings; the header screen's takes the boxes without the date checks.
    e.h.d.type("Form18.Text1(1)", "-5");
    e.h.run([&] { e.f18().Command1.on_click(); });
    EXPECT_FALSE(e.h.d.box());
    EXPECT_EQ(e.f18().copy().damage_code[2], 11);
    EXPECT_EQ(e.f18().copy().damage_value[2], -5);
    EXPECT_EQ(e.h.module().higai_error_count, 0);
    e.h.d.type("Form16.Text1(2)", "13");
    e.h.run([&] { e.f16().Command1.on_click(); });
    EXPECT_FALSE(e.h.d.box());
    EXPECT_EQ(e.f16().copy().edit_header[5], 13);
    EXPECT_EQ(e.h.module().sigaimei_error_count, 0);
    EXPECT_EQ(bytes_of(p), before);
}

TEST(HazardlogEdit, DamageOverTwentyFiveWarns) {
    EditTree t;
    fs::path p = t.write(sample_record());
    Editing e(t);
    e.open(p, &RecordSheetWindow::higai_edit_show);
    for (int box = 0; box < 26; ++box)
        e.h.d.type("Form18.Text1(" + std::to_string(box) + ")", "1");
    e.h.d.click("Form18.Command2");
    EXPECT_EQ(e.answer_until("再チェック"), (std::vector<std::string>{"被害状況の入力が２５個を超えています"}));
    e.h.d.answer("yes");
    EXPECT_TRUE(e.f18().visible());
    EXPECT_EQ(e.f18().copy().damage_code[25], 66);
}

TEST(HazardlogEdit, SummaryScreen) {
    EditTree t;
    hz::EventRecord r = sample_record();
    std::string lines;
    for (int i = 0; i < 26; ++i)
        lines += "L" + std::to_string(i) + "\n";
    r.summary_text = lines;
    fs::path p = t.write(r, hz::Layout::short_big_endian);
    Editing e(t);
    e.open(p, &RecordSheetWindow::gaikyou_edit_show);
    SummaryEditWindow& f = e.f20();
    ASSERT_TRUE(f.visible());
    EXPECT_NE(f.Text1.text().find("L25\r\n"), std::string::npos); // the whole summary shows
    int beeps = e.h.d.backend().beeps();
    e.h.d.key("Form20.Text1", "Enter");
    EXPECT_EQ(e.h.d.backend().beeps(), beeps + 1);
    e.h.d.click("Form20.Command2");
    EXPECT_EQ(box_text(e.h.d), "概況が２５行を超えています。超えた部分は保存されません。保存しますか");
    e.h.d.answer("no");
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(first_difference(bytes_of(p), fx::record_bytes(r, hz::Layout::short_big_endian, fx::Padding::blank)), -1);
    e.h.d.click("Form20.Command2");
    e.h.d.answer("yes");
    e.h.d.answer("yes");
    e.h.d.answer("yes");
    std::string summary = bytes_of(p).substr(1024, 2048);
    EXPECT_EQ(summary.substr(0, 78), "L0" + std::string(76, ' '));
    EXPECT_EQ(summary.substr(24 * 78, 3), "L24");
    EXPECT_EQ(summary.find("L25"), std::string::npos);
}

// ---- The save.

TEST(HazardlogEdit, UntouchedSavesGiveTheRecordBack) {
    struct Screen {
        void (RecordSheetWindow::*opener)();
        const char* name;
    };
    const Screen screens[] = {{&RecordSheetWindow::edit_show_all, "Form16"},
                              {&RecordSheetWindow::higai_edit_show, "Form18"},
                              {&RecordSheetWindow::gaikyou_edit_show, "Form20"}};
    for (auto layout : {hz::Layout::short_little_endian, hz::Layout::short_big_endian})
        for (auto& s : screens) {
            EditTree t;
            hz::EventRecord r = sample_record();
            // The summary in the summary screen's own form: lines of 78 columns.
            r.summary_text = std::string(78, 'a') + "雨" + std::string(76, 'b');
            fs::path p = t.write(r, layout, fx::Padding::nul);
            std::string before = bytes_of(p);
            Editing e(t);
            e.open(p, s.opener);
            e.save(s.name);
            hz::EventRecord mapped = r;
            mapped.values[1].element_code = 11;
            std::string expected = fx::record_bytes(mapped, layout, fx::Padding::blank);
            // The summary's stored bytes go back as they are, but from the screen that re-flows it.
            if (std::string(s.name) != "Form20")
                expected.replace(1024, 2048, before.substr(1024));
            EXPECT_EQ(first_difference(bytes_of(p), expected), -1) << s.name;
            EXPECT_EQ(bytes_of(fs::path(backup_path_of(p.string()))), before) << s.name;
            EditScreen* screen = std::string(s.name) == "Form16" ? static_cast<EditScreen*>(&e.f16())
                                 : std::string(s.name) == "Form18" ? static_cast<EditScreen*>(&e.f18())
                                                                   : &e.f20();
            EXPECT_FALSE(screen->visible()) << s.name;
        }
}

TEST(HazardlogEdit, SaveQuestionsAndTheirRoads) {
    EditTree t;
    fs::path p = t.write(sample_record());
    std::string before = bytes_of(p);
    fs::path backup = backup_path_of(p.string());
    Editing e(t);
    e.open(p, &RecordSheetWindow::higai_edit_show);
    // Another screen's count asks first; Yes goes back to checking.
    e.h.run([&] { e.h.module().kishouchi_error_count = 1; });
    e.h.d.click("Form18.Command2");
    EXPECT_EQ(box_text(e.h.d), "入力値に誤りのある可能性があります\r\r保存の前にもう一度確認しますか");
    e.h.d.answer("yes");
    EXPECT_TRUE(e.f18().visible());
    e.h.run([&] { e.h.module().kishouchi_error_count = 0; });
    e.h.d.click("Form18.Command2");
    EXPECT_EQ(box_title(e.h.d), "再度確認");
    e.h.d.answer("cancel");
    EXPECT_TRUE(e.f18().visible());
    e.save("Form18", "yes", "no");
    EXPECT_FALSE(e.f18().visible());
    EXPECT_EQ(bytes_of(p), before);
    EXPECT_FALSE(fs::exists(backup));
    e.open(p, &RecordSheetWindow::higai_edit_show);
    e.save("Form18", "no");
    EXPECT_FALSE(e.f18().visible());
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(e.h.d.app().mouse_pointer(), 0);
}

TEST(HazardlogEdit, FailedWritesAndReadsChangeNothing) {
    EditTree t;
    fs::path p = t.write(sample_record(), hz::Layout::short_little_endian, fx::Padding::blank, "fuken44.v2");
    std::string before = bytes_of(p);
    Editing e(t);
    // A backup that cannot be written: the record stays, the screen stays open with its edits.
    fs::create_directories(p.parent_path() / "sg199805.bak");
    e.open(p, &RecordSheetWindow::higai_edit_show);
    e.h.d.type("Form18.Text1(1)", "99");
    e.save("Form18");
    // The file named is the one that failed, the backup here.
    EXPECT_EQ(box_text(e.h.d), "資料ファイルを保存できませんでした。資料は変更されていません。\r\n" +
                                   (p.parent_path() / "sg199805.bak").string() + ": " +
                                   platform::files::system_error_text(EISDIR));
    e.h.d.answer("ok");
    EXPECT_EQ(bytes_of(p), before);
    EXPECT_TRUE(e.f18().visible());
    EXPECT_EQ(e.f18().Text1(1).text(), "99");
    EXPECT_EQ(e.h.d.app().mouse_pointer(), 0);
    // The folder's "." is no extension: the backup lies beside the record as sg199805.bak.
    fs::remove(p.parent_path() / "sg199805.bak");
    e.save("Form18");
    EXPECT_EQ(bytes_of(p.parent_path() / "sg199805.bak"), before);
    // A record removed after the load: the re-read says so and nothing is created.
    e.open(p, &RecordSheetWindow::higai_edit_show);
    fs::remove(p);
    e.h.d.click("Form18.Command2");
    EXPECT_EQ(box_text(e.h.d), record_not_found_text(p));
    e.h.d.answer("ok");
    EXPECT_FALSE(e.h.d.box());
    EXPECT_FALSE(fs::exists(p));
    EXPECT_TRUE(e.f18().visible());
}

TEST(HazardlogEdit, ReadOnlyFolderKeepsTheRecord) {
    RUN_AS_UNPRIVILEGED_USER();
    EditTree t;
    fs::path p = t.write(sample_record());
    std::string before = bytes_of(p);
    Editing e(t);
    e.open(p, &RecordSheetWindow::gaikyou_edit_show);
    fs::permissions(p.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    e.save("Form20");
    fs::permissions(p.parent_path(), fs::perms::owner_all);
    EXPECT_EQ(box_text(e.h.d), "資料ファイルを保存できませんでした。資料は変更されていません。\r\n" +
                                   backup_path_of(p.string()) + ": " + platform::files::system_error_text(EACCES));
    e.h.d.answer("ok");
    EXPECT_EQ(bytes_of(p), before);
    EXPECT_FALSE(fs::exists(backup_path_of(p.string())));
    EXPECT_TRUE(e.f20().visible());
}

TEST(HazardlogEdit, LongAndMissingRecordsOpenNoScreen) {
    EditTree t;
    hz::EventRecord r = sample_record();
    fs::create_directories(t.data / "fuken44");
    fs::path p = t.data / "fuken44" / "sg199805.662";
    shared::fixtures::write_bytes(t.data / "fuken44", "sg199805.662", fx::record_bytes(r, hz::Layout::long_big_endian));
    std::string before = bytes_of(p);
    ASSERT_EQ(before.size(), hz::kLongRecordBytes);
    Editing e(t);
    e.h.click_open_menu();
    e.h.d.answer("ok");
    e.h.d.file(p.string());
    e.h.run([&] { e.program().default_sheet().gaikyou_edit_show(); });
    EXPECT_EQ(box_text(e.h.d), "この資料ファイルは編集できません");
    e.h.d.answer("ok");
    EXPECT_FALSE(e.f20().loaded());
    // A record gone before the screen loads: the reader's message, no screen.
    fs::remove(p);
    e.h.run([&] { e.program().default_sheet().higai_edit_show(); });
    EXPECT_EQ(box_text(e.h.d), record_not_found_text(p));
    e.h.d.answer("ok");
    EXPECT_FALSE(e.f18().loaded());
    EXPECT_EQ(e.h.module().sg_not_found, 1);
}

} // namespace
} // namespace hazardlog::testing
