/*
 * Checks the text form that describe() gives to drawings, in two ways: against exact strings, and
 * against the grammar printed in the testing guide. The exact tests either draw through a Surface,
 * so that scaling and page breaks are covered too, or build items by hand and describe them
 * directly. The grammar test reads one line per kind of item from docs/testing.md under
 * SUITE_SOURCE_DIR, turns it into a regular expression and matches described items with it. A
 * change of the format therefore needs the expected strings here and the guide changed together.
 */
#include "platform/draw/surface.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace platform::draw {
namespace {

// Positions are given in centimetres and come out in rounded twips: 1 cm is 1440 / 2.54 = 566.93,
// written 567, and 0.25 cm is 141.73, written 142.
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
    // This break has no drawing after it, so the expected text ends with page 2.
    s.new_page();
    // No sink is set, so the document comes back here instead of being handed on.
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
    // Coordinates are rounded to whole twips: -0.4 must read 0, without a minus sign, and 10.5
    // must read 11.
    turned.x = -0.4;
    turned.y = 10.5;
    turned.font = Font{"ＭＳ ゴシック", 9, false, true, true};
    turned.angle = 900;
    // Colours are written with blue in the highest byte, so pure blue reads &HFF0000 and rgb(1, 2,
    // 3) below reads &H030201.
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
    // With no width and height the two numbers are left out, not written as zeros.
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

// The testing guide's grammar line of one kind of item ("box X1 Y1 ..."), as scripts' readers are told it.
std::string readme_grammar(const std::string& kind) {
    std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/docs/testing.md");
    std::string line;
    bool in_show_printed = false;
    while (std::getline(in, line)) {
        // The heading starts in the first column like the line that ends the section, so it has to
        // be tested before the break.
        if (line.rfind("show printed", 0) == 0)
            in_show_printed = true;
        else if (in_show_printed && !line.empty() && line[0] != ' ')
            break;
        // A blank line gives npos, which must be ruled out before compare(), since that throws for
        // a position past the end. Asking for " X" after the kind passes over indented prose that
        // merely begins with the same word.
        std::size_t at = line.find_first_not_of(' ');
        if (in_show_printed && at != std::string::npos && line.compare(at, kind.size() + 2, kind + " X") == 0)
            return line.substr(at);
    }
    // Also the result when the guide cannot be opened; the caller asserts that the line is not
    // empty.
    return {};
}

// The grammar as a pattern: brackets are optional groups, upper-case names and quoted names stand for one value.
std::regex grammar_pattern(const std::string& grammar, std::set<std::string>& words) {
    std::string re;
    std::istringstream in(grammar);
    std::string token;
    bool first = true;
    while (in >> token) {
        std::size_t opens = 0;
        while (opens < token.size() && token[opens] == '[')
            ++opens;
        std::size_t closes = 0;
        while (closes < token.size() - opens && token[token.size() - 1 - closes] == ']')
            ++closes;
        std::string word = token.substr(opens, token.size() - opens - closes);
        // Groups open before the separating blank, so an absent option takes its blank with it:
        // "box X1 [fill N]" becomes box [^ "]+(?: fill [^ "]+)?.
        for (std::size_t i = 0; i < opens; ++i)
            re += "(?:";
        if (!first)
            re += ' ';
        first = false;
        // A quoted value may hold blanks, and a quote inside it only doubled.
        if (word.front() == '"')
            re += "\"(?:[^\"]|\"\")*\"";
        else if (std::isupper(static_cast<unsigned char>(word.front())))
            re += "[^ \"]+";
        else {
            // The word enters the pattern unescaped, so the guide's literal words must hold no
            // characters special to regular expressions.
            re += word;
            words.insert(word);
        }
        for (std::size_t i = 0; i < closes; ++i)
            re += ")?";
    }
    return std::regex(re);
}

TEST(Describe, WritesEveryItemAsTheReadmeTellsAndNoWordItDoesNotTell) {
    TextItem plain;
    plain.font = Font{"ＭＳ 明朝", 10.5, true, false, false};
    plain.text = "観測 \"A\"";
    // Together the samples of a kind must show every optional word of its grammar line, while the
    // plainer ones prove that those words can be left out.
    TextItem all;
    all.font = Font{"Ａ\"Ｂ", 9 * 0.8, true, true, true};
    all.angle = 900;
    all.color = rgb(0, 0, 255);
    all.text = "";
    LineItem line{0, 1, 2, 3, 3, draw_style::Dot, rgb(1, 2, 3)};
    LineItem thin{0, -1, 2, 3, 1, draw_style::Solid, 0};
    BoxItem box{0, 0, 10, 10, true, fill_style::Cross, rgb(9, 9, 9), rgb(1, 1, 1), 2, draw_style::Dash};
    BoxItem filled{0, 0, 10, 10, true, fill_style::Solid, 0, 0, 1, draw_style::Solid};
    BoxItem outline{0, 0, 10, 10, false, fill_style::Solid, 0, 0, 1, draw_style::Solid};
    CircleItem circle{5, 5, 3, rgb(1, 1, 1), true, fill_style::DiagonalCross, rgb(2, 2, 2), true, -0.5, 1.25, 2,
                      4, draw_style::DashDot};
    CircleItem round{5, 5, 3, 0, false, fill_style::Solid, 0, false, 0, 0, 1, 1, draw_style::Solid};
    PointItem dot{1, 2, rgb(255, 0, 0), 5};
    PointItem pixel{1, 2, 0, 1};
    PictureItem sized{"a \"b\".bmp", 1, 2, 30, -40};
    PictureItem own{"map.bmp", 0, 0, {}, {}};
    struct Case {
        const char* kind;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {"text", {plain, all}},      {"line", {line, thin}},  {"box", {box, filled, outline}},
        {"circle", {circle, round}}, {"point", {dot, pixel}}, {"picture", {sized, own}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string grammar = readme_grammar(c.kind);
        ASSERT_FALSE(grammar.empty()) << "the testing guide's show printed has no line for " << c.kind;
        std::set<std::string> words;
        const std::regex pattern = grammar_pattern(grammar, words);
        std::set<std::string> written;
        for (const Item& item : c.items) {
            const std::string d = describe(item);
            // regex_match takes the whole text, so a word the guide does not mention fails here.
            EXPECT_TRUE(std::regex_match(d, pattern)) << d << "\n  against: " << grammar;
            std::istringstream in(d);
            for (std::string w; in >> w;)
                if (words.count(w))
                    written.insert(w);
        }
        // Catches the opposite case: a word in the guide that no sample brought out.
        EXPECT_EQ(written, words) << "the cases above do not show every word of: " << grammar;
    }
}

TEST(Describe, AnOpenDrawingReadsLikeADocument) {
    Surface s;
    EXPECT_EQ(describe(s), "document\n");
    // An empty text adds no item but opens the page, hence the page line with nothing under it.
    s.print("");
    EXPECT_EQ(describe(s), "document\npage 1\n");
}

} // namespace
} // namespace platform::draw
