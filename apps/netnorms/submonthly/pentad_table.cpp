#include "apps/netnorms/submonthly/pentad_table.h"

#include "apps/netnorms/submonthly/daily_table.h"
#include "shared/normals/normals_record.h"

namespace netnorms {

namespace nr = shared::normals;

int hanjun_element(int code) {
    // The same five elements as the daily table's, without a slot for the rest.
    const int slot = day_slot(code, false);
    return slot == 6 ? 0 : slot;
}

bool keep_hanjun_lines(const std::vector<std::string>& lines, const std::string& station, HanjunData& t,
                       const std::function<void(int)>& line_read) {
    bool nensu = false;
    each_station_record(
        lines, "24", station, [](const std::string& l) { return nr::parse_normals_line(l, 73); }, line_read,
        [&](const nr::NormalsRecord& rec) {
            // A line of another element has no column: it would overwrite one that belongs to another.
            const int e = hanjun_element(rec.element);
            if (e == 0)
                return;
            auto& el = t[static_cast<std::size_t>(e)];
            el[1][13] = rec.years;
            el[2][13] = rec.first_year;
            el[3][13] = rec.last_year;
            if (rec.years > 7)
                nensu = true;
            for (int k = 1; k <= 73; ++k) {
                const int m = k == 73 ? 2 : (k - 1) / 6 + 1;
                const int p = k == 73 ? 7 : k - 6 * (m - 1);
                std::int32_t v = 0;
                if (nr::cell_value(rec.cells[static_cast<std::size_t>(k - 1)], v))
                    el[static_cast<std::size_t>(p)][static_cast<std::size_t>(m)] = v;
            }
        });
    return nensu;
}

HanjunRead read_hanjun_data(const std::string& data_path, const std::string& fuken_code,
                            const std::string& station, HanjunData& t,
                            const std::function<void(int)>& line_read) {
    for (auto& e : t)
        for (auto& p : e)
            p.fill(nr::kMissing);
    return read_station_file(data_path, "month_basis_5day", "mb5d_", fuken_code, station,
                             [&](const std::vector<std::string>& lines) {
                                 return keep_hanjun_lines(lines, station, t, line_read);
                             });
}

int pentads_of(int month) {
    return month == 2 ? 7 : 6;
}

int pentad_row(int month, int pentad) {
    int row = 3;
    for (int m = 1; m < month; ++m)
        row += pentads_of(m) + 1;
    return row + pentad;
}

std::string pentad_caption(int month, int pentad) {
    static const char* const first[5] = {" 1- 5日", " 6-10日", "11-15日", "16-20日", "21-25日"};
    if (pentad <= 5)
        return first[pentad - 1];
    if (month == 2)
        return pentad == 6 ? "26-28日" : "26-29日";
    return month == 4 || month == 6 || month == 9 || month == 11 ? "26-30日" : "26-31日";
}

} // namespace netnorms
