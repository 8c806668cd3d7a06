// Formats numbers taken from the data with patterns taken from the data.
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace text = platform::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    std::int64_t whole;
    std::memcpy(&whole, data, sizeof whole);
    float single;
    std::memcpy(&single, data, sizeof single);
    std::string_view pattern(reinterpret_cast<const char*>(data + 8), size - 8);

    (void)text::format_number(value, pattern);
    (void)text::format_number(single, pattern);
    (void)text::format_integer(whole, pattern);
    (void)text::str(value);
    (void)text::str(single);
    (void)text::vb_round(value, static_cast<int>(data[0] % 40) - 5);
    (void)text::cint(value);
    (void)text::clng(value);

    // The plain decimal text of a number reads back as the same number at 15 digits (away from the ends of
    // the double range, where the rounded text may lie beyond it).
    std::string plain = text::cstr(value);
    double magnitude = std::fabs(value);
    if (magnitude > 1e-300 && magnitude < 1e300 && text::cstr(text::val(plain)) != plain)
        __builtin_trap();
    return 0;
}
