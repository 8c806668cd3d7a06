/*
 * Checks the texts of a finished Document against the places a layout gives them and returns one
 * readable message per fault. One check searches the page items itself for the nearest text of the
 * same wording; the other takes the crossing messages of overprint.cpp and keeps those that name a
 * listed text. Neither changes the document.
 */
#include "platform/draw/places.h"

#include "platform/draw/overprint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::draw {

namespace {
std::string point(double x, double y) {
    return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
}
} // namespace

std::vector<std::string> texts_off_their_places(const Document& doc, const std::vector<Place>& places,
                                                double tolerance) {
    std::vector<std::string> faults;
    for (const Place& p : places) {
        const std::string page = "page " + std::to_string(p.page) + ": ";
        const std::string place = point(p.x, p.y) + (p.figure.empty() ? "" : ", " + p.figure);
        if (p.page < 1 || p.page > static_cast<int>(doc.pages.size())) {
            faults.push_back(page + "no such page for \"" + p.text + "\" at " + place);
            continue;
        }
        // The text of that name nearest its place: the one a reader takes for it.
        const TextItem* nearest = nullptr;
        // Starting at infinity lets the first match be taken however far off it is. The comparison
        // is strict, so of two equally near texts the earlier item on the page is kept.
        double best = std::numeric_limits<double>::infinity();
        for (const Item& item : doc.pages[static_cast<std::size_t>(p.page - 1)].items)
            if (const auto* t = std::get_if<TextItem>(&item); t && t->text == p.text) {
                const double off = std::hypot(t->x - p.x, t->y - p.y);
                if (off < best) {
                    best = off;
                    nearest = t;
                }
            }
        // Distance picks the text, but tolerance is held on each axis apart: with a tolerance of
        // 1, an offset of (1, 1) passes although it is 1.41 twips away.
        if (!nearest)
            faults.push_back(page + "no \"" + p.text + "\" for its place " + place);
        else if (std::abs(nearest->x - p.x) > tolerance || std::abs(nearest->y - p.y) > tolerance)
            faults.push_back(page + "\"" + p.text + "\" stands at " + point(nearest->x, nearest->y) +
                             ", its place " + place);
    }
    return faults;
}

std::vector<std::string> placed_texts_on_rules(const Document& doc, const std::vector<Place>& places) {
    std::vector<std::string> faults = texts_at_rules(doc, 0);
    for (std::string& f : texts_at_rules_across(doc, 0))
        faults.push_back(std::move(f));
    // The filter reads the message itself, so it depends on the form `"text" (x` that
    // overprint.cpp writes; a change of that wording would drop every fault here.
    std::erase_if(faults, [&](const std::string& f) {
        return std::none_of(places.begin(), places.end(), [&](const Place& p) {
            return f.find("\"" + p.text + "\" (x") != std::string::npos;
        });
    });
    return faults;
}

} // namespace platform::draw
