#pragma once
// Printed texts that run into each other: what a reader of the sheet would see as overprinting.
#include "platform/draw/document.h"

#include <string>
#include <vector>

namespace platform::draw {

// What a reader of the sheet would see as overprinting, one line per fault, top to bottom, each text named
// whole. Every upright text is measured in the metrics of the face it is printed in, run by run of the
// characters between its blanks (a label's blanks leave room for fields printed between its words), by the
// ink of its glyphs; ink within a fortieth of the smaller em of other ink beside it counts as apart. Three kinds:
// - two texts on one line (their ink shares at least half of the smaller one's height) whose ink overlaps:
//   `page 2: "東南東" (x 2500, y 3000) runs 120 twips into "風速" (x 2900, y 3000)`, told by how far their
//   advances overlap;
// - two lines set into each other, the feet of one's glyphs in the tops of the next's:
//   `page 1: "日合計" (x 2665, y 1588) and "(mm)" (x 2665, y 1701) are set 4 twips into each other`;
// - a rule (a line across or down the page, a side of an unfilled box) with a text's ink on both its sides:
//   `page 1: "最大風速" (x 4422, y 1304) is crossed by the rule 4422 1304 - 4422 1928`.
// A text that starts at another's very place fills that field again (a bolder stroke, a second value of one
// row) and is not its neighbour; a filled box is a ground texts stand on.
std::vector<std::string> overprinted_texts(const Document& doc);

// Texts that do not stand inside their cells: a run of a text (measured as above) whose ink a rule down the
// page crosses, or comes nearer than `gap_em` of the run's em to, one line per fault:
// `page 1: "分まで" (x 7540, y 2110) comes 3 twips near the rule 7800 1700 - 7800 8040`.
std::vector<std::string> texts_at_rules(const Document& doc, double gap_em);
// The same with the rules across the page: a heading sitting on its table's top rule, a stacked heading whose
// foot reaches the rule below it.
std::vector<std::string> texts_at_rules_across(const Document& doc, double gap_em);

} // namespace platform::draw
