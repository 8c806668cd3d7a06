#pragma once
// Reads a surface's display list back in drawing units: the texts, lines, boxes and circles a diagram drew.
#include "platform/draw/surface.h"

#include <string>
#include <variant>
#include <vector>

namespace profilograph::testing {

struct DrawnText {
    double x, y;
    std::string text;
    int angle;
    platform::draw::Color color;
    double size;
    bool bold;
};
struct DrawnLine {
    double x1, y1, x2, y2;
    platform::draw::Color color;
    int width, style;
};
struct DrawnBox {
    double x1, y1, x2, y2;
    bool filled;
    int fill_style;
    platform::draw::Color fill, border;
    int width;
};
struct DrawnCircle {
    double x, y, r;
    bool filled;
};
struct DrawnPoint {
    double x, y;
};

struct Drawn {
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    std::vector<DrawnBox> boxes;
    std::vector<DrawnCircle> circles;
    std::vector<DrawnPoint> points;

    explicit Drawn(const platform::draw::Surface& s) {
        namespace draw = platform::draw;
        auto X = [&](double t) { return s.x_from_twips(t); };
        auto Y = [&](double t) { return s.y_from_twips(t); };
        for (const draw::Item* i : s.items()) {
            if (auto* t = std::get_if<draw::TextItem>(i))
                texts.push_back({X(t->x), Y(t->y), t->text, t->angle, t->color, t->font.size, t->font.bold});
            else if (auto* l = std::get_if<draw::LineItem>(i))
                lines.push_back({X(l->x1), Y(l->y1), X(l->x2), Y(l->y2), l->color, l->width, l->style});
            else if (auto* b = std::get_if<draw::BoxItem>(i))
                boxes.push_back({X(b->x1), Y(b->y1), X(b->x2), Y(b->y2), b->filled, b->fill_style, b->fill_color,
                                 b->border_color, b->width});
            else if (auto* c = std::get_if<draw::CircleItem>(i))
                circles.push_back({X(c->x), Y(c->y), c->radius / s.width_to_twips(1), c->filled});
            else if (auto* p = std::get_if<draw::PointItem>(i))
                points.push_back({X(p->x), Y(p->y)});
        }
    }
    std::vector<DrawnText> find(const std::string& t) const {
        std::vector<DrawnText> v;
        for (const auto& x : texts)
            if (x.text == t)
                v.push_back(x);
        return v;
    }
    bool has_text(const std::string& t) const { return !find(t).empty(); }
    // Lines of a colour, or every line.
    std::vector<DrawnLine> lines_of(platform::draw::Color c) const {
        std::vector<DrawnLine> v;
        for (const auto& l : lines)
            if (l.color == c)
                v.push_back(l);
        return v;
    }
};

} // namespace profilograph::testing
