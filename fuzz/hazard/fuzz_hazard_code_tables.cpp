// The code-table file on arbitrary bytes, decoded from code page 932 as the program decodes it: a file is read
// whole or refused, and every table the reader fills stays within its bounds.
#include "platform/text/cp932.h"
#include "shared/hazard/code_tables.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace hz = shared::hazard;
    std::string text = platform::text::cp932_to_utf8(std::string(reinterpret_cast<const char*>(data), size));
    auto t = hz::parse_code_tables(text);
    if (!t)
        return 0;
    if (t->kansho_count < 0 || t->kansho_count >= hz::CodeTables::kOfficeRows || t->ijyo_count > 100 ||
        t->kishouchi_count > 100 || t->higai70_count > 21 || t->higai71_count > 21)
        __builtin_trap();
    for (int k = 1; k <= t->kishouchi_count; ++k)
        if (t->kishouchi_order[static_cast<std::size_t>(k)] < 0 || t->kishouchi_order[static_cast<std::size_t>(k)] > 100)
            __builtin_trap();
    (void)t->office_row_of_area_name("東京");
    (void)hz::name_at(t->ijyo_name, static_cast<long>(size) - 50);
    return 0;
}
