// The colour scales at their edges, the element quantities, the tile and contour images and the element
// legends, read from the display list of a picture-sized surface.
#include "apps/profilograph/colour_scales.h"
#include "apps/profilograph/plot.h"
#include "apps/profilograph/tests/drawn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace profilograph;
using platform::draw::rgb;
using profilograph::testing::Drawn;

TEST(ColourScales, EdgesBelongToTheClassBelow) {
    struct Case {
        float v;
        Rgb colour;
        int grey;
        bool stepped;
    };
    const Case cases[] = {
        {5, {180, 180, 255}, 255, true},       {5.01f, {135, 135, 255}, 240, true},
        {75, {255, 70, 240}, 110, true},       {75.01f, {255, 150, 255}, 100, true},
        {9999, {255, 150, 255}, 100, true},    {-3, {180, 180, 255}, 255, true},
        {-90, {20, 20, 255}, 60, false},       {-89.99f, {50, 75, 255}, 80, false},
        {0, {240, 255, 255}, 240, false},      {0.01f, {255, 255, 230}, 240, false},
        {90, {200, 40, 90}, 80, false},        {90.01f, {180, 20, 100}, 60, false},
        {-25, {120, 255, 255}, 200, false},    {25, {255, 230, 90}, 200, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.stepped ? CalRGB_1(c.v) : CalRGB_2(c.v), c.colour) << c.v;
        EXPECT_EQ(c.stepped ? CalRGB_1_mono(c.v) : CalRGB_2_mono(c.v), (Rgb{c.grey, c.grey, c.grey})) << c.v;
        EXPECT_EQ(element_colour(c.stepped ? 5 : 1, 1, c.v), c.colour);
        EXPECT_EQ(element_colour(c.stepped ? 2 : 6, 2, c.v), (Rgb{c.grey, c.grey, c.grey}));
    }
}

// A profile of slot 3, step 2 with the gates given (height, flag, direction, speed).
std::unique_ptr<ProfileDay> profile(const std::vector<std::array<int, 4>>& gates) {
    auto p = std::make_unique<ProfileDay>();
    int n = 0;
    for (auto& g : gates) {
        ++n;
        p->LevelHeight[3][2][n] = static_cast<std::int16_t>(g[0]);
        p->LevelFlag[3][2][n] = static_cast<std::int16_t>(g[1]);
        p->WindDir[3][2][n] = static_cast<std::int16_t>(g[2]);
        p->WindSpeed[3][2][n] = static_cast<std::int16_t>(g[3]);
        p->VertSpeed[3][2][n] = 15;
        p->SnRatio[3][2][n] = 22;
        p->SpecWidth[3][2][n] = 12;
    }
    p->LevelCount[3][2] = static_cast<std::int16_t>(n);
    return p;
}

TEST(ElementValue, QuantitiesAndShearOfTwoGates) {
    auto p = profile({{300, 0, 270, 10}, {600, 0, 270, 16}, {900, 2, 0, 20}, {900, 0, 90, 5}, {900, 0, 90, 8}});
    struct Case {
        int element, n;
        std::optional<float> q;
    };
    const Case cases[] = {
        {1, 1, 15.0f},
        {2, 1, 22.0f},
        {4, 1, 30.0f},
        {5, 2, 16.0f},
        {6, 1, 20.0f},  // a west wind: flow to the east, positive
        {7, 1, 0.0f},
        {8, 1, 6.0f / 300 * 100 * 20},
        {9, 1, 6.0f * 1.944f / (300 * 3.281f) * 1000 * 2.5f},
        {8, 2, std::nullopt}, // the gate above is flagged 2
        {8, 4, std::nullopt}, // no height between the two gates
        {8, 5, std::nullopt}, // the top gate: the one above holds the reset values
        {3, 1, std::nullopt},
        {0, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        auto q = element_value(*p, 3, 2, c.n, c.element, 1);
        ASSERT_EQ(q.has_value(), c.q.has_value()) << c.element << " " << c.n;
        if (q) {
            EXPECT_NEAR(*q, *c.q, 1e-3) << c.element << " " << c.n;
        }
    }
    // Level 100 has no level above it in the arrays.
    p->LevelCount[3][2] = 100;
    p->LevelFlag[3][2][100] = 0;
    p->WindSpeed[3][2][100] = 3;
    EXPECT_FALSE(element_value(*p, 3, 2, 100, 8, 2).has_value());
    EXPECT_TRUE(gate_counts(1, 2));
    EXPECT_FALSE(gate_counts(1, 1));
    EXPECT_FALSE(gate_counts(2, 2));
}

struct Picture {
    PlotState state;
    std::unique_ptr<ProfileDay> day;
    DisplaySettings settings;
    StationIndex stations;
    platform::draw::Surface s;
    explicit Picture(std::unique_ptr<ProfileDay> d) : day(std::move(d)) {
        s.page_size(13879, 10550);
        stations.StnCount = 1;
        stations.StnAlt[1] = 100;
        stations.StnName[1] = "地点";
        day->ShownStation = 1;
        settings.WindMark = 3;
        settings.DataKind = 4;
    }
    Drawn draw() {
        s.cls();
        Plotter(state, *day, settings, stations, s, false).Plot_Main();
        return Drawn(s);
    }
};

// Filled boxes of the image: those inside the panels.
std::vector<profilograph::testing::DrawnBox> image_boxes(const Drawn& d, double left, double right) {
    std::vector<profilograph::testing::DrawnBox> v;
    for (const auto& b : d.boxes)
        if (b.filled && std::min(b.x1, b.x2) > left - 20 && std::max(b.x1, b.x2) < right + 20 && b.fill_style == 0)
            v.push_back(b);
    return v;
}

TEST(TileImage, OneBoxPerCountedGate) {
    Picture p(profile({{300, 0, 270, 10}, {600, 1, 270, 16}, {900, 0, 90, 5}}));
    p.settings.FillElement = 5;
    Drawn d = p.draw();
    auto boxes = image_boxes(d, 72, 1237);
    ASSERT_EQ(boxes.size(), 2u); // the gate of flag 1 leaves a gap
    const double S = 1165.0 / 74, x = 72 + (6 * 3 + 2 + 1) * S;
    const double G = (415 - 20) * 300.0 / 10000 / 2;
    const double y = 542 + 10 + 400 * 395.0 / 10000;
    EXPECT_NEAR(boxes[0].x1, x - S / 2, 1e-3);
    EXPECT_NEAR(boxes[0].x2, x + S / 2, 1e-3);
    EXPECT_NEAR(boxes[0].y1, y - G, 1e-3);
    EXPECT_NEAR(boxes[0].y2, y + G, 1e-3);
    EXPECT_EQ(boxes[0].fill, rgb(135, 135, 255)); // 10 m/sec
    p.settings.BadDataShow = 2;
    EXPECT_EQ(image_boxes(p.draw(), 72, 1237).size(), 3u);

    // The shear fills the layer from its gate upwards.
    p.settings.FillElement = 8;
    auto shear = image_boxes(p.draw(), 72, 1237);
    ASSERT_EQ(shear.size(), 2u);
    EXPECT_NEAR(shear[0].y1, y, 1e-3);
    EXPECT_NEAR(shear[0].y2, y + 2 * G, 1e-3);
}

TEST(TileImage, MonochromeHatchesUpwardMotionAndWestwardFlow) {
    struct Case {
        int element, vert, dir;
        bool hatched;
    };
    const Case cases[] = {{1, 1, 270, true}, {1, 0, 270, false}, {6, 0, 90, true}, {6, 0, 270, false}, {7, 0, 0, true}};
    for (const Case& c : cases) {
        Picture p(profile({{300, 0, c.dir, 10}}));
        p.day->VertSpeed[3][2][1] = static_cast<std::int16_t>(c.vert);
        p.settings.FillElement = static_cast<std::int16_t>(c.element);
        p.settings.ColourMode = 2;
        p.settings.LegendPos = 1;
        Drawn d = p.draw();
        int white = 0;
        for (const auto& l : d.lines)
            if (l.color == rgb(255, 255, 255) && l.x1 > 72 && l.x1 < 1237)
                ++white;
        EXPECT_EQ(white > 0, c.hatched) << c.element << " " << c.vert << " " << c.dir;
        if (c.hatched) {
            EXPECT_GE(white, 5) << c.element; // S/5 apart across one step
            EXPECT_LE(white, 6) << c.element;
        }
    }
}

TEST(TileImage, TheSixHourPanelTakesStepSixOfSlotSeventeen) {
    auto day = std::make_unique<ProfileDay>();
    for (int k : {16, 17, 18})
        for (int m = 1; m <= 6; ++m) {
            day->LevelCount[k][m] = 1;
            day->LevelHeight[k][m][1] = 300;
            day->LevelFlag[k][m][1] = 0;
            day->WindSpeed[k][m][1] = 12;
        }
    Picture p(std::move(day));
    p.settings.Period = 2;
    p.settings.FillElement = 5;
    for (int axis : {1, 2}) {
        p.settings.TimeAxis = static_cast<std::int16_t>(axis);
        auto boxes = image_boxes(p.draw(), 100, 1225);
        ASSERT_EQ(boxes.size(), 7u); // step 6 of slot 17 and the six steps of slot 18
        const double S = 1125.0 / 38;
        const double first = axis == 1 ? 100 + S : 100 + 37 * S;
        EXPECT_NEAR((boxes[0].x1 + boxes[0].x2) / 2, first, 1e-3);
    }
}

// One gate in the six-hour panel for the contour image.
Picture contour_picture(int speed, int axis = 1) {
    auto day = std::make_unique<ProfileDay>();
    day->LevelCount[20][3] = 1;
    day->LevelHeight[20][3][1] = 1000;
    day->LevelFlag[20][3][1] = 0;
    day->WindSpeed[20][3][1] = static_cast<std::int16_t>(speed);
    Picture p(std::move(day));
    p.settings.Period = 2;
    p.settings.FillElement = 5;
    p.settings.FillMode = 1;
    p.settings.TimeAxis = static_cast<std::int16_t>(axis);
    return p;
}

TEST(ContourImage, PointsWithinTheWeightThresholdOfAGate) {
    for (int axis : {1, 2}) {
        Picture p = contour_picture(12, axis);
        Drawn d = p.draw();
        const double S = 1125.0 / 38, L = 100, W = 1125;
        const double gx = axis == 1 ? L + (6 * 2 + 3 + 1) * S : L + (6 * 3 + 7 - 3) * S;
        const double ya = 85 + 10 + 100 * 835.0 / 10000, gy = 85 + 10 + 1100 * 835.0 / 10000;
        auto boxes = image_boxes(d, L, L + W);
        ASSERT_FALSE(boxes.empty());
        double nearest = 1e9, farthest = 0;
        for (const auto& b : boxes) {
            const double x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
            EXPECT_NEAR(std::abs(b.x2 - b.x1), 4, 1e-3);
            EXPECT_EQ(b.fill, rgb(70, 135, 255));
            // On the 4-unit grid from S/2 and from 20 above the antenna.
            EXPECT_NEAR(std::fmod(x - (L + S / 2) + 1e-3, 4.0), 0, 2e-3);
            EXPECT_NEAR(std::fmod(y - (ya + 20) + 1e-3, 4.0), 0, 2e-3);
            const double dist = std::hypot(x - gx, y - gy);
            nearest = std::min(nearest, dist);
            farthest = std::max(farthest, dist);
        }
        EXPECT_LT(nearest, 3);
        // e^(-0.13 d) > 0.03 up to d of about 26.97: 20 is in, 30 is out.
        EXPECT_GT(farthest, 20);
        EXPECT_LT(farthest, 27);
    }
}

TEST(ContourImage, ZeroSumsStayEmptyAndOneDayDrawsTiles) {
    Picture calm = contour_picture(0);
    EXPECT_TRUE(image_boxes(calm.draw(), 100, 1225).empty());
    // A settings file asking for the contour with one day: the tile image, and nothing before slot 0 read.
    Picture day = contour_picture(12);
    day.settings.Period = 1;
    auto tiles = image_boxes(day.draw(), 72, 1237);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_GT(std::abs(tiles[0].x2 - tiles[0].x1), 15);
    // A profile of two gates at one height gives the contour no window to weigh in: nothing, and no failure.
    Picture flat = contour_picture(12);
    flat.day->LevelCount[20][3] = 2;
    flat.day->LevelHeight[20][3][2] = 1000;
    flat.day->LevelFlag[20][3][2] = 0;
    flat.day->WindSpeed[20][3][2] = 12;
    EXPECT_TRUE(image_boxes(flat.draw(), 100, 1225).empty());
}

TEST(Title, AnAltitudeOfFourDigitsIsWrittenWhole) {
    Picture p(profile({}));
    p.stations.StnAlt[1] = 1234;
    EXPECT_TRUE(p.draw().has_text("標高1234m)"));
}

TEST(Legends, BarsKeysAndNothingForNoElement) {
    struct Case {
        int element, mode;
        std::vector<std::string> texts;
        std::size_t class_boxes;
    };
    const Case cases[] = {
        {1, 1, {"大気又は", "鉛直速度", "(上昇)", "(下降)", " 9.0", " 0.0", "(m/sec)"}, 20},
        {6, 1, {"(東西成分)", "(西→東)", "(東→西)", "45", " 0"}, 20},
        {7, 1, {"(南北成分)", "(南→北)", "(北→南)"}, 20},
        {2, 1, {"S/N比", "75", " 0", "(dB)"}, 80},
        {4, 1, {"スペクトル", "幅", "3.0", "0.2", "0.0"}, 80},
        {5, 2, {"風速", "75", "(m/sec)"}, 80},
        {8, 1, {"(ﾍﾞｸﾄﾙ差)", "3.75", "0.25", "(×10", "m/sec", "/m)", "-2"}, 80},
        {9, 1, {"鉛直シアー", "30", " 2", "(kt/1000ft)"}, 80},
        {3, 1, {"QC結果", "自動不良", "資料不足", "手動不良", "手動良好", "1:二次曲面", "   or鳥ｴｺｰ)"}, 0},
    };
    for (const Case& c : cases) {
        Picture p(profile({}));
        p.settings.FillElement = static_cast<std::int16_t>(c.element);
        p.settings.ColourMode = static_cast<std::int16_t>(c.mode);
        Drawn d = p.draw();
        for (const auto& t : c.texts)
            EXPECT_TRUE(d.has_text(t)) << c.element << " " << t;
        std::size_t classes = 0, outlines = 0;
        for (const auto& b : d.boxes)
            if (std::abs(b.x1 - (1242 + 25)) < 1e-3)
                ++(b.filled ? classes : outlines);
        EXPECT_EQ(classes, c.class_boxes) << c.element;
        EXPECT_EQ(outlines, c.class_boxes == 80 ? 16u : c.class_boxes) << c.element;
    }
    // The signed bar in grey hatches its upper ten classes for the vertical speed.
    Picture mono(profile({}));
    mono.settings.FillElement = 1;
    mono.settings.ColourMode = 2;
    Drawn d = mono.draw();
    int hatched_above = 0, hatched_below = 0;
    for (const auto& l : d.lines)
        if (l.color == rgb(255, 255, 255) && l.x1 >= 1242 + 25)
            (l.y1 >= 257.5 ? hatched_above : hatched_below)++;
    EXPECT_GT(hatched_above, 0);
    EXPECT_EQ(hatched_below, 0);
    Picture none(profile({}));
    none.settings.FillElement = 0;
    Drawn n = none.draw();
    EXPECT_FALSE(n.has_text("(m/sec)"));
    EXPECT_FALSE(n.has_text("QC結果"));
}

} // namespace
