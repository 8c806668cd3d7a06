#pragma once
// The cell rules of the series table (one item of a station, one row a year): the items each kind of station
// offers, and the text of a value cell from a year's monthly/annual table or its cold-season records.
#include "apps/netannual/records.h"

#include <array>
#include <string>
#include <vector>

namespace netannual {

// The item list of the series table by kind and the station line's kind mark ("001 月降水量(㎜)", …).
std::vector<std::string> series_items(int data_kind, const std::string& station_line);
// Whether an item shows occurrence dates beside its values, so that the date question is asked.
bool series_item_has_dates(int data_kind, int yoso_code);

// A cold season's values of a station: [type 1..3][column 1..9] as the file's numbers; 9999 where no
// record of the station gave one.
using SeasonValues = std::array<std::array<long, 10>, 4>;
SeasonValues empty_season_values();

// Cell c (1..13) of a year row of kinds 0 and 1 (data_output50, data_output51).
std::string series_cell(int data_kind, const MonthlyAnnualTable& t, int yoso_code, int c, bool kijitu);
// Cell m (1..9) of a season row of kind 2 (data_output52).
std::string series_snow_cell(const SeasonValues& v, int yoso_code, int m, bool kijitu);

} // namespace netannual
