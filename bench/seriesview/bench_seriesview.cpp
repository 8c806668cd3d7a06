// Finding and reading one series in a series file of 200 000 records (goal: under 1 ms), and drawing the
// all-months graph of a 100-year series on a picture box's surface (goal: under 20 ms).
#include "apps/seriesview/fixtures/qmf_writer.h"
#include "apps/seriesview/graph_draw.h"
#include "apps/seriesview/series_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

// Two benchmarks time the reading of one series out of a large file and the drawing of a century
// graph. BigFile writes its records in ascending element, station and year order and hands on only
// the path, which the read benchmark passes to series_read. The draw benchmark needs no file: it
// fills a GraphData in memory, prepares layout and look once and repeats draw2 on one surface.
struct BigFile {
    shared::fixtures::TempFolder folder{"bench-seriesview"};
    std::string path;
    BigFile() {
        // 50 elements x 40 stations x 100 years.
        std::string bytes;
        bytes.reserve(200000 * seriesview::kRecordBytes);
        for (int v = 1; v <= 50; ++v)
            for (int s = 0; s < 40; ++s)
                for (int y = 1901; y <= 2000; ++y)
                    bytes += seriesview::fixtures::qmf_line(
                        seriesview::fixtures::flat_line(v, 401 + 13 * s, y, y % 300, 3, y < 1950 ? 1 : 0));
        shared::fixtures::write_bytes(folder.path(), "qmf.txt", bytes);
        path = (folder.path() / "qmf.txt").string();
    }
};

void BM_SeriesRead(benchmark::State& state) {
    // Static, so the 200000 records are written once although the library may call this function
    // several times to settle its iteration count.
    static BigFile file;
    seriesview::Series s;
    for (auto _ : state) {
        // Element 37 at station 778 starts after 36 x 4000 + 29 x 100 = 146900 records, so the
        // wanted block lies deep in the file.
        seriesview::series_read(file.path, 37, 401 + 13 * 29, s);
        benchmark::DoNotOptimize(s.last_year);
    }
}
BENCHMARK(BM_SeriesRead)->Unit(benchmark::kMicrosecond);

void BM_Draw2Century(benchmark::State& state) {
    seriesview::GraphData g;
    g.stn_name = "東京";
    g.el = {5, "平均気温", 1, "℃", 0.1f};
    g.series.first_year = 1901;
    g.series.last_year = 2000;
    for (int y = 1901; y <= 2000; ++y) {
        seriesview::SeriesYear sy{};
        for (std::size_t m = 1; m <= 13; ++m)
            sy[m] = {static_cast<std::int32_t>(50 + 20 * m + y % 17), 3};
        g.series.data.push_back(sy);
        g.series.break_no.push_back(y < 1950 ? 1 : 0);
    }
    auto layout = seriesview::maesyori(g);
    auto look = seriesview::maesyori2(false, 0, 0);
    platform::draw::Surface s;
    s.page_size(9000, 6000);
    s.scale(0, 0, 14000, 10000);
    for (auto _ : state) {
        seriesview::draw2(g, layout, look, {s, false, 0});
        benchmark::DoNotOptimize(s.revision());
    }
}
BENCHMARK(BM_Draw2Century)->Unit(benchmark::kMillisecond);

} // namespace
