// Reading one month's register file, and reading it and filling the element table (goal: under 5 ms).
#include "apps/youso/program.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/formats/sd_register_file.h"

#include <benchmark/benchmark.h>

namespace {

// Measures the register-file reader alone, then the load of the element window that uses such a
// file. Both work on a synthetic 31-day month with every hour and daily item filled, written to a
// temporary folder before the timed loop. Each pass opens the file or reloads the form again, then
// reads a value of the last day so that the work can't be optimized away.
std::string full_month() {
    shared::fixtures::SdRegisterWriter w;
    w.empty_days(31);
    for (int d = 1; d <= 31; ++d) {
        auto& day = w.day(d);
        // Values run from -100 to 299: day 1, hour 1, item 1 gives 49 - 100 = -51. Hours 7, 14 and
        // 21 carry 5 in place of 8.
        for (int h = 1; h <= 24; ++h)
            for (int i = 1; i <= 20; ++i)
                day.hourly(h, i, (d * 37 + h * 11 + i) % 400 - 100, h % 7 == 0 ? 5 : 8);
        for (int n = 9; n <= 42; ++n)
            day.daily(n, (d * 13 + n) % 300, 8);
    }
    return w.bytes();
}

struct Month {
    shared::fixtures::TempFolder folder{"bench-youso"};
    std::string path;
    Month() {
        shared::fixtures::write_bytes(folder.path(), shared::fixtures::sd_relative_path(1995, 1, 47662),
                                      full_month());
        // Must name the same file as sd_relative_path(1995, 1, 47662) above; the extension is the
        // station's last three digits.
        path = folder.str() + "\\surface\\genbo\\1995\\47662\\sd199501.662";
    }
};

void BM_ReadRegisterFile(benchmark::State& state) {
    Month m;
    for (auto _ : state) {
        auto f = shared::sd::RegisterFile::open(m.path);
        benchmark::DoNotOptimize(f->day(31).hourly(24, 1));
    }
}
BENCHMARK(BM_ReadRegisterFile)->Unit(benchmark::kMicrosecond);

// The table window's load: the daily texts, the hourly values and the grid of one element.
void BM_ElementTable(benchmark::State& state) {
    // Locals are destroyed in reverse order, so the folder and the backend outlive the app and the
    // program built on them.
    Month m;
    bench::Backend backend;
    platform::ui::App app(backend, "bench", m.folder.str());
    youso::Youso y(app);
    y.st.yoso_code = static_cast<int>(state.range(0));
    y.st.yoso_name = "要素";
    y.st.chiten_no = "47662";
    y.st.sel_chiten_name = "東京";
    y.st.genbo_path_new = m.path;
    for (auto _ : state) {
        // Unloading first makes each pass load the form anew.
        y.Form4.unload();
        y.Form4.load();
        benchmark::DoNotOptimize(y.Form4.MSFlexGrid1.text_matrix(31, 24));
    }
}
BENCHMARK(BM_ElementTable)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
