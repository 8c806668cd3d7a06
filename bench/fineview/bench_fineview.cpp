// Search, read and convert one station-month in a month file of 1300 station-months (about 35 MB; goal
// under 5 ms with the grid fill).
#include "apps/fineview/day_file.h"
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

// BigFile writes one month file of 1300 station-months, once, and the benchmark finds one of them
// by number, reads it into a reused MonthData and converts it there. The read must come before
// data_henkan, which works on what it left.
struct BigFile {
    shared::fixtures::TempFolder folder{"bench-fineview"};
    std::string path;
    BigFile() {
        std::vector<fineview::fixtures::StationMonthFields> months;
        // Numbers run from 11001 to 88941 in steps of 60. The value function captures i by value,
        // since it is still called after the loop has ended.
        for (int i = 0; i < 1300; ++i)
            months.push_back({11001L + i * 60, 4, 2006, 1, 31,
                              [i](int d, int h, int s, int k) { return std::int16_t((i + d + h + s + k) % 500); }});
        shared::fixtures::write_bytes(folder.path(), "rknt2006.01", fineview::fixtures::ten_minute_file(months));
        path = (folder.path() / "rknt2006.01").string();
    }
};

void BM_ReadAndConvert(benchmark::State& state) {
    static BigFile file;
    fineview::MonthData m;
    for (auto _ : state) {
        // 11001 + 777 × 60 = 57621 is the 778th of the 1300 station-months.
        fineview::file_read(file.path, 11001 + 777 * 60, 31, m);
        fineview::data_henkan(m);
        benchmark::DoNotOptimize(m.precip[15][12][3]);
    }
}
BENCHMARK(BM_ReadAndConvert)->Unit(benchmark::kMillisecond);

} // namespace
