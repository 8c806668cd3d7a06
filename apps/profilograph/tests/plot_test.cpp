// The diagram's geometry and glyphs on a bare surface: the placements, the time and height mappings, the barb
// counts and what the barb and vector routines draw.
#include "apps/profilograph/plot.h"
#include "apps/profilograph/tests/drawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace profilograph;
using profilograph::testing::Drawn;

TEST(Placement, PanelsByLegendAndPeriod) {
    struct Case {
        int legend, period;
        float left, right, top, bottom;
    };
    const Case cases[] = {
        {1, 1, 72, 1237, 957, 542}, {1, 2, 100, 1225, 940, 85}, {2, 1, 240, 1370, 975, 548}, {2, 2, 250, 1360, 970, 80}};
    for (const Case& c : cases) {
        PlotGeometry g;
        set_placement(g, c.legend, c.period);
        EXPECT_FLOAT_EQ(g.PlotLeft, c.left);
        EXPECT_FLOAT_EQ(g.PlotLeft + g.PlotWidth, c.right);
        EXPECT_FLOAT_EQ(g.top(), c.top);
        EXPECT_FLOAT_EQ(g.bottom(), c.bottom);
    }
}

TEST(Mappings, TimeRunsEitherWayAndHeightFillsThePanel) {
    PlotGeometry g;
    set_placement(g, 1, 1);
    g.SlotFirst = 0, g.SlotLast = 11;
    const float S = g.TimeStep;
    struct Case {
        int k, m, axis;
        float boundary, profile;
    };
    const Case cases[] = {
        {0, 1, 1, 72 + S, 72 + 2 * S},          {0, 6, 1, 72 + S, 72 + 7 * S},
        {11, 6, 1, 72 + 67 * S, 72 + 73 * S},   {12, 1, 1, 72 + 73 * S, 72 + 74 * S},
        {0, 1, 2, 72 + 73 * S, 72 + 72 * S},    {11, 6, 2, 72 + 7 * S, 72 + S},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(hour_boundary_x(g, c.k, c.axis), c.boundary, 1e-3) << c.k << " " << c.axis;
        EXPECT_NEAR(profile_x(g, c.k, c.m, c.axis), c.profile, 1e-3) << c.k << " " << c.m << " " << c.axis;
    }
    EXPECT_FLOAT_EQ(height_y(g, 0), 552);
    EXPECT_FLOAT_EQ(height_y(g, 10000), 947);
    // A sum that overflows 16 bits stays in place (an antenna at 3000 m and a level at 31000 m).
    EXPECT_GT(height_y(g, 3000 + 31000), height_y(g, 31000));
}

TEST(Barbs, CountsRoundToFiveKnots) {
    struct Case {
        double ff;
        bool calm;
        int knots, pennants, feathers, half;
    };
    const Case cases[] = {
        {0, true, 0, 0, 0, 0},     {0.5, false, 3, 0, 0, 0},  {3, false, 8, 0, 0, 1},   {5, false, 12, 0, 1, 0},
        {13, false, 27, 0, 2, 1},  {26, false, 53, 1, 0, 0},  {28, false, 56, 1, 0, 1},
    };
    for (const Case& c : cases) {
        BarbCounts b = barb_counts(c.ff);
        EXPECT_EQ(b.calm, c.calm) << c.ff;
        EXPECT_EQ(b.knots, c.knots) << c.ff;
        EXPECT_EQ(b.pennants, c.pennants) << c.ff;
        EXPECT_EQ(b.feathers, c.feathers) << c.ff;
        EXPECT_EQ(b.half, c.half) << c.ff;
    }
    EXPECT_EQ(barb_counts_of_sum(4.5).half, 0); // 4: no half feather
    EXPECT_EQ(barb_counts_of_sum(5.5).half, 1); // 6
    EXPECT_EQ(barb_counts_of_sum(5.5).knots, 6);
}

struct Glyphs {
    PlotState state;
    std::unique_ptr<ProfileDay> day = std::make_unique<ProfileDay>();
    DisplaySettings settings;
    StationIndex stations;
    platform::draw::Surface s;
    Glyphs() {
        s.page_size(14000, 10000);
        s.scale(0, 1000, 1400, 0);
    }
    Plotter plotter() { return Plotter(state, *day, settings, stations, s, false); }
};

TEST(Barbs, ShaftFeathersAndPennantsOnTheirSlots) {
    Glyphs g;
    g.plotter().Yabane(100, 100, 0, 0);
    Drawn calm(g.s);
    EXPECT_TRUE(calm.lines.empty()); // the foot alone

    // 13 m/sec from the north: shaft up 16 units, two feathers at slots 0 and 1, a half feather at slot 2.
    Glyphs h;
    h.plotter().Yabane(100, 100, 0, 13);
    Drawn d(h.s);
    ASSERT_EQ(d.lines.size(), 4u);
    EXPECT_NEAR(d.lines[0].x2, 100, 1e-3);
    EXPECT_NEAR(d.lines[0].y2, 116, 1e-2);
    EXPECT_NEAR(d.lines[1].y1, 116, 1e-2);
    EXPECT_NEAR(d.lines[2].y1, 116 - 3.2, 1e-2);
    EXPECT_NEAR(d.lines[3].y1, 116 - 6.4, 1e-2);
    // The feather leans 60 degrees from the shaft, 0.4 L long; the half feather is 0.6 of it.
    EXPECT_NEAR(std::hypot(d.lines[1].x2 - d.lines[1].x1, d.lines[1].y2 - d.lines[1].y1), 6.4, 1e-2);
    EXPECT_NEAR(std::hypot(d.lines[3].x2 - d.lines[3].x1, d.lines[3].y2 - d.lines[3].y1), 3.84, 1e-2);
    EXPECT_GT(d.lines[1].x2, 100);

    // 28 m/sec: a pennant (two sides and nine strokes) on slot 0, slot 1 empty, the half feather on slot 2.
    Glyphs p;
    p.plotter().Yabane(100, 100, 0, 28);
    Drawn e(p.s);
    ASSERT_EQ(e.lines.size(), 1u + 2 + 9 + 1);
    EXPECT_NEAR(e.lines.back().y1, 116 - 6.4, 1e-2);
    EXPECT_EQ(p.s.fill_style(), platform::draw::fill_style::Solid);
}

TEST(Vectors, LengthByTheReferenceAndDotsByTheSpeed) {
    Glyphs g;
    g.plotter().Yabane2(100, 100, 180, 20);
    Drawn d(g.s);
    ASSERT_EQ(d.circles.size(), 1u);
    EXPECT_NEAR(d.circles[0].r, 0.5, 1e-6);
    ASSERT_EQ(d.lines.size(), 3u);
    EXPECT_NEAR(d.lines[0].x2, 100, 1e-2);
    EXPECT_NEAR(d.lines[0].y2, 120, 1e-2);
    EXPECT_NEAR(std::hypot(d.lines[1].x2 - d.lines[1].x1, d.lines[1].y2 - d.lines[1].y1), 7, 1e-2);
    EXPECT_LT(d.lines[1].y2, 120);

    struct Case {
        int period;
        float ff;
        double radius;
        std::size_t lines;
    };
    for (const Case& c : {Case{1, 0, 1, 0}, Case{2, 0, 2, 0}, Case{2, 5, 1, 3}}) {
        Glyphs h;
        h.settings.Period = static_cast<std::int16_t>(c.period);
        h.plotter().Yabane2(50, 50, 270, c.ff);
        Drawn e(h.s);
        ASSERT_EQ(e.circles.size(), 1u);
        EXPECT_NEAR(e.circles[0].r, c.radius, 1e-6);
        EXPECT_TRUE(e.circles[0].filled);
        EXPECT_EQ(e.lines.size(), c.lines);
    }
    // A reference of 0 (only a hand-edited settings file holds one) draws at the default scale.
    Glyphs z;
    z.settings.RefVector = 0;
    z.plotter().Yabane2(100, 100, 270, 20);
    Drawn f(z.s);
    EXPECT_NEAR(f.lines[0].x2, 120, 1e-2);
}

} // namespace
