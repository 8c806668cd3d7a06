#pragma once
// The cell texts of tables 20 and 30, turned from their lines of the annual-report table file by their own
// mark table (not the statistics' marks).
#include "apps/tablebook/further_tables/annual_report.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tablebook::further {

// The mark table of tables 20 and 30: "0", "2" seven blanks, "1" "X ", "3", "4", "9" the value and "*", "5" the
// value and ")", "6" "- ", "7", "8" the value and a blank; any other character leaves the cell as it was
// (empty optional).
std::optional<std::string> report_mark(std::string_view value, char code);

// A five-character value field by the numeric-prefix rule (blanks skipped, a field without digits 0).
long field_number(std::string_view field);
// "##0.0" of a number in tenths.
std::string tenths(long n);

// Table 20: [period 1..73][column 1..12]: column 1 the span "mm.dd-mm.dd", columns 2..12 the cells (10
// characters in column 2, 7 in the others).
using Tbl20Data = std::array<std::array<std::string, 13>, 74>;
Tbl20Data tbl20_data_henkan(const std::array<Line, 74>& lines);

// Table 30: [position 1..6][month 1..13][column 1..25]: column 1 the month label in 4 characters, columns
// 2..25 the 24 cells; positions 1..count converted, the others empty.
using Tbl30Data = std::array<std::array<std::array<std::string, 26>, 14>, 7>;
Tbl30Data tbl30_data_henkan(const StationLines& lines, int count);
int tbl30_width(int column); // 2..25

// Table 40: [position 1..6][row 1..13][column 1..19]: the station number, the first five characters of its
// name, the row label, and the 16 day counts with the table's own marks, each in 4 characters.
using Tbl40Text = std::array<std::array<std::array<std::string, 20>, 14>, 7>;
std::string tbl40_mark(std::string_view value, char flag);
Tbl40Text tbl40_data_henkan(const StationLines& lines, int count, const StationNames& names);

// Table 50: one row of 12 fields a kept line (station number, first five characters of its name, the month and
// day parts of four dates and two day counts, with the table's marks; 88 under flag "8" stands for none).
using Tbl50Row = std::array<std::string, 13>;
Tbl50Row tbl50_row(const Line& l, const StationNames& names);

// Tables 71 and 72: cells 1..26 of a kept line (the station, then the month, day, count and amount cells of
// the longest wet and dry spells with the table's own codes); cell 27 stays empty.
struct SpellRow {
    std::array<std::string, 28> cells;
    std::array<bool, 28> written{}; // false where the code was none of the table's
    const std::string& operator[](std::size_t i) const { return cells[i]; }
};
SpellRow spell_row(const Line& l, const StationNames& names);
// A cell's usual length on the printed line: 3 for a month or day part, 4 for a count, 7 for a total.
int spell_cell_length(int cell);

} // namespace tablebook::further
