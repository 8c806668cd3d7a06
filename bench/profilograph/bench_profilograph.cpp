// Reading a full day of the three files (24 x 6 steps of 100 levels each) and drawing the one-day diagram with
// barbs (argument 2) or vectors (1) on a picture of Picture1's size (goal: under 20 ms with barbs).
#include "apps/profilograph/day_files.h"
#include "apps/profilograph/fixtures/wpr_writer.h"
#include "apps/profilograph/plot.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace fx = profilograph::fixtures;

struct FullDay {
    shared::fixtures::TempFolder folder{"bench-profilograph"};
    FullDay() {
        auto w = std::make_unique<fx::WprDayFields>();
        auto q = std::make_unique<fx::QcDayFields>();
        auto b = std::make_unique<fx::BmDayFields>();
        for (int h = 0; h < 24; ++h)
            for (int m = 0; m < 6; ++m)
                for (int n = 1; n <= 100; ++n) {
                    w->levels[h][m].push_back({static_cast<std::int16_t>(80 * n), 0,
                                               static_cast<std::int16_t>((h * 15 + n) % 360),
                                               static_cast<std::int16_t>(n % 40), 3, 20});
                    q->levels[h][m].push_back({static_cast<std::int16_t>(n % 13)});
                    b->levels[h][m].push_back({{1, 40, 42, 44, 46}});
                }
        shared::fixtures::write_bytes(folder.path(), fx::day_file_relative("wpr", 2005, 7, 15, 1), fx::wpr_day_file(*w));
        shared::fixtures::write_bytes(folder.path(), fx::day_file_relative("qc", 2005, 7, 15, 1), fx::qc_day_file(*q));
        shared::fixtures::write_bytes(folder.path(), fx::day_file_relative("bm", 2005, 7, 15, 1), fx::bm_day_file(*b));
    }
};

void BM_ReadAndDrawOneDay(benchmark::State& state) {
    static FullDay day;
    auto p = std::make_unique<profilograph::ProfileDay>();
    profilograph::DisplaySettings s;
    s.WindMark = static_cast<std::int16_t>(state.range(0));
    profilograph::StationIndex x;
    x.StnCount = 1;
    x.StnNo[1] = 1;
    x.StnAlt[1] = 40;
    x.StnName[1] = "地点";
    profilograph::PlotState plot;
    // One picture for every display, cleared before each, as Picture1 is.
    platform::draw::Surface picture;
    picture.page_size(13879, 10550);
    for (auto _ : state) {
        profilograph::ReadRequest r{day.folder.str(), 1, {2005, 7, 15}, 24, 1, 1};
        profilograph::data_read(*p, r, s.DataKind, s.BadDataShow);
        picture.cls();
        profilograph::Plotter(plot, *p, s, x, picture, false).Plot_Main();
        benchmark::DoNotOptimize(picture.revision());
    }
    state.counters["items"] = static_cast<double>(picture.items().size());
}
BENCHMARK(BM_ReadAndDrawOneDay)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

void BM_ReadFullDay(benchmark::State& state) {
    static FullDay day;
    auto p = std::make_unique<profilograph::ProfileDay>();
    std::int16_t kind = 1, bad = 1;
    for (auto _ : state) {
        profilograph::ReadRequest r{day.folder.str(), 1, {2005, 7, 15}, 24, 1, 1};
        profilograph::data_read(*p, r, kind, bad);
        benchmark::DoNotOptimize(p->LevelCount[23][6]);
    }
}
BENCHMARK(BM_ReadFullDay)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The contour image of a six-hour panel, 100 levels a profile, wind speed (goal: under 300 ms).
void BM_ContourSixHours(benchmark::State& state) {
    static FullDay day;
    auto p = std::make_unique<profilograph::ProfileDay>();
    profilograph::DisplaySettings s;
    s.Period = 2;
    s.FillElement = 5;
    s.FillMode = 1;
    s.WindMark = 3;
    profilograph::StationIndex x;
    x.StnCount = 1;
    x.StnNo[1] = 1;
    x.StnAlt[1] = 40;
    profilograph::PlotState plot;
    std::int16_t kind = 1, bad = 1;
    profilograph::ReadRequest r{day.folder.str(), 2, {2005, 7, 15}, 12, 1, 1};
    profilograph::data_read(*p, r, kind, bad);
    for (auto _ : state) {
        platform::draw::Surface picture;
        picture.page_size(13879, 10550);
        profilograph::Plotter(plot, *p, s, x, picture, false).Plot_Main();
        benchmark::DoNotOptimize(picture.revision());
    }
}
BENCHMARK(BM_ContourSixHours)->Unit(benchmark::kMillisecond);

} // namespace
