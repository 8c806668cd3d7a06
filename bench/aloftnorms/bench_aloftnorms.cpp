// The rocket file read with both divisions filled (427 lines of kind "51"), and the daily window's 9150 value
// cells filled at one time (goal: under 20 ms each), on files the fixture writers make.
#include "apps/aloftnorms/fixtures/aloft_writer.h"
#include "apps/aloftnorms/program.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

namespace afx = aloftnorms::fixtures;
namespace fx = shared::fixtures;

// Disc writes two fixture files into one temporary folder as it is constructed: the rocket file of
// 47513 and the daily file of 47646. Both benchmarks reach it through disc(), which builds it on
// the first call and hands out the same object afterwards. The rocket benchmark times
// read_rocket_file into one reused set of tables. The daily one prepares a program and loads Form5
// first, then times data_output alone with a look at one cell.
struct Disc {
    fx::TempFolder folder{"bench-aloftnorms"};
    Disc() {
        std::vector<std::string> rocket;
        for (int division : {1, 2}) {
            const int codes[] = {division == 1 ? 200 : 8000, 500, 2600, 8100, 8200, 8300, 8400};
            const int levels = division == 1 ? 46 : 15;
            for (int code : codes)
                for (int i = 1; i <= levels; ++i) {
                    afx::RocketLineFields f;
                    f.division = division;
                    f.element = code;
                    // Division 1 has levels 20 to 65 (19 + 1 to 19 + 46); division 2 takes entries
                    // 1 to 15 of kRocketPressures, so entry 0 is not used. Seven codes each give
                    // 322 + 105 = 427 lines.
                    f.level =
                        division == 1 ? 19 + i : aloftnorms::kRocketPressures[static_cast<std::size_t>(i)];
                    for (int m = 1; m <= 13; ++m)
                        f.cells.push_back(division == 1 && code == 200
                                              ? afx::rocket_pressure(5.523, '-', i % 3)
                                              : afx::rocket_value(-56.3 + m + i));
                    rocket.push_back(afx::rocket_line(f));
                }
        }
        afx::write_lines(folder.path(), afx::rocket_path("47513"), rocket);
        std::vector<std::string> daily;
        for (int time : {9, 21})
            for (int level : aloftnorms::kLevelTable)
                for (int m = 1; level > 0 && m <= 12; ++m) {
                    // A table entry of zero or less ends the month loop before its first pass and
                    // so gives no line. Each month gets 31 cells, the short ones too; day 1 of
                    // month 1 holds -500 + 3 + 1 = -496.
                    std::vector<fx::NormalsCell> cells;
                    for (int d = 1; d <= 31; ++d)
                        cells.push_back(fx::present(-500 + d * 3 + m));
                    daily.push_back(fx::normals_line(afx::sonde_daily("47646", 500, time, level, m, cells)));
                }
        afx::write_lines(folder.path(), afx::daily_path("47646"), daily);
    }
};

Disc& disc() {
    static Disc d;
    return d;
}

void BM_RocketFileRead(benchmark::State& state) {
    const std::string path = (disc().folder.path() / afx::rocket_path("47513")).string();
    // The tables live on the heap, not on the benchmark's stack, and are released by the delete
    // after the loop.
    aloftnorms::RocketTables& t = *new aloftnorms::RocketTables();
    for (auto _ : state) {
        benchmark::DoNotOptimize(aloftnorms::read_rocket_file(path, "47513", t));
        benchmark::DoNotOptimize(t.rocket_table[2][13][7][15]);
    }
    delete &t;
}
BENCHMARK(BM_RocketFileRead)->Unit(benchmark::kMillisecond);

void BM_DailyGridFill(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.path().string());
    auto n = std::make_unique<aloftnorms::Aloftnorms>(app);
    // The state is set before Form5.load(), and both stay outside the timed loop.
    n->st.data_path = disc().folder.path().string();
    n->st.grid_color = "12632256";
    n->st.grid_font = "ＭＳ ゴシック";
    n->st.chiten_title = "47646 館野";
    n->Form5.load();
    for (auto _ : state) {
        n->Form5.data_output();
        benchmark::DoNotOptimize(n->Form5.MSFlexGrid1.text_matrix(18, 60));
    }
}
BENCHMARK(BM_DailyGridFill)->Unit(benchmark::kMillisecond);

} // namespace
