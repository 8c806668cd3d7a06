// Reading the rank table of the last station of a rank file holding all 21 stations, items, hours, levels
// and months (goal: under 400 ms). bench/zaviderezu/rank_file_numpy.py runs it beside a numpy reader of the
// same file.
#include "apps/zaviderezu/fixtures/rank_file_writer.h"
#include "apps/zaviderezu/rank_file.h"
#include "bench/fixture_root.h"
#include "shared/fixtures/fixture_tree.h"

#include <benchmark/benchmark.h>

namespace {

// Times one table read from a rank file of full size. The file is generated once, with 21 stations
// x 14 items x 4 hours x 25 levels x 13 months = 382200 lines, ordered by station first. The
// benchmark asks for the last station, whose lines begin after 20 x 18200 = 364000 others, and
// fills the same table object on each pass.
struct WholeFile {
    bench::FixtureRoot folder{"bench-zaviderezu"};
    std::string path;
    WholeFile() {
        const int stations[] = {401, 412, 420, 532, 580, 582, 590, 600, 646, 678, 681,
                                744, 778, 807, 827, 909, 918, 936, 945, 971, 991};
        const int items[] = {1, 2, 3, 4, 6, 7, 8, 11, 12, 13, 14, 16, 17, 18};
        std::vector<std::string> lines;
        for (int s : stations)
            for (int item : items)
                for (int hour : {3, 9, 15, 21})
                    for (int l = 1; l <= 25; ++l)
                        for (int m = 1; m <= 13; ++m) {
                            zaviderezu::fixtures::RankLineFields rec;
                            // Station 532 is written as 89532; the others get 47000 added, so 991
                            // becomes 47991.
                            rec.station = s == 532 ? 89532 : 47000 + s;
                            rec.item = item, rec.hour = hour, rec.month = m;
                            // Levels are taken from index 1 to 25; entry 0 of the table is not
                            // used here.
                            rec.hpa = zaviderezu::kLevelTable[static_cast<std::size_t>(l)];
                            // Ranks fall by one from 100 times the level: level 25 holds 2500 down
                            // to 2491. They all share one date.
                            for (int k = 0; k < 10; ++k)
                                rec.ranks[static_cast<std::size_t>(k)] = {100L * l - k, '8', 19990115};
                            lines.push_back(zaviderezu::fixtures::rank_line(rec));
                        }
        shared::fixtures::write_bytes(folder.path(), "krnk2005.txt", zaviderezu::fixtures::rank_file(lines));
        path = (folder.path() / "krnk2005.txt").string();
    }
};

void BM_ReadLastStation(benchmark::State& state) {
    // Static, so that repeated calls by the library don't generate and write the file again.
    static WholeFile file;
    zaviderezu::RankTable table;
    for (auto _ : state) {
        // The station is given by its short number, as in the stations list, not as the 47991
        // written in the file.
        zaviderezu::read_rank_file(file.path, {991, 7, 21}, table);
        benchmark::DoNotOptimize(table.rank_found);
    }
}
BENCHMARK(BM_ReadLastStation)->Unit(benchmark::kMillisecond);

} // namespace
