#include "platform/draw/overprint.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace platform::draw {

namespace {

// The ink of one run of a text's characters between blanks, in page twips, and the run's advance across.
struct Extent {
    const TextItem* t;
    double left, right, top, bottom, em;
    double start, end;
    std::vector<InkBox> glyphs; // in page twips
};

// How far the glyphs of two runs on neighbouring lines reach into each other, down the page, among the glyphs
// that stand over each other (by more than `across`): where two lines meet, they meet at the glyphs (a
// descender over a blank of the line below is apart). Negative: the narrowest gap; nothing when no glyph of
// one stands over a glyph of the other.
std::optional<double> glyphs_reach(const Extent& a, const Extent& b, double across) {
    std::optional<double> most;
    for (const InkBox& g : a.glyphs)
        for (const InkBox& h : b.glyphs) {
            if (std::min(g.right, h.right) - std::max(g.left, h.left) <= across)
                continue;
            double down = std::min(g.bottom, h.bottom) - std::max(g.top, h.top);
            if (!most || down > *most)
                most = down;
        }
    return most;
}

// A straight rule across or down the page: a line, or a side of an unfilled box.
struct Rule {
    double x1, y1, x2, y2; // x1 <= x2, y1 <= y2; one pair equal
    double half_width;
};

std::string at(const TextItem& t) {
    return "\"" + t.text + "\" (x " + std::to_string(std::lround(t.x)) + ", y " +
           std::to_string(std::lround(t.y)) + ")";
}

std::string at(const Rule& r) {
    auto n = [](double v) { return std::to_string(std::lround(v)); };
    return "the rule " + n(r.x1) + " " + n(r.y1) + " - " + n(r.x2) + " " + n(r.y2);
}

double shared_span(double a1, double a2, double b1, double b2) {
    return std::min(a2, b2) - std::max(a1, b1);
}

// A printer dot, the width of a rule of width 1.
constexpr double kTwipsPerDot = 1440.0 / 600;

void add_rule(std::vector<Rule>& rules, double x1, double y1, double x2, double y2, int width, int style) {
    if (style == draw_style::Invisible)
        return;
    bool across = std::abs(y1 - y2) < 1, down = std::abs(x1 - x2) < 1;
    if (across == down) // slanted, or a point
        return;
    if (across)
        y2 = y1;
    else
        x2 = x1;
    rules.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                     std::max(1, width) * kTwipsPerDot / 2});
}

// The runs of a page's upright texts and its rules.
void page_runs(const Page& page, std::vector<Extent>& texts, std::vector<Rule>& rules) {
    for (const Item& item : page.items) {
        if (const auto* l = std::get_if<LineItem>(&item)) {
            add_rule(rules, l->x1, l->y1, l->x2, l->y2, l->width, l->style);
            continue;
        }
        if (const auto* b = std::get_if<BoxItem>(&item)) {
            // A filled box is a ground a text may stand on; an outline is four rules.
            if (b->filled)
                continue;
            add_rule(rules, b->x1, b->y1, b->x2, b->y1, b->width, b->style);
            add_rule(rules, b->x1, b->y2, b->x2, b->y2, b->width, b->style);
            add_rule(rules, b->x1, b->y1, b->x1, b->y2, b->width, b->style);
            add_rule(rules, b->x2, b->y1, b->x2, b->y2, b->width, b->style);
            continue;
        }
        const auto* t = std::get_if<TextItem>(&item);
        if (!t || t->angle != 0)
            continue;
        // Each run of characters between blanks is inked on its own: a label's blanks leave room for
        // fields printed between its words.
        std::string_view s = t->text;
        for (std::size_t from = s.find_first_not_of(' '); from != std::string_view::npos;) {
            std::size_t to = std::min(s.find(' ', from), s.size());
            auto ink = text_ink_twips(t->font, s.substr(from, to - from));
            if (ink) {
                double x = t->x + text_width_twips(t->font, s.substr(0, from));
                double end = x + text_width_twips(t->font, s.substr(from, to - from));
                auto glyphs = glyph_inks_twips(t->font, s.substr(from, to - from));
                for (InkBox& g : glyphs)
                    g = {x + g.left, x + g.right, t->y + g.top, t->y + g.bottom};
                texts.push_back({t, x + ink->left, x + ink->right, t->y + ink->top, t->y + ink->bottom,
                                 t->font.size * 20, x, end, std::move(glyphs)});
            }
            from = s.find_first_not_of(' ', to);
        }
    }
}

} // namespace

std::vector<std::string> overprinted_texts(const Document& doc) {
    std::vector<std::string> faults;
    int page_no = 0;
    for (const Page& page : doc.pages) {
        ++page_no;
        std::vector<Extent> texts;
        std::vector<Rule> rules;
        page_runs(page, texts, rules);
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Extent& a, const Extent& b) { return a.top < b.top; });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Extent& a = texts[i];
            // Ink that comes within a fortieth of the smaller em of another's is taken for the glyphs' own
            // spacing (two fields side by side, two lines set a little closer than solid), not for texts
            // running together.
            for (std::size_t j = i + 1; j < texts.size() && texts[j].top < a.bottom; ++j) {
                const Extent& b = texts[j];
                if (a.t == b.t)
                    continue;
                double apart = std::min(a.em, b.em) / 40;
                // A text printed at another's very place fills the same field again (a bolder stroke, a
                // second value of the same row): not a neighbour.
                double bearing = std::min(a.em, b.em) / 20;
                if (std::abs(a.t->x - b.t->x) <= bearing && std::abs(a.t->y - b.t->y) <= bearing)
                    continue;
                double down = shared_span(a.top, a.bottom, b.top, b.bottom);
                if (down <= apart)
                    continue;
                if (shared_span(a.left, a.right, b.left, b.right) <= apart)
                    continue;
                // Texts whose lines share at least half of the smaller one's ink stand on one line, and run
                // into each other by as far as their advances overlap; others are lines set too close, the
                // feet of one at the tops of the next.
                if (down >= 0.5 * std::min(a.bottom - a.top, b.bottom - b.top)) {
                    double overlap = shared_span(a.start, a.end, b.start, b.end);
                    const Extent& before = a.left <= b.left ? a : b;
                    const Extent& after = a.left <= b.left ? b : a;
                    faults.push_back("page " + std::to_string(page_no) + ": " + at(*before.t) + " runs " +
                                     std::to_string(std::lround(overlap)) + " twips into " + at(*after.t));
                } else {
                    auto reach = glyphs_reach(a, b, apart);
                    if (!reach || *reach <= apart)
                        continue;
                    faults.push_back("page " + std::to_string(page_no) + ": " + at(*a.t) + " and " +
                                     at(*b.t) + " are set " + std::to_string(std::lround(*reach)) +
                                     " twips into each other");
                }
            }
            // A rule through a text's ink: ink on both of its sides.
            // A rule down the page cuts the run wherever it passes between its ends; one across the page
            // meets it where it passes through a glyph.
            for (const Rule& r : rules) {
                double apart = a.em / 40;
                bool met = false;
                if (r.y1 == r.y2) {
                    for (const InkBox& g : a.glyphs) {
                        double inside = std::min(r.y1 - g.top, g.bottom - r.y1) - r.half_width;
                        if (inside > apart && shared_span(g.left, g.right, r.x1, r.x2) > apart)
                            met = true;
                    }
                } else {
                    double inside = std::min(r.x1 - a.left, a.right - r.x1) - r.half_width;
                    met = inside > apart && shared_span(a.top, a.bottom, r.y1, r.y2) > apart;
                }
                if (!met)
                    continue;
                faults.push_back("page " + std::to_string(page_no) + ": " + at(*a.t) + " is crossed by " +
                                 at(r));
            }
        }
    }
    return faults;
}

namespace {
// The runs whose ink a rule of one direction crosses or comes nearer than gap_em of the run's em to.
std::vector<std::string> texts_near_rules(const Document& doc, double gap_em, bool down) {
    std::vector<std::string> faults;
    int page_no = 0;
    for (const Page& page : doc.pages) {
        ++page_no;
        std::vector<Extent> texts;
        std::vector<Rule> rules;
        page_runs(page, texts, rules);
        for (const Extent& a : texts)
            for (const Rule& r : rules) {
                if (down ? r.x1 != r.x2 : r.y1 != r.y2)
                    continue;
                const double from = down ? a.left : a.top, to = down ? a.right : a.bottom;
                const double at_rule = down ? r.x1 : r.y1;
                if ((down ? shared_span(a.top, a.bottom, r.y1, r.y2) : shared_span(a.left, a.right, r.x1, r.x2)) <=
                    a.em / 40)
                    continue;
                const double gap = at_rule < from ? from - (at_rule + r.half_width)
                                   : at_rule > to ? (at_rule - r.half_width) - to
                                                  : -1;
                if (gap >= gap_em * a.em)
                    continue;
                faults.push_back("page " + std::to_string(page_no) + ": " + at(*a.t) +
                                 (gap < 0 ? " is crossed by "
                                          : " comes " + std::to_string(std::lround(gap)) + " twips near ") +
                                 at(r));
            }
    }
    return faults;
}
} // namespace

std::vector<std::string> texts_at_rules(const Document& doc, double gap_em) {
    return texts_near_rules(doc, gap_em, true);
}

std::vector<std::string> texts_at_rules_across(const Document& doc, double gap_em) {
    return texts_near_rules(doc, gap_em, false);
}

} // namespace platform::draw
