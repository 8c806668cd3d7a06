#pragma once
// The picks of a print choice's list box, kept as flags beside the list: the asking window's print reads
// the flags, not the list, since the list is gone once the choice closes.
#include "platform/ui/widgets.h"

#include <span>

namespace shared {

// Sets flags[n + 1] to 1 for each picked line n of the first `lines` lines (0 for the others) and returns the
// count picked; flags[0] is left as it is, and lines past the flags' end are not read.
int pick_flags(const platform::ui::ListBox& list, int lines, std::span<int> flags);
// The sheets `picked` entries take at `per_sheet` a sheet (0 for none).
int sheets_for(int picked, int per_sheet);

} // namespace shared
