// An area click on a rank file of 210,001 records: the sampled search, the step back and the pass over the
// area (goal: under 30 ms); the all-extremes table's load for 80 stations.
#include "apps/vorudovu/fixtures/rank_writer.h"
#include "apps/vorudovu/cells.h"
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

// The all-extremes table's load for an area of 80 stations: the read of the area's block and the cells of
// layout 1 (goal: under 50 ms).
struct Area80 {
    shared::fixtures::TempFolder folder{"bench-vorudovu80"};
    std::string path;
    std::vector<int> numbers;
    Area80() {
        std::vector<vorudovu::fixtures::RankRecordFields> v;
        for (int i = 0; i < 80; ++i) {
            auto b = vorudovu::fixtures::station_block(44001 + i, "局", 4);
            v.insert(v.end(), b.begin(), b.end());
            numbers.push_back(1 + i);
        }
        shared::fixtures::write_bytes(folder.path(), "rrank.txt", vorudovu::fixtures::rank_file(v));
        path = (folder.path() / "rrank.txt").string();
    }
};

void BM_AllExtremesLoad(benchmark::State& state) {
    static Area80 area;
    static const int kItems[] = {1, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26};
    for (auto _ : state) {
        std::vector<std::string> cells(81 * 28 * 14);
        auto error = vorudovu::read_area_block(area.path, 1, 44, area.numbers,
                                               [&](const vorudovu::NetworzenitRecord& r, int d) {
                                                   cells[static_cast<std::size_t>((d * 28 + r.item) * 14 + r.month)] =
                                                       r.fields[0];
                                               });
        std::size_t n = error.size();
        for (int s = 1; s <= 80; ++s)
            for (int item : kItems)
                n += vorudovu::rank_cell(vorudovu::CellTable::all_extremes, item,
                                         cells[static_cast<std::size_t>((s * 28 + item) * 14 + 13)])
                         .size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_AllExtremesLoad)->Unit(benchmark::kMillisecond);

} // namespace
