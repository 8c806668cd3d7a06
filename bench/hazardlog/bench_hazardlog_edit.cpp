// A change of kind on the abnormal-value screen over twelve filled rows, with its check, its reset, layout and
// fill (goal: 2 ms). An edited record's round: the record file read into an edit copy, its damage entries packed from the
// screen's boxes, and the record written back atomically with its backup (goal: 1 ms; the two flushes to the
// disc that the atomic writes make are most of it on a slow disc).
#include "apps/hazardlog/damage_summary_edit/damage_packing.h"
#include "apps/hazardlog/edit_checks_save/edit_copy.h"
#include "apps/hazardlog/program.h"
#include "platform/files/drives.h"
#include "platform/files/io.h"
#include "platform/headless/driver.h"
#include "shared/fixtures/fixture_tree.h"
#include "shared/hazard/fixtures.h"

#include <benchmark/benchmark.h>

namespace {

namespace hz = shared::hazard;

void BM_EditReadPackWrite(benchmark::State& state) {
    shared::fixtures::TempFolder dir{"bench_hazardlog_edit"};
    hz::EventRecord r;
    r.header = hz::fixtures::header(662, 44, 98, 5, 5, 10, 5, 12);
    for (std::size_t k = 1; k <= 12; ++k)
        r.values[k] = {20, 1234, {510, 0, 512, 0, 0}, "東京都千代田区"};
    r.damage_source = "消防庁";
    r.summary_text = std::string(1900, 'x');
    shared::fixtures::write_bytes(dir.path(), "sg199805.662", hz::fixtures::record_bytes(r, hz::Layout::short_big_endian));
    const std::string path = (dir / "sg199805.662").string();
    auto keys = std::array<std::string, 21>{"0", "1000", "2000", "4000", "1", "100", "200", "400", "2", "10", "40", "4"};
    for (auto _ : state) {
        auto bytes = platform::files::read_file(path, hz::kShortRecordBytes);
        hazardlog::EditCopy copy;
        copy.edit_path = path;
        hazardlog::fill_edit_copy(copy, *bytes, hazardlog::EditRead::reread);
        std::size_t n = 1;
        for (const auto& item : hazardlog::kDamageItems) {
            if (n > 25)
                break;
            copy.damage_code[n] = static_cast<std::int16_t>(item.code);
            copy.damage_value[n++] = 100;
        }
        std::array<int, 6> chosen{1, 5, 9, 4, -1, -1};
        benchmark::DoNotOptimize(hazardlog::pack_categories(chosen, keys));
        auto written = platform::files::write_file_atomic_with_backup_at(path, hazardlog::edit_copy_bytes(copy),
                                                                         hazardlog::backup_path_of(path));
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_EditReadPackWrite)->Unit(benchmark::kMicrosecond);

// The same round in memory: the copy filled from the bytes and the bytes built again, without the files.
void BM_EditCopyRoundInMemory(benchmark::State& state) {
    hz::EventRecord r;
    r.header = hz::fixtures::header(662, 44, 98, 5, 5, 10, 5, 12);
    for (std::size_t k = 1; k <= 12; ++k)
        r.values[k] = {20, 1234, {510, 0, 512, 0, 0}, "東京都千代田区"};
    r.summary_text = std::string(1900, 'x');
    const std::string bytes = hz::fixtures::record_bytes(r, hz::Layout::short_big_endian);
    for (auto _ : state) {
        hazardlog::EditCopy copy;
        hazardlog::fill_edit_copy(copy, bytes, hazardlog::EditRead::load);
        benchmark::DoNotOptimize(hazardlog::edit_copy_bytes(copy));
    }
}
BENCHMARK(BM_EditCopyRoundInMemory)->Unit(benchmark::kMicrosecond);

void BM_ValueKindSwitch(benchmark::State& state) {
    shared::fixtures::TempFolder dir{"bench_hazardlog_kinds"};
    auto program = dir / "program", data = dir / "data";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(data / "fuken44");
    auto tables = hz::fixtures::sample_code_tables();
    // Enough kinds for the list, which leaves out the last six.
    const int kinds[] = {21, 22, 23, 24, 29, 37, 38};
    for (int code : kinds) {
        auto c = static_cast<std::size_t>(code);
        tables.kishouchi_name[c] = "種類" + std::to_string(code);
        tables.kishouchi_unit[c] = "mm";
        tables.kishouchi_order[static_cast<std::size_t>(++tables.kishouchi_count)] = static_cast<std::int16_t>(code);
        tables.kishouchi_place[c] = static_cast<std::int16_t>(tables.kishouchi_count);
    }
    shared::fixtures::write_cp932(program, "ijoint2.tbl", hz::fixtures::code_table_text(tables));
    shared::fixtures::write_cp932(program, "inifile.dat", data.string() + "\r\n" + (data / "sgtable.stb").string() + "\r\n");
    hz::EventRecord r;
    r.header = hz::fixtures::header(662, 44, 98, 5, 5, 10);
    for (std::size_t k = 1; k <= 12; ++k)
        r.values[k] = {20, static_cast<std::int32_t>(100 * k), {510, 1200, 512, 1800, static_cast<std::int16_t>(k)}, "地点"};
    shared::fixtures::write_bytes(data / "fuken44", "sg199805.662", hz::fixtures::record_bytes(r, hz::Layout::short_little_endian));
    static bool registered = (register_hazardlog(), true);
    (void)registered;
    platform::files::DriveTable::set_current({});
    platform::headless::Driver d;
    platform::headless::DriverOptions o;
    o.dir = program.string();
    o.bare = true;
    d.start("hazardlog", o);
    d.click("Form1.Command1");
    auto& p = hazardlog::program_of(d.app());
    d.backend().post_and_wait([&] {
        d.app().dispatch([&] {
            p.module().sg_file = (data / "fuken44" / "sg199805.662").string();
            p.default_sheet().show();
            p.default_sheet().kishouchi_edit_show();
        });
    });
    const std::string names[2] = {tables.kishouchi_name[21], tables.kishouchi_name[20]};
    int i = 0;
    for (auto _ : state)
        d.pick("Form17.Combo13", names[i++ % 2]);
}
BENCHMARK(BM_ValueKindSwitch)->Unit(benchmark::kMicrosecond);

} // namespace
