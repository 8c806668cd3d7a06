// An area click on a network index of 5000 records and the one-year table's load of its first station
// (goal under 10 ms); the area table's load for 70 stations (goal under 50 ms); the series table's load over
// 45 years (goal under 20 ms).
#include "apps/netannual/fixtures/record_writer.h"
#include "platform/headless/driver.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <benchmark/benchmark.h>

// Builds a tree of network files on the disc and drives the program through its screens to time
// three ways to a table. The index holds 5000 stations, but only those that the tables open have
// record files. The choices that stay the same are made before each loop; the loop holds the
// clicks that load a table and, where the table is closed again, those too. Each of the three
// functions keeps its own static tree, written on its first call and used again on later ones.
void register_netannual();

namespace {

namespace fx = netannual::fixtures;

struct Tree {
    shared::fixtures::TempFolder root{"bench-netannual"};
    Tree() {
        const auto prog = root.path() / "prog", data = root.path() / "data";
        std::filesystem::create_directories(prog);
        std::vector<shared::network::fixtures::IndexStation> index;
        // Areas run from 11 to 90 in turn, and the number within an area grows by one each time
        // round: i = 33 gives 44001 and i = 113 gives 44002. With the 70 stations added below, the
        // index comes to 5000 records.
        for (int i = 0; i < 4930; ++i) {
            const int area = 11 + i % 80;
            // Area 45 holds the tables' own stations.
            const long station = (area == 45 ? 90 : area) * 1000L + i / 80 + 1;
            index.push_back({station, "観測所", 11110, "kansokujo", 197601, 200612});
        }
        std::vector<fx::ItemLine> items;
        for (int item = 1; item <= 63; ++item) {
            fx::ItemLine l;
            l.item = item;
            // Slots 1 to 13 are filled and slot 0 is left alone. A step of 13 for each item makes
            // the values run on without repeats: item 1 ends at 1026, item 2 starts at 1027, and
            // item 63 ends at 1832.
            for (std::size_t m = 1; m <= 13; ++m) {
                l.value[m] = 1000 + item * 13 + static_cast<long>(m);
                l.remark[m] = 8;
            }
            items.push_back(l);
        }
        // The lowest number of area 44, the area that BM_AreaClickAndTable clicks; it needs only
        // the year 2003 that is picked there.
        fx::write_monthly_annual(data, 2003, 44001, items);
        // Area 45: 70 stations of 2003; station 45001 from 1976 to 2020.
        for (int i = 1; i <= 70; ++i) {
            index.push_back({45000L + 100 + i, "観測所", 11110, "kansokujo", 197601, 202012});
            fx::write_monthly_annual(data, 2003, 45100 + i, items);
        }
        // 45101 is the lowest number of area 45 and gets a file for each of 45 years. The 2003
        // file from the loop above is written again with the same items.
        for (int y = 1976; y <= 2020; ++y)
            fx::write_monthly_annual(data, y, 45101, items);
        // The entries were made area by area in turn, with area 45 at the end, so they are put in
        // order of number before the index text is built.
        std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
        shared::fixtures::write_bytes(data, "vovezo/rknmaster.index",
                                      platform::text::utf8_to_cp932_lossy(
                                          shared::network::fixtures::index_text("200612", index)));
        shared::write_settings_file((prog / "netannual_zurude.txt").string(), data.string());
    }
};

void BM_AreaClickAndTable(benchmark::State& state) {
    static Tree tree;
    register_netannual();
    platform::headless::Driver d;
    d.start("netannual", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "2003");
    for (auto _ : state) {
        d.click("FrmEdit.Label1(44)");
        d.pick("FrmEdit.lstchiten", 1);
        d.click("FrmEdit.cmdstart");
        benchmark::DoNotOptimize(d.grid("Form4.MSFlexGrid1").rows());
    }
}
BENCHMARK(BM_AreaClickAndTable)->Unit(benchmark::kMillisecond);

void BM_AreaTableLoad(benchmark::State& state) {
    static Tree tree;
    register_netannual();
    platform::headless::Driver d;
    d.start("netannual", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    d.click("FrmEdit.Option3");
    d.click("FrmEdit.Option4");
    d.pick("FrmEdit.lstyear", "2003");
    d.click("FrmEdit.Label1(45)");
    for (auto _ : state) {
        d.click("FrmEdit.cmdstart");
        benchmark::DoNotOptimize(d.grid("Form7.MSFlexGrid1").rows());
        d.click("Form7.mnu_close");
        // Clicked again after the table is closed, as it was before the loop, so each pass starts
        // from the same choice. The closing and this click are part of the figure.
        d.click("FrmEdit.Label1(45)");
    }
}
BENCHMARK(BM_AreaTableLoad)->Unit(benchmark::kMillisecond);

void BM_SeriesTableLoad(benchmark::State& state) {
    static Tree tree;
    register_netannual();
    platform::headless::Driver d;
    d.start("netannual", platform::headless::DriverOptions{.dir = (tree.root.path() / "prog").string()});
    d.click("FrmEdit.Option2");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Label1(45)");
    d.pick("FrmEdit.lstchiten", 1);
    for (auto _ : state) {
        d.click("FrmEdit.cmdstart");
        benchmark::DoNotOptimize(d.grid("Form3.MSFlexGrid1").rows());
        // The area and station picked before the loop are kept; only the start, the load and this
        // closing are repeated.
        d.click("Form3.mnu_close");
    }
}
BENCHMARK(BM_SeriesTableLoad)->Unit(benchmark::kMillisecond);

} // namespace
