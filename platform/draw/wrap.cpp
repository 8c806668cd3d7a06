/*
 * Breaks a text into lines by giving the line breaker a function that measures a line's width in
 * twips.
 */
#include "platform/draw/wrap.h"

#include "platform/text/line_break.h"

namespace platform::draw {

std::vector<std::string> wrapped_lines(const Font& font, std::string_view utf8, double width,
                                       bool whole_phrases) {
    return text::wrap_lines(
        utf8, width, [&](std::string_view line) { return text_width_twips(font, line); }, whole_phrases);
}

} // namespace platform::draw
