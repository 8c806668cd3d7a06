/*
 * Turns a drawn document, page or single item into plain text, one line for each page heading and
 * item, ending in a newline except when a single item is described alone. The document overload
 * numbers the pages and calls the page overload, which calls the item overload, where a visitor
 * picks the formatter for the item's type. Formatters append words to one string in a fixed order,
 * and shared helpers leave out pen and fill values that equal their defaults.
 */
#include "platform/draw/document.h"

#include <cmath>
#include <cstdio>

namespace platform::draw {

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string twips(double v) {
    long long r = std::llround(v);
    return std::to_string(r == 0 ? 0 : r); // no "-0"
}

std::string number(double v) {
    // Sizes and ratios come from products like 9 * 0.8: six significant digits hide the binary noise.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// The mask drops the top byte, so there are exactly six digits: rgb(255, 0, 0) gives &H0000FF, red
// last.
std::string color(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%06X", static_cast<unsigned>(c & 0xFFFFFF));
    return buf;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        out += c;
        if (c == '"')
            out += '"';
    }
    out += '"';
    return out;
}

// Appends the words with a blank before each. (Built by appending: chains of operator+ on temporaries trip a
// false restrict warning of GCC 12 at -O3.)
template <class... W> void words(std::string& out, const W&... w) {
    ((out += ' ', out += w), ...);
}

void pen(std::string& out, int width, int style, Color c) {
    if (width != 1)
        words(out, "width", std::to_string(width));
    if (style != draw_style::Solid)
        words(out, "style", std::to_string(style));
    if (c != 0)
        words(out, "color", color(c));
}

void fill(std::string& out, bool filled, int style, Color fill_color, Color border) {
    if (!filled)
        return;
    words(out, "filled");
    if (style != fill_style::Solid)
        words(out, "fill", std::to_string(style));
    // The default here is the border colour, not black: a red box filled red prints no fillcolor,
    // one filled black prints fillcolor &H000000.
    if (fill_color != border)
        words(out, "fillcolor", color(fill_color));
}

struct Describer {
    // The mapped family and the measured width and height are not printed, so a change in those
    // alone leaves the line the same.
    std::string operator()(const TextItem& t) const {
        std::string out = "text";
        words(out, twips(t.x), twips(t.y), quoted(t.font.name), number(t.font.size));
        if (t.font.bold)
            words(out, "bold");
        if (t.font.italic)
            words(out, "italic");
        if (t.font.underline)
            words(out, "underline");
        if (t.angle != 0)
            words(out, "angle", std::to_string(t.angle));
        if (t.color != 0)
            words(out, "color", color(t.color));
        words(out, quoted(t.text));
        return out;
    }
    std::string operator()(const LineItem& l) const {
        std::string out = "line";
        words(out, twips(l.x1), twips(l.y1), twips(l.x2), twips(l.y2));
        pen(out, l.width, l.style, l.color);
        return out;
    }
    std::string operator()(const BoxItem& b) const {
        std::string out = "box";
        words(out, twips(b.x1), twips(b.y1), twips(b.x2), twips(b.y2));
        fill(out, b.filled, b.fill_style, b.fill_color, b.border_color);
        pen(out, b.width, b.style, b.border_color);
        return out;
    }
    std::string operator()(const CircleItem& c) const {
        std::string out = "circle";
        words(out, twips(c.x), twips(c.y), twips(c.radius));
        if (c.aspect != 1)
            words(out, "aspect", number(c.aspect));
        // The sign of each angle is kept, since a negative one asks for a radius to the centre.
        if (c.arc)
            words(out, "arc", number(c.start), number(c.end));
        fill(out, c.filled, c.fill_style, c.fill_color, c.color);
        pen(out, c.width, c.style, c.color);
        return out;
    }
    std::string operator()(const PointItem& p) const {
        std::string out = "point";
        words(out, twips(p.x), twips(p.y));
        // A point has no style of its own; passing Solid keeps the style word out.
        pen(out, p.width, draw_style::Solid, p.color);
        return out;
    }
    std::string operator()(const PictureItem& p) const {
        std::string out = "picture";
        words(out, twips(p.x), twips(p.y));
        // The size is printed only when both halves are set; one alone is dropped.
        if (p.width && p.height)
            words(out, twips(*p.width), twips(*p.height));
        words(out, quoted(p.path));
        return out;
    }
};

} // namespace

// A type added to Item needs its own overload in Describer, or this does not compile.
std::string describe(const Item& item) {
    return std::visit(Describer{}, item);
}

// The parameter hides the helper number() in this body.
std::string describe(const Page& page, int number) {
    std::string out = "page";
    words(out, std::to_string(number));
    out += '\n';
    for (const auto& item : page.items) {
        out += describe(item);
        out += '\n';
    }
    return out;
}

std::string describe(const Document& doc) {
    std::string out = "document\n";
    int n = 0;
    for (const auto& page : doc.pages)
        out += describe(page, ++n);
    return out;
}

} // namespace platform::draw
