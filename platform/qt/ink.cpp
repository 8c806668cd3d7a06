// A text's ink and the rules' ink, each painted alone into a small picture around the text at the paper's
// scale, compared dot by dot.
#include "platform/qt/ink.h"

#include "platform/qt/render.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::qt {

namespace {

constexpr double kDotsPerInch = 2400;
constexpr double kDotsPerTwip = kDotsPerInch / 1440;
// A dot counts as ink when it is painted at least half dark.
constexpr int kInkAlpha = 128;

bool is_rule(const draw::Item& item) {
    if (std::holds_alternative<draw::LineItem>(item))
        return true;
    if (const auto* b = std::get_if<draw::BoxItem>(&item))
        return !b->filled;
    return false;
}

std::string trimmed(const std::string& s) {
    const auto from = s.find_first_not_of(' ');
    if (from == std::string::npos)
        return {};
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// The items painted transparent-backed into a picture of the twips box (left, top, width, height).
QImage paint_alone(const std::vector<const draw::Item*>& items, double left, double top, int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.translate(-left * kDotsPerTwip, -top * kDotsPerTwip);
    paint_items(p, items, PaintScale{kDotsPerTwip, kPaperTwipsPerDot});
    p.end();
    return image;
}

bool inked(const QImage& image, int x, int y) {
    return qAlpha(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]) >= kInkAlpha;
}

// The distance of every dot from the nearest inked dot of the picture, in thirds of a dot (the 3-4 chamfer:
// straight steps 3, diagonal 4), in two sweeps.
std::vector<int> distances(const QImage& image) {
    const int w = image.width(), h = image.height(), far = 1 << 28;
    std::vector<int> d(std::size_t(w) * std::size_t(h), far);
    auto at = [&](int x, int y) -> int& { return d[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inked(image, x, y))
                at(x, y) = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int& v = at(x, y);
            if (x > 0)
                v = std::min(v, at(x - 1, y) + 3);
            if (y > 0) {
                v = std::min(v, at(x, y - 1) + 3);
                if (x > 0)
                    v = std::min(v, at(x - 1, y - 1) + 4);
                if (x + 1 < w)
                    v = std::min(v, at(x + 1, y - 1) + 4);
            }
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            int& v = at(x, y);
            if (x + 1 < w)
                v = std::min(v, at(x + 1, y) + 3);
            if (y + 1 < h) {
                v = std::min(v, at(x, y + 1) + 3);
                if (x + 1 < w)
                    v = std::min(v, at(x + 1, y + 1) + 4);
                if (x > 0)
                    v = std::min(v, at(x - 1, y + 1) + 4);
            }
        }
    return d;
}

std::optional<InkClearance> measure(const draw::Page& page, const draw::TextItem& t, double reach) {
    if (t.angle != 0)
        return std::nullopt;
    const auto ink = draw::text_ink_twips(t.font, t.text);
    if (!ink)
        return std::nullopt;
    // The box of the text's ink by its face's metrics, widened by the reach (and a little for the painter's
    // hinting), is the picture's field.
    const double left = t.x + ink->left - reach - 20, top = t.y + ink->top - reach - 20;
    const double right = t.x + ink->right + reach + 20, bottom = t.y + ink->bottom + reach + 20;
    const int w = int(std::ceil((right - left) * kDotsPerTwip)), h = int(std::ceil((bottom - top) * kDotsPerTwip));
    std::vector<const draw::Item*> rules;
    for (const draw::Item& item : page.items)
        if (is_rule(item))
            rules.push_back(&item);
    const draw::Item text_item{t};
    const QImage text_image = paint_alone({&text_item}, left, top, w, h);
    const QImage rule_image = paint_alone(rules, left, top, w, h);
    const std::vector<int> from_rules = distances(rule_image);
    InkClearance c{&t, reach, false};
    bool any_ink = false;
    int nearest = 1 << 28;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (inked(text_image, x, y)) {
                any_ink = true;
                const int v = from_rules[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                nearest = std::min(nearest, v);
                if (v == 0)
                    c.crossed = true;
            }
    if (!any_ink)
        return std::nullopt;
    // Two dots side by side touch: the clear paper is the distance between their centres less one dot.
    const double dots = nearest / 3.0 - 1;
    c.clear = std::min(reach, std::max(0.0, dots) / kDotsPerTwip);
    return c;
}

} // namespace

std::vector<InkClearance> ink_clearances(const draw::Document& doc, int page, double reach) {
    std::vector<InkClearance> out;
    if (page < 1 || page > int(doc.pages.size()))
        return out;
    const draw::Page& p = doc.pages[std::size_t(page - 1)];
    for (const draw::Item& item : p.items)
        if (const auto* t = std::get_if<draw::TextItem>(&item))
            if (auto c = measure(p, *t, reach); c && c->clear < reach)
                out.push_back(*c);
    std::stable_sort(out.begin(), out.end(), [](const InkClearance& a, const InkClearance& b) {
        return a.text->y != b.text->y ? a.text->y < b.text->y : a.text->x < b.text->x;
    });
    return out;
}

std::vector<InkClearance> ink_clearances_of(const draw::Document& doc, int page, const std::string& text) {
    std::vector<InkClearance> out;
    if (page < 1 || page > int(doc.pages.size()))
        return out;
    const draw::Page& p = doc.pages[std::size_t(page - 1)];
    const std::string wanted = trimmed(text);
    for (const draw::Item& item : p.items)
        if (const auto* t = std::get_if<draw::TextItem>(&item))
            if (trimmed(t->text) == wanted)
                if (auto c = measure(p, *t, 120))
                    out.push_back(*c);
    return out;
}

std::string describe(const InkClearance& c) {
    char where[96];
    std::snprintf(where, sizeof where, " (x %.0f, y %.0f)", c.text->x, c.text->y);
    std::string line = "\"" + c.text->text + "\"" + where;
    if (c.crossed)
        return line + " is crossed by a rule";
    char clear[96];
    std::snprintf(clear, sizeof clear, " %.1f twips (%.2f mm) clear of its rules", c.clear, c.clear / 56.7);
    return line + clear;
}

} // namespace platform::qt
