#pragma once
// What the three prints share: the chosen months, the question with the sheet count, the progress window,
// one block a month (several on a sheet), the end of the job and its message.
#include "shared/print/print_surface.h"

#include <functional>
#include <string>

namespace aloftnorms {

class Aloftnorms;

struct MonthPrint {
    int per_sheet = 3;
    bool year_as_text = false; // the progress says "年を印刷出力中" for the year (else "13月...")
    int last_month = 13;       // the daily print leaves the year out
    // Draws the heading of a sheet before its first block.
    std::function<void(const shared::print::PrintSurface&)> heading;
    // Draws month m as block `place` (0-based) of its sheet; c counts the months begun (1 for the first).
    std::function<void(const shared::print::PrintSurface&, int m, int place, int c)> block;
};

// The print of the months chosen in print_month: false when nothing was printed (the user said No, or the
// job could not be handed over). `done` (the progress window and the month choice unloaded, the grid
// redrawing again) runs before the closing message, on every path.
bool print_months(Aloftnorms& p, const MonthPrint& how, const std::function<void()>& done);

// The question: "「Ａ４縦」用紙  n 枚  印刷されます。印刷を続けますか？"
std::string portrait_question(int sheets);
// Positions in centimetres on the sheet, as twips.
constexpr double cm(double v) {
    return v * 567;
}

} // namespace aloftnorms
