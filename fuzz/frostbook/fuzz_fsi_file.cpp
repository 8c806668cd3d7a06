// Any bytes as fsi.txt: the one-station, the earliest/latest and the all-station readers and the menu's probe
// read it without a crash or a write outside the tables, and every stored value turns into its cell text.
#include "apps/frostbook/data_window.h"
#include "apps/frostbook/fsi_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // The readers take the file's lines from memory: no file is written for an input.
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const frostbook::FsiText text = frostbook::fsi_text(bytes);
    // Made once, on the heap: the arrays are large.
    static frostbook::FsiArrays& a = *new frostbook::FsiArrays();
    std::vector<int> codes;
    std::size_t total = 0;
    frostbook::fsi_chiten_read(a, text, data[0] % 1000);
    frostbook::fsi_kyoku_read(a, text, codes);
    for (int j = 1; j <= static_cast<int>(codes.size()); ++j)
        for (int k = 1; k <= 3; ++k)
            total += frostbook::kyoku_cell(a.earliest(k, j)).size() + frostbook::kyoku_cell(a.latest(k, j)).size();
    std::vector<frostbook::ReadItem> items;
    for (int k = 1; k <= 9; ++k)
        items.push_back({k, k});
    frostbook::fsi_all_read(a, text, items, 1 + data[0] % 6, codes);
    if (codes.size() > static_cast<std::size_t>(frostbook::kMaxColumns))
        __builtin_trap();
    for (int j = 1; j <= static_cast<int>(codes.size()); ++j) {
        total += frostbook::record_date_cell(a.earliest(1, j)).size();
        for (int y = frostbook::kFirstSeason; y <= frostbook::kLastSeason; ++y) {
            bool marked = false;
            total += frostbook::day_cell(a.value(1, j, y), true, a.flag(1, j, y) != 0).size();
            total += frostbook::interval_cell(a.value(1, j, y), a.value(2, j, y), a.value(3, j, y), true, false, marked)
                         .size();
        }
    }
    // The probe reads the head of the file: at most 301 lines of 400 bytes.
    auto probe = frostbook::probe_fsi_head(bytes.substr(0, 301 * 400));
    return total > 0 && probe.max_year > 99999 ? 1 : 0;
}
