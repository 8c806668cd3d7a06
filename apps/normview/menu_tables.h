#pragma once
// The fixed lists of the settings menu: element groups and items of each kind of normals (a four-digit
// element code, a blank and the name), and the stations of the map (label index and caption).
#include <array>
#include <span>
#include <string>

namespace normview {

extern const std::array<const char*, 18> tuki_komoku_table; // 1..17: "NN" + group name
extern const std::array<const char*, 47> tuki_yoso_table;   // 1..46
extern const std::array<const char*, 13> jun_yoso_table;    // 1..12
extern const std::array<const char*, 7> hanjun_yoso_table;  // 1..6
extern const std::array<const char*, 9> day_yoso_table;     // 1..8
extern const std::array<const char*, 3> season_yoso_table;  // 1..2

struct MapStation {
    int index; // station number - 47000; 532 stands for 89532
    const char* caption;
};
std::span<const MapStation> map_stations();

// The menu's two halves of a table entry.
int entry_code(const std::string& entry);         // characters 1-4
std::string entry_name(const std::string& entry); // from character 6

} // namespace normview
