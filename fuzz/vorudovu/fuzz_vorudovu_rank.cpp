// Any bytes as rrank.txt: the area search of a few areas, the station read and the table windows' block read
// from each search's position and every cell of the records formatted, and the bytes cut as records directly,
// without a crash or a read outside the file.
#include "apps/vorudovu/cells.h"
#include "apps/vorudovu/rank_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::size_t n = 0;
    for (std::size_t at = 0; at < bytes.size(); at += vorudovu::kRecordBytes) {
        const auto r = vorudovu::cut_record(bytes.substr(at, vorudovu::kRecordBytes));
        for (const auto& f : r.fields)
            n += vorudovu::rank_cell(static_cast<vorudovu::CellTable>((at / vorudovu::kRecordBytes) % 5), r.item, f).size();
        n += vorudovu::period_text(r.period).size() + static_cast<std::size_t>(r.first_rank_year());
    }
    char path[] = "/tmp/fuzz_vorudovu_XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return 0;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        unlink(path);
        return 0;
    }
    close(fd);
    for (int area : {11, 44, 54, 94}) {
        const vorudovu::AreaSearch s = vorudovu::rankdata_read(path, area);
        n += s.message.size();
        if (s.stations.empty())
            continue;
        // The element and all-extremes tables' reader over the area's block for the stations found.
        std::vector<int> numbers;
        for (const auto& c : s.stations)
            numbers.push_back(static_cast<int>(c.no % 1000));
        n += vorudovu::read_area_block(path, s.region_offset, area, numbers,
                                       [&](const vorudovu::NetworzenitRecord& r, int d) {
                                           n += static_cast<std::size_t>(d) +
                                                vorudovu::rank_cell(vorudovu::CellTable::all_extremes, r.item,
                                                                    r.fields[0])
                                                    .size();
                                       })
                 .size();
        vorudovu::StationRanks ranks;
        n += ranks.read(path, s.region_offset, s.stations.front().no).size();
        for (int item = 0; item <= vorudovu::kMaxItem; ++item)
            for (int m = 1; m <= 13; ++m)
                for (int k = 1; k <= 10; ++k)
                    n += vorudovu::rank_cell(vorudovu::CellTable::station, item, ranks.at(item, m, k)).size();
    }
    unlink(path);
    return n == 1 ? 0 : 0;
}
