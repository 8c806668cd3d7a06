#pragma once
// The fixed tables of the menu and the station items built from the index: the column labels, the element
// lists, the element groups, the station's list item and position text, the kind rule and the element
// admission.
#include "shared/network/station_index.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace netnorms {

void fill_month_label(std::array<std::string, 26>& labels);

inline constexpr int kYosoItems = 29, kKomokuItems = 9;
extern const std::array<const char*, kYosoItems + 1> kYosoList;     // 1..29
extern const std::array<const char*, kKomokuItems + 1> kKomokuList; // 1..9
extern const std::array<const char*, 9> kJunYosoList;               // 1..8
extern const std::array<const char*, 8> kDayYosoList;               // 1..7
extern const std::array<const char*, 6> kHanjunYosoList;            // 1..5

// Positions first..last of yoso_list in the group at komoku position k (1..9).
struct Group {
    int first, last;
};
Group komoku_group(int k);

// The station's kind suffix and mark by its five flags; nothing for a pattern none of the four.
struct StationKind {
    const char* kind; // "雨のみ", "３要素", "４要素", "積　雪"
    const char* mark; // " " or "*"
};
std::optional<StationKind> station_kind(std::string_view flags);

// What stops the reading of an index record, in the order the checks run; empty for a sound record.
std::string record_fault(const shared::network::IndexEntry& e);
// The name (columns 7-14 up to the first full-width blank) and the reading (34-64 up to a blank or comma).
std::string index_name(const shared::network::IndexEntry& e);
std::string index_reading(const shared::network::IndexEntry& e);
// The list item: number, mark, name, "(", reading, ")(", kind, ")".
std::string station_item(const shared::network::IndexEntry& e, const StationKind& k);
// "北緯35度41.0分　東経139度45.0分　標高10ｍ".
std::string station_position(const shared::network::IndexEntry& e);

// chiten_kind of a list item by its last five characters: 9, 4, 3, 1, or nothing for another ending.
std::optional<int> kind_of_item(std::string_view item);
// Whether the element of `yoso_code` is observed at a station of the list item.
bool item_admitted(int yoso_code, std::string_view item);

} // namespace netnorms
