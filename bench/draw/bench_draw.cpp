// Laying out a long print: 40 A4 landscape sheets of a ruled table, each with about 60 texts placed by
// coordinates (right-aligned values measured with text_width) and 80 ruled lines. Goal: under 20 ms.
#include "platform/draw/surface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

using platform::draw::Surface;

void lay_out(Surface& s, int pages) {
    const double unit = 567; // a centimetre
    char value[32];
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            s.new_page();
        s.font_name("ＭＳ 明朝").font_size(14).font_bold(true);
        s.current_x(8 * unit).current_y(1.2 * unit);
        s.print("地点別月別平年値一覧表　第" + std::to_string(p + 1) + "表");
        s.font_bold(false).font_name("ＭＳ ゴシック").font_size(9);
        for (int r = 0; r < 59; ++r) {
            int col = r % 13;
            std::snprintf(value, sizeof value, "%7.1f", (p * 59 + r) * 0.7 - 120.0);
            double right = 3.5 * unit + col * 1.9 * unit;
            s.current_x(right - s.text_width(value)).current_y(2.5 * unit + (r / 13) * 0.45 * unit);
            s.print(value);
        }
        s.draw_width(3);
        s.line(1 * unit, 2.3 * unit, 28 * unit, 2.3 * unit);
        s.draw_width(1);
        for (int i = 0; i < 40; ++i)
            s.line(1 * unit, (2.75 + i * 0.45) * unit, 28 * unit, (2.75 + i * 0.45) * unit);
        for (int i = 0; i < 39; ++i)
            s.line((1 + i * 0.7) * unit, 2.3 * unit, (1 + i * 0.7) * unit, 20.75 * unit);
    }
}

void BM_LayOutFortyPages(benchmark::State& state) {
    Surface s;
    s.orientation(platform::draw::orientation::Landscape);
    lay_out(s, 1); // the faces open once per program
    s.kill_doc();
    for (auto _ : state) {
        lay_out(s, 40);
        auto doc = s.end_doc();
        benchmark::DoNotOptimize(doc);
    }
}
BENCHMARK(BM_LayOutFortyPages)->Unit(benchmark::kMillisecond);

void BM_TextWidth(benchmark::State& state) {
    platform::draw::Font f{"ＭＳ Ｐ明朝", 10.5};
    const std::string text = "年間降水量（ｍｍ）  1234.5)";
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::draw::text_width_twips(f, text));
}
BENCHMARK(BM_TextWidth);

} // namespace
