#pragma once
#include "platform/text/strings.h"

#include <string>
#include <string_view>

namespace profilograph {

// A text right-aligned in a field of `width` characters; a longer text is written whole (RSet would cut it).
inline std::string right_aligned(std::string_view s, std::size_t width) {
    const std::size_t n = platform::text::len(s);
    return n >= width ? std::string(s) : platform::text::space(width - n) + std::string(s);
}

} // namespace profilograph
