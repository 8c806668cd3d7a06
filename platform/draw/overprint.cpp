#include "platform/draw/overprint.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace platform::draw {

namespace {

struct Extent {
    const TextItem* t;
    double left, right, top, bottom, em;
};

std::string at(const TextItem& t) {
    return "\"" + t.text + "\" (x " + std::to_string(std::lround(t.x)) + ", y " +
           std::to_string(std::lround(t.y)) + ")";
}

} // namespace

std::vector<std::string> overprinted_texts(const Document& doc) {
    std::vector<std::string> faults;
    int page_no = 0;
    for (const Page& page : doc.pages) {
        ++page_no;
        std::vector<Extent> texts;
        for (const Item& item : page.items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (!t || t->angle != 0)
                continue;
            FontMetrics m = font_metrics(t->font);
            // Each run of characters between blanks is inked on its own: a label's blanks leave room for
            // fields printed between its words.
            std::string_view s = t->text;
            for (std::size_t from = s.find_first_not_of(' '); from != std::string_view::npos;) {
                std::size_t to = std::min(s.find(' ', from), s.size());
                double left = t->x + text_width_twips(t->font, s.substr(0, from));
                double right = left + text_width_twips(t->font, s.substr(from, to - from));
                texts.push_back({t, left, right, t->y, t->y + m.ascent + m.descent, t->font.size * 20});
                from = s.find_first_not_of(' ', to);
            }
        }
        std::stable_sort(texts.begin(), texts.end(),
                         [](const Extent& a, const Extent& b) { return a.top < b.top; });
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const Extent& a = texts[i];
            for (std::size_t j = i + 1; j < texts.size() && texts[j].top < a.bottom; ++j) {
                const Extent& b = texts[j];
                if (a.t == b.t)
                    continue;
                double shared = std::min(a.bottom, b.bottom) - b.top;
                if (shared < 0.5 * std::min(a.bottom - a.top, b.bottom - b.top))
                    continue;
                double bearing = std::min(a.em, b.em) / 20;
                // A text printed at another's very place fills the same field again (a bolder stroke, a
                // second value of the same row): not a neighbour.
                if (std::abs(a.t->x - b.t->x) <= bearing && std::abs(a.t->y - b.t->y) <= bearing)
                    continue;
                double overlap = std::min(a.right, b.right) - std::max(a.left, b.left);
                if (overlap <= bearing)
                    continue;
                const Extent& before = a.left <= b.left ? a : b;
                const Extent& after = a.left <= b.left ? b : a;
                faults.push_back("page " + std::to_string(page_no) + ": " + at(*before.t) + " runs " +
                                 std::to_string(std::lround(overlap)) + " twips into " + at(*after.t));
            }
        }
    }
    return faults;
}

} // namespace platform::draw
