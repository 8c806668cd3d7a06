// The area table over 70 stations: 140 files read and the grid laid out and filled (goal: under 50 ms), and
// the daily area table over 60 stations (below), on files the fixture writers make.
#include "apps/drifttable/fixtures/snow_writer.h"
#include "apps/drifttable/program.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

namespace dfx = drifttable::fixtures;
namespace fx = shared::fixtures;

// Two fixtures and two benchmarks time the area tables of a program set up by hand, without its
// earlier windows. Each fixture writes its stations' files and keeps the list entries that name
// them; the benchmark copies this list and its count into the program's state, loads the window
// and then times the window's own steps. Disc has a monthly and a three-month file for each of 70
// stations, DailyDisc one daily file for each of 60. Both are static in their benchmark, so the
// files are written once.
struct Disc {
    fx::TempFolder folder{"bench-drifttable"};
    std::vector<std::string> entries;
    Disc() {
        const int codes[] = {5100, 5200, 5300, 5400, 5500, 6200, 6222, 6223, 6224, 6225,
                             6400, 6422, 6423, 6424, 6425};
        for (int i = 1; i <= 70; ++i) {
            // The padding gives five digits for i up to 99: 7 becomes 12007 and 42 becomes 12042.
            const std::string n = "12" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            entries.push_back(n + " 地点" + std::to_string(i) + "(Place)");
            std::vector<fx::NormalsLineFields> m, t;
            for (int code : codes) {
                // The monthly file gets a line of 13 cells for each of the 15 codes; the
                // three-month file gets 12 cells a line and only the ten codes from 6200 up. A
                // station's monthly value is 100 + i, so rows differ from each other.
                m.push_back(dfx::snow_monthly(n, code, std::vector<fx::NormalsCell>(13, fx::present(100 + i))));
                if (code >= 6200)
                    t.push_back(dfx::snow_three_month(n, code, std::vector<fx::NormalsCell>(12, fx::present(90))));
            }
            dfx::write_snow_file(folder.path(), dfx::snow_monthly_path(n), m);
            dfx::write_snow_file(folder.path(), dfx::snow_three_month_path(n), t);
        }
    }
};

void BM_AreaTableReadAndFill(benchmark::State& state) {
    static Disc disc;
    // With this backend a message box ends the run with its text, so a fixture the program refuses
    // can't pass as a fast result.
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc.folder.path().string());
    auto p = std::make_unique<drifttable::Drifttable>(app);
    drifttable::State& st = p->st;
    st.data_path = disc.folder.path().string();
    st.grid_color = "12632256";
    st.grid_font = "ＭＳ ゴシック";
    // The month labels are filled here by hand, before the window is loaded.
    drifttable::fill_month_label(st.month_label);
    st.fuken_code = "12";
    st.yoso_code = 6200;
    st.fuken_chiten_list = disc.entries;
    // The count is kept apart from the list and must agree with the number of entries the fixture
    // made.
    st.fuken_chiten_count = 70;
    p->Form14.load();
    for (auto _ : state) {
        // Each pass reads the files, lays out the grid and then fills it from what was read; the
        // cell looked at afterwards is in the row of the last station.
        p->Form14.data_read();
        p->Form14.grid_make();
        p->Form14.data_output();
        benchmark::DoNotOptimize(p->Form14.MSFlexGrid1.text_matrix(70, 29));
    }
}
BENCHMARK(BM_AreaTableReadAndFill)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The daily area table over 60 stations: 60 files read and about 22 000 cells filled (goal: under 100 ms).
struct DailyDisc {
    fx::TempFolder folder{"bench-drifttable-daily"};
    std::vector<std::string> entries;
    DailyDisc() {
        for (int i = 1; i <= 60; ++i) {
            const std::string n = "12" + std::string(i < 10 ? "00" : "0") + std::to_string(i);
            entries.push_back(n + " 地点" + std::to_string(i) + "(Place)");
            // Two codes by twelve months make 24 lines a station. Each has 31 cells, in short
            // months too, all holding i + m.
            std::vector<fx::NormalsLineFields> lines;
            for (int code : {6200, 6400})
                for (int m = 1; m <= 12; ++m)
                    lines.push_back(dfx::snow_daily(n, code, m, std::vector<fx::NormalsCell>(31, fx::present(i + m))));
            dfx::write_snow_file(folder.path(), dfx::snow_daily_path(n), lines);
        }
    }
};

void BM_AreaDailyReadAndFill(benchmark::State& state) {
    static DailyDisc disc;
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc.folder.path().string());
    auto p = std::make_unique<drifttable::Drifttable>(app);
    drifttable::State& st = p->st;
    st.data_path = disc.folder.path().string();
    st.grid_color = "12632256";
    st.grid_font = "ＭＳ ゴシック";
    st.fuken_code = "12";
    st.yoso_code = 6200;
    st.fuken_chiten_list = disc.entries;
    st.fuken_chiten_count = 60;
    p->Form16.load();
    for (auto _ : state) {
        // Here the grid is made first, and no separate output step follows the read. 60 rows by
        // 366 day columns are 21 960 cells.
        p->Form16.fuken_day_grid_make();
        p->Form16.fuken_day_data_read();
        benchmark::DoNotOptimize(p->Form16.MSFlexGrid1.text_matrix(60, 366));
    }
}
BENCHMARK(BM_AreaDailyReadAndFill)->Unit(benchmark::kMillisecond);

} // namespace
