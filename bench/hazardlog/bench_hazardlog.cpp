// The first search over a search table of 100 000 entries (goal: 50 ms) and the second search over 2 000
// listed records on a local folder (goal: 200 ms), each from the press of its button to the list on show.
#include "apps/hazardlog/program.h"
#include "platform/files/drives.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/hazard/fixtures.h"

#include <benchmark/benchmark.h>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

struct Setup {
    shared::fixtures::TempFolder dir{"bench_hazardlog"};
    std::filesystem::path program = dir / "program", data = dir / "data";
    explicit Setup(int entries, bool records) {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        shared::fixtures::write_cp932(program, "ijoint2.tbl", fx::code_table_text(fx::sample_code_tables()));
        std::vector<hz::RecordHeader> headers;
        for (int i = 0; i < entries; ++i) {
            hz::EventRecord e;
            e.header = fx::header(662, 44, 1980 + i % 27, 1 + i / 27, 1 + i % 12, 1);
            e.header.w[9] = static_cast<std::int16_t>(1 + i % 2);
            e.values[1] = {20, 100 + i % 900, {}, ""};
            headers.push_back(e.header);
            if (records)
                shared::fixtures::write_bytes(data, fx::record_path(44, hz::year_of_word(e.header.word(3)),
                                                                    e.header.word(4), 662),
                                              fx::record_bytes(e, hz::Layout::short_big_endian));
        }
        shared::fixtures::write_bytes(data, "sgtable.stb", fx::search_table_bytes(headers));
        shared::fixtures::write_cp932(program, "inifile.dat",
                                      data.string() + "\r\n" + (data / "sgtable.stb").string() + "\r\n");
    }
};

void start(platform::headless::Driver& d, const Setup& s) {
    static bool registered = (register_hazardlog(), true);
    (void)registered;
    platform::files::DriveTable::set_current({});
    platform::headless::DriverOptions o;
    o.dir = s.program.string();
    o.bare = true;
    d.start("hazardlog", o);
    d.click("Form1.Command1");
    d.click("Form8.Check2(3)");
    d.pick("Form8.List1(1)", "大雨");
}

void BM_FirstSearch100000(benchmark::State& state) {
    Setup s(100000, false);
    platform::headless::Driver d;
    start(d, s);
    for (auto _ : state) {
        d.click("Form8.Command1");
        d.answer("ok");
    }
}
BENCHMARK(BM_FirstSearch100000)->Unit(benchmark::kMillisecond);

void BM_SecondSearch2000(benchmark::State& state) {
    Setup s(4000, true);
    platform::headless::Driver d;
    start(d, s);
    d.click("Form8.Command1");
    d.answer("ok");
    for (auto _ : state) {
        d.click("Form8.Command3");
        d.click("Form3.Check1");
        d.pick("Form3.List1", "日降水量");
        d.click("Form3.Check2");
        d.type("Form3.Text1(0)", "50");
        d.click("Form3.Command1");
        d.answer("ok");
    }
}
BENCHMARK(BM_SecondSearch2000)->Unit(benchmark::kMillisecond);

} // namespace
