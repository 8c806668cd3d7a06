#pragma once
// The station-month table's cells from a station's hourly, daily and 10-day/monthly tables: the day rows of
// an element group, then its 10-day and month rows, as texts at their grid places. The data window puts them
// in its grid.
#include "apps/netdaily/selection/readers.h"
#include "shared/formats/wind_direction.h"

#include <functional>
#include <string>

namespace netdaily {

// Where the table's cells go, each as it is made: its row, column, text and whether it stands right-aligned.
using CellSink = std::function<void(int row, int col, std::string text, bool aligned)>;

// The cells of element group `code` (1 to 5) in a month of `month_days` days, in the order they are written:
// a later cell at the same place stands over an earlier one.
void station_month_cells(int code, int month_days, const shared::WindDirectionNames& names,
                         const HourTable& ht, const DayTable& dt, const JuntsukiTable& jt,
                         const CellSink& put);

} // namespace netdaily
