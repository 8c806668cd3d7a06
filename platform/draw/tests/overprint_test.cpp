#include "platform/draw/overprint.h"

#include <gtest/gtest.h>

namespace platform::draw {
namespace {

TextItem text(double x, double y, const char* face, double size, const char* s) {
    TextItem t;
    t.x = x;
    t.y = y;
    t.font = Font{face, size};
    t.text = s;
    t.width = text_width_twips(t.font, s);
    return t;
}

Document page_of(std::vector<Item> items) {
    Document d;
    d.pages.push_back(Page{std::move(items)});
    return d;
}

TEST(Overprint, TextsMeetWhenTheirInkedExtentsOverlapOnOneLine) {
    const char* P = "ＭＳ Ｐ明朝";
    const char* F = "ＭＳ 明朝";
    // At 10 points a full-width character is 200 twips; a half-width one and the fixed faces' blank 100, the
    // proportional faces' blank 67.
    struct Case {
        const char* what;
        TextItem a, b;
        bool overprinted;
    };
    const Case cases[] = {
        {"side by side", text(0, 0, F, 10, "東南東"), text(600, 0, F, 10, "風速"), false},
        {"one character into the next", text(0, 0, F, 10, "東南東"), text(500, 0, F, 10, "風速"), true},
        {"within the side bearing", text(0, 0, F, 10, "東南東"), text(590, 0, F, 10, "風速"), false},
        {"trailing blanks are not ink", text(0, 0, F, 10, "12    "), text(300, 0, F, 10, "℃"), false},
        {"leading blanks are not ink", text(0, 0, P, 10, "月"), text(100, 0, F, 10, "    7"), false},
        {"a field between a label's words", text(0, 0, P, 10, "月    日"), text(250, 0, F, 10, " 7"), false},
        {"a field into a label's word", text(0, 0, P, 10, "月    日"), text(400, 0, F, 10, " 7"), true},
        {"on the next line", text(0, 0, F, 10, "東南東"), text(0, 240, F, 10, "風速"), false},
        {"half a line lower", text(0, 0, F, 10, "東南東"), text(400, 80, F, 10, "風速"), true},
        {"a blank text", text(0, 0, F, 10, "      "), text(0, 0, F, 10, "風速"), false},
        {"the same field printed again", text(0, 0, F, 10, "  25.3"), text(5, 0, F, 10, " 123.4"), false},
        {"a field printed a little beside", text(0, 0, F, 10, "  25.3"), text(30, 0, F, 10, "  25.3"), true},
    };
    for (const Case& c : cases) {
        auto found = overprinted_texts(page_of({c.a, c.b}));
        EXPECT_EQ(!found.empty(), c.overprinted) << c.what << (found.empty() ? "" : ": " + found[0]);
    }
    // An upright text does not meet a turned one.
    TextItem turned = text(0, 0, F, 10, "風速");
    turned.angle = 900;
    EXPECT_TRUE(overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), turned})).empty());
}

TEST(Overprint, SaysWhichTextsOnWhichPage) {
    Document d = page_of({text(1000, 500, "ＭＳ 明朝", 10, "1.2")});
    d.pages.push_back(
        Page{{text(2000, 800, "ＭＳ 明朝", 10, "東南東"), text(2400, 800, "ＭＳ Ｐ明朝", 10, "風速")}});
    EXPECT_EQ(overprinted_texts(d),
              std::vector<std::string>{
                  "page 2: \"東南東\" (x 2000, y 800) runs 200 twips into \"風速\" (x 2400, y 800)"});
}

} // namespace
} // namespace platform::draw
