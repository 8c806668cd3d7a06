// Any bytes as each binary file of an upper-air station-month (.ind, .spl, .mon, .tem in both layouts, .win):
// the day-1 search and the day reads stay inside the file and end, whatever the words say.
#include "apps/zidu/readers/station_month.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // The first two bytes choose the station number searched for and the entry; the rest is the file.
    int station = data[0] | (data[1] << 8);
    int entry = 1 + data[0] % 3;
    std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    long sum = 0;
    auto run = [&](int block, int record, int per_day, int slot, int days, int words) {
        platform::files::BinaryReader f(bytes);
        std::vector<zidu::Words> out;
        auto e =
            zidu::read_day_records(f, "x", entry, block, record, per_day, slot, days, station, words, out);
        sum += static_cast<long>(out.size()) + static_cast<int>(e.problem);
    };
    for (int t = 1; t <= 4; ++t) {
        run(zidu::kSplBlock, zidu::kSplRecord, 4, t, 31, 256);
        run(zidu::kMonBlock, zidu::kMonRecord, 4, t, 1, 896);
        run(zidu::kWinBlock, zidu::kWinRecord, 4, t, 28, 896);
        for (const auto& layout : {zidu::kTemLayoutA, zidu::kTemLayoutB})
            run(zidu::kTemBlockRecords * layout.tem_record_bytes, layout.tem_record_bytes, 4, t, 29,
                layout.tem_record_bytes / 2);
    }
    platform::files::BinaryReader f(bytes);
    std::vector<zidu::IndDay> ind;
    auto e = zidu::read_ind(f, "x", entry, station, 30, ind);
    for (const auto& d : ind)
        sum += d.data(1, 18) + static_cast<long>(d.marks[3].size());
    sum += zidu::tem_layout_for(static_cast<std::int64_t>(bytes.size()), station).tem_points;
    return sum == -1 && e ? 1 : 0;
}
