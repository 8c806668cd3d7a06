/*
 * Checks the searches for print that collides on a page: text over text, text crossed by a rule,
 * and text too near a rule down or across the sheet. The tests build small documents from the
 * helpers, in twips with y growing downwards, and mostly walk a table of cases. A search returns
 * strings, so an empty result means it found nothing; a failing case shows the first finding.
 */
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
    // The font must be set first, as the width is measured with it over the whole string, blanks
    // included: "12    " at 10 points in the fixed face is 600 twips wide, though its ink ends by
    // 200.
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
    // "東南東" covers 0 to 600, so a start at 500 shares 100 twips, while one at 590 meets only the
    // bearing. In "月    日" the four blanks of 67 put 日 at about 468: the 7 of " 7" lies at 350 to
    // 450 when printed from 250, clear of it, but at 500 to 600 when printed from 400. A shift of
    // 5 twips counts as the same field printed again, one of 30 does not.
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
    // Both texts start at (0, 0) and would overlap if upright; only the angle keeps the pair out
    // of the findings.
    turned.angle = 900;
    EXPECT_TRUE(overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), turned})).empty());
}

LineItem line(double x1, double y1, double x2, double y2) {
    LineItem l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    return l;
}

BoxItem box(double x1, double y1, double x2, double y2, bool filled = false) {
    BoxItem b;
    b.x1 = x1;
    b.y1 = y1;
    b.x2 = x2;
    b.y2 = y2;
    b.filled = filled;
    return b;
}

TEST(Overprint, ARuleThroughATextsInkAndLinesSetIntoEachOther) {
    const char* F = "ＭＳ 明朝";
    // "東南東" at 10 points from (0, 0): 600 twips wide, its ink about 10 to 190 twips below its top.
    struct Case {
        const char* what;
        Item rule;
        bool overprinted;
    };
    // Rules at y 0 and y 200 miss the ink, one at y 100 cuts it. A column rule at x 400 counts
    // even though it falls between two glyphs, because it is inside the text's extent; those at 0
    // and 600 only touch its ends. A box is judged by its sides, so one at x 500 crosses. Slanted
    // lines and filled grounds are not crossings.
    const Case cases[] = {
        {"a rule above the text", line(0, 0, 2000, 0), false},
        {"a rule under the text", line(-100, 200, 2000, 200), false},
        {"a rule through the middle", line(-100, 100, 2000, 100), true},
        {"a rule through the middle beside the text", line(700, 100, 2000, 100), false},
        {"a column rule between two characters", line(400, -50, 400, 300), true},
        {"a column rule at the text's end", line(600, -50, 600, 300), false},
        {"a column rule at the text's start", line(0, -50, 0, 300), false},
        {"a column rule that ends above the text", line(300, -500, 300, 0), false},
        {"a slanted line", line(0, 0, 600, 200), false},
        {"a cell around the text", box(-30, -20, 630, 220), false},
        {"a cell whose side cuts the text", box(-30, -20, 500, 220), true},
        {"a filled ground", box(100, 50, 500, 150, true), false},
    };
    for (const Case& c : cases) {
        auto found = overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), c.rule}));
        EXPECT_EQ(!found.empty(), c.overprinted) << c.what << (found.empty() ? "" : ": " + found[0]);
    }
    // Two lines set closer than their ink allows (the full-width glyphs' ink about 10 to 190 twips below
    // their top): at 180 twips the second's tops stand a twip below the first's feet, at 170 in them.
    EXPECT_TRUE(
        overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), text(100, 180, F, 10, "風速")})).empty());
    EXPECT_FALSE(
        overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), text(100, 170, F, 10, "風速")})).empty());
    // The lines meet at their glyphs: a descender over the blank beside the next line's word is apart, over
    // the word it is not.
    EXPECT_TRUE(overprinted_texts(page_of({text(0, 0, F, 10, "ap"), text(0, 160, F, 10, "l")})).empty());
    // Moved 100 twips to the right, the "l" stands below the "p", the second half-width character,
    // and its top meets the descender.
    EXPECT_FALSE(overprinted_texts(page_of({text(0, 0, F, 10, "ap"), text(100, 160, F, 10, "l")})).empty());
    EXPECT_EQ(
        overprinted_texts(page_of({text(0, 0, F, 10, "東南東"), line(400, 0, 400, 200)})),
        std::vector<std::string>{"page 1: \"東南東\" (x 0, y 0) is crossed by the rule 400 0 - 400 200"});
}

// A text inside its cell keeps a small gap from the rules down the sheet on both of its sides.
TEST(Overprint, TextsInsideTheirCellsStandClearOfTheirRules) {
    const char* F = "ＭＳ 明朝";
    // "東南東" at 10 points from (0, 0): its ink about 10 to 590 twips across, 10 to 190 down; an em is 200.
    struct Case {
        const char* what;
        Item rule;
        bool at_rule;
    };
    // The limit of 0.15 em is 30 twips here. A rule at 660 is about 70 from the ink's end at 590
    // and passes; 600 and 605 leave about 10 and 15 and are reported. Unlike the crossing check,
    // this one reports a rule that merely touches the text's end.
    const Case cases[] = {
        {"a rule well after the text", line(660, -50, 660, 300), false},
        {"a rule touching the text's end", line(600, -50, 600, 300), true},
        {"a rule through the text", line(300, -50, 300, 300), true},
        {"a rule touching the text's start", line(0, -50, 0, 300), true},
        {"a rule well before the text", line(-60, -50, -60, 300), false},
        {"a rule that ends above the text", line(600, -500, 600, 0), false},
        {"a rule across the page", line(-100, 200, 2000, 200), false},
        {"the sides of a cell with room", box(-60, -20, 660, 220), false},
        {"the side of a tight cell", box(-60, -20, 605, 220), true},
    };
    for (const Case& c : cases) {
        auto found = texts_at_rules(page_of({text(0, 0, F, 10, "東南東"), c.rule}), 0.15);
        EXPECT_EQ(!found.empty(), c.at_rule) << c.what << (found.empty() ? "" : ": " + found[0]);
    }
    auto near = texts_at_rules(page_of({text(0, 0, F, 10, "東南東"), line(600, 0, 600, 200)}), 0.15);
    ASSERT_EQ(near.size(), 1u);
    // The start and the end of the message are fixed, and the distance between them is left open
    // because it depends on the measured ink.
    EXPECT_EQ(near[0].rfind("page 1: \"東南東\" (x 0, y 0) comes ", 0), 0u) << near[0];
    EXPECT_NE(near[0].find(" twips near the rule 600 0 - 600 200"), std::string::npos) << near[0];
}

TEST(Overprint, FindsTextsOnTheRulesAcross) {
    const char* F = "ＭＳ 明朝";
    struct Case {
        const char* what;
        Item rule;
        bool at_rule;
    };
    // With the same 30 twips, rules at y 0 and y 200 are about 10 from the ink and count, while y
    // -60 and y 300 are well off. A rule must also reach the text sideways and run across the
    // page.
    const Case cases[] = {
        {"a rule well above the text", line(-50, -60, 700, -60), false},
        {"a rule on the text's top", line(-50, 0, 700, 0), true},
        {"a rule through the text", line(-50, 100, 700, 100), true},
        {"a rule under the text's foot", line(-50, 200, 700, 200), true},
        {"a rule well below the text", line(-50, 300, 700, 300), false},
        {"a rule that ends before the text", line(-500, 100, -10, 100), false},
        {"a rule down the page", line(300, -100, 300, 300), false},
    };
    for (const Case& c : cases) {
        auto found = texts_at_rules_across(page_of({text(0, 0, F, 10, "東南東"), c.rule}), 0.15);
        EXPECT_EQ(!found.empty(), c.at_rule) << c.what << (found.empty() ? "" : ": " + found[0]);
    }
}

TEST(Overprint, SaysWhichTextsOnWhichPage) {
    Document d = page_of({text(1000, 500, "ＭＳ 明朝", 10, "1.2")});
    d.pages.push_back(
        Page{{text(2000, 800, "ＭＳ 明朝", 10, "東南東"), text(2400, 800, "ＭＳ Ｐ明朝", 10, "風速")}});
    // Pages count from 1. The overlap is taken from the full widths: the first text runs from 2000
    // to 2600, the second starts at 2400, which gives 200.
    EXPECT_EQ(overprinted_texts(d),
              std::vector<std::string>{
                  "page 2: \"東南東\" (x 2000, y 800) runs 200 twips into \"風速\" (x 2400, y 800)"});
}

} // namespace
} // namespace platform::draw
