#pragma once
// A field of world's files as a number: none when it is blank or one of its missing marks.
#include "apps/world/world_files.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace demodisc {

inline std::optional<long> world_number(std::string_view field, std::initializer_list<long> missing) {
    if (world::is_blank(field))
        return std::nullopt;
    const long v = std::atol(std::string(field).c_str());
    for (long m : missing)
        if (v == m)
            return std::nullopt;
    return v;
}

} // namespace demodisc
