/*
 * Copies a list's selection into flags and works out how many sheets a count needs.
 */
#include "shared/windows/list_picks.h"

namespace shared {

int pick_flags(const platform::ui::ListBox& list, int lines, std::span<int> flags) {
    int c = 0;
    for (int n = 0; n < lines && n + 1 < static_cast<int>(flags.size()); ++n) {
        const bool on = n < list.list_count() && list.selected(n);
        flags[static_cast<std::size_t>(n + 1)] = on ? 1 : 0;
        c += on ? 1 : 0;
    }
    return c;
}

int sheets_for(int picked, int per_sheet) {
    if (picked <= 0 || per_sheet <= 0)
        return 0;
    // Rounds up: at 4 a sheet, 8 entries give 7 / 4 + 1 = 2 and 9 give 3.
    return (picked - 1) / per_sheet + 1;
}

} // namespace shared
