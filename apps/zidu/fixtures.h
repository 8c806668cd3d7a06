#pragma once
// Writers of the upper-air station-month files, for tests and the demo disc, built on the layouts the readers
// use (station_month.h): the definition text and the five binary kinds. Every word of a new record is
// ZiduMissing except word 0, which holds the block's station number also in records without an observation.
#include "apps/zidu/selection/station_month.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zidu::fixtures {

// The 124 items of a definition file, as CP932 text (comma-separated, texts quoted, a line per group).
std::string def_bytes(const DefFile& def);
// A definition with the real month lengths (February 29 in element 13), the 26 level captions, the hours 03,
// 09, 15 and 21, and the stations given (entry 1 onward).
DefFile make_def(const std::vector<std::pair<std::string, int>>& stations);
// The level caption of level L (1 the surface, 2..26 the designated levels).
std::string level_caption(int level);
// The pressure (hPa) of designated level L (2..26).
int level_pressure(int level);

// A binary file of `entries` station blocks of `records` records of `record_bytes` each.
class BlockFile {
  public:
    BlockFile(int entries, int records, int record_bytes);
    // Word 0 of every record of the block of `entry` (1-based).
    void station(int entry, int number);
    // Record `index` (0-based) of the block of `entry`.
    std::vector<std::int16_t>& record(int entry, int index);
    // The record of day d and slot t (1-based) where a day holds four slots.
    std::vector<std::int16_t>& slot_record(int entry, int day, int t) { return record(entry, (day - 1) * 4 + t - 1); }
    // The bytes of the file, cut to `length` bytes when given (a file cut short).
    std::string bytes(std::int64_t length = -1) const;
    int entries() const { return entries_; }

  private:
    int entries_, records_, record_bytes_;
    std::vector<std::vector<std::int16_t>> data_;
};

BlockFile spl_file(int entries);
BlockFile mon_file(int entries);
BlockFile tem_file(int entries, const TemLayout& layout);
BlockFile win_file(int entries);
BlockFile ind_file(int entries);

// Word positions of the layouts.
void set_date(std::vector<std::int16_t>& r, int year, int month, int day);
void spl_value(std::vector<std::int16_t>& r, int level, int item, int v);
void mon_value(std::vector<std::int16_t>& r, int level, int j, int v);
void point_value(std::vector<std::int16_t>& r, int point, int item, int v);
// Index records: word j (0..28) of slot t (0..3), and the six flag characters of the slot.
void ind_word(std::vector<std::int16_t>& r, int t, int j, int v);
void ind_flags(std::vector<std::int16_t>& r, int t, const std::string& six);

} // namespace zidu::fixtures
