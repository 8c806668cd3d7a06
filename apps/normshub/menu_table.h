#pragma once
// The normals menu's table data_r.cfg: records of two items, the caption of a button and its command item,
// read with the comma-separated input statement and written by the table editor one quoted record a line.
#include "platform/files/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace normshub {

constexpr int kMenuButtons = 8;    // the menu shows the first eight records
constexpr int kEditorSlots = 17;   // the editor holds seventeen
constexpr int kEditorWritten = 16; // and writes at least sixteen, the records its buttons reach

struct MenuRecord {
    std::string caption;
    std::string command;
    bool operator==(const MenuRecord&) const = default;
};

struct MenuTable {
    std::vector<MenuRecord> records; // the whole records, in the order of the file
    // A last record cut short by the end of the file: its caption, when it had one, and no command.
    bool cut_short = false;
    std::string cut_short_caption;
    platform::files::FileError error = platform::files::FileError::none; // the open failure, if any
};

// Seventeen records of a caption and a command of at most a full path (260 characters) take under 8 KB; the
// limit is 16 times that, so that only a runaway file is refused (too_large).
inline constexpr std::uint64_t kMaxMenuTableBytes = 16 * 8 * 1024;
MenuTable read_menu_table(std::string_view windows_path);

// One record a line, both texts in double quotes, in code page 932. A double quote inside a text would end
// the item early, so it is written as an apostrophe.
std::string menu_table_bytes(const std::vector<MenuRecord>& records);
platform::files::FileError write_menu_table(std::string_view windows_path,
                                            const std::vector<MenuRecord>& records);

} // namespace normshub
