// Any bytes as a day file of any of the three kinds (the first byte chooses the kind and the period): the read
// stays inside the day arrays whatever the counts and the length, and every count it stores is 0..100.
#include "apps/profilograph/day_files.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    static const std::filesystem::path root = [] {
        auto p = std::filesystem::temp_directory_path() / ("fuzz_profilograph_" + std::to_string(::getpid()));
        std::filesystem::create_directories(p / "200507");
        return p;
    }();
    static const char* kPrefixes[3] = {"wpr", "qc", "bm"};
    const char* prefix = kPrefixes[data[0] % 3];
    const int period = 1 + (data[0] / 3) % 2;
    for (const char* other : kPrefixes)
        std::filesystem::remove(root / "200507" / (std::string(other) + "20050715.001"));
    {
        std::FILE* f = std::fopen((root / "200507" / (std::string(prefix) + "20050715.001")).c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(data + 1, 1, size - 1, f);
        std::fclose(f);
    }
    static profilograph::ProfileDay& p = *new profilograph::ProfileDay();
    std::int16_t kind = 1, bad = 1;
    profilograph::ReadRequest r{root.string(), period, {2005, 7, 15}, period == 1 ? 24 : 12, 1, 1};
    profilograph::data_read(p, r, kind, bad);
    for (const auto& slot : p.LevelCount)
        for (std::int16_t c : slot)
            if (c < 0 || c > profilograph::kLevelMax)
                __builtin_trap();
    return 0;
}
