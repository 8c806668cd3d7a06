#pragma once
// The damage screen's logic, free of windows: the 28 item boxes and their item codes, the category digits of
// items 70 and 71 read back into list positions, and the chosen categories packed into one value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hazardlog {

struct DamageItem {
    int code;
    const char *caption, *unit;
};
// Box i of the damage screen stands for item kDamageItems[i].code.
extern const std::array<DamageItem, 28> kDamageItems;
// The box of an item code, -1 for an item no box shows.
int damage_box_of(int item_code);

// The list positions of a category value of item 70 (traffic) or 71 (power and water), thousands first, at
// most six. Each digit is a set of the bits 1, 2 and 4; a digit whose bits the place has no category for
// selects nothing. Worked in 32 bits, so no value overflows a part.
std::vector<int> category_positions(int item, std::int32_t value);

// The value of the chosen positions (-1: no choice): repeated choices first reset to position 0 (a later list
// that shows an earlier one's position), then the keys of the chosen rows summed. `positions` is changed in
// place, as the lists show the reset. Nothing when no row adds a key; a sum beyond 32 bits gives nothing too.
struct CategoryPack {
    bool any = false;
    std::int32_t value = 0;
};
CategoryPack pack_categories(std::array<int, 6>& positions, const std::array<std::string, 21>& keys);

} // namespace hazardlog
