/*
 * Sorts one station's daily normals lines into a table by month, day and element, and turns the
 * 366 columns of a leap year into dates. The table must be cleared first, since keep_daily_lines
 * writes only what the lines hold and leaves the rest as it was. Its writes start at 1 for months,
 * days and slots, so their numbers serve as indexes directly.
 */
#include "apps/drifttable/submonthly/daily_tables.h"

#include "shared/normals/normals_record.h"

namespace drifttable {

namespace nr = shared::normals;

void clear_nichi_table(NichiTable& t) {
    for (auto& m : t)
        for (auto& d : m)
            d.fill(nr::kMissing);
}

// Slot 1 holds the 24-hour difference and slot 2 the depth, the order of kElements in the daily
// window; ten_day_slot numbers 6200 and 6400 the other way round.
int daily_slot(int code) {
    return code == 6400 ? 1 : code == 6200 ? 2 : 3;
}

bool keep_daily_lines(const std::vector<std::string>& lines, std::string_view station, NichiTable& t) {
    bool enough = false;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_daily_normals_line(line);
        if (r.kind != "35" || r.station != station || r.month < 1 || r.month > 12)
            continue;
        const auto e = static_cast<std::size_t>(daily_slot(r.element));
        auto& month = t[static_cast<std::size_t>(r.month)];
        month[32][e] = r.years;
        month[33][e] = r.first_year;
        month[34][e] = r.last_year;
        for (int d = 1; d <= nr::kDailyCells; ++d) {
            std::int32_t v = 0;
            if (nr::cell_value(r.cells[static_cast<std::size_t>(d - 1)], v))
                month[static_cast<std::size_t>(d)][e] = v;
        }
        if (r.years > 7)
            enough = true;
    }
    return enough;
}

int leap_month_days(int month) {
    constexpr int kDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kDays[month] : 0;
}

MonthDay leap_date(int column) {
    int m = 1;
    // Column 60 gives 60 - 31 = 29 in February. The stop at December ends the loop for a column
    // above 366, which would otherwise run on through months of 0 days.
    while (m < 12 && column > leap_month_days(m)) {
        column -= leap_month_days(m);
        ++m;
    }
    return {m, column};
}

std::string daily_file(const std::string& data_path, const std::string& area, const std::string& station) {
    return data_path + "\\normal_voluntsnow\\daily\\area" + area + "\\nml_vltsnw_d_" + station + ".csv";
}

} // namespace drifttable
