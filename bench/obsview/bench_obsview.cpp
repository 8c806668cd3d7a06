// The hourly series of a month (747 grid rows) from a register file and from a daily text file, and the other
// tables of the display window (goal: under 10 ms for each hourly series).
#include "apps/obsview/program.h"
#include "bench/bench_backend.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/fixtures/sd_register_writer.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"

#include <benchmark/benchmark.h>

namespace {

namespace shd = shared::shd;

std::string register_month() {
    shared::fixtures::SdRegisterWriter w;
    w.header.year = 1995;
    w.header.month = 1;
    w.empty_days(31);
    for (int d = 1; d <= 31; ++d) {
        auto& day = w.day(d);
        for (int h = 1; h <= 24; ++h)
            for (int i = 1; i <= 20; ++i)
                day.hourly(h, i, (d * 37 + h * 11 + i) % 400 - 100, h % 7 == 0 ? 5 : 8);
        for (int n = 9; n <= 42; ++n)
            day.daily(n, (d * 13 + n) % 300, 8);
        day.summary(1, 0x02).summary(2, 0x67).summary(5, 0x04);
    }
    return w.bytes();
}

// A year of the station, with the lines of a neighbour before it, so that the reader scans as on a disc.
std::string text_year() {
    std::vector<shd::LineBuilder> lines;
    for (int station : {636, 662})
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                shd::LineBuilder b(1550);
                b.header(station, m, d, 31);
                for (int blk = 1; blk <= 8; ++blk)
                    for (int item = 1; item <= shd::kObsItems; ++item)
                        b.obs_value(blk, item, (d * 7 + blk * 3 + item) % 90, 8);
                for (int n = 1; n <= 22; ++n)
                    b.daily_value(n, (d * 11 + n) % 90, 8);
                lines.push_back(b);
            }
    return shd::text_file(lines);
}

struct Setup {
    shared::fixtures::TempFolder folder{"bench-obsview"};
    bench::Backend backend;
    platform::ui::App app{backend, "bench", folder.str()};
    obsview::ObsviewProgram program{app};
    obsview::ObservationTableWindow& f = program.display();
    obsview::Module& m = program.module();

    Setup() {
        shared::fixtures::write_bytes(folder.path(), shared::fixtures::sd_relative_path(1995, 1, 47662),
                                      register_month());
        shared::fixtures::write_bytes(folder.path(), shd::fixture_path(1975, "47662"), text_year());
        std::vector<shared::s10dm::LineBuilder> stats;
        for (int p = 1; p <= 4; ++p)
            stats.push_back(
                shared::s10dm::LineBuilder(662, 1995, 1, p).element(5, 52, 8).element(54, 1234, 8));
        shared::fixtures::write_bytes(folder.path(), shared::s10dm::fixture_path(1995, "47662"),
                                      shared::s10dm::statistics_file(stats));
        obsview::fill_code_tables(m);
        obsview::fill_compass_name(m);
        m.data_path = folder.str() + "\\";
        m.chiten_no = "47662";
        m.zenstn_count = 1;
        m.zenstn[1] = 47662;
        m.zenstn_name[1] = "東京";
        f.load();
    }
    void register_month_chosen() {
        m.sel_year = "1995";
        m.sel_month = "1";
        m.sel_day = 15;
        m.genbo_mode = 1;
        m.sdp_mode = 0;
        m.genbo_path = m.data_path + "surface\\genbo\\1995\\47662\\sd199501.662";
    }
    void text_month_chosen() {
        m.sel_year = "1975";
        m.sel_month = "12";
        m.sel_day = 15;
        m.genbo_mode = 0;
        m.sdp_mode = 1;
    }
};

void BM_HourlySeriesFromRegister(benchmark::State& state) {
    Setup s;
    s.register_month_chosen();
    for (auto _ : state) {
        s.f.genbo_jijikei();
        benchmark::DoNotOptimize(s.f.MSFlexGrid1.text_matrix(746, 16));
    }
}
BENCHMARK(BM_HourlySeriesFromRegister)->Unit(benchmark::kMillisecond);

void BM_HourlySeriesFromText(benchmark::State& state) {
    Setup s;
    s.text_month_chosen();
    for (auto _ : state) {
        s.f.sdp_jijikei();
        benchmark::DoNotOptimize(s.f.MSFlexGrid1.text_matrix(746, 16));
    }
}
BENCHMARK(BM_HourlySeriesFromText)->Unit(benchmark::kMillisecond);

void BM_OneDay(benchmark::State& state) {
    Setup s;
    bool text = state.range(0) == 1;
    text ? s.text_month_chosen() : s.register_month_chosen();
    for (auto _ : state) {
        if (text) {
            s.f.sdp_datafileread();
        } else {
            std::string path = s.m.genbo_path;
            s.f.datafileread(path);
        }
        benchmark::DoNotOptimize(s.f.MSFlexGrid1.text_matrix(36, 16));
    }
}
BENCHMARK(BM_OneDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DailySeries(benchmark::State& state) {
    Setup s;
    bool text = state.range(0) == 1;
    text ? s.text_month_chosen() : s.register_month_chosen();
    for (auto _ : state) {
        text ? s.f.sdp_nichijikei2() : s.f.genbo_nichijikei();
        benchmark::DoNotOptimize(s.f.MSFlexGrid1.text_matrix(20, 20));
    }
}
BENCHMARK(BM_DailySeries)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
