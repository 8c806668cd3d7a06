// Any bytes as a daily file: the one-day search (station, month and day from the first bytes) ends without
// a read past the last record, and the daily table keeps its days within 1 to 31.
#include "apps/dadev/day_window.h"
#include "apps/dadev/oneday_window.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    int station = 401 + data[0] % 10, month = 1 + data[1] % 12, day = 1 + data[2] % 31;
    std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    auto file = shared::shd::RecordReader::from_bytes(bytes);
    (void)dadev::search_day(file, station, month, day);
    auto t = dadev::read_day_table(bytes, station, month);
    if (t.days < 0 || t.days > 31)
        __builtin_trap();
    return 0;
}
