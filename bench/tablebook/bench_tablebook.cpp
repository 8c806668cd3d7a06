// The all-station start for 160 stations: the annual and 10-day/monthly files read, tables 11 and 12 built and
// the all-station window's grid filled (goal: under 80 ms); table 72 read from a file of 22000 lines (goal:
// under 25 ms).
#include "apps/tablebook/fixtures/report_writer.h"
#include "apps/tablebook/fixtures/sa_writer.h"
#include "apps/tablebook/program.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/map/station_map_layout.h"
#include "shared/s10dm/fixture.h"

#include <benchmark/benchmark.h>

namespace {

namespace s10 = shared::s10dm;
using tablebook::Element;

// Times two jobs on files made beforehand in temporary folders. Setup writes one annual file and
// one 10-day/monthly file for each of 160 stations and points the program's state at them; the
// first benchmark then reads, builds and shows the tables in every pass. The second needs no
// program: it writes one report file and repeats the reading of it and the picking out of table
// 72.
struct Setup {
    // The order of the members matters: app is built from backend and folder, program from app,
    // and they are destroyed in reverse, so the folder outlives its users.
    shared::fixtures::TempFolder folder{"bench-tablebook"};
    bench::Backend backend;
    platform::ui::App app{backend, "bench", folder.str()};
    tablebook::Tablebook program{app};

    Setup() {
        int n = 0;
        for (int index = 401; n < 160; ++index) {
            // With 532 left out, the 160 stations run from 401 to 561.
            if (index == 532)
                continue;
            ++n;
            tablebook::SaLineBuilder a(index, 2003);
            std::vector<s10::LineBuilder> lines;
            for (int m = 1; m <= 12; ++m)
                for (int p = 1; p <= 4; ++p) {
                    s10::LineBuilder b(index, 2003, m, p);
                    // k shifts the value from column to column, within 0 to 89: station 401 in
                    // month 1 gets 48, 49, 50 and so on.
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
        // The tables are moved into the form, so t can't be used again and is built anew in each
        // pass; unload closes the form before the next open.
        s.program.Form17.open(std::move(t));
        benchmark::DoNotOptimize(s.program.Form17.MSFlexGrid1.text_matrix(161, 49));
        s.program.Form17.unload();
    }
}
BENCHMARK(BM_AllStationStart)->Unit(benchmark::kMillisecond);

void BM_Table72FromTheReport(benchmark::State& state) {
    namespace fu = tablebook::further;
    shared::fixtures::TempFolder folder{"bench-tablebook-report"};
    std::vector<fu::ReportLine> lines;
    // Tables 11 to 71 of 160 stations fill the file up to table 72's lines at its end.
    for (int table : {11, 12, 20, 30, 40, 50, 60, 71}) {
        int per = table == 20 ? 73 : table >= 50 ? 1 : 13;
        for (int s = 0; s < 160 && lines.size() < 21670; ++s)
            for (int n = 1; n <= per; ++n)
                lines.push_back(fu::ReportLine(table, 401 + s, n).value(41, s * 10 + n, '8'));
        lines.push_back(fu::ReportLine::end_line(table));
    }
    // Tables 11 to 71 and their end lines come to 20488; padding to 21839 leaves room for 160
    // station lines and one end line, 22000 in all.
    while (lines.size() < 21839)
        lines.push_back(fu::ReportLine(71, 900, 1));
    for (int s = 0; s < 160; ++s)
        lines.push_back(fu::ReportLine(72, 401 + s, 1).value(41, s, '8'));
    lines.push_back(fu::ReportLine::end_line(72));
    shared::fixtures::write_bytes(folder.path(), fu::report_fixture_path(2003), fu::report_file(lines));
    for (auto _ : state) {
        fu::ReportFile f = fu::read_report(folder.str(), "2003");
        fu::TableLines t = fu::read_table_lines(f, 72);
        benchmark::DoNotOptimize(t.lines.size());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_Table72FromTheReport)->Unit(benchmark::kMillisecond);

} // namespace
