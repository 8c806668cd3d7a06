// The statistics table of 160 stations: reading each station's statistics file and making every cell text
// (goal: under 50 ms); the national one-day table over 160 long-line daily files of a whole year, the last
// day of December (goal: under 100 ms); the monthly comparison of 160 stations against a normals file of
// all seven elements of every station (goal: under 30 ms).
#include "apps/dadev/compare.h"
#include "apps/dadev/module.h"
#include "apps/dadev/oneday_window.h"
#include "apps/dadev/stats_window.h"
#include "apps/dadev/tables.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/normals/fixtures.h"
#include "shared/s10dm/fixture.h"
#include "shared/shd/fixture.h"

#include <benchmark/benchmark.h>

namespace {

// Tree writes, for each of 160 stations, one statistics file and one file of daily lines for 2005,
// and keeps the key that lists the stations. The first two benchmarks share it through tree(),
// which builds it once, and read the files again in every timed pass. The monthly comparison uses
// no files: it parses normals lines held in memory and makes five texts for each station. Lengths
// or hits are summed and handed to DoNotOptimize, so the work behind them can't be dropped.
struct Tree {
    shared::fixtures::TempFolder folder{"bench-dadev"};
    dadev::TableKey key{2005, 4, 4, {}};
    Tree() {
        for (int i = 0; i < 160; ++i) {
            // Stations run from 401 to 560, the last three digits of the numbers 47401 to 47560 in
            // full_normals().
            int s = 401 + i;
            key.stations.push_back({s, "地点", "", "", "", "", 0, 0, 0});
            std::vector<shared::s10dm::LineBuilder> lines;
            for (int m = 1; m <= 12; ++m)
                for (int p = 1; p <= 4; ++p) {
                    // One line for each month and each p from 1 to 4 makes 48 lines a station. The
                    // end column is inclusive: start 10 with width 5 would fill 10 to 14.
                    shared::s10dm::LineBuilder b(s, 2005, m, p);
                    for (const auto& f : dadev::kStatsColumns)
                        b.cell(f.start, f.start + f.width - 1, 18);
                    lines.push_back(b);
                }
            shared::fixtures::write_bytes(folder.path(), shared::s10dm::fixture_path(2005, std::to_string(s)),
                                          shared::s10dm::statistics_file(lines));
            std::vector<shared::shd::LineBuilder> days;
            // 2005 has 365 days, so each file gets 365 lines and 31 December is the last of them.
            for (int m = 1; m <= 12; ++m)
                for (int d = 1; d <= dadev::days_of_month(2005, m); ++d)
                    days.push_back(
                        shared::shd::LineBuilder(1550).header(s, m, d, dadev::days_of_month(2005, m)));
            shared::fixtures::write_bytes(folder.path(), shared::shd::fixture_path(2005, std::to_string(s)),
                                          shared::shd::text_file(days));
        }
    }
    // The path ends in a backslash, so a relative name can be put straight behind it.
    std::string root() const { return folder.str() + "\\"; }
};

Tree& tree() {
    static Tree t;
    return t;
}

void BM_StatisticsTable160(benchmark::State& state) {
    dadev::Module m;
    dadev::fill_word_tables(m);
    tree(); // written before the clock starts
    for (auto _ : state) {
        // The files are read again in each pass, so the time covers reading as well as making the
        // texts.
        auto data = dadev::read_stats(tree().root(), tree().key).data;
        std::size_t chars = 0;
        // Stations and fields count from 1 here; index 0 of either is not touched.
        for (int i = 1; i <= tree().key.count(); ++i)
            for (int k = 1; k <= dadev::kStatsFields; ++k)
                chars += dadev::stats_cell(m, 2005, 4, k, data[std::size_t(i)][std::size_t(k)], 0).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_StatisticsTable160)->Unit(benchmark::kMillisecond);

void BM_OneDayTable160(benchmark::State& state) {
    // This call builds the files if no benchmark has done so yet, which keeps that work out of the
    // loop.
    tree();
    for (auto _ : state) {
        int found = 0;
        for (const auto& s : tree().key.stations) {
            // Each station's file is opened anew in each pass, and a day that is found adds 1, so
            // found is 160 when every search succeeds.
            auto file = shared::shd::RecordReader::open(
                shared::shd::text_file_path(tree().root(), "2005", std::to_string(s.no)));
            found += dadev::search_day(file, s.no, 12, 31).has_value();
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OneDayTable160)->Unit(benchmark::kMillisecond);

std::vector<std::string> full_normals() {
    // One header line and 160 × 7 = 1120 lines follow; station i has the value 1000 + i in all 13
    // places.
    std::vector<std::string> lines{"header"};
    for (int i = 0; i < 160; ++i)
        for (int e : {100, 500, 2000, 3500, 4000, 6000, 6200})
            lines.push_back(shared::fixtures::normals_line(shared::fixtures::normals_values(
                "11", std::to_string(47401 + i), e, std::vector<int>(13, 1000 + i))));
    return lines;
}

void BM_MonthlyComparison160(benchmark::State& state) {
    // The library may call this function several times to settle the number of iterations; being
    // static, the lines are made only once.
    static const std::vector<std::string> lines = full_normals();
    std::vector<std::int32_t> fields(160, 101328);
    for (auto _ : state) {
        auto normals = dadev::read_month_normals(lines, 4, dadev::kMonthlySlots);
        std::size_t chars = 0;
        for (int i = 0; i < 160; ++i) {
            int s = 401 + i;
            // Slots 1 to 5 of a station each go to the function that fits them, which makes 800
            // texts a pass. The lookup takes the short number (401), though the lines carry the
            // long one (47401).
            chars += dadev::difference_tenths(fields[std::size_t(i)], normals.at(1, s), true).size();
            chars += dadev::difference_tenths(fields[std::size_t(i)], normals.at(2, s), true).size();
            chars += dadev::difference_whole(fields[std::size_t(i)], normals.at(3, s), true).size();
            chars += dadev::sunshine_ratio(fields[std::size_t(i)], normals.at(4, s), true).size();
            chars += dadev::precipitation_ratio(fields[std::size_t(i)], normals.at(5, s), true).size();
        }
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_MonthlyComparison160)->Unit(benchmark::kMillisecond);

} // namespace
