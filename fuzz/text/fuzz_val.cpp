// Reads numbers from any bytes with the tolerant and the strict readings and the field readers.
#include "platform/text/fields.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text = platform::text;

// Holds several readings of the same bytes against each other: the checked one must give a finite
// number or Overflow, and the plain and field readings must agree with it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view s(reinterpret_cast<const char*>(data), size);
    auto v = text::val_checked(s);
    if (v && !std::isfinite(v.value))
        __builtin_trap();
    if (!v && v.error != text::error::Overflow)
        __builtin_trap();
    double plain = text::val(s);
    // After an overflow the plain reading must be 0.0.
    if (plain != (v ? v.value : 0.0))
        __builtin_trap();
    // Position 1 with the full length covers the whole text.
    if (text::field_val(s, 1, s.size()) != plain)
        __builtin_trap();
    (void)text::field_int(s, 2, size / 2);
    (void)text::field_val_chars(s, 2, size / 3);

    auto d = text::cdbl(s);
    if (d && !std::isfinite(d.value))
        __builtin_trap();
    (void)text::cint(s);
    (void)text::clng(s);
    return 0;
}
