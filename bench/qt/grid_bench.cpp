// The grid on the desktop backend with 1000 rows of 400 columns: filling it with redraw off and showing it,
// and scrolling it (each step paints what comes on show).
#include "platform/qt/backend.h"
#include "platform/qt/form_view.h"
#include "platform/qt/grid_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include <cstdlib>

namespace {

using namespace platform;

QApplication& application() {
    static int argc = 1;
    static char name[] = "grid_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Table : public ui::Form {
  public:
    explicit Table(ui::App& app) : Form(app, "Form4") {}
    ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};

  protected:
    void design() override {
        move(0, 0, 15000, 11000);
        MSFlexGrid1.move(0, 0, 14000, 10000);
    }
};

void fill(ui::Grid& g, int rows, int cols) {
    g.redraw(false);
    g.clear();
    g.rows(rows).cols(cols).fixed_rows(2).fixed_cols(1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.text_matrix(r, c, std::to_string(r * 10 + c % 10) + ".5");
    g.redraw(true);
}

void BM_GridFillAndShow(benchmark::State& state) {
    application();
    qt::QtBackend backend;
    ui::App app(backend, "bench", "/tmp");
    Table t(app);
    t.show();
    for (auto _ : state) {
        fill(t.MSFlexGrid1, 1000, 400);
        backend.windows().sync_all();
        QPixmap shown = backend.view_of(t)->window()->grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_GridFillAndShow)->Unit(benchmark::kMillisecond);

void BM_GridScroll(benchmark::State& state) {
    application();
    qt::QtBackend backend;
    ui::App app(backend, "bench", "/tmp");
    Table t(app);
    t.show();
    fill(t.MSFlexGrid1, 1000, 400);
    backend.windows().sync_all();
    qt::GridView* view = backend.view_of(t)->grid_of(t.MSFlexGrid1);
    int step = 0;
    for (auto _ : state) {
        step = (step + 37) % 900;
        view->verticalScrollBar()->setValue(step);
        view->horizontalScrollBar()->setValue(step % 350);
        backend.windows().sync_all();
        QPixmap shown = view->grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_GridScroll)->Unit(benchmark::kMillisecond);

} // namespace
