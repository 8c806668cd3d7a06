#include "platform/ui/caption_lines.h"

#include "platform/draw/wrap.h"
#include "platform/text/line_break.h"

#include <limits>

namespace platform::ui {

namespace {
// A scroll bar's width, in twips (17 pixels).
constexpr int kScrollBar = 17 * 15;
// Our faces run wider than the designed ones in kana and digits, by a tenth of a line at most: a label's
// caption keeps the lines the designed face gave it, narrowed on the screen where ours runs past the box.
constexpr int kDesignedFaceNarrowing = 90;
} // namespace

std::vector<std::string> caption_lines(const Control& c) {
    const ControlState& s = c.state();
    const draw::Font font{s.font.name, s.font.size, s.font.bold, s.font.italic, s.font.underline};
    if (c.kind() == Kind::TextBox) {
        // A multi-line box's text, inside its border (two pixels each side) and the pixel its text starts
        // in from it, and left of its vertical scroll bar; with a horizontal one its lines do not wrap.
        int room = s.width - 2 * (s.border_style != 0 ? 3 : 1) * 15 - (s.scroll_bars & 2 ? kScrollBar : 0);
        if (!s.multi_line || (s.scroll_bars & 1))
            room = std::numeric_limits<int>::max();
        return draw::wrapped_lines(font, s.text, room);
    }
    // The room inside a label's sunken border (a pixel each side) and a button's raised face (three).
    int width = s.width;
    if (c.kind() == Kind::Label && s.border_style == 1)
        width -= 2 * 15;
    else if (c.kind() == Kind::CommandButton)
        width -= 2 * 3 * 15;
    // A label that sizes itself to one line breaks only at the caption's own line breaks.
    if (c.kind() == Kind::Label && s.auto_size && !s.word_wrap)
        width = std::numeric_limits<int>::max();
    if (c.kind() != Kind::Label)
        return draw::wrapped_lines(font, s.caption, width);
    return text::fitted_lines(
        s.caption, width, [&](std::string_view line) { return draw::text_width_twips(font, line); },
        kDesignedFaceNarrowing);
}

} // namespace platform::ui
