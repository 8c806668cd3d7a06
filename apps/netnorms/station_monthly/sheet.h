#pragma once
// The one-station sheet: the station's monthly, 3-month and annual normals with the class boundaries on one
// A4 portrait page, as a column of framed element blocks. The texts come from the table's grid, the class
// boundaries from the reader's table; the station window and the continuous print draw the same sheet.
#include "apps/netnorms/station_monthly/station_table.h"
#include "platform/ui/grid.h"
#include "shared/print/print_surface.h"

#include <functional>
#include <string>

namespace netnorms {

// The number of element blocks of a kind's sheet (7, 6, 1, 2; 0 for another kind).
int sheet_blocks(int chiten_kind);

// The page header and every block on the surface's present page; `block_begun(b)` before block b.
void draw_station_sheet(const shared::print::PrintSurface& out, platform::ui::Grid& g, const NormalsTable& t,
                        const std::string& title, const std::string& position, int chiten_kind,
                        const std::function<void(int)>& block_begun = {});

// The printer set-up of every sheet: not bold, portrait, A4.
void sheet_setup(const shared::print::PrintSurface& out);

} // namespace netnorms
