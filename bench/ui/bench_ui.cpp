// Grid fills as the table windows do them: cell by cell through the current cell.
#include "bench/bench_backend.h"
#include "platform/ui/app.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform::ui;

// Two benchmarks fill a grid on a form over the bench backend, with form and grid kept across
// passes. One moves the current row and column before each text, the other addresses each cell
// through text_matrix. Both switch redraw off for the fill and on again after it.
class GridForm : public Form {
  public:
    explicit GridForm(App& app) : Form(app, "Form4") {}
    Grid MSFlexGrid1{*this, "MSFlexGrid1"};
};

void BM_FillGrid747x17(benchmark::State& state) {
    bench::Backend backend;
    App app(backend, "bench", "/tmp");
    GridForm f(app);
    auto& g = f.MSFlexGrid1;
    for (auto _ : state) {
        g.redraw(false);
        g.clear();
        g.rows(747);
        g.cols(17);
        // Row 0 is left out: 746 rows of 17 cells make 12682 writes in each pass.
        for (int r = 1; r < 747; ++r) {
            g.row(r);
            for (int c = 0; c < 17; ++c) {
                g.col(c);
                g.text(c == 0 ? "1995/01/01" : "  12.3)");
            }
        }
        g.redraw(true);
        benchmark::DoNotOptimize(g.text_matrix(746, 16));
    }
}
BENCHMARK(BM_FillGrid747x17)->Unit(benchmark::kMillisecond);

void BM_FillGrid1000x400(benchmark::State& state) {
    bench::Backend backend;
    App app(backend, "bench", "/tmp");
    GridForm f(app);
    auto& g = f.MSFlexGrid1;
    for (auto _ : state) {
        g.redraw(false);
        g.rows(1000);
        g.cols(400);
        // 999 x 399 = 398601 writes; row 0 and column 0 stay untouched.
        for (int r = 1; r < 1000; ++r)
            for (int c = 1; c < 400; ++c)
                g.text_matrix(r, c, "1");
        g.redraw(true);
    }
}
BENCHMARK(BM_FillGrid1000x400)->Unit(benchmark::kMillisecond);

} // namespace
