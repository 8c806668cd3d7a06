// netdaily's readers and grids: the year-month scan, a 2000-line station index, an area click (goal: under
// 20 ms), one station's month read and its four-element grid filled (goal: under 10 ms), 56 stations' day
// read and filled (goal: under 40 ms), and the wind table of 56 stations (goal: under 40 ms).
#include "apps/netdaily/program.h"
#include "bench/bench_backend.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/formats/settings_file.h"
#include "shared/network/fixtures.h"
#include "shared/network/station_index.h"

#include <benchmark/benchmark.h>

namespace {

namespace fx = shared::network::fixtures;

// Numbers run from 44100 upwards without gaps: 56 stations end at 44155. prepare() builds its list
// from the same range, so the two must change together.
std::vector<fx::IndexStation> area_stations(int n) {
    std::vector<fx::IndexStation> v;
    for (int i = 0; i < n; ++i)
        v.push_back({44100 + i, "地点", 11110});
    return v;
}

// Ten years of indexes, and 56 stations of area 44 with a whole January each.
struct Disc {
    shared::fixtures::TempFolder root{"bench-netdaily"};
    std::string prog() const { return root.str() + "/prog"; }
    std::string data() const { return root.str() + "/data"; }
    // The settings file in the program folder names the data folder for the runs that go through
    // the driver. The runs that build their own App set data_path themselves.
    Disc() {
        std::filesystem::create_directories(prog());
        shared::write_settings_file(prog() + "/rkn_zurude.txt", data());
        auto stations = area_stations(56);
        // One index for each month, named by year and month: 2006 * 100 + 1 gives 200601. All 120
        // list the same stations, but only 200601 gets data files.
        for (int y = 1997; y <= 2006; ++y)
            for (int m = 1; m <= 12; ++m)
                fx::write_index(data(), std::to_string(y * 100 + m), stations);
        std::vector<fx::HourValues> hours;
        std::vector<fx::DayValues> days;
        for (int d = 1; d <= 31; ++d) {
            // 24 hours over 31 days make 744 entries for a station. The values vary with the hour
            // alone: at hour 16 the wind direction wraps to 1, and the temperature stays between 0
            // and 9.
            for (int h = 1; h <= 24; ++h) {
                fx::HourValues v;
                v.day = d;
                v.hour = h;
                v.precipitation = h % 3;
                v.wind_direction = h % 16 + 1;
                v.wind_speed = 3;
                v.temperature = 1.5 * (h % 7);
                v.sunshine = 0.4;
                hours.push_back(v);
            }
            fx::DayValues v;
            v.day = d;
            days.push_back(v);
        }
        std::vector<fx::TendmValues> periods(4);
        for (int p = 1; p <= 4; ++p)
            periods[static_cast<std::size_t>(p - 1)].period = p;
        // The same hours, days and periods are written for each station, so reading costs about
        // the same whichever station is picked.
        for (const auto& s : stations) {
            fx::write_hour_file(data(), "200601", s.number, hours);
            fx::write_day_file(data(), "200601", s.number, days);
            fx::write_tendm_file(data(), "200601", s.number, periods);
        }
        shared::fixtures::settle_tree(root.path());
    }
};

// Built on the first call and then shared by the benchmarks that ask for it. BM_ParseIndex2000
// works from memory and never does.
Disc& disc() {
    static Disc d;
    return d;
}

void BM_ParseIndex2000(benchmark::State& state) {
    std::vector<fx::IndexStation> stations;
    // A step of 40 keeps the numbers at five digits: the last is 11000 + 1999 * 40 = 90960. The
    // text is built before the loop, so the parsing alone is timed.
    for (int i = 0; i < 2000; ++i)
        stations.push_back({11000 + i * 40, "観測所", 11110});
    std::string bytes = fx::index_text("200601", stations);
    for (auto _ : state)
        benchmark::DoNotOptimize(shared::network::parse_station_index(bytes).entries.size());
}
BENCHMARK(BM_ParseIndex2000)->Unit(benchmark::kMillisecond);

void BM_YearMonthScan(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().prog());
    netdaily::Netdaily p(app);
    // Set by hand because no start through the driver happens here; it has to be in place before
    // data_kensaku runs.
    p.st.data_path = disc().data();
    for (auto _ : state) {
        p.FrmEdit.data_kensaku();
        benchmark::DoNotOptimize(p.FrmEdit.lstyear.list_count());
    }
}
BENCHMARK(BM_YearMonthScan)->Unit(benchmark::kMillisecond);

void BM_AreaClick(benchmark::State& state) {
    platform::headless::Driver d;
    // The name is known by now because the constant at the end of the file calls
    // register_netdaily() while the program's statics are set up, before the benchmarks run.
    d.start("netdaily", platform::headless::DriverOptions{.dir = disc().prog()});
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstmonth", "1");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option6");
    // Month and options are chosen once above; a pass is the click on area 44 alone, whose 56
    // stations stand in the index of 200601.
    for (auto _ : state)
        d.click("FrmEdit.Label1(44)");
}
BENCHMARK(BM_AreaClick)->Unit(benchmark::kMillisecond);

// Puts straight into the shared state what the tables need, without going through the menu screen.
// The values must agree with Disc: month 200601 with its 31 days, area 44 and 56 stations.
void prepare(netdaily::Netdaily& p) {
    p.st.data_path = disc().data();
    p.st.sel_yyyymm = "200601";
    p.st.month_days = 31;
    p.st.area_code = 44;
    p.st.area_title = "東京都";
    p.st.yoso_code = p.st.yoso_group = 4;
    p.st.yoso_name = "４要素(積雪を除く)";
    p.st.chiten_count = p.st.sel_chiten_count = 56;
    p.st.chiten_pos = 1;
    p.st.sel_day = "15";
    netdaily::fill_wind_direction_name(p.st.wind_direction_name);
    // The list is filled from slot 1 to slot 56, and slot 0 is left alone. 44099 + i gives 44100
    // for the first slot, the first station that has files.
    for (int i = 1; i <= 56; ++i)
        p.st.sel_chiten_list[static_cast<std::size_t>(i)] = std::to_string(44099 + i) + "地点  (４要素)";
}

void BM_StationMonthFourElements(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().prog());
    netdaily::Netdaily p(app);
    prepare(p);
    for (auto _ : state) {
        // The three reads come before the output and are repeated in each pass, so the figure
        // covers the files as well as the filling of the grid.
        p.Form2.hour_data_read(false);
        p.Form2.day_data_read(false);
        p.Form2.juntsuki_data_read(false);
        p.Form2.chiten_grid_output();
        benchmark::DoNotOptimize(p.Form2.MSFlexGrid1.text_matrix(186, 25));
    }
}
BENCHMARK(BM_StationMonthFourElements)->Unit(benchmark::kMillisecond);

void BM_AreaDay56Stations(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().prog());
    netdaily::Netdaily p(app);
    prepare(p);
    for (auto _ : state) {
        // Here the reads are called with true, where the one-station run passes false. The grid is
        // also laid out anew in each pass before it is filled.
        p.Form2.hour_data_read(true);
        p.Form2.day_data_read(true);
        p.Form2.fuken_grid_make();
        p.Form2.fuken_grid_output();
        benchmark::DoNotOptimize(p.Form2.MSFlexGrid2.text_matrix(330, 25));
    }
}
BENCHMARK(BM_AreaDay56Stations)->Unit(benchmark::kMillisecond);

// The element table of the wind for 56 stations: every station's daily and 10-day/monthly files read and
// its block filled (goal: under 40 ms).
void BM_WindTable56Stations(benchmark::State& state) {
    bench::Backend backend;
    platform::ui::App app(backend, "bench", disc().prog());
    netdaily::Netdaily p(app);
    prepare(p);
    // These must follow prepare(), which sets yoso_code to 4 and would undo the change. yoso_group
    // keeps the 4 from there.
    p.st.display_kind = 2;
    p.st.yoso_code = 2;
    for (auto _ : state) {
        // Without the unload, a pass could find the form still loaded from the one before; the
        // pair makes each pass a full load.
        p.Form6.unload();
        p.Form6.load();
        benchmark::DoNotOptimize(p.Form6.MSFlexGrid1.text_matrix(37, 276));
    }
}
BENCHMARK(BM_WindTable56Stations)->Unit(benchmark::kMillisecond);

// The six-sheet four-element area-day print of 56 stations laid out, as a user starts it (goal: under 10 ms for
// the layout; the figure includes the question's round trip through the driver).
void BM_AreaDayPrint56Stations(benchmark::State& state) {
    platform::headless::Driver d;
    d.start("netdaily", platform::headless::DriverOptions{.dir = disc().prog()});
    d.pick("FrmEdit.lstyear", "2006");
    d.pick("FrmEdit.lstmonth", "1");
    d.click("FrmEdit.Option4");
    d.click("FrmEdit.Option1");
    d.click("FrmEdit.Option7");
    d.click("FrmEdit.Label1(44)");
    d.click("FrmEdit.cmdstart");
    for (auto _ : state) {
        // The click raises a question, and the answer must be given before the next pass can click
        // again. Both are inside the timed loop.
        d.click("Form2.mnu_print4");
        d.answer("yes");
    }
    // Read once after the loop, so it adds nothing to the time of a pass.
    benchmark::DoNotOptimize(d.printed().size());
}
BENCHMARK(BM_AreaDayPrint56Stations)->Unit(benchmark::kMillisecond);

// The driver starts programs by their registered name.
const bool registered = (register_netdaily(), true);

} // namespace
