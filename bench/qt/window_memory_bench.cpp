// The desktop backend's memory of closed windows: a table window (a filled grid, labels, a menu bar with its
// menus) opened, scrolled and closed again and again, as a user opens and closes a month table. Whatever a
// closed window leaves behind adds up with every round; the benchmark reports the resident memory that each
// round adds once the caches have filled, and fails past 16 KB a round. The style's pixmaps of every closed
// window, kept until the pixmap cache was full, made about 5.5 KB a round here (offscreen) and 25-41 KB in
// netdaily on a desktop; without them it is 1-2.5 KB offscreen and about 0.2 KB on xcb, the allocator's
// chance. The bound fails a window that is kept whole, not the allocator's few kilobytes, which move with the
// machine's load: the figure itself is what to read. Offscreen unless QT_QPA_PLATFORM says otherwise (xcb under tools/desktop-session).
#include "platform/qt/backend.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace platform;

QApplication& application() {
    static int argc = 1;
    static char name[] = "window_memory_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

long resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

class Table : public ui::Form {
  public:
    explicit Table(ui::App& app) : Form(app, "Form2") {}
    ui::Label lbltitle1{*this, "lbltitle1"}, lbltitle2{*this, "lbltitle2"}, lblnokori{*this, "lblnokori"};
    ui::Grid MSFlexGrid1{*this, "MSFlexGrid1"};
    ui::Menu mnu_end{*this, "mnu_end"}, mnu_print{*this, "mnu_print"}, mnu_print1{*this, "mnu_print1"},
        mnu_print2{*this, "mnu_print2"}, mnu_yoso{*this, "mnu_yoso"}, mnu_yoso1{*this, "mnu_yoso1"},
        mnu_yoso2{*this, "mnu_yoso2"};

  protected:
    void design() override {
        caption("2006年1月").move(0, 0, 15360, 11000);
        lbltitle1.caption("2006年1月").move(120, 60, 3000, 300);
        lbltitle2.caption("44132東京  (４要素)（東京都）  ").move(3200, 60, 6000, 300);
        lblnokori.caption("（表示地点1番目／選択地点数1）").move(9300, 60, 5000, 300);
        MSFlexGrid1.move(120, 420, 14760, 9000);
        mnu_end.caption("終了");
        mnu_print.caption("印刷");
        mnu_print1.caption("日付指定印刷").under(mnu_print);
        mnu_print2.caption("全日数印刷").under(mnu_print);
        mnu_yoso.caption("要素");
        mnu_yoso1.caption("降水量").under(mnu_yoso);
        mnu_yoso2.caption("風向・風速").under(mnu_yoso);
    }
    void on_load() override {
        ui::Grid& g = MSFlexGrid1;
        g.redraw(false);
        g.rows(187).cols(32).fixed_rows(1).fixed_cols(1);
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c)
                g.text_matrix(r, c, std::to_string((r * 7 + c) % 400 / 10.0).substr(0, 4) + " ");
        g.redraw(true);
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void round(qt::QtBackend& backend, Table& t) {
    t.show();
    backend.windows().sync_all();
    settle();
    t.MSFlexGrid1.top_row(60);
    backend.windows().sync_all();
    settle();
    t.unload();
    settle();
}

// Each iteration is a batch of rounds after the first ones (which fill the fonts', styles' and pixmaps'
// caches); the figure is the resident memory a round added on average.
void BM_TableWindowOpenedAndClosed(benchmark::State& state) {
    application();
    qt::QtBackend backend;
    ui::App app(backend, "bench", "/tmp");
    Table t(app);
    const int warm = 50, rounds = static_cast<int>(state.range(0));
    for (int i = 0; i < warm; ++i)
        round(backend, t);
    double per_round = 0;
    for (auto _ : state) {
        const long before = resident_kib();
        for (int i = 0; i < rounds; ++i)
            round(backend, t);
        per_round = double(resident_kib() - before) * 1024 / rounds;
    }
    state.counters["bytes_a_round"] = per_round;
    constexpr double kBound = 16384;
    if (per_round > kBound)
        state.SkipWithError(("each closed window kept " + std::to_string(long(per_round)) + " bytes").c_str());
}
BENCHMARK(BM_TableWindowOpenedAndClosed)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
