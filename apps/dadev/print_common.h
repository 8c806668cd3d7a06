#pragma once
// What dadev's five prints share: the question before a print, the A4 set-up on the millimetre scale, texts
// placed at a point, a text fitted right-aligned to its field, the station lines grouped by five, and the
// end of the run with its message.
#include "shared/print/print_surface.h"

#include <string>
#include <string_view>

namespace dadev {

// "Ａ４タテ用紙（２枚）に印刷します。印刷してよろしいですか？" (landscape: "Ａ４ヨコ用紙").
std::string print_question(int sheets, bool landscape = false);
// Asks in a box with the question icon, OK and Cancel and the title "印刷": true for OK.
bool ask_print(platform::ui::App& app, int sheets, bool landscape = false);
// Paper A4, the face, the millimetre scale and the orientation, then draw width 3, solid.
void setup_a4(const shared::print::PrintSurface& p, bool landscape = false);
// A text with its top-left corner at (x, y) millimetres.
void print_at(const shared::print::PrintSurface& p, double x, double y, std::string_view face, double size,
              std::string_view text);
// A caption of a heading frame at (x, y) millimetres, at most `size` points and no larger than ends before the
// rule at `rule_x`: the old face set some captions narrower than ours, and in ours they ran through the rule.
void print_caption(const shared::print::PrintSurface& p, double x, double y, std::string_view face, double size,
                   std::string_view text, double rule_x);
// The text right-aligned in a field of w characters (a longer text keeps its first w).
std::string fit_right(std::string_view text, int w);
// The y of station line k (from 1) of a sheet whose first line stands at `top`, `pitch` apart, 2 mm more
// before lines 6, 11, 16 ...
double line_y(double top, double pitch, int k);
// Ends the document and says how it went ("プリンターに出力しました", or that nothing could be printed); the
// pointer is the arrow again.
bool finish_print(platform::ui::App& app, const shared::print::PrintSurface& p);

} // namespace dadev
