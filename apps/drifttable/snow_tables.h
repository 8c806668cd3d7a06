#pragma once
// What drifttable reads and how it shows it, apart from its windows: the snow station index, the column
// labels, the element slots of the station table and their flag rules, the value, period and years texts,
// and the walk that finds an area's stations.
#include "shared/normals/normals_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drifttable {

inline constexpr int kMaxIndexStations = 2000;
inline constexpr int kMaxMenuStations = 80;
inline constexpr int kMaxAreaStations = 70;

struct SnowStation {
    int number = 0;
    std::string kanji, romaji;
    std::string lat_deg, lat_min, lon_deg, lon_min;
    std::string elevation; // the shortest decimal text of the field's number
};

struct SnowIndex {
    std::vector<SnowStation> stations; // at most kMaxIndexStations
    int over_limit = 0;                // stations after the limit, left out
    bool zero_number = false;          // a line whose number reads 0: the index is unusable
    bool unreadable = false;
};

// One station of the index from its decoded line's fields (in the order of the column table).
SnowStation parse_snow_station(const std::vector<std::string>& fields);
SnowIndex parse_snow_index(std::string_view utf8_text);
SnowIndex read_snow_index(std::string_view windows_path);

// "21046 稚内(Wakkanai)" and "北緯45度24.5分　東経141度40.7分　標高3ｍ".
std::string station_entry(const SnowStation& s);
std::string station_position(const SnowStation& s);

// month_label 1..25 (0 and 26 empty).
using MonthLabels = std::array<std::string, 27>;
void fill_month_label(MonthLabels& labels);

// The area's stations among the index entries: ascending codes let the walk stop at the first larger one.
// At most `limit` entries are kept; `more` tells that the area had further ones.
struct AreaWalk {
    std::vector<std::string> entries;
    bool more = false;
};
AreaWalk area_stations(const std::vector<std::string>& entries, int area, int limit);

// The area's name with its suffix ("宗谷支庁", "東京都", "南大東村", "青森県").
std::string area_title(const std::string& caption, int area);

// The station table: slot by element code, period 1..28 (months, year, 3-month periods, years, first and
// last year).
using StationTable = std::array<std::array<std::int32_t, 31>, 36>;
void clear_station_table(StationTable& t);
// The slot of an element code in the monthly file (0: not kept); the 3-month file keeps slots 1..10 only.
int station_slot(int code, bool three_month);
inline bool is_day_count_slot(int slot) {
    return slot >= 11 && slot <= 15;
}
// Stores the station's lines of one file. Returns whether a monthly line had more than 7 years of data.
bool keep_station_lines(const std::vector<std::string>& lines, std::string_view station, bool three_month,
                        StationTable& t);

// The grid's text of a value of a slot: "-", " ", tenths of a day as "###0.0", else "###0".
std::string station_value_text(int slot, std::int32_t v);
// The statistics period and the years of data of a row: " " when the years are 0 or a marker.
bool has_years(std::int32_t years);
std::string period_text(std::int32_t years, std::int32_t first, std::int32_t last);
std::string years_text(std::int32_t years);

// The area table: one row of periods per station.
using AreaRow = std::array<std::int32_t, 29>;
inline bool has_three_month(int code) {
    return code == 6200 || code == 6400;
}
// Stores the station's lines of the item from one file into its row (monthly: 13 cells and the years;
// 3-month: 12 cells into periods 14..25).
void keep_area_lines(const std::vector<std::string>& lines, std::string_view station, int code, bool three_month,
                     AreaRow& row);
std::string area_value_text(int code, std::int32_t v);
// The years column of the area table: one leading blank below 10.
std::string area_years_text(std::int32_t years);

// The files of a station under the data root.
std::string monthly_file(const std::string& data_path, const std::string& area, const std::string& station);
std::string three_month_file(const std::string& data_path, const std::string& area, const std::string& station);

// One warning for the stations whose files could not be read: the lead sentence, a few names, then their count.
std::string missing_stations_text(const std::vector<std::string>& entries,
                                  const std::string& lead);

} // namespace drifttable
