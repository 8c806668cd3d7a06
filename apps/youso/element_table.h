#pragma once
// The texts of youso's element table, apart from any window: the daily summary texts of a month (25 a day)
// and the hourly cell texts of each element, made from a station's monthly register file.
#include "shared/formats/sd_register_file.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace youso {

// Compass-point names by direction number: 0 " - " (calm), 1 "NNE" ... 16 "N".
const std::array<std::string, 17>& houi_table();

// The direction texts of the tables: r 8 the name and a blank, r 5 the name and ")", a number outside 0..16
// "― " instead of a name; r 6 "― ", r 1 "× ", any other code the empty text.
std::string direction_text(shared::sd::Item item);

// Entry k (1 to 25) of a day's summary texts from the day's stored item.
std::string day_entry_text(int k, std::int16_t stored);
// The daily item (word of the daily block) that entry k is made from.
int day_entry_item(int k);

// Writes entries 1..25 of days 1..n into day_texts (index 25 (d - 1) + k), n being the file's day records
// (at most 31), taking the d-th record after the header as day d. Later days keep what they held.
void make_day_texts(const shared::sd::RegisterFile& file, std::array<std::string, 781>& day_texts);

// The day_entry slots of an element code (slot 1 feeds column 25, slots 2 to 7 columns 26 up); slots the
// element does not use keep what they held.
void set_day_entry(int yoso_code, std::array<int, 8>& day_entry);

// The hourly item an element shows (wind: 10, the speed; its direction is item 9).
int hourly_item(int yoso_code);
// The text of an hourly value of an element (all but the wind direction), mark included.
std::string hourly_text(int yoso_code, std::int16_t stored);

// The month's hourly values, filed under the day that each record carries (days 1 to 31).
class HourlyStore {
  public:
    HourlyStore() : v_(32 * 25 * 43, 0) {}
    void read(const shared::sd::RegisterFile& file);
    std::int16_t at(int day, int hour, int item) const {
        return v_[static_cast<std::size_t>((day * 25 + hour) * 43 + item)];
    }

  private:
    std::vector<std::int16_t> v_;
};

} // namespace youso
