// Throughput of the code page 932 conversions and of fixed-column field reading, on text shaped like the data
// files: numbers and blanks around station names, element names and half-width katakana.
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/number_format.h"
#include "platform/text/val.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace text = platform::text;

namespace {

// Times conversions in both directions, field reading and number formatting, each on input
// prepared before the timed loop. sample_cp932 repeats these names in lines until there is enough
// text and converts it, and the decode benchmarks take its bytes whole or cut into lines; the
// encode benchmark first decodes them back to UTF-8. Rates are reported per input byte or per
// item, so runs of different size can be compared.
const char* const kNames[] = {"東京",          "大阪管区気象台", "札幌",        "那覇", "ﾌｨｰﾙﾄﾞ",
                              "日最高気温(℃)", "降水量(㎜)",     "①積雪の深さ", "髙松", "―～－∥￢"};

// About `bytes` bytes of code page 932 lines; `japanese` chooses lines that are mostly two-byte characters.
std::string sample_cp932(std::size_t bytes, bool japanese) {
    std::string utf8;
    unsigned n = 0;
    // Most Japanese characters here take three bytes in UTF-8 and two in code page 932, hence one
    // and a half times as much text is gathered: 1572864 bytes for a sample of 1048576.
    while (utf8.size() < bytes * 3 / 2) {
        char line[160];
        if (japanese)
            std::snprintf(line, sizeof line, "%s%s%s　%s\r\n", kNames[n % 10], kNames[(n + 3) % 10],
                          kNames[(n + 5) % 10], kNames[(n + 7) % 10]);
        else
            std::snprintf(line, sizeof line, "%05u%-12s%8.1f%6.1f ///%7u\r\n", 47000 + n % 1000,
                          kNames[n % 10], 900.0 + (n % 200) * 0.7, -5.0 + (n % 90) * 0.3, n % 9999);
        utf8 += line;
        ++n;
    }
    std::string raw = text::utf8_to_cp932_lossy(utf8);
    // Makes the length exact whatever the conversion gave; a cut can fall inside a line or a
    // two-byte character.
    raw.resize(bytes);
    return raw;
}

void BM_DecodeMixed(benchmark::State& state) {
    std::string raw = sample_cp932(static_cast<std::size_t>(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(text::cp932_to_utf8(raw));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}
BENCHMARK(BM_DecodeMixed)->Arg(1 << 20);

void BM_DecodeJapanese(benchmark::State& state) {
    std::string raw = sample_cp932(static_cast<std::size_t>(state.range(0)), true);
    for (auto _ : state)
        benchmark::DoNotOptimize(text::cp932_to_utf8(raw));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}
BENCHMARK(BM_DecodeJapanese)->Arg(1 << 20);

void BM_DecodeShortLines(benchmark::State& state) {
    // One call per line, as readers that decode line by line do.
    std::string raw = sample_cp932(1 << 20, false);
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < raw.size();) {
        std::size_t end = raw.find('\n', pos);
        // The newline stays with its line, and a last piece without one runs to the end, so the
        // lines add up to raw.size() and the byte count below holds.
        end = end == std::string::npos ? raw.size() : end + 1;
        lines.push_back(raw.substr(pos, end - pos));
        pos = end;
    }
    for (auto _ : state)
        for (const auto& line : lines)
            benchmark::DoNotOptimize(text::cp932_to_utf8(line));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw.size()));
}
BENCHMARK(BM_DecodeShortLines);

void BM_EncodeMixed(benchmark::State& state) {
    std::string utf8 = text::cp932_to_utf8(sample_cp932(1 << 20, false));
    for (auto _ : state)
        benchmark::DoNotOptimize(text::utf8_to_cp932_lossy(utf8));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_EncodeMixed);

// Ten numeric fields of every line of a fixed-column file, read from the raw bytes without decoding.
void BM_FixedColumnFields(benchmark::State& state) {
    std::vector<std::string> lines;
    for (unsigned n = 0; n < 10000; ++n) {
        std::string line;
        // The values lie between -9999 and 10000, so %6d gives exactly six characters and field f
        // starts at column 1 + 6 * f, counted from 1: the last at 55, with the name behind it from
        // 61.
        for (unsigned f = 0; f < 10; ++f) {
            char field[16];
            std::snprintf(field, sizeof field, "%6d", static_cast<int>((n * 37 + f * 101) % 20000) - 9999);
            line += field;
        }
        line += *text::utf8_to_cp932("東京");
        lines.push_back(line);
    }
    for (auto _ : state) {
        double sum = 0;
        for (const auto& line : lines)
            for (std::size_t f = 0; f < 10; ++f)
                sum += text::field_val(line, 1 + 6 * f, 6);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size() * 10));
}
BENCHMARK(BM_FixedColumnFields);

void BM_FormatNumber(benchmark::State& state) {
    std::vector<double> values;
    // Gives 1000 different multiples of 0.1 between -1000.0 and 1000.0 in scattered order:
    // -1000.0, then -208.1, then 583.8.
    for (int i = 0; i < 1000; ++i)
        values.push_back((i * 7919 % 20001 - 10000) * 0.1);
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(text::format_number(v, "###0.0"));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_FormatNumber);

} // namespace
