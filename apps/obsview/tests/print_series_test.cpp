// The prints of the two month tables: the daily series on one ruled sheet, the hourly series two chosen days
// a sheet through the day-choice window.
#include "print_harness.h"

#include "platform/draw/document.h"
#include "platform/draw/overprint.h"
#include "platform/text/strings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using obsview::Module;
using obsview::ObservationTableWindow;
using obsview::testing::find_text;
using obsview::testing::Printing;
using obsview::testing::texts_of;
using platform::draw::LineItem;
using platform::draw::TextItem;
namespace ui = platform::ui;

bool near(double a, double b) {
    return std::abs(a - b) < 0.05;
}

// --- Daily series
// ----------------------------------------------------------------------------------------------

// A daily table by hand: `days` day rows of a register month (42 rows) or of an older file (days + 3 rows).
void fill_daily(Printing& p, bool register_month, int days, int year = 2005) {
    p.run([=](ObservationTableWindow& f, Module& m) {
        m.hyoji_kind = "日別時系列";
        m.genbo_mode = register_month ? 1 : 0;
        m.sdp_mode = register_month ? 0 : 1;
        m.sel_year = std::to_string(year);
        m.sel_month = "4";
        f.day_count = days;
        auto& g = f.MSFlexGrid1;
        g.clear();
        g.rows(register_month ? 42 : days + 3).cols(register_month ? 35 : 41);
        for (int d = 1; d <= days; ++d) {
            g.text_matrix(d + 2, 0, (d < 10 ? " " : "") + std::to_string(d));
            for (int c = 1; c <= 34; ++c)
                g.text_matrix(d + 2, c, "v" + std::to_string(c));
        }
        if (register_month) {
            const char* labels[] = {"上旬", "中旬", "下旬"};
            for (int i = 0; i < 3; ++i)
                g.text_matrix(35 + i, 0, labels[i]);
            g.text_matrix(39, 0, "月");
            g.text_matrix(39, 1, "1013.2");
            g.text_matrix(40, 1, "※降水量の日量、注記");
        }
        g.text_matrix(3, 5, "×");
        g.text_matrix(3, 6, "× ");
        f.lbltitle.caption("47662  東京　2005年4月の日別値");
    });
}

TEST(DailyPrint, RegisterMonthOnOneSheetWithItsLinesAndFootnote) {
    Printing p;
    fill_daily(p, true, 30);
    p.print(1);
    EXPECT_EQ(p.box_style(), ui::mb::YesNo + ui::mb::Exclamation);
    EXPECT_EQ(p.box(),
              "印刷領域の都合により、「最低海面気圧」、「起時」など印刷されない要素があります。\r\n\r\n"
              "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？");
    p.d.answer("yes");
    EXPECT_EQ(p.box(), "印刷出力しました。");
    p.d.answer("ok");
    const auto& doc = p.last_printed();
    EXPECT_EQ(doc.paper_size, 9);
    EXPECT_EQ(doc.orientation, 2);
    ASSERT_EQ(doc.pages.size(), 1u);
    auto texts = texts_of(doc.pages[0].items);
    const double L = 300, T = 900;
    // Day 1 at 1.45 cm, day 30 at 14.5 cm, the 10-day lines and the month line closed up below them.
    const TextItem* day1 = find_text(texts, "   1"); // " 1": three blanks in all
    ASSERT_NE(day1, nullptr);
    EXPECT_TRUE(near(day1->x, L) && near(day1->y, T + 1.45 * 567));
    EXPECT_EQ(day1->font.name, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(day1->font.size, 7);
    EXPECT_NE(find_text(texts, " 30"), nullptr);
    const TextItem* first_ten = find_text(texts, " 上旬");
    ASSERT_NE(first_ten, nullptr);
    EXPECT_TRUE(near(first_ten->y, T + 15.4 * 567));
    const TextItem* month_line = find_text(texts, "  月");
    ASSERT_NE(month_line, nullptr);
    EXPECT_TRUE(near(month_line->y, T + 16.75 * 567));
    // Grid column 5 is printed column 3 (0.7 + 1.0 + 1.0 cm in): "×" counts two of its six places, "× " by
    // its trimmed length.
    const TextItem* missing = find_text(texts, "    ×");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(near(missing->x, L + 2.7 * 567));
    EXPECT_NE(find_text(texts, "     × "), nullptr);
    EXPECT_EQ(missing->font.name, "ＭＳ 明朝");
    // Unprinted columns: the lowest sea-level pressure and the times of occurrence.
    for (const auto& t : texts)
        for (const char* gone : {"v3", "v4", "v7", "v9", "v13", "v20", "v23", "v26", "v28", "v30"})
            EXPECT_NE(platform::text::trim(t.text), gone);
    EXPECT_NE(find_text(texts, "  v10"), nullptr); // printed column 6, five places
    EXPECT_NE(find_text(texts, "MJ/㎡"), nullptr);
    const TextItem* note = find_text(
        texts, "注：#：参考値　)：準完全値　]：資料不足値　×：資料なし（欠測）　－：該当現象なし    "
               "※降水量の日量、注記");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.name, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(note->font.size, 12 * 0.7);
    // The thick rule below the heading runs across the whole table.
    bool heading_rule = false;
    for (const auto& it : doc.pages[0].items)
        if (auto* l = std::get_if<LineItem>(&it))
            heading_rule |=
                near(l->y1, T + 1.35 * 567) && near(l->x1, L) && near(l->x2, L + 27.8 * 567) && l->width == 2;
    EXPECT_TRUE(heading_rule);
}

// Each text of the sheet stands inside its cell, a little clear of the column rules: the headings and the
// values with their quality marks (a value of the widest field with its mark no longer runs into the next).
TEST(DailyPrint, EveryTextStandsInsideItsCell) {
    Printing p;
    fill_daily(p, true, 30);
    p.run([](ObservationTableWindow& f, Module&) {
        auto& g = f.MSFlexGrid1;
        const std::pair<int, const char*> wide[] = {
            {1, "1012.9)"}, {2, "1016.1)"}, {5, "14.2)"}, {6, "-12.8)"}, {8, "-13.1)"}, {10, "24.0)"},
            {11, "100)"},   {12, "31 "},    {14, "10.6)"}, {15, "29.1)"}, {16, "10.5)"}, {24, "999.5)"},
            {25, "100.5)"}, {27, "49.9)"},  {29, "999)"},  {31, "999)"},  {32, "9.9)"}};
        for (int d = 3; d <= 32; ++d)
            for (auto [c, t] : wide)
                g.text_matrix(d, c, t);
    });
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    EXPECT_EQ(platform::draw::texts_at_rules(p.last_printed(), 0.25), std::vector<std::string>{});
}

TEST(DailyPrint, OlderFileMonthPrintsOnlyItsDays) {
    Printing p;
    fill_daily(p, false, 28, 1980);
    p.print(1);
    p.d.answer("yes");
    p.d.answer("ok");
    auto texts = texts_of(p.last_printed().pages[0].items);
    EXPECT_NE(find_text(texts, " 28"), nullptr);
    EXPECT_NE(find_text(texts, "cal/c㎡"), nullptr);
    const TextItem* note = find_text(texts, "注：旬別値、月別値は印刷しません。#：参考値　)：準完全値　]"
                                            "：資料不足値　×：資料なし（欠測）　－：該当現象なし");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->font.name, "ＭＳ 明朝");
}

TEST(DailyPrint, PreviewHasNoQuestionAndItsOwnOrigin) {
    Printing p;
    fill_daily(p, true, 31);
    p.print(0);
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    auto& s = p.d.form("Form13").surface_state();
    EXPECT_EQ(s.scale_width(), p.d.app().screen_width() > 14000 ? 17000 : 16000);
    EXPECT_EQ(s.scale_height(), 12000);
    auto texts = texts_of(p.preview_items());
    const TextItem* day1 = find_text(texts, "   1"); // " 1": three blanks in all
    ASSERT_NE(day1, nullptr);
    // Page twips of the user scale's (1500, 900 + 1.45 cm).
    EXPECT_TRUE(near(day1->x, s.x_to_twips(1500)));
    EXPECT_TRUE(near(day1->y, s.y_to_twips(900 + 1.45 * 567)));
}

TEST(DailyPrint, NoPrintsNothing) {
    Printing p;
    fill_daily(p, true, 31);
    p.print(1);
    p.d.answer("no");
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    EXPECT_TRUE(p.display->MSFlexGrid1.redraw());
}

// --- Hourly series
// -----------------------------------------------------------------------------------------------

void fill_hourly(Printing& p, int year, int month) {
    p.run([=](ObservationTableWindow& f, Module& m) {
        m.hyoji_kind = "時別時系列";
        m.genbo_mode = 1;
        m.sel_year = std::to_string(year);
        m.sel_month = std::to_string(month);
        auto& g = f.MSFlexGrid1;
        g.clear();
        g.rows(747).cols(17);
        g.text_matrix(0, 0, "観測日時");
        for (int d = 1; d <= 31; ++d)
            for (int h = 1; h <= 24; ++h) {
                int r = 2 + h + 24 * (d - 1);
                g.text_matrix(r, 0,
                              (d < 10 ? "0" : "") + std::to_string(d) + "日" + (h < 10 ? "0" : "") +
                                  std::to_string(h) + "時");
                g.text_matrix(r, 1, "1.5");
                g.text_matrix(r, 14, "02");
            }
        f.lbltitle.caption("47662  東京　時別値");
    });
}

TEST(HourlyPrint, TheDayChoiceListsTheMonthsDays) {
    struct Case {
        int year, month, days;
    } cases[] = {{2004, 2, 29}, {2005, 2, 28}, {2000, 2, 29}, {2005, 4, 30}, {2005, 12, 31}};
    for (const auto& c : cases) {
        Printing p;
        fill_hourly(p, c.year, c.month);
        p.print(1);
        auto& list = p.d.control("Form10.lstday");
        EXPECT_EQ(list.list_count(), c.days) << c.year << "-" << c.month;
        EXPECT_EQ(list.list(0), " 1日");
        EXPECT_EQ(list.list(c.days - 1), " " + std::to_string(c.days) + "日");
        EXPECT_EQ(p.box(), "");
    }
}

TEST(HourlyPrint, ChosenDaysInDayOrderTwoASheet) {
    Printing p;
    fill_hourly(p, 2005, 5);
    p.print(1);
    for (const char* day : {" 5日", " 1日", " 3日"})
        p.d.pick("Form10.lstday", day);
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "「Ａ４ヨコ」用紙 2 枚に印刷されます。印刷を続けますか？");
    EXPECT_EQ(p.box_style(), ui::mb::YesNo + ui::mb::Question);
    p.d.answer("yes");
    EXPECT_EQ(p.box(), "印刷出力しました。");
    p.d.answer("ok");
    const auto& doc = p.last_printed();
    EXPECT_EQ(doc.paper_size, 9);
    EXPECT_EQ(doc.orientation, 2);
    ASSERT_EQ(doc.pages.size(), 2u);
    const double X0 = 1200, Y0 = 1200, row = 0.32 * 567;
    auto page1 = texts_of(doc.pages[0].items);
    auto page2 = texts_of(doc.pages[1].items);
    // Day 1 in the upper half of sheet 1, day 3 in its lower half, day 5 in the upper half of sheet 2.
    const TextItem* d1 = find_text(page1, " 01日01時");
    ASSERT_NE(d1, nullptr);
    EXPECT_TRUE(near(d1->x, X0) && near(d1->y, Y0 + 3 * row + 0.2 * 567));
    const TextItem* d3 = find_text(page1, " 03日01時");
    ASSERT_NE(d3, nullptr);
    EXPECT_TRUE(near(d3->y, Y0 + 3 * row + 24 * row + 0.4 * 567));
    EXPECT_EQ(find_text(page1, " 05日01時"), nullptr);
    const TextItem* d5 = find_text(page2, " 05日01時");
    ASSERT_NE(d5, nullptr);
    EXPECT_TRUE(near(d5->y, Y0 + 3 * row + 0.2 * 567));
    // Values right-aligned in eight places, the present weather as it is, the headings once a sheet.
    EXPECT_NE(find_text(page1, "     1.5"), nullptr);
    const TextItem* code = find_text(page1, "02");
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->font.name, "ＭＳ 明朝");
    EXPECT_NE(find_text(page2, "観測日時"), nullptr);
    EXPECT_NE(find_text(page2, "47662  東京　時別値"), nullptr);
    // The day choice stays open for another print.
    EXPECT_TRUE(p.d.form("Form10").visible());
}

TEST(HourlyPrint, NoDayChosenSaysSoAndSendsNoJob) {
    Printing p;
    fill_hourly(p, 2005, 5);
    p.print(1);
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "印刷する日付が選択されていません。");
    p.d.answer("ok");
    EXPECT_TRUE(p.d.printed().empty());
}

TEST(HourlyPrint, ASecondPressPrintsTheSelectionThen) {
    Printing p;
    fill_hourly(p, 2005, 5);
    p.print(1);
    p.d.pick("Form10.lstday", " 1日");
    p.d.pick("Form10.lstday", " 2日");
    p.d.pick("Form10.lstday", " 3日");
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "「Ａ４ヨコ」用紙 2 枚に印刷されます。印刷を続けますか？");
    p.d.answer("no");
    p.d.unpick("Form10.lstday", " 3日");
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "「Ａ４ヨコ」用紙 1 枚に印刷されます。印刷を続けますか？");
    p.d.answer("yes");
    p.d.answer("ok");
    ASSERT_EQ(p.d.printed().size(), 1u);
    EXPECT_EQ(p.last_printed().pages.size(), 1u);
}

TEST(HourlyPrint, AfterTheViewChangedTheDayChoiceRefusesToPrint) {
    Printing p;
    fill_hourly(p, 2005, 5);
    p.print(1);
    p.d.pick("Form10.lstday", " 1日");
    p.run([](ObservationTableWindow&, Module& m) { m.hyoji_kind = "日別時系列"; });
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "時別値の表示中ではないため印刷できません。");
    p.d.answer("ok");
    EXPECT_TRUE(p.d.printed().empty());
}

TEST(HourlyPrint, PreviewDrawsEveryDayAtTheSamePlaceWithoutPageBreaks) {
    Printing p;
    fill_hourly(p, 2005, 5);
    p.print(0);
    p.d.pick("Form10.lstday", " 1日");
    p.d.pick("Form10.lstday", " 2日");
    p.d.pick("Form10.lstday", " 3日");
    p.d.click("Form10.cmdprint");
    EXPECT_EQ(p.box(), "");
    EXPECT_TRUE(p.d.printed().empty());
    auto& s = p.d.form("Form13").surface_state();
    EXPECT_EQ(s.pages().size(), 1u);
    auto texts = texts_of(p.preview_items());
    const TextItem* d1 = find_text(texts, " 01日01時");
    const TextItem* d3 = find_text(texts, " 03日01時");
    ASSERT_NE(d1, nullptr);
    ASSERT_NE(d3, nullptr);
    EXPECT_TRUE(near(d1->y, d3->y));
    // Cancel closes the day choice; closing the display window closes the preview.
    p.d.click("Form10.cmdcancel");
    EXPECT_FALSE(p.d.form("Form10").loaded());
    p.run([](ObservationTableWindow& f, Module&) { f.unload(); });
    EXPECT_FALSE(p.d.form("Form13").loaded());
}

} // namespace
