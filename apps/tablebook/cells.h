#pragma once
// The finished text cells of the annual report's tables: table 11 (the left page of the monthly values),
// table 12 (the right page) and table 60 (the monthly maximum 24-hour precipitation). Every cell is formatted
// once here, its RemarkCode's mark added and right-aligned in the fixed width of its row; the grids, the
// clipboard, the prints and the CSV file use the cells as they stand.
#include "apps/tablebook/sa_record.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tablebook {

using shared::s10dm::S10dmData;

// Text cells by row (1..rows), column (1..cols) and station (1..stations); all start empty.
class CellTable {
  public:
    CellTable() = default;
    CellTable(int rows, int cols, int stations) { resize(rows, cols, stations); }
    void resize(int rows, int cols, int stations);
    void release() { resize(0, 0, 0); }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int stations() const { return stations_; }
    // The empty text outside the table.
    const std::string& at(int row, int col, int station) const;
    void set(int row, int col, int station, std::string text);

  private:
    int rows_ = 0, cols_ = 0, stations_ = 0;
    std::vector<std::string> cells_;
};

// The mark rules of the chosen year: the coding from 1991, or the older one.
std::string remark_append(std::string_view text, int code, std::string_view sel_year);
// The same by whether the year is 1991 or later, for a table that writes many cells of one year.
std::string remark_append(std::string_view text, int code, bool from_1991);

// A value as "#0.0" (tenths cells) or plain digits.
std::string tenths_text(std::int32_t raw);

// The text right-aligned in n characters, a longer one cut to its first n (every character counts one).
std::string fit(std::string_view text, int n);

// The widths of the rows of table 11 (rows 1..25) and table 12 (rows 1..26).
int tbl11_width(int row);
int tbl12_width(int row);

// The station records a builder reads: one of each per station, in the order of reading (element 0 unused).
struct StationRecords {
    const std::vector<SaData>* sa = nullptr;
    const std::vector<S10dmData>* s10dm = nullptr;
};

using Progress = std::function<void(int station)>;

// Table 11: rows 1..26 (26 the key row: the station index), columns 1..13 of stations 1..count.
void build_tbl11(const StationRecords& r, int count, std::string_view sel_year, CellTable& cells,
                 const Progress& progress = {});
// Table 12: rows 1..27 (26 the month heading, 27 the key row).
void build_tbl12(const StationRecords& r, int count, std::string_view sel_year, CellTable& cells,
                 const Progress& progress = {});
// Table 60 (column 1 only): rows 1..12 the months (value part of 7 characters and the day part of 3), 13 the year (value and
// the month.day date part of 6), 14 the key.
void build_tbl60(const StationRecords& r, int count, std::string_view sel_year, CellTable& cells,
                 const Progress& progress = {});

// The year-date column of table 60's grid: blank when the 7-character value part reads as no number or 0.
bool tbl60_year_date_blank(std::string_view year_cell);

} // namespace tablebook
