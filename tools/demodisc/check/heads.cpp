// The heads of the files that say whose and when they are: the station and year (and month) a file's own lines
// give are those of its name and folder (the annual and 10-day statistics, the network's hourly and daily
// files), so that a file read by its name is of the station and time it
// says.
#include "apps/tablebook/sa_record.h"
#include "shared/s10dm/s10dm_data.h"
#include "tools/demodisc/check/report.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace s10 = shared::s10dm;

void told(CheckReport& r, const fs::path& path, const std::string& what, long own, long named) {
    if (own != named)
        r.breach(path, "its head gives " + what + " " + std::to_string(own) + " where its name gives " +
                           std::to_string(named));
}

void statistics_heads(CheckReport& r) {
    r.each_file("surface/annually", "sa(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const tablebook::SaData sa = tablebook::sa_read(read_bytes(path));
        told(r, path, "station", sa.station_index, std::stol(m[2]));
        told(r, path, "year", sa.year, std::stol(m[1]));
        told(r, path, "year folder", std::stol(m[1]), std::stol(path.parent_path().filename().string()));
    });
    r.each_file("surface/10day_monthly", "s10dm(\\d{4})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const s10::S10dmData d = s10::s10dm_read(s10::File::from_bytes(read_bytes(path))).data;
        told(r, path, "station", d.station_index, std::stol(m[2]));
        told(r, path, "year", d.year, std::stol(m[1]));
        told(r, path, "year folder", std::stol(m[1]), std::stol(path.parent_path().filename().string()));
    });
}

// The network's hourly and daily files: a title line, then "STATION NAME ... YYYY/MM".
void network_heads(CheckReport& r) {
    for (const char* kind : {"hourly", "daily"}) {
        const std::string pattern = std::string(kind == std::string("hourly") ? "rh" : "rd") + "(\\d{5})_(\\d{4})(\\d{2})\\.csv";
        r.each_file(std::string("vovezo/") + kind, pattern.c_str(), [&](const fs::path& path, const std::smatch& m) {
            const auto lines = utf8_lines(path);
            if (lines.size() < 2)
                return;
            const std::string& head = lines[1];
            const auto slash = head.rfind('/');
            if (slash == std::string::npos || slash < 4) {
                r.breach(path, "a head without its year and month: \"" + head + "\"");
                return;
            }
            told(r, path, "station", std::atol(head.c_str()), std::stol(m[1]));
            told(r, path, "year", std::atol(head.c_str() + slash - 4), std::stol(m[2]));
            told(r, path, "month", std::atol(head.c_str() + slash + 1), std::stol(m[3]));
        });
    }
}

CHECK_RULE("heads: the statistics files of the station and year of their names", statistics_heads);
CHECK_RULE("heads: the network's files of the station and month of their names", network_heads);

} // namespace
} // namespace demodisc
