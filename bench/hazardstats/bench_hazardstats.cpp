// The counting of 100 000 search-table entries (goal under 50 ms), grid_hyoji of the nation table over 35
// years, through a month menu (goal under 20 ms), and the five sheets of the nation summary print of kind 2
// (goal under 10 ms).
#include "apps/hazardstats/prints.h"
#include "apps/hazardstats/tally.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/hazard/fixtures.h"

#include <benchmark/benchmark.h>

// Times three stages by themselves: counting headers held in memory, refilling the nation grid,
// and drawing the summary from that grid. The same generated headers feed all three, handed over
// directly for the counting and through a search-table file for the two runs that start the
// program. Those two pick the years and press the start button before their loops, so start-up
// stays out of the figures. Each timed result is passed to DoNotOptimize, which keeps the work
// from being dropped as unused.
void register_hazardstats();

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

// Area, year and month cycle with periods of 8, 35 and 12, so the entries spread over many cells
// and come in no sorted order. For i = 37 the area is 82, the year 1973 and the month 2; w[9] and
// w[13] are both 47, and w[10] is 20.
std::vector<hz::RecordHeader> table(int n) {
    const int areas[] = {14, 34, 44, 51, 62, 82, 88, 91};
    std::vector<hz::RecordHeader> t;
    for (int i = 0; i < n; ++i) {
        const int year = 1971 + i % 35;
        // The header takes a year of two digits: 1999 goes in as 99, 2000 as 0 and 2005 as 5.
        hz::RecordHeader h = fx::header(662, areas[i % 8], year < 2000 ? year - 1900 : year - 2000, 1, 1 + i % 12, 1);
        h.w[9] = static_cast<std::int16_t>(10 + i % 80);
        h.w[10] = static_cast<std::int16_t>(i % 3 ? 20 : 0);
        h.w[13] = static_cast<std::int16_t>(i % 5 ? 10 + i % 70 : 0);
        t.push_back(h);
    }
    return t;
}

void BM_CountEntries(benchmark::State& state) {
    auto entries = table(100000);
    // Made once on the heap and reused by each pass, so its allocation is not timed.
    auto counts = std::make_unique<hazardstats::HazardCounts>();
    for (auto _ : state) {
        hazardstats::count_entries(entries, 1, 1971, 2050, *counts);
        benchmark::DoNotOptimize(counts->at(44, 1972, 2, 11));
    }
}
BENCHMARK(BM_CountEntries)->Unit(benchmark::kMillisecond);

struct Tree {
    shared::fixtures::TempFolder root{"bench-hazardstats"};
    Tree() {
        std::filesystem::create_directories(root.path() / "prog");
        shared::fixtures::write_bytes(root.path() / "data", "sgdata/sgtable.stb", fx::search_table_bytes(table(20000)));
        shared::write_settings_file((root.path() / "prog" / "saigai_zurude.txt").string(),
                                    (root.path() / "data").string());
    }
};

void BM_GridHyojiNation35Years(benchmark::State& state) {
    // The library may call this function several times while it settles the number of iterations;
    // being static, the tree is written on the first call only.
    static Tree tree;
    register_hazardstats();
    platform::headless::Driver d;
    d.start("hazardstats", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    d.pick("FrmEdit.lststartyear", "1971");
    d.pick("FrmEdit.lstendyear", "2005");
    d.click("FrmEdit.cmdstart");
    for (auto _ : state) {
        d.click("Form2.mnu_nen");
        benchmark::DoNotOptimize(d.grid("Form2.MSFlexGrid1").text_matrix(1, 63));
    }
}
BENCHMARK(BM_GridHyojiNation35Years)->Unit(benchmark::kMillisecond);

void BM_SummaryPrintNationKind2(benchmark::State& state) {
    static Tree tree;
    register_hazardstats();
    platform::headless::Driver d;
    d.start("hazardstats", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    d.pick("FrmEdit.lststartyear", "1971");
    d.pick("FrmEdit.lstendyear", "2005");
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.cmdstart");
    const platform::ui::Grid& g = d.grid("Form2.MSFlexGrid1");
    for (auto _ : state) {
        // A new surface for each pass, so the sheets of earlier passes do not pile up in it.
        platform::draw::Surface surface;
        auto target = shared::print::PrintSurface::drawing(surface);
        hazardstats::printer_setup(target);
        hazardstats::draw_summary(target, g, 2, "気象災害発生件数集計表（1971年～2005年の合計）", true);
        benchmark::DoNotOptimize(surface);
    }
}
BENCHMARK(BM_SummaryPrintNationKind2)->Unit(benchmark::kMillisecond);

} // namespace
