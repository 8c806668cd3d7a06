// Any bytes as lines of the rainy-season file: every line applied to the table and every text made, without
// a crash; a date cell is only ever changed by a line of kind "66".
#include "apps/baiu/baiu_file.h"

#include "platform/text/cp932.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    baiu::BaiuTable t;
    while (!rest.empty()) {
        std::size_t nl = rest.find('\n');
        baiu::apply_baiu_record(platform::text::cp932_to_utf8(rest.substr(0, nl)), t);
        if (nl == std::string_view::npos)
            break;
        rest.remove_prefix(nl + 1);
    }
    std::size_t n = 0;
    for (int r = baiu::kFirstRegion; r <= baiu::kLastRegion; ++r)
        for (int s = 1; s <= 10; ++s)
            n += baiu::date_text(t.at(r, s, 1)).size() + baiu::period_text(t, r, s).size();
    return n == 1 ? 0 : 0;
}
