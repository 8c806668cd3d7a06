// The extremes of an area of 60 stations (480 record reads) read and formatted (goal: under 30 ms with the
// grid fill).
#include "apps/rainview/fixtures/record_writer.h"
#include "apps/rainview/records.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

struct Area {
    shared::fixtures::TempFolder folder{"bench-rainview"};
    std::vector<std::string> paths;
    Area() {
        for (int i = 0; i < 60; ++i) {
            std::string rank;
            for (int kind = 1; kind <= 8; ++kind)
                for (int m = 1; m <= 13; ++m)
                    rank += rainview::fixtures::rank_record(44001 + i, kind, m, 1976, 4, {});
            std::string name = "rnhrank" + std::to_string(44001 + i) + ".csv";
            shared::fixtures::write_bytes(folder.path(), name, rank);
            paths.push_back((folder.path() / name).string());
        }
    }
};

void BM_AreaExtremes(benchmark::State& state) {
    static Area area;
    for (auto _ : state) {
        std::size_t n = 0;
        for (const auto& p : area.paths) {
            rainview::RecordFile f(p, rainview::kRankBytes, rainview::kRankRecords, true);
            for (int c = 1; c <= 8; ++c)
                n += rainview::format_rank(rainview::rank_record(f, rainview::slot_of_column(c), 13).place(1)).size();
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_AreaExtremes)->Unit(benchmark::kMillisecond);

} // namespace
