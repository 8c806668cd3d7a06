#include "apps/netnorms/area_tables/area_monthly.h"

#include "apps/netnorms/submonthly/table_pattern.h"
#include "platform/text/strings.h"
#include "shared/normals/normals_record.h"

namespace netnorms {

namespace nr = shared::normals;

void keep_area_lines(const std::vector<std::string>& lines, const char* kind, const std::string& station,
                     int yoso_code, int cells, int first_item, bool keep_years, AreaRow& row) {
    for (const std::string& l : lines) {
        nr::NormalsRecord rec = nr::parse_normals_line(l, cells);
        if (rec.kind != kind || rec.station != station || rec.element != yoso_code)
            continue;
        if (keep_years) {
            row[26] = rec.years;
            row[27] = rec.first_year;
            row[28] = rec.last_year;
        }
        for (int k = 1; k <= cells && first_item + k - 1 <= 25; ++k) {
            std::int32_t v = 0;
            if (nr::cell_value(rec.cells[static_cast<std::size_t>(k - 1)], v))
                row[static_cast<std::size_t>(first_item + k - 1)] = v;
        }
    }
}

bool has_three_month(int c) {
    for (int code : {500, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 3500, 4000, 6200, 6300})
        if (c == code)
            return true;
    return false;
}

std::string area_value_text(std::int32_t v, int yoso_code) {
    const bool whole = yoso_code == 6200 || yoso_code == 6300;
    return normals_text(v, !whole, "##0.0", "####0");
}

std::string station_cell(const std::string& entry) {
    const std::size_t at = entry.find('(');
    return platform::text::left(at == std::string::npos ? entry : entry.substr(0, at), 20);
}

} // namespace netnorms
