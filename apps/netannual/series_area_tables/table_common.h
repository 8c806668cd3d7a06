#pragma once
// What the series and area tables do alike: the item choice with its date question, the tab copy without
// the rows left blank, and the frame of their ruled A4 landscape sheets.
#include "platform/ui/app.h"
#include "platform/ui/grid.h"
#include "platform/ui/widgets.h"
#include "shared/print/print_surface.h"

#include <functional>
#include <string>

namespace netannual {

struct State;

// A whole number of twips, a half to the even neighbour.
int twips(double v);
// A cell's text with its alignment.
void put_cell(platform::ui::Grid& g, int r, int c, const std::string& text, int align);

// The item line chosen: yoso_code, yoso_name and the label; the date question for an item with dates.
void choose_item(platform::ui::App& app, State& st, platform::ui::Label& lblyoso, const std::string& line, int data_kind);
// The tab copy with the title line; rows whose first two cells are single blanks are left out.
void copy_table(platform::ui::App& app, platform::ui::Grid& grid, const std::string& title);

// The text right-set in n characters; a longer one keeps its first n.
std::string fit_first(const std::string& text, std::size_t n);

// A ruled sheet run: the printer set to A4 landscape, the question, Form5 up and the grid's redraw off while
// `draw` runs; then the job ended, Form5 down, the redraw on and the end told. False when nothing went out.
bool landscape_run(platform::ui::App& app, platform::ui::Grid& grid,
                   const std::function<void(const shared::print::PrintSurface&)>& draw);

} // namespace netannual
