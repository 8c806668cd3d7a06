// The graph preparation's scale by table, and the graph windows driven through their display lists: draw1
// and draw2 on the picture box and on the printer, the captions, the slots.
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "apps/seriesview/graph_draw.h"
#include "platform/draw/surface.h"
#include "platform/files/drives.h"
#include "platform/files/path.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

void register_seriesview();

namespace {

namespace fs = std::filesystem;
using platform::headless::Driver;
using seriesview::GraphData;
using seriesview::fixtures::flat_line;
using shared::fixtures::TempFolder;

GraphData data_of(std::vector<std::pair<int, int>> year_values, int code = 5, float factor = 0.1f,
                  int month = 0) {
    GraphData g;
    g.el = {code, "気温", 1, "℃", factor};
    g.graph_month = month;
    g.series.first_year = year_values.front().first;
    g.series.last_year = year_values.back().first;
    for (int y = g.series.first_year; y <= g.series.last_year; ++y) {
        seriesview::SeriesYear sy{};
        for (auto [yy, v] : year_values)
            if (yy == y)
                for (std::size_t m = 1; m <= 13; ++m)
                    sy[m] = {v, 3};
        g.series.data.push_back(sy);
        g.series.break_no.push_back(0);
    }
    return g;
}

TEST(Maesyori, TheScaleByTheExamples) {
    struct Case {
        std::vector<std::pair<int, int>> values;
        int code;
        float factor;
        float max, min, step;
        int ticks;
    } cases[] = {
        {{{1961, 123}, {1962, 279}}, 5, 0.1f, 30, 10, 5, 4}, // 12.3 to 27.9
        {{{1961, 0}, {1962, 48}}, 10, 1, 50, 0, 10, 5},      // -10 raised to 0
        {{{1961, 0}, {1962, 48}}, 5, 1, 50, -10, 10, 6},     // temperatures keep it
        {{{1961, 12}, {1962, 30}}, 10, 1, 35, 10, 5, 5},     // 30 is a multiple: the next one
        {{{1961, 0}, {1962, 9}}, 10, 1, 10, 0, 1, 10},       // a target of exactly 3: the smaller step
        {{{1961, 50}, {1962, 250}}, 20, 1, 100, 0, 50, 2},   // code 20 stops at 100
        {{{1961, 2}, {1962, 95}}, 30, 0.1f, 10, 0, 5, 2},    // code 30 stops at 10
        {{{1961, 70}, {1962, 70}}, 5, 1, 100, 70, 10, 3},    // all equal
    };
    for (const Case& c : cases) {
        auto l = seriesview::maesyori(data_of(c.values, c.code, c.factor));
        EXPECT_FLOAT_EQ(l.axis_max, c.max) << c.code;
        EXPECT_FLOAT_EQ(l.axis_min, c.min) << c.code;
        EXPECT_FLOAT_EQ(l.axis_step, c.step) << c.code;
        EXPECT_EQ(l.tick_count, c.ticks) << c.code;
        EXPECT_TRUE(l.usable);
    }
    std::vector<std::pair<int, int>> forty;
    for (int y = 1961; y <= 2000; ++y)
        forty.push_back({y, y});
    auto l = seriesview::maesyori(data_of(forty));
    EXPECT_EQ(l.year_slots, 41);
    EXPECT_NEAR(l.year_pitch, 243.9, 0.05);
    EXPECT_EQ(l.panel_years, 14);
    EXPECT_NEAR(l.panel_year_pitch, 835.7, 0.05);
    auto one = seriesview::maesyori(data_of({{1990, 5}}));
    EXPECT_EQ(one.year_slots, 2);
    EXPECT_EQ(one.panel_years, 1);
}

TEST(Maesyori, NoUsableScaleStillDraws) {
    // No counting value; every value 100 under code 20 (no interval left).
    GraphData none = data_of({{1961, 5}, {1962, 6}});
    for (auto& y : none.series.data)
        for (auto& c : y)
            c.rmk = 1;
    GraphData flat = data_of({{1961, 100}, {1962, 100}}, 20, 1);
    for (GraphData* g : {&none, &flat}) {
        for (int month : {0, 7}) {
            g->graph_month = month;
            auto l = seriesview::maesyori(*g);
            EXPECT_FALSE(l.usable);
            platform::draw::Surface s;
            s.scale(0, 0, 14000, 10000);
            auto look = seriesview::maesyori2(false, 0, 0);
            if (month == 0)
                seriesview::draw2(*g, l, look, {s, false, 0});
            else
                seriesview::draw1(*g, l, look, {s, false, 0});
            std::string d = platform::draw::describe(s);
            EXPECT_NE(d.find("box"), std::string::npos);
            EXPECT_NE(d.find("気温"), std::string::npos);
            EXPECT_EQ(d.find("nan"), std::string::npos);
            EXPECT_EQ(d.find("inf"), std::string::npos);
        }
    }
}

// The items of a drawing that are lines of one colour, and boxes filled in one colour.
int lines_of(const platform::draw::Surface& s, platform::draw::Color c) {
    int n = 0;
    for (const auto* item : s.items())
        if (const auto* l = std::get_if<platform::draw::LineItem>(item); l && l->color == c)
            ++n;
    return n;
}
std::vector<platform::draw::BoxItem> boxes_filled(const platform::draw::Surface& s, platform::draw::Color c) {
    std::vector<platform::draw::BoxItem> v;
    for (const auto* item : s.items())
        if (const auto* b = std::get_if<platform::draw::BoxItem>(item); b && b->filled && b->fill_color == c)
            v.push_back(*b);
    return v;
}

TEST(Draw, LinesBreakAtMissingValuesAndAtPanelEnds) {
    // Four years: two a panel. May of the second year and the fourth year's annual value are missing.
    GraphData g = data_of({{1961, 150}, {1962, 160}, {1963, 170}, {1964, 180}});
    g.series.data[1][5].rmk = 1;
    g.series.data[3][13].rmk = 2;
    auto l = seriesview::maesyori(g);
    ASSERT_EQ(l.panel_years, 2);
    platform::draw::Surface s;
    s.scale(0, 0, 14000, 10000);
    seriesview::draw2(g, l, seriesview::maesyori2(false, 0, 0), {s, false, 0});
    // Annual: 1961-1962 only (1962-1963 crosses panels, 1964 is missing), and the legend's sample.
    EXPECT_EQ(lines_of(s, 0xFF00FF), 1 + 1);
    // Monthly: 24 points in panel 1 broken at one month (21 segments), 24 in panel 2 (23), the legend (1).
    EXPECT_EQ(lines_of(s, 0x800000), 21 + 23 + 1);
}

TEST(Draw, TheYearlyGraphHasGapsCrossesAndBars) {
    GraphData g = data_of({{1961, 150}, {1962, 160}, {1963, 170}, {1964, 180}, {1965, 190}}, 5, 0.1f, 7);
    g.series.data[2][7].rmk = 1;
    auto l = seriesview::maesyori(g);
    platform::draw::Surface s;
    s.scale(0, 0, 14000, 10000);
    seriesview::draw1(g, l, seriesview::maesyori2(false, 0, 0), {s, false, 0});
    EXPECT_EQ(lines_of(s, 0xFF00FF), 2); // 1961-1962 and 1964-1965
    // Totals as bars, solid light blue on the screen and hatched on a mono print.
    g.el.vudor_kind = 2;
    seriesview::draw1(g, l, seriesview::maesyori2(false, 0, 0), {s, false, 0});
    auto bars = boxes_filled(s, 0xFF0000);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[0].fill_style, platform::draw::fill_style::Solid);
    platform::draw::Surface printer;
    printer.scale(0, 0, 14000, 10000);
    seriesview::draw1(g, l, seriesview::maesyori2(true, 1, 1), {printer, true, 1});
    auto mono = boxes_filled(printer, 0x000000);
    int hatched = 0;
    for (const auto& b : mono)
        hatched += b.fill_style == platform::draw::fill_style::UpwardDiagonal;
    EXPECT_EQ(hatched, 4);
}

TEST(Draw, YearLabelsEveryTenOrTwentyYears) {
    for (int years : {79, 80}) {
        std::vector<std::pair<int, int>> v;
        for (int y = 1921; y < 1921 + years; ++y)
            v.push_back({y, 100 + y % 9});
        GraphData g = data_of(v, 5, 0.1f, 13);
        auto l = seriesview::maesyori(g);
        platform::draw::Surface s;
        s.scale(0, 0, 14000, 10000);
        seriesview::draw1(g, l, seriesview::maesyori2(false, 0, 0), {s, false, 0});
        std::string d = platform::draw::describe(s);
        EXPECT_NE(d.find("\" 1940 \""), std::string::npos) << years;
        EXPECT_EQ(d.find("\" 1930 \"") != std::string::npos, years == 79) << years;
    }
}

TEST(GraphCaption, ByMonthAndKind) {
    struct Case {
        int month, kind;
        const char* caption;
    } cases[] = {
        {0, 1, "グラフ（東京・気温の月平均値）"},         {0, 4, "グラフ（東京・気温）"},
        {13, 3, "グラフ（東京・気温の年合計日数）"},      {13, 4, "グラフ（東京・気温の年合計値）"},
        {7, 2, "グラフ（東京・気温の月合計値～ 7月～）"}, {12, 4, "グラフ（東京・気温～ 12月～）"},
    };
    for (const Case& c : cases) {
        GraphData g;
        g.stn_name = "東京";
        g.el = {5, "気温", c.kind, "℃", 0.1f};
        g.graph_month = c.month;
        EXPECT_EQ(seriesview::graph_caption(g), c.caption);
    }
}

class GraphWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { register_seriesview(); }
    void SetUp() override {
        fs::create_directories(root.path() / "prog");
        std::vector<seriesview::fixtures::QmfLine> lines;
        for (int y = 1961; y <= 2000; ++y) {
            auto l = flat_line(5, 412, y, 150 + (y % 7), 3, y < 1978 ? 1 : 0);
            if (y == 1970)
                l.rmk[7] = 1; // a gap in July
            lines.push_back(l);
        }
        for (int y = 1961; y <= 2000; ++y)
            lines.push_back(flat_line(10, 412, y, 1500 + y % 11, 3, 0));
        shared::fixtures::write_bytes(root.path() / "data", "surface/qmf/qmf.txt",
                                      seriesview::fixtures::qmf_file(lines));
        platform::files::DriveTable table;
        table.set({'c', root.path(), platform::files::DriveKind::fixed, true, ""});
        table.set({'d', root.path() / "data", platform::files::DriveKind::optical, true, ""});
        platform::files::DriveTable::set_current(table);
        platform::files::set_current_folder((root.path() / "data").string());
    }
    void TearDown() override {
        platform::files::DriveTable::use_system();
        platform::files::reset_current_folder();
    }
    void graph(Driver& d, int button, int month) {
        if (!started) {
            started = true;
            d.start("seriesview", {.dir = (root.path() / "prog").string()});
            d.click("Form1.cmdstart");
            d.type("frmChiten.txtStnnum", "47412");
            d.click("frmChiten.cmdOk");
            d.click("frmVudor.Option1(" + std::to_string(button) + ")");
            d.click("frmVudor.cmdOk");
            d.click("frmHyojiSelect.cmdGraph");
        }
        d.click("frmGraphMenu.Option1(" + std::to_string(month) + ")");
        d.click("frmGraphMenu.Command1");
    }
    std::string drawing(Driver& d) {
        auto& pic = dynamic_cast<platform::ui::PictureBox&>(d.control("frmGraph.Picture1"));
        return platform::draw::describe(pic.surface());
    }
    TempFolder root{"seriesview-graph"};
    bool started = false;
};

TEST_F(GraphWindowTest, TheYearlyGraphOfAMonth) {
    Driver d;
    graph(d, 5, 7);
    EXPECT_EQ(d.form("frmGraph").caption(), "グラフ（47412・平均気温の月平均値～ 7月～）");
    std::string s = drawing(d);
    EXPECT_NE(s.find("\"平均気温の月平均値\""), std::string::npos);
    EXPECT_NE(s.find("\"（ 7月）\""), std::string::npos);
    EXPECT_NE(s.find("\"統\""), std::string::npos); // the break caption
    EXPECT_NE(s.find("\" 1970 \""), std::string::npos);
    EXPECT_EQ(s.find("\" 1965 \""), std::string::npos);
}

TEST_F(GraphWindowTest, TheAllMonthsGraphOfTotalsAndItsPrints) {
    Driver d;
    graph(d, 10, 0);
    EXPECT_EQ(d.form("frmGraph").caption(), "グラフ（47412・降水量の月合計値）");
    std::string s = drawing(d);
    EXPECT_NE(s.find("\"降水量の(月･年)合計値\""), std::string::npos);
    EXPECT_NE(s.find("\"月合計\""), std::string::npos);
    EXPECT_NE(s.find("\"年合計\""), std::string::npos);
    EXPECT_EQ(s.find("\"統\""), std::string::npos); // no break, no caption
    EXPECT_NE(s.find("\" 1965 \""), std::string::npos);

    // Before the settings window was ever opened: colour and small.
    d.click("frmGraph.mnuFileSub(11)");
    EXPECT_NE(d.box()->msg.prompt.find("に印刷します"), std::string::npos);
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 1u);
    // Opened once and cancelled: mono and large, with larger fonts.
    d.click("frmGraph.mnuFileSub(10)");
    EXPECT_TRUE(d.control("frmGraphPrint.Option1").state().value != 0);
    EXPECT_TRUE(d.control("frmGraphPrint.Option3").state().value != 0);
    d.click("frmGraphPrint.Command2");
    d.click("frmGraph.mnuFileSub(11)");
    d.answer("ok");
    ASSERT_EQ(d.printed().size(), 2u);
    std::string small = platform::draw::describe(d.printed()[0]),
                large = platform::draw::describe(d.printed()[1]);
    EXPECT_NE(small.find("ＭＳ ゴシック\" 12"), std::string::npos);
    EXPECT_NE(large.find("ＭＳ ゴシック\" 20.4"), std::string::npos);
    // The picture box keeps the screen's drawing.
    EXPECT_EQ(drawing(d), s);
    // Cancel prints nothing.
    d.click("frmGraph.mnuFileSub(11)");
    d.answer("cancel");
    EXPECT_EQ(d.printed().size(), 2u);
}

TEST_F(GraphWindowTest, GraphWindowsKeepTheirSeriesAndReuseFreedSlots) {
    Driver d;
    graph(d, 5, 13);
    d.click("frmGraph.mnuHyojiSub(1)");
    d.click("frmGraphMenu.Option1(0)");
    d.click("frmGraphMenu.Command1");
    d.click("frmGraph.mnuHyojiSub(1)");
    d.dblclick("frmGraphMenu.Option1(13)");
    std::vector<platform::ui::Form*> graphs;
    for (auto* f : d.app().forms())
        if (f->name() == "frmGraph" && f->loaded())
            graphs.push_back(f);
    ASSERT_EQ(graphs.size(), 3u);
    EXPECT_EQ(graphs[0]->caption(), "グラフ（47412・平均気温の年平均値）");
    EXPECT_EQ(graphs[1]->caption(), "グラフ（47412・平均気温の月平均値）");
    d.app().dispatch([&] { graphs[1]->user_close(); });
    d.click("frmGraph.mnuHyojiSub(1)");
    d.click("frmGraphMenu.Command1");
    EXPECT_TRUE(graphs[1]->loaded());
    EXPECT_EQ(graphs[1]->tag(), "2");
    // Scrolling redraws from the new corner.
    auto& h = d.control("frmGraph.HScroll1");
    d.app().dispatch([&] { h.user_scroll(std::min(2000, h.state().max)); });
    EXPECT_TRUE(d.window_faults().empty());
}

} // namespace
