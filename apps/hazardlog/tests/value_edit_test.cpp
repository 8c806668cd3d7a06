// The abnormal-value edit screen: its rows' texts and coding as tables, and the screen opened by the record
// sheet window's opener on records of every layout group, with the program's own code-table file.
#include "apps/hazardlog/edit_checks_save/value_store.h"
#include "apps/hazardlog/tests/harness.h"
#include "apps/hazardlog/value_rows/row_texts.h"

#include <gtest/gtest.h>

namespace hazardlog::testing {
namespace {

namespace fs = std::filesystem;

// ---- The rows' texts and coding, free of windows.

TEST(ValueRows, TwoDigitTail) {
    const std::pair<long long, const char*> cases[] = {{1215, "15"}, {1205, " 5"}, {5, " 5"}, {1200, " 0"},
                                                       {0, " 0"},    {-5, "-5"},   {-15, "15"}};
    for (auto& [word, tail] : cases)
        EXPECT_EQ(two_digit_tail(word), tail) << word;
}

TEST(ValueRows, FillTexts) {
    struct Case {
        int code;
        std::int32_t value;
        std::array<std::int16_t, 6> words;
        const char *value_text, *departure, *start_month, *start_day, *end_month, *end_day, *site;
        std::optional<int> direction;
    };
    const Case cases[] = {
        {10, 10150, {0, 1215, 905, 0, 0, 123}, "1015.0", "", " 12", "15", " 0", " 0", " 123", std::nullopt},
        {35, 95, {0, 905, 0, 0, 0, -17874}, " 95", "", " 9", " 5", " 0", " 0", " 47662", std::nullopt},
        {11, 16052, {0, 0, 0, 0, 0, 0}, "5.2", "", " 0", " 0", " 0", " 0", "", 16},
        {11, -1, {0, 0, 0, 0, 0, 1500}, "99.9", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {20, 123456789, {}, "12345678.9", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {25, 123456789, {}, " 123456789", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {27, 3, {}, " 3", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {43, 125, {}, "12.5", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {21, 1234, {}, "123.4", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {36, 80, {}, " 80", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {22, 500, {0, 0, 0, 801, 900, 0}, "50.0", "", " 0", " 0", " 8", " 1", "", std::nullopt},
        {24, 55, {}, "5.5", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {29, 1234, {}, "123.4", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {38, 1234, {}, "123.4", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {28, 1234567, {}, " 1234567", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {42, 3, {}, " 3", "", " 0", " 0", " 0", " 0", "", std::nullopt},
        {46, 12345, {}, "1.2", "34.5", " 0", " 0", " 0", " 0", "", std::nullopt},
        {30, 532215, {}, "-3.2", "21.5", " 0", " 0", " 0", " 0", "", std::nullopt},
        {31, 252999, {}, "25.2", "---", " 0", " 0", " 0", " 0", "", std::nullopt},
        {34, 500000, {}, "0.0", "0.0", " 0", " 0", " 0", " 0", "", std::nullopt},
        {30, -1, {}, "-0.1", "---", " 0", " 0", " 0", " 0", "", std::nullopt},
        // A period without its end in word 3 has it in word 2.
        {33, 0, {0, 1201, 1231, 0, 0, 0}, "0.0", "0.0", " 12", " 1", " 12", "31", "", std::nullopt},
    };
    for (auto& c : cases) {
        RowTexts t = fill_texts(c.code, c.value, c.words, "name");
        EXPECT_EQ(t.value, c.value_text) << c.code << " " << c.value;
        EXPECT_EQ(t.departure, c.departure) << c.code << " " << c.value;
        EXPECT_EQ(t.times[0], c.start_month) << c.code;
        EXPECT_EQ(t.times[1], c.start_day) << c.code;
        EXPECT_EQ(t.times[4], c.end_month) << c.code;
        EXPECT_EQ(t.times[5], c.end_day) << c.code;
        EXPECT_EQ(t.site_number, c.site) << c.code;
        EXPECT_EQ(t.direction, c.direction) << c.code;
    }
}

TEST(ValueRows, RevertTexts) {
    auto t = *hz::load_code_tables(APP_FILES_DIR "/ijoint2.tbl");
    struct Case {
        int code;
        std::int32_t value;
        const char *value_text, *departure;
    };
    const Case cases[] = {{20, 1234, " 123.4", ""}, {20, 5, " .5", ""},       {20, 0, " 0", ""},
                          {27, 1234, " 1234", ""},  {41, 1234, " 1234", ""},  {10, 9875, " 987.5", ""},
                          {11, 12153, " 15.3", ""}, {30, 523512, "-2.3", "-1.2"}, {30, 250999, " 25", "---"},
                          {30, 501000, "-.1", " 0"}};
    for (auto& c : cases) {
        RowTexts r = revert_texts(t, c.code, c.value, {0, 1205, 5, 0, 0, 0}, "name");
        EXPECT_EQ(r.value, c.value_text) << c.code << " " << c.value;
        EXPECT_EQ(r.departure, c.departure) << c.code << " " << c.value;
        EXPECT_EQ(r.times[0], " 12");
        EXPECT_EQ(r.times[1], "05");
        EXPECT_EQ(r.times[3], " 5");
    }
    EXPECT_EQ(revert_texts(t, 20, 0, {0, 0, 0, 0, 0, 123}, "東京").site_name, "・東京");
    EXPECT_EQ(revert_texts(t, 20, 0, {0, 0, 0, 0, 0, -17874}, "x").site_name, "気象庁");
    EXPECT_TRUE(revert_layout(36).until);
    EXPECT_FALSE(revert_layout(34).departure);
    EXPECT_TRUE(kind_layout(34)->departure);
    EXPECT_FALSE(kind_layout(15));
}

TEST(ValueRows, Coding) {
    struct Case {
        int code;
        const char *value, *departure, *site;
        std::optional<int> direction;
        std::int32_t stored;  // 777 where nothing could be stored
        std::int16_t word5;   // 99 where the word kept its value
        std::vector<std::string> lines;
    };
    const std::string temp = "温度の入力値が±50℃を超えています", dep = "平年値の入力値が±50℃を超えています";
    const Case cases[] = {
        {10, "1001.26", "", "123", {}, 10013, 123, {}},
        {10, "1012.3", "", "12", {}, 10123, 12, {"入力値が1010～0hPaの範囲を超えています"}},
        {11, "25.3", "", "47401", 16, 16253, -18135, {}},
        {11, "100", "", "47662", 16, 777, -17874, {"入力値が100～0m/sの範囲を超えています"}},
        {11, "25.3", "", "1", std::nullopt, 777, 1, {kNotStorable}},
        {30, "-3.5", "-1.2", "1", {}, 535512, 1, {}},
        {30, "35.2", "---", "1", {}, 352999, 1, {}},
        {30, "12.34", "0", "1", {}, 123000, 1, {}},
        {30, "-49.9", "49.9", "1", {}, 999499, 1, {}},
        {30, "50", "0", "1", {}, 777, 1, {temp}},
        {30, "-50", "0", "1", {}, 777, 1, {temp}},
        {30, "10", "50", "1", {}, 777, 1, {dep}},
        {30, "10", "-49.9", "1", {}, 777, 1, {dep}},
        {43, "31", "", "1", {}, 310, 1, {"入力値が30～0mの範囲を超えています"}},
        {35, "100", "", "1", {}, 100, 1, {}},
        {20, "5e9", "", "1", {}, 777, 1, {kNotStorable, "入力値が5000～0mmの範囲を超えています"}},
        {20, "12", "", "1500", {}, 120, 99, {kNotStorable}},
        {25, "-3", "", "1", {}, -3, 1, {"入力値が0～1000日の範囲を超えています"}},
    };
    for (auto& c : cases) {
        EditCopy copy;
        copy.value_data[1] = 777;
        copy.value_words[1][5] = 99;
        RowInput in;
        in.value = c.value;
        in.departure = c.departure;
        in.site_number = c.site;
        in.site_name = "・東京";
        in.direction = c.direction;
        auto lines = store_value_row(in, c.code, copy, 1, true, true);
        EXPECT_EQ(copy.value_data[1], c.stored) << c.code << " " << c.value << " " << c.departure;
        EXPECT_EQ(copy.value_words[1][5], c.word5) << c.code << " " << c.site;
        EXPECT_EQ(lines, c.lines) << c.code << " " << c.value << " " << c.departure;
        EXPECT_EQ(copy.value_code[1], c.code);
    }
    // A site of its own numbering drops the mark; a station keeps the name whole.
    EditCopy copy;
    RowInput in;
    in.value = "1";
    in.site_number = "12";
    in.site_name = "・東京";
    in.times = {"13", "5", "24.5", "60", "0", "31", "24", "59"};
    auto lines = store_value_row(in, 20, copy, 1, true, true);
    EXPECT_EQ(copy.value_site_name[1], "東京" + std::string(14, ' '));
    EXPECT_EQ(lines, (std::vector<std::string>{"月の入力値が異常です", "時の入力値が異常です", "分の入力値が異常です"}));
    EXPECT_EQ(copy.value_words[1][1], 1305);
    EXPECT_EQ(value_warning(3, "最大風速", "x"), "ﾌｨｰﾙﾄﾞ番号: 3  異常気象値:最大風速\rx\r確認して下さい");
}

// ---- The screen on the driver.

hz::EventRecord value_record() {
    hz::EventRecord r = event(662, 44, 98, 5, 5, 10, 5, 12);
    r.values[1] = {10, 10150, {1215, 905, 0, 0, 123}, "八王子"};
    r.values[2] = {11, 16052, {1215, 1430, 0, 0, -17874}, "東京"};
    r.values[3] = {30, 532215, {801, 0, 0, 0, 0}, "本町"};
    r.values[4] = {20, 123456789, {1001, 0, 1005, 0, 1500}, "多摩"};
    r.values[5] = {31, 252999, {801, 1300, 0, 0, -17874}, "東京"};
    r.values[6] = {13, 1123, {1215, 1430, 0, 0, 123}, "府中"};
    r.values[7] = {150, 5, {}, "謎"};
    r.values[8] = {33, 500000, {1201, 1231, 0, 0, 123}, "青梅"};
    r.damage[1] = {10, 3};
    r.summary_text = "概況";
    return r;
}

class ValueTree : public Tree {
  public:
    ValueTree() {
        tables = *hz::load_code_tables(APP_FILES_DIR "/ijoint2.tbl");
        fs::copy_file(APP_FILES_DIR "/ijoint2.tbl", program / "ijoint2.tbl");
        settings();
    }
    fs::path write(const hz::EventRecord& r, hz::Layout layout = hz::Layout::short_little_endian) const {
        fs::create_directories(data / "fuken44");
        shared::fixtures::write_bytes(data / "fuken44", "sg199805.662", fx::record_bytes(r, layout, fx::Padding::blank));
        return data / "fuken44" / "sg199805.662";
    }
};

class ValueEditing {
  public:
    explicit ValueEditing(ValueTree& t) : tree(t), h(t) {
        drives({});
        h.start();
    }
    // Opens the screen on the record and collects the kind check's messages of the first layout.
    std::vector<std::string> open(const fs::path& record) {
        h.click_open_menu();
        h.d.answer("ok");
        h.d.file(record.string());
        h.run([&] { program_of(h.d.app()).default_sheet().kishouchi_edit_show(); });
        return messages();
    }
    std::vector<std::string> messages() {
        std::vector<std::string> seen;
        while (h.d.box() && box_title(h.d) == "異常気象値入力") {
            seen.push_back(box_text(h.d));
            h.d.answer("ok");
        }
        return seen;
    }
    ValueEditWindow& f() { return program_of(h.d.app()).value_edit(); }
    std::string box(int row, int k) { return f().Text1(11 * row + k).text(); }
    void pick_kind(int code) { h.d.pick("Form17.Combo13", tree.tables.kishouchi_name[static_cast<std::size_t>(code)]); }
    void save() {
        h.d.click("Form17.Command2");
        messages();
        if (box_title(h.d) == "再チェック")
            h.d.answer("no");
        h.d.answer("yes");
        h.d.answer("yes");
    }
    ValueTree& tree;
    Hazardlog h;
};

std::string warning(int row, const char* kind, const char* line) {
    return value_warning(row, kind, line);
}

TEST(HazardlogValueEdit, LoadListsAndTheFirstKind) {
    ValueTree t;
    ValueEditing e(t);
    // The pressure of 1015.0 hPa is out of range: the kind check of the first layout says so, uncounted.
    EXPECT_EQ(e.open(t.write(value_record())),
              (std::vector<std::string>{warning(1, "最低海面気圧", "入力値が1010～0hPaの範囲を超えています")}));
    ValueEditWindow& f = e.f();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(e.h.module().kishouchi_error_count, 0);
    EXPECT_EQ(f.Combo13.list_count(), t.tables.kishouchi_count - 5);
    for (int p = 0; p < f.Combo13.list_count(); ++p)
        for (int gone : {13, 53, 60, 61, 62, 63})
            EXPECT_NE(f.Combo13.list(p), t.tables.kishouchi_name[static_cast<std::size_t>(gone)]);
    EXPECT_EQ(f.Combo1(0).list_count(), t.tables.fukou_count + 1);
    EXPECT_EQ(f.Combo1(0).list(1), "北北東");
    EXPECT_EQ(f.Combo13.list(f.Combo13.list_index()), "最低海面気圧");
    EXPECT_EQ(f.Label5.caption(), "hPa");
    EXPECT_EQ(f.kind_laid_out, 1);
    EXPECT_FALSE(f.Label4.visible());
    // Row 1 filled, exactly; rows of other kinds covered, a code outside the tables too.
    EXPECT_EQ(e.box(0, 0), "1015.0");
    EXPECT_EQ(e.box(0, 1), " 12");
    EXPECT_EQ(e.box(0, 2), "15");
    EXPECT_EQ(e.box(0, 9), " 123");
    EXPECT_TRUE(f.covered(1));
    EXPECT_TRUE(f.Label22(1).visible());
    EXPECT_EQ(f.Label22(1).caption(), "最大風速");
    EXPECT_EQ(f.Text1(133).text(), "使用中");
    EXPECT_FALSE(f.Text1(11).visible());
    EXPECT_TRUE(f.covered(6));
    EXPECT_EQ(f.Label22(6).caption(), "");
    EXPECT_FALSE(f.covered(8));
    EXPECT_FALSE(f.Label22(8).visible());
    // The timer: the mark of an own site and its caret, the office name of a station, "---" for 999.
    e.h.d.wait(500);
    EXPECT_EQ(e.box(0, 10), "・八王子" + std::string(13, ' '));
    EXPECT_EQ(f.Text1(10).sel_start(), 2);
}

TEST(HazardlogValueEdit, EveryLayout) {
    struct Case {
        int code;
        bool direction, departure, departure_heading;
        const char* times; // the eight date and time boxes: Y shown
        bool tilde, until;
    };
    const Case cases[] = {
        {10, false, false, false, "YYYYNNNN", false, false}, {11, true, false, false, "YYYYNNNN", false, false},
        {20, false, false, false, "YYYYYYYY", true, false},  {36, false, false, false, "YYNNNNNN", false, false},
        {22, false, false, false, "NNNNYYYN", false, true},  {24, false, false, false, "NNNNYYYY", false, true},
        {38, false, false, false, "YYNNYYNN", true, false},  {51, false, false, false, "YYNNNNNN", false, false},
        {44, false, false, false, "YYYNNNNN", false, false}, {29, false, false, false, "YNNNNNNN", false, false},
        {30, false, true, true, "YYNNNNNN", false, false},   {32, false, true, true, "YYYYNNNN", false, false},
        {46, false, true, true, "YYNNYYNN", true, false},    {34, false, true, false, "YNNNNNNN", false, false},
    };
    ValueTree t;
    ValueEditing e(t);
    e.open(t.write(value_record()));
    ValueEditWindow& f = e.f();
    for (auto& c : cases) {
        e.pick_kind(c.code);
        e.messages();
        // Row 11 holds no entry: it shows the layout as it is.
        EXPECT_EQ(f.Combo1(10).visible(), c.direction) << c.code;
        EXPECT_EQ(f.Label2.visible(), c.direction) << c.code;
        EXPECT_EQ(f.Text1(142).visible(), c.departure) << c.code;
        EXPECT_EQ(f.Label18.visible(), c.departure_heading) << c.code;
        std::string shown;
        for (int k = 1; k <= 8; ++k)
            shown += f.Text1(110 + k).visible() ? 'Y' : 'N';
        EXPECT_EQ(shown, c.times) << c.code;
        EXPECT_EQ(f.Label11.visible(), c.tilde) << c.code;
        EXPECT_EQ(f.Label17.visible(), c.until) << c.code;
        EXPECT_EQ(f.Label5.caption(), t.tables.kishouchi_unit[static_cast<std::size_t>(c.code)]) << c.code;
    }
    // A kind without a layout (no such code in this table's list is laid out) leaves the rows emptied.
    EXPECT_TRUE(f.Label3.visible());
    EXPECT_FALSE(f.Label4.visible());
}

TEST(HazardlogValueEdit, TimerNamesAndMarks) {
    ValueTree t;
    ValueEditing e(t);
    e.open(t.write(value_record()));
    e.pick_kind(30);
    e.messages();
    // An office's number puts its name over what is typed, at every tick; 999 in a departure box is "---".
    e.h.d.type("Form17.Text1(108)", "47662");
    e.h.d.type("Form17.Text1(109)", "abc");
    e.h.d.type("Form17.Text1(141)", "999");
    e.h.d.wait(500);
    EXPECT_EQ(e.box(9, 10), "気象庁");
    EXPECT_EQ(e.f().Text1(141).text(), "---");
    e.h.d.type("Form17.Text1(109)", "xyz");
    e.h.d.wait(500);
    EXPECT_EQ(e.box(9, 10), "気象庁");
    // Site 0 empties the name box; 1000 leaves it.
    e.h.d.type("Form17.Text1(108)", "1000");
    e.h.d.type("Form17.Text1(109)", "abc");
    e.h.d.wait(500);
    EXPECT_EQ(e.box(9, 10), "abc");
    e.h.d.type("Form17.Text1(108)", "");
    e.h.d.wait(500);
    EXPECT_EQ(e.box(9, 10), "");
}

TEST(HazardlogValueEdit, SwitchingKindsKeepsTypedEdits) {
    ValueTree t;
    ValueEditing e(t);
    e.open(t.write(value_record()));
    e.h.d.type("Form17.Text1(0)", "990.5");
    e.pick_kind(30);
    EXPECT_EQ(e.box(2, 0), "-3.2");
    EXPECT_EQ(e.f().Text1(134).text(), "21.5");
    e.pick_kind(10);
    EXPECT_EQ(e.box(0, 0), "990.5");
    EXPECT_EQ(e.f().copy().value_data[1], 9905);
}

TEST(HazardlogValueEdit, UntouchedSaveGivesTheRecordBack) {
    for (auto layout : {hz::Layout::short_little_endian, hz::Layout::short_big_endian}) {
        ValueTree t;
        hz::EventRecord r = value_record();
        fs::path p = t.write(r, layout);
        ValueEditing e(t);
        e.open(p);
        // Through two other kinds and back: nothing typed, nothing changes.
        e.pick_kind(30);
        e.messages();
        e.pick_kind(20);
        e.messages();
        e.h.d.click("Form17.Command2");
        // The save check runs over the rows on show all the same, and counts.
        EXPECT_EQ(e.messages().size(), 0u);
        e.h.d.answer("yes");
        e.h.d.answer("yes");
        hz::EventRecord mapped = r;
        mapped.values[6].element_code = 11;
        EXPECT_EQ(Tree::read(p), fx::record_bytes(mapped, layout, fx::Padding::blank));
    }
}

TEST(HazardlogValueEdit, SaveChecksAndWrites) {
    for (auto layout : {hz::Layout::short_little_endian, hz::Layout::short_big_endian}) {
        ValueTree t;
        fs::path p = t.write(value_record(), layout);
        ValueEditing e(t);
        e.open(p);
        e.h.d.type("Form17.Text1(0)", "1020");
        e.h.d.type("Form17.Text1(1)", "13");
        // A new entry in an empty row.
        e.h.d.type("Form17.Text1(99)", "985.5");
        e.h.d.type("Form17.Text1(108)", "47662");
        e.h.d.click("Form17.Command2");
        EXPECT_EQ(e.messages(), (std::vector<std::string>{
                                    warning(1, "最低海面気圧", "月の入力値が異常です"),
                                    warning(1, "最低海面気圧", "入力値が1010～0hPaの範囲を超えています")}));
        EXPECT_EQ(e.h.module().kishouchi_error_count, 2);
        ASSERT_EQ(box_title(e.h.d), "再チェック");
        e.h.d.answer("yes");
        e.h.d.type("Form17.Text1(1)", "12");
        e.h.d.type("Form17.Text1(0)", "1000");
        e.save();
        auto back = hz::parse_event_record(Tree::read(p));
        EXPECT_EQ(back.layout, layout == hz::Layout::short_big_endian ? hz::Layout::short_big_endian
                                                                      : hz::Layout::short_little_endian);
        EXPECT_EQ(back.values[1].stored_value, 10000);
        EXPECT_EQ(back.values[1].words[0], 1215);
        EXPECT_EQ(back.values[10].element_code, 10);
        EXPECT_EQ(back.values[10].stored_value, 9855);
        EXPECT_EQ(back.values[10].words[4], -17874);
        EXPECT_EQ(back.values[2].stored_value, 16052); // covered rows as read
        EXPECT_EQ(back.values[4].stored_value, 123456789);
        EXPECT_EQ(back.values[6].element_code, 11);
    }
}

TEST(HazardlogValueEdit, DeletionCoverAndPositionZero) {
    ValueTree t;
    fs::path p = t.write(value_record());
    ValueEditing e(t);
    e.open(p);
    e.pick_kind(33);
    e.messages();
    // The row of code 33: its site emptied deletes the entry; the row of code 10, now covered, has its mark
    // overwritten and is kept all the same.
    e.h.d.type("Form17.Text1(86)", "");
    e.h.d.type("Form17.Text1(132)", "上書き");
    e.save();
    auto back = hz::parse_event_record(Tree::read(p));
    EXPECT_EQ(back.values[8].element_code, 0);
    EXPECT_EQ(back.values[8].words[4], 0);
    EXPECT_EQ(back.values[1].element_code, 10);
    EXPECT_EQ(back.values[1].stored_value, 10150);

    // A record whose first entry is empty: position 0, the rows as designed, and a save changes nothing.
    ValueTree t2;
    hz::EventRecord r = value_record();
    r.values[1] = {};
    fs::path p2 = t2.write(r);
    ValueEditing e2(t2);
    EXPECT_TRUE(e2.open(p2).empty());
    EXPECT_EQ(e2.f().Combo13.list_index(), 0);
    EXPECT_EQ(e2.f().kind_laid_out, 0);
    std::string before = Tree::read(p2);
    e2.h.d.type("Form17.Text1(0)", "5");
    e2.save();
    hz::EventRecord mapped = r;
    mapped.values[6].element_code = 11;
    EXPECT_EQ(Tree::read(p2), fx::record_bytes(mapped, hz::Layout::short_little_endian, fx::Padding::blank));
}

TEST(HazardlogValueEdit, RowStoreRevertAndCancel) {
    ValueTree t;
    fs::path p = t.write(value_record());
    std::string before = Tree::read(p);
    ValueEditing e(t);
    e.open(p);
    ValueEditWindow& f = e.f();
    // The hidden row store codes as the save check: 1012.3 hPa in tenths, no checks.
    e.h.d.type("Form17.Text1(0)", "1012.3");
    e.h.run([&] { f.Command1.on_click(); });
    EXPECT_FALSE(e.h.d.box());
    EXPECT_EQ(f.copy().value_data[1], 10123);
    // The revert shows the entries as last stored, in its own texts.
    e.h.d.type("Form17.Text1(0)", "1");
    e.h.run([&] { f.Command3.on_click(); });
    EXPECT_EQ(e.box(0, 0), " 1012.3");
    EXPECT_EQ(e.box(0, 2), "15");
    EXPECT_EQ(e.box(0, 4), "05");
    EXPECT_EQ(e.box(0, 10), "・八王子" + std::string(13, ' '));
    EXPECT_TRUE(f.covered(1));
    e.h.d.click("Form17.Command4");
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(Tree::read(p), before);
}

} // namespace
} // namespace hazardlog::testing
