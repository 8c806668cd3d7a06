#pragma once
// zidu's station-months as the rules of the upper air walk them: each definition file under upperair read,
// with the month it is of and the paths of the station-month's five data files beside it.
#include "apps/zidu/readers/station_month.h"
#include "tools/demodisc/check/report.h"
#include "tools/demodisc/climate.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace demodisc {

struct StationMonth {
    zidu::DefFile def;
    int year = 0, month = 0, days = 0;
    bool ship = false; // a research ship's (pc) files
    std::filesystem::path def_file, spl, mon, tem, win, ind;
    std::int64_t tem_length = 0;

    // The designated levels, temperature-humidity points and wind points of one observation slot of every day
    // of a station's block (entry 1..21); false when one of the three does not read.
    bool read_slot(int entry, int station, int slot, std::vector<zidu::Words>& spl_days,
                   std::vector<zidu::Words>& tem_days, std::vector<zidu::Words>& win_days) const {
        const int rb = zidu::tem_layout_for(tem_length, station).tem_record_bytes;
        return !zidu::read_day_records(spl.string(), entry, zidu::kSplBlock, zidu::kSplRecord, 4, slot, days, station,
                                       zidu::kSplRecord / 2, spl_days) &&
               !zidu::read_day_records(tem.string(), entry, zidu::kTemBlockRecords * rb, rb, 4, slot, days, station,
                                       rb / 2, tem_days) &&
               !zidu::read_day_records(win.string(), entry, zidu::kWinBlock, zidu::kWinRecord, 4, slot, days, station,
                                       zidu::kWinRecord / 2, win_days);
    }
};

// Calls f for every station-month whose definition file reads and whose .tem file is there.
inline void each_station_month(CheckReport& r, const std::function<void(const StationMonth&)>& f) {
    r.each_file("upperair", "(ks|pc)(\\d{4})(\\d{2})\\.def", [&](const std::filesystem::path& path, const std::smatch& m) {
        StationMonth s;
        if (zidu::read_def(path.string(), s.def))
            return;
        s.year = std::stoi(m[2]), s.month = std::stoi(m[3]), s.days = climate::days_in(s.year, s.month);
        s.ship = m[1] == "pc";
        s.def_file = s.spl = s.mon = s.tem = s.win = s.ind = path;
        s.spl.replace_extension(".spl"), s.mon.replace_extension(".mon"), s.tem.replace_extension(".tem");
        s.win.replace_extension(".win"), s.ind.replace_extension(".ind");
        std::error_code ec;
        const auto length = std::filesystem::file_size(s.tem, ec);
        if (ec)
            return;
        s.tem_length = static_cast<std::int64_t>(length);
        f(s);
    });
}

} // namespace demodisc
