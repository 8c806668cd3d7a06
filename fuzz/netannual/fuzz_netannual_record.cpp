// Any bytes as a monthly/annual record file: every line read into the table and every cell formatted as the
// table and the sheets format it, without a crash or a read outside a line or the table.
#include "apps/netannual/records.h"
#include "shared/network/files.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto lines = shared::network::split_lines(std::string_view(reinterpret_cast<const char*>(data), size));
    netannual::MonthlyAnnualTable t = netannual::tukinen_csv_read(lines);
    for (int item = 1; item <= netannual::kItems; ++item)
        for (int m = 1; m <= 13; ++m) {
            const double v = t.value[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)];
            const long code = t.remark[static_cast<std::size_t>(item)][static_cast<std::size_t>(m)];
            (void)netannual::remark_append(netannual::real_item(item) ? netannual::real_text(v)
                                                                       : netannual::integer_text(v),
                                           code);
            (void)netannual::occurrence_text(static_cast<long>(v), "ddhhnn");
            (void)netannual::occurrence_print_text(static_cast<long>(v), "mmdd");
            (void)netannual::kazamuki_name(static_cast<long>(v));
        }
    return 0;
}
