// Decodes any bytes, then encodes what was decoded: every decoded character but U+FFFD has a code, and
// encoding then decoding again gives the same text with "?" for each U+FFFD.
#include "platform/text/cp932.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace text = platform::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view raw(reinterpret_cast<const char*>(data), size);
    std::string utf8 = text::cp932_to_utf8(raw);

    // The decoded text is well-formed UTF-8.
    bool replaced = false;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t start = i;
        char32_t c = text::next_code_point(utf8, i);
        if (c == text::kReplacement) {
            if (utf8.compare(start, 3, "\uFFFD") != 0)
                __builtin_trap();
            replaced = true;
        }
    }

    std::string lossy = text::utf8_to_cp932_lossy(utf8);
    if (text::cp932_length(utf8) != lossy.size())
        __builtin_trap();
    auto strict = text::encode_cp932(utf8);
    if (strict.ok() == replaced)
        __builtin_trap();
    if (strict.ok() && strict.bytes != lossy)
        __builtin_trap();
    if (text::cp932_to_utf8(lossy) != text::replace_all(utf8, "\uFFFD", "?"))
        __builtin_trap();
    return 0;
}
