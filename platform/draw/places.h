#pragma once
// Printed texts held to the places their sheet's layout gives them.
#include "platform/draw/document.h"

#include <string>
#include <vector>

namespace platform::draw {

// A text at its top-left corner (page twips) on a page (from 1), and how the layout makes that place up
// ("o + 0.1 cm", "edge 24 + 0.08 cm"), for the reader of a fault.
struct Place {
    int page = 1;
    std::string text;
    double x = 0, y = 0;
    std::string figure;
};

// The places that no text of the document takes, within `tolerance` twips both ways, one line each:
// `page 1: "時分" stands at (954, 2551), its place (794, 2551) is o + 0.1 cm`; a text the page does not print
// at all: `page 1: no "時分" for its place (794, 2551), o + 0.1 cm`.
std::vector<std::string> texts_off_their_places(const Document& doc, const std::vector<Place>& places,
                                                double tolerance = 1);

// Of those texts, the ones whose ink a rule's ink crosses, down or across the page (texts_at_rules and
// texts_at_rules_across with no gap asked for), one line each as they tell them.
std::vector<std::string> placed_texts_on_rules(const Document& doc, const std::vector<Place>& places);

} // namespace platform::draw
