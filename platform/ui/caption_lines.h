#pragma once
// A caption as it breaks into lines on its control, for scripts and tests to read.
#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace platform::ui {

// A label's or button's caption in the lines it breaks into at its width and in its font, at the designed
// size of the faces: the lines both backends draw a label in (the desktop sets a line a little narrower where
// its face runs past the box); blanks that end a line are kept, line breaks left out. A multi-line text box's
// text in the lines it breaks into at the width inside its border.
std::vector<std::string> caption_lines(const Control& c);

} // namespace platform::ui
