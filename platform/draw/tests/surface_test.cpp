/*
 * Checks what a drawing surface records and how its state moves as a program draws on it. The
 * program speaks in the units of the current scale, while the recorded items are in twips, so most
 * tests draw something, fetch the item and compare it with a conversion worked out by hand.
 * Drawing also moves the current point, from which later texts and relative steps start. Pages
 * gather until the document is ended, which hands them over and starts again at page 1, or is
 * killed, which drops them.
 */
#include "platform/draw/surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace platform::draw {
namespace {

// IPAGothic 10pt: half-width characters are 100 twips, full-width ones 200.
Surface gothic10() {
    Surface s;
    s.font_name("ＭＳ ゴシック").font_size(10);
    return s;
}
double line_height10() {
    return text_height_twips(Font{"ＭＳ ゴシック", 10});
}

// Items of other kinds are skipped, since get_if gives null for them. The matches are copied, so
// the result stays valid when the surface is drawn on again.
template <class T> std::vector<T> items_of(const Surface& s) {
    std::vector<T> out;
    for (const Item* i : s.items())
        if (auto* t = std::get_if<T>(i))
            out.push_back(*t);
    return out;
}
template <class T> T last(const Surface& s) {
    auto v = items_of<T>(s);
    // A function that returns a value cannot use ASSERT, so an empty list is reported here and a
    // default item returned; the test then goes on without reading past an empty vector.
    EXPECT_FALSE(v.empty());
    return v.empty() ? T{} : v.back();
}

TEST(SurfaceState, StartsWithTheOldDefaults) {
    Surface s;
    // 11906 by 16838 twips is A4, 210 by 297 mm at 1440 twips to the inch.
    EXPECT_DOUBLE_EQ(s.page_width(), 11906);
    EXPECT_DOUBLE_EQ(s.page_height(), 16838);
    EXPECT_EQ(s.orientation(), orientation::Portrait);
    EXPECT_EQ(s.scale_mode(), scale_mode::Twips);
    EXPECT_DOUBLE_EQ(s.scale_width(), 11906);
    EXPECT_DOUBLE_EQ(s.scale_height(), 16838);
    EXPECT_EQ(s.draw_width(), 1);
    EXPECT_EQ(s.draw_style(), draw_style::Solid);
    EXPECT_EQ(s.fill_style(), fill_style::Transparent);
    EXPECT_EQ(s.fore_color(), 0u);
    EXPECT_EQ(s.back_color(), rgb(255, 255, 255));
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.pages().empty());
    // Red sits in the lowest byte, then green, then blue: 1 + 512 + 196608 = 197121.
    EXPECT_EQ(rgb(1, 2, 3), 1u + 256u * 2 + 65536u * 3);
}

TEST(SurfaceState, OrientationAndPaperSetThePage) {
    Surface s;
    s.orientation(orientation::Landscape);
    EXPECT_DOUBLE_EQ(s.page_width(), 16838);
    EXPECT_DOUBLE_EQ(s.page_height(), 11906);
    s.orientation(orientation::Landscape); // no second swap
    EXPECT_DOUBLE_EQ(s.page_width(), 16838);
    s.paper_size(8); // A3 keeps the landscape orientation
    EXPECT_DOUBLE_EQ(s.page_width(), 23811);
    EXPECT_DOUBLE_EQ(s.page_height(), 16838);
    s.orientation(7); // not an orientation
    EXPECT_EQ(s.orientation(), orientation::Landscape);
    s.orientation(orientation::Portrait).paper_size(9);
    EXPECT_DOUBLE_EQ(s.page_width(), 11906);
    EXPECT_DOUBLE_EQ(s.scale_width(), 11906); // a fixed scale follows the page
}

TEST(SurfaceScale, FixedUnitsAreRecordedInTwips) {
    struct Case {
        int mode;
        double x, y, x_twips, y_twips;
    };
    // One unit is 20 twips for points, 15 for pixels, 1440 for inches and 1440 / 25.4 for
    // millimetres. Characters differ by axis, 120 twips across and 240 down, which is why x and y
    // are checked separately.
    const Case cases[] = {
        {scale_mode::Twips, 567, 1134, 567, 1134},
        {scale_mode::Points, 10, 5, 200, 100},
        {scale_mode::Pixels, 10, 4, 150, 60},
        {scale_mode::Characters, 2, 2, 240, 480},
        {scale_mode::Inches, 1, 0.5, 1440, 720},
        {scale_mode::Millimeters, 25.4, 10, 1440, 566.9291338582677},
        {scale_mode::Centimeters, 2.54, 1, 1440, 566.9291338582677},
    };
    for (const auto& c : cases) {
        Surface s;
        s.scale_mode(c.mode);
        s.line(0, 0, c.x, c.y);
        auto l = last<LineItem>(s);
        EXPECT_NEAR(l.x2, c.x_twips, 1e-9) << c.mode;
        EXPECT_NEAR(l.y2, c.y_twips, 1e-9) << c.mode;
        EXPECT_DOUBLE_EQ(s.current_x(), c.x) << "the end point is in the program's units";
        // c.x_twips / c.x is the number of twips in one unit, so the scale's width times it must
        // give back the page's width.
        EXPECT_NEAR(s.scale_width() * (c.x_twips / c.x), 11906, 1e-6) << c.mode;
    }
}

TEST(SurfaceScale, UserScaleWithUpwardYAxis) {
    Surface s;
    ASSERT_TRUE(s.scale(0, 100, 200, 0)); // y grows upwards
    EXPECT_EQ(s.scale_mode(), scale_mode::User);
    EXPECT_DOUBLE_EQ(s.scale_left(), 0);
    EXPECT_DOUBLE_EQ(s.scale_top(), 100);
    EXPECT_DOUBLE_EQ(s.scale_width(), 200);
    EXPECT_DOUBLE_EQ(s.scale_height(), -100);
    // y 75 lies 25 units below the top edge at 100, a quarter of the way down, hence 25 * 16838 /
    // 100 twips. The x axis has 200 units over 11906 twips.
    s.line(50, 75, 200, 0);
    auto l = last<LineItem>(s);
    EXPECT_NEAR(l.x1, 50 * 11906 / 200.0, 1e-9);
    EXPECT_NEAR(l.y1, 25 * 16838 / 100.0, 1e-9);
    EXPECT_NEAR(l.x2, 11906, 1e-9);
    EXPECT_NEAR(l.y2, 16838, 1e-9);

    // A printed line still goes down the page, so CurrentY falls; text sizes are magnitudes.
    s.font_name("ＭＳ ゴシック").font_size(10);
    // y 100 is the top edge of this scale, so the text must be recorded at 0 twips.
    s.current_x(0).current_y(100);
    s.print("1");
    EXPECT_NEAR(s.current_y(), 100 - line_height10() * 100 / 16838, 1e-9);
    EXPECT_NEAR(s.text_height(), line_height10() * 100 / 16838, 1e-9);
    EXPECT_NEAR(s.text_width("1"), 100 * 200 / 11906.0, 1e-9);
    auto t = last<TextItem>(s);
    EXPECT_NEAR(t.y, 0, 1e-9);
}

TEST(SurfaceScale, ScaleSidesSetOneByOneMakeAUserScale) {
    // A preview window: the client area in twips, then the routine's own scale.
    Surface s;
    s.page_size(15000, 9000);
    // Setting one side already switches to the user scale. Afterwards 17000 by 12000 units span
    // the 15000 by 9000 twips of the page, so the box's far corner lands exactly on the page's
    // corner.
    s.scale_height(12000).scale_width(17000);
    EXPECT_EQ(s.scale_mode(), scale_mode::User);
    s.box(0, 0, 17000, 12000);
    auto b = last<BoxItem>(s);
    EXPECT_NEAR(b.x2, 15000, 1e-9);
    EXPECT_NEAR(b.y2, 9000, 1e-9);
    // Moving the left side shifts the origin: x 1000 is now the page's left edge, 0 twips.
    s.scale_left(1000);
    s.pset(1000, 0);
    EXPECT_NEAR(last<PointItem>(s).x, 0, 1e-9);
    // A user scale keeps its sides when the window changes size.
    s.page_size(30000, 9000);
    EXPECT_DOUBLE_EQ(s.scale_width(), 17000);
    // Without arguments the scale returns to twips and takes its width from the page again, now
    // 30000.
    s.scale();
    EXPECT_EQ(s.scale_mode(), scale_mode::Twips);
    EXPECT_DOUBLE_EQ(s.scale_width(), 30000);
}

TEST(SurfaceScale, BadScalesChangeNothing) {
    Surface s;
    // Equal sides would leave a scale with no extent to divide by, and NaN gives no scale at all.
    // Such calls return false and keep the former scale.
    EXPECT_FALSE(s.scale(5, 0, 5, 100));
    EXPECT_FALSE(s.scale(0, 1, 100, 1));
    EXPECT_FALSE(s.scale(0, 0, NAN, 100));
    // The setters give no result, so a refused value shows only in the state staying as it was.
    s.scale_width(0);
    s.scale_mode(42);
    EXPECT_EQ(s.scale_mode(), scale_mode::Twips);
    EXPECT_DOUBLE_EQ(s.scale_width(), 11906);
}

TEST(SurfaceScale, ChangingTheScaleKeepsThePointOnThePage) {
    Surface s;
    s.current_x(1134).current_y(567);
    // The position is kept on the paper and not as a number: current_x changes its value with the
    // units, but still converts to 1134 twips.
    s.scale_mode(scale_mode::Centimeters);
    EXPECT_NEAR(s.x_to_twips(s.current_x()), 1134, 1e-9);
    s.scale(-10, -10, 10, 10);
    EXPECT_NEAR(s.y_to_twips(s.current_y()), 567, 1e-9);
    // Switching to the user mode keeps the present scale as it is.
    Surface m;
    m.scale_mode(scale_mode::Millimeters).scale_mode(scale_mode::User);
    // 11906 twips * 25.4 / 1440 is about 210.0086 mm, so the user scale took over the millimetre
    // one.
    EXPECT_NEAR(m.scale_width(), 210.0086, 0.0001);
    EXPECT_NEAR(m.x_to_twips(10), 566.9291338582677, 1e-9);
}

TEST(SurfacePrint, MovesToTheNextLineOrStaysAtTheEnd) {
    Surface s = gothic10();
    s.current_x(1000).current_y(2000);
    // With true the point stays behind the text: 1000 plus two half-width characters of 100 is
    // 1200, where "345" then starts on the same line.
    s.print("12", true);
    EXPECT_DOUBLE_EQ(s.current_x(), 1200);
    EXPECT_DOUBLE_EQ(s.current_y(), 2000);
    s.print("345");
    EXPECT_DOUBLE_EQ(s.current_x(), 0);
    EXPECT_DOUBLE_EQ(s.current_y(), 2000 + line_height10());
    auto texts = items_of<TextItem>(s);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[1].x, 1200);
    EXPECT_DOUBLE_EQ(texts[1].y, 2000);
    EXPECT_EQ(texts[1].text, "345");
    // The item carries both the face the program asked for and the family it is drawn with.
    EXPECT_EQ(texts[1].family, "IPAGothic");
    EXPECT_EQ(texts[1].font.name, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(texts[1].width, 300);

    // The left edge is the scale's left, not zero.
    Surface u = gothic10();
    u.scale(100, 0, 300, 100);
    u.current_x(150);
    u.print("x");
    EXPECT_DOUBLE_EQ(u.current_x(), 100);
}

TEST(SurfacePrint, LineBreaksInsideATextStartAtTheLeft) {
    const double h = line_height10();
    struct Case {
        const char* text;
        bool keep;
        int items;
        double end_x, end_y;
    };
    // h is one line height. "ab\r\ncd" goes down twice when the final break is made too, but only
    // once when the point is kept, which then stands at 200 behind "cd". Empty lines move the
    // point and record no item, so "\r\n\r\n" ends three lines down with nothing recorded.
    const Case cases[] = {
        {"ab\r\ncd", false, 2, 0, 500 + 2 * h}, {"ab\r\ncd", true, 2, 200, 500 + h},
        {"ab\ncde", true, 2, 300, 500 + h},     {"ab\r\n", true, 1, 0, 500 + h},
        {"\r\n\r\n", false, 0, 0, 500 + 3 * h},
    };
    for (const auto& c : cases) {
        Surface s = gothic10();
        s.current_x(700).current_y(500);
        s.print(c.text, c.keep);
        auto texts = items_of<TextItem>(s);
        ASSERT_EQ(static_cast<int>(texts.size()), c.items) << c.text;
        EXPECT_NEAR(s.current_x(), c.end_x, 1e-9) << c.text;
        EXPECT_NEAR(s.current_y(), c.end_y, 1e-9) << c.text;
        // Only the first piece starts at the current x, 700; what follows a break starts at the
        // scale's left, 0.
        if (c.items == 2) {
            EXPECT_DOUBLE_EQ(texts[0].x, 700);
            EXPECT_DOUBLE_EQ(texts[1].x, 0);
            EXPECT_NEAR(texts[1].y, 500 + h, 1e-9);
        }
    }
}

TEST(SurfacePrint, TabsAndCommasGoToPrintZones) {
    // Zones are 14 average characters: 1400 twips in IPAGothic 10pt.
    Surface s = gothic10();
    // "1" ends at 100 and the tab jumps to 1400; "2" ends at 1500, so the next tab goes to 2800.
    s.print("1\t2\t3");
    auto texts = items_of<TextItem>(s);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[1].x, 1400);
    EXPECT_DOUBLE_EQ(texts[2].x, 2800);

    Surface z = gothic10();
    z.print_zone(); // at a zone's start it still moves on
    EXPECT_DOUBLE_EQ(z.current_x(), 1400);
    z.current_x(1500);
    // Fifteen characters from 1500 end at 3000, beyond the zone at 2800, so the next zone is the
    // one at 4200.
    z.print("123456789012345", true); // runs past the next zone
    z.print_zone();
    EXPECT_DOUBLE_EQ(z.current_x(), 4200);
}

TEST(SurfaceText, WidthAndHeightInTheCurrentScale) {
    Surface s = gothic10();
    EXPECT_DOUBLE_EQ(s.text_width("1"), 100);
    EXPECT_DOUBLE_EQ(s.text_width("１"), 200);
    EXPECT_DOUBLE_EQ(s.text_width("1") * 2, s.text_width("１"));
    // The lines measure 200, 600 and 100 twips; the widest counts, not the sum.
    EXPECT_DOUBLE_EQ(s.text_width("12\r\n１２３\r\n1"), 600); // the widest line
    EXPECT_NEAR(s.text_height(), line_height10(), 1e-9);
    EXPECT_NEAR(s.text_height("a\r\nb\r\nc"), 3 * line_height10(), 1e-9);
    s.scale_mode(scale_mode::Millimeters);
    // A millimetre is 1440 / 25.4 twips, so 100 twips come to about 1.76.
    EXPECT_NEAR(s.text_width("1"), 100 / (1440 / 25.4), 1e-12);
    s.font_bold(true); // synthetic bold keeps the advances
    EXPECT_NEAR(s.text_width("1"), 100 / (1440 / 25.4), 1e-12);
}

TEST(SurfaceDocument, NewPageThenEndDocAddsNoBlankSheet) {
    Surface s;
    s.print("page one");
    EXPECT_EQ(s.page(), 1);
    s.new_page();
    EXPECT_EQ(s.page(), 2);
    EXPECT_DOUBLE_EQ(s.current_y(), 0);
    auto doc = s.end_doc();
    ASSERT_TRUE(doc);
    // The second page was opened by the break alone and nothing was printed on it, so it is left
    // out.
    EXPECT_EQ(doc->pages.size(), 1u);
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.pages().empty());
}

TEST(SurfaceDocument, PagesFollowTheBreaks) {
    Surface s;
    s.print("one");
    s.new_page();
    s.line(0, 0, 100, 100);
    s.new_page();
    s.new_page(); // a sheet with nothing on it
    s.print("four");
    EXPECT_EQ(s.page(), 4);
    auto doc = s.end_doc();
    ASSERT_TRUE(doc);
    // The third sheet stays although it is empty, because a page with content follows it; only an
    // untouched last page is dropped.
    ASSERT_EQ(doc->pages.size(), 4u);
    EXPECT_EQ(doc->pages[0].items.size(), 1u);
    EXPECT_EQ(doc->pages[1].items.size(), 1u);
    EXPECT_TRUE(doc->pages[2].items.empty());
    EXPECT_EQ(doc->pages[3].items.size(), 1u);
}

TEST(SurfaceDocument, AnEmptyPrintOpensThePage) {
    Surface s;
    s.current_x(1200).current_y(1200);
    s.print("");
    auto doc = s.end_doc();
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->pages.size(), 1u);
    // Printing an empty text records no item, yet it makes the page count as used, so the document
    // has one sheet with nothing on it.
    EXPECT_TRUE(doc->pages[0].items.empty());
    // Nothing drawn at all: nothing is printed.
    EXPECT_FALSE(s.end_doc());
}

TEST(SurfaceDocument, TheSinkReceivesTheDocumentWithItsSettings) {
    Surface s;
    int calls = 0;
    Document got;
    // The lambda holds references to calls and got, so both must live as long as the surface may
    // call it.
    s.set_sink([&](Document&& d) {
        ++calls;
        got = std::move(d);
    });
    s.orientation(orientation::Landscape).copies(3).title("印刷");
    s.font_name("ＭＳ 明朝").font_size(12);
    s.scale_mode(scale_mode::Millimeters);
    s.current_x(10).current_y(10);
    s.print("x");
    // With a sink set, the document goes there and end_doc returns nothing, so an empty result
    // here does not mean an empty document.
    EXPECT_FALSE(s.end_doc());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.orientation, orientation::Landscape);
    EXPECT_DOUBLE_EQ(got.page_width_twips, 16838);
    EXPECT_EQ(got.copies, 3);
    EXPECT_EQ(got.title, "印刷");
    ASSERT_EQ(got.pages.size(), 1u);
    // Settings stay for the next document; the position does not.
    EXPECT_EQ(s.font_name(), "ＭＳ 明朝");
    EXPECT_EQ(s.scale_mode(), scale_mode::Millimeters);
    EXPECT_EQ(s.orientation(), orientation::Landscape);
    EXPECT_DOUBLE_EQ(s.current_x(), 0);
    s.end_doc(); // empty: the sink hears nothing
    EXPECT_EQ(calls, 1);
}

TEST(SurfaceDocument, KillDocAbandonsEverything) {
    Surface s;
    int calls = 0;
    s.set_sink([&](Document&&) { ++calls; });
    s.print("a");
    s.new_page();
    s.print("b");
    s.kill_doc();
    EXPECT_EQ(s.page(), 1);
    EXPECT_TRUE(s.pages().empty());
    // After kill_doc there is nothing to deliver, so the sink is not called. It stays set, though,
    // and receives the next document.
    s.end_doc();
    EXPECT_EQ(calls, 0);
    s.print("c");
    s.end_doc();
    EXPECT_EQ(calls, 1);
}

TEST(SurfaceDraw, BoxesFillAsTheOldToolkitDoes) {
    struct Case {
        bool bf;
        int fill_style;
        bool filled;
        int recorded_style;
        Color fill;
    };
    const Color red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    // Without BF the fill comes from fill_color and fill_style, and Transparent means no fill.
    // With BF the box is filled solid in the border's colour, here red, whatever the fill settings
    // say.
    const Case cases[] = {
        {false, fill_style::Transparent, false, fill_style::Solid, 0},
        {true, fill_style::Transparent, true, fill_style::Solid, red},
        {false, fill_style::Solid, true, fill_style::Solid, blue},
        {false, fill_style::Cross, true, fill_style::Cross, blue},
        {true, fill_style::Cross, true, fill_style::Solid, red}, // BF ignores the fill settings
    };
    for (const auto& c : cases) {
        Surface s;
        s.fill_color(blue).fill_style(c.fill_style);
        s.box(10, 20, 30, 40, c.bf, red);
        auto b = last<BoxItem>(s);
        EXPECT_EQ(b.filled, c.filled);
        // For an unfilled box the fill style and colour carry no meaning, so the table's values
        // for them are not compared.
        if (c.filled) {
            EXPECT_EQ(b.fill_style, c.recorded_style);
            EXPECT_EQ(b.fill_color, c.fill);
        }
        EXPECT_EQ(b.border_color, red);
        EXPECT_DOUBLE_EQ(s.current_x(), 30);
        EXPECT_DOUBLE_EQ(s.current_y(), 40);
    }
}

TEST(SurfaceDraw, StepPointsAreRelative) {
    Surface s;
    s.current_x(100).current_y(100);
    // From (100, 100) the first step gives (110, 100) and the second, counted from there, (110,
    // 120).
    s.line(step(10, 0), step(0, 20)); // the second point counts from the first
    auto l = last<LineItem>(s);
    EXPECT_DOUBLE_EQ(l.x1, 110);
    EXPECT_DOUBLE_EQ(l.y1, 100);
    EXPECT_DOUBLE_EQ(l.x2, 110);
    EXPECT_DOUBLE_EQ(l.y2, 120);
    // line_to starts where the last line ended, at (110, 120), and leaves the point at (500, 500)
    // for the next step.
    s.line_to(At{500, 500});
    l = last<LineItem>(s);
    EXPECT_DOUBLE_EQ(l.x1, 110);
    EXPECT_DOUBLE_EQ(l.y1, 120);
    s.line_to(step(10, -10));
    l = last<LineItem>(s);
    EXPECT_DOUBLE_EQ(l.x2, 510);
    EXPECT_DOUBLE_EQ(l.y2, 490);
    EXPECT_DOUBLE_EQ(s.current_x(), 510);
    // The corners are recorded in the order given, not sorted: x1 is 510 and x2 is 500. The point
    // ends at the second corner, (500, 500), from which the pset below steps to 505.
    s.box_to(step(-10, 10), true);
    auto b = last<BoxItem>(s);
    EXPECT_DOUBLE_EQ(b.x1, 510);
    EXPECT_DOUBLE_EQ(b.x2, 500);
    s.pset(step(5, 5));
    EXPECT_DOUBLE_EQ(last<PointItem>(s).x, 505);
}

TEST(SurfaceDraw, PenAndColoursAreRecordedPerItem) {
    Surface s;
    s.scale_mode(scale_mode::Millimeters);
    s.draw_width(3).draw_style(draw_style::Dot).fore_color(rgb(0, 128, 0));
    s.line(0, 0, 10, 0);
    auto l = last<LineItem>(s);
    EXPECT_EQ(l.width, 3) << "widths stay in pixels whatever the scale";
    EXPECT_EQ(l.style, draw_style::Dot);
    EXPECT_EQ(l.color, rgb(0, 128, 0));
    // A colour passed with the call holds for that item only; the text printed later is green
    // again.
    s.line(0, 0, 10, 0, rgb(255, 0, 0));
    EXPECT_EQ(last<LineItem>(s).color, rgb(255, 0, 0));
    // A width below 1 becomes 1, while an unknown style is ignored and Dot stays.
    s.draw_width(0).draw_style(9);
    EXPECT_EQ(s.draw_width(), 1);
    EXPECT_EQ(s.draw_style(), draw_style::Dot);
    s.print("緑");
    EXPECT_EQ(last<TextItem>(s).color, rgb(0, 128, 0));
}

TEST(SurfaceDraw, CirclesPointsPicturesAndTurnedText) {
    Surface s;
    s.scale_mode(scale_mode::Centimeters);
    s.fill_style(fill_style::Solid).fill_color(rgb(9, 9, 9));
    // Only the end angle is given. That is enough to make the circle an arc, and the start left
    // out counts as 0.
    s.circle(2, 3, 1, {}, {}, std::numbers::pi, 0.5);
    auto c = last<CircleItem>(s);
    EXPECT_NEAR(c.x, 2 * 1440 / 2.54, 1e-9);
    EXPECT_NEAR(c.radius, 1440 / 2.54, 1e-9);
    EXPECT_TRUE(c.arc);
    EXPECT_DOUBLE_EQ(c.start, 0);
    EXPECT_DOUBLE_EQ(c.end, std::numbers::pi);
    EXPECT_DOUBLE_EQ(c.aspect, 0.5);
    EXPECT_TRUE(c.filled);
    // A circle leaves the current point at its centre.
    EXPECT_DOUBLE_EQ(s.current_x(), 2);
    EXPECT_DOUBLE_EQ(s.current_y(), 3);

    Surface u;
    u.scale(0, 10, 10, 0);
    u.paint_picture("viewer/tenkibmp/tb01.bmp", 1, 9, 2, 2);
    auto p = last<PictureItem>(u);
    EXPECT_NEAR(p.x, 11906 / 10.0, 1e-9);
    EXPECT_NEAR(*p.height, -2 * 16838 / 10.0, 1e-9); // an upward axis mirrors the box
    u.paint_picture("a.bmp", 0, 0);
    // A size left out stays unset in the item and is not recorded as zero.
    EXPECT_FALSE(last<PictureItem>(u).width);

    Surface t = gothic10();
    t.current_x(50).current_y(60);
    t.text_rotated(1000, 2000, "海抜高度(km)", 900);
    auto r = last<TextItem>(t);
    EXPECT_EQ(r.angle, 900);
    EXPECT_DOUBLE_EQ(r.x, 1000);
    // Four full-width characters of 200 and the four half-width ones of "(km)" at 100 make 1200
    // twips, measured along the text whatever its angle.
    EXPECT_DOUBLE_EQ(r.width, 4 * 200 + 4 * 100);
    // Turned text has its own position and does not move the current point.
    EXPECT_DOUBLE_EQ(t.current_x(), 50);
}

TEST(SurfaceDraw, NonsenseCoordinatesDrawNothing) {
    Surface s;
    s.line(NAN, 0, 1, 1);
    s.box(0, INFINITY, 1, 1);
    s.circle(0, 0, NAN);
    s.pset(NAN, NAN);
    s.current_x(NAN);
    // One coordinate that is not finite is enough to drop the whole item.
    EXPECT_TRUE(s.items().empty());
    EXPECT_DOUBLE_EQ(s.current_x(), 0);
    s.font_size(0).font_size(-1).font_size(NAN);
    // All three sizes are refused, which leaves the default of 9 points.
    EXPECT_DOUBLE_EQ(s.font_size(), 9);
}

TEST(SurfaceScreen, ClsClearsTheDrawingAndRevisionsCount) {
    Surface s;
    s.scale(100, 100, 200, 200);
    auto r0 = s.revision();
    s.line(100, 100, 200, 200);
    EXPECT_GT(s.revision(), r0);
    s.current_x(150);
    auto r1 = s.revision();
    s.cls();
    EXPECT_GT(s.revision(), r1);
    EXPECT_TRUE(s.items().empty());
    // The point goes back to 0, not to the scale's left edge, which is 100 here. The user scale
    // itself outlives the clearing.
    EXPECT_DOUBLE_EQ(s.current_x(), 0);
    EXPECT_DOUBLE_EQ(s.current_y(), 0);
    EXPECT_EQ(s.scale_mode(), scale_mode::User);
    // A copy is an independent drawing (forms reset their surface by assignment).
    s.print("a");
    Surface copy = s;
    s.cls();
    EXPECT_EQ(copy.items().size(), 1u);
}

} // namespace
} // namespace platform::draw
