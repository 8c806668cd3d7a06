// The comparisons with the normals, as a user reaches them: the monthly comparison of the statistics table,
// the snow ratios of the snow table, the copy of the comparison window and the distribution map; and the
// comparison rules as tables of cases.
#include "apps/dadev/compare.h"
#include "apps/dadev/plot_window.h"
#include "apps/dadev/tests/harness.h"
#include "shared/normals/fixtures.h"

#include <algorithm>
#include <variant>

namespace {

using namespace dadev::testing;
namespace s10 = shared::s10dm;
namespace fx = shared::fixtures;

// A normals line of one element whose April cell holds `april` (or a flag), the other months 0.
std::string normals(int station, int element, fx::NormalsCell april) {
    // Thirteen cells are filled and only the fourth gets the given one. The others are present
    // zeros, so a reader that takes the wrong month finds 0 and not a missing normal.
    fx::NormalsLineFields f;
    f.station = std::to_string(47000 + station);
    f.element = element;
    for (int m = 1; m <= 13; ++m)
        f.cells.push_back(m == 4 ? april : fx::present(0));
    return fx::normals_line(f);
}

// Three stations of April 1995, each for a different path: 401 has complete values, 402 has
// doubtful, missing and negative ones, and 403 is in the index without a statistics file. Expected
// cells in the tests below are worked out from these numbers.
struct Compared : Tree {
    explicit Compared(bool with_normals = true) {
        // The second number of each entry is chosen for its mark in April 1995: 999999 gives "＃",
        // 199504 has just begun and gives "＊", and 199505 is still a month ahead and gives a
        // blank.
        write_prog("sekisetu.dat",
                   dadev::fixtures::snow_file({{401, 999999, 0}, {402, 199504, 0}, {403, 199505, 0}}));
        index(1995, {4}, stations({401, 402, 403}));
        s10::LineBuilder a(401, 1995, 4, 4);
        // The last digit is the remark code: 101328 is 10132 tenths with code 8. The positions are
        // those kStatsColumns lists for pressure, temperature, humidity, precipitation and
        // sunshine.
        a.cell(43, 48, 101328)
            .cell(57, 61, 1528)
            .cell(104, 107, 758)
            .cell(247, 252, 12348)
            .cell(223, 227, 1508);
        a.cell(296, 300, 308).cell(291, 295, 8);
        s10::LineBuilder b(402, 1995, 4, 4);
        // The value -38 is -3 tenths with code 8, so the code has to be split off correctly below
        // zero too. 5004 carries code 4, and 11 is code 1, a missing value.
        b.cell(43, 48, 101208).cell(57, 61, -38).cell(104, 107, 708).cell(247, 252, 5004).cell(223, 227, 11);
        b.cell(296, 300, 254).cell(291, 295, 124);
        stats(1995, 401, {a});
        stats(1995, 402, {b});
        // 403 has no record at all.
        if (with_normals) {
            std::vector<std::string> lines{"header"};
            for (int s : {401, 402, 403}) {
                // Normals carry no remark code and use the unit of the value they are compared
                // with, so pressure 10132 against 10120 differs by 12 tenths.
                lines.push_back(normals(s, 100, fx::present(10120)));
                lines.push_back(normals(s, 500, fx::present(s == 402 ? 10 : 152)));
                lines.push_back(normals(s, 2000, fx::present(79)));
                lines.push_back(normals(s, 4000, fx::present(1000)));
                lines.push_back(normals(s, 3500, s == 402 ? fx::not_applicable() : fx::present(150)));
                lines.push_back(normals(s, 6200, fx::present(s == 401 ? 20 : 40)));
                lines.push_back(normals(s, 6000, fx::present(12)));
            }
            fx::write_normals_file(prog(), "surf_normal_7element.csv", lines);
        }
    }
};

class CompareTest : public DadevTest {
  protected:
    // The month is chosen before a table is opened, because the table is built for the month
    // selected at that moment.
    void open_april(Driver& d, const Tree& t) {
        open_year(d, t, 1995);
        click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    }
};

TEST_F(CompareTest, MonthlyComparisonCells) {
    Compared t;
    Driver d;
    open_april(d, t);
    click_frame_menu(d, "frmMDI.mnumonth1");
    // A month chosen after the table is built does not change the normals compared.
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    d.click("frmtuki.mnu_heinensa");
    ASSERT_TRUE(d.form("frmheinen").visible());
    auto& g = d.grid("frmheinen.MSFlexGrid1");
    EXPECT_EQ(caption(d, "frmheinen.lbltitle"), "1995年4月統計値の平年差（比）");
    EXPECT_EQ(caption(d, "frmheinen.lblmsg"), "平年値の統計期間は、1971～2000年です。");
    EXPECT_EQ(g.cols(), 15);
    EXPECT_EQ(g.text_matrix(2, 1), "1013.2 ");
    // 10132 - 10120 = 12 tenths. Below, humidity is 75 - 79 = -4, precipitation 1234 / 1000 gives
    // 123 percent and sunshine 150 / 150 gives 100.
    EXPECT_EQ(g.text_matrix(2, 2), "1.2");
    EXPECT_EQ(g.text_matrix(2, 5), "0.0");
    EXPECT_EQ(g.text_matrix(2, 7), "75 ");
    EXPECT_EQ(g.text_matrix(2, 8), "-4");
    EXPECT_EQ(g.text_matrix(2, 11), "123");
    EXPECT_EQ(g.text_matrix(2, 14), "100");
    // 402: a code-4 precipitation, a missing sunshine and a negative temperature compared.
    EXPECT_EQ(g.text_matrix(3, 10), "50.0]");
    EXPECT_EQ(g.text_matrix(3, 11), "");
    EXPECT_EQ(g.text_matrix(3, 13), "× ");
    EXPECT_EQ(g.text_matrix(3, 14), "");
    // -3 tenths less the normal of 10 tenths is -13, shown as -1.3.
    EXPECT_EQ(g.text_matrix(3, 5), "-1.3");
    EXPECT_EQ(g.text_matrix(3, 2), "0.0");
    // 403 had no record: its values are blank and it is not compared.
    for (int c : {2, 5, 8, 11, 14})
        EXPECT_EQ(g.text_matrix(4, c), "") << c;

    d.click("frmheinen.mnu_clip");
    d.answer("ok");
    std::string clip = d.clipboard();
    // The title ends at the first line break, so this cuts out the line after it, the first
    // heading line.
    std::string first = clip.substr(clip.find("\r\n") + 2);
    first = first.substr(0, first.find("\r\n"));
    // Ten tabs separate eleven cells, while the grid has fifteen columns: four columns are left
    // out of the copy.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 10);
    EXPECT_EQ(clip.find("---"), std::string::npos);

    // The map of the sunshine ratios.
    d.cell("frmheinen.MSFlexGrid1", 2, 14);
    ASSERT_TRUE(d.form("frmplot").visible());
    EXPECT_EQ(caption(d, "frmplot.lbltitle2"), "日照時間平年比");
    EXPECT_EQ(caption(d, "frmplot.lbltitle1"), "1995年4月統計値");
    // Counts the circles among the items drawn on the map; each call reads the surface anew, so it
    // can be repeated after every click.
    auto circles = [&] {
        int n = 0;
        for (const auto* item :
             dynamic_cast<platform::ui::PictureBox&>(d.control("frmplot.Picture1")).surface().items())
            n += std::holds_alternative<platform::draw::CircleItem>(*item);
        return n;
    };
    // Six circles are there whatever the data. Only 401 adds one, as 402 has no sunshine value and
    // 403 no record.
    EXPECT_EQ(circles(), 6 + 1);
    // Another column starts from the bare map: 401 and 402 have temperature differences.
    d.cell("frmheinen.MSFlexGrid1", 2, 5);
    // Circles left over from the sunshine map would make this nine.
    EXPECT_EQ(circles(), 6 + 2);
    EXPECT_EQ(caption(d, "frmplot.lbltitle2"), "平均気温平年差");
    // Value columns draw nothing.
    d.cell("frmheinen.MSFlexGrid1", 2, 4);
    // The count stays at eight because the click leaves the temperature map as it was.
    EXPECT_EQ(circles(), 6 + 2);
}

TEST_F(CompareTest, WithoutANormalsFileEveryComparisonIsEmpty) {
    Compared t(false);
    Driver d;
    // Bare: the normals file shipped beside the program is left out.
    d.start("dadev", DriverOptions{.dir = t.prog().string(), .bare = true});
    d.pick("frmEdit.lstYear", " 1995");
    d.click("frmEdit.cmdstart");
    click_frame_menu(d, "frmMDI.mnuMonthselectMonth(4)");
    click_frame_menu(d, "frmMDI.mnumonth1");
    d.click("frmtuki.mnu_heinensa");
    auto& g = d.grid("frmheinen.MSFlexGrid1");
    // The observed values do not depend on the normals file; only the comparison columns go empty.
    EXPECT_EQ(g.text_matrix(2, 1), "1013.2 ");
    for (int r : {2, 3, 4})
        for (int c : {2, 5, 8, 11, 14})
            EXPECT_EQ(g.text_matrix(r, c), "") << r << " " << c;
}

TEST_F(CompareTest, SnowRatiosMarksAndTheNoteOfTheMode) {
    Compared t;
    Driver d;
    open_april(d, t);
    // The monthly comparison is opened first on purpose: the snow comparison then uses the same
    // window and has to replace its title, its note and its columns, 15 before and 6 after.
    click_frame_menu(d, "frmMDI.mnumonth1");
    d.click("frmtuki.mnu_heinensa");
    click_frame_menu(d, "frmMDI.mnusnow");
    d.click("frmsnow.mnu_heinensa");
    auto& g = d.grid("frmheinen.MSFlexGrid1");
    EXPECT_EQ(caption(d, "frmheinen.lbltitle"), "1995年4月集計値（積雪・降雪）の平年比");
    EXPECT_EQ(caption(d, "frmheinen.lblmsg"),
              "平年値の統計期間は、1971～2000寒候年（1970年秋～2000年春）です。");
    EXPECT_EQ(g.cols(), 6);
    EXPECT_EQ(g.text_matrix(2, 0), "＃401 地点401");
    EXPECT_EQ(g.text_matrix(3, 0), "＊402 地点402");
    EXPECT_EQ(g.text_matrix(4, 0), "　403 地点403");
    EXPECT_EQ(g.text_matrix(2, 1), "30 ");
    EXPECT_EQ(g.text_matrix(2, 2), "150");
    // 25 / 40 is 62.5 percent, and the half goes up to 63.
    EXPECT_EQ(g.text_matrix(3, 2), "63");
    EXPECT_EQ(g.text_matrix(2, 4), "0 ");
    // A depth of 0 against a normal of 12 gives a ratio of 0, which is left empty and not shown as
    // "0".
    EXPECT_EQ(g.text_matrix(2, 5), "");
    EXPECT_EQ(g.text_matrix(3, 4), "12]");
    // The value 12 has code 4, yet it is compared: 12 / 12 gives 100.
    EXPECT_EQ(g.text_matrix(3, 5), "100");
    d.click("frmheinen.mnu_clip");
    d.answer("ok");
    std::string clip = d.clipboard();
    std::string first = clip.substr(clip.find("\r\n") + 2);
    first = first.substr(0, first.find("\r\n"));
    EXPECT_EQ(first, "官署名／要素\t最深積雪\t平年比\t降雪の深さの月合計\t平年比");
    // A click in the heading row opens the map of its column too.
    d.cell("frmheinen.MSFlexGrid1", 0, 2);
    EXPECT_EQ(caption(d, "frmplot.lbltitle1"), "1995年4月集計値（積雪・降雪）");
}

TEST(CompareRules, DifferencesRatiosAndMarkers) {
    using namespace dadev;
    // The text is worked out while the table is built, and `what` names the case when a comparison
    // fails. The last argument of the functions under test tells whether the station has a record;
    // false empties the cell whatever the value. In "negative with code 1", -11 is -1 with code 1,
    // so a missing value must be recognised below zero too. "sunshine half up" is 125 / 1000, or
    // 12.5 percent, giving 13.
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"pressure above", difference_tenths(101328, 10120, true), "1.2"},
        {"zero", difference_tenths(1528, 152, true), "0.0"},
        {"no normal", difference_tenths(1528, kNoNormal, true), ""},
        {"dash normal", difference_tenths(1528, kDashNormal, true), ""},
        {"missing value", difference_tenths(11, 100, true), ""},
        {"negative with code 1", difference_tenths(-11, 0, true), ""},
        {"negative with code 2", difference_tenths(-32, 0, true), ""},
        {"no record", difference_tenths(0, 100, false), ""},
        {"humidity", difference_whole(758, 79, true), "-4"},
        {"precipitation", precipitation_ratio(12348, 1000, true), "123"},
        {"precipitation code 4", precipitation_ratio(5004, 1000, true), ""},
        {"precipitation N 0", precipitation_ratio(5008, 0, true), ""},
        {"precipitation code 6", precipitation_ratio(6, 1000, true), ""},
        {"sunshine half up", sunshine_ratio(1258, 1000, true), "13"},
        {"sunshine code 1", sunshine_ratio(11, 1000, true), ""},
        {"snow 62.5", snow_ratio(254, 40, true), "63"},
        {"snow code 4 kept", snow_ratio(304, 20, true), "150"},
        {"snow rounds to 0", snow_ratio(8, 12, true), ""},
        {"snow N 0", snow_ratio(308, 0, true), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.what;
    EXPECT_EQ(snow_mark(999999, 1995, 4), "＃");
    // The entry is a year and month, and the mark already applies in that month itself; the next
    // case, one month later, is still blank.
    EXPECT_EQ(snow_mark(199504, 1995, 4), "＊");
    EXPECT_EQ(snow_mark(199505, 1995, 4), "　");
    EXPECT_EQ(snow_mark(-1, 1995, 4), "　");
    EXPECT_EQ(snow_mark(1, 1995, 4), "　");
}

TEST(CompareRules, NormalsOfTheMonthByFlag) {
    using namespace dadev;
    // One line for each way a normal can be absent: flagged missing, flagged not applicable, an
    // element that has no slot, and a line with blank cells. Station 992 has no expectation of its
    // own; the reader only has to get past it.
    std::vector<std::string> lines{"header",
                                   normals(401, 100, fx::present(10120)),
                                   normals(402, 100, fx::missing()),
                                   normals(403, 100, fx::not_applicable()),
                                   normals(404, 9999, fx::present(1)),
                                   "12 47405 0100 30 1971 2000 " + std::string(200, ' '),
                                   normals(992, 100, fx::present(1))};
    auto n = read_month_normals(lines, 4, kMonthlySlots);
    EXPECT_EQ(n.at(1, 401), 10120);
    EXPECT_EQ(n.at(1, 402), kNoNormal);
    // Not applicable keeps a marker of its own, apart from kNoNormal, although difference_tenths
    // gives an empty text for both.
    EXPECT_EQ(n.at(1, 403), kDashNormal);
    EXPECT_EQ(n.at(1, 404), kNoNormal);
    EXPECT_EQ(n.at(1, 405), kNoNormal);
    // The May cell is a present 0, which is a real normal and must not turn into kNoNormal.
    EXPECT_EQ(read_month_normals(lines, 5, kMonthlySlots).at(1, 401), 0);
}

TEST(PlotRules, ClassesAndPlaces) {
    using namespace dadev;
    struct Case {
        PlotKind kind;
        double v;
        int cls;
    };
    // The cases sit on both sides of class limits. Above zero a limit belongs to the upper class,
    // 1.0 being class 5 and 0.9 class 4; below zero it belongs to the lower one, -2.0 being class
    // 1 and -1.9 class 2. Zero itself counts with the positive side, class 4.
    const Case cases[] = {
        {PlotKind::temperature, 1.0, 5},  {PlotKind::temperature, 0.9, 4},  {PlotKind::temperature, -2.0, 1},
        {PlotKind::temperature, -1.9, 2}, {PlotKind::temperature, 0.0, 4},  {PlotKind::temperature, -0.1, 3},
        {PlotKind::precipitation, 39, 1}, {PlotKind::precipitation, 40, 2}, {PlotKind::precipitation, 170, 6},
        {PlotKind::humidity, -11, 1},     {PlotKind::humidity, 0, 4},       {PlotKind::sunshine, 140, 6},
        {PlotKind::snow, 100, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plot_class(c.kind, c.v), c.cls) << c.v;
    auto p = plot_point(2300, 12400);
    EXPECT_DOUBLE_EQ(p.x, 1200);
    EXPECT_DOUBLE_EQ(p.y, 7500);
    EXPECT_EQ(plot_classes(PlotKind::pressure)[0].upper, "-2.0hPa");
    // The lowest class is open downwards, so its lower label is seven blanks, as wide as
    // "-2.0hPa".
    EXPECT_EQ(plot_classes(PlotKind::pressure)[0].lower, "       ");
}

} // namespace
