// The diagram as "表示" draws it on Picture1, read from the picture's display list in drawing units: the border,
// the panels for both legend sides and periods, the axes, the ground line, the wind glyphs the flags allow, the
// quality marks, the bad-data note, the title and the wind legend.
#include "apps/profilograph/plot.h"
#include "apps/profilograph/tests/drawn.h"
#include "apps/profilograph/tests/harness.h"

namespace {

using namespace profilograph::testing;
using platform::draw::rgb;
using profilograph::DisplaySettings;

class DiagramTest : public ProfilographTest {
  protected:
    Tree t;
    // Slot 3 step 2 of 15 July holds three gates flagged 0, 1 and 2; the qc file marks them.
    void SetUp() override {
        t.index(2005, 7, three_stations());
        fx::WprDayFields w;
        w.levels[3][1] = {{300, 0, 270, 10, 5, 20}, {600, 1, 90, 10, 5, 20}, {900, 2, 0, 10, 5, 20}};
        fx::QcDayFields q;
        q.levels[3][1] = {{6144}, {(1 << 11) | (1 << 2) | (1 << 1)}, {1 << 4}};
        for (int st : {1, 2}) {
            t.write(fx::day_file_relative("wpr", 2005, 7, 15, st), fx::wpr_day_file(w));
            t.write(fx::day_file_relative("qc", 2005, 7, 15, st), fx::qc_day_file(q));
        }
    }
    // Starts with the settings, shows 15 July of station 1 (or 2) and returns what Picture1 holds.
    Drawn show(DisplaySettings s, int station = 1, int end_hour = 24) {
        s.DataKind = 2; // a qc file was there before: nothing is forced at the start
        t.settings(s);
        t.last_date(2005, 7, 15, end_hour, station);
        d_ = std::make_unique<Driver>();
        d_->start("profilograph", t.options());
        d_->click("Form1.Command1");
        return Drawn(diagram(*d_).Picture1.surface());
    }
    profilograph::PlotGeometry geometry() { return diagram(*d_).plot.g; }
    std::unique_ptr<Driver> d_;
};

bool has_box(const Drawn& d, double x1, double y1, double x2, double y2) {
    for (const auto& b : d.boxes)
        if (std::abs(b.x1 - x1) < 0.5 && std::abs(b.y1 - y1) < 0.5 && std::abs(b.x2 - x2) < 0.5 &&
            std::abs(b.y2 - y2) < 0.5)
            return true;
    return false;
}

TEST_F(DiagramTest, BorderAndPanelsByLegendSideAndPeriod) {
    struct Case {
        int legend, period;
        std::vector<std::array<double, 4>> panels;
    };
    const Case cases[] = {
        {1, 1, {{72, 957, 1237, 542}, {72, 480, 1237, 65}}},
        {2, 1, {{240, 975, 1370, 548}, {240, 487, 1370, 60}}},
        {1, 2, {{100, 940, 1225, 85}}},
        {2, 2, {{250, 970, 1360, 80}}},
    };
    for (const Case& c : cases) {
        DisplaySettings s;
        s.LegendPos = static_cast<std::int16_t>(c.legend);
        s.Period = static_cast<std::int16_t>(c.period);
        Drawn d = show(s);
        EXPECT_TRUE(has_box(d, 0, 1000, 1398, 1)) << c.legend << c.period;
        for (auto& p : c.panels)
            EXPECT_TRUE(has_box(d, p[0], p[1], p[2], p[3])) << c.legend << c.period << " " << p[0] << " " << p[1];
        EXPECT_EQ(diagram(*d_).plot.PlotDone, 1);
    }
}

TEST_F(DiagramTest, HourLabelsRunEitherWay) {
    for (int axis : {1, 2}) {
        DisplaySettings s;
        s.TimeAxis = static_cast<std::int16_t>(axis);
        Drawn d = show(s);
        auto first = d.find("00:00"), noon = d.find("12:00"), last = d.find("24:00");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(noon.size(), 2u); // the end of the upper panel and the start of the lower one
        ASSERT_EQ(last.size(), 1u);
        const double S = 1165.0 / 74;
        const double left = 72 + S - 30, right = 72 + 73 * S - 30;
        EXPECT_NEAR(first[0].x, axis == 1 ? left : right, 0.5);
        EXPECT_NEAR(last[0].x, axis == 1 ? right : left, 0.5);
        EXPECT_NEAR(first[0].y, 542 - 12, 0.5);
        auto caption = d.find("時刻(JST)");
        ASSERT_EQ(caption.size(), 2u);
        EXPECT_NEAR(caption[0].x, 72 + (axis == 1 ? 0.30 : 0.58) * 1165, 0.5);
    }
    // Six hours ending at 06: the labels of 00:00 to 06:00.
    DisplaySettings s;
    s.Period = 2;
    Drawn d = show(s, 1, 6);
    EXPECT_TRUE(d.has_text("00:00"));
    EXPECT_TRUE(d.has_text("06:00"));
    EXPECT_FALSE(d.has_text("07:00"));
    EXPECT_EQ(d.find("2005/07/15").size(), 2u);
    // Ending at 03 the six hours begin on the day before: its date at the left end, or the right one reversed.
    for (int axis : {1, 2}) {
        s.TimeAxis = static_cast<std::int16_t>(axis);
        Drawn e = show(s, 1, 3);
        auto start = e.find("2005/07/14"), end = e.find("2005/07/15");
        ASSERT_EQ(start.size(), 1u);
        ASSERT_EQ(end.size(), 1u);
        EXPECT_NEAR(start[0].x, axis == 1 ? 100 - 10 : 100 + 0.85 * 1125, 0.5);
        EXPECT_TRUE(e.has_text("21:00"));
    }
}

TEST_F(DiagramTest, HeightAxisInKilometresOrFeetWithAnUpwardCaption) {
    struct Case {
        int unit;
        std::vector<std::string> numbers;
        std::string caption;
    };
    const Case cases[] = {{1, {" 0", " 1", " 5", "10"}, "海抜高度(km)"}, {2, {" 0", " 5", "10", "30"}, "海抜高度(×1000ft)"}};
    for (const Case& c : cases) {
        DisplaySettings s;
        s.HeightUnit = static_cast<std::int16_t>(c.unit);
        Drawn d = show(s);
        for (const auto& n : c.numbers)
            EXPECT_EQ(d.find(n).size(), 2u) << n;
        auto cap = d.find(c.caption);
        ASSERT_EQ(cap.size(), 2u);
        EXPECT_EQ(cap[0].angle, 900);
        EXPECT_NEAR(cap[0].x, 72 - 62, 0.5);
        EXPECT_NEAR(cap[0].y, 542 + (c.unit == 1 ? 0.37 : 0.34) * 415, 0.5);
    }
    DisplaySettings s;
    s.HeightUnit = 2;
    Drawn d = show(s);
    // The tick of 30 thousand feet lies at 9144 m.
    const auto tick = d.find("30")[0];
    EXPECT_NEAR(tick.y - 20, 542 + 10 + 9144 * 395.0 / 10000, 0.5);
    EXPECT_FALSE(d.has_text(" 1"));
}

TEST_F(DiagramTest, GroundLineAndItsLabelByTheAntenna) {
    Drawn d = show(DisplaySettings{}, 2); // 620 m
    const double yg = 542 + 10 + 620 * 395.0 / 10000;
    auto label = d.find("地表");
    ASSERT_EQ(label.size(), 2u);
    EXPECT_NEAR(label[0].y, yg + 10, 0.5);
    EXPECT_EQ(label[0].color, rgb(192, 192, 192));
    bool dotted = false;
    for (const auto& l : d.lines)
        if (l.style == platform::draw::draw_style::Dot && std::abs(l.y1 - yg) < 0.5 && std::abs(l.x1 - (72 - 28)) < 0.5)
            dotted = true;
    EXPECT_TRUE(dotted);
}

TEST_F(DiagramTest, WindGlyphsOnlyWhereTheFlagsAllow) {
    struct Case {
        int mark, bad, fill;
        std::size_t gates;
    };
    // Legend glyphs: two reference vectors (one dot each), or two vectors and four sample barbs.
    const Case cases[] = {
        {1, 1, 1, 1}, {1, 2, 1, 2}, {1, 1, 3, 2}, {2, 1, 1, 1}, {2, 2, 0, 2}, {3, 2, 1, 0},
    };
    for (const Case& c : cases) {
        DisplaySettings s;
        s.WindMark = static_cast<std::int16_t>(c.mark);
        s.BadDataShow = static_cast<std::int16_t>(c.bad);
        s.FillElement = static_cast<std::int16_t>(c.fill);
        Drawn d = show(s);
        const std::size_t legend_dots = c.mark == 3 ? 0 : 2, legend_points = c.mark == 2 ? 4 : 0;
        if (c.mark == 1)
            EXPECT_EQ(d.circles.size() - legend_dots, c.gates) << c.mark << c.bad << c.fill;
        else
            EXPECT_EQ(d.points.size() - legend_points, c.gates) << c.mark << c.bad << c.fill;
    }
    // The gate of flag 0 stands at the profile of slot 3, step 2, 300 m above the antenna at 52 m.
    Drawn d = show(DisplaySettings{});
    const double S = 1165.0 / 74;
    const auto& dot = d.circles.back();
    EXPECT_NEAR(dot.x, 72 + (6 * 3 + 2 + 1) * S, 0.01);
    EXPECT_NEAR(dot.y, 542 + 10 + 352 * 395.0 / 10000, 0.01);
}

TEST_F(DiagramTest, WindMarksEndAtThePanelsFrame) {
    // A strong west wind at the last step of the last hour: its vector and its barb reach past the right edge
    // of the panel, towards the legend, and end at the frame.
    fx::WprDayFields w;
    w.levels[23][5] = {{3000, 0, 270, 40, 5, 20}, {5000, 0, 250, 40, 5, 20}};
    fx::QcDayFields q;
    q.levels[23][5] = {{6144}, {6144}};
    t.write(fx::day_file_relative("wpr", 2005, 7, 15, 1), fx::wpr_day_file(w));
    t.write(fx::day_file_relative("qc", 2005, 7, 15, 1), fx::qc_day_file(q));
    for (int mark : {1, 2}) {
        DisplaySettings s;
        s.WindMark = static_cast<std::int16_t>(mark);
        s.BadDataShow = 2;
        Drawn d = show(s);
        const auto g = geometry();
        const double L = g.PlotLeft, R = g.PlotLeft + g.PlotWidth, B = g.bottom(), T = g.top();
        auto inside = [&](double x, double y) { return x > L && x < R && y > B && y < T; };
        int strokes = 0;
        for (const auto& l : d.lines) {
            if (!inside(l.x1, l.y1))
                continue;
            ++strokes;
            EXPECT_LE(l.x2, R + 0.01) << "mark " << mark << ": a stroke from " << l.x1 << " to " << l.x2;
            EXPECT_GE(l.x2, L - 0.01) << "mark " << mark;
        }
        EXPECT_GT(strokes, 0) << mark;
    }
}

TEST_F(DiagramTest, QualityMarksPaintTheirCells) {
    DisplaySettings s;
    s.FillElement = 3;
    s.WindMark = 3;
    Drawn d = show(s);
    int green = 0, yellow = 0, orange_filled = 0, magenta = 0, orange_outline = 0;
    for (const auto& b : d.boxes) {
        if (b.filled && b.fill_style == 0 && b.fill == rgb(100, 255, 100))
            ++green;
        if (b.filled && b.fill == rgb(255, 255, 0))
            ++yellow;
        if (b.filled && b.fill_style == 0 && b.fill == rgb(255, 150, 0))
            ++orange_filled;
        if (b.filled && b.fill == rgb(255, 0, 255))
            ++magenta;
        if (!b.filled && b.border == rgb(255, 150, 0))
            ++orange_outline;
    }
    // Gate 1: c1 = 2 (green under the cells). Gate 2: c1 = 1 (yellow over all), categories 7 and 6 set to 1:
    // 6 orange, 7 magenta. Gate 3: category 5 = 2: an orange outline. The key adds one sample of each but
    // magenta.
    EXPECT_EQ(green, 1 + 1);
    EXPECT_EQ(yellow, 1 + 1);
    EXPECT_EQ(orange_filled, 1 + 1);
    EXPECT_EQ(magenta, 1);
    EXPECT_EQ(orange_outline, 1 + 1);
    int cells = 0;
    for (const auto& b : d.boxes)
        if (b.border == rgb(210, 210, 210))
            ++cells;
    EXPECT_EQ(cells, 3 * 8);
    EXPECT_FALSE(d.has_text("***QC不良値を含む***"));
}

TEST_F(DiagramTest, BadDataNoteByTheAntennaHeight) {
    DisplaySettings s;
    s.BadDataShow = 2;
    for (int station : {1, 2}) {
        Drawn d = show(s, station);
        auto note = d.find("***QC不良値を含む***");
        ASSERT_EQ(note.size(), 2u);
        EXPECT_NEAR(note[0].x, 72 + 0.72 * 1165, 0.5);
        EXPECT_NEAR(note[0].y, station == 2 ? 542 + 40 : 957 - 10, 0.5);
        EXPECT_EQ(note[0].color, rgb(255, 0, 0));
    }
    Drawn hidden = show(DisplaySettings{});
    EXPECT_FALSE(hidden.has_text("***QC不良値を含む***"));
}

TEST_F(DiagramTest, TitleOnEitherSide) {
    Drawn right = show(DisplaySettings{});
    EXPECT_TRUE(right.has_text("[47001]  "));
    auto name = right.find("東京");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_TRUE(name[0].bold);
    EXPECT_TRUE(right.has_text(" (北緯35.60°,"));
    EXPECT_TRUE(right.has_text("東経139.80°,"));
    EXPECT_TRUE(right.has_text("標高 52m)"));
    EXPECT_TRUE(show(DisplaySettings{}, 2).has_text("標高620m)"));
    EXPECT_EQ(right.find("2005/07/15").size(), 4u);

    DisplaySettings s;
    s.LegendPos = 2;
    Drawn left = show(s);
    for (const char* line : {"東京", "[47001]", "2005年", "07月15日"})
        EXPECT_EQ(left.find(line).size(), 1u) << line;
    EXPECT_FALSE(left.has_text("2005/07/15"));
    EXPECT_NEAR(left.find("東京")[0].x, 20, 0.01);
    EXPECT_NEAR(left.find("東京")[0].y, 970, 0.01);

    // Six hours across midnight on the left: start date, the bar and the end day.
    s.Period = 2;
    Drawn six = show(s, 1, 3);
    for (const char* line : {"07月14日", "    |", "    15日"})
        EXPECT_EQ(six.find(line).size(), 1u) << line;
}

TEST_F(DiagramTest, WindLegendForEachMarkAndComponent) {
    struct Case {
        int mark, comp;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, 1, {"水平風", "20m/sec", "N", "E", "20 m/sec"}},
        {1, 2, {"水平風", "(東西成分)", "W", "E", "20m/sec"}},
        {1, 3, {"(南北成分)", "N", "S"}},
        {1, 4, {"(東西成分)", "E", "W"}},
        {1, 5, {"(南北成分)", "S", "N"}},
        {2, 1, {"水平風", "N", "E", " 5kt", "10kt", "20kt", "50kt"}},
        {3, 1, {}},
    };
    for (const Case& c : cases) {
        DisplaySettings s;
        s.WindMark = static_cast<std::int16_t>(c.mark);
        s.WindComponent = static_cast<std::int16_t>(c.comp);
        Drawn d = show(s);
        for (const auto& x : c.texts)
            EXPECT_TRUE(d.has_text(x)) << c.mark << c.comp << " " << x;
        if (c.mark == 3) {
            EXPECT_FALSE(d.has_text("水平風"));
        }
    }
    // The first label of the component legend tells the direction drawn to the right.
    DisplaySettings s;
    s.WindComponent = 4;
    Drawn d = show(s);
    auto e = d.find("E");
    ASSERT_FALSE(e.empty());
    EXPECT_NEAR(e[0].x, 1242 + 26, 0.01);
    EXPECT_NEAR(e[0].y, 150 + 653, 0.01);
    // A reference below 10 keeps two digits.
    s = DisplaySettings{};
    s.RefVector = 5;
    EXPECT_TRUE(show(s).has_text("05m/sec"));
    // Barbs on the left: three in a row and one label.
    s = DisplaySettings{};
    s.WindMark = 2;
    s.LegendPos = 2;
    Drawn b = show(s);
    EXPECT_TRUE(b.has_text("5 10 50kt"));
}

TEST_F(DiagramTest, PictureFontSizesFollowItsWidth) {
    Drawn d = show(DisplaySettings{});
    // Picture1 on a 1366 x 768 screen is 13879 twips wide: the printer's sizes.
    EXPECT_EQ(diagram(*d_).Picture1.width(), 13879);
    EXPECT_NEAR(geometry().FontSize16, 16, 1e-4);
    EXPECT_NEAR(d.find("時刻(JST)")[0].size, 11, 1e-4);
}

} // namespace
