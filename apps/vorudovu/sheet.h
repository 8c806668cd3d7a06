#pragma once
// What the one-sheet prints share: the printer set to A4 landscape before the question, the drawing only on
// Yes, the job's end reported (a failed one abandoned and said so), texts and rules at centimetres, and the
// copy of a table window's grid.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include <functional>
#include <string>

namespace vorudovu {

inline constexpr const char* kOneSheetQuestion = "「Ａ４横」用紙 １枚 印刷されます。印刷を続けますか？";

void print_one_sheet(platform::ui::App& app, platform::ui::Grid& grid, const std::string& question,
                     const std::function<void(const shared::print::PrintSurface&)>& draw);
void text_cm(const shared::print::PrintSurface& pr, double x, double y, const char* face, double size,
             const std::string& text);
void rule_cm(const shared::print::PrintSurface& pr, double x1, double y1, double x2, double y2);

// The tab-separated copy with the title line and "クリップボードに貼りつけました".
void copy_table(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title);

// A cell's text as the grid holds it; empty outside the grid.
std::string cell_text(const platform::ui::Grid& grid, int row, int col);
// Sets a cell's text and its alignment code (the grid is moved to that cell).
void put_cell(platform::ui::Grid& grid, int row, int col, const std::string& text, int align);

// The grid's scale by the screen: a screen wider than 14000 twips is wide.
struct ScreenClass {
    bool wide;
    double scale, font;
};
ScreenClass screen_class(int screen_width);

} // namespace vorudovu
