// A list view on the desktop backend holding the largest search's hits (332 640 rows of twelve columns, each
// row's texts made when first asked for): filling it and showing it, and scrolling it.
#include "platform/qt/backend.h"
#include "platform/qt/form_view.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>
#include <string>

namespace {

using namespace platform;

constexpr std::size_t kRows = 332640;
constexpr int kColumns = 12;

QApplication& application() {
    static int argc = 1;
    static char name[] = "list_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class Hits : public ui::Form {
  public:
    explicit Hits(ui::App& app) : Form(app, "Form8") {}
    ui::ListView ListView1{*this, "ListView1"};

  protected:
    void design() override {
        move(0, 0, 15000, 9000);
        ListView1.move(0, 0, 14000, 8000);
    }
};

void columns(ui::ListView& l) {
    for (int c = 0; c < kColumns; ++c)
        l.add_column("列" + std::to_string(c + 1), 900, c == 0 ? 0 : 1);
}

// A search's hits, as the search window fills its list anew each search.
void fill(ui::ListView& l) {
    l.set_rows(kRows, [](std::size_t row, ui::ListView::Item& item) {
        item.text = "東京都" + std::to_string(row % 47);
        item.sub_items.resize(kColumns - 1);
        for (int c = 1; c < kColumns; ++c)
            item.sub_items[static_cast<std::size_t>(c - 1)] = std::to_string(1980 + (row + c) % 27);
    });
}

// The list on show in its window, its columns set as the search window sets them once.
struct Shown {
    QApplication& qt_app = application();
    qt::QtBackend backend;
    ui::App app{backend, "bench", "/tmp"};
    Hits hits{app};
    Shown() {
        hits.show();
        columns(hits.ListView1);
    }
};

void BM_ListFillAndShowLargestSearch(benchmark::State& state) {
    Shown s;
    for (auto _ : state) {
        fill(s.hits.ListView1);
        s.backend.windows().sync_all();
        QPixmap shown = s.backend.view_of(s.hits)->window()->grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ListFillAndShowLargestSearch)->Unit(benchmark::kMillisecond);

void BM_ListScrollLargestSearch(benchmark::State& state) {
    Shown s;
    fill(s.hits.ListView1);
    s.backend.windows().sync_all();
    auto* view = s.backend.view_of(s.hits)->window()->findChild<QAbstractItemView*>();
    int step = 0;
    for (auto _ : state) {
        step = (step + 7919) % static_cast<int>(kRows);
        view->verticalScrollBar()->setValue(step);
        s.backend.windows().sync_all();
        QPixmap shown = view->grab();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ListScrollLargestSearch)->Unit(benchmark::kMillisecond);

} // namespace
