// Any bytes as a first-snow-cap file: the probe and the reader of every display kind take it without a crash or
// a write outside the tables, and every stored value turns into its cell text.
#include "apps/frostbook/snow_cap_file.h"
#include "apps/frostbook/snowcap_window.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // One folder for the whole run: the reader lists surface/mount_snow/ under it.
    static const std::filesystem::path root = [] {
        auto p = std::filesystem::temp_directory_path() / ("fuzz_snow_cap_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "surface" / "mount_snow");
        return p;
    }();
    {
        std::FILE* f = std::fopen((root / "surface" / "mount_snow" / "smsp01.csv").c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    static frostbook::SnowCapTables& t = *new frostbook::SnowCapTables();
    const std::string data_path = root.string() + "/";
    std::size_t total = 0;
    auto probe = frostbook::probe_snow_caps(data_path);
    int kind = 1 + data[0] % 4;
    frostbook::yama_data_read(t, data_path, kind, 100 + data[0]);
    if (t.yama_count < 0 || t.yama_count > frostbook::kMaxCapColumns)
        __builtin_trap();
    for (int j = 1; j <= t.yama_count; ++j) {
        total += frostbook::cap_earliest(t.yama_earliest[static_cast<std::size_t>(j)]).size();
        for (int y = 1951; y <= 2010; ++y)
            total += frostbook::cap_cell(t.value(j, y), t.flag(j, y)).size();
    }
    return total > 0 && probe.max_year > 99999 ? 1 : 0;
}
