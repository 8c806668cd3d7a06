#pragma once
// How far a printed text's ink stands from the rules' ink, measured on the page as it is painted for paper
// and PDF files (the same painter, the same faces), at 2400 dots an inch.
#include "platform/draw/document.h"

#include <string>
#include <vector>

namespace platform::qt {

// One upright text of a page and the clear paper between its ink and the nearest ink of a rule (a line, a
// side of an unfilled box) around it, in twips; 0 where the two inks meet or cross.
struct InkClearance {
    const draw::TextItem* text = nullptr;
    double clear = 0;
    bool crossed = false; // a rule's ink runs through the text's ink
};

// Every upright text with ink on page `page` (from 1) that has a rule within `reach` twips of its ink, top to
// bottom, left to right.
std::vector<InkClearance> ink_clearances(const draw::Document& doc, int page, double reach = 120);

// The texts of page `page` whose text, blanks at both ends left off, is `text`: each one's clearance (no
// reach limit beyond 120 twips: a text with no rule near it stands clear by that much).
std::vector<InkClearance> ink_clearances_of(const draw::Document& doc, int page, const std::string& text);

// One line for a clearance: `"9h-9h cm" (x 13240, y 7890) 3.6 twips (0.06 mm) clear of its rules`, or
// `... is crossed by a rule`.
std::string describe(const InkClearance& c);

} // namespace platform::qt
