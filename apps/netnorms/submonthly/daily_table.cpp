/*
 * Turns the lines of a station's daily file into a table by month, day and element slot, and gives
 * the row arithmetic for showing it. Reading clears the table first and then lets the line keeper
 * fill in what the file holds.
 */
#include "apps/netnorms/submonthly/daily_table.h"

#include "shared/normals/normals_record.h"

#include <algorithm>

namespace netnorms {

namespace nr = shared::normals;

// Slot 6 is shared by the codes not listed, so their lines overwrite one another there and cannot
// disturb the shown elements.
int day_slot(int code, bool snow) {
    if (snow)
        return code == 6200 ? 1 : code == 6300 ? 2 : 6;
    switch (code) {
    case 500:
        return 1;
    case 600:
        return 2;
    case 700:
        return 3;
    case 4000:
        return 4;
    case 3500:
        return 5;
    default:
        return 6;
    }
}

bool keep_day_lines(const std::vector<std::string>& lines, const std::string& station, bool snow, DayData& t,
                    const std::function<void(int)>& line_read) {
    bool nensu = false;
    each_station_record(
        lines, "25", station, nr::parse_daily_normals_line, line_read, [&](const nr::NormalsRecord& rec) {
            // A month outside the year has no place in the table.
            if (rec.month < 1 || rec.month > 12)
                return;
            const auto s = static_cast<std::size_t>(day_slot(rec.element, snow));
            // Years and period are held per element, not per month: the last line read for a slot
            // decides them.
            t.years[s] = rec.years;
            t.first_year[s] = rec.first_year;
            t.last_year[s] = rec.last_year;
            if (rec.years >= 8)
                nensu = true;
            for (int d = 1; d <= 31; ++d) {
                std::int32_t v = 0;
                // A cell that cell_value refuses keeps what the table held, which after
                // read_day_data's clearing is kMissing.
                if (nr::cell_value(rec.cells[static_cast<std::size_t>(d - 1)], v))
                    t.v[static_cast<std::size_t>(rec.month)][static_cast<std::size_t>(d)][s] = v;
            }
        });
    return nensu;
}

DayRead read_day_data(const std::string& data_path, const std::string& fuken_code, const std::string& station,
                      bool snow, DayData& t, const std::function<void(int)>& line_read) {
    // Days without a line must read as missing, not as 0, which would pass for a real normal.
    for (auto& month : t.v)
        for (auto& day : month)
            day.fill(nr::kMissing);
    t.years.fill(nr::kMissing);
    t.first_year.fill(0);
    t.last_year.fill(0);
    return read_station_file(data_path, "daily", "d_", fuken_code, station,
                             [&](const std::vector<std::string>& lines) {
                                 return keep_day_lines(lines, station, snow, t, line_read);
                             });
}

int leap_days(int month) {
    constexpr int days[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? days[month] : 0;
}

// Five heading rows come first, then a gap row after every fifth day. Day 5 is row 9 and day 6 row
// 11. The cap of 5 gaps lets day 31 follow day 30 directly, in rows 39 and 40.
int day_row(int day) {
    return 4 + day + std::min((day - 1) / 5, 5);
}

} // namespace netnorms
