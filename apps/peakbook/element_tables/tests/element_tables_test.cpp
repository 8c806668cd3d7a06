// The per-element, month-rank and all-station windows driven from the menu as a user would, on small trees
// written by the rank-file writer.
#include "apps/peakbook/program.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/rank/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

// Run once for the suite, before a driver asks for the program "peakbook".
void register_peakbook();

namespace {

namespace fs = std::filesystem;
namespace fx = shared::fixtures;
using platform::headless::Driver;
using platform::headless::DriverOptions;

// Builds one line of a rank file; fields[0] is rank 1 and ranks not given keep their default.
// Equal first and last years make a one-year period, which some windows treat differently.
fx::RankLineFields line(int item, int station, int month, std::vector<std::string> fields, int first = 1961,
                        int last = 2004) {
    fx::RankLineFields f;
    f.item = item, f.station = station, f.month = month, f.first_year = first, f.last_year = last;
    // Both limits are needed: the vector may be shorter than ten, and a line has room for ten
    // ranks at most.
    for (std::size_t r = 0; r < fields.size() && r < 10; ++r)
        f.fields[r] = fields[r];
    return f;
}

// The values cover the remarks the tables must show: 8 plain, 7 as ")", 4 and 5 as "]", 6 as a
// dash. Numbers are in tenths for temperatures, so 153 reads 15.3.
struct Tree {
    fx::TempFolder root{"peakbook_elements"};
    fs::path prog() const { return root.path() / "prog"; }
    fs::path data() const { return root.path() / "data"; }
    Tree() {
        fs::create_directories(prog());
        EXPECT_EQ(shared::write_settings_file(prog().string() + "/peakbook_zurude.txt", data().string()),
                  platform::files::FileError::none);
        // Station 401: item 6 in January (ten ranks) and the whole year, item 21 (year only), wind item 1.
        write("surface/rank/srank.401",
              {line(6, 401, 1,
                    {fx::rank_field(153, 8, 1990, 1, 5), fx::rank_field(150, 5, 1991, 1, 6),
                     fx::rank_field(0, 6, 1992, 1, 7)}),
               line(6, 401, 13, {fx::rank_field(352, 8, 1994, 8, 5)}),
               line(21, 401, 13, {fx::rank_field(88, 7, 1990)}),
               line(1, 401, 1, {fx::wind_field(99, 245, 8, 1991, 1, 27)})});
        // Station 412 has no file; 662 a one-year period for item 6.
        write("surface/rank/srank.662", {line(6, 662, 1, {fx::rank_field(-5, 4, 2004, 1, 2)}, 2004, 2004),
                                         line(6, 662, 13, {fx::rank_field(380, 8, 2004, 8, 2)}, 2004, 2004)});
        // Three-month: 401 and 991.
        write("surface/rank_3month/srank3m.401",
              {line(51, 401, 1, {fx::rank_field(253, 4, 1994), fx::rank_field(250, 5, 1995)}),
               line(57, 401, 3, {fx::rank_field(12, 7, 2004)})});
        // Station 991 has a three-month file only and 662 a one-month file only, so the second
        // station in the tables changes with the period kind.
        write("surface/rank_3month/srank3m.991",
              {line(51, 991, 1, {fx::rank_field(270, 8, 2004)}, 2004, 2004)});
    }
    // Takes a path relative to the data folder, so a test can add its own station files before it
    // starts the driver.
    void write(const std::string& rel, const std::vector<fx::RankLineFields>& lines) const {
        fx::write_bytes(data(), rel, fx::rank_file(lines));
    }
};

// Leaves Form6 loaded with the item. The three-month option is switched on but never off, so
// within one driver the one-month items have to come first.
void pick_item(Driver& d, bool three, const std::string& group, const std::string& item) {
    if (three)
        d.click("Form2.Option2");
    d.click("Form2.cmdyosobetu_hyoji");
    d.pick("Form2.lstyoso", group);
    d.pick("Form2.lstkomoku", item);
    d.click("Form2.cmdstart");
}

class ElementTablesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_peakbook(); }
    static std::string caption(Driver& d, const std::string& t) { return d.control(t).state().caption; }
};

TEST_F(ElementTablesTest, PerElementRoadOfAOneMonthItem) {
    Tree t;
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string(), .screen_width = 1280, .screen_height = 1024});
    pick_item(d, false, "02 気温", "06 日最高気温の高い方から");
    ASSERT_TRUE(d.form("Form6").visible());
    EXPECT_FALSE(d.form("Form3").loaded());
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "「日最高気温の高い方から」の月別極値一覧");
    auto& g = d.grid("Form6.MSFlexGrid1");
    // Head plus two stations: 412 has no file and 991 no one-month file, and neither gets a row.
    ASSERT_EQ(g.rows(), 3); // stations 401 and 662
    // Station, period, whole year and twelve months. Month m stands in column m + 2, so January is
    // column 3 and December column 14.
    ASSERT_EQ(g.cols(), 15);
    EXPECT_EQ(g.text_matrix(0, 0), "番号・名");
    EXPECT_EQ(g.text_matrix(0, 2), "全年");
    EXPECT_EQ(g.text_matrix(0, 3), "1月");
    EXPECT_EQ(g.text_matrix(1, 0), "401 稚内");
    EXPECT_EQ(g.text_matrix(1, 1), "1961～2004");
    EXPECT_EQ(g.text_matrix(1, 2), "35.2  (1994/08/05)");
    EXPECT_EQ(g.text_matrix(1, 3), "15.3  (1990/01/05)");
    // February has no line in the file, which shows as an empty cell. A dash is kept for a rank
    // that is present with remark 6.
    EXPECT_EQ(g.text_matrix(1, 4), "");
    // One year of statistics: the period shows, the values do not.
    EXPECT_EQ(g.text_matrix(2, 0), "662 東京");
    EXPECT_EQ(g.text_matrix(2, 1), "2004～2004");
    EXPECT_EQ(g.text_matrix(2, 3), "");
    // Screen 1280 pixels: 19200 twips, wide.
    const double u = (19200 - 600) / 8.0;
    // Here u = 18600 / 8 = 2325, so the name column is 2025 twips and a month column 2725.
    EXPECT_EQ(g.col_width(0), static_cast<int>(std::nearbyint(u - 300)));
    EXPECT_EQ(g.col_width(3), static_cast<int>(std::nearbyint(u + 400)));
    // Clicks that do nothing: a data row, the station and period columns.
    for (auto [r, c] : {std::pair{1, 3}, std::pair{0, 0}, std::pair{0, 1}}) {
        d.cell("Form6.MSFlexGrid1", r, c);
        EXPECT_FALSE(d.form("Form1").loaded());
    }
    // Clicks count in the head row from column 2 on. This one opens the rank window for January.
    d.cell("Form6.MSFlexGrid1", 0, 3);
    ASSERT_TRUE(d.form("Form1").visible());
    EXPECT_EQ(caption(d, "Form1.lbltitle"), "「日最高気温の高い方から」の10位までの順位  (1月)");
    auto& r = d.grid("Form1.MSFlexGrid1");
    ASSERT_EQ(r.rows(), 3);
    // Station, period and ten ranks, so rank n is in column n + 1.
    ASSERT_EQ(r.cols(), 12);
    EXPECT_EQ(r.text_matrix(0, 11), "第10位");
    EXPECT_EQ(r.text_matrix(1, 2), "15.3  (1990/01/05)");
    EXPECT_EQ(r.text_matrix(1, 3), "15.0] (1991/01/06)");
    EXPECT_EQ(r.text_matrix(1, 4), "－");
    // A one-year period still shows its ranks here.
    EXPECT_EQ(r.text_matrix(2, 2), "-0.5] (2004/01/02)");
    d.click("Form1.mnu_copy");
    EXPECT_EQ(d.box()->msg.prompt, "クリップボードに貼りつけました");
    d.answer("ok");
    // rfind with position 0 tests the beginning only: the title, then the head row with tabs
    // between cells and CRLF between lines.
    EXPECT_EQ(d.clipboard().rfind(
                  "「日最高気温の高い方から」の10位までの順位  (1月)\r\n番号・名\t統計期間\t第１位\t", 0),
              0u);
    // The whole year, from the same window.
    d.cell("Form6.MSFlexGrid1", 0, 2);
    EXPECT_EQ(caption(d, "Form1.lbltitle"), "「日最高気温の高い方から」の10位までの順位  (全年)");
    EXPECT_EQ(r.text_matrix(1, 2), "35.2  (1994/08/05)");
    // The period kind of the load holds while the window is open.
    d.click("Form2.Option2");
    // Form2 now stands on three months, but Form6 was loaded with one-month data. Column 14 must
    // still mean December, not a three-month period.
    d.cell("Form6.MSFlexGrid1", 0, 14);
    EXPECT_EQ(caption(d, "Form1.lbltitle"), "「日最高気温の高い方から」の10位までの順位  (12月)");
    d.click("Form6.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(
        d.clipboard().rfind("「日最高気温の高い方から」の月別極値一覧\r\n番号・名\t統計期間\t全年\t1月\t", 0),
        0u);
    d.click("Form6.mnu_close");
    EXPECT_FALSE(d.form("Form6").loaded());
    // The rank window does not depend on the window that opened it and stays when Form6 closes.
    EXPECT_TRUE(d.form("Form1").visible());
}

TEST_F(ElementTablesTest, YearOnlyAndThreeMonthItems) {
    Tree t;
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string(), .screen_width = 1280, .screen_height = 1024});
    pick_item(d, false, "02 気温", "21 年平均気温の高い方から");
    auto& g = d.grid("Form6.MSFlexGrid1");
    // A year-only item drops the month columns and keeps station, period and whole year. Station
    // 662 has no line of item 21, so one row is left under the head.
    ASSERT_EQ(g.cols(), 3);
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.text_matrix(1, 2), "8.8) (1990)");
    EXPECT_EQ(g.col_width(2), static_cast<int>(std::nearbyint((19200 - 600) / 8.0)));
    d.click("Form6.mnu_close");
    pick_item(d, true, "02 気温", "51 ３か月間の平均気温高い方から");
    // The grid reference taken before the close is used again, so the grid must survive closing
    // and reopening Form6. The columns are now station, period and twelve three-month periods,
    // with no whole year.
    ASSERT_EQ(g.cols(), 14);
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(caption(d, "Form6.lbltitle"), "「３か月間の平均気温高い方から」の極値一覧");
    EXPECT_EQ(g.text_matrix(0, 2), "11～１月");
    EXPECT_EQ(g.text_matrix(1, 2), "25.3] (1994)");
    EXPECT_EQ(g.text_matrix(2, 0), "991 南鳥島");
    EXPECT_EQ(g.text_matrix(2, 2), ""); // one year
    d.cell("Form6.MSFlexGrid1", 0, 2);
    EXPECT_EQ(caption(d, "Form1.lbltitle"), "「３か月間の平均気温高い方から」の５位までの順位(11～１月)");
    auto& r = d.grid("Form1.MSFlexGrid1");
    // The same field, 253 with remark 4, reads "25.3] (1994)" in Form6 and "<=25.3  (1994)" here.
    // The rank window also shows the one-year value of 991 that Form6 leaves empty.
    EXPECT_EQ(r.text_matrix(1, 2), "<=25.3  (1994)");
    EXPECT_EQ(r.text_matrix(2, 2), "27.0  (2004)");
}

TEST_F(ElementTablesTest, AllStationLayoutsOfBothKinds) {
    Tree t;
    Driver d;
    d.start("peakbook", DriverOptions{.dir = t.prog().string(), .screen_width = 1280, .screen_height = 1024});
    d.click("Form2.cmdall_kyokuchi");
    d.click("Form2.cmdstart");
    ASSERT_TRUE(d.form("Form7").visible());
    EXPECT_FALSE(d.form("Form3").loaded());
    auto& l = d.control("Form7.lsttuki").state();
    // Twelve months and then the whole year at index 12, which is the one chosen on opening.
    ASSERT_EQ(l.items.size(), 13u);
    EXPECT_EQ(l.items[0].text, " 1月");
    EXPECT_EQ(l.list_index, 12);
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "極値一覧  (全年)");
    auto& g = d.grid("Form7.MSFlexGrid1");
    ASSERT_EQ(g.rows(), 37);
    ASSERT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text_matrix(0, 0), "要素＼地点");
    EXPECT_EQ(g.text_matrix(0, 1), "47401 稚内");
    EXPECT_EQ(g.text_matrix(0, 2), "47662 東京");
    // Item 6 is in row 7 and item 21 in row 22: the head and one more row stand before item 1.
    EXPECT_EQ(g.text_matrix(7, 1), "35.2  (1994/08/05)");
    EXPECT_EQ(g.text_matrix(7, 2), ""); // one year
    EXPECT_EQ(g.text_matrix(22, 1), "8.8) (1990)");
    d.pick("Form7.lsttuki", " 1月");
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "極値一覧  (1月)");
    // The wind field was written with 99 and 245; 99 shows as VER and 245 as 24.5.
    EXPECT_EQ(g.text_matrix(2, 1), "24.5 VER  (1991/01/27)");
    // Item 21 has a line for month 13 only, so its cell empties when January is picked.
    EXPECT_EQ(g.text_matrix(22, 1), "");
    d.click("Form7.mnu_change");
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "要素別極値一覧  (1月)");
    // The change swaps the axes: 37 rows by 3 columns become 3 by 37, and the chosen month is
    // kept.
    ASSERT_EQ(g.rows(), 3);
    ASSERT_EQ(g.cols(), 37);
    EXPECT_EQ(g.text_matrix(0, 0), "地点＼要素");
    EXPECT_EQ(g.text_matrix(1, 0), "47401 稚内");
    EXPECT_EQ(g.text_matrix(0, 1), "降雪の深さ月合計");
    EXPECT_EQ(g.text_matrix(1, 2), "24.5 VER  (1991/01/27)");
    EXPECT_EQ(g.col_width(28) - g.col_width(27), 350);
    d.click("Form7.mnu_clip");
    d.answer("ok");
    EXPECT_EQ(d.clipboard().rfind("要素別極値一覧  (1月)\r\n地点＼要素\t降雪の深さ月合計\t", 0), 0u);
    d.click("Form7.mnu_change");
    // A second change must bring back the first layout with the same month and values.
    EXPECT_EQ(g.rows(), 37);
    EXPECT_EQ(g.text_matrix(2, 1), "24.5 VER  (1991/01/27)");
    d.click("Form7.mnu_close");
    EXPECT_FALSE(d.form("Form7").loaded());

    d.click("Form2.Option2");
    d.click("Form2.cmdall_kyokuchi");
    d.click("Form2.cmdstart");
    // Three-month data has no whole year, so there are twelve entries and the first is chosen.
    EXPECT_EQ(d.control("Form7.lsttuki").state().items.size(), 12u);
    EXPECT_EQ(d.control("Form7.lsttuki").state().list_index, 0);
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "３か月別極値一覧  (11～１月)");
    ASSERT_EQ(g.rows(), 12);
    ASSERT_EQ(g.cols(), 3);
    EXPECT_EQ(g.text_matrix(0, 2), "47991 南鳥島");
    EXPECT_EQ(g.text_matrix(1, 1), "***"); // remark 4 in items 51-56
    EXPECT_EQ(g.text_matrix(1, 2), "");    // one year
    EXPECT_EQ(g.text_matrix(2, 1), "");    // no line of item 52
    d.click("Form7.mnu_change");
    EXPECT_EQ(caption(d, "Form7.lbltitle"), "要素別３か月極値一覧  (11～１月)");
    // The two layouts treat the same data differently: remark 4 is hidden as "***" in the first
    // but shown as "25.3]" here, and a one-year period is blank there but shown here.
    EXPECT_EQ(g.text_matrix(1, 1), "25.3] (1994)");
    EXPECT_EQ(g.text_matrix(2, 1), "27.0  (2004)"); // the one-year period shows here
    // The item names take a head row of double height; one twip of difference is allowed for
    // rounding.
    EXPECT_NEAR(g.row_height(0), 2 * g.row_height(1), 1);
    d.pick("Form7.lsttuki", " 1- 3月");
    // Period 3 of the file is January to March. Item 57 is in column 7, and its 12 shows without a
    // decimal place, unlike the temperatures.
    EXPECT_EQ(g.text_matrix(1, 7), "12) (2004)");
}

TEST_F(ElementTablesTest, ManyStationsAndANarrowScreen) {
    Tree t;
    // 170 station files of the index's numbers 1-170 would need an index of them: write the index too.
    std::string csv = "a,b,c,d,e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r\r\n";
    // 162 stations reach the number named in the message below. Files 401 and 662 of the tree
    // remain but are not in this index, so they add no column.
    for (int s = 1; s <= 162; ++s) {
        csv += std::to_string(47000 + s) + ",地点" + std::to_string(s) + ",,,,,,,\r\n";
        t.write("surface/rank/srank." + std::to_string(s),
                {line(6, s, 13, {fx::rank_field(s, 8, 1990, 8, 1)})});
    }
    fx::write_cp932(t.prog(), "surface_station_index.csv", csv);
    Driver d;
    // 933 pixels are 13995 twips: narrow.
    d.start("peakbook", DriverOptions{.dir = t.prog().string(), .screen_width = 933, .screen_height = 700});
    d.click("Form2.cmdall_kyokuchi");
    d.click("Form2.cmdstart");
    // The message comes up already when the count reaches 162, and after the answer the window
    // must still show all stations.
    ASSERT_NE(d.box(), nullptr);
    EXPECT_EQ(d.box()->msg.prompt,
              "地点数が 162 になりましたので、配列(現在162とってある)を大きくしてください。");
    d.answer("ok");
    auto& g = d.grid("Form7.MSFlexGrid1");
    EXPECT_EQ(g.cols(), 163);
    EXPECT_EQ(g.font().size, 10.5);
    // Column 162 is the last station, and its value of 162 tenths shows that nothing was cut off
    // at the limit.
    EXPECT_EQ(g.text_matrix(7, 162), "16.2  (1990/08/01)");
    d.click("Form7.mnu_close");
    pick_item(d, false, "02 気温", "06 日最高気温の高い方から");
    auto& e = d.grid("Form6.MSFlexGrid1");
    EXPECT_EQ(e.rows(), 163);
    EXPECT_EQ(e.font().size, 10.5);
    // The narrow screen divides by 5 instead of 8 and scales by 0.75: 13395 / 5 = 2679, times 0.75
    // is 2009.25, less 300 gives 1709 after rounding.
    EXPECT_EQ(e.col_width(0), static_cast<int>(std::nearbyint(0.75 * ((933 * 15 - 600) / 5.0) - 300)));
}

} // namespace
