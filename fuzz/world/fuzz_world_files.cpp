// Any bytes as one of world's files, the first byte choosing which: the station index, a month file (its
// station list, and every field of its lines in its display kind), the normals file, a daily file, and the
// four code files beside the program. No crash, no read outside a line, and no table beyond its limit.
#include "apps/world/world_files.h"
#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace world;
    if (size < 2)
        return 0;
    const int which = data[0] % 8;
    const int month = 1 + data[1] % 12;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string text = platform::text::cp932_to_utf8(bytes);
    switch (which) {
    case 0:
        if (parse_index(bytes, 50).items.size() > 50)
            __builtin_trap();
        break;
    case 1: {
        if (parse_month_numbers(bytes, 40).items.size() > 40)
            __builtin_trap();
        for_each_line(bytes, [](std::size_t, std::string_view line) {
            auto f = month_fields(line);
            for (int k = 0; k <= 53; ++k)
                (void)display_text(month_field_kind(k), f[static_cast<std::size_t>(k)], f[54]);
            return true;
        });
        break;
    }
    case 2:
        for_each_line(bytes, [month](std::size_t, std::string_view line) {
            (void)normals_of(line, month);
            return true;
        });
        break;
    case 3:
        for_each_line(bytes, [](std::size_t, std::string_view line) {
            (void)day_fields(line);
            return true;
        });
        break;
    case 4:
        if (parse_countries(text, 20).items.size() > 20)
            __builtin_trap();
        break;
    case 5:
        if (parse_weather(text, 100).items.size() > 100)
            __builtin_trap();
        break;
    case 6: {
        Cloud c = parse_cloud(text, 12);
        for (const auto& s : c.section)
            if (s.items.size() > 12)
                __builtin_trap();
        break;
    }
    default:
        if (parse_cities(text, 101).items.size() > 101)
            __builtin_trap();
        break;
    }
    return 0;
}
