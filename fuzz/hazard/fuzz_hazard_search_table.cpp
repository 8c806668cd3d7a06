// The search table and hazardlog's settings file on arbitrary bytes: the table's entries are the whole
// 48-byte runs of the input, and the settings give at most its two lines.
#include "apps/hazardlog/startup/settings.h"
#include "shared/hazard/search_table.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace hz = shared::hazard;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    auto entries = hz::parse_search_table(bytes);
    if (entries.size() != size / hz::kHeaderBytes)
        __builtin_trap();
    // An entry written back is the bytes it was read from.
    if (!entries.empty() && entries.front().table_bytes() != bytes.substr(0, hz::kHeaderBytes))
        __builtin_trap();
    auto s = hazardlog::parse_settings(bytes);
    if (s.data_dir.find_first_of("\r\n") != std::string::npos || s.table_file.find_first_of("\r\n") != std::string::npos)
        __builtin_trap();
    return 0;
}
