#pragma once
// Texts broken into lines at a width in twips, measured in the font they are drawn in.
#include "platform/draw/fonts.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::draw {

// A text broken into lines no wider than `width` twips in `font`, where the line breaker breaks it
// (platform/text/line_break.h: wrap_lines, which says what becomes of blanks and line breaks).
std::vector<std::string> wrapped_lines(const Font& font, std::string_view utf8, double width,
                                       bool whole_phrases = false);

} // namespace platform::draw
