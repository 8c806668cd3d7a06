// A season choice and the 09h table over a season file of 20 000 lines (goal under 20 ms), and the differences
// of 50 stations (goal under 2 ms).
#include "apps/depthview/fixtures/season_writer.h"
#include "apps/depthview/season_file.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <benchmark/benchmark.h>

// One benchmark drives the whole program through the headless driver, the other calls the
// differences function directly on a table in memory. For the first, Tree writes a season file
// under data and, under prog, a settings file that holds the path of data; the program must be
// registered before the driver starts it in prog. The timed loop then picks the season, clicks an
// area and the start button, and reads the row count of the resulting grid.
void register_depthview();

namespace {

namespace fx = depthview::fixtures;

// Season 2000: 2500 stations over the areas 11..88, October to May.
std::string big_season() {
    std::vector<fx::StationMonth> lines;
    static constexpr int kMonths[8] = {10, 11, 12, 1, 2, 3, 4, 5};
    for (int m : kMonths)
        for (int i = 0; i < 2500; ++i) {
            // i % 78 picks the area and i / 78 counts up within it, so no number repeats: i = 0
            // gives 11001, i = 78 gives 11002, i = 2499 gives 14033.
            const long station = (11 + i % 78) * 1000L + i / 78 + 1;
            // October to December belong to 1999, the other months to 2000. Every seventh day
            // holds 9999, the others three times the day, so day 6 has 18.
            lines.push_back(fx::station_month(station, m >= 10 ? 1999 : 2000, m, 31,
                                              [](int d) { return d % 7 == 0 ? 9999 : 3 * d; }));
        }
    return fx::season_file(lines);
}

struct Tree {
    shared::fixtures::TempFolder root{"bench-depthview"};
    Tree() {
        std::filesystem::create_directories(root.path() / "prog");
        shared::fixtures::write_bytes(root.path() / "data", "vovezo/2000/dpv2000.txt", big_season());
        shared::write_settings_file((root.path() / "prog" / "dpv_zurude.txt").string(),
                                    (root.path() / "data").string());
    }
};

void BM_SeasonChoiceAndTable(benchmark::State& state) {
    // Static, so the 20 000 lines are written once, however often the library calls this function.
    static Tree tree;
    register_depthview();
    platform::headless::Driver d;
    d.start("depthview", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    for (auto _ : state) {
        d.pick("Form1.lstyear", "1999年秋～2000年春");
        d.click("Form1.lblfuken(54)");
        d.click("Form1.cmdstart");
        benchmark::DoNotOptimize(d.grid("Form2.MSFlexGrid1").rows());
    }
}
BENCHMARK(BM_SeasonChoiceAndTable)->Unit(benchmark::kMillisecond);

void BM_Differences(benchmark::State& state) {
    depthview::Table snow;
    // Days 0, 9, 18 and so on hold 9999 and the rest stay below 40: station 7 on day 10 has 70 %
    // 40 = 30.
    for (int s = 1; s <= 50; ++s)
        for (int d = 0; d <= 51; ++d)
            snow[s][d] = d % 9 == 0 ? 9999 : (d * s) % 40;
    for (auto _ : state) {
        depthview::Table sa = depthview::differences(snow, 50, 31);
        benchmark::DoNotOptimize(sa[50][44]);
    }
}
BENCHMARK(BM_Differences)->Unit(benchmark::kMicrosecond);

} // namespace
