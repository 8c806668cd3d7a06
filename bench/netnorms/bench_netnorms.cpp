// One station's monthly table loaded (goal: under 10 ms), a continuous print of 80 four-element stations
// read, laid out and drawn to its display list (goal: under 400 ms), and the area daily table of 70 stations
// loaded (goal: under 150 ms), on files the fixture writers make.
#include "apps/netnorms/menu/menu_tables.h"
#include "apps/netnorms/program.h"
#include "bench/bench_backend.h"
#include "platform/draw/surface.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/network/fixtures.h"
#include "shared/normals/fixtures.h"

#include <benchmark/benchmark.h>

namespace {

namespace fx = shared::fixtures;
namespace nfx = shared::network::fixtures;

// 34 element codes. Each gives one line in a station's monthly file and one in its three-month
// file; 4000 is also the code of the daily files, and BM_AreaDaily picks it.
const int kCodes[] = {500,  525,  524,  523,  522,  600,  1300, 1200, 1100, 1000, 700,  1600,
                      1500, 2600, 2500, 2400, 2300, 2200, 3500, 3525, 3524, 3523, 3522, 4000,
                      4025, 4024, 4023, 4022, 4300, 4200, 4100, 4800, 4700, 4600};

// 80 four-element stations of area 11, every element in both files.
struct Disc {
    fx::TempFolder folder{"bench-netnorms"};
    Disc() {
        for (int i = 1; i <= 80; ++i) {
            const std::string n = std::to_string(11000 + i);
            std::vector<std::string> monthly, three;
            for (int code : kCodes) {
                // Thirteen values from -100 to 299, differing by station, element and place:
                // station 1 with code 500 starts at 507 % 400 - 100 = 7.
                std::vector<int> v;
                for (int m = 0; m < 13; ++m)
                    v.push_back((i * 7 + code + m * 13) % 400 - 100);
                auto f = fx::normals_values("21", n, code, v);
                f.years = 22;
                monthly.push_back(fx::normals_line(f));
                // The monthly line is already made with all thirteen values; dropping the last
                // leaves twelve for the three-month line. Swapping the two steps would shorten the
                // monthly line.
                v.pop_back();
                three.push_back(fx::normals_line(fx::normals_values("20", n, code, v)));
            }
            fx::write_normals_file(folder.path(), nfx::normals_monthly_path(11000 + i), monthly);
            fx::write_normals_file(folder.path(), nfx::normals_three_month_path(11000 + i), three);
            std::vector<std::string> daily;
            for (int m = 1; m <= 12; ++m) {
                // Each month gets 31 values, February too, all between 0 and 299.
                std::vector<int> v;
                for (int d = 1; d <= 31; ++d)
                    v.push_back((i + m * 31 + d * 7) % 300);
                auto f = fx::normals_values("25", n, 4000, v);
                f.month = m;
                f.years = 22;
                daily.push_back(fx::normals_line(f));
            }
            fx::write_normals_file(folder.path(), nfx::normals_daily_path(11000 + i), daily);
        }
    }
};

// One tree serves all three benchmarks, written when the first of them asks for it. The files are
// only read after that.
Disc& disc() {
    static Disc d;
    return d;
}

// Fills the state that all three runs share, before any window is loaded. Code 11 fits the
// stations 11001 to 11080 that Disc writes; the title or the station list is left to each
// benchmark.
void setup(netnorms::Netnorms& n) {
    n.st.data_path = disc().folder.str();
    n.st.grid_color = "12632256";
    n.st.grid_font = "ＭＳ ゴシック";
    n.st.fuken_code = "11";
    netnorms::fill_month_label(n.st.month_label);
    n.st.chiten_kind = 4;
    n.st.snow_flag = 0;
}

void BM_StationTable(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    netnorms::Netnorms n(app);
    setup(n);
    // The title begins with the station number, and it must be one that Disc has written files
    // for.
    n.st.chiten_title = "11001 地点(CHITEN)(４要素)";
    for (auto _ : state) {
        // Unloading first makes each pass a whole load, file reading included, instead of a second
        // call on a form that is already loaded.
        n.Form3.unload();
        n.Form3.load();
        benchmark::DoNotOptimize(n.Form3.MSFlexGrid1.text_matrix(1, 2));
    }
}
BENCHMARK(BM_StationTable)->Unit(benchmark::kMillisecond);

void BM_ContinuousPrint(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    netnorms::Netnorms n(app);
    setup(n);
    netnorms::SeriesPrintWindow& w = n.Form21;
    // The window is loaded once and reused for all 80 stations and all passes, so its loading is
    // not timed.
    w.load();
    for (auto _ : state) {
        // One surface gathers the drawing of all 80 stations and is new for each pass; the page
        // count at the end therefore covers one whole print.
        platform::draw::Surface s;
        const auto out = shared::print::PrintSurface::drawing(s);
        for (int i = 1; i <= 80; ++i) {
            // The title is the only thing that changes from one station to the next, so it must be
            // set before the read. Then come the grid, its filling and the drawing, each building
            // on the step before.
            n.st.chiten_title = std::to_string(11000 + i) + " 地点(CHITEN)(４要素)";
            w.chiten_data_read2();
            w.grid_make2();
            w.data_output2();
            w.data_print2(out);
        }
        benchmark::DoNotOptimize(s.pages().size());
    }
}
BENCHMARK(BM_ContinuousPrint)->Unit(benchmark::kMillisecond);

void BM_AreaDaily(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    netnorms::Netnorms n(app);
    setup(n);
    n.st.yoso_code = 4000;
    n.st.yoso_name = "降水量(㎜)";
    n.st.area_title = "宗谷支庁";
    // The count must match the slots filled below, 1 to 70. They name 11001 to 11070, so ten of
    // the stations on the disc are not used here.
    n.st.yoso_chiten_count = 70;
    for (int i = 1; i <= 70; ++i)
        n.st.yoso_chiten_list[static_cast<std::size_t>(i)] =
            std::to_string(11000 + i) + " 地点(CHITEN)(雨のみ)";
    for (auto _ : state) {
        n.Form15.unload();
        n.Form15.load();
        benchmark::DoNotOptimize(n.Form15.MSFlexGrid1.text_matrix(1, 1));
    }
}
BENCHMARK(BM_AreaDaily)->Unit(benchmark::kMillisecond);

} // namespace
