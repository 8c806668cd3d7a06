// Any bytes as the class-division file: every phenomenon line taken by its character positions, without a
// crash; every stored field keeps its three characters.
#include "apps/phenology/phenology_file.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static phenology::ClassTable& c = *new phenology::ClassTable();
    c = phenology::ClassTable{};
    phenology::parse_class_file(
        platform::text::cp932_to_utf8(std::string_view(reinterpret_cast<const char*>(data), size)), c);
    for (const auto& row : c.kaikyu_table)
        for (const auto& f : row)
            if (platform::text::len(f) != 3)
                __builtin_trap();
    return 0;
}
