/*
 * Checks the printed record sheet from its text helpers up to finished pages, for the long layout
 * and the short one. The helper tests cover era names, wrapping, the page-two decision and the
 * damage merge. The sheet tests write records into a temporary tree, open one by path, answer the
 * print dialogs and look up texts in the captured documents by their position in twips. Later
 * tests hold the preview against the paper and search both for texts that collide or touch a rule.
 * The expected positions are recomputed here from the scale and the sheet origin, so a change to
 * either must be made on both sides.
 */
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "apps/hazardlog/tests/harness.h"
#include "platform/draw/overprint.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hazardlog::testing {
namespace {

namespace draw = platform::draw;

// The long sheet's origin at scale 0.8 with the sheet shifted 1 cm up and left.
constexpr double kU = 0.8 * 567;
const double kL = static_cast<float>(-kU + 2.5 * kU), kT = static_cast<float>(-kU + 2.1 * kU);
double X(double cm) { return static_cast<float>(kL + cm * kU); }
double Y(double cm) { return static_cast<float>(kT + cm * kU); }

auto texts(const draw::Document& doc) {
    return printed_texts(doc);
}
int strokes(const draw::Document& doc) {
    int n = 0;
    for (auto& page : doc.pages)
        for (auto& item : page.items)
            n += std::holds_alternative<draw::LineItem>(item) || std::holds_alternative<draw::BoxItem>(item);
    return n;
}
// The text standing at (x, y) in twips, empty when none; fixed-width fields keep their trailing blanks on paper,
// which these comparisons leave out.
const draw::TextItem* at(const draw::Document& doc, double x, double y) {
    // The first match in page and drawing order wins, so a second text at the same place goes
    // unnoticed here. Only empty strings are skipped: a field of blanks is found, and text_at then
    // returns "" for it just as for a place with no text.
    for (auto* t : texts(doc))
        if (std::abs(t->x - x) < 1 && std::abs(t->y - y) < 1 && !t->text.empty())
            return t;
    return nullptr;
}
std::string text_at(const draw::Document& doc, double x, double y) {
    auto* t = at(doc, x, y);
    return t ? platform::text::rtrim(t->text) : "";
}
// Keeps the trailing blanks, for captions whose exact spacing is part of what is checked.
std::string raw_text_at(const draw::Document& doc, double x, double y) {
    auto* t = at(doc, x, y);
    return t ? t->text : "";
}
bool has_text(const draw::Document& doc, const std::string& s) {
    for (auto* t : texts(doc))
        if (t->text == s)
            return true;
    return false;
}

TEST(SheetPrintTexts, EraAndYearTexts) {
    // The era changes within 1989: 7 January is still 昭和64年 and 8 January is 平成元年, so the year
    // alone cannot choose the name. The first year is written 元, and other years below ten are
    // padded to two columns.
    const std::tuple<long, long, long, const char*> eras[] = {
        {1985, 5, 1, "1985年（昭和60年）"}, {1989, 1, 7, "1989年（昭和64年）"}, {1989, 1, 8, "1989年（平成元年）"},
        {1989, 2, 1, "1989年（平成元年）"}, {1995, 7, 1, "1995年（平成 7年）"}, {2001, 7, 1, "2001年（平成13年）"},
        {1950, 7, 1, "1950年（昭和25年）"}};
    for (auto& [y, m, d, txt] : eras)
        EXPECT_EQ(era_text(y, m, d), txt) << y << m << d;
    // The following year is printed when the period ends in an earlier month than it began, both
    // end fields are filled and the year is late enough. 1991 gives 199101, after 199003, and so "
    // 1992年"; an end month or end day of 0 gives an empty text, as does a period within July.
    const std::pair<hz::RecordHeader, const char*> next[] = {
        {fx::header(662, 44, 1991, 1, 12, 20, 1, 5), " 1992年"},
        {fx::header(662, 44, 1990, 1, 12, 20, 1, 5), ""}, // 1990 x 100 + 1 is not after March 1990
        {fx::header(662, 44, 1989, 1, 12, 20, 1, 5), ""},
        {fx::header(662, 44, 1991, 1, 12, 20, 0, 5), ""},
        {fx::header(662, 44, 1991, 1, 12, 20, 1, 0), ""},
        {fx::header(662, 44, 1991, 1, 7, 3, 7, 5), ""}};
    for (auto& [h, txt] : next)
        EXPECT_EQ(following_year_text(h), txt);
    EXPECT_EQ(sheet_period_text(fx::header(662, 44, 1995, 1, 7, 3, 7, 5)), " 7月 3日～ 7月 5日");
    // With no end date the numbers turn into two blanks each, so the month and day signs keep
    // their columns.
    EXPECT_EQ(sheet_period_text(fx::header(662, 44, 1995, 1, 7, 3)), " 7月 3日～  月  日");
    EXPECT_EQ(sheet_period_text(fx::header(662, 44, 1991, 1, 12, 20, 1, 5)), "12月20日～ 1月 5日");
}

TEST(SheetPrintTexts, WrapBoundaries) {
    struct Case {
        std::string text;
        std::vector<std::string> first_lines;
        int last_content;
    };
    const std::string a90(90, 'a'), a89(89, 'a');
    const Case cases[] = {
        {a90, {a90, ""}, 1},
        {a90 + "b", {a90, "b"}, 2},
        {a89 + "漢字", {a89, "漢字"}, 2},
        {a90 + "漢字", {a90, "漢字"}, 2},
        {"a\r\nb", {"a", "b"}, 2},
        // A CR takes one LF with it and nothing else: the next line's first character stays.
        {"a\rbc", {"a", "bc"}, 2},
        {"\r\nb", {"", "b"}, 2},
        {"a\nb", {"a", "b"}, 2},
        {"a\r\n     \r\n", {"a", "     "}, 1},
        {"a\r\n　", {"a", "　"}, 2},
        {"", {"", ""}, 0},
    };
    for (auto& c : cases) {
        auto w = wrap_sheet_text(c.text, 4096, 90, 50);
        for (std::size_t k = 0; k < c.first_lines.size(); ++k)
            EXPECT_EQ(w.lines[k], c.first_lines[k]) << c.text << " line " << k + 1;
        EXPECT_EQ(w.last_content_line(), c.last_content) << c.text;
    }
    // A double-byte character after 89 columns starts a line counted from 1: 89 more columns fit after it.
    auto w = wrap_sheet_text(a89 + "漢" + std::string(90, 'b'), 4096, 90, 50);
    EXPECT_EQ(w.lines[1], "漢" + std::string(89, 'b'));
    EXPECT_EQ(w.lines[2], "b");
    // Short sheet: 78 columns, 25 lines, the rest dropped.
    std::string many;
    for (int i = 0; i < 30; ++i)
        many += "x\r\n";
    // Thirty short lines exceed the 25 available, so the 79 letters after them are dropped too;
    // the result keeps its 25 lines and the last of them has content.
    auto s = wrap_sheet_text(many + std::string(79, 'c'), 2048, 78, 25);
    EXPECT_EQ(s.lines.size(), 25u);
    EXPECT_EQ(s.last_content_line(), 25);
    auto s2 = wrap_sheet_text(std::string(79, 'c'), 2048, 78, 25);
    EXPECT_EQ(s2.lines[0], std::string(78, 'c'));
    EXPECT_EQ(s2.lines[1], "c");
}

// Texts of n lines ("line1", "line2"...), the last one on line n.
std::string lines_of(int n) {
    // No line break follows the last line, and n = 0 gives an empty string, so the last line with
    // content is exactly n.
    std::string s;
    for (int i = 1; i <= n; ++i)
        s += (i > 1 ? "\r\n" : "") + std::string("line") + std::to_string(i);
    return s;
}

TEST(SheetPrintTexts, PageTwoByTheLastLinesWithContent) {
    // Page 1 has room for 23 summary lines and 19 remark lines. Either text going one line over,
    // to 24 or 20, is enough for a second page.
    const std::tuple<int, int, bool> cases[] = {{23, 19, false}, {24, 0, true}, {0, 20, true}, {23, 0, false}};
    for (auto& [summary, remarks, second] : cases) {
        hz::EventRecord r;
        r.layout = hz::Layout::long_big_endian;
        r.summary_text = lines_of(summary);
        r.summary_text2 = lines_of(remarks);
        EXPECT_EQ(needs_second_page(r), second) << summary << " " << remarks;
    }
    // A character overflowing from line 23 counts for line 24, where page 2 prints it.
    hz::EventRecord r;
    r.layout = hz::Layout::long_big_endian;
    r.summary_text = lines_of(22) + "\r\n" + std::string(91, 'z');
    EXPECT_TRUE(needs_second_page(r));
}

TEST(SheetPrintTexts, DamageMergeKeepsMissingPartsOut) {
    struct Case {
        std::vector<hz::DamageEntry> entries;
        std::int32_t d81, d82;
    };
    // Codes 21 and 112 add up in entry 81, and 43 and 128 in entry 82: 4 and 3 give 7. A missing
    // part (-999 or -1000) is left out, so -999 and 3 give 3 and not -996; with both parts missing
    // the sum stays -999. A code that occurs twice is not added to itself: 1 and then 2 give 2.
    const Case cases[] = {
        {{{21, 4}, {112, 3}}, 7, 0},
        {{{112, 3}}, 3, 0},
        {{}, 0, 0},
        {{{21, -999}, {112, 3}}, 3, 0},
        {{{21, -999}, {112, -999}}, -999, 0},
        {{{43, 5}, {128, -1000}}, 0, 5},
        {{{21, 1}, {21, 2}}, 2, 0},
    };
    for (auto& c : cases) {
        hz::EventRecord r;
        for (std::size_t k = 0; k < c.entries.size(); ++k)
            r.damage[k + 1] = c.entries[k];
        auto d = merged_damage(r);
        EXPECT_EQ(d[81].item_code, 21);
        EXPECT_EQ(d[81].item_value, c.d81);
        EXPECT_EQ(d[82].item_code, 43);
        EXPECT_EQ(d[82].item_value, c.d82);
        // Codes 21 and 43 must be gone from the ordinary entries, or a merged figure and its part
        // would both claim the same place on the sheet.
        for (int k = 1; k <= 80; ++k)
            EXPECT_TRUE(d[static_cast<std::size_t>(k)].item_code != 21 && d[static_cast<std::size_t>(k)].item_code != 43);
    }
}

// A long record with every element code in its value table and damage rows, and a short one.
struct PrintTree : Tree {
    hz::EventRecord lng = event(662, 44, 1995, 1, 7, 3, 7, 5), two = event(662, 44, 1991, 2, 12, 20, 1, 5),
                    shrt = event(662, 44, 1985, 3, 8, 3);
    PrintTree() {
        code_tables();
        auto& h = lng.header.w;
        h[9] = 1, h[12] = 2, h[13] = 0, h[14] = 3, h[18] = 1, h[19] = 101, h[25] = 101, h[22] = 1;
        // Dates are packed as month x 100 + day and times as hour x 100 + minute: 705 and 930
        // print as 7, 5, 9 and 30. The pressure is in tenths, so 9870 prints as 987.0.
        lng.values[1] = {10, 9870, {705, 930, 0, 0, 1000}, "東京"};
        lng.values[2] = {11, 16253, {705, 0, 0, 0, 999}, "八王子市役所前広場"};
        lng.values[3] = {13, 16253, {705, 0, 0, 0, -1}, "大島"};
        // An entry of code 0 between filled ones: the sheet must close the gap, so entry 5 prints
        // on row 4 and entry 24 on row 23.
        lng.values[4] = {0, 0, {}, ""};
        for (int k = 5; k <= 24; ++k)
            lng.values[static_cast<std::size_t>(k)] = {20, 100000 + k, {1001, 0, 1005, 0, 0}, "三宅"};
        lng.damage[1] = {10, 5};
        // Covers the three ways a damage figure prints: a number, "***" for the missing figure
        // -999, and blanks for 0 in the next entry.
        lng.damage[2] = {11, -999};
        lng.damage[3] = {12, 0};
        lng.damage[4] = {21, 4};
        lng.damage[5] = {112, 3};
        lng.damage[6] = {40, 1234567};
        lng.damage[7] = {70, 1010};
        lng.damage[8] = {71, -999};
        lng.damage_source = std::string(45, 'S');
        lng.publication = "刊行物";
        // Exactly as many lines as page 1 holds; the record of 1991 below has one more in each
        // text and so needs page 2.
        lng.summary_text = lines_of(23);
        lng.summary_text2 = lines_of(19);
        two.summary_text = lines_of(24);
        two.summary_text2 = lines_of(20);
        shrt.values[1] = {20, 1234, {330, 0, 402, 0, 5}, "八王子"};
        shrt.values[2] = {33, 281035, {}, ""};
        shrt.damage[1] = {21, 3};
        // This entry lies past those the short sheet prints. Its 9 would stand in the place of
        // code 10, which the test expects to be blank.
        shrt.damage[26] = {10, 9};
        shrt.damage_source = std::string(40, 'Q');
        shrt.summary_text = std::string(80, 'm');
        // The tests open these files by path, so no event table is written, unlike in a tree meant
        // for searching.
        record(lng, hz::Layout::long_big_endian);
        record(two, hz::Layout::long_big_endian);
        record(shrt, hz::Layout::short_little_endian);
        settings();
    }
    std::string path(int year, int serial) const {
        // Serials have two digits in the file name: 1995 and 1 give sg199501.662.
        return (data / "fuken44" / ("sg" + std::to_string(year) + (serial < 10 ? "0" : "") + std::to_string(serial) + ".662"))
            .string();
    }
};

void open_file(Hazardlog& h, const std::string& path) {
    // The menu raises a message box before the file dialog, so the box has to be answered first.
    h.click_open_menu();
    h.d.answer("ok");
    h.d.file(path);
}

// Takes the print from the button through the question to the printer dialog. A failing ASSERT
// ends only this helper, and the caller goes on to its own checks.
void print_sheet(Hazardlog& h, int copies = 1) {
    h.d.click("Form9.printg");
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_title(h.d), "印刷");
    EXPECT_EQ(box_text(h.d), "資料印刷を行います\rプリンターの用紙を「Ａ４横」に変更し「ＯＫ」をクリックして下さい");
    h.d.answer("yes");
    h.d.printer_ok(copies);
}

TEST(HazardlogSheetPrint, LongRecordOnePage) {
    PrintTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1995, 1));
    print_sheet(h, 2);
    EXPECT_EQ(h.d.box(), nullptr);
    const auto& docs = h.d.printed();
    ASSERT_EQ(docs.size(), 1u);
    const auto& d = docs[0];
    EXPECT_EQ(d.orientation, draw::orientation::Landscape);
    EXPECT_EQ(d.paper_size, 9);
    EXPECT_EQ(d.copies, 2);
    ASSERT_EQ(d.pages.size(), 1u);
    // The frame: the box and 51 lines; the title from the shifts.
    EXPECT_EQ(strokes(d), 52);
    EXPECT_EQ(raw_text_at(d, static_cast<float>(-kU + 11.5 * kU), static_cast<float>(-kU + 1 * kU)),
              "              気    象    災    害    資    料             ");
    // Places and captions are paired by index, so the two arrays must stay in the same order.
    const std::pair<double, double> caption_places[] = {{0.0, -0.4}, {3.4, 13.3}, {19.8, 2.4}, {24.2, 4.25}, {29.6, 6.65}};
    const char* captions[] = {"府県区名", "        備        考        ・        そ        の        他        ",
                              "被                害                状                況", "山  ・  が  け  崩  れ", "か所"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(raw_text_at(d, X(caption_places[i].first), Y(caption_places[i].second)), captions[i]);
    auto* title_caption = at(d, X(3.4), Y(2.4));
    ASSERT_TRUE(title_caption);
    EXPECT_EQ(title_caption->font.name, "ＭＳ Ｐ明朝");
    EXPECT_NEAR(title_caption->font.size, 8, 1e-4);
    // The header block.
    const std::tuple<double, double, const char*> header[] = {
        {24.5, -0.9, "1995年（平成 7年）"}, {0.1, 1.3, " 1"}, {0.85, 0.9, " 1995年"}, {0.9, 1.3, " 7月 3日～ 7月 5日"},
        {4.1, 0.9, "大雨"}, {7.2, 0.9, "強風"}, {10.5, 0.9, "災害なし"}, {10.5, 1.3, "風害"},
        {17.0, 0.9, "局地的"}, {17.0, 1.3, "多摩  北部"}, {21.0, 1.7, "多摩  北部"}, {25.0, 0.9, "台風"}};
    for (auto& [x, y, txt] : header)
        EXPECT_EQ(text_at(d, X(x), Y(y)), txt) << txt;
    EXPECT_EQ(text_at(d, X(2.6), Y(0.9)), "");
    // Value lines: row n at 3.45 + 0.4 (n - 1); code 0 takes no row; code 13 prints code 11's line; all 24 rows.
    auto row = [&](int n) { return static_cast<double>(std::nearbyint(kT + 3.45 * kU + (n - 1) * 0.4 * kU)); };
    // Offsets on the value lines count from one sheet centimetre left of the origin: col(1.2) is
    // the same place as X(0.2).
    auto col = [&](double offset) { return static_cast<float>(kL - kU + offset * kU); };
    EXPECT_EQ(text_at(d, col(1.2), row(1)), "最 低 海 面 気 圧");
    EXPECT_EQ(text_at(d, col(8.1), row(1)), " 987.0");
    EXPECT_EQ(text_at(d, col(10.5), row(1)), "月    日    時    分");
    EXPECT_EQ(text_at(d, col(10.1), row(1)), " 7");
    EXPECT_EQ(text_at(d, col(10.9), row(1)), " 5");
    EXPECT_EQ(text_at(d, col(11.6), row(1)), " 9");
    EXPECT_EQ(text_at(d, col(12.3), row(1)), "30");
    EXPECT_EQ(text_at(d, col(13.9), row(1)), "東京");
    EXPECT_EQ(at(d, col(8.1), row(1))->font.name, "ＭＳ 明朝");
    // 16253 splits into direction 16, printed as 北, and a speed of 253 tenths, 25.3.
    EXPECT_EQ(text_at(d, col(6.4), row(2)), "北");
    EXPECT_EQ(text_at(d, col(8.1), row(2)), "  25.3");
    EXPECT_EQ(text_at(d, col(10.5), row(2)), "月    日");
    // The site field holds nine full-width characters. The leading ・ takes one of them, so the
    // last character of the nine in the name is cut off.
    EXPECT_EQ(text_at(d, col(13.9), row(2)), "・八王子市役所前広");
    EXPECT_EQ(text_at(d, col(1.2), row(3)), "最   大   風   速");
    EXPECT_EQ(text_at(d, col(13.9), row(3)), "大島");
    EXPECT_EQ(text_at(d, col(1.2), row(4)), "期  間  降  水  量");
    EXPECT_EQ(text_at(d, col(8.1), row(4)), "10000.5");
    EXPECT_EQ(text_at(d, col(12.1), row(4)), "10");
    EXPECT_EQ(text_at(d, col(1.2), row(23)), "期  間  降  水  量");
    // Entry 24 holds 100024, which is 10002.4 in tenths. Row 24 then stays empty because the entry
    // of code 0 used no row.
    EXPECT_EQ(text_at(d, col(8.1), row(23)), "10002.4");
    EXPECT_EQ(text_at(d, col(1.2), row(24)), "");
    // Damage values at their places: a quantity in 11 characters, "***", blanks for 0, merged 21, 70 and 71.
    EXPECT_EQ(text_at(d, X(21.0), Y(3.05)), "          5");
    EXPECT_EQ(text_at(d, X(21.0), Y(3.45)), "        ***");
    EXPECT_EQ(text_at(d, X(21.0), Y(4.65)), "          7");
    // Figures are set flush right in 11 characters: seven digits here leave four blanks in front.
    EXPECT_EQ(text_at(d, X(27.65), Y(3.05)), "    1234567");
    EXPECT_EQ(text_at(d, X(21.0), Y(9.45)), "***");
    EXPECT_FALSE(text_at(d, X(21.0), Y(9.05)).empty());
    // Source and publication in lines of 30 and the rest; summary and remarks lines on page 1.
    EXPECT_EQ(text_at(d, X(21.0), Y(9.85)), std::string(30, 'S'));
    // Of the 45 letters 30 fill the first line and 15 go to the second, 0.4 lower.
    EXPECT_EQ(text_at(d, X(21.0), Y(10.25)), std::string(15, 'S'));
    EXPECT_EQ(text_at(d, X(21.0), Y(10.65)), "刊行物");
    EXPECT_EQ(text_at(d, X(17.2), Y(12.25)), "line1");
    EXPECT_EQ(text_at(d, X(17.2), Y(12.25 + 0.4 * 22)), "line23");
    EXPECT_EQ(text_at(d, X(0.8), Y(14.0 + 0.4 * 18)), "line19");
    // The window's tabs stay as loaded.
    EXPECT_EQ(program_of(h.d.app()).default_sheet().Label3(0).caption(), "東京");
}

TEST(HazardlogSheetPrint, LongRecordTwoPagesOverTheNewYear) {
    PrintTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1991, 2));
    print_sheet(h);
    const auto& docs = h.d.printed();
    // The second page is a print document of its own, not a second page within the first, so each
    // is looked at separately.
    ASSERT_EQ(docs.size(), 2u);
    const auto& p2 = docs[1];
    EXPECT_EQ(strokes(p2), 10);
    EXPECT_EQ(text_at(p2, X(20.7), Y(2.4)), "気      象      及      び      災      害      の      概      況");
    EXPECT_EQ(text_at(p2, X(5.4), Y(2.4)), "備         考         ・         そ         の         他");
    for (auto* d : {&docs[0], &p2}) {
        EXPECT_EQ(text_at(*d, X(2.6), Y(0.9)), " 1992年");
        EXPECT_EQ(text_at(*d, X(0.9), Y(1.3)), "12月20日～ 1月 5日");
        EXPECT_EQ(text_at(*d, X(24.5), Y(-0.9)), "1991年（平成 3年）");
    }
    EXPECT_EQ(text_at(docs[0], X(17.2), Y(12.25 + 0.4 * 22)), "line23");
    EXPECT_EQ(text_at(p2, X(17.2), Y(3.35)), "line24");
    EXPECT_EQ(text_at(p2, X(0.8), Y(3.35)), "line20");
    EXPECT_FALSE(has_text(p2, "line1"));
}

TEST(HazardlogSheetPrint, ShortRecordOnePage) {
    PrintTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1985, 3));
    std::vector<std::pair<int, int>> calls;
    auto& f = program_of(h.d.app()).default_sheet();
    // The routines that print the value lines are replaced by recorders, so this test sees which
    // one is called for which code but no printed values. The swap must come before the print
    // starts.
    h.run([&] {
        f.short_routines.IJYO_old_PRT_1 = [&](auto&, auto&, auto&, int code) { calls.push_back({1, code}); };
        f.short_routines.IJYO_old_PRT_2 = [&](auto&, auto&, auto&, int code) { calls.push_back({2, code}); };
    });
    print_sheet(h);
    const auto& docs = h.d.printed();
    ASSERT_EQ(docs.size(), 1u);
    const auto& d = docs[0];
    constexpr double u = 0.81 * 567;
    // The short sheet has scale 0.81 and no shift of one centimetre: a sheet centimetre is 459.27
    // twips and the origin lies at 2.5 x 459.27 = 1148.2 and 2.1 x 459.27 = 964.5. The right edge
    // of the box is 1148.2 + 32.8 x 459.27 = 16212.2.
    auto sx = [&](double cm) { return static_cast<float>(2.5 * static_cast<float>(u) + cm * static_cast<float>(u)); };
    auto sy = [&](double cm) { return static_cast<float>(2.1 * static_cast<float>(u) + cm * static_cast<float>(u)); };
    // The frame: the box and its 55 lines (three of them of width 3), the spaced title at 12 points from the page
    // corner.
    EXPECT_EQ(strokes(d), 56);
    {
        std::vector<const draw::LineItem*> wide;
        const draw::BoxItem* box = nullptr;
        for (auto& item : d.pages[0].items) {
            if (auto* l = std::get_if<draw::LineItem>(&item); l && l->width == 3)
                wide.push_back(l);
            else if (auto* b = std::get_if<draw::BoxItem>(&item))
                box = b;
            else if (l) {
                EXPECT_EQ(l->width, 1);
            }
        }
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->x1, 1148.2, 0.1);
        EXPECT_NEAR(box->y1, 964.5, 0.1);
        EXPECT_NEAR(box->x2, 16212.2, 0.1);
        EXPECT_NEAR(box->y2, 10930.6, 0.1);
        EXPECT_EQ(box->width, 3);
        ASSERT_EQ(wide.size(), 3u);
        const double wide_lines[3][4] = {{0, 2.1, 32.8, 2.1}, {16.9, 10.6, 32.8, 10.6}, {16.9, 2.1, 16.9, 21.7}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(wide[i]->x1, sx(wide_lines[i][0]), 0.1) << i;
            EXPECT_NEAR(wide[i]->y1, sy(wide_lines[i][1]), 0.1) << i;
            EXPECT_NEAR(wide[i]->x2, sx(wide_lines[i][2]), 0.1) << i;
            EXPECT_NEAR(wide[i]->y2, sy(wide_lines[i][3]), 0.1) << i;
        }
    }
    auto* title = at(d, static_cast<float>(11.5 * static_cast<float>(u)), static_cast<float>(1.0 * static_cast<float>(u)));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "異    常    気    象    ・    気    象    災    害    資    料");
    // Eleven full-width characters and ten gaps of four blanks make 51, so len counts characters
    // and not bytes.
    EXPECT_EQ(platform::text::len(title->text), 51u);
    EXPECT_NEAR(title->font.size, 12, 1e-6);
    EXPECT_EQ(text_at(d, sx(0.2), sy(11.45)), "潮");
    // Caption rows: fixed ones, and the choices by the first entry of their kinds (33 at entry 2: the period
    // form; no 25/26 or sunshine entry: the defaults).
    const std::tuple<double, double, const char*> rows[] = {
        {1.2, 3.45, "最 低 海 面 気 圧"}, {1.2, 4.8, "期  間  降  水  量"}, {10.5, 4.65, "月    日     時     分～"},
        {10.5, 5.05, "月    日     時     分"}, {1.2, 7.45, "降 水 継 続 日 数"}, {1.2, 9.85, "期 間 平 均 気 温"},
        {10.5, 9.85, "月    日～     月     日"}, {1.2, 11.05, "月 間 日 照 時 間"}, {10.5, 11.05, "月"},
        {10.5, 11.45, "月    日     時    分"}, {1.2, 13.85, "視             程"}, {5.5, 3.85, "風向"},
        {kSpeedWord, 3.85, "風速"}, {short_sheet_mps(), 3.85, "m/s"}, {17.3, 10.25, "報   告   刊   行   物"},
        {29.6, 6.25, "隻"}, {14.2, 3.05, "観   測   地   点"}};
    for (auto& [x, y, txt] : rows)
        EXPECT_EQ(text_at(d, sx(x), sy(y)), txt) << txt;
    EXPECT_EQ(text_at(d, sx(9.2), sy(12.25)), "");
    EXPECT_EQ(raw_text_at(d, sx(18.7), sy(10.8)), "気      象      及      び      災      害      の      概      況");
    EXPECT_EQ(text_at(d, sx(24.5), sy(-0.9)), "1985年（昭和60年）");
    EXPECT_EQ(text_at(d, sx(0.85), sy(0.9)), " 1985年");
    EXPECT_EQ(text_at(d, sx(17.0), sy(1.3)), "");
    // One call is made for each of the 12 value entries of a short record, in order, empty ones
    // included: entry 3 has code 0 and still goes to the first routine. Code 20 belongs to the
    // first routine and code 33 to the second.
    ASSERT_EQ(calls.size(), 12u);
    EXPECT_EQ(calls[0], std::make_pair(1, 20));
    EXPECT_EQ(calls[1], std::make_pair(2, 33));
    EXPECT_EQ(calls[2], std::make_pair(1, 0));
    // No merge on the short sheet; entry 26 is not looked at.
    EXPECT_EQ(text_at(d, sx(21.0), sy(4.65)), "          3");
    EXPECT_EQ(text_at(d, sx(21.0), sy(3.05)), "");
    // The source line takes 28 characters on the short sheet, against 30 on the long one.
    EXPECT_EQ(text_at(d, sx(21.0), sy(9.85)), std::string(28, 'Q'));
    EXPECT_EQ(text_at(d, sx(17.2), sy(11.45)), std::string(78, 'm'));
    // The summary has 80 letters for 78 columns, so two are left for the next line, 0.4 lower.
    EXPECT_EQ(text_at(d, sx(17.2), sy(11.85)), "mm");
}

TEST(HazardlogSheetPrint, NoCancelMissingFileAndNoPrinter) {
    PrintTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1995, 1));
    h.d.click("Form9.printg");
    // Refusing the question and cancelling the printer dialog both end without a message and
    // without a document.
    h.d.answer("no");
    EXPECT_EQ(h.d.box(), nullptr);
    h.d.click("Form9.printg");
    h.d.answer("yes");
    h.d.printer_cancel();
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_TRUE(h.d.printed().empty());
    // Without a printer the job is abandoned and the user told.
    h.d.backend().set_printers({});
    h.d.click("Form9.printg");
    h.d.answer("yes");
    h.d.printer_ok();
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_text(h.d), shared::print::kNotPrinted);
    h.d.answer("ok");
    EXPECT_TRUE(h.d.printed().empty());
    // A record gone since the window opened: the reader's message and no question.
    std::filesystem::remove(t.path(1995, 1));
    // Printing reads the record from disk again, not from the open window. The read comes before
    // the question, and the printers, still empty from the step above, play no part in the
    // message.
    h.d.click("Form9.printg");
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_text(h.d), record_not_found_text(t.path(1995, 1)));
    h.d.answer("ok");
    EXPECT_EQ(h.d.box(), nullptr);
    EXPECT_TRUE(h.d.printed().empty());
}

} // namespace
} // namespace hazardlog::testing

namespace hazardlog::testing {
namespace {

const std::vector<const platform::draw::TextItem*> preview_texts(Hazardlog& h) {
    std::vector<const platform::draw::TextItem*> out;
    // The pointers refer to items of the preview surface, so the list is built anew for each
    // comparison and not kept while the page changes.
    for (auto* item : h.d.form("Form5").surface().items())
        if (auto* t = std::get_if<platform::draw::TextItem>(item))
            out.push_back(t);
    return out;
}

// The preview draws what the print puts on paper: the long sheet at the print's own scale and corner.
TEST(HazardlogPreview, PagesAsPrintedAndOnePreviewAtATime) {
    PrintTree t;
    drives({});
    Hazardlog h(t);
    h.start();
    open_file(h, t.path(1991, 2));
    // The print comes first because its documents are what the preview is compared with.
    print_sheet(h);
    ASSERT_EQ(h.d.printed().size(), 2u);
    h.d.click("Form9.inpre");
    auto& f5 = h.d.form("Form5");
    ASSERT_TRUE(f5.visible());
    EXPECT_EQ(f5.caption(), "印刷プレビュー" + h.d.form("Form9").caption());
    EXPECT_TRUE(f5.window_state() == platform::ui::window_state::Maximized);
    // Texts are compared by index, so they must be drawn in the same order as well as at the same
    // places. The ASSERT on the counts leaves only this lambda, which keeps the loop from reading
    // past the shorter list.
    auto same = [&](const platform::draw::Document& doc) {
        auto printed = printed_texts(doc);
        auto shown = preview_texts(h);
        ASSERT_EQ(printed.size(), shown.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i]->text, shown[i]->text);
            EXPECT_NEAR(printed[i]->x, shown[i]->x, 0.01);
            EXPECT_NEAR(printed[i]->y, shown[i]->y, 0.01);
            EXPECT_NEAR(printed[i]->font.size, shown[i]->font.size, 1e-6);
        }
    };
    same(h.d.printed()[0]);
    EXPECT_TRUE(h.d.control("Form5.page1").enabled());
    EXPECT_TRUE(h.d.control("Form5.page2").enabled());
    h.d.click("Form5.page2");
    same(h.d.printed()[1]);
    h.d.click("Form5.page1");
    same(h.d.printed()[0]);
    // A second preview replaces the first; a short record has no page menu.
    open_file(h, t.path(1985, 3));
    h.d.click("Form9.inpre");
    EXPECT_TRUE(h.d.form("Form5").visible());
    EXPECT_FALSE(h.d.control("Form5.pagesel").enabled());
    // A record gone: the reader's message and no preview.
    h.d.click("Form5.hyojisyu");
    std::filesystem::remove(t.path(1985, 3));
    h.d.click("Form9.inpre");
    ASSERT_TRUE(h.d.box());
    EXPECT_EQ(box_text(h.d), record_not_found_text(t.path(1985, 3)));
    h.d.answer("ok");
    EXPECT_FALSE(h.d.form("Form5").visible());
}

// A record whose value lines fill every field: dates and times of two digits and of one, two-value
// temperatures, full-width site names, a direction name of three characters.
struct FullLinesTree : Tree {
    hz::EventRecord lng = event(662, 44, 2005, 4, 1, 5, 1, 7), shrt = event(662, 44, 1985, 5, 1, 5, 1, 7);
    FullLinesTree() {
        tables.fukou_name[11] = "東南東";
        // The two tables mirror each other: the order list holds 11 at the new count, and the
        // place of direction 11 holds that count. The increment happens here, so the next line
        // must follow it to read the raised number.
        tables.fukou_order[static_cast<std::size_t>(++tables.fukou_count)] = 11;
        tables.fukou_place[11] = static_cast<std::int16_t>(tables.fukou_count);
        code_tables();
        auto& h = lng.header.w;
        h[9] = 1, h[12] = 2, h[13] = 0, h[14] = 3, h[18] = 1, h[19] = 101, h[25] = 101, h[22] = 1;
        // These 23 entries almost fill the 24 of a long record. 11253 is direction 11, the
        // three-character name set above, with 25.3, and the temperatures such as 12012 carry two
        // values, the second printing as 1.2.
        const std::pair<std::int16_t, std::int32_t> lines[] = {
            {10, 9512},  {11, 11253}, {12, 11402},  {20, 12345}, {21, 4567}, {22, 8901},
            {23, 1234},  {24, 345},   {29, 23456},  {25, 12},    {27, 123},  {28, 45},
            {30, 12012}, {31, 12012}, {32, 512512}, {33, 12012}, {35, 98},   {37, 123},
            {40, 234},   {42, 7},     {43, 123},    {45, 12},    {46, 12012}};
        std::size_t k = 0;
        for (auto [code, value] : lines)
            lng.values[++k] = {code, value, {1231, 2359, 107, 905, 5}, "八王子市役所前広場"};
        // The short sheet prints 12 value entries, so it gets the first twelve of the long record.
        for (k = 1; k <= 12; ++k)
            shrt.values[k] = lng.values[k];
        record(lng, hz::Layout::long_big_endian);
        record(shrt, hz::Layout::short_little_endian);
        settings();
    }
    std::string path(int year, int serial) const {
        // The fixed "0" fits serials below 10, which is enough for the two records of this tree.
        return (data / "fuken44" / ("sg" + std::to_string(year) + "0" + std::to_string(serial) + ".662"))
            .string();
    }
};

// A text stands inside its cell: this share of its em clear of the rules down the sheet.
constexpr double kRuleGap = 0.15;

// Each printed text, measured in the face it is printed in, stands clear of its neighbours on its line and
// inside its cell: on paper and in the preview, in the long layout and the short one.
TEST(HazardlogSheetPrint, TheValueLinesStandApartOnPaperAndInThePreview) {
    FullLinesTree t;
    drives({});
    // Each year opens its own program on the same tree: 2005 is the long record with serial 4 and
    // 1985 the short one with serial 5.
    for (int year : {2005, 1985}) {
        Hazardlog h(t);
        h.start();
        open_file(h, t.path(year, year == 2005 ? 4 : 5));
        print_sheet(h);
        ASSERT_FALSE(h.d.printed().empty()) << year;
        const draw::Document& paper = h.d.printed()[0];
        // Comparing with an empty list instead of counting makes a failure print the texts that
        // collide.
        EXPECT_EQ(draw::overprinted_texts(paper), std::vector<std::string>{}) << year;
        EXPECT_EQ(draw::texts_at_rules(paper, kRuleGap), std::vector<std::string>{}) << year;
        // The direction and the temperature's second value have their places on the long sheet.
        if (year == 2005) {
            auto& all = paper.pages[0].items;
            auto has = [&](const std::string& s) {
                return std::any_of(all.begin(), all.end(), [&](const draw::Item& i) {
                    auto* tx = std::get_if<draw::TextItem>(&i);
                    return tx && platform::text::rtrim(tx->text) == s;
                });
            };
            EXPECT_TRUE(has("東南東"));
            EXPECT_TRUE(has("   1.2"));
        }
        h.d.click("Form9.inpre");
        // The preview's pages are put into a plain document so that the same checks serve for
        // screen and paper.
        draw::Document shown;
        shown.pages = h.d.form("Form5").surface().pages();
        EXPECT_EQ(draw::overprinted_texts(shown), std::vector<std::string>{}) << year;
        EXPECT_EQ(draw::texts_at_rules(shown, kRuleGap), std::vector<std::string>{}) << year;
    }
}

// Two texts that differ, printed at one place: two values drawn over each other on one line.
std::vector<std::string> texts_sharing_a_place(const draw::Document& doc) {
    std::vector<std::string> found;
    for (const auto& page : doc.pages) {
        // The list starts afresh on each page, because the same place on two pages is no
        // collision.
        std::vector<const draw::TextItem*> texts;
        for (const auto& item : page.items)
            if (const auto* tx = std::get_if<draw::TextItem>(&item);
                tx && !platform::text::rtrim(tx->text).empty())
                texts.push_back(tx);
        // Each pair is compared once. Two places within one twip count as the same, and equal
        // texts are let through because drawing one string over itself still reads correctly.
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (std::abs(texts[i]->x - texts[j]->x) < 1 && std::abs(texts[i]->y - texts[j]->y) < 1 &&
                    texts[i]->text != texts[j]->text)
                    found.push_back("\"" + texts[i]->text + "\" and \"" + texts[j]->text + "\"");
    }
    return found;
}

// An item that occurs twice in one record (the wind by codes 11 and 13, the hour's precipitation by 23 and
// 53, the day's highest and lowest temperatures by their second codes, the sunshine by 37 and 62) gets a line
// of its own for each, on paper and in the preview, on both sheets.
TEST(HazardlogSheetPrint, AnItemTwiceInARecordTakesTwoLines) {
    FullLinesTree t;
    // Fills the record from entry 1 and blanks the rest. Without the second loop the entries from
    // the tree's constructor would remain after the new ones: ten pairs leave k at 10, so clearing
    // starts at 11.
    auto twice = [](hz::EventRecord& r, std::initializer_list<std::pair<int, int>> codes) {
        std::size_t k = 0;
        for (auto [code, value] : codes)
            r.values[++k] = {static_cast<std::int16_t>(code), value, {801, 1230, 802, 1340, 5}, "地点"};
        for (++k; k < r.values.size(); ++k)
            r.values[k] = {};
    };
    // The short record repeats an item through its second code, such as 11 and 13 for the wind;
    // the long record below repeats the same code instead, 11 and 11. The values differ within
    // each pair, since equal ones could not be told apart on paper.
    twice(t.shrt, {{11, 5123},
                   {13, 7150},
                   {23, 456},
                   {53, 789},
                   {31, 285012},
                   {60, 301999},
                   {32, 12012},
                   {61, 15999},
                   {37, 1234},
                   {62, 55}});
    twice(t.lng, {{11, 5123}, {11, 7150}, {23, 456}, {23, 789}, {12, 9050}});
    // The constructor has already written both files with the earlier values, so they are written
    // again before a program opens them.
    t.record(t.lng, hz::Layout::long_big_endian);
    t.record(t.shrt, hz::Layout::short_little_endian);
    drives({});
    for (int year : {2005, 1985}) {
        Hazardlog h(t);
        h.start();
        open_file(h, t.path(year, year == 2005 ? 4 : 5));
        print_sheet(h);
        ASSERT_FALSE(h.d.printed().empty()) << year;
        const draw::Document& paper = h.d.printed()[0];
        EXPECT_EQ(texts_sharing_a_place(paper), std::vector<std::string>{}) << year;
        // Every value of the record stands on the sheet.
        for (const char* value : {"  12.3", "  15.0", "  45.6", "  78.9"}) {
            // 5123 prints as 12.3 and 7150 as 15.0, the thousands being the direction; 456 and 789
            // print as 45.6 and 78.9. A count of 0 means a value was lost and 2 that it was drawn
            // twice. The texts are compared untrimmed, so the padding to six characters is checked
            // as well.
            int n = 0;
            for (auto* tx : printed_texts(paper))
                n += tx->text == value;
            EXPECT_EQ(n, 1) << year << " " << value;
        }
        h.d.click("Form9.inpre");
        draw::Document shown;
        shown.pages = h.d.form("Form5").surface().pages();
        EXPECT_EQ(texts_sharing_a_place(shown), std::vector<std::string>{}) << year;
        EXPECT_EQ(draw::overprinted_texts(shown), std::vector<std::string>{}) << year;
    }
}


} // namespace
} // namespace hazardlog::testing

namespace hazardlog::testing {
namespace {

TEST(ShortSheetCaptions, ChoicesByTheFirstEntryOfTheirKinds) {
    auto t = fx::sample_code_tables();
    struct Case {
        std::vector<int> codes;
        const char *rain, *mean, *sun;
    };
    // The first entry of each kind decides and later ones are ignored: 26 at entry 4 before 25 at
    // entry 9 chooses the caption for days without rain, and the reverse order gives the other.
    // Likewise 34 before 33 chooses the monthly mean temperature, 63 the sunshine of the period
    // and 62 that of the month. Without an entry of a kind its default caption stands, as in the
    // first case.
    const Case cases[] = {
        {{}, "降 水 継 続 日 数", "期 間 平 均 気 温", "月 間 日 照 時 間"},
        {{0, 0, 0, 26, 0, 0, 0, 0, 25}, "無 降 水 継 続 日 数", "期 間 平 均 気 温", "月 間 日 照 時 間"},
        {{0, 0, 0, 25, 0, 0, 0, 0, 26}, "降 水 継 続 日 数", "期 間 平 均 気 温", "月 間 日 照 時 間"},
        {{34, 33, 63}, "降 水 継 続 日 数", "月 平 均 気 温", "期 間 日 照 時 間"},
        {{62, 38}, "降 水 継 続 日 数", "期 間 平 均 気 温", "月 間 日 照 時 間"},
    };
    for (auto& c : cases) {
        SheetInput in{t, {}, "", ""};
        // Entries count from 1, so the first code of a case goes to entry 1; entry 0 is left
        // alone.
        for (std::size_t k = 0; k < c.codes.size(); ++k)
            in.r.values[k + 1].element_code = static_cast<std::int16_t>(c.codes[k]);
        platform::draw::Surface surface;
        // The captions are drawn straight onto a surface, with no window, printer or record file.
        // The surface is declared before the target that draws on it, and its items are read once
        // the routine has returned.
        auto target = shared::print::PrintSurface::drawing(surface);
        auto st = PrintState::short_sheet();
        KOUMOKU_old_PRT(target, st, in);
        auto has = [&](const char* txt) {
            for (auto* item : surface.items())
                if (auto* tx = std::get_if<platform::draw::TextItem>(item); tx && tx->text == txt)
                    return true;
            return false;
        };
        EXPECT_TRUE(has(c.rain)) << c.rain;
        EXPECT_TRUE(has(c.mean)) << c.mean;
        EXPECT_TRUE(has(c.sun)) << c.sun;
    }
}

} // namespace
} // namespace hazardlog::testing
