// Reading an fsi.txt of 160 stations and 60 cold-season years for the all-station table of one item and
// turning every cell into its text (goal: under 30 ms).
#include "apps/frostbook/data_window.h"
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fsi_file.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// WholeFile writes one fsi.txt of 160 stations by 60 years, 9600 lines, and the first benchmark
// reads it in each pass and turns the value and flag of each station and year into a cell text.
// The second benchmark needs no file: it makes a table of texts in memory and lays it out as a
// printed sheet on a new surface each time.
struct WholeFile {
    shared::fixtures::TempFolder folder{"bench-frostbook"};
    std::string path;
    WholeFile() {
        std::vector<frostbook::fixtures::FsiLineFields> lines;
        for (int s = 1; s <= 160; ++s)
            for (int y = 1951; y <= 2010; ++y) {
                frostbook::fixtures::FsiLineFields l;
                l.station = 400 + s, l.season_year = y;
                // Values 3, 6 and 9 are day counts of 150; the others are dates made from 11 and c
                // + 1, so value 1 gets (11, 2) and value 8 gets (11, 9).
                for (std::size_t c = 1; c <= 9; ++c)
                    l.value[c] = c % 3 == 0 ? frostbook::fixtures::days_code(150)
                                            : frostbook::fixtures::day_code(11, static_cast<int>(c) + 1);
                l.earliest[1] = "195111018";
                lines.push_back(l);
            }
        shared::fixtures::write_bytes(folder.path(), "fsi.txt", frostbook::fixtures::fsi_file(lines));
        path = (folder.path() / "fsi.txt").string();
    }
};

void BM_AllStationTable(benchmark::State& state) {
    static WholeFile file;
    // The arrays are allocated once on the heap and reused by every pass.
    auto a = std::make_unique<frostbook::FsiArrays>();
    std::vector<int> codes;
    for (auto _ : state) {
        // The size of codes after the read gives the number of stations for the loop below, in
        // which stations count from 1.
        frostbook::fsi_all_read(*a, file.path, {{1, 1}}, 1, codes);
        std::size_t total = 0;
        for (int j = 1; j <= static_cast<int>(codes.size()); ++j)
            for (int y = 1951; y <= 2010; ++y)
                total += frostbook::day_cell(a->value(1, j, y), true, a->flag(1, j, y) != 0).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_AllStationTable)->Unit(benchmark::kMillisecond);

} // namespace

#include "apps/frostbook/sheets.h"
#include "platform/draw/surface.h"

namespace {

// Laying out the one-station sheet of 61 body lines (the cold-season years 1951 to 2010 and the earliest and
// latest line) from its cells (goal: under 5 ms).
void BM_OneStationSheet(benchmark::State& state) {
    // Three rows stand above the 61 body lines, 64 in all.
    const int rows = 3 + 61;
    std::vector<std::vector<std::string>> t(static_cast<std::size_t>(rows), std::vector<std::string>(12));
    // All rows are alike. Column 0 has the season, columns 3, 7 and 11 a count, 4 and 8 are empty
    // and the rest hold a date. The test for column 0 comes first, as 0 % 4 == 0 would otherwise
    // leave it empty.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 12; ++c)
            t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = c == 0       ? "1950～1951"
                                                                          : c % 4 == 3 ? "153 "
                                                                          : c % 4 == 0 ? ""
                                                                                       : "11/25*";
    // The function refers to t and doesn't copy it, so t must live as long as cells is used.
    const frostbook::Cells cells{
        rows, 12, [&t](int r, int c) { return t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }};
    for (auto _ : state) {
        // A new surface for each pass keeps the pages of earlier passes from piling up.
        platform::draw::Surface s;
        const auto ps = shared::print::PrintSurface::drawing(s);
        frostbook::one_station_sheet(frostbook::Sheet(ps), cells, "47662東京", true);
        benchmark::DoNotOptimize(s.pages().size());
    }
}
BENCHMARK(BM_OneStationSheet)->Unit(benchmark::kMillisecond);

} // namespace
