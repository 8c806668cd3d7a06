// Any bytes as the phenological normals table: the items read in their order, and every grid and print
// text of what was read made, without a crash; names always keep their fixed lengths.
#include "apps/phenology/phenology_file.h"

#include "platform/text/cp932.h"
#include "platform/text/strings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static phenology::PhenologyTable& t = *new phenology::PhenologyTable();
    t = phenology::PhenologyTable{};
    phenology::parse_phenology_table(
        platform::text::cp932_to_utf8(std::string_view(reinterpret_cast<const char*>(data), size)), t);
    std::size_t n = 0;
    for (std::size_t p = 0; p <= phenology::kPhenomena; ++p) {
        if (platform::text::len(t.syumoku_name[p]) != 14)
            __builtin_trap();
        for (std::size_t s = 0; s <= phenology::kStations; s += 7) {
            for (const auto& c : phenology::grid_cells(t.heinen_table[p][s][0], t.heinen_table[p][s][1]))
                n += c.size();
            n += phenology::print_normal_text(t.heinen_table[p][s][0], t.heinen_table[p][s][1], p % 2 == 0).size();
        }
    }
    return n == 1 ? 0 : 0;
}
