/*
 * Sorts 10-day normals lines into a table of all elements of one station, or into a single row for
 * one element. Both ways parse 36 cells and go through store, but they differ in the flag rule and
 * in how a line is picked. Neither clears its target, so that must be done first, or old values
 * stay where no line writes.
 */
#include "apps/drifttable/submonthly/ten_day_tables.h"

#include "shared/normals/normals_record.h"

namespace drifttable {

namespace nr = shared::normals;

namespace {
constexpr int kCells = 36;

// How a flag is read: compared as a character, or taken as a number, where a blank or any other character
// that is no digit reads 0, the missing flag.
enum class FlagRule { character, number };

// On a flag that is no digit the number rule overwrites the cell with missing, while the character
// rule returns false and leaves the old value standing.
bool flag_value(const nr::NormalsCell& c, FlagRule rule, std::int32_t& out) {
    if (rule == FlagRule::number && (c.flag_char < '0' || c.flag_char > '9')) {
        out = nr::kMissing;
        return true;
    }
    return nr::cell_value(c, out);
}

// The years and the 36 cells of a line into month 13 and months 1..12 of a row.
void store(const nr::NormalsRecord& r, JunRow& row, FlagRule rule) {
    row[13][1] = r.years;
    row[13][2] = r.first_year;
    row[13][3] = r.last_year;
    // Cell 5 goes to month 4 / 3 + 1 = 2 and period 4 % 3 + 1 = 2, cell 36 to month 12 and period
    // 3.
    for (int k = 1; k <= kCells; ++k) {
        std::int32_t v = 0;
        if (flag_value(r.cells[static_cast<std::size_t>(k - 1)], rule, v))
            row[static_cast<std::size_t>((k - 1) / 3 + 1)][static_cast<std::size_t>((k - 1) % 3 + 1)] = v;
    }
}
} // namespace

void clear_jun_row(JunRow& r) {
    for (auto& m : r)
        m.fill(nr::kMissing);
}

void clear_jun_table(JunTable& t) {
    for (auto& s : t)
        clear_jun_row(s);
}

// The boundary codes take every second slot: 6223 gives 12 + 2 = 14 and 6425 gives 22 + 6 = 28.
// Codes without a slot of their own share 6, where a later line overwrites an earlier one.
int ten_day_slot(int code) {
    if (code == 6200)
        return 1;
    if (code == 6400)
        return 2;
    if (code >= 6222 && code <= 6225)
        return 12 + 2 * (code - 6222);
    if (code >= 6422 && code <= 6425)
        return 22 + 2 * (code - 6422);
    return 6;
}

bool keep_ten_day_lines(const std::vector<std::string>& lines, std::string_view station, JunTable& t) {
    bool enough = false;
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, kCells);
        if (r.kind != "32" || r.station != station)
            continue;
        store(r, t[static_cast<std::size_t>(ten_day_slot(r.element))], FlagRule::number);
        // One line with enough years is sufficient, whatever its element.
        if (r.years >= 8)
            enough = true;
    }
    return enough;
}

void keep_area_ten_day_lines(const std::vector<std::string>& lines, std::string_view station, int code, JunRow& row) {
    for (const std::string& line : lines) {
        nr::NormalsRecord r = nr::parse_normals_line(line, kCells);
        // If several lines match, the last one sets the years and each cell it has a value for.
        if (r.kind == "32" && r.station == station && r.element == code)
            store(r, row, FlagRule::character);
    }
}

std::string ten_day_file(const std::string& data_path, const std::string& area, const std::string& station) {
    return data_path + "\\normal_voluntsnow\\month_basis_10day\\area" + area + "\\nml_vltsnw_mb10d_" + station + ".csv";
}

} // namespace drifttable
