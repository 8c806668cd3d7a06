#pragma once
// Slots for windows of which a program may open several at once: a growable array of windows and a parallel
// array of slot records whose free flag marks a slot that may be reused. Slot numbers count from 1; element
// 0 of both arrays is slot 1.
#include <cstdint>
#include <memory>
#include <vector>

namespace shared {

struct WindowSlot {
    std::int16_t free = 0; // non-zero: the window of this slot was released and the slot may be reused
};

// Slot numbers are 16-bit.
inline constexpr int kMaxWindowSlots = 32767;

// The slot the next window goes into: the lowest slot whose free flag is set (the flag is cleared), else a
// new slot at the end of both arrays (no window in it, its record all zero). 0 when all 32767 slots are
// taken.
template <class Window>
int find_free_index(std::vector<std::unique_ptr<Window>>& windows, std::vector<WindowSlot>& window_free) {
    // Both arrays grow together; should a caller have grown one alone, the records follow the windows.
    window_free.resize(windows.size());
    for (std::size_t i = 0; i < window_free.size(); ++i) {
        if (window_free[i].free != 0) {
            window_free[i].free = 0;
            return static_cast<int>(i) + 1;
        }
    }
    if (windows.size() >= static_cast<std::size_t>(kMaxWindowSlots))
        return 0;
    windows.emplace_back();
    window_free.emplace_back();
    return static_cast<int>(windows.size());
}

} // namespace shared
