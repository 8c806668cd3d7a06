// The all-station start for 160 stations: the annual and 10-day/monthly files read, tables 11 and 12 built and
// the all-station window's grid filled (goal: under 80 ms).
#include "apps/tablebook/program.h"
#include "platform/headless/backend.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"

#include <benchmark/benchmark.h>

namespace {

namespace s10 = shared::s10dm;
using tablebook::Element;

struct Setup {
    shared::fixtures::TempFolder folder{"bench-tablebook"};
    platform::headless::HeadlessBackend backend;
    platform::ui::App app{backend, "bench", folder.str()};
    tablebook::Tablebook program{app};

    Setup() {
        int n = 0;
        for (int index = 401; n < 160; ++index) {
            if (index == 532)
                continue;
            ++n;
            tablebook::SaLineBuilder a(index, 2003);
            std::vector<s10::LineBuilder> lines;
            for (int m = 1; m <= 12; ++m)
                for (int p = 1; p <= 4; ++p) {
                    s10::LineBuilder b(index, 2003, m, p);
                    int k = 0;
                    for (const auto& c : s10::line_columns())
                        b.field(c.element, (index + m * 7 + k++) % 90, 8);
                    lines.push_back(b);
                }
            for (int e = 0; e < tablebook::kElementCount; ++e)
                a.field(static_cast<Element>(e), (index + e) % 900, 8);
            shared::fixtures::write_bytes(folder.path(), tablebook::sa_fixture_path(2003, index),
                                          tablebook::sa_file({a}));
            shared::fixtures::write_bytes(folder.path(), s10::fixture_path(2003, std::to_string(index)),
                                          s10::statistics_file(lines));
        }
        program.st.data_path = folder.str();
        program.st.sel_year = "2003";
        program.st.sel_month = 13;
    }
};

void BM_AllStationStart(benchmark::State& state) {
    Setup s;
    for (auto _ : state) {
        tablebook::StationData d = tablebook::read_all(s.program.st.data_path, "2003");
        tablebook::AllTables t;
        t.count = d.count;
        tablebook::build_tables(s.program, d, d.count, t.tbl11_cells, t.tbl12_cells, d.count);
        s.program.Form17.open(std::move(t));
        benchmark::DoNotOptimize(s.program.Form17.MSFlexGrid1.text_matrix(161, 49));
        s.program.Form17.unload();
    }
}
BENCHMARK(BM_AllStationStart)->Unit(benchmark::kMillisecond);

} // namespace
