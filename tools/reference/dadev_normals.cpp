// Writes dadev's normals file (surf_normal_7element.csv) from a demo disc's surface normals: the lines of the
// seven elements the comparisons read, all thirteen cells (the twelve months and the year), of each of the
// viewer's stations as the disc's monthly normals hold them, so that a station's month has one normal in
// every program.
#include "shared/normals/fixtures.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/dadev_climate.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    namespace nm = shared::normals;
    if (argc != 3) {
        std::fprintf(stderr, "usage: dadev_normals DISC FILE\n");
        return 2;
    }
    std::vector<std::string> lines{
        "種別,地点,要素,年数,開始年,終了年,1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月,年"};
    for (int index : dadev_demo::kStations) {
        const std::string number = std::to_string(47000 + index);
        const std::filesystem::path monthly =
            std::filesystem::path(argv[1]) / shared::fixtures::monthly_normals_path(number);
        const auto read = nm::read_normals_lines(monthly.string());
        if (!read) {
            std::fprintf(stderr, "dadev_normals: %s cannot be read\n", monthly.c_str());
            return 1;
        }
        std::size_t found = 0;
        for (const std::string& l : read->lines) {
            const int element = nm::parse_normals_line(l, 13).element;
            if (std::find(std::begin(dadev_demo::kNormalElements), std::end(dadev_demo::kNormalElements),
                          element) != std::end(dadev_demo::kNormalElements))
                lines.push_back(l), ++found;
        }
        if (found != std::size(dadev_demo::kNormalElements)) {
            std::fprintf(stderr, "dadev_normals: %s holds %zu of the seven elements\n", monthly.c_str(),
                         found);
            return 1;
        }
    }
    std::filesystem::path out = std::filesystem::absolute(argv[2]);
    return shared::fixtures::write_normals_file(out.parent_path(), out.filename().string(), lines) ? 0 : 1;
}
