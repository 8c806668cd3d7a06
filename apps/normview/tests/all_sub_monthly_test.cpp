// normview's 10-day, pentad and daily tables of one element at every station, their copies, the print
// confirmation and the month choice of the daily print, and the prints, driven as a user would.
#include "apps/normview/sub_monthly/all_daily_window.h"
#include "apps/normview/sub_monthly/all_pentad_window.h"
#include "apps/normview/sub_monthly/all_ten_day_window.h"
#include "apps/normview/tests/test_tree.h"
#include "platform/draw/places.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace normview_test;
namespace nr = shared::normals;
namespace draw = platform::draw;

// Station i gets number 47400 + i and the name 地点i, so station 3 is "47403 地点3" in prompts and row
// heads. The numbers must match those of number(), which keys the data files; otherwise the listed
// stations would find no file.
std::vector<nr::SurfaceStation> stations(int n) {
    std::vector<nr::SurfaceStation> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(fx::surface_station(std::to_string(47400 + i), "地点" + std::to_string(i), "ちてん"));
    return v;
}
std::string number(int i) {
    return std::to_string(47400 + i);
}
// Bottom of the lowest vertical rule on the page in cm from the page top, with 567 twips to the
// cm. Vertical means x1 == x2, and either end may be the lower one. A page without such a rule
// gives 0. The tests use it to tell how many station rows a sheet was ruled for.
double rule_end(const draw::Page& page) {
    double end = 0;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2)
            end = std::max(end, std::max(l->y1, l->y2) / 567);
    return end;
}
// Right end of the longest-reaching horizontal rule in cm. It looks at x2 alone, so it relies on
// horizontal rules being drawn from left to right.
double rule_right(const draw::Page& page) {
    double right = 0;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->y1 == l->y2)
            right = std::max(right, l->x2 / 567);
    return right;
}

// Each test writes its environment, station index and data files first, then starts the program
// and opens a table from Form2. The file helpers plant odd cells at fixed places, and the tests
// look for them by row and column.
class AllSubMonthlyTest : public DriverTest {
  protected:
    // `kind` is the row in the period list: 1 opens the 10-day table, 2 the pentad and 3 the
    // daily. `item` is a row in the element list, which differs by period: 平均気温 is item 1 for the
    // 10-day table but item 0 for the pentad one.
    void open_element(int kind, int item) {
        d.click("Form2.cmdall");
        d.pick("Form2.lstkikan", kind);
        d.pick("Form2.lstyoso", item);
        d.click("Form2.cmdstart");
    }
    // One file per station with 36 values, three for each month. Most cells hold 10 * i, which
    // element 500 shows in tenths: station 1 reads "1.0". The first four cells are a negative, a
    // zero, a not-applicable and a missing one. Station 2 has 0 years, so that its period and year
    // count stay blank.
    void ten_day_files(int n, int code) {
        for (int i = 1; i <= n; ++i) {
            std::vector<int> v(36, 10 * i);
            v[0] = -32;
            v[1] = 0;
            auto l = line("12", code, v, number(i));
            l.cells[2] = fx::not_applicable();
            l.cells[3] = fx::missing();
            if (i == 2)
                l.years = 0;
            // A second element in the same file, all ones. If the table took the wrong line, 0.1
            // would stand where 1.0 is expected.
            auto other = line("12", code + 100, std::vector<int>(36, 1), number(i));
            tree.file(fx::ten_day_normals_path(number(i)), {l, other});
        }
    }
    // 73 values: six pentads for each of twelve months make 72, and the last, index 72, is the
    // 26-29日 form of February's sixth pentad. Station 1 has it not applicable, the others 999,
    // shown as 99.9.
    void pentad_files(int n) {
        for (int i = 1; i <= n; ++i) {
            std::vector<int> v(73, 10 * i);
            v[0] = -32;
            auto l = line("14", 500, v, number(i));
            l.cells[72] = i == 1 ? fx::not_applicable() : fx::present(999);
            l.cells[1] = fx::missing();
            tree.file(fx::pentad_normals_path(number(i)), {l});
        }
    }
};

TEST(AllSubMonthlyUnits, PentadColumnsAndPrintIndexes) {
    // Grid column of each month's first pentad, index 0 unused. A month takes six columns and a
    // gap, so January at 1 leads to February at 8. February has a seventh for 26-29日, which puts
    // March at 16 instead of 15.
    const int cols[13] = {0, 1, 8, 16, 23, 30, 37, 44, 51, 58, 65, 72, 79};
    // Print positions start again at 3 in May and September, as a sheet holds four months. Months
    // are six apart, but on the first sheet February's extra pentad moves March from 15 to 16 and
    // April from 21 to 22.
    const int first[13] = {0, 3, 9, 16, 22, 3, 9, 15, 21, 3, 9, 15, 21};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(normview::hanjun_col(m), cols[m]) << m;
        EXPECT_EQ(normview::hanjun_print_index(m), first[m]) << m;
    }
    struct Case {
        int code, v;
        const char* text;
    };
    // The element code decides the scale: -32 under 500 is tenths and gives "-3.2", while 75 under
    // 2000 is printed whole. 888888 gives an empty text here, where the daily table's all_day_text
    // gives "-".
    for (const Case& c : {Case{500, -32, "-3.2"}, Case{500, 0, "0.0"}, Case{2000, 75, "75"}, Case{6000, 0, "0"},
                          Case{6100, 12, "12"}, Case{6200, 5, "5"}, Case{500, 888888, ""}})
        EXPECT_EQ(normview::all_jun_text(c.code, c.v), c.text) << c.code << " " << c.v;
}

TEST_F(AllSubMonthlyTest, TenDayTableOfEveryStation) {
    tree.environment();
    // Three stations are listed but two have files, so opening the table first raises a box naming
    // station 3. It must be answered before the table can be used.
    tree.index(stations(3));
    ten_day_files(2, 500);
    start();
    open_element(1, 1); // 0500 平均気温
    ASSERT_NE(d.box(), nullptr); // station 3 has no file
    EXPECT_NE(d.box()->msg.prompt.find("47403 地点3"), std::string::npos);
    d.answer("ok");
    ASSERT_TRUE(d.form("Form11").visible());
    EXPECT_EQ(caption("Form11.lbltitle"), "平均気温(℃)");
    auto& g = d.grid("Form11.MSFlexGrid1");
    // 51 columns: the station, twelve months of three values and a gap (48), then the period and
    // the number of years. The rows are two headings and three stations, so station 1 is in row 2.
    ASSERT_EQ(g.cols(), 51);
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 5), "２月");
    EXPECT_EQ(g.text_matrix(1, 3), "下旬");
    EXPECT_EQ(g.text_matrix(1, 49), "統計期間");
    EXPECT_EQ(g.text_matrix(2, 1), "-3.2");
    EXPECT_EQ(g.text_matrix(2, 2), "0.0");
    EXPECT_EQ(g.text_matrix(2, 3), "");  // flag "6"
    EXPECT_EQ(g.text_matrix(2, 5), "");  // flag "0"
    EXPECT_EQ(g.text_matrix(2, 6), "1.0");
    EXPECT_EQ(g.text_matrix(2, 49), "1971-2000");
    EXPECT_EQ(g.text_matrix(3, 49), " "); // years 0
    EXPECT_EQ(g.text_matrix(3, 50), " ");
    // A station without a file keeps its row: its value cells are empty and its year count is a
    // single space.
    EXPECT_EQ(g.text_matrix(4, 1), "");
    EXPECT_EQ(g.text_matrix(4, 50), " ");
    EXPECT_EQ(g.col_width(0), normview::round_twips(g.width() / 20.0 + 1130));
    d.click("Form11.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 7u); // title, two headings, three stations, the empty end
    EXPECT_EQ(lines[0], "地上気象観測旬別平年値\t平均気温(℃)");
    // The copy leaves out the twelve gap columns: 51 - 12 = 39 fields, in the headings as well as
    // in the station rows.
    for (std::size_t i = 1; i <= 5; ++i)
        EXPECT_EQ(split(lines[i], "\t").size(), 39u) << i;
    d.click("Form11.mnu_close");
    EXPECT_FALSE(d.form("Form11").loaded());
    // The readers leave the last listed station in the title.
    d.click("Form2.cmdall");
    d.pick("Form2.lstkikan", 1);
    d.pick("Form2.lstyoso", 4); // 2000 相対湿度
    d.click("Form2.cmdstart");
    d.answer("ok");
    // The files hold elements 500 and 600 but not 2000, so the cell that read -3.2 in the earlier
    // table must now be empty.
    EXPECT_EQ(d.grid("Form11.MSFlexGrid1").text_matrix(2, 1), "");
}

TEST_F(AllSubMonthlyTest, NarrowScreenTakesTheNarrowLayouts) {
    tree.environment();
    tree.index(stations(2));
    ten_day_files(2, 500);
    pentad_files(2);
    start_on(900, 700);
    open_element(1, 1);
    auto& g = d.grid("Form11.MSFlexGrid1");
    // On a 900 x 700 screen the month width comes from 0.75 of the grid over 12, where the wide
    // layout sizes the station column from a twentieth of the grid. Column 4, the gap after
    // January, gets a tenth of a month.
    EXPECT_EQ(g.col_width(0), normview::round_twips(0.75 * g.width() / 12.0 + 1130));
    EXPECT_EQ(g.col_width(4), normview::round_twips(0.75 * g.width() / 12.0 / 10));
    d.click("Form11.mnu_close");
    open_element(2, 0);
    auto& p = d.grid("Form18.MSFlexGrid1");
    // Column 7 is the gap after January's six pentads and gets a fifteenth of a month here; a
    // value column gets a whole month's width plus 200 twips.
    EXPECT_EQ(p.col_width(7), normview::round_twips(0.75 * p.width() / 12.0 / 15));
    EXPECT_EQ(p.col_width(1), normview::round_twips(0.75 * p.width() / 12.0 + 200));
}

TEST_F(AllSubMonthlyTest, TenDayPrintThroughTheConfirmation) {
    tree.environment();
    // 41 stations are one more than a sheet holds, the smallest number that needs a second part.
    tree.index(stations(41));
    ten_day_files(41, 500);
    start();
    open_element(1, 1);
    // Dragged from the bottom row up to the first station; the count must still be 41, whichever
    // end the selection began at.
    drag("Form11.MSFlexGrid1", 42, 2);
    d.click("Form11.mnu_print");
    EXPECT_EQ(caption("Form20.lblchitenshu"), "41");
    EXPECT_EQ(caption("Form20.lblcount"), "2");
    d.click("Form20.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(d.form("Form20").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(find_text(texts(doc.pages[0]), " (その1)"), nullptr);
    EXPECT_NE(find_text(texts(doc.pages[1]), " (その2)"), nullptr);
    // The rules reach one row height further than the stations: 40 stations end at 1.9 + 1 + 0.39
    // * 41 = 18.89 cm, and the single station of the second part at 3.68 cm.
    EXPECT_NEAR(rule_end(doc.pages[0]), 1.9 + 1 + 0.39 * 41, 0.001);
    EXPECT_NEAR(rule_end(doc.pages[1]), 1.9 + 1 + 0.39 * 2, 0.001);
    EXPECT_NE(find_text(texts(doc.pages[1]), "47441 地点41"), nullptr);
    auto page1 = texts(doc.pages[0]);
    // The text is padded on the left to six characters, so the search needs both leading spaces.
    const auto* v = find_text(page1, "  -3.2");
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->x / 567, 0.8 + 3.55 - 0.02, 0.001);

    // 40 stations: one sheet without a part mark; No prints nothing.
    drag("Form11.MSFlexGrid1", 2, 41);
    d.click("Form11.mnu_print");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 2u);
    ASSERT_EQ(d.printed()[1].pages.size(), 1u);
    EXPECT_EQ(find_text(texts(d.printed()[1].pages[0]), " (その1)"), nullptr);
    d.click("Form11.mnu_print");
    // No new drag was made since the last print, and the window now counts one station: the
    // selection of 40 rows does not outlast the print.
    EXPECT_EQ(caption("Form20.lblchitenshu"), "1");
    d.click("Form20.cmdprint");
    d.answer("no");
    EXPECT_EQ(d.printed().size(), 2u);
}

// Declared ahead because the test of the stacked head uses it before its definition further down.
void daily_files(const Tree& tree, int n);

// The stacked "資料年数" of an all-station sheet at its places, one character under the other at x X0 + `x`
// cm and y Y0 + 0.55, 0.75, 0.95 and 1.15 cm from the sheet's origin (X0, Y0) = (0.8, 1.9) cm, on every page;
// its ink clear of the rules.
void expect_years_head(const draw::Document& doc, double x) {
    const char* chars[4] = {"資", "料", "年", "数"};
    const char* downs[4] = {"0.55", "0.75", "0.95", "1.15"};
    std::vector<draw::Place> head;
    for (int page = 1; page <= static_cast<int>(doc.pages.size()); ++page)
        for (int i = 0; i < 4; ++i)
            head.push_back({page, chars[i], (0.8 + x) * 567, (1.9 + 0.55 + 0.2 * i) * 567,
                            "X0 + " + std::to_string(x).substr(0, 4) + ", Y0 + " + downs[i]});
    // Both checks return a list of complaints. Comparing with an empty list, instead of testing
    // for emptiness, makes a failure print which character is off and on which page.
    EXPECT_EQ(draw::texts_off_their_places(doc, head), std::vector<std::string>{});
    EXPECT_EQ(draw::placed_texts_on_rules(doc, head), std::vector<std::string>{});
}

TEST_F(AllSubMonthlyTest, StackedYearsHeadOfEverySheetAtItsPlaces) {
    tree.environment();
    tree.index(stations(41));
    ten_day_files(41, 500);
    pentad_files(2);
    daily_files(tree, 2);
    start();
    struct Case {
        int kind, item;
        const char* form;
        // Form11 and Form18 have two heading rows, so their stations begin at row 2; Form15 has
        // one, so they begin at row 1.
        int first_row, last_row;
        std::size_t pages;
        double x;
    };
    // The 10-day sheet of 41 stations in two parts, the pentad's three sheets of a year, the daily sheets of
    // two months; 39 stations have neither pentad nor daily files.
    for (const Case& c : {Case{1, 1, "Form11", 2, 42, 2, 3.12}, Case{2, 0, "Form18", 2, 3, 3, 3.21},
                          Case{3, 0, "Form15", 1, 2, 2, 3.21}}) {
        const std::string form = c.form;
        open_element(c.kind, c.item);
        // The 10-day table has a file for each of the 41 stations and raises no box, so the answer
        // has to be conditional.
        if (d.box())
            d.answer("ok"); // the stations without files of that period
        ASSERT_TRUE(d.form(form).visible()) << form;
        drag(form + ".MSFlexGrid1", c.first_row, c.last_row);
        d.click(form + ".mnu_print");
        // The daily table prints through the month choice in Form22 and ends with a message that
        // needs its own answer; the other two go through Form20 and end with the confirmation.
        if (c.kind == 3) {
            d.pick("Form22.lstmonth", "    ２月");
            d.pick("Form22.lstmonth", "    ７月");
            d.click("Form22.cmdprint");
            d.answer("yes");
            d.answer("ok");
        } else {
            d.click("Form20.cmdprint");
            d.answer("yes");
        }
        ASSERT_FALSE(d.printed().empty()) << form;
        ASSERT_EQ(d.printed().back().pages.size(), c.pages) << form;
        expect_years_head(d.printed().back(), c.x);
        d.click(form + ".mnu_close");
    }
    EXPECT_EQ(d.printed().size(), 3u);
}

TEST_F(AllSubMonthlyTest, PentadTableAndItsThreeMonthGroups) {
    tree.environment();
    tree.index(stations(41));
    pentad_files(41);
    start();
    open_element(2, 0); // 0500 平均気温
    ASSERT_TRUE(d.form("Form18").visible());
    auto& g = d.grid("Form18.MSFlexGrid1");
    // 88 columns: the station, 73 pentads, a gap after each of the twelve months, the period and
    // the number of years.
    ASSERT_EQ(g.cols(), 88);
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(0, 8), "2月");
    EXPECT_EQ(g.text_matrix(1, 13), "26-28日");
    EXPECT_EQ(g.text_matrix(1, 14), "26-29日");
    EXPECT_EQ(g.text_matrix(1, 6), "26-31日");
    EXPECT_EQ(g.text_matrix(1, 28), "26-30日"); // April
    EXPECT_EQ(g.text_matrix(2, 1), "-3.2");
    // The pentad table marks a missing cell with a space and a not-applicable one with "-", while
    // the 10-day table leaves both empty.
    EXPECT_EQ(g.text_matrix(2, 2), " ");
    EXPECT_EQ(g.text_matrix(2, 14), "-");
    EXPECT_EQ(g.text_matrix(3, 14), "99.9");
    EXPECT_EQ(g.text_matrix(3, 15), "");
    d.click("Form18.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // The title, two headings, 41 stations and the empty piece after the last line break make 45.
    // Without the twelve gaps each row has 88 - 12 = 76 fields.
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[0], "地上気象観測半旬別平年値\t平均気温(℃)");
    EXPECT_EQ(split(lines[1], "\t").size(), 76u);
    EXPECT_EQ(split(lines[3], "\t").size(), 76u);

    drag("Form18.MSFlexGrid1", 2, 41);
    d.click("Form18.mnu_print");
    EXPECT_EQ(caption("Form20.lblmsg"), "40地点あたり１年分を用紙３枚に分けて印刷します。");
    EXPECT_EQ(caption("Form20.lblcount"), "3");
    d.click("Form20.cmdprint");
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  3 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 3u);
    auto sheet1 = texts(d.printed()[0].pages[0]), sheet2 = texts(d.printed()[0].pages[1]);
    const auto* mark1 = find_text(sheet1, " (その1)");
    ASSERT_NE(mark1, nullptr);
    // The first sheet has 25 pentads because of February's extra one, the others 24. It is 1 cm
    // wider, 27 against 26, and its part mark stands 1 cm further right.
    EXPECT_NEAR(mark1->x / 567, 0.8 + 25.5, 0.001);
    const auto* mark2 = find_text(sheet2, " (その2)");
    ASSERT_NE(mark2, nullptr);
    EXPECT_NEAR(mark2->x / 567, 0.8 + 24.5, 0.001);
    EXPECT_NEAR(rule_right(d.printed()[0].pages[0]), 0.8 + 27, 0.001);
    EXPECT_NEAR(rule_right(d.printed()[0].pages[1]), 0.8 + 26, 0.001);
    // The headings stand once a sheet.
    int februaries = 0;
    for (const auto& t : texts(d.printed()[0].pages[0]))
        februaries += t.text == "   2月";
    EXPECT_EQ(februaries, 1);
    EXPECT_NE(find_text(texts(d.printed()[0].pages[1]), " 5月"), nullptr);
    EXPECT_NE(find_text(texts(d.printed()[0].pages[2]), "12月"), nullptr);

    // One station over 40 doubles the three sheets to six.
    drag("Form18.MSFlexGrid1", 2, 42);
    d.click("Form18.mnu_print");
    EXPECT_EQ(caption("Form20.lblcount"), "6");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 2u);
    const auto& six = d.printed()[1];
    ASSERT_EQ(six.pages.size(), 6u);
    auto second = texts(six.pages[1]);
    const auto* mark = find_text(second, " (その2)");
    ASSERT_NE(mark, nullptr);
    EXPECT_NEAR(mark->x / 567, 0.8 + 24.5, 0.001);
    // The second page is already the short one, ruled for station 41 alone and ending at 1.9 + 1 +
    // 0.8 = 3.7 cm. Its mark keeps the 24.5 cm place that その2 had in the three-sheet print.
    EXPECT_NEAR(rule_end(six.pages[1]), 1.9 + 1 + 0.4 * 2, 0.001);
    EXPECT_NE(find_text(texts(six.pages[5]), " (その6)"), nullptr);
}

// Twelve month lines of 31 values per station. The value 100 * m + i tells month and station
// apart: station 2 in January is 102, shown as 10.2. Days 1 to 3 are a negative, a not-applicable
// and a missing cell in each month. Station 2 has 7 years, too few for its period to be shown.
void daily_files(const Tree& tree, int n) {
    for (int i = 1; i <= n; ++i) {
        std::vector<fx::NormalsLineFields> lines;
        for (int m = 1; m <= 12; ++m) {
            std::vector<int> v(31, 100 * m + i);
            v[0] = -52;
            auto l = line("15", 500, v, number(i));
            l.month = m;
            if (i == 2)
                l.years = 7;
            l.cells[1] = fx::not_applicable();
            l.cells[2] = fx::missing();
            lines.push_back(l);
        }
        auto bad = line("15", 500, std::vector<int>(31, 1), number(i));
        bad.month = 0; // written without a month: columns 28-29 blank
        lines.push_back(bad);
        tree.file(fx::daily_normals_path(number(i)), lines);
    }
}

TEST(AllSubMonthlyUnits, DailyColumnsAndTexts) {
    // First column of each month, index 0 unused. February takes 29 columns, so March starts at 32
    // + 29 = 61, and December's 31 days from 336 end at 366.
    const int first[13] = {0, 1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(normview::day_month_col(m), first[m]) << m;
    struct Case {
        int code, v;
        const char* text;
    };
    // Here 888888 becomes "-" and 999999 a space, whatever the element's scale. A code the
    // function does not know, 1234, gives an empty text.
    for (const Case& c : {Case{500, -52, "-5.2"}, Case{500, 0, "0.0"}, Case{6200, 35, "35"}, Case{4000, 888888, "-"},
                          Case{6000, 999999, " "}, Case{1234, 5, ""}})
        EXPECT_EQ(normview::all_day_text(c.code, c.v), c.text) << c.code << " " << c.v;
}

TEST_F(AllSubMonthlyTest, DailyTableCopyInTwoHalves) {
    tree.environment();
    tree.index(stations(3));
    daily_files(tree, 3);
    start();
    open_element(3, 0); // 0500 日平均気温
    ASSERT_TRUE(d.form("Form15").visible());
    EXPECT_EQ(d.form("Form15").caption(), "日別値(要素別)");
    auto& g = d.grid("Form15.MSFlexGrid1");
    // 369 columns: the station, 366 days without gaps between the months, the period and the
    // number of years. One heading row puts station 1 in row 1.
    ASSERT_EQ(g.cols(), 369);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 60), "2月29日");
    EXPECT_EQ(g.text_matrix(0, 61), "3月1日");
    EXPECT_EQ(g.text_matrix(0, 183), "7月1日");
    EXPECT_EQ(g.text_matrix(0, 366), "12月31日");
    EXPECT_EQ(g.text_matrix(1, 1), "-5.2");
    EXPECT_EQ(g.text_matrix(1, 2), "-");
    EXPECT_EQ(g.text_matrix(1, 3), " ");
    EXPECT_EQ(g.text_matrix(1, 4), "10.1");
    EXPECT_EQ(g.text_matrix(1, 367), "1971-2000");
    EXPECT_EQ(g.text_matrix(1, 368), "30");
    EXPECT_EQ(g.text_matrix(2, 367), " "); // 7 years: too few
    EXPECT_EQ(g.text_matrix(2, 368), " ");
    EXPECT_EQ(g.text_matrix(2, 4), "10.2");
    // The copy of rows 3 to 2, dragged upwards: the question names the upper station first.
    drag("Form15.MSFlexGrid1", 3, 2);
    d.click("Form15.mnu_clip");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "コピー");
    EXPECT_EQ(d.box()->msg.prompt.substr(0, d.box()->msg.prompt.find("\r\n")), "47402 地点2～47403 地点3までコピーします。");
    EXPECT_NE(d.box()->msg.prompt.find("PentiumⅡプロセッサで５分程度の時間を要します。"), std::string::npos);
    d.answer("no");
    EXPECT_EQ(d.clipboard(), "");
    drag("Form15.MSFlexGrid1", 3, 2);
    d.click("Form15.mnu_clip");
    d.answer("yes");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    // Each half has a heading and the two stations, three lines; twice that, the title and the
    // empty end make 8.
    ASSERT_EQ(lines.size(), 2u * (3 - 2 + 2) + 1 + 1);
    EXPECT_EQ(lines[0], "地上気象観測日別平年値\t日平均気温(℃)");
    // January to June with 29 February is 182 days, plus the station: 183 fields. July to December
    // is 184 days, plus the station, the period and the number of years: 187.
    for (int i : {1, 2, 3})
        EXPECT_EQ(split(lines[static_cast<std::size_t>(i)], "\t").size(), 183u) << i;
    for (int i : {4, 5, 6})
        EXPECT_EQ(split(lines[static_cast<std::size_t>(i)], "\t").size(), 187u) << i;
    EXPECT_EQ(split(lines[2], "\t")[0], "47402 地点2");
    EXPECT_EQ(split(lines[4], "\t")[1], "7月1日");
}

TEST_F(AllSubMonthlyTest, MonthChoiceCountsAndTheDailyPrint) {
    tree.environment();
    tree.index(stations(85));
    daily_files(tree, 41);
    start();
    open_element(3, 0);
    d.answer("ok"); // stations 42 to 85 have no file
    const std::string grid = "Form15.MSFlexGrid1";
    drag(grid, 1, 40);
    d.click("Form15.mnu_print");
    ASSERT_TRUE(d.form("Form22").visible());
    EXPECT_EQ(caption("Form22.lblchitenshu"), "40");
    EXPECT_EQ(caption("Form22.lblchiten1"), "地点1");
    EXPECT_EQ(caption("Form22.lblcount"), "0");
    EXPECT_EQ(d.control("Form22.lstmonth").state().items.size(), 12u);
    d.pick("Form22.lstmonth", "    ２月");
    d.pick("Form22.lstmonth", "    ７月");
    EXPECT_EQ(caption("Form22.lblcount"), "2");
    d.unpick("Form22.lstmonth", "    ２月");
    d.unpick("Form22.lstmonth", "    ７月");
    EXPECT_EQ(caption("Form22.lblcount"), "0");
    // No month: said, and no job.
    d.click("Form22.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.title, "注意");
    d.answer("ok");
    EXPECT_TRUE(d.printed().empty());
    // A print menu used again recounts the sheets for the new range: 3 months x 85 stations = 9.
    d.pick("Form22.lstmonth", "    １月");
    d.pick("Form22.lstmonth", "    ２月");
    d.pick("Form22.lstmonth", "    ３月");
    // The range changes while Form22 is still open with its three months picked. The next print
    // menu must keep the months and count the sheets anew.
    drag(grid, 1, 85);
    d.click("Form15.mnu_print");
    EXPECT_EQ(caption("Form22.lblchitenshu"), "85");
    EXPECT_EQ(caption("Form22.lblcount"), "9");
    d.click("Form22.cmdcancel");
    // A fresh window starts from no month.
    d.click("Form15.mnu_print");
    EXPECT_EQ(caption("Form22.lblcount"), "0");
    d.click("Form22.cmdcancel");

    // February for 41 stations: two parts of 29 day columns.
    drag(grid, 1, 41);
    d.click("Form15.mnu_print");
    d.pick("Form22.lstmonth", "    ２月");
    EXPECT_EQ(caption("Form22.lblcount"), "2");
    d.click("Form22.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４ヨコ」用紙  2 枚  印刷されます。印刷を続けますか？");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "プリント出力しました。");
    d.answer("ok");
    EXPECT_FALSE(d.form("Form22").loaded());
    // One document in all: the attempt without a month and the cancelled windows left no job
    // behind.
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 2u);
    auto p1 = texts(doc.pages[0]), p2 = texts(doc.pages[1]);
    EXPECT_NE(find_text(p1, "(その1)"), nullptr);
    EXPECT_NE(find_text(p2, "(その2)"), nullptr);
    EXPECT_NE(find_text(p1, " 2月"), nullptr);
    // The file has 31 values for February too, so the sheet must stop at the 29th by the month's
    // own length.
    EXPECT_NE(find_text(p1, " 29日"), nullptr);
    EXPECT_EQ(find_text(p1, " 30日"), nullptr);
    EXPECT_NE(find_text(p1, " -5.2"), nullptr);
    // The second part has station 41 alone, and its rules end at 3.7 cm.
    EXPECT_NEAR(rule_end(doc.pages[1]), 1.9 + 1.8, 0.001);
    // The month choice goes with its table.
    d.click("Form15.mnu_print");
    d.click("Form15.mnu_close");
    EXPECT_FALSE(d.form("Form22").loaded());
}

} // namespace
