// Any bytes as an upper-air definition file: the 124 items are parsed or refused, never read past the text.
#include "apps/zidu/readers/station_month.h"
#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto def = zidu::parse_def(platform::text::cp932_to_utf8(bytes));
    if (def)
        return zidu::find_station_entry(*def, "札幌") > 21 ? 1 : 0;
    return 0;
}
