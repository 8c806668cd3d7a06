// normview's tables of one element at every station, their print confirmation and prints, the seasonal
// tables and the continuous print of the station tables, driven as a user would on small data trees.
#include "apps/normview/all_station/all_station.h"
#include "apps/normview/all_station/monthly_window.h"
#include "apps/normview/all_station/season_table_window.h"
#include "apps/normview/all_station/series_print_window.h"
#include "apps/normview/tests/test_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

namespace {

using namespace normview_test;
namespace nr = shared::normals;
namespace draw = platform::draw;

// n stations numbered 47401, 47402, ... (keys 401 on), named 地点1, 地点2, ...
std::vector<nr::SurfaceStation> many_stations(int n) {
    // Number and name both follow i, so a test can tell from either which station it sees: i = 41
    // gives 47441 and 地点41.
    std::vector<nr::SurfaceStation> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(fx::surface_station(std::to_string(47400 + i), "地点" + std::to_string(i), "ちてん"));
    return v;
}
std::string number(int i) {
    return std::to_string(47400 + i);
}

// The lowest end of the vertical rules of a page, in cm.
double vertical_rule_end(const draw::Page& page) {
    // Vertical means exactly equal x at both ends. Twips are divided by 567 to give centimetres,
    // and a page without such a line yields 0.
    double end = 0;
    for (const auto& item : page.items)
        if (auto* l = std::get_if<draw::LineItem>(&item); l && l->x1 == l->x2)
            end = std::max(end, std::max(l->y1, l->y2) / 567);
    return end;
}

// Drives the whole program through its controls. Each test writes its environment, index and files
// first and starts the program afterwards.
class AllStationTest : public DriverTest {
  protected:

    // Element mode, kind `kind`, item `item` of the group or list, start.
    void open_element(int kind, int group, int item) {
        d.click("Form2.cmdall");
        d.pick("Form2.lstkikan", kind);
        // Only kind 0 has the extra group list; for the other kinds `group` is ignored and the
        // element is picked at once.
        if (kind == 0)
            d.pick("Form2.lstkomoku", group);
        d.pick("Form2.lstyoso", item);
        d.click("Form2.cmdstart");
    }
    // Monthly mean temperatures of the first n stations, value 10 * station + month.
    void monthly_temperatures(int n) {
        // Station 1 gets 10 in January, shown as 1.0, and station 41 gets 410. No 3-month file is
        // written, so opening the table brings up the missing-file warning, which the callers
        // answer.
        for (int i = 1; i <= n; ++i) {
            auto l = line("11", 500, thirteen(10 * i), number(i));
            tree.file(fx::monthly_normals_path(number(i)), {l});
        }
    }
};

// Three of six records fall out: 47399 gives a key below the range, 4740A is not a number, and
// 48401 repeats key 401. The warning names the 3 that remain, and the station list of the
// continuous print must hold the same three.
TEST_F(AllStationTest, IndexRecordsWithoutAUsableKeyAreLeftOutWithTheWarning) {
    tree.environment();
    auto stations = many_stations(2);
    stations.push_back(fx::surface_station("47399", "外れ", "はずれ"));
    stations.push_back(fx::surface_station("4740A", "文字", "もじ"));
    stations.push_back(fx::surface_station("48401", "重複", "ちょうふく")); // key 401 again
    stations.push_back(fx::surface_station("47403", "三番", "さんばん"));
    tree.index(stations);
    start();
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("読み込めた 3 地点"), std::string::npos);
    d.answer("ok");
    d.click("Form2.cmdprint");
    const auto& items = d.control("Form4.lstchiten").state().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].text, "47403 三番");
}

TEST_F(AllStationTest, ALabelWithoutAnIndexEntrySaysSoAndOffersNoKind) {
    tree.environment();
    tree.index(two_stations());
    start();
    d.click("Form2.cmdchiten");
    d.click("Form2.lblchiten(401)");
    // The list is shown for an indexed station first, so that its absence after the second click
    // proves it was hidden again and not merely never shown.
    EXPECT_TRUE(d.control("Form2.lstkikan").state().visible);
    d.click("Form2.lblchiten(662)");
    EXPECT_EQ(caption("Form2.lblmsg"), "東京の平年値はこのデータにありません。");
    EXPECT_FALSE(d.control("Form2.lstkikan").state().visible);
    EXPECT_FALSE(d.control("Form2.cmdstart").state().visible);
}

// One monthly file mixes the cases a reader must sort out: a foreign station, another kind, the
// wanted line, and a repeat behind a larger code. If the reader did not stop at code 600, the
// repeated line would replace -5.2 with 77.7.
TEST_F(AllStationTest, MonthlyTableOfMeanTemperatureHasTheThreeMonthColumns) {
    tree.environment();
    tree.index(many_stations(3));
    auto t1 = line("11", 500, thirteen(-52), number(1));
    t1.cells[1] = fx::missing();
    t1.cells[2] = fx::not_applicable();
    auto stray = line("11", 500, thirteen(0), "47300"); // key 300: no row
    auto later = line("11", 600, thirteen(999), number(1));
    auto after_stop = line("11", 500, thirteen(777), number(1)); // after a larger code: never read
    auto other_kind = line("10", 9999, std::vector<int>(12, 1), number(1)); // another kind never stops
    tree.file(fx::monthly_normals_path(number(1)), {stray, other_kind, t1, later, after_stop});
    auto s1 = line("10", 500, std::vector<int>(12, 35), number(1));
    tree.file(fx::three_month_normals_path(number(1)), {s1});
    auto t2 = line("11", 500, thirteen(5), number(2));
    // A count of 0 years must blank both the period and the years cell while the values themselves
    // still show.
    t2.years = 0;
    tree.file(fx::monthly_normals_path(number(2)), {t2});
    // This file exists but is empty, so station 2 stays out of the warning, which counts station 3
    // alone; its 3-month cells are simply blank.
    tree.file(fx::three_month_normals_path(number(2)), {});
    // Station 3 has no files at all.
    start();
    open_element(0, 2, 0); // 03平均気温 > 平均気温
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("47403 地点3（1 地点）"), std::string::npos) << d.box()->msg.prompt;
    d.answer("ok");
    ASSERT_TRUE(d.form("Form14").visible());
    EXPECT_EQ(caption("Form14.lbltitle"), "平均気温(℃)");
    EXPECT_EQ(caption("Form14.lblmsg"), "３か月別値があります");
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 30);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 1), "１月");
    EXPECT_EQ(g.text_matrix(0, 14), "年");
    EXPECT_EQ(g.text_matrix(0, 16), "11-１月");
    EXPECT_EQ(g.text_matrix(0, 28), "統計期間");
    EXPECT_EQ(g.text_matrix(1, 1), "-5.2");
    // The two markers differ on screen: a missing value is a blank, a value that does not apply is
    // a dash.
    EXPECT_EQ(g.text_matrix(1, 2), " ");
    EXPECT_EQ(g.text_matrix(1, 3), "-");
    EXPECT_EQ(g.text_matrix(1, 14), "-4.0"); // cell 13: -52 + 12 tenths
    EXPECT_EQ(g.text_matrix(1, 16), "3.5");
    EXPECT_EQ(g.text_matrix(1, 28), "1971-2000");
    EXPECT_EQ(g.text_matrix(1, 29), "30");
    EXPECT_EQ(g.text_matrix(2, 1), "0.5");
    EXPECT_EQ(g.text_matrix(2, 16), " "); // the 3-month file lacks the element
    EXPECT_EQ(g.text_matrix(2, 28), " "); // years "00"
    EXPECT_EQ(g.text_matrix(2, 29), " ");
    EXPECT_EQ(g.text_matrix(3, 1), " ");
    // Wider than 14000 twips: factor 1 and a nineteenth of the grid a column.
    EXPECT_EQ(g.col_width(0), normview::round_twips(g.width() / 19.0 + 1050));
    // After the load the current row is the last station's.
    EXPECT_EQ(g.row(), 3);

    d.click("Form14.mnu_clip");
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに出力しました");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 6u); // title, heading, three stations, the empty end
    EXPECT_EQ(lines[0], "地上気象観測月･年･３か月平年値\t平均気温(℃)");
    EXPECT_EQ(lines[1].substr(0, 7), "\t１月");
    // 28 fields out of 30 columns: the copy leaves out two.
    EXPECT_EQ(split(lines[2], "\t").size(), 28u);

    d.click("Form14.mnu_close");
    EXPECT_FALSE(d.form("Form14").loaded());
    EXPECT_EQ(caption("Form2.lblmsg"), "");
    EXPECT_FALSE(d.control("Form2.cmdstart").state().visible);
}

TEST_F(AllStationTest, HumidityAndWindDirectionTables) {
    tree.environment();
    tree.index(many_stations(1));
    auto hum = line("11", 2000, thirteen(70), number(1));
    // A direction value carries two numbers: 2316 shows as N with 23, so the last two digits
    // choose the direction and the rest is the figure beside it. A value of 0 gives a dash, and 18
    // has no name, which leaves only the 12.
    std::vector<int> dirs(13, 2316);
    dirs[1] = 0;
    dirs[2] = 1218;
    auto wind = line("11", 2700, dirs, number(1));
    tree.file(fx::monthly_normals_path(number(1)), {hum, wind});
    start();
    open_element(0, 5, 0); // 12相対湿度
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 18);
    EXPECT_EQ(caption("Form14.lblmsg"), "");
    // Humidity is stored in whole units: 70 shows as 70, where a temperature would be divided by
    // ten.
    EXPECT_EQ(g.text_matrix(1, 1), "70");
    EXPECT_EQ(g.text_matrix(0, 16), "統計期間");
    EXPECT_EQ(g.text_matrix(1, 16), "1971-2000");
    d.click("Form14.mnu_close");
    open_element(0, 9, 0); // 18最多風向
    auto& w = d.grid("Form14.MSFlexGrid1");
    EXPECT_EQ(w.text_matrix(1, 1), "  N 23");
    EXPECT_EQ(w.text_matrix(1, 2), "  - 0");
    EXPECT_EQ(w.text_matrix(1, 3), " 12"); // 18, the table's empty entry
}

// A small screen switches both tables to the narrow set: sizes are scaled by 0.75 and the width is
// divided by 11 instead of 19. The seasonal table has its own row divisor, 19 instead of 20, and
// its own addition to the first column, 1100 instead of 1050.
TEST_F(AllStationTest, NarrowScreenTakesTheNarrowLayouts) {
    tree.environment();
    tree.index(many_stations(2));
    monthly_temperatures(2);
    start_on(900, 700);
    open_element(0, 5, 0); // 12相対湿度: one 18-column table
    auto& g = d.grid("Form14.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 18);
    EXPECT_EQ(g.col_width(0), normview::round_twips(0.75 * g.width() / 11.0 + 1050));
    EXPECT_EQ(g.row_height(1), normview::round_twips(0.75 * g.height() / 20.0));
    d.click("Form14.mnu_close");
    open_element(4, 0, 0);
    d.answer("ok"); // no seasonal files
    auto& s = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(s.col_width(0), normview::round_twips(0.75 * s.width() / 11.0 + 1100));
    EXPECT_EQ(s.row_height(2), normview::round_twips(0.75 * s.height() / 19.0));
}

// The count is the distance between the ends of the selection plus 1, whichever end was dragged
// from: rows 12 to 5 are 8 stations. Sheets are rounded up at 40 a sheet, so 40 stations need 1
// and 41 need 2. The first name shown is always that of the upper row.
TEST_F(AllStationTest, PrintConfirmationCountsTheDraggedRowsEitherWay) {
    tree.environment();
    tree.index(many_stations(160));
    start();
    open_element(0, 2, 0);
    d.answer("ok"); // no files: the warning
    const std::string grid = "Form14.MSFlexGrid1";
    // Without a drag: the current row, the last station.
    d.click("Form14.mnu_print");
    EXPECT_TRUE(d.form("Form20").visible());
    EXPECT_EQ(caption("Form20.lblchitenshu"), "1");
    EXPECT_EQ(caption("Form20.lblchiten1"), "地点160");
    EXPECT_EQ(caption("Form20.lblchiten2"), "地点160");
    EXPECT_EQ(caption("Form20.lblcount"), "1");
    EXPECT_EQ(caption("Form20.lblmsg"), "用紙１枚に最大４０地点分印刷できます");
    struct Case {
        int from, to, stations, sheets;
        const char *first, *last;
    };
    const Case cases[] = {{5, 12, 8, 1, "地点5", "地点12"},
                          {12, 5, 8, 1, "地点5", "地点12"},
                          {1, 40, 40, 1, "地点1", "地点40"},
                          {41, 1, 41, 2, "地点1", "地点41"},
                          {1, 160, 160, 4, "地点1", "地点160"}};
    for (const Case& c : cases) {
        // Each drag is made with the previous confirmation still open, so a stale count from it
        // would show up in the next case.
        drag(grid, c.from, c.to);
        // The menu used again replaces the open confirmation with a fresh one.
        d.click("Form14.mnu_print");
        EXPECT_EQ(caption("Form20.lblchitenshu"), std::to_string(c.stations)) << c.from;
        EXPECT_EQ(caption("Form20.lblcount"), std::to_string(c.sheets)) << c.from;
        EXPECT_EQ(caption("Form20.lblchiten1"), c.first);
        EXPECT_EQ(caption("Form20.lblchiten2"), c.last);
    }
    d.click("Form20.cmdcancel");
    EXPECT_FALSE(d.form("Form20").loaded());
    EXPECT_TRUE(d.printed().empty());
    // The confirmation goes with its table.
    d.click("Form14.mnu_print");
    // Closing the table with a confirmation open must take that form along, since it refers to the
    // table's selection.
    d.click("Form14.mnu_close");
    EXPECT_FALSE(d.form("Form20").loaded());
}

// The window's note asks for a drag until the rows turn blue: a drag down the 地点番号・名 column takes the
// whole rows, and a highlight, dragged there or over the values, stays through the confirmation and its
// cancel.
TEST_F(AllStationTest, ADragDownTheStationColumnTakesWholeRowsAndStaysThroughTheConfirmation) {
    tree.environment();
    tree.index(many_stations(12));
    monthly_temperatures(12);
    start();
    open_element(0, 2, 0);
    d.answer("ok"); // the 3-month files are missing
    auto& g = d.grid("Form14.MSFlexGrid1");
    struct Case {
        // Two drags down or up the station column, which must extend the selection to the last
        // column, and one over values, which must keep its own last column, 4.
        int r0, c0, r1, c1;
        int col_sel;
    } cases[] = {{5, 0, 9, 0, g.cols() - 1}, {9, 0, 5, 0, g.cols() - 1}, {3, 2, 7, 4, 4}};
    for (const auto& c : cases) {
        d.drag("Form14.MSFlexGrid1", c.r0, c.c0, c.r1, c.c1);
        EXPECT_EQ(g.row(), c.r0);
        EXPECT_EQ(g.col_sel(), c.col_sel) << c.r0 << " " << c.c0;
        d.click("Form14.mnu_print");
        EXPECT_EQ(caption("Form20.lblchitenshu"), std::to_string(std::abs(c.r1 - c.r0) + 1));
        // Two passes over the same checks: the first with the confirmation open, after which it is
        // cancelled, and the second with it closed.
        for (bool confirmed : {false, true}) {
            EXPECT_EQ(g.row(), c.r0) << confirmed;
            EXPECT_EQ(g.row_sel(), c.r1) << confirmed;
            EXPECT_EQ(g.col_sel(), c.col_sel) << confirmed;
            if (!confirmed)
                d.click("Form20.cmdcancel");
        }
        EXPECT_FALSE(d.form("Form20").loaded());
    }
}

// One station more than a sheet holds. The rows are dragged upwards, yet the print must still run
// from station 1 to 41, with the last alone on the second sheet.
TEST_F(AllStationTest, FortyOneStationsPrintOnTwoMarkedSheets) {
    tree.environment();
    tree.index(many_stations(41));
    monthly_temperatures(41);
    start();
    open_element(0, 2, 0);
    d.answer("ok"); // the 3-month files are missing
    drag("Form14.MSFlexGrid1", 41, 1);
    d.click("Form14.mnu_print");
    d.click("Form20.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？");
    EXPECT_EQ(d.box()->msg.title, "印刷");
    // A refusal closes the confirmation as well and prints nothing, so the print menu has to be
    // used again below.
    d.answer("no");
    EXPECT_TRUE(d.printed().empty());
    EXPECT_FALSE(d.form("Form20").loaded());

    // The rows dragged stay highlighted behind the confirmation and after it: the print menu takes them again.
    {
        auto& g = d.grid("Form14.MSFlexGrid1");
        EXPECT_EQ(g.row(), 41);
        EXPECT_EQ(g.row_sel(), 1);
    }
    d.click("Form14.mnu_print");
    d.click("Form20.cmdprint");
    d.answer("yes");
    EXPECT_EQ(d.box(), nullptr); // silent on success
    EXPECT_FALSE(d.form("Form20").loaded());
    EXPECT_FALSE(d.form("form9").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Landscape);
    ASSERT_EQ(doc.pages.size(), 2u);
    auto p1 = texts(doc.pages[0]), p2 = texts(doc.pages[1]);
    ASSERT_NE(find_text(p1, " (その1)"), nullptr);
    ASSERT_NE(find_text(p2, " (その2)"), nullptr);
    const auto* mark = find_text(p1, " (その1)");
    EXPECT_NEAR(mark->x, 26.3 * 567, 0.5);
    // The first station's January value at its six-place field, the last station alone on sheet 2.
    const auto* jan = find_text(p1, "   1.0");
    // The first station's row lies one pitch of 0.39 cm under the heading text, and its January
    // field 3.85 + 0.1 cm from the left margin of 0.8.
    ASSERT_NE(jan, nullptr);
    EXPECT_NEAR(jan->x, (0.8 + 3.85 + 0.1) * 567, 0.5);
    EXPECT_NEAR(jan->y, (1.9 + 1.1 + 0.39) * 567, 0.5);
    EXPECT_NE(find_text(p2, "47441 地点41"), nullptr);
    EXPECT_EQ(find_text(p2, "47401 地点1"), nullptr);
    EXPECT_NE(find_text(p1, "1971-2000"), nullptr);
    // The frame ends with its last station: the heading and 40 rows make 41 pitches and 18.89 cm,
    // while the heading and one row make 2 pitches and 3.68 cm. An unfilled second sheet is
    // therefore not ruled to the bottom.
    EXPECT_NEAR(vertical_rule_end(doc.pages[0]), 1.9 + 1 + 0.39 * 41, 0.001);
    EXPECT_NEAR(vertical_rule_end(doc.pages[1]), 1.9 + 1 + 0.39 * 2, 0.001);
    // The 3-month labels stand at their columns' left edges, 0.93 cm apart, in the column headings' size.
    std::vector<const draw::TextItem*> seasons;
    for (const char* label : {"11-１月", "12-２月", "８-10月", "９-11月", "10-12月"}) {
        seasons.push_back(find_text(p1, label));
        ASSERT_NE(seasons.back(), nullptr) << label;
        EXPECT_EQ(seasons.back()->font.size, 7.5) << label;
    }
    EXPECT_NEAR(seasons[0]->x, (0.8 + 15.38) * 567, 0.5);
    // The spacing is checked from the third label on, because 12-２月 and ８-10月 are not neighbouring
    // columns.
    for (std::size_t i = 2; i + 1 < seasons.size(); ++i)
        EXPECT_NEAR(seasons[i + 1]->x - seasons[i]->x, 0.93 * 567, 0.5);
}

// Exactly 40 stations are the edge case: a page begun after every fortieth row would leave an
// empty second sheet, and the mark belongs only to prints of several sheets.
TEST_F(AllStationTest, FortyStationsPrintOneUnmarkedSheetAndAFailedJobIsSaid) {
    tree.environment();
    tree.index(many_stations(40));
    monthly_temperatures(40);
    start();
    open_element(0, 2, 0);
    d.answer("ok");
    drag("Form14.MSFlexGrid1", 1, 40);
    d.click("Form14.mnu_print");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 1u); // no empty sheet after the full one
    EXPECT_EQ(find_text(texts(d.printed()[0].pages[0]), " (その1)"), nullptr);

    // With no printer installed the same print fails. It must say so, add no document, close the
    // progress window and let the grid redraw again.
    d.backend().set_printers({});
    d.click("Form14.mnu_print");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷できませんでした。プリンタの設定を確認してください。");
    d.answer("ok");
    EXPECT_EQ(d.printed().size(), 1u);
    EXPECT_FALSE(d.form("form9").loaded());
    EXPECT_TRUE(d.grid("Form14.MSFlexGrid1").redraw());
}

void seasonal_file(const Tree& tree, int i, std::vector<fx::NormalsLineFields> lines) {
    tree.file(fx::seasonal_normals_path(number(i)), lines);
}

// Covers what a date cell can hold for the three phenomena. Dates are stored as month times 100
// plus day, so 1205 shows as 12月 5日, and single digits are padded to two places.
TEST_F(AllStationTest, FirstAndLastDatesTableCopyAndPrint) {
    tree.environment();
    tree.index(many_stations(2));
    auto snow_first = line("16", 7300, {1205}, number(1));
    auto snow_last = line("16", 7400, {315}, number(1));
    // A different first year on the last date's line makes it visible which of the two periods the
    // shared cell shows: the first date's, unless that one has none.
    snow_last.first_year = 1981;
    auto frost_first = line("16", 7500, {0}, number(1));
    frost_first.cells[0] = fx::not_applicable();
    auto frost_last = line("16", 7600, {101}, number(1));
    auto ice_first = line("16", 7700, {0}, number(1));
    ice_first.cells[0] = fx::missing();
    auto ice_last = line("16", 7800, {1231}, number(1));
    ice_last.years = 5;
    auto stray = line("16", 7300, {101}, "47999"); // key 999: skipped
    seasonal_file(tree, 1, {snow_first, snow_last, frost_first, frost_last, ice_first, ice_last, stray});
    start();
    open_element(4, 0, 0);
    ASSERT_NE(d.box(), nullptr); // station 2 has no file
    d.answer("ok");
    auto& g = d.grid("Form5.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 12);
    ASSERT_EQ(g.rows(), 4);
    EXPECT_EQ(g.text_matrix(0, 2), "雪");
    EXPECT_EQ(g.text_matrix(1, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(2, 1), "12月 5日");
    EXPECT_EQ(g.text_matrix(2, 2), " 3月15日");
    EXPECT_EQ(g.text_matrix(2, 3), "1971-2000(30)"); // the first date's period stays
    EXPECT_EQ(g.text_matrix(2, 5), "-");
    EXPECT_EQ(g.text_matrix(2, 6), " 1月 1日");
    EXPECT_EQ(g.text_matrix(2, 7), "1971-2000(30)"); // the last date's, over the "-"
    EXPECT_EQ(g.text_matrix(2, 9), " ");
    // The number of years is padded to two places as well, so 5 years show as ( 5).
    EXPECT_EQ(g.text_matrix(2, 11), "1971-2000( 5)");
    EXPECT_EQ(g.text_matrix(3, 1), " ");
    EXPECT_EQ(caption("Form5.lbltitle"), "雪・霜・結氷の初終日");

    d.click("Form5.mnu_clip");
    d.answer("ok");
    auto lines = split(d.clipboard(), "\r\n");
    ASSERT_EQ(lines.size(), 6u); // n + 3 lines and the empty end
    EXPECT_EQ(lines[0], "地上気象観測季節現象平年値\t雪・霜・結氷の初終日");
    // 10 fields from 12 columns: the station and three groups of three. The two columns between
    // the groups are not copied.
    EXPECT_EQ(split(lines[3], "\t").size(), 10u);

    drag("Form5.MSFlexGrid1", 3, 2);
    d.click("Form5.mnu_print");
    // The table has two heading rows, so rows 3 and 2 are its two stations, and dragging upwards
    // counts them both.
    EXPECT_EQ(caption("Form20.lblchitenshu"), "2");
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& page = d.printed()[0].pages.at(0);
    auto p = texts(page);
    EXPECT_NE(find_text(p, " (その1)"), nullptr); // on every sheet
    const auto* snow = find_text(p, "雪");
    ASSERT_NE(snow, nullptr);
    EXPECT_NEAR(snow->x, (1.3 + 4.45) * 567, 0.5);
    const auto* date = find_text(p, "12月 5日");
    ASSERT_NE(date, nullptr);
    EXPECT_NEAR(date->x, (1.3 + 2.3) * 567, 0.5);
    EXPECT_NEAR(date->y, (1.9 + 1.1 + 0.39) * 567, 0.5);
    // Heading and two stations make three pitches under the 2.9 cm where the rows begin, 4.07 cm
    // in all.
    EXPECT_NEAR(vertical_rule_end(page), 1.9 + 1.0 + 0.39 * 3, 0.001);
}

// Seven mountains and one line without a date for a table with six places. Each place takes four
// columns, so mountain m starts at column 4 * m - 3: the second at 5 and the sixth at 21.
TEST_F(AllStationTest, FirstSnowCapTableAsksBeforeItsPrintAndCutsTheReading) {
    tree.environment();
    tree.index(many_stations(1));
    std::vector<fx::NormalsLineFields> caps;
    for (int m = 1; m <= 7; ++m) {
        auto l = line("16", 7900, {1000 + m}, number(1));
        l.name = m == 1 ? "富士山" : "山" + std::to_string(m);
        l.katakana = m == 1 ? "ﾌｼﾞ ｻﾝ" : "ﾔﾏ";
        caps.push_back(l);
        // The undated line comes straight after the first mountain, so if it took a place, 山2
        // would move on from column 5.
        if (m == 1) {
            auto none = line("16", 7900, {0}, number(1));
            none.cells[0] = fx::missing();
            none.name = "無";
            caps.push_back(none); // takes no place
        }
    }
    seasonal_file(tree, 1, caps);
    start();
    open_element(4, 0, 1);
    auto& g = d.grid("Form5.MSFlexGrid1");
    ASSERT_EQ(g.cols(), 24);
    EXPECT_EQ(g.text_matrix(0, 1), "山岳名(１)");
    EXPECT_EQ(g.text_matrix(1, 1), "富士山(ﾌｼﾞｻﾝ)");
    EXPECT_EQ(g.text_matrix(1, 2), "10月 1日");
    EXPECT_EQ(g.text_matrix(1, 5), "山2(ﾔﾏ)");
    EXPECT_EQ(g.text_matrix(1, 21), "山6(ﾔﾏ)"); // the seventh is left out
    d.click("Form5.mnu_clip");
    d.answer("ok");
    // 24 columns less the five between the groups leave the station and six groups of three, 19
    // fields.
    EXPECT_EQ(split(split(d.clipboard(), "\r\n")[2], "\t").size(), 19u);

    // No leaves everything as it was: no confirmation, no print kind.
    d.click("Form5.mnu_print");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "印刷の都合により、山岳のカタカナ名は削除して印刷します。印刷を続けますか？");
    d.answer("no");
    EXPECT_FALSE(d.form("Form20").loaded());
    d.click("Form5.mnu_print");
    d.answer("yes");
    ASSERT_TRUE(d.form("Form20").visible());
    d.click("Form20.cmdprint");
    d.answer("yes");
    ASSERT_EQ(d.printed().size(), 1u);
    auto p = texts(d.printed()[0].pages.at(0));
    const auto* name = find_text(p, "富士山");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->x, (1.2 + 1.9) * 567, 0.5);
    // The reading in brackets is on the screen but must not reach the paper, as the question
    // before the print announces.
    EXPECT_EQ(find_text(p, "富士山(ﾌｼﾞｻﾝ)"), nullptr);
    EXPECT_NE(find_text(p, "山岳名(１)"), nullptr);
}

// A key is the last three digits of the station number and is valid from 401 to 991; anything
// outside, or a number broken by a blank, gives 0.
TEST(AllStationUnits, KeysCutsAndCounts) {
    struct KeyCase {
        const char* entry;
        int key;
    };
    for (const KeyCase& c : {KeyCase{"47401 稚内", 401}, KeyCase{"89532 昭和", 532}, KeyCase{"47991 南鳥島", 991},
                             KeyCase{"47400 外", 0}, KeyCase{"47992 外", 0}, KeyCase{"47 1 短", 0}})
        EXPECT_EQ(normview::entry_key(c.entry), c.key) << c.entry;
    struct CutCase {
        const char *cell, *name;
    };
    // The name is cut at the opening bracket and then held to ten characters, so an eleventh is
    // dropped even when the bracket follows it. A blank cell stays blank.
    for (const CutCase& c : {CutCase{"富士山(ﾌｼﾞｻﾝ)", "富士山"}, CutCase{"一二三四五六七八九十(ﾀ)", "一二三四五六七八九十"},
                             CutCase{"一二三四五六七八九十壱(", "一二三四五六七八九十"}, CutCase{" ", " "}})
        EXPECT_EQ(normview::mountain_print_name(c.cell), c.name) << c.cell;
    struct SheetCase {
        int stations, per, sheets;
    };
    // Sheets are the stations divided by 40, rounded up, times the sheets each group needs: 41
    // stations at 3 make 2 * 3 = 6. No stations, or more than 160, give 0.
    for (const SheetCase& c : {SheetCase{1, 1, 1}, SheetCase{40, 1, 1}, SheetCase{41, 1, 2}, SheetCase{160, 1, 4},
                               SheetCase{40, 3, 3}, SheetCase{41, 3, 6}, SheetCase{0, 1, 0}, SheetCase{161, 1, 0}})
        EXPECT_EQ(normview::sheet_count(c.stations, c.per), c.sheets) << c.stations << " " << c.per;
    EXPECT_EQ(normview::series_progress_text("47401 稚内 (わっかない)", 2), " 稚内 (わっかない)を印刷中   残り2地点");
    // A negative remainder is shown as 0.
    EXPECT_EQ(normview::series_progress_text("47401 稚内 (わっかない)", -1), " 稚内 (わっかない)を印刷中   残り0地点");
}

// The divisors are chosen so that either set gives 100: 1900 / 19 and 2900 / 29 when wide, 1100 /
// 11 and 2000 / 20 when narrow. A width of exactly 14000 still counts as narrow.
TEST(AllStationUnits, GridScaleTakesTheNarrowSetAtFourteenThousandTwips) {
    auto wide = normview::grid_scale(15360, 1900, 2900, 19, 29, 11, 20);
    EXPECT_EQ(wide.f, 1);
    EXPECT_EQ(wide.u, 100);
    EXPECT_EQ(wide.h, 100);
    EXPECT_EQ(wide.size, 10.5);
    auto narrow = normview::grid_scale(14000, 1100, 2000, 19, 29, 11, 20);
    EXPECT_EQ(narrow.f, 0.75);
    EXPECT_EQ(narrow.u, 100);
    EXPECT_EQ(narrow.h, 100);
    EXPECT_EQ(narrow.size, 10);
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4. The layout tests above
    // rely on the same rounding.
    EXPECT_EQ(normview::round_twips(2.5), 2);
    EXPECT_EQ(normview::round_twips(3.5), 4);
}

// The period text keeps its brackets even for 0 years, and a mountain's text loses the full-width
// blank in its name and the half-width one in its reading.
TEST(AllStationUnits, SeasonPeriodAndKeyedReading) {
    auto r = nr::parse_normals_line(fx::normals_line(fx::normals_values("16", "47401", 7300, {101})), 1);
    EXPECT_EQ(normview::season_period(r), "1971-2000(30)");
    auto y = fx::normals_values("16", "47401", 7900, {101});
    y.years = 0;
    EXPECT_EQ(normview::season_period(nr::parse_normals_line(fx::normals_line(y), 1)), "1971-2000( 0)");
    y.name = "岩木　山";
    y.katakana = "ｲﾜｷ ｻﾝ";
    EXPECT_EQ(normview::mountain_text(nr::parse_normals_line(fx::normals_line(y), 1)), "岩木山(ｲﾜｷｻﾝ)");
}

// Printing with nothing selected must leave the window open and usable: the message appears, the
// print button is back and no document exists.
TEST_F(AllStationTest, ContinuousPrintWithoutAStationSaysSo) {
    tree.environment();
    tree.index(many_stations(3));
    start();
    d.click("Form2.cmdprint");
    EXPECT_FALSE(d.control("Form4.prgbar1").state().visible);
    EXPECT_FALSE(d.control("Form4.cmdcancel").state().visible);
    d.click("Form4.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt, "地点が選択されていません");
    d.answer("ok");
    EXPECT_TRUE(d.control("Form4.cmdprint").state().visible);
    EXPECT_TRUE(d.control("Form4.prgbar1").state().visible);
    EXPECT_TRUE(d.form("Form4").visible());
    EXPECT_TRUE(d.printed().empty());
    d.click("Form4.cmdclose");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_EQ(caption("Form2.lblmsg"), "");
}

// Three picks make one document, not three. They are picked out of order, 4, 1, 3, to show that
// the sheets follow the list and not the clicks.
TEST_F(AllStationTest, ContinuousPrintOfThreeStationsIsOneDocumentOfSixSheets) {
    tree.environment();
    tree.index(many_stations(4));
    for (int i = 1; i <= 3; ++i) {
        tree.file(fx::monthly_normals_path(number(i)), {line("11", 500, thirteen(100 * i), number(i))});
        tree.file(fx::three_month_normals_path(number(i)), {line("10", 500, std::vector<int>(12, 5), number(i))});
        // An empty seasonal file still counts as present, so the first three stations have every
        // file and the warning names station 4 alone.
        tree.file(fx::seasonal_normals_path(number(i)), {});
    }
    start();
    d.click("Form2.cmdprint");
    d.pick("Form4.lstchiten", 3); // the fourth station has no files
    d.pick("Form4.lstchiten", 0);
    d.pick("Form4.lstchiten", 2);
    d.click("Form4.cmdprint");
    ASSERT_NE(d.box(), nullptr);
    EXPECT_NE(d.box()->msg.prompt.find("47404 地点4（1 地点）"), std::string::npos) << d.box()->msg.prompt;
    d.answer("ok");
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    const auto& doc = d.printed()[0];
    EXPECT_EQ(doc.orientation, draw::orientation::Portrait);
    // Two sheets a station, so the stations begin on pages 0, 2 and 4. Station 4 is printed in
    // spite of its missing files, with its heading but without values.
    ASSERT_EQ(doc.pages.size(), 6u);
    // In list order, two sheets a station, the grid's values on sheet 1.
    EXPECT_NE(find_text(texts(doc.pages[0]), "47401 地点1 (ちてん)"), nullptr);
    EXPECT_NE(find_text(texts(doc.pages[0]), "  10.0"), nullptr);
    EXPECT_NE(find_text(texts(doc.pages[2]), "47403 地点3 (ちてん)"), nullptr);
    EXPECT_NE(find_text(texts(doc.pages[4]), "47404 地点4 (ちてん)"), nullptr);
    EXPECT_EQ(find_text(texts(doc.pages[4]), "  10.0"), nullptr);
}

TEST_F(AllStationTest, ContinuousPrintOfOneStationIsTwoSheets) {
    tree.environment();
    tree.index(many_stations(2));
    tree.file(fx::monthly_normals_path(number(2)), {line("11", 500, thirteen(100), number(2))});
    tree.file(fx::three_month_normals_path(number(2)), {line("10", 500, std::vector<int>(12, 5), number(2))});
    // With this third file in place nothing is missing, which is why no box may appear after the
    // print below.
    tree.file(fx::seasonal_normals_path(number(2)), {});
    start();
    d.click("Form2.cmdprint");
    d.pick("Form4.lstchiten", 1);
    d.click("Form4.cmdprint");
    EXPECT_EQ(d.box(), nullptr);
    EXPECT_FALSE(d.form("Form4").loaded());
    ASSERT_EQ(d.printed().size(), 1u);
    ASSERT_EQ(d.printed()[0].pages.size(), 2u);
    auto p1 = texts(d.printed()[0].pages[0]);
    EXPECT_NE(find_text(p1, "47402 地点2 (ちてん)"), nullptr);
    EXPECT_NE(find_text(p1, "  10.0"), nullptr);
    // The continuous print's own captions of the precipitation day rows.
    EXPECT_NE(find_text(texts(d.printed()[0].pages[1]), " 　100.0㎜以上"), nullptr);
}

TEST_F(AllStationTest, ContinuousPrintCancelAbandonsTheDocument) {
    tree.environment();
    tree.index(many_stations(3));
    start();
    d.click("Form2.cmdprint");
    d.pick("Form4.lstchiten", 0);
    d.pick("Form4.lstchiten", 1);
    d.pick("Form4.lstchiten", 2);
    // Cancel is pressed while the print is running. The whole document is dropped, including
    // stations already drawn, and the window closes without a message.
    d.click_then("Form4.cmdprint", "Form4.cmdcancel");
    EXPECT_FALSE(d.form("Form4").loaded());
    EXPECT_TRUE(d.printed().empty());
    EXPECT_EQ(d.box(), nullptr);
}

} // namespace
