#pragma once
// This program's own code-table file ijoint2.tbl: the area rows (record folder and file extension of every
// area) and the item names of the three kinds, read item by item with the free-format input. The file shares
// its name with hazardlog's but not its layout.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hazardstats {

inline constexpr const char* kCodeTableFile = "ijoint2.tbl";
inline constexpr int kFirstArea = 11, kLastArea = 94;
inline constexpr int kCodes = 100; // item codes 0..99
// The nation table has 62 area columns between the item captions and the nation total.
inline constexpr int kMaxTableAreas = 62;

struct AreaRows {
    std::array<std::int16_t, kLastArea + 1> present{}, station_no{}, folder_no{};
    std::array<std::string, kLastArea + 1> name{};
    int count = 0;
    // Rows beyond the 62 that the nation table holds, or for area numbers outside 11..94, were passed over.
    bool over = false, outside = false;
};

// The items of one kind as the file lists them (before the program's own names and cuts).
struct ItemList {
    std::array<bool, kCodes> listed{};
    std::array<std::string, kCodes> name{}, unit{};
};

struct CodeTableFile {
    AreaRows areas;
    ItemList abnormal, disaster, damage; // sections 2, 3 and 9
};

// Reads the file's text (UTF-8). Sections whose first item is not "-1" (forms 1 to 5) count as absent; every
// section also ends at the end of the text; codes outside 0..99 are passed over.
CodeTableFile parse_code_table(std::string_view text);
// Nothing when the file cannot be read.
std::optional<CodeTableFile> load_code_table(const std::string& path);

} // namespace hazardstats
