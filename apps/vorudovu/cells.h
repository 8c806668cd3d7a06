#pragma once
// The texts of the station table and the ten-rank window: a rank field as value, mark and date, and the
// statistic period of a record.
#include <string>
#include <string_view>

namespace vorudovu {

// The item's rank field as a cell: empty for a remark other than 1 and 8, and for a zero of the snow items
// 0, 15, 17 and 27. `station_table`: the cold-season year closes with "寒候年)   " as the station table has it,
// else with "寒候年)".
std::string rank_cell(int item, std::string_view field, bool station_table);

// The period of a rank-0 text (station, blank, columns 57-68): "1979～2004"; empty when both years are.
std::string period_text(std::string_view rank0);

// The item names of komoku_table: the entry from its sixth character.
bool is_snow_item(int item);

} // namespace vorudovu
