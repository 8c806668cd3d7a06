// The scan of a data root for the months with data (goal: 50 ms), and filling the 200-point temperature-humidity
// table and the four-time designated-level table of a 31-day month (goal: 30 ms each).
#include "apps/zidu/fixtures/station_month_writer.h"
#include "apps/zidu/program.h"
#include "apps/zidu/tables/layouts.h"
#include "apps/zidu/tables/output.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/windows/csv_output.h"

#include <benchmark/benchmark.h>

namespace {

namespace fx = zidu::fixtures;

// Times the month scan, the table layouts, the printing and the CSV text of the zidu program
// without a real screen. Each benchmark builds its own program on a temporary folder and a bench
// backend. The table benchmarks take a synthetic month from month() and lay it into the grid of
// table form 0, either inside the timed loop or once before it when only the output is measured.
struct Program {
    shared::fixtures::TempFolder folder{"bench-zidu"};
    bench::Backend backend;
    // Declared after the backend and before z: members are destroyed in reverse order, so z goes
    // first, then the app, then the backend it refers to.
    std::unique_ptr<platform::ui::App> app;
    std::unique_ptr<zidu::Zidu> z;
    Program() {
        app = std::make_unique<platform::ui::App>(backend, "bench", folder.str());
        z = std::make_unique<zidu::Zidu>(*app);
    }
};

// Builds a 31-day month in memory. A nonzero argument picks layout A, used here for the
// temperature-humidity table; zero picks layout B for the other tables.
zidu::MonthRead month(int points_layout_a) {
    zidu::MonthRead r;
    r.def = fx::make_def({{"札幌", 412}});
    r.month_index = 7;
    r.days = 31;
    r.entry = 1;
    r.tem = points_layout_a ? zidu::kTemLayoutA : zidu::kTemLayoutB;
    r.ind.assign(31, zidu::IndDay{});
    for (int d = 1; d <= 31; ++d) {
        // The layout gives the record size in bytes and the words have 16 bits, hence the half.
        // The first three words stay 0.
        std::vector<std::int16_t> w(static_cast<std::size_t>(r.tem.tem_record_bytes / 2), 0);
        // Values run from -500 to 1499: day 1, word 3 gives 37 + 33 - 500 = -430.
        for (std::size_t i = 3; i < w.size(); ++i)
            w[i] = static_cast<std::int16_t>((d * 37 + static_cast<int>(i) * 11) % 2000 - 500);
        r.records.push_back(w);
    }
    r.slots = {1, 2, 3, 4};
    // Each of the four slots gets 31 copies of the first day's first 256 words, so a record must
    // hold at least 256 words or the range would run past its end.
    for (int t = 1; t <= 4; ++t)
        r.slot_records.push_back(std::vector<zidu::Words>(31, zidu::Words(r.records[0].begin(), r.records[0].begin() + 256)));
    return r;
}

void BM_AvailabilityScan(benchmark::State& state) {
    Program p;
    auto data = p.folder.path() / "data";
    for (int y = 1995; y <= 2005; ++y)
        for (int m = 1; m <= 12; ++m) {
            char name[64];
            // Years before 2000 use a two-digit name and later ones four digits: January 1995 is
            // zidu9501.mon, January 2000 is ks200001.mon. Eleven years make 132 files.
            std::snprintf(name, sizeof name, y < 2000 ? "upperair/sonde/data/zidu%02d%02d.mon" : "upperair/sonde/data/ks%04d%02d.mon",
                          y < 2000 ? y % 100 : y, m);
            shared::fixtures::write_bytes(data, name, "x");
        }
    (void)shared::write_settings_file(p.folder.str() + "/zidu_zurude.txt", data.string());
    for (auto _ : state) {
        p.z->form7.data_kensaku();
        benchmark::DoNotOptimize(p.z->m.year_count);
    }
}
BENCHMARK(BM_AvailabilityScan)->Unit(benchmark::kMillisecond);

void BM_FillTemTable(benchmark::State& state) {
    Program p;
    auto r = month(1);
    auto& g = p.z->table_form(0).MSFlexGrid1;
    for (auto _ : state) {
        zidu::lay_tem(g, r);
        // Rows and columns count from 0, so this is the last cell of the 202 x 156 table.
        benchmark::DoNotOptimize(g.text_matrix(201, 155));
    }
}
BENCHMARK(BM_FillTemTable)->Unit(benchmark::kMillisecond);

void BM_FillFourTimeTable(benchmark::State& state) {
    Program p;
    auto r = month(0);
    auto& g = p.z->table_form(0).MSFlexGrid1;
    for (auto _ : state) {
        zidu::lay_multi(g, r);
        benchmark::DoNotOptimize(g.text_matrix(125, 130));
    }
}
BENCHMARK(BM_FillFourTimeTable)->Unit(benchmark::kMillisecond);

// The seven landscape sheets of a 31-day designated-level table (goal: 20 ms).
void BM_DesignatedLevelPrint(benchmark::State& state) {
    Program p;
    auto r = month(0);
    // Brings each daily record to exactly 256 words; the slot records are separate copies and keep
    // their size.
    for (auto& w : r.records)
        w.resize(256);
    auto& f = p.z->table_form(0);
    zidu::lay_spl(f.MSFlexGrid1, r, 4);
    // These fields must agree with the table laid above: the same kind, days, month index 7 and
    // observation time 4 as given to lay_spl or held in r.
    p.z->m.table_kind = zidu::kind::spl;
    p.z->m.def_days = r.def.days;
    p.z->m.month_index = 7;
    p.z->m.obs_time = 4;
    for (auto _ : state) {
        zidu::full_print(f);
        benchmark::DoNotOptimize(p.app->printer().page());
    }
}
BENCHMARK(BM_DesignatedLevelPrint)->Unit(benchmark::kMillisecond);

// The CSV text of the 202 x 156 temperature-humidity table (goal: 10 ms).
void BM_CsvText(benchmark::State& state) {
    Program p;
    auto r = month(1);
    auto& g = p.z->table_form(0).MSFlexGrid1;
    // Laid once before the loop, so only the making of the text is timed.
    zidu::lay_tem(g, r);
    shared::CsvOptions o;
    o.joined = true;
    o.final_empty_line = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(shared::csv_text(g, "title", 202, 156, o).size());
}
BENCHMARK(BM_CsvText)->Unit(benchmark::kMillisecond);

} // namespace
