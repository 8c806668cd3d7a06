// Reads any text with the input statements in an order the data chooses: every read that succeeds moves on,
// every one that fails does so at the end, and items written with the write statement read back unchanged.
#include "platform/text/cp932.h"
#include "platform/text/statements.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace text = platform::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::uint8_t order = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string body = (order & 1) ? text::cp932_to_utf8(rest) : std::string(rest);

    text::InputReader in(body);
    std::vector<std::string> items;
    for (unsigned step = 0;; ++step) {
        std::size_t before = in.position();
        unsigned kind = (order >> (1 + step % 3)) & 3;
        text::Checked<std::string> got;
        if (kind == 0) {
            auto n = in.input_number();
            got.error = n.error;
        } else if (kind == 1) {
            got = in.line_input();
        } else {
            got = in.input_text();
            if (got)
                items.push_back(got.value);
        }
        if (!got) {
            if (got.error != text::error::InputPastEnd || !in.eof())
                __builtin_trap();
            break;
        }
        if (in.position() <= before)
            __builtin_trap();
    }

    std::vector<text::OutputItem> out;
    std::vector<std::string> kept;
    for (const auto& item : items)
        if (item.find('"') == std::string::npos && item.find('\x1A') == std::string::npos)
            kept.push_back(item);
    for (const auto& item : kept)
        out.emplace_back(item);
    text::InputReader back(text::write_line(out));
    for (const auto& item : kept) {
        auto got = back.input_text();
        if (!got || got.value != item)
            __builtin_trap();
    }
    return 0;
}
