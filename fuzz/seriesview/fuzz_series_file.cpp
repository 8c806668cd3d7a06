// Any bytes as the series file: the search for a few series ends with a result and a series that fits it,
// without a crash and without reading outside the file.
#include "apps/seriesview/series_file.h"
#include "fuzz/keep.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/fuzz_series_file." + std::to_string(::getpid());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    fuzz::Keep keep;
    for (auto [v, s] : {std::pair{5, 412}, {0, 0}, {99, 999}, {3, 662}}) {
        seriesview::Series series;
        auto r = seriesview::series_read(path, v, s, series);
        keep(r);
        if (r == seriesview::ReadResult::found) {
            if (series.empty() || series.years() != series.last_year - series.first_year + 1 ||
                series.break_no.size() != series.data.size())
                __builtin_trap();
            keep(series.break_count());
            for (int y = series.first_year; y <= series.last_year; ++y)
                keep(series.year(y)[13].rmk);
        }
    }
    return keep.done();
}
