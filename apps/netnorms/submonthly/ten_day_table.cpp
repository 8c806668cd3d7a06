#include "apps/netnorms/submonthly/ten_day_table.h"

#include "shared/normals/normals_record.h"

namespace netnorms {

namespace nr = shared::normals;

int jun_slot(int code, bool snow) {
    auto boundary = [&](int first, int base) -> int {
        return code >= first && code <= first + 3 ? base + 2 * (code - first) : 0;
    };
    if (snow) {
        if (int s = boundary(6222, 12))
            return s;
        if (int s = boundary(6322, 22))
            return s;
        return code == 6200 ? 1 : code == 6300 ? 2 : 6;
    }
    for (auto [first, base] : {std::pair{522, 12}, std::pair{4022, 22}, std::pair{3522, 32}})
        if (int s = boundary(first, base))
            return s;
    switch (code) {
    case 500:
        return 1;
    case 600:
        return 2;
    case 700:
        return 3;
    case 2600:
        return 4;
    case 4000:
        return 5;
    case 3500:
        return 6;
    default:
        return 7;
    }
}

bool keep_jun_lines(const std::vector<std::string>& lines, const std::string& station, bool snow, JunData& t,
                    const std::function<void(int)>& line_read) {
    bool nensu = false;
    each_station_record(
        lines, "22", station, [](const std::string& l) { return nr::parse_normals_line(l, 36); }, line_read,
        [&](const nr::NormalsRecord& rec) {
            auto& slot = t[static_cast<std::size_t>(jun_slot(rec.element, snow))];
            slot[13][1] = rec.years;
            slot[13][2] = rec.first_year;
            slot[13][3] = rec.last_year;
            if (rec.years >= 8)
                nensu = true;
            for (int k = 0; k < 36; ++k) {
                std::int32_t v = 0;
                if (nr::cell_value(rec.cells[static_cast<std::size_t>(k)], v))
                    slot[static_cast<std::size_t>(k / 3 + 1)][static_cast<std::size_t>(k % 3 + 1)] = v;
            }
        });
    return nensu;
}

JunRead read_jun_data(const std::string& data_path, const std::string& fuken_code, const std::string& station,
                      bool snow, JunData& t, const std::function<void(int)>& line_read) {
    for (auto& slot : t)
        for (auto& month : slot)
            month.fill(nr::kMissing);
    return read_station_file(data_path, "month_basis_10day", "mb10d_", fuken_code, station,
                             [&](const std::vector<std::string>& lines) {
                                 return keep_jun_lines(lines, station, snow, t, line_read);
                             });
}

} // namespace netnorms
