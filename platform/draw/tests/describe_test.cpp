#include "platform/draw/surface.h"

#include <gtest/gtest.h>

namespace platform::draw {
namespace {

TEST(Describe, GivesOneLinePerItemInPageTwips) {
    Surface s;
    s.orientation(orientation::Landscape);
    s.scale_mode(scale_mode::Centimeters);
    s.font_name("ＭＳ 明朝").font_size(10.5).font_bold(true);
    s.current_x(1).current_y(2);
    s.print("観測 \"A\"");
    s.font_bold(false).font_size(9 * 0.8);
    s.current_x(0.5).current_y(0.25);
    s.print("x");
    s.draw_width(3);
    s.line(0, 1, 10, 1);
    s.draw_width(1);
    s.line(0, 1.5, 10, 1.5);
    s.box(1, 1, 2, 2, true);
    s.box(1, 1, 2, 2);
    s.circle(5, 5, 1);
    s.new_page();
    s.pset(1, 1, rgb(255, 0, 0));
    s.new_page();
    auto doc = s.end_doc();
    ASSERT_TRUE(doc);
    EXPECT_EQ(describe(*doc), "document\n"
                              "page 1\n"
                              "text 567 1134 \"ＭＳ 明朝\" 10.5 bold \"観測 \"\"A\"\"\"\n"
                              "text 283 142 \"ＭＳ 明朝\" 7.2 \"x\"\n"
                              "line 0 567 5669 567 width 3\n"
                              "line 0 850 5669 850\n"
                              "box 567 567 1134 1134 filled\n"
                              "box 567 567 1134 1134\n"
                              "circle 2835 2835 567\n"
                              "page 2\n"
                              "point 567 567 color &H0000FF\n");
}

TEST(Describe, ShowsOnlyWhatDiffersFromTheDefaults) {
    struct Case {
        Item item;
        const char* text;
    };
    TextItem turned;
    turned.x = -0.4;
    turned.y = 10.5;
    turned.font = Font{"ＭＳ ゴシック", 9, false, true, true};
    turned.angle = 900;
    turned.color = rgb(0, 0, 255);
    turned.text = "高度";
    BoxItem hatch;
    hatch.x2 = hatch.y2 = 100;
    hatch.filled = true;
    hatch.fill_style = fill_style::Cross;
    hatch.fill_color = rgb(1, 2, 3);
    hatch.style = draw_style::Dash;
    CircleItem arc;
    arc.radius = 100;
    arc.arc = true;
    arc.start = -1.5;
    arc.end = 3;
    arc.aspect = 0.5;
    arc.width = 2;
    PictureItem sized{"tb01.bmp", 10, 20, 300, 400};
    PictureItem own{"map.bmp", 0, 0, {}, {}};
    const Case cases[] = {
        {turned, "text 0 11 \"ＭＳ ゴシック\" 9 italic underline angle 900 color &HFF0000 \"高度\""},
        {hatch, "box 0 0 100 100 filled fill 6 fillcolor &H030201 style 1"},
        {arc, "circle 0 0 100 aspect 0.5 arc -1.5 3 width 2"},
        {sized, "picture 10 20 300 400 \"tb01.bmp\""},
        {own, "picture 0 0 \"map.bmp\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(c.item), c.text);
}

TEST(Describe, AnOpenDrawingReadsLikeADocument) {
    Surface s;
    EXPECT_EQ(describe(s), "document\n");
    s.print("");
    EXPECT_EQ(describe(s), "document\npage 1\n");
}

} // namespace
} // namespace platform::draw
