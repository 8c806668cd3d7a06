// The month load of 3600 month lines against 12000 index lines (goal under 20 ms), the monthly window's load
// over 31 daily files of 3600 lines (goal under 100 ms), and one day's reports read from four hour files of
// 3600 stations and eight lines each (goal under 10 ms).
#include "apps/world/daily_logic.h"
#include "apps/world/fixtures/world_writer.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"

#include <benchmark/benchmark.h>

// Times three loads of the world program. Two benchmarks drive its forms by clicks through the
// headless driver, over one temporary tree of index, month and daily files that is built on first
// use and then shared. start() registers the program and opens it on that tree before the timed
// loop, and each pass ends on the form where the next one begins. The third benchmark skips forms
// and files: it hands report text held in memory straight to the reader.
void register_world();

namespace {

namespace fx = world::fixtures;

struct Tree {
    shared::fixtures::TempFolder root{"bench-world"};
    Tree() {
        const auto data = root.path() / "data";
        std::filesystem::create_directories(root.path() / "prog");
        std::vector<std::string> index, month, normals;
        for (long i = 0; i < 12000; ++i)
            index.push_back(fx::index_line(
                {10000 + i * 7, "STATION", i == 0 ? "JAPAN" : "SOMEWHERE", 3500, 13900, 10, 900}));
        // Steps of 21 fall on every third index number (the index steps by 7), so each month
        // station has an index line; the last is 10000 + 3599 * 21 = 85579.
        for (long i = 0; i < 3600; ++i) {
            fx::MonthFields m;
            m.number = 10000 + i * 21;
            m.year = 2004;
            m.month = 1;
            m.field[54] = "0";
            m.field[0] = "10132";
            month.push_back(fx::month_line(m));
        }
        shared::fixtures::write_bytes(data, "world/world.idx", fx::file_of(index));
        shared::fixtures::write_bytes(data, "world/2004/month/mn200401.dat", fx::file_of(month));
        for (int d = 1; d <= 31; ++d) {
            std::vector<std::string> day;
            // Counts down so that station 10000, first in the month file, comes after 3599 others
            // in each daily file; counting up would put it on the first line.
            for (long i = 3599; i >= 0; --i) {
                fx::DailyFields f;
                f.number = 10000 + i * 21;
                f.day = d;
                f.field[1] = "10132";
                day.push_back(fx::daily_line(f));
            }
            // Pads the day to two digits: day 3 gives dy0103.dat and day 31 gives dy0131.dat.
            shared::fixtures::write_bytes(
                data, "world/2004/daily/dy01" + std::string(d < 10 ? "0" : "") + std::to_string(d) + ".dat",
                fx::file_of(day));
        }
        // Written into the folder that start() passes as the program's dir, and names the data
        // folder filled above.
        shared::write_settings_file((root.path() / "prog" / "world_zurude.txt").string(), data.string());
    }
};

Tree& tree() {
    // Built on the first call and kept until exit. The library may call a benchmark function
    // several times to settle its iteration count, and the files are not written again for that.
    static Tree t;
    return t;
}

void start(platform::headless::Driver& d) {
    register_world();
    d.start("world", platform::headless::DriverOptions{.dir = (tree().root.path() / "prog").string()});
    d.click("Form8.cmdstart");
}

void BM_MonthLoad(benchmark::State& state) {
    platform::headless::Driver d;
    start(d);
    for (auto _ : state) {
        d.pick("Form1.lstmonth", "1月");
        d.dblclick("Form1.lstmonth");
        d.click("Form3.cmdclose");
    }
}
BENCHMARK(BM_MonthLoad)->Unit(benchmark::kMillisecond);

void BM_MonthlyWindowOverThirtyOneDays(benchmark::State& state) {
    platform::headless::Driver d;
    start(d);
    d.pick("Form1.lstmonth", "1月");
    d.dblclick("Form1.lstmonth");
    // Brings the windows to the state in which each pass also ends, so the first pass starts like
    // the others.
    d.click("Form3.cmdselect100");
    for (auto _ : state) {
        // The first station of the month: its daily line is the last of each file.
        d.click("Form9.Command1");
        d.click("Form3.cmdchitenall");
        d.pick("Form10.lstchiten", 0);
        d.dblclick("Form10.lstchiten");
        benchmark::DoNotOptimize(d.control("Form2.lbldata(0)").state().caption);
        d.click("Form2.cmdclose");
        d.click("Form3.cmdselect100");
    }
}
BENCHMARK(BM_MonthlyWindowOverThirtyOneDays)->Unit(benchmark::kMillisecond);

void BM_ReportsOfADay(benchmark::State& state) {
    // Indexed directly by day of month; only days 4 to 6 are filled, and another day from 0 to 31
    // yields an empty text.
    std::array<std::string, 32> files;
    for (int d = 4; d <= 6; ++d) {
        std::vector<std::string> lines;
        for (long i = 0; i < 3600; ++i)
            for (int h = 0; h < 24; h += 3)
                lines.push_back(fx::hour_line(fx::report(10000 + i * 21, d, h)));
        files[static_cast<std::size_t>(d)] = fx::file_of(lines);
    }
    // The highest station number, 85579: its eight lines are the last of the 28800 in each filled
    // text.
    const long last = 10000 + 3599 * 21;
    for (auto _ : state) {
        // The callback returns a copy of the day's text, so the copying counts in the measured
        // time.
        auto t = world::read_reports(last, 5, 31, -6, [&](int d) {
            return std::optional<std::string>(files[static_cast<std::size_t>(d)]);
        });
        benchmark::DoNotOptimize(world::report_slots(t));
    }
}
BENCHMARK(BM_ReportsOfADay)->Unit(benchmark::kMillisecond);

} // namespace
