// Any text as geppoidx.dat: every section within its capacity, and a message for every problem.
#include "apps/dadev/layout_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto r = dadev::read_layout_text(std::string(reinterpret_cast<const char*>(data), size));
    for (int s = 1; s <= 7; ++s)
        if (r.table.count(s) > dadev::kSectionCapacity[std::size_t(s - 1)])
            __builtin_trap();
    if ((r.problem != dadev::LayoutProblem::none) == dadev::layout_message(r).empty())
        __builtin_trap();
    return 0;
}
