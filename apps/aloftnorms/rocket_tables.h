#pragma once
// The rocket normals of station 47513 (kind "51"): both divisions, at fixed heights (20-65 km) and at fixed
// pressure levels (0.1-50 hPa), of seven elements a month, with each element's normals period; and the texts
// in which the table shows them.
#include "apps/aloftnorms/sonde_tables.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace aloftnorms {

inline constexpr int kHeightLevels = 46, kPressureLevels = 15;
// The pressure levels in tenths of hPa, as the file writes them; slot 0 unused.
inline constexpr std::array<int, kPressureLevels + 1> kRocketPressures = {0,  1,  2,  3,  4,   5,   7,   10,
                                                                          20, 30, 50, 70, 100, 200, 300, 500};
inline constexpr float kNotRead = 100000000.0f, kNoValue = 88888888.0f;

// The level index of a line's level in a division (1 heights in km, 2 tenths of hPa); 0 for none.
int rocket_level_index(int division, int level);
// The element slot of a code in a division, 0 for none.
int rocket_slot(int division, int code);

struct RocketLine {
    std::string kind, station;
    int division = 0, element = 0, years = 0, first_year = 0, last_year = 0, level = 0;
    std::array<float, 14> values{}; // 1..13: the converted value, or kNoValue for a flag other than "8"
};
RocketLine parse_rocket_line(std::string_view utf8_line);

struct RocketTables {
    // rocket_table[division 0..2][month 0..13][slot 0..8][level 0..46]
    std::array<std::array<std::array<std::array<float, kHeightLevels + 1>, 9>, 14>, 3> rocket_table{};
    // rocket_tokei_table[slot][1 years, 2 first year, 3 last year]; 0 until a line fills it, never cleared.
    std::array<std::array<std::int16_t, 4>, 9> rocket_tokei_table{};
    void clear_values();
};

// The division the line was stored in, 0 for a line passed over.
int store_rocket_line(std::string_view utf8_line, std::string_view station, RocketTables& t);
// The file into the tables (the values cleared first); false when it could not be opened or read.
// `damage` as for read_monthly_file.
bool read_rocket_file(std::string_view windows_path, std::string_view station, RocketTables& t,
                      const LineProgress& progress = {}, std::string* damage = nullptr);

// The text of a stored value: a blank for the markers, the division-1 pressure in "###0.00", every other
// value in its shortest form.
std::string rocket_value_text(int division, int slot, float v);

} // namespace aloftnorms
