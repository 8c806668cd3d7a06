// What hazardstats counts and sums beyond the records of hazardlog's demo (whose part runs first): events of the
// program's own abnormal-weather and disaster codes in several areas from 1985 to 2006, some without a month or
// a disaster code, with damage entries in all three layouts (negative values, items 70 and 71, codes above 71).
// The search table is hazardlog's with these events' headers added; hazardstats' settings file points at the
// disc.
#include "shared/hazard/fixtures.h"
#include "shared/hazard/search_table.h"
#include "tools/demodisc/demodisc.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace hz = shared::hazard;
namespace fx = shared::hazard::fixtures;

struct Area {
    int area, office;
};
constexpr Area kAreas[] = {{14, 412}, {34, 590}, {44, 662}, {51, 636}, {62, 772}, {82, 807}, {88, 827}, {91, 936}};
// Codes of the program's code table, by group.
constexpr int kAbnormal[] = {10, 11, 12, 20, 21, 24, 30, 31, 34, 40, 41, 42, 44, 50, 51, 60, 62, 70, 71, 72, 99};
constexpr int kDisaster[] = {10, 11, 12, 20, 21, 24, 26, 40, 41, 50, 53, 60, 61, 70, 71, 80, 84, 85, 99};
constexpr int kDamage[] = {10, 11, 12, 20, 21, 22, 23, 24, 30, 31, 40, 41, 42, 43, 44, 50, 51, 53, 60, 61, 62,
                           63, 65, 66, 69};

struct Random {
    std::uint32_t s;
    int next(int n) {
        s = s * 1664525u + 1013904223u;
        return static_cast<int>((s >> 8) % static_cast<std::uint32_t>(n));
    }
};

std::vector<hz::EventRecord> events() {
    std::vector<hz::EventRecord> out;
    Random r{19852006};
    int n = 0;
    for (int year = 1985; year <= 2006; year += 1 + (year % 3 == 0)) {
        for (const Area& a : kAreas) {
            if (r.next(3) == 0)
                continue;
            const int count = 1 + r.next(3);
            for (int k = 0; k < count; ++k) {
                // Serials from 20 on: hazardlog's demo numbers its records from 1.
                const int serial = 20 + k;
                const int month = ++n % 11 == 0 ? 0 : 1 + r.next(12);
                hz::EventRecord e;
                e.header = fx::header(a.office, a.area, year < 2000 ? year - 1900 : year - 2000, serial, month,
                                      1 + r.next(27), month, 28);
                e.header.w[9] = static_cast<std::int16_t>(kAbnormal[r.next(std::size(kAbnormal))]);
                e.header.w[10] = static_cast<std::int16_t>(r.next(2) ? kAbnormal[r.next(std::size(kAbnormal))] : 0);
                // One event in five causes no disaster.
                if (r.next(5)) {
                    e.header.w[13] = static_cast<std::int16_t>(kDisaster[r.next(std::size(kDisaster))]);
                    e.header.w[14] = static_cast<std::int16_t>(r.next(2) ? kDisaster[r.next(std::size(kDisaster))] : 0);
                }
                e.header.w[18] = static_cast<std::int16_t>(1 + r.next(4));
                e.layout = n % 3 == 0 ? hz::Layout::long_big_endian
                                      : n % 3 == 1 ? hz::Layout::short_little_endian : hz::Layout::short_big_endian;
                const int entries = e.is_long() ? 30 + r.next(40) : 5 + r.next(18);
                for (int i = 1; i <= entries; ++i) {
                    int code = kDamage[r.next(std::size(kDamage))];
                    std::int32_t value = code < 20 ? r.next(12) : code >= 60 ? 10 + r.next(50000) : 1 + r.next(400);
                    if (i % 9 == 0)
                        value = -999; // not known
                    e.damage[static_cast<std::size_t>(i)] = {static_cast<std::int16_t>(code), value};
                }
                e.damage[static_cast<std::size_t>(entries + 1)] = {70, r.next(3) ? 1000 + r.next(7000) : 0};
                e.damage[static_cast<std::size_t>(entries + 2)] = {71, r.next(2) ? 1000 + r.next(3000) : -999};
                e.damage[static_cast<std::size_t>(entries + 3)] = {static_cast<std::int16_t>(72 + r.next(28)),
                                                                   1 + r.next(9)};
                e.summary_text = "集計の例として作った記録です。";
                out.push_back(std::move(e));
            }
        }
    }
    return out;
}

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_disc(const demodisc::Disc& d) {
    // hazardlog's table first, as its part wrote it.
    std::vector<hz::RecordHeader> headers = hz::parse_search_table(read_file(d.root / "sgdata" / "sgtable.stb"));
    for (const auto& e : events()) {
        const int year = e.header.word(3) < 50 ? 2000 + e.header.word(3) : 1900 + e.header.word(3);
        d.write("sgdata/" + fx::record_path(e.header.word(2), year, e.header.word(4), e.header.word(1)),
                fx::record_bytes(e, e.layout));
        headers.push_back(e.header);
    }
    d.write("sgdata/sgtable.stb", fx::search_table_bytes(headers));
}

void configure_suite(const demodisc::Suite& s) {
    s.write_settings("hazardstats/saigai_zurude.txt");
}

const demodisc::Register reg{{"hazardstats", write_disc, configure_suite}};

} // namespace
