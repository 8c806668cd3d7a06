// The short sheet's value lines: printed through the print command and read off the paper, and the kind
// table, the date pieces and the temperature pairs on their own.
#include "apps/hazardlog/shortsheet/short_lines.h"
#include "apps/hazardlog/tests/harness.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hazardlog::testing {
namespace {

namespace draw = platform::draw;

// The short sheet at scale 0.81, no shift.
const double kU = static_cast<float>(0.81 * 567);
// Left margin 2.5 cm plus the offset, scaled and kept as an unrounded float: 8.1 cm gives 10.6 *
// 459.27, about 4868.3 twips.
double SX(double cm) { return static_cast<float>(2.5 * kU + cm * kU); }
// Fixed rows are rounded to whole twips from a 2.1 cm top margin: row(3.45) is 5.55 * 459.27 =
// 2548.9, so 2549.
double row(double cm) { return std::nearbyint(2.1 * kU + cm * kU); }
double extra(int n) { return std::nearbyint(2.1 * kU + 14.05 * kU + 0.4 * n * kU); }
// The second half of a two-row line. It is added to an already rounded y and not rounded again, so
// below(extra(n)) may differ from extra(n + 1) by a fraction of a twip.
double below(double y) { return static_cast<float>(y + 0.4 * kU); }

// One text expected on the paper. x is in sheet centimetres and goes through SX in the test; y is
// already in twips, from row, extra or below.
struct Want {
    double x_cm, y;
    std::string text; // as printed, blanks included
    // Values and site names use this face; captions and units name the proportional one instead.
    const char* face = "ＭＳ 明朝";
};

// Both axes must be within half a twip, which absorbs float rounding, and the text must match
// blank for blank, so a wrongly padded number is not found. Returns null when nothing fits.
const draw::TextItem* find(const draw::Document& doc, double x, double y, const std::string& text) {
    for (auto* t : printed_texts(doc))
        if (std::abs(t->x - x) < 0.5 && std::abs(t->y - y) < 0.5 && t->text == text)
            return t;
    return nullptr;
}
// Whether anything non-blank stands at the place.
bool blank_at(const draw::Document& doc, double x, double y) {
    // A text made of blanks alone counts as empty, so this holds both when nothing was drawn and
    // when a blank field was. Only texts that start at the place are seen, not ones running across
    // it.
    for (auto* t : printed_texts(doc))
        if (std::abs(t->x - x) < 0.5 && std::abs(t->y - y) < 0.5 && !platform::text::rtrim(t->text).empty())
            return false;
    return true;
}

// Items left out of w are zero. Dates and times are packed in pairs of digits: 805 is 5 August and
// 1407 is 14:07.
hz::ValueEntry entry(int code, std::int32_t v, std::array<std::int16_t, 5> w = {}, const char* site = "地点") {
    return {static_cast<std::int16_t>(code), v, w, site};
}

// The name is padded to 8 as platform::text::len counts, and the dot comes on top of that width. A
// longer name would make the blank count huge and the string constructor throw.
std::string site(const char* name, bool dot) {
    std::string s = std::string(dot ? "・" : "") + name;
    return s + std::string(8 - platform::text::len(name), ' ');
}

struct SheetCase {
    // Five characters of the record: blanks or zeros leave the date and time columns printed,
    // while "    1" leaves them empty, as the third case checks.
    const char* name;
    hz::Layout layout;
    const char* no_times_mark;
    // Order matters: the first entry of a kind takes its fixed row and later ones go to the extra
    // rows in the order they come.
    std::vector<hz::ValueEntry> entries;
    std::vector<Want> want;
    std::vector<std::pair<double, double>> blank; // (x cm, y twips) left empty
};

const char* P = "ＭＳ Ｐ明朝";

// A wind value packs direction and speed as direction * 1000 + tenths: 16253 is direction 16, 北,
// at 25.3, and 101000 is direction 101, which has no name, at .0. Zero prints differently by kind:
// "    .0" for wind, "   0.0" for precipitation, "     0" for code 36, and blanks for codes 26, 42
// and 45.
std::vector<SheetCase> sheet_cases() {
    // One text carries the units of both the temperature and its departure; the two numbers are
    // separate items at 5.3 and 8.1 cm.
    const std::string temp = " ℃  平年差              ℃";
    return {
        {"pressure, wind, precipitation, snow",
         hz::Layout::short_little_endian,
         "     ",
         {entry(10, 9563, {805, 1407, 0, 0, 0}, "東京"), entry(11, 16253, {1231, 5, 0, 0, 999}),
          entry(13, 5000, {}, "大島"), entry(11, 999, {}, "三宅"), entry(12, 101000),
          entry(20, 1234, {805, 1407, 807, 900, 1000}, "八王子"), entry(20, 5, {101, 0, 102, 0, -17874}),
          entry(22, 0, {805, 1407, 1231, 2400, 1}), entry(25, 15, {801, 0, 815}), entry(26, 0),
          entry(28, 152, {1231, 905}), entry(27, 12345, {1231, 905})},
         {
             {8.1, row(3.45), " 956.3"}, {10.1, row(3.45), " 8"}, {10.9, row(3.45), " 5"}, {11.6, row(3.45), "14"},
             {12.4, row(3.45), " 7"}, {13.9, row(3.45), site("東京", true)},
             {6.4, row(3.85), "北"}, {8.1, row(3.85), "  25.3"}, {10.1, row(3.85), "12"}, {10.9, row(3.85), "31"},
             {11.6, row(3.85), " 0"}, {12.4, row(3.85), " 5"}, {13.9, row(3.85), site("地点", true)},
             // Code 13 after code 11: the kind's row is taken, so extra row 1 with the kind's captions.
             {1.2, extra(1), "最   大   風   速", P}, {8.1, extra(1), "    .0"}, {13.9, extra(1), site("大島", true)},
             // A second code 11: extra row 2.
             {1.2, extra(2), "最   大   風   速", P},
             {5.5, extra(2), "風向", P},
             {kSpeedWord, extra(2), "風速", P},
             {short_sheet_mps(), extra(2), "m/s", P},
             {10.5, extra(2), "月    日     時     分", P},
             {8.1, extra(2), "  99.9"},
             // A direction outside the table: no name, the line goes on.
             {8.1, row(4.25), "    .0"},
             {8.1, row(4.65), " 123.4"}, {10.1, row(4.65), " 8"}, {12.4, row(4.65), " 7"},
             {10.1, below(row(4.65)), " 8"}, {10.9, below(row(4.65)), " 7"}, {11.6, below(row(4.65)), " 9"},
             {12.4, below(row(4.65)), " 0"}, {13.9, row(4.65), site("八王子", false)},
             // A second period precipitation takes extra rows 3 and 4.
             {1.2, extra(3), "期  間  降  水  量", P}, {10.5, extra(3), "月    日     時     分～", P},
             {10.5, below(extra(3)), "月    日     時     分", P}, {8.1, extra(3), "   0.5"},
             {10.9, below(extra(3)), " 2"}, {13.9, extra(3), site("地点", false)},
             {8.1, row(5.85), "   0.0"}, {10.1, row(5.85), "12"}, {10.9, row(5.85), "31"}, {11.6, row(5.85), "24"},
             {8.1, row(7.45), "    15"}, {12.0, row(7.45), " 8"}, {12.8, row(7.45), "15"},
             // 26 after 25: extra row 5, its own caption, 0 days blank.
             {1.2, extra(5), "無 降 水 継 続 日 数", P}, {9.2, extra(5), "日間", P}, {8.1, extra(5), "      "},
             {8.1, row(8.25), "   152"}, {11.6, row(8.25), " 9"},
             {5.45, row(7.85), "（２１ｈ－２１ｈ 降雪）", P}, {8.1, row(7.85), " 12345"}, {10.9, row(7.85), "31"},
         },
         {{6.4, row(4.25)}, {12.4, row(5.85)}, {10.1, extra(6)}, {12.4, row(8.25)}, {11.6, row(7.85)}}},
        {"temperatures, humidity, sunshine, visibility",
         hz::Layout::short_big_endian,
         "00000",
         {entry(30, 285012, {805, 1407}), entry(32, 532515, {805, 1407}), entry(61, 350999),
          entry(33, 500500, {801, 810, 0}), entry(34, 156999, {700, 5, 831}), entry(35, 23, {1231, 5}),
          entry(37, 1234, {700}), entry(62, 5, {800}), entry(38, 7, {801, 0, 0}), entry(63, 1, {801, 0, 805}),
          entry(45, 0, {1231, 5}), entry(36, 0, {1231, 5})},
         {
             {5.3, row(8.65), "  28.5"}, {8.1, row(8.65), "   1.2"}, {10.9, row(8.65), " 5"},
             {5.3, row(9.45), "  -3.2"}, {8.1, row(9.45), "  -1.5"}, {12.4, row(9.45), " 7"},
             // 61 after 32: the kind's row is taken.
             {1.2, extra(1), "日  最  低  気  温", P}, {5.3, extra(1), "  35.0"}, {8.1, extra(1), "   ---"},
             // No end month in item 3: the end date from item 2.
             {5.3, row(9.85), "   0.0"}, {8.1, row(9.85), "   0.0"}, {12.0, row(9.85), " 8"}, {12.8, row(9.85), "10"},
             {1.2, extra(2), "月 平 均 気 温", P}, {6.25, extra(2), temp, P}, {10.5, extra(2), "月", P},
             {5.3, extra(2), "  15.6"}, {10.1, extra(2), " 7"},
             {8.1, row(10.25), "    23"}, {11.6, row(10.25), " 0"}, {12.4, row(10.25), " 5"},
             // One sunshine line in the kind's row; 62, 38 and 63 after it take extra rows.
             {8.1, row(11.05), " 123.4"}, {1.2, extra(3), "月 間 日 照 時 間", P}, {8.1, extra(3), "   0.5"},
             {1.2, extra(4), "期 間 日 照 時 間", P}, {9.2, extra(4), "h", P},
             {10.5, extra(4), "月    日～     月    日", P}, {12.0, extra(4), " 0"}, {12.8, extra(4), " 0"},
             {1.2, extra(5), "期 間 日 照 時 間", P}, {8.1, extra(5), "   0.1"}, {12.8, extra(5), " 5"},
             {8.1, row(13.85), "      "}, {12.4, row(13.85), " 5"},
             {8.1, row(10.65), "     0"}, {10.9, row(10.65), "31"},
         },
         {{11.6, row(8.65)}, {10.9, extra(2)}, {11.6, row(10.65)}, {10.1, extra(6)}}},
        {"sea, times hidden, two codes of a kind",
         hz::Layout::short_big_endian,
         "    1",
         {entry(40, 185, {1231, 5}), entry(41, 62, {1231, 1407}), entry(43, 123, {805}), entry(44, 35),
          entry(46, 185012, {801, 0, 831}), entry(43, 5), entry(42, 0), entry(42, 3), entry(50, 7, {805}),
          entry(51, 7, {805}), entry(23, 99999, {0, 0, 805, 1407}), entry(53, 1234567, {0, 0, 805, 1407})},
         {
             {8.1, row(11.45), "   185"}, {8.1, row(11.85), "    62"}, {8.1, row(12.65), "  12.3"},
             {8.1, row(13.05), "   3.5"}, {5.3, row(13.45), "  18.5"}, {8.1, row(13.45), "   1.2"},
             {1.2, extra(1), "最   大   波   高", P}, {9.2, extra(1), "ｍ", P}, {10.5, extra(1), "月    日     時", P},
             {8.1, extra(1), "   0.5"}, {8.1, row(12.25), "      "},
             {1.2, extra(2), "最 大 風 浪 階 級", P}, {8.1, extra(2), "     3"},
             {5.45, row(7.85), "（０９ｈ－０９ｈ 降雪）", P}, {8.1, row(7.85), "     7"},
             // 51 after 50: the snowfall's counts are shared.
             {1.2, extra(3), "降雪の深さ日合計最大", P}, {5.45, extra(3), "（０９ｈ－０９ｈ 積雪）", P},
             {9.2, extra(3), "cm", P}, {10.5, extra(3), "月    日", P},
             {8.1, row(6.25), "9999.9"},
             // 53 after 23: an extra row; a longer value keeps every digit.
             {1.2, extra(4), "最大  １時間降水量", P}, {8.1, extra(4), "123456.7"},
         },
         {{10.1, row(11.45)}, {10.9, row(11.85)}, {11.6, row(6.25)}, {12.8, row(13.45)}, {9.2, extra(2)},
          {10.1, row(7.85)}}},
    };
}

// A program folder with code tables and settings already in place, so that start-up asks nothing
// and the tests can go straight to the menu.
struct LinesTree : Tree {
    LinesTree() {
        code_tables();
        settings();
    }
    // Saves the record in the given layout and returns the path it lands on, built from the same
    // header words.
    std::string write(const hz::EventRecord& r, hz::Layout layout) {
        record(r, layout);
        // The header keeps the year in a coded word, which has to be turned back into a year
        // before the path can be formed.
        int year = hz::year_of_word(r.header.word(3));
        return (data / fx::record_path(r.header.word(2), year, r.header.word(4), r.header.word(1))).string();
    }
};

// Goes the user's way: menu, notice, file choice, print button, question, printer dialog. Each
// answer belongs to the box then open, so the order is fixed. The reference points into the
// harness's list of printed documents; callers finish reading it before they print again.
const draw::Document& print_record(Hazardlog& h, const std::string& path) {
    h.click_open_menu();
    h.d.answer("ok");
    h.d.file(path);
    std::size_t before = h.d.printed().size();
    h.d.click("Form9.printg");
    h.d.answer("yes");
    h.d.printer_ok();
    // Exactly one document per click; a refused file or a sheet split in two shows here.
    EXPECT_EQ(h.d.printed().size(), before + 1);
    return h.d.printed().back();
}

// All cases print from one running program, so row counters left over from the sheet before would
// move the next sheet's lines and fail the test.
TEST(HazardlogShortSheet, ValueLinesByKind) {
    LinesTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    int serial = 1;
    for (auto& c : sheet_cases()) {
        SCOPED_TRACE(c.name);
        // The serial number is part of the file name, so each case gets its own file: serial 1 of
        // 1985 is sg198501.662 in fuken44.
        auto r = event(662, 44, 1985, serial++, 8, 1);
        // Record values are numbered from 1, so entry k goes to slot k + 1.
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            r.values[k + 1] = c.entries[k];
        r.no_times_mark = c.no_times_mark;
        const auto& doc = print_record(h, t.write(r, c.layout));
        for (auto& w : c.want) {
            auto* item = find(doc, SX(w.x_cm), w.y, w.text);
            // A missing text is reported and skipped, so the other places are still checked and no
            // null item is read.
            if (!item) {
                ADD_FAILURE() << "'" << w.text << "' at " << w.x_cm;
                continue;
            }
            EXPECT_EQ(item->font.name, w.face) << w.text;
            // The 9 point face shrinks with the sheet: 9 * 0.81 = 7.29.
            EXPECT_NEAR(item->font.size, 9 * 0.81, 1e-4) << w.text;
            EXPECT_FALSE(item->font.bold);
        }
        for (auto& [x, y] : c.blank)
            EXPECT_TRUE(blank_at(doc, SX(x), y)) << x << " " << y;
    }
}

// The 18 extra rows: a period precipitation needs two free ones; later lines are dropped, counts unchanged.
TEST(HazardlogShortSheet, EighteenExtraRows) {
    LinesTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    // Entries 2 to 10 of code 20 take extra rows 1 to 18 in pairs; entry 10 lands in rows 17 and 18.
    auto full = event(662, 44, 1985, 1, 8, 1);
    // Entry 1 takes the fixed row, and entry k from 2 on takes extra rows 2k - 3 and 2k - 2. The
    // value 100 + k tells the lines apart on paper: entry 10 prints 11.0.
    for (int k = 1; k <= 10; ++k)
        full.values[static_cast<std::size_t>(k)] = entry(20, 100 + k, {801, 0, 802});
    full.values[11] = entry(20, 111);
    // A different kind after the dropped line shows that a full set of extra rows does not stop
    // lines that have a fixed row free.
    full.values[12] = entry(10, 9999);
    auto& d1 = print_record(h, t.write(full, hz::Layout::short_little_endian));
    EXPECT_TRUE(find(d1, SX(8.1), extra(17), "  11.0"));
    // Entry 10's second half stands in row 18 with its caption at 10.5 cm, so the caption column
    // at 1.2 cm stays empty there.
    EXPECT_TRUE(find(d1, SX(10.5), below(extra(17)), "月    日     時     分"));
    // Ties the helpers to plain centimetres: 14.05 + 0.4 * 17 = 20.85, and 21.25 for the row under
    // it.
    EXPECT_NEAR(extra(17), std::nearbyint(2.1 * kU + 20.85 * kU), 0.5);
    EXPECT_NEAR(below(extra(17)), 2.1 * kU + 21.25 * kU, 0.5);
    // Entry 11 is dropped; entry 12 still takes the pressure's fixed row.
    for (int n = 18; n <= 20; ++n)
        EXPECT_TRUE(blank_at(d1, SX(1.2), extra(n)));
    EXPECT_TRUE(find(d1, SX(8.1), row(3.45), " 999.9"));

    // With extra row 18 next, a period precipitation is dropped and takes the last rows with it.
    auto last = event(662, 44, 1985, 2, 8, 1);
    // The second code 21 uses extra row 1 and so shifts the pairs to even starts: entry 4 takes
    // rows 2 and 3, entry 11 takes 16 and 17. Entry 12 would need 18 and 19.
    last.values[1] = entry(21, 1);
    last.values[2] = entry(21, 2);
    for (int k = 3; k <= 11; ++k)
        last.values[static_cast<std::size_t>(k)] = entry(20, 100 + k);
    last.values[12] = entry(20, 999);
    auto& d2 = print_record(h, t.write(last, hz::Layout::short_little_endian));
    EXPECT_TRUE(find(d2, SX(8.1), extra(16), "  11.1"));
    EXPECT_TRUE(blank_at(d2, SX(1.2), extra(18)));
    EXPECT_TRUE(blank_at(d2, SX(8.1), extra(18)));
}

// The counters after each line, on a drawing of the lines alone.
TEST(ShortSheetLines, CountsAndExtraRows) {
    auto tables = fx::sample_code_tables();
    struct Case {
        std::vector<int> codes;
        // The next free extra row after all codes are printed, starting from 1.
        int extra_row;
        // Pairs of code and expected count. A line raises the count of every code that shares its
        // row, not just its own.
        std::vector<std::pair<int, int>> counts;
    };
    // For {20, 20, 20} the first line uses the fixed row and the other two take two extra rows
    // each: 1 + 2 + 2 = 5.
    const Case cases[] = {
        {{0, 0, 7, 39, 64, -3}, 1, {{0, 0}, {7, 0}, {39, 0}}},
        {{11, 13, 11}, 3, {{11, 3}, {13, 3}}},
        {{25, 26, 25}, 3, {{25, 3}, {26, 3}}},
        {{27, 52}, 2, {{27, 2}, {50, 2}, {51, 2}, {52, 2}}},
        {{37, 62, 63, 38}, 4, {{37, 4}, {38, 4}, {62, 4}, {63, 4}}},
        {{62, 37}, 2, {{37, 2}, {38, 2}, {62, 2}}},
        {{20, 20, 20}, 5, {{20, 3}}},
        {{33, 34}, 2, {{33, 2}, {34, 2}}},
        {{23, 53, 31, 60, 32, 61}, 4, {{23, 2}, {53, 2}, {31, 2}, {60, 2}, {32, 2}, {61, 2}}},
    };
    for (auto& c : cases) {
        SheetInput in{tables, {}, "", ""};
        for (std::size_t k = 0; k < c.codes.size(); ++k)
            in.r.values[k + 1].element_code = static_cast<std::int16_t>(c.codes[k]);
        draw::Surface surface;
        auto target = shared::print::PrintSurface::drawing(surface);
        auto st = PrintState::short_sheet();
        st.extra_row = 1;
        // The state's own value_index is the loop variable, and it runs from 1 like the record's
        // values.
        for (st.value_index = 1; st.value_index <= static_cast<int>(c.codes.size()); ++st.value_index) {
            // Codes from 33 up go to IJYO_old_PRT_2 and lower ones to IJYO_old_PRT_1. Pairs such
            // as 31 and 60 cross the two routines, so their counts must be shared through the
            // state.
            int code = c.codes[static_cast<std::size_t>(st.value_index - 1)];
            (code >= 33 ? IJYO_old_PRT_2 : IJYO_old_PRT_1)(target, st, in, code);
        }
        EXPECT_EQ(st.extra_row, c.extra_row) << c.codes[0];
        for (auto [code, n] : c.counts)
            EXPECT_EQ(st.code_count[static_cast<std::size_t>(code)], n) << c.codes[0] << " code " << code;
    }
    // A code of no kind prints nothing and leaves the proportional face.
    SheetInput in{tables, {}, "", ""};
    draw::Surface surface;
    auto target = shared::print::PrintSurface::drawing(surface);
    auto st = PrintState::short_sheet();
    st.value_index = 1;
    // Set to the other face first, so that the check at the end proves the routine changed it.
    target->font_name("ＭＳ 明朝");
    IJYO_old_PRT_1(target, st, in, 14);
    EXPECT_TRUE(surface.items().empty());
    EXPECT_EQ(target->font_name(), "ＭＳ Ｐ明朝");
}

TEST(ShortSheetLines, KindTable) {
    struct Case {
        int code;
        int routine;
        // In centimetres, the same figure that row() takes.
        double row_y;
        std::vector<int> counted;
        const char *caption, *unit, *date, *pattern;
    };
    const Case cases[] = {
        {10, 1, 3.45, {10}, "最 低 海 面 気 圧", "hPa", "月    日     時     分", "####.0"},
        {13, 1, 3.85, {11, 13}, "最   大   風   速", "風向          風速               m/s", "月    日     時     分", "##.0"},
        {20, 1, 4.65, {20}, "期  間  降  水  量", "mm", "月    日     時     分～", "###0.0"},
        {53, 2, 6.25, {23, 53}, "最大  １時間降水量", "mm", "月    日     時     分まで", "###0.0"},
        {26, 1, 7.45, {25, 26}, "無 降 水 継 続 日 数", "日間", "月    日～     月     日", "####"},
        {51, 2, 7.85, {27, 50, 51, 52}, "降雪の深さ日合計最大", "cm", "月    日", "####"},
        {60, 2, 9.05, {31, 60}, "日  最  高  気  温", " ℃  平年差              ℃", "月    日     時     分", "##0.0"},
        {34, 2, 9.85, {33, 34}, "月 平 均 気 温", " ℃  平年差              ℃", "月", "##0.0"},
        {63, 2, 11.05, {37, 38, 62, 63}, "期 間 日 照 時 間", "h", "月    日～     月    日", "####0.0"},
        {40, 2, 11.45, {40}, "最   高   潮   位", "cm", "月    日     時     分", "###"},
        {42, 2, 12.25, {42}, "最 大 風 浪 階 級", nullptr, "月    日     時", "###"},
        {45, 2, 13.85, {45}, "視        程", "ｍ", "月    日     時     分", "#####"},
    };
    for (auto& c : cases) {
        auto* k = short_kind(c.code);
        // Ends the test on a missing kind, before the pointer is used below.
        ASSERT_TRUE(k) << c.code;
        EXPECT_EQ(k->routine, c.routine) << c.code;
        EXPECT_DOUBLE_EQ(k->row_y, c.row_y) << c.code;
        // Zeros in the kind's list are fillers and are left out of the comparison.
        std::vector<int> counted;
        for (int n : k->counted)
            if (n)
                counted.push_back(n);
        EXPECT_EQ(counted, c.counted) << c.code;
        EXPECT_STREQ(k->caption, c.caption);
        // Code 42 has no unit, so presence is compared first and the text only when both sides
        // have one.
        EXPECT_EQ(k->unit == nullptr, c.unit == nullptr) << c.code;
        if (c.unit && k->unit) {
            EXPECT_STREQ(k->unit, c.unit);
        }
        EXPECT_STREQ(k->date_caption, c.date);
        EXPECT_STREQ(k->pattern, c.pattern);
    }
    // Codes outside, between and just past the ranges in use, and a negative one, must give null.
    for (int code : {0, 1, 9, 14, 19, 39, 47, 49, 54, 59, 64, 100, -1})
        EXPECT_EQ(short_kind(code), nullptr) << code;
}

TEST(ShortSheetLines, DatePiecesAndTemperaturePairs) {
    struct Piece {
        long item;
        const char *month, *day;
    };
    // The month is the hundreds and the day the rest, each padded to two places. For -1 the month
    // is -1 as well: plain truncating division would give 0.
    const Piece pieces[] = {{1231, "12", "31"}, {105, " 1", " 5"}, {-1, "-1", "-1"}, {0, " 0", " 0"}, {1205, "12", " 5"}};
    for (auto& p : pieces) {
        EXPECT_EQ(month_piece(p.item), p.month) << p.item;
        EXPECT_EQ(day_piece(p.item), p.day) << p.item;
    }
    struct Pair {
        std::int32_t stored;
        const char *t, *d;
    };
    // Stored as temperature * 1000 + departure, both in tenths, with 500 added to the size of a
    // negative: 532515 splits into 532 and 515, so -3.2 and -1.5. 500 itself is 0.0, 499 is still
    // positive at 49.9, and a departure of 999 prints as dashes.
    const Pair pairs[] = {{532515, "  -3.2", "  -1.5"}, {500500, "   0.0", "   0.0"}, {350999, "  35.0", "   ---"},
                          {499499, "  49.9", "  49.9"}, {285012, "  28.5", "   1.2"}};
    for (auto& p : pairs) {
        auto got = temperature_texts(p.stored);
        EXPECT_EQ(got.temperature, p.t) << p.stored;
        EXPECT_EQ(got.departure, p.d) << p.stored;
    }
}

} // namespace
} // namespace hazardlog::testing
