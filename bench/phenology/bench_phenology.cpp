// Reading the whole phenological normals table (23 837 items) and making the cells of one phenomenon at every
// station (goal: under 20 ms).
#include "apps/phenology/fixtures/phenology_writer.h"
#include "apps/phenology/phenology_file.h"

#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>

namespace {

std::string table_text() {
    using namespace phenology::fixtures;
    std::vector<StationFields> st;
    for (int s = 1; s <= 98; ++s)
        st.push_back({"局" + std::to_string(s), 47400 + s});
    std::vector<PhenomenonFields> ph;
    for (int p = 1; p <= 120; ++p) {
        PhenomenonFields x{"現象" + std::to_string(p), {}};
        for (int s = 1; s <= 98; ++s)
            x.values.push_back({300L + p + s % 28, 8030});
        ph.push_back(std::move(x));
    }
    return platform::text::cp932_to_utf8(phenology_table(st, ph));
}

void BM_ReadTableAndShowAPhenomenon(benchmark::State& state) {
    const std::string text = table_text();
    phenology::PhenologyTable t;
    for (auto _ : state) {
        phenology::parse_phenology_table(text, t);
        std::size_t n = 0;
        for (std::size_t s = 1; s <= phenology::kStations; ++s)
            for (const auto& c : phenology::grid_cells(t.heinen_table[60][s][0], t.heinen_table[60][s][1]))
                n += c.size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_ReadTableAndShowAPhenomenon)->Unit(benchmark::kMillisecond);

} // namespace
