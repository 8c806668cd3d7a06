// Writes the two station lists shipped beside dadev (tokushu.dat and sekisetu.dat) from a demo disc: the
// kinds of the viewer's stations as the demo register gives them, and in the snow list every station of the
// twenty whose monthly normals of snowfall and deepest snow on the disc hold no snow at all as one without
// snow observation, so that a station the disc gives snow is never listed without it.
#include "apps/dadev/fixtures/dadev_writers.h"
#include "platform/files/io.h"
#include "shared/normals/fixtures.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/dadev_climate.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace nm = shared::normals;

// Whether the station's monthly normals on the disc hold snow (a cell of snowfall or deepest snow above 0);
// nothing when they cannot be read or hold neither element.
std::optional<bool> snowy(const std::filesystem::path& disc, int index) {
    const std::filesystem::path monthly =
        disc / shared::fixtures::monthly_normals_path(std::to_string(47000 + index));
    const auto read = nm::read_normals_lines(monthly.string());
    if (!read) {
        std::fprintf(stderr, "dadev_lists: %s cannot be read\n", monthly.c_str());
        return std::nullopt;
    }
    int elements = 0;
    bool snow = false;
    for (const std::string& l : read->lines) {
        const nm::NormalsRecord rec = nm::parse_normals_line(l, 13);
        if (rec.element != 6000 && rec.element != 6200)
            continue;
        ++elements;
        for (const nm::NormalsCell& c : rec.cells)
            snow = snow || c.value > 0;
    }
    if (elements != 2) {
        std::fprintf(stderr, "dadev_lists: %s holds %d of the two snow elements\n", monthly.c_str(),
                     elements);
        return std::nullopt;
    }
    return snow;
}

bool write(const std::filesystem::path& path, const std::string& bytes) {
    if (platform::files::write_file_atomic(path.string(), bytes) == platform::files::FileError::none)
        return true;
    std::fprintf(stderr, "dadev_lists: %s cannot be written\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dadev_lists DISC FOLDER\n");
        return 2;
    }
    const std::filesystem::path disc = argv[1], folder = argv[2];
    std::vector<std::pair<int, std::int32_t>> kinds;
    for (const auto& k : dadev_demo::kKinds)
        kinds.emplace_back(k.station, k.flag);
    std::vector<dadev::fixtures::SnowFields> snow;
    for (int index : dadev_demo::kStations) {
        const auto has = snowy(disc, index);
        if (!has)
            return 1;
        const auto* listed =
            std::find_if(std::begin(dadev_demo::kSnowKinds), std::end(dadev_demo::kSnowKinds),
                         [&](const auto& k) { return k.station == index; });
        if (!*has)
            snow.push_back({index, dadev_demo::kNoSnowObservation, 0});
        else if (listed != std::end(dadev_demo::kSnowKinds))
            snow.push_back({index, listed->flag, listed->flag2});
    }
    std::sort(snow.begin(), snow.end(), [](const auto& a, const auto& b) { return a.station < b.station; });
    return write(folder / "tokushu.dat", dadev::fixtures::kind_file(kinds)) &&
                   write(folder / "sekisetu.dat", dadev::fixtures::snow_file(snow))
               ? 0
               : 1;
}
