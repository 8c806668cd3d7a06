#pragma once
// Printed texts that run into each other: what a reader of the sheet would see as overprinting.
#include "platform/draw/document.h"

#include <string>
#include <vector>

namespace platform::draw {

// Every pair of upright texts on one line of a page whose inked extents overlap: each text measured in the
// metrics of the face it is printed in, run by run of the characters between its blanks (a label's blanks
// leave room for fields printed between its words). Texts stand on one line when their heights overlap by at
// least half of the smaller one; an overlap of up to a twentieth of the smaller em is the glyphs' own side
// bearing and counts as apart. A text that starts at another's very place fills that field again (a bolder
// stroke, a second value of one row) and is not its neighbour. One line per pair of runs, top to bottom:
// `page 2: "東南東" (x 2500, y 3000) runs 120 twips into "風速" (x 2900, y 3000)`, each text named whole.
std::vector<std::string> overprinted_texts(const Document& doc);

} // namespace platform::draw
