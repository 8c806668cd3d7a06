// The element, month-rank and all-extremes tables driven from the menu: their readers' stop rules, titles,
// cells, layouts and copies, the print choices with their counts and refusals, and the prints' pages, on
// small rank files and a 70-station area written by the fixture writer.
#include "apps/vorudovu/element_tables/print_choice.h"
#include "apps/vorudovu/element_tables/tables.h"
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include "platform/draw/places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// Declared outside the unnamed namespace, where it would get internal linkage and no longer name
// the program's own function.
void register_vorudovu();

namespace {

namespace fs = std::filesystem;
namespace fx = vorudovu::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;
using shared::fixtures::TempFolder;

// A program folder and a data folder under one temporary root. The tests declare the Tree before
// the Driver, so the folder outlives the program that reads it.
struct Tree {
    TempFolder root{"vorudovu-tables"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    explicit Tree(const std::vector<fx::RankRecordFields>& records) {
        fs::create_directories(prog());
        // The settings file in the program folder holds the data folder's path, which is how the
        // started program finds the rank file.
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/vorudovu_zurude.txt", data().string()),
                  platform::files::FileError::none);
        shared::fixtures::write_bytes(data(), "vovezo/rank/rrank.txt", fx::rank_file(records));
    }
    DriverOptions options(int w = 0, int h = 0) const {
        return DriverOptions{.dir = prog().string(), .screen_width = w, .screen_height = h};
    }
};

// Appends in call order, and the rank file keeps that order, so callers add stations by rising
// number.
void append(std::vector<fx::RankRecordFields>& v, long no, const char* name, int kind) {
    auto b = fx::station_block(no, name, kind);
    v.insert(v.end(), b.begin(), b.end());
}

// A record of one item and month with its first rank.
fx::RankRecordFields record(long no, int item, int month, std::string first, int first_year = 1979) {
    fx::RankRecordFields r;
    r.item = item, r.station = no, r.month = month, r.name = "局", r.first_year = first_year, r.last_year = 2004;
    r.fields[0] = std::move(first);
    // Ranks 2 to 10 fall from 299 in 1981 downwards. Two of them carry another mark: rank 3 (k =
    // 2) is shown with "]" and rank 4 (k = 3) as an empty cell, which the month-rank test checks.
    for (int k = 1; k < 10; ++k)
        r.fields[static_cast<std::size_t>(k)] = fx::rank_field(300 - k, k == 2 ? 1 : k == 3 ? 4 : 8, 1980 + k, month, 2);
    return r;
}

// Area 43's last two records share the three-digit numbers of area 44's stations; so does area 45's first.
std::vector<fx::RankRecordFields> small_area() {
    std::vector<fx::RankRecordFields> v;
    append(v, 43001, "寄居", 1);
    // 999 is a value no expected cell has, so a record taken from the wrong area would show up at
    // once in the row of 44116 or 44132.
    v.push_back(record(43116, 5, 1, fx::rank_field(999, 8, 1990, 1, 1)));
    v.push_back(record(43132, 5, 1, fx::rank_field(999, 8, 1990, 1, 1)));
    // Each month has its own value, 101 for January up to 113 for month 13, the whole year, so a
    // cell tells which month it was read from. February carries the "]" mark, and the whole year's
    // date is put in September.
    for (int m = 1; m <= 13; ++m)
        v.push_back(record(44116, 5, m, fx::rank_field(100 + m, m == 2 ? 1 : 8, 1990, m == 13 ? 9 : m, 11)));
    // Month and day 0: the table shows the year alone, "2810  (1993)".
    v.push_back(record(44116, 23, 13, fx::rank_field(2810, 8, 1993, 0, 0)));
    // Shown as "25 VER  (2001/01/07)": the second argument is the speed, and the first, 99, comes
    // out as VER.
    v.push_back(record(44116, 1, 13, fx::wind_field(99, 25, 8, 2001, 1, 7)));
    // Stored in tenths: -52 is shown as -5.2.
    v.push_back(record(44116, 6, 13, fx::rank_field(-52, 8, 1984, 2, 1)));
    // Stored in tenths and dated without a day: shown as "210.5  (1994/07)".
    v.push_back(record(44116, 13, 7, fx::rank_field(2105, 8, 1994, 7, 0)));
    v.push_back(record(44116, 4, 1, fx::rank_field(12, 8, 1990, 1, 1)));
    v.push_back(record(44116, 7, 1, fx::rank_field(12, 8, 1990, 1, 1)));
    // Monthly records of item 5 but no whole year: the period stays empty.
    for (int m = 1; m <= 12; ++m)
        v.push_back(record(44132, 5, m, fx::rank_field(0, 8, 1994, m, 3)));
    v.push_back(record(44132, 4, 1, fx::rank_field(12, 8, 1990, 1, 1)));
    v.push_back(record(44132, 7, 1, fx::rank_field(12, 8, 1990, 1, 1)));
    v.push_back(record(44132, 13, 1, fx::rank_field(12, 8, 1990, 1, 1)));
    // This station has records of the snow group's items and none of item 5, so it is missing from
    // the rain table and alone in the snow tables.
    v.push_back(record(44141, 0, 1, fx::rank_field(0, 8, 1990, 1, 0)));
    v.push_back(record(44141, 17, 1, fx::rank_field(33, 8, 1990, 1, 4)));
    // The day 4 is stored, yet the table shows year and month only.
    v.push_back(record(44141, 15, 13, fx::rank_field(87, 8, 1996, 3, 4)));
    v.push_back(record(44141, 27, 13, fx::rank_field(87, 8, 1984, 0, 0)));
    // Comes after area 44 and repeats the number 116, to show that reading stops at the end of the
    // area.
    v.push_back(record(45116, 5, 1, fx::rank_field(777, 8, 1990, 1, 1)));
    append(v, 45200, "千葉", 1);
    return v;
}

std::string caption(Driver& d, const std::string& t) {
    return d.control(t).state().caption;
}
// Empty when no box is open, so a missing message fails the comparison instead of dereferencing
// null.
std::string prompt(Driver& d) {
    return d.box() ? d.box()->msg.prompt : std::string();
}
// Without a line break find returns npos, and substr then gives the whole text.
std::string first_line(const std::string& s) {
    return s.substr(0, s.find("\r\n"));
}

// Follows the order of the menu: the kind of table, the area, the group, the item, then start. The
// group is picked before the item because the two lists belong together.
void open_element(Driver& d, const std::string& group, const std::string& item, int area = 44) {
    d.click("FrmEdit.cmdyoso");
    d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
    d.pick("FrmEdit.lstyoso", group);
    d.pick("FrmEdit.lstkomoku", item);
    d.click("FrmEdit.cmdstart");
}

// The same path without an item, as this table shows all items of the group at once.
void open_extremes(Driver& d, const std::string& group, int area = 44) {
    d.click("FrmEdit.cmdkyokuchi");
    d.click("FrmEdit.Label1(" + std::to_string(area) + ")");
    d.pick("FrmEdit.lstyoso", group);
    d.click("FrmEdit.cmdstart");
}

class ElementTablesTest : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, so that "vorudovu" is known by name when a
    // Driver starts it.
    static void SetUpTestSuite() { register_vorudovu(); }
};

TEST_F(ElementTablesTest, ElementTableOfAMonthlyItemAndItsMonthRanks) {
    Tree t(small_area());
    Driver d;
    // 1366 pixels count as a wide screen, which sets the column widths checked below.
    d.start("vorudovu", t.options(1366, 768));
    open_element(d, "03 降水量", "05 日降水量");
    ASSERT_TRUE(d.form("Form5").visible());
    EXPECT_EQ(d.form("Form5").caption(), "極値表(Form5)");
    EXPECT_EQ(caption(d, "Form5.lbltitle"), "日降水量  月別極値一覧  (東京都)");
    EXPECT_EQ(caption(d, "Form5.Label1"), "月・全年をクリックすると、２位以下のデータが表示されます");
    EXPECT_EQ(caption(d, "Form5.lblchuui"), "【注意】統計期間の最後の年に番号が変わった地点は新旧２つの番号が表示されます。");
    auto& g = d.grid("Form5.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 3); // the snow station takes no part
    EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名");
    EXPECT_EQ(g.text_matrix(1, 0), "44116 局 (４要素)");
    // The period is taken from the years of the whole-year record, which is why the row of 44132
    // has none.
    EXPECT_EQ(g.text_matrix(1, 1), "1979～2004");
    // Area 43's records at region_offset and area 45's first are never taken.
    EXPECT_EQ(g.text_matrix(1, 2), "101  (1990/01/11)");
    EXPECT_EQ(g.text_matrix(1, 3), "102] (1990/02/11)");
    EXPECT_EQ(g.text_matrix(1, 14), "113  (1990/09/11)");
    EXPECT_EQ(g.text_matrix(2, 1), ""); // no whole-year record
    EXPECT_EQ(g.text_matrix(2, 2), "0  (1994/01/03)");
    // 15 units to a pixel: (20490 - 600) / 8 = 2486.25, so column 0 is expected at 3536 and column
    // 2 at 3286.
    const double w = (1366 * 15 - 600) / 8.0;
    EXPECT_EQ(g.col_width(0), std::lround(w + 1050));
    EXPECT_EQ(g.col_width(2), std::lround(w + 800));
    EXPECT_EQ(g.back_color_fixed(), 0x00C0E0EEu);
    d.click("Form5.mnu_clip");
    // The copy ends with a message box, which has to be answered before the next click.
    d.answer("ok");
    EXPECT_EQ(first_line(d.clipboard()), "日降水量  月別極値一覧  (東京都)");
    // Clicks that open nothing: a data cell, the station heading.
    d.cell("Form5.MSFlexGrid1", 1, 3);
    d.cell("Form5.MSFlexGrid1", 0, 0);
    d.cell("Form5.MSFlexGrid1", 0, 1);
    EXPECT_FALSE(d.form("Form6").visible());
    // Months start at column 2, so month m stands in column m + 1 and the whole year in column 14.
    d.cell("Form5.MSFlexGrid1", 0, 9); // August
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "東京都  日降水量の極値・順位表(8月)");
    auto& r = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(r.rows(), 3);
    // The station, the period and ten ranks.
    EXPECT_EQ(r.cols(), 12);
    EXPECT_EQ(r.text_matrix(0, 11), "第10位");
    EXPECT_EQ(r.text_matrix(1, 1), "1979～2004");
    // The first rank is 100 + 8 from the August record; the ranks after it are those the record
    // helper fills in.
    EXPECT_EQ(r.text_matrix(1, 2), "108  (1990/08/11)");
    EXPECT_EQ(r.text_matrix(1, 3), "299  (1981/08/02)");
    EXPECT_EQ(r.text_matrix(1, 4), "298] (1982/08/02)");
    // Rank 4 carries the mark that leaves its cell empty.
    EXPECT_EQ(r.text_matrix(1, 5), "");
    d.click("Form6.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(first_line(d.clipboard()), "東京都  日降水量の極値・順位表(8月)");
    // A later month click brings it forward unchanged.
    d.cell("Form5.MSFlexGrid1", 0, 14);
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "東京都  日降水量の極値・順位表(8月)");
    // Form5's "閉じる" hides the start button; Form6 stays.
    d.click("Form5.mnu_end");
    EXPECT_FALSE(d.form("Form5").visible());
    EXPECT_FALSE(d.control("FrmEdit.cmdstart").state().visible);
    EXPECT_TRUE(d.form("Form6").visible());
    // Closed so that the next month click fills the window anew instead of just bringing it
    // forward.
    d.click("Form6.mnu_close");
    // The whole year.
    open_element(d, "03 降水量", "05 日降水量");
    d.cell("Form5.MSFlexGrid1", 0, 14);
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "東京都  日降水量の極値・順位表(全年)");
    EXPECT_EQ(d.grid("Form6.MSFlexGrid1").text_matrix(1, 2), "113  (1990/09/11)");
}

TEST_F(ElementTablesTest, ElementTableOfAnAnnualItemWindAndSnow) {
    Tree t(small_area());
    Driver d;
    // 800 pixels give the narrow layout: (12000 - 600) / 5 = 2280 as the unit, with a factor of
    // 0.75.
    d.start("vorudovu", t.options(800, 600));
    open_element(d, "03 降水量", "23 年降水量の多い方から");
    auto& g = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(caption(d, "Form5.Label1"), "全年をクリックすると、　　２位以下のデータが表示されます");
    const double w = (800 * 15 - 600) / 5.0;
    // An annual item leaves the month columns empty, so they are squeezed to 1710 - 1200 = 510
    // while the whole-year column gets 1710 + 200 = 1910.
    EXPECT_EQ(g.col_width(2), std::lround(0.75 * w - 1200));
    EXPECT_EQ(g.col_width(14), std::lround(0.75 * w + 200));
    EXPECT_EQ(g.font().size, 10.5);
    EXPECT_EQ(d.control("Form5.Label1").state().left, 9240);
    EXPECT_EQ(g.text_matrix(1, 14), "2810  (1993)");
    EXPECT_EQ(g.text_matrix(1, 2), "");
    // A month heading opens nothing for an annual item; only the whole-year heading does.
    d.cell("Form5.MSFlexGrid1", 0, 9);
    EXPECT_FALSE(d.form("Form6").visible());
    d.cell("Form5.MSFlexGrid1", 0, 14);
    EXPECT_TRUE(d.form("Form6").visible());
    d.click("Form6.mnu_close");
    d.click("Form5.mnu_end");
    open_element(d, "02 風向風速", "01 日最大風速・風向");
    EXPECT_EQ(d.grid("Form5.MSFlexGrid1").rows(), 3); // rain-only stations have no wind flag... but these do
    d.click("Form5.mnu_end");
    open_element(d, "05 積雪", "27 積雪差寒候年合計");
    // The snow station is now row 1, and its date is written as a cold season, not as a calendar
    // year.
    EXPECT_EQ(d.grid("Form5.MSFlexGrid1").text_matrix(1, 14), "87  (1984寒候年)");
    d.click("Form5.mnu_end");
    open_element(d, "05 積雪", "00 積雪差月合計");
    // The stored value is 0 and the cell stays empty, unlike item 5, where the first test expects
    // a 0 to be shown with its date.
    EXPECT_EQ(d.grid("Form5.MSFlexGrid1").text_matrix(1, 2), "");
}

// The same steps run on a wide and a narrow screen over one set of files, with a fresh Driver for
// each width.
TEST_F(ElementTablesTest, AllExtremesLayoutsMonthsAndCopy) {
    Tree t(small_area());
    for (int width : {1366, 800}) {
        Driver d;
        d.start("vorudovu", t.options(width, width == 800 ? 600 : 768));
        open_extremes(d, "01 降水量、気温、風向風速、日照時間");
        ASSERT_TRUE(d.form("Form7").visible());
        // The reference is used across the swap and after the window is closed and opened again,
        // so it relies on Form7 keeping the same grid object.
        auto& g = d.grid("Form7.MSFlexGrid1");
        const bool wide = width * 15 > 14000;
        // Mirrors the sizing of the grid: F × u is 2486.25 at 1366 pixels and 0.75 × 2280 = 1710
        // at 800.
        const double F = wide ? 1 : 0.75, u = (width * 15 - 600) / (wide ? 8.0 : 5.0);
        // Layout 1: items as rows.
        EXPECT_EQ(g.rows(), 20);
        EXPECT_EQ(g.cols(), 3);
        EXPECT_EQ(g.text_matrix(0, 0), "要素＼地点番号・名");
        EXPECT_EQ(g.text_matrix(1, 0), "日最大風速・風向");
        EXPECT_EQ(g.text_matrix(19, 0), "年間日照時間の少ない方から");
        EXPECT_EQ(g.text_matrix(0, 1), "44116 局 (４要素)");
        EXPECT_EQ(g.back_color_fixed(), 12640494u);
        EXPECT_EQ(g.col_width(0), std::lround(F * u + 1150));
        EXPECT_EQ(g.col_width(1), std::lround(F * u + 900));
        EXPECT_EQ(caption(d, "Form7.lbltitle"), "地点別要素別極値一覧  (東京都  全年)");
        EXPECT_EQ(g.text_matrix(1, 1), "25 VER  (2001/01/07)");
        EXPECT_EQ(g.text_matrix(3, 1), "113  (1990/09/11)");
        EXPECT_EQ(g.text_matrix(4, 1), "-5.2  (1984/02/01)");
        EXPECT_EQ(g.text_matrix(16, 1), "2810  (1993)");
        // A month change.
        d.pick("Form7.lsttuki", " 7月");
        EXPECT_EQ(caption(d, "Form7.lbltitle"), "地点別要素別極値一覧  (東京都  7月)");
        EXPECT_EQ(g.text_matrix(10, 1), "210.5  (1994/07)");
        // The swap: stations as rows; the month stays; the list moves.
        d.click("Form7.mnu_change");
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.cols(), 20);
        EXPECT_EQ(g.text_matrix(0, 0), "地点番号・名");
        // The July value that stood at row 10, column 1 is now at row 1, column 10: rows and
        // columns change places, the contents do not.
        EXPECT_EQ(g.text_matrix(1, 10), "210.5  (1994/07)");
        EXPECT_EQ(g.back_color_fixed(), 12640477u);
        EXPECT_EQ(g.col_width(0), std::lround(F * u + 1300));
        EXPECT_EQ(g.col_width(1), std::lround(F * u + 1080));
        EXPECT_EQ(d.control("Form7.lsttuki").state().left, wide ? 10850 : 7320);
        // Back to the whole year, so that the copy below carries that month in its heading line.
        d.pick("Form7.lsttuki", "全年");
        EXPECT_EQ(g.text_matrix(1, 3), "113  (1990/09/11)");
        d.click("Form7.mnu_clip");
        d.answer("ok");
        // The first line holds the title and, after a tab, the month chosen in the list.
        EXPECT_EQ(first_line(d.clipboard()), "地点別要素別極値一覧  (東京都  全年)\t全年");
        d.click("Form7.mnu_change");
        EXPECT_EQ(g.rows(), 20);
        EXPECT_EQ(d.control("Form7.lsttuki").state().left, wide ? 10850 : 7320); // left where layout 2 put it
        d.click("Form7.mnu_close");
        // The snow group: four items.
        open_extremes(d, "05 積雪");
        EXPECT_EQ(g.rows(), 5);
        // The item names and the one snow station of the area.
        EXPECT_EQ(g.cols(), 2);
        EXPECT_EQ(g.back_color_fixed(), 15782109u);
        EXPECT_EQ(g.text_matrix(2, 1), "87  (1996/03)"); // item 15 with year and month only
        EXPECT_EQ(g.text_matrix(4, 1), "87  (1984寒候年)");
        d.click("Form7.mnu_change");
        // The snow group has its own width for the item columns, 800 over the unit where the rain
        // group has 1080.
        EXPECT_EQ(g.col_width(1), std::lround(F * u + 800));
        d.click("Form7.mnu_close");
    }
}

// An area of `n` stations of one kind.
std::vector<fx::RankRecordFields> area_of(int n, int kind) {
    std::vector<fx::RankRecordFields> v;
    // Numbers run from 44001, so the expected texts can be counted off: the 21st station is 44021.
    for (int i = 0; i < n; ++i)
        append(v, 44001 + i, "局", kind);
    return v;
}

// Picks by position from the top, one at a time, so the window recounts after each pick as it does
// for a user.
void pick_first(Driver& d, const std::string& list, int n) {
    for (int i = 0; i < n; ++i)
        d.pick(list, i);
}

TEST_F(ElementTablesTest, PrintChoicesCountsLimitsAndRefusals) {
    // 70 stations exceed both limits by stations and also the 60 rows of a sheet by items.
    Tree t(area_of(70, 1));
    Driver d;
    d.start("vorudovu", t.options());
    open_element(d, "03 降水量", "05 日降水量");
    d.click("Form5.mnu_print");
    ASSERT_TRUE(d.form("Form9").visible());
    EXPECT_EQ(d.form("Form9").caption(), "印刷設定(Form9)");
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２０地点まで印刷できます。");
    // The sheet count starts from 0 before anything is picked.
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "0");
    // Nothing picked: refused, the window stays.
    d.click("Form9.cmdgo");
    EXPECT_EQ(prompt(d), vorudovu::kNoStationPicked);
    d.answer("ok");
    EXPECT_TRUE(d.form("Form9").visible());
    EXPECT_TRUE(d.printed().empty());
    // Exactly 20 fill one sheet; the 21st pick below starts a second, and taking it away again
    // must bring the count back to 1.
    pick_first(d, "Form9.lstchiten", 20);
    EXPECT_EQ(caption(d, "Form9.lblchitenshu"), "20");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "1");
    d.pick("Form9.lstchiten", 20);
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "2");
    d.unpick("Form9.lstchiten", "44021 局 (雨のみ)");
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "1");
    // Cancel closes the window without asking and without printing.
    d.click("Form9.cmdcancel");
    EXPECT_FALSE(d.form("Form9").visible());
    EXPECT_TRUE(d.printed().empty());
    d.click("Form5.mnu_end");
    open_extremes(d, "01 降水量、気温、風向風速、日照時間");
    // The same Form9 opened from the all-extremes table takes 21 to a sheet, so both text and
    // count must follow the caller.
    d.click("Form7.mnu_print");
    EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２１地点まで印刷できます。");
    pick_first(d, "Form9.lstchiten", 21);
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "1");
    d.pick("Form9.lstchiten", 21);
    EXPECT_EQ(caption(d, "Form9.lblpaper"), "2");
    d.click("Form9.cmdcancel");
    // With stations as rows the print asks for items, so Form10 opens in place of Form9.
    d.click("Form7.mnu_change");
    d.click("Form7.mnu_print");
    ASSERT_TRUE(d.form("Form10").visible());
    EXPECT_EQ(caption(d, "Form10.Frame3"), "選択地点数・印刷用紙数");
    // Refused with the text for items, through a check of its own that looks at the flags.
    d.click("Form10.cmdgo");
    EXPECT_EQ(prompt(d), vorudovu::kNoItemPicked);
    d.answer("ok");
    pick_first(d, "Form10.lstyoso", 7);
    EXPECT_EQ(caption(d, "Form10.lblyososhu"), "7");
    // 70 station rows continue over a second sheet: each sheet of items counts twice.
    EXPECT_EQ(caption(d, "Form10.lblpaper"), "2");
    // The eighth item needs a second sheet of items, and 70 rows double it: 2 × 2 = 4.
    d.pick("Form10.lstyoso", 7);
    EXPECT_EQ(caption(d, "Form10.lblpaper"), "4");
    // Unpicking must clear the flag again, so the count returns to 7.
    d.unpick("Form10.lstyoso", "日降水量");
    EXPECT_EQ(caption(d, "Form10.lblyososhu"), "7");
    d.click("Form10.cmdcancel");
}

// Pairs at and just over each limit, as the rounding goes wrong there first; 0 entries must give 0
// sheets, not 1.
TEST(SheetCounts, ByLimit) {
    struct Case {
        int count, limit, sheets;
    } cases[] = {{0, 20, 0}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {21, 21, 1}, {22, 21, 2},
                 {42, 21, 2}, {7, 7, 1},  {8, 7, 2},   {70, 60, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(vorudovu::sheet_count(c.count, c.limit), c.sheets) << c.count << "/" << c.limit;
}

// Places are given in cm and stored at 567 units to the cm. The tolerance is less than one unit,
// enough for rounding but far below a row's height. The first match is returned, and null when
// nothing stands there; the pointer is good as long as the page is.
const platform::draw::TextItem* text_at(const platform::draw::Page& page, double x_cm, double y_cm) {
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            if (std::abs(t->x - x_cm * 567) < 1 && std::abs(t->y - y_cm * 567) < 1)
                return t;
    return nullptr;
}

// Counts texts that equal `s` in full; a text that merely contains it adds nothing.
int texts(const platform::draw::Page& page, const std::string& s) {
    int n = 0;
    for (const auto& item : page.items)
        if (const auto* t = std::get_if<platform::draw::TextItem>(&item))
            n += t->text == s;
    return n;
}

// A band holds 7 stations and a sheet three bands. The cases are one full band, the start of a
// second, a full sheet, one station over, and two full sheets. With 22 the last sheet has a single
// station and no full band, so its note moves below the first band.
TEST_F(ElementTablesTest, AllExtremesPrintByStations) {
    struct Case {
        int stations;
        std::size_t pages;
        // the note on the last page: at the top right, or below the first band
        bool top_right_last;
    } cases[] = {{7, 1, true}, {8, 1, true}, {21, 1, true}, {22, 2, false}, {42, 2, true}};
    Tree t(area_of(42, 1));
    for (const auto& c : cases) {
        Driver d;
        d.start("vorudovu", t.options());
        open_extremes(d, "01 降水量、気温、風向風速、日照時間");
        d.click("Form7.mnu_print");
        pick_first(d, "Form9.lstchiten", c.stations);
        d.click("Form9.cmdgo");
        // The number in the question must be the one the choice showed, so it is worked out here
        // with the same function and limit.
        EXPECT_EQ(prompt(d), "「Ａ４横」用紙 " + std::to_string(vorudovu::sheet_count(c.stations, 21)) +
                                 " 枚 印刷されます。印刷を続けますか？");
        d.answer("yes");
        EXPECT_EQ(prompt(d), "プリント出力しました。");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& pages = d.printed()[0].pages;
        ASSERT_EQ(pages.size(), c.pages) << c.stations;
        const std::string note = "統計期間は地点、要素によって異なります。";
        const auto& last = pages.back();
        // The two checks together say that the note stands at one of the places and not at the
        // other.
        EXPECT_EQ(text_at(last, 21.3, 0.7) != nullptr, c.top_right_last) << c.stations;
        EXPECT_EQ(text_at(last, 1.5, 7.4) != nullptr, !c.top_right_last) << c.stations;
        // Drawn once for every full band, always at the same place.
        EXPECT_GE(texts(last, note), 1) << c.stations;
        // The item column of each band and the first station's head.
        EXPECT_EQ(text_at(pages[0], 1.4, 1.05)->text, "要素＼地点番号・名");
        // The left edge 1.3, the item column of 3.3 and a margin of 0.1.
        EXPECT_EQ(text_at(pages[0], 1.3 + 3.3 + 0.1, 1.05)->text, "44001 局 (雨のみ)");
        // With 7 stations there is no second band, and text_at would return null for the
        // dereference.
        if (c.stations >= 8) {
            // The eighth station opens the second band, which starts at 7.1 cm, in the same column
            // as the first.
            EXPECT_EQ(text_at(pages[0], 1.3 + 3.3 + 0.1, 7.1 + 0.05)->text, "44008 局 (雨のみ)");
        }
    }
}

// The sheet's title at its place on both layouts of the table: (L + 0.3, T - 0.5) cm by stations, where
// (L, T) = (1.3, 1.0), and (L + 0.3, T - 0.6) by items, where (L, T) = (1.1, 1.5); its ink clear of the
// rules.
TEST_F(ElementTablesTest, AllExtremesTitleAtItsPlace) {
    struct Case {
        bool by_item;
        double x, y;
        const char* figure;
    };
    for (const Case& c : {Case{false, 1.6, 0.5, "(L + 0.3, T - 0.5), L 1.3, T 1.0"},
                          Case{true, 1.4, 0.9, "(L + 0.3, T - 0.6), L 1.1, T 1.5"}}) {
        Tree t(area_of(8, 1));
        Driver d;
        d.start("vorudovu", t.options());
        open_extremes(d, "01 降水量、気温、風向風速、日照時間");
        if (c.by_item)
            d.click("Form7.mnu_change");
        // Read from the window before printing, so the sheet is compared with the title the user
        // sees.
        const std::string title = d.control("Form7.lbltitle").state().caption;
        d.click("Form7.mnu_print");
        const std::string form = c.by_item ? "Form10" : "Form9";
        // Seven picks are enough for one sheet in both layouts.
        pick_first(d, form + (c.by_item ? ".lstyoso" : ".lstchiten"), 7);
        d.click(form + ".cmdgo");
        d.answer("yes");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u) << c.by_item;
        const std::vector<platform::draw::Place> places = {{1, title, c.x * 567, c.y * 567, c.figure}};
        // Compared with an empty list, so a failure prints which texts are out of place.
        EXPECT_EQ(platform::draw::texts_off_their_places(d.printed()[0], places), std::vector<std::string>{})
            << c.by_item;
        EXPECT_EQ(platform::draw::placed_texts_on_rules(d.printed()[0], places), std::vector<std::string>{})
            << c.by_item;
    }
}

TEST_F(ElementTablesTest, SnowAndTwentyStationSheets) {
    // The snow group's last sheet without a full band: the note below the first band at 2.8 cm.
    {
        // Three stations do not fill a band, so the note has to stand below it; the snow group's
        // four items make the band short, hence 2.8 cm where the longer group has 7.4.
        Tree t(area_of(3, 5));
        Driver d;
        d.start("vorudovu", t.options());
        open_extremes(d, "05 積雪");
        d.click("Form7.mnu_print");
        pick_first(d, "Form9.lstchiten", 3);
        d.click("Form9.cmdgo");
        d.answer("yes");
        d.answer("ok");
        const auto& page = d.printed().at(0).pages.at(0);
        EXPECT_NE(text_at(page, 1.5, 2.8), nullptr);
        EXPECT_EQ(text_at(page, 21.3, 0.7), nullptr);
    }
    // Twenty stations of the element table: one sheet, closed after the twentieth, no blank second.
    Tree t(area_of(20, 1));
    Driver d;
    d.start("vorudovu", t.options());
    open_element(d, "03 降水量", "05 日降水量");
    d.click("Form5.mnu_print");
    pick_first(d, "Form9.lstchiten", 20);
    d.click("Form9.cmdgo");
    EXPECT_EQ(prompt(d), "「Ａ４ヨコ」用紙 1 枚 印刷されます。印刷を続けますか？");
    d.answer("yes");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    // The page end after the twentieth row must not leave an empty page behind it.
    EXPECT_EQ(d.printed()[0].pages.size(), 1u);
    const auto& page = d.printed()[0].pages[0];
    // Row 20 is 20 × 0.4 = 8.0 cm below the part top at 1.7, plus 0.1 inside the row. The lower
    // part repeats the same station 9.0 cm further down.
    EXPECT_EQ(text_at(page, 1.3, 1.7 + 0.4 * 20 + 0.1)->text, "44020 局 (雨のみ)");
    EXPECT_EQ(text_at(page, 1.3, 1.7 + 9.0 + 0.4 * 20 + 0.1)->text, "44020 局 (雨のみ)");
}

// Sheets of items times sheets of rows: 7 items give 1 × 2 pages, 8 items give 2 × 2.
TEST_F(ElementTablesTest, AllExtremesPrintByItemsAndTheRowsBeyondASheet) {
    Tree t(area_of(70, 1));
    struct Case {
        int items;
        std::size_t pages;
    } cases[] = {{7, 2}, {8, 4}};
    for (const auto& c : cases) {
        Driver d;
        d.start("vorudovu", t.options());
        open_extremes(d, "01 降水量、気温、風向風速、日照時間");
        d.click("Form7.mnu_change");
        d.click("Form7.mnu_print");
        pick_first(d, "Form10.lstyoso", c.items);
        d.click("Form10.cmdgo");
        EXPECT_EQ(prompt(d), "「Ａ４ヨコ」用紙 " + std::to_string(c.pages) + " 枚 印刷されます。印刷を続けますか？");
        d.answer("yes");
        d.answer("ok");
        ASSERT_EQ(d.printed().size(), 1u);
        const auto& pages = d.printed()[0].pages;
        ASSERT_EQ(pages.size(), c.pages);
        // The first sheet: 60 station rows; the next: rows 61-70 with the head and station column again.
        EXPECT_EQ(text_at(pages[0], 1.2, 1.5 + 0.3 * 60 + 0.05)->text, "44060 局 (雨のみ)");
        EXPECT_EQ(text_at(pages[0], 1.2, 1.5 + 0.3 * 61 + 0.05), nullptr);
        // Row 61 is back at the first row's place, below a repeated heading.
        EXPECT_EQ(text_at(pages[1], 1.2, 1.5 + 0.3 + 0.05)->text, "44061 局 (雨のみ)");
        EXPECT_EQ(text_at(pages[1], 1.17, 1.48)->text, "地点番号・名");
        EXPECT_EQ(text_at(pages[1], 1.1 + 3.4 + 0.1, 1.5)->text, "日最大風速・風向");
        if (c.items == 8) {  // the second sheet of items
            // Pages go through all rows of one set of items before the next set, so page 3 starts
            // the eighth item. It stands in the first item column, and the column 3.37 cm to its
            // right is empty.
            EXPECT_EQ(text_at(pages[2], 1.1 + 3.4 + 0.1, 1.5)->text, "月降水量の多い方から");
            EXPECT_EQ(text_at(pages[2], 1.1 + 3.4 + 3.37 + 0.1, 1.5), nullptr);
        }
    }
}

TEST_F(ElementTablesTest, ElementAndMonthRankPrints) {
    // 21 stations put exactly one on the second sheet, which shows that title and headings are
    // drawn again for it.
    Tree t(area_of(21, 1));
    Driver d;
    d.start("vorudovu", t.options());
    open_element(d, "03 降水量", "05 日降水量");
    // The two prints share their drawing and differ in plan and question text, so each case gives
    // its own places in cm and its own wording, spaces included.
    struct Case {
        std::string form, question;
        double L, T, title_x, title_y, cell_y, upper_right, lower_right;
        int field;
    } cases[] = {
        {"Form5", "「Ａ４ヨコ」用紙 2 枚 印刷されます。印刷を続けますか？", 1.2, 1.7, 8.5, -0.6, 0.1, 26.7, 23.6, 23},
        {"Form6", "「Ａ４横」用紙  2 枚  印刷されます。印刷を続けますか？", 1.5, 1.6, 7.5, -0.7, 0.05, 25.7, 25.7, 24},
    };
    for (const auto& c : cases) {
        // Form6 opens from the August heading of Form5, so the Form5 case has to come first and
        // leave that window open.
        if (c.form == "Form6")
            d.cell("Form5.MSFlexGrid1", 0, 9);
        d.click(c.form + ".mnu_print");
        EXPECT_EQ(caption(d, "Form9.Label3"), "用紙１枚に２０地点まで印刷できます。");
        pick_first(d, "Form9.lstchiten", 21);
        d.click("Form9.cmdgo");
        EXPECT_EQ(prompt(d), c.question);
        // Refusing ends the job with no further message; the print is then asked for again from
        // the start.
        d.answer("no");
        EXPECT_EQ(d.box(), nullptr);
        d.click(c.form + ".mnu_print");
        // The choice opens empty each time, so the stations are picked anew.
        pick_first(d, "Form9.lstchiten", 21);
        d.click("Form9.cmdgo");
        d.answer("yes");
        EXPECT_EQ(prompt(d), "プリント出力しました。");
        d.answer("ok");
        // Each case adds a job, so the newest one is at the back.
        const auto& pages = d.printed().back().pages;
        ASSERT_EQ(pages.size(), 2u) << c.form;
        EXPECT_NE(text_at(pages[1], c.L + c.title_x, c.T + c.title_y), nullptr) << c.form;
        // The second sheet's one station.
        const auto* st = text_at(pages[1], c.L + 0.1, c.T + 0.4 + c.cell_y);
        ASSERT_NE(st, nullptr) << c.form;
        EXPECT_EQ(st->text, "44021 局 (雨のみ)");
        // Nothing in the second row: the flagged rows of the first sheet are not repeated.
        EXPECT_EQ(text_at(pages[1], c.L + 0.1, c.T + 0.8 + c.cell_y), nullptr);
        // The first value column begins at 5.0 cm in the Form5 plan and at 5.7 in the Form6 plan,
        // with the text 0.1 inside it.
        const auto* v = text_at(pages[0], c.L + (c.form == "Form5" ? 5.0 : 5.7) + 0.1, c.T + 0.4 + c.cell_y);
        ASSERT_NE(v, nullptr) << c.form;
        // The padding is part of the text, so its length must be the full field even for a short
        // value.
        EXPECT_EQ(shared::character_count(v->text), c.field);
    }
    // The month-rank heading of the tenth rank stands 0.15 cm further left.
    const auto& page = d.printed().back().pages[0];
    // Column edge 21.7 and offset 1.45, in the lower part 9.0 cm down; the ninth rank at edge 17.7
    // keeps the offset 1.6.
    ASSERT_NE(text_at(page, 1.5 + 21.7 + 1.45, 1.6 + 9.0 + 0.05), nullptr);
    EXPECT_EQ(text_at(page, 1.5 + 21.7 + 1.45, 1.6 + 9.0 + 0.05)->text, "第10位");
    EXPECT_EQ(text_at(page, 1.5 + 17.7 + 1.6, 1.6 + 9.0 + 0.05)->text, "第９位");
}

} // namespace
