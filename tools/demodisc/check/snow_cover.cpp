// demodisc --check: the snow cover of neighbours. Snow half a metre deep does not melt away in a midwinter
// thaw at one station while every station of its area at about its height or below keeps its own: in
// depthview's season files, in January and February, a station lies bare on a day only where some neighbour
// no more than 150 m above it (by the heights drifttable's index gives) holds less than 50 cm. Stations much
// lower than their neighbours, nearer the warm coast, may lie bare under deep snow above them; and December's
// first heavy falls, at the edge between rain and snow, may lie at one station and not at the next.
#include "apps/depthview/season_file.h"
#include "apps/drifttable/snow_tables.h"
#include "tools/demodisc/check/report.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using demodisc::CheckReport;

constexpr int kDeep = 50;            // cm a neighbour holds
constexpr double kAbove = 150;       // m a neighbour may stand above the station and still count
constexpr int kFewestNeighbours = 2; // a station with fewer such neighbours is not judged

// The heights of the commissioned snow stations drifttable's index on the disc places, by number.
std::map<int, double> index_heights(CheckReport& r) {
    std::map<int, double> out;
    const fs::path index = r.root / "normal_voluntsnow" / "voluntsnow_station_index.csv";
    if (!fs::exists(index))
        return out;
    ++r.files;
    for (const auto& s : drifttable::read_snow_index(index.string()).stations)
        if (!s.elevation.empty())
            out[s.number] = std::atof(s.elevation.c_str());
    return out;
}

bool midwinter(int month) {
    return month == 1 || month == 2;
}

void check_snow_cover(CheckReport& r) {
    const std::map<int, double> heights = index_heights(r);
    if (heights.empty())
        return;
    r.each_file("vovezo", "dpv\\d+\\.txt", [&](const fs::path& path, const std::smatch&) {
        // The lines of each area and month, of the stations the index places.
        std::map<std::tuple<int, int, int>, std::vector<depthview::SeasonLine>> months;
        std::istringstream in(demodisc::read_bytes(path));
        for (std::string line; std::getline(in, line);) {
            if (line.size() < 140)
                continue;
            const auto l = depthview::parse_season_line(line);
            if (midwinter(l.month) && heights.count(l.area * 1000 + l.number))
                months[{l.area, l.year, l.month}].push_back(l);
        }
        for (const auto& [key, lines] : months)
            for (const auto& s : lines) {
                const int number = s.area * 1000 + s.number;
                const double height = heights.at(number);
                std::vector<const depthview::SeasonLine*> neighbours;
                for (const auto& o : lines)
                    if (&o != &s && heights.at(o.area * 1000 + o.number) <= height + kAbove)
                        neighbours.push_back(&o);
                if (neighbours.size() < static_cast<std::size_t>(kFewestNeighbours))
                    continue;
                for (std::size_t d = 1; d <= 31; ++d) {
                    if (s.depth[d] != 0)
                        continue;
                    std::string held;
                    std::size_t deep = 0, seen = 0;
                    for (const auto* o : neighbours) {
                        const int v = o->depth[d];
                        if (v == depthview::kMissing || v == depthview::kNoValue)
                            continue;
                        ++seen;
                        deep += v >= kDeep;
                        held += (held.empty() ? "" : ", ") + std::to_string(o->area * 1000 + o->number) +
                                " " + std::to_string(v);
                    }
                    if (seen >= static_cast<std::size_t>(kFewestNeighbours) && deep == seen) {
                        r.breach(path, "station " + std::to_string(number) + " " + std::to_string(s.year) +
                                           "/" + std::to_string(s.month) + "/" + std::to_string(d) +
                                           ": bare while its neighbours no higher than " +
                                           std::to_string(static_cast<int>(height + kAbove)) + " m hold " +
                                           held + " cm");
                        break; // one day tells the month
                    }
                }
            }
    });
}

CHECK_RULE("snow cover: no station bare among deep neighbours", check_snow_cover);

} // namespace
