// The national ranking of one item over 160 stations, 13 months and 10 ranks: the file's lines read into the
// station slots and every month's top list built (goal: under 20 ms). The all-station window's load for 160
// stations: every station's one-month lines read into the table and the items-down layout's cells formed
// (goal: under 150 ms).
#include "apps/peakbook/element_tables/tables.h"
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

std::vector<std::vector<std::string>> station_files() {
    std::vector<std::vector<std::string>> files;
    for (int s = 1; s <= 160; ++s) {
        std::vector<std::string> v;
        for (int item = 0; item <= 35; ++item)
            for (int m = 1; m <= 13; ++m) {
                shared::fixtures::RankLineFields f;
                f.item = item, f.station = 400 + s, f.month = m;
                for (int r = 1; r <= 10; ++r)
                    f.fields[static_cast<std::size_t>(r - 1)] =
                        shared::fixtures::rank_field((s * 31 + item * 7 + r) % 3000, 8, 1990 + r, m, r);
                v.push_back(shared::fixtures::rank_line(f));
            }
        files.push_back(std::move(v));
    }
    return files;
}

void BM_AllStationLoad(benchmark::State& state) {
    static const auto files = station_files();
    auto t = std::make_unique<peakbook::AllStationTable>();
    for (auto _ : state) {
        t->clear();
        int last = 0;
        for (const auto& f : files)
            peakbook::all_station_lines(*t, f, false, last);
        std::size_t total = 0;
        for (int i = 0; i <= 35; ++i)
            for (int s = 1; s <= t->yosobetu_chiten_count; ++s)
                if (peakbook::heading_of(t->at(s, i, 0)).years > 1)
                    total += peakbook::all_station_cell(i, t->at(s, i, 13)).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AllStationLoad)->Unit(benchmark::kMillisecond);

} // namespace
