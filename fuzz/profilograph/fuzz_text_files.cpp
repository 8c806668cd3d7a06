// Any bytes as EnvTable.txt, lastdate.txt and a station index: the readers take them without a crash, the
// reference vector stays positive and the index holds at most 50 stations.
#include "apps/profilograph/settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz_profilograph_text_" + std::to_string(::getpid()))).string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return 0;
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    profilograph::DisplaySettings s;
    profilograph::read_env_table(path, s);
    if (s.RefVector <= 0)
        __builtin_trap();
    const std::size_t written = profilograph::env_table_text(s).size();
    const std::size_t numbers = profilograph::read_last_date(path).size();
    static profilograph::StationIndex& x = *new profilograph::StationIndex();
    profilograph::read_station_index(path, x);
    if (x.StnCount < 0 || x.StnCount > profilograph::kMaxStations || numbers > 5)
        __builtin_trap();
    return written == 0 ? 1 : 0;
}
