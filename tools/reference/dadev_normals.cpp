// Writes dadev's normals file (surf_normal_7element.csv): synthetic 1971-2000 normals of the demo stations
// for the seven elements the comparisons read, all thirteen cells (the twelve months and the year), drawn
// from the same climate as the demo disc; a few cells flagged "0" (no normal) and "6" (shown as "-").
#include "shared/normals/fixtures.h"
#include "tools/demodisc/dadev_climate.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using dadev_demo::Climate;
namespace fx = shared::fixtures;

int tenths(double v) {
    return static_cast<int>(std::lround(v * 10));
}
bool winter(int m) {
    return m <= 3 || m >= 11;
}

fx::NormalsLineFields line(const Climate& c, int element) {
    fx::NormalsLineFields f;
    f.station = std::to_string(47000 + c.index);
    f.element = element;
    double year_sum = 0;
    for (int m = 1; m <= 13; ++m) {
        double t = m <= 12 ? dadev_demo::month_mean(c, m) : c.mean;
        int v = 0;
        switch (element) {
        case 100:
            v = tenths(1013.0 + (winter(m) ? 3 : -2));
            break;
        case 500:
            v = tenths(t);
            break;
        case 2000:
            v = static_cast<int>(std::lround(c.humidity + (m >= 6 && m <= 9 ? 6 : 0)));
            break;
        case 3500:
            v = m <= 12 ? tenths(150 + 40 * std::sin(dadev_demo::kPi * (m - 2) / 12)) : tenths(year_sum);
            break;
        case 4000:
            v = m <= 12 ? tenths(demodisc::rain::month_total(c.regime, c.year_mm, m)) : tenths(year_sum);
            break;
        default: // 6000, 6200: snow, none outside winter
            v = m <= 12 ? (winter(m) ? static_cast<int>(c.snow * (element == 6000 ? 1.6 : 0.9)) : 0)
                        : static_cast<int>(c.snow * (element == 6000 ? 6 : 1));
        }
        if (m <= 12 && (element == 3500 || element == 4000))
            year_sum += v / 10.0;
        f.cells.push_back(fx::present(v));
    }
    bool snowless = c.snow == 0;
    if ((element == 6000 || element == 6200) && snowless)
        for (auto& cell : f.cells)
            cell = fx::not_applicable();
    // The mountain station has no pressure or sunshine normals.
    if (c.index == 639 && (element == 100 || element == 3500))
        for (auto& cell : f.cells)
            cell = fx::missing();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dadev_normals FILE\n");
        return 2;
    }
    std::vector<std::string> lines{
        "種別,地点,要素,年数,開始年,終了年,1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月,年"};
    for (const auto& c : dadev_demo::kStations)
        for (int e : {100, 500, 2000, 3500, 4000, 6000, 6200})
            lines.push_back(fx::normals_line(line(c, e)));
    std::filesystem::path out = std::filesystem::absolute(argv[1]);
    return fx::write_normals_file(out.parent_path(), out.filename().string(), lines) ? 0 : 1;
}
