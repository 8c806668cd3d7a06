// One station's normals read and its table filled (goal: under 10 ms), the all-station monthly table over
// 160 stations (goal: under 100 ms), and one station's daily file read into layout B and layout A (goal:
// under 20 ms), and 160 stations' daily files read into the all-station daily table (goal: under 250 ms) and
// all 160 rows copied (goal: under 100 ms), on files the fixture writers make.
#include "apps/normview/program.h"
#include "bench/bench_backend.h"
#include "bench/fixture_root.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/normals/fixtures.h"

#include <benchmark/benchmark.h>

namespace {

namespace fx = shared::fixtures;

// Five-digit station numbers, 47401 for i = 1 up to 47560 for i = 160. Both the files and the
// station list take them from here, which keeps the two in step.
std::string number(int i) {
    return std::to_string(47400 + i);
}

// 160 stations, each with the monthly lines of 60 elements and the 3-month lines of 30.
struct Disc {
    bench::FixtureRoot folder{"bench-normview"};
    // The first loop writes a monthly, a three-month and a seasonal file for each station; the
    // second adds the daily files.
    Disc() {
        for (int i = 1; i <= 160; ++i) {
            std::vector<std::string> monthly, three;
            for (int e = 1; e <= 60; ++e) {
                // Thirteen values between -100 and 299. Station 1, element 1 starts at 7 + 11 -
                // 100 = -82, so negative figures are read and shown as well.
                std::vector<int> v;
                for (int m = 0; m < 13; ++m)
                    v.push_back((i * 7 + e * 11 + m * 13) % 400 - 100);
                monthly.push_back(fx::normals_line(fx::normals_values("11", number(i), e * 100, v)));
                // Only codes 100 to 3000 get a three-month line. The thirteenth value is dropped
                // after the monthly line is made, which needs it.
                if (e <= 30) {
                    v.pop_back();
                    three.push_back(fx::normals_line(fx::normals_values("10", number(i), e * 100, v)));
                }
            }
            fx::write_normals_file(folder.path(), fx::monthly_normals_path(number(i)), monthly);
            fx::write_normals_file(folder.path(), fx::three_month_normals_path(number(i)), three);
            // Written with no lines at all: the station has a seasonal file, but nothing in it.
            fx::write_normals_file(folder.path(), fx::seasonal_normals_path(number(i)), {});
        }
        for (int i = 1; i <= 160; ++i) {
            // Eight elements over twelve months give 96 lines for each station. Each line has 31
            // values, in the short months too, between -50 and 249.
            std::vector<std::string> daily;
            for (int code : {500, 600, 700, 3500, 3800, 4000, 6000, 6200})
                for (int m = 1; m <= 12; ++m) {
                    std::vector<int> v;
                    for (int d = 1; d <= 31; ++d)
                        v.push_back((code + m * 31 + d * 7 + i) % 300 - 50);
                    auto f = fx::normals_values("15", number(i), code, v);
                    // The month is not among the arguments of normals_values, so it is set on the
                    // result before the line is built from it.
                    f.month = m;
                    daily.push_back(fx::normals_line(f));
                }
            fx::write_normals_file(folder.path(), fx::daily_normals_path(number(i)), daily);
        }
    }
};

// Writing the files of 160 stations is slow next to one pass, so it is done once, on the first
// call, and shared by all the benchmarks here.
Disc& disc() {
    static Disc d;
    return d;
}

// Must run before a form is loaded, as it sets the data path and the station list. The list uses
// slots 1 to 160, and chiten_count has to agree with it.
void setup(normview::Normview& n) {
    n.st.data_path = disc().folder.str();
    n.st.grid_color = "12632256";
    n.st.grid_font = "ＭＳ ゴシック";
    shared::fill_wind_direction_name(n.st.wind_direction_name);
    normview::fill_month_label(n.st.month_label);
    n.st.chiten_count = 160;
    for (int i = 1; i <= 160; ++i)
        n.st.chiten_list[static_cast<std::size_t>(i)] = number(i) + " 地点" + std::to_string(i);
}

void BM_StationTable(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    normview::Normview n(app);
    setup(n);
    // Starts with 47401, the number of a station that has files.
    n.st.chiten_title = number(1) + " 地点1 (ちてん)";
    for (auto _ : state) {
        n.Form3.unload();
        n.Form3.load();
        benchmark::DoNotOptimize(n.Form3.MSFlexGrid1.text_matrix(5, 2));
    }
}
BENCHMARK(BM_StationTable)->Unit(benchmark::kMillisecond);

void BM_AllStationMonthly(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    normview::Normview n(app);
    setup(n);
    // 500 is element 5 of the monthly files (5 * 100) and is also among the eight codes of the
    // daily files, so both all-station tables find lines for it.
    n.st.yoso_code = 500;
    n.st.yoso_name = "平均気温(℃)";
    for (auto _ : state) {
        // The unload makes the next load a full one, so all 160 stations are gone through again in
        // each pass.
        n.Form14.unload();
        n.Form14.load();
        benchmark::DoNotOptimize(n.Form14.MSFlexGrid1.text_matrix(160, 1));
    }
}
BENCHMARK(BM_AllStationMonthly)->Unit(benchmark::kMillisecond);

void BM_DailyTable(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    normview::Normview n(app);
    setup(n);
    n.st.chiten_title = number(1) + " 地点1 (ちてん)";
    // The layout comes from the benchmark's argument and must be set before the form is loaded.
    n.st.day_layout = static_cast<int>(state.range(0));
    for (auto _ : state) {
        n.Form13.unload();
        n.Form13.load();
        benchmark::DoNotOptimize(n.Form13.MSFlexGrid1.text_matrix(1, 1));
    }
}
// Gives two separate figures, first for layout 2 and then for layout 1.
BENCHMARK(BM_DailyTable)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AllStationDaily(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    normview::Normview n(app);
    setup(n);
    n.st.yoso_code = 500;
    n.st.yoso_name = "日平均気温(℃)";
    for (auto _ : state) {
        n.Form15.unload();
        n.Form15.load();
        // Row 160 is the last station's, so the cell read belongs to the end of the filling.
        benchmark::DoNotOptimize(n.Form15.MSFlexGrid1.text_matrix(160, 366));
    }
}
BENCHMARK(BM_AllStationDaily)->Unit(benchmark::kMillisecond);

// The copy's text of all 160 rows in two half-years.
void BM_AllStationDailyCopyText(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().folder.str());
    normview::Normview n(app);
    setup(n);
    n.st.yoso_code = 500;
    // Loaded once, outside the loop: the grid is only read from here on, and the figure covers the
    // building of the text without the files.
    n.Form15.load();
    const platform::ui::Grid& g = n.Form15.MSFlexGrid1;
    for (auto _ : state)
        benchmark::DoNotOptimize(normview::daily_copy_text(g, "日平均気温(℃)", 1, 160).size());
}
BENCHMARK(BM_AllStationDailyCopyText)->Unit(benchmark::kMillisecond);

} // namespace
