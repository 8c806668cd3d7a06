// The desktop backend's memory of closed windows: a table window (a filled grid, labels, a menu bar with its
// menus) opened, scrolled and closed again and again, as a user opens and closes a month table, alone and
// after a question answered, as a record sheet is opened. Whatever a closed window or box leaves behind adds
// up with every round; the benchmark reports the resident memory (bytes_a_round) and the heap's bytes in use
// (heap_a_round, to the byte) that each round adds once the caches have filled, and fails past 16 KB a round
// of resident memory. The style's pixmaps of every closed window, kept until the pixmap cache was full, made
// about 5.5 KB a round here and 25-41 KB in netdaily on a desktop; the text keys under which the cache had
// held the pixmaps of each window's own palettes, about 1.4 KB of heap a round here (2 KB with the question)
// and 3-4 KB a table or record sheet on a desktop. The bound fails a window that is kept whole, not the
// allocator's few kilobytes, which move with the machine's load: the figures themselves are what to read
// (docs/performance.md). The programs' style, palette and font (prepare_application); offscreen unless
// QT_QPA_PLATFORM says otherwise (xcb under tools/desktop-session).
#include "platform/qt/backend.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>

namespace {

using namespace platform;

QApplication& application() {
    static int argc = 1;
    static char name[] = "window_memory_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        qt::prepare_application(); // the programs' style, palette and font
        return a;
    }();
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

// The bytes the heap holds in use: what a round keeps shows here to the byte, where the resident memory moves
// in pages and only once the heap's free room is used up.
std::size_t heap_in_use() {
    return mallinfo2().uordblks;
}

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

// Answers the message box on show once it is painted, with its first button, as a user's click would.
void answer_when_shown() {
    QTimer::singleShot(1, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty()) {
            answer_when_shown();
            return;
        }
        (void)box->grab(); // painted through the style, as on a screen
        box->buttons().first()->click();
    });
}

// A record sheet's round: the question before it, answered, then the table window opened and closed.
void round_with_question(qt::QtBackend& backend, Table& t) {
    answer_when_shown();
    t.app().msgbox("このデータを表示しますか？", ui::mb::YesNo + ui::mb::Question, "確認");
    settle();
    round(backend, t);
}

// Each iteration is a batch of rounds after the first ones (which fill the fonts', styles' and pixmaps'
// caches); the figure is the resident memory a round added on average.
template <void (*Round)(qt::QtBackend&, Table&)> void rounds_of(benchmark::State& state) {
    application();
    qt::QtBackend backend;
    ui::App app(backend, "bench", "/tmp");
    Table t(app);
    const int warm = 50, rounds = static_cast<int>(state.range(0));
    for (int i = 0; i < warm; ++i)
        Round(backend, t);
    double per_round = 0, heap_per_round = 0;
    for (auto _ : state) {
        const long before = resident_kib();
        const std::size_t heap_before = heap_in_use();
        for (int i = 0; i < rounds; ++i)
            Round(backend, t);
        per_round = double(resident_kib() - before) * 1024 / rounds;
        heap_per_round = (double(heap_in_use()) - double(heap_before)) / rounds;
    }
    state.counters["bytes_a_round"] = per_round;
    state.counters["heap_a_round"] = heap_per_round;
    constexpr double kBound = 16384;
    if (per_round > kBound)
        state.SkipWithError(("each round kept " + std::to_string(long(per_round)) + " bytes").c_str());
}

void BM_TableWindowOpenedAndClosed(benchmark::State& state) {
    rounds_of<round>(state);
}
BENCHMARK(BM_TableWindowOpenedAndClosed)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_QuestionAnsweredTableOpenedAndClosed(benchmark::State& state) {
    rounds_of<round_with_question>(state);
}
BENCHMARK(BM_QuestionAnsweredTableOpenedAndClosed)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
