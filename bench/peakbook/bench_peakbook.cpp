// The national ranking of one item over 160 stations, 13 months and 10 ranks: the file's lines read into the
// station slots and every month's top list built (goal: under 20 ms).
#include "apps/peakbook/national.h"
#include "shared/rank/fixtures.h"
#include "shared/rank/rank_line.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::vector<std::string> national_lines() {
    std::vector<std::string> v;
    for (int s = 1; s <= 160; ++s)
        for (int m = 1; m <= 13; ++m) {
            shared::fixtures::RankLineFields f;
            f.item = 18, f.station = 400 + s, f.month = m;
            for (int r = 1; r <= 10; ++r)
                f.fields[static_cast<std::size_t>(r - 1)] =
                    shared::fixtures::rank_field((s * 37 + r * 11 + m) % 3000, 8, 1990 + r, m, r);
            v.push_back(shared::fixtures::rank_line(f));
        }
    return v;
}

void BM_NationalRanking(benchmark::State& state) {
    static const std::vector<std::string> lines = national_lines();
    auto t = std::make_unique<peakbook::NationalTable>();
    for (auto _ : state) {
        peakbook::read_national(*t, lines, 18, 10);
        long total = 0;
        for (int m = 1; m <= 13; ++m)
            total += peakbook::rank_month(*t, m, 10, peakbook::Order::largest)[1].value;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_NationalRanking)->Unit(benchmark::kMillisecond);

} // namespace
