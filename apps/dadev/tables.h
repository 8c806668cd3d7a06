#pragma once
// The cell rules of dadev's tables, apart from their windows: which record columns each table field comes
// from and how a stored field (value times ten plus its RemarkCode) becomes a cell's text.
#include "apps/dadev/module.h"
#include "shared/s10dm/s10dm_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dadev {

struct FieldColumns {
    int start, width;
};

inline constexpr int kStatsFields = 46;
inline constexpr int kSnowFields = 10;
extern const std::array<FieldColumns, kStatsFields> kStatsColumns;
extern const std::array<FieldColumns, kSnowFields> kSnowColumns;

// A stored field of a statistics line (a line too short for it reads 0).
std::int32_t record_field(const shared::s10dm::Record& r, FieldColumns f);

// The text of column k (1 to 46) of the statistics table for the stored field e at a station of kind flag.
std::string stats_cell(const Module& m, int year, int month, int k, std::int32_t e, std::int32_t flag);
// The text of a snow table cell.
std::string snow_cell(int year, std::int32_t e);

// A station table's row, one a station of the table's key in its order: the heading of column 0 (the
// station's mark, number and name) and the texts of columns 1 on.
struct StationRow {
    std::string heading;
    std::vector<std::string> cells;
};
// The statistics table's rows from each station's stored fields (data[i][k], station i from 1, field k from
// 1), `columns` of them (at most kStatsFields).
std::vector<StationRow> stats_rows(const Module& m, const TableKey& key,
                                   const std::vector<std::array<std::int32_t, kStatsFields + 1>>& data, int columns);
// The snow table's rows, likewise (at most kSnowFields columns).
std::vector<StationRow> snow_rows(const Module& m, const TableKey& key,
                                  const std::vector<std::array<std::int32_t, kSnowFields + 1>>& data, int columns);

// The statistics table's title: 1995年4月上旬統計値.
std::string stats_title(int year, int month, int period);

// The daily values: the 22 value fields of a line, and how column c (1 to 22) shows its field.
inline constexpr int kDayFields = 22;
int day_field_start(int c, bool long_line);
int day_field_width(int c);
enum class DayRule { tenths, whole, direction };
DayRule day_rule(int c);
std::string day_cell(const Module& m, int year, int c, std::int32_t e);

// The one-day table's nine value columns: the daily column each comes from.
inline constexpr std::array<int, 9> kOneDayFromDay{3, 4, 5, 7, 10, 11, 15, 18, 21};

} // namespace dadev
