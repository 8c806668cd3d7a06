#pragma once
// The counting of the search table's entries and the summing of the records' damage figures into the cells of
// one area, year, month and item code; the item tables of a kind; the rows of the summary grid and its click
// bands; the texts of the table cells. Nothing here knows a window.
#include "apps/hazardstats/code_table.h"
#include "shared/hazard/event_record.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hazardstats {

inline constexpr int kFirstYear = 1971, kLastYear = 2050;
inline constexpr int kMonths = 13;       // 0..12; month 0 holds events without a month and is never summed
inline constexpr int kNationColumn = 95; // the area code of the nation-total column

// The calendar year of a header's year word: 0 to 15 are 2000 to 2015, 71 to 99 are 1971 to 1999, any other
// value is the year itself.
int year_of_word(long v);

// hazard_counts: one signed 32-bit cell per area 11..94, year 1971..2050, month 0..12 and code 0..99. A run
// counts into a few areas and years of the 6 720: the cells of an area's year are made at its first count,
// and the others read 0.
class HazardCounts {
  public:
    HazardCounts();
    static bool in_bounds(int area, int year, int month, int code);
    std::int32_t at(int area, int year, int month, int code) const;
    // Adds within the cell's range (a sum beyond it stays at the largest value); a cell outside the bounds
    // takes nothing.
    void add(int area, int year, int month, int code, std::int64_t v);
    // Every cell of the area, months 0 to 12 and every year included.
    void clear_area(int area);
    void clear();
    // The sum over the years and months given (months within 1..12 only).
    std::int64_t sum(int area, int code, int first_year, int last_year, int first_month,
                     int last_month) const;

  private:
    using Year = std::array<std::int32_t, static_cast<std::size_t>(kMonths) * kCodes>;
    static std::size_t year_index(int area, int year);
    static std::size_t cell_index(int month, int code);
    std::vector<std::unique_ptr<Year>> years_;
};

// The item tables of the chosen kind: item_name, item_unit, item_used by code.
struct Items {
    std::array<std::string, kCodes> name{}, unit{};
    std::array<std::int16_t, kCodes> used{};
    // Items that the kind's grid rows (or its year table's columns) could not hold were left out.
    bool over = false;
};

// The kind's items from the code table: kind 1 the codes from 10, kind 2 every code but 0 plus code 0
// "災害なし", kind 3 every code but 0 with its unit; the program's own names of the items no longer in use
// and of 70 and 71, and the cut names of 60 to 69; limited to the codes and rows of the kind's grid.
Items kind_items(const CodeTableFile& table, int kind);

// A header's month that the counts can hold: 1 to 12, or 0 for an event without a month. Any other month
// would vanish from every table without a word, so the runs below pass such a record over and report it.
bool month_in_counts(int month);

// The records a run passed over for a month outside the counts: the first (its entry number, 1 up, in the
// search table; 0 for a record file) and how many in all.
struct OutsideMonths {
    int count = 0, first_entry = 0, first_month = 0;
    void add(int entry, int month);
};

// Kinds 1 and 2 over the search table's entries, up to the first whose word 1 or word 2 is 0: every area,
// the years first..last only. `step` gets the entry number as the run goes.
OutsideMonths count_entries(const std::vector<shared::hazard::RecordHeader>& entries, int kind,
                            int first_year, int last_year, HazardCounts& counts,
                            const std::function<void(int)>& step = {});
// Kind 3 for one record of an area: every damage entry of the record (25 or 80), a negative value as 0; codes
// 70 and 71 count the records with a value above 0; codes 72 and above add nothing. False, and nothing added,
// for a record whose month the counts cannot hold.
bool add_damage(const shared::hazard::EventRecord& record, int area, HazardCounts& counts);

// The one warning of a run that passed records over: the file and the record of the first, and how many more.
std::string outside_months_warning(const std::string& file, const OutsideMonths& outside);

// The areas a damage run sums (by area code 11..94): whether chosen, and the folder and station numbers that
// name its record files.
struct DamageAreas {
    const std::array<std::int16_t, kLastArea + 1>&selected, &folder_no, &station_no;
};

// Kind 3 over the record files of the chosen areas, the years first..last: every record's damage added (see
// add_damage). An area's folder is looked into once, at its first year; one that cannot be is named once, not
// each of the files it may hold. `step` gets the area's place among the chosen (1 up) and the year's (1 up)
// as the run goes. Returns the run's warning: the records passed over for their month, and the files and
// folders that could not be read, each with why; empty where there is none.
std::string sum_damage(const std::string& data_path, int first_year, int last_year, const DamageAreas& areas,
                       HazardCounts& counts, const std::function<void(int, int)>& step = {});

// The record file of an area, year and serial under the data root ("…\sgdata\fuken44\sg199805.662").
std::string record_file(const std::string& data_path, int folder_no, int year, int serial, int station_no);

// The summary grid of a kind.
struct KindLayout {
    int rows;                    // 49, 59, 44
    int first_code, last_code;   // the codes that can make rows
    std::vector<int> separators; // codes preceded by a separator row
    std::string separator_text;
    int year_table_items; // the item columns of the year table (41, 50, 34)
};
const KindLayout& kind_layout(int kind);

// The row of every used code (0 for none), the separator rows, as the summary grid lays them out.
struct RowPlan {
    std::array<int, kCodes> row_of{};
    std::vector<int> separator_rows;
    std::vector<int> codes; // in row order
};
RowPlan row_plan(int kind, const std::array<std::int16_t, kCodes>& used);

// The item of a click on column 0 at row r by the kind's fixed bands: its code; kNoItem when the band
// position has no item; kOutsideBands for row 0 and the separator rows.
inline constexpr int kNoItem = -1, kOutsideBands = -2;
int band_item(int kind, int row, const std::array<std::int16_t, kCodes>& used);

// The heading of a kind's tables for the whole year (month 13) or one month: "4月の異常気象発生件数集計表".
std::string table_heading(int kind, int month);

// A cell's text: a zero by the zero style ("0", "-", " "); otherwise plain digits, or grouped by thousands.
std::string value_text(std::int64_t v, bool grouped, int zero_style);

} // namespace hazardstats
