#pragma once
// The rainy-season normals file (normal_baiu\nml_baiu_period.csv): per region the normal dates of the onset
// and the end of the rainy season and the four boundaries of their five early/late classes, each with its
// years of data and statistics period.
#include <array>
#include <string>
#include <string_view>

namespace baiu {

inline constexpr int kFirstRegion = 18, kLastRegion = 34;
inline constexpr int kMissing = 9999;

// baiu_table: region 18-34, slot 1-10, field 1-4 (date as month x 100 + day, years of data, first year, last
// year).
struct BaiuTable {
    std::array<std::array<std::array<int, 5>, 11>, kLastRegion + 1> cell{};
    BaiuTable() { clear(); }
    void clear();
    int at(int region, int slot, int field) const;
};

// The slot of an element code (9300, 9322-9325, 9400, 9422-9425), 0 for any other.
int slot_of(int element);

// One line of the file stored into the table as it directs; a line that is not of kind "66", has no slot or
// region, or names a region without a row changes nothing.
void apply_baiu_record(std::string_view line, BaiuTable& table);

enum class BaiuRead { ok, missing, unreadable };
// Reads the whole file into the table (which starts all 9999), line by line to its end: its regions may hold
// any of the elements in any order, and its last line may lack its end. A file that cannot be read leaves
// what was read before the failure; one that holds bytes of no text (`unreadable`) what its lines gave.
BaiuRead read_baiu_file(const std::string& path, BaiuTable& table);

// The texts of the window: a date ("6月 8日頃", "7月19日頃", " " for 9999, "-" for 8888) and the period of a
// normal ("1971-2000(29)").
std::string date_text(int v);
std::string period_text(const BaiuTable& t, int region, int slot);

} // namespace baiu
