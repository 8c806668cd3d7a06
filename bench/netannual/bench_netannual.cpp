// An area click on a network index of 5000 records and the one-year table's load of its first station
// (goal under 10 ms).
#include "apps/netannual/fixtures/record_writer.h"
#include "platform/headless/driver.h"
#include "platform/text/cp932.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"

#include <benchmark/benchmark.h>

void register_netannual();

namespace {

namespace fx = netannual::fixtures;

struct Tree {
    shared::fixtures::TempFolder root{"bench-netannual"};
    Tree() {
        const auto prog = root.path() / "prog", data = root.path() / "data";
        std::filesystem::create_directories(prog);
        std::vector<shared::network::fixtures::IndexStation> index;
        for (int i = 0; i < 5000; ++i) {
            const long station = (11 + i % 80) * 1000L + i / 80 + 1;
            index.push_back({station, "観測所", 11110, "kansokujo", 197601, 200612});
        }
        std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
        shared::fixtures::write_bytes(data, "vovezo/rknmaster.index",
                                      platform::text::utf8_to_cp932_lossy(
                                          shared::network::fixtures::index_text("200612", index)));
        std::vector<fx::ItemLine> items;
        for (int item = 1; item <= 63; ++item) {
            fx::ItemLine l;
            l.item = item;
            for (std::size_t m = 1; m <= 13; ++m) {
                l.value[m] = 1000 + item * 13 + static_cast<long>(m);
                l.remark[m] = 8;
            }
            items.push_back(l);
        }
        fx::write_monthly_annual(data, 2003, 44001, items);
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

} // namespace
