// Any bytes as an upper-air rank file: read for a station, item and hour taken from the first bytes, every
// entry of the table turned into its display text, without a crash or a read outside a line; the progress bar
// never leaves its range.
#include "apps/zaviderezu/rank_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

static void check_bar(int v) {
    if (v < 0 || v > 991)
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    zaviderezu::RankSelection sel{401 + data[0] * 2 % 591, 1 + data[1] % 18, (data[2] % 4) * 6 + 3};
    char path[] = "/tmp/fuzz_rank_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return 0;
    std::size_t n = size - 3;
    if (n > 0 && write(fd, data + 3, n) != static_cast<ssize_t>(n)) {
        close(fd);
        unlink(path);
        return 0;
    }
    close(fd);
    // Made once, on the heap: the table is large.
    static zaviderezu::RankTable& table = *new zaviderezu::RankTable();
    zaviderezu::read_rank_file(path, sel, table, check_bar);
    unlink(path);
    std::size_t total = 0;
    for (int m = 1; m <= 13; ++m)
        for (int l = 1; l <= 25; ++l)
            for (int k = 1; k <= 10; ++k)
                total += zaviderezu::rank_cell_text(table, sel.item, m, l, k).size();
    return total == 1 ? 0 : 0;
}
