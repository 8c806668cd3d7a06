// Writes the fuzz targets' seed inputs: a few small valid files of each layout a target's reader knows, made
// by the fixture writers, each with the leading bytes the target takes its choices from. The seeds are
// committed under fuzz/corpus/<target>/; run `fuzzseeds fuzz/corpus` again after a writer changes.
#include "apps/fineview/fixtures/ten_minute_writer.h"
#include "apps/frostbook/fixtures/fsi_writer.h"
#include "apps/frostbook/fixtures/snow_cap_writer.h"
#include "apps/zidu/fixtures/station_month_writer.h"
#include "platform/text/cp932.h"
#include "shared/hazard/fixtures.h"
#include "shared/shd/fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path out_root;
int written = 0;

void seed(const std::string& target, const std::string& name, const std::string& bytes) {
    fs::create_directories(out_root / target);
    std::ofstream(out_root / target / name, std::ios::binary) << bytes;
    ++written;
}

std::string byte(int v) {
    return std::string(1, static_cast<char>(v));
}

std::string cp932(const std::string& utf8) {
    return platform::text::utf8_to_cp932_lossy(utf8);
}

void text_seeds() {
    seed("fuzz_cp932", "kanji", cp932("東京 大手町、富士山（ふじさん）"));
    seed("fuzz_cp932", "kana", cp932("ﾜｯｶﾅｲ ワッカナイ ①②Ⅲ㈱"));
    seed("fuzz_cp932", "ascii", "47401,1995,12.5\r\n");
    auto number = [](double v, const char* pattern) {
        char b[8];
        std::memcpy(b, &v, sizeof b);
        return std::string(b, sizeof b) + pattern;
    };
    seed("fuzz_format", "tenths", number(-12.35, "##0.0"));
    seed("fuzz_format", "grouped", number(12345678.0, "#,##0"));
    seed("fuzz_format", "zeros", number(7.0, "00"));
    seed("fuzz_format", "fixed", number(0.5, "###0.00"));
    seed("fuzz_input_statement", "items", byte(0x2A) + "\"東京\",47662,  12.5 ,\"a,b\"\r\n");
    seed("fuzz_input_statement", "lines", byte(0x13) + cp932("一行目\r\n\"二\",2\r\n-3.5E2\r\n"));
    seed("fuzz_input_statement", "numbers", byte(0x00) + "1, 2.5, -3e4, &H1F\r\n");
    seed("fuzz_val", "decimal", "  -12.5 ");
    seed("fuzz_val", "exponent", "1.5E+3");
    seed("fuzz_val", "hex", "&H1F");
    seed("fuzz_val", "digits", "0047401");
}

void frostbook_seeds() {
    namespace fx = frostbook::fixtures;
    // The first byte is the station (modulo 1000) of the one-station reader and the item of the all-station
    // one.
    std::vector<fx::FsiLineFields> lines;
    for (int station : {200, 201})
        for (int year : {1995, 1996}) {
            fx::FsiLineFields l;
            l.station = station;
            l.season_year = year;
            l.value[1] = fx::day_code(11, 3);
            l.value[2] = fx::day_code(4, 20);
            l.value[3] = fx::days_code(120);
            l.earliest[1] = "199510028";
            l.latest[1] = "199604258";
            l.start[1] = "1961";
            lines.push_back(l);
        }
    seed("fuzz_fsi_file", "two_stations", byte(200) + fx::fsi_file(lines));
    seed("fuzz_fsi_file", "one_line", byte(201) + fx::fsi_file({lines[3]}));
    // The first byte is the display kind (1 + byte % 4) and the mountain (100 + byte).
    for (int b = 0; b < 4; ++b) {
        std::vector<fx::SnowCapFields> caps;
        for (int year : {1995, 1996}) {
            fx::SnowCapFields c;
            c.station = 400 + b;
            c.season_year = year;
            c.month = 10;
            c.day = 5 + b;
            c.remark = 8;
            c.mountain = 100 + b;
            c.name = "富士山";
            c.kana = "ﾌｼﾞｻﾝ";
            caps.push_back(c);
        }
        seed("fuzz_snow_cap", "kind" + std::to_string(1 + b), byte(b) + fx::snow_cap_file(caps));
    }
}

void hazard_seeds() {
    namespace hz = shared::hazard;
    namespace fx = shared::hazard::fixtures;
    hz::EventRecord r;
    r.header = fx::header(662, 44, 98, 5, 5, 10, 5, 12);
    r.values[1] = {11, 16123, {510, 1430, 512, 900, 1000}, "東京 大手町"};
    r.damage[1] = {10, 12};
    r.damage[2] = {70, 1};
    r.summary_text = "大雨による浸水";
    for (auto [layout, name] : {std::pair{hz::Layout::short_big_endian, "short_big_endian"},
                                std::pair{hz::Layout::short_little_endian, "short_little_endian"}})
        seed("fuzz_hazard_edit_copy", name, fx::record_bytes(r, layout));
    seed("fuzz_hazard_edit_copy", "blank_padded",
         fx::record_bytes(r, hz::Layout::short_big_endian, fx::Padding::blank));
}

void shd_seeds() {
    namespace shd = shared::shd;
    for (std::size_t length : shd::kLineLengths) {
        std::vector<std::string> lines;
        for (int d = 1; d <= 3; ++d)
            lines.push_back(shd::LineBuilder(length)
                                .header(662, 1, d, 31)
                                .obs_value(1, shd::obs::temperature, -12, 8)
                                .daily_value(shd::daily::mean_temperature, 35, 8,
                                             shd::is_long_line(length) ? shd::kLongLineShift : 0)
                                .summary_group(1, 1, 2)
                                .line());
        seed("fuzz_shd_text_file", "lines" + std::to_string(length), shd::text_file(lines));
    }
}

void zidu_seeds() {
    namespace zf = zidu::fixtures;
    // Two bytes choose the station searched for (412, little-endian) and the entry (1 + 0x9C % 3 = 1).
    const std::string station = byte(412 & 0xFF) + byte(412 >> 8);
    // The first six records of a block (a day and a half): enough for the day-1 search and the day reads to
    // start, small enough for the fuzzer.
    auto file = [&](zf::BlockFile f, int record_bytes) {
        f.station(1, 412);
        zf::set_date(f.record(1, 0), 1999, 3, 1);
        return station + f.bytes(6 * record_bytes);
    };
    seed("fuzz_zidu_records", "spl", file(zf::spl_file(1), zidu::kSplRecord));
    seed("fuzz_zidu_records", "mon", file(zf::mon_file(1), zidu::kMonRecord));
    seed("fuzz_zidu_records", "tem_a",
         file(zf::tem_file(1, zidu::kTemLayoutA), zidu::kTemLayoutA.tem_record_bytes));
    seed("fuzz_zidu_records", "tem_b",
         file(zf::tem_file(1, zidu::kTemLayoutB), zidu::kTemLayoutB.tem_record_bytes));
    seed("fuzz_zidu_records", "ind", file(zf::ind_file(1), zidu::kIndRecord));
}

void fineview_seeds() {
    namespace fx = fineview::fixtures;
    // Three bytes choose the station (11001 + 3 * the first two) and the days (1 + the third % 3).
    for (int k : {0, 1, 2}) {
        const int days = 1 + k;
        fx::StationMonthFields m;
        m.station = 11001 + 3 * k;
        m.days = days;
        m.item = [](int d, int h, int s, int item) {
            return static_cast<std::int16_t>(d * 100 + h * 6 + s + item);
        };
        fx::StationMonthFields before = m;
        before.station = m.station - 3;
        std::vector<fx::StationMonthFields> months = k ? std::vector{before, m} : std::vector{m};
        seed("fuzz_ten_minute_file", "days" + std::to_string(days),
             byte(0) + byte(k) + byte(k) + fx::ten_minute_file(months));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzzseeds CORPUS_FOLDER\n");
        return 2;
    }
    out_root = argv[1];
    text_seeds();
    frostbook_seeds();
    hazard_seeds();
    shd_seeds();
    zidu_seeds();
    fineview_seeds();
    std::printf("%d seeds written under %s\n", written, out_root.c_str());
    return 0;
}
