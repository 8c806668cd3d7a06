// The rules of the normals' five-class divisions: in every normals file that holds them (the surface, network
// and snow normals, monthly, 3-month and 10-day), each period's four boundaries rise, bracket the period's
// normal and stand only beside a normal; they come from each station's own years, so that they are not one
// fixed share of (or step from) the normal everywhere; and the rainy season has an onset and an end normal in
// every region of its table.
#include "apps/baiu/baiu_file.h"
#include "apps/baiu/table_window.h"
#include "shared/normals/normals_record.h"
#include "tools/demodisc/check/report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace demodisc {

namespace {

namespace fs = std::filesystem;
namespace nm = shared::normals;

// The elements' class boundaries of every file of a folder, with the shares (amounts) or steps (temperature)
// of their highest boundary from the normal, by element, to be told apart at the end.
struct Spreads {
    std::map<int, std::vector<double>> of; // by element, over all stations and periods
};

void boundaries_of(CheckReport& r, const std::string& dir, const char* pattern, int cells, Spreads& spreads) {
    r.each_file(dir, pattern, [&](const fs::path& path, const std::smatch&) {
        const auto lines = nm::read_normals_lines(path.string());
        if (!lines)
            return;
        std::map<int, std::vector<nm::NormalsCell>> by_element;
        for (const auto& l : lines->lines) {
            const nm::NormalsRecord rec = nm::parse_normals_line(l, cells);
            by_element[rec.element] = rec.cells;
        }
        for (const auto& [element, row] : by_element) {
            if (element % 100 != 22)
                continue;
            const int base = element - 22;
            const auto normal = by_element.find(base);
            std::array<const std::vector<nm::NormalsCell>*, 4> b{};
            bool all = true;
            for (int k = 0; k < 4; ++k) {
                const auto it = by_element.find(base + 22 + k);
                all = all && it != by_element.end();
                b[static_cast<std::size_t>(k)] = all ? &it->second : nullptr;
            }
            if (normal == by_element.end() || !all) {
                r.breach(path, "element " + std::to_string(base) + ": class boundaries without " +
                                   (all ? "the normal's line" : "all four boundary lines"));
                continue;
            }
            for (std::size_t c = 0; c < row.size() && c < normal->second.size(); ++c) {
                const std::string where = "element " + std::to_string(base) + " cell " + std::to_string(c + 1);
                std::array<long, 4> v{};
                int present = 0;
                for (std::size_t k = 0; k < 4; ++k)
                    if (c < b[k]->size() && (*b[k])[c].flag == nm::NormalsFlag::present)
                        v[k] = (*b[k])[c].value, ++present;
                if (present == 0)
                    continue;
                const nm::NormalsCell& n = normal->second[c];
                if (n.flag != nm::NormalsFlag::present) {
                    r.breach(path, where + ": class boundaries where the normal has no value");
                    continue;
                }
                if (present < 4) {
                    r.breach(path, where + ": " + std::to_string(present) + " of the four class boundaries");
                    continue;
                }
                if (!(v[0] <= v[1] && v[1] <= v[2] && v[2] <= v[3] && v[0] < v[3]))
                    r.breach(path, where + ": class boundaries " + std::to_string(v[0]) + " " + std::to_string(v[1]) +
                                       " " + std::to_string(v[2]) + " " + std::to_string(v[3]) + " do not rise");
                else if (!(v[0] <= n.value && n.value <= v[3]))
                    r.breach(path, where + ": class boundaries " + std::to_string(v[0]) + " .. " + std::to_string(v[3]) +
                                       " do not hold the normal " + std::to_string(n.value));
                else if (base == 500)
                    spreads.of[base].push_back(static_cast<double>(v[3] - n.value));
                else if (n.value >= 50)
                    spreads.of[base].push_back(static_cast<double>(v[3]) / static_cast<double>(n.value));
            }
        }
    });
}

// Boundaries taken from the years differ from station to station and period to period: one share of (or
// step from) the normal for all of a folder's cells of an element is a fixed rule, not the years' spread.
void spread_of_years(CheckReport& r, const std::string& dir, const Spreads& spreads) {
    for (const auto& [element, v] : spreads.of) {
        if (v.size() < 20)
            continue;
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        const double range = element == 500 ? 2 : 0.02 * *hi;
        if (*hi - *lo < range)
            r.breach(r.root / dir, "element " + std::to_string(element) + ": the highest class boundary " +
                                       (element == 500 ? "one step from" : "one share of") +
                                       " the normal in every station and period, not the spread of their years");
    }
}

void class_boundaries(CheckReport& r) {
    struct Folder {
        const char* dir;
        const char* pattern;
        int cells;
    };
    const Folder folders[] = {
        {"normal_surface/monthly", "nml_sfc_m_\\d{5}\\.csv", 13},
        {"normal_surface/3month", "nml_sfc_3m_\\d{5}\\.csv", 12},
        {"normal_surface/month_basis_10day", "nml_sfc_mb10d_\\d{5}\\.csv", 36},
        {"normal_vovezo/monthly", "nml_rkn_m_\\d{5}\\.csv", 13},
        {"normal_vovezo/3month", "nml_rkn_3m_\\d{5}\\.csv", 12},
        {"normal_vovezo/month_basis_10day", "nml_rkn_mb10d_\\d{5}\\.csv", 36},
        {"normal_voluntsnow/monthly", "nml_vltsnw_m_\\d{5}\\.csv", 13},
        {"normal_voluntsnow/3month", "nml_vltsnw_3m_\\d{5}\\.csv", 12},
        {"normal_voluntsnow/month_basis_10day", "nml_vltsnw_mb10d_\\d{5}\\.csv", 36},
    };
    for (const Folder& f : folders) {
        Spreads spreads;
        boundaries_of(r, f.dir, f.pattern, f.cells, spreads);
        spread_of_years(r, f.dir, spreads);
    }
}

// Every region of the rainy season's table has both its normals, the onset and the end.
void rainy_season_regions(CheckReport& r) {
    const fs::path path = r.root / "normal_baiu" / "nml_baiu_period.csv";
    if (!fs::exists(path))
        return;
    baiu::BaiuTable t;
    if (baiu::read_baiu_file(path.string(), t) != baiu::BaiuRead::ok)
        return; // told by the rule of the rainy season's classes
    for (const baiu::Region& region : baiu::kRegions)
        for (int slot : {1, 6}) {
            const int v = t.at(region.code, slot, 1);
            if (v == baiu::kMissing || v == 8888)
                r.breach(path, std::string(region.name) + ": no normal of the " + (slot == 1 ? "onset" : "end"));
        }
}

} // namespace

CHECK_RULE("classes: the normals' class boundaries from the years, about their normals", class_boundaries);
CHECK_RULE("classes: the rainy season's onset and end in every region", rainy_season_regions);

} // namespace demodisc
