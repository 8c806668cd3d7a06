// The national ranking, which nothing on the menu reaches: the menu's own procedure is called on the
// program's thread, then the test acts as a user does (item, start, the choice window, the ranking window).
#include "apps/peakbook/program.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// Drives the national ranking from the hidden menu procedure to the finished grid. Each test
// writes a small data tree, starts the program on it, picks an element and an item, answers the
// choice between first values and ranked values, and reads the cells of the ranking window. The
// tree has to exist before the program starts, and the procedure has to run before the lists are
// picked. Expected cells pin the order, the ties, the dashes and the station names together.
void register_peakbook();

namespace {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// The same fields are written for both months, so monthly items can be checked in the January
// column and year-only items in the whole-year one.
struct Station {
    int station;
    std::vector<std::string> fields; // ranks 1.. of month 1 (and of month 13)
};

// Settings that point to the data folder, plus one small file per period for station 401. Those
// two files are what makes the menu's period choices available, and without the second the click
// on Option2 would find it disabled.
struct Tree {
    fx::TempFolder root{"peakbook_national"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    Tree() {
        fs::create_directories(prog());
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/peakbook_zurude.txt", data().string()),
                  platform::files::FileError::none);
        fx::write_bytes(data(), "surface/rank/srank.401", fx::rank_file({fx::RankLineFields{}}));
        fx::RankLineFields three;
        three.item = 51;
        fx::write_bytes(data(), "surface/rank_3month/srank3m.401", fx::rank_file({three}));
    }
    void national(const std::string& rel, int item, const std::vector<Station>& stations) const {
        std::vector<fx::RankLineFields> lines;
        for (const auto& s : stations)
            for (int m : {1, 13}) {
                fx::RankLineFields f;
                f.item = item, f.station = s.station, f.month = m;
                // A line has ten rank fields, so entries past the tenth are left out instead of
                // written beyond the array.
                for (std::size_t r = 0; r < s.fields.size() && r < 10; ++r)
                    f.fields[r] = s.fields[r];
                lines.push_back(f);
            }
        // Writing the same name again replaces the file, which lets a test change the data while
        // the program is running.
        fx::write_bytes(data(), rel, fx::rank_file(lines));
    }
};

// Starts the national ranking of an item through the menu's hidden form.
void rank(Driver& d, bool three, const std::string& group, const std::string& item, bool first_values) {
    // The period is set first, because changing it empties the element and item lists.
    if (three)
        d.click("Form2.Option2");
    // The form is cast to its own class to reach the procedure, and the call is handed to the
    // program's thread, where its windows live.
    d.call([&] { dynamic_cast<peakbook::MenuWindow&>(d.form("Form2")).top10_hyoji(); });
    d.pick("Form2.lstyoso", group);
    d.pick("Form2.lstkomoku", item);
    d.click("Form2.cmdstart");
    // A failed assertion here leaves just this helper; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(d.form("form14").visible());
    EXPECT_EQ(d.form("form14").caption(), "データの選択");
    // First values are the preset choice, so a click is needed for the ranked values alone.
    if (!first_values)
        d.click("form14.Option2");
    d.click("form14.cmdselect");
}

class NationalTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_peakbook(); }
    std::string cell(Driver& d, int r, int c) { return d.grid("Form13.MSFlexGrid1").text_matrix(r, c); }
};

// Ranks 350 with remark 8 and 350 with remark 5 as equals: the mark plays no part in the order.
// Station 991 is read after 662 and so stands above it.
TEST_F(NationalTest, LargestFirstWithTiesByStationAndTheNote) {
    Tree t;
    t.national("rank/rank6.txt", 6,
               {{401, {fx::rank_field(300, 8, 1990, 1, 5)}},
                {662, {fx::rank_field(350, 8, 1991, 1, 6), fx::rank_field(340, 8, 1992, 1, 7)}},
                {950, {fx::rank_field(0, 6, 1993, 1, 8)}}, // not in the index
                {991, {fx::rank_field(350, 5, 1994, 1, 9)}}});
    // Declared after the tree, so the program is taken down before its folder is removed.
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    rank(d, false, "02 気温", "06 日最高気温の高い方から", true);
    ASSERT_TRUE(d.form("Form13").visible());
    EXPECT_FALSE(d.form("form14").loaded());
    EXPECT_EQ(d.control("Form13.lbltitle").state().caption,
              "「日最高気温の高い方から」の上位ランク（各地点極値のみ）");
    auto& g = d.grid("Form13.MSFlexGrid1");
    // A heading row and twenty places, by a heading column, twelve months and the whole year.
    EXPECT_EQ(g.rows(), 21);
    EXPECT_EQ(g.cols(), 14);
    EXPECT_EQ(cell(d, 0, 0), "順位・月");
    EXPECT_EQ(cell(d, 0, 13), "全年");
    EXPECT_EQ(cell(d, 20, 0), "20位");
    // The larger station number stands higher among equal values; a dash value last, without a name.
    EXPECT_EQ(cell(d, 1, 1), "35.0] (南鳥島 1994/01/09)");
    EXPECT_EQ(cell(d, 2, 1), "35.0  (東京 1991/01/06)");
    EXPECT_EQ(cell(d, 3, 1), "30.0  (稚内 1990/01/05)");
    // The dash is ranked as -1, below any real value of this list, and station 950 has no index
    // entry to take a name from.
    EXPECT_EQ(cell(d, 4, 1), "－  (1993/01/08) ");
    EXPECT_EQ(cell(d, 5, 1), "");
    EXPECT_EQ(d.control("Form13.lblmsg").state().caption,
              "各地点の極値のみを使用し、上位２０位まで表示しています。\r\nなお、同値の場合は地点番号の大きい"
              "地点を上位にしています。");
    d.click("Form13.mnu_copy");
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに貼りつけました");
    d.answer("ok");
    EXPECT_EQ(
        d.clipboard().rfind("「日最高気温の高い方から」の上位ランク（各地点極値のみ）\r\n順位・月\t1月\t", 0),
        0u);
    d.click("Form13.mnu_close");
    EXPECT_FALSE(d.form("Form13").loaded());

    // The ranked values: five places, a station may hold several; its later rank stands above an equal one.
    t.national("rank/rank6.txt", 6,
               {{401,
                 {fx::rank_field(300, 8, 1990, 1, 5), fx::rank_field(300, 8, 1991, 1, 5),
                  fx::rank_field(290, 1, 1992, 1, 5), fx::rank_field(280, 4, 1993, 1, 5),
                  fx::rank_field(270, 7, 1994, 1, 5), fx::rank_field(999, 8, 1995, 1, 5)}}});
    // The item is still selected in the menu, so the start alone opens the choice again and the
    // new file is read.
    d.click("Form2.cmdstart");
    d.click("form14.Option2");
    d.click("form14.cmdselect");
    // Five places and the heading. The grid reference was taken before the window was closed, so
    // the grid object has to outlive the unloading of its form.
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(cell(d, 1, 1), "30.0  (稚内 1991/01/05)");
    EXPECT_EQ(cell(d, 2, 1), "30.0  (稚内 1990/01/05)");
    EXPECT_EQ(cell(d, 3, 1),
              "27.0) (稚内 1994/01/05)"); // remarks 1 and 4 never enter; rank 6 is not a candidate
    EXPECT_EQ(cell(d, 4, 1), "");
    EXPECT_EQ(d.control("Form13.lbltitle").state().caption,
              "「日最高気温の高い方から」の上位ランク（各地点複数値あり）");
    EXPECT_EQ(d.control("Form13.lblmsg").state().caption,
              "各地点５位までのデータしかないため、上位５位までしか表示できません。１地点複数の値が表示される"
              "場合があります。"
              "なお、同値の場合は地点番号の大きい地点を上位にしています。");
}

// Values enter a smallest-first list when they are at or below what a place holds. The start
// marker must therefore lie above 15000, or these totals would never get in and the table would
// stay empty.
TEST_F(NationalTest, SmallestFirstTakesValuesAboveFourDigits) {
    Tree t;
    // Annual precipitation in tenths: most values lie above 9999.
    t.national("rank/rank24.txt", 24,
               {{401, {fx::rank_field(15000, 8, 1990)}},
                {662, {fx::rank_field(12000, 8, 1984)}},
                {991, {fx::rank_field(0, 6, 1994)}}});
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    rank(d, false, "04 降水量", "24 年降水量の少ない方から", true);
    auto& g = d.grid("Form13.MSFlexGrid1");
    // A year-only item has the heading column and the whole year, filled from the month 13 lines.
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(cell(d, 0, 1), "全年");
    EXPECT_EQ(cell(d, 1, 1), "－  (1994) ");
    EXPECT_EQ(cell(d, 2, 1), "1200.0  (東京 1984)");
    EXPECT_EQ(cell(d, 3, 1), "1500.0  (稚内 1990)");
    EXPECT_EQ(cell(d, 4, 1), "");
}

// The speeds decide: 240, 234, 230, whatever the directions 99, 16 and 40. The 500 would lead if
// its remark 6 were let in.
TEST_F(NationalTest, WindItemsByTheirSpeed) {
    Tree t;
    t.national("rank/rank1.txt", 1,
               {{401, {fx::wind_field(16, 234, 9, 1990, 1, 2)}},
                {662, {fx::wind_field(99, 240, 5, 1991, 1, 3)}},
                {700, {fx::wind_field(3, 500, 6, 1992, 1, 4)}},    // a dash never enters a wind list
                {990, {fx::wind_field(40, 230, 8, 1993, 1, 5)}}}); // no direction text
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    rank(d, false, "03 風", "01 日最大風速・風向", false);
    EXPECT_EQ(d.grid("Form13.MSFlexGrid1").rows(), 11);
    EXPECT_EQ(cell(d, 1, 1), "24.0 ] VER (東京 1991/01/03)");
    EXPECT_EQ(cell(d, 2, 1), "23.4 ]   N  (稚内 1990/01/02)");
    // Direction 40 has no name and station 990 no index entry, so both leave gaps: the blanks
    // after the speed and the one before the date.
    EXPECT_EQ(cell(d, 3, 1), "23.0   ( 1993/01/05)");
    EXPECT_EQ(cell(d, 4, 1), "");
    EXPECT_EQ(d.control("Form13.lblmsg").state().caption,
              "各地点１０位までのデータしかないため、上位１０位までしか表示できせん。１地点複数の値が表示され"
              "る場合があります。"
              "なお、同値の場合は地点番号の大きい地点を上位にしています。");
}

TEST_F(NationalTest, ThreeMonthItemAndAMissingFile) {
    Tree t;
    t.national("rank/ran354.txt", 54,
               {{401, {fx::rank_field(300, 7, 1990, 1)}}, {662, {fx::rank_field(0, 6, 1991, 2)}}});
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string()});
    rank(d, true, "04 降水量", "54 ３か月間の降水量少ない方から", true);
    auto& g = d.grid("Form13.MSFlexGrid1");
    // Twelve three-month periods and the heading column, with no whole-year column.
    EXPECT_EQ(g.cols(), 13);
    EXPECT_EQ(cell(d, 0, 1), "11～１月");
    // A dash carries year and month, while the value below it shows the year alone.
    EXPECT_EQ(cell(d, 1, 1), "－  (東京 1991/02) ");
    EXPECT_EQ(cell(d, 2, 1), "30.0) (稚内 1990)");
    d.click("Form13.mnu_close");
    d.click("Form2.Picture2");
    d.pick("Form2.lstyoso", "04 降水量");
    d.pick("Form2.lstkomoku", "53 ３か月間の降水量多い方から");
    // The procedure is run a second time and the lists are picked again before the start, as in
    // the first ranking.
    d.call([&] { dynamic_cast<peakbook::MenuWindow&>(d.form("Form2")).top10_hyoji(); });
    d.pick("Form2.lstyoso", "04 降水量");
    d.pick("Form2.lstkomoku", "53 ３か月間の降水量多い方から");
    d.click("Form2.cmdstart");
    d.click("form14.cmdselect");
    ASSERT_NE(d.box(), nullptr);
    // The one-month file is not tried instead: the message names ran353.txt, and the table still
    // opens with empty cells after the answer.
    EXPECT_EQ(d.box()->msg.prompt, t.data().string() + "/rank/ran353.txtがありません");
    d.answer("ok");
    EXPECT_EQ(cell(d, 1, 1), "");
}

TEST_F(NationalTest, ANarrowScreenTakesTheSmallerLayout) {
    Tree t;
    t.national("rank/rank6.txt", 6, {{401, {fx::rank_field(300, 8, 1990, 1, 5)}}});
    Driver d;
    // 933 pixels are 13995 twips: narrow.
    d.start("peakbook", DriverOptions{.dir = t.prog().string(), .screen_width = 933, .screen_height = 700});
    rank(d, false, "02 気温", "06 日最高気温の高い方から", true);
    auto& g = d.grid("Form13.MSFlexGrid1");
    EXPECT_EQ(g.font().size, 10.5);
    // 933 * 15 - 600 = 13395 twips of usable width.
    const int w = 933 * 15 - 600;
    // 0.75 * 3348.75 + 400 = 2911.5625, which rounds to 2912. No half is involved, so the rounding
    // mode makes no difference.
    EXPECT_EQ(g.col_width(1), static_cast<int>(std::nearbyint(0.75 * (w / 4.0) + 400)));
    d.click("Form13.mnu_close");
    // The per-station and ten-rank tables take the narrow columns too.
    d.click("Form2.Picture1");
    d.click("Form2.lblchiten(401)");
    d.click("Form2.cmdstart");
    auto& s = d.grid("Form5.MSFlexGrid1");
    EXPECT_EQ(s.font().size, 10.5);
    // 0.75 * 2679 + 1500 = 3509.25, hence 3509 for the name column.
    EXPECT_EQ(s.col_width(0), static_cast<int>(std::lround(0.75 * (w / 5.0) + 1500)));
}

} // namespace
