// An area click on a rank file of 210,001 records: the sampled search, the step back and the pass over the
// area (goal: under 30 ms).
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/rank_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

struct BigFile {
    shared::fixtures::TempFolder folder{"bench-vorudovu"};
    std::string path;
    BigFile() {
        // 210,001 records: stations of 175 records each, spread over the areas in ascending order.
        std::string bytes;
        bytes.reserve(210001ull * 220);
        long records = 0;
        int area = 11, within = 1;
        while (records < 210001) {
            for (auto& r : vorudovu::fixtures::station_block(area * 1000L + within, "局", 4)) {
                if (records == 210001)
                    break;
                bytes += vorudovu::fixtures::rank_record(r);
                ++records;
            }
            if (++within > 999 || (within > 14 && area < 94)) {
                within = 1;
                area = area < 94 ? area + 1 : area;
            }
        }
        shared::fixtures::write_bytes(folder.path(), "rrank.txt", bytes);
        path = (folder.path() / "rrank.txt").string();
    }
};

void BM_AreaClick(benchmark::State& state) {
    static BigFile file;
    for (auto _ : state) {
        auto s = vorudovu::rankdata_read(file.path, 54);
        benchmark::DoNotOptimize(s.stations.size());
    }
}
BENCHMARK(BM_AreaClick)->Unit(benchmark::kMillisecond);

} // namespace
