/*
 * Fills a year's record from the lines of a statistics file, guided by one table that says where
 * each element stands. s10dm_read walks the lines, picks the month and period slot from the line's
 * key and copies the raw numbers and codes of all elements into it. Scaling waits until value() is
 * called, so the stored cells stay exactly the whole numbers of the file. The fixture writer uses
 * the same table through line_columns, so a changed column moves both sides together.
 */
#include "shared/s10dm/s10dm_data.h"

namespace shared::s10dm {

namespace {
using E = Element;
// A row gives the first and last column of the value, the column of its code and whether the value
// is in tenths. Columns count from 1, and the code directly follows its value. Rows follow the
// enum and not the line: wind_max_dir stands at 124-126, before wind_max_day at 127-129, yet comes
// after it here.
constexpr std::array<ElementColumns, kElementCount> kColumns{{
    {E::pressure_station, "pressure_station", 37, 41, 42, true},
    {E::pressure_sea, "pressure_sea", 43, 47, 48, true},
    {E::temp_mean, "temp_mean", 57, 60, 61, true},
    {E::temp_max_mean, "temp_max_mean", 62, 65, 66, true},
    {E::temp_min_mean, "temp_min_mean", 67, 70, 71, true},
    {E::temp_highest, "temp_highest", 72, 75, 76, true},
    {E::temp_highest_day, "temp_highest_day", 77, 78, 79, false},
    {E::temp_lowest, "temp_lowest", 80, 83, 84, true},
    {E::temp_lowest_day, "temp_lowest_day", 85, 86, 87, false},
    {E::vapour_pressure, "vapour_pressure", 100, 102, 103, true},
    {E::humidity_mean, "humidity_mean", 104, 106, 107, false},
    {E::humidity_min, "humidity_min", 108, 110, 111, false},
    {E::humidity_min_day, "humidity_min_day", 112, 113, 114, false},
    {E::wind_mean, "wind_mean", 115, 117, 118, true},
    {E::wind_max, "wind_max", 119, 122, 123, true},
    {E::wind_max_day, "wind_max_day", 127, 128, 129, false},
    {E::wind_max_dir, "wind_max_dir", 124, 125, 126, false},
    {E::gust_max, "gust_max", 130, 133, 134, true},
    {E::gust_max_day, "gust_max_day", 135, 136, 137, false},
    {E::gust_max_dir, "gust_max_dir", 371, 372, 373, false},
    {E::wind_mode_dir, "wind_mode_dir", 210, 211, 212, false},
    {E::cloud_mean, "cloud_mean", 213, 215, 216, true},
    {E::sunshine_hours, "sunshine_hours", 223, 226, 227, true},
    {E::sunshine_ratio, "sunshine_ratio", 228, 230, 231, false},
    {E::no_sunshine_days, "no_sunshine_days", 232, 233, 234, false},
    {E::solar_radiation, "solar_radiation", 235, 237, 238, true},
    {E::evaporation, "evaporation", 242, 245, 246, true},
    {E::precip_total, "precip_total", 247, 251, 252, true},
    {E::precip_day_max, "precip_day_max", 253, 257, 258, true},
    {E::precip_day_max_day, "precip_day_max_day", 259, 260, 261, false},
    {E::precip_hour_max, "precip_hour_max", 262, 266, 267, true},
    {E::precip_hour_max_day, "precip_hour_max_day", 268, 269, 270, false},
    {E::precip_days_0_5, "precip_days_0_5", 279, 280, 281, false},
    {E::precip_days_1, "precip_days_1", 282, 283, 284, false},
    {E::precip_days_10, "precip_days_10", 285, 286, 287, false},
    {E::precip_days_30, "precip_days_30", 288, 289, 290, false},
    {E::snowfall_total, "snowfall_total", 291, 294, 295, false},
    {E::snow_depth_max, "snow_depth_max", 296, 299, 300, false},
    {E::snow_depth_max_day, "snow_depth_max_day", 301, 302, 303, false},
    {E::snow_days_10, "snow_days_10", 307, 308, 309, false},
    {E::snow_days_20, "snow_days_20", 310, 311, 312, false},
    {E::snow_days_50, "snow_days_50", 313, 314, 315, false},
    {E::snow_days_100, "snow_days_100", 316, 317, 318, false},
    {E::snowfall_days, "snowfall_days", 319, 320, 321, false},
    {E::fog_days, "fog_days", 322, 323, 324, false},
    {E::thunder_days, "thunder_days", 325, 326, 327, false},
    {E::clear_days, "clear_days", 365, 366, 367, false},
    {E::overcast_days, "overcast_days", 368, 369, 370, false},
    {E::extra_count_a, "extra_count_a", 382, 383, 384, false},
    {E::extra_count_b, "extra_count_b", 385, 386, 387, false},
    {E::snow_days_0, "snow_days_0", 431, 432, 433, false},
    {E::precip24_max, "precip24_max", 440, 444, 445, true},
    {E::precip24_max_date, "precip24_max_date", 446, 449, 450, false},
}};

// The lookup by element uses the enum's number as the index, so row i must describe element i. A
// row left out is caught as well: the array fills its end with zeros, and element 0 in the last
// place is not 52.
constexpr bool in_order() {
    for (int i = 0; i < kElementCount; ++i)
        if (static_cast<int>(kColumns[static_cast<std::size_t>(i)].element) != i)
            return false;
    return true;
}
// Checked while compiling, so a misplaced row stops the build instead of mixing up two elements at
// run time.
static_assert(in_order(), "the column table follows the order of the elements");
} // namespace

const std::array<ElementColumns, kElementCount>& line_columns() {
    return kColumns;
}

// Indexes directly, with no range test: `e` must be one of the named elements.
const ElementColumns& line_columns(Element e) {
    return kColumns[static_cast<std::size_t>(e)];
}

// A raw 253 gives 25.3 for temp_mean but 253.0 for snow_depth_max. The code is not looked at, so a
// slot no line filled reads as 0 here just like a stored zero. Month and period must be in range,
// since at() subtracts 1 and indexes.
double S10dmData::value(Element e, int month, int period) const {
    std::int32_t raw = at(e, month, period).raw;
    return line_columns(e).tenths ? raw / 10.0 : static_cast<double>(raw);
}

ReadResult s10dm_read(const File& file) {
    ReadResult r;
    for (const Record& line : file.lines()) {
        // Taken before the slot test, so even a skipped line sets the station and year. With no
        // lines both stay 0.
        r.data.station_index = line.station_index();
        r.data.year = line.year();
        int m = line.month();
        int p = line.period();
        // This test keeps the indexes of at() inside the 12 x 4 slots; a month of 0 would
        // otherwise become index -1.
        if (m < 1 || m > 12 || p < 1 || p > 4) {
            ++r.skipped;
            continue;
        }
        // All elements are written for each accepted line, so a second line for a slot replaces it
        // whole and nothing of the first is merged in.
        for (const auto& c : kColumns) {
            Cell& cell = r.data.at(c.element, m, p);
            cell.raw = line.cell(c.value_first, c.value_last);
            cell.rc = line.cell(c.code, c.code);
        }
    }
    return r;
}

} // namespace shared::s10dm
