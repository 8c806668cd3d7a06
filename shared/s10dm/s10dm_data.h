#pragma once
// One station's 10-day and monthly statistics of a year in memory: the 53 elements of the statistics file's
// lines, each a 12 x 4 array of its value and its RemarkCode by month (1..12) and period (1, 2, 3 the 10-day
// periods, 4 the whole month). The annual statistics file holds the same elements once for the year.
#include "shared/s10dm/s10dm_record.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace shared::s10dm {

// The elements in the order of the records. The day fields of the monthly lines are the date fields of the
// annual line (temp_highest_day there is the date of the year's highest temperature).
enum class Element : int {
    pressure_station,
    pressure_sea,
    temp_mean,
    temp_max_mean,
    temp_min_mean,
    temp_highest,
    temp_highest_day,
    temp_lowest,
    temp_lowest_day,
    vapour_pressure,
    humidity_mean,
    humidity_min,
    humidity_min_day,
    wind_mean,
    wind_max,
    wind_max_day,
    wind_max_dir,
    gust_max,
    gust_max_day,
    gust_max_dir,
    wind_mode_dir,
    cloud_mean,
    sunshine_hours,
    sunshine_ratio,
    no_sunshine_days,
    solar_radiation,
    evaporation,
    precip_total,
    precip_day_max,
    precip_day_max_day,
    precip_hour_max,
    precip_hour_max_day,
    precip_days_0_5,
    precip_days_1,
    precip_days_10,
    precip_days_30,
    snowfall_total,
    snow_depth_max,
    snow_depth_max_day,
    snow_days_10,
    snow_days_20,
    snow_days_50,
    snow_days_100,
    snowfall_days,
    fog_days,
    thunder_days,
    clear_days,
    overcast_days,
    extra_count_a,
    extra_count_b,
    snow_days_0,
    precip24_max,
    precip24_max_date,
};
inline constexpr int kElementCount = 53;

struct ElementColumns {
    Element element;
    const char* name;
    int value_first, value_last, code;
    bool tenths; // the cell holds the value times ten
};

// The columns of each element in a line of the 10-day/monthly file, in the order of Element.
const std::array<ElementColumns, kElementCount>& line_columns();
const ElementColumns& line_columns(Element e);

// A stored cell: the whole number of the file (tenths for a tenths cell) and its RemarkCode.
struct Cell {
    std::int32_t raw = 0;
    std::int32_t rc = 0;
};

struct S10dmData {
    std::int32_t station_index = 0;
    std::int32_t year = 0;
    // cells[element][month - 1][period - 1]
    std::array<std::array<std::array<Cell, 4>, 12>, kElementCount> cells{};

    const Cell& at(Element e, int month, int period) const {
        return cells[static_cast<std::size_t>(e)][static_cast<std::size_t>(month - 1)]
                    [static_cast<std::size_t>(period - 1)];
    }
    Cell& at(Element e, int month, int period) {
        return cells[static_cast<std::size_t>(e)][static_cast<std::size_t>(month - 1)]
                    [static_cast<std::size_t>(period - 1)];
    }
    // The value as the record holds it: tenths cells divided by ten.
    double value(Element e, int month, int period) const;
    std::int32_t rc(Element e, int month, int period) const { return at(e, month, period).rc; }
};

struct ReadResult {
    S10dmData data;
    int skipped = 0; // lines whose month or period has no slot
};

// Every line of the file into one record: the keys of each line overwrite the record's (the last line's
// stand), each cell goes to the slot of the line's month and period, and a later line of the same slot wins.
// A line whose month is not 1..12 or whose period is not 1..4 has no slot: it is passed over and counted.
ReadResult s10dm_read(const File& file);

} // namespace shared::s10dm
