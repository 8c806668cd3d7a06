// Any bytes as hazardstats' code table: the areas and the items of each kind read without a crash, within the
// 62 area columns, and every used item on a row of its kind's grid that its click bands lead back to or pass.
#include "apps/hazardstats/code_table.h"
#include "apps/hazardstats/tally.h"
#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = platform::text::cp932_to_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
    hazardstats::CodeTableFile f = hazardstats::parse_code_table(text);
    if (f.areas.count > hazardstats::kMaxTableAreas)
        __builtin_trap();
    for (int kind = 1; kind <= 3; ++kind) {
        hazardstats::Items it = hazardstats::kind_items(f, kind);
        hazardstats::RowPlan plan = hazardstats::row_plan(kind, it.used);
        const int rows = hazardstats::kind_layout(kind).rows;
        for (int code : plan.codes)
            if (plan.row_of[static_cast<std::size_t>(code)] <= 0 || plan.row_of[static_cast<std::size_t>(code)] >= rows)
                __builtin_trap();
        for (int r = 0; r < rows; ++r) {
            int c = hazardstats::band_item(kind, r, it.used);
            if (c >= hazardstats::kCodes || (c >= 0 && !it.used[static_cast<std::size_t>(c)]))
                __builtin_trap();
        }
    }
    return 0;
}
