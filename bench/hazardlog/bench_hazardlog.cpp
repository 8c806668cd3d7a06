// The first search over a search table of 100 000 entries (goal: 50 ms) and the second search over 2 000
// listed records on a local folder (goal: 200 ms), each from the press of its button to the list on show; the
// export of those 2 000 records (goal: 300 ms); a long record read and its tabs' texts made (goal: 2 ms); the
// printed sheets and the preview.
#include "apps/hazardlog/program.h"
#include "apps/hazardlog/record_sheet_print/sheet_print.h"
#include "apps/hazardlog/sheet/sheet_texts.h"
#include "bench/fixture_root.h"
#include "platform/files/drives.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/hazard/fixtures.h"
#include "shared/hazard/search_table.h"

#include <benchmark/benchmark.h>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

// Setup writes a small installation: a program folder with the code tables and inifile.dat, and a
// data folder with the search table and, if asked, a file for each record. The search, export and
// preview benchmarks start the program on it through the headless driver and press its buttons as
// a user would; open_program() leads to the search window and start() adds the search conditions.
// The tabs and sheet benchmarks skip the program and call its functions on a record made in
// memory. What a loop does not measure is prepared before it.
struct Setup {
    bench::FixtureRoot dir{"bench_hazardlog"};
    // These two must stay below dir: members are initialised in the order of their declaration,
    // and both are made from it.
    std::filesystem::path program = dir / "program", data = dir / "data";
    explicit Setup(int entries, bool records) {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(data);
        shared::fixtures::write_cp932(program, "ijoint2.tbl", fx::code_table_text(fx::sample_code_tables()));
        std::vector<hz::RecordHeader> headers;
        for (int i = 0; i < entries; ++i) {
            hz::EventRecord e;
            // Year and number together are different for each i: 0 gives 1980 with number 1, 26
            // gives 2006 with number 1, 27 gives 1980 with number 2. The path of a record file is
            // made from the same two, so no record overwrites another.
            e.header = fx::header(662, 44, 1980 + i % 27, 1 + i / 27, 1 + i % 12, 1);
            // Even i get 1 and odd i get 2, which splits the entries into halves; this is how 4000
            // entries lead to 2000 listed records.
            e.header.w[9] = static_cast<std::int16_t>(1 + i % 2);
            e.values[1] = {20, 100 + i % 900, {}, ""};
            headers.push_back(e.header);
            // Searches of the table alone pass false here and are spared the writing of a file for
            // every entry.
            if (records)
                shared::fixtures::write_bytes(
                    data, fx::record_path(44, hz::year_of_word(e.header.word(3)), e.header.word(4), 662),
                    fx::record_bytes(e, hz::Layout::short_big_endian));
        }
        shared::fixtures::write_bytes(data, "sgtable.stb", fx::search_table_bytes(headers));
        // The first line names the data folder, the second the search table. The file lies in the
        // folder that open_program() gives the driver as the program's own.
        shared::fixtures::write_cp932(program, "inifile.dat",
                                      data.string() + "\r\n" + (data / "sgtable.stb").string() + "\r\n");
    }
};

// The program up to its search window.
void open_program(platform::headless::Driver& d, const Setup& s) {
    // The comma expression registers the program and yields true. As the initialiser of a static
    // it runs once in the process, though several benchmarks come through here.
    static bool registered = (register_hazardlog(), true);
    (void)registered;
    platform::files::DriveTable::set_current({});
    platform::headless::DriverOptions o;
    o.dir = s.program.string();
    o.bare = true;
    d.start("hazardlog", o);
    d.click("Form1.Command1");
}

// Sets the conditions on Form8 but doesn't search. They stay set, so a caller can press Command1
// again and again for the same search.
void start(platform::headless::Driver& d, const Setup& s) {
    open_program(d, s);
    d.click("Form8.Check2(3)");
    d.pick("Form8.List1(1)", "大雨");
}

void BM_FirstSearch100000(benchmark::State& state) {
    Setup s(100000, false);
    platform::headless::Driver d;
    start(d, s);
    for (auto _ : state) {
        d.click("Form8.Command1");
        // The search ends in a box, which has to be answered before the button can be pressed
        // again.
        d.answer("ok");
    }
}
BENCHMARK(BM_FirstSearch100000)->Unit(benchmark::kMillisecond);

// The largest table the record files' names allow, half of it hits (goal: 80 ms, and no more page faults a
// search than at 100 000 entries).
void BM_FirstSearchLargest(benchmark::State& state) {
    // The greatest size of a table in bytes divided by the size of one header gives the number of
    // entries.
    Setup s(static_cast<int>(shared::hazard::kLargestSearchTableBytes / shared::hazard::kHeaderBytes), false);
    platform::headless::Driver d;
    start(d, s);
    for (auto _ : state) {
        d.click("Form8.Command1");
        d.answer("ok");
    }
}
BENCHMARK(BM_FirstSearchLargest)->Unit(benchmark::kMillisecond);

void BM_SecondSearch2000(benchmark::State& state) {
    Setup s(4000, true);
    platform::headless::Driver d;
    start(d, s);
    // One first search, outside the loop, makes the list that the second search goes through.
    d.click("Form8.Command1");
    d.answer("ok");
    for (auto _ : state) {
        // Each pass goes from Form8 to Form3 and enters the conditions again, so these steps are
        // part of the time along with the search itself.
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

void BM_SearchExport2000(benchmark::State& state) {
    Setup s(4000, true);
    platform::headless::Driver d;
    start(d, s);
    // The list to export is made once; the loop writes the same records each time.
    d.click("Form8.Command1");
    d.answer("ok");
    std::string out = (s.dir / "out.csv").string();
    for (auto _ : state) {
        // The file of the previous pass is removed first, so each export creates its file anew.
        // Removing a file that isn't there, as in the first pass, is no error.
        std::filesystem::remove(out);
        d.click("Form8.Command6");
        // Answers the file dialog that the export button opened; the box after it reports back and
        // is closed with ok.
        d.file(out);
        d.answer("ok");
    }
}
BENCHMARK(BM_SearchExport2000)->Unit(benchmark::kMillisecond);

void BM_LongRecordTabs(benchmark::State& state) {
    hz::EventRecord e;
    e.header = fx::header(662, 44, 2001, 1, 12, 30, 1, 2);
    // Entries count from 1 to 24, and their codes run from 11 to 34.
    for (int k = 1; k <= 24; ++k)
        e.values[static_cast<std::size_t>(k)] = {
            static_cast<std::int16_t>(10 + k), 12345, {1230, 1500, 102, 0, 5}, "八王子"};
    // The codes stay within 10 to 69 and start over: entry 60 has 10, and entry 61 has 11 like
    // entry 1.
    for (int k = 1; k <= 80; ++k)
        e.damage[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(10 + k % 60), k * 7};
    for (int i = 0; i < 60; ++i)
        e.summary_text += "前線の影響で大雨となり、河川が増水して浸水の被害が出た。\n";
    // The record is turned into bytes once; the loop parses these bytes again each time, so the
    // time covers reading them as well as making the texts.
    std::string bytes = fx::record_bytes(e, hz::Layout::long_big_endian);
    auto tables = fx::sample_code_tables();
    for (auto _ : state) {
        auto r = hz::parse_event_record(bytes);
        for (int k = 1; k <= 24; ++k)
            benchmark::DoNotOptimize(
                hazardlog::value_row(tables, r.values[static_cast<std::size_t>(k)], true));
        benchmark::DoNotOptimize(hazardlog::damage_rows(tables, r));
        benchmark::DoNotOptimize(hazardlog::summary_lines(r.summary_text, 90));
    }
}
BENCHMARK(BM_LongRecordTabs)->Unit(benchmark::kMicrosecond);

// Both pages of a full long record laid out on a surface (goal 5 ms).
void BM_LongSheetBothPages(benchmark::State& state) {
    auto tables = hz::fixtures::sample_code_tables();
    hz::EventRecord r;
    r.layout = hz::Layout::long_big_endian;
    r.header = hz::fixtures::header(662, 44, 1995, 1, 7, 3, 7, 5);
    // The record's entries count from 1 and this list from 0, hence codes[k - 1] below.
    const int codes[] = {10, 11, 12, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                         29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41};
    for (int k = 1; k <= 24; ++k)
        r.values[static_cast<std::size_t>(k)] = {
            static_cast<std::int16_t>(codes[k - 1]), 12345, {705, 930, 706, 1015, 5}, std::string(32, 'x')};
    const int items[] = {10, 11, 12, 20, 21, 23, 24, 30, 31, 40, 41, 42, 43, 44, 50,
                         51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
    for (int k = 1; k <= 30; ++k)
        r.damage[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(items[k - 1]), 1000 + k};
    // Both summary texts get 50 lines of 88 characters, each ended by a carriage return and a line
    // feed.
    std::string line(88, 'y');
    for (int i = 0; i < 50; ++i)
        r.summary_text += line + "\r\n", r.summary_text2 += line + "\r\n";
    hazardlog::SheetInput in{tables, r, "東京都", "東京"};
    for (auto _ : state) {
        for (int page = 1; page <= 2; ++page) {
            // Each page has its own surface and its own print state, so nothing carries over from
            // page 1 to page 2. One pass of the benchmark covers both pages.
            platform::draw::Surface surface;
            auto target = shared::print::PrintSurface::drawing(surface);
            auto st = hazardlog::PrintState::long_sheet();
            hazardlog::long_sheet_page(target, st, in, page);
            benchmark::DoNotOptimize(surface);
        }
    }
}
BENCHMARK(BM_LongSheetBothPages)->Unit(benchmark::kMillisecond);

// The short sheet of a record with 12 value entries, the later ones in extra rows (goal 1 ms).
void BM_ShortSheet12(benchmark::State& state) {
    auto tables = hz::fixtures::sample_code_tables();
    hz::EventRecord r;
    r.header = hz::fixtures::header(662, 44, 1995, 1, 7, 3, 7, 5);
    // The codes 11, 20 and 33 come twice, so the sheet also has to place a second entry of the
    // same code.
    const int codes[] = {10, 11, 20, 27, 31, 33, 37, 46, 20, 11, 33, 45};
    for (int k = 1; k <= 12; ++k)
        r.values[static_cast<std::size_t>(k)] = {
            static_cast<std::int16_t>(codes[k - 1]), 285012, {705, 930, 706, 1015, 5}, "八王子          "};
    for (int k = 1; k <= 25; ++k)
        r.damage[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(10 + k), 1000 + k};
    for (int i = 0; i < 30; ++i)
        r.summary_text += "前線の影響で大雨となり、河川が増水した。\r\n";
    hazardlog::SheetInput in{tables, r, "東京都", "東京"};
    // The routines are fetched once and only used in the loop.
    const auto routines = hazardlog::short_sheet_routines();
    for (auto _ : state) {
        platform::draw::Surface surface;
        auto target = shared::print::PrintSurface::drawing(surface);
        // The print state is made anew for each sheet, which lets every pass start from the same
        // position.
        auto st = hazardlog::PrintState::short_sheet();
        hazardlog::short_sheet_page(target, st, in, routines);
        benchmark::DoNotOptimize(surface);
    }
}
BENCHMARK(BM_ShortSheet12)->Unit(benchmark::kMicrosecond);

// The preview of a long record's page 1, from the menu item to the window on show, and closed (goal 5 ms).
void BM_LongPreviewPage1(benchmark::State& state) {
    // No entries: the search table is empty, and the one record needed is written further down.
    Setup s(0, false);
    hz::EventRecord e;
    e.header = fx::header(662, 44, 1995, 1, 7, 3, 7, 5);
    for (int k = 1; k <= 24; ++k)
        e.values[static_cast<std::size_t>(k)] = {
            static_cast<std::int16_t>(10 + k), 12345, {705, 930, 706, 1015, 5}, "八王子"};
    for (int k = 1; k <= 80; ++k)
        e.damage[static_cast<std::size_t>(k)] = {static_cast<std::int16_t>(10 + k % 60), k * 7};
    for (int i = 0; i < 40; ++i)
        e.summary_text += "前線の影響で大雨となり、河川が増水して浸水の被害が出た。\n";
    // The path must carry the year 1995 and the number 1 that the header has, with 44 and 662 as
    // there.
    std::string path = (s.data / fx::record_path(44, 1995, 1, 662)).string();
    shared::fixtures::write_bytes(s.data, fx::record_path(44, 1995, 1, 662),
                                  fx::record_bytes(e, hz::Layout::long_big_endian));
    platform::headless::Driver d;
    open_program(d, s);
    // The record is opened once before the loop: menu item, box, then the file dialog, in the
    // order in which the program asks.
    d.click("MDIForm1.mnuFOpen");
    d.answer("ok");
    d.file(path);
    for (auto _ : state) {
        // The first click opens the preview and the second closes it, so each pass begins with the
        // record on show and no preview.
        d.click("Form9.inpre");
        d.click("Form5.hyojisyu");
    }
}
BENCHMARK(BM_LongPreviewPage1)->Unit(benchmark::kMillisecond);

} // namespace
