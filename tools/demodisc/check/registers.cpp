// The registers' heads (surface/genbo/yyyy/47nnn/sdyyyymm.nnn): a register is of the station, year and month
// its folder and name give, and every register of a station describes the same place (its office's name and
// address, its latitude and longitude, its instruments' heights and its gravity) as the others do, and its
// position as the station index of its month (idsyyyymm.csv) gives it.
#include "apps/dadev/station_lists.h"
#include "shared/formats/sd_register_file.h"
#include "tools/demodisc/check/report.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace demodisc {
namespace {

namespace fs = std::filesystem;
namespace sd = shared::sd;

// What a register says of its place, as one text to compare with the station's other registers.
std::string place_of(const sd::Header& h) {
    std::string s = h.address + " latitude " + std::to_string(h.latitude_word) + " longitude " +
                    std::to_string(h.longitude_word) + " gravity " + std::to_string(h.gravity_word) + " heights";
    for (unsigned v : h.heights)
        s += " " + std::to_string(v);
    return s + (h.long_term ? " long-term" : "");
}

void register_heads(CheckReport& r) {
    std::map<long, std::map<std::string, std::vector<fs::path>>> places; // station -> place -> registers
    std::map<std::string, std::map<long, std::pair<double, double>>> indexed; // yyyymm -> station -> position
    r.each_file("surface/genbo", "ids(\\d{6})\\.csv", [&](const fs::path& path, const std::smatch& m) {
        for (const auto& s : dadev::read_station_index(path.string(), std::stoi(m[1].str().substr(0, 4)), true).stations)
            indexed[m[1]][47000 + s.no] = {s.lat / 100.0, s.lon / 100.0}; // hundredths of a degree
    });
    r.each_file("surface/genbo", "sd(\\d{4})(\\d{2})\\.(\\d{3})", [&](const fs::path& path, const std::smatch& m) {
        const auto f = sd::RegisterFile::from_bytes(read_bytes(path));
        if (!f.has_header())
            return;
        const sd::Header h = f.header();
        const int year = std::stoi(m[1]), month = std::stoi(m[2]);
        const long station = 47000 + std::stol(m[3]);
        const std::string folder = path.parent_path().filename().string(),
                          year_folder = path.parent_path().parent_path().filename().string();
        if (h.station != station || h.year != year || h.month != month || folder != std::to_string(station) ||
            year_folder != m[1].str())
            r.breach(path, "a register of station " + std::to_string(h.station) + ", " + std::to_string(h.year) + "-" +
                               std::to_string(h.month) + " in the file of station " + std::to_string(station) +
                               ", " + m[1].str() + "-" + m[2].str() + " (folder " + year_folder + "/" + folder + ")");
        places[station][place_of(h)].push_back(path);
        const auto in = indexed.find(m[1].str() + m[2].str());
        if (in == indexed.end())
            return;
        const auto at = in->second.find(station);
        if (at == in->second.end())
            return;
        const double latitude = h.latitude_degrees + h.latitude_minutes / 60,
                     longitude = h.longitude_degrees + h.longitude_minutes / 60;
        if (std::abs(latitude - at->second.first) > 0.01 || std::abs(longitude - at->second.second) > 0.01)
            r.breach(path, "a register at " + std::to_string(latitude) + " N " + std::to_string(longitude) +
                               " E where ids" + m[1].str() + m[2].str() + ".csv places station " +
                               std::to_string(station) + " at " + std::to_string(at->second.first) + " N " +
                               std::to_string(at->second.second) + " E");
    });
    // A station's registers describe one place: those that describe another than most of them are told.
    for (const auto& [station, described] : places)
        tell_the_few(described, [&, station = station](const fs::path& f, const std::string& place,
                                                       const std::string& usual, std::size_t most) {
            r.breach(f, "station " + std::to_string(station) + "'s register describes \"" + place + "\" where " +
                            std::to_string(most) + " of its registers describe \"" + usual + "\"");
        });
}

CHECK_RULE("registers: each of its station, year and month, its station's place as the others and the index give it",
           register_heads);

} // namespace
} // namespace demodisc
